#pragma once

#include <QByteArrayView>

namespace arv::planilha {

// Whether the parsed expression of a formula (its tokens, as BIFF5 or BIFF8 write
// them) gives a text: its last operation is a concatenation, a text constant or a
// function whose result is always a text (TEXT, LEFT, CONCATENATE, ...). false when
// that cannot be told: another operation, a token it does not know, a cut expression.
bool expressaoDeTexto(QByteArrayView tokens, int versao);

} // namespace arv::planilha
