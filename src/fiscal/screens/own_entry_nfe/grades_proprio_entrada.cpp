/*
 * Lays out and fills the grids of the own-entry screen, turning database rows into formatted text
 * cells. Each AJUSTAR function sets headings and widths, and a CARREGAR function runs that layout
 * through the caller's guard, reads by receipt, expense or volume key, builds the rows in memory
 * and hands them to the grid in one call. Cells meet their headings by position alone, so a
 * heading table and the row built for it must change together. Every loader returns a row count,
 * where 0 stands both for a missing key and for a read without rows. No state is kept here between
 * calls.
 */
#include "fiscal/screens/own_entry_nfe/grades_proprio_entrada.h"

#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/own_entry_nfe/proprio_entrada_dados.h"

#include <QPalette>

#include <vector>

namespace arv::fiscal::proprio_entrada {

using namespace Qt::StringLiterals;
namespace fmt = ui::formato;

namespace {

using A = ui::Grade::Alinhamento;
using Cab = ui::Grade::Cabecalho;
constexpr A C = A::CentroCentro;
constexpr A E = A::EsquerdaCentro;
constexpr A G = A::Geral;

void passo(const GuardaPasso &guarda, QStringView procedimento, const std::function<void()> &corpo)
{
    // The guard is optional: an empty one runs the body directly, otherwise the guard receives the
    // procedure tag and the body and takes over the call.
    if (guarda)
        guarda(procedimento, corpo);
    else
        corpo();
}

QString txt(const db::Linha &l, QStringView coluna)
{
    // A null column and an empty text look the same after this, so code that must tell them apart
    // tests the field itself, as the bill loader does for TIPO_RS and cRS.
    return l.campo(coluna).value_or(QString());
}

// "000" of a volume count, as many digits as it has beyond three.
QString tresDigitos(const db::Campo &c)
{
    return vista::zeros(c, 3);
}

constexpr Cab kRmerc[] = {
    {u"ITEM", 800, C},         {u"CODIGO", 750, E},       {u"PRODUTO", 5000, E}, {u"QTDE", 800, C},
    {u"VL UNITARIO", 1300, G}, {u"VL TOTAL", 1300, G},    {u"NR OCF", 1300, G},  {u"NR PCFOR", 1300, G},
    {u"NCM", 1000, G},         {u"CEST", 1000, G},
};

constexpr Cab kRelDados[] = {
    {u"ITEM", 900, C},       {u"idRELRMR", 900, E},   {u"CODPROD", 900, E},       {u"NOME DO PRODUTO", 3500, E},
    {u"PN CLIENTE", 1400, E}, {u"NR VDA", 1200, C},   {u"SERIE PECA", 1200, C},   {u"CTRLE INTERNO", 1400, C},
};

// Positions matter beyond the row order: the bill loader widens columns 0 and 8, counted from
// zero, which are DUPLICATA and NOTA FISCAL / DATA. Inserting a heading before either one means
// changing those indexes too.
constexpr Cab kDuplicatas[] = {
    {u"DUPLICATA", 1000, C},          {u"PARCELA", 900, E},          {u"RAZAO SOCIAL", 5000, E},
    {u"VENCTO", 1200, E},             {u"VL.DUPLICATAMO", 1500, E},  {u"MOEDA ORIGINAL", 1800, E},
    {u"CFMO", 800, C},                {u"VL.DUPLICATA", 1500, E},    {u"NOTA FISCAL / DATA", 2000, E},
    {u"TIPO PAGAMENTO", 2000, E},     {u"FORMA PAGAMENTO", 2000, E}, {u"PAGAMENTO", 2000, E},
    {u"DOCUMENTO", 4000, E},          {u"DATA PGTO", 1500, E},       {u"VALOR PGTO", 1500, E},
    {u"STATUS", 10000, E},
};

constexpr Cab kOcf[] = {
    {u"NR OCF", 900, C},
    {u"ORDEM COMPRA", 1500, C},
    {u"RAZAO SOCIAL", 5000, E},
    {u"VALIDADE", 1200, C},
    {u"VALOR", 1200, C},
    {u"MOEDA", 1200, C},
    {u"CFMO", 1200, C},
    {u"TIPO OPERAÇÃO FINANCEIRA", 3000, C},
    {u"FORMA OPERAÇÃO FINANCEIRA", 3000, C},
    {u"OPERAÇÃO FINANCEIRA", 3000, C},
    {u"EMISSÃO", 1200, C},
    {u"ENTREGA", 1200, C},
    {u"NR PCFOR", 1000, C},
    {u"STATUS ARVENTIS", 7500, E},
};

constexpr Cab kPcfor[] = {
    {u"NR PCFOR", 1000, C},
    {u"NR OCF", 1000, C},
    {u"ORDEM COMPRA", 1500, C},
    {u"ESTOQUE", 5000, E},
};

} // namespace

void AJUSTAR_GRIDRMERC_PEDIDO(ui::Grade &grade)
{
    grade.montarDeNovo(kRmerc);
    grade.show();
    // The grid stays disabled from here until its loader has added at least one row.
    grade.setEnabled(false);
}

int CARREGAR_GRIDRMERC_PEDIDO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDRMERC_PEDIDO", [&] { AJUSTAR_GRIDRMERC_PEDIDO(grade); });
    if (!rmr)
        return 0;
    const db::Resultado r = lerPedidosRecebidos(*rmr);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r)
        linhas.push_back({txt(l, u"ITEM"), txt(l, u"CODIGO"), txt(l, u"NOME_PRODUTO"), fmt::numero(l.campo(u"QTDE")),
                          fmt::dinheiro(l.campo(u"vUNITARIO")), fmt::dinheiro(l.campo(u"vTOTAL")),
                          txt(l, u"NR_OCF"), txt(l, u"NR_PCFOR"), txt(l, u"NCM"), txt(l, u"CEST")});
    // Returning here leaves the headings shown and the grid disabled, as the layout step set it.
    if (linhas.empty())
        return 0;
    grade.adicionarLinhas(linhas);
    grade.setEnabled(true);
    return static_cast<int>(linhas.size());
}

void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Grade &grade)
{
    grade.montarDeNovo(kRelDados);
}

int CARREGAR_GRIDRMRRELDADOS_AQUISICAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDRELDADOS_SERVICO", [&] { AJUSTAR_GRIDRELDADOS_SERVICO(grade); });
    if (!rmr)
        return 0;
    // A line has no sale number: that heading stays empty.
    std::vector<QStringList> linhas;
    for (const db::Linha &l : lerLinhasRecebimento(*rmr))
        linhas.push_back({txt(l, u"ITEM"), txt(l, u"NR_RELDADOS"), txt(l, u"CODPROD"), txt(l, u"NOME_PRODUTO"),
                          txt(l, u"PN_CLIENTE"), QString(), txt(l, u"SERIE_PECA"), txt(l, u"CTRL_INTERNO")});
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

void AJUSTAR_GRIDESPECIEVOL(ui::Grade &grade, qint16 idtEmb)
{
    // The table is built on each call because its first heading depends on the packaging type: 2
    // gives ITEM, any other value gives OS UTIL. The loader picks the first cell by the same test,
    // so both must agree.
    const Cab colunas[] = {
        {idtEmb == 2 ? u"ITEM" : u"OS UTIL", 1000, C},
        {u"QTD VOL", 900, G},
        {u"MARCA VOL", 2000, G},
        {u"DIMENSAO VOL", 2000, G},
        {u"PESO LIQUIDO", 2000, E},
        {u"PESO BRUTO", 2000, C},
        {u"VOL TOTAL", 1000, C},
        {u"VOL NF", 1000, C},
        {u"NR LACRE", 2000, C},
        {u"COMPROVANTE", 2500, C},
        {u"ESPECIE VOL", 2500, C},
    };
    grade.montarDeNovo(colunas);
    grade.show();
}

int CARREGAR_GRIDESPECIEVOL(ui::Grade &grade, const ChaveVolumes &chave, const GuardaPasso &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDESPECIEVOL", [&] { AJUSTAR_GRIDESPECIEVOL(grade, chave.idtEmb); });
    // Type 2 is tested first and reads by transport id, whatever tpNF or the receipt hold. Any
    // other type needs both tpNF "0" and a receipt: type 1 with tpNF "1" returns 0 with the
    // headings already laid out.
    db::Resultado r;
    if (chave.idtEmb == 2)
        r = lerVolumesLacrados(chave.idTransp);
    else if (chave.tpNF == u"0" && chave.rmr)
        r = lerVolumesDoRecebimento(*chave.rmr);
    else
        return 0; // no key the view holds reads the volumes of a document that is no entry
    std::vector<QStringList> linhas;
    int numero = 0;
    for (const db::Linha &l : r) {
        // The counter is shown only for type 2, where three volumes read 1, 2, 3 under ITEM; the
        // other type shows NR_OS from the row instead.
        ++numero;
        linhas.push_back({chave.idtEmb == 2 ? QString::number(numero) : txt(l, u"NR_OS"), txt(l, u"QTD_VOL"),
                          txt(l, u"MARCA"), txt(l, u"nVOL"), fmt::numero(l.campo(u"PESO_LIQUIDO")),
                          fmt::numero(l.campo(u"PESO_BRUTO")),
                          tresDigitos(l.campo(u"VOL_TOTAL")), tresDigitos(l.campo(u"VOL_NF")), txt(l, u"NR_LACRE"),
                          txt(l, u"COMPROVANTE"), txt(l, u"ESPECIE_VOL")});
    }
    if (linhas.empty())
        return 0;
    grade.adicionarLinhas(linhas);
    // The palette is changed on a copy and set back, so only the text colour differs. An empty
    // read returns earlier and leaves the palette untouched.
    QPalette p = grade.palette();
    p.setColor(QPalette::Text, Qt::blue);
    grade.setPalette(p);
    grade.setEnabled(true);
    // The fill ends on the last volume, in the last column the layout moved to,
    // with the first columns still in view.
    grade.definirLinhaAtual(static_cast<int>(linhas.size()));
    // Columns count from zero: the eleven headings make this index 10, ESPECIE VOL.
    grade.definirColunaAtualSemRolar(grade.colunas() - 1);
    return static_cast<int>(linhas.size());
}

void AJUSTAR_GRIDPAGAMENTO(ui::Grade &grade)
{
    grade.montarDeNovo(kDuplicatas);
    grade.show();
}

int CARREGAR_GRIDPAGAMENTO(ui::Grade &grade, std::optional<qint32> nrDespesa, bool comPagamentos,
                           const GuardaPasso &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDPAGAMENTO", [&] { AJUSTAR_GRIDPAGAMENTO(grade); });
    if (!nrDespesa)
        return 0;
    // Bills and payments come back together, the payments in a map keyed by bill number, so the
    // loop below looks each one up without a further read.
    const Duplicatas d = lerDuplicatas(*nrDespesa, comPagamentos);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(d.linhas.linhas()));
    for (const db::Linha &l : d.linhas) {
        // The name is shown only when the party's type and code are both present; with either one
        // null the cell stays blank even if the row carries a RAZAO_SOCIAL.
        const bool temParte = l.campo(u"TIPO_RS").has_value() && l.campo(u"cRS").has_value();
        QString nota;
        // The note number decides the whole cell: without it the cell is empty, even when DT_DF
        // has a date.
        if (const db::Campo &nr = l.campo(u"NR_DF"))
            nota = fmt::numeroNoveDigitos(*nr) + u" - "_s + fmt::data(l.campo(u"DT_DF"));
        QString dataPago, valorPago;
        // The bill number is narrowed to 32 bits for the map lookup. A bill with no entry is still
        // listed, with its payment date and amount blank.
        const auto pago = d.pagamentos.find(static_cast<qint32>(l.inteiro(u"NR_DUPLICATA")));
        if (pago != d.pagamentos.end()) {
            // Date and amount are optional separately, so a bill can show one without the other.
            if (pago->second.ultimaData)
                dataPago = pago->second.ultimaData->toString(u"dd/MM/yyyy"_s);
            if (pago->second.ultimoValor)
                valorPago = pago->second.ultimoValor->formatar();
        }
        linhas.push_back({fmt::numeroNoveDigitos(txt(l, u"NR_DUPLICATA")), txt(l, u"NR_PAR"),
                          temParte ? txt(l, u"RAZAO_SOCIAL") : QString(), fmt::data(l.campo(u"DT_VCTO")),
                          fmt::dinheiro(l.campo(u"vDUPLICATA")), txt(l, u"MOEDA_ORIGINAL"),
                          fmt::taxa3(l.campo(u"INDICE")), fmt::dinheiro(l.campo(u"vDUPLICATA")), nota,
                          txt(l, u"TIPO_OPFI"), txt(l, u"FORMA_OPFI"), txt(l, u"OPERACAO_FINANCEIRA"),
                          txt(l, u"DOCUMENTO"), dataPago, valorPago, txt(l, u"STATUS")});
    }
    // The returned count is the one the grid reports for this limited add, not the number of bills
    // read.
    const int mostradas = grade.adicionarLinhasLimitado(linhas);
    // Nine digits and the note with its date do not fit the widths of the old font.
    grade.alargarAoConteudo({0, 8});
    return mostradas;
}

void AJUSTAR_GRIDFIN_OCF_RELACAO(ui::Grade &grade)
{
    grade.montarDeNovo(kOcf);
}

int CARREGAR_GRIDFIN_OCF_RELACAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda)
{
    passo(guarda, u"AJUSTAR_GRIDFIN_OCF_RELACAO", [&] { AJUSTAR_GRIDFIN_OCF_RELACAO(grade); });
    if (!rmr)
        return 0;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : lerOcfsRecebidas(*rmr))
        linhas.push_back({txt(l, u"NR_OCF"), txt(l, u"OCF"), txt(l, u"RAZAO_SOCIAL"), fmt::data(l.campo(u"DT_VALOC")),
                          fmt::dinheiro(l.campo(u"vOCF")), txt(l, u"MOEDA_ORIGINAL"), fmt::taxa3(l.campo(u"CFMO")),
                          txt(l, u"TIPO_OPFI"), txt(l, u"FORMA_OPFI"), txt(l, u"OPERACAO_FINANCEIRA"),
                          fmt::data(l.campo(u"DT_EM")), fmt::data(l.campo(u"DT_PRZ")), txt(l, u"NR_PCFOR"),
                          txt(l, u"STATUS")});
    // With no rows the layout has run, but show() is not called, so the grid keeps the visibility
    // it had.
    if (linhas.empty())
        return 0;
    grade.adicionarLinhas(linhas);
    grade.show();
    return static_cast<int>(linhas.size());
}

// Lays out the supplier-order columns; the OCF list has its own layout in
// AJUSTAR_GRIDFIN_OCF_RELACAO.
void AJUSTAR_GRIDFIN_OCF(ui::Grade &grade)
{
    grade.montarDeNovo(kPcfor);
}

int CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda)
{
    // Without a receipt there is nothing to read: the grid is left as it stands.
    if (!rmr)
        return 0;
    // The layout comes after the receipt check here, while the other loaders lay out first and
    // then check their key. Moving it up would rebuild the grid even without a receipt.
    passo(guarda, u"AJUSTAR_GRIDFIN_OCF", [&] { AJUSTAR_GRIDFIN_OCF(grade); });
    std::vector<QStringList> linhas;
    for (const db::Linha &l : lerPedidosFornecedor(*rmr))
        linhas.push_back({txt(l, u"NR_PCFOR"), txt(l, u"NR_OCF_RECEBIDA"), txt(l, u"OCF"), txt(l, u"NOME_ESTOQUE")});
    if (linhas.empty())
        return 0;
    grade.adicionarLinhas(linhas);
    grade.show();
    return static_cast<int>(linhas.size());
}

} // namespace arv::fiscal::proprio_entrada
