#pragma once

#include "checks/veredito.h"

#include <QtGlobal>

namespace arv::verificacoes {

// Process steps of the supplier finance record that the guard below knows.
inline constexpr qint32 kPseFornecedorFinIncluir = 1323;     // register the finance record
inline constexpr qint32 kPseFornecedorFinManutencao = 1325;  // maintain it
inline constexpr qint32 kPseFornecedorFinNotificar = 1326;   // notify the supplier
inline constexpr qint32 kPseFornecedorFinDesnotificar = 1327; // withdraw the notification

// Process steps of the supplier purchasing record that the guard below knows.
inline constexpr qint32 kPseFornecedorCpraIncluir = 1330;
inline constexpr qint32 kPseFornecedorCpraManutencao = 1332;
inline constexpr qint32 kPseFornecedorCpraNotificar = 1333;
inline constexpr qint32 kPseFornecedorCpraDesnotificar = 1334;
inline constexpr qint32 kPseCotacao = 1025;
inline constexpr qint32 kPseCompra = 152;

// Whether a client's registration status admits a finance record (live client by
// CRS; 821 and 823 to 830 admitted, a client without a status refused).
Veredito CONSISTIR_STATUS_CLIENTE(qint32 crs);

// Whether a supplier has no pending entry or exit fiscal document (live documents
// of party type 4 whose status is not 990). Asked before the supplier is notified.
Veredito CONSISTIR_PENDENCIA_FISCAL(qint32 crs);

// Whether the step may go on for the supplier, by its finance record and its
// registration status.
Veredito CONSISTIR_STATUS_FORNECEDOR_FIN(qint32 crs, qint32 pse);

// Whether the step may go on for the supplier, by its purchasing record and its
// registration status; a supplier without a purchasing record is admitted.
Veredito CONSISTIR_STATUS_FORNECEDOR_CPRA(qint32 crs, qint32 pse);

} // namespace arv::verificacoes
