/*
 * Searches, reads, inserts, changes and deletes the contacts of SIS_AGENDA. Contacts belong to an
 * owner, CF, and every statement that finds or touches an existing contact for the caller filters
 * by it; only the numbering looks across all owners. The functions open their own connection,
 * except the incluirContato overload that is given one. Writes run inside db::emTransacao, which
 * can run its function again after a deadlock, so those functions should do nothing but database
 * work.
 */
#include "services/agenda/dados_agenda.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The pager column holds 15 characters: a longer number keeps its first 15.
QString bip(const QString &texto)
{
    return texto.left(15);
}

} // namespace

QStringList ordensAgenda()
{
    // pesquisarAgenda compares against these same words. One that it does not recognise falls back
    // to the nickname order, so a change here has to be made there too.
    return {QStringLiteral("APELIDO"), QStringLiteral("NOME"), QStringLiteral("CONTATO")};
}

std::vector<QStringList> pesquisarAgenda(qint32 cf, const QString &texto, texto::Casamento casamento,
                                         const QString &ordem, int limite)
{
    // One pattern is bound twice, once for the nickname and once for the name; a match in either
    // is enough.
    const QString padrao = db::padraoLike(texto, casamento);
    db::Consulta q(QStringLiteral("SELECT NR_CONTATO, APELIDO, teleFONE, CELULAR, EMAIL FROM SIS_AGENDA "
                                  "WHERE CF = ? AND (APELIDO LIKE ? OR RAZAO_SOCIAL LIKE ?)"),
                   {cf, padrao, padrao});
    // Fixed fragments only; the number breaks ties so the list reads the same each time.
    if (ordem == u"NOME")
        q.add(QStringLiteral("ORDER BY RAZAO_SOCIAL, NR_CONTATO"));
    else if (ordem == u"CONTATO")
        q.add(QStringLiteral("ORDER BY NR_CONTATO"));
    else
        q.add(QStringLiteral("ORDER BY APELIDO, NR_CONTATO"));
    // Added after the ordering, as SQL requires, so the limit keeps the first rows of the sorted
    // list and not an arbitrary set.
    q.add(QStringLiteral("LIMIT ?"), {limite});
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QStringList> linhas;
    // The row follows the grid's columns, with the number last although it is selected first.
    // Values are fetched by column name, so the order of the SELECT does not matter, but the order
    // here does.
    for (const db::Linha &l : c.consultar(q))
        linhas.push_back({l.texto(u"APELIDO"), l.texto(u"teleFONE"), l.texto(u"CELULAR"), l.texto(u"EMAIL"),
                          l.texto(u"NR_CONTATO")});
    return linhas;
}

std::optional<ContatoLido> lerContato(qint32 nrContato, qint32 cf)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT NR_CONTATO, APELIDO, RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, FAX, "
                       "TIPO_CONTATO, teleFONE, CELULAR, BIP, EMAIL FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?"),
        {nrContato, cf});
    // A number that does not exist and one that belongs to another owner give the same empty
    // answer.
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContatoLido k;
    k.NR_CONTATO = static_cast<qint32>(l.inteiro(u"NR_CONTATO"));
    k.APELIDO = l.texto(u"APELIDO");
    k.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    k.ENDERECO = l.texto(u"ENDERECO");
    k.TIPO_CONTATO = l.texto(u"TIPO_CONTATO");
    k.CEP = l.campo(u"CEP");
    k.BAIRRO = l.campo(u"BAIRRO");
    k.CIDADE = l.campo(u"CIDADE");
    k.ESTADO = l.campo(u"ESTADO");
    k.DDD = l.campo(u"DDD");
    k.FAX = l.campo(u"FAX");
    k.FONE = l.campo(u"teleFONE");
    k.CELULAR = l.campo(u"CELULAR");
    k.BIP = l.campo(u"BIP");
    k.EMAIL = l.campo(u"EMAIL");
    return k;
}

qint32 incluirContato(const DadosContato &d, qint32 cf, const QDate &data)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return incluirContato(c, d, cf, data);
}

qint32 incluirContato(db::Conexao &c, const DadosContato &d, qint32 cf, const QDate &data)
{
    // The number is read without a CF filter: if one owner holds 1 to 40 and another holds 41, the
    // next contact of either becomes 42. The read and the insert share one transaction, as the
    // lock on the last key would otherwise be gone before the new number is in use.
    return db::emTransacao(c, [&](db::Conexao &con) {
        // The last number of the book plus one, 1 in an empty book, so a number
        // freed by a delete at the end is given again. The locking read holds the
        // end of the key: two workstations saving at once take their numbers one
        // after the other (a deadlock between them runs the unit again).
        const qint32 nr =
            static_cast<qint32>(con.valor(QStringLiteral("SELECT NR_CONTATO FROM SIS_AGENDA ORDER BY NR_CONTATO DESC "
                                                         "LIMIT 1 FOR UPDATE"))
                                    .value_or(QStringLiteral("0"))
                                    .toLongLong())
            + 1;
        // An empty postal code, area code, pager or e-mail goes through textoOuNulo, the others
        // are bound as they are. These are the same four fields that alterarContato leaves alone
        // when empty.
        con.executar(QStringLiteral("INSERT INTO SIS_AGENDA (NR_CONTATO, CF, DT_CADE, RAZAO_SOCIAL, APELIDO, "
                                    "TIPO_CONTATO, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, FAX, teleFONE, CELULAR, "
                                    "BIP, EMAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {nr, cf, data.toString(u"yyyy-MM-dd"), d.RAZAO_SOCIAL, d.APELIDO, d.TIPO_CONTATO, d.ENDERECO,
                      db::textoOuNulo(d.CEP), d.BAIRRO, d.CIDADE, d.ESTADO, db::textoOuNulo(d.DDD), d.FAX, d.FONE,
                      d.CELULAR, db::textoOuNulo(bip(d.BIP)), db::textoOuNulo(d.EMAIL)});
        return nr;
    });
}

bool alterarContato(qint32 nrContato, qint32 cf, const DadosContato &d, const QDate &data)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The locking read keeps the row until the transaction ends, so no other workstation can
    // delete it between this check and the UPDATE.
    return db::emTransacao(c, [&](db::Conexao &con) {
        // Another workstation may have removed it since it was shown.
        if (con.consultar(QStringLiteral("SELECT NR_CONTATO FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ? "
                                         "FOR UPDATE"),
                          {nrContato, cf})
                .vazio())
            return false;
        db::Consulta q(QStringLiteral("UPDATE SIS_AGENDA SET DT_ATUALIZACAO = ?, RAZAO_SOCIAL = ?, APELIDO = ?, "
                                      "TIPO_CONTATO = ?, ENDERECO = ?"),
                       {data.toString(u"yyyy-MM-dd"), d.RAZAO_SOCIAL, d.APELIDO, d.TIPO_CONTATO, d.ENDERECO});
        // An empty field is left out of the SET list, which is what keeps the stored value; it
        // also means that this function cannot blank a postal code. Each optional fragment begins
        // with its comma, so fixed assignments must come before it.
        if (!d.CEP.isEmpty())
            q.add(QStringLiteral(", CEP = ?"), {d.CEP});
        // Unlike the optional columns, these are written even when empty and so erase what was
        // stored.
        q.add(QStringLiteral(", BAIRRO = ?, CIDADE = ?, ESTADO = ?"), {d.BAIRRO, d.CIDADE, d.ESTADO});
        if (!d.DDD.isEmpty())
            q.add(QStringLiteral(", DDD = ?"), {d.DDD});
        q.add(QStringLiteral(", FAX = ?, teleFONE = ?, CELULAR = ?"), {d.FAX, d.FONE, d.CELULAR});
        if (!d.BIP.isEmpty())
            q.add(QStringLiteral(", BIP = ?"), {bip(d.BIP)});
        if (!d.EMAIL.isEmpty())
            q.add(QStringLiteral(", EMAIL = ?"), {d.EMAIL});
        // The values must be added in the order of their question marks. With the four optional
        // fields empty there are 13 (11 assignments and the two keys), and each filled one adds
        // one more, up to 17.
        q.add(QStringLiteral("WHERE NR_CONTATO = ? AND CF = ?"), {nrContato, cf});
        con.executar(q);
        return true;
    });
}

bool excluirContato(qint32 nrContato, qint32 cf)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &con) {
        // No prior read is needed: the count of deleted rows tells the outcome, and 0 means that
        // this owner has no such contact.
        return con.executar(QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?"),
                            {nrContato, cf})
               > 0;
    });
}

} // namespace arv::servicos
