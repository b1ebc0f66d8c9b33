/*
 * Builds and runs the fixed SQL behind the service-invoice views. Two builders assemble the long
 * statements for an issued and a received invoice from shared pieces, so the payment columns carry
 * the same names whether the posting is a receivable or a payable. Both statements go through
 * lerRegistro and give one record, while the other reads return a result set with a row for each
 * joined combination. Where a one-to-many table would multiply a single record, a MIN subquery
 * picks one of its rows. Keys go in as ? parameters, so the statement texts never change between
 * calls.
 */
#include "fiscal/screens/nfse_views/nfse_dados.h"

#include "core/db/conexao.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"

namespace arv::fiscal::nfse {

namespace {

// The payment operation, form, type, term and currency of a posting (receivable
// or payable) under alias X.
QString juntarPagamento(QStringView x)
{
    // arg() puts the alias in place of every %1, so that alias must already be joined where this
    // piece is inserted. TP hangs on FO.tOPFI and not on the posting, so FO has to come before it,
    // and a posting without a form gets no type either.
    const QString a = x.toString();
    return QStringLiteral("LEFT JOIN FINZTR_OPFI OP ON OP.OPFI = %1.OPFI "
                          "LEFT JOIN finztr_opfi_FORMA FO ON FO.fOPFI = %1.fOPFI "
                          "LEFT JOIN finztr_opfi_TIPO TP ON TP.tOPFI = FO.tOPFI "
                          "LEFT JOIN FINZTR_OPFI_PRAZO_FATURA PZ ON PZ.pOpfi = %1.pOpfi "
                          "LEFT JOIN fin_moeda MO ON MO.cMO = %1.cMO ")
        .arg(a);
}

// The amount paid is what the settlement chain paid on the posting's titles: the
// posting's own paid column holds its full value from the posting on.
QString colunasPagamento(QStringView x, lancamentos::Lado lado)
{
    const bool pagar = lado == lancamentos::Lado::Pagar;
    // Alias RR with Receber gives RR.NR_RECEITA; alias D with Pagar gives D.NR_DESPESA. Alias and
    // side must agree, because the side also selects the expression for the amount paid.
    const QString chave = x.toString() + (pagar ? QStringLiteral(".NR_DESPESA") : QStringLiteral(".NR_RECEITA"));
    // Both texts go in with a single arg() call, so the paid expression is not itself searched for
    // markers, as it would be with two chained calls. The text ends in a comma: another column has
    // to follow, and both builders append the party's name there.
    return QStringLiteral("%1.IDtRS, %1.cRS, %1.cMZ, %1.vOrig, %1.DT_VCTO, %2 AS vPag, %1.vTroco, %1.fOPFI AS fOpfi, "
                          "%1.OPFI AS Opfi, %1.TPAR AS Tpar, %1.pOpfi, %1.cMO, %1.CFMO, OP.OPERACAO_FINANCEIRA, "
                          "FO.FORMA_OPFI, FO.tOPFI, TP.TIPO_OPFI, PZ.PRAZO_OPFI, MO.MOEDA_ORIGINAL, MO.SIGLA, ")
        .arg(x.toString(), lancamentos::expressaoPagoDoLancamento(lado, chave));
}

// Starts from the live pre-note and reaches the rest by LEFT JOIN, so a missing NFS-e, RPS,
// billing or receivable leaves NULL columns instead of an empty record. For the same reason P's
// SIT_REG test stands in its ON clause: in the WHERE it would drop a pre-note that has no live
// NFS-e. With live links to fiscal billings 41 and 38, and a link to 35 that is not live, the
// subquery joins 38 alone.
QString sqlPropria()
{
    // The aliases bring this table's names to those of the received read, such as vTotCSLLRet to
    // vTotRetCSLL, because mostrarNotaServico looks values up by the common name. vSERVICO comes
    // from the billing and vLIQUIDO from its receivable, so each is NULL when that row is absent.
    return QStringLiteral(
               "SELECT N.PR_NFSe, N.RPS, N.cNopServ, N.pISS, N.vTotBC_ISS, N.vTotIss, N.vTotIssRet, N.vTotDeducao, "
               "N.vTotDescCond, N.vTotDescInCond, N.vTotBC_IRRF, N.vTotIRRF, N.pCSLL, N.vTotCSLL, "
               "N.vTotCSLLRet AS vTotRetCSLL, N.pPIS, N.vTotPis, N.vTotPisRet AS vTotRetPis, "
               "N.vTotCofinsRet AS vTotRetCofins, N.vTotCofins, N.pCofins, N.vTotBC_PrevRet AS vTotBC_RetPrev, "
               "N.vTotPrevRet AS vTotRetPrev, N.DT_EM, N.HR_EM, N.SPS, P.NR_NFSe, P.DT_NFSe, R.IDtRPS, R.SERIE, "
               "R.Descricao_Servico, R.cObra, R.cArte, TR.TIPO_RPS, NO.NOME_NATUREZAOP, F.nFat, F.NR_RECEITA, "
               "F.IDtFat, F.vTotServ, F.vTotVda, F.vTotFat, F.vTotFat AS vSERVICO, F.vTotFrete, F.vTotSeguro, "
               "F.vTotSegurado, F.vTotEntrega, F.vTotTransp, F.vTotOutros, F.vTotDesc, F.vTotReceita, F.NR_NFFat, "
               "F.DT_NFFat, F.vTotIST, F.vTotIPI, FT.TIPO_FATURAMENTO, RR.vRECEITA AS vLIQUIDO, "
               "RR.vDESC AS Vdesc_receita, ")
        + colunasPagamento(u"RR", lancamentos::Lado::Receber)
        + db::expressaoNomeDaParte(QStringLiteral("RR.IDtRS"), QStringLiteral("RR.cRS"))
        + QStringLiteral(
              " AS RAZAO_SOCIAL, FF.NR_Fat AS NR_FAT, U.NOME, Z.STATUS "
              "FROM fiscal_arqlf_nfse N "
              "LEFT JOIN fiscal_arqlf_nfse_proprio P ON P.PR_NFSe = N.PR_NFSe AND P.SIT_REG = 'E' "
              "LEFT JOIN fiscal_arqlf_nfse_proprio_rps R ON R.RPS = N.RPS "
              "LEFT JOIN fiscalztr_nfse_tiporps TR ON TR.IDtRPS = R.IDtRPS "
              "LEFT JOIN fiscalztr_naturezaopserv NO ON NO.cNopServ = N.cNopServ "
              "LEFT JOIN fatlog_faturamento F ON F.nFat = N.nFat "
              "LEFT JOIN fatlog_fatfiscal_idtipo FT ON FT.IDtFAT = F.IDtFat "
              "LEFT JOIN fin_receita RR ON RR.NR_RECEITA = F.NR_RECEITA ")
        + juntarPagamento(u"RR")
        // Of several fiscal billings the lowest live one, whatever the server's order.
        + QStringLiteral(
              "LEFT JOIN fatlog_fatfiscal FF ON FF.NR_Fat = (SELECT MIN(X.NR_FAT) FROM fatlog_faturamento_relfat X "
              "WHERE X.nFat = F.nFat AND X.SIT_REG = 'E') "
              "LEFT JOIN sis_srs_usuario U ON U.CUS = N.CF_EM "
              "LEFT JOIN ztr_status Z ON Z.SPS = N.SPS "
              "WHERE N.SIT_REG = 'E' AND N.PR_NFSe = ?");
}

// Here the posting row itself holds the service and net values, so they stand even when no payable
// is joined; only the payment columns depend on D. If one nLDesp has payables 52 and 57, the
// subquery joins 52 alone and the record stays at one row.
QString sqlTerceiro()
{
    // The RPS number keeps the name RPS_terc, while the issued read returns it as RPS;
    // mostrarNotaServico therefore takes the column's name as a parameter.
    return QStringLiteral(
               "SELECT A.NR_LCDF, A.NR_DESPESA, A.NR_NFSe, A.DT_NFSe, A.RPS_terc, A.cNopServ, A.vTotFat AS vSERVICO, "
               "A.vTotBC_ISS, A.pISS, A.vTotIss, A.vTotIssRet, A.vTotDeducao, A.vTotDescCond, A.vTotDescInCond, "
               "A.vTotBC_IRRF, A.vTotIRRF, A.vTotCSLL, A.vTotRetCSLL, A.pCSLL, A.vTotPis, A.vTotRetPis, A.pPIS, "
               "A.vTotCofins, A.vTotRetCofins, A.pCofins, A.vTotBC_RetPrev, A.vTotRetPrev, "
               "A.vTotNFSe AS vLIQUIDO, A.CF_EM, A.DT_EM, A.HR_EM, A.SPS, R.IDtRPS, R.SERIE, R.Descricao_Servico, "
               "R.cObra, R.cArte, TR.TIPO_RPS, NO.NOME_NATUREZAOP, L.nLDesp, D.CCSP, D.vDESPESA, "
               "D.vDESC AS Vdesc_despesa, ")
        + colunasPagamento(u"D", lancamentos::Lado::Pagar)
        + db::expressaoNomeDaParte(QStringLiteral("D.IDtRS"), QStringLiteral("D.cRS"))
        + QStringLiteral(
              " AS RAZAO_SOCIAL, TRS.TIPO_RS, O.OCF, E.NOME_CCSP, U.NOME, Z.STATUS "
              "FROM fiscal_arqlf_nfseter_terceiro A "
              "LEFT JOIN fiscal_arqlf_nfseter_terceiro_rps R ON R.RPS_TERC = A.RPS_terc "
              "LEFT JOIN fiscalztr_nfse_tiporps TR ON TR.IDtRPS = R.IDtRPS "
              "LEFT JOIN fiscalztr_naturezaopserv NO ON NO.cNopServ = A.cNopServ "
              "LEFT JOIN fin_despesa_arqldesp L ON L.nLDesp = A.nLDesp "
              // A posting with several payables, a payable with several orders: the
              // lowest of each, so the panels show one row's values.
              "LEFT JOIN fin_despesa D ON D.NR_DESPESA = (SELECT MIN(X.NR_DESPESA) FROM fin_despesa X "
              "WHERE X.nLDesp = L.nLDesp) ")
        + juntarPagamento(u"D")
        + QStringLiteral(
              "LEFT JOIN fin_despesa_ocf DO ON DO.ARV_ID = (SELECT MIN(Y.ARV_ID) FROM fin_despesa_ocf Y "
              "WHERE Y.NR_DESPESA = A.NR_DESPESA) "
              "LEFT JOIN fin_ocf O ON O.NR_OCF = DO.NR_OCF "
              "LEFT JOIN adm_estatistica E ON E.CCSP = D.CCSP "
              "LEFT JOIN sis_rs_idtipo TRS ON TRS.IDtRS = D.IDtRS "
              "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CF_EM "
              "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
              "WHERE A.SIT_REG = 'E' AND A.NR_LCDF = ?");
}

} // namespace

RegistroDocumento lerNfsePropria(db::Conexao &c, qint32 prNfse)
{
    // Built on the first call and kept, since the text depends on no argument; only the key bound
    // to its one ? changes.
    static const QString sql = sqlPropria();
    return lerRegistro(c, sql, prNfse);
}

RegistroDocumento lerNfseTerceiro(db::Conexao &c, qint32 nrLcdf)
{
    // Kept after the first call like the issued statement; the ? takes the posting's NR_LCDF, not
    // the invoice number.
    static const QString sql = sqlTerceiro();
    return lerRegistro(c, sql, nrLcdf);
}

// Lists every live link of the billing, unlike sqlPropria, which keeps only the lowest. The joins
// multiply: a document with one goods issue, two live own NF-e and three control rows gives 1 x 2
// x 3 = 6 rows for its link. Callers must not take a row for a distinct fiscal billing or add up
// its totals over the rows.
db::Resultado lerFaturamentosFiscais(db::Conexao &c, qint32 nFat)
{
    // The SIT_REG test on NP stays in the join, so a document without a live own NF-e still gives
    // its row. The ORDER BY keeps the repeated rows of one link together and their order steady
    // between reads.
    static const QString sql =
        QStringLiteral("SELECT A.nFat, F.NR_Fat AS NR_FAT, F.NR_FISCAL, F.DT_EM AS DT_FAT, F.NR_NFE, F.DT_NFE, F.CCSP, "
                       "F.QTD_ITEM, F.vTotServ, F.vTotVda, F.vTotFat, F.vTotReceita, F.vTotFrete, F.vTotDesc, "
                       "F.vTotSeguro, F.vTotOutros AS vTotOUTROS, D.DT_EM AS DT_ENTRADA, ")
        + db::expressaoNomeDaParte(QStringLiteral("D.IDtRS"), QStringLiteral("D.CRS"))
        + QStringLiteral(" AS RAZAO_SOCIAL, S.RMX, NP.NR_DF, NP.DT_EM AS DT_DF, OC.OCC, CP.NR_CTRLS, CT.TIPO_CTRLS, "
                         "PR.NR_ERM, PR.DT_FIN, Z.STATUS "
                         "FROM fatlog_faturamento_relfat A "
                         "LEFT JOIN fatlog_fatfiscal F ON F.NR_Fat = A.NR_FAT "
                         "LEFT JOIN fiscal_arqlf D ON D.NR_FISCAL = F.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_arqsaida S ON S.NR_FISCAL = F.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_nfe_proprio NP ON NP.NR_FISCAL = F.NR_FISCAL AND NP.SIT_REG = 'E' "
                         "LEFT JOIN FIN_OCC OC ON OC.NR_OCC = F.NR_OCC "
                         "LEFT JOIN derec_ctrls_arqpedido CP ON CP.NR_FISCAL = F.NR_FISCAL "
                         "LEFT JOIN derec_ctrls C ON C.NR_CTRLS = CP.NR_CTRLS "
                         "LEFT JOIN derec_ctrls_idtipo CT ON CT.IDtCTRLS = C.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_protocolo PR ON PR.NR_ERM = C.NR_ERM "
                         "LEFT JOIN ztr_status Z ON Z.SPS = F.SPS "
                         "WHERE A.SIT_REG = 'E' AND A.nFat = ? "
                         "ORDER BY A.NR_FAT, S.RMX, NP.NR_DF, CP.ARV_ID");
    return c.consultar(sql, {nFat});
}

// Returns keys alone; each unit's detail is a separate read through lerDetalheReparo. A link whose
// unit has no row therefore still turns up here, and the caller can notice that its detail is
// empty.
db::Resultado lerUnidadesReparo(db::Conexao &c, qint32 nrDespesa)
{
    return c.consultar(QStringLiteral("SELECT NR_CTRLEPF FROM fin_despesa_ctrlepf WHERE SIT_REG = 'E' "
                                      "AND NR_DESPESA = ? ORDER BY NR_CTRLEPF"),
                       {nrDespesa});
}

// Follows two document chains from one unit: through the service order's RMR to the incoming
// document, whose party gives RAZAO_SOCIAL, and through the unit's RMX to the outgoing one, which
// gives the own NF-e and the controls. Two live client part numbers, one return record and three
// controls give 2 x 1 x 3 = 6 rows for the same unit.
db::Resultado lerDetalheReparo(db::Conexao &c, qint32 nrCtrlepf)
{
    // The service order's position rows are not joined: no cell shows them, and
    // each would only repeat the unit's line.
    static const QString sql =
        QStringLiteral("SELECT U.NR_CTRLEPF, U.NR_OS, U.DT_EM, U.vFATURA, O.CCSP, O.CTRL_INTERNO, O.SERIE_PECA, O.DM, "
                       "O.SIT_ITEM, RT.RMR, RT.NR_NFE, RT.DT_NFE, OC.OCC, EL.NR_FISCAL, ")
        + db::expressaoNomeDaParte(QStringLiteral("EF.IDtRS"), QStringLiteral("EF.CRS"))
        + QStringLiteral(" AS RAZAO_SOCIAL, P.CODIGO, P.NOME_PRODUTO, PN.PN_CLIENTE, SE.NOME_SETOR, RM.NR_RMT, RM.RMX, "
                         "SN.NR_DF AS NR_NFRMT, SN.DT_EM AS DT_NFRMT, CP.NR_CTRLS, CT.TIPO_CTRLS, PR.NR_ERM, "
                         "PR.DT_FIN, Z.STATUS "
                         "FROM os_ctrlepf U "
                         "LEFT JOIN OS O ON O.NR_OS = U.NR_OS "
                         "LEFT JOIN fiscal_lfrelretorno RT ON RT.NR_OS = U.NR_OS "
                         "LEFT JOIN FIN_OCC OC ON OC.NR_OCC = RT.NR_OCC "
                         "LEFT JOIN fiscal_arqlf_arqentrada EL ON EL.RMR = O.RMR "
                         "LEFT JOIN fiscal_arqlf EF ON EF.NR_FISCAL = EL.NR_FISCAL "
                         "LEFT JOIN sis_produto P ON P.CODPROD = O.CODPROD "
                         "LEFT JOIN sis_produto_pncliente PN ON PN.CODPROD = O.CODPROD AND PN.SIT_REG = 'E' "
                         "LEFT JOIN sis_rs_empresa_diretoria_depto_setor SE ON SE.SETOR = P.cSetor "
                         "LEFT JOIN os_ctrlepf_rmt RM ON RM.NR_RMT = U.NR_RMT "
                         "LEFT JOIN fiscal_arqlf_arqsaida XL ON XL.RMX = RM.RMX "
                         "LEFT JOIN fiscal_arqlf_nfe_proprio SN ON SN.NR_FISCAL = XL.NR_FISCAL AND SN.SIT_REG = 'E' "
                         "LEFT JOIN derec_ctrls_arqpedido CP ON CP.NR_FISCAL = XL.NR_FISCAL "
                         "LEFT JOIN derec_ctrls C ON C.NR_CTRLS = CP.NR_CTRLS "
                         "LEFT JOIN derec_ctrls_idtipo CT ON CT.IDtCTRLS = C.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_protocolo PR ON PR.NR_ERM = C.NR_ERM "
                         "LEFT JOIN ztr_status Z ON Z.SPS = U.SPS "
                         "WHERE U.NR_CTRLEPF = ? "
                         "ORDER BY PN.cPNCLIENTE, RT.nRelRetorno, CP.ARV_ID");
    // Empty only when os_ctrlepf has no row for the key: the other tables are LEFT JOINed, so
    // their gaps come back as NULL cells in a row that still exists.
    return c.consultar(sql, {nrCtrlepf});
}

} // namespace arv::fiscal::nfse
