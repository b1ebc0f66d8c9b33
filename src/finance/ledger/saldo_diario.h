#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

namespace arv::db {
class Conexao;
}

// The older tables' running balance of an account at the end of each day it moved:
// one row per account and day, the day kept as text "DD/MM/YYYY". Days are ordered
// and compared by their day number YYYYMMDD, never by the text, whose order puts
// 31/12/2024 after 01/01/2025.
namespace arv::lancamentos {

// The day number of a "DD/MM/YYYY" text column, as an SQL expression.
QString numeroDoDia(const QString &coluna);
// The day number of a date, to compare with numeroDoDia.
QString chaveDoDia(const QDate &dia);

// Where a table keeps the balance; the names are the program's own, never input.
struct TabelaSaldoDiario {
    const char *tabela;
    const char *conta; // the account text; with the day, the table's key
    const char *dia;
    const char *saldo;
};

// Applies a signed amount to an account's balance from a day on, on the caller's
// transaction, after the caller has locked the account: a day without a row gets
// one that starts from the latest earlier day's balance (0 when none), then that
// day and every later day change by the amount in one statement.
void moverSaldoDiario(db::Conexao &c, const TabelaSaldoDiario &t, const QString &conta, const QDate &dia,
                      texto::Dinheiro valor);

} // namespace arv::lancamentos
