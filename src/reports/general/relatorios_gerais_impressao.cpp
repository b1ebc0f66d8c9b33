/*
 * Chooses and prints the listings of the fiscal entry reports and of the stock movement.
 * agrupamentoDe turns three filter flags into a grouping word, listagemDe looks that word up
 * together with the report code in a fixed table, and imprimirListagem prints the chosen columns
 * with the subject lines the word names. The column tables point at the screen grid by column
 * number, so they must agree with the order in which the screen builds its grids. The listings are
 * constant and shared, and the pointers handed out lead into them, so callers must not free them.
 */
#include "reports/general/relatorios_gerais_impressao.h"

#include "core/print/escritor_pagina.h"

#include <QStringList>

namespace arv::relatorios::gerais {

namespace {

// The document listings: columns by grouping.
const std::vector<ColunaGrade> kDocumentosGeral = {
    {0, u"Item"},           {6, u"NR FISCAL", 0},  {18, u"RMR", 1},
    {25, u"EMISSAO", 2},    {40, u"RAZAO SOCIAL", 4, 42}, {97, u"NFe", 5},
    {110, u"DATA NF", 6},   {122, u"NATUREZA DE OPERAÇÃO", 7, 32}, {168, u"AAMM", 10},
    {175, u"OFE", 9},       {180, u"SITDF", 8, 10}, {195, u"FINALIDADE", 11},
};
// The number after a heading is the grid column it prints, counted from 0: STATUS takes 20, the
// last of the screen's 21 document columns. RAZAO SOCIAL is left out because this grouping prints
// linhaRazao as a subject line.
const std::vector<ColunaGrade> kDocumentosRazao = {
    {0, u"Item"},          {6, u"NR FISCAL", 0}, {18, u"RMR", 1},   {25, u"EMISSAO", 2},
    {40, u"NOTA FISCAL", 5}, {55, u"DATA NF", 6}, {70, u"NATUREZA DE OPERAÇÃO", 7, 50},
    {135, u"AAMM", 10},    {143, u"OFE", 9},     {150, u"STATUS", 20},
};
const std::vector<ColunaGrade> kDocumentosRazaoNota = {
    {0, u"Item"},            {6, u"NR FISCAL", 0}, {18, u"RMR", 1}, {25, u"EMISSAO", 2},
    {40, u"NOTA FISCAL", 5}, {55, u"DATA NF", 6},  {70, u"NATUREZA DE OPERAÇÃO", 7, 60},
    {135, u"STATUS", 20},
};

// The item listings: the first six columns are common.
std::vector<ColunaGrade> itens(std::initializer_list<ColunaGrade> resto)
{
    // Columns passed in resto have to start past Data Nf at 51; the tables below begin at 63.
    std::vector<ColunaGrade> c = {{0, u"Item"},       {6, u"NR FISCAL", 0}, {18, u"RMR", 1},
                                     {25, u"Emissão", 2}, {38, u"Nota Fiscal", 5}, {51, u"Data Nf", 6}};
    c.insert(c.end(), resto);
    return c;
}
// Five columns join the common six, eleven in all. Nome Produto reads grid column 8, the product
// description in the item grid.
const std::vector<ColunaGrade> kItensGeral =
    itens({{63, u"Razão Social", 4, 44}, {120, u"Codigo", 7}, {130, u"Nome Produto", 8, 47}, {193, u"Qtde", 9},
           {201, u"Vl.Unitario", 10}});
const std::vector<ColunaGrade> kItensRazao =
    itens({{63, u"Codigo", 7}, {73, u"Nome Produto", 8, 90}, {193, u"Qtde", 9}, {201, u"Vl.Unitario", 10}});
// No product columns here: the PRODUTO subject line already gives code and name. NOTA+PRODUTO
// shares this table.
const std::vector<ColunaGrade> kItensProduto =
    itens({{63, u"Razão Social", 4}, {193, u"Qtde", 9}, {201, u"Vl.Unitario", 10}});
// Supplier and product both stand in the subject lines, which leaves room for the values in grid
// columns 11 to 13 and the details in 15 to 17.
const std::vector<ColunaGrade> kItensRazaoProduto =
    itens({{63, u"Qtde", 9}, {73, u"Vl.Unitario", 10}, {85, u"NCM", 15}, {95, u"Orig", 16}, {100, u"VL.Desc", 11},
           {112, u"VL.Frete", 12}, {124, u"VL.Outros", 13}, {136, u"DT.EPE", 17}});

// The stock movement: the grid's "ITEM" is the row's own number.
const std::vector<ColunaGrade> kMovimentoEstoque = {
    {0, u"Item", 0},         {6, u"CODIGO", 1},       {17, u"PN CLIENTE", 2}, {42, u"DESCRIÇÃO PRODUTO", 3, 39},
    {92, u"QTDE", 4, 10},    {100, u"CTRL", 6},       {108, u"NR CTRL", 7, 32}, {118, u"CLIENTE", 8, 37},
    {156, u"NR DF", 9},      {168, u"DATA DF", 10, 10}, {180, u"PEDIDO CLIENTE", 11}, {200, u"POSIÇÃO", 5},
};
// Kept out of the table in listagens because report 30 takes it for every grouping. The closing
// true sets documentoMovimento.
const ListagemEntrada kListagemMovimento = {{u"RELATORIO_AQVDAMOVE", u"F-0550-00070", u"0005-REAVMES", true,
                                             kMovimentoEstoque},
                                            true};

// cREL and agrupamento together are the key. Both are compared whole, so a word in another order,
// such as NOTA+RAZAO, finds nothing.
struct Entrada {
    QStringView cREL;
    QStringView agrupamento;
    ListagemEntrada listagem;
};

const std::vector<Entrada> &listagens()
{
    // Built on the first call and never changed afterwards, which keeps the addresses listagemDe
    // returns valid. Report 13 has all eight groupings; report 12 has only the four without
    // PRODUTO, so a product chosen with it finds no listing.
    static const std::vector<Entrada> t = {
        {u"12", u"GERAL", {{u"RELATORIO_ENTRADA_DF", u"F-0550-00050", u"0006-RFEDF", true, kDocumentosGeral}}},
        {u"12", u"NOTA", {{u"RELATORIO_ENTRADA_DF_NOTA", u"F-0550-00060", u"0007-RFEDFNF", true, kDocumentosGeral}}},
        {u"12", u"RAZAO", {{u"RELATORIO_ENTRADA_DF_RAZAO", u"F-0550-00051", u"0008-RFEDFRZ", false, kDocumentosRazao}}},
        {u"12", u"RAZAO+NOTA",
         {{u"RELATORIO_ENTRADA_DF_RAZAO_NOTA", u"F-0550-00052", u"0009-RFEDFRZNF", true, kDocumentosRazaoNota}}},
        {u"13", u"GERAL", {{u"RELATORIO_ENTRADA_RELNOTA", u"F-0550-00058", u"0010-RFEDFRELNF", false, kItensGeral}}},
        {u"13", u"NOTA",
         {{u"RELATORIO_ENTRADA_RELNOTA_NOTA", u"F-0550-00056", u"0011-RFEDFRELNFNOTA", false, kItensGeral}}},
        {u"13", u"RAZAO",
         {{u"RELATORIO_ENTRADA_RELNOTA_RAZAO", u"F-0550-00057", u"0012-RFEDFRELNFRZ", false, kItensRazao}}},
        {u"13", u"PRODUTO",
         {{u"RELATORIO_ENTRADA_RELNOTA_PRODUTO", u"F-0550-00055", u"0013-RFEDFRELNFPROD", false, kItensProduto}}},
        {u"13", u"RAZAO+NOTA",
         {{u"RELATORIO_ENTRADA_RELNOTA_RAZAO_NOTA", u"F-0550-00059", u"0014-RFEDFRELNFRZNF", false, kItensRazao}}},
        {u"13", u"RAZAO+NOTA+PRODUTO",
         {{u"RELATORIO_ENTRADA_RELNOTA_RAZAO_NOTA_PRODUTO ", u"F-0550-00071", u"0015-RFEDFRELNFRZNFP", false,
          kItensRazaoProduto}}},
        {u"13", u"NOTA+PRODUTO",
         {{u"RELATORIO_ENTRADA_RELNOTA_NOTA_PRODUTO", u"F-0550-00072", u"0016-RFEDFRELNFNFPROD", false, kItensProduto}}},
        {u"13", u"RAZAO+PRODUTO",
         {{u"RELATORIO_ENTRADA_RELNOTA_RAZAO_PRODUTO ", u"F-0550-00073", u"0017-RFEDFRELNFRZPROD", false,
          kItensRazaoProduto}}},
    };
    return t;
}

} // namespace

QString agrupamentoDe(bool razao, bool nota, bool produto)
{
    // Words are added in the order the table's keys use: supplier and product without a document
    // give RAZAO+PRODUTO. With no flag set the word is GERAL, never an empty one.
    QStringList partes;
    if (razao)
        partes << QStringLiteral("RAZAO");
    if (nota)
        partes << QStringLiteral("NOTA");
    if (produto)
        partes << QStringLiteral("PRODUTO");
    return partes.isEmpty() ? QStringLiteral("GERAL") : partes.join(u'+');
}

const ListagemEntrada *listagemDe(QStringView cREL, QStringView agrupamento)
{
    if (cREL == u"30")
        return &kListagemMovimento;
    for (const Entrada &e : listagens())
        if (e.cREL == cREL && e.agrupamento == agrupamento)
            return &e.listagem;
    return nullptr;
}

int imprimirListagem(impressao::EscritorPagina &e, const ListagemEntrada &l, const DadosListagem &d,
                     const ui::Grade &grade)
{
    // The subjects the grouping names; the stock movement names its document whatever
    // the grouping.
    const auto assuntos = [&] {
        if (l.documentoMovimento) {
            imprimirLinha(e, linhaRazao(d));
            imprimirLinha(e, QStringLiteral("NOTA FISCAL .:") + d.docFiscal + u'-' + d.dataDocumento
                                 + QStringLiteral("    RMR.:") + d.rmr + QStringLiteral(" PRENOTA .:") + d.nrFiscal
                                 + QStringLiteral("  CPRA.: ") + d.nCpra + QStringLiteral("       OCF.: ") + d.ocf);
            return;
        }
        // Splitting compares whole words: RAZAO+NOTA prints two subject lines, while GERAL matches
        // none of the three and prints no subject.
        const QStringList a = d.agrupamento.split(u'+');
        if (a.contains(u"RAZAO"))
            imprimirLinha(e, linhaRazao(d));
        if (a.contains(u"NOTA"))
            imprimirLinha(e, linhaNota(d));
        if (a.contains(u"PRODUTO"))
            imprimirLinha(e, QStringLiteral("PRODUTO .:") + d.codigo + u'-' + d.produto);
    };
    // These listings are laid out for A4, whatever paper the printer holds.
    e.definirPapelA4();
    return imprimirGrade(e, l, d, grade, assuntos);
}

} // namespace arv::relatorios::gerais
