/*
 * Reads what the own entry NF-e view shows, with its own queries running on one named connection.
 * lerDocumento joins the document and its satellites into a single wide row, while the other
 * functions return the rows of one grid or look up a party. The grids' keys can be taken from the
 * document's row: the receipt (RMR), the payable (NR_DESPESA) and the transport (IDTransp). No
 * state is kept between calls, so once a caller has its key the order of calls is free. A live row
 * has SIT_REG 'E', and whether that test stands in an ON or in the WHERE decides if a missing
 * satellite keeps or drops the row.
 */
#include "fiscal/screens/own_entry_nfe/proprio_entrada_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"
#include "fiscal/screens/document_view/registro_documento.h"

namespace arv::fiscal::proprio_entrada {

using namespace Qt::StringLiterals;

namespace {

// Used both by ler and by the connection that lerDuplicatas opens for itself, so the two ways of
// reading go to the same place.
const QString kArventis = u"ARVENTIS"_s;

// The document's columns, then its satellites' and the texts of their codes.
// Names follow the screen's labels: a column selected twice is read by its alias.
// The payable's amount paid is what the settlement chain paid on its bills: its own
// paid column holds its full value from the posting on.
const QString kColunasDocumento = uR"(SELECT A.nAEF, A.CFOP, A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.CE,
 A.IDtRS, A.CRS, A.CMZ, A.tpNf AS tpNF, A.IDF_EM, A.IDmDF, A.IDsitdf, A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao,
 A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres,
 A.procEmi, A.verProc, A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS,
 A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI,
 A.vTotIPIdev, A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST,
 A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.CUS, A.DT_EM, A.HR_EM, A.SPS,
 AI.vTotIImport, SF.IDtTLF, AE.AAMM,
 B.NR_DF, B.DT_EM AS DT_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.DT_LNF, B.HR_LNF, B.DT_RNF, B.HR_RNF,
 B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF,
 A1.RMR, A2.infAdFisco, A2.infAdCpl, A3.ORDEM_COMPRA, A3.ITEM,
 T.IDTransp, T.MODfrete AS ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.IDtEMB, T2.IDtCTRLR, T2.TTCM,
 T3.TIPO_CTRLR, T4.TIPO_COLETA, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO,
 T11.TIPODE_EMISSAONFe, T12.TIPO_EMB,
 FD.nCPRA, FD.IDtAQMerc, FD.TE, FR1.NR_PCFOR, FC.IDbxOCF, FTC.NOME_AQUISICAO, FTE.NOME_ESTOQUE,
 D.NR_DESPESA, D.vDESPESA, D.fOPFI, D.cMO, D.CFMO, D.DT_VCTO, D.TPAR AS Tpar, D.OPFI, D.pOPFI, D.vOrig,
 D.vDESC AS Vdesc_Despesa, )"_s + lancamentos::expressaoPagoDoLancamento(lancamentos::Lado::Pagar, u"D.NR_DESPESA")
    + uR"( AS vPag, D.vTroco,
 D1.nLDesp, D1.IDtDESPESA AS IDtDespesa, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO, D1.CTRLE,
 D1.NR_CTRLE, D1A.TIPO_DESPESA, DM.MOEDA_ORIGINAL, DM.SIGLA, OP.OPERACAO_FINANCEIRA, OP.tPag, OP1.tOPFI,
 OP1.FORMA_OPFI, OP2.TIPO_OPFI, OP3.PRAZO_OPFI,
 B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC,
 P.NOME_PRENOTA, P1.TIPO_PRENOTA, V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, F1.MODALIDADE_FRETE, F2.NOME_FRETE,
 K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMR, L.IDtPSS, L.IDtRMERC, L.SitRmerc, L.OBSERVACAO, L.DT_EDF, L.HR_EDF,
 L1.TIPO_RMR, L2.TIPO_PROTOCOLO, L3.SITUACAO_RMERC, L4.TIPO_RMERC, UX1.NOME AS NOME_RMR, Z.STATUS)"_s;

// Every join is an outer one: a missing row leaves its columns NULL and never
// drops the document. One-to-many satellites take their lowest key.
const QString kFonteDocumento = uR"( FROM FISCAL_ARQLF A
 LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN fiscal_arqsf SF ON SF.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF
)"_s + juntarNotaPropria() + uR"(
 LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS
 LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF
 LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF
 LEFT JOIN fiscal_arqlf_arqentrada A1 ON A1.NR_FISCAL = A.NR_FISCAL AND A1.RMR = (SELECT MIN(E1.RMR)
   FROM fiscal_arqlf_arqentrada E1 WHERE E1.NR_FISCAL = A.NR_FISCAL AND E1.SIT_REG = 'E')
 LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL
 LEFT JOIN fiscal_arqlf_ref_prnf A3 ON A3.nRefPrnf = (SELECT MIN(R3.nRefPrnf) FROM fiscal_arqlf_ref_prnf R3
   WHERE R3.NR_FISCAL = A.NR_FISCAL AND R3.SIT_REG = 'E')
 LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(X.IDTransp) FROM FISCAL_ARQLF_TRANSP X
   WHERE X.NR_FISCAL = A.NR_FISCAL AND X.SIT_REG = 'E')
 LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.ARV_ID = (SELECT X1.ARV_ID FROM FISCAL_ARQLF_TRANSP_VOL X1
   WHERE X1.IDTransp = T.IDTransp ORDER BY X1.IDvolume, X1.ARV_ID LIMIT 1)
 LEFT JOIN fiscal_arqlf_transp_ctrlr T2 ON T2.ARV_ID = (SELECT X2.ARV_ID FROM fiscal_arqlf_transp_ctrlr X2
   WHERE X2.IDTransp = T.IDTransp ORDER BY X2.ARV_ID LIMIT 1)
 LEFT JOIN derec_ctrlr_idtipo T3 ON T3.IDtCTRLR = T2.IDtCTRLR
 LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM
 LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres
 LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe
 LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest
 LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp
 LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis
 LEFT JOIN derec_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB
 LEFT JOIN compra FD ON FD.nCPRA = (SELECT MIN(X3.nCPRA) FROM compra X3 WHERE X3.RMR = A1.RMR AND X3.SIT_REG = 'E')
 LEFT JOIN compra_rmerc FR ON FR.ARV_ID = (SELECT X4.ARV_ID FROM compra_rmerc X4 WHERE X4.RMR = A1.RMR
   AND X4.SIT_REG = 'E' ORDER BY X4.NR_OCF, X4.ARV_ID LIMIT 1)
 LEFT JOIN compra_pcfor_ocf FR1 ON FR1.NR_OCF = FR.NR_OCF AND FR1.NR_PCFOR = (SELECT MIN(X5.NR_PCFOR)
   FROM compra_pcfor_ocf X5 WHERE X5.NR_OCF = FR.NR_OCF AND X5.SIT_REG = 'E')
 LEFT JOIN compra_rmerc_bxocf FC ON FC.RMR = A1.RMR AND FC.SIT_REG = 'E'
 LEFT JOIN compraztr_idtipo FTC ON FTC.IDtAQMerc = FD.IDtAQMerc
 LEFT JOIN estoqueztr_tipo FTE ON FTE.TE = FD.TE
 LEFT JOIN fin_despesa D ON D.NR_DESPESA = FD.NR_DESPESA AND D.SIT_REG = 'E'
 LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp
 LEFT JOIN fin_despesa_idtipo D1A ON D1A.IDtDESPESA = D1.IDtDESPESA
 LEFT JOIN fin_moeda DM ON DM.cMO = D.cMO
 LEFT JOIN finztr_opfi OP ON OP.OPFI = D.OPFI
 LEFT JOIN finztr_opfi_FORMA OP1 ON OP1.fOPFI = D.fOPFI
 LEFT JOIN finztr_opfi_TIPO OP2 ON OP2.tOPFI = OP1.tOPFI
 LEFT JOIN finztr_opfi_prazo_fatura OP3 ON OP3.pOPFI = D.pOPFI
 LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE
 LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE
 LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF
 LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitdf
 LEFT JOIN ztr_prenota P ON P.PRNF = A.PRNF
 LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF
 LEFT JOIN fiscalztr_natoperacao V ON V.NR_NATOPERACAO = (SELECT MIN(X6.NR_NATOPERACAO) FROM fiscalztr_natoperacao X6
   WHERE X6.CNOP = A.CNOP)
 LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF
 LEFT JOIN fiscalztr_tlf_idtipo V2 ON V2.IDtTLF = SF.IDtTLF
 LEFT JOIN sis_transporte_MODfrete F1 ON F1.MODFRETE = T.MODfrete
 LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE
 LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP
 LEFT JOIN derec_rmr L ON L.RMR = A1.RMR
 LEFT JOIN derec_rmr_idtipo L1 ON L1.IDtRMR = L.IDtRMR
 LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS
 LEFT JOIN derec_rmerc_sit L3 ON L3.SitRmerc = L.SitRmerc
 LEFT JOIN derec_rmerc_idtipo L4 ON L4.IDtRmerc = L.IDtRMERC
 LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = L.CUS
 LEFT JOIN ztr_status Z ON Z.SPS = A.SPS
 WHERE A.NR_FISCAL = ? AND A.SIT_REG = 'E' AND A.IDF_EM = 0 AND A.tpNf = 0)"_s;

// The values are bound to the ? marks of the text in their order, so a query with one mark needs
// exactly one entry in parametros.
db::Resultado ler(const QString &sql, const db::Parametros &parametros)
{
    return db::lerEm(kArventis, sql, parametros);
}

} // namespace

// The receipt number of the joined arqentrada row (A1.RMR) leads to the purchase, the receipt's
// OCF and the protocol, and the purchase leads on to the payable. A document without a live
// receipt row therefore still comes back, but with all of those columns NULL. The WHERE admits
// only a live document with IDF_EM 0 and tpNf 0; any other number gives nothing, even when a
// document with that number exists.
std::optional<db::Linha> lerDocumento(qint32 nrFiscal)
{
    // The column list ends without a blank and the FROM text begins with one; both pieces must
    // keep that seam. Screen code reads the row by column name or alias, so renaming one here
    // means renaming it there as well.
    const db::Resultado r = ler(kColunasDocumento + kFonteDocumento, {nrFiscal});
    // No row is an ordinary answer, passed on as an empty optional, which the display has to test
    // before it fills the panels.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// Goes through the shared party register instead of a query of its own, so the columns of the
// returned row follow the register of the given type. The display counts on RAZAO_SOCIAL, TIPO_RS,
// CADASTRO and, for a branch, NOME_FILIAL.
std::optional<db::Linha> lerEmitente(qint32 idtRS, qint32 crs)
{
    return db::detalhesDaParte(idtRS, crs);
}

// Companies are looked up as parties of type 10, with the company number taking the place of the
// party code.
std::optional<QString> nomeDaEmpresa(qint32 ce)
{
    return db::nomeDaParte(10, ce);
}

// The test on A.SIT_REG in the WHERE undoes the outer join: a volume without a seal has NULL there
// and is dropped. Rows count seals, not volumes, so a volume with three live seals comes back
// three times under the same IDvolume. Ordering by volume first keeps those rows together, and
// IDLacre settles their order within the volume.
db::Resultado lerVolumesLacrados(qint32 idTransp)
{
    // Each seal row carries the data of the piece it seals: a volume without a
    // live seal has no row to show.
    return ler(uR"(SELECT B.IDTransp, B.IDvolume, A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL,
 A.PESO_LIQUIDO, A.PESO_BRUTO, A.VOL_TOTAL, A.VOL_NF, A.COMPROVANTE, A.NR_LACRE
 FROM fiscal_arqlf_transp_vol AS B
 LEFT JOIN fiscal_arqlf_transp_vol_lacres AS A ON A.IDvolume = B.IDvolume
 WHERE A.SIT_REG = 'E' AND B.IDTransp = ? ORDER BY B.IDvolume, B.ARV_ID, A.IDLacre)"_s,
               {idTransp});
}

// From QTD_VOL to NR_LACRE the column names match those of lerVolumesLacrados, so a grid can read
// either result by the same names. Only the leading key differs: the service order NR_OS here, the
// transport and volume there. NR_RELDADOS closes the sort, so lines with equal item and subitem
// are still ordered by their own number.
db::Resultado lerVolumesDoRecebimento(qint32 rmr)
{
    return ler(uR"(SELECT A.NR_OS, A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL, A.PESO_LIQUIDO, A.PESO_BRUTO,
 A.VOL_TOTAL, A.VOL_NF, A.COMPROVANTE, A.NR_LACRE
 FROM DEREC_RMR_RELDADOS AS A WHERE A.SIT_REG = 'E' AND A.RMR = ? ORDER BY A.ITEM, A.SUBITEM, A.NR_RELDADOS)"_s,
               {rmr});
}

// The live test on the supplier-order link sits in the ON, so an order line without a link stays,
// with NR_PCFOR NULL. The link can also multiply lines: one line whose OCF has two live supplier
// orders gives two rows with the same QTDE and vTOTAL. Adding up the rows would then count that
// line twice. Moving the test to the WHERE would lose the lines without a link.
db::Resultado lerPedidosRecebidos(qint32 rmr)
{
    return ler(uR"(SELECT A.RMR, A.NR_OCF, A.ITEM, A.CODPROD, A.QTDE, A.vUNITARIO, A.vTOTAL, A.cMO, A.CFMO,
 F.NR_PCFOR, P.CODIGO, P.NOME_PRODUTO, P.NCM, P.CEST
 FROM COMPRA_RMERC_ARQPEDIDO AS A
 LEFT JOIN COMPRA_PCFOR_OCF AS F ON F.NR_OCF = A.NR_OCF AND F.SIT_REG = 'E'
 LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD
 WHERE A.RMR = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, A.ARV_ID, F.NR_PCFOR)"_s,
               {rmr});
}

// IDProd wins over the service order's product when both are set: with IDProd 5 and an order for
// product 9, CODPROD is 5. The join on SIS_PRODUTO repeats the same COALESCE so that the code and
// the name belong to one product; change both together. A line with neither still appears, with
// code and name NULL.
db::Resultado lerLinhasRecebimento(qint32 rmr)
{
    // A line names its product, or its service order does.
    return ler(uR"(SELECT A.NR_RELDADOS, A.ITEM, COALESCE(A.IDProd, O.CODPROD) AS CODPROD, P.NOME_PRODUTO,
 A.PN_CLIENTE, O.SERIE_PECA, O.CTRL_INTERNO
 FROM DEREC_RMR_RELDADOS AS A
 LEFT JOIN OS AS O ON O.NR_OS = A.NR_OS
 LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = COALESCE(A.IDProd, O.CODPROD)
 WHERE A.RMR = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, A.SUBITEM, A.NR_RELDADOS)"_s,
               {rmr});
}

// The SIT_REG test is on the payable (A), not on the bill (A1), so a live payable gives its bills
// whatever their own state, and one that is not live gives none. The party is the payable's too,
// which is why each bill carries the same name.
Duplicatas lerDuplicatas(qint32 nrDespesa, bool comPagamentos)
{
    // The text is built in three pieces, since the name expression is generated from the list of
    // party types and spliced in as the RAZAO_SOCIAL column. The payable number remains the only
    // value passed for binding.
    const QString sql =
        uR"(SELECT A1.NR_DUPLICATA, A1.NR_PAR, A1.DT_VCTO, A1.vDUPLICATA, M.MOEDA_ORIGINAL, M.INDICE, A2.NR_DF,
 A2.DT_DF, B2.TIPO_OPFI, B1.FORMA_OPFI, B.OPERACAO_FINANCEIRA, A.DOCUMENTO, Z.STATUS, TR.TIPO_RS, A.cRS, )"_s
        // The bills name the party only for the types of their map; 18 stays the
        // notaries', from whose register the party lists pick it.
        + db::expressaoNomeDaParte(u"A.IDtRS"_s, u"A.cRS"_s,
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100})
        + uR"( AS RAZAO_SOCIAL
 FROM FIN_DESPESA_DUPLICATA A1
 LEFT JOIN FIN_DESPESA A ON A.NR_DESPESA = A1.NR_DESPESA
 LEFT JOIN fin_despesa_arqldesp A2 ON A2.nLDesp = A.nLDesp
 LEFT JOIN fin_moeda M ON M.cMO = A1.cMO
 LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI
 LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI
 LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI
 LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS
 LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS
 WHERE A.SIT_REG = 'E' AND A.NR_DESPESA = ? ORDER BY A1.NR_DUPLICATA LIMIT 2001)"_s;
    Duplicatas d;
    // One connection serves both reads, the bills and then their settlements, so it is opened here
    // instead of going through ler.
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The limit of 2001 is one above what the grid shows: 2000 rows mean the list is complete,
    // 2001 that there are more. Lowering it to 2000 would make the two cases look alike.
    d.linhas = c.consultar(sql, {nrDespesa});
    // The settlements are read once for the whole payable, not bill by bill. The map stays empty
    // when they were not asked for or there are no bills, so an empty map alone does not tell that
    // nothing was paid.
    if (comPagamentos && !d.linhas.vazio())
        d.pagamentos = lancamentos::pagamentosDoLancamento(c, lancamentos::Lado::Pagar, nrDespesa);
    return d;
}

// NR_OCF_RECEBIDA is the number written on the order line, while NR_OCF comes from the OCF's own
// row and is NULL when that row is missing. The supplier-order link hangs on the latter, so a
// missing OCF empties the order columns as well. The currency is the line's (P.cMO), whereas the
// rate CFMO is the OCF's. Two lines of the same OCF give two rows.
db::Resultado lerOcfsRecebidas(qint32 rmr)
{
    return ler(uR"(SELECT P.RMR, P.NR_OCF AS NR_OCF_RECEBIDA, P.cMO, A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.CFMO,
 A.fOPFI, A.OPFI, A.DT_EM, A.CRS, A.SPS, A1.MOEDA_ORIGINAL, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B1.tOPFI,
 B2.TIPO_OPFI, R.RAZAO_SOCIAL, E.NR_PCFOR, F.IDpcfor, F1.DT_PRZ, Z.STATUS
 FROM compra_rmerc_arqpedido AS P
 LEFT JOIN FIN_OCF AS A ON A.NR_OCF = P.NR_OCF
 LEFT JOIN fin_moeda AS A1 ON A1.cMO = P.cMO
 LEFT JOIN finztr_opfi AS B ON B.OPFI = A.OPFI
 LEFT JOIN finztr_opfi_FORMA AS B1 ON B1.fOPFI = A.fOPFI
 LEFT JOIN finztr_opfi_TIPO AS B2 ON B2.tOPFI = B1.tOPFI
 LEFT JOIN sis_rs_fornecedor AS R ON R.CRS = A.CRS
 LEFT JOIN compra_pcfor_ocf AS E ON E.NR_OCF = A.NR_OCF AND E.SIT_REG = 'E'
 LEFT JOIN compra_pcfor AS F ON F.NR_PCFOR = E.NR_PCFOR
 LEFT JOIN compra_pcfor_idpedido AS F1 ON F1.IDpcfor = F.IDpcfor
 LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS
 WHERE P.RMR = ? AND P.SIT_REG = 'E' ORDER BY A.NR_OCF, P.ARV_ID, E.NR_PCFOR)"_s,
               {rmr});
}

// Starts from compra_rmerc, the receipt's OCFs, not from its order lines as lerOcfsRecebidas does.
// The supplier order and the OCF text are both reached through the live link, so an OCF without
// one keeps only NR_OCF_RECEBIDA and the rest is NULL. An order behind two OCFs appears twice,
// once for each OCF.
db::Resultado lerPedidosFornecedor(qint32 rmr)
{
    return ler(uR"(SELECT P.RMR, P.NR_OCF AS NR_OCF_RECEBIDA, B.NR_PCFOR AS NR_PCFOR_OCF, A.NR_PCFOR, A.TE, C.OCF,
 D.NOME_ESTOQUE
 FROM compra_rmerc AS P
 LEFT JOIN compra_pcfor_ocf AS B ON B.NR_OCF = P.NR_OCF AND B.SIT_REG = 'E'
 LEFT JOIN compra_pcfor AS A ON A.NR_PCFOR = B.NR_PCFOR
 LEFT JOIN FIN_OCF AS C ON C.NR_OCF = B.NR_OCF
 LEFT JOIN estoqueztr_tipo AS D ON D.TE = A.TE
 WHERE P.RMR = ? AND P.SIT_REG = 'E' ORDER BY A.NR_PCFOR, P.NR_OCF, P.ARV_ID)"_s,
               {rmr});
}

} // namespace arv::fiscal::proprio_entrada
