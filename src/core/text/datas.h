#pragma once

#include "core/text/checagem.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace arv::texto {

// Whether the year table ARVENTIS_ANOS holds a four-digit year text. The data
// layer answers it (db::anoCadastrado); these routines never read a database.
using AnoCadastrado = bool (*)(QStringView ano);

// ---- Typed readers ---------------------------------------------------------
// "DD/MM/YYYY" that names a real day; nullopt otherwise.
std::optional<QDate> lerDataBrasil(QStringView texto);
// "YYYY-MM-DD" (a time after it is ignored) that names a real day.
std::optional<QDate> lerDataBanco(QStringView texto);
// Days of a month of the Gregorian calendar; 29 for February of an unknown year.
int diasNoMes(int mes, std::optional<int> ano);

// ---- Date checks: the first failure's text ---------------------------------
// The year is checked last, against the year table. hoje is the session date.
Checagem checarData(QStringView data, AnoCadastrado anoCadastrado);
Checagem checarDataPassada(QStringView data, QDate hoje, AnoCadastrado anoCadastrado);
Checagem checarDataLancamento(QStringView data, QDate hoje, AnoCadastrado anoCadastrado);
Checagem checarMesAno(QStringView mesAno, AnoCadastrado anoCadastrado);
Checagem checarDiaMes(QStringView diaMes);
Checagem checarDiaAno(QStringView diaAno, AnoCadastrado anoCadastrado);
Checagem checarAno(QStringView ano, AnoCadastrado anoCadastrado);
Checagem checarPeriodo(QStringView inicio, QStringView fim);

// ---- Conversions and calendar helpers --------------------------------------
QString FORMATAR_DATA_SQL(QStringView data);       // "DD/MM/YYYY" -> "YYYY-MM-DD"
QString FORMATAR_DATA_INVERTIDA(QStringView data); // "YYYY-MM-DD" -> "DD/MM/YYYY"
QString FORMATAR_DATA(QDate data);                 // "DD/MM/YYYY"; empty for no date
// A date text in display or database form; empty when it is no date.
QString FORMATAR_DATA(QStringView data);
// The clock of a screen: "hh:mm:ss", a blank and the workstation's own morning or
// afternoon designator, as its regional settings write it.
QString FORMATAR_HORA_RELOGIO(QTime hora);
QString OBTER_ANO(QStringView data);               // characters 7 to 10
// The day before, "DD/MM/YYYY"; empty when the text is no date.
QString CALCULAR_DIA_ANTERIOR(QStringView data);
// "DD/MM/YYYY" and "HH:MM:SS" as "YYYY-MM-DDTHH:MM:SS" followed by the offset ("-03:00"), if any.
QString FORMATAR_DATAHORA(QStringView data, QStringView hora, QStringView offset);
// "EM DIA", "ADIANTADO" (reference before the due date) or "ATRASADO".
QString OBTER_SITUACAO_PRAZO(QStringView referencia, QStringView vencimento);

} // namespace arv::texto
