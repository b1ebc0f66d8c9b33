#pragma once

#include <QColor>

class QLabel;

namespace arv::servicos {

// The help line of the mail and task boxes is light red while a box is empty and
// light green while it holds something.
inline const QColor kAjudaVazia(255, 192, 192);
inline const QColor kAjudaComItens(192, 255, 192);

void pintarFundo(QLabel *rotulo, const QColor &cor);

} // namespace arv::servicos
