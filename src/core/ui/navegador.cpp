#include "core/ui/navegador.h"

#include "core/ui/tela.h"
#include "core/ui/titulo_entregue.h"

#include <QDialog>

namespace arv::ui {

namespace {

class NavegadorPadrao final : public Navegador {
protected:
    int exibirModal(QDialog *tela) override { return tela->exec(); }
};

Navegador *&instalado()
{
    static Navegador *n = nullptr;
    return n;
}

} // namespace

int Navegador::abrirModal(QDialog *tela)
{
    // A screen opened with nothing handed over leaves the last title as it was.
    if (const auto *t = qobject_cast<const Tela *>(tela)) {
        if (const QString titulo = t->tituloRecebido(); !titulo.isEmpty())
            TituloEntregue::registrar(titulo);
    }
    return exibirModal(tela);
}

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
