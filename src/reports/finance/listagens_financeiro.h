#pragma once

#include "reports/finance/relatorio_receita.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

// The finance query's printed listings: the pending bills and invoices of its
// consultations, printed from the grid the last search filled, and the billing
// pendency of the receivables report, from its grid or month by month.
namespace arv::relatorios::financeiro {

enum class ListagemFinanceira {
    DuplicataGeral,   // RELATORIO_CSTA_DUPLICATA_GERAL_PDTE
    DuplicataRazao,   // RELATORIO_CSTA_DUPLICATA_RAZAO_PDTE
    FaturaGeral,      // RELATORIO_CSTA_FATURA_GERAL_PDTE
    FaturaRazao,      // RELATORIO_CSTA_FATURA_RAZAO_PDTE
    FaturaRazaoValor, // RELATORIO_CSTA_FATURA_RAZAO_VALOR
    FaturaControle,   // RELATORIO_CSTA_FATURA_PDTE_CTRLS
    FaturaOrdem,      // RELATORIO_CSTA_FATURA_PDTE_OCC
    FaturaValor,      // RELATORIO_CSTA_FATURA_VALOR
    Pendencia,        // RELATORIO_PDCIA_FATLOG_FATURAMENTO
    PendenciaMes,     // RELATORIO_PDCIA_FATLOG_FATURAMENTO_MES
};

// The name and error tag a listing's failures are recorded under.
struct IdentidadeListagem {
    QString nome;
    QString etiqueta;
};
IdentidadeListagem identidade(ListagemFinanceira l);

// The grouping word of a print: "RAZAO" for a party chosen, "RAZAO+NOTA" with a
// billing note typed too; without a party "NOTA" or "GERAL".
QString agrupamentoDe(bool razao, bool nota);

// What the print button prints in the screen's state; none where nothing prints.
struct EstadoImpressao {
    qint32 prc = 0;
    qint32 pse = 0;
    QString agrupamento;
    bool pendentes = false;    // "A Pagar" ticked
    bool ermDigitado = false;  // the exit-control protocol typed
    bool valorDigitado = false; // the value searched typed: the party's listing by value
    bool analitico = true;     // "Analitico" (else "Sintetico")
};
std::optional<ListagemFinanceira> listagemDaImpressao(const EstadoImpressao &s);

// What a listing prints of the screen besides its rows, as the screen shows it.
struct TelaListagem {
    QString empresa;
    QString acao;        // CMBSEL
    QString relatorio;   // CMBRELATORIO
    QString agrupamento; // the grouping word
    QString ordenar;     // CMBORDENAR
    QString opcao;       // CMBOPCAO_PESQUISA
    QString tipoData, colunaData, data, inicio, fim; // CMBDATA, CMBFILTRO, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString contagem;    // LBLITENSELECIONADOS
    QString total;       // LBLTOTAL
    QString razaoSocial; // LBLRAZAOSOCIAL
    QString notaFatura;  // TXTNR_NFFAT
    QString dataNotaFatura = QStringLiteral("__/__/____"); // MSKDT_NFFAT, with its mask
    QString erm;         // TXTNR_ERM
    QString ordemCompra; // TXTOC
    QString valor;       // TXTvDuplFat
    bool pagas = false;  // "Pagas" ticked: the paid columns
    bool detalhada = false; // the grid's "DETALHADA" layout
};

// Prints one of the listings of the grid's rows (every one but the month listing).
// Returns the pages printed.
int imprimirListagem(impressao::EscritorPagina &e, ListagemFinanceira l, const TelaListagem &t,
                     const ui::Grade &grade);

// The billing pendency month by month: each month's line with its subtotal, then its
// groups. A page breaks between months only.
int imprimirPendenciaMes(impressao::EscritorPagina &e, const TelaListagem &t, const std::vector<MesPendencia> &meses);

} // namespace arv::relatorios::financeiro
