// The card payment sub-screen: what it reads from its opener, what it offers, the
// amount it accepts, and what it hands back.
#include "registro_teste.h"
#include "teste_main.h"

#include "finance/registrations/cards/financeiro_subfrmcartao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>

using namespace arv;
using namespace arv::cadastros;

namespace {

// A selling screen as the sub-screen sees it.
class AbridorTeste final : public AbridorCartao {
public:
    // The fields are public so that a test can change them before or after the screen opens: the
    // accessors read them at each call, which lets novoInicioPeloAbridor turn the same opener into
    // a new payment. The defaults give operation "4" and 15000 cents, shown as "150,00".
    QString titulo = QStringLiteral("VENDA CONSUMIDOR");
    QString opfi = QStringLiteral("4");
    texto::Dinheiro valor = texto::Dinheiro::deCentavos(15000);
    // Stays empty until the screen hands a payment over, so a refusal is checked with !recebido.
    // Read its members only once a payment has arrived: dereferencing an empty optional is
    // undefined behaviour.
    std::optional<PagamentoCartao> recebido;
    int recalculos = 0;
    int limpezas = 0;

    QString tituloAbridor() const override { return titulo; }
    QString operacaoFinanceira() const override { return opfi; }
    texto::Dinheiro valorAPagar() const override { return valor; }
    // Keeps a copy, so the payment can still be read after the click that delivered it has
    // returned. The counter tells a second delivery, which overwriting the copy would hide.
    void receberPagamentoCartao(const PagamentoCartao &p) override
    {
        recebido = p;
        ++recalculos;
    }
    void limparOperacaoFinanceira() override { ++limpezas; }
};

// Accepts several statements in one text, separated by semicolons, as init() passes them. The
// changes go straight to the database, so a screen that is already open learns of them at its next
// read.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Returned by reference, so limpar() on it empties the same list that later comparisons read.
teste::MensagensRoteirizadas &mensagens()
{
    return teste::Servicos::atual().mensagens;
}

db::Sessao sessaoTeste()
{
    // The date comes back as the payment's vencimento in umaContaConfirmaDeImediato, so changing
    // it here changes that expectation too.
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 1);
    return s;
}

// Opens the screen by its public opening function and takes the navigator's last screen. The cast
// gives null when that is of another type. The screen calls back into abridor when a button is
// clicked, so the opener has to live as long as the screen is in use.
FINANCEIRO_SUBFRMCARTAO *abrir(AbridorTeste &abridor)
{
    abrirFinanceiroSubfrmCartao(sessaoTeste(), abridor, nullptr);
    return qobject_cast<FINANCEIRO_SUBFRMCARTAO *>(teste::Servicos::atual().navegador.ultima());
}

// Picks an entry as a user does: setCurrentIndex() does not emit activated(), which Qt keeps for
// user choices, so it is emitted by hand. This also makes picking the entry already shown count as
// a choice, as variasContas needs for LOJA NORTE.
void escolher(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    // A failed check leaves this helper alone: the calling test goes on with its next line, with
    // the failure already recorded.
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

} // namespace

class tst_FinanceiroSubfrmCartao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so an account 33
    // added by one test is gone in the next.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FINZTR_ADM_CARTAO"),
                                           QStringLiteral("fin_opfi_receita_crpc_cadastro_cartao")});
        // Account 31 is live ('E') under administrator 2; account 32 is marked 'X' and must not be
        // offered. A test that adds nothing therefore has exactly one account to choose.
        rodar(QStringLiteral("INSERT INTO FINZTR_ADM_CARTAO (cAdmC, ADMINISTRADORA, SIT_REG) VALUES "
                             "(1, 'CREDIPAG', 'E'), (2, 'REDEPAY', 'E');"
                             "INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG) "
                             "VALUES (31, 'LOJA CENTRO', 2, 'E'), (32, 'LOJA ANTIGA', 1, 'X');"));
        // The tests compare the complete list of messages, so one left over from an earlier row
        // would fail them.
        teste::Servicos::atual().limpar();
    }

    // The one live card account is chosen at once; a brand button hands everything back.
    void umaContaConfirmaDeImediato()
    {
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        QVERIFY(t);
        QCOMPARE(t->FRAOPCAO->title(), QStringLiteral("CARTÃO DE CREDITO"));
        // The screen's procedure name at its top.
        const auto *selecao = t->findChild<QLabel *>(QStringLiteral("LBLSELECAO"));
        QVERIFY(selecao && !selecao->isHidden());
        QCOMPARE(selecao->text(), t->LBLSELECAO);
        QVERIFY(!t->LBLSELECAO.isEmpty());
        // With a single account there is nothing to choose, so the list is locked and the
        // administrator comes from account 31's cAdmC, 2, which is REDEPAY.
        QVERIFY(!t->CMBCONTA_CARTAO->isEnabled());
        QCOMPARE(t->CMBCONTA_CARTAO->currentText(), QStringLiteral("LOJA CENTRO"));
        QCOMPARE(t->LBLADMINISTRADORA->text(), QStringLiteral("REDEPAY"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("150,00"));
        QVERIFY(t->OPTTOTAL->isChecked());
        // isHidden() tells whether the frame itself was hidden, apart from the state of its
        // parents.
        QVERIFY(!t->FRACARTAO_CREDITO->isHidden());
        QVERIFY(t->FRACARTAO_DEBITO->isHidden());
        // The click runs the whole confirmation before it returns, so the payment, the dialog's
        // result and its visibility can be read at once.
        t->botaoBandeira(QStringLiteral("BTVISA"))->click();
        QVERIFY(mensagens().vistas().empty());
        QVERIFY(abridor.recebido);
        const PagamentoCartao &p = *abridor.recebido;
        QCOMPARE(p.cBandC, QStringLiteral("1"));
        QCOMPARE(p.operadora, QStringLiteral("VISA"));
        QCOMPARE(p.cAdmC, QStringLiteral("2"));
        QCOMPARE(p.NR_RCCD, QStringLiteral("31"));
        QCOMPARE(p.vencimento, QDate(2024, 6, 1));
        QCOMPARE(p.valor, texto::Dinheiro::deCentavos(15000));
        // One click, one delivery: a second one would repeat the opener's recalculation.
        QCOMPARE(abridor.recalculos, 1);
        QCOMPARE(t->result(), int(QDialog::Accepted));
        QVERIFY(!t->isVisible());
    }

    // The amount is money, above zero and not above the value to pay.
    void valor_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<qint64>("centavos"); // handed back; -1: refused
        QTest::addColumn<QString>("mensagem");
        const QString informar = QStringLiteral("FAVOR INFORMAR O VALOR !");
        const QString maior = QStringLiteral("O VALOR INFORMADO E MAIOR QUE O VALOR A PAGAR !");
        const QString invalido = QStringLiteral(
            "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
        // The upper limit is included: 150,00 is the full value to pay and passes, while 150,01 is
        // one cent above it and is refused.
        QTest::newRow("todo o valor") << "150,00" << qint64(15000) << "";
        QTest::newRow("um centavo a mais") << "150,01" << qint64(-1) << maior;
        QTest::newRow("um centavo") << "0,01" << qint64(1) << "";
        // The point must separate groups of three digits: in "1.00,00" it is followed by two, so
        // the text is refused as a number and not read as 100,00.
        QTest::newRow("parte com milhar") << "1.00,00" << qint64(-1) << invalido;
        QTest::newRow("inteiro") << "90" << qint64(9000) << "";
        QTest::newRow("zero") << "0,00" << qint64(-1) << informar;
        // A negative number is well formed, so it fails the "above zero" rule and gets the message
        // of a missing amount, as zero and the empty box do, not that of an invalid text.
        QTest::newRow("negativo") << "-10" << qint64(-1) << informar;
        QTest::newRow("vazio") << "" << qint64(-1) << informar;
        QTest::newRow("letras") << "DEZ" << qint64(-1) << invalido;
        QTest::newRow("duas virgulas") << "1,0,0" << qint64(-1) << invalido;
        // A third decimal is an amount: rounded to the cent, not refused.
        QTest::newRow("tres casas") << "10,001" << qint64(1000) << "";
        // Half a cent goes up: 10,005 becomes 1001 cents, while 10,001 above becomes 1000.
        QTest::newRow("tres casas, para cima") << "10,005" << qint64(1001) << "";
        // Refused by the limit: 150,005 is above 150,00 as typed and would round to 150,01.
        QTest::newRow("tres casas, acima do valor") << "150,005" << qint64(-1)
                                                    << "O VALOR INFORMADO E MAIOR QUE O VALOR A PAGAR !";
    }

    void valor()
    {
        QFETCH(QString, digitado);
        QFETCH(qint64, centavos);
        QFETCH(QString, mensagem);
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        // The amount can be edited only with the partial option: its frame is locked while the
        // total is chosen.
        t->OPTPARCIAL->click();
        QVERIFY(t->FRAVALOR->isEnabled());
        t->TXTVALOR->setText(digitado);
        t->botaoBandeira(QStringLiteral("BTMASTERCARD"))->click();
        // A refusal gives exactly one message, hands nothing over and leaves the screen open with
        // the amount still editable, so that the user can correct it.
        if (centavos < 0) {
            QCOMPARE(mensagens().textos(), QStringList{mensagem});
            QVERIFY(!abridor.recebido);
            QVERIFY(t->isVisible());
            QVERIFY(t->FRAVALOR->isEnabled());
            // Needed before the lines below, which read the received payment: on this path it is
            // empty.
            return;
        }
        QVERIFY(mensagens().vistas().empty());
        QCOMPARE(abridor.recebido->valor, texto::Dinheiro::deCentavos(centavos));
        QCOMPARE(abridor.recebido->operadora, QStringLiteral("MASTER CARD"));
        QCOMPARE(abridor.recebido->cBandC, QStringLiteral("2"));
    }

    // An edited amount stays, locked, when "PAGAMENTO TOTAL" is chosen again.
    void valorEditadoFica()
    {
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        t->OPTPARCIAL->click();
        t->TXTVALOR->setText(QStringLiteral("40,50"));
        // Going back to the total locks the frame but does not restore 150,00, so the 40,50 typed
        // before is what gets handed over.
        t->OPTTOTAL->click();
        QVERIFY(!t->FRAVALOR->isEnabled());
        // The brand goes by the button's own mapping, not by its name: BTCIELO hands over ELO with
        // code 5.
        t->botaoBandeira(QStringLiteral("BTCIELO"))->click();
        QCOMPARE(abridor.recebido->valor, texto::Dinheiro::deCentavos(4050));
        QCOMPARE(abridor.recebido->cBandC, QStringLiteral("5"));
        QCOMPARE(abridor.recebido->operadora, QStringLiteral("ELO"));
    }

    // Several accounts: the last is shown but none is chosen until the user picks.
    void variasContas()
    {
        // A second live account, under administrator 1, takes away the automatic choice made for a
        // single one.
        rodar(QStringLiteral("INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG) "
                             "VALUES (33, 'LOJA NORTE', 1, 'E')"));
        AbridorTeste abridor;
        abridor.opfi = QStringLiteral("5");
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        QVERIFY(t->CMBCONTA_CARTAO->isEnabled());
        // Two entries, 31 and 33: account 32 is marked 'X' and stays out.
        QCOMPARE(t->CMBCONTA_CARTAO->count(), 2);
        QCOMPARE(t->CMBCONTA_CARTAO->currentText(), QStringLiteral("LOJA NORTE"));
        // The empty administrator is what tells a shown account from a chosen one: LOJA NORTE is
        // on display, but nothing has been read for it yet.
        QCOMPARE(t->LBLADMINISTRADORA->text(), QString());
        QVERIFY(!t->FRACARTAO_DEBITO->isHidden());
        t->botaoBandeira(QStringLiteral("BTVISAELETROM"))->click();
        QCOMPARE(mensagens().textos(), QStringList{QStringLiteral("Por favor informe a Administradora do Cartao")});
        QVERIFY(!abridor.recebido);
        QVERIFY(t->isVisible());
        // Picks the entry already displayed. The text does not change, but the choice now loads
        // its administrator, CREDIPAG.
        escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA NORTE"));
        QCOMPARE(t->LBLADMINISTRADORA->text(), QStringLiteral("CREDIPAG"));
        // A brand picked in the list gives way to the button's own.
        escolher(t->CMBBANDEIRA, QStringLiteral("AURA"));
        QCOMPARE(t->LBLcBandC, QStringLiteral("6"));
        // The list had set code 6 for AURA; the button replaces it with 1, and the operator handed
        // over is VISA, so the last action decides.
        t->botaoBandeira(QStringLiteral("BTVISAELETROM"))->click();
        QCOMPARE(abridor.recebido->cBandC, QStringLiteral("1"));
        QCOMPARE(abridor.recebido->operadora, QStringLiteral("VISA"));
        QCOMPARE(abridor.recebido->NR_RCCD, QStringLiteral("33"));
        QCOMPARE(abridor.recebido->cAdmC, QStringLiteral("1"));
    }

    // The opener starts the screen again for another payment: nothing of the account
    // chosen for the first stays, and the kind and amount are the new payment's.
    void novoInicioPeloAbridor()
    {
        rodar(QStringLiteral("INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG) "
                             "VALUES (33, 'LOJA NORTE', 1, 'E')"));
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA NORTE"));
        QCOMPARE(t->LBLADMINISTRADORA->text(), QStringLiteral("CREDIPAG"));
        // The opener is changed while the screen is open. Nothing is pushed to the screen:
        // INICIAR_TELA() has to ask the opener again for the operation and the value.
        abridor.opfi = QStringLiteral("5");
        abridor.valor = texto::Dinheiro::deCentavos(8000);
        t->INICIAR_TELA();
        QCOMPARE(t->FRAOPCAO->title(), QStringLiteral("CARTÃO DE DEBITO"));
        QVERIFY(!t->FRACARTAO_DEBITO->isHidden());
        QVERIFY(t->FRACARTAO_CREDITO->isHidden());
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("80,00"));
        QCOMPARE(t->CMBCONTA_CARTAO->count(), 2);
        // The label and both codes must be emptied together. A code left behind would let the next
        // brand button pass with the account of the first payment.
        QCOMPARE(t->LBLADMINISTRADORA->text(), QString());
        QCOMPARE(t->LBLNR_RCCD, QString());
        QCOMPARE(t->LBLcAdmC, QString());
        t->botaoBandeira(QStringLiteral("BTVISAELETROM"))->click();
        QCOMPARE(mensagens().textos(), QStringList{QStringLiteral("Por favor informe a Administradora do Cartao")});
        QVERIFY(!abridor.recebido);
        // Clears the refusal already checked, so that the next comparison sees the amount's
        // message alone.
        mensagens().limpar();
        // The new payment's value bounds the amount.
        escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA CENTRO"));
        t->OPTPARCIAL->click();
        // 100,00 would fit the first payment's 150,00 but not the new 80,00, so the refusal proves
        // that the limit was read again.
        t->TXTVALOR->setText(QStringLiteral("100,00"));
        t->botaoBandeira(QStringLiteral("BTVISAELETROM"))->click();
        QCOMPARE(mensagens().textos(), QStringList{QStringLiteral("O VALOR INFORMADO E MAIOR QUE O VALOR A PAGAR !")});
        QVERIFY(!abridor.recebido);
        t->TXTVALOR->setText(QStringLiteral("80,00"));
        t->botaoBandeira(QStringLiteral("BTVISAELETROM"))->click();
        QVERIFY(abridor.recebido);
        QCOMPARE(abridor.recebido->NR_RCCD, QStringLiteral("31"));
        QCOMPARE(abridor.recebido->cAdmC, QStringLiteral("2"));
        QCOMPARE(abridor.recebido->valor, texto::Dinheiro::deCentavos(8000));
    }

    // An account picked after it left the register (another workstation deleted it)
    // hands nothing of the account picked before it.
    void contaQueSaiuNaoLevaAAnterior()
    {
        rodar(QStringLiteral("INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, SIT_REG) "
                             "VALUES (33, 'LOJA NORTE', 1, 'E')"));
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA CENTRO"));
        QCOMPARE(t->LBLADMINISTRADORA->text(), QStringLiteral("REDEPAY"));
        // Marked after the list was loaded, so the screen still offers LOJA NORTE although its row
        // is no longer live.
        rodar(QStringLiteral("UPDATE fin_opfi_receita_crpc_cadastro_cartao SET SIT_REG = 'X' WHERE NR_RCCD = 33"));
        escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA NORTE"));
        // The read finds no live row, and the REDEPAY data of the account picked before has to go
        // with it. The brand button then refuses as if no account had been chosen.
        QCOMPARE(t->LBLADMINISTRADORA->text(), QString());
        QCOMPARE(t->LBLNR_RCCD, QString());
        QCOMPARE(t->LBLcAdmC, QString());
        t->botaoBandeira(QStringLiteral("BTMASTERCARD"))->click();
        QCOMPARE(mensagens().textos(), QStringList{QStringLiteral("Por favor informe a Administradora do Cartao")});
        QVERIFY(!abridor.recebido);
        QVERIFY(t->isVisible());
    }

    // The account's administrator read fails under the account choice's own tag, also
    // when the start-up chooses the only account itself.
    void falhaDaContaEscolhida_data()
    {
        QTest::addColumn<bool>("variasContas");
        QTest::newRow("only account, at start-up") << false;
        QTest::newRow("one of several, picked") << true;
    }
    void falhaDaContaEscolhida()
    {
        QFETCH(bool, variasContas);
        if (variasContas)
            rodar(QStringLiteral("INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, CONTA_CARTAO, cAdmC, "
                                 "SIT_REG) VALUES (33, 'LOJA NORTE', 1, 'E')"));
        // The error record and the shutdown state are both emptied first, so that the single entry
        // and the shutdown checked below come from this run.
        teste::limparRegistroErros();
        teste::Servicos::atual().encerramento.limpar();
        // With the administrators' table away, the accounts still load and only the read made for
        // the chosen account fails.
        rodar(QStringLiteral("RENAME TABLE FINZTR_ADM_CARTAO TO tst_fora_catalogo"));
        // Runs on each way out, including the return inside a failed QVERIFY. Without it the table
        // would stay renamed and init() of the next row would fail on it; the shutdown state is
        // emptied so that it does not reach the next test.
        const auto voltar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE tst_fora_catalogo TO FINZTR_ADM_CARTAO"));
            teste::Servicos::atual().encerramento.limpar();
        });
        AbridorTeste abridor;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        QVERIFY(t);
        if (variasContas)
            escolher(t->CMBCONTA_CARTAO, QStringLiteral("LOJA NORTE"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One entry, with the same tag in both rows: the automatic choice at start-up goes through
        // the same handler as a pick by the user.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("F-0531-00011"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("CMBCONTA_CARTAO_Click"));
    }

    // The financial operation names the frame of brands; any other offers nothing.
    void quadroPorOperacao_data()
    {
        QTest::addColumn<QString>("opfi");
        QTest::addColumn<QString>("quadro"); // empty: none
        QTest::addColumn<QString>("legenda");
        QTest::newRow("credito") << "4" << "FRACARTAO_CREDITO" << "CARTÃO DE CREDITO";
        QTest::newRow("debito") << "5" << "FRACARTAO_DEBITO" << "CARTÃO DE DEBITO";
        QTest::newRow("refeicao") << "23" << "FRACARTAO_REFEICAO" << "VALE REFEIÇÃO";
        // Operation "1" has no frame of brands, so the title, the accounts and the brands all stay
        // empty.
        QTest::newRow("dinheiro") << "1" << "" << "";
    }

    void quadroPorOperacao()
    {
        QFETCH(QString, opfi);
        QFETCH(QString, quadro);
        QFETCH(QString, legenda);
        AbridorTeste abridor;
        abridor.opfi = opfi;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        QCOMPARE(t->FRAOPCAO->title(), legenda);
        // Goes through each group box whose name starts with FRACART and wants it shown exactly
        // when it is the expected one. With an empty expected name, all of them must be hidden.
        for (QGroupBox *g : t->findChildren<QGroupBox *>())
            if (g->objectName().startsWith(u"FRACART"))
                QCOMPARE(!g->isHidden(), g->objectName() == quadro);
        // One account, because init() leaves a single live one; none is loaded when the operation
        // has no frame.
        QCOMPARE(t->CMBCONTA_CARTAO->count(), quadro.isEmpty() ? 0 : 1);
        QCOMPARE(t->CMBBANDEIRA->count() > 0, !quadro.isEmpty());
    }

    // Cancel empties the financial operation of "VENDA CONSUMIDOR" alone; an unknown
    // title is read nothing from.
    void cancelar_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("limpezas");
        QTest::addColumn<QString>("valor");
        QTest::newRow("venda consumidor") << "VENDA CONSUMIDOR" << 1 << "150,00";
        QTest::newRow("pedido consumidor") << "PEDIDO CONSUMIDOR" << 0 << "150,00";
        QTest::newRow("cmer venda") << "CMER VENDA" << 0 << "150,00";
        // For a title the screen does not know, the value is not asked for either: the amount box
        // stays empty instead of showing 150,00.
        QTest::newRow("outra tela") << "OUTRA TELA" << 0 << "";
    }

    void cancelar()
    {
        QFETCH(QString, titulo);
        QFETCH(int, limpezas);
        QFETCH(QString, valor);
        AbridorTeste abridor;
        abridor.titulo = titulo;
        QPointer<FINANCEIRO_SUBFRMCARTAO> t = abrir(abridor);
        QCOMPARE(t->TXTVALOR->text(), valor);
        QVERIFY(t->BtCancela->isVisible());
        t->BtCancela->click();
        // The counter tells "not called" from "called", and would show a double call as 2.
        QCOMPARE(abridor.limpezas, limpezas);
        QVERIFY(!abridor.recebido);
        QCOMPARE(t->result(), int(QDialog::Rejected));
        // Cancelling closes this screen alone; it must not take the path that ends the program
        // after an error.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }
};

ARV_TEST_MAIN(tst_FinanceiroSubfrmCartao)
#include "tst_financeiro_subfrmcartao.moc"
