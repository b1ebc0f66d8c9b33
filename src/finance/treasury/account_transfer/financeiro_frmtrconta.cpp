/*
 * Builds the account transfer screen and routes its events. The constructor creates the named
 * controls as children of the form, montar arranges them and takes over the base screen's buttons,
 * montarPaginas fills the tabs, and ligarEventos connects the handlers last, so the selections
 * made while building reach none of them. Placing a control in a frame's layout moves it from the
 * form to that frame, and the radio button groups depend on this. The opener then starts the
 * screen with INICIAR_TELA and shows it modally.
 */
#include "finance/treasury/account_transfer/financeiro_frmtrconta.h"

#include "core/text/dinheiro.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/treasury/account_transfer/trconta_comum.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;
using namespace trconta;

namespace {

// A balance of a statement frame: a panel, amounts to the right.
constexpr kit::Rotulo kSaldo{.moldura = kit::Moldura::Painel,
                             .largura = 110,
                             .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
                             .selecionavel = true};

// Gives the balances of both statement frames one look, so that a change to kSaldo reaches the
// issuer's and the recipient's labels together.
QLabel *saldo(QWidget *pai, const char *nome)
{
    return kit::valor(pai, nome, kSaldo);
}

} // namespace

// The control members are const pointers, so they can only be set in this initialiser list. C++
// initialises them in the order the header declares them, whatever order is written here, so an
// initialiser must not use a control declared after its own. Each control has the form or a later
// frame as its parent, and Qt deletes it with that parent.
FINANCEIRO_FRMTRCONTA::FINANCEIRO_FRMTRCONTA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', kForm, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("OPÇOES DE SELEÇÃO"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.largura = 20})),
      LBLOPCAO(kit::legenda(this, QStringLiteral("TIPO TRANSFERENCIA:"), "LBLOPCAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", {.quebra = true})),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      BtConfirma(kit::botao(this, "BtConfirma", QStringLiteral("&Confirmar"))),
      FRAPESQUISA_CONTA(kit::quadro(this, "FRAPESQUISA_CONTA")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      OPTPESSOA_JURIDICA(kit::opcao(this, "OPTPESSOA_JURIDICA", QStringLiteral("Pessoa Juridica"))),
      OPTPESSOA_FISICA(kit::opcao(this, "OPTPESSOA_FISICA", QStringLiteral("Pessoa Fisica"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA", {.largura = 20})),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA", QStringLiteral("ATIVA"))),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA", QStringLiteral("ENCERRADA"))),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS", QStringLiteral("TODAS"))),
      CMBNOME_CONTA(kit::lista(this, "CMBNOME_CONTA", {.largura = 20})),
      FRABANCO(kit::quadro(this, "FRABANCO")),
      LBLDATA(kit::rotulo(this, "LBLDATA")),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      FRAEMITENTE(kit::quadro(this, "FRAEMITENTE", QStringLiteral("DADOS DO EMITENTE"))),
      CmbEmitente(kit::lista(this, "CmbEmitente", {.largura = 14})),
      LBLMCTAEMIT(kit::legenda(this, QStringLiteral("CONTA CORRENTE:"), "LBLMCTAEMIT")),
      CmbCtaEmit(kit::lista(this, "CmbCtaEmit", {.largura = 24})),
      LBLBANCO(kit::valor(this, "LBLBANCO")),
      FRAEXTRATOEMITE(kit::quadro(this, "FRAEXTRATOEMITE", QStringLiteral("EXTRATO DA CONTA"))),
      LBLDISPONIVELEMITE(saldo(this, "LBLDISPONIVELEMITE")),
      LBLSALDOATUALEMITE(saldo(this, "LBLSALDOATUALEMITE")),
      FRAACERTO(kit::quadro(this, "FRAACERTO")),
      FRADIA(kit::quadro(this, "FRADIA", QStringLiteral("DATA TRANSFERENCIA"))),
      OPTDIAANTERIOR(kit::opcao(this, "OPTDIAANTERIOR", QStringLiteral("DATA ANTERIOR (D-1)"))),
      OPTDIAATUAL(kit::opcao(this, "OPTDIAATUAL", QStringLiteral("DATA ATUAL"))),
      MSKDATAPAGO(kit::caixaMascara(this, "MSKDATAPAGO")),
      MSKVALPAGO(kit::caixa(this, "MSKVALPAGO",
                            {.maximo = ui::filtros::LARGURA_VALOR, .alinhamento = Qt::AlignRight, .largura = 150})),
      FRAOPERACAO(kit::quadro(this, "FRAOPERACAO", QStringLiteral("OPERAÇAO"))),
      CmbOperacao(kit::lista(this, "CmbOperacao", {.largura = 14})),
      LBLDOC(kit::legenda(this, QStringLiteral("DOCUMENTO:"), "LBLDOC")),
      TXTDOCTO(kit::caixa(this, "TXTDOCTO", {.maximo = 20, .largura = 150})),
      LBLCOMP(kit::legenda(this, QStringLiteral("COMPENSADO"), "LBLCOMP")),
      MSKDATACOMP(kit::caixaMascara(this, "MSKDATACOMP")),
      LBLFINALIDADE(kit::legenda(this, QStringLiteral("FINALIDADE"), "LBLFINALIDADE")),
      CMBFINALIDADE(kit::lista(this, "CMBFINALIDADE", {.largura = 20})),
      FRADESTINARIO(kit::quadro(this, "FRADESTINARIO", QStringLiteral("DADOS DO DESTINATARIO"))),
      CMBDESTINATARIO(kit::lista(this, "CMBDESTINATARIO", {.largura = 14})),
      LBLMCTADEST(kit::legenda(this, QStringLiteral("CONTA CORRENTE:"), "LBLMCTADEST")),
      CmbCtaDest(kit::lista(this, "CmbCtaDest", {.largura = 24})),
      LBLBANCO2(kit::valor(this, "LBLBANCO2")),
      FRAEXTRATODEST(kit::quadro(this, "FRAEXTRATODEST", QStringLiteral("EXTRATO DA CONTA"))),
      LBLDISPONIVELDEST(saldo(this, "LBLDISPONIVELDEST")),
      LBLSALDOATUALDEST(saldo(this, "LBLSALDOATUALDEST")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS"))
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("TRANSFERENCIA"));
    // The order matters: montar fills the combo boxes and checks the default options, which
    // changes their selection. With ligarEventos run first, those changes could start handlers on
    // a screen that is only half built.
    montar();
    ligarEventos();
    // 12000 by 9000 twips, as the screen was always drawn.
    resize(800, 600);
}

FINANCEIRO_FRMTRCONTA::~FINANCEIRO_FRMTRCONTA()
{
    // Has to run here, while this class's own part of the object still exists. The child controls
    // live on until the QWidget base destructor deletes them, and the handlers connected to them
    // hold a pointer to this screen.
    desligarControles();
}

// Needs the controls from the constructor and the button rows of the base screen. It sets the
// fixed lists and field filters first, then the buttons, then the option frame, and finally stacks
// that frame above the tabs.
void FINANCEIRO_FRMTRCONTA::montar()
{
    // The kinds and means are the screen's own lists; the purpose's is filled with the combos.
    CmbEmitente->addItems({s(transferencia::kBancaria), s(transferencia::kInterna)});
    // Both sides offer the same two texts. They are the constants tipoDeConta compares with
    // exactly, so an item worded differently here would map to no account kind.
    CMBDESTINATARIO->addItems({s(transferencia::kBancaria), s(transferencia::kInterna)});
    // The chosen text itself is stored as the operation, and the writers compare it with these
    // same constants to tell cash from a cheque.
    CmbOperacao->addItems({s(transferencia::kDinheiro), s(transferencia::kCheque)});
    // Adding the first item to an empty combo box makes Qt select it. Index -1 takes that
    // selection away, so kind and means start blank and have to be chosen.
    for (QComboBox *c : {CmbEmitente, CMBDESTINATARIO, CmbOperacao})
        c->setCurrentIndex(-1);
    LBLITENSELECIONADOS->setText(QStringLiteral("FORAM SELECIONADOS ITEMS"));

    ui::instalarFiltroValor(MSKVALPAGO);
    // Left, the amount shows in its display format ("##,##0.00"), a third decimal
    // rounded to the cent as the transfer will post it.
    ui::eventos::aoDeixar(MSKVALPAGO, [this] {
        // Text that cannot be read as an amount is left as typed, so the user can correct it. A
        // readable one is rounded half up: 10,005 becomes ten and one cent.
        if (const std::optional<texto::Dinheiro> v =
                texto::Dinheiro::doBrasil(MSKVALPAGO->text(), texto::Arredondamento::MetadeParaCima))
            MSKVALPAGO->setText(v->formatar());
    });
    // Letters typed anywhere on the screen are capitals; the document is the one free text.
    ui::filtros::maiusculas(TXTDOCTO);

    // The account search of "CONTA" only offers the state of the bank accounts listed:
    // its person kind, type and account lists have no behaviour of their own.
    for (QWidget *w : std::initializer_list<QWidget *>{OPTPESSOA_JURIDICA, OPTPESSOA_FISICA, CMBTIPO_CONTA,
                                                       CMBNOME_CONTA})
        w->setEnabled(false);

    // The standard buttons, under the names and captions of this screen.
    BtImp = nomeado(botao(Botao::BtImp), "BtImp");
    // The button members are null until this block has run, so code reaching a button through them
    // must come after it. BtImp, BtSalvar and BtSair get an object name here; the others keep the
    // one they come with.
    BtImp->setText(QStringLiteral("Im&primir"));
    BtAlterar = botao(Botao::BtAlterar);
    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtExcluir = botao(Botao::BtExcluir);
    BtCancelar = botao(Botao::BtCancelar);
    BtCancelar->setText(QStringLiteral("Cancela&r"));
    BTAJUDA = botao(Botao::BTAJUDA);
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    // The answer is taken once, while the screen is being built, so the button does not follow a
    // later change in whether help is available.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    BtSair = nomeado(botao(Botao::BTSAIR), "BtSair");
    BtSair->setText(QStringLiteral("&Sair"));
    // The confirm button belongs to this screen and is not one of the standard ones, so it has to
    // be put into their row by hand.
    linhaBotoes()->addWidget(BtConfirma);

    // Takes the step list out of the base screen's action row before the grid below receives it,
    // since a widget can sit in only one layout. Removing it drops just its place: the widget
    // stays alive, and the grid then makes FRAOPCAO its parent.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(kit::legenda(FRAOPCAO, QStringLiteral("SELEÇÃO:")), 0, 0);
    opcao->addWidget(CMBSEL, 0, 1);
    opcao->addWidget(LBLOPCAO, 1, 0);
    opcao->addWidget(CMBOPCAO, 1, 1);
    // The help text spans both rows in the third column, which alone takes the spare width, so
    // long texts wrap there without squeezing the two lists.
    opcao->addWidget(LBLAJUDA, 0, 2, 2, 1);
    opcao->setColumnStretch(2, 1);
    CMBSEL->setMinimumContentsLength(30);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);

    montarPaginas();

    // The local variable hides the base method of the same name, even inside its own initialiser.
    // Without "this->" the call would refer to the unfinished pointer and not compile.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    // Stretch 1 gives the tabs all the spare height, while the option frame keeps its natural
    // size.
    corpo->addWidget(TABGERAL, 1);
}

// The tabs must be added in the order of the Pagina enum, because a page's index is simply its
// place in that order: "CONTA" is 0, "Tab 4" is 1, "Favorecido" is 2 and "Resultado" is 7. The
// captions do not help here, as the page the enum calls Emitente is captioned "Tab 4".
void FINANCEIRO_FRMTRCONTA::montarPaginas()
{
    // "CONTA": the state of the bank accounts the pickers list.
    auto *movimento = new QGridLayout(FRACONTA_MOVIMENTO);
    // The person kinds need a frame of their own. Qt makes radio buttons exclusive among those
    // with the same parent, so without it, checking an account state would uncheck the person
    // kind.
    auto *especie = kit::quadro(FRACONTA_MOVIMENTO, "FRAESPECIE_CONTA", QStringLiteral("ESPECIE CONTA"));
    auto *especieLinha = new QHBoxLayout(especie);
    especieLinha->addWidget(OPTPESSOA_JURIDICA);
    especieLinha->addWidget(OPTPESSOA_FISICA);
    OPTPESSOA_JURIDICA->setChecked(true);
    movimento->addWidget(especie, 0, 0, 1, 3);
    movimento->addWidget(kit::legenda(FRACONTA_MOVIMENTO, QStringLiteral("TIPO .:")), 1, 0);
    movimento->addWidget(CMBTIPO_CONTA, 1, 1);
    auto *situacao = new QHBoxLayout;
    for (QRadioButton *o : {OPTCCATIVA, OPTCCENCERRADA, OPTCCTODAS})
        situacao->addWidget(o);
    situacao->addStretch(1);
    movimento->addLayout(situacao, 1, 2);
    movimento->addWidget(kit::legenda(FRACONTA_MOVIMENTO, QStringLiteral("CONTA .:")), 2, 0);
    movimento->addWidget(CMBNOME_CONTA, 2, 1);
    movimento->setColumnStretch(2, 1);
    // Checked only after addLayout has moved the three state buttons into FRACONTA_MOVIMENTO.
    // Until then they are still children of the form, where they share one exclusive group with
    // any other radio button not yet placed.
    OPTCCATIVA->setChecked(true);
    auto *banco = new QHBoxLayout(FRABANCO);
    banco->addWidget(LBLDATA);
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA_CONTA);
    pesquisa->addWidget(FRACONTA_MOVIMENTO);
    pesquisa->addWidget(kit::legenda(FRAPESQUISA_CONTA, QStringLiteral("SELECIONE A CONTA CORRENTE ")));
    pesquisa->addWidget(FRABANCO);
    pesquisa->addWidget(FRACONTA_MOVIMENTO_CORRENTE);
    pesquisa->addStretch(1);

    // A side: its kind, its account with the bank's name, and its statement.
    auto montarLado = [](QGroupBox *quadro, const QString &legendaTipo, QComboBox *tipo, QLabel *legendaConta,
                         QComboBox *conta, QLabel *bancoConta, QGroupBox *extrato, QLabel *disponivel,
                         QLabel *atual) {
        auto *g = new QGridLayout(quadro);
        g->addWidget(kit::legenda(quadro, legendaTipo), 0, 0);
        g->addWidget(tipo, 0, 1);
        g->addWidget(legendaConta, 1, 0);
        g->addWidget(conta, 1, 1);
        // The bank's name goes beside the account in the last column, which takes the spare width.
        g->addWidget(bancoConta, 1, 2);
        auto *e = new QFormLayout(extrato);
        e->addRow(QStringLiteral("DISPONIVEL          R$"), disponivel);
        e->addRow(QStringLiteral("SALDO ATUAL       R$"), atual);
        // The statement spans all three columns below the pickers, so hiding or showing it does
        // not move them sideways.
        g->addWidget(extrato, 2, 0, 1, 3);
        g->setColumnStretch(2, 1);
        // No account is chosen when the screen is built, so there is no balance to show and the
        // whole frame starts hidden.
        extrato->hide();
    };
    // Issuer and recipient go through the same lambda, so a change in the arrangement applies to
    // both. Only the captions and the controls handed over differ.
    montarLado(FRAEMITENTE, QStringLiteral("EMITENTE:"), CmbEmitente, LBLMCTAEMIT, CmbCtaEmit, LBLBANCO,
               FRAEXTRATOEMITE, LBLDISPONIVELEMITE, LBLSALDOATUALEMITE);
    montarLado(FRADESTINARIO, QStringLiteral("DESTINATÁRIO:"), CMBDESTINATARIO, LBLMCTADEST, CmbCtaDest, LBLBANCO2,
               FRAEXTRATODEST, LBLDISPONIVELDEST, LBLSALDOATUALDEST);

    // "Favorecido": date and amount, the means, the recipient.
    auto *dia = new QHBoxLayout(FRADIA);
    dia->addWidget(OPTDIAANTERIOR);
    dia->addWidget(OPTDIAATUAL);
    // By now both day buttons are children of FRADIA, so checking this one affects only the pair
    // and leaves the account state and the person kind as they were.
    OPTDIAATUAL->setChecked(true);
    auto *acerto = new QGridLayout(FRAACERTO);
    acerto->addWidget(FRADIA, 0, 0, 1, 2);
    acerto->addWidget(kit::legenda(FRAACERTO, QStringLiteral("DATA::")), 1, 0);
    acerto->addWidget(MSKDATAPAGO, 1, 1);
    acerto->addWidget(kit::legenda(FRAACERTO, QStringLiteral("VALOR (R$):")), 2, 0);
    acerto->addWidget(MSKVALPAGO, 2, 1);
    acerto->setRowStretch(3, 1);
    auto *operacao = new QGridLayout(FRAOPERACAO);
    operacao->addWidget(kit::legenda(FRAOPERACAO, QStringLiteral("OPERAÇÃO:")), 0, 0);
    operacao->addWidget(CmbOperacao, 0, 1);
    operacao->addWidget(LBLDOC, 1, 0);
    operacao->addWidget(TXTDOCTO, 1, 1);
    operacao->addWidget(LBLCOMP, 2, 0);
    operacao->addWidget(MSKDATACOMP, 2, 1);
    operacao->addWidget(LBLFINALIDADE, 3, 0);
    operacao->addWidget(CMBFINALIDADE, 3, 1);
    operacao->setColumnStretch(2, 1);
    operacao->setRowStretch(4, 1);
    // The document and the clearing date come with the means that asks for them.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLDOC, TXTDOCTO, LBLCOMP, MSKDATACOMP})
        w->hide();

    // Appends one tab holding the given frames in a row or column, and hands back its layout so
    // the caller can add stretches or further rows. The page widget owns that layout. Since addTab
    // always appends, the order of the calls below decides the page indexes.
    auto pagina = [this](std::initializer_list<QWidget *> conteudo, QBoxLayout::Direction direcao,
                         const QString &legenda) {
        auto *p = new QWidget(TABGERAL);
        auto *l = new QBoxLayout(direcao, p);
        for (QWidget *w : conteudo)
            l->addWidget(w);
        TABGERAL->addTab(p, legenda);
        return l;
    };
    pagina({FRAPESQUISA_CONTA}, QBoxLayout::TopToBottom, QStringLiteral("CONTA"));
    // The stretch takes the height left over, so the issuer frame stays at the top and does not
    // grow with the window.
    pagina({FRAEMITENTE}, QBoxLayout::TopToBottom, QStringLiteral("Tab 4"))->addStretch(1);
    auto *favorecido = pagina({FRADESTINARIO}, QBoxLayout::TopToBottom, QStringLiteral("Favorecido"));
    auto *valores = new QHBoxLayout;
    // Below the recipient, date and amount get one third of the spare width and the means two
    // thirds, from the stretch factors 1 and 2.
    valores->addWidget(FRAACERTO, 1);
    valores->addWidget(FRAOPERACAO, 2);
    favorecido->addLayout(valores);
    favorecido->addStretch(1);
    // These four pages stay empty but hold indexes 3 to 6. Dropping one would move "Resultado" and
    // "Informação" down, and the Pagina values would then point at the wrong tabs.
    for (const char16_t *vazia : {u"Valores", u"Tab 3", u"Tab 5", u"Tab 6"})
        pagina({}, QBoxLayout::TopToBottom, s(vazia));

    // "Resultado": the transfers recorded.
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    // The grid takes all the spare height, and the selection text keeps one strip below it.
    resultado->addWidget(GRIDDADOS, 1);
    resultado->addWidget(LBLITENSELECIONADOS);
    pagina({FRARESULTADO}, QBoxLayout::TopToBottom, QStringLiteral("Resultado"));

    // "Informação".
    auto *dados = new QVBoxLayout(FRADADOS);
    auto *titulo = kit::legenda(FRADADOS, QStringLiteral("TRANSFERENCIA ENTRE CONTAS"), "LBLMDADOS");
    QFont grande = titulo->font();
    grande.setBold(true);
    // Enlarged from the caption's own size, so the title stays larger than the text below when the
    // application font changes.
    grande.setPointSize(grande.pointSize() + 4);
    titulo->setFont(grande);
    dados->addWidget(titulo);
    dados->addWidget(kit::legenda(FRADADOS,
                                  QStringLiteral("FORMULARIO PERMITE CONSULTAR EXTRATOS E MOVIMENTAÇÃO DA CONTA "
                                                 "CORRENTE EM TEMPO REAL DE ACORDO COM OS LANÇAMENTOS DO FINANCEIRO"),
                                  nullptr, {.quebra = true}));
    dados->addStretch(1);
    pagina({FRADADOS}, QBoxLayout::TopToBottom, QStringLiteral("Informação"));
}

// Each handler is connected together with its procedure number from proc and its name as text. The
// two describe the same control, so a renamed or added handler needs both changed. The lambdas
// hold only the screen's pointer and read the controls when they run.
void FINANCEIRO_FRMTRCONTA::ligarEventos()
{
    aoEscolher(CMBOPCAO, proc::CMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    aoEscolher(CmbEmitente, proc::CmbEmitente_Click, QStringLiteral("CmbEmitente_Click"),
               [this] { CmbEmitente_Click(); });
    aoEscolher(CMBDESTINATARIO, proc::CMBDESTINATARIO_Click, QStringLiteral("CMBDESTINATARIO_Click"),
               [this] { CMBDESTINATARIO_Click(); });
    aoEscolher(CmbCtaEmit, proc::CmbCtaEmit_Click, QStringLiteral("CmbCtaEmit_Click"), [this] { CmbCtaEmit_Click(); });
    aoEscolher(CmbCtaDest, proc::CmbCtaDest_Click, QStringLiteral("CmbCtaDest_Click"), [this] { CmbCtaDest_Click(); });
    aoEscolher(CmbOperacao, proc::CmbOperacao_Click, QStringLiteral("CmbOperacao_Click"),
               [this] { CmbOperacao_Click(); });
    // A purpose chosen changes nothing else.
    aoEscolher(CMBFINALIDADE, proc::CMBFINALIDADE_Click, QStringLiteral("CMBFINALIDADE_Click"), [] {});
    // The three state options share one handler, yet each keeps its own number and name. Holding
    // them in one row per button keeps each pair together.
    const std::tuple<QRadioButton *, int, const char16_t *> situacoes[] = {
        {OPTCCATIVA, proc::OPTCCATIVA_Click, u"OPTCCATIVA_Click"},
        {OPTCCENCERRADA, proc::OPTCCENCERRADA_Click, u"OPTCCENCERRADA_Click"},
        {OPTCCTODAS, proc::OPTCCTODAS_Click, u"OPTCCTODAS_Click"}};
    // The lambda captures only the screen. The button, number and name are used up by the call
    // itself, so nothing refers to the loop's variables afterwards.
    for (const auto &[o, numero, nome] : situacoes)
        aoClicarBotao(o, numero, s(nome), [this] { recarregarLado(); });
    // Both day options lead to the same handler. It is given no argument, so it has to find out
    // from the buttons which day is checked.
    aoClicarBotao(OPTDIAANTERIOR, proc::OPTDIAANTERIOR_Click, QStringLiteral("OPTDIAANTERIOR_Click"),
                  [this] { OPTDIA_Click(); });
    aoClicarBotao(OPTDIAATUAL, proc::OPTDIAATUAL_Click, QStringLiteral("OPTDIAATUAL_Click"),
                  [this] { OPTDIA_Click(); });
    aoClicarBotao(BtConfirma, proc::BtConfirma_Click, QStringLiteral("BtConfirma_Click"),
                  [this] { BtConfirma_Click(); });
}

void FINANCEIRO_FRMTRCONTA::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// The screen is created on the heap and deletes itself when closed, so no pointer to it may be
// kept after that.
void abrirFinanceiroFrmTrConta(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMTRCONTA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Called on the finished object, where a call from the base class reaches this class's
    // overrides, such as CARREGAR_COMBO and LIMPAR_CAMPOS. From the base constructor it would not.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
