#pragma once

#include "core/db/leitura.h"
#include "core/db/valor.h"

#include <QString>

namespace arv::partes {

// A code held as decimal text in a hidden field, bound as a number; NULL when
// empty, and other text as it is.
inline db::Valor codigo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return db::Valor::nulo();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? db::Valor(static_cast<long long>(n)) : db::Valor(t);
}

// A code held in a label or typed, bound as a number; text that is no number can
// match no code, so it goes as NULL.
inline db::Valor valorCodigo(const QString &texto)
{
    if (const auto n = db::chaveNumerica(texto))
        return db::Valor(static_cast<long long>(*n));
    return db::Valor::nulo();
}

} // namespace arv::partes
