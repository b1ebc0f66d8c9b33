/*
 * Builds the card statement screen and runs its chain of choices: action, then card or
 * administrator, then task, then detail. The constructor creates the widgets, montar() lays them
 * out and ligarEventos() ties them to their handlers, while the overridden steps of ui::Tela fill
 * the lists and show or hide parts according to the mode in LBLPROCESSO. The handlers keep little
 * state of their own: they reread CMBSEL and CMBSELOPCAO by their text. A text added to a list and
 * the one it is compared with must therefore match to the letter, accents included.
 */
#include "finance/treasury/card_statement/financeiro_frmconta_cartao.h"

#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "finance/treasury/card_statement/conta_cartao_comum.h"
#include "finance/treasury/card_statement/conta_cartao_dados.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;
namespace cc = contacartao;
using cc::s;

// The widget members are const pointers, so they are created here in the initialiser list and
// never replaced; each gets this screen as parent, and Qt deletes it with the screen. Overrides of
// this class cannot be reached from the base constructor, which is why the first step is started
// from outside, by INICIAR_TELA() in the opening function.
FINANCEIRO_FRMCONTA_CARTAO::FINANCEIRO_FRMCONTA_CARTAO(const db::Sessao &sessao, const QString &moedaPadrao,
                                                       QWidget *pai)
    : ui::Tela(u'F', cc::kForm, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLSELECAO(kit::rotulo(this, "LBLSELECAO")),
      LBLOPCAO(kit::legenda(this, QStringLiteral("CARTAO CREDITO"), "LBLOPCAO")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.largura = 22})),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", {.quebra = true})),
      LBLSELOPCAO(kit::legenda(this, QStringLiteral("OPÇÃO"), "LBLSELOPCAO")),
      CMBSELOPCAO(kit::lista(this, "CMBSELOPCAO", {.largura = 16})),
      CMBESCOLHA(kit::lista(this, "CMBESCOLHA", {.largura = 18})),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRATIPOPAG(kit::quadro(this, "FRATIPOPAG", QStringLiteral("TIPO PAGAMENTO"))),
      LBLTIPOPAGTO(kit::valor(this, "LBLTIPOPAGTO")),
      GRIDPARCELA(nomeado(new ui::Grade(this), "GRIDPARCELA")),
      FRAADM(kit::quadro(this, "FRAADM")),
      MSKEMISSAO(kit::caixaMascara(this, "MSKEMISSAO")),
      LBLAD(kit::valor(this, "LBLAD")),
      LBLCODAD(kit::valor(this, "LBLCODAD")),
      LBLNRCARTAO(kit::valor(this, "LBLNRCARTAO")),
      LBLTITULAR(kit::valor(this, "LBLTITULAR")),
      LBLDIA(kit::valor(this, "LBLDIA")),
      LBLVLPAGO(kit::valor(this, "LBLVLPAGO")),
      LBLDUPLICATA(kit::valor(this, "LBLDUPLICATA")),
      LBLORPAG(kit::valor(this, "LBLORPAG")),
      FRAPAGTO(kit::quadro(this, "FRAPAGTO", QStringLiteral("DADOS DO PAGAMENTO"))),
      CMBMES(kit::lista(this, "CMBMES", {.largura = 11})),
      CMBANO(kit::lista(this, "CMBANO", {.largura = 5})),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")),
      LBLMJUROS(kit::legenda(this, QStringLiteral("JUROS"), "LBLMJUROS")),
      CMBJUROS(kit::lista(this, "CMBJUROS", {.largura = 10})),
      FRAJUROS(kit::quadro(this, "FRAJUROS")),
      LBLMTAXA(kit::legenda(this, QStringLiteral("TAXA"), "LBLMTAXA")),
      TXTTAXA(kit::caixa(this, "TXTTAXA", {.maximo = 10, .alinhamento = Qt::AlignRight, .largura = 80})),
      LBLMTAC(kit::legenda(this, QStringLiteral("TAC"), "LBLMTAC")),
      TXTTAC(kit::caixa(this, "TXTTAC", {.maximo = 15, .alinhamento = Qt::AlignRight, .largura = 100})),
      LBLMPARCELA(kit::legenda(this, QStringLiteral("PARCELAS"), "LBLMPARCELA")),
      CMBPARCELA(kit::lista(this, "CMBPARCELA", {.largura = 4})),
      LBLMVLPARCELA(kit::legenda(this, QStringLiteral("VALOR PARCELA"), "LBLMVLPARCELA")),
      LBLVLPARCELA(kit::valor(this, "LBLVLPARCELA")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTPAGAR(kit::botao(this, "BTPAGAR", QStringLiteral("PAGAR"))),
      moedaPadrao_(moedaPadrao)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("CARTAO DE CREDITO"));
    // The names this screen records its errors under.
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTOES "));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    // The buttons taken from the base are null until montar() has run, and MOSTRAR_BOTOES()
    // dereferences them without a check, so no step of the screen may run before this.
    montar();
    ligarEventos();
    // 12000 by 9000 twips, as the screen was always drawn.
    resize(800, 600);
}

FINANCEIRO_FRMCONTA_CARTAO::~FINANCEIRO_FRMCONTA_CARTAO()
{
    // Done here, while the object is still whole: the child widgets are deleted later by the
    // QWidget base, when the members of this class are already gone.
    desligarControles();
}

// Runs once, from the constructor. The buttons other than BTPAGAR belong to the base; here they
// are fetched, captioned and put in the order of this screen.
void FINANCEIRO_FRMCONTA_CARTAO::montar()
{
    BTSALVAR = nomeado(botao(Botao::BTSALVAR), "BTSALVAR");
    BTSALVAR->setText(QStringLiteral("Salvar"));
    BTCANCELAR = nomeado(botao(Botao::BtCancelar), "BTCANCELAR");
    BTCANCELAR->setText(QStringLiteral("Cancelar"));
    // Offered once a list is loaded; no listing of the card lists is built, so it
    // stands there unusable.
    BtImp = botao(Botao::BtImp);
    BtImp->setText(QStringLiteral("Im&primir"));
    BtImp->setEnabled(false);
    BTAJUDA = botao(Botao::BTAJUDA);
    BTAJUDA->setText(QStringLiteral("AJ&UDA"));
    // Read once, when the screen is built; the mode changes below show the help button but do not
    // enable or disable it.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    BTSAIR = nomeado(botao(Botao::BTSAIR), "BTSAIR");
    BTSAIR->setText(QStringLiteral("Sair"));
    // The row runs along the top edge.
    porNoAlto({BTPAGAR, BTSALVAR, BTCANCELAR, BtImp, BTAJUDA, BTSAIR});

    // Lists are only picked.
    for (QComboBox *c : {CMBOPCAO, CMBSELOPCAO, CMBESCOLHA, CMBMES, CMBANO, CMBJUROS, CMBPARCELA})
        ui::eventos::semDigitacao(c);

    // A widget sits in one layout at a time, so CMBSEL leaves the base's action row before the
    // grid takes it. The grid also makes it a child of FRAOPCAO, so hiding that frame hides the
    // action list too.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(LBLSELECAO, 0, 0, 1, 2);
    opcao->addWidget(CMBSEL, 1, 0, 1, 2);
    opcao->addWidget(LBLOPCAO, 0, 2);
    opcao->addWidget(CMBOPCAO, 1, 2);
    opcao->addWidget(LBLSELOPCAO, 0, 3);
    opcao->addWidget(CMBSELOPCAO, 1, 3);
    opcao->addWidget(CMBESCOLHA, 1, 4);
    opcao->addWidget(LBLAJUDA, 2, 0, 1, 6);
    // Columns 0 to 4 hold the lists. Column 5 is empty and takes the spare width, which keeps the
    // lists together at the left; the help line spans all six.
    opcao->setColumnStretch(5, 1);
    CMBSEL->setMinimumContentsLength(18);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));

    // "Tab 0": the bill's payment type.
    auto *tipo = new QHBoxLayout(FRATIPOPAG);
    tipo->addWidget(LBLTIPOPAGTO);
    auto *pagina0 = new QWidget(TABGERAL);
    auto *l0 = new QHBoxLayout(pagina0);
    l0->addWidget(FRATIPOPAG);
    l0->addWidget(GRIDPARCELA, 1);
    GRIDPARCELA->setMaximumHeight(90);
    // Pages must be added in the order of the enum Pagina, because its values are used as tab
    // indexes: TipoPagamento is 0, Cartao 1 and Pagamento 2.
    TABGERAL->addTab(pagina0, QStringLiteral("Tab 0"));

    // "Tab 1": the bill and the card.
    auto *adm = new QGridLayout(FRAADM);
    // Each call fills two columns, the caption in coluna and the widget in the next. par(0, 2,
    // ...) puts its caption in column 2 and LBLAD in column 3, so LBLCODAD, which has no caption,
    // goes to column 4.
    auto par = [adm, this](int linha, int coluna, const QString &legenda, QWidget *w) {
        adm->addWidget(kit::legenda(FRAADM, legenda), linha, coluna);
        adm->addWidget(w, linha, coluna + 1);
    };
    par(0, 0, QStringLiteral("DT EMISSÃO:"), MSKEMISSAO);
    par(0, 2, QStringLiteral("ADMINISTRADORA DE CARTÃO:"), LBLAD);
    adm->addWidget(LBLCODAD, 0, 4);
    par(1, 0, QStringLiteral("NR CARTÃO:"), LBLNRCARTAO);
    par(1, 2, QStringLiteral("TITULAR CARTÃO"), LBLTITULAR);
    par(1, 4, QStringLiteral("DIA "), LBLDIA);
    par(2, 0, QStringLiteral("VALOR:"), LBLVLPAGO);
    par(2, 2, QStringLiteral("DUPLICATA"), LBLDUPLICATA);
    par(2, 4, QStringLiteral("DOCUMENTO"), LBLORPAG);
    // Column 3 holds the administrator, the holder and the duplicata, and gets the spare width.
    adm->setColumnStretch(3, 1);
    MSKEMISSAO->setEnabled(false);
    auto *pagina1 = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina1))->addWidget(FRAADM);
    TABGERAL->addTab(pagina1, QStringLiteral("Tab 1"));

    // "Tab 2": the payment.
    auto *juros = new QHBoxLayout(FRAJUROS);
    juros->setContentsMargins(4, 0, 4, 0);
    juros->addWidget(LBLMTAXA);
    juros->addWidget(TXTTAXA);
    juros->addWidget(LBLMTAC);
    juros->addWidget(TXTTAC);
    auto *pagto = new QGridLayout(FRAPAGTO);
    pagto->addWidget(kit::legenda(FRAPAGTO, QStringLiteral("MES")), 0, 0);
    pagto->addWidget(CMBMES, 1, 0);
    pagto->addWidget(kit::legenda(FRAPAGTO, QStringLiteral("ANO")), 0, 1);
    pagto->addWidget(CMBANO, 1, 1);
    pagto->addWidget(kit::legenda(FRAPAGTO, QStringLiteral("VENCIMENTO")), 0, 2);
    pagto->addWidget(MSKVENCIMENTO, 1, 2);
    pagto->addWidget(LBLMJUROS, 0, 3);
    pagto->addWidget(CMBJUROS, 1, 3);
    pagto->addWidget(FRAJUROS, 1, 4);
    pagto->addWidget(LBLMPARCELA, 0, 5);
    pagto->addWidget(CMBPARCELA, 1, 5);
    pagto->addWidget(LBLMVLPARCELA, 0, 6);
    pagto->addWidget(LBLVLPARCELA, 1, 6);
    pagto->setColumnStretch(7, 1);
    auto *pagina2 = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina2))->addWidget(FRAPAGTO);
    TABGERAL->addTab(pagina2, QStringLiteral("Tab 2"));

    // The local variable hides the method of the same name, so the call needs this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL);
    // The stretch of 1 gives the list the height left over by the frame and the tabs, and more of
    // it when the tabs are hidden.
    corpo->addWidget(GRIDDADOS, 1);
    // These appear as the choices are made: CMBOPCAO_Click() shows the task list and its caption,
    // CMBSELOPCAO_Click() the detail list.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLSELOPCAO, CMBSELOPCAO, CMBESCOLHA})
        w->hide();
}

// Each handler is registered with its procedure code and name. Lists go through aoEscolher and the
// pay button through aoClicarBotao; the grid has its own signal and is wrapped in guardar by hand.
void FINANCEIRO_FRMCONTA_CARTAO::ligarEventos()
{
    aoEscolher(CMBOPCAO, cc::proc::CMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    aoEscolher(CMBSELOPCAO, cc::proc::CMBSELOPCAO_Click, QStringLiteral("CMBSELOPCAO_Click"),
               [this] { CMBSELOPCAO_Click(); });
    aoEscolher(CMBESCOLHA, cc::proc::CMBESCOLHA_Click, QStringLiteral("CMBESCOLHA_Click"),
               [this] { CMBESCOLHA_Click(); });
    aoEscolher(CMBANO, cc::proc::CMBANO_Click, QStringLiteral("CMBANO_Click"), [this] { CMBANO_Click(); });
    aoEscolher(CMBMES, cc::proc::CMBMES_Click, QStringLiteral("CMBMES_Click"), [this] { CMBMES_Click(); });
    aoEscolher(CMBJUROS, cc::proc::CMBJUROS_Click, QStringLiteral("CMBJUROS_Click"), [this] { CMBJUROS_Click(); });
    aoEscolher(CMBPARCELA, cc::proc::CMBPARCELA_Click, QStringLiteral("CMBPARCELA_Click"),
               [this] { CMBPARCELA_Click(); });
    // The save reads the rate and fee as they stand: the value shown follows them.
    for (QLineEdit *c : {TXTTAXA, TXTTAC})
        connect(c, &QLineEdit::textChanged, this, [this] { mostrarParcela(); });
    aoClicarBotao(BTPAGAR, cc::proc::BTPAGAR_Click, QStringLiteral("BTPAGAR_Click"), [this] { BTPAGAR_Click(); });
    // The signal carries the row and column clicked, but the lambda drops them, so
    // GRIDDADOS_Click() has to find the row by itself.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(cc::proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
}

// ---- modes ----

QString FINANCEIRO_FRMCONTA_CARTAO::modoDoPasso(qint32)
{
    // The action names the side: paying with a card, or receiving from an administrator.
    const QString acao = CMBSEL->currentText();
    if (acao == QStringView(cc::kDespesa))
        return s(cc::kPagar);
    if (acao == QStringView(cc::kReceita))
        return s(cc::kReceber);
    // With no action chosen CMBSEL has an empty text, which matches neither side and gives an
    // empty mode.
    return QString();
}

void FINANCEIRO_FRMCONTA_CARTAO::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
    // The qualified name is needed: the base has a LBLSELECAO that holds the text, hidden in this
    // class by the label of the same name.
    LBLSELECAO->setText(ui::Tela::LBLSELECAO);
}

// Clears the action and the due date and nothing else. An empty action makes modoDoPasso() return
// an empty mode and CMBSELOPCAO_Click() leave at once.
void FINANCEIRO_FRMCONTA_CARTAO::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    MSKVENCIMENTO->clear();
}

// Loads lists for the pay and receive modes. Each list is cleared first, so entering a mode again
// does not double its items. The payment mode loads nothing here and works with what the pay mode
// left in the month, year, instalment and interest lists.
void FINANCEIRO_FRMCONTA_CARTAO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == QStringView(cc::kPagar)) {
        CMBMES->clear();
        CMBMES->addItems(cc::meses());
        CMBANO->clear();
        CMBANO->addItems(cc::anos());
        CMBPARCELA->clear();
        // The list runs from 2 to 12, eleven entries, so the index is not the count: index 0 means
        // 2 instalments and index 10 means 12.
        for (int n = 2; n <= 12; ++n)
            CMBPARCELA->addItem(QString::number(n));
        CMBJUROS->clear();
        CMBJUROS->addItems({s(cc::kSemJuros), s(cc::kComJuros)});
        // Without interest is the starting option, so unlike the lists below this one is never
        // left without a choice after loading.
        CMBJUROS->setCurrentIndex(0);
        // Qt selects the first item when an empty list receives items. Going back to -1 makes the
        // user choose, instead of starting on the first month, the first year and 2 instalments.
        for (QComboBox *c : {CMBMES, CMBANO, CMBPARCELA})
            c->setCurrentIndex(-1);
        CMBOPCAO->clear();
        const QStringList cartoes = cc::cartoesPagar();
        // The message does not stop the step: the mode goes on with an empty card list, and
        // CMBOPCAO_Click() ignores an empty text.
        if (cartoes.isEmpty())
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(),
                    this);
        CMBOPCAO->addItems(cartoes);
        CMBOPCAO->setCurrentIndex(-1);
    } else if (LBLPROCESSO == QStringView(cc::kReceber)) {
        CMBOPCAO->clear();
        CMBOPCAO->addItems(cc::administradoras());
        CMBOPCAO->setCurrentIndex(-1);
    }
}

// Hides first, then shows by mode. INICIAR ends with help, cancel and exit; the payment mode with
// help, cancel and save; other modes with help and cancel. BTPAGAR stays hidden in every mode, so
// a change of step withdraws an earlier offer to pay.
void FINANCEIRO_FRMCONTA_CARTAO::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTSALVAR, BTPAGAR, BtImp, BTSAIR})
        b->hide();
    BTAJUDA->show();
    BTCANCELAR->show();
    BTSAIR->setVisible(LBLPROCESSO == ui::modo::INICIAR);
    BTSALVAR->setVisible(LBLPROCESSO == QStringView(cc::kPagto));
}

void FINANCEIRO_FRMCONTA_CARTAO::MOSTRAR_OBJETOS()
{
    // The screen is first stripped of the frame, the option list and the tabs, then each mode
    // shows its own part. GRIDDADOS is not in that sweep, so the list stays in view when the mode
    // changes.
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, LBLOPCAO, TABGERAL})
        w->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);

    if (LBLPROCESSO == ui::modo::INICIAR) {
        // The task and detail lists keep what the cascade left: they are hidden only
        // when the screen is loaded.
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        guardar(cc::proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        GRIDDADOS->show();
    } else if (LBLPROCESSO == QStringView(cc::kPagar) || LBLPROCESSO == QStringView(cc::kReceber)) {
        FRAOPCAO->show();
        LBLOPCAO->setText(LBLPROCESSO == QStringView(cc::kPagar) ? QStringLiteral("CARTAO CREDITO")
                                                                  : QStringLiteral("ADMINISTRADORA"));
        LBLOPCAO->show();
        CMBOPCAO->show();
    } else if (LBLPROCESSO == QStringView(cc::kPagto)) {
        // The payment tab alone; the bill and card it pays stay in their labels.
        TABGERAL->setTabVisible(Pagamento, true);
        FRAPAGTO->show();
        TABGERAL->show();
        TABGERAL->setCurrentIndex(Pagamento);
        // Called directly because the interest option may still be the one preset on loading, with
        // no pick by the user to run its handler.
        guardar(cc::proc::CMBJUROS_Click, QStringLiteral("CMBJUROS_Click"), [this] { CMBJUROS_Click(); });
        // Cleared after the interest handler, not before: a change of TXTTAXA or TXTTAC there
        // would run mostrarParcela() and could fill the label again.
        LBLVLPARCELA->clear();
        guardar(cc::proc::CALCULAR_VENCIMENTO, QStringLiteral("CALCULAR_VENCIMENTO"),
                [this] { CALCULAR_VENCIMENTO(); });
    }
}

// ---- the cascade ----

void FINANCEIRO_FRMCONTA_CARTAO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // The list and the bill clicked on it were the earlier card's: a bill of one card
    // would be shown, and offered for payment, beside another card's administrator.
    guardar(cc::proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    BTPAGAR->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    TABGERAL->hide();
    LBLSELOPCAO->show();
    CMBSELOPCAO->show();
    // The tasks depend on the action, so they are rebuilt at each card or administrator picked. An
    // action that is neither of the two leaves the list empty.
    CMBSELOPCAO->clear();
    const QString acao = CMBSEL->currentText();
    if (acao == QStringView(cc::kDespesa))
        CMBSELOPCAO->addItems({QStringLiteral("CONSULTA"), QStringLiteral("PAGAMENTO"), QStringLiteral("MANUTENÇÃO"),
                               QStringLiteral("PENDENCIAS")});
    else if (acao == QStringView(cc::kReceita))
        CMBSELOPCAO->addItems({QStringLiteral("CONSULTA"), QStringLiteral("RECEITA"), QStringLiteral("MANUTENÇÃO"),
                               QStringLiteral("ORPAG")});
    CMBSELOPCAO->setCurrentIndex(-1);
}

// Decides from the action and the task together, since CONSULTA and MANUTENÇÃO exist on both
// sides. MANUTENÇÃO under the pay action loads the grid with movements, while under the receive
// action it offers two details and loads nothing.
void FINANCEIRO_FRMCONTA_CARTAO::CMBSELOPCAO_Click()
{
    const QString acao = CMBSEL->currentText();
    if (acao.isEmpty())
        return;
    CMBESCOLHA->show();
    const QString tarefa = CMBSELOPCAO->currentText();
    const QStringList consulta{QStringLiteral("FATURAS PENDENTES"), QStringLiteral("EXTRATO MES/ANO"),
                               QStringLiteral("EXTRATO ATUAL"), QStringLiteral("RAZAO SOCIAL"), QStringLiteral("MES")};
    // Replaces the whole detail list and leaves it without a choice; an empty list of items just
    // empties it.
    auto detalhes = [this](const QStringList &itens) {
        CMBESCOLHA->clear();
        CMBESCOLHA->addItems(itens);
        CMBESCOLHA->setCurrentIndex(-1);
    };
    // Two tasks of this side go straight to a grid load. A task that matches no branch leaves the
    // detail list as it stood.
    if (acao == QStringView(cc::kDespesa)) {
        if (tarefa == u"CONSULTA")
            detalhes(consulta);
        else if (tarefa == u"MANUTENÇÃO")
            guardar(cc::proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"),
                    [this] { CARREGAR_GRIDDADOS(); });
        else if (tarefa == u"PENDENCIAS")
            guardar(cc::proc::CARREGAR_GRIDDUPLICATA, QStringLiteral("CARREGAR_GRIDDUPLICATA"),
                    [this] { CARREGAR_GRIDDUPLICATA(); });
    } else if (acao == QStringView(cc::kReceita)) {
        // This side fills the detail list for each task. ORPAG has no details, so it reaches the
        // last branch, which removes those of the task chosen before.
        if (tarefa == u"CONSULTA")
            detalhes(consulta);
        else if (tarefa == u"RECEITA")
            detalhes({QStringLiteral("BAIXAR CREDITO"), QStringLiteral("EXTORNAR CREDITO")});
        else if (tarefa == u"MANUTENÇÃO")
            detalhes({QStringLiteral("ALTERAR FATURA"), QStringLiteral("EXTORNAR FATURA")});
        else
            detalhes({});
    }
}

void FINANCEIRO_FRMCONTA_CARTAO::CMBESCOLHA_Click()
{
    // An empty text means there is no choice to act on, and the receive side has no reaction to a
    // detail.
    if (CMBESCOLHA->currentText().isEmpty() || CMBSEL->currentText() != QStringView(cc::kDespesa))
        return;
    if (CMBSELOPCAO->currentText() == u"PENDENCIAS") {
        // Clearing and refilling changes the current index, and with signals on that could call
        // this handler again from inside itself. After the refill the index is -1, so the entry
        // just picked is no longer selected.
        CMBESCOLHA->blockSignals(true);
        CMBESCOLHA->clear();
        CMBESCOLHA->addItems({QStringLiteral("RAZAO SOCIAL"), QStringLiteral("MES"), QStringLiteral("TODAS")});
        CMBESCOLHA->setCurrentIndex(-1);
        CMBESCOLHA->blockSignals(false);
    }
}

void FINANCEIRO_FRMCONTA_CARTAO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// The screen owns itself: it is created on the heap and WA_DeleteOnClose deletes it when it
// closes, so the caller gets no pointer and has nothing to free.
void abrirFinanceiroFrmContaCartao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCONTA_CARTAO(sessao, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Must come after construction, so that the overrides of this class are reached, and before
    // the screen is opened, so that it appears with its first step set up. The pointer is not used
    // after abrirModal(), since closing the screen deletes it.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
