#pragma once

#include "core/db/consulta.h"

namespace arv::partes {

// Where typed text must stand in a searched name (the OPTQQPARTE, OPTCOMECA and
// OPTFIM options of the search frames); db::padraoLike turns it into a pattern.
using PosicaoTexto = db::Casamento;

} // namespace arv::partes
