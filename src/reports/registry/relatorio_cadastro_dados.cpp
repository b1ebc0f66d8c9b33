/*
 * Builds and runs the SQL of two reports, the contract price table and the pending fiscal items,
 * and turns the rows into text cells. A filter becomes a query, or nullopt when its date condition
 * is refused, and the listing functions run that query and number the rows. For the grouped form,
 * GRAVAR_PENDENCIAS wraps the pending items' query and stores one row per group in zxtemp_relderec
 * under the caller's nLOG; listarGrupos reads them back with the same nLOG and descartarPendencias
 * deletes them. The code made by codigoSintetico selects one column layout that supplies both
 * headings and cells, so the two stay in step.
 */
#include "reports/registry/relatorio_cadastro_dados.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "reports/frame/condicoes.h"

namespace arv::relatorios::cadastro {

namespace {

// A missing amount becomes an empty cell, which keeps it apart from a stored zero.
QString dinheiro(const db::Linha &l, QStringView coluna)
{
    const std::optional<texto::Dinheiro> v = l.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

// The date condition on the column of the base date; any other base date builds none.
bool condicaoData(db::Consulta &q, const texto::EntradasFiltroData &d, const QString &emissao,
                  const QString &nfEntrada, QDate hoje)
{
    QString coluna;
    if (d.legenda == kEmissao)
        coluna = emissao;
    else if (d.legenda == kNfEntrada && !nfEntrada.isEmpty())
        coluna = nfEntrada;
    // No column means no date condition, and that counts as success. False is kept for a refused
    // filter, which the callers turn into nullopt. The contract table passes an empty nfEntrada,
    // so choosing that base date there adds no condition.
    if (coluna.isEmpty())
        return true;
    return db::MONTAR_FILTRO_DATA(q, coluna, d, hoje) != texto::FiltroData::Recusado;
}

// The party of a row whose alias holds IDtRS, CRS and CMZ: the type, the party, or a
// head office with all its branches.
void condicaoParte(db::Consulta &q, const QString &alias, const partes::ParteFiltro &p)
{
    // The type and the party are independent conditions: with both filled in, a row must satisfy
    // both. The alias is pasted into the text, while the values go in as parameters.
    if (p.idtRS)
        q.add(QStringLiteral("AND %1.IDtRS = ?").arg(alias), {*p.idtRS});
    if (!p.crs)
        return;
    // Party 12 with its branches matches rows whose CRS is 12 and rows whose CMZ is 12. The value
    // is passed twice because there are two placeholders. The parentheses keep the OR from undoing
    // the conditions joined before it.
    if (p.matrizEFiliais)
        q.add(QStringLiteral("AND (%1.CRS = ? OR %1.CMZ = ?)").arg(alias), {*p.crs, *p.crs});
    else
        q.add(QStringLiteral("AND %1.CRS = ?").arg(alias), {*p.crs});
}

// Returns the column list for an ORDER BY. The caller's text is only compared, not copied into the
// SQL, and a value other than PRODUTO or STATUS gives the plain order. The aliases are those of
// the joins in consultaPendencias().
QString ordemPendencias(const QString &ordenar)
{
    // The partners that may repeat an item break the ties, so the order is total.
    const QString desempate = QStringLiteral("A.nRelRetorno, P1.cPNCLIENTE, F1.NR_FISCAL, F2.RMX, B4.ARV_ID");
    if (ordenar == u"PRODUTO")
        return QStringLiteral("P.NOME_PRODUTO, ") + desempate;
    if (ordenar == u"STATUS")
        return QStringLiteral("A.SPS, ") + desempate;
    return desempate;
}

// The ceiling of a report's items: the service order's position (45) or the item's
// own status (46 to 48).
QString teto(const QString &cREL)
{
    // B1 comes from a left join, so an item without a position has a null here. The comparison is
    // then not true, and the item drops out of report 45.
    if (cREL == u"45")
        return QStringLiteral("AND B1.SPS <= 250");
    if (cREL == u"46")
        return QStringLiteral("AND A.SPS <= 515");
    if (cREL == u"47")
        return QStringLiteral("AND A.SPS <= 590");
    if (cREL == u"48")
        return QStringLiteral("AND A.SPS <= 999");
    return QString();
}

// Pads the number with zeros to nine digits: "1234" becomes "000001234", and a longer number is
// kept whole. Empty or non-numeric text gives an empty string.
QString numeroNota(const QString &nr)
{
    bool ok = false;
    const qint64 n = nr.toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 9, 10, QChar(u'0')) : QString();
}

} // namespace

// ---- Contract price table ----------------------------------------------------------------

std::optional<db::Consulta> consultaTabelaContrato(const FiltroContrato &f, QDate hoje)
{
    // The text ends inside the WHERE clause so that the later conditions can be appended with AND.
    // The left joins keep a price row whose product, contract or status is missing.
    db::Consulta q(QStringLiteral(
        "SELECT T.NR_CTRATO, P.CODIGO, P.NOME_PRODUTO, T.PN_CLIENTE, T.vSERV, T.vVDA, T.vFAT, Z.STATUS "
        "FROM FIN_TABVALCONTRATO AS T "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = T.CODPROD "
        "LEFT JOIN adm_contrato AS B ON B.NR_CTRATO = T.NR_CTRATO "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
        "WHERE T.SIT_REG = 'E'"));
    // No writer of the price rows keeps an entry-note date: only the contract's date filters.
    if (!condicaoData(q, f.datas, QStringLiteral("B.DT_EM"), QString(), hoje))
        return std::nullopt;
    // The party is looked up on the contract, so once a party is chosen, price rows without a
    // contract no longer appear.
    condicaoParte(q, QStringLiteral("B"), f.parte);
    q.add(QStringLiteral("ORDER BY P.NOME_PRODUTO, T.IDtVC"));
    return q;
}

// A refused date filter and a search without results both come back as an empty list. A caller
// that has to tell them apart can check consultaTabelaContrato() for nullopt.
std::vector<QStringList> listarTabelaContrato(const FiltroContrato &f, QDate hoje)
{
    const std::optional<db::Consulta> q = consultaTabelaContrato(f, hoje);
    if (!q)
        return {};
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado rs = c.consultar(*q);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(rs.linhas()));
    qint32 item = 0;
    // The cells follow the column order of the report, numbered from 1. The company name is taken
    // from the filter and not from the row, so it is the same on every line.
    for (const db::Linha &l : rs)
        linhas.push_back({QString::number(++item), l.texto(u"NR_CTRATO"), l.texto(u"CODIGO"),
                          l.texto(u"NOME_PRODUTO"), l.texto(u"PN_CLIENTE"), dinheiro(l, u"vSERV"),
                          dinheiro(l, u"vVDA"), dinheiro(l, u"vFAT"), f.razaoSocial, l.texto(u"STATUS")});
    return linhas;
}

// ---- Pending fiscal items -----------------------------------------------------------------

std::optional<db::Consulta> consultaPendencias(const FiltroPendencia &f, QDate hoje)
{
    // The sort order is computed as a column, ORDEM, because this query gets nested in others and
    // an ORDER BY inside a subquery doesn't bind the outer result. Parameters are matched by
    // position: the date for DATEDIFF is the first placeholder, so it is bound here, ahead of the
    // appended conditions. DIAS is hoje minus the note's date, so a note ten days old gives 10.
    db::Consulta q(
        QStringLiteral(
            "SELECT A.nRelRetorno, A.NR_OS, A.CODPROD, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, A.SERIE_PECA, "
            "A.CTRL_INTERNO, F1.NR_FISCAL AS PRNFE, A.RMR, A.NR_NFE, A.DT_NFE, A.CRS, R.RAZAO_SOCIAL, R.FANTASIA, "
            "A.CCSP, A.DM, A.SIT_ITEM, A.NR_OCC, M.OCC, P.cSetor, S.NOME_SETOR, A.SPS, B1.SPS AS SSERV, F.UF, "
            "DATEDIFF(?, A.DT_NFE) AS DIAS, B7.NR_ERM, F2.RMX, "
            "ROW_NUMBER() OVER (ORDER BY ")
            + ordemPendencias(f.ordenar)
            + QStringLiteral(
                ") AS ORDEM "
                "FROM fiscal_lfrelretorno AS A "
                "LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS "
                "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD AND P1.SIT_REG = 'E' "
                "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.SETOR = P.cSetor "
                "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = A.CRS "
                "LEFT JOIN ZTR_CEP AS C ON C.IDcep = R.IDcep "
                "LEFT JOIN ZTR_BAIRRO AS BR ON BR.cBAIRRO = C.cBAIRRO "
                "LEFT JOIN ZTR_CIDADE AS SC ON SC.cMun = BR.cMun "
                "LEFT JOIN ZTR_UF AS F ON F.cUF = SC.cUF "
                "LEFT JOIN OSZTR_CONTA AS K ON K.CCSP = A.CCSP "
                "LEFT JOIN FIN_OCC AS M ON M.NR_OCC = A.NR_OCC "
                "LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS "
                "LEFT JOIN DEREC_CTRLS_ARQPEDIDO AS B4 ON B4.NR_FISCAL = A.NR_FISCAL "
                "LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
                "LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM "
                "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS F1 ON F1.RMR = A.RMR "
                "LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL = A.NR_FISCAL "
                "LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL = A.NR_FISCAL "
                "WHERE A.SIT_REG = 'E'"),
        {dataSql(hoje)});
    const QString t = teto(f.cREL);
    if (!t.isEmpty())
        q.add(t);
    // The issue date is that of the service order and the entry date that of the item's own note.
    // A condition on the first therefore drops items that have no service order.
    if (!condicaoData(q, f.datas, QStringLiteral("B.DT_EM"), QStringLiteral("A.DT_NFE"), hoje))
        return std::nullopt;
    condicaoParte(q, QStringLiteral("A"), f.parte);
    // An own document is looked up by number alone, in the joined F3. For a third party's note the
    // date is passed along too, since different issuers can use the same number. Without a number,
    // dataNota is not used at all.
    if (f.nrNota) {
        if (f.documentoProprio) {
            q.add(QStringLiteral("AND F3.NR_DF = ?"), {*f.nrNota});
        } else {
            q.add(QStringLiteral("AND A.NR_NFE = ?"), {*f.nrNota});
            condicao(q, QStringLiteral("AND A.DT_NFE = ?"), f.dataNota);
        }
    }
    condicao(q, QStringLiteral("AND A.RMR = ?"), f.rmr);
    condicao(q, QStringLiteral("AND A.CODPROD = ?"), f.codprod);
    condicao(q, QStringLiteral("AND P.cSetor = ?"), f.setor);
    condicao(q, QStringLiteral("AND B1.SPS = ?"), f.statusOS);
    if (!f.occ.isEmpty())
        // A pasted text that is no whole number names no order (the server would read
        // its leading digits).
        q.add(QStringLiteral("AND A.NR_OCC = ?"), {db::codigoOuNulo(f.occ)});
    if (!f.sitItem.isEmpty() && f.sitItem != u"TODOS")
        q.add(QStringLiteral("AND A.SIT_ITEM = ?"), {f.sitItem});
    condicao(q, QStringLiteral("AND A.CCSP = ?"), f.ccsp);
    return q;
}

// Returns an empty list for a refused date filter as well as for no results, like
// listarTabelaContrato().
std::vector<QStringList> listarPendencias(const FiltroPendencia &f, QDate hoje)
{
    const std::optional<db::Consulta> itens = consultaPendencias(f, hoje);
    if (!itens)
        return {};
    // An item joined to several part numbers, entry records or controls comes back
    // once per joined row; it is listed once, with its first row's values.
    db::Consulta q(QStringLiteral(
        "SELECT * FROM (SELECT I.*, ROW_NUMBER() OVER (PARTITION BY I.nRelRetorno ORDER BY I.ORDEM) AS VEZ FROM ("));
    // Adding the inner query brings its parameters with it. The text wrapped around it has no
    // placeholders, so their positions still match.
    q.add(*itens);
    // ORDEM carries the inner order past the removal of repeats. If one item holds positions 1 and
    // 2 and the next holds 3, the rows kept are 1 and 3, and the loop below numbers them 1 and 2.
    q.add(QStringLiteral(") AS I) AS U WHERE U.VEZ = 1 ORDER BY U.ORDEM"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado rs = c.consultar(q);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(rs.linhas()));
    qint32 item = 0;
    for (const db::Linha &l : rs) {
        // Joins whichever of the two numbers exist: 12 and 34 give "12/34", while a single one
        // stands without the slash.
        QStringList rme;
        for (QStringView col : {u"NR_ERM", u"RMX"})
            if (!l.nulo(col))
                rme << l.texto(col);
        // The position of each value is its column in the list, so a new one must be matched by
        // the headings. SSERV is the position of the service order, not the item's own SPS.
        linhas.push_back({QString::number(++item), l.texto(u"NR_OS"), l.texto(u"CODIGO"), l.texto(u"NOME_PRODUTO"),
                          l.texto(u"PN_CLIENTE"), l.texto(u"SERIE_PECA"), l.texto(u"CTRL_INTERNO"), l.texto(u"PRNFE"),
                          l.texto(u"RMR"), l.texto(u"NR_NFE"), l.texto(u"RAZAO_SOCIAL"), l.texto(u"CCSP"),
                          l.texto(u"DM"), l.texto(u"SIT_ITEM"), l.texto(u"OCC"), l.texto(u"NOME_SETOR"),
                          l.texto(u"SSERV"), l.texto(u"DIAS"), rme.join(u'/')});
    }
    return linhas;
}

// The tokens are added in the fixed order of this table, whatever order the options were marked
// in. layout() compares the whole text, so changing the order here would stop its known codes from
// matching. Product, note and status give "+PRODUTO+NOTA+STATUS"; nothing marked gives an empty
// code.
QString codigoSintetico(const AgrupamentoPendencia &a)
{
    QString c;
    const std::pair<bool, QStringView> tokens[] = {
        {a.razao, u"+RAZAO"}, {a.produto, u"+PRODUTO"}, {a.nota, u"+NOTA"},  {a.rmr, u"+RMR"},
        {a.setor, u"+SETOR"}, {a.sitItem, u"+SITITEM"}, {a.ccsp, u"+CCSP"}, {a.occ, u"+OCC"},
        {a.status, u"+STATUS"}};
    for (const auto &[marcado, token] : tokens)
        if (marcado)
            c += token;
    return c;
}

// Replaces the groups stored under nLOG. One SQL statement does the grouping on top of
// consultaPendencias(), so the grouped report covers the same items as the detailed one. Returns
// the result of the insert, or 0 if the date filter was refused.
qint64 GRAVAR_PENDENCIAS(db::Conexao &c, qint32 nLOG, const FiltroPendencia &f, const AgrupamentoPendencia &a,
                         QDate hoje)
{
    const std::optional<db::Consulta> itens = consultaPendencias(f, hoje);
    // The keys of a group: PARTITION BY takes a null as a value of its own, so a row
    // without a party groups with the others without one.
    QStringList chaves;
    // The names are columns of the result of consultaPendencias(), so renaming one there breaks
    // the grouping. The status key is SSERV, the service order's position, and not the item's SPS.
    const std::pair<bool, QStringView> porChave[] = {
        {a.produto, u"CODPROD"}, {a.nota, u"NR_NFE"},     {a.razao, u"CRS"},  {a.ccsp, u"CCSP"},
        {a.sitItem, u"SIT_ITEM"}, {a.setor, u"cSetor"},   {a.status, u"SSERV"}, {a.rmr, u"RMR"},
        {a.occ, u"NR_OCC"}};
    for (const auto &[marcado, coluna] : porChave)
        if (marcado)
            chaves << coluna.toString();
    // Returns a new list on each call, so the item key can be appended to one of them further down
    // without becoming a key of the group.
    const auto colunasDe = [&chaves](const QString &alias) {
        QStringList c;
        for (const QString &k : chaves)
            c << alias + u'.' + k;
        return c;
    };
    // With no key chosen the clause is left empty, the window spans all rows and the result is a
    // single group.
    const QString particao =
        chaves.isEmpty() ? QString() : QStringLiteral("PARTITION BY ") + colunasDe(QStringLiteral("X")).join(u", ");
    // An item joined to several part numbers, positions or controls comes back once
    // per joined row; the group counts the item once.
    const QString porItem = QStringLiteral("PARTITION BY ")
                            + (colunasDe(QStringLiteral("I")) << QStringLiteral("I.nRelRetorno")).join(u", ");
    // For a head office with its branches, the RAZAO_SOCIAL column of the stored group receives
    // the FANTASIA name. The branch column of layout() shows that value.
    const QString nome = f.parte.matrizEFiliais ? QStringLiteral("G.FANTASIA") : QStringLiteral("G.RAZAO_SOCIAL");

    db::LeituraConfirmada nivel(c);
    return db::emTransacao(c, [&](db::Conexao &cx) -> qint64 {
        // The delete comes first, and also runs when the filter was refused, so listarGrupos()
        // can't show the groups of an earlier search under the same nLOG.
        cx.executar(QStringLiteral("DELETE FROM zxtemp_relderec WHERE nLOG = ?"), {nLOG});
        if (!itens)
            return 0;
        // PRIMEIRA is 1 on an item's first row within a group and 0 on its repeats; their sum is
        // QTDE. Take item 7 joined to two part numbers and item 8 to one, both of the same
        // product: PRIMEIRA is 1, 0, 1 and QTDE is 2, where counting rows would give 3. N numbers
        // the rows of the group, and the one with N = 1 supplies the other values. nLOG is bound
        // here because its placeholder precedes those of the inner query.
        db::Consulta q(QStringLiteral("INSERT INTO zxtemp_relderec (nLOG, ITEM, CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, "
                                      "NOME_PRODUTO, NR_NFE, DT_NFE, QTDE, CCSP, SIT_ITEM, cSetor, UF, SPS, RMR, NR_OCC, "
                                      "SIT_REG) "
                                      "SELECT ?, ROW_NUMBER() OVER (ORDER BY G.ORDEM), G.CODPROD, ")
                           + nome
                           + QStringLiteral(", G.CRS, G.PN_CLIENTE, G.NOME_PRODUTO, G.NR_NFE, G.DT_NFE, G.QTDE, G.CCSP, "
                                            "G.SIT_ITEM, G.cSetor, G.UF, G.SSERV, G.RMR, G.NR_OCC, 'E' FROM ("
                                            "SELECT X.*, ROW_NUMBER() OVER (")
                           + particao + QStringLiteral(" ORDER BY X.ORDEM) AS N, SUM(X.PRIMEIRA) OVER (") + particao
                           + QStringLiteral(") AS QTDE FROM (SELECT I.*, CASE WHEN ROW_NUMBER() OVER (") + porItem
                           + QStringLiteral(" ORDER BY I.ORDEM) = 1 THEN 1 ELSE 0 END AS PRIMEIRA FROM ("),
                       {nLOG});
        q.add(*itens);
        // WHERE is applied before the outer ROW_NUMBER, so ITEM counts only the rows kept and runs
        // from 1 without gaps.
        q.add(QStringLiteral(") AS I) AS X) AS G WHERE G.N = 1"));
        return cx.executar(q);
    });
}

// Removes only the rows of this nLOG; if there are none, the delete simply affects nothing. Call
// it after listarGrupos() has read the groups.
void descartarPendencias(db::Conexao &c, qint32 nLOG)
{
    db::executarEmTransacao(c, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("DELETE FROM zxtemp_relderec WHERE nLOG = ?"), {nLOG});
    });
}

// Reads what GRAVAR_PENDENCIAS stored under the same nLOG. The table holds mostly codes, so
// product, sector, status and OCC names are joined again here.
std::vector<GrupoPendencia> listarGrupos(db::Conexao &c, qint32 nLOG, const QString &ordenar)
{
    // ITEM repeats the order fixed when the groups were written, and a chosen sort goes in front
    // of it. P1.cPNCLIENTE orders the part numbers of one product, which share the same ITEM.
    QString ordem = QStringLiteral("A.ITEM, P1.cPNCLIENTE");
    if (ordenar == u"PRODUTO")
        ordem = QStringLiteral("P.NOME_PRODUTO, ") + ordem;
    else if (ordenar == u"STATUS")
        ordem = QStringLiteral("A.SPS, ") + ordem;
    const db::Resultado rs = c.consultar(
        QStringLiteral("SELECT A.ITEM, A.QTDE, A.NR_NFE, A.DT_NFE, A.CCSP, A.RAZAO_SOCIAL, A.SIT_ITEM, A.UF, A.RMR, "
                       "P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, Z.STATUS, M.OCC "
                       "FROM zxtemp_relderec AS A "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD AND P1.SIT_REG = 'E' "
                       "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.SETOR = P.cSetor "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                       "LEFT JOIN FIN_OCC AS M ON M.NR_OCC = A.NR_OCC "
                       "WHERE A.nLOG = ? AND A.SIT_REG = 'E' ORDER BY ")
            + ordem,
        {nLOG});
    std::vector<GrupoPendencia> grupos;
    grupos.reserve(static_cast<size_t>(rs.linhas()));
    for (const db::Linha &l : rs) {
        GrupoPendencia g;
        g.ITEM = l.texto(u"ITEM");
        g.QTDE = l.texto(u"QTDE");
        g.CODIGO = l.texto(u"CODIGO");
        g.NOME_PRODUTO = l.texto(u"NOME_PRODUTO");
        g.PN_CLIENTE = l.texto(u"PN_CLIENTE");
        g.STATUS = l.texto(u"STATUS");
        g.NR_NFE = l.texto(u"NR_NFE");
        // A null date leaves DT_NFE empty, and celula() relies on that to leave the note blank.
        if (const std::optional<QDate> d = l.data(u"DT_NFE"))
            g.DT_NFE = texto::FORMATAR_DATA(*d);
        g.CCSP = l.texto(u"CCSP");
        g.NOME_SETOR = l.texto(u"NOME_SETOR");
        g.SIT_ITEM = l.texto(u"SIT_ITEM");
        g.UF = l.texto(u"UF");
        g.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
        g.RMR = l.texto(u"RMR");
        g.OCC = l.texto(u"OCC");
        grupos.push_back(std::move(g));
    }
    return grupos;
}

// ---- The pending items' filter lists -------------------------------------------------------

namespace {

// The query must name its two columns CODIGO and NOME, since they are read by those names. Each
// call opens a connection of its own.
std::vector<OpcaoLista> opcoes(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<OpcaoLista> r;
    for (const db::Linha &l : c.consultar(sql))
        r.push_back({l.texto(u"CODIGO"), l.texto(u"NOME")});
    return r;
}

} // namespace

// The code follows the name in the order so that sectors with equal names keep a stable sequence.
std::vector<OpcaoLista> listarSetores()
{
    return opcoes(QStringLiteral("SELECT SETOR AS CODIGO, NOME_SETOR AS NOME FROM sis_rs_empresa_diretoria_depto_setor "
                                 "WHERE SIT_REG = 'E' AND NOME_SETOR IS NOT NULL ORDER BY NOME_SETOR, SETOR"));
}

std::vector<OpcaoLista> listarContasCcsp()
{
    return opcoes(QStringLiteral("SELECT CCSP AS CODIGO, NOME_CCSP AS NOME FROM OSZTR_CONTA "
                                 "WHERE SIT_REG = 'E' AND NOME_CCSP IS NOT NULL ORDER BY NOME_CCSP, CCSP"));
}

// Offers only statuses that some active position uses. The label joins number and text, as in "250
// - " followed by the text. COALESCE is needed because CONCAT returns null when one part is null,
// which would lose the number too.
std::vector<OpcaoLista> listarStatusOrdem()
{
    return opcoes(QStringLiteral("SELECT Z.SPS AS CODIGO, CONCAT(Z.SPS, ' - ', COALESCE(Z.STATUS, '')) AS NOME "
                                 "FROM ztr_status AS Z WHERE Z.SPS IN (SELECT B1.SPS FROM os_arquivo_posicao AS B1 "
                                 "WHERE B1.SIT_REG = 'E') ORDER BY Z.SPS"));
}

QStringList listarSituacoesItem()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT DISTINCT SIT_ITEM FROM fiscal_lfrelretorno "
                                                         "WHERE SIT_REG = 'E' AND SIT_ITEM IS NOT NULL ORDER BY SIT_ITEM")))
        r << l.texto(u"SIT_ITEM");
    return r;
}

// ---- Grouped list layout -----------------------------------------------------------------

namespace {

// Names the value a cell shows, apart from its heading: Nota and NotaNumero have the same heading
// but different contents, and Filial and Razao have different headings over the same field.
enum class Campo { Item, Qtde, Codigo, Produto, PnCliente, Status, Nota, NotaNumero, Ccsp, Setor, SitItem, Uf, Filial,
                   Razao, Rmr, Occ };

// Keeps a heading together with the value below it, so that one list yields both and they can't
// get out of order.
struct Coluna {
    Campo campo;
    ColunaGrupo coluna;
};

const Coluna kItem{Campo::Item, {u"ITEM", 900, true}};
const Coluna kQtde{Campo::Qtde, {u"QTDE", 1000, true}};
const Coluna kCodigo{Campo::Codigo, {u"CODIGO", 1000, false}};
const Coluna kProduto{Campo::Produto, {u"DESCRICAO PRODUTO", 8000, false}};
const Coluna kPn{Campo::PnCliente, {u"PN CLIENTE", 1500, false}};
const Coluna kStatus{Campo::Status, {u"STATUS DO PROCESSO", 10000, false}};
const Coluna kNota{Campo::Nota, {u"NOTA ENTRADA", 2000, true}};
// Looks like kNota in the heading; only the field differs, and it makes celula() leave out the
// date.
const Coluna kNotaNumero{Campo::NotaNumero, {u"NOTA ENTRADA", 2000, true}};
const Coluna kCcsp{Campo::Ccsp, {u"CCSP", 700, true}};
const Coluna kSetor{Campo::Setor, {u"SETOR", 900, true}};
const Coluna kSitItem{Campo::SitItem, {u"SITUAÇÃO DO ITEM", 1800, true}};
const Coluna kUf{Campo::Uf, {u"UF", 800, true}};
const Coluna kFilial{Campo::Filial, {u"FILIAL", 3000, true}};
const Coluna kRazao{Campo::Razao, {u"RAZÃO SOCIAL", 5000, false}};
const Coluna kRmr{Campo::Rmr, {u"RMR", 1000, true}};
const Coluna kOcc{Campo::Occ, {u"OCC", 1500, true}};

// Chooses the columns in three steps: the special case for branches, then the table of known
// codes, then one column per token. In each case ITEM and QTDE come first.
std::vector<Coluna> layout(const QString &codigo, bool matrizEFiliais)
{
    // A known code, matched in full, gets the product code, description and part number and then
    // the columns of resto. Their order is set per entry and needn't follow the tokens:
    // "+PRODUTO+NOTA+STATUS" shows the status before the note.
    struct Conhecido {
        QStringView codigo;
        std::vector<Coluna> resto;
    };
    static const std::vector<Conhecido> conhecidos = {
        {u"+PRODUTO", {}},
        {u"+PRODUTO+STATUS", {kStatus}},
        {u"+PRODUTO+NOTA+STATUS", {kStatus, kNota}},
        {u"+PRODUTO+NOTA+CCSP+STATUS", {kStatus, kNota, kCcsp}},
        {u"+PRODUTO+NOTA", {kNota}},
        {u"+PRODUTO+SITITEM", {kSitItem}},
        {u"+PRODUTO+SETOR+SITITEM", {kSetor, kSitItem}},
        {u"+PRODUTO+SETOR+SITITEM+CCSP", {kSetor, kSitItem, kCcsp}},
        {u"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", {kSetor, kSitItem, kCcsp, kStatus}},
        {u"+PRODUTO+NOTA+SETOR+CCSP+STATUS", {kNota, kSetor, kCcsp, kStatus}},
        {u"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", {kNota, kSetor, kSitItem, kCcsp, kStatus}},
    };
    std::vector<Coluna> c = {kItem, kQtde};
    // This test has to precede the table, which also contains "+PRODUTO+NOTA" and would otherwise
    // return the layout without state and branch.
    if (codigo == u"+PRODUTO+NOTA" && matrizEFiliais) {
        c.insert(c.end(), {kCodigo, kProduto, kPn, kNotaNumero, kUf, kFilial});
        return c;
    }
    for (const Conhecido &k : conhecidos)
        if (k.codigo == codigo) {
            c.insert(c.end(), {kCodigo, kProduto, kPn});
            c.insert(c.end(), k.resto.begin(), k.resto.end());
            return c;
        }
    // Any other code: one column per token, in the code's order.
    const std::pair<QStringView, Coluna> porToken[] = {
        {u"RAZAO", kRazao}, {u"PRODUTO", kProduto}, {u"NOTA", kNota},   {u"RMR", kRmr},     {u"SETOR", kSetor},
        {u"SITITEM", kSitItem}, {u"CCSP", kCcsp}, {u"OCC", kOcc},       {u"STATUS", kStatus}};
    // For "+RAZAO+PRODUTO" this adds the company name and the description after ITEM and QTDE,
    // without product code or part number. An unknown token adds nothing, and an empty code leaves
    // just the first two columns.
    for (const QString &token : codigo.split(u'+', Qt::SkipEmptyParts))
        for (const auto &[nome, coluna] : porToken)
            if (nome == token)
                c.push_back(coluna);
    return c;
}

// Gives the text of one cell from a group. For a note numbered 1234 that has a date, Nota shows
// "000001234 - " and the date, while NotaNumero shows the number alone.
QString celula(Campo campo, const GrupoPendencia &g)
{
    switch (campo) {
    case Campo::Item: return g.ITEM;
    case Campo::Qtde: return g.QTDE;
    case Campo::Codigo: return g.CODIGO;
    case Campo::Produto: return g.NOME_PRODUTO;
    case Campo::PnCliente: return g.PN_CLIENTE;
    case Campo::Status: return g.STATUS;
    // A note without its date shows nothing.
    case Campo::Nota: return g.DT_NFE.isEmpty() ? QString() : numeroNota(g.NR_NFE) + QStringLiteral(" - ") + g.DT_NFE;
    case Campo::NotaNumero: return g.DT_NFE.isEmpty() ? QString() : numeroNota(g.NR_NFE);
    case Campo::Ccsp: return g.CCSP;
    case Campo::Setor: return g.NOME_SETOR;
    case Campo::SitItem: return g.SIT_ITEM;
    case Campo::Uf: return g.UF;
    case Campo::Filial:
    case Campo::Razao: return g.RAZAO_SOCIAL;
    case Campo::Rmr: return g.RMR;
    case Campo::Occ: return g.OCC;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new Campo is left without a case.
    return QString();
}

} // namespace

// The headings of the grouped list. Pass the same code and branch setting as to celulasGrupo(), or
// the cells won't stand under their own headings.
std::vector<ColunaGrupo> colunasGrupo(const QString &codigo, bool matrizEFiliais)
{
    std::vector<ColunaGrupo> r;
    for (const Coluna &c : layout(codigo, matrizEFiliais))
        r.push_back(c.coluna);
    return r;
}

// Gives one group's cells in the order of colunasGrupo(). The branch setting should also be the
// one used when the groups were written, because it decided which name was stored.
QStringList celulasGrupo(const QString &codigo, bool matrizEFiliais, const GrupoPendencia &g)
{
    QStringList r;
    for (const Coluna &c : layout(codigo, matrizEFiliais))
        r << celula(c.campo, g);
    return r;
}

} // namespace arv::relatorios::cadastro
