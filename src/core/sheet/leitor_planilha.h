#pragma once

#include "core/sheet/leitor_xlsx.h"

#include <QString>

#include <optional>

namespace arv::planilha {

// Reads the first worksheet of an .xls workbook: the BIFF8 of Excel 97 on, the
// BIFF5/7 of Excel 5 and 95, in their compound file (through libgsf) or bare, and
// the one-sheet files of Excel 2 to 4. Text, numbers, dates and times come as from
// the .xlsx reader (leitor_xlsx.h says how); a logical or error cell as the .xlsx
// reader reads one. A formula cell reads its cached result, under the record
// number of any version (0x0006, or Excel 3 and 4's 0x0206 and 0x0406, which
// some writers put in later sheets); a cached number or logical value of a formula
// whose expression gives a text (a concatenation, a text constant, TEXT, LEFT,
// CONCATENATE and the other text functions) is no result of it, and the cell reads
// as a FormulaSemValor. Where the expression does not tell its result is a text
// (IF, a look-up), a wrong cached result cannot be told and is read as kept. The
// cells of Excel 2 (integer, number, label) are read where they stand, in a stream
// of any version (in a BIFF8 one a label's text is a BIFF8 text, as LibreOffice
// reads it). The texts of BIFF5 and before are decoded in the code page the
// workbook names (Windows, DOS and Mac pages, as far as the platform's converters
// know them); a text that is not plain ASCII in a page no converter knows refuses
// the workbook, naming the page. An .xlsx saved with the ending .xls is read as one.
class LeitorXls {
public:
    // nullopt when the file cannot be read; *erro then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr,
                                           const Interrupcao *interromper = nullptr);
    // The same from the file's bytes, named `nome` in *erro (an .xlsx is not read this way).
    static std::optional<PlanilhaLida> lerBytes(const QByteArray &dados, const QString &nome,
                                                QString *erro = nullptr, const Interrupcao *interromper = nullptr);
};

// The workbook formats that have a reader, as their file endings (".xls", ".xlsx").
bool temLeitor(const QString &caminho);

// Reads a worksheet of a workbook by its file ending: .xls or .xlsx (any letter
// case). Any other ending is refused with *erro set. The active sheet is asked
// of .xlsx workbooks only (an .xlsx saved with the ending .xls too): the .xls
// reader reads the first worksheet.
std::optional<PlanilhaLida> lerPlanilha(const QString &caminho, QString *erro = nullptr,
                                        QualFolha qual = QualFolha::Primeira,
                                        const Interrupcao *interromper = nullptr);

} // namespace arv::planilha
