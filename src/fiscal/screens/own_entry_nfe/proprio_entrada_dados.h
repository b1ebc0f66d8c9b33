#pragma once

#include "core/db/resultado.h"
#include "finance/ledger/cadeia_baixa.h"

#include <QString>

#include <map>
#include <optional>

namespace arv::fiscal::proprio_entrada {

// The data of the own entry NF-e view, read on the connection "ARVENTIS". Nothing
// here writes.

// The document's row: the live own entry NF-e (issued by the company, direction
// 0) of that fiscal number with its own NF-e record, the texts of its codes, its
// pre-note and receiving protocol, its goods receipt's purchase, supplier order
// and payable, its transport and additional data. Where a satellite has several
// rows the lowest key is read (the first transport, volume and controller row,
// pre-note reference, receipt, purchase and receipt OCF), so a document always
// shows the same values. Nothing when there is no such document.
std::optional<db::Linha> lerDocumento(qint32 nrFiscal);

// The issuer's register row (any state) by the document's party type and code,
// for every type of the party-type map, with its class (CADASTRO) and type
// (TIPO_RS); nothing for a type without a register or a code without a row.
std::optional<db::Linha> lerEmitente(qint32 idtRS, qint32 crs);

// The name of a company of the group; nothing when the group has no such company.
std::optional<QString> nomeDaEmpresa(qint32 ce);

// GRIDESPECIEVOL. Packing type 2: the live seals of the transport row's volumes,
// each with its own volume data, by volume and seal.
db::Resultado lerVolumesLacrados(qint32 idTransp);
// Any other packing type: the live detail lines of the receiving protocol.
db::Resultado lerVolumesDoRecebimento(qint32 rmr);

// GRIDRMERC: the live order lines of the goods receipt, by item, with their
// product and supplier orders.
db::Resultado lerPedidosRecebidos(qint32 rmr);

// GRIDRELDADOS of an acquisition receipt: its live lines, in item order, with the
// product and the service order's serial and internal control.
db::Resultado lerLinhasRecebimento(qint32 rmr);

// GRIDPAGAMENTO: the payable's live bills in bill order, at most 2001 of them (one
// more than the grid shows tells there are more), with their posting
// record, currency, operation, status and the party's name through the
// party-type map (RAZAO_SOCIAL); and what the settlement chain holds of them.
struct Duplicatas {
    db::Resultado linhas;
    std::map<qint32, lancamentos::PagamentoDoTitulo> pagamentos;
};
Duplicatas lerDuplicatas(qint32 nrDespesa, bool comPagamentos);

// GRIDOCF: the OCFs of the goods receipt's live lines, one row per line and per
// live supplier-order link, by OCF (a line without an OCF row first).
db::Resultado lerOcfsRecebidas(qint32 rmr);

// GRIDRELPCFOR: the supplier orders behind the goods receipt's OCFs, by order.
db::Resultado lerPedidosFornecedor(qint32 rmr);

} // namespace arv::fiscal::proprio_entrada
