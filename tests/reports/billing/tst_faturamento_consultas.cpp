// The statements of the billing-file lists, without a window: which rows each
// filter keeps on the demo's billing files, and the count and totals over them.
#include "teste_main.h"

#include "fixture_faturamento.h"

#include "core/db/conexao.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_filtros.h"

using namespace arv;
using namespace arv::relatorios::faturamento;
using namespace Qt::Literals::StringLiterals;

// Checks the pending and detail billing lists against files loaded once into a shared database:
// which rows come back, in what order, with which cells, count and total. The data functions build
// filters with small helpers; the test functions hand them to listarPendentes or listarDetalhe and
// shorten each row to a key for comparison. The expected keys and sums all describe the same files
// 8600, 8601 and 8602, so a change to that data reaches many tests. The one test that alters a
// record restores it before comparing. Others cover the step-to-list mapping, the reading of date
// inputs and the binding of values.
Q_DECLARE_METATYPE(arv::relatorios::faturamento::FiltrosFaturamento)
Q_DECLARE_METATYPE(arv::relatorios::faturamento::Lista)

namespace {

// A row as the tests name it: file / service order / part number.
QStringList chaves(const ResultadoLista &r, int colunaPn = 4)
{
    // The part number is appended only when there is one, while the slash after the file is always
    // there. File 8602, which has no service order, therefore becomes "8602/", and an order
    // without a part number becomes "8600/8601".
    QStringList c;
    for (const QStringList &l : r.linhas)
        c << l.at(0) + u'/' + l.at(1) + (l.at(colunaPn).isEmpty() ? QString() : u'/' + l.at(colunaPn));
    return c;
}

// Fills every field, whatever the kind, so a caller passes 0 for the parts its kind does not use.
// A whole date (DiaMesAno) goes in inicio rather than in dia, mes and ano; Periodo takes both
// inicio and fim.
FiltroTempo tempo(BaseData base, TipoTempo tipo, int dia, int mes, int ano, QDate inicio = {}, QDate fim = {})
{
    FiltroTempo t;
    t.base = base;
    t.tipo = tipo;
    t.dia = dia;
    t.mes = mes;
    t.ano = ano;
    t.inicio = inicio;
    t.fim = fim;
    return t;
}

FiltrosFaturamento comTempo(const FiltroTempo &t)
{
    FiltrosFaturamento f;
    f.tempo = t;
    return f;
}

// The party is given by two fields together, idtRS and crs; idtRS stays 1 in these cases. With
// grupo set, the party's branches count as well: 8600 alone keeps one service order of file 8600,
// and 8600 with its branches keeps two.
FiltrosFaturamento daParte(qint32 crs, bool grupo)
{
    FiltrosFaturamento f;
    f.idtRS = 1;
    f.crs = crs;
    f.matrizEFiliais = grupo;
    return f;
}

// Five rows but four items and 1.250,50. The two part numbers of 8600/8600 are one item, and file
// 8600 adds its 1.000,00 once although it has two service orders; 8601 adds 250,50 and 8602,
// without revenue, adds nothing.
const QStringList kTodosPendentes = {u"8600/8600/PN-AL900-A"_s, u"8600/8600/PN-AL900-B"_s, u"8600/8601"_s,
                                     u"8601/8602"_s, u"8602/"_s};
// The part of the full list that belongs to the head office's own service order: one item spread
// over two rows by its part numbers.
const QStringList kMatriz = {u"8600/8600/PN-AL900-A"_s, u"8600/8600/PN-AL900-B"_s};

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each test with the
// function of the same name ending in _data. The helper casos stands outside the slots section, so
// it is not run as a test.
class tst_FaturamentoConsultas : public QObject {
    Q_OBJECT

    void casos()
    {
        // The columns have to exist before the first newRow, so the data functions that use this
        // helper call it first. The names must match those in QFETCH, and the values streamed into
        // a row must follow this order and these types.
        QTest::addColumn<FiltrosFaturamento>("filtros");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("itens");
        QTest::addColumn<QString>("total");
    }

private Q_SLOTS:
    // Runs once before all the tests, so they work on the same rows and none of them gets a fresh
    // copy.
    void initTestCase() { teste::faturamento::carregarArquivos(); }

    // Which list a step and report fill, and what each list offers.
    void listas_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("rel");
        QTest::addColumn<Lista>("lista");
        QTest::addColumn<bool>("pesquisa");
        QTest::addColumn<QStringList>("bases");
        QTest::newRow("pendentes sem relatorio") << 7700 << 0 << Lista::Pendentes << true
                                                 << QStringList{u"Data Emissão"_s};
        QTest::newRow("pendentes 104") << 7700 << 104 << Lista::Pendentes << true << QStringList{u"Data Emissão"_s};
        QTest::newRow("detalhe 105") << 7700 << 105 << Lista::Detalhe << true
                                     << QStringList{u"Data Emissão"_s, u"Data NFe Saida"_s};
        // The step alone does not decide: 7700 has a list for no report, 104 and 105, but a report
        // outside those gives no list, no search and no date bases.
        QTest::newRow("7700 outro relatorio") << 7700 << 106 << Lista::Nenhuma << false << QStringList{};
        QTest::newRow("fiscal 7701") << 7701 << 108 << Lista::Fiscal << true
                                     << QStringList{u"Data Emissão"_s, u"NF ENTRADA"_s};
        QTest::newRow("faturados 7702") << 7702 << 109 << Lista::Faturados << true
                                        << QStringList{u"Data Emissão"_s, u"Data NFe Saida"_s};
        // Steps that fill none of these lists. The number goes into the row's tag so that a
        // failure names the step.
        for (int pse : {7703, 7704, 6710, 6711, 675, 7252, 7804})
            QTest::newRow(qPrintable(u"sem lista %1"_s.arg(pse))) << pse << 0 << Lista::Nenhuma << false
                                                                 << QStringList{};
    }
    void listas()
    {
        QFETCH(int, pse);
        QFETCH(int, rel);
        QFETCH(Lista, lista);
        QFETCH(bool, pesquisa);
        QFETCH(QStringList, bases);
        // The tables write 0 for "no report chosen"; it becomes an empty optional here, which is a
        // different input from a report numbered 0.
        const Lista l = listaDoPasso(pse, rel ? std::optional<qint32>(rel) : std::nullopt);
        QCOMPARE(l, lista);
        QCOMPARE(listaPesquisavel(l), pesquisa);
        QCOMPARE(basesDaLista(l), bases);
        // Which filters a list reads follows from the list alone. The product narrows the pending
        // and detail lists, the goods issue narrows every list but the pending one, and
        // Lista::Nenhuma reads neither.
        QCOMPARE(listaLe(l, Filtro::Produto), lista == Lista::Pendentes || lista == Lista::Detalhe);
        QCOMPARE(listaLe(l, Filtro::Rmx), lista == Lista::Detalhe || lista == Lista::Fiscal || lista == Lista::Faturados);
    }

    // The date block's inputs as a filter: whole entries only.
    void tempoLido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("lido");
        // A masked date field that nobody has typed in still holds its underscores and slashes, so
        // blank inputs are passed in this form and not as empty strings.
        const QString v = u"__/__/____"_s;
        // Without a kind there is nothing to restrict, so the blank fields are accepted. Once a
        // kind is chosen a blank entry is refused, as in the "dia/ano vazio" row.
        QTest::newRow("sem tipo") << QString() << QString() << v << v << true;
        QTest::newRow("ano") << u"ANO"_s << u"2026"_s << v << v << true;
        QTest::newRow("ano pela metade") << u"ANO"_s << u"20__"_s << v << v << false;
        QTest::newRow("dia/mes/ano") << u"DIA/MES/ANO"_s << u"10/03/2026"_s << v << v << true;
        QTest::newRow("dia/mes/ano pela metade") << u"DIA/MES/ANO"_s << u"10/0_/2026"_s << v << v << false;
        // Complete but not a calendar date, since April has 30 days: having all the digits is not
        // enough.
        QTest::newRow("dia/mes/ano inexistente") << u"DIA/MES/ANO"_s << u"31/04/2026"_s << v << v << false;
        QTest::newRow("dia/mes") << u"DIA/MES"_s << u"11/03"_s << v << v << true;
        QTest::newRow("dia/ano vazio") << u"DIA/ANO"_s << u"__/____"_s << v << v << false;
        QTest::newRow("mes/ano") << u"MES/ANO"_s << u"03/2026"_s << v << v << true;
        QTest::newRow("periodo") << u"PERIODO"_s << QString() << u"11/03/2026"_s << u"20/03/2026"_s << true;
        QTest::newRow("periodo pela metade") << u"PERIODO"_s << QString() << u"11/03/2026"_s << u"2_/03/2026"_s
                                             << false;
        // Both dates are valid on their own; the pair is refused because the end comes before the
        // start.
        QTest::newRow("periodo invertido") << u"PERIODO"_s << QString() << u"20/03/2026"_s << u"11/03/2026"_s
                                           << false;
    }
    void tempoLido()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(bool, lido);
        texto::EntradasFiltroData e;
        e.legenda = u"Data Emissão"_s;
        e.tipo = tipo;
        e.data = data;
        e.inicio = inicio;
        e.fim = fim;
        // Only acceptance is compared here. How each kind narrows the rows is tested in the list
        // tests, which build FiltroTempo directly.
        QCOMPARE(lerTempo(e).has_value(), lido);
    }

    // The pending list: every date kind on each base it reads, the party in its
    // three scopes, the order and the product; the filters it does not read keep
    // every row.
    void pendentes_data()
    {
        casos();
        using B = BaseData;
        using T = TipoTempo;
        QTest::newRow("sem filtro") << FiltrosFaturamento{} << kTodosPendentes << 4 << u"1.250,50"_s;
        QTest::newRow("ano") << comTempo(tempo(B::Emissao, T::Ano, 0, 0, 2026)) << kTodosPendentes << 4
                             << u"1.250,50"_s;
        // The year before the files' own: the filter has to remove every row, which shows that the
        // "ano" case above keeps them by matching and not by ignoring the year.
        QTest::newRow("outro ano") << comTempo(tempo(B::Emissao, T::Ano, 0, 0, 2025)) << QStringList{} << 0
                                   << u"0,00"_s;
        // File 8600 was issued on this day and has two service orders, so three rows make two
        // items while its 1.000,00 is added once.
        QTest::newRow("dia/mes/ano") << comTempo(tempo(B::Emissao, T::DiaMesAno, 0, 0, 0, QDate(2026, 3, 10)))
                                     << (kMatriz + QStringList{u"8600/8601"_s}) << 2 << u"1.000,00"_s;
        QTest::newRow("dia/mes") << comTempo(tempo(B::Emissao, T::DiaMes, 11, 3, 0)) << QStringList{u"8601/8602"_s}
                                 << 1 << u"250,50"_s;
        // File 8602 has no revenue, yet it is still listed and counted: one item with a total of
        // 0,00.
        QTest::newRow("dia/ano") << comTempo(tempo(B::Emissao, T::DiaAno, 20, 0, 2026)) << QStringList{u"8602/"_s}
                                 << 1 << u"0,00"_s;
        QTest::newRow("mes/ano") << comTempo(tempo(B::Emissao, T::MesAno, 0, 3, 2026)) << kTodosPendentes << 4
                                 << u"1.250,50"_s;
        // Both ends of the period belong to it: 8601 was issued on the 11th, its first day, and
        // 8602 on the 20th, its last.
        QTest::newRow("periodo") << comTempo(tempo(B::Emissao, T::Periodo, 0, 0, 0, QDate(2026, 3, 11),
                                                   QDate(2026, 3, 20)))
                                 << QStringList{u"8601/8602"_s, u"8602/"_s} << 2 << u"250,50"_s;
        // The pending list reads the issue date only.
        QTest::newRow("nfe saida nao lida")
            << comTempo(tempo(B::NfeSaida, T::DiaMesAno, 0, 0, 0, QDate(2025, 1, 1))) << kTodosPendentes << 4
            << u"1.250,50"_s;
        QTest::newRow("matriz") << daParte(8600, false) << kMatriz << 1 << u"1.000,00"_s;
        QTest::newRow("matriz + filial") << daParte(8600, true) << (kMatriz + QStringList{u"8600/8601"_s}) << 2
                                         << u"1.000,00"_s;
        // The branch's order sits in the same file as the head office's, so each of them alone
        // totals 1.000,00 and both together still total 1.000,00. Summing per service order would
        // give 2.000,00.
        QTest::newRow("filial") << daParte(8601, false) << QStringList{u"8600/8601"_s} << 1 << u"1.000,00"_s;
        QTest::newRow("cliente") << daParte(8602, false) << QStringList{u"8601/8602"_s} << 1 << u"250,50"_s;
        FiltrosFaturamento ordem;
        ordem.nrOcc = 8600;
        QTest::newRow("ordem de compra") << ordem << kMatriz << 1 << u"1.000,00"_s;
        // Values far from the 8600 numbers of the demo data. If the pending statement started to
        // read one of them, rows would drop out and this case would fail.
        FiltrosFaturamento naoLidos;
        naoLidos.rmx = 1;
        naoLidos.nrDf = 1;
        naoLidos.dtDf = QDate(2020, 1, 1);
        naoLidos.nfe = 1;
        QTest::newRow("filtros que nao le") << naoLidos << kTodosPendentes << 4 << u"1.250,50"_s;
    }
    void pendentes()
    {
        QFETCH(FiltrosFaturamento, filtros);
        QFETCH(QStringList, linhas);
        QFETCH(int, itens);
        QFETCH(QString, total);
        const ResultadoLista r = listarPendentes(filtros);
        QCOMPARE(chaves(r), linhas);
        // The rows are compared first, so an empty result is already settled here. The 0 and 0,00
        // in such cases only fill their columns.
        if (linhas.isEmpty())
            return;
        QCOMPARE(r.totais.itens, itens);
        QCOMPARE(r.totais.total.formatar(), total);
    }

    // The pending list's cells: the file's own columns, the unit's, and the
    // position and status of the service order.
    void celulasPendentes()
    {
        const ResultadoLista r = listarPendentes({});
        // Later lines index rows 0, 3 and 4 directly, so the number of rows is settled first;
        // QCOMPARE leaves the function when it fails.
        QCOMPARE(r.linhas.size(), std::size_t(5));
        const QStringList a = r.linhas[0];
        QCOMPARE(a.size(), 19);
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the commas inside would otherwise split the macro's arguments. Cell 9 joins
        // the entry note's number, padded to nine digits, with its date.
        QCOMPARE(a, (QStringList{u"8600"_s, u"8600"_s, u"86000"_s, u"PLACA CONTROLADORA AL-900"_s, u"PN-AL900-A"_s,
                                 u"1.000,00"_s, u"SP-8600"_s, u"P008600"_s, u"8600"_s, u"000008600 - 02/03/2026"_s,
                                 u"REPAROS INTEGRADOS DO SUL LTDA"_s, u"8600"_s, u"N"_s, u"OK"_s, u"OCC-8600"_s,
                                 u"LABORATORIO DE REPARO"_s, u"10/03/2026"_s, u"714"_s, u"AGUARDANDO FATURAMENTO"_s}));
        // An entry note without a date shows nothing; a file without service order
        // or revenue shows its own columns only.
        QCOMPARE(r.linhas[3].at(9), QString());
        // Row 4 is file 8602. Its amount cell is empty text and not "0,00", although the list's
        // total treats it as zero; the issue date and the status are still shown.
        const QStringList sem = r.linhas[4];
        QCOMPARE(sem.at(0), u"8602"_s);
        for (int c : {1, 2, 3, 4, 5, 8, 9, 10, 17})
            QCOMPARE(sem.at(c), QString());
        QCOMPARE(sem.at(16), u"20/03/2026"_s);
        QCOMPARE(sem.at(18), u"AGUARDANDO FATURAMENTO"_s);
    }

    // The detail list: its own bases, the goods-issue protocol, the own NF-e with
    // its date, the order and the product; part numbers and controls repeat rows,
    // never the count or the totals.
    void detalhe_data()
    {
        casos();
        using B = BaseData;
        using T = TipoTempo;
        // Two part numbers times two controls make four rows for one service order. The expected
        // order has both controls of part A before those of part B.
        const QStringList matriz = {u"8600/8600/PN-AL900-A"_s, u"8600/8600/PN-AL900-A"_s, u"8600/8600/PN-AL900-B"_s,
                                    u"8600/8600/PN-AL900-B"_s};
        // Seven rows, yet the same four items and 1.250,50 as in the pending list, because neither
        // repetition enters the count or the sum.
        const QStringList todos = matriz + QStringList{u"8600/8601"_s, u"8601/8602"_s, u"8602/"_s};
        QTest::newRow("sem filtro") << FiltrosFaturamento{} << todos << 4 << u"1.250,50"_s;
        QTest::newRow("emissao dia") << comTempo(tempo(B::Emissao, T::DiaMesAno, 0, 0, 0, QDate(2026, 3, 11)))
                                     << QStringList{u"8601/8602"_s} << 1 << u"250,50"_s;
        // The own NF-e is dated two days after the issue date of 10/03/2026, so this case fails if
        // the base is ignored and the issue date is compared instead.
        QTest::newRow("nfe saida dia") << comTempo(tempo(B::NfeSaida, T::DiaMesAno, 0, 0, 0, QDate(2026, 3, 12)))
                                       << matriz << 1 << u"1.000,00"_s;
        QTest::newRow("nfe saida mes/ano") << comTempo(tempo(B::NfeSaida, T::MesAno, 0, 3, 2026)) << matriz << 1
                                           << u"1.000,00"_s;
        QTest::newRow("nfe saida ano") << comTempo(tempo(B::NfeSaida, T::Ano, 0, 0, 2026)) << matriz << 1
                                       << u"1.000,00"_s;
        QTest::newRow("nfe saida dia/mes") << comTempo(tempo(B::NfeSaida, T::DiaMes, 12, 3, 0)) << matriz << 1
                                           << u"1.000,00"_s;
        // One day past the NF-e date in the right year. The cases above keep the same four rows,
        // so this one shows that the day takes part in the comparison.
        QTest::newRow("nfe saida dia/ano") << comTempo(tempo(B::NfeSaida, T::DiaAno, 13, 0, 2026)) << QStringList{}
                                           << 0 << u"0,00"_s;
        QTest::newRow("nfe saida periodo") << comTempo(tempo(B::NfeSaida, T::Periodo, 0, 0, 0, QDate(2026, 3, 1),
                                                             QDate(2026, 3, 31)))
                                           << matriz << 1 << u"1.000,00"_s;
        QTest::newRow("matriz + filial") << daParte(8600, true) << (matriz + QStringList{u"8600/8601"_s}) << 2
                                         << u"1.000,00"_s;
        QTest::newRow("filial") << daParte(8601, false) << QStringList{u"8600/8601"_s} << 1 << u"1.000,00"_s;
        FiltrosFaturamento rmx;
        rmx.rmx = 8600;
        QTest::newRow("rmx") << rmx << matriz << 1 << u"1.000,00"_s;
        FiltrosFaturamento nf;
        nf.nrDf = 8600;
        QTest::newRow("nf-e propria") << nf << matriz << 1 << u"1.000,00"_s;
        // 8601 is a real file and service order number but no own NF-e carries it, so a filter
        // applied to the wrong column would return rows here.
        FiltrosFaturamento outraNf;
        outraNf.nrDf = 8601;
        QTest::newRow("nf-e propria de ninguem") << outraNf << QStringList{} << 0 << u"0,00"_s;
        FiltrosFaturamento dataNf;
        dataNf.dtDf = QDate(2026, 3, 12);
        QTest::newRow("data da nf-e propria") << dataNf << matriz << 1 << u"1.000,00"_s;
        FiltrosFaturamento ordem;
        ordem.nrOcc = 8600;
        QTest::newRow("ordem de compra") << ordem << matriz << 1 << u"1.000,00"_s;
    }
    void detalhe()
    {
        QFETCH(FiltrosFaturamento, filtros);
        QFETCH(QStringList, linhas);
        QFETCH(int, itens);
        QFETCH(QString, total);
        // The expected rows are in issue-date order: 8600 on the 10th, 8601 on the 11th, 8602 on
        // the 20th. By service order 8602 would come first, so the order is set here for every
        // case.
        filtros.ordem = Ordem::DataEmissao;
        const ResultadoLista r = listarDetalhe(filtros);
        QCOMPARE(chaves(r), linhas);
        if (linhas.isEmpty())
            return;
        QCOMPARE(r.totais.itens, itens);
        QCOMPARE(r.totais.total.formatar(), total);
    }

    // The detail list's cells of the document and its controls.
    void celulasDetalhe()
    {
        FiltrosFaturamento f;
        f.ordem = Ordem::DataEmissao;
        const ResultadoLista r = listarDetalhe(f);
        QCOMPARE(r.linhas.size(), std::size_t(7));
        QStringList controles;
        // The first four rows are the repeated ones of service order 8600. Everything but the part
        // number and the control is the same in each, the amount of 1.000,00 included, which is
        // why the totals cannot be a plain sum over the rows.
        for (int i = 0; i < 4; ++i) {
            const QStringList l = r.linhas[static_cast<size_t>(i)];
            QCOMPARE(l.size(), 26);
            QCOMPARE(l.at(5), u"1.000,00"_s);
            QCOMPARE(l.at(16), QString());
            QCOMPARE(l.at(17), u"10/03/2026"_s);
            QCOMPARE(l.at(18), u"RMX -> 8600"_s);
            QCOMPARE(l.at(19), u"8600"_s);
            QCOMPARE(l.at(20), u"000008600-12/03/2026"_s);
            controles << l.at(22) + u' ' + l.at(23) + u' ' + l.at(24);
        }
        // The two controls come in the same order under each part number, so the pair appears
        // twice.
        QCOMPARE(controles, (QStringList{u"8600 8600 13/03/2026"_s, u"8601 8601 14/03/2026"_s,
                                         u"8600 8600 13/03/2026"_s, u"8601 8601 14/03/2026"_s}));
        // No goods issue, no own NF-e, no control: those cells stay empty.
        const QStringList filial = r.linhas[4];
        // Row 4 is the branch's service order, 8600/8601. It shares the file with the rows above,
        // but the goods issue, the NF-e and the controls belong to the other order and must not
        // spill over.
        for (int c : {18, 20, 21, 22, 23, 24})
            QCOMPARE(filial.at(c), QString());
        QCOMPARE(filial.at(25), u"AGUARDANDO FATURAMENTO"_s);
    }

    // An entry note with its date and no number: the date alone after " - ", in
    // both file lists.
    void notaEntradaSemNumero()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        c.executar(u"UPDATE fiscal_lfrelretorno SET NR_NFE = NULL, DT_NFE = '2026-03-04' WHERE nRelRetorno = 8602"_s);
        // Both lists are read while the note is altered and compared only after it is restored. A
        // failing QCOMPARE returns at once, so comparing earlier could leave the altered note to
        // the tests that follow.
        const ResultadoLista pendentes = listarPendentes({});
        const ResultadoLista detalhe = listarDetalhe({});
        c.executar(u"UPDATE fiscal_lfrelretorno SET NR_NFE = 8602, DT_NFE = NULL WHERE nRelRetorno = 8602"_s);
        // The texts are taken after the restore and must still show 04/03/2026, so a result has to
        // keep the values it read and not go back to the database for them.
        for (const ResultadoLista *r : {&pendentes, &detalhe}) {
            QStringList celulas;
            for (const QStringList &l : r->linhas)
                if (l.at(1) == u"8602")
                    celulas << l.at(9);
            // A list of one element also demands that service order 8602 appear exactly once in
            // each result.
            QCOMPARE(celulas, QStringList{u" - 04/03/2026"_s});
        }
    }

    // The ordering chosen leads the detail list; the pending list has its own.
    void ordem_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("ultima");
        // The two orderings give different ends. By service order, file 8602 leads and 8601, with
        // the highest order number 8602, closes; by issue date 8600 leads and 8602, issued last,
        // closes.
        QTest::newRow("ordem de servico") << int(Ordem::OrdemServico) << u"8602"_s << u"8601"_s;
        QTest::newRow("emissao") << int(Ordem::DataEmissao) << u"8600"_s << u"8602"_s;
    }
    void ordem()
    {
        QFETCH(int, ordem);
        QFETCH(QString, primeira);
        QFETCH(QString, ultima);
        FiltrosFaturamento f;
        f.ordem = static_cast<Ordem>(ordem);
        const ResultadoLista r = listarDetalhe(f);
        // A file without a service order has no unit: it comes first by unit.
        QCOMPARE(r.linhas.front().at(0), primeira);
        QCOMPARE(r.linhas[r.linhas.size() - 1].at(0), ultima);
    }

    // The grid asks every cell whether it has text before it shows any: the
    // answer, told from the fields, is the one its text gives.
    void celulasComTexto_data()
    {
        QTest::addColumn<bool>("detalhe");
        QTest::newRow("pendentes") << false;
        QTest::newRow("detalhe") << true;
    }
    void celulasComTexto()
    {
        QFETCH(bool, detalhe);
        const ResultadoLista r = detalhe ? listarDetalhe(FiltrosFaturamento{}) : listarPendentes(FiltrosFaturamento{});
        const std::shared_ptr<const db::CelulasSobDemanda> &celulas = r.linhas.celulas();
        // Without this check an empty result would skip the loops and pass without comparing a
        // cell.
        QVERIFY(celulas->linhas() > 0);
        int vazias = 0;
        for (int i = 0; i < celulas->linhas(); ++i)
            for (int c = 0; c < celulas->colunas(); ++c) {
                const bool vazia = celulas->texto(i, c).isEmpty();
                vazias += vazia;
                QVERIFY2(celulas->temTexto(i, c) == !vazia, qPrintable(u"row %1, cell %2"_s.arg(i).arg(c)));
            }
        // At least one cell has to be empty, or a temTexto that answers true for everything would
        // also pass.
        QVERIFY(vazias > 0);
    }

    // Every typed value is bound: the statement text holds none of them.
    void valoresLigados()
    {
        // Five-digit numbers unlike anything in a column or table name, so finding one in the
        // statement text can only mean that the value was written into it. Every number differs,
        // so the failure message tells which one it was.
        FiltrosFaturamento f = daParte(86011, true);
        f.tempo = tempo(BaseData::NfeSaida, TipoTempo::Periodo, 0, 0, 0, QDate(2026, 3, 11), QDate(2026, 3, 20));
        f.rmx = 86022;
        f.nrDf = 86033;
        f.dtDf = QDate(2026, 3, 19);
        f.nrOcc = 86044;
        // The prefix "2026-03-1" catches both the start of the period, the 11th, and the own NF-e
        // date, the 19th. The totals statement is built apart from the list's and is checked as
        // well.
        for (const db::Consulta &q : {consultaPendentes(f), consultaDetalhe(f), consultaTotais(Lista::Detalhe, f)})
            for (const char *v : {"86011", "86022", "86033", "86044", "2026-03-1"})
                QVERIFY2(!q.sql().contains(QLatin1String(v)), v);
        QVERIFY(consultaDetalhe(f).sql().contains(u"F3.DT_DF BETWEEN ? AND ?"_s));
        // With branches included, the party condition has two placeholders, so its number has to
        // be bound twice and in the place the statement expects.
        QVERIFY(consultaDetalhe(f).sql().contains(u"(AF.CRS = ? OR AF.CMZ = ?)"_s));
        // The filter carries a goods issue, an own NF-e and a period on the NF-e date, yet the
        // pending statement must not mention these aliases at all.
        QVERIFY(!consultaPendentes(f).sql().contains(u"F3."_s));
        QVERIFY(!consultaPendentes(f).sql().contains(u"F1."_s));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would not be linked in.
ARV_TEST_MAIN(tst_FaturamentoConsultas)
#include "tst_faturamento_consultas.moc"
