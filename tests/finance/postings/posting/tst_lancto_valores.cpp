// The posting screen's money boxes: an amount its DECIMAL(15,2) column cannot
// hold is refused at the box, before the engine is reached.
#include "lancto_fixture.h"

using namespace lancto_teste;
using teste::Servicos;

class tst_LanctoValores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarFixture(); }
    void init() { Servicos::atual().limpar(); }

    // An amount wider than its DECIMAL(15,2) column is refused at the box it was
    // typed in, with the message and the cursor there; nothing is written and the
    // program goes on.
    void valorAcimaDaColuna_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("valor do lancamento") << "TXTvValor" << "99.999.999.999.999,99";
        QTest::newRow("valor do lancamento sem pontos") << "TXTvValor" << "10000000000000,00";
        QTest::newRow("valor a pagar") << "TXTVALOR" << "99999999999999,99";
    }
    void valorAcimaDaColuna()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        auto t = despesaPronta();
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setEnabled(true);
        box->setText(digitado);
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        Servicos::atual().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) ,POR "
                                            "FAVOR VERIFIQUE O VALOR DIGITADO")});
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(box));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), antes);
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }
};

ARV_TEST_MAIN(tst_LanctoValores)
#include "tst_lancto_valores.moc"
