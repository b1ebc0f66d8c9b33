#pragma once

#include "core/db/consulta.h"

#include <QtGlobal>

namespace arv::ui {

class Grade;

// Payment grid of an NF-e: means, amount paid, form, change; one row per live
// instalment of the receivable posting, in instalment order. Posting 0 lays the
// grid out and reads nothing. Returns the rows loaded.
int MONTAR_GRID_PAGAMENTO(Grade &grade, qint32 nrReceita);
// The statement and values it reads, for a screen that reads them ahead.
db::Consulta consultaGridPagamento(qint32 nrReceita);
// The layout of that grid alone: its four headings, every row and text gone; the
// payment grids of other postings share it.
void AJUSTAR_GRID_PAGAMENTO(Grade &grade);

// Shipment grid of a received NF-e's receiving protocol, headings only; column 3
// is "IDPROD" for protocol type 12 and "OS" for any other.
void MONTAR_GRID_ENVIO(Grade &grade, qint32 idtRMR);

} // namespace arv::ui
