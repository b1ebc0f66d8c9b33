#pragma once

#include "core/db/resultado.h"

#include <functional>

namespace arv::db::detalhe {

// Fetches the whole result of an executed statement as UTF-8 text: every column
// bound to a buffer, many rows to one fetch. A value longer than its buffer is
// read whole from its row. `verificar` turns a failed driver call into the
// caller's error. The statement is left as it came: no column bound, one row to
// a fetch, so a kept statement runs again unchanged.
Resultado buscarLinhas(void *comando, const std::function<void(short)> &verificar);

} // namespace arv::db::detalhe
