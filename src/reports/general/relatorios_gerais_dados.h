#pragma once

#include "core/db/consulta.h"
#include "core/text/filtro_data.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::relatorios::gerais {

// Report codes of the fiscal entry step.
inline constexpr QStringView kDocumentosEntrada = u"12";
inline constexpr QStringView kItensEntrada = u"13";
inline constexpr QStringView kMovimentoEstoque = u"30";
// The one step of the screen that searches and prints.
inline constexpr qint32 kPseEntradaFiscal = 7590;

// What the fiscal entry searches read of the screen, as values.
struct FiltroEntradaFiscal {
    // The date block: legenda is the date the filter applies to ("EMISSÃO PRNF" the
    // fiscal record's own date, "EMISSÃO DF" the fiscal document's).
    texto::EntradasFiltroData datas;
    partes::ParteFiltro parte;       // none, one party, or a head office with its branches
    std::optional<qint32> rmr;       // the receipt behind the record
    bool terceiros = true;           // suppliers' NF-e; false: the company's own
    std::optional<qint32> nrDF;      // the fiscal document's number
    std::optional<QDate> dtDF;       // and its date
    std::optional<qint32> codprod;   // a product among the items
    std::optional<qint32> te;        // the stock type of the receipt's purchase; none: any
    QString ordenar;                 // "NR FISCAL", "NOTA FISCAL" or "NOME"
};

// The fiscal document table the filter reads: suppliers' NF-e or the company's own.
QString tabelaDocumento(const FiltroEntradaFiscal &f);
// The conditions every fiscal entry search shares, on the record A, its receipt link B
// and its document K: live record, date, party, receipt, document number and date.
// False when the date inputs make no filter.
bool condicoesComuns(db::Consulta &q, const FiltroEntradaFiscal &f);

// The statements, every value bound; nothing when the date inputs make no filter.
std::optional<db::Consulta> consultaDocumentosEntrada(const FiltroEntradaFiscal &f);
std::optional<db::Consulta> consultaItensEntrada(const FiltroEntradaFiscal &f);

// A loader's rows as the grid shows them, and how many rows were read (rows that
// repeat, once for each volume, access key, purchase or stock entry, each count).
struct Resultado {
    std::vector<QStringList> linhas;
    qint32 quantidade = 0;
};
// 21 cells a row, in the grid's column order.
Resultado listarDocumentosEntrada(const FiltroEntradaFiscal &f);
Resultado listarItensEntrada(const FiltroEntradaFiscal &f);

// ---- The purchases list -----------------------------------------------------------
struct FiltroCompras {
    std::optional<qint32> crs;       // the party
    std::optional<texto::EntradasFiltroData> datas; // the date block, when shown
    std::optional<qint32> nrNFE;     // the invoice number
    QString ordenar;                 // "NR COMPRA", "VENCIMENTO", "NOME", "EMISSÃO"
    bool normal = true;              // the grid kind "NORMAL": the purchase's cells; else only the item number
};
std::optional<db::Consulta> consultaCompras(const FiltroCompras &f, QDate hoje);
// 16 cells a row.
std::vector<QStringList> listarCompras(const FiltroCompras &f, QDate hoje);

// ---- The screen's look-ups --------------------------------------------------------
// The model row the fiscal-document box starts on: the NF-e's name as the model list
// has it (the screen's own name for it when the list holds it).
QString modeloNfe(const QStringList &modelos);

} // namespace arv::relatorios::gerais
