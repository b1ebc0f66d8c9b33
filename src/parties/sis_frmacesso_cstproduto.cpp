/*
 * Lets the user find a stock or service product in several ways and hands the chosen one back to
 * the screen that opened it. The mode in LBLPROCESSO selects the page: INICIAR shows the search,
 * SEL the product's detail. The kind picked in CMBCSTESTOQUE decides which search frame appears;
 * the searches leave their criteria in labels and boxes, and filtro() gathers these for the
 * product load into GRIDESTOQUE. Clicking a catalogue row narrows that list, while clicking a
 * product row stores its key in LBLCODPROD and enters SEL, where MOSTRAR_DADOS reads the detail.
 * Confirming reads the product once more, passes it to chamador_ and closes.
 */
#include "parties/sis_frmacesso_cstproduto.h"
#include "core/ui/kit.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// The one step of the finder.
constexpr qint32 PASSO_CONSULTA = 304;

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// The handlers pass these numbers to guardar or rodar together with a procedure name, so a number
// and its name have to stay paired.
constexpr int BTCONFIRMAR_Click = 6;
constexpr int BTVOLTAR_Click = 8;
constexpr int BtSair_Click = 12;
constexpr int BTPESQUISAR_Click = 13;
constexpr int AJUSTAR_GRIDPNCLIENTE = 14;
constexpr int CARREGAR_GRIDPNCLIENTE = 15;
constexpr int CMBCSTESTOQUE_Click = 16;
constexpr int LBLMNOME_Click = 17;
constexpr int TXTPESQUISA_Change = 21;
constexpr int TXTPESQUISA_KeyPress = 22;
constexpr int LBLLIMPARPESQUISA_Click = 23;
constexpr int TXTPNCLIENTE_KeyPress = 24;
// Two numbers share the name CMBPROCURAR_Click: 25 marks the choice itself and 26 the Enter key
// that runs it. The number in the constant's name keeps them apart.
constexpr int CMBPROCURAR_Click_25 = 25;
constexpr int CMBPROCURAR_Click_26 = 26;
constexpr int TXTCODIGOESTOQUE_KeyPress = 27;
constexpr int GRIDESTOQUE_Click = 28;
constexpr int CARREGAR_GRIDPRODUTO = 29;
constexpr int AJUSTAR_GRIDPRODUTO = 30;
constexpr int OPTGERAL_Click = 31;
constexpr int OPTATUAL_Click = 32;
constexpr int CMBPRODUCAO_Click = 33;
constexpr int AJUSTAR_GRIDDADOS = 34;
constexpr int CARREGAR_GRIDDBGRID = 35;
constexpr int COLORIRGRID_PESQUISA = 36;
constexpr int CMBPARTN_Click = 38;
constexpr int OPTTIPO_COMERCIO_Click = 39;
// Here too one procedure name has two numbers: 40 is the click on the service option, 41 the step
// that reads the caller's origin in IDENTIFICAR_FORMULARIO.
constexpr int OPTTIPO_SERVICO_Click_40 = 40;
constexpr int OPTTIPO_SERVICO_Click_41 = 41;
} // namespace proc

const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

using ui::nomeado;

// The item's values in sunken panels, as the old value boxes, and may be copied.
constexpr kit::Rotulo kValor{.moldura = kit::Moldura::Afundada, .selecionavel = true};

using A = ui::Grade::Alinhamento;

// Row 0 holds the headings, so making it current means that no data row is selected.
// GRIDESTOQUE_Click relies on this and ignores row 0. The loads call this before they add rows.
void ajustarGrade(ui::Grade *g, std::initializer_list<ui::Grade::Cabecalho> colunas)
{
    g->definirCabecalhos(colunas);
    g->definirLinhaAtual(0);
}

} // namespace

// Members are initialised in the order the class declares them, so FRAGRID must be declared before
// the pointers read out of it, and each frame before the controls created inside it. chamador may
// be null; the screen then opens without a product rule. The pointer is only stored, so the caller
// has to outlive the screen.
SIS_FRMACESSO_CSTPRODUTO::SIS_FRMACESSO_CSTPRODUTO(const db::Sessao &sessao, ReceptorProduto *chamador, QWidget *pai)
    : ui::Tela(u'S', 228, sessao, pai),
      TABGERAL(nomeado(new QTabWidget(this), QStringLiteral("TABGERAL"))),
      LBLESTOQUE(kit::rotulo(this, "LBLESTOQUE")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      CMBCSTESTOQUE(kit::lista(this, "CMBCSTESTOQUE")),
      FRAESTOQUE(kit::quadro(this, "FRAESTOQUE", QStringLiteral("ESTOQUE"))),
      OPTATUAL(kit::opcao(FRAESTOQUE, "OPTATUAL", QStringLiteral("Atual"))),
      OPTGERAL(kit::opcao(FRAESTOQUE, "OPTGERAL", QStringLiteral("Geral"))),
      CmbProducao(kit::lista(this, "CmbProducao")),
      CMBORDEM(kit::lista(this, "CMBORDEM")),
      FRAPNCLIENTE(kit::quadro(this, "FRAPNCLIENTE", QStringLiteral("PARTNUMBER DO CLIENTE"))),
      CMBPARTN(kit::lista(FRAPNCLIENTE, "CMBPARTN")),
      TXTPNCLIENTE(kit::caixa(FRAPNCLIENTE, "TXTPNCLIENTE")),
      FRAPROCURA(kit::quadro(this, "FRAPROCURA", QStringLiteral("SELECIONE A OPÇÃO DESEJADA"))),
      CMBPROCURAR(kit::lista(FRAPROCURA, "CMBPROCURAR")),
      // The caption names what is searched; the consultation kind sets it. A comma
      // has no place in a name search.
      FRAGRID(new ui::QuadroBusca(
          QString(), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar | ui::QuadroBusca::AceitaPonto, this)),
      LBLMNOME(FRAGRID->LBLMNOME),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      OPTCOMECA(FRAGRID->OPTCOMECA),
      OPTQQPARTE(FRAGRID->OPTQQPARTE),
      LBLLIMPARPESQUISA(FRAGRID->LBLLIMPARPESQUISA),
      FRACODIGOPECA(kit::quadro(this, "FRACODIGOPECA", QStringLiteral("INFORME O CODIGO DA PEÇA"))),
      LBLMCODIGO(kit::legenda(FRACODIGOPECA, QStringLiteral("INFORME O CODIGO E TECLE ENTER"), "LBLMCODIGO")),
      TXTCODIGOESTOQUE(kit::caixa(FRACODIGOPECA, "TXTCODIGOESTOQUE")),
      GRIDESTOQUE(nomeado(new ui::Grade(this), QStringLiteral("GRIDESTOQUE"))),
      FRAPRODUTO(kit::quadro(this, "FRAPRODUTO", QStringLiteral("DADOS DO ITEM SELECIONADO"))),
      LBLCODPROD(kit::valor(this, "LBLCODPROD", kValor)),
      LBLCODIGO(kit::valor(this, "LBLCODIGO", kValor)),
      LBLPRODUTO(kit::valor(this, "LBLPRODUTO", kValor)),
      LBLCLASSEFISCAL(kit::valor(this, "LBLCLASSEFISCAL", kValor)),
      LBLNCM(kit::valor(this, "LBLNCM", kValor)),
      LBLuCom(kit::valor(this, "LBLuCom", kValor)),
      LBLuTrib(kit::valor(this, "LBLuTrib", kValor)),
      LBLFABRICANTE(kit::valor(this, "LBLFABRICANTE", kValor)),
      LBLMARCA(kit::valor(this, "LBLMARCA", kValor)),
      LBLQTD_ATUAL(kit::valor(this, "LBLQTD_ATUAL", kValor)),
      FRASPE(kit::quadro(this, "FRASPE", QStringLiteral("STATUS DO PRODUTO"))),
      LBLSPE(kit::valor(this, "LBLSPE", kValor)),
      LBLSTATUS_SITPECA(kit::valor(this, "LBLSTATUS_SITPECA", kValor)),
      FRACOMSERV(kit::quadro(this, "FRACOMSERV")),
      OPTTIPO_COMERCIO(kit::opcao(FRACOMSERV, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"))),
      OPTTIPO_SERVICO(kit::opcao(FRACOMSERV, "OPTTIPO_SERVICO", QStringLiteral("SERVIÇO"))),
      FRAPNCLIENTE_COMERCIO(kit::quadro(this, "FRAPNCLIENTE_COMERCIO", QStringLiteral("PN CLIENTE"))),
      GRIDPNCLIENTE(nomeado(new ui::Grade(this), QStringLiteral("GRIDPNCLIENTE"))),
      FRAPNCLIENTE_SERVICO(kit::quadro(this, "FRAPNCLIENTE_SERVICO", QStringLiteral("PN CLIENTE"))),
      LBLPNCLIENTE(kit::valor(this, "LBLPNCLIENTE", kValor)),
      LBLMSG(kit::legenda(this,
                          QStringLiteral("TECLE CONFIRMAR PARA SELECIONAR O ITEM , OU TECLE PESQUISAR PARA "
                                         "EFETUAR UMA NOVA PESQUISA, OU TECLE VOLTAR PARA RETORNAR AO "
                                         "FORMULARIO DE ORIGEM"),
                          "LBLMSG")),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtVoltar(kit::botao(this, "BtVoltar", QStringLiteral("Voltar"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      chamador_(chamador)
{
    setWindowTitle(QStringLiteral("CONSULTA DE PRODUTOS"));
    CMBSEL->hide();

    // Search tab.
    auto *pesquisa = new QWidget;
    // Many controls were created with the screen as parent. Adding them to a layout installed on a
    // page or frame moves them to that widget, and addTab below gives the pages themselves to
    // TABGERAL.
    auto *fraPesquisa = kit::quadro(pesquisa, "FRAPESQUISA", QStringLiteral("ACESSO AO ESTOQUE DE PRODUTOS"));
    auto *linhaEstoque = new QHBoxLayout;
    linhaEstoque->addWidget(kit::legenda(nullptr, QStringLiteral("ESTOQUE .:")));
    linhaEstoque->addWidget(LBLESTOQUE, 1);
    auto *vPesquisa = new QVBoxLayout(fraPesquisa);
    vPesquisa->addLayout(linhaEstoque);
    LBLAJUDA->setWordWrap(true);
    vPesquisa->addWidget(LBLAJUDA);

    auto *hEstoque = new QHBoxLayout(FRAESTOQUE);
    hEstoque->addWidget(OPTATUAL);
    hEstoque->addWidget(OPTGERAL);
    // Without a choice by the user the search covers the whole stock, because filtro() sets
    // somenteAtual only from OPTATUAL. Radio buttons exclude each other within one parent, so this
    // pair is independent of the COMERCIO and SERVIÇO pair in FRACOMSERV.
    OPTGERAL->setChecked(true);

    auto *hPn = new QHBoxLayout(FRAPNCLIENTE);
    hPn->addWidget(CMBPARTN, 1);
    hPn->addWidget(TXTPNCLIENTE, 1);
    auto *hProcura = new QHBoxLayout(FRAPROCURA);
    hProcura->addWidget(CMBPROCURAR);
    CMBPROCURAR->setMinimumContentsLength(40);

    auto *hCodigo = new QHBoxLayout(FRACODIGOPECA);
    hCodigo->addWidget(LBLMCODIGO);
    hCodigo->addWidget(TXTCODIGOESTOQUE);
    hCodigo->addStretch(1);
    LBLMCODIGO->setCursor(Qt::PointingHandCursor);

    auto *fraPesquisar = kit::quadro(pesquisa, "FRAPESQUISAR", QStringLiteral("CONSULTA"));
    auto *filtros = new QHBoxLayout;
    filtros->addWidget(CMBCSTESTOQUE);
    filtros->addWidget(FRAESTOQUE);
    filtros->addWidget(kit::legenda(nullptr, QStringLiteral("PRODUÇÃO")));
    filtros->addWidget(CmbProducao);
    filtros->addWidget(kit::legenda(nullptr, QStringLiteral("ORDERNAR")));
    filtros->addWidget(CMBORDEM);
    filtros->addStretch(1);
    CMBCSTESTOQUE->setMinimumContentsLength(16);
    CmbProducao->setMinimumContentsLength(14);
    auto *vPesquisar = new QVBoxLayout(fraPesquisar);
    vPesquisar->addLayout(filtros);
    vPesquisar->addWidget(FRAPNCLIENTE);
    vPesquisar->addWidget(FRAPROCURA);
    vPesquisar->addWidget(FRAGRID);
    vPesquisar->addWidget(FRACODIGOPECA);
    vPesquisar->addWidget(GRIDESTOQUE, 1);

    auto *vAba0 = new QVBoxLayout(pesquisa);
    vAba0->addWidget(fraPesquisa);
    vAba0->addWidget(fraPesquisar, 1);

    // Product tab.
    auto *produto = new QWidget;
    auto *form = new QGridLayout(FRAPRODUTO);
    // Puts a caption in the given column and its value in the next one, spanning largura columns.
    // For example, PRODUTO at row 1, column 0 with largura 3 has its value over columns 1 to 3, so
    // that row has no room for a second pair at column 2.
    auto par = [form](int linha, int coluna, const QString &legenda, QWidget *w, int largura = 1) {
        form->addWidget(kit::legenda(nullptr, legenda), linha, coluna);
        form->addWidget(w, linha, coluna + 1, 1, largura);
    };
    par(0, 0, QStringLiteral("CODPROD"), LBLCODPROD);
    par(0, 2, QStringLiteral("CODIGO"), LBLCODIGO);
    par(1, 0, QStringLiteral("PRODUTO"), LBLPRODUTO, 3);
    par(2, 0, QStringLiteral("CLASSE FISCAL"), LBLCLASSEFISCAL);
    par(2, 2, QStringLiteral("NCM"), LBLNCM);
    par(3, 0, QStringLiteral("UNID. COMERCIAL"), LBLuCom);
    par(3, 2, QStringLiteral("UNID. TRIBUTÁVEL"), LBLuTrib);
    par(4, 0, QStringLiteral("FABRICANTE"), LBLFABRICANTE);
    par(4, 2, QStringLiteral("MARCA"), LBLMARCA);
    par(5, 0, QStringLiteral("QTDE ATUAL"), LBLQTD_ATUAL);
    // Columns 1 and 3 hold the values, so they take the spare width and the captions stay narrow.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    LBLPRODUTO->setWordWrap(true);

    auto *hSpe = new QHBoxLayout(FRASPE);
    hSpe->addWidget(LBLSPE);
    hSpe->addWidget(LBLSTATUS_SITPECA, 1);
    auto *hTipo = new QHBoxLayout(FRACOMSERV);
    hTipo->addWidget(OPTTIPO_COMERCIO);
    hTipo->addWidget(OPTTIPO_SERVICO);
    // This is the kind used when IDENTIFICAR_ORIGEM finds no rule for the caller. One option of
    // the pair has to start checked, or tipoMarcado() would return Nenhum.
    OPTTIPO_COMERCIO->setChecked(true);
    auto *vPnCom = new QVBoxLayout(FRAPNCLIENTE_COMERCIO);
    vPnCom->addWidget(GRIDPNCLIENTE);
    auto *vPnServ = new QVBoxLayout(FRAPNCLIENTE_SERVICO);
    vPnServ->addWidget(LBLPNCLIENTE);
    LBLMSG->setWordWrap(true);

    auto *linhaStatus = new QHBoxLayout;
    linhaStatus->addWidget(FRASPE, 2);
    linhaStatus->addWidget(FRACOMSERV, 1);
    linhaStatus->addWidget(FRAPNCLIENTE_SERVICO, 1);
    auto *vAba1 = new QVBoxLayout(produto);
    vAba1->addWidget(FRAPRODUTO);
    vAba1->addLayout(linhaStatus);
    vAba1->addWidget(FRAPNCLIENTE_COMERCIO, 1);
    vAba1->addWidget(LBLMSG);

    auto *foto = new QWidget;
    auto *vFoto = new QVBoxLayout(foto);
    vFoto->addWidget(kit::quadro(foto, "FRAFOTO"));

    TABGERAL->addTab(pesquisa, QStringLiteral("PESQUISA"));
    TABGERAL->addTab(produto, QStringLiteral("PRODUTO"));
    TABGERAL->addTab(foto, QStringLiteral("FOTO"));

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTAJUDA, BtConfirmar, BTPESQUISAR, BtVoltar, BTSAIR})
        botoes->addWidget(b);
    // Index 1 is just after BTAJUDA, the first button added, so the help button stays at the left
    // and the other four are pushed to the right.
    botoes->insertStretch(1, 1);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TABGERAL, 1);
    layout->addLayout(botoes);

    // Key rules: what is typed becomes capitals; Enter runs the look-ups.
    // Each box takes at most what the column it looks in holds.
    TXTPESQUISA->setMaxLength(150); // NOME_PRODUTO, the widest name searched
    TXTCODIGOESTOQUE->setMaxLength(30);
    TXTPNCLIENTE->setMaxLength(60);
    for (QLineEdit *t : {TXTCODIGOESTOQUE, TXTPNCLIENTE})
        ui::filtros::maiusculas(t);
    ui::filtros::semVirgulaPonto(TXTPNCLIENTE);
    // Gives the search frame this screen's guard and tags for clicks on its two captions, so that
    // they are reported as procedures of this screen.
    FRAGRID->guardarLegendas(guarda(), {proc::LBLMNOME_Click, QStringLiteral("LBLMNOMEPRODUTO_Click"),
                                        proc::LBLLIMPARPESQUISA_Click});
    // Enter and a change of text both end in pesquisarNome(); they are connected separately so
    // that each keeps its own tag.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { pesquisarNome(); });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] { pesquisarNome(); });
    });
    ui::filtros::enterExecuta(TXTCODIGOESTOQUE, [this] {
        guardar(proc::TXTCODIGOESTOQUE_KeyPress, QStringLiteral("TXTCODIGOESTOQUE_KeyPress"),
                [this] { TXTCODIGOESTOQUE_Enter(); });
    });
    ui::filtros::enterExecuta(TXTPNCLIENTE, [this] {
        guardar(proc::TXTPNCLIENTE_KeyPress, QStringLiteral("TXTPNCLIENTE_KeyPress"), [this] { TXTPNCLIENTE_Enter(); });
    });
    // Enter runs the choice's own procedure, which keeps its own tag as it does when
    // the production list runs it.
    ui::filtros::enterExecuta(CMBPROCURAR, [this] {
        guardar(proc::CMBPROCURAR_Click_26, QStringLiteral("CMBPROCURAR_Click"), [this] {
            guardar(proc::CMBPROCURAR_Click_25, QStringLiteral("CMBPROCURAR_Click"), [this] { CMBPROCURAR_Click(); });
        });
    });
    // The kind is only chosen from its list; the code's caption switches the name search too.
    CMBCSTESTOQUE->installEventFilter(this);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release on this caption.
    LBLMCODIGO->installEventFilter(this);

    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that sets an
    // entry must therefore call the handler itself, as CARREGAR_COMBO does after choosing the
    // default kind.
    connect(CMBCSTESTOQUE, &QComboBox::activated, this, [this] { CMBCSTESTOQUE_Click(); });
    connect(CMBPROCURAR, &QComboBox::activated, this, [this] {
        guardar(proc::CMBPROCURAR_Click_25, QStringLiteral("CMBPROCURAR_Click"), [this] { CMBPROCURAR_Click(); });
    });
    connect(CMBPARTN, &QComboBox::activated, this, [this] { CMBPARTN_Click(); });
    connect(CmbProducao, &QComboBox::activated, this, [this] { CmbProducao_Click(); });
    // clicked is not emitted by setChecked, so checking an option in code neither starts a search
    // nor makes a handler call itself again.
    connect(OPTGERAL, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTGERAL_Click, QStringLiteral("OPTGERAL_Click"), [this] { opcaoEstoque_Click(); });
    });
    connect(OPTATUAL, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTATUAL_Click, QStringLiteral("OPTATUAL_Click"), [this] { opcaoEstoque_Click(); });
    });
    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this, [this] { OPTTIPO_COMERCIO_Click(); });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this, [this] { OPTTIPO_SERVICO_Click(); });
    // The cell carried by the signal is dropped; GRIDESTOQUE_Click asks the grid for its current
    // row instead.
    connect(GRIDESTOQUE, &arv::ui::Grade::cellClicked, this, [this] { GRIDESTOQUE_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BtVoltar, &QPushButton::clicked, this,
            [this] { guardar(proc::BTVOLTAR_Click, QStringLiteral("BTVOLTAR_Click"), [this] { BTSAIR_Click(); }); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCONFIRMAR_Click, QStringLiteral("BTCONFIRMAR_Click"), [this] { BtConfirmar_Click(); });
    });

    // Form_Load.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // This comes last in the constructor because the restart uses the controls, pages and
        // layouts built above. At 96 dots per inch, 12000 by 9000 twips are 800 by 600 pixels.
        move(0, 0);
        resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        reiniciarEm(modo::INICIAR);
    });
}

// Runs one step of the screen under the step's own number and name, also when it is called from a
// handler that is already guarded. The step has to be a member without parameters; whatever it
// needs it reads from the screen's state.
void SIS_FRMACESSO_CSTPRODUTO::rodar(int procedimento, const QString &nome,
                                     void (SIS_FRMACESSO_CSTPRODUTO::*passo)())
{
    guardar(procedimento, nome, [this, passo] { (this->*passo)(); });
}

// Drops the picked product together with the criteria kept in LBLCODPROCURA and LBLCPE, so the
// next search is not narrowed by codes from the last one. detalheLido_ goes with them because it
// vouches for the product on screen.
void SIS_FRMACESSO_CSTPRODUTO::LIMPAR_CAMPOS()
{
    LBLCODPROD->clear();
    LBLCODPROCURA.clear();
    LBLCODIGO->clear();
    LBLPNCLIENTE->clear();
    LBLPRODUTO->clear();
    LBLCLASSEFISCAL->clear();
    LBLCPE.clear();
    detalheLido_ = false;
}

void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // The same step number is kept in PSE and used to look up LBLSEL, so the two must come from
    // the one constant.
    PSE = PASSO_CONSULTA;
    LBLSEL = db::OBTER_SEL_PROCESSO(PASSO_CONSULTA);
    guardar(proc::OPTTIPO_SERVICO_Click_41, QStringLiteral("OPTTIPO_SERVICO_Click"), [this] { IDENTIFICAR_ORIGEM(); });
}

// Finds the product rule by the caller's title and sets up the screen from it. With no caller, or
// a title without a rule, LBLOPERACAO and the commerce or service choice stay as they are, and
// only LBLTE and the stock caption are set.
void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_ORIGEM()
{
    LBLTE = QStringLiteral("1");
    const RegraProduto *regra = chamador_ ? regraProduto(chamador_->tituloProduto()) : nullptr;
    if (regra) {
        // BtConfirmar_Click looks the rule up again by this title, so the title of the rule found
        // is stored here.
        LBLOPERACAO = regra->titulo;
        if (chamador_->comercioSelecionado()) {
            OPTTIPO_COMERCIO->setChecked(true);
            // setChecked does not emit clicked, so the handler that also sets the title of the
            // product frame is called directly.
            OPTTIPO_COMERCIO_Click();
        } else {
            OPTTIPO_SERVICO->setChecked(true);
            OPTTIPO_SERVICO_Click();
        }
        // Disabling the frame disables both options inside it, so the user cannot leave the kind
        // the caller asked for.
        if (regra->travaTipo)
            FRACOMSERV->setEnabled(false);
    }
    // Must follow the block above, which may have changed the option. Commerce shows the stock
    // name stored for the code in LBLTE; service products show a fixed text.
    if (OPTTIPO_COMERCIO->isChecked()) {
        LBLESTOQUE->setText(LBLTE == u"TP" ? QStringLiteral("TODAS AS PEÇAS DO ESTOQUE")
                                           : db::OBTER_CAMPO(LBLTE, QStringLiteral("estoqueztr_tipo"),
                                                             QStringLiteral("TE"), QStringLiteral("NOME_ESTOQUE")));
    } else {
        LBLESTOQUE->setText(QStringLiteral("PRODUTOS DE SERVIÇO"));
    }
}

// Fills the filter lists only for a new search. In SEL mode it returns at once, so the filters are
// not reset while a product is shown.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INICIAR)
        return;
    ui::PREENCHER_COMBO_TODOS(CmbProducao, QStringLiteral("sis_produto_estoqueztr_producao"),
                              QStringLiteral("NOME_PRODUCAO"));
    // Index -1 leaves no production chosen. The call that follows then finds an empty text and
    // returns, leaving LBLCPE untouched.
    CmbProducao->setCurrentIndex(-1);
    CmbProducao_Click();

    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"),
                                     QStringLiteral("NOME_CONSULTA"), QStringLiteral("P_SIS"), QStringLiteral("S"));
    // If the list does not offer "DIRETO GRID", findText gives -1 and nothing is selected;
    // CMBCSTESTOQUE_Click then returns on the empty name without changing the frames.
    CMBCSTESTOQUE->setCurrentIndex(CMBCSTESTOQUE->findText(QStringLiteral("DIRETO GRID")));
    CMBCSTESTOQUE_Click();

    CMBORDEM->clear();
    CMBORDEM->addItems({QStringLiteral("CODIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("PREÇO")});
    // Index 1 is "DESCRIÇÃO". No handler is connected to this list: filtro() reads it at each
    // load, so a new order shows from the next search on.
    CMBORDEM->setCurrentIndex(1);
}

// Confirming and starting a new search make sense only while a product is shown, so both buttons
// are hidden outside SEL. The other buttons are not touched here.
void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_BOTOES()
{
    const bool sel = LBLPROCESSO == modo::SEL;
    BTPESQUISAR->setVisible(sel);
    BtConfirmar->setVisible(sel);
}

// All pages are hidden before the one for the mode is shown, so the user cannot reach the other
// page through its tab. In a mode other than INICIAR and SEL the whole tab widget stays hidden.
void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_OBJETOS()
{
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    if (LBLPROCESSO == modo::INICIAR) {
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        LBLAJUDA->setText(QStringLiteral("DIGITE O NOME DO PRODUTO E TECLE ENTER,SE DESEJAR SELECIONE OUTRO TIPO DE "
                                         "PESQUISA,OU TECLE SAIR OU VOLTAR PARA SAIR DO FORMULARIO E VOLTAR AO "
                                         "FORMULARIO ANTERIOR"));
        TABGERAL->setCurrentIndex(0);
    } else if (LBLPROCESSO == modo::SEL) {
        TABGERAL->show();
        TABGERAL->setTabVisible(1, true);
        TABGERAL->setCurrentIndex(1);
    }
}

// Decides whether the product on screen may be handed back, and reads it again when its detail was
// loaded before. If the row has gone in the meantime, the detail labels are emptied and
// detalheLido_ falls to false, so the test that follows refuses it, although LBLCODPROD still
// holds the key.
std::optional<ui::Inconsistencia> SIS_FRMACESSO_CSTPRODUTO::CONSISTE()
{
    // A product whose detail could not be read is not handed back either: the
    // caller would get another product's code and name. Nor one deleted since it
    // was picked: the caller would keep a product no row has.
    if (detalheLido_ && !detalheProduto(LBLCODPROD->text(), tipoMarcado())) {
        limparDetalhe();
        detalheLido_ = false;
    }
    if (LBLCODPROD->text().isEmpty() || !detalheLido_) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), kTituloAviso,
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        // The message has just been shown, so the result only reports the refusal; nullptr means
        // that no control is at fault.
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return std::nullopt;
}

// Leaves LBLCODPROD alone: it is the key the detail was asked for, not part of the detail. The
// callers set detalheLido_ themselves.
void SIS_FRMACESSO_CSTPRODUTO::limparDetalhe()
{
    for (QLabel *l : {LBLCODIGO, LBLPRODUTO, LBLPNCLIENTE, LBLCLASSEFISCAL, LBLFABRICANTE, LBLMARCA, LBLuCom, LBLuTrib,
                      LBLNCM, LBLQTD_ATUAL, LBLSPE, LBLSTATUS_SITPECA})
        l->clear();
}

// Reads the detail by the key in LBLCODPROD and the checked kind, so both must be set before SEL
// mode is entered. The part numbers are loaded even when no detail was found, because their list
// depends on the key alone.
void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_DADOS()
{
    const auto d = detalheProduto(LBLCODPROD->text(), tipoMarcado());
    // CONSISTE depends on this flag: with false, the product cannot be confirmed even though its
    // key is on screen.
    detalheLido_ = d.has_value();
    if (d) {
        LBLCODIGO->setText(d->CODIGO);
        LBLPRODUTO->setText(d->NOME_PRODUTO);
        LBLPNCLIENTE->setText(d->PN_CLIENTE);
        LBLCLASSEFISCAL->setText(d->NCM);
        LBLFABRICANTE->setText(d->FABRICANTE);
        LBLMARCA->setText(d->MARCA);
        LBLuCom->setText(d->uCOM);
        LBLuTrib->setText(d->uTRIB);
        LBLNCM->setText(d->NCM);
        LBLQTD_ATUAL->setText(d->QTD_ATUAL);
        LBLSPE->setText(d->SPE);
        LBLSTATUS_SITPECA->setText(d->SITUACAO);
    } else {
        // Nothing of an earlier product may stay beside this one's key.
        limparDetalhe();
    }
    // Longer names get a smaller font so that they fit the panel: up to 30 characters 18 points,
    // 31 to 51 12 points, 52 to 100 10 points. A name of 45 characters is therefore shown at 12.
    // This must run after the label has its new text.
    const qsizetype tamanho = LBLPRODUTO->text().size();
    QFont fonte = LBLPRODUTO->font();
    if (tamanho <= 30)
        fonte.setPointSize(18);
    else if (tamanho <= 51)
        fonte.setPointSize(12);
    else if (tamanho <= 100)
        fonte.setPointSize(10);
    LBLPRODUTO->setFont(fonte);
    rodar(proc::CARREGAR_GRIDPNCLIENTE, QStringLiteral("CARREGAR_GRIDPNCLIENTE"),
          &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPNCLIENTE);
}

// Translates the two options into the kind used by the detail, the product list and the
// part-number search. Nenhum is the result only when neither option is checked.
TipoProduto SIS_FRMACESSO_CSTPRODUTO::tipoMarcado() const
{
    return OPTTIPO_COMERCIO->isChecked() ? TipoProduto::Comercio
           : OPTTIPO_SERVICO->isChecked() ? TipoProduto::Servico
                                          : TipoProduto::Nenhum;
}

// Takes a snapshot of all the criteria on screen at the moment of the call, whatever the kind of
// search, and sends the kind's name along in tipoConsulta. A criterion left over from an earlier
// kind would go into the search as well, which is why CMBCSTESTOQUE_Click clears LBLCODPROCURA and
// LBLCODPROD.
FiltroProduto SIS_FRMACESSO_CSTPRODUTO::filtro() const
{
    FiltroProduto f;
    f.tipo = tipoMarcado();
    f.TE = LBLTE;
    f.producao = CmbProducao->currentText();
    f.CPE = LBLCPE;
    f.somenteAtual = OPTATUAL->isChecked();
    f.tipoConsulta = CMBCSTESTOQUE->currentText();
    f.codProcura = LBLCODPROCURA;
    f.codigoEstoque = TXTCODIGOESTOQUE->text();
    f.pesquisa = FRAGRID->texto();
    f.posicao = FRAGRID->casamento();
    // Filled by the part-number search, which finds one product first and then lists it through
    // the common load.
    f.codprod = LBLCODPROD->text();
    f.ordem = CMBORDEM->currentText();
    return f;
}

// The columns must follow the order of the values in the rows from listarProdutos. CODPROD has to
// stay first, because GRIDESTOQUE_Click takes column 0 as the product's key.
void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO()
{
    GRIDESTOQUE->setVisible(true);
    ajustarGrade(GRIDESTOQUE, {{u"CODPROD", 1000, A::CentroCentro},
                               {u"CODIGO", 1000, A::CentroCentro},
                               {u"PN CLIENTE", 2000, A::EsquerdaCentro},
                               {u"DESCRIÇÃO DO PRODUTO", 6000, A::EsquerdaCentro},
                               {u"CATEGORIA", 3000, A::EsquerdaCentro},
                               {u"FABRICANTE", 4000, A::EsquerdaCentro},
                               {u"MARCA", 4000, A::EsquerdaCentro}});
}

// The single load behind the searches by name, code, part number and catalogue entry. It takes no
// arguments, so a caller must store its criterion on the screen before running it. An empty result
// is told to the user here, so callers need no check of their own.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO()
{
    // Laid out afresh every time: the grid may hold the catalogue's four columns.
    rodar(proc::AJUSTAR_GRIDPRODUTO, QStringLiteral("AJUSTAR_GRIDPRODUTO"),
          &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO);
    const std::vector<QStringList> linhas = listarProdutos(filtro());
    if (linhas.empty()) {
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "), QString(), this);
        return;
    }
    GRIDESTOQUE->adicionarLinhas(linhas);
    // Data rows start at 1, below the headings, so their count is also the index of the last one:
    // with five products, row 5 becomes current.
    GRIDESTOQUE->definirLinhaAtual(GRIDESTOQUE->linhasDados());
    GRIDESTOQUE->setVisible(true);
}

// GRIDESTOQUE shows either this layout or the product layout. Column 0 carries the marker that
// tells a catalogue row from a product, and column 2 the code that GRIDESTOQUE_Click copies to
// LBLCODPROCURA; moving either column breaks that click.
void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDDADOS()
{
    ajustarGrade(GRIDESTOQUE, {{u"PESQUISAR", 3500, A::EsquerdaCentro},
                               {u"OPCAO", 1500, A::CentroCentro},
                               {u"CODIGO", 1000, A::CentroCentro},
                               {u"DESCRIÇÃO", 5000, A::EsquerdaCentro}});
}

void SIS_FRMACESSO_CSTPRODUTO::avisarNenhumRegistro()
{
    ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"), kTituloAviso,
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

// Lists catalogue entries that match the typed name, not products. It is the first half of a
// two-step search: clicking an entry stores its code and replaces this list with the products that
// belong to it.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDDBGRID()
{
    rodar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDDADOS);
    // A kind without a catalogue of its own ("DG-FABRICANTE") lists nothing.
    const std::vector<QStringList> linhas =
        listarCatalogo(CMBCSTESTOQUE->currentText(), TXTPESQUISA->text(), filtro().posicao);
    if (linhas.empty()) {
        avisarNenhumRegistro();
        return;
    }
    GRIDESTOQUE->adicionarLinhas(linhas);
    rodar(proc::COLORIRGRID_PESQUISA, QStringLiteral("COLORIRGRID_PESQUISA"),
          &SIS_FRMACESSO_CSTPRODUTO::COLORIRGRID_PESQUISA);
    GRIDESTOQUE->setEnabled(true);
}

// Paints the data rows in the colour of the chosen kind. For an unknown kind, or one without a
// colour, it returns early, and then the current row also stays on the headings.
void SIS_FRMACESSO_CSTPRODUTO::COLORIRGRID_PESQUISA()
{
    const TipoConsulta *tipo = tipoConsulta(CMBCSTESTOQUE->currentText());
    if (!tipo || !tipo->cor)
        return;
    // Starts at 1 to leave the headings in row 0 unpainted; linhas() counts that row too, so the
    // last data row is linhas() - 1.
    for (int l = 1; l < GRIDESTOQUE->linhas(); ++l)
        GRIDESTOQUE->definirCorLinha(l, *tipo->cor);
    // Cell by cell to the end: the last cell is the current one.
    if (GRIDESTOQUE->linhas() > 1) {
        GRIDESTOQUE->definirLinhaAtual(GRIDESTOQUE->linhas() - 1);
        GRIDESTOQUE->definirColunaAtual(GRIDESTOQUE->colunas() - 1);
    }
}

// The six columns must match the order of the values in the rows from listarPnCliente.
void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPNCLIENTE()
{
    ajustarGrade(GRIDPNCLIENTE, {{u"cPNCLIENTE", 1200, A::CentroCentro},
                                 {u"PARTN", 2000, A::EsquerdaCentro},
                                 {u"PN CLIENTE", 2000, A::EsquerdaCentro},
                                 {u"NOME PN CLIENTE", 4000, A::EsquerdaCentro},
                                 {u"CODIGO", 900, A::EsquerdaCentro},
                                 {u"NOME DO PRODUTO", 5000, A::EsquerdaCentro}});
}

// Unlike the product load, this one shows no message when nothing is found, since it runs as part
// of showing a product and not as a search by the user. The layout step comes first, so the
// headings are set up in that case too.
void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPNCLIENTE()
{
    rodar(proc::AJUSTAR_GRIDPNCLIENTE, QStringLiteral("AJUSTAR_GRIDPNCLIENTE"),
          &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPNCLIENTE);
    const std::vector<QStringList> linhas = listarPnCliente(LBLCODPROD->text());
    if (linhas.empty())
        return;
    GRIDPNCLIENTE->adicionarLinhas(linhas);
    GRIDPNCLIENTE->definirLinhaAtual(GRIDPNCLIENTE->linhasDados());
    GRIDPNCLIENTE->setVisible(true);
}

// Prepares the screen for another kind of search: the grid gets the product layout, all search
// frames are hidden, the old criteria are cleared, and then only the frame named by the kind's
// quadro is shown. An empty name changes nothing. A kind tipoConsulta does not know leaves all
// four frames hidden.
void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_Click()
{
    guardar(proc::CMBCSTESTOQUE_Click, QStringLiteral("CMBCSTESTOQUE_Click"), [this] {
        const QString nome = CMBCSTESTOQUE->currentText();
        if (nome.isEmpty())
            return;
        rodar(proc::AJUSTAR_GRIDPRODUTO, QStringLiteral("AJUSTAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO);
        // The element type is written out because FRAGRID is a ui::QuadroBusca pointer, and a
        // braced list of mixed pointer types cannot be deduced.
        for (QGroupBox *q : std::initializer_list<QGroupBox *>{FRACODIGOPECA, FRAPROCURA, FRAPNCLIENTE, FRAGRID})
            q->hide();
        LBLCODPROCURA.clear();
        // The product a part number found goes with the part-number box: left
        // behind, it would narrow the next kind's search to a product no longer
        // on screen.
        LBLCODPROD->clear();
        TXTPESQUISA->clear();
        TXTPNCLIENTE->clear();
        const TipoConsulta *tipo = tipoConsulta(nome);
        if (!tipo)
            return;
        switch (tipo->quadro) {
        case QuadroConsulta::Procura:
            FRAPROCURA->show();
            FRAPROCURA->setTitle(tipo->legenda);
            ui::PREENCHER_COMBO(CMBPROCURAR, tipo->tabela, tipo->colunaNome);
            // With no entry selected the text is empty, so nothing is searched until the user
            // picks a name.
            CMBPROCURAR->setCurrentIndex(-1);
            CMBPROCURAR->setFocus();
            break;
        case QuadroConsulta::CodigoPeca:
            FRACODIGOPECA->show();
            FRACODIGOPECA->setTitle(tipo->legenda);
            LBLMCODIGO->setText(tipo->rotulo);
            TXTCODIGOESTOQUE->clear();
            TXTCODIGOESTOQUE->setMaxLength(25);
            // The width comes from the kind in twips, so boxes for different codes can differ in
            // size while sharing this one control.
            TXTCODIGOESTOQUE->setFixedWidth(ui::Grade::twipsParaPixels(tipo->larguraTwips));
            ui::primeiroNaTabulacao(TXTCODIGOESTOQUE);
            TXTCODIGOESTOQUE->setFocus();
            break;
        case QuadroConsulta::Grid:
            FRAGRID->show();
            LBLMNOME->setText(tipo->rotulo);
            ui::primeiroNaTabulacao(TXTPESQUISA);
            TXTPESQUISA->setFocus();
            break;
        case QuadroConsulta::PnCliente:
            FRAPNCLIENTE->show();
            ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"), QStringLiteral("PARTN"),
                                             QStringLiteral("IDtRS"), tipo->donoIDtRS);
            // No owner is selected yet, so the call below returns at once. LBLcPARTN may still
            // hold the code of an earlier owner, but TXTPNCLIENTE_Enter refuses to search while
            // CMBPARTN is empty, and picking an owner rewrites the code.
            CMBPARTN->setCurrentIndex(-1);
            CMBPARTN_Click();
            break;
        case QuadroConsulta::Nenhum: break;
        }
    });
}

// Handles two controls and leaves the rest to ui::Tela. On the kind list, printable keys are
// swallowed: a letter cannot jump to an entry, and Space, which counts as printable, is dropped
// too. Tab, Enter and the arrows carry no printable text and pass through.
bool SIS_FRMACESSO_CSTPRODUTO::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Typed characters are dropped; Tab and the list's own keys still work, so
        // the keyboard is not caught in the list.
        if (alvo == CMBCSTESTOQUE)
            return !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
    } else if (evento->type() == QEvent::MouseButtonRelease && alvo == LBLMCODIGO) {
        // This caption belongs to the code frame, but the click switches the trigger of the name
        // search in FRAGRID. Returning true ends the handling of the mouse release here.
        guardar(QStringLiteral("S-0228-000110"), QStringLiteral("LBLMNOMEPRODUTO_Click"),
                [this] { FRAGRID->alternarDisparo(); });
        return true;
    }
    return ui::Tela::eventFilter(alvo, evento);
}

// "DIRETO GRID" searches the products themselves. For any other kind the typed text is looked up
// in that kind's catalogue, and the products follow only after a row is clicked.
void SIS_FRMACESSO_CSTPRODUTO::pesquisarNome()
{
    if (CMBCSTESTOQUE->currentText() == u"DIRETO GRID")
        rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
    else
        rodar(proc::CARREGAR_GRIDDBGRID, QStringLiteral("CARREGAR_GRIDDBGRID"),
              &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDDBGRID);
}

// Enter in the code box. Only the kind "CODIGO" checks first that the code exists; the other kinds
// go straight to the load, which reports an empty result itself.
void SIS_FRMACESSO_CSTPRODUTO::TXTCODIGOESTOQUE_Enter()
{
    if (CMBCSTESTOQUE->currentText() != u"CODIGO") {
        rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
        return;
    }
    // "999999" is the stock module's code for a new item; here it is no product.
    const QString codigo = TXTCODIGOESTOQUE->text();
    if (codigo == u"999999" || !codigoExiste(codigo)) {
        avisarNenhumRegistro();
        // Lays the grid out again so that the result of an earlier search is not taken for the
        // answer to this code.
        rodar(proc::AJUSTAR_GRIDPRODUTO, QStringLiteral("AJUSTAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO);
        return;
    }
    rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
          &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
}

// Turns a part number and its owner into one product and then lists that product through the
// common load. Both values are required, and the part number is checked first, so with both empty
// only its message appears.
void SIS_FRMACESSO_CSTPRODUTO::TXTPNCLIENTE_Enter()
{
    if (TXTPNCLIENTE->text().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"), QString(), this);
        return;
    }
    if (CMBPARTN->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"), QString(), this);
        return;
    }
    // An owner chosen but registered no more finds nothing: searched without it, the
    // part number would be taken from any other owner under this one's name.
    const bool donoSumido = CMBCSTESTOQUE->currentText() == u"PN CLIENTE" && LBLcPARTN.isEmpty();
    // filtro().tipo limits the search to the checked kind, commerce or service. With the owner
    // missing, the lookup is skipped and takes the same path as a part number that was not found.
    const auto codprod =
        donoSumido ? std::nullopt
                   : produtoDoPartnumber(CMBCSTESTOQUE->currentText(), TXTPNCLIENTE->text(), filtro().tipo, LBLcPARTN);
    if (!codprod) {
        avisarNenhumRegistro();
        rodar(proc::AJUSTAR_GRIDPRODUTO, QStringLiteral("AJUSTAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO);
        return;
    }
    // Has to be set before the load, because filtro() passes this label on as codprod.
    LBLCODPROD->setText(*codprod);
    rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
          &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
}

// Keeps the code of the chosen owner and empties the part-number box, whose text belonged to the
// owner chosen before.
void SIS_FRMACESSO_CSTPRODUTO::CMBPARTN_Click()
{
    guardar(proc::CMBPARTN_Click, QStringLiteral("CMBPARTN_Click"), [this] {
        if (CMBPARTN->currentText().isEmpty())
            return;
        // An owner that is not found gives an empty code. For the kind "PN CLIENTE"
        // TXTPNCLIENTE_Enter takes that as an owner no longer registered and searches nothing.
        LBLcPARTN = donoPartnumber(CMBCSTESTOQUE->currentText(), CMBPARTN->currentText()).value_or(QString());
        TXTPNCLIENTE->clear();
        ui::primeiroNaTabulacao(TXTPNCLIENTE);
        TXTPNCLIENTE->setFocus();
    });
}

// Translates the name picked into its catalogue code, which narrows the product load. If the name
// has no code any more, the method returns without a message and leaves the grid and the last code
// as they were.
void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_Click()
{
    const QString nome = CMBPROCURAR->currentText();
    if (nome.isEmpty())
        return;
    const auto codigo = codigoCatalogo(CMBCSTESTOQUE->currentText(), nome);
    if (!codigo)
        return;
    LBLCODPROCURA = *codigo;
    rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
          &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
}

// Stores the code of the chosen production for the filter. An empty choice returns early and
// leaves LBLCPE as it is.
void SIS_FRMACESSO_CSTPRODUTO::CmbProducao_Click()
{
    guardar(proc::CMBPRODUCAO_Click, QStringLiteral("CMBPRODUCAO_Click"), [this] {
        if (CmbProducao->currentText().isEmpty())
            return;
        // The live situation of the name: the list offers no deleted one.
        LBLCPE = QString::number(db::OBTER_CODIGO(CmbProducao->currentText(),
                                                  QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"),
                                                  QStringLiteral("NOME_PRODUCAO"), QStringLiteral("CPE")));
        // A catalogue entry already picked is searched again at once, so its list follows the new
        // production. Typed names and codes are not run again here; they use the new code at their
        // next search.
        if (!CMBPROCURAR->currentText().isEmpty())
            guardar(proc::CMBPROCURAR_Click_25, QStringLiteral("CMBPROCURAR_Click"), [this] { CMBPROCURAR_Click(); });
    });
}

// Repeats the current search when the user switches between current and whole stock. It does so
// only for kinds that allow it through recarregaComEstoque, and only when a criterion is already
// there; otherwise the switch alone would start a search nobody asked for.
void SIS_FRMACESSO_CSTPRODUTO::opcaoEstoque_Click()
{
    // A serial-number search, when the kind list offers it, reloads on the code
    // typed as the code kinds do; the kind has no frame of its own.
    if (CMBCSTESTOQUE->currentText() == u"SERIE") {
        if (!TXTCODIGOESTOQUE->text().isEmpty())
            rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
                  &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
        return;
    }
    const TipoConsulta *tipo = tipoConsulta(CMBCSTESTOQUE->currentText());
    if (!tipo || !tipo->recarregaComEstoque)
        return;
    bool pronta = false;
    switch (tipo->quadro) {
    case QuadroConsulta::Procura: pronta = !LBLCODPROCURA.isEmpty(); break;
    case QuadroConsulta::CodigoPeca: pronta = !TXTCODIGOESTOQUE->text().isEmpty(); break;
    case QuadroConsulta::Grid: pronta = !TXTPESQUISA->text().isEmpty(); break;
    // These kinds leave pronta false, so a part-number list stays as it is until Enter is pressed
    // again in its box.
    case QuadroConsulta::PnCliente:
    case QuadroConsulta::Nenhum: break;
    }
    if (pronta)
        rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
              &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
}

// Called by the user's click and directly by IDENTIFICAR_ORIGEM, so it checks the option itself.
// It does not reload the list: the new kind counts from the next search, through tipoMarcado().
void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_COMERCIO_Click()
{
    guardar(proc::OPTTIPO_COMERCIO_Click, QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] {
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("ESTOQUE"));
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_SERVICO_Click()
{
    guardar(proc::OPTTIPO_SERVICO_Click_40, QStringLiteral("OPTTIPO_SERVICO_Click"), [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRAPRODUTO->setTitle(QStringLiteral("PRODUTO"));
    });
}

// One grid holds two sorts of rows, told apart by column 0. A row with the catalogue marker gives
// its code from column 2 and loads the matching products into the same grid. In any other row
// column 0 is the product's key, and the screen moves on to the detail.
void SIS_FRMACESSO_CSTPRODUTO::GRIDESTOQUE_Click()
{
    guardar(proc::GRIDESTOQUE_Click, QStringLiteral("GRIDESTOQUE_Click"), [this] {
        const int linha = GRIDESTOQUE->linhaAtual();
        // Row 0 is the headings, and it is also the current row after a new layout, so a click
        // there picks nothing.
        if (linha <= 0)
            return;
        if (GRIDESTOQUE->texto(linha, 0) == marcadorCatalogo()) {
            LBLCODPROCURA = GRIDESTOQUE->texto(linha, 2);
            rodar(proc::CARREGAR_GRIDPRODUTO, QStringLiteral("CARREGAR_GRIDPRODUTO"),
                  &SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO);
            return;
        }
        // The key has to be in place before the restart, since SEL mode reads the detail by it.
        LBLCODPROD->setText(GRIDESTOQUE->texto(linha, 0));
        reiniciarEm(modo::SEL);
    });
}

// Back to INICIAR means a fresh search: CARREGAR_COMBO fills the lists again, with "DIRETO GRID"
// as the kind and "DESCRIÇÃO" as the order, so the filters used before are not kept.
void SIS_FRMACESSO_CSTPRODUTO::BTPESQUISAR_Click()
{
    reiniciarEm(modo::INICIAR);
}

// Hands the product over only after the checks pass; a refusal leaves the screen open. Without a
// caller or a rule nothing is delivered, but the screen still closes.
void SIS_FRMACESSO_CSTPRODUTO::BtConfirmar_Click()
{
    if (!consistir())
        return;
    // The values are read from the labels, so they must be delivered before the screen closes. The
    // order is code, key, name and part number; regra->mostraPesquisar goes along for the caller
    // to use.
    if (const RegraProduto *regra = regraProduto(LBLOPERACAO); regra && chamador_)
        chamador_->receberProduto({LBLCODIGO->text(), LBLCODPROD->text(), LBLPRODUTO->text(), LBLPNCLIENTE->text()},
                                  regra->mostraPesquisar);
    BTSAIR_Click();
}

// The one place that closes the screen. The Voltar button and a successful confirmation also end
// here, each inside its own guard.
void SIS_FRMACESSO_CSTPRODUTO::BTSAIR_Click()
{
    guardar(proc::BtSair_Click, QStringLiteral("BtSair_Click"), [this] { close(); });
}

// Opens the finder as a modal screen. Nobody has to delete it: WA_DeleteOnClose makes Qt destroy
// it once it closes, so no pointer to it may be kept. The caller is taken by reference, so one
// opened this way always has a receiver, which must stay alive until the screen is gone.
void abrirSisFrmAcessoCstProduto(const db::Sessao &sessao, ReceptorProduto &chamador, QWidget *pai)
{
    auto *tela = new SIS_FRMACESSO_CSTPRODUTO(sessao, &chamador, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
