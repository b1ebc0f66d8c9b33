// The registry report's controls and layout: the tab set with its three pages, the
// date, party, report-option and pending-items frames, the grouping boxes, the result
// grid and the buttons.
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"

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
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::relatorios::cadastro {

namespace kit = ui::kit;

using ui::nomeado;

// descricaoRelatorio() reads this on its first call rather than at load time, so the text is ready
// as long as no screen is created during static initialisation.
const QString SIS_FRMRELATORIO_CADASTRO_FIN::TITULO = QStringLiteral("RELATORIO CADRAZAO");

namespace {

// What the screen has of the report frame, and where its handlers stand. Its size is
// 12000 x 9000 twips.
const DescricaoRelatorio &descricaoRelatorio()
{
    // Built on the first call and kept for the life of the program, so the reference handed to the
    // base class stays valid for every screen opened. The designated initialisers have to follow
    // the order in which the structure declares its fields.
    static const DescricaoRelatorio d{
        .area = u'S', .cfs = 720, .forma = ui::FormaEtiqueta::Compacta,
        .datas = {.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo, .filtroDigitavel = true}, .titulo = SIS_FRMRELATORIO_CADASTRO_FIN::TITULO,
        .tituloJanela = QStringLiteral("RELATORIOS CADASTRO FINANCEIRO"), .tamanho = {800, 600}, .larguraOpcao = 30,
        .tituloRazao = QStringLiteral("SELECIONE A RAZÃO SOCIAL"), .ajuda = QStringLiteral("&Ajuda"),
        .dicaCancelar = QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"),
        .apresentacao = {.titulo = QStringLiteral("OPÇOES RELATORIO"), .ordenar = {QStringLiteral("ORDENAR POR")},
                         .relatorio = LegendaRelatorio{QStringLiteral("RELATORIO")}},
        // Its export runs outside the guard.
        .eventos = {.opcao = 44, .pesquisar = 8, .cancelar = 39, .sair = 42, .ajuda = 11, .imprimir = 40,
                    .ordenar = 34, .analitico = 147, .sintetico = 148, .formaAtualiza = true,
                    .teclaOpcao = ui::Etiqueta(106), .teclaOrdenar = ui::Etiqueta(105),
                    .nomeTeclaOrdenar = QStringLiteral("CMBORDENAR_Click")},
        .impressao = 41, .planilha = QStringLiteral("RELATORIO CADASTRO FINANCEIRO")};
    return d;
}

} // namespace

// The base class is built first, so the frames it owns, such as PAINEL and FRARELATORIO, can be
// laid out in the body. The controls created here start with the screen as parent and move into
// their frames when montarTela() and montarPendencia() add them to layouts.
SIS_FRMRELATORIO_CADASTRO_FIN::SIS_FRMRELATORIO_CADASTRO_FIN(const db::Sessao &sessao, QWidget *pai)
    : TelaRelatorioProduto(descricaoRelatorio(), {}, sessao, pai),
      FRAPESQUISA_FISCAL(kit::quadro(this, "FRAPESQUISA_FISCAL")),
      FRAPENDENCIA(kit::quadro(this, "FRAPENDENCIA", QStringLiteral("PENDENCIA FISCAL"))),
      LBLMRMR(kit::legenda(this, QStringLiteral("RMR"), "LBLMRMR", kLegendaFiltro)),
      TXTRMR(kit::caixa(this, "TXTRMR", kCaixaNumero)),
      OPTNOTA_ENTRADA(kit::opcao(this, "OPTNOTA_ENTRADA", QStringLiteral("NOTA ENTRADA"))),
      OPTDOC_PROPRIO(kit::opcao(this, "OPTDOC_PROPRIO", QStringLiteral("DOC. PROPRIO"))),
      TXTNOTA(kit::caixa(this, "TXTNOTA", kCaixaNumero)),
      MSKDTNOTA(kit::caixaMascara(this, "MSKDTNOTA")),
      LBLMSETOR(kit::legenda(this, QStringLiteral("SETOR"), "LBLMSETOR", kLegendaFiltro)),
      CMBSETOR(kit::lista(this, "CMBSETOR", {.largura = 18})),
      LBLMSTATUS(kit::legenda(this, QStringLiteral("STATUS OS"), "LBLMSTATUS", kLegendaFiltro)),
      CMBSTATUS(kit::lista(this, "CMBSTATUS", {.largura = 18})),
      LBLMOCC(kit::legenda(this, QStringLiteral("OCC"), "LBLMOCC", kLegendaFiltro)),
      TXTOCC(kit::caixa(this, "TXTOCC", kCaixaNumero)),
      LBLMSITITEM(kit::legenda(this, QStringLiteral("SIT ITEM"), "LBLMSITITEM", kLegendaFiltro)),
      CMBSIT_ITEM(kit::lista(this, "CMBSIT_ITEM", {.largura = 12})),
      LBLMCCSP(kit::legenda(this, QStringLiteral("CCSP"), "LBLMCCSP", kLegendaFiltro)),
      CMBCCSP(kit::lista(this, "CMBCCSP", {.largura = 18})),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      CHKAGRP_PRODUTO(kit::marca(this, "CHKAGRP_PRODUTO", QStringLiteral("PRODUTO"))),
      CHKAGRP_NOTA(kit::marca(this, "CHKAGRP_NOTA", QStringLiteral("NOTA FISCAL DE ENTRADA"))),
      CHKAGRP_RMR(kit::marca(this, "CHKAGRP_RMR", QStringLiteral("RMR"))),
      CHKAGRP_SETOR(kit::marca(this, "CHKAGRP_SETOR", QStringLiteral("SETOR"))),
      CHKAGRP_SITITEM(kit::marca(this, "CHKAGRP_SITITEM", QStringLiteral("SITUAÇÃO DO ITEM"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_OCC(kit::marca(this, "CHKAGRP_OCC", QStringLiteral("OCC"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      LBLAJUDASINTETICO(kit::legenda(this,
                                     QStringLiteral("O RELATORIO SINTETICO TRAZ SOMENTE A QUANTIDADE DE REGISTROS E O "
                                                    "AGRUPAMENTO ESCOLHIDO. UM AGRUPAMENTO QUE A PESQUISA JA FIXA (UM "
                                                    "CLIENTE, POR EXEMPLO) NÃO TEM EFEITO: DARIA UM UNICO REGISTRO."),
                                     "LBLAJUDASINTETICO", {.quebra = true})),
      LBLQTDE_REG(kit::rotulo(this, "LBLQTDE_REG"))
{
    // The step choice and the report list keep this screen's own tags and names.
    renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("S720124"), QStringLiteral("CMBSEL_Click"));
    renomearProcedimento(ui::proc::CARREGAR_COMBO, QStringLiteral("S720004"), QStringLiteral("CMBOPCAO_Click"));
    montarTela();
    montarPendencia();
    // Events are connected after the two building steps, so the initial setChecked() and setText()
    // calls in them do not reach the handlers connected here.
    ligarEventos();
    ligarFiltros();
    // The order of the pairs is the page order: the search page is 0, the grouping page 1 and the
    // result page 2. Each frame already has its layout from montarTela().
    montarQuadro({{FRAPESQUISA_FISCAL, QStringLiteral("PESQUISA")},
                  {FRAAGRUPAMENTO, QStringLiteral("Relatorio Sintético")},
                  {FRARESULTADO, QStringLiteral("RESULTADO PESQUISA")}},
                 {FRAPRODUTO, FRAPRODUTO_SELECIONADO, CMBOPCAO, TABGERAL, PAINEL, FRARELATORIO, FRAPENDENCIA});
}

// No control is released by hand, since Qt deletes child widgets together with their parent.
SIS_FRMRELATORIO_CADASTRO_FIN::~SIS_FRMRELATORIO_CADASTRO_FIN() = default;

void SIS_FRMRELATORIO_CADASTRO_FIN::montarTela()
{
    // The description panel: the screen's title over what it offers.
    ui::montarInformacao(FRADADOS,
                         kit::legenda(FRADADOS, QStringLiteral("RELATORIOS CADASTRO FINANCEIRO"), "LBLTITULODADOS"),
                         {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                          QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                          QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")},
                         false);

    montarBlocoDatas();
    // Set after montarBlocoDatas(), so that this caption is the last one the frame is given.
    FRADATAS->setTitle(QStringLiteral("Tempo"));

    // Page 0 "PESQUISA".
    auto *p0 = new QGridLayout(FRAPESQUISA_FISCAL);
    // Adding a widget to a page's layout also makes it a child of that page, so it is shown,
    // hidden and destroyed with the page.
    p0->addWidget(PAINEL, 0, 0);
    p0->addWidget(FRARELATORIO, 0, 1);
    p0->addWidget(FRADATAS, 1, 0);
    // Starts at row 1, column 1 and spans two rows, so the pending-items frame stands beside both
    // the dates and the product frame.
    p0->addWidget(FRAPENDENCIA, 1, 1, 2, 1);
    p0->addWidget(FRAPRODUTO, 2, 0);
    // Shares cell (2, 0) with FRAPRODUTO. The grid layout draws both in the same place if both are
    // visible, so code that shows one has to hide the other.
    p0->addWidget(FRAPRODUTO_SELECIONADO, 2, 0);
    // Equal stretch factors divide the spare width evenly between the two columns.
    p0->setColumnStretch(0, 1);
    p0->setColumnStretch(1, 1);
    // Row 3 holds no widget. It takes the spare height, which keeps the frames together at the top
    // when the window grows.
    p0->setRowStretch(3, 1);

    // Page 1 "Relatorio Sintético".
    montarAgrupamento({CHKAGRP_RAZAO, CHKAGRP_PRODUTO, CHKAGRP_NOTA, CHKAGRP_RMR, CHKAGRP_SETOR, CHKAGRP_SITITEM,
                       CHKAGRP_CCSP, CHKAGRP_OCC, CHKAGRP_STATUS},
                      5, LBLAJUDASINTETICO);

    // Page 2 "RESULTADO PESQUISA".
    auto *res = new QVBoxLayout(FRARESULTADO);
    // The grid is the only item here with a stretch factor, so it takes the spare height and the
    // line of counts below keeps its own.
    res->addWidget(GRIDDADOS, 1);
    auto *contagens = new QHBoxLayout;
    contagens->addWidget(LBLITENSELECIONADOS);
    // The stretch between the two labels pushes the selected-items count to the left edge and the
    // total to the right.
    contagens->addStretch(1);
    contagens->addWidget(LBLQTDE_REG);
    res->addLayout(contagens);

    // Starts as the caption without a figure. The grouped search later writes its total here, and
    // the contract search puts this caption back.
    LBLQTDE_REG->setText(kQtdeTotal.toString());
    // With the analytic option on at the start, BTPESQUISAR_Click() lists pending items one row
    // each until OPTSINTETICO is chosen.
    OPTANALITICO->setChecked(true);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::montarPendencia()
{
    // Covers just the three plain number boxes; the date in MSKDTNOTA has a masked box of its own.
    for (QLineEdit *c : {TXTRMR, TXTNOTA, TXTOCC})
        ui::filtros::somenteDigitos(c);
    // Radio buttons exclude one another among children of the same parent. This holder keeps the
    // two document kinds a separate pair, so choosing one leaves the other radio buttons of the
    // screen alone.
    auto *nota = new QWidget(FRAPENDENCIA);
    auto *n = new QHBoxLayout(nota);
    // Without margins the two buttons line up with the captions in the grid's first column.
    n->setContentsMargins(0, 0, 0, 0);
    n->addWidget(OPTNOTA_ENTRADA);
    n->addWidget(OPTDOC_PROPRIO);
    auto *g = new QGridLayout(FRAPENDENCIA);
    g->addWidget(LBLMRMR, 0, 0);
    g->addWidget(TXTRMR, 0, 1);
    g->addWidget(nota, 1, 0, 1, 4);
    // This caption is not kept in a member because nothing changes it later; FRAPENDENCIA owns it.
    g->addWidget(kit::legenda(FRAPENDENCIA, QStringLiteral("NUMERO")), 2, 0);
    g->addWidget(TXTNOTA, 2, 1);
    g->addWidget(kit::legenda(FRAPENDENCIA, QStringLiteral("DATA")), 2, 2);
    g->addWidget(MSKDTNOTA, 2, 3);
    g->addWidget(LBLMSETOR, 3, 0);
    g->addWidget(CMBSETOR, 3, 1, 1, 3);
    g->addWidget(LBLMSTATUS, 4, 0);
    g->addWidget(CMBSTATUS, 4, 1, 1, 3);
    g->addWidget(LBLMOCC, 5, 0);
    g->addWidget(TXTOCC, 5, 1);
    g->addWidget(LBLMSITITEM, 5, 2);
    g->addWidget(CMBSIT_ITEM, 5, 3);
    g->addWidget(LBLMCCSP, 6, 0);
    g->addWidget(CMBCCSP, 6, 1, 1, 3);
    // The spare width goes to column 3, which the wide lists reach because they start at column 1
    // and span three columns.
    g->setColumnStretch(3, 1);
    OPTNOTA_ENTRADA->setChecked(true);
    // The search is recursive and covers the whole screen, not just this frame, but finds only the
    // boxes that exist now. A line box created after this point needs the filter installed
    // separately.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
    // A key typed in a list reaches the list, which hands it to its line box past
    // that box's own rules.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);
}

// The screen is created on the heap and frees itself when closed, so callers get no pointer back
// and have nothing to delete.
void abrirSisFrmRelatorioCadastroFin(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMRELATORIO_CADASTRO_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs before the screen is handed to the navigator, so it is initialised by the time it
    // opens.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::relatorios::cadastro
