#pragma once

#include "core/print/escritor_pagina.h"

#include <QString>

#include <functional>
#include <vector>

namespace arv::impressao {

// A text at a print column: a heading or a cell of a row.
struct Campo {
    int coluna = 0;
    QString texto;
};

// Prints the texts at their columns, the line left open.
void imprimirCampos(EscritorPagina &e, const std::vector<Campo> &campos);

// The date filter's line of the listings, by the kind chosen ("PERIODO", "DIA/MES/ANO",
// "MES/ANO"), the date it applies to and the boxes as they show; empty for any other kind.
QString textoFiltroData(const QString &tipoData, const QString &colunaData, const QString &data,
                        const QString &inicio, const QString &fim);

// Rows a page takes. Every row handed to the frame counts, printed or skipped.
struct Orcamento {
    int primeira = 38; // page 1, under the title block
    int demais = 54;   // each later page

    // The listings' line count: it starts at `inicio`, a row that takes it past `limite`
    // breaks the page and is that page's first, at the footer's 0.
    static constexpr Orcamento porContagem(int inicio, int limite) { return {limite - inicio, limite + 1}; }
};

struct DefinicaoListagem {
    QString empresa;     // the page header's title
    QString codigo;      // the footers' code at the page breaks
    QString codigoFinal; // the closing footer's; empty: the same
    QString codigoPreenchimento; // the footer of a page filled before the closing one; empty: `codigo`
    QString versao = QStringLiteral("1.01");
    QString reimpressao = QStringLiteral("NORMAL");
    Orientacao orientacao = Orientacao::Paisagem;
    bool larga = true; // the wide page header and footer; false: the narrow ones
    Orcamento orcamento;
    // Rows of room the closing block needs on the last page. With fewer left the page is
    // filled down to where its footer would stand, closed as at a break, and the closing
    // footer goes on a page of its own. 0: the closing footer always follows the rows.
    int reservaFinal = 0;
    // The printer's own page overflow (see EscritorPagina): a line that would pass the
    // foot goes on a new page, for listings whose count leaves their heading out.
    bool transbordo = false;
};

// The heading block of a section: rule, headings, line end, rule. Printed where the
// section begins and at the top of each page its rows continue on.
struct Secao {
    std::vector<Campo> titulos;
    QString regra = QStringLiteral("-.-");
    QString regraNaQuebra;      // the rule on the pages after a break; empty: the same
    QString regraAbaixo;        // the rule under the headings; empty: the one above them
    bool linhaEmBranco = false; // a blank line under the headings
};

// The paged listing: page header and title block on page 1, sections of rows against the
// page budget, a footer with its code and page number closing every page. The listing
// prints its own lines between the steps, at the writer's position.
class Listagem {
public:
    Listagem(EscritorPagina &e, DefinicaoListagem d);

    // Orientation, "Arial" 10 and the page header, its line ended.
    void abrir();
    // Size 18 in bold, a rule of 129 asterisks (fewer where the page is narrower), the
    // title at its column, the rule again (each line ended), then size 14. Bold stays on.
    void blocoTitulo(const QString &titulo, int coluna = 15);
    // The action, the report and its grouping, the order at column 0 and the count of rows
    // at column 175; line ended.
    void linhaRelatorio(const QString &acao, const QString &relatorio, const QString &agrupamento,
                        const QString &ordenar, const QString &contagem);
    // Prints the section's heading block; the rows after it repeat it at their breaks.
    void secao(Secao s);
    // Counts the row about to be printed, breaking the page first when it has taken its budget.
    void linha();
    // Rows 1 to `quantidade`: each counted by linha(), then printed (or skipped) by `imprimir`.
    void detalhe(int quantidade, const std::function<void(int)> &imprimir);
    // Ends the last row's line, prints the closing block and the closing footer and ends the
    // document. Returns the pages printed.
    int fechar(const std::function<void()> &blocoFinal = {});

    int pagina() const { return pagina_; } // footers printed so far

private:
    int orcamentoDaPagina() const { return pagina_ == 0 ? d_.orcamento.primeira : d_.orcamento.demais; }
    void cabecalhoSecao(const QString &regra);
    void rodape(const QString &codigo);

    EscritorPagina &e_;
    DefinicaoListagem d_;
    Secao secao_;
    int pagina_ = 0;
    int naPagina_ = 0; // rows counted on the current page
};

} // namespace arv::impressao
