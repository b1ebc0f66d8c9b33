/*
 * Builds the task screen and moves it between its modes: the start, the task boxes (INFORMAR),
 * writing a task (ANOTAR), the manager frame (GERENTE) and an opened task (LER). LBLPROCESSO holds
 * the mode, and CARREGAR_COMBO, MOSTRAR_OBJETOS and MOSTRAR_BOTOES_GERSERV branch on it to fill
 * the combos and pick what is visible. In a box, a double click stores the task number in
 * mNR_GERSERV, and reading, archiving and deleting then act on that number through the functions
 * of gerserv_dados. The list handling shared with other message screens comes from TelaMensagens,
 * which is given kCaixa and the row reader lerCaixaEscolhida.
 */
#include "services/tasks/sis_frmgerserv.h"

#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/superficie.h"
#include "services/mail/correio_dados.h"
#include "services/tasks/gerserv_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;
using ui::nomeado;

namespace {

constexpr qint32 kCfs = 222;

// The task list's columns: caption and width in twips, every one centred.
constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"STATUS", 1000, ui::Grade::Alinhamento::CentroCentro},
    {u"EMITENTE", 4000, ui::Grade::Alinhamento::CentroCentro},
    {u"DATA EMISSÃO", 1500, ui::Grade::Alinhamento::CentroCentro},
    {u"HORA", 1000, ui::Grade::Alinhamento::CentroCentro},
    {u"AÇÃO", 2000, ui::Grade::Alinhamento::CentroCentro},
    {u"SITUACÃO", 2500, ui::Grade::Alinhamento::CentroCentro},
    {u"REDATOR", 2500, ui::Grade::Alinhamento::CentroCentro},
    {u"TAREFA", 2500, ui::Grade::Alinhamento::CentroCentro},
};

// The message line of a box: with tasks, and without (none for a box without one).
constexpr LegendaCaixa kLegendas[] = {
    {u"SERVIÇO NOVO", u"TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"},
    {u"SERVIÇO LIDOS", u"TEM MENSAGEM LIDAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO"},
    {u"SERVIÇO ARQUIVADO",
     u"TEM MENSAGEM ARQUIVADAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO"},
    {u"SERVIÇO PENDENTE", u"TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO"},
};

// The box's row of a task: new or read, nothing once archived.
QStringList linhaDaCaixa(const MensagemListada &t)
{
    // SPS is optional text, so it is compared with the status number written as a string: "850"
    // gives NOVA MENSAGEM and "851" gives MSG LIDA. A NULL equals neither and leaves the cell
    // empty.
    QString situacao;
    if (t.SPS == QString::number(statusTarefa::NOVA))
        situacao = QStringLiteral("NOVA MENSAGEM");
    else if (t.SPS == QString::number(statusTarefa::LIDA))
        situacao = QStringLiteral("MSG LIDA");
    // The cells follow the order of kColunas, and GRIDGERSERV_DblClick reads them back by index,
    // with the task number in column 7. Moving a column means changing all three places. NULL
    // columns become empty cells.
    return {t.STATUS.value_or(QString()), t.NOME_EMITENTE.value_or(QString()),
            texto::FORMATAR_DATA_INVERTIDA(t.DT_EM.value_or(QString())), t.HORA.value_or(QString()),
            t.ASSUNTO.value_or(QString()), situacao, t.NOME_REDATOR.value_or(QString()), QString::number(t.NR)};
}

// Ties the columns, the box messages and the row builder together for TelaMensagens. The last two
// entries are the same code and name that CMBOPCAO_Click passes to guardar around ajustarLista.
constexpr DescritorCaixa kCaixa{kColunas, kLegendas, linhaDaCaixa, nullptr, true,
                                u"S-0222-00027", u"AJUSTAR_GRIDGERSERV"};

} // namespace

SIS_FRMGERSERV::SIS_FRMGERSERV(const db::Sessao &sessao, QWidget *pai) : TelaMensagens(kCfs, sessao, kCaixa, pai)
{
    setObjectName(QStringLiteral("SIS_FRMGERSERV"));
    setWindowTitle(QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));

    // The action frame: the action, the task box and the help line.
    montarOpcao(QStringLiteral("SELECIONE"), 20);

    // The message line each step of a new task is prompted in, with the list header.
    FRAAJUDA = kit::quadro(corpo(), "FRAAJUDA", QStringLiteral("MENSAGEM"));
    LBLTELA = kit::rotulo(FRAAJUDA, "LBLTELA", {.quebra = true});
    LBLDESTINATARIO = kit::valor(FRAAJUDA, "LBLDESTINATARIO", {kit::Moldura::Painel, 240, {}, true});
    LBLCARGO = kit::valor(FRAAJUDA, "LBLCARGO", {kit::Moldura::Painel, 160, {}, true});
    auto *la = new QGridLayout(FRAAJUDA);
    // Spans the four columns, so a long prompt wraps across the whole frame above the name and job
    // title.
    la->addWidget(LBLTELA, 0, 0, 1, 4);
    la->addWidget(kit::legenda(FRAAJUDA, QStringLiteral("SERVIÇO P/")), 1, 0);
    la->addWidget(LBLDESTINATARIO, 1, 1);
    la->addWidget(kit::legenda(FRAAJUDA, QStringLiteral("CARGO")), 1, 2);
    la->addWidget(LBLCARGO, 1, 3);
    la->setColumnStretch(1, 1);

    GRIDDADOS = nomeado(new ui::Grade(corpo()), QStringLiteral("GRIDDADOS"));
    GRIDDADOS->setMinimumHeight(ui::Grade::twipsParaPixels(5655));

    TABGERAL = nomeado(new QTabWidget(corpo()), QStringLiteral("TABGERAL"));
    // The ABA_ constants serve as indexes into these tabs in setTabVisible and setCurrentIndex, so
    // the order of the addTab calls has to agree with them.
    TABGERAL->addTab(montarServico(), QStringLiteral("SERVIÇO"));
    TABGERAL->addTab(montarRazaoSocial(), QStringLiteral("RAZAO SOCIAL"));
    TABGERAL->addTab(montarContato(), QStringLiteral("NOVO CONTATO"));
    TABGERAL->addTab(montarLista(), QStringLiteral("SERVIÇOS"));

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAAJUDA);
    // GRIDDADOS is shown at the start and TABGERAL in the box, writing and manager modes. A hidden
    // widget takes no room in the layout, so with equal stretch whichever one is visible fills the
    // body.
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(TABGERAL, 1);

    BTGERENTE = kit::botao(this, "BTGERENTE", QStringLiteral("GERENTE"));
    BTANOTAR = kit::botao(this, "BTANOTAR", QStringLiteral("ANOTAR"));
    BTLER = kit::botao(this, "BTLER", QStringLiteral("VER"));
    BTENVIAR = kit::botao(this, "BTENVIAR", QStringLiteral("SALVAR"));
    BtAlterar = kit::botao(this, "BtAlterar", QStringLiteral("ALTERAR"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("EXCLUIR"));
    BTARQUIVAR = kit::botao(this, "BTARQUIVAR", QStringLiteral("ARQUIVAR"));
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("CANCELAR"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    // Every button joins the row once; the modes only show and hide them afterwards, so their
    // order on screen stays fixed.
    for (QPushButton *b : {BTGERENTE, BTANOTAR, BTLER, BTENVIAR, BtAlterar, BtExcluir, BTARQUIVAR, BtImp, BTCANCELAR,
                           BTAJUDA, BTSAIR})
        linhaBotoes()->addWidget(b);
    // The help of this screen was never written.
    BTAJUDA->setEnabled(false);

    // The task catalogue's registration is a screen of another program of the suite.
    MNU_FRMCADTAREFA = nomeado(new QMenu(this), QStringLiteral("MNU_FRMCADTAREFA"));
    QAction *cadastrar = MNU_FRMCADTAREFA->addAction(QStringLiteral("CADASTRAR TAREFAS"));
    cadastrar->setObjectName(QStringLiteral("MNUCAD_TAREFA_GERSERV"));
    cadastrar->setEnabled(false);

    // The handlers and the layout methods dereference the widgets built above, so connecting comes
    // after building and carregarTela comes last. Since it is called from this class's own
    // constructor, virtual calls made on the way resolve to the overrides defined here.
    ligarEventos();
    ligarEventosAnotar();
    carregarTela();
}

QWidget *SIS_FRMGERSERV::montarLista()
{
    // Created without a parent; adding it to the layout of the page below hands it over to that
    // page.
    FRAMSG = kit::quadro(nullptr, "FRAMSG", QStringLiteral("MENSAGEM SELECIONADA"));
    QWidget *f = FRAMSG;
    LBLEMITENTE = kit::valor(f, "LBLEMITENTE", {kit::Moldura::Painel, 240, {}, true});
    LBLASSUNTO = kit::valor(f, "LBLASSUNTO", {kit::Moldura::Painel, 200, {}, true});
    LBLDATA = kit::valor(f, "LBLDATA", {kit::Moldura::Painel, 90, {}, true});
    LBLHORA = kit::valor(f, "LBLHORA", {kit::Moldura::Painel, 70, {}, true});
    LBLREDATOR = kit::valor(f, "LBLREDATOR", {kit::Moldura::Painel, 240, {}, true});
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("EMITENTE")), 0, 0);
    g->addWidget(LBLEMITENTE, 0, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("DATA")), 0, 2);
    g->addWidget(LBLDATA, 0, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("AÇÃO")), 1, 0);
    g->addWidget(LBLASSUNTO, 1, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("HORA")), 1, 2);
    g->addWidget(LBLHORA, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("REDATOR")), 2, 0);
    g->addWidget(LBLREDATOR, 2, 1);
    g->setColumnStretch(1, 1);

    // The page has no parent until the constructor passes it to addTab, which takes ownership.
    auto *lista = new QWidget;
    GRIDGERSERV = nomeado(new ui::Grade(lista), QStringLiteral("GRIDGERSERV"));
    GRIDGERSERV->setToolTip(QStringLiteral("DE UM DUPLO CLICK NA MENSAGEM PARA SELECIONAR "));
    // The same column table that kCaixa carries, so captions and row cells stay in step.
    GRIDGERSERV->definirCabecalhos(kColunas);
    CMBORDENAR = kit::lista(lista, "CMBORDENAR", {.largura = 12});
    auto *topo = new QHBoxLayout;
    topo->addWidget(kit::legenda(lista, QStringLiteral("ORDENAR POR .:")));
    topo->addWidget(CMBORDENAR);
    topo->addStretch(1);
    auto *l = new QVBoxLayout(lista);
    l->addWidget(FRAMSG);
    l->addLayout(topo);
    l->addWidget(GRIDGERSERV, 1);
    return lista;
}

void SIS_FRMGERSERV::ligarEventos()
{
    // Each handler is registered with a code and a procedure name, the same pair guardar takes
    // when a step is run directly.
    aoClicarBotao(BTANOTAR, QStringLiteral("S-0222-00025"), QStringLiteral("BTANOTAR_Click"),
                  [this] { BTANOTAR_Click(); });
    aoClicarBotao(BTGERENTE, QStringLiteral("S-0222-00035"), QStringLiteral("BTGERENTE_Click"),
                  [this] { BTGERENTE_Click(); });
    aoClicarBotao(BTENVIAR, QStringLiteral("S-0222-00030"), QStringLiteral("BTENVIAR_Click"),
                  [this] { BTENVIAR_Click(); });
    aoClicarBotao(BTLER, QStringLiteral("S-0222-00011"), QStringLiteral("BTLER_Click "), [this] { BTLER_Click(); });
    aoClicarBotao(BTARQUIVAR, QStringLiteral("S-0222-00002"), QStringLiteral("BTARQUIVAR_Click"),
                  [this] { BTARQUIVAR_Click(); });
    aoClicarBotao(BtExcluir, QStringLiteral("S-0222-00105"), QStringLiteral("BTEXCLUIR_Click"),
                  [this] { BtExcluir_Click(); });
    aoClicarBotao(BtAlterar, QStringLiteral("S-0222-00104"), QStringLiteral("BtAlterar_Click"),
                  [this] { BtAlterar_Click(); });
    // Printing runs in a second guardar nested in the button's handler, so it carries its own code
    // and name rather than those of the click.
    aoClicarBotao(BtImp, QStringLiteral("S-0222-00008"), QStringLiteral("BtImp_Click"), [this] {
        guardar(QStringLiteral("S-0222-00009"), QStringLiteral("IMPRESSAO"), [this] { IMPRESSAO(); });
    });
    aoClicarBotao(BTCANCELAR, QStringLiteral("S-0222-00101"), QStringLiteral("BTCancelar_Click"),
                  [this] { BTCANCELAR_Click(); });
    aoClicarBotao(BTSAIR, QStringLiteral("S-0222-00102"), QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); });
    // The order is read at the next load of a box; choosing it reloads nothing.
    aoEscolher(CMBOPCAO, QStringLiteral("S-0222-00014"), QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    // This signal is connected directly, so the handler is wrapped in guardar by hand. The row and
    // column it sends are not used: the handler asks the grid for its current row.
    connect(GRIDGERSERV, &arv::ui::Grade::cellDoubleClicked, this, [this] {
        guardar(QStringLiteral("S-0222-00032"), QStringLiteral("GRIDGERSERV_DblClick"),
                [this] { GRIDGERSERV_DblClick(); });
    });
}

// --- start, identity, combos ---------------------------------------------------------

void SIS_FRMGERSERV::LIMPAR_CAMPOS()
{
    guardar(QStringLiteral("S-0222-00017"), QStringLiteral("LIMPAR_RAZAO"), [this] { LIMPAR_RAZAO(); });
    for (QLineEdit *t : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO, TXTREDACAO,
                         TXTPEDIDO})
        t->clear();
    TXTASSUNTO->clear();
    for (QComboBox *c : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBTIPO, CMBTAREFA, CMBACAO, CMBSERVSEL,
                         CMBTIPOSERVICO, CMBSEL}) {
        // Index -1 drops the choice but keeps the items. Text typed into an editable combo need
        // not belong to an item, so it is cleared separately.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
    }
    // These two lose their items as well, not just the choice made in them.
    CMBACAO->clear();
    CMBSERVSEL->clear();
    CMBTAREFA->setEnabled(true);
    for (QLabel *l : {LBLESPECIE, LBLAJUDA, LBLCODUSER, LBLASSUNTO, LBLDATA, LBLDESTINATARIO, LBLEMITENTE, LBLHORA,
                      LBLREDATOR, LBLTELA, LBLUF, LBLCARGO, LBLCODTAREFA, LBLREDACAO})
        l->clear();
    for (ui::CaixaMascara *m : {MSKCEP, MSKTEL, MSKFAX, MSKCEL})
        m->clear();
    // No priority chosen: a task saved so keeps an empty STATUS.
    for (QRadioButton *o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU}) {
        // Qt does not let the checked button of an exclusive group be unchecked by
        // setChecked(false), so exclusivity is lifted for the moment of the change. Without this
        // the last priority would stay selected for the next task.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // An opened task left its frames read only.
    for (QWidget *q : {static_cast<QWidget *>(FRAANOTAR), static_cast<QWidget *>(FRAMSG),
                       static_cast<QWidget *>(FRAREDACAO), static_cast<QWidget *>(FRAASSUNTO),
                       static_cast<QWidget *>(FRARAZAOSOCIAL), static_cast<QWidget *>(FRACONTATO)})
        q->setEnabled(true);
    // Zero means no task chosen: tarefaEscolhida then returns nothing, so archiving or deleting
    // cannot act on the task opened before.
    mNR_GERSERV = 0;
}

void SIS_FRMGERSERV::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // Without a procedure the actions are not filled in and the mode stays as it was.
    if (!PRC)
        return;
    // CMBSEL has to hold the actions before the search below can find one in it.
    preencherAcoes();
    // Straight to the task boxes: the start goes on in the boxes' mode.
    const QString acao = db::OBTER_SEL_PROCESSO(PASSO_INFORMAR);
    const int i = CMBSEL->findText(acao);
    // When the action for the boxes is not among those offered, the screen stays at its start and
    // leaves the choice to the user.
    if (i < 0)
        return;
    CMBSEL->setCurrentIndex(i);
    // The step and the mode are set together, matching what modoDoPasso returns for
    // PASSO_INFORMAR. Changing one without the other would leave them describing different states.
    PSE = PASSO_INFORMAR;
    LBLPROCESSO = modo::INFORMAR.toString();
}

// Works out the mode of a step and returns it without storing it, so LBLPROCESSO still holds the
// old mode while the fields are cleared. Going from LER to ANOTAR clears them, and so does
// entering GERENTE from anywhere; going from ANOTAR to INFORMAR keeps what was typed.
QString SIS_FRMGERSERV::modoDoPasso(qint32 pse)
{
    // A step other than the three below keeps the current mode.
    QString novo = LBLPROCESSO;
    if (pse == PASSO_ANOTAR)
        novo = ANOTAR.toString();
    else if (pse == PASSO_GERENTE)
        novo = GERENTE.toString();
    else if (pse == PASSO_INFORMAR)
        novo = modo::INFORMAR.toString();
    // A step that leaves a read task on show: a new task begun then, here or from
    // the boxes' "ANOTAR", starts from the same empty boxes as from the start, not
    // with that task's assignee and text. The manager frame hides the task boxes,
    // and its "SALVAR" would save whatever a task being written left there.
    if ((LBLPROCESSO == LER && novo != LER) || novo == GERENTE) {
        // LIMPAR_CAMPOS also resets CMBSEL, which would wipe the action just chosen, so its index
        // is saved first and put back afterwards.
        const int acao = CMBSEL->currentIndex();
        guardar(ui::proc::LIMPAR_CAMPOS, QStringLiteral("LIMPAR_CAMPOS"), [this] { LIMPAR_CAMPOS(); });
        CMBSEL->setCurrentIndex(acao);
    }
    return novo;
}

void SIS_FRMGERSERV::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INFORMAR) {
        // Each list is emptied before it is filled, since the mode can be entered more than once
        // and the entries would otherwise pile up.
        CMBOPCAO->clear();
        // SERVIÇO ANDAMENTO has neither a status in carregarTarefas nor a text in kLegendas, so it
        // lists every task of the user and brings no message line. The other entries must match
        // the texts used in both places.
        CMBOPCAO->addItems({QStringLiteral("SERVIÇO NOVO"), QStringLiteral("SERVIÇO LIDOS"),
                            QStringLiteral("SERVIÇO ARQUIVADO"), QStringLiteral("SERVIÇO ANDAMENTO"),
                            QStringLiteral("SERVIÇO PENDENTE")});
        // The pending box is the one preselected on entering this mode.
        CMBOPCAO->setCurrentIndex(CMBOPCAO->findText(QStringLiteral("SERVIÇO PENDENTE")));
        CMBPRESTA->clear();
        CMBPRESTA->addItems(
            {QStringLiteral("FUNCIONARIO"), QStringLiteral("PRESTADOR SERVIÇO"), QStringLiteral("TRANSPORTADORA")});
        CMBPRESTA->setCurrentIndex(0);
        // Called directly so that whatever depends on the first entry is set up without waiting
        // for a click by the user.
        guardar(QStringLiteral("S-0222-00038"), QStringLiteral("BTTAREFA_Click"), [this] { CMBPRESTA_Click(); });
        CMBTIPOSERVICO->clear();
        CMBTIPOSERVICO->addItems({QStringLiteral("INTERNO"), QStringLiteral("EXTERNO")});
        // Qt normally selects the first item added to an empty combo, so the index is set back to
        // -1 to leave the choice open. The same applies to the other combos reset this way below.
        CMBTIPOSERVICO->setCurrentIndex(-1);
        CMBORDENAR->clear();
        // These texts travel on to carregarTarefas as the order, so they have to stay exactly
        // those it recognises.
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (LBLPROCESSO == ANOTAR) {
        CMBTIPO->clear();
        CMBTIPO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"),
                           QStringLiteral("FUNCIONARIO")});
        CMBTIPO->setCurrentIndex(-1);
        CMBCIDADE->clear();
        CMBCIDADE->addItems(cidadesDoCorreio());
        CMBCIDADE->setCurrentIndex(-1);
        CMBTAREFA->clear();
        // The catalogue is queried each time the writing mode fills its combos, so tasks
        // registered meanwhile appear.
        CMBTAREFA->addItems(tarefasDoCatalogo());
        CMBTAREFA->setCurrentIndex(-1);
    } else if (LBLPROCESSO == GERENTE) {
        CMBOPGER->clear();
        CMBOPGER->addItems({QStringLiteral("FECHAR SERVIÇO"), QStringLiteral("CONSULTAR TAREFAS EMITIDAS"),
                            QStringLiteral("CONSULTAR TAREFAS ATRIBUIDAS")});
        CMBOPGER->setCurrentIndex(-1);
    }
}

// --- layout per mode -------------------------------------------------------------------

void SIS_FRMGERSERV::MOSTRAR_BOTOES_GERSERV()
{
    // Starts from nothing shown, so no button of the previous mode is left behind.
    for (QPushButton *b : {BtAlterar, BtImp, BTANOTAR, BtExcluir, BTARQUIVAR, BTLER, BTENVIAR, BTGERENTE})
        b->hide();
    // The way out stays in sight in every mode.
    BTSAIR->show();
    // BTLER, BtExcluir and BTARQUIVAR belong to none of these modes: GRIDGERSERV_DblClick brings
    // them up once a task is chosen, and BTLER_Click arranges the buttons for an opened task
    // itself.
    if (LBLPROCESSO == modo::INFORMAR)
        BTANOTAR->show();
    else if (LBLPROCESSO == ANOTAR || LBLPROCESSO == GERENTE)
        BTENVIAR->show();
    BTCANCELAR->show();
}

void SIS_FRMGERSERV::mostrarQuadroRazao(QWidget *quadro)
{
    quadro->show();
    // A frame shown inside a hidden tab would remain out of sight, so its tab is revealed with it.
    // FRACONTATO goes with the contact tab; any other frame passed in opens the RAZAO tab.
    TABGERAL->setTabVisible(quadro == FRACONTATO ? ABA_CONTATO : ABA_RAZAO, true);
}

void SIS_FRMGERSERV::esconderQuadrosDaAcao()
{
    for (QWidget *q : {static_cast<QWidget *>(FRARAZAOSOCIAL), static_cast<QWidget *>(FRACONTATO),
                       static_cast<QWidget *>(FRAASSUNTO), static_cast<QWidget *>(CMBSERVSEL),
                       static_cast<QWidget *>(FRAPEDIDO), static_cast<QWidget *>(FRASERVICOINTERNO)})
        q->hide();
    // Both tabs go together with their frames, so no empty page can be selected.
    TABGERAL->setTabVisible(ABA_RAZAO, false);
    TABGERAL->setTabVisible(ABA_CONTATO, false);
}

void SIS_FRMGERSERV::MOSTRAR_OBJETOS()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] { MOSTRAR_BOTOES_GERSERV(); });
    // Everything is hidden first and each branch then reveals only its own part. A mode without a
    // branch, such as LER, would therefore get the buttons and none of these frames.
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(LBLAJUDA), static_cast<QWidget *>(GRIDDADOS),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(FRAAJUDA)})
        w->hide();
    LBLTELA->setAutoFillBackground(false);
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    esconderQuadrosDaAcao();
    for (QWidget *q : {static_cast<QWidget *>(FRAANOTAR), static_cast<QWidget *>(FRAGERENTE),
                       static_cast<QWidget *>(FRASTATUS), static_cast<QWidget *>(FRATIPOSERVICO),
                       static_cast<QWidget *>(FRAHELP), static_cast<QWidget *>(FRAREDACAO),
                       static_cast<QWidget *>(FRAMSG)})
        q->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        GRIDDADOS->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        FRAAJUDA->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_LISTA, true);
        TABGERAL->setCurrentIndex(ABA_LISTA);
        // BTLER_Click hides this grid while a task is open, so returning to the boxes has to show
        // it again.
        GRIDGERSERV->show();
        // The header names whose boxes these are: the signed-in user's.
        guardar(QStringLiteral("S-0222-00019"), QStringLiteral("MOSTRAR_CARGO"), [this] { MOSTRAR_CARGO(); });
        // Entering the mode reads the box from the database again, which picks up tasks that
        // arrived or changed since the last visit.
        recarregarCaixa();
    } else if (LBLPROCESSO == ANOTAR) {
        FRAOPCAO->show();
        FRAAJUDA->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_SERVICO, true);
        TABGERAL->setCurrentIndex(ABA_SERVICO);
        for (QWidget *q : {static_cast<QWidget *>(FRAANOTAR), static_cast<QWidget *>(FRASTATUS),
                           static_cast<QWidget *>(FRATIPOSERVICO)})
            q->show();
        // The first prompt of a new task, in the same label the boxes use for their message line.
        LBLTELA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
        // The header names the writer: the signed-in user.
        guardar(QStringLiteral("S-0222-00019"), QStringLiteral("MOSTRAR_CARGO"), [this] { MOSTRAR_CARGO(); });
    } else if (LBLPROCESSO == GERENTE) {
        // FRAAJUDA is not shown in this mode, so the message line and the name header stay hidden.
        FRAOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_SERVICO, true);
        TABGERAL->setCurrentIndex(ABA_SERVICO);
        FRAANOTAR->show();
        FRAGERENTE->show();
    }
}

// --- the task boxes --------------------------------------------------------------------

void SIS_FRMGERSERV::CARREGAR_GRIDGERSERV()
{
    carregarLista(GRIDGERSERV, LBLTELA, nullptr);
}

// Supplies the rows for the shared list loading. The session's CUS is matched with the CF of the
// tasks, so the boxes hold only tasks written for the signed-in user.
std::vector<MensagemListada> SIS_FRMGERSERV::lerCaixaEscolhida(const QString &caixa, const QString &ordem)
{
    return carregarTarefas(sessao().CUS, caixa, ordem);
}

// The one guarded way to reload the list, used on entering the boxes, on choosing another box and
// after a task turns out to be gone.
void SIS_FRMGERSERV::recarregarCaixa()
{
    guardar(QStringLiteral("S-0222-00026"), QStringLiteral("CARREGAR_GRIDGERSERV"),
            [this] { CARREGAR_GRIDGERSERV(); });
}

void SIS_FRMGERSERV::CMBOPCAO_Click()
{
    // No box is chosen after LIMPAR_CAMPOS, and then there is nothing to load.
    if (CMBOPCAO->currentText().isEmpty())
        return;
    if (GRIDGERSERV->linhasDados() > 0)
        guardar(QStringLiteral("S-0222-00027"), QStringLiteral("AJUSTAR_GRIDGERSERV"),
                [this] { ajustarLista(GRIDGERSERV); });
    recarregarCaixa();
}

void SIS_FRMGERSERV::GRIDGERSERV_DblClick()
{
    // Task rows are counted from 1, so a lower number, or a grid without data, means the double
    // click did not land on a task.
    const int linha = GRIDGERSERV->linhaAtual();
    if (GRIDGERSERV->linhasDados() == 0 || linha < 1)
        return;
    FRAMSG->show();
    // Only the number is kept for later actions; the labels below are copied from the grid and the
    // database is not read yet. A row whose column 7 holds 42 makes 42 the task that BTLER,
    // BTARQUIVAR and BtExcluir act on.
    mNR_GERSERV = GRIDGERSERV->texto(linha, 7).toInt();
    LBLEMITENTE->setText(GRIDGERSERV->texto(linha, 1));
    LBLASSUNTO->setText(GRIDGERSERV->texto(linha, 4));
    LBLDATA->setText(GRIDGERSERV->texto(linha, 2));
    LBLHORA->setText(GRIDGERSERV->texto(linha, 3));
    LBLREDATOR->setText(GRIDGERSERV->texto(linha, 6));
    const QString caixa = CMBOPCAO->currentText();
    BTLER->show();
    // An archived task can be deleted but not archived again, whereas the read, pending and
    // in-progress boxes offer both. SERVIÇO NOVO takes neither branch, leaving BTLER as the button
    // brought up for it.
    if (caixa == u"SERVIÇO ARQUIVADO") {
        BtExcluir->show();
        BTARQUIVAR->hide();
    } else if (caixa != u"SERVIÇO NOVO") {
        BtExcluir->show();
        BTARQUIVAR->show();
    }
    BTANOTAR->hide();
}

// --- the task opened -------------------------------------------------------------------

void SIS_FRMGERSERV::mensagemSumiu()
{
    // Tells the user that the task was deleted, reloads the box so its row leaves the list, and
    // finally cancels so the screen does not go on with a number that no longer exists.
    ui::MSG(textoMensagemExcluida(), QString(), this);
    recarregarCaixa();
    BTCANCELAR_Click();
}

std::optional<qint32> SIS_FRMGERSERV::tarefaEscolhida() const
{
    // Task numbers start at 1 in GRAVAR_GERSERV, which leaves 0 free to stand for no choice.
    return mNR_GERSERV != 0 ? std::optional<qint32>(mNR_GERSERV) : std::nullopt;
}

// Hands the chosen task and the write to gravarEstado. marcarTarefa returns false when the task
// has been deleted meanwhile, and the result tells BTLER_Click whether to go on.
bool SIS_FRMGERSERV::gravarStatus(qint32 sps)
{
    return gravarEstado(tarefaEscolhida(), QStringLiteral("S-0222-00028"), QStringLiteral("GRAVAR_GERSERV "),
                        [sps](qint32 n) { return marcarTarefa(n, sps); });
}

void SIS_FRMGERSERV::BTLER_Click()
{
    // From here on modoDoPasso sees LER and clears the fields as soon as another mode is chosen.
    LBLPROCESSO = LER.toString();
    if (!gravarStatus(statusTarefa::LIDA))
        return;
    // The task is marked as read before it is displayed; when the marking does not succeed, the
    // method has already returned and nothing is shown.
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    GRIDGERSERV->hide();
    // Set by hand because MOSTRAR_BOTOES_GERSERV has no branch for LER.
    for (QPushButton *b : {BtExcluir, BtImp, BTARQUIVAR, BTCANCELAR})
        b->show();
    for (QPushButton *b : {BtAlterar, BTLER, BTENVIAR})
        b->hide();
}

void SIS_FRMGERSERV::BTARQUIVAR_Click()
{
    // The lambda fixes the status to 852, so the shared archiving code needs to know only the task
    // number. With no task chosen it receives an empty optional.
    arquivarEscolhida(tarefaEscolhida(), QStringLiteral("S-0222-00028"), QStringLiteral("GRAVAR_GERSERV "),
                      [](qint32 nr) { return marcarTarefa(nr, statusTarefa::ARQUIVADA); });
}

void SIS_FRMGERSERV::BtExcluir_Click()
{
    // EXCLUIR_GERSERV is overloaded, so a lambda selects the form that opens its own connection.
    // Its false result means the task had already been deleted.
    excluirEscolhida(tarefaEscolhida(), QStringLiteral("S-0222-00105"), QStringLiteral("BTEXCLUIR_Click"),
                     [](qint32 nr) { return EXCLUIR_GERSERV(nr); });
}

void SIS_FRMGERSERV::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void SIS_FRMGERSERV::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the window's own surface offers the menu, not a frame or a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_FRMCADTAREFA->popup(e->globalPosition().toPoint());
    // The event goes on to the base class whether or not the menu opened. popup returns at once,
    // so this line does not wait for the menu to close.
    ui::Tela::mouseReleaseEvent(e);
}

void abrirSisFrmGerserv(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMGERSERV(sessao, pai);
    // Qt deletes the screen when it closes, which is why no pointer to it is kept here. The
    // attribute is set before the screen is opened, so it already holds whenever the user closes
    // it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
