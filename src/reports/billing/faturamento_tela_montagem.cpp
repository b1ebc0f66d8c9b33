// The billing query's controls and layout: the action row, the tab set with the
// filters of each page, the result with its totals, and the buttons.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/pagina_informacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/billing/faturamento_procedimentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::relatorios {

namespace kit = ui::kit;
using ui::nomeado;

// descricaoRelatorio reads this twice, for the report's .titulo and for .planilha, so changing the
// text changes both; .tituloJanela has its own wording and does not follow. It is initialised when
// the program loads, so no screen may be built from another source file's static initialiser,
// which could run first and read an empty title.
const QString FATLOG_FRMCSTESTREL_FATURAMENTO::TITULO = QStringLiteral("RELATORIO FATURAMENTO");

namespace {

// The totals beside their captions.
constexpr kit::Rotulo kTotal{kit::Moldura::Painel, 120, Qt::AlignRight | Qt::AlignVCenter, true};

// What the screen has of the report frame, and where its handlers stand: the
// presentation in a frame of the screen's own, and the synthetic form's grouping.
const DescricaoRelatorio &descricaoRelatorio()
{
    namespace p = faturamento::proc;
    // Built on the first call and then shared by every instance of the screen, so it must hold
    // nothing that belongs to one window. It also depends on no member, which lets the constructor
    // pass it to the base class before the screen's own controls exist. A twip is 1/1440 of an
    // inch, so 12000 by 9000 is about 8.33 by 6.25 inches. The designated initialisers have to
    // stay in the order in which the fields are declared.
    static const DescricaoRelatorio d{
        .area = u'L', .cfs = 257, .titulo = FATLOG_FRMCSTESTREL_FATURAMENTO::TITULO,
        .tituloJanela = QStringLiteral("RELATORIO DE FATURAMENTO"),
        // 12000 by 9000 twips; a page that needs more grows the window when shown.
        .tamanho = {ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)}, .larguraOpcao = 30,
        .tituloRazao = QStringLiteral("Razão Social"), .tituloRazaoSelecionada = QStringLiteral("Razão Social Selecionada"),
        .cancelar = QStringLiteral("Cancelar"),
        .dicaAjuda = QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "), .botoesFixos = true,
        .apresentacao = {.analitico = QStringLiteral("Analitico"), .sintetico = QStringLiteral("Sintetico"),
                         .ordenar = {QStringLiteral("Ordenar Por"), true},
                         .relatorio = LegendaRelatorio{QStringLiteral("Relatorio .:"), true},
                         .semDigitacao = false},
        .eventos = {.opcao = p::CMBOPCAO_Click, .pesquisar = p::BTPESQUISAR_Click,
                    .cancelar = ui::proc::BtCancelar_Click, .nomeCancelar = QStringLiteral("BtCancelar_Click"),
                    .sair = ui::proc::BTSAIR_Click, .ajuda = ui::proc::BTAJUDA_Click, .imprimir = p::BtImp_Click,
                    .exportar = p::BTEXCEL_Click, .ordenar = p::CMBORDENAR_Click,
                    .legendaOrdenar = ui::Etiqueta(p::LBLMORDENAR_Click),
                    .legendaRelatorio = ui::Etiqueta(p::LBLMRELATORIO_Click),
                    .analitico = ui::Etiqueta(p::OPTANALITICO_Click), .sintetico = ui::Etiqueta(p::OPTSINTETICO_Click),
                    .teclaAcao = ui::Etiqueta(p::CMBSEL_KeyPress), .teclaOpcao = ui::Etiqueta(p::CMBOPCAO_KeyPress)},
        .impressao = p::IMPRESSAO, .planilha = FATLOG_FRMCSTESTREL_FATURAMENTO::TITULO};
    return d;
}

} // namespace

// The base class is built first, from the shared description and the product filter's limits: 30
// characters for the code, 150 for the customer's part number. The controls are then created with
// the screen as their starting point, in the order the header declares them, whatever order is
// written here. At this stage they have no place; the body lays them out, connects them and hands
// the pages to the tab set.
FATLOG_FRMCSTESTREL_FATURAMENTO::FATLOG_FRMCSTESTREL_FATURAMENTO(const db::Sessao &sessao, const QString &palavra,
                                                               QWidget *pai)
    : TelaRelatorioProduto(descricaoRelatorio(),
                           {.maximoCodigo = 30,
                            .maximoPnCliente = 150,
                            .tituloSelecionado = QStringLiteral("PRODUTO SELECIONADO"),
                            .compacta = true},
                           sessao, pai),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      FRAPESQUISA_FILTRO_FATURAMENTO(kit::quadro(this, "FRAPESQUISA_FILTRO_FATURAMENTO")),
      FRAPESQUISA_FILTRO_SAIDA(kit::quadro(this, "FRAPESQUISA_FILTRO_SAIDA")),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      FRAOCC(kit::quadro(this, "FRAOCC", QStringLiteral("Ordem de Compra"))),
      OPTOCC(kit::opcao(this, "OPTOCC", QStringLiteral("OCC"))),
      OPTNR_OCC(kit::opcao(this, "OPTNR_OCC", QStringLiteral("NR OCC"))),
      LBLMPESQUISA_OCC(kit::legenda(this, QStringLiteral("OCC .:"), "LBLMPESQUISA_OCC", kLegendaFiltro)),
      TXTOCC(kit::caixa(this, "TXTOCC", {.maximo = 60})),
      FRADOC_ENTRADA(kit::quadro(this, "FRADOC_ENTRADA")),
      LBLMDOCTERCEIRO(kit::legenda(this, QStringLiteral("Documento Fiscal Terceiros -NFe-Saida"), "LBLMDOCTERCEIRO")),
      TXTNFE(kit::caixa(this, "TXTNFE", kCaixaNumero)),
      MSKDT_NFE(kit::caixaMascara(this, "MSKDT_NFE")),
      FRAOPCAO_CSTA_REL(kit::quadro(this, "FRAOPCAO_CSTA_REL", QStringLiteral("Apresentação"))),
      LBLGRIDSEL(kit::legenda(this, QStringLiteral("Grid Sel"), "LBLGRIDSEL")),
      CHKAGRP_DATA(kit::marca(this, "CHKAGRP_DATA", QStringLiteral("DATA"))),
      CHKAGRP_PRODUTO_EQP(kit::marca(this, "CHKAGRP_PRODUTO_EQP", QStringLiteral("EQUIPAMENTO-COMMODITY"))),
      CHKAGRP_OCC(kit::marca(this, "CHKAGRP_OCC", QStringLiteral("ORDEM DE COMPRA"))),
      CHKAGRP_SITITEM(kit::marca(this, "CHKAGRP_SITITEM", QStringLiteral("SITUAÇÃO DO ITEM"))),
      CHKAGRP_PRODUTO(kit::marca(this, "CHKAGRP_PRODUTO", QStringLiteral("PRODUTO"))),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      CHKAGRP_NOTAENTRADA(kit::marca(this, "CHKAGRP_NOTAENTRADA", QStringLiteral("NOTA DE ENTRADA"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_SETOR(kit::marca(this, "CHKAGRP_SETOR", QStringLiteral("SETOR DE SERVIÇO"))),
      CHKAGRP_NFS(kit::marca(this, "CHKAGRP_NFS", QStringLiteral("NOTA FISCAL DE SAIDA"))),
      CHKAGRP_NFFAT(kit::marca(this, "CHKAGRP_NFFAT", QStringLiteral("NOTA FISCAL DE FATURA"))),
      LBLAJUDASINTETICO(kit::legenda(this, textoAjudaSintetico(), "LBLAJUDASINTETICO", {.quebra = true})),
      FRAFAT(kit::quadro(this, "FRAFAT", QStringLiteral("Dados do Faturamento"))),
      LBLMNR_FAT(kit::legenda(this, QStringLiteral("NR FAT"), "LBLMNR_FAT", kLegendaFiltro)),
      TXTNR_FAT(kit::caixa(this, "TXTNR_FAT", kCaixaNumero)),
      LBLMRMX(kit::legenda(this, QStringLiteral("RMX"), "LBLMRMX", kLegendaFiltro)),
      TXTRMX(kit::caixa(this, "TXTRMX", kCaixaNumero)),
      LBLMNRFISCAL(kit::legenda(this, QStringLiteral("NR FISCAL"), "LBLMNRFISCAL", kLegendaFiltro)),
      TXTNR_FISCAL(kit::caixa(this, "TXTNR_FISCAL", kCaixaNumero)),
      LBLMCCSP(kit::legenda(this, QStringLiteral("CCSP-CODIGO CONTA SERVIÇO PRODUTO"), "LBLMCCSP", kLegendaFiltro)),
      CMBNOME_CCSP(kit::lista(this, "CMBNOME_CCSP", {.largura = 30})),
      FRADOC_PROPRIO(kit::quadro(this, "FRADOC_PROPRIO", QStringLiteral("Documento Fiscal Proprio"))),
      LBLMDOCUMENTO(kit::legenda(this, QStringLiteral("DOCUMENTO FISCAL - PROPRIO"), "LBLMDOCUMENTO", kLegendaFiltro)),
      TXTDOCFISCAL(kit::caixa(this, "TXTDOCFISCAL", kCaixaNumero)),
      LBLMMODELO(kit::legenda(this, QStringLiteral("MODELO"), "LBLMMODELO")),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL", {.largura = 25})),
      OPTNF_ENTRADA(kit::opcao(this, "OPTNF_ENTRADA", QStringLiteral("Entrada"))),
      OPTNF_SAIDA(kit::opcao(this, "OPTNF_SAIDA", QStringLiteral("Saida"))),
      LBLMDTDOCFISCAL(kit::legenda(this, QStringLiteral("DATA"), "LBLMDTDOCFISCAL")),
      MSKDTDOCFISCAL(kit::caixaMascara(this, "MSKDTDOCFISCAL")),
      FRACONTROLESAIDA(kit::quadro(this, "FRACONTROLESAIDA", QStringLiteral("Protocolo de Saida"))),
      LBLMCTRLS(kit::legenda(this, QStringLiteral("CTRLS  :"), "LBLMCTRLS", kLegendaFiltro)),
      CMBTIPO_CTRLS(kit::lista(this, "CMBTIPO_CTRLS", {.largura = 20})),
      LBLMNR_CTRLS(kit::legenda(this, QStringLiteral("NR CTRLS .:"), "LBLMNR_CTRLS", kLegendaFiltro)),
      TXTNR_CTRLS(kit::caixa(this, "TXTNR_CTRLS", kCaixaNumero)),
      LBLMERM(kit::legenda(this, QStringLiteral("ERM"), "LBLMERM", kLegendaFiltro)),
      TXTNR_ERM(kit::caixa(this, "TXTNR_ERM", kCaixaNumero)),
      LBLMSITITEM(kit::legenda(this, QStringLiteral("SITUAÇÃO DO ITEM"), "LBLMSITITEM", kLegendaFiltro)),
      CMBSIT_ITEM(kit::lista(this, "CMBSIT_ITEM", {.largura = 20})),
      LBLMStDEV(kit::legenda(this, QStringLiteral("STDEV"), "LBLMStDEV", kLegendaFiltro)),
      CMBST_DEV(kit::lista(this, "CMBST_DEV", {.largura = 20})),
      LBLMSPS(kit::legenda(this, QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA FATURA"), "LBLMSPS")),
      CMBSTATUS(kit::lista(this, "CMBSTATUS", {.largura = 40})),
      LBLMDISPONIVEL(kit::legenda(this, QStringLiteral("TOTAL DISPONIVEL"), "LBLMDISPONIVEL")),
      LBLvDISPONIVEL(kit::valor(this, "LBLvDISPONIVEL", kTotal)),
      LBLMABERTO(kit::legenda(this, QStringLiteral("EM ABERTO"), "LBLMABERTO")),
      LBLvPdteFaturar(kit::valor(this, "LBLvPdteFaturar", kTotal)),
      LBLMSELECIONADO(kit::legenda(this, QStringLiteral("SELECIONADO"), "LBLMSELECIONADO")),
      LBLvSELECIONADO(kit::valor(this, "LBLvSELECIONADO", kTotal)),
      palavra_(palavra)
{
    // Runs before the three connecting calls, so the options it checks as starting values reach
    // none of the handlers those calls attach. Moved after them, opening the screen could run
    // click handlers as if the user had chosen something.
    montarTela();
    ligarEventos();
    ligarFiltros();
    // Connects the product filter. Its OPTBUSCA_Click moves the cursor only when the screen is
    // visible, so a search chosen while the window is still hidden leaves the focus alone.
    ligarProduto();
    // Comes last because it takes pages that montarTela has already filled. The first list pairs
    // each page with its caption; the second also names frames that sit inside a page, such as
    // FRAPRODUTO and FRAOCC in FRAPESQUISA, so a frame added to a page may need an entry there
    // too.
    montarQuadro({{FRAPESQUISA, QStringLiteral("Pesquisar ")},
                  {FRAPESQUISA_FILTRO_FATURAMENTO, QStringLiteral("Faturamento")},
                  {FRAPESQUISA_FILTRO_SAIDA, QStringLiteral("Saida")},
                  {FRAFILTRAR_DETALHES, QStringLiteral("+Detalhes")},
                  {FRADADOS, QStringLiteral("Informação")},
                  {FRARESULTADO, QStringLiteral("Resultado")},
                  {FRAAGRUPAMENTO, QStringLiteral("Sintético")}},
                 {TABGERAL, CMBOPCAO, PAINEL, FRAPRODUTO, FRAPRODUTO_SELECIONADO, FRAOCC, FRADOC_ENTRADA,
                  FRAOPCAO_CSTA_REL, FRAPESQUISA_FILTRO_FATURAMENTO, FRAPESQUISA_FILTRO_SAIDA, FRAFILTRAR_DETALHES});
}

// Nothing is freed by hand: the controls are held as plain pointers and Qt deletes them with their
// parent widgets.
FATLOG_FRMCSTESTREL_FATURAMENTO::~FATLOG_FRMCSTESTREL_FATURAMENTO() = default;

// Lays out one page after another, then sets the starting options and the capitals filter. It can
// run once per screen: a Qt widget takes a single layout, and a second one constructed on the same
// frame is refused with a warning.
void FATLOG_FRMCSTESTREL_FATURAMENTO::montarTela()
{
    // The first column is IDFat in the detail and pending lists and ITEM in the billed documents.
    // The AJUSTAR_ methods rebuild the columns for each search without repeating this call.
    GRIDDADOS->fixarPrimeiraColuna();
    // TXTOCC is left out on purpose of this list, so an order reference may hold other characters,
    // up to its 60. A new box that must hold a plain number has to be added here as well as
    // created with kCaixaNumero.
    for (QLineEdit *c : {TXTNFE, TXTNR_FAT, TXTRMX, TXTNR_FISCAL, TXTDOCFISCAL, TXTNR_CTRLS, TXTNR_ERM})
        ui::filtros::somenteDigitos(c);

    // Page "Pesquisar ": party, date, product, order, another issuer's NF-e, ordering.
    definirTiposTempo({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                       QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    // Follows definirTiposTempo so that the six kinds of period are already set when the block is
    // built.
    montarBlocoTempo();
    // Set after the block is built, so this caption stands whatever title the block may have given
    // the frame.
    FRADATAS->setTitle(QStringLiteral("Tempo"));

    // Constructing a layout on a frame installs it there and gives the frame its ownership. Each
    // addWidget then makes the control a child of that frame instead of the screen, so hiding the
    // frame hides its controls too. The other pages rely on the same pattern.
    auto *occ = new QGridLayout(FRAOCC);
    occ->addWidget(OPTOCC, 0, 0);
    occ->addWidget(OPTNR_OCC, 0, 1);
    occ->addWidget(LBLMPESQUISA_OCC, 1, 0);
    occ->addWidget(TXTOCC, 1, 1);
    occ->setColumnStretch(1, 1);

    auto *ent = new QGridLayout(FRADOC_ENTRADA);
    // The frame's own caption names both boxes; they have none of their own.
    ent->addWidget(LBLMDOCTERCEIRO, 0, 0, 1, 2);
    ent->addWidget(TXTNFE, 1, 0);
    ent->addWidget(MSKDT_NFE, 1, 1);

    // Has to come before the lookup below, which needs the frame's grid and CMBGRID's place in it.
    // Without a grid layout the cast gives null and LBLGRIDSEL is silently left out of any layout.
    montarApresentacao(FRAOPCAO_CSTA_REL);
    // "Grid Sel" stands beside the grid's kind, on its row.
    if (auto *apresentacao = qobject_cast<QGridLayout *>(FRAOPCAO_CSTA_REL->layout())) {
        // The zeros matter: getItemPosition writes nothing for an index of -1, which indexOf
        // returns when CMBGRID is not directly in this grid. The label would then land in row 0,
        // column 1.
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        apresentacao->getItemPosition(apresentacao->indexOf(CMBGRID), &linha, &coluna, &linhas, &colunas);
        // With CMBGRID at row 2, column 1, the label goes to row 2, column 2. The spans are read
        // but not used, so this counts on the list being one column wide.
        apresentacao->addWidget(LBLGRIDSEL, linha, coluna + 1);
    }

    auto *p0 = new QGridLayout(FRAPESQUISA);
    p0->addWidget(PAINEL, 0, 0, 1, 2);
    p0->addWidget(FRADATAS, 1, 0, 1, 2);
    p0->addWidget(FRAPRODUTO, 2, 0);
    // Shares the cell of FRAPRODUTO, because the chosen product takes the place of the search. At
    // most one of the two may be visible or they overlap; BTAPAGADOR_Click clears the product
    // before it decides whether the search frame returns.
    p0->addWidget(FRAPRODUTO_SELECIONADO, 2, 0);
    p0->addWidget(FRAOCC, 2, 1);
    p0->addWidget(FRADOC_ENTRADA, 3, 0);
    p0->addWidget(FRAOPCAO_CSTA_REL, 3, 1);
    // Columns share the width 3 to 2: of 1000 pixels the left gets about 600 and the right 400,
    // unless a control's minimum size demands more.
    p0->setColumnStretch(0, 3);
    p0->setColumnStretch(1, 2);
    // Row 4 is empty and takes the spare height, which keeps the frames together at the top.
    p0->setRowStretch(4, 1);

    // Page "Faturamento": billing number, goods-issue protocol, fiscal key, service account.
    auto *fat = new QGridLayout(FRAFAT);
    fat->addWidget(LBLMNR_FAT, 0, 0);
    fat->addWidget(TXTNR_FAT, 0, 1);
    fat->addWidget(LBLMRMX, 1, 0);
    fat->addWidget(TXTRMX, 1, 1);
    fat->addWidget(LBLMNRFISCAL, 2, 0);
    fat->addWidget(TXTNR_FISCAL, 2, 1);
    // The empty third column absorbs the spare width, so the number boxes stay beside their
    // captions.
    fat->setColumnStretch(2, 1);
    auto *p3 = new QGridLayout(FRAPESQUISA_FILTRO_FATURAMENTO);
    p3->addWidget(FRAFAT, 0, 0, 1, 2);
    p3->addWidget(LBLMCCSP, 1, 0);
    p3->addWidget(CMBNOME_CCSP, 1, 1);
    p3->setColumnStretch(1, 1);
    p3->setRowStretch(2, 1);

    // Page "Saida": the own fiscal document, the shipping control and its protocol.
    auto *doc = new QGridLayout(FRADOC_PROPRIO);
    doc->addWidget(LBLMDOCUMENTO, 0, 0);
    doc->addWidget(TXTDOCFISCAL, 0, 1);
    doc->addWidget(LBLMMODELO, 1, 0);
    // Spans into the stretching column 2, so the model list widens with the window while the boxes
    // in column 1 do not.
    doc->addWidget(CMBMODELOFISCAL, 1, 1, 1, 2);
    doc->addWidget(OPTNF_SAIDA, 2, 0);
    doc->addWidget(OPTNF_ENTRADA, 2, 1);
    doc->addWidget(LBLMDTDOCFISCAL, 3, 0);
    doc->addWidget(MSKDTDOCFISCAL, 3, 1);
    doc->setColumnStretch(2, 1);
    auto *ctrl = new QGridLayout(FRACONTROLESAIDA);
    ctrl->addWidget(LBLMCTRLS, 0, 0);
    ctrl->addWidget(CMBTIPO_CTRLS, 0, 1);
    ctrl->addWidget(LBLMNR_CTRLS, 1, 0);
    ctrl->addWidget(TXTNR_CTRLS, 1, 1);
    ctrl->addWidget(LBLMERM, 2, 0);
    ctrl->addWidget(TXTNR_ERM, 2, 1);
    ctrl->addWidget(LBLMSITITEM, 3, 0);
    ctrl->addWidget(CMBSIT_ITEM, 3, 1);
    ctrl->addWidget(LBLMStDEV, 4, 0);
    ctrl->addWidget(CMBST_DEV, 4, 1);
    ctrl->setColumnStretch(2, 1);
    auto *p4 = new QVBoxLayout(FRAPESQUISA_FILTRO_SAIDA);
    p4->addWidget(FRADOC_PROPRIO);
    p4->addWidget(FRACONTROLESAIDA);
    p4->addStretch(1);

    // Page "+Detalhes": the billing status.
    auto *p5 = new QVBoxLayout(FRAFILTRAR_DETALHES);
    p5->addWidget(LBLMSPS);
    p5->addWidget(CMBSTATUS);
    p5->addStretch(1);

    // Page "Informação".
    ui::montarInformacao(
        FRADADOS, LBLMDADOS,
        {QStringLiteral("1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL"),
         QStringLiteral("2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS "
                        "ENVIADOS E OS ITEMS PENDENTE"),
         QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO"),
         QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL"),
         QStringLiteral("5-PERMITE CONSULTA DETALAHAD POR PRODUTO")});

    // Page "Resultado": the grid, the count line and the totals.
    auto *totais = new QHBoxLayout;
    // The count line stretches and pushes the totals to the right. mostrarResultado hides the
    // pairs a list does not use, and hidden widgets take no room: fiscal records keep SELECIONADO,
    // billed documents keep TOTAL DISPONIVEL, the pending and detail lists show all three. A
    // pending total of 1500 appears under both TOTAL DISPONIVEL and EM ABERTO, with zero under
    // SELECIONADO.
    totais->addWidget(LBLITENSELECIONADOS, 1);
    totais->addWidget(LBLMDISPONIVEL);
    totais->addWidget(LBLvDISPONIVEL);
    totais->addWidget(LBLMABERTO);
    totais->addWidget(LBLvPdteFaturar);
    totais->addWidget(LBLMSELECIONADO);
    totais->addWidget(LBLvSELECIONADO);
    auto *res = new QVBoxLayout(FRARESULTADO);
    // The grid takes all the spare height. When a search finds nothing, semResultado hides it.
    res->addWidget(GRIDDADOS, 1);
    // totais was created without a parent; adding it here passes its ownership to res and makes
    // its labels children of FRARESULTADO.
    res->addLayout(totais);

    // Page "Sintético": the grouping boxes in two columns, the help line under them.
    montarAgrupamento({CHKAGRP_DATA, CHKAGRP_PRODUTO_EQP, CHKAGRP_OCC, CHKAGRP_SITITEM, CHKAGRP_PRODUTO, CHKAGRP_RAZAO,
                       CHKAGRP_NOTAENTRADA, CHKAGRP_STATUS, CHKAGRP_CCSP, CHKAGRP_SETOR, CHKAGRP_NFS, CHKAGRP_NFFAT},
                      6, LBLAJUDASINTETICO);

    // Once each option sits in its frame, so each frame's options exclude only each other.
    OPTOCC->setChecked(true);
    // Qt excludes radio buttons among those with the same parent. Had this run while the options
    // were still direct children of the screen, it would have unchecked OPTOCC, set just before.
    OPTNF_SAIDA->setChecked(true);
    OPTANALITICO->setChecked(true);

    // Every letter typed on the screen arrives in capitals.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
}

} // namespace arv::relatorios
