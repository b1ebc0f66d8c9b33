#pragma once

#include "core/db/celulas.h"
#include "core/text/dinheiro.h"
#include "reports/billing/faturamento_filtros.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace arv::relatorios::faturamento {

// The cells (or columns) of the two lists: the 16 both begin with, then each
// list's own.
template <typename T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> juntar(const std::array<T, A> &inicio, const std::array<T, B> &resto)
{
    std::array<T, A + B> r{};
    for (std::size_t i = 0; i < A; ++i)
        r[i] = inicio[i];
    for (std::size_t i = 0; i < B; ++i)
        r[A + i] = resto[i];
    return r;
}

// What the count line and the total labels of a list show.
struct Totais {
    qint32 itens = 0;     // each file's service order once; each billed document once
    texto::Dinheiro total; // each file's revenue once; each billed document's billed value (7702)
                           // or revenue (7701) once; a row without a value adds nothing
};

// One search of a billing-file list: its grid rows (the cells of each row made
// when the grid asks for them) and its totals.
struct ResultadoLista {
    db::LinhasSobDemanda linhas;
    Totais totais;
};

// The pending list: 19 cells a row, as the pending grid lays them out.
ResultadoLista listarPendentes(const FiltrosFaturamento &f);
// The detail list: 26 cells a row.
ResultadoLista listarDetalhe(const FiltrosFaturamento &f);
// The billed documents and the fiscal billing records: 28 cells a row, the first
// the row's item number.
ResultadoLista listarFaturados(const FiltrosFaturamento &f);
ResultadoLista listarFiscal(const FiltrosFaturamento &f);

// The return status of a billed document from its fiscal record's pre-invoice
// kind: "GOOD-OK" (1, 6, 7), "DIV REPARADO" (4), "OUTROS"; empty without one.
QString statusDevolucao(const std::optional<QString> &prnf);

} // namespace arv::relatorios::faturamento
