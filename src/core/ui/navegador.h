#pragma once

class QDialog;

namespace arv::ui {

// Opens screens modally. The default runs exec(); tests install one that only
// shows the screen and returns, so nothing ever blocks.
class Navegador {
public:
    virtual ~Navegador() = default;
    // Notes the title the opener handed the screen (TituloEntregue), then shows
    // the screen modally; returns its result code.
    int abrirModal(QDialog *tela);

    static Navegador &atual();
    static void instalar(Navegador *navegador); // nullptr restores the default

protected:
    virtual int exibirModal(QDialog *tela) = 0;
};

} // namespace arv::ui
