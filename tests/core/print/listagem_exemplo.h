/*
 * Drives an EscritorPagina through one complete sample document, from orientation to end of
 * document. The larga flag picks the orientation, the header and footer variants, the body font
 * and the last two columns together. The row and page counters live in the function, while the two
 * lambdas share the writer by reference.
 */
#pragma once

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

#include <QString>

// A listing printed the way the screens print theirs: header, rule, numbered
// body lines and, at the page's line limit, the footer and a new page.
inline void imprimirListagem(arv::impressao::EscritorPagina &e, bool larga, int linhas, int porPagina,
                             const QString &reimpressao = QStringLiteral("NORMAL"))
{
    using namespace arv::impressao;
    e.definirOrientacao(larga ? Orientacao::Paisagem : Orientacao::Retrato);
    auto cabecalho = [&] {
        // Set again on every page, because the footer before it leaves the writer in 8 point, not
        // bold.
        e.definirFonte(QStringLiteral("Arial"), 10, true);
        if (larga)
            IMPRIMIR_CABECALHO(e, QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        else
            IMPRIMIR_CABECALHO_2(e, QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        e.terminarLinha();
        // portrait pages take their 78 lines in a smaller body font
        e.definirFonte(QStringLiteral("Arial"), larga ? 10 : 8, false);
        IMPRIMIR_LINHA(e, QStringLiteral("-"));
        e.terminarLinha();
    };
    auto rodape = [&](int pagina) {
        e.definirFonte(QStringLiteral("Arial"), 8, false);
        if (larga)
            IMPRIMIR_RODAPE(e, QStringLiteral("CSTADUPLI"), QStringLiteral("1.01"), reimpressao, pagina);
        else
            IMPRIMIR_RODAPE_2(e, QStringLiteral("CSTADUPLI"), QStringLiteral("1.01"), reimpressao, pagina);
    };
    int pagina = 0;
    int naPagina = 0;
    cabecalho();
    for (int i = 1; i <= linhas; ++i) {
        // Pads the row number to nine digits, so row 1 prints as 000000001.
        e.imprimirNaColuna(0, QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')));
        e.imprimirNaColuna(15, QStringLiteral("CLIENTE EXEMPLO %1 COMERCIO DE PECAS LTDA").arg(i));
        e.imprimirNaColuna(larga ? 90 : 72, QStringLiteral("15/03/2024"));
        e.imprimirNaColuna(larga ? 110 : 88, QStringLiteral("1.234,56"), Linha::Terminada);
        // The second test keeps a full last page from opening an empty one: 10 rows at 5 per page
        // break after row 5 only.
        if (++naPagina == porPagina && i < linhas) {
            e.terminarLinha();
            rodape(++pagina);
            e.novaPagina();
            naPagina = 0;
            cabecalho();
        }
    }
    // The last footer is printed outside the loop, so zero rows still give one page, numbered 1.
    e.terminarLinha();
    rodape(++pagina);
    e.encerrarDocumento();
}
