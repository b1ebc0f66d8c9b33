// The billed-document and fiscal billing lists without a window, on the demo's
// billed documents: the rows each filter keeps (a document once per billing link
// or control, once however many service lines its protocol has), the count and
// total per document, the cells with the return status; then which listing each
// step, report and grouping prints, and the listings on the recording writer:
// page breaks, footers, the party line and its total.
#include "teste_main.h"

#include "fixture_faturamento.h"

#include "core/print/escritor_gravador.h"
#include "core/print/escritor_impressora.h"
#include "core/ui/grade.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_filtros.h"
#include "reports/billing/faturamento_impressao.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

using namespace arv;
using namespace arv::relatorios::faturamento;
using namespace Qt::Literals::StringLiterals;
using impressao::EscritorGravador;

// Checks the billed-document and fiscal lists and the listings printed from them. The first half
// runs filters over documents loaded once into the database and compares keys, counts, totals and
// cells. The second half needs no query: it fills a grid with made-up cells, picks a listing by
// step, report and grouping, and prints it to a writer that records every text with its page and
// position. The same pages then go to a real PDF, and to a measuring writer that keeps only the
// lowest point reached. Page limits, columns and titles are thus checked without reading a
// rendered page.
Q_DECLARE_METATYPE(arv::relatorios::faturamento::FiltrosFaturamento)
Q_DECLARE_METATYPE(arv::relatorios::faturamento::Lista)

namespace {

// A row as the tests name it: billed document / control.
QStringList chaves(const ResultadoLista &r)
{
    // A document without a control ends in the slash, as in "8631/". A document with two controls
    // gives two keys that share the first half.
    QStringList c;
    for (const QStringList &l : r.linhas)
        c << l.at(1) + u'/' + l.at(22);
    return c;
}

// Lets a table row set a few fields in place, so each case shows only what differs from an empty
// filter.
FiltrosFaturamento de(std::function<void(FiltrosFaturamento &)> ajustar)
{
    FiltrosFaturamento f;
    ajustar(f);
    return f;
}

// A grid of `linhas` data rows in the columns of a listing's grid, each cell
// "c<column>" with the row's own value in column 1; `semValor` rows leave column 1
// empty.
void encher(ui::Grade &g, int colunas, int linhas, const QList<int> &semValor = {})
{
    // Needs at least two columns, since column 1 is overwritten in every row. The rows count from
    // 1, as do the numbers in semValor, so the value in column 1 equals the item number that the
    // listing should print for that row.
    std::vector<QString> titulos;
    for (int c = 0; c < colunas; ++c)
        titulos.push_back(u"T%1"_s.arg(c));
    std::vector<ui::Grade::Cabecalho> cab;
    for (const QString &t : titulos)
        cab.push_back({t, 1000});
    g.montarDeNovo(cab);
    std::vector<QStringList> rows;
    for (int r = 1; r <= linhas; ++r) {
        QStringList l;
        for (int c = 0; c < colunas; ++c)
            l << u"c%1"_s.arg(c);
        l[1] = semValor.contains(r) ? QString() : QString::number(r);
        rows.push_back(l);
    }
    g.adicionarLinhas(rows);
}

// A recorded text with its horizontal position turned into a listing column, so the tests can name
// columns and not points.
struct Texto {
    int pagina;
    int coluna;
    QString texto;
};

std::vector<Texto> textos(const EscritorGravador &e)
{
    std::vector<Texto> r;
    for (const auto &o : e.textos())
        r.push_back({o.pagina, e.coluna(o.x), o.texto});
    return r;
}

// The page a row's item number went on: the number alone at the left edge.
int paginaDoItem(const EscritorGravador &e, int item)
{
    // The filler cells read "c0", "c1" and so on, and the page number is printed far to the right,
    // so a bare number at column 1 can only be an item. The result is 0 when the item was not
    // printed, which the tests for skipped rows rely on.
    for (const Texto &t : textos(e))
        if (t.coluna == 1 && t.texto == QString::number(item))
            return t.pagina;
    return 0;
}

// The PDF writer's measures with the lowest line printed on any page.
class MedidorPdf final : public impressao::EscritorPagina {
public:
    MedidorPdf() : pdf_(QDir::tempPath() + u"/listagem_medida.pdf"_s) {}
    double larguraTexto(const QString &texto) const override { return pdf_.larguraTexto(texto); }
    double alturaTexto() const override { return pdf_.alturaTexto(); }
    double larguraPagina() const override { return pdf_.larguraPagina(); }
    double alturaPagina() const override { return pdf_.alturaPagina(); }
    // Kept across page breaks, so after a print it is the lowest point of all the pages. It stays
    // 0 if nothing was drawn.
    double fundo = 0;

protected:
    double larguraColuna() const override { return pdf_.larguraTexto(u"n"_s); }
    // The position y grows down the page and marks the top of the text, so the text height is
    // added to get its lower edge.
    void desenhar(double, double y, const QString &) override { fundo = std::max(fundo, y + alturaTexto()); }
    void aoNovaPagina() override {}
    void aoEncerrar() override {}
    // The font and the orientation are passed on because the inner writer does the measuring; left
    // at its old font, it would give widths and heights that do not match what the listing asked
    // for.
    void aoMudarFonte() override { pdf_.definirFonte(nomeFonte(), tamanhoFonte(), negrito()); }
    void aoMudarOrientacao() override { pdf_.definirOrientacao(orientacao()); }

private:
    impressao::EscritorImpressora pdf_;
};

// Fixed header values, not derived from any grid: the count says 3 items even when 93 rows are
// printed. The title tests expect the party, total, note and date given here; erm is left for the
// test that needs it.
DadosImpressao dados()
{
    DadosImpressao d;
    d.empresa = u"EMPRESA DEMO"_s;
    d.relatorio = u"DOCUMENTOS FATURADOS"_s;
    d.acao = u"DOCUMENTOS FATURADOS"_s;
    d.ordenar = u"Nr NFe Saida"_s;
    d.contagem = u"Foram selecionados >> 3 Items"_s;
    d.razaoSocial = u"REPAROS INTEGRADOS DO SUL LTDA"_s;
    d.total = u"1.750,50"_s;
    d.docFiscal = u"8630"_s;
    d.dataDocFiscal = u"06/04/2026"_s;
    d.agrupamento = u"RAZAO"_s;
    return d;
}

} // namespace

class tst_FaturamentoDocumentos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Loaded once for the whole class; the tests after it only read these documents.
    void initTestCase() { teste::faturamento::carregarArquivos(); }

    // Rows, count and total of each list as the filters narrow it.
    void listas_data()
    {
        QTest::addColumn<Lista>("lista");
        QTest::addColumn<FiltrosFaturamento>("filtros");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("itens");
        QTest::addColumn<QString>("total");
        // One document with two controls: two rows, but one item and one amount.
        const QStringList doisControles = {u"8630/8630"_s, u"8630/8631"_s};
        const auto F = Lista::Faturados;
        const auto S = Lista::Fiscal;
        // The sum is 1.500,00 + 250,50 + 99,99 = 1.850,49 over three documents. Document 8630 has
        // two rows and adds its amount once.
        QTest::newRow("faturados, todo status") << F << FiltrosFaturamento{}
                                                << (doisControles + QStringList{u"8631/"_s, u"8632/"_s}) << 3
                                                << u"1.850,49"_s;
        // The status removes 8632 and its 99,99, which leaves 1.750,50 over two documents.
        QTest::newRow("faturados, status 719") << F << de([](auto &f) { f.sps = 719; })
                                               << (doisControles + QStringList{u"8631/"_s}) << 2 << u"1.750,50"_s;
        QTest::newRow("faturados, matriz e filiais") << F << de([](auto &f) {
            f.idtRS = 1;
            f.crs = 8600;
            f.matrizEFiliais = true;
        }) << (doisControles + QStringList{u"8631/"_s}) << 2 << u"1.750,50"_s;
        QTest::newRow("faturados, a filial") << F << de([](auto &f) {
            f.idtRS = 1;
            f.crs = 8601;
        }) << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        // Filtering by control keeps only that control's row, yet the total is still the whole
        // amount of the document.
        QTest::newRow("faturados, controle e tipo") << F << de([](auto &f) {
            f.tipoCtrls = 3;
            f.nrCtrls = 8630;
        }) << QStringList{u"8630/8630"_s} << 1 << u"1.500,00"_s;
        // Control 8631 exists on the same document, but with another type. Number and type must
        // match on the same control, so nothing is left.
        QTest::newRow("faturados, controle de outro tipo") << F << de([](auto &f) {
            f.tipoCtrls = 3;
            f.nrCtrls = 8631;
        }) << QStringList{} << 0 << u"0,00"_s;
        QTest::newRow("faturados, protocolo do controle") << F << de([](auto &f) { f.nrErm = 8631; })
                                                          << QStringList{u"8630/8631"_s} << 1 << u"1.500,00"_s;
        // Document 8631 was billed from goods issue 8630, a number that is also a document and a
        // control here. A filter on the wrong column would return the rows of document 8630.
        QTest::newRow("faturados, rmx") << F << de([](auto &f) { f.rmx = 8630; }) << QStringList{u"8631/"_s} << 1
                                        << u"250,50"_s;
        QTest::newRow("faturados, nf-e de terceiro") << F << de([](auto &f) { f.nfe = 1235; })
                                                     << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        QTest::newRow("faturados, nf-e propria") << F << de([](auto &f) { f.nrDf = 8632; })
                                                 << QStringList{u"8632/"_s} << 1 << u"99,99"_s;
        // For a single day the date travels in tempo.inicio; the day, month and year fields are
        // not set.
        QTest::newRow("faturados, data da nf-e de saida") << F << de([](auto &f) {
            f.tempo.base = BaseData::NfeSaida;
            f.tempo.tipo = TipoTempo::DiaMesAno;
            f.tempo.inicio = QDate(2026, 4, 7);
        }) << QStringList{u"8631/"_s} << 1 << u"250,50"_s;

        // Every row state but deleted; each control of the document a row.
        QTest::newRow("fiscal, tudo") << S << FiltrosFaturamento{}
                                      << (doisControles + QStringList{u"8631/"_s, u"8632/"_s, u"8633/"_s}) << 4
                                      << u"1.660,50"_s;
        // Document 8631 has service lines in different situations. Each situation finds it, and it
        // comes back as one row either way.
        QTest::newRow("fiscal, situacao de uma das linhas") << S << de([](auto &f) { f.sitItem = u"REPARADO"_s; })
                                                            << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        QTest::newRow("fiscal, situacao da outra linha") << S << de([](auto &f) { f.sitItem = u"OK"_s; })
                                                         << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        QTest::newRow("fiscal, status de devolucao") << S << de([](auto &f) { f.stDev = 2; })
                                                     << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        QTest::newRow("fiscal, status sem linha") << S << de([](auto &f) { f.stDev = 3; }) << QStringList{} << 0
                                                  << u"0,00"_s;
        // Each value alone finds document 8631, but on different service lines. Both must hold on
        // one line, so together they find nothing.
        QTest::newRow("fiscal, situacao e status de linhas diferentes") << S << de([](auto &f) {
            f.sitItem = u"OK"_s;
            f.stDev = 2;
        }) << QStringList{} << 0 << u"0,00"_s;
        QTest::newRow("fiscal, nr fat") << S << de([](auto &f) { f.nrFat = 8633; }) << QStringList{u"8633/"_s} << 1
                                        << u"10,00"_s;
        // A document without revenue stays in the list, with a count of 1 and a total of 0,00.
        QTest::newRow("fiscal, documento sem receita") << S << de([](auto &f) { f.nrFiscal = 8632; })
                                                       << QStringList{u"8632/"_s} << 1 << u"0,00"_s;
        // Only 8632 drops out. It adds nothing to the sum, so the total equals that of the
        // unfiltered list and only the rows and the count show the difference.
        QTest::newRow("fiscal, conta de servico") << S << de([](auto &f) { f.ccsp = 8600; })
                                                  << (doisControles + QStringList{u"8631/"_s, u"8633/"_s}) << 3
                                                  << u"1.660,50"_s;
        // Type 2 is the one that goes with control 8631; the billed list's case above looks for it
        // under type 3 and finds nothing.
        QTest::newRow("fiscal, controle e tipo") << S << de([](auto &f) {
            f.tipoCtrls = 2;
            f.nrCtrls = 8631;
        }) << QStringList{u"8630/8631"_s} << 1 << u"1.400,00"_s;
        // The entry-note basis restricts the other issuer's NF-e date, not the issue date.
        QTest::newRow("fiscal, data da nf de entrada") << S << de([](auto &f) {
            f.tempo.base = BaseData::NfEntrada;
            f.tempo.tipo = TipoTempo::DiaMesAno;
            f.tempo.inicio = QDate(2026, 4, 2);
        }) << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
        QTest::newRow("fiscal, a filial") << S << de([](auto &f) {
            f.idtRS = 1;
            f.crs = 8601;
        }) << QStringList{u"8631/"_s} << 1 << u"250,50"_s;
    }
    void listas()
    {
        QFETCH(Lista, lista);
        QFETCH(FiltrosFaturamento, filtros);
        QFETCH(QStringList, linhas);
        QFETCH(int, itens);
        QFETCH(QString, total);
        // Unlike the lists of pending files, the empty cases here do compare their count and
        // total, so a query without rows must give 0 and 0,00.
        const ResultadoLista r = lista == Lista::Faturados ? listarFaturados(filtros) : listarFiscal(filtros);
        QCOMPARE(chaves(r), linhas);
        QCOMPARE(r.totais.itens, itens);
        QCOMPARE(r.totais.total.formatar(), total);
        // Every value typed is bound, never written into the statement.
        const db::Consulta q = lista == Lista::Faturados ? consultaFaturados(filtros) : consultaFiscal(filtros);
        // All six values are looked for in every case, whichever the filter uses, so a number
        // fixed in the statement would be found too.
        for (const QString &valor : {u"8630"_s, u"8631"_s, u"8632"_s, u"8633"_s, u"1235"_s, u"REPARADO"_s})
            QVERIFY(!q.sql().contains(valor));
    }

    // The cells of both lists: the row's item number, the document's values, its
    // control, and the return status of its pre-invoice kind.
    void celulas_data()
    {
        QTest::addColumn<Lista>("lista");
        QTest::newRow("faturados") << Lista::Faturados;
        QTest::newRow("fiscal") << Lista::Fiscal;
    }
    void celulas()
    {
        QFETCH(Lista, lista);
        const ResultadoLista r = lista == Lista::Faturados ? listarFaturados({}) : listarFiscal({});
        const QStringList a = r.linhas[0];
        QCOMPARE(a.size(), 28);
        // Both lists must give these same 28 cells, in the column order that the listings print
        // from. The difference between them lies in the rows and totals, not in the layout.
        const QStringList esperado = {
            u"1"_s, u"8630"_s, u"06/04/2026"_s, u"REPAROS INTEGRADOS DO SUL LTDA"_s, u"000001234"_s,
            u"01/04/2026"_s, u"8600"_s, u"OCC-8600"_s, u"01/04/2026"_s, u"1.500,00"_s, u"0,00"_s, u"1.500,00"_s,
            u"60,00"_s, u"20,00"_s, u"10,00"_s, u"100,00"_s, u"1.400,00"_s, QString(), u"8630"_s, u"000008630"_s,
            u"06/04/2026"_s, u"CM-COLETA MATERIAL"_s, u"8630"_s, u"8630"_s, u"10/04/2026"_s, u"2"_s, u"GOOD-OK"_s,
            u"FATURADO"_s};
        QCOMPARE(a, esperado);
        // The item number counts rows and not documents: the second control of document 8630 is
        // item 2.
        QCOMPARE(r.linhas[1].at(0), u"2"_s);
        QCOMPARE(r.linhas[1].at(21), u"EM-ENTREGA MATERIAL"_s);
        QCOMPARE(r.linhas[2].at(26), u"DIV REPARADO"_s);
        QCOMPARE(r.linhas[2].at(17), u"8630"_s);
        // No NF-e number, no revenue: empty cells.
        QCOMPARE(r.linhas[3].at(4), QString());
        QCOMPARE(r.linhas[3].at(16), QString());
        QCOMPARE(r.linhas[3].at(26), u"OUTROS"_s);
        QCOMPARE(r.linhas[3].at(27), u"AGUARDANDO FATURAMENTO"_s);
        // Row 4 is document 8633, which only the fiscal list returns, so the index is valid for
        // that list alone.
        if (lista == Lista::Fiscal)
            QCOMPARE(r.linhas[4].at(26), QString());
    }

    void statusDevolucao_data()
    {
        QTest::addColumn<QString>("prnf");
        QTest::addColumn<bool>("nulo");
        QTest::addColumn<QString>("texto");
        for (const char *k : {"1", "6", "7"})
            QTest::newRow(k) << QString::fromLatin1(k) << false << u"GOOD-OK"_s;
        QTest::newRow("4") << u"4"_s << false << u"DIV REPARADO"_s;
        for (const char *k : {"2", "3", "0"})
            QTest::newRow(k) << QString::fromLatin1(k) << false << u"OUTROS"_s;
        // A null kind has its own column because it must give an empty text, while an unlisted
        // kind such as "0" gives OUTROS.
        QTest::newRow("nulo") << QString() << true << QString();
    }
    void statusDevolucao()
    {
        QFETCH(QString, prnf);
        QFETCH(bool, nulo);
        QFETCH(QString, texto);
        // The name is qualified because the test function has the same one and would hide the
        // function under test inside this class.
        QCOMPARE(relatorios::faturamento::statusDevolucao(nulo ? std::nullopt : std::optional(prnf)), texto);
    }

    // Which listing a print runs: each grouping word under each step and report.
    void listagens_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("rel");
        QTest::addColumn<QStringList>("porAgrupamento");
        // GERAL, RAZAO, RAZAO+NOTA, RAZAO+NOTA+PRODUTO, RAZAO+PRODUTO, NOTA, NOTA+PRODUTO, PRODUTO
        const QString g = u"RELATORIO_PDCIA_FATLOG_FATURAMENTO"_s;
        // The product makes no difference to the choice: RAZAO+PRODUTO prints as RAZAO,
        // NOTA+PRODUTO as NOTA, and PRODUTO alone as GERAL. Each list has eight entries, in the
        // order of the groupings above.
        const QStringList documentos = {g, g + u"_RS"_s, g + u"_RSNF"_s, g + u"_RSNF"_s,
                                        g + u"_RS"_s, g + u"_NF"_s, g + u"_NF"_s, g};
        const QString p = u"RELATORIO_PDCIAARQRELFAT_FAT"_s;
        // The pending files have a general and a party listing only, so every grouping with a note
        // yields no listing.
        QTest::newRow("7700 104") << 7700 << 104
                                  << QStringList{p, p + u"_RS"_s, QString(), QString(), p + u"_RS"_s, QString(),
                                                 QString(), p};
        const QStringList nenhuma(8, QString());
        QTest::newRow("7700 105") << 7700 << 105 << nenhuma;
        QTest::newRow("7700 sem relatorio") << 7700 << 0 << nenhuma;
        QTest::newRow("7701 108") << 7701 << 108 << documentos;
        QTest::newRow("7701 sem relatorio") << 7701 << 0 << nenhuma;
        QTest::newRow("7702 109") << 7702 << 109 << documentos;
        QTest::newRow("7702 110") << 7702 << 110 << documentos;
        // Report 104 belongs to step 7700, and 109 and 110 give nothing under 7703 and 7704: step
        // and report have to fit together.
        QTest::newRow("7702 104") << 7702 << 104 << nenhuma;
        QTest::newRow("7703") << 7703 << 109 << nenhuma;
        QTest::newRow("7704") << 7704 << 110 << nenhuma;
    }
    void listagens()
    {
        QFETCH(int, pse);
        QFETCH(int, rel);
        QFETCH(QStringList, porAgrupamento);
        const QStringList agrupamentos = {u"GERAL"_s,        u"RAZAO"_s, u"RAZAO+NOTA"_s,   u"RAZAO+NOTA+PRODUTO"_s,
                                          u"RAZAO+PRODUTO"_s, u"NOTA"_s,  u"NOTA+PRODUTO"_s, u"PRODUTO"_s};
        for (int i = 0; i < agrupamentos.size(); ++i) {
            const ListagemFaturamento *l =
                listagemDe(pse, rel ? std::optional<qint32>(rel) : std::nullopt, agrupamentos[i]);
            // A null pointer means that nothing is printed for the combination; it is compared as
            // an empty name.
            QCOMPARE(l ? l->nome.toString() : QString(), porAgrupamento[i]);
        }
    }

    // Every listing breaks after 38 rows on the first page and 54 on each later one,
    // and closes each page with its code and the page number at column 195.
    void paginas_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("rel");
        QTest::addColumn<QString>("agrupamento");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<QString>("codigo");
        // The grid sizes are those of the lists that feed these listings: 19 columns for the
        // pending files, 28 for the documents.
        QTest::newRow("0057") << 7700 << 104 << u"GERAL"_s << 19 << u"0057-RDPDREPARO"_s;
        QTest::newRow("0058 pendentes") << 7700 << 104 << u"RAZAO"_s << 19 << u"0058-RDPDREPARORS"_s;
        QTest::newRow("geral") << 7702 << 109 << u"GERAL"_s << 28 << u"0058-RDPDREPARORS"_s;
        QTest::newRow("razao") << 7702 << 110 << u"RAZAO"_s << 28 << u"0058-RDPDREPARORS"_s;
        QTest::newRow("razao e nota") << 7701 << 108 << u"RAZAO+NOTA"_s << 28 << u"0058-RDPDREPARORS"_s;
        QTest::newRow("nota") << 7701 << 108 << u"NOTA"_s << 28 << u"0058-RDPDREPARORS"_s;
    }
    void paginas()
    {
        QFETCH(int, pse);
        QFETCH(int, rel);
        QFETCH(QString, agrupamento);
        QFETCH(int, colunas);
        QFETCH(QString, codigo);
        const ListagemFaturamento *l = listagemDe(pse, rel, agrupamento);
        QVERIFY(l);
        ui::Grade g;
        // With 38 rows on the first page and 54 on the second, 92 rows fill two pages; the 93rd is
        // alone on the third. The items checked below are the ones on each side of the two breaks.
        encher(g, colunas, 93);
        EscritorGravador e;
        DadosImpressao d = dados();
        d.agrupamento = agrupamento;
        QCOMPARE(imprimirListagem(e, *l, d, g), 3);
        QCOMPARE(paginaDoItem(e, 38), 1);
        QCOMPARE(paginaDoItem(e, 39), 2);
        QCOMPARE(paginaDoItem(e, 92), 2);
        QCOMPARE(paginaDoItem(e, 93), 3);
        // Footers: the code at the left edge, the page at column 195.
        QStringList paginas;
        const std::vector<Texto> t = textos(e);
        // The page number is a text of its own, recorded right after its label, so the loop stops
        // one short of the end to be able to read the next text.
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i].texto != u"Pág .:")
                continue;
            QCOMPARE(t[i].coluna, 195);
            paginas << t[i + 1].texto.trimmed();
        }
        QCOMPARE(paginas, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        int codigos = 0;
        // The code has to stand at the left edge to count, once for each page.
        for (const Texto &x : t)
            codigos += x.texto == codigo && x.coluna == 1;
        QCOMPARE(codigos, 3);
        // The report line names the grouping; the headings come again on each page.
        QVERIFY(std::any_of(t.begin(), t.end(), [&](const Texto &x) {
            return x.texto
                   == u"DOCUMENTOS FATURADOS    Relatorio .: -"_s + agrupamento + u" - Ordenadas Por .: Nr NFe Saida"_s;
        }));
        // One "Item" heading for each of the three pages.
        QCOMPARE(std::count_if(t.begin(), t.end(), [](const Texto &x) { return x.texto == u"Item"; }), 3);
    }

    // Each listing on the PDF writer, the workstation without a printer: the same
    // three pages.
    void pdf_data() { paginas_data(); }
    void pdf()
    {
        QFETCH(int, pse);
        QFETCH(int, rel);
        QFETCH(QString, agrupamento);
        QFETCH(int, colunas);
        const ListagemFaturamento *l = listagemDe(pse, rel, agrupamento);
        QVERIFY(l);
        ui::Grade g;
        encher(g, colunas, 93);
        // With ARV_TELAS set, the PDFs go to that folder and can be looked at after the run;
        // otherwise they go to the temporary folder. The tag gives each case its own file, such as
        // listagem_0058_pendentes.pdf.
        const QByteArray telas = qgetenv("ARV_TELAS");
        const QString pasta = telas.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(telas);
        const QString etiqueta = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString arquivo = pasta + u"/listagem_"_s + etiqueta + u".pdf"_s;
        {
            // The inner block ends the writer's life before the file is opened, so that what is
            // read below is the finished document.
            impressao::EscritorImpressora e(arquivo);
            QCOMPARE(imprimirListagem(e, *l, dados(), g), 3);
        }
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        // The line break in the pattern matters: without it, the "/Type /Pages" entry of the page
        // tree would be counted as well.
        QCOMPARE(conteudo.count("/Type /Page\n"), 3);

        // 92 rows fill the second page, whose closing footer still ends on the sheet.
        ui::Grade cheia;
        encher(cheia, colunas, 92);
        MedidorPdf m;
        QCOMPARE(imprimirListagem(m, *l, dados(), cheia), 2);
        // Above zero shows that something was drawn; without that, a print that drew nothing would
        // pass the upper limit.
        QVERIFY2(m.fundo > 0 && m.fundo <= m.alturaPagina(),
                 qPrintable(u"%1 > %2"_s.arg(m.fundo).arg(m.alturaPagina())));
    }

    // The title lines of each listing: the party with the list's total, the note
    // with its date, the control protocol.
    void titulos_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("agrupamento");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("erm");
        const QString razao = u"RAZAO SOCIAL .:REPAROS INTEGRADOS DO SUL LTDA"_s;
        const QString nota = u"NOTA FISCAL .:8630-06/04/2026"_s;
        QTest::newRow("pendentes") << 7700 << u"GERAL"_s << QStringList{} << false;
        QTest::newRow("pendentes da parte") << 7700 << u"RAZAO"_s << QStringList{razao} << false;
        // The party's listing is the one that puts the list's total on the title line and prints
        // the protocol line. With a note in the grouping, the party stands without a total and the
        // note gets its own line.
        QTest::newRow("parte com total") << 7702 << u"RAZAO"_s << QStringList{razao + u" TOTAL R$.:1.750,50"_s}
                                         << true;
        QTest::newRow("parte e nota") << 7702 << u"RAZAO+NOTA"_s << QStringList{razao, nota} << false;
        QTest::newRow("nota") << 7702 << u"NOTA"_s << QStringList{nota} << false;
        QTest::newRow("geral") << 7702 << u"GERAL"_s << QStringList{nota} << false;
    }
    void titulos()
    {
        QFETCH(int, pse);
        QFETCH(QString, agrupamento);
        QFETCH(QStringList, linhas);
        QFETCH(bool, erm);
        const ListagemFaturamento *l = listagemDe(pse, pse == 7700 ? 104 : 109, agrupamento);
        QVERIFY(l);
        ui::Grade g;
        // Three rows keep the print on one page, so each title line appears once. Row 2 has no
        // value in column 1, which the last checks depend on.
        encher(g, pse == 7700 ? 19 : 28, 3, {2});
        EscritorGravador e;
        DadosImpressao d = dados();
        // Set in every case, so it is the listing and not the data that decides whether the
        // protocol line appears.
        d.erm = u"8631"_s;
        imprimirListagem(e, *l, d, g);
        QStringList vistos;
        bool linhaErm = false;
        for (const auto &o : e.textos()) {
            if (o.texto.startsWith(u"RAZAO SOCIAL") || o.texto.startsWith(u"NOTA FISCAL")) {
                // The titles are compared in the order they were printed, and each must be in the
                // larger size 14; the protocol line is in size 8 at column 4.
                QCOMPARE(o.tamanho, 14.0);
                vistos << o.texto;
            }
            if (o.texto == u"ERM -.:8631") {
                QCOMPARE(e.coluna(o.x), 4);
                QCOMPARE(o.tamanho, 8.0);
                linhaErm = true;
            }
        }
        QCOMPARE(vistos, linhas);
        QCOMPARE(linhaErm, erm);
        // A row without a value in column 1 keeps its number and prints nothing.
        QCOMPARE(paginaDoItem(e, 1), 1);
        // Item 2 is skipped, but the row after it is still item 3: the number follows the row in
        // the grid, not the count of printed lines.
        QCOMPARE(paginaDoItem(e, 2), 0);
        QCOMPARE(paginaDoItem(e, 3), 1);
    }

    // The row items: the pending list's service order in six digits and the cut
    // texts, the documents' notes joined by "-", the first letters of the return
    // status, the party listing's protocol one column to the right.
    void itens()
    {
        ui::Grade pendentes;
        encher(pendentes, 19, 1);
        // Row 1 is the first data row and columns count from 0. Only the cells under test are
        // replaced; the others keep their "c" filler.
        pendentes.definirTexto(1, 1, u"42"_s);
        pendentes.definirTexto(1, 3, QString(40, u'N'));
        pendentes.definirTexto(1, 18, u"ARQUIVO DE FATURAMENTO"_s);
        EscritorGravador e;
        imprimirListagem(e, *listagemDe(7700, 104, u"GERAL"_s), dados(), pendentes);
        const std::vector<Texto> t = textos(e);
        const auto em = [&t](int coluna, const QString &texto) {
            return std::any_of(t.begin(), t.end(),
                               [&](const Texto &x) { return x.coluna == coluna && x.texto == texto; });
        };
        QVERIFY(em(9, u"000042"_s));
        // The 40 letters must come out as exactly 28, since the whole text of the printed item is
        // compared.
        QVERIFY(em(18, QString(28, u'N')));
        QVERIFY(em(208, u"ARQ"_s));

        ui::Grade docs;
        encher(docs, 28, 1);
        docs.definirTexto(1, 4, u"000001234"_s);
        docs.definirTexto(1, 5, u"01/04/2026"_s);
        // The second half of the pair is emptied to test the joint: the "-" is still printed, so
        // the item reads "c19-".
        docs.definirTexto(1, 20, QString());
        docs.definirTexto(1, 26, u"DIV REPARADO"_s);
        EscritorGravador r;
        imprimirListagem(r, *listagemDe(7702, 109, u"RAZAO"_s), dados(), docs);
        const std::vector<Texto> tr = textos(r);
        const auto emR = [&tr](int coluna, const QString &texto) {
            return std::any_of(tr.begin(), tr.end(),
                               [&](const Texto &x) { return x.coluna == coluna && x.texto == texto; });
        };
        QVERIFY(emR(17, u"000001234-01/04/2026"_s));
        QVERIFY(emR(177, u"c19-"_s));
        QVERIFY(emR(199, u"NR ERM"_s));
        // The protocol's heading stands at column 199 and its value at column 200.
        QVERIFY(emR(200, u"c23"_s));
        QVERIFY(emR(209, u"DIV"_s));
    }
};

// The .moc include below belongs to this file's own Q_OBJECT class and has to come after its
// declaration.
ARV_TEST_MAIN(tst_FaturamentoDocumentos)
#include "tst_faturamento_documentos.moc"
