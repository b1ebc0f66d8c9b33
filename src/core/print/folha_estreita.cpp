/*
 * Lays out a document line by line and breaks pages by itself. Call comecar first, then linha and
 * regua, then terminar; both line calls go through proximaLinha, which closes a full page and
 * opens the next before anything is drawn.
 */
#include "core/print/folha_estreita.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

namespace arv::impressao {

namespace {

// Lines the footer takes: rule, blank line and its text line.
constexpr int kLinhasRodape = 3;

} // namespace

FolhaEstreita::FolhaEstreita(EscritorPagina &e, QString titulo, QString codigo, QString versao, QString marca)
    : e_(e), titulo_(std::move(titulo)), codigo_(std::move(codigo)), versao_(std::move(versao)),
      marca_(std::move(marca))
{
}

void FolhaEstreita::comecar(double tamanhoFonte)
{
    e_.definirOrientacao(Orientacao::Retrato);
    e_.definirFonte(QStringLiteral("Courier New"), tamanhoFonte);
    cabecalho();
}

void FolhaEstreita::linha(const std::vector<std::pair<int, QString>> &textos)
{
    proximaLinha();
    // Give the columns in ascending order: one already passed moves to the next line, which
    // proximaLinha has not checked for room.
    for (const auto &[coluna, texto] : textos)
        e_.imprimirNaColuna(coluna, texto);
    e_.terminarLinha();
}

void FolhaEstreita::regua(const QString &padrao)
{
    proximaLinha();
    IMPRIMIR_LINHA(e_, padrao);
    e_.terminarLinha();
}

void FolhaEstreita::terminar()
{
    rodape();
    e_.encerrarDocumento();
}

void FolhaEstreita::proximaLinha()
{
    // Room is needed for this line plus the footer. On a page 2000 high with text 20 high, a line
    // may start at y 1920 at most, and the footer starts at 1940.
    if (e_.y() + e_.alturaTexto() * (kLinhasRodape + 1) > e_.alturaPagina()) {
        rodape();
        e_.novaPagina();
        cabecalho();
    }
}

void FolhaEstreita::cabecalho()
{
    ++pagina_;
    IMPRIMIR_CABECALHO_2(e_, titulo_);
    e_.terminarLinha();
    IMPRIMIR_LINHA(e_, QStringLiteral("="));
    e_.terminarLinha();
}

void FolhaEstreita::rodape()
{
    // The footer sits at the foot of the page, whatever the last line was.
    e_.definirY(e_.alturaPagina() - e_.alturaTexto() * kLinhasRodape);
    IMPRIMIR_RODAPE_2(e_, codigo_, versao_, marca_, pagina_);
}

} // namespace arv::impressao
