// The query screen's results: the grid of each search, the search reset, the
// analytic or synthetic choice, the export and the print dispatch.
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "core/print/escolha_impressora.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"
#include "purchasing/occ_queries/occ_impressao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace arv::compras {

namespace {

using C = ui::Grade::Cabecalho;
using A = ui::Grade::Alinhamento;
// Runs the searches and shows, exports and prints what they find. A search lays out a grid from
// one of the heading tables below, reads its rows through the occ functions using the current
// filters, and then either opens the page that holds the grid or tells the user that nothing was
// found. The visibility of BTIMPRIMIR and BTEXCEL records whether there is something to print or
// export, and PSE decides which grid those two buttons use. Headings must be laid out before rows
// are added, because the rows carry only text in column order. Most steps run inside guardar,
// which traps a failure under the code and name it is given.
constexpr A Ce = A::CentroCentro;
constexpr A Es = A::EsquerdaCentro;

// Each entry gives a caption, a width and an alignment. Cells are matched to columns by position,
// so the order must follow the rows of listarOrdens. A new column also means raising the 16: one
// entry too many does not compile, while one too few leaves a default entry at the end.
const std::array<C, 16> kConsulta = {{
    {u"NR OCC", 1000, Ce}, {u"OCC", 1800, Ce}, {u"DT.EMISSAO", 1500, Es}, {u"NR LSTR", 1800, Ce},
    {u"TIPO RAZAO", 1500, Ce}, {u"RAZAO SOCIAL", 5000, Es}, {u"CRS", 1000, Ce}, {u"TRANSPORTADORA", 2500, Ce},
    {u"CTP", 1000, Ce}, {u"CTRL", 1000, Ce}, {u"NR CTRL", 1000, Ce}, {u"RMR", 1000, Ce},
    {u"NR FISCAL", 3500, Es}, {u"NF SAIDA", 3500, Es}, {u"NF FATURA", 2500, Es},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, Es},
}};

// Headings for the rows of listarOrdensRelatorio. The last entry has no caption and a width of -1,
// and it counts towards the 29.
const std::array<C, 29> kOrdens = {{
    {u"NR OCC", 1000, Ce}, {u"OCC", 1800, Ce}, {u"TIPO DE OCC", 2000, Es}, {u"DT.EMISSAO", 1500, Es},
    {u"DT.VALIDADE", 1500, Ce}, {u"TIPO RAZAO", 1500, Ce}, {u"RAZAO SOCIAL", 5000, Es}, {u"NR CTRATO", 1500, Ce},
    {u"COMPRADOR", 2500, Ce}, {u"TRANSPORTADORA", 5000, Es}, {u"TIPO DE OPFI", 3000, Es}, {u"FORMA OPFI", 3000, Es},
    {u"OPERAÇÃO FINANCEIRA", 3000, Es}, {u"VL.TOTAL OCC", 1800, Ce}, {u"VL.TOTAL VDA", 1800, Es},
    {u"VL.TOTAL SERV", 1800, Es}, {u"VL.TOTAL ORCA", 1800, Es}, {u"VL.TOTAL OUTROS", 1800, Es}, {u"QTDE", 1000, Ce},
    {u"QTDE_ATDE", 1300, Ce}, {u"QTDE_PDTE", 1300, Ce}, {u"VL.FATURADO", 1800, Es}, {u"VL.PAGO", 1800, Es},
    {u"VL.ABERTO", 1800, Es}, {u"PRAZO VAL", 1800, Es}, {u"PN CLIENTE", 3000, Es}, {u"NR NFE", 3000, Es},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, Es}, {u"", -1, A::Geral},
}};

// Builds the item headings for one of two views. Only the fourth, fifth and sixth columns change
// their captions: with produto true they are PN CLIENTE, CODIGO and PRODUTO, otherwise cFamProd,
// FAMILIA and NOME_FAMILIA. The number of columns stays at 17, so every later column keeps its
// position in both views.
std::array<C, 17> cabecalhosItens(bool produto)
{
    return {{
        {u"NR OCC", 1000, Ce}, {u"IDpOCC", 1000, Ce}, {u"ITEM", 1000, Es},
        {produto ? u"PN CLIENTE" : u"cFamProd", produto ? 1800 : 1000, Ce},
        {produto ? u"CODIGO" : u"FAMILIA", produto ? 1000 : 1500, Ce},
        {produto ? u"PRODUTO" : u"NOME_FAMILIA", 5000, Es}, {u"vServiço", 1800, Ce}, {u"vVENDA", 1800, Ce},
        {u"vFat", 1800, Ce}, {u"QTDE", 1000, Ce}, {u"FATURADO", 1000, Ce}, {u"DISPO", 1000, Ce},
        {u"SALDO", 1000, Ce}, {u"SURGACHE", 1000, Ce}, {u"CANCELADA", 1000, Ce}, {u"AG.PAGTO", 1000, Ce},
        {u"PAGA", 1000, Ce},
    }};
}

// Shared by the method that fills the unit grid and the one that empties it, so an emptied grid
// keeps the same headings.
const std::array<C, 20> kUnidades = {{
    {u"IDocc", 1000, Ce}, {u"ITEM", 1000, Ce}, {u"SUBITEM", 1200, Es}, {u"PN CLIENTE", 1800, Ce},
    {u"FAMILIA", 1500, Ce}, {u"PRODUTO", 5000, Es}, {u"vServiço", 1800, Ce}, {u"vVENDA", 1800, Ce},
    {u"vFat", 1800, Ce}, {u"nFat", 1000, Ce}, {u"NR FISCAL", 1000, Ce}, {u"RMX", 1000, Ce},
    {u"NR FAT", 1000, Es}, {u"NF SAIDA", 2500, Es}, {u"NF FATURA", 2500, Es}, {u"NR OS", 1000, Es},
    {u"NR VDA", 1000, Es}, {u"NOTA ENTRADA", 2500, Es}, {u"DATA ENTRADA", 1800, Es}, {u"STATUS", 10000, Es},
}};

const std::array<C, 7> kFamilias = {{
    {u"ITEM", 1000, Ce}, {u"ORDEM DE COMPRA", 1800, Ce}, {u"Item OCC", 1000, Ce}, {u"PN CLIENTE", 1800, Ce},
    {u"FAMILIA", 2500, Es}, {u"QTDE", 1000, Es}, {u"vOCC", 1800, Ce},
}};

} // namespace

// Puts the screen back to the state before a search. The rows stay in the grids; they go only when
// the next search lays its grid out again.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    BTIMPRIMIR->hide();
    BTEXCEL->hide();
    mostrarPagina(RESULTADO, false);
}

// Checks the button itself, so the method also works when code calls it rather than a click. The
// tab and the frame inside it are hidden separately, and OPTSINTETICO_Click has to bring both
// back.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::OPTANALITICO_Click()
{
    OPTANALITICO->setChecked(true);
    mostrarPagina(SINTETICO, false);
    FRAAGRUPAMENTO->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::OPTSINTETICO_Click()
{
    OPTSINTETICO->setChecked(true);
    mostrarPagina(SINTETICO, true);
    FRAAGRUPAMENTO->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::semSelecao()
{
    ui::Mensagens::atual().mostrar(this, QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("ATENÇÃO"),
                                   ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
}

// The rows of a list in its grid, already laid out, and their count; none is told
// and leaves the count and the print button hidden.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::mostrarLinhas(ui::Grade *grade, QLabel *contagem,
                                                              const std::vector<QStringList> &linhas)
{
    // Nothing is added to the grid here, so it stays as the caller laid it out. The false result
    // tells mostrarResultado not to open the page.
    if (linhas.empty()) {
        semSelecao();
        contagem->hide();
        BTIMPRIMIR->hide();
        return false;
    }
    grade->adicionarLinhas(linhas);
    BTIMPRIMIR->show();
    BTEXCEL->show();
    // The count is the number of rows read, converted from the vector's unsigned size to the
    // signed type used for the text.
    contagem->setText(ui::Grade::textoContagem(static_cast<qint64>(linhas.size())));
    contagem->show();
    return true;
}

// A list of GRIDDADOS, on the result page.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::mostrarResultado(const std::vector<QStringList> &linhas)
{
    if (!mostrarLinhas(GRIDDADOS, LBLITENSELECIONADOS, linhas))
        return;
    // The page is made available and its frame shown before it becomes the current one, so the
    // user lands on a page that already has its content.
    mostrarPagina(RESULTADO, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setCurrentIndex(RESULTADO);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDDADOS()
{
    guardar(QStringLiteral("F-0237-00600"), QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        // The grid is laid out before the query runs. If the query fails, the user sees empty
        // columns and not the previous search's rows under new filters.
        GRIDDADOS->montarDeNovo(kConsulta);
        mostrarResultado(occ::listarOrdens(filtros(), sessao().data));
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDDADOS_OCC()
{
    // The trap name is the same as in CARREGAR_GRIDDADOS; only the code, 00021 against 00600,
    // tells the two apart.
    guardar(QStringLiteral("F-0237-00021"), QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        GRIDDADOS->montarDeNovo(kOrdens);
        mostrarResultado(occ::listarOrdensRelatorio(filtros(), sessao().data));
    });
}

// Works in two steps: the filters are used to write the items under the session's NR_LOG, and the
// items are then read back by that same number. The filters do not reach the second step, so both
// calls must use the same session. Returns true only when rows are on screen; a failed write and
// an empty list both give false.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::carregarItens(ui::Grade *grade)
{
    // The refill is its own step, with its own trap, whichever grid it serves.
    bool gravado = false;
    guardar(QStringLiteral("F-0237-00022"), QStringLiteral("AJUSTAR_GRIDRELDADOS"), [this, &gravado] {
        occ::GRAVAR_fin_occ_zrelatorio_pedido(filtros(), sessao().NR_LOG);
        // Reached only if the write did not fail. guardar traps the failure and returns normally,
        // so this flag is the only way to know, and without it the reading would go on with
        // whatever an earlier run had stored.
        gravado = true;
    });
    if (!gravado)
        return false;
    // LBLTFOP equal to 1 chooses the product captions, any other value the family ones. The same
    // value goes to listarItensQtde below, which keeps captions and rows in step.
    const auto cab = cabecalhosItens(LBLTFOP == u"1");
    // The grid passed in decides the count label, the frame and the page. Anything other than
    // GRIDPEDIDO is treated as the result grid.
    const bool detalhe = grade == GRIDPEDIDO;
    // Each grid's layout under its own name.
    const auto ajustar = [this, grade, &cab, detalhe] {
        guardar(QStringLiteral("F-0237-00022"),
                detalhe ? QStringLiteral("AJUSTAR_GRIDPEDIDO") : QStringLiteral("AJUSTAR_GRIDDADOS"),
                [grade, &cab] { grade->montarDeNovo(cab); });
    };
    ajustar();
    const std::vector<QStringList> linhas = occ::listarItensQtde(sessao().NR_LOG, LBLTFOP);
    QLabel *contagem = detalhe ? LBLITENSELECIONADOS_DETPED : LBLITENSELECIONADOS;
    QGroupBox *quadro = detalhe ? FRADETALHE : FRARESULTADO;
    const int pagina = detalhe ? DETALHE : RESULTADO;
    // Unlike mostrarLinhas, this branch also hides the export button, the page and its frame, so
    // no empty detail page stays open.
    if (linhas.empty()) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                                       QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                       ui::Mensagens::Botoes::Ok);
        BTIMPRIMIR->hide();
        BTEXCEL->hide();
        contagem->hide();
        ajustar();
        mostrarPagina(pagina, false);
        quadro->hide();
        return false;
    }
    grade->adicionarLinhas(linhas);
    BTIMPRIMIR->show();
    BTEXCEL->show();
    contagem->setText(ui::Grade::textoContagem(static_cast<qint64>(linhas.size())));
    contagem->show();
    mostrarPagina(pagina, true);
    quadro->show();
    TABGERAL->setCurrentIndex(pagina);
    return true;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDDADOS_QTDE()
{
    // The outer trap covers the reading of the items, which carregarItens does outside its own two
    // traps. The returned bool is not needed here.
    guardar(QStringLiteral("F-0237-00022"), QStringLiteral("AJUSTAR_GRIDPEDIDO"), [this] { carregarItens(GRIDDADOS); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDPEDIDO()
{
    carregarItens(GRIDPEDIDO);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::esvaziarUnidades()
{
    // A synthetic search reads no units: those an earlier analytic search found
    // belong to that search's order and would stand under this one's items.
    guardar(QStringLiteral("F-0237-00022"), QStringLiteral("AJUSTAR_GRIDRELDADOS"),
            [this] { GRIDRELDADOS->montarDeNovo(kUnidades); });
    // The label would otherwise go on showing the count of the earlier search over an empty grid.
    LBLITENSELECIONADOS_DETALHE->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDRELDADOS()
{
    guardar(QStringLiteral("F-0237-00021"), QStringLiteral("CARREGAR_GRIDRELDADOS"), [this] {
        // The layout has a trap of its own inside the outer one, so a failure there is reported
        // under the layout's name and the reading still goes ahead. No page is opened here: the
        // grid sits on the Detalhe page, which CARREGAR_GRIDPEDIDO opens.
        guardar(QStringLiteral("F-0237-00022"), QStringLiteral("AJUSTAR_GRIDRELDADOS"),
                [this] { GRIDRELDADOS->montarDeNovo(kUnidades); });
        mostrarLinhas(GRIDRELDADOS, LBLITENSELECIONADOS_DETALHE, occ::listarUnidades(filtros()));
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_GRIDOCC_FINANCEIRO()
{
    guardar(QStringLiteral("F-0237-00021"), QStringLiteral("CARREGAR_GRIDOCC_FINANCEIRO"), [this] {
        GRIDDADOS->montarDeNovo(kFamilias);
        mostrarResultado(occ::listarFamilias(filtros()));
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BTEXCEL_Click()
{
    // PSE may be empty, and an empty value never equals 7392, so that case exports GRIDDADOS. For
    // 7392 the analytic choice exports the units and the synthetic one the items.
    const bool detalhe = relatorio() && PSE == 7392;
    if (!detalhe)
        ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, CMBOPCAO->currentText());
    else if (OPTANALITICO->isChecked())
        ui::EXPORTAR_GRID_EXCEL(*GRIDRELDADOS, QStringLiteral("RELATORIO DETALHADO OCC-ANALITICO"));
    else
        ui::EXPORTAR_GRID_EXCEL(*GRIDPEDIDO, QStringLiteral("RELATORIO DETALHADO OCC-SINTETICO"));
    // One export per search: the button returns when a later search finds rows.
    BTEXCEL->hide();
}

// Draws the listing on the writer that the printing call hands over. Filters and captions are read
// from the controls at the moment of printing while the rows come from the grids, so a filter
// changed after the search would show in the heading without changing the rows.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::imprimirEm(impressao::EscritorPagina &e)
{
    // IDENTIFICAR_RELATORIO.
    gAGRUPAMENTO_RELATORIO =
        occ::chaveAgrupamento(LBLNR_OCC, PAINEL->parte.CRS, LBLCODPROD, TXTDOCFISCAL->text(), LBLSPS);
    occ::DadosListagem d;
    d.empresa = sessao().empresa;
    d.relatorio = CMBOPCAO->currentText();
    d.razaoSocial = PAINEL->LBLRAZAOSOCIAL->text();
    d.tfop = LBLTFOP;
    d.occ = TXTOCC->text();
    d.nrOcc = LBLNR_OCC;
    // The two counts come from different pages: the items from the label under GRIDPEDIDO, the
    // orders from the one under GRIDDADOS.
    d.contagemItens = LBLITENSELECIONADOS_DETPED->text();
    d.contagemOrdens = LBLITENSELECIONADOS->text();
    d.colunaData = CMBFILTRO->currentText();
    d.tipoData = CMBDATA->currentText();
    d.data = MSKDATA->texto();
    d.inicio = MSKDATAINICIO->texto();
    d.fim = MSKDATAFIM->texto();
    d.sps = LBLSPS;
    d.status = CMBSTATUS->currentText();
    d.acao = CMBSEL->currentText();
    d.listaRelatorio = CMBRELATORIO->currentText();
    d.ordenar = CMBORDENAR->currentText();
    d.agrupamento = gAGRUPAMENTO_RELATORIO;
    // 7390 prints the order list from GRIDDADOS. 7392 prints the items from GRIDPEDIDO and adds
    // the units only for the analytic choice; the synthetic one passes a null grid. The same codes
    // are tested in BTIMPRIMIR_Click, so a new listing has to be added in both places.
    if (PSE == 7390)
        guardar(QStringLiteral("F247100"), QStringLiteral("RELATORIO_CSTA_DUPLICATA_GERAL_PDTE"),
                [&] { occ::RELATORIO_CSTA_DUPLICATA_GERAL_PDTE(e, d, *GRIDDADOS); });
    else if (PSE == 7392)
        guardar(QStringLiteral("T069058"), QStringLiteral("RELATORIO_OCC_DETALHEe"), [&] {
            occ::RELATORIO_OCC_DETALHEe(e, d, *GRIDPEDIDO, OPTANALITICO->isChecked() ? GRIDRELDADOS : nullptr);
        });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BTIMPRIMIR_Click()
{
    // Hidden before any test, so it stays hidden even when nothing is printed, until a search
    // finds rows again.
    BTIMPRIMIR->hide();
    // Only the order list and the item detail have a listing.
    if (!relatorio() || (PSE != 7390 && PSE != 7392))
        return;
    // The job name carries the report code, for example OCC_7392. PSE holds 7390 or 7392 by now,
    // because the test above also turns away an empty value.
    guardar(507, QStringLiteral("IMPRESSAO"), [this] {
        // On the run's current printer: the listings choose none of their own.
        impressao::imprimirNaAtual(QStringLiteral("OCC_%1").arg(PSE.value_or(0)),
                                   [this](impressao::EscritorPagina &e) { imprimirEm(e); });
    });
}

} // namespace arv::compras
