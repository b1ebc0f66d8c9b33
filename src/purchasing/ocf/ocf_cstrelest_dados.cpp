/*
 * Turns one typed filter into the SQL of the supplier-order search, runs it and lays the rows out
 * as grid text. consultaCstRelEst puts the statement together in clause order: columns, joins, the
 * conditions from condicoes, then sorting or grouping. agrupamentosValidos decides which groupings
 * survive, and the statement, the titles and the row layout each call it with the same filter,
 * which keeps their columns aligned. buscarCstRelEst and localizarProduto each open and close
 * their own connection, and no state is kept between calls.
 */
#include "purchasing/ocf/ocf_cstrelest_dados.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/text/datas.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace arv::compras::cstrelest {

namespace {

using namespace Qt::Literals::StringLiterals;

struct TextoOrdem {
    Ordem ordem;
    QStringView texto;
};
// Matched whole by ordemDoTexto, accents and case included. Ordem::Nenhuma has no entry, since an
// unmatched text already comes back as nullopt.
constexpr TextoOrdem kOrdens[] = {
    {Ordem::NrCtrl, u"NR CTRL"}, {Ordem::RazaoSocial, u"RAZÃO SOCIAL"}, {Ordem::Emissao, u"EMISSÃO"}};

// A grouping: its column in the statement (an alias the grid reads) and its title.
struct Grupo {
    Agrupamento a;
    // Used both as a selected column and as a GROUP BY and ORDER BY key, so it has to be valid in
    // all three places.
    QStringView expressao;
    QStringView alias;
    QStringView titulo;
};
// The order of these rows is the order of the synthetic report's columns, because
// agrupamentosValidos walks this table. Moving a row moves its column in the statement, the titles
// and the cells together.
constexpr Grupo kGrupos[] = {
    {Agrupamento::NotaFiscal, u"COALESCE(GNT.NR_DF, GNP.NR_DF)", u"NOTA_FISCAL", u"NOTA FISCAL"},
    {Agrupamento::Ccsp, u"AE.NOME_CCSP", u"NOME_CCSP", u"CCSP-CODIGO CONTA SERVIÇO"},
    {Agrupamento::Status, u"Z.STATUS", u"STATUS", u"STATUS DO PROCESSO ARVENTIS"},
    {Agrupamento::OperacaoFinanceira, u"B.OPERACAO_FINANCEIRA", u"OPERACAO_FINANCEIRA", u"OPERAÇÃO FINANCEIRA"},
    {Agrupamento::RazaoSocial, u"R.RAZAO_SOCIAL", u"RAZAO_SOCIAL", u"RAZÃO SOCIAL"},
    {Agrupamento::Produto, u"GPR.NOME_PRODUTO", u"NOME_PRODUTO", u"PRODUTO"},
};

const Grupo &grupo(Agrupamento a)
{
    // The search result is dereferenced without a test against the end, so each Agrupamento value
    // needs its row in kGrupos. Add the row together with a new enumerator.
    return *std::find_if(std::begin(kGrupos), std::end(kGrupos), [a](const Grupo &g) { return g.a == a; });
}

// Matched by position with the cells buscarCstRelEst builds, so a title added, removed or moved
// here needs the same change there.
constexpr QStringView kAnalitico[] = {u"NR OCF",
                                      u"OCF",
                                      u"DATA EMISSAO",
                                      u"NR PCFOR",
                                      u"TIPO RAZAO",
                                      u"RAZAO SOCIAL",
                                      u"CRS",
                                      u"TRANSPORTADORA",
                                      u"CTP",
                                      u"NR CPRA",
                                      u"NR RMERC",
                                      u"RMR",
                                      u"POSIÇÃO FINANCEIRO",
                                      u"POSICIONADO POR",
                                      u"DATA DA POSIÇÃO",
                                      u"STATUS DO PROCESSO ARVENTIS"};

// The order with its currency, payment, statistics, supplier and supplier-order link
// (a link the purchasing side dropped is none).
const QString kJuncoes = QStringLiteral(
    "FROM FIN_OCF A "
    "LEFT JOIN fin_moeda A1 ON A1.cMO = A.cMO "
    "LEFT JOIN finztr_opfi B ON B.OPFI = A.OPFI "
    "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A.fOPFI "
    "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
    "LEFT JOIN FINZTR_OPFI_PRAZO_FATURA B3 ON B3.pOPFI = A.pOPFI "
    "LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP "
    "LEFT JOIN finztr_despesa_despcod D ON D.TPD = AE.TPD "
    "LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = D.CCC "
    "LEFT JOIN finztr_despesa_gasto G ON G.cGD = D.cGD "
    "LEFT JOIN sis_rs_fornecedor R ON R.CRS = A.CRS "
    "LEFT JOIN compra_pcfor_ocf F ON F.NR_OCF = A.NR_OCF AND F.SIT_REG = 'E' "
    "LEFT JOIN ztr_status Z ON Z.SPS = F.SPS");

// The NF-e of the order's goods receipts, for the grouping "NOTA FISCAL".
const QString kJuncoesNota = QStringLiteral(
    "LEFT JOIN compra_rmerc GRM ON GRM.NR_OCF = A.NR_OCF AND GRM.SIT_REG = 'E' "
    "LEFT JOIN fiscal_arqlf_arqentrada GFE ON GFE.RMR = GRM.RMR "
    "LEFT JOIN FISCAL_ARQLF GFL ON GFL.NR_FISCAL = GFE.NR_FISCAL AND GFL.SIT_REG = 'E' "
    "LEFT JOIN fiscal_arqlf_nfe_terceiro GNT ON GNT.NR_FISCAL = GFL.NR_FISCAL AND GNT.SIT_REG = 'E' "
    "LEFT JOIN fiscal_arqlf_nfe_proprio GNP ON GNP.NR_FISCAL = GFL.NR_FISCAL AND GNP.SIT_REG = 'E'");

// The products of the order's item lines (supplier-order lines and repaired units), for "PRODUTO".
const QString kJuncoesProduto = QStringLiteral(
    "LEFT JOIN (SELECT PL.NR_OCF, PI.CODPROD FROM compra_pcfor_ocf PL "
    "JOIN compra_pcfor_arqpedido PI ON PI.NR_PCFOR = PL.NR_PCFOR AND PI.SIT_REG = 'E' WHERE PL.SIT_REG = 'E' "
    "UNION SELECT EO.NR_OCF, EOS.CODPROD FROM ctrlepf_envio_ocf EO "
    "JOIN OS_CTRLEPF EC ON EC.NR_ENVIO = EO.NR_ENVIO JOIN OS EOS ON EOS.NR_OS = EC.NR_OS "
    "WHERE EO.SIT_REG = 'E') GIP ON GIP.NR_OCF = A.NR_OCF "
    "LEFT JOIN SIS_PRODUTO GPR ON GPR.CODPROD = GIP.CODPROD");

db::Valor numero(qint32 v)
{
    return db::Valor(static_cast<int>(v));
}

QString dataSql(QDate d)
{
    return d.toString(u"yyyy-MM-dd");
}

void condicoes(db::Consulta &q, const FiltroCstRelEst &f)
{
    // Opens the WHERE clause that the later fragments extend with AND, so it comes first and after
    // every join. The aliases A, C, D, F and G used below come from kJuncoes.
    q.add(u"WHERE A.SIT_REG = 'E'"_s);

    // A branch's orders by its head office; any other supplier by its own code.
    if (f.cmz)
        q.add(u"AND A.CMZ = ?"_s, {numero(*f.cmz)});
    else if (f.crs)
        q.add(u"AND A.CRS = ?"_s, {numero(*f.crs)});

    // With no kind chosen the builder is not called at all. A refused date stops the search here
    // instead of letting it run without the condition the user asked for.
    if (!f.datas.tipo.isEmpty()
        && db::MONTAR_FILTRO_DATA(q, u"A.DT_EM"_s, f.datas, f.hoje) == texto::FiltroData::Recusado)
        throw std::invalid_argument("supplier-order query: the date filter's inputs make no date");

    if (f.idtOcf)
        q.add(u"AND A.IDtOCF = ?"_s, {numero(*f.idtOcf)});
    if (f.nrOcf)
        q.add(u"AND A.NR_OCF = ?"_s, {numero(*f.nrOcf)});

    // The product on a line of the order's supplier orders or on a unit its repair shipments carry.
    if (f.codProd)
        q.add(u"AND (EXISTS (SELECT 1 FROM compra_pcfor_ocf PL "
              "JOIN compra_pcfor_arqpedido PI ON PI.NR_PCFOR = PL.NR_PCFOR "
              "WHERE PL.NR_OCF = A.NR_OCF AND PL.SIT_REG = 'E' AND PI.SIT_REG = 'E' AND PI.CODPROD = ?) "
              "OR EXISTS (SELECT 1 FROM ctrlepf_envio_ocf EO "
              "JOIN OS_CTRLEPF EC ON EC.NR_ENVIO = EO.NR_ENVIO JOIN OS EOS ON EOS.NR_OS = EC.NR_OS "
              "WHERE EO.NR_OCF = A.NR_OCF AND EO.SIT_REG = 'E' AND EOS.CODPROD = ?))"_s,
              {numero(*f.codProd), numero(*f.codProd)});

    // One goods receipt of the order that meets every document condition at once.
    const bool nota = f.nrNfe || f.dataNfe;
    // A single EXISTS holds the conditions on one receipt: if RMR 7 has fiscal number 50 and RMR 9
    // has 60, asking for 7 and 60 finds nothing, where two separate EXISTS would match. The fiscal
    // tables are joined only when needed, so a search by RMR alone still finds a receipt without a
    // fiscal entry.
    if (f.rmr || f.nrFiscal || nota) {
        db::Consulta r(u"AND EXISTS (SELECT 1 FROM compra_rmerc RM"_s);
        if (f.nrFiscal || nota)
            r.add(u"JOIN fiscal_arqlf_arqentrada FE ON FE.RMR = RM.RMR "
                  "JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = FE.NR_FISCAL AND FL.SIT_REG = 'E'"_s);
        if (nota)
            r.add(u"LEFT JOIN fiscal_arqlf_nfe_terceiro NT ON NT.NR_FISCAL = FL.NR_FISCAL AND NT.SIT_REG = 'E' "
                  "LEFT JOIN fiscal_arqlf_nfe_proprio NP ON NP.NR_FISCAL = FL.NR_FISCAL AND NP.SIT_REG = 'E'"_s);
        r.add(u"WHERE RM.NR_OCF = A.NR_OCF AND RM.SIT_REG = 'E'"_s);
        if (f.rmr)
            r.add(u"AND RM.RMR = ?"_s, {numero(*f.rmr)});
        if (f.nrFiscal)
            r.add(u"AND FL.NR_FISCAL = ?"_s, {numero(*f.nrFiscal)});
        // The received NF-e or the company's own entry NF-e, number and date on the same one.
        if (nota) {
            // The outer parentheses hold the OR together. AND binds tighter in SQL, so without
            // them the second alternative would escape the receipt's other conditions. With both
            // number and date given, four values are bound: number, date, number, date.
            db::Consulta nf(u"AND ("_s);
            for (const QString &alias : {u"NT"_s, u"NP"_s}) {
                if (alias == u"NP")
                    nf.add(u"OR"_s);
                nf.add(u"("_s + alias + u".NR_FISCAL IS NOT NULL"_s);
                if (f.nrNfe)
                    nf.add(u"AND "_s + alias + u".NR_DF = ?"_s, {numero(*f.nrNfe)});
                if (f.dataNfe)
                    nf.add(u"AND "_s + alias + u".DT_DF = ?"_s, {dataSql(*f.dataNfe)});
                nf.add(u")"_s);
            }
            nf.add(u")"_s);
            r.add(nf);
        }
        r.add(u")"_s);
        q.add(r);
    }

    // One payable of the order that meets every number given.
    if (f.nLDesp || f.nrDespesa || f.nrCpra) {
        // Being an inner join, the test on DP.SIT_REG removes a payable marked 'X' even when the
        // search gives only its number. FIN_DESPESA_RELDADOS joins in only for nrCpra, so payables
        // without a live row there still match the other two numbers.
        db::Consulta d(u"AND EXISTS (SELECT 1 FROM fin_despesa_ocf DO "
                       "JOIN fin_despesa DP ON DP.NR_DESPESA = DO.NR_DESPESA AND DP.SIT_REG <> 'X'"_s);
        if (f.nrCpra)
            d.add(u"JOIN FIN_DESPESA_RELDADOS RD ON RD.NR_DESPESA = DO.NR_DESPESA AND RD.SIT_REG = 'E'"_s);
        d.add(u"WHERE DO.NR_OCF = A.NR_OCF"_s);
        if (f.nrDespesa)
            d.add(u"AND DO.NR_DESPESA = ?"_s, {numero(*f.nrDespesa)});
        if (f.nLDesp)
            d.add(u"AND DP.nLDesp = ?"_s, {numero(*f.nLDesp)});
        if (f.nrCpra)
            d.add(u"AND RD.nCPRA = ?"_s, {numero(*f.nrCpra)});
        d.add(u")"_s);
        q.add(d);
    }

    // F, C, G and D are left-joined, and a null never equals a value, so each of these conditions
    // also drops the orders that have no matching row there. With sps set, an order without a live
    // supplier-order link disappears.
    if (f.sps)
        q.add(u"AND F.SPS = ?"_s, {numero(*f.sps)});
    if (f.cus)
        q.add(u"AND A.CUS = ?"_s, {numero(*f.cus)});
    if (f.ccc)
        q.add(u"AND C.CCC = ?"_s, {numero(*f.ccc)});
    if (f.cgd)
        q.add(u"AND G.cGD = ?"_s, {numero(*f.cgd)});
    if (f.tpd)
        q.add(u"AND D.TPD = ?"_s, {numero(*f.tpd)});
}

QString celula(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna);
}

} // namespace

std::optional<qint32> numero32(const QString &texto)
{
    const QString t = texto.trimmed();
    // isDigit alone also accepts digits of other scripts, hence the ASCII test; signs and inner
    // spaces fail too. Ten digits at most fit a qint64, so the conversion below cannot overflow
    // before the range check: " 0042 " gives 42 and "2147483648" gives nullopt.
    if (t.isEmpty() || t.size() > 10 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    const qint64 n = t.toLongLong();
    if (n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

std::optional<Ordem> ordemDoTexto(QStringView texto)
{
    for (const TextoOrdem &o : kOrdens)
        if (o.texto == texto)
            return o.ordem;
    return std::nullopt;
}

QString tituloAgrupamento(Agrupamento a)
{
    return grupo(a).titulo.toString();
}

std::vector<Agrupamento> agrupamentosValidos(const FiltroCstRelEst &f)
{
    std::vector<Agrupamento> r;
    // Walking the table rather than the ticked list fixes the order and collapses a grouping
    // ticked twice.
    for (const Grupo &g : kGrupos) {
        if (std::find(f.agrupamentos.begin(), f.agrupamentos.end(), g.a) == f.agrupamentos.end())
            continue;
        // The tests ask whether a value is present, not whether it is non-zero. Ticking Status and
        // Produto with sps set leaves Produto alone. A search by dataNfe or rmr alone keeps
        // NotaFiscal, as several notes can still meet it.
        const bool fixado = (g.a == Agrupamento::RazaoSocial && (f.crs || f.cmz))
                         || (g.a == Agrupamento::Status && f.sps) || (g.a == Agrupamento::Produto && f.codProd)
                         || (g.a == Agrupamento::NotaFiscal && (f.nrNfe || f.nrFiscal));
        if (!fixado)
            r.push_back(g.a);
    }
    return r;
}

db::Consulta consultaCstRelEst(const FiltroCstRelEst &f)
{
    if (!f.sintetico) {
        db::Consulta q(u"SELECT A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.cMO, A.CFMO, A.fOPFI, A.pOPFI, A.DT_EM, "
                       "A.IDtRS, A.CRS, A1.MOEDA_ORIGINAL, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, "
                       "B3.PRAZO_OPFI, AE.NOME_CCSP, D.NOME_DESPCOD, C.CENTRO_CUSTO, G.NOME_GASTO, R.RAZAO_SOCIAL, "
                       "R.CLASSE, F.NR_PCFOR, F.SPS, Z.STATUS"_s);
        q.add(kJuncoes);
        condicoes(q, f);
        // NR_OCF and NR_PCFOR break ties, which keeps the rows of an order with several links next
        // to each other.
        switch (f.ordem) {
        case Ordem::NrCtrl: q.add(u"ORDER BY A.NR_OCF, F.NR_PCFOR"_s); break;
        case Ordem::RazaoSocial: q.add(u"ORDER BY R.RAZAO_SOCIAL, A.NR_OCF, F.NR_PCFOR"_s); break;
        case Ordem::Emissao: q.add(u"ORDER BY A.DT_EM, A.NR_OCF, F.NR_PCFOR"_s); break;
        case Ordem::Nenhuma: break;
        }
        return q;
    }

    // The synthetic layout: the orders counted once per combination of the groupings kept.
    const std::vector<Agrupamento> grupos = agrupamentosValidos(f);
    QStringList selecao, chaves;
    for (Agrupamento a : grupos) {
        const Grupo &g = grupo(a);
        selecao << g.expressao.toString() + u" AS "_s + g.alias.toString();
        chaves << g.expressao.toString();
    }
    // DISTINCT is needed because the joins multiply rows: an order with two links and three
    // receipts gives six rows but counts as 1. An order with two products counts once under each,
    // so the QTDE column can add up to more than the number of orders.
    selecao << u"COUNT(DISTINCT A.NR_OCF) AS QTDE"_s;
    db::Consulta q(u"SELECT "_s + selecao.join(u", "_s));
    q.add(kJuncoes);
    // These joins go in only for a grouping that uses them, and before condicoes, which starts the
    // WHERE clause.
    if (std::find(grupos.begin(), grupos.end(), Agrupamento::NotaFiscal) != grupos.end())
        q.add(kJuncoesNota);
    if (std::find(grupos.begin(), grupos.end(), Agrupamento::Produto) != grupos.end())
        q.add(kJuncoesProduto);
    condicoes(q, f);
    // With no grouping left the statement is a bare COUNT, which returns one row even when no
    // order matches, with QTDE 0. The synthetic layout sorts by its own keys and ignores f.ordem.
    if (!chaves.isEmpty()) {
        q.add(u"GROUP BY "_s + chaves.join(u", "_s));
        q.add(u"ORDER BY "_s + chaves.join(u", "_s));
    }
    return q;
}

QStringList titulosAnalitico()
{
    QStringList r;
    for (QStringView t : kAnalitico)
        r << t.toString();
    return r;
}

QStringList titulosSintetico(const FiltroCstRelEst &f)
{
    // Same sequence as the columns selected by consultaCstRelEst: the kept groupings, then the
    // count.
    QStringList r;
    for (Agrupamento a : agrupamentosValidos(f))
        r << tituloAgrupamento(a);
    r << u"QTDE"_s;
    return r;
}

std::vector<QStringList> buscarCstRelEst(const FiltroCstRelEst &f)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(consultaCstRelEst(f));
    // The rows are read from the result after the connection is closed, so nothing below may query
    // through it.
    c.fechar();
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    const std::vector<Agrupamento> grupos = f.sintetico ? agrupamentosValidos(f) : std::vector<Agrupamento>{};
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        if (f.sintetico) {
            QStringList s;
            // Cells are read by alias, so the alias in kGrupos must stay the one the statement
            // gives the column.
            for (Agrupamento a : grupos)
                s << celula(l, grupo(a).alias);
            s << celula(l, u"QTDE");
            linhas.push_back(s);
            continue;
        }
        const std::optional<QDate> emissao = l.data(u"DT_EM");
        // Sixteen cells in the order of kAnalitico. The blank ones hold the places of their titles
        // and keep STATUS under the last; an order without an emission date also shows a blank.
        linhas.push_back({celula(l, u"NR_OCF"), celula(l, u"OCF"), emissao ? texto::FORMATAR_DATA(*emissao) : QString(),
                          celula(l, u"NR_PCFOR"), QString(), celula(l, u"RAZAO_SOCIAL"), celula(l, u"CRS"), QString(),
                          QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                          celula(l, u"STATUS")});
    }
    return linhas;
}

std::optional<ProdutoAchado> localizarProduto(BuscaProduto busca, const QString &texto, bool comercio)
{
    // The SIT_REG test on B sits in the join, so a product without a live customer part number is
    // still found by code or name. In the WHERE clause it would drop that product.
    db::Consulta q(u"SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, B.PN_CLIENTE FROM SIS_PRODUTO A "
                   // A part number the register deleted names the product no more.
                   "LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = A.CODPROD AND B.SIT_REG = 'E' "
                   "WHERE A.SIT_REG = 'E'"_s);
    switch (busca) {
    case BuscaProduto::Codigo: q.add(u"AND A.CODIGO = ?"_s, {texto}); break;
    case BuscaProduto::Nome: q.add(u"AND A.NOME_PRODUTO = ?"_s, {texto}); break;
    case BuscaProduto::PnCliente: q.add(u"AND B.PN_CLIENTE = ?"_s, {texto}); break;
    }
    // Added after the switch, so its value is bound after the searched text. Among several matches
    // the lowest CODPROD wins.
    q.add(u"AND A.TC = ? ORDER BY A.CODPROD LIMIT 1"_s, {comercio ? u"E"_s : u"S"_s});
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(q);
    c.fechar();
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // Filled by position, so the order must follow the members of ProdutoAchado. The two flags are
    // read from the columns' null state, which the texts alone do not show.
    return ProdutoAchado{l.texto(u"CODPROD"),    l.texto(u"CODIGO"),       l.texto(u"NOME_PRODUTO"),
                         l.texto(u"PN_CLIENTE"), !l.nulo(u"NOME_PRODUTO"), !l.nulo(u"PN_CLIENTE")};
}

} // namespace arv::compras::cstrelest
