// The query screen's controls and layout: the tab set with its nine pages, the
// filters of each page, the result grids and the buttons.
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/pagina_informacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"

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

#include <utility>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;

// Builds the whole query screen in one pass: the constructor creates the controls as children of
// the screen, and montarTela then moves them into frames, the frames into page frames and the page
// frames into TABGERAL. The date block, the product block and the base screen supply further
// controls, such as FRADATAS, FRAPRODUTO and CMBSEL, which are placed here beside the screen's
// own. Layout has to finish before ligarEventos and ligarFiltros are called, because it also sets
// the starting option of three radio groups. The order in which the pages are added fixes their
// indexes, which the code that opens or hides a page relies on.
const QString FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::TITULO = QStringLiteral("RELATORIO FIN OCC");

namespace {

// The filters' captions are clicked.
constexpr kit::Rotulo kMao{.mao = true};

} // namespace

// The three bases are constructed before the members, so the date and product controls exist by
// the time the body runs. Members are initialised in the order the class declares them, not the
// order written here; a new control that uses another one must respect that. The parent given here
// is temporary for most controls: adding a control to a frame's layout makes that frame its
// parent.
FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST(const db::Sessao &sessao,
                                                                                     const QString &contexto,
                                                                                     QWidget *pai)
    : ui::Tela(u'F', 237, sessao, pai),
      ui::BlocoDatas(this, {.anoEPeriodo = true}),
      partes::QuadroProduto(this),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      FRAPESQUISA_FILTRO_ENTRADA(kit::quadro(this, "FRAPESQUISA_FILTRO_ENTRADA")),
      FRAPESQUISA_FILTRO_PRODUTO(kit::quadro(this, "FRAPESQUISA_FILTRO_PRODUTO")),
      FRAPESQUISA_FILTRO_SAIDA(kit::quadro(this, "FRAPESQUISA_FILTRO_SAIDA")),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      FRADETALHE(kit::quadro(this, "FRADETALHE")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      FRAAGRUPAMENTO(kit::quadro(this, "FRAAGRUPAMENTO", QStringLiteral("OPÇOES DE AGRUPAMENTO"))),
      PAINEL(partes::criarFiltroParteComCodigo(sessao, TITULO, this)),
      FRAOCC(kit::quadro(this, "FRAOCC", QStringLiteral("Ordem de Compra"))),
      OPTOCC(kit::opcao(this, "OPTOCC", QStringLiteral("OCC"))),
      OPTNR_OCC(kit::opcao(this, "OPTNR_OCC", QStringLiteral("NR OCC"))),
      LBLMPESQUISA_OCC(kit::legenda(this, QStringLiteral("OCC:"), "LBLMPESQUISA_OCC", kMao)),
      TXTOCC(kit::caixa(this, "TXTOCC")),
      LBLMTIPO_OCC(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OCC", kMao)),
      CMBTIPO_OCC(kit::lista(this, "CMBTIPO_OCC")),
      LBLmItemOCC(kit::legenda(this, QStringLiteral("Item:"), "LBLmItemOCC", kMao)),
      TXTItemOCC(kit::caixa(this, "TXTItemOCC")),
      FRAVENDA(kit::quadro(this, "FRAVENDA", QStringLiteral("Pedido de Venda"))),
      LBLMPEDIDOVDA(kit::legenda(this, QStringLiteral("NR VDA"), "LBLMPEDIDOVDA", kMao)),
      TXTNR_PEDIDO(kit::caixa(this, "TXTNR_PEDIDO")),
      LBLMSPS(kit::legenda(this,
                           QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA ORDEM COMPRA OCC"),
                           "LBLMSPS",
                           kMao)),
      CMBSTATUS(kit::lista(this, "CMBSTATUS")),
      FRARELATORIO(kit::quadro(this, "FRARELATORIO", QStringLiteral("Opçoes de Relatorio"))),
      OPTANALITICO(kit::opcao(this, "OPTANALITICO", QStringLiteral("Analitico"))),
      OPTSINTETICO(kit::opcao(this, "OPTSINTETICO", QStringLiteral("Sintetico"))),
      LBLMORDENAR(kit::legenda(this, QStringLiteral("Ordenar Por.:"), "LBLMORDENAR", kMao)),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", {.digitavel = true})),
      LBLMRELATORIO(kit::legenda(this, QStringLiteral("Relatorio"), "LBLMRELATORIO", kMao)),
      CMBRELATORIO(kit::lista(this, "CMBRELATORIO")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      CHKFAMILIA(kit::marca(this, "CHKFAMILIA", QStringLiteral("FAMILIA"))),
      CHKAGRP_PRODUTO(kit::marca(this, "CHKAGRP_PRODUTO", QStringLiteral("PRODUTO"))),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      CHKAGRP_NOTAENTRADA(kit::marca(this, "CHKAGRP_NOTAENTRADA", QStringLiteral("OPERAÇÃO FINANCEIRA"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_NFS(kit::marca(this, "CHKAGRP_NFS", QStringLiteral("NOTA FISCAL"))),
      FRAFAMILIA_PRODUTOS(kit::quadro(this, "FRAFAMILIA_PRODUTOS", QStringLiteral("Familia De Produtos"))),
      LBLMFAMILIA(kit::legenda(this, QStringLiteral("FAMILIA DE PRODUTOS DO CLIENTE"), "LBLMFAMILIA", kMao)),
      CMBFAMILIA_PRODUTO(kit::lista(this, "CMBFAMILIA_PRODUTO")),
      LBLFAMILIA(kit::rotulo(this, "LBLFAMILIA")),
      LBLMPartn(kit::legenda(this, QStringLiteral("PARTN"), "LBLMPartn", kMao)),
      CMBPARTN(kit::lista(this, "CMBPARTN")),
      CMBFABRICANTE(kit::lista(this, "CMBFABRICANTE", {.digitavel = true})),
      CMBEQUIPAMENTO(kit::lista(this, "CMBEQUIPAMENTO", {.digitavel = true})),
      FRAPAGAMENTO_COBRANCA(kit::quadro(this, "FRAPAGAMENTO_COBRANCA", QStringLiteral("Pesquisa Pagamento/Cobrança"))),
      LBLMPAGTO(kit::legenda(this, QStringLiteral("PAGAMENTO-OPERAÇÃO FINANCEIRA"), "LBLMPAGTO", kMao)),
      CMBPAGAMENTO(kit::lista(this, "CMBPAGAMENTO", {.digitavel = true})),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"))),
      LBLMCCUSTO(kit::legenda(this, QStringLiteral("Centro de Custo .:"), "LBLMCCUSTO", kMao)),
      CMBCENTRO_CUSTO(kit::lista(this, "CMBCENTRO_CUSTO")),
      LBLMARRECADACAO(kit::legenda(this, QStringLiteral("Arrecadação"), "LBLMARRECADACAO", kMao)),
      CMBNOME_ARRECADACAO(kit::lista(this, "CMBNOME_ARRECADACAO")),
      LBLMRECCOD(kit::legenda(this, QStringLiteral("Tipo de Receita"), "LBLMRECCOD", kMao)),
      CMBNOME_RECCOD(kit::lista(this, "CMBNOME_RECCOD")),
      FRAOS(kit::quadro(this, "FRAOS", QStringLiteral("Dados da Ordem de Serviço"))),
      LBLMOS(kit::legenda(this, QStringLiteral("OS"), "LBLMOS", kMao)),
      TXTNR_OS(kit::caixa(this, "TXTNR_OS")),
      LBLMCTRI(kit::legenda(this, QStringLiteral("CTRLI"), "LBLMCTRI", kMao)),
      TXTCTRL_INTERNO(kit::caixa(this, "TXTCTRL_INTERNO")),
      LBLMSERIE(kit::legenda(this, QStringLiteral("SERIE PECA"), "LBLMSERIE", kMao)),
      TXTSERIE_PECA(kit::caixa(this, "TXTSERIE_PECA")),
      LBLMSERIALCLI(kit::legenda(this, QStringLiteral("Serial do Cliente .:"), "LBLMSERIALCLI", kMao)),
      TXTSERIAL_CLIENTE(kit::caixa(this, "TXTSERIAL_CLIENTE")),
      FRADOC_PROPRIO(kit::quadro(this, "FRADOC_PROPRIO", QStringLiteral("Documento Fiscal Proprio"))),
      LBLMDOCUMENTO(kit::legenda(this, QStringLiteral("DOCUMENTO FISCAL - PROPRIO"), "LBLMDOCUMENTO", kMao)),
      TXTDOCFISCAL(kit::caixa(this, "TXTDOCFISCAL")),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL")),
      OPTNF_ENTRADA(kit::opcao(this, "OPTNF_ENTRADA", QStringLiteral("Entrada"))),
      OPTNF_SAIDA(kit::opcao(this, "OPTNF_SAIDA", QStringLiteral("Saida"))),
      MSKDTDOCFISCAL(kit::caixaMascara(this, "MSKDTDOCFISCAL")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      LBLMDOCFATURA(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      GRIDPEDIDO(nomeado(new ui::Grade(this), "GRIDPEDIDO")),
      LBLITENSELECIONADOS_DETPED(kit::rotulo(this, "LBLITENSELECIONADOS_DETPED")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLITENSELECIONADOS_DETALHE(kit::rotulo(this, "LBLITENSELECIONADOS_DETALHE")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTIMPRIMIR(kit::botao(this, "BTIMPRIMIR", QStringLiteral("Imprimir"))),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      contexto_(contexto)
{
    setWindowTitle(TITULO);
    // These two calls tie ui::proc entries to this screen's own labels, numbers 10 and 5. The
    // second text is MOSTRAR_BOTAO although the constant is MOSTRAR_BOTOES, so a search for the
    // text has to use the singular form.
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(10), QStringLiteral("CMBSEL_Click"));
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(5), QStringLiteral("MOSTRAR_BOTAO"));
    // The starting radio buttons are checked inside montarTela. Whatever the next two calls attach
    // to the controls therefore does not see those first changes, only later ones.
    montarTela();
    ligarEventos();
    ligarFiltros();
}

// The tab set and the grids were created with a Qt parent, and Qt deletes children together with
// their parent, so they need no delete here.
FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::~FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST() = default;

// Wraps a page's frame in a plain widget and returns that widget for addTab. The tab set shows and
// hides the widget as tabs change, while other methods show and hide the frame inside it, as
// OPTANALITICO_Click does with FRAAGRUPAMENTO. With the wrapper the two kinds of visibility do not
// overwrite each other.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::pagina(QGroupBox *quadro)
{
    auto *w = new QWidget(TABGERAL);
    auto *l = new QVBoxLayout(w);
    // Adding the frame to this layout takes it from the screen and makes the wrapper its parent.
    // The stretch of 1 lets it fill the page.
    l->addWidget(quadro, 1);
    return w;
}

// Works from the inside out: controls into group frames, group frames into page frames, page
// frames into tabs. It must run once per screen, since Qt refuses a second layout on a widget that
// already has one.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::montarTela()
{
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA"));
    PAINEL->LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    PAINEL->FRARAZAO->setTitle(QStringLiteral("Razão Social"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    PAINEL->FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    // The chosen customer shows its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    // The chosen product's code, part number and name in bold, each in its own size.
    for (const auto &[rotulo, pontos] :
         {std::pair<QLabel *, qreal>{LBLCODIGO, 18}, {LBLPNCLIENTE, 13.5}, {LBLPRODUTO, 9.75}}) {
        // The font is copied, changed and set back, because editing the copy alone would not touch
        // the label. The size goes through setPointSizeF since 13.5 and 9.75 are not whole points
        // and an integer size would lose the fraction.
        QFont f = rotulo->font();
        f.setBold(true);
        f.setPointSizeF(pontos);
        rotulo->setFont(f);
    }
    // The number boxes share one key filter and the two serial boxes below use another. TXTOCC and
    // TXTItemOCC are in neither list, so a rule for them has to be added separately.
    for (QLineEdit *c : {TXTDOCFISCAL, TXTNR_NFFAT, TXTNR_PEDIDO, TXTNR_OS, TXTCTRL_INTERNO})
        ui::filtros::somenteDigitos(c);
    for (QLineEdit *c : {TXTSERIE_PECA, TXTSERIAL_CLIENTE})
        ui::filtros::semVirgulaPonto(c);

    // The action and report lists with the prompt line.
    auto *opc = new QHBoxLayout(FRAOPCAO);
    opc->addWidget(CMBSEL, 1);
    opc->addWidget(CMBOPCAO, 1);
    // The stretch factors 2 and 1 give the frame about two thirds of the spare width and the
    // prompt one third: of 900 spare pixels, roughly 600 and 300. Inside the frame the two lists
    // share the width equally.
    linhaAcao()->addWidget(FRAOPCAO, 2);
    linhaAcao()->addWidget(LBLAJUDA, 1);

    // Page 0 "Pesquisar".
    auto *occ = new QGridLayout(FRAOCC);
    // Adding both options to this layout makes FRAOCC their parent, and Qt radio buttons exclude
    // only siblings. Choosing OPTNR_OCC therefore clears OPTOCC without touching the report
    // options in the next frame.
    occ->addWidget(OPTOCC, 0, 0);
    occ->addWidget(OPTNR_OCC, 0, 1);
    occ->addWidget(LBLMTIPO_OCC, 1, 0);
    // The list spans columns 1 to 3, so its right edge lines up with the item box, which sits in
    // column 3 of the row below.
    occ->addWidget(CMBTIPO_OCC, 1, 1, 1, 3);
    occ->addWidget(LBLMPESQUISA_OCC, 2, 0);
    occ->addWidget(TXTOCC, 2, 1);
    occ->addWidget(LBLmItemOCC, 2, 2);
    occ->addWidget(TXTItemOCC, 2, 3);

    auto *rel = new QGridLayout(FRARELATORIO);
    rel->addWidget(OPTANALITICO, 0, 0);
    rel->addWidget(OPTSINTETICO, 0, 1);
    rel->addWidget(LBLMORDENAR, 1, 0);
    rel->addWidget(CMBORDENAR, 1, 1);
    rel->addWidget(LBLMRELATORIO, 2, 0);
    rel->addWidget(CMBRELATORIO, 2, 1);
    // This caption has no member because nothing refers to it later; FRARELATORIO owns it. It uses
    // columns 2 and 3 of row 1 together with CMBGRID, to the right of the ordering list.
    rel->addWidget(kit::legenda(FRARELATORIO, QStringLiteral("Grid")), 1, 2);
    rel->addWidget(CMBGRID, 1, 3);

    auto *pag = new QGridLayout(FRAPAGAMENTO_COBRANCA);
    pag->addWidget(LBLMPAGTO, 0, 0);
    pag->addWidget(CMBPAGAMENTO, 0, 1);
    // Only the list's column stretches, so extra width goes to the payment names and the caption
    // keeps its natural size.
    pag->setColumnStretch(1, 1);

    auto *fat = new QFormLayout(FRANOTAFISCAL_FATURA);
    // A row made of a single widget spans both columns of the form, so this caption acts as a
    // heading above the three labelled rows.
    fat->addRow(LBLMDOCFATURA);
    fat->addRow(QStringLiteral("MODELO"), CMBMODELO_NFFATURA);
    fat->addRow(QStringLiteral("NUMERO"), TXTNR_NFFAT);
    fat->addRow(QStringLiteral("DATA"), MSKDT_NFFAT);

    // The kinds of date are handed over before montarBlocoTempo is called, and FRADATAS joins the
    // page only after both. Keep the three steps in this order.
    definirTiposTempo({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                       QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    montarBlocoTempo();

    auto *p0 = new QGridLayout(FRAPESQUISA);
    // The page is a grid of two columns. The party panel, the dates and the payment frame span
    // both, while the other frames stand side by side.
    p0->addWidget(PAINEL, 0, 0, 1, 2);
    p0->addWidget(FRADATAS, 1, 0, 1, 2);
    p0->addWidget(FRAOCC, 2, 0);
    p0->addWidget(FRARELATORIO, 2, 1);
    p0->addWidget(FRAPRODUTO, 3, 0);
    // The product search and the chosen product share cell (3, 0). A grid layout accepts this but
    // draws the two on top of each other, so only one of them should be visible at a time; the
    // page then keeps its shape when they swap.
    p0->addWidget(FRAPRODUTO_SELECIONADO, 3, 0);
    p0->addWidget(FRANOTAFISCAL_FATURA, 3, 1);
    p0->addWidget(FRAPAGAMENTO_COBRANCA, 4, 0, 1, 2);
    // Row 5 is empty and takes all the spare height, which keeps the filters packed at the top of
    // a tall window.
    p0->setRowStretch(5, 1);

    // Page 2 "Produto".
    auto *fam = new QGridLayout(FRAFAMILIA_PRODUTOS);
    fam->addWidget(LBLMFAMILIA, 0, 0);
    fam->addWidget(CMBFAMILIA_PRODUTO, 1, 0);
    fam->addWidget(LBLFAMILIA, 1, 1);
    auto *p2 = new QGridLayout(FRAPESQUISA_FILTRO_PRODUTO);
    // This frame is local because no other method needs it. It is created directly under the page
    // frame, and its three lists are still reached through their own members.
    auto *formacao = kit::quadro(FRAPESQUISA_FILTRO_PRODUTO, "FRAFORMACAO", QStringLiteral("FORMAÇÃO DO PRODUTO"));
    auto *form = new QFormLayout(formacao);
    form->addRow(LBLMPartn, CMBPARTN);
    form->addRow(QStringLiteral("FABRICANTE"), CMBFABRICANTE);
    form->addRow(QStringLiteral("EQUIPAMENTO"), CMBEQUIPAMENTO);
    p2->addWidget(formacao, 0, 0);
    p2->addWidget(FRAFAMILIA_PRODUTOS, 1, 0);
    // Row 2 holds nothing and absorbs the free height, as row 5 does on the first page.
    p2->setRowStretch(2, 1);

    // Page 3 "Saida".
    auto *doc = new QGridLayout(FRADOC_PROPRIO);
    doc->addWidget(LBLMDOCUMENTO, 0, 0);
    doc->addWidget(TXTDOCFISCAL, 0, 1);
    doc->addWidget(kit::legenda(FRADOC_PROPRIO, QStringLiteral("MODELO")), 1, 0);
    doc->addWidget(CMBMODELOFISCAL, 1, 1);
    // Both options become children of FRADOC_PROPRIO here, which makes them a separate pair from
    // the options of the first page.
    doc->addWidget(OPTNF_ENTRADA, 2, 0);
    doc->addWidget(OPTNF_SAIDA, 2, 1);
    doc->addWidget(kit::legenda(FRADOC_PROPRIO, QStringLiteral("DATA")), 3, 0);
    doc->addWidget(MSKDTDOCFISCAL, 3, 1);
    auto *p3 = new QVBoxLayout(FRAPESQUISA_FILTRO_SAIDA);
    p3->addWidget(FRADOC_PROPRIO);
    p3->addStretch(1);

    // Page 4 "Outros Filtros".
    auto *st = new QVBoxLayout(FRAFILTRAR_DETALHES);
    // The status caption and list go straight into the page's layout; the three group frames are
    // filled first and added further down.
    st->addWidget(LBLMSPS);
    st->addWidget(CMBSTATUS);
    auto *vda = new QHBoxLayout(FRAVENDA);
    vda->addWidget(LBLMPEDIDOVDA);
    vda->addWidget(TXTNR_PEDIDO);
    auto *os = new QFormLayout(FRAOS);
    os->addRow(LBLMOS, TXTNR_OS);
    os->addRow(LBLMCTRI, TXTCTRL_INTERNO);
    os->addRow(LBLMSERIE, TXTSERIE_PECA);
    os->addRow(LBLMSERIALCLI, TXTSERIAL_CLIENTE);
    // The order in which these groups are built is not the order on screen. The addWidget calls on
    // the page's layout decide that: sale, statistics, then service order.
    auto *est = new QGridLayout(FRAESTATISTICA);
    est->addWidget(LBLMCCUSTO, 0, 0);
    est->addWidget(CMBCENTRO_CUSTO, 0, 1);
    est->addWidget(LBLMARRECADACAO, 1, 0);
    est->addWidget(CMBNOME_ARRECADACAO, 1, 1);
    est->addWidget(LBLMRECCOD, 2, 0);
    est->addWidget(CMBNOME_RECCOD, 2, 1);
    est->setColumnStretch(1, 1);
    st->addWidget(FRAVENDA);
    st->addWidget(FRAESTATISTICA);
    st->addWidget(FRAOS);
    st->addStretch(1);

    // Page 5 "Detalhe".
    auto *det = new QVBoxLayout(FRADETALHE);
    // The items stand above and their units below. Equal stretch splits the height in half between
    // the two grids, and each count label sits right under the grid it counts.
    det->addWidget(GRIDPEDIDO, 1);
    det->addWidget(LBLITENSELECIONADOS_DETPED);
    det->addWidget(GRIDRELDADOS, 1);
    det->addWidget(LBLITENSELECIONADOS_DETALHE);

    // Page 6 "Informação".
    ui::montarInformacao(FRADADOS, LBLMDADOS);

    // Page 7 "Resultado".
    auto *res = new QVBoxLayout(FRARESULTADO);
    res->addWidget(GRIDDADOS, 1);
    res->addWidget(LBLITENSELECIONADOS);

    // Page 8 "Sintetico".
    auto *agr = new QVBoxLayout(FRAAGRUPAMENTO);
    // The order of this list is the order on screen. Check boxes do not exclude each other, so
    // several groupings can be ticked at once.
    for (QCheckBox *c : {CHKFAMILIA, CHKAGRP_PRODUTO, CHKAGRP_RAZAO, CHKAGRP_NOTAENTRADA, CHKAGRP_STATUS, CHKAGRP_CCSP,
                         CHKAGRP_NFS})
        agr->addWidget(c);
    auto *ajudaSint = kit::legenda(
        FRAAGRUPAMENTO,
        QStringLiteral("SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E "
                       "EXCLUISIVAMENTE,A INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE "
                       "SELECIONA UMA DAS OPÇOES DE PESQUISA ,ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE "
                       "AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU SEJA SE VOCE SELECIONA O "
                       "CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
                       "RESULTAR EM UM UNICO REGISTRO"),
        "LBLAJUDASINTETICO");
    // A label does not wrap plain text by default. Without this the whole paragraph would be one
    // line and would force a very wide minimum size on the page and the window.
    ajudaSint->setWordWrap(true);
    agr->addWidget(ajudaSint);
    agr->addStretch(1);

    // Tabs are numbered from 0 in the order of these calls, so Pesquisar is 0, Detalhe 5,
    // Resultado 7 and Sintetico 8. The constants DETALHE, RESULTADO and SINTETICO have to agree
    // with these positions; a page inserted or removed in the middle shifts every one after it.
    TABGERAL->addTab(pagina(FRAPESQUISA), QStringLiteral("Pesquisar"));
    // Page 1 receives its frame without any controls from montarTela, yet it holds index 1 and so
    // keeps Produto at 2.
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_ENTRADA), QStringLiteral("Entrada"));
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_PRODUTO), QStringLiteral("Produto"));
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_SAIDA), QStringLiteral("Saida"));
    TABGERAL->addTab(pagina(FRAFILTRAR_DETALHES), QStringLiteral("Outros Filtros"));
    TABGERAL->addTab(pagina(FRADETALHE), QStringLiteral("Detalhe"));
    TABGERAL->addTab(pagina(FRADADOS), QStringLiteral("Informação"));
    TABGERAL->addTab(pagina(FRARESULTADO), QStringLiteral("Resultado"));
    TABGERAL->addTab(pagina(FRAAGRUPAMENTO), QStringLiteral("Sintetico"));

    // The buttons stay in sight under the body, which scrolls on a small monitor.
    for (QPushButton *b : {BTPESQUISAR, BTIMPRIMIR, BTEXCEL, BTCANCELAR, BTAJUDA, BTSAIR})
        linhaBotoes()->addWidget(b);
    // The local variable hides the method of the same name from its own initialiser onwards, so
    // this-> is needed to reach the body widget.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(TABGERAL, 1);
    // 12000 by 9000 twips; the body grows with what a page needs and scrolls only where the monitor lacks room.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // Once each option sits in its frame, so each frame's options exclude only each other.
    OPTOCC->setChecked(true);
    // All six options were created as siblings under the screen. Had these calls come before the
    // layouts, checking OPTNF_SAIDA would have cleared OPTOCC and OPTANALITICO, and only one of
    // the three defaults would remain. Setting the check here does not run OPTANALITICO_Click, so
    // it does not hide the Sintetico page.
    OPTANALITICO->setChecked(true);
    OPTNF_SAIDA->setChecked(true);

    // Every letter typed on the screen arrives in capitals. A key typed in a list
    // reaches the list, which hands it to its line box past that box's own rules.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
    // Both searches go through all descendants, including the boxes inside the party, date and
    // product blocks, but only those that exist at this moment; a box created later needs the
    // filter applied by hand. Lists that are not editable are skipped, since nothing is typed into
    // their text.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);
}

} // namespace arv::compras
