// The supplier-order query's search: the filter read from the screen, the result
// grid in its analytic or synthetic layout, the export and the printed list.

#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"

#include "core/db/versao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <numeric>

namespace arv::compras {

using namespace Qt::Literals::StringLiterals;

namespace {

using A = ui::Grade::Alinhamento;

// Widths and alignments of the analytic grid, in the order of its titles.
constexpr std::array<std::pair<int, A>, 16> kLeiaute{{{1000, A::CentroCentro},
                                                      {1800, A::CentroCentro},
                                                      {2500, A::EsquerdaCentro},
                                                      {1800, A::CentroCentro},
                                                      {1500, A::CentroCentro},
                                                      {5000, A::EsquerdaCentro},
                                                      {1000, A::CentroCentro},
                                                      {2500, A::CentroCentro},
                                                      {1000, A::CentroCentro},
                                                      {1000, A::CentroCentro},
                                                      {1000, A::CentroCentro},
                                                      {1000, A::CentroCentro},
                                                      {3500, A::EsquerdaCentro},
                                                      {3500, A::EsquerdaCentro},
                                                      {2500, A::EsquerdaCentro},
                                                      {10000, A::EsquerdaCentro}}};

// The printable line: the wide frame prints its page number at column 195.
constexpr int kColunasPagina = 190;

// The longest beginning of a text that fits in a number of print columns.
QString caber(const impressao::EscritorPagina &e, int coluna, int colunas, QString texto)
{
    // The right edge is held to the page width before the start is subtracted, so a column that
    // would run past the paper keeps only the part that fits. A column starting beyond the edge
    // gives zero or less.
    const double largura = std::min(e.posicaoColuna(coluna + colunas), e.larguraPagina()) - e.posicaoColuna(coluna);
    // One character goes at a time because the letters differ in width and no count of characters
    // gives the answer. With no room at all the text shrinks to empty, and the test for empty ends
    // the loop.
    while (!texto.isEmpty() && e.larguraTexto(texto) > largura)
        texto.chop(1);
    return texto;
}

} // namespace

// Gathers the filter in one pass: supplier, hidden codes, typed numbers, invoice date, then order
// and groupings. An empty result means that a typed value was refused and the focus put back on
// its box, so the caller must stop without searching.
std::optional<cstrelest::FiltroCstRelEst> FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::filtroDaTela()
{
    cstrelest::FiltroCstRelEst f;
    // A supplier given up leaves its kind behind: only a chosen one narrows.
    const partes::ParteEscolhida &p = PAINEL->parte;
    if (!p.CRS.isEmpty()) {
        // Either cmz or crs is assigned, never both. Kind "4" with CMZ "12" gives cmz 12 and
        // leaves crs unset; kind "4" with an empty CMZ falls back to the CRS code.
        if (p.IDcRS == u"4" && !p.CMZ.isEmpty())
            f.cmz = cstrelest::numero32(p.CMZ);
        else
            f.crs = cstrelest::numero32(p.CRS);
    }
    f.datas = entradasDatas();
    f.hoje = sessao().data;
    auto codigo = [](const QString &rotulo) { return cstrelest::numero32(rotulo); };
    f.idtOcf = codigo(LBLIDtOCF);
    f.nrOcf = codigo(LBLNR_OCF);
    f.codProd = codigo(LBLCODPROD);
    f.sps = codigo(LBLSPS);
    f.cus = codigo(LBLCUS);
    f.ccc = codigo(LBLCCC);
    f.cgd = codigo(LBLcGD);
    f.tpd = codigo(LBLTPD);

    // A number box narrows by what it holds, or the search does not run.
    bool recusado = false;
    // An empty result can mean a blank box or a refused one, so recusado tells them apart. Once it
    // is set the later calls return at once, and the user gets one message, for the first bad box.
    auto caixa = [this, &recusado](QLineEdit *t, QWidget *pagina) -> std::optional<qint32> {
        if (recusado || t->text().trimmed().isEmpty())
            return std::nullopt;
        if (const std::optional<qint32> n = cstrelest::numero32(t->text()))
            return n;
        recusado = true;
        ui::MSG(cstrelest::kNumeroInvalido.toString(), QString(), this);
        // The page comes to the front first, so the box that takes the focus is in sight.
        TABGERAL->setCurrentWidget(pagina);
        t->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    };
    f.nrNfe = caixa(TXTNR_NFE, PAGINA_PESQUISAR);
    f.rmr = caixa(TXTRMR, PAGINA_COMPRAS);
    f.nrFiscal = caixa(TXTNR_FISCAL, PAGINA_COMPRAS);
    f.nLDesp = caixa(TXTnLDesp, PAGINA_FINANCEIRO);
    f.nrDespesa = caixa(TXTNR_DESPESA, PAGINA_FINANCEIRO);
    f.nrCpra = caixa(TXTNR_CPRA, PAGINA_FINANCEIRO);
    // Tested once after the six boxes, because each call only leaves its mark in recusado and
    // cannot leave the method itself.
    if (recusado)
        return std::nullopt;
    // Text equal to the bare mask means no date was typed, and the search is not narrowed by it. A
    // refused date is put back to the bare mask, so a second search without retyping runs without
    // the date.
    if (MSKDT_NFE->texto() != ui::mascara::DATA) {
        if (!ui::CONSISTIR_DATA(MSKDT_NFE->texto())) {
            MSKDT_NFE->setText(ui::mascara::DATA.toString());
            MSKDT_NFE->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
        // The day comes first: "05/03/2024" is the fifth of March.
        f.dataNfe = QDate::fromString(MSKDT_NFE->texto(), u"dd/MM/yyyy");
    }

    // A blank or unrecognised choice ends as Nenhuma instead of stopping the search.
    f.ordem = cstrelest::ordemDoTexto(CMBORDENAR->currentText()).value_or(cstrelest::Ordem::Nenhuma);
    f.sintetico = OPTSINTETICO->isChecked();
    // The groupings enter the filter in the order of this table, not in the order of ticking:
    // PRODUTO ticked before NOTA FISCAL still gives NotaFiscal, then Produto.
    const std::pair<QCheckBox *, cstrelest::Agrupamento> grupos[] = {
        {CHKAGRP_NFS, cstrelest::Agrupamento::NotaFiscal},
        {CHKAGRP_CCSP, cstrelest::Agrupamento::Ccsp},
        {CHKAGRP_STATUS, cstrelest::Agrupamento::Status},
        {CHKAGRP_NOTAENTRADA, cstrelest::Agrupamento::OperacaoFinanceira},
        {CHKAGRP_RAZAO, cstrelest::Agrupamento::RazaoSocial},
        {CHKAGRP_PRODUTO, cstrelest::Agrupamento::Produto}};
    for (const auto &[caixaGrupo, grupo] : grupos)
        if (caixaGrupo->isChecked())
            f.agrupamentos.push_back(grupo);
    return f;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::pesquisarGuardado()
{
    guardar(QStringLiteral("F-0230-00510"), QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
}

// Three gates stand before the search: the order box, the RMR box and the dates. A failure at one
// of them returns before CARREGAR_GRIDDADOS, so the grid keeps what it had.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTPESQUISAR_Click()
{
    // The numbers typed are checked also when the focus never left their boxes, each
    // under its own trap as on leaving it.
    bool aceitos = false;
    // The flag starts false and is set only by the check itself, so a check that is cut short
    // before its assignment counts as a refusal.
    guardar(QStringLiteral("F-0230-00092"), QStringLiteral("TXTOCF_LostFocus"), [&] { aceitos = TXTOCF_LostFocus(); });
    if (!aceitos)
        return;
    // Without this reset the true left by the first check would let the search pass if the second
    // one never finished.
    aceitos = false;
    guardar(QStringLiteral("F-0230-00194"), QStringLiteral("TXTRMR_LostFocus "), [&] { aceitos = TXTRMR_LostFocus(); });
    if (!aceitos)
        return;
    // With no kind of date chosen there is nothing to compare, and the date check is skipped.
    if (!CMBDATA->currentText().isEmpty()) {
        if (const std::optional<ui::Inconsistencia> falha = consistirDatas(this)) {
            TABGERAL->setCurrentWidget(PAGINA_PESQUISAR);
            // The failure may name no control; then only the page changes.
            if (falha->controle)
                falha->controle->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    guardar(u"F-0230-00021"_s, u"CARREGAR_GRIDDADOS"_s, [this] { CARREGAR_GRIDDADOS(); });
}

// Reads the filter, searches and shows the rows under a single guard. A refused filter returns
// early and leaves BTPESQUISAR on show for another try; a search that ran hides it, also when it
// found nothing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::CARREGAR_GRIDDADOS()
{
    const std::optional<cstrelest::FiltroCstRelEst> f = filtroDaTela();
    if (!f)
        return;
    // The same filter goes to the search and to the display, so the titles follow the kind of
    // layout the rows were fetched for.
    mostrarResultado(cstrelest::buscarCstRelEst(*f), *f);
    BTPESQUISAR->hide();
}

// Lays the grid out again and then either reports an empty search or fills the grid and opens the
// result page. The rows must carry their cells in the order of the titles chosen here.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::mostrarResultado(const std::vector<QStringList> &linhas,
                                                                  const cstrelest::FiltroCstRelEst &f)
{
    // AJUSTAR_GRIDCOLETA: the layout of the search's kind, emptied.
    std::vector<ui::Grade::Cabecalho> colunas;
    titulos_ = f.sintetico ? cstrelest::titulosSintetico(f) : cstrelest::titulosAnalitico();
    for (qsizetype i = 0; i < titulos_.size(); ++i) {
        if (f.sintetico) {
            // The last synthetic column is narrow and centred, the others wide and left-aligned.
            // With three titles, indexes 0 and 1 get 4000 and index 2 gets 1000.
            const bool qtde = i == titulos_.size() - 1;
            colunas.push_back({titulos_[i], qtde ? 1000 : 4000, qtde ? A::CentroCentro : A::EsquerdaCentro});
        } else {
            // The layout is read by the title's position without a bounds check, so the analytic
            // titles may not outnumber the 16 entries of kLeiaute. A new title needs its entry at
            // the same position.
            colunas.push_back({titulos_[i], kLeiaute[static_cast<size_t>(i)].first,
                               kLeiaute[static_cast<size_t>(i)].second});
        }
    }
    // This runs before the test for empty rows, so a search that finds nothing does not leave the
    // former result under new filters.
    guardar(u"F-0230-00022"_s, u"AJUSTAR_GRIDCOLETA"_s, [this, &colunas] { GRIDDADOS->montarDeNovo(colunas); });

    if (linhas.empty()) {
        BtImp->hide();
        LBLITENSELECIONADOS->hide();
        ui::Mensagens::atual().mostrar(this, u"Não ocorreu Seleção de Dados !"_s, u"ATENÇÃO"_s,
                                       ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
        return;
    }
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->setEnabled(true);
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(linhas.size())));
    LBLITENSELECIONADOS->show();
    // MOSTRAR_OBJETOS hides this tab in every mode, so it is made visible here before it is made
    // current.
    mostrarPagina(PAGINA_RESULTADO, true);
    TABGERAL->setCurrentWidget(PAGINA_RESULTADO);
    BtImp->show();
    BTEXCEL->show();
}

// ---- Export and print ---------------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTEXCEL_Click()
{
    ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, u"RELATORIO OCF"_s, QString());
    // The button goes away after one export and returns when mostrarResultado next shows rows.
    BTEXCEL->hide();
}

// The page count returned by imprimirLista is kept in paginasImpressas_ from inside the callback,
// since the printing call is handed only the drawing step.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::IMPRESSAO()
{
    guardar(u"F-0230-00025"_s, u"IMPRESSAO"_s, [this] {
        impressao::imprimirDocumento(sessao().cCUARV, u"RELATORIO_OCF"_s,
                                     [this](impressao::EscritorPagina &e) { paginasImpressas_ = imprimirLista(e); });
    });
}

// Works in two passes: first it measures the grid and settles the print columns, then it prints
// the rows with header and footer on each page. The result is the number of pages, counted by the
// footers.
int FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::imprimirLista(impressao::EscritorPagina &e) const
{
    using impressao::Linha;
    const db::Versao v = db::versaoPrograma();
    const QString versao = u"%1.%2.%3"_s.arg(v.maior).arg(v.menor).arg(v.rev);
    const QString fonte = u"Arial"_s;
    // The frame's columns (date at 150, page at 195) need the smaller letters on A4.
    constexpr double kMoldura = 7;
    constexpr double kCorpo = 7;
    // Set before the first print and the first measurement, because the page's width and height
    // used below depend on the orientation.
    e.definirOrientacao(impressao::Orientacao::Paisagem);

    // The grid's columns that carry something, each as wide as its longest text
    // (its title at most 12 wide); the widest give way until the line fits.
    struct Coluna {
        // The position in the grid is kept apart from the place on paper, as skipped grid columns
        // make the two differ.
        int grade;
        int inicio = 0;
        int largura = 0;
    };
    std::vector<Coluna> colunas;
    const int dados = GRIDDADOS->linhasDados();
    for (int c = 0; c < GRIDDADOS->colunas(); ++c) {
        if (!GRIDDADOS->colunaVisivel(c))
            continue;
        int maior = 0;
        // Row 0 holds the titles, so the data are measured from row 1. A column empty in every
        // data row is dropped, title and all.
        for (int l = 1; l <= dados; ++l)
            maior = std::max(maior, static_cast<int>(GRIDDADOS->texto(l, c).size()));
        if (maior == 0)
            continue;
        const int titulo = static_cast<int>(GRIDDADOS->texto(0, c).size());
        // Longest text 5 under a title of 20 gives width 12, and the title is cut when printed;
        // longest text 30 under a title of 8 gives 30.
        colunas.push_back({c, 0, std::max(maior, std::min(titulo, 12))});
    }
    auto total = [&colunas] {
        // Each column counts one more than its width, for the blank that parts it from the next.
        return std::accumulate(colunas.begin(), colunas.end(), 0, [](int s, const Coluna &c) { return s + c.largura + 1; });
    };
    // Widths 100, 80 and 30 take 101 + 81 + 31 = 213 columns. The widest loses one at a time, the
    // first one on a tie, until 78, 79 and 30 take exactly 190.
    while (total() > kColunasPagina) {
        auto larga = std::max_element(colunas.begin(), colunas.end(),
                                      [](const Coluna &a, const Coluna &b) { return a.largura < b.largura; });
        // No column is squeezed below 4. If even the widest is that narrow the loop must end here,
        // or it would go on taking width away; caber then cuts at the page edge.
        if (larga->largura <= 4)
            break;
        --larga->largura;
    }
    // Columns 0 and 1 are both the left edge: the first column starts at 1.
    int inicio = 1;
    // Widths 10 and 5 give the starts 1 and 12, the blank between them included.
    for (Coluna &c : colunas) {
        c.inicio = inicio;
        inicio += c.largura + 1;
    }
    // Serves titles and data alike: row 0 prints the titles, in the same places as the cells below
    // them.
    auto linha = [&](int l) {
        for (const Coluna &c : colunas)
            e.imprimirNaColuna(c.inicio, caber(e, c.inicio, c.largura, GRIDDADOS->texto(l, c.grade)));
        e.terminarLinha();
    };

    // Must leave the body font without bold, since the data rows follow with no font setting of
    // their own.
    auto cabecalho = [&] {
        e.definirFonte(fonte, kMoldura, true);
        impressao::IMPRIMIR_CABECALHO(e, u"RELATORIO OCF"_s);
        e.terminarLinha();
        e.definirFonte(fonte, kCorpo, false);
        impressao::IMPRIMIR_LINHA(e, u"-"_s);
        e.terminarLinha();
        e.definirNegrito(true);
        linha(0);
        e.definirNegrito(false);
        impressao::IMPRIMIR_LINHA(e, u"-"_s);
        e.terminarLinha();
    };
    int pagina = 0;
    // The number goes up as the footer is printed, so pagina always equals the footers written.
    // The body font is put back because the frame's font was needed only for this line.
    auto rodape = [&] {
        e.definirFonte(fonte, kMoldura, false);
        impressao::IMPRIMIR_RODAPE(e, u"RELOCF230"_s, versao, QString(), ++pagina);
        e.definirFonte(fonte, kCorpo, false);
    };
    // A page takes body lines while they and the footer (rule, blank line, footer line) fit.
    auto garantir = [&](int linhas) {
        if (e.y() + (linhas + 3) * e.alturaTexto() <= e.alturaPagina())
            return;
        // The footer closes the page being left, so it must come before novaPagina; the header
        // then opens the new one.
        rodape();
        e.novaPagina();
        cabecalho();
    };

    cabecalho();
    for (int l = 1; l <= dados; ++l) {
        garantir(1);
        linha(l);
    }
    // Room is asked for both closing lines together, so the rule and the count are not parted by a
    // page break.
    garantir(2);
    impressao::IMPRIMIR_LINHA(e, u"-"_s);
    e.terminarLinha();
    e.definirNegrito(true);
    e.imprimirNaColuna(0, ui::Grade::textoContagem(static_cast<qint64>(dados)), Linha::Terminada);
    e.definirNegrito(false);
    // The last page gets its footer here, because garantir writes one only when it turns the page.
    // It has to precede the end of the document.
    rodape();
    e.encerrarDocumento();
    return pagina;
}

} // namespace arv::compras
