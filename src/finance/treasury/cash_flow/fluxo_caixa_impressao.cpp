/*
 * Lays a cash-flow report out on the narrow page: the period, the rows of figures, then each list
 * under a rule with its own headings and total. The texts arrive ready formatted in
 * RelatorioFluxo, and nothing is computed or checked here.
 */
#include "finance/treasury/cash_flow/fluxo_caixa_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/folha_estreita.h"

namespace arv::tesouraria::fluxo {

namespace {

using impressao::EscritorPagina;

const QString kTitulo = QStringLiteral("FLUXO DE CAIXA");
const QString kCodigo = QStringLiteral("FLUXO CAIXA");

// Columns of the narrow page.
constexpr int kColunaValor = 22;
constexpr int kColunaDireita = 50;
constexpr int kColunaValorDireita = 72;
constexpr int kColunaNome = 40;

} // namespace

void IMPRIMIR_FLUXO(EscritorPagina &e, const RelatorioFluxo &r, const QString &versao)
{
    impressao::FolhaEstreita p(e, kTitulo, kCodigo, versao);
    p.comecar(9);
    p.linha({{0, r.periodo}});
    p.regua();
    // value() gives an empty text past the end of a row, so a row with only a left caption and
    // value prints with its right half blank instead of failing.
    for (const QStringList &f : r.figuras)
        p.linha({{0, f.value(0)}, {kColunaValor, f.value(1)}, {kColunaDireita, f.value(2)},
                 {kColunaValorDireita, f.value(3)}});
    for (const RelatorioFluxo::Secao &s : r.secoes) {
        p.regua();
        p.linha({{0, s.titulo}});
        p.linha({{0, QStringLiteral("DATA")}, {14, QStringLiteral("VALOR")}, {kColunaNome, QStringLiteral("RAZÃO SOCIAL")}});
        for (const QStringList &l : s.linhas)
            p.linha({{0, l.value(0)}, {14, l.value(1)}, {kColunaNome, l.value(2)}});
        p.linha({{0, QStringLiteral("TOTAL R$")}, {14, s.total}});
    }
    p.terminar();
}

} // namespace arv::tesouraria::fluxo
