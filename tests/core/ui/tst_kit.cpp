#include "core/ui/kit.h"

#include "teste_main.h"

#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace arv;

class tst_Kit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Enter on a screen runs no button: the key rules of its controls decide.
    void botaoNuncaPadrao()
    {
        QDialog tela;
        auto *b = ui::kit::botao(&tela, "BtSalvar", QStringLiteral("&Salvar"));
        auto *t = ui::kit::caixa(&tela, "TXTNOME", {.maximo = 5});
        QCOMPARE(tela.findChild<QPushButton *>(QStringLiteral("BtSalvar")), b);
        int cliques = 0;
        connect(b, &QPushButton::clicked, this, [&] { ++cliques; });
        tela.show();
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(cliques, 0);
        QVERIFY(tela.isVisible());
        QTest::keyClicks(t, QStringLiteral("ABCDEFG"));
        QCOMPARE(t->text(), QStringLiteral("ABCDE"));
    }

    // Members named with accents are found by the name as written in the source.
    void nomeAcentuado()
    {
        QWidget pai;
        auto *o = ui::kit::opcao(&pai, "OPTNÃO", QStringLiteral("NÃO"));
        QCOMPARE(pai.findChild<QRadioButton *>(QStringLiteral("OPTNÃO")), o);
    }

    // A text of several lines keeps the column's width, pasted or typed.
    void textoLimitado()
    {
        QWidget pai;
        auto *t = ui::kit::texto(&pai, "TXTOBS", 10);
        t->setPlainText(QStringLiteral("0123456789XYZ"));
        QCOMPARE(t->toPlainText(), QStringLiteral("0123456789"));
        QCOMPARE(t->property("maxLength").toInt(), 10);
    }

    // A value label keeps the room it was given even while empty: width and height.
    void valorComAltura()
    {
        QWidget pai;
        auto *l = ui::kit::valor(&pai, "LBLVALOR", {.moldura = ui::kit::Moldura::Painel, .largura = 70, .altura = 22});
        QCOMPARE(pai.findChild<QLabel *>(QStringLiteral("LBLVALOR")), l);
        QCOMPARE(l->frameShape(), QFrame::StyledPanel);
        QCOMPARE(l->minimumWidth(), 70);
        QCOMPARE(l->minimumHeight(), 22);
        QCOMPARE(ui::kit::valor(&pai, "LBLOUTRO")->minimumHeight(), 0);
    }

    // A value label's text is selected by dragging the mouse over it, once the
    // mouse has come over the label; its size does not change when it does.
    void valorSelecionavelAoPassar_data()
    {
        QTest::addColumn<bool>("quebra");
        QTest::newRow("uma linha") << false;
        QTest::newRow("quebra") << true;
    }

    void valorSelecionavelAoPassar()
    {
        QFETCH(bool, quebra);
        QWidget pai;
        ui::kit::Rotulo forma = ui::kit::kValor;
        forma.quebra = quebra;
        auto *l = ui::kit::valor(&pai, "LBLVALOR", forma);
        l->setText(QStringLiteral("CLIENTE DO EXEMPLO LTDA"));
        l->resize(l->sizeHint());
        pai.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pai));
        const QSize antes = l->sizeHint();
        QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(l, &entrada);
        QCOMPARE(l->sizeHint(), antes);
        const QPoint inicio(l->contentsRect().left() + 1, l->height() / 2);
        const QPoint fim(l->contentsRect().right() - 1, l->height() / 2);
        QTest::mousePress(l, Qt::LeftButton, {}, inicio);
        QTest::mouseMove(l, fim);
        QTest::mouseRelease(l, Qt::LeftButton, {}, fim);
        QVERIFY(l->hasSelectedText());
        QVERIFY(l->text().contains(l->selectedText()));
    }

    // A list kept to its minimum ignores a long item; one that grows still shows it whole.
    void listaLargura_data()
    {
        QTest::addColumn<bool>("cresce");
        QTest::addColumn<bool>("mostraItem");
        QTest::newRow("minimo") << false << false;
        QTest::newRow("cresce") << true << true;
    }

    void listaLargura()
    {
        QFETCH(bool, cresce);
        QFETCH(bool, mostraItem);
        QWidget pai;
        auto *c = ui::kit::lista(&pai, "CMBLISTA", {.largura = 4, .cresce = cresce});
        const QString longo(40, u'W');
        c->addItem(longo);
        QCOMPARE(c->sizeHint().width() > c->fontMetrics().horizontalAdvance(longo), mostraItem);
        QVERIFY(c->sizeHint().width() >= c->fontMetrics().horizontalAdvance(QString(4, u'X')));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Kit)
#include "tst_kit.moc"
