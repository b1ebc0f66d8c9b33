/*
 * Reads RCFI tickets and what they refer to from two databases: ticket rows, answers and statuses
 * from ARVENTIS, and the place of a process step from ARVENTIS_DOC. No statement joins the two. A
 * ticket carries a step code, PSE, and lugaresDosPassos turns such codes into places that are
 * matched to the tickets in memory. lerTicketRcfi does this for one ticket and listaRcfi for a
 * whole list, whose place conditions can therefore be applied only after both reads. The functions
 * share no state, and those that query open their own connection.
 */
#include "services/tickets/rcfi_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/filtro_data_sql.h"

#include <QSet>

#include <algorithm>

namespace arv::servicos {

namespace {

// Bound lists of steps stay well within what a statement takes.
constexpr qsizetype kPassosPorLeitura = 500;

// The code decides: without one the cell stays empty, even if there is a name. A code without a
// name keeps its dash, so code 12 with a null name gives "12-".
QString comTraco(const db::Campo &codigo, const db::Campo &nome)
{
    return codigo ? *codigo + u'-' + nome.value_or(QString()) : QString();
}

// "2024-03-05" becomes "05/03/2024". Text in another form parses to an invalid date, whose text is
// empty, so it shows the same as a null.
QString dataTela(const db::Campo &data)
{
    return data ? QDate::fromString(*data, u"yyyy-MM-dd").toString(u"dd/MM/yyyy") : QString();
}

// Null is read as empty text, on which toInt fails, so null, non-numeric text and a number beyond
// 32 bits all give nullopt.
std::optional<qint32> numero(const db::Campo &c)
{
    bool ok = false;
    const qint32 n = c.value_or(QString()).toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// The ticket's place passes the search's place conditions.
bool noLugar(const LugarRcfi *lugar, const FiltroRcfi &f)
{
    // This test comes before the one on the place, so that a search without place conditions still
    // lists the tickets that have none.
    if (!f.ast && !f.top && !f.prc)
        return true;
    // A ticket without a place is found by no place condition.
    if (!lugar)
        return false;
    // Conditions that are not set are skipped, and those set must all hold. A null code in the
    // place becomes nullopt, which differs from any chosen code, so such a ticket is refused.
    return (!f.ast || numero(lugar->AST) == f.ast) && (!f.top || numero(lugar->TOP) == f.top)
           && (!f.prc || numero(lugar->PRC) == f.prc);
}

} // namespace

// Reads the steps in batches, one statement for each: 1200 steps take three, with 500, 500 and 200
// placeholders. The LEFT JOINs keep a step whose chain breaks off, with nulls from the break on.
std::map<qint32, LugarRcfi> lugaresDosPassos(const QList<qint32> &passos)
{
    std::map<qint32, LugarRcfi> lugares;
    if (passos.isEmpty())
        return lugares;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    for (qsizetype i = 0; i < passos.size(); i += kPassosPorLeitura) {
        const QList<qint32> parte = passos.mid(i, kPassosPorLeitura);
        db::Consulta q(QStringLiteral(
            "SELECT P.PSE, P.SEL, B.PRC, B.NOME_PROCEDIMENTO, B.TOP, C.NOME_TOPICO, C.AST, D.ASSUNTO, F.CFS, "
            "F.FORMULARIO, M.CMS, M.NOME_MODULO FROM arventis_doc_pse_processo P "
            "LEFT JOIN arventis_doc_ast_procedimento B ON B.PRC = P.PRC "
            "LEFT JOIN arventis_doc_ast_topico C ON C.TOP = B.TOP "
            "LEFT JOIN arventis_doc_ast D ON D.AST = C.AST "
            "LEFT JOIN arventis18_formulario F ON F.CFS = B.CFS "
            "LEFT JOIN arventis18_modulo M ON M.CMS = F.CMS WHERE P.PSE IN ("));
        // One placeholder and one value are added per step in the same loop, so their counts
        // cannot drift apart.
        db::Parametros valores;
        QStringList marcas;
        for (qint32 p : parte) {
            marcas << QStringLiteral("?");
            valores.push_back(p);
        }
        q.add(marcas.join(u", ") + u')', valores);
        for (const db::Linha &l : c.consultar(q)) {
            const std::optional<qint32> pse = numero(l.campo(u"PSE"));
            // The first row of a step wins; a step that comes back again, from a join or a
            // repeated code in another batch, is passed over.
            if (!pse || lugares.count(*pse))
                continue;
            // The fields are filled by position and share one type, so this order must follow the
            // members of LugarRcfi; two swapped fields would still compile.
            lugares.emplace(*pse, LugarRcfi{l.campo(u"PSE"), l.campo(u"SEL"), l.campo(u"PRC"),
                                            l.campo(u"NOME_PROCEDIMENTO"), l.campo(u"TOP"), l.campo(u"NOME_TOPICO"),
                                            l.campo(u"AST"), l.campo(u"ASSUNTO"), l.campo(u"CFS"),
                                            l.campo(u"FORMULARIO"), l.campo(u"CMS"), l.campo(u"NOME_MODULO")});
        }
    }
    return lugares;
}

std::optional<qint32> localizarProtocolo(qint32 rcfi)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // SIT_REG is not tested here, so a number found this way may still give nothing in
    // lerTicketRcfi, which reads rows in state 'E' only.
    const db::Campo v = c.valor(QStringLiteral("SELECT RCFI FROM ARVENTIS_RCFI WHERE RCFI = ?"), {rcfi});
    return numero(v);
}

namespace {

// Common part of codigoSolucao and codigoJustificativa. The text is bound first and the parent
// code second, so a statement passed in must hold its two placeholders in that order. A parent
// that is not a number, such as an empty label, gives 0 before a connection is opened.
qint32 codigoSob(const QString &sql, const QString &texto, const QString &pai)
{
    bool ok = false;
    const qint64 codigoPai = pai.toLongLong(&ok);
    if (!ok)
        return 0;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return numero(c.valor(sql, {texto, codigoPai})).value_or(0);
}

} // namespace

// Where several rows share the text, one in state 'E' comes first and then the lowest code: of 7
// (another state) and 9 ('E') it gives 9, and if both are 'E' it gives 7.
qint32 codigoSolucao(const QString &texto, const QString &pTecSis)
{
    return codigoSob(QStringLiteral("SELECT sTecSis FROM arventis_rcfi_soltecsis WHERE SOLUCAO_TECNICA = ? "
                                    "AND pTecSis = ? ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, sTecSis "
                                    "LIMIT 1"),
                     texto, pTecSis);
}

qint32 codigoJustificativa(const QString &texto, const QString &sTecSis)
{
    return codigoSob(QStringLiteral("SELECT jRCFI FROM arventis_rcfi_justificativa WHERE JUSTIFICATIVA_RCFI = ? "
                                    "AND sTecSis = ? ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, jRCFI "
                                    "LIMIT 1"),
                     texto, sTecSis);
}

// The LEFT JOINs keep the ticket when its type, answer, user or status has no row; the fields from
// that table are then null.
std::optional<TicketLido> lerTicketRcfi(qint32 rcfi)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.IDtRCFI, A1.TIPO_RCFI, A.cMS, A.CFS, A.PSE, A.PRI, A.TITULO_RCFI, A.DETALHE_RCFI, "
                       "A.pTecSis, A3.POSICAO_TECNICA, A.sTecSis, A4.SOLUCAO_TECNICA, A.jRCFI, A5.JUSTIFICATIVA_RCFI, "
                       "A.DT_FIM, A.SOLUCAO, A.DESENVOLVEDOR, U.NOME, A.DT_EM, A.HR_EM, A.SPS, Z.STATUS "
                       "FROM ARVENTIS_RCFI A "
                       "LEFT JOIN arventis_rcfi_idtipo A1 ON A1.IDtRCFI = A.IDtRCFI "
                       "LEFT JOIN arventis_rcfi_postecsis A3 ON A3.pTecSis = A.pTecSis "
                       "LEFT JOIN arventis_rcfi_soltecsis A4 ON A4.sTecSis = A.sTecSis "
                       "LEFT JOIN arventis_rcfi_justificativa A5 ON A5.jRCFI = A.jRCFI "
                       "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                       "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                       "WHERE A.SIT_REG = 'E' AND A.RCFI = ?"),
        {rcfi});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TicketLido t;
    t.IDtRCFI = l.campo(u"IDtRCFI");
    t.TIPO_RCFI = l.campo(u"TIPO_RCFI");
    t.CMS = l.campo(u"cMS");
    t.CFS = l.campo(u"CFS");
    t.PSE = l.campo(u"PSE");
    t.PRI = l.campo(u"PRI");
    t.TITULO_RCFI = l.campo(u"TITULO_RCFI");
    t.DETALHE_RCFI = l.campo(u"DETALHE_RCFI");
    t.pTecSis = l.campo(u"pTecSis");
    t.POSICAO_TECNICA = l.campo(u"POSICAO_TECNICA");
    t.sTecSis = l.campo(u"sTecSis");
    t.SOLUCAO_TECNICA = l.campo(u"SOLUCAO_TECNICA");
    t.jRCFI = l.campo(u"jRCFI");
    t.JUSTIFICATIVA_RCFI = l.campo(u"JUSTIFICATIVA_RCFI");
    t.DT_FIM = l.campo(u"DT_FIM");
    t.SOLUCAO = l.campo(u"SOLUCAO");
    t.DESENVOLVEDOR = l.campo(u"DESENVOLVEDOR");
    t.NOME = l.campo(u"NOME");
    t.DT_EM = l.campo(u"DT_EM");
    t.HR_EM = l.campo(u"HR_EM");
    t.SPS = l.campo(u"SPS");
    t.STATUS = l.campo(u"STATUS");
    // Has to stay below the assignments it reads from, otherwise the answer would hold fields not
    // yet filled.
    t.resposta = {t.SPS, t.pTecSis, t.sTecSis, t.jRCFI, t.DT_FIM, t.SOLUCAO, t.DESENVOLVEDOR};
    // The place is read on the documentation database, which may be another server.
    if (const std::optional<qint32> pse = numero(t.PSE)) {
        // A single step is asked for, so the map holds one place or none. With none, t.lugar keeps
        // its default fields.
        const std::map<qint32, LugarRcfi> lugares = lugaresDosPassos({*pse});
        if (const auto it = lugares.find(*pse); it != lugares.end())
            t.lugar = it->second;
    }
    return t;
}

// Two passes over the same ticket rows: the first gathers the step codes, the second builds the
// cells once the places are known. The Posicionar list looks at f.tipos only and ignores status,
// party, date and place conditions.
std::vector<QStringList> listaRcfi(const FiltroRcfi &f)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.RCFI, A1.TIPO_RCFI, A.PRI, A.PSE, A.CUS, A.DT_EM, A.HR_EM, A.DT_FIM, U.NOME, Z.STATUS "
        "FROM ARVENTIS_RCFI A "
        "LEFT JOIN arventis_rcfi_idtipo A1 ON A1.IDtRCFI = A.IDtRCFI "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E'"));
    if (f.lista == FiltroRcfi::Lista::Posicionar) {
        q.add(QStringLiteral("AND A.SPS = 970"));
        // With no kinds the condition is left out, since an empty IN list is not standard SQL.
        if (!f.tipos.empty()) {
            QStringList marcas;
            db::Parametros valores;
            for (qint32 t : f.tipos) {
                marcas << QStringLiteral("?");
                valores.push_back(t);
            }
            q.add(QStringLiteral("AND A.IDtRCFI IN (") + marcas.join(u", ") + u')', valores);
        }
    } else {
        if (f.sps)
            q.add(QStringLiteral("AND A.SPS = ?"), {*f.sps});
        // A ticket keeps its filing user; the user's row names the party behind him.
        if (f.idtRS && f.crs)
            q.add(QStringLiteral("AND U.IDtRS = ? AND U.cRS = ?"), {*f.idtRS, *f.crs});
        // A column name cannot be bound as a value, so it is joined into the statement; it has to
        // be one of the two names given at the field, not typed text.
        if (!f.colunaData.isEmpty())
            (void)db::MONTAR_FILTRO_DATA(q, QStringLiteral("A.") + f.colunaData, f.datas, f.hoje);
    }
    q.add(QStringLiteral("ORDER BY A.RCFI"));

    db::Resultado r;
    {
        // The block ends this connection object before lugaresDosPassos opens one on the other
        // database; r is declared outside to outlive it.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(q);
    }
    QList<qint32> passos;
    // Tickets often share a step: steps 5, 5 and 8 leave 5 and 8 to be read.
    QSet<qint32> vistos;
    for (const db::Linha &l : r)
        if (const std::optional<qint32> p = numero(l.campo(u"PSE")); p && !vistos.contains(*p)) {
            vistos.insert(*p);
            passos << *p;
        }
    const std::map<qint32, LugarRcfi> lugares = lugaresDosPassos(passos);

    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        const std::optional<qint32> p = numero(l.campo(u"PSE"));
        const auto it = p ? lugares.find(*p) : lugares.end();
        const LugarRcfi *lugar = it != lugares.end() ? &it->second : nullptr;
        if (f.lista == FiltroRcfi::Lista::Pesquisar && !noLugar(lugar, f))
            continue;
        // Stands in for a missing place, so the cells below need no second form and come out
        // empty. It must outlive g, which may refer to it.
        const LugarRcfi vazio;
        const LugarRcfi &g = lugar ? *lugar : vazio;
        QString solicitado;
        // Filled only when user, date and hour are all there, for example "ANA-05/03/2024-14:30";
        // left(5) cuts the seconds from "14:30:55".
        if (!l.nulo(u"CUS") && !l.nulo(u"DT_EM") && !l.nulo(u"HR_EM"))
            solicitado = l.texto(u"NOME") + u'-' + dataTela(l.campo(u"DT_EM")) + u'-' + l.texto(u"HR_EM").left(5);
        // The order of the cells is the order of the grid's columns. The step cell asks for SEL,
        // so a step without it stays empty instead of showing "12-" like the others.
        linhas.push_back({l.texto(u"RCFI"), l.texto(u"TIPO_RCFI"), l.texto(u"PRI"), g.ASSUNTO.value_or(QString()),
                          g.SEL ? comTraco(g.PSE, g.SEL) : QString(), comTraco(g.PRC, g.NOME_PROCEDIMENTO),
                          comTraco(g.TOP, g.NOME_TOPICO), comTraco(g.AST, g.ASSUNTO), comTraco(g.CMS, g.NOME_MODULO),
                          comTraco(g.CFS, g.FORMULARIO), solicitado, dataTela(l.campo(u"DT_FIM")),
                          l.texto(u"STATUS")});
    }
    return linhas;
}

std::vector<StatusRcfi> statusRcfi()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<StatusRcfi> lista;
    // Only these four codes are offered, in code order, and a row without text is left out because
    // it would give an empty choice.
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT SPS, STATUS FROM ztr_status WHERE SPS IN "
                                                         "(970, 971, 972, 999) AND SIT_REG = 'E' ORDER BY SPS")))
        if (!l.nulo(u"STATUS"))
            lista.push_back({static_cast<qint32>(l.inteiro(u"SPS")), l.texto(u"STATUS")});
    return lista;
}

} // namespace arv::servicos
