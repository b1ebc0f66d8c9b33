// The display of the consultation: the screen emptied, the document read once
// by the option's key and copied into the captions, each by its display rule;
// then its parties and items.
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"

#include "core/ui/grade.h"
#include "fiscal/screens/correction_letter/cce_dados.h"
#include "fiscal/screens/document_view/escrita_registro.h"
#include "fiscal/screens/document_view/exibicao_modelo.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"
#include "fiscal/screens/view_grids/papeis_razao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace arv::fiscal {

namespace {

using namespace vista;

// Writes to the edit part because the combos have no list entries to select. The combo must be
// editable, since lineEdit() is null otherwise; the constructor creates these four that way.
void textoCombo(QComboBox *combo, const QString &texto)
{
    combo->lineEdit()->setText(texto);
}

} // namespace

// Turns the stored input into a fiscal number, or nothing when it is not a number, is out of range
// or has no match. The caller then leaves the screen empty without a message, as CONSISTE is the
// place that reports refusals.
std::optional<qint32> FISCAL_FRMCCe_DETALHE::fiscalInformado() const
{
    bool ok = false;
    // Parsing in 64 bits lets a ten-digit entry such as 9999999999 convert properly and be refused
    // by the range tests that follow.
    const qint64 numero = numeroInformado_.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // A pre-note is its fiscal number; an NF-e number is looked up in its issuer's table.
    if (opcaoPrenota())
        return numero >= 0 && numero <= INT32_MAX ? std::optional<qint32>(static_cast<qint32>(numero))
                                                  : std::nullopt;
    return cce::fiscalDoNumero(emissor(), numero);
}

// Puts back the state before any document. The mostrar methods skip some fields when a code is
// null, so whatever is not emptied here would still show the previous document's value.
void FISCAL_FRMCCe_DETALHE::limparExibicao()
{
    // A label is cleared only if it has an object name and the view finds that same label under
    // it; the unnamed captions beside the values keep their text.
    for (QLabel *l : findChildren<QLabel *>())
        if (!l->objectName().isEmpty() && rotulo(l->objectName()) == l)
            l->clear();
    for (QComboBox *c : {CMBTIPODE_EMISSAONFe, CMBMODFRETE, CMBFRETE, CMBTIPO_COLETA}) {
        textoCombo(c, QString());
        // mostrarIdentificacao disables the emission combo when a document has a tpEmis; without
        // this it would stay disabled for the next document that has none.
        c->setEnabled(true);
    }
    // CE is a hidden value and not a label, so the loop above misses it, and mostrarRazao would
    // look up the party of the earlier document.
    definirValor(u"CE", QString());
    FRAITENS->GRIDPEDIDO->AJUSTAR_GRIDPEDIDO();
    FRAITENS->LBLITEM->clear();
    FRAITENS->LBLQTDEITEM->clear();
    FRAITENS->FRAPRODUTOSEL->anular();
    FRAITENS->LBLIDpRNF.clear();
    GRIDRELDADOS->limparDados();
}

void FISCAL_FRMCCe_DETALHE::MOSTRAR_DADOS()
{
    // Nothing of an earlier document stays on the screen.
    limparExibicao();
    // With no number taken yet, the cleared screen is the final result.
    if (numeroInformado_.isEmpty())
        return;
    const std::optional<qint32> nrFiscal = fiscalInformado();
    if (!nrFiscal)
        return;
    // The issuer must be the one the number was resolved with, since it selects the tables joined
    // to the row; both calls take it from emissor().
    const RegistroDocumento r = cce::lerDocumento(emissor(), *nrFiscal);
    if (r.vazio())
        return;
    // Identification goes first because later steps read its captions back: mostrarPrenotaTotais
    // tests LBLtpNF, and mostrarRazao takes LBLIDF_EM, LBLtpNF, LBLIDtRS, LBLCRS and the hidden
    // CE.
    mostrarIdentificacao(r);
    mostrarPrenotaTotais(r);
    mostrarTransporte(r);
    guardarProcedimento(u"MOSTRAR_RAZAO", [this] { mostrarRazao(); });
    FRAITENS->CARREGAR_GRIDPEDIDO(nrFiscal);
}

void FISCAL_FRMCCe_DETALHE::mostrarIdentificacao(const RegistroDocumento &r)
{
    // A null column goes through the same path as a filled one, so each caption is written on
    // every call.
    auto t = [&](QStringView rotulo, QStringView coluna) { escrever(rotulo, texto(r[coluna])); };
    // A code beside its text: the text only when the code is there.
    auto par = [&](QStringView codigo, QStringView colunaCodigo, QStringView rotuloTexto, QStringView colunaTexto) {
        t(codigo, colunaCodigo);
        escrever(rotuloTexto, r[colunaCodigo] ? texto(r[colunaTexto]) : QString());
    };
    if (r[u"IDmDF"])
        t(u"LBLMDF", u"mDF");
    t(u"LBLSERIE", u"serie");
    // The annex opening in the constructor reads this caption back through numeroDe, so it must
    // hold nothing but the number.
    escrever(u"LBLNR_DF", zeros(r[u"NR_DF"], 6));
    escrever(u"LBLDT_DF", vista::data(r[u"DT_DF"]));
    t(u"LBLdhEmi", u"dEmi");
    t(u"LBLVERSAO", u"Versao");
    t(u"LBLverProc", u"verProc");
    t(u"LBLtpNF", u"tpNF");
    // The description is derived from the caption written one line earlier, so the two lines
    // cannot be swapped. The environment, final-consumer and emission-process texts below depend
    // on the same order.
    escrever(u"LBLTIPO_NF", textoDoCodigo(tiposNota(), legendaDe(u"LBLtpNF")));
    t(u"LBLtpAmb", u"tpAmb");
    escrever(u"LBLAMBIENTE", ambiente(legendaDe(u"LBLtpAmb")));
    par(u"LBLindPres", u"indPres", u"LBLINDICADOR_PRESENCA", u"INDICADOR_PRESENCA");

    // Texts the code tables may lack come from the fixed texts of the NF-e layout.
    t(u"LBLtpEmis", u"tpEmis");
    if (const db::Campo &c = r[u"tpEmis"]) {
        const db::Campo &tx = r[u"TIPODE_EMISSAONFe"];
        // The lookup table's text wins and the fixed text fills in for a null: tpEmis 1 with no
        // TIPODE_EMISSAONFe shows "1-normal".
        textoCombo(CMBTIPODE_EMISSAONFe, tx ? *tx : cce::textoEmissao(*c));
        CMBTIPODE_EMISSAONFe->setEnabled(false);
    }
    t(u"LBLtpImp", u"tpImp");
    if (const db::Campo &c = r[u"tpImp"]) {
        const db::Campo &tx = r[u"TIPO_IMPRESSAO"];
        escrever(u"LBLTIPO_IMPRESSAO", tx ? *tx : cce::textoImpressao(*c));
    }
    par(u"LBLfinNFe", u"finNFe", u"LBLNOME_FINNFe", u"NOME_FINNFe");
    par(u"LBLidDest", u"idDest", u"LBLDESTINO_OPERACAO", u"DESTINO_OPERACAO");
    t(u"LBLindFinal", u"indFinal");
    escrever(u"LBLINDICA_FINAL", textoDoCodigo(consumidorFinal(), legendaDe(u"LBLindFinal")));
    t(u"LBLprocEmi", u"procEmi");
    escrever(u"LBLPROCESSOEMISSNFE", textoDoNumero(processosEmissao(), legendaDe(u"LBLprocEmi")));
    t(u"LBLCHAVE", u"CHAVE");
    t(u"LBLcDV", u"cDV");
    t(u"LBLcNF", u"cNF");
    par(u"LBLOFE", u"OFE", u"LBLOPERACAO_ESPECIFICA", u"OPERACAO_ESPECIFICA");
    t(u"LBLCNOP", u"CNOP");
    t(u"LBLNR_FISCAL", u"NR_FISCAL");
    t(u"LBLIDF_EM", u"IDF_EM");
    t(u"LBLIDtRS", u"IDtRS");
    t(u"LBLCRS", u"CRS");
    // No label shows CE; it is kept for mostrarRazao alone.
    definirValor(u"CE", texto(r[u"CE"]));
}

void FISCAL_FRMCCe_DETALHE::mostrarPrenotaTotais(const RegistroDocumento &r)
{
    auto t = [&](QStringView rotulo, QStringView coluna) { escrever(rotulo, texto(r[coluna])); };
    t(u"LBLPRNF", u"PRNF");
    t(u"LBLRMX", u"RMX");
    // The type is written only below an existing goods issue, and its text only below an existing
    // type. carregarReldados later reads LBLRMX and LBLIDtRMX to choose and fill the list.
    if (r[u"RMX"]) {
        t(u"LBLIDtRMX", u"IDtRMX");
        if (r[u"IDtRMX"])
            t(u"LBLTIPO_RMX", u"TIPO_RMX");
    }
    // The shared routine writes its totals through the callback, by label name. The five totals
    // after it are written here from the service and sale columns of the query.
    mostrarTotaisModelo({r, [this](QStringView n, const QString &t) { escrever(n, t); }});
    escrever(u"LBLvTotServ", dinheiro(r[u"vTotSERV"]));
    escrever(u"LBLvTotVda", dinheiro(r[u"vTotVDA"]));
    escrever(u"LBLvTotSEGURADO", dinheiro(r[u"vTotSEGURADO"]));
    escrever(u"LBLvTotENTREGA", dinheiro(r[u"vTotENTREGA"]));
    escrever(u"LBLvTotTRANSP", dinheiro(r[u"vTotTRANSP"]));
    // The receivable belongs to an own exit only.
    if (CMBOPCAO->currentText() == u"EMISSÃO PROPRIA" && legendaDe(u"LBLtpNF") == u"1")
        escrever(u"LBLvReceita", dinheiro(r[u"vRECEITA"]));
}

// Each description appears only beside its code. When a code is null, the combo or label stays as
// limparExibicao left it, which is empty.
void FISCAL_FRMCCe_DETALHE::mostrarTransporte(const RegistroDocumento &r)
{
    auto t = [&](QStringView rotulo, QStringView coluna) { escrever(rotulo, texto(r[coluna])); };
    t(u"LBLModFrete", u"ModFrete");
    if (r[u"ModFrete"])
        textoCombo(CMBMODFRETE, texto(r[u"MODALIDADE_FRETE"]));
    t(u"LBLcFRETE", u"cFRETE");
    if (r[u"cFRETE"])
        textoCombo(CMBFRETE, texto(r[u"NOME_FRETE"]));
    t(u"LBLIDtCTRLS", u"IDtCTRLS");
    if (r[u"IDtCTRLS"])
        t(u"LBLTIPO_CTRLS", u"TIPO_CTRLS");
    t(u"LBLcTP", u"cTP");
    if (r[u"cTP"])
        t(u"LBLTRANSPORTADORA", u"TRANSPORTADORA");
    t(u"LBLTTCM", u"TTCM");
    if (r[u"TTCM"])
        textoCombo(CMBTIPO_COLETA, texto(r[u"TIPO_COLETA"]));
    t(u"LBLinfAdFisco", u"infAdFisco");
    t(u"LBLinfAdCpl", u"infAdCpl");
    t(u"LBLSPS", u"SPS");
    t(u"LBLSTATUSARVENTIS", u"STATUS");
}

void FISCAL_FRMCCe_DETALHE::mostrarRazao()
{
    // The parties come from the captions and not from the record, so this works without the row
    // but only after mostrarIdentificacao has run.
    PartesDocumento d{legendaDe(u"LBLIDF_EM"), legendaDe(u"LBLtpNF"), legendaDe(u"LBLIDtRS"), legendaDe(u"LBLCRS"),
                      valorOculto(u"CE")};
    MOSTRAR_RAZAO(d, sessao().empresa, [this](QStringView rotulo, const QString &t) { escrever(rotulo, t); }, this);
}

} // namespace arv::fiscal
