#pragma once

#include "fiscal/formas.h"

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// A supplier's invoice imported from its XML (VNRXML) against the goods receipt
// RMR behind it, before its payable is posted: the invoice total (products + ICMS
// ST + IPI + freight + other charges - discount, each total rounded half up to
// the cent) may differ from the total of the receipt's purchase-order items by
// 0,90 at most, and no instalment of the invoice may fall due before the
// purchase order's cash-forecast date. A total mismatch is told first; a receipt
// without a purchase order or forecast date has no due-date check.
Veredito CONSISTIR_VALOR_NOTA_XML(db::Conexao &c, qint64 rmr, qint64 vnrxml);
Veredito CONSISTIR_VALOR_NOTA_XML(qint64 rmr, qint64 vnrxml);

} // namespace arv::fiscal
