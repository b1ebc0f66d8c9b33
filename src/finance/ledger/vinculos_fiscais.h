#pragma once

#include "finance/ledger/estorno.h"

#include <vector>

namespace arv::db {
class Conexao;
}

// What the billing of returned service items left in the suite's fiscal and
// service-order records, taken back when that billing is reversed: the items go
// back to "not billed" (status 505), their service orders become available again,
// and the company's fiscal document with its items is voided (status 900). Each
// acts on live rows only, on the caller's connection and transaction, and answers
// what it changed for the reversal register (nothing when no live row matched).
namespace arv::lancamentos {

// The returned items of the service orders: no fiscal document, billing open, status 505.
std::vector<DetalheEstorno> ESTORNAR_FISCAL_LFRELRETORNO(db::Conexao &c, const std::vector<qint32> &ordens);
// The service orders: available again, situation 7, billing open, no goods issue, no document.
std::vector<DetalheEstorno> ESTORNAR_OS_DISPONIVEL(db::Conexao &c, const std::vector<qint32> &ordens);
// The fiscal document: status 900, row state "Z".
std::vector<DetalheEstorno> ESTORNAR_FISCAL_ARQLF(db::Conexao &c, qint32 nrFiscal);
// The document's items: status 900, row state "X".
std::vector<DetalheEstorno> ESTORNAR_FISCAL_ARQLF_RELNOTA(db::Conexao &c, qint32 nrFiscal);

} // namespace arv::lancamentos
