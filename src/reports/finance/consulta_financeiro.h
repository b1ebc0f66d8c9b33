#pragma once

#include "core/db/celulas.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "reports/finance/filtro_financeiro.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The finance query's two searches, the statements they run and the totals they
// show, and the lists and look-ups of its filters. Everything here only reads.
namespace arv::relatorios::financeiro {

// Most rows each search shows; past them the user is told to narrow the search.
inline constexpr int LIMITE_DUPLFAT = 6000;
inline constexpr int LIMITE_DESPESA = 2000;

// The instalment query: the side's instalments of live postings, each once per
// live settlement (once when it has none), in the instalment grid's statement,
// narrowed by the filter and ordered as it names, at most limite + 1 rows.
db::Consulta consultaDuplFat(const FiltroFinanceiro &f, int limite = LIMITE_DUPLFAT);

// The payables query: the live bills, each once, whatever their posting's state,
// with the posting's party, fiscal document, currency, payment means and status,
// narrowed by the same filter (lado is the payables'), at most limite + 1 rows.
db::Consulta consultaDespesa(const FiltroFinanceiro &f, int limite = LIMITE_DESPESA);

// What a search found, as the grid and its labels show it.
struct ResultadoFinanceiro {
    // The grid's rows: at most limite + 1, so the grid can tell that some were left out.
    // Each row's cells are formatted when first read (the grid reads those it shows).
    db::LinhasSobDemanda linhas;
    std::vector<qint32> status; // the SPS of each row shown
    int limite = 0;
    // More rows matched than the grid shows.
    bool haMais = false;
    // Of the rows shown: the instalments counted once each, their values added
    // once each, each settlement's paid value once, and the difference.
    qint32 titulos = 0;
    texto::Dinheiro total;
    texto::Dinheiro pago;
    texto::Dinheiro aberto;

    int mostradas() const { return static_cast<int>(status.size()); }
};

// Each runs its statement on "ARVENTIS" and lays the rows out as the instalment
// grid's layout ("NORMAL", "DETALHADA") asks. The payables query names no paid
// amount: its paid total is zero.
ResultadoFinanceiro buscarDuplFat(const FiltroFinanceiro &f, const QString &leiaute, int limite = LIMITE_DUPLFAT);
ResultadoFinanceiro buscarDespesa(const FiltroFinanceiro &f, const QString &leiaute, int limite = LIMITE_DESPESA);

// The payables query's cells of one result row, in the instalment grid's columns
// (the columns it has no source for stay empty).
QStringList celulasDespesa(const db::Linha &l, int colunas);

// ---- Lists and look-ups of the filters ------------------------------------------------

// An entry of a list: the name shown and the code it stands for.
struct ItemFiltro {
    qint32 codigo = 0;
    QString nome;
};

// The statuses of the side's instalments (bills or invoices), by name.
std::vector<ItemFiltro> statusDoLado(Lado lado);
// The statistics codes: every one on the payables side, the receivables' own on the other.
std::vector<ItemFiltro> estatisticasDoLado(Lado lado);

// Which current accounts the account list holds.
enum class SituacaoConta { Ativas, Encerradas, Todas };
// The live current accounts of that state, in the order of their codes.
std::vector<ItemFiltro> contasCorrentes(SituacaoConta situacao);

// The bank details of a live account: "NAME-DV", the bank's agency and trade name.
struct DetalheConta {
    QString nome;
    QString agencia;
    QString banco;
};
std::optional<DetalheConta> detalheConta(qint32 cCTA);

} // namespace arv::relatorios::financeiro
