// The paid amount of a settlement payment: worked out when the change box is left,
// so an amount typed alone is asked for again, and once worked out it follows a
// changed amount.
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_acerto.h"

#include "core/ui/autorizacao.h"
#include "core/ui/grade.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using namespace arv::teste::acerto;
using arv::lancamentos::FINANCEIRO_FRMACERTO;
using teste::clicarLinha;
using teste::escolher;

namespace {

class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &, qint32 *cus) override
    {
        if (cus)
            *cus = 1;
        return true;
    }
};

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Typed and left for the next box: the leave, then the editing's end.
void digitar(QLineEdit *caixa, const QString &texto)
{
    caixa->setText(texto);
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &saida);
    Q_EMIT caixa->editingFinished();
}

} // namespace

class tst_AcertoValorPago : public QObject {
    Q_OBJECT

    AutorizadorTeste autorizador_;

    // A party's credit and debit ticked and concluded, the cash method chosen.
    std::unique_ptr<FINANCEIRO_FRMACERTO> emDinheiro()
    {
        auto t = std::make_unique<FINANCEIRO_FRMACERTO>(sessao(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        escolher(t->CMBOPCAO, QStringLiteral("ACERTAR"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        clicarLinha(t->GRIDCREDITO, 1);
        clicarLinha(t->GridDebito, 1);
        t->BTACERTAR->click();
        t->BtConcluir->click();
        t->BtDINHEIRO->click();
        return t;
    }

private Q_SLOTS:
    void initTestCase() { ui::Autorizador::instalar(&autorizador_); }
    void cleanupTestCase() { ui::Autorizador::instalar(nullptr); }

    void init()
    {
        carregarCenario();
        servicos().limpar();
    }

    void cleanup() { QVERIFY(!servicos().encerramento.encerrada()); }

    // The amount typed and the change box never left: nothing is paid yet, and the
    // payment asks for its value with the focus on the amount.
    void valorSemDeixarOTroco()
    {
        auto t = emDinheiro();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        digitar(t->TXTVALOR, QStringLiteral("200"));
        QVERIFY(t->LBLVLPAGO->text().isEmpty());
        servicos().limpar();
        t->BTINCLUIR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("FAVOR INFORMAR O VALOR !")});
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), QStringLiteral("TXTVALOR"));
        QCOMPARE(t->GRIDDADOS->colunas() == 37 ? t->GRIDDADOS->linhasDados() : 0, 0);
    }

    // The change comes as the amount box is left for another control, Enter
    // included (it goes on to the change box); another window or a list taking the
    // focus is no leaving.
    void trocoAoDeixarOValor_data()
    {
        QTest::addColumn<int>("motivo");
        QTest::addColumn<QString>("troco");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << QStringLiteral("-580,00");
        QTest::newRow("Enter") << -1 << QStringLiteral("-580,00");
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << QString();
        QTest::newRow("a list opening") << int(Qt::PopupFocusReason) << QString();
    }
    void trocoAoDeixarOValor()
    {
        QFETCH(int, motivo);
        QFETCH(QString, troco);
        auto t = emDinheiro();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TXTVALOR->setFocus();
        QTest::keyClicks(t->TXTVALOR, QStringLiteral("120"));
        if (motivo < 0) {
            QTest::keyClick(t->TXTVALOR, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->TxtTroco));
        } else {
            QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
            QCoreApplication::sendEvent(t->TXTVALOR, &saida);
        }
        QCOMPARE(t->LblTroco->text(), troco);
    }

    // The change returned is read as amounts are read here: the point groups
    // thousands and the comma marks the cents, so a misplaced point ("20.5") is
    // read as 205 and shown so, never as no change with the whole amount paid.
    void trocoDevolvidoLido_data()
    {
        QTest::addColumn<QString>("devolvido");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("pago");
        QTest::newRow("whole") << QStringLiteral("20") << QStringLiteral("20,00") << QStringLiteral("100,00");
        QTest::newRow("cents") << QStringLiteral("20,50") << QStringLiteral("20,50") << QStringLiteral("99,50");
        QTest::newRow("empty") << QString() << QStringLiteral("0,00") << QStringLiteral("120,00");
        QTest::newRow("thousands") << QStringLiteral("1.000") << QStringLiteral("1.000,00")
                                   << QStringLiteral("-880,00");
        QTest::newRow("misplaced point") << QStringLiteral("20.5") << QStringLiteral("205,00")
                                         << QStringLiteral("-85,00");
        QTest::newRow("point and cents") << QStringLiteral("1.5,5") << QStringLiteral("15,50")
                                         << QStringLiteral("104,50");
    }
    void trocoDevolvidoLido()
    {
        QFETCH(QString, devolvido);
        QFETCH(QString, mostrado);
        QFETCH(QString, pago);
        auto t = emDinheiro();
        digitar(t->TXTVALOR, QStringLiteral("120"));
        digitar(t->TxtTroco, devolvido);
        QCOMPARE(t->TxtTroco->text(), mostrado);
        QCOMPARE(t->LBLVLPAGO->text(), pago);
    }

    // The change box left, then the amount changed: the paid amount follows it.
    void valorMudadoDepoisDoTroco()
    {
        auto t = emDinheiro();
        digitar(t->TXTVALOR, QStringLiteral("120"));
        digitar(t->TxtTroco, QStringLiteral("20"));
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("100,00"));
        digitar(t->TXTVALOR, QStringLiteral("90"));
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("70,00"));
    }
};

ARV_TEST_MAIN(tst_AcertoValorPago)
#include "tst_acerto_valor_pago.moc"
