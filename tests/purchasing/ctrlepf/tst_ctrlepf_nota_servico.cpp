// The service invoice's date on the billing view: a date that is no real past
// date of a listed year is told, emptied and keeps the focus, whether the user
// leaves the box or presses Enter in it.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"

#include "fixture_ctrlepf.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The two open controls ticked and taken to the billing view, the window active
// so that the focus moves as a user moves it.
CTRLEPROD_FRMCTRLEPF_DESPESA *faturar()
{
    auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), u"DESPESA CTRLEPF"_s);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->iniciar();
    t->show();
    t->activateWindow();
    if (!QTest::qWaitForWindowActive(t))
        qWarning("the screen did not become active");
    teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
    teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
    t->BTPESQUISAR->click();
    teste::clicarLinha(t->GRIDDADOS, 2);
    t->BtFaturar->click();
    servicos().mensagens.limpar();
    return t;
}

} // namespace

class tst_CtrlepfNotaServico : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        montar();
        servicos().mensagens.limpar();
    }

    // The billing view's list of the chosen controls puts the search's count out of sight.
    void contagemDaPesquisaEscondida()
    {
        auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), u"DESPESA CTRLEPF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        t->BTPESQUISAR->click();
        QVERIFY(!t->LBLITENSELECIONADOS->isHidden());
        teste::clicarLinha(t->GRIDDADOS, 2);
        t->BtFaturar->click();
        QCOMPARE(t->GRIDLDESP_CTRLEPF->linhasDados(), 1);
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());
        t->close();
    }

    void dataDaNota_data()
    {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<bool>("pelaTeclaEnter");
        QTest::addColumn<bool>("aceita");
        const QString amanha = kHoje.addDays(1).toString(u"ddMMyyyy"_s);
        QTest::newRow("today, left") << kHoje.toString(u"ddMMyyyy"_s) << false << true;
        QTest::newRow("an earlier day, Enter") << u"31122023"_s << true << true;
        QTest::newRow("tomorrow, left") << amanha << false << false;
        QTest::newRow("tomorrow, Enter") << amanha << true << false;
        QTest::newRow("no such day, left") << u"30022024"_s << false << false;
        QTest::newRow("partly typed, left") << u"1505"_s << false << false;
    }
    void dataDaNota()
    {
        QFETCH(QString, digitada);
        QFETCH(bool, pelaTeclaEnter);
        QFETCH(bool, aceita);
        auto *t = faturar();
        t->MSKDT_DF->setFocus();
        QTest::keyClicks(t->MSKDT_DF, digitada);
        if (pelaTeclaEnter)
            QTest::keyClick(t->MSKDT_DF, Qt::Key_Return);
        else
            t->TXTOBSERVACAO->setFocus();
        QApplication::processEvents();
        if (aceita) {
            QVERIFY(servicos().mensagens.textos().isEmpty());
            QVERIFY(!t->MSKDT_DF->vazia());
        } else {
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            QVERIFY2(t->MSKDT_DF->vazia(), qPrintable(t->MSKDT_DF->texto()));
            QCOMPARE(QApplication::focusWidget(), t->MSKDT_DF);
        }
        t->close();
    }

    // A date the check would refuse stays as typed while the focus goes to another
    // window or to a list opening: that is no leaving the box.
    void dataDaNotaSemSairDaCaixa_data()
    {
        QTest::addColumn<int>("motivo");
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("a list opening") << int(Qt::PopupFocusReason);
    }
    void dataDaNotaSemSairDaCaixa()
    {
        QFETCH(int, motivo);
        auto *t = faturar();
        t->MSKDT_DF->setFocus();
        const QString amanha = kHoje.addDays(1).toString(u"ddMMyyyy"_s);
        QTest::keyClicks(t->MSKDT_DF, amanha);
        QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
        QCoreApplication::sendEvent(t->MSKDT_DF, &saida);
        QApplication::processEvents();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->MSKDT_DF->texto(), kHoje.addDays(1).toString(u"dd/MM/yyyy"_s));
        t->close();
    }

    // The number takes digits only and Enter goes on to the date; the observation
    // takes every key but comma and period; the RPS type's code follows a pick.
    void camposDaNota()
    {
        auto *t = faturar();
        t->TXTNR_DF->setFocus();
        QTest::keyClicks(t->TXTNR_DF, u"12.3A,4"_s);
        QCOMPARE(t->TXTNR_DF->text(), u"1234"_s);
        QTest::keyClick(t->TXTNR_DF, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->MSKDT_DF);
        t->TXTOBSERVACAO->setFocus();
        QTest::keyClicks(t->TXTOBSERVACAO, u"A,B.C"_s);
        QTest::keyClick(t->TXTOBSERVACAO, Qt::Key_Return);
        QTest::keyClicks(t->TXTOBSERVACAO, u"D"_s);
        QCOMPARE(t->TXTOBSERVACAO->toPlainText(), u"ABC\nD"_s);
        QCOMPARE(t->CMBTIPO_RPS->currentText(), u"1-RPS"_s);
        QCOMPARE(t->LBLIDtRPS, u"1"_s);
        teste::escolher(t->CMBTIPO_RPS, u"3-CUPOM"_s);
        QCOMPARE(t->LBLIDtRPS, u"3"_s);
        teste::escolher(t->CMBTIPO_RPS, u"1-RPS"_s);
        QCOMPARE(t->LBLIDtRPS, u"1"_s);
        QCOMPARE(t->LBLcNopServ, u"1"_s);
        QVERIFY(t->OPTISS_NAO->isChecked());
        t->close();
    }

    // An empty box is left without a word: the posting asks for the date.
    void dataVaziaNaoAvisa()
    {
        auto *t = faturar();
        t->MSKDT_DF->setFocus();
        t->TXTOBSERVACAO->setFocus();
        QApplication::processEvents();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(QApplication::focusWidget(), t->TXTOBSERVACAO);
        t->close();
    }
};

ARV_TEST_MAIN(tst_CtrlepfNotaServico)
#include "tst_ctrlepf_nota_servico.moc"
