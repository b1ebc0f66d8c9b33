#pragma once

#include "core/db/consulta.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace arv::relatorios::faturamento {

// The steps of the billing query that its procedures know by number.
namespace passo {
inline constexpr qint32 PENDENTES = 7700; // billing files awaiting billing
inline constexpr qint32 FISCAL = 7701;    // fiscal billing records
inline constexpr qint32 FATURADOS = 7702; // billed documents
} // namespace passo

// The reports of the billing steps.
namespace relatorio {
inline constexpr qint32 PENDENTES = 104; // the pending list
inline constexpr qint32 DETALHE = 105;   // the detail list
inline constexpr qint32 FISCAL = 108;          // the fiscal billing records (step 7701)
inline constexpr qint32 FATURADOS = 109;       // the billed documents of status 719 (step 7702)
inline constexpr qint32 FATURADOS_TODOS = 110; // the billed documents of every status (step 7702)
} // namespace relatorio

// Status of a billing file awaiting billing, and of a billed document.
inline constexpr qint32 kSpsPendente = 714;
inline constexpr qint32 kSpsFaturado = 719;

// The list a search of the chosen step and report fills.
enum class Lista {
    Nenhuma,   // a step without a list of its own
    Pendentes, // billing files awaiting billing: step 7700, report 104 or none chosen
    Detalhe,   // the same files in detail: step 7700, report 105
    Fiscal,    // fiscal billing records: step 7701
    Faturados, // billed documents: step 7702
};
Lista listaDoPasso(std::optional<qint32> pse, std::optional<qint32> cREL);
// Whether the list has a search of its own.
bool listaPesquisavel(Lista lista);

// The filters of the screen, each shown only for a list that reads it.
enum class Filtro {
    Parte,
    Tempo,
    Produto,
    Ordem,              // the customer purchase order
    Rmx,                // the goods-issue protocol
    DocumentoProprio,   // the number of the company's own NF-e
    DataDocumento,      // its date
    NfeTerceiro,        // an NF-e of another issuer
    DataNfeTerceiro,
    NrFat,              // the billing number
    NrFiscal,           // the fiscal-document key
    ContaServico,       // CCSP
    Controle,           // the shipping control, by type and number
    ProtocoloControle,  // its protocol number
    Ordenacao,          // "Ordenar Por"
    SituacaoItem,       // the item situation of a shipping protocol's service line
    StatusDevolucao,    // its return status
};
bool listaLe(Lista lista, Filtro filtro);

// The date bases ("Data Emissão", "Data NFe Saida", "NF ENTRADA") a list offers,
// in list order; the first is chosen at start.
QStringList basesDaLista(Lista lista);

// Which date of a row a date filter restricts.
enum class BaseData { Nenhuma, Emissao, NfeSaida, NfEntrada };
BaseData baseDoTexto(const QString &legenda);

enum class TipoTempo { Nenhum, Ano, DiaMesAno, DiaMes, DiaAno, MesAno, Periodo };

// A checked date filter: the base, the kind and the parts the kind names.
struct FiltroTempo {
    BaseData base = BaseData::Nenhuma;
    TipoTempo tipo = TipoTempo::Nenhum;
    int dia = 0;
    int mes = 0;
    int ano = 0;
    QDate inicio; // the day of "DIA/MES/ANO", the first of "PERIODO"
    QDate fim;    // the last day of "PERIODO"
};
// The date block's inputs as a filter: no kind gives no condition; nothing when a
// box the kind needs is empty, partly typed or no date (the screen refuses it).
std::optional<FiltroTempo> lerTempo(const texto::EntradasFiltroData &e);

// "Ordenar Por" of the detail list.
enum class Ordem { Nenhuma, OrdemServico, DataEmissao, NfeSaida };
Ordem ordemDoTexto(const QString &texto);

// The control kind a type text names: customer pickup 1, delivery 2, collection 3;
// any other text names none.
std::optional<qint32> tipoControleDoTexto(const QString &texto);

// Everything a search reads of the screen, taken when it runs: the screen clears
// its controls and this value with them.
struct FiltrosFaturamento {
    FiltroTempo tempo;
    // The party: one company, or a head office with its branches.
    std::optional<qint32> idtRS;
    std::optional<qint32> crs;
    bool matrizEFiliais = false;
    std::optional<qint32> nrOcc;     // the customer purchase order found for the typed code
    std::optional<qint32> rmx;
    std::optional<qint32> nrDf;      // the own NF-e number
    std::optional<QDate> dtDf;       // its date
    std::optional<qint32> nfe;       // another issuer's NF-e
    std::optional<QDate> dtNfe;
    std::optional<qint32> nrFat;
    std::optional<qint32> nrFiscal;
    std::optional<qint32> ccsp;
    std::optional<qint32> tipoCtrls; // the control kind shown (its code)
    std::optional<qint32> nrCtrls;
    std::optional<qint32> nrErm;
    std::optional<QString> sitItem;  // the item situation chosen
    std::optional<qint32> stDev;     // the return status chosen (its code)
    std::optional<qint32> sps;       // the status a report fixes: 719 under report 109
    Ordem ordem = Ordem::Nenhuma;
};

// The statements of the two billing-file lists: fixed fragments, every value
// bound. Each grid row is one statement row.
db::Consulta consultaPendentes(const FiltrosFaturamento &f);
db::Consulta consultaDetalhe(const FiltrosFaturamento &f);
// The billed documents (step 7702): one row per billing link of a live document,
// each with its control.
db::Consulta consultaFaturados(const FiltrosFaturamento &f);
// The fiscal billing records (step 7701): one row per control that lists a
// document not deleted; the service lines of its shipping protocol only narrow.
db::Consulta consultaFiscal(const FiltrosFaturamento &f);
// The count line and the total of a list over the same rows, ITENS and TOTAL. The
// billing-file lists: each file's service order counted once (a file without one
// counts once) and each file's revenue added once. The billed documents: each
// document counted once and its billed value added once; the fiscal billing
// records: each document once with its revenue.
db::Consulta consultaTotais(Lista lista, const FiltrosFaturamento &f);

} // namespace arv::relatorios::faturamento
