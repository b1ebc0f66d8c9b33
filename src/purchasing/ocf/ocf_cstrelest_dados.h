#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The supplier purchase-order query and report: its search as a pure function of
// a typed filter (fixed fragments, every value bound), and the rows it lays out.
// Reads only.
namespace arv::compras::cstrelest {

// A number box's text as a 32-bit whole number (what an order, protocol or
// document number column holds); nullopt for anything else.
std::optional<qint32> numero32(const QString &texto);
inline constexpr QStringView kNumeroInvalido = u"NUMERO INVÁLIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO";

// "NR CTRL", "RAZÃO SOCIAL", "EMISSÃO"; no word: the server's order.
enum class Ordem { Nenhuma, NrCtrl, RazaoSocial, Emissao };
std::optional<Ordem> ordemDoTexto(QStringView texto);

// The groupings of the synthetic report, in the order of their boxes.
enum class Agrupamento { NotaFiscal, Ccsp, Status, OperacaoFinanceira, RazaoSocial, Produto };
// The grid column of a grouping.
QString tituloAgrupamento(Agrupamento a);

// Everything a search narrows by; an empty field adds nothing.
struct FiltroCstRelEst {
    // The supplier: its own code, or for a branch its head office's.
    std::optional<qint32> crs;
    std::optional<qint32> cmz;
    // "DATA EMISSÃO" on the order's emission date; no kind, no condition.
    texto::EntradasFiltroData datas;
    QDate hoje;
    // Page "Pesquisar".
    std::optional<qint32> idtOcf;   // order type
    std::optional<qint32> nrOcf;    // order number
    std::optional<qint32> codProd;  // a product of the order's item lines
    std::optional<qint32> nrNfe;    // NF-e of the order's goods receipts
    std::optional<QDate> dataNfe;
    // Page "Compras".
    std::optional<qint32> rmr;      // receiving protocol of a goods receipt
    std::optional<qint32> nrFiscal; // fiscal entry of a goods receipt
    // Page "Financeiro": the order's payables.
    std::optional<qint32> nLDesp;
    std::optional<qint32> nrDespesa;
    std::optional<qint32> nrCpra;
    // Page "Outros Filtros".
    std::optional<qint32> sps;      // status of the supplier-order link
    std::optional<qint32> cus;      // who recorded the order
    std::optional<qint32> ccc;      // cost centre, spending group and expense type of its CCSP
    std::optional<qint32> cgd;
    std::optional<qint32> tpd;
    Ordem ordem = Ordem::Emissao;
    // "Sintetico": one row per combination of the groupings with its count of orders.
    bool sintetico = false;
    std::vector<Agrupamento> agrupamentos;
};

// The groupings a synthetic search keeps: those ticked, less each one that a
// search criterion already fixes (the supplier, the status, the product, the
// NF-e or fiscal number), in the order of the boxes.
std::vector<Agrupamento> agrupamentosValidos(const FiltroCstRelEst &f);

// The statement: one row per order and supplier-order link (one when it has
// none), or in the synthetic layout one row per grouping with QTDE. A date filter
// whose inputs make no date throws std::invalid_argument: the screen checks it first.
db::Consulta consultaCstRelEst(const FiltroCstRelEst &f);

// The analytic grid's 16 columns.
QStringList titulosAnalitico();
// The synthetic grid's columns: the kept groupings, then "QTDE".
QStringList titulosSintetico(const FiltroCstRelEst &f);

// Runs the search on "ARVENTIS" and lays its rows out as the grid shows them. No row limit.
std::vector<QStringList> buscarCstRelEst(const FiltroCstRelEst &f);

// The product search of the product filter: a live product whose code, name or
// customer part number is the whole text typed, of commerce ("E") or service
// ("S") stock; the first row read.
enum class BuscaProduto { Codigo, Nome, PnCliente };
struct ProdutoAchado {
    QString CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE;
    bool comNome = false, comPn = false; // the column held a value, even an empty one
};
std::optional<ProdutoAchado> localizarProduto(BuscaProduto busca, const QString &texto, bool comercio);

} // namespace arv::compras::cstrelest
