#include "core/sheet/formato_numero.h"

#include <algorithm>

namespace arv::planilha {

// Whether a number format code shows a date or a time, as the spreadsheet
// programs decide it: by a day, month, year, hour, second or era token (d m y h
// s e) or AM/PM outside quoted text, escaped and padding characters and
// [colour]/[condition]/[locale] brackets. [h], [mm], [ss] are elapsed time.
// "General" and a scientific exponent (E+, E-) are no tokens.
bool codigoDeData(QStringView codigo)
{
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (c == u'"') {
            const qsizetype fecha = codigo.indexOf(u'"', i + 1);
            if (fecha < 0)
                return false;
            i = fecha;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is literal or padding
        } else if (c == u'[') {
            const qsizetype fecha = codigo.indexOf(u']', i + 1);
            if (fecha < 0)
                return false;
            const QStringView dentro = codigo.sliced(i + 1, fecha - i - 1);
            const QChar l = dentro.isEmpty() ? QChar() : dentro.front().toLower();
            if ((l == u'h' || l == u'm' || l == u's')
                && std::all_of(dentro.begin(), dentro.end(), [l](QChar d) { return d.toLower() == l; }))
                return true;
            i = fecha;
        } else if (codigo.sliced(i).startsWith(u"general", Qt::CaseInsensitive)) {
            i += 6;
        } else if ((c == u'E' || c == u'e') && i + 1 < codigo.size()
                   && (codigo.at(i + 1) == u'+' || codigo.at(i + 1) == u'-')) {
            ++i;
        } else if (codigo.sliced(i).startsWith(u"am/pm", Qt::CaseInsensitive)
                   || codigo.sliced(i).startsWith(u"a/p", Qt::CaseInsensitive)) {
            return true;
        } else {
            switch (c.toLower().unicode()) {
            case u'd': case u'm': case u'y': case u'h': case u's': case u'e': return true;
            default: break;
            }
        }
    }
    return false;
}

// Whether a number format shows a date or a time: its code when the styles give
// one, else the built-in formats of those ids.
bool formatoDeData(int id, const std::optional<QString> &codigo)
{
    if (codigo)
        return codigoDeData(*codigo);
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

} // namespace arv::planilha
