// The call-out price screen's controls and layout: the action frame, the start
// list, the three pages of the tab set and the buttons; the handlers' wiring.
#include "purchasing/price_tables/financeiro_frmcadastro_valchamado.h"

#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/price_tables/exibicao_parte.h"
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

// Builds the controls in the initialiser list, then lays them out and wires them; the first mode
// is entered later, by iniciar. C++ initialises members in the order the class declares them, not
// the order written here, so each frame must be declared before the controls that take it as
// parent, and PESQUISA and EXIBICAO before what is taken from them. GRIDRAZAO and LBLRAZAOSOCIAL
// are not new widgets: they point at the search's own list and the client view's name label,
// renamed for this screen.
FINANCEIRO_FRMCADASTRO_VALCHAMADO::FINANCEIRO_FRMCADASTRO_VALCHAMADO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 708, sessao, pai),
      FRAOPCAO(kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLSELECAOTXT(kit::rotulo(FRAOPCAO, "LBLSELECAO")),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA", {.selecionavel = true, .quebra = true})),
      BTCARREGARRAZAO(kit::botao(corpo(), "BTCARREGARRAZAO", QStringLiteral("Selecionar Razão "))),
      GRIDDADOS(nomeado(new ui::Grade(corpo()), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(corpo()), "TABGERAL")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      PESQUISA(nomeado(new partes::PesquisaPartes(FRARAZAOSOCIAL), "PESQUISA")),
      FRAOPCSTRAZAO(new partes::OpcoesPesquisaPartes(PESQUISA, FRARAZAOSOCIAL)),
      GRIDRAZAO(nomeado(PESQUISA->GRIDDADOS, "GRIDRAZAO")),
      EXIBICAO(new precos::ExibicaoParte(FRARAZAOSOCIAL)),
      LBLRAZAOSOCIAL(nomeado(EXIBICAO->LBLRAZAO_SOCIAL, "LBLRAZAOSOCIAL")),
      FRACONTRATO(kit::quadro(this, "FRACONTRATO", QStringLiteral("Produtos do Contrato"))),
      GRIDCONTRATO(nomeado(new ui::Grade(FRACONTRATO), "GRIDCONTRATO")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      PRODUTO(new precos::PainelProduto(sessao, LBLFORMULARIO, FRADADOS)),
      LBLvOC(kit::valor(FRADADOS, "LBLvOC")),
      LBLvSERV(kit::valor(FRADADOS, "LBLvSERV")),
      LBLvVDA(kit::valor(FRADADOS, "LBLvVDA")),
      TXTvSERV(kit::caixa(FRADADOS, "TXTvSERV", {.alinhamento = Qt::AlignRight})),
      FRAPRODUTOS_CONTRATO(kit::quadro(this, "FRAPRODUTOS_CONTRATO", QStringLiteral("Produtos do Contrato"))),
      GRIDPRODUTOS(nomeado(new ui::Grade(FRAPRODUTOS_CONTRATO), "GRIDPRODUTOS")),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair")))
{
    setWindowTitle(QStringLiteral("FINANCEIRO TABELA DE VALORES -CHAMADO TÉCNICO"));
    montarTela();
    ligar();
}

FINANCEIRO_FRMCADASTRO_VALCHAMADO::~FINANCEIRO_FRMCADASTRO_VALCHAMADO()
{
    // Must come first: the child widgets are deleted only in the QWidget base's destructor, when
    // this class's members are already gone, and the handlers wired in ligar all capture this.
    desligarControles();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::montarTela()
{
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(LBLSELECAOTXT, 0, 0);
    opcao->addWidget(CMBSEL, 1, 0);
    opcao->addWidget(LBLAJUDA, 0, 1, 2, 1);
    opcao->setColumnStretch(1, 1);
    BTCARREGARRAZAO->setToolTip(QStringLiteral("SELECIONA  A RAZAO ,E DA INICIO AO PROCESSO "));

    // The order of the three addTab calls is a contract with the Pagina values: MOSTRAR_OBJETOS
    // and esconderTudo use PaginaRazao, PaginaContrato and PaginaValores as tab indexes, so a tab
    // added or moved here needs the same change there.
    TABGERAL->addTab(montarPaginaRazao(), QStringLiteral("Razão Social"));
    auto *contrato = new QWidget(this);
    (new QVBoxLayout(FRACONTRATO))->addWidget(GRIDCONTRATO);
    (new QVBoxLayout(contrato))->addWidget(FRACONTRATO);
    TABGERAL->addTab(contrato, QStringLiteral("Contrato"));
    TABGERAL->addTab(montarPaginaValores(), QStringLiteral("Tabela de Valores"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    // The start list and the tab set have the same stretch because only one is on show: GRIDDADOS
    // in INICIAR, TABGERAL in the other modes. A hidden widget takes no room in the layout, so the
    // visible one gets the full height.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    auto *confirmar = new QHBoxLayout;
    confirmar->addStretch(1);
    // MOSTRAR_BOTOES hides this button at every change of mode; GRIDRAZAO_Click brings it back
    // once the clicked client has been read, so the stretch is often alone in this row.
    confirmar->addWidget(BTCARREGARRAZAO);
    corpo->addLayout(confirmar);
    // The start list stands where the tab set would: 2640 twips from the top, 5655 high.
    GRIDDADOS->setMinimumHeight(ui::Grade::twipsParaPixels(5655) / 2);

    // The row holds all four from the start, in this order from the left; MOSTRAR_BOTOES decides
    // which are seen. BtSalvar appears only in SEL with action 04 or 05 chosen.
    for (QPushButton *b : {BtSalvar, BTCANCELAR, BTAJUDA, BtSair})
        linhaBotoes()->addWidget(b);
    // 12000 by 9000 twips, at the top left corner.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

QWidget *FINANCEIRO_FRMCADASTRO_VALCHAMADO::montarPaginaRazao()
{
    // The search (its options, the name frame and the matches) and, once a client
    // is chosen, the client in the same place. The party type is fixed.
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    auto *v = new QVBoxLayout(FRARAZAOSOCIAL);
    v->addWidget(FRAOPCSTRAZAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(EXIBICAO, 1);
    // The frame sits in a plain page because QTabWidget shows and hides its pages itself, while
    // esconderTudo hides the frame. That is why mostrarPagina has to do both: make the tab visible
    // and show its frame.
    auto *pagina = new QWidget(this);
    (new QVBoxLayout(pagina))->addWidget(FRARAZAOSOCIAL);
    return pagina;
}

QWidget *FINANCEIRO_FRMCADASTRO_VALCHAMADO::montarPaginaValores()
{
    // Digits, Backspace and one comma; Enter leads on to Salvar.
    ui::instalarFiltroValor(TXTvSERV, [this] { BtSalvar->setFocus(); });
    // The limit also cuts pasted text, which the key filter does not judge; CONSISTE therefore
    // reads the box again as an amount before a store.
    TXTvSERV->setMaxLength(ui::filtros::LARGURA_VALOR);
    // The stored base values, read only, apart from the value to store.
    QGroupBox *cadastrados = kit::quadro(FRADADOS, "FRAVALORES", QStringLiteral("VALORES BASE CADASTRADOS"));
    auto *base = new QGridLayout(cadastrados);
    int c = 0;
    // One column per value, legend in row 0 and label in row 1; c moves on only after the label is
    // placed, so LBLvOC lands in column 0, LBLvSERV in 1 and LBLvVDA in 2. The labels were built
    // as children of FRADADOS and move into the group box here. The legends are narrow literals,
    // hence fromUtf8 for the Ç.
    for (auto [legenda, valor] : {std::pair{"VL ORDEM COMPRA", LBLvOC}, std::pair{"VL SERVIÇO", LBLvSERV},
                                  std::pair{"VL VENDA", LBLvVDA}}) {
        valor->setParent(cadastrados);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(110);
        base->addWidget(kit::legenda(cadastrados, QString::fromUtf8(legenda)), 0, c);
        base->addWidget(valor, 1, c++);
    }
    auto *valores = new QGridLayout;
    // The group box spans both rows; beside it the legend is held to the bottom of row 0 and the
    // value box to the top of row 1, so the two stay together however tall the group box is. The
    // empty column 2 takes the spare width.
    valores->addWidget(cadastrados, 0, 0, 2, 1);
    valores->addWidget(kit::legenda(FRADADOS, QStringLiteral("VL SERVICO")), 0, 1, Qt::AlignBottom);
    valores->addWidget(TXTvSERV, 1, 1, Qt::AlignTop);
    valores->setColumnStretch(2, 1);
    auto *v = new QVBoxLayout(FRADADOS);
    v->addWidget(PRODUTO);
    v->addLayout(valores);

    (new QVBoxLayout(FRAPRODUTOS_CONTRATO))->addWidget(GRIDPRODUTOS);
    auto *pagina = new QWidget(this);
    auto *p = new QVBoxLayout(pagina);
    p->addWidget(FRADADOS);
    // Only the contract's product list stretches; FRADADOS keeps its natural height.
    p->addWidget(FRAPRODUTOS_CONTRATO, 1);
    return pagina;
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::ligar()
{
    using T = FINANCEIRO_FRMCADASTRO_VALCHAMADO;
    // Ties a button to a member function under its procedure number and name. acao is captured by
    // copy, since the parameters are gone by the time of the click.
    auto botao = [this](QPushButton *b, int procedimento, const char *nome, void (T::*acao)()) {
        aoClicarBotao(b, procedimento, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
    };
    botao(BtSair, ui::proc::BTSAIR_Click, "BtSair_Click", &T::BTSAIR_Click);
    botao(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", &T::BTCANCELAR_Click);
    botao(BTAJUDA, ui::proc::BTAJUDA_Click, "BTAJUDA_Click", &T::BTAJUDA_Click);
    botao(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click", &T::BtSalvar_Click);
    botao(BTCARREGARRAZAO, 56, "BTCARREGARRAZAO_Click", &T::BTCARREGARRAZAO_Click);

    // The client search: every match listed, the client of a clicked row shown.
    PESQUISA->vincular(this, {.carregar = 39, .ajustar = 38, .escolher = 48, .teclaPesquisa = 36,
                              .mudancaPesquisa = 34, .alternar = 55, .limpar = 37,
                              .nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_Click")});
    FRAOPCSTRAZAO->vincular(this, {.opcaoDocumento = 41, .opcaoNome = 42, .opcaoFone = 43, .selecionar = 44,
                                   .tipoDocumento = 45, .tipoFone = 46, .consisteCadastro = 51,
                                   .teclaDocumento = 50, .teclaFone = 52, .teclaCpf = 53, .teclaCnpj = 54});
    // The pick is recorded under the list's own name, not the shared search's.
    renomearProcedimento(48, etiqueta(48), QStringLiteral("GRIDRAZAO_Click"));
    FRAOPCSTRAZAO->definirDocumentoLivreVazio(true);
    // Must stay the client register: MOSTRAR_RAZAO reads the picked CRS back from the client
    // register, whatever the search listed.
    PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
    PESQUISA->definirLimite(0);
    // The match options only set the match for the next search.
    PESQUISA->definirPesquisaNaOpcao(false);
    // The name is searched as typed: no change of case here.
    PESQUISA->FRAGRID->definirMaiusculas(false);
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDRAZAO_Click(p); });
    // Clears the client's keys as well as the labels, as CARREGAR_GRIDCONTRATO filters by those
    // keys.
    connect(FRAOPCSTRAZAO, &partes::OpcoesPesquisaPartes::limparParte, this,
            [this] { guardar(47, QStringLiteral("LIMPAR_CLIENTE"), [this] { LIMPAR_CLIENTE(); }); });
    aoRotulo(LBLRAZAOSOCIAL, 35, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });

    // The lists: a click on a contract or a product row chooses it.
    connect(GRIDCONTRATO, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(3, QStringLiteral("GRIDCONTRATO_Click"), [this] { GRIDCONTRATO_Click(); }); });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(20, QStringLiteral("GRIDDADOS_Click"), [] {}); });
    // The handler takes nothing from the signal: it reads the grid's current row and ignores any
    // below 1, as GRIDCONTRATO_Click does.
    connect(GRIDPRODUTOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(QString(), QStringLiteral("GRIDPRODUTOS_Click"), [this] { GRIDPRODUTOS_Click(); }); });

    // The product: a product found is looked up in the base values; cleared, its
    // values go too.
    PRODUTO->ligar(*this, precos::PainelProduto::etiquetasTabelasValores());
    // The kind looked up follows the action: 05 reads the sale row, any other the service row.
    // With no live row the three labels stay empty and the user is asked to register the value.
    connect(PRODUTO, &precos::PainelProduto::produtoAchado, this,
            [this] { guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); }); });
    // Without this, the base values of the product just dropped would stay beside the next one.
    // The typed value in TXTvSERV is left alone.
    connect(PRODUTO, &precos::PainelProduto::produtoApagado, this, [this] { limparValores(); });
}

// Opens the screen modally. iniciar runs before abrirModal so that the window is already in
// INICIAR when it appears; as closing deletes it, the pointer must not be kept or used afterwards.
void abrirFinanceiroFrmCadastroValChamado(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_VALCHAMADO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
