/*
 * Drives the OCC purchase order screen the way a user does, with key presses and clicks against a
 * real test database, and checks both what the screen shows and what it writes. The tests share
 * one session and one set of fixture rows laid down before the first test; the order tables are
 * emptied before each run, and dialogs and recorded messages are cleared after it. Most flows
 * follow the same road: choose a step, find a customer, pick a contract, save the header, add
 * items, conclude. Tests that change fixture rows put them back, because later tests read the same
 * customers, contracts and prices.
 */
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/openers/frete.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/freight/financeiro_subfrmfrete.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/occ/occ_surcharge.h"
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <QScopeGuard>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

// The current set of test services: the recorded messages, the window navigator and the closing
// state. The tests read it to learn what the screen told the user, and clear it before the action
// whose messages they want to compare alone.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Runs a script straight on the test schema, behind the screen's back. The tests use it to play
// another workstation changing rows between two steps of the user. One call can hold several
// statements separated by semicolons, as the fixture does.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// The box left for another control (or not: another window, a list opening).
void deixar(QWidget *caixa, Qt::FocusReason motivo = Qt::TabFocusReason)
{
    // The event is sent straight to the box, so its leave handler runs even when the box does not
    // hold the real focus, and the focus does not move. The reason travels with the event, which
    // lets a test tell a Tab from a window switch.
    QFocusEvent saida(QEvent::FocusOut, motivo);
    QCoreApplication::sendEvent(caixa, &saida);
}

// Turns a step number into the text listed in the step box. 290, 291, 292 and 293 have their own
// texts and whatever else is passed gives the sale price text, so a mistyped number does not fail
// here but picks another step.
QString passoDe(int pse)
{
    switch (pse) {
    case 290: return u"OCC - ORDEM DE CONSERTO"_s;
    case 291: return u"OCC - ORDEM DE VENDA"_s;
    case 292: return u"OCC - ORDEM RMA"_s;
    case 293: return u"CADASTRAR VALOR CONTRATO - SERVIÇO"_s;
    default: return u"CADASTRAR VALOR CONTRATO - VENDA"_s;
    }
}

// One item as the user enters it: the customer part number searched, the
// quantity, and the order value typed where the step lets the user type it.
struct ItemDigitado {
    // Searched by customer part number. The fixture knows PN-A (product 9501) and PN-B (product
    // 9502).
    QString pn;
    // Typed as it stands, so an empty or out-of-range text reaches the screen's own check.
    QString qtde;
    // Empty means the order value is not typed and the contract's price, or no price, stays in the
    // boxes.
    QString vOC;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// of its "_data" sibling. initTestCase still runs before the two tests declared above it. The
// helpers sit outside the slots section, otherwise Qt Test would take them for tests.
class tst_FinanceiroFrmOrdemDeCompraOcc : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase and handed to the screens the tests open. User 7 and the date
    // 2024-03-15 set there come back in the rows the tests compare.
    db::Sessao sessao_;

    FINANCEIRO_FRMORDEMDECOMPRA_OCC *abrir()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        // The screen lives on the heap and deletes itself when closed. A test that does not close
        // it leaves it to cleanup, so a pointer returned here must not be used after close().
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        return t;
    }

    // From the start to a saved header: step, customer by name, contract, header.
    void cabecalho(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, int pse, const QString &cliente, const QString &occ)
    {
        // QVERIFY and QCOMPARE return from the function they stand in, not from the test that
        // called it. A failed helper would let the caller run on with a half-filled screen, so the
        // failure flag is asked for after each call of these helpers.
        preencherCabecalho(t, pse, cliente, occ);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // The messages the screen gave are the failure text: when the header is refused, the
        // reason is in the test log and not just a missing order number.
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
    }

    // The same road up to the header typed, not saved yet.
    void preencherCabecalho(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, int pse, const QString &cliente, const QString &occ)
    {
        // The step has to come first: it puts the screen in customer selection, and the finder and
        // the contract list that follow depend on it.
        escolher(t->CMBSEL, passoDe(pse));
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, cliente);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        // The search is waited for before the grid is read. Without the wait the count on the next
        // line could be taken from a list not yet filled.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The customer text must match one fixture customer and no more. "OCC UM" finds 901 and
        // "OCC DOIS" finds 902; a shorter "CLIENTE OCC" would list several and stop the helper
        // here.
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        teste::retratar(*t, u"occ_razao_"_s + QString::number(pse));
        // Row 0 of the grid holds the titles, so the first customer is row 1. Picking it fills the
        // customer labels and brings up the load button checked next.
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1); // the one contract of the step's kind
        teste::retratar(*t, u"occ_contratos_"_s + QString::number(pse));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // A service order offers every part-number code of the repair module's list.
        if (pse == 290) {
            // The fixture inserts B before A, marks A with 'X' and adds a row whose text is NULL.
            // The expected list therefore proves three things: the texts come sorted, an 'X' row
            // is still offered, and a row without text is left out.
            QStringList partns;
            for (int i = 0; i < t->CMBPARTN->count(); ++i)
                partns << t->CMBPARTN->itemText(i);
            QCOMPARE(partns, (QStringList{u"PARTN SERVICO A"_s, u"PARTN SERVICO B"_s}));
        }
        QTest::keyClicks(t->TXTOCC, occ);
        // Leaving the box runs the check for a number the customer already has. A fresh number
        // passes it and stays in the box.
        deixar(t->TXTOCC);
        t->MSKDATAOC->setFocus();
        // Digits alone are typed, day first, and the mask supplies the separators: 01032024 is
        // written as 2024-03-01 and 31122024 as 2024-12-31, as the full order test reads back.
        QTest::keyClicks(t->MSKDATAOC, u"01032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        // Customers 901 and 902 both have a buyer of this name, with codes 72 and 71. The code
        // stored with the order therefore shows whether the list was filled for the right
        // customer.
        escolher(t->CMBCOMPRADOR, u"COMPRADOR UM"_s);
        QVERIFY(t->BtSalvar->isVisible());
        teste::retratar(*t, u"occ_cabecalho_"_s + QString::number(pse));
    }

    void item(FINANCEIRO_FRMORDEMDECOMPRA_OCC *t, const ItemDigitado &i)
    {
        // After an item is confirmed the screen offers the add button, and a press on it opens the
        // entry of the next one. For the first item of an order the button is not there and the
        // entry is already open.
        if (t->BTADICIONAR->isVisible())
            QTest::mouseClick(t->BTADICIONAR, Qt::LeftButton);
        QVERIFY(t->OPTBUSCA_PNCLIENTE->isChecked());
        QTest::keyClicks(t->TXTPNCLIENTE, i.pn);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        // A product code in the label is the sign that the part number was found. The last message
        // explains the failure when it was not.
        QVERIFY2(!t->LBLCODIGO->text().isEmpty(), qPrintable(servicos().mensagens.ultimoTexto()));
        if (!i.vOC.isEmpty()) {
            QVERIFY(t->FRAVALORES->isEnabled());
            // A minus sign never comes from the keys: such a value is pasted.
            if (i.vOC.startsWith(u'-'))
                t->TXTvOC->insert(i.vOC);
            else
                QTest::keyClicks(t->TXTvOC, i.vOC);
            // Return takes the typed order value over. In a sale step the whole amount goes to the
            // sale value and the service value becomes zero, so 200,00 ends up as 200,00, 200,00
            // and 0,00.
            QTest::keyClick(t->TXTvOC, Qt::Key_Return);
        }
        QTest::keyClicks(t->TXTQTDE, i.qtde);
        // Nothing is verified after the click, on purpose of use: callers expect an added item in
        // some tests and a refusal in others, and check the outcome themselves.
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
    }

    // Sums one amount over the unit rows of an order. The column name is joined into the text
    // because a placeholder can stand for a value but not for a column. COALESCE turns the NULL
    // sum of an order without units into 0.
    static QString somaDetalhe(const QString &coluna, qint32 nr)
    {
        return valor(u"SELECT COALESCE(SUM("_s + coluna + u"), 0) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s,
                     {nr});
    }

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void estatisticaPorTextoVivaPrimeiro()
    {
        // The deleted row gets the lower code, 90901, so a lookup that took the first match by key
        // would return it and fail the comparison with 90902.
        executar(u"INSERT INTO adm_estatistica (CCSP, NOME_CCSP, SIT_REG) VALUES "
                 "(90901, 'CONTA REPETIDA', 'X'), (90902, 'CONTA REPETIDA', 'E')"_s);
        // A failed QCOMPARE leaves the function at once. The guard removes both rows on that path
        // too, so the repeated text does not stay in the table for other tests.
        const auto apagar =
            qScopeGuard([] { executar(u"DELETE FROM adm_estatistica WHERE CCSP IN (90901, 90902)"_s); });
        QCOMPARE(compras::occ::codigoEstatistica(u"CONTA REPETIDA"_s), 90902);
    }

    // The customer search's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        auto *t = abrir();
        teste::conferirLegendasGuardadas(*t, *t->PESQUISA->FRAGRID, QStringLiteral("F-0193-00084"),
                                         QStringLiteral("F-0193-00066"));
    }

    void initTestCase()
    {
        // The clock stands still at 2024-03-15 10:20:30. That lets the tests compare the issue
        // date and hour written with orders and prices as fixed text.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        // Customers 901 and 902 order by product, 904 by family, and 903 has no billing terms and
        // so no order form. Contracts of type 3 serve steps 290 and 292, type 1 serves 291; 9104
        // has another status and must not be listed, which keeps one contract per step. Prices add
        // up as order = sale + service: product 9501 is 150 = 50 + 100 under 9101 and 180 = 60 +
        // 120 under 9103, while 9502 has a price, 80.10, under 9101 alone.
        executar(
            u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
            "INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, TELEFONE, SIT_REG) VALUES "
            "(901, 'CLIENTE OCC UM LTDA', 1, 3, 901, 'J', '11.111.111/0001-91', '111', '3000.0001', 'E'),"
            "(902, 'CLIENTE OCC DOIS LTDA', 1, 3, 902, 'J', '22.222.222/0001-91', '222', '3000.0002', 'E'),"
            "(903, 'CLIENTE OCC SEM FORMA LTDA', 1, 3, 903, 'J', NULL, NULL, NULL, 'E'),"
            "(904, 'CLIENTE OCC FAMILIA LTDA', 1, 3, 904, 'J', NULL, NULL, NULL, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, TFOP, SIT_REG) VALUES (904, 2, 'E');"
            "INSERT INTO sis_rs_cliente_partn (cRS, cPARTN, SIT_REG) VALUES (904, 9901, 'E');"
            "INSERT INTO sis_produto_partn_familia (cFamProd, FAMILIA, NOME_FAMILIA, vContrato, cPartn, SIT_REG) VALUES "
            "(9801, 'FT', 'FAMILIA TESTE', 10.00, 9901, 'E'), (9802, 'FO', 'FAMILIA DE OUTRO', 10.00, 9902, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (901, 1, 'E'), (902, 1, 'E');"
            "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, TFOP, SIT_REG) VALUES (901, 1, 'E'), (902, 1, 'E');"
            "INSERT INTO sis_rs_cliente_comercio_comprador (cCprCli, CRS, COMPRADOR, SIT_REG) VALUES "
            "(71, 902, 'COMPRADOR UM', 'E'), (72, 901, 'COMPRADOR UM', 'E');"
            "INSERT IGNORE INTO adm_estatistica (CCSP, NOME_CCSP) VALUES (19, 'OC-ORDEM CONSERTO (GOOD)');"
            // The contracts' accounts, live current accounts in use the order takes over.
            "INSERT IGNORE INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
            "(1, 'CC UM', '1', 1, 785, 'E'), (2, 'CC DOIS', '2', 1, 785, 'E');"
            "INSERT IGNORE INTO OSZTR_CONTA (CCSP, NOME_CCSP, CS, RMA, SIT_REG) VALUES (16, 'OC-RMA', '10', 'S', 'E');"
            "INSERT INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, DT_INI, CUS, DT_EM, HR_EM, SPS, "
            "SIT_REG) VALUES "
            "(9101, 'SERVICO UM', 3, 901, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E'),"
            "(9102, 'VENDA UM', 1, 901, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E'),"
            "(9103, 'SERVICO DOIS', 3, 902, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E'),"
            "(9104, 'SERVICO UM ENCERRADO', 3, 901, 1, '2023-01-01', 7, '2023-01-02', '08:00:00', 851, 'E'),"
            "(9105, 'VENDA FAMILIA', 1, 904, 1, '2024-01-01', 7, '2024-01-02', '08:00:00', 850, 'E');"
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES "
            "(9105, 4, 3, 'N', 19, 1, 'E');"
            "INSERT INTO adm_contrato_transporte (NR_CTRATO, ModFrete, SIT_REG) VALUES (9105, 9, 'E');"
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES "
            "(9101, 4, 3, 'S', 19, 1, 'E'), (9102, 4, 3, 'N', 19, 2, 'E'), (9103, 4, 3, 'S', 19, 1, 'E');"
            "INSERT INTO adm_contrato_transporte (NR_CTRATO, ModFrete, SIT_REG) VALUES "
            "(9101, 9, 'E'), (9102, 9, 'E'), (9103, 9, 'E');"
            "INSERT INTO adm_contrato_reldados (NR_CTRATO, TIOC, SIT_REG) VALUES (9101, 'M', 'E'), (9102, 'M', 'E');"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(9501, 'S9501', 'CONSERTO DE PLACA', 'S', 'E'), (9502, 'S9502', 'CONSERTO DE FONTE', 'S', 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
            "('PN-A', 9501, NULL, 'E'), ('PN-B', 9502, NULL, 'E');"
            "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, CCSP, vFAT, vVDA, vSERV, SIT_REG) VALUES "
            "(9101, 9501, 19, 150.00, 50.00, 100.00, 'E'), (9101, 9502, 19, 80.10, 0.00, 80.10, 'E'),"
            "(9103, 9501, 19, 180.00, 60.00, 120.00, 'E');"
            "INSERT INTO osztr_partn (cPARTN, PARTN, SIT_REG) VALUES (9911, 'PARTN SERVICO B', 'E'), "
            "(9912, 'PARTN SERVICO A', 'X'), (9913, NULL, 'E');"_s);
    }

    // Runs before each test and before each data row. Emptying the three order tables lets tests
    // reuse order numbers and fixed keys and count rows from zero. The customers, contracts and
    // prices are not touched here, so a test that changes them has to restore them itself.
    void init()
    {
        teste::BancoTeste::atual().limpar(u"arventis"_s,
                                           {u"FIN_OCC"_s, u"fin_occ_arqpedido"_s, u"fin_occ_arqpedido_detalhe"_s});
    }

    void cleanup()
    {
        // Deletion is deferred while the list is walked: a dialog may own another one in the same
        // list, and deleting it on the spot would leave a dangling pointer for a later turn of the
        // loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // Deferred deletions wait for the event loop, so they are carried out here by force.
        // Otherwise dialogs of one test would still be alive while the next one runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the dialogs are gone, so that whatever they record while being torn down is
        // cleared as well and does not show up in the next test's messages.
        servicos().limpar();
    }

    // The customer finder lists every match, past the usual 2000, and tells no limit.
    // A contract whose customer has no part number shows none, also after another
    // order left one chosen on the screen.
    void partNumberDoContratoSemResto()
    {
        FINANCEIRO_FRMORDEMDECOMPRA_OCC *t = abrir();
        auto fechar = qScopeGuard([t] { t->close(); });
        // The header is typed but not saved: the test is about what the screen shows, and an
        // unsaved order can be cancelled back to the start.
        preencherCabecalho(t, 290, u"OCC UM"_s, u"OC-PN-1"_s);
        if (QTest::currentTestFailed())
            return;
        escolher(t->CMBPARTN, u"PARTN SERVICO B"_s);
        QCOMPARE(t->CMBPARTN->currentText(), u"PARTN SERVICO B"_s);
        // Cancelling returns the same screen to its start, with the chosen part number as a
        // possible leftover. A new screen would not show the mistake this test looks for.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        preencherCabecalho(t, 292, u"OCC UM"_s, u"OC-PN-2"_s);
        if (QTest::currentTestFailed())
            return;
        // Customer 901 has no row in sis_rs_cliente_partn, so the box must be blank. "PARTN
        // SERVICO B" here would be the choice of the cancelled order.
        QCOMPARE(t->CMBPARTN->currentText(), QString());
    }

    void pesquisaSemLimite()
    {
        QStringList clientes;
        // Makes codes 40001 to 42001, one row more than 2000. The first arg fills both places of
        // %1, the code and the CMZ column, and the second fills the number in the name.
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS OCC %2', 1, 3, %1, 'J', 'E')").arg(40000 + i).arg(i);
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "_s
                 + clientes.join(u',') + u';');
        // The range covers exactly the codes made above. Left in place, these rows would appear in
        // later searches by parts of their name.
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 40001 AND 42001;"_s); });
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        servicos().mensagens.limpar();
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"MUITOS OCC"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 2001);
        // The messages were cleared after the step was chosen, so an empty list means the search
        // itself gave no notice about a limit.
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // The picked customer's document goes into the finder's document box of its
    // class (the box's empty mask when the customer has none); the other box keeps
    // what an earlier search left. A customer without class hides both document labels.
    void documentoDoClienteEscolhido_data()
    {
        // The first three columns describe the customer, the next two the text expected in the
        // document boxes after the pick, and the last whether the two document labels show.
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("caixaCnpj");
        QTest::addColumn<QString>("caixaCpf");
        QTest::addColumn<bool>("rotulos");
        // Marks left in the boxes before the pick. A row that expects one of them back claims that
        // the box was not touched; a row that expects the empty mask claims that it was written
        // over with nothing.
        const QString antesCnpj = u"99.999.999/0001-99"_s;
        const QString antesCpf = u"999.999.999-99"_s;
        QTest::newRow("empresa") << u"J"_s << u"33.333.333/0001-91"_s << QString() << u"33.333.333/0001-91"_s
                                 << antesCpf << true;
        QTest::newRow("empresa sem CNPJ") << u"J"_s << QString() << QString() << ui::mascara::CNPJ.toString()
                                          << antesCpf << true;
        QTest::newRow("pessoa") << u"F"_s << QString() << u"123.456.789-09"_s << antesCnpj << u"123.456.789-09"_s
                                << true;
        QTest::newRow("pessoa sem CPF") << u"F"_s << QString() << QString() << antesCnpj
                                        << ui::mascara::CPF.toString() << true;
        // Without a class neither box belongs to the customer, so both marks survive and both
        // labels are hidden.
        QTest::newRow("sem classe") << QString() << QString() << QString() << antesCnpj << antesCpf << false;
    }

    void documentoDoClienteEscolhido()
    {
        QFETCH(QString, classe);
        QFETCH(QString, cnpj);
        QFETCH(QString, cpf);
        QFETCH(QString, caixaCnpj);
        QFETCH(QString, caixaCpf);
        QFETCH(bool, rotulos);
        // Builds an SQL literal: an empty text becomes NULL, other text is put in quotes. The row
        // "sem classe" thus stores a real NULL in CLASSE and not an empty string.
        const auto sql = [](const QString &v) { return v.isEmpty() ? u"NULL"_s : u'\'' + v + u'\''; };
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, CPF, SIT_REG) "
                 "VALUES (950, 'CLIENTE OCC DOCUMENTO', 1, 3, 950, %1, %2, %3, 'E');"_s
                     .arg(sql(classe), sql(cnpj), sql(cpf)));
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 950;"_s); });
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(291));
        // Both boxes are filled before the search, as if an earlier document search had left its
        // text there.
        t->FRAOPCSTRAZAO->MSKCNPJ->setText(u"99.999.999/0001-99"_s);
        t->FRAOPCSTRAZAO->MSKCPF->setText(u"999.999.999-99"_s);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC DOCUMENTO"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE OCC DOCUMENTO"_s);
        QCOMPARE(t->FRAOPCSTRAZAO->MSKCNPJ->text(), caixaCnpj);
        QCOMPARE(t->FRAOPCSTRAZAO->MSKCPF->text(), caixaCpf);
        // isVisibleTo asks whether the label would show when the screen shows, so the result does
        // not depend on the window being on the monitor at that moment.
        QCOMPARE(t->LBLCNPJCPF->isVisibleTo(t), rotulos);
        QCOMPARE(t->LBLIERG->isVisibleTo(t), rotulos);
    }

    // A customer removed from the register after the finder listed it: told, and
    // nothing of the customer shown before stays under its code, so no order can
    // be started with that customer's name and order-form kind.
    void clienteSumidoNaoFicaComOAnterior()
    {
        // A row of its own is added for the customer that will vanish, so the deletion does not
        // take a fixture customer away from other tests.
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) "
                 "VALUES (951, 'CLIENTE OCC SUMIDO', 1, 3, 951, 'J', 'E');"_s);
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 951;"_s); });
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE OCC UM LTDA"_s);
        // A click on the shown name goes back to choosing a customer. It is what puts customer
        // 901's data on the screen before the second pick, the data that must not survive.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        t->PESQUISA->FRAGRID->TXTPESQUISA->clear();
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC SUMIDO"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        // Deleted after the list was filled and before the row is clicked. The grid still shows
        // the customer, and the pick is the first step to find the record missing.
        executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 951;"_s);
        servicos().limpar();
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        for (QLabel *l : {t->LBLTIPORAZAO, t->LBLRAZAOSOCIAL, t->LBLUFDESTINO, t->LBLCLASSE, t->LBLCNPJCPF, t->LBLIERG,
                          t->LBLTELEFONE})
            QCOMPARE(l->text(), QString());
        // The order-form kind is held outside the labels, so it needs its own check. A "1" left
        // from customer 901 would let the load button below go on to the contracts.
        QCOMPARE(t->LBLTFOP, QString());
        QCOMPARE(t->LBLcPARTN, QString());
        // The button is pressed in spite of the failed pick. With the kind blank, the screen stays
        // in customer selection and gives the same refusal as for a customer without terms.
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"O CLIENTE NÃO TEM A FORMA DE PEDIDO"_s));
    }

    // The finder's rows stay when the name is cleared, but no pick follows from
    // them; an untouched CPF is refused before any search; the restart comes back
    // to an empty name search with no customer code kept.
    void buscaDoClienteLimpaERecomeca()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        // Clears the typed name but leaves the row found. The click that follows must then do
        // nothing: no customer code, no load button and no message.
        QTest::mouseClick(t->PESQUISA->FRAGRID->LBLLIMPARPESQUISA, Qt::LeftButton);
        QCOMPARE(t->PESQUISA->FRAGRID->TXTPESQUISA->text(), QString());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(!t->BTCARREGARRAZAO->isVisible());
        QVERIFY(servicos().mensagens.textos().isEmpty());

        // Switching to the document search empties the customer list and starts with CPF. The list
        // has to go, since its rows came from a search by name.
        QTest::mouseClick(t->FRAOPCSTRAZAO->OPTPESQ_DOCUMENTO, Qt::LeftButton);
        QCOMPARE(t->FRAOPCSTRAZAO->CMBDOC->currentText(), u"CPF"_s);
        QCOMPARE(t->FRAOPCSTRAZAO->LBLMDOC->text(), u"INFORME O CPF E TECLE ENTER"_s);
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        t->FRAOPCSTRAZAO->MSKCPF->setFocus();
        // Return on a mask nobody typed in. The message list, empty up to here, must hold this
        // single refusal, which shows that no other notice came before it.
        QTest::keyClick(t->FRAOPCSTRAZAO->MSKCPF, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"FAVOR INFORMAR O NUMERO DO CPF OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO "
                             "CADASTRO"_s});

        QTest::mouseClick(t->FRAOPCSTRAZAO->OPTPESQ_NOME, Qt::LeftButton);
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QVERIFY(!t->LBLCRS.isEmpty());
        QVERIFY(t->BTCARREGARRAZAO->isVisible());
        // Restarts the selection with a customer chosen, so there is something to forget: the
        // code, the typed name, the listed row and the load button must all be gone.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(t->FRAOPCSTRAZAO->OPTPESQ_NOME->isChecked());
        QVERIFY(t->PESQUISA->FRAGRID->isVisible());
        QCOMPARE(t->PESQUISA->FRAGRID->TXTPESQUISA->text(), QString());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 0);
        QVERIFY(!t->BTCARREGARRAZAO->isVisible());
    }

    // A customer whose type the type table lacks shows no type: not the one of the
    // customer shown before.
    void clienteSemTipoNaoFicaComOAnterior()
    {
        // Created with the known type 1 so that the finder lists it like other customers. The type
        // is made unknown later.
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) "
                 "VALUES (952, 'CLIENTE OCC SEM TIPO', 1, 3, 952, 'J', 'E');"_s);
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 952;"_s); });
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLTIPORAZAO->text(), u"CLIENTE"_s);
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        t->PESQUISA->FRAGRID->TXTPESQUISA->clear();
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC SEM TIPO"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        // Changed between the listing and the pick. The grid row is old by then, so the pick
        // itself has to cope with type 99, which has no row in the type table.
        executar(u"UPDATE SIS_RS_CLIENTE SET IDtRS = 99 WHERE CRS = 952;"_s);
        servicos().limpar();
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"CLIENTE OCC SEM TIPO"_s);
        // The label must be shown and blank. Checking the text alone would also pass on a hidden
        // label, and checking visibility alone would pass with "CLIENTE" left from customer 901.
        QVERIFY(!t->LBLTIPORAZAO->isHidden());
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
    }

    // Closed while the order number holds the focus (one this customer already has,
    // which the number's check refuses on leaving the box): the screen goes without
    // running a handler of its own, for Qt takes the controls down after the
    // screen's parts are gone.
    void fechadaComFocoNoNumero()
    {
        // An order of customer 901 already numbered 9999. If leaving the box did run the check
        // during the teardown, it would find this row and record a refusal, which the test can
        // see.
        executar(u"INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, CRS, IDtRS, CMZ, SPS, SIT_REG) VALUES "
                 "(9990, '9999', 1, 901, 1, 901, 736, 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // A widget gets the real focus only inside the active window. Without this the box would
        // not hold the focus and the teardown would have nothing to take away from it.
        QApplication::setActiveWindow(t);
        t->TXTOCC->setFocus();
        QTest::keyClicks(t->TXTOCC, u"9999"_s);
        QVERIFY(t->TXTOCC->hasFocus());
        servicos().limpar();
        // Deleted directly instead of closed, with the focus still in the box. Removing the
        // focused control makes Qt send it a focus-out while the screen is already being taken
        // apart.
        delete t;
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        // An exception caught by a handler during the teardown would mark the program as closing,
        // so this covers a failure that shows no message box.
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // The freight kind chosen on the order opens the freight sub-form with the
    // order's modality and kind; its carrier and amounts come back to the order,
    // which stores the carrier chosen there, not the contract's. "Cancelar" leaves
    // the order's freight as it was. A modality without freight chosen afterwards
    // drops the carrier: the order shows "CLIENTE RETIRA" and stores none. Another
    // modality with freight drops kind and carrier alike and lists the kinds again:
    // the order is refused until a kind is chosen.
    void freteDaOrdem_data()
    {
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<QString>("modalidadeDepois");
        // The stored modality, kind and carrier joined by bars. Empty means no order is written:
        // either the test ends after the cancel, or the header is refused.
        QTest::addColumn<QString>("gravado");
        QTest::newRow("confirmado") << true << QString() << u"1|2|9601"_s;
        QTest::newRow("cancelado") << false << QString() << QString();
        QTest::newRow("confirmado, depois sem frete") << true << u"9-SEM FRETE"_s << u"9|-"_s;
        QTest::newRow("confirmado, depois outra modalidade") << true << u"2-POR CONTA DE TERCEIROS"_s << QString();
    }
    void freteDaOrdem()
    {
        QFETCH(bool, confirmar);
        QFETCH(QString, modalidadeDepois);
        QFETCH(QString, gravado);
        // Two carriers of different freight kinds, 2 and 3. The sub-form is opened with kind 2 and
        // must list the first and not the second. IGNORE is needed because the rows stay between
        // the data rows of this test and would clash the second time.
        executar(u"INSERT IGNORE INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, FFRETE, cFRETE, SIT_REG) VALUES "
                 "(9601, 'TRANSPORTES OCC LTDA', NULL, 2, 'E'), (9602, 'CORREIO OCC', NULL, 3, 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        t->TABDETALHE->setCurrentIndex(1); // "Transporte"
        escolher(t->CMBMODFRETE, u"1-POR CONTA DO DESTINATARIO"_s);
        QVERIFY(t->CMBFRETE->isVisible());

        QStringList vistoNoFrete;
        // The callback takes the place of the user while the sub-form is open: it receives the
        // dialog, works on it and returns its result. Dialogs of another type get 0 at once.
        servicos().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<compras::FINANCEIRO_SUBFRMFRETE *>(d);
            if (!f)
                return 0;
            f->show();
            // What the sub-form shows is collected and compared after it closes. A QCOMPARE in
            // here would not do: on failure it returns without a value, and this callback must
            // return the dialog's result.
            vistoNoFrete = QStringList{f->CMBMODALIDADE_FRETE->currentText(), f->LBLModFrete->text(),
                                       f->CMBNOME_FRETE->currentText(), f->LBLcFRETE};
            for (int i = 0; i < f->CMBTRANSPORTADORA->count(); ++i)
                vistoNoFrete << f->CMBTRANSPORTADORA->itemText(i);
            // The sub-form is the open one: the finance screens hand their terms to it.
            if (aberturas::freteAberto() != f)
                vistoNoFrete << u"não registrada"_s;
            escolher(f->CMBTRANSPORTADORA, u"TRANSPORTES OCC LTDA"_s);
            // Amounts are typed the short way and come back formatted: "1,5" returns to the order
            // as 1,50 and "500" as 500,00.
            for (const auto &[caixa, texto] : {std::pair{f->TXTFRETE, u"10"_s}, std::pair{f->TXTSEGURADO, u"500"_s},
                                               std::pair{f->TXTSEGURO, u"2"_s}, std::pair{f->TXTENTREGA, u"1,5"_s}}) {
                caixa->clear(); // the carrier's choice wrote 0,00 into every box
                QTest::keyClicks(caixa, texto);
                // The boxes are typed into without really holding the focus, so the leave event is
                // sent by hand to make them take their text over.
                QFocusEvent fora(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(caixa, &fora);
            }
            teste::retratar(*f, u"occ_frete"_s);
            (confirmar ? f->BtConfirmar : f->BtCancel)->click();
            // The clicked button decides this result, and the order screen uses it to choose
            // between taking the freight over and leaving its own as it was.
            return f->result();
        });
        // Choosing the kind opens the sub-form, and the callback has finished when this line
        // returns. That is why its findings can be compared right below.
        escolher(t->CMBFRETE, u"ENTREGA C/FRETE-TRANSPORTADORA"_s);
        QCOMPARE(vistoNoFrete, (QStringList{u"1-POR CONTA DO DESTINATARIO"_s, u"1"_s, u"ENTREGA C/FRETE-TRANSPORTADORA"_s,
                                            u"2"_s, u"TRANSPORTES OCC LTDA"_s}));
        // Once closed, the sub-form must no longer be registered as the open one, or the finance
        // screens would hand their terms to a dialog that is gone.
        QVERIFY(!aberturas::freteAberto());
        QCOMPARE(t->LBLcFRETE, u"2"_s);
        // After a cancel the kind chosen on the order stays, "2", but there is no carrier, and the
        // kind list is still shown so that the user can choose again.
        if (!confirmar) {
            QVERIFY(t->LBLcTP.isEmpty());
            QVERIFY(t->CMBFRETE->isVisible() && !t->LBLTRANSPORTADORA->isVisible());
            return;
        }
        QCOMPARE(t->LBLTRANSPORTADORA->text(), u"TRANSPORTES OCC LTDA"_s);
        QCOMPARE(t->LBLcTP, u"9601"_s);
        QCOMPARE((QStringList{t->LBLVLTRANSPORTE->text(), t->LBLFRETE->text(), t->LBLSEGURADO->text(),
                              t->LBLSEGURO->text(), t->LBLENTREGA->text()}),
                 (QStringList{u"10,00"_s, u"10,00"_s, u"500,00"_s, u"2,00"_s, u"1,50"_s}));
        QVERIFY(t->LBLTRANSPORTADORA->isVisible() && t->LBLMTRANSPORTADORA->isVisible());
        // Once the freight came back, the carrier's name takes the place of the kind list. The two
        // are not shown together.
        QVERIFY(!t->CMBFRETE->isVisible() && !t->LBLMFRETE->isVisible());
        teste::retratar(*t, u"occ_frete_devolvido"_s);
        if (!modalidadeDepois.isEmpty()) {
            escolher(t->CMBMODFRETE, modalidadeDepois);
            QVERIFY(t->LBLcTP.isEmpty());
            // This data row goes on to another modality with freight. The kind belonged to the old
            // modality, so it is emptied, and the list is filled again with nothing selected.
            if (gravado.isEmpty()) {
                QCOMPARE(t->LBLModFrete, u"2"_s);
                QVERIFY(t->LBLcFRETE.isEmpty());
                QVERIFY(!t->LBLTRANSPORTADORA->isVisible() && !t->LBLMTRANSPORTADORA->isVisible());
                QVERIFY(t->CMBFRETE->isVisible() && t->LBLMFRETE->isVisible());
                QCOMPARE(t->CMBFRETE->currentIndex(), -1);
                QVERIFY(t->CMBFRETE->findText(u"ENTREGA C/FRETE-TRANSPORTADORA"_s) >= 0);
            } else {
                QCOMPARE(t->LBLTRANSPORTADORA->text(), u"CLIENTE RETIRA"_s);
            }
        }

        // The header saved with the freight the sub-form gave it.
        QTest::keyClicks(t->TXTOCC, u"FRETE-1"_s);
        deixar(t->TXTOCC);
        t->MSKDATAOC->setFocus();
        QTest::keyClicks(t->MSKDATAOC, u"01032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        escolher(t->CMBCOMPRADOR, u"COMPRADOR UM"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // With a modality that needs freight and no kind chosen, the save is refused. The count in
        // the table proves that nothing was written before the check spoke.
        if (gravado.isEmpty()) {
            QVERIFY(!t->ordemSalva().has_value());
            QVERIFY2(servicos().mensagens.textos().contains(u"FAVOR INFORMAR O TIPO DE FRETE! "_s),
                     qPrintable(servicos().mensagens.textos().join(u" | "_s)));
            QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCC WHERE OCC = 'FRETE-1'"_s), u"0"_s);
            return;
        }
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        // CONCAT_WS leaves NULL parts out, which gives "9|-" for the order without freight:
        // modality 9, no kind at all, and a dash for a carrier that is NULL or 0. With freight the
        // same query gives "1|2|9601".
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', MODFRETE, CFRETE, COALESCE(NULLIF(CTP, 0), '-')) FROM FIN_OCC "
                        "WHERE NR_OCC = ?"_s,
                       {*t->ordemSalva()}),
                 gravado);
    }

    // The screens the order screen opens from its start come up within the monitor,
    // frame and title bar included, with their buttons in sight.
    void abertasCabemNaTela_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QSize>("monitor");
        // Two monitor sizes by four buttons give eight data rows. The name of a row carries both,
        // so a failure tells at once which window did not fit on which monitor.
        for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)})
            for (const char *b : {"BTCONSULTA", "BTRELATORIO", "BTOC", "BTOAC"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1String(b)).arg(monitor.width())
                                             .arg(monitor.height())))
                    << QString::fromLatin1(b) << monitor;
    }
    void abertasCabemNaTela()
    {
        QFETCH(QString, botao);
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Must come before the screen is opened, since windows are placed by the area that is
        // available when they are shown.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        auto *t = abrir();
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        QDialog *aberta = servicos().navegador.ultima();
        QVERIFY(aberta && aberta != t && aberta->isVisible());
        // One round of layout can ask for another in a nested part. Ten rounds let the window
        // reach its final size before its frame is measured.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect moldura = teste::naTela(aberta);
        // Set to 1024x768 before the position is judged, so a window that does not fit ends the
        // test without leaving the larger monitor to the ones that follow.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        QVERIFY2(area.contains(moldura), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(moldura.x())
                                                        .arg(moldura.y())
                                                        .arg(moldura.width())
                                                        .arg(moldura.height())));
        // A window may fit while one of its buttons lies outside the visible part. The helper
        // returns a text about such a button, and an empty text when there is none.
        const QString fora = teste::botaoForaDeVista(aberta);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        teste::retratar(*aberta, u"occ_aberta_"_s + botao + u'_' + QString::number(monitor.width()));
        aberta->close();
    }

    // The start: the entry variant with its buttons, the viewers enabled; "Consultar"
    // and "Relatorio" open the query and report screen in their modes.
    void abertura()
    {
        auto *t = abrir();
        // The program number and the title of the entry variant. Tabs 0 to 7 are hidden at the
        // start and tab 8, "Informação", is the one left.
        QCOMPARE(t->PRC, std::optional<qint32>(34601));
        QCOMPARE(t->LBLMDADOS->text(), u"ORDEM DE COMPRA-OCC"_s);
        QCOMPARE(t->TABGERAL->tabText(8), u"Informação"_s);
        for (int a = 0; a < 8; ++a)
            QVERIFY(!t->TABGERAL->isTabVisible(a));
        for (QPushButton *b : {t->BTOC, t->BTOAC})
            QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(t->BTOAC->toolTip(), u"Ordem de Autorização de Compra"_s);
        // Both buttons open the same class, so the program number and the window title are what
        // tell the two modes apart.
        for (const auto &[botao, prc, titulo] : {std::tuple{t->BTCONSULTA, 90903, u"Consultar OCC"_s},
                                                 std::tuple{t->BTRELATORIO, 91007, u"Relatorio OCC"_s}}) {
            QVERIFY2(botao->isVisible() && botao->isEnabled(), qPrintable(botao->objectName()));
            QTest::mouseClick(botao, Qt::LeftButton);
            auto *c = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST *>(servicos().navegador.ultima());
            QVERIFY(c);
            QCOMPARE(c->PRC, prc);
            QCOMPARE(c->windowTitle(), titulo);
            c->close();
        }
        QVERIFY(t->BTCTRL_VAL_OCC->isVisible() && t->BTSAIR->isVisible());
        QCOMPARE(t->CMBSEL->count(), 7); // with the surcharge release and the import
    }

    // The item grid shows at most 1000 items; the counter and the totals still follow
    // the whole order, also when items are left out of the grid.
    void itensNoLimite_data()
    {
        // One order at the limit, one just above it and one further on. The total is 600,00 for
        // the first item, 1,00 for each item between, and 3 x 35,55 = 106,65 for the last: with
        // 1000 items 600,00 + 998,00 + 106,65 = 1.704,65.
        QTest::addColumn<int>("itens");
        QTest::addColumn<QString>("vTotOC");
        QTest::newRow("1000") << 1000 << u"1.704,65"_s;
        QTest::newRow("1001") << 1001 << u"1.705,65"_s;
        QTest::newRow("1002") << 1002 << u"1.706,65"_s;
    }
    void itensNoLimite()
    {
        QFETCH(int, itens);
        QFETCH(QString, vTotOC);
        auto *t = abrir();
        cabecalho(t, 291, u"OCC UM"_s, u"OC-LIMITE"_s);
        if (QTest::currentTestFailed())
            return;
        const qint32 nr = *t->ordemSalva();
        item(t, {u"PN-A"_s, u"3"_s, u"200,00"_s});
        QCOMPARE(t->LBLTOTALITEMS->text(), u"1"_s);
        QCOMPARE(t->LBLvTotOC->text(), u"600,00"_s);
        // The items between the first and the last, as another workstation's import leaves
        // them: one unit of 1,00 each.
        executar(u"INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, QTDE, vOC, vVDA, vSERV, SIT_REG) "
                 "SELECT %1, 1 + seq, 1, 1.00, 1.00, 0.00, 'E' FROM seq_1_to_%2"_s.arg(nr).arg(itens - 2));
        // The item rows added behind the screen are numbered 2 to itens - 1, so this one gets the
        // last number. Confirming it is also what makes the screen read the list and the totals
        // again.
        item(t, {u"PN-B"_s, u"3"_s, u"35,55"_s});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1000);
        // The grid stops at item 1000 while the counter below shows the true number. With 1002
        // items the last two are counted and summed but not listed.
        QCOMPARE(t->GRIDRELDADOS->texto(1000, 0), u"1000"_s);
        QCOMPARE(t->LBLTOTALITEMS->text(), QString::number(itens));
        QCOMPARE(t->LBLvTotOC->text(), vTotOC);
        t->close();
    }

    // A product customer's grid: the product's code, the part number and the name, the
    // quantity as stored and the values in Brazilian form; an item whose product left
    // the register keeps its part number and values with empty code and name.
    void gradeDeProdutos()
    {
        auto *t = abrir();
        cabecalho(t, 291, u"OCC UM"_s, u"OC-GRADE"_s);
        if (QTest::currentTestFailed())
            return;
        // Kept in a variable because the row of the other workstation and the later queries need
        // the order's key.
        const qint32 nr = *t->ordemSalva();
        item(t, {u"PN-A"_s, u"3"_s, u"1234,50"_s});
        // Another workstation's item of a product no longer registered.
        executar(u"INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, PN_CLIENTE, QTDE, vOC, vVDA, vSERV, SIT_REG) "
                 "VALUES (%1, 2, 9599, 'PN-SUMIU', 4, 5.00, 6.00, NULL, 'E')"_s.arg(nr));
        item(t, {u"PN-B"_s, u"1"_s, u"10,00"_s});
        const QStringList titulos{u"ITEM"_s, u"IDpOCC"_s,  u"CODIGO"_s,  u"PN CLIENTE"_s, u"DESCRIÇÃO DO PRODUTO"_s,
                                  u"QTDE"_s, u"VL.OC"_s,   u"VL.SERV"_s, u"VL.VDA"_s};
        QCOMPARE(t->GRIDRELDADOS->textosLinha(0), titulos);
        // The widths and the alignment of the nine columns. The key, the product code and the part
        // number are set to the left, the remaining ones are centred.
        const int larguras[] = {600, 800, 800, 2500, 5000, 1200, 1200, 1200, 1200};
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(t->GRIDRELDADOS->larguraColuna(c), larguras[c]);
            QCOMPARE(t->GRIDRELDADOS->alinhamentoColuna(c), c == 1 || c == 2 || c == 3
                                                                 ? ui::Grade::Alinhamento::EsquerdaCentro
                                                                 : ui::Grade::Alinhamento::CentroCentro);
        }
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLTOTALITEMS->text(), u"3"_s);
        // The item's key is given by the database, so the expected rows look it up by order and
        // item number instead of assuming a value.
        const auto id = [nr](int item) {
            return valor(u"SELECT IDpOCC FROM fin_occ_arqpedido WHERE NR_OCC = ? AND ITEM = ?"_s, {nr, item});
        };
        // Compares the first seven columns. The quantity stays a plain "3", and the unit value
        // typed as 1234,50 is shown with its thousands point.
        QCOMPARE(t->GRIDRELDADOS->textosLinha(1).mid(0, 7),
                 QStringList({u"1"_s, id(1), u"S9501"_s, u"PN-A"_s, u"CONSERTO DE PLACA"_s, u"3"_s, u"1.234,50"_s}));
        // A missing service value is shown as an empty cell and not as 0,00, so the user can tell
        // "no value" from "zero".
        QCOMPARE(t->GRIDRELDADOS->textosLinha(2),
                 QStringList({u"2"_s, id(2), QString(), u"PN-SUMIU"_s, QString(), u"4"_s, u"5,00"_s, QString(),
                              u"6,00"_s}));
        // The item of the other workstation took number 2, and the one added here afterwards
        // became number 3: the numbering follows the table and not the count of items entered on
        // this screen.
        QCOMPARE(t->GRIDRELDADOS->texto(3, 3), u"PN-B"_s);
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        t->close();
    }

    // Steps 290, 291 and 292: header, two items of quantity 3, "Concluir". With a
    // budget, the first unit of item 1 is released (another workstation) between the
    // two items: the totals follow the unit rows.
    void pedidoCompleto_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("orcamento");
        QTest::addColumn<QString>("vOC1");
        QTest::addColumn<QString>("vOC2");
        QTest::addColumn<qint32>("contrato");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("sps");
        QTest::addColumn<int>("unidades");
        QTest::addColumn<QString>("ccsp");
        QTest::addColumn<QStringList>("totais"); // OC, VDA, SERV, ORCA, OUTROS
        QTest::addColumn<QStringList>("itens");  // per item: vOC|vVDA|vSERV
        // Three units of 150,00 and three of 80,10 give 450,00 + 240,30 = 690,30. The sale part is
        // 3 x 50,00 = 150,00, and the service part 300,00 + 240,30 = 540,30.
        QTest::newRow("290 conserto") << 290 << QString() << QString() << QString() << 9101 << 1 << 736 << 6
                                      << u"19"_s
                                      << QStringList{u"690.30"_s, u"150.00"_s, u"540.30"_s, u"0.00"_s, u"0.00"_s}
                                      << QStringList{u"150.00|50.00|100.00"_s, u"80.10|0.00|80.10"_s};
        // The unit 150/50/100 becomes 150 sale 95, service 150, budget 95.
        QTest::newRow("290 surcharge") << 290 << u"95.00"_s << QString() << QString() << 9101 << 1 << 736 << 6
                                       << u"19"_s
                                       << QStringList{u"690.30"_s, u"195.00"_s, u"590.30"_s, u"95.00"_s, u"0.00"_s}
                                       << QStringList{u"150.00|50.00|100.00"_s, u"80.10|0.00|80.10"_s};
        // No unit rows: the items' quantity and values.
        QTest::newRow("291 venda") << 291 << QString() << u"200,00"_s << u"35,55"_s << 9102 << 2 << 735 << 0
                                   << u"19"_s
                                   << QStringList{u"706.65"_s, u"706.65"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}
                                   << QStringList{u"200.00|200.00|0.00"_s, u"35.55|35.55|0.00"_s};
        // An RMA order writes its amounts as zero even though contract 9101 has prices for both
        // products, but it still gets its six unit rows. Its account is 16, the fixture's RMA row,
        // and not the contract's 19.
        QTest::newRow("292 rma") << 292 << QString() << QString() << QString() << 9101 << 3 << 736 << 6 << u"16"_s
                                 << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}
                                 << QStringList{u"0.00|0.00|0.00"_s, u"0.00|0.00|0.00"_s};
        // The budget of 40,00 goes to the sale and budget totals. The order and service totals
        // stay at zero, because the released unit had no amounts of its own.
        QTest::newRow("292 surcharge") << 292 << u"40.00"_s << QString() << QString() << 9101 << 3 << 736 << 6
                                       << u"16"_s
                                       << QStringList{u"0.00"_s, u"40.00"_s, u"0.00"_s, u"40.00"_s, u"0.00"_s}
                                       << QStringList{u"0.00|0.00|0.00"_s, u"0.00|0.00|0.00"_s};
    }
    void pedidoCompleto()
    {
        QFETCH(int, pse);
        QFETCH(QString, orcamento);
        QFETCH(QString, vOC1);
        QFETCH(QString, vOC2);
        QFETCH(qint32, contrato);
        QFETCH(int, tipo);
        QFETCH(int, sps);
        QFETCH(int, unidades);
        QFETCH(QString, ccsp);
        QFETCH(QStringList, totais);
        QFETCH(QStringList, itens);

        auto *t = abrir();
        cabecalho(t, pse, u"OCC UM"_s, u"OC-"_s + QString::number(pse));
        if (QTest::currentTestFailed())
            return;
        // Taken now because concluding the order makes the screen forget its number, and the
        // queries at the end still need it.
        const qint32 nr = *t->ordemSalva();
        // CONCAT_WS drops NULL parts, so the columns that may be NULL are turned into 'N' to keep
        // their place. The payment terms are the contract's: 9101 gives S and account 1, 9102
        // gives N and account 2. The order total is still NULL, for it is written at the
        // conclusion.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', OCC, IDtOCC, CRS, IDtRS, NR_CTRATO, cCprCli, MODFRETE, fOPFI, OPFI, "
                       "PR_BOL, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG, IFNULL(DT_OCC, 'N'), IFNULL(DT_VAL, 'N'), "
                       "IFNULL(CE, 'N'), IFNULL(vTotOC, 'N')) FROM FIN_OCC WHERE NR_OCC = ?"_s,
                       {nr}),
                 QStringList({u"OC-"_s + QString::number(pse), QString::number(tipo), u"901"_s, u"1"_s,
                              QString::number(contrato), u"72"_s, u"9"_s, u"4"_s, u"3"_s,
                              contrato == 9101 ? u"S"_s : u"N"_s, contrato == 9101 ? u"1"_s : u"2"_s, u"7"_s,
                              u"2024-03-15"_s, u"10:20:30"_s, QString::number(sps), u"E"_s, u"2024-03-01"_s,
                              u"2024-12-31"_s, u"N"_s, u"N"_s})
                     .join(u'|'));
        QCOMPARE(t->LBLcCSP, ccsp);

        item(t, {u"PN-A"_s, u"3"_s, vOC1});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
        QVERIFY(t->BtConcluir->isVisible() && t->BTADICIONAR->isVisible());
        if (!orcamento.isEmpty()) {
            // The repair module ties the unit to its service order.
            const QString idocc = valor(u"SELECT IDOCC FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ? AND ITEM = 1 "
                                        "AND SUBITEM = 1"_s,
                                        {nr});
            executar(u"UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 7201, SIT_FAT = 'E', SIT_OC = 'A' WHERE IDOCC = "_s
                     + idocc);
            // Filled and released through the data layer, without a screen, as the other
            // workstation would do it. The unit's key comes from the row the first item has just
            // created.
            compras::occ::LiberacaoSurcharge l;
            l.IDOCC = idocc.toLongLong();
            l.vORCA = *texto::Dinheiro::doBanco(orcamento);
            l.posicao = u"APROVADA-LIBERADA"_s;
            l.item = u"10"_s;
            l.CUS = 7;
            l.data = QDate(2024, 3, 15);
            l.hora = QTime(10, 20, 30);
            QVERIFY(compras::occ::liberarSurcharge(l).feito);
        }
        // The second item comes after the release, so the totals shown next have to be read from
        // the unit rows. Quantity times the item's price would miss the changed unit.
        item(t, {u"PN-B"_s, u"3"_s, vOC2});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t->LBLTOTALITEMS->text(), u"2"_s);
        // What the screen shows is what the conclusion writes.
        QCOMPARE((QStringList{t->LBLvTotOC->text(), t->LBLvTotVDA->text(), t->LBLvTotSERV->text(),
                              t->LBLvTotORCA->text(), t->LBLvTotOUTROS->text()})
                     .join(u'|'),
                 totais.join(u'|').replace(u'.', u','));
        teste::retratar(*t, u"occ_itens_"_s + QString::number(pse) + (orcamento.isEmpty() ? QString() : u"_surcharge"_s));
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // No order is held any more, so the next one on this screen starts clean.
        QVERIFY(!t->ordemSalva());

        QCOMPARE(valor(u"SELECT CONCAT_WS('|', vTotOC, vTotVDA, vTotSERV, vTotORCA, vTotOUTROS) FROM FIN_OCC "
                       "WHERE NR_OCC = ?"_s,
                       {nr}),
                 totais.join(u'|'));
        // The item rows keep the unit price they were entered with. In the surcharge rows item 1
        // is still 150.00|50.00|100.00, while its first unit now carries the budget.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(valor(u"SELECT CONCAT_WS('|', vOC, vVDA, vSERV) FROM fin_occ_arqpedido WHERE NR_OCC = ? AND "
                           "ITEM = ? AND QTDE = 3 AND QTDE_FAT = 0 AND QTDE_CANC = 0 AND SPS = ? AND SIT_REG = 'E'"_s,
                           {nr, i + 1, sps}),
                     itens.at(i));
        // The released unit is the one with OPF "S".
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ? AND QTDE = 1 AND IDsOCC = 1 "
                       "AND SPS = ? AND SIT_REG = 'E' AND OPF = IF(NR_OS IS NULL, 'N', 'S')"_s,
                       {nr, sps}),
                 QString::number(unidades));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ? AND OPF = 'S'"_s, {nr}),
                 orcamento.isEmpty() ? u"0"_s : u"1"_s);
        // Sales have no unit rows, so this part is for steps 290 and 292. The join drops a unit
        // whose key, product or order value differs from its item's, and the missing number would
        // then show in the list.
        if (unidades) {
            // SUBITEM 1..3 under each item, with the item's key and unit values.
            QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT(D.ITEM, '.', D.SUBITEM) ORDER BY D.ITEM, D.SUBITEM) FROM "
                           "fin_occ_arqpedido_detalhe AS D JOIN fin_occ_arqpedido AS I ON I.IDpOCC = D.IDpOCC AND "
                           "I.ITEM = D.ITEM AND I.vOC = D.vOC AND I.CODPROD = D.CODPROD WHERE D.NR_OCC = ?"_s,
                           {nr}),
                     u"1.1,1.2,1.3,2.1,2.2,2.3"_s);
            // The order total written at the conclusion must agree with the sum over the units,
            // which catches a total taken from some other source.
            QCOMPARE(somaDetalhe(u"vOC"_s, nr), totais.at(0));
        }
    }

    // Two orders one after the other on one screen, of two customers: the second
    // takes nothing of the first (customer, contract, buyer, items), its items are
    // numbered from 1 again and each order's totals are its own units'.
    void segundaOrdemNaMesmaTela()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-PRIMEIRA"_s);
        if (QTest::currentTestFailed())
            return;
        // Remembered so that the first order can be read again at the end, after the second one
        // has gone through the same screen.
        const qint32 primeira = *t->ordemSalva();
        item(t, {u"PN-A"_s, u"2"_s, QString()});
        item(t, {u"PN-B"_s, u"1"_s, QString()});
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        cabecalho(t, 290, u"OCC DOIS"_s, u"OC-SEGUNDA"_s);
        if (QTest::currentTestFailed())
            return;
        const qint32 segunda = *t->ordemSalva();
        QVERIFY(segunda != primeira);
        // The same part number as in the first order, now under contract 9103: it must cost
        // 180,00. A price of 150,00 would come from the contract of the customer before.
        item(t, {u"PN-A"_s, u"1"_s, QString()});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
        QCOMPARE(t->LBLvTotOC->text(), u"180,00"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);

        // Every column here differs from what the first order stored, except the status: another
        // customer, contract and buyer code, and the totals of one single unit.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', OCC, CRS, NR_CTRATO, cCprCli, SPS, vTotOC, vTotVDA, vTotSERV) "
                       "FROM FIN_OCC WHERE NR_OCC = ?"_s,
                       {segunda}),
                 u"OC-SEGUNDA|902|9103|71|736|180.00|60.00|120.00"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', ITEM, CODPROD, QTDE, vOC) ORDER BY ITEM) "
                       "FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {segunda}),
                 u"1:9501:1:180.00"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', D.ITEM, D.SUBITEM, D.vOC, D.vVDA, D.vSERV)) "
                       "FROM fin_occ_arqpedido_detalhe D JOIN fin_occ_arqpedido I ON I.IDpOCC = D.IDpOCC "
                       "AND I.NR_OCC = D.NR_OCC WHERE D.NR_OCC = ?"_s,
                       {segunda}),
                 u"1:1:180.00:60.00:120.00"_s);
        // The first order is as it was concluded: 2 x 150,00 + 80,10.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', OCC, CRS, NR_CTRATO, cCprCli, vTotOC, vTotVDA, vTotSERV) "
                       "FROM FIN_OCC WHERE NR_OCC = ?"_s,
                       {primeira}),
                 u"OC-PRIMEIRA|901|9101|72|380.10|100.00|280.10"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT(ITEM, '.', SUBITEM) ORDER BY ITEM, SUBITEM) "
                       "FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s,
                       {primeira}),
                 u"1.1,1.2,2.1"_s);
    }

    // A customer that orders by family: the family list is its part-number
    // group's; the item carries the family and no product; a sale order has no unit rows.
    void pedidoPorFamilia()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(291));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC FAMILIA"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        // The order-form kind 2, read from the goods terms of customer 904, makes the screen ask
        // for a family where other customers are asked for a product.
        QCOMPARE(t->LBLTFOP, u"2"_s);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QTest::keyClicks(t->TXTOCC, u"OC-FAM"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        deixar(t->TXTOCC);
        t->MSKDATAOC->setFocus();
        QTest::keyClicks(t->MSKDATAOC, u"01032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        // No buyer is chosen, since the fixture has none for customer 904. The header is accepted
        // without one.
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        QVERIFY(!t->FRAFAMILIA_PRODUTOS->isHidden());
        // The fixture has two families. 9802 belongs to part-number group 9902, which is not this
        // customer's, so a count of two would mean that the filter by group is gone.
        QCOMPARE(t->CMBFAMILIA_PRODUTO->count(), 1);
        escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA TESTE"_s);
        QCOMPARE(t->LBLFAMILIA->text(), u"FT"_s);
        QTest::keyClicks(t->TXTvOC, u"99,90"_s);
        QTest::keyClick(t->TXTvOC, Qt::Key_Return);
        // The typed order value is carried over in full to the sale value, and the service value
        // is set to zero, as for a sale by product.
        QCOMPARE(t->TXTvVDA->text(), u"99,90"_s);
        QCOMPARE(t->TXTvSERV->text(), u"0,00"_s);
        QTest::keyClicks(t->TXTQTDE, u"2"_s);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        const qint32 nr = *t->ordemSalva();
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', ITEM, IFNULL(CODPROD, 'N'), cFamProd, QTDE, vOC, vVDA, vSERV, SPS) FROM "
                       "fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {nr}),
                 u"1|N|9801|2|99.90|99.90|0.00|735"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s, {nr}), u"0"_s);
        // The title of the third column changes with the order form: the family code stands where
        // the product code is shown for other customers.
        QCOMPARE(t->GRIDRELDADOS->texto(0, 2), u"cFamProd"_s);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 4), u"FAMILIA TESTE"_s);
    }

    // A family deleted after the list was filled is told when picked, and leaves no
    // family behind: neither its own code nor the one picked before; the item check
    // then asks for a family instead of adding an item under none.
    void familiaSumidaNaoViraItem()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(291));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC FAMILIA"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QTest::keyClicks(t->TXTOCC, u"OC-FAMX"_s);
        QTest::keyClick(t->TXTOCC, Qt::Key_Return);
        deixar(t->TXTOCC);
        t->MSKDATAOC->setFocus();
        QTest::keyClicks(t->MSKDATAOC, u"01032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA TESTE"_s);
        // The first pick works and leaves 9801 behind. That gives the second pick an old code it
        // has to remove.
        QCOMPARE(t->LBLcFamProd, u"9801"_s);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE sis_produto_partn_familia SET SIT_REG = 'X' WHERE cFamProd = 9801"_s);
        // The family is a fixture row that the other family test needs, so it is made live again
        // however this test ends.
        auto repor = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE sis_produto_partn_familia SET SIT_REG = 'E' WHERE cFamProd = 9801"_s);
        });
        servicos().mensagens.limpar();
        escolher(t->CMBFAMILIA_PRODUTO, u"FAMILIA TESTE"_s);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA"_s);
        QCOMPARE(t->LBLcFamProd, QString());
        QCOMPARE(t->LBLFAMILIA->text(), QString());
        // Value and quantity are filled in, so the missing family is what stops the item.
        QTest::keyClicks(t->TXTvOC, u"99,90"_s);
        QTest::keyClick(t->TXTvOC, Qt::Key_Return);
        QTest::keyClicks(t->TXTQTDE, u"2"_s);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A FAMILIA DO PRODUTO !"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s, {*t->ordemSalva()}), u"0"_s);
    }

    // The eraser, a picture without caption, drops the chosen product and goes
    // back to the search; the search option and the items stay.
    void apagadorVoltaABusca()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-APAGA"_s);
        if (QTest::currentTestFailed())
            return;
        // One confirmed item is needed to show that the eraser works on the entry alone and leaves
        // the order's list as it is.
        item(t, {u"PN-A"_s, u"2"_s, QString()});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
        if (t->BTADICIONAR->isVisible())
            QTest::mouseClick(t->BTADICIONAR, Qt::LeftButton);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-B"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QVERIFY(!t->LBLCODPROD.isEmpty() && t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(t->BTAPAGADOR->text(), QString());
        QVERIFY(!t->BTAPAGADOR->icon().isNull());
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        QVERIFY(t->LBLCODPROD.isEmpty());
        for (const QLabel *l : {t->LBLCODIGO, t->LBLPNCLIENTE, t->LBLPRODUTO})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->TXTCODPECA->text(), QString());
        QCOMPARE(t->TXTPNCLIENTE->text(), QString());
        // The search frame and the chosen-product frame take turns. After the eraser the search is
        // back, still set to the customer's part number.
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QVERIFY(t->OPTBUSCA_PNCLIENTE->isChecked());
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
    }

    // A part number not found after one found drops the product found: the item
    // check then asks for a product instead of adding the one no longer shown.
    void produtoNaoAchadoNaoViraItem()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-PERDIDO"_s);
        if (QTest::currentTestFailed())
            return;
        item(t, {u"PN-A"_s, u"2"_s, QString()});
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
        if (t->BTADICIONAR->isVisible())
            QTest::mouseClick(t->BTADICIONAR, Qt::LeftButton);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-B"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        // PN-B has to be found first. Without a product held at this point the later check would
        // pass even if a failed search kept the old one.
        QVERIFY(!t->LBLCODPROD.isEmpty());
        // Typed keys are added to what the box holds, so the earlier part number is removed first.
        t->TXTPNCLIENTE->clear();
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-NENHUM"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s);
        QVERIFY(t->LBLCODPROD.isEmpty());
        for (const QLabel *l : {t->LBLCODIGO, t->LBLPNCLIENTE, t->LBLPRODUTO})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->TXTPNCLIENTE->text(), u"PN-NENHUM"_s);
        QVERIFY(t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        // With a quantity given, the confirmation gets no other reason to refuse than the product.
        // The grid must still hold one item afterwards.
        QTest::keyClicks(t->TXTQTDE, u"1"_s);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O CODIGO DO PRODUTO !"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
    }

    // "ABORTAR" after two items leaves nothing of the order; Cancel keeps it.
    void abortarApagaTudo()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-ABORTA"_s);
        if (QTest::currentTestFailed())
            return;
        const qint32 nr = *t->ordemSalva();
        item(t, {u"PN-A"_s, u"2"_s, QString()});
        item(t, {u"PN-B"_s, u"1"_s, QString()});
        // This answer is used up by the next question. The second click below finds no prepared
        // answer and the abort goes ahead.
        servicos().mensagens.responder(ui::Mensagens::Resposta::Cancelar);
        QTest::mouseClick(t->BtAbortar, Qt::LeftButton);
        // Two units of the first item and one of the second. The three rows still being there
        // shows that Cancel deleted nothing.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s, {nr}), u"3"_s);
        QTest::mouseClick(t->BtAbortar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"ATENÇÃO VOCE DESEJA REALMENTE ABORTAR ESTE PROCESSO"_s);
        // OK and Cancel with no icon, as every question of the system.
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(servicos().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::OkCancelar);
        // The units and items are looked up by the order's number along with the header, so rows
        // left without their order would be noticed.
        for (const QString &tabela : {u"FIN_OCC"_s, u"fin_occ_arqpedido"_s, u"fin_occ_arqpedido_detalhe"_s})
            QCOMPARE(valor(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE NR_OCC = ?"_s, {nr}), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The order's display presets the order mode and runs its choice, which lists
    // the part numbers: a failing list is recorded under the mode choice's own tag.
    void modoDaOrdemComEtiquetaPropria()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        // Cleared after the road to the contract list, so the log holds just what the click on the
        // contract records.
        teste::limparRegistroErros();
        // Renaming the table makes its next query fail on the server without touching its rows.
        // The guard that follows gives the name back and resets the closing state, which the error
        // sets.
        executar(u"RENAME TABLE osztr_partn TO tst_partn_fora"_s);
        const auto devolver = qScopeGuard([] {
            executar(u"RENAME TABLE tst_partn_fora TO osztr_partn"_s);
            servicos().encerramento.limpar();
        });
        teste::clicarLinha(t->GRIDDADOS, 1);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // The failure comes up in a click on the contract grid, yet the log must name the handler
        // that was running inside it, the order mode's choice.
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0193-00058|CMBMODOOC_Click"_s);
    }

    // Confirmar, Concluir and ABORTAR have no tag of their own: a server failure in
    // any of them is recorded under the untagged code with the button's name.
    void botoesDoItemSemEtiqueta_data()
    {
        QTest::addColumn<QString>("botao");
        // A different table for each button, one that the button's work needs. The item's unit
        // rows are touched by the confirmation, the items by the conclusion and the header by the
        // abort.
        QTest::addColumn<QString>("tabela"); // away while the button runs
        QTest::addColumn<QString>("registro");
        QTest::newRow("confirmar") << u"BtConfirmar"_s << u"fin_occ_arqpedido_detalhe"_s
                                   << u"999999|BtConfirmar_Click"_s;
        QTest::newRow("concluir") << u"BtConcluir"_s << u"fin_occ_arqpedido"_s << u"999999|BtConcluir_Click"_s;
        QTest::newRow("abortar") << u"BtAbortar"_s << u"FIN_OCC"_s << u"999999|BtAbortar_Click"_s;
    }
    void botoesDoItemSemEtiqueta()
    {
        QFETCH(QString, botao);
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-SEMTAG"_s);
        if (QTest::currentTestFailed())
            return;
        // The confirmation needs an item that is typed and not yet confirmed. The other two
        // buttons need an item that is already in the order.
        if (botao == u"BtConfirmar") {
            QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
            QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
            QTest::keyClicks(t->TXTQTDE, u"1"_s);
        } else {
            item(t, {u"PN-A"_s, u"1"_s, QString()});
        }
        auto *b = t->findChild<QPushButton *>(botao);
        QVERIFY(b && b->isVisible());
        teste::limparRegistroErros();
        const QString fora = u"tst_botao_item_fora"_s;
        executar(u"RENAME TABLE %1 TO %2"_s.arg(tabela, fora));
        // The guard holds references to the two names. Both are declared before it and therefore
        // still exist when it runs at the end of the function.
        const auto devolver = qScopeGuard([&] {
            executar(u"RENAME TABLE %1 TO %2"_s.arg(fora, tabela));
            servicos().encerramento.limpar();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        // A server error does more than show a message: it marks the program as closing. The log
        // is then expected to hold one line, so the error was not recorded a second time by an
        // outer handler.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
    }

    // A failure in the middle of the unit rows leaves no item behind.
    void falhaNoConfirmarNaoDeixaItem()
    {
        // The trigger lets the first unit in and fails on the second, where a subquery that
        // returns two rows is used as a single value. At that moment the item and one unit are
        // already written, so the test shows whether they are undone together.
        executar(u"INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, SPS, SIT_REG) VALUES (8801, 'OC-FALHA', 901, 1, 736, 'E');"
                 "CREATE TRIGGER tst_occ_falha BEFORE INSERT ON fin_occ_arqpedido_detalhe FOR EACH ROW "
                 "SET NEW.SUBITEM = IF(NEW.SUBITEM = 2, (SELECT 1 UNION SELECT 2), NEW.SUBITEM)"_s);
        // The item is built by hand and given to the data layer. Quantity 3 is what makes a second
        // unit exist for the trigger to stop.
        compras::occ::ItemOcc i;
        i.NR_OCC = 8801;
        i.CODPROD = u"9501"_s;
        i.vOC = texto::Dinheiro::deReais(150);
        i.vVDA = texto::Dinheiro::deReais(50);
        i.vSERV = texto::Dinheiro::deReais(100);
        i.QTDE = 3;
        i.SPS = 736;
        bool falhou = false;
        // The error is caught and noted, not checked inside the block, so the trigger can be
        // dropped before the first check has a chance to leave the function.
        try {
            compras::occ::CONFIRMAR_ITEM(i);
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        executar(u"DROP TRIGGER IF EXISTS tst_occ_falha"_s);
        QVERIFY(falhou);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido WHERE NR_OCC = 8801"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = 8801"_s), u"0"_s);
        // Without the fault the same item goes in whole.
        QCOMPARE(compras::occ::CONFIRMAR_ITEM(i).ITEM, 1);
        // The repeated call gives item number 1 and three units, so the failed attempt used up no
        // number and left nothing to clash with.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = 8801"_s), u"3"_s);
    }

    // A header missing one field is refused in the box of that check: a warning
    // under "ATENÇÃO", a notice under the system's title, or a plain box.
    void cabecalhoRecusado_data()
    {
        using I = ui::Mensagens::Icone;
        // The column holds the object name of the box to be emptied. The last column says whether
        // the refusal also moves that box to the front of the Tab order.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<I>("icone");
        QTest::addColumn<bool>("primeiroNoTab");
        const QString atencao = u"ATENÇÃO"_s;
        const QString sistema = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s;
        QTest::newRow("freight modality") << u"CMBMODFRETE"_s << u"FAVOR INFORMAR A MODALIDADE DE FRETE! "_s << atencao
                                          << I::Alerta << true;
        QTest::newRow("freight kind") << u"CMBFRETE"_s << u"FAVOR INFORMAR O TIPO DE FRETE! "_s << atencao << I::Alerta
                                      << true;
        QTest::newRow("order number") << u"TXTOCC"_s << u"FAVOR INFORMAR O NUMERO DA OC !"_s << atencao << I::Alerta
                                      << false;
        QTest::newRow("order date") << u"MSKDATAOC"_s << u"FAVOR INFORMAR A DATA DE ORIGEM DA OCC !"_s << atencao
                                    << I::Alerta << false;
        QTest::newRow("validity") << u"MSKDATAVALIDADE"_s << u"FAVOR INFORMAR A VALIDADE DA OCC !"_s << atencao
                                  << I::Alerta << false;
        // An empty title in the table stands for the program's default title, which is put in its
        // place when the box is compared.
        QTest::newRow("order type") << u"CMBTIPOOC"_s << u"FAVOR INFORMAR O TIPO DE OC"_s << QString() << I::Nenhum
                                    << false;
        QTest::newRow("payment type") << u"CMBTIPO_OPFI"_s << u"FAVOR INFORMAR O TIPO DE OPERAÇÃO FINANCEIRA!"_s
                                      << sistema << I::Informacao << true;
    }
    void cabecalhoRecusado()
    {
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(ui::Mensagens::Icone, icone);
        QFETCH(bool, primeiroNoTab);
        auto *t = abrir();
        preencherCabecalho(t, 290, u"OCC UM"_s, u"OC-RECUSA"_s);
        if (QTest::currentTestFailed())
            return;
        // The box is found by its object name: text and mask boxes are cleared, lists lose their
        // selection. A name that fits neither kind fails the test, so a renamed control cannot
        // make a data row pass unnoticed.
        if (auto *caixa = t->findChild<QLineEdit *>(campo))
            caixa->clear();
        else if (auto *lista = t->findChild<QComboBox *>(campo))
            lista->setCurrentIndex(-1);
        else
            QFAIL(qPrintable(campo));
        // The freight lists are asked for only with a modality that carries goods.
        if (campo.contains(u"FRETE"))
            t->LBLModFrete = u"1"_s;
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(!t->ordemSalva().has_value());
        // The list must hold this one message. A second would mean that the checks went on after
        // the first one had refused.
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        const teste::MensagemVista &vista = servicos().mensagens.vistas().back();
        QCOMPARE(vista.titulo, titulo.isEmpty() ? ui::tituloPadrao() : titulo);
        QCOMPARE(vista.icone, icone);
        if (!primeiroNoTab)
            return;
        // The list becomes the first stop of Tab; the focus stays where it was.
        auto *lista = t->findChild<QWidget *>(campo);
        QWidget *primeiro = nullptr;
        int n = 0;
        // The focus chain is a ring, so the walk ends when it meets the screen again; the counter
        // is a second stop. Widgets that Tab skips, or that pass the focus on to another, are
        // stepped over to find the first real stop.
        for (QWidget *w = t->nextInFocusChain(); w && w != t && n < 100000; w = w->nextInFocusChain(), ++n)
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                primeiro = w;
                break;
            }
        QCOMPARE(primeiro, lista);
        QVERIFY(!lista->hasFocus());
    }

    // A freight kind that needs a carrier, with none chosen: the box says so and the
    // later checks still speak; the order is not written even when none of them fails.
    void transportadorAusente_data()
    {
        QTest::addColumn<bool>("semNumero");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("so o transportador") << false << QStringList{u"POR FAVOR INFORME O TRANSPORTADOR"_s};
        QTest::newRow("e o numero da OC") << true << QStringList{u"POR FAVOR INFORME O TRANSPORTADOR"_s,
                                                                 u"FAVOR INFORMAR O NUMERO DA OC !"_s};
    }
    void transportadorAusente()
    {
        QFETCH(bool, semNumero);
        auto *t = abrir();
        preencherCabecalho(t, 290, u"OCC UM"_s, u"OC-SEM-TRANSP"_s);
        if (QTest::currentTestFailed())
            return;
        // The modality is set directly to one with freight, since the fixture contracts carry
        // modality 9, which asks for no carrier.
        t->LBLModFrete = u"1"_s;
        if (t->CMBMODFRETE->currentText().isEmpty())
            t->CMBMODFRETE->setCurrentIndex(0);
        const int i = t->CMBFRETE->findText(u"ENTREGA C/FRETE-TRANSPORTADORA"_s);
        QVERIFY(i >= 0);
        t->CMBFRETE->setCurrentIndex(i);
        t->LBLFRETE->setText(u"10,00"_s);
        // Kind and amount are there and the carrier is not, so the carrier's check is the one with
        // something to say.
        t->LBLcTP.clear();
        if (semNumero)
            t->TXTOCC->clear();
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // Compares the whole list in its order: the missing carrier first, then the missing
        // number. This differs from the other header checks, where the first refusal ends the
        // round.
        QTEST(servicos().mensagens.textos(), "mensagens");
        QVERIFY(!t->ordemSalva().has_value());
    }

    // Quantities are whole numbers from 1 to 32,767; an item needs its amounts.
    void quantidadeRecusada_data()
    {
        // 32767 is the largest signed 16-bit number, so 32768 is the first value above the range
        // and 0 the first below it. An empty box has a message of its own.
        QTest::addColumn<QString>("qtde");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazia") << QString() << u"FAVOR INFORMAR QTDE DA OC !"_s;
        QTest::newRow("zero") << u"0"_s << u"QUANTIDADE INVALIDA ,INFORME UMA QTDE DE 1 A 32767 !"_s;
        QTest::newRow("acima") << u"32768"_s << u"QUANTIDADE INVALIDA ,INFORME UMA QTDE DE 1 A 32767 !"_s;
    }
    void quantidadeRecusada()
    {
        QFETCH(QString, qtde);
        QFETCH(QString, mensagem);
        auto *t = abrir();
        cabecalho(t, 290, u"OCC UM"_s, u"OC-QTDE-"_s + qtde);
        if (QTest::currentTestFailed())
            return;
        // The helper finds the product and the contract's price without trouble, which leaves the
        // quantity as the reason for the refusal.
        item(t, {u"PN-A"_s, qtde, QString()});
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        // An item's checks warn under "ATENÇÃO".
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s, {*t->ordemSalva()}), u"0"_s);
    }

    // A product without a price under the order's own contract gets none from
    // another contract: a service order's item is then written without amounts.
    void precoDoProprioContrato()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC DOIS"_s, u"OC-DOIS"_s);
        if (QTest::currentTestFailed())
            return;
        // PN-B is product 9502. It has a price under contract 9101, 80.10, but none under this
        // order's 9103. An amount in the row would mean that the search ignored the contract.
        item(t, {u"PN-B"_s, u"2"_s, QString()});
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR CADASTRE O VALOR DO PRODUTO"_s});
        const qint32 nr = *t->ordemSalva();
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', IFNULL(vOC, 'N'), IFNULL(vVDA, 'N'), IFNULL(vSERV, 'N'), QTDE) "
                       "FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {nr}),
                 u"N|N|N|2"_s);
        // COUNT of a column skips NULLs, so "2|0|0|0" reads as two unit rows with no amount in any
        // of the three columns.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', COUNT(*), COUNT(vOC), COUNT(vVDA), COUNT(vSERV)) "
                       "FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s,
                       {nr}),
                 u"2|0|0|0"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 1);
        QVERIFY(t->BTADICIONAR->isVisible());
        // A further item starts with every item box empty, the budget box too.
        auto *orca = t->findChild<QLineEdit *>(u"TXTVLORCA"_s);
        QVERIFY(orca);
        // Leftovers put in on purpose. The add button has to wipe them, or the next item would
        // start with the budget and order value of the one before.
        orca->setText(u"40,25"_s);
        t->TXTvOC->setText(u"1,00"_s);
        QTest::mouseClick(t->BTADICIONAR, Qt::LeftButton);
        for (const QLineEdit *c : {orca, t->TXTvOC, t->TXTvSERV, t->TXTvVDA, t->TXTQTDE})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->TXTvOC->text(), u"180,00"_s); // contract 9103's price, not 9101's
        QCOMPARE(t->TXTvSERV->text(), u"120,00"_s);
        QCOMPARE(t->TXTvVDA->text(), u"60,00"_s);
    }

    // A product without a price found after one with a price, in the same item: the
    // earlier product's prices do not price it.
    void precoDoProdutoAnteriorNaoFica()
    {
        auto *t = abrir();
        cabecalho(t, 290, u"OCC DOIS"_s, u"OC-DOIS-B"_s);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->TXTvOC->text(), u"180,00"_s);
        // The eraser drops the product while the same item is still being entered. This is the
        // moment when the prices of PN-A could stay behind.
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        servicos().mensagens.limpar();
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-B"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR CADASTRE O VALOR DO PRODUTO"_s});
        for (const QLineEdit *c : {t->TXTvOC, t->TXTvSERV, t->TXTvVDA})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
        QTest::keyClicks(t->TXTQTDE, u"2"_s);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        // The stored row has product 9502 with three NULL amounts. 180.00 here would be PN-A's
        // price written for PN-B.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', CODPROD, IFNULL(vOC, 'N'), IFNULL(vVDA, 'N'), IFNULL(vSERV, 'N')) "
                       "FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {*t->ordemSalva()}),
                 u"9502|N|N|N"_s);

        // The finder's choice after a priced product found in the same item.
        if (t->BTADICIONAR->isVisible())
            QTest::mouseClick(t->BTADICIONAR, Qt::LeftButton);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->TXTvOC->text(), u"180,00"_s);
        // The choice made in the product finder arrives by this call and not through the
        // part-number box, so it is a second way in on which the old prices have to be cleared.
        t->receberProduto({u"B"_s, u"9502"_s, u"PRODUTO B"_s, u"PN-B"_s}, false);
        for (const QLineEdit *c : {t->TXTvOC, t->TXTvSERV, t->TXTvVDA})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
    }

    // A sale order asks for its amounts and takes an item without a quantity
    // (no unit rows); a service order asks for the quantity.
    void valoresEQuantidadeDoItem_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("qtde");
        QTest::addColumn<QString>("vOC");
        QTest::addColumn<QString>("mensagem"); // empty: the item is written
        QTest::addColumn<QString>("linha");    // the item row: vOC|QTDE
        QTest::newRow("291 sem valor") << 291 << u"3"_s << QString() << u"FAVOR INFORMAR O VALOR DA ORDEM DE COMPRA !"_s
                                       << QString();
        // In a sale the missing quantity is stored as NULL, which the query shows as "N". A
        // service order cannot do this, since its unit rows are made from the quantity.
        QTest::newRow("291 sem quantidade") << 291 << QString() << u"200,00"_s << QString() << u"200.00|N"_s;
        // A third decimal typed is rounded to the cent, not refused as no value.
        QTest::newRow("291 tres casas") << 291 << u"3"_s << u"200,555"_s << QString() << u"200.56|3"_s;
        // A pasted minus sign (the keys let no sign in) is no value.
        QTest::newRow("291 valor negativo colado") << 291 << u"3"_s << u"-200,00"_s
                                                   << u"FAVOR INFORMAR O VALOR DA ORDEM DE COMPRA !"_s << QString();
        QTest::newRow("290 sem quantidade") << 290 << QString() << QString() << u"FAVOR INFORMAR QTDE DA OC !"_s
                                            << QString();
    }
    void valoresEQuantidadeDoItem()
    {
        QFETCH(int, pse);
        QFETCH(QString, qtde);
        QFETCH(QString, vOC);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        auto *t = abrir();
        // Needed for the focus checks below, because the application reports a focused widget only
        // while one of its windows is active.
        QApplication::setActiveWindow(t);
        cabecalho(t, pse, u"OCC UM"_s, u"OC-VQ-"_s + QString::number(pse) + qtde);
        if (QTest::currentTestFailed())
            return;
        // Clears what the header gave, so the comparison sees the item's messages alone.
        servicos().mensagens.limpar();
        item(t, {u"PN-A"_s, qtde, vOC});
        const qint32 nr = *t->ordemSalva();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // A missing amount leaves the focus where it was; a missing quantity takes it there.
        if (!mensagem.isEmpty())
            QCOMPARE(QApplication::focusWidget(), pse == 290 ? static_cast<QWidget *>(t->TXTQTDE)
                                                             : static_cast<QWidget *>(t->BtConfirmar));
        // Without an item GROUP_CONCAT gives NULL, which COALESCE turns into the empty text of the
        // refused rows. The quantity is wrapped because CONCAT_WS would otherwise drop a NULL and
        // leave the amount alone.
        QCOMPARE(valor(u"SELECT COALESCE(GROUP_CONCAT(CONCAT_WS('|', vOC, IFNULL(QTDE, 'N'))), '') "
                       "FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {nr}),
                 linha);
        // Zero for each data row, for two reasons: the accepted items are sales, which have no
        // units, and the service item is refused.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?"_s, {nr}), u"0"_s);
    }

    // A product priced under two contracts: the registration changes the chosen
    // contract's price only; a new product is inserted for that contract.
    void registroDePreco()
    {
        auto *t = abrir();
        QApplication::setActiveWindow(t);
        escolher(t->CMBSEL, passoDe(293));
        QCOMPARE(t->LBLPROCESSO, u"CADVALOR"_s);
        QVERIFY(t->OPTTIPO_SERVICO->isChecked() && t->OPTBUSCA_PNCLIENTE->isChecked());
        escolher(t->CMBCONTRATO, u"9101 - SERVICO UM - CLIENTE OCC UM LTDA"_s);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        // A refused price tells why and leaves the focus where it was.
        const std::pair<QLineEdit *, QString> valores[] = {
            {t->TXTvOC, u"170,00"_s}, {t->TXTvVDA, u"60,00"_s}, {t->TXTvSERV, u"100,00"_s}};
        const QString faltas[] = {u"POR FAVOR INFORME O VALOR DA OC"_s, u"POR FAVOR INFORME O VALOR DA VENDA"_s,
                                  u"POR FAVOR INFORME O VALOR DO SERVIÇO"_s};
        // Each turn saves with one more value filled in, so the three messages come in the order
        // of the checks: order value, sale, service. The typed values end up as 170,00, 60,00 and
        // 100,00.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
            QCOMPARE(servicos().mensagens.ultimoTexto(), faltas[i]);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->BtSalvar));
            QTest::keyClicks(valores[i].first, valores[i].second);
        }
        // All three values are present now, but 60,00 + 100,00 = 160,00 is not 170,00, and the sum
        // check refuses them.
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"A SOMA DOS VALORES NÃO CONFERE ,POR FAVOR VERIFIQUE OS DADOS INFORMADOS ,O VALOR DA OC ,CORRESPONDE "
                 "A SOMA DOS DOS VALORES DE VENDA E SERVIÇO"_s);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->BtSalvar));
        // A pasted minus sign (the keys let no sign in) is no price, even where the sum holds.
        t->TXTvVDA->setText(u"-60,00"_s);
        // -60,00 + 230,00 is again 170,00. The sum alone would accept this, so the refusal must
        // come from the sign.
        t->TXTvSERV->setText(u"230,00"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"A SOMA DOS VALORES NÃO CONFERE ,POR FAVOR VERIFIQUE OS DADOS INFORMADOS ,O VALOR DA OC ,CORRESPONDE "
                 "A SOMA DOS DOS VALORES DE VENDA E SERVIÇO"_s);
        QCOMPARE(t->LBLPROCESSO, u"CADVALOR"_s);
        t->TXTvVDA->setText(u"60,00"_s);
        t->TXTvSERV->clear();
        // 60,00 + 110,00 = 170,00, and the price is saved. The screen then goes back to its start.
        QTest::keyClicks(t->TXTvSERV, u"110,00"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // Contract 9103 prices the same product and must still show 180.00. An update that looked
        // for the product alone would have changed both rows.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', NR_CTRATO, vFAT, vVDA, vSERV) ORDER BY NR_CTRATO) FROM "
                       "FIN_TABVALCONTRATO WHERE CODPROD = 9501 AND SIT_REG = 'E'"_s),
                 u"9101/170.00/60.00/110.00,9103/180.00/60.00/120.00"_s);

        escolher(t->CMBSEL, passoDe(293));
        escolher(t->CMBCONTRATO, u"9103 - SERVICO DOIS - CLIENTE OCC DOIS LTDA"_s);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-B"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        // The thousands point is taken out before typing, so the keys sent are 1234,50. It equals
        // the 34,50 and 1200 typed next.
        QTest::keyClicks(t->TXTvOC, u"1.234,50"_s.remove(u'.'));
        QTest::keyClicks(t->TXTvVDA, u"34,50"_s);
        QTest::keyClicks(t->TXTvSERV, u"1200"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // There was no price for this pair, so a row is added. It carries the part number
        // searched, the contract's account 19, and the user and the fixed time of the session.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', vFAT, vVDA, vSERV, PN_CLIENTE, CCSP, CUS, DT_EM, HR_EM) FROM "
                       "FIN_TABVALCONTRATO WHERE NR_CTRATO = 9103 AND CODPROD = 9502 AND SIT_REG = 'E'"_s),
                 u"1234.50|34.50|1200.00|PN-B|19|7|2024-03-15|10:20:30"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('/', vFAT, vVDA, vSERV) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9101 AND "
                       "CODPROD = 9502"_s),
                 u"80.10/0.00/80.10"_s);
        // Put the fixture's prices back for the other tests.
        executar(u"UPDATE FIN_TABVALCONTRATO SET vFAT = 150, vVDA = 50, vSERV = 100 WHERE NR_CTRATO = 9101 AND "
                 "CODPROD = 9501; DELETE FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9103 AND CODPROD = 9502"_s);
    }

    // A price's order value must be its sale and service values to the cent: cents
    // that make the sum pass, and ten cents off that refuse it.
    void somaDoPrecoAoCentavo_data()
    {
        QTest::addColumn<QString>("vOC");
        QTest::addColumn<QString>("vVDA");
        QTest::addColumn<QString>("vSERV");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("gravado");
        // 60,50 + 39,50 = 100,00. Sums made without the cents would give 60 + 39 = 99 and refuse a
        // correct price.
        QTest::newRow("cents on both sides") << u"100,00"_s << u"60,50"_s << u"39,50"_s << true
                                             << u"100.00/60.50/39.50"_s;
        // 100,90 against 60,00 + 40,00 = 100,00. Dropping the cents would make both sides 100 and
        // let it pass. The expected row is the untouched fixture price.
        QTest::newRow("order ninety cents over") << u"100,90"_s << u"60,00"_s << u"40,00"_s << false
                                                 << u"150.00/50.00/100.00"_s;
        // Here the service value is less than one unit of currency, 0,75, and must count as a
        // value and be stored to the cent.
        QTest::newRow("service of cents") << u"1500,75"_s << u"1500,00"_s << u"0,75"_s << true
                                          << u"1500.75/1500.00/0.75"_s;
    }
    void somaDoPrecoAoCentavo()
    {
        QFETCH(QString, vOC);
        QFETCH(QString, vVDA);
        QFETCH(QString, vSERV);
        QFETCH(bool, aceita);
        QFETCH(QString, gravado);
        // The accepted rows change the price of product 9501 under contract 9101, on which many
        // tests here rely. The guard writes 150, 50 and 100 back even when a check fails.
        const auto repor = qScopeGuard([] {
            executar(u"UPDATE FIN_TABVALCONTRATO SET vFAT = 150, vVDA = 50, vSERV = 100 WHERE NR_CTRATO = 9101 AND "
                     "CODPROD = 9501"_s);
        });
        auto *t = abrir();
        const auto fechar = qScopeGuard([t] { t->close(); });
        QApplication::setActiveWindow(t);
        escolher(t->CMBSEL, passoDe(293));
        escolher(t->CMBCONTRATO, u"9101 - SERVICO UM - CLIENTE OCC UM LTDA"_s);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QTest::keyClicks(t->TXTvOC, vOC);
        QTest::keyClicks(t->TXTvVDA, vVDA);
        QTest::keyClicks(t->TXTvSERV, vSERV);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(),
                 aceita ? QStringList()
                        : QStringList{u"A SOMA DOS VALORES NÃO CONFERE ,POR FAVOR VERIFIQUE OS DADOS INFORMADOS ,O "
                                      "VALOR DA OC ,CORRESPONDE A SOMA DOS DOS VALORES DE VENDA E SERVIÇO"_s});
        QCOMPARE(t->LBLPROCESSO, aceita ? u"INICIAR"_s : u"CADVALOR"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('/', vFAT, vVDA, vSERV) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9101 AND "
                       "CODPROD = 9501 AND SIT_REG = 'E'"_s),
                 gravado);
    }

    // Billing terms deleted on the customer's finance record give no order form:
    // the customer is refused as one without terms, not laid out by the deleted ones.
    void termosApagadosSemForma_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("crs");
        // The step decides which terms are read: the service terms for 290 and the goods terms for
        // 291. Each row deletes the terms that its own step needs.
        QTest::newRow("services by product") << 290 << u"CLIENTE OCC UM"_s << u"SIS_RS_CLIENTE_FINANCEIRO_FATSERV"_s
                                             << 901;
        QTest::newRow("goods by family") << 291 << u"CLIENTE OCC FAMILIA"_s << u"SIS_RS_CLIENTE_FINANCEIRO_FATCOM"_s
                                         << 904;
    }

    void termosApagadosSemForma()
    {
        QFETCH(int, pse);
        QFETCH(QString, cliente);
        QFETCH(QString, tabela);
        QFETCH(int, crs);
        // Marks the customer's terms as deleted with 'X' or live with 'E'. The row itself stays,
        // so the screen has to look at the mark and not just at whether a row exists.
        const auto marcar = [&](const char *situacao) {
            executar(u"UPDATE "_s + tabela + u" SET SIT_REG = '"_s + QLatin1StringView(situacao)
                     + u"' WHERE CRS = "_s + QString::number(crs));
        };
        marcar("X");
        auto repor = qScopeGuard([&] { marcar("E"); });
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(pse));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, cliente);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDRAZAO->linhasDados(), 1);
        teste::clicarLinha(t->GRIDRAZAO, 1);
        // The customer is still found and shown. It is the order-form kind that is blank, and the
        // load button refuses for that reason.
        QCOMPARE(t->LBLCRS, QString::number(crs));
        QCOMPARE(t->LBLTFOP, QString());
        servicos().limpar();
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"O CLIENTE NÃO TEM A FORMA DE PEDIDO (POR PRODUTO OU POR FAMILIA) NO SEU CADASTRO "
                             "FINANCEIRO ,FAVOR VERIFICAR"_s});
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
    }

    // Terms deleted on another workstation after the customer was shown: the order
    // goes on as it began, its items laid out by the terms it was begun under (the
    // order queries lay it out by those same terms whatever their state).
    void termosApagadosDepoisDeMostrado()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        // The kind is read when the customer is shown. The terms are deleted right after this
        // line, so from here on the screen depends on what it already holds.
        QCOMPARE(t->LBLTFOP, u"1"_s);
        executar(u"UPDATE SIS_RS_CLIENTE_FINANCEIRO_FATSERV SET SIT_REG = 'X' WHERE CRS = 901"_s);
        auto repor = qScopeGuard(
            [] { executar(u"UPDATE SIS_RS_CLIENTE_FINANCEIRO_FATSERV SET SIT_REG = 'E' WHERE CRS = 901"_s); });
        servicos().limpar();
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QTest::keyClicks(t->TXTOCC, u"OC-TERMOS"_s);
        deixar(t->TXTOCC);
        t->MSKDATAOC->setFocus();
        QTest::keyClicks(t->MSKDATAOC, u"01032024"_s);
        t->MSKDATAVALIDADE->setFocus();
        QTest::keyClicks(t->MSKDATAVALIDADE, u"31122024"_s);
        escolher(t->CMBCOMPRADOR, u"COMPRADOR UM"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY2(t->ordemSalva().has_value(), qPrintable(servicos().mensagens.textos().join(u" | "_s)));
        const qint32 nr = *t->ordemSalva();
        item(t, {u"PN-A"_s, u"3"_s, QString()});
        // By product, as the terms shown said: a product and no family.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', ITEM, IF(CODPROD IS NULL, 'N', 'P'), IFNULL(cFamProd, 'N'), QTDE, vOC, "
                       "vVDA, vSERV) FROM fin_occ_arqpedido WHERE NR_OCC = ?"_s,
                       {nr}),
                 u"1|P|N|3|150.00|50.00|100.00"_s);
        // Three units of quantity 3, each with its item's product and no family. The join and the
        // NULL test together would drop a unit laid out by family.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_occ_arqpedido_detalhe AS D JOIN fin_occ_arqpedido AS I ON "
                       "I.IDpOCC = D.IDpOCC AND I.CODPROD = D.CODPROD WHERE D.NR_OCC = ? AND D.cFamProd IS NULL"_s,
                       {nr}),
                 u"3"_s);
    }

    // A contract deleted elsewhere after the list was read is told and not chosen:
    // the list stays, no contract is shown, and no order can be saved under it.
    void contratoSumidoDaLista()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"CLIENTE OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"9101"_s);
        // Marked as deleted after the grid has listed it, so the row clicked next stands for a
        // contract that is no longer live.
        executar(u"UPDATE adm_contrato SET SIT_REG = 'X' WHERE NR_CTRATO = 9101"_s);
        auto repor = qScopeGuard([] { executar(u"UPDATE adm_contrato SET SIT_REG = 'E' WHERE NR_CTRATO = 9101"_s); });
        servicos().limpar();
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPROCESSO, u"CADASTRAR"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), QString());
        QCOMPARE(t->LBLCONTRATO->text(), QString());
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // The save button is hidden, and the test presses it all the same. The order table was
        // empty at the start of the test, so a count of zero means that the press wrote nothing.
        QVERIFY(!t->BtSalvar->isVisible());
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCC"_s), u"0"_s);
        // Live again, the same row is chosen as before.
        repor.dismiss();
        // The guard was dismissed just before, as the contract is made live by this line and not
        // at the end. The second click then shows that the failed one did not block the list.
        executar(u"UPDATE adm_contrato SET SIT_REG = 'E' WHERE NR_CTRATO = 9101"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"9101"_s);
        QCOMPARE(t->LBLCONTRATO->text(), u"SERVICO UM"_s);
    }

    // The price registration's contract list the same: a contract gone since the
    // list was filled is told, none is left chosen, and no price goes under it.
    void contratoSumidoDoRegistroDePreco()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(293));
        QCOMPARE(t->LBLPROCESSO, u"CADVALOR"_s);
        // The contract list was filled when the step was chosen. The chosen entry therefore exists
        // in the box but no longer as a live row.
        executar(u"UPDATE adm_contrato SET SIT_REG = 'X' WHERE NR_CTRATO = 9101"_s);
        auto repor = qScopeGuard([] { executar(u"UPDATE adm_contrato SET SIT_REG = 'E' WHERE NR_CTRATO = 9101"_s); });
        servicos().limpar();
        escolher(t->CMBCONTRATO, u"9101 - SERVICO UM - CLIENTE OCC UM LTDA"_s);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        // The box must not keep the text of the vanished contract, for the user would take it as
        // chosen while no contract number is held.
        QCOMPARE(t->CMBCONTRATO->currentIndex(), -1);
        QCOMPARE(t->LBLNR_CTRATO->text(), QString());
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-B"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QTest::keyClicks(t->TXTvOC, u"90,00"_s);
        QTest::keyClicks(t->TXTvVDA, u"10,00"_s);
        // 10,00 + 80,00 = 90,00, so the values are in order and the missing contract is what the
        // save complains about.
        QTest::keyClicks(t->TXTvSERV, u"80,00"_s);
        servicos().limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O CONTRATO"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('/', vFAT, vVDA, vSERV) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9101 AND "
                       "CODPROD = 9502"_s),
                 u"80.10/0.00/80.10"_s);
        // A live contract of the same list is still chosen.
        escolher(t->CMBCONTRATO, u"9103 - SERVICO DOIS - CLIENTE OCC DOIS LTDA"_s);
        QCOMPARE(t->LBLNR_CTRATO->text(), u"9103"_s);
    }

    // The pick of a customer in the finder's list is recorded under the list's own
    // handler name, whatever the shared search calls it.
    void escolhaNoLocalizadorNoRegistro()
    {
        auto *t = abrir();
        teste::limparRegistroErros();
        const auto limpar = qScopeGuard([] { servicos().encerramento.limpar(); });
        // The handler guard is given the shared search's name for the click and an action that
        // throws. The log must show number 77 in the tag and the customer list's own name. The
        // exception is not a database error, and it still ends in the log and in the closing
        // state.
        t->guardar(77, u"GRIDDADOS_Click"_s, [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), u"F-0193-00077|GRIDRAZAO_Click"_s);
    }

    // A failure of the contract price writer is recorded under its own tag and name,
    // and nothing is written.
    void registroDePrecoFalha()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(293));
        escolher(t->CMBCONTRATO, u"9101 - SERVICO UM - CLIENTE OCC UM LTDA"_s);
        QTest::keyClicks(t->TXTPNCLIENTE, u"PN-A"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QTest::keyClicks(t->TXTvOC, u"170,00"_s);
        QTest::keyClicks(t->TXTvVDA, u"60,00"_s);
        QTest::keyClicks(t->TXTvSERV, u"110,00"_s);
        // The prices of the product under its contracts before the save. Comparing the same text
        // afterwards proves that neither contract was changed.
        const QString antes = valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', NR_CTRATO, vFAT, vVDA, vSERV) ORDER BY "
                                    "NR_CTRATO) FROM FIN_TABVALCONTRATO WHERE CODPROD = 9501"_s);
        teste::limparRegistroErros();
        // The values typed are correct, 60,00 + 110,00 = 170,00, so the save gets past the checks
        // and reaches the table. A price exists for this pair, so the writer does an update, and
        // the trigger makes that update fail.
        executar(u"CREATE TRIGGER tst_falha_preco BEFORE UPDATE ON FIN_TABVALCONTRATO FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        // The trigger would break later price updates, also those that put fixture prices back, so
        // it is dropped on each way out.
        auto semGatilho = qScopeGuard([] { executar(u"DROP TRIGGER tst_falha_preco"_s); });
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO") + u'|' + r.primeira().texto(u"ERRO"),
                 u"F-0193-00026|GRAVAR_FIN_TABVALCONTRATO"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('/', NR_CTRATO, vFAT, vVDA, vSERV) ORDER BY NR_CTRATO) FROM "
                       "FIN_TABVALCONTRATO WHERE CODPROD = 9501"_s),
                 antes);
    }

    // The customer order number is unique per customer: the screen refuses a number
    // in use, and a customer without an order-form kind is refused at the start.
    void numeroRepetidoEClienteSemForma()
    {
        // Belongs to customer 901, the one chosen in the second half. The number is refused for
        // that customer when the box is left.
        executar(u"INSERT INTO FIN_OCC (OCC, CRS, IDtRS, SPS, SIT_REG) VALUES ('OC-USADA', 901, 1, 736, 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"SEM FORMA"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SELECIONANDO RAZAO"_s);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"O CLIENTE NÃO TEM A FORMA DE PEDIDO"_s));

        // Back to the start after the refused customer, so the second half also shows that the
        // screen can go on to another customer.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QTest::keyClicks(t->TXTOCC, u"OC-USADA"_s);
        deixar(t->TXTOCC);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"ORDEM DE CONSERTO JA CADASTRADA"_s);
        // The refused number is removed from the box, so it cannot be saved by a user who ignores
        // the message.
        QCOMPARE(t->TXTOCC->text(), QString());
    }

    // The order number is checked as its box is left for another control; the focus
    // going to another window or to a list opening leaves it unchecked.
    void numeroConferidoAoDeixarACaixa_data()
    {
        // The focus reason is kept as a plain number in the table and cast back when the event is
        // sent.
        QTest::addColumn<int>("motivo");
        QTest::addColumn<bool>("conferido");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("a list opening") << int(Qt::PopupFocusReason) << false;
    }
    void numeroConferidoAoDeixarACaixa()
    {
        QFETCH(int, motivo);
        QFETCH(bool, conferido);
        executar(u"INSERT INTO FIN_OCC (OCC, CRS, IDtRS, SPS, SIT_REG) VALUES ('OC-USADA', 901, 1, 736, 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, passoDe(290));
        QTest::keyClicks(t->PESQUISA->FRAGRID->TXTPESQUISA, u"OCC UM"_s);
        QTest::keyClick(t->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(t->GRIDRAZAO, 1);
        QTest::mouseClick(t->BTCARREGARRAZAO, Qt::LeftButton);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        servicos().limpar();
        QTest::keyClicks(t->TXTOCC, u"OC-USADA"_s);
        // The same used number is in the box for each row, and only the reason differs. Switching
        // windows or opening a list is not leaving the field, so in those cases there is no
        // message and the text stays.
        deixar(t->TXTOCC, static_cast<Qt::FocusReason>(motivo));
        QCOMPARE(servicos().mensagens.textos(),
                 conferido ? QStringList{u"ORDEM DE CONSERTO JA CADASTRADA"_s} : QStringList{});
        QCOMPARE(t->TXTOCC->text(), conferido ? QString() : u"OC-USADA"_s);
    }

    // A save taken with the focus still in the order-number box (the button's
    // shortcut) moves it on as item entry locks the box: the number just saved is
    // not checked again against its own order, refused and emptied.
    void numeroSalvoComFocoNaCaixa()
    {
        auto *t = abrir();
        preencherCabecalho(t, 290, u"OCC UM"_s, u"OC-FOCO"_s);
        t->activateWindow();
        t->TXTOCC->setFocus();
        servicos().mensagens.limpar();
        // animateClick presses the button and lets it go a little later through the event loop.
        // That is like a shortcut: the focus is not taken to the button by a mouse.
        t->BtSalvar->animateClick();
        // The click finishes later, so the state is polled until it changes. A plain QCOMPARE
        // would look before the button is let go.
        QTRY_COMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QVERIFY(!t->TXTOCC->hasFocus());
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // By now the number exists in the table as this very order. A new check would find it,
        // call it a duplicate and empty the box.
        QCOMPARE(t->TXTOCC->text(), u"OC-FOCO"_s);
        QVERIFY(!t->BtSalvar->isVisible());
    }

    // Two workstations saving one number for one customer: one is refused.
    void duasEstacoesMesmoNumero()
    {
        QTemporaryDir dir;
        // The file does not exist yet. Its path goes to both processes through the environment,
        // and its creation further down serves as the common start signal.
        const QString partida = dir.filePath(u"partida"_s);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ARV_PARTIDA"_s, partida);
        std::vector<std::unique_ptr<QProcess>> processos;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(arv::teste::executavelDoBuild(ESTACAO_OCC), {u"gravar"_s, u"OC-CORRIDA"_s, u"902"_s});
            processos.push_back(std::move(p));
        }
        // Both must be running before the signal is given, and the short pause after it gives them
        // time to get ready. Otherwise one could finish before the other begins, and the two saves
        // would not meet.
        for (auto &p : processos)
            QVERIFY(p->waitForStarted(30000));
        QThread::msleep(500);
        QFile sinal(partida);
        QVERIFY(sinal.open(QIODevice::WriteOnly));
        sinal.close();
        QStringList saidas;
        for (auto &p : processos) {
            QVERIFY(p->waitForFinished(120000));
            // Both processes are expected to end with code 0: the refusal of a duplicate is a
            // normal result that is printed, not a failure.
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Which of the two loses is not fixed, so the refusals are counted instead of looking at a
        // given process. One refusal and one row together mean that the other save went through.
        QCOMPARE(saidas.count(u"ORDEM DE CONSERTO JA CADASTRADA"_s), 1);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_OCC WHERE OCC = 'OC-CORRIDA' AND CRS = 902"_s), u"1"_s);
    }

    // The receivables hub's "Ordem de Compra" opens the entry variant.
    void abertaPeloControleDeReceita()
    {
        auto *h = new lancamentos::FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE RECEITA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        QVERIFY(h->BTOC->isVisible() && h->BTOC->isEnabled());
        QTest::mouseClick(h->BTOC, Qt::LeftButton);
        auto *t = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCC *>(servicos().navegador.ultima());
        QVERIFY(t);
        // The context "OCC" is what the helper of these tests passes too, so the hub leads to the
        // same variant the other tests work on.
        QCOMPARE(t->contexto(), u"OCC"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // Closing the hub deletes it. The order screen it opened is left to cleanup.
        h->close();
    }

    // The service-order workflow view: a user's live "OS" rows at a step.
    void fluxoTrabalho()
    {
        executar(u"INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
                 "(77001, 9501, 'P000123', 'SER-1', 'E');"
                 "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, CUS, SPS, SIT_REG) VALUES "
                 "('OS', 77001, 'AGUARDANDO PECA', 290, 7, 736, 'E'), ('OS', 77001, 'OUTRO USUARIO', 290, 8, 736, 'E'),"
                 "('OS', 77001, 'APAGADO', 290, 7, 736, 'X'), ('SCPRA', 77001, 'OUTRO TIPO', 290, 7, 736, 'E');"
                 // A part number the product register deleted gives no line of its own.
                 "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-MORTO', 9501, 'X')"_s);
        // Of the four rows, one fits: the others belong to user 8, are marked as deleted, or are
        // of another kind. The deleted part number shares product 9501 and would double the line
        // if the join did not look at its mark.
        const auto linhas = compras::occ::listarFluxoTrabalho(7, 290);
        QCOMPARE(linhas.size(), size_t(1));
        QCOMPARE(linhas.front(), (QStringList{u"77001"_s, u"PN-A"_s, u"CONSERTO DE PLACA"_s, u"P000123"_s, u"SER-1"_s,
                                              u"USER1"_s, u"AGUARDANDO PECA"_s, QString(), QString(),
                                              u"OCC - ORDEM DE CONSERTO EM ABERTO"_s}));
        // These tables are not emptied between tests, so the rows are removed here by their keys.
        // The extra part number has to go too, as it points to a product the other tests use.
        executar(u"DELETE FROM FLUXO_TRABALHO WHERE NR_CTRL = 77001; DELETE FROM OS WHERE NR_OS = 77001;"
                 "DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE PN_CLIENTE = 'PN-MORTO'"_s);
    }
};

// The main function comes from this macro. The include after it brings in the generated
// meta-object code, which is needed here because the Q_OBJECT class is declared in a source file
// and not in a header.
ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOcc)
#include "tst_financeiro_frmordemdecompra_occ.moc"
