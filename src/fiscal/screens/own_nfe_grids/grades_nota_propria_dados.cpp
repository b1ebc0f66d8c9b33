/*
 * Holds the SQL behind the three grids, each statement taking the fiscal number as its one bound
 * value. The input and labour reads run on a connection the caller has opened, while the
 * fiscal-book read goes by connection name. Left joins keep a row whose product or item type is
 * not found, with nulls in those columns. The grids look cells up by column name, so renaming a
 * selected column means changing their tables too.
 */
#include "fiscal/screens/own_nfe_grids/grades_nota_propria_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"

namespace arv::fiscal {

// An input with three item rows gives three result rows. NCM, EXTIPI, CEST and the item type come
// from the item row; only CODIGO is the product's.
db::Resultado lerInsumosNota(db::Conexao &c, qint32 nrFiscal)
{
    // A null item number sorts first: an input without item rows leads. Inputs
    // with equal item numbers keep their own order.
    return c.consultar(QStringLiteral(
        "SELECT A.NR_INS, A.NR_OP, A.NR_FISCAL, B.ITEM, B.infAdProd, B.NCM, B.uCOM, B.uTRIB, B.xProd, "
        "B.PN_CLIENTE, B.qCom, B.qTrib, B.CODPROD, B.vUnCom, B.vUnTrib, B.vProd, B.EXTIPI, B.CEST, B.GENERO, "
        "B.ORIG, B.vFRETE, B.vSeguro, B.vDESC, B.vOUTROS, B.CFOP, B.IDcstICMS, B.vBC_ICMS, B.vICMS, B.pICMS, "
        "B.IDcstIPI, B.VBC_IPI, B.pIPI, B.IDcstPIS, B.vPis, B.pPIS, B.vBC_PIS, B.IDcstCofins, B.vBC_COFINS, "
        "B.pcofins, B.vCOFINS, B.vIPI, B.cEan, B.cEanTrib, B.vNF, P.CODIGO, P2.TITEN "
        "FROM ind_insumos AS A "
        "LEFT JOIN ind_insumos_arqpedido AS B ON B.NR_INS = A.NR_INS "
        "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = B.IdTITEN "
        "WHERE A.NR_FISCAL = ? ORDER BY B.ITEM, A.NR_INS, B.nInsPedido"),
        {nrFiscal});
}

db::Resultado lerMaoDeObraNota(db::Conexao &c, qint32 nrFiscal)
{
    // The product is reached through the production order, so a labour item without one has null
    // product columns. Origin, ICMS code and CFOP are not selected because the grid writes them as
    // fixed texts.
    return c.consultar(QStringLiteral(
        "SELECT A.NR_IMO, A.vTotProd, A.vTotNF, A.infAdProd, A.uCOM, A.qCom, A.vUnCom, A.vTotBC_ICMS, A.pICMS, "
        "A.vTotICMS, A.vTotDesc, A.IDcstIPI, A.vTotBC_IPI, A.pIPI, A.vTotIPI, A.IDcstPIS, A.vTotBC_PIS, A.pPis, "
        "A.vTotPIS, A.IDcstCofins, A.vTotBC_Cofins, A.pCofins, A.vTotCofins, B.CODPROD, B.PN_CLIENTE, "
        "P.CODIGO, P.EXTIPI, P.NCM, P.NOME_PRODUTO, P.CEST, P.GENERO, P.cEan, P.cEanTrib, P2.TITEN "
        "FROM ind_maodeobra AS A "
        "LEFT JOIN ind_op AS B ON B.NR_OP = A.NR_OP "
        "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
        "WHERE A.NR_FISCAL = ? ORDER BY A.NR_IMO"),
        {nrFiscal});
}

db::Consulta consultaLivroFiscalNota(qint32 nrFiscal)
{
    // Debit and credit columns are both selected, so the statement does not depend on the document
    // type; the grid picks the side later. Only rows with SIT_REG 'E' are read.
    return db::Consulta(QStringLiteral(
        "SELECT C.IDpRnf, C.COD_INF_ITEM, C.CFOP_E, C.vCONTABIL, "
        "C.vBC_CRED_ICMS, C.vBC_DEB_ICMS, C.vCRED_ICMS, C.vDEB_ICMS, C.pICMS, "
        "C.vBC_CRED_IPI, C.vBC_DEB_IPI, C.pIPI, C.vCRED_IPI, C.vDEB_IPI, "
        "C.vBC_CRED_PIS, C.vBC_DEB_PIS, C.pPIS, C.vCRED_PIS, C.vDEB_PIS, "
        "C.vBC_CRED_COFINS, C.vBC_DEB_COFINS, C.pCOFINS, C.vCRED_COFINS, C.vDEB_COFINS, "
        "P.NOME_PRODUTO, P.COD_ITEM "
        "FROM fiscal_arqsf_relnota AS C "
        "LEFT JOIN fiscal_arqlf_relnota AS B ON B.IDpRNF = C.IDpRNF "
        "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
        "WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.IDpRnf, C.nRelArqsf"),
        {nrFiscal});
}

db::Resultado lerLivroFiscalNota(qint32 nrFiscal)
{
    // Built by the same function a view uses to read ahead, so the statement and value of both
    // reads stay identical.
    return db::lerEm(QStringLiteral("ARVENTIS"), consultaLivroFiscalNota(nrFiscal));
}

} // namespace arv::fiscal
