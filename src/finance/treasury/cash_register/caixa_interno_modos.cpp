// The spine of the cash-register screen: the start, which finds the operator's
// account and open session, the modes and what each shows, the checks and the save.

#include "finance/treasury/cash_register/financeiro_frmcaixa_interno.h"

#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/cash_register/caixa_interno_comum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::tesouraria {

using namespace caixa_interno;

namespace {

// The kinds a pick-up or a closing offers, enabled, in their order.
void preencherOperacoes(QComboBox *operacao)
{
    // The closing branch of CARREGAR_COMBO leaves this same list disabled and editable with a text
    // of its own, so both are undone before the refill. Without that, a pick-up opened after a
    // closing would show a locked list.
    operacao->setEnabled(true);
    operacao->setEditable(false);
    // The list is refilled on each entry into a mode; without the clear the kinds would pile up
    // twice. Qt selects the first item added to an empty list, so kTodas is current until a caller
    // changes it.
    operacao->clear();
    operacao->addItems({kTodas, QStringLiteral("CHEQUE"), QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO CREDITO"),
                        QStringLiteral("VALE")});
}

} // namespace

// ---- start and modes ----

void FINANCEIRO_FRMCAIXA_INTERNO::LIMPAR_CAMPOS()
{
    // The boxes go before the labels because emptying a filled cheque, card or voucher box fires
    // its textChanged, which runs contar. Whatever that count writes on the labels listed next is
    // wiped by the loop that follows.
    for (QLineEdit *t : {TXTCARTAO, TXTCHEQUE, TXTDINHEIRO, TXTVALE, TXTSANGRIA, TXTENTRADA})
        t->clear();
    for (QLabel *l : {LBLNOME_CXA, LBLCARTAOACERTO, LBLCARTAOANTERIOR, LBLCHACERTO, LBLCHANTERIOR, LBLDATAMOVIMENTO,
                      LBLDHACERTO, LBLDHANTERIOR, LBLDIFERENCA, LBLHORA, LBLOPERADOR, LBLSALDOANTERIOR, LBLSALDOATUAL,
                      LBLSDH, LBLSDINHEIRO, LBLSCARTAO, LBLVALEACERTO, LBLVALEANTERIOR})
        l->clear();
    // A start finds the session anew: nothing of the last one stays on the screen.
    for (QLabel *l : {LBLNR_OPCX, LBLNR_OPCXA, LBLNR_CXA, LBLcCTA, LBLSTATUS, LBLSPS, LBLNOME_CONTA, LBLTIPO_CONTA,
                      LBLNOMEOPABERTURA})
        l->clear();
    // The records behind the labels go with them. CONSISTE tests conta, sessaoCaixa and
    // caixaEscolhido rather than the labels, so a leftover record would let a check pass for an
    // operator or register no longer on the screen.
    conta.reset();
    sessaoCaixa.reset();
    caixaEscolhido.reset();
    vNR_SANGRIA.reset();
}

void FINANCEIRO_FRMCAIXA_INTERNO::IDENTIFICAR_FORMULARIO()
{
    // The session is looked up twice: here by the user, then in MOSTRAR_CONTA_CAIXA by the user's
    // account. The second result replaces the first when there is one, so that call has to stay
    // last.
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    sessaoCaixa = sessaoAbertaDoUsuario(sessao().CUS);
    if (sessaoCaixa) {
        LBLSPS->setText(QString::number(statusCaixa::SessaoAberta));
        LBLSTATUS->setText(sessaoCaixa->status);
        LBLNR_OPCX->setText(QString::number(sessaoCaixa->NR_OPCX));
        LBLcCTA->setText(textoCodigo(sessaoCaixa->cCTA));
        LBLNR_CXA->setText(numeroCaixa(sessaoCaixa->NR_CXA));
    } else {
        // With no session the status code is blank rather than a number. MOSTRAR_CONTA_CAIXA,
        // called next, may still fill it if the account has an open session.
        LBLSPS->clear();
    }
    guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_CONTA_CAIXA()
{
    // An operator without an account leaves conta empty and the method ends here, keeping the
    // session found by user and the labels as they are. The opening is the mode that insists on
    // conta, in CONSISTE.
    conta = contaDoOperador(sessao().CUS);
    if (!conta)
        return;
    LBLcCTA->setText(QString::number(conta->cCTA));
    LBLNOME_CONTA->setText(conta->nomeConta);
    LBLTIPO_CONTA->setText(conta->tipoConta);
    LBLNOMEOPABERTURA->setText(conta->operador);
    // A blank operator name leaves the header's LBLOPERADOR as it was, while the opening page's
    // label takes the blank.
    if (!conta->operador.isEmpty())
        LBLOPERADOR->setText(conta->operador);

    // The account's open session is the one the operator works in.
    if (std::optional<SessaoCaixa> s = sessaoAbertaDaConta(conta->cCTA))
        sessaoCaixa = std::move(s);
    // Reached with the account's session, or with the one found earlier by user when the account
    // has none. Just when both are missing do the session labels stay untouched.
    if (!sessaoCaixa)
        return;
    LBLNR_OPCX->setText(QString::number(sessaoCaixa->NR_OPCX));
    // The same number shows in two places: LBLNR_OPCX on the opening page and LBLNR_OPCXA in the
    // session header.
    LBLNR_OPCXA->setText(LBLNR_OPCX->text());
    LBLNR_CXA->setText(numeroCaixa(sessaoCaixa->NR_CXA));
    LBLNOME_CXA->setText(sessaoCaixa->NOME_CXA);
    LBLSPS->setText(QString::number(statusCaixa::SessaoAberta));
    LBLSTATUS->setText(sessaoCaixa->status);
}

QString FINANCEIRO_FRMCAIXA_INTERNO::modoDoPasso(qint32 pse)
{
    // Turns a numeric step into the mode text that the other methods compare with LBLPROCESSO. The
    // names do not all match: kPassoSaldo gives kSel and kPassoSangria gives kSaida.
    switch (pse) {
    case kPassoAbertura: return kAbertura;
    case kPassoSaldo: return kSel;
    case kPassoFechamento: return kFechar;
    case kPassoEntrada: return kEntrada;
    case kPassoSangria: return kSaida;
    default: return LBLPROCESSO; // any other step shows the current mode again
    }
}

// Loads the lists and resets the fields the current mode starts with; MOSTRAR_OBJETOS decides what
// is visible. The balance mode, kSel, has no branch, so for it just the count is reset. The nested
// steps go through guardar with their own procedure number and name.
void FINANCEIRO_FRMCAIXA_INTERNO::CARREGAR_COMBO()
{
    // Every change of mode starts the count afresh (a step of this procedure, under its trap).
    ZERAR_CONTAGEM();

    if (LBLPROCESSO == kIniciar) {
        // Without a procedure number there is nothing to look the actions up by, so the action
        // list keeps what it holds.
        if (!PRC)
            return;
        // The actions offered depend on whether a session is open, so sessaoCaixa must be settled
        // before this branch runs. An open session asks for the entries marked ABERTO, none for
        // those marked FECHADO.
        const QString marca = sessaoCaixa ? QStringLiteral("ABERTO") : QStringLiteral("FECHADO");
        CMBSEL->clear();
        CMBSEL->addItems(db::listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), marca,
                                               QStringLiteral("PRC"), QString::number(*PRC))
                             .valor);
        // The pick-up is added to the list just when the setting reads exactly "S"; any other
        // value leaves it out. This does not look at the session, which CONSISTE checks later.
        if (db::OBTER_CONFIGURACAO_SN(QStringLiteral("confarv_financeiro"), QStringLiteral("CxaCtral"), sessao().cRSS)
            == u"S")
            CMBSEL->addItem(kSangria);
        // Filling an empty list selects its first item; -1 leaves no action chosen until the
        // operator picks one.
        CMBSEL->setCurrentIndex(-1);
    } else if (LBLPROCESSO == kAbertura) {
        // The list is about to be reloaded, so the register chosen from the former one is dropped.
        // CONSISTE wants both a text in the list and caixaEscolhido.
        caixaEscolhido.reset();
        // The filter on SPS keeps the list to registers whose status is Livre.
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBNR_CXA, QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO"), QStringLiteral("NR_CXA"),
                                         QStringLiteral("SPS"), QString::number(statusCaixa::Livre));
    } else if (LBLPROCESSO == kFechar) {
        // The closing takes every kind: the list names the closing itself, and no one picks in it.
        preencherOperacoes(CmbOperacao);
        // Qt ignores setEditText on a list that is not editable, and this text is not one of the
        // items, so the list is opened for editing, given the text and then locked.
        CmbOperacao->setEditable(true);
        CmbOperacao->setEditText(QStringLiteral("FECHAMENTO CAIXA"));
        CmbOperacao->setEnabled(false);
        // Runs with the list already settled. MOSTRAR_DADOS refreshes the session and, as the step
        // is not the balance one, loads GRIDMOVE.
        guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    } else if (LBLPROCESSO == kEntrada) {
        CMBOPENTRADA->setEnabled(true);
        CMBOPENTRADA->clear();
        CMBOPENTRADA->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE")});
        CMBOPENTRADA->setCurrentIndex(-1);
        TXTENTRADA->clear();
        // The cheque record and its labels are cleared together: CONSISTE accepts a cheque entry
        // on the strength of chequeEntrada alone, so a record left here would pass with nothing
        // shown on the screen.
        chequeEntrada.reset();
        for (QLabel *l : {LBLTPCONTA, LBLPRACA, LBLTELCHEQUE, LBLCPFCNPJ, LBLTITULAR, LBLRG, LBLNRCHEQUE, LBLCONTACH,
                          LBLAGENCIA, LBLNRBCO, LBLFANTASIABANCO, LBLDTVENCCHEQUE, LBLVLECHEQUE})
            l->clear();
        guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
    } else if (LBLPROCESSO == kSaida) {
        preencherOperacoes(CmbOperacao);
        CmbOperacao->setCurrentText(kTodas);
        CHKTODOS->setChecked(false);
        TXTSANGRIA->clear();
        LBLDISPONIVEL->clear();
        // The pick-up goes to the company's vault: the one there is, or the one the user chooses.
        ui::PREENCHER_COMBO(CMBCXCENTRAL, QStringLiteral("FIN_CTACXACTRAL_CADCOFRE"), QStringLiteral("NOME_Cofre"));
        // With one vault it is picked and the list locked; with three, none is picked and the list
        // is open; with none, it stays empty and locked, and CONSISTE refuses the pick-up.
        CMBCXCENTRAL->setCurrentIndex(CMBCXCENTRAL->count() == 1 ? 0 : -1);
        CMBCXCENTRAL->setEnabled(CMBCXCENTRAL->count() > 1);
        LBLDATAMOVIMENTO->setText(texto::FORMATAR_DATA(db::agora().date()));
        LBLHORA->setText(db::agora().time().toString(QStringLiteral("HH:mm")));
        // While this is empty MOSTRAR_OBJETOS keeps GRIDCOFRE hidden.
        vNR_SANGRIA.reset();
        guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
        GRAVAR_FIN_CTACXA_DIFCAIXA(false);
        guardar(p::AJUSTAR_GRIDSANGRIA, QStringLiteral("AJUSTAR_GRIDSANGRIA"), [this] { AJUSTAR_GRIDSANGRIA(); });
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_DADOS()
{
    // The account and session are read again before either grid is loaded. The choice of grid goes
    // by the step, PSE, and not by the mode text.
    guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
    if (PSE == kPassoSaldo)
        guardar(p::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    else
        guardar(p::CARREGAR_GRIDMOVE, QStringLiteral("CARREGAR_GRIDMOVE"), [this] { CARREGAR_GRIDMOVE(); });
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_OBJETOS()
{
    // All frames are hidden first and each mode then shows its own, so nothing of the former mode
    // can remain. No branch below shows FRADINHEIRO, FRACHEQUE, FRAENTRCAIXA or FRASELTODOS: they
    // stay hidden until the kind of operation calls for one.
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(FRACAIXA),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(GRIDDADOS),
                       static_cast<QWidget *>(FRAABERTURA), static_cast<QWidget *>(FRAABERTURA_AJUDA),
                       static_cast<QWidget *>(FRAABERTURA_VALOR), static_cast<QWidget *>(FRAENTRADA),
                       static_cast<QWidget *>(FRADINHEIRO), static_cast<QWidget *>(FRACHEQUE),
                       static_cast<QWidget *>(FRASANGRIA), static_cast<QWidget *>(FRAENTRCAIXA),
                       static_cast<QWidget *>(FRASELTODOS),
                       static_cast<QWidget *>(FRASALDO), static_cast<QWidget *>(FRAFECHAMENTO)})
        w->hide();
    for (int aba = 0; aba < TABGERAL->count(); ++aba)
        TABGERAL->setTabVisible(aba, false);
    // The Aba values are used as tab indexes, so they must follow the order in which the
    // constructor adds the pages: opening, balance, closing, movement, pick-up.
    const auto mostrarAba = [this](Aba aba) { TABGERAL->setTabVisible(aba, true); };

    if (LBLPROCESSO == kIniciar) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        GRIDDADOS->show();
        guardar(p::AJUSTAR_GRIDCAIXACENTRAL, QStringLiteral("AJUSTAR_GRIDCAIXACENTRAL"),
                [this] { AJUSTAR_GRIDCAIXACENTRAL(); });
    } else if (LBLPROCESSO == kSel) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaSaldo);
        FRASALDO->show();
        FRASALDO->setEnabled(true);
        TABGERAL->setCurrentIndex(AbaSaldo);
    } else if (LBLPROCESSO == kAbertura) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(AbaAbertura);
        FRAABERTURA->show();
        FRAABERTURA_AJUDA->show();
        FRAABERTURA_VALOR->show();
        // The day comes from the login session when it holds a valid date, otherwise from the
        // database clock. The hour below is read from the clock in both cases.
        const QDate hoje = sessao().data.isValid() ? sessao().data : db::agora().date();
        LBLDATAABERTURA->setText(texto::FORMATAR_DATA(hoje));
        LBLDATAMOVIMENTO->setText(texto::FORMATAR_DATA(hoje));
        LBLHORAABERTURA->setText(db::agora().time().toString(QStringLiteral("HH:mm:ss")));
        guardar(p::MOSTRAR_CONTA_CAIXA, QStringLiteral("MOSTRAR_CONTA_CAIXA"), [this] { MOSTRAR_CONTA_CAIXA(); });
        // Must come after MOSTRAR_CONTA_CAIXA, which writes the number of an open session into
        // this same label.
        LBLNR_OPCX->setText(QStringLiteral("NOVO"));
        for (QLineEdit *t : {TXTABERTURACC, TXTABERTURADH, TXTABERTURACH, TXTABERTURAVALE})
            t->setText(QStringLiteral("0,00"));
        // Setting the boxes sums them through textChanged, but Qt sends that signal just when the
        // text differs. Boxes that already read "0,00" stay silent, so the sum is asked for here.
        somarAbertura();
        TABGERAL->setCurrentIndex(AbaAbertura);
    } else if (LBLPROCESSO == kFechar) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaFechamento);
        FRAFECHAMENTO->show();
        FRAFECHAMENTO->setEnabled(true);
        // The closing is the one mode with two tabs: the movement can be consulted beside the
        // count, and the closing tab is the one in front.
        mostrarAba(AbaMovimentacao);
        TABGERAL->setCurrentIndex(AbaFechamento);
    } else if (LBLPROCESSO == kEntrada) {
        FRACAIXA->show();
        TABGERAL->show();
        // The entry lives on the same tab as the opening; FRAABERTURA and its help remain hidden,
        // so FRAENTRADA has the page to itself.
        mostrarAba(AbaAbertura);
        FRAENTRADA->show();
        TABGERAL->setCurrentIndex(AbaAbertura);
    } else if (LBLPROCESSO == kSaida) {
        FRACAIXA->show();
        TABGERAL->show();
        mostrarAba(AbaSangria);
        FRASANGRIA->show();
        GRIDCOFRE->setVisible(vNR_SANGRIA.has_value());
        TABGERAL->setCurrentIndex(AbaSangria);
    }
}

void FINANCEIRO_FRMCAIXA_INTERNO::MOSTRAR_BOTOES()
{
    // Save and confirm start hidden in each mode. Save returns for the opening and the closing,
    // the two cases BTSALVAR_Click writes; the entry and the pick-up do not use it.
    BtSalvar->hide();
    BTOK->hide();
    if (LBLPROCESSO == kAbertura || LBLPROCESSO == kFechar)
        BtSalvar->show();
    BTSAIR->show();
    BTCANCELAR->show();
}

// ---- validation and save ----

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAIXA_INTERNO::recusar(const QString &texto, QWidget *controle)
{
    // The notice is shown here, and the result is marked as already shown while still naming the
    // control concerned. The closing's missing amounts are returned with their text instead.
    ui::mostrarAviso(db::Aviso{texto, QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Informacao}, this);
    return ui::Inconsistencia::jaMostrada(controle);
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAIXA_INTERNO::CONSISTE()
{
    // The first failed check ends the method and an empty result means the mode may go on. The
    // start and the balance have no branch, so they pass unchecked.
    if (LBLPROCESSO == kFechar) {
        const std::pair<QLineEdit *, const char *> caixas[] = {
            {TXTDINHEIRO, "FAVOR INFORMAR O VALOR  DO DINHEIRO"},
            {TXTCHEQUE, "FAVOR INFORMAR O VALOR  DO CHEQUE"},
            {TXTCARTAO, "FAVOR INFORMAR O VALOR  DO CARTAO"},
            {TXTVALE, "FAVOR INFORMAR O VALOR  DE VALES"}};
        // A pasted text that is no amount was never counted: it is refused as
        // missing, not closed as a count of zero.
        for (const auto &[caixa, texto] : caixas)
            if (!contemValor(caixa->text()))
                return ui::Inconsistencia{QString::fromUtf8(texto), caixa, QString()};
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CMBSEL);
    } else if (LBLPROCESSO == kSaida) {
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CmbOperacao);
        // No vault at all and no vault chosen get separate messages, since the operator can mend
        // just the second on this screen.
        if (CMBCXCENTRAL->count() == 0)
            return recusar(QStringLiteral("NENHUM COFRE CADASTRADO PARA RECEBER A SANGRIA !"), CmbOperacao);
        if (CMBCXCENTRAL->currentText().isEmpty())
            return recusar(QStringLiteral("Informe a Conta Destino !"), CMBCXCENTRAL);
        const std::optional<Especie> especie = especieDoNome(CmbOperacao->currentText());
        if (!especie)
            return recusar(QStringLiteral("SELECIONE UMA OPERAÇÃO E TECLE SOBRE A GRID PARA PROSSEGUIR"), CmbOperacao);
        // Cash is picked up as an amount typed by the operator; the other kinds are picked up item
        // by item, by the marks in GRIDSALDO.
        if (*especie == Especie::Dinheiro) {
            if (TXTSANGRIA->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR O VALOR !"), TXTSANGRIA);
            // More than the older cash box shows is told, not refused: the drawer
            // also holds what the session opened with.
            if (lerValor(TXTSANGRIA->text()) > lerValor(LBLDISPONIVEL->text()))
                ui::MSG(QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL !!!"), QString(), this);
        } else {
            bool algum = false;
            // Reading starts at row 1, so row 0 cannot count as a mark. One marked row is enough.
            for (int linha = 1; linha < GRIDSALDO->linhas(); ++linha)
                algum = algum || GRIDSALDO->texto(linha, kColunaSangria) == kMarcado;
            if (!algum)
                return recusar(QStringLiteral("SELECIONE OS ITENS DA SANGRIA !"), GRIDSALDO);
        }
    } else if (LBLPROCESSO == kEntrada) {
        if (!sessaoCaixa)
            return recusar(QStringLiteral("NÃO HA CAIXA ABERTO PARA ESTE OPERADOR !"), CMBOPENTRADA);
        if (CMBOPENTRADA->currentText() == u"DINHEIRO" && lerValor(TXTENTRADA->text()) <= Dinheiro())
            return recusar(QStringLiteral("FAVOR INFORMAR O VALOR DA ENTRADA !"), TXTENTRADA);
        if (CMBOPENTRADA->currentText() == u"CHEQUE" && !chequeEntrada)
            return recusar(QStringLiteral("FAVOR INFORMAR O CHEQUE DA ENTRADA !"), CMBOPENTRADA);
    } else if (LBLPROCESSO == kAbertura) {
        // A text in the list is not enough: caixaEscolhido must also be filled, as it is emptied
        // each time the list is reloaded.
        if (CMBNR_CXA->currentText().isEmpty() || !caixaEscolhido)
            return recusar(QStringLiteral("FAVOR INFORMAR O CAIXA QUE VOCE VAI RELACIONAR COM A SUA CONTA INTERNA !"),
                           CMBNR_CXA);
        if (!conta)
            return recusar(QStringLiteral("OPERADOR SEM CONTA INTERNA CADASTRADA, CAIXA NÃO PODE SER ABERTO !"),
                           CMBNR_CXA);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCAIXA_INTERNO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // The step and the mode must agree before anything is written. If they differ, or the mode is
    // another one, the screen goes back to its start without saving.
    if (PSE == kPassoAbertura && LBLPROCESSO == kAbertura)
        abrir();
    else if (PSE == kPassoFechamento && LBLPROCESSO == kFechar)
        fechar();
    else
        reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::tesouraria
