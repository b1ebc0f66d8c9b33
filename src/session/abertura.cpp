/*
 * Builds the main window of the finance program and carries the user's session from sign-in to
 * exit. The constructor lays out empty widgets, then the loading step fills the session's fields,
 * copies some to state shared with other windows, opens the access log and builds the menus.
 * Access flags decide which menu entries show, and the window's width is fitted to what is left.
 * One flag, saindo_, marks that the program is ending and keeps the exit steps from running twice.
 * The window must be loaded before it is shown, since the constructor reads nothing from the
 * database.
 */
#include "session/abertura.h"

#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/log_acesso.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/guarda.h"
#include "core/ui/kit.h"
#include "core/ui/tela.h"
#include "services/mail/sis_frmcorreio.h"
#include "session/menus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Error tags of the window's own procedures.
constexpr int Form_Load = 0;
// These numbers reach the error tag through etiqueta, so renumbering one changes the tag its
// procedure reports.
constexpr int IDENTIFICAR_FORMULARIO_ = 1;
constexpr int BTSAIR_Click = 9;
constexpr int Timer1_Timer_ = 46;
constexpr int ATUALIZAR_ABERTURA_ = 47;
constexpr int Form_Unload = 48;
constexpr int ATUALIZAR_TELAABERTA_ = 50;

// Turns twips into pixels at 96 dots per inch (1440 / 96 = 15): the 12000 by 9000 twips in
// carregar become 800 by 600 pixels.
constexpr int kTwipsPorPixel = 15;

// Shows or hides whatever carries the name anywhere below raiz, so a menu entry and a button that
// share a name change together. A name that matches nothing is passed over without an error.
void mostrarEntrada(QObject *raiz, const QString &nome, bool visivel)
{
    for (QObject *o : raiz->findChildren<QObject *>(nome)) {
        // QMenu has to be tested before QWidget, which it derives from: setVisible(true) on the
        // menu itself would pop it open, while its menuAction is the entry seen in the bar.
        if (auto *m = qobject_cast<QMenu *>(o))
            m->menuAction()->setVisible(visivel);
        else if (auto *a = qobject_cast<QAction *>(o))
            a->setVisible(visivel);
        else if (auto *w = qobject_cast<QWidget *>(o))
            w->setVisible(visivel);
    }
}

} // namespace

// Keeps its own copy of the session: the fields filled in later do not show in the caller's
// object.
ABERTURA::ABERTURA(const db::Sessao &sessao, QWidget *pai) : QMainWindow(pai), sessao_(sessao)
{
    setObjectName(QStringLiteral("ABERTURA"));
    // Qt deletes the window once a close is accepted, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    barraBotoes_ = ui::nomeado(new QToolBar(QStringLiteral("BOTOES"), this), "BARRA_BOTOES");
    barraBotoes_->setMovable(false);
    barraBotoes_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, barraBotoes_);

    auto *central = new QWidget(this);
    auto *raiz = new QVBoxLayout(central);

    PCTLOGO = kit::rotulo(central, "PCTLOGO");
    PCTLOGO->setText(QStringLiteral("ARVENTIS 18\nFINANCEIRO"));
    PCTLOGO->setAlignment(Qt::AlignCenter);
    QFont fonteLogo = PCTLOGO->font();
    fonteLogo.setPointSize(fonteLogo.pointSize() * 3);
    fonteLogo.setBold(true);
    PCTLOGO->setFont(fonteLogo);
    PCTLOGO->setStyleSheet(QStringLiteral("color: #1f4e79;"));
    raiz->addWidget(PCTLOGO, 1);

    auto *painel = new QFrame(central);
    painel->setFrameShape(QFrame::StyledPanel);
    auto *grade = new QGridLayout(painel);
    PCTFUNCIONARIO = kit::rotulo(painel, "PCTFUNCIONARIO");
    PCTFUNCIONARIO->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(32, 32));
    LBLCUS = kit::rotulo(painel, "LBLCUS");
    LBLUSUARIO = kit::rotulo(painel, "LBLUSUARIO");
    LBLCOMPUTADOR = kit::rotulo(painel, "LBLCOMPUTADOR");
    LBLDATA = kit::rotulo(painel, "LBLDATA");
    LBLHORA = kit::rotulo(painel, "LBLHORA");
    QFont negrito = LBLUSUARIO->font();
    negrito.setBold(true);
    for (QLabel *l : {LBLCUS, LBLUSUARIO, LBLDATA, LBLHORA})
        l->setFont(negrito);
    LBLCOMPUTADOR->setVisible(false);

    grade->addWidget(PCTFUNCIONARIO, 0, 0, 2, 1);
    grade->addWidget(LBLCUS, 0, 1);
    grade->addWidget(LBLUSUARIO, 0, 2);
    grade->addWidget(LBLCOMPUTADOR, 1, 1, 1, 2);
    grade->setColumnStretch(2, 1);
    grade->addWidget(kit::legenda(painel, QStringLiteral("DATA")), 0, 3, Qt::AlignRight);
    grade->addWidget(LBLDATA, 0, 4);
    grade->addWidget(kit::legenda(painel, QStringLiteral("HORA")), 1, 3, Qt::AlignRight);
    grade->addWidget(LBLHORA, 1, 4);
    raiz->addWidget(painel);
    setCentralWidget(central);

    // Created stopped; carregar starts it at its very end, so no tick comes while the session is
    // still being filled.
    Timer1 = new QTimer(this);
    Timer1->setInterval(210);
    connect(Timer1, &QTimer::timeout, this, [this] {
        guardar(Timer1_Timer_, QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
    });
}

ABERTURA::~ABERTURA() = default;

QString ABERTURA::etiqueta(int procedimento)
{
    return ui::etiquetaErro(u'F', CFS, procedimento);
}

void ABERTURA::guardar(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    ui::executarGuardado(ui::Procedimento{QString::number(PSE), QString::number(PRC), etiqueta(procedimento), nome},
                         corpo);
}

// Must run before the rest of carregar, which copies CMS into the shared window state.
void ABERTURA::IDENTIFICAR_FORMULARIO()
{
    sessao_.CMS = QStringLiteral("3");
    const Instalacao inst = lerInstalacao();
    sessao_.cRSS = inst.cRSS;
}

void ABERTURA::carregar()
{
    guardar(Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(12000 / kTwipsPorPixel, 9000 / kTwipsPorPixel);
        guardar(IDENTIFICAR_FORMULARIO_, QStringLiteral("IDENTIFICAR_FORMULARIO"),
                [this] { IDENTIFICAR_FORMULARIO(); });

        LBLDATA->setText(texto::FORMATAR_DATA(sessao_.data));
        const Instalacao inst = lerInstalacao();
        empresa_ = Empresa{inst.empresa, inst.codigoEmpresa, inst.moedaPadrao};
        sessao_.empresa = empresa_.nome;
        db::dadosEmpresa().nome = empresa_.nome;

        LBLCUS->setText(QString::number(sessao_.CUS));
        sessao_.usuario = db::OBTER_NOME_USUARIO(sessao_.CUS);
        LBLUSUARIO->setText(sessao_.usuario);

        sessao_.computador = db::OBTER_NOME_COMPUTADOR();
        // The code is looked up by the computer's name, so the name has to be read first.
        sessao_.cCUARV = db::OBTER_CODIGO(sessao_.computador, QStringLiteral("ARVENTIS_COMPUTADOR"),
                                          QStringLiteral("COMPUTADOR"), QStringLiteral("cCUARV"));
        LBLCOMPUTADOR->setText(sessao_.computador);
        LBLCOMPUTADOR->setVisible(true);

        // A one-time copy of the session as text. It comes after the user and computer fields are
        // set, and a later change to sessao_ does not reach it.
        db::EstadoJanelas::Principal &p = db::estadoJanelas().principal;
        p.CUS = QString::number(sessao_.CUS);
        p.CMS = sessao_.CMS;
        p.cCUARV = QString::number(sessao_.cCUARV);
        p.COMPUTADOR = sessao_.computador;

        guardar(ATUALIZAR_ABERTURA_, QStringLiteral("ATUALIZAR_ABERTURA"),
                [this] { ATUALIZAR_ABERTURA(sessao_.data); });

        setWindowTitle(QStringLiteral("ARVENTIS18 - FINANCEIRO -- ") + empresa_.nome);
        // Another sign-in of this user on this workstation opened its session first.
        const db::ComAviso<qint32> log = db::ABRIR_LOG_ACESSO(sessao_.CUS, 3, sessao_.computador);
        if (log.aviso) {
            ui::mostrarAviso(*log.aviso, this);
            // Set before the shutdown so that sair returns at once and leaves the access log
            // alone, and so that ABRIR_CORREIO_PENDENTE opens nothing. The menus are not built and
            // the clock is not started on this path.
            saindo_ = true;
            ui::Encerramento::atual().encerrar(0);
            return;
        }
        sessao_.NR_LOG = log.valor;
        sessao_.NA_SHA = db::OBTER_NIVEL_ACESSO(sessao_.CUS);

        // The menus come once every session field is set, then the flags apply to them.
        montarMenusEBotoes(*this);
        ATUALIZAR_TELAABERTA();
        // Called once by hand so the time shows at once, not after the first 210 ms.
        Timer1_Timer();
        Timer1->start();
    });
}

void ABERTURA::ATUALIZAR_TELAABERTA()
{
    // The order matters: the flags are read, then applied, and only then is the bar measured,
    // because hidden entries take no room in it.
    guardar(ATUALIZAR_TELAABERTA_, QStringLiteral("ATUALIZAR_TELAABERTA"), [this] {
        flags_ = lerFlagsAcesso(sessao_.CUS);
        aplicarFlags();
        ajustarAoMenu();
    });
}

void ABERTURA::ABRIR_CORREIO_PENDENTE()
{
    guardar(Form_Load, QStringLiteral("Form_Load"), [this] {
        // The exit flag is tested first, so the mail check is not made for a session that is
        // already ending.
        if (saindo_ || !db::VERIFICAR_CORREIO(sessao_.CUS))
            return;
        servicos::abrirSisFrmCorreio(sessao_, QStringLiteral("ABERTURA"), this);
    });
}

// With a flags record, two entries follow their own flag and the others are shown: P_FIN_CCC false
// and P_FIN_CXA true hide MNU_CONTACC and show MNU_CAIXAGERAL. Without a record those two are
// hidden and the others stay as they were.
void ABERTURA::aplicarFlags()
{
    if (flags_.encontrado) {
        mostrarEntrada(this, QStringLiteral("NNU_FIN_ANALISECRED"), true);
        mostrarEntrada(this, QStringLiteral("MNU_CONTACC"), flags_.P_FIN_CCC);
        for (const QString &nome : {QStringLiteral("MNU_CTRLBAIXA"), QStringLiteral("MNU_DESPESA"),
                                    QStringLiteral("MNU_RECEITA"), QStringLiteral("MNU_OPFI")})
            mostrarEntrada(this, nome, true);
        mostrarEntrada(this, QStringLiteral("MNU_CAIXAGERAL"), flags_.P_FIN_CXA);
        mostrarEntrada(this, QStringLiteral("MNU_FINANANCEIRO_CADASTRO"), true);
        return;
    }
    mostrarEntrada(this, QStringLiteral("MNU_CONTACC"), false);
    mostrarEntrada(this, QStringLiteral("MNU_CAIXAGERAL"), false);
}

// The window is 800 pixels wide, as the old one was, but the menu bar's captions
// are wider in today's fonts: the entries that did not fit went behind the bar's
// extension button, "FIM" among them. The window now widens to what the bar
// needs, never past the screen; on a screen narrower than that the bar drops the
// gaps between its entries (each keeps its own margins): with the default fonts
// the bar goes from 833 to 761 pixels, inside an 800-pixel screen. The window is
// kept at least that wide. Run again after the flags show or hide entries.
void ABERTURA::ajustarAoMenu()
{
    QMenuBar *barra = menuBar();
    const int moldura = frameGeometry().width() - geometry().width();
    // The frame is taken off because width and resize count only the inside of the window. With no
    // screen known, the present width is the limit, so the window does not grow.
    const int disponivel = screen() ? screen()->availableGeometry().width() - moldura : width();
    // Back to the normal gaps before measuring; otherwise a narrow style from an earlier run would
    // be measured and never undone.
    barra->setStyleSheet(QString());
    if (barra->sizeHint().width() > disponivel)
        barra->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; }"));
    // With 1366 pixels free, a bar of 833 fits and the window grows from 800 to 833. With 800
    // free, the gaps go, the bar needs 761, and the window stays at 800 with a minimum of 761.
    const int largura = std::min(barra->sizeHint().width(), disponivel);
    setMinimumWidth(largura);
    if (width() < largura)
        resize(largura, height());
}

void ABERTURA::Timer1_Timer()
{
    LBLHORA->setText(texto::FORMATAR_HORA_RELOGIO(db::agora().time()));
}

void ABERTURA::sair()
{
    guardar(BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] {
        if (saindo_)
            return;
        // Raised before the shutdown begins, so a close event that arrives during it finds the
        // flag and does not close the log a second time.
        saindo_ = true;
        Timer1->stop();
        db::FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), sessao_.CUS);
        ui::Encerramento::atual().encerrar(0);
    });
}

void ABERTURA::closeEvent(QCloseEvent *e)
{
    // Closing by the window frame takes the same path as the exit command. The event is accepted
    // even when sair has nothing left to do.
    guardar(Form_Unload, QStringLiteral("Form_Unload"), [this] { sair(); });
    e->accept();
}

// The window has no parent and deletes itself on closing, so the caller must not delete it and may
// use the pointer only until then.
ABERTURA *abrirAbertura(const db::Sessao &sessao)
{
    auto *janela = new ABERTURA(sessao);
    janela->carregar();
    // Unread mail is read before the main window shows: the loading waits for it.
    janela->ABRIR_CORREIO_PENDENTE();
    janela->show();
    return janela;
}

} // namespace arv::sessao
