#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal::terceiro {

// GRIDRELDADOS of the received NF-e view: the shipment layout of the goods
// receipt's type, then the receipt's live detail lines by service order, one row
// per customer part number of the line's product. Without a receipt type the
// grid stays as it is; without a receipt number it shows its headings alone; a
// receipt without live lines says so. Returns the rows written.
int CARREGAR_GRIDRELRMR(ui::Grade &grade, const QString &idtRMR, std::optional<qint32> rmr);

} // namespace arv::fiscal::terceiro
