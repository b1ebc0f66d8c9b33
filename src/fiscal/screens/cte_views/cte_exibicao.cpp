// The display of the CT-e views: the document record read once and copied into
// the panels' captions, each by its display rule, after every field was emptied.
#include "fiscal/screens/cte_views/vista_cte.h"

#include "core/db/conexao.h"
#include "fiscal/screens/cte_views/razao_cte.h"
#include "fiscal/screens/document_view/documento_modelo.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/formato_vista.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::fiscal {

namespace {

using namespace vista;

// The model of the transport document in the model table.
constexpr qint32 kModeloCte = 57;

} // namespace

void VistaCte::MOSTRAR_DADOS()
{
    limparTudo();
    if (!chave_ || !chave_->nrFiscal)
        return;
    RegistroDocumento r;
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = lerDocumentoDoModelo(c, emissor, kModeloCte, *chave_->nrFiscal);
    }
    // A document not read leaves every field empty: no party, no items.
    if (r.vazio())
        return;
    mostrarIdentificacao(r);
    mostrarPrenota(r);
    mostrarCarimbos(r);
    mostrarTotais(r);
    mostrarTransporte(r);
    MOSTRAR_RAZAO();
    CARREGAR_GRIDPEDIDO();
}

void VistaCte::mostrarIdentificacao(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    escrever(u"LBLDT_DF", vista::data(r[u"DT_NFe"]));
    if (r[u"OFE"]) {
        k.texto(u"LBLOFE", u"OFE");
        k.texto(u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA");
        k.par(u"LBLIDtOFE", u"IDtOFE", u"LBLTIPO_OFE", u"TIPO_OFE");
    }
    k.texto(u"LBLtpNF", u"tpNF");
    // The entry and exit marks of the direction.
    const QString tp = vista::texto(r[u"tpNF"]);
    escrever(u"LBLENTRADA", tp == u"0" ? QStringLiteral("X") : QString());
    escrever(u"LBLSAIDA", tp == u"1" ? QStringLiteral("X") : QString());
    k.fixo(u"LBLIDF_EM", u"IDF_EM", u"LBLIDENTIFICA_EMITENTE", emissoresDocumento());
    if (r[u"IDmDF"]) {
        k.texto(u"LBLIDmDF", u"IDmDF");
        k.par(u"LBLMDF", u"mDF", u"LBLMODELO_FISCAL", u"MODELO_FISCAL");
    }
    k.par(u"LBLIDsitdf", u"IDsitdf", u"LBLSITUACAODOCFISCAL", u"SIT_DOC");
    k.texto(u"LBLSERIE", u"serie");
    escrever(u"LBLDT_LDF", vista::data(r[u"DT_LDF"]));
    escrever(u"LBLDT_VDF", vista::data(r[u"DT_VDF"]));
    k.par(u"LBLCNOP", u"CNOP", u"LBLNATUREZA_OPERACAO", u"NATUREZA_OPERACAO");
    k.texto(u"LBLcUF", u"cUF");
    k.texto(u"LBLdhEmi", u"dEmi");
    escrever(u"LBLdSaiEnt", vista::data(r[u"dSaiEnt"]));
    escrever(u"LBLhSaiEnt", vista::hora(r[u"hSaiEnt"]));
    k.fixo(u"LBLtpImp", u"tpImp", u"LBLTIPO_IMPRESSAO", impressoesDanfe(), true);
    // The emission form's text stands in the combo's edit part.
    const db::Campo &tpEmis = r[u"tpEmis"];
    k.texto(u"LBLtpEmis", u"tpEmis");
    CMBTIPODE_EMISSAONFe->lineEdit()->setText(tpEmis ? textoDoCodigo(formasEmissao(), *tpEmis) : QString());
    k.texto(u"LBLtpAmb", u"tpAmb");
    if (const db::Campo &amb = r[u"tpAmb"])
        escrever(u"LBLAMBIENTE", ambiente(*amb));
    k.par(u"LBLfinNFe", u"finNFe", u"LBLNOME_FINNFe", u"NOME_FINNFe");
    k.fixo(u"LBLindFinal", u"indFinal", u"LBLINDICA_FINAL", consumidorFinal());
    k.par(u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA");
    k.fixo(u"LBLprocEmi", u"procEmi", u"LBLPROCESSOEMISSNFE", processosEmissao(), true);
    k.texto(u"LBLVERSAO", u"verProc");
}

void VistaCte::mostrarPrenota(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.texto(u"LBLCHAVE", u"CHAVE");
    k.texto(u"LBLcDV", u"cDV");
    k.texto(u"LBLcNF", u"cNF");
    k.texto(u"LBLNR_FISCAL", u"NR_FISCAL");
    // The pre-note's name, under the heading of its kind.
    k.par(u"LBLPRNF", u"PRNF", u"LBLTIPO_PRENOTA", u"NOME_PRENOTA");
    if (r[u"RMX"]) {
        k.texto(u"LBLRMX", u"RMX");
        k.par(u"LBLIDtRMX", u"IDtRMX", u"LBLTIPO_RMX", u"TIPO_RMX");
    }
    k.texto(u"LBLIDtRS", u"IDtRS");
    k.texto(u"LBLCRS", u"CRS");
    k.texto(u"LBLCMZ", u"CMZ");
    definirValor(u"CE", vista::texto(r[u"CE"]));
}

void VistaCte::mostrarCarimbos(const RegistroDocumento &r)
{
    escrever(u"LBLNFe_EMITIDAPOR", carimbo(r[u"NOME_NFe"], r[u"DT_NFe"], r[u"HR_NFe"], u"-"));
    escrever(u"LBLPRENOTA_EMITIDAPOR", carimbo(r[u"NOME_PRNF"], r[u"DT_EM"], r[u"HR_EM"], u"-"));
    escrever(u"LBLEXPEDIDAPOR", carimbo(r[u"NOME_SPRNF"], r[u"DT_SPRNF"], r[u"HR_SPRNF"], u"-"));
    escrever(u"LBLNFe_LIBERADAPOR", carimbo(r[u"NOME_LNF"], r[u"DT_LNF"], r[u"HR_LNF"], u"-"));
    escrever(u"LBLNFe_REGISTRADAPOR", carimbo(r[u"NOME_RNF"], r[u"DT_RNF"], r[u"HR_RNF"], u"-"));
    // The user who recorded the fiscal document, as the pre-note stamp reads it.
    escrever(u"LBLGRAVADAPOR", carimbo(r[u"NOME_PRNF"], r[u"DT_EM"], r[u"HR_EM"], u"-"));
}

void VistaCte::mostrarTotais(const RegistroDocumento &r)
{
    static constexpr std::pair<const char16_t *, const char16_t *> kTotais[] = {
        {u"LBLvTotPROD", u"vTotPROD"},         {u"LBLvTotNF", u"vTotNF"},
        {u"LBLvTotFRETE", u"vTotFRETE"},       {u"LBLvTotSEGURO", u"vTotSEGURO"},
        {u"LBLvTotOUTROS", u"vTotOUTROS"},     {u"LBLvTotDESC", u"vTotDESC"},
        {u"LBLvTotBCICMS", u"vTotBCICMS"},     {u"LBLvTotICMS", u"vTotICMS"},
        {u"LBLvTotBCIST", u"vTotBCIST"},       {u"LBLvTotIST", u"vTotIST"},
        {u"LBLvTotICMSDESON", u"vTotICMSDESON"}, {u"LBLvTotIPI", u"vTotIPI"},
        {u"LBLvTotBCPIS", u"vTotBCPis"},       {u"LBLvTotPIS", u"vTotPis"},
        {u"LBLvTotPISST", u"vTotPisST"},       {u"LBLvTotBCCOFINS", u"vTotBCCofins"},
        {u"LBLvTotCOFINS", u"vTotCofins"},     {u"LBLvTotCOFINSST", u"vTotCofinsST"},
        {u"LBLvTotIIMPORT", u"vTotIImport"},   {u"LBLvTotABTTRIB", u"vTotABTTRIB"},
        {u"LBLvTotTRIB", u"vTotTRIB"},
    };
    for (const auto &[rotulo, coluna] : kTotais)
        escrever(QStringView(rotulo), dinheiro(r[QStringView(coluna)]));
    // Revenue is posted for an outgoing document of the company's own issue only.
    if (legendaDe(u"LBLIDF_EM") == u"0" && legendaDe(u"LBLtpNF") == u"1")
        escrever(u"LBLvRECEITA", dinheiro(r[u"vRECEITA"]));
}

void VistaCte::mostrarTransporte(const RegistroDocumento &r)
{
    const EscritaRegistro k{r, [this](QStringView n, const QString &t) { escrever(n, t); }};
    k.par(u"LBLMODFRETE", u"ModFrete", u"LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE");
    k.par(u"LBLcFRETE", u"cFRETE", u"LBLNOME_FRETE", u"NOME_FRETE");
    k.par(u"LBLIDtCTRLS", u"IDtCTRLS", u"LBLTIPO_CTRLS", u"TIPO_CTRLS");
    k.texto(u"LBLNR_CTRLS", u"NR_CTRLS");
    k.texto(u"LBLNR_ERM", u"NR_ERM");
    k.par(u"LBLcTP", u"cTP", u"LBLTRANSPORTADORA", u"TRANSPORTADORA");
    if (r[u"TTCM"])
        k.texto(u"LBLTIPO_COLETA", u"TIPO_COLETA");
    k.texto(u"LBLinfAdFisco", u"infAdFisco");
    k.texto(u"LBLinfAdCpl", u"infAdCpl");
    k.texto(u"LBLSTATUS_ARVENTIS", u"STATUS");
    k.texto(u"LBLSPS", u"SPS");
}

void VistaCte::MOSTRAR_RAZAO()
{
    guardarProcedimento(u"MOSTRAR_RAZAO", [this] {
        PartesDocumento d;
        d.IDF_EM = legendaDe(u"LBLIDF_EM");
        d.tpNF = legendaDe(u"LBLtpNF");
        d.IDtRS = legendaDe(u"LBLIDtRS");
        d.CRS = legendaDe(u"LBLCRS");
        d.CE = valorOculto(u"CE");
        MOSTRAR_RAZAO_CTE(d, sessao().cRSS, [this](QStringView n, const QString &t) { escrever(n, t); }, this);
    });
}

} // namespace arv::fiscal
