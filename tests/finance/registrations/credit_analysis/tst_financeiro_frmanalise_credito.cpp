/*
 * Drives the credit analysis screen through its widgets against a real database and checks both
 * what it shows and what it stores. Most tests open the screen with abrir(), reach a client
 * through ate(), which picks a step, searches and clicks the row, and then compare labels,
 * recorded messages and table rows. The clients are loaded once for the whole class, while the
 * tables the screen writes are emptied before each test; a test that alters a client therefore
 * puts it back. Failures are provoked with triggers, renamed tables, deleted rows and parallel
 * processes.
 */
#include "finance/registrations/credit_analysis/analise_credito_dados.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"
#include "finance/registrations/party_finance/ficha_cliente_dados.h"

#include "parties/pesquisa_partes.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/text/numero_texto.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::FINANCEIRO_FRMANALISE_CREDITO;

namespace {

// Two clients: one with a partner, references, receivables, a settlement and
// an external-history entry, one with nothing; a position no rule knows.
const QString kDados = QStringLiteral(
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, SIT_REG) VALUES "
    " (9500, 'ANALISADA TESTE LTDA', 1, 1, 'J', '11.222.333/0001-81', '123.456', 'E'),"
    " (9501, 'VAZIA TESTE LTDA', 1, 1, 'F', NULL, NULL, 'E');"
    "INSERT INTO finztr_analisecredito (PAFCC, ANALISE_CREDITO, SIT_REG) VALUES (7, 'POSICAO SEM REGRA', 'E');"
    "INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CLASSE, SIT_REG) VALUES (9600, 9500, 'SOCIO A', 'F', 'X');"
    "INSERT INTO SIS_RS_CLIENTE_FICHACADE_BANCARIA (CRS, CONTATO_BANCARIO, CONTA, cBCO, SIT_REG) VALUES "
    " (9500, 'GERENTE VIVO', '1-1', 999999, 'E'), (9500, 'GERENTE EXCLUIDO', '2-2', NULL, 'X');"
    "INSERT INTO SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA (CRSocio, CONTATO_BANCARIO, CONTA, SIT_REG) VALUES "
    " (9600, 'GERENTE DO SOCIO', '3-3', 'E');"
    "INSERT INTO fin_receita (cRS, vRECEITA, DT_VCTO, OBSERVACAO, SPS, SIT_REG) VALUES "
    " (9500, 100.00, '2024-01-10', 'PRIMEIRA', 799, 'E'), (9500, 250.50, '2024-02-10', NULL, 0, 'E'),"
    " (9500, NULL, NULL, NULL, 0, 'E'), (9500, 999.00, NULL, 'EXCLUIDA', 799, 'X');"
    "INSERT INTO fin_conta_opcx_baixa (NR_FATURA, BAIXA, CRS, vTITULO, vPAGO, SPFB, SIT_REG) VALUES "
    " (1, 'RECEITA', 9500, 100.00, 110.00, 2, 'E'), (2, 'RECEITA', 9500, 200.00, 205.00, NULL, 'E'),"
    " (3, 'DESPESA', 9500, 50.00, 50.00, NULL, 'E');");

// The tables the screen writes, emptied by init(). The order matters: analistasNoMesmoCliente
// takes the first three as those of the analysis, leaving out the external history.
const QStringList kTabelas = {QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO"),
                              QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"),
                              QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"),
                              QStringLiteral("SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT")};

// The step's text is read from the documentation database by its number, so the tests choose the
// same text the screen lists without repeating it here.
QString passo(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

// CONCAT_WS leaves out null values together with their separator. The IFNULL calls keep each
// nullable column in its place, so a null shows as NULL in the joined text.
QString financeiro(qint32 crs)
{
    return valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(PAFCC, 'NULL'), IFNULL(OBSERVACAO, 'NULL'), DT_ATUA, "
                                "IFNULL(ConPGTO, 'NULL'), IFNULL(SPS, 'NULL'), IFNULL(CUS, 'NULL'), SIT_REG) "
                                "FROM SIS_RS_CLIENTE_FINANCEIRO WHERE CRS = ?"),
                 {crs});
}

// CUS has no IFNULL here, so a row stored without a user gives just two parts, as in "5|10.00".
QString credito(const QString &tabela, qint32 crs)
{
    return valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(cCFIN, 'NULL'), IFNULL(vCREDITO, 'NULL'), CUS) FROM ")
                     + tabela + QStringLiteral(" WHERE CRS = ?"),
                 {crs});
}

// Counts each row whatever its SIT_REG, so zero means that nothing was written at all.
int contar(const QString &tabela)
{
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

} // namespace

class tst_FinanceiroFrmAnaliseCredito : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The returned pointer owns the screen. Deletion on close is switched off because some actions
    // may close it, and the unique_ptr would then delete it a second time. A screen of another
    // type gives null.
    std::unique_ptr<FINANCEIRO_FRMANALISE_CREDITO> abrir()
    {
        cadastros::abrirFinanceiroFrmAnaliseCredito(sessao_, nullptr);
        auto *t = qobject_cast<FINANCEIRO_FRMANALISE_CREDITO *>(Servicos::atual().navegador.ultima());
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<FINANCEIRO_FRMANALISE_CREDITO>(t);
    }

    // The step chosen and the client picked in the search, as the analyst does.
    static void ate(FINANCEIRO_FRMANALISE_CREDITO *t, qint32 pse, const QString &nome, const QString &codigo)
    {
        // Expects the screen at its start, where the list of steps can be used: tests that come
        // from a client already shown click BTCancel or finish a save first. A failed check
        // returns from here alone, so the caller goes on with the failure recorded.
        escolher(t->CMBSEL, passo(pse));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        t->FRAGRID->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search delivers its rows after pesquisar() has returned; reading the grid earlier
        // would miss them.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == codigo) {
                // The row is found by its code in column 0, because the search may list more than
                // one client and in an order the test does not fix.
                teste::clicarLinha(t->GRIDDADOS, r);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row %1").arg(codigo)));
    }

    // The analyst brings the external-history page forward and clicks the first entry.
    static void clicarEntrada(FINANCEIRO_FRMANALISE_CREDITO *t)
    {
        // Both levels of tabs must be in front before the click, since the list of entries lies on
        // a page inside another page.
        t->TABGERAL->setCurrentIndex(1);
        t->TABFINANCEIRO->setCurrentIndex(2);
        // The page lays itself out once it is shown.
        QTest::qWait(20);
        teste::clicarLinha(t->GRIDHEXTERNO, 1);
    }

    // The name is read from the table that feeds the list, so the tests can speak of types by code
    // and still choose by text.
    static QString nomeTipo(int c)
    {
        return valor(QStringLiteral("SELECT NOME_CREDITO FROM finztr_fat_tipocredito WHERE cCFIN = ?"), {c});
    }
    // As nomeTipo(), for the positions; it also finds position 7, which the test data adds as one
    // without a rule.
    static QString nomePosicao(int c)
    {
        return valor(QStringLiteral("SELECT ANALISE_CREDITO FROM finztr_analisecredito WHERE PAFCC = ?"), {c});
    }

private Q_SLOTS:
    // Runs once. User 7 and the date 10/05/2024 reappear in the expected rows, as "7" and
    // "2024-05-10". The clients inserted here are not renewed between tests.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kDados);
    }
    // Runs before each test function and each data row. The recorded messages go too, because the
    // tests compare their complete list.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"), kTabelas);
    }

    void abreNoInicio()
    {
        auto t = abrir();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("FINANCEIRO - ANALISE DE CREDITO"));
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        // isVisibleTo() answers as if the window were shown, so the check does not depend on the
        // window being on the screen.
        QVERIFY(!t->TABGERAL->isVisibleTo(t.get()));
        QVERIFY(t->BTSAIR->isVisibleTo(t.get()));
        QVERIFY(!t->BTCancel->isVisibleTo(t.get()));
        QCOMPARE(t->CMBSEL->count(), 4);
        // The client list waits empty under its headings; its search frame is hidden.
        QVERIFY(t->GRIDDADOS->isVisibleTo(t.get()));
        QVERIFY(!t->FRAGRID->isVisibleTo(t.get()));
        // The headings are already set before any search, so the empty list has its 8 columns.
        QCOMPARE(t->GRIDDADOS->colunas(), 8);
        teste::retratar(*t, QStringLiteral("analise_inicio"));
    }

    // At the desktop's corner, 12000 by 9000 twips.
    void janela()
    {
        // Built directly, without the opening function, to see the size and place the constructor
        // gives. At 15 twips to a pixel, 12000 by 9000 become 800 by 600.
        FINANCEIRO_FRMANALISE_CREDITO t(sessao_);
        QCOMPARE(t.size(), QSize(800, 600));
        QCOMPARE(t.pos(), QPoint(0, 0));
    }

    // What the boxes take as the analyst types: letters become capitals, the
    // amounts drop only the point.
    void caixasDigitadas_data()
    {
        QTest::addColumn<qint32>("pse");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        // The box filters, it does not validate: the point is dropped and the letter becomes a
        // capital, but "12A0,5-" is left for the save to refuse.
        QTest::newRow("commerce credit") << cadastros::PSE_ANALISE << "TXTvCREDITOCOM" << "1.2a0,5-" << "12A0,5-";
        QTest::newRow("service credit") << cadastros::PSE_ANALISE << "TXTvCREDITOSERV" << "7.50,x" << "750,X";
        QTest::newRow("observations") << cadastros::PSE_ANALISE << "TXTOBS_ANALISE" << "bom, pagador." << "BOM, PAGADOR.";
        QTest::newRow("external amount") << cadastros::PSE_HISTORICO_INCLUIR << "TXTvOPERACAO" << "1.234,5b" << "1234,5B";
        // The firm's name loses the comma as well as the point, unlike the amounts, which keep the
        // comma for their decimals.
        QTest::newRow("external firm") << cadastros::PSE_HISTORICO_INCLUIR << "TXTRAZAO" << "firma, s.a" << "FIRMA SA";
    }
    void caixasDigitadas()
    {
        QFETCH(qint32, pse);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        auto t = abrir();
        ate(t.get(), pse, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // Emptied first, so that the comparison covers just the typed keys and not a text loaded
        // with the client.
        c->clear();
        // Typed key by key, because what is tested is what the box does with each key.
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text(), texto);
        teste::retratar(*t, QStringLiteral("analise_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // Enter lists; "LIMPAR PESQUISA" empties the box and keeps the rows, one of
    // which can still be picked. The search mode and the match option chosen stay
    // through a cancel and another step.
    void limparPesquisaEModoMantidos()
    {
        auto t = abrir();
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        // Enter with an empty box leaves no search running, so the change of mode below starts
        // from rest.
        QTest::keyClick(t->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(!t->PESQUISA->pesquisando());
        QTest::mouseClick(t->FRAGRID->LBLMNOME, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        // Choosing the match option only changes how the next search compares; it must not start
        // one by itself.
        t->FRAGRID->OPTCOMECA->click();
        QVERIFY(!t->PESQUISA->pesquisando());
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        // Mode and option belong to the search frame and outlive BTCancel and a new step, although
        // the process went back to INICIAR in between.
        QCOMPARE(t->FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QVERIFY(t->FRAGRID->OPTCOMECA->isChecked());

        // Typed in this mode, the name is searched as it begins; a comma is not typed.
        QTest::keyClicks(t->FRAGRID->TXTPESQUISA, QStringLiteral("ANALISADA,"));
        // Ten keys were typed and nine remain: the comma is swallowed by the box before the search
        // sees the text.
        QCOMPARE(t->FRAGRID->TXTPESQUISA->text(), QStringLiteral("ANALISADA"));
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QTest::mouseClick(t->FRAGRID->LBLLIMPARPESQUISA, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(t->FRAGRID->TXTPESQUISA->text(), QString());
        // Emptying the box may set off a search of its own, so the test waits before it checks
        // that the row found is still there.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("9500"));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The row kept after the clearing must be a working one: clicking it still opens client
        // 9500.
        QCOMPARE(t->LBLCRS, QStringLiteral("9500"));
    }

    // The search box takes capitals too.
    void pesquisaMaiuscula()
    {
        auto t = abrir();
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        // Typed in small letters on purpose: the capitals have to come from the box itself.
        QTest::keyClicks(t->FRAGRID->TXTPESQUISA, QStringLiteral("analisada"));
        QCOMPARE(t->FRAGRID->TXTPESQUISA->text(), QStringLiteral("ANALISADA"));
    }

    // The client search lists every match, past the usual 2000, and tells no limit.
    void pesquisaSemLimite()
    {
        // 2001 clients, one more than 2000, with codes 30001 to 32001, inserted by a single
        // statement.
        QStringList clientes;
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS ANALISE %2', 1, 1, 'J', 'E')").arg(30000 + i).arg(i);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, SIT_REG) VALUES ")
                + clientes.join(u',') + u';');
        auto t = abrir();
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("MUITOS ANALISE"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Results are kept in variables and the clients deleted before the comparisons. A failed
        // QCOMPARE returns at once and would otherwise leave 2001 extra clients to the following
        // tests.
        const int linhas = t->GRIDDADOS->linhasDados();
        const QStringList vistas = Servicos::atual().mensagens.textos();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 30001 AND 32001;"));
        QCOMPARE(linhas, 2001);
        QCOMPARE(vistas, QStringList());
    }

    // Each position over a first analysis and over rows already there: the
    // finance record keeps the other screen's columns, the credits follow the rule.
    void posicoes_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("existente");
        QTest::addColumn<QString>("credcom");
        QTest::addColumn<QString>("credserv");
        // Each position runs twice: without rows, where the save inserts, and over rows of another
        // user, where it must change them and keep what belongs to others.
        for (bool existente : {false, true}) {
            const char *s = existente ? " existente" : " primeira";
            // The expected text ends in '|' because the user code is appended later: "4|1500.00|"
            // becomes "4|1500.00|7" for a first analysis and "4|1500.00|3" over an existing row.
            QTest::newRow(qPrintable(QStringLiteral("1") + QLatin1String(s)))
                << 1 << existente << QStringLiteral("4|1500.00|") << QStringLiteral("5|750.50|");
            // Positions 2, 4 and 6 fix one type for both credits, here 3, with amount zero. The
            // analyst types neither.
            QTest::newRow(qPrintable(QStringLiteral("2") + QLatin1String(s)))
                << 2 << existente << QStringLiteral("3|0.00|") << QStringLiteral("3|0.00|");
            QTest::newRow(qPrintable(QStringLiteral("4") + QLatin1String(s)))
                << 4 << existente << QStringLiteral("1|0.00|") << QStringLiteral("1|0.00|");
            QTest::newRow(qPrintable(QStringLiteral("6") + QLatin1String(s)))
                << 6 << existente << QStringLiteral("2|0.00|") << QStringLiteral("2|0.00|");
            // Without a rule the credits are stored as nulls, even over an existing row: its type
            // 5 and amount 99.00 must not survive.
            QTest::newRow(qPrintable(QStringLiteral("sem regra") + QLatin1String(s)))
                << 7 << existente << QStringLiteral("NULL|NULL|") << QStringLiteral("NULL|NULL|");
        }
    }
    void posicoes()
    {
        QFETCH(int, posicao);
        QFETCH(bool, existente);
        QFETCH(QString, credcom);
        QFETCH(QString, credserv);
        // Changing an existing row leaves the user who created it, 3; a new row gets the session's
        // user, 7.
        const QString cusCredito = existente ? QStringLiteral("3") : QStringLiteral("7");
        if (existente)
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, OBSERVACAO, ConPGTO, DT_ATUA, SPS, "
                               "CUS, DT_EM, HR_EM, SIT_REG) VALUES (9500, 2, 'ANTES', 'S', '2024-01-01', 823, 3, "
                               "'2024-01-01', '08:00:00', 'E');"
                               "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDCOM (CRS, cCFIN, vCREDITO, CUS, DT_EM, SIT_REG) "
                               "VALUES (9500, 5, 99.00, 3, '2024-01-01', 'E');"
                               "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDSERV (CRS, cCFIN, vCREDITO, CUS, DT_EM, SIT_REG) "
                               "VALUES (9500, 5, 98.00, 3, '2024-01-01', 'E');"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // There is nothing to save until a position is chosen, so the button appears only after
        // the choice below.
        QVERIFY(!t->BtSalvar->isVisibleTo(t.get()));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(posicao));
        QVERIFY(t->BtSalvar->isVisibleTo(t.get()));
        // Compares two conditions: the credit frame is open for position 1 and shut for the
        // others.
        QCOMPARE(!t->FRACREDITO->isHidden(), posicao == 1);
        if (posicao == 1) {
            escolher(t->CMBCREDITO_COM, nomeTipo(4));
            escolher(t->CMBCREDITO_SERV, nomeTipo(5));
            // Written in the Brazilian form, with point for thousands and comma for decimals:
            // "1.500,00" is stored as 1500.00 and "750,5" as 750.50.
            t->TXTvCREDITOCOM->setText(QStringLiteral("1.500,00"));
            t->TXTvCREDITOSERV->setText(QStringLiteral("750,5"));
        }
        t->TXTOBS_ANALISE->setText(QStringLiteral("ANALISE FEITA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // PAFCC, OBSERVACAO and DT_ATUA take the new analysis. ConPGTO, SPS and CUS stay S, 823
        // and 3 in an existing row, and are null, null and 7 in a new one.
        QCOMPARE(financeiro(9500), QStringLiteral("%1|ANALISE FEITA|2024-05-10|%2|E")
                                       .arg(posicao)
                                       .arg(existente ? QStringLiteral("S|823|3") : QStringLiteral("NULL|NULL|7")));
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"), 9500), credcom + cusCredito);
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"), 9500), credserv + cusCredito);
        // The client finance record reads the position its approved gate tests.
        const std::optional<cadastros::FichaCliente> f = cadastros::lerFichaCliente(9500);
        QVERIFY(f);
        QCOMPARE(f->PAFCC.value_or(QString()) == QString::number(cadastros::PAFCC_APROVADO), posicao == 1);
    }

    // Choosing position 1 again keeps the credit types the analyst chose and empties
    // only the amounts: typed again, the save goes through with those types.
    void posicaoDeNovoMantemTipos()
    {
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        escolher(t->CMBCREDITO_COM, nomeTipo(4));
        escolher(t->CMBCREDITO_SERV, nomeTipo(5));
        t->TXTvCREDITOCOM->setText(QStringLiteral("10,00"));
        t->TXTvCREDITOSERV->setText(QStringLiteral("20,00"));
        // The same position chosen a second time still runs its rule, and this is what empties the
        // amounts.
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        // The hidden code and the text of the list must agree, since the code is what gets saved
        // while the text is what the analyst sees.
        QCOMPARE(t->LBLCCFIN_COM, QStringLiteral("4"));
        QCOMPARE(t->LBLCCFIN_SERV, QStringLiteral("5"));
        QCOMPARE(t->CMBCREDITO_COM->currentText(), nomeTipo(4));
        QCOMPARE(t->CMBCREDITO_SERV->currentText(), nomeTipo(5));
        QCOMPARE(t->TXTvCREDITOCOM->text(), QString());
        QCOMPARE(t->TXTvCREDITOSERV->text(), QString());
        t->TXTvCREDITOCOM->setText(QStringLiteral("1.500,00"));
        t->TXTvCREDITOSERV->setText(QStringLiteral("750,5"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"), 9500), QStringLiteral("4|1500.00|7"));
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"), 9500), QStringLiteral("5|750.50|7"));
    }

    // A position that fixed the types, then position 1: the amounts are emptied and
    // each type code becomes that of the type its list shows, none where the list
    // shows none, so the save asks for that type; the lists keep their texts throughout.
    void posicaoFixaEntaoPosicaoUm_data()
    {
        // A type of 0 means that the list is left without a choice. "antes" holds the positions
        // chosen between the first and the second choice of position 1, and "pedido" the message
        // the save is expected to give, empty when it goes through.
        QTest::addColumn<int>("tipoCom");
        QTest::addColumn<int>("tipoServ");
        QTest::addColumn<QList<int>>("antes");
        QTest::addColumn<QString>("pedido");
        const QString servico = QStringLiteral("É Obrigatório Informar O TIPO DE CREDITO DE SERVIÇO !");
        const QString comercio = QStringLiteral("É Obrigatório Informar O TIPO DE CREDITO DE COMERCIO !");
        QTest::newRow("comercio mostra, servico vazio") << 4 << 0 << QList<int>{2} << servico;
        QTest::newRow("servico mostra, comercio vazio") << 0 << 5 << QList<int>{2} << comercio;
        QTest::newRow("ambas mostram") << 4 << 5 << QList<int>{6} << QString();
        // Position 7 has no rule, so it changes neither codes nor amounts: those of position 2,
        // chosen just before, are expected to remain.
        QTest::newRow("ambas, por uma posicao sem regra") << 4 << 5 << QList<int>{2, 7} << QString();
        // With both types missing the commerce one is asked for first, and a save gives one
        // message at a time.
        QTest::newRow("nenhuma mostra") << 0 << 0 << QList<int>{4} << comercio;
    }
    void posicaoFixaEntaoPosicaoUm()
    {
        QFETCH(int, tipoCom);
        QFETCH(int, tipoServ);
        QFETCH(QList<int>, antes);
        QFETCH(QString, pedido);
        // Turns 0 into an empty text, which is how the screen holds a type that was not chosen.
        const auto codigo = [](int c) { return c ? QString::number(c) : QString(); };
        const auto nome = [](int c) { return c ? nomeTipo(c) : QString(); };
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        if (tipoCom)
            escolher(t->CMBCREDITO_COM, nomeTipo(tipoCom));
        if (tipoServ)
            escolher(t->CMBCREDITO_SERV, nomeTipo(tipoServ));
        for (int p : antes)
            escolher(t->CMBPOSICAOANALISE, nomePosicao(p));
        // The fixed type comes from the rule of the first position in the list. It reads tipoFixo
        // without a check, so each row has to begin with a position that fixes a type.
        const QString fixo = QString::number(*cadastros::regraPosicao(antes.front()).tipoFixo);
        // At this point the codes come from the rule and no longer from the lists, which still
        // show what the analyst picked.
        QCOMPARE(t->LBLCCFIN_COM, fixo);
        QCOMPARE(t->LBLCCFIN_SERV, fixo);
        QCOMPARE(t->TXTvCREDITOCOM->text(), QStringLiteral("0,00"));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        // The codes are taken again from what the lists show. If the fixed code stayed, the save
        // would store a type that the analyst cannot see.
        QCOMPARE(t->LBLCCFIN_COM, codigo(tipoCom));
        QCOMPARE(t->LBLCCFIN_SERV, codigo(tipoServ));
        QCOMPARE(t->CMBCREDITO_COM->currentText(), nome(tipoCom));
        QCOMPARE(t->CMBCREDITO_SERV->currentText(), nome(tipoServ));
        QCOMPARE(t->TXTvCREDITOCOM->text(), QString());
        QCOMPARE(t->TXTvCREDITOSERV->text(), QString());
        // An amount left empty is asked for like any other.
        if (tipoCom) {
            // Tried only when a commerce type is shown; without one, the save would stop at the
            // missing type before reaching the amount. The commerce amount is checked ahead of the
            // service type, which may still be missing here.
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("É Obrigatório Informar o VALOR DE CREDITO DE COMERCIO  !")});
            QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo,
                     QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
            Servicos::atual().mensagens.limpar();
        }
        t->TXTvCREDITOCOM->setText(QStringLiteral("10,00"));
        t->TXTvCREDITOSERV->setText(QStringLiteral("20,00"));
        t->BtSalvar->click();
        // A refused save stores nothing and leaves the process at INCLUIR, so the analyst can
        // complete the entry and save again.
        if (!pedido.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{pedido});
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            QCOMPARE(contar(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO")), 0);
            // The assignment inside the call is meant: tipoCom takes 4, and the final comparison
            // uses it as the type that must have been stored. The service type does the same with
            // 5.
            if (!tipoCom)
                escolher(t->CMBCREDITO_COM, nomeTipo(tipoCom = 4));
            if (!tipoServ)
                escolher(t->CMBCREDITO_SERV, nomeTipo(tipoServ = 5));
            // Both missing types are chosen before this second save, so it must pass without a
            // message.
            Servicos::atual().mensagens.limpar();
            t->BtSalvar->click();
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"), 9500),
                 QStringLiteral("%1|10.00|7").arg(tipoCom));
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"), 9500),
                 QStringLiteral("%1|20.00|7").arg(tipoServ));
    }

    // A client shown with an approved analysis: its types show in the lists, but
    // only a type chosen in a list is saved, so position 1 chosen again asks for it.
    void clienteMostradoPedeOTipo()
    {
        // An approved analysis already stored, without a user in the credit rows; that is why the
        // last comparison of this test expects no user part.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, OBSERVACAO, SIT_REG) VALUES "
                           "(9500, 1, 'OK', 'E');"
                           "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDCOM (CRS, cCFIN, vCREDITO, SIT_REG) VALUES "
                           "(9500, 4, 1500.50, 'E');"
                           "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDSERV (CRS, cCFIN, vCREDITO, SIT_REG) VALUES "
                           "(9500, 5, 20, 'E');"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        // Only the commerce type is chosen by hand. The service type is left as the client's data
        // showed it, which is the case under test.
        escolher(t->CMBCREDITO_COM, nomeTipo(4));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        QCOMPARE(t->LBLCCFIN_COM, QStringLiteral("4"));
        // The list shows the type, yet the save below asks for it: a text on display is not a
        // choice.
        QCOMPARE(t->CMBCREDITO_SERV->currentText(), nomeTipo(5));
        t->TXTvCREDITOCOM->setText(QStringLiteral("10,00"));
        t->TXTvCREDITOSERV->setText(QStringLiteral("10,00"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("É Obrigatório Informar O TIPO DE CREDITO DE SERVIÇO !")});
        // Picks the same type that was already on display. What changes is that its code is now
        // set, and the save goes through.
        escolher(t->CMBCREDITO_SERV, nomeTipo(5));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(credito(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"), 9500), QStringLiteral("5|10.00"));
    }

    // Amount texts of the commerce credit: refused with the field named, or stored to the cent.
    void valores_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        const QString recusado = QStringLiteral("O VALOR DE CREDITO DE COMERCIO INFORMADO NÃO É UM VALOR VÁLIDO !");
        QTest::newRow("milhar") << QStringLiteral("1.234,56") << QStringLiteral("1234.56");
        QTest::newRow("uma casa") << QStringLiteral("750,5") << QStringLiteral("750.50");
        QTest::newRow("inteiro") << QStringLiteral("12") << QStringLiteral("12.00");
        // "12A" can be typed, as the box lets letters in, so the refusal has to happen on saving.
        QTest::newRow("letras") << QStringLiteral("12A") << recusado;
        QTest::newRow("negativo") << QStringLiteral("-5,00") << recusado;
        QTest::newRow("duas virgulas") << QStringLiteral("1,2,3") << recusado;
        // A third decimal is a number: rounded to the cent, as the column keeps it.
        QTest::newRow("tres casas") << QStringLiteral("1,234") << QStringLiteral("1.23");
        // Half a cent goes up: 1,235 is stored as 1.24, while 1,234 is stored as 1.23.
        QTest::newRow("tres casas, para cima") << QStringLiteral("1,235") << QStringLiteral("1.24");
        // Well formed as a number but too large for the column. The screen refuses it with a
        // message before the database does.
        QTest::newRow("past its column") << QStringLiteral("99999999999999,00")
                                         << texto::mensagemValorMaiorQuePermitido();
    }
    void valores()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        escolher(t->CMBPOSICAOANALISE, nomePosicao(1));
        escolher(t->CMBCREDITO_COM, nomeTipo(4));
        // The service credit is kept valid, with type 4 and 1,00, so that any refusal belongs to
        // the commerce amount.
        escolher(t->CMBCREDITO_SERV, nomeTipo(4));
        t->TXTvCREDITOCOM->setText(digitado);
        t->TXTvCREDITOSERV->setText(QStringLiteral("1,00"));
        t->BtSalvar->click();
        // The expected text serves two purposes: one with a space is a message and the row expects
        // a refusal, one without is the amount stored in the column.
        if (gravado.contains(u' ')) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{gravado});
            QCOMPARE(contar(QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_CREDCOM")), 0);
        } else {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(QStringLiteral("SELECT vCREDITO FROM SIS_RS_CLIENTE_FINANCEIRO_CREDCOM WHERE CRS = 9500")),
                     gravado);
        }
    }

    // The service credit that the column cannot hold fails after two writes: nothing stays.
    void falhaDepoisDaPrimeiraEscrita()
    {
        cadastros::AnaliseCredito a;
        a.CRS = 9500;
        a.PAFCC = 1;
        a.comercio = {4, texto::Dinheiro::deReais(10)};
        // 100000000000000000 cents are 1.000.000.000.000.000,00. The function is called directly,
        // so the screen's own limit does not stop the amount before the database.
        a.servico = {4, texto::Dinheiro::deCentavos(Q_INT64_C(100000000000000000))};
        QVERIFY_THROWS_EXCEPTION(db::ErroBanco, cadastros::gravarAnaliseCredito(a, sessao_));
        // The finance record and the commerce credit were written before the failure, so empty
        // tables show that the three writes form one transaction.
        for (const QString &tab : kTabelas)
            QCOMPARE(contar(tab), 0);
    }

    // A write of the analysis that fails is recorded under its own writer's tag and
    // name, and nothing of the analysis stays.
    void escritaFalhaComEtiquetaPropria_data()
    {
        // The second column holds the error code and the procedure name joined by '|', the form in
        // which the record is compared at the end.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("registro");
        QTest::newRow("ficha") << "SIS_RS_CLIENTE_FINANCEIRO" << "F-0238-00014|GRAVAR_SIS_RS_CLIENTE_FINANCEIRO";
        QTest::newRow("comercio") << "SIS_RS_CLIENTE_FINANCEIRO_CREDCOM"
                                  << "F-0238-00026|GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_CREDCOM";
        QTest::newRow("servico") << "SIS_RS_CLIENTE_FINANCEIRO_CREDSERV"
                                 << "F-0238-00027|GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_CREDSERV";
    }
    void escritaFalhaComEtiquetaPropria()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        // Position 2 fixes the types and the zero amounts, so the save reaches all three writers
        // without any credit being typed.
        escolher(t->CMBPOSICAOANALISE, nomePosicao(2));
        teste::limparRegistroErros();
        // The trigger raises an error on each insert into the chosen table, so the failure comes
        // from the database in the middle of the save. The tables are empty here, which makes each
        // write an insert.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TRIGGER tst_falha_analise BEFORE INSERT ON %1 FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste';")
                .arg(tabela));
        // Dropped on each way out. If it stayed, the later tests could not insert into that table,
        // and the next row could not create a trigger of the same name.
        const auto semGatilho = qScopeGuard([] {
            BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                               QStringLiteral("DROP TRIGGER tst_falha_analise;"));
        });
        t->BtSalvar->click();
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // A single entry: the failure is recorded by the writer where it happened and not a second
        // time by the save that called it.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
        // Writers that ran before the failing one are undone as well, for instance the finance
        // record when the service credit fails.
        for (const QString &tab : kTabelas)
            QCOMPARE(contar(tab), 0);
    }

    // Analysts saving one client at once, each in its own process: one whole analysis stays.
    void analistasNoMesmoCliente()
    {
        // The worker program is expected in the same folder as this test's own executable.
        const QString programa =
            QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_analise_credito");
        // QProcess can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QProcess>> analistas;
        for (int i = 1; i <= 4; ++i) {
            auto p = std::make_unique<QProcess>();
            // All four are started before any is waited for. Waiting inside this loop would run
            // them one after another and test no concurrency.
            p->start(programa, {QStringLiteral("9500"), QString::number(i)});
            analistas.push_back(std::move(p));
        }
        for (auto &p : analistas) {
            // Up to two minutes each, as the analysts may have to wait for one another in the
            // database.
            QVERIFY(p->waitForFinished(120000));
            // The worker ends with 1 when the save throws, so zero from all four means that no
            // analyst lost the race with an error.
            QCOMPARE(p->exitCode(), 0);
            QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), QStringLiteral("GRAVADO"));
        }
        // One row in each table of the analysis, not four: the later saves have to change the row
        // that the first one inserted.
        for (const QString &tab : kTabelas.mid(0, 3))
            QCOMPARE(contar(tab), 1);
        // "ANALISTA " has nine characters, so the text from the tenth on is the number of the
        // analyst whose save came last.
        const int n = valor(QStringLiteral("SELECT SUBSTRING(OBSERVACAO, 10) FROM SIS_RS_CLIENTE_FINANCEIRO")).toInt();
        QVERIFY(n >= 1 && n <= 4);
        // Each analyst writes N00 for commerce and N0 for services: with 3 the rows must hold
        // 300.00 and 30.00. An amount of another analyst would mean that two saves were mixed.
        QCOMPARE(valor(QStringLiteral("SELECT vCREDITO FROM SIS_RS_CLIENTE_FINANCEIRO_CREDCOM")),
                 QStringLiteral("%1.00").arg(n * 100));
        QCOMPARE(valor(QStringLiteral("SELECT vCREDITO FROM SIS_RS_CLIENTE_FINANCEIRO_CREDSERV")),
                 QStringLiteral("%1.00").arg(n * 10));
    }

    // Enter walks the entry's boxes in order: firm, date, amount, remarks. The firm
    // takes neither comma nor point; the amount takes the comma only.
    void historicoExternoTeclas()
    {
        auto t = abrir();
        ate(t.get(), cadastros::PSE_HISTORICO_INCLUIR, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->show();
        t->activateWindow();
        // The window is shown and active before the keys are sent, because the test follows the
        // focus from box to box.
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        // Asks the window again at each call and gives an empty text when nothing has the focus,
        // so a lost focus fails the comparison instead of crashing.
        const auto foco = [&t] { return t->focusWidget() ? t->focusWidget()->objectName() : QString(); };
        // The analyst brings the finance page forward; its external-history page is in front.
        t->TABGERAL->setCurrentIndex(1);
        t->TXTRAZAO->setFocus();
        QCOMPARE(foco(), QStringLiteral("TXTRAZAO"));
        QTest::keyClicks(t->TXTRAZAO, QStringLiteral("A,B.C"));
        QCOMPARE(t->TXTRAZAO->text(), QStringLiteral("ABC"));
        QTest::keyClick(t->TXTRAZAO, Qt::Key_Return);
        QCOMPARE(foco(), QStringLiteral("MSKDATA"));
        // The date is left empty, and Enter still moves on to the amount.
        QTest::keyClick(t->MSKDATA, Qt::Key_Return);
        QCOMPARE(foco(), QStringLiteral("TXTvOPERACAO"));
        QTest::keyClicks(t->TXTvOPERACAO, QStringLiteral("1.234,5"));
        // The point typed in "1.234,5" is dropped and the comma stays, so the amount keeps its
        // decimals.
        QCOMPARE(t->TXTvOPERACAO->text(), QStringLiteral("1234,5"));
        QTest::keyClick(t->TXTvOPERACAO, Qt::Key_Return);
        QCOMPARE(foco(), QStringLiteral("TXTREFERENCIA_EXTERNA"));
    }

    // An entry recorded, listed, changed, and a change to one deleted meanwhile refused.
    void historicoExterno()
    {
        auto t = abrir();
        ate(t.get(), cadastros::PSE_HISTORICO_INCLUIR, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QVERIFY(!t->BtSalvar->isVisibleTo(t.get()));
        escolher(t->CMBOPERACAOREALIZADA, QStringLiteral("COMPRA A PRAZO"));
        QVERIFY(t->BtSalvar->isVisibleTo(t.get()));
        // Saved with nothing but the operation chosen: the firm's name is the first thing asked
        // for, and no entry is stored.
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("É Obrigatório Informar o A RAZAO  !")});
        Servicos::atual().mensagens.limpar();
        t->TXTRAZAO->setText(QStringLiteral("FORNECEDOR X"));
        t->MSKDATA->setText(QStringLiteral("15/03/2024"));
        t->TXTvOPERACAO->setText(QStringLiteral("1234,5"));
        t->TXTREFERENCIA_EXTERNA->setPlainText(QStringLiteral("PAGA EM DIA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // init() emptied the table, so the highest key is that of the entry just saved. The key is
        // kept for the rest of the test.
        const QString id = valor(QStringLiteral("SELECT MAX(IDfcH) FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT"));
        // The stored forms differ from the typed ones: 15/03/2024 becomes 2024-03-15 and "1234,5"
        // becomes 1234.50. The 7 and 2024-05-10 come from the session.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDopR, RAZAO, DATA, vOPERACAO, OBSERVACAO, CUS, "
                                      "DT_EM, SIT_REG) FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT WHERE IDfcH = ?"),
                       {id.toInt()}),
                 QStringLiteral("9500|1|FORNECEDOR X|2024-03-15|1234.50|PAGA EM DIA|7|2024-05-10|E"));

        // Kept in step 1019: listed, opened, changed.
        ate(t.get(), cadastros::PSE_HISTORICO_MANTER, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 1);
        // The list translates the stored row back: the operation by its name instead of its code,
        // the date by day first and the amount with its thousands point.
        QCOMPARE(t->GRIDHEXTERNO->textosLinha(1),
                 (QStringList{id, QStringLiteral("FORNECEDOR X"), QStringLiteral("COMPRA A PRAZO"),
                              QStringLiteral("15/03/2024"), QStringLiteral("1.234,50"), QStringLiteral("PAGA EM DIA")}));
        clicarEntrada(t.get());
        QVERIFY(t->BtAlterar->isVisibleTo(t.get()));
        QCOMPARE(t->TXTvOPERACAO->text(), QStringLiteral("1.234,50"));
        // Opening an entry only shows it; BtAlterar is what puts the process in ALTERAR, so that
        // the save changes the row instead of adding one.
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        t->TXTRAZAO->setText(QStringLiteral("FORNECEDOR Y"));
        // An amount typed past the cent is kept to the cent.
        t->TXTvOPERACAO->setText(QStringLiteral("1234,505"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', RAZAO, vOPERACAO) FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT "
                                      "WHERE IDfcH = ?"),
                       {id.toInt()}),
                 QStringLiteral("FORNECEDOR Y|1234.51"));

        // Another analyst deletes it while this one edits it: nothing is written.
        ate(t.get(), cadastros::PSE_HISTORICO_MANTER, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        clicarEntrada(t.get());
        t->BtAlterar->click();
        // Called directly while the screen already holds the entry open, which plays the other
        // analyst. True means that this call found the entry live.
        QVERIFY(cadastros::excluirHistoricoExterno(id.toInt()));
        t->TXTRAZAO->setText(QStringLiteral("FORNECEDOR Z"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("ESTA REFERENCIA EXTERNA JÁ FOI EXCLUIDA POR OUTRO USUARIO: NADA FOI ALTERADO !")});
        // The name is joined to SIT_REG: "FORNECEDOR Y" and "X". The Z typed last was not written,
        // and the deletion was not undone.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RAZAO, SIT_REG) FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT "
                                      "WHERE IDfcH = ?"),
                       {id.toInt()}),
                 QStringLiteral("FORNECEDOR YX"));
        // On an entry already deleted both functions return false and do not throw, which is how
        // the screen knows that it has to warn the user.
        QVERIFY(!cadastros::alterarHistoricoExterno(id.toInt(), {}));
        QVERIFY(!cadastros::excluirHistoricoExterno(id.toInt()));
    }

    // Deleting asks first; Yes marks the entry deleted.
    void excluirHistorico()
    {
        cadastros::EntradaHistorico e;
        e.CRS = 9500;
        e.razao = QStringLiteral("A EXCLUIR");
        // Inserted through the data function, which returns the new key, so the test needs no
        // typing to have something to delete.
        const qint32 id = cadastros::incluirHistoricoExterno(e, sessao_);
        auto t = abrir();
        ate(t.get(), cadastros::PSE_HISTORICO_MANTER, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        clicarEntrada(t.get());
        // The answer has to be set before the click, since the question is asked and answered
        // while the click runs.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        // After "No" the entry is still live, and the screen still holds it: the second click
        // below works without picking it again.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT WHERE IDfcH = ?"), {id}),
                 QStringLiteral("E"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.vistas().back().texto,
                 QStringLiteral("Deseja Realmente Excluir essa Referencia Externa ?"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        // Deleting is a mark: the row stays in the table with SIT_REG 'X'.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT WHERE IDfcH = ?"), {id}),
                 QStringLiteral("X"));
        // The deletion ends the step, so the screen goes back to its start.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // Date texts on leaving the box: a partial or impossible date empties it,
    // with the date check's own message naming what is wrong.
    void datas_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("fica");
        QTest::addColumn<QStringList>("avisos");
        QTest::newRow("valida") << QStringLiteral("15/03/2024") << true << QStringList();
        // April has 30 days, so the date is refused for its day although each part is plausible on
        // its own.
        QTest::newRow("31 de abril") << QStringLiteral("31/04/2020") << false
                                     << QStringList{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA")};
        QTest::newRow("mes parcial") << QStringLiteral("12/0_/____") << false
                                     << QStringList{QStringLiteral("O MES INFORMADO NÃO E VALIDO ")};
        QTest::newRow("sem ano") << QStringLiteral("12/05/____") << false
                                 << QStringList{QStringLiteral("POR FAVOR INFORMAR O ANO")};
        // An empty box is no error: it stays empty and gives no message, unlike the partial dates
        // above.
        QTest::newRow("vazia") << QString() << false << QStringList();
    }
    void datas()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, fica);
        QFETCH(QStringList, avisos);
        auto t = abrir();
        ate(t.get(), cadastros::PSE_HISTORICO_INCLUIR, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        t->MSKDATA->setText(digitado);
        // The handler for leaving the box is called directly, so the test needs neither an active
        // window nor a change of focus.
        t->MSKDATA_LostFocus();
        // vazia() is asked instead of comparing texts, as a masked box may still show its
        // separators when it holds no date.
        QCOMPARE(t->MSKDATA->vazia(), !fica);
        QCOMPARE(Servicos::atual().mensagens.textos(), avisos);
    }

    // The analysis step opens the client without its external history: that
    // list is loaded only for its upkeep and for the consultation.
    void analiseNaoCarregaHistoricoExterno()
    {
        // The entry exists before the client is opened, so an empty list below means that it was
        // not loaded, not that there was nothing to load.
        cadastros::EntradaHistorico e;
        e.CRS = 9500;
        e.razao = QStringLiteral("OUTRA FIRMA");
        cadastros::incluirHistoricoExterno(e, sessao_);
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 0);
        // The 6 headings are in place even though no row was read.
        QCOMPARE(t->GRIDHEXTERNO->colunas(), 6);
        // Returns to the start, from where ate() can choose the upkeep step for the same client
        // and find the entry.
        t->BTCancel->click();
        ate(t.get(), cadastros::PSE_HISTORICO_MANTER, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 1);
    }

    // An external entry deleted by another analyst since the list was read, clicked
    // after another: the entry seen before does not stand under its key.
    void entradaSumidaDepoisDeOutra()
    {
        // Both entries are filled in completely, so that any box left over from the one opened
        // first would be seen.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT (CRS, IDopR, RAZAO, DATA, vOPERACAO, "
                           "OBSERVACAO, SIT_REG) VALUES "
                           "(9500, 1, 'PRIMEIRA FIRMA', '2024-03-05', 1500.00, 'PAGA EM DIA', 'E'),"
                           "(9500, 1, 'SEGUNDA FIRMA', '2024-04-06', 700.00, 'ATRASOU', 'E');"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_HISTORICO_MANTER, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 2);
        t->TABGERAL->setCurrentIndex(1);
        t->TABFINANCEIRO->setCurrentIndex(2);
        QTest::qWait(20);
        teste::clicarLinha(t->GRIDHEXTERNO, 1);
        // Proves that the boxes held something before the second click; without that, finding them
        // empty later would say nothing.
        QVERIFY(!t->TXTRAZAO->text().isEmpty());
        // The key is read from the grid, so the test does not depend on which of the two entries
        // is listed second.
        const QString outra = t->GRIDHEXTERNO->texto(2, 0);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT SET SIT_REG = 'X' WHERE IDfcH = %1;").arg(outra));
        // Goes back to the list, whose rows were read before the deletion and so still offer the
        // entry.
        t->BTFECHAR_REFHISTEXT->click();
        teste::clicarLinha(t->GRIDHEXTERNO, 2);
        // The label carries the key of the row clicked, while the boxes, the date, the operation
        // and its code must all be empty. Otherwise a save could put the first entry's data under
        // this key.
        QCOMPARE(t->LBLIDfcH, outra);
        QCOMPARE(t->TXTRAZAO->text(), QString());
        QCOMPARE(t->TXTvOPERACAO->text(), QString());
        QCOMPARE(t->TXTREFERENCIA_EXTERNA->toPlainText(), QString());
        QVERIFY(t->MSKDATA->vazia());
        QCOMPARE(t->CMBOPERACAOREALIZADA->currentIndex(), -1);
        QVERIFY(t->LBLIDopR.isEmpty());
    }

    // The client's lists, then another client: no list keeps the first one's rows.
    void doisClientesSeguidos()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT (CRS, IDopR, RAZAO, SIT_REG) VALUES "
                           "(9500, 1, 'OUTRA FIRMA', 'E');"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("ANALISADA TESTE LTDA"));
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("11.222.333/0001-81"));
        // The client has no share capital in the test data, and the label shows it as zero instead
        // of leaving it blank.
        QCOMPARE(t->LBLvCAPITALSOCIAL->text(), QStringLiteral("0,00"));
        QVERIFY(!t->FRAANILSECREDITO->isEnabled());
        // Unlike the analysis step, the consultation loads the external history together with the
        // client.
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 1);
        // Every list ends its load with its last row current.
        QCOMPARE(t->GRIDHEXTERNO->linhaAtual(), 1);
        // The consultation shows an entry read-only, with only the way back.
        clicarEntrada(t.get());
        QCOMPARE(t->TXTRAZAO->text(), QStringLiteral("OUTRA FIRMA"));
        QVERIFY(!t->FRAHISTORICOEX_CAD->isEnabled());
        // Alteration is not offered in the consultation, and closing the entry brings the list of
        // entries back.
        QVERIFY(t->BtAlterar->isHidden());
        QVERIFY(!t->BTFECHAR_REFHISTEXT->isHidden() && t->BTFECHAR_REFHISTEXT->isEnabled());
        t->BTFECHAR_REFHISTEXT->click();
        QVERIFY(!t->FRAHISTORICOEX->isHidden());

        escolher(t->CMBHISTORICO_INTERNO, QStringLiteral("FATURAMENTO INTERNO GERAL"));
        // Client 9500 has four receivables and the one marked 'X' is left out. The total is 100,00
        // + 250,50 = 350,5; the live row without a value is counted but adds nothing.
        QCOMPARE(t->GRIDDETALHE->linhasDados(), 3);
        QCOMPARE(t->GRIDDETALHE->linhaAtual(), 3);
        QCOMPARE(t->LBLMSGHISTORICOINT->text(),
                 QStringLiteral("ITEMS SELECIONADOS  -> 3 VALOR TOTAL RECEITA ->350,5 REAIS"));
        escolher(t->CMBHISTORICO_INTERNO, QStringLiteral("INFORMAÇOES DO DCC"));
        // Of the two receivables with SPS 799 one is marked 'X', so PRIMEIRA alone remains.
        QCOMPARE(t->GRIDDETALHE->linhasDados(), 1);
        QCOMPARE(t->GRIDDETALHE->texto(1, 5), QStringLiteral("PRIMEIRA"));
        escolher(t->CMBHISTORICO_INTERNO, QStringLiteral("PAGAMENTO FORA PRAZO"));
        QCOMPARE(t->GRIDDETALHE->colunas(), 7);
        // Of the three settlements the 'DESPESA' one is left out. The total adds the invoices'
        // values, 100,00 + 200,00 = 300, and not the 315,00 paid.
        QCOMPARE(t->GRIDDETALHE->linhasDados(), 2);
        QCOMPARE(t->GRIDDETALHE->linhaAtual(), 2);
        QCOMPARE(t->GRIDDETALHE->texto(1, 5), QStringLiteral("PAGO FORA DO PRAZO"));
        QCOMPARE(t->LBLMSGHISTORICOINT->text(), QStringLiteral("ITEMS SELECIONADOS  -> 2 VALOR TOTAL FATURA ->300 REAIS"));

        escolher(t->CMBDETALHARFICHACAD, QStringLiteral("DETALHES DAS REFERENCIAS DA EMPRESA-BANCARIA"));
        // GERENTE EXCLUIDO is marked 'X' and must not be listed.
        QCOMPARE(t->GRIDREFERENCIAS->linhasDados(), 1);
        QCOMPARE(t->GRIDREFERENCIAS->linhaAtual(), 1);
        QCOMPARE(t->GRIDREFERENCIAS->texto(1, 1), QStringLiteral("GERENTE VIVO"));
        QCOMPARE(t->GRIDREFERENCIAS->texto(1, 6), QString());
        // The partner itself is marked 'X' in the test data, but its bank reference is live and is
        // listed with the partner's name.
        escolher(t->CMBDETALHARFICHACAD, QStringLiteral("DETALHES DAS REFERENCIAS DO SOCIO-BANCARIA"));
        QCOMPARE(t->GRIDREFERENCIAS->colunas(), 10);
        QCOMPARE(t->GRIDREFERENCIAS->textosLinha(1).mid(0, 3),
                 (QStringList{t->GRIDREFERENCIAS->texto(1, 0), QStringLiteral("SOCIO A"), QStringLiteral("GERENTE DO SOCIO")}));
        // The next list is expected to be empty and to say so; the clearing leaves that message as
        // the only one.
        Servicos::atual().mensagens.limpar();
        escolher(t->CMBDETALHARFICHACAD, QStringLiteral("DETALHES DAS REFERENCIAS DA EMPRESA-COMERCIAL"));
        // The number of columns changes with the list, from 10 to 7: an empty result still
        // replaces the headings of the list before it.
        QCOMPARE(t->GRIDREFERENCIAS->colunas(), 7);
        QCOMPARE(t->GRIDREFERENCIAS->linhasDados(), 0);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA")});

        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Client 9501 has no rows in any of these lists, so whatever shows from here on could only
        // come from client 9500.
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("VAZIA"), QStringLiteral("9501"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("VAZIA TESTE LTDA"));
        QCOMPARE(t->GRIDHEXTERNO->linhasDados(), 0);
        QCOMPARE(t->GRIDDETALHE->linhasDados(), 0);
        QCOMPARE(t->GRIDREFERENCIAS->linhasDados(), 0);
        QCOMPARE(t->LBLMSGHISTORICOINT->text(), QString());
        // No analysis is stored for this client, so no position is chosen and the credit frame is
        // shut.
        QCOMPARE(t->CMBPOSICAOANALISE->currentIndex(), -1);
        QVERIFY(!!t->FRACREDITO->isHidden());
    }

    // A client whose class names no document kind shows no documents: not those
    // of the client shown before.
    void classeSemDocumentosNaoMostraAnterior_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("empty class") << "";
        QTest::newRow("unknown class") << "X";
    }
    void classeSemDocumentosNaoMostraAnterior()
    {
        QFETCH(QString, classe);
        // The client is given a CPF, so that an empty document label comes from the class and not
        // from missing data.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SIS_RS_CLIENTE SET CLASSE = '%1', CPF = '111.222.333-96' WHERE CRS = 9501")
                .arg(classe));
        // Puts back the class 'F' and the null CPF that initTestCase() inserted: the clients are
        // not reloaded between tests.
        auto repor = qScopeGuard([] {
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("UPDATE SIS_RS_CLIENTE SET CLASSE = 'F', CPF = NULL WHERE CRS = 9501"));
        });
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        // The first client's CNPJ must be on display first, since the test is about whether it
        // stays there.
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("11.222.333/0001-81"));
        t->BTCancel->click();
        ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("VAZIA"), QStringLiteral("9501"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("VAZIA TESTE LTDA"));
        QCOMPARE(t->LBLIERG->text(), QString());
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
    }

    // A client gone from the register after the search listed it: told, and
    // nothing of the client shown before the restart stays under its code.
    void clienteSumidoNaoFicaComOAnterior()
    {
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("ANALISADA TESTE LTDA"));
        t->BTCancel->click();
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("VAZIA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("9501"));
        auto &banco = BancoTeste::atual();
        // The code is changed instead of deleting the row, so the client can no longer be found
        // under 9501 and the guard can bring it back whole.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET CRS = 99501 WHERE CRS = 9501"));
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_CLIENTE SET CRS = 9501 WHERE CRS = 99501"));
        });
        Servicos::atual().mensagens.limpar();
        // The row clicked was listed before the change, so the screen looks for a code that no
        // longer exists.
        teste::clicarLinha(t->GRIDDADOS, 1);
        // value(0) gives an empty text when no message was recorded, so a missing warning fails
        // the comparison instead of reading past the list.
        QCOMPARE(Servicos::atual().mensagens.textos().value(0), QStringLiteral("NAO HA DADOS NA TABELA !"));
        // Each label of the client's heading is checked by itself, and a failure prints which one
        // kept a text.
        for (QLabel *l : {t->LBLTIPORAZAO, t->LBLRAZAOSOCIAL, t->LBLNUMERO, t->LBLTELEFONE, t->LBLUFDESTINO,
                          t->LBLIERG, t->LBLCNPJCPF})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u'=' + l->text()));
    }

    // A client gone after an approved one was shown keeps no position of the one
    // before: the credit frame, which stands for an approved client, stays shut.
    void clienteSumidoSemPosicaoDoAnterior()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, OBSERVACAO, SIT_REG) VALUES "
                           "(9500, 1, 'OK', 'E')"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        // The position and the open credit frame of the approved client come first; they are what
        // must not remain for the next one.
        QCOMPARE(t->LBLPAFCC, QStringLiteral("1"));
        QVERIFY(!t->FRACREDITO->isHidden());
        t->BTCancel->click();
        escolher(t->CMBSEL, passo(cadastros::PSE_ANALISE_CONSULTA));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("VAZIA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("9501"));
        auto &banco = BancoTeste::atual();
        // Takes the client away between the listing and the click, by giving it another code until
        // the guard returns it.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_CLIENTE SET CRS = 99501 WHERE CRS = 9501"));
        auto repor = qScopeGuard([&banco] {
            banco.executarScript(QStringLiteral("arventis"),
                                 QStringLiteral("UPDATE SIS_RS_CLIENTE SET CRS = 9501 WHERE CRS = 99501"));
        });
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The code, the frame and the text of the list are checked apart, because each could keep
        // the approved position by itself.
        QCOMPARE(t->LBLPAFCC, QString());
        QVERIFY(t->FRACREDITO->isHidden());
        QCOMPARE(t->CMBPOSICAOANALISE->currentText(), QString());
    }

    // A client deleted at another workstation between the list and the click is
    // told as not found and is no client to work on: the step's list stays, and
    // nothing is shown or can be stored under it.
    void clienteExcluidoDepoisDaLista_data()
    {
        // The three steps lead to different processes after the click, and each of them has to
        // refuse the client in the same way.
        QTest::addColumn<qint32>("pse");
        QTest::newRow("analise") << cadastros::PSE_ANALISE;
        QTest::newRow("historico") << cadastros::PSE_HISTORICO_INCLUIR;
        QTest::newRow("consulta") << cadastros::PSE_ANALISE_CONSULTA;
    }
    void clienteExcluidoDepoisDaLista()
    {
        QFETCH(qint32, pse);
        auto t = abrir();
        escolher(t->CMBSEL, passo(pse));
        t->FRAGRID->TXTPESQUISA->setText(QStringLiteral("ANALISADA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("9500"));
        // A connection of the test's own, separate from the screen's, takes the part of the other
        // workstation.
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 9500"));
        // Declared after the connection, so it runs before the connection is destroyed and can
        // still use it to restore the client.
        const auto repor = qScopeGuard(
            [&outra] { outra.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 9500")); });
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
        // The process stays at INFORMAR instead of moving on to the client, so another row can be
        // picked without cancelling.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        // With no client code held and the save button hidden, there is nothing under which an
        // analysis or an entry could be stored.
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->LBLPAFCC, QString());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
        QVERIFY(t->TABGERAL->isHidden());
        QVERIFY(!t->BtSalvar->isVisibleTo(t.get()));
        QVERIFY(t->GRIDDADOS->isVisibleTo(t.get()));
        // The list is not read again: the deleted client is still in its row after the warning.
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("9500"));
        for (const QString &tabela : kTabelas)
            QCOMPARE(contar(tabela), 0);
    }

    // A list whose read fails is recorded under that list's own loader, not the
    // choice that ran it.
    void falhaDaListaTemEtiquetaPropria_data()
    {
        QTest::addColumn<QString>("lista"); // empty: the list loaded with the client
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("registro");
        QTest::newRow("historico externo") << "" << "" << "SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT"
                                           << "F-0238-00040|CARREGAR_GRIDREFCLI_HISTORICOEXT";
        QTest::newRow("faturamento") << "CMBHISTORICO_INTERNO" << "FATURAMENTO INTERNO GERAL" << "fin_receita"
                                     << "F-0238-00043|CARREGAR_GRIDFATGERAL";
        // The two choices are served by the same loader, so the expected tag is the same as in the
        // row above.
        QTest::newRow("dcc") << "CMBHISTORICO_INTERNO" << "INFORMAÇOES DO DCC" << "fin_receita"
                             << "F-0238-00043|CARREGAR_GRIDFATGERAL";
        QTest::newRow("fora do prazo") << "CMBHISTORICO_INTERNO" << "PAGAMENTO FORA PRAZO" << "fin_conta_opcx_baixa"
                                       << "F-0238-00045|CARREGAR_GRIDPAGOFORAPRAZO";
        // One line for each list of references: the end of the choice's text, the table it reads
        // and the record its loader must leave.
        const struct {
            const char *escolha, *tabela, *registro;
        } visoes[] = {
            {"EMPRESA-BANCARIA", "SIS_RS_CLIENTE_FICHACADE_BANCARIA", "F-0238-00048|CARREGAR_GRIDREFCLI_BANCARIA"},
            {"EMPRESA-COMERCIAL", "SIS_RS_CLIENTE_FICHACADE_COMERCIAL", "F-0238-00053|CARREGAR_GRIDREFCLI_COMERCIAL"},
            {"EMPRESA-ORGAO RESTRIÇÃO", "SIS_RS_CLIENTE_FICHACADE_OGRSTR", "F-0238-00057|CARREGAR_GRIDREFCLI_ORGRSTR"},
            {"EMPRESA-PARCEIROS", "SIS_RS_CLIENTE_FICHACADE_PARCEIRO", "F-0238-00061|CARREGAR_GRIDREFCLI_PARCEIRO"},
            {"EMPRESA-OUTRAS", "SIS_RS_CLIENTE_FICHACADE_OUTROS", "F-0238-00063|CARREGAR_GRIDREFCLI_OUTROS"},
            {"SOCIO-BANCARIA", "SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA", "F-0238-00051|CARREGAR_GRIDREFSOCIO_BANCARIO"},
            {"SOCIO-COMERCIAL", "SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL",
             "F-0238-00055|CARREGAR_GRIDREFSOCIO_COMERCIAL"},
            {"SOCIO-ORGAO RESTRICAO", "SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR",
             "F-0238-00059|CARREGAR_GRIDREFSOCIO_ORGRSTR"},
        };
        // Builds the full text of the choice, with "DO" for the partner's lists and "DA" for the
        // company's: "EMPRESA-BANCARIA" gives "DETALHES DAS REFERENCIAS DA EMPRESA-BANCARIA".
        for (const auto &v : visoes) {
            const QString escolha = QStringLiteral("DETALHES DAS REFERENCIAS ")
                                    + (QString::fromUtf8(v.escolha).startsWith(u"SOCIO") ? QStringLiteral("DO ")
                                                                                         : QStringLiteral("DA "))
                                    + QString::fromUtf8(v.escolha);
            QTest::newRow(v.escolha) << "CMBDETALHARFICHACAD" << escolha << QString::fromLatin1(v.tabela)
                                     << QString::fromLatin1(v.registro);
        }
    }
    void falhaDaListaTemEtiquetaPropria()
    {
        QFETCH(QString, lista);
        QFETCH(QString, escolha);
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        teste::limparRegistroErros();
        auto t = abrir();
        // The list's table is away while it loads, and back whatever the outcome.
        const auto renomear = [](const QString &de, const QString &para) {
            BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                               QStringLiteral("RENAME TABLE %1 TO %2;").arg(de, para));
        };
        const QString fora = QStringLiteral("tst_lista_fora");
        // Tells the guard whether the table is away. The guard is created before the renaming, and
        // without this flag an early failure would make it rename a table that was never moved.
        bool afastada = false;
        const auto devolver = qScopeGuard([&] {
            if (afastada)
                renomear(fora, tabela);
        });
        // For a list chosen later, the client must be opened while its tables are all present. For
        // the list loaded with the client, the order is turned round: the table goes first and
        // opening the client is what fails.
        if (!lista.isEmpty())
            ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        renomear(tabela, fora);
        afastada = true;
        if (lista.isEmpty())
            ate(t.get(), cadastros::PSE_ANALISE_CONSULTA, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        else
            escolher(t->findChild<QComboBox *>(lista), escolha);
        // A failed read takes the path that ends the program, and the single entry must name the
        // loader and not the click or the choice that called it.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
    }

    // A client approved before shows its credits formatted with their type names.
    void clienteAprovadoMostraCreditos()
    {
        // The rows are inserted by SQL, without passing through the screen, so what is tested here
        // is the reading alone.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, PAFCC, OBSERVACAO, SIT_REG) VALUES "
                           "(9500, 1, 'OK', 'E');"
                           "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDCOM (CRS, cCFIN, vCREDITO, SIT_REG) VALUES "
                           "(9500, 4, 1500.50, 'E');"
                           "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_CREDSERV (CRS, cCFIN, vCREDITO, SIT_REG) VALUES "
                           "(9500, 5, 20, 'E');"));
        auto t = abrir();
        ate(t.get(), cadastros::PSE_ANALISE, QStringLiteral("ANALISADA"), QStringLiteral("9500"));
        QCOMPARE(t->CMBPOSICAOANALISE->currentText(), nomePosicao(1));
        QCOMPARE(t->TXTOBS_ANALISE->text(), QStringLiteral("OK"));
        // The stored 1500.50 is shown with point and comma, as "1.500,50", and the stored 20 gets
        // its two decimals.
        QCOMPARE(t->TXTvCREDITOCOM->text(), QStringLiteral("1.500,50"));
        QCOMPARE(t->TXTvCREDITOSERV->text(), QStringLiteral("20,00"));
        QCOMPARE(t->CMBCREDITO_COM->currentText(), nomeTipo(4));
        QCOMPARE(t->CMBCREDITO_SERV->currentText(), nomeTipo(5));
        QVERIFY(!t->FRACREDITO->isHidden());
        // Empty although the list shows the type: the code is set by a choice, not by showing a
        // client. This is why clienteMostradoPedeOTipo expects the save to ask for the type.
        QCOMPARE(t->LBLCCFIN_COM, QString());
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmAnaliseCredito)
#include "tst_financeiro_frmanalise_credito.moc"
