#pragma once

#include "core/sheet/leitor_xlsx.h"

#include <QString>

#include <optional>

namespace arv::planilha {

// Reads the first worksheet of an .xls workbook: the BIFF8 of Excel 97 on, the
// BIFF5/7 of Excel 5 and 95, in their compound file (through libgsf) or bare, and
// the one-sheet files of Excel 2 to 4. Text,
// numbers and dates come as from the .xlsx reader; a formula cell reads its cached
// result, a logical or error cell as the .xlsx reader reads one. An .xlsx saved
// with the ending .xls is read as one.
class LeitorXls {
public:
    // nullopt when the file cannot be read; *erro then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr);
    // The same from the file's bytes, named `nome` in *erro (an .xlsx is not read this way).
    static std::optional<PlanilhaLida> lerBytes(const QByteArray &dados, const QString &nome,
                                                QString *erro = nullptr);
};

// The workbook formats that have a reader, as their file endings (".xls", ".xlsx").
bool temLeitor(const QString &caminho);

// Reads a worksheet of a workbook by its file ending: .xls or .xlsx (any letter
// case). Any other ending is refused with *erro set. The active sheet is asked
// of .xlsx workbooks only (an .xlsx saved with the ending .xls too): the .xls
// reader reads the first worksheet.
std::optional<PlanilhaLida> lerPlanilha(const QString &caminho, QString *erro = nullptr,
                                        QualFolha qual = QualFolha::Primeira);

} // namespace arv::planilha
