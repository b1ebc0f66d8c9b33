/*
 * Turns a context word into one of four modes and routes clicks from there to the other finance
 * screens. iniciar puts the word in LBLOUTROFORM and restarts the screen in INICIAR;
 * IDENTIFICAR_FORMULARIO looks it up in kModos and sets PRC, the title, the caption and the side
 * word together. MOSTRAR_BOTOES, lado and most click handlers then decide by PRC, while the loan
 * and query handlers decide by the side word in LBLMLCTO. BTGERENCIADOR_Click changes mode by the
 * same path, writing another word and restarting. Handlers run inside guardar, which receives
 * their procedure number and name.
 */
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"

#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/superficie.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/collections/financeiro_frmdcc.h"
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/posting/abertura_lancamento.h"
#include "finance/postings/settlement/abertura_baixa.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace kit = ui::kit;
using ui::nomeado;

namespace {

namespace modo = ui::modo;

// The modes, as the context word chooses them.
struct ModoHub {
    // Compared whole and case-sensitively, so "GER-RECEITA" finds its row and "Ger-Receita" finds
    // none.
    QStringView palavra;
    qint32 prc;
    QStringView titulo;  // LBLMDADOS
    QStringView janela;  // window caption
    // The control and manager rows of one side share this value, so lado() needs no case for each
    // mode.
    LadoLancamento lado;
};

// Words and process codes are unique in the table, so a lookup by either gives one row. The views
// point at string literals, so a row and its texts stay valid for the whole run. A new mode needs
// a row here and a case in MOSTRAR_BOTOES, or it would show no mode buttons.
constexpr ModoHub kModos[] = {
    {u"CTRLE RECEITA", FINANCEIRO_FRMCTRLE_RECDESP::PRC_CTRLE_RECEITA, u"CONTROLE DE RECEITA(S)",
     u"CONTROLE DE RECEITA", LadoLancamento::Receita},
    {u"GER-RECEITA", FINANCEIRO_FRMCTRLE_RECDESP::PRC_GER_RECEITA, u"GERENCIADOR DE RECEITA",
     u"GERENCIADOR DE RECEITA", LadoLancamento::Receita},
    {u"CTRLE DESPESA", FINANCEIRO_FRMCTRLE_RECDESP::PRC_CTRLE_DESPESA, u"CONTROLE DE DESPESA(S)",
     u"CONTROLE DE DESPESA", LadoLancamento::Despesa},
    {u"GER-DESPESA", FINANCEIRO_FRMCTRLE_RECDESP::PRC_GER_DESPESA, u"GERENCIADOR DE DESPESA",
     u"GERENCIADOR DE DESPESA", LadoLancamento::Despesa},
};

// Gives a pointer into the static table, which the caller must not delete.
const ModoHub *modoDaPalavra(const QString &palavra)
{
    for (const ModoHub &m : kModos)
        if (palavra == m.palavra)
            return &m;
    // An empty or unknown word ends here; IDENTIFICAR_FORMULARIO then leaves PRC and the texts as
    // they were.
    return nullptr;
}

// Takes the optional as it is: an empty one compares unequal to every code, so the caller gets
// null without testing it first.
const ModoHub *modoDoProcesso(std::optional<qint32> prc)
{
    for (const ModoHub &m : kModos)
        if (prc == m.prc)
            return &m;
    return nullptr;
}

// Procedure numbers of the handlers in the screen's error tags.
namespace proc {
// These numbers reach guardar beside the handler's name. They must stay distinct, or two handlers
// would share a tag number.
inline constexpr int BTLANCAR_Click = 20;
inline constexpr int BTCOBRANCA_Click = 21;
inline constexpr int BTGERENCIADOR_Click = 22;
inline constexpr int BTPREVPAG_Click = 23;
inline constexpr int BTSOCIO_Click = 24;
inline constexpr int BTEMPRESTIMO_Click = 25;
inline constexpr int BTDCC_Click = 26;
inline constexpr int BTCOMISSAO_Click = 27;
inline constexpr int BTOC_Click = 28;
inline constexpr int BTDESPESA_CTRLEPF_Click = 29;
inline constexpr int MNU_REPARO_Click = 30;
inline constexpr int MENU_REIMPRIMIR_Click = 31;
inline constexpr int MENU_ESTORNAR_Click = 32;
inline constexpr int Form_MouseUp = 33;
inline constexpr int BTCONSULTA_Click = 34;
inline constexpr int BTRELATORIO_Click = 35;
inline constexpr int BTESTATISTICA_Click = 36;
} // namespace proc

} // namespace

// The widget pointers are const, so they have to be set in this list. Members are initialised in
// the order the class declares them, and MNU_CTRL is declared before its three actions, which are
// created by calling it.
FINANCEIRO_FRMCTRLE_RECDESP::FINANCEIRO_FRMCTRLE_RECDESP(const db::Sessao &sessao, const QString &moedaPadrao,
                                                         const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', 67, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLMLCTO(kit::rotulo(this, "LBLMLCTO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::legenda(this, QStringLiteral("CONTROLE RECEITA E DESPESA"), "LBLMDADOS")),
      BTLANCAR(kit::botao(this, "BTLANCAR", QStringLiteral("Contas A"))),
      BTCOBRANCA(kit::botao(this, "BTCOBRANCA", QStringLiteral("Cobrança"))),
      BTDCC(kit::botao(this, "BTDCC", QStringLiteral("DCC"))),
      BTGERENCIADOR(kit::botao(this, "BTGERENCIADOR", QStringLiteral("Gerenciador"))),
      BTOC(kit::botao(this, "BTOC", QStringLiteral("Ordem de Compra"))),
      BTPREVPAG(kit::botao(this, "BTPREVPAG", QStringLiteral("Prev Pag"))),
      BTCONSULTA(kit::botao(this, "BTCONSULTA", QStringLiteral("Consultar"))),
      BTEMPRESTIMO(kit::botao(this, "BTEMPRESTIMO", QStringLiteral("Emprestimo"))),
      BTDESPESA_CTRLEPF(kit::botao(this, "BTDESPESA_CTRLEPF", QStringLiteral("Despesa CTRLEPF"))),
      BTRELATORIO(kit::botao(this, "BTRELATORIO", QStringLiteral("Relatorios Despesa"))),
      BTESTATISTICA(kit::botao(this, "BTESTATISTICA", QStringLiteral("Estatítica"))),
      BTCOMISSAO(kit::botao(this, "BTCOMISSAO", QStringLiteral("COMISSÃO"))),
      BTSOCIO(kit::botao(this, "BTSOCIO", QStringLiteral("Despesa Socios"))),
      BTRELFAT(kit::botao(this, "BTRELFAT", QStringLiteral("Relatorios Faturamento"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("A&JUDA"))),
      BTCancelar(kit::botao(this, "BTCancelar", QStringLiteral("&Cancelar"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("Sair"))),
      MNU_CTRL(nomeado(new QMenu(QStringLiteral("CTRLE "), this), "MNU_CTRL")),
      MNU_REPARO(MNU_CTRL->addAction(QStringLiteral("MANUTENÇÃO"))),
      MENU_REIMPRIMIR(MNU_CTRL->addAction(QStringLiteral("REIMPRIMIR"))),
      MENU_ESTORNAR(MNU_CTRL->addAction(QStringLiteral("ESTORNAR "))),
      moedaPadrao_(moedaPadrao),
      contexto_(contexto)
{
    // A neutral caption, like the first text of LBLMDADOS; it stays only until
    // IDENTIFICAR_FORMULARIO recognises a context word.
    setWindowTitle(QStringLiteral("CONTROLE DE  DESPESAS"));
    // A twip is 1/1440 inch, so at 96 dots per inch 12000 by 9000 twips are 800 by 600 pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    MNU_REPARO->setObjectName(QStringLiteral("MNU_REPARO"));
    MENU_REIMPRIMIR->setObjectName(QStringLiteral("MENU_REIMPRIMIR"));
    MENU_ESTORNAR->setObjectName(QStringLiteral("MENU_ESTORNAR"));

    // Action frame: the steps of the mode, its side and the hint, shown and hidden together.
    linhaAcao()->removeWidget(CMBSEL);
    // The widgets were created as children of the window. Adding them to this frame's layout makes
    // them children of the frame, so MOSTRAR_OBJETOS can hide them all by hiding FRAOPCAO.
    auto *quadroOpcao = new QVBoxLayout(FRAOPCAO);
    auto *opcao = new QHBoxLayout;
    quadroOpcao->addLayout(opcao);
    quadroOpcao->addWidget(LBLAJUDA);
    // CMBSEL comes from the base screen's action row and was taken out of it above, since a widget
    // should sit in one layout at a time. The stretch of 1 gives it the width the side word
    // leaves.
    opcao->addWidget(CMBSEL, 1);
    opcao->addWidget(LBLMLCTO);
    QFont destaque = LBLMLCTO->font();
    destaque.setBold(true);
    LBLMLCTO->setFont(destaque);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setFont(destaque);
    ui::eventos::semDigitacao(CMBSEL);

    // The mode page: its title and the query hint.
    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo = LBLMDADOS->font();
    titulo.setPointSize(titulo.pointSize() + 6);
    titulo.setBold(true);
    LBLMDADOS->setFont(titulo);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    // One part of stretch above and two below put the title about a third of the way down the
    // spare height.
    dados->addStretch(1);
    dados->addWidget(LBLMDADOS);
    dados->addWidget(kit::legenda(this, QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL"), "LBL"),
                     0, Qt::AlignCenter);
    dados->addStretch(2);
    // The tab set manages the visibility of its pages itself, so FRADADOS sits inside a plain page
    // widget and can be shown or hidden on its own.
    auto *pagina = new QWidget(this);
    auto *pv = new QVBoxLayout(pagina);
    pv->addWidget(FRADADOS);
    // The only page, hence index 0 in MOSTRAR_OBJETOS.
    TABGERAL->addTab(pagina, QStringLiteral("Informação"));

    BTAJUDA->setToolTip(QStringLiteral(
        "POSSIBILITA O ACESSO A TODAS AS INFORMAÇOES NECESSARIAS PARA ENTENDER O FUNCIONAMENTO DO SISTEMA "));
    BTOC->setToolTip(QStringLiteral("GERENCIADOR DE COMPRAS"));
    BTDESPESA_CTRLEPF->setToolTip(QStringLiteral(
        "PERMITI LANÇAR AS DESPESAS COM O PROCESSO DE CTRLEPF -DESPESAS COM O FORNECEDOR DO SERVIÇO PRESTADO"));

    // The mode's buttons, one column beside the mode page.
    auto *botoes = new QVBoxLayout;
    // The buttons of all modes share this column. A box layout gives hidden widgets no room, so
    // the buttons of the current mode close up, in the order of this list. A new mode button
    // belongs here and in the list of MOSTRAR_BOTOES.
    for (QPushButton *b : {BTLANCAR, BTCOBRANCA, BTDCC, BTGERENCIADOR, BTOC, BTPREVPAG, BTCONSULTA, BTEMPRESTIMO,
                           BTDESPESA_CTRLEPF, BTRELATORIO, BTESTATISTICA, BTCOMISSAO, BTSOCIO, BTRELFAT}) {
        b->setMinimumWidth(170);
        botoes->addWidget(b);
    }
    // Takes the spare height, so a mode with few buttons keeps them at the top instead of
    // spreading them.
    botoes->addStretch(1);
    auto *meio = new QHBoxLayout;
    meio->addLayout(botoes);
    meio->addWidget(TABGERAL, 1);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    for (QPushButton *b : {BTAJUDA, BTCancelar, BtSair})
        rodape->addWidget(b);

    // The local variable hides the member function of the same name, even in its own initialiser,
    // so the call needs "this->".
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addLayout(meio, 1);
    corpo->addLayout(rodape);

    // "Relatorios Faturamento" has no screen behind it.
    BTRELFAT->setEnabled(false);
    // Decided once, when the window is built; MOSTRAR_BOTOES shows the button but leaves its
    // enabled state alone.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    // Every button of the column except BTRELFAT is connected through ligar.
    ligar(BTLANCAR, proc::BTLANCAR_Click, "BTLANCAR_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTLANCAR_Click);
    ligar(BTCOBRANCA, proc::BTCOBRANCA_Click, "BTCOBRANCA_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTCOBRANCA_Click);
    ligar(BTGERENCIADOR, proc::BTGERENCIADOR_Click, "BTGERENCIADOR_Click",
          &FINANCEIRO_FRMCTRLE_RECDESP::BTGERENCIADOR_Click);
    ligar(BTPREVPAG, proc::BTPREVPAG_Click, "BTPREVPAG_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTPREVPAG_Click);
    ligar(BTSOCIO, proc::BTSOCIO_Click, "BTSOCIO_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTSOCIO_Click);
    ligar(BTEMPRESTIMO, proc::BTEMPRESTIMO_Click, "BTEMPRESTIMO_Click",
          &FINANCEIRO_FRMCTRLE_RECDESP::BTEMPRESTIMO_Click);
    ligar(BTDCC, proc::BTDCC_Click, "BTDCC_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTDCC_Click);
    ligar(BTCOMISSAO, proc::BTCOMISSAO_Click, "BTCOMISSAO_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTCOMISSAO_Click);
    ligar(BTOC, proc::BTOC_Click, "BTOC_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTOC_Click);
    ligar(BTDESPESA_CTRLEPF, proc::BTDESPESA_CTRLEPF_Click, "BTDESPESA_CTRLEPF_Click",
          &FINANCEIRO_FRMCTRLE_RECDESP::BTDESPESA_CTRLEPF_Click);
    ligar(BTCONSULTA, proc::BTCONSULTA_Click, "BTCONSULTA_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTCONSULTA_Click);
    ligar(BTRELATORIO, proc::BTRELATORIO_Click, "BTRELATORIO_Click", &FINANCEIRO_FRMCTRLE_RECDESP::BTRELATORIO_Click);
    ligar(BTESTATISTICA, proc::BTESTATISTICA_Click, "BTESTATISTICA_Click",
          &FINANCEIRO_FRMCTRLE_RECDESP::BTESTATISTICA_Click);
    // These three buttons take their numbers from ui::proc, not from the table above, so they are
    // connected by hand instead of through ligar.
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"), [this] { BTAJUDA_Click(); });
    });
    connect(BTCancelar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { BTSAIR_Click(); }); });
    // The three menu entries share manutencao and differ in the action word they pass; separate
    // numbers and names keep them apart in the error tags.
    connect(MNU_REPARO, &QAction::triggered, this, [this] {
        guardar(proc::MNU_REPARO_Click, QStringLiteral("MNU_REPARO_Click"),
                [this] { manutencao(QStringLiteral("REPARO")); });
    });
    connect(MENU_REIMPRIMIR, &QAction::triggered, this, [this] {
        guardar(proc::MENU_REIMPRIMIR_Click, QStringLiteral("MENU_REIMPRIMIR_Click"),
                [this] { manutencao(QStringLiteral("REIMPRIMIR")); });
    });
    connect(MENU_ESTORNAR, &QAction::triggered, this, [this] {
        guardar(proc::MENU_ESTORNAR_Click, QStringLiteral("MENU_ESTORNAR_Click"),
                [this] { manutencao(QStringLiteral("ESTORNAR")); });
    });
}

// Connects a button to a member function so that the click runs inside guardar under the given
// number and name. Taking the function as a member pointer saves writing a lambda for each button.
void FINANCEIRO_FRMCTRLE_RECDESP::ligar(QPushButton *botao, int procedimento, const char *nome,
                                        void (FINANCEIRO_FRMCTRLE_RECDESP::*acao)())
{
    // Converted once here and captured by value, so the connection does not depend on the caller's
    // character pointer. The names are plain ASCII, which Latin-1 reads unchanged.
    const QString n = QString::fromLatin1(nome);
    // With the window as context object, Qt drops the connection when the window is destroyed, so
    // the captured "this" is not used after that.
    connect(botao, &QPushButton::clicked, this,
            [this, procedimento, n, acao] { guardar(procedimento, n, [this, acao] { (this->*acao)(); }); });
}

// Must run once after construction and before the window is shown: the constructor only stores the
// context word and chooses no mode.
void FINANCEIRO_FRMCTRLE_RECDESP::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0); // at the screen's top left corner
        // Set before the restart, because IDENTIFICAR_FORMULARIO reads the word from here and not
        // from contexto_.
        LBLOUTROFORM = contexto_;
        reiniciarEm(modo::INICIAR);
    });
}

// Derived from PRC each time instead of being stored, so it follows a change from control to
// manager mode without further work.
LadoLancamento FINANCEIRO_FRMCTRLE_RECDESP::lado() const
{
    // With PRC 35107 this finds the "GER-DESPESA" row and gives Despesa; with an empty PRC it
    // finds no row.
    const ModoHub *m = modoDoProcesso(PRC);
    return m ? m->lado : LadoLancamento::Nenhum;
}

// ---- Template -----------------------------------------------------------------------

void FINANCEIRO_FRMCTRLE_RECDESP::LIMPAR_CAMPOS()
{
    // Only the hint is emptied. The title and side word belong to the mode and have to survive a
    // restart, since two click handlers compare the side word.
    LBLAJUDA->clear();
}

void FINANCEIRO_FRMCTRLE_RECDESP::IDENTIFICAR_FORMULARIO()
{
    // The process comes from the context word, the procedure name from the process.
    if (const ModoHub *m = modoDaPalavra(LBLOUTROFORM)) {
        // PRC and the side word come from the same row, so handlers that test one agree with
        // handlers that test the other. "GER-DESPESA", for example, sets 35107 and the word of the
        // Despesa side.
        PRC = m->prc;
        LBLMDADOS->setText(m->titulo.toString());
        setWindowTitle(m->janela.toString());
        LBLMLCTO->setText(textoLado(m->lado));
    }
    // Without a recognised word or an earlier process there is nothing to name, and reading *PRC
    // from an empty optional would be undefined. If an earlier process is set, an unknown word
    // leaves the screen in that mode.
    if (!PRC)
        return;
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    preencherAcoes();
}

void FINANCEIRO_FRMCTRLE_RECDESP::MOSTRAR_OBJETOS()
{
    const bool iniciar = LBLPROCESSO == modo::INICIAR;
    TABGERAL->show();
    // The informing face shows the tab set with no page.
    TABGERAL->setTabVisible(0, iniciar);
    // Hiding this frame also takes the step list and side word off the screen, as they are its
    // children.
    FRAOPCAO->setVisible(iniciar);
    FRADADOS->setVisible(iniciar);
    // The hint lies inside FRAOPCAO, so this makes it visible only while the frame itself is.
    LBLAJUDA->show();
    if (iniciar) {
        LBLAJUDA->setText(QStringLiteral("Selecione uma das Opçoes de Controle e Siga a Tela de Ajuda"));
        TABGERAL->setCurrentIndex(0);
    }
}

// Hides every mode button first and then shows those of the current mode, so none is left over
// when "Gerenciador" changes the mode of an open window.
void FINANCEIRO_FRMCTRLE_RECDESP::MOSTRAR_BOTOES()
{
    const QList<QPushButton *> modos = {BTLANCAR, BTCOBRANCA, BTDCC, BTGERENCIADOR, BTOC, BTPREVPAG, BTCONSULTA,
                                        BTEMPRESTIMO, BTDESPESA_CTRLEPF, BTRELATORIO, BTESTATISTICA, BTCOMISSAO,
                                        BTSOCIO, BTRELFAT};
    for (QPushButton *b : modos)
        b->hide();
    BTCancelar->hide();
    BtSair->show();
    BTAJUDA->show();
    // Supplier orders are approved on the payables side, customer orders entered
    // on the receivables side.
    BTOC->setEnabled(PRC == PRC_CTRLE_DESPESA || PRC == PRC_CTRLE_RECEITA);
    // Set ahead of the early return, so the enabled state follows PRC in every process state, even
    // while the button is hidden.
    BTDESPESA_CTRLEPF->setEnabled(PRC == PRC_CTRLE_DESPESA);
    // Outside INICIAR the user can only cancel, leave or ask for help.
    if (LBLPROCESSO != modo::INICIAR) {
        BTCancelar->show();
        return;
    }
    // Zero is none of the four codes, so a screen without a process falls to the default case and
    // shows no mode button.
    switch (PRC.value_or(0)) {
    case PRC_CTRLE_RECEITA:
        for (QPushButton *b : {BTLANCAR, BTDCC, BTGERENCIADOR, BTOC, BTPREVPAG, BTCONSULTA, BTEMPRESTIMO, BTCOBRANCA})
            b->show();
        // One button serves both sides, so its caption is written on each entry into a mode; the
        // caption given at construction is only a placeholder.
        BTLANCAR->setText(QStringLiteral("Contas A Receber "));
        break;
    case PRC_CTRLE_DESPESA:
        for (QPushButton *b : {BTLANCAR, BTDCC, BTGERENCIADOR, BTOC, BTPREVPAG, BTCONSULTA, BTEMPRESTIMO,
                               BTDESPESA_CTRLEPF})
            b->show();
        BTLANCAR->setText(QStringLiteral("Contas A Pagar"));
        break;
    case PRC_GER_RECEITA:
        for (QPushButton *b : {BTRELATORIO, BTESTATISTICA, BTCOMISSAO, BTSOCIO, BTRELFAT})
            b->show();
        // BTSOCIO and BTRELATORIO are shared by the two manager modes in the same way, and their
        // handlers choose by PRC to match these captions.
        BTSOCIO->setText(QStringLiteral("Receita Socios"));
        BTRELATORIO->setText(QStringLiteral("Relatorio de Receitas"));
        break;
    case PRC_GER_DESPESA:
        for (QPushButton *b : {BTRELATORIO, BTESTATISTICA, BTCOMISSAO, BTSOCIO})
            b->show();
        BTSOCIO->setText(QStringLiteral("Despesa Socios"));
        BTRELATORIO->setText(QStringLiteral("Relatorio de Despesas"));
        break;
    default: break;
    }
}

// After "Gerenciador" the context word is the manager's, so cancelling returns to the manager mode
// and not to the control mode the window was opened in.
void FINANCEIRO_FRMCTRLE_RECDESP::BtCancelar_Click()
{
    // The mode stays the one the context word chose.
    reiniciarEm(modo::INICIAR);
}

// The help topic is the same in all four modes, on the receivable side too.
void FINANCEIRO_FRMCTRLE_RECDESP::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CONTROLE DESPESA"), this);
}

// ---- Navigation -----------------------------------------------------------------------

void FINANCEIRO_FRMCTRLE_RECDESP::BTLANCAR_Click()
{
    // Only the control modes post from here; with a manager process or none the click does
    // nothing.
    if (PRC == PRC_CTRLE_RECEITA)
        abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::em(Modo::Receita), this);
    else if (PRC == PRC_CTRLE_DESPESA)
        abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::em(Modo::Despesa), this);
}

// Does not test PRC: MOSTRAR_BOTOES shows this button in the receivable control mode alone.
void FINANCEIRO_FRMCTRLE_RECDESP::BTCOBRANCA_Click()
{
    // Collecting the receivables: the settlement of invoices against an account.
    abrirBaixaConciliacao(sessao(), moedaPadrao_, QStringLiteral("BAIXAR FATURA"), this);
}

// Changes this window's mode instead of opening another screen. From "CTRLE RECEITA", PRC 35001,
// the word becomes "GER-RECEITA" and its row gives 35008. The word must be written before the
// restart that reads it. contexto_ keeps the opening word.
void FINANCEIRO_FRMCTRLE_RECDESP::BTGERENCIADOR_Click()
{
    if (PRC == PRC_CTRLE_RECEITA)
        LBLOUTROFORM = QStringLiteral("GER-RECEITA");
    else if (PRC == PRC_CTRLE_DESPESA)
        LBLOUTROFORM = QStringLiteral("GER-DESPESA");
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCTRLE_RECDESP::BTPREVPAG_Click()
{
    if (PRC == PRC_CTRLE_RECEITA)
        abrirFinanceiroFrmPrevisaoPagReceita(sessao(), this);
    else if (PRC == PRC_CTRLE_DESPESA)
        abrirFinanceiroFrmPrevisaoPagDespesa(sessao(), this);
}

void FINANCEIRO_FRMCTRLE_RECDESP::BTDCC_Click()
{
    // The collections desk on the hub's side, which it keeps while it is open.
    if (PRC == PRC_CTRLE_RECEITA)
        abrirFinanceiroFrmDcc(sessao(), moedaPadrao_, QStringLiteral("RECEITA"), this);
    else if (PRC == PRC_CTRLE_DESPESA)
        abrirFinanceiroFrmDcc(sessao(), moedaPadrao_, QStringLiteral("DESPESA"), this);
}

// The counterpart of BTLANCAR_Click for the manager modes: the same posting screen, opened in its
// partner modes.
void FINANCEIRO_FRMCTRLE_RECDESP::BTSOCIO_Click()
{
    if (PRC == PRC_GER_RECEITA)
        abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::em(Modo::SocioReceita), this);
    else if (PRC == PRC_GER_DESPESA)
        abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::em(Modo::SocioDespesa), this);
}

// Tests the same two processes that enable the button in MOSTRAR_BOTOES; a change to one needs the
// other.
void FINANCEIRO_FRMCTRLE_RECDESP::BTOC_Click()
{
    if (PRC == PRC_CTRLE_DESPESA)
        aberturas::abrirOrdemCompraOcf(sessao(), this);
    else if (PRC == PRC_CTRLE_RECEITA)
        aberturas::abrirOrdemCompraOcc(sessao(), this);
}

// The outside-repair expense opens in posting: the button posts a repairer's invoice.
void FINANCEIRO_FRMCTRLE_RECDESP::BTDESPESA_CTRLEPF_Click()
{
    if (PRC == PRC_CTRLE_DESPESA)
        aberturas::abrirDespesaCtrlepf(sessao(), this);
}

// Chooses by the side word, which a control mode shares with its manager mode. While no mode has
// been recognised the label matches neither word and nothing opens.
void FINANCEIRO_FRMCTRLE_RECDESP::BTEMPRESTIMO_Click()
{
    // A loan taken on the payable side, a loan granted on the receivable side.
    if (LBLMLCTO->text() == u"DESPESA")
        aberturas::abrirEmprestimo(sessao(), QStringLiteral("EMPRESTIMO-DESPESA"), moedaPadrao_, this);
    else if (LBLMLCTO->text() == u"RECEITA")
        aberturas::abrirEmprestimo(sessao(), QStringLiteral("EMPRESTIMO-RECEITA"), moedaPadrao_, this);
}

// The finance query: its consult mode of the hub's side, its report mode of the
// manager's side, its statistics from either manager.
void FINANCEIRO_FRMCTRLE_RECDESP::BTCONSULTA_Click()
{
    using aberturas::ConsultaFinanceira;
    if (LBLMLCTO->text() == u"RECEITA")
        aberturas::abrirConsultaFinanceira(sessao(), ConsultaFinanceira::ConsultarFatura, this);
    else if (LBLMLCTO->text() == u"DESPESA")
        aberturas::abrirConsultaFinanceira(sessao(), ConsultaFinanceira::ConsultarDuplicata, this);
}

void FINANCEIRO_FRMCTRLE_RECDESP::BTRELATORIO_Click()
{
    using aberturas::ConsultaFinanceira;
    if (PRC == PRC_GER_RECEITA)
        aberturas::abrirConsultaFinanceira(sessao(), ConsultaFinanceira::RelatorioReceita, this);
    else if (PRC == PRC_GER_DESPESA)
        aberturas::abrirConsultaFinanceira(sessao(), ConsultaFinanceira::RelatorioDespesa, this);
}

// Passes no side, so both manager modes open the same statistics.
void FINANCEIRO_FRMCTRLE_RECDESP::BTESTATISTICA_Click()
{
    aberturas::abrirConsultaFinanceira(sessao(), aberturas::ConsultaFinanceira::Estatistica, this);
}

void FINANCEIRO_FRMCTRLE_RECDESP::BTCOMISSAO_Click()
{
    aberturas::abrirComissao(sessao(), moedaPadrao_, this);
}

// Opens posting for the three menu entries with the side of the current mode. "ESTORNAR" chosen in
// "GER-RECEITA" passes Receita, just as it does in "CTRLE RECEITA".
void FINANCEIRO_FRMCTRLE_RECDESP::manutencao(const QString &acao)
{
    // Manager modes hand their side's word too: never a word left by an earlier screen.
    const LadoLancamento l = lado();
    // The menu can be opened whatever the mode, so a screen without a recognised mode has to be
    // turned away here.
    if (l == LadoLancamento::Nenhum)
        return;
    abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::manutencao(l, acao), this);
}

void FINANCEIRO_FRMCTRLE_RECDESP::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the window's own surface opens the menu: never a button or the tab set.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint())) {
        // The surface test above works in window coordinates, but a menu pops up at a screen
        // position, so the global point is taken. It is copied out of the event for the lambda.
        const QPoint onde = e->globalPosition().toPoint();
        guardar(proc::Form_MouseUp, QStringLiteral("Form_MouseUp"), [this, onde] { MNU_CTRL->popup(onde); });
        e->accept();
        return;
    }
    // Other buttons, and right clicks on a child widget's area, keep the base screen's handling.
    ui::Tela::mouseReleaseEvent(e);
}

// Creates the hub, starts it and hands it to the navigator as a modal screen. iniciar comes before
// the opening so that the window already has its mode when it appears.
void abrirFinanceiroFrmCtrleRecdesp(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                                    QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCTRLE_RECDESP(sessao, moedaPadrao, contexto, pai);
    // The window deletes itself when closed, so nobody here keeps or frees the pointer.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
