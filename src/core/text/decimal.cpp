/*
 * Computes with a 128-bit integer that holds the value times 10^12. Whole numbers, money, rates
 * and digits read from text are scaled up to that size on the way in, and divided back down to
 * fewer decimals on the way out. Each of those divisions goes through dividirArredondando, so the
 * rounding rule lives in one place. The two text readers share doEscrito and differ only in the
 * parser that runs before it.
 */
#include "core/text/decimal.h"

namespace arv::texto {

namespace {

using Bruto = Decimal::Bruto;

// Zero or a negative n gives 1, so rounding to all twelve decimals divides by 1 and changes
// nothing.
constexpr Bruto potencia(int n)
{
    Bruto p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr Bruto kEscala = potencia(Decimal::casas);

// n / d rounded as named; d != 0.
Bruto dividirArredondando(Bruto n, Bruto d, Arredondamento a)
{
    // Moving the divisor's sign to n leaves d positive, so the remainder's sign alone tells which
    // way to round.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Bruto q = n / d;
    Bruto r = n % d;
    if (r == 0)
        return q;
    const bool neg = r < 0;
    // Twice the remainder is compared with d, so a tie is found without a fraction. For 25 / 10, q
    // is 2 and dobro is 10, a tie: MetadeParaCima gives 3, MetadeParaPar keeps the even 2. For -25
    // / 10 they give -3 and -2.
    const Bruto dobro = (neg ? -r : r) * 2;
    bool sobe = false;
    if (dobro > d)
        sobe = true;
    else if (dobro == d)
        sobe = a == Arredondamento::MetadeParaCima || (q % 2 != 0);
    if (sobe)
        q += neg ? -1 : 1;
    return q;
}

qint64 paraQint64(Bruto v)
{
    return static_cast<qint64>(v);
}

} // namespace

Decimal Decimal::deInteiro(qint64 n)
{
    // The cast comes before the product because 10,000,000 units already need 10^19, more than 64
    // bits hold.
    return deBruto(static_cast<Bruto>(n) * kEscala);
}

Decimal Decimal::de(Dinheiro d)
{
    return deBruto(static_cast<Bruto>(d.centavos()) * potencia(casas - Dinheiro::casas));
}

Decimal Decimal::de(Taxa t)
{
    return deBruto(static_cast<Bruto>(t.dezMilesimos()) * potencia(casas - Taxa::casas));
}

namespace {

std::optional<Decimal> doEscrito(const std::optional<detalhe::NumeroEscrito> &n)
{
    constexpr int casas = Decimal::casas;
    if (!n || (n->inteiros.isEmpty() && n->decimais.isEmpty()) || n->inteiros.size() > 24)
        return std::nullopt;
    Bruto v = 0;
    for (QChar c : n->inteiros)
        v = v * 10 + (c.unicode() - u'0');
    v *= kEscala;
    // The decimals beyond twelve are rounded half to even.
    const QString decimais = n->decimais;
    Bruto frac = 0;
    const qsizetype usadas = qMin<qsizetype>(decimais.size(), casas);
    for (qsizetype i = 0; i < usadas; ++i)
        frac = frac * 10 + (decimais[i].unicode() - u'0');
    // Pads the digits to twelve places: "5" after the comma becomes 5 * 10^11.
    frac *= potencia(casas - static_cast<int>(usadas));
    if (decimais.size() > casas) {
        Bruto resto = 0;
        const int extra = static_cast<int>(qMin<qsizetype>(decimais.size() - casas, 18));
        for (int i = 0; i < extra; ++i)
            resto = resto * 10 + (decimais[casas + i].unicode() - u'0');
        frac = dividirArredondando(frac * potencia(extra) + resto, potencia(extra), Arredondamento::MetadeParaPar);
    }
    // Rounding can bring frac to a full 10^12, and the sum then carries into the whole part:
    // thirteen nines after "0," give 1.
    v += frac;
    return Decimal::deBruto(n->negativo ? -v : v);
}

} // namespace

std::optional<Decimal> Decimal::doBrasil(QStringView texto)
{
    return doEscrito(detalhe::lerFormaBrasil(texto));
}

std::optional<Decimal> Decimal::doBanco(QStringView texto)
{
    return doEscrito(detalhe::lerFormaBanco(texto));
}

Decimal Decimal::doBrasilOuZero(QStringView texto)
{
    return doBrasil(texto.trimmed()).value_or(Decimal());
}

Decimal Decimal::arredondado(int decimais, Arredondamento a) const
{
    const Bruto p = potencia(casas - decimais);
    return deBruto(dividirArredondando(valor_, p, a) * p);
}

Dinheiro Decimal::paraDinheiro(Arredondamento a) const
{
    return Dinheiro::deCentavos(paraQint64(dividirArredondando(valor_, potencia(casas - Dinheiro::casas), a)));
}

Taxa Decimal::paraTaxa(Arredondamento a) const
{
    return Taxa::deDezMilesimos(paraQint64(dividirArredondando(valor_, potencia(casas - Taxa::casas), a)));
}

QString Decimal::formatar(int decimais) const
{
    const Bruto v = dividirArredondando(valor_, potencia(casas - decimais), Arredondamento::MetadeParaCima);
    return detalhe::formatarBrasil(paraQint64(v), decimais);
}

QString Decimal::textoSimples() const
{
    // Fifteen significant digits, as a number's own text shows at most.
    const bool neg = valor_ < 0;
    const Bruto abs = neg ? -valor_ : valor_;
    int digitosInteiros = 0;
    for (Bruto i = abs / kEscala; i > 0; i /= 10)
        ++digitosInteiros;
    // 1234.5 has four whole digits and keeps 11 decimals; a value below 1 counts as one digit and
    // keeps all 12.
    const int decimais = qBound(0, 15 - qMax(digitosInteiros, 1), casas);
    const Bruto v = dividirArredondando(abs, potencia(casas - decimais), Arredondamento::MetadeParaCima);
    const Bruto p = potencia(decimais);
    QString inteiros = QString::number(paraQint64(v / p));
    // The padding restores zeros lost in the number: for 1.05 the fraction prints as 11 digits and
    // needs its leading 0 back.
    QString frac = decimais > 0 ? QString::number(paraQint64(v % p)).rightJustified(decimais, u'0') : QString();
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString r = inteiros;
    if (!frac.isEmpty())
        r += u',' + frac;
    if (neg && r != u"0")
        r.prepend(u'-');
    return r;
}

Decimal Decimal::vezes(Decimal b, Arredondamento a) const
{
    // Both factors carry 10^12, so one of them is divided out again.
    return deBruto(dividirArredondando(valor_ * b.valor_, kEscala, a));
}

Decimal Decimal::dividido(Decimal b, Arredondamento a) const
{
    // Scaling the dividend first keeps twelve decimals in the quotient: 1 / 3 becomes 10^24 / (3 *
    // 10^12), or 333333333333.
    return deBruto(dividirArredondando(valor_ * kEscala, b.valor_, a));
}

} // namespace arv::texto
