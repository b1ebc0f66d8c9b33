/*
 * Turns query results into the grids of orders, forecasts and positions, and formats the cell
 * texts that the printed sheet shares. Each public grid function pairs a fixed column table with a
 * lambda that makes one row of texts, and preencher rebuilds the grid from the two. Columns and
 * texts are matched by position alone, so a column moved in a table must also move in its lambda.
 * Missing values become empty text rather than zero.
 */
#include "purchasing/ocf/ocf_grades.h"

#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/grade.h"

#include <array>
#include <vector>

namespace arv::compras::grades {

namespace {

using A = ui::Grade::Alinhamento;

// The supplier-order items; the approval screen shows the description on the
// left, the viewer and the maintenance centre it.
constexpr std::array<ui::Grade::Cabecalho, 13> colunasPcfor(A descricao)
{
    // The order here must follow the QStringList built in itensPcfor. The array's size is fixed at
    // 13, but leaving an entry out would still compile and give a blank column at the end.
    return {{
        {u"ITEM", 600, A::CentroCentro},          {u"NR PCFOR", 1200, A::CentroCentro},
        {u"PARTNUMBER", 1500, A::EsquerdaCentro}, {u"CODIGO", 800, A::EsquerdaCentro},
        {u"DESCRIÇÃO DO ITEM", 4500, descricao},  {u"QTDE", 1200, A::CentroCentro},
        {u"VL.UNITARIO", 1200, A::CentroCentro},  {u"VL.TOTAL", 1200, A::CentroCentro},
        {u"MOEDA", 1200, A::CentroCentro},        {u"CFMO", 1000, A::CentroCentro},
        {u"uCOM", 700, A::CentroCentro},          {u"orig", 500, A::CentroCentro},
        {u"NCM", 1000, A::CentroCentro},
    }};
}
constexpr auto kPcfor = colunasPcfor(A::EsquerdaCentro);
constexpr auto kPcforCentrado = colunasPcfor(A::CentroCentro);

// Filled by itensReparo in this same order. The layout follows the supplier-order items up to
// CFMO, with the control number in second place, and ends in service order, client and shipment.
constexpr std::array<ui::Grade::Cabecalho, 13> kReparo{{
    {u"ITEM", 600, A::CentroCentro},          {u"NR CTRLEPF", 1200, A::CentroCentro},
    {u"PARTNUMBER", 1500, A::EsquerdaCentro}, {u"CODIGO", 800, A::EsquerdaCentro},
    {u"DESCRIÇÃO DO ITEM", 4500, A::EsquerdaCentro}, {u"QTDE", 1200, A::CentroCentro},
    {u"VL.UNITARIO", 1200, A::CentroCentro},  {u"VL.TOTAL", 1200, A::CentroCentro},
    {u"MOEDA", 1200, A::CentroCentro},        {u"CFMO", 1000, A::CentroCentro},
    {u"OS", 700, A::CentroCentro},            {u"CLIENTE", 5000, A::CentroCentro},
    {u"ENVIO", 1000, A::CentroCentro},
}};

// The three money columns are fed by vPOC, vPRE and vPCX in that order; they share a width and an
// alignment, so a swap would not show on screen.
constexpr std::array<ui::Grade::Cabecalho, 7> kPrevisaoAprovacao{{
    {u"ITEM", 600, A::CentroCentro},           {u"PARCELA", 900, A::CentroCentro},
    {u"DATA PREVISAO", 1300, A::CentroCentro}, {u"VALOR OCF", 1400, A::EsquerdaCentro},
    {u"VALOR REALIZADO", 1400, A::EsquerdaCentro}, {u"VALOR PREVISTO", 1400, A::EsquerdaCentro},
    {u"OPERAÇÃO FINANCEIRA", 2500, A::CentroCentro},
}};

// The maintenance's widths; the viewer's grid has no widths of its own.
constexpr std::array<ui::Grade::Cabecalho, 7> kPrevisaoDetalhe{{
    {u"ITEM", 600, A::CentroCentro},            {u"PARCELA", 1200, A::CentroCentro},
    {u"DATA PREVISAO", 1500, A::CentroCentro},  {u"VALOR PREVISTO", 1800, A::EsquerdaCentro},
    {u"TIPO OPFI", 1500, A::CentroCentro},      {u"FORMA OPFI", 1500, A::CentroCentro},
    {u"OPERAÇÃO FINANCEIRA", 2600, A::CentroCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 7> kPosicao{{
    {u"ID", 600, A::CentroCentro},              {u"NR_OCF", 900, A::CentroCentro},
    {u"POSIÇÃO DO FINANCEIRO", 3000, A::EsquerdaCentro}, {u"POSICIONADO POR", 2500, A::EsquerdaCentro},
    {u"DATA POSICAO", 1200, A::CentroCentro},   {u"HORA POSICAO", 1200, A::CentroCentro},
    {u"STATUS DO PROCESSO", 4000, A::EsquerdaCentro},
}};

// Shared by the five grids. linha receives the result row and its number counted from 1, and must
// return N texts. Rows are gathered first and handed to the grid in one call; an empty result
// still leaves the grid shown with its headers.
template <size_t N, typename F>
void preencher(ui::Grade &g, const std::array<ui::Grade::Cabecalho, N> &colunas, const db::Resultado &r, F linha)
{
    g.montarDeNovo(colunas);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (int i = 0; i < r.linhas(); ++i)
        linhas.push_back(linha(r[i], i + 1));
    g.adicionarLinhas(linhas);
    g.show();
}

} // namespace

QString data(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// nulo is what a missing amount shows, which lets a caller tell it apart from a real zero.
QString dinheiro(const db::Linha &l, QStringView coluna, const QString &nulo)
{
    const std::optional<texto::Dinheiro> v = l.dinheiro(coluna);
    return v ? v->formatar() : nulo;
}

// Shows a rate with exactly three decimals; a missing rate gives empty text.
QString cambio(const db::Linha &l, QStringView coluna)
{
    const std::optional<texto::Taxa> t = l.taxa(coluna);
    if (!t)
        return QString();
    const qint64 v = t->dezMilesimos();
    // Ten-thousandths are rounded to thousandths, a half going away from zero: 52345 becomes 5235
    // and shows as "5,235", while 52344 becomes 5234. Adding 5 to a negative value would pull its
    // half the other way, hence the sign test.
    const qint64 milesimos = (v + (v >= 0 ? 5 : -5)) / 10;
    // The decimals are padded to three digits, or 5007 thousandths would read "5,7" instead of
    // "5,007".
    return QString::number(milesimos / 1000) + u','
         + QStringLiteral("%1").arg(qAbs(milesimos % 1000), 3, 10, QChar(u'0'));
}

// Writes a quantity with only the decimals it needs, up to four.
QString quantidade(texto::Taxa q)
{
    const qint64 v = q.dezMilesimos();
    QString t = QString::number(v / 10000);
    // Padding to four digits comes before the trimming, so that 10005 gives "1,0005" and 25000
    // gives "2,5". For a whole quantity such as 50000 all four zeros go, and the comma with them.
    QString frac = QStringLiteral("%1").arg(qAbs(v % 10000), 4, 10, QChar(u'0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty())
        t += u',' + frac;
    // Between -1 and 0 the whole part is a plain 0 and loses the sign: -5000 would read "0,5"
    // without this. From -10000 down the whole part carries the minus itself.
    if (v < 0 && v > -10000)
        t.prepend(u'-');
    return t;
}

void itensPcfor(ui::Grade &g, const db::Resultado &r, Descricao descricao)
{
    preencher(g, descricao == Descricao::Centro ? kPcforCentrado : kPcfor, r, [](const db::Linha &l, int) {
        const std::optional<texto::Taxa> q = l.taxa(u"QTDE");
        const std::optional<texto::Dinheiro> v = l.dinheiro(u"vCPRA");
        // The total needs both factors; with either missing it stays blank. The product is rounded
        // to the cent with the half going up, so 2,5 at 10,01 makes 25,025 and becomes 25,03.
        const QString total = q && v ? v->vezes(*q, texto::Arredondamento::MetadeParaCima).formatar() : QString();
        return QStringList{l.texto(u"ITEM"),         l.texto(u"NR_PCFOR"),   l.texto(u"PARTNUMBER"),
                           l.texto(u"CODIGO"),       l.texto(u"NOME_PRODUTO"), q ? quantidade(*q) : QString(),
                           dinheiro(l, u"vCPRA"),    total,                  l.texto(u"MOEDA_ORIGINAL"),
                           cambio(l, u"CFMO"),       l.texto(u"uCOM"),       l.texto(u"orig"),
                           l.texto(u"NCM")};
    });
}

void itensReparo(ui::Grade &g, const db::Resultado &r)
{
    // Each row is one repair control, so the quantity is a fixed 1 and vOCF serves as both unit
    // value and total.
    preencher(g, kReparo, r, [](const db::Linha &l, int) {
        return QStringList{l.texto(u"ITEM"),          l.texto(u"NR_CTRLEPF"),  l.texto(u"PN_CLIENTE"),
                           l.texto(u"CODIGO"),        l.texto(u"NOME_PRODUTO"), QStringLiteral("1"),
                           dinheiro(l, u"vOCF"),      dinheiro(l, u"vOCF"),    l.texto(u"MOEDA_ORIGINAL"),
                           cambio(l, u"CFMO"),        l.texto(u"NR_OS"),       l.texto(u"RAZAO_SOCIAL"),
                           l.texto(u"NR_ENVIO")};
    });
}

void previsaoAprovacao(ui::Grade &g, const db::Resultado &r)
{
    // ITEM is the row's place in the result, not a stored number, so it changes when the result's
    // order or rows do.
    preencher(g, kPrevisaoAprovacao, r, [](const db::Linha &l, int n) {
        return QStringList{QString::number(n),   l.texto(u"PARCELA"),   data(l, u"DT_PCX"),
                           dinheiro(l, u"vPOC"), dinheiro(l, u"vPRE"),  dinheiro(l, u"vPCX"),
                           l.texto(u"OPERACAO_FINANCEIRA")};
    });
}

void previsaoDetalhe(ui::Grade &g, const db::Resultado &r)
{
    // Here only vPCX is shown, under "VALOR PREVISTO", which is the same source that column has in
    // the approval grid.
    preencher(g, kPrevisaoDetalhe, r, [](const db::Linha &l, int n) {
        return QStringList{QString::number(n),   l.texto(u"PARCELA"),   data(l, u"DT_PCX"),
                           dinheiro(l, u"vPCX"), l.texto(u"TIPO_OPFI"), l.texto(u"FORMA_OPFI"),
                           l.texto(u"OPERACAO_FINANCEIRA")};
    });
}

void posicoes(ui::Grade &g, const db::Resultado &r)
{
    preencher(g, kPosicao, r, [](const db::Linha &l, int) {
        return QStringList{l.texto(u"idPOCF"), l.texto(u"NR_OCF"),  l.texto(u"POSICAO_FIN"), l.texto(u"NOME"),
                           data(l, u"DT_PFIN"), l.texto(u"HR_PFIN"), l.texto(u"STATUS")};
    });
}

} // namespace arv::compras::grades
