// The fiscal entry statements against the fixture: each filter on both reports, the
// rows a receipt of two volumes and two purchases gives, the rows volumes repeat and
// access keys and deleted rows do not, the counts, the purchases list, the print dispatch and one listing
// of each family on the recording writer.
#include "teste_main.h"

#include "fixture_relatorios_gerais.h"

#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "reports/general/relatorios_gerais_dados.h"
#include "reports/general/relatorios_gerais_impressao.h"

#include <QScopeGuard>

#include <map>

using namespace arv;
using namespace arv::relatorios::gerais;
using namespace Qt::Literals::StringLiterals;
using Op = impressao::EscritorGravador::Operacao;

// The filter travels through QTest's data tables in filtros_data and linhasRepetidas_data, so Qt's
// meta-type system must know it. The macro specialises a template at global scope, which is why it
// stands outside the anonymous namespace and ahead of the class.
Q_DECLARE_METATYPE(arv::relatorios::gerais::FiltroEntradaFiscal)
using Linhas = QList<QStringList>;

namespace {

// Taking column 0 of a result gives the fiscal record numbers in row order with their repeats, so
// a single comparison checks selection, order and multiplicity. value() returns an empty string
// for a cell that a short row lacks, so the comparison fails there instead of the access
// asserting.
QStringList coluna(const Resultado &r, int c)
{
    QStringList l;
    for (const QStringList &linha : r.linhas)
        l << linha.value(c);
    return l;
}

// The period ends default to the blank mask that an untouched date field holds. Only the PERIODO
// cases pass them, and those give the blank mask as the single date instead. The caption in `base`
// tells whether the record's date or the document's date is meant.
texto::EntradasFiltroData datas(const QString &base, const QString &tipo, const QString &data,
                                const QString &inicio = u"__/__/____"_s, const QString &fim = u"__/__/____"_s)
{
    texto::EntradasFiltroData d;
    d.legenda = base;
    d.tipo = tipo;
    d.data = data;
    d.inicio = inicio;
    d.fim = fim;
    return d;
}

// A grid of n rows whose cells say where they stand ("r5c7"); rows in `semRmr` have
// an empty "RMR" cell.
void encher(ui::Grade &g, int colunas, int n, const QList<int> &semRmr = {})
{
    g.definirColunas(colunas);
    std::vector<QStringList> linhas;
    // Rows are numbered from 1 to agree with the row index that definirTexto takes:
    // listagemItensPorAgrupamento overwrites cells of row 1 and expects the untouched ones to read
    // r1c1, r1c2 and so on.
    for (int r = 1; r <= n; ++r) {
        QStringList l;
        for (int c = 0; c < colunas; ++c)
            l << QStringLiteral("r%1c%2").arg(r).arg(c);
        // Only cell 1 is cleared. The rest of the row keeps its text, so whether a listing prints
        // the row turns on that one cell. The grid therefore needs at least two columns when rows
        // are named here.
        if (semRmr.contains(r))
            l[1].clear();
        linhas.push_back(l);
    }
    g.adicionarLinhas(linhas);
}

// The texts printed at column 0 of a page, in order.
QStringList naColuna0(const impressao::EscritorGravador &e, int pagina)
{
    QStringList r;
    // Positions are compared for exact equality with what posicaoColuna returns. Column 0 carries
    // more than the item numbers: subject lines, headings and the listing's code are found there
    // too, which is why callers look up whole texts and not counts of entries.
    for (const Op &o : e.textos())
        if (o.pagina == pagina && o.x == e.posicaoColuna(0))
            r << o.texto;
    return r;
}

// The highest page number among all the recorded operations, not just the texts, or 0 when nothing
// was recorded. It gives a count independent of the one imprimirListagem returns.
int paginas(const impressao::EscritorGravador &e)
{
    int n = 0;
    for (const Op &o : e.operacoes())
        n = std::max(n, o.pagina);
    return n;
}

} // namespace

// The database tests share one loaded fixture and run in declaration order, so a test that changes
// rows which others read must put them back. The rows compras inserts stay for the rest of the
// run, and comprasPagasPelaCadeia picks out its own purchase by its NF-e number. The listing tests
// further down build their grids in memory and print to a recording writer, so they depend on no
// stored rows.
class tst_RelatoriosGeraisDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, not before each one; nothing reloads the fixture in
    // between.
    void initTestCase() { teste::gerais::carregar(); }

    // Each filter on both reports: the fiscal records listed, row by row, in order.
    void filtros_data()
    {
        // The column names and types must match the QFETCH lines of filtros exactly, since QFETCH
        // looks a value up by the variable's name and checks its type.
        QTest::addColumn<FiltroEntradaFiscal>("filtro");
        QTest::addColumn<QStringList>("documentos");
        QTest::addColumn<QStringList>("itens");
        const QString a = u"8661"_s, b = u"8662"_s;
        // The record a: two items, each once for every purchase (two) and volume (two)
        // of its receipt; b: one item, no transport.
        const QStringList so12a{a, a}, so13a = QStringList(8, a);
        // Record a gives 2 rows in report 12, one per volume, and 2 items x 2 purchases x 2
        // volumes = 8 in report 13. Record b adds one to each, so the unfiltered totals are 3 and
        // 9, the same numbers linhasDoRecebimento checks.
        const QStringList todos12 = so12a + QStringList{b}, todos13 = so13a + QStringList{b};
        // Each group of cases starts from a fresh filter; within a group x is changed in place, so
        // a field set for one case stays set for the next. Each row stores its own copy of x, so
        // later changes do not reach it. The order by record number puts a before b.
        auto f = [] {
            FiltroEntradaFiscal x;
            x.ordenar = u"NR FISCAL"_s;
            return x;
        };
        FiltroEntradaFiscal x = f();
        QTest::newRow("no filter") << x << todos12 << todos13;
        x = f();
        x.datas = datas(u"EMISSÃO PRNF"_s, u"DIA/MES/ANO"_s, u"18/03/2024"_s);
        QTest::newRow("record's day") << x << so12a << so13a;
        // The same day as in the case before, now under the document's caption, finds nothing:
        // record a is dated 18/03/2024 but its document 15/03/2024. This shows that the caption
        // chooses which date is compared.
        x.datas = datas(u"EMISSÃO DF"_s, u"DIA/MES/ANO"_s, u"18/03/2024"_s);
        QTest::newRow("document's day, none") << x << QStringList() << QStringList();
        x.datas = datas(u"EMISSÃO DF"_s, u"DIA/MES/ANO"_s, u"15/03/2024"_s);
        QTest::newRow("document's day") << x << so12a << so13a;
        x.datas = datas(u"EMISSÃO PRNF"_s, u"MES/ANO"_s, u"04/2024"_s);
        QTest::newRow("record's month") << x << QStringList{b} << QStringList{b};
        x.datas = datas(u"EMISSÃO DF"_s, u"MES/ANO"_s, u"04/2024"_s);
        QTest::newRow("document's month") << x << QStringList{b} << QStringList{b};
        x.datas = datas(u"EMISSÃO DF"_s, u"ANO"_s, u"2024"_s);
        QTest::newRow("document's year") << x << todos12 << todos13;
        x.datas = datas(u"EMISSÃO PRNF"_s, u"ANO"_s, u"2023"_s);
        QTest::newRow("record's year, none") << x << QStringList() << QStringList();
        // Partial dates match on the parts given: 02/04 finds b, whose document is of 02/04/2024,
        // and below 18/2024 finds a, whose record is of 18/03/2024.
        x.datas = datas(u"EMISSÃO DF"_s, u"DIA/MES"_s, u"02/04"_s);
        QTest::newRow("document's day and month") << x << QStringList{b} << QStringList{b};
        x.datas = datas(u"EMISSÃO PRNF"_s, u"DIA/ANO"_s, u"18/2024"_s);
        QTest::newRow("record's day and year") << x << so12a << so13a;
        // Both ends are included. 18/03 is the date of record a and 03/04 that of record b, so an
        // exclusive bound at either end would lose a row.
        x.datas = datas(u"EMISSÃO PRNF"_s, u"PERIODO"_s, u"__/__/____"_s, u"18/03/2024"_s, u"03/04/2024"_s);
        QTest::newRow("record's period, both ends") << x << todos12 << todos13;
        // The start falls one day after a's document date of 15/03 and the end on b's own date of
        // 02/04, so b alone remains.
        x.datas = datas(u"EMISSÃO DF"_s, u"PERIODO"_s, u"__/__/____"_s, u"16/03/2024"_s, u"02/04/2024"_s);
        QTest::newRow("document's period") << x << QStringList{b} << QStringList{b};
        x.datas = datas(u"EMISSÃO DF"_s, u"TODOS"_s, u"__/__/____"_s);
        QTest::newRow("all dates") << x << todos12 << todos13;

        x = f();
        // The values are the party's type, its code and whether its branches are included. Code
        // 8660 owns record a and code 8661, its branch, record b; the flag joins the two. Type and
        // code must both match, as the last case of the group shows with code 8660 under type 28.
        x.parte = {4, 8660, false};
        QTest::newRow("head office alone") << x << so12a << so13a;
        x.parte = {4, 8661, false};
        QTest::newRow("branch") << x << QStringList{b} << QStringList{b};
        x.parte = {4, 8660, true};
        QTest::newRow("head office and branches") << x << todos12 << todos13;
        x.parte = {28, 8660, false};
        QTest::newRow("foreign supplier of the same code") << x << QStringList() << QStringList();

        x = f();
        x.nrDF = 4521;
        QTest::newRow("suppliers' document") << x << so12a << so13a;
        // Number 4522 stays in the filter while the date is set beside it, so the two conditions
        // apply together: 01/04 finds nothing and 02/04 finds b.
        x.nrDF = 4522;
        x.dtDF = QDate(2024, 4, 1);
        QTest::newRow("document and wrong date") << x << QStringList() << QStringList();
        x.dtDF = QDate(2024, 4, 2);
        QTest::newRow("document and date") << x << QStringList{b} << QStringList{b};
        x = f();
        // With this flag off, the number is looked up among the company's own NF-e. 4522 is found
        // there, once although it has two keys; 4521 is only a supplier's document, so the next
        // case finds none. The filter was rebuilt just above, which also drops the date of the
        // earlier cases.
        x.terceiros = false;
        x.nrDF = 4522;
        QTest::newRow("own document of two keys") << x << QStringList{b} << QStringList{b};
        x.nrDF = 4521;
        QTest::newRow("own document, none") << x << QStringList() << QStringList();

        x = f();
        // The product narrows the two reports differently. The documents report keeps both of a's
        // volume rows, because the record holds the product, while the items report keeps only the
        // matching item: 1 item x 2 purchases x 2 volumes = 4.
        x.codprod = 8661;
        QTest::newRow("product") << x << so12a << QStringList(4, a);
        x = f();
        // Record a's two purchases have stock types 1 and 3. Each type leaves one purchase, so the
        // items report gives 2 items x 1 purchase x 2 volumes = 4 rows of a, and type 1 also keeps
        // b. The documents report has no row per purchase, so a stays at two rows under either
        // type.
        x.te = 1;
        QTest::newRow("stock type 1") << x << todos12 << QStringList{a, a, a, a, b};
        x.te = 3;
        QTest::newRow("stock type 3") << x << so12a << QStringList(4, a);
        x.te = 2;
        QTest::newRow("stock type without purchase") << x << QStringList() << QStringList();
        x = f();
        // Record b is the one on receipt 8662. The two numbers after it find nothing for different
        // reasons: no receipt 9999 exists, while the link to 8669 is marked deleted and must not
        // bring its record in.
        x.rmr = 8662;
        QTest::newRow("receipt") << x << QStringList{b} << QStringList{b};
        x.rmr = 9999;
        QTest::newRow("no such receipt") << x << QStringList() << QStringList();
        x.rmr = 8669;
        QTest::newRow("deleted receipt link") << x << QStringList() << QStringList();
    }
    // Runs each filter through both reports and compares column 0, the fiscal record number, so a
    // wrong order or an extra repeat fails as surely as a wrong record.
    void filtros()
    {
        QFETCH(FiltroEntradaFiscal, filtro);
        QFETCH(QStringList, documentos);
        QFETCH(QStringList, itens);
        QCOMPARE(coluna(listarDocumentosEntrada(filtro), 0), documentos);
        QCOMPARE(coluna(listarItensEntrada(filtro), 0), itens);
    }

    // A deleted NF-e row gives neither number nor date, and its number finds nothing.
    void documentoApagado()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // SIT_REG 'X' marks a row deleted and 'E' a live one; the row itself stays in the table,
        // so this checks that the statements look at the mark.
        b.executarScript(u"arventis"_s, u"UPDATE fiscal_arqlf_nfe_proprio SET SIT_REG = 'X' WHERE NR_FISCAL = 8662"_s);
        // A failing QCOMPARE or QVERIFY returns from the test at once, so the row is restored by a
        // guard and not by a last statement. The guard must be a named variable: an unnamed one
        // would run at the end of its own line.
        const auto volta = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s,
                             u"UPDATE fiscal_arqlf_nfe_proprio SET SIT_REG = 'E' WHERE NR_FISCAL = 8662"_s);
        });
        FiltroEntradaFiscal f;
        f.ordenar = u"NR FISCAL"_s;
        f.terceiros = false;
        const Resultado d = listarDocumentosEntrada(f);
        QCOMPARE(coluna(d, 0), (QStringList{u"8661"_s, u"8661"_s, u"8662"_s}));
        // All three numbers are empty, for two reasons. Record 8661 belongs to a supplier's
        // document, which is not read with terceiros off, and 8662's own NF-e is the deleted one.
        // The records themselves are still listed; compare the end of linhasDoRecebimento, where
        // 8662 shows 000004522 under the same filter.
        QCOMPARE(coluna(d, 5), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(coluna(d, 6), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(coluna(listarItensEntrada(f), 5).last(), QString());
        // With the deleted row out of reach, filtering by its number must drop the record itself,
        // not list it with an empty number.
        f.nrDF = 4522;
        QVERIFY(listarDocumentosEntrada(f).linhas.empty());
        QVERIFY(listarItensEntrada(f).linhas.empty());
    }

    // A half-typed date makes no statement.
    void dataIncompleta()
    {
        FiltroEntradaFiscal f;
        f.datas = datas(u"EMISSÃO DF"_s, u"DIA/MES/ANO"_s, u"15/03/2___"_s);
        // The statement builders are asked directly, because an empty listing alone could not tell
        // a refused filter from a statement that found no rows.
        QVERIFY(!consultaDocumentosEntrada(f));
        QVERIFY(!consultaItensEntrada(f));
    }

    // The receipt of two volumes and two purchases: one document row per volume, one
    // item row per purchase, stock entry and volume; each row read counts, repeats too.
    void linhasDoRecebimento()
    {
        FiltroEntradaFiscal f;
        f.ordenar = u"NR FISCAL"_s;
        const Resultado d = listarDocumentosEntrada(f);
        // Two rows for the two volumes of record 8661 and one for 8662, which has no transport and
        // must still be listed.
        QCOMPARE(d.linhas.size(), size_t(3));
        QCOMPARE(d.quantidade, 3);
        const QStringList &l = d.linhas[0];
        QCOMPARE(l.size(), 21);
        QCOMPARE(l[1], u"8661"_s);
        QCOMPARE(l[2], u"18/03/2024"_s);
        QCOMPARE(l[3], u"FORNECEDOR"_s);
        QCOMPARE(l[4], u"DISTRIBUIDORA MERIDIANO LTDA"_s);
        // Document numbers are padded with zeros to nine digits, dates are day first, and amounts
        // have a dot for thousands and a comma for decimals.
        QCOMPARE(l[5], u"000004521"_s);
        QCOMPARE(l[6], u"15/03/2024"_s);
        QCOMPARE(l[13], u"1.500,00"_s);
        QCOMPARE(l[14], u"1.620,00"_s);
        QCOMPARE(l[15], u"100,00"_s);
        QCOMPARE(l[16], u"0,00"_s);
        QCOMPARE(l[17], u"20,00"_s);
        // The modality as the transport row keeps it: its code.
        QCOMPARE(l[18], u"0"_s);
        // Column 12 comes from the volume and is what tells the two rows of record 8661 apart.
        // Record 8662 has no volume, so its cell is empty.
        QCOMPARE(coluna(d, 12), (QStringList{u"3"_s, u"5"_s, QString()}));
        QCOMPARE(d.linhas[2][14], u"2.469,00"_s);
        // A missing amount prints as an empty cell, unlike the zero of column 16 in the first row,
        // which prints as 0,00.
        QCOMPARE(d.linhas[2][15], QString());

        const Resultado i = listarItensEntrada(f);
        QCOMPARE(i.linhas.size(), size_t(9));
        QCOMPARE(i.quantidade, 9);
        QStringList pares;
        // The key joins product, purchase type and number, and stock entry time. Each key of
        // record 8661 appears twice in a row, once per volume, so the order is product, then
        // purchase, then volume. The last one ends at its slash because record 8662 has no stock
        // entry.
        for (const QStringList &r : i.linhas)
            pares << r[7] + u'/' + r[18] + r[19] + u'/' + r[17];
        const QString p1 = u"86600/CPRA8661/19/03/2024 - 10:30:00"_s, p2 = u"86600/CPRA8662/19/03/2024 - 10:30:00"_s,
                      p3 = u"86610/CPRA8661/19/03/2024 - 10:30:00"_s, p4 = u"86610/CPRA8662/19/03/2024 - 10:30:00"_s;
        QCOMPARE(pares, (QStringList{p1, p1, p2, p2, p3, p3, p4, p4, u"86600/CPRA8663/"_s}));
        const QStringList &p = i.linhas[0];
        QCOMPARE(p.size(), 21);
        QCOMPARE(p[8], u"CABO DE REDE CAT6"_s);
        QCOMPARE(p[9], u"10"_s);
        QCOMPARE(p[10], u"100,00"_s);
        QCOMPARE(p[12], u"60,00"_s);
        QCOMPARE(p[13], u"10,00"_s);
        // Quantity times unit price: 10 x 100,00 = 1.000,00. With the 500,00 of the connector (50
        // x 10,00, in linhasRepetidas_data) this makes the 1.500,00 of the document's row;
        // likewise 60,00 + 40,00 gives its 100,00 and 10,00 + 10,00 its 20,00.
        QCOMPARE(p[14], u"1.000,00"_s);
        QCOMPARE(p[15], u"85444200"_s);
        QCOMPARE(i.linhas[8][10], u"1.234,50"_s);
        QCOMPARE(i.linhas[8][4], u"DISTRIBUIDORA MERIDIANO LTDA"_s);
        QCOMPARE(i.linhas[8][17], QString());
        QCOMPARE(i.linhas[8][18], u"CPRA"_s);

        // Ordered by the document number; the own NF-e once, though its number has two keys.
        f.ordenar = u"NOTA FISCAL"_s;
        f.terceiros = false;
        const Resultado proprios = listarDocumentosEntrada(f);
        // The rows without a number sort ahead of the numbered one. Both belong to record 8661,
        // whose supplier's document is not read with terceiros off, and they still count, so the
        // quantity stays at 3.
        QCOMPARE(coluna(proprios, 5), (QStringList{QString(), QString(), u"000004522"_s}));
        QCOMPARE(proprios.quantidade, 3);
    }

    // The rows the volumes repeat, cell by cell: an item of a record with two volumes
    // is two rows; an own NF-e of two keys is one row in each report, as a supplier's
    // NF-e of one key; the branch's deleted receipt link and deleted transport with
    // its volumes add none. The count is the rows shown.
    void linhasRepetidas_data()
    {
        // Whole rows are compared here, not single columns, so a repeat that differs in one cell
        // from what is expected is caught.
        QTest::addColumn<FiltroEntradaFiscal>("filtro");
        QTest::addColumn<Linhas>("documentos");
        QTest::addColumn<Linhas>("itens");
        const QString meridiano = u"DISTRIBUIDORA MERIDIANO LTDA"_s;
        const QString apta = u"PRENOTA FISCAL DE ENTRADA SEPARADA - APTA A EMISSAO DA NOTA"_s;
        const QStringList documento4522{u"8662"_s, u"8662"_s, u"03/04/2024"_s, u"FORNECEDOR"_s, meridiano,
                                        u"000004522"_s, u"02/04/2024"_s, QString(), QString(), u"1"_s, QString(),
                                        u"1-NF-E NORMAL"_s, QString(), u"2.469,00"_s, u"2.469,00"_s, QString(),
                                        QString(), QString(), QString(), QString(), apta};
        const QStringList item4522{u"8662"_s, u"8662"_s, u"03/04/2024"_s, u"FORNECEDOR"_s, meridiano,
                                   u"000004522"_s, u"02/04/2024"_s, u"86600"_s, u"CABO DE REDE CAT6"_s, u"2"_s,
                                   u"1.234,50"_s, QString(), QString(), QString(), u"2.469,00"_s, u"85444200"_s,
                                   u"0"_s, QString(), u"CPRA"_s, u"8663"_s, apta};
        QStringList documento4521{u"8661"_s, u"8661"_s, u"18/03/2024"_s, u"FORNECEDOR"_s, meridiano,
                                  u"000004521"_s, u"15/03/2024"_s, QString(), QString(), u"1"_s, QString(),
                                  u"1-NF-E NORMAL"_s, u"3"_s, u"1.500,00"_s, u"1.620,00"_s, u"100,00"_s,
                                  u"0,00"_s, u"20,00"_s, u"0"_s, QString(), apta};
        // The second volume changes column 12 alone. Every other cell repeats, the document's
        // amounts included, so adding up a column over the rows shown would count the document
        // twice.
        QStringList documento4521b = documento4521;
        documento4521b[12] = u"5"_s;
        const QStringList conector{u"8661"_s, u"8661"_s, u"18/03/2024"_s, u"FORNECEDOR"_s, meridiano,
                                   u"000004521"_s, u"15/03/2024"_s, u"86610"_s, u"CONECTOR RJ45"_s, u"50"_s,
                                   u"10,00"_s, u"0,00"_s, u"40,00"_s, u"10,00"_s, u"500,00"_s, u"85366990"_s,
                                   u"0"_s, u"19/03/2024 - 10:30:00"_s, u"CPRA"_s, u"8662"_s, apta};

        FiltroEntradaFiscal f;
        f.ordenar = u"NR FISCAL"_s;
        f.rmr = 8662;
        f.terceiros = false;
        QTest::newRow("own NF-e of two keys") << f << Linhas{documento4522} << Linhas{item4522};
        // The same receipt is read first against own NF-e and then against suppliers'. Number 4522
        // is found in both, and the expected rows are the same objects, so the two paths must
        // agree in every cell.
        f.terceiros = true;
        QTest::newRow("supplier's NF-e without a key") << f << Linhas{documento4522} << Linhas{item4522};
        f.rmr = 8661;
        // Product and stock type together cut the 8 item rows of record 8661 to 1 item x 1
        // purchase x 2 volumes = 2. The two are equal in every cell, as the items report shows no
        // volume column, and neither may be merged away. The purchase left by stock type 3 is
        // 8662.
        f.codprod = 8661;
        f.te = 3;
        QTest::newRow("one item of a record of two volumes")
            << f << Linhas{documento4521, documento4521b} << Linhas{conector, conector};
    }
    // Both reports return their rows in a container that is not a QList, so they are copied into
    // Linhas to compare with the fetched columns. The quantity is checked against the expected
    // rows, repeats included.
    void linhasRepetidas()
    {
        QFETCH(FiltroEntradaFiscal, filtro);
        QFETCH(Linhas, documentos);
        QFETCH(Linhas, itens);
        const Resultado d = listarDocumentosEntrada(filtro);
        QCOMPARE(Linhas(d.linhas.begin(), d.linhas.end()), documentos);
        QCOMPARE(d.quantidade, qint32(documentos.size()));
        const Resultado i = listarItensEntrada(filtro);
        QCOMPARE(Linhas(i.linhas.begin(), i.linhas.end()), itens);
        QCOMPARE(i.quantidade, qint32(itens.size()));
    }

    // The record's party is named from the clients' register for type 1 and the
    // suppliers' for type 4; any other type is not found, though its own register
    // holds a party of that code.
    void nomeDaParte_data()
    {
        // The number is the party type written on the fiscal record and used in the filter; the
        // text is the name both reports must print for it.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("client") << 1 << u"CLIENTE PORTO SA"_s;
        QTest::newRow("supplier") << 4 << u"FORNECEDOR PORTO LTDA"_s;
        QTest::newRow("foreign supplier") << 28 << u"NÃO LOCALIZADO NO CADASTRO DE RAZAO"_s;
        QTest::newRow("carrier") << 6 << u"NÃO LOCALIZADO NO CADASTRO DE RAZAO"_s;
    }
    void nomeDaParte()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // Code 8669 goes into four registers under four different names, so the printed name tells
        // which register was read. The record's own type is the only thing that changes from case
        // to case.
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                         "(8669, 'CLIENTE PORTO SA', 1, 'E');"
                         "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
                         "(8669, 'FORNECEDOR PORTO LTDA', 4, 3, 8669, 'E');"
                         "INSERT INTO SIS_RS_FORESTRANGEIRO (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                         "(8669, 'PORT TRADING CO', 28, 'E');"
                         "INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES "
                         "(8669, 'TRANSPORTES PORTO', 'E');"
                         "INSERT INTO fiscal_arqlf (NR_FISCAL, CRS, IDtRS, SIT_REG) VALUES (8669, 8669, %1, 'E');"_s
                             .arg(tipo));
        FiltroEntradaFiscal f;
        f.parte = {tipo, 8669, false};
        // Both results are read before the rows are deleted and compared only afterwards: a
        // failing comparison leaves the test at once, and by then the inserted rows are already
        // gone.
        const QStringList documentos = coluna(listarDocumentosEntrada(f), 4);
        const QStringList itens = coluna(listarItensEntrada(f), 4);
        b.executarScript(u"arventis"_s, u"DELETE FROM fiscal_arqlf WHERE NR_FISCAL = 8669;"
                                        "DELETE FROM SIS_RS_CLIENTE WHERE CRS = 8669;"
                                        "DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 8669;"
                                        "DELETE FROM SIS_RS_FORESTRANGEIRO WHERE CRS = 8669;"
                                        "DELETE FROM SIS_RS_TRANSPORTADORA WHERE CRS = 8669;"_s);
        QCOMPARE(documentos, QStringList{nome});
        // The script above inserts the fiscal record without any item, yet the items report must
        // still give its one row with the party's name.
        QCOMPARE(itens, QStringList{nome});
    }

    // The purchases list: the party's name through the map, the buyer, the first
    // settlement of the expense's first bill, the date filter and the order.
    void compras()
    {
        // Purchase 8663 is marked deleted and must not appear. Expense 866 has two bills: the
        // first is settled twice, by 86602 and 86603, and the second once, by 86604. Only 86602
        // may show, so the other settlements are there to be passed over. Purchase 8662 leaves
        // almost every optional field null.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
            INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'ANA COMPRAS', 'E');
            INSERT INTO ESTOQUE_CPRA (nCPRA, RMR, CRS, TIPO_RS, DT_EM, DT_VCTO, vTotCPRA, MOEDA_ORIGINAL, CFMO, NR_NFE,
                                      DT_NFE, CF_EM, NR_DESPESA, OPERACAO_FINANCEIRA, SIT_TITULO, SPS, SIT_REG) VALUES
              (8661, 8661, 8660, 4, '2024-03-10', '2024-04-10', 1620.00, 'REAL', 1.0000, 4521, '2024-03-15', 7, 866,
               'BOLETO BANCARIO', 'A', 730, 'E'),
              (8662, 8662, 8660, 28, '2024-03-20', '2024-04-01', 99.90, 'DOLAR', 5.1234, NULL, NULL, NULL, NULL, NULL,
               NULL, NULL, 'E'),
              (8663, 8662, 8660, 4, '2024-03-21', '2024-04-01', 1.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
               NULL, 'X');
            INSERT INTO FIN_DESPESA_RELDEBITO (NR_RELDEBITO, NR_DUPLICATA, NR_DESPESA, SIT_REG) VALUES
              (86601, 86611, 866, 'E'), (86602, 86612, 866, 'E');
            INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, NR_DUPLICATA, TIPO_OPFI, FORMA_OPFI, OPFI, DOCUMENTO,
                                              DT_PAGO, vPAGO, SIT_REG) VALUES
              (86602, 1, 86611, 'PAGAMENTO', 'BOLETO', 12, 'BOL 4521/1', '2024-04-10', 810.00, 'E'),
              (86603, 1, 86611, 'PAGAMENTO', 'BOLETO', 12, 'BOL 4521/2', '2024-05-10', 810.00, 'E'),
              (86604, 1, 86612, 'OUTRA', 'OUTRA', 12, 'X', '2024-05-10', 1.00, 'E');
        )"_s);
        FiltroCompras f;
        f.ordenar = u"NR COMPRA"_s;
        std::vector<QStringList> l = listarCompras(f, QDate(2024, 6, 1));
        QCOMPARE(l.size(), size_t(2));
        // The 16 cells of a full purchase. The purchase number is padded to nine digits, the rate
        // is cut from four decimals to three, and the NF-e's number and date share one cell. The
        // payment cells come from settlement 86602, hence 10/04/2024 and 810,00 where the second
        // settlement would give May.
        QCOMPARE(l[0], (QStringList{u"1"_s, u"000008661"_s, u"DISTRIBUIDORA MERIDIANO LTDA"_s, u"10/03/2024"_s,
                                    u"1.620,00"_s, u"REAL"_s, u"1,000"_s, u"000004521 - 15/03/2024"_s, u"ANA COMPRAS"_s,
                                    u"PAGAMENTO"_s, u"BOLETO"_s, u"BOLETO BANCARIO"_s, u"BOL 4521/1"_s,
                                    u"10/04/2024"_s, u"810,00"_s, u"730"_s}));
        // The type picks the register here: type 28 finds the foreign supplier's name, unlike in
        // the fiscal reports, where nomeDaParte expects that type not to be found. The null fields
        // print as empty cells, and the rate 5.1234 as 5,123.
        QCOMPARE(l[1], (QStringList{u"2"_s, u"000008662"_s, u"PACIFIC PARTS CO"_s, u"20/03/2024"_s, u"99,90"_s,
                                    u"DOLAR"_s, u"5,123"_s, QString(), QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString()}));
        // Purchase 8662 is due on 01/04 and 8661 on 10/04, so ordering by due date reverses the
        // order by number.
        f.ordenar = u"VENCIMENTO"_s;
        QCOMPARE(listarCompras(f, QDate(2024, 6, 1))[0][1], u"000008662"_s);
        // Both purchases were issued in March 2024, so the month alone keeps both and the NF-e
        // number does the narrowing. The date filter stays set for the checks below.
        f.datas = datas(u"EMISSÃO"_s, u"MES/ANO"_s, u"03/2024"_s);
        f.nrNFE = 4521;
        QCOMPARE(listarCompras(f, QDate(2024, 6, 1)).size(), size_t(1));
        f.nrNFE.reset();
        f.crs = 9999;
        QVERIFY(listarCompras(f, QDate(2024, 6, 1)).empty());
        f.crs.reset();
        f.normal = false;
        // With normal off, the row at index 1 keeps its running number and nothing else: 1 + 15
        // empty cells, the same 16 columns as a full row.
        QCOMPARE(listarCompras(f, QDate(2024, 6, 1))[1], (QStringList{u"2"_s} + QStringList(15)));
    }

    // A bill settled by the settlement chain carries its payment in the settled-bill
    // row (amount, date, operation) and the movement (document), not on the settlement;
    // a settlement that names the bill itself still shows from its own row. The first
    // settlement of the bill counts, whichever wrote it.
    void comprasPagasPelaCadeia_data()
    {
        // The first column is the script that settles the bills, run after the purchase exists;
        // the second holds the six payment cells expected: type, form, operation, document, date
        // and amount.
        QTest::addColumn<QString>("baixas");
        QTest::addColumn<QStringList>("pagamento");
        // Settlement 86710 names no bill. Two settled-bill rows point to it, one for each bill of
        // the expense, with 1234.56 and 5.00, so the amount and date must be taken for the first
        // bill and not from whichever row is met. The document number is only on the account
        // movement.
        const QString cadeia = u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, IDtBX, SIT_REG) VALUES (86710, 1, 2, 'E');"
                               "INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vPAGO, DT_PAGO, OPFI) VALUES "
                               "(86711, 86710, 1234.56, '2024-04-12', 12), (86712, 86710, 5.00, '2024-04-13', 12);"
                               "INSERT INTO FIN_CONTA_MOVE (cCTA, nBAIXA, vSAQUE, DOCUMENTO) VALUES "
                               "(1, 86710, 1234.56, 'TED 77');"_s;
        // A settlement that carries its own payment data. Its number is left open because the
        // number decides which settlement counts as the first.
        const QString registro = u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, NR_DUPLICATA, TIPO_OPFI, FORMA_OPFI, "
                                 "OPFI, DOCUMENTO, DT_PAGO, vPAGO, SIT_REG) VALUES "
                                 "(%1, 1, 86711, 'PAGAMENTO', 'BOLETO', 12, 'BOL 1', '2024-04-01', 100.00, 'E');"_s;
        // Type and form stay empty because a settlement of the chain has neither.
        const QStringList daCadeia{QString(), QString(), u"BOLETO BANCARIO"_s, u"TED 77"_s, u"12/04/2024"_s,
                                   u"1.234,56"_s};
        const QStringList doRegistro{u"PAGAMENTO"_s, u"BOLETO"_s, u"BOLETO BANCARIO"_s, u"BOL 1"_s, u"01/04/2024"_s,
                                     u"100,00"_s};
        QTest::newRow("cadeia") << cadeia << daCadeia;
        // Settlement numbers give the order: 86705 comes before the chain's 86710 and wins, while
        // 86715 in the next case comes after it and is ignored.
        QTest::newRow("registro antes") << cadeia + registro.arg(86705) << doRegistro;
        QTest::newRow("cadeia antes") << cadeia + registro.arg(86715) << daCadeia;
        // An older settlement that also has a settled-bill row is its own row alone.
        QTest::newRow("registro com linha da duplicata")
            << registro.arg(86705)
                   + u"INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vPAGO, DT_PAGO, OPFI) VALUES "
                     "(86711, 86705, 999.00, '2024-05-01', NULL);"_s
            << doRegistro;
        // The purchase itself has BOLETO BANCARIO as its OPERACAO_FINANCEIRA, yet the operation
        // cell must be empty here. The text therefore comes from the settlement's operation code
        // and is not filled in from the purchase. There is no movement either, so the document is
        // empty too.
        QTest::newRow("sem operacao")
            << u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, IDtBX, SIT_REG) VALUES (86710, 1, 2, 'E');"
               "INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vPAGO, DT_PAGO) VALUES "
               "(86711, 86710, 50.00, '2024-04-12');"_s
            << QStringList{QString(), QString(), QString(), QString(), u"12/04/2024"_s, u"50,00"_s};
        // A settled-bill row whose settlement is gone does not hide the one that stands.
        QTest::newRow("linha sem baixa")
            << u"INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vPAGO, DT_PAGO) VALUES "
               "(86711, 86701, 50.00, '2024-04-12');"_s
                   + registro.arg(86705)
            << doRegistro;
        // Another bill's settlement is not this purchase's payment.
        QTest::newRow("outra duplicata")
            << u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, IDtBX, SIT_REG) VALUES (86710, 1, 2, 'E');"
               "INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vPAGO, DT_PAGO) VALUES "
               "(86712, 86710, 50.00, '2024-04-12');"_s
            << QStringList(6);
    }

    void comprasPagasPelaCadeia()
    {
        QFETCH(QString, baixas);
        QFETCH(QStringList, pagamento);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // Used twice: first to clear what an interrupted run may have left under these keys, then
        // as the guard's work on leaving. The settlement range 86700 to 86799 does not reach the
        // 86602 to 86604 of compras.
        const auto limpar = [&b] {
            b.executarScript(u"arventis"_s, uR"(
                DELETE FROM ESTOQUE_CPRA WHERE nCPRA = 8671;
                DELETE FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = 867;
                DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA BETWEEN 86700 AND 86799;
                DELETE FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA IN (86711, 86712);
                DELETE FROM FIN_CONTA_MOVE WHERE nBAIXA BETWEEN 86700 AND 86799;
            )"_s);
        };
        limpar();
        const auto depois = qScopeGuard(limpar);
        // One purchase whose expense has two bills; 86711 comes first in the relation and is the
        // one whose payment is shown. The case's settlements are appended, so everything goes in
        // as one script.
        b.executarScript(u"arventis"_s, uR"(
            INSERT INTO ESTOQUE_CPRA (nCPRA, CRS, TIPO_RS, DT_EM, vTotCPRA, NR_NFE, NR_DESPESA, OPERACAO_FINANCEIRA,
                                      SIT_REG)
              VALUES (8671, 8660, 4, '2024-03-10', 1234.56, 86710, 867, 'BOLETO BANCARIO', 'E');
            INSERT INTO FIN_DESPESA_RELDEBITO (NR_RELDEBITO, NR_DUPLICATA, NR_DESPESA, SIT_REG) VALUES
              (86701, 86711, 867, 'E'), (86702, 86712, 867, 'E');
        )"_s + baixas);
        FiltroCompras f;
        // The NF-e number keeps out the purchases that compras inserted, so exactly one row is
        // expected.
        f.nrNFE = 86710;
        const std::vector<QStringList> l = listarCompras(f, QDate(2024, 6, 1));
        QCOMPARE(l.size(), size_t(1));
        QCOMPARE(l[0].mid(9, 6), pagamento);
        // The purchase's own total does not follow the payment: it stays the same in the cases
        // where 50,00 or 100,00 was paid.
        QCOMPARE(l[0][4], u"1.234,56"_s);
    }

    // Report and grouping word to listing, or nothing to print.
    void despacho_data()
    {
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<bool>("razao");
        QTest::addColumn<bool>("nota");
        QTest::addColumn<bool>("produto");
        QTest::addColumn<QString>("agrupamento");
        // An empty code stands for no listing at all.
        QTest::addColumn<QString>("codigo");
        struct L {
            const char *nome;
            bool r, n, p;
            const char *palavra, *doc, *itens;
        };
        // Each line serves three reports. Report 12 has a listing for the four groupings without a
        // product and none for the four with one; report 13 has its own listing for all eight. The
        // addRow calls below build the case names from the report number and the name here.
        for (const L &l : {L{"none", false, false, false, "GERAL", "0006-RFEDF", "0010-RFEDFRELNF"},
                           L{"party", true, false, false, "RAZAO", "0008-RFEDFRZ", "0012-RFEDFRELNFRZ"},
                           L{"document", false, true, false, "NOTA", "0007-RFEDFNF", "0011-RFEDFRELNFNOTA"},
                           L{"product", false, false, true, "PRODUTO", "", "0013-RFEDFRELNFPROD"},
                           L{"party+document", true, true, false, "RAZAO+NOTA", "0009-RFEDFRZNF", "0014-RFEDFRELNFRZNF"},
                           L{"party+product", true, false, true, "RAZAO+PRODUTO", "", "0017-RFEDFRELNFRZPROD"},
                           L{"document+product", false, true, true, "NOTA+PRODUTO", "", "0016-RFEDFRELNFNFPROD"},
                           L{"all three", true, true, true, "RAZAO+NOTA+PRODUTO", "", "0015-RFEDFRELNFRZNFP"}}) {
            QTest::addRow("12 %s", l.nome) << u"12"_s << l.r << l.n << l.p << QString::fromLatin1(l.palavra)
                                          << QString::fromLatin1(l.doc);
            QTest::addRow("13 %s", l.nome) << u"13"_s << l.r << l.n << l.p << QString::fromLatin1(l.palavra)
                                          << QString::fromLatin1(l.itens);
            // The stock movement has one listing, whatever the grouping.
            QTest::addRow("30 %s", l.nome) << u"30"_s << l.r << l.n << l.p << QString::fromLatin1(l.palavra)
                                          << u"0005-REAVMES"_s;
        }
    }
    void despacho()
    {
        QFETCH(QString, relatorio);
        QFETCH(bool, razao);
        QFETCH(bool, nota);
        QFETCH(bool, produto);
        QFETCH(QString, agrupamento);
        QFETCH(QString, codigo);
        QCOMPARE(agrupamentoDe(razao, nota, produto), agrupamento);
        const ListagemEntrada *l = listagemDe(relatorio, agrupamento);
        // listagemDe returns null when there is nothing to print. Turning that into an empty
        // string lets one comparison cover both outcomes, since QString treats null and empty as
        // equal.
        QCOMPARE(l ? l->codigo.toString() : QString(), codigo);
    }

    // The documents' general listing: 38 rows on page 1, 54 after, rows without a
    // receipt counted and left out, item numbers the rows' own, the code in every footer.
    void listagemDocumentos()
    {
        ui::Grade g;
        encher(g, 21, 93, {2, 40});
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.relatorio = u"DOCUMENTOS FISCAIS DE ENTRADA"_s;
        d.acao = u"RELATORIO FISCAL DE ENTRADA"_s;
        d.layout = u"PADRÃO"_s;
        d.ordenar = u"NR FISCAL"_s;
        d.contagem = u"Foram Selecionados 93 Items"_s;
        d.tipoData = u"MES/ANO"_s;
        d.colunaData = u"EMISSÃO DF"_s;
        d.data = u"03/2024"_s;
        d.agrupamento = u"GERAL"_s;
        impressao::EscritorGravador e;
        const ListagemEntrada *l = listagemDe(u"12", u"GERAL");
        QVERIFY(l);
        // 93 rows are 38 + 54 + 1, the smallest grid that needs a third page. Rows 2 and 40 have
        // no receipt but still use up their place in the count; otherwise the breaks would move
        // and row 93 would fit on page 2.
        QCOMPARE(imprimirListagem(e, *l, d, g), 3);
        QCOMPARE(paginas(e), 3);
        const QStringList p1 = naColuna0(e, 1), p2 = naColuna0(e, 2), p3 = naColuna0(e, 3);
        // The lists are searched for whole texts, so looking for 2 does not match 20 or 32. The
        // numbers after a skipped row are not closed up: 3 is printed although 2 is missing.
        QVERIFY(p1.contains(u"38"_s) && !p1.contains(u"39"_s) && !p1.contains(u"2"_s) && p1.contains(u"3"_s));
        QVERIFY(p2.contains(u"39"_s) && p2.contains(u"92"_s) && !p2.contains(u"40"_s) && !p2.contains(u"93"_s));
        // One other text stands at column 0 between the heading and the first row, hence the step
        // of 2.
        QCOMPARE(p3.mid(p3.indexOf(u"Item"_s) + 2, 1), QStringList{u"93"_s});
        QCOMPARE(p1.count(u"0006-RFEDF"_s) + p2.count(u"0006-RFEDF"_s) + p3.count(u"0006-RFEDF"_s), 3);
        // The filter line joins the date caption, the kind of date and the date itself.
        QVERIFY(p1.contains(u"Filtro.: EMISSÃO DF MES/ANO 03/2024"_s));
        // The cells at their columns, the party cut to 42 characters.
        QString linha3;
        for (const Op &o : e.textos())
            if (o.pagina == 1 && o.texto == u"3"_s && o.x == e.posicaoColuna(0))
                linha3 = e.textoDaLinha(1, o.y);
        // The line starts with the item number 3, followed by the grid's first cell. The cells do
        // not keep the grid's order: after c7 come c10, c9, c8 and then c11.
        QVERIFY(linha3.startsWith(u"3r3c0r3c1r3c2r3c4r3c5r3c6r3c7r3c10r3c9r3c8r3c11"_s));
    }

    // Each grouping's items listing: its subject lines, and the row's cells at that
    // listing's columns, the party and the description cut as each listing cuts them.
    // A row with empty cells still prints, with its number.
    void listagemItensPorAgrupamento_data()
    {
        QTest::addColumn<QString>("agrupamento");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("assuntos");
        // Positions and cells are parallel lists, matched by index, so both must grow together
        // when a listing gains a column.
        QTest::addColumn<QList<int>>("colunas");
        QTest::addColumn<QStringList>("celulas");
        const QString razao = u"RAZAO SOCIAL .:DISTRIBUIDORA MERIDIANO LTDA"_s;
        const QString nota = u"NOTA FISCAL .:4521"_s;
        // Party and description are made longer than the listings' cuts, so the length printed
        // shows the cut: 44 for the party, 47 or 90 for the description. The 50 characters of the
        // party come out whole in the listings that drop the description.
        const QString parte = QString(50, u'P');
        const QString produto = QString(100, u'D');
        // The six cells all the items listings share, at the positions in base: the item number,
        // then grid columns 0, 1, 2, 5 and 6.
        const QStringList inicio = {u"1"_s, u"NF1"_s, u"r1c1"_s, u"r1c2"_s, u"r1c5"_s, u"r1c6"_s};
        const QList<int> base = {0, 6, 18, 25, 38, 51};
        QTest::newRow("general") << u"GERAL"_s << u"0010-RFEDFRELNF"_s << QStringList{}
                                 << (base + QList<int>{63, 120, 130, 193, 201})
                                 << (inicio + QStringList{parte.left(44), u"r1c7"_s, produto.left(47), u"r1c9"_s, u"r1c10"_s});
        // The party moves to a subject line, so its column goes: the product code shifts from 120
        // to 63 and the description from 130 to 73, with room for 90 characters instead of 47.
        QTest::newRow("party") << u"RAZAO"_s << u"0012-RFEDFRELNFRZ"_s << QStringList{razao}
                               << (base + QList<int>{63, 73, 193, 201})
                               << (inicio + QStringList{u"r1c7"_s, produto.left(90), u"r1c9"_s, u"r1c10"_s});
        QTest::newRow("document") << u"NOTA"_s << u"0011-RFEDFRELNFNOTA"_s << QStringList{nota}
                                  << (base + QList<int>{63, 120, 130, 193, 201})
                                  << (inicio + QStringList{parte.left(44), u"r1c7"_s, produto.left(47), u"r1c9"_s, u"r1c10"_s});
        QTest::newRow("product") << u"PRODUTO"_s << u"0013-RFEDFRELNFPROD"_s
                                 << QStringList{u"PRODUTO .:86600-CABO DE REDE CAT6"_s}
                                 << (base + QList<int>{63, 193, 201})
                                 << (inicio + QStringList{parte, u"r1c9"_s, u"r1c10"_s});
        QTest::newRow("party and document") << u"RAZAO+NOTA"_s << u"0014-RFEDFRELNFRZNF"_s << QStringList{razao, nota}
                                            << (base + QList<int>{63, 73, 193, 201})
                                            << (inicio + QStringList{u"r1c7"_s, produto.left(90), u"r1c9"_s, u"r1c10"_s});
        // With a product and a party or a document: the product's line last, and
        // the values and dates of the item in place of its name.
        const QString linhaProduto = u"PRODUTO .:86600-CABO DE REDE CAT6"_s;
        const QList<int> valores = base + QList<int>{63, 73, 85, 95, 100, 112, 124, 136};
        // Eight cells for the eight positions added above, in printing order, not grid order:
        // columns 15 and 16 come before 11, 12 and 13.
        const QStringList celulasValores = inicio
            + QStringList{u"r1c9"_s, u"r1c10"_s, u"r1c15"_s, u"r1c16"_s, u"r1c11"_s, u"r1c12"_s, u"r1c13"_s, u"r1c17"_s};
        QTest::newRow("party, document and product")
            << u"RAZAO+NOTA+PRODUTO"_s << u"0015-RFEDFRELNFRZNFP"_s << QStringList{razao, nota, linhaProduto}
            << valores << celulasValores;
        QTest::newRow("document and product") << u"NOTA+PRODUTO"_s << u"0016-RFEDFRELNFNFPROD"_s
                                              << QStringList{nota, linhaProduto} << (base + QList<int>{63, 193, 201})
                                              << (inicio + QStringList{parte, u"r1c9"_s, u"r1c10"_s});
        QTest::newRow("party and product") << u"RAZAO+PRODUTO"_s << u"0017-RFEDFRELNFRZPROD"_s
                                           << QStringList{razao, linhaProduto} << valores << celulasValores;
    }
    void listagemItensPorAgrupamento()
    {
        QFETCH(QString, agrupamento);
        QFETCH(QString, codigo);
        QFETCH(QStringList, assuntos);
        QFETCH(QList<int>, colunas);
        QFETCH(QStringList, celulas);
        ui::Grade g;
        encher(g, 21, 39);
        // The text NF1 replaces r1c0 to mark the row whose cells are checked; its height on the
        // page is found through it further down.
        g.definirTexto(1, 0, u"NF1"_s);
        g.definirTexto(1, 4, QString(50, u'P'));
        g.definirTexto(1, 8, QString(100, u'D'));
        // Row 2 loses all its cells, the receipt included. The documents listing would leave such
        // a row out; the items listing must print it, so its number is looked for near the end.
        for (int c = 0; c < 21; ++c)
            g.definirTexto(2, c, QString());
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.relatorio = u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s;
        d.acao = u"RELATORIO FISCAL DE ENTRADA"_s;
        d.layout = u"PADRÃO"_s;
        d.ordenar = u"NR FISCAL"_s;
        d.contagem = u"Foram Selecionados 39 Items"_s;
        d.tipoData = u"ANO"_s;
        d.data = u"2024"_s;
        d.razaoSocial = u"DISTRIBUIDORA MERIDIANO LTDA"_s;
        d.docFiscal = u"4521"_s;
        // A blank date mask adds nothing to the document's subject line, which is expected as 4521
        // alone; listagemItens gives a real date and expects it after a dash.
        d.dataDocFiscal = u"__/__/____"_s;
        d.codigo = u"86600"_s;
        d.produto = u"CABO DE REDE CAT6"_s;
        d.agrupamento = agrupamento;
        impressao::EscritorGravador e;
        const ListagemEntrada *l = listagemDe(u"13", agrupamento);
        QVERIFY(l);
        QCOMPARE(l->codigo.toString(), codigo);
        // 38 rows fill the first page: the 39th opens the second.
        QCOMPARE(imprimirListagem(e, *l, d, g), 2);
        const QStringList p1 = naColuna0(e, 1);
        const QString informacao =
            u"RELATORIO FISCAL DE ENTRADA    Relatorio .: PADRÃO-"_s + agrupamento + u" - Ordenadas Por .: NR FISCAL"_s;
        // Title, the grouping's subjects, then at once the report line: "ANO" has no filter line.
        const qsizetype titulo = p1.lastIndexOf(QString(129, u'*'));
        QVERIFY2(titulo >= 0, qPrintable(p1.join(u'|')));
        const qsizetype info = p1.indexOf(informacao);
        QVERIFY2(info > titulo, qPrintable(p1.join(u'|')));
        QCOMPARE(p1.mid(titulo + 1, info - titulo - 1), assuntos);
        QVERIFY(!p1.join(u'|').contains(u"Filtro.:"_s));
        // Heights start at 0 or above, so -1 means the marked row was not printed on page 1.
        double y = -1;
        for (const Op &o : e.textos())
            if (o.pagina == 1 && o.texto == u"NF1"_s)
                y = o.y;
        QVERIFY(y >= 0);
        QStringList linha;
        for (const int c : colunas) {
            // A position where nothing was printed leaves a question mark, so a failed comparison
            // shows which column was missed instead of shifting the cells after it.
            QString t = u"?"_s;
            for (const Op &o : e.textos())
                if (o.pagina == 1 && o.y == y && o.x == e.posicaoColuna(c))
                    t = o.texto;
            linha << t;
        }
        QCOMPARE(linha, celulas);
        // These four positions hold party, product or description depending on the grouping. Those
        // the listing does not use must be empty on the checked row, which catches a cell printed
        // at another listing's position.
        for (const int c : {63, 73, 120, 130})
            if (!colunas.contains(c))
                for (const Op &o : e.textos())
                    QVERIFY(!(o.pagina == 1 && o.y == y && o.x == e.posicaoColuna(c)));
        QVERIFY(p1.contains(u"2"_s));
        int rodapes = 0;
        for (const Op &o : e.textos())
            if (o.texto == codigo)
                ++rodapes;
        QCOMPARE(rodapes, 2);
    }

    // The items' listing of party, document and product: the three subject lines, every
    // row printed, item numbers running on across pages.
    void listagemItens()
    {
        ui::Grade g;
        // Row 5 has no receipt and is still expected on page 1, since the items listing prints
        // every row.
        encher(g, 21, 40, {5});
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.relatorio = u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s;
        d.razaoSocial = u"DISTRIBUIDORA MERIDIANO LTDA"_s;
        d.docFiscal = u"4521"_s;
        d.dataDocFiscal = u"15/03/2024"_s;
        d.codigo = u"86600"_s;
        d.produto = u"CABO DE REDE CAT6"_s;
        d.agrupamento = u"RAZAO+NOTA+PRODUTO"_s;
        // Paper tall enough for a counted page: only the count breaks the pages.
        impressao::EscritorGravador::Medidas alto;
        alto.alturaPaisagem = 4000;
        impressao::EscritorGravador e(alto);
        const ListagemEntrada *l = listagemDe(u"13", d.agrupamento);
        QVERIFY(l);
        // 38 rows on the first page and the remaining two, 39 and 40, on the second. The numbering
        // goes on from page to page instead of starting again at 1.
        QCOMPARE(imprimirListagem(e, *l, d, g), 2);
        const QStringList p1 = naColuna0(e, 1), p2 = naColuna0(e, 2);
        QVERIFY(p1.contains(u"RAZAO SOCIAL .:DISTRIBUIDORA MERIDIANO LTDA"_s));
        QVERIFY(p1.contains(u"NOTA FISCAL .:4521-15/03/2024"_s));
        QVERIFY(p1.contains(u"PRODUTO .:86600-CABO DE REDE CAT6"_s));
        QVERIFY(p1.contains(u"5"_s) && p1.contains(u"38"_s));
        QCOMPARE(p2.mid(p2.indexOf(u"Item"_s) + 2, 2), (QStringList{u"39"_s, u"40"_s}));
        QCOMPARE(p1.count(u"0015-RFEDFRELNFRZNFP"_s), 1);
        QCOMPARE(p2.count(u"0015-RFEDFRELNFRZNFP"_s), 1);
        int versoes = 0;
        // The version line may stand at any position, so all texts are searched, not only those at
        // column 0. Two pages must give two of them.
        for (const Op &o : e.textos())
            if (o.texto == u"Versão.:1.01"_s)
                ++versoes;
        QCOMPARE(versoes, 2);
    }

    // The title block, the subjects and the report line are not counted: with rows that
    // run on over more lines the first page passes the foot of the paper. What passes it
    // goes on a new sheet, each row once, and the counted break still follows row 38.
    void listagemItensAlemDaFolha()
    {
        ui::Grade g;
        encher(g, 21, 40);
        DadosListagem d;
        d.empresa = u"EMPRESA DEMO"_s;
        d.relatorio = u"ITENS DOS DOCUMENTOS FISCAIS DE ENTRADA"_s;
        d.razaoSocial = u"DISTRIBUIDORA MERIDIANO LTDA"_s;
        d.docFiscal = u"4521"_s;
        d.dataDocFiscal = u"15/03/2024"_s;
        d.codigo = u"86600"_s;
        d.produto = u"CABO DE REDE CAT6"_s;
        d.agrupamento = u"RAZAO+NOTA+PRODUTO"_s;
        // The writer's default measures, kept by name because the loop below checks each text
        // against the same line height and sheet height the writer was given.
        const impressao::EscritorGravador::Medidas m;
        impressao::EscritorGravador e(m);
        const ListagemEntrada *l = listagemDe(u"13", d.agrupamento);
        QVERIFY(l);
        // The result stays at 2: it counts the listing's own pages, not the extra sheet on which
        // the first of them runs on.
        QCOMPARE(imprimirListagem(e, *l, d, g), 2);
        std::map<QString, int> vistas;
        std::map<QString, int> folhaDa;
        std::vector<int> rodapes;
        for (const Op &o : e.textos()) {
            // The whole line must fit, so its height is added to its starting position before
            // comparing with the sheet.
            QVERIFY2(o.y + m.linha <= m.alturaPaisagem, qPrintable(o.texto));
            // The cell of grid column 1 stands for its row, being printed once per row. The ending
            // c1 does not match c10 or c11, as those end in 10 and 11, so a row is not counted
            // through other cells.
            if (o.texto.startsWith(u'r') && o.texto.endsWith(u"c1"_s)) {
                ++vistas[o.texto];
                folhaDa[o.texto] = o.pagina;
            }
            if (o.texto == u"0015-RFEDFRELNFRZNFP"_s)
                rodapes.push_back(o.pagina);
        }
        // 40 different markers mean no row was lost between sheets, and a count of 1 for each
        // means none was printed again after a break.
        QCOMPARE(vistas.size(), size_t(40));
        for (const auto &[texto, n] : vistas)
            QVERIFY2(n == 1, qPrintable(texto));
        QCOMPARE(rodapes.size(), size_t(2));
        // Row 38 may land on the sheet of the first footer or before it, depending on how many
        // lines the rows take. Row 39 must open the sheet right after that footer, so the break by
        // count is tied to the footer and not to a page number.
        QVERIFY(folhaDa[u"r38c1"_s] <= rodapes[0]);
        QCOMPARE(folhaDa[u"r39c1"_s], rodapes[0] + 1);
    }
};

// The class has Q_OBJECT but lives in a source file, so its moc output is included by name below.
// Without that include the class's meta-object code would be missing when linking.
ARV_TEST_MAIN(tst_RelatoriosGeraisDados)
#include "tst_relatorios_gerais_dados.moc"
