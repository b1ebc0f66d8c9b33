// The approval screen's window: it opens at the top left corner at 12000 by 9000
// twips and grows only by what its pages need, with its buttons in view.
#include "teste_main.h"

#include "fixture_ocf.h"
#include "tela_teste.h"

#include "core/ui/grade.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include <QComboBox>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

// Runs the approval window through its widgets on freshly loaded orders: its size is checked
// before and after showing, an order is opened from the grid, then each visible tab is searched
// for buttons out of view.
class tst_OcfTelaAprovacao : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.data = QDate(2024, 1, 16);
    }

    void init()
    {
        // Clearing comes before loading so that rows left by an earlier test cannot mix with the
        // fixture's.
        limparOcf();
        carregarOcf();
        teste::Servicos::atual().limpar();
    }

    void cleanup() { teste::Servicos::atual().limpar(); }

    void janelaDeDozeMilPorNoveMil()
    {
        // At 15 twips to the pixel this is 800 by 600.
        const QSize janela(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        QCOMPARE(t->pos(), QPoint(0, 0));
        QCOMPARE(t->size(), janela);
        // expandedTo takes the larger of each dimension: a minimum of 700 by 682 would give 800 by
        // 682.
        t->show();
        // Shown, it grows no further than its widest and tallest page asks.
        QCOMPARE(t->size(), janela.expandedTo(t->minimumSize()));
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        bool aberta = false;
        // Data rows start at 1, and the search stops at the first match so only one row is
        // clicked.
        for (int l = 1; l < t->GRIDDADOS->linhas() && !aberta; ++l)
            if (t->GRIDDADOS->texto(l, 1) == u"9001") {
                teste::clicarLinha(t->GRIDDADOS, l);
                aberta = true;
            }
        QVERIFY(aberta);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        for (int i = 0; i < t->TABGERAL->count(); ++i) {
            // Hidden tabs keep their index, so picture numbers may skip.
            if (!t->TABGERAL->isTabVisible(i))
                continue;
            t->TABGERAL->setCurrentIndex(i);
            teste::retratar(*t, u"ocf_aprovacao_aba_"_s + QString::number(i));
            const QString fora = teste::botaoForaDeVista(t);
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        }
        // Closing also deletes the window, so t must not be used afterwards.
        t->close();
    }
};

ARV_TEST_MAIN(tst_OcfTelaAprovacao)
#include "tst_ocf_tela_aprovacao.moc"
