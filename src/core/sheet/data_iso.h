#pragma once

#include "core/sheet/formato_numero.h"

#include <QDate>
#include <QStringView>

#include <optional>

namespace arv::planilha {

// The value of a date cell of an .xlsx (t="d", as Strict OOXML writes every date
// and time): ISO 8601 text, read as the serial number the same value would be
// stored as, so that the cell's format shows it as it shows that number.
struct ValorIso {
    double serial = 0;        // days from the workbook's first day, the time as their fraction
    std::optional<QDate> dia; // the day it names (none for a time, a duration or 29/02/1900)
    ClasseFormato classe = ClasseFormato::Data; // what it holds: a day (with its time or not),
                                                // a time of day (Hora) or a duration (Duracao)
};

// "2024-07-15", "2024-07-15T18:30:00.5" (a zone after it, "Z" or "-03:00", is
// left out: a sheet keeps no zone), "18:30:00" or "T18:30", and a duration of
// days, hours, minutes and seconds ("PT0H11M0.000S", "P1DT2H", "-PT30M"); nullopt
// for anything else (a duration in years or months has no length in days). The
// serial counts as the spreadsheet programs do, from 1900 (29/02/1900, which
// never was, is 60) or from 1904.
std::optional<ValorIso> lerValorIso(QStringView texto, bool data1904);

} // namespace arv::planilha
