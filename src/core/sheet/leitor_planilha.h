#pragma once

#include "core/sheet/leitor_xlsx.h"

#include <QString>

#include <optional>

namespace arv::planilha {

// Reads the first worksheet of an .xls workbook (BIFF, through FreeXL). Text,
// numbers and dates come as from the .xlsx reader.
class LeitorXls {
public:
    // nullopt when the file cannot be read; *erro then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr);
};

// The workbook formats that have a reader, as their file endings (".xls", ".xlsx").
bool temLeitor(const QString &caminho);

// Reads a worksheet of a workbook by its file ending: .xls or .xlsx (any letter
// case). Any other ending is refused with *erro set. The active sheet is asked
// of .xlsx only: the .xls reader cannot tell which sheet was active, and reads
// the first.
std::optional<PlanilhaLida> lerPlanilha(const QString &caminho, QString *erro = nullptr,
                                        QualFolha qual = QualFolha::Primeira);

} // namespace arv::planilha
