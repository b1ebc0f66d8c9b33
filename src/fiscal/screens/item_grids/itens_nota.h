#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/decimal.h"

#include <QtGlobal>

#include <memory>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// Every item of a fiscal document in the full grid (layout "ABCD", kind
// "RELNOTA"): one row per item in item order, reversed items included with their
// status text, amounts in the NF-e's point form ("1000.50", "1000.5000").
// Returns the number of items written; 0 leaves the heading row alone.
int CARREGAR_GRID_ITENS_NOTA(ui::Grade &grade, qint32 nrFiscal);

// The items of a fiscal document in the short order grid (layout "AB", kind
// "RMX"), amounts the Brazilian way ("1.234,50"). Returns the items' commercial
// quantities added up as a whole number, the running sum brought to the nearest
// integer after each item, a half to the even neighbour (a NULL quantity adds
// nothing), 0 without items.
texto::Decimal CARREGAR_GRID_ITENS_NOTA_RMX(ui::Grade &grade, qint32 nrFiscal);

// A view that shows both grids reads the items once, as the full grid reads
// them (every column the short grid shows is among them), and fills each from
// that read, which the grids keep until they have made their cells from it.
db::Resultado lerItensNota(qint32 nrFiscal);
// Its statement and values, for a screen that reads them ahead.
db::Consulta consultaItensNota(qint32 nrFiscal);
int CARREGAR_GRID_ITENS_NOTA(ui::Grade &grade, const std::shared_ptr<const db::Resultado> &itens);
texto::Decimal CARREGAR_GRID_ITENS_NOTA_RMX(ui::Grade &grade, const std::shared_ptr<const db::Resultado> &itens);

} // namespace arv::fiscal
