#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// Small event rules of the control panels and the detail query, each set on a
// control in one line and living as long as the control.
namespace arv::lancamentos::eventos {

// Typed characters never reach the control: a list is only picked from (its
// arrow keys and the mouse still choose).
void semDigitacao(QWidget *controle);

// A key rule: true when the key is used up.
void regraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra);

// The code a key types, as the old key events took it: 8 Backspace, 13 Enter,
// the character's code, 0 for a key that types nothing.
int codigoTecla(const QKeyEvent *k);

// Leaving the control for another control of the screen runs the action;
// switching windows or opening a list is not leaving it.
void aoDeixar(QWidget *controle, std::function<void()> acao);

} // namespace arv::lancamentos::eventos
