// The account settlement screen's payment: the means chosen with its lists and
// fields, the amounts tendered and returned, the cheque received or taken from
// the safe, and the payment row included for the save.
#include "finance/openers/aberturas.h"
#include "finance/postings/account_settlement/acerto_tela.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "finance/ledger/cheque_captura.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <tuple>

namespace arv::lancamentos {

namespace modo = acerto_tela::modo;
namespace proc = acerto_tela::proc;
namespace op = acerto::op;
using acerto::Posicao;
using acerto_tela::moeda;
using texto::Dinheiro;
using A = ui::Grade::Alinhamento;

namespace {

// The instalment counts a card sale offers: the term catalogue's six at most.
constexpr int kMaximoParcelas = 6;

// Refills a combo from scratch. With no escolhido, or with a text the list lacks (findText returns
// -1), the box ends with nothing selected.
void itens(QComboBox *c, const QStringList &lista, const QString &escolhido = QString())
{
    c->clear();
    c->addItems(lista);
    // Qt selects the first entry when items are added to an empty combo, so the -1 is what leaves
    // the box blank for the operator to choose.
    c->setCurrentIndex(escolhido.isEmpty() ? -1 : c->findText(escolhido));
}

// Words that lay the fields out anew when chosen among the operations.
bool palavraDeMetodo(const QString &o)
{
    return o == op::CHEQUE || o == op::CHEQUE_TERCEIRO || acerto::operacaoDeConta(o) || o == u"DEBITO CC";
}

// The column order is shared by position: CARREGAR_GRIDCHTERCEIRO writes its 19 cells in this
// order and GRIDCHEQUE_Click reads them back by index (2 the amount, 4 the due date, 6 to 18 the
// cheque's own data). Moving a column means changing both.
constexpr ui::Grade::Cabecalho kCheques[] = {
    {u"NR FATURA", 1200, A::CentroCentro},      {u"RAZÃO SOCIAL", 3500, A::EsquerdaCentro},
    {u"VL.FATURA", 1800, A::DireitaCentro},     {u"DT.EMISSAO", 1500, A::CentroCentro},
    {u"DT.VENCIMENTO", 1500, A::CentroCentro},  {u"OPERAÇÃO", 1800, A::EsquerdaCentro},
    {u"NR.CHEQUE", 1100, A::EsquerdaCentro},    {u"BANCO", 1600, A::EsquerdaCentro},
    {u"DATA.CHEQUE", 1400, A::EsquerdaCentro},  {u"NR BCO", 1200, A::EsquerdaCentro},
    {u"CONTA CHEQUE.", 1500, A::EsquerdaCentro}, {u"AGÊNCIA CH.", 1100, A::EsquerdaCentro},
    {u"CPF CHEQUE", 2000, A::EsquerdaCentro},   {u"RG CHEQUE", 1100, A::EsquerdaCentro},
    {u"TEL.CHEQUE", 1200, A::EsquerdaCentro},   {u"TITULAR CH.", 4000, A::EsquerdaCentro},
    {u"ENDEREÇO DO CLIENTE CHEQUE", 3000, A::EsquerdaCentro}, {u"PRACA", 1200, A::EsquerdaCentro},
    {u"TP CONTA", 1200, A::EsquerdaCentro},
};

// 37 columns, filled by index in CARREGAR_GRIFIN01. A heading added or moved here shifts the cells
// there, and any other reader of colunasPagamento().
constexpr ui::Grade::Cabecalho kPagamento[] = {
    {u"PARCELA", 1000, A::CentroCentro},        {u"VENCIMENTO", 1300, A::CentroCentro},
    {u"VALOR PADRÃO", 1500, A::CentroCentro},   {u"MOEDA PADRÃO", 1800, A::EsquerdaCentro},
    {u"C.M.PADRÃO", 1100, A::EsquerdaCentro},   {u"OPERAÇÃO", 1800, A::CentroCentro},
    {u"VALOR MOEDA", 1500, A::EsquerdaCentro},  {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"C.M.ORIGINAL", 1300, A::EsquerdaCentro}, {u"EMISSÃO", 1300, A::CentroCentro},
    {u"TIPO OPERAÇÃOFI", 1500, A::CentroCentro}, {u"FORMA OPERAÇÃOFI", 1500, A::EsquerdaCentro},
    {u"CODIGO OPFI", 1500, A::EsquerdaCentro},  {u"CONTA INTERNA", 1300, A::EsquerdaCentro},
    {u"CARTAO CREDITO", 1500, A::CentroCentro}, {u"NOME ADMINISTRADORA", 3000, A::CentroCentro},
    {u"NR ORPAG", 1300, A::EsquerdaCentro},     {u"NR BOLETO", 1300, A::EsquerdaCentro},
    {u"C.CORRENTE", 1500, A::EsquerdaCentro},   {u"NR CHEQUE", 1300, A::EsquerdaCentro},
    {u"NOME DO BANCO", 3000, A::CentroCentro},  {u"DATA CHEQUE", 1500, A::EsquerdaCentro},
    {u"NR BCO", 900, A::CentroCentro},          {u"CONTA CHEQUE", 1500, A::CentroCentro},
    {u"AGENCIA", 1300, A::EsquerdaCentro},      {u"CPF/CNPJ", 1500, A::EsquerdaCentro},
    {u"RG/IE", 1500, A::EsquerdaCentro},        {u"TELEFONE", 1400, A::EsquerdaCentro},
    {u"TITULAR DO CHEQUE", 4000, A::CentroCentro}, {u"ENDEREÇO DO CLIENTE", 3000, A::CentroCentro},
    {u"PRAÇA", 900, A::EsquerdaCentro},         {u"TP.CC", 900, A::CentroCentro},
    {u"NR EMPRESTIMO", 1500, A::EsquerdaCentro}, {u"NR RESGATE", 1500, A::EsquerdaCentro},
    {u"NR ACORDO", 1500, A::EsquerdaCentro},    {u"DATA PAGTO", 1500, A::EsquerdaCentro},
    {u"VALOR PAGTO", 1500, A::EsquerdaCentro},
};

} // namespace

// The span points at a constant array that lives as long as the program, so a caller may keep it.
std::span<const ui::Grade::Cabecalho> acerto_tela::colunasPagamento()
{
    return kPagamento;
}

// The operation is stored before the restart because the layout and the list loading take the
// means from OPERACAO_ITEM, not from a parameter.
void FINANCEIRO_FRMACERTO::escolherMetodo(const QString &metodo)
{
    mMOSTRAR_MEIOS = false;
    OPERACAO_ITEM = metodo;
    reiniciarEm(modo::SEL);
}

// Chooses the account list by means and position. The boxes are emptied first, so a combination
// without a branch ends with no accounts: a CHEQUE being received, for one, or a cheque from the
// safe, whose account GRIDCHEQUE_Click puts in later.
void FINANCEIRO_FRMACERTO::carregarContas()
{
    // A reference to the member, not a copy: a change to OPERACAO_ITEM while this runs would show
    // in the tests below.
    const QString &meio = OPERACAO_ITEM;
    const Posicao p = posicao();
    CMBCONTA->clear();
    LBLBANCO->clear();
    TXTNRCHEQUE->clear();
    if (meio == op::CREDITO_CC || meio == op::DEBITO_CC || meio == op::CARTAO_DEBITO
        || (meio == op::CHEQUE && p == Posicao::Pagar)) {
        ui::PREENCHER_COMBO_CONTA(CMBCONTA);
    } else if (meio == op::CARTAO_CREDITO && p == Posicao::Pagar) {
        ui::PREENCHER_COMBO(CMBCONTA, QStringLiteral("FIN_CAD_ADM"), QStringLiteral("CARTAO_CREDITO"));
    } else if (meio == op::BOLETO || meio == op::ESPECIAL || meio == op::ANTECIPADO || meio == u"DEBITO CC") {
        ui::PREENCHER_COMBO(CMBCONTA, QStringLiteral("FIN_CTACC_CADASTRO"), QStringLiteral("CONTA_CORRENTE"));
    }
    // A card received: the administrator's account, and for a credit card how it is paid.
    if (acerto::operacaoDeCartao(meio) && p == Posicao::Receber) {
        ui::PREENCHER_COMBO(CMBADM, QStringLiteral("FIN_CONTACARTAO"), QStringLiteral("NOME_ADMINISTRADORA"));
        // The card account and its labels go together. itemDaTela() reads LBLCONTACARTAO, so a
        // label left over would put the former administrator's account into the new payment.
        contaCartao_.reset();
        LBLCODADM.clear();
        LBLCONTACARTAO.clear();
        LBLCONTACORRENTE.clear();
        TXTAUTORIZA->clear();
        CMBTIPOCREDITO->clear();
        CMBPARCELA->clear();
        CMBPARCELADO->clear();
        // One instalment until CMBPARCELA_Click writes the count picked.
        QTDE_PARCELAS = 1;
        if (meio == op::CARTAO_CREDITO) {
            itens(CMBTIPOCREDITO, {QStringLiteral("A VISTA"), QStringLiteral("PARCELADO")}, QStringLiteral("A VISTA"));
            // Called directly to lay the fields out for "A VISTA": authorisation shown, instalment
            // boxes hidden. The lists filled after it start with nothing selected.
            CMBTIPOCREDITO_Click();
            QStringList parcelas;
            // Offers 2 to 6, five entries; a single payment is the "A VISTA" choice and has no
            // entry here.
            for (int n = 2; n <= kMaximoParcelas; ++n)
                parcelas << QString::number(n);
            itens(CMBPARCELA, parcelas);
            itens(CMBPARCELADO, {QStringLiteral("LOJA"), QStringLiteral("ADMINISTRADORA")});
        } else {
            // A debit card is paid at once: only the authorisation is asked.
            for (QWidget *w : std::initializer_list<QWidget *>{LBLMPARCELADO, CMBPARCELADO, LBLMPARCELA, CMBPARCELA})
                w->hide();
            LBLMAUTORIZA->show();
            TXTAUTORIZA->show();
        }
    }
}

// Lays the screen out for the means in OPERACAO_ITEM: operations and code, account lists, amounts
// back to nothing, then the one frame the means needs, and focus on the amount.
// CMBOPERACAOFI_Click passes false, since the operator has just picked from the operations list
// and refilling it would lose that choice.
void FINANCEIRO_FRMACERTO::mostrarMetodo(bool recarregarOperacoes)
{
    const QString &meio = OPERACAO_ITEM;
    const Posicao p = posicao();
    // A currency payment leaves the operation as it stands: its operation is the currency screen's.
    const bool moeda = meio == op::MOEDA;

    if (recarregarOperacoes && !moeda) {
        CMBOPERACAOFI->setEnabled(false);
        if (meio == op::CHEQUE) {
            // Paying, a cheque of another holder may come out of the safe.
            QStringList cheques{QStringLiteral("CHEQUE")};
            if (p == Posicao::Pagar)
                cheques << QStringLiteral("CHEQUE TERCEIRO");
            itens(CMBOPERACAOFI, cheques, QStringLiteral("CHEQUE"));
            // Enabled only when there is something to choose: two entries when paying, one when
            // receiving, where the box stays locked on CHEQUE.
            CMBOPERACAOFI->setEnabled(cheques.size() > 1);
        } else if (meio == u"OUTROS") {
            // No entry is preselected for OUTROS, so the look-up below leaves LBLCODIGOOPFI empty
            // until CMBOPERACAOFI_Click receives a choice.
            itens(CMBOPERACAOFI, p == Posicao::Receber
                                     ? QStringList{QStringLiteral("ANTECIPADO"), QStringLiteral("BOLETO BANCARIO"),
                                                   QStringLiteral("ESPECIAL"), QStringLiteral("CREDITO C.CORRENTE")}
                                     : QStringList{QStringLiteral("BOLETO BANCARIO"), QStringLiteral("DEBITO CC")});
            CMBOPERACAOFI->setEnabled(true);
        } else {
            itens(CMBOPERACAOFI, {meio}, meio);
        }
    }
    // The operation's code is the operation choice's own look-up, and the method's
    // lists are the list loading's: each fails under its own tag.
    if (!moeda)
        guardar(proc::CMBOPERACAOFI_Click, QStringLiteral("CMBOPERACAOFI_Click "), [this] {
            LBLCODIGOOPFI = CMBOPERACAOFI->currentText().isEmpty()
                                ? std::nullopt
                                : acerto::codigoOperacao(CMBOPERACAOFI->currentText());
        });
    if (recarregarOperacoes)
        guardar(ui::proc::CARREGAR_COMBO, QStringLiteral("CARREGAR_COMBO"), [this] { carregarContas(); });
    else
        carregarContas();

    FRASITACERTO->show();
    FRAVALOR->show();
    FRAVALOR->setEnabled(true);
    // Every frame of a means is hidden first; the branches further down then show only what theirs
    // needs, and need not know which means came before.
    for (QWidget *w : std::initializer_list<QWidget *>{FRACONTACORRENTE, FRACHEQUE, FRACCREDITO, GRIDCHEQUE})
        w->hide();
    // Undoes the locks of a cheque from the safe: CARREGAR_GRIDCHTERCEIRO disables the change box
    // and the due date, and GRIDCHEQUE_Click disables the frames. Without this the next means
    // would find them still locked.
    for (QWidget *w : std::initializer_list<QWidget *>{FRACONTACORRENTE, FRACHEQUE, TxtTroco, MSKVENCIMENTO})
        w->setEnabled(true);
    const QString hoje = texto::FORMATAR_DATA(sessao().data);
    MSKVENCIMENTO->setText(hoje);
    MSKDATAPAGO->setText(hoje);
    // A new means is a new payment: what was typed for the last one goes.
    Label13->setText(QStringLiteral("VALOR:"));
    TXTVALOR->clear();
    TxtTroco->clear();
    LblTroco->clear();
    LBLVLPAGO->clear();
    mVALOR_INFORMADO.reset();
    // Must be emptied, not zeroed: TXTVALOR_LostFocus takes a value here as the sign that the
    // change box has already been left.
    mVALOR_PAGO.reset();
    mTROCO = mTROCO_DEVOLVIDO = Dinheiro();
    // Lets abrirCheque() open the capture again for the new payment.
    chequeCapturado_ = false;
    limparCheque();
    // Hiding the frame is the signal that makes CALCULAR_ACERTO_ATUAL start the total paid from
    // zero; if it were visible, the call would add to the running total instead. The frame is
    // shown again by that call.
    FRAACERTOATUAL->hide();
    CALCULAR_ACERTO_ATUAL();

    // Dresses the one account frame that several means share. comDocumento shows or hides the
    // number box together with its label. It sets LBLBCO back to BANCO on each call, so a means
    // wanting another caption must write it afterwards, as the credit card being paid does.
    auto conta = [this](const QString &titulo, const QString &conta, const QString &documento, bool comDocumento) {
        FRACONTACORRENTE->setTitle(titulo);
        FRACONTACORRENTE->show();
        LBLCONTA->setText(conta);
        LBLDOC->setText(documento);
        LBLDOC->setVisible(comDocumento);
        TXTNRCHEQUE->setVisible(comDocumento);
        LBLBCO->setText(QStringLiteral("BANCO"));
    };
    if (meio == op::CHEQUE && p == Posicao::Pagar) {
        conta(QStringLiteral("DADOS DO CHEQUE"), QStringLiteral("CONTA:"), QStringLiteral("NR.CHEQUE"), true);
    } else if (meio == op::CHEQUE_TERCEIRO) {
        // With no cheques in the safe the grid stays hidden, as left above, and only the notice is
        // seen.
        CARREGAR_GRIDCHTERCEIRO();
        GRIDCHEQUE->setEnabled(true);
    } else if (meio == op::CARTAO_DEBITO && p == Posicao::Pagar) {
        conta(QStringLiteral("CARTÃO DE DEBITO"), QStringLiteral("CARTAO"), QStringLiteral("AUTORIZAÇÃO"), true);
    } else if (meio == op::CARTAO_CREDITO && p == Posicao::Pagar) {
        conta(QStringLiteral("CARTÃO CREDITO"), QStringLiteral("CARTAO"), QStringLiteral("ORPAG"), true);
        LBLBCO->setText(QStringLiteral("ADMINISTRADORA"));
    } else if (acerto::operacaoDeCartao(meio) && p == Posicao::Receber) {
        FRACCREDITO->show();
    } else if (meio == op::BOLETO) {
        conta(QStringLiteral("BOLETO BANCARIO"), QStringLiteral("CONTA"), QString(), false);
    } else if (meio == op::ANTECIPADO || meio == op::ESPECIAL) {
        conta(QStringLiteral("ANTECIPADO"), QStringLiteral("CONTA"), QStringLiteral("AUTORIZAÇÃO"), true);
    } else if (meio == op::DEBITO_CC || meio == u"DEBITO CC") {
        conta(QStringLiteral("DEBITO CONTA CORRENTE"), QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), true);
    } else if (meio == op::CREDITO_CC) {
        conta(QStringLiteral("DEBITO CC"), QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), true);
    } else if (moeda) {
        // Modal: the layout goes on when it closes.
        TelasExternasAcerto::atual().abrirMoeda(this);
    } else if (meio == op::FINANCIAMENTO) {
        // The same screen again, now with the operation and the dates as laid out.
        financiamento_.FRAOPERACAO = p == Posicao::Receber ? QStringLiteral("ACERTO RECEBER")
                                                           : QStringLiteral("ACERTO PAGAR");
        // Written over what financiamento_ already holds: the till, the operator, LBLNROP and
        // FRACONTROLE are not touched here and keep the values abrirFinanciamento() gave them. The
        // due date is the session date set earlier in this method.
        financiamento_.LBLCONTROLE = QStringLiteral("NOVA");
        financiamento_.MSKDATAEMISSAO = MSKDATAEMISSAO->text();
        financiamento_.MSKVENCIMENTO = MSKVENCIMENTO->text();
        financiamento_.LblVlFat = LblVlAcerto->text();
        TelasExternasAcerto::atual().abrirFinanciamento(this, financiamento_);
    }

    AJUSTAR_GRIDS();
    FRAVALOR->setEnabled(true);
    // The amount is where every means starts, a cheque of the safe too (its row then
    // overwrites what was typed).
    TXTVALOR->setEnabled(true);
    ui::primeiroNaTabulacao(TXTVALOR);
    TXTVALOR->setFocus(Qt::OtherFocusReason);
}

// First opening of the financing screen from the settlement. The opener's title is registered
// before the screen opens, and the state is filled from the settlement's labels.
void FINANCEIRO_FRMACERTO::abrirFinanciamento()
{
    ui::TituloEntregue::registrar(QStringLiteral("ACERTO"));
    // Starts from an empty state, so nothing of an earlier financing, FRAOPERACAO included, is
    // handed to the new one.
    financiamento_ = {};
    financiamento_.FRACONTROLE =
        posicao() == Posicao::Receber ? QStringLiteral("COBRANÇA") : QStringLiteral("PAGAMENTO");
    financiamento_.LBLCONTROLE = QStringLiteral("NOVA");
    financiamento_.MSKDATAEMISSAO = MSKDATAEMISSAO->text();
    financiamento_.MSKVENCIMENTO = texto::FORMATAR_DATA(sessao().data);
    financiamento_.LblVlFat = LblVlAcerto->text();
    financiamento_.LBLCAIXA = LBLCAIXA->text();
    financiamento_.LBLOPERADOR = LBLOPERADOR->text();
    financiamento_.LBLNROP = LBLNROP->text();
    TelasExternasAcerto::atual().abrirFinanciamento(this, financiamento_);
}

// Goes back to choosing the means: the opposite of escolherMetodo(), which turns mMOSTRAR_MEIOS
// off. The flag and the process are set before MOSTRAR_BOTOES() is called. The fields are only
// hidden here; mostrarMetodo() empties them when a means is laid out again.
void FINANCEIRO_FRMACERTO::BTANULA_Click()
{
    LBLPROCESSO = modo::ANULAR.toString();
    mMOSTRAR_MEIOS = true;
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAVALOR, FRACHEQUE, FRACONTACORRENTE, FRACCREDITO, GRIDCHEQUE,
                                                       GRIDDADOS})
        w->hide();
    AJUSTAR_GRIDS();
}

// The code is looked up for any choice, but the layout is redone only while selecting and only for
// a word with fields of its own. From OUTROS, picking "DEBITO CC" makes it the new OPERACAO_ITEM
// and lays out the account frame; picking it again finds the two equal and keeps what was typed
// since.
void FINANCEIRO_FRMACERTO::CMBOPERACAOFI_Click()
{
    const QString o = CMBOPERACAOFI->currentText();
    if (o.isEmpty())
        return;
    LBLCODIGOOPFI = acerto::codigoOperacao(o);
    // A cheque from the safe, a slip or an account credit asks for fields of its own.
    if (LBLPROCESSO == modo::SEL && palavraDeMetodo(o) && o != OPERACAO_ITEM) {
        OPERACAO_ITEM = o;
        mostrarMetodo(false);
        MOSTRAR_BOTOES();
    }
}

// Shows the bank of the account picked. A cheque from the safe is left out because the box then
// holds the account written on the cheque, put there by GRIDCHEQUE_Click, and not one chosen from
// a list.
void FINANCEIRO_FRMACERTO::CMBCONTA_Click()
{
    const QString conta = CMBCONTA->currentText();
    const QString o = CMBOPERACAOFI->currentText();
    if (conta.isEmpty() || o == op::CHEQUE_TERCEIRO)
        return;
    if (o == op::BOLETO || o == op::CREDITO_CC || o == op::CARTAO_DEBITO || o == u"DEBITO CC" || o == op::CHEQUE
        || o == op::ANTECIPADO || o == op::ESPECIAL || o == op::DEBITO_CC || o == op::CARTAO_CREDITO) {
        // An account whose bank is not found shows none: not the previous account's.
        LBLBANCO->setText(acerto::bancoDaConta(conta, o).value_or(QString()));
    }
}

// Keeps contaCartao_ and its three labels in step with the administrator picked. The card account
// shown here is what itemDaTela() records for a card received.
void FINANCEIRO_FRMACERTO::CMBADM_Click()
{
    if (CMBADM->currentText().isEmpty())
        return;
    contaCartao_ = acerto::contaCartao(CMBADM->currentText());
    // An administrator no longer found keeps no card account of the one picked before.
    LBLCODADM = contaCartao_ ? contaCartao_->codigoAdm : QString();
    LBLCONTACARTAO = contaCartao_ ? contaCartao_->cartao : QString();
    LBLCONTACORRENTE = contaCartao_ ? contaCartao_->contaCorrente : QString();
}

// Each argument has three states: true shows the caption and its box, false hides both, and an
// empty one leaves them as they are. CMBPARCELADO_Click passes (false, empty, true): the
// authorisation goes, the box just used stays, and the instalment count appears.
void FINANCEIRO_FRMACERTO::mostrarCredito(std::optional<bool> autoriza, std::optional<bool> parcelado,
                                          std::optional<bool> parcela)
{
    const std::tuple<std::optional<bool>, QWidget *, QWidget *> grupos[] = {
        {autoriza, LBLMAUTORIZA, TXTAUTORIZA}, {parcelado, LBLMPARCELADO, CMBPARCELADO}, {parcela, LBLMPARCELA, CMBPARCELA}};
    for (const auto &[visivel, legenda, controle] : grupos) {
        if (!visivel)
            continue;
        legenda->setVisible(*visivel);
        controle->setVisible(*visivel);
    }
}

// First step of the credit card's chain. "A VISTA" goes straight to the authorisation; "PARCELADO"
// asks first for CMBPARCELADO, whose choice reveals CMBPARCELA, whose choice brings the
// authorisation back. So the authorisation is asked last on either path.
void FINANCEIRO_FRMACERTO::CMBTIPOCREDITO_Click()
{
    const QString tipo = CMBTIPOCREDITO->currentText();
    if (tipo == u"A VISTA") {
        mostrarCredito(true, false, false);
        ui::primeiroNaTabulacao(TXTAUTORIZA);
        // The count stays as chosen: instalments taken up again show it, and are
        // checked and written by it.
    } else if (tipo == u"PARCELADO") {
        mostrarCredito(false, true, false);
        CMBPARCELADO->setFocus(Qt::OtherFocusReason);
    } else {
        // With no type chosen only the authorisation is hidden; the instalment boxes keep their
        // state.
        mostrarCredito(false, std::nullopt, std::nullopt);
    }
}

void FINANCEIRO_FRMACERTO::CMBPARCELADO_Click()
{
    if (CMBPARCELADO->currentText().isEmpty())
        return;
    mostrarCredito(false, std::nullopt, true);
}

// Last step of the instalment chain. The empty text is skipped, as toInt() would turn it into a
// count of 0; the entries themselves are the numbers 2 to 6.
void FINANCEIRO_FRMACERTO::CMBPARCELA_Click()
{
    if (CMBPARCELA->currentText().isEmpty())
        return;
    mostrarCredito(true, std::nullopt, std::nullopt);
    QTDE_PARCELAS = CMBPARCELA->currentText().toInt();
}

// Works out total paid and balance, in one of two ways by whether FRAACERTOATUAL is hidden. For a
// settlement of 100.00, the hidden frame gives paid 0.00 and pending 100.00; a later call with the
// frame showing and LBLVLPAGO at 40.00 gives 40.00 and 60.00. Each call with the frame showing
// adds LBLVLPAGO again, so it must run once per payment.
void FINANCEIRO_FRMACERTO::CALCULAR_ACERTO_ATUAL()
{
    guardar(proc::CALCULAR_ACERTO_ATUAL, QStringLiteral("CMBOPERACAOFI_Click "), [this] {
        mVALOR_ACERTO = acerto_tela::lerMoeda(LblVlAcerto->text());
        // The frame laid out anew starts the payments from nothing.
        if (!FRAACERTOATUAL->isHidden())
            mTOTAL_PAGO += acerto_tela::lerMoeda(LBLVLPAGO->text());
        else
            mTOTAL_PAGO = Dinheiro();
        SALDO_ACERTO = mVALOR_ACERTO - mTOTAL_PAGO;
        // Shown only after the test above has read its state. Shown earlier, a new layout would
        // never start from zero.
        FRAACERTOATUAL->show();
        LBLACERTO->setText(moeda(mVALOR_ACERTO));
        LBLPAGO->setText(moeda(mTOTAL_PAGO));
        LBLPENDENTE->setText(moeda(SALDO_ACERTO));
        LBLSALDO->setText(moeda(SALDO_ACERTO));
    });
}

// Change is what was tendered less the balance: 100.00 against a balance of 80.00 gives 20.00, and
// 50.00 gives -30.00, still owed. A blank box leaves the former figures alone. A disabled one is
// skipped because after a cheque from the safe is picked it shows the open remainder, not an
// amount tendered.
void FINANCEIRO_FRMACERTO::TXTVALOR_LostFocus()
{
    if (TXTVALOR->text().trimmed().isEmpty() || !TXTVALOR->isEnabled())
        return;
    mVALOR_INFORMADO = acerto_tela::lerMoeda(TXTVALOR->text());
    mTROCO = *mVALOR_INFORMADO - SALDO_ACERTO;
    LblTroco->setText(moeda(mTROCO));
    // The paid amount comes from leaving the change box; once worked out it follows a
    // changed amount, so a payment never carries the amount typed before.
    if (mVALOR_PAGO) {
        // With 100.00 tendered and 20.00 returned the paid amount is 80.00; correcting the first
        // to 90.00 makes it 70.00 without a visit to the change box.
        mVALOR_PAGO = *mVALOR_INFORMADO - mTROCO_DEVOLVIDO;
        LBLVLPAGO->setText(moeda(mVALOR_PAGO));
    }
}

// Settles the paid amount: tendered less returned. A blank box means no change was given, so the
// whole amount counts as paid, and a missing amount counts as zero. Until this has run, or a
// cheque from the safe is picked, mVALOR_PAGO is empty and itemDaTela() records zero.
void FINANCEIRO_FRMACERTO::TxtTroco_LostFocus()
{
    if (!TxtTroco->isEnabled())
        return;
    // The box takes the point: read as the regional number format reads it, a
    // point groups thousands wherever it stands ("20.5" is 205), and the comma
    // marks the cents. The amount read is shown in the box.
    const QString devolvido = TxtTroco->text().trimmed().remove(u'.');
    mTROCO_DEVOLVIDO = devolvido.isEmpty() ? Dinheiro() : acerto_tela::lerMoeda(devolvido);
    mVALOR_PAGO = mVALOR_INFORMADO.value_or(Dinheiro()) - mTROCO_DEVOLVIDO;
    LBLVLPAGO->setText(moeda(mVALOR_PAGO));
    TxtTroco->setText(moeda(mTROCO_DEVOLVIDO));
}

// Opens the cheque capture for a CHEQUE being received and copies the result to the cheque frame,
// where itemDaTela() picks it up. The cheque to be written is kept in chequeRecebido_ and travels
// with the payment.
void FINANCEIRO_FRMACERTO::abrirCheque()
{
    // A cheque received is captured once per payment, when the change box is left.
    if (chequeCapturado_ || posicao() != Posicao::Receber || CMBOPERACAOFI->currentText() != op::CHEQUE)
        return;
    // Set before the screen opens, so a second call made meanwhile returns at once. It also stays
    // set when the capture is given up: the screen does not open again until mostrarMetodo()
    // starts a new payment.
    chequeCapturado_ = true;
    tesouraria::PedidoCheque pedido;
    pedido.modo = tesouraria::ModoCheque::Receber;
    pedido.origem = QStringLiteral("ACERTO");
    // Written by the settlement's save: leaving the screen unsaved leaves no cheque.
    pedido.gravarNoSalvar = true;
    // The payer is proposed only for a party that has a code and is a client or a supplier;
    // otherwise the request goes without one.
    if (parte && parte->CRS && (parte->tipoRazao == u"CLIENTE" || parte->tipoRazao == u"FORNECEDOR")) {
        tesouraria::PagadorCheque pagador;
        pagador.IDtRS = parte->tipoRazao == u"CLIENTE" ? 1 : 4;
        pagador.CRS = *parte->CRS;
        // at(0) on an empty string is out of range, so a party without a class passes a null
        // character.
        pagador.classe = parte->classe.isEmpty() ? QChar() : parte->classe.at(0);
        pedido.pagador = pagador;
    }
    // The cheque is for the amount tendered, not the net paid: with 100.00 given and 20.00
    // returned, the cheque is of 100.00.
    pedido.valor = mVALOR_INFORMADO.value_or(Dinheiro());
    if (const auto d = texto::lerDataBrasil(MSKDATAPAGO->text()))
        pedido.vencimento = *d;
    const std::optional<tesouraria::ChequeCapturado> cheque = aberturas::capturarCheque(sessao(), pedido, this);
    // Giving up, or a capture with nothing to write, leaves the cheque fields as they were and the
    // frame hidden.
    if (!cheque || !cheque->aGravar)
        return;
    chequeRecebido_ = cheque->aGravar;
    const acerto::EmitenteCheque e = acerto::emitenteDoCheque(*chequeRecebido_);
    LBLNRCHEQUE->setText(cheque->NR_CHQ);
    LBLFANTASIABANCO->setText(e.banco);
    // A bank number of 0 is shown as blank rather than as "0".
    LBLNRBCO->setText(cheque->NR_BCO ? QString::number(cheque->NR_BCO) : QString());
    LBLCONTACH->setText(cheque->conta);
    LBLAGENCIA->setText(cheque->agencia);
    LBLCPFCNPJ->setText(e.cpfCnpj);
    LBLRG->setText(e.rgIe);
    LBLTELCHEQUE->setText(e.telefone);
    LBLTITULAR->setText(e.titular);
    LBLPRACA->setText(e.praca);
    LBLTPCONTA->setText(e.tipoConta);
    dataCheque_ = cheque->vencimento.value_or(QDate());
    enderecoCheque_ = e.endereco;
    FRACHEQUE->show();
}

// Lists the cheques held in the safe for the operator to pick one. Setting the headings has its
// own guard, so a failure there is told apart from one in reading the cheques.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDCHTERCEIRO()
{
    guardar(proc::CARREGAR_GRIDCHTERCEIRO, QStringLiteral("CARREGAR_GRIDCHTERCEIRO"), [this] {
        guardar(proc::AJUSTAR_GRIDCHTERCEIRO, QStringLiteral("AJUSTAR_GRIDCHTERCEIRO"),
                [this] { GRIDCHEQUE->definirCabecalhos(kCheques); });
        const auto cheques = acerto::chequesNoCofre();
        // Leaves before the grid is shown and before the change box and due date are locked.
        if (cheques.empty()) {
            ui::mostrarAviso(db::Aviso{QStringLiteral("NÃO HÁ ITENS DO COFRE A CARREGAR !"),
                                       acerto_tela::kTituloAviso.toString(), db::Aviso::Icone::Informacao},
                             this);
            return;
        }
        std::vector<QStringList> linhas;
        // One cell per heading of kCheques, in the same order. A cheque with no invoice number
        // gets a blank first cell.
        for (const acerto::ChequeCofre &k : cheques)
            linhas.push_back({k.NR_FATURA ? QString::number(*k.NR_FATURA) : QString(), k.razaoSocial, moeda(k.valor),
                              k.dataMovimento, k.vencimento, QStringLiteral("CHEQUE TERCEIRO"), k.NR_CHQ, k.banco,
                              k.dataCheque, k.NR_BCO, k.conta, k.agencia, k.cpfCnpj, k.rgIe, k.telefone, k.titular,
                              k.endereco, k.praca, k.tipoConta});
        GRIDCHEQUE->adicionarLinhas(linhas);
        GRIDCHEQUE->show();
        // The amount is the cheque's: it comes from the row chosen.
        TxtTroco->setEnabled(false);
        MSKVENCIMENTO->setEnabled(false);
    });
}

// Turns the row picked into the payment: the cheque's value becomes the amount both tendered and
// paid, with no change, and its data fill the labels that itemDaTela() reads.
void FINANCEIRO_FRMACERTO::GRIDCHEQUE_Click()
{
    const int r = GRIDCHEQUE->linhaAtual();
    // A row below 1 is no cheque, and the reads below go up to column 18, so a grid without its 19
    // columns is refused.
    if (r < 1 || GRIDCHEQUE->colunas() < 19)
        return;
    // Shown for reading only. Disabling FRAVALOR also disables TXTVALOR inside it, which is what
    // keeps TXTVALOR_LostFocus from taking the remainder shown there as the amount.
    for (QGroupBox *g : {FRACHEQUE, FRAVALOR, FRACONTACORRENTE}) {
        g->show();
        g->setEnabled(false);
    }
    GRIDDADOS->hide();
    Label13->setText(QStringLiteral("Valor em Aberto:"));
    const Dinheiro valorCheque = acerto_tela::lerMoeda(GRIDCHEQUE->texto(r, 2));
    mVALOR_INFORMADO = valorCheque;
    mTROCO_DEVOLVIDO = Dinheiro();
    mVALOR_PAGO = valorCheque;
    LBLVLPAGO->setText(moeda(valorCheque));
    // The box now shows what the cheque leaves open, as its new caption says: a settlement of
    // 500.00 and a cheque of 300.00 show 200.00, while mVALOR_INFORMADO and mVALOR_PAGO hold
    // 300.00.
    TXTVALOR->setText(moeda(acerto_tela::lerMoeda(LblVlAcerto->text()) - valorCheque));
    // The cheque's due date becomes the payment date; without one, the date already in the box
    // stays.
    if (!GRIDCHEQUE->texto(r, 4).isEmpty())
        MSKDATAPAGO->setText(GRIDCHEQUE->texto(r, 4));
    CMBCONTA->clear();
    CMBCONTA->addItem(GRIDCHEQUE->texto(r, 10));
    CMBCONTA->setCurrentIndex(0);
    LBLNRCHEQUE->setText(GRIDCHEQUE->texto(r, 6));
    LBLFANTASIABANCO->setText(GRIDCHEQUE->texto(r, 7));
    LBLNRBCO->setText(GRIDCHEQUE->texto(r, 9));
    LBLCONTACH->setText(GRIDCHEQUE->texto(r, 10));
    LBLAGENCIA->setText(GRIDCHEQUE->texto(r, 11));
    LBLCPFCNPJ->setText(GRIDCHEQUE->texto(r, 12));
    LBLRG->setText(GRIDCHEQUE->texto(r, 13));
    LBLTELCHEQUE->setText(GRIDCHEQUE->texto(r, 14));
    LBLTITULAR->setText(GRIDCHEQUE->texto(r, 15));
    // The address and the cheque's date have no label in this frame, so members carry them to
    // itemDaTela().
    enderecoCheque_ = GRIDCHEQUE->texto(r, 16);
    LBLPRACA->setText(GRIDCHEQUE->texto(r, 17));
    LBLTPCONTA->setText(GRIDCHEQUE->texto(r, 18));
    dataCheque_ = texto::lerDataBrasil(GRIDCHEQUE->texto(r, 8)).value_or(QDate());
}

// Empties all that a cheque leaves behind, labels and members alike. itemDaTela() reads the cheque
// from these, so anything left would go into the next one. chequeCapturado_ is not reset here;
// mostrarMetodo() does that itself.
void FINANCEIRO_FRMACERTO::limparCheque()
{
    for (QLabel *l : {LBLNRCHEQUE, LBLFANTASIABANCO, LBLNRBCO, LBLCONTACH, LBLAGENCIA, LBLCPFCNPJ, LBLRG, LBLTELCHEQUE,
                      LBLTITULAR, LBLPRACA, LBLTPCONTA})
        l->clear();
    dataCheque_ = QDate();
    enderecoCheque_.clear();
    chequeRecebido_.reset();
}

// Checks the payment, puts it in the grid as the row to save, and swaps the entry frames for that
// grid.
void FINANCEIRO_FRMACERTO::BTINCLUIR_Click()
{
    LBLPROCESSO = modo::INCLUIR.toString();
    if (!consistir()) {
        // Back to selecting when the check fails, with the fields as typed. CMBOPERACAOFI_Click
        // redoes the layout only in this state.
        LBLPROCESSO = modo::SEL.toString();
        return;
    }
    CARREGAR_GRIFIN01(itemDaTela());
    BtSalvar->show();
    BTANULA->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{GRIDCHEQUE, GridDebito, GRIDCREDITO, FRAVALOR, FRACHEQUE,
                                                       FRACONTACORRENTE, FRACCREDITO})
        w->hide();
    GRIDDADOS->show();
    // The frame has been showing since mostrarMetodo(), so this call adds LBLVLPAGO to the total
    // paid. It must stay the only call per inclusion, or the payment would count twice.
    CALCULAR_ACERTO_ATUAL();
    MOSTRAR_BOTOES();
    AJUSTAR_GRIDS();
}

// Reads the screen into a payment without changing it. The common fields come first, then those of
// the operation in its position; what an operation does not use stays at its default. A date that
// cannot be read becomes an invalid QDate.
acerto::ItemPagamento FINANCEIRO_FRMACERTO::itemDaTela() const
{
    const QString o = CMBOPERACAOFI->currentText();
    const Posicao p = posicao();
    acerto::ItemPagamento i;
    i.vencimento = texto::lerDataBrasil(MSKVENCIMENTO->text()).value_or(QDate());
    i.valor = mVALOR_PAGO.value_or(Dinheiro());
    i.operacao = o;
    i.emissao = texto::lerDataBrasil(MSKDATAEMISSAO->text()).value_or(QDate());
    i.OPFI = LBLCODIGOOPFI;
    i.contaInterna = LBLCAIXA->text();
    i.pagamento = texto::lerDataBrasil(MSKDATAPAGO->text()).value_or(QDate());
    // Shared by a cheque received and one from the safe, since abrirCheque() and GRIDCHEQUE_Click
    // fill the same labels and members.
    auto chequeDaTela = [&] {
        i.NR_CHQ = LBLNRCHEQUE->text();
        i.banco = LBLFANTASIABANCO->text();
        i.dataCheque = dataCheque_;
        i.NR_BCO = LBLNRBCO->text();
        i.contaCheque = LBLCONTACH->text();
        i.agencia = LBLAGENCIA->text();
        i.cpfCnpj = LBLCPFCNPJ->text();
        i.rgIe = LBLRG->text();
        i.telefone = LBLTELCHEQUE->text();
        i.titular = LBLTITULAR->text();
        i.endereco = enderecoCheque_;
        i.praca = LBLPRACA->text();
        i.tipoConta = LBLTPCONTA->text();
    };
    if (p == Posicao::Receber) {
        if (acerto::operacaoDeCartao(o)) {
            // The card received: its account, administrator and authorisation.
            i.cartao = LBLCONTACARTAO;
            i.administradora = CMBADM->currentText();
            i.NR_ORPAG = TXTAUTORIZA->text().trimmed();
        } else if (acerto::operacaoDeConta(o)) {
            // TXTNRCHEQUE serves several means: here it is the slip number, for a card being paid
            // it goes to NR_ORPAG, and for an own cheque it is the cheque number.
            i.NR_BOLETO = TXTNRCHEQUE->text().trimmed();
            i.contaCorrente = CMBCONTA->currentText();
            i.banco = LBLBANCO->text();
        } else if (o == op::CHEQUE) {
            chequeDaTela();
            i.chequeRecebido = chequeRecebido_;
        }
    } else if (p == Posicao::Pagar) {
        // When paying by credit card, CMBCONTA was loaded with cards and not with accounts, so its
        // text goes to cartao. A debit card's list holds accounts and goes to contaCorrente below.
        if (o == op::CARTAO_CREDITO)
            i.cartao = CMBCONTA->currentText();
        if (acerto::operacaoDeCartao(o)) {
            // For a card being paid the label holds what CMBCONTA_Click found for the entry
            // picked; the credit card layout captions it ADMINISTRADORA.
            i.administradora = LBLBANCO->text();
            i.NR_ORPAG = TXTNRCHEQUE->text().trimmed();
        }
        if (o == op::CHEQUE || o == op::CARTAO_DEBITO || o == op::DEBITO_CC)
            i.contaCorrente = CMBCONTA->currentText();
        // An own cheque names its account and number only; the bank's name goes with a
        // cheque from the safe.
        if (o == op::CHEQUE) {
            i.NR_CHQ = TXTNRCHEQUE->text().trimmed();
        } else if (o == op::CHEQUE_TERCEIRO) {
            // The cheque chosen in the safe is the one that leaves it.
            chequeDaTela();
        }
    }
    return i;
}

// Writes the payment as one grid row and keeps the item itself in pagamento_. The row is for
// display; the item keeps the typed values, such as real dates.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIFIN01(const acerto::ItemPagamento &item)
{
    guardar(proc::CARREGAR_GRIFIN01, QStringLiteral("CARREGAR_GRIFIN01"), [this, &item] {
        GRIDDADOS->definirCabecalhos(kPagamento);
        // An invalid date, as with a payment that has no cheque, gives a blank cell.
        const auto dia = [](const QDate &d) { return d.isValid() ? texto::FORMATAR_DATA(d) : QString(); };
        // As many cells as kPagamento has headings. Those not assigned below (4, 8, 10, 11, 33 and
        // 34) stay blank.
        QStringList c(37);
        c[0] = QStringLiteral("1");
        c[1] = MSKVENCIMENTO->text();
        c[2] = moeda(item.valor);
        c[3] = moedaPadrao_;
        c[5] = item.operacao;
        // The same value and currency as cells 2 and 3: no conversion takes place here.
        c[6] = moeda(item.valor);
        c[7] = moedaPadrao_;
        c[9] = MSKDATAEMISSAO->text();
        // An operation the catalogue does not hold reads as code 0.
        c[12] = QString::number(item.OPFI.value_or(0));
        c[13] = item.contaInterna;
        c[14] = item.cartao;
        c[15] = item.administradora;
        c[16] = item.NR_ORPAG;
        c[17] = item.NR_BOLETO;
        c[18] = item.contaCorrente;
        c[19] = item.NR_CHQ;
        c[20] = item.banco;
        c[21] = dia(item.dataCheque);
        c[22] = item.NR_BCO;
        c[23] = item.contaCheque;
        c[24] = item.agencia;
        c[25] = item.cpfCnpj;
        c[26] = item.rgIe;
        c[27] = item.telefone;
        c[28] = item.titular;
        c[29] = item.endereco;
        c[30] = item.praca;
        c[31] = item.tipoConta;
        c[32] = QStringLiteral("0");
        c[35] = MSKDATAPAGO->text();
        c[36] = acerto_tela::numeroSimples(mVALOR_ITEM.paraBanco());
        GRIDDADOS->adicionarLinha(c);
        // Kept last: an exception while the row is being built leaves pagamento_ with its former
        // value.
        pagamento_ = item;
    });
}

} // namespace arv::lancamentos
