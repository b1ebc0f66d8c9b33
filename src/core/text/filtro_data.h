#pragma once

#include "core/text/checagem.h"

#include <QDate>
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

// The days a filter of a span kind covers, both ends included: the day
// ("DIA/MES/ANO"), the month ("MES/ANO"), the year ("ANO"), the typed period
// ("PERIODO"), or the bimester, quarter or half of a year. The state is read as
// MONTAR_FILTRO_DATA's: Nenhum for no kind, another kind or an empty input
// (every day), Recusado for inputs that make no span.
struct PeriodoFiltro {
    FiltroData estado = FiltroData::Nenhum;
    QDate inicio, fim;
};
PeriodoFiltro periodoDoFiltro(const EntradasFiltroData &e);

// Before the search: the inputs the kind needs are filled (first failure's text).
Checagem checarFiltroData(const EntradasFiltroData &e);

namespace detalhe {
// First and last month of bimester, quarter or half number n ("BIMESTRE", "TRIMESTRE",
// "SEMESTRE"); nullopt for a number the kind does not have.
std::optional<std::pair<int, int>> mesesDoPeriodo(const QString &tipo, const QString &numero);
// The piece of a partial date at a position (1 for the first character), read as a
// whole number within the limits; nullopt for a piece not wholly typed or out of them.
std::optional<int> peca(const QString &t, qsizetype posicao, qsizetype tamanho, int minimo, int maximo);
} // namespace detalhe

} // namespace arv::texto
