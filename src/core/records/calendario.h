#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Business days from the suite's calendar ZTR_CALENDARIO and the cheque clearing
// terms of parametros_financeiro: the day reads that the clearing check and the
// deposit days share, and the moves off weekends and holidays as pure functions of
// a day reader, so they are tested without a database.
namespace arv::db {

// One calendar row: day-of-week code cDS ("1" Sunday .. "7" Saturday), its short
// name DATA ("SB", "DO", ...) and the holiday flag FT ("S").
struct DiaCalendario {
    QString cDS;
    QString DATA;
    QString FT;
    bool sabado() const { return cDS == u"7"; }
    bool domingo() const { return cDS == u"1"; }
    bool feriado() const { return FT == u"S"; }
};

// A date's calendar row, or nothing when the calendar does not hold it.
using LeitorCalendario = std::function<std::optional<DiaCalendario>(QDate)>;

// Reads ZTR_CALENDARIO on "ARVENTIS".
std::optional<DiaCalendario> lerDiaCalendario(QDate data);
LeitorCalendario leitorCalendario();

// Whether a cheque can clear on a day: nothing when it can; otherwise the text
// that tells why (Saturday, Sunday, holiday), by the row's DATA and FT.
std::optional<QString> motivoSemCompensacao(const std::optional<DiaCalendario> &dia);

// The deposit days of a title from the operation date to its deposit date.
struct ContagemDeposito {
    qint64 diasCorridos = 0; // the first count, before any move
    qint64 dias = 0;         // the count shown
    QDate deposito;          // the deposit date, moved off a weekend or holiday
    QStringList mensagens;   // what the user is told, in order
};

// Counts the days; a negative count stops there (no move, no message). A deposit
// date on a Saturday or a Sunday moves to the Monday and the count grows by the
// days moved; a holiday is told and the count is the first one, the 31st moving
// to the 1st of the next month and any other day to the next business day. A date
// the calendar does not hold counts as a working day.
ContagemDeposito contarDiasDeposito(QDate operacao, QDate deposito, const LeitorCalendario &dia);

// Clearing terms of a cheque (parametros_financeiro on "CONFARV").
struct ParametrosCompensacao {
    std::optional<texto::Dinheiro> limite; // vInfCheqBC
    qint64 prazoAbaixo = 0;                // Prz_InfCheqComp
    qint64 prazoAcima = 0;                 // Prz_SupCheqComp
};
ParametrosCompensacao lerParametrosCompensacao();

struct DataCompensacao {
    QDate data;
    qint64 prazo = 0;      // days from the deposit date
    QStringList mensagens; // one per day moved on
};

// The date a cheque of this value deposited on that day clears: the term by the
// threshold (at or above it, or without one, the upper term), then moved on past
// Saturdays, Sundays and holidays, each move told and added to the term.
DataCompensacao calcularCompensacao(QDate deposito, texto::Dinheiro valor, const ParametrosCompensacao &p,
                                    const LeitorCalendario &dia);

} // namespace arv::db
