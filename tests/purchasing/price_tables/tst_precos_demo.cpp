// The demo company's contract prices as a new user works them: a price recorded
// for a product of a running contract, looked at, changed, and the customer-order
// entry pricing from it.
#include "teste_main.h"

#include "../demo_compras.h"
#include "tela_teste.h"

#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "parties/sis_subfrmfilial.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"
#include "purchasing/price_tables/painel_produto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace Qt::Literals::StringLiterals;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Finds the first row whose cell equals the text exactly, as displayed. The search starts at row
// 1, so a hit is at least 1 and callers can test for a positive number; no match gives -1.
int linhaDe(const ui::Grade *g, int coluna, const QString &texto)
{
    for (int l = 1; l < g->linhas(); ++l)
        if (g->texto(l, coluna) == texto)
            return l;
    return -1;
}

} // namespace

class tst_PrecosDemo : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The step, the supermarket's head office alone, and its service contract.
    FINANCEIRO_FRMCADASTRO_VALCTRATO *ateContrato(const QString &passo)
    {
        auto *t = new FINANCEIRO_FRMCADASTRO_VALCTRATO(sessao_);
        // The screen deletes itself when closed, so the returned pointer is dead after close() and
        // the caller has to take a new one from the next call.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        escolher(t->CMBSEL, passo);
        // Registered before the company is chosen, because the branch dialog opens during that
        // choice and has to be answered from here. A dialog of another class gets -1.
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            f->OPTMATRIZ->click();
            f->BtConfirma->click();
            return d->result();
        });
        escolher(t->CMBTIPORAZAO, u"CLIENTE"_s);
        escolher(t->CMBRAZAOSOCIAL, u"SUPERMERCADOS ALVORADA LTDA"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const int linha = linhaDe(t->GRIDCONTRATO, 0, u"5803"_s);
        // Without the contract the screen is returned with no row clicked, so the caller's own
        // checks fail instead of a click landing on row -1.
        if (linha < 1)
            return t;
        teste::clicarLinha(t->GRIDCONTRATO, linha);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The clock and the session share one fixed day, which lets the test compare the recorded
        // DT_EM with 2024-03-15. The user code 1 set below shows up in the same row as CUS.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 1;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2024, 3, 15);
        teste::carregarDemo();
    }

    void cleanup()
    {
        // A test that fails halfway leaves its dialogs open. They are marked for deletion here,
        // and the posted events are then sent by hand so that they are gone before the services
        // are cleared.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(servicos().encerramento.encerrada(), false);
        servicos().limpar();
    }

    // The three parts stay in one slot because they build on each other: the query and the change
    // both need the row saved by the first part.
    void registrarConsultarAlterar()
    {
        // A new price: the installation by its part number, under the stores' contract.
        auto *t = ateContrato(u"CADASTRAR VALOR PRODUTO - CONTRATO"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"5803"_s);
        QCOMPARE(t->LBLCONTA->text(), u"GARANTIA"_s);
        QCOMPARE(t->LBLTIPO_OPFISCAL->text(), u"PRESTAÇÃO DE SERVIÇO"_s);
        t->TABGERAL->setCurrentIndex(5);
        QTest::keyClicks(t->PRODUTO->TXTPNCLIENTE, u"OC-INST-01"_s);
        // Return triggers the lookup by part number, and the label confirms the product before any
        // value is typed.
        QTest::keyClick(t->PRODUTO->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->PRODUTO->LBLPRODUTO->text(), u"INSTALACAO DE IMPRESSORA EM REDE"_s);
        QTest::keyClicks(t->TXTvSERV, u"210,00"_s);
        QTest::keyClicks(t->TXTvVDA, u"40,00"_s);
        QTest::keyClicks(t->TXTvFAT, u"250,00"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // No message may have appeared during the save. If one did, its text is printed with the
        // failure.
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        // CONCAT_WS leaves out NULL values, so a column that was not filled shortens the string
        // and fails the comparison. The values typed with a comma come back with a point.
        QCOMPARE(valor(u"SELECT CONCAT_WS('/', vFAT, vVDA, vSERV, PN_CLIENTE, CCSP, CUS, DT_EM) FROM FIN_TABVALCONTRATO "
                       "WHERE NR_CTRATO = 5803 AND CODPROD = 6 AND SIT_REG = 'E'"_s),
                 u"250.00/40.00/210.00/OC-INST-01/19/1/2024-03-15"_s);
        t->close();

        // The contract's prices looked at: the maintenance already there and the new one.
        t = ateContrato(u"CONSULTAR VALORES - CONTRATO"_s);
        QCOMPARE(t->GRIDPRODUTOS->linhasDados(), 2);
        QVERIFY(linhaDe(t->GRIDPRODUTOS, 6, u"250,00"_s) > 0);
        t->close();

        // A change: the sale value up, the service value down.
        t = ateContrato(u"ALTERAR VALOR PRODUTO - CONTRATO"_s);
        t->TABGERAL->setCurrentIndex(4);
        // Column 7 holds the product code, here 6, and the click loads that row into the value
        // boxes, as the check on 250,00 confirms.
        teste::clicarLinha(t->GRIDPRODUTOS, linhaDe(t->GRIDPRODUTOS, 7, u"6"_s));
        QCOMPARE(t->TXTvFAT->text(), u"250,00"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        // setText replaces the loaded value, where typed keys would be added to it. The invoice
        // value can stay as it is, since 50,00 plus 200,00 still makes 250,00.
        t->TXTvVDA->setText(u"50,00"_s);
        t->TXTvSERV->setText(u"200,00"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().mensagens.vistas().empty());
        t->close();

        // The customer-order entry prices the product from the changed row.
        const auto preco = occ::precoContrato(5803, false, 6);
        // Checked before it is dereferenced below. The expected text carries the changed values,
        // so a price taken from the first save, 250,00/40,00/210,00, would fail.
        QVERIFY(preco);
        QCOMPARE(preco->vFAT->formatar() + u'/' + preco->vVDA->formatar() + u'/' + preco->vSERV->formatar(),
                 u"250,00/50,00/200,00"_s);
    }
};

ARV_TEST_MAIN(tst_PrecosDemo)
#include "tst_precos_demo.moc"
