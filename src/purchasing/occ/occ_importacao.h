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
namespace arv::compras::occ {

inline constexpr qint32 kPsePlanilha = 298;
// The customer, contract and buyer of the sheet.
inline constexpr qint32 kClientePlanilha = 4;
inline constexpr qint32 kContratoPlanilha = 1;
inline constexpr qint32 kCompradorPlanilha = 1;

// One order line as the grid shows it: the six cells as text (a date cell as
// "DD/MM/YYYY", a number with a decimal comma), and the sheet row it came from.
struct LinhaPlanilhaOcc {
    int linha = 0;
    QString PN_CLIENTE, QTDE, OCC, SI, DATA_OCC, DT_VAL;
};

// Rows 2 to ultimaLinha of the workbook's active sheet (.xls or .xlsx), those
// whose column A is empty left out. nullopt when the file cannot be read (*erro says why).
std::optional<std::vector<LinhaPlanilhaOcc>> lerPlanilhaOcc(const QString &caminho, int ultimaLinha,
                                                           QString *erro = nullptr);

struct OrdensGeradas {
    std::vector<qint32> NR_OCC; // the orders written, in row order
    QStringList puladas;        // one line per row not written, with why
};
// Each row in its own transaction: header (under CONSISTIR_OCC on its connection),
// its one item and the item's units, priced from the contract. A row whose part
// number or price is not found, whose quantity or dates are not valid, or whose
// order number the customer already has, is not written.
OrdensGeradas gerarOrdens(const std::vector<LinhaPlanilhaOcc> &linhas, qint32 cus, QDate data, QTime hora);

} // namespace arv::compras::occ
