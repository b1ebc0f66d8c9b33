#pragma once

#include "core/db/resultado.h"

#include <QString>

#include <optional>

namespace arv::fiscal::terceiro {

// The data of the received NF-e view, read on the connection "ARVENTIS". Nothing
// here writes.

// The document's row: the live document of that model and fiscal number with
// its received NF-e record and access key, the texts of its codes, its pre-note,
// receiving protocol and goods receipt, the XML import that brought it in, the
// receipt's purchase, supplier order, settlement kind and payable, its transport,
// additional data and status. Where a satellite has several rows the lowest key
// is read (receipt, XML import, purchase, receipt OCF, transport), so a document
// always shows the same values. Nothing when there is no such document.
std::optional<db::Linha> lerDocumento(qint32 modelo, qint32 nrFiscal);

// The party of the document from the register of its type, with its class
// (CADASTRO) and type (TIPO_RS).
struct Emitente {
    bool tipoConhecido = false;     // the party-type map has a register for the type
    std::optional<db::Linha> linha; // the register row; none when the code has none
};
Emitente lerEmitente(qint32 idtRS, qint32 crs);

// The name of a company of the group; nothing when the group has no such company.
std::optional<QString> nomeDaEmpresa(qint32 ce);

// GRIDRELDADOS: the live detail lines of the goods receipt, by service order.
// Receipts of types 8 and 12 take their unit data from the stock items, every
// other type from the service orders.
db::Resultado lerLinhasEnvio(qint32 rmr, qint32 idtRMR);

} // namespace arv::fiscal::terceiro
