// The general reports' controls and layout: the tab set with its pages, the filter
// frames, the result grid and the buttons.
#include "reports/general/financeiro_frmrelatorio_gerais.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/pagina_informacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::relatorios::gerais {

namespace kit = ui::kit;

using ui::nomeado;

// Built during static initialization, before main starts. descricaoRelatorio() copies it on its
// first call, so that call has to come later than that, as it does when a window is constructed by
// a running program.
const QString FINANCEIRO_FRMRELATORIO_GERAIS::TITULO = QStringLiteral("RELATORIO FIN GERAL");

namespace {

// What the screen has of the report frame, and where its handlers stand.
const DescricaoRelatorio &descricaoRelatorio()
{
    // Built on the first call and shared from then on by each window of this class, so it may hold
    // nothing that belongs to one session or one window. The designated initializers, nested ones
    // included, must follow the declaration order of the struct's fields, or the code doesn't
    // compile.
    static const DescricaoRelatorio d{
        .area = u'F', .cfs = 550, .titulo = FINANCEIRO_FRMRELATORIO_GERAIS::TITULO,
        .tituloJanela = QStringLiteral("RELATORIOS FINANCEIROS GERAIS"),
        // 12000 by 9000 twips; a page that needs more grows the window when shown.
        .tamanho = {ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)},
        .tituloRazao = QStringLiteral("Razão Social"), .imprimir = QStringLiteral("Im&primir"),
        .apresentacao = {.titulo = QStringLiteral("Opçoes de Relatorio"),
                         .ordenar = {QStringLiteral("Ordenar Por.:"), true},
                         .relatorio = LegendaRelatorio{QStringLiteral("Relatorio"), true}},
        .eventos = {.opcao = 10, .pesquisar = 510, .cancelar = ui::proc::BtCancelar_Click,
                    .sair = ui::proc::BTSAIR_Click, .ajuda = ui::proc::BTAJUDA_Click, .imprimir = 22, .exportar = 23,
                    .ordenar = 16, .legendaOrdenar = ui::Etiqueta("F248017"),
                    .legendaRelatorio = ui::Etiqueta("F259018"), .analitico = ui::Etiqueta("F259019"),
                    .sintetico = ui::Etiqueta("F259020"), .teclaAcao = ui::Etiqueta(11), .teclaOpcao = ui::Etiqueta(32),
                    .teclaGrade = ui::Etiqueta("F248018"), .teclaLeiaute = ui::Etiqueta(17),
                    .teclaTipoRazao = ui::Etiqueta(27)},
        .impressao = 25, .planilha = QStringLiteral("RELATORIO COMPRA")};
    return d;
}

} // namespace

// The base is constructed first, from the shared description. The controls follow in the order the
// header declares them, whatever the order of this list. They are all created on the window
// itself; the layouts built in the body later move them into their frames, since adding a widget
// to a layout makes it a child of the widget that owns the layout.
FINANCEIRO_FRMRELATORIO_GERAIS::FINANCEIRO_FRMRELATORIO_GERAIS(const db::Sessao &sessao, QWidget *pai)
    : TelaRelatorioProduto(descricaoRelatorio(), {}, sessao, pai),
      FRAPESQUISA_FISCAL(kit::quadro(this, "FRAPESQUISA_FISCAL")),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      FRADOCUMENTOFISCAL(kit::quadro(this, "FRADOCUMENTOFISCAL", QStringLiteral("DOCUMENTO FISCAL"))),
      LBLMDOCUMENTO(kit::legenda(this, QStringLiteral("DOCUMENTO FISCAL"), "LBLMDOCUMENTO", kLegendaFiltro)),
      OPTPROPRIO(kit::opcao(this, "OPTPROPRIO", QStringLiteral("Emissão Propria"))),
      OPTTERCEIROS(kit::opcao(this, "OPTTERCEIROS", QStringLiteral("Emissão Terceiros"))),
      OPTDF_ENTRADA(kit::opcao(this, "OPTDF_ENTRADA", QStringLiteral("Entrada"))),
      OPTDF_SAIDA(kit::opcao(this, "OPTDF_SAIDA", QStringLiteral("Saida"))),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL", {.largura = 24})),
      TXTDOCFISCAL(kit::caixa(this, "TXTDOCFISCAL", kCaixaNumero)),
      MSKDTDOCFISCAL(kit::caixaMascara(this, "MSKDTDOCFISCAL")),
      FRACSTATIPODEESTQ(kit::quadro(this, "FRACSTATIPODEESTQ", QStringLiteral("Tipo de Estoque"))),
      LBLMTPESTQ(kit::legenda(this, QStringLiteral("Tipo de Estoque"), "LBLMTPESTQ", kLegendaFiltro)),
      CMBESTOQUE(kit::lista(this, "CMBESTOQUE", {.largura = 26})),
      FRARMERC(kit::quadro(this, "FRARMERC", QStringLiteral("Rmerc"))),
      LBLMRMR(kit::legenda(this, QStringLiteral("RMR"), "LBLMRMR", kLegendaFiltro)),
      TXTRMR(kit::caixa(this, "TXTRMR", kCaixaNumero)),
      LBLMFISCAL(kit::legenda(this, QStringLiteral("NR FISCAL"), "LBLMFISCAL", kLegendaFiltro)),
      TXTNR_FISCAL(kit::caixa(this, "TXTNR_FISCAL", kCaixaNumero)),
      FRALANCAMENTO_DESPESA(kit::quadro(this, "FRALANCAMENTO_DESPESA", QStringLiteral("Lançamento de Despesa"))),
      LBLMnLDesp(kit::legenda(this, QStringLiteral("nLDesp"), "LBLMnLDesp", kLegendaFiltro)),
      TXTnLDesp(kit::caixa(this, "TXTnLDesp", kCaixaNumero)),
      LBLMNR_DESPESA(kit::legenda(this, QStringLiteral("NR DESPESA"), "LBLMNR_DESPESA", kLegendaFiltro)),
      TXTNR_DESPESA(kit::caixa(this, "TXTNR_DESPESA", kCaixaNumero)),
      LBLMNR_CPRA(kit::legenda(this, QStringLiteral("NR COMPRA"), "LBLMNR_CPRA", kLegendaFiltro)),
      TXTnCPRA(kit::caixa(this, "TXTnCPRA", kCaixaNumero)),
      FRAOCF(kit::quadro(this, "FRAOCF", QStringLiteral("Ordem de Compra"))),
      OPTOCF(kit::opcao(this, "OPTOCF", QStringLiteral("OCF"))),
      OPTNR_OCF(kit::opcao(this, "OPTNR_OCF", QStringLiteral("NR OCF"))),
      LBLMTIPO_OCF(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OCF", kLegendaFiltro)),
      CMBTIPO_OCF(kit::lista(this, "CMBTIPO_OCF")),
      LBLMPESQUISA_OCF(kit::legenda(this, QStringLiteral("OCF:"), "LBLMPESQUISA_OCF", kLegendaFiltro)),
      TXTOCF(kit::caixa(this, "TXTOCF", {.maximo = 30})),
      FRACONTROLESAIDA(kit::quadro(this, "FRACONTROLESAIDA", QStringLiteral("Protocolo de Saida"))),
      LBLMCTRLS(kit::legenda(this, QStringLiteral("CTRLS  :"), "LBLMCTRLS", kLegendaFiltro)),
      CMBTIPO_CTRLS(kit::lista(this, "CMBTIPO_CTRLS")),
      LBLMNR_CTRLS(kit::legenda(this, QStringLiteral("NR CTRLS .:"), "LBLMNR_CTRLS", kLegendaFiltro)),
      TXTNR_CTRLS(kit::caixa(this, "TXTNR_CTRLS", kCaixaNumero)),
      LBLMERM(kit::legenda(this, QStringLiteral("ERM"), "LBLMERM", kLegendaFiltro)),
      TXTNR_ERM(kit::caixa(this, "TXTNR_ERM", kCaixaNumero)),
      FRANATUREZA(kit::quadro(this, "FRANATUREZA", QStringLiteral("Natureza de Operação"))),
      LBLMNATUREZAOP(kit::legenda(this, QStringLiteral("NATUREZA DE OPERAÇÃO"), "LBLMNATUREZAOP", kLegendaFiltro)),
      CMBNATUREZA_OPERACAO(kit::lista(this, "CMBNATUREZA_OPERACAO")),
      FRAPAGAMENTO_COBRANCA(
          kit::quadro(this, "FRAPAGAMENTO_COBRANCA", QStringLiteral("Pesquisa Pagamento/Cobrança"))),
      LBLMPAGTO(kit::legenda(this, QStringLiteral("PAGAMENTO-OPERAÇÃO FINANCEIRA"), "LBLMPAGTO", kLegendaFiltro)),
      CMBPAGAMENTO(kit::lista(this, "CMBPAGAMENTO")),
      LBLMSPS(kit::legenda(this, QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA FATURA"), "LBLMSPS", kLegendaFiltro)),
      CMBSTATUS(kit::lista(this, "CMBSTATUS")),
      FRAPESQUISA_DETALHADA(kit::quadro(this, "FRAPESQUISA_DETALHADA", QStringLiteral("Pesquisa Detalhada"))),
      LBLMPESQDETALHE(kit::legenda(this, QStringLiteral("Pesquisar Detalhe  :"), "LBLMPESQDETALHE", kLegendaFiltro)),
      CMBPESQUISA(kit::lista(this, "CMBPESQUISA")),
      TXTPESQUISA(kit::caixa(this, "TXTPESQUISA", kCaixaNumero)),
      CMBCONSULTA(kit::lista(this, "CMBCONSULTA")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      LBLMDOCFATURA(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT", kCaixaNumero)),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      CHKAGRP_NOTAENTRADA(kit::marca(this, "CHKAGRP_NOTAENTRADA", QStringLiteral("OPERAÇÃO FINANCEIRA"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_DTVCTO(kit::marca(this, "CHKAGRP_DTVCTO", QStringLiteral("DATA DE VENCIMENTO"))),
      CHKAGRP_NFFAT(kit::marca(this, "CHKAGRP_NFFAT", QStringLiteral("NOTA FISCAL DE FATURA"))),
      CHKAGRP_NFS(kit::marca(this, "CHKAGRP_NFS", QStringLiteral("NOTA FISCAL DE SAIDA"))),
      CHKAGRP_DTEM(kit::marca(this, "CHKAGRP_DTEM", QStringLiteral("DATA DE  EMISSÃO")))
{
    // Both layout steps come before the three ligar calls, so a handler connected there isn't
    // triggered by the initial option checks made while the screen is being built.
    montarTela();
    montarDetalhes();
    ligarEventos();
    ligarFiltros();
    ligarDetalhes();
    // The order of the first list is the order of the pages: 0 search, 1 details, 2 result, 3
    // grouped report, the same numbers used in the comments of the layout code. The frames are
    // handed over only once their own layouts exist. FRAFILTRAR_DETALHES stands in both lists, as
    // a page and among the controls of the second one.
    montarQuadro({{FRAPESQUISA_FISCAL, QStringLiteral("Pesquisa")},
                  {FRAFILTRAR_DETALHES, QStringLiteral("Filtrar Detalhes")},
                  {FRARESULTADO, QStringLiteral("Resultado da Pesquisa")},
                  {FRAAGRUPAMENTO, QStringLiteral("Relatorio Sintético")}},
                 {FRAPRODUTO, FRAPRODUTO_SELECIONADO, CMBOPCAO, TABGERAL, PAINEL, FRADOCUMENTOFISCAL,
                  FRACSTATIPODEESTQ, FRARELATORIO, FRAFILTRAR_DETALHES});
}

FINANCEIRO_FRMRELATORIO_GERAIS::~FINANCEIRO_FRMRELATORIO_GERAIS() = default;

// Lays out pages 0, 2 and 3; page 1 belongs to montarDetalhes(). Each layout is constructed with
// its frame as parent, which installs it there at once, and a frame accepts only one layout, so a
// second one for the same frame would be refused by Qt.
void FINANCEIRO_FRMRELATORIO_GERAIS::montarTela()
{
    // The introduction.
    ui::montarInformacao(FRADADOS, kit::legenda(FRADADOS, QStringLiteral("RELATORIOS GERAIS ")));

    // Fiscal document.
    auto *doc = new QGridLayout(FRADOCUMENTOFISCAL);
    // Radio buttons with the same parent exclude one another. Each pair therefore gets a container
    // of its own: with all four directly in FRADOCUMENTOFISCAL, checking OPTDF_SAIDA at the end of
    // this method would uncheck OPTTERCEIROS, and issuer and direction could not be chosen
    // independently.
    auto *emissao = nomeado(new QWidget(FRADOCUMENTOFISCAL), "FRATIPOEMISSAO");
    auto *em = new QHBoxLayout(emissao);
    // The container is only a holder, so it adds no margins of its own and its options line up
    // with the other cells of the grid.
    em->setContentsMargins(0, 0, 0, 0);
    em->addWidget(OPTPROPRIO);
    em->addWidget(OPTTERCEIROS);
    auto *direcao = new QWidget(FRADOCUMENTOFISCAL);
    auto *dir = new QHBoxLayout(direcao);
    dir->setContentsMargins(0, 0, 0, 0);
    dir->addWidget(OPTDF_ENTRADA);
    dir->addWidget(OPTDF_SAIDA);
    // The grid has four columns. The two option pairs take two columns each, the model list takes
    // the three beside its label, and the last row holds the number in columns 0 and 1, the date
    // label in 2 and the date in 3.
    doc->addWidget(emissao, 0, 0, 1, 2);
    doc->addWidget(direcao, 0, 2, 1, 2);
    doc->addWidget(kit::legenda(FRADOCUMENTOFISCAL, QStringLiteral("MODELO")), 1, 0);
    doc->addWidget(CMBMODELOFISCAL, 1, 1, 1, 3);
    doc->addWidget(LBLMDOCUMENTO, 2, 0, 1, 4);
    doc->addWidget(TXTDOCFISCAL, 3, 0, 1, 2);
    doc->addWidget(kit::legenda(FRADOCUMENTOFISCAL, QStringLiteral("DATA")), 3, 2);
    doc->addWidget(MSKDTDOCFISCAL, 3, 3);


    auto *est = new QHBoxLayout(FRACSTATIPODEESTQ);
    est->addWidget(LBLMTPESTQ);
    // With the only stretch factor in the row, the list takes the spare width and the label keeps
    // its natural size.
    est->addWidget(CMBESTOQUE, 1);

    // Nothing the fiscal entry step lists reads the analytic choice or the grid kind.
    for (QWidget *w : std::initializer_list<QWidget *>{OPTANALITICO, OPTSINTETICO, LBLMGRID, CMBGRID})
        w->hide();

    // The title is set after the block is built, so this text stands whatever title the building
    // step may have given the frame.
    montarBlocoDatas();
    FRADATAS->setTitle(QStringLiteral("Tempo"));

    // Page 0 "Pesquisa".
    auto *p0 = new QGridLayout(FRAPESQUISA_FISCAL);
    p0->addWidget(PAINEL, 0, 0);
    p0->addWidget(FRADOCUMENTOFISCAL, 0, 1);
    p0->addWidget(FRADATAS, 1, 0);
    p0->addWidget(FRARELATORIO, 1, 1);
    // FRAPRODUTO and FRAPRODUTO_SELECIONADO share the cell at row 2, column 0. They would be drawn
    // on top of each other if both were visible, so code that shows one must hide the other.
    p0->addWidget(FRAPRODUTO, 2, 0);
    p0->addWidget(FRAPRODUTO_SELECIONADO, 2, 0);
    // Aligned to the top so that the frame keeps its own height instead of growing with the
    // product frame beside it.
    p0->addWidget(FRACSTATIPODEESTQ, 2, 1, Qt::AlignTop);
    p0->setColumnStretch(0, 1);
    p0->setColumnStretch(1, 1);
    // Row 3 holds nothing and takes the spare height, which keeps rows 0 to 2 packed at the top
    // when the window grows.
    p0->setRowStretch(3, 1);

    // Page 2 "Resultado da Pesquisa".
    auto *res = new QVBoxLayout(FRARESULTADO);
    // The grid takes the spare height, and the label below it stays one line high.
    res->addWidget(GRIDDADOS, 1);
    res->addWidget(LBLITENSELECIONADOS);

    // Page 3 "Relatorio Sintético".
    montarAgrupamento({CHKAGRP_RAZAO, CHKAGRP_NOTAENTRADA, CHKAGRP_STATUS, CHKAGRP_CCSP, CHKAGRP_DTVCTO, CHKAGRP_NFFAT,
                       CHKAGRP_NFS, CHKAGRP_DTEM});

    // Once each option sits in its frame, so each frame's options exclude only each other.
    OPTANALITICO->setChecked(true);
    OPTTERCEIROS->setChecked(true);
    OPTDF_SAIDA->setChecked(true);
    OPTOCF->setChecked(true);

    // findChildren searches recursively and also returns hidden boxes, so the detail boxes are
    // covered although montarDetalhes() has not placed them yet. A line edit created after this
    // loop would miss the filter.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
}

// Lays out page 1 from the inside out: first each frame's own controls, then the frames on the
// page, and last the hiding of those that are not used. Hidden controls are still created and laid
// out, so code that refers to them finds valid objects.
void FINANCEIRO_FRMRELATORIO_GERAIS::montarDetalhes()
{
    // These are the same ten boxes the constructor creates with kCaixaNumero, and a new numeric
    // box has to be added in both places. TXTDOCFISCAL is among them although it sits on page 0.
    // TXTOCF is left out, so it accepts other text, up to 30 characters.
    for (QLineEdit *c : {TXTDOCFISCAL, TXTRMR, TXTNR_FISCAL, TXTnLDesp, TXTNR_DESPESA, TXTnCPRA, TXTNR_CTRLS,
                         TXTNR_ERM, TXTPESQUISA, TXTNR_NFFAT})
        ui::filtros::somenteDigitos(c);

    auto *rm = new QFormLayout(FRARMERC);
    rm->addRow(LBLMRMR, TXTRMR);
    // The label and the box of this row are hidden together at the end of the method. A form
    // layout closes up a row only when both are hidden; hiding just the box would leave a label on
    // its own.
    rm->addRow(LBLMFISCAL, TXTNR_FISCAL);
    auto *ld = new QFormLayout(FRALANCAMENTO_DESPESA);
    ld->addRow(LBLMnLDesp, TXTnLDesp);
    ld->addRow(LBLMNR_DESPESA, TXTNR_DESPESA);
    ld->addRow(LBLMNR_CPRA, TXTnCPRA);
    auto *ocf = new QGridLayout(FRAOCF);
    // These two options need no container, because they are the only pair in FRAOCF and can take
    // the frame itself as their common parent.
    ocf->addWidget(OPTOCF, 0, 0);
    ocf->addWidget(OPTNR_OCF, 0, 1);
    ocf->addWidget(LBLMTIPO_OCF, 1, 0);
    ocf->addWidget(CMBTIPO_OCF, 1, 1);
    ocf->addWidget(LBLMPESQUISA_OCF, 2, 0);
    ocf->addWidget(TXTOCF, 2, 1);
    auto *ct = new QFormLayout(FRACONTROLESAIDA);
    ct->addRow(LBLMCTRLS, CMBTIPO_CTRLS);
    ct->addRow(LBLMNR_CTRLS, TXTNR_CTRLS);
    ct->addRow(LBLMERM, TXTNR_ERM);
    auto *nat = new QVBoxLayout(FRANATUREZA);
    nat->addWidget(LBLMNATUREZAOP);
    nat->addWidget(CMBNATUREZA_OPERACAO);
    auto *pag = new QVBoxLayout(FRAPAGAMENTO_COBRANCA);
    pag->addWidget(LBLMPAGTO);
    pag->addWidget(CMBPAGAMENTO);
    auto *pd = new QGridLayout(FRAPESQUISA_DETALHADA);
    pd->addWidget(LBLMPESQDETALHE, 0, 0);
    pd->addWidget(CMBPESQUISA, 0, 1);
    pd->addWidget(TXTPESQUISA, 1, 0);
    pd->addWidget(CMBCONSULTA, 1, 1);
    auto *fat = new QFormLayout(FRANOTAFISCAL_FATURA);
    // A row with a single widget spans both columns, which suits the long caption. The labels of
    // the rows below are created by the layout from the text and no member points to them, so they
    // are shown or hidden through the whole frame.
    fat->addRow(LBLMDOCFATURA);
    fat->addRow(QStringLiteral("MODELO"), CMBMODELO_NFFATURA);
    fat->addRow(QStringLiteral("NUMERO"), TXTNR_NFFAT);
    fat->addRow(QStringLiteral("DATA"), MSKDT_NFFAT);

    auto *p1 = new QGridLayout(FRAFILTRAR_DETALHES);
    p1->addWidget(FRARMERC, 0, 0);
    p1->addWidget(FRALANCAMENTO_DESPESA, 0, 1);
    p1->addWidget(FRAOCF, 1, 0);
    p1->addWidget(FRACONTROLESAIDA, 1, 1);
    p1->addWidget(FRANATUREZA, 2, 0);
    p1->addWidget(FRAPAGAMENTO_COBRANCA, 2, 1);
    // The status label and list sit directly on the page without a frame, which is why the hiding
    // loop below names them one by one.
    p1->addWidget(LBLMSPS, 3, 0);
    p1->addWidget(CMBSTATUS, 3, 1);
    p1->addWidget(FRAPESQUISA_DETALHADA, 4, 0);
    p1->addWidget(FRANOTAFISCAL_FATURA, 4, 1);
    // Row 5 and column 2 are empty and take the spare space. With most of the page hidden,
    // FRARMERC thus stays at the top left at its natural size.
    p1->setRowStretch(5, 1);
    p1->setColumnStretch(2, 1);

    // The fiscal entry reports read only the receipt of these: the rest stays out of sight.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMFISCAL, TXTNR_FISCAL, FRALANCAMENTO_DESPESA, FRAOCF,
                                                       FRACONTROLESAIDA, FRANATUREZA, FRAPAGAMENTO_COBRANCA, LBLMSPS,
                                                       CMBSTATUS, FRAPESQUISA_DETALHADA, FRANOTAFISCAL_FATURA})
        w->hide();
}

void abrirFinanceiroFrmRelatorioGerais(const db::Sessao &sessao, QWidget *pai)
{
    // Created on the heap with no owner kept here: WA_DeleteOnClose makes Qt delete the window
    // when it closes. iniciar() runs on the complete object before the window opens. The pointer
    // must not be used after abrirModal(), since the window may already have been closed and
    // deleted by then.
    auto *tela = new FINANCEIRO_FRMRELATORIO_GERAIS(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::relatorios::gerais
