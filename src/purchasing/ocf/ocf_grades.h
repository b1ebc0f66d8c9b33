#pragma once

#include "core/db/resultado.h"
#include "core/text/taxa.h"

#include <QString>

namespace arv::ui {
class Grade;
}

// The order grids of the approval screen and the viewer: each lays its grid out
// afresh and writes one row per result row.
namespace arv::compras::grades {

// Supplier-order items; the unit times the quantity in "VL.TOTAL".
enum class Descricao { Esquerda, Centro };
void itensPcfor(ui::Grade &g, const db::Resultado &r, Descricao descricao);
// Outside-repair items: one row per repair control of each shipment.
void itensReparo(ui::Grade &g, const db::Resultado &r);
// The approval screen's forecast (rows awaiting finance).
void previsaoAprovacao(ui::Grade &g, const db::Resultado &r);
// The viewer's forecast (live rows) with type, form and operation.
void previsaoDetalhe(ui::Grade &g, const db::Resultado &r);
// Who took which position and when, beside the order's present status.
void posicoes(ui::Grade &g, const db::Resultado &r);

// Texts of the cells and labels.
QString data(const db::Linha &l, QStringView coluna);
QString dinheiro(const db::Linha &l, QStringView coluna, const QString &nulo = QString());
QString quantidade(texto::Taxa q); // "5", "2,5"
QString cambio(const db::Linha &l, QStringView coluna); // "##0.000"

} // namespace arv::compras::grades
