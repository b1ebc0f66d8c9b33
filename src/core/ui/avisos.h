#pragma once

#include "core/db/aviso.h"

#include <optional>

class QWidget;

namespace arv::ui {

// Shows a data routine's message through the message service.
void mostrarAviso(const db::Aviso &aviso, QWidget *pai = nullptr);
void mostrarAviso(const std::optional<db::Aviso> &aviso, QWidget *pai = nullptr);

// Shows the check's message, if any, and answers whether the action may go on:
// if (!ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(nr), this)) return ...;
bool aceitar(const db::Verificacao &v, QWidget *pai = nullptr);

// Shows the message, if any, and hands back the value.
template <typename T>
T receber(const db::ComAviso<T> &r, QWidget *pai = nullptr)
{
    mostrarAviso(r.aviso, pai);
    return r.valor;
}

} // namespace arv::ui
