/*
 * Prints the product report of one fiscal document: a heading block, the column headings, one line
 * per row and the footers. The code does not ask the writer how far down the page it is; contagem
 * tracks that by arithmetic. A line added to or taken from the heading block therefore needs the
 * same change in its starting value.
 */
#include "fiscal/screens/view_grids/relatorio_produtos.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

namespace arv::fiscal {

namespace {

using impressao::Linha;

// The first page starts at 12, so 66 rows reach 78 and the 67th opens a new page.
constexpr int kLimitePagina = 78;
// Up to 56 rows (12 + 56 = 68) the closing footer goes on the same page; a 57th moves it to
// another.
constexpr int kLimiteRodape = 68;

// The column headings between their rules; the first page's upper rule has its own pattern.
void cabecalhoColunas(impressao::EscritorPagina &e, const QString &regraAcima)
{
    impressao::IMPRIMIR_LINHA(e, regraAcima);
    e.terminarLinha();
    // The row loop in RELATORIO_RELPROD prints at these same column numbers; move a heading and
    // its field together.
    e.imprimirNaColuna(0, QStringLiteral("Item"));
    e.imprimirNaColuna(6, QStringLiteral("OS"));
    e.imprimirNaColuna(15, QStringLiteral("Nome do Produto"));
    e.imprimirNaColuna(73, QStringLiteral("PN CLIENTE"));
    e.imprimirNaColuna(93, QStringLiteral("CTRLI"));
    e.imprimirNaColuna(103, QStringLiteral("NR SERIE"));
    e.imprimirNaColuna(130, QStringLiteral("Sit Item"), Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
}

// A whole number with leading zeros ("000123"); any other text as it is.
QString comZeros(const QString &texto, int digitos)
{
    // Empty, negative or overflowing text comes back untouched, and a number longer than digitos
    // is not cut.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0')) : texto;
}

} // namespace

void RELATORIO_RELPROD(impressao::EscritorPagina &e, const CabecalhoProdutos &c,
                       const std::vector<LinhaProdutos> &linhas)
{
    e.definirOrientacao(impressao::Orientacao::Retrato);
    e.definirFonte(QStringLiteral("Arial"), 10);
    int pagina = 0;
    impressao::IMPRIMIR_CABECALHO_2(e, c.empresa);
    e.terminarLinha();
    e.terminarLinha();

    e.definirFonte(QStringLiteral("Arial"), 18, true);
    const QString asteriscos(129, QLatin1Char('*'));
    e.imprimir(asteriscos, Linha::Terminada);
    e.imprimir(QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL "), Linha::Terminada);
    e.imprimir(asteriscos, Linha::Terminada);

    e.definirTamanhoFonte(14);
    e.imprimir(QStringLiteral("Cliente >>.:") + c.emitente, Linha::Terminada);
    e.imprimir(QStringLiteral("Nota Fiscal : ") + comZeros(c.nrDf, 9) + QStringLiteral("-") + c.dtDf,
               Linha::Terminada);
    e.imprimirNaColuna(0, QStringLiteral("Nr Fiscal .:"));
    e.imprimirNaColuna(15, c.nrFiscal, Linha::Terminada);

    e.definirFonte(QStringLiteral("Arial"), 8, true);
    cabecalhoColunas(e, QStringLiteral("-.-"));

    int item = 0;
    int contagem = 12;
    for (const LinhaProdutos &l : linhas) {
        // Both counters advance before the impressa test, so with the second of three rows
        // unprinted the list shows items 1 and 3.
        ++item;
        ++contagem;
        if (contagem > kLimitePagina) {
            ++pagina;
            // The last row was left open and has to be ended before the footer.
            e.terminarLinha();
            // The footer's return value restarts the count, and the current row is printed at that
            // value without another increment.
            contagem = impressao::IMPRIMIR_RODAPE_2(e, QStringLiteral("RPROD"), QStringLiteral("1.01"),
                                                    QStringLiteral("NORMAL"), pagina);
            e.novaPagina();
            cabecalhoColunas(e, QStringLiteral("-"));
        }
        if (!l.impressa)
            continue;
        // Each line stays open: the next row's first field begins the next line.
        e.imprimirNaColuna(0, QString::number(item));
        e.imprimirNaColuna(6, comZeros(l.os, 6));
        e.imprimirNaColuna(15, l.nome.left(40));
        e.imprimirNaColuna(73, l.pnCliente.left(25));
        e.imprimirNaColuna(93, l.ctrli);
        e.imprimirNaColuna(103, l.serie.left(10));
        e.imprimirNaColuna(130, l.situacao.left(10));
    }
    e.terminarLinha();
    if (contagem > kLimiteRodape) {
        ++pagina;
        // Fills the page up to the footer: a count of 72 ends seven more lines.
        for (int i = contagem; i < 79; ++i)
            e.terminarLinha();
        impressao::IMPRIMIR_RODAPE_2(e, QStringLiteral("RMX_ENVIO_SERV"), QStringLiteral("1.01"),
                                     QStringLiteral("NORMAL"), pagina);
        e.novaPagina();
    }
    ++pagina;
    e.definirFonte(QStringLiteral("Arial"), 12, true);
    impressao::IMPRIMIR_RODAPE_2(e, QStringLiteral("RELPROD"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                 pagina);
    e.encerrarDocumento();
}

} // namespace arv::fiscal
