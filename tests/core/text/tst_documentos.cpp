/*
 * Checks the unmasking and the validity rules for CNPJ, CPF, e-mail and state registration numbers
 * against tables of rows. Qt Test runs a slot once per row of the slot with the same name plus
 * _data, so a new case is a new row. The CNPJ, CPF and registration checks also strip the mask
 * from the string they are given. Their tests therefore pass a copy and compare it afterwards with
 * LIMPAR_MASCARA of the row's text, which makes the limparMascara rows the base the other three
 * rest on.
 */
#include "core/text/documentos.h"

#include "teste_main.h"

using namespace arv::texto;

namespace {
// The blank at the end is part of the expected message, since QCOMPARE matches the text exactly.
const QString geral = QStringLiteral("A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE ");
// Some states answer with their code at the end. The trailing blank is trimmed first, so that AL
// gives "... DO IE -AL" with one blank before the dash.
QString doEstado(const char *uf) { return geral.trimmed() + u" -" + QLatin1StringView(uf); }
}

class tst_Documentos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void limparMascara_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("limpo");
        // Underscores go only when the text is exactly this phone mask. The next row has one more
        // and keeps its nine underscores, as the empty CPF and CEP masks keep theirs.
        QTest::newRow("phone empty mask") << "____-____" << "";
        QTest::newRow("one placeholder more") << "_____-____" << "_________";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("cnpj") << "11.222.333/0001-81" << "11222333000181";
        QTest::newRow("cpf empty mask") << "___.___.___-__" << "___________";
        QTest::newRow("cep empty mask") << "_____-___" << "________";
        // Colon, point and comma are dropped too, but the blank between the two values stays.
        QTest::newRow("time and number") << "12:30 1.234,5" << "1230 12345";
    }
    void limparMascara()
    {
        QFETCH(QString, texto);
        QFETCH(QString, limpo);
        QCOMPARE(LIMPAR_MASCARA(texto), limpo);
    }

    // The first twelve digits of 11.222.333/0001 weigh 102, remainder 3 by 11, so the 13th is 11 -
    // 3 = 8. With that 8 the second sum is 120, remainder 10, and the 14th is 1.
    void cnpj_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<bool>("valido");
        QTest::newRow("real, masked") << "11.222.333/0001-81" << true;
        QTest::newRow("real, digits") << "11222333000181" << true;
        QTest::newRow("real 2") << "45.997.418/0001-53" << true;
        QTest::newRow("13th wrong") << "11.222.333/0001-91" << false;
        QTest::newRow("14th wrong") << "11.222.333/0001-82" << false;
        // Moving the 1 from weight 2 to weight 3 raises the sum from 102 to 103. The remainder
        // becomes 4 and the 13th digit would have to be 7, not 8.
        QTest::newRow("digits swapped") << "11.222.333/0010-81" << false;
        // Only the check digits are tested: zeros pass, as the empty mask does
        // (its placeholders count 0); other repeated digits fail by the rule.
        QTest::newRow("all zeros") << "00.000.000/0000-00" << true;
        // Twelve ones weigh 58, remainder 3, which asks for an 8 where the number has a 1.
        QTest::newRow("all ones") << "11.111.111/1111-11" << false;
        QTest::newRow("empty mask") << "__.___.___/____-__" << true;
        // Short is read as padded with zeros; past the 14th nothing is read.
        QTest::newRow("short, right once padded") << "1122233300018" << false;
        QTest::newRow("short, padded") << "0000000000000" << true;
        // The first fourteen digits are the valid number above and the final 9 is ignored. In the
        // next row the 14th digit itself is wrong, so the length does not save it.
        QTest::newRow("long") << "112223330001819" << true;
        QTest::newRow("long, wrong within") << "112223330001829" << false;
        QTest::newRow("letters count zero") << "ABCDEFGHIJKLMN" << true;
        // The alphanumeric CNPJ, its check digits right by its own rule: not taken.
        QTest::newRow("alphanumeric, masked") << "12.ABC.345/01DE-35" << false;
        // With the letters counted as 0 the sum is 99, remainder 0, which asks for a 13th digit of
        // 0 where the text has 3.
        QTest::newRow("alphanumeric") << "12ABC34501DE35" << false;
    }
    void cnpj()
    {
        QFETCH(QString, cnpj);
        QFETCH(bool, valido);
        // The check writes to its argument, so it gets a copy and the row's text stays intact for
        // the comparison below.
        QString arg = cnpj;
        QCOMPARE(CONSISTIR_CNPJ(arg), valido);
        QCOMPARE(arg, LIMPAR_MASCARA(cnpj)); // unmasked, also when refused
    }

    // For 529.982.247 the weights 10 to 2 give 295, remainder 9, so the 10th digit is 2. With it
    // the weights 11 to 2 give 347, remainder 6, so the 11th is 5.
    void cpf_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("valido");
        QTest::newRow("real, masked") << "529.982.247-25" << true;
        QTest::newRow("real, digits") << "52998224725" << true;
        QTest::newRow("real 2") << "111.444.777-35" << true;
        QTest::newRow("10th wrong") << "529.982.247-35" << false;
        QTest::newRow("11th wrong") << "529.982.247-24" << false;
        // Swapping the 4 and the 7 turns 295 into 298, remainder 1, which asks for a 0 as the 10th
        // digit.
        QTest::newRow("mistyped digit") << "529.982.274-25" << false;
        // Eleven equal digits always carry their own check digits.
        for (int d = 0; d <= 9; ++d)
            QTest::addRow("all %d", d) << QString(11, QChar(u'0' + d)) << true;
        // Unmasked, this is eleven underscores and not an empty string; they pass as eleven zeros
        // do.
        QTest::newRow("empty mask") << "___.___.___-__" << true;
        // The ten digits present are right, so the refusal comes from the absent 11th, which
        // should be 5. In the next row the surplus 12th digit is ignored.
        QTest::newRow("short") << "5299822472" << false;
        QTest::newRow("long") << "529982247259" << true;
    }
    void cpf()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, valido);
        QString arg = cpf;
        QCOMPARE(CONSISTIR_CPF(arg), valido);
        QCOMPARE(arg, LIMPAR_MASCARA(cpf));
    }

    // The rows ask for six characters or more and exactly one at sign. Where the sign stands is
    // not tested, so "@abcde" passes.
    void email_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valido");
        QTest::newRow("five with at") << "a@b.c" << false;
        QTest::newRow("six with at") << "ab@cde" << true;
        QTest::newRow("at first") << "@abcde" << true;
        QTest::newRow("two at") << "a@b@cd" << false;
        QTest::newRow("no at") << "abcdef" << false;
        QTest::newRow("blanks") << "        " << false;
        QTest::newRow("address") << "fulano@empresa.com.br" << true;
    }
    void email()
    {
        QFETCH(QString, email);
        QFETCH(bool, valido);
        QCOMPARE(CONSISTIR_EMAIL(email), valido);
    }

    // The cMun column matters to the MG rows; the other states pass 0. An empty message on a
    // refused row is expected as well: some refusals give no text.
    void inscricaoEstadual_data()
    {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("ie");
        QTest::addColumn<int>("cMun");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("mensagem");
        const QString nada;
        // One valid number per state, then the failures that matter.
        QTest::newRow("AC") << "AC" << "01.004.823/001-12" << 0 << true << nada;
        QTest::newRow("AL") << "AL" << "240000048" << 0 << true << nada;
        QTest::newRow("AP") << "AP" << "030123459" << 0 << true << nada;
        QTest::newRow("AM") << "AM" << "999999990" << 0 << true << nada;
        QTest::newRow("BA 8") << "BA" << "123456-63" << 0 << true << nada;
        QTest::newRow("BA 9") << "BA" << "1000003-06" << 0 << true << nada;
        QTest::newRow("CE") << "CE" << "06000001-5" << 0 << true << nada;
        QTest::newRow("DF") << "DF" << "07300001001-09" << 0 << true << nada;
        QTest::newRow("ES") << "ES" << "999999990" << 0 << true << nada;
        QTest::newRow("GO") << "GO" << "10.987.654-7" << 0 << true << nada;
        QTest::newRow("MA") << "MA" << "12000038-5" << 0 << true << nada;
        QTest::newRow("MT") << "MT" << "0013000001-9" << 0 << true << nada;
        QTest::newRow("MS") << "MS" << "280000006" << 0 << true << nada;
        QTest::newRow("MG") << "MG" << "062.307.904/0081" << 3106200 << true << nada;
        QTest::newRow("PA") << "PA" << "15-999999-5" << 0 << true << nada;
        QTest::newRow("PB") << "PB" << "06000001-5" << 0 << true << nada;
        QTest::newRow("PR") << "PR" << "123.45678-50" << 0 << true << nada;
        QTest::newRow("PE 9") << "PE" << "0321418-40" << 0 << true << nada;
        QTest::newRow("PE 14") << "PE" << "18.1.001.0000004-9" << 0 << true << nada;
        QTest::newRow("PI") << "PI" << "012345679" << 0 << true << nada;
        QTest::newRow("RJ") << "RJ" << "99.999.99-3" << 0 << true << nada;
        QTest::newRow("RN") << "RN" << "20.040.040-1" << 0 << true << nada;
        QTest::newRow("RS") << "RS" << "224/3658792" << 0 << true << nada;
        QTest::newRow("RO 9") << "RO" << "101.62521-3" << 0 << true << nada;
        // The leading zeros add nothing to the sum, so 62521 gets the same check digit 3 as in the
        // nine-digit form above.
        QTest::newRow("RO 14") << "RO" << "0000000062521-3" << 0 << true << nada;
        QTest::newRow("RR") << "RR" << "24006628-1" << 0 << true << nada;
        QTest::newRow("SC") << "SC" << "251.040.852" << 0 << true << nada;
        QTest::newRow("SP") << "SP" << "110.042.490.114" << 0 << true << nada;
        QTest::newRow("SE") << "SE" << "27123456-3" << 0 << true << nada;
        QTest::newRow("TO") << "TO" << "29010227836" << 0 << true << nada;

        QTest::newRow("AC wrong") << "AC" << "0100482300113" << 0 << false << geral;
        QTest::newRow("AL wrong") << "AL" << "240000049" << 0 << false << doEstado("AL");
        QTest::newRow("AL start") << "AL" << "250000048" << 0 << false << doEstado("AL");
        QTest::newRow("AP wrong") << "AP" << "030123458" << 0 << false << doEstado("AP");
        QTest::newRow("AM wrong") << "AM" << "999999991" << 0 << false << doEstado("AM");
        QTest::newRow("AM empty") << "AM" << "" << 0 << false << doEstado("AM");
        QTest::newRow("BA wrong") << "BA" << "12345664" << 0 << false << geral;
        // A BA number of seven digits is accepted without a check, as is a PE number of ten
        // further down.
        QTest::newRow("BA 7 untested") << "BA" << "1234567" << 0 << true << nada;
        QTest::newRow("CE wrong, silent") << "CE" << "060000016" << 0 << false << nada;
        // This is the valid MT number without its last digit. The wrong length has a message of
        // its own, apart from the one for a wrong check digit.
        QTest::newRow("MT length") << "MT" << "0013000001" << 0 << false
                                   << "A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO";
        QTest::newRow("MT wrong") << "MT" << "00130000018" << 0 << false << geral;
        // The same number passes with 3106200, so here only the city code causes the refusal.
        QTest::newRow("MG other city") << "MG" << "0623079040081" << 3550308 << false << geral;
        QTest::newRow("MG wrong 13th") << "MG" << "0623079040082" << 3106200 << false << geral;
        QTest::newRow("PE 10 untested") << "PE" << "1234567890" << 0 << true << nada;
        QTest::newRow("RJ one char") << "RJ" << "1" << 0 << false << geral;
        // The valid RO number with 101 replaced by 999: the first three digits do not enter the
        // sum.
        QTest::newRow("RO ignores 1-3") << "RO" << "999625213" << 0 << true << nada;
        QTest::newRow("SP 9th wrong") << "SP" << "110042491114" << 0 << false << doEstado("SP");
        // SP reports a wrong 9th digit but refuses a wrong 12th without a message. A caller must
        // look at ok, not at the text.
        QTest::newRow("SP 12th wrong, silent") << "SP" << "110042490115" << 0 << false << nada;
        QTest::newRow("TO ignores 3-4") << "TO" << "29990227836" << 0 << true << nada;
        // The AP and GO special ranges, and BA's modulus-11 selectors.
        QTest::newRow("AP second range, 11 gives 1") << "AP" << "03.017.010-1" << 0 << true << nada;
        QTest::newRow("AP second range, 0 refused") << "AP" << "030170100" << 0 << false << doEstado("AP");
        QTest::newRow("AP past the range, 11 gives 0") << "AP" << "030190290" << 0 << true << nada;
        // 10103105 weighs 45 and 10120003 weighs 34, both remainder 1. The check digit is then 1
        // inside the special range and 0 outside it.
        QTest::newRow("GO special range, remainder 1") << "GO" << "10.103.105-1" << 0 << true << nada;
        QTest::newRow("GO past the range, remainder 1") << "GO" << "101200030" << 0 << true << nada;
        QTest::newRow("GO past the range, 1 refused") << "GO" << "101200031" << 0 << false << nada;
        // The selector is the second digit in nine-digit numbers and the first in eight-digit
        // ones; a 6 there picks modulus 11. For 1600000 the sum 50 leaves 6, so the last digit is
        // 5.
        QTest::newRow("BA 9 modulus 11") << "BA" << "1600000-05" << 0 << true << nada;
        QTest::newRow("BA 8 modulus 11") << "BA" << "600000-32" << 0 << true << nada;
        QTest::newRow("BA 8 modulus 11, 7th wrong") << "BA" << "60000042" << 0 << false << geral;
        QTest::newRow("ISENTO in SP") << "SP" << "ISENTO" << 0 << true << nada;
        QTest::newRow("ISENTO in GO") << "GO" << "ISENTO" << 0 << false << nada;
        // State codes are matched in capitals. An unmatched or empty state accepts the number as
        // it is.
        QTest::newRow("lower-case state") << "sp" << "123" << 0 << true << nada;
        QTest::newRow("no state") << "" << "123" << 0 << true << nada;
    }
    void inscricaoEstadual()
    {
        QFETCH(QString, uf);
        QFETCH(QString, ie);
        QFETCH(int, cMun);
        QFETCH(bool, valida);
        QFETCH(QString, mensagem);
        QString arg = ie;
        const Checagem c = checarInscricaoEstadual(uf, arg, cMun);
        QCOMPARE(c.ok, valida);
        // The text is compared apart from ok, so a refusal that should be silent fails if it
        // starts to report something.
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(arg, LIMPAR_MASCARA(ie));
    }
};

// The moc include that follows carries the meta-object code of the class. It is needed because a
// Q_OBJECT class is declared in a .cpp, and it must come after the class.
ARV_TEST_MAIN_SEM_BANCO(tst_Documentos)
#include "tst_documentos.moc"
