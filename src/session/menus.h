#pragma once

#include <QString>

#include <functional>

class QMenuBar;
class QToolBar;
class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::sessao {

class ABERTURA;

// What the menus and buttons use of the main window.
struct AmbienteMenus {
    const db::Sessao *sessao = nullptr; // lives as long as the window
    QString moedaPadrao;                // the company's standard currency
    QWidget *janela = nullptr;          // owner of the screens opened from here
    std::function<void()> sair;         // the exit of "&Sair" and "&FIM"
    // Runs a handler under the window's error guard (procedure number, name).
    std::function<void(int, const QString &, const std::function<void()> &)> guardar;
};

// Builds the menu tree into the bar and the buttons into the tool bar. Every
// entry and button carries its control name as objectName; an entry whose
// screen is not part of the program yet is shown disabled.
void montarMenus(QMenuBar *menu, QToolBar *botoes, const AmbienteMenus &ambiente);

// Builds the main window's menus and buttons; the window applies the user's flags.
void montarMenusEBotoes(ABERTURA &janela);

} // namespace arv::sessao
