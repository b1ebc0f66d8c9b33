#pragma once

#include "fiscal/localizar_documento.h"

#include <QDate>

namespace arv::fiscal {

// Whether the process step may act on the pre-note NR_FISCAL of that direction
// and model: it exists (not deleted) and is of the expected issuer (0 own, 1
// another party's); for separation (493) and note emission (894) no pre-note
// pending at that stage is older than the company's DIAS_PRNF; its status suits
// the step; it was not reversed; and for emission its volumes, its specific
// fiscal operation and, for an exit, its items against the shipping protocol.
// The session date stands in for a pre-note without a date and lets an oldest
// pending pre-note of today wait; cRSS is the session's company.
Veredito CONSISTIR_PRENOTA(qint32 pse, qint32 nrFiscal, qint32 emissor, qint32 direcao, qint32 modelo,
                           const QDate &dataSessao, qint32 cRSS);

} // namespace arv::fiscal
