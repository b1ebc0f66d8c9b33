#pragma once

#include "core/text/checagem.h"

#include <QString>

namespace arv::db {
class Consulta;
}

namespace arv::texto {

// The date inputs of a query screen, as their boxes read.
struct EntradasFiltroData {
    QString legenda;   // which date of the rows (CMBFILTRO)
    QString tipo;      // filter kind (CMBDATA)
    QString data;      // MSKDATA, in the kind's mask
    QString inicio;    // MSKDATAINICIO
    QString fim;       // MSKDATAFIM
    QString ano;       // CMBANO
    QString periodo;   // CMBPB: bimester 1-6, quarter 1-4, half 1-2
};

enum class FiltroData {
    Nenhum,   // no date condition (no kind, an empty input, a caption the kind does not know)
    Aplicado, // one condition appended
    Recusado, // the inputs cannot make the filter: nothing appended, do not run the query
};

// Appends " AND <column> ..." for the kind and caption, every value bound.
[[nodiscard]] FiltroData MONTAR_FILTRO_DATA(db::Consulta &consulta, const EntradasFiltroData &e);
// The same on one column the caller names, whatever the caption (which is not read).
[[nodiscard]] FiltroData MONTAR_FILTRO_DATA(db::Consulta &consulta, const QString &coluna, const EntradasFiltroData &e);

// Before the search: the inputs the kind needs are filled (first failure's text).
Checagem checarFiltroData(const EntradasFiltroData &e);

} // namespace arv::texto
