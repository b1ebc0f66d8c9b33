#pragma once

#include <QtGlobal>

#include <QStringView>

#include <functional>
#include <optional>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// GRIDINFOPag of a payable, the NF-e payment group of its bills: one row per live
// bill of the expense posting, in bill order, with its operation's payment means
// (tPag), what the settlement chain says was paid on it, its form's payment
// indicator (indPag) and its change; a bill not yet paid shows no amount paid.
// Shared by the views whose document is paid by a payable (own entry NF-e,
// received NFS-e).

// AJUSTAR_GRIDINFOPag: the four headings of the payment grid, every row gone.
void AJUSTAR_GRIDINFOPag(ui::Grade &grade);

// CARREGAR_GRIDINFOPag_DESPESA: lays the grid out and fills it; no posting (or 0)
// reads nothing. Returns the rows written. With a guard the layout runs under its
// own procedure's tag.
int CARREGAR_GRIDINFOPag_DESPESA(
    ui::Grade &grade, std::optional<qint32> nrDespesa,
    const std::function<void(QStringView, const std::function<void()> &)> &guarda = {});

} // namespace arv::fiscal
