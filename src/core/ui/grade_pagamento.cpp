/*
 * Lays out two grids, payment and shipment, through one shared helper that clears the grid, sets
 * the headings from a table and puts the current row at 0. No data rows are loaded here, so
 * callers fill the grid after the layout call.
 */
#include "core/ui/grade_pagamento.h"

#include "core/ui/grade.h"

namespace arv::ui {

namespace {

using A = Grade::Alinhamento;

// Every cell text goes, old headings included, before the new ones are laid out.
void montar(Grade &grade, std::span<const Grade::Cabecalho> cabecalhos)
{
    grade.limpar();
    grade.definirCabecalhos(cabecalhos);
    grade.definirLinhaAtual(0);
}

// Position in the table is the column index, so VALOR DO TROCO is column 3; reordering entries
// moves the columns under whoever fills them.
constexpr Grade::Cabecalho kPagamento[] = {
    {u"MEIO DE PAGAMENTO", 2500, A::CentroCentro},
    {u"VALOR DO PAGAMENTO", 2000, A::CentroCentro},
    {u"FORMA DO PAGAMENTO", 2500, A::CentroCentro},
    {u"VALOR DO TROCO", 2000, A::CentroCentro},
};

} // namespace

void AJUSTAR_GRID_PAGAMENTO(Grade &grade)
{
    montar(grade, kPagamento);
}

void MONTAR_GRID_ENVIO(Grade &grade, qint32 idtRMR)
{
    // Built on each call because the fourth heading depends on idtRMR: 12 gives IDPROD, 7 gives
    // OS.
    const Grade::Cabecalho cab[] = {
        {u"Envio", 1000, A::EsquerdaCentro},
        {u"ITEM", 1000, A::CentroCentro},
        {u"SubItem", 1000, A::EsquerdaCentro},
        {idtRMR == 12 ? u"IDPROD" : u"OS", 1000, A::EsquerdaCentro},
        {u"CTRLI", 800, A::CentroCentro},
        {u"SERIE", 1500, A::EsquerdaCentro},
        {u"SERIAL CLIENTE", 2500, A::CentroCentro},
        {u"SIT ITEM", 1500, A::EsquerdaCentro},
        {u"PN CLIENTE", 1400, A::EsquerdaCentro},
        {u"CODIGO", 1200, A::EsquerdaCentro},
        {u"NOME DO PRODUTO", 4000, A::EsquerdaCentro},
        {u"CCSP", 900, A::EsquerdaCentro},
        {u"SETOR", 1000, A::EsquerdaCentro},
        {u"STATUS ARVENTIS", 10000, A::CentroCentro},
    };
    // Read before montar, whose headings bring their own alignment for column 0; a grid with no
    // columns yet has none to read and takes the default.
    const A propria = grade.colunas() > 0 ? grade.alinhamentoColuna(0) : Grade::ALINHAMENTO_PADRAO;
    montar(grade, cab);
    // Column 0 keeps the grid's own alignment.
    grade.definirAlinhamentoColuna(0, propria);
}

} // namespace arv::ui
