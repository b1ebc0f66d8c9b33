#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace arv::ui {

class Grade;

// Opens a finished file (a workbook, a PDF) for the user. The default hands it to
// the desktop's application for its kind; tests install a recorder.
class AbridorArquivo {
public:
    virtual ~AbridorArquivo() = default;
    // True only when a program took the file: one that could not be found, or
    // that failed, is no opening.
    virtual bool abrir(const QString &caminho) = 0;

    static AbridorArquivo &atual();
    static void instalar(AbridorArquivo *abridor); // nullptr restores the default
};

// A file written for the user, opened and told: the message names its full path
// ("<gravadoEm><path>"), whether or not a program then opened it, and adds
// semPrograma when none did, so that the user finds the file either way. True
// when a program opened it.
bool abrirEAvisar(const QString &caminho, const QString &gravadoEm, const QString &semPrograma,
                  QWidget *pai = nullptr);

// A worksheet cell holds at most this many characters.
inline constexpr int kMaisCaracteresCelula = 32767;

// A cell cut to what a worksheet cell holds: its row as the grid counts it (the
// first under the headings is 1, the headings 0) and its column's heading.
struct CelulaCortada {
    int linha = 0;
    QString coluna;
};

// Writes the grid into a new .xlsx at `caminho`: the title in B1 (Verdana, bold),
// the grid from row 3 (headings first) with only the columns shown, in the order
// and widths shown, and the legend, when given, one row below the data. A text
// longer than a cell holds is cut at the limit, and such cells listed in
// *cortadas. Texts are written so that any reader of the format reads them back
// as they were (control characters and "_xHHHH_" look-alikes escaped).
// Returns an empty text on success, else why it failed.
QString gravarGradeXlsx(const Grade &grade, const QString &titulo, const QString &legenda,
                        const QString &caminho, QList<CelulaCortada> *cortadas = nullptr);

// The Excel button of the lists: exports into a new workbook in the temporary
// folder and opens it, telling the user its path (abrirEAvisar). A grid with
// nothing but headings exports nothing. A failure is told to the user, and so are
// the cells cut to fit. Returns the workbook's path, empty when none.
QString EXPORTAR_GRID_EXCEL(const Grade &grade, const QString &titulo, const QString &legenda = QString());

} // namespace arv::ui
