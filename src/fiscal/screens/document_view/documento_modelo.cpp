/*
 * Assembles one large SELECT that reads a fiscal document with its number, key, totals, transport
 * and code texts, and runs it for one fiscal number. The issuer picks the fragments: a column
 * fragment names aliases that its matching join fragment defines, so both must be built for the
 * same Emissor. The two variants give shared values the same column names, which lets one
 * RegistroDocumento serve either. lerDocumentoDoModelo keeps both statements and returns an empty
 * record when no row matches.
 */
#include "fiscal/screens/document_view/documento_modelo.h"

#include "core/db/conexao.h"

namespace arv::fiscal {

namespace {

// The NF-e row and its key: an own document keeps them in the own tables with
// the workflow users, a received one in the received tables by its import key.
QString notaDoEmissor(Emissor emissor)
{
    // B2 is reached through the IDdDFe of B, so the two joins must stay in this order. Both
    // branches use the aliases B and B2, which the column list relies on.
    if (emissor == Emissor::Terceiro)
        return QStringLiteral("LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.NR_FISCAL = A.NR_FISCAL "
                              "LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe ");
    // The user table is joined three times because the row names up to three different users.
    // These joins read columns of B, so they must come after the text that brings it in.
    return juntarNotaPropria()
        + QStringLiteral("LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS "
                         "LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF "
                         "LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF ");
}

QString colunasDoEmissor(Emissor emissor)
{
    // The document date is DT_DF in the received table and DT_EM in the own one; the alias DT_NFe
    // hides the difference. The received variant selects no HR_NFe, no DT_LNF or DT_RNF with their
    // hours, and no user names, so those columns exist only for an own document.
    if (emissor == Emissor::Terceiro)
        return QStringLiteral("B.NR_DF, B.DT_DF AS DT_NFe, B2.CHAVE, B2.cDV, B2.cNF, ");
    return QStringLiteral("B.NR_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.DT_LNF, B.HR_LNF, B.DT_RNF, B.HR_RNF, "
                          "B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, "
                          "BUR.NOME AS NOME_RNF, ");
}

} // namespace

// As the NF-e views read them.
QString juntarServicoVenda(Emissor emissor)
{
    // Follows the goods receipt to its purchase, then to the expense and its launch. Each MIN
    // subquery settles on one live row, so several receipts cannot multiply the document: with
    // live receipts 40 and 52, only 40 is followed, and then its lowest live nCPRA. A break
    // anywhere in the chain leaves RD1 null, and with it the totals.
    if (emissor == Emissor::Terceiro)
        return QStringLiteral(
            "LEFT JOIN fiscal_arqlf_arqentrada RE ON RE.NR_FISCAL = A.NR_FISCAL AND RE.RMR = (SELECT MIN(RE_1.RMR) "
            "FROM fiscal_arqlf_arqentrada RE_1 WHERE RE_1.NR_FISCAL = A.NR_FISCAL AND RE_1.SIT_REG = 'E') "
            "LEFT JOIN compra RC ON RC.nCPRA = (SELECT MIN(RC_1.nCPRA) FROM compra RC_1 WHERE RC_1.RMR = RE.RMR "
            "AND RC_1.SIT_REG = 'E') "
            "LEFT JOIN fin_despesa RD ON RD.NR_DESPESA = RC.NR_DESPESA AND RD.SIT_REG = 'E' "
            "LEFT JOIN fin_despesa_arqldesp RD1 ON RD1.nLDesp = RD.nLDesp ");
    // The fixed text begins with AND and so continues the ON condition of the FRF join just before
    // it; a join inserted between the two would take that condition over. FAK then hangs on FRF,
    // and its totals are null when there is no billing.
    return juntarPrimeiro(u"fatlog_fatfiscal", u"FFR", u"NR_Fat", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarPrimeiro(u"fatlog_faturamento_relfat", u"FRF", u"nFat", u"NR_FAT", u"FFR.NR_Fat")
        + QStringLiteral("AND FRF.NR_FAT = FFR.NR_Fat "
                         "LEFT JOIN fatlog_faturamento FAK ON FAK.nFat = FRF.nFat ");
}

// Both variants end with the same five column names, whichever table supplies them. They need RD1
// or FAK from juntarServicoVenda called with the same issuer, and the trailing comma means another
// column must follow.
QString colunasServicoVenda(Emissor emissor)
{
    // With them the insured, delivery and transport values, kept on the same rows.
    return emissor == Emissor::Terceiro
        ? QStringLiteral("RD1.vTotServ AS vTotSERV, RD1.vTotVda AS vTotVDA, RD1.vTotSegurado AS vTotSEGURADO, "
                         "RD1.vTotEntrega AS vTotENTREGA, RD1.vTotTransp AS vTotTRANSP, ")
        : QStringLiteral("FAK.vTotSERV, FAK.vTotVDA, FAK.vTotSegurado AS vTotSEGURADO, FAK.vTotEntrega AS vTotENTREGA, "
                         "FAK.vTotTransp AS vTotTRANSP, ");
}

// A join may use only aliases already introduced, which fixes much of the order here: T comes
// before T1, T2, F1, F2 and K, T1 before T12, T5 before T6, A1 before L, and X before XU. The
// pieces are simply concatenated, so each must end with a space.
QString sqlDocumentoDoModelo(Emissor emissor)
{
    // The issuer's columns go in the middle of the list because both fragments end with a comma.
    // The joins written out here are LEFT joins, so a document without transport, revenue or
    // expedition still comes back, with nulls in those columns. juntarPrimeiro is used where a
    // table may hold several rows for one key, as with volumes, so that the document stays a
    // single row.
    return QStringLiteral(
               "SELECT A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.OFE, A.CE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, "
               "A.IDmDF, A.IDsitdf, A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.cUF, A.dEmi, A.dSaiEnt, A.hSaiEnt, "
               "A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, A.verProc, "
               "A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, "
               "A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, "
               "A.vTotIPI, A.vTotIPIdev, A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, "
               "A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, "
               "A.CUS, A.DT_EM, A.HR_EM, A.SPS, AI.vTotIImport, ")
        + colunasDoEmissor(emissor) + colunasServicoVenda(emissor)
        + QStringLiteral(
              "BUP.NOME AS NOME_PRNF, A1.RMX, A2.infAdFisco, A2.infAdCpl, "
              "T.MODfrete AS ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.IDtEMB, T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, "
              "T4.TIPO_COLETA, T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.NR_RECEITA, "
              "T9.vRECEITA, T10.DESTINO_OPERACAO, T12.TIPO_EMB, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, "
              "M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, P1.TIPO_PRENOTA, "
              "V.NATUREZA_OPERACAO, F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, "
              "L.IDtRMX, L.IDtPSS, L1.TIPO_RMX, L2.TIPO_PROTOCOLO, UX1.NOME AS NOME_RMX, "
              "X.DT_SPRNF, X.HR_SPRNF, XU.NOME AS NOME_SPRNF, Z.STATUS "
              "FROM FISCAL_ARQLF A "
              "LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL ")
        + notaDoEmissor(emissor)
        + QStringLiteral("LEFT JOIN sis_srs_usuario BUP ON BUP.CUS = A.CUS ")
        + juntarPrimeiro(u"fiscal_arqlf_arqsaida", u"A1", u"RMX", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("AND A1.NR_FISCAL = A.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL ")
        + juntarPrimeiro(u"FISCAL_ARQLF_TRANSP", u"T", u"IDTransp", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarPrimeiro(u"FISCAL_ARQLF_TRANSP_VOL", u"T1", u"ARV_ID", u"IDTransp", u"T.IDTransp")
        + juntarPrimeiro(u"fiscal_arqlf_transp_ctrls", u"T2", u"IDtranspCtrls", u"IDTransp", u"T.IDTransp")
        + QStringLiteral("LEFT JOIN derec_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM ")
        + juntarPrimeiro(u"derec_ctrls_arqpedido", u"T5", u"ARV_ID", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("LEFT JOIN derec_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS "
                         "LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres "
                         "LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe ")
        + juntarPrimeiroVivo(u"fin_receita", u"T9", u"NR_RECEITA", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("LEFT JOIN fiscalztr_nfe_iddest T10 ON T10.idDest = A.idDest "
                         "LEFT JOIN derec_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB "
                         "LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE "
                         "LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE "
                         "LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF "
                         "LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitdf "
                         "LEFT JOIN ztr_prenota P ON P.PRNF = A.PRNF "
                         "LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF ")
        + juntarPrimeiro(u"fiscalztr_natoperacao", u"V", u"NR_NATOPERACAO", u"CNOP", u"A.CNOP")
        + QStringLiteral("LEFT JOIN sis_transporte_MODfrete F1 ON F1.MODFRETE = T.MODfrete "
                         "LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE "
                         "LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP "
                         "LEFT JOIN derec_rmx L ON L.RMX = A1.RMX "
                         "LEFT JOIN derec_rmx_idtipo L1 ON L1.IDtRMX = L.IDtRMX "
                         "LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS "
                         "LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = L.CUS ")
        + juntarPrimeiro(u"derec_expedicao", u"X", u"IDexpedicao", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarServicoVenda(emissor)
        + QStringLiteral("LEFT JOIN sis_srs_usuario XU ON XU.CUS = X.CF_SPRNF "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ? AND A.IDF_EM = ? AND A.IDmDF = ?");
}

// The number, issuer and model must all match a live header; otherwise the caller gets a
// default-constructed record, not an error.
RegistroDocumento lerDocumentoDoModelo(db::Conexao &c, Emissor emissor, qint32 modelo, qint32 nrFiscal)
{
    // Both texts are built on the first call, whichever issuer is asked for, and reused
    // afterwards. They depend only on the issuer; what varies from call to call is bound.
    static const QString proprio = sqlDocumentoDoModelo(Emissor::Proprio);
    static const QString terceiro = sqlDocumentoDoModelo(Emissor::Terceiro);
    const bool deTerceiro = emissor == Emissor::Terceiro;
    db::Parametros valores;
    // The values go in the order of the final WHERE: NR_FISCAL, IDF_EM, IDmDF. Swapping two would
    // raise no type error, since all are integers, and would simply look for another document.
    valores.emplace_back(nrFiscal);
    // IDF_EM is 1 for a received document and 0 for an own one. Statement and flag both come from
    // deTerceiro, so the tables joined always agree with the issuer asked for.
    valores.emplace_back(deTerceiro ? 1 : 0);
    valores.emplace_back(modelo);
    const db::Resultado r = c.consultar(deTerceiro ? terceiro : proprio, valores);
    if (r.vazio())
        return RegistroDocumento();
    return RegistroDocumento(r.primeira());
}

} // namespace arv::fiscal
