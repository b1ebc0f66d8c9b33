/*
 * Reads, compares and rewrites dates between the display form "DD/MM/YYYY" and the database form
 * "YYYY-MM-DD". lerDataBrasil and lerDataBanco accept only a text that names a real day, and
 * FORMATAR_DATA and CALCULAR_DIA_ANTERIOR build on the QDate they return. The other conversions
 * and the comparisons cut pieces at fixed places without asking whether the day exists, so they
 * rely on a text already in the right form.
 */
#include "core/text/datas.h"

#include "core/text/datas_partes.h"
#include "core/text/mensagens_datas.h"

#include <QLocale>

namespace arv::texto {

using namespace detalhe;

std::optional<QDate> lerDataBrasil(QStringView t)
{
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return std::nullopt;
    const auto d = numero(parte(t, 1, 2)), m = numero(parte(t, 4, 2)), a = numero(parte(t, 7, 4));
    if (!d || !m || !a)
        return std::nullopt;
    // The pieces may be numeric and still name no day: 31/02/2024 is stopped by isValid.
    const QDate r(*a, *m, *d);
    return r.isValid() ? std::optional<QDate>(r) : std::nullopt;
}

namespace {

// The digits at a fixed place, read where they stand (a list reads one date per cell).
std::optional<int> digitos(QStringView t, qsizetype inicio, qsizetype tamanho)
{
    // Indexes t without a bounds check; lerDataBanco makes sure of ten characters before calling.
    int v = 0;
    for (qsizetype i = inicio; i < inicio + tamanho; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return v;
}

} // namespace

std::optional<QDate> lerDataBanco(QStringView t)
{
    // After the tenth character only a blank or a "T" may follow: "2024-03-05 10:20:00" is read,
    // "2024-03-051" is refused.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-' || (t.size() > 10 && t[10] != u' ' && t[10] != u'T'))
        return std::nullopt;
    const auto a = digitos(t, 0, 4), m = digitos(t, 5, 2), d = digitos(t, 8, 2);
    if (!d || !m || !a)
        return std::nullopt;
    const QDate r(*a, *m, *d);
    return r.isValid() ? std::optional<QDate>(r) : std::nullopt;
}

// A month outside 1 to 12 falls into the default and gets 31, so callers test the month first.
int diasNoMes(int mes, std::optional<int> ano)
{
    switch (mes) {
    case 2:
        if (!ano)
            return 29;
        return QDate::isLeapYear(*ano) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

Checagem checarDiaMes(QStringView diaMes)
{
    const auto dia = numero(parte(diaMes, 1, 2));
    const auto mes = numero(parte(diaMes, 4, 2));
    if (!dia || *dia == 0)
        return Checagem::recusada(msgDia);
    if (!mes || *mes > 12 || *mes == 0)
        return Checagem::recusada(msgMes);
    // With the year unknown, 29/02 passes, while 30/02 and 31/04 are refused.
    if (*dia > diasNoMes(*mes, std::nullopt))
        return Checagem::recusada(msgDiaDoMes);
    return Checagem::aprovada();
}

// Equal dates are a valid period. A piece without leading digits counts as 0, so an empty fim is
// refused as an earlier year whenever inicio has one.
Checagem checarPeriodo(QStringView inicio, QStringView fim)
{
    const Partes i = partesData(inicio), f = partesData(fim);
    if (i.ano > f.ano)
        return Checagem::recusada(
            QStringLiteral("O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "));
    // An earlier starting year settles it: December 2023 to January 2024 must not reach the month
    // test.
    if (i.ano < f.ano)
        return Checagem::aprovada();
    if (i.mes > f.mes)
        return Checagem::recusada(QStringLiteral("O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO "
                                                 "NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES FINAL "));
    if (i.mes == f.mes && i.dia > f.dia)
        return Checagem::recusada(QStringLiteral("O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "));
    return Checagem::aprovada();
}

// Only moves the pieces: "05/03/2024" gives "2024-03-05", and an empty text gives "--", not an
// empty one.
QString FORMATAR_DATA_SQL(QStringView d) { return parte(d, 7, 4) + u'-' + parte(d, 4, 2) + u'-' + parte(d, 1, 2); }

QString FORMATAR_DATA_INVERTIDA(QStringView d)
{
    return parte(d, 9, 2) + u'/' + parte(d, 6, 2) + u'/' + parte(d, 1, 4);
}

QString FORMATAR_HORA_RELOGIO(QTime hora)
{
    // QTime's own "AP" writes the C locale's "AM"/"PM" whatever the workstation says.
    return QLocale::system().toString(hora, u"hh:mm:ss Ap");
}

QString FORMATAR_DATA(QDate data)
{
    if (!data.isValid())
        return QString();
    // Years of up to four digits are written straight into ten characters; the divisions below
    // hold for that range alone, and other years take the general path. QString copies the local
    // array, so returning it is sound.
    if (const int ano = data.year(); ano >= 0 && ano <= 9999) {
        const int dia = data.day(), mes = data.month();
        const char16_t t[10] = {char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10), u'/',
                                char16_t(u'0' + mes / 10), char16_t(u'0' + mes % 10), u'/',
                                char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10),
                                char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10)};
        return QString(reinterpret_cast<const QChar *>(t), 10);
    }
    return doisDigitos(data.day()) + u'/' + doisDigitos(data.month()) + u'/'
        + QString::number(data.year()).rightJustified(4, u'0');
}

// The separators stand at different places in the two forms, so no text can match both and the
// order of the attempts does not matter.
QString FORMATAR_DATA(QStringView data)
{
    const QStringView t = data.trimmed();
    if (auto d = lerDataBrasil(t))
        return FORMATAR_DATA(*d);
    if (auto d = lerDataBanco(t))
        return FORMATAR_DATA(*d);
    return QString();
}

QString OBTER_ANO(QStringView data) { return parte(data, 7, 4); }

// Goes through the calendar: "01/03/2024" gives "29/02/2024". A text in database form gives an
// empty result.
QString CALCULAR_DIA_ANTERIOR(QStringView data)
{
    const auto d = lerDataBrasil(data);
    return d ? FORMATAR_DATA(d->addDays(-1)) : QString();
}

// Decided by the first level that differs: reference 28/02/2024 against due date 01/03/2024 is
// "ADIANTADO" by its month, although its day is greater.
QString OBTER_SITUACAO_PRAZO(QStringView referencia, QStringView vencimento)
{
    if (referencia == vencimento)
        return QStringLiteral("EM DIA");
    const Partes r = partesData(referencia), v = partesData(vencimento);
    if (r.ano != v.ano)
        return r.ano < v.ano ? QStringLiteral("ADIANTADO") : QStringLiteral("ATRASADO");
    if (r.mes != v.mes)
        return r.mes < v.mes ? QStringLiteral("ADIANTADO") : QStringLiteral("ATRASADO");
    return r.dia < v.dia ? QStringLiteral("ADIANTADO") : QStringLiteral("ATRASADO");
}

// The offset is appended as given: "05/03/2024", "10:20:30" and "-03:00" give
// "2024-03-05T10:20:30-03:00".
QString FORMATAR_DATAHORA(QStringView data, QStringView hora, QStringView offset)
{
    return parte(data, 7, 4) + u'-' + parte(data, 4, 2) + u'-' + parte(data, 1, 2) + u'T' + parte(hora, 1, 2) + u':'
        + parte(hora, 4, 2) + u':' + parte(hora, 7, 2) + offset;
}

} // namespace arv::texto
