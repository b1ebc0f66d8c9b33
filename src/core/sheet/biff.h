#pragma once

#include "core/sheet/leitor_planilha.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace arv::planilha {

// Reads the first worksheet of a BIFF workbook stream (the "Workbook" or "Book"
// stream of an .xls: BIFF8 of Excel 97 on, BIFF5/7 of Excel 5 and 95; or the
// one-sheet file of Excel 2 to 4), with the cached values of its formula cells. nullopt when the stream holds no worksheet
// that can be read; *erro then says why, naming the file as `arquivo`.
std::optional<PlanilhaLida> lerFluxoBiff(const QByteArray &fluxo, const QString &arquivo, QString *erro,
                                         const Interrupcao *interromper = nullptr);

// Whether the bytes start with a BIFF record that begins a workbook or a sheet.
bool comecaComoBiff(const QByteArray &dados);

} // namespace arv::planilha
