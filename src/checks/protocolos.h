#pragma once

#include "checks/veredito.h"

#include <QDate>

#include <optional>

namespace arv::verificacoes {

// Process step of the fiscal-document search; it only needs the protocol to exist.
inline constexpr qint32 kPseBuscaDocumentoFiscal = 6270;

// Whether the process step may go on with the receiving protocol RMR: it exists
// (row not deleted) and its types, fiscal entry, status, items and the age of
// older pending protocols suit the step. The day limits compare with the
// session date and read the receiving configuration of the session's company.
// No number (text in the box that reads as none) names no protocol: not found.
Veredito CONSISTIR_RMR(qint32 pse, std::optional<qint32> rmr, const QDate &dataSessao, qint32 cRSS);

// Whether the process step may go on with the live shipping protocol RMX: its
// type and status suit the step, and for the steps that take protocols in turn,
// the lowest-numbered one pending at the step was not issued more days before
// this one than the company's DIAS_RMX (one issued on the session date waits).
// No number (text in the box that reads as none) names no protocol: not found.
Veredito CONSISTIR_RMX(qint32 pse, std::optional<qint32> rmx, const QDate &dataSessao, qint32 cRSS);

// Whether a number names an existing document: a live shipping protocol, a live
// RMT protocol, an outside-repair control that is not deleted. No number names
// none: not found.
Veredito CONSISTIR_RMX_EXISTE(std::optional<qint32> rmx);
Veredito CONSISTIR_RMT_EXISTE(std::optional<qint32> nrRmt);
Veredito CONSISTIR_CTRLEPF_EXISTE(std::optional<qint32> nrCtrlepf);

// Whether the process step may go on with the live exit-control protocol. No
// number (text in the box that reads as none) names no protocol: not found.
Veredito CONSISTIR_PROTOCOLO_CTRLS(qint32 pse, std::optional<qint32> nrErm);

// Whether the live exit control exists, for the chosen party when one is given
// (party type and code each 0 when none was chosen), and belongs to the party
// type chosen: with none chosen, a control of a party type is refused. The
// process step does not change the answer, so it is not asked for. No number
// names no control: not found.
Veredito CONSISTIR_CTRLS(std::optional<qint32> nrCtrls, qint32 idtRS, qint32 crs);

} // namespace arv::verificacoes
