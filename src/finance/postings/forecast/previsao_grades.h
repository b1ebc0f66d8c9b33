#pragma once

#include "core/db/resultado.h"
#include "core/ui/grade.h"
#include "finance/postings/forecast/previsao_dados.h"

#include <QStringList>

#include <span>

// The grids of the payment forecast screen: their columns and what a row shows.
namespace arv::lancamentos::previsao::grades {

// The selection grid GRIDDADOS (51 columns; 0 is the mark "SIM").
std::span<const ui::Grade::Cabecalho> colunasSelecao();
// The pending-invoice spreadsheet GRIDRELDADOS in the standard model (50 columns).
std::span<const ui::Grade::Cabecalho> colunasPendentes();
// The forecast report GRIDRELATORIO (14 columns).
std::span<const ui::Grade::Cabecalho> colunasRelatorio();
// The matching grid of an imported schedule GRIDIMPORTA (7 columns).
std::span<const ui::Grade::Cabecalho> colunasImportacao();
// The billed items of an invoice statement GRIDRELFAT (9 columns).
std::span<const ui::Grade::Cabecalho> colunasExtrato();

// Columns of the grids the actions read.
namespace sel {
inline constexpr int SEL = 0, FATURA = 1, VENCTO = 3, VL_FATURAMO = 4, VL_FATURA = 7, NR_RECEITA = 37;
}
namespace rel {
inline constexpr int FATURA = 0, NR_NFFAT = 1, DT_NFFAT = 2, VENCTO = 3, VL_FATURA = 4, DOCUMENTO = 5,
                     DATA_PREV = 6, DADOS_AD = 7, NR_DF = 8, DT_DF = 9, NR_PREVPAG = 13;
}
namespace imp {
inline constexpr int SEL = 0, FATURA = 1, VL_FATURA = 2, IR_CLIENTE = 5, DT_VCTO = 6;
}

// "SIM": the mark of a ticked row, exactly so.
inline const QString kMarca = QStringLiteral("SIM");

// A number in nine digits with leading zeros; empty for no number.
QString noveDigitos(const db::Campo &c);
// A date stored "YYYY-MM-DD" as "DD/MM/YYYY"; empty for none.
QString dataTela(const db::Campo &c);
// An amount "##,###,##0.00"; empty (or `seNulo`) for none.
QString dinheiroTela(const db::Campo &c, const QString &seNulo = QString());
// A quotation "##0.000"; empty for none.
QString cotacaoTela(const db::Campo &c);
// The note number with the prefix of its model: "NFSe .: " for 2, "NFe .: " for 1.
QString notaComModelo(const db::Campo &numero, const db::Campo &modelo);
// The billed value per item: the total divided by the item count, "0,00" when
// either is missing or the count is 0.
QString valorPorItem(const db::Campo &total, const db::Campo &itens);
// The return state of a fiscal document's PRNF.
QString statusDevolucao(const db::Campo &prnf);

// The 51 cells of a selection row (column 0 empty).
QStringList celulasSelecao(const db::Linha &l);
// The 14 cells of a report row.
QStringList celulasRelatorio(const db::Linha &l);
// The 7 cells of a matching line: ticked when it found an open instalment.
QStringList celulasImportacao(const LinhaCasada &l);
// The 9 cells of a statement item.
QStringList celulasExtrato(const db::Linha &l);

// The pending-invoice grid laid out afresh, empty, in the standard model or the
// KUV layout.
void ajustarPendentes(ui::Grade &pendentes);
void ajustarPendentesKuv(ui::Grade &pendentes);
// The customised model: the one column its legend names, "NR RECEITA".
void ajustarPendentesPersonalizada(ui::Grade &pendentes);
// The marked rows of the selection grid added to the pending-invoice grid as laid
// out above: the standard model numbers them in column 0 and takes columns 1 to
// 49 as they are; the KUV layout takes its 14 columns from theirs.
void copiarPendentes(const ui::Grade &selecao, ui::Grade &pendentes);
void copiarPendentesKuv(const ui::Grade &selecao, ui::Grade &pendentes);
void copiarPendentesPersonalizada(const ui::Grade &selecao, ui::Grade &pendentes);

} // namespace arv::lancamentos::previsao::grades
