#include "core/text/texto_valido.h"

namespace arv::texto {

qsizetype primeiroCaractereInvalido(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isNull())
            return i;
        if (c.isHighSurrogate()) {
            if (i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            return i;
        }
        if (c.isLowSurrogate())
            return i;
    }
    return -1;
}

} // namespace arv::texto
