/*
 * Checks how the current date and time are written for the database, and how deposit and clearing
 * dates move past weekends and holidays. The clock tests install a clock, take the texts, remove
 * the clock and then compare. The date tests pass a calendar function built in memory to
 * contarDiasDeposito and calcularCompensacao, so no calendar table is read. That calendar has an
 * answer for 2015 to 2025, and a day outside those years is a case of its own.
 */
#include "core/db/relogio.h"
#include "core/records/calendario.h"

#include "teste_main.h"

#include <QSet>

using namespace arv;
using namespace arv::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// A calendar of every day from 2015 to 2025 by its weekday, with the holidays given.
LeitorCalendario calendario(const QList<QDate> &feriados)
{
    // The list is captured by value because the returned function outlives the argument, which is
    // a temporary in the clearing test.
    return [feriados](QDate d) -> std::optional<DiaCalendario> {
        if (d.year() < 2015 || d.year() > 2025)
            return std::nullopt;
        static const char *const nomes[] = {"DO", "SG", "TE", "QA", "QI", "SX", "SB"};
        // Qt counts Monday as 1 and Sunday as 7. Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1
        // = 7, so cds - 1 is a valid index into the names.
        const int cds = d.dayOfWeek() % 7 + 1; // 1 Sunday .. 7 Saturday
        return DiaCalendario{QString::number(cds), QString::fromLatin1(nomes[cds - 1]),
                             feriados.contains(d) ? u"S"_s : u"N"_s};
    };
}

const QString kSabado = u" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E SABADO"_s;
const QString kDomingo = u" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E DOMINGO"_s;
// The blanks at both ends belong to the message, since the tests compare the whole text.
const QString kFeriado = u" O DIA INFORMADO REFERE SE A UM FERIADO "_s;

} // namespace

class tst_Calendario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Today and now as the rows store them, written without Qt's formats.
    void relogioComoAsLinhasGuardam_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::newRow("a working day") << QDateTime(QDate(2024, 1, 20), QTime(9, 5, 7)) << u"2024-01-20"_s << u"09:05:07"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2000, 12, 31), QTime(0, 0, 0)) << u"2000-12-31"_s << u"00:00:00"_s;
        // The 999 milliseconds must be cut off; rounding them up would give midnight of the next
        // day.
        QTest::newRow("last second") << QDateTime(QDate(1999, 10, 1), QTime(23, 59, 59, 999)) << u"1999-10-01"_s
                                     << u"23:59:59"_s;
        QTest::newRow("a year of three digits") << QDateTime(QDate(987, 6, 5), QTime(12, 0, 0)) << u"0987-06-05"_s
                                                << u"12:00:00"_s;
    }
    void relogioComoAsLinhasGuardam()
    {
        QFETCH(QDateTime, momento);
        QFETCH(QString, data);
        QFETCH(QString, hora);
        definirRelogio([momento] { return momento; });
        // Everything is read and the clock removed before the first comparison, because a failing
        // QCOMPARE returns at once and would leave the fixed clock to the tests that follow.
        const QString d = dataBanco(), h = horaBanco();
        const DataHoraBanco juntas = dataHoraBanco();
        definirRelogio({});
        QCOMPARE(d, data);
        QCOMPARE(h, hora);
        QCOMPARE(juntas.data, data);
        QCOMPARE(juntas.hora, hora);
    }

    // The date and the time a save stamps come from one reading of the clock: with
    // a clock that moves a second at each reading, a save begun at the last second
    // of a day does not stamp the next day's date with that day's last time.
    void dataEHoraDeUmaLeitura()
    {
        int leituras = 0;
        definirRelogio([&leituras] {
            // The counter goes up after use: the first reading is 23:59:59 on 31 January, and a
            // second one would already be midnight on 1 February.
            return QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)).addSecs(leituras++);
        });
        const DataHoraBanco m = dataHoraBanco();
        definirRelogio({});
        QCOMPARE(leituras, 1);
        QCOMPARE(m.data, u"2024-01-31"_s);
        QCOMPARE(m.hora, u"23:59:59"_s);
    }

    // The deposit days of a title: weekends move to the Monday and add their days, a
    // holiday keeps the first count and moves on, a date before the operation stays.
    void diasDeposito_data()
    {
        QTest::addColumn<QDate>("operacao");
        QTest::addColumn<QDate>("deposito");
        QTest::addColumn<QList<QDate>>("feriados");
        QTest::addColumn<qint64>("dias");
        QTest::addColumn<QDate>("resultado");
        QTest::addColumn<QStringList>("mensagens");
        const QList<QDate> nenhum;
        auto linha = [](const char *nome, QDate op, QDate dep, QList<QDate> fer, qint64 dias, QDate res,
                        QStringList m) { QTest::newRow(nome) << op << dep << fer << dias << res << m; };
        // From 1 to 12 September is 11 days, and the Saturday adds 2 to reach Monday the 14th. The
        // Sunday in the next row starts from 12 and adds 1, so both end at 13.
        linha("sabado", {2020, 9, 1}, {2020, 9, 12}, nenhum, 13, {2020, 9, 14}, {kSabado});
        linha("domingo", {2020, 9, 1}, {2020, 9, 13}, nenhum, 13, {2020, 9, 14}, {kDomingo});
        linha("sabado fim de fevereiro", {2021, 2, 1}, {2021, 2, 27}, nenhum, 28, {2021, 3, 1}, {kSabado});
        linha("sabado fevereiro bissexto", {2016, 2, 1}, {2016, 2, 27}, nenhum, 28, {2016, 2, 29}, {kSabado});
        linha("domingo fim de fevereiro", {2021, 2, 1}, {2021, 2, 28}, nenhum, 28, {2021, 3, 1}, {kDomingo});
        linha("sabado fim de ano", {2022, 12, 1}, {2022, 12, 31}, nenhum, 32, {2023, 1, 2}, {kSabado});
        // From 1 to 31 December is 30 days. The Sunday moves the date to 1 January, a holiday,
        // which sends it on to the 2nd; the count goes back to the first 30, without the day the
        // Sunday would have added.
        linha("domingo fim de ano e feriado", {2023, 12, 1}, {2023, 12, 31}, {QDate(2024, 1, 1)}, 30,
              {2024, 1, 2}, (QStringList{kDomingo, kFeriado}));
        linha("feriado dia 31", {2020, 8, 1}, {2020, 8, 31}, {QDate(2020, 8, 31)}, 30, {2020, 9, 1}, {kFeriado});
        linha("feriado no meio da semana", {2020, 9, 1}, {2020, 9, 7}, {QDate(2020, 9, 7)}, 6, {2020, 9, 8},
              {kFeriado});
        // The Friday holiday moves the date over the weekend to Monday the 14th, yet the count
        // stays at 10 and the weekend passed on the way adds no message.
        linha("feriado antes de fim de semana", {2020, 9, 1}, {2020, 9, 11}, {QDate(2020, 9, 11)}, 10,
              {2020, 9, 14}, {kFeriado});
        linha("mesma data", {2020, 9, 2}, {2020, 9, 2}, nenhum, 0, {2020, 9, 2}, {});
        linha("mesma data no sabado", {2020, 9, 12}, {2020, 9, 12}, nenhum, 2, {2020, 9, 14}, {kSabado});
        linha("um dia antes", {2020, 9, 2}, {2020, 9, 1}, nenhum, -1, {2020, 9, 1}, {});
        // The 12th is a Saturday, but it comes before the operation, so it is neither moved nor
        // reported and the count stays negative.
        linha("sabado antes da operacao", {2020, 9, 14}, {2020, 9, 12}, nenhum, -2, {2020, 9, 12}, {});
        // 5 January 2030 is a Saturday, but the calendar holds no such day, so the date stays and
        // the plain count of 4 is given.
        linha("fora do calendario", {2030, 1, 1}, {2030, 1, 5}, nenhum, 4, {2030, 1, 5}, {});
    }
    void diasDeposito()
    {
        QFETCH(QDate, operacao);
        QFETCH(QDate, deposito);
        QFETCH(QList<QDate>, feriados);
        QFETCH(qint64, dias);
        QFETCH(QDate, resultado);
        QFETCH(QStringList, mensagens);
        const ContagemDeposito c = contarDiasDeposito(operacao, deposito, calendario(feriados));
        QCOMPARE(c.dias, dias);
        QCOMPARE(c.deposito, resultado);
        QCOMPARE(c.mensagens, mensagens);
        // The plain distance between the two dates as given, without the days a weekend adds.
        QCOMPARE(c.diasCorridos, operacao.daysTo(deposito));
    }

    // A cheque's clearing date: the term by the threshold, moved past closed days.
    void compensacao_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<bool>("comParametros");
        QTest::addColumn<QDate>("deposito");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<qint64>("prazo");
        QTest::addColumn<int>("avisos");
        // The limit is 5000 reais, or 500000 cents. A cheque of exactly that amount already takes
        // the term of 2 days, and one cent less takes 1 day.
        QTest::newRow("no limite: prazo maior") << 500000LL << true << QDate(2020, 9, 1) << QDate(2020, 9, 3) << 2LL << 0;
        QTest::newRow("um centavo abaixo") << 499999LL << true << QDate(2020, 9, 1) << QDate(2020, 9, 2) << 1LL << 0;
        // Friday the 11th plus 1 day falls on Saturday. Saturday, Sunday and the holiday on Monday
        // the 14th are passed, which gives Tuesday the 15th, 4 days after the deposit, with one
        // notice for each closed day.
        QTest::newRow("sabado e feriado na segunda")
            << 100LL << true << QDate(2020, 9, 11) << QDate(2020, 9, 15) << 4LL << 3;
        QTest::newRow("sem parametros") << 100LL << false << QDate(2020, 9, 1) << QDate(2020, 9, 1) << 0LL << 0;
    }
    void compensacao()
    {
        QFETCH(qint64, centavos);
        QFETCH(bool, comParametros);
        QFETCH(QDate, deposito);
        QFETCH(QDate, data);
        QFETCH(qint64, prazo);
        QFETCH(int, avisos);
        // Stays as constructed in the row without parameters, which must give a term of 0 days and
        // leave the date alone.
        ParametrosCompensacao p;
        if (comParametros)
            p = {texto::Dinheiro::deReais(5000), 1, 2};
        const DataCompensacao c = calcularCompensacao(deposito, texto::Dinheiro::deCentavos(centavos), p,
                                                      calendario({QDate(2020, 9, 14)}));
        QCOMPARE(c.data, data);
        QCOMPARE(c.prazo, prazo);
        QCOMPARE(c.mensagens.size(), avisos);
    }

    void motivos()
    {
        // A day that the calendar does not hold gives no reason against clearing, just like an
        // ordinary working day.
        QCOMPARE(motivoSemCompensacao(std::nullopt), std::nullopt);
        QCOMPARE(motivoSemCompensacao(DiaCalendario{u"7"_s, u"SB"_s, u"N"_s}),
                 std::optional(u"A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO"_s));
        QCOMPARE(motivoSemCompensacao(DiaCalendario{u"1"_s, u"DO"_s, u"N"_s}),
                 std::optional(u"A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO DOMINGO"_s));
        QCOMPARE(motivoSemCompensacao(DiaCalendario{u"3"_s, u"TE"_s, u"S"_s}), std::optional(kFeriado));
        QCOMPARE(motivoSemCompensacao(DiaCalendario{u"3"_s, u"TE"_s, u"N"_s}), std::nullopt);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Calendario)
#include "tst_calendario.moc"
