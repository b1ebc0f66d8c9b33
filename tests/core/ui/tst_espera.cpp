// The waiting box: the work runs off the screen's thread while the screen keeps
// answering; "Cancelar" gives it up; an error of the work reaches the caller; and
// the test service runs the work as the program does.
#include "core/ui/espera.h"

#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <stdexcept>

using namespace arv;

namespace {

// The box of the default service, once it is shown.
QDialog *caixaAberta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"CaixaEspera" && w->isVisible())
            return qobject_cast<QDialog *>(w);
    return nullptr;
}

} // namespace

class tst_Espera : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The work runs on another thread, the screen's timer goes on ticking meanwhile,
    // and "Cancelar" in the box gives the wait up.
    void cancelarDesiste()
    {
        const Qt::HANDLE tela = QThread::currentThreadId();
        Qt::HANDLE daObra = nullptr;
        int batidas = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
        relogio.start(10);
        QString texto;
        bool modal = false;
        QTimer::singleShot(300, [&] {
            QDialog *c = caixaAberta();
            QVERIFY(c);
            texto = c->findChild<QWidget *>(QStringLiteral("LBLMSG"))->property("text").toString();
            modal = c->isModal();
            teste::retratar(*c, QStringLiteral("caixa_espera"));
            c->findChild<QPushButton *>(QStringLiteral("BtCancelar"))->click();
        });
        const bool terminou = ui::Espera::padrao().esperar(nullptr, QStringLiteral("LENDO A PLANILHA, AGUARDE..."),
                                                          [&](const std::atomic_bool &desistir) {
                                                              daObra = QThread::currentThreadId();
                                                              for (int i = 0; i < 10000 && !desistir; ++i)
                                                                  QThread::msleep(1);
                                                          });
        QVERIFY(!terminou);
        QVERIFY(daObra != tela);
        QVERIFY2(batidas >= 10, qPrintable(QString::number(batidas)));
        QCOMPARE(texto, QStringLiteral("LENDO A PLANILHA, AGUARDE..."));
        QVERIFY(modal);
        QVERIFY(!caixaAberta());
    }

    // A work that ends by itself: true, and the box is gone.
    void terminaSozinha()
    {
        int feita = 0;
        QVERIFY(ui::Espera::padrao().esperar(nullptr, QStringLiteral("X"), [&](const std::atomic_bool &) { ++feita; }));
        QCOMPARE(feita, 1);
        QVERIFY(!caixaAberta());
    }

    // An error of the work is thrown to the caller, on its thread.
    void erroChegaAoChamador()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ui::Espera::padrao().esperar(nullptr, QStringLiteral("X"), [](const std::atomic_bool &) {
            throw std::runtime_error("falhou");
        }));
        QVERIFY(!caixaAberta());
    }

    // The service the tests install runs the work on its own thread too, gives up
    // when told, and lets a test act while the work runs.
    void servicoDosTestes()
    {
        auto &e = teste::Servicos::atual().espera;
        e.limpar();
        const Qt::HANDLE tela = QThread::currentThreadId();
        Qt::HANDLE daObra = nullptr;
        QVERIFY(ui::Espera::atual().esperar(nullptr, QStringLiteral("UM"), [&](const std::atomic_bool &) {
            daObra = QThread::currentThreadId();
        }));
        QVERIFY(daObra != tela);
        e.desistir();
        bool viuDesistir = false;
        QVERIFY(!ui::Espera::atual().esperar(nullptr, QStringLiteral("DOIS"), [&](const std::atomic_bool &d) {
            viuDesistir = d;
        }));
        QVERIFY(viuDesistir);
        int rodadas = 0;
        // Rounds after the give-up are not counted: the work may take a round
        // or two to see the flag.
        e.durante([&](std::atomic_bool &d) {
            if (!d && ++rodadas == 5)
                d = true;
        });
        QVERIFY(!ui::Espera::atual().esperar(nullptr, QStringLiteral("TRES"), [&](const std::atomic_bool &d) {
            for (int i = 0; i < 10000 && !d; ++i)
                QThread::msleep(1);
        }));
        QCOMPARE(rodadas, 5);
        QCOMPARE(e.textos(), QStringList({QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("TRES")}));
        e.limpar();
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Espera)
#include "tst_espera.moc"
