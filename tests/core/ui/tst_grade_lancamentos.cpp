/*
 * Tests two functions that serve a grid of instalments: MONTAR_GRID_LANCAMENTOS sets columns,
 * headings, widths and alignments, and CARREGAR_GRID_LANCAMENTOS then fills the rows of one batch
 * from the database. initTestCase seeds the shared rows once, and a test picks its scenario by the
 * batch number stored in nLOG. Layout comes before loading in the tests that load, because the
 * loaded cells are read by the column positions the layout sets up. Tests that need further rows
 * insert them under a batch of their own and delete them at the end, so that the next data row can
 * reuse the same keys.
 */
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"

#include "teste_main.h"

#include <QHeaderView>
#include <QStyle>

#include <stdexcept>

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using ui::ColunaParcela;
using ui::Grade;
using C = ColunaParcela;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Runs a script against the test database. One call may hold several statements separated by
// semicolons, which the seeding and the clean-up both rely on.
void sql(const QString &texto)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto);
}

// The list stops at 6000 rows; its message names the usual 2000 items all the same.
const QString kLimiteMensagem = QStringLiteral(
    "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA "
    "ESTES ITEM");

// A grid as a screen left it: other widths and alignments, 500 rows of old data.
void gradeUsada(Grade &g)
{
    // 57 is the width of the detailed layout, so a normal layout has to shrink the grid to 38
    // columns and a detailed one starts with old content in every column.
    g.definirColunas(57);
    for (int c = 0; c < 57; ++c) {
        // No layout case expects 111 as a width of its own. A column that still reads 111, with
        // the alignment set below, is therefore one the layout did not touch.
        g.definirLarguraColuna(c, 111);
        g.definirAlinhamentoColuna(c, Grade::Alinhamento::DireitaBase);
        // Old heading text in row 0 lets the cases that expect an empty heading prove that it was
        // cleared, and not just never written.
        g.definirTexto(0, c, QStringLiteral("VELHO"));
    }
    std::vector<QStringList> linhas(500, QStringList(57, QStringLiteral("antigo")));
    g.adicionarLinhas(linhas);
}

// Reads one column from top to bottom. Row 0 holds the headings and is counted by linhas(), so
// data starts at row 1 and a grid with headings alone gives an empty list.
QStringList coluna(const Grade &g, int c)
{
    QStringList r;
    for (int l = 1; l < g.linhas(); ++l)
        r.append(g.texto(l, c));
    return r;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two names must stay paired.
class tst_GradeLancamentos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. Batch 500 has two invoices of one posting, 501 to 503 one
    // invoice each with a special party or posting, 600 three bills to sort and 601 one consumer
    // bill. Expected texts and counts below depend on these rows, so a row added to a batch
    // changes the results of the tests that load it.
    void initTestCase()
    {
        // Several values are chosen to expose a wrong lookup. Code 501 is both a client and a
        // supplier, so a search by code without the party type could return the wrong name. Note
        // 2000 is inserted before 1234 and order link 8802 before 8801, so taking the first
        // inserted row would not give the expected lowest one.
        sql(QStringLiteral(
            "REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (4, 'FORNECEDOR'), (20, 'CONSUMIDOR');"
            "REPLACE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL) VALUES (501, 'CLIENTE ALFA LTDA');"
            "REPLACE INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL) VALUES (501, 'FORNECEDOR DO MESMO CODIGO'),"
            " (601, 'ZETA PECAS LTDA'), (602, 'ALFA PECAS LTDA'), (603, 'MEIO PECAS LTDA');"
            "REPLACE INTO SIS_RS_CONSUMIDOR (CRS, RAZAO_SOCIAL) VALUES (701, 'CONSUMIDOR FINAL');"
            "REPLACE INTO sis_rs_empresa (CRS, FANTASIA) VALUES (9001, 'DEMO MATRIZ');"
            "REPLACE INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE) VALUES (9001, 'REAL', 1.0000), (9002, 'DOLAR', 5.1235);"
            "REPLACE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (9001, 'A PRAZO');"
            "REPLACE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI) VALUES (9001, 'COBRANCA', 9001);"
            "REPLACE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA) VALUES (9001, 'BOLETO BANCARIO'), (9002, 'PIX');"
            "REPLACE INTO ztr_status (SPS, STATUS) VALUES (9790, 'FATURA EM ABERTO'), (9730, 'DUPLICATA EM ABERTO');"
            "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, cCR, TPD) VALUES (11, 'VENDAS', 21, 31);"
            "INSERT INTO adm_estatistica_receita_reccod (cCR, NOME_RECCOD, CAR, CCC) VALUES (21, 'VENDA DE PECAS', 41, 51);"
            "INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD, cGD, CCC) VALUES (31, 'COMPRA DE PECAS', 42, 51);"
            "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (51, 'COMERCIAL');"
            // receivable batch 500: posting 1 (two notes, two order links) with two invoices
            "INSERT INTO fin_receita (NR_RECEITA, DT_RECEITA, vRECEITA, CCSP, CE, IDtRS, cRS, DOCUMENTO, SIT_REG) VALUES"
            " (1, '2024-03-01', 2469.12, 11, 9001, 1, 501, 'PEDIDO 77', 'E'),"
            " (2, '2024-03-02', 10.00, 11, 9001, 4, 501, NULL, 'E'),"
            " (3, '2024-03-03', 20.00, 11, 9001, 1, NULL, NULL, 'E'),"
            " (4, '2024-03-04', 30.00, 11, 9001, 1, 501, NULL, 'X');"
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, vOrig, vDESC, vACRE, cMO,"
            " OPFI, fOPFI, DT_EM, DT_PPGTO, OBSERVACAO, SPS, nLOG, SIT_REG) VALUES"
            " (101, 1, '001/002', '2024-04-01', 1234.56, 1200.00, 0.00, 34.56, 9002, 9001, 9001, '2024-03-01',"
            "  '2024-03-30', 'PRIMEIRA', 9790, 500, 'E'),"
            " (102, 1, '002/002', '2024-05-01', 1234.56, 1234.56, NULL, NULL, 9002, 9001, 9001, '2024-03-01',"
            "  NULL, NULL, 9790, 500, 'E'),"
            " (103, 2, '001/001', '2024-04-02', 10.00, 10.00, NULL, NULL, 9001, NULL, NULL, '2024-03-02', NULL, NULL,"
            "  9790, 501, 'E'),"
            " (104, 3, '001/001', '2024-04-03', 20.00, 20.00, NULL, NULL, 9001, NULL, NULL, '2024-03-03', NULL, NULL,"
            "  9790, 502, 'E'),"
            " (105, 4, '001/001', '2024-04-04', 30.00, 30.00, NULL, NULL, 9001, NULL, NULL, '2024-03-04', NULL, NULL,"
            "  9790, 503, 'E');"
            "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, NR_CTRLS, NR_ERM) VALUES"
            " (1, 2000, '2024-03-05', '1', 'S-2', 'E-2'), (1, 1234, '2024-03-04', '2', 'S-1', 'E-1');"
            "INSERT INTO fin_occ (NR_OCC, OCC) VALUES (8801, 'OCC-88/2024'), (8802, 'OCC-99/2024');"
            "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (1, 8802), (1, 8801);"
            "INSERT INTO fin_ajuste (NR_FATURA, vAJUSTAR) VALUES (101, 10.00), (101, 5.50);"
            // one taken back by a reversal no longer counts
            "INSERT INTO fin_ajuste (NR_FATURA, vAJUSTAR, SIT_REG) VALUES (101, 99.00, 'X');"
            "INSERT INTO zxtemp_receita_fatura_baixa (NR_FATURA, nLOG, Baixar, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, CONTA,"
            " Opfi, CHK_AJUSTE) VALUES (101, 500, 'S', 1250.00, 9001, 1.0000, '2024-04-01', 'CONTA 1', 9002, 'N');"
            // payable batch 600: three bills of three suppliers, one posting with two notes
            "INSERT INTO fin_despesa (NR_DESPESA, DT_DESPESA, CCSP, CE, IDtRS, cRS, SIT_REG) VALUES"
            " (11, '2024-02-01', 11, 9001, 4, 601, 'E'), (12, '2024-02-02', 11, 9001, 4, 602, 'E'),"
            " (13, '2024-02-03', 11, 9001, 4, 603, 'E'), (14, '2024-02-04', 11, 9001, 20, 701, 'E');"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, DT_EM, SPS,"
            " nLOG, SIT_REG) VALUES"
            " (203, 11, '001/001', '2024-03-10', 300.00, 9001, '2024-01-03', 9730, 600, 'E'),"
            " (201, 12, '001/001', '2024-03-30', 100.00, 9001, '2024-01-02', 9730, 600, 'E'),"
            " (202, 13, '001/001', '2024-03-20', 200.00, 9001, '2024-01-01', 9730, 600, 'E'),"
            " (204, 14, '001/001', '2024-03-20', 50.00, 9001, '2024-01-01', 9730, 601, 'E');"
            "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat) VALUES"
            " (11, 30, '2024-01-03', '3'), (11, 31, '2024-01-03', '3'), (12, 10, '2024-01-02', '1'),"
            " (13, 20, '2024-01-01', '1');"));
    }

    // Qt calls this before each test and again before each data row. The checks on shown messages
    // count on starting from here, not from what an earlier row left behind.
    void init() { servicos().limpar(); }

    // ---- layout -------------------------------------------------------

    void leiaute_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<int>("largura"); // 111: left as the grid had it
        QTest::addColumn<int>("alinhamento");

        // The alignments travel through the data table as int, the type declared for that column,
        // and the test casts the grid's value the same way before comparing.
        const int esq = int(Grade::Alinhamento::EsquerdaCentro), cen = int(Grade::Alinhamento::CentroCentro),
                  dos = int(Grade::Alinhamento::DireitaBase);
        // The values must be streamed in the same order and with the same types as the addColumn
        // calls above, since Qt matches them by position.
        auto caso = [](const char *nome, const char *tipo, const char *leiaute, const char *modo, int colunas,
                       int indice, const QString &cab, int larg, int alin) {
            QTest::newRow(nome) << QString::fromUtf8(tipo) << QString::fromUtf8(leiaute) << QString::fromUtf8(modo)
                                << colunas << indice << cab << larg << alin;
        };
        // In PADRAO mode the title number sits in column 0. Its heading and that of column 22
        // depend on the type: DUPLICATA and NR DESPESA for DEBITO, FATURA and NR RECEITA for
        // CREDITO.
        caso("debito padrao: numero", "DEBITO", "NORMAL", "PADRAO", 38, 0, u"DUPLICATA"_s, 1500, cen);
        caso("debito padrao: parcela", "DEBITO", "NORMAL", "PADRAO", 38, 1, u"PARCELA"_s, 900, esq);
        caso("debito padrao: tipo razao", "DEBITO", "NORMAL", "PADRAO", 38, 2, u"TIPO RAZÃO"_s, 2000, esq);
        caso("debito padrao: nr despesa", "DEBITO", "NORMAL", "PADRAO", 38, 22, u"NR DESPESA"_s, 1500, esq);
        caso("debito padrao: tipo de receita", "DEBITO", "NORMAL", "PADRAO", 38, 25, u"TIPO DE RECEITA"_s, 4000, esq);
        caso("debito padrao: cfmo", "DEBITO", "NORMAL", "PADRAO", 38, 7, u"CFMO"_s, 800, cen);
        caso("debito padrao: status", "DEBITO", "NORMAL", "PADRAO", 38, 37, u"STATUS"_s, 10000, esq);
        // SEL and ITEM put their own heading in column 0 and move the title number to column 2,
        // where PADRAO has TIPO RAZÃO. Column 0 gets only its heading: width and alignment stay as
        // the grid had them, hence 111 and the old alignment.
        caso("credito sel: coluna 0 propria", "CREDITO", "NORMAL", "SEL", 38, 0, u"SEL"_s, 111, dos);
        caso("credito sel: fatura", "CREDITO", "NORMAL", "SEL", 38, 2, u"FATURA"_s, 1500, cen);
        caso("credito sel: nr receita", "CREDITO", "NORMAL", "SEL", 38, 22, u"NR RECEITA"_s, 1500, esq);
        caso("item", "DEBITO", "NORMAL", "ITEM", 38, 0, u"ITEM"_s, 111, dos);
        caso("item: duplicata", "DEBITO", "NORMAL", "ITEM", 38, 2, u"DUPLICATA"_s, 1500, cen);
        // The heading CAMBIO occurs twice in the detailed layout, at 35 and at 48, with different
        // widths. Code that looks a column up by its heading could find the wrong one.
        caso("credito detalhada: cambio 35", "CREDITO", "DETALHADA", "PADRAO", 57, 35, u"CAMBIO"_s, 1500, esq);
        caso("credito detalhada: cambio 48", "CREDITO", "DETALHADA", "PADRAO", 57, 48, u"CAMBIO"_s, 1800, esq);
        caso("credito detalhada: 40", "CREDITO", "DETALHADA", "PADRAO", 57, 40, u"ID DEPOSITO"_s, 2500, esq);
        caso("credito detalhada: 44", "CREDITO", "DETALHADA", "PADRAO", 57, 44, u"CRPC"_s, 1200, esq);
        caso("credito detalhada: 50", "CREDITO", "DETALHADA", "PADRAO", 57, 50, u"IR CLIENTE"_s, 2500, esq);
        caso("credito detalhada: 54", "CREDITO", "DETALHADA", "PADRAO", 57, 54, u"TIPO CTRLS"_s, 1200, esq);
        caso("credito detalhada: 55", "CREDITO", "DETALHADA", "PADRAO", 57, 55, u"NR CTRLS"_s, 1800, esq);
        caso("credito detalhada: 56", "CREDITO", "DETALHADA", "PADRAO", 57, 56, u"NR ERM"_s, 1200, esq);
        // The same six positions as the last credit cases, with the same widths and alignments;
        // only the headings differ by type.
        caso("debito detalhada: 40", "DEBITO", "DETALHADA", "PADRAO", 57, 40, u"ID PAGTO"_s, 2500, esq);
        caso("debito detalhada: 44", "DEBITO", "DETALHADA", "PADRAO", 57, 44, u"ORPAG"_s, 1200, esq);
        caso("debito detalhada: 50", "DEBITO", "DETALHADA", "PADRAO", 57, 50, u"IP FORNECEDOR"_s, 2500, esq);
        caso("debito detalhada: 54", "DEBITO", "DETALHADA", "PADRAO", 57, 54, u"TIPO CTRLE"_s, 1200, esq);
        caso("debito detalhada: 55", "DEBITO", "DETALHADA", "PADRAO", 57, 55, u"NR CTRLE"_s, 1800, esq);
        caso("debito detalhada: 56", "DEBITO", "DETALHADA", "PADRAO", 57, 56, u"RMERC"_s, 1200, esq);
        // The type is compared with case, so "credito" is neither known type. Headings that depend
        // on the type come out empty while width and alignment are still set, and common headings
        // such as PARCELA are written as usual.
        caso("outro tipo: numero sem titulo", "credito", "NORMAL", "PADRAO", 38, 0, QString(), 1500, cen);
        caso("outro tipo: 22 sem titulo", "credito", "NORMAL", "PADRAO", 38, 22, QString(), 1500, esq);
        caso("outro tipo: comum", "credito", "NORMAL", "PADRAO", 38, 1, u"PARCELA"_s, 900, esq);
        caso("outro tipo detalhada: 53", "credito", "DETALHADA", "PADRAO", 57, 53, u"DATA CTRL"_s, 1200, esq);
        // From column 54 on, the detailed layout needs a known type even for the width: here the
        // old heading is gone, but width 111 and the old alignment remain.
        caso("outro tipo detalhada: 54 intocada", "credito", "DETALHADA", "PADRAO", 57, 54, QString(), 111, dos);
        // A layout name other than DETALHADA, here RESUMIDA, falls back to the 38 normal columns
        // and is not refused.
        caso("outro leiaute como normal", "DEBITO", "RESUMIDA", "PADRAO", 38, 37, u"STATUS"_s, 10000, esq);
    }

    void leiaute()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, leiaute);
        QFETCH(QString, modo);
        QFETCH(int, colunas);
        QFETCH(int, indice);
        QFETCH(QString, cabecalho);
        QFETCH(int, largura);
        QFETCH(int, alinhamento);
        Grade g;
        // Starting from a used grid and not a new one is what shows that old rows, headings and
        // surplus columns do not survive a change of layout.
        gradeUsada(g);
        ui::MONTAR_GRID_LANCAMENTOS(g, tipo, leiaute, modo);
        QCOMPARE(g.colunas(), colunas);
        // One row means headings only: the 500 old rows are gone, and the current row is back on
        // the heading row.
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.linhaAtual(), 0);
        QCOMPARE(g.texto(0, indice), cabecalho);
        QCOMPARE(g.larguraColuna(indice), largura);
        QCOMPARE(int(g.alinhamentoColuna(indice)), alinhamento);
    }

    // ---- loading ------------------------------------------------------

    void umaLinhaPorParcela()
    {
        // Posting 1 has two notes, two order links and two valid adjustments. A plain join over
        // them would give 2 x 2 x 2 = 8 rows for invoice 101 and multiply its amounts.
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        const int n = ui::CARREGAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, 500, u"Nr Fatura"_s, u"3"_s);
        // two notes, two order links and two adjustments still give one row per invoice
        QCOMPARE(n, 2);
        // The return value counts data rows, while linhas() counts the heading row too: 2 + 1 = 3.
        QCOMPARE(g.linhas(), 3);
        QVERIFY(servicos().mensagens.vistas().empty());

        const QStringList l1 = g.textosLinha(1);
        // The title number is padded with zeros to nine digits, so 101 becomes 000000101.
        QCOMPARE(l1[C::FATURA], u"000000101"_s);
        QCOMPARE(l1[C::PARCELA], u"001/002"_s);
        QCOMPARE(l1[C::TIPO_RAZAO], u"CLIENTE"_s);
        QCOMPARE(l1[C::RAZAO_SOCIAL], u"CLIENTE ALFA LTDA"_s);
        QCOMPARE(l1[C::VENCTO], u"01/04/2024"_s);
        QCOMPARE(l1[C::VALOR_MOEDA], u"1.234,56"_s);
        QCOMPARE(l1[C::MOEDA_ORIGINAL], u"DOLAR"_s);
        // Rates are shown with three decimals, so the stored 5.1235 is rounded to 5,124.
        QCOMPARE(l1[C::CFMO], u"5,124"_s);
        QCOMPARE(l1[C::VALOR_PADRAO], u"1.234,56"_s);
        QCOMPARE(l1[C::NOTA_FISCAL], u"NFSe .: 000001234"_s); // the lowest-numbered note
        // The date must come from the same note as the number: note 1234 is of 4 March, while note
        // 2000 is of 5 March.
        QCOMPARE(l1[C::DATA_NFISCAL], u"04/03/2024"_s);
        QCOMPARE(l1[C::ORDEM_DE_COMPRA], u"OCC-88/2024"_s);
        QCOMPARE(l1[C::EMISSAO], u"01/03/2024"_s);
        QCOMPARE(l1[C::TIPO_OPFI], u"A PRAZO"_s);
        QCOMPARE(l1[C::FORMA_OPFI], u"COBRANCA"_s);
        QCOMPARE(l1[C::OPERACAO_FINANCEIRA], u"BOLETO BANCARIO"_s);
        QCOMPARE(l1[C::DOCUMENTO], u"PEDIDO 77"_s);
        QCOMPARE(l1[C::DT_LCTO], u"01/03/2024"_s);
        QCOMPARE(l1[C::VL_ORIGINAL], u"1.200,00"_s);
        // The sum of the two valid adjustments, 10.00 + 5.50. The one of 99.00 marked X would have
        // made it 114,50.
        QCOMPARE(l1[C::VL_AJUSTE], u"15,50"_s);
        // A stored zero is shown as 0,00. A null discount, as invoice 102 has, leaves the cell
        // empty, so the two cases stay distinct on screen.
        QCOMPARE(l1[C::VALOR_DESC], u"0,00"_s);
        QCOMPARE(l1[C::VALOR_ACRE], u"34,56"_s);
        QCOMPARE(l1[C::NR_LANCAMENTO], u"1"_s);
        QCOMPARE(l1[C::CCSP], u"VENDAS"_s);
        // Reached in steps: the posting's CCSP 11 leads to cCR 21, and that record to CCC 51,
        // which is COMERCIAL. The same cCR 21 gives the kind of revenue in the next check.
        QCOMPARE(l1[C::CENTRO_DE_CUSTO], u"COMERCIAL"_s);
        QCOMPARE(l1[C::TIPO_DE_RECEITA], u"VENDA DE PECAS"_s);
        QCOMPARE(l1[C::DATA_PPGTO], u"30/03/2024"_s);
        QCOMPARE(l1[C::SACADO], u"DEMO MATRIZ"_s);
        // From here to NAJUSTE the values come from the work table row seeded for invoice 101 in
        // batch 500, not from the invoice itself.
        QCOMPARE(l1[C::DATA_PGTO], u"01/04/2024"_s);
        QCOMPARE(l1[C::VALOR_PAGO], u"1.250,00"_s);
        // The currency and the means of payment are those of the payment: REAL and PIX, although
        // the invoice was issued in DOLAR with BOLETO BANCARIO.
        QCOMPARE(l1[C::MOEDA_PAGO], u"REAL"_s);
        QCOMPARE(l1[C::CFM_PAGTO], u"1,000"_s);
        QCOMPARE(l1[C::PAGAMENTO], u"PIX"_s);
        QCOMPARE(l1[C::NBAIXA], u"S"_s);
        QCOMPARE(l1[C::NAJUSTE], u"N"_s);
        QCOMPARE(l1[C::CAMBIO], QString());
        QCOMPARE(l1[C::OBSERVACAO], u"PRIMEIRA"_s);
        QCOMPARE(l1[C::STATUS], u"FATURA EM ABERTO"_s);

        // no work-table row and no adjustment: those cells stay empty
        const QStringList l2 = g.textosLinha(2);
        QCOMPARE(l2[C::FATURA], u"000000102"_s);
        QCOMPARE(l2[C::VL_AJUSTE], QString());
        QCOMPARE(l2[C::VALOR_DESC], QString());
        // The loop relies on the payment columns standing next to each other in the enumeration,
        // from DATA_PGTO to NAJUSTE. A column placed between them would be expected empty as well.
        for (int c = C::DATA_PGTO; c <= C::NAJUSTE; ++c)
            QCOMPARE(l2[c], QString());
        // the totals a screen makes over column 8 count each invoice once
        QCOMPARE(coluna(g, C::VALOR_PADRAO), (QStringList{u"1.234,56"_s, u"1.234,56"_s}));
    }

    // The columns are laid out left and centred or centred: the loaded money
    // reads on the left, as the names and dates do, and the rate column laid
    // out centred stays centred.
    void dinheiroAlinhadoComoASuaColuna()
    {
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, 500, u"Nr Fatura"_s, u"3"_s), 2);
        // Asks the model for the alignment the view will draw with. When the model gives none,
        // Qt's views draw text on the left and centred vertically, so that default stands in for
        // the missing value.
        const auto alinhamento = [&g](int coluna) {
            const QVariant a = g.model()->data(g.model()->index(0, coluna), Qt::TextAlignmentRole);
            return a.isValid() ? a.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        };
        const int esquerda = int(Qt::AlignLeft | Qt::AlignVCenter);
        for (const int c : {C::VALOR_MOEDA, C::VALOR_PADRAO, C::VL_ORIGINAL, C::VL_AJUSTE, C::VALOR_DESC, C::VALOR_ACRE,
                            C::VALOR_PAGO, C::RAZAO_SOCIAL, C::VENCTO, C::PARCELA, C::STATUS}) {
            // Invoice 101 has a value in each of these columns. Checking this first keeps the
            // alignment check from passing on an empty cell, and the heading printed on failure
            // tells which column it was.
            QVERIFY2(!g.texto(1, c).isEmpty(), qPrintable(g.texto(0, c)));
            QVERIFY2(alinhamento(c) == esquerda, qPrintable(g.texto(0, c)));
        }
        QCOMPARE(g.texto(1, C::VALOR_PADRAO), u"1.234,56"_s);
        QCOMPARE(alinhamento(C::CFMO), int(Qt::AlignCenter));
    }

    // The type of party is shown in each case, even where its name cannot be resolved and stays
    // empty. The supplier case uses code 501, which exists in both the client and the supplier
    // table, so an empty name proves that neither was used.
    void nomeDaParte_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("lote");
        QTest::addColumn<QString>("cms");
        QTest::addColumn<QString>("tipoRazao");
        QTest::addColumn<QString>("razao");
        // receivables resolve only their own party types
        QTest::newRow("receita de fornecedor") << u"CREDITO"_s << 501 << u"3"_s << u"FORNECEDOR"_s << QString();
        QTest::newRow("receita sem parte") << u"CREDITO"_s << 502 << u"3"_s << u"CLIENTE"_s << QString();
        QTest::newRow("consumidor fora dos modulos") << u"DEBITO"_s << 601 << u"3"_s << u"CONSUMIDOR"_s << QString();
        // The same batch and bill as the case before; only the module code changes from 3 to 13,
        // and that alone makes the consumer's name appear.
        QTest::newRow("consumidor no modulo 13")
            << u"DEBITO"_s << 601 << u"13"_s << u"CONSUMIDOR"_s << u"CONSUMIDOR FINAL"_s;
    }

    void nomeDaParte()
    {
        QFETCH(QString, tipo);
        QFETCH(int, lote);
        QFETCH(QString, cms);
        QFETCH(QString, tipoRazao);
        QFETCH(QString, razao);
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, tipo, u"NORMAL"_s, u"PADRAO"_s);
        // No sort order is given, which the loader accepts. Each of these batches holds a single
        // title, so the row to check is always row 1.
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, tipo, u"NORMAL"_s, lote, QString(), cms), 1);
        QCOMPARE(g.texto(1, C::TIPO_RAZAO), tipoRazao);
        QCOMPARE(g.texto(1, C::RAZAO_SOCIAL), razao);
    }

    void loteVazioOuLancamentoApagado_data()
    {
        QTest::addColumn<int>("lote");
        QTest::newRow("lote sem parcelas") << 999;
        // Invoice 105 of batch 503 is itself marked E, but its posting is marked X. The state of
        // the posting is enough to keep the invoice out.
        QTest::newRow("lancamento apagado") << 503;
    }

    void loteVazioOuLancamentoApagado()
    {
        QFETCH(int, lote);
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        // An empty result is a normal outcome: zero is returned, the headings stay and the user
        // sees no message.
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"NORMAL"_s, lote, u"Nr Fatura"_s, u"3"_s), 0);
        QCOMPARE(g.linhas(), 1);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // The three bills are seeded so that due date, number, party code and issue date each give a
    // different sequence. Sorting by note number gives the same sequence as sorting by bill
    // number, since notes 10, 20 and 30 belong to bills 201, 202 and 203.
    void ordem_data()
    {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("duplicatas");
        QTest::newRow("Data de Vencto") << u"Data de Vencto"_s
                                        << QStringList{u"000000203"_s, u"000000202"_s, u"000000201"_s};
        QTest::newRow("Nr Duplicata") << u"Nr Duplicata"_s
                                      << QStringList{u"000000201"_s, u"000000202"_s, u"000000203"_s};
        // by the party code (601 ZETA, 602 ALFA, 603 MEIO), not by the name
        QTest::newRow("Razão Social") << u"Razão Social"_s
                                      << QStringList{u"000000203"_s, u"000000201"_s, u"000000202"_s};
        QTest::newRow("Data de Emissão") << u"Data de Emissão"_s
                                         << QStringList{u"000000202"_s, u"000000201"_s, u"000000203"_s};
        QTest::newRow("Nr da NF Fatura") << u"Nr da NF Fatura"_s
                                         << QStringList{u"000000201"_s, u"000000202"_s, u"000000203"_s};
    }

    void ordem()
    {
        QFETCH(QString, ordem);
        QFETCH(QStringList, duplicatas);
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, 600, ordem, u"3"_s), 3);
        QCOMPARE(g.linhas(), 4);
        QCOMPARE(coluna(g, C::FATURA), duplicatas);
        // bill 203's posting has two notes (30 and 31): still one row, the lower note shown
        const int l203 = int(coluna(g, C::FATURA).indexOf(u"000000203"_s)) + 1;
        // The row number found above is the list index plus one, because coluna() leaves the
        // heading row out. These notes have model 3, so the number stands without a prefix.
        QCOMPARE(g.texto(l203, C::NOTA_FISCAL), u"000000030"_s);
    }

    // The note's model selects the prefix: 2 gives NFSe, 1 gives NFe, and another model leaves the
    // nine digits alone. Without a note the whole cell is empty, with no prefix and no zeros.
    void modeloDaNota_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("NFS-e") << u"2"_s << u"NFSe .: 000001234"_s;
        QTest::newRow("NF-e") << u"1"_s << u"NFe .: 000001234"_s;
        QTest::newRow("outro") << u"5"_s << u"000001234"_s;
        QTest::newRow("sem nota") << QString() << QString();
    }

    void modeloDaNota()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, texto);
        // Posting 90 and batch 690 are used by this test alone, so the bill does not disturb the
        // counts of the seeded batches.
        sql(u"INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (90, 4, 601, 'E');"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, nLOG, SIT_REG) VALUES (900, 90, 690, 'E')"_s);
        // The row without a model inserts no note at all, which tests a bill with no matching note
        // and not a note with an empty model.
        if (!modelo.isEmpty())
            sql(u"INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat) VALUES (90, 1234, NULL, '"_s
                + modelo + u"')"_s);
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, 690, QString(), u"3"_s), 1);
        QCOMPARE(g.texto(1, C::NOTA_FISCAL), texto);
        // The note is stored with a null date, so the date cell is empty even when the number is
        // shown.
        QCOMPARE(g.texto(1, C::DATA_NFISCAL), QString());
        // This body runs once for each model with the same keys 90 and 900, so its rows have to go
        // before the next run inserts them again.
        sql(u"DELETE FROM fin_despesa_nffatura WHERE NR_DESPESA = 90; DELETE FROM fin_despesa_duplicata WHERE"
            " NR_DUPLICATA = 900; DELETE FROM fin_despesa WHERE NR_DESPESA = 90"_s);
    }

    void detalhada()
    {
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"DETALHADA"_s, u"PADRAO"_s);
        // The loader gets the layout name again and must be given the one the grid was built with,
        // since the columns checked below exist only in the detailed layout.
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"CREDITO"_s, u"DETALHADA"_s, 500, u"Nr Fatura"_s, u"3"_s), 2);
        QCOMPARE(g.texto(1, C::CONTA), u"CONTA 1"_s);
        // S-1 and E-1 belong to note 1234, the lowest of the posting, so these columns follow the
        // same choice of note as the note number does. Note 2000 would give S-2 and E-2.
        QCOMPARE(g.texto(1, C::NR_CTRL_SE), u"S-1"_s);
        QCOMPARE(g.texto(1, C::NR_ERM_RMERC), u"E-1"_s);
        QCOMPARE(g.texto(2, C::CONTA), QString());
    }

    // Tests both sides of the limit: exactly 6000 rows load in full without a message, while one
    // more gives 6000 rows and the message.
    void limiteDeLinhas_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("mostradas");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("no limite") << 6000 << 6000 << false;
        QTest::newRow("acima do limite") << 6001 << 6000 << true;
    }

    void limiteDeLinhas()
    {
        QFETCH(int, quantidade);
        QFETCH(int, mostradas);
        QFETCH(bool, avisa);
        // seq_1_to_N is a virtual table of MariaDB's sequence engine that yields the numbers 1 to
        // N, so one statement creates thousands of bills, numbered from 100001.
        sql(u"INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (91, 4, 601, 'E');"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, vDUPLICATA, nLOG, SIT_REG)"
            " SELECT 100000 + seq, 91, 1.00, 777, 'E' FROM seq_1_to_"_s
            + QString::number(quantidade));
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, u"PADRAO"_s);
        QCOMPARE(ui::CARREGAR_GRID_LANCAMENTOS(g, u"DEBITO"_s, u"NORMAL"_s, 777, u"Nr Duplicata"_s, u"3"_s),
                 mostradas);
        QCOMPARE(g.linhas(), mostradas + 1);
        // With the heading in row 0, the last data row has the index mostradas. At 6001 bills it
        // must show 000106000, which proves that the highest number was cut off and not one from
        // the start or the middle.
        QCOMPARE(g.texto(mostradas, C::FATURA), QStringLiteral("%1").arg(100000 + mostradas, 9, 10, QLatin1Char('0')));
        QCOMPARE(servicos().mensagens.textos(), avisa ? QStringList{kLimiteMensagem} : QStringList());
        // The second data row inserts the same numbers again, so the bills of the first have to be
        // removed.
        sql(u"DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = 91; DELETE FROM fin_despesa WHERE NR_DESPESA = 91"_s);
    }

    // The title number, written in nine digits, and its heading fit their column whole.
    void numeroDeNoveDigitosCabe_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("coluna");
        QTest::newRow("duplicata") << u"DEBITO"_s << u"PADRAO"_s << 0;
        QTest::newRow("fatura") << u"CREDITO"_s << u"PADRAO"_s << 0;
        // ITEM mode moves the title number to column 2, so its width has to be checked there as
        // well.
        QTest::newRow("duplicata ao lado do item") << u"DEBITO"_s << u"ITEM"_s << 2;
    }
    void numeroDeNoveDigitosCabe()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, modo);
        QFETCH(int, coluna);
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, tipo, u"NORMAL"_s, modo);
        // The row is added directly, without the loader, so this test needs no database rows. It
        // fills all the normal columns with nine digits, the longest title number to fit.
        g.adicionarLinhas({QStringList(C::TOTAL_NORMAL, u"999999999"_s)});
        // The cell's text margins on each side, and the grid line.
        const int margem = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 1;
        // columnWidth() gives the real width in pixels, the unit of the font metrics it is
        // compared with below.
        const int largura = g.columnWidth(coluna);
        QVERIFY2(g.fontMetrics().horizontalAdvance(g.texto(1, coluna)) + margem <= largura,
                 qPrintable(QString::number(largura)));
        // The heading is measured apart from the cell because the header has its own font and its
        // own margin in the style.
        QVERIFY(g.horizontalHeader()->fontMetrics().horizontalAdvance(g.texto(0, coluna))
                    + 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g.horizontalHeader())
                <= largura);
    }

    void tipoDesconhecidoRecusado()
    {
        Grade g;
        ui::MONTAR_GRID_LANCAMENTOS(g, u"credito"_s, u"NORMAL"_s, u"PADRAO"_s);
        // The layout above accepts the unknown type, but loading refuses it with an exception.
        // Batch 500 has invoices, so it is the type that causes the refusal and not an empty
        // batch.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 ui::CARREGAR_GRID_LANCAMENTOS(g, u"credito"_s, u"NORMAL"_s, 500, QString(), u"3"_s));
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the moc output has to be included
// after it; without that the meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_GradeLancamentos)
#include "tst_grade_lancamentos.moc"
