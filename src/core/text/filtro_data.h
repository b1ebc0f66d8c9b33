#pragma once

#include "core/text/checagem.h"

#include <QString>

#include <optional>
#include <utility>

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

// The statement's condition is built by db::MONTAR_FILTRO_DATA (core/db/filtro_data_sql.h).

// Before the search: the inputs the kind needs are filled (first failure's text).
Checagem checarFiltroData(const EntradasFiltroData &e);

namespace detalhe {
// First and last month of bimester, quarter or half number n ("BIMESTRE", "TRIMESTRE",
// "SEMESTRE"); nullopt for a number the kind does not have.
std::optional<std::pair<int, int>> mesesDoPeriodo(const QString &tipo, const QString &numero);
} // namespace detalhe

} // namespace arv::texto
