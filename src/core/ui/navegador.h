#pragma once

class QDialog;

namespace arv::ui {

// Opens screens modally. The default runs exec(); tests install one that only
// shows the screen and returns, so nothing ever blocks.
class Navegador {
public:
    virtual ~Navegador() = default;
    // Shows the screen modally; returns its result code.
    virtual int abrirModal(QDialog *tela) = 0;

    static Navegador &atual();
    static void instalar(Navegador *navegador); // nullptr restores the default
};

} // namespace arv::ui
