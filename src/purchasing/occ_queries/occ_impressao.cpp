/*
 * Prints two listings from grids that are already filled, the item detail of an order and the list
 * of orders, without reading data itself. Each one opens the page header and title block, writes
 * its own heading lines straight to the page writer, then gives the listing a section of column
 * headings and a callback that prints one grid row. The listing and the direct writes share the
 * same writer, so the order of the calls is the order on paper. A heading and its value line up
 * because both name the same column number. Closing the listing yields the return value.
 */
#include "purchasing/occ_queries/occ_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/print/moldura.h"
#include "core/ui/grade.h"

namespace arv::compras::occ {

namespace {

using impressao::EscritorPagina;
using impressao::Linha;
using impressao::Listagem;
using impressao::Secao;

// Page 1 takes 38 rows under its title block, each later page 53: these listings count
// the row that broke the page as that page's first line, where the general ones start
// it at 0 and take 54.
constexpr impressao::Orcamento kOrcamento{38, 53};

// Page header and title block of both listings.
Listagem abrir(EscritorPagina &e, const DadosListagem &d, const QString &codigo)
{
    impressao::DefinicaoListagem def;
    def.empresa = d.empresa;
    def.codigo = codigo;
    def.orcamento = kOrcamento;
    // The definition is moved into the listing here, so its fields have to be set above this line.
    // The title block comes after the opening because it stands under the page header.
    Listagem p(e, std::move(def));
    p.abrir();
    p.blocoTitulo(d.relatorio);
    return p;
}

} // namespace

// With unidades null the listing ends after the items and a closing rule; with a grid, a second
// section with its own headings follows in the same listing, so both count towards one page total.
int RELATORIO_OCC_DETALHEe(EscritorPagina &e, const DadosListagem &d, const ui::Grade &itens,
                           const ui::Grade *unidades)
{
    Listagem p = abrir(e, d, QStringLiteral("0058-RDPDREPARORS"));
    e.imprimirNaColuna(2, QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial, Linha::Terminada);
    e.imprimirNaColuna(2, QStringLiteral("OCC.:") + d.occ + QStringLiteral("    NR OCC >") + d.nrOcc, Linha::Terminada);
    // The font changes after the two identification lines, so the item count at column 175 is the
    // first text in bold Arial 8.
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    e.imprimirNaColuna(175, d.contagemItens, Linha::Terminada);

    // The text "1" gives product headings at columns 18, 38 and 60; another value, or an empty
    // one, gives family headings. The cells printed below are 3, 4 and 5 in both cases, so the
    // grid must have been filled for the same tfop or the values stand under the wrong titles.
    const bool produto = d.tfop == u"1";
    Secao secaoItens;
    // These column numbers are repeated in the row callback below. Moving a column means changing
    // both places, for example 110 for VL.SERV here and for cell 6 there.
    secaoItens.titulos = {{0, QStringLiteral("Item")},
                          {9, QStringLiteral("IDpOCC")},
                          {18, produto ? QStringLiteral("PN CLIENTE") : QStringLiteral("cFamProd")},
                          {38, produto ? QStringLiteral("CODIGO") : QStringLiteral("FAMILIA")},
                          {60, produto ? QStringLiteral("NOME PRODUTO") : QStringLiteral("NOME FAMILIA")},
                          {110, QStringLiteral("VL.SERV")},
                          {122, QStringLiteral("VL.VENDA")},
                          {134, QStringLiteral("VL.FAT")},
                          {146, QStringLiteral("QTDE")},
                          {156, QStringLiteral("QTDE FAT")},
                          {170, QStringLiteral("QTDE LSTR")},
                          {184, QStringLiteral("QTDE CANC")},
                          {198, QStringLiteral("QTDE SURG")}};
    // The first page's item headings stand between "--" rules, the later pages' between "-.-".
    secaoItens.regra = QStringLiteral("--");
    secaoItens.regraNaQuebra = QStringLiteral("-.-");
    p.secao(std::move(secaoItens));
    // The row count is one below the grid's total, so a grid of 11 rows asks for 10 detail lines.
    p.detalhe(itens.linhas() - 1, [&](int r) {
        // The print order is not the cell order: cell 2 goes before cell 1, cell 14 before cell
        // 13, and cell 12 is not printed. The name is cut to 40 characters because it starts at
        // column 60 and VL.SERV follows at 110.
        impressao::imprimirCampos(e, {{0, itens.texto(r, 2)},
                                      {9, itens.texto(r, 1)},
                                      {18, itens.texto(r, 3)},
                                      {38, itens.texto(r, 4)},
                                      {60, itens.texto(r, 5).left(40)},
                                      {110, itens.texto(r, 6)},
                                      {122, itens.texto(r, 7)},
                                      {134, itens.texto(r, 8)},
                                      {146, itens.texto(r, 9)},
                                      {156, itens.texto(r, 10)},
                                      {170, itens.texto(r, 11)},
                                      {184, itens.texto(r, 14)},
                                      {198, itens.texto(r, 13)}});
    });
    // Ends the current line, so that the closing rule or the units' headings start on a new one.
    e.terminarLinha();
    // The units' own heading block opens with its rule: one rule between the sections.
    if (!unidades)
        impressao::IMPRIMIR_LINHA(e, QStringLiteral("-.-"));
    if (unidades) {
        Secao secaoUnidades;
        // No rule text is set for this section, so it keeps the defaults of Secao, unlike the
        // items' section.
        secaoUnidades.titulos = {{0, QStringLiteral("Item")},
                                 {9, QStringLiteral("SubItem")},
                                 {19, QStringLiteral("NOTA ENTRADA")},
                                 {40, QStringLiteral("OS")},
                                 {50, QStringLiteral("Descrição do Produto")},
                                 {90, QStringLiteral("PN CLIENTE")},
                                 {114, QStringLiteral("NR FAT")},
                                 {122, QStringLiteral("nFat")},
                                 {130, QStringLiteral("VL.SERV")},
                                 {140, QStringLiteral("VL.VDA")},
                                 {150, QStringLiteral("VL.OC")},
                                 {160, QStringLiteral("NOTA SAIDA")},
                                 {188, QStringLiteral("NOTA FATURA")}};
        // The units go on counting on the page where the items ended.
        p.secao(std::move(secaoUnidades));
        p.detalhe(unidades->linhas() - 1, [&](int r) {
            // A row without its item counts as a line and is not printed.
            if (unidades->texto(r, 1).isEmpty())
                return;
            // Cells 4, 10, 11 and 16 are not printed, and the document and OS columns come from
            // cells 17 and 15. The description is cut to 30 characters, since it starts at column
            // 50 and the part number at 90.
            impressao::imprimirCampos(e, {{0, unidades->texto(r, 1)},
                                          {9, unidades->texto(r, 2)},
                                          {19, unidades->texto(r, 17)},
                                          {40, unidades->texto(r, 15)},
                                          {50, unidades->texto(r, 5).left(30)},
                                          {90, unidades->texto(r, 3)},
                                          {114, unidades->texto(r, 12)},
                                          {122, unidades->texto(r, 9)},
                                          {130, unidades->texto(r, 6)},
                                          {140, unidades->texto(r, 7)},
                                          {150, unidades->texto(r, 8)},
                                          {160, unidades->texto(r, 13)},
                                          {188, unidades->texto(r, 14)}});
        });
    }
    return p.fechar();
}

int RELATORIO_CSTA_DUPLICATA_GERAL_PDTE(EscritorPagina &e, const DadosListagem &d, const ui::Grade &ordens)
{
    Listagem p = abrir(e, d, QStringLiteral("0208-RFOCCPDTERS"));
    e.imprimirNaColuna(0, QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial, Linha::Terminada);
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    // An empty text means there is no date filter to describe, and then nothing is printed for it.
    const QString filtro = impressao::textoFiltroData(d.tipoData, d.colunaData, d.data, d.inicio, d.fim);
    if (!filtro.isEmpty())
        e.imprimir(filtro);
    // The code decides whether the status appears, but the text is what gets printed; both must
    // come from the same pick on the screen.
    if (!d.sps.isEmpty())
        e.imprimir(QStringLiteral("SPS .:") + d.status, Linha::Terminada);
    p.linhaRelatorio(d.acao, d.listaRelatorio, d.agrupamento, d.ordenar, d.contagemOrdens);

    Secao secao;
    secao.titulos = {{0, QStringLiteral("Item")},
                     {6, QStringLiteral("OCC")},
                     {20, QStringLiteral("TIPO")},
                     {35, QStringLiteral("NR OCC")},
                     {100, QStringLiteral("Valor")},
                     {115, QStringLiteral("Validade")},
                     {130, QStringLiteral("PN CLIENTE")},
                     {165, QStringLiteral("QTDE")},
                     {175, QStringLiteral("ATDE")},
                     {185, QStringLiteral("PDTE")},
                     {195, QStringLiteral("PRAZO VAL")}};
    p.secao(std::move(secao));
    // The running number is the grid row: a skipped row leaves a gap in it.
    p.detalhe(ordens.linhas() - 1, [&](int r) {
        if (ordens.texto(r, 1).isEmpty())
            return;
        // The highest cell read is 25, so the grid has to hold the 29-cell rows of
        // listarOrdensRelatorio; the 16-cell consult list is too short. The order number is cell 0
        // although it prints fourth. Row 3 prints its running number as " 3 ".
        impressao::imprimirCampos(e, {{0, u' ' + QString::number(r) + u' '},
                                      {6, ordens.texto(r, 1)},
                                      {20, ordens.texto(r, 2)},
                                      {35, ordens.texto(r, 0)},
                                      {100, ordens.texto(r, 13)},
                                      {115, ordens.texto(r, 4)},
                                      {130, ordens.texto(r, 25)},
                                      {165, ordens.texto(r, 18)},
                                      {175, ordens.texto(r, 19)},
                                      {185, ordens.texto(r, 20)},
                                      {195, ordens.texto(r, 24)}});
    });
    return p.fechar();
}

} // namespace arv::compras::occ
