/*
 * Captures one cheque in a modal screen, either received from a payer or issued to pay an
 * instalment, and hands it back to the opener. capturarCheque builds the screen, iniciar takes it
 * from the start state to the state the request asks for, and LBLPROCESSO then decides which page,
 * buttons, checks and save apply. Confirming validates first, then saves, then fills resultado_;
 * the screen is accepted once that is set, and leaving by cancel or exit rejects it. The bank
 * number found when a bank is chosen is shared state: the checks require it and the save records
 * it. Fields are pre-filled from the request, the client register and an earlier cheque of the
 * same account.
 */
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/texto_invalido.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/treasury/cheques/cheques_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The two working states of the screen. They are passed to reiniciarEm and compared with
// LBLPROCESSO throughout; in the remaining state, the start one, nothing can be confirmed.
const QString kReceber = QStringLiteral("RECEBER");
const QString kPagamento = QStringLiteral("PAGTO");
const QString kTituloMensagem = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
// Tab positions, which must match the order of the addTab calls in the constructor: payment is
// added first, so it is 0, and receipt second, so it is 1.
constexpr int kAbaPagamento = 0;
constexpr int kAbaRecebimento = 1;

// Procedures of this screen in its error tags.
namespace p {
constexpr int Form_Load = 0;
constexpr int BtSair_Click = 2;
constexpr int BtConfirmar_Click = 3;
constexpr int GRAVAR_FIN_CHQ_CADCTACHQUE = 4;
constexpr int BTLIMPAR_Click = 6;
constexpr int CHKAC_Click = 8;
constexpr int CHKEND_Click = 9;
constexpr int CHKSERASA_Click = 10;
constexpr int MOSTRAR_CLIENTE = 21;
constexpr int OPTF_Click = 24;
constexpr int OPTJ_Click = 25;
constexpr int CMBBANCO_Click = 26;
constexpr int OPTPROPRIA_Click = 27;
constexpr int OPTTER_Click = 28;
constexpr int BTCANCELAR_Click = 33;
} // namespace p

// A missing date becomes an empty text, so its label stays blank.
QString textoOuVazio(const std::optional<QDate> &d)
{
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// Absent and zero stay distinguishable: no value gives a blank label, while 0 is shown as "0".
QString numeroOuVazio(const std::optional<qint32> &n)
{
    return n ? QString::number(*n) : QString();
}

} // namespace

// Builds the widgets, lays out both pages and connects the handlers, but loads no data and enters
// no state. iniciar must follow before the screen is of use. The request is taken by value and
// moved into pedido_, so the screen keeps its own copy for its whole life.
FINANCEIRO_SUBFRMCHEQUE::FINANCEIRO_SUBFRMCHEQUE(const db::Sessao &sessao, PedidoCheque pedido, QWidget *pai)
    : ui::Tela(u'F', 4, sessao, pai),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRADADOSCOBR(kit::quadro(this, "FRADADOSCOBR")),
      FRAMANUAL(kit::quadro(this, "FRAMANUAL")),
      FRACMC7(kit::quadro(this, "FRACMC7", QStringLiteral("CMC7"))),
      TXTC1(kit::caixa(this, "TXTC1")),
      TXTC2(kit::caixa(this, "TXTC2")),
      TXTC3(kit::caixa(this, "TXTC3")),
      CMBBANCO(kit::lista(this, "CMBBANCO")),
      TXTAGENCIA(kit::caixa(this, "TXTAGENCIA")),
      TXTCONTA(kit::caixa(this, "TXTCONTA")),
      TXTNRCHEQUE(kit::caixa(this, "TXTNRCHEQUE")),
      TXTSERIE(kit::caixa(this, "TXTSERIE")),
      MSKCTADESDE(kit::caixaMascara(this, "MSKCTADESDE", ui::mascara::MES_ANO)),
      TXTCOMP(kit::caixa(this, "TXTCOMP")),
      TXTTITULAR(kit::caixa(this, "TXTTITULAR")),
      TXTVALOR(kit::caixa(this, "TXTVALOR")),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")),
      FRATIPO(kit::quadro(this, "FRATIPO", QStringLiteral("CONTA"))),
      OPTF(kit::opcao(this, "OPTF", QStringLiteral("FISICA"))),
      OPTJ(kit::opcao(this, "OPTJ", QStringLiteral("JURIDICA"))),
      FRAFISICA(kit::quadro(this, "FRAFISICA", QStringLiteral("PESSOA FISICA"))),
      MSKCPF(kit::caixaMascara(this, "MSKCPF", ui::mascara::CPF)),
      TXTRG(kit::caixa(this, "TXTRG")),
      FRAJURIDICA(kit::quadro(this, "FRAJURIDICA", QStringLiteral("PESSOA JURIDICA"))),
      MSKCNPJ(kit::caixaMascara(this, "MSKCNPJ", ui::mascara::CNPJ)),
      FRAEMISSAO_RECEBER(kit::quadro(this, "FRAEMISSAO_RECEBER", QStringLiteral("EMISSAO"))),
      OPTPROPRIA(kit::opcao(this, "OPTPROPRIA", QStringLiteral("PROPRIA"))),
      OPTTER(kit::opcao(this, "OPTTER", QStringLiteral("TERCEIROS"))),
      FRATEL(kit::quadro(this, "FRATEL", QStringLiteral("DDD / TELEFONE"))),
      TXTDDD(kit::caixa(this, "TXTDDD")),
      MSKFONE(kit::caixaMascara(this, "MSKFONE", u"____.____")),
      CHKSERASA(kit::marca(this, "CHKSERASA", QStringLiteral("CONSULTAR CADASTRO SERASA"))),
      CHKAC(kit::marca(this, "CHKAC", QStringLiteral("CONSULTAR ASSOCIAÇÃO COMERCIAL"))),
      FRADATANASC(kit::quadro(this, "FRADATANASC", QStringLiteral("DT NASCIMENTO"))),
      MSKNASCIMENTO(kit::caixaMascara(this, "MSKNASCIMENTO")),
      CHKEND(kit::marca(this, "CHKEND", QStringLiteral("ANOTAR ENDEREÇO DO CLIENTE"))),
      FRAENDCLI(kit::quadro(this, "FRAENDCLI", QStringLiteral("ENDEREÇO DO CLIENTE"))),
      TXTENDCLI(kit::caixa(this, "TXTENDCLI")),
      FRAPAGAMENTO(kit::quadro(this, "FRAPAGAMENTO", QStringLiteral("CONTA CORRENTE"))),
      FRAEMISSAO(kit::quadro(this, "FRAEMISSAO", QStringLiteral("EMISSAO DO CHEQUE"))),
      OPT_PAGTO_CHQ_PROPRIO(kit::opcao(this, "OPT_PAGTO_CHQ_PROPRIO", QStringLiteral("PROPRIA"))),
      OPT_PAGTO_CHQ_TERCEIRO(kit::opcao(this, "OPT_PAGTO_CHQ_TERCEIRO", QStringLiteral("TERCEIROS"))),
      FRAOPFI_CtaCC_CHQ_PROPRIO(
          kit::quadro(this, "FRAOPFI_CtaCC_CHQ_PROPRIO", QStringLiteral("CHEQUE PROPRIO"))),
      CMBCONTA_CORRENTE(kit::lista(this, "CMBCONTA_CORRENTE")),
      TXTNRCHQ(kit::caixa(this, "TXTNRCHQ")),
      FRAPAGAMENTO_DADOS(kit::quadro(this, "FRAPAGAMENTO_DADOS", QStringLiteral("PARCELA"))),
      LBLVNRXML(kit::rotulo(this, "LBLVNRXML")),
      LBLnDup(kit::rotulo(this, "LBLnDup")),
      LBLvLIQUIDO(kit::rotulo(this, "LBLvLIQUIDO")),
      LBLdVenc(kit::rotulo(this, "LBLdVenc")),
      LBLvDUPLICATA(kit::rotulo(this, "LBLvDUPLICATA")),
      LBLITEM(kit::rotulo(this, "LBLITEM")),
      LBLNR_PAR(kit::rotulo(this, "LBLNR_PAR")),
      LBLDT_VENCTO(kit::rotulo(this, "LBLDT_VENCTO")),
      LBLfOpfi(kit::rotulo(this, "LBLfOpfi")),
      LBLOPFI(kit::rotulo(this, "LBLOPFI")),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("CONFIRMAR"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("CANCELAR"))),
      BTLIMPAR(kit::botao(this, "BTLIMPAR", QStringLiteral("LIMPAR"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("SAIR"))),
      pedido_(std::move(pedido))
{
    renomearProcedimento(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("F04001"),
                         QStringLiteral("IDENTIFICAR_FORMULARIO"));
    setWindowTitle(QStringLiteral("LANÇAMENTOS DE CHEQUE -CLIENTE"));
    CMBSEL->hide();

    // ---- "Receber Cheque" ----
    auto *manual = new QHBoxLayout(FRAMANUAL);
    manual->addWidget(kit::legenda(this, QStringLiteral("DIGITE OS DADOS")));
    auto *cmc7 = new QHBoxLayout(FRACMC7);
    cmc7->addWidget(
        kit::legenda(this, QStringLiteral("PASSE O CHEQUE NO CARTAO CMC7 E DIGITE OS RESTANTES DOS DADOS")));
    for (QLineEdit *c : {TXTC1, TXTC2, TXTC3})
        cmc7->addWidget(c);

    auto *vencimento = kit::quadro(this, nullptr, QStringLiteral("VENCIMENTO"));
    (new QHBoxLayout(vencimento))->addWidget(MSKVENCIMENTO);
    // Adding the two options to this frame's layout makes the frame their parent, and Qt keeps
    // radio buttons exclusive per parent. That is why FISICA/JURIDICA and PROPRIA/TERCEIROS can
    // each hold a choice of their own.
    auto *tipo = new QHBoxLayout(FRATIPO);
    tipo->addWidget(OPTF);
    tipo->addWidget(OPTJ);
    auto *fisica = new QGridLayout(FRAFISICA);
    fisica->addWidget(kit::legenda(this, QStringLiteral("CPF")), 0, 0);
    fisica->addWidget(MSKCPF, 0, 1);
    fisica->addWidget(kit::legenda(this, QStringLiteral("RG")), 0, 2);
    fisica->addWidget(TXTRG, 0, 3);
    auto *juridica = new QGridLayout(FRAJURIDICA);
    juridica->addWidget(kit::legenda(this, QStringLiteral("CNPJ")), 0, 0);
    juridica->addWidget(MSKCNPJ, 0, 1);
    auto *emissao = new QHBoxLayout(FRAEMISSAO_RECEBER);
    emissao->addWidget(OPTPROPRIA);
    emissao->addWidget(OPTTER);
    auto *tel = new QHBoxLayout(FRATEL);
    tel->addWidget(TXTDDD);
    tel->addWidget(MSKFONE, 1);
    (new QHBoxLayout(FRADATANASC))->addWidget(MSKNASCIMENTO);
    (new QHBoxLayout(FRAENDCLI))->addWidget(TXTENDCLI);

    auto *g = new QGridLayout(FRADADOSCOBR);
    g->addWidget(FRAMANUAL, 0, 0, 1, 6);
    g->addWidget(FRACMC7, 1, 0, 1, 6);
    g->addWidget(kit::legenda(this, QStringLiteral("BANCO")), 2, 0);
    g->addWidget(CMBBANCO, 2, 1);
    g->addWidget(kit::legenda(this, QStringLiteral("AGÊNCIA")), 2, 2);
    g->addWidget(TXTAGENCIA, 2, 3);
    g->addWidget(kit::legenda(this, QStringLiteral("CONTA")), 2, 4);
    g->addWidget(TXTCONTA, 2, 5);
    g->addWidget(kit::legenda(this, QStringLiteral("NR CHEQUE")), 3, 0);
    g->addWidget(TXTNRCHEQUE, 3, 1);
    g->addWidget(kit::legenda(this, QStringLiteral("SÉRIE")), 3, 2);
    g->addWidget(TXTSERIE, 3, 3);
    g->addWidget(kit::legenda(this, QStringLiteral("COMPENSAÇÃO")), 3, 4);
    g->addWidget(TXTCOMP, 3, 5);
    g->addWidget(kit::legenda(this, QStringLiteral("Conta Desde")), 4, 0);
    g->addWidget(MSKCTADESDE, 4, 1);
    g->addWidget(kit::legenda(this, QStringLiteral("VL.CHEQUE")), 4, 2);
    g->addWidget(TXTVALOR, 4, 3);
    g->addWidget(vencimento, 4, 4, 1, 2);
    g->addWidget(kit::legenda(this, QStringLiteral("TITULAR DA CONTA CORRENTE DO CHEQUE")), 5, 0, 1, 2);
    g->addWidget(TXTTITULAR, 5, 2, 1, 4);
    g->addWidget(FRATIPO, 6, 0, 1, 2);
    // Both person frames occupy the same grid cell, so exactly one of them may be visible;
    // OPTF_Click and OPTJ_Click keep them opposite. TXTRG lies in the first frame, so for a
    // company it is hidden, yet its text is still filled and saved.
    g->addWidget(FRAFISICA, 6, 2, 1, 2);
    g->addWidget(FRAJURIDICA, 6, 2, 1, 2);
    g->addWidget(FRAEMISSAO_RECEBER, 6, 4, 1, 2);
    g->addWidget(FRATEL, 7, 0, 1, 2);
    g->addWidget(CHKSERASA, 7, 2, 1, 2);
    g->addWidget(CHKAC, 8, 2, 1, 2);
    g->addWidget(FRADATANASC, 7, 4, 2, 2);
    g->addWidget(CHKEND, 9, 0, 1, 2);
    g->addWidget(FRAENDCLI, 9, 2, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    // Rows 0 to 9 hold the fields; the empty row 10 takes the spare height so that they stay
    // together at the top.
    g->setRowStretch(10, 1);

    // ---- "Pagamento Cheque" ----
    auto *emissaoPagto = new QHBoxLayout(FRAEMISSAO);
    emissaoPagto->addWidget(OPT_PAGTO_CHQ_PROPRIO);
    emissaoPagto->addWidget(OPT_PAGTO_CHQ_TERCEIRO);
    auto *proprio = new QGridLayout(FRAOPFI_CtaCC_CHQ_PROPRIO);
    proprio->addWidget(kit::legenda(this, QStringLiteral("CONTA CORRENTE .:")), 0, 0);
    proprio->addWidget(CMBCONTA_CORRENTE, 0, 1);
    proprio->addWidget(kit::legenda(this, QStringLiteral("NR CHEQUE .:")), 1, 0);
    proprio->addWidget(TXTNRCHQ, 1, 1);
    proprio->addWidget(
        kit::legenda(this, QStringLiteral("SELECIONE A CONTA CORRENTE E INFORME O NUMERO DO CHEQUE"), "LBLMSG_CCC"), 2,
        0, 1, 2);
    proprio->setColumnStretch(1, 1);
    auto *dados = new QGridLayout(FRAPAGAMENTO_DADOS);
    // Order matters here, since a field's position in the list gives its place in the grid. The
    // legends are narrow literals with accented letters, hence the fromUtf8 below.
    const std::pair<const char *, QLabel *> campos[] = {
        {"XML .:", LBLVNRXML},   {"DUPLICATA XML .:", LBLnDup}, {"VENCIMENTO XML .:", LBLdVenc},
        {"ITEM .:", LBLITEM},    {"VALOR .:", LBLvDUPLICATA},  {"VALOR LIQUIDO .:", LBLvLIQUIDO},
        {"PARCELA .:", LBLNR_PAR}, {"VENCIMENTO .:", LBLDT_VENCTO}, {"FORMA .:", LBLfOpfi},
        {"OPERAÇÃO .:", LBLOPFI}};
    int i = 0;
    for (const auto &[legenda, valor] : campos) {
        // Two fields share a row, each taking a legend column and a value column. ITEM has i = 3,
        // so its legend goes to row 3 / 2 = 1, column (3 % 2) * 2 = 2, and its value to column 3.
        // The ten fields fill five rows.
        dados->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), i / 2, (i % 2) * 2);
        dados->addWidget(valor, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    auto *pagamento = new QVBoxLayout(FRAPAGAMENTO);
    pagamento->addWidget(FRAEMISSAO);
    pagamento->addWidget(FRAOPFI_CtaCC_CHQ_PROPRIO);
    pagamento->addWidget(FRAPAGAMENTO_DADOS);
    pagamento->addStretch(1);

    auto *paginaPagamento = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaPagamento))->addWidget(FRAPAGAMENTO);
    auto *paginaRecebimento = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaRecebimento))->addWidget(FRADADOSCOBR);
    // This order fixes the values of kAbaPagamento and kAbaRecebimento. Swapping or inserting a
    // tab without changing them would show the wrong page for a state.
    TABGERAL->addTab(paginaPagamento, QStringLiteral("Pagamento Cheque"));
    TABGERAL->addTab(paginaRecebimento, QStringLiteral("Receber Cheque"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTLIMPAR, BTCANCELAR, BtConfirmar, BtSair}) {
        // In a dialog Qt makes push buttons auto-default, so Enter in a text box would press one
        // of them. Switching this off leaves Enter to the key rule of TXTVALOR, which confirms
        // deliberately.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    // The local variable has the same name as the method and hides it, so the call needs this-> to
    // compile.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    resize(900, 600);

    // Key rules: every letter typed arrives in capitals.
    for (QLineEdit *c : {TXTAGENCIA, TXTCONTA, TXTNRCHEQUE, TXTSERIE, TXTCOMP, TXTTITULAR, TXTRG, TXTDDD, TXTENDCLI,
                         TXTC1, TXTC2, TXTC3, TXTNRCHQ})
        ui::filtros::maiusculas(c);
    // Each box holds what its column holds.
    const std::pair<QLineEdit *, int> larguras[] = {
        {TXTAGENCIA, 20}, {TXTCONTA, 20}, {TXTNRCHEQUE, 20}, {TXTSERIE, 10}, {TXTCOMP, 10}, {TXTTITULAR, 100},
        {TXTVALOR, 18},   {TXTRG, 20},    {TXTDDD, 4},       {TXTENDCLI, 255}, {TXTC1, 8},   {TXTC2, 10},
        {TXTC3, 12},      {TXTNRCHQ, 20}};
    // The limit applies to text set by code as well as to typing: a client's name longer than 100
    // characters is cut when it is put into TXTTITULAR, and an address is cut at 255.
    for (const auto &[caixa, largura] : larguras)
        caixa->setMaxLength(largura);
    // Routes the key presses of this box through eventFilter below, which filters the characters
    // of an amount and turns Enter into a confirmation.
    TXTVALOR->installEventFilter(this);
    ui::marcarCaixaValor(TXTVALOR); // its key rule is the screen's own
    TXTVALOR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TXTDDD->setMaximumWidth(TXTDDD->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // An RG or a state registration is read whole, not scrolled in a sliver of a box.
    TXTRG->setMinimumWidth(TXTRG->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000")) + 16);

    // Defaults for the three option pairs. setChecked does not emit clicked, the signal connected
    // below, so no handler runs here. Code that changes an option later and needs its effect has
    // to call the handler itself, as MOSTRAR_OBJETOS does.
    OPTF->setChecked(true);
    OPTPROPRIA->setChecked(true);
    OPT_PAGTO_CHQ_PROPRIO->setChecked(true);

    // activated is emitted when the user picks an item, not when code changes the index. Filling
    // the list or clearing it in LIMPAR_CAMPOS therefore starts no bank lookup.
    connect(CMBBANCO, &QComboBox::activated, this,
            [this] { guardar(p::CMBBANCO_Click, QStringLiteral("CMBBANCO_Click"), [this] { CMBBANCO_Click(); }); });
    connect(OPTF, &QRadioButton::clicked, this,
            [this] { guardar(p::OPTF_Click, QStringLiteral("OPTF_Click "), [this] { OPTF_Click(); }); });
    connect(OPTJ, &QRadioButton::clicked, this,
            [this] { guardar(p::OPTJ_Click, QStringLiteral("OPTJ_Click"), [this] { OPTJ_Click(); }); });
    connect(OPTPROPRIA, &QRadioButton::clicked, this, [this] {
        guardar(p::OPTPROPRIA_Click, QStringLiteral("OPTPROPRIA_Click"), [this] { OPTPROPRIA_Click(); });
    });
    connect(OPTTER, &QRadioButton::clicked, this,
            [this] { guardar(p::OPTTER_Click, QStringLiteral("OPTTER_Click"), [this] { OPTTER_Click(); }); });
    connect(CHKSERASA, &QCheckBox::clicked, this, [this] {
        guardar(p::CHKSERASA_Click, QStringLiteral("CHKSERASA_Click"), [this] { CHKDATANASC_Click(CHKSERASA); });
    });
    connect(CHKAC, &QCheckBox::clicked, this, [this] {
        guardar(p::CHKAC_Click, QStringLiteral("CHKAC_Click"), [this] { CHKDATANASC_Click(CHKAC); });
    });
    connect(CHKEND, &QCheckBox::clicked, this,
            [this] { guardar(p::CHKEND_Click, QStringLiteral("CHKEND_Click"), [this] { CHKEND_Click(); }); });
    connect(OPT_PAGTO_CHQ_PROPRIO, &QRadioButton::clicked, this, [this] { OPT_PAGTO_CHQ_PROPRIO_Click(); });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(p::BtConfirmar_Click, QStringLiteral("BTCONFIRMAR_Click"), [this] { BtConfirmar_Click(); });
    });
    // Cancel and exit do the same thing: both reject the screen without touching resultado_, so an
    // opener whose user leaves this way receives no cheque.
    connect(BTCANCELAR, &QPushButton::clicked, this,
            [this] { guardar(p::BTCANCELAR_Click, QStringLiteral("BTCancelar_Click"), [this] { reject(); }); });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(p::BtSair_Click, QStringLiteral("BtSair_Click"), [this] { reject(); }); });
    connect(BTLIMPAR, &QPushButton::clicked, this, [this] {
        guardar(p::BTLIMPAR_Click, QStringLiteral("BTLIMPAR_Click"), [this] { LIMPAR_CAMPOS(); });
    });
}

// Has to run once after construction and before the screen is shown. It goes through the start
// state first and then, for a payment or a receipt, through a second pass in that state; a request
// in start mode stays where the first pass left it.
void FINANCEIRO_SUBFRMCHEQUE::iniciar()
{
    guardar(p::Form_Load, QStringLiteral("Form_Load"), [this] {
        // The start pass comes first because CARREGAR_COMBO fills the bank list in that state and
        // in no other. Going straight to the receipt state would leave CMBBANCO without banks.
        reiniciarEm(ui::modo::INICIAR);
        // The request's mode, once the start pass has cleared the screen and filled its lists.
        if (pedido_.modo == ModoCheque::Pagamento && pedido_.parcela)
            mostrarParcela();
        if (pedido_.modo == ModoCheque::Iniciar)
            mostrarPedido();
        else
            reiniciarEm(pedido_.modo == ModoCheque::Pagamento ? kPagamento : kReceber);
    });
}

void FINANCEIRO_SUBFRMCHEQUE::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
}

// Empties the cheque's own fields on the receipt page. The due date, address, area code and
// account-since month are not among them, and the payment page and the instalment labels are left
// alone, so a caller that needs those empty clears them itself, as OPTTER_Click does with the
// address.
void FINANCEIRO_SUBFRMCHEQUE::LIMPAR_CAMPOS()
{
    for (QLineEdit *c : {TXTVALOR, TXTCOMP, TXTAGENCIA, TXTTITULAR, TXTSERIE, TXTC1, TXTC2, TXTC3, TXTCONTA,
                         TXTNRCHEQUE, TXTRG})
        c->clear();
    // Index -1 leaves the current text empty, which consistirRecebimento treats as no bank
    // informed.
    CMBBANCO->setCurrentIndex(-1);
    // Name and number are one choice and are dropped together, so that no number remains without
    // the bank it belongs to.
    LBLNRBANCO.reset();
    for (ui::CaixaMascara *c : {MSKFONE, MSKCNPJ, MSKCPF})
        c->clear();
}

// Loads the list a state needs: banks in the start state, current accounts on entering payment.
// The receipt state loads nothing, since it uses the banks already read in the start pass. A
// failure while reading the accounts is reported under that procedure's own tag.
void FINANCEIRO_SUBFRMCHEQUE::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INICIAR)
        ui::PREENCHER_COMBO(CMBBANCO, QStringLiteral("FINZTR_BANCO_CENTRAL"), QStringLiteral("FANTASIA_BANCO"));
    else if (LBLPROCESSO == kPagamento)
        guardar(QStringLiteral("F052036"), QStringLiteral("CARREGAR_CONTACORRENTE"),
                [this] { CARREGAR_CONTACORRENTE(); });
}

void FINANCEIRO_SUBFRMCHEQUE::CARREGAR_CONTACORRENTE()
{
    CMBCONTA_CORRENTE->clear();
    // The account's code travels as item data behind its name; gravarPagamento reads it back from
    // there, so the data must stay on the item.
    for (const ContaListada &c : contasCorrentes(SituacaoConta::Ativas))
        CMBCONTA_CORRENTE->addItem(c.NOME_CONTA, c.cCTA);
    // Qt selects the first item by itself when an empty list is filled. Without this reset the
    // first account would count as chosen and pass consistirPagamento without the user having
    // picked it.
    CMBCONTA_CORRENTE->setCurrentIndex(-1);
}

// Hides the three action buttons and then shows those of the current state. BtSair is not touched,
// so it remains as the way out in the start state. Clearing is offered for a receipt alone,
// because LIMPAR_CAMPOS works on that page's fields.
void FINANCEIRO_SUBFRMCHEQUE::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTCANCELAR, BtConfirmar, BTLIMPAR})
        b->hide();
    if (LBLPROCESSO == kPagamento) {
        BtConfirmar->show();
        BTCANCELAR->show();
    } else if (LBLPROCESSO == kReceber) {
        BTCANCELAR->show();
        BtConfirmar->show();
        BTLIMPAR->show();
    }
}

// Shows the page of the current state. Both tabs are hidden first, so that a change of state
// leaves one visible at most; in the start state the whole tab widget disappears. For a receipt it
// also puts the request's data into the fields, which therefore replaces what a preceding clear
// removed.
void FINANCEIRO_SUBFRMCHEQUE::MOSTRAR_OBJETOS()
{
    TABGERAL->setTabVisible(kAbaRecebimento, false);
    TABGERAL->setTabVisible(kAbaPagamento, false);
    TABGERAL->setVisible(LBLPROCESSO == kReceber || LBLPROCESSO == kPagamento);
    if (LBLPROCESSO == kReceber) {
        TABGERAL->setTabVisible(kAbaRecebimento, true);
        TABGERAL->setCurrentIndex(kAbaRecebimento);
        // The entry method changes the heading shown and whether the three CMC7 boxes appear; the
        // other fields are the same for both.
        FRACMC7->setVisible(pedido_.entrada == EntradaCheque::Cmc7);
        FRAMANUAL->setVisible(pedido_.entrada == EntradaCheque::Manual);
        TXTCOMP->clear();
        TXTDDD->clear();
        TXTVALOR->setText(pedido_.valor ? pedido_.valor->formatar() : QString());
        // An amount fixed by the opener is displayed but cannot be edited. With no amount in the
        // request the box starts empty.
        TXTVALOR->setEnabled(!pedido_.valorFixo);
        if (pedido_.vencimento)
            MSKVENCIMENTO->setText(texto::FORMATAR_DATA(*pedido_.vencimento));
        // Anything but class J, including a request without a payer, is treated as a natural
        // person, so one of the two options is always set.
        const bool empresa = pedido_.pagador && pedido_.pagador->classe == u'J';
        OPTJ->setChecked(empresa);
        OPTF->setChecked(!empresa);
        // setChecked above emitted no clicked signal, so the handler is called by hand; otherwise
        // the person frame on view could contradict the option.
        if (empresa)
            OPTJ_Click();
        else
            OPTF_Click();
        FRADATANASC->hide();
        FRAENDCLI->setVisible(CHKEND->isChecked());
        // Stays after the line that sets the address frame from CHKEND: when the client is found,
        // MOSTRAR_CLIENTE ticks that box and shows the frame, and the earlier order would hide it
        // again.
        guardar(p::MOSTRAR_CLIENTE, QStringLiteral("MOSTRAR_CLIENTE"), [this] { MOSTRAR_CLIENTE(); });
    } else if (LBLPROCESSO == kPagamento) {
        TABGERAL->setTabVisible(kAbaPagamento, true);
        TABGERAL->setCurrentIndex(kAbaPagamento);
        FRAPAGAMENTO->show();
        FRAPAGAMENTO_DADOS->show();
        OPT_PAGTO_CHQ_PROPRIO_Click();
    }
}

void FINANCEIRO_SUBFRMCHEQUE::mostrarPedido()
{
    // The start state takes what the opener handed in but shows no page of it: its
    // buttons stay hidden, so only the exit is offered and nothing is recorded.
    FRACMC7->hide();
    TXTVALOR->setText(pedido_.valor ? pedido_.valor->formatar() : QString());
    TXTVALOR->setEnabled(!pedido_.valorFixo);
    if (pedido_.vencimento)
        MSKVENCIMENTO->setText(texto::FORMATAR_DATA(*pedido_.vencimento));
    // A due date supplied by the opener is locked in this state, whereas the receipt page fills it
    // in and leaves it editable.
    MSKVENCIMENTO->setEnabled(!pedido_.vencimento);
    const bool empresa = pedido_.pagador && pedido_.pagador->classe == u'J';
    OPTJ->setChecked(empresa);
    OPTF->setChecked(!empresa);
    FRAFISICA->setVisible(!empresa);
    FRAJURIDICA->setVisible(empresa);
    FRADATANASC->hide();
    FRAENDCLI->setVisible(CHKEND->isChecked());
}

// Requires pedido_.parcela to hold a value, as it is dereferenced without a test; iniciar checks
// this before calling. Missing amounts, dates and codes give blank labels. LIMPAR_CAMPOS does not
// touch these labels, so they can be filled before the payment state is entered.
void FINANCEIRO_SUBFRMCHEQUE::mostrarParcela()
{
    const ParcelaXmlCheque &x = *pedido_.parcela;
    LBLVNRXML->setText(QString::number(x.VNRXML));
    LBLnDup->setText(x.nDup);
    LBLvLIQUIDO->setText(x.vLiquido ? x.vLiquido->formatar() : QString());
    LBLdVenc->setText(textoOuVazio(x.dVenc));
    LBLvDUPLICATA->setText(x.vDup ? x.vDup->formatar() : QString());
    LBLITEM->setText(QString::number(x.ITEM));
    LBLNR_PAR->setText(x.NR_PAR);
    LBLDT_VENCTO->setText(textoOuVazio(x.DT_VCTO));
    LBLfOpfi->setText(numeroOuVazio(x.fOpfi));
    LBLOPFI->setText(numeroOuVazio(x.OPFI));
}

void FINANCEIRO_SUBFRMCHEQUE::OPT_PAGTO_CHQ_PROPRIO_Click()
{
    FRAOPFI_CtaCC_CHQ_PROPRIO->show();
}

void FINANCEIRO_SUBFRMCHEQUE::OPTF_Click()
{
    FRAFISICA->setVisible(OPTF->isChecked());
    FRAJURIDICA->setVisible(!OPTF->isChecked());
}

void FINANCEIRO_SUBFRMCHEQUE::OPTJ_Click()
{
    FRAFISICA->setVisible(!OPTJ->isChecked());
    FRAJURIDICA->setVisible(OPTJ->isChecked());
    if (OPTJ->isChecked())
        ui::primeiroNaTabulacao(MSKCNPJ);
}

// Going back to the client's own cheque reloads the payer's data, replacing what was typed for a
// third party wherever the register has a value.
void FINANCEIRO_SUBFRMCHEQUE::OPTPROPRIA_Click()
{
    guardar(p::MOSTRAR_CLIENTE, QStringLiteral("MOSTRAR_CLIENTE"), [this] { MOSTRAR_CLIENTE(); });
}

void FINANCEIRO_SUBFRMCHEQUE::OPTTER_Click()
{
    // A third party's cheque only with a manager's confirmation.
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), this)) {
        ui::MSG(QStringLiteral("ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO GERENTE"), QString(), this);
        // By the time this handler runs the user's click has already moved the option to
        // TERCEIROS. On refusal it is moved back, and the handler is called directly because
        // setChecked does not trigger it.
        OPTPROPRIA->setChecked(true);
        OPTPROPRIA_Click();
        return;
    }
    // The payer's name and documents have to go before a third party's are typed, or they would be
    // saved as the holder's. The name box is enabled again since MOSTRAR_CLIENTE locks it when a
    // client is found, and the address is cleared separately because LIMPAR_CAMPOS leaves it.
    guardar(ui::proc::LIMPAR_CAMPOS, QStringLiteral("LIMPAR_CAMPOS"), [this] { LIMPAR_CAMPOS(); });
    TXTTITULAR->setEnabled(true);
    TXTENDCLI->clear();
    ui::primeiroNaTabulacao(MSKCNPJ);
}

void FINANCEIRO_SUBFRMCHEQUE::CHKDATANASC_Click(QCheckBox *caixa)
{
    FRADATANASC->setVisible(caixa->isChecked());
}

void FINANCEIRO_SUBFRMCHEQUE::CHKEND_Click()
{
    FRAENDCLI->setVisible(CHKEND->isChecked());
}

// Looks the payer up in the client register by its CRS and fills holder, documents and address.
// Documents the register lacks leave their boxes as they were, and a class other than J or F fills
// none. Without a payer, or when the lookup finds nobody, the sole effect is that the holder's
// name can be typed.
void FINANCEIRO_SUBFRMCHEQUE::MOSTRAR_CLIENTE()
{
    bool encontrado = false;
    if (pedido_.pagador) {
        if (const std::optional<ClienteAntigo> c = clienteAntigo(pedido_.pagador->CRS)) {
            encontrado = true;
            TXTTITULAR->setText(c->RAZAO_SOCIAL.value_or(QString()));
            if (pedido_.pagador->classe == u'J') {
                if (c->CNPJ)
                    MSKCNPJ->setText(*c->CNPJ);
                // A company's state registration goes into the RG box because both are saved in
                // the same field, RGIE_CHQ.
                if (c->IE)
                    TXTRG->setText(*c->IE);
            } else if (pedido_.pagador->classe == u'F') {
                if (c->CPF)
                    MSKCPF->setText(*c->CPF);
                if (c->RG)
                    TXTRG->setText(*c->RG);
            }
            // Absent parts still leave their separating spaces: street "RUA A", number "10" and no
            // complement give "RUA A 10 " with a trailing space. gravarRecebimento trims the ends,
            // so an address with no parts at all is saved as empty.
            TXTENDCLI->setText(c->ENDERECO.value_or(QString()) + u' ' + c->NUMERO.value_or(QString()) + u' '
                               + c->COMPLEMENTO.value_or(QString()));
            FRAENDCLI->show();
            // Ticking the box in code does not call CHKEND_Click, which is why the frame is shown
            // explicitly beside it.
            CHKEND->setChecked(true);
        }
    }
    // The holder of a client's own cheque is the client; without one found the user types it.
    TXTTITULAR->setEnabled(!encontrado);
}

// Turns the chosen bank into its number, then uses that number and the holder's document to find
// an account already registered for the issuer. If there is one, an earlier cheque of that account
// fills in the fields. The document is read at this moment, so a CPF or CNPJ typed afterwards has
// no effect until a bank is picked again.
void FINANCEIRO_SUBFRMCHEQUE::CMBBANCO_Click()
{
    if (CMBBANCO->currentText().isEmpty())
        return;
    // A bank no longer in the register has no number: the number of a bank
    // chosen before is not kept (and saved) under this bank's name.
    LBLNRBANCO = numeroDoBanco(CMBBANCO->currentText());
    const QString documento = OPTF->isChecked() ? MSKCPF->text() : MSKCNPJ->text();
    // Without a bank number no account is searched for, and the result is the same as for an
    // issuer who has none.
    const std::optional<qint32> conta = LBLNRBANCO ? contaDoEmitente(documento, *LBLNRBANCO) : std::nullopt;
    // Assigned before the test below so that an account found for an earlier bank does not linger
    // when this one has none.
    LBLNRCADCTACHEQUE = conta;
    if (!conta)
        return;
    // Values the earlier cheque holds replace those on screen; those it lacks leave what was
    // typed. The cheque number itself is used for the search and is not changed.
    if (const std::optional<ChequeAnterior> a = chequeAnterior(*conta, TXTNRCHEQUE->text())) {
        if (a->CC_CHQ)
            TXTCONTA->setText(*a->CC_CHQ);
        if (a->AG_CHQ)
            TXTAGENCIA->setText(*a->AG_CHQ);
        // The box holds month and year, so the day is dropped: 15 March 2015 is shown as 03/2015
        // and later saved as the first of that month.
        if (a->CLIDESDE)
            MSKCTADESDE->setText(a->CLIDESDE->toString(QStringLiteral("MM/yyyy")));
        if (a->TITULAR_CHQ)
            TXTTITULAR->setText(*a->TITULAR_CHQ);
        // The stored field serves both an RG and a state registration, so it is copied when the
        // earlier cheque belongs to a natural person.
        if (a->TP_CC.value_or(QString()) == u"F" && a->RGIE_CHQ)
            TXTRG->setText(*a->RGIE_CHQ);
        if (a->NR_COMP)
            TXTCOMP->setText(*a->NR_COMP);
    }
    TXTAGENCIA->setFocus(Qt::OtherFocusReason);
}

// Handles key presses in the amount box and passes all other events to the base class. A key is
// reduced to a code, 13 for Enter, 8 for Backspace or the character's own value, and
// FILTRAR_TECLA_VALOR decides its fate from that code and the text already in the box.
bool FINANCEIRO_SUBFRMCHEQUE::eventFilter(QObject *alvo, QEvent *e)
{
    if (alvo == TXTVALOR && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        int codigo = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            codigo = 13;
        else if (k->key() == Qt::Key_Backspace)
            codigo = 8;
        else if (!k->text().isEmpty() && k->text().at(0).isPrint())
            codigo = k->text().at(0).unicode();
        // Keys without a printable character are not judged here. Pasted text does not arrive
        // character by character either, so consistirRecebimento has to parse the whole amount
        // again.
        if (codigo == 0)
            return ui::Tela::eventFilter(alvo, e); // movement keys
        bool descartar = false;
        guardar(0, QStringLiteral("TXTVALOR_KeyPress "), [&] {
            switch (texto::FILTRAR_TECLA_VALOR(codigo, TXTVALOR->text())) {
            case texto::TeclaValor::Aceitar: break;
            case texto::TeclaValor::Enter:
                // Marked as consumed before confirming, so that the same Enter does not go on to
                // the box or the dialog after the confirmation has run.
                descartar = true;
                guardar(p::BtConfirmar_Click, QStringLiteral("BTCONFIRMAR_Click"), [this] { BtConfirmar_Click(); });
                break;
            case texto::TeclaValor::Descartar: descartar = true; break;
            }
        });
        // True swallows the key. False lets the box handle it as usual, without asking the base
        // class's filter.
        return descartar;
    }
    return ui::Tela::eventFilter(alvo, e);
}

// Shows the message at once and returns an inconsistency marked as already shown, which still
// names the control at fault. Checks that return an Inconsistencia with a text of its own, like
// the account-since one, leave the display to whoever receives it.
std::optional<ui::Inconsistencia> FINANCEIRO_SUBFRMCHEQUE::falha(const QString &texto, QWidget *controle)
{
    ui::Mensagens::atual().mostrar(this, texto, kTituloMensagem, ui::Mensagens::Icone::Informacao,
                                   ui::Mensagens::Botoes::Ok);
    return ui::Inconsistencia::jaMostrada(controle);
}

// Picks the checks by state. The start state has none, which lets nothing through, because
// BtConfirmar_Click stops there before validating.
std::optional<ui::Inconsistencia> FINANCEIRO_SUBFRMCHEQUE::CONSISTE()
{
    if (LBLPROCESSO == kReceber)
        return consistirRecebimento();
    if (LBLPROCESSO == kPagamento)
        return consistirPagamento();
    return std::nullopt;
}

// Checks stop at the first failure, so their order is the order in which the user sees the
// messages. Bank, account-since month, cheque number, compensation and account are required on
// every receipt; most other fields become mandatory when a consultation is ticked. Amount and due
// date may otherwise be empty, but must be readable if filled in.
std::optional<ui::Inconsistencia> FINANCEIRO_SUBFRMCHEQUE::consistirRecebimento()
{
    if (CMBBANCO->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O BANCO !"), CMBBANCO);
    // A month that is no month is as good as none.
    if (MSKCTADESDE->vazia() || !texto::checarMesAno(MSKCTADESDE->text(), db::anoCadastrado))
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A CONTA DESDE "), MSKCTADESDE, QString()};
    if (TXTNRCHEQUE->text().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O NR. DO CHEQUE !"), TXTNRCHEQUE);
    // Separate from the check on the bank's name: a bank can be selected in the list and still
    // have no number in the register, and the save needs the number.
    if (!LBLNRBANCO)
        return falha(QStringLiteral("FAVOR INFORMAR O NR. O CODIGO DO BANCO !"), CMBBANCO);
    if (TXTCOMP->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A PRACA DE COMPENSAÇÃO !"), TXTCOMP);
    // The consultations asked for on this cheque decide how much is required.
    const bool consulta = CHKSERASA->isChecked() || CHKAC->isChecked();
    if (consulta && MSKNASCIMENTO->vazia())
        return falha(QStringLiteral("FAVOR INFORMAR A DATA DE NASCIMENTO !"), MSKNASCIMENTO);
    if (TXTCONTA->text().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A CONTA DO CHEQUE !"), TXTCONTA);
    if (consulta) {
        if (OPTF->isChecked() && MSKCPF->vazia())
            return falha(QStringLiteral("FAVOR INFORMAR O CPF DO TITULAR DO CHEQUE !"), MSKCPF);
        if (OPTF->isChecked() && TXTRG->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O RG DO TITULAR DO CHEQUE !"), TXTRG);
        if (!OPTF->isChecked() && MSKCNPJ->vazia())
            return falha(QStringLiteral("FAVOR INFORMAR O CNPJ DO TITULAR DO CHEQUE !"), MSKCNPJ);
        if (TXTAGENCIA->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A AGÊNCIA DO CHEQUE !"), TXTAGENCIA);
        if (TXTTITULAR->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O TITULAR DA CONTA !"), TXTTITULAR);
        // The three code boxes are visible for CMC7 entry alone, so a manually entered cheque must
        // not be refused for leaving them empty.
        if (pedido_.entrada == EntradaCheque::Cmc7) {
            const std::pair<QLineEdit *, const char *> cmc7[] = {{TXTC1, "FAVOR INFORMAR O C1 DO CHEQUE !"},
                                                                 {TXTC2, "FAVOR INFORMAR O C2 DO CHEQUE !"},
                                                                 {TXTC3, "FAVOR INFORMAR O C3 DO CHEQUE !"}};
            for (const auto &[caixa, texto] : cmc7)
                if (caixa->text().trimmed().isEmpty())
                    return falha(QString::fromUtf8(texto), caixa);
        }
        if (TXTCOMP->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O CODIGO DE COMPENSAÇÃO (COMP) DO CHEQUE !"), TXTCOMP);
        if (TXTSERIE->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A SERIE DO CHEQUE !"), TXTSERIE);
        if (TXTVALOR->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O VALOR DO CHEQUE !"), TXTVALOR);
        if (TXTDDD->text().trimmed().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O DDD DO TELEFONE DO CHEQUE !"), TXTDDD);
        if (MSKVENCIMENTO->vazia())
            return falha(QStringLiteral("FAVOR INFORMAR A DATA DE VENCIMENTO !"), MSKVENCIMENTO);
        // For this origin a cheque due on the session's own date is refused. Both sides are
        // compared as text, which works as long as the box and FORMATAR_DATA write a date the same
        // way. Like its neighbours, this check runs when a consultation is ticked.
        if (pedido_.origem == u"FACTORY" && MSKVENCIMENTO->text() == texto::FORMATAR_DATA(sessao().data))
            return falha(QStringLiteral("A DATA DE VENCIMENTO E A MESMA DE EMISSAO FAVOR VERIFICAR !"),
                         MSKVENCIMENTO);
    }
    // What is typed is stored as money and as a date: a value or a day that is
    // none is refused rather than lost (a third decimal is a value, kept to the cent).
    // A pasted minus makes no cheque amount either.
    if (!TXTVALOR->text().trimmed().isEmpty()) {
        // Parsed with the same rounding as in gravarRecebimento, so what is accepted here is what
        // gets stored: 10,555 becomes 10,56. Amounts below zero are refused, while 0,00 passes.
        const auto valor = texto::Dinheiro::doBrasil(TXTVALOR->text(), texto::Arredondamento::MetadeParaCima);
        if (!valor || *valor < texto::Dinheiro())
            return falha(QStringLiteral("FAVOR INFORMAR O VALOR DO CHEQUE !"), TXTVALOR);
    }
    if (!MSKVENCIMENTO->vazia() && !texto::lerDataBrasil(MSKVENCIMENTO->text()))
        return falha(QStringLiteral("FAVOR INFORMAR A DATA DE VENCIMENTO !"), MSKVENCIMENTO);
    return std::nullopt;
}

// A payment needs the account and the cheque number and nothing more; the instalment's data come
// from the request and cannot be edited here.
std::optional<ui::Inconsistencia> FINANCEIRO_SUBFRMCHEQUE::consistirPagamento()
{
    if (CMBCONTA_CORRENTE->currentText().isEmpty())
        return falha(QStringLiteral("POR FAVOR INFORME O NUMERO DA CONTA CORRENTE !"), CMBCONTA_CORRENTE);
    if (TXTNRCHQ->text().isEmpty())
        return falha(QStringLiteral("POR FAVOR INFORME O NUMERO DO CHEQUE !"), TXTNRCHQ);
    return std::nullopt;
}

// Reached from the button and from Enter in the amount box. It validates, runs the save of the
// current state and closes the screen if a result came out. A save that fails leaves resultado_
// unset, so the screen stays open with the typed data and can be confirmed again.
void FINANCEIRO_SUBFRMCHEQUE::BtConfirmar_Click()
{
    if (LBLPROCESSO != kReceber && LBLPROCESSO != kPagamento)
        return;
    if (!consistir())
        return;
    if (LBLPROCESSO == kReceber) {
        // Carries a failure of a single step out of the first guardar. Left to escape there, it
        // would be reported under GRAVAR_FIN_CHQ_CADCTACHQUE; thrown again inside a second
        // guardar, it is reported with the procedure and name it brought along.
        std::optional<db::FalhaDoPasso> falhaDoCheque;
        guardar(p::GRAVAR_FIN_CHQ_CADCTACHQUE, QStringLiteral("GRAVAR_FIN_CHQ_CADCTACHQUE"), [this, &falhaDoCheque] {
            try {
                gravarRecebimento();
            } catch (const db::FalhaDoPasso &f) {
                falhaDoCheque.emplace(f);
            }
        });
        // The cheque's row has a writer and a tag of its own.
        if (falhaDoCheque)
            guardar(falhaDoCheque->procedimento, falhaDoCheque->nome, [&falhaDoCheque] { throw *falhaDoCheque; });
    } else if (LBLPROCESSO == kPagamento)
        guardar(etiqueta(0), QStringLiteral("GRAVAR_XML_COBRANCA_DETALHE"), [this] { gravarPagamento(); });
    // resultado_ is assigned as the last step of both saves, so its presence means that everything
    // before it succeeded.
    if (resultado_)
        accept();
}

// Builds the cheque from the fields, writes it or leaves the writing to the opener, and prepares
// the result. It relies on consistirRecebimento having passed: amount and date are parsed again
// without testing for failure.
void FINANCEIRO_SUBFRMCHEQUE::gravarRecebimento()
{
    ChequeRecebido q;
    // The check on the bank number has already run, so the fallback of 0 is not expected to be
    // stored.
    q.NR_BCO = LBLNRBANCO.value_or(0);
    q.NR_CHQ = TXTNRCHEQUE->text().trimmed();
    q.CC_CHQ = TXTCONTA->text().trimmed();
    q.AG_CHQ = TXTAGENCIA->text().trimmed();
    q.NR_COMP = TXTCOMP->text().trimmed();
    q.TITULAR_CHQ = TXTTITULAR->text().trimmed();
    q.pessoaFisica = OPTF->isChecked();
    // An unfilled masked box is saved as empty text, rather than as whatever the box returns while
    // nothing has been typed.
    q.CPF = MSKCPF->vazia() ? QString() : MSKCPF->text();
    q.CNPJ = MSKCNPJ->vazia() ? QString() : MSKCNPJ->text();
    q.RGIE_CHQ = TXTRG->text().trimmed();
    // The box has no day, so the first is put in front: 03/2015 is read as 01/03/2015. A text that
    // still gives no valid date leaves the field unset.
    if (const auto mes = QDate::fromString(QStringLiteral("01/") + MSKCTADESDE->text(), QStringLiteral("dd/MM/yyyy"));
        mes.isValid())
        q.clienteDesde = mes;
    q.DDD = TXTDDD->text().trimmed();
    q.TEL_CHQ = MSKFONE->text();
    q.END_CLIBALCAO = TXTENDCLI->text().trimmed();
    if (!TXTVALOR->text().trimmed().isEmpty())
        q.valor = texto::Dinheiro::doBrasil(TXTVALOR->text(), texto::Arredondamento::MetadeParaCima);
    if (!MSKVENCIMENTO->vazia()) {
        // The due date is kept twice, as the text typed and as a real date; both come from the
        // same box and must stay in step.
        q.DT_CHQ = MSKVENCIMENTO->text();
        q.vencimento = texto::lerDataBrasil(MSKVENCIMENTO->text());
    }
    q.pagador = pedido_.pagador;
    q.NR_FATURA = pedido_.NR_FATURA;

    // Exactly one of two fields tells the opener what happened: aGravar holds the complete cheque
    // when the opener must write it, and CTACHQ holds what the writer returned when it was written
    // here. The remaining fields are filled alike in both cases.
    ChequeCapturado r;
    r.modo = ModoCheque::Receber;
    // An opener that saves the cheque with its own rows gets it back unwritten.
    if (pedido_.gravarNoSalvar)
        r.aGravar = q;
    else
        r.CTACHQ = gravarChequeRecebido(q, sessao().data, db::horaBanco());
    r.NR_CHQ = q.NR_CHQ;
    r.NR_BCO = q.NR_BCO;
    r.agencia = q.AG_CHQ;
    r.conta = q.CC_CHQ;
    r.valor = q.valor;
    r.vencimento = q.vencimento;
    resultado_ = r;
}

// Records the instalment first, if the request brought one, and then builds the result. The cheque
// number and the chosen account are not passed to that write; they leave the screen in the result
// alone, for the opener to use.
void FINANCEIRO_SUBFRMCHEQUE::gravarPagamento()
{
    if (pedido_.parcela)
        gravarParcelaXml(*pedido_.parcela);
    ChequeCapturado r;
    r.modo = ModoCheque::Pagamento;
    r.NR_CHQ = TXTNRCHQ->text().trimmed();
    // Reads the account code stored with the item by CARREGAR_CONTACORRENTE. With nothing selected
    // this would give 0, which consistirPagamento prevents by requiring an account.
    r.cCTA = CMBCONTA_CORRENTE->currentData().toInt();
    resultado_ = r;
}

// Runs the whole capture and returns the cheque, or nothing when the user left without confirming.
// The call blocks while the modal screen is open.
std::optional<ChequeCapturado> capturarCheque(const db::Sessao &sessao, const PedidoCheque &pedido, QWidget *pai)
{
    // The screen may be destroyed while it is open, for instance along with its parent. QPointer
    // then becomes null, and the test after the modal call returns without touching the dead
    // object.
    QPointer<FINANCEIRO_SUBFRMCHEQUE> tela = new FINANCEIRO_SUBFRMCHEQUE(sessao, pedido, pai);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
    if (!tela)
        return std::nullopt;
    // The result belongs to the screen, so it is copied before the screen is deleted below.
    // Without that deletion each closed screen would stay in memory until its parent is destroyed.
    std::optional<ChequeCapturado> r;
    if (const std::optional<ChequeCapturado> &capturado = tela->resultado())
        r.emplace(*capturado);
    // A screen still open is the test navigator's to drive; a closed one is done.
    if (!tela->isVisible())
        delete tela.data();
    return r;
}

} // namespace arv::tesouraria
