#include "purchasing/occ_queries/occ_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"
#include "core/ui/grade.h"

#include <functional>

namespace arv::compras::occ {

namespace {

using impressao::EscritorPagina;
using impressao::Linha;

const QString kVersao = QStringLiteral("1.01");
const QString kNormal = QStringLiteral("NORMAL");

struct Campo {
    int coluna;
    QString titulo;
};

// The listing's pages: header and title block on page 1, a footer after the last
// row of each page, the heading row of the current section after each break.
class Paginas {
public:
    Paginas(EscritorPagina &e, QString codigo) : e_(e), codigo_(std::move(codigo)) {}

    void inicio(const DadosListagem &d)
    {
        e_.definirOrientacao(impressao::Orientacao::Paisagem);
        e_.definirFonte(QStringLiteral("Arial"), 10);
        pagina_ = 0;
        impressao::IMPRIMIR_CABECALHO(e_, d.empresa);
        e_.terminarLinha();
        e_.definirTamanhoFonte(18);
        e_.definirNegrito(true);
        const QString asteriscos(129, u'*');
        e_.imprimir(asteriscos, Linha::Terminada);
        e_.imprimirNaColuna(15, d.relatorio, Linha::Terminada);
        e_.imprimir(asteriscos, Linha::Terminada);
        e_.definirTamanhoFonte(14);
    }

    // A section's heading block with its rule, and the row printer of its rows.
    void secao(const QString &regra, std::function<void()> cabecalho)
    {
        cabecalho_ = std::move(cabecalho);
        impressao::IMPRIMIR_LINHA(e_, regra);
        cabecalho_();
        e_.terminarLinha();
        impressao::IMPRIMIR_LINHA(e_, regra);
    }

    // One row's line: a new page first when this one is full.
    void linha()
    {
        if (++linhas_ <= kLinhaMaxima)
            return;
        ++pagina_;
        e_.terminarLinha();
        linhas_ = impressao::IMPRIMIR_RODAPE(e_, codigo_, kVersao, kNormal, pagina_);
        e_.novaPagina();
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-.-"));
        cabecalho_();
        e_.terminarLinha();
        impressao::IMPRIMIR_LINHA(e_, QStringLiteral("-.-"));
        // The row about to be printed is this page's first line.
        ++linhas_;
    }

    void comecarLinhas() { linhas_ = kLinhaInicial; }

    int fim()
    {
        e_.terminarLinha();
        ++pagina_;
        impressao::IMPRIMIR_RODAPE(e_, codigo_, kVersao, kNormal, pagina_);
        e_.encerrarDocumento();
        return pagina_;
    }

private:
    EscritorPagina &e_;
    QString codigo_;
    std::function<void()> cabecalho_;
    int pagina_ = 0;
    int linhas_ = 0;
};

void imprimirCampos(EscritorPagina &e, const std::vector<Campo> &campos)
{
    for (const Campo &c : campos)
        e.imprimirNaColuna(c.coluna, c.titulo);
}

} // namespace

int RELATORIO_OCC_DETALHEe(EscritorPagina &e, const DadosListagem &d, const ui::Grade &itens,
                           const ui::Grade *unidades)
{
    Paginas p(e, QStringLiteral("0058-RDPDREPARORS"));
    p.inicio(d);
    e.imprimirNaColuna(2, QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial, Linha::Terminada);
    e.imprimirNaColuna(2, QStringLiteral("OCC.:") + d.occ + QStringLiteral("    NR OCC >") + d.nrOcc, Linha::Terminada);
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    e.imprimirNaColuna(175, d.contagemItens, Linha::Terminada);

    const bool produto = d.tfop == u"1";
    auto cabecalhoItens = [&e, produto] {
        imprimirCampos(e, {{0, QStringLiteral("Item")},
                           {9, QStringLiteral("IDpOCC")},
                           {18, produto ? QStringLiteral("PN CLIENTE") : QStringLiteral("cFamProd")},
                           {38, produto ? QStringLiteral("CODIGO") : QStringLiteral("FAMILIA")},
                           {60, produto ? QStringLiteral("NOME PRODUTO") : QStringLiteral("NOME FAMILIA")},
                           {110, QStringLiteral("VL.SERV")},
                           {122, QStringLiteral("VL.VENDA")},
                           {134, QStringLiteral("VL.FAT")},
                           {146, QStringLiteral("QTDE")},
                           {156, QStringLiteral("QTDE FAT")},
                           {170, QStringLiteral("QTDE LSTR")},
                           {184, QStringLiteral("QTDE CANC")},
                           {198, QStringLiteral("QTDE SURG")}});
    };
    p.secao(QStringLiteral("--"), cabecalhoItens);
    p.comecarLinhas();
    for (int r = 1; r < itens.linhas(); ++r) {
        p.linha();
        imprimirCampos(e, {{0, itens.texto(r, 2)},
                           {9, itens.texto(r, 1)},
                           {18, itens.texto(r, 3)},
                           {38, itens.texto(r, 4)},
                           {60, itens.texto(r, 5).left(40)},
                           {110, itens.texto(r, 6)},
                           {122, itens.texto(r, 7)},
                           {134, itens.texto(r, 8)},
                           {146, itens.texto(r, 9)},
                           {156, itens.texto(r, 10)},
                           {170, itens.texto(r, 11)},
                           {184, itens.texto(r, 14)},
                           {198, itens.texto(r, 13)}});
    }
    e.terminarLinha();
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-.-"));
    if (unidades) {
        auto cabecalhoUnidades = [&e] {
            imprimirCampos(e, {{0, QStringLiteral("Item")},
                               {9, QStringLiteral("SubItem")},
                               {19, QStringLiteral("NOTA ENTRADA")},
                               {40, QStringLiteral("OS")},
                               {50, QStringLiteral("Descrição do Produto")},
                               {90, QStringLiteral("PN CLIENTE")},
                               {114, QStringLiteral("NR FAT")},
                               {122, QStringLiteral("nFat")},
                               {130, QStringLiteral("VL.SERV")},
                               {140, QStringLiteral("VL.VDA")},
                               {150, QStringLiteral("VL.OC")},
                               {160, QStringLiteral("NOTA SAIDA")},
                               {188, QStringLiteral("NOTA FATURA")}});
        };
        p.secao(QStringLiteral("-.-"), cabecalhoUnidades);
        for (int r = 1; r < unidades->linhas(); ++r) {
            p.linha();
            // A row without its item counts as a line and is not printed.
            if (unidades->texto(r, 1).isEmpty())
                continue;
            imprimirCampos(e, {{0, unidades->texto(r, 1)},
                               {9, unidades->texto(r, 2)},
                               {19, unidades->texto(r, 17)},
                               {40, unidades->texto(r, 15)},
                               {50, unidades->texto(r, 5).left(30)},
                               {90, unidades->texto(r, 3)},
                               {114, unidades->texto(r, 12)},
                               {122, unidades->texto(r, 9)},
                               {130, unidades->texto(r, 6)},
                               {140, unidades->texto(r, 7)},
                               {150, unidades->texto(r, 8)},
                               {160, unidades->texto(r, 13)},
                               {188, unidades->texto(r, 14)}});
        }
    }
    return p.fim();
}

int RELATORIO_CSTA_DUPLICATA_GERAL_PDTE(EscritorPagina &e, const DadosListagem &d, const ui::Grade &ordens)
{
    Paginas p(e, QStringLiteral("0208-RFOCCPDTERS"));
    p.inicio(d);
    e.imprimirNaColuna(0, QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial, Linha::Terminada);
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    if (d.tipoData == u"PERIODO")
        e.imprimir(QStringLiteral("Filtro.: ") + d.colunaData + QStringLiteral(" Periodo-Inicio ") + d.inicio
                   + QStringLiteral(" Fin ") + d.fim);
    else if (d.tipoData == u"DIA/MES/ANO" || d.tipoData == u"MES/ANO")
        e.imprimir(QStringLiteral("Filtro.: ") + d.colunaData + u' ' + d.tipoData + u' ' + d.data);
    if (!d.sps.isEmpty())
        e.imprimir(QStringLiteral("SPS .:") + d.status, Linha::Terminada);
    e.imprimirNaColuna(0, d.acao + QStringLiteral("    Relatorio .: ") + d.listaRelatorio + u'-' + d.agrupamento
                              + QStringLiteral(" - Ordenadas Por .: ") + d.ordenar);
    e.imprimirNaColuna(175, d.contagemOrdens, Linha::Terminada);

    auto cabecalho = [&e] {
        imprimirCampos(e, {{0, QStringLiteral("Item")},
                           {6, QStringLiteral("OCC")},
                           {20, QStringLiteral("TIPO")},
                           {35, QStringLiteral("NR OCC")},
                           {100, QStringLiteral("Valor")},
                           {115, QStringLiteral("Validade")},
                           {130, QStringLiteral("PN CLIENTE")},
                           {165, QStringLiteral("QTDE")},
                           {175, QStringLiteral("ATDE")},
                           {185, QStringLiteral("PDTE")},
                           {195, QStringLiteral("PRAZO VAL")}});
    };
    p.secao(QStringLiteral("-.-"), cabecalho);
    p.comecarLinhas();
    int numero = 0;
    for (int r = 1; r < ordens.linhas(); ++r) {
        ++numero;
        p.linha();
        if (ordens.texto(r, 1).isEmpty())
            continue;
        imprimirCampos(e, {{0, u' ' + QString::number(numero) + u' '},
                           {6, ordens.texto(r, 1)},
                           {20, ordens.texto(r, 2)},
                           {35, ordens.texto(r, 0)},
                           {100, ordens.texto(r, 13)},
                           {115, ordens.texto(r, 4)},
                           {130, ordens.texto(r, 25)},
                           {165, ordens.texto(r, 18)},
                           {175, ordens.texto(r, 19)},
                           {185, ordens.texto(r, 20)},
                           {195, ordens.texto(r, 24)}});
    }
    return p.fim();
}

} // namespace arv::compras::occ
