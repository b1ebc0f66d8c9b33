#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::planilha {

// What a number format shows of a number, as the spreadsheet programs decide it.
enum class ClasseFormato {
    Numero,  // the number itself
    Data,    // a day, with or without its time
    Hora,    // a time of day and no day ("hh:mm", "mm:ss", "h AM/PM")
    Duracao, // elapsed time ("[h]:mm", "[mm]:ss")
};

// The class of a number format code: a day, month, year or era token (d m y e)
// makes it a date; else [h], [m] or [s] an elapsed time; else an hour, minute or
// second token (h s, an m next to h or s) or AM/PM a time of day. Quoted text,
// escaped and padding characters and [colour]/[condition]/[locale] brackets count
// for nothing; "General" and a scientific exponent (E+, E-) are no tokens.
ClasseFormato classeDoCodigo(QStringView codigo);

// The class of number format `id`: by its code when the workbook gives one, else
// by the built-in formats of that id.
ClasseFormato classeDoFormato(int id, const std::optional<QString> &codigo);

// "HH:MM:SS" of a serial number shown in a format of that class: the time of day
// of its fraction (Hora), or its total hours (Duracao, "34:00:00"), to the nearest
// second. nullopt for a value the spreadsheet programs do not show as a time
// (negative, or beyond the last date).
std::optional<QString> textoDeHora(double serial, ClasseFormato classe);

// "YYYY-MM-DD" of a day, as a date cell reads.
QString textoDoDia(QDate dia);

// The number a cell's digits write ("45658.25", "1E-3"), as QString::toDouble
// reads it; nullopt for text that is no number.
std::optional<double> numeroDoTexto(QStringView texto);

} // namespace arv::planilha
