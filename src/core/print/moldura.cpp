/*
 * Draws the header, rule and footer that frame a listing's pages, keeping no state beyond the
 * writer's. The wide and narrow headers share one routine and differ in their columns. The footers
 * share another and differ in the page column, the words that bring the reprint mark and whether
 * the last line is ended.
 */
#include "core/print/moldura.h"

#include "core/db/relogio.h"
#include "core/print/escritor_pagina.h"

namespace arv::impressao {

namespace {

void cabecalho(EscritorPagina &e, const QString &titulo, int colunaProduto, int colunaData)
{
    // Read once, so the date and the time printed belong to the same instant even around midnight.
    const QDateTime agora = db::agora();
    // The header goes to the top of the page wherever the writer stood.
    e.definirY(0);
    e.imprimirNaColuna(0, titulo);
    e.imprimirNaColuna(colunaProduto, QStringLiteral("ARVENTIS18"));
    e.imprimirNaColuna(colunaData, agora.toString(QStringLiteral("dd/MM/yyyy")));
    e.imprimir(QStringLiteral("  "));
    e.imprimir(agora.toString(QStringLiteral("hh:mm:ss")));
}

void rodape(EscritorPagina &e, const QString &codigo, const QString &versao, bool marcaReimpressao,
            int colunaPagina, int pagina)
{
    IMPRIMIR_LINHA(e, QStringLiteral("-"));
    // The first line end closes the rule, which IMPRIMIR_LINHA leaves open; the second makes the
    // blank line.
    e.terminarLinha();
    e.terminarLinha();
    e.imprimirNaColuna(0, codigo);
    e.imprimirNaColuna(30, QStringLiteral("Versão.:") + versao);
    if (marcaReimpressao)
        e.imprimirNaColuna(65, QStringLiteral("REIMPRESSÃO"));
    e.imprimirNaColuna(colunaPagina, QStringLiteral("Pág .:"));
    e.imprimir(numeroImpresso(pagina));
}

} // namespace

QString numeroImpresso(qint64 n)
{
    // 7 gives " 7 ", -7 gives "-7 " and 0 counts as positive, giving " 0 ".
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(n)) + QStringLiteral(" ");
}

void IMPRIMIR_CABECALHO(EscritorPagina &e, const QString &titulo)
{
    cabecalho(e, titulo, 135, 150);
}

void IMPRIMIR_CABECALHO_2(EscritorPagina &e, const QString &titulo)
{
    cabecalho(e, titulo, 80, 98);
}

void IMPRIMIR_LINHA(EscritorPagina &e, const QString &padrao)
{
    e.definirX(0);
    const double largura = e.larguraTexto(padrao);
    // An empty pattern would never reach the edge.
    if (largura <= 0)
        return;
    // Relies on imprimir moving x forward. A pattern 30 wide on a page of 100 prints three times
    // and stops at 90; an exact fit is still printed.
    while (e.x() + largura <= e.larguraPagina())
        e.imprimir(padrao);
}

int IMPRIMIR_RODAPE(EscritorPagina &e, const QString &codigo, const QString &versao, const QString &reimpressao,
                    int pagina)
{
    rodape(e, codigo, versao, reimpressao == u"REIMPRIMIR", 195, pagina);
    e.terminarLinha();
    return 0;
}

int IMPRIMIR_RODAPE_2(EscritorPagina &e, const QString &codigo, const QString &versao, const QString &reimpressao,
                      int pagina)
{
    // Unlike the wide footer, this one does not end its line, so whatever is printed next must
    // first end it or change the page.
    rodape(e, codigo, versao, reimpressao == u"REIMPRIMIR" || reimpressao == u"REIMPRESSAO", 130, pagina);
    return 0;
}

} // namespace arv::impressao
