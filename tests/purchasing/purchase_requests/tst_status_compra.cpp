/*
 * Drives the purchase status screen against the test database: a case builds the screen, shows it,
 * fills the search boxes, presses the search button and reads back grid cells and labels. init
 * reseeds the quotation lines before each case and each data row, so a case may change them
 * without undoing it. Data rows of the grid are counted from 1, and expected columns are plain
 * positions in that grid. A function ending in _data feeds the one of the same name;
 * quantidadesDaLinha borrows the body of datasDaLinha, so those two tables must keep the same
 * columns.
 */
#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "purchasing/purchase_requests/compra_frmstatuscompra.h"
#include "purchasing/purchase_requests/status_compra_dados.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace arv;
using namespace Qt::StringLiterals;

class tst_StatusCompra : public QObject {
    Q_OBJECT

private:
    // Passed to the screen of each case; nothing here fills it, so the screen runs with a session
    // as constructed.
    db::Sessao sessao_;

private Q_SLOTS:
    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The shared helper supplies the rows, which must carry the column "ultimo" that the body
        // fetches.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        compras::COMPRA_FRMSTATUSCOMPRA t(sessao_);
        t.INICIAR_TELA();
        t.show();
        QCOMPARE(teste::tituloDaAjuda(ajuda, t.BTAJUDA, ultimo), ultimo);
    }

    void init()
    {
        auto &b = teste::BancoTeste::atual();
        // The plain INSERTs below need these tables empty on each run. The employee table is not
        // emptied, which is why its row goes in with INSERT IGNORE and survives a repeat.
        b.limpar(u"arventis"_s, {u"ESTOQUE_CCPRA"_s, u"ESTOQUE_CLTP"_s, u"ESTOQUEZTR_SITSCFOR"_s,
                                 u"ESTOQUEZTR_SITCCPRA"_s, u"FINZTR_SITOCF"_s, u"ESTOQUEZTR_SITCPRA"_s});
        // Three lines with distinct roles: ITEM 2 has batch 40 and a row in each status table;
        // ITEM 1 lacks product, request number and batch, and its supplier status 9 has no row to
        // join; ITEM 3 is marked 'X' and must stay out of results, though it shares quotation
        // number 70 with ITEM 2.
        b.executarScript(
            u"arventis"_s,
            u"INSERT INTO ESTOQUEZTR_SITSCFOR VALUES (1, 'SOLICITADA AO FORNECEDOR');"
            "INSERT INTO ESTOQUEZTR_SITCCPRA VALUES (2, 'COTADA');"
            "INSERT INTO FINZTR_SITOCF VALUES (3, 'OCF EMITIDA');"
            "INSERT INTO ESTOQUEZTR_SITCPRA VALUES (4, 'COMPRADA');"
            "INSERT IGNORE INTO SIS_FUNCIONARIO (CF, NOME, STATUS, RAZAO_SOCIAL, SIT_REG) VALUES (31, 'C', 'A', 'COMPRADOR UM', 'E');"
            "INSERT INTO ESTOQUE_CLTP (NR_CLTP, DT_CLTP, DT_VAL, HR_CLTP, QTFORCOT, CF_CLTP, TIPO_CLTP) "
            "VALUES (40, '2024-03-01', '2024-03-31', '10:00:00', 3, 31, 'NORMAL');"
            "INSERT INTO ESTOQUE_CCPRA (SIT_REG, ITEM, NR_SCPRA, NR_CCPRA, TIPO_CCPRA, CODPROD, C_PECA, NOME_PECA, "
            "QTD_COTADA, vCOTACAO, vTCOTACAO, MOEDA_ORIGINAL, CFMO, NR_CLTP, SIT_SCFOR, SIT_CCPRA, SIT_OCF, SIT_CPRA, "
            "DT_GOC, HR_GOC, HR_FAOC) VALUES "
            "('E', 2, 15, 70, 'NORMAL', 501, 'TP-1', 'TONER', 4, 1234.5, 4938, 'DOLAR', 5.4321, 40, 1, 2, 3, 4, "
            "'2024-03-02', '11:00:00', '12:00:00'),"
            "('E', 1, NULL, 71, 'NORMAL', NULL, 'X-9', 'AVULSO', 1, 10, 10, NULL, NULL, NULL, 9, NULL, NULL, NULL, "
            "NULL, '13:00:00', NULL),"
            "('X', 3, 16, 70, 'NORMAL', 502, 'P', 'FORA', 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s);
    }

    // Qt Test calls this after a failed case too, so the shared services are cleared for the next
    // one either way.
    void cleanup() { teste::Servicos::atual().limpar(); }

    void linhasDaPesquisa()
    {
        compras::COMPRA_FRMSTATUSCOMPRA t(sessao_);
        t.INICIAR_TELA();
        t.show();
        QVERIFY(t.BTPESQUISAR->isVisible());
        QVERIFY(!t.TABGERAL->isVisible());
        QCOMPARE(t.GRIDESTOQUE_CCPRA->colunas(), compras::kColunasCotacao);
        t.BTPESQUISAR->click();
        ui::Grade &g = *t.GRIDESTOQUE_CCPRA;
        // Two of the three seeded lines: the one with SIT_REG 'X' is left out.
        QCOMPARE(g.linhasDados(), 2);
        // Ordered by ITEM: the loose item first, its ITEM in column 1 and no part code without a product.
        QCOMPARE(g.texto(1, 0), u"PENDENTE"_s);
        QCOMPARE(g.texto(1, 1), u"1"_s);
        QCOMPARE(g.texto(1, 5), QString());
        // Status 9 has no description row, so the cell is blank. Column 31 is blank for another
        // reason: the line has a time, 13:00:00, but no date.
        QCOMPARE(g.texto(1, 23), QString());
        QCOMPARE(g.texto(1, 31), QString());
        const QStringList l = g.textosLinha(2);
        // The request number 15 stands here, not the line's ITEM 2; the row above, whose request
        // number is null, shows its ITEM in the same column.
        QCOMPARE(l.at(1), u"15"_s);
        QCOMPARE(l.at(5), u"TP-1"_s);
        QCOMPARE(l.at(9), u"1.234,50"_s);
        QCOMPARE(l.at(10), u"4.938,00"_s);
        // The rate is stored as 5.4321 and shown with two decimals, as the money columns are.
        QCOMPARE(l.at(12), u"5,43"_s);
        QCOMPARE(l.at(23), u"SOLICITADA AO FORNECEDOR"_s);
        QCOMPARE(l.at(28), u"COTADA"_s);
        QCOMPARE(l.at(30), u"OCF EMITIDA"_s);
        QCOMPARE(l.at(31), u"02/03/2024-11:00:00"_s);
        // HR_FAOC is seeded as 12:00:00 without DT_FAOC, and a time alone gives no stamp.
        QCOMPARE(l.at(33), QString());
        QCOMPARE(l.at(40), u"COMPRADA"_s);

        t.TXTCODPECA->setText(u"TP-1"_s);
        t.BTPESQUISAR->click();
        QCOMPARE(g.linhasDados(), 1);

        // A line's batch.
        teste::clicarLinha(&g, 1);
        QCOMPARE(t.LBLPROCESSO, u"SEL"_s);
        QVERIFY(t.TABGERAL->isVisible());
        QVERIFY(!g.isVisible());
        QCOMPARE(t.LBLSELECIONADO->text(), u"15"_s);
        QCOMPARE(t.LBLDT_CLTP->text(), u"01/03/2024"_s);
        // Reached through the batch: line to batch 40, its CF_CLTP 31, then that employee's
        // RAZAO_SOCIAL.
        QCOMPARE(t.LBLCOMPRADOR->text(), u"COMPRADOR UM"_s);
        QCOMPARE(t.LBLQTFORCOT->text(), u"3"_s);

        // Another line, without a batch, shows no batch: not the one shown before.
        t.BTCANCELAR->click();
        // With TP-1 still in the box the search would return the line with the batch again instead
        // of both.
        t.TXTCODPECA->clear();
        t.BTPESQUISAR->click();
        QCOMPARE(g.linhasDados(), 2);
        teste::clicarLinha(&g, 1);
        QCOMPARE(t.LBLSELECIONADO->text(), u"1"_s);
        for (QLabel *l : {t.LBLDT_CLTP, t.LBLDT_VAL, t.LBLHR_CLTP, t.LBLQTFORCOT, t.LBLCOMPRADOR, t.LBLTIPO_CLTP})
            QCOMPARE(l->text(), QString());
    }

    // The quotation number is compared as a number; a pasted text that is no
    // number finds no line rather than being dropped from the search. The part
    // code is compared as typed, a quote included.
    void filtrosDaPesquisa_data()
    {
        QTest::addColumn<QString>("cotacao");
        QTest::addColumn<QString>("peca");
        QTest::addColumn<int>("linhas");
        // Two stored lines have quotation 70, but one is marked 'X', so one is found.
        QTest::newRow("numero") << u"70"_s << QString() << 1;
        QTest::newRow("zero a esquerda") << u"070"_s << QString() << 1;
        // The second character is the letter O, not a zero.
        QTest::newRow("letra colada") << u"7O"_s << QString() << 0;
        QTest::newRow("menos colado") << u"-70"_s << QString() << 0;
        QTest::newRow("numero e peca") << u"71"_s << u"X-9"_s << 1;
        QTest::newRow("numero e outra peca") << u"71"_s << u"TP-1"_s << 0;
        QTest::newRow("aspas") << QString() << u"O'RING"_s << 1;
        // The two live seeded lines plus the O'RING line added in the body.
        QTest::newRow("nenhum") << QString() << QString() << 3;
    }
    void filtrosDaPesquisa()
    {
        QFETCH(QString, cotacao);
        QFETCH(QString, peca);
        QFETCH(int, linhas);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO ESTOQUE_CCPRA (SIT_REG, ITEM, NR_SCPRA, NR_CCPRA, CODPROD, C_PECA, NOME_PECA) "
                           "VALUES ('E', 5, 17, 72, 503, 'O''RING', 'ANEL');"_s);
        compras::COMPRA_FRMSTATUSCOMPRA t(sessao_);
        t.INICIAR_TELA();
        t.show();
        // setText bypasses any validator on the box, as a paste of "7O" or "-70" is meant to here.
        t.TXTNR_CCPRA->setText(cotacao);
        t.TXTCODPECA->setText(peca);
        t.BTPESQUISAR->click();
        QCOMPARE(t.GRIDESTOQUE_CCPRA->linhasDados(), linhas);
    }

    // The validity and the four stamps of a line: the stored date day first, the
    // stamp's time beside it as stored; no date, no stamp.
    void datasDaLinha_data()
    {
        // "mudanca" is the SET part of an UPDATE; left empty, the line stays as init seeded it.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("validity") << u"DT_VAL = '2024-03-10'"_s << 26 << u"10/03/2024"_s;
        // The batch has a DT_VAL of its own, 2024-03-31, which must not fill in for the line's
        // null one.
        QTest::newRow("no validity") << u"DT_VAL = NULL"_s << 26 << QString();
        QTest::newRow("order generated") << QString() << 31 << u"02/03/2024-11:00:00"_s;
        // The dash stays after the date even when the time is null.
        QTest::newRow("order billed, no time") << u"DT_FAOC = '2024-03-04', HR_FAOC = NULL"_s << 33
                                               << u"04/03/2024-"_s;
        QTest::newRow("OCF included") << u"DT_IOCF = '2024-12-31', HR_IOCF = '08:30:00'"_s << 35
                                      << u"31/12/2024-08:30:00"_s;
        QTest::newRow("received") << u"DT_RCTO = '2025-01-02', HR_RCTO = '17:45:10'"_s << 37
                                  << u"02/01/2025-17:45:10"_s;
        QTest::newRow("time without a date") << u"DT_RCTO = NULL, HR_RCTO = '17:45:10'"_s << 37 << QString();
    }
    void datasDaLinha()
    {
        QFETCH(QString, mudanca);
        QFETCH(int, coluna);
        QFETCH(QString, esperado);
        // Request number 15 belongs to the TP-1 line alone, the one the search below brings back
        // as row 1.
        if (!mudanca.isEmpty())
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE ESTOQUE_CCPRA SET "_s + mudanca + u" WHERE NR_SCPRA = 15;"_s);
        compras::COMPRA_FRMSTATUSCOMPRA t(sessao_);
        t.INICIAR_TELA();
        t.show();
        t.TXTCODPECA->setText(u"TP-1"_s);
        t.BTPESQUISAR->click();
        QCOMPARE(t.GRIDESTOQUE_CCPRA->linhasDados(), 1);
        QCOMPARE(t.GRIDESTOQUE_CCPRA->texto(1, coluna), esperado);
    }

    // The quantities of a line read as the numbers they hold, the Brazilian way.
    void quantidadesDaLinha_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("quoted, whole") << QString() << 8 << u"4"_s;
        QTest::newRow("quoted, a half") << u"QTD_COTADA = 2.5"_s << 8 << u"2,5"_s;
        // No thousands point and no padded decimals, unlike the money cells, where 1234.5 reads
        // 1.234,50.
        QTest::newRow("minimum") << u"QTD_MIN = 1234.5"_s << 14 << u"1234,5"_s;
        QTest::newRow("maximum") << u"QTD_MAX = 0.125"_s << 15 << u"0,125"_s;
        QTest::newRow("in stock") << u"QTD_ATUAL = 10"_s << 16 << u"10"_s;
        QTest::newRow("ordered") << u"QTD_PEDIDO = 3.75"_s << 17 << u"3,75"_s;
        QTest::newRow("balance") << u"QTD_SALDO = 0.0001"_s << 18 << u"0,0001"_s;
        QTest::newRow("no balance") << u"QTD_SALDO = NULL"_s << 18 << QString();
    }
    // QFETCH reads the row of the test function now running, so the borrowed body gets the
    // quantities' own rows.
    void quantidadesDaLinha() { datasDaLinha(); }
};

ARV_TEST_MAIN(tst_StatusCompra)
#include "tst_status_compra.moc"
