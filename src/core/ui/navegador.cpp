#include "core/ui/navegador.h"

#include <QDialog>

namespace arv::ui {

namespace {

class NavegadorPadrao final : public Navegador {
public:
    int abrirModal(QDialog *tela) override { return tela->exec(); }
};

Navegador *&instalado()
{
    static Navegador *n = nullptr;
    return n;
}

} // namespace

Navegador &Navegador::atual()
{
    static NavegadorPadrao padrao;
    return instalado() ? *instalado() : padrao;
}

void Navegador::instalar(Navegador *navegador)
{
    instalado() = navegador;
}

} // namespace arv::ui
