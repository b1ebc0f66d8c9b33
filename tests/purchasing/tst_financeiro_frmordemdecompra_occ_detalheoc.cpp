// The customer-order viewer and the OAC parts screen, opened from the order
// screen and driven through their widgets.
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "purchasing/occ/financeiro_frmordemdecompra_oac.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"
#include "purchasing/occ/occ_dados.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OAC;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC;
using arv::compras::FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC;
using arv::compras::occ::FiltroPecas;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Runs one or more SQL statements, separated by semicolons, in the arventis database. The fixture
// rows and the changes a test makes behind an open screen both go through here.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

QStringList abasVisiveis(const QTabWidget *t)
{
    // QTabWidget still counts a tab hidden with setTabVisible(), so count() alone would include
    // tabs the user does not see. The titles come back in tab order, which the comparison in
    // ordemCompleta() relies on.
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList colunas(const ui::Grade *g)
{
    // Row 0 of a grid holds the headings and the data starts at row 1. That is why loops over data
    // elsewhere run from 1 up to and including linhasDados().
    QStringList r;
    for (int c = 0; c < g->colunas(); ++c)
        r << g->texto(0, c);
    return r;
}

// Each column of a list as "heading|width in twips|alignment code".
QStringList layout(const ui::Grade *g)
{
    QStringList r;
    for (int c = 0; c < g->colunas(); ++c)
        r << g->texto(0, c) + u'|' + QString::number(g->larguraColuna(c)) + u'|'
                + QString::number(static_cast<int>(g->alinhamentoColuna(c)));
    return r;
}

// The order list: the item number in the general alignment (9), the other five
// headed columns centred (4), then 25 columns without a heading at the grid's own
// width (-1), the first of them hidden (0) with the internal number.
QStringList layoutLista()
{
    QStringList r{u"ITEM|500|9"_s,     u"ORDEM COMPRA|1000|4"_s, u"QTDE|1500|4"_s, u"EMISSAO|2400|4"_s,
                  u"VALIDADE|1800|4"_s, u"RAZAO SOCIAL|5000|4"_s, u"|0|9"_s};
    // Seven entries stand above, the last being the hidden column of the internal number. The loop
    // adds 24 more, so six headed columns and 25 without a heading make 31.
    while (r.size() < 31)
        r << u"|-1|9"_s;
    return r;
}

} // namespace

// The fixture rows are inserted once and shared by the tests, so a test that alters one of them
// restores it through a scope guard. Windows and recorded messages, in contrast, are thrown away
// after each test, and each test opens its own screens.
class tst_FinanceiroFrmOrdemDeCompraOccDetalheOc : public QObject {
    Q_OBJECT

private:
    // The user, company and date the screens run under. It is filled once in initTestCase() and
    // handed to each order screen and parts screen constructed here.
    db::Sessao sessao_;
    // The order screen opened last. The screen may be destroyed on closing while this member lives
    // on through the whole run; QPointer then turns null instead of dangling.
    QPointer<FINANCEIRO_FRMORDEMDECOMPRA_OCC> ordem_;

    // The order screen at its start, as the menu opens it.
    FINANCEIRO_FRMORDEMDECOMPRA_OCC *telaOrdem()
    {
        auto *t = new FINANCEIRO_FRMORDEMDECOMPRA_OCC(sessao_, u"OCC"_s);
        // No test deletes this screen by hand, so closing it has to release it. Qt defers that
        // deletion, so the object is gone only after its DeferredDelete event has been delivered,
        // as telaOac() does explicitly.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        ordem_ = t;
        return t;
    }

    // The viewer, from the order screen's "OCC" button.
    FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC *visualizador()
    {
        auto *t = telaOrdem();
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // pointer. Null is handed back instead, and the QVERIFY(v) in the calling test turns it
        // into a failure.
        if (!t->BTOC->isVisible() || !t->BTOC->isEnabled())
            return nullptr;
        QTest::mouseClick(t->BTOC, Qt::LeftButton);
        // The click does not return the window it opens, so the viewer is taken from the navigator
        // as the last window. If another kind of window was opened, the cast gives null and the
        // caller's check fails.
        return qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC *>(servicos().navegador.ultima());
    }

    // Searches as a user would: pick the kind, type the number, press Return. The kind comes first
    // because it decides which characters the box accepts. Key clicks add to text already there,
    // so a second search in the same viewer needs an empty box, which BtCancelar leaves behind.
    static void procurar(FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC *v, const QString &opcao, const QString &numero)
    {
        teste::escolher(v->CMBOPCAO, opcao);
        QTest::keyClicks(v->TXTNUMERO, numero);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
    }

private Q_SLOTS:
    // QtTest runs this once, before the first test. It fixes the clock, fills the session and
    // inserts the rows that the tests look up by their numbers.
    void initTestCase()
    {
        // With the program's clock held at 15/03/2024 10:20:30, a value taken from it is the same
        // on each run. The session date below is the same day.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        // This is the CUS of the user USER1 inserted below, whose name the viewer shows as the
        // issuer of an order. Order 9645 carries 999 instead, which the script does not insert,
        // and cliente() expects its issuer line to be empty.
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        // Customers come before their contracts, and orders before their items and units. INSERT
        // IGNORE passes over a row whose key exists already, while a plain INSERT would fail on
        // it. The totals of order 9641 agree with its units: vOC 3 x 1500.00 + 3 x 80.10 =
        // 4740.30, vSERV 3 x 1000.00 + 3 x 80.10 = 3240.30, vVDA 3 x 500.00 = 1500.00, and vORCA
        // 95.00 from unit 96412 alone. A change to a unit here has to be carried into FIN_OCC and
        // into the expected texts.
        executar(
            u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E');"
            "INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"
            "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9999601, 'CIDADE DO TESTE', 35, 'E');"
            "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (9999601, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9601, 'CENTRO', 9999601, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            "(9601, '01001-000', 'PRACA DA SE', 9601, 'E');"
            // A company (head office), a branch, a person and a customer without class.
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, CPF, RG, "
            "NUMERO, COMPLEMENTO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, IDcep, SIT_REG) VALUES "
            "(9601, 'CLIENTE DETALHE LTDA', NULL, 1, 3, 9601, 'J', '33.333.333/0001-91', '333.444.555', NULL, NULL, "
            "'100', 'SALA 2', '3333.0001', 'compras@detalhe.com.br', 'MARIA', 9601, 'E'),"
            "(9602, 'CLIENTE DETALHE LTDA', 'FILIAL CAMPINAS', 1, 4, 9601, 'J', '33.333.333/0002-72', '333.444.666', "
            "NULL, NULL, '5', NULL, '3333.0002', NULL, NULL, 9601, 'E'),"
            "(9603, 'JOSE DA SILVA', NULL, 1, 1, 9603, 'F', NULL, NULL, '123.456.789-09', '12.345.678-9', NULL, NULL, "
            "NULL, NULL, NULL, NULL, 'E'),"
            "(9604, 'SEM CLASSE LTDA', NULL, 1, 1, 9604, NULL, '44.444.444/0001-91', '444', NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, 'E');"
            // The head office and the branch number their parts each under a code of their own.
            "INSERT INTO sis_rs_cliente_partn (cRS, cPARTN, PARTCOD, SIT_REG) VALUES "
            "(9601, 9601, 'DET', 'E'), (9602, 9602, 'FIL', 'E');"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(9611, 'S9611', 'CONSERTO DE MONITOR', 'S', 'E'), (9612, 'S9612', 'CONSERTO DE TECLADO', 'S', 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD, cPARTN, SIT_REG) VALUES "
            "(9611, 'PN-GERAL-A', 9611, NULL, 'E'), (9612, 'PN-DET-A', 9611, 9601, 'E'),"
            "(9613, 'PN-FIL-A', 9611, 9602, 'E'), (9614, 'PN-DET-B', 9612, 9601, 'E'),"
            // Deleted by the product register: shown nowhere, first in key order though it is.
            "(9610, 'PN-DET-MORTO', 9611, 9601, 'X');"
            "INSERT IGNORE INTO adm_estatistica (CCSP, NOME_CCSP) VALUES (19, 'OC-ORDEM CONSERTO (GOOD)');"
            "INSERT INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, CRS, IDtRS, DT_INI, SPS, SIT_REG) VALUES "
            "(9621, 'CONTRATO DETALHE', 3, 9601, 1, '2024-01-01', 850, 'E');"
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, fOPFI, OPFI, PR_BOL, CCSP, cCTA, SIT_REG) VALUES "
            "(9621, 4, 3, 'S', 19, 1, 'E');"
            "INSERT INTO sis_rs_cliente_comercio_comprador (cCprCli, CRS, COMPRADOR, SIT_REG) VALUES "
            "(9631, 9601, 'COMPRADOR DETALHE', 'E');"
            // Order 9641: two items of three units; unit 1 billed, unit 2 on a service order.
            "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, IDtRS, CRS, DT_OCC, DT_VAL, NR_CTRATO, cCprCli, MODFRETE, CFRETE, "
            "CTP, fOPFI, OPFI, vTotOC, vTotVDA, vTotSERV, vTotORCA, vTotOUTROS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(9641, 'OC-9641', 1, 1, 9601, '2024-03-01', '2024-12-31', 9621, 9631, 0, 2, 7301, 4, 3, 4740.30, 1500.00, "
            "3240.30, 95.00, 0.00, 7, '2024-03-01', '09:15:00', 736, 'E'),"
            "(9642, 'OC-COMUM', 1, 1, 9601, '2024-03-02', '2024-06-30', 9621, NULL, NULL, NULL, NULL, NULL, 3, 1500.00, "
            "500.00, 1000.00, 0.00, 0.00, 7, '2024-03-02', '10:00:00', 736, 'E'),"
            "(9643, 'OC-COMUM', 1, 1, 9602, '2024-03-03', '2024-07-31', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "1500.00, 500.00, 1000.00, 0.00, 0.00, 7, '2024-03-03', '11:00:00', 736, 'E'),"
            "(9644, 'OC-PESSOA', 2, 1, 9603, '2024-03-04', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 7, '2024-03-04', '12:00:00', NULL, 'E'),"
            "(9645, 'OC-SEM-CLASSE', 9, 1, 9604, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, NULL, NULL, "
            "NULL, NULL, 999, '2024-03-05', '13:00:00', 736, 'E'),"
            "(9646, 'OC-MORTA', 1, 1, 9601, '2024-03-06', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 7, '2024-03-06', '14:00:00', 736, 'X');"
            "INSERT INTO fin_occ_arqpedido (IDpOCC, NR_OCC, ITEM, CODPROD, vVDA, vSERV, vOC, QTDE, SPS, SIT_REG) VALUES "
            "(9641, 9641, 1, 9611, 500.00, 1000.00, 1500.00, 3, 736, 'E'),"
            "(9642, 9641, 2, 9612, 0.00, 80.10, 80.10, 3, 736, 'E'),"
            "(9643, 9642, 1, 9611, 500.00, 1000.00, 1500.00, 1, 736, 'E'),"
            "(9644, 9643, 1, 9611, 500.00, 1000.00, 1500.00, 1, 736, 'E');"
            "INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, IDpOCC, SUBITEM, CODPROD, vOC, vVDA, vSERV, "
            "QTDE, vORCA, vOUTROS, NR_OS, NR_FAT, NR_FISCAL, SPS, SIT_REG) VALUES "
            "(96411, 9641, 1, 9641, 1, 9611, 1500.00, 500.00, 1000.00, 1, 0.00, 0.00, NULL, 9651, 9651, 736, 'E'),"
            "(96412, 9641, 1, 9641, 2, 9611, 1500.00, 500.00, 1000.00, 1, 95.00, 0.00, 9661, NULL, NULL, 736, 'E'),"
            "(96413, 9641, 1, 9641, 3, 9611, 1500.00, 500.00, 1000.00, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E'),"
            "(96421, 9641, 2, 9642, 1, 9612, 80.10, 0.00, 80.10, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E'),"
            "(96422, 9641, 2, 9642, 2, 9612, 80.10, 0.00, 80.10, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E'),"
            "(96423, 9641, 2, 9642, 3, 9612, 80.10, 0.00, 80.10, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E'),"
            "(96431, 9642, 1, 9643, 1, 9611, 1500.00, 500.00, 1000.00, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E'),"
            "(96441, 9643, 1, 9644, 1, 9611, 1500.00, 500.00, 1000.00, 1, 0.00, 0.00, NULL, NULL, NULL, 736, 'E');"
            // The billing of unit 1; its own NF-e has no date yet.
            "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, NR_OCC, SIT_REG) VALUES "
            "(9651, 9651, 4512, '2024-03-20', 9641, 'E');"
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (9651, 4513, NULL, 'E');"
            // Stock parts of two titles and two groups; one deleted.
            "INSERT INTO ESTOQUE (C_PECA, NOME_PECA, uCOM, PRECO_VDA, PRECO_RVDA, MOEDA_VDA, qtd_saldo, CTIT, CGRP, "
            "SIT_REG) VALUES "
            "(9701, 'PARAFUSO M3', 'UN', 1.50, 1.20, 'REAL', 100.0000, 1, 10, 'E'),"
            "(9702, 'CORREIA DENTADA', 'PC', 1234.56, 1100.00, 'REAL', 0.0000, 1, 20, 'E'),"
            "(9703, 'ARRUELA', NULL, 0.10, NULL, NULL, NULL, 2, 10, 'E'),"
            "(9704, 'BUCHA', 'UN', 2.00, 1.80, 'REAL', 5.0000, 1, 10, 'X');"_s);
    }

    // QtTest calls this after each test and each data row, also when a check failed and the test
    // returned early, so windows left open by a failure do not reach the next one.
    void cleanup()
    {
        // The list holds plain pointers. Deleting a dialog at once would also destroy dialogs it
        // owns, which may still be ahead in the list; deleteLater() keeps them all alive until the
        // loop is over.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // deleteLater() only posts an event. Delivering it here destroys the dialogs now, before
        // the services are cleared, instead of at some moment inside the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Tests compare the whole list of messages with an empty one, so a text left by an earlier
        // test would make them fail.
        servicos().limpar();
    }

    // An order of two items with three units each, found by either number: the
    // header, the customer, the status and every unit once, with its billing,
    // NF-e and service order.
    void ordemCompleta_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("numero");
        QTest::newRow("por NR OCC") << u"NR OCC"_s << u"9641"_s;
        QTest::newRow("por OCC") << u"OCC"_s << u"OC-9641"_s;
    }
    void ordemCompleta()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, numero);
        auto *v = visualizador();
        QVERIFY(v);
        // The window of 12000 by 9000 twips.
        QCOMPARE(v->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        // Despite its prefix, LBLPROCESSO is read as a string and not as a label with text(). It
        // holds the mode of the screen: INFORMAR while a number is awaited, SEL once an order is
        // shown.
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(v->PSE, std::optional<qint32>(6001));
        QCOMPARE(v->CMBOPCAO->currentText(), u"OCC"_s);
        QVERIFY(v->FRAOPCAO->isVisible() && v->GRIDDADOS->isVisible() && !v->TABGERAL->isVisible());
        QCOMPARE(colunas(v->GRIDDADOS).mid(0, 6), (QStringList{u"ITEM"_s, u"ORDEM COMPRA"_s, u"QTDE"_s, u"EMISSAO"_s,
                                                               u"VALIDADE"_s, u"RAZAO SOCIAL"_s}));
        QCOMPARE(layout(v->GRIDDADOS), layoutLista());
        QVERIFY(!v->BtCancelar->isVisible() && v->BtSair->isVisible());

        procurar(v, opcao, numero);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QVERIFY(v->TABGERAL->isVisible() && v->FRASTATUS_ARVENTIS->isVisible());
        QVERIFY(!v->FRAOPCAO->isVisible() && !v->GRIDDADOS->isVisible());
        QVERIFY(v->BtCancelar->isVisible() && v->BtSair->isVisible());
        // The names are compared as a whole list, so an additional visible tab fails the test just
        // as a missing or misplaced one does.
        QCOMPARE(abasVisiveis(v->TABGERAL), (QStringList{u"OCC"_s, u"Razão Social"_s, u"Produto(s)"_s}));
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        QCOMPARE(v->LBLSTATUS_ARVENTIS->text(), u"OCC - ORDEM DE CONSERTO EM ABERTO"_s);

        // The expected texts follow from the row of order 9641 and the rows it points to. The
        // city's cUF 35 reads SP, buyer 9631 reads COMPRADOR DETALHE, and 4740.30 reads 4.740,30.
        // LBLQTD is 6 because two items have three units each; it counts units, not items.
        const QList<std::pair<QLabel *, QString>> cabecalho{
            {v->LBLOCC, u"OC-9641"_s},
            {v->LBLNR_OCC, u"9641"_s},
            {v->LBLFC_DT_HR_EM, u"USER1 - 01/03/2024 - 09:15:00"_s},
            {v->LBLTIPOOC, u"PEDIDO DE COMPRA"_s},
            {v->LBLDT_OC, u"01/03/2024"_s},
            {v->LBLDT_VAL, u"31/12/2024"_s},
            {v->LBLTIPOOPFI, u"A PRAZO"_s},
            {v->LBLFORMAOPFI, u"30 DIAS"_s},
            {v->LBLOPERACAOFI, u"BOLETO BANCARIO"_s},
            {v->LBLOPFI, u"3"_s},
            {v->LBLNOME_CCSP, u"OC-ORDEM CONSERTO (GOOD)"_s},
            {v->LBLCOMPRADOR, u"COMPRADOR DETALHE"_s},
            {v->LBLQTD, u"6"_s},
            {v->LBLvTotServ, u"3.240,30"_s},
            {v->LBLvTotVda, u"1.500,00"_s},
            {v->LBLvTotOC, u"4.740,30"_s},
            {v->LBLvTotORCA, u"95,00"_s},
            {v->LBLvTotOUTROS, u"0,00"_s},
            {v->LBLRAZAOSOCIAL, u"CLIENTE DETALHE LTDA"_s},
            {v->LBLENDERECO, u"PRACA DA SE"_s},
            {v->LBLNUMERO, u"100"_s},
            {v->LBLCOMPLEMENTO, u"SALA 2"_s},
            {v->LBLBAIRRO, u"CENTRO"_s},
            {v->LBLCIDADE, u"CIDADE DO TESTE"_s},
            {v->LBLUFDESTINO, u"SP"_s},
            {v->LBLCEP, u"01001-000"_s},
            {v->LBLddd, u"11"_s},
            {v->LBLTELEFONE, u"3333.0001"_s},
            {v->LBLEMAIL, u"compras@detalhe.com.br"_s},
            {v->LBLCONTATO_PRINCIPAL, u"MARIA"_s},
            {v->LBLCNPJCPF, u"33.333.333/0001-91"_s},
            {v->LBLIERG, u"333.444.555"_s},
            {v->LBLNR_CTRATO, u"9621"_s},
            {v->LBLModFrete, u"0"_s},
            {v->LBLcFRETE, u"2"_s},
            {v->LBLcTP, u"7301"_s},
            {v->LBLTOTALITEMS, u"6"_s},
            {v->LBLTOTALSUBITEMS, u"6"_s},
        };
        // Dozens of labels go through one check, so the failure text has to name the label. A
        // plain QCOMPARE would show the two values without saying which label held them.
        for (const auto &[rotulo, esperado] : cabecalho)
            QVERIFY2(rotulo->text() == esperado,
                     qPrintable(rotulo->objectName() + u": "_s + rotulo->text() + u" != "_s + esperado));
        QCOMPARE(v->LBLIDtOCC, u"1"_s);
        QCOMPARE(v->tipoPessoa(), u"J"_s);

        // Each unit once, with the customer's own part number.
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 6);
        QCOMPARE(v->GRIDPEDIDO->colunas(), 22);
        // Column indexes start at 0, so this is the eighteenth of the 22 columns. The rows below
        // expect the number and date from fatlog_fatfiscal in the same position.
        QCOMPARE(v->GRIDPEDIDO->texto(0, 17), u"NOTA DE ENTRADA"_s);
        const QString st = u"OCC - ORDEM DE CONSERTO EM ABERTO"_s;
        // Product 9611 has several customer part numbers: a general one, one for code 9601, one
        // for 9602 and a deleted one. Customer 9601 numbers its parts under 9601, hence PN-DET-A.
        // NF-e numbers are padded to nine digits, so 4512 reads 000004512. The second NF-e has no
        // date and keeps its separator with nothing after it.
        QCOMPARE(v->GRIDPEDIDO->textosLinha(1),
                 (QStringList{u"1"_s, u"1"_s, u"S9611"_s, u"PN-DET-A"_s, u"CONSERTO DE MONITOR"_s, u"1"_s,
                              u"1.500,00"_s, u"1.000,00"_s, u"500,00"_s, u"0,00"_s, u"0,00"_s, QString(), u"96411"_s,
                              QString(), QString(), QString(), QString(), u"000004512 - 20/03/2024"_s, u"9651"_s,
                              u"9651"_s, u"000004513 - "_s, st}));
        // Unit 2 is the counterpart of unit 1: it has service order 9661 and a vORCA of 95.00 but
        // no billing. Its NF-e cell must be empty, not a padded zero with a dash.
        QCOMPARE(v->GRIDPEDIDO->texto(2, 14), u"9661"_s);
        QCOMPARE(v->GRIDPEDIDO->texto(2, 9), u"95,00"_s);
        QCOMPARE(v->GRIDPEDIDO->texto(2, 17), QString());
        // The sixth row is unit 3 of item 2, so the units run item by item. A unit without service
        // order or billing leaves those cells empty, while amounts of zero are written as 0,00.
        QCOMPARE(v->GRIDPEDIDO->textosLinha(6),
                 (QStringList{u"2"_s, u"3"_s, u"S9612"_s, u"PN-DET-B"_s, u"CONSERTO DE TECLADO"_s, u"1"_s, u"80,10"_s,
                              u"80,10"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, QString(), u"96423"_s, QString(), QString(),
                              QString(), QString(), QString(), QString(), QString(), QString(), st}));
        // The first two characters of the search kind give NR or OC, so the two data rows use
        // different picture names and neither takes the other's.
        teste::retratar(*v, u"occ_detalhe_"_s + opcao.left(2).trimmed());

        // Cancel: back to the number, by the customer's order number.
        QTest::mouseClick(v->BtCancelar, Qt::LeftButton);
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        // In the row that searched by NR OCC this shows that cancelling puts the kind back to OCC;
        // in the other row the kind was OCC all along.
        QCOMPARE(v->CMBOPCAO->currentText(), u"OCC"_s);
        QCOMPARE(v->LBLMOSTRAR->text(), u"OCC"_s);
        QCOMPARE(v->TXTNUMERO->text(), QString());
        QVERIFY(!v->TABGERAL->isVisible() && v->FRAOPCAO->isVisible() && !v->BtCancelar->isVisible());
        QCOMPARE(v->GRIDDADOS->linhasDados(), 0);
        QTest::mouseClick(v->BtSair, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        // Leaving the viewer must not take the order screen with it. The pointer is tested first
        // because it would be null if the screen had been destroyed.
        QVERIFY(ordem_ && ordem_->isVisible());
    }

    // The customer as its class says; an order without units, contract or user.
    void cliente_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("razao");
        // Says whether the two document labels are to be shown. When it is false their texts are
        // not compared, so the cnpjCpf and ieRg columns of that row have no effect.
        QTest::addColumn<bool>("documentos");
        QTest::addColumn<QString>("cnpjCpf");
        QTest::addColumn<QString>("ieRg");
        QTest::addColumn<QString>("tipoPessoa");
        QTest::addColumn<QString>("tipoOc");
        QTest::addColumn<QString>("emitido");
        QTest::addColumn<QString>("opfi");
        QTest::addColumn<QString>("status");
        // The rows expected in the grid, kept apart from the count in itens. An order without
        // units still puts one empty line in the grid, so it has 1 here and "0" there.
        QTest::addColumn<int>("unidades");
        QTest::addColumn<QString>("itens");
        // Customer 9602 has a NOME_FILIAL, and that is the name shown, not the RAZAO_SOCIAL it
        // shares with the head office. The order has no OPFI, so that label is empty.
        QTest::newRow("filial") << u"9643"_s << u"FILIAL CAMPINAS"_s << true << u"33.333.333/0002-72"_s
                                << u"333.444.666"_s << u"J"_s << u"PEDIDO DE COMPRA"_s
                                << u"USER1 - 03/03/2024 - 11:00:00"_s << QString()
                                << u"OCC - ORDEM DE CONSERTO EM ABERTO"_s << 1 << u"1"_s;
        // Class F takes the documents from CPF and RG, shown in the same two labels that hold CNPJ
        // and IE for a company. The order's SPS is null, which leaves the status text empty.
        QTest::newRow("pessoa sem unidades") << u"9644"_s << u"JOSE DA SILVA"_s << true << u"123.456.789-09"_s
                                             << u"12.345.678-9"_s << u"F"_s << u"ORDEM DE SERVIÇO"_s
                                             << u"USER1 - 04/03/2024 - 12:00:00"_s << QString() << QString() << 1
                                             << u"0"_s;
        // With a null class, tipoPessoa() gives "0" and the document labels are hidden, although
        // this customer has a CNPJ stored. Order type 9 and user 999 yield no text, while the OPFI
        // of 3 is shown as it stands.
        QTest::newRow("sem classe nem tipo") << u"9645"_s << u"SEM CLASSE LTDA"_s << false << QString() << QString()
                                             << u"0"_s << QString() << QString() << u"3"_s
                                             << u"OCC - ORDEM DE CONSERTO EM ABERTO"_s << 1 << u"0"_s;
    }
    void cliente()
    {
        QFETCH(QString, numero);
        QFETCH(bool, documentos);
        QFETCH(int, unidades);
        auto *v = visualizador();
        QVERIFY(v);
        procurar(v, u"NR OCC"_s, numero);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QTEST(v->LBLRAZAOSOCIAL->text(), "razao");
        // isVisible() is also false for a label whose tab is not the current one. isHidden() reads
        // the label's own state and so answers the question whichever tab is in front.
        QCOMPARE(!v->LBLCNPJCPF->isHidden(), documentos);
        QCOMPARE(!v->LBLIERG->isHidden(), documentos);
        if (documentos) {
            QTEST(v->LBLCNPJCPF->text(), "cnpjCpf");
            QTEST(v->LBLIERG->text(), "ieRg");
        }
        QCOMPARE(v->LBLMOSTRACPF->text(), u"CNPJ"_s);
        // Beside the phone a second e-mail caption whose value nothing fills.
        {
            auto *razao = v->findChild<QWidget *>(u"FRARAZAOSOCIAL"_s);
            QVERIFY(razao);
            QLabel *segundo = nullptr;
            // The loop does not stop at a match, so the last label with this text is kept. The
            // ancestor check that follows then requires it to share a container with the phone
            // number.
            for (QLabel *l : razao->findChildren<QLabel *>())
                if (l->text() == u"EMAIL:")
                    segundo = l;
            QVERIFY(segundo);
            QVERIFY(segundo->parentWidget()->isAncestorOf(v->LBLTELEFONE));
            // The customer tab is brought to the front for one picture, in the branch row only.
            // The first tab is then restored, so the checks that follow run with the same tab in
            // front in each data row.
            if (numero == u"9643") {
                v->TABGERAL->setCurrentIndex(1);
                teste::retratar(*v, u"occ_detalhe_razao"_s);
                v->TABGERAL->setCurrentIndex(0);
            }
        }
        QTEST(v->tipoPessoa(), "tipoPessoa");
        QTEST(v->LBLTIPOOC->text(), "tipoOc");
        QTEST(v->LBLFC_DT_HR_EM->text(), "emitido");
        QTEST(v->LBLOPFI->text(), "opfi");
        // No contract: no payment names, whatever operation the order keeps.
        QCOMPARE(v->LBLOPERACAOFI->text(), QString());
        QCOMPARE(v->LBLTIPOOPFI->text(), QString());
        QTEST(v->LBLSTATUS_ARVENTIS->text(), "status");
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), unidades);
        QTEST(v->LBLTOTALITEMS->text(), "itens");
        QTEST(v->LBLQTD->text(), "itens");
        // Product 9611 reads PN-FIL-A here and PN-DET-A in order 9641: the part number follows the
        // customer's own cPARTN, 9602 for the branch, even though both customers share one CMZ.
        if (numero == u"9643") {
            QCOMPARE(v->GRIDPEDIDO->texto(1, 3), u"PN-FIL-A"_s);
            QCOMPARE(v->LBLIDtOCC, u"1"_s);
        } else {
            // No unit: one line of empty cells.
            QCOMPARE(v->GRIDPEDIDO->textosLinha(1).join(QString()), QString());
        }
        // The order type itself is kept as 9 even though LBLTIPOOC has no text for it.
        if (numero == u"9645")
            QCOMPARE(v->LBLIDtOCC, u"9"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // A customer whose class names no document kind, shown after a company's order:
    // none of the company's documents stays under it.
    void classeSemDocumentosDepoisDeOutra()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, CPF, RG, SIT_REG) "
            "VALUES (9605, 'CLASSE ESTRANHA LTDA', 1, 1, 9605, 'X', NULL, NULL, NULL, NULL, 'E');"
            "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, IDtRS, CRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(9647, 'OC-CLASSE-X', 1, 1, 9605, 7, '2024-03-07', '15:00:00', 736, 'E');"_s);
        // A failed check returns from the test at once, so the rows are removed by a guard that
        // runs on each way out. The order goes before the customer it refers to.
        const auto limpar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"DELETE FROM FIN_OCC WHERE NR_OCC = 9647; DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9605;"_s);
        });
        auto *v = visualizador();
        QVERIFY(v);
        // The company's order comes first so that both labels hold something. On a fresh viewer
        // they could be empty merely because nothing had filled them yet, and the test would prove
        // nothing.
        procurar(v, u"NR OCC"_s, u"9641"_s);
        QCOMPARE(v->LBLCNPJCPF->text(), u"33.333.333/0001-91"_s);
        QCOMPARE(v->LBLIERG->text(), u"333.444.555"_s);
        v->BtCancelar->click();
        procurar(v, u"NR OCC"_s, u"9647"_s);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(v->LBLRAZAOSOCIAL->text(), u"CLASSE ESTRANHA LTDA"_s);
        // A class that is not recognised is reported as it stands, here X, unlike the null class
        // in cliente(), which is reported as "0".
        QCOMPARE(v->tipoPessoa(), u"X"_s);
        QCOMPARE(v->LBLCNPJCPF->text(), QString());
        QCOMPARE(v->LBLIERG->text(), QString());
    }

    // One customer order number of two customers: both are listed, the click shows one.
    void numeroDeDoisClientes()
    {
        auto *v = visualizador();
        QVERIFY(v);
        // OC-COMUM is the number of order 9642 of customer 9601 and of order 9643 of customer
        // 9602. With two matches the viewer opens neither: it lists them, stays in INFORMAR and
        // shows no message.
        procurar(v, u"OCC"_s, u"OC-COMUM"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(!v->TABGERAL->isVisible() && v->GRIDDADOS->isVisible());
        QCOMPARE(v->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(v->GRIDDADOS->textosLinha(1).mid(0, 6),
                 (QStringList{u"1"_s, u"OC-COMUM"_s, u"1"_s, u"02/03/2024"_s, u"30/06/2024"_s,
                              u"CLIENTE DETALHE LTDA"_s}));
        QCOMPARE(v->GRIDDADOS->textosLinha(2).mid(0, 6),
                 (QStringList{u"2"_s, u"OC-COMUM"_s, u"1"_s, u"03/03/2024"_s, u"31/07/2024"_s, u"FILIAL CAMPINAS"_s}));
        QVERIFY(!v->GRIDDADOS->colunaVisivel(6) || v->GRIDDADOS->larguraColuna(6) == 0);
        // The layout is compared again with rows in the list, since filling a grid must not reset
        // the widths, the alignments or the number of columns set when the screen opened.
        QCOMPARE(layout(v->GRIDDADOS), layoutLista());
        // The item number of the general alignment on the right, the others in the middle.
        const QString direita = QString::number(int(Qt::AlignRight | Qt::AlignVCenter));
        const QString centro = QString::number(int(Qt::AlignCenter));
        for (int l = 1; l <= 2; ++l) {
            QStringList exibidos;
            for (int c = 0; c < 6; ++c)
                exibidos << QString::number(teste::alinhamentoExibido(*v->GRIDDADOS, l, c));
            QCOMPARE(exibidos, (QStringList{direita, centro, centro, centro, centro, centro}));
        }
        teste::retratar(*v, u"occ_detalhe_lista"_s);
        // Both rows carry the same OCC, so the click has to identify the order by its internal
        // number. The second row must lead to 9643 and its unit 96441; going by OCC could bring up
        // 9642 with unit 96431.
        teste::clicarLinha(v->GRIDDADOS, 2);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(v->LBLNR_OCC->text(), u"9643"_s);
        QCOMPARE(v->LBLRAZAOSOCIAL->text(), u"FILIAL CAMPINAS"_s);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 1);
        QCOMPARE(v->GRIDPEDIDO->texto(1, 12), u"96441"_s);
        QCOMPARE(v->GRIDPEDIDO->texto(1, 3), u"PN-FIL-A"_s);
    }

    // An order removed (or marked deleted) between the list and the click: nothing
    // of the order shown before stands under it, neither its count nor its header.
    void ordemRemovidaAntesDoClique_data()
    {
        QTest::addColumn<QString>("remover");
        QTest::addColumn<QString>("devolver");
        // Renumbering the order to 99643 makes 9643 disappear just as a deletion would, yet one
        // UPDATE brings it back with its columns unchanged. Its items keep pointing at 9643 in the
        // meantime.
        QTest::newRow("removida") << u"UPDATE FIN_OCC SET NR_OCC = 99643 WHERE NR_OCC = 9643"_s
                                  << u"UPDATE FIN_OCC SET NR_OCC = 9643 WHERE NR_OCC = 99643"_s;
        // Here the row stays in place and only SIT_REG changes to X, so the lookup behind the
        // click has to test the mark as well as the number.
        QTest::newRow("apagada") << u"UPDATE FIN_OCC SET SIT_REG = 'X' WHERE NR_OCC = 9643"_s
                                 << u"UPDATE FIN_OCC SET SIT_REG = 'E' WHERE NR_OCC = 9643"_s;
    }
    void ordemRemovidaAntesDoClique()
    {
        QFETCH(QString, remover);
        QFETCH(QString, devolver);
        auto *v = visualizador();
        QVERIFY(v);
        // A full order is shown first so that there are counts and header texts that could remain.
        // The check for 6 and the two non-empty labels confirm that the screen really was filled.
        procurar(v, u"NR OCC"_s, u"9641"_s);
        QCOMPARE(v->LBLTOTALITEMS->text(), u"6"_s);
        QVERIFY(!v->LBLOCC->text().isEmpty() && !v->LBLDT_OC->text().isEmpty());
        QTest::mouseClick(v->BtCancelar, Qt::LeftButton);
        procurar(v, u"OCC"_s, u"OC-COMUM"_s);
        QCOMPARE(v->GRIDDADOS->linhasDados(), 2);
        // The change comes after the list is loaded and before the click, so the list still offers
        // an order that can no longer be read.
        executar(remover);
        // The guard puts the order back even when a check below fails, since later data rows and
        // tests use 9643. It holds its own copy of the statement.
        const auto repor = qScopeGuard([devolver] { executar(devolver); });
        teste::clicarLinha(v->GRIDDADOS, 2);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s);
        // An order that cannot be found leaves no line at all, unlike an order without units,
        // which gets one empty line. The counts read "0", whereas the header labels checked below
        // must be blank.
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 0);
        QCOMPARE(v->LBLTOTALITEMS->text(), u"0"_s);
        QCOMPARE(v->LBLTOTALSUBITEMS->text(), u"0"_s);
        QCOMPARE(v->LBLQTD->text(), u"0"_s);
        for (QLabel *l : {v->LBLOCC, v->LBLTIPOOC, v->LBLDT_OC, v->LBLDT_VAL, v->LBLNR_CTRATO, v->LBLCOMPRADOR,
                          v->LBLvTotServ, v->LBLvTotVda, v->LBLvTotOC, v->LBLRAZAOSOCIAL, v->LBLFC_DT_HR_EM,
                          v->LBLSTATUS_ARVENTIS, v->LBLTIPOOPFI, v->LBLOPERACAOFI})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": "_s + l->text()));
    }

    // What the number box takes, by search kind.
    void digitacao_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // The NR OCC kind lets only the digits of this input through: 12a,3.-4 leaves 1234.
        QTest::newRow("numero sem letras") << u"NR OCC"_s << u"12a,3.-4"_s << u"1234"_s;
        QTest::newRow("numero de 32 bits") << u"NR OCC"_s << u"2147483647"_s << u"2147483647"_s;
        // The limit is 2147483647, the largest signed 32-bit number, accepted in the row above.
        // One more is refused at its tenth digit, which leaves the nine digits 214748364.
        QTest::newRow("numero alem de 32 bits") << u"NR OCC"_s << u"2147483648"_s << u"214748364"_s;
        // The OCC kind keeps letters, digits and the hyphen but drops the comma and the full stop,
        // so OC-12a,3.b becomes OC-12a3b.
        QTest::newRow("texto com letras") << u"OCC"_s << u"OC-12a,3.b"_s << u"OC-12a3b"_s;
    }
    void digitacao()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, digitado);
        auto *v = visualizador();
        QVERIFY(v);
        teste::escolher(v->CMBOPCAO, opcao);
        QCOMPARE(v->LBLMOSTRAR->text(), opcao);
        // The number box heads the tab order.
        QWidget *primeiro = v->nextInFocusChain();
        // The focus chain is a ring that also holds widgets the Tab key skips. The walk ends at
        // the first one that accepts Tab, or on coming back to the viewer; the step limit keeps a
        // broken ring from hanging the test.
        for (int n = 0; primeiro && primeiro != v && n < 100000 && !(primeiro->focusPolicy() & Qt::TabFocus);
             primeiro = primeiro->nextInFocusChain(), ++n) {
        }
        QCOMPARE(primeiro ? primeiro->objectName() : QString(), u"TXTNUMERO"_s);
        // Typing key by key puts each character through the box's filter in turn, so a refused
        // character does not stop the accepted ones after it.
        QTest::keyClicks(v->TXTNUMERO, digitado);
        QTEST(v->TXTNUMERO->text(), "fica");
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // Enter without a number, and numbers no live order has.
    // The viewer's help button has no action, whether a help window is there or not.
    void ajudaSemAcao()
    {
        // The counter is set up before the click so that an opening would be noticed. Zero
        // openings and an unchanged mode together show that the button does nothing.
        teste::AjudaContada ajuda;
        auto *v = visualizador();
        QVERIFY(v);
        QVERIFY(v->BTAJUDA->isVisible() && v->BTAJUDA->isEnabled());
        const QString modo = v->LBLPROCESSO;
        v->BTAJUDA->click();
        QCOMPARE(ajuda.aberturas, 0);
        QCOMPARE(v->LBLPROCESSO, modo);
    }

    // The parts screen's help opens the help window with nothing of the screen's
    // own: it gets the last title handed over in the run.
    void ajudaDasPecas_data() { teste::linhasDoUltimoTitulo(); }
    void ajudaDasPecas()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        FINANCEIRO_FRMORDEMDECOMPRA_OAC o(sessao_);
        o.iniciar();
        o.show();
        QVERIFY(o.BTAJUDA->isVisible() && o.BTAJUDA->isEnabled());
        // The test does not click the button itself but passes it to tituloDaAjuda(). The next
        // check then requires that exactly one help window was opened in the process.
        QCOMPARE(teste::tituloDaAjuda(ajuda, o.BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
    }

    void semOrdem_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        // An empty number has a message of its own. The other three rows share a text that ends in
        // a space; the comparison is exact, so the space belongs to it.
        QTest::newRow("vazio") << u"OCC"_s << QString() << u"FAVOR INFORMAR O NUMERO DA ORDEM DE COMPRA"_s;
        QTest::newRow("excluida") << u"OCC"_s << u"OC-MORTA"_s << u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s;
        // Order 9646 is the one with OCC OC-MORTA, so the two rows before the last look for the
        // same deleted order by either number.
        QTest::newRow("excluida por numero") << u"NR OCC"_s << u"9646"_s << u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s;
        QTest::newRow("numero que nenhuma tem") << u"NR OCC"_s << u"1"_s << u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s;
    }
    void semOrdem()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, numero);
        auto *v = visualizador();
        QVERIFY(v);
        procurar(v, opcao, numero);
        // Checking for exactly one message first means the text compared next is the only one, not
        // the last of several.
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QTEST(servicos().mensagens.ultimoTexto(), "mensagem");
        QVERIFY(!v->TABGERAL->isVisible() && v->FRAOPCAO->isVisible());
        // The box is emptied after a failed search, so the next number can be typed straight away
        // without adding to the old one.
        QCOMPARE(v->TXTNUMERO->text(), QString());
        QVERIFY(!v->BtCancelar->isVisible());
    }

    // An order entered through the order's own writers is shown as it was saved.
    void ordemGravadaPelaEntrada()
    {
        compras::occ::CabecalhoOcc h;
        h.OCC = u"OC-ENTRADA"_s;
        h.IDtOCC = 1;
        h.CRS = 9601;
        h.DT_OCC = QDate(2024, 3, 10);
        h.DT_VAL = QDate(2024, 9, 30);
        h.NR_CTRATO = u"9621"_s;
        h.OPFI = u"3"_s;
        h.fOPFI = u"4"_s;
        h.CUS = 7;
        h.DT_EM = QDate(2024, 3, 15);
        h.HR_EM = QTime(10, 20, 30);
        h.SPS = 736;
        // The header is saved first because it yields the NR_OCC that each item and the closing
        // call need. If its verdict is not ok, the test stops before it writes any item.
        const compras::occ::HeaderGravado g = compras::occ::gravarCabecalho(h);
        QVERIFY(g.veredito.ok);
        // Each product has a quantity of 3, so the totals come to 3 x 150 + 3 x 80 = 690. vSERV is
        // given the same amount as vOC, which is why both total labels read 690,00.
        for (const auto &[codprod, vOC] : {std::pair{9611, 150}, std::pair{9612, 80}}) {
            compras::occ::ItemOcc i;
            i.NR_OCC = g.NR_OCC;
            i.CODPROD = QString::number(codprod);
            i.vOC = texto::Dinheiro::deReais(vOC);
            i.vSERV = texto::Dinheiro::deReais(vOC);
            i.QTDE = 3;
            i.SPS = 736;
            compras::occ::CONFIRMAR_ITEM(i);
        }
        // The order is concluded once, after both items are in, and only then does the viewer read
        // it.
        compras::occ::concluirOcc(g.NR_OCC, 736);

        auto *v = visualizador();
        QVERIFY(v);
        procurar(v, u"OCC"_s, u"OC-ENTRADA"_s);
        QCOMPARE(v->LBLNR_OCC->text(), QString::number(g.NR_OCC));
        QCOMPARE(v->LBLvTotOC->text(), u"690,00"_s);
        QCOMPARE(v->LBLvTotServ->text(), u"690,00"_s);
        QCOMPARE(v->LBLFC_DT_HR_EM->text(), u"USER1 - 15/03/2024 - 10:20:30"_s);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 6);
        QCOMPARE(v->LBLTOTALITEMS->text(), u"6"_s);
        QCOMPARE(v->LBLTOTALSUBITEMS->text(), u"6"_s);
        QStringList sub;
        // Each line becomes item.unit=part number, such as 2.3=PN-DET-B. One comparison thus
        // covers the numbering of the units, their order and the customer's own part numbers.
        for (int l = 1; l <= 6; ++l)
            sub << v->GRIDPEDIDO->texto(l, 0) + u'.' + v->GRIDPEDIDO->texto(l, 1) + u'='
                       + v->GRIDPEDIDO->texto(l, 3);
        QCOMPARE(sub, (QStringList{u"1.1=PN-DET-A"_s, u"1.2=PN-DET-A"_s, u"1.3=PN-DET-A"_s, u"2.1=PN-DET-B"_s,
                                   u"2.2=PN-DET-B"_s, u"2.3=PN-DET-B"_s}));
    }

    // The parts screen opens from the order screen in its only state and closes.
    void telaOac()
    {
        // The second round matters because the first one leaves PSE at 6002: a screen opened anew
        // must have no PSE, so the choice may not survive in anything shared between openings.
        for (int vez = 0; vez < 2; ++vez) {
            auto *t = telaOrdem();
            QVERIFY(t->BTOAC->isVisible() && t->BTOAC->isEnabled());
            QTest::mouseClick(t->BTOAC, Qt::LeftButton);
            // Closing is expected to destroy the screen, so it is held by a QPointer, which can
            // still be tested afterwards.
            QPointer<FINANCEIRO_FRMORDEMDECOMPRA_OAC> o =
                qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OAC *>(servicos().navegador.ultima());
            QVERIFY(o);
            QCOMPARE(o->windowTitle(), u"ORDEM DE COMPRA OAC"_s);
            QCOMPARE(o->LBLPROCESSO, u"INICIAR"_s);
            QCOMPARE(o->PRC, std::optional<qint32>(81401));
            QVERIFY(!o->PSE.has_value()); // a new opening starts afresh
            QVERIFY(o->BTSAIR->isVisible() && o->BTAJUDA->isVisible() && !o->BTCANCELAR->isVisible());
            QVERIFY(o->FRAOPCAO->isVisible() && o->GRIDDADOS->isVisible());
            QCOMPARE(o->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
            QCOMPARE(colunas(o->GRIDDADOS), (QStringList{u"CÓDIGO"_s, u"DESCRIÇÃO DA PEÇA"_s, u"uCOM"_s,
                                                         u"VALOR VENDA"_s, u"VALOR REVENDA"_s, u"MOEDA"_s}));
            QCOMPARE(o->GRIDDADOS->linhasDados(), 0);
            // A step is only recorded.
            teste::escolher(o->CMBSEL, u"OAC - CONSULTAR PEÇAS EM ESTOQUE"_s);
            QCOMPARE(o->PSE, std::optional<qint32>(6002));
            QCOMPARE(o->LBLPROCESSO, u"INICIAR"_s);
            QCOMPARE(o->GRIDDADOS->linhasDados(), 0);
            QVERIFY(!o->BTCANCELAR->isVisible());
            teste::retratar(*o, u"oac"_s);
            QTest::mouseClick(o->BTSAIR, Qt::LeftButton);
            // The screen may already be gone at this point, so the null test has to come first;
            // isVisible() is called only on a living object.
            QVERIFY(!o || !o->isVisible());
            // Delivers the deferred deletion now, so that the next check can require the screen to
            // be destroyed and not merely hidden.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!o);
            QVERIFY(t->isVisible());
            t->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The windows of this round are gone, so the navigator's record of them is cleared
            // before the next round asks for the last window.
            servicos().navegador.limpar();
        }
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // The parts listing, called as its future caller will: by kind, balance and none.
    void listagemPecas_data()
    {
        // The filter kind travels as an int, which QtTest columns accept without a registered
        // type, and is cast back to the enum when the filter is built.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("comSaldo");
        QTest::addColumn<QStringList>("codigos");
        using T = FiltroPecas::Tipo;
        // Part 9704 is marked X and never appears. The codes are compared in sequence: the names
        // run ARRUELA, CORREIA DENTADA, PARAFUSO M3, which is also falling code order, so these
        // rows do not tell the two orders apart.
        QTest::newRow("todas") << int(T::Nenhum) << 0 << false
                               << QStringList{u"9703"_s, u"9702"_s, u"9701"_s};
        // Only 9701 has a balance above zero. The zero of 9702 and the null of 9703 both count as
        // no balance.
        QTest::newRow("todas com saldo") << int(T::Nenhum) << 0 << true << QStringList{u"9701"_s};
        QTest::newRow("titulo") << int(T::Titulo) << 1 << false << QStringList{u"9702"_s, u"9701"_s};
        QTest::newRow("grupo") << int(T::Grupo) << 10 << false << QStringList{u"9703"_s, u"9701"_s};
        QTest::newRow("grupo com saldo") << int(T::Grupo) << 10 << true << QStringList{u"9701"_s};
        // The Fabricante kind is matched against the part's group: 20 is the CGRP of 9702, and the
        // fixture sets no manufacturer at all.
        QTest::newRow("fabricante pelo grupo") << int(T::Fabricante) << 20 << false << QStringList{u"9702"_s};
        QTest::newRow("titulo sem pecas") << int(T::Titulo) << 3 << false << QStringList();
        // Group 20 does have a part, but its balance is zero, so this list is empty because of the
        // balance and not because the code is unknown.
        QTest::newRow("saldo zero") << int(T::Fabricante) << 20 << true << QStringList();
    }
    void listagemPecas()
    {
        QFETCH(int, tipo);
        QFETCH(int, codigo);
        QFETCH(bool, comSaldo);
        QFETCH(QStringList, codigos);
        FINANCEIRO_FRMORDEMDECOMPRA_OAC o(sessao_);
        o.iniciar();
        o.show();
        o.CARREGAR_GRIDLISTA({static_cast<FiltroPecas::Tipo>(tipo), codigo, comSaldo});
        QStringList lidos;
        for (int l = 1; l <= o.GRIDDADOS->linhasDados(); ++l)
            lidos << o.GRIDDADOS->texto(l, 0);
        QCOMPARE(lidos, codigos);
        // An empty list must bring exactly one message and a filled list none, so the expected
        // messages are derived from the expected codes.
        QCOMPARE(servicos().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{u"NÃO FOI LOCALIZADO NENHUM ITEM"_s} : QStringList());
        for (int l = 1; l <= o.GRIDDADOS->linhasDados(); ++l) {
            const QString c = o.GRIDDADOS->texto(l, 0);
            if (c == u"9702")
                QCOMPARE(o.GRIDDADOS->textosLinha(l), (QStringList{u"9702"_s, u"CORREIA DENTADA"_s, u"PC"_s,
                                                                   u"1.234,56"_s, u"1.100,00"_s, u"REAL"_s}));
            // In part 9703 the unit, the resale price and the currency are null and show as empty
            // cells. A missing price is therefore not written as 0,00, and the sale price of 0.10
            // keeps its leading zero.
            if (c == u"9703")
                QCOMPARE(o.GRIDDADOS->textosLinha(l),
                         (QStringList{u"9703"_s, u"ARRUELA"_s, QString(), u"0,10"_s, QString(), QString()}));
        }
        // The grid stays on screen in each case, also when the filter found nothing and only the
        // message came up.
        QVERIFY(o.GRIDDADOS->isVisible());
    }
};

// The class carries Q_OBJECT and is declared in a .cpp file, so the moc output has to be included
// here, after the class. QtTest finds the private slots through it and treats initTestCase,
// cleanup and the names ending in _data as helpers, not as tests.
ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOccDetalheOc)
#include "tst_financeiro_frmordemdecompra_occ_detalheoc.moc"
