/*
 * Checks that Qt's standard dialog buttons carry Portuguese captions, in a button box and in a
 * message box. The translation is installed once, before the tests, and Qt Test skips them if that
 * step fails. Each box is built afterwards and takes its captions from it.
 */
#include "core/ui/traducao.h"

#include "teste_main.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

using namespace arv;

class tst_Traducao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(ui::instalarTraducaoQt(*QCoreApplication::instance())); }

    // Qt's own buttons speak Portuguese once the program installed the translation.
    void botoesDoQt_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sim") << int(QDialogButtonBox::Yes) << "&Sim";
        QTest::newRow("nao") << int(QDialogButtonBox::No) << "&Não";
        QTest::newRow("cancelar") << int(QDialogButtonBox::Cancel) << "Cancelar";
        QTest::newRow("abrir") << int(QDialogButtonBox::Open) << "Abrir";
    }
    void botoesDoQt()
    {
        QFETCH(int, botao);
        QFETCH(QString, texto);
        // The data column holds a plain int, so it is cast back to the enumerator that both
        // creates the button and finds it again.
        const auto padrao = static_cast<QDialogButtonBox::StandardButton>(botao);
        QDialogButtonBox caixa(padrao);
        QCOMPARE(caixa.button(padrao)->text(), texto);
    }

    void caixaDePergunta()
    {
        QMessageBox caixa;
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
        QCOMPARE(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Traducao)
#include "tst_traducao.moc"
