/*
 * Reads and writes the rows of a registry table whose name, key and name column come from a
 * TabelaSrs. Listing and single reads share selecao, which admits only live rows (SIT_REG = 'E').
 * Changes, status moves and deletions pass through atualizarVivo, which locks the live row and
 * updates it in one transaction. Inserts take their own path, because a row tied to a party must
 * first hold and check that party. Refusals come back as notices for the caller to show.
 */
#include "finance/registrations/party_registries/cadastro_srs_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/db/valor.h"
#include "core/records/guardas.h"
#include "core/records/tipos_parte.h"

namespace arv::cadastros {

namespace {

// The name under which the functions here open connections, read and start transactions, except
// the insert that receives an open connection.
const QString kArventis = QStringLiteral("ARVENTIS");

// The party types whose registers name a partner's party.
const std::vector<qint32> kTiposNomeados{1, 3, 4, 6, 11, 13};

// A table or column name cannot be bound to a ? mark, so it is joined into the SQL text and must
// pass exigirIdentificador first; chave and nome do the same.
QString tabela(const TabelaSrs &t)
{
    return db::exigirIdentificador(t.tabela);
}

QString chave(const TabelaSrs &t)
{
    return db::exigirIdentificador(t.chave);
}

QString nome(const TabelaSrs &t)
{
    return db::exigirIdentificador(t.nome);
}

// The columns and joins every read of a row shares.
QString selecao(const TabelaSrs &t, const QString &colunas)
{
    // colunas is appended straight after S.STATUS, so it must be empty or begin with a comma. The
    // text ends inside the WHERE clause, so callers extend it with AND.
    QString sql = QStringLiteral("SELECT R.") + chave(t) + QStringLiteral(" AS CHAVE, R.") + nome(t)
                + QStringLiteral(" AS NOME, R.DT_EM, R.HR_EM, R.SPS, S.STATUS") + colunas;
    // T.TIPO_RS needs the SIS_RS_IDTIPO join added below under the same condition; the two tests
    // must stay in step.
    if (t.comParte)
        sql += QStringLiteral(", R.IDtRS, R.CRS, T.TIPO_RS, ")
             + db::expressaoNomeDaParte(QStringLiteral("R.IDtRS"), QStringLiteral("R.CRS"), kTiposNomeados)
             + QStringLiteral(" AS RAZAO_SOCIAL");
    // LEFT JOIN keeps a row whose SPS has no match in ztr_status; its STATUS is then null.
    sql += QStringLiteral(" FROM ") + tabela(t) + QStringLiteral(" R LEFT JOIN ztr_status S ON S.SPS = R.SPS");
    if (t.comParte)
        sql += QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = R.IDtRS");
    return sql + QStringLiteral(" WHERE R.SIT_REG = 'E'");
}

// "07/11/2019-09:05"; the date and the hyphen when the time is missing.
QString dataHora(const db::Linha &l)
{
    // Without a date the result is empty, even if a time is stored.
    const std::optional<QDate> d = l.data(u"DT_EM");
    if (!d)
        return QString();
    // left(5) drops the seconds: "09:05:33" becomes "09:05".
    return d->toString(QStringLiteral("dd/MM/yyyy")) + u'-' + l.texto(u"HR_EM").left(5);
}

// Holds the live row until the commit; false when it is no longer live.
bool travarVivo(db::Conexao &c, const TabelaSrs &t, const db::Valor &k)
{
    // A null key is refused without querying.
    return !k.ehNulo() && db::travarRegistroVivo(c, tabela(t), chave(t), k).ok;
}

// Runs an update of the live row in one transaction, after locking it.
db::Verificacao atualizarVivo(const TabelaSrs &t, const QString &chaveTexto, const db::Consulta &atribuicoes)
{
    const db::Valor k = db::codigoOuNulo(chaveTexto);
    return db::emTransacao(kArventis, [&](db::Conexao &c) -> db::Verificacao {
        // A refused lock ends the work before the UPDATE, so a row deleted meanwhile gives the
        // not-found notice instead of an update that silently touches nothing.
        if (!travarVivo(c, t, k))
            return db::Verificacao::recusada(avisoSrsNaoLocalizado());
        db::Consulta q(QStringLiteral("UPDATE ") + tabela(t) + QStringLiteral(" SET"));
        // The assignments go in before the WHERE so that their parameters precede the key, in the
        // same order as the ? marks.
        q.add(atribuicoes);
        q.add(QStringLiteral("WHERE ") + chave(t) + QStringLiteral(" = ? AND SIT_REG = 'E'"), {k});
        c.executar(q);
        return db::Verificacao::aceita();
    });
}

} // namespace

db::Aviso avisoSrsNaoLocalizado()
{
    return {QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"), {},
            db::Aviso::Icone::Nenhum};
}

// Each row has four cells, or six with comParte: key, name, party type and party name when
// present, date and time, status. The grid's columns must follow this order. The pattern goes to
// LIKE as given, so the caller supplies any wildcards.
std::vector<QStringList> listarSrs(const TabelaSrs &t, qint32 sps, const std::optional<QString> &padraoNome,
                                   OrdemSrs ordem)
{
    db::Consulta q(selecao(t, QString()));
    if (padraoNome)
        q.add(QStringLiteral("AND R.") + nome(t) + QStringLiteral(" LIKE ?"), {*padraoNome});
    q.add(QStringLiteral("AND R.SPS = ?"), {sps});
    // Equal names are ordered by key, which keeps their order the same between loads.
    q.add(QStringLiteral("ORDER BY R.") + (ordem == OrdemSrs::Nome ? nome(t) + QStringLiteral(", R.") + chave(t) : chave(t)));
    std::vector<QStringList> linhas;
    for (const db::Linha &l : db::lerEm(kArventis, q.sql(), q.parametros())) {
        QStringList celulas{l.texto(u"CHAVE"), l.texto(u"NOME")};
        if (t.comParte)
            celulas << l.texto(u"TIPO_RS") << l.texto(u"RAZAO_SOCIAL");
        celulas << dataHora(l) << l.texto(u"STATUS");
        linhas.push_back(celulas);
    }
    return linhas;
}

// Gives nullopt both for a key that yields no code and for a row that is not live; callers cannot
// tell the two apart.
std::optional<RegistroSrs> lerSrs(const TabelaSrs &t, const QString &chaveTexto)
{
    const db::Valor k = db::codigoOuNulo(chaveTexto);
    if (k.ehNulo())
        return std::nullopt;
    const db::Resultado r =
        db::lerEm(kArventis,
                  selecao(t, QStringLiteral(", R.FONE, R.SITE, R.EMAIL, R.CONTATO")) + QStringLiteral(" AND R.")
                      + chave(t) + QStringLiteral(" = ?"),
                  {k});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    RegistroSrs s;
    s.chave = l.texto(u"CHAVE");
    s.nome = l.texto(u"NOME");
    // selecao adds these columns only with comParte; otherwise the party fields keep their
    // defaults.
    if (t.comParte) {
        s.IDtRS = l.texto(u"IDtRS");
        s.TIPO_RS = l.texto(u"TIPO_RS");
        s.CRS = l.texto(u"CRS");
        s.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    }
    s.FONE = l.campo(u"FONE");
    s.SITE = l.texto(u"SITE");
    s.EMAIL = l.texto(u"EMAIL");
    s.CONTATO = l.texto(u"CONTATO");
    s.SPS = l.texto(u"SPS");
    s.STATUS = l.texto(u"STATUS");
    return s;
}

db::ComAviso<qint64> incluirSrs(const TabelaSrs &t, const DadosSrs &d, qint32 sps, qint32 cus, QDate dataSessao)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return incluirSrs(c, t, d, sps, cus, dataSessao);
}

// Returns the new key with no notice, or 0 with the notice that explains the refusal.
db::ComAviso<qint64> incluirSrs(db::Conexao &c, const TabelaSrs &t, const DadosSrs &d, qint32 sps, qint32 cus,
                                QDate dataSessao)
{
    const db::Valor crs = db::codigoOuNulo(d.CRS);
    const db::Valor tipo = db::codigoOuNulo(d.IDtRS);
    // An invalid session date is replaced by the one from dataBanco.
    const QString data = dataSessao.isValid() ? dataSessao.toString(Qt::ISODate) : db::dataBanco();
    return db::emTransacao(c, [&](db::Conexao &x) -> db::ComAviso<qint64> {
        // With either code null there is no party to check, and the row goes in without the lock.
        if (t.comParte && !crs.ehNulo() && !tipo.ehNulo()) {
            // The party's row is held until the commit: of two workstations saving
            // a partner of one party, the second waits here and then finds the first's.
            const qint32 idtRS = d.IDtRS.toInt();
            // A type with no register table gives an empty name; the lock is then skipped, but
            // CONSISTIR_PARCEIRO still runs.
            const QString registro = db::tabelaDoTipoRS(idtRS);
            if (!registro.isEmpty()
                && x.consultar(QStringLiteral("SELECT CRS FROM ") + db::exigirIdentificador(registro)
                                   + QStringLiteral(" WHERE CRS = ? AND IDtRS = ? AND SIT_REG = 'E' FOR UPDATE"),
                               {crs, tipo})
                       .vazio())
                return {0, db::avisoRegistroExcluido()};
            if (const db::Verificacao v = db::CONSISTIR_PARCEIRO(x, t.passoIncluir, idtRS, d.CRS.toInt()); !v)
                return {0, v.aviso};
        }
        // Column names and values grow side by side, so a column added to one must be added to the
        // other at the same position.
        QString colunas = nome(t);
        db::Parametros valores{db::textoOuNulo(d.nome)};
        if (t.comParte) {
            colunas += QStringLiteral(", CRS, IDtRS");
            valores.push_back(crs);
            valores.push_back(tipo);
        }
        colunas += QStringLiteral(", FONE, SITE, EMAIL, CONTATO, CUS, DT_EM, HR_EM, SPS, SIT_REG");
        valores.insert(valores.end(), {db::Valor(d.fone), db::textoOuNulo(d.site), db::textoOuNulo(d.email),
                                       db::textoOuNulo(d.contato), cus ? db::Valor(cus) : db::Valor::nulo(),
                                       db::Valor(data), db::Valor(db::horaBanco()), db::Valor(sps)});
        // One mark per value, then the literal 'E' for SIT_REG: nine marks for ten columns without
        // a party, eleven for twelve with one.
        QString marcas;
        for (size_t i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral("?, ");
        x.executar(QStringLiteral("INSERT INTO ") + tabela(t) + QStringLiteral(" (") + colunas
                       + QStringLiteral(") VALUES (") + marcas + QStringLiteral("'E')"),
                   valores);
        // The key is read on the connection that did the insert, before any other statement runs
        // on it.
        return {x.ultimoId(), std::nullopt};
    });
}

// An empty party code means leave the stored one alone, not clear it. With CRS "12" and no IDtRS
// the SET begins "CRS = ?," and goes straight on to the name. The optional pieces can end in a
// comma because the name always follows. User, date, time and status are not touched.
db::Verificacao alterarSrs(const TabelaSrs &t, const QString &chaveTexto, const DadosSrs &d)
{
    db::Consulta a;
    // The party keeps what the display read unless the screen holds another.
    if (t.comParte && !d.CRS.isEmpty())
        a.add(QStringLiteral("CRS = ?,"), {db::codigoOuNulo(d.CRS)});
    if (t.comParte && !d.IDtRS.isEmpty())
        a.add(QStringLiteral("IDtRS = ?,"), {db::codigoOuNulo(d.IDtRS)});
    a.add(nome(t) + QStringLiteral(" = ?, SITE = ?, EMAIL = ?, CONTATO = ?, FONE = ?"),
          {db::textoOuNulo(d.nome), db::textoOuNulo(d.site), db::textoOuNulo(d.email), db::textoOuNulo(d.contato),
           db::Valor(d.fone)});
    return atualizarVivo(t, chaveTexto, a);
}

db::Verificacao definirStatusSrs(const TabelaSrs &t, const QString &chaveTexto, qint32 sps)
{
    return atualizarVivo(t, chaveTexto, db::Consulta(QStringLiteral("SPS = ?"), {sps}));
}

// The row stays in the table marked 'X' and drops out of the reads built on selecao. Deleting it
// again gives the not-found notice, since no live row is left to lock.
db::Verificacao excluirSrs(const TabelaSrs &t, const QString &chaveTexto)
{
    return atualizarVivo(t, chaveTexto, db::Consulta(QStringLiteral("SIT_REG = 'X'")));
}

// There is no SIT_REG condition, so an address on a deleted row still counts as used. outroQue
// leaves out the row being edited, which would otherwise match itself.
bool emailJaUsado(const TabelaSrs &t, const QString &email, const QString &outroQue)
{
    db::Consulta q(QStringLiteral("SELECT EMAIL FROM ") + tabela(t) + QStringLiteral(" WHERE EMAIL = ?"), {email});
    // <=> treats null as a comparable value: if outroQue yields a null code, no keyed row is left
    // out, whereas a plain = would give null and discard them all.
    if (!outroQue.isEmpty())
        q.add(QStringLiteral("AND NOT (") + chave(t) + QStringLiteral(" <=> ?)"), {db::codigoOuNulo(outroQue)});
    q.add(QStringLiteral("LIMIT 1"));
    return !db::lerEm(kArventis, q.sql(), q.parametros()).vazio();
}

} // namespace arv::cadastros
