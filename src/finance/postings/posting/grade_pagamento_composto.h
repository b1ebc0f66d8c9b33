#pragma once

#include "finance/ledger/lancamento.h"

#include <QStringList>

#include <vector>

namespace arv::ui {
class Grade;
}

namespace arv::lancamentos {

// The posting screen's grid of a composite payment's lines (GRIDOPERACAO): 27
// columns under their headings; loading with no composite payment in progress
// leaves the grid as it is.
void AJUSTAR_GRIDPAGTOCOMPOSTO(ui::Grade &g);
void CARREGAR_GRIDPAGTOCOMPOSTO(ui::Grade &g, const Codigo &nPagCp);
// The cells of the live lines of one composite payment, as the grid shows them.
std::vector<QStringList> linhasGridPagtoComposto(qint32 nPagCp);

} // namespace arv::lancamentos
