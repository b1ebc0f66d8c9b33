/*
 * Keeps the cursor, page count and print settings, and leaves the drawing to the derived writer's
 * hooks. The setters store the new value before calling their hook, because the hooks read it back
 * through the getters.
 */
#include "core/print/escritor_pagina.h"

#include <algorithm>
#include <cmath>

namespace arv::impressao {

double EscritorPagina::posicaoColuna(int coluna) const
{
    return std::max(coluna - 1, 0) * larguraColuna();
}

void EscritorPagina::imprimir(const QString &texto, Linha fim)
{
    if (paginas_ == 0)
        paginas_ = 1;
    // At y 0 no page is started, since a text taller than the page would fit no better on the
    // next. The x is restored because novaPagina resets it.
    if (transbordo_ && y_ > 0 && y_ + alturaTexto() > alturaPagina()) {
        const double x = x_;
        novaPagina();
        x_ = x;
    }
    desenhar(x_, y_, texto);
    x_ += larguraTexto(texto);
    if (fim == Linha::Terminada)
        terminarLinha();
}

void EscritorPagina::imprimirNaColuna(int coluna, const QString &texto, Linha fim)
{
    const double destino = posicaoColuna(coluna);
    if (x_ > destino)
        terminarLinha();
    x_ = destino;
    imprimir(texto, fim);
}

void EscritorPagina::proximaZona()
{
    const double zona = posicaoColuna(15);
    // With columns 10 wide a zone is 140: x 150 moves to 280, and x 140, already on a boundary,
    // also moves to 280.
    if (zona > 0)
        x_ = (std::floor(x_ / zona) + 1) * zona;
}

void EscritorPagina::terminarLinha()
{
    x_ = 0;
    y_ += alturaTexto();
    aoTerminarLinha();
}

void EscritorPagina::novaPagina()
{
    if (paginas_ == 0)
        paginas_ = 1;
    ++paginas_;
    aoNovaPagina();
    x_ = 0;
    y_ = 0;
}

void EscritorPagina::encerrarDocumento()
{
    aoEncerrar();
    x_ = 0;
    y_ = 0;
    paginas_ = 0;
    transbordo_ = false;
}

void EscritorPagina::definirOrientacao(Orientacao o)
{
    orientacao_ = o;
    aoMudarOrientacao();
}

void EscritorPagina::definirPapelA4()
{
    papelA4_ = true;
    aoMudarPapel();
}

void EscritorPagina::definirFonte(const QString &nome, double tamanho, bool negrito)
{
    nomeFonte_ = nome;
    tamanhoFonte_ = tamanho;
    negrito_ = negrito;
    aoMudarFonte();
}

} // namespace arv::impressao
