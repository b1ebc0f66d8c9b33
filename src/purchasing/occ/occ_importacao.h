#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// Customer orders generated from the customer's spreadsheet (step 298): rows 2 to
// the count typed hold PN CLIENTE, QTDE, ORDEM COMPRA, SI, DATA OCC and DT VAL in
// columns A to F; one order per row, for the one customer whose sheet this is.
namespace arv::planilha {
class PlanilhaLida;
}

namespace arv::compras::occ {

inline constexpr qint32 kPsePlanilha = 298;
// The customer, contract and buyer of the sheet.
inline constexpr qint32 kClientePlanilha = 4;
inline constexpr qint32 kContratoPlanilha = 1;
inline constexpr qint32 kCompradorPlanilha = 1;

// One order line as the grid shows it: the six cells as text (a date cell as
// "DD/MM/YYYY", a time of day as "HH:MM:SS", a number with a decimal comma), and
// the sheet row it came from. semValor names the first of its cells that is a
// formula whose result the file does not keep ("C5"; the cell reads empty).
struct LinhaPlanilhaOcc {
    int linha = 0;
    QString PN_CLIENTE, QTDE, OCC, SI, DATA_OCC, DT_VAL;
    QString semValor;
};

// Rows 2 to ultimaLinha of the workbook's sheet (the active one, as the screen
// reads it), those whose column A is empty left out.
std::vector<LinhaPlanilhaOcc> linhasPlanilhaOcc(const planilha::PlanilhaLida &folha, int ultimaLinha);

// What the import tells of the rows with a cell that could not be read, as the
// sheet is read (the save will not write them): empty when there is none.
QString textoLinhasSemValor(const std::vector<LinhaPlanilhaOcc> &linhas);

struct OrdensGeradas {
    std::vector<qint32> NR_OCC; // the orders written, in row order
    QStringList puladas;        // one line per row not written, with why
};
// Each row in its own transaction: header (under CONSISTIR_OCC on its connection),
// its one item and the item's units, priced from the contract. A row with a cell
// that could not be read, whose part number or price is not found, whose quantity
// or dates are not valid, or whose order number the customer already has, is not
// written.
OrdensGeradas gerarOrdens(const std::vector<LinhaPlanilhaOcc> &linhas, qint32 cus, QDate data, QTime hora);

} // namespace arv::compras::occ
