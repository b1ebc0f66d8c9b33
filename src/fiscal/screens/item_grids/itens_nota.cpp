/*
 * Fills the item grids of a fiscal document, a full one with taxes and a short one, by pairing
 * grid columns with field names and display forms. Both follow one path: lay out the columns, read
 * the items in item order, turn the rows into cells through a source list, then return a figure,
 * the row count or the rounded quantity. The layout must come first, because the fill asks the
 * grid for its column count. The short source list is cut from the full one, so a change to the
 * full table reaches both grids. One full read can serve both.
 */
#include "fiscal/screens/item_grids/itens_nota.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/ui/grade.h"
#include "fiscal/screens/item_grids/celulas_nota.h"
#include "fiscal/screens/item_grids/grade_nota.h"

#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace arv::fiscal {

namespace {

using C = ColunaNota;
using celulas::Fonte;
using F = celulas::Forma;

constexpr F T = F::Texto;
constexpr F N = F::Numero;

// The full grid: every column from the item, its import row, its tax
// situations, its product's item type and its status. Where two columns share a
// name (PN_CLIENTE, CEST, GENERO, EXTIPI, orig, IDcstICMS) the item's comes first
// and is the one read. The full grid shows the item type's code (TITEN); the
// item type's own Titem is read too, for the short grid filled from this read.
const QString kSelecaoCompleta = QStringLiteral(
    "SELECT A.IDpRnf, A.NR_FISCAL, A.ITEM, A.OP_CTRL, A.infAdProd, A.CODPROD, A.PN_CLIENTE, A.cProd, A.xProd, "
    "A.cEAN, A.cEANTrib, A.NCM, A.EXTIPI, A.NVE, A.CEST, A.indEscala, A.CNPJFab, A.cBenef, A.GENERO, A.IdTITEN, "
    "A.Rastro, A.CFOP, A.uCOM, A.qCom, A.vUnCom, A.vProd, A.vNF, A.uTRIB, A.qTrib, A.vUnTrib, A.vFRETE, "
    "A.vSeguro, A.vDESC, A.vOUTROS, A.INDTOT, A.XPED, A.NitemPed, A.orig, A.OP_ICMS, A.IDcstICMS, A.modBC_ICMS, "
    "A.pRedBC_ICMS, A.vBC_ICMS, A.pICMS, A.vICMS, A.vBC_FCP, A.pFCP, A.vFCP, A.OP_IST, A.pMVAST, A.modBC_IST, "
    "A.pRedBC_IST, A.vBC_IST, A.pIST, A.vIST, A.UF_ST, A.vBC_FCPST, A.pFCPST, A.vFCPST, A.vISTRet, A.vBC_ISTRet, "
    "A.vBC_FCPSTRet, A.pFCPSTRet, A.vFCPSTRet, A.pRedBC_IcmsEfet, A.vBC_ICMSEfet, A.pICMSEfet, A.vICMSEfet, "
    "A.motDesonICMS, A.vDesonICMS, A.vICMSDif, A.pICMSDIF, A.vICMSOp, A.pBCop, A.vBC_UFDest, A.pICMSUFDest, "
    "A.vICMSUFDest, A.vBC_FCPUFDest, A.pFCPUFDest, A.vFCPUFDest, A.pICMSinter, A.pICMSinterPart, A.vICMSUFRem, "
    "A.pCredSN, A.vCredIcmsSN, A.pST, A.OP_IPI, A.IDcstIPI, A.vIPI, A.vBC_IPI, A.pIPI, A.clEnq, A.CNPJprod, "
    "A.cSelo, A.qSelo, A.cEnq, A.vUnid, A.qUnid, A.vIPIDev, A.pIPIDev, A.CALC_IPI, A.Tipo_IPI, A.OP_PIS, "
    "A.IDcstPIS, A.vBC_PIS, A.pPIS, A.vPIS, A.qBCProd_PIS, A.VAliqProd_PIS, A.CALC_PIS, A.vBC_PISST, A.vPISST, "
    "A.pPISST, A.qBCProd_PISST, A.VAliqProd_PISST, A.OP_COFINS, A.IDcstCOFINS, A.vBC_COFINS, A.pCOFINS, "
    "A.vCOFINS, A.qBCProd_COFINS, A.VAliqProd_COFINS, A.CALC_Cofins, A.vBC_COFINSST, A.vCOFINSST, A.pCOFINSST, "
    "A.qBCProd_COFINSST, A.VAliqProd_COFINSST, A.vAbtTrib, A.vTrib, "
    "A1.vBC_IImport, A1.vDespAdu, A1.vIimport, A1.vIOF, B.IDcstICMS, B.CST_ICMS, B.NOME_CSTICMS, B.TICMS, "
    "B1.CST_IPI, B2.CST_PIS, B3.CST_COFINS, P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, "
    "P.IdTITEN, P2.TIPO_ITEM, P2.TITEN, P2.Titem, Z.status "
    "FROM FISCAL_ARQLF_RELNOTA AS A "
    "LEFT JOIN fiscal_arqlf_relnota_import AS A1 ON A1.IDpRNF = A.IDpRNF "
    "LEFT JOIN fiscalztr_cst_icms AS B ON B.IDcstICMS = A.IDcstICMS "
    "LEFT JOIN fiscalztr_cst_ipi AS B1 ON B1.IDcstIPI = A.IDcstIPI "
    "LEFT JOIN fiscalztr_cst_pis AS B2 ON B2.IDcstPIS = A.IDcstPIS "
    "LEFT JOIN fiscalztr_cst_cofins AS B3 ON B3.IDcstCOFINS = A.IDcstCOFINS "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
    "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
    "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
    "WHERE A.NR_FISCAL = ? ORDER BY A.ITEM, A.IDpRNF");

constexpr F D2 = F::DuasCasasPonto;
constexpr F D4 = F::QuatroCasasPonto;

// The position of an entry is its column number, so C::QTDE stands at index 5, and a new column
// has to go in at its own index. The field names must be among those kSelecaoCompleta selects. One
// field may feed two columns: vIPI fills VL_IPI with four decimals and C::vIPI with two, and vIST
// does the same for VL_IST and C::vIST.
constexpr Fonte kCompleta[] = {
    {C::ITEM, u"ITEM", T},
    {C::ID, u"IDpRnf", T},
    {C::cProd, u"cProd", T},
    {C::NOME_DO_PRODUTO, u"xProd", T},
    {C::PN_CLIENTE, u"PN_CLIENTE", T},
    {C::QTDE, u"qCom", N},
    {C::UN, u"uCOM", T},
    {C::QTDE_TRIB, u"qTrib", N},
    {C::uTRIB, u"uTRIB", T},
    {C::NCM, u"NCM", T},
    {C::VL_UNITARIO, u"vUnCom", D4},
    {C::VL_TOTAL, u"vProd", D2},
    {C::VL_FRETE, u"vFRETE", D2},
    {C::VL_SEGURO, u"vSeguro", D2},
    {C::VL_DESC, u"vDESC", D2},
    {C::VL_OUTROS, u"vOUTROS", D2},
    {C::VL_IPI, u"vIPI", D4},
    {C::VL_IST, u"vIST", D4},
    {C::VL_NF, u"vNF", D4},
    {C::VL_UNITRIB, u"vUnTrib", D4},
    {C::INFO_ADICIONAL, u"infAdProd", T},
    {C::CODPROD, u"CODPROD", T},
    {C::EXTIPI, u"EXTIPI", T},
    {C::CEST, u"CEST", T},
    {C::GENERO, u"GENERO", T},
    {C::Titem, u"TITEN", T},
    {C::Origem, u"orig", T},
    {C::indTot, u"INDTOT", T},
    {C::XPED, u"XPED", T},
    {C::nItenPed, u"NitemPed", T},
    {C::cEan, u"cEAN", F::Gtin},
    {C::indEscala, u"indEscala", T},
    {C::CNPJFab, u"CNPJFab", T},
    {C::cBenef, u"cBenef", T},
    {C::Rastro, u"Rastro", T},
    {C::CFOP, u"CFOP", T},
    {C::NVE, u"NVE", T},
    {C::OP_ICMS, u"OP_ICMS", T},
    {C::CST_ICMS, u"CST_ICMS", T},
    {C::IDcstICMS, u"IDcstICMS", T},
    {C::modBC_ICMS, u"modBC_ICMS", T},
    {C::pRedBC_ICMS, u"pRedBC_ICMS", D2},
    {C::vBC_ICMS, u"vBC_ICMS", D2},
    {C::pICMS, u"pICMS", D2},
    {C::vICMS, u"vICMS", D2},
    {C::vBC_FCP, u"vBC_FCP", D2},
    {C::pFCP, u"pFCP", D2},
    {C::vFCP, u"vFCP", D2},
    {C::OP_IST, u"OP_IST", T},
    {C::pMVAST, u"pMVAST", D2},
    {C::modBC_IST, u"modBC_IST", T},
    {C::pRedBC_IST, u"pRedBC_IST", D2},
    {C::vBC_IST, u"vBC_IST", D2},
    {C::pIST, u"pIST", D2},
    {C::vIST, u"vIST", D2},
    {C::UF_ST, u"UF_ST", T},
    {C::vBC_FCPST, u"vBC_FCPST", D2},
    {C::pFCPST, u"pFCPST", D2},
    {C::vFCPST, u"vFCPST", D2},
    {C::vBC_ISTRet, u"vBC_ISTRet", D2},
    {C::vISTRet, u"vISTRet", D2},
    {C::vBC_FCPSTRet, u"vBC_FCPSTRet", D2},
    {C::pFCPSTRet, u"pFCPSTRet", D2},
    {C::vFCPSTRet, u"vFCPSTRet", D2},
    {C::pRedBCICMSEfet, u"pRedBC_IcmsEfet", D2},
    {C::vBCICMSEfet, u"vBC_ICMSEfet", D2},
    {C::pICMSEfet, u"pICMSEfet", D2},
    {C::vICMSEfet, u"vICMSEfet", D2},
    {C::motDesonICMS, u"motDesonICMS", T},
    {C::vDesonICMS, u"vDesonICMS", D2},
    {C::vICMSDif, u"vICMSDif", D2},
    {C::pICMSDif, u"pICMSDIF", D2},
    {C::vICMSOp, u"vICMSOp", D2},
    {C::pBCOp, u"pBCop", D2},
    {C::vBC_UFDest, u"vBC_UFDest", D2},
    {C::pICMSUFDest, u"pICMSUFDest", D2},
    {C::vICMSUFDest, u"vICMSUFDest", D2},
    {C::vBC_FCPUFDest, u"vBC_FCPUFDest", D2},
    {C::pFCPUFDest, u"pFCPUFDest", D2},
    {C::vFCPUFDest, u"vFCPUFDest", D2},
    {C::pICMSinter, u"pICMSinter", D2},
    {C::pICMSinterPart, u"pICMSinterPart", D2},
    {C::vICMSUFRem, u"vICMSUFRem", D2},
    {C::pCredSN, u"pCredSN", D2},
    {C::vCredicmsSN, u"vCredIcmsSN", D2},
    {C::pST, u"pST", D2},
    {C::OP_IPI, u"OP_IPI", T},
    {C::CST_IPI, u"CST_IPI", T},
    {C::IDcstIPI, u"IDcstIPI", T},
    {C::vBC_IPI, u"vBC_IPI", D2},
    {C::pBC_IPI, u"pIPI", D2},
    {C::vIPI, u"vIPI", D2},
    {C::clEnq, u"clEnq", T},
    {C::CNPJprod, u"CNPJprod", T},
    {C::cSELO, u"cSelo", T},
    {C::qSELO, u"qSelo", N},
    {C::cEnq, u"cEnq", T},
    {C::vUnid, u"vUnid", D2},
    {C::qUnid, u"qUnid", D2},
    {C::vIPIdev, u"vIPIDev", D2},
    {C::pIPIdev, u"pIPIDev", D2},
    {C::CALC_IPI, u"CALC_IPI", T},
    {C::Tipo_IPI, u"Tipo_IPI", T},
    {C::OP_PIS, u"OP_PIS", T},
    {C::CST_PIS, u"CST_PIS", T},
    {C::IDcstPIS, u"IDcstPIS", T},
    {C::vBC_PIS, u"vBC_PIS", D2},
    {C::pPIS, u"pPIS", D2},
    {C::vPIS, u"vPIS", D2},
    {C::qBCProd_PIS, u"qBCProd_PIS", N},
    {C::vAliqProd_Pis, u"VAliqProd_PIS", D2},
    {C::CALC_PIS, u"CALC_PIS", T},
    {C::vBC_PisST, u"vBC_PISST", D2},
    {C::pPisST, u"pPISST", D2},
    {C::vPisST, u"vPISST", D2},
    {C::qBCProd_PisST, u"qBCProd_PISST", N},
    {C::vAliqProd_PisST, u"VAliqProd_PISST", D2},
    {C::OP_Cofins, u"OP_COFINS", T},
    {C::CST_Cofins, u"CST_COFINS", T},
    {C::IDcstCofins, u"IDcstCOFINS", T},
    {C::vBC_Cofins, u"vBC_COFINS", D2},
    {C::pCofins, u"pCOFINS", D2},
    {C::vCofins, u"vCOFINS", D2},
    {C::qBCProd_Cofins, u"qBCProd_COFINS", N},
    {C::vAliqProd_Cofins, u"VAliqProd_COFINS", D2},
    {C::CALC_Cofins, u"CALC_Cofins", T},
    {C::vBC_CofinsST, u"vBC_COFINSST", D2},
    {C::pCofinsST, u"pCOFINSST", D2},
    {C::vCofinsST, u"vCOFINSST", D2},
    {C::qBCProd_CofinsST, u"qBCProd_COFINSST", N},
    {C::vAliqProd_CofinsST, u"VAliqProd_COFINSST", D2},
    {C::vAbtTrib, u"vAbtTrib", D2},
    {C::vTrib, u"vTrib", D2},
    {C::OP_CTRL, u"OP_CTRL", T},
    {C::vBC_IImport, u"vBC_IImport", D2},
    {C::vDespAdu, u"vDespAdu", D2},
    {C::vIimport, u"vIimport", D2},
    {C::vIOF, u"vIOF", D2},
    {C::STATUS_ARVENTIS, u"status", T},
};

// The short grid: no taxes and no import row; code and name from the product
// register; the item's own columns first where the product repeats a name.
const QString kSelecaoCurta = QStringLiteral(
    "SELECT A.IDpRnf, A.NR_FISCAL, A.ITEM, A.OP_CTRL, A.infAdProd, A.CODPROD, A.PN_CLIENTE, A.cProd, A.xProd, "
    "A.cEAN, A.cEANTrib, A.NCM, A.EXTIPI, A.NVE, A.CEST, A.indEscala, A.CNPJFab, A.cBenef, A.GENERO, A.IdTITEN, "
    "A.Rastro, A.CFOP, A.uCOM, A.qCom, A.vUnCom, A.vProd, A.vNF, A.uTRIB, A.qTrib, A.vUnTrib, A.vFRETE, "
    "A.vSeguro, A.vDESC, A.vOUTROS, A.vIPI, A.vIST, A.INDTOT, A.XPED, A.NitemPed, A.orig, "
    "B.IDcstICMS, B.CST_ICMS, B.NOME_CSTICMS, B.TICMS, "
    "P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P2.TIPO_ITEM, P2.Titem "
    "FROM FISCAL_ARQLF_RELNOTA AS A "
    "LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
    "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
    "WHERE A.NR_FISCAL = ? ORDER BY A.ITEM, A.IDpRNF");

// Tells at compile time whether entry i describes column i. Swapping the entries of columns 3 and
// 4 makes index 3 hold column 4, which gives false; a repeated or skipped column fails in the same
// way.
constexpr bool emOrdem(std::span<const Fonte> fontes)
{
    for (size_t i = 0; i < fontes.size(); ++i)
        if (fontes[i].coluna != static_cast<int>(i))
            return false;
    // An empty list gets here too and counts as ordered, which is why the assertion below also
    // compares the size.
    return true;
}
// Stops the build when a column is added to the layout's count without a source, or a source lands
// out of place. fontesCurtas relies on this order when it takes the first entries as a block and
// then replaces some by column number.
static_assert(std::size(kCompleta) == C::TOTAL_ABCD && emOrdem(kCompleta), "one source per column, in order");

// Same decimals as D2 and D4, with Brazilian separators: 1234.5 gives 1.234,50 here where D2 gives
// 1234.50.
constexpr F B2 = F::DuasCasas;
constexpr F B4 = F::QuatroCasas;

// The short grid takes columns 0 to 36 of the full grid but these: the product
// register's code and name, the amounts the Brazilian way with VL.IPI, VL.IST
// and VL.NF at two decimals, the taxable GTIN under "cEanTrib", the item type's
// own Titem (not its code), and a NULL GTIN left empty.
constexpr Fonte kCurtaDifere[] = {
    {C::CODIGO, u"CODIGO", T},
    {C::NOME_DO_PRODUTO, u"NOME_PRODUTO", T},
    {C::VL_UNITARIO, u"vUnCom", B4},
    {C::VL_TOTAL, u"vProd", B2},
    {C::VL_FRETE, u"vFRETE", B2},
    {C::VL_SEGURO, u"vSeguro", B2},
    {C::VL_DESC, u"vDESC", B2},
    {C::VL_OUTROS, u"vOUTROS", B2},
    {C::VL_IPI, u"vIPI", B2},
    {C::VL_IST, u"vIST", B2},
    {C::VL_NF, u"vNF", B2},
    {C::VL_UNITRIB, u"vUnTrib", B4},
    {C::cEanTrib, u"cEANTrib", T},
    {C::Titem, u"Titem", T},
    {C::cEan, u"cEAN", T},
};

// Builds the short grid's sources as the first TOTAL_AB entries of kCompleta with the entries of
// kCurtaDifere written over them. The fields left as they were, such as qCom or NCM, must
// therefore be selected by kSelecaoCurta as well as by kSelecaoCompleta, since the short grid can
// be filled from either read.
std::vector<Fonte> fontesCurtas()
{
    // Copies the leading entries, whose index equals their column. That makes the column number a
    // valid index in the loop below, as long as each column in kCurtaDifere is lower than
    // TOTAL_AB; the subscript itself checks no bounds.
    std::vector<Fonte> r(std::begin(kCompleta), std::begin(kCompleta) + C::TOTAL_AB);
    for (const Fonte &f : kCurtaDifere)
        r[static_cast<size_t>(f.coluna)] = f;
    return r;
}

// Runs one of the two SELECTs with the fiscal number bound to its single placeholder. The rows
// come back shared and const, so the caller can go on counting or adding them up after handing
// them to the grid.
std::shared_ptr<const db::Resultado> ler(const QString &selecao, qint32 nrFiscal)
{
    // The connection lives only for this call; the rows are used after it has closed.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return std::make_shared<const db::Resultado>(c.consultar(selecao, {nrFiscal}));
}

// Fills the grid laid out in one pass with the items' rows.
void preencher(ui::Grade &grade, std::span<const Fonte> fontes, std::shared_ptr<const db::Resultado> itens)
{
    // The move gives up only this function's own copy of the pointer. The callers keep theirs,
    // which is why they can still read the rows after the fill. The column count is taken from the
    // grid as it stands now, so the layout has to be in place.
    grade.adicionarLinhas(celulas::linhas(std::move(itens), fontes, grade.colunas()));
}

// The layout "ABCD" goes with kCompleta, whose size is checked against TOTAL_ABCD; changing one
// without the other would put values under the wrong headings.
void montarCompleta(ui::Grade &grade)
{
    MONTAR_GRID_NOTA(grade, QStringLiteral("ABCD"), QStringLiteral("RELNOTA"));
}

// The layout "AB" goes with the TOTAL_AB sources that fontesCurtas returns.
void montarCurta(ui::Grade &grade)
{
    MONTAR_GRID_NOTA(grade, QStringLiteral("AB"), QStringLiteral("RMX"));
}

// The short list's quantity is a whole number: the running sum is brought to the
// nearest integer after each item, a half to the even neighbour (2,5 and 2,5
// give 2, then 4).
texto::Decimal quantidades(const db::Resultado &itens)
{
    texto::Decimal total;
    // Rounding inside the loop makes the result depend on the rows and their order, not just on
    // the exact sum. 2.5 then 0.6 gives 2, then 2.6 becomes 3; 0.6 then 2.5 gives 1, then 3.5
    // becomes 4. Three items of 0.5 give 0, though they add up to 1.5. The ORDER BY of the SELECTs
    // therefore matters here. A quantity that does not convert counts as zero.
    for (const db::Linha &l : itens)
        if (const db::Campo &q = l.campo(u"qCom"))
            total = (total + texto::Decimal::doBanco(*q).value_or(texto::Decimal()))
                        .arredondado(0, texto::Arredondamento::MetadeParaPar);
    return total;
}

// Builds the short list on the first call and returns the same vector from then on. The reference
// stays valid until the program ends, so callers need not copy it.
const std::vector<Fonte> &fontesCurtasUmaVez()
{
    static const std::vector<Fonte> fontes = fontesCurtas();
    return fontes;
}

} // namespace

// Pairs the full SELECT with its one value without running it. lerItensNota goes through here too,
// so rows read ahead and rows read directly have the same fields.
db::Consulta consultaItensNota(qint32 nrFiscal)
{
    return db::Consulta(kSelecaoCompleta, {nrFiscal});
}

// The rows can be wrapped in a shared pointer and passed to the overloads below, for the full
// grid, the short grid or both.
db::Resultado lerItensNota(qint32 nrFiscal)
{
    return db::lerEm(QStringLiteral("ARVENTIS"), consultaItensNota(nrFiscal));
}

// Lays out the grid before reading, so a document without items still shows its headings and
// returns 0. Reversed items are counted too, as the SELECT does not filter on status.
int CARREGAR_GRID_ITENS_NOTA(ui::Grade &grade, qint32 nrFiscal)
{
    montarCompleta(grade);
    const std::shared_ptr<const db::Resultado> itens = ler(kSelecaoCompleta, nrFiscal);
    preencher(grade, kCompleta, itens);
    return itens->linhas();
}

// Takes rows already read, which must come from the full SELECT because kCompleta names tax and
// import fields that the short one lacks. The pointer must not be null: it is dereferenced for the
// count.
int CARREGAR_GRID_ITENS_NOTA(ui::Grade &grade, const std::shared_ptr<const db::Resultado> &itens)
{
    montarCompleta(grade);
    preencher(grade, kCompleta, itens);
    return itens->linhas();
}

// Reads with the lighter SELECT, without the tax and import joins. Code and name come from the
// product register through a LEFT JOIN, so an item without a matching product still has its row
// and its quantity counts, but those two fields are NULL.
texto::Decimal CARREGAR_GRID_ITENS_NOTA_RMX(ui::Grade &grade, qint32 nrFiscal)
{
    montarCurta(grade);
    const std::shared_ptr<const db::Resultado> itens = ler(kSelecaoCurta, nrFiscal);
    preencher(grade, fontesCurtasUmaVez(), itens);
    return quantidades(*itens);
}

// Accepts rows from either SELECT, since both hold the fields the short sources name and qCom for
// the total. The pointer must not be null. The total is worked out from the rows and not from the
// cells, so the grid's number format has no effect on it.
texto::Decimal CARREGAR_GRID_ITENS_NOTA_RMX(ui::Grade &grade, const std::shared_ptr<const db::Resultado> &itens)
{
    montarCurta(grade);
    preencher(grade, fontesCurtasUmaVez(), itens);
    return quantidades(*itens);
}

} // namespace arv::fiscal
