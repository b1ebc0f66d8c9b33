/*
 * Loads the items of fiscal documents from the test database into a grid and compares the grid's
 * cells with what the rows should give. Two loaders are covered: the full one, with 139 columns,
 * returns the number of items; the short one, with 37, returns the summed quantity. montarArquivo
 * writes the shared documents once, before the tests, and each test then fills a grid of its own.
 * The quantity test writes further documents under numbers of their own, so the shared ones stay
 * as they were and the tests do not depend on each other's order.
 */
#include "fiscal/screens/item_grids/grade_nota.h"
#include "fiscal/screens/item_grids/itens_nota.h"

#include "core/db/conexao.h"

#include "teste_main.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using ui::Grade;
using C = ColunaNota;

namespace {

// The values in valores fill the ? marks of the statement in order. The empty default serves the
// statements below that carry their values as literals.
void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    c.executar(sql, valores);
}

// A status with no value comes back as an empty text, the same as an empty cell, so a caller must
// check that the text is not empty before it compares a cell with it.
QString statusDe(int sps)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.valor(u"SELECT STATUS FROM ztr_status WHERE SPS = ?"_s, {sps}).value_or(QString());
}

constexpr int kDocumento = 72001; // three items, written out of item order
constexpr int kOutro = 72002;     // one item
constexpr int kVazio = 72009;     // no items

// The document's items:
//  1 (key 72011): product 7201, which has two customer part numbers and fiscal
//    codes of its own that differ from the item's; no GTIN; its import row; every
//    tax situation found; no status.
//  2 (key 72012): a product not in the register, an empty GTIN, an ICMS situation
//    not in the table, no import row, no amounts.
//  3 (key 72013): reversed (SIT_REG "X", status 900).
void montarArquivo()
{
    // IGNORE keeps a status 900 that the database already has, with its own text. The text is
    // therefore not sure to be ESTORNADO, which is why completaEstornado reads it back through
    // statusDe instead of writing it out.
    executar(u"INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (900, 'ESTORNADO', 'E')"_s);
    // The type's code and its own Titem differ, so a cell shows which one it read.
    executar(u"REPLACE INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN, Titem, TIPO_ITEM) "
             "VALUES (72, '04', 'PA-04', 'PRODUTO ACABADO')"_s);
    // The four tax tables share key 72 but carry the codes 00, 50, 01 and 08. A cell that read the
    // wrong table, or showed the key in place of the code, would thus differ from the expected
    // text.
    executar(u"REPLACE INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS, TICMS) "
             "VALUES (72, '00', 'TRIBUTADA INTEGRALMENTE', 'ICMS')"_s);
    executar(u"REPLACE INTO fiscalztr_cst_ipi (IDcstIPI, CST_IPI) VALUES (72, '50')"_s);
    executar(u"REPLACE INTO fiscalztr_cst_pis (IDcstPIS, CST_PIS) VALUES (72, '01')"_s);
    executar(u"REPLACE INTO fiscalztr_cst_cofins (IDcstCOFINS, CST_COFINS) VALUES (72, '08')"_s);
    // The product is P-7201, PRODUTO COM DUAS PNS, while item 1 calls it C-1, ITEM UM. The full
    // grid shows the item's words and the short grid the product's, so the two sources must stay
    // different here.
    executar(u"REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, CEST, GENERO, EXTIPI, orig, IdTITEN) "
             "VALUES (7201, 'P-7201', 'PRODUTO COM DUAS PNS', '1111111', '84', '001', '2', 72)"_s);
    // Item 2 points at product 99999, which must not exist for the missing-product rows to mean
    // anything.
    executar(u"DELETE FROM SIS_PRODUTO WHERE CODPROD = 99999"_s);
    // Two part numbers for one product would double items 1 and 3 if the read joined this table
    // row by row; completaTresItens expects three rows all the same.
    executar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD) VALUES ('PN-A', 7201), ('PN-B', 7201)"_s);
    // Clears what an earlier run left before the inserts below, and keeps 72009 without items.
    executar(u"DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL IN (72001, 72002, 72009)"_s);
    // Item 3 goes in first, then item 1, then item 2, so that rows shown in the order 1, 2, 3
    // prove a sorted read and not the order of insertion.
    executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, SIT_REG, SPS, CODPROD, cProd, xProd) "
             "VALUES (72001, 72013, 3, 'X', 900, 7201, 'C-3', 'ITEM TRES')"_s);
    // The amounts are picked for their rounding: 12.3456 reads differently with two and with four
    // decimals, and 0.125 lies exactly on half a cent. cEAN is NULL while cEANTrib is filled, so a
    // cell that took one for the other would show.
    executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, SIT_REG, CODPROD, PN_CLIENTE, cProd, "
             "xProd, cEAN, cEANTrib, NCM, EXTIPI, CEST, GENERO, orig, CNPJFab, uCOM, qCom, uTRIB, qTrib, vUnCom, "
             "vProd, vNF, vUnTrib, vDESC, vIPI, vIST, OP_ICMS, IDcstICMS, pICMS, vBC_ICMS, vICMS, IDcstIPI, pIPI, "
             "vUnid, Tipo_IPI, IDcstPIS, qBCProd_PIS, IDcstCOFINS, pCOFINS, OP_CTRL, infAdProd, Rastro) VALUES "
             "(72001, 72011, 1, 'E', 7201, NULL, 'C-1', 'ITEM UM', NULL, '7891000100103', '84433231', '002', "
             "'2222222', '85', '0', '11222333000144', 'UN', 2.5, 'CX', 2.5, 1000.5, 1000.50, 1013.2456, 1000.5, "
             "-0.25, 12.3456, 1.5, 'VENDA', 72, 18, 1000.50, 180.09, 72, 5, 0.125, 'AB', 72, 3, 72, 7.6, 'REVENDA', "
             "'PRIMEIRO ITEM', 'LOTE 7')"_s);
    // cEAN is an empty text here and NULL in item 1, because the full grid tells the two apart.
    // The amounts left out of the column list are NULL.
    executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, SIT_REG, CODPROD, PN_CLIENTE, cProd, "
             "xProd, cEAN, qCom, IDcstICMS) VALUES "
             "(72001, 72012, 2, 'E', 99999, 'PN-ITEM', 'C-2', 'ITEM DOIS', '', 3, 999)"_s);
    // A zero and a NULL stand side by side in one row: vDespAdu must show 0.00 and vIOF nothing.
    executar(u"REPLACE INTO fiscal_arqlf_relnota_import (IDpRNF, vBC_IImport, vDespAdu, vIimport, vIOF) "
             "VALUES (72011, 100.1, 0, 10.01, NULL)"_s);
    // The second document has one item against three, so rows left over from another load would be
    // seen. Its total of 1234.5 needs a thousands mark in the short grid.
    executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, SIT_REG, CODPROD, cProd, xProd, qCom, "
             "vUnCom, vProd) VALUES (72002, 72021, 1, 'E', 7201, 'C-9', 'OUTRO DOCUMENTO', 1, 12.5, 1234.5)"_s);
}

// The grid is a child of janela, which deletes it, so the raw pointer needs no delete. janela must
// stay declared before grade, since members are built in that order and the grid takes the window
// as its parent.
struct GradeTeste {
    QWidget janela;
    Grade *grade = new Grade(&janela);
};

} // namespace

// Slots starting with completa test the full loader, those starting with curta the short one. Qt
// Test runs initTestCase first, and calls a slot once for each row that the slot of the same name
// ending in _data adds.
class tst_ItensNota : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { montarArquivo(); }

    // A document without items still gets its layout: the row count of 1 is the heading row, which
    // linhas() includes and the loader's result does not.
    void completaSemItens()
    {
        GradeTeste t;
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA(*t.grade, kVazio), 0);
        QCOMPARE(t.grade->linhas(), 1);
        QCOMPARE(t.grade->colunas(), 139);
        QCOMPARE(t.grade->texto(0, C::cProd), u"cProd"_s);
    }

    // Row 0 holds the headings, so item n stands in row n. The keys are checked as well as the
    // item numbers, which shows that whole rows were sorted.
    void completaTresItens()
    {
        GradeTeste t;
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA(*t.grade, kDocumento), 3);
        QCOMPARE(t.grade->linhas(), 4);
        for (int linha = 1; linha <= 3; ++linha)
            QCOMPARE(t.grade->texto(linha, C::ITEM), QString::number(linha));
        QCOMPARE(t.grade->texto(1, C::ID), u"72011"_s);
        QCOMPARE(t.grade->texto(2, C::ID), u"72012"_s);
        QCOMPARE(t.grade->texto(3, C::ID), u"72013"_s);
    }

    // The enum positions are cast to int to match addColumn<int>, as QFETCH needs the very type
    // that was declared. The expected texts are plain literals, which Qt Test turns into QString.
    void completaCelulas_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        // Item 1.
        QTest::newRow("item's own code") << 1 << int(C::cProd) << "C-1";
        QTest::newRow("item's own description") << 1 << int(C::NOME_DO_PRODUTO) << "ITEM UM";
        // The cell shows what the item itself holds. A NULL stays empty and is not filled from the
        // product's PN-A or PN-B.
        QTest::newRow("null part number, product has two") << 1 << int(C::PN_CLIENTE) << "";
        // In this grid a quantity takes a decimal comma and no padding, 2.5 becoming 2,5, while
        // amounts take a point and fixed decimals, as in 1000.5000.
        QTest::newRow("quantity plain") << 1 << int(C::QTDE) << "2,5";
        QTest::newRow("taxable quantity plain") << 1 << int(C::QTDE_TRIB) << "2,5";
        QTest::newRow("taxable unit") << 1 << int(C::uTRIB) << "CX";
        QTest::newRow("unit value four decimals") << 1 << int(C::VL_UNITARIO) << "1000.5000";
        QTest::newRow("total two decimals") << 1 << int(C::VL_TOTAL) << "1000.50";
        QTest::newRow("null freight stays empty") << 1 << int(C::VL_FRETE) << "";
        QTest::newRow("negative discount") << 1 << int(C::VL_DESC) << "-0.25";
        // VL_IPI and vIPI are two columns over the same stored 12.3456, one with four decimals and
        // one rounded to 12.35. The IST pair below works the same way with 1.5.
        QTest::newRow("IPI four decimals") << 1 << int(C::VL_IPI) << "12.3456";
        QTest::newRow("IPI two decimals") << 1 << int(C::vIPI) << "12.35";
        QTest::newRow("IST four decimals") << 1 << int(C::VL_IST) << "1.5000";
        QTest::newRow("IST two decimals") << 1 << int(C::vIST) << "1.50";
        QTest::newRow("VL.NF four decimals") << 1 << int(C::VL_NF) << "1013.2456";
        QTest::newRow("taxable unit value") << 1 << int(C::VL_UNITRIB) << "1000.5000";
        QTest::newRow("additional information") << 1 << int(C::INFO_ADICIONAL) << "PRIMEIRO ITEM";
        QTest::newRow("product key") << 1 << int(C::CODPROD) << "7201";
        QTest::newRow("item's EXTIPI, not the product's") << 1 << int(C::EXTIPI) << "002";
        QTest::newRow("item's CEST") << 1 << int(C::CEST) << "2222222";
        QTest::newRow("item's GENERO") << 1 << int(C::GENERO) << "85";
        // The item has no type of its own: the cell goes from the item to product 7201, from there
        // to type 72, and shows its TITEN 04, not its Titem PA-04.
        QTest::newRow("product's item type code") << 1 << int(C::Titem) << "04";
        QTest::newRow("item's origin") << 1 << int(C::Origem) << "0";
        QTest::newRow("null GTIN") << 1 << int(C::cEan) << "SEM GTIN";
        QTest::newRow("manufacturer") << 1 << int(C::CNPJFab) << "11222333000144";
        QTest::newRow("tracking") << 1 << int(C::Rastro) << "LOTE 7";
        QTest::newRow("ICMS field") << 1 << int(C::OP_ICMS) << "VENDA";
        QTest::newRow("ICMS situation code") << 1 << int(C::CST_ICMS) << "00";
        QTest::newRow("ICMS situation key") << 1 << int(C::IDcstICMS) << "72";
        QTest::newRow("ICMS rate") << 1 << int(C::pICMS) << "18.00";
        QTest::newRow("ICMS base") << 1 << int(C::vBC_ICMS) << "1000.50";
        QTest::newRow("ICMS amount") << 1 << int(C::vICMS) << "180.09";
        QTest::newRow("IPI situation code") << 1 << int(C::CST_IPI) << "50";
        QTest::newRow("pBC_IPI holds the IPI rate") << 1 << int(C::pBC_IPI) << "5.00";
        // 0.125 gives 0.13. Rounding a half to the even neighbour, as the quantity total does,
        // would give 0.12.
        QTest::newRow("half a cent rounds up") << 1 << int(C::vUnid) << "0.13";
        QTest::newRow("IPI kind") << 1 << int(C::Tipo_IPI) << "AB";
        QTest::newRow("PIS situation code") << 1 << int(C::CST_PIS) << "01";
        QTest::newRow("PIS base in quantity plain") << 1 << int(C::qBCProd_PIS) << "3";
        QTest::newRow("COFINS situation code") << 1 << int(C::CST_Cofins) << "08";
        QTest::newRow("COFINS rate") << 1 << int(C::pCofins) << "7.60";
        QTest::newRow("control field") << 1 << int(C::OP_CTRL) << "REVENDA";
        QTest::newRow("import base") << 1 << int(C::vBC_IImport) << "100.10";
        QTest::newRow("customs expenses zero") << 1 << int(C::vDespAdu) << "0.00";
        QTest::newRow("import duty") << 1 << int(C::vIimport) << "10.01";
        QTest::newRow("null IOF") << 1 << int(C::vIOF) << "";
        QTest::newRow("no status") << 1 << int(C::STATUS_ARVENTIS) << "";
        // Item 2.
        QTest::newRow("missing product: item columns stay") << 2 << int(C::cProd) << "C-2";
        QTest::newRow("missing product: key") << 2 << int(C::CODPROD) << "99999";
        QTest::newRow("missing product: item type empty") << 2 << int(C::Titem) << "";
        QTest::newRow("item's own part number") << 2 << int(C::PN_CLIENTE) << "PN-ITEM";
        QTest::newRow("empty GTIN stays empty") << 2 << int(C::cEan) << "";
        // A key without a row in the tax table empties the code but keeps the item in the list,
        // and the key 999 itself is still shown.
        QTest::newRow("unknown situation: code empty") << 2 << int(C::CST_ICMS) << "";
        QTest::newRow("unknown situation: key shown") << 2 << int(C::IDcstICMS) << "999";
        QTest::newRow("no import row: base") << 2 << int(C::vBC_IImport) << "";
        QTest::newRow("no import row: customs") << 2 << int(C::vDespAdu) << "";
        QTest::newRow("no import row: duty") << 2 << int(C::vIimport) << "";
        QTest::newRow("null amount empty, not 0.00") << 2 << int(C::VL_TOTAL) << "";
        // Item 3.
        QTest::newRow("reversed item listed") << 3 << int(C::NOME_DO_PRODUTO) << "ITEM TRES";
    }

    void completaCelulas()
    {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        GradeTeste t;
        CARREGAR_GRID_ITENS_NOTA(*t.grade, kDocumento);
        QCOMPARE(t.grade->texto(linha, coluna), texto);
    }

    // The expected text is read from the status table. Without the check that it is not empty, a
    // missing status and an empty cell would agree and the test would prove nothing.
    void completaEstornado()
    {
        GradeTeste t;
        CARREGAR_GRID_ITENS_NOTA(*t.grade, kDocumento);
        const QString texto = statusDe(900);
        QVERIFY(!texto.isEmpty());
        QCOMPARE(t.grade->texto(3, C::STATUS_ARVENTIS), texto);
    }

    // Loading again, or over another document, gives the same grid as loading once.
    void completaDuasVezes()
    {
        // The grid um, loaded once, is the reference. dois goes through the one-item document and
        // then twice through the three-item one. The comparison starts at row 0, so the headings
        // must survive the reloads too.
        GradeTeste um;
        CARREGAR_GRID_ITENS_NOTA(*um.grade, kDocumento);
        GradeTeste dois;
        CARREGAR_GRID_ITENS_NOTA(*dois.grade, kOutro);
        CARREGAR_GRID_ITENS_NOTA(*dois.grade, kDocumento);
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA(*dois.grade, kDocumento), 3);
        QCOMPARE(dois.grade->linhas(), um.grade->linhas());
        for (int linha = 0; linha < um.grade->linhas(); ++linha)
            QCOMPARE(dois.grade->textosLinha(linha), um.grade->textosLinha(linha));
    }

    // The short loader returns the quantity total, not a row count, so no items means a default
    // Decimal. The empty list must not raise a message either.
    void curtaSemItens()
    {
        GradeTeste t;
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA_RMX(*t.grade, kVazio), texto::Decimal());
        QCOMPARE(t.grade->linhas(), 1);
        QCOMPARE(t.grade->colunas(), 37);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // The short grid is read through the same ColunaNota positions as the full one, but its
    // amounts use a decimal comma and a point for thousands: 1000.5 with four decimals is
    // 1.000,5000.
    void curtaCelulas_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::newRow("item order") << 2 << int(C::ITEM) << "2";
        QTest::newRow("key") << 1 << int(C::ID) << "72011";
        QTest::newRow("product's code") << 1 << int(C::CODIGO) << "P-7201";
        QTest::newRow("product's name") << 1 << int(C::NOME_DO_PRODUTO) << "PRODUTO COM DUAS PNS";
        QTest::newRow("missing product: no code") << 2 << int(C::CODIGO) << "";
        QTest::newRow("missing product: no name") << 2 << int(C::NOME_DO_PRODUTO) << "";
        QTest::newRow("missing product: part number") << 2 << int(C::PN_CLIENTE) << "PN-ITEM";
        QTest::newRow("missing product: quantity") << 2 << int(C::QTDE) << "3";
        QTest::newRow("item's part number, null") << 1 << int(C::PN_CLIENTE) << "";
        QTest::newRow("quantity") << 1 << int(C::QTDE) << "2,5";
        QTest::newRow("unit value") << 1 << int(C::VL_UNITARIO) << "1.000,5000";
        QTest::newRow("total") << 1 << int(C::VL_TOTAL) << "1.000,50";
        QTest::newRow("discount") << 1 << int(C::VL_DESC) << "-0,25";
        // This position has four decimals in the full grid and two here: 12.3456 becomes 12,35,
        // and VL_NF likewise goes from 1013.2456 to 1.013,25.
        QTest::newRow("IPI two decimals") << 1 << int(C::VL_IPI) << "12,35";
        QTest::newRow("IST two decimals") << 1 << int(C::VL_IST) << "1,50";
        QTest::newRow("VL.NF two decimals") << 1 << int(C::VL_NF) << "1.013,25";
        QTest::newRow("taxable unit value") << 1 << int(C::VL_UNITRIB) << "1.000,5000";
        QTest::newRow("cEanTrib shows the taxable GTIN") << 1 << int(C::cEanTrib) << "7891000100103";
        QTest::newRow("item's EXTIPI") << 1 << int(C::EXTIPI) << "002";
        QTest::newRow("item type's own Titem, not its code") << 1 << int(C::Titem) << "PA-04";
        QTest::newRow("missing product: item type empty") << 2 << int(C::Titem) << "";
        // The full grid writes SEM GTIN for the same NULL; the short one leaves the cell empty.
        QTest::newRow("null GTIN empty") << 1 << int(C::cEan) << "";
        QTest::newRow("reversed item listed") << 3 << int(C::CODIGO) << "P-7201";
    }

    void curtaCelulas()
    {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        GradeTeste t;
        CARREGAR_GRID_ITENS_NOTA_RMX(*t.grade, kDocumento);
        QCOMPARE(t.grade->linhas(), 4);
        QCOMPARE(t.grade->texto(linha, coluna), texto);
    }

    // The outgoing view fills the short grid from the full grid's read: the same rows.
    void curtaDaLeituraCompleta()
    {
        GradeTeste propria;
        const texto::Decimal total = CARREGAR_GRID_ITENS_NOTA_RMX(*propria.grade, kDocumento);
        GradeTeste compartilhada;
        // This overload takes rows that were already read. They are shared and const, so filling a
        // grid cannot change them for another holder.
        const auto itens = std::make_shared<const db::Resultado>(lerItensNota(kDocumento));
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA_RMX(*compartilhada.grade, itens), total);
        QCOMPARE(compartilhada.grade->linhas(), propria.grade->linhas());
        for (int linha = 0; linha < propria.grade->linhas(); ++linha)
            QCOMPARE(compartilhada.grade->textosLinha(linha), propria.grade->textosLinha(linha));
    }

    // Going from three items to one must shrink the grid from four rows to two, and the total must
    // be the new document's alone.
    void curtaOutroDocumento()
    {
        GradeTeste t;
        CARREGAR_GRID_ITENS_NOTA_RMX(*t.grade, kDocumento);
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA_RMX(*t.grade, kOutro).textoSimples(), u"1"_s);
        QCOMPARE(t.grade->linhas(), 2);
        QCOMPARE(t.grade->texto(1, C::ID), u"72021"_s);
        QCOMPARE(t.grade->texto(1, C::VL_UNITARIO), u"12,5000"_s);
        QCOMPARE(t.grade->texto(1, C::VL_TOTAL), u"1.234,50"_s);
    }

    // The total is a whole number: the running sum of the quantities brought to
    // the nearest integer after each item, a half to the even neighbour; a NULL
    // quantity adds nothing.
    void quantidadeTotal_data()
    {
        QTest::addColumn<int>("documento");
        QTest::addColumn<QStringList>("quantidades"); // "" for NULL
        QTest::addColumn<QString>("total");
        QTest::newRow("1,5 + 2,5") << 72031 << QStringList{u"1.5"_s, u"2.5"_s} << "4";
        QTest::newRow("2 + 3,5") << 72032 << QStringList{u"2"_s, u"3.5"_s} << "6";
        QTest::newRow("a null quantity") << 72033 << QStringList{QString(), u"2"_s} << "2";
        QTest::newRow("one half") << 72034 << QStringList{u"0.5"_s} << "0";
        QTest::newRow("four decimals") << 72035 << QStringList{u"0.3333"_s, u"0.6667"_s, u"1.0001"_s} << "2";
        // 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes 4. Rounding once at the end would give 5, so
        // this row shows that rounding happens after each item.
        QTest::newRow("2,5 + 2,5") << 72036 << QStringList{u"2.5"_s, u"2.5"_s} << "4";
        // Item 1 brings 2.5 to 2, item 2 makes it 5, and the NULL of item 3 adds nothing. A single
        // rounding of 5.5 would give 6.
        QTest::newRow("the three items") << kDocumento << QStringList() << "5";
    }

    void quantidadeTotal()
    {
        QFETCH(int, documento);
        QFETCH(QStringList, quantidades);
        QFETCH(QString, total);
        // The shared document is only read. The others are deleted and written anew, with item
        // numbers in list order, because the step-by-step rounding depends on the order.
        // Quantities are bound as decimal text, and an empty one becomes NULL.
        if (documento != kDocumento) {
            executar(u"DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL = ?"_s, {documento});
            for (int i = 0; i < quantidades.size(); ++i)
                executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, ITEM, qCom, SIT_REG) VALUES (?, ?, ?, 'E')"_s,
                         {documento, i + 1, quantidades[i].isEmpty() ? db::Valor::nulo() : db::Valor(quantidades[i])});
        }
        GradeTeste t;
        QCOMPARE(CARREGAR_GRID_ITENS_NOTA_RMX(*t.grade, documento).textoSimples(), total);
        if (documento != kDocumento)
            QCOMPARE(t.grade->linhas(), quantidades.size() + 1);
    }
};

ARV_TEST_MAIN(tst_ItensNota)
#include "tst_itens_nota.moc"
