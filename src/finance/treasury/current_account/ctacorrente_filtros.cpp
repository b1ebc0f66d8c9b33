// The search's filters on the date block and the "Pesquisar" page: the date kinds and
// their boxes, the party, the invoice note, the purchase order, the payment operation,
// the bill or invoice and the movement's date and value, and their wiring.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace arv::tesouraria {

using namespace ctacorrente;

namespace {

// Order-reference boxes: "," and "." never; only digits while numbers are asked for.
void teclasOrdem(QLineEdit *caixa, QRadioButton *soNumeros)
{
    ui::eventos::regraTecla(caixa, [soNumeros](QKeyEvent *k) {
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        if (t == u"," || t == u".")
            return true;
        return soNumeros->isChecked() && !t.at(0).isDigit();
    });
}

} // namespace

// ---- Filters: dates ------------------------------------------------------------------------------

// Every date box here narrows the statement: one emptied by hand, or another date,
// asks for a new search. The statement's own date, which the step puts in and the
// search reads, asks for it only once typed over: leaving it as it was changes nothing.
void FINANCEIRO_FRMCTACORRENTE::sairDataValida(ui::CaixaMascara *caixa, bool confirma)
{
    if (caixa->vazia()) {
        if (ui::esvaziadaPeloUsuario(caixa))
            ATUALIZAR_PESQUISA();
        return;
    }
    if (!ui::CONSISTIR_DATA(caixa->texto())) {
        ui::recusarData(caixa, [this] { ATUALIZAR_PESQUISA(); });
        return;
    }
    if (confirma) {
        BtConfirmar->show();
        if (!caixa->isModified())
            return;
        caixa->setModified(false);
    }
    ATUALIZAR_PESQUISA();
}

// ---- Filters: party, invoice note, order, payment, bill ---------------------------------------

void FINANCEIRO_FRMCTACORRENTE::CMBTIPORAZAO_Click()
{
    guarda("F-0052-00526", "CMBTIPORAZAO_Click", [this] { PAINEL->CMBTIPORAZAO_Click(); });
}

void FINANCEIRO_FRMCTACORRENTE::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = codigoDe(CMBMODELO_NFFATURA, "fiscalztr_modelodocfiscal_fatura", "MODELO_NFFATURA", "mDFat");
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCTACORRENTE::TXTNR_NFFAT_LostFocus()
{
    // Emptied by hand the note narrows the list no more: the search is offered again.
    if (TXTNR_NFFAT->text().isEmpty()) {
        if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
            ATUALIZAR_PESQUISA();
        return;
    }
    // A note accepted narrows the next search; one refused is emptied, and either way
    // the statement on show no longer answers the box.
    // Pasted text that reads as no number names no note: told not found.
    const qint32 modelo = LBLmDFat.isEmpty() ? 9 : LBLmDFat.toInt();
    bool ok = false;
    const qint32 nr = TXTNR_NFFAT->text().toInt(&ok);
    const std::optional<qint64> numero = ok ? std::optional<qint64>(nr) : std::nullopt;
    if (ui::aceitar(lancamentos::CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), numero), this)) {
        ATUALIZAR_PESQUISA();
        return;
    }
    ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
}

void FINANCEIRO_FRMCTACORRENTE::OPTNFFATURA_Click()
{
    esvaziarOrdem();
    TXTOC->show();
    TXTNR_NFFAT->clear();
    TXTNR_NFFAT->setModified(false);
    LBLNR_OC.clear();
    if (TXTNR_NFFAT->isVisible())
        TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
}

// Emptied by the screen, not typed over: leaving the box afterwards changes nothing.
void FINANCEIRO_FRMCTACORRENTE::esvaziarOrdem()
{
    TXTOC->clear();
    TXTOC->setModified(false);
}

void FINANCEIRO_FRMCTACORRENTE::CMBPAGAMENTO_Click()
{
    if (CMBPAGAMENTO->currentText().isEmpty())
        return;
    LBLOPFI = codigoDe(CMBPAGAMENTO, "finztr_opfi", "OPERACAO_FINANCEIRA", "Opfi");
    ATUALIZAR_PESQUISA();
}

// ---- Wiring -------------------------------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::ligarDatas()
{
    // Enter in the single box runs the search; in a period box it offers it. The single
    // box is checked as a date while it has the date mask.
    using V = Evento;
    BlocoDatas::ligarDatas(
        {.etiquetas = etiquetasNumeradas(QStringLiteral("F-518-"),
                                         {V::CMBFILTRO_Click, V::CMBDATA_Click, V::LBLMFILTRAR_Click, V::LBLMSEL_Click,
                                          V::LBLMDATA_Click, V::LBLINICIO_Click, V::LBLFIM_Click, V::MSKDATA_KeyPress,
                                          V::MSKDATAINICIO_KeyPress, V::MSKDATAFIM_KeyPress, V::MSKDATA_LostFocus,
                                          V::MSKDATAINICIO_LostFocus, V::MSKDATAFIM_LostFocus}),
         .atualizar = [this] { ATUALIZAR_PESQUISA(); },
         .guarda = guardaDe(*this),
         .focoEnter = Qt::OtherFocusReason,
         .saidaData = SaidaData::MascaraData,
         .pesquisar = [this] { BTPESQUISAR_Click(); },
         .enterPeriodo = [this] { BTPESQUISAR->show(); }});
}

void FINANCEIRO_FRMCTACORRENTE::ligarFiltrosPesquisa()
{
    // Party. The names refilled on going back to the lists are the type choice's own work.
    connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this, [this] { CMBTIPORAZAO_Click(); });
    PAINEL->guardarTipoCom(
        [this](const std::function<void()> &tipo) { guarda("F-0052-00526", "CMBTIPORAZAO_Click", tipo); });
    // Type and name are picked from their lists: a typed key neither changes the type
    // nor picks a party.
    const auto semTecla = [](QKeyEvent *e) { return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab; };
    aoTecla(PAINEL->CMBTIPORAZAO, QStringLiteral("F-518-00527"), QStringLiteral("CMBTIPORAZAO_KeyPress"), semTecla);
    ui::eventos::regraTecla(PAINEL->CMBRAZAOSOCIAL, semTecla);
    connect(PAINEL->CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guarda("F-0052-00529", "CMBRAZAOSOCIAL_Click", [this] { PAINEL->CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        guarda("F-0052-00529", "CMBRAZAOSOCIAL_Click", [this] {
            LBLCRS = PAINEL->parte.CRS;
            LBLIDtRS = PAINEL->parte.IDtRS;
            BTCANCELAR->show();
            ATUALIZAR_PESQUISA();
        });
    });
    // The chosen party shows by its name alone; a click on it gives it up. The
    // party narrows the list, so giving it up asks for a new search: the button
    // hidden after the last one comes back and that list is no longer printed.
    PAINEL->LBLTIPORAZAO->hide();
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this] {
        guarda("F-0052-00530", "LBLRAZAOSOCIAL_Click", [this] {
            LBLCRS.clear();
            PAINEL->reiniciarEscolha();
            ATUALIZAR_PESQUISA();
        });
    });
    // The type's caption beside the lists gives the party up as a click on the name does.
    PAINEL->LBLMTIPORAZAO->setObjectName(QStringLiteral("LBLTIPORS"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    PAINEL->LBLMTIPORAZAO->setCursor(Qt::PointingHandCursor);
    ui::eventos::aoClicar(PAINEL->LBLMTIPORAZAO, [this] {
        guarda("F-0052-00528", "LBLTIPORS_Click", [this] {
            LBLCRS.clear();
            PAINEL->reiniciarEscolha();
            ATUALIZAR_PESQUISA();
        });
    });

    // Invoice note.
    connect(CMBMODELO_NFFATURA, &QComboBox::activated, this, [this] {
        guarda("F-0248-00561", "CMBMODELO_NFFATURA_Click", [this] { CMBMODELO_NFFATURA_Click(); });
    });
    ui::filtros::enterExecuta(TXTNR_NFFAT, [this] {
        guarda("F-0248-00559", "TXTNR_NFFAT_KeyPress ", [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::eventos::aoDeixar(TXTNR_NFFAT, [this] {
        guarda("F-0248-00560", "TXTNR_NFFAT_LostFocus", [this] { TXTNR_NFFAT_LostFocus(); });
    });
    ui::filtros::enterExecuta(MSKDT_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
    ui::eventos::aoDeixar(MSKDT_NFFAT, [this] {
        guarda("F-0248-00564", "MSKDT_NFFAT_LostFocus", [this] { sairDataValida(MSKDT_NFFAT, false); });
    });

    // Purchase order.
    connect(CMBTIPO_OC, &QComboBox::activated, this, [this] {
        guarda("F-0248-00583", "CMBTIPOOCC_Click ", [this] {
            if (CMBTIPO_OC->currentText().isEmpty())
                return;
            ATUALIZAR_PESQUISA();
            esvaziarOrdem();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    const std::tuple<QRadioButton *, const char *, const char *> opcoesOc[] = {
        {OPTOC, "F-0248-00586", "OPTOCC_Click"}, {OPTNR_OC, "F-0248-00587", "OPTNR_OCC_Click"}};
    for (const auto &o : opcoesOc) {
        const char *tag = std::get<1>(o);
        const char *nome = std::get<2>(o);
        connect(std::get<0>(o), &QRadioButton::clicked, this, [this, tag, nome] {
            guarda(tag, nome, [this] {
                ATUALIZAR_PESQUISA();
                esvaziarOrdem();
                TXTOC->setFocus(Qt::OtherFocusReason);
            });
        });
    }
    ui::eventos::aoClicar(LBLMTIPO_OC, [this] {
        guarda("F-0248-00588", "LBLMTIPO_OCC_Click", [this] {
            CMBTIPO_OC->setCurrentIndex(-1);
            CMBTIPO_OC->setEditText(QString());
            LBLIDtOC.clear();
            CMBTIPO_OC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLMPESQUISA_OC, [this] {
        guarda("F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
            // The statement is narrowed by the order: emptied, it is searched again.
            esvaziarOrdem();
            ATUALIZAR_PESQUISA();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLmItemOCC, [this] {
        guarda("F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOC->clear(); });
    });
    teclasOrdem(TXTOC, OPTNR_OC);
    teclasOrdem(TXTItemOC, OPTNR_OC);
    ui::filtros::enterExecuta(TXTOC, [this] {
        guarda("F-0248-00584", "TXTOCC_KeyPress", [this] { ATUALIZAR_PESQUISA(); });
    });
    // Typed over or emptied without Enter, the order asks for a new search too.
    ui::eventos::aoDeixar(TXTOC, [this] {
        guarda("999999", "TXTOC_LostFocus", [this] {
            if (TXTOC->isModified()) {
                TXTOC->setModified(false);
                ATUALIZAR_PESQUISA();
            }
        });
    });
    ui::filtros::enterExecuta(TXTItemOC, [this] {
        guarda("F-0248-00590", "TXTItemOCC_KeyPress", [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::eventos::aoDeixar(TXTItemOC, [this] {
        guarda("F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
    });

    // Payment operation.
    connect(CMBPAGAMENTO, &QComboBox::activated, this,
            [this] { guarda("F-0248-00595", "CMBPAGAMENTO_Click ", [this] { CMBPAGAMENTO_Click(); }); });
    // Typing picks nothing, but it gives up the operation picked before: its code would
    // go on narrowing the search under a text that is no longer that operation.
    connect(CMBPAGAMENTO->lineEdit(), &QLineEdit::textEdited, this, [this] {
        guarda("F-0248-00595", "CMBPAGAMENTO_Click ", [this] {
            if (LBLOPFI.isEmpty())
                return;
            LBLOPFI.clear();
            ATUALIZAR_PESQUISA();
        });
    });
    ui::eventos::aoClicar(LBLMPAGTO, [this] {
        guarda("F-518-00096", "LBLMPAGTO_Click ", [this] {
            CMBPAGAMENTO->setCurrentIndex(-1);
            LBLOPFI.clear();
            ATUALIZAR_PESQUISA();
        });
    });

    // Bill or invoice: either choice empties boxes the statement is narrowed by, and
    // names the side the bill's number and date are looked for on.
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] {
        guarda("F-0248-05023", "OPTNFFATURA_Click", [this] {
            OPTNFFATURA_Click();
            ATUALIZAR_PESQUISA();
        });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] {
        guarda("F-0248-05022", "OPTNFDUPLICATA_Click", [this] {
            TXTNR_DUPLFAT->clear();
            TXTNR_DUPLFAT->setModified(false);
            ATUALIZAR_PESQUISA();
            TXTNR_DUPLFAT->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::filtros::enterExecuta(TXTNR_DUPLFAT, [this] {
        guarda("F-0248-05026", "TXTNR_DUPLFAT_KeyPress ", [this] {
            ATUALIZAR_PESQUISA();
            MSKDT_EM->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoDeixar(TXTNR_DUPLFAT, [this] {
        guarda("F-0248-05027", "TXTNR_DUPLFAT_LostFocus", [this] {
            if (!TXTNR_DUPLFAT->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTNR_DUPLFAT))
                ATUALIZAR_PESQUISA();
        });
    });
    ui::filtros::enterExecuta(MSKDT_EM, [this] {
        guarda("F-518-05116", "MSKDT_VCTO_KeyPress ", [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::eventos::aoDeixar(MSKDT_EM, [this] {
        guarda("F-518-05117", "MSKDT_PAGO_LostFocus", [this] { sairDataValida(MSKDT_EM, false); });
    });

    // Date and value of a movement.
    ui::filtros::enterExecuta(MSKDT_PAGO, [this] {
        guarda("F-518-05116", "MSKDT_VCTO_KeyPress ", [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::eventos::aoDeixar(MSKDT_PAGO, [this] {
        guarda("F-518-05117", "MSKDT_PAGO_LostFocus", [this] { sairDataValida(MSKDT_PAGO, false); });
    });
    ui::eventos::aoClicar(LBLMDT_PAGO, [this] {
        guarda("F-518-05118", "LBLMDT_PAGO_Click ", [this] {
            MSKDT_PAGO->setText(QString());
            ATUALIZAR_PESQUISA();
            MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::instalarFiltroValor(TXTvPago);
    ui::eventos::aoDeixar(TXTvPago, [this] {
        guarda("F-518-05120", "TXTvPago_LostFocus", [this] {
            if (!TXTvPago->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTvPago))
                ATUALIZAR_PESQUISA();
        });
    });
    ui::eventos::aoClicar(LBLMVALORPAGO, [this] {
        guarda("F-518-05121", "LBLMVALORPAGO_Click ", [this] {
            TXTvPago->clear();
            ATUALIZAR_PESQUISA();
            TXTvPago->setFocus(Qt::OtherFocusReason);
        });
    });
}

} // namespace arv::tesouraria
