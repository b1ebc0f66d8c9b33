#pragma once

#include "core/db/resultado.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QtGlobal>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal::nfse {

// What the service-invoice views read; nothing here writes. The service values
// of both records come under one set of names (vSERVICO, vLIQUIDO, vTotRetCSLL,
// ...), so one display serves the issued and the received invoice.

// An issued service invoice by its live pre-note: NFS-e number, RPS with its type,
// nature of operation, billing with its type, the billing's receivable with its
// operation, form, type, term and currency, its first fiscal billing in key
// order, the client named through the party-type map, the issuing user and the
// status; one row, empty when the pre-note has no live row.
RegistroDocumento lerNfsePropria(db::Conexao &c, qint32 prNfse);

// A received service invoice by its live fiscal-posting number: RPS with its type,
// nature of operation, expense posting, the posting's payable with operation,
// form, type, term and currency, purchase order, statistics centre, the supplier
// named through the party-type map with its type, the recording user and the
// status; one row.
RegistroDocumento lerNfseTerceiro(db::Conexao &c, qint32 nrLcdf);

// The fiscal billings of a billing: one row per live link and per control, goods
// issue and own NF-e of the billing's fiscal document, in link order.
db::Resultado lerFaturamentosFiscais(db::Conexao &c, qint32 nFat);

// The outside-repair units an expense paid: the live links, in link order.
db::Resultado lerUnidadesReparo(db::Conexao &c, qint32 nrDespesa);
// One unit's detail: one row per client part number, goods-return record and
// control of its outgoing document; empty when the unit has no row.
db::Resultado lerDetalheReparo(db::Conexao &c, qint32 nrCtrlepf);

} // namespace arv::fiscal::nfse
