#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Fixed-position pieces of date texts, shared by the date helpers.
namespace arv::texto::detalhe {

// Part of a fixed-position text (first character = 1); shorter when the text is.
inline QString parte(QStringView t, qsizetype posicao, qsizetype tamanho)
{
    const qsizetype i = posicao - 1;
    if (i >= t.size())
        return QString();
    return t.mid(i, qMin(tamanho, t.size() - i)).toString();
}

// The value of a part made only of digits.
inline std::optional<int> numero(const QString &p)
{
    if (p.isEmpty() || p.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar c : p) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// A part read as a leading number: what the old comparisons took it for.
inline int valor(const QString &p)
{
    int v = 0;
    qsizetype i = 0;
    while (i < p.size() && p[i] == u' ')
        ++i;
    for (; i < p.size() && p[i] >= u'0' && p[i] <= u'9' && v < 100000000; ++i)
        v = v * 10 + (p[i].unicode() - u'0');
    return v;
}

struct Partes {
    int ano = 0, mes = 0, dia = 0;
};

inline Partes partesData(QStringView d) { return {valor(parte(d, 7, 4)), valor(parte(d, 4, 2)), valor(parte(d, 1, 2))}; }

// -1, 0 or 1 comparing two dates level by level.
inline int comparar(const Partes &a, const Partes &b)
{
    if (a.ano != b.ano)
        return a.ano < b.ano ? -1 : 1;
    if (a.mes != b.mes)
        return a.mes < b.mes ? -1 : 1;
    if (a.dia != b.dia)
        return a.dia < b.dia ? -1 : 1;
    return 0;
}

inline QString doisDigitos(int v) { return QString::number(v).rightJustified(2, u'0'); }

} // namespace arv::texto::detalhe
