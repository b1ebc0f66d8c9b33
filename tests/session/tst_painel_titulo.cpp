// The launcher panel's purchase-request button hands no title of its own: the
// screen opens under the last title or context word handed over.
#include "session/financeiro_frmformulario.h"
#include "session/menus.h"

#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"

#include "core/ui/guarda.h"
#include "core/ui/navegador.h"
#include "core/ui/titulo_entregue.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

using namespace arv;
using namespace arv::sessao;

// Each data row clicks some panel buttons, then BTSOLCPRA, and compares LBLOUTROFORM of the screen
// that opens with the title expected to be left over. Cleanup runs between clicks, so the title is
// carried across it by hand.
class tst_PainelTitulo : public QObject {
    Q_OBJECT

    static void fecharAbertas()
    {
        // A QPointer turns null once its dialog is destroyed, so entries of screens already gone
        // are skipped.
        for (const QPointer<QDialog> &d : teste::Servicos::atual().navegador.abertas())
            if (d)
                d->close();
        teste::Servicos::atual().limpar();
    }

private Q_SLOTS:
    void solicitacaoPeloUltimoTitulo_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("nothing handed over") << QStringList{} << QString();
        QTest::newRow("invoice detail") << QStringList{QStringLiteral("BTDETALHAR_FATURA")}
                                        << QStringLiteral("DETALHAR FATURA");
        // The expected title belongs to the first click: BTDIAS must leave what BTDETALHAR handed
        // over in place.
        QTest::newRow("bill detail, then the day count")
            << QStringList{QStringLiteral("BTDETALHAR"), QStringLiteral("BTDIAS")}
            << QStringLiteral("DETALHAR DUPLICATA");
    }
    void solicitacaoPeloUltimoTitulo()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, titulo);
        db::Sessao sessao;
        sessao.CUS = 7;
        sessao.data = QDate(2026, 3, 9);
        QMainWindow janela;
        AmbienteMenus amb;
        // The menus work through pointers to sessao and janela, so both are locals that live until
        // the test returns.
        amb.sessao = &sessao;
        amb.moedaPadrao = QStringLiteral("REAL");
        amb.janela = &janela;
        amb.sair = [] {};
        amb.guardar = [](int proc, const QString &nome, const std::function<void()> &corpo) {
            ui::executarGuardado(ui::Procedimento{QStringLiteral("9943"), QStringLiteral("98403"),
                                                  ui::etiquetaErro(u'F', 325, proc), nome},
                                 corpo);
        };
        montarMenus(janela.menuBar(), janela.addToolBar(QStringLiteral("BOTOES")), amb);
        const auto clicar = [&janela](const QString &nome) {
            // The panel is reached through its own action before each click, because the cleanup
            // in between may have closed it.
            janela.findChild<QAction *>(QStringLiteral("BTFORMULARIOS"))->trigger();
            auto *painel = janela.findChild<FINANCEIRO_FRMFORMULARIO *>();
            QVERIFY(painel);
            QTest::mouseClick(painel->botaoPainel(nome), Qt::LeftButton);
        };
        for (const QString &b : antes) {
            clicar(b);
            // Closing the screens is no new run: the last title handed over stays.
            const QString ultimo = ui::TituloEntregue::ultimo();
            fecharAbertas();
            // An empty title is not registered, so a click that handed nothing over does not count
            // as a hand-over.
            if (!ultimo.isEmpty())
                ui::TituloEntregue::registrar(ultimo);
        }
        clicar(QStringLiteral("BTSOLCPRA"));
        // The cast gives null when the last screen opened is of another type or when none opened,
        // and the check below then stops the test.
        auto *s = qobject_cast<compras::COMPRA_FRMSOLICITACOMPRA *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(s);
        QCOMPARE(s->LBLOUTROFORM, titulo);
        fecharAbertas();
    }
};

ARV_TEST_MAIN(tst_PainelTitulo)
#include "tst_painel_titulo.moc"
