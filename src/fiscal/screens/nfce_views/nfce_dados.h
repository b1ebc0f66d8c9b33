#pragma once

#include "fiscal/formas.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal::nfce {

// What the NFC-e views read; nothing here writes.

// The document record: the live NFC-e (model 65) of a fiscal number and issuer,
// with its NF-e row and access key (the own tables for an own document, the
// received ones for a received one), workflow users, goods issue,
// additional data, transport group with its first volume and control, shipping
// control, revenue, import totals and every code text; one row. Another
// issuer's or model's document of the same number is never read.
RegistroDocumento lerDocumento(db::Conexao &c, Emissor emissor, qint32 nrFiscal);
// Its statement, which binds the fiscal number, the issue flag and the model.
QString sqlDocumento(Emissor emissor);

} // namespace arv::fiscal::nfce
