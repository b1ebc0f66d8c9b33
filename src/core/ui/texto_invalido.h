#pragma once

class QWidget;

namespace arv::ui {

// The first box under raiz (line, text and editable list boxes) whose text could
// not be stored as typed (texto::textoValido); none when every box is fine.
QWidget *caixaComTextoInvalido(const QWidget *raiz);

// Tells the user about such a box and puts the cursor in it. True when every box
// under raiz can be stored; a save goes on only then.
bool recusarTextoInvalido(QWidget *raiz);

} // namespace arv::ui
