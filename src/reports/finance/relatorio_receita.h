#pragma once

#include "core/db/consulta.h"
#include "core/text/dinheiro.h"
#include "reports/finance/filtro_financeiro.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The receivables report's lists: the billing pendency (the billed invoice values by
// month, year, party and statistics code, rebuilt in the screen session's work rows),
// the invoices awaiting confirmation, and the instalments of one settlement batch.
// The statements are pure functions of the finance query's filter value.
namespace arv::relatorios::financeiro {

// Most rows the pendency and the invoice selection show; the batch list shows more.
inline constexpr int LIMITE_RELATORIO_RECEITA = 2000;
inline constexpr int LIMITE_LOTE_BAIXA = 6000;

// The dates the report filters by, in the order its list offers them: "Data Emissão",
// "Data Vencto", "DATA PPGTO", "FATURA", "Data NFFat". The invoice selection reads no
// forecast date: with `previsao` false "DATA PPGTO" is not offered.
QStringList colunasDataRelatorio(bool previsao = true);
// The column a text of that list names ("DATA DF" too: the own NF-e's date).
std::optional<ColunaData> colunaDataRelatorio(QStringView texto);
// The invoice selection's orders: "NR FATURA", "NOME", "Data Emissão", "Data Vencto", "NR DF".
QStringList ordensSelecao();

// The pendency's conditions on invoice A1 of posting A and billing record AF1: the date
// filter (issue, due and forecast dates, the invoice's own date, the own NF-e's date of
// the billing), the party, the billing's note (its number, and with it its model), the
// note's date and the billing number; with `classificacao` the
// statistics classification of the posting (cost centre, revenue code, collection
// class). The invoice selection has conditions of its own. Throws DataRecusada.
void condicoesRelatorioReceita(db::Consulta &q, const FiltroFinanceiro &f, bool classificacao);

// ---- Billing pendency --------------------------------------------------------------

// The session's detail rows: one per invoice of a live posting (a deleted invoice left
// out, paid ones kept) under the filter, its month and year those of its issue date.
db::Consulta consultaDetalhePendencia(qint32 nLOG, const FiltroFinanceiro &f);
// One group row per month, year, party and statistics code of the session's detail rows
// (no code is a code of its own), the sum of their values (nulls add nothing; null when
// none of its invoices has a value), the name and head office of the group's first
// invoice, in the order of the groups' first invoices.
db::Consulta consultaGruposPendencia(qint32 nLOG);
// One month row per month and year of the session's groups, with its subtotal.
db::Consulta consultaMesesPendencia(qint32 nLOG);
// Every month row of the session gets the sum of its groups' values.
db::Consulta consultaTotalizar(qint32 nLOG);

struct LinhaPendencia {
    QString mes, ano;
    QString razaoSocial;
    std::optional<texto::Dinheiro> valor;
    QString nomeCcsp;
};

// Rebuilds the session's pendency in one transaction (read committed): its rows deleted
// and written again, the month subtotals included. A failure leaves the rows as they were.
// Returns the group rows written, as lerPendencia reads them. A database failure
// while the work tables are rebuilt goes out as a db::FalhaDoPasso naming the rebuild.
std::vector<LinhaPendencia> reconstruirPendencia(qint32 nLOG, const FiltroFinanceiro &f);
// The month subtotals of the session's rows, alone.
void TOTALIZAR(qint32 nLOG);
// The session's rows removed (the screen closes).
void limparPendencia(qint32 nLOG);

// The session's group rows in their order.
std::vector<LinhaPendencia> lerPendencia(qint32 nLOG);

struct MesPendencia {
    QString mes, ano;
    std::optional<texto::Dinheiro> subtotal;
    std::vector<LinhaPendencia> linhas;
};
// The session's months in year and month order, each with its groups.
std::vector<MesPendencia> lerMesesPendencia(qint32 nLOG);

// ---- Invoice selection -------------------------------------------------------------

// The invoices of live postings with status 791 (any up to 799 for another step),
// with their billing, billed documents, order, own NF-e, exit control, currency,
// payment means, classification and status: once per billing link (once without
// one), at most limite + 1 rows.
db::Consulta consultaFaturaSel(const FiltroFinanceiro &f, qint32 pse, int limite = LIMITE_RELATORIO_RECEITA);

struct ResultadoSelecao {
    std::vector<QStringList> linhas; // 50 cells each, at most limite + 1
    int limite = 0;
    bool haMais = false;
    // Of the rows shown: the invoices counted once each, their values added once each.
    qint32 faturas = 0;
    texto::Dinheiro total;
};
ResultadoSelecao buscarFaturaSel(const FiltroFinanceiro &f, qint32 pse, int limite = LIMITE_RELATORIO_RECEITA);

// ---- Settlement batch --------------------------------------------------------------

// The side's instalments marked with the batch number, of live postings, with the work
// rows of that batch, in the order named.
db::Consulta consultaLoteBaixa(Lado lado, qint32 lote, const QString &ordem, const QString &cms);

struct ResultadoLote {
    std::vector<QStringList> linhas;
    int limite = 0;
    bool haMais = false;
    qint32 titulos = 0;
    texto::Dinheiro total; // the instalments' values
    texto::Dinheiro pago;  // the batch's paid amounts, of this load only
};
ResultadoLote buscarLoteBaixa(Lado lado, qint32 lote, const QString &leiaute, const QString &ordem, const QString &cms,
                              int limite = LIMITE_LOTE_BAIXA);

} // namespace arv::relatorios::financeiro
