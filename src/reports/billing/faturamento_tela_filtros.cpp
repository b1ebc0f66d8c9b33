// The billing query's filters: the party, the own and the other issuer's
// documents, the purchase order, the billing, protocol and control numbers and
// the service account; what a search reads of them, and their emptying.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/records/consultas_ordens.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "fiscal/localizar_documento.h"
#include "fiscal/prenota.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_procedimentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;
using faturamento::Filtro;
using ui::eventos::codigoTecla;

namespace {

const QString kVazia = u"__/__/____"_s;

// A number box as a 32-bit key: nothing when empty (the boxes take nine digits).
std::optional<qint32> numero(const QLineEdit *caixa)
{
    bool ok = false;
    const qint32 n = caixa->text().trimmed().toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// A number box as a search condition: nothing when empty; text pasted in that
// reads as no number still narrows, to a key no row has, never to every row.
std::optional<qint32> numeroDoFiltro(const QLineEdit *caixa)
{
    if (caixa->text().trimmed().isEmpty())
        return std::nullopt;
    return numero(caixa).value_or(-1);
}

std::optional<qint32> numero(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

std::optional<QDate> dataDaCaixa(const ui::CaixaMascara *caixa)
{
    return texto::lerDataBrasil(caixa->texto());
}

std::optional<qint32> codigoEscolhido(const QComboBox *lista)
{
    if (lista->currentIndex() < 0 || !lista->currentData().isValid())
        return std::nullopt;
    return lista->currentData().toInt();
}

} // namespace

faturamento::FiltrosFaturamento FATLOG_FRMCSTESTREL_FATURAMENTO::filtros() const
{
    const faturamento::Lista l = lista();
    const auto le = [l](Filtro f) { return faturamento::listaLe(l, f); };
    faturamento::FiltrosFaturamento f;
    if (le(Filtro::Tempo))
        f.tempo = faturamento::lerTempo(entradasDatas()).value_or(faturamento::FiltroTempo{});
    // The party, only while its name is shown.
    if (le(Filtro::Parte) && !PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty() && !PAINEL->parte.CRS.isEmpty()) {
        f.idtRS = numero(PAINEL->parte.IDtRS);
        f.crs = numero(PAINEL->parte.CRS);
        f.matrizEFiliais = PAINEL->parte.tipoEscolha == u"MATRIZ + FILIAL";
    }
    // The product chosen narrows no list: it only names the print's grouping.
    if (le(Filtro::Ordem))
        f.nrOcc = numero(LBLNR_OCC);
    if (le(Filtro::Rmx))
        f.rmx = numeroDoFiltro(TXTRMX);
    if (le(Filtro::DocumentoProprio))
        f.nrDf = numeroDoFiltro(TXTDOCFISCAL);
    if (le(Filtro::DataDocumento))
        f.dtDf = dataDaCaixa(MSKDTDOCFISCAL);
    if (le(Filtro::NfeTerceiro))
        f.nfe = numeroDoFiltro(TXTNFE);
    if (le(Filtro::DataNfeTerceiro))
        f.dtNfe = dataDaCaixa(MSKDT_NFE);
    if (le(Filtro::NrFat))
        f.nrFat = numeroDoFiltro(TXTNR_FAT);
    if (le(Filtro::NrFiscal))
        f.nrFiscal = numeroDoFiltro(TXTNR_FISCAL);
    if (le(Filtro::ContaServico))
        f.ccsp = codigoEscolhido(CMBNOME_CCSP);
    if (le(Filtro::Controle)) {
        f.nrCtrls = numeroDoFiltro(TXTNR_CTRLS);
        // The kind by the text shown: only the three known kinds narrow, so a
        // number typed under another kind still finds its control.
        if (f.nrCtrls)
            f.tipoCtrls = faturamento::tipoControleDoTexto(CMBTIPO_CTRLS->currentText());
    }
    if (le(Filtro::ProtocoloControle))
        f.nrErm = numeroDoFiltro(TXTNR_ERM);
    if (le(Filtro::SituacaoItem) && !CMBSIT_ITEM->currentText().isEmpty())
        f.sitItem = CMBSIT_ITEM->currentText();
    if (le(Filtro::StatusDevolucao) && !CMBST_DEV->currentText().isEmpty())
        f.stDev = LBLStDEV;
    // Report 109 lists the documents of its preset status only.
    if (l == faturamento::Lista::Faturados && LBLcREL == faturamento::relatorio::FATURADOS)
        f.sps = faturamento::kSpsFaturado;
    if (le(Filtro::Ordenacao))
        f.ordem = faturamento::ordemDoTexto(CMBORDENAR->currentText());
    return f;
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::limparFiltros()
{
    limparParte();
    CMBDATA->setCurrentIndex(-1);
    esconderCaixasData();
    for (ui::CaixaMascara *c : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        c->setText(c->mascara());
    BTAPAGADOR_Click();
    // No filter set, no grouping withdrawn.
    for (QCheckBox *c : FRAAGRUPAMENTO->findChildren<QCheckBox *>()) {
        c->show();
        c->setChecked(false);
    }
    OPTOCC->setChecked(true);
    LBLMPESQUISA_OCC->setText(u"OCC .:"_s);
    for (QLineEdit *c : {TXTOCC, TXTNFE, TXTNR_FAT, TXTRMX, TXTNR_FISCAL, TXTDOCFISCAL, TXTNR_CTRLS, TXTNR_ERM})
        c->clear();
    LBLNR_OCC.clear();
    for (ui::CaixaMascara *c : {MSKDT_NFE, MSKDTDOCFISCAL})
        c->setText(kVazia);
    OPTNF_SAIDA->setChecked(true);
    LBLmDF.clear();
    LBLIDmDF.clear();
    LBLIDF_EM = u"0"_s;
    LBLTpNF = u"1"_s;
    for (QComboBox *c : {CMBNOME_CCSP, CMBTIPO_CTRLS, CMBORDENAR, CMBSIT_ITEM, CMBST_DEV})
        c->setCurrentIndex(-1);
    LBLStDEV.reset();
    CMBSTATUS->clear();
    LBLSPS.clear();
}

// ---- Party ----------------------------------------------------------------------

void FATLOG_FRMCSTESTREL_FATURAMENTO::limparParte()
{
    // Every label of the party goes with it, the branch picker's scope too; the
    // type stays, its names offered anew.
    PAINEL->limpar();
    PAINEL->reiniciarEscolha();
}

// ---- The own fiscal document ------------------------------------------------------

void FATLOG_FRMCSTESTREL_FATURAMENTO::CMBMODELOFISCAL_Click()
{
    if (CMBMODELOFISCAL->currentText().isEmpty())
        return;
    const QString texto = CMBMODELOFISCAL->currentText();
    LBLmDF = QString::number(
        db::OBTER_CODIGO(texto, u"fiscalztr_modelodocfiscal"_s, u"MODELO_FISCAL"_s, u"mDF"_s));
    LBLIDmDF = QString::number(
        db::OBTER_CODIGO(texto, u"fiscalztr_modelodocfiscal"_s, u"MODELO_FISCAL"_s, u"IDmDF"_s));
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::TXTDOCFISCAL_LostFocus()
{
    // Pasted text that is no number names no document: looked up as one not found.
    const std::optional<qint32> nr = numeroDoFiltro(TXTDOCFISCAL);
    if (!nr)
        return;
    // The lookup takes the issuer and direction from the options, not the labels.
    const QString direcao = OPTNF_SAIDA->isChecked() ? u"1"_s : u"0"_s;
    const qint64 modelo = LBLIDmDF.toLongLong();
    const partes::ParteEscolhida &parte = PAINEL->parte;
    if (!PAINEL->CMBTIPORAZAO->currentText().isEmpty() && !parte.CRS.isEmpty()) {
        if (LBLmDF.isEmpty() || LBLmDF == u"0") {
            ui::MSG(u"POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"_s, QString(), this);
            CMBMODELOFISCAL->setFocus();
            return;
        }
        const db::Verificacao v = fiscal::LOCALIZAR_DOCUMENTO_FISCAL(u"0"_s, modelo, direcao, *nr,
                                                                    parte.IDtRS.toLongLong(), parte.CRS.toLongLong());
        if (!ui::aceitar(v, this)) {
            TXTDOCFISCAL->clear();
            return;
        }
    } else if (!LBLmDF.isEmpty() && LBLmDF != u"0") {
        const db::Verificacao v = fiscal::LOCALIZAR_NFSE(u"0"_s, modelo, direcao, *nr);
        if (!ui::aceitar(v, this)) {
            ui::MSG(u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s, QString(), this);
            TXTDOCFISCAL->clear();
            return;
        }
    }
    ATUALIZAR_PESQUISA();
}

// ---- Order, protocol, fiscal key, another issuer's NF-e --------------------------

void FATLOG_FRMCSTESTREL_FATURAMENTO::TXTOCC_LostFocus()
{
    if (TXTOCC->text().isEmpty())
        return;
    // A code no live order has is the key 0, without a word: the search then
    // finds nothing for it.
    const qint32 nr = db::OBTER_NR_OCC(TXTOCC->text());
    if (LBLNR_OCC != QString::number(nr)) {
        LBLNR_OCC = QString::number(nr);
        ATUALIZAR_PESQUISA();
    }
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::TXTRMX_LostFocus()
{
    // Pasted text that is no number names no protocol: refused as one not found.
    const std::optional<qint32> rmx = numeroDoFiltro(TXTRMX);
    if (!rmx)
        return;
    // A live protocol passes and nothing more: the digits typed have already put
    // the list out of date.
    if (ui::aceitar(verificacoes::CONSISTIR_RMX_EXISTE(*rmx), this))
        return;
    TXTRMX->clear();
    TXTRMX->setFocus();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::TXTNR_FISCAL_LostFocus()
{
    const std::optional<qint32> nr = numeroDoFiltro(TXTNR_FISCAL);
    if (!nr)
        return;
    // An own outgoing NF-e (model 55) of a live, unreversed pre-note.
    // Passing, nothing more, as for the protocol box.
    const db::Verificacao v = fiscal::CONSISTIR_PRENOTA(1, *nr, 0, 1, 55, sessao().data, sessao().cRSS);
    if (ui::aceitar(v, this))
        return;
    TXTNR_FISCAL->clear();
    TXTNR_FISCAL->setFocus();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::TXTNFE_LostFocus()
{
    // Another party's outgoing NF-e: the labels the own document's lookup shares.
    LBLIDF_EM = u"1"_s;
    LBLTpNF = u"1"_s;
    LBLmDF = u"55"_s;
    const std::optional<qint32> nr = numeroDoFiltro(TXTNFE);
    if (nr) {
        const partes::ParteEscolhida &parte = PAINEL->parte;
        if (!PAINEL->CMBTIPORAZAO->currentText().isEmpty() && !parte.CRS.isEmpty()) {
            const db::Verificacao v = fiscal::LOCALIZAR_DOCUMENTO_FISCAL(LBLIDF_EM, 55, LBLTpNF, *nr,
                                                                        parte.IDtRS.toLongLong(),
                                                                        parte.CRS.toLongLong());
            if (!ui::aceitar(v, this)) {
                TXTNFE->clear();
                return;
            }
        } else {
            const db::Verificacao v = fiscal::LOCALIZAR_NFSE(LBLIDF_EM, 55, LBLTpNF, *nr);
            if (!ui::aceitar(v, this)) {
                ui::MSG(u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s, QString(), this);
                TXTNFE->clear();
                return;
            }
        }
    }
    ATUALIZAR_PESQUISA();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTOCC_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    LBLMPESQUISA_OCC->setText(opcao == OPTOCC ? u"OCC .:"_s : u"NR OCC .:"_s);
    ATUALIZAR_PESQUISA();
    TXTOCC->clear();
    TXTOCC->setFocus();
}

// ---- Wiring -----------------------------------------------------------------------

void FATLOG_FRMCSTESTREL_FATURAMENTO::ligarFiltros()
{
    // Digits, Backspace and Enter; Enter withdraws the result and may move on.
    auto digitos = [this](QLineEdit *caixa, int n, const QString &nome, QWidget *seguinte) {
        aoTecla(caixa, n, nome, [this, seguinte](QKeyEvent *k) {
            const int t = codigoTecla(k);
            if (t == 13) {
                if (seguinte)
                    seguinte->setFocus();
                ATUALIZAR_PESQUISA();
                return true;
            }
            return !(t == 0 || t == 8 || (t >= '0' && t <= '9'));
        });
    };

    // Party: giving the choice up takes every label of it away, the scope too.
    using P = partes::EventoParte;
    const auto limpar = [this] { limparParte(); };
    aoTecla(PAINEL->CMBTIPORAZAO, p::CMBTIPORAZAO_KeyPress, u"CMBTIPORAZAO_KeyPress"_s,
            [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; });
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, p::CMBTIPORAZAO_Click},
                                                     {P::CMBRAZAOSOCIAL_Click, p::CMBRAZAOSOCIAL_Click},
                                                     // Only a party found marks the search stale: a name
                                                     // that finds none changes nothing.
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, p::LBLRAZAOSOCIAL_Click, {}, true, limpar},
                                                     {P::LBLMTIPORAZAO_Click, p::LBLTIPORS_Click, {}, true, limpar}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // The own fiscal document.
    aoClicarBotao(OPTNF_ENTRADA, p::OPTNF_ENTRADA_Click, u"OPTNF_ENTRADA_Click"_s, [this] {
        LBLIDF_EM = u"0"_s;
        LBLTpNF = u"0"_s;
    });
    aoClicarBotao(OPTNF_SAIDA, p::OPTNF_SAIDA_Click, u"OPTNF_SAIDA_Click"_s, [this] {
        LBLIDF_EM = u"0"_s;
        LBLTpNF = u"1"_s;
    });
    aoEscolher(CMBMODELOFISCAL, p::CMBMODELOFISCAL_Click, u"CMBMODELOFISCAL_Click"_s,
               [this] { CMBMODELOFISCAL_Click(); });
    digitos(TXTDOCFISCAL, p::TXTDOCFISCAL_KeyPress, u"TXTDOCFISCAL_KeyPress"_s, nullptr);
    aoSair(TXTDOCFISCAL, p::TXTDOCFISCAL_LostFocus, u"TXTDOCFISCAL_LostFocus"_s, [this] { TXTDOCFISCAL_LostFocus(); });
    aoEnter(MSKDTDOCFISCAL, p::MSKDTDOCFISCAL_KeyPress, u"MSKDTDOCFISCAL_KeyPress"_s, [this] { ATUALIZAR_PESQUISA(); });
    aoSair(MSKDTDOCFISCAL, p::MSKDTDOCFISCAL_LostFocus, u"MSKDTDOCFISCAL_LostFocus"_s,
           [this] { testarData(MSKDTDOCFISCAL); });
    aoRotulo(LBLMDOCUMENTO, p::LBLMDOCUMENTO_Click, u"LBLMDOCUMENTO_Click"_s, [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setText(kVazia);
        ATUALIZAR_PESQUISA();
    });

    // Customer purchase order: a code of any letters, or digits in the number mode.
    aoClicarBotao(OPTOCC, p::OPTOCC_Click, u"OPTOCC_Click"_s, [this] { OPTOCC_Click(OPTOCC); });
    aoClicarBotao(OPTNR_OCC, p::OPTNR_OCC_Click, u"OPTNR_OCC_Click"_s, [this] { OPTOCC_Click(OPTNR_OCC); });
    aoTeclarOrdem(TXTOCC, p::TXTOCC_KeyPress, u"TXTOCC_KeyPress"_s, OPTNR_OCC);
    aoSair(TXTOCC, p::TXTOCC_LostFocus, u"TXTOCC_LostFocus"_s, [this] { TXTOCC_LostFocus(); });
    // The order's key goes with its code: an emptied box leaves none behind.
    connect(TXTOCC, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (!texto.isEmpty() || LBLNR_OCC.isEmpty())
            return;
        guardar(p::ATUALIZAR_PESQUISA, u"ATUALIZAR_PESQUISA"_s, [this] {
            LBLNR_OCC.clear();
            ATUALIZAR_PESQUISA();
        });
    });
    aoRotulo(LBLMPESQUISA_OCC, p::LBLMPESQUISA_OCC_Click, u"LBLMPESQUISA_OCC_Click"_s, [this] {
        TXTOCC->clear();
        LBLNR_OCC.clear();
        TXTOCC->setFocus();
    });

    // Billing number, goods-issue protocol, fiscal key.
    digitos(TXTNR_FAT, p::TXTNR_FAT_KeyPress, u"TXTNR_FAT_KeyPress"_s, TXTRMX);
    aoSair(TXTNR_FAT, p::TXTNR_FAT_LostFocus, u"TXTNR_FAT_LostFocus"_s, [this] {
        if (!TXTNR_FAT->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    digitos(TXTRMX, p::TXTRMX_KeyPress, u"TXTRMX_KeyPress"_s, nullptr);
    aoSair(TXTRMX, p::TXTRMX_LostFocus, u"TXTRMX_LostFocus"_s, [this] { TXTRMX_LostFocus(); });
    digitos(TXTNR_FISCAL, p::TXTNR_FISCAL_KeyPress, u"TXTNR_FISCAL_KeyPress"_s, nullptr);
    aoSair(TXTNR_FISCAL, p::TXTNR_FISCAL_LostFocus, u"TXTNR_FISCAL_LostFocus"_s, [this] { TXTNR_FISCAL_LostFocus(); });
    aoRotulo(LBLMNR_FAT, p::LBLMNR_FAT_Click, u"LBLMNR_FAT_Click"_s, [this] { TXTNR_FAT->clear(); });
    aoRotulo(LBLMRMX, p::LBLMRMX_Click, u"LBLMRMX_Click"_s, [this] { TXTRMX->clear(); });
    aoRotulo(LBLMNRFISCAL, p::LBLMNRFISCAL_Click, u"LBLMNRFISCAL_Click"_s, [this] { TXTNR_FISCAL->clear(); });

    // Another issuer's NF-e.
    digitos(TXTNFE, p::TXTNFE_KeyPress, u"TXTNFE_KeyPress"_s, nullptr);
    aoSair(TXTNFE, p::TXTNFE_LostFocus, u"TXTNFE_LostFocus"_s, [this] { TXTNFE_LostFocus(); });
    aoEnter(MSKDT_NFE, p::MSKDT_NFE_KeyPress, u"MSKDT_NFE_KeyPress"_s, [this] { ATUALIZAR_PESQUISA(); });
    aoSair(MSKDT_NFE, p::MSKDT_NFE_LostFocus, u"MSKDT_NFE_LostFocus"_s, [this] { testarData(MSKDT_NFE); });

    // Shipping control and its protocol.
    aoEscolher(CMBTIPO_CTRLS, p::CMBTIPO_CTRLS_Click, u"CMBTIPO_CTRLS_Click"_s, [this] {
        if (CMBTIPO_CTRLS->currentText().isEmpty())
            return;
        TXTNR_CTRLS->clear();
        TXTNR_CTRLS->setFocus();
    });
    digitos(TXTNR_CTRLS, p::TXTNR_CTRLS_KeyPress, u"TXTNR_CTRLS_KeyPress"_s, nullptr);
    digitos(TXTNR_ERM, p::TXTNR_ERM_KeyPress, u"TXTNR_ERM_KeyPress"_s, nullptr);
    aoRotulo(LBLMNR_CTRLS, p::LBLMNR_CTRLS_Click, u"LBLMNR_CTRLS_Click"_s, [this] { TXTNR_CTRLS->clear(); });
    aoRotulo(LBLMCTRLS, p::LBLMCTRLS_Click, u"LBLMCTRLS_Click"_s, [this] {
        CMBTIPO_CTRLS->setCurrentIndex(-1);
        TXTNR_CTRLS->clear();
    });
    aoRotulo(LBLMERM, p::LBLMERM_Click, u"LBLMERM_Click"_s, [this] { TXTNR_ERM->clear(); });

    // The service lines of the shipping protocol: a situation or a return status
    // chosen is a new filter; the captions empty theirs.
    aoEscolher(CMBSIT_ITEM, p::CMBSIT_ITEM_Click, u"CMBSIT_ITEM_Click"_s, [this] {
        if (!CMBSIT_ITEM->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    // The lists read both filters: a caption that empties one withdraws the result.
    aoRotulo(LBLMSITITEM, p::LBLMSITITEM_Click, u"LBLMSITITEM_Click"_s, [this] {
        CMBSIT_ITEM->setCurrentIndex(-1);
        CHKAGRP_SITITEM->show();
        CHKAGRP_SITITEM->setChecked(false);
        ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBST_DEV, p::CMBST_DEV_Click, u"CMBST_DEV_Click"_s, [this] {
        if (CMBST_DEV->currentText().isEmpty())
            return;
        // The status by its code, which the list keeps beside each name.
        LBLStDEV = codigoEscolhido(CMBST_DEV).value_or(0);
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMStDEV, p::LBLMStDEV_Click, u"LBLMStDEV_Click"_s, [this] {
        CMBST_DEV->setCurrentIndex(-1);
        LBLStDEV.reset();
        ATUALIZAR_PESQUISA();
    });

    // Service account.
    // An account chosen groups nothing more by account.
    aoEscolher(CMBNOME_CCSP, p::CMBNOME_CCSP_Click, u"CMBNOME_CCSP_Click"_s, [this] {
        if (CMBNOME_CCSP->currentText().isEmpty())
            return;
        CHKAGRP_CCSP->hide();
        CHKAGRP_CCSP->setChecked(false);
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMCCSP, p::LBLMCCSP_Click, u"LBLMCCSP_Click"_s, [this] {
        CMBNOME_CCSP->setCurrentIndex(-1);
        CHKAGRP_CCSP->show();
        CHKAGRP_CCSP->setChecked(false);
        ATUALIZAR_PESQUISA();
    });

    // A number typed, emptied or refused is a new filter at once.
    for (QLineEdit *c : {TXTNR_FAT, TXTRMX, TXTNR_FISCAL, TXTNFE, TXTDOCFISCAL, TXTNR_CTRLS, TXTNR_ERM})
        connect(c, &QLineEdit::textChanged, this, [this] { ATUALIZAR_PESQUISA(); });
    // So is the document's date typed: the listing's subject line repeats it.
    connect(MSKDTDOCFISCAL, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });
}

} // namespace arv::relatorios
