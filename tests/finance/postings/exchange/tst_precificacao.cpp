/*
 * Checks the money arithmetic of buying titles at a discount by running fixed inputs through the
 * functions of precificacao.h and comparing the results, mostly as formatted Brazilian text. Where
 * a slot has a twin ending in _data, Qt Test calls the twin first to build a table, then runs the
 * slot once per row, and QFETCH picks each value by column name and type, so both must agree. The
 * tests share no mutable state: each builds its own input struct, several of them from one worked
 * example. That example returns in the operation totals, so both levels must reach the same net of
 * 921,20.
 */
#include "finance/postings/exchange/cambio_dados.h"
#include "finance/postings/exchange/precificacao.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::lancamentos::cambio;
using namespace Qt::Literals::StringLiterals;
using texto::Decimal;

namespace {

// The text must be a number that doBrasil accepts, with a comma as decimal mark, because the
// result is dereferenced as it comes. Plain ASCII literals are enough.
Decimal d(const char *texto)
{
    return *Decimal::doBrasil(QString::fromLatin1(texto));
}

// The title of the worked example: face 1.000,00, service rate 1, IOF 0,38, ISS 2,
// service expense 10,00 and other expenses 5,00.
EntradaTitulo exemplo()
{
    // The purchase value is left unset, so a row priced through precoPorCompra has to supply it.
    // The interest kind is also left at its default, which behaves as monthly: 3 for 30 days gives
    // a period rate of 3 x 30 / 30 = 3.
    EntradaTitulo e;
    e.face = d("1000");
    e.taxaJuros = d("3");
    e.dias = 30;
    e.taxaServico = d("1");
    e.pIOF = d("0,38");
    e.pISS = d("2");
    e.despesaServico = d("10");
    e.outrasDespesas = d("5");
    return e;
}

// The values as the screen shows them, in one line.
QString mostrar(const ValoresTitulo &v)
{
    // The dash separates a period rate that does not exist from one that is zero, which prints as
    // 0,00000000. The rate has eight decimals and the money two, so a difference below those
    // places passes unnoticed.
    return QStringList{v.taxaPeriodo ? v.taxaPeriodo->formatar(8) : u"-"_s, v.juros.formatar(2), v.compra.formatar(2),
                       v.adValorem.formatar(2), v.tarifa.formatar(2), v.iof.formatar(2), v.iss.formatar(2),
                       v.impostos.formatar(2), v.faturizacao.formatar(2), v.liquido.formatar(2)}
        .join(u" | ");
}

using Ajuste = std::function<void(EntradaTitulo &)>;

// A bordero title: face | purchase | deposit days | clearing days | period rate | deposit date.
TituloBordero tituloBordero(const char *face, const char *compra, qint64 dias, qint64 compensacao, const char *taxa,
                            QDate deposito)
{
    // Positional initialisation: the order must follow the fields of TituloBordero, and since the
    // two day counts have the same type, swapping them would still compile.
    return {d(face), d(compra), dias, compensacao, d(taxa), deposito};
}

// The statistics as the screen shows them, in one line: count | average term |
// average float | face float | purchase float | average interest | latest | earliest.
QString mostrar(const EstatisticasBordero &e)
{
    // An average that cannot be formed prints as a dash, while a true average of zero prints as
    // 0,00. The rows rely on telling these two apart.
    const auto n = [](const std::optional<Decimal> &v) { return v ? v->formatar(2) : u"-"_s; };
    const auto data = [](const std::optional<QDate> &v) { return v ? v->toString(u"dd/MM/yyyy") : u"-"_s; };
    return QStringList{QString::number(e.titulos), n(e.prazoMedio), n(e.floatMedio), n(e.floatFace),
                       n(e.floatCompra), n(e.jurosMedio), data(e.maiorVencimento), data(e.menorVencimento)}
        .join(u" | ");
}

using Bordero = std::vector<TituloBordero>;

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace is closed. It registers the type for use as a test column.
Q_DECLARE_METATYPE(Bordero)

Q_DECLARE_METATYPE(Ajuste)

class tst_Precificacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The statistics of an operation's bordero, each to two decimals, half up: the
    // average term weighted by face, the clearing days (floats) as a plain average and
    // weighted by face and by purchase value, and the period rate weighted by face.
    void estatisticas_data()
    {
        QTest::addColumn<Bordero>("bordero");
        QTest::addColumn<QString>("estatisticas");
        // Three cheques: 1.000,00 for 30 days clearing in 1, 2.500,00 for 62 days in 2, and
        // 500,00 for 91 days with no clearing. Term (30 000 + 155 000 + 45 500) / 4 000 =
        // 57,625; floats 3 / 3, 6 000 / 4 000 and 5 660 / 3 790 = 1,4934; interest
        // (3 000 + 15 500 + 4 550) / 4 000 = 5,7625.
        QTest::newRow("tres titulos")
            << Bordero{tituloBordero("1000", "970", 30, 1, "3", QDate(2020, 10, 1)),
                       tituloBordero("2500", "2345", 62, 2, "6,2", QDate(2020, 11, 2)),
                       tituloBordero("500", "475", 91, 0, "9,1", QDate(2020, 12, 1))}
            << u"3 | 57,63 | 1,00 | 1,50 | 1,49 | 5,76 | 01/12/2020 | 01/10/2020"_s;
        // Clearing in 0 days is a real value: all three floats are 0,00 and not dashes, because
        // the face and purchase weights are above zero. With a single title the latest and
        // earliest dates coincide.
        QTest::newRow("um titulo")
            << Bordero{tituloBordero("3000", "2916", 30, 0, "2,8", QDate(2020, 10, 1))}
            << u"1 | 30,00 | 0,00 | 0,00 | 0,00 | 2,80 | 01/10/2020 | 01/10/2020"_s;
        // Weighted by a total that is zero: nothing to average over.
        QTest::newRow("sem valor de compra")
            << Bordero{tituloBordero("1000", "0", 10, 1, "1", QDate(2020, 9, 11)),
                       tituloBordero("1000", "0", 20, 2, "2", QDate(2020, 9, 21))}
            << u"2 | 15,00 | 1,50 | 1,50 | - | 1,50 | 21/09/2020 | 11/09/2020"_s;
        // With no titles the count is still 0, but every average and both dates are absent.
        QTest::newRow("vazio") << Bordero{} << u"0 | - | - | - | - | - | - | -"_s;
    }
    void estatisticas()
    {
        QFETCH(Bordero, bordero);
        QFETCH(QString, estatisticas);
        QCOMPARE(mostrar(estatisticasBordero(bordero)), estatisticas);
    }

    // One title priced from a rate or from a purchase value: rate | interest | purchase |
    // ad valorem | fees | IOF | ISS | taxes | factoring | net.
    void titulo_data()
    {
        QTest::addColumn<bool>("porTaxa");
        QTest::addColumn<Ajuste>("ajuste");
        QTest::addColumn<QString>("valores");
        // Fees are 10 + 5 = 15 and taxes 3,80 + 20 = 23,80, both percentages being taken on the
        // face. Factoring adds fees and taxes to the purchase value, 970 + 15 + 23,80 = 1.008,80,
        // and leaves the ad valorem out. The net subtracts all three: 970 - 10 - 15 - 23,80 =
        // 921,20.
        const QString exemplo = u"3,00000000 | 30,00 | 970,00 | 10,00 | 15,00 | 3,80 | 20,00 | 23,80 | 1.008,80 | 921,20"_s;
        QTest::newRow("taxa mensal") << true << Ajuste([](EntradaTitulo &) {}) << exemplo;
        // A daily rate is multiplied by the days without the division by 30: 0,1 x 30 = 3, so
        // every figure equals the monthly case.
        QTest::newRow("taxa diaria") << true << Ajuste([](EntradaTitulo &e) {
            e.tipoJuros = TipoJuros::Diaria;
            e.taxaJuros = d("0,1");
        }) << exemplo;
        // The opposite direction: the interest is face less purchase, 1.000 - 970 = 30, and the
        // period rate follows as 30 / 1.000 = 3 percent.
        QTest::newRow("compra") << false << Ajuste([](EntradaTitulo &e) { e.compra = d("970"); }) << exemplo;
        // Paying more than the face is not clamped: interest is 1.000 - 1.050 = -50 and the rate
        // -5. Fees and taxes stay as they were, as they do not depend on the purchase value.
        QTest::newRow("compra acima da face")
            << false << Ajuste([](EntradaTitulo &e) { e.compra = d("1050"); })
            << u"-5,00000000 | -50,00 | 1.050,00 | 10,00 | 15,00 | 3,80 | 20,00 | 23,80 | 1.088,80 | 1.001,20"_s;
        // Zero days give a zero rate, so the purchase value is the whole face, yet fees, taxes and
        // ad valorem are still charged: 1.000 - 48,80 = 951,20.
        QTest::newRow("sem dias") << true << Ajuste([](EntradaTitulo &e) { e.dias = 0; })
                                  << u"0,00000000 | 0,00 | 1.000,00 | 10,00 | 15,00 | 3,80 | 20,00 | 23,80 | "
                                     "1.038,80 | 951,20"_s;
        // An unset face counts as zero for the amounts. The period rate survives because it comes
        // from the rate and the days alone, and the fixed fees of 15 push the net to -15.
        QTest::newRow("face vazia") << true << Ajuste([](EntradaTitulo &e) { e.face.reset(); })
                                    << u"3,00000000 | 0,00 | 0,00 | 0,00 | 15,00 | 0,00 | 0,00 | 0,00 | 15,00 | -15,00"_s;
        // Here the rate would be a quotient over a zero face, so it is absent. The amounts still
        // come out: interest 0 - 100 = -100 and net 100 - 15 = 85.
        QTest::newRow("compra sem face") << false << Ajuste([](EntradaTitulo &e) {
            e.face = Decimal();
            e.compra = d("100");
        }) << u"- | -100,00 | 100,00 | 0,00 | 15,00 | 0,00 | 0,00 | 0,00 | 115,00 | 85,00"_s;
        // The ISS fraction keeps four decimals in the rate direction only.
        auto iss = [](EntradaTitulo &e) {
            // Starts from an empty title, so only the ISS is charged. By rate, 1,23456 percent
            // becomes the fraction 0,0123 and gives 123,00; by purchase, 0,0123456 gives 123,456,
            // shown as 123,46.
            e = EntradaTitulo();
            e.face = d("10000");
            e.compra = d("10000");
            e.pISS = d("1,23456");
        };
        QTest::newRow("iss por taxa") << true << Ajuste(iss)
                                      << u"0,00000000 | 0,00 | 10.000,00 | 0,00 | 0,00 | 0,00 | 123,00 | 123,00 | "
                                         "10.123,00 | 9.877,00"_s;
        QTest::newRow("iss por compra") << false << Ajuste(iss)
                                        << u"0,00000000 | 0,00 | 10.000,00 | 0,00 | 0,00 | 0,00 | 123,46 | 123,46 | "
                                           "10.123,46 | 9.876,54"_s;
    }
    void titulo()
    {
        QFETCH(bool, porTaxa);
        QFETCH(Ajuste, ajuste);
        QFETCH(QString, valores);
        // Each row changes a fresh copy of the example, so it states only what differs and nothing
        // carries over to the next row.
        EntradaTitulo e = exemplo();
        ajuste(e);
        QCOMPARE(mostrar(porTaxa ? precoPorTaxa(e) : precoPorCompra(e)), valores);
    }

    // The rate direction's period rate as its own number: 18 days at 2,5 a month is 1,5.
    void taxaPeriodoSimples()
    {
        EntradaTitulo e = exemplo();
        e.dias = 18;
        e.taxaJuros = d("2,5");
        // textoSimples gives the number without padding zeros, so this also shows that 18 x 2,5 /
        // 30 carries no stray digits.
        QCOMPARE(precoPorTaxa(e).taxaPeriodo->textoSimples(), u"1,5"_s);
        QCOMPARE(precoPorTaxa(exemplo()).taxaPeriodo->textoSimples(), u"3"_s);
        // With this kind no operation rate is marked as written and the interest is zero, even
        // though the days and the rate are still filled in.
        e.tipoJuros = TipoJuros::Outro;
        QVERIFY(!precoPorTaxa(e).taxaOperacaoEscrita);
        QCOMPARE(precoPorTaxa(e).juros, Decimal());
    }

    // Its text for the operation's rate: fifteen significant digits of the exact
    // quotient, past the twelve decimals the price is worked with.
    void taxaOperacaoTexto_data()
    {
        QTest::addColumn<qint64>("dias");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<bool>("diaria");
        QTest::addColumn<QString>("texto");
        QTest::newRow("termina") << qint64(18) << u"2,5"_s << false << u"1,5"_s;
        // 17 x 2,5 / 30 = 1,41666... never ends, so the last kept digit is rounded up to 7.
        // Leading zeros do not count as significant, which is why smaller quotients below carry
        // more decimals.
        QTest::newRow("sem fim") << qint64(17) << u"2,5"_s << false << u"1,41666666666667"_s;
        QTest::newRow("acima de 10") << qint64(17) << u"20"_s << false << u"11,3333333333333"_s;
        QTest::newRow("milhares") << qint64(1000) << u"5"_s << false << u"166,666666666667"_s;
        QTest::newRow("abaixo de 1, arredonda") << qint64(1) << u"0,5"_s << false << u"0,0166666666666667"_s;
        // 0,0001 / 30 has five zeros after the comma. Cut at twelve decimals it would keep only
        // seven significant digits, so this row fails if the text is built from the rounded
        // working rate.
        QTest::newRow("minima") << qint64(1) << u"0,0001"_s << false << u"0,00000333333333333333"_s;
        // A negative day count is accepted and keeps its sign: -2,5 / 30.
        QTest::newRow("antes da operacao") << qint64(-1) << u"2,5"_s << false << u"-0,0833333333333333"_s;
        QTest::newRow("sem dias") << qint64(0) << u"3"_s << false << u"0"_s;
        QTest::newRow("diaria") << qint64(17) << u"0,7"_s << true << u"11,9"_s;
    }
    void taxaOperacaoTexto()
    {
        QFETCH(qint64, dias);
        QFETCH(QString, taxa);
        QFETCH(bool, diaria);
        QFETCH(QString, texto);
        EntradaTitulo e = exemplo();
        e.dias = dias;
        // qPrintable points into a temporary that lives until the end of this statement, which is
        // long enough because d copies the text at once.
        e.taxaJuros = d(qPrintable(taxa));
        e.tipoJuros = diaria ? TipoJuros::Diaria : TipoJuros::Mensal;
        QCOMPARE(precoPorTaxa(e).taxaOperacaoTexto, texto);
    }

    // The operation's totals: a settlement of either sign lowers the net by its size.
    void operacao_data()
    {
        QTest::addColumn<QString>("credito");
        QTest::addColumn<QString>("debito");
        QTest::addColumn<QString>("acerto");
        QTest::addColumn<QString>("liquido");
        // The settlement is credit less debit, and its absolute size is what leaves the net, so
        // 100 on either side turns 921,20 into 821,20. Empty text reads as zero.
        QTest::newRow("sem acerto") << u""_s << u""_s << u"0,00"_s << u"921,20"_s;
        QTest::newRow("credito 100") << u"100"_s << u""_s << u"100,00"_s << u"821,20"_s;
        QTest::newRow("debito 100") << u""_s << u"100"_s << u"-100,00"_s << u"821,20"_s;
    }
    void operacao()
    {
        QFETCH(QString, credito);
        QFETCH(QString, debito);
        QFETCH(QString, acerto);
        QFETCH(QString, liquido);
        EntradaOperacao e;
        e.face = d("1000");
        e.compra = d("970");
        e.adValorem = d("10");
        e.iss = d("20");
        e.iof = d("3,80");
        e.despesaServico = d("10");
        e.outrasDespesas = d("5");
        e.credito = Decimal::doBrasilOuZero(credito);
        e.debito = Decimal::doBrasilOuZero(debito);
        const ValoresOperacao v = totaisOperacao(e);
        // These figures are the same in every row, since the settlement touches only the final
        // net. The discount is face less operation net, 1.000 - 921,20 = 78,80, or 7,88 percent of
        // the face.
        QCOMPARE(v.impostos.formatar(2), u"23,80"_s);
        QCOMPARE(v.tarifa.formatar(2), u"15,00"_s);
        QCOMPARE(v.faturizacao.formatar(2), u"1.008,80"_s);
        QCOMPARE(v.liquidoOperacao.formatar(2), u"921,20"_s);
        QCOMPARE(v.totalDesconto.formatar(2), u"78,80"_s);
        QCOMPARE(v.percentualDesconto->formatar(2), u"7,88"_s);
        QCOMPARE(v.acerto.formatar(2), acerto);
        QCOMPARE(v.liquido.formatar(2), liquido);
    }

    void operacaoSemFace()
    {
        EntradaOperacao e;
        e.despesaServico = d("10");
        const ValoresOperacao v = totaisOperacao(e);
        // Without a face there is nothing to take a percentage of, so the value is absent and not
        // zero, while the net still carries the expense.
        QVERIFY(!v.percentualDesconto);
        QCOMPARE(v.liquido.formatar(2), u"-10,00"_s);
    }

    // The rate calculator: operation rate, daily rate rounded to four decimals, its month.
    void calculadora_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("compra");
        QTest::addColumn<qint64>("dias");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("taxaOperacao");
        QTest::addColumn<QString>("aplicado");
        // The operation rate is (1.000 - 950) / 1.000 = 5 percent. Over 25 days that is 0,2 a day,
        // and 0,2 x 30 = 6 a month. The LL suffix matters: a cell must have exactly the column's
        // type, here qint64.
        QTest::newRow("mensal") << u"1000"_s << u"950"_s << 25LL << 0 << u"5,00000000"_s << u"6,00000000"_s;
        QTest::newRow("diaria") << u"1000"_s << u"950"_s << 25LL << 1 << u"5,00000000"_s << u"0,20000000"_s;
        // The rounding comes before the month is formed: 5 / 3 becomes 1,6667, and times 30 that
        // is 50,001 and not 50.
        QTest::newRow("cinco em tres dias") << u"1000"_s << u"950"_s << 3LL << 0 << u"5,00000000"_s << u"50,00100000"_s;
        // An empty purchase value counts as zero, so the whole face is discount: 100 percent, or
        // 10 a day over 10 days.
        QTest::newRow("sem compra") << u"1000"_s << u""_s << 10LL << 1 << u"100,00000000"_s << u"10,00000000"_s;
        // Zero days still allow the operation rate, but not the division that gives the daily one.
        // Without a face, as in the next row, neither exists.
        QTest::newRow("sem dias") << u"1000"_s << u"950"_s << 0LL << 0 << u"5,00000000"_s << u""_s;
        QTest::newRow("sem face") << u""_s << u"950"_s << 10LL << 0 << u""_s << u""_s;
    }
    void calculadora()
    {
        QFETCH(QString, face);
        QFETCH(QString, compra);
        QFETCH(qint64, dias);
        QFETCH(int, tipo);
        QFETCH(QString, taxaOperacao);
        QFETCH(QString, aplicado);
        EntradaCalculo e;
        e.face = Decimal::doBrasilOuZero(face);
        e.compra = Decimal::doBrasilOuZero(compra);
        e.dias = dias;
        e.tipoJuros = tipo == 0 ? TipoJuros::Mensal : TipoJuros::Diaria;
        const ValoresCalculo v = calcularTaxas(e);
        QCOMPARE(v.taxaOperacao ? v.taxaOperacao->formatar(8) : QString(), taxaOperacao);
        QCOMPARE(v.jurosAplicado ? v.jurosAplicado->formatar(8) : QString(), aplicado);
    }

    void calculadoraPercentuais()
    {
        EntradaCalculo e;
        e.face = d("1000");
        e.compra = d("950");
        e.adValorem = d("1234,5");
        e.iss = d("20");
        e.iof = d("3,8");
        e.despesaServico = d("10");
        e.outrasDespesas = d("5");
        e.dias = 25;
        const ValoresCalculo v = calcularTaxas(e);
        // Amounts are turned back into percentages of the face with no upper bound: 1.234,50 /
        // 1.000 = 123,45 percent. The net may go negative too: 950 - 1.234,50 - 23,80 - 15 =
        // -323,30.
        QCOMPARE(v.taxaServico->formatar(2), u"123,45"_s);
        QCOMPARE(v.pISS->formatar(2), u"2,00"_s);
        QCOMPARE(v.pIOF->formatar(2), u"0,38"_s);
        QCOMPARE(v.liquido.formatar(2), u"-323,30"_s);
    }

    // The counterparty's figures by its limit-and-rate kind and the kind of title traded:
    // limit | used | available | interest rate | service rate.
    void conta_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("mostrado");
        const QString geral = u"100,00 | 10,00 | 90,00 | %1 | 1,00"_s;
        auto linha = [](qint64 tipo, const char *especie, const QString &m) {
            QTest::addRow("%lld %s", tipo, especie) << tipo << QString::fromLatin1(especie) << m;
        };
        // Kind 1 ignores the kind of title and shows the general interest rate with eight
        // decimals, where the other kinds show two.
        linha(1, "CHEQUE", geral.arg(u"3,00000000"_s));
        linha(1, "DUPLICATA", geral.arg(u"3,00000000"_s));
        linha(2, "CHEQUE", u"100,00 | 10,00 | 90,00 | 3,50 | 1,00"_s);
        linha(2, "DUPLICATA", u"100,00 | 10,00 | 90,00 | 2,80 | 1,00"_s);
        linha(3, "CHEQUE", u"20,00 | 0,00 | 18,00 | 3,00 | 1,00"_s);
        linha(3, "DUPLICATA", u"50,00 | 5,00 | 45,00 | 3,00 | 1,00"_s);
        linha(4, "CHEQUE", u"20,00 | 0,00 | 18,00 | 3,50 | 1,00"_s);
        linha(4, "DUPLICATA", u"50,00 | 5,00 | 45,00 | 2,80 | 1,00"_s);
        linha(5, "CHEQUE", u"100,00 | 10,00 | 90,00 | 3,00 | 1,20"_s);
        // A specific service rate that was never filled in shows as blank; it does not fall back
        // to the general 1,00.
        linha(5, "DUPLICATA", u"100,00 | 10,00 | 90,00 | 3,00 | "_s);
        linha(6, "CHEQUE", u"100,00 | 10,00 | 90,00 | 3,50 | 1,20"_s);
        // A title that is neither CHEQUE nor DUPLICATA takes the general rates, even under a kind
        // that splits them.
        linha(6, "TITULO", u"100,00 | 10,00 | 90,00 | 3,00 | 1,00"_s);
        linha(7, "DUPLICATA", u"50,00 | 5,00 | 45,00 | 3,00 | "_s);
        linha(8, "CHEQUE", u"100,00 | 10,00 | 90,00 | 3,00 | 1,20"_s);
        linha(8, "", geral.arg(u"3,00"_s));
        // An unknown kind blanks all five figures.
        linha(9, "CHEQUE", u" |  |  |  | "_s);
    }
    void conta()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, especie);
        QFETCH(QString, mostrado);
        ContaCambio c;
        c.IDtLMTJRSERV = tipo;
        c.limite = texto::Dinheiro::deReais(100);
        c.usado = texto::Dinheiro::deReais(10);
        c.dispo = texto::Dinheiro::deReais(90);
        c.limiteCheq = texto::Dinheiro::deReais(20);
        // The used amount for cheques is left unset and shows as 0,00, yet 18 is still shown as
        // available against a limit of 20: the figure is taken from the account, not worked out as
        // limit less used.
        c.dispoCheq = texto::Dinheiro::deReais(18);
        c.limiteDupli = texto::Dinheiro::deReais(50);
        c.usadoDupli = texto::Dinheiro::deReais(5);
        c.dispoDupli = texto::Dinheiro::deReais(45);
        c.TxJr = texto::Taxa::deInteiro(3);
        // The argument counts ten-thousandths, so 35000 is 3,50.
        c.TxJr_Cheq = texto::Taxa::deDezMilesimos(35000);
        c.TxJr_Dupli = texto::Taxa::deDezMilesimos(28000);
        c.TxServ = texto::Taxa::deInteiro(1);
        c.TxServ_Cheq = texto::Taxa::deDezMilesimos(12000);
        c.Opfi_Deb = u"3"_s;
        const ExibicaoConta e = exibirConta(c, especie);
        QCOMPARE(QStringList({e.limite, e.usado, e.disponivel, e.taxaJuros, e.taxaServico}).join(u" | "), mostrado);
        // The payable and receivable settings show whatever the kind.
        QCOMPARE(e.Opfi_Deb, u"3"_s);
    }

    // No account, or no kind: nothing of another counterparty stays on the screen.
    void contaAusente()
    {
        const ExibicaoConta semConta = exibirConta(std::nullopt, u"CHEQUE"_s);
        QVERIFY(semConta.limite.isEmpty() && semConta.taxaJuros.isEmpty() && semConta.Opfi_Deb.isEmpty());
        ContaCambio c;
        c.limite = texto::Dinheiro::deReais(100);
        c.Opfi_Cred = u"4"_s;
        // The account has a limit but no kind, so the limit stays blank, while the receivable
        // setting is still passed through.
        const ExibicaoConta semTipo = exibirConta(c, u"CHEQUE"_s);
        QVERIFY(semTipo.limite.isEmpty() && semTipo.IDtLMTJRSERV.isEmpty());
        QCOMPARE(semTipo.Opfi_Cred, u"4"_s);
    }

    void tipoDeTitulo_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("1") << 1LL << u"CHEQUE"_s << u"1"_s;
        QTest::newRow("3") << 3LL << u"CHEQUE"_s << u"1"_s;
        QTest::newRow("2") << 2LL << u"DUPLICATA"_s << u"2"_s;
        QTest::newRow("4") << 4LL << u"DUPLICATA"_s << u"2"_s;
        QTest::newRow("5") << 5LL << u"TITULO"_s << u"2"_s;
        // Any kind outside the cheque and duplicata pairs tried here gives TITULO, which shares
        // code 2 with DUPLICATA, so the code alone cannot tell those two apart.
        QTest::newRow("0") << 0LL << u"TITULO"_s << u"2"_s;
    }
    void tipoDeTitulo()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, especie);
        QFETCH(QString, codigo);
        const TipoTitulo t = tituloDoTipoCambio(tipo);
        QCOMPARE(t.especie, especie);
        QCOMPARE(t.codigo, codigo);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Precificacao)
#include "tst_precificacao.moc"
