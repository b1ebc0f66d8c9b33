// The supplier-order query's widgets, their layout by tab page, its identity and
// modes; the filters' event rules are in cstrelest_tela_filtros.cpp, the search,
// export and print in cstrelest_tela_pesquisa.cpp.

#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"

#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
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
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
using namespace Qt::Literals::StringLiterals;
namespace kit = ui::kit;

namespace {

// These words are compared whole with the context the opener passes. A different spelling matches
// neither, and the screen is left without a process or actions.
const QString kConsultar = u"CONSULTAR OCF"_s;
const QString kRelatorio = u"RELATORIO OCF"_s;
// A mode of this screen beside the common ones: it shows the same search pages as CONSULTAR, but
// is entered only after a report has been chosen.
constexpr QStringView kModoRelatorio = u"RELATORIO";

// The report of a step that offers the product filter (the other report of each
// step is the general listing).
struct RelatorioPasso {
    // The step is compared with PSE and the product report with LBLcREL; both must match on the
    // same row for the product frame to appear.
    qint32 pse;
    qint32 geral;
    qint32 produto;
};
constexpr RelatorioPasso kRelatorios[] = {{8420, 136, 137}, {8421, 138, 139}, {8422, 140, 141}, {8423, 142, 143},
                                          {8424, 144, 145}, {8425, 146, 147}, {8426, 148, 149}};

// The filters' captions are clicked; the chosen product shows in panels.
constexpr kit::Rotulo kMao{.mao = true};
constexpr kit::Rotulo kCampo{.moldura = kit::Moldura::Painel, .largura = 90};

} // namespace

// The widgets are created under the screen itself and move to their frames when montar adds them
// to the layouts. The panel is given LBLFORMULARIO, which exists by then because the base classes
// are built before the members. The context is only stored here; iniciar puts it to use.
FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(const db::Sessao &sessao,
                                                                                     const QString &contexto,
                                                                                     QWidget *pai)
    : ui::Tela(u'F', 230, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", u"SELECIONE"_s)),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_PESQUISAR(new QWidget(this)),
      PAGINA_COMPRAS(new QWidget(this)),
      PAGINA_FINANCEIRO(new QWidget(this)),
      PAGINA_OUTROS(new QWidget(this)),
      PAGINA_INFORMACAO(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      PAGINA_SINTETICO(new QWidget(this)),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      PAINEL(partes::criarFiltroParte(sessao, LBLFORMULARIO, this)),
      FRARELATORIO(kit::quadro(this, "FRARELATORIO", u"Opçoes de Relatorio"_s)),
      LBLMORDENAR(kit::legenda(this, u"Ordenar Por.:"_s, "LBLMORDENAR", kMao)),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      OPTANALITICO(kit::opcao(this, "OPTANALITICO", u"Analitico"_s)),
      OPTSINTETICO(kit::opcao(this, "OPTSINTETICO", u"Sintetico"_s)),
      LBLMRELATORIO(kit::legenda(this, u"Relatorio"_s, "LBLMRELATORIO", kMao)),
      CMBRELATORIO(kit::lista(this, "CMBRELATORIO")),
      LBLMGRID(kit::legenda(this, u"Grid"_s, "LBLMGRID")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      FRAOCF(kit::quadro(this, "FRAOCF", u"Ordem de Compra"_s)),
      LBLMTIPO_OCF(kit::legenda(this, u"TIPO DE OCC .:"_s, "LBLMTIPO_OCF", kMao)),
      CMBTIPO_OCF(kit::lista(this, "CMBTIPO_OCF")),
      OPTOCF(kit::opcao(this, "OPTOCF", u"OCF"_s)),
      OPTNR_OCF(kit::opcao(this, "OPTNR_OCF", u"NR OCF"_s)),
      LBLMPESQUISA_OCF(kit::legenda(this, u"OCF:"_s, "LBLMPESQUISA_OCF", kMao)),
      TXTOCF(kit::caixa(this, "TXTOCF")),
      FRANOTAENTRADA(kit::quadro(this, "FRANOTAENTRADA")),
      LBLMDOCTERCEIRO(kit::legenda(this, u"NFE-Nota de Entrada- NFe Saida-Terceiros"_s, "LBLMDOCTERCEIRO", kMao)),
      TXTNR_NFE(kit::caixa(this, "TXTNR_NFE")),
      MSKDT_NFE(kit::caixaMascara(this, "MSKDT_NFE")),
      FRAPRODUTO(kit::quadro(this, "FRAPRODUTO", u"ESTOQUE"_s)),
      OPTBUSCA_CODIGO(kit::opcao(this, "OPTBUSCA_CODIGO", u"CODIGO"_s)),
      OPTBUSCA_PNCLIENTE(kit::opcao(this, "OPTBUSCA_PNCLIENTE", u"PN CLIENTE"_s)),
      OPTBUSCA_NOME(kit::opcao(this, "OPTBUSCA_NOME", u"NOME DO PRODUTO"_s)),
      FRATIPODEESTOQUE(kit::quadro(this, "FRATIPODEESTOQUE")),
      OPTTIPO_COMERCIO(kit::opcao(this, "OPTTIPO_COMERCIO", u"COMERCIO"_s)),
      OPTTIPO_SERVICO(kit::opcao(this, "OPTTIPO_SERVICO", u"SERVIÇO"_s)),
      LBLMCSTCODIGO(kit::legenda(
          this,
          u"TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"_s,
          "LBLMCSTCODIGO",
          kMao)),
      TXTCODPECA(kit::caixa(this, "TXTCODPECA")),
      LBLMCSTPNPRODUTO(kit::legenda(this, u"PRODUTO"_s, "LBLMCSTPNPRODUTO", kMao)),
      TXTPNCLIENTE(kit::caixa(this, "TXTPNCLIENTE")),
      BTCSTPRODUTO(kit::botao(this, "BTCSTPRODUTO")),
      FRAPRODUTO_SELECIONADO(kit::quadro(this, "FRAPRODUTO_SELECIONADO")),
      LBLCODIGO(kit::valor(this, "LBLCODIGO", kCampo)),
      LBLPNCLIENTE(kit::valor(this, "LBLPNCLIENTE", kCampo)),
      LBLPRODUTO(kit::valor(this, "LBLPRODUTO", kCampo)),
      BTAPAGADOR(kit::botao(this, "BTAPAGADOR")),
      FRARMERC(kit::quadro(this, "FRARMERC", u"Prenota de Entrada--Rmerc"_s)),
      LBLMRMR(kit::legenda(this, u"RMR"_s, "LBLMRMR", kMao)),
      TXTRMR(kit::caixa(this, "TXTRMR")),
      LBLMFISCAL(kit::legenda(this, u"NR FISCAL"_s, "LBLMFISCAL", kMao)),
      TXTNR_FISCAL(kit::caixa(this, "TXTNR_FISCAL")),
      FRALANCAMENTO_DESPESA(kit::quadro(this, "FRALANCAMENTO_DESPESA", u"Lançamento de Despesa"_s)),
      LBLMnLDesp(kit::legenda(this, u"nLDesp"_s, "LBLMnLDesp", kMao)),
      TXTnLDesp(kit::caixa(this, "TXTnLDesp")),
      TXTNR_DESPESA(kit::caixa(this, "TXTNR_DESPESA")),
      TXTNR_CPRA(kit::caixa(this, "TXTNR_CPRA")),
      FRAFILTRAR_DETALHES(kit::quadro(this, "FRAFILTRAR_DETALHES")),
      LBLMSPS(kit::legenda(this, u"STATUS PROCESSO ARVENTIS-STATUS DA ORDEM COMPRA OCF"_s, "LBLMSPS", kMao)),
      CMBSTATUS(kit::lista(this, "CMBSTATUS")),
      LBLMEMITENTEOCF(kit::legenda(this, u"USUARIO"_s, "LBLMEMITENTEOCF", kMao)),
      CMBUSUARIO(kit::lista(this, "CMBUSUARIO")),
      LBLMCCUSTO(kit::legenda(this, u"Centro de Custo .:"_s, "LBLMCCUSTO", kMao)),
      CMBCENTRO_CUSTO(kit::lista(this, "CMBCENTRO_CUSTO")),
      LBLMGASTO(kit::legenda(this, u"Gasto .:"_s, "LBLMGASTO", kMao)),
      CMBNOME_GASTO(kit::lista(this, "CMBNOME_GASTO")),
      LBLMDESPCOD(kit::legenda(this, u"Tipo de Despesa .:"_s, "LBLMDESPCOD", kMao)),
      CMBNOME_DESPCOD(kit::lista(this, "CMBNOME_DESPCOD")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRAAGRUPAMENTO(kit::quadro(this, "FRAAGRUPAMENTO", u"OPÇOES DE AGRUPAMENTO"_s)),
      CHKAGRP_NFS(kit::marca(this, "CHKAGRP_NFS", u"NOTA FISCAL"_s)),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", u"CCSP-CODIGO CONTA SERVIÇO"_s)),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", u"STATUS DO PROCESSO ARVENTIS"_s)),
      CHKAGRP_NOTAENTRADA(kit::marca(this, "CHKAGRP_NOTAENTRADA", u"OPERAÇÃO FINANCEIRA"_s)),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", u"RAZÃO SOCIAL"_s)),
      CHKAGRP_PRODUTO(kit::marca(this, "CHKAGRP_PRODUTO", u"PRODUTO"_s)),
      LBLAJUDASINTETICO(kit::rotulo(this, "LBLAJUDASINTETICO")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", u"&Pesquisar"_s)),
      BtImp(kit::botao(this, "BtImp", u"Imprimir"_s)),
      BTEXCEL(kit::botao(this, "BTEXCEL", u"&Exportar"_s)),
      BTAJUDA(kit::botao(this, "BTAJUDA", u"AJUDA"_s)),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", u"Cancelar"_s)),
      BTSAIR(kit::botao(this, "BTSAIR", u"&Sair"_s)),
      contexto_(contexto)
{
    // A little wider than the old 12000 twips: the search page's two columns need it with our fonts.
    resize(ui::Grade::twipsParaPixels(12900), ui::Grade::twipsParaPixels(9000));
    // The layout comes first, so the default choices ticked at its end are in place before ligar
    // and ligarFiltros run.
    montar();
    ligar();
    ligarFiltros();
}

// ---- Layout ---------------------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montar()
{
    // The base screen has already placed CMBSEL in its action line. It is taken out of that layout
    // before the frame's grid adopts it, so that a single layout manages it.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 2);
    // Keeps room for a report's name even while the list is still empty.
    CMBOPCAO->setMinimumContentsLength(30);

    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo = LBLMDADOS->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 4);
    LBLMDADOS->setFont(titulo);
    dados->addWidget(LBLMDADOS);
    for (const char *linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"}) {
        // The lines are plain char strings holding accented letters, so they are converted
        // explicitly as UTF-8.
        auto *l = kit::legenda(FRADADOS, QString::fromUtf8(linha));
        l->setWordWrap(true);
        dados->addWidget(l);
    }
    dados->addStretch(1);
    (new QVBoxLayout(PAGINA_INFORMACAO))->addWidget(FRADADOS);

    auto *rv = new QVBoxLayout(FRARESULTADO);
    rv->addWidget(GRIDDADOS, 1);
    rv->addWidget(LBLITENSELECIONADOS);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);

    auto *ag = new QGridLayout(FRAAGRUPAMENTO);
    int i = 0;
    for (QCheckBox *c : {CHKAGRP_NFS, CHKAGRP_CCSP, CHKAGRP_STATUS, CHKAGRP_NOTAENTRADA, CHKAGRP_RAZAO,
                         CHKAGRP_PRODUTO}) {
        // Two boxes to a row: the third, with i = 2, lands in row 1, column 0. Six boxes fill rows
        // 0 to 2, which is why the help text sits in row 3; a seventh would collide with it.
        ag->addWidget(c, i / 2, i % 2);
        ++i;
    }
    LBLAJUDASINTETICO->setText(
        u"SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
        "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE PESQUISA "
        ",ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU "
        "SEJA SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
        "RESULTAR EM UM UNICO REGISTRO"_s);
    LBLAJUDASINTETICO->setWordWrap(true);
    ag->addWidget(LBLAJUDASINTETICO, 3, 0, 1, 2);
    // The empty row below takes the spare height and keeps the boxes together at the top.
    ag->setRowStretch(4, 1);
    (new QVBoxLayout(PAGINA_SINTETICO))->addWidget(FRAAGRUPAMENTO);

    // Each builder fills its page and hands it back for its tab. Pages are later found by widget
    // and not by number, so the order here decides only how the tabs are lined up.
    TABGERAL->addTab(montarPaginaPesquisar(), u"Pesquisar"_s);
    TABGERAL->addTab(montarPaginaCompras(), u"Compras"_s);
    TABGERAL->addTab(montarPaginaFinanceiro(), u"Financeiro"_s);
    TABGERAL->addTab(montarPaginaOutros(), u"Outros Filtros"_s);
    TABGERAL->addTab(PAGINA_INFORMACAO, u"Informação"_s);
    TABGERAL->addTab(PAGINA_RESULTADO, u"Resultado"_s);
    TABGERAL->addTab(PAGINA_SINTETICO, u"Sintético"_s);

    // The buttons stay in sight under the body, which scrolls on a small monitor.
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTEXCEL, BTAJUDA, BTCANCELAR, BTSAIR})
        linhaBotoes()->addWidget(b);
    BTAJUDA->setToolTip(u"PERMITI ACESSO A AJUDA DO SISTEMA"_s);
    BTCANCELAR->setToolTip(u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);

    // The local name hides the base method of the same name, hence the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The action frame keeps its height while the report is chosen with the tab set hidden.
    FRAOPCAO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    // While the tab set is visible its stretch of 1 claims the free height. When it is hidden,
    // this spacer takes that height instead and keeps the action frame at the top.
    corpo->addStretch(0);

    // Lists are picked from, never typed into; numbers take digits; letters become capitals.
    for (QComboBox *c : {CMBSEL, CMBOPCAO, PAINEL->CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBORDENAR, CMBRELATORIO,
                         CMBGRID, CMBTIPO_OCF, CMBSTATUS, CMBUSUARIO, CMBCENTRO_CUSTO, CMBNOME_GASTO, CMBNOME_DESPCOD})
        ui::eventos::semDigitacao(c);
    for (QLineEdit *t : {TXTRMR, TXTNR_FISCAL, TXTnLDesp, TXTNR_DESPESA, TXTNR_CPRA, TXTNR_NFE}) {
        ui::filtros::somenteDigitos(t);
        // Ten digits allow more than a qint32 holds: 9999999999 fits the box, but the largest
        // value is 2147483647. The length is therefore no substitute for the conversion check made
        // in filtroDaTela.
        t->setMaxLength(10);
    }
    ui::filtros::maiusculas(TXTOCF);
    TXTOCF->setMaxLength(30);
    ui::filtros::maiusculas(TXTCODPECA);
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    TXTCODPECA->setMaxLength(6);
    ui::filtros::maiusculas(TXTPNCLIENTE);
    ui::filtros::semVirgula(TXTPNCLIENTE);
    TXTPNCLIENTE->setMaxLength(25);
    // The date column's name and the kinds stay readable in the narrow "Tempo" frame.
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(u"DATA EMISSÃO"_s) + 40);
    // Radio buttons under one parent exclude each other in Qt. These four defaults can stand
    // together because the page builders have already moved the buttons into four separate frames;
    // ticked earlier, while all were children of the screen, each would have cleared the one
    // before.
    OPTOCF->setChecked(true);
    OPTBUSCA_CODIGO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    OPTANALITICO->setChecked(true);
}

// Fills the search page's frames and then sets them in one grid. It may run only once, as a widget
// accepts a single layout.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaPesquisar()
{
    PAINEL->FRARAZAO->setTitle(u"Razão Social"_s);
    PAINEL->LBLMTIPORAZAO->setText(u"TIPO RS :"_s);
    // The chosen supplier shows by its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    // The date block has to be built before its boxes can be hidden and its frame renamed.
    montarBlocoDatas();
    esconderCaixasData();
    FRADATAS->setTitle(u"Tempo"_s);
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    auto *rel = new QGridLayout(FRARELATORIO);
    rel->addWidget(LBLMORDENAR, 0, 0);
    rel->addWidget(CMBORDENAR, 0, 1);
    rel->addWidget(OPTANALITICO, 1, 0);
    rel->addWidget(OPTSINTETICO, 1, 1);
    rel->addWidget(LBLMRELATORIO, 2, 0);
    rel->addWidget(CMBRELATORIO, 2, 1);
    rel->addWidget(LBLMGRID, 3, 0);
    rel->addWidget(CMBGRID, 3, 1);

    auto *oc = new QGridLayout(FRAOCF);
    oc->addWidget(LBLMTIPO_OCF, 0, 0);
    oc->addWidget(CMBTIPO_OCF, 0, 1, 1, 2);
    oc->addWidget(OPTOCF, 1, 1);
    oc->addWidget(OPTNR_OCF, 1, 2);
    oc->addWidget(LBLMPESQUISA_OCF, 2, 0);
    oc->addWidget(TXTOCF, 2, 1, 1, 2);

    auto *nf = new QGridLayout(FRANOTAENTRADA);
    nf->addWidget(LBLMDOCTERCEIRO, 0, 0, 1, 2);
    nf->addWidget(TXTNR_NFE, 1, 0);
    nf->addWidget(MSKDT_NFE, 1, 1);

    // The stock kinds have a frame of their own inside the product frame, so choosing one does not
    // clear the choice among code, PN and name beside it.
    auto *tipo = new QHBoxLayout(FRATIPODEESTOQUE);
    tipo->addWidget(OPTTIPO_COMERCIO);
    tipo->addWidget(OPTTIPO_SERVICO);
    auto *pr = new QGridLayout(FRAPRODUTO);
    pr->addWidget(OPTBUSCA_CODIGO, 0, 0);
    pr->addWidget(OPTBUSCA_PNCLIENTE, 0, 1);
    pr->addWidget(OPTBUSCA_NOME, 0, 2);
    pr->addWidget(FRATIPODEESTOQUE, 0, 3);
    pr->addWidget(LBLMCSTCODIGO, 1, 0, 1, 4);
    pr->addWidget(TXTCODPECA, 2, 0, 1, 3);
    pr->addWidget(LBLMCSTPNPRODUTO, 3, 0, 1, 4);
    pr->addWidget(TXTPNCLIENTE, 4, 0, 1, 3);
    pr->addWidget(BTCSTPRODUTO, 2, 3, Qt::AlignLeft);
    LBLMCSTCODIGO->setWordWrap(true);
    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    const QString colunas = u"     CODIGO              PN CLIENTE                                              NOME DO "
                            "PRODUTO"_s;
    // A single label carries the three headings, spaced out with blanks, and spans the columns of
    // the three values. A change to those widths calls for a look at the blanks too.
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, colunas),
                   0, 0, 1, 3);
    sel->addWidget(LBLCODIGO, 1, 0);
    sel->addWidget(LBLPNCLIENTE, 1, 1);
    sel->addWidget(LBLPRODUTO, 1, 2);
    // The eraser is a picture without caption.
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    // With no caption there is nothing for a screen reader to read out, so the button is given a
    // name for it.
    BTAPAGADOR->setAccessibleName(QStringLiteral("Apagar"));
    // So is the product finder's button.
    BTCSTPRODUTO->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTCSTPRODUTO->setAccessibleName(QStringLiteral("Localizar produto"));
    sel->addWidget(BTAPAGADOR, 1, 3);
    sel->setColumnStretch(2, 1);
    // A long name in large letters does not widen the page: it is cut at the frame's edge.
    LBLPRODUTO->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The ignored size hint would let the label shrink to nothing, so a floor keeps part of the
    // name readable.
    LBLPRODUTO->setMinimumWidth(200);

    auto *g = new QGridLayout(FRAPESQUISA);
    g->addWidget(PAINEL, 0, 0);
    // The date frame covers two rows and stands beside both the supplier panel and the order
    // frame.
    g->addWidget(FRADATAS, 0, 1, 2, 1);
    g->addWidget(FRAOCF, 1, 0);
    g->addWidget(FRANOTAENTRADA, 2, 0);
    g->addWidget(FRARELATORIO, 2, 1);
    g->addWidget(FRAPRODUTO, 3, 0, 1, 2);
    g->addWidget(FRAPRODUTO_SELECIONADO, 4, 0, 1, 2);
    // Row 5 holds nothing and takes the spare height, so the frames stay at the top also when the
    // product frames are hidden.
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 1);
    (new QVBoxLayout(PAGINA_PESQUISAR))->addWidget(FRAPESQUISA);
    tabDatasApos(PAINEL);
    return PAGINA_PESQUISAR;
}

// Builds the purchases page around its two number boxes. Their values are read by filtroDaTela,
// which brings this page forward when one of them is refused.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaCompras()
{
    auto *f = new QFormLayout(FRARMERC);
    f->addRow(LBLMRMR, TXTRMR);
    f->addRow(LBLMFISCAL, TXTNR_FISCAL);
    auto *v = new QVBoxLayout(PAGINA_COMPRAS);
    // The outer frame has no variable and is fetched again as item 0 of the layout on the next
    // line, so nothing may be inserted before it.
    v->addWidget(kit::quadro(PAGINA_COMPRAS, "FRAPESQUISA_FILTRO_COMPRAS"));
    (new QVBoxLayout(v->itemAt(0)->widget()))->addWidget(FRARMERC);
    v->addStretch(1);
    return PAGINA_COMPRAS;
}

// Builds the finance page in the same way, with three number boxes. The last two have their
// captions made by the form layout, so no label member exists to be clicked or changed.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaFinanceiro()
{
    auto *f = new QFormLayout(FRALANCAMENTO_DESPESA);
    f->addRow(LBLMnLDesp, TXTnLDesp);
    f->addRow(u"NR DESPESA"_s, TXTNR_DESPESA);
    f->addRow(u"NR COMPRA"_s, TXTNR_CPRA);
    auto *v = new QVBoxLayout(PAGINA_FINANCEIRO);
    auto *fra = kit::quadro(PAGINA_FINANCEIRO, "FRAPESQUISA_FILTRO_FINANCEIRO");
    (new QVBoxLayout(fra))->addWidget(FRALANCAMENTO_DESPESA);
    v->addWidget(fra);
    v->addStretch(1);
    return PAGINA_FINANCEIRO;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaOutros()
{
    // This frame and the next are created under the screen and pass to FRAFILTRAR_DETALHES when
    // its layout takes them in.
    auto *usuario = kit::quadro(this, "FRAUSUSARIO", u"Selecione o Usuario do Sistema "_s);
    auto *fu = new QFormLayout(usuario);
    fu->addRow(LBLMEMITENTEOCF, CMBUSUARIO);
    auto *estatistica = kit::quadro(this, "FRAESTATISTICA_DESPESA", u"Estatísticas de Despesa"_s);
    auto *fe = new QFormLayout(estatistica);
    fe->addRow(LBLMCCUSTO, CMBCENTRO_CUSTO);
    fe->addRow(LBLMGASTO, CMBNOME_GASTO);
    fe->addRow(LBLMDESPCOD, CMBNOME_DESPCOD);
    auto *v = new QVBoxLayout(FRAFILTRAR_DETALHES);
    v->addWidget(LBLMSPS);
    v->addWidget(CMBSTATUS);
    v->addWidget(usuario);
    v->addWidget(estatistica);
    // Holds the frames at the top of a tall page.
    v->addStretch(1);
    (new QVBoxLayout(PAGINA_OUTROS))->addWidget(FRAFILTRAR_DETALHES);
    return PAGINA_OUTROS;
}

// ---- Identity and modes ----------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::iniciar()
{
    guardar(ui::proc::Form_Load, u"Form_Load"_s, [this] {
        // The word must be in place before the restart, because IDENTIFICAR_FORMULARIO reads it to
        // choose the process.
        LBLOUTROFORM = contexto_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Only the supplier panel is emptied and put back to its entry view. The pick lists and the codes
// behind them are emptied in CARREGAR_COMBO.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::LIMPAR_CAMPOS()
{
    PAINEL->limpar();
    PAINEL->FRARAZAO->show();
    PAINEL->FRAMOSTRARRS->hide();
}

// Turns the context word into the process, and with it the window title, the heading and the
// actions offered. It can be repeated on a restart, since each part is set afresh.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::IDENTIFICAR_FORMULARIO()
{
    // Cleared first so that an unknown word leaves no process over from an earlier pass; the
    // action list then stays empty.
    PRC.reset();
    if (LBLOUTROFORM == kConsultar) {
        PRC = PRC_CONSULTAR;
        setWindowTitle(u"Consultar OCF"_s);
        LBLMDADOS->setText(u"CONSULTAR ORDEM DE COMPRA-OCF"_s);
    } else if (LBLOUTROFORM == kRelatorio) {
        PRC = PRC_RELATORIO;
        setWindowTitle(u"Relatorio OCF"_s);
        LBLMDADOS->setText(u"RELATORIO DE ORDEM DE COMPRA-OCF"_s);
    }
    // Without a process the name is asked for code 0, as an empty optional has no value to pass.
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    CMBSEL->clear();
    if (PRC)
        preencherAcoes();
}

// The step itself plays no part: the process alone decides. Anything but the consultation, an
// unset process included, goes to INFORMAR.
QString FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::modoDoPasso(qint32)
{
    // The consultation goes straight to the search pages; the report asks for a report first.
    return PRC == PRC_CONSULTAR ? ui::modo::CONSULTAR.toString() : ui::modo::INFORMAR.toString();
}

// Each mode fills its own lists: INFORMAR the reports of the chosen step, CONSULTAR and RELATORIO
// the search filters. Other modes touch nothing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBOPCAO->clear();
        if (PRC == PRC_RELATORIO) {
            ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
            // No report is preselected, so the current text is empty and CMBOPCAO_Click does
            // nothing until the user picks one.
            CMBOPCAO->setCurrentIndex(-1);
        }
        return;
    }
    if (LBLPROCESSO != ui::modo::CONSULTAR && LBLPROCESSO != kModoRelatorio)
        return;
    PAINEL->definirTipos({u"FORNECEDOR"_s});
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    // The supplier is the one kind offered, so the list is fixed on it.
    PAINEL->CMBTIPORAZAO->setEnabled(false);
    // The handler is called directly so that the panel follows a kind set by code and not by the
    // user.
    PAINEL->CMBTIPORAZAO_Click();
    // A supplier chosen before still narrows the search, so it stays in view.
    if (PAINEL->parte.CRS.isEmpty()) {
        PAINEL->FRARAZAO->show();
        PAINEL->FRAMOSTRARRS->hide();
    } else {
        PAINEL->mostrarEscolhida();
    }

    // Every list holds the live rows of its table; a list filled anew narrows by nothing.
    ui::PREENCHER_COMBO(CMBUSUARIO, u"sis_srs_usuario"_s, u"NOME"_s);
    ui::PREENCHER_COMBO(CMBTIPO_OCF, u"fin_ocf_idtipo"_s, u"TIPO_OCF"_s);
    ui::PREENCHER_COMBO(CMBSTATUS, u"ztr_status_fatura"_s, u"STATUS"_s);
    ui::PREENCHER_COMBO(CMBCENTRO_CUSTO, u"adm_estatistica_centrocusto"_s, u"CENTRO_CUSTO"_s);
    ui::PREENCHER_COMBO(CMBNOME_GASTO, u"finztr_despesa_gasto"_s, u"NOME_GASTO"_s);
    ui::PREENCHER_COMBO(CMBNOME_DESPCOD, u"finztr_despesa_despcod"_s, u"NOME_DESPCOD"_s);
    for (QComboBox *c : {CMBUSUARIO, CMBTIPO_OCF, CMBSTATUS, CMBCENTRO_CUSTO, CMBNOME_GASTO, CMBNOME_DESPCOD})
        c->setCurrentIndex(-1);
    // The search reads these codes and not the lists. A code left behind would go on narrowing the
    // result while its list shows no choice.
    for (QString *s : {&LBLIDtOCF, &LBLSPS, &LBLCUS, &LBLCCC, &LBLcGD, &LBLTPD})
        s->clear();

    // Only the emission date: no column of the order holds a closing date.
    CMBFILTRO->clear();
    CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
    CMBFILTRO->setCurrentIndex(0);
    // Called by hand so that the rest of the date block follows the entry just selected.
    CMBFILTRO_Click();
    CMBORDENAR->clear();
    // These texts are also what filtroDaTela passes to ordemDoTexto. A text changed here and
    // unknown there would silently drop the ordering.
    CMBORDENAR->addItems({u"NR CTRL"_s, u"RAZÃO SOCIAL"_s, u"EMISSÃO"_s});
    CMBORDENAR->setCurrentText(u"EMISSÃO"_s);
}

// Hides or shows the tab alone: the page keeps its contents, so a value typed on a hidden page is
// still read by the search. A page not yet in the tab set has index -1, which Qt ignores.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::mostrarPagina(QWidget *pagina, bool visivel)
{
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

// Hides the buttons first and then shows those the mode allows. BTPESQUISAR, BtImp and BTEXCEL
// stay hidden here; the last two come back in mostrarResultado, once there are rows.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTCANCELAR, BtImp, BTSAIR, BTEXCEL, BTPESQUISAR})
        b->hide();
    BTAJUDA->show();
    BTSAIR->show();
    // In the starting view there is nothing to cancel.
    BTCANCELAR->setVisible(LBLPROCESSO != ui::modo::INICIAR);
}

// Hides the frames, lists and tabs that depend on the mode, then lets the mode show its own. An
// unknown mode therefore leaves them hidden, and the former result's tab disappears on each
// restart.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    for (QWidget *p : {PAGINA_PESQUISAR, PAGINA_COMPRAS, PAGINA_FINANCEIRO, PAGINA_OUTROS, PAGINA_INFORMACAO,
                       PAGINA_RESULTADO, PAGINA_SINTETICO})
        mostrarPagina(p, false);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->hide();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(u"SELECIONE AOPÇÃO DESEJA DE RELATORIO"_s);
        LBLAJUDA->show();
        TABGERAL->show();
        // The tab is made visible before it is made current, since it was hidden a moment ago.
        mostrarPagina(PAGINA_INFORMACAO, true);
        TABGERAL->setCurrentWidget(PAGINA_INFORMACAO);
        return;
    }
    // The tab set stays hidden in this mode, so the report list is the only way forward.
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        CMBOPCAO->setEnabled(true);
        LBLAJUDA->setText(u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
        LBLAJUDA->show();
        return;
    }
    if (LBLPROCESSO != ui::modo::CONSULTAR && LBLPROCESSO != kModoRelatorio)
        return;
    FRAOPCAO->show();
    // The consultation never has a report to choose; under the report process the list stays on
    // show so that another can be picked.
    CMBOPCAO->setVisible(PRC == PRC_RELATORIO);
    LBLAJUDA->setText(u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
    LBLAJUDA->show();
    TABGERAL->show();
    for (QWidget *p : {PAGINA_PESQUISAR, PAGINA_COMPRAS, PAGINA_FINANCEIRO, PAGINA_OUTROS})
        mostrarPagina(p, true);
    // The grouping page matters only to the synthetic layout, so its tab follows the radio button
    // as it stands now.
    mostrarPagina(PAGINA_SINTETICO, OPTSINTETICO->isChecked());
    TABGERAL->setCurrentWidget(PAGINA_PESQUISAR);

    // The report of its step that carries the product filter shows it, on commerce stock and search by code.
    bool comProduto = false;
    if (LBLPROCESSO == kModoRelatorio) {
        // An empty or non-numeric code becomes 0, which is no product report in the table, so the
        // product frame stays out.
        const qint32 rel = LBLcREL.toInt();
        // Step and report must agree. Step 8421 with report 139 offers the product filter; the
        // same step with 138 does not, nor does 139 under step 8420.
        for (const RelatorioPasso &r : kRelatorios)
            comProduto = comProduto || (PSE == r.pse && rel == r.produto);
    }
    // There are three outcomes. A product report with no product yet shows the finder; with one
    // already chosen it shows the selection; under any other report or the consultation a leftover
    // product is cleared, because filtroDaTela would still read its code.
    if (comProduto && LBLCODPROD.isEmpty()) {
        FRAPRODUTO->show();
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle(u"ESTOQUE"_s);
        // Called directly so that the finder's boxes match the search by code even if that button
        // was already ticked.
        OPTBUSCA_Click(OPTBUSCA_CODIGO);
    } else if (comProduto) {
        FRAPRODUTO_SELECIONADO->show();
    } else if (!LBLCODPROD.isEmpty()) {
        // A product chosen under another report narrows only while its frame is on show.
        limparProduto();
    }

    CMBFILTRO->setCurrentText(u"DATA EMISSÃO"_s);
    // The list has a single entry, so it is shown but not open to change. The handler then brings
    // the date block in line again after the restart.
    CMBFILTRO->setEnabled(false);
    CMBFILTRO_Click();
}

// Goes back to the starting view through the common restart, which takes the filters, tabs and
// buttons with it.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTAJUDA_Click()
{
    // This screen's help button starts the screen over, as its cancel button does.
    reiniciarEm(ui::modo::INICIAR);
}

// Moves from choosing a report to the search pages. Picking another report later runs the same
// path, so the product frame is decided afresh each time.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::CMBOPCAO_Click()
{
    // An emptied or unselected list gives an empty text, for which there is no report to look up.
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // The code must be stored before the restart, because MOSTRAR_OBJETOS reads it to decide on
    // the product frame.
    LBLcREL = QString::number(db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText()));
    // The name is copied now, so that it outlives whatever the restart does to the list's
    // selection.
    const QString escolhido = CMBOPCAO->currentText();
    reiniciarEm(kModoRelatorio);
    // The list keeps the report chosen on show.
    CMBOPCAO->setCurrentText(escolhido);
}

} // namespace arv::compras
