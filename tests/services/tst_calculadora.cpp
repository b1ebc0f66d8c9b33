/*
 * Drives a Calculadora as a keypad would and checks what it then shows, and checks the pair of
 * functions that write and read numbers as text. A key sequence goes through teclar, which turns
 * its words into calls and gathers the warnings; the slots then compare the tape, the displays and
 * the flags with expected texts. bloco and fim build the tape pieces that recur in the expected
 * lists. The calculator is created inside the slot, so no entry, subtotal or total passes from one
 * data row to the next.
 */
#include "core/text/numero_texto.h"
#include "services/calculadora.h"

#include "teste_main.h"

using namespace arv;
using namespace Qt::StringLiterals;
using servicos::Calculadora;
using Op = Calculadora::Operacao;

namespace {

// Presses the keys of a sequence written as the keys read: digits, "+", "---",
// "X", "/", "%", "=", "CE", "LIMPA", "." separated by spaces ("12" is the two
// keys 1 and 2). Returns the warnings the keys gave.
QList<Calculadora::Aviso> teclar(Calculadora &c, const QString &sequencia)
{
    QList<Calculadora::Aviso> avisos;
    for (const QString &t : sequencia.split(u' ', Qt::SkipEmptyParts)) {
        // ce() and limpa() are called without taking a result, so for those two keys this stays
        // Nenhum and nothing is recorded.
        Calculadora::Aviso a = Calculadora::Aviso::Nenhum;
        if (t == u"+")
            a = c.operacao(Op::Somar);
        else if (t == u"---")
            a = c.operacao(Op::Subtrair);
        else if (t == u"X")
            a = c.operacao(Op::Multiplicar);
        else if (t == u"/")
            a = c.dividir();
        else if (t == u"%")
            a = c.operacao(Op::Porcentagem);
        else if (t == u"=")
            a = c.igual();
        else if (t == u"CE")
            c.ce();
        else if (t == u"LIMPA")
            c.limpa();
        else if (t == u".")
            a = c.ponto();
        else
            for (QChar d : t) {
                // A word that matches no key name is entered character by character: "12" becomes
                // digito(1), then digito(2). A misspelt key name lands here too, and digitValue()
                // gives -1 for a character that is not a digit.
                Calculadora::Aviso ad = c.digito(d.digitValue());
                // A digit without a warning must not wipe out the warning of an earlier one. A
                // word therefore adds at most one entry to the list, the last warning its digits
                // gave.
                if (ad != Calculadora::Aviso::Nenhum)
                    a = ad;
            }
        if (a != Calculadora::Aviso::Nenhum)
            avisos << a;
    }
    return avisos;
}

// Tape lines of a running subtotal, with the value once under the label and once below the rule.
// An operation key puts this block after the entry it applies: in "5 + 3 + 2 =" the second "+"
// adds the 3 and gives bloco("8").
QStringList bloco(const QString &s)
{
    return {u"SUBTOTAL "_s, s, u"------------------"_s, QString(), s};
}
// Tape lines of a total. The trailing space of the label is part of the compared text.
QStringList fim(const QString &t)
{
    return {u"="_s + t, u"TOTAL >> "_s, t};
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills a table, and the
// slot of the same name then runs once per row and fetches the values by column name. A failing
// QCOMPARE or QVERIFY returns from its slot, so the lines after it can rely on what it checked.
class tst_Calculadora : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Key sequences against the tape, the operation name, the subtotal and total
    // displays and the panel in front.
    void sequencias_data()
    {
        // Rows stream their values in the order and with the types of these columns, so a new
        // column needs a value at the same place in each row.
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("fita");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("subtotal");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("totalMostrado");

        // The names nomeOperacao() gives. They follow the last operation used, not the whole
        // calculation: "5 --- 3 +" ends up as a sum.
        const QString soma = u"SOMANDO VALORES"_s, mult = u"MULTIPLICANDO VALORES"_s, div = u"DIVIDINDO VALORES"_s,
                      pct = u"PORCENTAGEM DE VALORES"_s, sub = u"SUBTRAINDO VALORES"_s;

        // An entry goes to the tape behind the sign of the key that closes it: "+" takes 12 as the
        // first number and writes "+12". "=" closes the 3 under the pending "+". With just two
        // numbers the total follows without a subtotal block.
        QTest::newRow("12 + 3 =") << u"12 + 3 ="_s << (QStringList{u"+12"_s, u"+3"_s} + fim(u"15"_s)) << soma
                                  << u"15"_s << u"15"_s << QString() << true;
        QTest::newRow("5 + 3 + 2 =") << u"5 + 3 + 2 ="_s
                                     << (QStringList{u"+5"_s, u"+3"_s} + bloco(u"8"_s) + QStringList{u"+2"_s} +
                                         fim(u"10"_s))
                                     << soma << u"10"_s << u"10"_s << QString() << true;
        // The first number is taken as typed; the key after the 3 adds it.
        QTest::newRow("5 --- 3 +") << u"5 --- 3 +"_s << (QStringList{u"-5"_s, u"+3"_s} + bloco(u"8"_s)) << soma
                                   << u"8"_s << QString() << QString() << false;
        // Zero is a real operand in a product: the result is "0", not an empty display and not the
        // 5 kept.
        QTest::newRow("5 X 0 =") << u"5 X 0 ="_s << (QStringList{u"*5"_s, u"*0"_s} + fim(u"0"_s)) << mult << u"0"_s
                                 << u"0"_s << QString() << true;
        // The zero divisor is skipped without a word.
        QTest::newRow("8 / 0 / 2 =") << u"8 / 0 / 2 ="_s
                                     << (QStringList{u"/8"_s, u"/0"_s, u"/2"_s} + fim(u"4"_s)) << div << u"4"_s
                                     << u"4"_s << QString() << true;
        // A product of zero is a running subtotal like any other.
        QTest::newRow("6 X 0 X 3 X") << u"6 X 0 X 3 X"_s
                                     << (QStringList{u"*6"_s, u"*0"_s} + bloco(u"0"_s) + QStringList{u"*3"_s} +
                                         bloco(u"0"_s))
                                     << mult << u"0"_s << QString() << QString() << false;
        // The zero arrives at "=" after a subtotal of 12 is already on the tape, and the total
        // must still fall to 0.
        QTest::newRow("6 X 2 X 0 =") << u"6 X 2 X 0 ="_s
                                     << (QStringList{u"*6"_s, u"*2"_s} + bloco(u"12"_s) + QStringList{u"*0"_s} +
                                         fim(u"0"_s))
                                     << mult << u"0"_s << u"0"_s << QString() << true;
        // An empty entry at "=" applies nothing to a product.
        QTest::newRow("6 X 2 X =") << u"6 X 2 X ="_s
                                   << (QStringList{u"*6"_s, u"*2"_s} + bloco(u"12"_s) + QStringList{u"*"_s} +
                                       fim(u"12"_s))
                                   << mult << u"12"_s << u"12"_s << QString() << true;
        // A typed 0 is a first number and gets its own tape line; it is not the same as an empty
        // entry.
        QTest::newRow("0 + 7 =") << u"0 + 7 ="_s << (QStringList{u"+0"_s, u"+7"_s} + fim(u"7"_s)) << soma << u"7"_s
                                 << u"7"_s << QString() << true;
        // The next step divides 3,5, not 3.
        QTest::newRow("7 / 2 / 3 /") << u"7 / 2 / 3 /"_s
                                     << (QStringList{u"/7"_s, u"/2"_s} + bloco(u"3,5"_s) + QStringList{u"/3"_s} +
                                         bloco(u"1,16666666666667"_s))
                                     << div << u"1,16666666666667"_s << QString() << QString() << false;
        // With nothing entered, "=" still makes a total of "0", but writes no entry line and names
        // no operation.
        QTest::newRow("= at opening") << u"="_s << fim(u"0"_s) << QString() << u"0"_s << u"0"_s << QString() << true;
        // The second "=" finds an empty entry. The tape gets the bare sign and the total lines
        // again, and the 3 is not added a second time.
        QTest::newRow("= twice") << u"5 + 3 = ="_s
                                 << (QStringList{u"+5"_s, u"+3"_s} + fim(u"8"_s) + QStringList{u"+"_s} + fim(u"8"_s))
                                 << soma << u"8"_s << u"8"_s << QString() << true;
        // A digit after a total goes into the hidden entry; "=" adds it to the total.
        QTest::newRow("5 + 3 = 4 =") << u"5 + 3 = 4 ="_s
                                     << (QStringList{u"+5"_s, u"+3"_s} + fim(u"8"_s) + QStringList{u"+4"_s} +
                                         fim(u"12"_s))
                                     << soma << u"12"_s << u"12"_s << QString() << true;
        // "/" after a total keeps the total to be divided by the next entry.
        QTest::newRow("/ after a total") << u"9 + 3 = / 4 ="_s
                                         << (QStringList{u"+9"_s, u"+3"_s} + fim(u"12"_s) + QStringList{u"/4"_s} +
                                             fim(u"3"_s))
                                         << div << u"3"_s << u"3"_s << QString() << true;
        // Without a number or a total to divide, the key leaves no trace, not even the operation
        // name.
        QTest::newRow("/ with nothing") << u"/"_s << QStringList() << QString() << QString() << QString() << QString()
                                        << false;
        // "+" after a total starts over and keeps the tape; "---" and "X" empty it.
        QTest::newRow("+ after a total") << u"5 + 3 = +"_s << (QStringList{u"+5"_s, u"+3"_s} + fim(u"8"_s))
                                         << QString() << QString() << QString() << QString() << false;
        // The operation name is empty as well, so here the key clears the total rather than
        // starting a subtraction from 8.
        QTest::newRow("--- after a total") << u"5 + 3 = ---"_s << QStringList() << QString() << QString()
                                           << QString() << QString() << false;
        QTest::newRow("X after a total") << u"5 + 3 = X"_s << QStringList() << QString() << QString() << QString()
                                         << QString() << false;
        // "CE" forgets the calculation but keeps the operation.
        QTest::newRow("CE mid-calculation") << u"5 + 3 + CE 7 ="_s << (QStringList{u"+7"_s} + fim(u"7"_s)) << soma
                                            << u"7"_s << u"7"_s << QString() << true;
        // The 4 still being typed goes together with the subtotal of 8 and the tape.
        QTest::newRow("CE with an entry") << u"5 + 3 + 4 CE"_s << QStringList() << soma << QString() << QString()
                                          << QString() << false;
        // Once a total is shown, the operation name goes too, unlike "CE" in the middle of a
        // calculation.
        QTest::newRow("CE after a total") << u"5 + 3 = CE"_s << QStringList() << QString() << QString()
                                          << QString() << QString() << false;
        // Pressed at the same point as "CE" above, this key also clears the operation name.
        QTest::newRow("LIMPA mid-calculation") << u"5 + 3 + 4 LIMPA"_s << QStringList() << QString() << QString()
                                               << QString() << QString() << false;
        // The old total of 8 must not enter the new sum, which starts its tape at "+2" and ends at
        // 4.
        QTest::newRow("LIMPA then a sum") << u"5 + 3 = LIMPA 2 + 2 ="_s
                                          << (QStringList{u"+2"_s, u"+2"_s} + fim(u"4"_s)) << soma << u"4"_s
                                          << u"4"_s << QString() << true;
        // "%" as a desk calculator has it: the number typed is a percentage of the
        // running subtotal, joined to it by the key before; "=" applies nothing again.
        QTest::newRow("% with an operand") << u"5 + 3 + 40 %"_s
                                           << (QStringList{u"+5"_s, u"+3"_s} + bloco(u"8"_s) +
                                               QStringList{u"%40"_s} + bloco(u"11,2"_s))
                                           << pct << u"11,2"_s << QString() << QString() << false;
        // 40 % of 8 is 3,2, and the "+" before it gives 8 + 3,2 = 11,2. "=" then has no number
        // left to apply, so it adds the total lines without an entry line.
        QTest::newRow("% with an operand, =") << u"5 + 3 + 40 % ="_s
                                              << (QStringList{u"+5"_s, u"+3"_s} + bloco(u"8"_s) +
                                                  QStringList{u"%40"_s} + bloco(u"11,2"_s) + fim(u"11,2"_s))
                                              << pct << u"11,2"_s << u"11,2"_s << QString() << true;
        // The first number alone can be the base: 10 % of 1234 is 123,4, and the sum is 1357,4.
        QTest::newRow("1234 + 10 % =") << u"1234 + 10 % ="_s
                                       << (QStringList{u"+1234"_s, u"%10"_s} + bloco(u"1357,4"_s) +
                                           fim(u"1357,4"_s))
                                       << pct << u"1357,4"_s << u"1357,4"_s << QString() << true;
        // The base is the subtotal 1234 and not the last number; 10 % of 234 would give 1257,4
        // instead.
        QTest::newRow("1000 + 234 + 10 % =") << u"1000 + 234 + 10 % ="_s
                                             << (QStringList{u"+1000"_s, u"+234"_s} + bloco(u"1234"_s) +
                                                 QStringList{u"%10"_s} + bloco(u"1357,4"_s) + fim(u"1357,4"_s))
                                             << pct << u"1357,4"_s << u"1357,4"_s << QString() << true;
        // After "X" the share itself is the result: 1234 times 0,10 is 123,4.
        QTest::newRow("1234 X 10 % =") << u"1234 X 10 % ="_s
                                       << (QStringList{u"*1234"_s, u"%10"_s} + bloco(u"123,4"_s) +
                                           fim(u"123,4"_s))
                                       << pct << u"123,4"_s << u"123,4"_s << QString() << true;
        // 200 less 10 % of 200 is 180. The tape marks the entry with "%", though the pending "---"
        // decides how it is applied.
        QTest::newRow("200 --- 10 % =") << u"200 --- 10 % ="_s
                                        << (QStringList{u"-200"_s, u"%10"_s} + bloco(u"180"_s) + fim(u"180"_s))
                                        << pct << u"180"_s << u"180"_s << QString() << true;
        // Dividing by 10 % is dividing by 0,10, so the result grows to 2000.
        QTest::newRow("200 / 10 % =") << u"200 / 10 % ="_s
                                      << (QStringList{u"/200"_s, u"%10"_s} + bloco(u"2000"_s) + fim(u"2000"_s))
                                      << pct << u"2000"_s << u"2000"_s << QString() << true;
        // A second "%" joins with the same key as the first.
        QTest::newRow("1000 + 10 % 10 % =") << u"1000 + 10 % 10 % ="_s
                                            << (QStringList{u"+1000"_s, u"%10"_s} + bloco(u"1100"_s) +
                                                QStringList{u"%10"_s} + bloco(u"1210"_s) + fim(u"1210"_s))
                                            << pct << u"1210"_s << u"1210"_s << QString() << true;
        // "=" twice after "%": the total stays.
        QTest::newRow("1234 + 10 % = =") << u"1234 + 10 % = ="_s
                                         << (QStringList{u"+1234"_s, u"%10"_s} + bloco(u"1357,4"_s) +
                                             fim(u"1357,4"_s) + fim(u"1357,4"_s))
                                         << pct << u"1357,4"_s << u"1357,4"_s << QString() << true;
        // A number with nothing before it is the first number, whatever key follows.
        QTest::newRow("10 % + 5 =") << u"10 % + 5 ="_s
                                    << (QStringList{u"%10"_s, u"+"_s} + bloco(u"10"_s) + QStringList{u"+5"_s} +
                                        fim(u"15"_s))
                                    << soma << u"15"_s << u"15"_s << QString() << true;
        // The same subtotal is written again, and the operation name changes to the percentage one
        // even so.
        QTest::newRow("% without an operand") << u"5 + 3 + %"_s
                                              << (QStringList{u"+5"_s, u"+3"_s} + bloco(u"8"_s) +
                                                  QStringList{u"%"_s} + bloco(u"8"_s))
                                              << pct << u"8"_s << QString() << QString() << false;
        // No percentage typed changes nothing, at "%" and at "=".
        QTest::newRow("% without an operand, =") << u"5 + 3 + % ="_s
                                                 << (QStringList{u"+5"_s, u"+3"_s} + bloco(u"8"_s) +
                                                     QStringList{u"%"_s} + bloco(u"8"_s) + fim(u"8"_s))
                                                 << pct << u"8"_s << u"8"_s << QString() << true;
        // Cents: "." enters the decimal separator once per number.
        QTest::newRow("cents summed") << u"12 . 50 + 0 . 75 ="_s
                                      << (QStringList{u"+12,50"_s, u"+0,75"_s} + fim(u"13,25"_s)) << soma
                                      << u"13,25"_s << u"13,25"_s << QString() << true;
        // A separator on an empty entry puts a zero in front, so the tape shows "0,5".
        QTest::newRow(". on an empty entry") << u". 5 X 3 ="_s
                                             << (QStringList{u"*0,5"_s, u"*3"_s} + fim(u"1,5"_s)) << mult
                                             << u"1,5"_s << u"1,5"_s << QString() << true;
        // The second separator is dropped, but the digit after it still goes in.
        QTest::newRow(". once per number") << u"1 . 2 . 3"_s << QStringList() << QString() << QString() << QString()
                                           << u"1,23"_s << false;
        QTest::newRow(". again in the next number") << u"1 . 5 + 2 . 25 ="_s
                                                    << (QStringList{u"+1,5"_s, u"+2,25"_s} + fim(u"3,75"_s)) << soma
                                                    << u"3,75"_s << u"3,75"_s << QString() << true;
        // In binary, three tenths add up to slightly more than 0.3. Writing 15 significant digits
        // rounds that away.
        QTest::newRow("a tenth three times") << u"0 . 1 + 0 . 1 + 0 . 1 ="_s
                                             << (QStringList{u"+0,1"_s, u"+0,1"_s} + bloco(u"0,2"_s) +
                                                 QStringList{u"+0,1"_s} + fim(u"0,3"_s))
                                             << soma << u"0,3"_s << u"0,3"_s << QString() << true;
        // 1234,56 + 123,456 keeps its third decimal; results are not rounded to cents.
        QTest::newRow("cents percentage") << u"1234 . 56 + 10 % ="_s
                                          << (QStringList{u"+1234,56"_s, u"%10"_s} + bloco(u"1358,016"_s) +
                                              fim(u"1358,016"_s))
                                          << pct << u"1358,016"_s << u"1358,016"_s << QString() << true;
        QTest::newRow("subtraction") << u"10 --- 4 --- 1 ="_s
                                     << (QStringList{u"-10"_s, u"-4"_s} + bloco(u"6"_s) + QStringList{u"-1"_s} +
                                         fim(u"5"_s))
                                     << sub << u"5"_s << u"5"_s << QString() << true;
        QTest::newRow("negative result") << u"3 --- 10 ="_s << (QStringList{u"-3"_s, u"-10"_s} + fim(u"-7"_s))
                                         << sub << u"-7"_s << u"-7"_s << QString() << true;
        QTest::newRow(". enters the separator") << u"1 . 5"_s << QStringList() << QString() << QString()
                                                << QString() << u"1,5"_s << false;
        // At most 15 digits: the 16th key does nothing.
        QTest::newRow("16 digits") << u"1234567890123456"_s << QStringList() << QString() << QString() << QString()
                                   << u"123456789012345"_s << false;
        // The separator is not a digit; past 15 digits neither it nor a digit goes in.
        QTest::newRow("15 digits with cents") << u"1234567890123 . 456"_s << QStringList() << QString() << QString()
                                              << QString() << u"1234567890123,45"_s << false;
        // The separator is refused on a full entry, so the text does not end in a comma.
        QTest::newRow(". after 15 digits") << u"123456789012345 . 6"_s << QStringList() << QString() << QString()
                                           << QString() << u"123456789012345"_s << false;
        // The sum, 1999999999999998, has 16 digits. A double holds it exactly, but 15 significant
        // digits round it up to 2E+15.
        QTest::newRow("15 digits summed") << u"999999999999999 + 999999999999999 ="_s
                                          << (QStringList{u"+999999999999999"_s, u"+999999999999999"_s} +
                                              fim(u"2E+15"_s))
                                          << soma << u"2E+15"_s << u"2E+15"_s
                                          << QString() << true;
    }
    void sequencias()
    {
        QFETCH(QString, teclas);
        QFETCH(QStringList, fita);
        QFETCH(QString, operacao);
        QFETCH(QString, subtotal);
        QFETCH(QString, total);
        QFETCH(QString, entrada);
        QFETCH(bool, totalMostrado);
        Calculadora c;
        // The returned warnings are not looked at here; avisoAposTotal() and alemDoLimite() check
        // them.
        teclar(c, teclas);
        QCOMPARE(c.fita(), fita);
        QCOMPARE(c.nomeOperacao(), operacao);
        QCOMPARE(c.subtotal(), subtotal);
        QCOMPARE(c.total(), total);
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.totalMostrado(), totalMostrado);
    }

    // Keys 1 to 7 warn while a total is shown, and enter all the same; 0, 8 and 9 do not warn.
    void avisoAposTotal_data()
    {
        QTest::addColumn<int>("digito");
        QTest::addColumn<bool>("avisa");
        for (int d = 0; d < 10; ++d)
            QTest::newRow(qPrintable(QString::number(d))) << d << (d >= 1 && d <= 7);
    }
    void avisoAposTotal()
    {
        QFETCH(int, digito);
        QFETCH(bool, avisa);
        Calculadora c;
        // The same digit must be silent before a total, so a warning at the second press comes
        // from the total on show.
        QCOMPARE(c.digito(digito), Calculadora::Aviso::Nenhum);
        teclar(c, u"+ 1 ="_s);
        QCOMPARE(c.digito(digito), avisa ? Calculadora::Aviso::TecleLimpar : Calculadora::Aviso::Nenhum);
        // The entry holds the new digit alone, with no part of the total joined to it.
        QCOMPARE(c.entrada(), QString::number(digito));
    }

    // Products beyond any number leave the subtotal as it was and say so; nothing ends.
    void alemDoLimite()
    {
        Calculadora c;
        teclar(c, u"999999999999999 X"_s);
        QList<Calculadora::Aviso> avisos;
        // One number of about 1E15 is already in. A double ends near 1.8E308, so 19 of these
        // products fit, reaching about 1E300, and the later ones are refused.
        for (int i = 0; i < 30; ++i)
            avisos += teclar(c, u"999999999999999 X"_s);
        QVERIFY(avisos.contains(Calculadora::Aviso::ForaDoLimite));
        const std::optional<double> s = texto::lerNumeroGeral(c.subtotal());
        QVERIFY(s);
        QVERIFY(std::isfinite(*s));
        // Twenty factors just under 1E15 give just under 1E300. The lower bound leaves room for
        // that and still shows that the subtotal was not reset.
        QVERIFY(*s > 1e299);
        avisos = teclar(c, u"999999999999999 ="_s);
        // The final product is refused at "=" as well: one warning, and the total takes over the
        // unchanged subtotal.
        QCOMPARE(avisos, QList<Calculadora::Aviso>{Calculadora::Aviso::ForaDoLimite});
        QCOMPARE(c.total(), c.subtotal());
        QVERIFY(texto::lerNumeroGeral(c.total()));
    }

    // The panel word follows the last operation key; "LIMPA" keeps it.
    void palavraDoPainel()
    {
        Calculadora c;
        QCOMPARE(c.palavraPainel(), QString());
        teclar(c, u"5 X"_s);
        // The panel has its own word for the key, different from the name nomeOperacao() gives.
        QCOMPARE(c.palavraPainel(), u"MULTIPLICAR"_s);
        teclar(c, u"3 %"_s);
        QCOMPARE(c.palavraPainel(), u"PORCENTAGEM"_s);
        teclar(c, u"LIMPA"_s);
        QCOMPARE(c.palavraPainel(), u"PORCENTAGEM"_s);
        QVERIFY(!c.houveTotal());
        // There is no entry after "LIMPA", yet this counts as a total, as in the "= at opening"
        // row.
        teclar(c, u"="_s);
        QVERIFY(c.houveTotal());
        teclar(c, u"LIMPA"_s);
        QVERIFY(c.houveTotal());
    }

    // Numbers are written and read back in the Brazilian form, whatever the process locale.
    void textoNumero_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("whole") << 1234567.0 << u"1234567"_s;
        QTest::newRow("half") << 3.5 << u"3,5"_s;
        QTest::newRow("negative") << -0.25 << u"-0,25"_s;
        QTest::newRow("15 digits") << 7.0 / 6.0 << u"1,16666666666667"_s;
        QTest::newRow("15 digits whole") << 999999999999999.0 << u"999999999999999"_s;
        // Plain writing ends at 15 digits: 999999999999999 is written out, and one more changes to
        // an exponent.
        QTest::newRow("large") << 1e15 << u"1E+15"_s;
        // Below 0,0001 the exponent form takes over, its exponent padded to two digits.
        QTest::newRow("small") << 0.00001 << u"1E-05"_s;
        QTest::newRow("not so small") << 0.0001 << u"0,0001"_s;
        QTest::newRow("small fraction") << 1.5e-7 << u"1,5E-07"_s;
    }
    void textoNumero()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        // The C locale writes a point, so a function that followed the process default would fail
        // here. The default is not put back, so slots that run later have it too.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(texto::textoNumeroGeral(valor), texto);
        const std::optional<double> lido = texto::lerNumeroGeral(texto);
        QVERIFY(lido);
        // Texts are compared, not doubles: 7/6 cut to 15 digits reads back as a slightly different
        // number, which must still give the same text.
        QCOMPARE(texto::textoNumeroGeral(*lido), texto);
    }
    void textoNumeroInvalido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << QString();
        // A point is refused rather than read as a separator or skipped.
        QTest::newRow("dot") << u"3.5"_s;
        QTest::newRow("word") << u"TOTAL"_s;
        QTest::newRow("grouped") << u"1,234,5"_s;
    }
    void textoNumeroInvalido()
    {
        QFETCH(QString, texto);
        QVERIFY(!texto::lerNumeroGeral(texto));
    }
};

// The class is declared in a .cpp file, so the output of moc for its Q_OBJECT has to be included
// below for the test to link.
ARV_TEST_MAIN_SEM_BANCO(tst_Calculadora)
#include "tst_calculadora.moc"
