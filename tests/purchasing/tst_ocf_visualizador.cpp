// The order viewer's supplier-order page, read through its widgets: the stock
// type shows its code beside its name.
#include "teste_main.h"

#include "fixture_ocf.h"
#include "tela_teste.h"

#include "core/ui/grade.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

class tst_OcfVisualizador : public QObject {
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
        limparOcf();
        carregarOcf();
        teste::Servicos::atual().limpar();
    }

    void cleanup() { teste::Servicos::atual().limpar(); }

    // The supplier order's stock type: code and name side by side; a supplier
    // order without one leaves both empty.
    void tipoDeEstoque_data()
    {
        QTest::addColumn<QString>("te");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("com tipo") << "42" << "42" << "ESTOQUE DE REVENDA";
        QTest::newRow("sem tipo") << "NULL" << "" << "";
    }
    void tipoDeEstoque()
    {
        QFETCH(QString, te);
        rodar(u"INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE, SIT_REG) VALUES (42, 'ESTOQUE DE REVENDA', 'E') "
              "ON DUPLICATE KEY UPDATE NOME_ESTOQUE = VALUES(NOME_ESTOQUE)"_s);
        rodar(u"UPDATE compra_pcfor SET TE = "_s + te + u" WHERE NR_PCFOR = 501"_s);
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QVERIFY(v->TABGERAL->isVisible());
        v->TABGERAL->setCurrentIndex(4);
        QCOMPARE(v->TABGERAL->tabText(4), u"PCFOR"_s);
        QVERIFY(v->LBLTE->isVisible());
        QTEST(v->LBLTE->text(), "codigo");
        QTEST(v->LBLTIPODEESTOQUE->text(), "nome");
        teste::retratar(*v, u"ocf_visualizador_pcfor"_s);
        // The window of 12000 by 9000 twips.
        QCOMPARE(v->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        v->close();
    }

    // Under "OCF" the order is found by its whole text among live orders; a part of
    // the text, or a deleted order's, finds none.
    void ordemPeloTexto_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("achada"); // the key shown; empty: not found
        QTest::newRow("texto inteiro") << u"OCF-A"_s << u"9001"_s;
        QTest::newRow("parte do texto") << u"OCF"_s << QString();
        QTest::newRow("ordem excluida") << u"OCF-X"_s << QString();
    }
    void ordemPeloTexto()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, achada);
        rodar(u"DELETE FROM FIN_OCF WHERE NR_OCF = 9009;"
              "INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (9009, 'OCF-X', 'X');"_s);
        const auto fim = qScopeGuard([] { rodar(u"DELETE FROM FIN_OCF WHERE NR_OCF = 9009;"_s); });
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        teste::escolher(v->CMBOPCAO, u"OCF"_s);
        QTest::keyClicks(v->TXTNUMERO, digitado);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        if (achada.isEmpty()) {
            QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                     QStringList{u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s});
            QVERIFY(!v->TABGERAL->isVisible());
        } else {
            QVERIFY(!teste::Servicos::atual().mensagens.textos().contains(u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s));
            QCOMPARE(v->LBLNROCF->text(), achada);
            QVERIFY(v->TABGERAL->isVisible());
        }
        v->close();
    }

    // The action chosen again after an order is shown goes back to the search
    // without clearing; the next order, without a supplier-order link, shows no
    // status line of the order before it.
    void statusDaOrdemSeguinte()
    {
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QVERIFY(v->TABGERAL->isVisible());
        QVERIFY(!v->LBLSTATUS_ARVENTIS->text().isEmpty());
        teste::escolher(v->CMBSEL, u"COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCF"_s);
        QVERIFY(v->TXTNUMERO->isVisible());
        QTest::keyClicks(v->TXTNUMERO, u"9002"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLNROCF->text(), u"9002"_s);
        QVERIFY(v->FRASTATUS_ARVENTIS->isVisible());
        QCOMPARE(v->LBLSTATUS_ARVENTIS->text(), QString());
        v->close();
    }

    // A supplier whose class names no document kind shows no documents: not the
    // RG and CPF of the supplier of the order shown before, whether the search
    // comes back through "CANCELAR" or through the action chosen again.
    void classeSemDocumentosNaOrdemSeguinte_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("empty class, cancel") << u""_s << true;
        QTest::newRow("unknown class, cancel") << u"X"_s << true;
        QTest::newRow("unknown class, action again") << u"X"_s << false;
    }
    void classeSemDocumentosNaOrdemSeguinte()
    {
        QFETCH(QString, classe);
        QFETCH(bool, cancelar);
        rodar(u"UPDATE SIS_RS_FORNECEDOR SET CLASSE = 'F', RG = '12.345.678-9', CPF = '111.222.333-96' "
              "WHERE CRS = 300;"
              "UPDATE SIS_RS_FORNECEDOR SET CLASSE = '"_s
              + classe + u"', RG = '98.765.432-1', CPF = '999.888.777-66' WHERE CRS = 301;"_s);
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLCNPJCPF->text(), u"111.222.333-96"_s);
        QCOMPARE(v->LBLIERG->text(), u"12.345.678-9"_s);
        if (cancelar)
            v->BtCancelar->click();
        else
            teste::escolher(v->CMBSEL, u"COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCF"_s);
        QTest::keyClicks(v->TXTNUMERO, u"9002"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLNROCF->text(), u"9002"_s);
        QCOMPARE(v->LBLRAZAOSOCIAL->text(), u"REPARADORA BETA"_s);
        QCOMPARE(v->LBLCLASSE->text(), classe);
        QCOMPARE(v->LBLCNPJCPF->text(), QString());
        QCOMPARE(v->LBLIERG->text(), QString());
        v->close();
    }
};

ARV_TEST_MAIN(tst_OcfVisualizador)
#include "tst_ocf_visualizador.moc"
