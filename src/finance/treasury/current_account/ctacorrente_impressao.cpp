// The movement list leaves the screen: exported to a sheet, or printed with the page
// frame on the workstation's report printer (a PDF when it has none).

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/db/versao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"
#include "core/text/datas.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace arv::tesouraria {

using namespace ctacorrente;

namespace {

// The longest beginning of a text that fits in a number of print columns and on the page.
QString caber(const impressao::EscritorPagina &e, int coluna, int colunas, QString texto)
{
    const double largura =
        std::min(e.posicaoColuna(coluna + colunas), e.larguraPagina()) - e.posicaoColuna(coluna);
    while (!texto.isEmpty() && e.larguraTexto(texto) > largura)
        texto.chop(1);
    return texto;
}

// The printed list's columns: where each starts, how many print columns it takes,
// and whether it reads from the right (money).
struct ColunaImpressa {
    int coluna;
    int largura;
    bool direita;
};
constexpr ColunaImpressa kColunasImpressas[] = {
    {0, 10, false},   // NR MOVE
    {11, 13, false},  // DATA
    {25, 36, false},  // LANÇAMENTO
    {62, 14, true},   // VALOR
    {79, 22, false},  // DOCUMENTO
    {102, 25, false}, // OPERAÇÃO FINANCEIRA
    {128, 15, false}, // TIPO BAIXA
    {144, 8, false},  // nBaixa
    {153, 40, false}, // OBSERVAÇÃO
};

void imprimirLinhaImpressa(impressao::EscritorPagina &e, const QStringList &celulas)
{
    for (size_t i = 0; i < std::size(kColunasImpressas); ++i) {
        const ColunaImpressa &c = kColunasImpressas[i];
        const QString texto = caber(e, c.coluna, c.largura, celulas.value(static_cast<qsizetype>(i)));
        if (c.direita) {
            e.definirX(e.posicaoColuna(c.coluna + c.largura) - e.larguraTexto(texto));
            e.imprimir(texto);
        } else {
            e.imprimirNaColuna(c.coluna, texto);
        }
    }
    e.terminarLinha();
}

} // namespace

// ---- Export and print ---------------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::BTEXCEL_Click()
{
    ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO FINANCEIRO"), QString());
    BTEXCEL->hide();
}

void FINANCEIRO_FRMCTACORRENTE::BTIMPRIMIR_Click()
{
    guarda("F-0052-00507", "IMPRESSAO", [this] {
        impressao::imprimirDocumento(sessao().cCUARV, QStringLiteral("EXTRATO_") + LBLcCTA,
                                     [this](impressao::EscritorPagina &e) { paginasImpressas_ = imprimirLista(e); });
        // Printed once per search: the next search offers it again.
        BTIMPRIMIR->hide();
    });
}

int FINANCEIRO_FRMCTACORRENTE::imprimirLista(impressao::EscritorPagina &e) const
{
    using impressao::Linha;
    const QString titulo = QStringLiteral("EXTRATO CONTA CORRENTE ") + LBLNOMECTA_CORRENTE->text();
    const db::Versao v = db::versaoPrograma();
    const QString versao = QStringLiteral("%1.%2.%3").arg(v.maior).arg(v.menor).arg(v.rev);
    const QString fonte = QStringLiteral("Arial");
    // The frame's columns (date at 150, page at 195) need the smaller letters on A4.
    constexpr double kMoldura = 7;
    constexpr double kCorpo = 8;
    e.definirOrientacao(impressao::Orientacao::Paisagem);

    auto cabecalho = [&] {
        e.definirFonte(fonte, kMoldura, true);
        impressao::IMPRIMIR_CABECALHO(e, caber(e, 0, 130, titulo));
        e.terminarLinha();
        e.definirFonte(fonte, kCorpo, false);
        QString periodo;
        if (const auto &p = periodoListado_)
            periodo = QStringLiteral("PERIODO .: ") + texto::FORMATAR_DATA(p->inicio) + QStringLiteral(" A ")
                + texto::FORMATAR_DATA(p->fim);
        e.imprimirNaColuna(0, caber(e, 0, 38, QStringLiteral("CONTA .: ") + LBLNOMECTA_CORRENTE->text()));
        e.imprimirNaColuna(40, caber(e, 40, 28, QStringLiteral("AGENCIA .: ") + LBLAGENCIA->text()));
        e.imprimirNaColuna(70, caber(e, 70, 58,
                                     QStringLiteral("BANCO .: ") + LBLFANTASIA_BANCO->text() + u' ' + LBLNR_BCO->text()));
        e.imprimirNaColuna(130, caber(e, 130, 50, periodo), Linha::Terminada);
        impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
        e.terminarLinha();
        e.definirNegrito(true);
        imprimirLinhaImpressa(e, {QStringLiteral("NR MOVE"), QStringLiteral("DATA"), QStringLiteral("LANÇAMENTO"),
                                  QStringLiteral("VALOR"), QStringLiteral("DOCUMENTO"),
                                  QStringLiteral("OPERAÇÃO FINANCEIRA"), QStringLiteral("TIPO BAIXA"),
                                  QStringLiteral("nBaixa"), QStringLiteral("OBSERVAÇÃO")});
        e.definirNegrito(false);
        impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
        e.terminarLinha();
    };
    int pagina = 0;
    auto rodape = [&] {
        e.definirFonte(fonte, kMoldura, false);
        impressao::IMPRIMIR_RODAPE(e, QStringLiteral("CTACORRENTE"), versao, LBLOUTROFORM, ++pagina);
        e.definirFonte(fonte, kCorpo, false);
    };
    // A page takes body lines while the lines asked for and the footer (rule, blank
    // line, footer line) still fit above its bottom.
    auto garantir = [&](int linhas) {
        if (e.y() + (linhas + 3) * e.alturaTexto() <= e.alturaPagina())
            return;
        rodape();
        e.novaPagina();
        cabecalho();
    };

    texto::Dinheiro depositos, saques;
    cabecalho();
    for (const MovimentoListado &m : movimentos_) {
        garantir(1);
        const std::optional<texto::Dinheiro> valor = m.valor();
        if (valor && *valor > texto::Dinheiro())
            depositos += *valor;
        else if (valor)
            saques -= *valor;
        imprimirLinhaImpressa(e, {QString::number(m.NR_MOVE), textoData(m.DT_MOVE), textoCampo(m.LANCAMENTO),
                                  textoDinheiro(valor), textoCampo(m.DOCUMENTO), textoCampo(m.OPERACAO_FINANCEIRA),
                                  textoCampo(m.TIPO_BAIXA), textoCampo(m.nBAIXA), textoCampo(m.OBSERVACAO)});
    }
    garantir(2);
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
    e.definirNegrito(true);
    e.imprimirNaColuna(0, ui::Grade::textoContagem(static_cast<qint64>(movimentos_.size())));
    e.imprimirNaColuna(40, QStringLiteral("DEPÓSITOS .: ") + depositos.formatar());
    e.imprimirNaColuna(80, QStringLiteral("SAQUES .: ") + saques.formatar());
    e.imprimirNaColuna(120, QStringLiteral("SALDO DO PERIODO .: ") + (depositos - saques).formatar(),
                       Linha::Terminada);
    e.definirNegrito(false);
    rodape();
    e.encerrarDocumento();
    return pagina;
}

} // namespace arv::tesouraria
