// A heading line whose captions are set apart by runs of spaces, shown one caption
// per label of the row below it, each over its own box.
#pragma once

#include <QLabel>

#include <array>
#include <cstddef>

namespace arv::lancamentos {

void dividirCabecalho(const QLabel &cabecalho, const std::array<QLabel *, 5> &legendas);

} // namespace arv::lancamentos
