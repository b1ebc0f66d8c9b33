#pragma once

#include <array>

class QLabel;

namespace arv::ui {

// Sets a label's type size by the length of its text, so a long text stays in view:
// the sizes for up to 8, 9-10, 11-12, 13-20, 21-30 and over 30 characters; a size
// of 0 or less keeps the label's own.
void ajustarFonteAoTexto(QLabel *l, const std::array<int, 6> &tamanhos);

} // namespace arv::ui
