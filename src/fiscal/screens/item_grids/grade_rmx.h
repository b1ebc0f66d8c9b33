#pragma once

#include "core/db/consulta.h"

#include <QtGlobal>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// Column indexes of the shipping-protocol item grid, read by the screens and
// sheets that show a protocol's units.
struct ColunaRmx {
    enum : int {
        ITEM = 0,
        SubItem = 1,
        CODIGO = 2,
        NOME_DO_PRODUTO = 3,
        PN_CLIENTE = 4,
        CODPROD = 5,
        IDpRNF = 6,
        OSADECLI = 7,
        SERIE = 8,           // the piece serial of the unit's service order
        CTRLI = 9,           // that order's internal control
        SERIAL_CLIENTE = 10,
        OSUTIL = 11,
        CTRLI_UTIL = 12,     // the internal control of the order named by OSUTIL
        SIT_ITEM = 13,
        NFE = 14,
        DT_NFE = 15,
        VL_NFE = 16,
        CCSP = 17,
        SPS = 18,

        TOTAL = 19,
    };
};

// Lays out the 19 columns and the heading row; every earlier row is gone.
void MONTAR_GRID_RMX(ui::Grade &grade);

// One row per item of the shipping protocol, in item order. An empty protocol
// says "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL". Returns the rows filled.
int CARREGAR_GRID_RMX(ui::Grade &grade, qint32 rmx);
// The statement and values it reads, for a screen that reads them ahead.
db::Consulta consultaGridRmx(qint32 rmx);

} // namespace arv::fiscal
