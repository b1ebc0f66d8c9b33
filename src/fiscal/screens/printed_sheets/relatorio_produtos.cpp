/*
 * Prints a document's product list from a table of column descriptions, so one printing routine
 * serves views whose grids are laid out differently. One function picks the columns for the view
 * and another collects the heading values; the caller passes both to the printing routine with the
 * grid. The titles and the cells are drawn from the same column list, which keeps them aligned.
 * The column numbers only make sense for the layout in which the grid was loaded, so configuration
 * and grid must come from the same view.
 */
#include "fiscal/screens/printed_sheets/relatorio_produtos.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/print/moldura.h"
#include "core/ui/grade.h"
#include "fiscal/screens/item_grids/grade_rmx.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"
#include "fiscal/screens/printed_sheets/regra_listagem.h"
#include "fiscal/screens/view_grids/lista_servico.h"

namespace arv::fiscal {

namespace {

using impressao::Campo;
using impressao::Linha;
using Forma = ColunaProdutos::Forma;

// A negative source marks a column the view cannot fill: its title still prints and its cells stay
// empty, which keeps the sheet's shape the same.
QString celula(const ColunaProdutos &c, const ui::Grade *grade, int linha)
{
    if (c.origem < 0 || !grade)
        return QString();
    const QString t = grade->texto(linha, c.origem);
    // With six digits "123" becomes "000123" and "AB1" stays as it is; a cut keeps the first
    // `corte` characters.
    switch (c.forma) {
    case Forma::Corte: return t.left(c.corte);
    case Forma::SeisDigitos: return comDigitos(t, 6);
    case Forma::Inteira: break;
    }
    return t;
}

std::vector<Campo> titulos(const ConfigProdutos &config)
{
    // The row number is not part of the configuration, so its title is added here; the detail
    // callback prints the number itself at the same column 0.
    std::vector<Campo> r{{0, QStringLiteral("Item")}};
    for (const ColunaProdutos &c : config.colunas)
        r.push_back({c.coluna, c.titulo});
    return r;
}

// The columns every NF-e view prints, at the own views' places; only the
// sources differ.
ColunaProdutos os(int origem) { return {QStringLiteral("OS"), 6, origem, Forma::SeisDigitos}; }
// Forty characters from column 15 end before column 55, clear of the next title at 73.
ColunaProdutos nome(int origem) { return {QStringLiteral("Nome do Produto"), 15, origem, Forma::Corte, 40}; }
ColunaProdutos pn(int origem) { return {QStringLiteral("PN CLIENTE"), 73, origem, Forma::Corte, 25}; }
ColunaProdutos ctrli(int origem) { return {QStringLiteral("CTRLI"), 93, origem}; }
// Ten characters from 103 end before 113, which leaves room for the extra column the received view
// places at 120.
ColunaProdutos serie(int origem) { return {QStringLiteral("NR SERIE"), 103, origem, Forma::Corte, 10}; }
// The printed column is a parameter because the received view moves it from 130 to 136 to make
// room for that extra serial.
ColunaProdutos situacao(int coluna, int origem) { return {QStringLiteral("Sit Item"), coluna, origem, Forma::Corte, 10}; }

// The goods-issue grid's columns on the own outgoing view, by the layout it was loaded in.
struct Comercio {
    // A plain enum, so that its values pass as the int source of a column without a cast.
    enum : int { NOME_DO_PRODUTO = 3, PN_CLIENTE = 4, SERIE_PECA = 6, CTRLE_INTERNO = 7 };
};

} // namespace

// Opens the listing, writes the document heading, registers the section and only then feeds the
// rows. The grid may be null, which prints the heading and titles without rows.
void RELATORIO_RELPROD(impressao::EscritorPagina &e, const ConfigProdutos &config, const DocumentoProdutos &doc,
                       const ui::Grade *grade)
{
    impressao::Listagem l(e, definicaoFolhaListagem(doc.empresa, config.codigoQuebra, config.codigoFinal,
                                                    config.codigoPreenchimento));
    l.abrir();
    e.definirTamanhoFonte(18);
    e.definirNegrito(true);
    const QString asteriscos(129, u'*');
    e.imprimir(asteriscos, Linha::Terminada);
    e.imprimir(QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL "), Linha::Terminada);
    e.imprimir(asteriscos, Linha::Terminada);
    e.definirTamanhoFonte(14);
    e.imprimir(QStringLiteral("Cliente >>.:") + doc.cliente, Linha::Terminada);
    // The document number is padded to nine digits: "1234" prints as "000001234".
    e.imprimir(QStringLiteral("Nota Fiscal : ") + comDigitos(doc.numeroDf, 9) + u'-' + doc.data, Linha::Terminada);
    // What counts is whether the value was set, not whether it has text: an empty RMX still prints
    // its line. Without one, the fiscal number is placed at column 15 of its caption's line.
    if (doc.rmx) {
        e.imprimirNaColuna(0, QStringLiteral("Nr Fiscal .: ") + doc.nrFiscal, Linha::Terminada);
        e.imprimirNaColuna(0, QStringLiteral("RMX .: ") + *doc.rmx, Linha::Terminada);
    } else {
        e.imprimirNaColuna(0, QStringLiteral("Nr Fiscal .:"));
        e.imprimirNaColuna(15, doc.nrFiscal, Linha::Terminada);
    }

    // Passing the writer's current bold keeps the setting made for the heading; only the face and
    // size change for the table.
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    impressao::Secao s;
    s.titulos = titulos(config);
    s.regra = QStringLiteral("-.-");
    s.regraNaQuebra = QStringLiteral("-");
    s.regraAbaixo = QStringLiteral("-");
    l.secao(std::move(s));
    // A null grid counts as no rows, so the callback below can use the pointer without testing it.
    const int linhas = grade ? grade->linhasDados() : 0;
    l.detalhe(linhas, [&](int linha) {
        // A key column of -1 turns the test off and every row prints; otherwise a row whose key
        // cell is empty is skipped.
        if (config.colunaChave >= 0 && grade->texto(linha, config.colunaChave).isEmpty())
            return;
        // The number is the grid row's own, not a running count: when row 2 is skipped, row 3
        // still prints as 3.
        e.imprimirNaColuna(0, impressao::numeroImpresso(linha));
        for (const ColunaProdutos &c : config.colunas)
            e.imprimirNaColuna(c.coluna, celula(c, grade, linha));
    });
    l.fechar([&] { e.definirFonte(QStringLiteral("Arial"), 12, e.negrito()); });
}

// Starts from the default configuration and overrides only what the view needs. The choice rests
// on the kind of view and, for some, on LBLIDtRMX being "5", which marks the commerce layout.
ConfigProdutos configProdutos(const FonteFolhas &fonte)
{
    ConfigProdutos c;
    switch (fonte.telaNfe()) {
    case TelaNfe::PropriaSaida: {
        const QString tipo = fonte.valorFolha(u"LBLIDtRMX");
        if (tipo == u"5") {
            // The commerce list has its serial and control; no item situation.
            c.colunas = {os(Comercio::CTRLE_INTERNO), nome(Comercio::NOME_DO_PRODUTO), pn(Comercio::PN_CLIENTE),
                         ctrli(Comercio::CTRLE_INTERNO), serie(Comercio::SERIE_PECA), situacao(130, -1)};
        } else {
            // These positions come from the RMX grid's own column list, so a change of that grid's
            // layout carries over here.
            c.colunas = {os(ColunaRmx::OSADECLI), nome(ColunaRmx::NOME_DO_PRODUTO), pn(ColunaRmx::PN_CLIENTE),
                         ctrli(ColunaRmx::CTRLI), serie(ColunaRmx::SERIE), situacao(130, ColunaRmx::SIT_ITEM)};
        }
        break;
    }
    case TelaNfe::PropriaEntrada:
        // The receipt's lines carry no item situation.
        c.colunas = {os(5), nome(3), pn(4), ctrli(6), serie(7), situacao(130, -1)};
        break;
    case TelaNfe::Terceiro:
        // The goods-receipt grid of the received view.
        c.colunas = {os(3), nome(10), pn(8), ctrli(4), serie(5),
                     {QStringLiteral("Serial Cliente"), 120, 6, Forma::Corte, 10}, situacao(136, 7)};
        break;
    case TelaNfe::CceDetalhe:
        if (fonte.valorFolha(u"LBLIDtRMX") == u"5") {
            // A sale's units: every one prints, with no service order nor situation.
            c.colunaChave = -1;
            // The service order and the situation have no source in this layout, yet both titles
            // are kept.
            c.colunas = {os(-1), nome(Comercio::NOME_DO_PRODUTO), pn(Comercio::PN_CLIENTE),
                         ctrli(Comercio::CTRLE_INTERNO), serie(Comercio::SERIE_PECA), situacao(130, -1)};
        } else {
            c.colunas = {os(ColunaServico::OSADECLI), nome(ColunaServico::NOME_DO_PRODUTO),
                         pn(ColunaServico::PN_CLIENTE), ctrli(ColunaServico::CTRLI_ADECLI),
                         serie(ColunaServico::SERIE_ADECLI), situacao(130, ColunaServico::SITUACAO_ITEM)};
        }
        // Set after the branch, so it holds for both layouts.
        c.codigoPreenchimento = QStringLiteral("RMX_ENVIO_SERV");
        break;
    case TelaNfe::Cte: {
        // Both lists keep the columns at the service list's places; the commerce
        // list has no item situation.
        const bool comercio = fonte.valorFolha(u"LBLIDtRMX") == u"5";
        // Both kinds of list read the same positions; only the source of the situation differs,
        // and it becomes -1 for the commerce one.
        c.colunas = {os(ColunaServico::OSADECLI), nome(ColunaServico::NOME_DO_PRODUTO), pn(ColunaServico::PN_CLIENTE),
                     ctrli(ColunaServico::CTRLI_ADECLI), serie(ColunaServico::SERIE_ADECLI),
                     situacao(130, comercio ? -1 : ColunaServico::SITUACAO_ITEM)};
        c.codigoPreenchimento = QStringLiteral("RMX_ENVIO_SERV");
        break;
    }
    }
    return c;
}

DocumentoProdutos documentoProdutos(const FonteFolhas &fonte)
{
    DocumentoProdutos d;
    d.empresa = fonte.empresaFolha();
    d.cliente = fonte.valorFolha(u"LBLEMITENTE");
    d.numeroDf = fonte.valorFolha(u"LBLNR_DF");
    d.nrFiscal = fonte.valorFolha(u"LBLNR_FISCAL");
    const bool propria = fonte.telaNfe() == TelaNfe::PropriaSaida || fonte.telaNfe() == TelaNfe::PropriaEntrada;
    // The own views take the date from the emission label, all others from LBLDT_DF.
    d.data = fonte.valorFolha(propria ? u"LBLdhEmi" : u"LBLDT_DF");
    // Left unset on the other views; the printing routine reads that absence as the sign to use
    // the heading without an RMX line.
    if (fonte.telaNfe() == TelaNfe::PropriaSaida)
        d.rmx = fonte.valorFolha(u"LBLRMX");
    return d;
}

} // namespace arv::fiscal
