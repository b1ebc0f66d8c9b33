#pragma once

#include "core/text/filtro_data.h"

#include <QDate>

namespace arv::db {

class Consulta;

// Appends " AND <column> ..." for the kind and caption of a query screen's date
// inputs, every value bound. hoje is the session date ("MES ATUAL", "A VENCER").
[[nodiscard]] texto::FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const texto::EntradasFiltroData &e, QDate hoje);
// The same on one column the caller names, whatever the caption (which is not read).
[[nodiscard]] texto::FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const QString &coluna,
                                                   const texto::EntradasFiltroData &e, QDate hoje);

} // namespace arv::db
