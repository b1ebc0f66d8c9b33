#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// The production inputs the production module tied to a document, one row per
// item row of each input (an input without item rows once, first), in item order.
db::Resultado lerInsumosNota(db::Conexao &c, qint32 nrFiscal);

// The labour items billed on a document with their production order's product.
db::Resultado lerMaoDeObraNota(db::Conexao &c, qint32 nrFiscal);

// The live fiscal-book rows of a document's items, in item-key order, with the
// product of each item.
// Read by connection name: a read the view started ahead is taken without a link.
db::Resultado lerLivroFiscalNota(qint32 nrFiscal);
// Its statement and values, for a view that reads them ahead.
db::Consulta consultaLivroFiscalNota(qint32 nrFiscal);

} // namespace arv::fiscal
