/*
 * Copies the fields of one document record into a view's labels through EscritaRegistro, which
 * carries both the record and the calls that write. Plain columns go through texto, a code with
 * its text through par, a code explained by a fixed table through fixo, and values formatted here
 * go to escrever. The functions keep no state and none needs another to have run first, so a view
 * calls those its screen has labels for. The money totals come from one table, filtered by group
 * bits.
 */
#include "fiscal/screens/document_view/exibicao_modelo.h"

#include "fiscal/screens/document_view/escrita_registro.h"

#include <QLineEdit>

#include <utility>

namespace arv::fiscal {

using namespace vista;

// formaEmissao must not be null, since its text is set on every call, even when the record has no
// emission code.
void mostrarIdentificacaoModelo(const EscritaRegistro &k, QLineEdit *formaEmissao)
{
    const RegistroDocumento &r = k.r;
    k.escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    k.escrever(u"LBLDT_DF", vista::data(r[u"DT_NFe"]));
    // With OFE NULL these four labels are not written at all, so they keep what they held before.
    // A view that shows one record after another has to empty them in between. The same holds for
    // the IDmDF block below.
    if (r[u"OFE"]) {
        k.texto(u"LBLOFE", u"OFE");
        k.texto(u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA");
        k.par(u"LBLIDtOFE", u"IDtOFE", u"LBLTIPO_OFE", u"TIPO_OFE");
    }
    k.texto(u"LBLtpNF", u"tpNF");
    // The entry and exit marks of the direction.
    const QString tp = vista::texto(r[u"tpNF"]);
    // Both marks are written each time, so going from an entry to an exit clears the old X. The
    // match is on exact text: "0" marks the entry, "1" the exit, and NULL or another value leaves
    // both empty.
    k.escrever(u"LBLENTRADA", tp == u"0" ? QStringLiteral("X") : QString());
    k.escrever(u"LBLSAIDA", tp == u"1" ? QStringLiteral("X") : QString());
    k.fixo(u"LBLIDF_EM", u"IDF_EM", u"LBLIDENTIFICA_EMITENTE", emissoresDocumento());
    if (r[u"IDmDF"]) {
        k.texto(u"LBLIDmDF", u"IDmDF");
        k.par(u"LBLMDF", u"mDF", u"LBLMODELO_FISCAL", u"MODELO_FISCAL");
    }
    k.par(u"LBLIDsitdf", u"IDsitdf", u"LBLSITUACAODOCFISCAL", u"SIT_DOC");
    k.texto(u"LBLSERIE", u"serie");
    k.escrever(u"LBLDT_LDF", vista::data(r[u"DT_LDF"]));
    k.escrever(u"LBLDT_VDF", vista::data(r[u"DT_VDF"]));
    k.par(u"LBLCNOP", u"CNOP", u"LBLNATUREZA_OPERACAO", u"NATUREZA_OPERACAO");
    k.texto(u"LBLcUF", u"cUF");
    k.texto(u"LBLdhEmi", u"dEmi");
    k.escrever(u"LBLdSaiEnt", vista::data(r[u"dSaiEnt"]));
    k.escrever(u"LBLhSaiEnt", vista::hora(r[u"hSaiEnt"]));
    // The final true is passed for tpImp and procEmi, whose tables the header describes as matched
    // by number; the other fixo calls leave it out.
    k.fixo(u"LBLtpImp", u"tpImp", u"LBLTIPO_IMPRESSAO", impressoesDanfe(), true);
    const db::Campo &tpEmis = r[u"tpEmis"];
    k.texto(u"LBLtpEmis", u"tpEmis");
    // NULL or a code with no row empties the edit, so a previous document's text cannot stay. The
    // code is compared as text: "1" gives "1-normal", "01" gives nothing.
    formaEmissao->setText(tpEmis ? textoDoCodigo(formasEmissao(), *tpEmis) : QString());
    k.texto(u"LBLtpAmb", u"tpAmb");
    // ambiente takes a text and not a Campo, so NULL has to be stopped before the dereference.
    if (const db::Campo &amb = r[u"tpAmb"])
        k.escrever(u"LBLAMBIENTE", ambiente(*amb));
    k.par(u"LBLfinNFe", u"finNFe", u"LBLNOME_FINNFe", u"NOME_FINNFe");
    k.fixo(u"LBLindFinal", u"indFinal", u"LBLINDICA_FINAL", consumidorFinal());
    k.par(u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA");
    k.fixo(u"LBLprocEmi", u"procEmi", u"LBLPROCESSOEMISSNFE", processosEmissao(), true);
    k.texto(u"LBLVERSAO", u"verProc");
    k.texto(u"LBLCHAVE", u"CHAVE");
    k.texto(u"LBLcDV", u"cDV");
    k.texto(u"LBLcNF", u"cNF");
}

// The caller names the label for the pre-note's name because views differ there; the frames built
// in paineis_nfe.cpp call it LBLNOME_PRENOTA.
void mostrarPrenotaModelo(const EscritaRegistro &k, QStringView rotuloNomePrenota)
{
    k.texto(u"LBLNR_FISCAL", u"NR_FISCAL");
    k.par(u"LBLPRNF", u"PRNF", rotuloNomePrenota, u"NOME_PRENOTA");
    if (k.r[u"RMX"]) {
        k.texto(u"LBLRMX", u"RMX");
        k.par(u"LBLIDtRMX", u"IDtRMX", u"LBLTIPO_RMX", u"TIPO_RMX");
    }
    k.texto(u"LBLIDtRS", u"IDtRS");
    k.texto(u"LBLCRS", u"CRS");
    k.texto(u"LBLCMZ", u"CMZ");
}

// Each stamp shrinks with what is NULL, as carimbo decides, so a step without a user name writes
// an empty text over the old one.
void mostrarCarimbosModelo(const EscritaRegistro &k)
{
    const RegistroDocumento &r = k.r;
    k.escrever(u"LBLNFe_EMITIDAPOR", carimbo(r[u"NOME_NFe"], r[u"DT_NFe"], r[u"HR_NFe"], u"-"));
    k.escrever(u"LBLPRENOTA_EMITIDAPOR", carimbo(r[u"NOME_PRNF"], r[u"DT_EM"], r[u"HR_EM"], u"-"));
    k.escrever(u"LBLEXPEDIDAPOR", carimbo(r[u"NOME_SPRNF"], r[u"DT_SPRNF"], r[u"HR_SPRNF"], u"-"));
    k.escrever(u"LBLNFe_LIBERADAPOR", carimbo(r[u"NOME_LNF"], r[u"DT_LNF"], r[u"HR_LNF"], u"-"));
    k.escrever(u"LBLNFe_REGISTRADAPOR", carimbo(r[u"NOME_RNF"], r[u"DT_RNF"], r[u"HR_RNF"], u"-"));
    // The user who recorded the fiscal document, as the pre-note stamp reads it.
    k.escrever(u"LBLGRAVADAPOR", carimbo(r[u"NOME_PRNF"], r[u"DT_EM"], r[u"HR_EM"], u"-"));
}

namespace {

// The money totals of the NF-e family's record, by the frames that show them.
enum GrupoTotal { Impostos = 1, Frete = 2, Fundos = 4, Interestaduais = 8 };

struct Total {
    const char16_t *rotulo;
    const char16_t *coluna;
    int grupo;
};

// Label and column are both spelled out because one cannot be derived from the other: LBLvTotBCPIS
// shows vTotBCPis. Row order has no effect on the screen.
constexpr Total kTotais[] = {
    {u"LBLvTotNF", u"vTotNF", Impostos},
    {u"LBLvTotPROD", u"vTotPROD", Impostos},
    {u"LBLvTotBCICMS", u"vTotBCICMS", Impostos},
    {u"LBLvTotBCIST", u"vTotBCIST", Impostos},
    {u"LBLvTotBCPIS", u"vTotBCPis", Impostos},
    {u"LBLvTotBCCOFINS", u"vTotBCCofins", Impostos},
    {u"LBLvTotICMS", u"vTotICMS", Impostos},
    {u"LBLvTotICMSDESON", u"vTotICMSDESON", Impostos},
    {u"LBLvTotPIS", u"vTotPis", Impostos},
    {u"LBLvTotCOFINS", u"vTotCofins", Impostos},
    {u"LBLvTotABTTRIB", u"vTotABTTRIB", Impostos},
    {u"LBLvTotIIMPORT", u"vTotIImport", Impostos},
    {u"LBLvTotPISST", u"vTotPisST", Impostos},
    {u"LBLvTotCOFINSST", u"vTotCofinsST", Impostos},
    {u"LBLvTotTRIB", u"vTotTRIB", Impostos},
    {u"LBLvTotFCP", u"vTotFCP", Fundos},
    {u"LBLvTotFCPST", u"vTotFCPST", Fundos},
    {u"LBLvTotFCPUF_Dest", u"vTotFCPUF_Dest", Interestaduais},
    {u"LBLvTotFCPSTRet", u"vTotFCPSTRet", Fundos},
    {u"LBLvTotIPIdev", u"vTotIPIdev", Fundos},
    {u"LBLvTotICMSUF_Dest", u"vTotICMSUF_Dest", Interestaduais},
    {u"LBLvTotICMSUF_Rem", u"vTotICMSUF_Rem", Interestaduais},
    {u"LBLvTotFRETE", u"vTotFRETE", Frete},
    {u"LBLvTotSEGURO", u"vTotSEGURO", Frete},
    {u"LBLvTotDESC", u"vTotDESC", Frete},
    {u"LBLvTotOUTROS", u"vTotOUTROS", Frete},
    {u"LBLvTotIPI", u"vTotIPI", Frete},
    {u"LBLvTotIST", u"vTotIST", Frete},
};

// Rows outside the requested groups are skipped, not blanked. With Impostos | Frete the mask is 3,
// so a Fundos row (4 & 3 = 0) is left alone.
void mostrarTotais(const EscritaRegistro &k, int grupos)
{
    for (const Total &t : kTotais)
        if (t.grupo & grupos)
            k.escrever(QStringView(t.rotulo), dinheiro(k.r[QStringView(t.coluna)]));
}

} // namespace

void mostrarTotaisModelo(const EscritaRegistro &k)
{
    mostrarTotais(k, Impostos | Frete);
}

void mostrarTotaisNfe(const EscritaRegistro &k)
{
    mostrarTotais(k, Impostos | Fundos | Interestaduais);
}

void mostrarTodosTotais(const EscritaRegistro &k)
{
    mostrarTotais(k, Impostos | Frete | Fundos | Interestaduais);
}

void mostrarTotaisNfce(const EscritaRegistro &k)
{
    mostrarTotais(k, Impostos | Frete | Fundos);
}

} // namespace arv::fiscal
