// The maintenance screen's frame: identity from the context word, modes and what
// each shows, the find by OCF or PCFOR number, the checks, the reversal and the
// reprint.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/db/versao.h"
#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_impressao.h"
#include "purchasing/ocf/ocf_manutencao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::compras {

namespace {

// An extra value for LBLPROCESSO, next to those of ui::modo: BTESTORNAR_Click sets it so that
// CONSISTE runs the checks of a reversal.
const QString kConcluir = QStringLiteral("CONCLUIR");
const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
// Tab indexes in TABGERAL, passed straight to setTabVisible and widget. The order here must match
// the order in which the tabs stand, or MOSTRAR_OBJETOS shows and locks the wrong pages.
enum Pagina { kRazao = 0, kOcf, kPcfor, kEstorno, kReparo, kProdutos };

// True for either reversal step. An empty step compares unequal to both, so a screen opened
// without one is no reversal.
bool estorno(std::optional<qint32> pse)
{
    return pse == passoCmer::ESTORNAR_APROVACAO || pse == passoCmer::ESTORNAR_REPROVACAO;
}

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// LBLNR_OCF is left alone: CONSISTE fills it from the typed number, and the display, the reversal
// and the reprint read the order from there, not from TXTNUMERO.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::LIMPAR_CAMPOS()
{
    TXTJUSTIFICATIVA->clear();
    TXTNUMERO->clear();
    LBLTPAR->clear();
    OPFI->limparEscolha();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // Only the steps of the word the opener handed over are offered.
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                 LBLENTRFORN, QStringLiteral("PRC"), QString::number(PRC.value_or(0)));
    // No step starts selected, so the user has to pick one.
    CMBSEL->setCurrentIndex(-1);
}

// Fills just the lists the current mode needs, so LBLPROCESSO and PSE must be set before it runs;
// other combinations leave the lists as they are.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        // Emptied first, since coming back to this mode would otherwise add the two entries again.
        CMBOPCAO->clear();
        CMBOPCAO->addItems({QStringLiteral("NR OCF"), QStringLiteral("NR PCFOR")});
        CMBOPCAO->setCurrentIndex(0);
    } else if (LBLPROCESSO == ui::modo::SEL && estorno(PSE)) {
        // The reasons are filtered by the step, so reversing an approval and reversing a
        // disapproval each offer the reasons stored under their own PSE.
        ui::PREENCHER_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                   QStringLiteral("PSE"), QString::number(PSE.value_or(0)));
        CMBJUSTIFICATIVA->setCurrentIndex(-1);
        // The code goes together with the selection. CMBJUSTIFICATIVA_Click returns early on an
        // empty text and would leave the previous reason's code behind, which CONSISTE would then
        // accept.
        LBLCES.clear();
    } else if (LBLPROCESSO == ui::modo::SEL && PSE == passoCmer::REPARO) {
        OPFI->recarregar();
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::MOSTRAR_BOTOES()
{
    // Everything is hidden first, so each mode below names only what it shows. No mode shows
    // BTESTORNAR: it waits for CHKESTORNO_Click.
    for (QPushButton *b : {BtAlterar, BTCancelar, BtSair, BTREIMPRIMIR, BTESTORNAR, BtSalvar, BTDIAS})
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BtSair->show();
        BTDIAS->show();
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        BTCancelar->show();
        BtSair->show();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        BtSair->show();
        BTCancelar->show();
        // While an order is shown, the step decides the action offered. A reversal step gets
        // neither button here, as its action sits behind the check box.
        if (PSE == passoCmer::REIMPRIMIR)
            BTREIMPRIMIR->show();
        else if (PSE == passoCmer::REPARO)
            BtAlterar->show();
    } else if (LBLPROCESSO == ui::modo::ALTERAR) {
        BtSalvar->show();
        BtSair->show();
    }
}

// Rebuilds the view from nothing for the current mode: buttons first, then all frames and tabs
// hidden, then what the mode needs. A widget added to one mode must also join the hidden list, or
// it stays visible in the next mode.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(LBLAJUDA), static_cast<QWidget *>(FRACONTROLE),
                       static_cast<QWidget *>(FRAMOSTRA), static_cast<QWidget *>(TABGERAL),
                       static_cast<QWidget *>(GRIDDADOS), static_cast<QWidget *>(FRAOPFI_PARCELA),
                       static_cast<QWidget *>(FRAOPFI_VENCTO)})
        w->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    // Sets the enabled state on every call, so a page locked in an earlier mode does not stay
    // locked by accident. A disabled page can still be read but not edited.
    auto pagina = [this](Pagina p, bool habilitada = true) {
        TABGERAL->setTabVisible(p, true);
        TABGERAL->widget(p)->setEnabled(habilitada);
    };
    CMBSEL->setVisible(LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == ui::modo::INFORMAR);
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
        GRIDDADOS->show();
        CARREGAR_GRIDFLUXO_TRABALHO();
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        FRACONTROLE->show();
        FRACONTROLE->setEnabled(true);
        GRIDDADOS->show();
        // Called directly so that the caption agrees with the list's current entry and the number
        // field is empty and focused, even when the selection itself did not change.
        CMBOPCAO_Click();
    } else if (LBLPROCESSO == ui::modo::SEL || LBLPROCESSO == ui::modo::ALTERAR) {
        FRAMOSTRA->show();
        TABGERAL->show();
        pagina(kRazao);
        // The order and supplier order pages are display only in both modes; a repair is typed on
        // its own page.
        pagina(kOcf, false);
        pagina(kPcfor, false);
        if (LBLPROCESSO == ui::modo::SEL) {
            if (estorno(PSE))
                pagina(kEstorno);
            pagina(kProdutos);
            TABGERAL->setCurrentIndex(kOcf);
        } else {
            pagina(kReparo);
            // Both lists start locked on entering the repair, whatever terms MOSTRAR_DADOS put in
            // them.
            OPFI->CMBFORMA_OPFI->setEnabled(false);
            OPFI->CMBOPFI->setEnabled(false);
            // The due date shows once a type is chosen (tipoEscolhido).
            FRAOPFI_PARCELA->setVisible(OPFI->escolha().tOPFI == kTipoParcelado);
            pagina(kProdutos);
            TABGERAL->setCurrentIndex(kReparo);
        }
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CMBOPCAO_Click()
{
    const QString t = CMBOPCAO->currentText();
    // With nothing selected, as after the list is cleared, the caption and the typed number stay
    // as they are.
    if (t.isEmpty())
        return;
    // The caption is also state: CONSISTE compares it with "PCFOR" to decide how to read the typed
    // number. Changing this text alone would send supplier order numbers down the OCF path.
    LBLMOSTRAR->setText(t == u"NR PCFOR" ? QStringLiteral("PCFOR") : QStringLiteral("OCF"));
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->clear();
    TXTNUMERO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    // The mode changes before the check because CONSISTE branches on it; under INFORMAR it would
    // return without looking up the order.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    INICIAR_TELA();
}

// Checks according to LBLPROCESSO, where an empty result means accepted. Under SEL it also does
// work: it resolves the typed number into LBLNR_OCF, on which the later display, reversal and
// reprint depend.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::SEL) {
        bool ok = false;
        const qint32 numero = TXTNUMERO->text().toInt(&ok);
        if (LBLMOSTRAR->text() == u"PCFOR") {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            // A supplier order may be linked to several orders; the first by NR_OCF among rows
            // with SIT_REG 'E' is taken, so links to 120 and 135 give 120. Text that is no 32-bit
            // number skips the query and ends in the same message as a number not found.
            const std::optional<QString> nr =
                ok ? c.valor(QStringLiteral("SELECT NR_OCF FROM compra_pcfor_ocf WHERE NR_PCFOR = ? "
                                            "AND SIT_REG = 'E' ORDER BY NR_OCF LIMIT 1"),
                             {numero})
                   : std::nullopt;
            if (!nr) {
                LBLNRPCFOR->clear();
                ui::Mensagens::atual().mostrar(
                    this,
                    QStringLiteral("NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O "
                                   "NUMERO DIGITADO"),
                    ui::tituloPadrao(), ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
                return ui::Inconsistencia::jaMostrada(TXTNUMERO);
            }
            LBLNR_OCF->setText(*nr);
        } else {
            LBLNR_OCF->setText(TXTNUMERO->text());
        }
        // A number no order can have is no order.
        const qint32 nrOcf = LBLNR_OCF->text().toInt(&ok);
        // For example, "3000000000" does not fit a qint32, so toInt clears ok and the check
        // receives 0. The step goes along because whether an order is acceptable is judged for
        // that step.
        if (!ui::aceitar(verificacoes::CONSISTIR_STATUS_OCF(ok ? nrOcf : 0, PSE.value_or(0)), this))
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        return std::nullopt;
    }
    if (LBLPROCESSO == ui::modo::ALTERAR)
        return consistirReparo();
    if (LBLPROCESSO == kConcluir) {
        if (CMBJUSTIFICATIVA->currentText().isEmpty()) {
            // The focus stays where it was: the list only becomes the first stop of Tab.
            ui::MSG(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), QString(), this);
            ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
            return ui::Inconsistencia::jaMostrada(nullptr);
        }
        // A reason can be selected and still have no usable code, so the code is checked apart
        // from the text; "0" counts as none.
        if (LBLCES.isEmpty() || LBLCES == u"0")
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), CMBJUSTIFICATIVA, {}};
        if (TXTJUSTIFICATIVA->text().isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"),
                                      TXTJUSTIFICATIVA, {}};
    }
    return std::nullopt;
}

// Sets the new state in memory only, and only for the two reversal steps; with another step
// LBLSPS_NEW keeps its value.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(QStringLiteral("F-0233-00008"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        if (estorno(PSE))
            LBLSPS_NEW = QString::number(status::AGUARDANDO);
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CHKESTORNO_Click()
{
    BTESTORNAR->setVisible(CHKESTORNO->isChecked());
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CMBJUSTIFICATIVA_Click()
{
    if (CMBJUSTIFICATIVA->currentText().isEmpty())
        return;
    // Turns the chosen text back into its CES code, which CONSISTE checks and the reversal sends.
    LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                              QStringLiteral("STATUS"), QStringLiteral("CES")));
}

// Runs in a fixed order: switch the mode, check, ask, write, return to the start view. A failed
// check returns early, so the reason and justification already typed stay for correction.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BTESTORNAR_Click()
{
    LBLPROCESSO = kConcluir;
    if (!consistir())
        return;
    const QString fim = LBLNR_OCF->text() + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE COMPRA ");
    // Stays false unless one of the two questions is answered yes, so any other step writes
    // nothing and simply goes back to the start.
    bool sim = false;
    if (PSE == passoCmer::ESTORNAR_APROVACAO)
        sim = ui::PERGUNTAR(QStringLiteral("CONFIRMA O ESTORNO DA APROVAÇÃO DA ORDEM DE COMPRA ? NR >>>>> ") + fim,
                            QStringLiteral("ATENÇÃO"), this);
    else if (PSE == passoCmer::ESTORNAR_REPROVACAO)
        sim = ui::PERGUNTAR(QStringLiteral("CONFIRMA O ESTORNO DA REPROVAÇÃO DA ORDEM DE COMPRA ? NR >>>>> ") + fim,
                            QStringLiteral("ATENÇÃO"), this);
    if (sim) {
        ATUALIZAR_STATUS_ARVENTIS();
        EstornoOcf e;
        e.nrOcf = LBLNR_OCF->text().toLongLong();
        e.pse = PSE.value_or(0);
        e.ces = LBLCES.toInt();
        e.justificativa = TXTJUSTIFICATIVA->text();
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        ResultadoEstornoOcf r;
        try {
            r = estornarOcf(c, e, sessao());
        } catch (const db::FalhaDoPasso &f) {
            // Recorded under the writer's own tag and name.
            guardar(f.etiqueta, f.nome, [&f] { throw f; });
            // Leaves without the reset below, so the order and the typed justification remain on
            // screen after a failure.
            return;
        }
        // A refusal is not an exception: the writer returns feito as false with a notice to show.
        // Either way the screen then goes back to the start, as it does when the user answers no.
        if (r.feito)
            LBLREGESTORNO = QString::number(r.NR_REGEST);
        else
            ui::mostrarAviso(r.aviso, this);
    }
    BtCancelar_Click();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BTREIMPRIMIR_Click()
{
    IMPRESSAO();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::IMPRESSAO()
{
    guardar(QStringLiteral("F-0233-00010"), QStringLiteral("IMPRESSAO"), [this] {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The whole sheet is read into memory first, so the connection can be closed before
        // printing begins.
        const std::optional<FolhaOcf> f = lerFolhaOcf(c, LBLNR_OCF->text().toLongLong());
        c.fechar();
        if (!f) {
            ui::Mensagens::atual().mostrar(this, QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), ui::tituloPadrao(),
                                           ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            return;
        }
        // When a writer factory is set, the sheet goes to the writer it makes, with the program
        // version as text: 2, 5 and 13 give "2.5.13". Otherwise imprimirOcf handles the output
        // using the session.
        if (fabricaEscritor_) {
            const db::Versao v = db::versaoPrograma();
            IMPRIMIR_OCF(*fabricaEscritor_(), *f, QStringLiteral("%1.%2.%3").arg(v.maior).arg(v.menor).arg(v.rev),
                         true);
            return;
        }
        imprimirOcf(sessao(), *f, true);
    });
}

void abrirFinanceiroFrmOrdemDeCompraOcfCmer(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER(sessao, contexto, pai);
    // Qt deletes the screen once it closes, so no caller may keep this pointer. It is filled by
    // iniciar before being shown as modal.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
