#pragma once

#include <functional>

class QEvent;
class QKeyEvent;
class QLabel;
class QObject;
class QWidget;

// Small event rules of the screens' controls, each set on a control in one line
// and living as long as the control. The key rules of the input boxes are in
// filtros_tecla.h.
namespace arv::ui::eventos {

// A label that acts when clicked, as the old clickable captions do.
void aoClicar(QLabel *rotulo, std::function<void()> acao);

// Leaving the control for another control of the screen runs the action;
// switching windows or opening a list is not leaving it. The rule is returned so
// an owner that goes before the control can take it off first.
QObject *aoDeixar(QWidget *controle, std::function<void()> acao);

// Whether an event is the user leaving a control: a focus-out for another control
// of the screen, not for a message box, another window or a list opening.
bool deixadoPeloUsuario(const QEvent *e);

// Typed characters never reach the control: a list is only picked from (its
// arrow keys and the mouse still choose).
void semDigitacao(QWidget *controle);

// A key rule: true when the key is used up.
void regraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra);

// The code a key types, as the old key events took it: 8 Backspace, 13 Enter,
// the character's code, 0 for a key that types nothing.
int codigoTecla(const QKeyEvent *k);


} // namespace arv::ui::eventos
