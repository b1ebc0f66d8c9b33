#pragma once

#include "fiscal/formas.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QString>

#include <optional>

namespace arv::fiscal::cce {

// The live NF-e (model 55, exit) of that number in the issuer's number table:
// its fiscal number, the lowest when the number was used twice.
std::optional<qint32> fiscalDoNumero(Emissor e, qint64 numero);

// The document by its fiscal number, read once: the header with its code
// texts, the number and key of the issuer's tables, pre-note, goods issue,
// transport, shipping control, receivable and status. Empty when the document
// has no live row.
RegistroDocumento lerDocumento(Emissor e, qint32 nrFiscal);

// Fixed texts of codes the lookup tables may lack (print and emission type).
QString textoImpressao(QStringView codigo);
QString textoEmissao(QStringView codigo);

} // namespace arv::fiscal::cce
