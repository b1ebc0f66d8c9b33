/*
 * Takes an HR expense through the posting screen by its widgets, from the opening step to the rows
 * found in the database afterwards. The step word LBLPROCESSO goes from INICIAR through SEL_RAZAO
 * to INCLUIR, then the value, the CMBCCSP choice and the payment page are filled in turn, because
 * each entry opens or prepares the controls that the next one uses. The fixture is loaded once for
 * the run and the services are cleared before each test, so a message seen after the conclusion
 * comes from this posting.
 */
#include "lancto_fixture.h"

using namespace lancto_teste;
using teste::Servicos;

class tst_FinanceiroFrmarquivoLanctoOpfi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarFixture(); }
    void init() { Servicos::atual().limpar(); }

    // An HR expense from the start to the point where the engine concludes it.
    void despesaRhAteConcluir()
    {
        auto t = abrir(Modo::RhDespesa);
        retratar(*t, QStringLiteral("01_inicio_rh"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("LANÇAMENTO DE DESPESAS RH"));
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL_RAZAO"));
        QCOMPARE(t->CMBTIPO_RS->currentText(), QStringLiteral("FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        retratar(*t, QStringLiteral("02_razao_escolhida"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("3"));
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        // Choosing the name has filled the codes 1601 and 3, but the step moves to INCLUIR and
        // page 1 opens with this click.
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLnLDespREC->text(), QStringLiteral("Nova"));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        // Focus comes before the typing so that sair() has a focused box to leave. The change of
        // 1234,5 into 1.234,50 and the turn from page 1 to page 2 are both checked after that
        // exit.
        t->TXTvValor->setFocus();
        digitar(t->TXTvValor, QStringLiteral("1234,5"));
        sair(t->TXTvValor);
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("1.234,50"));
        QVERIFY(t->TABGERAL->isTabVisible(5));
        QCOMPARE(t->TABGERAL->currentIndex(), 2);
        retratar(*t, QStringLiteral("03_lancamento"));
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        QVERIFY(!t->LBLcCSP.isEmpty());
        // The code is kept as a dynamic property because the screen starts again after the
        // conclusion, and the query on the saved row needs the code as it was when picked.
        t->setProperty("ccspTeste", t->LBLcCSP);
        QCOMPARE(t->LBLCENTRO_CUSTO->text(), QStringLiteral("RECURSOS HUMANOS"));
        retratar(*t, QStringLiteral("04_estatistica"));
        t->TABGERAL->setCurrentIndex(5);
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        QVERIFY(t->FRAOPFI_CtaCC->isVisible());
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1601"));
        QVERIFY(t->OPTPAGARAGORA->isChecked());
        QCOMPARE(t->MSKDT_PAGO->text(), QStringLiteral("10/03/2024"));
        retratar(*t, QStringLiteral("05_pagamento"));
        QVERIFY(t->BtConcluir->isVisible());
        // The count is compared as before plus one, so expenses already in the table do not
        // disturb the check.
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->BtConcluir->click();
        // A refusal by the screen fails here with its own text, before the tables are compared.
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")).toInt(), antes.toInt() + 1);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS, vDESPESA, CCSP, SPS) FROM fin_despesa "
                                      "ORDER BY NR_DESPESA DESC LIMIT 1")),
                 QStringLiteral("1601|3|1234.50|") + t->property("ccspTeste").toString() + QStringLiteral("|943"));
        // COUNT, SUM and MIN fold the instalments of the newest expense into one line: a single
        // row worth the whole 1234.50, with the same SPS 943 as the expense.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA), MIN(SPS)) FROM "
                                      "fin_despesa_duplicata WHERE NR_DESPESA = (SELECT MAX(NR_DESPESA) FROM "
                                      "fin_despesa)")),
                 QStringLiteral("1|1234.50|943"));
        // The screen starts again in its mode, naming the posting just written.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLOUTROFORM, QStringLiteral("RHDESPESA"));
        // The codes of the finished posting must be gone, or the next one could start with them.
        QVERIFY(t->LBLSPS_NEW.isEmpty() && t->LBLCRS.isEmpty() && t->LBLcCTA.isEmpty());
        QVERIFY(t->findChild<QLabel *>(QStringLiteral("LBLULTIMO_LANCAMENTO"))->text().contains(u"DESPESA Nr "));
        retratar(*t, QStringLiteral("06_gravado"));
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmarquivoLanctoOpfi)
#include "tst_financeiro_frmarquivo_lancto_opfi.moc"
