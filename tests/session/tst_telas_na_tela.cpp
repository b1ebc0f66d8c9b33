/*
 * Builds the program's menus and toolbar on a bare main window, opens the screens they lead to one
 * by one, and measures whether each fits a monitor of a given size with its buttons uncut. The
 * cases are gathered from the menus and the launcher panel themselves, so a new entry is tested
 * without being listed here. abrir() clears the record of opened dialogs, fires the entry and
 * hands back the first dialog recorded. The launcher panel is made once and shared by the cases,
 * while the other screens are closed after each one.
 */
#include "session/financeiro_frmformulario.h"
#include "session/menus.h"

#include "core/ui/area_tela.h"
#include "core/ui/guarda.h"
#include "core/ui/tela.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace arv;
using namespace arv::sessao;

namespace {

void fecharAbertas()
{
    // A screen may already have been destroyed by its own closing, which leaves a null QPointer.
    // The record is emptied only after the loop, since it is what the loop walks.
    for (const QPointer<QDialog> &d : teste::Servicos::atual().navegador.abertas())
        if (d)
            d->close();
    teste::Servicos::atual().limpar();
}

// Where a widget shows inside its window: cut by every scrolled area around it.
QRect parteVisivel(const QWidget *w, const QWidget *janela)
{
    // All rectangles are put in the window's coordinates before they are cut. A button 80 wide at
    // x = 980 in a window 1024 wide keeps 44. The window must be an ancestor of the widget, as
    // mapTo() requires.
    QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
    r &= janela->rect();
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (const auto *rolagem = qobject_cast<const QAbstractScrollArea *>(p)) {
            // The viewport is used and not the whole scroll area, because the area's frame and
            // scroll bars also hide what lies under them.
            const QWidget *vista = rolagem->viewport();
            r &= QRect(vista->mapTo(janela, QPoint(0, 0)), vista->size());
        }
    return r;
}

// Pending layouts settle, as they do before the screen is painted.
void assentar()
{
    // Delivers layout requests alone and leaves other waiting events in the queue. The fixed
    // number of passes keeps this from running without end.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The buttons a user clicks to go on or to leave; those of the screen's own
// lists (a grid's corner, a tab bar's arrows) have no name.
QList<QAbstractButton *> botoesDaTela(QWidget *tela)
{
    QList<QAbstractButton *> r;
    for (QAbstractButton *b : tela->findChildren<QAbstractButton *>()) {
        // Check boxes and radio buttons are QAbstractButtons too, and are left out here. Names
        // beginning with "qt_" are those Qt gives to its own inner widgets.
        const bool comando = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
        if (comando && b->isVisible() && !b->objectName().isEmpty() && !b->objectName().startsWith(u"qt_"))
            r << b;
    }
    return r;
}

} // namespace

// Every screen the main window opens, from its menus, its buttons and the launcher
// panel, opens within the screen of a 1024x768 or a 1280x1024 monitor, with its
// buttons in sight.
class tst_TelasNaTela : public QObject {
    Q_OBJECT

    QTemporaryDir ajustes_;
    // The menus are given its address, so it must outlive the window. Being declared first, it is
    // destroyed after it.
    db::Sessao sessao_;
    std::unique_ptr<QMainWindow> janela_;
    // Turns null if the panel is destroyed, and painel() then opens another.
    QPointer<FINANCEIRO_FRMFORMULARIO> painel_;

    FINANCEIRO_FRMFORMULARIO *painel()
    {
        if (!painel_) {
            janela_->findChild<QAction *>(QStringLiteral("BTFORMULARIOS"))->trigger();
            painel_ = qobject_cast<FINANCEIRO_FRMFORMULARIO *>(teste::Servicos::atual().navegador.ultima());
            // Takes the panel out of the record, so that it is not mistaken for the screen of an
            // entry.
            teste::Servicos::atual().limpar();
        }
        return painel_;
    }

    // The entries that open a screen: every enabled one but the two that end the run.
    QStringList entradasDoMenu() const
    {
        QStringList r;
        for (QAction *a : janela_->findChildren<QAction *>()) {
            const QString nome = a->objectName();
            // An action that carries a submenu merely unfolds it, so there would be no screen to
            // measure.
            if (nome.isEmpty() || a->menu() || !a->isEnabled() || nome == u"Fim" || nome == u"BtSair")
                continue;
            r << nome;
        }
        return r;
    }

    // The launcher's enabled buttons but its exit, which only hides it.
    QStringList botoesDoPainel()
    {
        QStringList r;
        for (QToolButton *b : painel()->findChildren<QToolButton *>())
            if (b->isEnabled() && !b->objectName().isEmpty() && b->objectName() != u"BTSAIR")
                r << b->objectName();
        return r;
    }

    // Opens the screen of a menu entry or of a launcher button; nullptr when none opened.
    QDialog *abrir(const QString &entrada, const QString &botaoPainel)
    {
        teste::Servicos::atual().limpar();
        if (botaoPainel.isEmpty()) {
            janela_->findChild<QAction *>(entrada)->trigger();
        } else {
            FINANCEIRO_FRMFORMULARIO *p = painel();
            ui::Navegador::atual().abrirModal(p);
            // Opening the panel through the navigator records it as well. Without this second
            // clearing, the first dialog in the record would be the panel and not the screen its
            // button opens.
            teste::Servicos::atual().limpar();
            QTest::mouseClick(p->botaoPainel(botaoPainel), Qt::LeftButton);
        }
        const auto &abertas = teste::Servicos::atual().navegador.abertas();
        return abertas.isEmpty() ? nullptr : abertas.first().data();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ajustes_.isValid());
        // Keeps the user's own settings out of the run. It has to come before the window is built,
        // because setPath() has no effect on QSettings objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_.path());
        sessao_.CUS = 7;
        sessao_.data = QDate(2026, 3, 9);
        sessao_.computador = QStringLiteral("VORNIX-TESTE");

        janela_ = std::make_unique<QMainWindow>();
        auto *botoes = janela_->addToolBar(QStringLiteral("BOTOES"));
        AmbienteMenus amb;
        amb.sessao = &sessao_;
        amb.moedaPadrao = QStringLiteral("REAL");
        amb.janela = janela_.get();
        amb.sair = [] {};
        // Runs each menu body guarded, under an error tag that differs between entries only by the
        // procedure number passed in.
        amb.guardar = [](int proc, const QString &nome, const std::function<void()> &corpo) {
            ui::executarGuardado(ui::Procedimento{QString(), QString(), ui::etiquetaErro(u'F', 325, proc), nome}, corpo);
        };
        montarMenus(janela_->menuBar(), botoes, amb);
        janela_->show();
    }
    void cleanupTestCase()
    {
        delete painel_.data();
        janela_.reset();
    }
    void cleanup()
    {
        // Asked before fecharAbertas() clears the services, which would wipe out the sign that a
        // screen ended the application.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        fecharAbertas();
        // abrir() took the panel out of the record, so fecharAbertas() does not reach it. It is
        // hidden and not deleted because later cases use it again.
        if (painel_)
            painel_->hide();
    }

    void abreDentroDaTela_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("botaoPainel");
        QTest::addColumn<QSize>("monitor");
        // The size goes into the row's name, as in "MNU_ACERTO 1024x768", to keep the names of the
        // two rounds apart. Each row fills either entrada or botaoPainel, and abrir() chooses its
        // way by which one is empty.
        for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)}) {
            const QString tamanho = QStringLiteral(" %1x%2").arg(monitor.width()).arg(monitor.height());
            for (const QString &e : entradasDoMenu())
                QTest::newRow(qPrintable(e + tamanho)) << e << QString() << monitor;
            for (const QString &b : botoesDoPainel())
                QTest::newRow(qPrintable(u"FORMULARIOS " + b + tamanho)) << QString() << b << monitor;
        }
    }
    void abreDentroDaTela()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, botaoPainel);
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Set before the screen opens, so that the opening itself has to reckon with this monitor.
        ui::fixarAreaDisponivel(area);

        QDialog *tela = abrir(entrada, botaoPainel);
        QVERIFY2(tela, "the entry opens no screen");
        QVERIFY(tela->isVisible());
        assentar();
        // frameGeometry() counts the title bar and borders, which must fit as well.
        QVERIFY2(area.contains(tela->frameGeometry()),
                 qPrintable(QStringLiteral("%1 opens at %2,%3 %4x%5")
                                .arg(QString::fromLatin1(tela->metaObject()->className()))
                                .arg(tela->frameGeometry().x())
                                .arg(tela->frameGeometry().y())
                                .arg(tela->frameGeometry().width())
                                .arg(tela->frameGeometry().height())));
        const QList<QAbstractButton *> botoes = botoesDaTela(tela);
        // With no button found, the loop below would check nothing and the case would pass.
        QVERIFY(!botoes.isEmpty());
        for (QAbstractButton *b : botoes) {
            const QRect r = parteVisivel(b, tela);
            const QPoint p = b->mapTo(tela, QPoint(0, 0));
            // The visible part can only be equal or smaller, so a difference in size means that
            // some edge is cut.
            QVERIFY2(r.size() == b->size(),
                     qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 shows %7x%8 of a %9x%10 screen")
                                    .arg(b->objectName(), b->text())
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(b->width())
                                    .arg(b->height())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(tela->width())
                                    .arg(tela->height())));
        }
    }

    // Where the monitor has room (frame included), a screen keeps the size it was laid out for.
    void tamanhoMantidoComEspaco_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("posting screen") << QStringLiteral("MNU_DESPESARH") << QSize(1180, 760);
        QTest::newRow("cash register") << QStringLiteral("MNU_CAIXAINTERNO") << QSize(1280, 800);
        QTest::newRow("title settlement") << QStringLiteral("MNU_CTRLBAIXA") << QSize(1100, 720);
        QTest::newRow("current account") << QStringLiteral("MNU_CONTACC") << QSize(1180, 760);
        QTest::newRow("account settlement") << QStringLiteral("MNU_ACERTO") << QSize(1180, 780);
    }
    void tamanhoMantidoComEspaco()
    {
        QFETCH(QString, entrada);
        QFETCH(QSize, tamanho);
        // The largest size listed is 1280x800, which leaves 320 by 400 for the frame.
        ui::fixarAreaDisponivel(QRect(0, 0, 1600, 1200));
        QDialog *tela = abrir(entrada, QString());
        QVERIFY(tela);
        // size() leaves the frame out, so the sizes in the rows are those of the screen's inside.
        QCOMPARE(tela->size(), tamanho);
    }
};

ARV_TEST_MAIN(tst_TelasNaTela)
#include "tst_telas_na_tela.moc"
