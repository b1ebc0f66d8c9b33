#pragma once

#include "core/text/checagem.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// ---- Session date: fixed at sign-in for the whole run ---------------------
// Until sign-in sets it, the first read takes the workstation's date once.
QDate dataSessao();
void definirDataSessao(QDate data);
// gDATA_SESSAO: the session date as "DD/MM/YYYY".
QString textoDataSessao();

// ---- Typed readers ---------------------------------------------------------
// "DD/MM/YYYY" that names a real day; nullopt otherwise.
std::optional<QDate> lerDataBrasil(QStringView texto);
// "YYYY-MM-DD" (a time after it is ignored) that names a real day.
std::optional<QDate> lerDataBanco(QStringView texto);
// Days of a month of the Gregorian calendar; 29 for February of an unknown year.
int diasNoMes(int mes, std::optional<int> ano);

// ---- Date checks: the first failure's text ---------------------------------
// The year checks read ARVENTIS_ANOS on the "ARVENTIS" connection last.
Checagem checarData(QStringView data);
Checagem checarDataPassada(QStringView data);
Checagem checarDataLancamento(QStringView data);
Checagem checarMesAno(QStringView mesAno);
Checagem checarDiaMes(QStringView diaMes);
Checagem checarDiaAno(QStringView diaAno);
Checagem checarAno(QStringView ano);
Checagem checarPeriodo(QStringView inicio, QStringView fim);
// True when ARVENTIS_ANOS holds the four-digit year text.
bool anoCadastrado(QStringView ano);

// ---- Conversions and calendar helpers --------------------------------------
QString FORMATAR_DATA_SQL(QStringView data);       // "DD/MM/YYYY" -> "YYYY-MM-DD"
QString FORMATAR_DATA_INVERTIDA(QStringView data); // "YYYY-MM-DD" -> "DD/MM/YYYY"
QString FORMATAR_DATA(QDate data);                 // "DD/MM/YYYY"; empty for no date
// A date text in display or database form; empty when it is no date.
QString FORMATAR_DATA(QStringView data);
QString OBTER_ANO(QStringView data);               // characters 7 to 10
// The month's name from ZTR_MES; empty when the month has no row or no date is given.
QString OBTER_NOME_MES(QDate data);
QString OBTER_NOME_MES(QStringView data);
// The day before, "DD/MM/YYYY"; empty when the text is no date.
QString CALCULAR_DIA_ANTERIOR(QStringView data);
// "YYYY-MM-DDTHH:MM:SS" and the offset of CONFARV_GERAL's HV/UTC, if any.
QString FORMATAR_DATAHORA_UTC(QStringView data, QStringView hora);
// "EM DIA", "ADIANTADO" (reference before the due date) or "ATRASADO".
QString OBTER_SITUACAO_PRAZO(QStringView referencia, QStringView vencimento);

// Whether a cheque clearing on this date falls on a Saturday, a Sunday or a
// holiday of ZTR_CALENDARIO (naoCompensa, with the text to tell). A day the
// calendar does not hold is taken as a clearing day, so a caller that moves the
// date on while naoCompensa is set always stops.
struct Compensacao {
    bool naoCompensa = false;
    QString mensagem;
};
Compensacao checarDataCompensacao(QStringView data);

} // namespace arv::texto
