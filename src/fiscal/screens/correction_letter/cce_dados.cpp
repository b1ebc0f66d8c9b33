/*
 * Reads from the ARVENTIS database what the consultation shows of one fiscal document, and writes
 * nothing. A typed note number is first resolved to its NR_FISCAL, and that key then fetches a
 * single wide row with the header and its satellites. Own and received notes live in different
 * tables, so small helpers supply the differing columns, joins and table name while the rest of
 * the statement is shared. Both variants return the number, date and key under the same column
 * names, which lets the display code ignore the issuer. Two fixed text tables need no database at
 * all.
 */
#include "fiscal/screens/correction_letter/cce_dados.h"

#include "core/db/conexao.h"
#include "fiscal/screens/document_view/documento_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"

namespace arv::fiscal::cce {

namespace {

using vista::TextoFixo;

// Used only when the joined TIPO_IMPRESSAO column is null; for example tpImp 2 with no row in the
// print-type table shows "2-PAISSAGEM".
constexpr TextoFixo kImpressao[] = {
    {u"0", u"0-SEM GERAÇÃO DANFE"}, {u"1", u"1-RETRATO"},    {u"2", u"2-PAISSAGEM"},
    {u"3", u"3-DANFE SIMPLIFICADO"}, {u"4", u"4-DANFE NFCe"}, {u"5", u"5-DANFE NFCe C/MSG ELETRONICA"},
};
constexpr TextoFixo kEmissao[] = {{u"1", u"1-normal"}, {u"2", u"2-contigencia"}};

// The number and key of the issuer's tables: the own NF-e with the users who
// issued, released and registered it; a received one with its stored key.
QString numeroDoEmissor(Emissor e)
{
    // DT_EM is renamed to DT_DF so that both issuers answer to one column name. The fragment sits
    // in the middle of the select list, so it has to end in a comma and a space.
    if (e == Emissor::Proprio)
        return QStringLiteral("B.NR_DF, B.DT_EM AS DT_DF, B2.CHAVE, B2.cDV, B2.cNF, "
                              "BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF, ");
    return QStringLiteral("B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF, ");
}

// Whatever the branch, the joins must introduce the aliases B (the note) and B2 (its key), because
// numeroDoEmissor selects from both. They are left joins, so a note without, say, a releasing user
// still returns its row.
QString juncaoDoEmissor(Emissor e)
{
    if (e == Emissor::Proprio)
        return juntarNotaPropria()
            + QStringLiteral("LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS "
                             "LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF "
                             "LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF ");
    // The key hangs on IDdDFe and not on the fiscal number, so B has to be joined before B2.
    return QStringLiteral("LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.NR_FISCAL = A.NR_FISCAL "
                          "LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe ");
}

QString tabelaDoEmissor(Emissor e)
{
    return e == Emissor::Proprio ? QStringLiteral("fiscal_arqlf_nfe_proprio")
                                 : QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO");
}

// Satellites with several rows for one document join their first row in key
// order, so the panels show one row's values whatever the server's order.
QString sqlDocumento(Emissor e)
{
    // The join order carries meaning: T2 is found through T, T3 and T4 through T2, L through A1,
    // and L1 through L, so none of them can move ahead of its source. The text after the A1 join
    // starts with AND and extends that join's condition. The single placeholder is the fiscal
    // number, and a document whose SIT_REG is not 'E' yields no row.
    return QStringLiteral(
               "SELECT A.NR_FISCAL, A.PRNF, A.OFE, A.CE, A.IDtRS, A.CRS, A.tpNF, A.IDF_EM, A.IDmDF, A.serie, "
               "A.CNOP, A.Versao, A.dEmi, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, "
               "A.procEmi, A.verProc, A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, "
               "A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotIPI, A.vTotBCPis, "
               "A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, "
               "A.SPS, AI.vTotIImport, ")
        + numeroDoEmissor(e) + colunasServicoVenda(e)
        + QStringLiteral("A1.RMX, A2.infAdFisco, A2.infAdCpl, T.MODfrete AS ModFrete, T.cFRETE, T.cTP, "
                         "T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, T4.TIPO_COLETA, T7.INDICADOR_PRESENCA, "
                         "T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe, "
                         "RR.vRECEITA, B1.OPERACAO_ESPECIFICA, M.mDF, L.IDtRMX, L1.TIPO_RMX, "
                         "F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, Z.STATUS "
                         "FROM FISCAL_ARQLF A "
                         "LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL ")
        + juncaoDoEmissor(e)
        + juntarPrimeiro(u"fiscal_arqlf_arqsaida", u"A1", u"RMX", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("AND A1.NR_FISCAL = A.NR_FISCAL "
                         "LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL ")
        + juntarPrimeiro(u"FISCAL_ARQLF_TRANSP", u"T", u"IDTransp", u"NR_FISCAL", u"A.NR_FISCAL")
        + juntarPrimeiro(u"fiscal_arqlf_transp_ctrls", u"T2", u"IDtranspCtrls", u"IDTransp", u"T.IDTransp")
        + QStringLiteral("LEFT JOIN derec_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS "
                         "LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM "
                         "LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres "
                         "LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe "
                         "LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest "
                         "LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp "
                         "LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis ")
        + juntarPrimeiroVivo(u"fin_receita", u"RR", u"NR_RECEITA", u"NR_FISCAL", u"A.NR_FISCAL")
        + QStringLiteral("LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE "
                         "LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF "
                         "LEFT JOIN derec_rmx L ON L.RMX = A1.RMX "
                         "LEFT JOIN derec_rmx_idtipo L1 ON L1.IDtRMX = L.IDtRMX "
                         "LEFT JOIN sis_transporte_MODfrete F1 ON F1.MODFRETE = T.MODfrete "
                         "LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE "
                         "LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP ")
        + juntarServicoVenda(e)
        + QStringLiteral("LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                         "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?");
}

} // namespace

std::optional<qint32> fiscalDoNumero(Emissor e, qint64 numero)
{
    // The range is checked before the cast to 32 bits: 3000000000 is above 2147483647 and returns
    // nothing, where a cast would have searched for a different number.
    if (numero < 0 || numero > INT32_MAX)
        return std::nullopt;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Only the own table is also filtered by its SIT_REG; for a received note the state of the
    // FISCAL_ARQLF row alone decides.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT MIN(A.NR_FISCAL) AS NR_FISCAL FROM FISCAL_ARQLF A JOIN ") + tabelaDoEmissor(e)
            + QStringLiteral(" B ON B.NR_FISCAL = A.NR_FISCAL ")
            + (e == Emissor::Proprio ? QStringLiteral("AND B.SIT_REG = 'E' ") : QString())
            + QStringLiteral("WHERE A.SIT_REG = 'E' AND A.IDmDF = 55 AND A.tpNF = 1 AND B.NR_DF = ?"),
        {static_cast<qint32>(numero)});
    // MIN without grouping returns one row even when nothing matches, with a null in it, so the
    // null test is what detects an unknown number.
    if (r.vazio() || r[0].nulo(u"NR_FISCAL"))
        return std::nullopt;
    return r[0].texto(u"NR_FISCAL").toInt();
}

RegistroDocumento lerDocumento(Emissor e, qint32 nrFiscal)
{
    // Each statement is assembled once, on the first call, and reused. This works because the text
    // depends on the issuer alone and the fiscal number is bound as a parameter.
    static const QString proprio = sqlDocumento(Emissor::Proprio);
    static const QString terceiro = sqlDocumento(Emissor::Terceiro);
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return lerRegistro(c, e == Emissor::Proprio ? proprio : terceiro, nrFiscal);
}

QString textoImpressao(QStringView codigo)
{
    return vista::textoDoNumero(kImpressao, codigo);
}

QString textoEmissao(QStringView codigo)
{
    return vista::textoDoCodigo(kEmissao, codigo);
}

} // namespace arv::fiscal::cce
