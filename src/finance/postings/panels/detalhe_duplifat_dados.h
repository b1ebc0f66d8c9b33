#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"
#include "finance/ledger/filtro_titulos.h"
#include "finance/postings/panels/paineis_dados.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The data of the bill and invoice detail query: its search as a pure function
// of a typed filter (every value bound), the lookups of its filters, and the one
// instalment it shows.
namespace arv::lancamentos::duplifat {

// The side searched: payable bills ("DEBITO") or receivable invoices ("CREDITO").
using lancamentos::Lado;
using lancamentos::tipoDoLado;

// Open titles ("A Pagar"), paid ones ("Pagas") or both.
enum class Situacao { Pendentes, Pagas, Todas };

// The date columns of the date filter.
using lancamentos::ColunaData;
using lancamentos::colunaDataDoTexto;
using lancamentos::ladoTemColuna;
using lancamentos::textoColunaData;
// The columns the date filter offers on either side, in their order: "Data Emissão",
// "Data Vencto", "Data Pagto", "Data NFE" and "Data Duplicata". The last two narrow
// only payables; receivables have no such dates to compare.
std::vector<ColunaData> colunasData();

struct FiltroData {
    ColunaData coluna = ColunaData::Vencimento;
    texto::EntradasFiltroData entradas; // kind and the boxes' texts, already checked
};

// How the order box is read.
enum class BuscaOrdem { Codigo, Numero };

// Everything a search narrows by.
struct FiltroDetalhe {
    Lado lado = Lado::Pagar;
    Situacao situacao = Situacao::Pendentes;
    paineis::ParteFiltro parte;
    std::optional<qint32> nrNota;
    std::optional<QDate> dataNota;
    std::optional<qint32> modeloNota;
    paineis::Janela janela = paineis::Janela::Tudo;
    QDate hoje;
    std::optional<FiltroData> data;     // read only with the window "TUDO"
    std::optional<qint64> nrLancamento; // NR_DESPESA / NR_RECEITA
    std::optional<qint64> nrParcela;    // NR_DUPLICATA / NR_FATURA
    std::optional<texto::Dinheiro> valor;
    bool valorSemTitulo = false;        // a value with a third decimal, which no title holds
    std::optional<QDate> emissao;
    std::optional<QDate> vencimento;
    std::optional<qint32> empresa;      // the posting's company CE
    BuscaOrdem buscaOrdem = BuscaOrdem::Codigo;
    QString ordemCompra;                // the order's code or number as typed; empty: none
    std::optional<qint32> tipoOrdem;    // the type of the posting's order (IDtOCF / IDtOCC)
    std::optional<qint32> tipoDespesa;  // payables only
    std::optional<qint64> nLDesp;       // payables only: the posting's launch record
    std::optional<qint64> rmr;          // payables only: the receiving protocol of the posting's purchase
    // The fiscal record of the posting's document: on payables the entry of its
    // purchase's receipt, on receivables a document its billing record billed.
    std::optional<qint64> nrFiscal;
    // Receivables only: the posting's billing record (its type IDtFat, its nFat), a
    // billed document of it (NR_FAT) and that document's shipping protocol (RMX).
    std::optional<qint32> tipoFaturamento;
    std::optional<qint64> nrFat;
    std::optional<qint64> nFat;
    std::optional<qint64> rmx;
    QString ordem;                      // "Nr Duplicata", "Nr Fatura", "Razão Social", "Data de Emissão", "Data de Vencto"
    QString cms = QStringLiteral("3");
};

// Most rows a search shows.
inline constexpr int LIMITE_DETALHE = 6000;

// The search's WHERE clause, from the filter, on a statement whose instalment is A1
// and posting A; colunaPagamento is the payment date the date filter "Data Pagto"
// compares. Throws as consultaDetalhe does.
// With somenteVivos only live postings count (SIT_REG 'E'); otherwise every posting
// not deleted.
void condicoesDetalhe(db::Consulta &q, const FiltroDetalhe &f, const QString &colunaPagamento,
                      bool somenteVivos = false);

// The statement of a search: the instalment grid's statement over the side's
// titles and their live settlements, narrowed by the filter, at most
// LIMITE_DETALHE + 1 rows. A date filter that its kind cannot make (a date typed
// only in part) throws std::invalid_argument: the screen checks it first.
db::Consulta consultaDetalhe(const FiltroDetalhe &f);

struct ResultadoDetalhe {
    std::vector<QStringList> linhas; // the grid rows, at most LIMITE_DETALHE
    std::vector<qint32> status;      // each row's status code
    bool haMais = false;             // more rows matched than were listed
};

// Runs a search on "ARVENTIS" and lays its rows out as the grid's layout asks.
ResultadoDetalhe buscarDetalhe(const FiltroDetalhe &f, const QString &leiaute);

// The payable status colours, by the row's status code; nullopt: the normal
// background. The colour is the old 24-bit number, red in the lowest byte.
std::optional<int> corDoStatus(qint32 sps);

// ---- Lookups of the filters ----------------------------------------------------

// The live company with the name the company list shows.
std::optional<qint32> codigoEmpresa(const QString &razaoSocial);
// Codes of a fiscal-note model and of an expense type, by the name the list shows.
std::optional<qint32> codigoModeloNota(const QString &modelo);
std::optional<qint32> codigoTipoDespesa(const QString &tipo);
// The code of an order type among the orders of a side: supplier orders on payables,
// customer orders on receivables; 0 for a name the side's types do not hold.
qint32 codigoTipoOrdem(Lado lado, const QString &tipo);

// A live instalment of the side with that number.
db::Verificacao parcelaDoLado(Lado lado, qint64 numero);

// ---- One instalment ---------------------------------------------------------------

struct ParcelaDetalhe {
    QString DT_EM, NR_PAR, NR_TITULO, NR_LANCAMENTO, SACADOR;
    QString valor, vORIG, vACRE, vDESC, DT_VCTO, DT_DUPLI, DT_PPGTO, DOCUMENTO, OBSERVACAO, STATUS;
    texto::Dinheiro acrescimo, desconto;
};

// The instalment of a live posting of the side, as the display shows it.
std::optional<ParcelaDetalhe> parcelaDetalhe(Lado lado, qint64 numero, const QString &cms);

} // namespace arv::lancamentos::duplifat
