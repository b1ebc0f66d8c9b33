// The outside-repair expense screen as it opens: where and how large, and the
// hints its copied names carry.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/grade.h"
#include "parties/painel_parte.h"

#include "fixture_ctrlepf.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using namespace Qt::StringLiterals;

class tst_CtrlepfTelaAbertura : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { montar(); }

    // At the top-left corner, 12000 x 9000 twips, in both processes; shown, it keeps
    // its corner and fits a 1024 x 768 monitor.
    void abreNoAltoAEsquerda_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::newRow("posting") << u"DESPESA CTRLEPF"_s;
        QTest::newRow("maintenance") << u"CTRLE DESPESA"_s;
    }
    void abreNoAltoAEsquerda()
    {
        QFETCH(QString, contexto);
        auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), contexto);
        t->iniciar();
        QCOMPARE(t->pos(), QPoint(0, 0));
        QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        t->show();
        QCOMPARE(t->pos(), QPoint(0, 0));
        QVERIFY2(t->width() <= 1024 && t->height() <= 768,
                 qPrintable(u"%1 x %2"_s.arg(t->width()).arg(t->height())));
        teste::retratar(*t, u"ctrlepf_abertura_"_s + QString::fromLatin1(QTest::currentDataTag()));
        delete t;
    }

    // The window's own buttons go by this screen's names and captions (the two that
    // bill carry a picture beside theirs), and the cancel button found by its name
    // starts the screen over.
    void botoesDaJanela_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("figura");
        QTest::newRow("cancel") << u"btcancelar"_s << u"Cancelar"_s << false;
        QTest::newRow("help") << u"BTAJUDA"_s << u"AJUDA"_s << false;
        QTest::newRow("exit") << u"BtSair"_s << u"&Sair"_s << false;
        QTest::newRow("bill") << u"BtFaturar"_s << u"Faturar"_s << true;
        QTest::newRow("conclude") << u"BtConcluir"_s << u"&Concluir"_s << true;
    }
    void botoesDaJanela()
    {
        QFETCH(QString, nome);
        QFETCH(QString, legenda);
        QFETCH(bool, figura);
        auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), u"DESPESA CTRLEPF"_s);
        t->iniciar();
        auto *b = t->findChild<QPushButton *>(nome);
        QVERIFY2(b, qPrintable(nome));
        QCOMPARE(b->text(), legenda);
        if (figura)
            QVERIFY(!b->icon().isNull());
        if (nome == u"btcancelar") {
            teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
            QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
            QVERIFY(!b->isHidden());
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QVERIFY(b->isHidden());
        }
        delete t;
    }

    // The supplier's name on the posting page has the hint of the chosen name it copies.
    void dicaDoFornecedor()
    {
        auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), u"DESPESA CTRLEPF"_s);
        t->iniciar();
        QCOMPARE(t->LBLFORNECEDOR->toolTip(), partes::PainelParte::dicaLimpar());
        QCOMPARE(t->LBLFORNECEDOR->toolTip(),
                 u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        delete t;
    }
};

ARV_TEST_MAIN(tst_CtrlepfTelaAbertura)
#include "tst_ctrlepf_tela_abertura.moc"
