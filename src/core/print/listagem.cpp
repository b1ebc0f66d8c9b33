/*
 * Lays out a paged listing on an EscritorPagina, keeping the row budget, the repeated headings and
 * the page numbers. A caller runs abrir first, then the title lines, secao, linha or detalhe for
 * the rows, and fechar last. Two counters drive it: pagina_ holds the pages already closed by a
 * footer and picks the budget, and naPagina_ holds the rows counted on the current page. The
 * caller prints the row contents itself between these steps.
 */
#include "core/print/listagem.h"

#include "core/print/moldura.h"

namespace arv::impressao {

void imprimirCampos(EscritorPagina &e, const std::vector<Campo> &campos)
{
    for (const Campo &c : campos)
        e.imprimirNaColuna(c.coluna, c.texto);
}

QString textoFiltroData(const QString &tipoData, const QString &colunaData, const QString &data,
                        const QString &inicio, const QString &fim)
{
    // A period uses inicio and fim and ignores data; the other two kinds use data and ignore the
    // bounds.
    if (tipoData == u"PERIODO")
        return QStringLiteral("Filtro.: ") + colunaData + QStringLiteral(" Periodo-Inicio ") + inicio
            + QStringLiteral(" Fin ") + fim;
    if (tipoData == u"DIA/MES/ANO" || tipoData == u"MES/ANO")
        return QStringLiteral("Filtro.: ") + colunaData + u' ' + tipoData + u' ' + data;
    return QString();
}

Listagem::Listagem(EscritorPagina &e, DefinicaoListagem d) : e_(e), d_(std::move(d)) {}

void Listagem::abrir()
{
    e_.definirOrientacao(d_.orientacao);
    e_.definirFonte(QStringLiteral("Arial"), 10);
    // With no page closed yet, orcamentoDaPagina answers with the first page's budget.
    pagina_ = 0;
    naPagina_ = 0;
    if (d_.transbordo)
        e_.definirTransbordo(true);
    if (d_.larga)
        IMPRIMIR_CABECALHO(e_, d_.empresa);
    else
        IMPRIMIR_CABECALHO_2(e_, d_.empresa);
    e_.terminarLinha();
}

void Listagem::blocoTitulo(const QString &titulo, int coluna)
{
    e_.definirTamanhoFonte(18);
    e_.definirNegrito(true);
    // The 129 asterisks were laid out for a printer that cut what passed its edge;
    // the rule keeps to the printable width instead of running off the page.
    QString asteriscos(129, u'*');
    // Measured after the size and bold are set, since the width depends on them, and from the
    // current x. With asterisks 10 wide on a page of 1000, starting at 0, the 129 are cut to 100,
    // which fit exactly.
    while (!asteriscos.isEmpty() && e_.x() + e_.larguraTexto(asteriscos) > e_.larguraPagina())
        asteriscos.chop(1);
    e_.imprimir(asteriscos, Linha::Terminada);
    e_.imprimirNaColuna(coluna, titulo, Linha::Terminada);
    e_.imprimir(asteriscos, Linha::Terminada);
    e_.definirTamanhoFonte(14);
}

void Listagem::linhaRelatorio(const QString &acao, const QString &relatorio, const QString &agrupamento,
                              const QString &ordenar, const QString &contagem)
{
    e_.imprimirNaColuna(0, acao + QStringLiteral("    Relatorio .: ") + relatorio + u'-' + agrupamento
                               + QStringLiteral(" - Ordenadas Por .: ") + ordenar);
    e_.imprimirNaColuna(175, contagem, Linha::Terminada);
}

void Listagem::cabecalhoSecao(const QString &regra)
{
    IMPRIMIR_LINHA(e_, regra);
    imprimirCampos(e_, secao_.titulos);
    e_.terminarLinha();
    if (secao_.linhaEmBranco)
        e_.terminarLinha();
    // Without a rule of its own, the lower one follows the rule passed in, so regraNaQuebra
    // changes both rules on a continued page.
    IMPRIMIR_LINHA(e_, secao_.regraAbaixo.isEmpty() ? regra : secao_.regraAbaixo);
}

void Listagem::secao(Secao s)
{
    // Stored before printing because cabecalhoSecao reads it, and linha() prints it again at each
    // break. The heading's lines are not added to naPagina_.
    secao_ = std::move(s);
    cabecalhoSecao(secao_.regra);
}

void Listagem::rodape(const QString &codigo)
{
    if (d_.larga)
        IMPRIMIR_RODAPE(e_, codigo, d_.versao, d_.reimpressao, pagina_);
    else
        IMPRIMIR_RODAPE_2(e_, codigo, d_.versao, d_.reimpressao, pagina_);
}

void Listagem::linha()
{
    // With the default budgets, row 39 finds the 38 of page 1 taken and opens page 2; that page
    // holds 54, so row 93 opens page 3.
    if (++naPagina_ <= orcamentoDaPagina())
        return;
    // Raised after the budget test, which needs the old page's budget, and before the footer,
    // which prints this number.
    ++pagina_;
    e_.terminarLinha();
    rodape(d_.codigo);
    e_.novaPagina();
    cabecalhoSecao(secao_.regraNaQuebra.isEmpty() ? secao_.regra : secao_.regraNaQuebra);
    // The row that broke the page is the new page's first.
    naPagina_ = 1;
}

void Listagem::detalhe(int quantidade, const std::function<void(int)> &imprimir)
{
    for (int i = 1; i <= quantidade; ++i) {
        // Counted before it is printed, so a break puts the footer and the headings ahead of the
        // row. A row that imprimir skips still uses budget, and a quantity of zero or less prints
        // nothing.
        linha();
        imprimir(i);
    }
}

int Listagem::fechar(const std::function<void()> &blocoFinal)
{
    e_.terminarLinha();
    // Taken before pagina_ changes, as that switches the budget. With 30 of 38 rows used and a
    // reserve of 10, the 8 left are too few: 9 line ends are written, page 1 gets its footer, and
    // the closing block goes on page 2 without the section headings.
    const int restantes = orcamentoDaPagina() - naPagina_;
    if (d_.reservaFinal > 0 && restantes < d_.reservaFinal) {
        // No room for the closing block here: the page is filled to its foot and closed
        // as at a break.
        ++pagina_;
        for (int i = 0; i <= restantes; ++i)
            e_.terminarLinha();
        rodape(d_.codigoPreenchimento.isEmpty() ? d_.codigo : d_.codigoPreenchimento);
        e_.novaPagina();
        naPagina_ = 0;
    }
    // Counts the last page before the closing block runs, so a block that asks pagina() gets the
    // number its footer will carry.
    ++pagina_;
    if (blocoFinal)
        blocoFinal();
    rodape(d_.codigoFinal.isEmpty() ? d_.codigo : d_.codigoFinal);
    e_.encerrarDocumento();
    return pagina_;
}

} // namespace arv::impressao
