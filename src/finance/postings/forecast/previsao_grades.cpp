/*
 * Turns the data of the payment forecast into display text for its grids and holds the column
 * tables of those grids. A database row or a matched schedule line passes through one cell
 * builder, which formats numbers, dates and money and puts each text at a fixed column index, so
 * headings and builders must change together. Rows marked in the selection grid are then copied,
 * as text already formatted, into a pending-invoice grid in one of three layouts. The layout has
 * to be set before its matching copy, because the copy only adds cells. Nothing is kept between
 * calls except constant tables.
 */
#include "finance/postings/forecast/previsao_grades.h"

#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/formato_grade.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace arv::lancamentos::previsao::grades {

namespace {

using A = ui::Grade::Alinhamento;
constexpr A E = A::EsquerdaCentro;
constexpr A C = A::CentroCentro;

// Nine digits, and a note number after its model's prefix, whole in the program's font.
constexpr int kLarguraFatura = 1300;
constexpr int kLarguraNotaModelo = 2100;

// Positions matter here: celulasSelecao, the pending layouts and kOrigemKuv all address these
// columns by number. A column inserted at 12, for example, would move every later heading away
// from its cells unless those indexes, and the runs starting at 12, 29 and 40, move too.
const std::array<ui::Grade::Cabecalho, 51> kSelecao = {{
    {u"SEL", 1000, C},
    {u"FATURA", kLarguraFatura, E},
    {u"RAZAO SOCIAL", 5000, E},
    {u"VENCTO", 1200, E},
    {u"VL.FATURAMO", 1500, E},
    {u"MOEDA ORIGINAL", 1800, E},
    {u"CFMO", 800, C},
    {u"VL.FATURA", 1500, E},
    {u"NR NFFAT", kLarguraNotaModelo, E},
    {u"DT NFFAT", 1200, E},
    {u"NR DF", 1500, E},
    {u"DT DF", 1200, E},
    {u"TIPO COBRANÇA", 2000, E},
    {u"FORMA COBRANÇA", 2000, E},
    {u"COBRANCA", 2000, E},
    {u"ORDEM DE COMPRA", 2500, E},
    {u"PN CLIENTE", 2500, E},
    {u"QTDE ITEMS", 1500, E},
    {u"DOCUMENTO", 2000, E},
    {u"OBSERVACAO DA FATURA", 6000, E},
    {u"CTRL", 1000, E},
    {u"NR CTRL", 1200, E},
    {u"DT CTRL", 1200, E},
    {u"CTRLS", 1200, E},
    {u"NR CTRLS", 1200, E},
    {u"NR ERM", 1200, E},
    {u"DT ERM", 1200, E},
    {u"PRC_ERM", 2000, E},
    {u"PARCELA", 1000, E},
    {u"vOrig", 1200, E},
    {u"vAcre", 1200, E},
    {u"vDesc", 1200, E},
    {u"DT ENTRADA", 1300, E},
    {u"NF NFE", 1500, E},
    {u"DT NFE", 1200, E},
    {u"NR FAT", 1000, E},
    {u"nFAT", 1000, E},
    {u"NR RECEITA", 1100, E},
    {u"vFat", 1500, E},
    {u"QDTE", 1000, E},
    {u"vTotProd", 1500, E},
    {u"vTotFrete", 1500, E},
    {u"vTotSeguro", 1500, E},
    {u"vTotOutros", 1500, E},
    {u"vTotDesc", 1500, E},
    {u"vTotIPI", 1500, E},
    {u"vTotIST", 1500, E},
    {u"vTotNF", 1500, E},
    {u"vTotReceita", 1500, E},
    {u"STATUS DEVOLUÇÃO", 3000, E},
    {u"STATUS PROCESSO", 10000, E},
}};

// The standard model: "ITEM", then the selection grid's columns 1 to 48, then "STATUS".
const std::array<ui::Grade::Cabecalho, 50> kPendentes = [] {
    std::array<ui::Grade::Cabecalho, 50> a{};
    a[0] = {u"ITEM", 1000, C};
    // The headings keep their selection index, which lets copiarPendentes copy cell k to cell k.
    // kSelecao must stay defined above, since this array is built from it.
    for (size_t i = 1; i <= 48; ++i)
        a[i] = kSelecao[i];
    a[49] = {u"STATUS", 10000, E};
    return a;
}();

// Filled through kOrigemKuv, entry by entry: the first column copies selection column 10 and the
// second copies column 33. IR, STATUS and DT PPGTO have -1 there and stay blank. A column added
// here needs its entry at the same place in that table.
const std::array<ui::Grade::Cabecalho, 14> kPendentesKuv = {{
    {u"NF ENVIO", kLarguraFatura, C},
    {u"NF ENTRADA", 1500, E},
    {u"IR", 1200, E},
    {u"STATUS", 1200, E},
    {u"ORDEM COMPRA", 1500, E},
    {u"DT.NFS", 1200, E},
    {u"DT.SAIDA", 1200, C},
    {u"PN CLIENTE", 1500, E},
    {u"QTDE", 1000, E},
    {u"VL.OCC", 1500, E},
    {u"VL.TOTAL", 1500, E},
    {u"VL.NF", 1500, E},
    {u"DT PPGTO", 1200, E},
    {u"STATUS DEV", 3000, E},
}};
// The customised model: the one column its legend names.
const std::array<ui::Grade::Cabecalho, 1> kPendentesPersonalizada = {{{u"NR RECEITA", 1100, E}}};
// The selection column each KUV column copies; -1 leaves it empty.
constexpr std::array<int, 14> kOrigemKuv = {10, 33, -1, -1, 15, 11, 26, 16, 39, 38, 48, 47, -1, 49};

// celulasRelatorio fills these by the rel:: indexes and, for the purchase order, part number and
// item quantity, by the plain numbers 10, 11 and 12. Moving a column means changing both kinds.
const std::array<ui::Grade::Cabecalho, 14> kRelatorio = {{
    {u"FATURA", kLarguraFatura, C},
    {u"NR NFFAT", kLarguraNotaModelo, E},
    {u"DT NFFAT", 1200, E},
    {u"VENCTO", 1200, E},
    {u"VL.FATURA", 1500, E},
    {u"DOCUMENTO", 2000, E},
    {u"DATA PREV", 1200, E},
    {u"Dados AD PRODUTO", 5000, E},
    {u"NR DF", 1500, E},
    {u"DT DF", 1200, E},
    {u"ORDEM DE COMPRA", 2500, E},
    {u"PN CLIENTE", 2500, E},
    {u"QTDE ITEMS", 1500, E},
    {u"NR PrevPag", 1200, E},
}};

const std::array<ui::Grade::Cabecalho, 7> kImportacao = {{
    {u"SEL", 1000, C},
    {u"FATURA", kLarguraFatura, E},
    {u"VL.FATURA", 1500, E},
    {u"NR NFFATURA", 1500, E},
    {u"DT NFFATURA", 1500, E},
    {u"IR CLIENTE", 1500, E},
    {u"DT VCTO", 1500, E},
}};

const std::array<ui::Grade::Cabecalho, 9> kExtrato = {{
    {u"OS", 1000, C},
    {u"PRODUTO", 5000, E},
    {u"PN CLIENTE", 3000, E},
    {u"NR NFE", 1200, E},
    {u"DT NFE", 1500, E},
    {u"SERIAL DO CLIENTE", 1800, E},
    {u"VL.FATURA", 1500, C},
    {u"NR NFS", 1200, E},
    {u"DT NFS", 1500, E},
}};

// A null field becomes an empty cell. The function shares its name with the namespace texto, but a
// name before :: is never looked up as a function, so texto::Dinheiro still resolves.
QString texto(const db::Campo &c)
{
    return c.value_or(QString());
}

std::optional<texto::Dinheiro> dinheiro(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::Dinheiro::doBanco(*c, texto::Arredondamento::MetadeParaCima);
}

// Tries an exact integer first, so large whole numbers do not pass through a double and lose
// digits; the double is only the fallback for text with decimals.
std::optional<qint64> inteiro(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    bool ok = false;
    const qint64 v = c->toLongLong(&ok);
    if (ok)
        return v;
    // A DECIMAL count ("3.00") is still a count.
    const double d = c->toDouble(&ok);
    // The cast cuts toward zero: "3.00" gives 3, and "3.75" also gives 3. Text that is no number
    // at all gives nullopt, as a null field does.
    return ok ? std::optional<qint64>(static_cast<qint64>(d)) : std::nullopt;
}

// Runs of the selection grid's columns filled alike, from their first column on:
// texts as stored, and money that shows 0,00 for none.
constexpr QStringView kTextosCobranca[] = {u"TIPO_OPFI",  u"FORMA_OPFI", u"OPERACAO_FINANCEIRA",
                                           u"ORDEM_COMPRA", u"PN_CLIENTE", u"QTD_IPRNF",
                                           u"DOCUMENTO",  u"OBSERVACAO", u"CTRL"};
constexpr QStringView kValoresParcela[] = {u"vOrig", u"vACRE", u"vDESC"};
constexpr QStringView kTotaisNota[] = {u"vTotPROD", u"vTotFrete", u"vTotSeguro", u"vTotOutros", u"vTotDesc",
                                       u"vTotIPI",  u"vTotIST",   u"vTotNF",     u"vTotReceita"};

// Writes one cell per name, starting at `primeira`. The list must already have its full size,
// because cells are assigned by index and not appended.
void textos(QStringList &c, const db::Linha &l, int primeira, std::span<const QStringView> nomes)
{
    for (QStringView nome : nomes)
        c[primeira++] = texto(l.campo(nome));
}

void valores(QStringList &c, const db::Linha &l, int primeira, std::span<const QStringView> nomes)
{
    for (QStringView nome : nomes)
        c[primeira++] = dinheiroTela(l.campo(nome), QStringLiteral("0,00"));
}

} // namespace

// These spans view constant arrays that live as long as the program, so a caller may keep them.
std::span<const ui::Grade::Cabecalho> colunasSelecao() { return kSelecao; }
std::span<const ui::Grade::Cabecalho> colunasPendentes() { return kPendentes; }
std::span<const ui::Grade::Cabecalho> colunasRelatorio() { return kRelatorio; }
std::span<const ui::Grade::Cabecalho> colunasImportacao() { return kImportacao; }
std::span<const ui::Grade::Cabecalho> colunasExtrato() { return kExtrato; }

// Pads with zeros to at least nine digits: 1234 gives 000001234, and a longer number is shown
// whole. A null or non-numeric field gives an empty text, which notaComModelo uses to detect a
// missing number.
QString noveDigitos(const db::Campo &c)
{
    const auto n = inteiro(c);
    return n ? QStringLiteral("%1").arg(*n, 9, 10, QLatin1Char('0')) : QString();
}

QString dataTela(const db::Campo &c)
{
    if (!c)
        return QString();
    const auto d = texto::lerDataBanco(*c);
    return d ? d->toString(u"dd/MM/yyyy") : QString();
}

// `seNulo` is returned whenever no amount results, so each caller decides how a missing value
// looks.
QString dinheiroTela(const db::Campo &c, const QString &seNulo)
{
    const auto d = dinheiro(c);
    return d ? d->formatar() : seNulo;
}

QString cotacaoTela(const db::Campo &c)
{
    if (!c)
        return QString();
    const auto t = texto::Taxa::doBanco(*c, texto::Arredondamento::MetadeParaCima);
    return t ? ui::formato::taxa3(*t) : QString();
}

// Without a number there is no prefix either, so the cell stays empty. Number 123 with model "2"
// gives "NFSe .: 000000123"; a model other than 1 or 2 leaves the nine digits alone.
QString notaComModelo(const db::Campo &numero, const db::Campo &modelo)
{
    const QString n = noveDigitos(numero);
    if (n.isEmpty())
        return n;
    const QString m = texto(modelo).trimmed();
    if (m == u"2")
        return QStringLiteral("NFSe .: ") + n;
    if (m == u"1")
        return QStringLiteral("NFe .: ") + n;
    return n;
}

QString valorPorItem(const db::Campo &total, const db::Campo &itens)
{
    const auto t = dinheiro(total);
    const auto n = inteiro(itens);
    // A count of zero must stop here, before the division. That includes a fraction below one:
    // "0.50" is cut to 0 by inteiro and shows 0,00. A total of 100,00 over 4 items gives 25,00.
    if (!t || !n || *n == 0)
        return QStringLiteral("0,00");
    return t->dividido(*n, texto::Arredondamento::MetadeParaCima).formatar();
}

// Null gives an empty cell, while a field that is present but blank falls through to "OUTROS".
QString statusDevolucao(const db::Campo &prnf)
{
    if (!prnf)
        return QString();
    const QString p = prnf->trimmed();
    if (p == u"1" || p == u"6" || p == u"7")
        return QStringLiteral("GOOD-OK");
    if (p == u"4")
        return QStringLiteral("DIV REPARADO");
    return QStringLiteral("OUTROS");
}

QStringList celulasSelecao(const db::Linha &l)
{
    const auto campo = [&l](QStringView nome) { return l.campo(nome); };
    // All 51 cells exist from the start, because the lines below assign by index. A cell that
    // nothing assigns stays blank, as the mark in column 0 does.
    QStringList c(51);
    c[1] = noveDigitos(campo(u"NR_FATURA"));
    // The name only when the party type and code are both there.
    if (l.campo(u"TIPO_RS") && l.campo(u"cRS"))
        c[2] = texto(campo(u"RAZAO_SOCIAL"));
    c[3] = dataTela(campo(u"DT_VCTO"));
    c[4] = dinheiroTela(campo(u"vFATURA"));
    c[5] = texto(campo(u"MOEDA_ORIGINAL"));
    c[6] = cotacaoTela(campo(u"INDICE"));
    c[7] = dinheiroTela(campo(u"vFATURA"));
    c[8] = notaComModelo(campo(u"NR_NFFat"), campo(u"mDFat"));
    c[9] = dataTela(campo(u"DT_NFFat"));
    c[10] = noveDigitos(campo(u"NR_NFFat"));
    c[11] = dataTela(campo(u"DT_NFFat"));
    // The nine names fill columns 12 to 20, so the next single cell is 21. A name added to the run
    // would spill into it.
    textos(c, l, 12, kTextosCobranca);
    // Only a control of kind "NR NFE" is treated as a note number and padded. Any other control
    // number is shown as stored, which also keeps values that are not numeric.
    c[21] = texto(campo(u"CTRL")) == u"NR NFE" ? noveDigitos(campo(u"NR_CTRL")) : texto(campo(u"NR_CTRL"));
    c[22] = dataTela(campo(u"DT_CTRL"));
    c[23] = texto(campo(u"TIPO_CTRLS"));
    c[24] = texto(campo(u"NR_CTRLS"));
    c[25] = texto(campo(u"NR_ERM"));
    c[26] = dataTela(campo(u"DT_FIN"));
    c[27] = texto(campo(u"PRC_ERM"));
    c[28] = texto(campo(u"NR_PAR"));
    valores(c, l, 29, kValoresParcela);
    c[33] = noveDigitos(campo(u"NR_NFE"));
    c[34] = dataTela(campo(u"DT_NFE"));
    c[35] = texto(campo(u"NR_FAT"));
    c[36] = texto(campo(u"nFat"));
    c[37] = texto(campo(u"NR_RECEITA"));
    c[38] = valorPorItem(campo(u"vTotFat"), campo(u"QTD_ITEM"));
    c[39] = texto(campo(u"QTD_ITEM"));
    // Nine totals from column 40 end at 48, just before the return status.
    valores(c, l, 40, kTotaisNota);
    c[49] = statusDevolucao(campo(u"PRNF"));
    c[50] = texto(campo(u"STATUS"));
    return c;
}

QStringList celulasRelatorio(const db::Linha &l)
{
    QStringList c(14);
    c[rel::FATURA] = noveDigitos(l.campo(u"NR_FATURA"));
    c[rel::NR_NFFAT] = notaComModelo(l.campo(u"NR_NFFat"), l.campo(u"mDFat"));
    c[rel::DT_NFFAT] = dataTela(l.campo(u"DT_NFFat"));
    c[rel::VENCTO] = dataTela(l.campo(u"DT_VCTO"));
    c[rel::VL_FATURA] = dinheiroTela(l.campo(u"vFATURA"));
    c[rel::DOCUMENTO] = texto(l.campo(u"IR_CLIENTE"));
    c[rel::DATA_PREV] = dataTela(l.campo(u"DT_PREVPAG"));
    c[rel::DADOS_AD] = texto(l.campo(u"infAdProd"));
    c[rel::NR_DF] = noveDigitos(l.campo(u"NR_DF"));
    c[rel::DT_DF] = dataTela(l.campo(u"DT_DF"));
    c[10] = texto(l.campo(u"OCC"));
    c[11] = texto(l.campo(u"PN_CLIENTE"));
    c[12] = texto(l.campo(u"QTD_IPRNF"));
    c[rel::NR_PREVPAG] = texto(l.campo(u"NR_PrevPag"));
    return c;
}

// A line that matched no instalment still gives a row, with its payment document and date from the
// workbook. DT VCTO shows the customer's expected payment date, not the invoice's due date.
QStringList celulasImportacao(const LinhaCasada &l)
{
    QStringList c(7);
    // Every line starts marked; a line without an invoice writes nothing when saved.
    c[imp::SEL] = kMarca;
    if (l.NR_FATURA)
        c[imp::FATURA] = QStringLiteral("%1").arg(*l.NR_FATURA, 9, 10, QLatin1Char('0'));
    if (l.valor)
        c[imp::VL_FATURA] = l.valor->formatar();
    if (l.nrNota)
        c[3] = QStringLiteral("%1").arg(*l.nrNota, 9, 10, QLatin1Char('0'));
    if (l.dataNota)
        c[4] = l.dataNota->toString(u"dd/MM/yyyy");
    c[imp::IR_CLIENTE] = l.origem.ir;
    c[imp::DT_VCTO] = l.origem.previsao.toString(u"dd/MM/yyyy");
    return c;
}

QStringList celulasExtrato(const db::Linha &l)
{
    QStringList c(9);
    c[0] = texto(l.campo(u"NR_OS"));
    c[1] = texto(l.campo(u"NOME_PRODUTO"));
    c[2] = texto(l.campo(u"PN_CLIENTE"));
    c[3] = noveDigitos(l.campo(u"NR_NFE"));
    c[4] = dataTela(l.campo(u"DT_NFE"));
    c[5] = texto(l.campo(u"SERIAL_CLIENTE"));
    c[6] = dinheiroTela(l.campo(u"vTotReceita"));
    c[7] = noveDigitos(l.campo(u"NR_DF"));
    c[8] = dataTela(l.campo(u"DT_DF"));
    return c;
}

namespace {

// The marked rows of the selection grid, each as the cells of the other grid's columns.
void copiarMarcadas(const ui::Grade &selecao, ui::Grade &destino,
                    const std::function<QStringList(int linha, int item)> &celulas)
{
    std::vector<QStringList> linhas;
    // Counts marked rows only, so marks on rows 2, 5 and 7 give items 1, 2 and 3.
    int item = 0;
    for (int r = 1; r < selecao.linhas(); ++r)
        if (selecao.texto(r, sel::SEL) == kMarca)
            linhas.push_back(celulas(r, ++item));
    // Rows are gathered first and added in one call; with nothing marked, the list is empty.
    destino.adicionarLinhas(linhas);
}

} // namespace

// Each layout function pairs with the copy function of the same ending, whose rows have exactly
// that many cells: 50 here, 14 for Kuv and 1 for Personalizada.
void ajustarPendentes(ui::Grade &pendentes)
{
    pendentes.montarDeNovo(kPendentes);
}

void ajustarPendentesKuv(ui::Grade &pendentes)
{
    pendentes.montarDeNovo(kPendentesKuv);
}

void ajustarPendentesPersonalizada(ui::Grade &pendentes)
{
    pendentes.montarDeNovo(kPendentesPersonalizada);
}

void copiarPendentes(const ui::Grade &selecao, ui::Grade &pendentes)
{
    copiarMarcadas(selecao, pendentes, [&selecao](int r, int item) {
        QStringList c(50);
        // The running item number takes the place of the mark, which is why the copy below starts
        // at 1.
        c[0] = QString::number(item);
        for (int k = 1; k < 50; ++k)
            c[k] = selecao.texto(r, k);
        return c;
    });
}

void copiarPendentesKuv(const ui::Grade &selecao, ui::Grade &pendentes)
{
    copiarMarcadas(selecao, pendentes, [&selecao](int r, int) {
        QStringList c(14);
        for (size_t k = 0; k < kOrigemKuv.size(); ++k)
            if (kOrigemKuv[k] >= 0)
                c[static_cast<int>(k)] = selecao.texto(r, kOrigemKuv[k]);
        return c;
    });
}

void copiarPendentesPersonalizada(const ui::Grade &selecao, ui::Grade &pendentes)
{
    copiarMarcadas(selecao, pendentes,
                   [&selecao](int r, int) { return QStringList{selecao.texto(r, sel::NR_RECEITA)}; });
}

} // namespace arv::lancamentos::previsao::grades
