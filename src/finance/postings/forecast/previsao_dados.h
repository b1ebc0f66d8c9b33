#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Data of the receivables payment forecast: the invoice searches, the forecast
// report and the invoice statement, the schedule matching, and the writers of the
// forecast batches, their invoices and each invoice's current forecast.
namespace arv::lancamentos::previsao {

// Process steps of the forecast screen.
inline constexpr qint32 PASSO_PLANILHA = 946;  // pending-invoice spreadsheet for the customer
inline constexpr qint32 PASSO_PREVISAO = 947;  // the customer's forecast
inline constexpr qint32 PASSO_IMPORTAR = 948;  // the customer's schedule workbook
inline constexpr qint32 PASSO_POSICAO = 949;   // the customer's position, the forecast report
inline constexpr qint32 PASSO_EXTRATO = 950;   // the statement of one invoice

// Statuses that the forecast writes.
inline constexpr qint32 SPS_PLANILHA = 706;
inline constexpr qint32 SPS_AGUARDA_POSICAO = 777;
inline constexpr qint32 SPS_RETIRADA = 791;
inline constexpr qint32 SPS_DATA_AGENDADA = 793;
inline constexpr qint32 SPS_DATA_VENCIMENTO = 794;
inline constexpr qint32 SPS_ENCERRADO = 999;
// Open receivable titles are those whose status is at most this one.
inline constexpr qint32 SPS_ULTIMO_ABERTO = 799;

// Mode words of the screen that the status rule reads.
namespace modo {
inline constexpr QStringView PREVERPGTO = u"PREVERPGTO";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
inline constexpr QStringView CARPGTO = u"CARPGTO";
inline constexpr QStringView RETIRAR = u"RETIRAR";
inline constexpr QStringView FECHARPREVPAG = u"FECHARPREVPAG";
} // namespace modo

// The status the next write stores, by mode and step; nothing when no rule
// applies (the caller then writes no status at all). "ENCERRAR" compares the
// forecast date with the invoice's original due date: the same day gives 794,
// any other (or none) 793.
std::optional<qint32> STATUS_PREVISAO(QStringView modo, std::optional<qint32> pse,
                                      std::optional<QDate> previsao = {}, std::optional<QDate> vencimento = {});

// The customer a forecast works on. With the whole group chosen in the branch
// picker ("MATRIZ + FILIAL") the head office's code CMZ selects its receivables
// and those of its branches; otherwise the party code does.
struct ClientePrevisao {
    std::optional<qint32> IDtRS;
    std::optional<qint32> CRS;
    std::optional<qint32> CMZ;
    bool grupo = false;

    bool definido() const { return grupo ? CMZ.has_value() : CRS.has_value(); }
};

// " AND <a>.IDtRS = ? AND <a>.cRS = ?" (or cMZ for the group) for a receivable alias.
db::Consulta condicaoCliente(const ClientePrevisao &c, const QString &alias);

// ---- Customers -----------------------------------------------------------------

// Live customers that take part in payment forecasts, by name (branches too).
QStringList clientesPrevisao();

// The party found by its name in the register of a type word ("CLIENTE",
// "FUNCIONARIO", ...); branches are never found by name.
struct ParteRegistro {
    qint32 CRS = 0;
    std::optional<qint32> IDtRS;
    std::optional<qint32> IDcRS;
    std::optional<qint32> CMZ; // customers and suppliers only
    QString RAZAO_SOCIAL;
};
std::optional<ParteRegistro> localizarParte(const QString &tipo, const QString &nome);

// ---- Invoice search ------------------------------------------------------------

// The search inputs of the screen, already read from their boxes.
struct FiltroFaturas {
    std::optional<ClientePrevisao> cliente; // set when the customer combo has a name
    texto::EntradasFiltroData data;          // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    std::optional<qint64> nrFatura;          // TXTNR_DUPLFAT
    std::optional<texto::Dinheiro> valor;    // TXTvDuplFat
    bool valorSemFatura = false;             // TXTvDuplFat holds a value no invoice can (a third decimal)
    std::optional<QDate> emissao;            // MSKDT_EM
    std::optional<QDate> vencimento;         // MSKDT_VENCTO
    std::optional<qint64> tipoCtrls;         // LBLIDtCTRLS
    std::optional<qint64> nrCtrls;           // TXTNR_CTRLS
    std::optional<qint64> nrErm;             // TXTNR_ERM
    QString occ;                             // TXTOC
    std::optional<qint64> modeloNota;        // LBLmDFat
    std::optional<qint64> nrNota;            // TXTNR_NFFAT
    std::optional<QDate> dataNota;           // MSKDT_NFFAT
    QString ordem;                           // CMBORDENAR
};

// The date column of a date field of the screen ("Data Emissão", "Data Vencto",
// "Data NF", "Data NFFat"); empty for any other text.
QString colunaDataFiltro(const QString &campo);

// Whether the date filter's inputs make a condition: nullopt when they do,
// else the first failure's text. The screen checks first; this stands behind it.
std::optional<QString> recusaFiltroData(const texto::EntradasFiltroData &e);

// The invoice selection: open invoices (status up to 799) of live receivables,
// one row per invoice with its receivable's first note, billing, fiscal document
// and reference, narrowed by the filter; at most `limite` + 1 rows, so the caller
// knows there were more. Throws ErroBanco for a date filter that does not hold.
db::Consulta consultaSelecao(const FiltroFaturas &f, int limite);
db::Resultado lerSelecao(const FiltroFaturas &f, int limite);

// The header of an invoice statement: the first invoice that the filter finds
// (any status); nullopt when none.
std::optional<db::Linha> lerCabecalhoExtrato(const FiltroFaturas &f);

// The billed items of a billing record, one row per combination of its fiscal
// documents, controls and the products' customer part numbers.
db::Resultado lerItensExtrato(qint64 nFat);

// ---- Forecast report -------------------------------------------------------------

// The invoices of every customer that await the customer's position (status 777), in
// due-date order, with their current forecast and customer's name; at most `limite` + 1 rows.
db::Resultado lerRelatorio(int limite);

// ---- Schedule import ---------------------------------------------------------------

// One line of a customer's schedule workbook as read: the sheet row, the invoice
// note, the customer's payment document and the expected payment date.
struct LinhaCronograma {
    int linha = 0;
    qint64 nota = 0;
    QString ir;
    QDate previsao;
};

// A sheet row that cannot be taken, with why.
struct LinhaRecusada {
    int linha = 0;
    QString motivo;
};

// One line of the matching grid: the schedule line and the open instalment it
// found (none: the line cannot be taken).
struct LinhaCasada {
    LinhaCronograma origem;
    std::optional<qint32> NR_FATURA;
    std::optional<texto::Dinheiro> valor;
    std::optional<qint64> nrNota; // of the billing record found
    std::optional<QDate> dataNota;
};

// Every open instalment (status up to 799, live) of the customer's (or its
// group's) receivables billed under each line's note, in due-date order; a line
// whose note finds none gives one unmatched line, with the billing's note when
// there is one.
std::vector<LinhaCasada> casarCronograma(const ClientePrevisao &c, const std::vector<LinhaCronograma> &linhas);

// ---- Writers: one transaction each; a refused invoice leaves nothing written -----

struct ContextoPrevisao {
    std::optional<qint32> pse;
    ClientePrevisao cliente;
    qint32 CUS = 0;
};

struct ResultadoPrevisao {
    std::optional<db::Aviso> aviso;    // set when refused: nothing was written
    std::optional<qint32> loteCriado;  // the batch this action inserted
    int faturas = 0;                   // invoices written
    bool ok() const { return !aviso.has_value(); }
};

// "Confirmar": the marked invoices take the status of mode "CARPGTO" (777 in step 949).
ResultadoPrevisao confirmarFaturas(const ContextoPrevisao &ctx, const std::vector<qint32> &faturas);

// The customer's position on one invoice of the report: its forecast date and
// payment document. The batch in hand is the one shown on the row, or a new one.
struct PosicaoFatura {
    qint32 NR_FATURA = 0;
    std::optional<qint32> NR_PrevPag;
    std::optional<QDate> previsao;
    QString IR_CLIENTE;
};
ResultadoPrevisao gravarPosicao(const ContextoPrevisao &ctx, const PosicaoFatura &p);

// "Concluir": a new batch with the ticked lines of an imported schedule.
struct LinhaConcluida {
    qint32 NR_FATURA = 0;
    QString IR_CLIENTE;
    QDate previsao;
};
ResultadoPrevisao concluirImportacao(const ContextoPrevisao &ctx, const std::vector<LinhaConcluida> &linhas);

// "Encerrar": every listed invoice's batch closed (999) and the invoice confirmed
// for its original due date (794) or another (793).
ResultadoPrevisao encerrarPrevisoes(const ContextoPrevisao &ctx, const std::vector<qint32> &faturas);

// The remove button: the invoice takes the status of mode "RETIRAR" (791 in step
// 949) and the batch it is in is deleted whole, with the rows of all its invoices.
ResultadoPrevisao retirarFatura(const ContextoPrevisao &ctx, qint32 NR_FATURA);

// Width of the customer's payment document as stored.
inline constexpr int kLarguraIrCliente = 60;

} // namespace arv::lancamentos::previsao
