/*
 * Shows the messages that data routines return as boxes with a single OK button, giving them the
 * default title when they carry none.
 */
#include "core/ui/avisos.h"

#include "core/ui/mensagens.h"

namespace arv::ui {

void mostrarAviso(const db::Aviso &aviso, QWidget *pai)
{
    Mensagens::Icone icone = Mensagens::Icone::Nenhum;
    if (aviso.icone == db::Aviso::Icone::Informacao)
        icone = Mensagens::Icone::Informacao;
    else if (aviso.icone == db::Aviso::Icone::Exclamacao)
        icone = Mensagens::Icone::Alerta;
    Mensagens::atual().mostrar(pai, aviso.texto, aviso.titulo.isEmpty() ? tituloPadrao() : aviso.titulo, icone,
                               Mensagens::Botoes::Ok);
}

void mostrarAviso(const std::optional<db::Aviso> &aviso, QWidget *pai)
{
    if (aviso)
        mostrarAviso(*aviso, pai);
}

bool aceitar(const db::Verificacao &v, QWidget *pai)
{
    // The message appears even when the check passed; v.ok alone decides whether the action goes
    // on.
    mostrarAviso(v.aviso, pai);
    return v.ok;
}

} // namespace arv::ui
