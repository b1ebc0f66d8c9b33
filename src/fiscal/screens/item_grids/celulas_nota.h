#pragma once

#include "core/db/celulas.h"
#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace arv::fiscal::celulas {

// How a field becomes the text of its cell. NULL always gives the empty text,
// except where Gtin says otherwise.
enum class Forma {
    Texto,            // as stored
    Numero,           // a quantity: decimal comma, no thousands, no trailing zeros ("2,5")
    DuasCasasPonto,   // "1000.50", "-0.25": the NF-e's own form
    QuatroCasasPonto, // "1000.5000"
    DuasCasas,        // "##,###,##0.00" the Brazilian way ("1.234,50")
    QuatroCasas,      // "##,###,##0.0000" the Brazilian way ("12,5000")
    Data,             // "DD/MM/YYYY"
    Gtin,             // as stored; NULL shows "SEM GTIN"
};

// One cell of a row: the result column it comes from and its form.
struct Fonte {
    int coluna;
    const char16_t *campo;
    Forma forma;
};

QString formatar(const db::Campo &campo, Forma forma);

// The rows of a result as cell texts, each column read by name (the first
// column of that name, without regard to case). `colunas` is the grid's width.
// Each cell is formatted when it is first read (a grid reads the cells it
// shows), from the result kept meanwhile: a long list of wide rows is not
// formatted whole to be shown.
db::LinhasSobDemanda linhas(std::shared_ptr<const db::Resultado> r, std::span<const Fonte> fontes, int colunas);

} // namespace arv::fiscal::celulas
