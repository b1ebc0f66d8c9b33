#pragma once

#include <QtGlobal>

namespace arv::ui {

class Grade;

// The layout of the payment grid of an NF-e alone (means, amount paid, form,
// change): its four headings, every row and text gone. The fiscal views fill it
// from the titles of their posting and the settlement chain.
void AJUSTAR_GRID_PAGAMENTO(Grade &grade);

// Shipment grid of a received NF-e's receiving protocol, headings only; column 3
// is "IDPROD" for protocol type 12 and "OS" for any other.
void MONTAR_GRID_ENVIO(Grade &grade, qint32 idtRMR);

} // namespace arv::ui
