/*
 * Exercises the grid loaders of the own-entry invoice screen against a seeded database, comparing
 * the text of the filled cells. One script seeds the shared rows before the first case; each case
 * then passes an id to a loader, which returns the number of data rows and fills a fresh grid.
 * Cases that need other values write under receipt and transport 7746 or change the party type of
 * payable 7744, so the shared rows of 7741 stay as seeded. Expected values depend on that seed, so
 * a change to a seeded row must be carried into the cases that read it.
 */
#include "fiscal/screens/own_entry_nfe/grades_proprio_entrada.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "servicos_teste.h"
#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal::proprio_entrada;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using ui::Grade;

namespace {

// Compared whole in limite(), so spacing and punctuation count. The two literals join into one
// string, and the blank after OUTRAS keeps it apart from FORMAS.
const QString kLimite = u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS "
                        "FORMAS DE CONSULTA PARA ESTES ITEM"_s;

// Receipt 7741: three live order lines (OCF 15 twice, OCF 9), one deleted; its
// OCFs 15 and 9 (9 with two supplier orders in the receipt's OCF list) and an
// OCF 12 without a supplier order; three acquisition lines, one deleted.
// Transport 7741: volume 1 with two live seals and a deleted one, volume 2 with
// none, volume 3 with a deleted seal alone. Payable 7741 (party type 18, its name from the type's register):
// three bills, 57 settled; payable 7742: 2001 bills; payable 7744: one bill,
// its party type changed by each case.
void montarArquivo()
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, CEST) VALUES (7741, 'P-7741', 'CHAPA', '72085100', '0100100'),
  (7742, 'P-7742', 'BOBINA', '72091800', NULL);
DELETE FROM SIS_PRODUTO WHERE CODPROD = 7749;
INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, SIT_REG) VALUES
  (7741, 15, 1, 7741, 2, 1234.5, 2469, 1, 'E'), (7741, 9, 2, 7749, NULL, 10, 10, 1, 'E'),
  (7741, 15, 3, 7742, 1.5, 2, 3, 1, 'E'), (7741, 15, 4, 7742, 9, 9, 81, 1, 'X');
REPLACE INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA, INDICE) VALUES (1, 'REAL', 'R$', 1), (2, 'DOLAR', 'US$', 5.1234);
REPLACE INTO sis_rs_fornecedor (CRS, RAZAO_SOCIAL) VALUES (7741, 'ACO FORNECEDOR LTDA');
DELETE FROM FIN_OCF WHERE NR_OCF IN (9, 12, 15);
INSERT INTO FIN_OCF (NR_OCF, OCF, DT_VALOC, vOCF, CFMO, fOPFI, OPFI, DT_EM, CRS, SPS, SIT_REG) VALUES
  (15, 'OC-15', '2026-06-30', 2500, 1, NULL, NULL, '2026-01-05', 7741, NULL, 'E'),
  (9, 'OC-9', NULL, 10, NULL, NULL, NULL, '2026-01-02', 7799, NULL, 'E'),
  (12, 'OC-12', NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 'E');
DELETE FROM compra_pcfor_ocf WHERE NR_OCF IN (9, 12, 15);
INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF, SIT_REG) VALUES (7715, 15, 'E'), (7709, 9, 'E'), (7708, 9, 'X');
DELETE FROM compra_pcfor WHERE NR_PCFOR IN (7708, 7709, 7715);
INSERT INTO compra_pcfor (NR_PCFOR, TE, IDpcfor, SIT_REG) VALUES (7715, 7741, 7715, 'E'), (7709, NULL, NULL, 'E');
REPLACE INTO compra_pcfor_idpedido (IDpcfor, DT_PRZ) VALUES (7715, '2026-02-01');
REPLACE INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (7741, 'MATERIA PRIMA');
INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (7741, 15, 'E'), (7741, 12, 'E'), (7741, 9, 'E'), (7741, 99, 'X');
DELETE FROM OS WHERE NR_OS IN (7741, 7742);
INSERT INTO OS (NR_OS, CODPROD, SERIE_PECA, CTRL_INTERNO) VALUES (7741, 7742, 'SER-1', 'CI-1'), (7742, NULL, NULL, NULL);
DELETE FROM DEREC_RMR_RELDADOS WHERE RMR IN (7741, 7743);
INSERT INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, ITEM, SUBITEM, NR_OS, IDProd, PN_CLIENTE, QTD_VOL, MARCA, ESPECIE_VOL,
  nVOL, PESO_LIQUIDO, PESO_BRUTO, VOL_TOTAL, VOL_NF, COMPROVANTE, NR_LACRE, SIT_REG) VALUES
  (77412, 7741, 2, 1, 7742, 7741, 'PN-2', 3, 'M', 'CAIXA', '1-3', 10.5, 11, 1234, 3, 'C-2', 'L-2', 'E'),
  (77411, 7741, 1, 1, 7741, NULL, 'PN-1', 1, NULL, NULL, NULL, NULL, NULL, 7, NULL, NULL, NULL, 'E'),
  (77413, 7741, 3, 1, NULL, 7741, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X');
DELETE FROM fiscal_arqlf_transp_vol WHERE IDTransp = 7741;
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDvolume, IDtEMB, QTD_VOL, Marca, ESPECIE_VOL, nVOL, PESO_LIQUIDO,
  PESO_BRUTO) VALUES (7741, 77412, 2, 1, 'SEM LACRE', 'PALETE', '2', 50, 55),
  (7741, 77411, 2, 2, 'DO VOLUME', 'FARDO', '9-9', 99, 99),
  (7741, 77413, 2, 1, 'LACRE APAGADO', 'PALETE', '3', 70, 75);
DELETE FROM fiscal_arqlf_transp_vol_lacres WHERE IDvolume IN (77411, 77412, 77413);
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, IDLacre, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO,
  PESO_BRUTO, NR_LACRE, VOL_TOTAL, VOL_NF, COMPROVANTE, SIT_REG) VALUES
  (77411, 774112, 1, 'ACO', 'CAIXA', '2', 10, 10.5, 'LACRE-B', 2, 1, 'CP-B', 'E'),
  (77411, 774111, 1, 'ACO', 'CAIXA', '1', 10.5, 11, 'LACRE-A', 2, 1, 'CP-A', 'E'),
  (77411, 774113, 1, 'ACO', 'CAIXA', '3', 1, 1, 'LACRE-VELHO', 2, 1, NULL, 'X'),
  (77413, 774131, 1, 'ACO', 'PALETE', '3', 70, 75, 'LACRE-C', 1, 1, NULL, 'X');
REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (18, 'CARTORIO'), (77, 'SEM REGISTRO');
REPLACE INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL) VALUES (7741, 'CARTORIO DE TESTE');
REPLACE INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL) VALUES (7741, 'AGUA E ESGOTO DE TESTE');
REPLACE INTO SIS_RS_RAZAOAUTO (CRS, RAZAO_SOCIAL) VALUES (7741, 'RAZAO AUTO DE TESTE');
REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (4, 'FORNECEDOR'), (12, 'RAZAO AUTO'), (17, 'PS PUBLICO');
REPLACE INTO finztr_opfi_TIPO (tOPFI, TIPO_OPFI) VALUES (7741, 'PARCELADO');
REPLACE INTO finztr_opfi_FORMA (fOPFI, FORMA_OPFI, tOPFI) VALUES (7741, 'BOLETO', 7741);
REPLACE INTO finztr_opfi (OPFI, OPERACAO_FINANCEIRA) VALUES (7741, 'BOLETO BANCARIO');
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (410, 'EM ABERTO', 'E');
DELETE FROM fin_despesa WHERE NR_DESPESA IN (7741, 7742, 7743, 7744);
INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, DOCUMENTO, nLDesp, SIT_REG) VALUES
  (7741, 18, 7741, 'NF 123', 7741, 'E'), (7742, 77, 7741, NULL, NULL, 'E'), (7743, 18, 7741, NULL, NULL, 'X'),
  (7744, 4, 7741, NULL, NULL, 'E');
REPLACE INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, NR_DF, DT_DF) VALUES (7741, 7741, 123, '2026-01-10');
DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA IN (7741, 7742, 7743, 7744);
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, fOPFI, OPFI, SPS,
  SIT_REG) VALUES (58, 7741, '2/3', '2026-03-10', 2, 1000, 7741, 7741, 410, 'E'),
  (57, 7741, '1/3', '2026-02-10', 1, 1234.5, 7741, 7741, 410, 'E'),
  (59, 7741, '3/3', NULL, NULL, NULL, NULL, NULL, NULL, 'E'),
  (60, 7741, '4/3', NULL, NULL, 5, NULL, NULL, NULL, 'X'),
  (61, 7743, '1/1', NULL, NULL, 5, NULL, NULL, NULL, 'E'),
  (62, 7744, '1/1', NULL, NULL, 5, NULL, NULL, NULL, 'E');
INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (77401, 'E'), (77402, 'X');
INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) VALUES
  (77401, 57, 1234.5, '2026-02-09', 'E'), (77402, 58, 1000, '2026-03-01', 'E');
INSERT INTO fin_despesa_duplicata (NR_DESPESA, NR_PAR, vDUPLICATA, SIT_REG)
  SELECT 7742, CONCAT(seq, '/2001'), 1, 'E' FROM seq_1_to_2001;
)"_s);
}

// Row first, then column, both from 0. Row 0 holds the headings, so the first data row is 1 and
// g.linhas() is one more than a loader's count.
QString celula(const Grade &g, int l, int c) { return g.texto(l, c); }

} // namespace

// Qt Test runs the private slots as cases in the order they are declared, except the setup and
// cleanup slots and those ending in _data, which supply the rows for the case of the same name.
class tst_GradesProprioEntrada : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before all cases, so they share one set of rows. A case that altered the rows of
    // 7741 would change the results of the cases after it.
    void initTestCase() { montarArquivo(); }
    // Runs after each case and after each row of a data-driven one. duplicatas() expects no
    // messages at all and limite() exactly one, so a message left from an earlier case would fail
    // them.
    void cleanup() { Servicos::atual().limpar(); }

    void pedidosRecebidos()
    {
        Grade g;
        // Three of the four seeded lines count: item 4 is marked 'X'. Item 2 stays although its
        // product is missing, so a failed product lookup must not drop the line.
        QCOMPARE(CARREGAR_GRIDRMERC_PEDIDO(g, 7741), 3);
        QCOMPARE(g.colunas(), 10);
        QCOMPARE(g.textosLinha(0), (QStringList{u"ITEM"_s, u"CODIGO"_s, u"PRODUTO"_s, u"QTDE"_s, u"VL UNITARIO"_s,
                                                u"VL TOTAL"_s, u"NR OCF"_s, u"NR PCFOR"_s, u"NCM"_s, u"CEST"_s}));
        QCOMPARE(g.larguraColuna(2), 5000);
        QVERIFY(g.isEnabled());
        // Item numbers are sorted before the comparison and each row is then found by its item
        // number, so this case does not fix the order in which the loader lists the lines.
        QStringList itens;
        for (int l = 1; l < g.linhas(); ++l)
            itens << celula(g, l, 0);
        itens.sort();
        QCOMPARE(itens, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        for (int l = 1; l < g.linhas(); ++l) {
            // Money gets two decimals and a thousands point, 1234.5 becoming 1.234,50, while the
            // quantity 2 stays a bare 2. Supplier order 7715 is reached through OCF 15.
            if (celula(g, l, 0) == u"1")
                QCOMPARE(g.textosLinha(l), (QStringList{u"1"_s, u"P-7741"_s, u"CHAPA"_s, u"2"_s, u"1.234,50"_s,
                                                        u"2.469,00"_s, u"15"_s, u"7715"_s, u"72085100"_s,
                                                        u"0100100"_s}));
            // Code, name, NCM and CEST are empty because product 7749 does not exist, and a NULL
            // quantity reads as empty, not as 0. Of the two supplier orders linked to OCF 9, 7708
            // is marked 'X', so 7709 is the one shown.
            if (celula(g, l, 0) == u"2") // no product, no quantity, no supplier order
                QCOMPARE(g.textosLinha(l), (QStringList{u"2"_s, QString(), QString(), QString(), u"10,00"_s,
                                                        u"10,00"_s, u"9"_s, u"7709"_s, QString(), QString()}));
        }
        // No receipt, or one without live lines: the headings alone, disabled.
        QCOMPARE(CARREGAR_GRIDRMERC_PEDIDO(g, std::nullopt), 0);
        // The grid still held the three lines of the load before, so a single remaining row proves
        // that they were cleared.
        QCOMPARE(g.linhas(), 1);
        QVERIFY(!g.isEnabled());
        QCOMPARE(CARREGAR_GRIDRMERC_PEDIDO(g, 7749), 0);
        QVERIFY(!g.isEnabled());
    }

    // Each loader runs its layout through the guard it is given, under the layout's
    // own name, so that a failure there is recorded under the layout's tag.
    void layoutsSobGuarda()
    {
        QStringList passos;
        bool dentro = false;
        // Stands in for the screen's guard: it notes the name and then must call corpo, since the
        // body is what lays out the grid. The column counts below would fail if it did not. The
        // name is copied to a QString because a view does not own its text.
        const GuardaPasso guarda = [&](QStringView procedimento, const std::function<void()> &corpo) {
            passos << procedimento.toString();
            dentro = true;
            corpo();
            dentro = false;
        };
        Grade g;
        // Without a receipt there are no lines to read, yet the layout still runs, so its name is
        // recorded and the ten columns appear.
        QCOMPARE(CARREGAR_GRIDRMERC_PEDIDO(g, std::nullopt, guarda), 0);
        QCOMPARE(g.colunas(), 10);
        QCOMPARE(CARREGAR_GRIDRMRRELDADOS_AQUISICAO(g, std::nullopt, guarda), 0);
        QCOMPARE(g.colunas(), 8);
        // The braces hold, in order, the packing type, the transport, the tpNF text and the
        // receipt.
        CARREGAR_GRIDESPECIEVOL(g, {2, 0, u"0"_s, std::nullopt}, guarda);
        CARREGAR_GRIDPAGAMENTO(g, std::nullopt, true, guarda);
        CARREGAR_GRIDFIN_OCF_RELACAO(g, std::nullopt, guarda);
        // Given a real receipt, unlike the calls above: without one this loader does not lay out
        // the grid, the guard would not be called and the last name would be missing from the
        // list.
        CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(g, 7741, guarda);
        // Names are compared in call order. Two do not follow their loader's name: the acquisition
        // loader records AJUSTAR_GRIDRELDADOS_SERVICO and the supplier order loader
        // AJUSTAR_GRIDFIN_OCF.
        QCOMPARE(passos, (QStringList{u"AJUSTAR_GRIDRMERC_PEDIDO"_s, u"AJUSTAR_GRIDRELDADOS_SERVICO"_s,
                                      u"AJUSTAR_GRIDESPECIEVOL"_s, u"AJUSTAR_GRIDPAGAMENTO"_s,
                                      u"AJUSTAR_GRIDFIN_OCF_RELACAO"_s, u"AJUSTAR_GRIDFIN_OCF"_s}));
        // dentro goes back to false only when a body returns normally. An exception out of the
        // last layout, caught by its loader, would leave it true.
        QVERIFY(!dentro);
    }

    // A received quantity and a volume's weights, in both volume grids, read as
    // the numbers they hold, the Brazilian way.
    void pesosEQuantidades_data()
    {
        // gravado is pasted into the SQL as a bare number, so it is written with a decimal point;
        // mostrado and peso are the expected cell texts, with a decimal comma.
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("peso");
        QTest::newRow("12,5 kg") << u"12.5"_s << u"12,5"_s << u"12,5"_s;
        // No thousands point here, unlike the money columns: 1234.5 reads 1234,5 and not 1.234,50.
        QTest::newRow("1234,5 kg") << u"1234.5"_s << u"1234,5"_s << u"1234,5"_s;
        QTest::newRow("2,5 units") << u"2.5"_s << u"2,5"_s << u"2,5"_s;
        QTest::newRow("whole") << u"18"_s << u"18"_s << u"18"_s;
        // All three decimals must survive: rounding to two places would lose the last digit of
        // 0,125.
        QTest::newRow("three decimals") << u"0.125"_s << u"0,125"_s << u"0,125"_s;
    }
    void pesosEQuantidades()
    {
        QFETCH(QString, gravado);
        QFETCH(QString, mostrado);
        QFETCH(QString, peso);
        // Deletes the rows of 7746 before inserting them, because the script runs again for each
        // data row. arg() replaces every %1, so one value lands in the received quantity and in
        // the net and gross weights of both the receipt line and the seal.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
DELETE FROM COMPRA_RMERC_ARQPEDIDO WHERE RMR = 7746;
INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, SIT_REG) VALUES
  (7746, 15, 1, 7741, %1, 1, 1, 1, 'E');
DELETE FROM DEREC_RMR_RELDADOS WHERE RMR = 7746;
INSERT INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, ITEM, SUBITEM, NR_OS, QTD_VOL, PESO_LIQUIDO, PESO_BRUTO, SIT_REG)
  VALUES (77461, 7746, 1, 1, 7741, 1, %1, %1, 'E');
DELETE FROM fiscal_arqlf_transp_vol WHERE IDTransp = 7746;
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDvolume, IDtEMB, QTD_VOL) VALUES (7746, 77461, 2, 1);
DELETE FROM fiscal_arqlf_transp_vol_lacres WHERE IDvolume = 77461;
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, IDLacre, QTD_VOL, PESO_LIQUIDO, PESO_BRUTO, SIT_REG) VALUES
  (77461, 774611, 1, %1, %1, 'E');
)"_s.arg(gravado));
        Grade g;
        QCOMPARE(CARREGAR_GRIDRMERC_PEDIDO(g, 7746), 1);
        QCOMPARE(celula(g, 1, 3), mostrado);
        // Packing type 5 takes the weights from the receipt line and type 2, below, from the seal.
        // The volume row is inserted without weights, so a loader reading them there could not
        // show the expected text.
        QCOMPARE(CARREGAR_GRIDESPECIEVOL(g, {5, 7746, u"0"_s, 7746}), 1);
        QCOMPARE(celula(g, 1, 4), peso);
        QCOMPARE(celula(g, 1, 5), peso);
        QCOMPARE(CARREGAR_GRIDESPECIEVOL(g, {2, 7746, u"0"_s, 7746}), 1);
        QCOMPARE(celula(g, 1, 4), peso);
        QCOMPARE(celula(g, 1, 5), peso);
    }

    void linhasDoRecebimento()
    {
        Grade g;
        QCOMPARE(CARREGAR_GRIDRMRRELDADOS_AQUISICAO(g, 7741), 2);
        QCOMPARE(g.textosLinha(0), (QStringList{u"ITEM"_s, u"idRELRMR"_s, u"CODPROD"_s, u"NOME DO PRODUTO"_s,
                                                u"PN CLIENTE"_s, u"NR VDA"_s, u"SERIE PECA"_s, u"CTRLE INTERNO"_s}));
        // In item order; the product of the line, or of its service order.
        QCOMPARE(g.textosLinha(1), (QStringList{u"1"_s, u"77411"_s, u"7742"_s, u"BOBINA"_s, u"PN-1"_s, QString(),
                                                u"SER-1"_s, u"CI-1"_s}));
        QCOMPARE(g.textosLinha(2), (QStringList{u"2"_s, u"77412"_s, u"7741"_s, u"CHAPA"_s, u"PN-2"_s, QString(),
                                                QString(), QString()}));
        // Called on the filled grid, the layout by itself removes the data rows and leaves the
        // headings.
        AJUSTAR_GRIDRELDADOS_SERVICO(g);
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.colunas(), 8);
    }

    // Packing type 2: one row per live seal, the volume data of the seal row; a
    // volume without a live seal (none, or a deleted one alone) is not listed.
    void volumesLacrados()
    {
        Grade g;
        // Of the three volumes only 77411 has live seals, and it has two, so two rows come back
        // for a single volume.
        const int n = CARREGAR_GRIDESPECIEVOL(g, {2, 7741, u"0"_s, 7741});
        QCOMPARE(n, 2);
        QCOMPARE(g.colunas(), 11);
        QCOMPARE(celula(g, 0, 0), u"ITEM"_s);
        // Volume 77411 itself says DO VOLUME, FARDO and 99 kg; ACO, CAIXA and 10,5 can come only
        // from the seal. The totals 2 and 1 are padded to 002 and 001.
        QCOMPARE(g.textosLinha(1), (QStringList{u"1"_s, u"1"_s, u"ACO"_s, u"1"_s, u"10,5"_s, u"11"_s,
                                                u"002"_s, u"001"_s, u"LACRE-A"_s, u"CP-A"_s, u"CAIXA"_s}));
        QCOMPARE(g.textosLinha(2), (QStringList{u"2"_s, u"1"_s, u"ACO"_s, u"2"_s, u"10"_s, u"10,5"_s,
                                                u"002"_s, u"001"_s, u"LACRE-B"_s, u"CP-B"_s, u"CAIXA"_s}));
        QCOMPARE(g.alinhamentoColuna(1), Grade::Alinhamento::Geral);
        QCOMPARE(g.alinhamentoColuna(4), Grade::Alinhamento::EsquerdaCentro);
        // The fill ends on the last volume, in the last column the layout reached.
        QCOMPARE(g.linhaAtual(), 2);
        QCOMPARE(g.colunaAtual(), 10);
        // Numbered from 1 again on a second load; no transport: headings alone.
        CARREGAR_GRIDESPECIEVOL(g, {2, 7741, u"0"_s, 7741});
        QCOMPARE(celula(g, 1, 0), u"1"_s);
        // Receipt 7741 is still passed, yet nothing is listed: for packing type 2 the transport
        // decides, not the receipt.
        QCOMPARE(CARREGAR_GRIDESPECIEVOL(g, {2, 0, u"0"_s, 7741}), 0);
        QCOMPARE(g.linhas(), 1);
    }

    void volumesDoRecebimento_data()
    {
        QTest::addColumn<int>("embalagem");
        QTest::addColumn<QString>("tpNF");
        // QFETCH needs the same type as the column declared here, so the optional is spelled out
        // in both places and in each row. An empty one stands for no receipt.
        QTest::addColumn<std::optional<qint32>>("rmr");
        QTest::addColumn<int>("linhas");
        QTest::newRow("entry with its receipt") << 5 << u"0"_s << std::optional<qint32>(7741) << 2;
        QTest::newRow("entry without a receipt") << 0 << u"0"_s << std::optional<qint32>() << 0;
        // Same packing type and receipt as the first row; only tpNF differs, so that value alone
        // empties the grid.
        QTest::newRow("not an entry") << 5 << u"1"_s << std::optional<qint32>(7741) << 0;
    }
    void volumesDoRecebimento()
    {
        QFETCH(int, embalagem);
        QFETCH(QString, tpNF);
        QFETCH(std::optional<qint32>, rmr);
        QFETCH(int, linhas);
        Grade g;
        // The cast is needed because list initialization rejects narrowing a variable int to a
        // smaller integer.
        QCOMPARE(CARREGAR_GRIDESPECIEVOL(g, {qint16(embalagem), 7741, tpNF, rmr}), linhas);
        // Checked before the early return, so the heading must be right for an empty grid too.
        // With packing type 2 the same column is headed ITEM.
        QCOMPARE(celula(g, 0, 0), u"OS UTIL"_s);
        QCOMPARE(g.linhas(), linhas + 1);
        // With no data rows there is no last volume for the cursor to rest on and no row text to
        // compare.
        if (linhas == 0)
            return;
        QCOMPARE(g.linhaAtual(), linhas);
        QCOMPARE(g.colunaAtual(), 10);
        // The service order under "OS UTIL"; counts in three digits or more.
        QCOMPARE(g.textosLinha(1), (QStringList{u"7741"_s, u"1"_s, QString(), QString(), QString(), QString(),
                                                u"007"_s, QString(), QString(), QString(), QString()}));
        // Padding sets a minimum width, not a maximum: a total of 1234 keeps its four digits while
        // 3 becomes 003.
        QCOMPARE(g.textosLinha(2), (QStringList{u"7742"_s, u"3"_s, u"M"_s, u"1-3"_s, u"10,5"_s, u"11"_s,
                                                u"1234"_s, u"003"_s, u"L-2"_s, u"C-2"_s, u"CAIXA"_s}));
    }

    void duplicatas()
    {
        Grade g;
        // Counts bills 57 to 60 of payable 7741; the payable's state, not the bill's, decides what
        // is listed.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, 7741), 4);
        QCOMPARE(g.colunas(), 16);
        QCOMPARE(celula(g, 0, 8), u"NOTA FISCAL / DATA"_s);
        QCOMPARE(celula(g, 0, 13), u"DATA PGTO"_s);
        QCOMPARE(g.larguraColuna(15), 10000);
        // Follows the lookups of bill 57: party type 18 leads to the CARTORIO register, form 7741
        // gives BOLETO and, through its tOPFI, PARCELADO. Bill and invoice numbers are padded to
        // nine digits, and settlement 77401 supplies the payment date and amount.
        QCOMPARE(g.textosLinha(1),
                 (QStringList{u"000000057"_s, u"1/3"_s, u"CARTORIO DE TESTE"_s, u"10/02/2026"_s, u"1.234,50"_s,
                              u"REAL"_s, u"1,000"_s, u"1.234,50"_s, u"000000123 - 10/01/2026"_s, u"PARCELADO"_s,
                              u"BOLETO"_s, u"BOLETO BANCARIO"_s, u"NF 123"_s, u"09/02/2026"_s, u"1.234,50"_s,
                              u"EM ABERTO"_s}));
        // A settlement undone leaves the bill open; a foreign currency shows its index.
        QCOMPARE(celula(g, 2, 0), u"000000058"_s);
        QCOMPARE(celula(g, 2, 4), u"1.000,00"_s);
        // The seeded index is 5.1234; the column shows three decimals, so it reads 5,123.
        QCOMPARE(celula(g, 2, 6), u"5,123"_s);
        // The row linking settlement 77402 to bill 58 is live, but the settlement itself is marked
        // 'X' in fin_conta_opcx_baixa. That is enough to keep its date and amount out.
        QCOMPARE(celula(g, 2, 13), QString());
        QCOMPARE(celula(g, 2, 14), QString());
        QCOMPARE(celula(g, 3, 0), u"000000059"_s);
        // A NULL amount gives an empty cell, not 0,00.
        QCOMPARE(celula(g, 3, 4), QString());
        // A deleted bill of the live payable is listed too: its own state is not tested.
        QCOMPARE(celula(g, 4, 0), u"000000060"_s);
        QCOMPARE(celula(g, 4, 4), u"5,00"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // Without the settlements the two payment columns stay empty.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, 7741, false), 4);
        // Bill 57 is settled, so these cells are empty only because the last argument was false.
        QCOMPARE(celula(g, 1, 13), QString());
        QCOMPARE(celula(g, 1, 14), QString());
        // A deleted payable has no rows; no payable reads nothing.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, 7743), 0);
        // Bill 61 of payable 7743 is live, but its payable is marked 'X', so the load above found
        // nothing. Here there is no payable at all.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, std::nullopt), 0);
        QCOMPARE(g.linhas(), 1);
    }

    // The bills name the payable's party from the register of its type; types
    // outside the grid's map name nobody, whatever their registers hold.
    void nomeDaParte_data()
    {
        // Party 7741 is seeded in four registers under four different names, so the name shown
        // tells which register was read. Type 12 has such a name as well, yet the expected text is
        // empty.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("fornecedor") << 4 << u"ACO FORNECEDOR LTDA"_s;
        QTest::newRow("prestador publico") << 17 << u"AGUA E ESGOTO DE TESTE"_s;
        QTest::newRow("cartorio") << 18 << u"CARTORIO DE TESTE"_s;
        QTest::newRow("razao auto fora do mapa") << 12 << QString();
    }
    void nomeDaParte()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        // Only payable 7744 is changed, so the types that duplicatas() and limite() rely on stay
        // as seeded. Each data row sets the type anew and needs no undoing.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE fin_despesa SET IDtRS = "_s + QString::number(tipo) + u" WHERE NR_DESPESA = 7744"_s);
        Grade g;
        // The bill is listed even when the type names nobody: a missing party empties the cell but
        // keeps the row.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, 7744, false), 1);
        QCOMPARE(celula(g, 1, 2), nome);
    }

    // 2001 bills: 2000 shown and the limit message once; a type without a
    // register in the party-type map names nobody.
    void limite()
    {
        Grade g;
        // The seed generates 2001 bills, one more than the limit, which is the smallest number
        // that cuts the list and brings up the message.
        QCOMPARE(CARREGAR_GRIDPAGAMENTO(g, 7742), 2000);
        // 2000 bills plus the heading row; the match with the 2001 seeded bills is a coincidence.
        QCOMPARE(g.linhas(), 2001);
        // Comparing the whole list proves both the wording and that the message appears only once.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kLimite});
        QCOMPARE(celula(g, 1, 2), QString());
    }

    // OCF 9 first, then OCF 15 twice; one row per supplier order of the OCF.
    void ocfs()
    {
        Grade g;
        // OCF 15 comes twice because two live order lines carry it, although it has one supplier
        // order. OCF 12 belongs to the receipt but has no order line, so it is not listed here.
        QCOMPARE(CARREGAR_GRIDFIN_OCF_RELACAO(g, 7741), 3);
        QCOMPARE(g.colunas(), 14);
        QCOMPARE(celula(g, 0, 7), u"TIPO OPERAÇÃO FINANCEIRA"_s);
        QCOMPARE(celula(g, 0, 13), u"STATUS ARVENTIS"_s);
        // OCF 9 has no currency set: the name still reads REAL while the index stays empty,
        // whereas OCF 15 with currency 1 shows 1,000. Supplier order 7709 has no IDpcfor, so there
        // is no deadline to show.
        QCOMPARE(g.textosLinha(1), (QStringList{u"9"_s, u"OC-9"_s, QString(), QString(), u"10,00"_s, u"REAL"_s,
                                                QString(), QString(), QString(), QString(), u"02/01/2026"_s,
                                                QString(), u"7709"_s, QString()}));
        QCOMPARE(g.textosLinha(2), (QStringList{u"15"_s, u"OC-15"_s, u"ACO FORNECEDOR LTDA"_s, u"30/06/2026"_s,
                                                u"2.500,00"_s, u"REAL"_s, u"1,000"_s, QString(), QString(),
                                                QString(), u"05/01/2026"_s, u"01/02/2026"_s, u"7715"_s, QString()}));
        QCOMPARE(celula(g, 3, 0), u"15"_s);
        QCOMPARE(CARREGAR_GRIDFIN_OCF_RELACAO(g, std::nullopt), 0);
        QCOMPARE(g.linhas(), 1);
    }

    void pedidosFornecedor()
    {
        Grade g;
        // Goes by the receipt's OCF list, not its order lines, so OCF 15 appears once and OCF 12
        // is included. OCF 99 is marked 'X' and left out.
        QCOMPARE(CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(g, 7741), 3);
        QCOMPARE(g.textosLinha(0), (QStringList{u"NR PCFOR"_s, u"NR OCF"_s, u"ORDEM COMPRA"_s, u"ESTOQUE"_s}));
        // An OCF without a supplier order first, with its number alone.
        QCOMPARE(g.textosLinha(1), (QStringList{QString(), u"12"_s, QString(), QString()}));
        // Supplier order 7709 has no stock type, so ESTOQUE is empty but the row remains.
        QCOMPARE(g.textosLinha(2), (QStringList{u"7709"_s, u"9"_s, u"OC-9"_s, QString()}));
        QCOMPARE(g.textosLinha(3), (QStringList{u"7715"_s, u"15"_s, u"OC-15"_s, u"MATERIA PRIMA"_s}));
        // No receipt: neither laid out nor read, the grid keeps what it showed.
        QCOMPARE(CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(g, std::nullopt), 0);
        // The heading and the three rows of the load before: a return of 0 from this loader does
        // not mean that the grid is empty.
        QCOMPARE(g.linhas(), 4);
        QCOMPARE(g.textosLinha(3), (QStringList{u"7715"_s, u"15"_s, u"OC-15"_s, u"MATERIA PRIMA"_s}));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp; without it the
// class's meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_GradesProprioEntrada)
#include "tst_grades_proprio_entrada.moc"
