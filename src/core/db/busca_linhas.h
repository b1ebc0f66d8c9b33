#pragma once

#include "core/db/resultado.h"

#include <sqltypes.h>

#include <functional>
#include <memory>
#include <vector>

namespace arv::db::detalhe {

// Fetches the whole result of an executed statement as UTF-8 text: every column
// bound to a buffer, many rows to one fetch. A value longer than its buffer is
// read whole from its row. `verificar` turns a failed driver call into the
// caller's error. The statement is left as it came: no column bound, one row to
// a fetch, so a kept statement runs again unchanged.
//
// `forma`, when given, is what the statement's result looked like at an earlier
// run (its columns and their buffers' widths): a kept statement's text answers
// in the same columns each time, and asking the driver for their names costs a
// short result more than its fetch. It is read afresh when the count of the
// columns differs, and kept for the next run.
struct FormaResultado {
    std::shared_ptr<const Colunas> colunas;
    std::vector<SQLLEN> larguras; // each column's buffer, its NUL included
    bool longa = false;         // a column may hold more than the largest buffer
};
Resultado buscarLinhas(void *comando, const std::function<void(short)> &verificar, FormaResultado *forma = nullptr);
// The same rows handed to `cada` one at a time as they are fetched, none kept:
// the row is one object filled again for each, whose fields `cada` may take.
// Returns the rows handed.
int buscarLinhas(void *comando, const std::function<void(short)> &verificar, FormaResultado *forma,
                 const std::function<void(Linha &)> &cada);

} // namespace arv::db::detalhe
