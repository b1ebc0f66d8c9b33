#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal::saida {

// What the own outgoing NF-e view reads; nothing here writes.

// The document record: the live header of a fiscal number with its own NF-e row,
// access key, workflow users, goods issue, additional data, pre-note reference,
// transport group with its first volume and control, shipping control and
// protocol, billing record and header, receivable with its currency, operation,
// form, type and term, and every code text; one row. Each satellite that may
// hold several rows for the document joins its first in key order.
// Read by connection name, as the other reads here: a read the view started
// ahead is taken without a link.
RegistroDocumento lerDocumento(qint32 nrFiscal);
// Its statement, which binds the fiscal number once.
QString sqlDocumento();

// The statements and values of the reads here, for the view that reads them
// ahead while it builds itself.
db::Consulta consultaDocumento(qint32 nrFiscal);
db::Consulta consultaParcelas(qint32 nrReceita);
// The volumes of a transport group with their live details, in volume order.
db::Consulta consultaVolumesTransporte(qint32 idTransp);
// The live items of a shipping protocol with their volume data, in item order.
db::Consulta consultaVolumesProtocolo(qint32 rmx);
db::Consulta consultaItensFaturamento(qint32 nrFat);
db::Consulta consultaReferencias(qint32 nrFiscal);

// A party by the party-type map: its type's name and the name the panels show
// (a branch's own name when its class is "FILIAL"). None without a register row.
struct NomeParte {
    QString tipo;
    QString nome;
};
std::optional<NomeParte> lerNomeParte(qint32 idtRS, qint64 crs);
// A company of the group by its company name, a branch too (empty when it has
// none); none without a type-10 register row of that code.
std::optional<QString> lerEmpresaDoGrupo(qint64 ce);

// The live instalments of a receivable in instalment order, each card receipt of
// an instalment on a row of its own, with billing note, operation, form, card
// account and status.
db::Resultado lerParcelas(db::Conexao &c, qint32 nrReceita);

// The live billing items of a billing number with their service order, its
// return records, product, customer, order, sector, shipping control, goods
// issue, outgoing NF-e and status.
db::Resultado lerItensFaturamento(qint32 nrFat);

// The documents a fiscal document refers to, in their order within it.
db::Resultado lerReferencias(qint32 nrFiscal);

} // namespace arv::fiscal::saida
