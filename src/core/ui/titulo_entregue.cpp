/*
 * Reads, replaces or clears a single process-wide string, created empty the first time one of the
 * calls needs it.
 */
#include "core/ui/titulo_entregue.h"

namespace arv::ui {

namespace {

QString &guardado()
{
    static QString titulo;
    return titulo;
}

} // namespace

QString TituloEntregue::ultimo()
{
    return guardado();
}

void TituloEntregue::registrar(const QString &titulo)
{
    guardado() = titulo;
}

void TituloEntregue::esquecer()
{
    guardado().clear();
}

} // namespace arv::ui
