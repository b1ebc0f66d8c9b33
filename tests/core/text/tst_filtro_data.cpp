/*
 * Checks how a date filter typed on a form becomes an SQL condition, a span of days or a message
 * about what is missing. The three tests share EntradasFiltroData, built by entradas(), and feed
 * it to MONTAR_FILTRO_DATA, periodoDoFiltro and checarFiltroData. The first two tell three
 * outcomes apart: applied, no filter, and refused because the input cannot be read. On the last
 * two the query must stay as it was and the span must be two null dates.
 */
#include "core/db/consulta.h"
#include "core/db/filtro_data_sql.h"
#include "core/text/datas.h"
#include "core/text/filtro_data.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::texto;

namespace {

// Bound values as text, a whole number marked with '#'.
QStringList valores(const db::Consulta &c)
{
    // The mark lets a row tell the number 3, shown as "#3", from the text "3". A parameter bound
    // with the wrong type therefore fails the test even when its digits are right.
    QStringList r;
    for (const db::Valor &v : c.parametros())
        r << (v.tipo() == db::Valor::Tipo::Inteiro ? u'#' + QString::number(v.numero()) : v.texto());
    return r;
}

// Both ends of the period default to the empty date mask, so a row that names only the single date
// leaves the period blank. The year and the period number default to null strings. Rows for
// BIMESTRE, TRIMESTRE and SEMESTRE pass {} for the two ends to reach those last arguments.
EntradasFiltroData entradas(const QString &legenda, const QString &tipo, const QString &data,
                            const QString &inicio = QStringLiteral("__/__/____"),
                            const QString &fim = QStringLiteral("__/__/____"), const QString &ano = {},
                            const QString &periodo = {})
{
    // The values fill the struct by position, so their order must follow the order of its fields.
    // All seven are strings, and the compiler would not notice two of them exchanged.
    return {legenda, tipo, data, inicio, fim, ano, periodo};
}

} // namespace

// Makes the struct known to QMetaType, through which the test columns store their values. The
// macro specializes a Qt template, so it stands outside every namespace and names the type in
// full.
Q_DECLARE_METATYPE(arv::texto::EntradasFiltroData)

class tst_FiltroData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The caption picks the column, the kind picks the condition, and the remaining entries supply
    // the values. Captions are accepted per kind: one that works for a kind may give no filter for
    // another, and such rows expect the bare query.
    void montar_data()
    {
        QTest::addColumn<EntradasFiltroData>("e");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("valores");
        // The outcomes are held as int, so the column needs no metatype for the enum and a failure
        // prints a number.
        const int ap = int(FiltroData::Aplicado), nenhum = int(FiltroData::Nenhum), rec = int(FiltroData::Recusado);
        // Must stay equal to the query text in montar(), as the expected SQL is built on it.
        const QString base = QStringLiteral("SELECT * FROM T A WHERE A.SIT_REG = 'E'");

        // The date is read day first, so 05/03/2020 is 5 March, and it is bound as ISO text,
        // 2020-03-05.
        QTest::newRow("dia/mes/ano") << entradas("NF ENTRADA", "DIA/MES/ANO", "05/03/2020") << ap
                                     << base + " AND DT_NFE = ?" << QStringList{"2020-03-05"};
        // The alias belongs to the caption's column: this one gives A.DT_EM where NF ENTRADA gives
        // a bare DT_NFE.
        QTest::newRow("dia/mes/ano alias") << entradas("EMISSÃO", "DIA/MES/ANO", "05/03/2020") << ap
                                           << base + " AND A.DT_EM = ?" << QStringList{"2020-03-05"};
        // An untouched mask means no filter was wanted. The next row is fully typed but 31
        // February does not exist, so it is refused instead.
        QTest::newRow("dia/mes/ano empty") << entradas("NF ENTRADA", "DIA/MES/ANO", "__/__/____") << nenhum << base
                                           << QStringList{};
        QTest::newRow("dia/mes/ano no date") << entradas("NF ENTRADA", "DIA/MES/ANO", "31/02/2020") << rec << base
                                             << QStringList{};
        // The year comes first in the condition though the month is typed first, and the values
        // must be bound in the order of the placeholders. "03" arrives as the number 3.
        QTest::newRow("mes/ano") << entradas("DATA FECHTO", "MES/ANO", "03/2020") << ap
                                 << base + " AND YEAR(DT_FIM) = ? AND MONTH(DT_FIM) = ?" << QStringList{"#2020", "#3"};
        QTest::newRow("mes/ano month 13") << entradas("DATA FECHTO", "MES/ANO", "13/2020") << rec << base
                                          << QStringList{};
        // Nothing is typed; year and month come from the session date that montar() passes, 16
        // December 2026.
        QTest::newRow("mes atual") << entradas("Data Vencto", "MES ATUAL", "") << ap
                                   << base + " AND YEAR(DT_VCTO) = ? AND MONTH(DT_VCTO) = ?"
                                   << QStringList{"#2026", "#12"};
        QTest::newRow("ano") << entradas("CHEGADA", "ANO", "2021") << ap << base + " AND YEAR(DT_RECM) = ?"
                             << QStringList{"#2021"};
        // A half-filled mask is refused and not read as the year 20.
        QTest::newRow("ano partly typed") << entradas("CHEGADA", "ANO", "20__") << rec << base << QStringList{};
        QTest::newRow("mes/ano year partly typed") << entradas("DATA FECHTO", "MES/ANO", "03/202_") << rec << base
                                                   << QStringList{};
        QTest::newRow("dia") << entradas("NF ENTRADA", "DIA", "07") << ap << base + " AND DAY(DT_NFE) = ?"
                             << QStringList{"#7"};
        QTest::newRow("dia/ano") << entradas("RECEBIMENTO", "DIA/ANO", "15/2020") << ap
                                 << base + " AND DAY(DT_RCTO) = ? AND YEAR(DT_RCTO) = ?" << QStringList{"#15", "#2020"};
        QTest::newRow("dia/mes") << entradas("CHEGADA", "DIA/MES", "15/08") << ap
                                 << base + " AND DAY(DT_RECM) = ? AND MONTH(DT_RECM) = ?" << QStringList{"#15", "#8"};
        QTest::newRow("periodo nf saida") << entradas("NF SAIDA", "PERIODO", "", "01/01/2020", "31/01/2020") << ap
                                          << base + " AND DT_NFS BETWEEN ? AND ?"
                                          << QStringList{"2020-01-01", "2020-01-31"};
        // One point in the caption changes the column: N.F SAIDA filters DT_DF, NF SAIDA above
        // filters DT_NFS.
        QTest::newRow("periodo n.f saida") << entradas("N.F SAIDA", "PERIODO", "", "01/01/2020", "31/01/2020") << ap
                                           << base + " AND DT_DF BETWEEN ? AND ?"
                                           << QStringList{"2020-01-01", "2020-01-31"};
        // EMISSÃO is accepted for DIA/MES/ANO but not for PERIODO. Both dates are good, yet the
        // outcome is no filter and not a refusal.
        QTest::newRow("periodo caption not listed") << entradas("EMISSÃO", "PERIODO", "", "01/01/2020", "31/01/2020")
                                                    << nenhum << base << QStringList{};
        // The end keeps its default mask. A period with one end missing adds no condition at all,
        // not an open-ended one.
        QTest::newRow("periodo no end") << entradas("NF SAIDA", "PERIODO", "", "01/01/2020") << nenhum << base
                                        << QStringList{};
        QTest::newRow("apos a data") << entradas("DT VENCTO", "APOS A DATA", "10/05/2020") << ap
                                     << base + " AND DT_VCTO > ?" << QStringList{"2020-05-10"};
        // Differs from the row above only in the caption. Data Vencto is not accepted here,
        // although A VENCER takes both spellings and gives DT_VCTO for both.
        QTest::newRow("apos a data Data Vencto") << entradas("Data Vencto", "APOS A DATA", "10/05/2020") << nenhum
                                                 << base << QStringList{};
        // An empty date is refused for this kind, while DIA/MES/ANO treats the same mask as no
        // filter.
        QTest::newRow("apos a data empty") << entradas("DT VENCTO", "APOS A DATA", "__/__/____") << rec << base
                                           << QStringList{};
        // The comparison is strict, so what falls due on the session date itself, 16 December, is
        // left out.
        QTest::newRow("a vencer") << entradas("Data Vencto", "A VENCER", "") << ap << base + " AND DT_VCTO > ?"
                                  << QStringList{"2026-12-16"};
        QTest::newRow("a vencer DT VENCTO") << entradas("DT VENCTO", "A VENCER", "") << ap << base + " AND DT_VCTO > ?"
                                            << QStringList{"2026-12-16"};
        QTest::newRow("a vencer caption not listed") << entradas("EMISSÃO", "A VENCER", "") << nenhum << base
                                                     << QStringList{};
        QTest::newRow("mes atual caption not listed") << entradas("CHEGADA", "MES ATUAL", "") << nenhum << base
                                                      << QStringList{};
        QTest::newRow("mes/ano nf saida") << entradas("NF SAIDA", "MES/ANO", "11/2026") << ap
                                          << base + " AND YEAR(DT_NFS) = ? AND MONTH(DT_NFS) = ?"
                                          << QStringList{"#2026", "#11"};
        QTest::newRow("dia/mes/ano nf saida not listed") << entradas("NF SAIDA", "DIA/MES/ANO", "05/03/2020") << nenhum
                                                         << base << QStringList{};
        // In a period this caption gives A.DT_VCTO, while MES ATUAL and A VENCER use the column
        // without the alias.
        QTest::newRow("periodo Data Vencto") << entradas("Data Vencto", "PERIODO", "", "01/12/2026", "31/12/2026") << ap
                                             << base + " AND A.DT_VCTO BETWEEN ? AND ?"
                                             << QStringList{"2026-12-01", "2026-12-31"};
        QTest::newRow("dia caption of list E only") << entradas("Data Vencto", "DIA", "07") << nenhum << base
                                                    << QStringList{};
        // The three rows from here on differ in the operator: ANTES DA DATA excludes the day,
        // PARTIR DATA and PARTIR ANTES DATA include it.
        QTest::newRow("antes da data") << entradas("CHEGADA", "ANTES DA DATA", "10/05/2020") << ap
                                       << base + " AND DT_RECM < ?" << QStringList{"2020-05-10"};
        QTest::newRow("partir data") << entradas("CHEGADA", "PARTIR DATA", "10/05/2020") << ap
                                     << base + " AND DT_RECM >= ?" << QStringList{"2020-05-10"};
        QTest::newRow("partir antes data") << entradas("CHEGADA", "PARTIR ANTES DATA", "10/05/2020") << ap
                                           << base + " AND DT_RECM <= ?" << QStringList{"2020-05-10"};
        // Period n covers months 2n - 1 and 2n. For n = 1 that is January and February, and the
        // end must follow the leap year: 29 February 2024.
        QTest::newRow("bimestre 1 leap") << entradas("RECEBIMENTO", "BIMESTRE", "", {}, {}, "2024", "1") << ap
                                         << base + " AND DT_RCTO BETWEEN ? AND ?"
                                         << QStringList{"2024-01-01", "2024-02-29"};
        QTest::newRow("bimestre 5") << entradas("RECEBIMENTO", "BIMESTRE", "", {}, {}, "2023", "5") << ap
                                    << base + " AND DT_RCTO BETWEEN ? AND ?" << QStringList{"2023-09-01", "2023-10-31"};
        // A year has six such periods, so 7 is refused before any date is worked out from it.
        QTest::newRow("bimestre 7") << entradas("RECEBIMENTO", "BIMESTRE", "", {}, {}, "2023", "7") << rec << base
                                    << QStringList{};
        QTest::newRow("trimestre 1") << entradas("RECEBIMENTO", "TRIMESTRE", "", {}, {}, "2023", "1") << ap
                                     << base + " AND DT_RCTO BETWEEN ? AND ?" << QStringList{"2023-01-01", "2023-03-31"};
        // Quarter n covers months 3n - 2 to 3n, so 4 gives October to December.
        QTest::newRow("trimestre 4") << entradas("RECEBIMENTO", "TRIMESTRE", "", {}, {}, "2023", "4") << ap
                                     << base + " AND DT_RCTO BETWEEN ? AND ?" << QStringList{"2023-10-01", "2023-12-31"};
        QTest::newRow("trimestre 5") << entradas("RECEBIMENTO", "TRIMESTRE", "", {}, {}, "2023", "5") << rec << base
                                     << QStringList{};
        QTest::newRow("semestre 2") << entradas("NF ENTRADA", "SEMESTRE", "", {}, {}, "2023", "2") << ap
                                    << base + " AND DT_NFE BETWEEN ? AND ?" << QStringList{"2023-07-01", "2023-12-31"};
        QTest::newRow("semestre 3") << entradas("NF ENTRADA", "SEMESTRE", "", {}, {}, "2023", "3") << rec << base
                                    << QStringList{};
        // The half-year number is good, but without a year there are no dates to work out, and the
        // filter is refused.
        QTest::newRow("semestre no year") << entradas("NF ENTRADA", "SEMESTRE", "", {}, {}, "", "1") << rec << base
                                          << QStringList{};
        // The date can be read, so the caption alone keeps the filter out, and the outcome is no
        // filter.
        QTest::newRow("tilde caption") << entradas("DATA EMISSÃO", "DIA/MES/ANO", "05/03/2020") << nenhum << base
                                       << QStringList{};
        QTest::newRow("todos") << entradas("NF ENTRADA", "TODOS", "05/03/2020") << nenhum << base << QStringList{};
        QTest::newRow("no kind") << entradas("NF ENTRADA", "", "05/03/2020") << nenhum << base << QStringList{};
        // The text starts with a good date, but it must be a date as a whole. What follows the
        // date makes it refused, and nothing of it reaches the query.
        QTest::newRow("typed text stays out of SQL")
            << entradas("NF ENTRADA", "DIA/MES/ANO", "05/03/2020' OR '1'='1") << rec << base << QStringList{};
    }
    void montar()
    {
        QFETCH(EntradasFiltroData, e);
        QFETCH(int, resultado);
        QFETCH(QString, sql);
        QFETCH(QStringList, valores);
        db::Consulta c(QStringLiteral("SELECT * FROM T A WHERE A.SIT_REG = 'E'"));
        // The date is passed in and fixed, so the rows for MES ATUAL and A VENCER give the same
        // result on whatever day the test runs.
        QCOMPARE(int(db::MONTAR_FILTRO_DATA(c, e, QDate(2026, 12, 16))), resultado); // the session date
        // Compared on refusal too, which catches a condition that was half added before the input
        // was turned down.
        QCOMPARE(c.sql(), sql);
        // The leading :: reaches the helper function; the plain name here is the list fetched from
        // the row.
        QCOMPARE(::valores(c), valores);
    }

    // The span of days of each span kind, both ends included; no span is no filter.
    void periodo_data()
    {
        // Unlike the SQL rows, these expect two dates, null ones whenever there is no span.
        QTest::addColumn<EntradasFiltroData>("e");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        const int ap = int(FiltroData::Aplicado), nenhum = int(FiltroData::Nenhum), rec = int(FiltroData::Recusado);
        // A single day is a span that starts and ends on the same date.
        QTest::newRow("day") << entradas("Data Vencto", "DIA/MES/ANO", "29/02/2024") << ap << QDate(2024, 2, 29)
                             << QDate(2024, 2, 29);
        QTest::newRow("day empty") << entradas("Data Vencto", "DIA/MES/ANO", "__/__/____") << nenhum << QDate() << QDate();
        QTest::newRow("no such day") << entradas("Data Vencto", "DIA/MES/ANO", "29/02/2023") << rec << QDate() << QDate();
        // The last day comes from the calendar: 29 in February 2024, not a fixed 28 or 30.
        QTest::newRow("february of a leap year") << entradas("Data Vencto", "MES/ANO", "02/2024") << ap
                                                 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("month 13") << entradas("Data Vencto", "MES/ANO", "13/2024") << rec << QDate() << QDate();
        // The untouched month mask gives no span, while month 13 in the row above is refused.
        QTest::newRow("month empty") << entradas("Data Vencto", "MES/ANO", "__/____") << nenhum << QDate() << QDate();
        QTest::newRow("year") << entradas("Data Vencto", "ANO", "2024") << ap << QDate(2024, 1, 1) << QDate(2024, 12, 31);
        QTest::newRow("year half typed") << entradas("Data Vencto", "ANO", "20__") << rec << QDate() << QDate();
        QTest::newRow("period") << entradas("Data Vencto", "PERIODO", "", "10/06/2024", "17/06/2024") << ap
                                << QDate(2024, 6, 10) << QDate(2024, 6, 17);
        // The end, 9 June, lies one day before the start, 10 June. The two are not exchanged; the
        // period is refused.
        QTest::newRow("period ending before it starts")
            << entradas("Data Vencto", "PERIODO", "", "10/06/2024", "09/06/2024") << rec << QDate() << QDate();
        QTest::newRow("period without end") << entradas("Data Vencto", "PERIODO", "", "10/06/2024") << nenhum << QDate()
                                            << QDate();
        // The caption X names no column and the span is still found, so the caption plays no part
        // here. Quarter 2 starts in month 3 * 2 - 2 = 4.
        QTest::newRow("second quarter") << entradas("X", "TRIMESTRE", "", {}, {}, "2024", "2") << ap
                                        << QDate(2024, 4, 1) << QDate(2024, 6, 30);
        // A VENCER has a start but no end, so it yields no span, although MONTAR_FILTRO_DATA does
        // apply it.
        QTest::newRow("a kind of no span") << entradas("Data Vencto", "A VENCER", "") << nenhum << QDate() << QDate();
        QTest::newRow("no kind") << entradas("Data Vencto", "", "10/06/2024") << nenhum << QDate() << QDate();
    }
    void periodo()
    {
        QFETCH(EntradasFiltroData, e);
        QFETCH(int, resultado);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        const PeriodoFiltro p = periodoDoFiltro(e);
        QCOMPARE(int(p.estado), resultado);
        // Two null dates compare equal, so the rows without a span pass through the same
        // comparisons.
        QCOMPARE(p.inicio, inicio);
        QCOMPARE(p.fim, fim);
    }

    // An empty expected text means the entries are accepted. The message names the entry still to
    // be filled in.
    void checar_data()
    {
        QTest::addColumn<EntradasFiltroData>("e");
        QTest::addColumn<QString>("mensagem");
        // The caption is asked for before the kind: both are empty here and the message speaks of
        // the date to filter by.
        QTest::newRow("no caption") << entradas("", "", "") << "FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA";
        QTest::newRow("no kind") << entradas("NF ENTRADA", "", "") << "";
        // X is enough as a caption. This check only wants one to be given and does not look it up.
        QTest::newRow("ano") << entradas("X", "ANO", "____") << "FAVOR INFORMAR O ANO DA PESQUISA";
        QTest::newRow("dia/mes/ano") << entradas("X", "DIA/MES/ANO", "__/__/____") << "FAVOR INFORMAR A DATA A SER PESQUISADO";
        QTest::newRow("dia/mes") << entradas("X", "DIA/MES", "__/__") << "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO";
        // DIA/ANO shares the message of DIA/MES, with the two blanks before the A; both are
        // compared exactly.
        QTest::newRow("dia/ano") << entradas("X", "DIA/ANO", "__/____") << "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO";
        QTest::newRow("dia") << entradas("X", "DIA", "__") << "FAVOR INFORMAR O DIA A SER PESQUISADO";
        QTest::newRow("mes/ano") << entradas("X", "MES/ANO", "__/____") << "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO";
        // Both ends are blank, and the start is reported first. The end is asked for only once the
        // start is there, as the next row shows.
        QTest::newRow("periodo start") << entradas("X", "PERIODO", "") << "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO";
        QTest::newRow("periodo end") << entradas("X", "PERIODO", "", "01/01/2020")
                                     << "FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO";
        QTest::newRow("antes da data") << entradas("X", "ANTES DA DATA", "__/__/____") << "FAVOR INFORMAR A DATA A SER PESQUISADO";
        QTest::newRow("bimestre") << entradas("X", "BIMESTRE", "", {}, {}, "2020", "") << "FAVOR INFORMAR O BIMESTRE";
        QTest::newRow("bimestre year") << entradas("X", "BIMESTRE", "", {}, {}, "", "2") << "FAVOR INFORMAR O ANO";
        QTest::newRow("trimestre") << entradas("X", "TRIMESTRE", "", {}, {}, "2020", "") << "FAVOR INFORMAR O TRIMESTRE";
        // A quarter out of range gets the same message as one left empty.
        QTest::newRow("trimestre 5") << entradas("X", "TRIMESTRE", "", {}, {}, "2020", "5") << "FAVOR INFORMAR O TRIMESTRE";
        QTest::newRow("semestre") << entradas("X", "SEMESTRE", "", {}, {}, "2020", "") << "FAVOR INFORMAR O SEMESTRE";
        QTest::newRow("semestre year") << entradas("X", "SEMESTRE", "", {}, {}, "", "1") << "FAVOR INFORMAR O ANO";
        // A VENCER and MES ATUAL take their date from the session, so the empty mask is no
        // omission.
        QTest::newRow("a vencer") << entradas("X", "A VENCER", "__/__/____") << "";
        QTest::newRow("mes atual") << entradas("X", "MES ATUAL", "__/__/____") << "";
    }
    void checar()
    {
        QFETCH(EntradasFiltroData, e);
        QFETCH(QString, mensagem);
        const Checagem c = checarFiltroData(e);
        // Here a refusal comes with a message in every row, so ok must be true exactly when the
        // text is empty.
        QCOMPARE(c.ok, mensagem.isEmpty());
        QCOMPARE(c.mensagem, mensagem);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_FiltroData)
#include "tst_filtro_data.moc"
