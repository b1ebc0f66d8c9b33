/*
 * Checks money held as whole cents and rates held as ten-thousandths, both in 64-bit integers:
 * strict reading, showing, rounding, arithmetic and splitting into instalments. The second half
 * covers the lenient routines for typed text, which accept more forms than the strict readers and
 * partly rewrite their argument. Most slots are pairs, where the _data slot supplies the rows and
 * its partner runs once for each. Expected values are given in the smallest unit, so no comparison
 * goes through floating point.
 */
#include "core/text/dinheiro.h"
#include "core/text/numero_texto.h"
#include "core/text/taxa.h"

#include "teste_main.h"

using namespace arv::texto;

// Lets the rounding mode travel as a test column, which Qt keeps by metatype. The macro has to
// stand outside any namespace and before the first use in addColumn.
Q_DECLARE_METATYPE(arv::texto::Arredondamento)

namespace {
// Halves go away from zero, also below it: -2.345 gives -235 cents. par sends a half to the even
// cent instead.
constexpr auto cima = Arredondamento::MetadeParaCima;
constexpr auto par = Arredondamento::MetadeParaPar;
}

class tst_Dinheiro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doBanco_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("decimal") << "1234.56" << true << qint64(123456);
        QTest::newRow("negative half") << "-0.5" << true << qint64(-50);
        QTest::newRow("whole") << "12" << true << qint64(1200);
        // In database text the point is the decimal mark, so this is ten and not ten thousand. The
        // third decimal is zero, so nothing is lost and it is accepted.
        QTest::newRow("zero decimals") << "10.000" << true << qint64(1000);
        QTest::newRow("max decimal 15,2") << "9999999999999.99" << true << qint64(999999999999999);
        // Without a rounding mode a value that does not fit whole cents is refused.
        // arredondamento() reads such values by passing a mode.
        QTest::newRow("third decimal") << "1.005" << false << qint64(0);
        QTest::newRow("comma") << "1234,56" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        // Twenty digits do not fit in 64 bits, and the answer is no value instead of a wrapped
        // number.
        QTest::newRow("too large") << "99999999999999999999" << false << qint64(0);
    }
    void doBanco()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QFETCH(qint64, centavos);
        const auto d = Dinheiro::doBanco(texto);
        QCOMPARE(d.has_value(), numero);
        // The refused rows carry 0 only as a filler, so the cents are compared just when there is
        // a value.
        if (d) {
            QCOMPARE(d->centavos(), centavos);
            QCOMPARE(Dinheiro::doBanco(d->paraBanco()), d); // round trip
        }
    }

    void doBrasil_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("grouped") << "1.234,56" << true << qint64(123456);
        QTest::newRow("ungrouped") << "1234,56" << true << qint64(123456);
        QTest::newRow("millions") << "1.234.567,89" << true << qint64(123456789);
        QTest::newRow("negative") << "-1.234,50" << true << qint64(-123450);
        QTest::newRow("whole") << "12" << true << qint64(1200);
        QTest::newRow("blanks around") << "  5,5 " << true << qint64(550);
        // Once points are used, three digits must stand between a point and the next mark. 1.23,45
        // has two and the next row has four.
        QTest::newRow("bad group") << "1.23,45" << false << qint64(0);
        QTest::newRow("group of four") << "12.3456,00" << false << qint64(0);
        // The strict reader takes the point for grouping only, so the database form is refused.
        // CONVERTER_TEXTO_NUMERO below accepts the same text.
        QTest::newRow("point as decimal") << "1234.56" << false << qint64(0);
        QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void doBrasil()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QFETCH(qint64, centavos);
        const auto d = Dinheiro::doBrasil(texto);
        QCOMPARE(d.has_value(), numero);
        if (d) {
            QCOMPARE(d->centavos(), centavos);
            // What formatar() shows must read back as the same amount, grouping points and sign
            // included.
            QCOMPARE(Dinheiro::doBrasil(d->formatar()), d);
        }
    }

    // Only a value that is a number, read at the cent only once rounded, is "a third
    // decimal": the searches look for it and find nothing, and refuse the rest.
    void doBrasilSoArredondado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("so");
        QTest::newRow("third decimal") << "1.234,565" << true;
        // Three decimals are typed, but the last is zero and the amount is exact at the cent, so
        // rounding plays no part.
        QTest::newRow("third decimal zero") << "10,500" << false;
        QTest::newRow("cents") << "10,50" << false;
        QTest::newRow("no amount") << "mil" << false;
        QTest::newRow("lone comma") << "," << false;
        QTest::newRow("empty") << "" << false;
    }
    void doBrasilSoArredondado()
    {
        QFETCH(QString, texto);
        QFETCH(bool, so);
        QCOMPARE(Dinheiro::doBrasilSoArredondado(texto), so);
    }

    void formatar_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("cents") << qint64(5) << "0,05";
        QTest::newRow("hundreds") << qint64(12345) << "123,45";
        QTest::newRow("thousands") << qint64(123450) << "1.234,50";
        QTest::newRow("millions") << qint64(123456789) << "1.234.567,89";
        QTest::newRow("more than the mask") << qint64(12345678901234) << "123.456.789.012,34";
        QTest::newRow("negative") << qint64(-123450) << "-1.234,50";
        // The lowest 64-bit value has no positive counterpart, so formatting that simply negates
        // the number would overflow here.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-92.233.720.368.547.758,08";
    }
    void formatar()
    {
        QFETCH(qint64, centavos);
        QFETCH(QString, texto);
        QCOMPARE(Dinheiro::deCentavos(centavos).formatar(), texto);
    }

    void taxa_data()
    {
        QTest::addColumn<QString>("brasil");
        QTest::addColumn<qint64>("dezMilesimos");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("banco");
        QTest::newRow("quotation") << "5,1234" << qint64(51234) << "5,1234" << "5.1234";
        // Four decimals are held, so 1.234,5 is 12345000 ten-thousandths. The shown and the
        // database text both fill up to four decimals.
        QTest::newRow("grouped") << "1.234,5" << qint64(12345000) << "1.234,5000" << "1234.5000";
        QTest::newRow("negative") << "-0,0001" << qint64(-1) << "-0,0001" << "-0.0001";
    }
    void taxa()
    {
        QFETCH(QString, brasil);
        QFETCH(qint64, dezMilesimos);
        QFETCH(QString, mostrado);
        QFETCH(QString, banco);
        const auto t = Taxa::doBrasil(brasil);
        QVERIFY(t);
        QCOMPARE(t->dezMilesimos(), dezMilesimos);
        QCOMPARE(t->formatar(), mostrado);
        QCOMPARE(t->paraBanco(), banco);
        QCOMPARE(Taxa::doBanco(banco), t);
    }

    void arredondamento_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Arredondamento>("modo");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("half up") << "2.345" << cima << qint64(235);
        QTest::newRow("half up negative") << "-2.345" << cima << qint64(-235);
        QTest::newRow("half even down") << "2.345" << par << qint64(234);
        // 235,5 cents goes to 236, the even neighbour, while 234,5 in the row above goes down to
        // 234.
        QTest::newRow("half even up") << "2.355" << par << qint64(236);
        // Slightly more than a half is no tie, so it goes up even in the even mode.
        QTest::newRow("half even above half") << "2.3451" << par << qint64(235);
        // The digits must be rounded in one step. Going by way of 2.345 would wrongly give 235.
        QTest::newRow("below half") << "2.344999" << cima << qint64(234);
    }
    void arredondamento()
    {
        QFETCH(QString, texto);
        QFETCH(Arredondamento, modo);
        QFETCH(qint64, centavos);
        QCOMPARE(Dinheiro::doBanco(texto, modo)->centavos(), centavos);
    }

    void operacoes()
    {
        const Dinheiro cem = Dinheiro::deReais(100);
        QCOMPARE(cem.vezes(*Taxa::doBrasil(u"5,1234"), cima).centavos(), 51234);
        // Half of 10,05 is 502,5 cents, an exact tie: 503 when rounding up, 502 when rounding to
        // even.
        QCOMPARE(Dinheiro::deCentavos(1005).percentual(*Taxa::doBrasil(u"50"), cima).centavos(), 503);
        QCOMPARE(Dinheiro::deCentavos(1005).percentual(*Taxa::doBrasil(u"50"), par).centavos(), 502);
        QCOMPARE(Dinheiro::deCentavos(1000).dividido(3, cima).centavos(), 333);
        // Two negatives give a positive, and 166,67 cents rounds to 167.
        QCOMPARE(Dinheiro::deCentavos(-1000).dividido(-6, cima).centavos(), 167);
    }

    void parcelar_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("naPrimeira");
        QTest::addColumn<QList<qint64>>("parcelas");
        QTest::newRow("even") << qint64(30000) << 3 << true << QList<qint64>{10000, 10000, 10000};
        // 10000 divided by 3 is 3333 with 1 left over, and the whole remainder goes to a single
        // part.
        QTest::newRow("rest on first") << qint64(10000) << 3 << true << QList<qint64>{3334, 3333, 3333};
        QTest::newRow("rest on last") << qint64(10000) << 3 << false << QList<qint64>{3333, 3333, 3334};
        QTest::newRow("one") << qint64(101) << 1 << false << QList<qint64>{101};
        // Each share is 0 and the remainder is 2. It is not spread one cent at a time, so the last
        // part takes both.
        QTest::newRow("fewer cents than parts") << qint64(2) << 3 << false << QList<qint64>{0, 0, 2};
        // The division goes toward zero, -3333 with -1 left, so the remainder keeps the sign of
        // the total.
        QTest::newRow("negative") << qint64(-10000) << 3 << true << QList<qint64>{-3334, -3333, -3333};
    }
    void parcelar()
    {
        QFETCH(qint64, total);
        QFETCH(int, n);
        QFETCH(bool, naPrimeira);
        QFETCH(QList<qint64>, parcelas);
        const QList<Dinheiro> r = Dinheiro::deCentavos(total).parcelar(
            n, naPrimeira ? Dinheiro::ParcelaDoResto::Primeira : Dinheiro::ParcelaDoResto::Ultima);
        QList<qint64> c;
        // Starts at zero and adds up the parts, to hold the rule that instalments give back the
        // total to the cent.
        Dinheiro soma;
        for (Dinheiro d : r) {
            c << d.centavos();
            soma += d;
        }
        QCOMPARE(c, parcelas);
        QCOMPARE(soma.centavos(), total);
    }

    void converterTextoNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("comma") << "1234,56" << qint64(123456);
        // A single point with no comma is read as the decimal mark here. With a comma present, or
        // with several points as in the grouped row, points only group.
        QTest::newRow("point") << "1234.56" << qint64(123456);
        QTest::newRow("brazilian shown") << "1.234,56" << qint64(123456);
        QTest::newRow("grouped whole") << "1.234.567" << qint64(123456700);
        QTest::newRow("negative") << "-1,5" << qint64(-150);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        // The number at the start is kept and the rest is ignored, whereas text with no leading
        // number gives 0.
        QTest::newRow("trailing text") << "12a" << qint64(1200);
        // An amount too large for the type gives 0 here with no sign of it. CONVERTER_VALOR
        // refuses such input instead.
        QTest::newRow("too large") << "999999999999999999999" << qint64(0);
    }
    void converterTextoNumero()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, centavos);
        QCOMPARE(CONVERTER_TEXTO_NUMERO<Dinheiro>(texto, cima).centavos(), centavos);
    }

    void converterTextoNumeroTaxa()
    {
        // 1234,56789 is 12345678,9 ten-thousandths and rounds to 12345679. The next line is an
        // exact half, 0,5, and goes to the even 0.
        QCOMPARE(CONVERTER_TEXTO_NUMERO<Taxa>(u"1.234,56789", cima).dezMilesimos(), 12345679);
        QCOMPARE(CONVERTER_TEXTO_NUMERO<Taxa>(u"0.00005", par).dezMilesimos(), 0);
    }

    void verificarVirgula_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("sem");
        // true means that the text has no comma, so an empty text counts as such.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("digits") << "1234" << true;
        QTest::newRow("decimal") << "12,3" << false;
        QTest::newRow("lone comma") << "," << false;
    }
    void verificarVirgula()
    {
        QFETCH(QString, texto);
        QFETCH(bool, sem);
        QCOMPARE(VERIFICAR_VIRGULA(texto), sem);
    }

    void converterValor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("depois");
        QTest::newRow("grouped") << "1.234,56" << qint64(123456) << "1.234,56";
        QTest::newRow("one decimal") << "1234,5" << qint64(123450) << "1.234,50";
        QTest::newRow("whole") << "12" << qint64(1200) << "12,00";
        // The rounded amount is also what gets written back, so the text and the value agree
        // afterwards.
        QTest::newRow("rounded") << "1234,567" << qint64(123457) << "1.234,57";
        QTest::newRow("negative") << "-5" << qint64(-500) << "-5,00";
        QTest::newRow("zero") << "0" << qint64(0) << "0,00";
        // An empty field stays empty and does not become 0,00, though the value is zero in both
        // cases.
        QTest::newRow("empty") << "" << qint64(0) << "";
        QTest::newRow("letters") << "abc" << qint64(0) << "abc";
        // Text holding a letter is left as typed, but digits before it still count. 12a is read as
        // 12 reais, while the longer 123a in the next row is read as 123 cents.
        QTest::newRow("short with letter") << "12a" << qint64(1200) << "12a";
        QTest::newRow("long with letter") << "123a" << qint64(123) << "123a";
    }
    void converterValor()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, centavos);
        QFETCH(QString, depois);
        // CONVERTER_VALOR rewrites its argument in place, so it gets a copy.
        QString arg = texto;
        const ValorDigitado v = CONVERTER_VALOR(arg, cima);
        // v is true when the amount was accepted. That includes text like abc, which gives zero
        // without a refusal.
        QVERIFY(v);
        QCOMPARE(v.valor.centavos(), centavos);
        QCOMPARE(arg, depois);
    }

    // An amount no money column can hold is refused with its message and the
    // typed text stays as it was, never turned into 0 or cut.
    void converterValorGrandeDemais_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        // The limit is 999999999999999 cents, the same greatest amount that doBanco() is tested
        // with, and it applies to both signs.
        QTest::newRow("greatest") << "9.999.999.999.999,99" << true;
        QTest::newRow("greatest negative") << "-9.999.999.999.999,99" << true;
        QTest::newRow("one cent more") << "10.000.000.000.000,00" << false;
        QTest::newRow("negative beyond") << "-10000000000000" << false;
        QTest::newRow("past 64 bits") << "99999999999999999999999" << false;
        // The letter does not get round the limit: the digits before it are measured too.
        QTest::newRow("digits with a letter") << "1000000000000000000a" << false;
        // The typed number is below the limit plus one cent, but it rounds to
        // 10.000.000.000.000,00. The limit is therefore held against the rounded amount.
        QTest::newRow("rounds up past the greatest") << "9999999999999,999" << false;
    }
    void converterValorGrandeDemais()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QString arg = texto;
        const ValorDigitado v = CONVERTER_VALOR(arg, cima);
        QCOMPARE(bool(v), aceito);
        // Accepted rows end here, since the lines below describe a refusal: value zero, the
        // message with the limit, and the text untouched.
        if (aceito)
            return;
        QCOMPARE(v.valor.centavos(), 0);
        QCOMPARE(v.checagem.mensagem, QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) "
                                                     ",POR FAVOR VERIFIQUE O VALOR DIGITADO"));
        QCOMPARE(arg, texto);
    }

    void converterValorSimples_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("money text") << "1.234,56" << qint64(123456);
        // Separators are dropped and the remaining digits are taken as cents, so 12 is 0,12 and
        // 12,5 is 1,25. CONVERTER_VALOR would read the same 12 as 12,00.
        QTest::newRow("digits are cents") << "12" << qint64(12);
        QTest::newRow("one decimal") << "12,5" << qint64(125);
    }
    void converterValorSimples()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, centavos);
        QCOMPARE(CONVERTER_VALOR_SIMPLES(texto).centavos(), centavos);
    }

    void formatarNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ponto");
        // Grouping points are removed and the comma becomes a point. A lone point also counts as
        // grouping, so 1.234 becomes 1234.
        QTest::newRow("millions") << "1.234.567,89" << "1234567.89";
        QTest::newRow("thousand") << "1.234" << "1234";
        QTest::newRow("whole") << "12" << "12";
        QTest::newRow("empty") << "" << "";
    }
    void formatarNumero()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ponto);
        QCOMPARE(FORMATAR_NUMERO(texto), ponto);
    }

    void teclaValor_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<int>("acao");
        QTest::newRow("digit") << int('7') << "12" << int(TeclaValor::Aceitar);
        // 8 is the character code of backspace and 13, in the last row, that of enter. Both arrive
        // as codes just like the digits.
        QTest::newRow("backspace") << 8 << "12" << int(TeclaValor::Aceitar);
        QTest::newRow("first comma") << int(',') << "12" << int(TeclaValor::Aceitar);
        // The decision depends on the text already in the field: a comma is accepted only while
        // there is none.
        QTest::newRow("second comma") << int(',') << "12,5" << int(TeclaValor::Descartar);
        QTest::newRow("point") << int('.') << "12" << int(TeclaValor::Descartar);
        // A minus is discarded even in an empty field, so a negative amount cannot be typed
        // through this filter.
        QTest::newRow("minus") << int('-') << "" << int(TeclaValor::Descartar);
        QTest::newRow("enter") << 13 << "12" << int(TeclaValor::Enter);
    }
    void teclaValor()
    {
        QFETCH(int, codigo);
        QFETCH(QString, atual);
        QFETCH(int, acao);
        // Both sides are compared as int, so the enum needs no metatype declaration of its own to
        // serve as a column.
        QCOMPARE(int(FILTRAR_TECLA_VALOR(codigo, atual)), acao);
    }
};

// Nothing here touches a database, so the program uses the same macro as the decimal tests.
ARV_TEST_MAIN_SEM_BANCO(tst_Dinheiro)
#include "tst_dinheiro.moc"
