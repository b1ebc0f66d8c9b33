/*
 * Checks the three grids of an own NF-e view, inputs, labour and fiscal book, against rows written
 * to the database once. A small test view stands in for the real one and is both the screen the
 * grids belong to and the source of the document number and type. The grids ask it for these when
 * they load, so a test sets them first, loads, and then compares cells by position. The last
 * checks take a table away to see what a failed load records. Services and the error register are
 * shared, so they are cleared between uses.
 */
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"
#include "fiscal/screens/own_nfe_grids/nota_na_vista.h"

#include "core/ui/tela.h"

#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QTest>
#include <QVBoxLayout>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;

namespace {

// An own NF-e view as its grids see it: a screen with its step and process, and
// the document it has on screen.
class VistaTeste final : public ui::Tela, public NotaNaVista {
public:
    // The members' initialisers have already run when this body starts, so both widgets exist when
    // they are added to the layout. They run after the base Tela is built, so the view can already
    // serve as their parent.
    explicit VistaTeste(const db::Sessao &s) : ui::Tela(u'T', 680, s)
    {
        // falhaRegistraEtiquetasDaVista expects this step and the process below in the error
        // record, as 879 and 68001.
        PSE = 879;
        PRC = 68001;
        auto *v = new QVBoxLayout(corpo());
        v->addWidget(industria);
        v->addWidget(livro);
    }
    // Empty means no document on screen. Number and type are declared before the grids because
    // members are built in this order: a grid that asked for them while being built would find
    // them ready.
    std::optional<qint32> nr;
    QString tipo;
    std::optional<qint32> numeroFiscal() const override { return nr; }
    QString tipoNota() const override { return tipo; }

    // The view hands itself over as screen and as document source, and also as the Qt parent,
    // which deletes both widgets.
    QuadroIndustria *industria = new QuadroIndustria(*this, *this, this);
    GradeLivroFiscal *livro = new GradeLivroFiscal(*this, *this, this);
};

// Document 77001: three inputs, the first with no item row, the other two with
// items 2 and 1; three labour items, one of an order missing from the orders;
// three fiscal-book rows (and a deleted one), one of an item without a product.
// Document 77002 has one of each; 77009 none.
void montarArquivo()
{
    // The ranges are deleted before the inserts, so a second run does not double the rows. Several
    // rows are written against the order the grids must show: input 7702 is item 2 and 7703 is
    // item 1, and book item 77013 comes before 77011. Credit and debit amounts of item 77011
    // differ throughout, so a value taken from the wrong side shows. Product 7799 is deleted to
    // leave book item 77012 without one.
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN, TIPO_ITEM) VALUES (77, '04', 'PRODUTO ACABADO');
REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, COD_ITEM, NCM, EXTIPI, CEST, GENERO, cEan, cEanTrib, IdTITEN)
VALUES (7701, 'P-7701', 'PLACA MONTADA', 'CI-7701', '85340000', '01', '1234567', '85', '789100', '789101', 77),
  (7702, 'P-7702', 'COMPONENTE', 'CI-7702', '85419000', NULL, NULL, NULL, NULL, NULL, NULL);
DELETE FROM SIS_PRODUTO WHERE CODPROD = 7799;
DELETE FROM ind_insumos WHERE NR_INS BETWEEN 7701 AND 7709;
DELETE FROM ind_insumos_arqpedido WHERE NR_INS BETWEEN 7701 AND 7709;
INSERT INTO ind_insumos (NR_INS, NR_OP, NR_FISCAL) VALUES (7701, 7701, 77001), (7702, 7701, 77001),
  (7703, 7701, 77001), (7704, 7702, 77002);
INSERT INTO ind_insumos_arqpedido (NR_INS, ITEM, infAdProd, NCM, uCOM, uTRIB, xProd, PN_CLIENTE, qCom, qTrib,
  CODPROD, IdTITEN, vUnCom, vUnTrib, vProd, EXTIPI, CEST, GENERO, ORIG, vFRETE, vSeguro, vDESC, vOUTROS, CFOP,
  IDcstICMS, vBC_ICMS, vICMS, pICMS, IDcstIPI, VBC_IPI, pIPI, vIPI, IDcstPIS, vBC_PIS, pPIS, vPis, IDcstCofins,
  vBC_COFINS, pcofins, vCOFINS, cEan, cEanTrib, vNF) VALUES
  (7702, 2, 'SEGUNDO', '85419000', 'UN', 'UN', 'COMPONENTE B', 'PN-B', 2.5, 2.5, 7702, NULL, 12.5, 12.5, 1234.5,
   NULL, NULL, NULL, '0', NULL, 0, 1.5, NULL, '5124', 1, 1234.5, 222.21, 18, 50, 1234.5, 5, 61.73, 1, 1234.5,
   1.65, 20.37, 1, 1234.5, 7.6, 93.82, NULL, NULL, 1500),
  (7703, 1, 'PRIMEIRO', '85340000', 'PC', 'KG', 'PLACA A', 'PN-A', 1, 0.25, 7701, 77, 100, 400, 100,
   '01', '1234567', '85', '1', 10, 2, 0, 3, '5124', 2, 100, 18, 18, 50, 100, 0, 0, 1, 100, 1.65, 1.65, 1, 100,
   7.6, 7.6, '789100', '789101', 115),
  (7704, 1, NULL, NULL, 'UN', 'UN', 'OUTRO', NULL, 1, 1, 7702, NULL, 1, 1, 1, NULL, NULL, NULL, '0', NULL, NULL,
   NULL, NULL, '5124', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, 1);
DELETE FROM ind_op WHERE NR_OP BETWEEN 7701 AND 7709;
INSERT INTO ind_op (NR_OP, CODPROD, PN_CLIENTE) VALUES (7701, 7701, 'PN-PLACA'), (7702, 7702, NULL);
DELETE FROM ind_maodeobra WHERE NR_IMO BETWEEN 7701 AND 7709;
INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, NR_OP, vTotMaoObra, vTotProd, vTotNF, infAdProd, uCOM, qCom, vUnCom,
  IDcstICMS, vTotBC_ICMS, pICMS, vTotICMS, vTotDesc, IDcstIPI, vTotBC_IPI, pIPI, vTotIPI, IDcstPIS, vTotBC_PIS, pPis,
  vTotPIS, IDcstCofins, vTotBC_Cofins, pCofins, vTotCofins) VALUES
  (7701, 77001, 7701, 500, 1234.5, 1300, 'MONTAGEM', 'UN', 2.5, 12.5, 9, 1234.5, 18, 222.21, NULL, 50, 0, 0, 0,
   1, 1234.5, 1.65, 20.37, 1, 1234.5, 7.6, 93.82),
  (7702, 77001, 7799, 10, 10, 10, NULL, 'H', 1, 10, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (7703, 77001, 7702, 1, 1, 1, NULL, 'UN', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (7704, 77002, 7701, 1, 1, 1, NULL, 'UN', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL);
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL IN (77001, 77002);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, SIT_REG) VALUES
  (77001, 77011, 1, 7701, 'E'), (77001, 77012, 2, 7799, 'E'), (77001, 77013, 3, 7702, 'E'),
  (77002, 77021, 1, 7702, 'E');
DELETE FROM fiscal_arqsf_relnota WHERE NR_FISCAL IN (77001, 77002);
INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRnf, COD_INF_ITEM, CFOP_E, vCONTABIL, vBC_CRED_ICMS, vBC_DEB_ICMS,
  vCRED_ICMS, vDEB_ICMS, pICMS, vBC_CRED_IPI, vBC_DEB_IPI, pIPI, vCRED_IPI, vDEB_IPI, vBC_CRED_PIS, vBC_DEB_PIS, pPIS,
  vCRED_PIS, vDEB_PIS, vBC_CRED_COFINS, vBC_DEB_COFINS, pCOFINS, vCRED_COFINS, vDEB_COFINS, SIT_REG) VALUES
  (77001, 77013, 'INF-3', '5102', 0, 1, 2, 3, 4, 18, 5, 6, 10, 7, 8, 9, 10, 1.65, 11, 12, 13, 14, 7.6, 15, 16, 'E'),
  (77001, 77011, 'INF-1', '5101', 1234.5, 1000, 2000, 180, 360, 18, 1100, 2100, 5, 55, 105, 1200, 2200, 1.65, 19.8,
   36.3, 1300, 2300, 7.6, 98.8, 174.8, 'E'),
  (77001, 77012, NULL, '5101', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'),
  (77001, 77011, 'APAGADO', '5101', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 'X'),
  (77002, 77021, 'INF-9', '1102', 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 'E');
)"_s);
}

} // namespace

class tst_GradesNotaPropria : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Written once for all tests, so a test that disturbs the tables has to put them back.
    void initTestCase() { montarArquivo(); }
    // Runs after each test, also a failed one, and so drops the shutdown that a failed load leaves
    // recorded.
    void cleanup() { Servicos::atual().limpar(); }

    void semDocumentoNadaLe()
    {
        // The view's number stays empty. A load that dropped its filter in this case would list
        // the rows of every document.
        VistaTeste v(sessao_);
        v.industria->carregar();
        QCOMPARE(v.livro->CARREGAR_GRIDFISCAL_ARQSF(), 0);
        // Laid out, and nothing listed: not every document's lines.
        QCOMPARE(v.livro->colunas(), 19);
        QCOMPARE(v.livro->linhas(), 1);
        QCOMPARE(v.industria->GRIDINSUMO->colunas(), 43);
        QCOMPARE(v.industria->GRIDINSUMO->linhas(), 1);
        QCOMPARE(v.industria->GRIDMAODEOBRA->linhas(), 1);
    }

    void semLinhas()
    {
        VistaTeste v(sessao_);
        v.nr = 77009;
        v.tipo = u"1"_s;
        // Document 77009 has no row in the three tables, unlike the test above, where there is no
        // document number at all.
        QCOMPARE(v.industria->GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO(), 0);
        QCOMPARE(v.industria->GRIDMAODEOBRA->CARREGAR_GRIDMAODEOBRA(), 0);
        QCOMPARE(v.livro->CARREGAR_GRIDFISCAL_ARQSF(), 0);
        // The three pointers have different types, and a braced list in a range-for needs a single
        // one, hence the casts.
        for (ui::Grade *g : {static_cast<ui::Grade *>(v.industria->GRIDINSUMO),
                             static_cast<ui::Grade *>(v.industria->GRIDMAODEOBRA), static_cast<ui::Grade *>(v.livro)})
            QCOMPARE(g->linhas(), 1);
        QCOMPARE(v.industria->GRIDINSUMO->texto(0, 0), u"NR_INS"_s);
        QCOMPARE(v.industria->GRIDMAODEOBRA->texto(0, 0), u"NR_IMO"_s);
        QCOMPARE(v.industria->GRIDMAODEOBRA->texto(0, 42), u"VL.Tot NF"_s);
        QCOMPARE(v.livro->texto(0, 18), u"VL COFINS"_s);
        // Finding nothing is not a failure, so no shutdown may be asked for.
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    void layout()
    {
        VistaTeste v(sessao_);
        // With no document set, the loads only lay the grids out, which is enough to check widths
        // and alignments.
        v.industria->carregar();
        v.livro->CARREGAR_GRIDFISCAL_ARQSF();
        ui::Grade *g = v.industria->GRIDINSUMO;
        QCOMPARE(v.industria->title(), u"MAO DE OBRA / INSUMOS"_s);
        QCOMPARE(g->larguraColuna(2), 3500);
        QCOMPARE(g->larguraColuna(12), 6000);
        QCOMPARE(g->alinhamentoColuna(1), ui::Grade::Alinhamento::EsquerdaCentro);
        QCOMPARE(g->alinhamentoColuna(4), ui::Grade::Alinhamento::CentroCentro);
        QCOMPARE(v.livro->larguraColuna(4), 5000);
        QCOMPARE(v.livro->alinhamentoColuna(10), ui::Grade::Alinhamento::CentroCentro);
        QCOMPARE(v.livro->alinhamentoColuna(7), ui::Grade::Alinhamento::EsquerdaCentro);
    }

    void insumos()
    {
        VistaTeste v(sessao_);
        v.nr = 77001;
        ui::Grade *g = v.industria->GRIDINSUMO;
        QCOMPARE(v.industria->GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO(), 3);
        QCOMPARE(g->linhas(), 4); // no spare row
        // The input without item rows first, then by item number.
        QCOMPARE(g->texto(1, 0), u"7701"_s);
        // Input 7701 has no row in ind_insumos_arqpedido, yet it is listed with its key alone. The
        // message names the column that failed.
        for (int c = 1; c < 43; ++c)
            QVERIFY2(g->texto(1, c).isEmpty(), qPrintable(QString::number(c)));
        // The item number decides, not the key: 7703 is item 1 and 7702 is item 2.
        QCOMPARE(g->texto(2, 0), u"7703"_s);
        QCOMPARE(g->texto(3, 0), u"7702"_s);
        const QStringList primeiro = g->textosLinha(2);
        // Commercial and taxable figures sit side by side from column 4: 1 PC and 0,25 KG, then
        // unit prices 100,0000 and 400,0000, both giving the total of 100,00. Quantities have no
        // fixed decimals, unit prices have four and totals two.
        QCOMPARE(primeiro.mid(0, 14),
                 QStringList({u"7703"_s, u"P-7701"_s, u"PLACA A"_s, u"PN-A"_s, u"1"_s, u"PC"_s, u"0,25"_s, u"KG"_s,
                              u"85340000"_s, u"100,0000"_s, u"400,0000"_s, u"100,00"_s, u"PRIMEIRO"_s, u"7701"_s}));
        // Column 21 shows 04, the TITEN of item type 77, and not the key 77 that the input stores.
        QCOMPARE(primeiro.mid(14, 9), QStringList({u"10,00"_s, u"2,00"_s, u"0,00"_s, u"3,00"_s, u"01"_s, u"1234567"_s,
                                                   u"85"_s, u"04"_s, u"1"_s}));
        QCOMPARE(primeiro.at(42), u"115,00"_s);
        const QStringList segundo = g->textosLinha(3);
        QCOMPARE(segundo.at(4), u"2,5"_s);        // quantity with no mask
        QCOMPARE(segundo.at(9), u"12,5000"_s);    // unit price, four decimals
        QCOMPARE(segundo.at(11), u"1.234,50"_s);  // total
        QCOMPARE(segundo.at(14), QString());      // a null freight is empty, not 0,00
        QCOMPARE(segundo.at(15), u"0,00"_s);
        QCOMPARE(segundo.at(21), QString());      // no item type
        QCOMPARE(segundo.at(23), u"1"_s);         // tax situations as stored
        QCOMPARE(segundo.at(25), u"18,00"_s);     // a rate with two decimals
        QCOMPARE(segundo.at(28), u"1.234,50"_s);
        QCOMPARE(segundo.at(40), QString());
        // Loading again shows the rows once.
        QCOMPARE(v.industria->GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO(), 3);
        QCOMPARE(g->linhas(), 4);
    }

    void maoDeObra()
    {
        VistaTeste v(sessao_);
        v.nr = 77001;
        ui::Grade *g = v.industria->GRIDMAODEOBRA;
        QCOMPARE(v.industria->GRIDMAODEOBRA->CARREGAR_GRIDMAODEOBRA(), 3);
        QCOMPARE(g->linhas(), 4);
        const QStringList l = g->textosLinha(1);
        // Labour 7701 reaches its product through order 7701, which also gives the part number.
        // The labour row has one quantity, one unit and one unit price, so each appears twice, in
        // the commercial and in the taxable column. Column 11 is vTotProd, 1.234,50, and not the
        // 500 of vTotMaoObra.
        QCOMPARE(l.mid(0, 14), QStringList({u"7701"_s, u"P-7701"_s, u"PLACA MONTADA"_s, u"PN-PLACA"_s, u"2,5"_s,
                                            u"UN"_s, u"2,5"_s, u"UN"_s, u"85340000"_s, u"12,5000"_s, u"12,5000"_s,
                                            u"1.234,50"_s, u"MONTAGEM"_s, u"7701"_s}));
        // Column 16 is the discount, null in this row and so empty, between costs that read 0,00.
        // Columns 22 and 23 read 0 and 1 here and again for labour 7702, although IDcstICMS is 9
        // here and NULL there, so they do not follow that field.
        QCOMPARE(l.mid(14, 10), QStringList({u"0,00"_s, u"0,00"_s, QString(), u"0,00"_s, u"01"_s, u"1234567"_s,
                                             u"85"_s, u"04"_s, u"0"_s, u"1"_s}));
        // The taxes follow as situation, base, rate and amount: for ICMS the base is 1.234,50, the
        // rate 18,00 and the amount 222,21. The CFOP reads 5.124 with a point, also in the row
        // without an order, while the inputs table stores 5124.
        QCOMPARE(l.mid(24, 19), QStringList({u"1.234,50"_s, u"18,00"_s, u"222,21"_s, u"50"_s, u"0,00"_s, u"0,00"_s,
                                             u"0,00"_s, u"1"_s, u"1.234,50"_s, u"1,65"_s, u"20,37"_s, u"1"_s,
                                             u"1.234,50"_s, u"7,60"_s, u"93,82"_s, u"5.124"_s, u"789100"_s,
                                             u"789101"_s, u"1.300,00"_s}));
        // An order missing from the orders: its product's cells empty, the labour's own shown.
        const QStringList semOrdem = g->textosLinha(2);
        QCOMPARE(semOrdem.at(0), u"7702"_s);
        // These are the cells that depend on the order or its product. Column 13, the product key,
        // is among them because the labour row stores none.
        for (int c : {1, 2, 3, 8, 13, 18, 19, 20, 21, 40, 41})
            QVERIFY2(semOrdem.at(c).isEmpty(), qPrintable(QString::number(c)));
        // A stored discount of zero shows as 0,00, unlike the null one of labour 7703 below.
        QCOMPARE(semOrdem.at(16), u"0,00"_s);
        QCOMPARE(semOrdem.at(11), u"10,00"_s);
        QCOMPARE(semOrdem.at(22), u"0"_s);
        QCOMPARE(semOrdem.at(23), u"1"_s);
        QCOMPARE(semOrdem.at(39), u"5.124"_s);
        // A null discount is empty, the fixed costs read 0,00 on every row.
        QCOMPARE(g->texto(3, 16), QString());
        QCOMPARE(g->texto(3, 14), u"0,00"_s);
    }

    void livroFiscal_data()
    {
        QTest::addColumn<QString>("tipo");
        // Each list holds base, rate and amount for ICMS, IPI, PIS and COFINS. Both sides share
        // one rate: ICMS at 18,00 gives 360,00 on the debit base of 2.000,00 and 180,00 on the
        // credit base of 1.000,00.
        QTest::addColumn<QStringList>("impostos");
        // Columns 6 to 11 and 13 to 18 of the item 77011's row.
        QTest::newRow("outgoing: debit")
            << u"1"_s << QStringList{u"2.000,00"_s, u"18,00"_s, u"360,00"_s, u"2.100,00"_s, u"5,00"_s, u"105,00"_s,
                                     u"2.200,00"_s, u"1,65"_s, u"36,30"_s, u"2.300,00"_s, u"7,60"_s, u"174,80"_s};
        const QStringList credito{u"1.000,00"_s, u"18,00"_s, u"180,00"_s, u"1.100,00"_s, u"5,00"_s, u"55,00"_s,
                                  u"1.200,00"_s, u"1,65"_s, u"19,80"_s, u"1.300,00"_s, u"7,60"_s, u"98,80"_s};
        QTest::newRow("incoming: credit") << u"0"_s << credito;
        QTest::newRow("empty type: credit") << QString() << credito;
        // Only type 1 takes the debit side; an empty or unlisted type falls back to credit instead
        // of failing.
        QTest::newRow("another type: credit") << u"2"_s << credito;
    }

    void livroFiscal()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, impostos);
        VistaTeste v(sessao_);
        // Number and type must be set before the load, because the grid reads them from the view
        // at that moment.
        v.nr = 77001;
        v.tipo = tipo;
        GradeLivroFiscal *g = v.livro;
        // Item 77011 also has a deleted row in the book; counting it would give 4.
        QCOMPARE(g->CARREGAR_GRIDFISCAL_ARQSF(), 3);
        QCOMPARE(g->linhas(), 4);
        // In item-key order, numbered from 1; the deleted row never shows.
        QCOMPARE(g->texto(1, 1), u"77011"_s);
        QCOMPARE(g->texto(2, 1), u"77012"_s);
        QCOMPARE(g->texto(3, 1), u"77013"_s);
        for (int linha = 1; linha <= 3; ++linha)
            QCOMPARE(g->texto(linha, 0), QString::number(linha));
        const QStringList l = g->textosLinha(1);
        QCOMPARE(l.mid(1, 5), QStringList({u"77011"_s, u"5101"_s, u"CI-7701"_s, u"PLACA MONTADA"_s, u"1.234,50"_s}));
        QCOMPARE(l.at(12), u"INF-1"_s);
        // Column 12 holds the item's information code in the middle of the taxes, so the six
        // columns on each side are joined to line up with the twelve expected values.
        QCOMPARE(l.mid(6, 6) + l.mid(13, 6), impostos);
        // An item without a product, and NULL amounts.
        const QStringList semProduto = g->textosLinha(2);
        QCOMPARE(semProduto.at(3), QString());
        // The trailing space is part of the expected text. Only the name gets this filler; the
        // product code beside it stays empty.
        QCOMPARE(semProduto.at(4), u"NÃO LOCALIZADO "_s);
        // Column 12 is in this range too, since this row's information code is also null.
        for (int c = 5; c <= 18; ++c)
            QVERIFY2(semProduto.at(c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(g->texto(3, 5), u"0,00"_s); // zero shows
        QVERIFY(g->isEnabled());
        // Another document of the same view: its own rows only, numbered afresh.
        v.nr = 77002;
        // The same grid is loaded again after the view changed document, so the three earlier rows
        // must be replaced and not added to.
        QCOMPARE(g->CARREGAR_GRIDFISCAL_ARQSF(), 1);
        QCOMPARE(g->linhas(), 2);
        QCOMPARE(g->texto(1, 0), u"1"_s);
        QCOMPARE(g->texto(1, 12), u"INF-9"_s);
    }

    void falhaRegistraEtiquetasDaVista_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("inputs") << u"ind_insumos"_s << 0 << u"Y243065"_s << u"CARREGAR_GRIDPEDIDO_INSUMO "_s;
        // The labour load is recorded with the same tag and name as the inputs load, trailing
        // space included, so those two fields do not tell which of the two grids failed.
        QTest::newRow("labour") << u"ind_maodeobra"_s << 1 << u"Y243065"_s << u"CARREGAR_GRIDPEDIDO_INSUMO "_s;
        QTest::newRow("fiscal book") << u"fiscal_arqsf_relnota"_s << 2 << u"T-0759-00070"_s
                                     << u"CARREGAR_GRIDFISCAL_ARQSF"_s;
    }

    void falhaRegistraEtiquetasDaVista()
    {
        QFETCH(QString, tabela);
        QFETCH(int, grade);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // Emptied first, so that the single record counted below can only come from this load.
        teste::limparRegistroErros();
        VistaTeste v(sessao_);
        v.nr = 77001;
        // With its table renamed away the query fails, while the rest of the database and the
        // error register keep working.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE %1 TO tst_tabela_fora;"_s.arg(tabela));
        if (grade == 0)
            v.industria->GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO();
        else if (grade == 1)
            v.industria->GRIDMAODEOBRA->CARREGAR_GRIDMAODEOBRA();
        else
            v.livro->CARREGAR_GRIDFISCAL_ARQSF();
        // The table must be back before the first check: a failed QVERIFY or QCOMPARE returns from
        // the test at once, and every later test would then miss the table.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"RENAME TABLE tst_tabela_fora TO %1;"_s.arg(tabela));
        // The test service only notes that a shutdown was asked for, so the run goes on and the
        // record can be read.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
        QCOMPARE(r[0].texto(u"PSE"), u"879"_s);
        QCOMPARE(r[0].texto(u"PRC"), u"68001"_s);
    }

    void retrato()
    {
        // Has no checks of its own: it fills the three grids with document 77001, on the debit
        // side, and takes a picture of the view at a fixed size.
        VistaTeste v(sessao_);
        v.nr = 77001;
        v.tipo = u"1"_s;
        v.industria->carregar();
        v.livro->CARREGAR_GRIDFISCAL_ARQSF();
        v.resize(1000, 700);
        teste::retratar(v, u"grades_nota_propria"_s);
    }
};

ARV_TEST_MAIN(tst_GradesNotaPropria)
#include "tst_grades_nota_propria.moc"
