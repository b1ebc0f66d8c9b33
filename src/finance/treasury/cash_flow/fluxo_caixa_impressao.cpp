#include "finance/treasury/cash_flow/fluxo_caixa_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

namespace arv::tesouraria::fluxo {

namespace {

using impressao::EscritorPagina;

const QString kTitulo = QStringLiteral("FLUXO DE CAIXA");
const QString kCodigo = QStringLiteral("FLUXO CAIXA");

// Columns of the narrow page.
constexpr int kColunaValor = 22;
constexpr int kColunaDireita = 50;
constexpr int kColunaValorDireita = 72;
constexpr int kColunaNome = 40;
// Lines the footer takes: rule, blank line and its text line.
constexpr int kLinhasRodape = 3;

class Pagina {
public:
    Pagina(EscritorPagina &e, const QString &versao) : e_(e), versao_(versao) {}

    void comecar()
    {
        e_.definirOrientacao(impressao::Orientacao::Retrato);
        e_.definirFonte(QStringLiteral("Courier New"), 9);
        cabecalho();
    }

    // Makes room for one more line, with a new page when it would not fit.
    void proximaLinha()
    {
        if (e_.y() + e_.alturaTexto() * (kLinhasRodape + 1) > e_.alturaPagina()) {
            rodape();
            e_.novaPagina();
            cabecalho();
        }
    }

    void linha(const std::vector<std::pair<int, QString>> &textos)
    {
        proximaLinha();
        for (const auto &[coluna, texto] : textos)
            e_.imprimirNaColuna(coluna, texto);
        e_.terminarLinha();
    }

    void regua()
    {
        proximaLinha();
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-"));
        e_.terminarLinha();
    }

    void terminar()
    {
        rodape();
        e_.encerrarDocumento();
    }

private:
    void cabecalho()
    {
        ++pagina_;
        impressao::IMPRIMIR_CABECALHO_2(e_, kTitulo);
        e_.terminarLinha();
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("="));
        e_.terminarLinha();
    }

    void rodape()
    {
        // The footer sits at the foot of the page, whatever the last line was.
        e_.definirY(e_.alturaPagina() - e_.alturaTexto() * kLinhasRodape);
        impressao::IMPRIMIR_RODAPE_2(e_, kCodigo, versao_, QString(), pagina_);
    }

    EscritorPagina &e_;
    QString versao_;
    int pagina_ = 0;
};

} // namespace

void IMPRIMIR_FLUXO(EscritorPagina &e, const RelatorioFluxo &r, const QString &versao)
{
    Pagina p(e, versao);
    p.comecar();
    p.linha({{0, r.periodo}});
    p.regua();
    for (const QStringList &f : r.figuras)
        p.linha({{0, f.value(0)}, {kColunaValor, f.value(1)}, {kColunaDireita, f.value(2)},
                 {kColunaValorDireita, f.value(3)}});
    for (const RelatorioFluxo::Secao &s : r.secoes) {
        p.regua();
        p.linha({{0, s.titulo}});
        p.linha({{0, QStringLiteral("DATA")}, {14, QStringLiteral("VALOR")}, {kColunaNome, QStringLiteral("RAZÃO SOCIAL")}});
        for (const QStringList &l : s.linhas)
            p.linha({{0, l.value(0)}, {14, l.value(1)}, {kColunaNome, l.value(2)}});
        p.linha({{0, QStringLiteral("TOTAL R$")}, {14, s.total}});
    }
    p.terminar();
}

} // namespace arv::tesouraria::fluxo
