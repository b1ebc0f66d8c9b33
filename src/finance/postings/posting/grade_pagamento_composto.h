#pragma once

#include "finance/ledger/lancamento.h"

namespace arv::ui {
class Grade;
}

namespace arv::lancamentos {

// The posting screen's grid of a composite payment's lines (GRIDOPERACAO): 27
// columns under their headings; loading with no composite payment in progress
// leaves the grid as it is.
void AJUSTAR_GRIDPAGTOCOMPOSTO(ui::Grade &g);
void CARREGAR_GRIDPAGTOCOMPOSTO(ui::Grade &g, const Codigo &nPagCp);

} // namespace arv::lancamentos
