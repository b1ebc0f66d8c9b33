#pragma once

#include "core/db/celulas.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"
#include "finance/postings/panels/paineis_dados.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The data of the collections desk: its two overdue lists as pure statements of a
// typed filter (fixed fragments, every value bound), the rows they give, the status
// a notice writes on a title and the older settlement layout of a title list.
namespace arv::lancamentos::dcc {

using duplifat::Lado;

// Most titles one search lists; a further matching row is only told.
inline constexpr int LIMITE_DCC = 2000;
// Open titles are those at most this status, the last of the desk's own (a
// receivable protested at the notary).
inline constexpr qint32 ULTIMO_STATUS_ABERTO = 799;

// Process of each side, and its side word ("RECEITA" / "DESPESA").
inline constexpr qint32 PRC_RECEITA = 34101;
inline constexpr qint32 PRC_DESPESA = 34102;

// Steps the desk knows by number.
inline constexpr qint32 PASSO_CONSULTAR = 3801;
inline constexpr qint32 PASSO_PROTESTO_RECEITA = 4207;
inline constexpr qint32 PASSO_STATUS_RECEITA = 4208;
inline constexpr qint32 PASSO_ACORDO = 4210;
inline constexpr qint32 PASSO_LISTAS_PROTESTO = 4214;
inline constexpr qint32 PASSO_ACORDO_DESPESA = 4216;
inline constexpr qint32 PASSO_PROTESTO_DESPESA = 4217;

// The invoice list's conditions for which the screen has no control of its own.
enum class OpcaoPesquisa { Nenhuma, Ctrl, OperacaoFinanceira, OrdemCompra };

// What the receivable list narrows by.
struct FiltroFatura {
    paineis::ParteFiltro parte;
    bool pendentes = true;  // "A Pagar": open, status below 799 (protested ones too)
    bool ajustadas = false; // "Pagas": status 933; neither: no status condition
    paineis::Janela janela = paineis::Janela::Vencidas;
    QDate hoje;
    std::optional<duplifat::FiltroData> data; // read only with the window "TUDO"
    std::optional<qint64> nrReceita;
    std::optional<qint64> nrFatura;
    std::optional<texto::Dinheiro> valor;
    bool valorSemTitulo = false; // a value with a third decimal, which no title holds
    std::optional<QDate> emissao;
    std::optional<QDate> vencimento;
    std::optional<qint32> nrNota;
    std::optional<qint32> modeloNota; // only with a note number
    std::optional<QDate> dataNota;

    // Without controls on the desk.
    std::optional<qint64> nrDF;                 // the invoice's note NR_DF
    std::optional<QDate> dtDF;                  // and DT_DF
    std::optional<qint32> idtCtrls;             // billing record's control type
    std::optional<qint64> nrCtrls;              // its control number
    std::optional<qint64> nrErm;                // its shipment protocol
    std::optional<qint64> nrOcc;                // a customer purchase order linked to the revenue
    std::optional<qint32> ccc, ccr, car;        // cost centre, revenue code, collection class
    OpcaoPesquisa opcao = OpcaoPesquisa::Nenhuma;
    QString ctrl;                               // "04-CTRL": the revenue's control text
    std::optional<qint64> nrCtrl;               //   and number
    std::optional<qint32> opfi;                 // "05-OPERACAO FINACEIRA"
    QString ordemCompra;                        // "13-ORDEM COMPRA": the order's text
    std::optional<qint32> sps;                  // one status code
    std::optional<qint32> modeloDigitado;       // a model code typed

    QString ordem; // "Nr Fatura", "Razão Social", "Data de Emissão", "Data de Vencto"; other: none
};

// What the payable list narrows by.
struct FiltroDuplicata {
    std::optional<qint32> passo; // the protest step narrows the status further
    QDate hoje;
    std::optional<duplifat::FiltroData> data;
    paineis::ParteFiltro parte;
    std::optional<qint64> nrDespesa;
    std::optional<qint64> nrDuplicata;
    std::optional<texto::Dinheiro> valor;
    bool valorSemTitulo = false; // a value with a third decimal, which no title holds
    QString ordem; // "Nr Duplicata", "Razão Social", "Data de Emissão", "Data de Vencto"; other: none
};

// Highest status the payable list shows: 731 on the protest step, 750 otherwise.
qint32 statusMaximoDuplicata(std::optional<qint32> passo);

// The statements, at most LIMITE_DCC + 1 rows, each title once. A date filter
// that its kind cannot make throws std::invalid_argument: the desk checks it first.
db::Consulta consultaFaturas(const FiltroFatura &f);
db::Consulta consultaDuplicatas(const FiltroDuplicata &f);

// A list as the grid shows it.
struct Lista {
    db::LinhasSobDemanda linhas;     // at most LIMITE_DCC, in the side's columns, made when read
    bool haMais = false;             // a further title matched
    texto::Dinheiro total;           // the listed titles' values
};

// Runs a list on "ARVENTIS" in the side's normal or detailed layout (the detailed
// columns that no statement feeds stay empty).
Lista listarFaturas(const FiltroFatura &f, bool detalhada);
Lista listarDuplicatas(const FiltroDuplicata &f, bool detalhada);

// Writes a status on the live title of a side in one transaction; false when the
// title is not live (nothing written).
bool gravarStatusTitulo(Lado lado, qint64 numero, qint32 sps);

// ---- The older settlement layout of a title list -------------------------------------

// Columns of the older layout: receivables 0 to 72, payables 0 to 75.
int colunasAntigas(Lado lado);

// The amounts settled against each title in the older bank table, in one grouped
// read: deposits by invoice, withdrawals by bill.
std::map<qint64, texto::Dinheiro> pagosNoBancoAntigo(Lado lado, const std::vector<qint64> &titulos);

struct LinhasAntigas {
    std::vector<QStringList> linhas;
    texto::Dinheiro pago;  // the paid amounts together
    QString ultimoTitulo;  // the number of the last title written
};

// The rows of a title statement in the older layout. Without a side (palavraLado
// neither "RECEITA" nor "DESPESA") only the columns both sides share are written
// and nothing is looked up.
LinhasAntigas linhasAntigas(const db::Resultado &r, const QString &palavraLado, const QString &moedaPadrao,
                            const QString &cotacaoPadrao);

} // namespace arv::lancamentos::dcc
