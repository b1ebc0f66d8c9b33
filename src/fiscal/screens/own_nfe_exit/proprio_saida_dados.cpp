/*
 * Assembles the SQL behind the own outgoing NF-e view and runs some of it; the statements only
 * read. The consulta functions pair a statement with the value it binds and run nothing, so a
 * caller may start them ahead. Where a ler function has such a partner it runs exactly that
 * statement, so the text and value are the same whether the read was started ahead or not. Party
 * names take another path: the code is narrowed to 32 bits and looked up in the party register. A
 * missing row comes back as an empty record, an empty result or nullopt for the caller to test.
 */
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"

namespace arv::fiscal::saida {

namespace {
// The connection name passed to lerEm by the document, billing-item and reference reads. The
// instalment read does not use it, because its caller hands it an open connection.
const QString kArventis = QStringLiteral("ARVENTIS");
} // namespace

// The header's own columns, then those of its satellites and code tables; the
// fiscal document's audit columns keep their names, every other stamp has its
// alias. The receivable's amount paid is what the settlement chain paid on its
// instalments: its own paid column holds its full value from the posting on.
QString sqlDocumento()
{
    // The joins form chains, so their order matters: an ON clause may name only aliases joined
    // before it, as T1 needs T and BU needs B from juntarNotaPropria. They are LEFT JOINs where
    // spelled out here, so a document without billing still gives its row, with FR, FRF, AK and RR
    // all NULL. A satellite that can hold several rows goes through juntarPrimeiro; a plain join
    // would multiply the document row. That fragment ends inside its ON clause, which is why the
    // text after A1 and FRF can start with AND. The inserted fragments must add no placeholder,
    // since only one value is bound.
    return QStringLiteral(
               "SELECT A.nAEF, A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.CE, A.IDtRS, A.CRS, A.tpNF, A.IDF_EM, "
               "A.IDmDF, A.IDsitdf, A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.indPag, A.dEmi, A.dSaiEnt, "
               "A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, "
               "A.verProc, A.refnfe, A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, "
               "A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, "
               "A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev, A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, "
               "A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, "
               "A.vTotTRIB, A.CUS, A.DT_EM, A.HR_EM, A.SPS, "
               "AI.vTotIImport, SF.IDtTLF, AE.AAMM, "
               "B.NR_DF, B.DT_EM AS DT_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.DT_LNF, B.HR_LNF, B.DT_RNF, "
               "B.HR_RNF, B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF, "
               "A1.RMX, A2.infAdFisco, A2.infAdCpl, A3.ORDEM_COMPRA, A3.ITEM, "
               "T.IDTransp, T.MODfrete AS ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.IDtEMB, T2.IDtCTRLS, T2.TTCM, "
               "T3.TIPO_CTRLS, T4.TIPO_COLETA, T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, "
               "T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe, T12.TIPO_EMB, T13.DT_FIN, "
               "T13.HR_FIN, T13.DT_EM AS DT_ERM, T13.HR_EM AS HR_ERM, T14.NOME AS NOME_ERM, "
               "FR.NR_Fat, FR.IDtFAT, FAT1.TIPO_FATURAMENTO, FRF.nFat, AK.IDbxOCC, AK.vTotSERV, AK.vTotFat, "
               "AK.vTotVDA, RR.NR_RECEITA, RR.vRECEITA, RR.fOPFI, RR.cMO, RR.CFMO, RR.DT_VCTO, RR.TPAR, RR.OPFI, "
               "RR.pOpfi AS pOPFI, RR.vOrig, RR.vDESC AS Vdesc_receita, ")
        + lancamentos::expressaoPagoDoLancamento(lancamentos::Lado::Receber, u"RR.NR_RECEITA")
        + QStringLiteral(" AS vPag, RR.vTroco, RR.DOCUMENTO, RR.CTRLE, "
               "RR.NR_CTRLE, RM.MOEDA_ORIGINAL, RM.SIGLA, RB.OPERACAO_FINANCEIRA, RB.tPag, RB1.tOPFI, "
               "RB1.FORMA_OPFI, RB2.TIPO_OPFI, RB3.PRAZO_OPFI, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, "
               "M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, P1.TIPO_PRENOTA, "
               "V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, F1.MODALIDADE_FRETE, F2.NOME_FRETE, "
               "K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMX, L.IDtPSS, L1.TIPO_RMX, L2.TIPO_PROTOCOLO, "
               "UX1.NOME AS NOME_RMX, Z.STATUS "
               "FROM FISCAL_ARQLF A "
               "LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL "
               "LEFT JOIN fiscal_arqsf SF ON SF.NR_FISCAL = A.NR_FISCAL "
               "LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF ")
        + juntarNotaPropria()
        + QStringLiteral("LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS "
                         "LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF "
                         "LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF ")
        + juntarPrimeiro(u"fiscal_arqlf_arqsaida", u"A1", u"RMX", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("AND A1.NR_FISCAL = A.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL ")
        + juntarPrimeiro(u"fiscal_arqlf_ref_prnf", u"A3", u"nRefPrnf", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarPrimeiro(u"FISCAL_ARQLF_TRANSP", u"T", u"IDTransp", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarPrimeiro(u"FISCAL_ARQLF_TRANSP_VOL", u"T1", u"ARV_ID", u"IDTransp", u"T.IDTransp")
        + juntarPrimeiro(u"fiscal_arqlf_transp_ctrls", u"T2", u"IDtranspCtrls", u"IDTransp", u"T.IDTransp")
        + QStringLiteral("LEFT JOIN derec_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM ")
        + juntarPrimeiro(u"derec_ctrls_arqpedido", u"T5", u"ARV_ID", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral(
              "LEFT JOIN derec_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS "
              "LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres "
              "LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe "
              "LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest "
              "LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp "
              "LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis "
              "LEFT JOIN derec_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB "
              "LEFT JOIN derec_ctrls_protocolo T13 ON T13.NR_ERM = T6.NR_ERM "
              "LEFT JOIN sis_srs_usuario T14 ON T14.CUS = T13.CUS ")
        + juntarPrimeiro(u"fatlog_fatfiscal", u"FR", u"NR_Fat", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("LEFT JOIN fatlog_fatfiscal_idtipo FAT1 ON FAT1.IDtFAT = FR.IDtFAT ")
        + juntarPrimeiro(u"fatlog_faturamento_relfat", u"FRF", u"nFat", u"NR_FAT", u"FR.NR_Fat")
        + QStringLiteral("AND FRF.NR_FAT = FR.NR_Fat "
                         "LEFT JOIN fatlog_faturamento AK ON AK.nFat = FRF.nFat "
                         "LEFT JOIN fin_receita RR ON RR.NR_RECEITA = AK.NR_RECEITA "
                         "LEFT JOIN fin_moeda RM ON RM.cMO = RR.cMO "
                         "LEFT JOIN finztr_opfi RB ON RB.OPFI = RR.OPFI "
                         "LEFT JOIN finztr_opfi_FORMA RB1 ON RB1.fOPFI = RR.fOPFI "
                         "LEFT JOIN finztr_opfi_TIPO RB2 ON RB2.tOPFI = RB1.tOPFI "
                         "LEFT JOIN finztr_opfi_prazo_fatura RB3 ON RB3.pOpfi = RR.pOpfi "
                         "LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE "
                         "LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE "
                         "LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF "
                         "LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitdf "
                         "LEFT JOIN ztr_prenota P ON P.PRNF = A.PRNF "
                         "LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF ")
        + juntarPrimeiro(u"fiscalztr_natoperacao", u"V", u"NR_NATOPERACAO", u"CNOP", u"A.CNOP")
        + QStringLiteral("LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF "
                         "LEFT JOIN fiscalztr_tlf_idtipo V2 ON V2.IDtTLF = SF.IDtTLF "
                         "LEFT JOIN sis_transporte_MODfrete F1 ON F1.MODFRETE = T.MODfrete "
                         "LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE "
                         "LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP "
                         "LEFT JOIN derec_rmx L ON L.RMX = A1.RMX "
                         "LEFT JOIN derec_rmx_idtipo L1 ON L1.IDtRMX = L.IDtRMX "
                         "LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS "
                         "LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = L.CUS "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?");
}

namespace {

// Tells a missing row from a row without a name: the first gives nullopt, the second a NomeParte
// with its type and an empty name. RAZAO_SOCIAL is tested first, so when it is NULL the name stays
// empty for a branch too. With RAZAO_SOCIAL "ALFA LTDA" and NOME_FILIAL "ALFA SUL", a row whose
// CADASTRO is "FILIAL" yields "ALFA SUL" and a row of another class yields "ALFA LTDA". A branch
// without a usable NOME_FILIAL falls back to the company name.
std::optional<NomeParte> nomeDoRegistro(const std::optional<db::Linha> &l)
{
    if (!l)
        return std::nullopt;
    NomeParte p;
    p.tipo = l->texto(u"TIPO_RS");
    // A branch is named by its own name, a head office or any other party by its
    // company name.
    if (!l->nulo(u"RAZAO_SOCIAL"))
        p.nome = l->texto(u"CADASTRO") == u"FILIAL" && l->tem(u"NOME_FILIAL") ? l->texto(u"NOME_FILIAL")
                                                                               : l->texto(u"RAZAO_SOCIAL");
    return p;
}

} // namespace

// Takes the first row only, relying on the joins of sqlDocumento to give one row for a document.
RegistroDocumento lerDocumento(qint32 nrFiscal)
{
    const db::Resultado r = db::lerEm(kArventis, consultaDocumento(nrFiscal));
    // No live header with this number: the empty record answers vazio(), which MOSTRAR_DADOS tests
    // before it runs its display steps. The test must come before primeira(), which needs a row.
    if (r.vazio())
        return RegistroDocumento();
    return RegistroDocumento(r.primeira());
}

db::Consulta consultaDocumento(qint32 nrFiscal)
{
    // The long text is put together on the first call and shared afterwards. It must therefore not
    // depend on the argument; the fiscal number travels only as the bound value.
    static const QString sql = sqlDocumento();
    return db::Consulta(sql, {nrFiscal});
}

// Takes the code in 64 bits because the view parses it from a caption with toLongLong, while the
// register lookup takes 32 bits.
std::optional<NomeParte> lerNomeParte(qint32 idtRS, qint64 crs)
{
    // A code outside the 32-bit range counts as not found. Without this test the cast could name a
    // different party: 4294967297 would become 1.
    if (crs < INT32_MIN || crs > INT32_MAX)
        return std::nullopt;
    return nomeDoRegistro(db::detalhesDaParte(idtRS, static_cast<qint32>(crs)));
}

// Looks up type 10 only and asks for the name directly, so the branch rule of nomeDoRegistro does
// not apply. The caller depends on the difference between nullopt and an empty name: only nullopt
// makes it fall back to the signed-in company. A code beyond 32 bits gives nullopt, as in
// lerNomeParte.
std::optional<QString> lerEmpresaDoGrupo(qint64 ce)
{
    if (ce < INT32_MIN || ce > INT32_MAX)
        return std::nullopt;
    return db::nomeDaParte(10, static_cast<qint32>(ce));
}

// Card receipts are not reduced to the first one, so an instalment can take several rows.
// Instalment 10 with two receipts and instalment 11 with none give three rows: two for 10 with the
// same vFATURA, and one for 11 with NULL card columns. A sum of vFATURA over the rows would count
// instalment 10 twice. IDcrpc as second sort key keeps the receipts of an instalment in a fixed
// order.
db::Consulta consultaParcelas(qint32 nrReceita)
{
    return db::Consulta(QStringLiteral(
        "SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.vFATURA, A.OPFI, A.fOPFI, A.SPS, "
        "B1.NR_NFFat, B1.DT_NFFat, D.NR_RCCD, D.cAut, E.tBand, E.CNPJ, E.tpIntegra, RF.OPERACAO_FINANCEIRA, "
        "RF.tPag, RF1.indPag, Z.STATUS "
        "FROM fin_receita_fatura A "
        "LEFT JOIN fin_receita B ON B.NR_RECEITA = A.NR_RECEITA "
        "LEFT JOIN fatlog_faturamento B1 ON B1.nFat = B.nFAT "
        "LEFT JOIN fin_opfi_receita_crpc D ON D.NR_FATURA = A.NR_FATURA "
        "LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao E ON E.NR_RCCD = D.NR_RCCD "
        "LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI "
        "LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI "
        "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA, D.IDcrpc"),
                        {nrReceita});
}

// Runs on the connection the caller passes, not by connection name, so the caller must hold an
// open one for the length of the call.
db::Resultado lerParcelas(db::Conexao &c, qint32 nrReceita)
{
    return c.consultar(consultaParcelas(nrReceita));
}

// The rows come from the detail table A, one for each live detail: a volume with three live
// details gives three rows. The SIT_REG condition stands in the WHERE clause, so a volume with no
// live detail gives no row in spite of the LEFT JOIN.
db::Consulta consultaVolumesTransporte(qint32 idTransp)
{
    return db::Consulta(QStringLiteral(
        "SELECT B.IDTransp, B.IDvolume, A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL, A.PESO_LIQUIDO, A.PESO_BRUTO, "
        "A.VOL_TOTAL, A.VOL_NF, A.COMPROVANTE, A.NR_LACRE "
        "FROM fiscal_arqlf_transp_vol B "
        "LEFT JOIN fiscal_arqlf_transp_vol_lacres A ON A.IDvolume = B.IDvolume "
        "WHERE A.SIT_REG = 'E' AND B.IDTransp = ? ORDER BY B.IDvolume, B.ARV_ID, A.IDlacre"),
                        {idTransp});
}

// From QTD_VOL to NR_LACRE the columns have the same names and order as in
// consultaVolumesTransporte, so code that reads those names can take either result. Only the
// leading columns differ: here the service order and nVDA, there the transport group and volume
// keys.
db::Consulta consultaVolumesProtocolo(qint32 rmx)
{
    return db::Consulta(QStringLiteral(
        "SELECT A.OS_UTIL, A.nVDA, A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL, A.PESO_LIQUIDO, A.PESO_BRUTO, "
        "A.VOL_TOTAL, A.VOL_NF, A.COMPROVANTE, A.NR_LACRE "
        "FROM DEREC_RMX_RELDADOS A WHERE A.SIT_REG = 'E' AND A.RMX = ? "
        "ORDER BY A.ITEM, A.SUBITEM, A.NR_RELDADOS"),
                        {rmx});
}

// The path runs from the billing number through C to the item A, its service order in A1 and the
// return records in AF. An item whose order has two return records gives two rows with the same
// vRECEITA, so that column cannot be summed over rows. The live test for A is in the WHERE clause
// and drops the item; the one for F3 is in its ON clause and only leaves the NF-e columns NULL.
// Moved to the WHERE clause, it would hide items that have no live NF-e.
db::Consulta consultaItensFaturamento(qint32 nrFat)
{
    // A product with several customer part numbers, a document in several shipping
    // controls or goods issues: each item takes the first in key order, so the
    // item shows once for each return record of its service order.
    static const QString sql =
        QStringLiteral("SELECT C.IDFat, C.NR_FAT, A.vRECEITA, A.DT_EM, A.SPS, AF.RMR, AF.NR_OS, AF.NR_NFE, "
                       "AF.DT_NFE, AF.CCSP, AF.CTRL_INTERNO, AF.SERIE_PECA, AF.DM, AF.SIT_ITEM, AF.NR_FISCAL, "
                       "AFO.DT_EM AS DT_ENTRADA, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, "
                       "R.RAZAO_SOCIAL, M.OCC, B4.NR_CTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, F1.RMX, F3.NR_DF, "
                       "F3.DT_EM AS DT_DF, Z.STATUS "
                       "FROM fatlog_fatfiscal_relfat C "
                       "LEFT JOIN fatlog_arqrelfat A ON A.IDFat = C.IDFat "
                       "LEFT JOIN fatlog_arqrelfat_serv A1 ON A1.IDFat = A.IDFat "
                       "LEFT JOIN fiscal_lfrelretorno AF ON AF.NR_OS = A1.NR_OS "
                       "LEFT JOIN OS AFO ON AFO.NR_OS = A1.NR_OS "
                       "LEFT JOIN sis_produto P ON P.CODPROD = AF.CODPROD ")
        + juntarPrimeiro(u"sis_produto_pncliente", u"P1", u"cPNCLIENTE", u"CODPROD", u"AF.CODPROD",
                         // A part number the product register deleted is shown no more.
                         true)
        + QStringLiteral("LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = P.cSetor "
                         "LEFT JOIN sis_rs_cliente R ON R.CRS = AF.CRS "
                         "LEFT JOIN FIN_OCC M ON M.NR_OCC = AF.NR_OCC ")
        + juntarPrimeiro(u"derec_ctrls_arqpedido", u"B4", u"ARV_ID", u"NR_FISCAL", u"AF.NR_FISCAL")
        + QStringLiteral("LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
                         "LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM ")
        + juntarPrimeiro(u"fiscal_arqlf_arqsaida", u"F1", u"RMX", u"NR_FISCAL", u"AF.NR_FISCAL")
        + QStringLiteral("AND F1.NR_FISCAL = AF.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = AF.NR_FISCAL AND F3.SIT_REG = 'E' "
                         "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG = 'E' AND C.NR_FAT = ? ORDER BY C.IDFat, AF.nRelRetorno");
    // Only the bound number changes between calls; the static text is built once.
    return db::Consulta(sql, {nrFat});
}

db::Resultado lerItensFaturamento(qint32 nrFat)
{
    return db::lerEm(kArventis, consultaItensFaturamento(nrFat));
}

// Has no SIT_REG condition, so it returns the document's reference rows whatever their state.
// IDref settles the order of rows that share an ITEM.
db::Consulta consultaReferencias(qint32 nrFiscal)
{
    return db::Consulta(QStringLiteral(
        "SELECT ITEM, NR_FISCAL, Tipo_RefDF, CHAVE, cDV, cUF, AAMM, CNPJ, CPF, IE, mDF, SERIE, nNF, NUM_DOC, DT_DOC, "
        "nECF, nCOO FROM fiscal_arqlf_referencia WHERE NR_FISCAL = ? ORDER BY ITEM, IDref"),
                        {nrFiscal});
}

// A document that refers to no other gives an empty result, not an error.
db::Resultado lerReferencias(qint32 nrFiscal)
{
    return db::lerEm(kArventis, consultaReferencias(nrFiscal));
}

} // namespace arv::fiscal::saida
