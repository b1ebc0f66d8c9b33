/*
 * Checks the date routines by table: a slot ending in _data fills rows, and the slot of the same
 * base name runs once for each row with QFETCH reading its columns. The first half covers checks
 * that answer with a Checagem, the middle covers conversions and the deadline status, and the rest
 * covers lookups that read the test database. Dates are compared with fixed days, not the clock,
 * so results do not drift. Slots run in declaration order against one database, and some of them
 * change its tables before they call the routine under test.
 */
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::texto;

namespace {
// The expected texts are compared character for character, so the trailing blanks and the double
// blanks count. dia and diaDoMes differ on purpose: the first is for a day no month has, the
// second for a day that this month lacks.
const char *dia = "O DIA INFORMADO NÃO E VALIDO ";
const char *diaDoMes = "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA";
const char *mes = "O MES INFORMADO NÃO E VALIDO ";
const char *ano = "O ANO INFORMADO NÃO E VALIDO ";
const char *informarAno = "POR FAVOR INFORMAR O ANO";
const char *semAno = "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO";
const char *futura = "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA";
const char *anoMaior = "O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO";
const char *arquivo = "O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA";
// Passed to the checks as an argument, which keeps the rows around it meaningful: 15/12/2026 is
// yesterday and 17/12/2026 is tomorrow on whatever day the tests run.
const QDate hoje(2026, 12, 16); // the session date
}

class tst_Datas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checagens_data()
    {
        // rotina picks the function in checagens(), so one table serves seven checks and each row
        // states its own input and message.
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem"); // empty: passes
        // 2024 is a leap year and 2023 is not, so the same 29/02 passes here and gets diaDoMes in
        // the next row.
        QTest::newRow("leap day 2024") << "DATA" << "29/02/2024" << "";
        QTest::newRow("29 Feb 2023") << "DATA" << "29/02/2023" << diaDoMes;
        QTest::newRow("28 Feb 2024") << "DATA" << "28/02/2024" << "";
        QTest::newRow("31 Dec") << "DATA" << "31/12/2020" << "";
        QTest::newRow("31 Apr") << "DATA" << "31/04/2020" << diaDoMes;
        // 00 and 32 lie outside 1 to 31 and get the plain day message, while 31/04 above is in
        // that range and fails only against its month.
        QTest::newRow("day 00") << "DATA" << "00/05/2020" << dia;
        QTest::newRow("day 32") << "DATA" << "32/05/2020" << dia;
        QTest::newRow("month 13") << "DATA" << "10/13/2020" << mes;
        QTest::newRow("month 00") << "DATA" << "10/00/2020" << mes;
        // The underscore is the prompt of the input mask. A half-typed day is refused and not read
        // as day 1.
        QTest::newRow("day unfilled") << "DATA" << "1_/05/2020" << dia;
        QTest::newRow("year prompt") << "DATA" << "10/05/____" << informarAno;
        QTest::newRow("year 0000") << "DATA" << "10/05/0000" << ano;
        // 1999 is a well-formed year that anoCadastrado does not find, which gives a different
        // message from the year 0000 above.
        QTest::newRow("year not in table") << "DATA" << "10/05/1999" << semAno;
        // Only a wholly unfilled year asks for one. With 20__ something was typed, so it counts as
        // a year that is not found.
        QTest::newRow("year partly typed") << "DATA" << "10/05/20__" << semAno;
        // Day, month and year are all unfilled here, and the day message wins: the day is reported
        // before the other two.
        QTest::newRow("empty mask") << "DATA" << "__/__/____" << dia;

        QTest::newRow("passada today") << "PASSADA" << "16/12/2026" << "";
        QTest::newRow("passada yesterday") << "PASSADA" << "15/12/2026" << "";
        QTest::newRow("passada last year") << "PASSADA" << "31/12/2025" << "";
        QTest::newRow("passada tomorrow") << "PASSADA" << "17/12/2026" << futura;
        // A later year gets its own message. futura is left for a later date within the session's
        // year, as in the row above.
        QTest::newRow("passada next year") << "PASSADA" << "01/01/2027" << anoMaior;
        QTest::newRow("passada year first") << "PASSADA" << "05/01/2027" << anoMaior;
        // 01/12/2026 lies fifteen days before hoje in the same month, so it passes.
        QTest::newRow("passada next month") << "PASSADA" << "01/12/2026" << "";
        // The ordinary date check still applies inside checarDataPassada: November has 30 days, so
        // the message is about the day and not about the past or future.
        QTest::newRow("passada invalid") << "PASSADA" << "31/11/2026" << diaDoMes;

        QTest::newRow("lancamento today") << "LANCAMENTO" << "16/12/2026" << "";
        // This check is the mirror of PASSADA: today and later dates pass, and earlier ones are
        // refused.
        QTest::newRow("lancamento tomorrow") << "LANCAMENTO" << "17/12/2026" << "";
        QTest::newRow("lancamento next year") << "LANCAMENTO" << "01/01/2027" << "";
        QTest::newRow("lancamento yesterday") << "LANCAMENTO" << "15/12/2026" << arquivo;
        // Day 30 is greater than the session's 16, yet the date is past. A comparison that looked
        // at the day before the month would let it through.
        QTest::newRow("lancamento last month") << "LANCAMENTO" << "30/11/2026" << arquivo;
        // Same month as hoje and a greater day, so only the year shows that this date is past.
        QTest::newRow("lancamento last year") << "LANCAMENTO" << "31/12/2025" << arquivo;

        QTest::newRow("mes/ano") << "MES_ANO" << "05/2020" << "";
        QTest::newRow("mes/ano 13") << "MES_ANO" << "13/2020" << mes;
        QTest::newRow("mes/ano prompt month") << "MES_ANO" << "__/2020" << mes;
        QTest::newRow("mes/ano 00") << "MES_ANO" << "00/2020" << mes;
        QTest::newRow("mes/ano prompt year") << "MES_ANO" << "05/____" << informarAno;
        QTest::newRow("mes/ano year missing") << "MES_ANO" << "05/2041" << semAno;

        // Without a year there is no lookup, which is why checarDiaMes takes the text alone.
        QTest::newRow("dia/mes 31/12") << "DIA_MES" << "31/12" << "";
        QTest::newRow("dia/mes 31/11") << "DIA_MES" << "31/11" << diaDoMes;
        // With no year to tell whether it is a leap year, February is allowed 29 days. The next
        // row shows that 30 is still too many.
        QTest::newRow("dia/mes 29/02") << "DIA_MES" << "29/02" << "";
        QTest::newRow("dia/mes 30/02") << "DIA_MES" << "30/02" << diaDoMes;
        QTest::newRow("dia/mes 00") << "DIA_MES" << "00/05" << dia;
        QTest::newRow("dia/mes month 13") << "DIA_MES" << "10/13" << mes;

        QTest::newRow("dia/ano 31") << "DIA_ANO" << "31/2020" << "";
        // No month is given, so the day can only be held to 1 to 31 and the message is dia, not
        // diaDoMes.
        QTest::newRow("dia/ano 32") << "DIA_ANO" << "32/2020" << dia;
        QTest::newRow("dia/ano 40") << "DIA_ANO" << "40/2020" << dia;
        QTest::newRow("dia/ano 00") << "DIA_ANO" << "00/2020" << dia;
        QTest::newRow("dia/ano 0000") << "DIA_ANO" << "10/0000" << ano;

        QTest::newRow("ano 2020") << "ANO" << "2020" << "";
        // 2040 is accepted and 2041 below is not, which pins the upper end of the registered
        // years.
        QTest::newRow("ano 2040") << "ANO" << "2040" << "";
        QTest::newRow("ano prompt") << "ANO" << "____" << informarAno;
        QTest::newRow("ano 0000") << "ANO" << "0000" << ano;
        QTest::newRow("ano 2041") << "ANO" << "2041" << semAno;
    }
    void checagens()
    {
        QFETCH(QString, rotina);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        // Kept to show at the end that the check left the typed text as it was.
        const QString antes = texto;
        Checagem c;
        // A rotina that matches no branch falls to checarAno, so a new kind of row needs its own
        // branch here.
        if (rotina == u"DATA")
            c = checarData(texto, db::anoCadastrado);
        else if (rotina == u"PASSADA")
            c = checarDataPassada(texto, hoje, db::anoCadastrado);
        else if (rotina == u"LANCAMENTO")
            c = checarDataLancamento(texto, hoje, db::anoCadastrado);
        else if (rotina == u"MES_ANO")
            c = checarMesAno(texto, db::anoCadastrado);
        else if (rotina == u"DIA_MES")
            c = checarDiaMes(texto);
        else if (rotina == u"DIA_ANO")
            c = checarDiaAno(texto, db::anoCadastrado);
        else
            c = checarAno(texto, db::anoCadastrado);
        QCOMPARE(c.mensagem, mensagem);
        // ok must agree with the message: an empty message means the check passed, and any other
        // text means it was refused.
        QCOMPARE(c.ok, mensagem.isEmpty());
        QCOMPARE(texto, antes);
    }

    void periodo_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        // Day and month are both greater at the end, 31 against 1 and 12 against 1, so only a
        // comparison that starts with the year finds the fault.
        QTest::newRow("year") << "01/01/2021" << "31/12/2020"
                              << "O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL ";
        // The final day 28 is greater than 1, so the month has to be compared before the day.
        QTest::newRow("month") << "01/03/2020" << "28/02/2020"
                               << "O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES "
                                  "INICIAL E MAIOR QUE O MES FINAL ";
        QTest::newRow("day") << "20/05/2020" << "10/05/2020"
                             << "O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL ";
        // The final day 10 is less than the initial 20, but the later month settles it. The day
        // decides only within the same month and year.
        QTest::newRow("across months") << "20/01/2020" << "10/02/2020" << "";
        QTest::newRow("same day") << "10/05/2020" << "10/05/2020" << "";
    }
    void periodo()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        const Checagem c = checarPeriodo(inicio, fim);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(c.ok, mensagem.isEmpty());
    }

    void conversoes_data()
    {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("sql") << "SQL" << "05/03/2020" << "2020-03-05";
        QTest::newRow("invertida") << "INVERTIDA" << "2020-03-05" << "05/03/2020";
        // One-digit day and month fit neither the display form nor the database form, so the
        // answer is empty. No zeros are filled in.
        QTest::newRow("formatar display") << "FORMATAR" << "5/3/2020" << "";
        QTest::newRow("formatar database") << "FORMATAR" << "2020-03-05" << "05/03/2020";
        // The time after the date is dropped.
        QTest::newRow("formatar datetime") << "FORMATAR" << "2020-03-05 10:00:00" << "05/03/2020";
        QTest::newRow("formatar display form") << "FORMATAR" << "05/03/2020" << "05/03/2020";
        QTest::newRow("formatar no date") << "FORMATAR" << "abc" << "";
        QTest::newRow("ano") << "ANO" << "05/03/2020" << "2020";
        QTest::newRow("anterior") << "ANTERIOR" << "10/05/2020" << "09/05/2020";
        QTest::newRow("anterior month") << "ANTERIOR" << "01/05/2020" << "30/04/2020";
        QTest::newRow("anterior 31") << "ANTERIOR" << "01/08/2020" << "31/07/2020";
        QTest::newRow("anterior year") << "ANTERIOR" << "01/01/2021" << "31/12/2020";
        // The step back over 1 March depends on the year: 29 February in 2024, 28 in 2023.
        QTest::newRow("anterior leap") << "ANTERIOR" << "01/03/2024" << "29/02/2024";
        QTest::newRow("anterior common") << "ANTERIOR" << "01/03/2023" << "28/02/2023";
        // An unfilled mask gives an empty text and not some default date.
        QTest::newRow("anterior no date") << "ANTERIOR" << "__/__/____" << "";
    }
    void conversoes()
    {
        QFETCH(QString, rotina);
        QFETCH(QString, texto);
        QFETCH(QString, resultado);
        QString r;
        if (rotina == u"SQL")
            r = FORMATAR_DATA_SQL(texto);
        else if (rotina == u"INVERTIDA")
            r = FORMATAR_DATA_INVERTIDA(texto);
        else if (rotina == u"FORMATAR")
            r = FORMATAR_DATA(QStringView(texto));
        else if (rotina == u"ANO")
            r = OBTER_ANO(texto);
        else
            r = CALCULAR_DIA_ANTERIOR(texto);
        QCOMPARE(r, resultado);
    }

    void situacaoPrazo_data()
    {
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("same") << "10/05/2020" << "EM DIA";
        QTest::newRow("next day") << "11/05/2020" << "ADIANTADO";
        // Day 1 is less than the reference's 10, but the month is later. As with periods, year and
        // month come before the day.
        QTest::newRow("next month") << "01/06/2020" << "ADIANTADO";
        QTest::newRow("next year") << "01/01/2021" << "ADIANTADO";
        QTest::newRow("day before") << "09/05/2020" << "ATRASADO";
        QTest::newRow("month before") << "30/04/2020" << "ATRASADO";
        QTest::newRow("year before") << "31/12/2019" << "ATRASADO";
    }
    void situacaoPrazo()
    {
        QFETCH(QString, vencimento);
        QFETCH(QString, situacao);
        // The first argument is the fixed reference date. ADIANTADO means that the due date lies
        // after it, ATRASADO before it.
        QCOMPARE(OBTER_SITUACAO_PRAZO(u"10/05/2020", vencimento), situacao);
    }

    void nomeMes()
    {
        QCOMPARE(db::OBTER_NOME_MES(QDate(2020, 3, 5)), QStringLiteral("MARÇO"));
        QCOMPARE(db::OBTER_NOME_MES(u"2020-12-01"), QStringLiteral("DEZEMBRO"));
        // Taking July out shows that the name is read from ZTR_MES and that a month without a row
        // gives an empty text.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("DELETE FROM ZTR_MES WHERE MES_NR = 7"));
        QCOMPARE(db::OBTER_NOME_MES(QDate(2020, 7, 1)), QString());
        // Puts July back, so lookups made later in this run find it again.
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                  QStringLiteral("INSERT INTO ZTR_MES (MES_NR, MES, MES_ES) VALUES (7, 'JULHO', 'JULHO')"));
    }

    void dataHoraUtc_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("resultado");
        // An empty linha inserts nothing, and the date and time then come back without an offset.
        QTest::newRow("no row") << "" << "2026-12-16T14:05:09";
        // With the code ADT, N gives -03:00 and S gives -02:00, one hour apart. Any other code or
        // switch, NULL included, leaves the offset out.
        QTest::newRow("N ADT") << "('N','ADT')" << "2026-12-16T14:05:09-03:00";
        QTest::newRow("S ADT") << "('S','ADT')" << "2026-12-16T14:05:09-02:00";
        QTest::newRow("other code") << "('N','BRT')" << "2026-12-16T14:05:09";
        QTest::newRow("other switch") << "('X','ADT')" << "2026-12-16T14:05:09";
        QTest::newRow("null switch") << "(NULL,'ADT')" << "2026-12-16T14:05:09";
    }
    void dataHoraUtc()
    {
        QFETCH(QString, linha);
        QFETCH(QString, resultado);
        auto &banco = teste::BancoTeste::atual();
        // Clears the row left by the previous run of this slot, so the routine can only find the
        // one inserted below.
        banco.limpar(QStringLiteral("confarv"), {QStringLiteral("CONFARV_GERAL")});
        if (!linha.isEmpty())
            banco.executarScript(QStringLiteral("confarv"),
                                 QStringLiteral("INSERT INTO CONFARV_GERAL (HV, UTC) VALUES ") + linha);
        QCOMPARE(db::FORMATAR_DATAHORA_UTC(u"16/12/2026", u"14:05:09"), resultado);
    }

    void compensacao_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("naoCompensa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("saturday") << "19/12/2026" << true << "A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO";
        QTest::newRow("sunday") << "20/12/2026" << true << "A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO DOMINGO";
        QTest::newRow("holiday") << "25/12/2026" << true << " O DIA INFORMADO REFERE SE A UM FERIADO ";
        // This Saturday is also marked as a holiday by compensacao(), and the weekend message
        // comes first.
        QTest::newRow("saturday holiday") << "07/09/2024" << true << "A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO";
        QTest::newRow("working day") << "16/12/2026" << false << "";
        // 02/01/2041 is a Wednesday past the calendar's last year. A date without a row counts as
        // a day that clears.
        QTest::newRow("not in calendar") << "02/01/2041" << false << "";
    }
    void compensacao()
    {
        QFETCH(QString, data);
        QFETCH(bool, naoCompensa);
        QFETCH(QString, mensagem);
        // Marks the two holidays the rows rely on. It runs before each row, and repeating it
        // changes nothing more.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ZTR_CALENDARIO SET FT = 'S' WHERE (ANO, MES, DIA) IN ((2026, 12, 25), (2024, 9, 7))"));
        const db::Compensacao c = db::checarDataCompensacao(data);
        QCOMPARE(c.naoCompensa, naoCompensa);
        QCOMPARE(c.mensagem, mensagem);
    }

    // A caller that moves the date on while it does not clear always stops, even
    // past the end of the calendar.
    void compensacaoTermina()
    {
        QDate d(2040, 12, 29); // Saturday, near the calendar's end
        int passos = 0;
        // The limit of ten steps makes a routine that never clears fail the comparison below
        // instead of hanging the test.
        while (db::checarDataCompensacao(FORMATAR_DATA(d)).naoCompensa && passos < 10) {
            d = d.addDays(1);
            ++passos;
        }
        // Saturday 29 and Sunday 30 do not clear, so two steps lead to Monday 31.
        QCOMPARE(d, QDate(2040, 12, 31));
    }
};

// The slots reach the test database, hence this macro and not the one for programs without it. The
// .moc include after it is needed because a class with Q_OBJECT is declared in a .cpp.
ARV_TEST_MAIN(tst_Datas)
#include "tst_datas.moc"
