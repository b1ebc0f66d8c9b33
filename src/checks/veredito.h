#pragma once

#include "core/db/aviso.h"

namespace arv::verificacoes {

// A guard's answer: admitted, or refused with the message, title and icon to show.
// It is the data layer's Verificacao, so a screen shows it and decides in one
// call: if (!ui::aceitar(CONSISTIR_STATUS_CLIENTE(crs), this)) return;
// A guard never leaves a flag behind; the verdict is the whole answer.
using Veredito = db::Verificacao;

// Title of the messages that ask the user's attention.
inline constexpr char16_t kTituloAtencao[] = u"Atenção !";

} // namespace arv::verificacoes
