#pragma once

#include "core/db/consulta.h"

#include <QtGlobal>

#include <QStringView>

#include <functional>
#include <optional>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// The payment grid of a document, the NF-e payment group of the titles of the
// posting that pays it or is paid by it: one row per live title, in title order,
// with its operation's payment means (tPag), what the settlement chain says was
// paid on it, its form's payment indicator (indPag) and its change; a title not
// yet paid shows no amount paid.

// The payable side (GRIDINFOPag of the views whose document a payable pays: own
// entry NF-e, received NF-e and NFS-e).
// AJUSTAR_GRIDINFOPag: the four headings of the payment grid, every row gone.
void AJUSTAR_GRIDINFOPag(ui::Grade &grade);

// CARREGAR_GRIDINFOPag_DESPESA: lays the grid out and fills it; no posting (or 0)
// reads nothing. Returns the rows written. With a guard the layout runs under its
// own procedure's tag.
int CARREGAR_GRIDINFOPag_DESPESA(
    ui::Grade &grade, std::optional<qint32> nrDespesa,
    const std::function<void(QStringView, const std::function<void()> &)> &guarda = {});

// The receivable side (the own outgoing NF-e and own NFS-e views): lays the grid
// out and fills it from the receivable's instalments; receivable 0 reads nothing.
// Returns the rows written.
int MONTAR_GRID_PAGAMENTO(ui::Grade &grade, qint32 nrReceita);
// The instalments' statement it reads first, for a screen that reads it ahead.
db::Consulta consultaGridPagamento(qint32 nrReceita);

} // namespace arv::fiscal
