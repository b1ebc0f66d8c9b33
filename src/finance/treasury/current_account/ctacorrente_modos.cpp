// The spine of the current-account screen: the start, its identity in the menu or in
// a pop-up menu's context, the lists a step fills, what each mode and step shows,
// the way back to the start, and the wiring of the buttons, the pop-up menu and the
// account choice.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "core/ui/superficie.h"
#include "finance/treasury/account_transfer/financeiro_frmtrconta.h"
#include "finance/treasury/cash_flow/financeiro_frmfluxocaixa.h"
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"
#include "finance/treasury/cheques/financeiro_frmcheque.h"
#include "finance/treasury/company_card/financeiro_frmcartao_credito.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

namespace arv::tesouraria {

using namespace ctacorrente;

namespace {

// The word LBLOUTROFORM holds while the screen runs as itself. IDENTIFICAR_FORMULARIO compares
// against it, BtCancelar_Click puts it back, and the help is opened with it.
const QString kContexto = QStringLiteral("CONTA CORRENTE");

// PRC takes one of these two numbers in IDENTIFICAR_FORMULARIO. The shortcut buttons to the other
// treasury screens appear for this one only, and only in the start mode.
constexpr qint32 kProcessoConta = 34901;
constexpr qint32 kProcessoContexto = 34999;

} // namespace

// ---- Start, identity and modes --------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::iniciar()
{
    guarda("F-0052-00000", "Form_Load", [this] {
        move(0, 0);
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Empties display labels only. The lists, the typed fields and the visibility of the frames stay
// as they are.
void FINANCEIRO_FRMCTACORRENTE::LIMPAR_CAMPOS()
{
    for (QLabel *l : {LblDtAtual, LbLHrAtual, LblSaldoAnt, LblSaque, LblDep, LblSaldoAtual, LblDisponivel, LblVeredito,
                      LBLDATAMOVE})
        l->clear();
}

// Derives the screen's process, title and steps from the word in LBLOUTROFORM, so that word must
// be set before this runs. With "CONTA CORRENTE" PRC becomes 34901 and preencherAcoes fills the
// steps; with another word, such as "ESTORNAR", PRC becomes 34999 and the steps are looked up by
// the word itself.
void FINANCEIRO_FRMCTACORRENTE::IDENTIFICAR_FORMULARIO()
{
    const bool contaCorrente = LBLOUTROFORM == kContexto;
    PRC = contaCorrente ? kProcessoConta : kProcessoContexto;
    LBLMDADOS->setText(contaCorrente ? QStringLiteral("CONTA CORRENTE") : QStringLiteral("CMER-CONTA CORRENTE"));
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    if (contaCorrente) {
        preencherAcoes();
        return;
    }
    // The pop-up menu's word chooses the steps of the context process.
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                 LBLOUTROFORM, QStringLiteral("PRC"), QString::number(*PRC));
    // No step starts out chosen, so the user has to pick one from the list.
    CMBSEL->setCurrentIndex(-1);
}

// Tells whether the current step is one of those given. PSE may be empty while no step is chosen,
// and the answer is then false for any list.
bool FINANCEIRO_FRMCTACORRENTE::passoEntre(std::initializer_list<qint32> passos) const
{
    return PSE && std::find(passos.begin(), passos.end(), *PSE) != passos.end();
}

// The four statement steps, which work with the date filter. CARREGAR_COMBO tests a shorter list
// of three, without ExtratoPorData, so the two tests are not interchangeable.
bool FINANCEIRO_FRMCTACORRENTE::passoDeExtrato() const
{
    return passoEntre({passo::ExtratoDetalhado, passo::ExtratoConta, passo::ExtratoPeriodo, passo::ExtratoPorData});
}

// Refills the lists for a newly chosen step and puts each on its default. Setting a combo from
// code does not raise the activated signal that ligarConta listens to, so a choice that other
// controls depend on is followed by a direct call of its click handler.
void FINANCEIRO_FRMCTACORRENTE::CARREGAR_COMBO()
{
    // In the other modes the lists keep their content and selection, so a choice already made is
    // not thrown away.
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPO_CONTA, QStringLiteral("FIN_CONTA_IDTIPO"), QStringLiteral("TIPO_CONTA"),
                                     QStringLiteral("SEL"), QStringLiteral("B"));
    // findText gives -1 when the type is not in the list, which leaves the combo with nothing
    // selected.
    CMBTIPO_CONTA->setCurrentIndex(CMBTIPO_CONTA->findText(kTipoContaCorrente));
    CMBTIPO_CONTA->setEnabled(true);
    guarda("F-0052-05090", "CMBTIPO_CONTA_Click", [this] { CMBTIPO_CONTA_Click(); });

    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Move")});
    CMBFILTRO->setCurrentText(QStringLiteral("Data Move"));
    // These three steps are tied to the movement date: the filter stays on "Data Move" and is
    // disabled. In ExtratoPorData and in the steps outside the statements the user may switch to
    // the issue date.
    const bool extrato = passoEntre({passo::ExtratoDetalhado, passo::ExtratoConta, passo::ExtratoPeriodo});
    CMBFILTRO->setEnabled(!extrato);
    if (extrato) {
        // Called before CMBDATA is refilled, so "PERIODO", set below, is the selection that stands
        // at the end. ExtratoPorData enters neither this branch nor the next, and its CMBDATA is
        // left untouched.
        guarda("F-518-00531", "CMBFILTRO_Click", [this] { CMBFILTRO_Click(); });
        CMBDATA->clear();
        CMBDATA->addItems({QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
        CMBDATA->setCurrentText(QStringLiteral("PERIODO"));
    } else if (!passoDeExtrato()) {
        // The date kind of an earlier step would ask for dates this step does not show.
        CMBDATA->setCurrentIndex(-1);
    }

    if (PSE == passo::ExtratoDetalhado) {
        // The party filter starts over: the types, "CLIENTE" and its names.
        PAINEL->limpar();
        ui::PREENCHER_COMBO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"));
        PAINEL->CMBTIPORAZAO->setCurrentIndex(PAINEL->CMBTIPORAZAO->findText(QStringLiteral("CLIENTE")));
        PAINEL->FRARAZAO->show();
        PAINEL->FRAMOSTRARRS->hide();
        // Called by hand because "CLIENTE" was selected from code. It comes after the selection,
        // since the names to offer depend on the type. The hidden FRAMOSTRARRS is also what
        // MOSTRAR_OBJETOS later reads to decide whether the party lists are shown.
        CMBTIPORAZAO_Click();
    }

    CMBGRID->clear();
    CMBGRID->addItem(QStringLiteral("NORMAL"));
    CMBGRID->setCurrentText(QStringLiteral("NORMAL"));
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Data da Movimentação"),
                          QStringLiteral("Data de Vencto"), QStringLiteral("Razão Social")});
    // The default order matches the default of CMBFILTRO: both go by the movement date.
    CMBORDENAR->setCurrentText(QStringLiteral("Data da Movimentação"));

    ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                        QStringLiteral("MODELO_NFFATURA"));
    // The refilled list shows no model: none narrows the note's number unseen.
    LBLmDFat.clear();
    ui::PREENCHER_COMBO(CMBPAGAMENTO, QStringLiteral("finztr_opfi"), QStringLiteral("OPERACAO_FINANCEIRA"));
    ui::PREENCHER_COMBO(CMBTIPO_MOVE, QStringLiteral("fin_conta_move_arqidtipo"), QStringLiteral("TIPO_MOVE"));
    ui::PREENCHER_COMBO(CMBTIPO_OPCX, QStringLiteral("fin_conta_opcx_idtipo"), QStringLiteral("TIPO_OPCX"));
    // The refilled lists show no kind, and their sub-frames are hidden: no kind
    // chosen before narrows the next search unseen.
    LBLIDtMove.clear();
    LBLIDtOPCX.clear();
}

void FINANCEIRO_FRMCTACORRENTE::MOSTRAR_BOTOES()
{
    // MOSTRAR_OBJETOS lays the buttons out first, under this procedure's tag; the
    // searches it starts may then offer "&Pesquisar" again.
}

// Lays the screen out from nothing: it first hides the frames and tabs, then shows what the mode
// and step need, so nothing from an earlier step remains by accident. INICIAR ends early with the
// information tab; the other modes get the account tab, and kSelecionar adds the filters and the
// data. A new frame belongs in the hiding list too, or it would stay visible across steps.
void FINANCEIRO_FRMCTACORRENTE::MOSTRAR_OBJETOS()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] {
        const bool inicio = LBLPROCESSO == ui::modo::INICIAR;
        // Start mode alone is not enough. With PRC 34901 the seven shortcuts show and Cancel is
        // hidden, as there is nothing to go back to. With 34999, reached through the pop-up menu,
        // the shortcuts are hidden and Cancel shows, which leads back to the current account.
        const bool menu = inicio && PRC == kProcessoConta;
        BTSAIR->show();
        BTAJUDA->show();
        BTCANCELAR->setVisible(!menu);
        for (QPushButton *b : {BTCAIXACENTRAL, BtChDevol, BTCARTAO, BTFLUXOCX, BTEMPRESTIMO, BtTransf, BtBoleto})
            b->setVisible(menu);
        // These come back as the work allows it: BtConfirmar, for instance, is shown by the value
        // filter that ligarConta installs on TXTVALOR.
        for (QPushButton *b : {BTPESQUISAR, BTIMPRIMIR, BTEXCEL, BtConfirmar})
            b->hide();
    });

    FRAOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    // Tabs are hidden one by one, and each mode then turns on its own. A tab added to TABGERAL
    // therefore stays out of sight until a branch below shows it.
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             FRAPESQUISA_CONTA, FRAEXTRATO, FRADATAS, FRAPAGAMENTO_COBRANCA, FRACONTA_MOVIMENTO,
             FRACONTA_MOVIMENTO_CORRENTE, FRAVALOR, FRAPESQUISA, FRARAZAOSOCIAL, FRAPESQUISA_BAIXA, FRAMOVE_DEPOSITO,
             FRAMOVE_SAQUE, FRAMOVE_TRANSFERENCIA, FRAOPCX_BAIXA, FRAOPCX_CAIXA, FRAOPCX_CONCILIACAO, FRABAIXA,
             FRARESULTADO, FRABAIXASEL, FRADADOS, FRASALDO})
        w->hide();
    LBLLEGENDA_MOVE->show();
    LBLLEGENDA_OPCX->show();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("Selecione o Processo Deejado e Siga as Instruçoes da Tela de Ajuda"));
        LBLAJUDA->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(Informacao, true);
        FRADADOS->show();
        // The date is the session's, while the time comes from db::agora(), so the two have
        // different sources.
        LBLDATA->setText(texto::FORMATAR_DATA(sessao().data));
        LBLHORA->setText(db::agora().time().toString(QStringLiteral("HH:mm")));
        // A widget's palette can be read but not changed in place, so a copy is altered and handed
        // back.
        auto pintar = [](QLabel *l, const QColor &cor) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, cor);
            l->setPalette(p);
        };
        pintar(LBLCOLORVIEW, QColor(0, 255, 0));
        pintar(LBLGRIDSEL, QColor(0, 255, 0));
        pintar(LBLGRIDDETALHE, QColor(255, 0, 0));
        TABGERAL->setCurrentIndex(Informacao);
        return;
    }

    // Reached in the modes other than INICIAR, which returned above.
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("INFORME A CONTA E OS DADOS PARA A PESQUISA"));
    LBLAJUDA->show();
    TABGERAL->show();
    TABGERAL->setTabVisible(Conta, true);
    FRAPESQUISA_CONTA->show();
    FRACONTA_MOVIMENTO->show();
    if (LBLPROCESSO == kSelecionar) {
        guarda("F-0052-05100", "MOSTRAR_RAZAO", [this] { MOSTRAR_RAZAO(); });
        guarda("F-0052-05101", "EXIBIR_DETALHE_CCORENTE", [this] { EXIBIR_DETALHE_CCORENTE(); });
        FRAEXTRATO->show();
        FRADATAS->show();
        if (passoDeExtrato()) {
            // The date kind may have been set from code in CARREGAR_COMBO, without a user's click,
            // so its handling is started here.
            guarda("F-518-00533", "CMBDATA_Click", [this] { escolherTipoTempo(); });
        } else {
            // Outside the statement steps a single date and a value replace the date filter shown
            // just above. The date starts at the session's day and takes the focus, ready to be
            // overwritten.
            FRADATAS->hide();
            FRAVALOR->show();
            MSKDT_MOVE->setText(texto::FORMATAR_DATA(sessao().data));
            MSKDT_MOVE->setFocus(Qt::OtherFocusReason);
        }
        if (PSE == passo::ExtratoDetalhado) {
            TABGERAL->setTabVisible(Pesquisar, true);
            FRAPESQUISA->show();
            // The lists, unless a party chosen stands in their place.
            FRARAZAOSOCIAL->setVisible(PAINEL->FRAMOSTRARRS->isHidden());
            guarda("F-0248-05023", "OPTNFFATURA_Click", [this] { OPTNFFATURA_Click(); });
            TABGERAL->setTabVisible(MaisDetalhes, true);
            FRAPESQUISA_BAIXA->show();
        }
        FRASALDO->show();
        guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    }
    // Selected last, so that the account tab is in front even when the detailed statement has also
    // made the search and details tabs visible.
    TABGERAL->setCurrentIndex(Conta);
}

void FINANCEIRO_FRMCTACORRENTE::BtCancelar_Click()
{
    // The word goes back before the restart because IDENTIFICAR_FORMULARIO chooses the process by
    // it. Left at "REPARO", it would identify the screen as 34999 again.
    LBLOUTROFORM = kContexto;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCTACORRENTE::contextMenuEvent(QContextMenuEvent *e)
{
    // Only the screen's background offers the menu, not a control on it.
    if (ui::naSuperficie(*this, corpo(), e->pos()))
        MNU_CTACC->popup(e->globalPos());
    // Accepted whether or not the menu opened, so a right click on a control is not passed on to
    // the parent widget.
    e->accept();
}

// The pop-up menu's three entries meet here with "ESTORNAR", "REPARO" or "REIMPRIMIR". None equals
// kContexto, so IDENTIFICAR_FORMULARIO answers with the context process and filters its steps by
// the word.
void FINANCEIRO_FRMCTACORRENTE::menuContexto(const QString &palavra)
{
    LBLOUTROFORM = palavra;
    INICIAR_TELA();
}

// The openers of the other treasury screens share one signature, so a button needs only to name
// its function. Each opener receives this screen's session and the screen itself as the widget.
void FINANCEIRO_FRMCTACORRENTE::abrirTela(void (*abridor)(const db::Sessao &, QWidget *))
{
    abridor(sessao(), this);
}

// ---- Wiring -------------------------------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::ligarConta()
{
    // Ties a button to its action under a tag and a name. Both are kept as bare pointers until the
    // click, so pass string literals or other text that outlives the connection, never a temporary
    // buffer.
    auto clique = [this](QPushButton *b, const char *tag, const char *nome, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [this, tag, nome, f = std::move(f)] { guarda(tag, nome, f); });
    };
    clique(BTPESQUISAR, "F-0052-00510", "BTPESQUISAR_Click ", [this] { BTPESQUISAR_Click(); });
    clique(BTIMPRIMIR, "F-0052-00504", "BTIMPRIMIR_Click ", [this] { BTIMPRIMIR_Click(); });
    clique(BTEXCEL, "F-0052-00506", "BTEXCEL_Click", [this] { BTEXCEL_Click(); });
    clique(BTDETALHAR, "F-0052-00019", "BtBoleto_Click ", [this] { BTDETALHAR_Click(); });
    clique(BTFECHAR_BAIXADET, "F-0052-00014", "BtChDevol_Click ", [this] { BTFECHAR_BAIXADET_Click(); });
    clique(BTANULARSEL, "F-0052-00048", "BTANULARSEL_Click", [this] { BTANULARSEL_Click(); });
    clique(BTCANCELAR, "F-0052-00101", "BTCANCELAR_Click", [this] { BtCancelar_Click(); });
    clique(BTSAIR, "F-0052-00102", "BTSAIR_Click", [this] { reject(); });
    // The help topic is fixed: it stays the current account's even when the pop-up menu has
    // changed LBLOUTROFORM.
    clique(BTAJUDA, "F-0052-00100", "btajuda_Click", [this] { ui::abrirAjuda(sessao(), kContexto, this); });
    clique(BTCARTAO, "F-0052-00013", "BTCARTAO_Click ", [this] { abrirTela(abrirFinanceiroFrmCartaoCredito); });
    clique(BTCAIXACENTRAL, "F-0052-00010", "BTCAIXACENTRAL_Click ",
           [this] { abrirTela(abrirFinanceiroFrmCxCentral); });
    clique(BtChDevol, "F-0052-00014", "BtChDevol_Click ", [this] { abrirTela(abrirFinanceiroFrmCheque); });
    clique(BTFLUXOCX, "F-0052-00015", "BTFLUXOCX_Click", [this] { abrirTela(abrirFinanceiroFrmFluxoCaixa); });
    clique(BtBoleto, "F-0052-00019", "BtBoleto_Click ", [this] { abrirTela(abrirFinanceiroFrmBoletoBancarioCtrl); });
    clique(BtTransf, "F-0052-00023", "BtTransf_Click ", [this] { abrirTela(abrirFinanceiroFrmTrConta); });
    connect(MNU_CTACC_ESTORNAR, &QAction::triggered, this, [this] {
        guarda("F-0052-00049", "MNU_CTACC_ESTORNAR_Click", [this] { menuContexto(QStringLiteral("ESTORNAR")); });
    });
    connect(MNU_CTACC_REPARO, &QAction::triggered, this, [this] {
        guarda("F-0052-00051", "MNU_CTACC_REPARO_Click", [this] { menuContexto(QStringLiteral("REPARO")); });
    });
    connect(MNU_CTACC_REIMPR, &QAction::triggered, this, [this] {
        guarda("F-0052-00050", "MNU_CTACC_REIMPR_Click", [this] { menuContexto(QStringLiteral("REIMPRIMIR")); });
    });

    // activated answers to the user's choice and not to changes made by code, so refilling these
    // combos does not start the handlers halfway through.
    connect(CMBTIPO_CONTA, &QComboBox::activated, this,
            [this] { guarda("F-0052-05090", "CMBTIPO_CONTA_Click", [this] { CMBTIPO_CONTA_Click(); }); });
    connect(CMBNOME_CONTA, &QComboBox::activated, this,
            [this] { guarda("F-0052-05091", "CmbCtaCorrente_Click", [this] { CMBNOME_CONTA_Click(); }); });
    // The three options differ only in which accounts they load. They use clicked rather than
    // toggled, because toggled would also fire for the option being switched off and load the list
    // twice.
    const std::tuple<QRadioButton *, const char *, const char *, SituacaoConta> opcoes[] = {
        {OPTCCATIVA, "F-0052-5094", "OPTCCATIVA_Click", SituacaoConta::Ativas},
        {OPTCCENCERRADA, "F-0052-05095", "OPTCCENCERRADA_Click ", SituacaoConta::Encerradas},
        {OPTCCTODAS, "F-0052-05096", "OPTCCTODAS_Click ", SituacaoConta::Todas}};
    for (const auto &o : opcoes) {
        // Copied out of the table because the handlers run long after this method has returned,
        // when the local array no longer exists.
        const char *tag = std::get<1>(o);
        const char *nome = std::get<2>(o);
        const SituacaoConta situacao = std::get<3>(o);
        connect(std::get<0>(o), &QRadioButton::clicked, this, [this, tag, nome, situacao] {
            guarda(tag, nome, [this, situacao] { CARREGAR_CONTACORRENTE(situacao); });
        });
    }
    // The labels showing the chosen account double as the way back to choosing another: a click on
    // the agency, the bank or the account name does the same thing.
    ui::eventos::aoClicar(LBLAGENCIA, [this] {
        guarda("F-0052-05097", "LBLAGENCIA_Click", [this] { voltarEscolhaConta(true); });
    });
    ui::eventos::aoClicar(LBLFANTASIABCO, [this] {
        guarda("F-0052-05098", "LBLFANTASIABCO_Click", [this] { voltarEscolhaConta(true); });
    });
    ui::eventos::aoClicar(LBLNOMECTA_CORRENTE, [this] {
        guarda("F-0052-05099", "LBLNOMECTA_CORRENTE_Click", [this] { voltarEscolhaConta(true); });
    });

    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guarda("F-0052-00045", "GRIDDADOS_Click", [this] { GRIDDADOS_Click(); }); });

    // Value and date of "Conta" in the steps without the date filter.
    ui::instalarFiltroValor(TXTVALOR, [this] { BtConfirmar->show(); });
    // The search is refreshed on leaving the field, not at each key. Passing through an empty
    // field that the user did not clear starts nothing.
    ui::eventos::aoDeixar(TXTVALOR, [this] {
        guarda("F-0248-05029", "TXTVALOR_LostFocus", [this] {
            // Emptied by hand it narrows the statement no more: a change as well.
            if (!TXTVALOR->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTVALOR))
                ATUALIZAR_PESQUISA();
        });
    });
    // Handled on leaving because a date is still incomplete while it is being typed.
    ui::eventos::aoDeixar(MSKDT_MOVE, [this] {
        guarda("F-518-05117", "MSKDT_MOVE_LostFocus", [this] { sairDataValida(MSKDT_MOVE, true); });
    });
}

} // namespace arv::tesouraria
