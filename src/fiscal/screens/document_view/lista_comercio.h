#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QtGlobal>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// Columns of the commerce shipping-protocol grid.
struct ColunaComercio {
    enum : int { ITEM, IDpVDA, CODPROD, NOME_DO_PRODUTO, PN_CLIENTE, NR_VDA, SERIE_PECA, CTRLE_INTERNO, TOTAL };
};

// Lays the eight columns and the heading row out; every earlier row is gone.
void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Grade &grade);

// The stock units of the sales a commerce shipping protocol ships: each unit
// once with each item of the protocol that belongs to its sale, in item order,
// rows of any state. However many fiscal documents the protocol has, a pair is
// listed once. An empty list says "NÃO HA ITENS DISPONIVEIS PARA LIBERAR
// MATERIAL". Returns the rows listed.
int CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Grade &grade, qint32 rmx);
// The same rows into a grid already laid out.
int preencherListaComercio(ui::Grade &grade, qint32 rmx);

// The rows a goods-issue grid lists, by the statement over the protocol; none
// says "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" over the grid.
db::Resultado lerItensDoProtocolo(ui::Grade &grade, const QString &consulta, qint32 rmx);

} // namespace arv::fiscal
