/*
 * Checks the product annex of the NF-e screen against rows seeded in the test database. The seed
 * is loaded once, and the tests then open the annex by view title and item key, mostly through one
 * helper that takes the window from the recording navigator and owns it. They compare label texts,
 * tax flags, visible tabs and frames, and the import and medicine grids with what the seeded row
 * should give. Window and shared services are dropped after each test, so the tests share only the
 * session and the seeded tables. The load failure test renames one of those tables and must put it
 * back before it checks anything.
 */
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/annexes/anexo_produtos_dados.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Anexo = FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS;

namespace {

// The seed script writes this number out as a literal in its DELETE and INSERT lines, so a change
// here must be made there too.
constexpr qint32 kDocumento = 75001;
// Also a literal in the seed. Its neighbour 75101 is the XML number used for an import that has no
// medicine rows.
constexpr qint32 kXml = 75100;

// The items of document 75001:
//  75011: product 7501 (three customer part numbers), every tax with its
//         situation ("00" ICMS with FCP, "00" IPI, "03" PIS and COFINS), an
//         import row, traceable, a medicine.
//  75012: a product the register lacks, IPI flag "S" without a situation, no
//         import row, every other column NULL.
//  75013: logically deleted.
//  75014: ICMS "30" with no relief reason, PIS "1", COFINS "99", a weapon.
void montarArquivo()
{
    // The script can run again on a used database: REPLACE overwrites the lookup rows, and the
    // item, part number and XML rows are deleted by key before they are inserted. Product 7599 is
    // deleted and not put back, because item 75012 points to it to stand for a product without a
    // register row. The medicine DELETE also covers XML 75101, which must stay empty. Item keys,
    // product codes and amounts are quoted by the expectations below, so a changed value here
    // needs the matching test row changed.
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS) VALUES
  (7501, '00', 'TRIBUTADA INTEGRALMENTE'), (7502, '30', 'ISENTA COM COBRANÇA POR ST');
REPLACE INTO fiscalztr_cst_ipi (IDcstIPI, CST_IPI, NOME_CSTIPI) VALUES (7501, '00', 'ENTRADA COM RECUPERAÇÃO');
REPLACE INTO fiscalztr_cst_pis (IDcstPIS, CST_PIS, NOME_CSTPIS) VALUES
  (7501, '03', 'ALIQUOTA POR UNIDADE'), (7502, '1', 'UM');
REPLACE INTO fiscalztr_cst_cofins (IDcstCOFINS, CST_COFINS, NOME_CSTCOFINS) VALUES
  (7501, '03', 'ALIQUOTA POR UNIDADE'), (7502, '99', 'OUTRAS');
REPLACE INTO fiscalztr_origem (orig, ORIGEM_MERCADORIA) VALUES ('0', 'NACIONAL');
REPLACE INTO fiscalztr_cst_icms_modbc (modBC_ICMS, MODALIDADE_BC) VALUES ('3', 'VALOR DA OPERAÇÃO');
REPLACE INTO fiscalztr_cst_pis_modbc (modBC_Pis, CALC_PIS) VALUES ('1', 'PERCENTUAL');
REPLACE INTO fiscalztr_cst_cofins_modbc (modBC_Cofins, CALC_COFINS) VALUES ('1', 'PERCENTUAL');
REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (7501, 'P-7501', 'PRODUTO DO ANEXO'),
  (7502, 'P-7502', 'OUTRO PRODUTO');
DELETE FROM SIS_PRODUTO WHERE CODPROD = 7599;
DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 7501;
INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD) VALUES ('PN-1', 7501), ('PN-2', 7501), ('PN-3', 7501);
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL = 75001;
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, SIT_REG, CODPROD, PN_CLIENTE, cProd, xProd, cEAN, NCM,
  CEST, CFOP, uCOM, qCom, vUnCom, vProd, vFRETE, uTRIB, qTrib, vUnTrib, orig, Rastro, infAdProd,
  OP_ICMS, IDcstICMS, modBC_ICMS, vBC_ICMS, pICMS, vICMS, pMVAST, UF_ST, FCP, vBC_FCP, pFCP, vFCP, vFCPUFDest,
  OP_IPI, IDcstIPI, vIPI, OP_PIS, IDcstPIS, modBC_Pis, vBC_PIS, pPIS, vPIS, qBCProd_PIS, qBCProd_PISST,
  OP_COFINS, IDcstCOFINS, modBC_Cofins, vBC_COFINS, pCOFINS, vCOFINS, qBCProd_COFINSST, vTrib, EnfAMCV) VALUES
  (75001, 75011, 1, 'E', 7501, 'PN-ITEM', 'C-1', 'NOME DO ITEM', '7891000100103', '84433231',
   '1234567', '5102', 'UN', 1234.5, 0.5, NULL, 0, 'CX', 2.5, 1234.56789, '0', 'S', 'DADOS DO ITEM',
   'S', 7501, '3', 1000.50, 18, 180.09, 40, 'SP', 'S', 1000.50, 2, 20.01, 12.50,
   'S', 7501, 0, 'S', 7501, '1', 1000.50, 1.65, 16.51, 10.5, 10.5,
   'S', 7501, '1', 1000.50, 7.6, 76.04, 10.5, 0, 'M'),
  (75001, 75012, 2, 'E', 7599, NULL, 'C-2', 'NOME PROPRIO', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (75001, 75013, 3, 'X', 7501, NULL, 'C-3', 'APAGADO', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   'S', 7501, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (75001, 75014, 4, 'E', 7502, NULL, 'C-4', 'QUARTO', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   'S', 7502, NULL, NULL, NULL, NULL, NULL, NULL, 'N', NULL, NULL, NULL, NULL,
   'N', NULL, NULL, 'S', 7502, NULL, NULL, NULL, NULL, NULL, NULL,
   'S', 7502, NULL, NULL, NULL, NULL, NULL, NULL, 'A');
REPLACE INTO fiscal_arqlf_relnota_import (IDpRNF, vBC_IImport, vDespAdu, vIimport, vIOF) VALUES
  (75011, 100.10, 0, 10.01, NULL);
DELETE FROM XML_RELNOTA WHERE VNRXML = 75100;
INSERT INTO XML_RELNOTA (VNRXML, ITEM, CODPROD, nDI, dDI, xLocDesemb, UFDesemb, cExportador, nAdicao, nSeqAdic,
  cFabricante, vDescDI, xPed, nItemPed) VALUES
  (75100, 1, 7501, 'DI-001', '2024-03-05', 'SANTOS', 'SP', 'EXP-1', 1, 1, 'FAB-1', 12.50, 'PED-1', '10'),
  (75100, 1, 7501, 'DI-001', NULL, 'SANTOS', 'SP', 'EXP-1', 2, 1, 'FAB-1', NULL, 'PED-1', '10'),
  (75100, 1, 7501, 'DI-001', '2024-03-05', 'SANTOS', 'SP', 'EXP-1', 3, 1, 'FAB-2', 0, 'PED-1', '10'),
  (75100, 2, 7502, 'DI-002', '2024-03-06', 'PARANAGUA', 'PR', 'EXP-2', 1, 1, 'FAB-3', 1, 'PED-2', '20');
DELETE FROM XML_MEDICAMENTO WHERE VNRXML IN (75100, 75101);
INSERT INTO XML_MEDICAMENTO (VNRXML, ITEM, nLote, qLote, dFab, dVal, vMPC) VALUES
  (75100, 1, 'L-01', 10.5, '2024-01-10', '2026-01-10', 99.90),
  (75100, 1, 'L-02', 3, '2024-02-10', NULL, NULL);
)"_s);
}

// Builds the value a view hands to the annex, with the document and its number held fixed so that
// tests vary only title, item and XML import number. Without `xml` the annex gets no import
// number, as from the own views.
AberturaAnexo aberturaDe(QStringView titulo, qint32 item, std::optional<qint32> xml = std::nullopt)
{
    // The values go by position. The 123 is what the header is later expected to show as
    // 000000123.
    return {titulo.toString(), item, kDocumento, 123, std::nullopt, xml};
}

// Gives the text of the label named `rotulo`, or a marker when the annex has no such label.
QString textoDe(const Anexo &a, QStringView rotulo)
{
    // The marker keeps a mistyped label name from passing in the rows that expect an empty text.
    QLabel *l = a.rotulo(rotulo);
    return l ? l->text() : u"<sem rotulo>"_s;
}

// Tells whether the annex left the label on. The name must exist, since the pointer is used
// without a check.
bool visivel(const Anexo &a, QStringView rotulo)
{
    // isHidden() reports the label's own state. isVisible() would be false for the whole annex
    // here, because most tests never show the window.
    return !a.rotulo(rotulo)->isHidden();
}

// The same question for a frame, with the same precondition on the name.
bool quadroVisivel(const Anexo &a, QStringView nome)
{
    // A label inside a hidden frame may still count as visible by its own state, so the tests ask
    // about frames and labels separately.
    return !a.quadro(nome)->isHidden();
}

// Lists the captions of the tabs on offer, in tab order, so one comparison checks both which tabs
// are shown and how they are ordered. A bar with no visible tab gives an empty list.
QStringList abasVisiveis(const QTabWidget *t)
{
    QStringList l;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            l << t->tabText(i);
    return l;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot the rows of its
// `_data` twin. One object serves the whole run, so what a member holds lasts from one slot to the
// next unless cleanup() drops it.
class tst_AnexoDetalheProdutos : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Sole owner of the window last opened by abrir(). Pointers handed to a test die with the next
    // abrir() call or with cleanup().
    std::unique_ptr<Anexo> aberto_;

    // Opens the annex without an opener and gives its window, or null when the opening is refused
    // or the last window recorded is not this annex. A second call destroys the window of the
    // first, so a test must not keep the earlier pointer.
    Anexo *abrir(const AberturaAnexo &a)
    {
        // The old window goes before the navigator's list is cleared, so ultima() below can only
        // mean the window of this call.
        aberto_.reset();
        Servicos::atual().navegador.limpar();
        if (!abrirDetalheProdutos(a, sessao_, nullptr))
            return nullptr;
        // The opening function answers only yes or no, so the window itself has to be fetched from
        // the navigator.
        auto *t = qobject_cast<Anexo *>(Servicos::atual().navegador.ultima());
        // With this attribute left on, closing the window would delete it and aberto_ would delete
        // it a second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        // The cast gives null for a window of another class. The owner is then empty and the
        // caller's QVERIFY or first use shows the failure.
        aberto_.reset(t);
        return t;
    }

private Q_SLOTS:
    // Runs once, before the first test, so the tests rely on the same seeded rows and must leave
    // them as they were.
    void initTestCase() { montarArquivo(); }
    // Runs after each test function and after each of its data rows, also when a check failed.
    void cleanup()
    {
        // The window is destroyed while the services it was opened with still hold their state,
        // and those are cleared afterwards.
        aberto_.reset();
        Servicos::atual().limpar();
    }

    // Every view of the program opens the item annex through the same value.
    void abertura_data()
    {
        // `le` tells whether the title makes the annex read the item. The five known titles read
        // it. A service invoice title, a title in lower case and an empty one do not.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("le");
        QTest::newRow("own incoming") << titulo_vista::PROPRIO_ENTRADA.toString() << true;
        QTest::newRow("own outgoing") << titulo_vista::PROPRIO_SAIDA.toString() << true;
        QTest::newRow("received") << titulo_vista::TERCEIRO.toString() << true;
        QTest::newRow("issuing") << titulo_vista::EMISSAO.toString() << true;
        QTest::newRow("NFC-e, CT-e and correction letter") << titulo_vista::DETALHE.toString() << true;
        QTest::newRow("service invoice view") << u"DETALHE NFSe PROPRIO"_s << false;
        QTest::newRow("another case") << u"detalhe nfe terceiro"_s << false;
        QTest::newRow("no title") << QString() << false;
    }

    // The window opens for an unknown title as well; only the reading depends on it. Caption,
    // selection label and program number are therefore expected in both cases, and the item's
    // fields only when `le` is true.
    void abertura()
    {
        // QFETCH takes the value by column name, so variable and column must be spelled alike.
        QFETCH(QString, titulo);
        QFETCH(bool, le);
        Anexo *a = abrir(aberturaDe(titulo, 75011));
        QVERIFY(a);
        QCOMPARE(a->LBLENTRFORM, titulo);
        QCOMPARE(a->windowTitle(), u"DETALHES DE PRODUTOS E SERVIÇOS -NFe"_s);
        QCOMPARE(a->rotuloSelecao->text(), u"DETALHE-NFe-PRODUTOS"_s);
        QCOMPARE(a->textoPRC(), u"70401"_s);
        QCOMPARE(textoDe(*a, u"LBLcProd"), le ? u"C-1"_s : QString());
        QCOMPARE(a->LBLIDpRNF->text(), le ? u"75011"_s : QString());
        QCOMPARE(a->LBLNR_FISCAL->text(), le ? u"75001"_s : QString());
        // The number 123 is shown filled with zeros to nine digits.
        QCOMPARE(a->LBLNR_DF->text(), le ? u"000000123"_s : QString());
        // The casts give the list one element type, since its members are not all declared as
        // QWidget pointers. The document header is hidden exactly when nothing was read.
        for (QWidget *w : {static_cast<QWidget *>(a->LBLNR_FISCAL), static_cast<QWidget *>(a->LBLNR_DF),
                           static_cast<QWidget *>(a->LBLMNOTAFISCAL)})
            QCOMPARE(w->isHidden(), !le);
        QVERIFY(a->BTCONFIRMAR->isHidden());
        // A load that fails ends the program, so this also shows that an unknown title is no
        // error.
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // The annex stands at the screen's top left corner, over an opener placed away from it.
    void abreNoCanto()
    {
        // Declared before the annex's owner because locals are destroyed in reverse order.
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        // abrir() cannot serve here, as it passes no opener. Its first steps are repeated by hand
        // and ownership goes to a local instead of aberto_.
        aberto_.reset();
        Servicos::atual().navegador.limpar();
        QVERIFY(abrirDetalheProdutos(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011), sessao_, abridor.get()));
        auto *a = qobject_cast<Anexo *>(Servicos::atual().navegador.ultima());
        QVERIFY(a);
        a->setAttribute(Qt::WA_DeleteOnClose, false);
        // Gone before its opener, which would take it along.
        const std::unique_ptr<Anexo> dono(a);
        a->show();
        // The position is read only once the window is on the screen, since the window system may
        // still move it before that.
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(teste::naTela(a).topLeft(), QPoint(0, 0));
    }

    void semItemEscolhidoNaoAbre()
    {
        AberturaAnexo a = aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011);
        // Only the item key is removed; title and document stay valid, so the refusal can come
        // from nothing else.
        a.IDpRNF.reset();
        QVERIFY(!abrirDetalheProdutos(a, sessao_, nullptr));
        // A refusal must not leave a window in the navigator either.
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
    }

    // A view the annex does not know reads nothing: the fixed tabs, and the
    // specific-product tab of a kind never set.
    void vistaDesconhecidaNaoLe()
    {
        // The item key is valid, so the empty result comes from the title alone.
        Anexo *a = abrir(aberturaDe(u"DETALHE NFSe PROPRIO", 75011));
        QCOMPARE(abasVisiveis(a->TABPRODUTO), QStringList({u"DADOS"_s, u"TRIBUTOS"_s, u"+DETALHES"_s}));
        QCOMPARE(abasVisiveis(a->TABTRIBUTOS), QStringList());
        // ESPECIFICO stays because the kind flag was never set. For item 75012, which is read and
        // has no kind, the flag becomes NAO and the tab goes.
        QCOMPARE(abasVisiveis(a->TABDETPROD), QStringList({u"DADOS ADICIONAIS"_s, u"ESPECIFICO"_s}));
        for (const char *q : {"FRAESPECIFICO_MEDICAMENTO", "FRAESPECIFICO_ARMA", "FRAESPECIFICO_COMBUSTIVEL"})
            QVERIFY(!quadroVisivel(*a, QString::fromLatin1(q)));
        QCOMPARE(a->GRIDIMPORTA->colunas(), 12);
        // The single row is the heading.
        QCOMPARE(a->GRIDIMPORTA->linhas(), 1);
    }

    // Each row names an item, a label and the text expected in it. Amounts are written with a dot
    // for thousands and a comma for decimals, so 1234.5 under the four-decimal mask reads
    // 1.234,5000.
    void carga_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("texto");
        // Masks of the product group.
        QTest::newRow("quantity, four decimals") << 75011 << u"LBLqCom"_s << u"1.234,5000"_s;
        QTest::newRow("unit price, ten decimals") << 75011 << u"LBLvUnCom"_s << u"0,5000000000"_s;
        QTest::newRow("taxable unit price, ten decimals") << 75011 << u"LBLvUnTrib"_s << u"1.234,5678900000"_s;
        QTest::newRow("taxable quantity") << 75011 << u"LBLqTrib"_s << u"2,5000"_s;
        // NULL and zero must stay apart: vProd is NULL and shows nothing, while vFRETE is 0 and
        // shows 0,00.
        QTest::newRow("null amount is empty") << 75011 << u"LBLvProd"_s << QString();
        QTest::newRow("zero amount shows zero") << 75011 << u"LBLvFrete"_s << u"0,00"_s;
        // The register holds PN-1 to PN-3 for this product, yet the number kept on the item itself
        // is shown.
        QTest::newRow("item's own part number") << 75011 << u"LBLPN_CLIENTE"_s << u"PN-ITEM"_s;
        // The item row carries NOME DO ITEM, so this text can only come from the product register.
        QTest::newRow("register's name, not the item's") << 75011 << u"LBLxProd"_s << u"PRODUTO DO ANEXO"_s;
        QTest::newRow("item number") << 75011 << u"LBLnItem"_s << u"1"_s;
        QTest::newRow("additional data") << 75011 << u"LBLinfAdProd"_s << u"DADOS DO ITEM"_s;
        QTest::newRow("origin code") << 75011 << u"LBLorig"_s << u"0"_s;
        QTest::newRow("origin text") << 75011 << u"LBLORIGEM_MERCADORIA"_s << u"NACIONAL"_s;
        // ICMS.
        QTest::newRow("ICMS code as stored") << 75011 << u"LBLCST_ICMS"_s << u"00"_s;
        QTest::newRow("ICMS key") << 75011 << u"LBLIDcstICMS"_s << u"7501"_s;
        QTest::newRow("ICMS name") << 75011 << u"LBLNOME_CSTICMS"_s << u"TRIBUTADA INTEGRALMENTE"_s;
        QTest::newRow("base modality text") << 75011 << u"LBLMODALIDADE_BC"_s << u"VALOR DA OPERAÇÃO"_s;
        QTest::newRow("rate with two decimals") << 75011 << u"LBLpICMS"_s << u"18,00"_s;
        QTest::newRow("ICMS value") << 75011 << u"LBLvICMS"_s << u"180,09"_s;
        // A bare value passes through no mask: 40 stays 40, where the rate above turns 18 into
        // 18,00.
        QTest::newRow("margin shown bare") << 75011 << u"LBLPMVAST"_s << u"40"_s;
        QTest::newRow("ST state as stored") << 75011 << u"LBLUF_ST"_s << u"SP"_s;
        QTest::newRow("FCP value") << 75011 << u"LBLvFCP"_s << u"20,01"_s;
        // Stored as 12.50 and shown without the trailing zero.
        QTest::newRow("destination FCP bare") << 75011 << u"LBLvFCPUFDEST"_s << u"12,5"_s;
        // IPI, PIS, COFINS and totals.
        QTest::newRow("zero IPI") << 75011 << u"LBLvIPI"_s << u"0,00"_s;
        QTest::newRow("PIS code as stored") << 75011 << u"LBLCST_PIS"_s << u"03"_s;
        QTest::newRow("PIS calculation") << 75011 << u"LBLCALC_PIS"_s << u"PERCENTUAL"_s;
        QTest::newRow("PIS rate") << 75011 << u"LBLpPIS"_s << u"1,65"_s;
        QTest::newRow("PIS quantity bare") << 75011 << u"LBLqBCprod_PIS"_s << u"10,5"_s;
        QTest::newRow("PIS-ST quantity bare") << 75011 << u"LBLqBCprod_PISST"_s << u"10,5"_s;
        // The same 10.5 as in the two PIS rows above, here through a two-decimal mask.
        QTest::newRow("COFINS-ST quantity masked") << 75011 << u"LBLqBCprod_CofinsST"_s << u"10,50"_s;
        QTest::newRow("COFINS calculation") << 75011 << u"LBLCALC_Cofins"_s << u"PERCENTUAL"_s;
        QTest::newRow("zero tax total") << 75011 << u"LBLvTrib"_s << u"0,00"_s;
        // The import values come from their own table, which has a row for 75011 only among the
        // seeded items.
        QTest::newRow("import base") << 75011 << u"LBLvBC_IImport"_s << u"100,10"_s;
        QTest::newRow("zero customs expenses") << 75011 << u"LBLvDespAdu"_s << u"0,00"_s;
        QTest::newRow("null IOF") << 75011 << u"LBLvIOF"_s << QString();
        // An item whose product the register lacks, and of NULLs.
        QTest::newRow("no register row: empty name") << 75012 << u"LBLxProd"_s << QString();
        // The item row of 75012 does hold the name NOME PROPRIO, but the label above stays empty
        // for want of a register row. The code is taken from the item and still shows.
        QTest::newRow("its own code") << 75012 << u"LBLcProd"_s << u"C-2"_s;
        QTest::newRow("null quantity") << 75012 << u"LBLqCom"_s << QString();
        // The IPI flag of this item is S while its situation key is NULL, so there is no key to
        // show.
        QTest::newRow("null IPI key") << 75012 << u"LBLIDcstIPI"_s << QString();
        QTest::newRow("no import row") << 75012 << u"LBLvBC_IImport"_s << QString();
        QTest::newRow("null origin") << 75012 << u"LBLORIGEM_MERCADORIA"_s << QString();
        // A code of one digit stays one digit.
        QTest::newRow("PIS 1 not 01") << 75014 << u"LBLCST_PIS"_s << u"1"_s;
    }

    // The annex is opened anew for each row, so a label is checked without traces of another item.
    void carga()
    {
        QFETCH(int, item);
        QFETCH(QString, rotulo);
        QFETCH(QString, texto);
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, item));
        QCOMPARE(textoDe(*a, rotulo), texto);
    }

    void itemLidoUmaVez()
    {
        // Three part numbers of the product give one row still.
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Calls the reader directly, without a window. A join to the three part numbers could give
        // three rows, and PN-ITEM shows that none of them replaced the item's own number.
        const std::optional<db::Linha> l = lerItemAnexo(c, 75011);
        QVERIFY(l);
        QCOMPARE(l->texto(u"PN_CLIENTE"), u"PN-ITEM"_s);
        // This row exists with SIT_REG X, where the live items have E.
        QVERIFY(!lerItemAnexo(c, 75013)); // deleted
        QVERIFY(!lerItemAnexo(c, 75999)); // none
    }

    // The flags are those left in the annex after loading. A missing tax flag becomes N, while a
    // missing trace or product kind becomes NAO.
    void flags_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("icms");
        QTest::addColumn<QString>("fcp");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("pis");
        QTest::addColumn<QString>("cofins");
        QTest::addColumn<QString>("rastro");
        QTest::addColumn<QString>("especifico");
        QTest::addColumn<QString>("importacao");
        // The import flag has no column of its own in the seeded item: it is S here because 75011
        // has a row in the import table, and N for the two items without one.
        QTest::newRow("every tax") << 75011 << "S" << "S" << "S" << "S" << "S" << "S" << "M" << "S";
        // IPI "S" without its situation is laid out as no IPI item.
        QTest::newRow("nulls") << 75012 << "N" << "N" << "N" << "N" << "N" << "NAO" << "NAO" << "N";
        QTest::newRow("without IPI") << 75014 << "S" << "N" << "N" << "S" << "S" << "NAO" << "A" << "N";
    }

    void flags()
    {
        QFETCH(int, item);
        Anexo *a = abrir(aberturaDe(titulo_vista::TERCEIRO, item));
        // QTEST compares with the named data column directly, so these need no QFETCH.
        QTEST(a->mOP_ICMS, "icms");
        QTEST(a->mFCP, "fcp");
        QTEST(a->mOP_IPI, "ipi");
        QTEST(a->mOP_PIS, "pis");
        QTEST(a->mOP_COFINS, "cofins");
        QTEST(a->mRASTRO, "rastro");
        QTEST(a->mENFAMCV, "especifico");
        QTEST(a->mIMPORTACAO, "importacao");
        // No seeded item sets ISSQN, and the flag is N for the three of them.
        QCOMPARE(a->mISSQN, u"N"_s);
    }

    // The expected tabs follow from the flags. Item 75014 has ICMS, PIS and COFINS at S and IPI at
    // N, which gives three tax tabs, and its kind A brings ESPECIFICO without import or trace
    // tabs.
    void abas_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("tributos");
        QTest::addColumn<QStringList>("detalhes");
        QTest::addColumn<QString>("tributoAtual");
        QTest::newRow("every tax, import, traced medicine")
            << 75011 << QStringList{u"ICMS"_s, u"IPI"_s, u"PIS"_s, u"COFINS"_s, u"I Importação"_s}
            << QStringList{u"DADOS ADICIONAIS"_s, u"IMPORTAÇÃO"_s, u"RASTREABILIDADE"_s, u"ESPECIFICO"_s} << u"ICMS"_s;
        QTest::newRow("no tax, no kind") << 75012 << QStringList() << QStringList{u"DADOS ADICIONAIS"_s} << QString();
        QTest::newRow("no IPI, a weapon") << 75014 << QStringList{u"ICMS"_s, u"PIS"_s, u"COFINS"_s}
                                          << QStringList{u"DADOS ADICIONAIS"_s, u"ESPECIFICO"_s} << u"ICMS"_s;
    }

    void abas()
    {
        QFETCH(int, item);
        QFETCH(QStringList, tributos);
        QFETCH(QStringList, detalhes);
        QFETCH(QString, tributoAtual);
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_ENTRADA, item));
        QCOMPARE(abasVisiveis(a->TABPRODUTO), QStringList({u"DADOS"_s, u"TRIBUTOS"_s, u"+DETALHES"_s}));
        QCOMPARE(abasVisiveis(a->TABTRIBUTOS), tributos);
        QCOMPARE(abasVisiveis(a->TABDETPROD), detalhes);
        // Hiding tabs must not move the starting point: the annex opens on the first tab of each
        // bar.
        QCOMPARE(a->TABPRODUTO->tabText(a->TABPRODUTO->currentIndex()), u"DADOS"_s);
        QCOMPARE(a->TABDETPROD->tabText(a->TABDETPROD->currentIndex()), u"DADOS ADICIONAIS"_s);
        // Item 75012 shows no tax tab, so no current one is expected of it.
        if (!tributoAtual.isEmpty())
            QCOMPARE(a->TABTRIBUTOS->tabText(a->TABTRIBUTOS->currentIndex()), tributoAtual);
        // ISSQN, export, returned IPI and interstate sharing are never offered.
        for (const QString &nunca : {u"ISSQN"_s, u"Ipi Devolvido"_s, u"I.IntEstadual"_s})
            QVERIFY(!abasVisiveis(a->TABTRIBUTOS).contains(nunca));
        QVERIFY(!abasVisiveis(a->TABDETPROD).contains(u"EXPORTAÇÃO"_s));
    }

    // The situation code of a tax decides which frames and labels are laid out for it. The same
    // code can lay out differently by tax, as "03" does for PIS and COFINS.
    void quadrosDosCodigos()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011));
        // ICMS "00" with FCP: its frame with base, rate and value, FCP shown, no ST.
        QVERIFY(quadroVisivel(*a, u"FRACST_ICMS"));
        QVERIFY(quadroVisivel(*a, u"FRAICMS"));
        QVERIFY(quadroVisivel(*a, u"FRAICMS_FCP"));
        QVERIFY(!quadroVisivel(*a, u"FRAICMSST"));
        // QVERIFY2 prints the label's name on failure; a plain QVERIFY in a loop would not tell
        // which one it was.
        for (const char *r : {"LBLMODALIDADE_BC", "LBLpICMS", "LBLvBC_ICMS", "LBLvICMS", "LBLMICMS_1"})
            QVERIFY2(visivel(*a, QString::fromLatin1(r)), r);
        for (const char *r : {"LBLpRedBC_ICMS", "LBLPMVAST", "LBLmodBC", "LBLvBC_IST", "LBLMICMS_2"})
            QVERIFY2(!visivel(*a, QString::fromLatin1(r)), r);
        // IPI "00": its frame stands empty.
        QVERIFY(quadroVisivel(*a, u"FRAIPI"));
        // Its text is filled all the same: carga() finds 0,00 in this label. Filling a label and
        // showing it are separate matters.
        QVERIFY(!visivel(*a, u"LBLvIPI"));
        QVERIFY(!quadroVisivel(*a, u"FRAIPI_PERCENTUAL"));
        // PIS "03" shows four pairs, COFINS "03" none.
        QVERIFY(quadroVisivel(*a, u"FRAPIS"));
        for (const char *r : {"LBLCALC_PIS", "LBLvBC_PIS", "LBLpPIS", "LBLvPIS"})
            QVERIFY2(visivel(*a, QString::fromLatin1(r)), r);
        QVERIFY(!visivel(*a, u"LBLvAliqProd_Pis"));
        QVERIFY(!quadroVisivel(*a, u"FRAPISST"));
        QVERIFY(!quadroVisivel(*a, u"FRACOFINS"));
        // The medicine kind shows its frames only; the import tab its taxes.
        QVERIFY(quadroVisivel(*a, u"FRAESPECIFICO_MEDICAMENTO"));
        QVERIFY(!quadroVisivel(*a, u"FRAESPECIFICO_ARMA"));
        QVERIFY(quadroVisivel(*a, u"FRAIMPOSTO_IMPORTACAO"));
        QVERIFY(quadroVisivel(*a, u"FRAIMPORTACAO"));

        // From here `a` is another window; the one checked above has been destroyed.
        a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75014));
        // ICMS "30" without a relief reason: no ICMS frame, the ST frame with its four pairs.
        QVERIFY(!quadroVisivel(*a, u"FRAICMS"));
        QVERIFY(quadroVisivel(*a, u"FRAICMSST"));
        for (const char *r : {"LBLmodBC_IST", "LBLpIST", "LBLpRedBC_IST", "LBLPMVASTST", "LBLMODALIDADE_BCST"})
            QVERIFY2(visivel(*a, QString::fromLatin1(r)), r);
        QVERIFY(!visivel(*a, u"LBLUF_ST"));
        QVERIFY(quadroVisivel(*a, u"FRAICMSST_FCPST"));
        QVERIFY(!quadroVisivel(*a, u"FRAICMSST_FCPRet"));
        // PIS "1" is not "01": nothing beyond its situation; COFINS "99": the calculation only.
        QVERIFY(!quadroVisivel(*a, u"FRAPIS"));
        // The frame is on for the calculation label alone, and the base beneath it stays hidden.
        QVERIFY(quadroVisivel(*a, u"FRACOFINS"));
        QVERIFY(visivel(*a, u"LBLCALC_Cofins"));
        QVERIFY(!visivel(*a, u"LBLvBC_COFINS"));
        // The kind comes from EnfAMCV, which is A for this item and M for 75011.
        QVERIFY(quadroVisivel(*a, u"FRAESPECIFICO_ARMA"));
        QVERIFY(!quadroVisivel(*a, u"FRAESPECIFICO_MEDICAMENTO"));
    }

    // Each opening is a screen of its own: nothing of the item before is left.
    void segundaAberturaComecaVazia()
    {
        // Item 75011 fills labels that 75012 has NULL, which makes this order the one that would
        // show leftovers.
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011));
        QCOMPARE(textoDe(*a, u"LBLORIGEM_MERCADORIA"), u"NACIONAL"_s);
        a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75012));
        QCOMPARE(textoDe(*a, u"LBLcProd"), u"C-2"_s);
        QCOMPARE(textoDe(*a, u"LBLORIGEM_MERCADORIA"), QString());
        QCOMPARE(textoDe(*a, u"LBLMODALIDADE_BC"), QString());
        QCOMPARE(abasVisiveis(a->TABTRIBUTOS), QStringList());
        // A deleted item after a loaded one: nothing is shown, no flag is left.
        a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75013));
        // The deleted row itself holds a product, the code C-3 and ICMS S with a situation, so an
        // empty label, flag and tab bar prove it was not read.
        QCOMPARE(textoDe(*a, u"LBLcProd"), QString());
        // Empty, not N: N is what a read item without the tax gets.
        QCOMPARE(a->mOP_ICMS, QString());
        QCOMPARE(abasVisiveis(a->TABTRIBUTOS), QStringList());
    }

    // The XML has three rows of product P-7501 under item 1 and one of P-7502 under item 2. An
    // item of 0 in these rows stands for no item filter.
    void importacoesXml_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("linhas");
        QTest::newRow("the item's product and number") << u"P-7501"_s << 1 << 3;
        QTest::newRow("any product, any item") << QUALQUER_PRODUTO.toString() << 0 << 4;
        QTest::newRow("any product, item 2") << QUALQUER_PRODUTO.toString() << 2 << 1;
        QTest::newRow("product, any item") << u"P-7502"_s << 0 << 1;
        // Both filters must hold together: P-7502 exists only under item 2, so asking for it under
        // item 1 gives nothing.
        QTest::newRow("product of another item") << u"P-7502"_s << 1 << 0;
    }

    void importacoesXml()
    {
        QFETCH(QString, codigo);
        QFETCH(int, item);
        QFETCH(int, linhas);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Turns the 0 of the data table into an absent value, which is how the reader is told to
        // take any item.
        const std::optional<qint32> numero = item ? std::optional<qint32>(item) : std::nullopt;
        QCOMPARE(lerImportacoesXml(c, kXml, codigo, numero).linhas(), linhas);
    }

    void gradesXml()
    {
        // The received view hands its XML import number: the grids load after the item.
        Anexo *a = abrir(aberturaDe(titulo_vista::TERCEIRO, 75011, kXml));
        ui::Grade *g = a->GRIDIMPORTA;
        QCOMPARE(g->colunas(), 12);
        // The heading and the three rows of item 1. The fourth row of the same XML belongs to item
        // 2 and is left out.
        QCOMPARE(g->linhas(), 4);
        QCOMPARE(g->textosLinha(0), QStringList({u"nDI"_s, u"dDI"_s, u"xLocDesemb"_s, u"UFDesemb"_s, u"cDesemb"_s,
                                                 u"cExportador"_s, u"nAdicao"_s, u"nSeqAdic"_s, u"cFabricante"_s,
                                                 u"vDescDI"_s, u"xPed"_s, u"nItemPed"_s}));
        // Dates come out day first and 12.50 loses its trailing zero. The empty fifth text is
        // cDesemb, which the seed does not fill.
        QCOMPARE(g->textosLinha(1), QStringList({u"DI-001"_s, u"05/03/2024"_s, u"SANTOS"_s, u"SP"_s, QString(),
                                                 u"EXP-1"_s, u"1"_s, u"1"_s, u"FAB-1"_s, u"12,5"_s, u"PED-1"_s,
                                                 u"10"_s}));
        QCOMPARE(g->texto(2, 1), QString()); // a null date
        QCOMPARE(g->texto(2, 6), u"2"_s);
        // The same record has a NULL discount, which shows as empty and not as zero.
        QCOMPARE(g->texto(2, 9), QString());
        for (int linha = 1; linha <= 3; ++linha)
            QCOMPARE(g->texto(linha, 4), QString());
        ui::Grade *m = a->GRIDMEDICAMENTO;
        QCOMPARE(m->colunas(), 6);
        // The heading and the two lots seeded for item 1.
        QCOMPARE(m->linhas(), 3);
        QCOMPARE(m->textosLinha(0), QStringList({u"ITEM"_s, u"NUMERO DO LOTE"_s, u"QTDE LOTE"_s, u"FABRICAÇÃO"_s,
                                                 u"VALIDADE"_s, u"PRECO MAXIMO"_s}));
        QCOMPARE(m->textosLinha(1), QStringList({u"1"_s, u"L-01"_s, u"10,5"_s, u"10/01/2024"_s, u"10/01/2026"_s,
                                                 u"99,9"_s}));
        // The second lot has neither validity nor maximum price, and both cells stay empty.
        QCOMPARE(m->textosLinha(2), QStringList({u"1"_s, u"L-02"_s, u"3"_s, u"10/02/2024"_s, QString(), QString()}));
        // Loading again shows the records once.
        a->CARREGAR_GRIDIMPORTACAO();
        a->CARREGAR_GRIDMEDICAMENTO();
        // A load that appended would leave 7 rows here and 5 in the medicine grid.
        QCOMPARE(g->linhas(), 4);
        QCOMPARE(m->linhas(), 3);
    }

    void gradesXmlSemNumero()
    {
        // No XML import number (the own views): the grids keep their headings.
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011));
        // Only the heading row is there, and the next line shows it already has its captions
        // without a load.
        QCOMPARE(a->GRIDIMPORTA->linhas(), 1);
        QCOMPARE(a->GRIDIMPORTA->texto(0, 0), u"nDI"_s);
        QCOMPARE(a->GRIDMEDICAMENTO->linhas(), 1);
        QCOMPARE(a->GRIDMEDICAMENTO->colunas(), 6);
        // An XML without medicine rows: headings only.
        a = abrir(aberturaDe(titulo_vista::TERCEIRO, 75011, 75101));
        // XML 75101 has its medicine rows deleted by the seed, so the load runs and finds none.
        QCOMPARE(a->GRIDMEDICAMENTO->linhas(), 1);
        QCOMPARE(a->GRIDIMPORTA->linhas(), 1);
    }

    // Makes the item's load fail on a missing table and checks that the failure is logged under
    // its own code and ends the program.
    void falhaDaCargaRegistraSuaEtiqueta()
    {
        // The log is emptied first so that the single row expected below is the one of this
        // failure.
        teste::limparRegistroErros();
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // Item 75011 shows the origin's text from this table, so its load cannot do without it.
        banco.executarScript(u"arventis"_s, u"RENAME TABLE fiscalztr_origem TO tst_origem_fora;"_s);
        // The result is not used: the test looks only at the log and at the end of the program.
        abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 75011));
        // The table comes back before the first check, because a failed QVERIFY or QCOMPARE
        // returns at once and the tests after this one would run without the table.
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_origem_fora TO fiscalztr_origem;"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"T068017"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"EXIBIR_PEDIDO_SELECIONADO"_s);
        // The same program number that textoPRC() gives in abertura().
        QCOMPARE(r[0].texto(u"PRC"), u"70401"_s);
    }

    // The exit is a picture button without caption, at the head of the header frame.
    void sairSemLegenda()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::TERCEIRO, 75011, kXml));
        // Looked up by object name, so the name set on the button is part of what is tested.
        auto *sair = a->findChild<QPushButton *>(u"BTSAIR"_s);
        QVERIFY(sair);
        QCOMPARE(sair->text(), QString());
        QVERIFY(!sair->icon().isNull());
        // With no caption, this name is all a screen reader has to announce.
        QCOMPARE(sair->accessibleName(), u"Sair"_s);
        // It heads the header frame.
        QCOMPARE(sair->parentWidget(), static_cast<QWidget *>(a->FRAOPCAO));
        // Index 0 in the layout is the first place, ahead of the rest of the header.
        QCOMPARE(a->FRAOPCAO->layout()->indexOf(sair), 0);
    }

    // Takes pictures of the main tabs for the item that fills the most of them, and checks the
    // window's size before and after.
    void retrato()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::TERCEIRO, 75011, kXml));
        // The window has to be shown before its size is asked, since showing applies the layout.
        a->show();
        // The window of 12000 by 9000 twips; its wrapped captions may make it taller.
        QCOMPARE(a->width(), 800);
        // At 15 twips to the pixel, 12000 by 9000 gives 800 by 600. The width is exact and the
        // height may grow by up to 100.
        QVERIFY2(a->height() >= 600 && a->height() <= 700, qPrintable(QString::number(a->height())));
        teste::retratar(*a, u"anexo_produtos_dados"_s);
        a->TABPRODUTO->setCurrentIndex(1);
        teste::retratar(*a, u"anexo_produtos_icms"_s);
        // Index 2 is PIS, after ICMS and IPI. The index counts the tabs of the bar, not the
        // visible ones.
        a->TABTRIBUTOS->setCurrentIndex(2);
        teste::retratar(*a, u"anexo_produtos_pis"_s);
        a->TABPRODUTO->setCurrentIndex(2);
        a->TABDETPROD->setCurrentIndex(1);
        teste::retratar(*a, u"anexo_produtos_importacao"_s);
        // Hidden tabs keep their index: this item shows four detail tabs, numbered from 0, yet the
        // medicine's is reached with 4.
        a->TABDETPROD->setCurrentIndex(4);
        teste::retratar(*a, u"anexo_produtos_medicamento"_s);
        // Asked again at the end, since changing tabs can make the window grow; it must still fit
        // a 1024 by 768 screen.
        QVERIFY(a->width() <= 1024 && a->height() <= 768);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc file is included below,
// after the declaration.
ARV_TEST_MAIN(tst_AnexoDetalheProdutos)
#include "tst_anexo_detalhe_produtos.moc"
