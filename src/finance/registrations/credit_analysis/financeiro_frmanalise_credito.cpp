/*
 * Builds and runs the screen where an analyst picks a client and, by the step chosen in CMBSEL,
 * records outside history, records a credit analysis or consults one. The constructor makes the
 * widgets, then the screen moves between modes through reiniciarEm. LBLPROCESSO holds the mode and
 * passo() the step, and the two together decide which lists are loaded, which pages show and which
 * checks apply. LBLCRS, LBLPAFCC and similar fields hold the codes that will be written, apart
 * from the texts on show. Saving runs the checks, writes under guardar and returns to INICIAR.
 */
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"

#include "finance/registrations/credit_analysis/analise_credito_dados.h"

#include "parties/pesquisa_partes.h"

#include "core/db/configuracao.h"
#include "core/text/dinheiro.h"
#include "core/text/numero_texto.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

using ui::nomeado;
namespace kit = ui::kit;

// Title of the message box in which falha reports a refused field.
const QString kTituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString kLegenda = QStringLiteral("FINANCEIRO - ANALISE DE CREDITO");
const QString kTitulo = QStringLiteral("ANALISE CREDITO CLIENTE");
// Help text of the INCLUIR mode, for a new history entry and for an analysis alike.
const QString kVerificar = QStringLiteral("VERIFIQUE OS DADOS NO SISTEMA E EFETUE A ANALISE DE CREDITO E INFORME A "
                                          "POSIÇÃO AO SISTEMA,BEM COMO O VALOR DE CREDITO");
const QString kManutencao = QStringLiteral("MANUTENÇÃO-ATUALIZE OS DADOS E TECLE SALVAR");

// Procedure numbers of this screen in its error tags.
namespace proc {
constexpr int GRAVAR_SIS_RS_CLIENTE_FINANCEIRO = 14, BtSalvar_Click = 15, GRIDDADOS_Click = 17,
              GRIDHEXTERNO_Click = 18, MSKDATA_LostFocus = 21, OPTFIM_Click = 22,
              OPTQQPARTE_Click = 23, OPTCOMECA_Click = 24, LBLMNOME_Click = 19, LBLLIMPARPESQUISA_Click = 25,
              TXTPESQUISA_Change = 28, TXTPESQUISA_KeyPress = 29,
              AJUSTAR_GRIDSELRAZAO = 30, CARREGAR_GRIDSELRAZAO = 31, CMBCREDITO_COM_Click = 32,
              CMBCREDITO_SERV_Click = 33, CMBPOSICAOANALISE_Click = 34, CMBHISTORICO_INTERNO_Click = 35,
              GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT = 36, BTFECHAR_REFHISTEXT_Click = 41,
              CMBDETALHARFICHACAD_Click = 46, CMBOPERACAOREALIZADA_Click = 50, BtExcluir_Click = 64;
} // namespace proc

// Refills a list and leaves it with nothing chosen. Qt makes the first item current when items
// enter an empty list, so without the -1 the screen would show a choice nobody made.
void preencher(QComboBox *c, const QStringList &itens)
{
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
}

// Shows a stored name in a list without choosing: the item of that text, added when missing.
void mostrarTexto(QComboBox *c, const QString &texto)
{
    if (texto.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    // findText compares the whole text and its case by default, so a stored name that differs only
    // in case is added as an item of its own. In a list of 3 items a missing name is appended at
    // index 3, which is count() - 1 once it is in.
    int i = c->findText(texto);
    if (i < 0) {
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// The choices CARREGAR_COMBO puts in CMBHISTORICO_INTERNO for the two analysis steps.
const QString kDcc = QStringLiteral("INFORMAÇOES DO DCC");
const QString kFaturamento = QStringLiteral("FATURAMENTO INTERNO GERAL");
const QString kForaPrazo = QStringLiteral("PAGAMENTO FORA PRAZO");

} // namespace

// The order matters: the pages are built before ligarRegras, which uses their widgets, and the
// first reiniciarEm comes last because the mode methods reach nearly every member set here.
FINANCEIRO_FRMANALISE_CREDITO::FINANCEIRO_FRMANALISE_CREDITO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 238, sessao, pai)
{
    setWindowTitle(kLegenda);
    // The screen opens at the desktop's top-left corner, 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    move(0, 0);
    // The save and cancel procedures come from the base screen. Save takes this screen's own
    // number, 15, while cancel keeps the base number and changes only its name.
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(proc::BtSalvar_Click), QStringLiteral("BTSALVAR_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCancel_Click"));

    LBLFORMULARIO = kit::legenda(corpo(), kTitulo, "LBLFORMULARIO");
    QFont f = LBLFORMULARIO->font();
    f.setBold(true);
    LBLFORMULARIO->setFont(f);
    LBLAJUDA = kit::rotulo(corpo(), "LBLAJUDA", {.quebra = true});

    // The step list and the client search stand in the options frame.
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    // The search panel makes its own frame and grid. The members FRAGRID and GRIDDADOS below point
    // at those same widgets, so the mode code can show and hide them directly.
    PESQUISA = new partes::PesquisaPartes(FRAOPCAO);
    PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
    // Every matching client is listed.
    PESQUISA->definirLimite(0);
    FRAGRID = PESQUISA->FRAGRID;
    GRIDDADOS = PESQUISA->GRIDDADOS;
    // The ordering frame is placed inside the panel's frame, so hiding FRAGRID hides it as well.
    FRAORDEN = kit::quadro(FRAGRID, "FRAORDEN", QStringLiteral("ORDENAR POR"));
    CMBORDENAR = kit::lista(FRAORDEN, "CMBORDENAR");
    (new QHBoxLayout(FRAORDEN))->addWidget(CMBORDENAR);
    FRAGRID->grade()->addWidget(FRAORDEN, ui::QuadroBusca::linhaLivre(), 0, 1, 2);
    // These values are matched by position alone. All but the last are plain int constants, so a
    // swapped pair would still compile and would put the wrong number on an error.
    PESQUISA->vincular(this, {proc::CARREGAR_GRIDSELRAZAO, proc::AJUSTAR_GRIDSELRAZAO, proc::GRIDDADOS_Click,
                              proc::TXTPESQUISA_KeyPress, proc::TXTPESQUISA_Change, proc::OPTFIM_Click,
                              proc::OPTQQPARTE_Click, proc::OPTCOMECA_Click, proc::LBLMNOME_Click,
                              proc::LBLLIMPARPESQUISA_Click, QStringLiteral("LBLMNOME_Click")});
    // Only the client's code is taken from the chosen row; MOSTRAR_DADOS reads the record again,
    // so a list that has gone stale does no harm.
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { clienteEscolhido(p.CRS); });
    // currentTextChanged also fires when the program changes the list, so CARREGAR_COMBO sets the
    // search order merely by filling it. The empty text of a cleared list falls to Nenhuma.
    connect(CMBORDENAR, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        PESQUISA->definirOrdem(t == u"NOME"     ? partes::OrdemPartes::Nome
                               : t == u"CODIGO" ? partes::OrdemPartes::Codigo
                                                : partes::OrdemPartes::Nenhuma);
    });
    // The step list stands in the options frame, above the search.
    auto *vo = new QVBoxLayout(FRAOPCAO);
    vo->addWidget(CMBSEL, 0, Qt::AlignLeft);
    vo->addWidget(PESQUISA, 1);

    // The order of these pages is fixed by use: mostrarPaginas and the setCurrentIndex calls name
    // them by index, 0 for the client, 1 for the financial data and 2 for the analysis. A page
    // inserted between them shifts those numbers.
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    TABGERAL->addTab(montarCliente(), QStringLiteral("Dados do Cliente"));
    TABGERAL->addTab(montarFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(montarAnalise(), QStringLiteral("Analise do Credito"));
    // The lists stand at least 220 pixels wide.
    for (QComboBox *c : {CMBDETALHARFICHACAD, CMBHISTORICO_INTERNO, CMBOPERACAOREALIZADA, CMBPOSICAOANALISE,
                         CMBCREDITO_COM, CMBCREDITO_SERV})
        c->setMinimumWidth(220);

    auto *v = new QVBoxLayout(corpo());
    v->addWidget(LBLFORMULARIO);
    v->addWidget(LBLAJUDA);
    v->addWidget(FRAOPCAO, 1);
    v->addWidget(TABGERAL, 1);
    v->addStretch(0);

    // The buttons belong to the base screen; the members are further pointers to them, given this
    // form's object names and captions. The ampersand in a caption marks its Alt shortcut.
    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtAlterar = nomeado(botao(Botao::BtAlterar), "BtAlterar");
    BtExcluir = nomeado(botao(Botao::BtExcluir), "BtExcluir");
    BTCancel = nomeado(botao(Botao::BtCancelar), "BTCancel");
    BTAJUDA = botao(Botao::BTAJUDA);
    BTSAIR = nomeado(botao(Botao::BTSAIR), "BTSAIR");
    BtSalvar->setText(QStringLiteral("&Salvar"));
    BtAlterar->setText(QStringLiteral("&Alterar"));
    BtExcluir->setText(QStringLiteral("&Excluir"));
    BTCancel->setText(QStringLiteral("&Cancelar"));
    BTSAIR->setText(QStringLiteral("&Sair"));
    // The delete button's handler is connected here by hand, and it runs under guardar so that a
    // failure carries its own procedure number.
    connect(BtExcluir, &QPushButton::clicked, this,
            [this] { guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });

    // Must follow the three montar calls, since the filters and connections are attached to
    // widgets those calls create.
    ligarRegras();
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// Builds page 0 of TABGERAL around the client frame the base screen supplies. FRARAZAOSOCIAL is
// used only after montarRazaoSocial has run, and the layout then moves it into the new page.
QWidget *FINANCEIRO_FRMANALISE_CREDITO::montarCliente()
{
    // The analysis's own captions: one fixed caption stands for either document.
    static const LegendasRazaoSocial legendas{.uf = QStringLiteral("UF"),
                                              .ddd = QStringLiteral("DDD"),
                                              .telefone = QStringLiteral("TELEFONE"),
                                              .contato = QStringLiteral("CONTATO PRINCIPAL"),
                                              .documento = QStringLiteral("CNPJ/CPF"),
                                              .inscricao = QStringLiteral("I.E/RG")};
    QGridLayout *g = montarRazaoSocial(TABGERAL, legendas);
    // Columns 1 and 3 share the spare width when the screen grows.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(FRARAZAOSOCIAL);
    return pagina;
}

// Builds the inner tab set and returns it, so TABFINANCEIRO is itself page 1 of TABGERAL. Its own
// pages are, by index, 0 for the registration data, 1 for the internal history and 2 for the
// external history, and mostrarPaginas relies on that order.
QWidget *FINANCEIRO_FRMANALISE_CREDITO::montarFinanceiro()
{
    TABFINANCEIRO = nomeado(new QTabWidget(TABGERAL), "TABFINANCEIRO");

    FRAFICHACADASTRAL = kit::quadro(TABFINANCEIRO, "FRAFICHACADASTRAL");
    CMBDETALHARFICHACAD = kit::lista(FRAFICHACADASTRAL, "CMBDETALHARFICHACAD");
    GRIDREFERENCIAS = nomeado(new ui::Grade(FRAFICHACADASTRAL), "GRIDREFERENCIAS");
    LBLvCAPITALSOCIAL = kit::valor(FRAFICHACADASTRAL, "LBLvCAPITALSOCIAL", kValorFicha);
    LBLDATAFUNDACAO = kit::valor(FRAFICHACADASTRAL, "LBLDATAFUNDACAO", kValorFicha);
    auto *gf = new QGridLayout(FRAFICHACADASTRAL);
    gf->addWidget(kit::legenda(FRAFICHACADASTRAL, QStringLiteral("CAPITAL SOCIAL")), 0, 0);
    gf->addWidget(LBLvCAPITALSOCIAL, 0, 1);
    gf->addWidget(kit::legenda(FRAFICHACADASTRAL, QStringLiteral("DATA FUNDAÇÃO")), 0, 2);
    gf->addWidget(LBLDATAFUNDACAO, 0, 3);
    gf->addWidget(CMBDETALHARFICHACAD, 1, 0, 1, 4);
    gf->addWidget(GRIDREFERENCIAS, 2, 0, 1, 4);
    // The grid's row takes all the spare height, so the fields above it keep to the top.
    gf->setRowStretch(2, 1);

    FRAHISTRORICO_INTERNO = kit::quadro(TABFINANCEIRO, "FRAHISTRORICO_INTERNO");
    CMBHISTORICO_INTERNO = kit::lista(FRAHISTRORICO_INTERNO, "CMBHISTORICO_INTERNO");
    LBLMSGHISTORICOINT = kit::rotulo(FRAHISTRORICO_INTERNO, "LBLMSGHISTORICOINT");
    // The detail grid has a frame of its own, which MOSTRAR_OBJETOS shows and hides apart from the
    // history frame around it.
    FRADETALHE_OPERACAO = kit::quadro(FRAHISTRORICO_INTERNO, "FRADETALHE_OPERACAO");
    GRIDDETALHE = nomeado(new ui::Grade(FRADETALHE_OPERACAO), "GRIDDETALHE");
    (new QVBoxLayout(FRADETALHE_OPERACAO))->addWidget(GRIDDETALHE);
    auto *vi = new QVBoxLayout(FRAHISTRORICO_INTERNO);
    vi->addWidget(CMBHISTORICO_INTERNO);
    vi->addWidget(FRADETALHE_OPERACAO, 1);
    vi->addWidget(LBLMSGHISTORICOINT);

    // This page holds two frames, the list of entries and the entry form, with a button below. It
    // is built by hand because the helper further down wraps a single frame.
    auto *paginaExterna = new QWidget(TABFINANCEIRO);
    FRAHISTORICOEX = kit::quadro(paginaExterna, "FRAHISTORICOEX");
    GRIDHEXTERNO = nomeado(new ui::Grade(FRAHISTORICOEX), "GRIDHEXTERNO");
    (new QVBoxLayout(FRAHISTORICOEX))->addWidget(GRIDHEXTERNO);
    FRAHISTORICOEX_CAD = kit::quadro(paginaExterna, "FRAHISTORICOEX_CAD");
    CMBOPERACAOREALIZADA = kit::lista(FRAHISTORICOEX_CAD, "CMBOPERACAOREALIZADA");
    TXTRAZAO = kit::caixa(FRAHISTORICOEX_CAD, "TXTRAZAO");
    // The box itself stops at 60 characters, so no check of the length is needed when saving.
    TXTRAZAO->setMaxLength(60);
    MSKDATA = kit::caixaMascara(FRAHISTORICOEX_CAD, "MSKDATA");
    TXTvOPERACAO = kit::caixa(FRAHISTORICOEX_CAD, "TXTvOPERACAO");
    TXTvOPERACAO->setAlignment(Qt::AlignCenter);
    // Every amount box on the screen uses this same width. It limits the characters typed; whether
    // the value fits its column is tested by cabe.
    TXTvOPERACAO->setMaxLength(ui::filtros::LARGURA_VALOR);
    // Its limit of 255 characters is not set here but in ligarRegras, through a filter.
    TXTREFERENCIA_EXTERNA = kit::texto(FRAHISTORICOEX_CAD, "TXTREFERENCIA_EXTERNA");
    // Outside the entry frame: it stays usable while the entry is shown read-only.
    BTFECHAR_REFHISTEXT = kit::botao(paginaExterna, "BTFECHAR_REFHISTEXT", QStringLiteral("FECHAR CONSULTA"));
    auto *gc = new QGridLayout(FRAHISTORICOEX_CAD);
    gc->addWidget(kit::legenda(FRAHISTORICOEX_CAD, QStringLiteral("OPERAÇÃO REALIZADA:")), 0, 0);
    gc->addWidget(CMBOPERACAOREALIZADA, 0, 1, 1, 3);
    gc->addWidget(kit::legenda(FRAHISTORICOEX_CAD, QStringLiteral("RAZAO .:")), 1, 0);
    gc->addWidget(TXTRAZAO, 1, 1, 1, 3);
    gc->addWidget(kit::legenda(FRAHISTORICOEX_CAD, QStringLiteral("DATA .:")), 2, 0);
    gc->addWidget(MSKDATA, 2, 1);
    gc->addWidget(kit::legenda(FRAHISTORICOEX_CAD, QStringLiteral("VALOR .:")), 2, 2);
    gc->addWidget(TXTvOPERACAO, 2, 3);
    gc->addWidget(kit::legenda(FRAHISTORICOEX_CAD, QStringLiteral("OBSERVAÇOES OBTIDAS NA PESQUISA REALIZADA .:")), 3,
                  0, 1, 4);
    gc->addWidget(TXTREFERENCIA_EXTERNA, 4, 0, 1, 4);
    auto *ve = new QVBoxLayout(paginaExterna);
    ve->addWidget(FRAHISTORICOEX, 1);
    ve->addWidget(FRAHISTORICOEX_CAD, 1);
    ve->addWidget(BTFECHAR_REFHISTEXT, 0, Qt::AlignRight);

    // The frames stand inside their pages: a frame the mode hides never covers another page.
    const auto pagina = [this](QWidget *quadro) {
        // Adding the frame to the layout makes the plain page its parent. The tab set then manages
        // the page, while the mode code is free to hide the frame within it.
        auto *p = new QWidget(TABFINANCEIRO);
        (new QVBoxLayout(p))->addWidget(quadro);
        return p;
    };
    TABFINANCEIRO->addTab(pagina(FRAFICHACADASTRAL), QStringLiteral("Ficha Cadastral"));
    TABFINANCEIRO->addTab(pagina(FRAHISTRORICO_INTERNO), QStringLiteral("Historico Interno"));
    TABFINANCEIRO->addTab(paginaExterna, QStringLiteral("Historico Externo"));
    return TABFINANCEIRO;
}

// Builds page 2 of TABGERAL. FRACREDITO stands inside FRAANILSECREDITO, so disabling the outer
// frame locks the credits too, while the inner one can still be hidden by itself.
QWidget *FINANCEIRO_FRMANALISE_CREDITO::montarAnalise()
{
    auto *pagina = new QWidget(TABGERAL);
    FRAANILSECREDITO = kit::quadro(pagina, "FRAANILSECREDITO", QStringLiteral("ANALISE DE CREDITO"));
    CMBPOSICAOANALISE = kit::lista(FRAANILSECREDITO, "CMBPOSICAOANALISE");
    TXTOBS_ANALISE = kit::caixa(FRAANILSECREDITO, "TXTOBS_ANALISE");
    // Matches the maximum of 255 characters that the caption beside it promises.
    TXTOBS_ANALISE->setMaxLength(255);
    FRACREDITO = kit::quadro(FRAANILSECREDITO, "FRACREDITO", QStringLiteral("VALORES DE CREDITOS - IMPLANTAÇÃO"));
    CMBCREDITO_COM = kit::lista(FRACREDITO, "CMBCREDITO_COM");
    CMBCREDITO_SERV = kit::lista(FRACREDITO, "CMBCREDITO_SERV");
    TXTvCREDITOCOM = kit::caixa(FRACREDITO, "TXTvCREDITOCOM");
    TXTvCREDITOSERV = kit::caixa(FRACREDITO, "TXTvCREDITOSERV");
    for (QLineEdit *c : {TXTvCREDITOCOM, TXTvCREDITOSERV})
        c->setMaxLength(ui::filtros::LARGURA_VALOR);
    auto *gc = new QGridLayout(FRACREDITO);
    gc->addWidget(kit::legenda(FRACREDITO, QStringLiteral("CREDITO COMERCIO")), 0, 0);
    gc->addWidget(CMBCREDITO_COM, 0, 1);
    gc->addWidget(TXTvCREDITOCOM, 0, 2);
    gc->addWidget(kit::legenda(FRACREDITO, QStringLiteral("CREDITO SERVIÇO")), 1, 0);
    gc->addWidget(CMBCREDITO_SERV, 1, 1);
    gc->addWidget(TXTvCREDITOSERV, 1, 2);
    auto *ga = new QGridLayout(FRAANILSECREDITO);
    ga->addWidget(kit::legenda(FRAANILSECREDITO, QStringLiteral("POSIÇÃO DA ANALISE")), 0, 0);
    ga->addWidget(CMBPOSICAOANALISE, 0, 1);
    ga->addWidget(
        kit::legenda(FRAANILSECREDITO, QStringLiteral("OBSERVAÇÕES DA ANALISE DE CREDITO -maximo de 255 caracters")), 1,
        0, 1, 2);
    ga->addWidget(TXTOBS_ANALISE, 2, 0, 1, 2);
    ga->addWidget(FRACREDITO, 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, which keeps the fields together at the top.
    ga->setRowStretch(4, 1);
    (new QVBoxLayout(pagina))->addWidget(FRAANILSECREDITO);
    return pagina;
}

void FINANCEIRO_FRMANALISE_CREDITO::ligarRegras()
{
    // Every letter typed on the screen is a capital.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTRAZAO, TXTREFERENCIA_EXTERNA, TXTOBS_ANALISE, TXTvOPERACAO,
                                                       TXTvCREDITOCOM, TXTvCREDITOSERV})
        ui::filtros::maiusculas(w);
    ui::filtros::semVirgulaPonto(TXTRAZAO);
    // The limit comes from a filter here, where the one-line boxes use setMaxLength.
    ui::filtros::limitar(TXTREFERENCIA_EXTERNA, 255);
    // The amounts drop the point and take any other key; the checks refuse a text
    // that is no amount.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTvOPERACAO, TXTvCREDITOCOM, TXTvCREDITOSERV})
        ui::filtros::semPonto(w);
    for (QWidget *w : std::initializer_list<QWidget *>{TXTRAZAO, MSKDATA, TXTvOPERACAO})
        ui::filtros::enterAvanca(w);
    // Lets this screen's eventFilter see the events of the date box. Without it MSKDATA_LostFocus
    // would not be called from there.
    MSKDATA->installEventFilter(this);

    // Joins a list to its handler under guardar. The activated signal fires only when the user
    // chooses, not on setCurrentIndex, so filling a list or showing a stored name never runs a
    // handler and never changes a code to be saved.
    const auto ligar = [this](QComboBox *c, int procedimento, const char *nome, void (FINANCEIRO_FRMANALISE_CREDITO::*h)()) {
        connect(c, &QComboBox::activated, this, [this, procedimento, nome, h] {
            guardar(procedimento, QString::fromLatin1(nome), [this, h] { (this->*h)(); });
        });
    };
    ligar(CMBPOSICAOANALISE, proc::CMBPOSICAOANALISE_Click, "CMBPOSICAOANALISE_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBPOSICAOANALISE_Click);
    ligar(CMBCREDITO_COM, proc::CMBCREDITO_COM_Click, "CMBCREDITO_COM_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBCREDITO_COM_Click);
    ligar(CMBCREDITO_SERV, proc::CMBCREDITO_SERV_Click, "CMBCREDITO_SERV_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBCREDITO_SERV_Click);
    ligar(CMBOPERACAOREALIZADA, proc::CMBOPERACAOREALIZADA_Click, "CMBOPERACAOREALIZADA_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBOPERACAOREALIZADA_Click);
    ligar(CMBHISTORICO_INTERNO, proc::CMBHISTORICO_INTERNO_Click, "CMBHISTORICO_INTERNO_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBHISTORICO_INTERNO_Click);
    ligar(CMBDETALHARFICHACAD, proc::CMBDETALHARFICHACAD_Click, "CMBDETALHARFICHACAD_Click",
          &FINANCEIRO_FRMANALISE_CREDITO::CMBDETALHARFICHACAD_Click);
    // The cell's row and column are not passed on; the handler takes no arguments.
    connect(GRIDHEXTERNO, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDHEXTERNO_Click, QStringLiteral("GRIDHEXTERNO_Click"), [this] { GRIDHEXTERNO_Click(); });
    });
    connect(BTFECHAR_REFHISTEXT, &QPushButton::clicked, this, [this] {
        guardar(proc::BTFECHAR_REFHISTEXT_Click, QStringLiteral("BTFECHAR_REFHISTEXT_Click"),
                [this] { BTFECHAR_REFHISTEXT_Click(); });
    });
}

// Runs the date check when the user leaves the box. The event always goes on to the base filter,
// whose answer is returned, so nothing is swallowed here.
bool FINANCEIRO_FRMANALISE_CREDITO::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == MSKDATA && ui::eventos::deixadoPeloUsuario(evento))
        guardar(proc::MSKDATA_LostFocus, QStringLiteral("MSKDATA_LostFocus"), [this] { MSKDATA_LostFocus(); });
    return ui::Tela::eventFilter(objeto, evento);
}

// The chosen client's code as a number, or 0 when LBLCRS is empty or not numeric. The text "57"
// gives 57 and an empty text gives 0, which MOSTRAR_DADOS treats as no client.
qint32 FINANCEIRO_FRMANALISE_CREDITO::cliente() const
{
    bool ok = false;
    const qint32 crs = LBLCRS.toInt(&ok);
    return ok ? crs : 0;
}

// ---- Modes -------------------------------------------------------------------

QString FINANCEIRO_FRMANALISE_CREDITO::modoDoPasso(qint32 pse)
{
    // The test is a range, so it depends on the numbering of the steps: the history and analysis
    // steps must lie between these two constants, and any step numbered between them also opens
    // the client search.
    if (pse >= PSE_HISTORICO_INCLUIR && pse <= PSE_ANALISE_CONSULTA)
        return ui::modo::INFORMAR.toString();
    // Another step leaves the mode as it was.
    return LBLPROCESSO;
}

// Takes the client from the search list into the step. The code is stored before the mode changes,
// because MOSTRAR_DADOS finds the client through cliente().
void FINANCEIRO_FRMANALISE_CREDITO::clienteEscolhido(qint32 crs)
{
    LBLCRS = QString::number(crs);
    // In the two recording steps MOSTRAR_OBJETOS goes straight on from SEL to INCLUIR, so the mode
    // may already be INCLUIR when this call returns. An empty LBLCRS afterwards is the mark
    // MOSTRAR_DADOS leaves when it read no record.
    reiniciarEm(ui::modo::SEL);
    // A client gone or deleted since the list was read is no client to analyse or
    // to record history under: the analyst is back at the list of the step.
    if (LBLCRS.isEmpty())
        reiniciarEm(ui::modo::INFORMAR);
}

// Empties what one client left behind, both the texts on show and the hidden codes. LBLPAFCC is
// not among them: MOSTRAR_DADOS sets it from the record read or clears it.
void FINANCEIRO_FRMANALISE_CREDITO::LIMPAR_CAMPOS()
{
    // The whole client frame: a client the register no longer holds shows nothing
    // of the one shown before.
    for (QLabel *l : {LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO, LBLCEP, LBLddd, LBLTELEFONE, LBLEMAIL, LBLIERG, LBLCNPJCPF, LBLCLASSE,
                      LBLCONTATO_PRINCIPAL, LBLDATAFUNDACAO, LBLMSGHISTORICOINT})
        l->clear();
    LBLCRS.clear();
    // These codes do not follow what the lists show. One left over here would pass the checks and
    // be saved for the next client.
    LBLCCFIN_COM.clear();
    LBLCCFIN_SERV.clear();
    LBLIDfcH.clear();
    LBLIDopR.clear();
    for (QLineEdit *c : {TXTOBS_ANALISE, FRAGRID->TXTPESQUISA, TXTRAZAO, TXTvCREDITOCOM, TXTvCREDITOSERV, TXTvOPERACAO})
        c->clear();
    TXTREFERENCIA_EXTERNA->clear();
    MSKDATA->clear();
    // No list keeps a client's rows once the screen starts over.
    for (ui::Grade *g : {GRIDHEXTERNO, GRIDDETALHE, GRIDREFERENCIAS}) {
        // Rows and columns both go, so the grid has no headings until its own AJUSTAR or loading
        // method lays it out again.
        g->limpar();
        g->definirColunas(0);
    }
    // Only the choice is dropped; the items stay until CARREGAR_COMBO refills the list.
    for (QComboBox *c : {CMBHISTORICO_INTERNO, CMBDETALHARFICHACAD, CMBOPERACAOREALIZADA})
        c->setCurrentIndex(-1);
}

// Fills the lists that the mode and step need. In INCLUIR and ALTERAR it touches nothing, so the
// position and credit types shown while the mode was SEL survive the move to INCLUIR.
void FINANCEIRO_FRMANALISE_CREDITO::CARREGAR_COMBO()
{
    const qint32 p = passo();
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        // Clearing and filling both change the current text, so the search passes through no order
        // and ends on NOME.
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (LBLPROCESSO == ui::modo::SEL && (p == PSE_HISTORICO_INCLUIR || p == PSE_HISTORICO_MANTER)) {
        preencher(CMBOPERACAOREALIZADA, operacoesRealizadas());
    } else if (LBLPROCESSO == ui::modo::SEL && (p == PSE_ANALISE || p == PSE_ANALISE_CONSULTA)) {
        QStringList visoes;
        // The captions come from the same table that MOSTRAR_DADOS uses to lay out the references,
        // so the list and the views cannot drift apart.
        for (const VisaoReferencia &v : visoesReferencia())
            visoes << v.escolha.toString();
        preencher(CMBDETALHARFICHACAD, visoes);
        preencher(CMBHISTORICO_INTERNO, {kFaturamento, kForaPrazo, kDcc});
        preencher(CMBPOSICAOANALISE, posicoesAnalise());
        // One set of types serves both the commerce and the service credit.
        const QStringList tipos = tiposCredito();
        preencher(CMBCREDITO_SERV, tipos);
        preencher(CMBCREDITO_COM, tipos);
    }
}

void FINANCEIRO_FRMANALISE_CREDITO::MOSTRAR_DADOS()
{
    // The record is read only for a positive code. No client chosen and a client not found both
    // end as an empty optional and take the same path below.
    const std::optional<db::Linha> a = cliente() > 0 ? lerClienteAnalise(cliente()) : std::nullopt;
    if (a) {
        exibirCliente(*a);
    } else {
        // No client chosen, and no position of the client shown before.
        LBLCRS.clear();
        LBLPAFCC.clear();
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    }

    // Every list starts from this client: the ones of the step are loaded, the others laid out empty.
    const qint32 p = passo();
    // Runs whether or not a record was read, so the grids have headings and hold no rows of
    // another client. front() needs at least one view in the table.
    AJUSTAR_GRIDFATGERAL();
    ajustarReferencias(visoesReferencia().front());
    LBLMSGHISTORICOINT->clear();
    // Emptied for every step and filled only in the consultation, so a figure from an earlier
    // client cannot remain.
    LBLvCAPITALSOCIAL->clear();
    if (a && p == PSE_ANALISE_CONSULTA)
        LBLvCAPITALSOCIAL->setText(db::OBTER_PARTICIPACAO_SOCIO(cliente()).formatar());
    // The other steps, and a client not read, get the list laid out empty, so no
    // earlier client's rows stay.
    if (a && (p == PSE_HISTORICO_MANTER || p == PSE_ANALISE_CONSULTA))
        CARREGAR_GRIDREFCLI_HISTORICOEXT();
    else
        AJUSTAR_GRIDREFCLI_HISTORICOEXT();
}

// Puts a record that was read onto the screen. The lists should already be filled: mostrarTexto
// adds a missing name, and filling a list afterwards would wipe both the name and the choice.
void FINANCEIRO_FRMANALISE_CREDITO::exibirCliente(const db::Linha &a)
{
    exibirRazaoSocial(a);
    // A client without this date gets an empty text, not an invalid date.
    const std::optional<QDate> fundacao = a.data(u"DT_NIVER");
    LBLDATAFUNDACAO->setText(fundacao ? fundacao->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // The stored position becomes the one to be saved, so the code matches the text shown even
    // before the analyst chooses again.
    LBLPAFCC = a.texto(u"PAFCC");
    mostrarTexto(CMBPOSICAOANALISE, a.texto(u"ANALISE_CREDITO"));
    TXTOBS_ANALISE->setText(a.texto(u"OBS_ANALISE"));
    // The credits show only for an approved analysis; the type codes are set by choosing.
    TXTvCREDITOSERV->clear();
    TXTvCREDITOCOM->clear();
    CMBCREDITO_SERV->setCurrentIndex(-1);
    CMBCREDITO_COM->setCurrentIndex(-1);
    // The type names appear here but LBLCCFIN_COM and LBLCCFIN_SERV are not filled. Saving an
    // approved position again therefore requires both types to be chosen, as consistirAnalise
    // refuses an empty code.
    if (LBLPAFCC == u"1") {
        const std::optional<texto::Dinheiro> serv = a.dinheiro(u"vCREDITO_SERV"), com = a.dinheiro(u"vCREDITO_COM");
        TXTvCREDITOSERV->setText(serv ? serv->formatar() : QString());
        TXTvCREDITOCOM->setText(com ? com->formatar() : QString());
        mostrarTexto(CMBCREDITO_SERV, a.texto(u"NOME_CREDITO_SERV"));
        mostrarTexto(CMBCREDITO_COM, a.texto(u"NOME_CREDITO_COM"));
    }
}

// Shows exactly the pages listed by index and hides the others. For example {0, 1} with {2} leaves
// the client and financial pages and, inside the latter, only the external history. Hiding the
// current page can make Qt pick another, so callers set the current one afterwards.
void FINANCEIRO_FRMANALISE_CREDITO::mostrarPaginas(std::initializer_list<int> geral,
                                                   std::initializer_list<int> financeiro)
{
    // The inner tab set is a page of the outer one: only its pages are switched.
    TABGERAL->setVisible(geral.size() > 0);
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, std::find(geral.begin(), geral.end(), i) != geral.end());
    for (int i = 0; i < TABFINANCEIRO->count(); ++i)
        TABFINANCEIRO->setTabVisible(i, std::find(financeiro.begin(), financeiro.end(), i) != financeiro.end());
}

// Lays the screen out for the mode and step. It starts from a base state with the frames hidden
// and enabled, and each branch then shows only what it needs, so nothing depends on the mode
// before.
void FINANCEIRO_FRMANALISE_CREDITO::MOSTRAR_OBJETOS()
{
    // This is a reference, not a copy: once reiniciarEm has run it reads the new mode.
    const QString &m = LBLPROCESSO;
    const qint32 p = passo();
    // The base state.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRAGRID, FRAORDEN, LBLAJUDA, GRIDDADOS,
                                                       FRAFICHACADASTRAL, FRAHISTRORICO_INTERNO, FRADETALHE_OPERACAO,
                                                       FRAHISTORICOEX, FRAHISTORICOEX_CAD, FRAANILSECREDITO,
                                                       FRACREDITO})
        w->hide();
    mostrarPaginas({}, {});
    FRARAZAOSOCIAL->show();
    // Undoes the locks of an earlier step. The options frame is disabled once a client is on
    // screen, and the analysis frame is disabled in the consultation.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBSEL, FRAHISTORICOEX, FRAHISTORICOEX_CAD,
                                                       FRAANILSECREDITO, FRAFICHACADASTRAL, FRAHISTRORICO_INTERNO})
        w->setEnabled(true);
    CMBSEL->show();

    // The options frame takes the height only while it holds the search list.
    const bool comLista = m == ui::modo::INFORMAR || m == ui::modo::INICIAR;
    FRAOPCAO->setSizePolicy(QSizePolicy::Preferred, comLista ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    if (m == ui::modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        FRAOPCAO->show();
        // The client list waits empty under its headings.
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        GRIDDADOS->show();
        return;
    }
    // The help line stays hidden in this mode, as the base state left it.
    if (m == ui::modo::INFORMAR) {
        for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRAGRID, FRAORDEN, GRIDDADOS})
            w->show();
        return;
    }
    // Once a client is on screen the step stands until the analyst cancels.
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(false);
    // Locked in its own right as well as through its frame. In Qt a child disabled this way stays
    // disabled when only its parent is enabled, so the base state has to enable both.
    CMBSEL->setEnabled(false);
    LBLAJUDA->show();
    if (m == ui::modo::SEL && (p == PSE_HISTORICO_INCLUIR || p == PSE_ANALISE)) {
        // SEL serves here only to read the client; the recording steps go on at once. The nested
        // call lays out the whole screen for INCLUIR and cannot come back to this branch, since
        // the mode is no longer SEL. The return stops the branches below from running a second
        // time on the new mode.
        reiniciarEm(ui::modo::INCLUIR);
        return;
    }
    if (m == ui::modo::SEL && p == PSE_HISTORICO_MANTER) {
        LBLAJUDA->setText(kManutencao);
        mostrarPaginas({0, 1}, {2});
        // Upkeep starts from the list of entries; the entry form stays hidden until the mode is
        // ALTERAR.
        FRAHISTORICOEX->show();
        TABGERAL->setCurrentIndex(0);
    } else if (m == ui::modo::SEL && p == PSE_ANALISE_CONSULTA) {
        LBLAJUDA->setText(QStringLiteral("DADOS DISPONIVEL PARA CONSULTA"));
        mostrarPaginas({0, 1, 2}, {0, 1, 2});
        for (QWidget *w : std::initializer_list<QWidget *>{FRAFICHACADASTRAL, FRAHISTRORICO_INTERNO, FRAHISTORICOEX,
                                                           FRADETALHE_OPERACAO, FRAANILSECREDITO})
            w->show();
        // Locks every field of the analysis, including the credits in the inner frame, so the
        // consultation can show them without letting them change.
        FRAANILSECREDITO->setEnabled(false);
        // Credits belong to position 1 alone, the same rule exibirCliente uses when it fills them.
        FRACREDITO->setVisible(LBLPAFCC == u"1");
        LBLMSGHISTORICOINT->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA"));
        TABGERAL->setCurrentIndex(0);
    } else if (m == ui::modo::INCLUIR && p == PSE_HISTORICO_INCLUIR) {
        LBLAJUDA->setText(kVerificar);
        mostrarPaginas({0, 1}, {2});
        FRAHISTORICOEX_CAD->show();
        TABGERAL->setCurrentIndex(0);
        // The inner page is chosen now, though the client page is in front, so the entry form is
        // ready when the financial tab is opened.
        TABFINANCEIRO->setCurrentIndex(2);
    } else if (m == ui::modo::INCLUIR && p == PSE_ANALISE) {
        LBLAJUDA->setText(kVerificar);
        mostrarPaginas({0, 1, 2}, {0, 1, 2});
        for (QWidget *w : std::initializer_list<QWidget *>{FRAFICHACADASTRAL, FRAHISTRORICO_INTERNO, FRAHISTORICOEX,
                                                           FRADETALHE_OPERACAO, FRAANILSECREDITO})
            w->show();
        // Starts from the stored position; CMBPOSICAOANALISE_Click changes this as soon as another
        // is chosen.
        FRACREDITO->setVisible(LBLPAFCC == u"1");
        TABGERAL->setCurrentIndex(0);
    } else if (m == ui::modo::ALTERAR && p == PSE_HISTORICO_MANTER) {
        LBLAJUDA->setText(kManutencao);
        mostrarPaginas({0, 1}, {2});
        FRAHISTORICOEX_CAD->show();
        TABFINANCEIRO->setCurrentIndex(2);
        TABGERAL->setCurrentIndex(0);
    }
}

// Hides the buttons and shows those the mode allows. Save appears here only in ALTERAR; in a new
// analysis CMBPOSICAOANALISE_Click shows it, so there is nothing to save before a position is
// chosen.
void FINANCEIRO_FRMANALISE_CREDITO::MOSTRAR_BOTOES()
{
    for (QWidget *b : std::initializer_list<QWidget *>{BtAlterar, BTCancel, BtSalvar, BTSAIR, BtExcluir,
                                                       BTFECHAR_REFHISTEXT})
        b->hide();
    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR) {
        BTSAIR->show();
    } else if (m == ui::modo::ALTERAR) {
        // Exit is left out while an entry is being changed, so the way out is to save or cancel.
        BtSalvar->show();
        BTCancel->show();
    } else {
        BTCancel->show();
        BTSAIR->show();
    }
}

void FINANCEIRO_FRMANALISE_CREDITO::BtAlterar_Click()
{
    reiniciarEm(ui::modo::ALTERAR);
}

void FINANCEIRO_FRMANALISE_CREDITO::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO CLIENTE"), this);
}

// ---- Analysis position and credits -------------------------------------------

void FINANCEIRO_FRMANALISE_CREDITO::CMBPOSICAOANALISE_Click()
{
    const QString texto = CMBPOSICAOANALISE->currentText();
    if (texto.isEmpty())
        return;
    // The list holds only names, so the code is looked up by the name. From here on LBLPAFCC, not
    // the list, is what the checks and the save use.
    LBLPAFCC = QString::number(
        db::OBTER_CODIGO(texto, QStringLiteral("FINZTR_ANALISECREDITO"), QStringLiteral("ANALISE_CREDITO"),
                         QStringLiteral("PAFCC")));
    // Hidden first and shown again only by the branch that opens the credits, so every other
    // position leaves it hidden.
    FRACREDITO->hide();
    const RegraPosicao r = regraPosicao(LBLPAFCC.toInt());
    if (r.creditoAberto) {
        // The amounts are typed again. A type a former position fixed would be saved
        // behind a list showing another: a code already set becomes that of the type
        // its list shows, or none where the list shows none, so the save asks for it.
        FRACREDITO->show();
        TXTvCREDITOCOM->clear();
        TXTvCREDITOSERV->clear();
        // Say a former position fixed type 5 and the list shows nothing: the code becomes empty
        // and consistirAnalise asks for a type. A code that was already empty stays so, even if
        // the list shows a stored name.
        if (!LBLCCFIN_COM.isEmpty())
            LBLCCFIN_COM = codigoTipoCredito(CMBCREDITO_COM->currentText());
        if (!LBLCCFIN_SERV.isEmpty())
            LBLCCFIN_SERV = codigoTipoCredito(CMBCREDITO_SERV->currentText());
    } else if (r.tipoFixo) {
        // Both credits get the position's fixed type and a zero amount. The text "0,00" passes
        // valorValido, so a real zero is written and not an absent value. A position with neither
        // rule leaves codes and amounts as they are.
        LBLCCFIN_COM = LBLCCFIN_SERV = QString::number(*r.tipoFixo);
        TXTvCREDITOCOM->setText(QStringLiteral("0,00"));
        TXTvCREDITOSERV->setText(QStringLiteral("0,00"));
    }
    BtSalvar->show();
}

// The code of a credit type by the name its list shows; none for an empty list.
QString FINANCEIRO_FRMANALISE_CREDITO::codigoTipoCredito(const QString &nome)
{
    // An empty code means no type chosen. Looking up an empty name is avoided, and
    // consistirAnalise refuses an empty code just as it refuses "0".
    if (nome.isEmpty())
        return QString();
    return QString::number(db::OBTER_CODIGO(nome, QStringLiteral("finztr_fat_tipocredito"),
                                            QStringLiteral("NOME_CREDITO"), QStringLiteral("cCFIN")));
}

void FINANCEIRO_FRMANALISE_CREDITO::CMBCREDITO_COM_Click()
{
    // The code changes only when the list has a text; an empty choice keeps the former one.
    const QString texto = CMBCREDITO_COM->currentText();
    if (!texto.isEmpty())
        LBLCCFIN_COM = codigoTipoCredito(texto);
}

void FINANCEIRO_FRMANALISE_CREDITO::CMBCREDITO_SERV_Click()
{
    const QString texto = CMBCREDITO_SERV->currentText();
    if (!texto.isEmpty())
        LBLCCFIN_SERV = codigoTipoCredito(texto);
}

// Brings the refused control into view, shows the message and hands the control back. The climb
// covers nested tab sets: for TXTRAZAO it selects page 2 of TABFINANCEIRO, then page 1 of
// TABGERAL, which holds that inner set.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMANALISE_CREDITO::falha(const QString &texto, QWidget *controle) const
{
    for (QWidget *p = controle->parentWidget(); p; p = p->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(p))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(controle))
                    abas->setCurrentIndex(i);
    // The checks are const methods, while the message box wants a parent it may change, hence the
    // cast.
    ui::Mensagens::atual().mostrar(const_cast<FINANCEIRO_FRMANALISE_CREDITO *>(this), texto, kTituloAtencao,
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
    // Marks the message as shown already, so the caller receives only the control concerned.
    return ui::Inconsistencia::jaMostrada(controle);
}

namespace {

// An amount as the analyst typed it: a Brazilian number, not negative (a third
// decimal is rounded to the cent, as its column keeps it).
bool valorValido(const QString &texto)
{
    // A text that is no number gives an empty optional. "10,005" rounds to 1001 cents and passes,
    // "0,00" passes, and "-1,00" gives -100 cents and is refused.
    const std::optional<texto::Dinheiro> d = texto::Dinheiro::doBrasil(texto, texto::Arredondamento::MetadeParaCima);
    return d && d->centavos() >= 0;
}

// An amount its column holds.
bool cabe(const QString &texto)
{
    // The rounding must match valorValido and gravarAnalise, so that the amount tested is the
    // amount written. A text that is no number also gives false, so callers test valorValido first
    // and the message about size is not given for a bad text.
    const std::optional<texto::Dinheiro> d = texto::Dinheiro::doBrasil(texto, texto::Arredondamento::MetadeParaCima);
    return d && texto::cabeNaColuna(*d);
}

QString textoValorInvalido(const QString &campo)
{
    // With the field VALOR this reads "O VALOR INFORMADO NÃO É UM VALOR VÁLIDO !".
    return QStringLiteral("O ") + campo + QStringLiteral(" INFORMADO NÃO É UM VALOR VÁLIDO !");
}

} // namespace

// Picks the checks for the step being saved. An empty result means there is nothing to object to,
// which is also the answer in modes and steps that record nothing.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMANALISE_CREDITO::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::INCLUIR && LBLPROCESSO != ui::modo::ALTERAR)
        return std::nullopt;
    const qint32 p = passo();
    if (p == PSE_HISTORICO_INCLUIR || p == PSE_HISTORICO_MANTER)
        return consistirHistorico();
    if (p == PSE_ANALISE)
        return consistirAnalise();
    return std::nullopt;
}

// Stops at the first fault, so the analyst sees one message at a time. The tests read the hidden
// codes, not the list texts, because the codes are what gravarAnalise writes.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMANALISE_CREDITO::consistirAnalise() const
{
    if (LBLPAFCC.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar A POSIÇÃO DA ANALISE DE FALHA !"), CMBPOSICAOANALISE);
    // Only position 1 demands a type and an amount for both credits; the others may leave them
    // empty.
    if (LBLPAFCC == u"1") {
        if (LBLCCFIN_COM.isEmpty() || LBLCCFIN_COM == u"0")
            return falha(QStringLiteral("É Obrigatório Informar O TIPO DE CREDITO DE COMERCIO !"), CMBCREDITO_COM);
        if (TXTvCREDITOCOM->text().isEmpty())
            return falha(QStringLiteral("É Obrigatório Informar o VALOR DE CREDITO DE COMERCIO  !"), TXTvCREDITOCOM);
        if (LBLCCFIN_SERV.isEmpty() || LBLCCFIN_SERV == u"0")
            return falha(QStringLiteral("É Obrigatório Informar O TIPO DE CREDITO DE SERVIÇO !"), CMBCREDITO_SERV);
        if (TXTvCREDITOSERV->text().isEmpty())
            return falha(QStringLiteral("É Obrigatório Informar o VALOR DE CREDITO DE SERVIÇO  !"), TXTvCREDITOSERV);
    }
    // Whatever the position, an amount that will be written must be one.
    if (!TXTvCREDITOCOM->text().isEmpty() && !valorValido(TXTvCREDITOCOM->text()))
        return falha(textoValorInvalido(QStringLiteral("VALOR DE CREDITO DE COMERCIO")), TXTvCREDITOCOM);
    if (!TXTvCREDITOSERV->text().isEmpty() && !valorValido(TXTvCREDITOSERV->text()))
        return falha(textoValorInvalido(QStringLiteral("VALOR DE CREDITO DE SERVIÇO")), TXTvCREDITOSERV);
    // Comes after the validity tests, so a text reaching cabe is already a number and a refusal
    // here can only mean that it is too large.
    for (QLineEdit *c : {TXTvCREDITOCOM, TXTvCREDITOSERV})
        if (!c->text().isEmpty() && !cabe(c->text()))
            return falha(texto::mensagemValorMaiorQuePermitido(), c);
    return std::nullopt;
}

// Checks a history entry, required fields first and then the form of the amount and of the date.
// An empty date gets its own message, apart from an invalid one.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMANALISE_CREDITO::consistirHistorico() const
{
    if (LBLIDopR.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO REALIZADA !"), CMBOPERACAOREALIZADA);
    if (TXTRAZAO->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o A RAZAO  !"), TXTRAZAO);
    if (MSKDATA->vazia())
        return falha(QStringLiteral("É Obrigatório Informar o A DATA  !"), MSKDATA);
    if (TXTvOPERACAO->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o VALOR  !"), TXTvOPERACAO);
    if (!valorValido(TXTvOPERACAO->text()))
        return falha(textoValorInvalido(QStringLiteral("VALOR")), TXTvOPERACAO);
    if (!cabe(TXTvOPERACAO->text()))
        return falha(texto::mensagemValorMaiorQuePermitido(), TXTvOPERACAO);
    // A date left half typed or impossible never reaches the table.
    if (!MSKDATA->completa() || !QDate::fromString(MSKDATA->texto(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        // A date such as 31/02/2024 fills the mask but is no day of the calendar, so both tests
        // are needed. The box is emptied so that the date is typed again from the start.
        MSKDATA->clear();
        return falha(QStringLiteral("DATA INVÁLIDA !"), MSKDATA);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMANALISE_CREDITO::BTSALVAR_Click()
{
    // A refused field ends the save here, before anything is written and with the typed data still
    // on screen.
    if (!consistir())
        return;
    const qint32 p = passo();
    if (p == PSE_ANALISE) {
        // A step failure is caught inside the guarded call and carried out, so it is registered
        // under the step's own tag and not under this procedure's. Any other failure still reaches
        // guardar.
        std::optional<db::FalhaDoPasso> falhaDoPasso;
        guardar(proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO, QStringLiteral("GRAVAR_SIS_RS_CLIENTE_FINANCEIRO"),
                [this, &falhaDoPasso] {
                    try {
                        gravarAnalise();
                    } catch (const db::FalhaDoPasso &f) {
                        falhaDoPasso = f;
                    }
                });
        // The finance record and each credit have a trap of their own.
        if (falhaDoPasso)
            ui::registrarFalhaDoPasso(*this, *falhaDoPasso);
    } else if (p == PSE_HISTORICO_INCLUIR || p == PSE_HISTORICO_MANTER)
        guardar(proc::GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT,
                QStringLiteral("GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT"),
                [this] { GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT(); });
    // Every path past the checks ends at the start of the screen, ready for another step.
    reiniciarEm(ui::modo::INICIAR);
}

// Turns the hidden codes and typed texts into one record and hands it over for writing. It relies
// on consistirAnalise having run, since it shows no message of its own.
void FINANCEIRO_FRMANALISE_CREDITO::gravarAnalise()
{
    // An empty or non-numeric text becomes an absent code, not 0, so a type nobody chose stays
    // distinct from a type numbered zero.
    const auto codigo = [](const QString &t) -> std::optional<qint32> {
        bool ok = false;
        const qint32 c = t.toInt(&ok);
        return ok ? std::optional<qint32>(c) : std::nullopt;
    };
    const auto valor = [](const QLineEdit *c) -> std::optional<texto::Dinheiro> {
        if (c->text().isEmpty())
            return std::nullopt;
        // Rounds as the checks did: "1234,565" is written as 1234,57. An empty box was already
        // returned above as no amount.
        return texto::Dinheiro::doBrasil(c->text(), texto::Arredondamento::MetadeParaCima);
    };
    AnaliseCredito a;
    a.CRS = cliente();
    a.PAFCC = codigo(LBLPAFCC);
    a.observacao = TXTOBS_ANALISE->text();
    // Each credit pairs its type with its amount, so the two codes must not be crossed.
    a.comercio = {codigo(LBLCCFIN_COM), valor(TXTvCREDITOCOM)};
    a.servico = {codigo(LBLCCFIN_SERV), valor(TXTvCREDITOSERV)};
    gravarAnaliseCredito(a, sessao());
}

// Opens the screen as a modal window. Qt deletes it when it closes, because of the attribute set
// before opening, so the pointer must not be kept beyond that.
void abrirFinanceiroFrmAnaliseCredito(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMANALISE_CREDITO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
