#pragma once

#include <QStringView>

namespace arv::texto {

// Position (0-based) of the first character that a column cannot keep as typed:
// a NUL, or half of a UTF-16 surrogate pair without its other half; -1 when the
// text has none.
qsizetype primeiroCaractereInvalido(QStringView texto);

} // namespace arv::texto
