#pragma once

#include "fiscal/formas.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// The document record of the views that read one model of the NF-e family (the
// NFC-e and CT-e views); nothing here writes.

// The live document of a fiscal number, issuer and model, with its NF-e row and
// access key (the own tables for an own document, the received ones for a
// received one), workflow users, goods issue, additional data, transport group
// with its first volume and control, shipping control, revenue, import totals
// and every code text; one row. Another issuer's or model's document of the same
// number is never read, and of the own keys of one document number only the
// one whose model digits are the model's.
RegistroDocumento lerDocumentoDoModelo(db::Conexao &c, Emissor emissor, qint32 modelo, qint32 nrFiscal);
// Its statement, which binds (own issue) the key's model digits, then the fiscal
// number, the issue flag and the model.
QString sqlDocumentoDoModelo(Emissor emissor);

// The service and sale totals of a document (columns vTotSERV and vTotVDA, null
// when there is none): an own document's from its billing, a received one's
// from the payable launched for its goods receipt. The joins use the aliases
// FFR, FRF, FAK (own) and RE, RC, RD, RD1 (received) on the header A.
QString juntarServicoVenda(Emissor emissor);
QString colunasServicoVenda(Emissor emissor);

} // namespace arv::fiscal
