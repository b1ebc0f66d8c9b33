/*
 * Reads quotation items and single quotation batches from the ARVENTIS database and turns their
 * columns into display text. The list loader lays out the grid first, builds one statement whose
 * optional filters are appended before the ordering, and then formats each row into a string list
 * tied to the heading table by position alone. Small helpers format money, dates and date-time
 * stamps so that a null column shows as an empty cell. The batch reader touches no grid: it
 * returns a filled structure, or nothing when no row has the number.
 */
#include "purchasing/purchase_requests/status_compra_dados.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"

#include <array>

namespace arv::compras {

namespace {

using C = ui::Grade::Cabecalho;
using A = ui::Grade::Alinhamento;

// The position here is the column number the loader writes to as p[n], so a heading inserted or
// moved means renumbering those lines and kColunasCotacao with it. For instance VL TOTAL stands at
// 10 and is filled by p[10]. The untitled narrow columns at 24, 32, 34, 36 and 38 get no text from
// the loader.
const std::array<C, kColunasCotacao> kColunas = {{
    {u"SITUAÇÃO", 1200, A::CentroCentro},   {u"SCPRA/ITEM", 1000, A::CentroCentro},
    {u"CCPRA", 900, A::CentroCentro},       {u"TIPO", 1000, A::CentroCentro},
    {u"ITEM", 700, A::CentroCentro},        {u"CÓDIGO", 1200, A::EsquerdaCentro},
    {u"DESCRIÇÃO DA PEÇA", 4000, A::EsquerdaCentro}, {u"PARTNUMBER", 1500, A::EsquerdaCentro},
    {u"QTD COTADA", 1000, A::CentroCentro}, {u"VL COTAÇÃO", 1300, A::DireitaCentro},
    {u"VL TOTAL", 1300, A::DireitaCentro},  {u"MOEDA", 1000, A::CentroCentro},
    {u"CÂMBIO", 1000, A::DireitaCentro},    {u"GARANTIA", 1000, A::CentroCentro},
    {u"QTD MIN", 900, A::CentroCentro},     {u"QTD MAX", 900, A::CentroCentro},
    {u"QTD ATUAL", 900, A::CentroCentro},   {u"QTD PEDIDO", 900, A::CentroCentro},
    {u"QTD SALDO", 900, A::CentroCentro},   {u"CLTP", 800, A::CentroCentro},
    {u"ITEM CLTP", 800, A::CentroCentro},   {u"FOR COT", 800, A::CentroCentro},
    {u"ITENS FOR", 800, A::CentroCentro},   {u"STATUS SCFOR", 2500, A::EsquerdaCentro},
    {u"", 300, A::EsquerdaCentro},          {u"FORNECEDOR", 1000, A::CentroCentro},
    {u"VALIDADE", 1100, A::CentroCentro},   {u"PRAZO ENTREGA", 1200, A::CentroCentro},
    {u"STATUS CCPRA", 2500, A::EsquerdaCentro}, {u"OCF", 800, A::CentroCentro},
    {u"STATUS OCF", 2500, A::EsquerdaCentro}, {u"GERAÇÃO OC", 1800, A::CentroCentro},
    {u"", 300, A::EsquerdaCentro},          {u"FATURAMENTO OC", 1800, A::CentroCentro},
    {u"", 300, A::EsquerdaCentro},          {u"INCLUSÃO OCF", 1800, A::CentroCentro},
    {u"", 300, A::EsquerdaCentro},          {u"RECEBIMENTO", 1800, A::CentroCentro},
    {u"", 300, A::EsquerdaCentro},          {u"CPRA", 800, A::CentroCentro},
    {u"STATUS CPRA", 2500, A::EsquerdaCentro},
}};

// A null amount gives an empty cell, not a zero. Text that doBanco cannot read as money is shown
// as the database gave it, so a bad value stays visible instead of vanishing.
QString quantia(const db::Linha &l, QStringView coluna)
{
    if (l.nulo(coluna))
        return {};
    const auto d = texto::Dinheiro::doBanco(l.texto(coluna), texto::Arredondamento::MetadeParaCima);
    return d ? d->formatar() : l.texto(coluna);
}

// A stored date shows day first, as every date of the program.
QString dia(const db::Linha &l, QStringView data)
{
    return l.nulo(data) ? QString() : texto::FORMATAR_DATA(l.texto(data));
}

// The date alone decides whether there is a stamp: with a null date the result is empty even if an
// hour is stored. Otherwise the hour follows the day after a dash, as in 05/03/2024-14:30.
QString carimbo(const db::Linha &l, QStringView data, QStringView hora)
{
    if (l.nulo(data))
        return {};
    return dia(l, data) + u'-' + l.texto(hora);
}

} // namespace

void AJUSTAR_GRIDESTOQUE_CCPRA(ui::Grade &grade)
{
    grade.montarDeNovo(kColunas);
}

// An empty filter text drops its condition, so two empty ones list every item whose SIT_REG is E.
// The stage texts come through left joins, which keep an item in the list when its stage code is
// null or has no text row.
int CARREGAR_GRIDESTOQUE_CCPRA(ui::Grade &grade, const QString &nrCcpra, const QString &cPeca)
{
    AJUSTAR_GRIDESTOQUE_CCPRA(grade);
    // The four stage texts come with the line, in the one statement.
    db::Consulta q(QStringLiteral("SELECT A.*, S1.STATUS AS TXT_SCFOR, S2.STATUS_CCPRA AS TXT_CCPRA, "
                                  "S3.STATUS AS TXT_OCF, S4.STATUS_CPRA AS TXT_CPRA FROM ESTOQUE_CCPRA AS A "
                                  "LEFT JOIN ESTOQUEZTR_SITSCFOR AS S1 ON S1.SIT_SCFOR = A.SIT_SCFOR "
                                  "LEFT JOIN ESTOQUEZTR_SITCCPRA AS S2 ON S2.SIT_CCPRA = A.SIT_CCPRA "
                                  "LEFT JOIN FINZTR_SITOCF AS S3 ON S3.SIT_OCF = A.SIT_OCF "
                                  "LEFT JOIN ESTOQUEZTR_SITCPRA AS S4 ON S4.SIT_CPRA = A.SIT_CPRA "
                                  "WHERE A.SIT_REG = 'E'"));
    // The statement already has its WHERE, which is why each filter starts with AND. Should the
    // bound value be null, the equality matches no row, as SQL equality with NULL is not true.
    if (!nrCcpra.isEmpty())
        q.add(QStringLiteral("AND A.NR_CCPRA = ?"), {db::codigoOuNulo(nrCcpra)});
    if (!cPeca.isEmpty())
        q.add(QStringLiteral("AND A.C_PECA = ?"), {cPeca});
    // The ordering has to be appended after the filters to keep the statement valid. ID_CCPRA
    // settles the order of rows that share an ITEM.
    q.add(QStringLiteral("ORDER BY A.ITEM, A.ID_CCPRA"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(q);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        QStringList p(kColunasCotacao);
        p[0] = l.texto(u"SIT_REG") == u"E" ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADO");
        // The column serves two numbers: the request's when the item came with one, otherwise the
        // item's own.
        p[1] = l.nulo(u"NR_SCPRA") ? l.texto(u"ITEM") : l.texto(u"NR_SCPRA");
        p[2] = l.texto(u"NR_CCPRA");
        p[3] = l.texto(u"TIPO_CCPRA");
        p[4] = l.texto(u"ITEM");
        // The part code is shown only when CODPROD is filled; without it the cell stays empty even
        // if C_PECA has text, while the description below still appears.
        p[5] = l.nulo(u"CODPROD") ? QString() : l.texto(u"C_PECA");
        p[6] = l.texto(u"NOME_PECA");
        p[7] = l.texto(u"PARTNUMBER");
        // Quantities read as the numbers they hold, the Brazilian way: the server's own
        // text shows four units as "4.0000", which reads as four thousand.
        p[8] = ui::formato::numero(l.campo(u"QTD_COTADA"));
        p[9] = quantia(l, u"vCOTACAO");
        p[10] = quantia(l, u"vTCOTACAO");
        p[11] = l.texto(u"MOEDA_ORIGINAL");
        // An absent rate leaves the cell empty, and a present one is cut to two decimals for
        // display only.
        if (const auto cfmo = l.taxa(u"CFMO"))
            p[12] = texto::Decimal::de(*cfmo).formatar(2);
        p[13] = l.texto(u"GARANTIA");
        p[14] = ui::formato::numero(l.campo(u"QTD_MIN"));
        p[15] = ui::formato::numero(l.campo(u"QTD_MAX"));
        p[16] = ui::formato::numero(l.campo(u"QTD_ATUAL"));
        p[17] = ui::formato::numero(l.campo(u"QTD_PEDIDO"));
        p[18] = ui::formato::numero(l.campo(u"QTD_SALDO"));
        p[19] = l.texto(u"NR_CLTP");
        p[20] = l.texto(u"ITEM_CLTP");
        p[21] = l.texto(u"QTFORCOT");
        p[22] = l.texto(u"QTIFOR");
        p[23] = l.texto(u"TXT_SCFOR");
        p[25] = l.texto(u"CRS");
        p[26] = dia(l, u"DT_VAL");
        p[27] = l.texto(u"PRAZO_ENTREGA");
        p[28] = l.texto(u"TXT_CCPRA");
        p[29] = l.texto(u"OCF");
        p[30] = l.texto(u"TXT_OCF");
        p[31] = carimbo(l, u"DT_GOC", u"HR_GOC");
        p[33] = carimbo(l, u"DT_FAOC", u"HR_FAOC");
        p[35] = carimbo(l, u"DT_IOCF", u"HR_IOCF");
        p[37] = carimbo(l, u"DT_RCTO", u"HR_RCTO");
        p[39] = l.texto(u"nCPRA");
        p[40] = l.texto(u"TXT_CPRA");
        linhas.push_back(p);
    }
    // The rows go to the grid in one call after all have been read. The grid is then enabled and
    // shown even when the list is empty, leaving the headings in view.
    grade.adicionarLinhas(linhas);
    grade.setEnabled(true);
    grade.setVisible(true);
    return static_cast<int>(linhas.size());
}

// The buyer's STATUS test sits in the join and not in the WHERE, so a batch whose buyer is no
// longer active is still found, just without a name.
std::optional<LoteCotacao> lerLoteCotacao(qint32 nrCltp)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT L.DT_CLTP, L.DT_VAL, L.HR_CLTP, L.QTFORCOT, L.TIPO_CLTP, F.RAZAO_SOCIAL "
                       "FROM ESTOQUE_CLTP AS L LEFT JOIN SIS_FUNCIONARIO AS F ON F.CF = L.CF_CLTP AND F.STATUS = 'A' "
                       "WHERE L.NR_CLTP = ?"),
        {nrCltp});
    if (r.vazio())
        return std::nullopt;
    // One row is used even if the join matched several employees.
    const db::Linha &l = r.primeira();
    LoteCotacao lote;
    lote.data = l.nulo(u"DT_CLTP") ? QString() : texto::FORMATAR_DATA(l.texto(u"DT_CLTP"));
    lote.validade = l.nulo(u"DT_VAL") ? QString() : texto::FORMATAR_DATA(l.texto(u"DT_VAL"));
    lote.hora = l.texto(u"HR_CLTP");
    lote.fornecedores = l.texto(u"QTFORCOT");
    lote.tipo = l.texto(u"TIPO_CLTP");
    // Tells a batch with no active buyer found apart from one that has a buyer, which the name
    // text alone may not do.
    lote.temComprador = !l.nulo(u"RAZAO_SOCIAL");
    lote.comprador = l.texto(u"RAZAO_SOCIAL");
    return lote;
}

} // namespace arv::compras
