/*
 * Gives the date and time as the database's text, from the system clock or from a function set
 * through definirRelogio; setting an empty function brings the system clock back.
 */
#include "core/db/relogio.h"

namespace arv::db {

namespace {
std::function<QDateTime()> &relogio()
{
    static std::function<QDateTime()> r;
    return r;
}
} // namespace

QDateTime agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void definirRelogio(std::function<QDateTime()> r)
{
    relogio() = std::move(r);
}

namespace {

// Three two-digit numbers with their separator, by hand: Qt's formats cost a
// save of many rows more than the rows' other values.
QString pares(int a, int b, int c, char16_t sep)
{
    const char16_t t[8] = {char16_t(u'0' + a / 10 % 10), char16_t(u'0' + a % 10), sep,
                           char16_t(u'0' + b / 10 % 10), char16_t(u'0' + b % 10), sep,
                           char16_t(u'0' + c / 10 % 10), char16_t(u'0' + c % 10)};
    return QString(reinterpret_cast<const QChar *>(t), 8);
}

QString textoData(const QDate &d)
{
    // An invalid date has year 0 and comes here too, where Qt gives an empty string.
    if (d.year() < 1 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    // 2024 splits into "20" here and 24 for pares, which writes "24-03-07" for 7 March.
    const char16_t seculo[2] = {char16_t(u'0' + d.year() / 1000), char16_t(u'0' + d.year() / 100 % 10)};
    return QString(reinterpret_cast<const QChar *>(seculo), 2) + pares(d.year() % 100, d.month(), d.day(), u'-');
}

QString textoHora(const QTime &t)
{
    return pares(t.hour(), t.minute(), t.second(), u':');
}

} // namespace

QString dataBanco()
{
    return textoData(agora().date());
}

QString horaBanco()
{
    return textoHora(agora().time());
}

DataHoraBanco dataHoraBanco()
{
    // One reading serves both texts, so they cannot fall on different sides of midnight.
    const QDateTime m = agora();
    return {textoData(m.date()), textoHora(m.time())};
}

} // namespace arv::db
