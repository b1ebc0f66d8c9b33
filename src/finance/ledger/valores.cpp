/*
 * Turns optional codes and dates into values to bind, with NULL for an empty code or an invalid
 * date.
 */
#include "finance/ledger/valores.h"

namespace arv::lancamentos::valores {

db::Valor codigo(const std::optional<qint32> &c)
{
    if (!c.has_value())
        return db::Valor::nulo();
    return db::Valor(c.value());
}

db::Valor data(const QDate &d)
{
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // Only years 1 to 9999 fit the four digits written below; other valid dates go through Qt's
    // format.
    if (!d.isValid() || ano < 1 || ano > 9999)
        return d.isValid() ? db::Valor(d.toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo();
    // For 2024-03-07 the year digits come out as 2, 0, 2, 4, and the month and day keep their
    // leading zero.
    const char16_t texto[10] = {char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10),
                                char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10),
                                u'-',
                                char16_t(u'0' + mes / 10), char16_t(u'0' + mes % 10),
                                u'-',
                                char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10)};
    // The length is given because the array has no terminator.
    return db::Valor(QString(reinterpret_cast<const QChar *>(texto), 10));
}

} // namespace arv::lancamentos::valores
