// The central cash screen driven through its widgets: the start view, the way from
// an action and a vault to a saved withdrawal, transfer and deposit with the
// balances shown after each, the cheque picked from the vault's items, the checks
// of each mode in their order, and the vault's queries.
#include "teste_main.h"
#include "../../ledger/fixture_lancamentos.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

using arv::teste::retratar;

using namespace arv;
using teste::lancamentos::lista;
using teste::lancamentos::rodar;
using teste::clicarLinha;
using teste::escolher;
using namespace arv::tesouraria;

namespace {

// The day every session here is opened with. The "10/06/2024" expected in the date boxes of the
// withdrawal, transfer and deposit is this date in the screen's format.
const QDate kSessao(2024, 6, 10);

// Reads the stored balance row of COFRE A as one text, the columns joined by "|" in the order of
// the SELECT: total, cash, cheque, card, vale. The set-up row therefore reads
// "1750.00|1000.00|750.00|0.00|0.00". It looks at the table, not at the labels, so it proves what
// was saved rather than what is displayed.
QString saldos()
{
    return lista(QStringLiteral("SELECT SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, SALDO_VALE "
                                "FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE A'"));
}

// The services shared by the tests of the run: the messages shown, the recorded end of the program
// and the windows opened. Being shared, they carry over from step to step, which is why the tests
// clear them before an action whose messages they count.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Gives each screen its own session value with the same fixed data, so no test depends on what an
// earlier one did with its session.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.empresa = QStringLiteral("EMPRESA TESTE LTDA");
    s.data = kSessao;
    return s;
}

// Opens the screen without the navigator. INICIAR_TELA runs before show, so the window appears
// already in its start view. The caller owns the screen, and it is destroyed when the test
// function returns, also when a failed check returns early.
std::unique_ptr<FINANCEIRO_FRMCXCENTRAL> abrir()
{
    auto t = std::make_unique<FINANCEIRO_FRMCXCENTRAL>(sessao());
    t->INICIAR_TELA();
    t->show();
    return t;
}

// The screen in an action with the vault chosen.
std::unique_ptr<FINANCEIRO_FRMCXCENTRAL> abrirEm(const QString &acao)
{
    // The action goes first and the vault second, the same order a user follows; the type list
    // sits in a frame that stays disabled until the vault is chosen.
    auto t = abrir();
    escolher(t->CMBSEL, acao);
    escolher(t->CMBCXCENTRAL, QStringLiteral("COFRE A"));
    return t;
}

// Collects the shown texts of one column from top to bottom. Row 0 is the header, so the data
// starts at row 1, and a grid holding nothing but its header (linhas() equal to 1) gives an empty
// list.
QStringList colunaDaGrade(const ui::Grade &g, int coluna)
{
    QStringList r;
    // Starts at 1 to leave the header out; the same numbering applies to the rows passed to
    // clicarLinha.
    for (int l = 1; l < g.linhas(); ++l)
        r << g.texto(l, coluna);
    return r;
}

} // namespace

// Drives the real screen against the test database. The fixed records are entered once in
// initTestCase(), while init() resets the balances, the vault's items and the movements before
// each test, so the tests can run alone or in any order. Each test makes its choices through the
// widgets and then compares labels, grids, messages and table contents.
class tst_FinanceiroFrmcxcentral : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stock buttons carry the screen's own names.
    void nomesDosBotoes_data()
    {
        // The button travels as an int because the enumeration is not registered as a type for
        // test data; the test casts it back.
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("nome");
        // The names are compared letter for letter, capitals included: the enumerator BTSALVAR
        // goes with the name "BtSalvar", and BtCancelar with "BTCANCELAR".
        QTest::newRow("BtSalvar") << int(ui::Tela::Botao::BTSALVAR) << QStringLiteral("BtSalvar");
        QTest::newRow("BTCANCELAR") << int(ui::Tela::Botao::BtCancelar) << QStringLiteral("BTCANCELAR");
        QTest::newRow("btajuda") << int(ui::Tela::Botao::BTAJUDA) << QStringLiteral("btajuda");
        QTest::newRow("BTSAIR") << int(ui::Tela::Botao::BTSAIR) << QStringLiteral("BTSAIR");
    }
    void nomesDosBotoes()
    {
        QFETCH(int, botao);
        QFETCH(QString, nome);
        auto t = abrir();
        QPushButton *b = t->botao(static_cast<ui::Tela::Botao>(botao));
        QCOMPARE(b->objectName(), nome);
        // Looking the name up from the screen must lead back to the very same button, which would
        // fail if another push button found earlier carried that name.
        QCOMPARE(t->findChild<QPushButton *>(nome), b);
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The helper supplies the data rows, among them the "ultimo" column that the test fetches.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        auto t = abrir();
        // The same title goes in as the last one handed over and must come out of the help call.
        // If the screen passed a title of its own, the result would differ from the one given.
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->botao(ui::Tela::Botao::BTAJUDA), ultimo), ultimo);
    }

    // Runs once before all tests. The tables filled here are not among those init() empties, so
    // these rows stay for the whole run and no test may change them without putting them back.
    void initTestCase()
    {
        // The deletions free the fixed keys 1 and 2 and remove open sessions left in the table,
        // and INSERT IGNORE accepts a year that is already there. BB TESTE 1 and BANCO TESTE share
        // cCTA 1, which links the current account to the bank account. CAIXA 01 gets the open
        // session 77 and CAIXA 02 gets none, and several tests rely on that difference.
        rodar(QStringLiteral(
            "INSERT IGNORE INTO ARVENTIS_ANOS (ANO) VALUES ('2024');"
            "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE A', 'E'), ('COFRE B', 'E');"
            "DELETE FROM FIN_CONTA WHERE cCTA IN (1, 2);"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES (1, 'BANCO TESTE', 1, 785, 'E');"
            "INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, cCTA, SIT_REG) VALUES ('BB TESTE 1', 1, 'E');"
            "INSERT INTO FIN_CTACXA_CADCTACAIXA (CONTA_INTERNA, SIT_REG) VALUES ('CAIXA 01', 'E'), ('CAIXA 02', 'E');"
            "DELETE FROM FIN_CTACXA_SALDO;"
            "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SIT_CXA, SIT_REG) VALUES "
            "(77, 'CAIXA 01', 'A', 'E');"));
    }

    // Qt Test calls this before each test function and again before each data row, so a row that
    // saves something cannot alter the balances the next row starts from.
    void init()
    {
        // Empties the tables the movements and queries write to or read from. A table newly
        // written by the screen has to be added here, or its rows would leak into the counts of
        // later tests.
        teste::BancoTeste::atual().limpar(
            QStringLiteral("arventis"),
            {QStringLiteral("FIN_CTACXACTRAL_SALDO"), QStringLiteral("COFRE"), QStringLiteral("FIN_MOVIMENTO"),
             QStringLiteral("RELMOVIMENTO"), QStringLiteral("FIN_CTACXACTRAL_SAIDA"),
             QStringLiteral("FIN_CTACXACTRAL_SAIDA_RELDADOS"), QStringLiteral("FIN_CTACC"),
             QStringLiteral("FIN_CTACC_SALDO"), QStringLiteral("FIN_CTACXA"), QStringLiteral("FIN_CONTA_MOVE"),
             QStringLiteral("FIN_CONTA_MOVE_SAQUE"), QStringLiteral("FIN_CONTA_MOVE_DEPO"),
             QStringLiteral("RELSANGRIA")});
        // The balance row and the items agree: 1000.00 in cash, and 500.00 + 250.00 = 750.00 in
        // cheques, make 1750.00. Item 3 is the oldest by date though last by number, so a list in
        // date order can be told from one in item order. Changing an amount here shifts nearly all
        // expected balances below.
        rodar(QStringLiteral(
            "INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, "
            "SALDO_VALE) VALUES ('COFRE A', 1750.00, 1000.00, 750.00, 0, 0);"
            "INSERT INTO COFRE (NR_COFRE, NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, OPERACAO_FINANCEIRA, NR_FATURA, "
            "NR_CHQ, FANTASIA_BANCO, SIT_REG) VALUES "
            "(1, 'COFRE A', '01/06/2024', 'COFRE A', 1000.00, 'DINHEIRO', NULL, NULL, NULL, 'E'),"
            "(2, 'COFRE A', '03/06/2024', 'CLIENTE UM', 500.00, 'CHEQUE', 501, '850001', 'BANCO DO BRASIL', 'E'),"
            "(3, 'COFRE A', '05/05/2024', 'CLIENTE DOIS', 250.00, 'CHEQUE', 502, '000044', 'ITAU', 'E');"));
        // Done last, so that a test starts with no recorded messages from the one before.
        servicos().limpar();
    }

    // The start view before any choice: the process reads INICIAR, only the way out is offered and
    // the tabs are hidden.
    void inicio()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("CAIXA CENTRAL"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLAJUDA->text(),
                 QStringLiteral("SELECIONE UM CAIXA CENTRAL E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
        // The order matters as well as the content: here MANUTENÇÃO comes second, while after
        // choosing the query the same four actions are listed with it last.
        QStringList acoes;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            acoes << t->CMBSEL->itemText(i);
        QCOMPARE(acoes, QStringList({"CONSULTA", "MANUTENÇÃO", "RETIRADA", "SAQUE CONTA"}));
        // isVisibleTo asks whether the button would show once the screen itself is shown, so the
        // answer does not depend on the state of the window on the desktop.
        QVERIFY(t->botao(ui::Tela::Botao::BTSAIR)->isVisibleTo(t.get()));
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
        QVERIFY(!t->BtLocal->isVisibleTo(t.get()));
        QVERIFY(!t->TABGERAL->isVisibleTo(t.get()));
        retratar(*t, QStringLiteral("cxcentral_inicio"));
    }

    // The vault is chosen once and stays; its balances show.
    void escolhaDoCofre()
    {
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("SAQUE CONTA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SAQUE"));
        // The type and option frame is closed until a vault is chosen, so no movement can be begun
        // without one.
        QVERIFY(!t->FRAOPCAO1->isEnabled());
        QVERIFY(!t->GRIDCOFRE->isVisibleTo(t.get()));
        escolher(t->CMBCXCENTRAL, QStringLiteral("COFRE A"));
        // The vault list locks itself after the choice, which keeps the balances on display and
        // the vault of the movement the same.
        QVERIFY(!t->CMBCXCENTRAL->isEnabled());
        QVERIFY(t->FRAOPCAO1->isEnabled());
        // The vault brings the query grid along, whatever the action.
        QVERIFY(t->GRIDCOFRE->isVisibleTo(t.get()));
        // The labels use the Brazilian format, with a dot for thousands and a comma for decimals,
        // while the table's text reads 1750.00.
        QCOMPARE(t->LBLSALDOATUAL->text(), QStringLiteral("1.750,00"));
        QCOMPARE(t->LBLDINHEIRO->text(), QStringLiteral("1.000,00"));
        QCOMPARE(t->LBLCHEQUE->text(), QStringLiteral("750,00"));
        QCOMPARE(t->LBLVALE->text(), QStringLiteral("0,00"));
        // Cancelling drops the action but not the vault: after the next action is picked, COFRE A
        // is still current and its balances show without being chosen again.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t->CMBSEL, QStringLiteral("RETIRADA"));
        QCOMPARE(t->CMBCXCENTRAL->currentText(), QStringLiteral("COFRE A"));
        QVERIFY(t->FRASALDO->isVisibleTo(t.get()));
    }

    // Three movements in one screen, each starting from the balances the previous one left: the
    // total goes 1750.00, 2050.00, 1899.50, 750.00. The steps cannot be reordered without
    // recalculating each expected value. The vault is chosen only once, since it outlives each
    // save.
    void saqueTransferenciaEDeposito()
    {
        // Bank to vault, by card.
        auto t = abrirEm(QStringLiteral("SAQUE CONTA"));
        escolher(t->CMBTIPO, QStringLiteral("S.CARTAO"));
        // Choosing the type locks the action list, so the action cannot change under a movement
        // already begun.
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(!t->FRACHEQUE->isVisibleTo(t.get()));
        QCOMPARE(t->MSKDATASAQUE->texto(), QStringLiteral("10/06/2024"));
        retratar(*t, QStringLiteral("cxcentral_saque"));
        // Typed key by key, so the box's handling of keys takes part, unlike with setText.
        QTest::keyClicks(t->TXTVALORSAQUE, QStringLiteral("300"));
        escolher(t->CMBCCORRENTE, QStringLiteral("BB TESTE 1"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // The 300.00 drawn by card enter the vault as cash: 1000.00 + 300.00 = 1300.00, and the
        // total 1750.00 + 300.00 = 2050.00. The card column stays at zero.
        QCOMPARE(saldos(), QStringLiteral("2050.00|1300.00|750.00|0.00|0.00"));
        // A successful save returns the screen to its start view with no action selected, and this
        // is how the test tells it from a refused one.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->currentIndex(), -1);

        // Vault to an operator cash, in cash.
        escolher(t->CMBSEL, QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, QStringLiteral("TRANSFERENCIA P/CAIXA"));
        // Cash is preselected for a transfer, so the item list is already filled without a choice
        // in CMBOPERACAO.
        QCOMPARE(t->CMBOPERACAO->currentText(), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->MSKDATATRCX->texto(), QStringLiteral("10/06/2024"));
        // A single row of 1.300,00: the drawn 300.00 show up in the one cash row, not as a second
        // row.
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 2), QStringList{QStringLiteral("1.300,00")});
        escolher(t->CMBCTAINTER, QStringLiteral("CAIXA 01"));
        // The session number comes from the row of CAIXA 01 in FIN_CTACXA_SALDO entered by
        // initTestCase().
        QCOMPARE(t->LBLNROP->text(), QStringLiteral("77"));
        retratar(*t, QStringLiteral("cxcentral_transferencia"));
        // One decimal is enough: "150,5" is taken as 150.50.
        QTest::keyClicks(t->TXTVLTRANSF, QStringLiteral("150,5"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // 2050.00 - 150.50 = 1899.50 in total and 1300.00 - 150.50 = 1149.50 in cash.
        QCOMPARE(saldos(), QStringLiteral("1899.50|1149.50|750.00|0.00|0.00"));
        // The other side of the transfer: the amount that left the vault is a deposit in the
        // operator's cash, under the session shown on the screen.
        QCOMPARE(lista(QStringLiteral("SELECT NR_OPCXA, CONTA_INTERNA, vDEPO, OPERACAO_FINANCEIRA FROM FIN_CTACXA")),
                 QStringLiteral("77|CAIXA 01|150.50|DINHEIRO"));

        // Vault to bank: one centavo over the cash is refused, all of it passes.
        escolher(t->CMBSEL, QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, QStringLiteral("DEPOSITO C.CORRENTE"));
        QCOMPARE(t->MSKDATAPAGO->texto(), QStringLiteral("10/06/2024"));
        retratar(*t, QStringLiteral("cxcentral_deposito"));
        // The limit is the cash, not the total: 1149,51 is well below the 1899.50 of the vault but
        // one centavo above its 1149.50 in cash.
        QTest::keyClicks(t->TxtVlPago, QStringLiteral("1149,51"));
        escolher(t->CMBCONTA, QStringLiteral("BANCO TESTE"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL!"));
        // A refusal leaves the screen in the withdrawal with its choices in place, so the amount
        // alone can be corrected and saved again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("RETIRADA"));
        QCOMPARE(saldos(), QStringLiteral("1899.50|1149.50|750.00|0.00|0.00"));
        // setText replaces the refused amount, where typing would be added to it. The thousands
        // dot is accepted as part of the amount.
        t->TxtVlPago->setText(QStringLiteral("1.149,50"));
        // The refusal's message is cleared first; otherwise the empty list expected after the
        // second save could not be met.
        servicos().mensagens.limpar();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // Exactly the available cash may go: 1149.50 - 1149.50 leaves 0.00, and 1899.50 - 1149.50
        // leaves the 750.00 in cheques.
        QCOMPARE(saldos(), QStringLiteral("750.00|0.00|750.00|0.00|0.00"));
        // The account had no balance row before this test. The withdrawal took 300.00 from it and
        // the deposit brought 1149.50, so 1149.50 - 300.00 = 849.50, kept in a single row for the
        // day. It also shows that the choice BANCO TESTE reaches the account BB TESTE 1.
        QCOMPARE(lista(QStringLiteral("SELECT DT_MOVE, SALDO_ATUAL FROM FIN_CTACC_SALDO WHERE CONTA_CORRENTE = "
                                      "'BB TESTE 1'")),
                 QStringLiteral("10/06/2024|849.50"));
    }

    // A failure of the running bank balance reaches the error registry under that
    // writer's tag and name, and the program ends; nothing of the withdrawal stays.
    void falhaNoSaldoDoBancoRegistrada()
    {
        // The form is filled completely before the fault is set up, so the save is the only step
        // that can meet it.
        auto t = abrirEm(QStringLiteral("SAQUE CONTA"));
        escolher(t->CMBTIPO, QStringLiteral("S.CARTAO"));
        QTest::keyClicks(t->TXTVALORSAQUE, QStringLiteral("300"));
        escolher(t->CMBCCORRENTE, QStringLiteral("BB TESTE 1"));
        // The trigger is created with the database name spelled out, and that name is asked for
        // because the test database need not be called "arventis".
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // Makes each insert into the bank balance table fail with a general SQL error. The
        // withdrawal's other writes are untouched by it, so what remains of them afterwards shows
        // whether they were undone together.
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_saldo BEFORE INSERT ON %1.FIN_CTACC_SALDO FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                .arg(banco));
        // Emptied just before the save, so the single row expected below can come only from it.
        teste::limparRegistroErros();
        servicos().encerramento.limpar();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // Dropped before the first check: a failing QVERIFY or QCOMPARE returns at once, and a
        // trigger left behind would break every later test that saves to this table.
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_saldo").arg(banco));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one entry: the failure is registered once, by the writer where it happened, and
        // not again by its callers.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("F-0053-00012"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("GRAVAR_SALDOATUAL"));
        // The movement table was emptied by init(), so a zero here means the failed save left no
        // movement behind.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_MOVIMENTO")), QStringLiteral("0"));
        servicos().encerramento.limpar();
    }

    // The query lists the four actions again, the query chosen; the vault's items
    // list their day in its own width, widened only as far as the day needs.
    void consultaEItensDoCofre()
    {
        auto t = abrirEm(QStringLiteral("CONSULTA"));
        QStringList acoes;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            acoes << t->CMBSEL->itemText(i);
        // After the query is chosen the list is refilled in another order, so its index no longer
        // points to the same action as in the start view; the check on the current text makes sure
        // the choice survived.
        QCOMPARE(acoes, QStringList({"CONSULTA", "RETIRADA", "SAQUE CONTA", "MANUTENÇÃO"}));
        QCOMPARE(t->CMBSEL->currentText(), QStringLiteral("CONSULTA"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t->CMBSEL, QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, QStringLiteral("TRANSFERENCIA P/CAIXA"));
        escolher(t->CMBOPERACAO, QStringLiteral("CHEQUE"));
        // larguraColuna gives the width the screen assigned to the column, while columnWidth below
        // is the width in pixels really used, which may be larger.
        QCOMPARE(t->GRIDMOVIMENTO->larguraColuna(0), 1100);
        // Measured in the grid's own font, so the bounds hold whatever font the test machine has:
        // at least one full date wide, but less than two.
        const QFontMetrics fm(t->GRIDMOVIMENTO->font());
        QVERIFY(t->GRIDMOVIMENTO->columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("03/06/2024")));
        QVERIFY(t->GRIDMOVIMENTO->columnWidth(0) < fm.horizontalAdvance(QStringLiteral("03/06/2024")) * 2);
    }

    // The vault's items for a withdrawal: cash rows show the cash listed so far, a row
    // of no value its deposit, a row of unknown value nothing; the value clicked is
    // the one shown.
    void valoresDosItensDoCofre_data()
    {
        // "valores" is the expected amount column from top to bottom, "clicada" the grid row to
        // click, with 0 for no click, and "transferido" the text the value box must then hold.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<int>("clicada");
        QTest::addColumn<QString>("transferido");
        // Items in order: 1000.00, then 1000.00 + 100.00 = 1.100,00, then + 50.00 = 1.150,00. The
        // item of value 0 shows its deposit of 35,00, and the one of NULL value stays blank
        // although it has a deposit of 40.00. Row 3 is the item of 50.00, yet clicking it must
        // bring the running 1.150,00.
        QTest::newRow("cash for a cash box") << "TRANSFERENCIA P/CAIXA" << "DINHEIRO"
                                             << QStringList({"1.000,00", "1.100,00", "1.150,00", "35,00", ""}) << 3
                                             << "1.150,00";
        // With no kind of money chosen, all open items are listed by item number. Each cheque
        // shows its own value and does not enter the running cash: after the cheques of 500, 250
        // and 80, the next cash row continues from 1.000,00 to 1.100,00.
        QTest::newRow("deposit, every kind") << "DEPOSITO C.CORRENTE" << ""
                                             << QStringList({"1.000,00", "500,00", "250,00", "80,00", "1.100,00",
                                                             "1.150,00", "35,00", ""})
                                             << 0 << "";
    }
    void valoresDosItensDoCofre()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, operacao);
        QFETCH(QStringList, valores);
        QFETCH(int, clicada);
        QFETCH(QString, transferido);
        // Added to the three items of init(), each for one case: another cheque, two more cash
        // items, a value of zero with a deposit, a NULL value with a deposit, and a cash item of
        // status 'F' that must not be listed at all.
        rodar(QStringLiteral(
            "INSERT INTO COFRE (NR_COFRE, NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, vDEPO, OPERACAO_FINANCEIRA, "
            "NR_FATURA, SIT_REG) VALUES "
            "(4, 'COFRE A', '06/06/2024', 'CLIENTE TRES', 80.00, NULL, 'CHEQUE', 503, 'E'),"
            "(5, 'COFRE A', '06/06/2024', 'CLIENTE QUATRO', 100.00, NULL, 'DINHEIRO', 504, 'E'),"
            "(6, 'COFRE A', '07/06/2024', 'CLIENTE CINCO', 50.00, NULL, 'DINHEIRO', 505, 'E'),"
            "(7, 'COFRE A', '07/06/2024', 'CLIENTE SEIS', 0, 35.00, 'DINHEIRO', 506, 'E'),"
            "(8, 'COFRE A', '08/06/2024', 'CLIENTE SETE', NULL, 40.00, 'DINHEIRO', 507, 'E'),"
            "(9, 'COFRE A', '08/06/2024', 'CLIENTE OITO', 70.00, NULL, 'DINHEIRO', 508, 'F')"));
        auto t = abrirEm(QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, tipo);
        // The deposit rows leave this empty, and then CMBOPERACAO is not touched.
        if (!operacao.isEmpty())
            escolher(t->CMBOPERACAO, operacao);
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 2), valores);
        // Column 7 must be blank in all the listed rows; the expected list is built as long as the
        // amounts, so the number of rows is compared too.
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 7), QStringList(valores.size(), QString()));
        if (clicada > 0) {
            clicarLinha(t->GRIDMOVIMENTO, clicada);
            QCOMPARE(t->TXTVLTRANSF->text(), transferido);
            // 505 is the NR_FATURA of the item of 50.00 in row 3, so the click remembers the item
            // itself even though the amount shown is the running one. A data row that clicks
            // elsewhere would need its own expected number.
            QCOMPARE(t->mNR_FATURA_SEL, std::optional<qint32>(505));
        }
    }

    // A cheque is moved by picking its item: the row supplies both the amount and the invoice
    // number, and the save closes exactly that item.
    void transferenciaDeChequeEscolhidoNaLista()
    {
        auto t = abrirEm(QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, QStringLiteral("TRANSFERENCIA P/CAIXA"));
        escolher(t->CMBOPERACAO, QStringLiteral("CHEQUE"));
        // With a cheque the value box is closed to typing, so the amount can come only from the
        // row clicked.
        QVERIFY(!t->TXTVLTRANSF->isEnabled());
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 5), QStringList({"501", "502"}));
        // Row 2 is the second item, invoice 502 of 250.00; taking the second rather than the first
        // shows that the click decides, not a default.
        clicarLinha(t->GRIDMOVIMENTO, 2);
        QCOMPARE(t->TXTVLTRANSF->text(), QStringLiteral("250,00"));
        QCOMPARE(t->mNR_FATURA_SEL, std::optional<qint32>(502));
        retratar(*t, QStringLiteral("cxcentral_transf_cheque"));
        escolher(t->CMBCTAINTER, QStringLiteral("CAIXA 02"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // Only the cheque side moves: 750.00 - 250.00 = 500.00 and 1750.00 - 250.00 = 1500.00,
        // with the cash still at 1000.00.
        QCOMPARE(saldos(), QStringLiteral("1500.00|1000.00|500.00|0.00|0.00"));
        // The item is not deleted: its status goes from 'E' to 'F' and it keeps the account it
        // went to, which takes it out of later lists of open items.
        QCOMPARE(lista(QStringLiteral("SELECT SIT_REG, CONTA_DESTINO FROM COFRE WHERE NR_FATURA = 502")),
                 QStringLiteral("F|CAIXA 02"));
        // CAIXA 02 has no open session, so the transfer is saved with a NULL session number. The
        // cheque number keeps its leading zeros because it is handled as text.
        QCOMPARE(lista(QStringLiteral("SELECT NR_OPCXA, NR_CHQ FROM FIN_CTACXA")), QStringLiteral("<null>|000044"));
    }

    // A manager's withdrawal lists the vault's items of the kind of money chosen in its
    // own frame, not the transfer's, and opens its value box for cash only. The kind is
    // not among those the screen offers, and it saves nothing.
    void retiradaDoGerente()
    {
        // The first half records which types and kinds of money are offered; the second reaches
        // the manager's view by adding its entry to the list by hand.
        auto t = abrirEm(QStringLiteral("RETIRADA"));
        QStringList tipos, operacoes;
        for (int i = 0; i < t->CMBTIPO->count(); ++i)
            tipos << t->CMBTIPO->itemText(i);
        QCOMPARE(tipos, QStringList({"TRANSFERENCIA P/CAIXA", "DEPOSITO C.CORRENTE"}));
        for (int i = 0; i < t->CMBOPERACAO1->count(); ++i)
            operacoes << t->CMBOPERACAO1->itemText(i);
        QCOMPARE(operacoes, QStringList({"DINHEIRO", "CHEQUE", "C.CREDITO", "VALE"}));
        escolher(t->CMBTIPO, QStringLiteral("TRANSFERENCIA P/CAIXA"));
        QCOMPARE(t->CMBOPERACAO->currentText(), QStringLiteral("DINHEIRO"));
        // The manager's frame must stay hidden during a transfer. isVisible can be used here
        // because abrir() has shown the window.
        QVERIFY(!t->FRAGERENTE->isVisible());

        // The test adds the entry itself, since the list checked above does not offer it; the
        // screen then reacts to the text chosen.
        t->CMBTIPO->addItem(QStringLiteral("GERENTE"));
        escolher(t->CMBTIPO, QStringLiteral("GERENTE"));
        QVERIFY(t->FRAGERENTE->isVisible());
        QVERIFY(!t->FRATRANSFCAIXA->isVisible());
        QCOMPARE(t->LBLDATASAQUE->text(), QStringLiteral("10/06/2024"));
        QCOMPARE(t->TXTVLSAQUE->text(), QString());
        // No kind of money chosen yet: no item matches.
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("NAO HA MOVIMENTO"));
        // One row is the header alone, so the grid is empty.
        QCOMPARE(t->GRIDMOVIMENTO->linhas(), 1);

        escolher(t->CMBOPERACAO1, QStringLiteral("CHEQUE"));
        QVERIFY(t->FRADADOSCOFRE->isVisible());
        // Both open cheques, in item order, the same list the transfer shows for this kind of
        // money.
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 5), QStringList({"501", "502"}));
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 2), QStringList({"500,00", "250,00"}));
        QVERIFY(!t->TXTVLSAQUE->isEnabled());
        retratar(*t, QStringLiteral("cxcentral_gerente"));

        escolher(t->CMBOPERACAO1, QStringLiteral("DINHEIRO"));
        QCOMPARE(colunaDaGrade(*t->GRIDMOVIMENTO, 2), QStringList{QStringLiteral("1.000,00")});
        QVERIFY(t->TXTVLSAQUE->isEnabled());

        // An amount within the available cash, so the unchanged tables below cannot be put down to
        // the limit check.
        t->TXTVLSAQUE->setText(QStringLiteral("100,00"));
        servicos().encerramento.limpar();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // The save must neither end the program nor move anything: balances, withdrawals and the
        // three open items are all as init() left them.
        QVERIFY(!servicos().encerramento.encerrada());
        QCOMPARE(saldos(), QStringLiteral("1750.00|1000.00|750.00|0.00|0.00"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXACTRAL_SAIDA")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM COFRE WHERE SIT_REG = 'E'")), QStringLiteral("3"));
    }

    // An account without an open session shows none, never the previous account's.
    void contaSemSessaoAberta()
    {
        // CAIXA 01 is chosen first on purpose: its 77 must be on display so that the change to
        // CAIXA 02 has something to clear.
        auto t = abrirEm(QStringLiteral("RETIRADA"));
        escolher(t->CMBTIPO, QStringLiteral("TRANSFERENCIA P/CAIXA"));
        escolher(t->CMBCTAINTER, QStringLiteral("CAIXA 01"));
        QCOMPARE(t->LBLNROP->text(), QStringLiteral("77"));
        escolher(t->CMBCTAINTER, QStringLiteral("CAIXA 02"));
        QCOMPARE(t->LBLNROP->text(), QString());
    }

    // Each row leaves one condition unmet and names the message and the widget that must get the
    // focus. Where two are missing, the row also fixes the order: a transfer with neither value
    // nor account complains of the value, and with the value "10" it complains of the account.
    void verificacoes_data()
    {
        // "operacao" is empty where the mode has no such choice, and "foco" is the object name of
        // the widget, compared letter for letter.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("transferencia sem valor em dinheiro") << "RETIRADA" << "TRANSFERENCIA P/CAIXA" << "DINHEIRO"
                                                            << QString() << "FAVOR INFORMAR O VALOR DE TRANSFERENCIA!"
                                                            << "TXTVLTRANSF";
        QTest::newRow("transferencia sem conta interna") << "RETIRADA" << "TRANSFERENCIA P/CAIXA" << "DINHEIRO"
                                                         << "10" << "FAVOR INFORMAR A CONTA INTERNA CORRESPONDENTE !"
                                                         << "CMBCTAINTER";
        QTest::newRow("deposito sem valor") << "RETIRADA" << "DEPOSITO C.CORRENTE" << QString() << QString()
                                            << "FAVOR INFORMAR O VALOR PARA DEPOSITO!" << "TxtVlPago";
        QTest::newRow("deposito sem conta") << "RETIRADA" << "DEPOSITO C.CORRENTE" << QString() << "10"
                                            << "FAVOR INFORMAR A CONTA CORRENTE CORRESPONDENTE !" << "CMBCONTA";
        // The amount is given, so the missing cheque number is the complaint; the focus is
        // expected in the type list, not in a cheque box.
        QTest::newRow("saque cheque sem numero") << "SAQUE CONTA" << "CHEQUE" << QString() << "10"
                                                 << "FAVOR INFORMAR O NR DE CHEQUE" << "CMBTIPO";
        QTest::newRow("saque sem conta") << "SAQUE CONTA" << "S.CARTAO" << QString() << "10"
                                         << "FAVOR INFORMAR A CONTA CORRENTE !" << "CMBCCORRENTE";
        // A pasted minus, pasted letters or a zero are no amount to move.
        QTest::newRow("deposito com menos colado") << "RETIRADA" << "DEPOSITO C.CORRENTE" << QString() << "-10,00"
                                                   << "FAVOR INFORMAR O VALOR PARA DEPOSITO!" << "TxtVlPago";
        QTest::newRow("transferencia com letras coladas")
            << "RETIRADA" << "TRANSFERENCIA P/CAIXA" << "DINHEIRO" << "DEZ"
            << "FAVOR INFORMAR O VALOR DE TRANSFERENCIA!" << "TXTVLTRANSF";
        QTest::newRow("saque de zero") << "SAQUE CONTA" << "S.CARTAO" << QString() << "0,00"
                                       << "FAVOR INFORMAR O VALOR DE TRANSFERENCIA!" << "TXTVALORSAQUE";
        QTest::newRow("saque com menos colado") << "SAQUE CONTA" << "S.CARTAO" << QString() << "-5"
                                                << "FAVOR INFORMAR O VALOR DE TRANSFERENCIA!" << "TXTVALORSAQUE";
    }
    // Fills the mode as far as the data row says, saves, and checks the last message, the focus
    // and that nothing was written.
    void verificacoes()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tipo);
        QFETCH(QString, operacao);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrirEm(acao);
        escolher(t->CMBTIPO, tipo);
        if (!operacao.isEmpty())
            escolher(t->CMBOPERACAO, operacao);
        // A text no key could type arrives pasted.
        const bool colado = valor.contains(QRegularExpression(QStringLiteral("[^0-9,]")));
        // The amount goes into the boxes of all three modes, so a data row need not say which box
        // its mode reads; the other two are not part of the save being tested.
        for (QLineEdit *caixa : {t->TXTVLTRANSF, t->TxtVlPago, t->TXTVALORSAQUE}) {
            // QLineEdit's setText bypasses the validator, while insert checks the result as a
            // paste does. A text such as "-10,00" or "DEZ" therefore starts from an empty box and
            // goes through insert; whatever the box keeps of it, the save must refuse it.
            caixa->setText(colado ? QString() : valor);
            if (colado)
                caixa->insert(valor);
        }
        // Choosing the type may already have produced messages about the list, so they are dropped
        // before the save.
        servicos().mensagens.limpar();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        // The window's focusWidget is the child that last asked for the focus, and it is known
        // even when the window is not active. With none, the name is empty and the comparison
        // fails instead of crashing.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        // Both tables were emptied by init(), so zero means the check stopped the save before its
        // first write.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXACTRAL_SAIDA")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_MOVIMENTO")), QStringLiteral("0"));
    }

    // Walks through the vault's queries in one screen: the available items, the statement by
    // period, and a year without movement. The last step needs the grid left by the one before it.
    void consultaDoCofre()
    {
        auto t = abrirEm(QStringLiteral("CONSULTA"));
        escolher(t->CMBTIPO, QStringLiteral("COFRE"));
        escolher(t->CMBOPCAO, QStringLiteral("DISPONIVEL"));
        // Ordered by day, not by the text: as text "01/06/2024" would come before "05/05/2024".
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 0), QStringList({"05/05/2024", "01/06/2024", "03/06/2024"}));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 2), QStringList({"250,00", "1.000,00", "500,00"}));
        // Only the length of a dd/mm/yyyy date is checked, because the clock is not fixed in this
        // test.
        QCOMPARE(t->LBLDATA->text().size(), 10);
        retratar(*t, QStringLiteral("cxcentral_consulta_disponivel"));

        // The statement by period: both dates empty tell both, the focus ends in the end date.
        escolher(t->CMBOPCAO, QStringLiteral("EXTRATO"));
        QVERIFY(t->FRAFILTRODATA->isVisibleTo(t.get()));
        QCOMPARE(t->CMBDATA->count(), 5);
        QCOMPARE(t->CMBDATA->itemText(0), QStringLiteral("TODOS"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        QVERIFY(t->BtLocal->isVisibleTo(t.get()));
        servicos().mensagens.limpar();
        t->BtLocal->click();
        // One click reports both missing dates, in this order; the check does not stop at the
        // first.
        QCOMPARE(servicos().mensagens.textos(), QStringList({"FAVOR INFORMAR O INICIO DO PERIODO",
                                                             "FAVOR INFORMAR O FIM DO PERIODO"}));
        t->MSKDATAINICIO->setText(QStringLiteral("01/06/2024"));
        t->MSKDATAFIM->setText(QStringLiteral("30/06/2024"));
        t->BtLocal->click();
        // The period leaves out the item of 05/05. The first remaining row is the cash item, which
        // has no invoice, and the second is the cheque of invoice 501.
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 9), QStringList({"", "501"}));
        retratar(*t, QStringLiteral("cxcentral_consulta_extrato"));
        // The search button hides after a search that found something; choosing another entry in
        // CMBDATA offers it again.
        QVERIFY(!t->BtLocal->isVisibleTo(t.get()));

        // Nothing found: said, and the grid keeps what it showed.
        escolher(t->CMBDATA, QStringLiteral("ANO"));
        t->MSKDATA->setText(QStringLiteral("2023"));
        // This table is not among those init() empties, so the year may be there from an earlier
        // run; INSERT IGNORE lets it pass.
        rodar(QStringLiteral("INSERT IGNORE INTO ARVENTIS_ANOS (ANO) VALUES ('2023')"));
        t->BtLocal->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("NAO HA MOVIMENTO"));
        // linhasDados leaves the header out: the two rows are those of the June period found
        // before.
        QCOMPARE(t->GRIDCOFRE->linhasDados(), 2);
    }

    // The pick-up query over all accounts, first for one day and then for a month. The clock is
    // moved between the two daily queries while the session's date stays the same.
    void consultaDeSangrias()
    {
        // Two lines on neighbouring days, the later one entered first, so that a list ordered by
        // day differs from one in order of entry.
        rodar(QStringLiteral("INSERT INTO RELSANGRIA (NR_SANGRIA, NOME_COFRE, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, "
                             "NR_CHQ, FANTASIA_BANCO, OPERACAO_FINANCEIRA, NR_FATURA) VALUES "
                             "(1, 'COFRE A', 'CAIXA 01', '10/06/2024', 'VENDA', NULL, NULL, 'DINHEIRO', NULL),"
                             "(1, 'COFRE A', 'CAIXA 02', '09/06/2024', 'VENDA 2', '77', 'ITAU', 'CHEQUE', 33)"));
        auto t = abrirEm(QStringLiteral("CONSULTA"));
        escolher(t->CMBTIPO, QStringLiteral("SANGRIAS"));
        QCOMPARE(t->CMBOPCAO->count(), 3);
        QCOMPARE(t->CMBOPCAO->itemText(2), QStringLiteral("TODOS"));
        escolher(t->CMBOPCAO, QStringLiteral("TODOS"));
        // "DIA": the lines of the day the query is stamped with, the clock's, which
        // past midnight is no longer the session's.
        const auto relogio = qScopeGuard([] { db::definirRelogio({}); });
        db::definirRelogio([] { return QDateTime(QDate(2024, 6, 9), QTime(0, 5)); });
        escolher(t->CMBOPSEL, QStringLiteral("DIA"));
        QCOMPARE(t->LBLDATA->text(), QStringLiteral("09/06/2024"));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 1), QStringList{QStringLiteral("VENDA 2")});
        db::definirRelogio([] { return QDateTime(kSessao, QTime(9, 0)); });
        // The entry is the same as before, and choosing it again must run the query again, now
        // with the clock on 10 June.
        escolher(t->CMBOPSEL, QStringLiteral("DIA"));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 1), QStringList{QStringLiteral("VENDA")});
        escolher(t->CMBOPSEL, QStringLiteral("EXTRATO"));
        escolher(t->CMBDATA, QStringLiteral("MES/ANO"));
        t->MSKDATA->setText(QStringLiteral("06/2024"));
        t->BtLocal->click();
        // The whole month brings both lines, with 09/06 ahead of 10/06 although it was entered
        // second.
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 1), QStringList({"VENDA 2", "VENDA"}));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 9), QStringList({"33", ""}));
        retratar(*t, QStringLiteral("cxcentral_consulta_sangrias"));
        // Three choice lists beside the balances, and the screen still within an office monitor.
        QCoreApplication::processEvents();
        QVERIFY2(t->width() <= 1280, qPrintable(QString::number(t->width())));
        // The lines were entered without an amount, and a missing amount shows as blank rather
        // than as 0,00.
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 2), QStringList({"", ""}));
    }

    // An account's pick-ups over a period take its first and last day, never another
    // account's or vault's; a day with none is told and the list shown stays.
    void sangriasDaContaNoPeriodo()
    {
        // The lines stand on both sides of each limit: 01/03 and 31/03 are the limits themselves,
        // while 29/02 (2024 is a leap year) and 01/04 are the days just outside. The last two fall
        // inside the period but belong to another vault or another account.
        rodar(QStringLiteral("INSERT INTO RELSANGRIA (NR_SANGRIA, NOME_COFRE, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL) "
                             "VALUES (1, 'COFRE A', 'CAIXA 01', '31/03/2024', 'ULTIMO'),"
                             "(1, 'COFRE A', 'CAIXA 01', '01/04/2024', 'ABRIL'),"
                             "(1, 'COFRE A', 'CAIXA 01', '01/03/2024', 'PRIMEIRO'),"
                             "(1, 'COFRE A', 'CAIXA 01', '29/02/2024', 'FEVEREIRO'),"
                             "(2, 'COFRE B', 'CAIXA 01', '15/03/2024', 'OUTRO COFRE'),"
                             "(3, 'COFRE A', 'CAIXA 02', '10/03/2024', 'OUTRA CONTA')"));
        auto t = abrirEm(QStringLiteral("CONSULTA"));
        escolher(t->CMBTIPO, QStringLiteral("SANGRIAS"));
        escolher(t->CMBOPCAO, QStringLiteral("CAIXA 01"));
        escolher(t->CMBOPSEL, QStringLiteral("EXTRATO"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        t->MSKDATAINICIO->setText(QStringLiteral("01/03/2024"));
        t->MSKDATAFIM->setText(QStringLiteral("31/03/2024"));
        servicos().mensagens.limpar();
        t->BtLocal->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        // The limits are included, and the order is by day: ULTIMO was entered before PRIMEIRO but
        // comes after it.
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 1), QStringList({"PRIMEIRO", "ULTIMO"}));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 0), QStringList({"01/03/2024", "31/03/2024"}));
        QVERIFY(!t->BtLocal->isVisibleTo(t.get()));

        const auto relogio = qScopeGuard([] { db::definirRelogio({}); });
        // A day on which the account has no pick-up, so the daily query comes back empty.
        db::definirRelogio([] { return QDateTime(QDate(2024, 5, 5), QTime(10, 0)); });
        escolher(t->CMBOPSEL, QStringLiteral("DIA"));
        // The messages were cleared before the period search, which added none, so the one
        // expected here is from the daily query.
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NAO HA MOVIMENTO")});
        // The date label already shows the day asked for even though the grid still holds the
        // March list.
        QCOMPARE(t->LBLDATA->text(), QStringLiteral("05/05/2024"));
        QCOMPARE(colunaDaGrade(*t->GRIDCOFRE, 1), QStringList({"PRIMEIRO", "ULTIMO"}));
    }

    // Each frame with its own caption and the captions of its boxes, and no other.
    void legendasDosQuadros_data()
    {
        // "titulo" is the group box's own title, empty for a frame without one, and "legendas" are
        // the labels inside it, in whatever order.
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("legendas");
        QTest::newRow("opcao") << "FRAOPCAO" << "SELECIONE A OPÇAO" << QStringList{};
        QTest::newRow("cofre") << "FRACOFRE" << "" << QStringList{"COFRE"};
        QTest::newRow("saldo") << "FRASALDO" << "SALDO ATUAL DO CAIXA"
                               << QStringList{"SALDO ATUAL", "DINHEIRO", "CHEQUE", "CARTAO", "VALES"};
        QTest::newRow("tipo e opcao") << "FRAOPCAO1" << "" << QStringList{};
        QTest::newRow("saque") << "FRASAQUE" << "INFORME O VALOR DO SAQUE"
                               << QStringList{"VALOR SAQUE", "C.CORRENTE", "DATA SAQUE"};
        QTest::newRow("cheque do saque") << "FRACHEQUE" << "INFORME O NR CHEQUE" << QStringList{"NUMERO CHEQUE"};
        QTest::newRow("transferencia")
            << "FRATRANSFCAIXA" << "INFORME O VALOR PARA TRANSFERENCIA"
            << QStringList{"OPERAÇÃO", "CONTA INTERNA", "VALOR TRANSFERENCIA", "DATA TRANSFERENCIA"};
        QTest::newRow("gerente") << "FRAGERENTE" << "INFORME O VALOR DA RETIRADA"
                                 << QStringList{"OPERAÇÃO", "INFORMAÇOES SOBRE O SAQUE", "VALOR SAQUE", "DATA DO SAQUE"};
        QTest::newRow("deposito") << "FRADADOS" << "INFORME O VALOR DE DEPOSITO"
                                  << QStringList{"VALOR DEPOSITO", "C.CORRENTE", "DATA DEPOSITO"};
        // The caption "CARTAO " ends in a space and the comparison is exact, so trimming it here
        // or on the screen makes this row fail.
        QTest::newRow("conferencia")
            << "FRACONFERENCIA" << "DADOS DO CAIXA"
            << QStringList{"SALDO ANTERIOR", "SALDO ATUAL", "SALDO ACERTO", "DINHEIRO", "CHEQUE", "CARTAO ", "VALES"};
        QTest::newRow("dados do cofre") << "FRADADOSCOFRE" << "DADOS DO COFRE" << QStringList{};
    }
    void legendasDosQuadros()
    {
        QFETCH(QString, quadro);
        QFETCH(QString, titulo);
        QFETCH(QStringList, legendas);
        auto t = abrir();
        // Searched by type and name together, so a frame renamed or turned into another kind of
        // widget gives null, which the next check reports before the pointer is used.
        auto *q = t->findChild<QGroupBox *>(quadro);
        QVERIFY(q);
        QCOMPARE(q->title(), titulo);
        // Direct children only are gathered below, so the captions of a frame nested in this one
        // are not counted as its own.
        QStringList vistas;
        // Captions are the frame's unnamed labels; the named ones hold values.
        for (const QLabel *l : q->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->objectName().isEmpty())
                vistas << l->text();
        // Both lists are sorted, so the order in which the labels were created is irrelevant,
        // while a missing, extra or repeated caption still fails.
        vistas.sort();
        legendas.sort();
        QCOMPARE(vistas, legendas);
    }

    // The cash check of the maintenance view: counted amounts beside the previous and
    // settled balances and the difference, laid out empty (nothing fills them).
    void conferenciaDoCaixa()
    {
        auto t = abrirEm(QStringLiteral("MANUTENÇÃO"));
        escolher(t->CMBTIPO, QStringLiteral("CONFERENCIA CAIXA"));
        QVERIFY(t->FRACONFERENCIA->isVisibleTo(t.get()));
        for (const char *nome : {"LBLDHANTERIOR", "LBLCHANTERIOR", "LBLCARTAOANTERIOR", "LBLVALEANTERIOR",
                                 "LBLSALDOANTERIOR", "LBLDHACERTO", "LBLCHACERTO", "LBLCARTAOACERTO",
                                 "LBLVALEACERTO", "LBLDIFERENCA"}) {
            // Looked up inside the frame, so a label of the same name elsewhere on the screen does
            // not count.
            auto *l = t->FRACONFERENCIA->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QVERIFY2(l->isVisibleTo(t.get()), nome);
            QVERIFY2(l->text().isEmpty(), nome);
        }
        // The four boxes for counted amounts must show as well, though what they contain is not
        // checked.
        for (QLineEdit *caixa : {t->TXTDINHEIRO, t->TXTCHEQUE, t->TXTCARTAO, t->TXTVALE})
            QVERIFY(caixa->isVisibleTo(t.get()));
        retratar(*t, QStringLiteral("cxcentral_conferencia"));
    }

    // On a 1024x768 monitor every view of the screen opens inside it, frame and title
    // bar included, and shows every control and button it offers whole, the body
    // scrolling neither sideways nor down. Each step chooses an item of a list.
    void cabeNoMonitor_data()
    {
        // Each step is written "LIST=ITEM": the object name of a combo box and the text to choose
        // in it, applied from left to right. A first list left out would leave the next one hidden
        // or without the item.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("passos");
        // An empty action means the start view, with neither action nor vault chosen.
        QTest::newRow("inicio") << QString() << QStringList{};
        QTest::newRow("saque em cheque") << "SAQUE CONTA" << QStringList{"CMBTIPO=CHEQUE"};
        QTest::newRow("transferencia em cheque")
            << "RETIRADA"
            << QStringList{"CMBTIPO=TRANSFERENCIA P/CAIXA", "CMBOPERACAO=CHEQUE", "CMBCTAINTER=CAIXA 01"};
        QTest::newRow("deposito") << "RETIRADA" << QStringList{"CMBTIPO=DEPOSITO C.CORRENTE"};
        QTest::newRow("cofre disponivel") << "CONSULTA" << QStringList{"CMBTIPO=COFRE", "CMBOPCAO=DISPONIVEL"};
        QTest::newRow("extrato do cofre por periodo")
            << "CONSULTA" << QStringList{"CMBTIPO=COFRE", "CMBOPCAO=EXTRATO", "CMBDATA=PERIODO"};
        // "DIA" stamps the query's date and hour; the statement then shows the period.
        QTest::newRow("sangrias por periodo")
            << "CONSULTA"
            << QStringList{"CMBTIPO=SANGRIAS", "CMBOPCAO=TODOS", "CMBOPSEL=DIA", "CMBOPSEL=EXTRATO",
                           "CMBDATA=PERIODO"};
        QTest::newRow("movimento da manutencao") << "MANUTENÇÃO" << QStringList{"CMBTIPO=MOVIMENTO"};
        QTest::newRow("conferencia do caixa") << "MANUTENÇÃO" << QStringList{"CMBTIPO=CONFERENCIA CAIXA"};
    }
    void cabeNoMonitor()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, passos);
        const QRect area(0, 0, 1024, 768);
        // The screen sizes itself by this area instead of that of the real monitor, so the result
        // is the same on any test machine. It has to be set before the screen is opened.
        ui::fixarAreaDisponivel(area);
        // Takes the fixed area away again however the test ends, so later tests see the real
        // monitor.
        const auto restaura = qScopeGuard([] { ui::fixarAreaDisponivel(std::nullopt); });
        // Has to stay alive for the whole test, since the window is measured with its frame and
        // title bar.
        const teste::MolduraDeDesktop desktop;
        servicos().navegador.limpar();
        // Opened through the public opener rather than abrir(), so the placement and size given
        // there are part of what is measured; the navigator's list is emptied first so that its
        // last window is this one.
        abrirFinanceiroFrmCxCentral(sessao(), nullptr);
        // The window was opened without a parent, so the test takes ownership and deletes it at
        // the end. A window of another type gives null, caught by the next check.
        std::unique_ptr<FINANCEIRO_FRMCXCENTRAL> t(
            qobject_cast<FINANCEIRO_FRMCXCENTRAL *>(servicos().navegador.ultima()));
        QVERIFY(t);
        if (!acao.isEmpty()) {
            escolher(t->CMBSEL, acao);
            escolher(t->CMBCXCENTRAL, QStringLiteral("COFRE A"));
        }
        for (const QString &passo : passos) {
            // The text before the first "=" is the object name; everything after it is the item,
            // so an item containing "=" would stay whole.
            auto *lista = t->findChild<QComboBox *>(passo.section(u'=', 0, 0));
            QVERIFY2(lista, qPrintable(passo));
            escolher(lista, passo.section(u'=', 1));
        }
        // Choices show and hide frames, and the new layout is only posted as an event. A handled
        // layout request can post another for the parent, so the request events are sent in ten
        // rounds to let nested layouts settle before measuring.
        QCoreApplication::processEvents();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect moldura = teste::naTela(t.get());
        // The frame is compared with the whole area, and on failure the size reached is printed.
        QVERIFY2(area.contains(moldura),
                 qPrintable(QStringLiteral("%1x%2").arg(moldura.width()).arg(moldura.height())));
        // The scroll area that is the screen's own child is the body; one nested deeper is not
        // meant here.
        const auto *rolagem = t->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(rolagem);
        // A scroll bar with maximum 0 has nowhere to go, which means the contents fit in that
        // direction.
        QCOMPARE(rolagem->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(rolagem->verticalScrollBar()->maximum(), 0);
        const QString fora = teste::botaoForaDeVista(t.get());
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        for (const QWidget *w : t->findChildren<QWidget *>()) {
            // Skips unnamed widgets, the internal ones Qt names with "qt_", and those hidden in
            // the current view; the rest have to be entirely in sight.
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") || !w->isVisible())
                continue;
            // The visible part must be as large as the widget: one partly covered by the edge of a
            // parent gives a smaller size and is reported by name.
            QVERIFY2(teste::parteVisivel(w, t.get()).size() == w->size(), qPrintable(w->objectName()));
        }
        QCOMPARE(teste::caixasCortadas(t.get()), QStringList());
        // The picture is named after the data row with spaces turned into underscores, for example
        // cxcentral_1024_saque_em_cheque, so the views do not overwrite each other.
        retratar(*t, u"cxcentral_1024_" + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // Opened over any window, at the screen's top left corner.
    void abridor()
    {
        // A window standing away from the corner is passed as the opener, so a screen placed
        // relative to it would not end up at (0, 0).
        const std::unique_ptr<QWidget> outra = teste::abridorAfastado();
        servicos().navegador.limpar();
        abrirFinanceiroFrmCxCentral(sessao(), outra.get());
        auto *t = qobject_cast<FINANCEIRO_FRMCXCENTRAL *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The position is read only after the window system has shown the window; before that it
        // may not be final.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        t->close();
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; its generated code needs the full class.
ARV_TEST_MAIN(tst_FinanceiroFrmcxcentral)
#include "tst_financeiro_frmcxcentral.moc"
