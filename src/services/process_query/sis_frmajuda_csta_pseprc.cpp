/*
 * Builds and runs the screen that queries process steps by subject tree, module, form and state.
 * The constructor creates the controls, lays out the start page and three tabs, and connects the
 * handlers last; carregar then puts the screen in INICIAR. Choosing an action leads to INFORMAR,
 * where the lists are filled and the filter tabs appear. Each choice in the tree passes through
 * nivelEscolhido to CONSISTE_TEMPO, which withdraws the former result and offers the search again.
 * LBLPROCESSO holds the mode that the loading and showing methods test, and PRC and PSE hold the
 * procedure and step in force.
 */
#include "services/process_query/sis_frmajuda_csta_pseprc.h"

#include "core/records/documentacao.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/pagina_informacao.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;
using ui::nomeado;

namespace {

constexpr qint32 kCfs = 679;

// The code labels of the tree carry this screen's names.
template <typename T>
T *renomeado(T *controle, const char *nome)
{
    // The label still belongs to the cascade; returning the same pointer lets a member be renamed
    // and bound in one initialiser.
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}

QPushButton *botaoTopo(QWidget *pai, const char *nome, const QString &legenda)
{
    // The size is a minimum, so a longer caption can still widen the button. With 1440 twips to
    // the inch, a side is about 0.69 inch.
    auto *b = kit::botao(pai, nome, legenda);
    // Square, 1000 twips a side.
    const int lado = ui::Grade::twipsParaPixels(1000);
    b->setMinimumSize(lado, lado);
    // Each button keeps its place while another comes and goes: a click aimed at
    // "Exportar" never lands on the button that moved under it.
    QSizePolicy p = b->sizePolicy();
    // sizePolicy() returns a copy, so the flag takes effect only once the copy is set back on the
    // button.
    p.setRetainSizeWhenHidden(true);
    b->setSizePolicy(p);
    return b;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. A
// frame must therefore be declared before the controls that take it as parent, and CASCATA before
// the pointers read from it, such as CMBDOC_AST and LBLTOP. Those pointers are the cascade's own
// controls, not copies. Frames made with a null parent get one when the montarPagina methods add
// them to a page.
SIS_FRMAJUDA_CSTA_PSEPRC::SIS_FRMAJUDA_CSTA_PSEPRC(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', kCfs, sessao, pai),
      BTCANCELAR(botaoTopo(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTPESQUISAR(botaoTopo(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTEXCEL(botaoTopo(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BtImp(botaoTopo(this, "BtImp", QStringLiteral("&Imprimir"))),
      BTSAIR(botaoTopo(this, "BTSAIR", QStringLiteral("SAIR"))),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLNOME_PROCEDIMENTO(kit::rotulo(FRAOPCAO, "LBLSELECAO")),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA")),
      FRADADOS(kit::quadro(corpo(), "FRADADOS")),
      TABGERAL(nomeado(new QTabWidget(corpo()), "TABGERAL")),
      FRADADOS_GERAIS(kit::quadro(nullptr, "FRADADOS_GERAIS", QStringLiteral("ARVORE DOS PROCESSOS -ARVENTIS 18"))),
      CASCATA(new CascataDocumentacao({.assuntoSemQuadro = true, .passoFicaNoProcedimento = true}, FRADADOS_GERAIS)),
      CMBDOC_AST(CASCATA->CMBDOC_AST),
      LBLLAST(renomeado(CASCATA->LBLAST, "LBLLAST")),
      FRATOPICO(CASCATA->FRATOPICO),
      CMBDOC_TOPICO(CASCATA->CMBDOC_TOPICO),
      LBLTOP(CASCATA->LBLTOP),
      FRAPROCEDIMENTO(CASCATA->FRAPROCEDIMENTO),
      CMBDOC_PROCEDIMENTO(CASCATA->CMBDOC_PROCEDIMENTO),
      LBLPRC(renomeado(CASCATA->LBLTPPAST, "LBLPRC")),
      FRAPROCESSOS(CASCATA->FRAPROCESSOS),
      CMBPROCESSOS(CASCATA->CMBPROCESSOS),
      LBLPSE_CSTA(renomeado(CASCATA->LBLPSE, "LBLPSE_CSTA")),
      BTAPAGAR_AST(kit::botao(FRADADOS_GERAIS, "BTAPAGAR_AST", QStringLiteral("Apagar"))),
      FRARELATORIO(kit::quadro(nullptr, "FRARELATORIO", QStringLiteral("OPÇOES RELATORIO"))),
      CMBRELATORIO(kit::lista(FRARELATORIO, "CMBRELATORIO", {.largura = 14})),
      CMBORDENAR(kit::lista(FRARELATORIO, "CMBORDENAR", {.largura = 10})),
      CMBGRID(kit::lista(FRARELATORIO, "CMBGRID", {.largura = 10})),
      FRAAGRUPAR(kit::quadro(FRARELATORIO, "FRAAGRUPAR", QStringLiteral("AGRUPAR"))),
      CMBAGRUPAR(kit::lista(FRAAGRUPAR, "CMBAGRUPAR", {.largura = 14})),
      OPTANALITICO(kit::opcao(FRAAGRUPAR, "OPTANALITICO", QStringLiteral("RELATORIO ANALITICO"))),
      OPTSINTETICO(kit::opcao(FRAAGRUPAR, "OPTSINTETICO", QStringLiteral("RELATORIO SINTETICO"))),
      FRAFILTRAR_DETALHES(kit::quadro(nullptr, "FRAFILTRAR_DETALHES")),
      FRAPESQUISA_ERROS(kit::quadro(FRAFILTRAR_DETALHES, "FRAPESQUISA_ERROS")),
      LBLMMODARVENTIS(kit::legenda(FRAPESQUISA_ERROS, QStringLiteral("MODULO ARVENTIS"), "LBLMMODARVENTIS")),
      CMBMODULOARVENTIS(kit::lista(FRAPESQUISA_ERROS, "CMBMODULOARVENTIS", {.largura = 30, .cresce = true})),
      LBLCODCMS(kit::rotulo(FRAPESQUISA_ERROS, "LBLCODCMS", {.largura = 50})),
      LBLMFORMULARIOARVENTIS(
          kit::legenda(FRAPESQUISA_ERROS, QStringLiteral("FORMULARIO ARVENTIS"), "LBLMFORMULARIOARVENTIS")),
      CMBFORMULARIO(kit::lista(FRAPESQUISA_ERROS, "CMBFORMULARIO", {.largura = 30, .cresce = true})),
      LBLCODCFS(kit::rotulo(FRAPESQUISA_ERROS, "LBLCODCFS", {.largura = 50})),
      BTAPAGADOR(kit::botao(FRAPESQUISA_ERROS, "BTAPAGADOR", QStringLiteral("Apagar"))),
      FRASTATUS_PSE(
          kit::quadro(FRAFILTRAR_DETALHES, "FRASTATUS_PSE", QStringLiteral("STATUS DO PROCESSOS-SPSE- ESTATISTICA GERAL"))),
      CMBSTATUS_PROCESSO(kit::lista(FRASTATUS_PSE, "CMBSTATUS_PROCESSO", {.largura = 40, .cresce = true})),
      LBLSTATUS_PSE(kit::rotulo(FRASTATUS_PSE, "LBLSTATUS_PSE", {.largura = 40})),
      BTAPAGASTUSPSE(kit::botao(FRASTATUS_PSE, "BTAPAGASTUSPSE", QStringLiteral("Apagar"))),
      FRARESULTADO(kit::quadro(nullptr, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(FRARESULTADO), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::legenda(FRARESULTADO, QStringLiteral("FORAM SELECIONADOS ITEMS"), "LBLITENSELECIONADOS"))
{
    setObjectName(QStringLiteral("SIS_FRMAJUDA_CSTA_PSEPRC"));
    setWindowTitle(QStringLiteral("CONSULTA DOS PROCESSOS -SISTEMA ARVENTIS"));
    // The table's names of the template procedures that this screen spells its own way.
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(6), QStringLiteral("CMBSEL_Click"));

    // The row of buttons along the top edge.
    auto *topo = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge.
    topo->addStretch(1);
    for (QPushButton *b : {BTCANCELAR, BTPESQUISAR, BTEXCEL, BtImp, BTSAIR})
        topo->addWidget(b);
    // Index 0 puts the row above everything the base screen has already laid out. The cast is
    // unchecked, so the base layout must remain a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, topo);

    // The option frame takes the action row.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    // Adding CMBSEL here makes FRAOPCAO its parent, so hiding the frame hides the action list too.
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLNOME_PROCEDIMENTO);
    LBLAJUDA->setWordWrap(true);
    opcao->addWidget(LBLAJUDA, 1);
    // Removes the spacers so that the frame can fill the row. The loop runs backwards because
    // takeAt shifts the later items down: going forward, with spacers at 1 and 2, removing 1 would
    // move the other into its place and skip it. takeAt also hands over the item, hence the
    // delete.
    for (int i = linhaAcao()->count() - 1; i >= 0; --i)
        if (linhaAcao()->itemAt(i)->spacerItem())
            delete linhaAcao()->takeAt(i);
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);

    // The start page: what the queries offer.
    ui::montarInformacao(FRADADOS, kit::legenda(FRADADOS, QStringLiteral("CONSULTAS -PSE-PRC-DETALHADO"), "LBL_0"));

    // The order of these tabs must match the indices PROCESSOS, MODULOS and RESULTADO, which other
    // methods use to show and hide them.
    TABGERAL->addTab(montarPaginaProcessos(), QStringLiteral("PROCESSOS"));
    TABGERAL->addTab(montarPaginaModulos(), QStringLiteral("Modulos"));
    TABGERAL->addTab(montarPaginaResultado(), QStringLiteral("RESULTADO PESQUISA"));

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    // The start page and the tabs share this space with equal stretch; MOSTRAR_OBJETOS shows just
    // one of them at a time.
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(TABGERAL, 1);

    // The codes of the tree show as the cascade reaches them.
    for (QLabel *codigo : {LBLLAST, LBLTOP, LBLPRC, LBLPSE_CSTA})
        codigo->hide();
    // Connected last, so that none of these handlers runs while the controls are still being set
    // up.
    ligarEventos();
}

SIS_FRMAJUDA_CSTA_PSEPRC::~SIS_FRMAJUDA_CSTA_PSEPRC()
{
    // The handlers capture this, yet child controls are deleted only by a base destructor, when
    // this class's members are already gone. The call therefore has to be made here, while they
    // still exist.
    desligarControles();
}

// Lays out the tree beside the report options. The page is returned without a parent, and addTab
// takes it over.
QWidget *SIS_FRMAJUDA_CSTA_PSEPRC::montarPaginaProcessos()
{
    // The subject list stands on the tree's frame under its caption, the erase button beside it.
    CASCATA->juntarAoAssunto(BTAPAGAR_AST);
    auto *arvore = new QVBoxLayout(FRADADOS_GERAIS);
    arvore->addWidget(CASCATA, 1);

    auto *opcoes = new QGridLayout(FRARELATORIO);
    opcoes->addWidget(CMBRELATORIO, 0, 0, 1, 2);
    opcoes->addWidget(kit::legenda(FRARELATORIO, QStringLiteral("ORDENAR POR")), 1, 0);
    opcoes->addWidget(CMBORDENAR, 1, 1);
    opcoes->addWidget(kit::legenda(FRARELATORIO, QStringLiteral("Grid")), 2, 0);
    opcoes->addWidget(CMBGRID, 2, 1);
    auto *agrupar = new QVBoxLayout(FRAAGRUPAR);
    agrupar->addWidget(CMBAGRUPAR);
    agrupar->addWidget(OPTANALITICO);
    agrupar->addWidget(OPTSINTETICO);
    opcoes->addWidget(FRAAGRUPAR, 3, 0, 1, 2);
    // The empty row 4 takes the spare height, which keeps rows 0 to 3 together at the top.
    opcoes->setRowStretch(4, 1);

    auto *pagina = new QWidget;
    auto *l = new QHBoxLayout(pagina);
    // With stretch 1 against 0, extra width goes to the tree and the options keep their own width.
    l->addWidget(FRADADOS_GERAIS, 1);
    l->addWidget(FRARELATORIO, 0, Qt::AlignTop);
    return pagina;
}

// Puts the module and form filters above the state statistics; only column 1 stretches, so the two
// lists take the extra width.
QWidget *SIS_FRMAJUDA_CSTA_PSEPRC::montarPaginaModulos()
{
    auto *filtros = new QGridLayout(FRAPESQUISA_ERROS);
    filtros->addWidget(LBLMMODARVENTIS, 0, 0);
    filtros->addWidget(CMBMODULOARVENTIS, 0, 1);
    filtros->addWidget(LBLCODCMS, 0, 2);
    filtros->addWidget(BTAPAGADOR, 0, 3);
    filtros->addWidget(LBLMFORMULARIOARVENTIS, 1, 0);
    filtros->addWidget(CMBFORMULARIO, 1, 1);
    filtros->addWidget(LBLCODCFS, 1, 2);
    filtros->setColumnStretch(1, 1);

    auto *detalhes = new QVBoxLayout(FRAFILTRAR_DETALHES);
    detalhes->addWidget(FRAPESQUISA_ERROS);
    detalhes->addWidget(montarEstatistica(), 1);

    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(FRAFILTRAR_DETALHES);
    return pagina;
}

// The grid takes all spare height, leaving the count label as a single line beneath it.
QWidget *SIS_FRMAJUDA_CSTA_PSEPRC::montarPaginaResultado()
{
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    resultado->addWidget(GRIDDADOS, 1);
    resultado->addWidget(LBLITENSELECIONADOS);
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(FRARESULTADO);
    return pagina;
}

void SIS_FRMAJUDA_CSTA_PSEPRC::carregar()
{
    // Runs under the Form_Load tag, so a failure while the screen starts is reported as that
    // procedure's. It ends in the same restart that BTCANCELAR uses.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        reiniciarEm(modo::INICIAR);
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::LIMPAR_CAMPOS()
{
    // Index -1 leaves nothing chosen but keeps the list. The code label is cleared along with it,
    // so that no code stays without its choice.
    CMBSTATUS_PROCESSO->setCurrentIndex(-1);
    LBLSTATUS_PSE->clear();
}

// Keeps a copy of the screen's own procedure in prcProprio_ before a choice in the tree can
// overwrite PRC; with no procedure the copy is 0. The copy must come after
// identificarProcedimento, so that PRC is the one just identified.
void SIS_FRMAJUDA_CSTA_PSEPRC::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    LBLNOME_PROCEDIMENTO->setText(LBLSELECAO);
    prcProprio_ = PRC.value_or(0);
    preencherAcoes();
}

// The argument is unused: every action leads to INFORMAR, and what differs is the PSE found from
// its text. If the screen's procedure is 40 and the tree has set PRC to 52, the lookup still uses
// 40.
QString SIS_FRMAJUDA_CSTA_PSEPRC::modoDoPasso(qint32)
{
    // The action is a step of the screen's own process, even while the error
    // record carries the procedure chosen in the tree.
    PSE = db::OBTER_PSE(CMBSEL->currentText(), prcProprio_);
    return modo::INFORMAR.toString();
}

// Fills the lists only on entry to INFORMAR; in another mode they stay as they are.
void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    CASCATA->preencherAssuntos(
        db::listaComboDocSimples(QStringLiteral("arventis_doc_ast"), QStringLiteral("ASSUNTO")).valor);
    ui::PREENCHER_COMBO_MODULO(CMBMODULOARVENTIS);
    ui::PREENCHER_COMBO_STATUS_PROCESSO(CMBSTATUS_PROCESSO);
    // Cleared first because this runs on each entry: otherwise a second one would leave four items
    // instead of two. The change of text also triggers permitirImpressao through the connection
    // made in ligarEventos.
    CMBRELATORIO->clear();
    CMBRELATORIO->addItems({QStringLiteral("PADRÃO"), QStringLiteral("ESTATISTICA")});
    CMBRELATORIO->setCurrentIndex(0);
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("CODIGO"), QStringLiteral("NOME")});
    CMBORDENAR->setCurrentIndex(0);
    // The levels below the subject and the form filter come back hidden, and the
    // subject, module and state lists refilled: none of their earlier choices or
    // codes may narrow the next search or name the catalogue. The lists are kept.
    for (QComboBox *c : {CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBFORMULARIO})
        c->setCurrentIndex(-1);
    for (QLabel *l : {LBLLAST, LBLTOP, LBLPSE_CSTA, LBLCODCMS, LBLCODCFS, LBLSTATUS_PSE})
        l->clear();
}

// Hides all five buttons, then shows those the mode allows: BTSAIR always, BTCANCELAR outside
// INICIAR. The search button waits for CONSISTE_TEMPO, and export and print stay hidden here.
void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTSAIR, BTCANCELAR, BTPESQUISAR, BtImp, BTEXCEL})
        b->hide();
    BTSAIR->show();
    if (LBLPROCESSO != modo::INICIAR)
        BTCANCELAR->show();
}

// Hides everything first and then shows what the mode needs, so nothing from the previous mode can
// linger.
void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    FRADADOS->hide();
    CASCATA->esconderTudo();
    TABGERAL->hide();
    for (int aba : {PROCESSOS, MODULOS, RESULTADO})
        TABGERAL->setTabVisible(aba, false);
    FRADADOS_GERAIS->hide();
    FRAFILTRAR_DETALHES->hide();
    // These stay hidden in both modes: showing FRAFILTRAR_DETALHES further down does not bring
    // back children that were hidden by themselves.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMFORMULARIOARVENTIS, LBLCODCFS, CMBFORMULARIO})
        w->hide();
    // The start page needs only the action list and its hint, so this branch returns before any
    // tab appears.
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
        FRADADOS->show();
        return;
    }
    FRAOPCAO->show();
    CMBSEL->show();
    TABGERAL->show();
    TABGERAL->setTabVisible(PROCESSOS, true);
    FRADADOS_GERAIS->show();
    CASCATA->mostrarInicio();
    TABGERAL->setTabVisible(MODULOS, true);
    FRAFILTRAR_DETALHES->show();
    // Brought up to date on each entry to the filter tabs, not just the first. RESULTADO stays
    // hidden, as there is no search yet.
    MOSTRAR_ESTATISTICA_GERAL();
    TABGERAL->setCurrentIndex(PROCESSOS);
}

void SIS_FRMAJUDA_CSTA_PSEPRC::nivelEscolhido(CascataDocumentacao::Nivel nivel)
{
    using Nivel = CascataDocumentacao::Nivel;
    // A level the new choice hid keeps its list, but no longer its choice: a
    // hidden level must not narrow the search or name the catalogue.
    if (nivel == Nivel::Assunto)
        CMBDOC_PROCEDIMENTO->setCurrentIndex(-1);
    // A new subject drops both the procedure and the step, a new topic only the step; choosing a
    // procedure or a step drops neither.
    if (nivel == Nivel::Assunto || nivel == Nivel::Topico)
        CMBPROCESSOS->setCurrentIndex(-1);
    if (nivel == Nivel::Procedimento) {
        // Errors are recorded under the chosen procedure from now on.
        PRC = LBLPRC->text().toInt();
        // The old PSE was a step of the screen's own process and does not belong to the procedure
        // now in PRC. modoDoPasso sets it again when an action is chosen.
        PSE.reset();
    }
    // Runs for every level, and only after PRC is updated, so an error here is recorded under the
    // new procedure.
    guardar(QStringLiteral("C326061"), QStringLiteral("CONSISTE_TEMPO"), [this] { CONSISTE_TEMPO(); });
}

// The rows in the grid answer the earlier filters, so print, export and the result tab are
// withdrawn while the search is offered again. The rows themselves are not cleared.
void SIS_FRMAJUDA_CSTA_PSEPRC::CONSISTE_TEMPO()
{
    BTPESQUISAR->show();
    BtImp->hide();
    BTEXCEL->hide();
    TABGERAL->setTabVisible(RESULTADO, false);
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGAR_AST_Click()
{
    // Takes the tree back to the point where only the subject can be chosen.
    for (QGroupBox *f : {FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS})
        f->hide();
    LBLLAST->clear();
    CMBDOC_AST->setCurrentIndex(-1);
    LBLTOP->clear();
    CMBDOC_TOPICO->setCurrentIndex(-1);
    CMBDOC_PROCEDIMENTO->setCurrentIndex(-1);
    LBLPSE_CSTA->clear();
    permitirImpressao();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::ligarEventos()
{
    // The cascade handles its own lists and reports each choice through escolhido, the tree's only
    // way back into this screen.
    CASCATA->ligar({.guarda = guarda(),
                    .assunto = 5,
                    .topico = 4,
                    .procedimento = 3,
                    .passo = 12,
                    .escolhido = [this](CascataDocumentacao::Nivel n) { nivelEscolhido(n); }});
    aoClicarBotao(BTSAIR, ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { reject(); });
    aoClicarBotao(BTCANCELAR, ui::proc::BtCancelar_Click, QStringLiteral("BTCANCELAR_Click"),
                  [this] { reiniciarEm(modo::INICIAR); });
    aoClicarBotao(BTAPAGAR_AST, QStringLiteral("D147145"), QStringLiteral("BTAPAGAR_AST_Click"),
                  [this] { BTAPAGAR_AST_Click(); });
    // A tag can serve several handlers: S113044 is shared by the search button, the state list and
    // its erase button. The name beside it tells which one failed.
    aoClicarBotao(BTPESQUISAR, QStringLiteral("S113044"), QStringLiteral("BTPESQUISAR_Click"),
                  [this] { BTPESQUISAR_Click(); });
    aoEscolher(CMBMODULOARVENTIS, QStringLiteral("S113043"), QStringLiteral("CMBMODULOARVENTIS_Click"),
               [this] { CMBMODULOARVENTIS_Click(); });
    aoEscolher(CMBFORMULARIO, QStringLiteral("S113042"), QStringLiteral("CMBFORMULARIO_Click"),
               [this] { CMBFORMULARIO_Click(); });
    aoClicarBotao(BTAPAGADOR, QStringLiteral("S113043"), QStringLiteral("BTAPAGADOR_Click"),
                  [this] { BTAPAGADOR_Click(); });
    aoEscolher(CMBSTATUS_PROCESSO, QStringLiteral("S113044"), QStringLiteral("CMBSTATUS_PROCESSO_Click"),
               [this] { CMBSTATUS_PROCESSO_Click(); });
    aoClicarBotao(BTAPAGASTUSPSE, QStringLiteral("S113044"), QStringLiteral("BTAPAGASTUSPSE_Click"),
                  [this] { BTAPAGASTUSPSE_Click(); });
    aoClicarBotao(BTEXCEL, QStringLiteral("D147153"), QStringLiteral("BTEXCEL_Click"), [this] { BTEXCEL_Click(); });
    aoClicarBotao(BtImp, QStringLiteral("C326018"), QStringLiteral("BtImp_Click"), [this] { BtImp_Click(); });
    // A plain connection, so it also fires when code changes the text, as CARREGAR_COMBO does, and
    // it runs without an error tag.
    connect(CMBRELATORIO, &QComboBox::currentTextChanged, this, [this] { permitirImpressao(); });
}

// Opens the screen with its start state already loaded, so it never appears half prepared.
// WA_DeleteOnClose makes the screen delete itself on closing, so tela must not be used after
// abrirModal.
void abrirSisFrmAjudaCstaPsePrc(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMAJUDA_CSTA_PSEPRC(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->carregar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
