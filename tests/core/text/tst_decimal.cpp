/*
 * Checks the decimal number type from Brazilian or database text to shown text, and through
 * products and quotients to money and rates. Rounding happens at several points: on reading, on
 * showing, in a calculation and on conversion, and the rows use exact halves to tell these apart.
 */
#include "core/text/decimal.h"

#include "teste_main.h"

using namespace arv::texto;
using namespace Qt::Literals::StringLiterals;

class tst_Decimal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Read from Brazilian text, shown in a fixed number of decimals and as the number's own text.
    void leituraEFormato_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("formatado");
        QTest::addColumn<QString>("simples");
        QTest::newRow("inteiro") << u"3"_s << 8 << u"3,00000000"_s << u"3"_s;
        QTest::newRow("milhar") << u"1.234,5"_s << 2 << u"1.234,50"_s << u"1234,5"_s;
        QTest::newRow("negativo") << u"-0,25"_s << 2 << u"-0,25"_s << u"-0,25"_s;
        // Showing rounds a half up: 0,005 becomes 0,01, while textoSimples() still gives the value
        // held.
        QTest::newRow("meio centavo sobe") << u"0,005"_s << 2 << u"0,01"_s << u"0,005"_s;
        QTest::newRow("milhoes") << u"98.765.432,10"_s << 2 << u"98.765.432,10"_s << u"98765432,1"_s;
        // The thirteenth decimal is lost on reading. The exact half goes to the even neighbour, 0,
        // so even the plain text is 0.
        QTest::newRow("treze casas par") << u"0,0000000000005"_s << 12 << u"0,000000000000"_s << u"0"_s;
    }
    void leituraEFormato()
    {
        QFETCH(QString, entrada);
        QFETCH(int, casas);
        QFETCH(QString, formatado);
        QFETCH(QString, simples);
        const std::optional<Decimal> d = Decimal::doBrasil(entrada);
        // Stops the row before the optional is dereferenced.
        QVERIFY(d);
        QCOMPARE(d->formatar(casas), formatado);
        QCOMPARE(d->textoSimples(), simples);
    }

    void textoQueNaoLe()
    {
        QVERIFY(!Decimal::doBrasil(u","));
        QVERIFY(!Decimal::doBrasil(u"abc"));
        // The OuZero form turns text it cannot read into zero, so its caller cannot tell that from
        // a typed 0.
        QCOMPARE(Decimal::doBrasilOuZero(u"1,2,3"), Decimal());
        QCOMPARE(Decimal::doBrasilOuZero(u""), Decimal());
        QCOMPARE(Decimal::doBanco(u"0.3800")->textoSimples(), u"0,38"_s);
    }

    // Products and quotients keep twelve decimals; money and rates round as named.
    void contas()
    {
        const Decimal cinco = Decimal::deInteiro(5), tres = Decimal::deInteiro(3);
        const Decimal q = cinco.dividido(tres, Arredondamento::MetadeParaPar);
        QCOMPARE(q.formatar(12), u"1,666666666667"_s);
        QCOMPARE(q.paraTaxa(Arredondamento::MetadeParaPar), Taxa::deDezMilesimos(16667));
        // 234,5 cents is an exact half: the even neighbour is 234, and rounding up gives 235.
        QCOMPARE(Decimal::doBrasil(u"2,345")->paraDinheiro(Arredondamento::MetadeParaPar), Dinheiro::deCentavos(234));
        QCOMPARE(Decimal::doBrasil(u"2,345")->paraDinheiro(Arredondamento::MetadeParaCima), Dinheiro::deCentavos(235));
        // 1234,56 times 0,0123 is 15,185088, shown as 15,19.
        QCOMPARE(Decimal::de(Dinheiro::deCentavos(123456)).vezes(*Decimal::doBrasil(u"0,0123"),
                                                                  Arredondamento::MetadeParaPar)
                     .formatar(2),
                 u"15,19"_s);
        // The rate was already rounded to 1,6667, so thirty times it is 50,001 and not 50.
        QCOMPARE((Decimal::de(Taxa::deDezMilesimos(16667)) * 30).formatar(8), u"50,00100000"_s);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Decimal)
#include "tst_decimal.moc"
