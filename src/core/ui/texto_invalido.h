#pragma once

class QLineEdit;
class QWidget;

namespace arv::ui {

// The first box under raiz (line, text and editable list boxes) whose text could
// not be stored as typed (texto::textoValido); none when every box is fine.
QWidget *caixaComTextoInvalido(const QWidget *raiz);

// Tells the user about such a box and puts the cursor in it. True when every box
// under raiz can be stored; a save goes on only then.
bool recusarTextoInvalido(QWidget *raiz);

// Marks a money box: its amount goes into a money column (DECIMAL(15,2)). The
// shared money key rules mark their boxes; a box with a rule of its own is
// marked by its screen.
void marcarCaixaValor(QLineEdit *caixa);

// The first marked money box under raiz whose amount no money column can hold;
// none when every one fits.
QLineEdit *caixaComValorAcimaDoLimite(const QWidget *raiz);

// Tells the user about such a box and puts the cursor in it. True when every
// money box under raiz fits its column; a save goes on only then.
bool recusarValorAcimaDoLimite(QWidget *raiz);

} // namespace arv::ui
