#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::planilha {

// Whether a number format code shows a date or a time, as the spreadsheet
// programs decide it (both workbook readers read such a cell as its day).
bool codigoDeData(QStringView codigo);

// Whether number format `id` shows a date or a time: by its code when the
// workbook gives one, else by the built-in formats of that id.
bool formatoDeData(int id, const std::optional<QString> &codigo);

} // namespace arv::planilha
