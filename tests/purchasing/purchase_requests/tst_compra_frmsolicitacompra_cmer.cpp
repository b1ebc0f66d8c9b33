/*
 * Drives the purchase order screen against a real test database: it opens the screen with one of
 * three words, looks an order up by either of its numbers and then reprints, checks or reverses
 * it. Before each test the order tables are emptied and filled again with orders 9201 to 9204, so
 * the expected numbers come from that seed. Actions go through the widgets, and results are read
 * from labels, grids, recorded messages and SQL. LBLPROCESSO holds the mode of the screen and
 * LBLPSE the step in force, so most tests follow those two. The message, navigation and shutdown
 * services are shared with the screen and are cleared after each test.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/impressoras.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace Qt::StringLiterals;
using compras::COMPRA_FRMSOLICITACOMPRA_CMER;
using compras::PalavraCmer;
using arv::teste::escolher;
using arv::teste::valor;

// Lets the enum travel in a QVariant, which is how Qt Test keeps the values of a data column. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(compras::PalavraCmer)

namespace {

// The services object is shared by the screen and the tests: the screen opens windows, shows
// messages and asks for shutdown through it, and a test reads back what was recorded or sets the
// next answer.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Runs against the arventis schema and accepts several statements in one string, separated by
// semicolons. The steps of the screen live in another schema, arventis_doc, so tests that add
// steps call the script runner themselves.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// These texts must match the entries of CMBSEL to the letter: they are used both to choose a step
// and to compare the whole list in passosDaPalavra.
const QString kEstornar = u"CMER01-ESTORNAR ORDEM DE COMPRA OCF"_s;
const QString kAlterar = u"CMER02-ALTERAR ORDEM DE COMPRA OCF"_s;
const QString kReimprimir = u"CMER03-REIMPRIMIR ORDEM DE COMPRA OCF"_s;
const QString kAlterarDados = u"CMER04-ALTERAR DADOS DA ORDEM DE COMPRA OCF"_s;
// Shown once by each load that comes back empty, so an order with neither items nor forecast gives
// it twice.
const QString kNenhumArquivo = u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s;

// Order 9201 awaiting finance with supplier order 611 (three items, three forecast
// rows of which two await finance); 9202 approved (774) with supplier order 613,
// which also links 9204; 9203 awaiting, with neither items nor forecast.
void carregarOrdens()
{
    // Tables that init() empties get plain inserts, where a leftover row would show up as an
    // error. Status, user, purchase type and product rows survive from test to test, so those
    // inserts tolerate a row that is already there.
    executar(
        u"INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (770, 'AGUARDANDO FINANCEIRO', 'E'), "
        "(774, 'APROVADO FINANCEIRO', 'E') ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS);"
        "INSERT INTO sis_rs_fornecedor (CRS, RAZAO_SOCIAL, CLASSE, IDtRS, CMZ, SIT_REG) VALUES "
        "(300, 'FORNECEDOR ALFA', 'A', 4, 300, 'E');"
        "INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
        "INSERT IGNORE INTO compra_pcfor_idtipo (IDtCPRA, TIPO_CPRA, SIT_REG) VALUES (1, 'COMPRA PARA ESTOQUE', 'E');"
        "INSERT INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ, "
        "OBSERVACAO, SIT_REG) VALUES (611, 'CARLA VENDAS', 'PV-7781', '2024-03-01', '15 DIAS', '2024-03-16', "
        "'ENTREGA NO ALMOXARIFADO', 'E');"
        "INSERT INTO compra_pcfor (NR_PCFOR, IDtCPRA, IDpcfor, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(611, 1, 611, 7, '2024-03-01', '10:15:42', 'E'), (613, 1, NULL, 7, '2024-03-02', NULL, 'E');"
        "INSERT INTO FIN_OCF (NR_OCF, OCF, CRS, CMZ, vOCF, TIPO_OPFI, FORMA_OPFI, OPFI, TPAR, PRAZO_OPFI, CUS, DT_EM, "
        "MODFRETE, CFRETE, vTotFRETE, SPS, SIT_REG) VALUES "
        "(9201, 'OCF-9201', 300, 300, 1234.56, 'PARCELADO', 'BOLETO', 3, 3, '30/60/90', 7, '2024-03-05', 0, 2, 50.00, "
        "770, 'E'),"
        "(9202, 'OCF-9202', 300, 300, 10.00, 'A VISTA', NULL, NULL, NULL, NULL, 7, '2024-03-06', 9, NULL, NULL, 774, 'E'),"
        "(9203, 'OCF-9203', 300, 300, NULL, 'A VISTA', NULL, NULL, NULL, NULL, 7, NULL, 9, NULL, NULL, 770, 'E'),"
        "(9204, 'OCF-9204', 300, 300, NULL, 'A VISTA', NULL, NULL, NULL, NULL, 7, NULL, 9, NULL, NULL, 770, 'E');"
        "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES "
        "(611, 9201, 770, 'E'), (614, 9203, 770, 'E'), (613, 9204, 770, 'E'), (613, 9202, 774, 'E'),"
        // Links the purchasing side dropped: no order of theirs is found or shown through them.
        "(610, 9201, 774, 'X'), (615, 9203, 770, 'X');"
        "INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, MOEDA_ORIGINAL, CFMO, vCPRA, vStoCPRA) VALUES "
        "(611, 1, 9701, 2, 'REAL', 1.0000, 1234.50, 2469.00), (611, 2, NULL, 3, 'DOLAR', 5.4321, 10.00, 30.00), "
        "(611, 3, 9701, 5, 'REAL', 1.0000, 1.00, 5.00), (613, 1, 9701, 1, 'REAL', 1.0000, 10.00, 10.00);"
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, SIT_REG) VALUES "
        "(9701, 'P-9701', 'TONER PRETO', '84439933', 'E');"
        "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, SPS, SIT_REG) VALUES "
        "(9201, '1', '2024-04-01', 411.52, 3, 770, 'E'), (9201, '2', '2024-05-01', 411.52, 3, 774, 'E'), "
        "(9201, '3', '2024-06-01', 411.52, 3, 770, 'E'), (9201, '4', '2024-07-01', 1.00, 3, 770, 'X'), "
        "(9202, '1', '2024-04-01', 10.00, 3, 770, 'E');"_s);
}

// Takes the place of the program that would open a finished document. It keeps the path, so that a
// test can inspect the file, and reports success, so that the caller goes on as if the file had
// been opened.
class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

// Reports a workstation with no printer, which sends a print job down the path where the document
// is written to a file and the user is told where.
class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {}; }
};

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each function, so a row
// may change the seeded orders freely. Tables outside the list in init() keep their changes, and a
// test that touches them has to undo that itself.
class tst_CompraFrmSolicitacompraCmer : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen the way the program does and then fetches it from the navigator as the last
    // window opened. The result is null if that window is of another class. It is shown explicitly
    // because isVisible() is false for a child of a window that is not on display, which would
    // defeat the visibility checks.
    COMPRA_FRMSOLICITACOMPRA_CMER *abrir(PalavraCmer palavra)
    {
        compras::abrirSolicitacaoCompraCmer(sessao_, palavra, nullptr);
        auto *t = qobject_cast<COMPRA_FRMSOLICITACOMPRA_CMER *>(svc().navegador.ultima());
        if (t)
            t->show();
        return t;
    }

    // A step, then a number read as the option says, and Enter.
    static void procurar(COMPRA_FRMSOLICITACOMPRA_CMER *t, const QString &passo, const QString &opcao,
                         const QString &numero)
    {
        // The order matters: the step is chosen first, then which of the two numbers is meant, and
        // Enter comes last because it starts the look-up. setText() puts the number in without key
        // events, so the digit filter tested in numeroSoAceitaDigitos plays no part here.
        escolher(t->CMBSEL, passo);
        escolher(t->CMBOPCAO, opcao);
        t->TXTNUMERO->setText(numero);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
    }

    // Tells whether the tab is offered at all, not whether it is the one in front. The argument is
    // one of the screen's tab constants, such as Estorno or Produtos.
    static bool aba(COMPRA_FRMSOLICITACOMPRA_CMER *t, int a) { return t->TABGERAL->isTabVisible(a); }

private Q_SLOTS:
    void initTestCase()
    {
        // The clock is fixed to the same day as the session, so that whatever date the screen
        // writes is known. The reversal test expects 2024-03-15 in DT_EM.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
    }

    // The reversal registers are emptied along with the orders, since several tests count their
    // rows from zero or take the highest number as the one just written.
    void init()
    {
        teste::BancoTeste::atual().limpar(
            u"arventis"_s, {u"FIN_OCF"_s, u"COMPRA_PCFOR_OCF"_s, u"FIN_OCF_PREVISAO"_s, u"compra_pcfor"_s,
                            u"compra_pcfor_idpedido"_s, u"compra_pcfor_pedido"_s, u"sis_rs_fornecedor"_s,
                            u"FLUXO_TRABALHO"_s, u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s});
        carregarOrdens();
    }

    // deleteLater() leaves the objects alive while the loop walks the list, and the posted
    // deletions are then carried out at once instead of waiting for an event loop. The windows are
    // thus gone before the services they use are cleared.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        svc().limpar();
    }

    // "AJUDA" opens the help window with nothing of the screen's own: it gets the
    // last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        // Created before the button is pressed, so that the opening is counted; one press must
        // give exactly one.
        const teste::AjudaContada ajuda;
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        QVERIFY(t);
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The opener's word decides the steps; the start lists the notes of step 162.
    void passosDaPalavra_data()
    {
        QTest::addColumn<PalavraCmer>("palavra");
        QTest::addColumn<QStringList>("passos");
        QTest::newRow("ESTORNAR") << PalavraCmer::Estornar << QStringList{kEstornar};
        QTest::newRow("REPARO") << PalavraCmer::Reparo << QStringList{kAlterar, kAlterarDados};
        QTest::newRow("REIMPRIMIR") << PalavraCmer::Reimprimir << QStringList{kReimprimir};
    }
    void passosDaPalavra()
    {
        QFETCH(PalavraCmer, palavra);
        // Two of these four notes belong in the list: the SCPRA note is of another kind and step,
        // and the note of 9202 has status F instead of E. The grid must therefore show 2 rows.
        executar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SIT_REG) VALUES "
                 "('OCF', 9201, 'AGUARDA FINANCEIRO', 162, 'E'), ('OCF', 9203, 'AGUARDA FINANCEIRO', 162, 'E'), "
                 "('SCPRA', 5, 'SUPERVISOR', 706, 'E'), ('OCF', 9202, 'ENCERRADO', 162, 'F')"_s);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(palavra);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"CMER  SOLICITAÇÃO DE COMPRA"_s);
        QCOMPARE(t->LBLFORMULARIO, u"CMER_COMPRA_DIRETA"_s);
        QCOMPARE(t->LBLENTRFORN, compras::textoPalavra(palavra));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QStringList passos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            passos << t->CMBSEL->itemText(i);
        QTEST(passos, "passos");
        // Nothing is preselected, even when the word allows a single step, so the user has to
        // choose one before a number can be entered.
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Row 0 holds the headings, so data starts at row 1. Column 2 carries the order number of
        // the note.
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"9201"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"_s);
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->BTSAIR->isVisible() && t->BTAJUDA->isVisible());
        // Cancel has nothing to cancel yet; it appears once an order is on display, as
        // mostrarOrdem checks.
        QVERIFY(!t->BTCANCELAR->isVisible());
        QVERIFY(svc().mensagens.vistas().empty());
        teste::retratar(*t, u"cmer_inicio_"_s + compras::textoPalavra(palavra));
    }

    // The start's workflow notes that cannot be read are registered under the
    // grid load's own tag, not under the arrangement of the screen.
    void falhaDaListaDeFluxo()
    {
        // Emptied first, because the test expects exactly one registered error and reads the first
        // row as its own.
        teste::limparRegistroErros();
        executar(u"RENAME TABLE FLUXO_TRABALHO TO tst_fluxo_fora"_s);
        // Puts the table back however the function is left, including the early return of a failed
        // check. Without it the seeding of the next test would fail on the missing name.
        const auto devolver = qScopeGuard([] { executar(u"RENAME TABLE tst_fluxo_fora TO FLUXO_TRABALHO"_s); });
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        QVERIFY(t);
        // The failure does not just leave the grid empty: the screen asks for the program to be
        // shut down, and the services record that request.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{u"P-0387-00041"_s, u"CARREGAR_GRIDFLUXO_TRABALHO"_s}));
    }

    // Found by either number, refused by the guard or not found.
    void localizar_data()
    {
        QTest::addColumn<PalavraCmer>("palavra");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("ocf");   // LBLNROCF after the look-up
        QTest::addColumn<QString>("aviso"); // the start of the box; "" none
        // 9201 also has a dropped link to supplier order 610 with status 774. The row passes only
        // if that link neither makes the order count as approved nor supplies the number shown.
        QTest::newRow("by OCF") << PalavraCmer::Estornar << kEstornar << u"NR OCF"_s << u"9201"_s << u"9201"_s
                                << QString();
        QTest::newRow("by PCFOR") << PalavraCmer::Reparo << kAlterar << u"NR PCFOR"_s << u"611"_s << u"9201"_s
                                  << QString();
        // 613 links both 9204 and 9202, and the seed inserts 9204 first. Taking the first link
        // inserted would give 9204, so the expected 9202 shows that the lowest number decides.
        QTest::newRow("PCFOR of two orders: the lowest") << PalavraCmer::Reimprimir << kReimprimir << u"NR PCFOR"_s
                                                         << u"613"_s << u"9202"_s << QString();
        QTest::newRow("PCFOR not found")
            << PalavraCmer::Estornar << kEstornar << u"NR PCFOR"_s << u"699"_s << QString()
            << u"NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s;
        // 615 is linked to 9203 by a row with SIT_REG X and by no other, so the answer must be the
        // same as for a number that does not exist.
        QTest::newRow("PCFOR of a dropped link")
            << PalavraCmer::Estornar << kEstornar << u"NR PCFOR"_s << u"615"_s << QString()
            << u"NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO DIGITADO"_s;
        // The status of 9202 is 774, whose text from ztr_status is built into the message. The
        // number stays in LBLNROCF although the order is refused.
        QTest::newRow("approved order under 1353")
            << PalavraCmer::Estornar << kEstornar << u"NR OCF"_s << u"9202"_s << u"9202"_s
            << u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO ESTORNAR "
               "A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> APROVADO FINANCEIRO<-"_s;
        QTest::newRow("approved order under 1354")
            << PalavraCmer::Reparo << kAlterar << u"NR PCFOR"_s << u"613"_s << u"9202"_s
            << u"POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO PRIMEIRO "
               "ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> APROVADO FINANCEIRO<-"_s;
        // The number typed is kept on the screen even though no order answers to it, unlike a
        // supplier order that is not found, which leaves LBLNROCF empty.
        QTest::newRow("no such order") << PalavraCmer::Estornar << kEstornar << u"NR OCF"_s << u"9999"_s << u"9999"_s
                                       << u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s;
    }
    void localizar()
    {
        QFETCH(PalavraCmer, palavra);
        QFETCH(QString, passo);
        QFETCH(QString, opcao);
        QFETCH(QString, numero);
        QFETCH(QString, ocf);
        QFETCH(QString, aviso);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(palavra);
        // A first look-up of another order, so that nothing of it may linger.
        procurar(t, passo, u"NR OCF"_s, u"9203"_s);
        // 9203 is found under each of the steps used here and leaves the screen in SEL. Cancel
        // takes it back to the start, from where the look-up under test is made.
        if (t->LBLPROCESSO == u"SEL")
            t->BTCANCELAR->click();
        // The first look-up left two notices of its own, because 9203 has neither items nor
        // forecast. They must go before the messages are compared.
        svc().mensagens.limpar();
        procurar(t, passo, opcao, numero);
        QCOMPARE(t->LBLMOSTRAR->text(), opcao);
        if (aviso.isEmpty()) {
            QVERIFY(svc().mensagens.vistas().empty());
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            QVERIFY(t->TABGERAL->isVisible());
        } else {
            QCOMPARE(svc().mensagens.textos(), QStringList{aviso});
            // The box reads SEL; the screen still shows the number entry.
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            QVERIFY(!t->TABGERAL->isVisible());
            QVERIFY(t->FRADADOS->isVisible());
        }
        // A supplier order number has been turned into the order number by now: 611 gives 9201. On
        // a refusal for approval the label is filled as well.
        QCOMPARE(t->LBLNROCF->text(), ocf);
        // A refused order is not shown.
        QCOMPARE(t->LBLORDEMCOMPRA->text(), aviso.isEmpty() ? u"OCF-"_s + ocf : QString());
        // The order shown carries its live supplier order, not a dropped link's.
        if (ocf == u"9201" && aviso.isEmpty())
            QCOMPARE(t->LBLNRPCFOR->text(), u"611"_s);
    }

    // Text pasted into the number box that reads as no number names no supplier
    // order, though one numbered 0 is linked to an order: told not found, no order.
    void pcforColado()
    {
        executar(u"INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (0, 9203, 770, 'E')"_s);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        svc().mensagens.limpar();
        // Text set from code does not pass the key filter, so letters can reach the look-up. A
        // conversion such as toInt() yields 0 on text like 61A, and 0 would match the link
        // inserted above and bring up 9203.
        procurar(t, kEstornar, u"NR PCFOR"_s, u"61A"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO "
                             "DIGITADO"_s});
        QCOMPARE(t->LBLNROCF->text(), QString());
        QVERIFY(!t->TABGERAL->isVisible());
    }

    // Order 9201 is the one seeded with everything, so this test ties each label and grid to the
    // table it is read from. A change to the seed of 9201 or of supplier order 611 has to be
    // repeated here.
    void mostrarOrdem()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9201"_s);
        // Step 1353 is the reversal. Later actions go by this number, not by the text in the
        // combo, which is empty again once an order has been shown.
        QCOMPARE(t->LBLPSE, u"1353"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), u"611"_s);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        QCOMPARE(t->LBLCRS->text(), u"300"_s);
        QCOMPARE(t->LBLCLASSE->text(), u"A"_s);
        QCOMPARE(t->LBLVALOROC->text(), u"1.234,56"_s);
        QCOMPARE(t->LBLTIPOPAGAMENTO->text(), u"PARCELADO"_s);
        QCOMPARE(t->LBLPRAZOOPFI->text(), u"30/60/90"_s);
        QCOMPARE(t->LBLTPAR->text(), u"3"_s);
        // Asks whether the label would show if its frame were on display, so the answer does not
        // depend on which tab is in front.
        QVERIFY(t->LBLPRAZOOPFI->isVisibleTo(t->FRAOCF));
        QCOMPARE(t->LBLTIPOCOMPRA->text(), u"COMPRA PARA ESTOQUE"_s);
        QCOMPARE(t->LBLVENDEDOR->text(), u"CARLA VENDAS"_s);
        QCOMPARE(t->LBLDTPEDFORN->text(), u"01/03/2024"_s);
        // The delivery term and its date each appear in two places: 15 DIAS in this label and the
        // next, and DT_PRZ in the two after them.
        QCOMPARE(t->LBLPRAZO->text(), u"15 DIAS"_s);
        QCOMPARE(t->LBLPRAZOVAL->text(), u"15 DIAS"_s);
        QCOMPARE(t->LBLDATAVALIDADE->text(), u"16/03/2024"_s);
        QCOMPARE(t->LBLDTPRAZO->text(), u"16/03/2024"_s);
        QCOMPARE(t->LBLOBSERVACAO->text(), u"ENTREGA NO ALMOXARIFADO"_s);
        // Put together from two tables: the day is that of the order in FIN_OCF, while the time
        // comes from supplier order 611 in compra_pcfor, 10:15:42 without its seconds. The
        // supplier order's own day, 01/03, must not appear.
        QCOMPARE(t->LBLPCFOR_EMITOPOR->text(), u"USER1-05/03/2024-10:15"_s);
        // Three items, 2 + 3 + 5.
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        // The first total counts rows, the second adds up quantities, so they differ whenever an
        // item has a quantity other than 1.
        QCOMPARE(t->LBLTOTALITEMS->text(), u"3"_s);
        QCOMPARE(t->LBLTOTALSUBITEMS->text(), u"10"_s);
        QCOMPARE(t->GRIDRELDADOS->textosLinha(1),
                 (QStringList{u"1"_s, u"611"_s, QString(), u"P-9701"_s, u"TONER PRETO"_s, u"2"_s, u"1.234,50"_s,
                              u"2.469,00"_s, u"REAL"_s, u"1,000"_s, QString(), QString(), u"84439933"_s}));
        // An item without a product keeps its own columns.
        QCOMPARE(t->GRIDRELDADOS->textosLinha(2),
                 (QStringList{u"2"_s, u"611"_s, QString(), QString(), QString(), u"3"_s, u"10,00"_s, u"30,00"_s,
                              u"DOLAR"_s, u"5,432"_s, QString(), QString(), QString()}));
        // Two of three live forecast rows await finance.
        QCOMPARE(t->GRIDPCX->linhasDados(), 2);
        // The first column numbers the rows of the grid and the second is the instalment.
        // Instalment 2 is already at 774 and instalment 4 is dropped, so instalment 3 lands in row
        // 2.
        QCOMPARE(t->GRIDPCX->textosLinha(1).mid(0, 4), (QStringList{u"1"_s, u"1"_s, u"01/04/2024"_s, u"411,52"_s}));
        QCOMPARE(t->GRIDPCX->textosLinha(2).mid(0, 3), (QStringList{u"2"_s, u"3"_s, u"01/06/2024"_s}));
        // Under 1353 the reversal tab; the others never, the items read-only.
        QVERIFY(aba(t, COMPRA_FRMSOLICITACOMPRA_CMER::Estorno));
        QVERIFY(aba(t, COMPRA_FRMSOLICITACOMPRA_CMER::Produtos));
        QVERIFY(!aba(t, COMPRA_FRMSOLICITACOMPRA_CMER::Manutencao));
        // Disabling the frame is what keeps the items from being edited; the alteration test finds
        // it enabled after BtAlterar is pressed.
        QVERIFY(!t->FRAPRODUTOS->isEnabled());
        QCOMPARE(t->TABGERAL->currentIndex(), static_cast<int>(COMPRA_FRMSOLICITACOMPRA_CMER::Ocf));
        QVERIFY(t->BTSAIR->isVisible() && t->BTCANCELAR->isVisible());
        // The reversal button stays hidden even under the reversal step, until CHKESTORNO is
        // ticked on its tab.
        QVERIFY(!t->BTREIMPRIMIR->isVisible() && !t->BtAlterar->isVisible() && !t->BTESTORNAR->isVisible());
        QVERIFY(svc().mensagens.vistas().empty());
        teste::retratar(*t, u"cmer_ordem"_s);
        t->TABGERAL->setCurrentIndex(COMPRA_FRMSOLICITACOMPRA_CMER::Produtos);
        teste::retratar(*t, u"cmer_produtos"_s);
        t->TABGERAL->setCurrentIndex(COMPRA_FRMSOLICITACOMPRA_CMER::Pcfor);
        teste::retratar(*t, u"cmer_pcfor"_s);
    }

    // The three flags say what the step offers once an order is shown: reprint button, alteration
    // button and reversal tab. 1354 and 1356 look alike here and part later, at the stock button.
    void botoesDoPasso_data()
    {
        QTest::addColumn<PalavraCmer>("palavra");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<bool>("reimprimir");
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<bool>("estorno");
        QTest::newRow("1353") << PalavraCmer::Estornar << kEstornar << false << false << true;
        QTest::newRow("1354") << PalavraCmer::Reparo << kAlterar << false << true << false;
        QTest::newRow("1355") << PalavraCmer::Reimprimir << kReimprimir << true << false << false;
        QTest::newRow("1356") << PalavraCmer::Reparo << kAlterarDados << false << true << false;
    }
    void botoesDoPasso()
    {
        QFETCH(PalavraCmer, palavra);
        QFETCH(QString, passo);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(palavra);
        procurar(t, passo, u"NR OCF"_s, u"9201"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QTEST(t->BTREIMPRIMIR->isVisible(), "reimprimir");
        QTEST(t->BtAlterar->isVisible(), "alterar");
        QTEST(aba(t, COMPRA_FRMSOLICITACOMPRA_CMER::Estorno), "estorno");
        // None of these belongs to an order that has just been looked up, whichever of the four
        // steps is in force. Some of them appear after BtAlterar, which is covered by the
        // alteration tests.
        for (QPushButton *b : {t->BtSalvar, t->BTPECA, t->BtConcluir, t->BTENCERRARPEDIDO, t->BtExcluir, t->BTINCLUIR,
                               t->BtAbortar, t->BtVoltar})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // Cancel gives up the order altogether: the number is cleared and the tabs are hidden, so
        // nothing can act on the order that was shown.
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->LBLNROCF->text().isEmpty());
        QVERIFY(!t->TABGERAL->isVisible());
    }

    void numeroSoAceitaDigitos()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        escolher(t->CMBSEL, kEstornar);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        teste::retratar(*t, u"cmer_informar"_s);
        QVERIFY(t->TXTNUMERO->hasFocus() || t->TXTNUMERO->isEnabled());
        // Enter in an empty box is ignored without a message, and the screen goes on waiting for a
        // number.
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        // Typed key by key so that the filter sees each character. The letter, the comma and the
        // point are dropped, and 9a2,0.1 becomes 9201, an order that exists, so Enter can then
        // find it.
        QTest::keyClicks(t->TXTNUMERO, u"9a2,0.1"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"9201"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNROCF->text(), u"9201"_s);
    }

    // An order with neither items nor forecast: each load says it found nothing.
    // The sub-item total is a whole number, brought to the nearest after each item
    // (a half to the even neighbour): 2,5 gives 2, then 2 + 2,5 gives 4.
    void totalDeSubitensInteiro()
    {
        executar(u"UPDATE compra_pcfor_pedido SET QTDE = 2.5 WHERE NR_PCFOR = 613;"
                 "INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, MOEDA_ORIGINAL, CFMO, vCPRA, vStoCPRA) "
                 "VALUES (613, 2, 9701, 2.5, 'REAL', 1.0000, 10.00, 25.00);"_s);
        // 9204 is used because the other order linked to 613, 9202, is approved and would be
        // refused under the reversal step before its items were shown.
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9204"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), u"613"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDRELDADOS->textosLinha(1).at(5), u"2,5"_s);
        QCOMPARE(t->LBLTOTALITEMS->text(), u"2"_s);
        // The 4 tells this rule from its neighbours: rounding once at the end would give 5, and
        // rounding halves up after each item would give 3 and then 6.
        QCOMPARE(t->LBLTOTALSUBITEMS->text(), u"4"_s);
    }

    // An order with neither items nor forecast shown right after one with both:
    // nothing of the first stays under it, neither rows nor totals.
    void ordemVaziaDepoisDeOutra()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9201"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        QCOMPARE(t->GRIDPCX->linhasDados(), 2);
        QCOMPARE(t->LBLTOTALSUBITEMS->text(), u"10"_s);
        svc().mensagens.limpar();
        // The second look-up is made with the first order still on display and without Cancel, so
        // clearing the old rows and totals is up to the loads themselves.
        procurar(t, kEstornar, u"NR OCF"_s, u"9203"_s);
        QCOMPARE(svc().mensagens.textos(), (QStringList{kNenhumArquivo, kNenhumArquivo}));
        QCOMPARE(t->LBLNROCF->text(), u"9203"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        // The headings in row 0 must outlive the clearing, since linhasDados() leaves them out of
        // its count and would not show their loss.
        QCOMPARE(t->GRIDRELDADOS->texto(0, 4), u"DESCRIÇÃO DO ITEM"_s);
        QCOMPARE(t->GRIDPCX->linhasDados(), 0);
        QCOMPARE(t->GRIDPCX->texto(0, 3), u"VALOR PREVISTO"_s);
        // An order without items leaves the totals blank instead of showing 0.
        QVERIFY(t->LBLTOTALITEMS->text().isEmpty());
        QVERIFY(t->LBLTOTALSUBITEMS->text().isEmpty());
    }

    void ordemSemItensNemPrevisao()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9203"_s);
        QCOMPARE(svc().mensagens.textos(), (QStringList{kNenhumArquivo, kNenhumArquivo}));
        QCOMPARE(t->LBLNROCF->text(), u"9203"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDPCX->linhasDados(), 0);
        // The step text is cleared from the combo after the look-up, while LBLPSE keeps 1353. Code
        // that needs the step must read it from the label.
        QVERIFY(t->CMBSEL->currentText().isEmpty());
        QCOMPARE(t->LBLPSE, u"1353"_s);
    }

    // Follows a reversal from the tick box to the rows it writes. The attempts build on one
    // another: no reason, then no justification, then both, with the messages cleared in between
    // so that each comparison sees a single text.
    void estornoPelaTela()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9201"_s);
        QVERIFY(!t->BTESTORNAR->isVisible());
        t->TABGERAL->setCurrentIndex(COMPRA_FRMSOLICITACOMPRA_CMER::Estorno);
        t->CHKESTORNO->click();
        QVERIFY(t->BTESTORNAR->isVisible());
        // The button follows the box both ways; a second click hides it again, and the third
        // leaves the box ticked for the attempts that follow.
        t->CHKESTORNO->click();
        QVERIFY(!t->BTESTORNAR->isVisible());
        t->CHKESTORNO->click();

        // Reason first, then the justification; no question, nothing written.
        // Without a reason the list becomes the first stop of Tab; the focus stays.
        t->activateWindow();
        t->TXTJUSTIFICATIVA->setFocus();
        QTRY_VERIFY(t->TXTJUSTIFICATIVA->hasFocus());
        t->BTESTORNAR->click();
        QCOMPARE(svc().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR O MOTIVO DO ESTORNO"_s});
        QCOMPARE(teste::primeiroPeloTab(t), static_cast<QWidget *>(t->CMBJUSTIFICATIVA));
        QVERIFY(!t->CMBJUSTIFICATIVA->hasFocus());
        // A refused attempt leaves the screen in CONCLUIR with the order still on display, so the
        // user can fill in the reason and try again.
        QCOMPARE(t->LBLPROCESSO, u"CONCLUIR"_s);
        QVERIFY(t->TABGERAL->isVisible());
        QVERIFY(t->CMBJUSTIFICATIVA->count() >= 3);
        // Typing chooses no reason.
        QTest::keyClicks(t->CMBJUSTIFICATIVA, u"ORDEM"_s);
        QCOMPARE(t->CMBJUSTIFICATIVA->currentIndex(), -1);
        QVERIFY(t->LBLCES.isEmpty());
        escolher(t->CMBJUSTIFICATIVA, u"ORDEM DE COMPRA COM VALOR INCORRETO"_s);
        // This 1354 is the code of the reason in ZTR_ESTORNO and has nothing to do with step 1354,
        // the alteration.
        QCOMPARE(t->LBLCES, u"1354"_s);
        svc().mensagens.limpar();
        t->BTESTORNAR->click();
        QCOMPARE(svc().mensagens.textos(), QStringList{u"POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"_s});
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);

        // Typed in small letters but expected in capitals in the register, so the screen has to
        // change the case on the way.
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"valor digitado errado"_s);
        teste::retratar(*t, u"cmer_estorno"_s);
        svc().mensagens.limpar();
        // No answer is set beforehand and the reversal goes through, so the recording message
        // service says yes unless told otherwise. The refusal test sets its No explicitly.
        t->BTESTORNAR->click();
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> 9201 ATENÇÃO CONFIRA O NUMERO DA ORDEM "
                             "DE COMPRA "_s});
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The register was empty before this reversal, so the highest number is the one just
        // given; the next queries use it to tie the detail and forecast rows to it.
        const QString nr = valor(u"SELECT MAX(NR_REGEST) FROM SIS_REG_ESTORNO"_s);
        // CONCAT_WS leaves out NULL values together with their separator, so a column that was not
        // written shortens the text and fails the comparison.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM) FROM SIS_REG_ESTORNO"_s),
                 u"1353|OCF|9201|1354|VALOR DIGITADO ERRADO|7|2024-03-15"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', TABELA, CAMPO, INFORMACAO) FROM SIS_REG_ESTORNO_DETALHE WHERE "
                       "NR_REGEST = ?"_s,
                       {nr}),
                 u"FIN_OCF|SPS|ALTERADO STATUS PARA 770"_s);
        // The three live instalments are stamped with the register number and set to 770,
        // including instalment 2, which stood at 774 before.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9201 AND NR_REGEST = ? AND SPS = 770"_s,
                       {nr}),
                 u"3"_s);
        // Instalment 4 had been dropped earlier, so the reversal must pass it by. It was at 770
        // all along, and the dash standing for a NULL NR_REGEST is what shows that it was not
        // touched.
        QCOMPARE(valor(u"SELECT CONCAT(IFNULL(NR_REGEST, '-'), ':', SPS) FROM FIN_OCF_PREVISAO WHERE PARCELA = '4'"_s),
                 u"-:770"_s);
    }

    // The reason's code is read back by its text: a reason removed after the list
    // was filled gives "0", and the first row of a repeated text gives its own.
    void codigoDoMotivoPeloTexto()
    {
        // ZTR_ESTORNO is not among the tables emptied by init(), so these rows have to be deleted
        // again, the first in the middle of the test and the other two at its end.
        executar(u"INSERT INTO ZTR_ESTORNO (CES, STATUS, SIT_REG) VALUES (9871, 'MOTIVO DE TESTE REPETIDO', 'E'), "
                 "(9872, 'MOTIVO DE TESTE REPETIDO', 'E'), (9873, 'MOTIVO DE TESTE RETIRADO', 'E')"_s);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9201"_s);
        // Deleted after the list was filled: the text can still be chosen, but its code can no
        // longer be found.
        executar(u"DELETE FROM ZTR_ESTORNO WHERE CES = 9873"_s);
        escolher(t->CMBJUSTIFICATIVA, u"MOTIVO DE TESTE RETIRADO"_s);
        QCOMPARE(t->LBLCES, u"0"_s);
        // The two equal texts sit next to each other, so the second is one place after the one
        // findText() returns; the next check confirms it.
        const int segundo = t->CMBJUSTIFICATIVA->findText(u"MOTIVO DE TESTE REPETIDO"_s) + 1;
        QCOMPARE(t->CMBJUSTIFICATIVA->itemText(segundo), u"MOTIVO DE TESTE REPETIDO"_s);
        t->CMBJUSTIFICATIVA->setCurrentIndex(segundo);
        // Qt emits activated() when the user picks an entry, not on setCurrentIndex(), so it is
        // sent by hand. The second row's own code is 9872, yet 9871 is expected because the text
        // is looked up again and the first match wins.
        Q_EMIT t->CMBJUSTIFICATIVA->activated(segundo);
        QCOMPARE(t->LBLCES, u"9871"_s);
        executar(u"DELETE FROM ZTR_ESTORNO WHERE CES IN (9871, 9872)"_s);
    }

    void estornoNaoConfirmadoOuRecusado_data()
    {
        QTest::addColumn<bool>("aprovadaNoMeioTempo");
        QTest::newRow("answered No") << false;
        QTest::newRow("approved meanwhile") << true;
    }
    // Both cases get as far as the confirmation and must then write nothing. The order is looked
    // up before the change, so the approval is noticed just if the status is read again when the
    // button is pressed.
    void estornoNaoConfirmadoOuRecusado()
    {
        QFETCH(bool, aprovadaNoMeioTempo);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR PCFOR"_s, u"611"_s);
        escolher(t->CMBJUSTIFICATIVA, u"ORDEM DE COMPRA EMITIDA EM DUPLICIDADE"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"DUPLICADA"_s);
        t->CHKESTORNO->click();
        // The approval is set on the link row in COMPRA_PCFOR_OCF, while the order in FIN_OCF
        // keeps 770. With no answer set, the question is answered yes and the refusal has to come
        // from the status check.
        if (aprovadaNoMeioTempo)
            executar(u"UPDATE COMPRA_PCFOR_OCF SET SPS = 774 WHERE NR_OCF = 9201"_s);
        else
            svc().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BTESTORNAR->click();
        // One message means the question alone, answered No. Two mean the question followed by the
        // refusal, which is why the text is looked for in the last one.
        QCOMPARE(svc().mensagens.vistas().size(), aprovadaNoMeioTempo ? size_t(2) : size_t(1));
        if (aprovadaNoMeioTempo)
            QVERIFY(svc().mensagens.ultimoTexto().contains(u"ESTA ORDEM DE COMPRA JA ESTA APROVADA"_s));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCF_PREVISAO WHERE NR_REGEST IS NOT NULL"_s), u"0"_s);
    }

    // A writer of the reversal that fails is registered under its own tag, and the
    // transaction leaves nothing behind.
    void estornoFalhaNumGravador_data()
    {
        // Holds the part of a CREATE TRIGGER statement that names the moment, the action and the
        // table; the test puts a name before it and a body after it.
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("register") << u"BEFORE INSERT ON SIS_REG_ESTORNO"_s << u"P-0387-00042"_s
                                  << u"GRAVAR_REG_ESTORNO"_s;
        QTest::newRow("register detail") << u"BEFORE INSERT ON SIS_REG_ESTORNO_DETALHE"_s << u"P-0387-00043"_s
                                         << u"GRAVAR_SIS_REG_ESTORNO_DETALHE"_s;
        QTest::newRow("forecast") << u"BEFORE UPDATE ON FIN_OCF_PREVISAO"_s << u"P-0387-00044"_s
                                  << u"ESTORNAR_FIN_OCF_PREVISAO"_s;
    }
    void estornoFalhaNumGravador()
    {
        // Makes one of the three writes of a reversal fail inside the database, so the screen runs
        // its ordinary code up to that statement. Reason, justification and tick box are filled in
        // first, or the button would stop at a prompt.
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Estornar);
        procurar(t, kEstornar, u"NR OCF"_s, u"9201"_s);
        escolher(t->CMBJUSTIFICATIVA, u"ORDEM DE COMPRA COM VALOR INCORRETO"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"VALOR"_s);
        t->CHKESTORNO->click();
        teste::limparRegistroErros();
        // SIGNAL raises an error from within the trigger, which makes the insert or update that
        // fired it fail. The look-up has already been done, so the reversal is what meets the
        // trigger.
        executar(u"CREATE TRIGGER tst_falha_estorno "_s + gatilho
                 + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        t->BTESTORNAR->click();
        // Dropped straight after the click and ahead of the checks, so a failed check cannot leave
        // a trigger that breaks the tests that follow.
        executar(u"DROP TRIGGER tst_falha_estorno"_s);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // Whichever write fails, neither a register row nor a stamped instalment may remain. A
        // register kept without its instalments would claim a reversal that did not take place.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCF_PREVISAO WHERE NR_REGEST IS NOT NULL"_s), u"0"_s);
    }

    // The alteration checks the order's data and writes nothing.
    void alteracao_data()
    {
        QTest::addColumn<QString>("mudanca"); // SQL run before the look-up
        QTest::addColumn<QString>("aviso");   // "" passes
        QTest::newRow("passes") << QString() << QString();
        // Two blanks stand for the seller's name here, so a name made of spaces has to count as
        // not given.
        QTest::newRow("no seller")
            << u"UPDATE compra_pcfor_idpedido SET NOME_VENDEDORFOR = '  ' WHERE IDpcfor = 611"_s
            << u"Favor Informar o Nome do Vendedor !"_s;
        QTest::newRow("no validity date") << u"UPDATE compra_pcfor_idpedido SET DT_PRZ = NULL WHERE IDpcfor = 611"_s
                                          << u"POR FAVOR INFORME A VALIDADE DA OC"_s;
        // The seed gives 9201 freight kind 2 with a value of 50.00. This row takes away the value
        // and the next one the kind, so each half is found lacking while the other is still
        // present.
        QTest::newRow("carrier freight without value") << u"UPDATE FIN_OCF SET vTotFRETE = 0 WHERE NR_OCF = 9201"_s
                                                       << u"FAVOR INFORMAR O VALOR DO FRETE! "_s;
        QTest::newRow("freight without kind") << u"UPDATE FIN_OCF SET CFRETE = NULL WHERE NR_OCF = 9201"_s
                                              << u"FAVOR INFORMAR O TIPO DE FRETE! "_s;
    }
    void alteracao()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, aviso);
        // Run before the screen is opened, because the check works on the order as it was loaded.
        if (!mudanca.isEmpty())
            executar(mudanca);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        procurar(t, kAlterar, u"NR OCF"_s, u"9201"_s);
        // Turns the display into the alteration mode: the items frame opens for editing, Save and
        // stock appear, and Cancel and the reversal tab go away.
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QVERIFY(t->BtSalvar->isVisible() && t->BTPECA->isVisible() && t->BTSAIR->isVisible());
        QVERIFY(!t->BTCANCELAR->isVisible());
        QVERIFY(t->FRAPRODUTOS->isEnabled());
        QVERIFY(!aba(t, COMPRA_FRMSOLICITACOMPRA_CMER::Estorno));
        svc().mensagens.limpar();
        t->BtSalvar->click();
        if (aviso.isEmpty()) {
            QCOMPARE(svc().mensagens.textos(),
                     QStringList{u"ORDEM DE COMPRA CONFERIDA - NENHUMA ALTERAÇÃO FOI GRAVADA"_s});
            // After a check without objections the mode is INCLUIR and the order is no longer on
            // display; after an objection the screen stays in ALTERAR so that the user can correct
            // the data.
            QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
            QVERIFY(!t->TABGERAL->isVisible());
            QVERIFY(t->BTAJUDA->isVisible() && !t->BTSAIR->isVisible());
        } else {
            QCOMPARE(svc().mensagens.textos(), QStringList{aviso});
            QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        }
        // Compared after both outcomes, since even an alteration that passes the check must leave
        // the order as it was.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', vOCF, SPS, SIT_REG) FROM FIN_OCF WHERE NR_OCF = 9201"_s),
                 u"1234.56|770|E"_s);
    }

    void estoqueAbreOLocalizadorDeProdutos()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        procurar(t, kAlterar, u"NR OCF"_s, u"9201"_s);
        t->BtAlterar->click();
        // The stock button opens the product finder through the navigator, which is why the finder
        // can be read back as the last window. The button is there just after BtAlterar under step
        // 1354.
        t->BTPECA->click();
        QVERIFY(qobject_cast<partes::SIS_FRMACESSO_CSTPRODUTO *>(svc().navegador.ultima()));
        // Under 1356 there is no stock button.
        COMPRA_FRMSOLICITACOMPRA_CMER *u = abrir(PalavraCmer::Reparo);
        procurar(u, kAlterarDados, u"NR OCF"_s, u"9201"_s);
        u->BtAlterar->click();
        QVERIFY(u->BtSalvar->isVisible() && !u->BTPECA->isVisible());
    }

    // The stock button's action is the screen's own and has no tag: a failure while
    // the finder opens is recorded under the untagged code with the button's name.
    void estoqueFalhaSemEtiqueta()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        procurar(t, kAlterar, u"NR OCF"_s, u"9201"_s);
        t->BtAlterar->click();
        QVERIFY(t->BTPECA->isVisible());
        teste::limparRegistroErros();
        // The recorded shutdown request is cleared on leaving, even when a check fails on the way.
        const auto voltar = qScopeGuard([] { svc().encerramento.limpar(); });
        // The hook runs when the navigator is asked to open a window, so the exception rises out
        // of the opening itself and travels back through the button's handler.
        svc().navegador.aoAbrir([](QDialog *) -> int { throw std::runtime_error("falha ao abrir"); });
        t->BTPECA->click();
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"999999|BTPECA_Click"_s);
    }

    // A click on a workflow note shows its order, under the two steps that allow it.
    void cliqueNoFluxo_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<bool>("mostra");
        QTest::newRow("CD03") << u"CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA"_s << true;
        QTest::newRow("CD02") << u"CD02- AUTORIZADA-FORMAR PREÇO"_s << true;
        QTest::newRow("another step") << kAlterar << false;
    }
    void cliqueNoFluxo()
    {
        // The expected result depends on the step alone: the list and the row clicked are the same
        // in the three cases, and the third shows that a step outside the two leaves the click
        // without effect.
        QFETCH(QString, passo);
        QFETCH(bool, mostra);
        // The word REPARO offers two steps by default, neither of them CD02 or CD03. They are
        // added before the screen is opened so that its step list already contains them.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s,
            u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, SIT_REG) VALUES "
            "(93871, 'CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA', 38701, 'REPARO', 'E'), "
            "(93872, 'CD02- AUTORIZADA-FORMAR PREÇO', 38701, 'REPARO', 'E') "
            "ON DUPLICATE KEY UPDATE SIT_REG = 'E'"_s);
        executar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SIT_REG) VALUES "
                 "('OCF', 9203, 'AGUARDA FINANCEIRO', 162, 'E'), ('OCF', 9201, 'AGUARDA FINANCEIRO', 162, 'E')"_s);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        escolher(t->CMBSEL, passo);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        // The notes are listed in the order 9203, 9201, so row 2 must bring up 9201.
        teste::clicarLinha(t->GRIDDADOS, 2);
        // Removed before the checks, so that a failed one cannot leave the two steps behind;
        // passosDaPalavra compares the full list for REPARO and would then fail too.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"DELETE FROM arventis_doc_pse_processo WHERE PSE IN (93871, 93872)"_s);
        QCOMPARE(t->LBLPROCESSO, mostra ? u"SEL"_s : u"INFORMAR"_s);
        QCOMPARE(t->LBLNROCF->text(), mostra ? u"9201"_s : QString());
        QCOMPARE(t->LBLORDEMCOMPRA->text(), mostra ? u"OCF-9201"_s : QString());
        QCOMPARE(t->TABGERAL->isVisible(), mostra);
    }

    // An order deleted on another workstation after the workflow list was read: its
    // click shows nothing of it, neither its items nor the forecast a finance step
    // would act on.
    void ordemSumidaDoFluxo()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s,
            u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, SIT_REG) VALUES "
            "(93871, 'CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA', 38701, 'REPARO', 'E') "
            "ON DUPLICATE KEY UPDATE SIT_REG = 'E'"_s);
        // Takes the added step out again on each way out of the function, since arventis_doc is
        // not reset by init().
        const auto repor = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis_doc"_s, u"DELETE FROM arventis_doc_pse_processo WHERE PSE = 93871"_s);
        });
        executar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SIT_REG) VALUES "
                 "('OCF', 9203, 'AGUARDA FINANCEIRO', 162, 'E'), ('OCF', 9201, 'AGUARDA FINANCEIRO', 162, 'E')"_s);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        escolher(t->CMBSEL, u"CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        // Confirms that the stale row is there before the order is deleted; without this the empty
        // screen at the end could mean that the click had missed.
        QCOMPARE(t->GRIDDADOS->texto(2, 2), u"9201"_s);
        // An order is deleted by marking its row with X. Its items, forecast and link rows stay
        // live, so loads that do not ask about the order first would still find them.
        executar(u"UPDATE FIN_OCF SET SIT_REG = 'X' WHERE NR_OCF = 9201"_s);
        svc().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->LBLORDEMCOMPRA->text(), QString());
        QCOMPARE(t->LBLNRPCFOR->text(), QString());
        // 9201 would give 3 items and 2 instalments, so an empty grid shows that the loads were
        // held back or cleared and not that there was nothing to load.
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDPCX->linhasDados(), 0);
    }

    // Under 1355 the order shown is printed again, marked as a reprint.
    void reimpressao()
    {
        AbridorGravador abridor;
        SemImpressoras impressoras;
        // Both objects are handed over by pointer and live on this function's stack. They are in
        // place before the screen is opened and are taken out again right after the reprint.
        ui::AbridorArquivo::instalar(&abridor);
        impressao::ListaImpressoras::instalar(&impressoras);
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reimprimir);
        procurar(t, kReimprimir, u"NR PCFOR"_s, u"611"_s);
        QVERIFY(t->BTREIMPRIMIR->isVisible());
        t->BTREIMPRIMIR->click();
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
        QCOMPARE(abridor.abertos.size(), 1);
        // The file name starts with the order number, 9201, although the look-up was made by
        // supplier order 611.
        QVERIFY(QFileInfo(abridor.abertos.first()).fileName().startsWith(u"OCF_9201_"_s));
        QFile pdf(abridor.abertos.first());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with these five characters, so this tells a real document from an
        // empty or half-written file without reading its contents.
        QVERIFY(pdf.read(5) == "%PDF-");
        pdf.close();
        // The document is a real file on disk and is removed so that test runs do not pile them
        // up. The message check below still works, because building an absolute path does not need
        // the file to exist.
        pdf.remove();
        // Reprinting leaves the order on display, so it can be printed again without another
        // look-up.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The user is told where the reprint went.
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM "_s
                             + QDir::toNativeSeparators(QFileInfo(abridor.abertos.first()).absoluteFilePath())});
    }

    // The hidden buttons' handlers set their modes.
    void botoesEscondidos()
    {
        COMPRA_FRMSOLICITACOMPRA_CMER *t = abrir(PalavraCmer::Reparo);
        // The handlers are called directly because these buttons are not offered after a look-up.
        // No order has been chosen here, so the modes must change without one and without a
        // message.
        t->BtConcluir_Click();
        QCOMPARE(t->LBLPROCESSO, u"CONCLUIR"_s);
        QVERIFY(!t->FRAOPCAO->isVisible() && !t->TABGERAL->isVisible() && t->BTAJUDA->isVisible());
        t->BTINCLUIR_Click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        t->BTENCERRARPEDIDO_Click();
        QCOMPARE(t->LBLPROCESSO, u"ENCERRAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        // Shown by hand first, so that the check afterwards means something: the handler must
        // leave the button as it finds it.
        t->BtVoltar->show();
        t->BtVoltar_Click();
        QVERIFY(t->BtVoltar->isVisible());
    }
};

// The class is declared in this source file and not in a header, so the meta-object code made for
// its Q_OBJECT is included at the end, where the class is already complete.
ARV_TEST_MAIN(tst_CompraFrmSolicitacompraCmer)
#include "tst_compra_frmsolicitacompra_cmer.moc"
