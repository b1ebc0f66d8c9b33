// The posting screen's conclusion: a writer that fails is recorded under its own
// tag and name, and nothing of the posting stays.
#include "lancto_fixture.h"
#include "registro_teste.h"

using namespace lancto_teste;
using teste::Servicos;

// Fills in the posting screen through its widgets, forces an INSERT into one table to fail while
// the conclusion button is clicked, and then reads what was recorded. Both tests are data-driven:
// Qt Test runs the body once per row of the matching _data method and calls init before each run.
// The fixture is loaded once and shared by all rows, so each row counts before and after instead
// of expecting fixed totals. The forced failure has to be in place before the click, and the error
// register emptied before that.
class tst_LanctoEscritores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarFixture(); }
    void init() { Servicos::atual().limpar(); }

    // A writer of the conclusion that fails is recorded under its own tag and name,
    // most of them tags of the screens it was copied from; nothing of the posting
    // stays and the application ends.
    void falhaDoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        // The name is compared character by character, so its trailing space counts. This row and
        // the next share a tag, and the name alone tells them apart.
        QTest::newRow("registro") << "FIN_DESPESA_ARQLDESP" << "F-0050-00030" << "GRAVAR_FIN_DESPESAnLDesp ";
        QTest::newRow("despesa") << "FIN_DESPESA" << "F-0050-00030" << "GRAVAR_FIN_DESPESA ";
        QTest::newRow("duplicata") << "FIN_DESPESA_DUPLICATA" << "F-0050-00032" << "GRAVAR_FIN_DESPESA_DUPLICATA ";
        QTest::newRow("operacao") << "fin_conta_opcx" << "X-0706-00054" << "OPTPAGARAGORA_Click";
        QTest::newRow("saque") << "FIN_CONTA_MOVE_SAQUE" << "F-00240-00064" << "GRAVAR_FIN_CONTA_MOVE_SAQUE";
        QTest::newRow("baixa") << "fin_conta_opcx_baixa" << "F-00240-00061" << "GRAVAR_FIN_CONTA_OPCX_BAIXA";
        // The expected name speaks of fin_conta_opcx_baixa although the failing table is
        // fin_despesa_duplicata_baixa. The test compares the recorded text, so the two need not
        // agree.
        QTest::newRow("duplicata baixada") << "fin_despesa_duplicata_baixa" << "F-0242-00071"
                                           << "GRAVAR_fin_conta_opcx_baixa_ARQDADOS";
        QTest::newRow("movimento") << "FIN_CONTA_MOVE" << "F-00240-00065" << "GRAVAR_FIN_CONTA_MOVE";
    }
    void falhaDoEscritor()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls.
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        // An HR expense paid now from a bank account: every writer of the chain runs.
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        t->TXTvValor->setFocus();
        digitar(t->TXTvValor, QStringLiteral("1234,5"));
        sair(t->TXTvValor);
        escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        sair(t->TXTVALOR);
        // click() also fires on a hidden button, so without this check a refused step above would
        // surface later as a confusing mismatch.
        QVERIFY(t->BtConcluir->isVisible());
        // Both counts travel in one string, so a single comparison covers them: with "4|7" before,
        // one expense left behind would give "5|7".
        const QString antes = valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM fin_despesa), "
                                                   "(SELECT COUNT(*) FROM FIN_CONTA_MOVE))"));
        teste::limparRegistroErros();
        {
            // The braces limit this object's life to the click; the register and the counts are
            // read after it is destroyed.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, QStringLiteral("INSERT"));
            t->BtConcluir->click();
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one row: a failure recorded again by an outer handler would give two and stop
        // the test here.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM fin_despesa), "
                                      "(SELECT COUNT(*) FROM FIN_CONTA_MOVE))")),
                 antes);
        // Reached only when the checks above passed; after a failed row, init does the clearing
        // for the next one.
        Servicos::atual().limpar();
    }

    // An expense with its fiscal document: the accounting link and the received
    // service invoice fail under their own tags and names; nothing stays.
    void falhaDoVinculoFiscal_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("vinculo") << "fiscal_contabil_arqlcdf" << "F-0493-00048" << "GRAVAR_FISCAL_CONTABIL_ARQLCDF ";
        QTest::newRow("nfse") << "fiscal_arqlf_nfseter_terceiro" << "F-0493-00087"
                              << "GRAVAR_FISCAL_ARQLF_NFSe_TERCEIRO";
    }
    void falhaDoVinculoFiscal()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = abrir(Modo::DfDespesa);
        acao(*t, QStringLiteral("DESPESA CONTABILIDADE"));
        escolherRazao(*t, QStringLiteral("ALFA"), QStringLiteral("CONTABIL ALFA LTDA"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLMDF, QStringLiteral("99"));
        t->TXTNR_DF->setText(QStringLiteral("4521"));
        t->MSKDT_DF->setText(QStringLiteral("01/03/2024"));
        t->TXTvValor->setFocus();
        digitar(t->TXTvValor, QStringLiteral("300,00"));
        sair(t->TXTvValor);
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        sair(t->TXTVALOR);
        // On failure the messages told so far are printed, which shows the step that was refused.
        QVERIFY2(t->BtConcluir->isVisible(), qPrintable(Servicos::atual().mensagens.textos().join(u'\n')));
        // The second count is the link table here. In the nfse row the failure is forced on
        // another table, so a link row that stayed would still show.
        const QString antes = valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM fin_despesa), "
                                                   "(SELECT COUNT(*) FROM fiscal_contabil_arqlcdf))"));
        teste::limparRegistroErros();
        {
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, QStringLiteral("INSERT"));
            t->BtConcluir->click();
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM fin_despesa), "
                                      "(SELECT COUNT(*) FROM fiscal_contabil_arqlcdf))")),
                 antes);
        Servicos::atual().limpar();
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output is included below, after the full class
// definition.
ARV_TEST_MAIN(tst_LanctoEscritores)
#include "tst_lancto_escritores.moc"
