#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/ui/grade.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"

#include <span>

// The detail query's listings of one side in a layout of that side's own: the
// payable bills in 17 columns (36 detailed), the receivable invoices in 33 (54
// detailed), each narrowed by the same filter as the combined search.
namespace arv::lancamentos::duplifat {

// Most rows each listing shows.
inline constexpr int LIMITE_LADO_PAGAR = 4000;
inline constexpr int LIMITE_LADO_RECEBER = 2000;
int limiteDoLado(Lado lado);

// The side's headings, widths and alignments, normal or detailed.
std::span<const ui::Grade::Cabecalho> colunasDoLado(Lado lado, bool detalhada);

// The side's statement, narrowed by the filter (its side chosen by f.lado), at
// most the side's limit + 1 rows. Paid bills come once per payment row when paid
// titles are asked for; the posting's first fiscal note and first order name them.
db::Consulta consultaDoLado(const FiltroDetalhe &f);

// One listed title in its side's columns (the normal part), from a row that names
// the columns these statements select; the collections desk lays its lists out alike.
QStringList linhaPagar(const db::Linha &l, bool pagamentos, int colunas);

// Where each field of a receivable row stands in a result, found once for all its
// rows (a list of thousands reads its fields by position, not by name); a column
// the statement lacks is the statement's fault and fails as a read by name does.
class CamposReceber {
public:
    explicit CamposReceber(const db::Resultado &r);
    const db::Campo &operator()(const db::Linha &l, int campo) const { return l.campo(posicoes_[campo]); }
    enum Campo {
        NR_FATURA, NR_PAR, TIPO_RS, cRS, RAZAO_SOCIAL, DT_VCTO, vFATURA, MOEDA_ORIGINAL, INDICE, NR_NFFat, mDFat,
        DT_NFFat, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, OCC, TIPO_CTRLS, NR_CTRLS, NR_ERM, DT_FIN, PRC_ERM,
        OBSERVACAO, DT_PPGTO, IR_CLIENTE, CCSP, STATUS, kCampos
    };

private:
    int posicoes_[kCampos];
};
QStringList linhaReceber(const db::Linha &l, const CamposReceber &k, int colunas);

// Runs the side's listing on "ARVENTIS": the rows in the side's columns (the
// normal part; detailed columns stay empty), each row's status code, and whether
// more rows matched than the limit.
ResultadoDetalhe listarDoLado(const FiltroDetalhe &f, bool detalhada);

} // namespace arv::lancamentos::duplifat
