/*
 * Reads what the item annex shows, with no writes. The item comes as one wide row that joins its
 * import data, tax descriptions and product register, and the load then spreads that row over the
 * labels. Two further reads take the import declarations and medicine lots from the XML tables by
 * import number, and return their rows in a fixed order.
 */
#include "fiscal/screens/annexes/anexo_produtos_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"

namespace arv::fiscal {

// Each description table is left-joined, so an item with a NULL or unknown code still comes back,
// with that description NULL; an inner join would drop the whole item. The import key gets an
// alias because it is NULL exactly when no import row matches, which is how the load decides on
// the import flag.
std::optional<db::Linha> lerItemAnexo(db::Conexao &c, qint32 IDpRNF)
{
    // The product's customer part numbers are not joined: the item is read once,
    // however many its product has, and none of them is shown.
    const db::Resultado r = c.consultar(QStringLiteral(
        "SELECT A.ITEM, A.infAdProd, A.CODPROD, A.PN_CLIENTE, A.cProd, A.cEAN, A.cEANTrib, A.NCM, A.EXTIPI, "
        "A.CEST, A.indEscala, A.CNPJFab, A.cBenef, A.GENERO, A.Rastro, A.CFOP, A.uCOM, A.qCom, A.vUnCom, "
        "A.vProd, A.uTRIB, A.qTrib, A.vUnTrib, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, A.INDTOT, A.XPED, "
        "A.NitemPed, A.orig, "
        "A.OP_ICMS, A.IDcstICMS, A.modBC_ICMS, A.pRedBC_ICMS, A.vBC_ICMS, A.pICMS, A.vICMS, A.vBC_FCP, A.pFCP, "
        "A.vFCP, A.pMVAST, A.modBC_IST, A.pRedBC_IST, A.vBC_IST, A.pIST, A.vIST, A.UF_ST, A.FCP, A.vBC_FCPST, "
        "A.pFCPST, A.vFCPST, A.vISTRet, A.vBC_ISTRet, A.vBC_FCPSTRet, A.pFCPSTRet, A.vFCPSTRet, "
        "A.pRedBC_IcmsEfet, A.vBC_ICMSEfet, A.pICMSEfet, A.vICMSEfet, A.motDesonICMS, A.vICMSDif, A.pICMSDIF, "
        "A.vICMSOp, A.pBCop, A.vBC_UFDest, A.pICMSUFDest, A.vICMSUFDest, A.vBC_FCPUFDest, A.pFCPUFDest, "
        "A.vFCPUFDest, A.pICMSinter, A.pICMSinterPart, A.vICMSUFRem, A.pCredSN, A.vCredIcmsSN, A.pST, "
        "A.OP_IPI, A.IDcstIPI, A.vIPI, A.vBC_IPI, A.pIPI, A.clEnq, A.CNPJprod, A.cSelo, A.qSelo, A.cEnq, "
        "A.vUnid, A.qUnid, A.vIPIDev, A.pIPIDev, "
        "A.OP_PIS, A.IDcstPIS, A.vBC_PIS, A.pPIS, A.vPIS, A.qBCProd_PIS, A.VAliqProd_PIS, A.vBC_PISST, "
        "A.vPISST, A.pPISST, A.qBCProd_PISST, A.VAliqProd_PISST, "
        "A.OP_COFINS, A.IDcstCOFINS, A.vBC_COFINS, A.pCOFINS, A.vCOFINS, A.qBCProd_COFINS, A.VAliqProd_COFINS, "
        "A.vBC_COFINSST, A.vCOFINSST, A.pCOFINSST, A.qBCProd_COFINSST, A.VAliqProd_COFINSST, "
        "A.vAbtTrib, A.vTrib, A.vAbtNTrib, A.EnfAMCV, "
        "A1.IDpRNF AS IDpRNF_IMPORTACAO, A1.vBC_IImport, A1.vDespAdu, A1.vIimport, A1.vIOF, "
        "B.CST_ICMS, B.NOME_CSTICMS, B1.CST_IPI, B1.NOME_CSTIPI, B2.CST_PIS, B2.NOME_CSTPIS, "
        "B3.CST_COFINS, B3.NOME_CSTCOFINS, B4.ORIGEM_MERCADORIA, B5.MODALIDADE_BC, B6.MODALIDADE_BCST, "
        "B7.MOTIVO_DesonICMS, B8.CALC_PIS, B9.CALC_PisST, B10.CALC_COFINS, B11.CALC_COFINSST, "
        "P.CODIGO, P.NOME_PRODUTO "
        "FROM FISCAL_ARQLF_RELNOTA AS A "
        "LEFT JOIN fiscal_arqlf_relnota_import AS A1 ON A1.IDpRnf = A.IDpRnf "
        "LEFT JOIN fiscalztr_cst_icms AS B ON B.IDcstICMS = A.IDcstICMS "
        "LEFT JOIN fiscalztr_cst_ipi AS B1 ON B1.IDcstIPI = A.IDcstIPI "
        "LEFT JOIN fiscalztr_cst_pis AS B2 ON B2.IDcstPIS = A.IDcstPIS "
        "LEFT JOIN fiscalztr_cst_cofins AS B3 ON B3.IDcstCOFINS = A.IDcstCOFINS "
        "LEFT JOIN fiscalztr_origem AS B4 ON B4.orig = A.orig "
        "LEFT JOIN fiscalztr_cst_icms_modbc AS B5 ON B5.modBC_ICMS = A.modBC_ICMS "
        "LEFT JOIN fiscalztr_cst_icms_modbcst AS B6 ON B6.modBC_IST = A.modBC_IST "
        "LEFT JOIN fiscalztr_cst_icms_motdesicms AS B7 ON B7.motDesonICMS = A.motDesonICMS "
        "LEFT JOIN fiscalztr_cst_pis_modbc AS B8 ON B8.modBC_Pis = A.modBC_Pis "
        "LEFT JOIN fiscalztr_cst_pis_modbcst AS B9 ON B9.modBC_PisST = A.modBC_PisST "
        "LEFT JOIN fiscalztr_cst_cofins_modbc AS B10 ON B10.modBC_Cofins = A.modBC_Cofins "
        "LEFT JOIN fiscalztr_cst_cofins_modbcst AS B11 ON B11.modBC_CofinsST = A.modBC_CofinsST "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
        "WHERE A.SIT_REG = 'E' AND A.IDpRnf = ? LIMIT 1"),
        {IDpRNF});
    // No row means that the key does not exist or its record is not in SIT_REG 'E'; the caller
    // gets nothing, not an empty row.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// Starts from all rows of one import and narrows them by product, by item or by both. With a code
// and item 3, the filter becomes VNRXML = ? AND P.CODIGO = ? AND A.ITEM = ?, and the values are
// bound in that order.
db::Resultado lerImportacoesXml(db::Conexao &c, qint32 VNRXML, const QString &codigo, std::optional<qint32> item)
{
    db::Consulta q(QStringLiteral(
                       "SELECT A.nDI, A.dDI, A.xLocDesemb, A.UFDesemb, A.cExportador, A.nAdicao, A.nSeqAdic, "
                       "A.cFabricante, A.vDescDI, A.xPed, A.nItemPed, P.CODIGO "
                       "FROM XML_RELNOTA AS A LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                       "WHERE A.VNRXML = ?"),
                   {VNRXML});
    // Once this condition is added, lines whose product is not registered drop out, because their
    // joined CODIGO is NULL and equals nothing.
    if (codigo != QUALQUER_PRODUTO)
        q.add(QStringLiteral("AND P.CODIGO = ?"), {codigo});
    // Tests for presence, so an item number of 0 would still filter.
    if (item)
        q.add(QStringLiteral("AND A.ITEM = ?"), {*item});
    // Has to be added last, since SQL takes no further AND after the ordering.
    q.add(QStringLiteral("ORDER BY A.ITEM, A.nAdicao, A.nSeqAdic"));
    return c.consultar(q);
}

// Returns the lots of the whole import, not of one item; ITEM is selected so that a caller can
// tell them apart.
db::Resultado lerMedicamentosXml(db::Conexao &c, qint32 VNRXML)
{
    return c.consultar(QStringLiteral("SELECT ITEM, nLote, qLote, dFab, dVal, vMPC FROM XML_MEDICAMENTO "
                                      "WHERE VNRXML = ? ORDER BY ITEM, nLote"),
                       {VNRXML});
}

} // namespace arv::fiscal
