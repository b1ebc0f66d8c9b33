// The bookkeeping sheet of the three NF-e views on the recording writer, over
// documents of the tests' database: heading and posting line by view, totals
// with nulls, items in item order, fiscal-book lines, the tally and the footer.
#include "fiscal/screens/printed_sheets/ficha_escrituracao.h"


#include "banco_teste.h"
#include "folhas_teste.h"
#include "teste_main.h"

#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace arv::teste;
using namespace Qt::Literals::StringLiterals;

// Lets porTela_data() hold the view as a table column.
Q_DECLARE_METATYPE(arv::fiscal::TelaNfe)

namespace {

using Colunas = std::map<int, QString>;

// Runs a script on the arventis database; the set-up, the overflow test and the clean-up all go
// through it.
void executar(const QString &sql)
{
    BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// 79001: totals in part null, three items stored out of order, three live
// fiscal-book lines and one deleted; 79002: a register row with every total
// null, one item, no fiscal-book line; 79003: items only, no register row.
const QString kDocumentos = uR"(
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM fiscal_arqsf_relnota WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM sis_produto WHERE CODPROD BETWEEN 79001 AND 79010;
DELETE FROM fiscalztr_cst_icms WHERE IDcstICMS = 79001;
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES
  (79003, 'COD-3', 'PRODUTO TRES', 'E'), (79007, 'COD-7', 'PRODUTO SETE', 'E'), (79010, 'COD-10', 'PRODUTO DEZ', 'E');
INSERT INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, SIT_REG) VALUES (79001, '00', 'E');
INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG, vTotPROD, vTotNF, vTotFRETE, vTotSEGURO, vTotDESC, vTotICMS,
  vTotICMSUF_Rem) VALUES (79001, 'E', 1500.00, NULL, NULL, 0, -10.50, 225.30, 12.00), (79002, 'E', NULL, NULL, NULL,
  NULL, NULL, NULL, NULL);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, IDcstICMS, SIT_REG, cProd, uCOM, qCom, vUnCom,
  vProd, NCM, CFOP, vICMS, vNF) VALUES
  (79001, 790010, 10, 79010, 79001, 'E', 'C10', 'UN', 1.0000, 10.0000, 10.00, '84713012', '5102', 1.80, 10.00),
  (79001, 790003, 3, 79003, 79001, 'E', 'C3', 'UN', 2.5000, 100.0000, 250.00, '84713012', '5102', 45.00, 250.00),
  (79001, 790007, 7, 79007, NULL, 'R', 'C7', 'PC', NULL, 20.0000, 20.00, '84713012', '5102', NULL, 20.00),
  (79001, 790099, 1, 79003, 79001, 'X', 'CX', 'UN', 9.0000, 9.0000, 81.00, '84713012', '5102', NULL, 81.00),
  (79002, 790201, 1, 79003, 79001, 'E', 'C3', 'UN', 1.0000, 5.0000, 5.00, '84713012', '5102', NULL, 5.00),
  (79003, 790301, 1, 79003, 79001, 'E', 'C3', 'UN', 1.0000, 5.0000, 5.00, '84713012', '5102', NULL, 5.00);
INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRnf, SIT_REG, CFOP_E, COD_INF_ITEM, vCONTABIL, VL_BC_ICMS, AlIQ_ICMS,
  VL_ICMS, VL_IPI, VL_PIS, VL_COFINS) VALUES
  (79001, 790003, 'E', '5102', 'INF3', 250.00, 250.00, 18.0000, 100.00, 10.00, 1.65, 1234567.89),
  (79001, 790010, 'E', '5102', NULL, 10.00, 10.00, 18.0000, NULL, NULL, NULL, 0),
  (79001, 790007, 'E', '5102', NULL, 20.00, NULL, NULL, 50.50, 2.25, 0.35, NULL),
  (79001, 790003, 'X', '5102', NULL, 99.00, NULL, NULL, 1000.00, 1000.00, 1000.00, 1000.00);
)"_s;

// Stands in for the open NF-e screen: the sheet reads its labels from this map. Look-alike labels
// get different values, such as 2611 in LBLAAMM and 2612 in mAAMM, so the printed text shows which
// one a view used. The caller owns the source and may change valores between printings.
std::unique_ptr<FonteTeste> fonte(TelaNfe tela, const QString &nrFiscal, const QString &tpNF)
{
    auto f = std::make_unique<FonteTeste>(tela);
    f->valores = {
        {u"LBLNR_FISCAL"_s, nrFiscal},
        {u"LBLNR_DF"_s, u"000123"_s},
        {u"LBLdhEmi"_s, u"2026-11-20T10:15:00-03:00"_s},
        {u"LBLEMITENTE"_s, u"EMIT"_s},
        {u"LBLDESTINATARIO"_s, u"DEST"_s},
        {u"LBLtpNF"_s, tpNF},
        {u"LBLTIPO_NF"_s, u"TIPO NF"_s},
        {u"LBLRMX"_s, u"9180"_s},
        {u"LBLRMR"_s, u"6180"_s},
        {u"LBLTLDF"_s, u"1"_s},
        {u"LBLLDF"_s, u"LIVRO DE SAIDAS"_s},
        {u"LBLNATUREZA_OPERACAO"_s, u"VENDA"_s},
        {u"LBLOPERACAO_ESPECIFICA"_s, u"VENDA NORMAL"_s},
        {u"LBLTIPO_PRENOTA"_s, u"PRENOTA"_s},
        {u"LBLIDF_EM"_s, u"0"_s},
        {u"LBLIDENTIFICA_EMITENTE"_s, u"0- Emissão própria"_s},
        {u"LBLIDENTIFICAO_EMISSOR"_s, u"0- Emissão (E)"_s},
        {u"LBLnAEF"_s, u"44"_s},
        {u"LBLAAMM"_s, u"2611"_s},
        {u"mAAMM"_s, u"2612"_s},
        {u"LBLTIPO_TLDF"_s, u"SAIDA"_s},
        {u"LBLNFe_EMITIDAPOR"_s, u"USUARIO-20/11/2026-10:15:00"_s},
        {u"LBLFC_DT_HR_XML"_s, u"XML-21/11/2026-09:00:00"_s},
    };
    return f;
}

// Prints the whole sheet onto the recorder. Each test uses a fresh recorder, since texts, footers
// and ends are read from all that it holds.
void imprimir(EscritorGravador &e, const FonteTeste &f)
{
    DOCIMPR_AEF_DETALHADO(e, f);
}

// The printed line whose item at a column is `texto`; its columns with their texts.
Colunas linhaCom(const EscritorGravador &e, int coluna, const QString &texto)
{
    // The first matching line wins, so callers choose a column and text that identify the line
    // they want.
    for (const LinhaImpressa &l : linhasImpressas(e))
        if (l.colunas.count(coluna) && l.colunas.at(coluna) == texto)
            return l.colunas;
    // No match gives an empty map. Tests of absence check empty(); the others use at(), which
    // throws on a missing column instead of comparing against an empty text.
    return {};
}

// Position of the first printed text that begins with the given words, or -1, which the tests use
// to show that a line was not printed.
int indice(const QStringList &t, const QString &inicio)
{
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i).startsWith(inicio))
            return i;
    return -1;
}

} // namespace

// Prints the bookkeeping sheet onto a recording writer and checks the result line by line and
// column by column. fonte() supplies the screen's labels, while totals, items and fiscal-book
// lines come from the rows inserted by initTestCase(). The document number chooses the case: 79001
// is the full one, 79002 has a register row with null totals, 79003 has items only, and
// transbordo() adds 79004 itself. cleanupTestCase() removes all of them, so new test documents
// should stay within 79001 to 79010.
class tst_FichaEscrituracao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The script deletes its own number range before inserting, so rows left by an interrupted run
    // do not collide with the new ones.
    void initTestCase() { executar(kDocumentos); }

    void porTela_data()
    {
        QTest::addColumn<TelaNfe>("tela");
        QTest::addColumn<QString>("tpNF");
        QTest::addColumn<QString>("titulo");
        // An empty text means that no posting line is expected, and porTela() then looks for the
        // next line three places higher.
        QTest::addColumn<QString>("lancamento");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("emitido");
        QTest::addColumn<QString>("aamm");
        const QString propria = u"   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe PROPRIO  >>> 000123  -  2026-11-20T10:15:00-03:00"_s;
        const QString terceiro =
            u"   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe TERCEIRO  >>> 000123  -  2026-11-20T10:15:00-03:00"_s;
        const QString rmx = u"LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:79001        RMX .: 9180"_s;
        const QString rmr = u"RMERC-Recebimento de Mercadoria     Nr Fiscal .:79001        RMR .: 6180"_s;
        const QString emitido = u"Emitido Por .:USUARIO-20/11/2026-10:15:00"_s;
        const QString xml = u"Entrada do Arquivo XML Por .:XML-21/11/2026-09:00:00"_s;
        QTest::newRow("propria saida") << TelaNfe::PropriaSaida << u"1"_s << propria << rmx << u"DEBITO"_s
                                       << u"FarlfDet01"_s << emitido << u"2611"_s;
        // Without a document type the own outgoing view prints no posting line and the tally word
        // changes from DEBITO to CREDITO. The third-party view below keeps both its RMR line and
        // its word with or without a type.
        QTest::newRow("propria saida sem tipo") << TelaNfe::PropriaSaida << QString() << propria << QString()
                                                << u"CREDITO"_s << u"FarlfDet01"_s << emitido << u"2611"_s;
        // The incoming view takes its period from mAAMM, hence 2612, while the outgoing view
        // prints 2611 from LBLAAMM.
        QTest::newRow("propria entrada") << TelaNfe::PropriaEntrada << u"0"_s << propria << rmr << u"CREDITO"_s
                                         << u"FarlfDet01"_s << emitido << u"2612"_s;
        // Type 1 gives CREDITO here but DEBITO in the own outgoing view, so the word depends on
        // the view as well as on the type.
        QTest::newRow("terceiro") << TelaNfe::Terceiro << u"1"_s << terceiro << rmr << u"CREDITO"_s
                                  << u"FarlfDet02"_s << xml << u"2612"_s;
        QTest::newRow("terceiro sem tipo") << TelaNfe::Terceiro << QString() << terceiro << rmr << u"CREDITO"_s
                                           << u"FarlfDet02"_s << xml << u"2612"_s;
    }
    void porTela()
    {
        QFETCH(TelaNfe, tela);
        QFETCH(QString, tpNF);
        QFETCH(QString, titulo);
        QFETCH(QString, lancamento);
        QFETCH(QString, palavra);
        QFETCH(QString, codigo);
        QFETCH(QString, emitido);
        QFETCH(QString, aamm);
        const auto f = fonte(tela, u"79001"_s, tpNF);
        EscritorGravador e;
        imprimir(e, *f);
        const QStringList t = textosImpressos(e);
        QVERIFY(t.at(0).startsWith(u"EMPRESA DEMONSTRAÇÃO LTDAARVENTIS18"_s));
        QCOMPARE(e.operacoes().front().orientacao, impressao::Orientacao::Paisagem);
        QVERIFY(e.papelA4());
        QCOMPARE(t.at(1), QString(177, u'*'));
        QCOMPARE(t.at(2), titulo);
        QCOMPARE(t.at(3), QString(177, u'*'));
        QCOMPARE(t.at(4), u"Emitente >>.:EMIT"_s);
        QCOMPARE(t.at(5), u"Destinatario >>.:DEST"_s);
        // The posting takes three lines: a rule at 6, the text at 7 and a rule at 8. Without it
        // the document lines move up and "Lançamento DF" stands at 6.
        if (lancamento.isEmpty()) {
            QVERIFY(t.at(6).startsWith(u"Lançamento DF.:LIVRO DE SAIDAS   Natureza de Operação.: VENDA"_s));
        } else {
            QVERIFY(t.at(6).startsWith(u"----"_s));
            QCOMPARE(t.at(7), lancamento);
            QVERIFY(t.at(8).startsWith(u"----"_s));
        }
        // The tally heading and its word are separate items of one line, at columns 0 and 40, so
        // the line is found by the first and checked by the second.
        const Colunas tally = linhaCom(e, 0, u"APURAÇÃO DA ESCRITA FISCAL .:"_s);
        QCOMPARE(tally.at(40), palavra);
        QVERIFY(t.contains(u"ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:44   AAMM .:"_s + aamm));
        QVERIFY(t.contains(emitido));
        // The footer is compared as a whole list, so a second footer would fail as well. Its
        // values are the sheet's code, the page number it names and the page on which it stands.
        QCOMPARE(rodapes(e), (std::vector<Rodape>{{codigo, 1, 1}}));
        QCOMPARE(fins(e), 1);
    }

    // The document lines: the posting only with a posting type, the issuer and the
    // type only with their codes.
    void linhasDoDocumento()
    {
        auto f = fonte(TelaNfe::PropriaEntrada, u"79003"_s, u"0"_s);
        EscritorGravador e;
        imprimir(e, *f);
        Colunas l = linhaCom(e, 0, u"Operação Fiscal Especifa (OFE) .:VENDA NORMAL   Prenota.: PRENOTA"_s);
        QVERIFY(!l.empty());
        // The issuer text comes from LBLIDENTIFICAO_EMISSOR, "0- Emissão (E)", and not from
        // LBLIDENTIFICA_EMITENTE, which holds "0- Emissão própria".
        QCOMPARE(linhaCom(e, 0, u"Emitente do Documento.:0- Emissão (E)"_s).at(50),
                 u"Tipo Nf.:TIPO NF"_s);
        // Only the three codes are emptied; the descriptions beside them stay filled. The lines
        // must therefore disappear because of the codes and not for lack of text.
        f->valores[u"LBLTLDF"_s] = QString();
        f->valores[u"LBLIDF_EM"_s] = QString();
        f->valores[u"LBLtpNF"_s] = QString();
        EscritorGravador sem;
        imprimir(sem, *f);
        const QStringList t = textosImpressos(sem);
        QCOMPARE(indice(t, u"Lançamento DF.:"_s), -1);
        QCOMPARE(indice(t, u"Emitente do Documento"_s), -1);
        QCOMPARE(indice(t, u"Tipo Nf.:"_s), -1);
        // With no type the own incoming view also drops its three posting lines, and "Lançamento
        // DF" is gone too, so this line moves up to follow the addressee at 5.
        QCOMPARE(t.at(6), u"Operação Fiscal Especifa (OFE) .:VENDA NORMAL   Prenota.: PRENOTA"_s);
    }

    void totais_data()
    {
        QTest::addColumn<QString>("nrFiscal");
        QTest::addColumn<Colunas>("linha2");
        QTest::addColumn<Colunas>("linha3");
        QTest::addColumn<QString>("totalProduto");
        // The third row of totals when every value is null: twelve cells, 18 columns apart, each
        // printed as 0,00.
        const Colunas nulos3{{0, u"BC PIS.:0,00"_s},     {18, u"Pis.:0,00"_s},      {36, u"PisST.:0,00"_s},
                             {54, u"BCcofins.:0,00"_s},  {72, u"Cofins.:0,00"_s},   {90, u"CofinsST.:0,00"_s},
                             {108, u"FCP.:0,00"_s},      {126, u"FCPST.:0,00"_s},   {144, u"FCPSTRet.:0,00"_s},
                             {162, u"Idest.:0,00"_s},    {180, u"IRemet.:0,00"_s},  {198, u"FCPDest.:0,00"_s}};
        Colunas com3 = nulos3;
        // Only vTotICMSUF_Rem is filled for 79001 in this row; its 12.00 prints as "12".
        com3[180] = u"IRemet.:12"_s;
        // A null and a stored zero print differently: the null freight gives "0,00", the stored
        // zero insurance gives "0". Stored values also lose their trailing zeros, so -10.50 prints
        // as "-10,5" and 225.30 as "225,3".
        QTest::newRow("em parte nulos")
            << u"79001"_s
            << Colunas{{0, u"Frete.:0,00"_s},       {18, u"Seguro.:0"_s},      {36, u"Outras.:0,00"_s},
                       {54, u"Desc.:-10,5"_s},      {72, u"BC ICM.:0,00"_s},   {90, u"ICMS.:225,3"_s},
                       {108, u"IPI.:0,00"_s},       {126, u"IPIDev.:0,00"_s},  {144, u"BCIST.:0,00"_s},
                       {162, u"IST.:0,00"_s},       {180, u"Abat Trib.:0,00"_s}, {198, u"Total Trib.:0,00"_s}}
            << com3 << u"Total Produto.:1500"_s;
        // Unlike the cells of rows 2 and 3, a null product total has no zero text, so the expected
        // text is empty and the cell must be missing.
        QTest::newRow("todos nulos")
            << u"79002"_s
            << Colunas{{0, u"Frete.:0,00"_s},       {18, u"Seguro.:0,00"_s},   {36, u"Outras.:0,00"_s},
                       {54, u"Desc.:0,00"_s},       {72, u"BC ICM.:0,00"_s},   {90, u"ICMS.:0,00"_s},
                       {108, u"IPI.:0,00"_s},       {126, u"IPIDev.:0,00"_s},  {144, u"BCIST.:0,00"_s},
                       {162, u"IST.:0,00"_s},       {180, u"Abat Trib.:0,00"_s}, {198, u"Total Trib.:0,00"_s}}
            << nulos3 << QString();
    }
    void totais()
    {
        QFETCH(QString, nrFiscal);
        QFETCH(Colunas, linha2);
        QFETCH(Colunas, linha3);
        QFETCH(QString, totalProduto);
        const auto f = fonte(TelaNfe::PropriaSaida, nrFiscal, u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        // The line is found by its first cell and then compared as a whole map, so an extra,
        // missing or shifted column fails too.
        QCOMPARE(linhaCom(e, 0, linha2.at(0)), linha2);
        QCOMPARE(linhaCom(e, 0, linha3.at(0)), linha3);
        // Row 1 follows the document lines; "Total NF.:" has no zero text.
        const QStringList t = textosImpressos(e);
        QCOMPARE(indice(t, u"Total NF.:"_s), -1);
        bool achou = false;
        // Column 162 is also used by rows 2 and 3, for "IST.:" and "Idest.:", so the text is
        // needed as well to pick out row 1.
        for (const LinhaImpressa &l : linhasImpressas(e))
            if (l.colunas.count(162) && l.colunas.at(162).startsWith(u"Total Produto.:"_s)) {
                achou = true;
                QCOMPARE(l.colunas.at(162), totalProduto);
                // vTotNF is null in both documents, so nothing may stand at column 195 of this
                // row.
                QVERIFY(!l.colunas.count(195));
            }
        // Makes the loop's result count in both directions: 79001 must print the product total,
        // and 79002 must not print it at all.
        QCOMPARE(achou, !totalProduto.isEmpty());
    }

    // No live register row: no totals; the items follow the document lines.
    void semRegistro()
    {
        const auto f = fonte(TelaNfe::PropriaSaida, u"79003"_s, u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        const QStringList t = textosImpressos(e);
        QCOMPARE(indice(t, u"Frete.:"_s), -1);
        // The items do not depend on the register row: 79003 has none and its product is still
        // printed.
        QVERIFY(!linhaCom(e, 50, u"PRODUTO TRES"_s).empty());
    }

    // Items in item order, numbered as printed; a deleted item is left out, a
    // reversed one printed; a null leaves its column empty.
    void itens()
    {
        const auto f = fonte(TelaNfe::Terceiro, u"79001"_s, u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        QStringList nomes;
        QStringList numeros;
        // The items' heading is found by its last checked column, 298, because its first one holds
        // only the common word "Item".
        const Colunas cabecalho = linhaCom(e, 298, u"vTotNF"_s);
        QCOMPARE(cabecalho.at(0), u"Item"_s);
        QCOMPARE(cabecalho.at(196), u" BC"_s);
        QCOMPARE(cabecalho.at(276), u"vIST"_s);
        for (const LinhaImpressa &l : linhasImpressas(e))
            if (l.colunas.count(50) && l.colunas.at(50).startsWith(u"PRODUTO"_s)) {
                nomes << l.colunas.at(50);
                numeros << l.colunas.at(0);
                QCOMPARE(l.tamanho, 6.0);
                QVERIFY(!l.negrito);
            }
        // The rows were inserted as items 10, 3 and 7 and must come out as 3, 7 and 10. The
        // deleted row has item number 1, so it would be printed first if it were not left out.
        QCOMPARE(nomes, (QStringList{u"PRODUTO TRES"_s, u"PRODUTO SETE"_s, u"PRODUTO DEZ"_s}));
        // The printed number is a running count and not the stored item number, so items 3, 7 and
        // 10 show 1, 2 and 3.
        QCOMPARE(numeros, (QStringList{u" 1 "_s, u" 2 "_s, u" 3 "_s}));
        const Colunas tres = linhaCom(e, 50, u"PRODUTO TRES"_s);
        QCOMPARE(tres.at(7), u" 790003 "_s);
        QCOMPARE(tres.at(17), u"COD-3"_s);
        QCOMPARE(tres.at(27), u"C3"_s);
        // Quantities and amounts are printed without trailing zeros and with a space on each side:
        // 2.5000 becomes " 2,5 " and 250.00 becomes " 250 ".
        QCOMPARE(tres.at(100), u" 2,5 "_s);
        QCOMPARE(tres.at(110), u"UN"_s);
        QCOMPARE(tres.at(130), u" 250 "_s);
        QCOMPARE(tres.at(182), u"5102"_s);
        QCOMPARE(tres.at(190), u"00"_s);
        QCOMPARE(tres.at(210), u" 45 "_s);
        QCOMPARE(tres.at(286), u" 250 "_s);
        const Colunas sete = linhaCom(e, 50, u"PRODUTO SETE"_s);
        // Item 7 has a null quantity and no ICMS code, so columns 100 and 190 are not printed at
        // all, while its unit still stands at 110. Unlike the totals, a null here is not shown as
        // 0,00.
        QVERIFY(!sete.count(100));
        QCOMPARE(sete.at(110), u"PC"_s);
        QVERIFY(!sete.count(190));
        // The deleted row is looked for by its own code CX, because it shares its product with
        // item 3 and the name would not tell them apart.
        QVERIFY(linhaCom(e, 27, u"CX"_s).empty());
    }

    // The fiscal-book lines and the tally: live lines only, nulls add nothing.
    void livroEApuracao()
    {
        const auto f = fonte(TelaNfe::PropriaSaida, u"79001"_s, u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        const Colunas cabecalho = linhaCom(e, 115, u"VL CONTABIL"_s);
        QCOMPARE(cabecalho.at(35), u"NOME PRODUTO"_s);
        QCOMPARE(cabecalho.at(131), u"VL BC ICMS "_s);
        QCOMPARE(cabecalho.at(270), u"VL COFINS"_s);
        QStringList numeros;
        // CFOP stands at column 15 in a book line and at 182 in an item line, so this condition
        // picks out the book lines although both show 5102.
        for (const LinhaImpressa &l : linhasImpressas(e))
            if (l.colunas.count(15) && l.colunas.at(15) == u"5102"_s)
                numeros << l.colunas.at(0);
        // Four book rows were inserted and one of them is deleted, so the count must stop at 3.
        QCOMPARE(numeros, (QStringList{u" 1 "_s, u" 2 "_s, u" 3 "_s}));
        // Book lines carry the product name at column 37 and item lines at 50, which keeps this
        // from matching the item line of the same product.
        const Colunas primeira = linhaCom(e, 37, u"PRODUTO TRES"_s);
        QCOMPARE(primeira.at(6), u" 790003 "_s);
        QCOMPARE(primeira.at(23), u"COD-3"_s);
        QCOMPARE(primeira.at(115), u" 250 "_s);
        QCOMPARE(primeira.at(159), u" 100 "_s);
        QCOMPARE(primeira.at(199), u"INF3"_s);
        // VL_ICMS is null for this product, so its column stays empty instead of showing a zero.
        QVERIFY(!linhaCom(e, 37, u"PRODUTO DEZ"_s).count(159));
        const Colunas tally = linhaCom(e, 0, u"ICMS .: "_s);
        // The sums over the live lines are ICMS 100.00 + 50.50 = 150,50, IPI 10.00 + 2.25 = 12,25,
        // PIS 1.65 + 0.35 = 2,00 and COFINS 1234567.89 + 0. The deleted line holds 1000.00 in
        // each, so counting it would show at once. The tally always keeps two decimals and groups
        // thousands, unlike the totals rows.
        QCOMPARE(tally, (Colunas{{0, u"ICMS .: "_s},
                                 {10, u"150,50"_s},
                                 {35, u"IPI .: "_s},
                                 {42, u"12,25"_s},
                                 {70, u"PIS .: "_s},
                                 {77, u"2,00"_s},
                                 {105, u"COFINS .: "_s},
                                 {117, u"1.234.567,89"_s}}));
    }

    // No fiscal-book line: no headings, 0,00 four times, the rest as usual.
    void semLivro()
    {
        const auto f = fonte(TelaNfe::PropriaEntrada, u"79002"_s, u"0"_s);
        EscritorGravador e;
        imprimir(e, *f);
        QVERIFY(linhaCom(e, 115, u"VL CONTABIL"_s).empty());
        const Colunas tally = linhaCom(e, 0, u"ICMS .: "_s);
        // With no line to add, the sums must still print as 0,00 and not be left blank.
        QCOMPARE(tally.at(10), u"0,00"_s);
        QCOMPARE(tally.at(42), u"0,00"_s);
        QCOMPARE(tally.at(77), u"0,00"_s);
        QCOMPARE(tally.at(117), u"0,00"_s);
        const QStringList t = textosImpressos(e);
        // The closing double quote belongs to the printed text and must be kept in the comparison.
        const QString visto = u" - Visto : ____________________________ Data ____/____/____ Hora .:___:___\""_s;
        QVERIFY(t.contains(u"Departamento Fiscal"_s + visto));
        QVERIFY(t.contains(u"Contabilidade Fiscal"_s + visto));
        // Checks the length of the expected text itself, which guards the run of underscores and
        // spaces against an accidental edit.
        QCOMPARE(QString(u"Departamento Fiscal"_s + visto).size(), 94);
        QCOMPARE(rodapes(e), (std::vector<Rodape>{{u"FarlfDet01"_s, 1, 1}}));
    }

    // Without a fiscal number the sheet stops after its document lines: no
    // totals, items, book lines, tally nor footer, and what it printed is sent.
    void semNumero()
    {
        const auto f = fonte(TelaNfe::PropriaSaida, QString(), u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        const QStringList t = textosImpressos(e);
        // The twelve lines are four of heading, two for the parties, three for the posting, then
        // "Lançamento DF", the operation, and the issuer with the document type.
        QCOMPARE(t.size(), 12);
        QCOMPARE(t.at(1), QString(177, u'*'));
        QCOMPARE(t.at(4), u"Emitente >>.:EMIT"_s);
        // The missing number leaves a gap after "Nr Fiscal .:", but the posting line is still
        // printed, with its RMX.
        QCOMPARE(t.at(7), u"LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:        RMX .: 9180"_s);
        QCOMPARE(linhasImpressas(e).back().colunas.at(50), u"Tipo Nf.:TIPO NF"_s);
        QVERIFY(rodapes(e).empty());
        // Stopping early must still end the print job once, although no footer is printed.
        QCOMPARE(fins(e), 1);
    }

    // A long document flows onto further pages with nothing reprinted; the one
    // footer names page 1.
    void transbordo()
    {
        QString itens;
        // Builds 90 rows with ids 7940001 to 7940090. The second marker appears twice, so row 5
        // gets item number 5 and the code L5, by which the checks below find it.
        for (int i = 1; i <= 90; ++i)
            itens += u"(79004, %1, %2, 79003, 'E', 'L%2', 1.00),"_s.arg(7940000 + i).arg(i);
        // Every row ends with a comma, and the last one has to go for the INSERT to be valid.
        itens.chop(1);
        // 79004 has items but no register row, so no totals are printed. Its number lies in the
        // range that cleanupTestCase() deletes, and these rows go with the rest.
        executar(u"INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, SIT_REG, cProd, vProd) VALUES "_s
                 + itens);
        const auto f = fonte(TelaNfe::PropriaSaida, u"79004"_s, u"1"_s);
        EscritorGravador e;
        imprimir(e, *f);
        int ultima = 0;
        int cabecalhos = 0;
        for (const LinhaImpressa &l : linhasImpressas(e)) {
            ultima = std::max(ultima, l.pagina);
            // Adds 1 for each line that contains the heading's text, so the total of 1 checked
            // below means that later pages do not repeat it.
            cabecalhos += l.texto.contains(u"ARVENTIS18"_s);
            // Each line must end within the page: its top plus 20 may not pass 1400. A missed page
            // break would fail here.
            QVERIFY(l.y + 20 <= 1400);
        }
        QVERIFY(ultima >= 2);
        QCOMPARE(cabecalhos, 1);
        QCOMPARE(linhaCom(e, 27, u"L1"_s).at(0), u" 1 "_s);
        // The numbering runs on across the page breaks, so the last item is 90 and does not
        // restart at 1 on a new page.
        QCOMPARE(linhaCom(e, 27, u"L90"_s).at(0), u" 90 "_s);
        // The footer names page 1 but must stand on the last page reached, which is why the third
        // value is ultima.
        QCOMPARE(rodapes(e), (std::vector<Rodape>{{u"FarlfDet01"_s, 1, ultima}}));
        QCOMPARE(fins(e), 1);
    }

    // Deletes the same ranges as the start of kDocumentos. The two lists have to stay equal, or
    // rows of one run would stay behind in the shared database.
    void cleanupTestCase()
    {
        executar(uR"(
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM fiscal_arqsf_relnota WHERE NR_FISCAL BETWEEN 79001 AND 79010;
DELETE FROM sis_produto WHERE CODPROD BETWEEN 79001 AND 79010;
DELETE FROM fiscalztr_cst_icms WHERE IDcstICMS = 79001;
)"_s);
    }
};

// The generated .moc is included after this line because the Q_OBJECT class is declared in this
// .cpp and not in a header.
ARV_TEST_MAIN(tst_FichaEscrituracao)
#include "tst_ficha_escrituracao.moc"
