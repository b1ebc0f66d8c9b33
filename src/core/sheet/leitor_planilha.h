#pragma once

// The workbook readers as their users see them: the sheet read, its limits, and
// the .xlsx and .xls readers' entry points. The headers beside it (biff.h,
// expressao_biff.h, formato_numero.h) are the readers' own.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <utility>

namespace arv::planilha {

// The greatest row and column of a worksheet ("XFD1048576").
inline constexpr int kMaiorLinha = 1048576;
inline constexpr int kMaiorColuna = 16384;

// What a reader takes in at most: a workbook of the sizes that users import is
// far below these; a larger one (or a small file that unpacks to a huge one) is
// refused with the limit it passes, within about a second, instead of filling the
// workstation's memory. A part of an .xlsx is counted as it unpacks: one that
// unpacks to more than the size its package states for it is refused there, as
// one past the limit.
inline constexpr qint64 kMaiorParte = 64LL * 1024 * 1024; // bytes of one unpacked part
inline constexpr qint64 kMaisCelulas = 1000000;           // cells with a value
inline constexpr qint64 kMaisCaracteres = 32LL * 1024 * 1024; // characters of all shared texts
inline constexpr qint64 kMaisTextos = 1000000;            // shared texts, empty ones too
inline constexpr qint64 kMaisElementos = 4000000;         // XML elements of one .xlsx part (four a cell)
inline constexpr qint64 kMaisFormatos = 65536;            // cell formats (Excel keeps at most 64,000)

// What a cell holds, as its workbook stored it and its format shows it.
// FormulaSemValor: a formula whose result the file does not keep (an .xlsx cell
// without one), or whose cached result the file itself shows to be wrong (see
// LeitorXls); it reads as an empty text, and an importer names it.
enum class TipoCelula { Vazia, Texto, Numero, Data, Hora, FormulaSemValor };

// The cells of one worksheet as text, addressed from (1, 1) as in the sheet ("A1").
// A number reads as its digits ("1234", "12.5"). Its number format decides the rest
// (a built-in format by its id, a format code by its tokens outside quoted text,
// escapes and brackets; "General" and scientific formats are numbers):
// - a format with a day, month, year or era token (d m y e), a time in it or not,
//   reads "YYYY-MM-DD", the day of its serial, whatever display it has ("mmmm" too);
// - a format with a time and no day ("hh:mm", "mm:ss", "h AM/PM") reads the time of
//   day it shows, "HH:MM:SS" (12:00 in "hh:mm" reads "12:00:00"), as a Hora cell;
// - an elapsed time ("[h]:mm", "[mm]:ss") reads its total hours, "34:00:00", a
//   Hora cell too;
// a negative serial, or one past 31/12/9999, in a date or time format reads as a
// number; so does serial 60, the 29/02/1900 that the 1900 date system counts and
// the calendar has not ("60" in a date format; a time format shows its time),
// between 59, 28/02/1900, and 61, 01/03/1900 (serial 1 is 01/01/1900). A date cell
// of its own kind (t="d", ISO 8601 text, as Strict OOXML keeps dates and times:
// "2024-07-15T18:30:00", "18:30:00", "PT0H11M0.000S") reads as the serial the same
// value would be stored as reads under the cell's format (18:30 in "hh:mm" reads
// "18:30:00", a duration in "[h]:mm" its total hours, a date with a time in a date
// format its day); where the format shows no date or time, as what it holds: a
// date, with or without its time, its day; a time of day, "HH:MM:SS"; a duration,
// its total hours. One that is no such value reads as its text. A text reads
// decoded of the format's "_xHHHH_" escapes ("_x000D_" a CR, "_x005F_" an
// underscore). A cell with an empty value is empty; a boolean is a text cell "1"
// or "0", an error one its code ("#N/A"). A formula cell reads the
// result its file keeps: the readers do not compute formulas. An .xlsx formula
// cell without a result (no <v>, or an empty one where the result is no text, as
// writers leave it for the spreadsheet program to compute on opening) is a
// FormulaSemValor; an empty text result is an empty cell. A writer that keeps a
// wrong result and computes the formula again on opening (LibreOffice keeps 0 for
// some text formulas in .xls) is read as it kept it, except where the file itself
// tells the result is not the formula's (FormulaSemValor above).
class PlanilhaLida {
public:
    QString texto(int linha, int coluna) const;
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

    // Readers fill the sheet through these; they refuse a sheet once it holds
    // more than kMaisCelulas cells.
    void definir(int linha, int coluna, QStringView texto, TipoCelula tipo, std::optional<QDate> data = {});
    // The texts the workbook keeps once for any number of cells (its shared
    // strings), and a text cell holding the i-th of them: kept once whatever the
    // number of its cells.
    void definirCompartilhados(const QStringList &textos) { compartilhados_ = textos; }
    void definirCompartilhado(int linha, int coluna, qsizetype i);
    void definirLargura(int coluna, double largura) { larguras_.insert(coluna, largura); }

private:
    // A cell as a few bytes: its text is a stretch of texto_, or a shared text.
    struct Celula {
        qsizetype inicio = 0;  // in texto_; for a shared text, its index
        qint32 tamanho = 0;    // kCompartilhado for a shared text
        TipoCelula tipo = TipoCelula::Vazia;
        QDate dia;             // of a date cell
    };
    static constexpr qint32 kCompartilhado = -1;

    void definirCelula(int linha, int coluna, const Celula &c);

    QHash<std::pair<int, int>, Celula> celulas_; // by (row, column)
    QString texto_;                              // the cells' own texts, one after the other
    QStringList compartilhados_;
    QMap<int, double> larguras_;
    int ultimaLinha_ = 0;
    int ultimaColuna_ = 0;
};

// Which worksheet a reader takes: the workbook's first, or the one it opens on
// (the sheet it was saved on). Only worksheets count: a chart or dialog sheet
// holds no cells, and a workbook that opens on one is read from its first worksheet.
enum class QualFolha { Primeira, Ativa };

// Set from another thread, it stops a read under way: the reader gives up within
// a fraction of a second and returns nullopt, *erro saying it was interrupted.
using Interrupcao = std::atomic_bool;

// The reason a reader gives when its Interrupcao was set.
QString textoInterrompida(const QString &arquivo);

// The refusal of a workbook beyond the readers' limits; `motivo` names the limit
// passed (else the cells and bytes are named).
QString textoGrandeDemais(const QString &arquivo, const QString &motivo = QString());

// Reads one worksheet of an .xlsx workbook (a zip of XML parts), the first unless
// asked for the active one. The parts are found as the package's relationships
// name them, wherever they stand (a package without relationships is taken to
// keep them under xl/ by their usual names); a row or cell without its optional
// reference takes the one after the last. A part that is not well-formed XML, or
// that carries a DTD (no part of a package may), refuses the workbook. The
// workbook's date system (1900 or 1904) is its workbookPr's, of the main
// namespace: the extensions Excel writes beside it (x15:workbookPr) say nothing
// of it. A reader runs on any thread; two reads share nothing.
class LeitorXlsx {
public:
    // nullopt when the file cannot be read, or is beyond the limits above; *erro
    // then says why.
    static std::optional<PlanilhaLida> ler(const QString &caminho, QString *erro = nullptr,
                                           QualFolha qual = QualFolha::Primeira,
                                           const Interrupcao *interromper = nullptr);
    // The same from the package's bytes, named `nome` in *erro.
    static std::optional<PlanilhaLida> lerBytes(const QByteArray &dados, const QString &nome,
                                                QString *erro = nullptr, QualFolha qual = QualFolha::Primeira,
                                                const Interrupcao *interromper = nullptr);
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

// (5, 3) -> "C5".
QString nomeDaCelula(int linha, int coluna);

// What an importer tells of a FormulaSemValor cell, naming it:
// "CELULA C5 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA".
QString textoSemValor(int linha, int coluna);

// Reads the first worksheet of an .xls workbook: the BIFF8 of Excel 97 on, the
// BIFF5/7 of Excel 5 and 95, in their compound file (through libgsf) or bare, and
// the one-sheet files of Excel 2 to 4. Text, numbers, dates and times come as from
// the .xlsx reader (PlanilhaLida says how); a logical or error cell as the .xlsx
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
