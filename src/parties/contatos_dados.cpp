/*
 * Reads and writes contacts with their phones and other means of communication, and looks up the
 * parties they belong to. Each write has two forms: one opens a transaction on conexaoPrincipal
 * and calls the other, which works on the connection it is given. Rows are marked rather than
 * removed: SIT_REG goes from 'E' to 'X', and the contact search and the phone and communication
 * lists take only 'E', while the readers by key take either. Changes to an existing row first pass
 * travarRegistroVivo, whose refusal returns before the UPDATE. DonoLista decides between the
 * contact's tables and the party's.
 */
#include "parties/contatos_dados.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"

namespace arv::partes {

using db::Conexao;
using db::Consulta;
using db::textoOuNulo;
using db::Valor;
using db::Verificacao;

namespace {
// Where codigoOuNulo gives NULL, a condition such as C.CRS = ? matches no row, since SQL equality
// with NULL is never true. Conditions meant to be optional therefore have to be left out of the
// query, not bound with an empty code.
Valor codigo(const QString &texto) { return db::codigoOuNulo(texto); }
} // namespace

namespace {

const QString conexaoPrincipal = QStringLiteral("ARVENTIS");

// Dates are bound as year-month-day text, which MySQL reads whatever the locale. An invalid QDate,
// which is how a missing date arrives, becomes NULL.
Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? Valor(d.toString(QStringLiteral("yyyy-MM-dd"))) : Valor::nulo();
}

// Hands back the row by value, because callers pass the result of consultar as a temporary that is
// gone after the statement. No rows gives nullopt, which the readers pass on as not found.
std::optional<db::Linha> primeira(const db::Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The values fill FoneLido by position, so their order must follow its fields. Both phone queries
// have to select all these columns, including the two names that come from the joined tables.
FoneLido foneLido(const db::Linha &l)
{
    return {static_cast<qint32>(l.inteiro(u"IDFONE")), l.texto(u"cIDFONE"), l.texto(u"cIDFoneop"), l.texto(u"DDD"),
            l.campo(u"FONE"), l.campo(u"TDIGIT"), l.texto(u"OBSERVACAO"), l.texto(u"NOME_IDFONE"),
            l.texto(u"NOME_OPERADORA")};
}

// Also filled by position; listarComunicacoes and lerComunicacao select the same five columns for
// it.
ComunicacaoLida comunicacaoLida(const db::Linha &l)
{
    return {static_cast<qint32>(l.inteiro(u"IDCOM")), l.texto(u"cIDCOM"), l.texto(u"COMUNICACAO"),
            l.texto(u"OBSERVACAO"), l.texto(u"NOME_IDCOM")};
}

} // namespace

// Turns a party type's code into the name of its register, or empty text if there is none. "7"
// goes on to tabelaDoTipoRS as 7, while "007" also reads as 7 but differs from the text "7" and
// gives nothing, as does an empty code. Callers must test for empty before joining the name into
// SQL, since a table name cannot be a bound value.
QString tabelaDaParte(const QString &idtRS)
{
    // Compared as text: a type written with a leading zero names no register.
    bool ok = false;
    const int tipo = idtRS.toInt(&ok);
    if (!ok || QString::number(tipo) != idtRS)
        return QString();
    return db::tabelaDoTipoRS(tipo);
}

// Opens the main connection and its transaction, then runs the overload below inside it. Use the
// other form when the save belongs with more work on a connection already open.
db::ComAviso<qint32> GRAVAR_SIS_RAZAO_CONTATO(const DadosContato &d, qint32 ctato, const db::Sessao &sessao)
{
    return db::emTransacao(conexaoPrincipal,
                           [&](Conexao &c) { return GRAVAR_SIS_RAZAO_CONTATO(c, d, ctato, sessao); });
}

// Inserts when ctato is 0 and updates otherwise. It returns the contact's code, new or unchanged,
// or 0 with a notice when the row could not be taken for the update.
db::ComAviso<qint32> GRAVAR_SIS_RAZAO_CONTATO(Conexao &c, const DadosContato &d, qint32 ctato, const db::Sessao &sessao)
{
    return db::emTransacao(c, [&](Conexao &con) -> db::ComAviso<qint32> {
        if (ctato == 0) {
            // The session's date, not the machine's clock, fills both DT_UCTO and DT_EM on an
            // insert. The thirteen columns take twelve bound values in this order plus the literal
            // 'E'; a session user of 0 is stored as NULL.
            const QString hoje = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
            con.executar(QStringLiteral("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, "
                                        "CELULAR, EMAIL, DT_UCTO, DT_NIVER, DT_EM, CUS, SIT_REG) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                         {textoOuNulo(d.nome), codigo(d.crs), codigo(d.idtRS), codigo(d.idTipoContato),
                          codigo(d.cCargo), textoOuNulo(d.fone), textoOuNulo(d.celular), textoOuNulo(d.email), hoje,
                          dataOuNulo(d.nascimento), hoje, sessao.CUS == 0 ? Valor::nulo() : Valor(sessao.CUS)});
            // The new code comes from the same connection that did the insert, and must be read
            // before another insert on it.
            return {static_cast<qint32>(con.ultimoId()), std::nullopt};
        }
        // Checks and locks the row in this transaction, so the UPDATE acts on the row that was
        // checked. If it is refused, the notice goes back with code 0 and nothing is written.
        if (Verificacao v = db::travarRegistroVivo(con, QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("CTATO"), ctato);
            !v)
            return {0, v.aviso};
        // CRS and IDtRS are not in the SET list, so an edit cannot move a contact to another
        // party, whatever d.crs and d.idtRS hold.
        con.executar(QStringLiteral("UPDATE SIS_RS_CONTATO SET NOME_CONTATO = ?, IDtipoctato = ?, cCARGO = ?, FONE = ?, "
                                    "CELULAR = ?, EMAIL = ?, DT_NIVER = ? WHERE CTATO = ? AND SIT_REG = 'E'"),
                     {textoOuNulo(d.nome), codigo(d.idTipoContato), codigo(d.cCargo), textoOuNulo(d.fone),
                      textoOuNulo(d.celular), textoOuNulo(d.email), dataOuNulo(d.nascimento), ctato});
        return {ctato, std::nullopt};
    });
}

Verificacao excluirContato(qint32 ctato)
{
    return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return excluirContato(c, ctato); });
}

// Only marks the contact itself: its phone and communication rows keep their own SIT_REG. A
// contact already marked is refused by the check, and the condition on 'E' repeats that rule in
// the UPDATE.
Verificacao excluirContato(Conexao &c, qint32 ctato)
{
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        if (Verificacao v = db::travarRegistroVivo(con, QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("CTATO"), ctato);
            !v)
            return v;
        con.executar(QStringLiteral("UPDATE SIS_RS_CONTATO SET SIT_REG = 'X' WHERE CTATO = ? AND SIT_REG = 'E'"), {ctato});
        return Verificacao::aceita();
    });
}

// Finds the contact by its code alone, deleted ones included, so the caller has to look at
// SIT_REG. The left joins keep a contact whose type or job title is missing.
std::optional<ContatoLido> lerContato(qint32 ctato)
{
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    const auto l = primeira(con.consultar(
        QStringLiteral("SELECT C.CTATO, C.NOME_CONTATO, C.CRS, C.IDtRS, C.IDtipoctato, C.FONE, C.CELULAR, C.EMAIL, "
                       "C.DT_UCTO, C.DT_NIVER, C.DT_EM, C.CUS, C.SIT_REG, B.TIPO_CONTATO, F.NOME_CARGO, "
                       "F.cCARGO AS cCARGO_REF FROM SIS_RS_CONTATO C "
                       "LEFT JOIN SIS_RS_CONTATO_TIPO B ON B.IDtipoctato = C.IDtipoctato "
                       "LEFT JOIN ZTR_CARGO F ON F.cCARGO = C.cCARGO WHERE C.CTATO = ?"),
        {ctato}));
    if (!l)
        return std::nullopt;
    ContatoLido c;
    c.CTATO = static_cast<qint32>(l->inteiro(u"CTATO"));
    c.NOME_CONTATO = l->campo(u"NOME_CONTATO");
    c.CRS = l->texto(u"CRS");
    c.IDtRS = l->texto(u"IDtRS");
    c.IDtipoctato = l->texto(u"IDtipoctato");
    c.TIPO_CONTATO = l->campo(u"TIPO_CONTATO");
    // Read from the job title's own table rather than from the contact, so a stored code that
    // matches no job title comes back as no job title.
    c.cCARGO = l->campo(u"cCARGO_REF");
    c.NOME_CARGO = l->texto(u"NOME_CARGO");
    c.FONE = l->campo(u"FONE");
    c.CELULAR = l->campo(u"CELULAR");
    c.EMAIL = l->campo(u"EMAIL");
    c.DT_UCTO = l->data(u"DT_UCTO");
    c.DT_NIVER = l->data(u"DT_NIVER");
    c.DT_EM = l->data(u"DT_EM");
    c.CUS = l->texto(u"CUS");
    c.SIT_REG = l->texto(u"SIT_REG");
    return c;
}

// Builds the query in pieces: first the source of the party's columns, then the joins, the
// conditions and the order. The pieces carry no leading space and rely on Consulta::add to part
// them. Each value is added with its own condition, which keeps the values in the order of the
// question marks.
std::vector<ContatoListado> pesquisarContatos(const FiltroContato &f)
{
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);

    // The party of each contact: in the screen's own consults the register of its
    // party type; in the general consult each contact's own register.
    QString partes;
    QString juncao;
    // The steps 77, 78 and 79 are written here as plain numbers and must stay equal to the PASSO_
    // constants of the search box.
    if (f.pse == 79) {
        QStringList selecoes;
        QStringList vistas;
        for (const db::TipoParte &t : db::tiposParte()) {
            const QString tabela = t.registro.toString();
            // Several party types may share one register. Reading it twice would, under UNION ALL,
            // give each of its parties twice and so repeat their contacts. The names are compared
            // in lower case, so two spellings of one table count as one.
            if (vistas.contains(tabela.toLower()))
                continue;
            vistas << tabela.toLower();
            selecoes << QStringLiteral("SELECT CRS, RAZAO_SOCIAL, IDtRS FROM ") + tabela;
        }
        if (!selecoes.isEmpty()) {
            partes = QStringLiteral("(") + selecoes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(")");
            // Codes from different registers meet in one union here, so CRS alone could match
            // parties of several types; the type has to match as well.
            juncao = QStringLiteral("R.CRS = C.CRS AND R.IDtRS = C.IDtRS");
        }
    } else {
        // A type without a register leaves partes empty, and the search goes on without the
        // party's columns instead of failing.
        const QString tabela = tabelaDaParte(f.idtRS);
        if (!tabela.isEmpty()) {
            partes = db::exigirIdentificador(tabela);
            juncao = QStringLiteral("R.CRS = C.CRS");
        }
    }

    Consulta c(QStringLiteral("SELECT C.CTATO, C.NOME_CONTATO, C.FONE, C.CELULAR, C.EMAIL, C.DT_UCTO, C.DT_NIVER, "
                              "C.DT_EM, C.CUS, B.IDtipoctato, B.TIPO_CONTATO, F.cCARGO, F.NOME_CARGO"));
    // The party's four columns are still selected, as NULL, so the reading loop below finds the
    // same names in either form of the query.
    if (partes.isEmpty()) {
        c.add(QStringLiteral(", NULL AS CRS, NULL AS RAZAO_SOCIAL, NULL AS IDtRS, NULL AS TIPO_RS "
                             "FROM SIS_RS_CONTATO C "
                             "LEFT JOIN SIS_RS_CONTATO_TIPO B ON B.IDtipoctato = C.IDtipoctato"));
    } else {
        // The party is a left join, so a contact whose party is not found in the register is still
        // listed, with its party columns empty.
        c.add(QStringLiteral(", R.CRS, R.RAZAO_SOCIAL, R.IDtRS, T.TIPO_RS FROM SIS_RS_CONTATO C "
                             "LEFT JOIN SIS_RS_CONTATO_TIPO B ON B.IDtipoctato = C.IDtipoctato LEFT JOIN ")
              + partes + QStringLiteral(" R ON ") + juncao
              + QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = R.IDtRS"));
    }
    c.add(QStringLiteral("LEFT JOIN ZTR_CARGO F ON F.cCARGO = C.cCARGO WHERE C.SIT_REG = 'E'"));
    if (f.pse == 77 || f.pse == 78)
        c.add(QStringLiteral("AND C.IDtRS = ? AND C.CRS = ?"), {codigo(f.idtRS), codigo(f.crs)});
    // This condition is there even with no name typed. Since NULL LIKE anything is not true,
    // contacts stored without a name are never listed.
    c.add(QStringLiteral("AND C.NOME_CONTATO LIKE ?"), {db::padraoLike(f.nome, f.posicao)});
    // The code is tested on the joined table, where a contact without a matching job title has
    // NULL. Once the filter is set, the left join therefore acts as an inner one; the type filter
    // below works the same way.
    if (!f.cCargo.isEmpty())
        c.add(QStringLiteral("AND F.cCARGO = ?"), {codigo(f.cCargo)});
    if (!f.idTipoContato.isEmpty())
        c.add(QStringLiteral("AND B.IDtipoctato = ?"), {codigo(f.idTipoContato)});
    // The blank mask and empty text both mean no phone filter. A filled box is compared whole, as
    // the mask gives it, so a partly filled number finds only a value stored exactly so.
    if (f.opcaoFone == u"FONE") {
        if (f.fone8 != fone8Vazio() && !f.fone8.isEmpty())
            c.add(QStringLiteral("AND C.FONE = ?"), {f.fone8});
    } else if (f.opcaoFone == u"CELULAR") {
        // The eight-digit choice reads fone8 and the other reads fone9. With celular8 set and
        // fone8 blank, a number left in fone9 is ignored, because the second test requires
        // celular8 to be false.
        if (f.celular8 && f.fone8 != fone8Vazio() && !f.fone8.isEmpty())
            c.add(QStringLiteral("AND C.CELULAR = ?"), {f.fone8});
        else if (!f.celular8 && f.fone9 != fone9Vazio() && !f.fone9.isEmpty())
            c.add(QStringLiteral("AND C.CELULAR = ?"), {f.fone9});
    }
    // With any other text, an empty one included, no ORDER BY is added and the database may return
    // the rows in any order.
    if (f.ordem == u"NOME")
        c.add(QStringLiteral("ORDER BY C.NOME_CONTATO"));
    else if (f.ordem == u"CODIGO")
        c.add(QStringLiteral("ORDER BY C.CTATO"));
    std::vector<ContatoListado> contatos;
    for (const db::Linha &l : con.consultar(c)) {
        ContatoListado ct;
        ct.CTATO = static_cast<qint32>(l.inteiro(u"CTATO"));
        ct.NOME_CONTATO = l.texto(u"NOME_CONTATO");
        ct.FONE = l.texto(u"FONE");
        ct.CELULAR = l.texto(u"CELULAR");
        ct.EMAIL = l.texto(u"EMAIL");
        ct.DT_UCTO = l.data(u"DT_UCTO");
        ct.DT_NIVER = l.data(u"DT_NIVER");
        ct.DT_EM = l.data(u"DT_EM");
        ct.CUS = l.texto(u"CUS");
        ct.IDtipoctato = l.texto(u"IDtipoctato");
        ct.TIPO_CONTATO = l.texto(u"TIPO_CONTATO");
        ct.cCARGO = l.texto(u"cCARGO");
        ct.NOME_CARGO = l.texto(u"NOME_CARGO");
        ct.CRS = l.texto(u"CRS");
        ct.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
        ct.IDtRS = l.texto(u"IDtRS");
        ct.TIPO_RS = l.texto(u"TIPO_RS");
        contatos.push_back(std::move(ct));
    }
    return contatos;
}

// Finds a party by its exact name within its type. The null-safe <=> matters: a party whose IDcRS
// is NULL is kept, while a plain comparison with 4 would give NULL and drop it. When several share
// the name, the one with the lowest CRS is returned.
std::optional<ParteContato> parteDoContato(const QString &tipoRazao, const QString &razaoSocial)
{
    // The contact screen picks clients and suppliers only.
    if (tipoRazao != u"CLIENTE" && tipoRazao != u"FORNECEDOR")
        return std::nullopt;
    const db::TipoParte *tipo = db::tipoPartePorNome(tipoRazao);
    const QString tabela = tipo->registro.toString();
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    // Live parties only, as the list offers them: a deleted one is no contact's party.
    const auto l = primeira(con.consultar(QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ") + tabela
                                              + QStringLiteral(" WHERE RAZAO_SOCIAL = ? AND IDtRS = ? "
                                                               "AND NOT (IDcRS <=> 4) AND SIT_REG = 'E' "
                                                               "ORDER BY CRS LIMIT 1"),
                                          {razaoSocial, tipo->idtRS}));
    if (!l)
        return std::nullopt;
    return ParteContato{l->texto(u"RAZAO_SOCIAL"), l->texto(u"CRS"), l->texto(u"IDcRS"), l->texto(u"CMZ"),
                        l->texto(u"IDtRS")};
}

// The live type names in alphabetical order. Types without a name are left out, as partesDoTipo
// looks a type up by this text.
QStringList tiposDeParte()
{
    QStringList nomes;
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    for (const db::Linha &l : con.consultar(QStringLiteral("SELECT TIPO_RS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' "
                                                           "AND TIPO_RS IS NOT NULL ORDER BY TIPO_RS")))
        nomes << l.texto(u"TIPO_RS");
    return nomes;
}

// tipoEncontrado must point to a bool, as it is written without a test. It tells two empty answers
// apart: false means no live type has that name, true with an empty list means that the type has
// no register or no named party in it.
QStringList partesDoTipo(const QString &tipoRazao, bool *tipoEncontrado)
{
    QStringList nomes;
    *tipoEncontrado = false;
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    const std::optional<QString> tipo = con.valor(
        QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? LIMIT 1"), {tipoRazao});
    if (!tipo)
        return nomes;
    *tipoEncontrado = true;
    // The type's code is read from the database but still goes through tabelaDaParte, which gives
    // the name joined into the query below.
    const QString tabela = tabelaDaParte(*tipo);
    if (tabela.isEmpty())
        return nomes;
    for (const db::Linha &l :
         con.consultar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + tabela
                           + QStringLiteral(" WHERE IDtRS = ? AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL"),
                       {codigo(*tipo)}))
        nomes << l.texto(u"RAZAO_SOCIAL");
    return nomes;
}

namespace {

// Both tables name their key IDFONE and share the phone columns, so the queries differ only in
// this name and in the owner's columns.
QString tabelaFones(const DonoLista &d)
{
    return d.contato ? QStringLiteral("SIS_RS_CONTATO_IDFONE") : QStringLiteral("SIS_RS_IDFONE");
}

QString tabelaComunicacoes(const DonoLista &d)
{
    return d.contato ? QStringLiteral("SIS_RS_CONTATO_IDCOM") : QStringLiteral("SIS_RS_IDCOM");
}

// Adds the owner's condition to a query that already has its WHERE and calls the list table C. For
// a contact, crs carries the contact's code: "12" becomes C.CTATO = 12. For a party with crs "12"
// and idtRS "3" it becomes C.CRS = 12 AND C.IDtRS = 3; with idtRS empty, only the first part is
// added.
void adicionarDono(Consulta &c, const DonoLista &d)
{
    if (d.contato) {
        c.add(QStringLiteral("AND C.CTATO = ?"), {codigo(d.crs)});
    } else {
        c.add(QStringLiteral("AND C.CRS = ?"), {codigo(d.crs)});
        if (!d.idtRS.isEmpty())
            c.add(QStringLiteral("AND C.IDtRS = ?"), {codigo(d.idtRS)});
    }
}

} // namespace

// Lists the owner's live phones by number. The left joins keep a phone whose kind or operator is
// missing or unknown.
std::vector<FoneLido> listarFones(const DonoLista &dono)
{
    // An owner without a code, such as a record not yet saved, has no list, so this returns before
    // any connection is opened.
    if (dono.crs.isEmpty())
        return {};
    Consulta c(QStringLiteral("SELECT C.IDFONE, C.cIDFONE, C.cIDFoneop, C.DDD, C.FONE, C.TDIGIT, C.OBSERVACAO, "
                              "B.NOME_IDFONE, O.NOME_OPERADORA FROM ")
               + tabelaFones(dono)
               + QStringLiteral(" C LEFT JOIN ZTR_IDFONE B ON B.cIDFONE = C.cIDFONE "
                                "LEFT JOIN ZTR_IDFONE_OPERADORA O ON O.cIDFoneop = C.cIDFoneop "
                                "WHERE C.SIT_REG = 'E'"));
    adicionarDono(c, dono);
    c.add(QStringLiteral("ORDER BY C.FONE"));
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    std::vector<FoneLido> fones;
    for (const db::Linha &l : con.consultar(c))
        fones.push_back(foneLido(l));
    return fones;
}

// Reads one phone by its key, even one already marked as deleted. dono chooses the table, and its
// crs is not compared.
std::optional<FoneLido> lerFone(const DonoLista &dono, qint32 idFone)
{
    Consulta c(QStringLiteral("SELECT C.IDFONE, C.cIDFONE, C.cIDFoneop, C.DDD, C.FONE, C.TDIGIT, C.OBSERVACAO, "
                              "B.NOME_IDFONE, O.NOME_OPERADORA FROM ")
               + tabelaFones(dono)
               + QStringLiteral(" C LEFT JOIN ZTR_IDFONE B ON B.cIDFONE = C.cIDFONE "
                                "LEFT JOIN ZTR_IDFONE_OPERADORA O ON O.cIDFoneop = C.cIDFoneop "
                                "WHERE C.IDFONE = ?"),
               {idFone});
    // The type narrows only a party's phone: the contact's table is written with CTATO and has no
    // IDtRS in its insert.
    if (!dono.contato && !dono.idtRS.isEmpty())
        c.add(QStringLiteral("AND C.IDtRS = ?"), {codigo(dono.idtRS)});
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    const auto l = primeira(con.consultar(c));
    if (!l)
        return std::nullopt;
    return foneLido(*l);
}

Verificacao GRAVAR_SIS_RS_IDFONE(const DonoLista &dono, const DadosFone &d, qint32 idFone)
{
    return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return GRAVAR_SIS_RS_IDFONE(c, dono, d, idFone); });
}

// Inserts when idFone is 0, otherwise updates that row. The two inserts differ in the owner: a
// contact's phone stores CTATO, taken from dono.crs, and a party's stores CRS and IDtRS.
Verificacao GRAVAR_SIS_RS_IDFONE(Conexao &c, const DonoLista &dono, const DadosFone &d, qint32 idFone)
{
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        if (idFone == 0) {
            // TDIGIT is stored as "8" for an eight-digit number and NULL for any other, so a
            // reader must take NULL as a value with a meaning.
            const Valor tdigit = d.oitoDigitos ? Valor(QStringLiteral("8")) : Valor::nulo();
            if (dono.contato)
                con.executar(QStringLiteral("INSERT INTO SIS_RS_CONTATO_IDFONE (CTATO, cIDFONE, cIDFoneop, DDD, FONE, "
                                            "TDIGIT, OBSERVACAO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                             {codigo(dono.crs), codigo(d.cIdFone), codigo(d.cIdFoneOp), textoOuNulo(d.ddd),
                              textoOuNulo(d.fone), tdigit, textoOuNulo(d.observacao)});
            else
                con.executar(QStringLiteral("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, "
                                            "TDIGIT, OBSERVACAO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                             {codigo(dono.crs), codigo(dono.idtRS), codigo(d.cIdFone), codigo(d.cIdFoneOp),
                              textoOuNulo(d.ddd), textoOuNulo(d.fone), tdigit, textoOuNulo(d.observacao)});
            return Verificacao::aceita();
        }
        // dono only chooses the table here, and the row is found by IDFONE alone. Number 5 in the
        // contact's table is another phone than number 5 in the party's, so idFone must come from
        // a list read with the same kind of owner.
        if (Verificacao v = db::travarRegistroVivo(con, tabelaFones(dono), QStringLiteral("IDFONE"), idFone); !v)
            return v;
        con.executar(QStringLiteral("UPDATE ") + tabelaFones(dono)
                         + QStringLiteral(" SET cIDFONE = ?, cIDFoneop = ?, DDD = ?, FONE = ?, OBSERVACAO = ? "
                                          "WHERE IDFONE = ? AND SIT_REG = 'E'"),
                     {codigo(d.cIdFone), codigo(d.cIdFoneOp), textoOuNulo(d.ddd), textoOuNulo(d.fone),
                      textoOuNulo(d.observacao), idFone});
        return Verificacao::aceita();
    });
}

Verificacao excluirFone(const DonoLista &dono, qint32 idFone)
{
    return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return excluirFone(c, dono, idFone); });
}

// The mark 'X' takes the phone out of listarFones, while lerFone can still read it. Marking it a
// second time is refused with the notice of travarRegistroVivo.
Verificacao excluirFone(Conexao &c, const DonoLista &dono, qint32 idFone)
{
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        if (Verificacao v = db::travarRegistroVivo(con, tabelaFones(dono), QStringLiteral("IDFONE"), idFone); !v)
            return v;
        con.executar(QStringLiteral("UPDATE ") + tabelaFones(dono)
                         + QStringLiteral(" SET SIT_REG = 'X' WHERE IDFONE = ? AND SIT_REG = 'E'"),
                     {idFone});
        return Verificacao::aceita();
    });
}

// Works as listarFones does, on the communication tables and ordered by the text of the
// communication.
std::vector<ComunicacaoLida> listarComunicacoes(const DonoLista &dono)
{
    if (dono.crs.isEmpty())
        return {};
    Consulta c(QStringLiteral("SELECT C.IDCOM, C.cIDCOM, C.COMUNICACAO, C.OBSERVACAO, B.NOME_IDCOM FROM ")
               + tabelaComunicacoes(dono)
               + QStringLiteral(" C LEFT JOIN ZTR_IDCOM B ON B.cIDCOM = C.cIDCOM WHERE C.SIT_REG = 'E'"));
    adicionarDono(c, dono);
    c.add(QStringLiteral("ORDER BY C.COMUNICACAO"));
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    std::vector<ComunicacaoLida> comunicacoes;
    for (const db::Linha &l : con.consultar(c))
        comunicacoes.push_back(comunicacaoLida(l));
    return comunicacoes;
}

// Takes the row by key alone from the table dono selects; neither the owner's code nor SIT_REG is
// tested, so deleted rows are returned as well.
std::optional<ComunicacaoLida> lerComunicacao(const DonoLista &dono, qint32 idCom)
{
    Conexao con = db::ABRIR_CONEXAO(conexaoPrincipal);
    const auto l = primeira(con.consultar(QStringLiteral("SELECT C.IDCOM, C.cIDCOM, C.COMUNICACAO, C.OBSERVACAO, "
                                                         "B.NOME_IDCOM FROM ")
                                              + tabelaComunicacoes(dono)
                                              + QStringLiteral(" C LEFT JOIN ZTR_IDCOM B ON B.cIDCOM = C.cIDCOM "
                                                               "WHERE C.IDCOM = ?"),
                                          {idCom}));
    if (!l)
        return std::nullopt;
    return comunicacaoLida(*l);
}

Verificacao GRAVAR_SIS_RS_IDCOM(const DonoLista &dono, const DadosComunicacao &d, qint32 idCom)
{
    return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return GRAVAR_SIS_RS_IDCOM(c, dono, d, idCom); });
}

// Follows the phone's pattern: idCom 0 inserts for the owner, any other value updates the row
// after the check. The update leaves the owner's columns alone, so a communication cannot change
// hands here.
Verificacao GRAVAR_SIS_RS_IDCOM(Conexao &c, const DonoLista &dono, const DadosComunicacao &d, qint32 idCom)
{
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        if (idCom == 0) {
            if (dono.contato)
                con.executar(QStringLiteral("INSERT INTO SIS_RS_CONTATO_IDCOM (CTATO, cIDCOM, COMUNICACAO, OBSERVACAO, "
                                            "SIT_REG) VALUES (?, ?, ?, ?, 'E')"),
                             {codigo(dono.crs), codigo(d.cIdCom), textoOuNulo(d.comunicacao), textoOuNulo(d.observacao)});
            else
                con.executar(QStringLiteral("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, "
                                            "SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')"),
                             {codigo(dono.crs), codigo(dono.idtRS), codigo(d.cIdCom), textoOuNulo(d.comunicacao),
                              textoOuNulo(d.observacao)});
            return Verificacao::aceita();
        }
        if (Verificacao v = db::travarRegistroVivo(con, tabelaComunicacoes(dono), QStringLiteral("IDCOM"), idCom); !v)
            return v;
        con.executar(QStringLiteral("UPDATE ") + tabelaComunicacoes(dono)
                         + QStringLiteral(" SET cIDCOM = ?, COMUNICACAO = ?, OBSERVACAO = ? WHERE IDCOM = ? AND SIT_REG = 'E'"),
                     {codigo(d.cIdCom), textoOuNulo(d.comunicacao), textoOuNulo(d.observacao), idCom});
        return Verificacao::aceita();
    });
}

Verificacao excluirComunicacao(const DonoLista &dono, qint32 idCom)
{
    return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return excluirComunicacao(c, dono, idCom); });
}

// As with phones, idCom counts only within the table dono points to, and the row stays in it,
// marked 'X' and gone from listarComunicacoes.
Verificacao excluirComunicacao(Conexao &c, const DonoLista &dono, qint32 idCom)
{
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        if (Verificacao v = db::travarRegistroVivo(con, tabelaComunicacoes(dono), QStringLiteral("IDCOM"), idCom); !v)
            return v;
        con.executar(QStringLiteral("UPDATE ") + tabelaComunicacoes(dono)
                         + QStringLiteral(" SET SIT_REG = 'X' WHERE IDCOM = ? AND SIT_REG = 'E'"),
                     {idCom});
        return Verificacao::aceita();
    });
}

} // namespace arv::partes
