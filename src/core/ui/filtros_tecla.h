#pragma once

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

// Key rules of the input controls, each set on a control in one line; several
// rules may be set on one control. A rule lives as long as its control.
namespace arv::ui::filtros {

// Letters become capitals as they are typed (while ativo answers true, when given).
void maiusculas(QWidget *controle, std::function<bool()> ativo = {});
// Letters become small letters as they are typed.
void minusculas(QWidget *controle);
// Only digits are typed (Backspace, Enter and the editing keys still work).
void somenteDigitos(QWidget *controle);
// "," and "." are not typed.
void semVirgulaPonto(QWidget *controle);
// No character is typed: a list whose entries are only chosen (arrows and the
// mouse still choose).
void nenhumCaractere(QWidget *controle);
// "," is not typed ("." is).
void semVirgula(QWidget *controle);
// "." is not typed ("," is).
void semPonto(QWidget *controle);
// The characters of fora that arrive pasted or dropped are left out of the box's
// text, as a key rule leaves them out when typed; the rest of the paste stays.
void tirarColados(QLineEdit *caixa, const QString &fora);
// Only digits and "," are typed: an amount or a rate. A line box is marked as a
// money box (marcarCaixaValor).
void somenteValor(QWidget *controle);

// The width of an amount or rate box: "9.999.999.999.999,99", the widest value
// of a DECIMAL(15,2) column as the screens show it (a DECIMAL(15,4) rate is one shorter).
inline constexpr int LARGURA_VALOR = 20;

// A text box of several lines takes at most maximo characters, as a line box
// with that maxLength does (its "maxLength" property tells the limit).
void limitar(QPlainTextEdit *caixa, int maximo);
// The control's rules given up: keys reach it as typed, until a rule is set again.
void semRegras(QWidget *controle);

// Enter moves to the next control, as Tab does.
void enterAvanca(QWidget *controle);
// Enter runs the lookup; the focus stays. The lookup is screen code: run it
// under the screen's guard (Tela::guardar) with its own procedure number.
void enterExecuta(QWidget *controle, std::function<void()> acao);

// The purchase order boxes, for a key code of eventos::codigoTecla: digits, Backspace,
// Enter and the keys that type nothing pass, "," and "." never, any other key only
// while the order is named by its text, not by its number. True: the key is refused.
bool recusaTeclaPedido(int codigo, bool porNumero);

} // namespace arv::ui::filtros
