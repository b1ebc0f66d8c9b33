#pragma once

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace arv::planilha {

// The greatest row and column of a worksheet ("XFD1048576").
inline constexpr int kMaiorLinha = 1048576;
inline constexpr int kMaiorColuna = 16384;

// What a reader takes in at most: a workbook of the sizes that users import is
// far below these; a larger one (or a small file that unpacks to a huge one) is
// refused instead of filling the workstation's memory.
inline constexpr qint64 kMaiorParte = 64LL * 1024 * 1024; // bytes of one unpacked part
inline constexpr qint64 kMaisCelulas = 1000000;           // cells with a value
inline constexpr qint64 kMaisCaracteres = 32LL * 1024 * 1024; // characters of all shared texts

// What a cell holds, as its workbook stored it.
enum class TipoCelula { Vazia, Texto, Numero, Data };

// The cells of one worksheet as text, addressed from (1, 1) as in the sheet ("A1").
// A number reads as its digits ("1234", "12.5"); a cell the workbook formats as a
// date or a time (a built-in date or time format, or a format code with a day,
// month, year, hour, second or era token outside its quoted text, escapes and
// brackets, [h]/[mm]/[ss] elapsed time included) reads "YYYY-MM-DD", the day of
// its serial, whatever display format it has ("mmmm" too); "General" and
// scientific formats are numbers. A text reads decoded of the format's
// "_xHHHH_" escapes ("_x000D_" a CR, "_x005F_" an underscore). A cell with an
// empty value is empty; a boolean is a text cell "1" or "0", an error one its code
// ("#N/A").
class PlanilhaLida {
public:
    QString texto(int linha, int coluna) const { return celulas_.value({linha, coluna}); }
    bool tem(int linha, int coluna) const { return celulas_.contains({linha, coluna}); }
    TipoCelula tipo(int linha, int coluna) const;
    // The day of a date cell; nullopt for any other cell.
    std::optional<QDate> data(int linha, int coluna) const;
    // Cells with a value.
    qint64 quantasCelulas() const { return celulas_.size(); }
    int ultimaLinha() const { return ultimaLinha_; }
    int ultimaColuna() const { return ultimaColuna_; }
    // Column width in the sheet's character units; nullopt when the sheet sets none.
    std::optional<double> largura(int coluna) const;

    // Readers fill the sheet through this; they refuse a sheet once it holds
    // more than kMaisCelulas cells.
    void definir(int linha, int coluna, const QString &texto, TipoCelula tipo, std::optional<QDate> data = {});

private:
    friend class LeitorXlsx;

    QHash<std::pair<int, int>, QString> celulas_; // by (row, column)
    QHash<std::pair<int, int>, TipoCelula> tipos_;
    QHash<std::pair<int, int>, QDate> datas_;
    QMap<int, double> larguras_;
    int ultimaLinha_ = 0;
    int ultimaColuna_ = 0;
};

// Which worksheet a reader takes: the workbook's first, or the one it opens on
// (the sheet it was saved on). Only worksheets count: a chart or dialog sheet
// holds no cells, and a workbook that opens on one is read from its first worksheet.
enum class QualFolha { Primeira, Ativa };

// Reads one worksheet of an .xlsx workbook (a zip of XML parts), the first unless
// asked for the active one. The parts are found as the package's relationships
// name them, wherever they stand (a package without relationships is taken to
// keep them under xl/ by their usual names); a row or cell without its optional
// reference takes the one after the last. A part that is not well-formed XML, or
// that carries a DTD (no part of a package may), refuses the workbook.
class LeitorXlsx {
public:
    // nullopt when the file cannot be read, or is beyond the limits above; *erro
    // then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr,
                                           QualFolha qual = QualFolha::Primeira);
};

// Day of a spreadsheet date serial number (its fraction, the time, is dropped);
// data1904 for workbooks that count from 1904.
std::optional<QDate> dataDoSerial(double serial, bool data1904 = false);

// Whether the format's escape of one character ("_x000D_", "_x005F_": an
// underscore, a lower-case "x", four hexadecimal digits of either case, an
// underscore) starts at texto[i].
bool escapeDoFormato(QStringView texto, qsizetype i);

// "B3" -> (3, 2); (0, 0) when the reference is not a cell reference of a sheet
// (letters A to XFD, then row 1 to 1048576, nothing else).
std::pair<int, int> referenciaCelula(QStringView ref);

} // namespace arv::planilha
