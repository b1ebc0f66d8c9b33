// Movement accounts: what each mode of the screen shows when it is reached from
// another one than the start.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace arv;
using arv::teste::escolher;
using namespace arv::cadastros;

class tst_ContasMovimentoModos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { teste::Servicos::atual().limpar(); }

    // The account search opens with the search frame closed: the type chosen for
    // a new account does not open it, only a type picked in the search's own list.
    void buscaDepoisDaInclusaoComQuadroFechado()
    {
        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(s);
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        QCOMPARE(t->LBLIDtCTA, QStringLiteral("1"));
        QVERIFY(t->CMBSEL->isEnabled());
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(t->CMBOPCAO->isVisible());
        QVERIFY(!t->FRACC->isVisible());
        escolher(t->CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
        QVERIFY(t->FRACC->isVisible());
    }

    // The account number and its check digit are both told missing: the cursor
    // is left in the last box told, the check digit.
    void contaEDigitoVaziosDeixamCursorNoDigito()
    {
        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(s);
        t->INICIAR_TELA();
        t->show();
        t->LBLPROCESSO = QStringLiteral("ALTERAR");
        t->LBLIDtCTA = QStringLiteral("1");
        t->INICIAR_TELA();
        t->CMBMOEDA->addItem(QStringLiteral("REAL"));
        t->CMBMOEDA->setCurrentIndex(t->CMBMOEDA->count() - 1);
        t->CMBBANCO_AGENCIA->addItem(QStringLiteral("BANCO"));
        t->CMBBANCO_AGENCIA->setCurrentIndex(t->CMBBANCO_AGENCIA->count() - 1);
        t->MSKABERTURABANCARIA->setText(QStringLiteral("01/02/2024"));
        t->TXTCONTA->clear();
        t->TXTDV_CTA->clear();
        QVERIFY(!t->consistir());
        QCOMPARE(teste::Servicos::atual().mensagens.textos().size(), 2);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTDV_CTA));
    }

    // A current account shown with its cheque facility: a contracted one shows its
    // contract, one stored as not contracted shows "NÃO" and no contract at all.
    void contratoDaFacilidadeMostrada_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("contratada");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("contracted") << "SIM" << true << "500,00" << "2,5000" << "01/03/2024";
        QTest::newRow("not contracted") << "NAO" << false << "" << "" << "__/__/____";
        QTest::newRow("not contracted, accented") << "NÃO" << false << "" << "" << "__/__/____";
    }
    void contratoDaFacilidadeMostrada()
    {
        QFETCH(QString, flag);
        QFETCH(bool, contratada);
        QFETCH(QString, limite);
        QFETCH(QString, juros);
        QFETCH(QString, inicio);
        ContaMovimento c;
        c.inclusao = true;
        c.IDtCTA = QStringLiteral("1");
        c.IDeCTA = QStringLiteral("2");
        c.cMO = QStringLiteral("1");
        c.NOME_CONTA = QStringLiteral("FACILIDADE ") + flag;
        c.DV_CTA = QStringLiteral("1");
        c.DT_ABERTURA = QDate(2024, 3, 1);
        c.SPS_NEW = QStringLiteral("785");
        c.CUS = 1;
        c.cheque.contratada = true;
        c.cheque.inicio = QDate(2024, 3, 1);
        c.cheque.juros = texto::Taxa::doBrasil(QStringLiteral("2,5"));
        c.cheque.limite = texto::Dinheiro::doBrasil(QStringLiteral("500"));
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(chave > 0);
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE FIN_CONTA_CTACC_DESC_CHEQUE SET DESC_CHQ = '%1' WHERE cCTA = %2")
                .arg(flag)
                .arg(chave));

        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(s);
        tela.INICIAR_TELA();
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.OPTCADCHSIM->isChecked(), contratada);
        QCOMPARE(tela.OPTCADCHNAO->isChecked(), !contratada);
        QCOMPARE(tela.FRACONTRATOCH->isHidden(), !contratada);
        QCOMPARE(tela.TXTLIMITECHEQUE->text(), limite);
        QCOMPARE(tela.TXTJRDCHE->text(), juros);
        QCOMPARE(tela.MSKDTICH->texto(), inicio);
    }

    // A stored current account shows its overdraft limit and rate with two
    // decimals; a rate stored with more keeps them, so that a change saves it whole.
    void limiteEJurosMostrados_data()
    {
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("limiteMostrado");
        QTest::addColumn<QString>("jurosMostrado");
        QTest::newRow("two decimals") << "1500,5" << "2,5" << "1.500,50" << "2,50";
        QTest::newRow("whole rate") << "800" << "3" << "800,00" << "3,00";
        QTest::newRow("four decimals kept") << "10" << "1,2345" << "10,00" << "1,2345";
        QTest::newRow("three decimals kept") << "10" << "0,125" << "10,00" << "0,1250";
        QTest::newRow("none stored") << "" << "" << "" << "";
    }
    void limiteEJurosMostrados()
    {
        QFETCH(QString, limite);
        QFETCH(QString, juros);
        QFETCH(QString, limiteMostrado);
        QFETCH(QString, jurosMostrado);
        ContaMovimento c;
        c.inclusao = true;
        c.IDtCTA = QStringLiteral("1");
        c.IDeCTA = QStringLiteral("2");
        c.cMO = QStringLiteral("1");
        c.NOME_CONTA = QStringLiteral("LIMITE");
        c.DV_CTA = QStringLiteral("1");
        c.DT_ABERTURA = QDate(2024, 3, 1);
        c.SPS_NEW = QStringLiteral("785");
        c.CUS = 1;
        c.limite = texto::Dinheiro::doBrasil(limite);
        c.juros = texto::Taxa::doBrasil(juros);
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(chave > 0);

        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(s);
        tela.INICIAR_TELA();
        tela.PSE = 4031;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.TXTLIMITE->text(), limiteMostrado);
        QCOMPARE(tela.TXTJUROS->text(), jurosMostrado);
    }

    // Back at the start after a savings account was shown, its check digit and
    // savings day are not left on screen for the next account to be saved with.
    void inicioEsvaziaDigitoEDiaDaContaMostrada()
    {
        ContaMovimento c;
        c.inclusao = true;
        c.IDtCTA = QStringLiteral("2");
        c.IDeCTA = QStringLiteral("2");
        c.cMO = QStringLiteral("1");
        c.NOME_CONTA = QStringLiteral("POUPANCA VISTA");
        c.DV_CTA = QStringLiteral("7");
        c.DT_ABERTURA = QDate(2024, 3, 1);
        c.SPS_NEW = QStringLiteral("785");
        c.CUS = 1;
        c.diaPoupanca = 15;
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(chave > 0);

        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(s);
        tela.INICIAR_TELA();
        tela.PSE = 4031;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.TXTDV_CTA->text(), QStringLiteral("7"));
        QCOMPARE(tela.TXTDIAPOUPANCA->text(), QStringLiteral("15"));
        tela.LBLPROCESSO = QStringLiteral("INICIAR");
        tela.INICIAR_TELA();
        QCOMPARE(tela.TXTDV_CTA->text(), QString());
        QCOMPARE(tela.TXTDIAPOUPANCA->text(), QString());
    }

    // An account shown with its facilities not contracted, then Cancel: the next
    // account starts with both contracted, as the screen opens, not with the "NÃO"
    // of the account seen before it.
    void cancelarDevolveFacilidadesContratadas()
    {
        ContaMovimento c;
        c.inclusao = true;
        c.IDtCTA = QStringLiteral("1");
        c.IDeCTA = QStringLiteral("2");
        c.cMO = QStringLiteral("1");
        c.NOME_CONTA = QStringLiteral("SEM FACILIDADES");
        c.DV_CTA = QStringLiteral("1");
        c.DT_ABERTURA = QDate(2024, 3, 1);
        c.SPS_NEW = QStringLiteral("785");
        c.CUS = 1;
        c.cheque.contratada = true;
        c.duplicata.contratada = true;
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(chave > 0);
        for (const char *tabela : {"FIN_CONTA_CTACC_DESC_CHEQUE SET DESC_CHQ", "FIN_CONTA_CTACC_DESC_DUPLICATA SET DESC_DUPLI"})
            teste::BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("UPDATE %1 = 'NAO' WHERE cCTA = %2").arg(QLatin1String(tabela)).arg(chave));

        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(s);
        tela.INICIAR_TELA();
        tela.show();
        tela.PSE = 4031;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QVERIFY(tela.OPTCADCHNAO->isChecked());
        QVERIFY(tela.OPTDUPLINAO->isChecked());
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(tela.OPTCADCHSIM->isChecked());
        QVERIFY(tela.OPTDUPLISIM->isChecked());
        QVERIFY(!tela.FRACONTRATOCH->isHidden());
        QVERIFY(!tela.FRACONTRATODUPLI->isHidden());
    }

    // An account deleted on another workstation after the list was read shows
    // nothing of the account seen before it, its status included.
    void contaExcluidaDepoisDaListaNaoMostraAAnterior()
    {
        ContaMovimento c;
        c.inclusao = true;
        c.IDtCTA = QStringLiteral("2");
        c.IDeCTA = QStringLiteral("2");
        c.cMO = QStringLiteral("1");
        c.NOME_CONTA = QStringLiteral("POUPANCA STATUS");
        c.DT_ABERTURA = QDate(2024, 3, 1);
        c.SPS_NEW = QStringLiteral("785");
        c.CUS = 1;
        c.diaPoupanca = 15;
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(chave > 0);

        db::Sessao s;
        s.CUS = 1;
        s.data = QDate(2024, 6, 1);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(s);
        tela.INICIAR_TELA();
        tela.PSE = 4031;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.LBLSPS->text(), QStringLiteral("785"));
        tela.LBLPROCESSO = QStringLiteral("INICIAR");
        tela.INICIAR_TELA();
        // The key of an account no longer live.
        tela.LBLcCTA = QString::number(chave + 1000);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.TXTCONTA->text(), QString());
        QCOMPARE(tela.LBLSPS->text(), QString());
        QCOMPARE(tela.LBLSTATUS->text(), QString());
    }
};

ARV_TEST_MAIN(tst_ContasMovimentoModos)
#include "tst_contas_movimento_modos.moc"
