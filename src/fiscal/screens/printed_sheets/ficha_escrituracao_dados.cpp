/*
 * Runs the SELECTs that gather one document's totals, items and fiscal-book lines. Every query
 * borrows the caller's connection and binds the fiscal number through one shared helper as its
 * single parameter, so the text shown on the view never becomes part of the SQL. The queries keep
 * no state between them and do not depend on the order in which they are called.
 */
#include "fiscal/screens/printed_sheets/ficha_escrituracao_dados.h"

#include "core/db/conexao.h"

namespace arv::fiscal {

namespace {

// The fiscal number as the view shows it; a text that is no number is bound as
// NULL, which finds nothing.
db::Parametros numero(const QString &nrFiscal)
{
    // The flag turns false for empty text, for letters and for a value beyond 64 bits: " 123 "
    // binds 123, while "" and "12a" bind NULL.
    bool ok = false;
    const qint64 n = nrFiscal.trimmed().toLongLong(&ok);
    // In SQL a comparison with NULL is never true, so `NR_FISCAL = ?` selects no row and callers
    // need no check of their own for a bad number.
    return {ok ? db::Valor(static_cast<long long>(n)) : db::Valor::nulo()};
}

} // namespace

std::optional<db::Linha> totaisEscrituracao(db::Conexao &c, const QString &nrFiscal)
{
    // The remitting state's share is kept as vTotICMSUF_Rem, as the views read it.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT vTotPROD, vTotNF, vTotFRETE, vTotSEGURO, vTotOUTROS, vTotDESC, vTotBCICMS, vTotICMS, "
                       "vTotIPI, vTotIPIdev, vTotBCIST, vTotIST, vTotABTTRIB, vTotTRIB, vTotBCPis, vTotPis, "
                       "vTotPisST, vTotBCCofins, vTotCofins, vTotCofinsST, vTotFCP, vTotFCPST, vTotFCPSTRet, "
                       "vTotICMSUF_Dest, vTotICMSUF_Rem, vTotFCPUF_Dest "
                       "FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
        numero(nrFiscal));
    // An empty result becomes nullopt here, so the first row is only asked for when there is one.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

db::Resultado itensEscrituracao(db::Conexao &c, const QString &nrFiscal)
{
    // The left joins keep an item whose product or ICMS code is not registered; its joined columns
    // then come back NULL. IDpRnf settles the order of items that share the same ITEM.
    return c.consultar(
        QStringLiteral("SELECT B.IDpRnf, B.cProd, B.uCOM, B.qCom, B.vUnCom, B.vProd, B.uTRIB, B.qTrib, B.vUnTrib, "
                       "B.NCM, B.CFOP, B.vBC_ICMS, B.pICMS, B.vICMS, B.vFRETE, B.vSeguro, B.vOUTROS, B.vDESC, "
                       "B.vIPI, B.vIST, B.vNF, P.CODIGO, P.NOME_PRODUTO, A1.CST_ICMS "
                       "FROM fiscal_arqlf_relnota AS B "
                       "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
                       "LEFT JOIN fiscalztr_cst_icms AS A1 ON A1.IDcstICMS = B.IDcstICMS "
                       "WHERE B.SIT_REG <> 'X' AND B.NR_FISCAL = ? ORDER BY B.ITEM, B.IDpRnf"),
        numero(nrFiscal));
}

db::Resultado livroEscrituracao(db::Conexao &c, const QString &nrFiscal)
{
    // The product is reached through the item row. That join has no condition on the item's
    // SIT_REG, so a live book line still finds its product when the item itself is marked 'X'.
    return c.consultar(
        QStringLiteral("SELECT C.IDpRnf, C.COD_INF_ITEM, C.CFOP_E, C.vCONTABIL, C.VL_BC_ICMS, C.AlIQ_ICMS, "
                       "C.VL_ICMS, C.VL_BC_IPI, C.ALIQ_IPI, C.VL_IPI, C.VL_BC_PIS, C.ALIQ_PIS, C.VL_PIS, "
                       "C.VL_BC_COFINS, C.ALIQ_COFINS, C.VL_COFINS, P.CODIGO, P.NOME_PRODUTO "
                       "FROM fiscal_arqsf_relnota AS C "
                       "LEFT JOIN fiscal_arqlf_relnota AS B ON B.IDpRNF = C.IDpRNF "
                       "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
                       "WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.nRelArqsf"),
        numero(nrFiscal));
}

} // namespace arv::fiscal
