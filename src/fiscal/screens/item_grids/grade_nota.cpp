/*
 * Turns a layout and a grid kind into the columns of the invoice-item grid and applies them to a
 * grid. The headings, widths and alignments sit in constant tables, one per block of columns;
 * colunasGradeNota joins the blocks the layout reaches, and acrescentar swaps in the headings that
 * differ by kind. MONTAR_GRID_NOTA then either rebuilds the grid from that list or, for a layout
 * it does not know, writes the first six columns onto the grid as it stands. The blocks must stay
 * contiguous and in column order, because the rebuild takes a column's place in the list as its
 * index.
 */
#include "fiscal/screens/item_grids/grade_nota.h"

#include <algorithm>
#include <span>

namespace arv::fiscal {

namespace {

using A = ui::Grade::Alinhamento;
using C = ColunaNota;
using CC = ColunaNotaControle;
using CE = ColunaNotaEnvio;

constexpr auto E = A::EsquerdaCentro; // 1
constexpr auto M = A::CentroCentro;   // 4

// One column as the tables hold it. The index is stored beside the texts so that variants can be
// matched to it and the narrow layout can write by it.
struct Def {
    int coluna;
    // A literal ending in a zero unit, which QString::fromUtf16 needs to find its end.
    const char16_t *titulo;
    // In twips, 1440 to the inch: 600 is 40 pixels at 96 dpi.
    int largura;
    // Empty means that the layout does not decide the alignment; alinhamentoDe then takes it from
    // the grid.
    std::optional<A> alinhamento;
};

// The kinds as values, so that texts are compared once, in tipoDe, and the block choices and
// variants compare these. Padrao stands for every text without a row of its own.
enum class Tipo { RmxS, Sel, RmeX, Rme, Item, RelRmx, Rmx, RmxSItem, RmeSItem, RelNota, Erm, Padrao };

// Table 1: the head columns of each kind; its last row is the default kind.
struct DefTipo {
    // Null in the default row alone, which tipoDe must skip when it compares names.
    const char16_t *nome;
    Tipo tipo;
    // Columns 0, 1 and 2, in that order.
    Def cabeca[3];
};

// Named rows may go in any order, but the default row must stay last, since tipoDe falls back on
// the position and not on the null name. The named kinds leave column 0 without an alignment; only
// the default kind centres it.
constexpr DefTipo kTipos[] = {
    {u"RMX-S", Tipo::RmxS, {{0, u"SEL", 600, {}}, {1, u"NFE", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"SEL", Tipo::Sel, {{0, u"SEL", 600, {}}, {1, u"ID", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RME-X", Tipo::RmeX, {{0, u"SEL", 600, {}}, {1, u"NFE", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RME", Tipo::Rme, {{0, u"ITEM", 600, {}}, {1, u"CODPROD", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"ITEM", Tipo::Item, {{0, u"ITEM", 600, {}}, {1, u"ID", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RELRMX", Tipo::RelRmx, {{0, u"ITEM", 600, {}}, {1, u"ID", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RMX", Tipo::Rmx, {{0, u"ITEM", 600, {}}, {1, u"ID", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RMX-S-ITEM", Tipo::RmxSItem, {{0, u"ITEM", 600, {}}, {1, u"NFE", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RME-S-ITEM", Tipo::RmeSItem, {{0, u"ITEM", 600, {}}, {1, u"NFE", 1000, M}, {2, u"CODIGO", 900, E}}},
    {u"RELNOTA", Tipo::RelNota, {{0, u"ITEM", 600, {}}, {1, u"ID", 1000, M}, {2, u"cProd", 3500, E}}},
    {u"ERM", Tipo::Erm, {{0, u"NR ERM", 1000, {}}, {1, u"CODPROD", 1000, M}, {2, u"CODIGO", 900, E}}},
    {nullptr, Tipo::Padrao, {{0, u"NR CTRLS", 1000, M}, {1, u"CODPROD", 1000, M}, {2, u"CODIGO", 900, E}}},
};

// Table 2: the same for every kind.
constexpr Def kComuns[] = {
    {C::NOME_DO_PRODUTO, u"NOME DO PRODUTO", 3500, E},
    {C::PN_CLIENTE, u"PN CLIENTE", 1400, E},
    {C::QTDE, u"QTDE", 900, M},
};

// Table 3, columns 6 to 18.
constexpr Def kControle[] = {
    {CC::CTRL, u"CTRL", 800, E},
    {CC::NR_CTRL, u"NR CTRL", 1200, E},
    {CC::SERIE, u"SERIE", 1500, E},
    {CC::CTRLI, u"CTRLI", 800, M},
    {CC::SERIAL_CLIENTE, u"SERIAL CLIENTE", 2500, M},
    {CC::QTD_VOL, u"QTD VOL", 1000, E},
    {CC::SETOR, u"SETOR", 1000, E},
    {CC::SIT_ITEM, u"SIT ITEM", 1500, E},
    {CC::CODPROD, u"CODPROD", 1200, E},
    {CC::TIPO_RAZAO, u"TIPO RAZAO", 1500, E},
    {CC::RAZAO_SOCIAL, u"RAZAO SOCIAL", 5000, E},
    {CC::CCSP, u"CCSP", 900, E},
    {CC::RMR, u"RMR", 900, E},
};

// The other reading of columns 6 to 18, for the kinds outside usaControle. The same index thus
// means different things by kind: column 9 is NCM here and CTRLI in kControle, so a cell must be
// read with the index struct that fits the grid's kind.
constexpr Def kValores[] = {
    {C::UN, u"UN", 900, M},
    {C::QTDE_TRIB, u"QTDE_TRIB", 1400, M},
    {C::uTRIB, u"uTRIB", 900, M},
    {C::NCM, u"NCM", 1800, M},
    {C::VL_UNITARIO, u"VL.UNITARIO", 1800, M},
    {C::VL_TOTAL, u"VL.TOTAL", 1800, M},
    {C::VL_FRETE, u"VL.FRETE", 1800, M},
    {C::VL_SEGURO, u"VL.SEGURO", 1800, M},
    {C::VL_DESC, u"VL.DESC", 1800, M},
    {C::VL_OUTROS, u"VL.OUTROS", 1800, M},
    {C::VL_IPI, u"VL.IPI", 1800, M},
    {C::VL_IST, u"VL.IST", 1800, M},
    {C::VL_NF, u"VL.NF", 1800, M},
};

// Table 4, columns 19 to 36.
constexpr Def kEnvio[] = {
    {CE::NCM, u"NCM", 1000, E},
    {CE::Orig, u"Orig", 600, E},
    {CE::IDpRNF, u"IDpRNF", 1000, E},
    {CE::ETIQUETA, u"ETIQUETA", 1000, E},
    {CE::DATA_NFE, u"DATA NFE", 1500, E},
    {CE::VALOR_NFE, u"VALOR NFE", 1500, E},
    {CE::ORDEM_COMPRA, u"ORDEM COMPRA", 2000, E},
    {CE::NR_OCC, u"NR_OCC", 1500, E},
    {CE::LSTR, u"LSTR", 1000, E},
    {CE::STATUS_DEVOLUCAO, u"STATUS DEVOLUÇÃO", 2500, E},
    {CE::Stdev, u"Stdev", 900, E},
    {CE::RSTR, u"RSTR", 900, E},
    {CE::PN_DIVERGE, u"PN DIVERGE", 2500, E},
    {CE::VEN, u"VEN", 1500, E},
    {CE::NR_LACRE, u"NR LACRE", 1500, E},
    {CE::DOCUMENTO, u"DOCUMENTO", 4000, E},
    {CE::ETQ_PROD, u"ETQ PROD", 1200, E},
    {CE::STATUS, u"STATUS", 10000, E},
};

// The other reading of columns 19 to 36, for the kinds outside usaEnvio. RME, RME-X and RME-S-ITEM
// combine it with kControle, so control columns do not imply shipping columns.
constexpr Def kDetalhe[] = {
    {C::VL_UNITRIB, u"VL.UNITRIB", 1800, M},
    {C::INFO_ADICIONAL, u"INFO ADICIONAL", 6000, M},
    {C::cEanTrib, u"cEanTrib", 1000, M},
    {C::EXTIPI, u"EXTIPI", 800, M},
    {C::CEST, u"CEST", 1000, M},
    {C::GENERO, u"GENERO", 1000, M},
    {C::Titem, u"Titem", 700, M},
    {C::Origem, u"Origem", 700, M},
    {C::indTot, u"indTot", 700, M},
    {C::XPED, u"XPED", 1200, M},
    {C::nItenPed, u"nItenPed", 900, M},
    {C::cEan, u"cEan", 1200, M},
    {C::indEscala, u"indEscala", 900, M},
    {C::CNPJFab, u"CNPJFab", 1200, M},
    {C::cBenef, u"cBenef", 1200, M},
    {C::Rastro, u"Rastro", 800, M},
    {C::CFOP, u"CFOP", 800, M},
    {C::NVE, u"NVE", 1200, M},
};

// The headings that vary inside a block, by kind.
struct Variante {
    // The pair of kind and column index is the key. The index has to be one of the block that this
    // kind really uses, as it is compared as a plain number: 11 is QTD_VOL for RME-X but VL_TOTAL
    // for ITEM.
    Tipo tipo;
    // Replaces the whole column, width and alignment included, so all of them must be given even
    // when only the heading differs.
    Def def;
};

// For example, column 18 under RME turns from RMR, 900 wide, into SPS, 10000 wide. Under RELNOTA,
// column 21 turns from cEanTrib into CODPROD, which shares its index in ColunaNota.
constexpr Variante kVariantes[] = {
    {Tipo::RmeX, {CC::QTD_VOL, u"RMR", 1000, E}},
    {Tipo::RmeSItem, {CC::QTD_VOL, u"RMR", 1000, E}},
    {Tipo::Rme, {CC::CODPROD, u"NFE", 1500, E}},
    {Tipo::Rme, {CC::RMR, u"SPS", 10000, E}},
    {Tipo::RmeX, {CC::RMR, u"SPS", 10000, E}},
    {Tipo::RmeSItem, {CC::RMR, u"SPS", 10000, E}},
    {Tipo::RelNota, {C::CODPROD, u"CODPROD", 1000, M}},
    {Tipo::RelRmx, {CE::DOCUMENTO, u"PRINT", 800, E}},
    {Tipo::RmxSItem, {CE::DOCUMENTO, u"PRINT", 800, E}},
};

// Table 5, the same for every kind, all centred. Nine headings end in a blank
// that belongs to them.
constexpr Def kImpostos[] = {
    {C::OP_ICMS, u"OP_ICMS", 800, M},
    {C::CST_ICMS, u"CST_ICMS", 1000, M},
    {C::IDcstICMS, u"IDcstICMS", 1200, M},
    {C::modBC_ICMS, u"modBC_ICMS", 1200, M},
    {C::pRedBC_ICMS, u"pRedBC_ICMS", 1200, M},
    {C::vBC_ICMS, u"vBC_ICMS", 1800, M},
    {C::pICMS, u"pICMS", 800, M},
    {C::vICMS, u"vICMS", 1800, M},
    {C::vBC_FCP, u"vBC_FCP", 1800, M},
    {C::pFCP, u"pFCP", 800, M},
    {C::vFCP, u"vFCP", 1800, M},
    {C::OP_IST, u"OP_IST", 800, M},
    {C::pMVAST, u"pMVAST", 800, M},
    {C::modBC_IST, u"modBC_IST", 1800, M},
    {C::pRedBC_IST, u"pRedBC_IST", 1800, M},
    {C::vBC_IST, u"vBC_IST", 1800, M},
    {C::pIST, u"pIST", 800, M},
    {C::vIST, u"vIST", 1800, M},
    {C::UF_ST, u"UF_ST", 800, M},
    {C::vBC_FCPST, u"vBC_FCPST", 1800, M},
    {C::pFCPST, u"pFCPST", 800, M},
    {C::vFCPST, u"vFCPST", 1800, M},
    {C::vBC_ISTRet, u"vBC_ISTRet", 1800, M},
    {C::vISTRet, u"vISTRet", 1800, M},
    {C::vBC_FCPSTRet, u"vBC_FCPSTRet", 1800, M},
    {C::pFCPSTRet, u"pFCPSTRet", 1800, M},
    {C::vFCPSTRet, u"vFCPSTRet", 1800, M},
    {C::pRedBCICMSEfet, u"pRedBCICMSEfet", 1800, M},
    {C::vBCICMSEfet, u"vBCICMSEfet", 1800, M},
    {C::pICMSEfet, u"pICMSEfet", 1800, M},
    {C::vICMSEfet, u"vICMSEfet", 1800, M},
    {C::motDesonICMS, u"motDesonICMS", 1800, M},
    {C::vDesonICMS, u"vDesonICMS", 1800, M},
    {C::vICMSDif, u"vICMSDif", 1800, M},
    {C::pICMSDif, u"pICMSDif", 800, M},
    {C::vICMSOp, u"vICMSOp", 1800, M},
    {C::pBCOp, u"pBCOp", 800, M},
    {C::vBC_UFDest, u"vBC_UFDest", 1800, M},
    {C::pICMSUFDest, u"pICMSUFDest", 1800, M},
    {C::vICMSUFDest, u"vICMSUFDest", 1800, M},
    {C::vBC_FCPUFDest, u"vBC_FCPUFDest", 1800, M},
    {C::pFCPUFDest, u"pFCPUFDest", 1800, M},
    {C::vFCPUFDest, u"vFCPUFDest", 1800, M},
    {C::pICMSinter, u"pICMSinter", 1000, M},
    {C::pICMSinterPart, u"pICMSinterPart", 1200, M},
    {C::vICMSUFRem, u"vICMSUFRem ", 1800, M},
    {C::pCredSN, u"pCredSN ", 800, M},
    {C::vCredicmsSN, u"vCredicmsSN", 1800, M},
    {C::pST, u"pST", 800, M},
    {C::OP_IPI, u"OP_IPI ", 800, M},
    {C::CST_IPI, u"CST_IPI ", 800, M},
    {C::IDcstIPI, u"IDcstIPI", 800, M},
    {C::vBC_IPI, u"vBC_IPI", 1800, M},
    {C::pBC_IPI, u"pBC_IPI", 800, M},
    {C::vIPI, u"vIPI", 1800, M},
    {C::clEnq, u"clEnq", 1800, M},
    {C::CNPJprod, u"CNPJprod ", 1800, M},
    {C::cSELO, u"cSELO", 800, M},
    {C::qSELO, u"qSELO", 800, M},
    {C::cEnq, u"cEnq", 1800, M},
    {C::vUnid, u"vUnid ", 1800, M},
    {C::qUnid, u"qUnid ", 800, M},
    {C::vIPIdev, u"vIPIdev", 1800, M},
    {C::pIPIdev, u"pIPIdev", 1800, M},
    {C::CALC_IPI, u"CALC_IPI ", 1800, M},
    {C::Tipo_IPI, u"Tipo_IPI ", 1800, M},
    {C::OP_PIS, u"OP_PIS", 800, M},
    {C::CST_PIS, u"CST_PIS", 800, M},
    {C::IDcstPIS, u"IDcstPIS", 800, M},
    {C::vBC_PIS, u"vBC_PIS", 1800, M},
    {C::pPIS, u"pPIS", 1800, M},
    {C::vPIS, u"vPIS", 1800, M},
    {C::qBCProd_PIS, u"qBCProd_PIS", 1800, M},
    {C::vAliqProd_Pis, u"vAliqProd_Pis", 1800, M},
    {C::CALC_PIS, u"CALC_PIS", 1800, M},
    {C::vBC_PisST, u"vBC_PisST", 1800, M},
    {C::pPisST, u"pPisST", 1800, M},
    {C::vPisST, u"vPisST", 1800, M},
    {C::qBCProd_PisST, u"qBCProd_PisST", 1800, M},
    {C::vAliqProd_PisST, u"vAliqProd_PisST", 1800, M},
    {C::OP_Cofins, u"OP_Cofins", 900, M},
    {C::CST_Cofins, u"CST_Cofins", 900, M},
    {C::IDcstCofins, u"IDcstCofins", 900, M},
    {C::vBC_Cofins, u"vBC_Cofins", 1800, M},
    {C::pCofins, u"pCofins", 1800, M},
    {C::vCofins, u"vCofins", 1800, M},
    {C::qBCProd_Cofins, u"qBCProd_Cofins", 1900, M},
    {C::vAliqProd_Cofins, u"vAliqProd_Cofins", 1900, M},
    {C::CALC_Cofins, u"CALC_Cofins", 1800, M},
    {C::vBC_CofinsST, u"vBC_CofinsST", 1900, M},
    {C::pCofinsST, u"pCofinsST", 1800, M},
    {C::vCofinsST, u"vCofinsST", 1800, M},
    {C::qBCProd_CofinsST, u"qBCProd_CofinsST", 1900, M},
    {C::vAliqProd_CofinsST, u"vAliqProd_CofinsST", 1900, M},
    {C::vAbtTrib, u"vAbtTrib", 1800, M},
    {C::vTrib, u"vTrib", 1800, M},
    {C::OP_CTRL, u"OP_CTRL", 2500, M},
    {C::vBC_IImport, u"vBC_IImport", 2000, M},
    {C::vDespAdu, u"vDespAdu", 1800, M},
    {C::vIimport, u"vIimport", 1800, M},
    {C::vIOF, u"vIOF", 1800, M},
    {C::STATUS_ARVENTIS, u"STATUS ARVENTIS", 10000, M},
};

// Finds the row by exact text: "RME" gives its own row, while "rme", "RME " and an empty text give
// the default one. The reference is to a constant table, so it stays valid.
const DefTipo &tipoDe(const QString &nome)
{
    for (const DefTipo &t : kTipos)
        if (t.nome && nome == QStringView(t.nome))
            return t;
    return std::end(kTipos)[-1];
}

// Whether columns 6 to 18 come from kControle instead of kValores. RMX is not among them, though
// RMX-S and RMX-S-ITEM are.
bool usaControle(Tipo t)
{
    return t == Tipo::Rme || t == Tipo::RmeX || t == Tipo::RmxS || t == Tipo::RelRmx || t == Tipo::RmxSItem
        || t == Tipo::RmeSItem;
}

// Whether columns 19 to 36 come from kEnvio instead of kDetalhe. Each kind here is also in
// usaControle; a new one that was not would get value columns followed by shipping columns.
bool usaEnvio(Tipo t)
{
    return t == Tipo::RmxS || t == Tipo::RelRmx || t == Tipo::RmxSItem;
}

// How many columns a layout lays out; 0 for a layout other than the three.
int totalDoLayout(const QString &layout)
{
    // The totals are cumulative and one past the last index of their block: 19, 37 and 139 for
    // blocks ending at 18, 36 and 138. colunasGradeNota relies on this growth to add blocks by
    // threshold.
    if (layout == u"A")
        return C::TOTAL_A;
    if (layout == u"AB")
        return C::TOTAL_AB;
    if (layout == u"ABCD")
        return C::TOTAL_ABCD;
    return 0;
}

// Appends a block in table order, one entry per column, so a variant never changes how many
// columns there are or where they stand.
void acrescentar(std::vector<ColunaLayoutNota> &r, std::span<const Def> bloco, Tipo tipo)
{
    for (const Def &d : bloco) {
        const Def *usada = &d;
        // The search does not stop at a match, so the last one would win; the table holds each
        // pair of kind and column once.
        for (const Variante &v : kVariantes)
            if (v.tipo == tipo && v.def.coluna == d.coluna)
                usada = &v.def;
        r.push_back({usada->coluna, QString::fromUtf16(usada->titulo), usada->largura, usada->alinhamento});
    }
}

// Also the smallest width to which MONTAR_GRID_NOTA brings a grid whose layout it does not know.
constexpr int kColunasMinimas = 6; // head and common columns

} // namespace

std::vector<ColunaLayoutNota> colunasGradeNota(const QString &layout, const QString &tipo)
{
    const DefTipo &t = tipoDe(tipo);
    const int total = totalDoLayout(layout);
    std::vector<ColunaLayoutNota> r;
    // An unknown layout has a total of 0 but still yields six columns.
    r.reserve(static_cast<size_t>(std::max(total, kColunasMinimas)));
    acrescentar(r, t.cabeca, t.tipo);
    acrescentar(r, kComuns, t.tipo);
    // Each wider layout contains the narrower ones, so these tests add up instead of excluding
    // each other: "AB" has 37, passes the first two and gives 6 + 13 + 18 = 37 columns. A total of
    // 0 passes none.
    if (total >= C::TOTAL_A)
        acrescentar(r, usaControle(t.tipo) ? std::span<const Def>(kControle) : std::span<const Def>(kValores), t.tipo);
    if (total >= C::TOTAL_AB)
        acrescentar(r, usaEnvio(t.tipo) ? std::span<const Def>(kEnvio) : std::span<const Def>(kDetalhe), t.tipo);
    if (total >= C::TOTAL_ABCD)
        acrescentar(r, kImpostos, t.tipo);
    return r;
}

namespace {

// The alignment to give a column: the layout's own, else the one the grid has now. A column beyond
// the grid's present width has none to keep and takes the default, which also avoids asking the
// grid for an index it lacks.
ui::Grade::Alinhamento alinhamentoDe(const ui::Grade &grade, const ColunaLayoutNota &c)
{
    if (c.alinhamento)
        return *c.alinhamento;
    return c.coluna < grade.colunas() ? grade.alinhamentoColuna(c.coluna) : ui::Grade::ALINHAMENTO_PADRAO;
}

} // namespace

// The column index is not handed to the grid, so the list must run from 0 without gaps; a missing
// entry would shift every later heading one place to the left.
void montarColunas(ui::Grade &grade, const std::vector<ColunaLayoutNota> &colunas)
{
    std::vector<ui::Grade::Cabecalho> cabecalhos;
    cabecalhos.reserve(colunas.size());
    // All headings are prepared before the grid is rebuilt, while it can still tell the alignments
    // that are to be kept.
    for (const ColunaLayoutNota &c : colunas)
        cabecalhos.push_back({c.titulo, c.largura, alinhamentoDe(grade, c)});
    grade.montarDeNovo(cabecalhos);
}

void MONTAR_GRID_NOTA(ui::Grade &grade, const QString &layout, const QString &tipo)
{
    const std::vector<ColunaLayoutNota> colunas = colunasGradeNota(layout, tipo);
    // The total, not the size of the list, tells a known layout from another one, as the list is
    // never empty.
    if (totalDoLayout(layout) > 0) {
        montarColunas(grade, colunas);
        return;
    }
    // Another layout keeps the grid's column count and writes the head and common
    // columns alone; a grid narrower than those is widened to hold them.
    grade.setVisible(false);
    grade.limpar();
    grade.setVisible(true);
    grade.limparDados();
    // A grid of 4 columns grows to 6; one of 40 stays at 40, and the loop below leaves its columns
    // 6 to 39 alone. Widening comes first so that each index written exists.
    if (grade.colunas() < kColunasMinimas)
        grade.definirColunas(kColunasMinimas);
    for (const ColunaLayoutNota &c : colunas) {
        const ui::Grade::Alinhamento a = alinhamentoDe(grade, c);
        // Row 0 is the heading row, so titles are written as its cell texts.
        grade.definirTexto(0, c.coluna, c.titulo);
        grade.definirLarguraColuna(c.coluna, c.largura);
        grade.definirAlinhamentoColuna(c.coluna, a);
    }
    grade.definirLinhaAtual(0);
}

} // namespace arv::fiscal
