/*
 * Tests a state registration against the check-digit rule picked by the state's two letters. The
 * text is stripped of its mask and wrapped in Ie, which hands out digits by position. A rule
 * multiplies them by its weights, reduces the sum with one of the small modulus helpers and
 * compares the result with the digit at its place; some rules also require a fixed prefix or
 * choose by length. Several states refuse with an empty message, so the text alone does not tell a
 * refusal.
 */
#include "core/text/documentos.h"

#include <initializer_list>

namespace arv::texto {

namespace {

const QString msgGeral = QStringLiteral("A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE ");
const QString msgTamanho = QStringLiteral("A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO");

QString msgEstado(const char *uf)
{
    return QStringLiteral("A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE -")
        + QLatin1StringView(uf);
}

// One IE under test: digit values by position (1-based), 0 for anything else.
class Ie {
public:
    explicit Ie(QStringView t) : t_(t) {}

    qsizetype tamanho() const { return t_.size(); }

    // Positions past the end are answered here, so a rule can ask for the 14th digit of a shorter
    // text without a length test.
    int d(int posicao) const
    {
        const qsizetype i = posicao - 1;
        if (i < 0 || i >= t_.size() || t_[i] < u'0' || t_[i] > u'9')
            return 0;
        return t_[i].unicode() - u'0';
    }

    // Weighted sum of consecutive positions from `primeira`.
    int soma(std::initializer_list<int> pesos, int primeira = 1) const
    {
        // The list decides how many positions are read: soma({7, 6}, 5) is d(5) * 7 + d(6) * 6.
        int s = 0;
        int p = primeira;
        for (int w : pesos)
            s += d(p++) * w;
        return s;
    }

    // The first n characters read as a number: blanks skipped, stops at anything else.
    qint64 inicio(int n) const { return numeroInicial(t_.left(qMin<qsizetype>(n, t_.size()))); }

    static qint64 numeroInicial(QStringView t)
    {
        qint64 v = 0;
        for (QChar c : t) {
            if (c == u' ')
                continue;
            if (c < u'0' || c > u'9')
                break;
            // Once v has twelve digits, further ones are dropped, which keeps it far from
            // overflow.
            if (v < 100000000000LL)
                v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    }

private:
    // Only a view: the text given to the constructor must outlive this object.
    QStringView t_;
};

// Remainders 0 and 1 would give 11 and 10, which are no single digit, so both become 0. For
// 12345678 under weights 9 to 2 the sum is 156, the remainder 2 and the digit 9.
int d11(int s)
{
    const int r = s % 11;
    return r < 2 ? 0 : 11 - r;
}
// Differs from d11 only for sums 0 and 1, where it gives 11 and 10. No digit equals those, so a
// number whose first eight digits are all zero is refused.
int d11Am(int s) { return s < 11 ? 11 - s : d11(s); }
// Unlike d11, a remainder of 0 gives 1 here (11 - 10); a remainder of 1 still gives 0.
int d11Menos10(int s)
{
    const int v = 11 - s % 11;
    return v >= 10 ? v - 10 : v;
}
// The remainder itself is the digit, not its distance to 11.
int r11(int s)
{
    const int r = s % 11;
    return r == 10 ? 0 : r;
}
// Yields 0 to 8, so a check digit of 9 does not match.
int r9(int s) { return s % 9; }
int d10(int s)
{
    const int r = s % 10;
    return r == 0 ? 0 : 10 - r;
}

// The common "9..2 on 1-8, D11 on the 9th" rule.
bool nonoD11(const Ie &ie) { return ie.d(9) == d11(ie.soma({9, 8, 7, 6, 5, 4, 3, 2})); }

// The second sum takes in position 12, the first check digit, so a wrong digit there usually
// upsets both tests.
bool duploTreze(const Ie &ie)
{
    return ie.d(12) == d11(ie.soma({4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))
        && ie.d(13) == d11(ie.soma({5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool esquemaAp(const Ie &ie)
{
    // The number's range sets what is added to the sum (p) and what replaces a result of 11 (dv).
    // For base 03017001 the sum is 67, p is 9, 76 leaves 10 and the digit is 1.
    const qint64 base = ie.inicio(8);
    int p = 0, dv = 0;
    if (base >= 3000001 && base <= 3017000) {
        p = 5;
    } else if (base >= 3017001 && base <= 3019022) {
        p = 9;
        dv = 1;
    }
    int v = 11 - (p + ie.soma({9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (v == 10)
        v = 0;
    else if (v == 11)
        v = dv;
    return ie.d(9) == v;
}

bool esquemaBa(const Ie &ie)
{
    const bool oito = ie.tamanho() == 8;
    // The first digit of an eight-digit number, or the second of a nine-digit one, selects the
    // modulus: 6, 7 and 9 take 11, the others 10.
    const int seletor = oito ? ie.d(1) : ie.d(2);
    const bool mod10 = seletor <= 5 || seletor == 8;
    auto dv = [&](int s) { return mod10 ? d10(s) : d11(s); };
    if (oito) {
        // The last digit is tested first because the one before it is computed from it. For
        // 12345663 the sum 77 gives 3 for the last digit, then 98 + 3 * 2 = 104 gives 6 for the
        // seventh.
        if (ie.d(8) != dv(ie.soma({7, 6, 5, 4, 3, 2})))
            return false;
        return ie.d(7) == dv(ie.soma({8, 7, 6, 5, 4, 3}) + ie.d(8) * 2);
    }
    if (ie.d(9) != dv(ie.soma({8, 7, 6, 5, 4, 3, 2})))
        return false;
    return ie.d(8) == dv(ie.soma({9, 8, 7, 6, 5, 4, 3}) + ie.d(9) * 2);
}

bool esquemaMg(const Ie &ie)
{
    // A zero is put in after the third digit, which shifts the alternating weights 1 and 2 for all
    // that follow.
    const int figuras[12] = {ie.d(1), ie.d(2), ie.d(3), 0,      ie.d(4), ie.d(5),
                             ie.d(6), ie.d(7), ie.d(8), ie.d(9), ie.d(10), ie.d(11)};
    int t = 0;
    for (int i = 0; i < 12; ++i) {
        const int produto = figuras[i] * (i % 2 == 0 ? 1 : 2);
        // The digits of each product are added, not the product: 7 * 2 = 14 adds 5.
        t += produto / 10 + produto % 10;
    }
    // The outer % 10 turns a 10 into 0 when the sum is already a multiple of ten.
    return ie.d(12) == (10 - t % 10) % 10;
}

bool esquemaGo(const Ie &ie)
{
    const int r = ie.soma({9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int v = 0;
    // Remainder 1 has no single-digit complement, so the number's range decides between 1 and 0;
    // remainder 0 stays 0.
    if (r == 1) {
        const qint64 base = ie.inicio(8);
        v = (base >= 10103105 && base <= 10119997) ? 1 : 0;
    } else if (r > 1) {
        v = 11 - r;
    }
    return ie.d(9) == v;
}

Checagem falha(const QString &mensagem) { return Checagem::recusada(mensagem); }

} // namespace

QString mensagemTamanhoIE() { return msgTamanho; }

Checagem checarInscricaoEstadual(QStringView uf, QString &ie, qint32 cMun)
{
    ie = LIMPAR_MASCARA(ie);
    // The explicit QStringView picks the other overload; passing ie itself would call this
    // function again without end.
    return checarInscricaoEstadual(uf, QStringView(ie), cMun);
}

Checagem checarInscricaoEstadual(QStringView uf, QStringView texto, qint32 cMun)
{
    // Kept in a named variable because Ie holds only a view of it.
    const QString limpo = LIMPAR_MASCARA(texto);
    const Ie ie(limpo);
    const qsizetype L = ie.tamanho();
    const Checagem ok = Checagem::aprovada();
    const QString nada;

    if (uf == u"AC" || uf == u"DF") {
        // Prefixes are compared as numbers, so "01" matches 1 and "07" matches 7.
        if (ie.inicio(2) != (uf == u"AC" ? 1 : 7) || !duploTreze(ie))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"AL") {
        if (ie.inicio(2) != 24 || ie.d(9) != r11(ie.soma({2, 3, 4, 5, 6, 7, 8, 9})))
            return falha(msgEstado("AL"));
        return ok;
    }
    if (uf == u"AP") {
        if (ie.inicio(2) != 3 || !esquemaAp(ie))
            return falha(msgEstado("AP"));
        return ok;
    }
    if (uf == u"AM") {
        if (ie.d(9) != d11Am(ie.soma({9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(msgEstado("AM"));
        return ok;
    }
    if (uf == u"BA") {
        if ((L == 8 || L == 9) && !esquemaBa(ie))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"CE" || uf == u"ES" || uf == u"PB" || uf == u"PI" || uf == u"RN" || uf == u"SC" || uf == u"SE")
        return nonoD11(ie) ? ok : falha(nada);
    if (uf == u"GO") {
        const qint64 i = ie.inicio(2);
        if ((i != 10 && i != 11 && i != 15) || !esquemaGo(ie))
            return falha(nada);
        return ok;
    }
    if (uf == u"MA" || uf == u"MS") {
        if (ie.inicio(2) != (uf == u"MA" ? 12 : 28) || !nonoD11(ie))
            return falha(nada);
        return ok;
    }
    if (uf == u"MT") {
        if (L != 11)
            return falha(msgTamanho);
        if (ie.d(11) != d11(ie.soma({3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"MG") {
        const QString municipio = QString::number(cMun);
        // The first three digits must equal the three that follow the state's two in the
        // municipality code: 3106200 gives "062", read as 62. The qMin keeps a code shorter than
        // two digits within bounds.
        if (ie.inicio(3) != Ie::numeroInicial(QStringView(municipio).mid(qMin<qsizetype>(2, municipio.size()))
                                                 .left(3))
            || !esquemaMg(ie) || ie.d(13) != d11(ie.soma({3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"PA") {
        if (ie.inicio(2) != 15 || ie.d(9) != r11(ie.soma({2, 3, 4, 5, 6, 7, 8, 9})))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"PR") {
        // The tenth digit's sum includes the ninth, so the two are tested in that order.
        if (ie.d(9) != d11(ie.soma({3, 2, 7, 6, 5, 4, 3, 2}))
            || ie.d(10) != d11(ie.soma({4, 3, 2, 7, 6, 5, 4, 3, 2})))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"PE") {
        // The length picks the rule: two check digits for 9 characters, one for 14. Another length
        // has no digit test here.
        if (L == 9
            && (ie.d(8) != d11(ie.soma({8, 7, 6, 5, 4, 3, 2})) || !nonoD11(ie)))
            return falha(msgGeral);
        if (L == 14 && ie.d(14) != d11Menos10(ie.soma({5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(msgGeral);
        return ok;
    }
    if (uf == u"RJ")
        return ie.d(8) == d11(ie.soma({2, 7, 6, 5, 4, 3, 2})) ? ok : falha(msgGeral);
    if (uf == u"RS")
        return ie.d(10) == d11(ie.soma({2, 9, 8, 7, 6, 5, 4, 3, 2})) ? ok : falha(nada);
    if (uf == u"RO") {
        // The nine-digit form sums positions 4 to 8 only, leaving the first three out; the
        // 14-digit form uses all thirteen before the check digit.
        if (L == 9 && ie.d(9) != d11Menos10(ie.soma({6, 5, 4, 3, 2}, 4)))
            return falha(nada);
        if (L == 14 && ie.d(14) != d11Menos10(ie.soma({6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(nada);
        return ok;
    }
    if (uf == u"RR") {
        if (ie.inicio(2) != 24 || ie.d(9) != r9(ie.soma({1, 2, 3, 4, 5, 6, 7, 8})))
            return falha(nada);
        return ok;
    }
    if (uf == u"SP") {
        // The ninth digit is itself a check digit and then counts in the sum for the twelfth.
        if (ie.d(9) != r11(ie.soma({1, 3, 4, 5, 6, 7, 8, 10})))
            return falha(msgEstado("SP"));
        if (ie.d(12) != r11(ie.soma({3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})))
            return falha(nada);
        return ok;
    }
    if (uf == u"TO") {
        // Positions 3 and 4 are left out: weights 9 and 8 fall on the first two digits and 7 to 2
        // on positions 5 to 10.
        const int s = ie.soma({9, 8}) + ie.soma({7, 6, 5, 4, 3, 2}, 5);
        return ie.d(11) == d11(s) ? ok : falha(nada);
    }
    return ok; // a state without a rule
}

} // namespace arv::texto
