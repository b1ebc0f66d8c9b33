#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// Text that can be stored as typed: no NUL character and no half of a surrogate
// pair (what a paste can bring in). Nothing is ever removed to make it fit.
bool textoValido(QStringView texto);

// Where the first character that cannot be stored stands; none when the text is valid.
std::optional<qsizetype> posicaoInvalida(QStringView texto);

// What the user is told when a box holds such a character.
QString mensagemTextoInvalido();

} // namespace arv::texto
