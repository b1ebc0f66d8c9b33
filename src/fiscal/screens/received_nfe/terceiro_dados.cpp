/*
 * Reads from the database what a received NF-e's screen shows: the document's record, its issuer,
 * a company name and the lines of its goods receipt. The document comes from one wide SELECT,
 * built from a column list and a chain of outer joins, so a single row carries the identification,
 * totals, payable, receipt and code texts. That row also holds the party type and number, the
 * company, the receipt and the receipt type, which are the keys the other reads take. The
 * functions share no changing state and write nothing; they depend on one another only through
 * those keys.
 */
#include "fiscal/screens/received_nfe/terceiro_dados.h"

#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"

namespace arv::fiscal::terceiro {

using namespace Qt::StringLiterals;

namespace {

// Both statements leave their table names unqualified and hand this to db::lerEm as its first
// argument. The party lookups go through other db functions and do not use it.
const QString kArventis = u"ARVENTIS"_s;

// The document's columns, then its satellites' and the texts of their codes. A
// name the old statement selected twice is selected once here: the document's
// own model and the payable's own operation code. The payable's amount paid is
// what the settlement chain paid on its bills: its own paid column holds its full
// value from the posting on.
const QString kColunas = uR"(SELECT A.NR_FISCAL, A.nAEF, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.CE, A.IDtRS, A.CRS,
 A.CMZ, A.tpNf AS tpNF, A.IDF_EM, A.IDmDF, A.IDsitdf, A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.dEmi,
 A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, A.verProc,
 A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST,
 A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev, A.vTotFCPUF_Dest,
 A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins,
 A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.SPS, A.CUS, A.DT_EM, A.HR_EM,
 AI.vTotIImport, SF.IDtTLF, AE.AAMM, B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF, A1.RMR, A2.infAdFisco, A2.infAdCpl,
 T.MODfrete AS ModFrete, T.cFRETE, T.cTP, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO,
 T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe, FR.NR_OCF, OC.OCF, FC.IDbxOCF,
 D.NR_DESPESA, D.vDESPESA, D.fOPFI, D.cMO, D.CFMO, D.DT_VCTO, D.TPAR AS Tpar, D.OPFI, D.pOPFI, D.vOrig,
 D.vDESC AS Vdesc_Despesa, )"_s + lancamentos::expressaoPagoDoLancamento(lancamentos::Lado::Pagar, u"D.NR_DESPESA")
    + uR"( AS vPag, D.vTroco,
 D1.nLDesp, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO, D1.CTRLE, D1.NR_CTRLE, DM.MOEDA_ORIGINAL, DM.SIGLA,
 OP.OPERACAO_FINANCEIRA, OP1.tOPFI, OP1.FORMA_OPFI, OP2.TIPO_OPFI, OP3.PRAZO_OPFI,
 B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC,
 Z3.NOME_PRENOTA, Z4.TIPO_PRENOTA, V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF,
 V3.VNRXML, V3.DT_EM AS DT_XML, V3.HR_EM AS HR_XML, BUR.NOME AS NOME_XML,
 F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA,
 P.IDtRMR, P.IDtPSS, P.IDtRMERC, P.SitRmerc, P.OBSERVACAO, P.DT_EDF, P.HR_EDF,
 P1.TIPO_PROTOCOLO, P2.TIPO_RMR, P3.TIPO_RMERC, P4.SITUACAO_RMERC, U.NOME AS NOME_RMR, Z.STATUS)"_s;

// Every join is an outer one: a missing row leaves its columns NULL and never
// drops the document.
const QString kFonte = uR"( FROM FISCAL_ARQLF A
 LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN fiscal_arqsf SF ON SF.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF
 LEFT JOIN fiscal_arqlf_nfe_terceiro B ON B.NR_FISCAL = A.NR_FISCAL AND B.SIT_REG = 'E'
 LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe
 LEFT JOIN fiscal_arqlf_arqentrada A1 ON A1.NR_FISCAL = A.NR_FISCAL AND A1.RMR = (SELECT MIN(E1.RMR)
   FROM fiscal_arqlf_arqentrada E1 WHERE E1.NR_FISCAL = A.NR_FISCAL AND E1.SIT_REG = 'E')
 LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(X.IDTransp) FROM FISCAL_ARQLF_TRANSP X
   WHERE X.NR_FISCAL = A.NR_FISCAL AND X.SIT_REG = 'E')
 LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres
 LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe
 LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest
 LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp
 LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis
 LEFT JOIN compra FD ON FD.nCPRA = (SELECT MIN(X3.nCPRA) FROM compra X3 WHERE X3.RMR = A1.RMR AND X3.SIT_REG = 'E')
 LEFT JOIN compra_rmerc FR ON FR.ARV_ID = (SELECT X4.ARV_ID FROM compra_rmerc X4 WHERE X4.RMR = A1.RMR
   AND X4.SIT_REG = 'E' ORDER BY X4.NR_OCF, X4.ARV_ID LIMIT 1)
 LEFT JOIN fin_ocf OC ON OC.NR_OCF = FR.NR_OCF
 LEFT JOIN compra_rmerc_bxocf FC ON FC.RMR = A1.RMR AND FC.SIT_REG = 'E'
 LEFT JOIN fin_despesa D ON D.NR_DESPESA = FD.NR_DESPESA AND D.SIT_REG = 'E'
 LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp
 LEFT JOIN fin_moeda DM ON DM.cMO = D.cMO
 LEFT JOIN finztr_opfi OP ON OP.OPFI = D.OPFI
 LEFT JOIN finztr_opfi_FORMA OP1 ON OP1.fOPFI = D.fOPFI
 LEFT JOIN finztr_opfi_TIPO OP2 ON OP2.tOPFI = OP1.tOPFI
 LEFT JOIN finztr_opfi_prazo_fatura OP3 ON OP3.pOPFI = D.pOPFI
 LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE
 LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE
 LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF
 LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitdf
 LEFT JOIN ztr_prenota Z3 ON Z3.PRNF = A.PRNF
 LEFT JOIN ztr_prenota_idtipo Z4 ON Z4.IDtPRNF = A.IDtPRNF
 LEFT JOIN fiscalztr_natoperacao V ON V.NR_NATOPERACAO = (SELECT MIN(X6.NR_NATOPERACAO) FROM fiscalztr_natoperacao X6
   WHERE X6.CNOP = A.CNOP)
 LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF
 LEFT JOIN fiscalztr_tlf_idtipo V2 ON V2.IDtTLF = SF.IDtTLF
 LEFT JOIN fiscal_arqxml_entrada V3 ON V3.VNRXML = (SELECT MIN(X7.VNRXML) FROM fiscal_arqxml_entrada X7
   WHERE X7.RMR = A1.RMR AND X7.SIT_REG = 'E')
 LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = V3.CUS
 LEFT JOIN sis_transporte_MODfrete F1 ON F1.MODFRETE = T.MODfrete
 LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE
 LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP
 LEFT JOIN derec_rmr P ON P.RMR = A1.RMR
 LEFT JOIN ztr_protocolo_idtipo P1 ON P1.IDtPSS = P.IDtPSS
 LEFT JOIN derec_rmr_idtipo P2 ON P2.IDtRMR = P.IDtRMR
 LEFT JOIN derec_rmerc_idtipo P3 ON P3.IDtRmerc = P.IDtRMERC
 LEFT JOIN derec_rmerc_sit P4 ON P4.SitRmerc = P.SitRmerc
 LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS
 LEFT JOIN ztr_status Z ON Z.SPS = A.SPS
 WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND A.NR_FISCAL = ?)"_s;

} // namespace

// Finds one active document by model and fiscal number. Purchase, payable, OCF, XML import and
// receipt all hang on A1.RMR, the document's lowest active receipt: with receipts 40 and 52
// active, everything follows 40. Without a receipt those columns come back NULL, while the
// document itself is still returned.
std::optional<db::Linha> lerDocumento(qint32 modelo, qint32 nrFiscal)
{
    // The values bind by position: the model fills the first placeholder, A.IDmDF, and the fiscal
    // number the second. Both are integers, so swapping them would still compile and search for
    // the wrong document. kFonte begins with a space, which keeps FROM apart from the last column
    // name.
    const db::Resultado r = db::lerEm(kArventis, kColunas + kFonte, {modelo, nrFiscal});
    // No row means that no active document has both this number and this model; a number that
    // exists under another model ends here too.
    if (r.vazio())
        return std::nullopt;
    // Only one row leaves this function, and the statement has no ORDER BY. The MIN and LIMIT 1
    // subqueries settle which receipt, transport, purchase and import row is joined, so a new join
    // to a table with several rows per document needs a similar choice.
    return r.primeira();
}

// The type is checked before the party is read, and the result tells the caller whether it was
// known.
Emitente lerEmitente(qint32 idtRS, qint32 crs)
{
    Emitente e;
    e.tipoConhecido = db::tipoParte(idtRS) != nullptr;
    // With an unknown type no party is looked up and linha keeps its initial value, so
    // tipoConhecido must be tested before an absent party is taken to mean a missing record.
    if (e.tipoConhecido)
        e.linha = db::detalhesDaParte(idtRS, crs);
    return e;
}

// The first argument is fixed at 10, so only the company number varies; the result of the lookup
// is passed on unchanged.
std::optional<QString> nomeDaEmpresa(qint32 ce)
{
    return db::nomeDaParte(10, ce);
}

// idtRMR filters nothing: it only chooses the table that describes each line, while rmr alone
// selects the lines. A receipt without active lines gives an empty result.
db::Resultado lerLinhasEnvio(qint32 rmr, qint32 idtRMR)
{
    // A stock item is read once, by its lowest key; a service order by its number.
    const bool estoque = idtRMR == 8 || idtRMR == 12;
    // Both variants name their table O, because the shared columns and the product join read
    // O.CTRL_INTERNO, O.SERIE_PECA and O.CODPROD. Type 8 joins the stock table through A.IDProd;
    // type 5, for example, joins OS through A.NR_OS.
    const QString unidade = estoque
        ? uR"( LEFT JOIN fiscal_lfrelestqvda O ON O.ARV_ID = (SELECT MIN(X.ARV_ID) FROM fiscal_lfrelestqvda X
   WHERE X.IDPROD = A.IDProd))"_s
        : uR"( LEFT JOIN OS O ON O.NR_OS = A.NR_OS
 LEFT JOIN os_arquivo_posicao B ON B.NR_OS = O.NR_OS)"_s;
    // The stock variant selects NULL under the same three names, so the result has the same
    // columns in the same order for every receipt type.
    const QString servico = estoque ? u"NULL AS SERIAL_CLIENTE, NULL AS SIT_ITEM, NULL AS CCSP"_s
                                    : u"O.SERIAL_CLIENTE, O.SIT_ITEM, O.CCSP"_s;
    // The product is reached through O, so a line whose item is not found still appears, with its
    // product columns NULL. A product with several active client part numbers repeats its line
    // once for each, and the final sort key, cPNCLIENTE, orders those repeats.
    const QString sql = uR"(SELECT A.nENVIO, A.ITEM, A.SUBITEM, A.NR_OS, A.IDProd, O.CTRL_INTERNO, O.SERIE_PECA, )"_s
        + servico + uR"(, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, Z.STATUS
 FROM DEREC_RMR_RELDADOS A)"_s
        + unidade + uR"(
 LEFT JOIN sis_produto P ON P.CODPROD = O.CODPROD
 LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = O.CODPROD AND P1.SIT_REG = 'E'
 LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = P.cSetor
 LEFT JOIN ztr_status Z ON Z.SPS = A.SPS
 WHERE A.SIT_REG = 'E' AND A.RMR = ?
 ORDER BY A.NR_OS, A.ITEM, A.SUBITEM, A.NR_RELDADOS, P1.cPNCLIENTE)"_s;
    return db::lerEm(kArventis, sql, {rmr});
}

} // namespace arv::fiscal::terceiro
