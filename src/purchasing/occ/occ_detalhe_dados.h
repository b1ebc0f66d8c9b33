#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The reads of the customer-order viewer: the live orders a typed number names,
// one order's header with its customer and contract terms, and its unit rows.
// Nothing here writes.
namespace arv::compras::occ {

// A live order that the typed number names, as the viewer's list shows it.
struct OccLocalizada {
    qint32 NR_OCC = 0;
    QString OCC, QTDE, EMISSAO, VALIDADE, RAZAO_SOCIAL; // EMISSAO and VALIDADE "DD/MM/YYYY"
};

// The live orders with the internal number typed (porTexto false: the text must
// be a whole number that fits 32 bits, else nothing is found) or with the
// customer's order number typed (porTexto true: bound as text), in number order.
// Several only by the customer's order number, which each customer keeps once.
std::vector<OccLocalizada> localizarOccs(const QString &digitado, bool porTexto);

// The header of one live order with its customer, address, issuing user, buyer,
// order type, the contract's payment terms and statistics name and the status
// text; nullopt when the order is not live.
std::optional<db::Linha> lerOccDetalhe(qint32 nrOcc);

// The order's unit rows as the viewer's item grid shows them (22 cells each).
// existe false when no order has that number; an order without unit rows gives
// one row of empty cells. itens counts the rows with an item number, unidades
// the unit rows listed.
struct UnidadesOcc {
    bool existe = false;
    std::vector<QStringList> linhas;
    int itens = 0;
    int unidades = 0;
};
UnidadesOcc listarUnidadesOcc(qint32 nrOcc);

} // namespace arv::compras::occ
