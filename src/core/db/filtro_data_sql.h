#pragma once

#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::db {

class Consulta;

// Appends " AND <column> ..." for the kind and caption of a query screen's date
// inputs, every value bound. hoje is the session date ("MES ATUAL", "A VENCER").
[[nodiscard]] texto::FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const texto::EntradasFiltroData &e, QDate hoje);
// The same on one column the caller names, whatever the caption (which is not read).
[[nodiscard]] texto::FiltroData MONTAR_FILTRO_DATA(Consulta &consulta, const QString &coluna,
                                                   const texto::EntradasFiltroData &e, QDate hoje);

// ---- Due windows -----------------------------------------------------------------
// The windows a title's due date is looked at through, relative to today.
enum class Janela { Vencendo, VencendoVencidas, VencendoAVencer, AVencer, Vencidas, Tudo, Dcc };

// "VENCENDO", "VENCENDO + VENCIDAS", "VENCENDO + A VENCER", "A VENCER", "VENCIDAS", "TUDO", "DCC".
QString textoJanela(Janela j);
// Exact text; nullopt for any other.
std::optional<Janela> janelaDoTexto(QStringView texto);

// Appends the window's condition on the due-date column ("TUDO" and "DCC" add none).
void condicaoJanela(Consulta &consulta, Janela janela, const QString &colunaVencimento, QDate hoje);

} // namespace arv::db
