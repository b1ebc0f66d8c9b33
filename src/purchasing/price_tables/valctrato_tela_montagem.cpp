// The contract price screen's controls and layout: the action frame, the start
// list, the six pages of the tab set and the buttons; the handlers' wiring.
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"

#include "core/ui/ajuda.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"
#include "purchasing/price_tables/exibicao_parte.h"
#include "purchasing/price_tables/filtros_contrato.h"
#include "purchasing/price_tables/painel_produto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

// The initialisers lean on one another: a frame is built before the labels, boxes and grids that
// take it as parent, PAINEL before the pointers read out of it, EXIBICAO before FRARAZAOSOCIAL,
// FRADADOS before PRODUTO. C++ initialises members in the order the class declares them, so the
// declarations must keep this order too. FRARAZAO_SOCIAL, LBLTIPORS, CMBTIPORAZAO and their
// neighbours are PAINEL's own widgets under a second pointer, not copies: hiding one here hides it
// in the panel.
FINANCEIRO_FRMCADASTRO_VALCTRATO::FINANCEIRO_FRMCADASTRO_VALCTRATO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 448, sessao, pai),
      FRAOPCAO(kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA", {.selecionavel = true, .quebra = true})),
      CMBOPCAO(kit::lista(FRAOPCAO, "CMBOPCAO")),
      GRIDDADOS(nomeado(new ui::Grade(corpo()), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(corpo()), "TABGERAL")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      PAINEL(new partes::PainelParte(sessao, partes::fonteNomes(), partes::PainelParte::Exibicao::Alternada,
                                     FRAPESQUISA)),
      FRARAZAO_SOCIAL(nomeado(PAINEL->FRARAZAO, "FRARAZAO_SOCIAL")),
      LBLTIPORS(nomeado(PAINEL->LBLMTIPORAZAO, "LBLTIPORS")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      FRAMOSTRARRS(PAINEL->FRAMOSTRARRS),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      FILTROS(new precos::FiltrosContrato(FRAPESQUISA)),
      FRACONTRATO(kit::quadro(this, "FRACONTRATO")),
      GRIDCONTRATO(nomeado(new ui::Grade(FRACONTRATO), "GRIDCONTRATO")),
      FRACONTRATO_SELECIONADO(kit::quadro(this, "FRACONTRATO_SELECIONADO")),
      LBLNR_CTRATO(kit::valor(FRACONTRATO_SELECIONADO, "LBLNR_CTRATO")),
      LBLNOME_TIPOCTRATO(kit::valor(FRACONTRATO_SELECIONADO, "LBLNOME_TIPOCTRATO")),
      LBLMODELO_CONTRATO(kit::valor(FRACONTRATO_SELECIONADO, "LBLMODELO_CONTRATO")),
      LBLTIPO_OPFISCAL(kit::valor(FRACONTRATO_SELECIONADO, "LBLTIPO_OPFISCAL")),
      LBLPERIODO(kit::valor(FRACONTRATO_SELECIONADO, "LBLPERIODO")),
      LBLDT_INI(kit::valor(FRACONTRATO_SELECIONADO, "LBLDT_INI")),
      LBLDT_FIM(kit::valor(FRACONTRATO_SELECIONADO, "LBLDT_FIM")),
      LBLMCONTA(kit::legenda(FRACONTRATO_SELECIONADO, QStringLiteral("CCSP"), "LBLMCONTA")),
      LBLCONTA(kit::valor(FRACONTRATO_SELECIONADO, "LBLCONTA")),
      EXIBICAO(new precos::ExibicaoParte(this)),
      FRARAZAOSOCIAL(EXIBICAO->FRARAZAOSOCIAL),
      FRAPRODUTOS_CONTRATO(kit::quadro(this, "FRAPRODUTOS_CONTRATO", QStringLiteral("Produtos do Contrato"))),
      LBLMPNCLIENTE(kit::legenda(FRAPRODUTOS_CONTRATO, QStringLiteral("PN CLIENTE .:"), "LBLMPNCLIENTE", {.mao = true})),
      TXTPNCLI(kit::caixa(FRAPRODUTOS_CONTRATO, "TXTPNCLI", {.maximo = 60})),
      GRIDPRODUTOS(nomeado(new ui::Grade(FRAPRODUTOS_CONTRATO), "GRIDPRODUTOS")),
      LBLITENSELECIONADOS(kit::rotulo(FRAPRODUTOS_CONTRATO, "LBLITENSELECIONADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      PRODUTO(new precos::PainelProduto(sessao, LBLFORMULARIO, FRADADOS)),
      TXTvFAT(kit::caixa(FRADADOS, "TXTvFAT", {.alinhamento = Qt::AlignRight})),
      TXTvVDA(kit::caixa(FRADADOS, "TXTvVDA", {.alinhamento = Qt::AlignRight})),
      TXTvSERV(kit::caixa(FRADADOS, "TXTvSERV", {.alinhamento = Qt::AlignRight})),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtAbortar(kit::botao(this, "BtAbortar", QStringLiteral("ABORTAR"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BtAlterar(kit::botao(this, "BtAlterar", QStringLiteral("&Alterar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair")))
{
    setWindowTitle(QStringLiteral("FINANCEIRO TABELA DE VALORES -CONTRATO"));
    // The layout comes before the wiring, so no handler connected in ligar can run on a half-built
    // screen. The first mode is not set here but by iniciar, once the object is complete.
    montarTela();
    ligar();
}

FINANCEIRO_FRMCADASTRO_VALCTRATO::~FINANCEIRO_FRMCADASTRO_VALCTRATO()
{
    // Called while the members still exist. The child widgets are deleted later, by the QWidget
    // base destructor, and a signal sent at that point would reach handlers whose members are
    // already gone.
    desligarControles();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::montarTela()
{
    // The action frame holds the action list and the help line of the mode.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    // Adding a widget to this layout makes it a child of FRAOPCAO, so the one hide of the frame in
    // esconderTudo also takes the lists and the help line off the screen.
    opcao->addWidget(CMBSEL);
    opcao->addWidget(CMBOPCAO);
    opcao->addWidget(LBLAJUDA, 1);
    // An explicit hide outlasts the parent's: when MOSTRAR_OBJETOS shows FRAOPCAO again, this list
    // stays hidden.
    CMBOPCAO->hide();

    // The order of the addTab calls gives the tab indexes, 0 for the search up to 5 for the
    // values. mostrarPagina and setCurrentIndex pass Pagina values as those indexes, so a page
    // moved or inserted here needs the same change in Pagina, or the modes open the wrong page.
    TABGERAL->addTab(montarPaginaPesquisa(), QStringLiteral("Pesquisar Contrato"));
    // Each page is a plain widget around its frame. The tab owns the page, while the frame inside
    // can be hidden by itself: esconderTudo hides both tab and frame, and mostrarPagina has to
    // bring both back, otherwise the tab would open empty.
    auto *resultado = new QWidget(this);
    (new QVBoxLayout(FRACONTRATO))->addWidget(GRIDCONTRATO);
    (new QVBoxLayout(resultado))->addWidget(FRACONTRATO);
    TABGERAL->addTab(resultado, QStringLiteral("Resultado "));
    TABGERAL->addTab(montarPaginaContrato(), QStringLiteral("Contrato"));
    // The page holds EXIBICAO whole, but the modes show and hide its inner frame, FRARAZAOSOCIAL.
    auto *razao = new QWidget(this);
    (new QVBoxLayout(razao))->addWidget(EXIBICAO);
    TABGERAL->addTab(razao, QStringLiteral("Razão Social"));
    TABGERAL->addTab(montarPaginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(montarPaginaValor(), QStringLiteral("Cadastro Valor"));

    // The local name hides the method of the same name, even within its own initialiser, hence the
    // explicit this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    // The start list and the tab set have equal stretch and share one place: esconderTudo hides
    // both, then INICIAR shows the list and the later modes show the tabs. A hidden widget takes
    // no room in the layout, so the visible one gets all the height left over.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    // The start list stands where the tab set would: 2640 twips from the top, 5655 high.
    GRIDDADOS->setMinimumHeight(ui::Grade::twipsParaPixels(5655) / 2);

    // This is the order on screen from left to right. Buttons that MOSTRAR_BOTOES hides leave no
    // gap; the others close up.
    for (QPushButton *b : {BTPESQUISAR, BtAbortar, BtSalvar, BtAlterar, BTCANCELAR, BTAJUDA, BtSair})
        linhaBotoes()->addWidget(b);
    BtAbortar->hide();
    // Settled once here: MOSTRAR_BOTOES shows the button in every mode but does not touch its
    // enabled state.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    // 12000 by 9000 twips, at the top left corner.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

QWidget *FINANCEIRO_FRMCADASTRO_VALCTRATO::montarPaginaPesquisa()
{
    PAINEL->definirTituloFilial(LBLFORMULARIO);
    // The chosen party's type is the kind list's; the chosen frame shows the name only.
    nomeado(PAINEL->LBLTIPORAZAO, "LBLTIPORAZAO_ESCOLHA")->hide();
    // The hand marks labels that answer a click; ligar leads both to LBLRAZAOSOCIAL_Click.
    LBLTIPORS->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    // The client above the filters: side by side they would not fit the window's
    // 12000 twips.
    auto *v = new QVBoxLayout(FRAPESQUISA);
    v->addWidget(PAINEL);
    v->addWidget(FILTROS, 0, Qt::AlignLeft);
    v->addStretch(1);
    auto *pagina = new QWidget(this);
    (new QVBoxLayout(pagina))->addWidget(FRAPESQUISA);
    return pagina;
}

// Lays the contract out on four columns: a caption in column 0 and its value across columns 1 to
// 3, except for the two dates, which share row 5 as caption, value, caption, value.
QWidget *FINANCEIRO_FRMCADASTRO_VALCTRATO::montarPaginaContrato()
{
    auto *g = new QGridLayout(FRACONTRATO_SELECIONADO);
    auto linha = [&](int l, const QString &legenda, QLabel *valor) {
        g->addWidget(kit::legenda(FRACONTRATO_SELECIONADO, legenda), l, 0);
        g->addWidget(valor, l, 1, 1, 3);
    };
    linha(0, QStringLiteral("NR CONTRATO"), LBLNR_CTRATO);
    linha(1, QStringLiteral("TIPO DE CONTRATO"), LBLNOME_TIPOCTRATO);
    linha(2, QStringLiteral("MODELO DE CONTRATO"), LBLMODELO_CONTRATO);
    linha(3, QStringLiteral("OPERAÇÃO FISCAL"), LBLTIPO_OPFISCAL);
    linha(4, QStringLiteral("PERIODO"), LBLPERIODO);
    g->addWidget(kit::legenda(FRACONTRATO_SELECIONADO, QStringLiteral("INICIO")), 5, 0);
    g->addWidget(LBLDT_INI, 5, 1);
    g->addWidget(kit::legenda(FRACONTRATO_SELECIONADO, QStringLiteral("FIM")), 5, 2);
    g->addWidget(LBLDT_FIM, 5, 3);
    // This caption is a member, unlike those made in place above, because MOSTRAR_DADOS rewrites
    // it together with the account's name for each contract.
    g->addWidget(LBLMCONTA, 6, 0);
    g->addWidget(LBLCONTA, 6, 1, 1, 3);
    // Columns 1 and 3 stretch equally, which gives the two dates the same share of spare width;
    // the empty row 7 takes the spare height and keeps the rows at the top.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(7, 1);
    auto *pagina = new QWidget(this);
    (new QVBoxLayout(pagina))->addWidget(FRACONTRATO_SELECIONADO);
    return pagina;
}

QWidget *FINANCEIRO_FRMCADASTRO_VALCTRATO::montarPaginaProdutos()
{
    ui::filtros::semVirgulaPonto(TXTPNCLI);
    LBLMPNCLIENTE->setToolTip(QStringLiteral("INFORME O PN DO CLIENTE E TECLE ENTER"));
    auto *v = new QVBoxLayout(FRAPRODUTOS_CONTRATO);
    auto *pn = new QHBoxLayout;
    pn->addWidget(LBLMPNCLIENTE);
    pn->addWidget(TXTPNCLI);
    pn->addStretch(1);
    v->addLayout(pn);
    v->addWidget(GRIDPRODUTOS, 1);
    v->addWidget(LBLITENSELECIONADOS);
    auto *pagina = new QWidget(this);
    (new QVBoxLayout(pagina))->addWidget(FRAPRODUTOS_CONTRATO);
    return pagina;
}

QWidget *FINANCEIRO_FRMCADASTRO_VALCTRATO::montarPaginaValor()
{
    // Digits, Backspace and one comma; Enter walks from the service value to the
    // sale value to the billing value, and stops there.
    ui::instalarFiltroValor(TXTvFAT);
    // Enter runs against the left-to-right order of the boxes and ends at the total, which
    // consistirValores requires to equal sale plus service: 80,00 of sale and 20,00 of service
    // pass only with 100,00 of billing.
    ui::instalarFiltroValor(TXTvVDA, [this] { TXTvFAT->setFocus(); });
    ui::instalarFiltroValor(TXTvSERV, [this] { TXTvVDA->setFocus(); });
    auto *valores = new QGridLayout;
    // The column counter moves on after the box is placed, so a caption in row 0 and its box in
    // row 1 share a column: billing 0, sale 1, service 2. Column 3 stays empty and takes the spare
    // width.
    int c = 0;
    for (auto [legenda, caixa] : {std::pair{"VL FATURAMENTO", TXTvFAT}, std::pair{"VL VENDA", TXTvVDA},
                                  std::pair{"VL SERVICO", TXTvSERV}}) {
        caixa->setMaxLength(ui::filtros::LARGURA_VALOR);
        valores->addWidget(kit::legenda(FRADADOS, QString::fromUtf8(legenda)), 0, c);
        valores->addWidget(caixa, 1, c++);
    }
    valores->setColumnStretch(3, 1);
    auto *v = new QVBoxLayout(FRADADOS);
    // The product panel and the amounts both sit inside FRADADOS, so disabling that one frame in
    // SEL_ITEM locks them together.
    v->addWidget(PRODUTO);
    v->addLayout(valores);
    v->addStretch(1);
    auto *pagina = new QWidget(this);
    (new QVBoxLayout(pagina))->addWidget(FRADADOS);
    return pagina;
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::ligar()
{
    using T = FINANCEIRO_FRMCADASTRO_VALCTRATO;
    // The inner lambda copies acao, since it runs long after this helper and its parameters are
    // gone.
    auto botao = [this](QPushButton *b, int procedimento, const char *nome, void (T::*acao)()) {
        aoClicarBotao(b, procedimento, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
    };
    botao(BtSair, ui::proc::BTSAIR_Click, "BtSair_Click", &T::BTSAIR_Click);
    botao(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", &T::BTCANCELAR_Click);
    botao(BTAJUDA, ui::proc::BTAJUDA_Click, "BTAJUDA_Click", &T::BTAJUDA_Click);
    botao(BtSalvar, 33, "BtSalvar_Click", &T::BtSalvar_Click);
    botao(BtAlterar, 66, "BtAlterar_Click", &T::BtAlterar_Click);
    botao(BTPESQUISAR, 59, "BTPESQUISAR_Click", &T::BTPESQUISAR_Click);

    // The client choice: the kind is taken from its list only.
    ui::eventos::semDigitacao(CMBTIPORAZAO);
    // The kind's list has no tag of its own: the registry takes it under the
    // system's one for such procedures.
    aoEscolher(CMBTIPORAZAO, QStringLiteral("999999"), QStringLiteral("CMBTIPORAZAO_Click"),
               [this] { CMBTIPORAZAO_Click(); });
    aoEscolher(CMBRAZAOSOCIAL, 39, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    aoRotulo(LBLRAZAOSOCIAL, 35, QStringLiteral("LBLRAZAOSOCIAL_Click "), [this] { LBLRAZAOSOCIAL_Click(); });
    // The caption runs the name's click, which keeps its own tag for what fails in it.
    aoRotulo(LBLTIPORS, 38, QStringLiteral("LBLTIPORS_Click"), [this] {
        guardar(35, QStringLiteral("LBLRAZAOSOCIAL_Click "), [this] { LBLRAZAOSOCIAL_Click(); });
    });

    FILTROS->ligar(*this, [this] { ATUALIZAR_PESQUISA(); });

    // The lists: a click on a row chooses it.
    connect(GRIDCONTRATO, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(14, QStringLiteral("GRIDCONTRATO_Click"), [this] { GRIDCONTRATO_Click(); }); });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(32, QStringLiteral("GRIDDADOS_Click"), [] {}); });
    connect(GRIDPRODUTOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(15, QStringLiteral("GRIDPRODUTOS_Click"), [this] { GRIDPRODUTOS_Click(); }); });
    aoEnter(TXTPNCLI, 61, QStringLiteral("TXTPNCLI_KeyPress"), [this] { CARREGAR_GRIDPRODUTOS(); });
    // The box is emptied before the reload, so the list is loaded with no customer PN; the other
    // way round the old text would still be there.
    aoRotulo(LBLMPNCLIENTE, 19, QStringLiteral("LBLMPNCLIENTE_Click"), [this] {
        TXTPNCLI->clear();
        CARREGAR_GRIDPRODUTOS();
    });

    auto t = [](int procedimento) { return ui::Etiqueta(procedimento); };
    // The panel's events run under this screen's procedure numbers. MOSTRAR_OBJETOS calls two of
    // them directly with the same numbers, 28 and 30, so a change must be made in both places.
    // Designated initialisers must also follow the order in which the structure declares its
    // fields.
    PRODUTO->ligar(*this, {.BTCSTPRODUTO_Click = t(13),
                           .LBLMCSTCODIGO_Click = t(16),
                           .TXTCODPECA_KeyPress = t(23),
                           .TXTPNCLIENTE_KeyPress = t(24),
                           .EXIBIR_TELA_PRODUTO = t(25),
                           .OPTBUSCA_CODIGO_Click = t(26),
                           .OPTBUSCA_NOME_Click = t(27),
                           .OPTBUSCA_PNCLIENTE_Click = t(28),
                           .OPTTIPO_COMERCIO_Click = t(29),
                           .OPTTIPO_SERVICO_Click = t(30),
                           .BTAPAGADOR_Click = t(31)});
}

void abrirFinanceiroFrmCadastroValCtrato(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_VALCTRATO(sessao, pai);
    // Qt deletes the screen when it closes, so this function keeps no pointer and nothing may use
    // tela after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs before the window opens, so the user first sees it already in the INICIAR mode.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
