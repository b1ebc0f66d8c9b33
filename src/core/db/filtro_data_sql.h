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
// Nenhuma stands for a text that names no window: no condition, and no date filter either.
enum class Janela { Vencendo, VencendoVencidas, VencendoAVencer, AVencer, Vencidas, Tudo, Dcc, Nenhuma };

// "VENCENDO", "VENCENDO + VENCIDAS", "VENCENDO + A VENCER", "A VENCER", "VENCIDAS", "TUDO", "DCC".
QString textoJanela(Janela j);
// Exact text; nullopt for any other.
std::optional<Janela> janelaDoTexto(QStringView texto);

// Statuses of a title handed to the collections desk: a protested receivable invoice
// and a protested payable bill. The two sides' status ranges do not meet, so one list
// serves either table.
inline constexpr int kStatusFaturaDcc = 798;
inline constexpr int kStatusDuplicataDcc = 733;

// Appends the window's condition on the title table under the alias titulo: its due
// date DT_VCTO against today, or, for "DCC", the titles with the collections desk (by
// their status; a title an older writer left without one by its situation "P").
// "TUDO" and Nenhuma add none.
void condicaoJanela(Consulta &consulta, Janela janela, const QString &titulo, QDate hoje);

} // namespace arv::db
