#pragma once

#include "core/db/filtro_data_sql.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Reads of the cash-flow dashboard: the bank and cash balances, the money to come
// in and to go out, the flow with its verdict, and the lists of titles behind the
// figures. Nothing here writes.
//
// A title counts by its status when it has one: open below 799, and with the
// collections desk at 798 (an invoice) or 733 (a trade bill). A title that an
// older writer left without a status counts by its older situation: "A" open, "P"
// with the collections desk. Deleted rows, and the titles of a deleted posting,
// never count. Balances come from the account movements and the vaults.
namespace arv::tesouraria::fluxo {

using texto::Dinheiro;

inline constexpr qint32 kStatusFechado = 799;       // a title is open below it
inline constexpr qint32 kCobrancaFatura = db::kStatusFaturaDcc;       // an invoice with the collections desk
inline constexpr qint32 kCobrancaDuplicata = db::kStatusDuplicataDcc; // a trade bill overdue and protested

// The due dates the figures take: every one, or the days of a span.
struct PeriodoFluxo {
    std::optional<QDate> inicio, fim;
    bool todos() const { return !inicio; }
    static PeriodoFluxo todo() { return {}; }
    static PeriodoFluxo entre(QDate i, QDate f) { return {i, f}; }
};

// The step "FLUXO GERAL" takes every due date; any other step the span of the date
// filter (day, month, year or period), or every due date when no kind is chosen.
// nullopt: the inputs make no span.
std::optional<PeriodoFluxo> periodoDoFluxo(const QString &acao, const texto::EntradasFiltroData &e);

// Money to come in. Cheque and settlement ("ACERTO") invoices are parts of the
// open invoices, shown apart, never added to them.
struct Creditos {
    Dinheiro fatura, cheque, acerto, dcc;
};
// Money to go out; the issued cheques are shown apart and enter no total.
struct Debitos {
    Dinheiro duplicata, acerto, dcc, cheque;
};

// The total to come in or to go out: the open titles, and those with the
// collections desk when they are included.
Dinheiro totalCredito(const Creditos &c, bool incluiCobranca);
Dinheiro totalDebito(const Debitos &d, bool incluiCobranca);

// The verdict on a flow.
QString situacaoDoFluxo(Dinheiro fluxo);

// One account or vault of the balances.
struct SaldoConta {
    QString nome;
    QString tipo;                       // the account type's name, "COFRE" for a vault
    bool caixa = false;                 // cash (internal cash account or vault), else bank
    Dinheiro saldo;
    std::optional<Dinheiro> limite;     // a bank account's special limit
};

// The receivable lists, in the order the search loads them; the last is the one it shows.
enum class ListaReceita { AFaturar, Vencidas, Vencendo, Cobranca, Em7Dias, AVencer, MesAtual, Faturadas };
// The payable lists, likewise.
enum class ListaDespesa { Cobranca, AVencer, Vencidas, Em7Dias, MesAtual, Vencendo, Pendentes, APagar };
inline constexpr int kListas = 8;

// What one search reads, all in one snapshot of the database.
struct Posicao {
    std::vector<SaldoConta> contas;     // bank accounts, cash accounts, then vaults
    Dinheiro saldoBanco, saldoCaixa;
    Creditos creditos;
    Debitos debitos;
    std::array<Dinheiro, kListas> totaisReceita{}; // by ListaReceita
    std::array<Dinheiro, kListas> totaisDespesa{}; // by ListaDespesa

    // Balances plus what comes in less what goes out.
    Dinheiro fluxo(bool cobrancaReceita, bool cobrancaDespesa) const;
};

// Titles in the period, balances on the day (each account's latest balance on or
// before it) and list totals measured from the day. A database failure inside the
// credits', debits', issued cheques', accounts' or vaults' read comes out as
// db::FalhaDoPasso naming the procedure of that figure.
Posicao lerPosicao(const PeriodoFluxo &periodo, const QDate &dia);

// One listed row: a title, a posting or a revenue to invoice.
struct LinhaTitulo {
    qint32 numero = 0;
    std::optional<QDate> data;
    std::optional<Dinheiro> valor;
    QString razaoSocial;
};
struct ListaTitulos {
    std::vector<LinhaTitulo> linhas;
    Dinheiro total;
};

// A list measured from the day, earliest date first.
ListaTitulos listarReceitas(ListaReceita lista, const QDate &dia);
ListaTitulos listarDespesas(ListaDespesa lista, const QDate &dia);

// Every open invoice, or every one with the collections desk, by due date: the
// consult is of the invoices in that state, whatever period the figures are of.
ListaTitulos consultarFaturas(bool cobranca);

} // namespace arv::tesouraria::fluxo
