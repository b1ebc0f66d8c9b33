// Movement accounts: rows written per type, change, delete, close, CONSISTE, the
// checks on leaving a box, the holder display and the screen driven by its widgets.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/gravacao.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "parties/sis_subfrmfilial.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <optional>

using namespace arv;
using arv::teste::clicarLinha;
using arv::teste::escolher;
using arv::teste::valor;
using namespace arv::cadastros;

namespace {

// Index 0 is the account row and indexes 1 to 4 are its detail rows, in the order bank, savings,
// cheque, duplicata. linhasPorTipo reads the details as kTabelas.at(i + 1) against lists written
// in that same order, so a table put in the middle shifts every expected count. init() empties the
// whole list, and the delete and failure tests walk all of it.
const QStringList kTabelas{QStringLiteral("FIN_CONTA"), QStringLiteral("FIN_CONTA_CTACC_BANCARIA"),
                           QStringLiteral("FIN_CONTA_CTACC_BANCARIA_POUPANCA"),
                           QStringLiteral("FIN_CONTA_CTACC_DESC_CHEQUE"),
                           QStringLiteral("FIN_CONTA_CTACC_DESC_DUPLICATA")};

// Counts the rows of one account that still carry SIT_REG 'E'. A row that was not written and a
// row marked deleted both give 0, so a test that must tell them apart queries the table itself.
// The table name is joined into the text because a placeholder can stand only for a value; the key
// is bound. Each table passed needs both a SIT_REG and a cCTA column.
int vivas(const QString &tabela, qint32 cCTA)
{
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE SIT_REG = 'E' AND cCTA = ?"),
              {cCTA})
        .toInt();
}

// Builds an account in memory only; nothing is stored until it goes to GRAVAR_CONTA_MOVIMENTO. The
// type code is also the end of the name, so type "4" is stored as "CONTA 4" and the searches can
// tell two accounts apart. Holder and bank are both "1", which are not the codes kPartes inserts:
// tests that read a holder or a bank back on the screen set 501 and 601 first.
ContaMovimento novaConta(const QString &tipo)
{
    ContaMovimento c;
    c.inclusao = true;
    c.IDtCTA = tipo;
    c.IDeCTA = QStringLiteral("2");
    c.IDtRS = QStringLiteral("10");
    c.cRS = QStringLiteral("1");
    c.cMO = QStringLiteral("1");
    c.cBCO = QStringLiteral("1");
    c.NOME_CONTA = QStringLiteral("CONTA ") + tipo;
    // Not zero on purpose of the checks: linhasPorTipo expects 9 back for types 1, 2 and 3 but 0
    // for types 4 and 7, and a 0 here could not show that the save replaces the digit for the last
    // two.
    c.DV_CTA = QStringLiteral("9");
    c.DT_ABERTURA = QDate(2024, 3, 1);
    c.SPS_NEW = QStringLiteral("785");
    c.CUS = 1;
    // The last day the savings checks accept. falhaDoEscritorNaTela reads this 31 back after an
    // update that failed, so the two values must change together.
    c.diaPoupanca = 31;
    return c;
}

// The date is fixed so that the date rules give the same answer on any day the tests run.
// datasAoSair is written around it: against 01/06/2024, 02/06/2024 is in the future, 31/05/2024 is
// past and 01/07/2024 is in the next month. User 1 comes back in the CUS column that the full
// screen test compares.
db::Sessao sessaoTeste()
{
    db::Sessao s;
    s.CUS = 1;
    s.data = QDate(2024, 6, 1);
    return s;
}

// Runs a script on the test database; one call may hold several statements parted by semicolons,
// as kPartes does. What it changes outside the tables emptied by init() stays for the tests that
// follow, so such callers undo it themselves.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Hands the box a focus-out event directly, so the checks made on leaving it run although the
// screen was not shown and the box had no focus. sendEvent returns after the event was handled,
// which lets the caller look at messages and text on its next line and lets the event live on the
// stack.
void sairDa(QWidget *caixa)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caixa, &saida);
}

// A new current account for the company holder of that trade name, confirmed.
void confirmarTitularNovo(FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO &tela, const QString &nome)
{
    // The order matters: the species sets the holder kind and the kind fills the list of names, so
    // a holder picked before the species would be dropped when the names are refilled. The last
    // step clicks "Confirmar", and the caller finds the screen still in "INCLUIR", ready for the
    // account's own fields.
    escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
    escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
    escolher(tela.CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
    escolher(tela.CMBRAZAOSOCIAL, nome);
    // A failed QVERIFY returns from this helper only. The test is marked failed, but its body goes
    // on after the call, so later failures in the same run may only be consequences of this one.
    QVERIFY(tela.BtConfirmar->isVisible());
    tela.BtConfirmar->click();
}

// Straight from the step list to the one stored account of that type and name.
void abrirDaListaDeAlteracao(FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO &tela, const QString &tipo, const QString &nome)
{
    // Return in the search box runs the search. The name has to match exactly one live account of
    // the type, since the helper insists on one data row; a test that stores two accounts gives
    // them names of which neither contains the other, such as "CONTA A" and "CONTA B".
    escolher(tela.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
    escolher(tela.CMBOPCAO, tipo);
    QTest::keyClicks(tela.TXTPESQUISA, nome);
    QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
    QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
    // Row 0 of the grid holds the headings, so the first account found is row 1. The click must
    // leave the screen in "SEL", the read-only display, with the account's name in its box.
    clicarLinha(tela.GRIDDADOS, 1);
    QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
    QCOMPARE(tela.TXTCONTA->text(), nome);
}

// A company holder with its address chain, a second company that is a head
// office, and a bank branch of the central bank's number 1.
const QString kPartes = QStringLiteral(
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
    "INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9001, 'SE', 3550308, 'E');"
    "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, ENDERECO, CLG, cBAIRRO, SIT_REG) "
    "VALUES (9001, '01001-000', 'PRACA DA SE', 5, 9001, 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, EaSis, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, IDcep, NUMERO, COMPLEMENTO, "
    "CLASSE, CNPJ, IE, TELEFONE, EMAIL, SIT_REG) VALUES "
    "(501, 'N', 'VORNIX INDUSTRIA LTDA', 'VORNIX', 1, 10, 9001, '120', 'SALA 2', 'J', '11.222.333/0001-81', "
    "'110042490114', '3333-4444', 'FIN@VORNIX.COM.BR', 'E'),"
    "(502, 'N', 'GRUPO NORTE SA', 'GRUPO NORTE', 3, 10, NULL, NULL, NULL, 'J', NULL, NULL, NULL, NULL, 'E');"
    "INSERT INTO sis_rs_instituicao_financeira (CRS, AGENCIA, GERENTE, NR_BCO, RAZAO_SOCIAL, TELEFONE, SIT_REG) "
    "VALUES (601, '0001', 'ANA', 1, 'BB AGENCIA CENTRO', '3000-0000', 'E');"
    "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) "
    "VALUES (701, 'PEDRO CAIXA', 1, 3, 'F', 'E');");

} // namespace

// Runs the account functions and the account screen against a real test database. The tests share
// that database and the recording services that stand in for message boxes, opened dialogs and the
// end of the program; init() resets both. Many tests drive the widgets as a user would, while
// others set LBLPROCESSO and the key by hand and call INICIAR_TELA() again to reach a mode
// directly.
class tst_ContasMovimento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so each row
    // starts with no accounts, companies, employees, partners or bank branches. The types,
    // species, holder kinds and currencies are not emptied: a test that alters one of those has to
    // put it back. The address tables stay filled too, which is why kPartes uses INSERT IGNORE for
    // them and a plain INSERT for the parties.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          kTabelas + QStringList{QStringLiteral("SIS_RS_EMPRESA"),
                                                                 QStringLiteral("SIS_RS_FUNCIONARIO"),
                                                                 QStringLiteral("SIS_RS_SOCIO"),
                                                                 QStringLiteral("sis_rs_instituicao_financeira")});
        // Without this, messages, opened dialogs or a recorded program end from the row before
        // would count in this one; several tests compare the whole list of messages with an exact
        // list.
        teste::Servicos::atual().limpar();
    }

    // The bank of an account, chosen by name, is the live one, where a deleted bank of
    // the same name has the lower code.
    void bancoEscolhidoEOVivoDoNome()
    {
        // Code 600 is marked 'X' and 601 'E', both with the same name. A lookup by name alone that
        // takes the lowest code would answer 600. Nothing is undone at the end because init()
        // empties the bank table.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO sis_rs_instituicao_financeira (CRS, NR_BCO, RAZAO_SOCIAL, SIT_REG) VALUES "
                           "(600, 1, 'BB AGENCIA CENTRO', 'X'), (601, 1, 'BB AGENCIA CENTRO', 'E');"));
        QCOMPARE(codigoBanco(QStringLiteral("BB AGENCIA CENTRO")), 601);
    }

    // A type, species, holder kind or bank picked by name is coded by its live row,
    // not by a deleted row of the same name that no list offers.
    void codigoPeloNomeVivo_data()
    {
        // Each row inserts the name 'DUPLO' twice, under code 80 marked deleted and under code 81
        // live, so that 81 is the right answer in all four. The column "qual" is an index into the
        // function table of the test: 0 type, 1 species, 2 holder kind, 3 bank.
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("exclusao");
        QTest::addColumn<int>("qual");
        QTest::newRow("tipo de conta")
            << "INSERT INTO FIN_CONTA_IDTIPO (IDtCTA, TIPO_CONTA, SIT_REG) VALUES (80, 'DUPLO', 'X'), (81, 'DUPLO', 'E');"
            << "DELETE FROM FIN_CONTA_IDTIPO WHERE IDtCTA IN (80, 81);" << 0;
        QTest::newRow("especie de conta")
            << "INSERT INTO FIN_CONTA_IDESPECIE (IDeCTA, ESPECIE_CONTA, SIT_REG) VALUES (80, 'DUPLO', 'X'), "
               "(81, 'DUPLO', 'E');"
            << "DELETE FROM FIN_CONTA_IDESPECIE WHERE IDeCTA IN (80, 81);" << 1;
        QTest::newRow("tipo de razao")
            << "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (80, 'DUPLO', 'X'), (81, 'DUPLO', 'E');"
            << "DELETE FROM SIS_RS_IDTIPO WHERE IDtRS IN (80, 81);" << 2;
        QTest::newRow("banco")
            << "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (80, 'DUPLO', 'X'), "
               "(81, 'DUPLO', 'E');"
            << "DELETE FROM sis_rs_instituicao_financeira WHERE CRS IN (80, 81);" << 3;
    }

    void codigoPeloNomeVivo()
    {
        QFETCH(QString, insercao);
        QFETCH(QString, exclusao);
        QFETCH(int, qual);
        rodar(insercao);
        // The guard runs even when QCOMPARE fails and returns early. Left behind, the rows 80 and
        // 81 would stay in lookup tables that init() does not empty, show up in the lists of later
        // tests and collide with the same insert on the next run.
        const auto limpar = qScopeGuard([&exclusao] { rodar(exclusao); });
        // The four lookups share one signature, so one array of function pointers serves all rows.
        // Its order must follow the numbers in the "qual" column.
        qint32 (*const codigo[])(const QString &) = {codigoTipoConta, codigoEspecieConta, codigoTipoRazao, codigoBanco};
        QCOMPARE(codigo[qual](QStringLiteral("DUPLO")), 81);
    }

    void linhasPorTipo_data()
    {
        // The inner lists follow kTabelas from its second entry on, and each number is the count
        // of live rows one save must leave in that table. The last column is the check digit as
        // stored, which is not always the 9 that novaConta hands in.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<int>>("linhas"); // bank, savings, cheque, duplicata
        QTest::addColumn<QString>("dv");
        // A current account gets a bank row plus one row for each facility, since novaConta leaves
        // both switched on. Savings trades the facilities for its own row. An internal account
        // gets no detail at all, and a card account only the bank row; both of these store the
        // check digit 0.
        QTest::newRow("corrente") << "1" << QList<int>{1, 0, 1, 1} << "9";
        QTest::newRow("poupanca") << "2" << QList<int>{1, 1, 0, 0} << "9";
        QTest::newRow("investimento") << "3" << QList<int>{1, 0, 0, 0} << "9";
        QTest::newRow("interna") << "4" << QList<int>{0, 0, 0, 0} << "0";
        QTest::newRow("cartao") << "7" << QList<int>{1, 0, 0, 0} << "0";
    }

    void linhasPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QList<int>, linhas);
        QFETCH(QString, dv);
        // The key returned by the save must be that of the row just written, which in a table
        // emptied by init() is the highest one. All later queries of the test lean on that key.
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(tipo)).valor;
        QCOMPARE(valor(QStringLiteral("SELECT MAX(cCTA) FROM FIN_CONTA")).toInt(), chave);
        // State, live mark and check digit are read as one text: a current account gives "785E9"
        // and an internal one "785E0".
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG, DV_CTA) FROM FIN_CONTA WHERE cCTA = ?"), {chave}),
                 QStringLiteral("785E") + dv);
        // Index 0 of kTabelas is the account itself, checked above, so the detail tables start one
        // further: i = 0 compares the bank row and i = 3 the duplicata row.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(vivas(kTabelas.at(i + 1), chave), linhas.at(i));
    }

    // A list text shared by a deleted row and a live one gives the live row's code:
    // the lists offer live rows only, and a deleted bank or type would be saved.
    void codigoPorTextoVivoPrimeiro_data()
    {
        // Where codigoPeloNomeVivo invents a name, these rows use names the lists really offer:
        // the stock row is marked deleted and a second, live row with a higher code takes over its
        // text. The undo script removes the added row and revives the stock one, because later
        // tests choose the same names on the screen.
        QTest::addColumn<QString>("qual");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("desfazer");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("esperado");
        QTest::newRow("banco") << "banco"
                               << "INSERT INTO sis_rs_instituicao_financeira (CRS, NR_BCO, RAZAO_SOCIAL, SIT_REG) VALUES "
                                  "(600, 1, 'BB AGENCIA CENTRO', 'X'), (601, 1, 'BB AGENCIA CENTRO', 'E')"
                               << "" << "BB AGENCIA CENTRO" << 601;
        // After the preparation 'CONTA CORRENTE' stands under code 1, deleted, and under code 91,
        // live. The lookup must give 91, although 1 is lower and was there first.
        QTest::newRow("tipo") << "tipo"
                              << "UPDATE FIN_CONTA_IDTIPO SET SIT_REG = 'X' WHERE IDtCTA = 1;"
                                 "INSERT INTO FIN_CONTA_IDTIPO (IDtCTA, TIPO_CONTA, SIT_REG) VALUES (91, 'CONTA CORRENTE', 'E')"
                              << "DELETE FROM FIN_CONTA_IDTIPO WHERE IDtCTA = 91;"
                                 "UPDATE FIN_CONTA_IDTIPO SET SIT_REG = 'E' WHERE IDtCTA = 1"
                              << "CONTA CORRENTE" << 91;
        QTest::newRow("especie") << "especie"
                                 << "UPDATE FIN_CONTA_IDESPECIE SET SIT_REG = 'X' WHERE IDeCTA = 2;"
                                    "INSERT INTO FIN_CONTA_IDESPECIE (IDeCTA, ESPECIE_CONTA, CTB, SIT_REG) "
                                    "VALUES (92, 'PESSOA JURIDICA', 'B', 'E')"
                                 << "DELETE FROM FIN_CONTA_IDESPECIE WHERE IDeCTA = 92;"
                                    "UPDATE FIN_CONTA_IDESPECIE SET SIT_REG = 'E' WHERE IDeCTA = 2"
                                 << "PESSOA JURIDICA" << 92;
        QTest::newRow("titular") << "titular"
                                 << "UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 10;"
                                    "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (93, 'EMPRESA', 'E')"
                                 << "DELETE FROM SIS_RS_IDTIPO WHERE IDtRS = 93;"
                                    "UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE IDtRS = 10"
                                 << "EMPRESA" << 93;
    }

    // Runs the preparation, asks the lookup named by "qual" for the code of the text and undoes
    // the preparation whatever the outcome.
    void codigoPorTextoVivoPrimeiro()
    {
        QFETCH(QString, qual);
        QFETCH(QString, preparo);
        QFETCH(QString, desfazer);
        QFETCH(QString, texto);
        QFETCH(int, esperado);
        rodar(preparo);
        // Declared right after the preparation, so that no failing check can leave a stock type,
        // species or holder kind marked deleted. The bank row has nothing to undo, since init()
        // empties its table, and its empty script is not run.
        const auto voltar = qScopeGuard([&desfazer] {
            if (!desfazer.isEmpty())
                rodar(desfazer);
        });
        // The last branch takes any text not named before it; of the rows above that is only
        // "titular", which stands for the holder kind.
        const qint32 codigo = qual == u"banco"  ? codigoBanco(texto)
                              : qual == u"tipo" ? codigoTipoConta(texto)
                              : qual == u"especie" ? codigoEspecieConta(texto)
                                                   : codigoTipoRazao(texto);
        QCOMPARE(codigo, esperado);
    }

    // The bank picked on the screen is the live branch of that name.
    void bancoEscolhidoVivo()
    {
        // Adds to the live branch 601 of kPartes a deleted branch 600 with the same name and
        // another agency number. The screen is then led to the bank list, and both the code kept
        // and the agency shown must be those of 601.
        rodar(kPartes);
        rodar(QStringLiteral("INSERT INTO sis_rs_instituicao_financeira (CRS, AGENCIA, NR_BCO, RAZAO_SOCIAL, SIT_REG) "
                             "VALUES (600, '0009', 1, 'BB AGENCIA CENTRO', 'X')"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(t->CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        t->BtConfirmar->click();
        escolher(t->CMBBANCO_AGENCIA, QStringLiteral("BB AGENCIA CENTRO"));
        // The code and the display are checked apart: "0009" in the label, or 600 as the code,
        // would mean that the deleted branch had been read.
        QCOMPARE(t->LBLcBCO, QStringLiteral("601"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("0001"));
    }

    void facilidadeNovaSemValores()
    {
        // Both options left at "SIM" and nothing typed: flag, used 0, available null.
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("1"))).valor;
        // CONCAT_WS leaves null values out without a trace, so the available amount is turned into
        // 'N' first. Otherwise a null would give "SIM|0.00", with nothing to show which column was
        // null.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', DESC_CHQ, vUSADOCHQ, IFNULL(vDISPONIVELCHQ, 'N')) "
                                   "FROM FIN_CONTA_CTACC_DESC_CHEQUE WHERE cCTA = ?"),
                    {chave}),
                 QStringLiteral("SIM|0.00|N"));
    }

    // A facility that is switched off writes no row even when a limit was filled in. Switched on
    // in a later change, it must be inserted then, although the account itself is only updated;
    // the duplicata, on from the start, already has its row and takes the new limit.
    void alteracaoCriaFacilidadeLigada()
    {
        ContaMovimento c = novaConta(QStringLiteral("1"));
        c.cheque.contratada = false;
        c.cheque.limite = texto::Dinheiro::doBrasil(u"100,00");
        c.cCTA = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QCOMPARE(vivas(QStringLiteral("FIN_CONTA_CTACC_DESC_CHEQUE"), c.cCTA), 0);

        // The same object is saved again as a change: cCTA now carries the key from the first save
        // and "inclusao" decides that no second account is made.
        c.inclusao = false;
        c.cheque.contratada = true;
        c.cheque.limite = texto::Dinheiro::doBrasil(u"1.234,50");
        c.duplicata.limite = texto::Dinheiro::doBrasil(u"500");
        GRAVAR_CONTA_MOVIMENTO(c);
        // With nothing used yet the available amount equals the limit: 1.234,50 typed the
        // Brazilian way is stored as 1234.50, with 0.00 used and 1234.50 available.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', DESC_CHQ, vLIMITEDCHQ, vUSADOCHQ, vDISPONIVELCHQ) "
                                   "FROM FIN_CONTA_CTACC_DESC_CHEQUE WHERE cCTA = ?"),
                    {c.cCTA}),
                 QStringLiteral("SIM|1234.50|0.00|1234.50"));
        QCOMPARE(valor(QStringLiteral("SELECT vDISPONIVELDP FROM FIN_CONTA_CTACC_DESC_DUPLICATA WHERE cCTA = ?"), {c.cCTA}),
                 QStringLiteral("500.00"));
    }

    void excluirMarcaTodosOsDetalhes_data()
    {
        // Between them these types fill all four detail tables: the current account brings the
        // bank, cheque and duplicata rows, savings its own row, and the card a bank row with
        // nothing beside it.
        QTest::addColumn<QString>("tipo");
        QTest::newRow("corrente") << "1";
        QTest::newRow("poupanca") << "2";
        QTest::newRow("cartao") << "7";
    }

    // Only live rows are counted, because deleting marks the rows and does not remove them:
    // alteracaoDeContaExcluidaRecusada still reads the name of an account deleted this way.
    void excluirMarcaTodosOsDetalhes()
    {
        QFETCH(QString, tipo);
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(tipo)).valor;
        EXCLUIR_CONTA_MOVIMENTO(chave);
        for (const QString &t : kTabelas)
            QCOMPARE(vivas(t, chave), 0);
    }

    // An edit saved after another workstation deleted the account writes nothing:
    // no detail row comes back live, and the screen is told. Closing and deleting
    // it again are refused the same way.
    void alteracaoDeContaExcluidaRecusada_data()
    {
        // The two types cover different detail writers, bank with both facilities and bank with
        // savings, each of which could bring a live row back.
        QTest::addColumn<QString>("tipo");
        QTest::newRow("corrente") << "1";
        QTest::newRow("poupanca") << "2";
    }
    // Saves, deletes and then saves a change under the same key, as a second workstation with the
    // account still open would do. The refusal comes back in the result and not as an exception:
    // the key is 0 and the notice has the text of avisoRegistroExcluido().
    void alteracaoDeContaExcluidaRecusada()
    {
        QFETCH(QString, tipo);
        ContaMovimento c = novaConta(tipo);
        c.cCTA = GRAVAR_CONTA_MOVIMENTO(c).valor;
        QVERIFY(EXCLUIR_CONTA_MOVIMENTO(c.cCTA).ok);
        c.inclusao = false;
        c.NOME_CONTA = QStringLiteral("ALTERADA DEPOIS");
        const db::ComAviso<qint32> r = GRAVAR_CONTA_MOVIMENTO(c);
        QCOMPARE(r.valor, 0);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, db::avisoRegistroExcluido().texto);
        for (const QString &t : kTabelas)
            QCOMPARE(vivas(t, c.cCTA), 0);
        // The account row still exists, marked deleted, so its name can be read: it must be the
        // first one and not "ALTERADA DEPOIS". That proves the update was held back, and not just
        // that nothing is live.
        QCOMPARE(valor(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE cCTA = ?"), {c.cCTA}),
                 QStringLiteral("CONTA ") + tipo);
        QVERIFY(!ENCERRAR_CONTA_MOVIMENTO(c.cCTA, 786).ok);
        QVERIFY(!EXCLUIR_CONTA_MOVIMENTO(c.cCTA).ok);
    }

    // Closing moves the state from 785 to 786 and nothing else: the account stays live and so does
    // its bank row. Deleting, in contrast, takes the live mark from the account and its details.
    void encerrarSoMudaStatus()
    {
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("1"))).valor;
        ENCERRAR_CONTA_MOVIMENTO(chave, 786);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG) FROM FIN_CONTA WHERE cCTA = ?"), {chave}),
                 QStringLiteral("786E"));
        QCOMPARE(vivas(QStringLiteral("FIN_CONTA_CTACC_BANCARIA"), chave), 1);
    }

    // Each row lists the messages in the order the check must give them. The row with everything
    // empty expects three, so the check goes on after the first fault and reports each empty
    // field.
    void consiste_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("dv");
        QTest::addColumn<QString>("abertura");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QStringList>("mensagens");
        const QString nr = QStringLiteral("FAVOR INFORMAR O NUMERO DA CONTA  !");
        const QString dv = QStringLiteral("FAVOR INFORMAR O NUMERO DIGITO VERIFICADOR DA CONTA  !");
        const QString dt = QStringLiteral("FAVOR INFORMAR A DATA DE ABERTURA DA CONTA !");
        // Within this function the name hides the query helper valor() imported at the top, so a
        // query cannot be written here under that name.
        const QString valor = QStringLiteral(
            "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
        // The amount checks read the Brazilian form: "1.500,25" passes with its point for the
        // thousands, "1,2,3" fails for its second comma. A third decimal, as in "1.500,255", is
        // not a fault; the screen test further down shows how an amount finer than a cent is
        // stored.
        QTest::newRow("tudo vazio") << "" << "" << "" << "" << "" << QStringList{nr, dv, dt};
        QTest::newRow("so conta vazia") << "" << "1" << "01/02/2024" << "" << "" << QStringList{nr};
        QTest::newRow("duas virgulas") << "123" << "1" << "01/02/2024" << "1,2,3" << "" << QStringList{valor};
        // A pasted minus sign (the keys let no sign in): no limit is negative.
        QTest::newRow("limite negativo") << "123" << "1" << "01/02/2024" << "-1.500,00" << "" << QStringList{valor};
        QTest::newRow("valida") << "123" << "1" << "01/02/2024" << "1.500,25" << "" << QStringList{};
        QTest::newRow("tres casas e um valor") << "123" << "1" << "01/02/2024" << "1.500,255" << "" << QStringList{};
    }

    // Calls the check directly with the fields filled from code, so that no button or list is
    // involved. It must return true exactly when the row expects no message.
    void consiste()
    {
        QFETCH(QString, conta);
        QFETCH(QString, dv);
        QFETCH(QString, abertura);
        QFETCH(QString, limite);
        QFETCH(QStringList, mensagens);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        // The mode and the type are set by hand, and the currency and the bank each get one
        // invented entry that is then selected. With those two filled, the only fields left to
        // complain are the ones the row sets.
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("1");
        tela.CMBMOEDA->addItem(QStringLiteral("REAL"));
        tela.CMBMOEDA->setCurrentIndex(0);
        tela.CMBBANCO_AGENCIA->addItem(QStringLiteral("BANCO"));
        tela.CMBBANCO_AGENCIA->setCurrentIndex(0);
        tela.TXTCONTA->setText(conta);
        tela.TXTDV_CTA->setText(dv);
        tela.MSKABERTURABANCARIA->setText(abertura);
        tela.TXTLIMITE->setText(limite);
        // Drops anything said while the screen was opened and filled, since the next comparison is
        // with the complete list of messages.
        teste::Servicos::atual().mensagens.limpar();
        QCOMPARE(tela.consistir(), mensagens.isEmpty());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), mensagens);
        // Every check speaks in a warning box of its own title.
        for (const teste::MensagemVista &v : teste::Servicos::atual().mensagens.vistas()) {
            QCOMPARE(v.titulo, QStringLiteral("ATENÇÂO"));
            QCOMPARE(v.icone, ui::Mensagens::Icone::Alerta);
        }
    }

    // A rate pasted with a minus sign (the keys let no sign in) is refused as an
    // invalid number, where the account was saved with a negative interest rate.
    void taxaNegativaColada()
    {
        // Everything the check asks for is filled in validly, so that the one message expected can
        // come only from the interest rate.
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("1");
        tela.CMBMOEDA->addItem(QStringLiteral("REAL"));
        tela.CMBMOEDA->setCurrentIndex(0);
        tela.CMBBANCO_AGENCIA->addItem(QStringLiteral("BANCO"));
        tela.CMBBANCO_AGENCIA->setCurrentIndex(0);
        tela.TXTCONTA->setText(QStringLiteral("123"));
        tela.TXTDV_CTA->setText(QStringLiteral("1"));
        tela.MSKABERTURABANCARIA->setText(QStringLiteral("01/02/2024"));
        // Text set from code sends no key events, so it gets past the filter on the keys just as
        // pasted text does. Only the check made before saving is left to stop "-1,5".
        tela.TXTJUROS->setText(QStringLiteral("-1,5"));
        teste::Servicos::atual().mensagens.limpar();
        QVERIFY(!tela.consistir());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral(
                     "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !")});
    }

    // The rows stand on both sides of the accepted days: 31 is still in, 0 and 32 are just out.
    // "1A" starts with a digit but is not a number as a whole, so reading only its leading digit
    // would wrongly accept it.
    void diaPoupanca_data()
    {
        QTest::addColumn<QString>("dia");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("31") << "31" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("32") << "32" << false;
        QTest::newRow("digito e letra") << "1A" << false;
    }

    // The same check as in consiste, but with account type 2, savings, for which the day of the
    // month counts. The account, digit, date, currency and bank are valid, so the result depends
    // on the day alone.
    void diaPoupanca()
    {
        QFETCH(QString, dia);
        QFETCH(bool, aceito);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("2");
        tela.CMBMOEDA->addItem(QStringLiteral("REAL"));
        tela.CMBMOEDA->setCurrentIndex(0);
        tela.CMBBANCO_AGENCIA->addItem(QStringLiteral("BANCO"));
        tela.CMBBANCO_AGENCIA->setCurrentIndex(0);
        tela.TXTCONTA->setText(QStringLiteral("1"));
        tela.TXTDV_CTA->setText(QStringLiteral("1"));
        tela.MSKABERTURABANCARIA->setText(QStringLiteral("01/02/2024"));
        tela.TXTDIAPOUPANCA->setText(dia);
        teste::Servicos::atual().mensagens.limpar();
        QCOMPARE(tela.consistir(), aceito);
        if (!aceito)
            QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO"));
    }

    // The first column is the object name of the box. Openings and start dates may not lie after
    // the session date, and end dates may not lie before it; the session date itself, 01/06/2024,
    // passes as an opening.
    void datasAoSair_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        const QString futura = QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA");
        const QString arquivo = QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA");
        QTest::newRow("abertura futura") << "MSKABERTURABANCARIA" << "02/06/2024" << futura;
        QTest::newRow("abertura no dia") << "MSKABERTURABANCARIA" << "01/06/2024" << "";
        QTest::newRow("abertura passada") << "MSKABERTURABANCARIA" << "15/01/2023" << "";
        QTest::newRow("abertura vazia") << "MSKABERTURABANCARIA" << "" << "";
        // February has no 31st in any year, so this date gets the message about the day before the
        // question of past or future arises.
        QTest::newRow("abertura impossivel") << "MSKABERTURABANCARIA" << "31/02/2024"
                                             << "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA";
        QTest::newRow("inicio cheque futuro") << "MSKDTICH" << "20/06/2024" << futura;
        // Measured from 01/06/2024, a later day of the same month, such as 20/06, gets the message
        // for a future date, while 01/07 gets the one for a later month. The two rows keep these
        // cases apart.
        QTest::newRow("inicio duplicata mes seguinte")
            << "MSKDTIDUPLI" << "01/07/2024" << "O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA";
        QTest::newRow("fim cheque passado") << "MSKDTFCH" << "31/05/2024" << arquivo;
        QTest::newRow("fim cheque futuro") << "MSKDTFCH" << "31/12/2024" << "";
        QTest::newRow("fim duplicata passado") << "MSKDTFDUPLI" << "01/01/2024" << arquivo;
    }

    // Fills one date box, leaves it and looks at three things: the message, what is left in the
    // box, and that the program did not end. A refused date is an answer to the user, not a
    // failure.
    void datasAoSair()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, data);
        QFETCH(QString, mensagem);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        auto *m = tela.findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(m);
        m->setText(data);
        // Read back through the mask and not taken from the row: an empty date shows as the blank
        // mask, so comparing the box with the empty string of the row would fail for a box that
        // behaved well.
        const QString digitada = m->texto();
        teste::Servicos::atual().mensagens.limpar();
        sairDa(m);
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // A refused date is wiped to the blank mask, so that it cannot be saved later; an accepted
        // one stays exactly as it was entered.
        QCOMPARE(m->texto(), mensagem.isEmpty() ? digitada : QStringLiteral("__/__/____"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // Adds the lower limit, day 1, to the days tested at saving time, because leaving the box runs
    // a check of its own.
    void diaPoupancaAoSair_data()
    {
        QTest::addColumn<QString>("dia");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("31") << "31" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("32") << "32" << false;
        QTest::newRow("letra") << "A" << false;
    }

    // A day outside 1 to 31 gives exactly one message and empties the box. An accepted day gives
    // no message and stays.
    void diaPoupancaAoSair()
    {
        QFETCH(QString, dia);
        QFETCH(bool, aceito);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.TXTDIAPOUPANCA->setText(dia);
        sairDa(tela.TXTDIAPOUPANCA);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 aceito ? QStringList{} : QStringList{QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO")});
        QCOMPARE(tela.TXTDIAPOUPANCA->text(), aceito ? dia : QString());
    }

    // New current account through the widgets, with the holder's data shown; then
    // found, changed, deleted and the screen closed.
    // The search box takes its letters as typed; the list matches them whatever
    // their case.
    void pesquisaComoDigitada()
    {
        rodar(kPartes);
        // Stored in capitals as "CONTA 1", to be found by "conta" typed in small letters.
        GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("1")));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
        escolher(t->CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("conta"));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("conta"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("CONTA 1"));
    }

    // Another account type chosen after a search: the next Enter lays the list out
    // for that type and lists its accounts only.
    void outroTipoRefazALista()
    {
        // One current account and one internal account whose names both contain "CONTA". The same
        // search text fits both, so only the chosen type can keep one of them out of the list.
        rodar(kPartes);
        GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("1")));
        GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("4")));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
        escolher(t->CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
        // The point and the comma are dropped as they are typed, which leaves "CONTA" as the
        // search text.
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("CON.TA,"));
        QCOMPARE(t->TXTPESQUISA->text(), QStringLiteral("CONTA"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // The number of columns depends on the type: six for a current account and three for an
        // internal one. Seeing 3 after the second search proves that the grid was laid out anew
        // and not merely filled again.
        QCOMPARE(t->GRIDDADOS->colunas(), 6);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("CONTA 1"));
        // The text in the search box is left alone, so the second Enter searches for "CONTA" again
        // under the new type. The frame FRACC must go as soon as the type is chosen, before any
        // search.
        escolher(t->CMBOPCAO, QStringLiteral("CAIXA INTERNO"));
        QVERIFY(!t->FRACC->isVisibleTo(t.get()));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->colunas(), 3);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("CONTA 4"));
        // A name no account carries: only the headings stay.
        t->TXTPESQUISA->clear();
        QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("ZZZ"));
        // Clears what the searches before may have recorded, so that the list checked next holds
        // only the answer to this one.
        teste::Servicos::atual().limpar();
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), QStringLiteral("cCTA"));
    }

    // Follows one account from its entry to its deletion on a single open screen, and then enters
    // a card account on that same screen. Each step starts from what the one before left behind,
    // which brings out values that linger between accounts; it also means that an early failure
    // makes the later ones hard to read.
    void telaIncluiAlteraExcluiPelosControles()
    {
        rodar(kPartes);
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        // The save button is fetched once and kept, because it is the same widget in each mode and
        // only its visibility changes.
        auto *salvar = t->botao(ui::Tela::Botao::BTSALVAR);

        // One option of each group chosen at opening, "SIM" for both facilities.
        for (QRadioButton *o : {t->OPTJURIDICA, t->OPTQQPARTE, t->OPTCADCHSIM, t->OPTDUPLISIM})
            QVERIFY2(o->isChecked(), qPrintable(o->objectName()));
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(t->CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        // The holder kind was not chosen by the user: the species "PESSOA JURIDICA" sets it to
        // "EMPRESA", and that kind fills the list from which VORNIX is picked next.
        QCOMPARE(t->CMBTIPORAZAO->currentText(), QStringLiteral("EMPRESA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        // VORNIX has IDcRS 1 in kPartes, so no branch picker may open. A holder with IDcRS 3 opens
        // one, as titularMatrizAbreSeletorDeFilial shows.
        QVERIFY(teste::Servicos::atual().navegador.abertas().isEmpty());
        QVERIFY(t->BtConfirmar->isVisible());
        t->BtConfirmar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The holder as the registry and its address chain have it.
        const QList<QPair<QLabel *, QString>> titular{
            {t->LBLRAZAOSOCIAL, QStringLiteral("VORNIX INDUSTRIA LTDA")},
            {t->LBLENDERECO, QStringLiteral("PRACA DA SE")},
            {t->LBLNUMERO, QStringLiteral("120")},
            {t->LBLCOMPLEMENTO, QStringLiteral("SALA 2")},
            {t->LBLBAIRRO, QStringLiteral("SE")},
            {t->LBLCIDADE, QStringLiteral("SAO PAULO")},
            {t->LBLUFDESTINO, QStringLiteral("SP")},
            {t->LBLCEP, QStringLiteral("01001-000")},
            {t->LBLddd, QStringLiteral("11")},
            {t->LBLTELEFONE, QStringLiteral("3333-4444")},
            {t->LBLEMAIL, QStringLiteral("FIN@VORNIX.COM.BR")},
            {t->LBLCNPJCPF, QStringLiteral("11.222.333/0001-81")},
            {t->LBLIERG, QStringLiteral("110042490114")}};
        for (const auto &[rotulo, esperado] : titular)
            QCOMPARE(rotulo->text(), esperado);

        // Saving is offered only once something stands in the account box; before that the button
        // is hidden.
        QVERIFY(!salvar->isVisible());
        QTest::keyClicks(t->TXTCONTA, QStringLiteral("4455-1"));
        QVERIFY(salvar->isVisible());
        QTest::keyClicks(t->TXTDV_CTA, QStringLiteral("7"));
        // Only the digits are typed: the mask supplies the slashes, and "01032024" becomes
        // "01/03/2024".
        QTest::keyClicks(t->MSKABERTURABANCARIA, QStringLiteral("01032024"));
        QCOMPARE(t->MSKABERTURABANCARIA->texto(), QStringLiteral("01/03/2024"));
        escolher(t->CMBMOEDA, QStringLiteral("REAL"));
        escolher(t->CMBBANCO_AGENCIA, QStringLiteral("BB AGENCIA CENTRO"));
        // The label shows the name of the bank behind the branch, found by the branch's bank
        // number 1, and not the branch name that was just chosen.
        QCOMPARE(t->LBLBANCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QTest::keyClicks(t->TXTLIMITE, QStringLiteral("1500,50"));
        QTest::keyClicks(t->TXTJUROS, QStringLiteral("2,5"));
        // The cheque facility is switched off and the duplicata left on, so this one save must
        // write a duplicata row and no cheque row.
        t->OPTCADCHNAO->click();
        QTest::keyClicks(t->TXTLIMITEDUPLICATA, QStringLiteral("800"));
        salvar->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        const QString cCTA = valor(QStringLiteral("SELECT MAX(cCTA) FROM FIN_CONTA"));
        // The whole account row in one text: name, digit 7, type 1, species 2, holder kind 10,
        // holder 501, currency 1, the date in database form, user 1, state 785 and the live mark.
        // CONCAT_WS drops nulls, so a column left null would shorten the text and fail the
        // comparison.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTA, DV_CTA, IDtCTA, IDeCTA, IDtRS, cRS, cMO, "
                                   "DT_ABERTURA, CUS, SPS, SIT_REG) FROM FIN_CONTA WHERE cCTA = ?"),
                    {cCTA}),
                 QStringLiteral("4455-1|7|1|2|10|501|1|2024-03-01|1|785|E"));
        // The branch is stored by its code 601 and the person class as 'J'. The typed "1500,50"
        // becomes 1500.50, and the rate "2,5" becomes 2.5000, with the four decimals of its
        // column.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cBCO, TP_CC, vLIMITE, TXJR_CHE, SIT_REG) "
                                   "FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA = ?"),
                    {cCTA}),
                 QStringLiteral("601|J|1500.50|2.5000|E"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', DESC_DUPLI, vLIMITEDDP, vUSADODP, vDISPONIVELDP) "
                                   "FROM FIN_CONTA_CTACC_DESC_DUPLICATA WHERE cCTA = ?"),
                    {cCTA}),
                 QStringLiteral("SIM|800.00|0.00|800.00"));
        QCOMPARE(vivas(QStringLiteral("FIN_CONTA_CTACC_DESC_CHEQUE"), cCTA.toInt()), 0);

        // Opens the account again from the list; it is called before the change, before the second
        // change and before the deletion. The search uses "4455", which is only a part of the name
        // "4455-1". A check that fails in here leaves the lambda alone, and the test goes on after
        // the call.
        auto abrirDaLista = [&] {
            escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
            // Once the change step is chosen the step list is locked; it opens again when the
            // screen is back at its start, which is why this lambda can run several times.
            QVERIFY(!t->CMBSEL->isEnabled());
            escolher(t->CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
            QTest::keyClicks(t->TXTPESQUISA, QStringLiteral("4455"));
            QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
            QCOMPARE(t->GRIDDADOS->texto(1, 3), QStringLiteral("VORNIX INDUSTRIA LTDA"));
            clicarLinha(t->GRIDDADOS, 1);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
            QCOMPARE(t->TXTCONTA->text(), QStringLiteral("4455-1"));
        };
        abrirDaLista();
        // A stored account opens for reading only, and the fields open after "BtAlterar" is
        // clicked.
        QVERIFY(!t->FRABANCARIA->isEnabled());
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(t->TXTLIMITE->isEnabled());
        // The box is emptied first because typed keys are added to the text already in it.
        t->TXTLIMITE->clear();
        QTest::keyClicks(t->TXTLIMITE, QStringLiteral("2000"));
        salvar->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Only the limit was retyped. The rate must still be 2.5000, which shows that a value read
        // from the database, shown and saved again comes through unchanged.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vLIMITE, TXJR_CHE) FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA = ?"),
                    {cCTA}),
                 QStringLiteral("2000.00|2.5000"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG) FROM FIN_CONTA WHERE cCTA = ?"), {cCTA}),
                 QStringLiteral("785E"));

        // A limit typed past the cent is stored to the cent, not refused nor emptied.
        abrirDaLista();
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        t->TXTLIMITE->clear();
        QTest::keyClicks(t->TXTLIMITE, QStringLiteral("2000,005"));
        salvar->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        // Half a cent rounds up: 2000,005 is stored as 2000.01.
        QCOMPARE(valor(QStringLiteral("SELECT vLIMITE FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA = ?"), {cCTA}),
                 QStringLiteral("2000.01"));

        abrirDaLista();
        // The answer has to be waiting before the click, because the question is asked and
        // answered while the click is being handled.
        teste::Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        for (const QString &tabela : kTabelas)
            QCOMPARE(vivas(tabela, cCTA.toInt()), 0);

        // A card account made next gets bank data of its own, not the bank of the
        // account shown before.
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        // For a card account the type alone settles the species and the holder kind. The kind
        // "FUNCIONARIO" fills the names from the employees, which is where PEDRO CAIXA, party 701
        // of kind 3, comes from.
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CARTAO DE CREDITO"));
        QCOMPARE(t->CMBESPECIE_CONTA->currentText(), QStringLiteral("INTERNA"));
        QCOMPARE(t->CMBTIPORAZAO->currentText(), QStringLiteral("FUNCIONARIO"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("PEDRO CAIXA"));
        t->BtConfirmar->click();
        QTest::keyClicks(t->TXTCONTA, QStringLiteral("CARTAO 1"));
        QTest::keyClicks(t->MSKABERTURABANCARIA, QStringLiteral("01032024"));
        escolher(t->CMBMOEDA, QStringLiteral("REAL"));
        salvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        const QString cartao = valor(QStringLiteral("SELECT MAX(cCTA) FROM FIN_CONTA"));
        // The check digit was not typed and is stored as 0, as linhasPorTipo expects for type 7.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtCTA, IDtRS, cRS, DV_CTA) FROM FIN_CONTA WHERE cCTA = ?"), {cartao}),
                 QStringLiteral("7|3|701|0"));
        // The null is turned into 'N' so that it can be seen. A 601 here would be the branch of
        // the account deleted just before, carried over by the screen.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(cBCO, 'N'), SIT_REG) FROM FIN_CONTA_CTACC_BANCARIA "
                                   "WHERE cCTA = ?"),
                    {cartao}),
                 QStringLiteral("N|E"));
        // The messages were not cleared since the test began, so this covers the entire run: the
        // question before the deletion is the only box that appeared.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?")});

        // Leaving closes this window only; the program must not be recorded as ended.
        t->botao(ui::Tela::Botao::BTSAIR)->click();
        QVERIFY(!t->isVisible());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A currency deleted by another workstation after the list was filled, picked
    // after another one: its name on screen must not save the first one's code.
    void moedaExcluidaDepoisDaLista()
    {
        rodar(kPartes);
        // The currencies are not emptied by init(), so the guard brings the euro back even when a
        // check fails halfway. It is set before the currency is marked deleted.
        const auto voltar = qScopeGuard([] { rodar(QStringLiteral("UPDATE fin_moeda SET SIT_REG = 'E' WHERE cMO = 3")); });
        // Counted beforehand so that the refused save can be shown to have added no row.
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(t->CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(t->CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        t->BtConfirmar->click();
        QTest::keyClicks(t->TXTCONTA, QStringLiteral("7788-1"));
        QTest::keyClicks(t->TXTDV_CTA, QStringLiteral("3"));
        QTest::keyClicks(t->MSKABERTURABANCARIA, QStringLiteral("01032024"));
        // The first choice is a valid one and shows its symbol. It leaves a code and a symbol on
        // the screen that the failed second choice must clear away.
        escolher(t->CMBMOEDA, QStringLiteral("REAL"));
        QCOMPARE(t->LBLSIGLA->text(), QStringLiteral("R$"));
        escolher(t->CMBBANCO_AGENCIA, QStringLiteral("BB AGENCIA CENTRO"));
        // The list was filled earlier and still offers "EURO", so the name can be picked although
        // its row is no longer live. That is the moment when the name on the screen and the code
        // behind it could part.
        rodar(QStringLiteral("UPDATE fin_moeda SET SIT_REG = 'X' WHERE cMO = 3"));
        escolher(t->CMBMOEDA, QStringLiteral("EURO"));
        QCOMPARE(t->LBLSIGLA->text(), QString());
        QCOMPARE(t->LBLTPMOEDA->text(), QString());
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // With no live currency behind the name, the save asks for one as if none had been chosen.
        // The screen stays in "INCLUIR" with what was typed, so the user needs only to choose
        // again.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("FAVOR INFORMAR A  MOEDA  !")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA")), antes);
        // A live currency picked again saves under its own code.
        teste::Servicos::atual().mensagens.limpar();
        escolher(t->CMBMOEDA, QStringLiteral("DOLAR AMERICANO"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        // The account carries code 2, that of the dollar. A 1 would be the real chosen first, a 3
        // the deleted euro.
        QCOMPARE(valor(QStringLiteral("SELECT cMO FROM FIN_CONTA WHERE NOME_CONTA = '7788-1' AND SIT_REG = 'E'")),
                 QStringLiteral("2"));
    }

    // The facilities of one account shown after another's: what the first showed
    // does not stay on screen, and a stored "NAO" hides its contract.
    void facilidadesDaContaMostrada()
    {
        // Account A has a full cheque contract and a duplicata limit; account B has neither
        // facility. A is shown, then B, then A again after its cheque facility was set to 'NAO' in
        // the database.
        rodar(kPartes);
        ContaMovimento a = novaConta(QStringLiteral("1"));
        a.cRS = QStringLiteral("501");
        a.NOME_CONTA = QStringLiteral("CONTA A");
        a.cheque.inicio = QDate(2024, 3, 1);
        a.cheque.fim = QDate(2024, 12, 31);
        a.cheque.juros = texto::Taxa::doBrasil(u"2,5");
        a.cheque.servico = texto::Taxa::doBrasil(u"1,25");
        a.cheque.limite = texto::Dinheiro::doBrasil(u"1234,5");
        a.duplicata.limite = texto::Dinheiro::doBrasil(u"800");
        QVERIFY(GRAVAR_CONTA_MOVIMENTO(a).valor > 0);
        ContaMovimento b = novaConta(QStringLiteral("1"));
        b.cRS = QStringLiteral("501");
        b.NOME_CONTA = QStringLiteral("CONTA B");
        // Both facilities are switched off, so no row is written for either, as the check of the
        // cheque table two lines below confirms for that one.
        b.cheque.contratada = b.duplicata.contratada = false;
        const qint32 chaveB = GRAVAR_CONTA_MOVIMENTO(b).valor;
        QCOMPARE(vivas(QStringLiteral("FIN_CONTA_CTACC_DESC_CHEQUE"), chaveB), 0);

        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        // The stored 1234.5 is shown as "1.234,50", with the thousands point and two decimals, and
        // the dates in day, month and year.
        abrirDaListaDeAlteracao(*t, QStringLiteral("CONTA CORRENTE"), QStringLiteral("CONTA A"));
        QVERIFY(t->OPTCADCHSIM->isChecked());
        QCOMPARE(t->MSKDTICH->texto(), QStringLiteral("01/03/2024"));
        QCOMPARE(t->MSKDTFCH->texto(), QStringLiteral("31/12/2024"));
        // The rates as their columns keep them, with the decimal comma.
        QCOMPARE(t->TXTJRDCHE->text(), QStringLiteral("2,5000"));
        QCOMPARE(t->TXTSERVCH->text(), QStringLiteral("1,2500"));
        QCOMPARE(t->TXTLIMITECHEQUE->text(), QStringLiteral("1.234,50"));
        QCOMPARE(t->TXTLIMITEDUPLICATA->text(), QStringLiteral("800,00"));

        // Cancelling takes the screen back to its start, from where the step list can be used for
        // the next account.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        abrirDaListaDeAlteracao(*t, QStringLiteral("CONTA CORRENTE"), QStringLiteral("CONTA B"));
        // With no facility row stored, the options return to the "SIM" a new account starts with,
        // and the contract frame is open but empty. The dates and amounts of account A must be
        // gone.
        QVERIFY(t->OPTCADCHSIM->isChecked() && !t->OPTCADCHNAO->isChecked());
        QVERIFY(t->OPTDUPLISIM->isChecked());
        // isHidden() tells whether the frame itself was hidden. isVisible() would also be false
        // while the frame lies on a page that is not the current one, and would say nothing about
        // the facility.
        QVERIFY(!t->FRACONTRATOCH->isHidden());
        QCOMPARE(t->MSKDTICH->texto(), QStringLiteral("__/__/____"));
        QCOMPARE(t->MSKDTFCH->texto(), QStringLiteral("__/__/____"));
        for (QLineEdit *w : {t->TXTJRDCHE, t->TXTSERVCH, t->TXTLIMITECHEQUE, t->TXTLIMITEDUPLICATA})
            QCOMPARE(w->text(), QString());

        // No condition is needed, since account A has the only cheque row in the table.
        rodar(QStringLiteral("UPDATE FIN_CONTA_CTACC_DESC_CHEQUE SET DESC_CHQ = 'NAO'"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        abrirDaListaDeAlteracao(*t, QStringLiteral("CONTA CORRENTE"), QStringLiteral("CONTA A"));
        // The two facilities are read independently: 'NAO' for the cheque hides its contract,
        // while the duplicata stays on with its frame open.
        QVERIFY(t->OPTCADCHNAO->isChecked() && !t->OPTCADCHSIM->isChecked());
        QVERIFY(t->FRACONTRATOCH->isHidden());
        QVERIFY(t->OPTDUPLISIM->isChecked());
        QVERIFY(!t->FRACONTRATODUPLI->isHidden());
    }

    // Amount and rate boxes take digits and the comma as they are typed (the
    // trade-bill service rate no comma); a stored amount shown with its points can
    // still be edited.
    void teclasDosValores_data()
    {
        // Each row gives the box, the text it starts with, how many characters to delete from the
        // end, the keys to type and the text expected. "1.234,50" with one deletion and a 7 gives
        // "1.234,57": the points already shown do not keep the box from taking more digits.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("apagar");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("limite mostrado") << "TXTLIMITE" << "1.234,50" << 1 << "7" << "1.234,57";
        QTest::newRow("limite cheque mostrado") << "TXTLIMITECHEQUE" << "10.000,00" << 2 << "5" << "10.000,5";
        // The point is refused as a key and not read as a comma, so "1.5" becomes "15". The
        // service rate of the duplicata treats the comma the same way, while that of the cheque
        // accepts it.
        QTest::newRow("ponto recusado") << "TXTLIMITEDUPLICATA" << "" << 0 << "1.5" << "15";
        QTest::newRow("letra recusada") << "TXTJRDUPLI" << "" << 0 << "2a,5" << "2,5";
        QTest::newRow("servico cheque com virgula") << "TXTSERVCH" << "" << 0 << "1,5" << "1,5";
        QTest::newRow("servico duplicata sem virgula") << "TXTSERVDUPLI" << "" << 0 << "1,5" << "15";
        // Twelve characters are typed and the box takes the first ten, comma included, which
        // leaves "12345678,9".
        QTest::newRow("juros ate dez caracteres") << "TXTJUROS" << "" << 0 << "12345678,901" << "12345678,9";
    }

    // Brings the screen into change mode for a current account, puts the starting text in from
    // code, past the key filter, and then sends the deletions and the keys one by one as a user
    // would.
    void teclasDosValores()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, antes);
        QFETCH(int, apagar);
        QFETCH(QString, digitado);
        QFETCH(QString, depois);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        // The first call opens the screen at its start. The second lays it out for the mode and
        // the type set in between, so the two values have to be in place before it.
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("1");
        tela.INICIAR_TELA();
        auto *w = tela.findChild<QLineEdit *>(caixa);
        QVERIFY(w);
        w->setText(antes);
        for (int i = 0; i < apagar; ++i)
            QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, digitado);
        QCOMPARE(w->text(), depois);
    }

    void enterNaContaVaiParaAbertura()
    {
        // Return in the account box skips the check digit and goes straight to the opening date.
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("1");
        tela.INICIAR_TELA();
        tela.show();
        tela.TXTCONTA->setFocus();
        QTest::keyClick(tela.TXTCONTA, Qt::Key_Return);
        // focusWidget() of the window names the box that holds the focus inside it, even when the
        // window is not the active one. The cast gives both sides of QCOMPARE the same type, which
        // the macro needs.
        QCOMPARE(tela.focusWidget(), static_cast<QWidget *>(tela.MSKABERTURABANCARIA));
    }

    // Enter in the dates, amounts and rates goes to the next box of its line.
    void enterAvancaParaAProxima_data()
    {
        // Read downwards, the rows follow the lines of the form: for each facility from start date
        // to end date, limit, interest and service rate. Both columns are object names, looked up
        // on the screen.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("proxima");
        QTest::newRow("abertura") << "MSKABERTURABANCARIA" << "CMBMOEDA";
        QTest::newRow("inicio cheque") << "MSKDTICH" << "MSKDTFCH";
        QTest::newRow("fim cheque") << "MSKDTFCH" << "TXTLIMITECHEQUE";
        QTest::newRow("limite cheque") << "TXTLIMITECHEQUE" << "TXTJRDCHE";
        QTest::newRow("juros cheque") << "TXTJRDCHE" << "TXTSERVCH";
        QTest::newRow("inicio duplicata") << "MSKDTIDUPLI" << "MSKDTFDUPLI";
        QTest::newRow("fim duplicata") << "MSKDTFDUPLI" << "TXTLIMITEDUPLICATA";
        QTest::newRow("limite duplicata") << "TXTLIMITEDUPLICATA" << "TXTJRDUPLI";
        QTest::newRow("juros duplicata") << "TXTJRDUPLI" << "TXTSERVDUPLI";
    }

    // Opens the screen in change mode, makes the box reachable, puts the focus in it and presses
    // Return. The box that then has the focus is compared by its name, so a failure tells where
    // the focus went.
    void enterAvancaParaAProxima()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, proxima);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.LBLPROCESSO = QStringLiteral("ALTERAR");
        tela.LBLIDtCTA = QStringLiteral("1");
        tela.INICIAR_TELA();
        tela.show();
        // hasFocus() is true only in the active window, so the test waits for the activation
        // before it sets the focus.
        tela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tela));
        auto *de = tela.findChild<QWidget *>(caixa);
        // The frames and the pages that hold the box, as the facility list opens them.
        for (QWidget *w = de; w && w != &tela; w = w->parentWidget()) {
            w->show();
            if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget()))
                pilha->setCurrentWidget(w);
        }
        auto *para = tela.findChild<QWidget *>(proxima);
        QVERIFY(de && para);
        de->setFocus();
        // Proves that the box really took the focus before the key is pressed. Otherwise a wrong
        // result could come from the setup and not from the Return key.
        QVERIFY(de->hasFocus());
        QTest::keyClick(de, Qt::Key_Return);
        QCOMPARE(tela.focusWidget() ? tela.focusWidget()->objectName() : QString(), proxima);
    }

    // A stored account of any type shows, and on change offers, the bank page; the
    // card page stays a thing of the shown card account.
    void paginaDoBancoNaConsultaENaAlteracao_data()
    {
        // The internal account is the telling one: it has no bank row at all and must still show
        // and offer the bank page.
        QTest::addColumn<QString>("tipo");
        QTest::newRow("corrente") << "1";
        QTest::newRow("interna") << "4";
        QTest::newRow("cartao") << "7";
    }

    // The screen is put on the stored account by hand, without the list: key and mode "SEL" are
    // set and INICIAR_TELA() shows it. The pages are checked once for the display and again after
    // "BtAlterar".
    void paginaDoBancoNaConsultaENaAlteracao()
    {
        QFETCH(QString, tipo);
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(tipo)).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QVERIFY(tela.TABGERAL->isTabEnabled(1));
        QVERIFY(!tela.CMBBANCO_AGENCIA->isEnabled());
        // The account's frame is read-only; the currency frame is never closed.
        QVERIFY(!tela.FRABANCARIA->isEnabled());
        QVERIFY(tela.FRAMOEDA->isEnabled());
        // While an account is shown, the card page is open for type 7 only.
        QCOMPARE(tela.TABCONTA->isTabEnabled(1), tipo == u"7");
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(tela.TABGERAL->isTabEnabled(1));
        QVERIFY(tela.CMBBANCO_AGENCIA->isEnabled());
        // In the change the card page is closed for each of the three types, the card account
        // included, and the first page is open for the current account alone.
        QVERIFY(!tela.TABCONTA->isTabEnabled(1));
        QCOMPARE(tela.TABCONTA->isTabEnabled(0), tipo == u"1");
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A detail writer that fails names itself, so that the screen records the
    // failure under its tag; the account's own row is the save's (none named).
    // Nothing of the save stays.
    void falhaDoEscritor_data()
    {
        // "tabela" is where the insert is made to fail, "procedimento" and "nome" are what the
        // failure must say of itself. The bank writer appears under both types, since a savings
        // account passes through it before or beside its own writer and must blame the right one.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("procedimento"); // 0: the account row, no step of its own
        QTest::addColumn<QString>("nome");
        QTest::newRow("conta") << "1" << "FIN_CONTA" << 0 << QString();
        QTest::newRow("bancaria") << "1" << "FIN_CONTA_CTACC_BANCARIA" << 18 << "GRAVAR_FIN_CONTA_CTACC_BANCARIA";
        QTest::newRow("duplicata") << "1" << "FIN_CONTA_CTACC_DESC_DUPLICATA" << 19
                                   << "GRAVAR_FIN_CONTA_CTACC_DESC_DUPLICATA";
        QTest::newRow("cheque") << "1" << "FIN_CONTA_CTACC_DESC_CHEQUE" << 20 << "GRAVAR_FIN_CONTA_CTACC_DESC_CHEQUE";
        QTest::newRow("poupanca") << "2" << "FIN_CONTA_CTACC_BANCARIA_POUPANCA" << 61
                                  << "GRAVAR_FIN_CONTA_CTACC_BANCARIA_POUPANCA";
        QTest::newRow("bancaria da poupanca") << "2" << "FIN_CONTA_CTACC_BANCARIA" << 18
                                              << "GRAVAR_FIN_CONTA_CTACC_BANCARIA";
    }
    // Lets one insert fail inside a save, notes which kind of exception arrives and checks that
    // the save left no row in any of the five tables.
    void falhaDoEscritor()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        ContaMovimento c = novaConta(tipo);
        // Both facilities are switched on explicitly, so that for type 1 the save is sure to reach
        // the duplicata and cheque writers whose inserts are to fail.
        c.duplicata.contratada = true;
        c.cheque.contratada = true;
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        {
            // The forced failure lasts only as long as this object, so the inner block ends it
            // before the tables are read and before the next row runs.
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), tabela, QStringLiteral("INSERT"));
            try {
                GRAVAR_CONTA_MOVIMENTO(c);
            } catch (const db::FalhaDoPasso &f) {
                falha = f;
            } catch (const db::ErroBanco &e) {
                outra = e.mensagem().contains(QStringLiteral("falha de teste"));
            }
        }
        // The account row has no step of its own, so its failure must arrive as the plain database
        // error. For the details, form 43 and the step number are the two parts of the tag the
        // screen records: step 61 becomes "F-0043-00061" in the next test.
        if (procedimento == 0) {
            QVERIFY(outra);
            QVERIFY(!falha);
        } else {
            QVERIFY(falha);
            QCOMPARE(falha->formulario, 43);
            QCOMPARE(falha->procedimento, procedimento);
            QCOMPARE(falha->nome, nome);
            QVERIFY(falha->mensagem().contains(QStringLiteral("falha de teste")));
        }
        // Counts all rows and not only live ones: a save that failed halfway must be undone
        // altogether, and rows left behind but marked deleted would not do. The tables were
        // emptied by init(), so 0 is exact.
        for (const QString &t : kTabelas)
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("0"));
    }

    // The screen records a detail writer's failure under the writer's tag and ends.
    void falhaDoEscritorNaTela()
    {
        // Takes the failure of the test before through the screen. A savings account with a real
        // holder and branch is stored, opened for change and saved while its savings row refuses
        // updates.
        rodar(kPartes);
        ContaMovimento c = novaConta(QStringLiteral("2"));
        c.cRS = QStringLiteral("501");
        c.cBCO = QStringLiteral("601");
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Empties the error record just before the failing step, so that the single row expected
        // afterwards can only come from it.
        teste::limparRegistroErros();
        {
            // The event is UPDATE here because the savings row already exists from the first save;
            // a change writes over it and does not insert.
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), QStringLiteral("FIN_CONTA_CTACC_BANCARIA_POUPANCA"),
                                               QStringLiteral("UPDATE"));
            tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // The tag joins the form number in four digits and the step number in five: 43 and 61 give
        // "F-0043-00061".
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("F-0043-00061"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("GRAVAR_FIN_CONTA_CTACC_BANCARIA_POUPANCA"));
        QCOMPARE(valor(QStringLiteral("SELECT DIA FROM FIN_CONTA_CTACC_BANCARIA_POUPANCA WHERE cCTA = ?"), {chave}),
                 QStringLiteral("31"));
    }

    // The window opens at the top left corner at 12000 by 9000 twips, and what
    // each mode shows fits in it.
    void janelaNoCanto_data()
    {
        // An empty mode leaves the screen as it opens; the other two name the mode to set. The row
        // names also end up in the names of the pictures taken.
        QTest::addColumn<QString>("modo");
        QTest::newRow("start") << QString();
        QTest::newRow("new account") << "INCLUIR";
        QTest::newRow("shown account") << "SEL";
    }

    // Opens the screen in one mode and measures it. The account is stored for each row, though
    // only the "SEL" row shows it.
    void janelaNoCanto()
    {
        QFETCH(QString, modo);
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(novaConta(QStringLiteral("1"))).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        if (!modo.isEmpty()) {
            tela.PSE = modo == u"SEL" ? 4031 : 4030;
            tela.LBLcCTA = QString::number(chave);
            tela.LBLPROCESSO = modo;
            tela.INICIAR_TELA();
        }
        tela.show();
        // The expected size goes through the same conversion from twips the grid uses, so no pixel
        // number is written down here.
        QCOMPARE(tela.size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        QCOMPARE(teste::naTela(&tela).topLeft(), QPoint(0, 0));
        // The smallest size the contents ask for must not exceed the window. Together with the
        // empty name from botaoForaDeVista() this catches a control added to a mode that has no
        // room for it.
        QVERIFY(tela.minimumSizeHint().width() <= tela.width());
        QVERIFY(tela.minimumSizeHint().height() <= tela.height());
        QCOMPARE(teste::botaoForaDeVista(&tela), QString());
        teste::retratar(tela, QStringLiteral("ctamovimento_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // A right click offers the menu over the window's own surface only: not over
    // the tab set, a frame or a label on it. Its one entry opens the cash register.
    void menuSoNaSuperficie_data()
    {
        // "onde" is the object name of the widget to click on; an empty one means the window
        // itself and "*" a frame searched for at run time. Only the bare surface may open the
        // menu.
        QTest::addColumn<QString>("onde");
        QTest::addColumn<bool>("abre");
        QTest::newRow("tab set") << "TABGERAL" << false;
        QTest::newRow("action frame") << "FRAOPCAO" << false;
        QTest::newRow("help line") << "LBLAJUDA" << false;
        QTest::newRow("a frame's margin") << "*" << false;
        QTest::newRow("surface") << QString() << true;
    }
    // Works out a widget and a point in it, makes sure nothing else covers the point, sends the
    // right click there and compares whether the menu came up.
    void menuSoNaSuperficie()
    {
        QFETCH(QString, onde);
        QFETCH(bool, abre);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 4030;
        tela.LBLPROCESSO = QStringLiteral("INCLUIR");
        tela.INICIAR_TELA();
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        QWidget *sobre = &tela;
        QPoint ponto = teste::pontoLivre(&tela);
        if (!onde.isEmpty()) {
            // "*": the first frame shown whose lower left corner no control covers.
            sobre = onde == u"*" ? teste::quadroDeFundoLivre(&tela) : tela.findChild<QWidget *>(onde);
            QVERIFY(sobre && sobre->isVisible());
            // Two pixels from the left and three from the bottom: a corner that the controls of a
            // frame usually leave free. Whether it is free here is checked below.
            ponto = QPoint(2, sobre->height() - 3);
            // On a tab set the click would meet its bar of tabs, a widget of its own, so both the
            // widget and the point move to the middle of the first tab.
            if (auto *abas = qobject_cast<QTabWidget *>(sobre)) {
                sobre = abas->tabBar();
                ponto = abas->tabBar()->tabRect(0).center();
            }
            // A child under the point would receive the click in place of the widget meant, and
            // the row would then test something else.
            QVERIFY(!sobre->childAt(ponto));
        }
        // A negative coordinate would mean that no free spot was found on the window; without this
        // the click would go outside and the menu would seem rightly absent.
        QVERIFY(ponto.x() >= 0);
        QCOMPARE(teste::abreMenu(sobre, ponto, tela.MNU_CADFICHA), abre);
        const QList<QAction *> entradas = tela.MNU_CADFICHA->actions();
        QCOMPARE(entradas.size(), 1);
        QCOMPARE(entradas.first()->text(), QStringLiteral("CADASTRAR CAIXA "));
        QCOMPARE(entradas.first()->objectName(), QStringLiteral("MNU_CADCAIXA"));
    }

    // The holder choice: the kind comes only from its list, and "Confirmar" follows
    // a name that found its holder (one gone from its register leaves none to confirm).
    void escolhaDoTitular_data()
    {
        // Three outcomes: a name that finds its company, a name that finds nobody, and no name
        // chosen at all. Only the first may show "Confirmar".
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("tipo"); // the holder kind the species sets
        QTest::addColumn<QString>("nome"); // chosen in the list; empty: none chosen
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<bool>("achado");
        QTest::newRow("empresa achada") << "PESSOA JURIDICA" << "EMPRESA" << "VORNIX" << true << true;
        QTest::newRow("nome que nao acha") << "PESSOA JURIDICA" << "EMPRESA" << "NAO EXISTE" << false << false;
        QTest::newRow("socio, nenhum nome") << "PESSOA FISICA" << "SOCIO" << "" << false << false;
    }

    // Leads a new current account up to the choice of the holder, tries to change the kind by
    // typing, and then picks the name of the row.
    void escolhaDoTitular()
    {
        QFETCH(QString, especie);
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        QFETCH(bool, confirmar);
        QFETCH(bool, achado);
        rodar(kPartes);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, especie);
        QCOMPARE(tela.CMBTIPORAZAO->currentText(), tipo);
        // Typed letters never choose another kind ("FAMILIA" or "ASSOCIADO" by their letter).
        tela.CMBTIPORAZAO->setFocus();
        // A closed combo box normally jumps to the entry that starts with the typed letters. Here
        // the kind has to stay the one the species set.
        QTest::keyClicks(tela.CMBTIPORAZAO, QStringLiteral("FA"));
        QCOMPARE(tela.CMBTIPORAZAO->currentText(), tipo);
        const QLabel *cabecalho = tela.findChild<QLabel *>(QStringLiteral("LBLMSGTITULAR"));
        QVERIFY(cabecalho);
        QCOMPARE(cabecalho->text(), QStringLiteral("CADASTRO DE CONTAS"));
        QVERIFY(!tela.BtConfirmar->isVisible());
        if (!nome.isEmpty()) {
            // A name the register does not know is not in the list, so it is added by hand before
            // it can be picked. This stands for a party that went away after the list was read.
            if (tela.CMBRAZAOSOCIAL->findText(nome) < 0)
                tela.CMBRAZAOSOCIAL->addItem(nome);
            escolher(tela.CMBRAZAOSOCIAL, nome);
        }
        // The button and the holder code must agree: LBLCRS is filled only when the party was
        // found, and "Confirmar" is visible only then.
        QCOMPARE(tela.BtConfirmar->isVisible(), confirmar);
        QCOMPARE(!tela.LBLCRS.isEmpty(), achado);
        teste::retratar(tela, QStringLiteral("ctamovimento-titular-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // Another species or holder kind refills the names: the holder picked before goes
    // with its code, or "Confirmar" would save it under a kind it does not belong to.
    void outroTipoEsqueceTitular_data()
    {
        // The two rows reach the same place by different lists: one changes the species, which
        // changes the kind with it, the other changes the kind and leaves the species alone.
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("outraEspecie"); // empty: the kind is chosen again instead
        QTest::addColumn<QString>("outroTipo");
        QTest::addColumn<QString>("IDtRS");        // the new kind's party type
        QTest::newRow("outra especie") << "PESSOA JURIDICA" << "VORNIX" << "PESSOA FISICA" << "" << "7";
        QTest::newRow("outro tipo") << "PESSOA FISICA" << "ANA SOCIA" << "" << "FAMILIA" << "40";
    }

    // Picks a holder, checks that it can be confirmed, and then changes the species or the kind.
    // The code, the names and the button must go, while the new kind's code must already be in
    // place.
    void outroTipoEsqueceTitular()
    {
        QFETCH(QString, especie);
        QFETCH(QString, nome);
        QFETCH(QString, outraEspecie);
        QFETCH(QString, outroTipo);
        QFETCH(QString, IDtRS);
        rodar(kPartes);
        // Gives the species "PESSOA FISICA" someone to choose: the partner 801, of kind 7. kPartes
        // brings only companies, a bank branch and an employee.
        rodar(QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) "
                             "VALUES (801, 'ANA SOCIA', 1, 7, 'F', 'E')"));
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, especie);
        escolher(tela.CMBRAZAOSOCIAL, nome);
        QVERIFY(!tela.LBLCRS.isEmpty());
        QVERIFY(tela.BtConfirmar->isVisible());
        if (!outraEspecie.isEmpty())
            escolher(tela.CMBESPECIE_CONTA, outraEspecie);
        else
            escolher(tela.CMBTIPORAZAO, outroTipo);
        // For the first row the code moves from the company's 10 to the partner's 7, for the
        // second from 7 to the family's 40. A holder code still filled beside it would join a
        // party to a kind it does not have.
        QCOMPARE(tela.LBLIDtRS, IDtRS);
        QVERIFY2(tela.LBLCRS.isEmpty(), qPrintable(tela.LBLCRS));
        QVERIFY(tela.LBLRAZAOSOCIAL->text().isEmpty());
        QVERIFY(tela.LBLTIPORAZAO->text().isEmpty());
        QVERIFY(!tela.BtConfirmar->isVisible());
    }

    // A name whose party left its register after the list was read finds no one: the
    // holder chosen before must not stay under it, nor be offered to confirm.
    void nomeSemParteEsqueceTitular_data()
    {
        // The party is either removed or only marked deleted, and the holder picked before it is
        // present in some rows and absent in others. The outcome is the same for all: nobody is
        // chosen.
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("antes"); // the holder picked first; empty: none
        QTest::addColumn<QString>("nome");  // the name whose party is then deleted
        QTest::addColumn<QString>("apagar");
        QTest::newRow("empresa apos outra") << "PESSOA JURIDICA" << "VORNIX" << "ALFA"
                                            << "DELETE FROM SIS_RS_EMPRESA WHERE CRS = 503";
        QTest::newRow("socio apos outro") << "PESSOA FISICA" << "ANA SOCIA" << "BETO SOCIO"
                                          << "DELETE FROM SIS_RS_SOCIO WHERE CRS = 802";
        QTest::newRow("sem titular antes") << "PESSOA JURIDICA" << "" << "ALFA"
                                           << "DELETE FROM SIS_RS_EMPRESA WHERE CRS = 503";
        // Marked deleted elsewhere: no account is saved under it.
        QTest::newRow("empresa marcada excluida") << "PESSOA JURIDICA" << "VORNIX" << "ALFA"
                                                  << "UPDATE SIS_RS_EMPRESA SET SIT_REG = 'X' WHERE CRS = 503";
        QTest::newRow("socio marcado excluido") << "PESSOA FISICA" << "" << "BETO SOCIO"
                                                << "UPDATE SIS_RS_SOCIO SET SIT_REG = 'X' WHERE CRS = 802";
    }

    // The order is the point of the test: the list is filled, one holder is perhaps picked, the
    // second party is taken away, and only then is its name chosen from the list that still shows
    // it.
    void nomeSemParteEsqueceTitular()
    {
        QFETCH(QString, especie);
        QFETCH(QString, antes);
        QFETCH(QString, nome);
        QFETCH(QString, apagar);
        rodar(kPartes);
        rodar(QStringLiteral("INSERT INTO SIS_RS_EMPRESA (CRS, EaSis, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CLASSE, "
                             "SIT_REG) VALUES (503, 'N', 'ALFA COMERCIO LTDA', 'ALFA', 1, 10, 'J', 'E')"));
        rodar(QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, SIT_REG) "
                             "VALUES (801, 'ANA SOCIA', 1, 7, 'F', 'E'), (802, 'BETO SOCIO', 1, 7, 'F', 'E')"));
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, especie);
        // The kind is remembered because finding nobody must clear the holder but keep the kind
        // whose names are listed; with the kind lost, the next name could not be looked up in the
        // right register.
        const QString tipoDaLista = tela.LBLIDtRS;
        if (!antes.isEmpty()) {
            escolher(tela.CMBRAZAOSOCIAL, antes);
            QVERIFY(!tela.LBLCRS.isEmpty());
            QVERIFY(tela.BtConfirmar->isVisible());
        }
        rodar(apagar);
        escolher(tela.CMBRAZAOSOCIAL, nome);
        QVERIFY2(tela.LBLCRS.isEmpty(), qPrintable(tela.LBLCRS));
        QVERIFY2(tela.LBLRAZAOSOCIAL->text().isEmpty(), qPrintable(tela.LBLRAZAOSOCIAL->text()));
        QVERIFY(tela.LBLTIPORAZAO->text().isEmpty());
        QCOMPARE(tela.LBLIDtRS, tipoDaLista);
        QVERIFY(!tela.BtConfirmar->isVisible());
    }

    // The step list stays open while a new account is entered: a second new account
    // whose holder's class names no document kind shows no documents, not those of
    // the holder confirmed for the first one.
    void classeSemDocumentosNaoHerdaOsDoTitularAnterior_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("classe vazia") << "";
        QTest::newRow("classe desconhecida") << "X";
    }

    // The company ALFA does have a CNPJ and an IE in its row, but its class is empty or "X". Both
    // labels must stay empty, so the class decides what is shown and the numbers in the row alone
    // are not enough.
    void classeSemDocumentosNaoHerdaOsDoTitularAnterior()
    {
        QFETCH(QString, classe);
        rodar(kPartes);
        rodar(QStringLiteral("INSERT INTO SIS_RS_EMPRESA (CRS, EaSis, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CLASSE, "
                             "CNPJ, IE, SIT_REG) VALUES (503, 'N', 'ALFA COMERCIO LTDA', 'ALFA', 1, 10, '%1', "
                             "'22.333.444/0001-90', '220011', 'E')")
                  .arg(classe));
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        // The first holder has class J, and its CNPJ on the screen proves that there is something
        // the second one could inherit.
        confirmarTitularNovo(tela, QStringLiteral("VORNIX"));
        QCOMPARE(tela.LBLCNPJCPF->text(), QStringLiteral("11.222.333/0001-81"));
        QVERIFY(tela.CMBSEL->isEnabled());
        // The second entry starts without a cancel in between, since the step list is still
        // enabled; whatever the first holder left is therefore cleared by this path or not at all.
        confirmarTitularNovo(tela, QStringLiteral("ALFA"));
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), QStringLiteral("ALFA COMERCIO LTDA"));
        QCOMPARE(tela.LBLCLASSE, classe);
        QVERIFY2(tela.LBLCNPJCPF->text().isEmpty(), qPrintable(tela.LBLCNPJCPF->text()));
        QVERIFY2(tela.LBLIERG->text().isEmpty(), qPrintable(tela.LBLIERG->text()));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // From a new account whose holder was confirmed the step list goes straight to the
    // account list: a stored account without a holder shows none, and a change saves
    // none, where the holder confirmed before stood under it and was saved into it.
    void contaSemTitularDepoisDeInclusaoConfirmada()
    {
        // The stored account has neither holder nor bank: the cleared codes are saved as nulls,
        // which the last query shows as '-'.
        rodar(kPartes);
        ContaMovimento b = novaConta(QStringLiteral("4"));
        b.NOME_CONTA = QStringLiteral("SEM TITULAR");
        b.IDtRS.clear();
        b.cRS.clear();
        b.cBCO.clear();
        const qint32 semTitular = GRAVAR_CONTA_MOVIMENTO(b).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        confirmarTitularNovo(tela, QStringLiteral("VORNIX"));
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        abrirDaListaDeAlteracao(tela, QStringLiteral("CAIXA INTERNO"), QStringLiteral("SEM TITULAR"));
        QVERIFY2(tela.LBLCRS.isEmpty(), qPrintable(tela.LBLCRS));
        // All labels of the holder display are checked, address and documents included, because
        // clearing only the name would leave the rest of VORNIX standing. The message names the
        // label that still holds text.
        for (QLabel *l : {tela.LBLRAZAOSOCIAL, tela.LBLTIPORAZAO, tela.LBLENDERECO, tela.LBLNUMERO,
                          tela.LBLCOMPLEMENTO, tela.LBLBAIRRO, tela.LBLCIDADE, tela.LBLUFDESTINO, tela.LBLCEP,
                          tela.LBLddd, tela.LBLTELEFONE, tela.LBLEMAIL, tela.LBLCNPJCPF, tela.LBLIERG})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        // The change is saved with nothing touched, so the stored row must come out as it went in.
        // No message may appear either: an internal account can be saved without a holder.
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        // COALESCE turns each null into '-', since CONCAT_WS would skip it. A holder saved by
        // accident would read "10|501" in place of the two dashes.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTA, COALESCE(IDtRS, '-'), COALESCE(cRS, '-')) "
                                   "FROM FIN_CONTA WHERE cCTA = ?"),
                    {semTitular}),
                 QStringLiteral("SEM TITULAR|-|-"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // The same way a bank chosen for the new account stays with none of the stored
    // ones: a card account stored without a bank shows none, and a change saves none.
    void contaSemBancoDepoisDeInclusaoComBanco()
    {
        // The card account has a holder but no bank, so only the bank is under test. The branch is
        // picked for a new account that is then abandoned without being saved.
        rodar(kPartes);
        ContaMovimento b = novaConta(QStringLiteral("7"));
        b.NOME_CONTA = QStringLiteral("SEM BANCO");
        b.cRS = QStringLiteral("501");
        b.cBCO.clear();
        const qint32 semBanco = GRAVAR_CONTA_MOVIMENTO(b).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        confirmarTitularNovo(tela, QStringLiteral("VORNIX"));
        escolher(tela.CMBBANCO_AGENCIA, QStringLiteral("BB AGENCIA CENTRO"));
        QCOMPARE(tela.LBLAGENCIA->text(), QStringLiteral("0001"));
        abrirDaListaDeAlteracao(tela, QStringLiteral("CARTAO DE CREDITO"), QStringLiteral("SEM BANCO"));
        QVERIFY2(tela.LBLcBCO.isEmpty(), qPrintable(tela.LBLcBCO));
        // The code alone does not settle it: the agency, manager, address, telephone, bank name
        // and bank number are separate labels, and each must be empty.
        for (QLabel *l : {tela.LBLAGENCIA, tela.LBLGERENTE, tela.LBLENDERECO_AGENCIA, tela.LBLTELAGENCIA, tela.LBLBANCO,
                          tela.LBLNR_BCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        // The live bank row is there, with a null branch that shows as '-'; a 601 would be the
        // branch chosen for the abandoned account.
        QCOMPARE(valor(QStringLiteral("SELECT COALESCE(cBCO, '-') FROM FIN_CONTA_CTACC_BANCARIA "
                                   "WHERE cCTA = ? AND SIT_REG = 'E'"),
                    {semBanco}),
                 QStringLiteral("-"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // And the opening date typed for the new account: a stored account without one
    // shows none, and a change asks for it instead of saving the date typed before.
    void contaSemAberturaDepoisDeInclusaoComData()
    {
        // The date is optional in the stored account and reset here, so the row is written with a
        // null. The screen is stricter than the save function and will not let the change through
        // without a date.
        rodar(kPartes);
        ContaMovimento b = novaConta(QStringLiteral("4"));
        b.NOME_CONTA = QStringLiteral("SEM ABERTURA");
        b.cRS = QStringLiteral("501");
        b.DT_ABERTURA.reset();
        const qint32 semData = GRAVAR_CONTA_MOVIMENTO(b).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        confirmarTitularNovo(tela, QStringLiteral("VORNIX"));
        QTest::keyClicks(tela.MSKABERTURABANCARIA, QStringLiteral("01032024"));
        QCOMPARE(tela.MSKABERTURABANCARIA->texto(), QStringLiteral("01/03/2024"));
        abrirDaListaDeAlteracao(tela, QStringLiteral("CAIXA INTERNO"), QStringLiteral("SEM ABERTURA"));
        // vazia() asks the mask whether any digit was entered; the text itself is not empty, since
        // a blank mask still shows its slashes.
        QVERIFY2(tela.MSKABERTURABANCARIA->vazia(), qPrintable(tela.MSKABERTURABANCARIA->texto()));
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        // Being refused is the right end here: the user is asked for the date, and the stored one
        // stays null. Had 01/03/2024 lingered in the box, the save would have gone through in
        // silence.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("FAVOR INFORMAR A DATA DE ABERTURA DA CONTA !")});
        QCOMPARE(valor(QStringLiteral("SELECT COALESCE(DT_ABERTURA, '-') FROM FIN_CONTA WHERE cCTA = ?"), {semData}),
                 QStringLiteral("-"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A stored facility marked "NÃO" shows no contract, not the boxes typed for a new
    // account before: switched on and saved, those were saved into it.
    void facilidadeNaoMostraOProprioContrato()
    {
        // The cheque facility is stored with its contract and then set to 'NAO' directly in the
        // table, so the row keeps its start date, rates and limit behind the mark.
        rodar(kPartes);
        ContaMovimento b = novaConta(QStringLiteral("1"));
        b.NOME_CONTA = QStringLiteral("COM CHEQUE");
        b.cRS = QStringLiteral("501");
        b.cBCO = QStringLiteral("601");
        b.cheque.contratada = true;
        b.cheque.inicio = QDate(2024, 1, 10);
        b.cheque.juros = texto::Taxa::doBrasil(u"1,5");
        b.cheque.servico = texto::Taxa::doBrasil(u"0,5");
        b.cheque.limite = texto::Dinheiro::doBrasil(u"300");
        const qint32 cCTA = GRAVAR_CONTA_MOVIMENTO(b).valor;
        rodar(QStringLiteral("UPDATE FIN_CONTA_CTACC_DESC_CHEQUE SET DESC_CHQ = 'NAO' WHERE cCTA = %1").arg(cCTA));
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        escolher(tela.CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        tela.BtConfirmar->click();
        // These values are set for a new account that is left without saving. They differ from the
        // stored 300, 1,5 and 0,5, so a text found later tells where it came from.
        tela.TXTLIMITECHEQUE->setText(QStringLiteral("999"));
        tela.TXTJRDCHE->setText(QStringLiteral("9"));
        tela.TXTSERVCH->setText(QStringLiteral("9"));
        escolher(tela.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONTA"));
        escolher(tela.CMBOPCAO, QStringLiteral("CONTA CORRENTE"));
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("COM CHEQUE"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        clicarLinha(tela.GRIDDADOS, 1);
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(tela.OPTCADCHNAO->isChecked());
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        // Switching the facility on opens the contract again, and its boxes must be empty: neither
        // the 999 and 9 of the abandoned entry nor the stored contract may appear in the limit and
        // the rates.
        tela.OPTCADCHSIM->click();
        for (QLineEdit *caixa : {tela.TXTLIMITECHEQUE, tela.TXTJRDCHE, tela.TXTSERVCH})
            QVERIFY2(caixa->text().isEmpty(), qPrintable(caixa->objectName() + QStringLiteral(": ") + caixa->text()));
        QCOMPARE(tela.MSKDTFCH->texto(), QStringLiteral("__/__/____"));
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos().join(u'|'), QString());
        // The facility is on again and its stored start date stays, while the interest rate and
        // the limit become null because their boxes were saved empty. A 9 or a 999 in the text
        // would come from the other account.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', DESC_CHQ, DT_ICHQ, COALESCE(TXJR_DCHQ, '-'), "
                                   "COALESCE(vLIMITEDCHQ, '-')) FROM FIN_CONTA_CTACC_DESC_CHEQUE WHERE cCTA = ?"),
                    {cCTA}),
                 QStringLiteral("SIM|2024-01-10|-|-"));
    }

    // A click on the holder's name or type starts the choice again; what fails in the
    // refill of the holder list is recorded under the name label's click, also when
    // the type label ran it.
    void falhaAoLimparTitular_data()
    {
        // Both labels expect the same tag and name below, so one set of expectations serves the
        // two rows.
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("nome") << "LBLRAZAOSOCIAL";
        QTest::newRow("tipo") << "LBLTIPORAZAO";
    }
    // Picks a holder, makes the table of holder kinds unreachable, and clicks the label. The click
    // clears the choice and reads the kinds again, which fails and ends the program in the
    // recorded sense.
    void falhaAoLimparTitular()
    {
        QFETCH(QString, rotulo);
        rodar(kPartes);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        escolher(tela.CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        QVERIFY(!tela.LBLCRS.isEmpty());
        QLabel *alvo = tela.findChild<QLabel *>(rotulo);
        QVERIFY(alvo && alvo->isVisible());
        QCOMPARE(alvo->toolTip(), rotulo == u"LBLTIPORAZAO" ? QStringLiteral("TIPO DE RAZAO SOCIAL")
                                                            : QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA "
                                                                             "SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK "
                                                                             "NO LABEL"));
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo"));
        QTest::mouseClick(alvo, Qt::LeftButton);
        // The table gets its name back before anything is checked. A failing QVERIFY returns at
        // once, and with the table still renamed all later tests that read the holder kinds would
        // fail too.
        rodar(QStringLiteral("RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("F-0043-00055"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("LBLRAZAOSOCIAL_Click"));
        teste::Servicos::atual().limpar();
    }

    // The holder's and the bank's displays read the address chain under traps of their
    // own: a read that fails is recorded under the display's tag and name, not under
    // the button or list that ran it.
    void falhaDasExibicoes_data()
    {
        // The boolean chooses the display to break: false for the holder's, which runs on
        // "Confirmar", true for the bank's, which runs when a branch is picked.
        QTest::addColumn<bool>("banco");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("titular") << false << "F-0043-00057" << "MOSTRAR_RAZAO";
        QTest::newRow("banco") << true << "F-0043-00058" << "MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA";
    }
    // Both displays read the address complements, so renaming that one table breaks either of
    // them. The single row in the error record must carry the display's own step, 57 or 58.
    void falhaDasExibicoes()
    {
        QFETCH(bool, banco);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        rodar(kPartes);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        escolher(tela.CMBRAZAOSOCIAL, QStringLiteral("VORNIX"));
        // For the bank row the holder is confirmed while the table is still in place. Otherwise
        // the holder's display would fail first and its tag would be recorded in place of the
        // bank's.
        if (banco) {
            tela.BtConfirmar->click();
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        }
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE ZTR_COMPLEMENTO TO tst_fora_complemento"));
        if (banco)
            escolher(tela.CMBBANCO_AGENCIA, QStringLiteral("BB AGENCIA CENTRO"));
        else
            tela.BtConfirmar->click();
        // Renamed back before the first check, so that a failure cannot leave the table away for
        // the tests that follow.
        rodar(QStringLiteral("RENAME TABLE tst_fora_complemento TO ZTR_COMPLEMENTO"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        teste::Servicos::atual().limpar();
    }

    // A head-office holder offers the branch picker, which knows no title of this
    // screen: whatever is done there, the holder stays the head office.
    void titularMatrizAbreSeletorDeFilial_data()
    {
        // The picker is left once by its cancel button and once by confirming the head office; the
        // expectations after it are the same for both.
        QTest::addColumn<bool>("confirmar");
        QTest::newRow("cancelar") << false;
        QTest::newRow("matriz confirmada") << true;
    }

    // Chooses a holder with IDcRS 3, which opens the branch picker in the middle of the choice,
    // and checks that party 502 remains the holder when the picker is gone.
    void titularMatrizAbreSeletorDeFilial()
    {
        QFETCH(bool, confirmar);
        rodar(kPartes);
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        escolher(tela.CMBSEL, QStringLiteral("INCLUIR NOVA CONTA"));
        escolher(tela.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        escolher(tela.CMBESPECIE_CONTA, QStringLiteral("PESSOA JURIDICA"));
        QString titulo;
        // Starts at -1 so that the 0 checked at the end can only come from the picker: it proves
        // that the handler ran and found the list of branches empty.
        int opcoes = -1;
        // Plays the user inside the dialog. It has to be set before the holder is chosen, because
        // the dialog is opened and answered during that choice. It reads the picker's title and
        // list first, since the buttons clicked next finish it, and hands the dialog's result back
        // as the answer.
        teste::Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            titulo = f->LBLOUTROFORM;
            opcoes = f->CMBRAZAO->count();
            if (confirmar) {
                f->OPTMATRIZ->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return d->result();
        });
        escolher(tela.CMBRAZAOSOCIAL, QStringLiteral("GRUPO NORTE"));
        QCOMPARE(teste::Servicos::atual().navegador.abertas().size(), 1);
        QCOMPARE(titulo, QString());
        QCOMPARE(opcoes, 0);
        QCOMPARE(tela.LBLCRS, QStringLiteral("502"));
        QCOMPARE(tela.LBLIDcRS, QStringLiteral("3"));
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), QStringLiteral("GRUPO NORTE SA"));
        // This screen was not shown, so isVisible() would be false for anything on it.
        // isVisibleTo() asks whether the button would be seen if the window were.
        QVERIFY(tela.BtConfirmar->isVisibleTo(&tela));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A stored account's company holder: its legal name, or a branch's own name,
    // empty when the branch has none.
    void nomeDoTitularGuardado_data()
    {
        // "cadastro" goes into IDcRS and "filial" into NOME_FILIAL. The second is written as SQL,
        // quotes included, so that a row can give NULL as well as a text.
        QTest::addColumn<QString>("cadastro");
        QTest::addColumn<QString>("filial");
        QTest::addColumn<QString>("nome");
        // With IDcRS 1 the legal name is shown although a branch name is stored; with 4 the branch
        // name is shown, and a null one gives an empty label instead of falling back to the legal
        // name.
        QTest::newRow("matriz") << QStringLiteral("1") << QStringLiteral("'FILIAL CENTRO'")
                                << QStringLiteral("VORNIX INDUSTRIA LTDA");
        QTest::newRow("filial com nome") << QStringLiteral("4") << QStringLiteral("'FILIAL CENTRO'")
                                         << QStringLiteral("FILIAL CENTRO");
        QTest::newRow("filial sem nome") << QStringLiteral("4") << QStringLiteral("NULL") << QString();
    }

    // Turns the company 501 into the kind of party the row asks for, stores an account for it and
    // shows that account from its key.
    void nomeDoTitularGuardado()
    {
        QFETCH(QString, cadastro);
        QFETCH(QString, filial);
        QFETCH(QString, nome);
        rodar(kPartes);
        rodar(QStringLiteral("UPDATE SIS_RS_EMPRESA SET IDcRS = %1, NOME_FILIAL = %2 WHERE CRS = 501").arg(cadastro, filial));
        ContaMovimento c = novaConta(QStringLiteral("1"));
        c.cRS = QStringLiteral("501");
        c.cBCO = QStringLiteral("601");
        const qint32 chave = GRAVAR_CONTA_MOVIMENTO(c).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(chave);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.LBLCRS, QStringLiteral("501"));
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), nome);
        // The address is found even when the name is empty, so an empty name is the branch's own
        // and not a holder that could not be read.
        QCOMPARE(tela.LBLENDERECO->text(), QStringLiteral("PRACA DA SE"));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
    }

    // Back at the start, the holder shown with the last account goes: an account
    // with no holder is not shown under the last one's.
    void titularDaContaAnteriorNaoFica()
    {
        // Reaches the account without a holder by another way than
        // contaSemTitularDepoisDeInclusaoConfirmada: a stored account with a holder is shown and
        // cancelled, and then the second one is shown on the same screen.
        rodar(kPartes);
        ContaMovimento a = novaConta(QStringLiteral("1"));
        a.cRS = QStringLiteral("501");
        a.cBCO = QStringLiteral("601");
        const qint32 comTitular = GRAVAR_CONTA_MOVIMENTO(a).valor;
        ContaMovimento b = novaConta(QStringLiteral("4"));
        b.NOME_CONTA = QStringLiteral("SEM TITULAR");
        b.IDtRS.clear();
        b.cRS.clear();
        b.cBCO.clear();
        const qint32 semTitular = GRAVAR_CONTA_MOVIMENTO(b).valor;
        FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(sessaoTeste());
        tela.INICIAR_TELA();
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(comTitular);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        // Mode and key are set again, as for the first account, because cancelling took the screen
        // back to "INICIAR".
        tela.PSE = 4032;
        tela.LBLcCTA = QString::number(semTitular);
        tela.LBLPROCESSO = QStringLiteral("SEL");
        tela.INICIAR_TELA();
        // Shows that the second account was really loaded. Without this, the empty labels below
        // could just as well be those of a screen that shows nothing.
        QCOMPARE(tela.TXTCONTA->text(), QStringLiteral("SEM TITULAR"));
        for (QLabel *l : {tela.LBLRAZAOSOCIAL, tela.LBLTIPORAZAO, tela.LBLENDERECO, tela.LBLNUMERO,
                          tela.LBLCOMPLEMENTO, tela.LBLBAIRRO, tela.LBLCIDADE, tela.LBLUFDESTINO, tela.LBLCEP,
                          tela.LBLddd, tela.LBLTELEFONE, tela.LBLEMAIL, tela.LBLCNPJCPF, tela.LBLIERG})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }
};

// Supplies the program's entry point for this test class. The class is declared in a source file
// and uses Q_OBJECT, so the generated .moc file has to be included after it, at the end.
ARV_TEST_MAIN(tst_ContasMovimento)
#include "tst_contas_movimento.moc"
