/*
 * Turns written decimal numbers into whole counts of 10^-casas units and back, in integer
 * arithmetic alone, so no binary fraction can disturb a digit. The readers split a text into sign,
 * integer digits and decimal digits; escalarCom joins those digits into one 64-bit value, rounding
 * or refusing what casas cannot hold; the formatters split such a value again by a power of ten.
 * The value does not carry its scale, so it must be formatted with the casas it was scaled with.
 */
#include "core/text/arredondamento.h"

#include <limits>

namespace arv::texto::detalhe {

namespace {

// The limit is held in 128 bits so that v can pass it by one more digit and be compared afterwards
// without overflowing. It bounds the magnitude, so the lowest qint64, one further from zero, is
// refused as well.
constexpr __int128 maximo = std::numeric_limits<qint64>::max();

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool ehBranco(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

QStringView aparar(QStringView t)
{
    qsizetype i = 0, f = t.size();
    while (i < f && ehBranco(t[i]))
        ++i;
    while (f > i && ehBranco(t[f - 1]))
        --f;
    return t.mid(i, f - i);
}

// Reads a sign at the start; returns the position after it.
qsizetype lerSinal(QStringView t, bool &negativo)
{
    negativo = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
        negativo = t[0] == u'-';
        return 1;
    }
    return 0;
}

qsizetype lerDigitos(QStringView t, qsizetype i, QString &destino)
{
    while (i < t.size() && ehDigito(t[i]))
        destino.append(t[i++]);
    return i;
}

// Works on the magnitude and applies the sign last, which makes "up" mean away from zero. With
// casas 2, "1234.565" gives v = 123456 and proximo = 5 with no resto: MetadeParaCima returns
// 123457, MetadeParaPar keeps the even 123456. Without a rounding mode the same text gives
// nullopt, while "1234.560" passes.
std::optional<qint64> escalarCom(const NumeroEscrito &n, int casas, std::optional<Arredondamento> a)
{
    __int128 v = 0;
    for (QChar c : n.inteiros) {
        v = v * 10 + (c.unicode() - u'0');
        if (v > maximo)
            return std::nullopt;
    }
    // Decimals that were not written count as zeros: "12.5" with casas 2 becomes 1250.
    for (int i = 0; i < casas; ++i) {
        const int d = i < n.decimais.size() ? n.decimais[i].unicode() - u'0' : 0;
        v = v * 10 + d;
        if (v > maximo)
            return std::nullopt;
    }
    if (n.decimais.size() > casas) {
        const int proximo = n.decimais[casas].unicode() - u'0';
        bool resto = false;
        for (qsizetype i = casas + 1; i < n.decimais.size() && !resto; ++i)
            resto = n.decimais[i] != u'0';
        if (!a) {
            if (proximo != 0 || resto)
                return std::nullopt;
        } else {
            bool sobe = false;
            if (*a == Arredondamento::MetadeParaCima)
                sobe = proximo >= 5;
            else
                sobe = proximo > 5 || (proximo == 5 && (resto || (v % 2) == 1));
            if (sobe)
                ++v;
            // Rounding up can itself carry v past the limit, so it is checked once more.
            if (v > maximo)
                return std::nullopt;
        }
    }
    return static_cast<qint64>(n.negativo ? -v : v);
}

QString digitosDe(quint64 u, int minimo)
{
    QString s = QString::number(u);
    if (s.size() < minimo)
        s.prepend(QString(minimo - s.size(), u'0'));
    return s;
}

// casas may be 19 at most: 10^20 no longer fits in 64 bits.
quint64 potencia10(int casas)
{
    quint64 p = 1;
    for (int i = 0; i < casas; ++i)
        p *= 10;
    return p;
}

} // namespace

std::optional<qint64> escalar(const NumeroEscrito &n, int casas, Arredondamento a)
{
    return escalarCom(n, casas, a);
}

std::optional<qint64> escalarExato(const NumeroEscrito &n, int casas)
{
    return escalarCom(n, casas, std::nullopt);
}

std::optional<NumeroEscrito> lerFormaBanco(QStringView texto)
{
    const QStringView t = aparar(texto);
    NumeroEscrito n;
    qsizetype i = lerSinal(t, n.negativo);
    i = lerDigitos(t, i, n.inteiros);
    if (i < t.size() && t[i] == u'.')
        i = lerDigitos(t, i + 1, n.decimais);
    // Stopping short of the end means a character outside the form; a lone sign or point leaves
    // both digit strings empty and is refused too.
    if (i != t.size() || (n.inteiros.isEmpty() && n.decimais.isEmpty()))
        return std::nullopt;
    return n;
}

std::optional<NumeroEscrito> lerFormaBrasil(QStringView texto)
{
    const QStringView t = aparar(texto);
    NumeroEscrito n;
    qsizetype i = lerSinal(t, n.negativo);
    const qsizetype inicio = i;
    i = lerDigitos(t, i, n.inteiros);
    // Groups of three only after a first group of one to three digits.
    if (i < t.size() && t[i] == u'.') {
        if (n.inteiros.isEmpty() || i - inicio > 3)
            return std::nullopt;
        // Each point must bring exactly three digits: "1.234.567" joins into 1234567, "1.23" is
        // refused.
        while (i < t.size() && t[i] == u'.') {
            QString grupo;
            const qsizetype fim = lerDigitos(t, i + 1, grupo);
            if (grupo.size() != 3)
                return std::nullopt;
            n.inteiros += grupo;
            i = fim;
        }
    }
    if (i < t.size() && t[i] == u',') {
        i = lerDigitos(t, i + 1, n.decimais);
    }
    if (i != t.size() || (n.inteiros.isEmpty() && n.decimais.isEmpty()))
        return std::nullopt;
    return n;
}

NumeroEscrito lerNumeroInicial(QStringView t)
{
    NumeroEscrito n;
    qsizetype i = 0;
    while (i < t.size() && ehBranco(t[i]))
        ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        n.negativo = t[i] == u'-';
        ++i;
    }
    i = lerDigitos(t, i, n.inteiros);
    if (i < t.size() && t[i] == u'.')
        lerDigitos(t, i + 1, n.decimais);
    return n;
}

QString formatarBrasil(qint64 escalado, int casas)
{
    const bool negativo = escalado < 0;
    // Negating as unsigned also covers the lowest qint64, whose magnitude has no signed form.
    const quint64 u = negativo ? 0 - static_cast<quint64>(escalado) : static_cast<quint64>(escalado);
    const quint64 p = potencia10(casas);
    const QString inteiros = QString::number(u / p);
    QString r;
    r.reserve(inteiros.size() + inteiros.size() / 3 + casas + 2);
    if (negativo)
        r.append(u'-');
    // A point goes in where the digits still to write are a multiple of three: 1234567 gets one
    // before index 1 and one before index 4.
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            r.append(u'.');
        r.append(inteiros[i]);
    }
    // The remainder loses its leading zeros and is padded back: 1205 with casas 2 splits into 12
    // and 5 and reads "12,05".
    if (casas > 0)
        r += u',' + digitosDe(u % p, casas);
    return r;
}

QString formatarBanco(qint64 escalado, int casas)
{
    const bool negativo = escalado < 0;
    const quint64 u = negativo ? 0 - static_cast<quint64>(escalado) : static_cast<quint64>(escalado);
    const quint64 p = potencia10(casas);
    QString r = negativo ? QStringLiteral("-") : QString();
    r += QString::number(u / p);
    if (casas > 0)
        r += u'.' + digitosDe(u % p, casas);
    return r;
}

} // namespace arv::texto::detalhe
