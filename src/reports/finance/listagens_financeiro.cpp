// The finance query's listings on the shared paged frame: what each puts under
// its title, its headings and cells, its page budget and its footers' codes.
#include "reports/finance/listagens_financeiro.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/print/moldura.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::financeiro {

namespace {

using impressao::Campo;
using impressao::Linha;
using C = ui::ColunaParcela;

// A listing's cell: a grid column (kItem: the item number; kNada: nothing), a second
// joined to it by `juncao` and a third by "-", cut to `maximo` characters.
constexpr int kItem = -1;
constexpr int kNada = -2;
struct Celula {
    // The print column of the cell; the heading stands at the same column unless colunaTitulo says
    // otherwise.
    int coluna = 0;
    QStringView titulo;
    // A cell given only a column and a heading, such as {0, u"Item"}, keeps this default and so
    // prints the item number.
    int grade = kItem;
    // The negative default means no second grid column; terceira works the same way.
    int segunda = -1;
    QStringView juncao = u" - ";
    // Zero leaves the text at its full length.
    int maximo = 0;
    int colunaTitulo = -1; // where the heading stands when not above its cells
    int terceira = -1;
};

QString espacos(int n)
{
    return QString(n, u' ');
}

// Comes back empty when there is no date filter to show, which some callers test before printing
// it.
QString filtroData(const TelaListagem &t)
{
    return impressao::textoFiltroData(t.tipoData, t.colunaData, t.data, t.inicio, t.fim);
}

void fonte8(impressao::EscritorPagina &e)
{
    // Bold stays on to the end of the document.
    e.definirFonte(u"Arial"_s, 8, e.negrito());
}

// The listing's frame values: its footers' codes and where its line count starts
// and breaks.
impressao::Listagem frame(impressao::EscritorPagina &e, const TelaListagem &t, const QString &codigo,
                          const QString &codigoFinal, int inicio, int limite)
{
    impressao::DefinicaoListagem d;
    d.empresa = t.empresa;
    d.codigo = codigo;
    d.codigoFinal = codigoFinal;
    d.orcamento = impressao::Orcamento::porContagem(inicio, limite);
    return impressao::Listagem(e, std::move(d));
}

// Builds the text in a fixed order: first column, joiner and second, "-" and third, then the cut,
// so `maximo` limits the joined text and not its parts. The joiner is added even when the second
// cell is blank. With the default joiner, "A" and "B" give "A - B".
QString texto(const Celula &c, const ui::Grade &g, int linha, bool numeroComSinal)
{
    // The two markers are negative, so both must be dealt with before the value is used as a grid
    // column below.
    if (c.grade == kNada)
        return QString();
    // The number is the grid row itself, so rows that corpo leaves out make gaps in the printed
    // numbering. Row 7 prints as "7", or as " 7 " with numeroComSinal.
    if (c.grade == kItem)
        // The item number printed as a number: a blank for its sign and one after it.
        return numeroComSinal ? u' ' + QString::number(linha) + u' ' : QString::number(linha);
    QString s = g.texto(linha, c.grade);
    if (c.segunda >= 0)
        s += c.juncao + g.texto(linha, c.segunda);
    if (c.terceira >= 0)
        s += u'-' + g.texto(linha, c.terceira);
    if (c.maximo > 0)
        s = s.left(c.maximo);
    return s;
}

// Headings, then each row whose "PARCELA" holds a value; every row counts.
void corpo(impressao::EscritorPagina &e, impressao::Listagem &p, const std::vector<Celula> &cel, const ui::Grade &g,
           bool linhaEmBranco, bool numeroComSinal)
{
    impressao::Secao s;
    // A heading moves away from its cells only when colunaTitulo is zero or more: the note of
    // faturaControle has its heading at 120 and its cells at 130.
    for (const Celula &c : cel)
        s.titulos.push_back({c.colunaTitulo >= 0 ? c.colunaTitulo : c.coluna, c.titulo.toString()});
    s.linhaEmBranco = linhaEmBranco;
    p.secao(std::move(s));
    p.detalhe(g.linhas() - 1, [&](int r) {
        if (g.texto(r, C::PARCELA).isEmpty())
            return;
        std::vector<Campo> campos;
        campos.reserve(cel.size());
        // The fields follow the order of `cel`, and a cell with no text still takes its place, so
        // headings and fields stay paired one to one.
        for (const Celula &c : cel)
            campos.push_back({c.coluna, texto(c, g, r, numeroComSinal)});
        impressao::imprimirCampos(e, campos);
    });
}

// The order line of the invoice listings: the order, straight after it what the
// listing adds and the date filter, the count at column 175.
void linhaOrdem(impressao::EscritorPagina &e, const TelaListagem &t, const QString &acrescimo = QString())
{
    // This call leaves the line open so that the count below lands on the same line, and the count
    // then ends it.
    e.imprimirNaColuna(0, u"Ordenadas Por.: "_s + t.ordenar + acrescimo + filtroData(t));
    e.imprimirNaColuna(175, t.contagem, Linha::Terminada);
}

// One function serves two layouts. Under "RAZAO+NOTA" the final code is RFIN, the count breaks at
// 53 instead of 58, DOCUMENTO moves from column 85 to 100, the Nf.Fatura column is left out, and
// corpo is not asked for the blank line. A change to one layout must be checked against the other.
int duplicataGeral(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    const bool razaoNota = t.agrupamento == u"RAZAO+NOTA";
    impressao::Listagem p = frame(e, t, u"CSTADUPLI"_s, razaoNota ? u"RFIN"_s : u"PDCIAFISCALRS"_s, 15, razaoNota ? 53 : 58);
    p.abrir();
    p.blocoTitulo(espacos(25) + u"CONSULTA DUPLICATA - GERAL"_s + espacos(20), 0);
    e.definirTamanhoFonte(8);
    e.imprimirNaColuna(0, u"DESPESAS-PENDENTES - ORDENADAS POR .: "_s + t.ordenar, Linha::Terminada);
    // Larger type for the party and the note only; each has a line just when it is filled, and
    // fonte8 brings the size back down before the total and the columns.
    e.definirTamanhoFonte(14);
    if (!t.razaoSocial.isEmpty())
        e.imprimirNaColuna(0, u"RAZAO SOCIAL .:"_s + t.razaoSocial, Linha::Terminada);
    if (!t.notaFatura.isEmpty())
        e.imprimirNaColuna(0, u"Nota de Fatura .:"_s + t.notaFatura, Linha::Terminada);
    fonte8(e);
    // The line stays open, and the count is pushed right by 290 blanks rather than set at a
    // column, so where it stands depends on the width of the total.
    e.imprimirNaColuna(0, u"TOTAL .: "_s + t.total);
    e.imprimir(espacos(290) + t.contagem, Linha::Terminada);

    // Cells are listed from left to right. The optional ones are appended below in between, so OCF
    // at 190 has to be added last to keep that order.
    std::vector<Celula> cel = {{0, u"Item"}, {6, u"Duplicata", C::FATURA}, {20, u"Parcela", C::PARCELA},
                               {30, u"Valor", C::VALOR_PADRAO}, {45, u"Vencimento", C::VENCTO},
                               {60, u"PAGAMENTO", C::PAGAMENTO}, {razaoNota ? 100 : 85, u"DOCUMENTO", C::DOCUMENTO}};
    if (!razaoNota)
        cel.push_back({110, u"Nf.Fatura", C::NOTA_FISCAL, C::DATA_NFISCAL});
    // The three payment columns fill the space from 150 to 180, which stays empty when the search
    // is not of paid instalments.
    if (t.pagas) {
        cel.push_back({150, u"V.PAGO", C::VALOR_PAGO});
        cel.push_back({165, u"DT.PAGO", C::DATA_PGTO});
        cel.push_back({180, u"nBaixa", C::NBAIXA});
    }
    cel.push_back({190, u"OCF", C::ORDEM_DE_COMPRA});
    corpo(e, p, cel, g, !razaoNota, false);
    return p.fechar();
}

int duplicataRazao(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, u"CSTADUPLI"_s, u"PDCIAFISCALRS"_s, 15, 53);
    p.abrir();
    p.blocoTitulo(espacos(8) + u"CONSULTA DE DUPLICATAS PENDENTES - RAZÃO SOCIAL"_s + espacos(6), 0);
    // The party line is printed unconditionally here, unlike in duplicataGeral, because this
    // listing is chosen for the "RAZAO" grouping.
    e.imprimirNaColuna(0, u"RAZAO SOCIAL .:"_s + t.razaoSocial + u"   Total Debito R$ >> "_s + t.total, Linha::Terminada);
    fonte8(e);
    // Another due window than "TUDO" is the filter; with "TUDO" the dates are.
    const QString filtro = t.opcao != u"TUDO" ? u"Filtro.: "_s + t.opcao : filtroData(t);
    if (!filtro.isEmpty())
        e.imprimir(filtro);
    p.linhaRelatorio(t.acao, t.relatorio, t.agrupamento, t.ordenar, t.contagem);
    corpo(e, p,
          {{0, u"Item"}, {6, u"Duplicata", C::FATURA}, {20, u"Parcela", C::PARCELA}, {30, u"Valor", C::VALOR_PADRAO},
           {50, u"Vencimento", C::VENCTO}, {65, u"EMISSÃO", C::EMISSAO}, {80, u"P.PAGTO", C::DATA_PPGTO},
           {95, u"Nota Fiscal", C::NOTA_FISCAL, C::DATA_NFISCAL}, {130, u"DOCUMENTO", C::DOCUMENTO}},
          g, false, false);
    return p.fechar();
}

const QString kTituloRazaoFatura = espacos(8) + u"CONSULTA DE FATURAS PENDENTES - RAZÃO SOCIAL"_s + espacos(6);

// The general invoice listing names the party in each row, since no single party stands in its
// heading. The total has a line of its own in size 10, before the type drops to 8 for the order
// line and the rows.
int faturaGeral(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, u"CSTADUPLI"_s, u"PDCIAFISCALRS"_s, 15, 53);
    p.abrir();
    p.blocoTitulo(espacos(25) + u"CONSULTA FATURA - GERAL"_s + espacos(20), 0);
    e.definirTamanhoFonte(10);
    e.imprimirNaColuna(0, espacos(190) + u"Total .: "_s + t.total, Linha::Terminada);
    fonte8(e);
    e.imprimirNaColuna(0, u"RECEITAS-PENDENTES - ORDENADAS POR .: "_s + t.ordenar, Linha::Terminada);
    // Printed without ending the line, so the filter follows the order text only if there is one,
    // and the count closes the line at column 175.
    if (const QString filtro = filtroData(t); !filtro.isEmpty())
        e.imprimir(filtro);
    e.imprimirNaColuna(175, t.contagem, Linha::Terminada);
    // In the party and document cells the -1 and the empty joiner only fill the positions before
    // `maximo`. A party name of 60 characters prints its first 50, and a document prints its first
    // 9.
    corpo(e, p,
          {{0, u"Item"}, {6, u"Fatura", C::FATURA}, {20, u"Parcela", C::PARCELA},
           {30, u"Razão Social", C::RAZAO_SOCIAL, -1, u"", 50}, {100, u"Valor", C::VALOR_PADRAO},
           {115, u"Vencimento", C::VENCTO}, {130, u"Nota Fiscal", C::NOTA_FISCAL, C::DATA_NFISCAL},
           {165, u"Observacao", C::OBSERVACAO}, {190, u"DOCUMENTO", C::DOCUMENTO, -1, u"", 9}},
          g, false, true);
    return p.fechar();
}

// The two party listings of invoices: title, the party with the total, the order line.
void cabecalhoRazao(impressao::EscritorPagina &e, impressao::Listagem &p, const TelaListagem &t, const QString &opcao)
{
    // The page has to be opened before anything is printed, and the small type is set only after
    // the party line, so the order line and all rows that follow share it.
    p.abrir();
    p.blocoTitulo(kTituloRazaoFatura, 0);
    e.imprimirNaColuna(0, u"RAZAO SOCIAL .:"_s + t.razaoSocial + u"   Total R$ >> "_s + t.total, Linha::Terminada);
    fonte8(e);
    linhaOrdem(e, t, opcao);
}

// The count starts at 18 here, against 15 in the other listings. The "IR CLIENTE" heading is
// printed in both layouts; in the normal one its cells are kNada and stay blank, so the columns
// after it do not move.
int faturaRazao(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, u"RFINFATPRZ"_s, u"RFINFATPRZ"_s, 18, 53);
    cabecalhoRazao(e, p, t, t.opcao.isEmpty() ? QString() : u"  OPÇÃO DE CONSULTA.: "_s + t.opcao);
    // The client's reference is in the detailed layout only; the normal one prints none.
    corpo(e, p,
          {{0, u"Item"}, {6, u"Fatura", C::FATURA}, {20, u"Parcela", C::PARCELA}, {30, u"Valor", C::VALOR_PADRAO},
           {45, u"Vencimento", C::VENCTO}, {60, u"PPGTO", C::DATA_PPGTO},
           {75, u"NF FATURA", C::NOTA_FISCAL, C::DATA_NFISCAL, u"-"},
           {110, u"IR CLIENTE", t.detalhada ? int(C::IR_CLIENTE_IP_FORNECEDOR) : kNada},
           {140, u"OCC", C::ORDEM_DE_COMPRA}, {160, u"CCSP", C::CCSP}, {175, u"OBSERVAÇÃO FATURA", C::OBSERVACAO}},
          g, false, true);
    return p.fechar();
}

// Takes the heading of faturaRazao but passes no due window text, and its rows carry the party
// name and the document instead of the client's reference, CCSP and observation.
int faturaRazaoValor(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, u"CSTADUPLI"_s, u"PDCIAFISCALRS"_s, 15, 53);
    cabecalhoRazao(e, p, t, QString());
    corpo(e, p,
          {{0, u"Item"}, {6, u"Fatura", C::FATURA}, {20, u"Parcela", C::PARCELA},
           {30, u"Razão Social", C::RAZAO_SOCIAL, -1, u"", 50}, {100, u"Valor", C::VALOR_PADRAO},
           {115, u"Vencimento", C::VENCTO}, {130, u"Nota Fiscal", C::NOTA_FISCAL, C::DATA_NFISCAL},
           {165, u"OCC", C::ORDEM_DE_COMPRA}, {190, u"DOCUMENTO", C::DOCUMENTO, -1, u"", 9}},
          g, false, true);
    return p.fechar();
}

// The shipping-control listing and the one by purchase order.
int faturaControle(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g, bool porOrdem)
{
    // Both listings that share this function use one code for all their footers; `porOrdem`
    // decides the order line, the document cell and whether rows are printed.
    impressao::Listagem p = frame(e, t, u"CTRLSFAT"_s, u"CTRLSFAT"_s, 15, 53);
    p.abrir();
    p.blocoTitulo(u"CSTA FATURA PENDENTE -"_s + t.relatorio + u" >>> "_s + t.erm);
    // Without a party the total still needs a line, so it is printed alone at column 90.
    if (!t.razaoSocial.isEmpty())
        e.imprimirNaColuna(0, u"RAZAO SOCIAL .:"_s + t.razaoSocial + u"   Total R$ >> "_s + t.total, Linha::Terminada);
    else
        e.imprimirNaColuna(90, u"Total R$ >> "_s + t.total, Linha::Terminada);
    if (porOrdem && !t.ordemCompra.isEmpty())
        e.imprimirNaColuna(0, u"Ordem de Compra.: "_s + t.ordemCompra, Linha::Terminada);
    fonte8(e);
    linhaOrdem(e, t);
    // The order listing prints its rows under its own grouping only.
    if (!porOrdem || t.agrupamento == u"GERAL+RAZAO+OCC") {
        // When this block is skipped the listing still has its heading and is closed normally,
        // only without column headings or rows.
        std::vector<Celula> cel = {{0, u"Item"}, {6, u"Fatura", C::FATURA}, {20, u"Parcela", C::PARCELA},
                                   {30, u"Razão Social", C::RAZAO_SOCIAL, -1, u"", 50}, {90, u"Valor", C::VALOR_PADRAO},
                                   {105, u"Vencimento", C::VENCTO},
                                   {130, u"Nota Fiscal", C::NOTA_FISCAL, C::DATA_NFISCAL, u" - ", 0, 120},
                                   {155, u"OCC", C::ORDEM_DE_COMPRA}};
        // The order listing's document cell joins the row's purchase order and posting date.
        cel.push_back(porOrdem ? Celula{175, u"DOCUMENTO", C::DOCUMENTO, C::ORDEM_DE_COMPRA, u" - ", 0, -1, C::DT_LCTO}
                               : Celula{175, u"DOCUMENTO", C::DOCUMENTO});
        // For the order listing, document "A", order "B" and posting date "C" print as "A - B-C";
        // the shipping-control listing prints just "A". The true asks for the item number with its
        // blanks, as in the other invoice listings.
        corpo(e, p, cel, g, false, true);
    }
    return p.fechar();
}

// The value searched for stands in the line under the title, so the rows have no value column, and
// the space between the party and the due date stays empty.
int faturaValor(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, u"CSTADUPLI"_s, u"PDCIAFISCALRS"_s, 15, 53);
    p.abrir();
    p.blocoTitulo(espacos(8) + u"CONSULTA DE FATURAS PENDENTES - VALOR"_s + espacos(6), 0);
    e.imprimirNaColuna(0, u"VALOR .:"_s + t.valor + u"   Total R$ >> "_s + t.total, Linha::Terminada);
    fonte8(e);
    linhaOrdem(e, t);
    corpo(e, p,
          {{0, u"Item"}, {6, u"Fatura", C::FATURA}, {20, u"Parcela", C::PARCELA},
           {30, u"Razão Social", C::RAZAO_SOCIAL, -1, u"", 50}, {115, u"Vencimento", C::VENCTO},
           {130, u"Nota Fiscal", C::NOTA_FISCAL, C::DATA_NFISCAL}, {165, u"OCC", C::ORDEM_DE_COMPRA},
           {190, u"DOCUMENTO", C::DOCUMENTO, -1, u"", 9}},
          g, false, true);
    return p.fechar();
}

// ---- Billing pendency ----------------------------------------------------------------

const QString kCodigoPendencia = u"0058-RDPDREPARORS"_s;
// The code of the closing footer; the footers at page breaks carry kCodigoPendencia.
const QString kCodigoPendenciaFinal = u"0058-RELFINFAT"_s;
// Runs parallel to kTitulosPendencia, index by index. A change to the columns also touches the
// loops that run to 5 in titulosPendencia and pendencia, and the field list in
// imprimirPendenciaMes, which repeats the positions 0, 10, 20, 120 and 140 as literals.
constexpr int kColunasPendencia[] = {0, 10, 20, 120, 140};
constexpr QStringView kTitulosPendencia[] = {u"MES", u"ANO", u"RAZAO SOCIAL", u"VL.FATURA", u"NOME CCSP"};

// Builds a new list at each call, because one listing moves it into its section and the month
// listing prints it again for every month that has rows.
std::vector<Campo> titulosPendencia()
{
    std::vector<Campo> r;
    for (int i = 0; i < 5; ++i)
        r.push_back({kColunasPendencia[i], kTitulosPendencia[i].toString()});
    return r;
}

// Title, the billing note, the date filter and the order line; the month listing adds
// its total. The title is the due window's: the report has none, so the step is named
// only on the order line.
void cabecalhoPendencia(impressao::EscritorPagina &e, impressao::Listagem &p, const TelaListagem &t, bool comTotal)
{
    p.abrir();
    p.blocoTitulo(t.opcao);
    // An untouched date box holds its mask and not an empty text, so both count as no date. A real
    // date is enough to print the line, whether or not a note number was given.
    const bool comData = t.dataNotaFatura != u"__/__/____" && !t.dataNotaFatura.isEmpty();
    if (comData)
        e.imprimirNaColuna(0, u"NOTA FISCAL .:"_s + t.notaFatura + u'-' + t.dataNotaFatura, Linha::Terminada);
    else if (!t.notaFatura.isEmpty())
        e.imprimirNaColuna(0, u"NOTA FISCAL .:"_s + t.notaFatura, Linha::Terminada);
    fonte8(e);
    const QString filtro = filtroData(t);
    if (!filtro.isEmpty())
        e.imprimir(filtro);
    // The line is left open: the optional total joins it at column 95 and the count ends it at
    // 175.
    e.imprimirNaColuna(0, t.acao + u"    Relatorio .: "_s + t.relatorio + u'-' + t.agrupamento
                              + u" - Ordenadas Por .: "_s + t.ordenar);
    if (comTotal)
        e.imprimirNaColuna(95, u"TOTAL .:>"_s + t.total);
    e.imprimirNaColuna(175, t.contagem, Linha::Terminada);
}

// Grid columns 0 to 4 map straight onto the five print columns, so the grid must keep the order of
// kTitulosPendencia. A row is printed only when its column 1, the one under "ANO", holds text.
int pendencia(impressao::EscritorPagina &e, const TelaListagem &t, const ui::Grade &g)
{
    impressao::Listagem p = frame(e, t, kCodigoPendencia, kCodigoPendenciaFinal, 15, 53);
    cabecalhoPendencia(e, p, t, false);
    impressao::Secao s;
    s.titulos = titulosPendencia();
    p.secao(std::move(s));
    p.detalhe(g.linhas() - 1, [&](int r) {
        if (g.texto(r, 1).isEmpty())
            return;
        std::vector<Campo> campos;
        for (int i = 0; i < 5; ++i)
            campos.push_back({kColunasPendencia[i], g.texto(r, i)});
        impressao::imprimirCampos(e, campos);
    });
    return p.fechar();
}

} // namespace

// Gives the name and form code a listing is recorded under. They do not identify a listing
// uniquely: the shipping-control and order listings share a form code, and the two pendency
// listings share both values. The blank at the end of the pendency name is part of it.
IdentidadeListagem identidade(ListagemFinanceira l)
{
    // With no default branch, a compiler that warns about unhandled enumerators will point here
    // when a listing is added; a value without a case gets an empty identity.
    switch (l) {
    case ListagemFinanceira::DuplicataGeral: return {u"RELATORIO_CSTA_DUPLICATA_GERAL_PDTE"_s, u"F-0247-00029"_s};
    case ListagemFinanceira::DuplicataRazao: return {u"RELATORIO_CSTA_DUPLICATA_RAZAO_PDTE"_s, u"F-0247-00030"_s};
    // The general invoice listing is recorded under the party listing's name.
    case ListagemFinanceira::FaturaGeral: return {u"RELATORIO_CSTA_FATURA_RAZAO_PDTE"_s, u"F-0248-00900"_s};
    case ListagemFinanceira::FaturaRazao: return {u"RELATORIO_CSTA_FATURA_RAZAO_PDTE"_s, u"F-0248-00901"_s};
    case ListagemFinanceira::FaturaRazaoValor: return {u"RELATORIO_CSTA_FATURA_RAZAO_VALOR"_s, u"F-0248-00902"_s};
    case ListagemFinanceira::FaturaControle: return {u"RELATORIO_CSTA_FATURA_PDTE_CTRLS"_s, u"F-0248-00904"_s};
    case ListagemFinanceira::FaturaOrdem: return {u"RELATORIO_CSTA_FATURA_PDTE_OCC"_s, u"F-0248-00904"_s};
    case ListagemFinanceira::FaturaValor: return {u"RELATORIO_CSTA_FATURA_VALOR"_s, u"F-0248-00903"_s};
    case ListagemFinanceira::Pendencia:
    case ListagemFinanceira::PendenciaMes: return {u"RELATORIO_PDCIA_FATLOG_FATURAMENTO "_s, u"F-0259-00066"_s};
    }
    return {};
}

// These words are compared as text by listagemDaImpressao and duplicataGeral, so a change of
// spelling here changes which listing is chosen and how it is laid out. "GERAL+RAZAO+OCC", which
// faturaControle tests for, is not among the results.
QString agrupamentoDe(bool razao, bool nota)
{
    if (razao)
        return nota ? u"RAZAO+NOTA"_s : u"RAZAO"_s;
    return nota ? u"NOTA"_s : u"GERAL"_s;
}

// Nothing returned means that the state has no listing to print. The process and step numbers are
// literals equal to the PRC_ and PSE_ constants of the query screen, so the two must change
// together. FaturaOrdem and FaturaValor are never chosen here; they have to be asked for by name.
std::optional<ListagemFinanceira> listagemDaImpressao(const EstadoImpressao &s)
{
    if (s.prc == 90901) {
        // The payables query's own grid has other columns: it has no listing.
        if (s.pse == 6400)
            return std::nullopt;
        // The explicit std::optional is needed because an enumerator and std::nullopt have no
        // common type for the conditional. Paid instalments grouped by "RAZAO" have no listing,
        // while "GERAL", "NOTA" and "RAZAO+NOTA" go on to the general one whether paid or pending.
        if (s.agrupamento == u"RAZAO")
            return s.pendentes ? std::optional(ListagemFinanceira::DuplicataRazao) : std::nullopt;
        return ListagemFinanceira::DuplicataGeral;
    }
    if (s.prc == 90902) {
        // Only "GERAL" and "RAZAO" ask for pending invoices. "NOTA" and "RAZAO+NOTA" pass both
        // tests and take the general listing in either state.
        if (s.agrupamento == u"GERAL") {
            if (!s.pendentes)
                return std::nullopt;
            return s.ermDigitado ? ListagemFinanceira::FaturaControle : ListagemFinanceira::FaturaGeral;
        }
        if (s.agrupamento == u"RAZAO") {
            if (!s.pendentes)
                return std::nullopt;
            // A value typed in the search picks the layout that shows the party and document in
            // each row.
            return s.valorDigitado ? ListagemFinanceira::FaturaRazaoValor : ListagemFinanceira::FaturaRazao;
        }
        return ListagemFinanceira::FaturaGeral;
    }
    // The detailed layout prints the grid's rows, the other one the months with their subtotals.
    if (s.prc == 91002 && s.pse == 7650)
        return s.analitico ? ListagemFinanceira::Pendencia : ListagemFinanceira::PendenciaMes;
    return std::nullopt;
}

int imprimirListagem(impressao::EscritorPagina &e, ListagemFinanceira l, const TelaListagem &t, const ui::Grade &g)
{
    switch (l) {
    case ListagemFinanceira::DuplicataGeral: return duplicataGeral(e, t, g);
    case ListagemFinanceira::DuplicataRazao: return duplicataRazao(e, t, g);
    case ListagemFinanceira::FaturaGeral: return faturaGeral(e, t, g);
    case ListagemFinanceira::FaturaRazao: return faturaRazao(e, t, g);
    case ListagemFinanceira::FaturaRazaoValor: return faturaRazaoValor(e, t, g);
    case ListagemFinanceira::FaturaControle: return faturaControle(e, t, g, false);
    case ListagemFinanceira::FaturaOrdem: return faturaControle(e, t, g, true);
    case ListagemFinanceira::FaturaValor: return faturaValor(e, t, g);
    case ListagemFinanceira::Pendencia: return pendencia(e, t, g);
    // The month listing is built from a list of months and not from the grid, so it prints nothing
    // here and gives 0; it has to go through imprimirPendenciaMes.
    case ListagemFinanceira::PendenciaMes: break;
    }
    return 0;
}

int imprimirPendenciaMes(impressao::EscritorPagina &e, const TelaListagem &t, const std::vector<MesPendencia> &meses)
{
    // The frame serves only to open the page and print the heading. The loop below keeps its own
    // count, draws its own footers and ends the document itself, so p.detalhe and p.fechar are not
    // used.
    impressao::Listagem p = frame(e, t, kCodigoPendencia, kCodigoPendenciaFinal, 15, 53);
    // The old printer began a new page by itself when a line passed its foot: a
    // month's rows, which the count leaves out, go on there instead of off the page.
    e.definirTransbordo(true);
    cabecalhoPendencia(e, p, t, true);
    // One count per month: a page breaks between months, whatever a month holds.
    int contador = 15;
    // Counts the pages already closed; it goes up just before each footer so that the footer shows
    // its own page's number.
    int pagina = 0;
    // The count goes up by one per month and breaks above 53. From 15, the 38th month brings it to
    // 53 and still fits, and the 39th makes it 54 and starts a new page.
    for (const MesPendencia &m : meses) {
        ++contador;
        // A month without a subtotal prints the default amount, whereas a row without a value
        // further down prints a blank.
        const QString linhaMes = u"MES .:"_s + m.mes + u"    ANO .: "_s + m.ano + u"         SUBTOTAL.:"_s
                               + m.subtotal.value_or(texto::Dinheiro()).formatar();
        impressao::IMPRIMIR_LINHA(e, u"-.-"_s);
        e.imprimirNaColuna(0, linhaMes);
        // The month's line is already on the page when the count is tested, so it is ended there,
        // the footer follows, and the line is printed again at the top of the new page with its
        // rows beneath it.
        if (contador > 53) {
            ++pagina;
            e.terminarLinha();
            // The footer gives back the count the next page starts from, so the 15 above holds for
            // the first page only.
            contador = impressao::IMPRIMIR_RODAPE(e, kCodigoPendencia, u"1.01"_s, u"NORMAL"_s, pagina);
            e.novaPagina();
            impressao::IMPRIMIR_LINHA(e, u"-.-"_s);
            e.imprimirNaColuna(0, linhaMes);
        }
        e.terminarLinha();
        // A month with no rows shows just its line and subtotal, without column headings.
        if (!m.linhas.empty()) {
            impressao::IMPRIMIR_LINHA(e, u".."_s);
            impressao::imprimirCampos(e, titulosPendencia());
            e.terminarLinha();
            impressao::IMPRIMIR_LINHA(e, u".."_s);
            for (const LinhaPendencia &l : m.linhas)
                impressao::imprimirCampos(e, {{0, l.mes}, {10, l.ano}, {20, l.razaoSocial},
                                              {120, l.valor ? l.valor->formatar() : QString()}, {140, l.nomeCcsp}});
        }
        e.terminarLinha();
    }
    e.terminarLinha();
    // The last page is counted here, so an empty list of months still gives one page with its
    // heading and closing footer, and the function returns 1.
    ++pagina;
    impressao::IMPRIMIR_RODAPE(e, kCodigoPendenciaFinal, u"1.01"_s, u"NORMAL"_s, pagina);
    // Has to come after the closing footer, which is the last thing printed in the document.
    e.encerrarDocumento();
    return pagina;
}

} // namespace arv::relatorios::financeiro
