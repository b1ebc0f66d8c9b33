// The demo company's customer orders as a new user enters them: each running
// contract of a demo customer leads, on the first try, to a saved order whose
// first item carries the contract's prices.
#include "teste_main.h"

#include "demo_compras.h"
#include "tela_teste.h"

#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace arv;
using namespace arv::compras;
using namespace Qt::Literals::StringLiterals;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

// Enters a customer order through the real screen with simulated keys and clicks, once for each
// demo contract, and then reads the stored item back from the database. The demo data is loaded
// once and the clock is fixed, so the rows share one database while each opens a screen of its
// own. A row goes from the customer search to the contract, saves the order, and only then adds an
// item, because the item belongs to the saved order. Messages the screen raises are collected by
// the test services returned here and serve as the failure text.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

} // namespace

// Orders saved by one row are still there for the next. The rows stay apart because each types its
// own order number, "NOVO-" followed by the contract.
class tst_OccDemo : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        // The clock and the session date are set to the same day, 15/03/2024, which is also the
        // order date typed in the test.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 1;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2024, 3, 15);
        teste::carregarDemo();
    }

    void cleanup()
    {
        // A failed check leaves the test before close(), so dialogs may still be open here.
        // deleteLater() only queues the deletion; sending the deferred events carries it out now,
        // before the next row opens its screen.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        servicos().limpar();
    }

    // Each running contract of a demo customer: the step that lists it, what the
    // customer orders under it (a product by the customer's part number, or a
    // product family), and the item's amounts as the contract prices them.
    void novaOrdem_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QString>("pn");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("item");
        const QString conserto = u"OCC - ORDEM DE CONSERTO"_s, venda = u"OCC - ORDEM DE VENDA"_s;
        const QString industria = u"INDUSTRIA METALURGICA"_s, supermercado = u"SUPERMERCADOS ALVORADA"_s;
        // valores is the screen's form and item the stored one: quantity, order value, service,
        // sale. In each row service and sale add up to the order value, here 100,00 + 50,00 =
        // 150,00.
        QTest::newRow("conserto da industria") << conserto << industria << u"5801"_s << u"DC-MANUT"_s << QString()
                                               << QStringList{u"150,00"_s, u"100,00"_s, u"50,00"_s} << u"2|150.00|100.00|50.00"_s;
        QTest::newRow("conserto do supermercado")
            << conserto << supermercado << u"5803"_s << u"HZ-MANUT"_s << QString()
            << QStringList{u"180,00"_s, u"120,00"_s, u"60,00"_s} << u"2|180.00|120.00|60.00"_s;
        QTest::newRow("venda da industria") << venda << industria << u"5802"_s << u"DC-IMP-900"_s << QString()
                                            << QStringList{u"2.490,00"_s, u"0,00"_s, u"2.490,00"_s} << u"2|2490.00|0.00|2490.00"_s;
        // The only row without a part number: its filled family sends the test through the family
        // list instead.
        QTest::newRow("venda do supermercado")
            << venda << supermercado << u"5804"_s << QString() << u"SUPRIMENTOS DE IMPRESSAO"_s
            << QStringList{u"80,00"_s, u"0,00"_s, u"80,00"_s} << u"2|80.00|0.00|80.00"_s;
    }
    void novaOrdem()
    {
        QFETCH(QString, passo);
        QFETCH(QString, cliente);
        QFETCH(QString, contrato);
        QFETCH(QString, pn);
        QFETCH(QString, familia);
        QFETCH(QStringList, valores);
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        // The screen has no parent, so closing it at the end of the test is what frees it.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, passo);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, cliente);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        // The results must have arrived before a line of the grid is clicked.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The head office is listed first; its branch after it.
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), contrato);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QTest::keyClicks(t->TXTOCC, u"NOVO-"_s + contrato);
        // The leave event is delivered straight to the field, so its handling does not depend on
        // the window being active.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTOCC, &saida);
        t->MSKDATAOC->setFocus();
        // Only the digits are typed, as the mask already holds the separators.
        QTest::keyClicks(t->MSKDATAOC, u"15032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        QVERIFY(t->CMBCOMPRADOR->count() > 0);
        escolher(t->CMBCOMPRADOR, t->CMBCOMPRADOR->itemText(0));
        QVERIFY(t->BtSalvar->isVisible());
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);

        // The first item, priced from the order's contract (a repair) or typed (a sale).
        servicos().mensagens.limpar();
        // An empty family means the item is entered by part number: Enter looks it up, and a
        // filled code label shows it was found.
        if (familia.isEmpty()) {
            if (passo == u"OCC - ORDEM DE VENDA")
                QTest::mouseClick(t->OPTTIPO_COMERCIO, Qt::LeftButton);
            QTest::keyClicks(t->TXTPNCLIENTE, pn);
            QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
            QVERIFY2(!t->LBLCODIGO->text().isEmpty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        } else {
            escolher(t->CMBFAMILIA_PRODUTO, familia);
        }
        if (passo == u"OCC - ORDEM DE VENDA") {
            // A sale's amounts have no default: the order value typed is the sale's.
            QCOMPARE((QStringList{t->TXTvOC->text(), t->TXTvSERV->text(), t->TXTvVDA->text()}),
                     (QStringList{QString(), QString(), QString()}));
            t->TXTvOC->setFocus();
            // The expected text has a thousands dot that is not typed: "2.490,00" goes in as
            // "2490,00". Enter then sets the service to 0,00 and the sale to the whole value.
            QTest::keyClicks(t->TXTvOC, QString(valores.at(0)).remove(u'.'));
            QTest::keyClick(t->TXTvOC, Qt::Key_Return);
            QCOMPARE(t->TXTvSERV->text(), u"0,00"_s);
            QCOMPARE(t->TXTvVDA->text(), t->TXTvOC->text());
        } else {
            QCOMPARE((QStringList{t->TXTvOC->text(), t->TXTvSERV->text(), t->TXTvVDA->text()}), valores);
        }
        QTest::keyClicks(t->TXTQTDE, u"2"_s);
        teste::retratar(*t, u"occ_demo_item_"_s + contrato);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        // Confirming a valid item must raise no message at all; the list was emptied after the
        // order was saved, so anything in it comes from the item.
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        // Reads the item by the key of the order just saved, so the orders of earlier rows do not
        // interfere.
        QTEST(valor(u"SELECT CONCAT_WS('|', QTDE, vOC, vSERV, vVDA) FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                    {*t->ordemSalva()}),
              "item");
        t->close();
    }
};

ARV_TEST_MAIN(tst_OccDemo)
#include "tst_occ_demo.moc"
