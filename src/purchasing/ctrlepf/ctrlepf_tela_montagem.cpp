// The outside-repair expense screen's controls and layout: the tab sets, the
// search filters, the result and selection grids, the payable and the service
// invoice pages, the buttons and the maintenance menu.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The screen's values may be selected and copied; the amounts sit framed and
// right-aligned, as the old value boxes.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};
// Designated initialisers must follow the order in which Rotulo declares its fields, and a field
// left out keeps its default.
constexpr kit::Rotulo kValorAfundado{.moldura = kit::Moldura::Afundada,
                                     .largura = 64,
                                     .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
                                     .selecionavel = true};
// Names sit framed on the left.
constexpr kit::Rotulo kNomeAfundado{.moldura = kit::Moldura::Afundada, .largura = 64, .selecionavel = true};
// A switch is a framed caption whose colour is its state, clicked to turn.
constexpr kit::Rotulo kInterruptor{.moldura = kit::Moldura::Painel,
                                   .largura = 64,
                                   .alinhamento = Qt::AlignCenter,
                                   .mao = true};

// "VALOR SEGURADO ...": the summary captions carry the old screen's hint as it is.
const QString kDicaResumo = QStringLiteral("VALOR SEGURADO E O VALOR QUE A APOLICE DA MERCADORIA ESTA SEGURADA");

} // namespace

// The controls are created here as children of the screen, which therefore deletes them, and
// montarTela() later moves them into their pages. A control added to this list must also enter a
// layout or be hidden, as LBLvISS_LIQUIDO is; otherwise it would be drawn over the top left corner
// of the screen. Members are initialised in the order the class declares them, whatever order is
// written here.
CTRLEPROD_FRMCTRLEPF_DESPESA::CTRLEPROD_FRMCTRLEPF_DESPESA(const db::Sessao &sessao, const QString &contexto,
                                                           QWidget *pai)
    : ui::Tela(u'Y', 701, sessao, pai),
      ui::BlocoDatas(this, {.tipos = Tipos::DiaMesPeriodo}),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABFIN_DESPESA(nomeado(new QTabWidget(this), "TABFIN_DESPESA")),
      TABNOTASERV(nomeado(new QTabWidget(this), "TABNOTASERV")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kCopiavel)),
      LBLSELECAOTXT(kit::rotulo(this, "LBLSELECAO", kCopiavel)),
      LBLMDADOS(kit::legenda(this, QStringLiteral("LANÇAMENTO DESPESA-CTRLEPF"), "LBLMDADOS", kCopiavel)),
      LBLGRIDSEL(kit::legenda(this, QStringLiteral("Grid Sel"), "LBLGRIDSEL", kInterruptor)),
      LBLCOLORVIEW(kit::legenda(this, QStringLiteral("C. View"), "LBLCOLORVIEW", kInterruptor)),
      PAINEL(partes::criarFiltroParte(sessao, kTitulo.toString(), this)),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      TXTNR_CTRLEPF(kit::caixa(this, "TXTNR_CTRLEPF")),
      TXTNR_RMT(kit::caixa(this, "TXTNR_RMT")),
      TXTRMX(kit::caixa(this, "TXTRMX")),
      TXTNR_FISCAL(kit::caixa(this, "TXTNR_FISCAL")),
      TXTDOCFISCAL(kit::caixa(this, "TXTDOCFISCAL")),
      MSKDTDOCFISCAL(kit::caixaMascara(this, "MSKDTDOCFISCAL")),
      TXTNR_NFR(kit::caixa(this, "TXTNR_NFR")),
      MSKDT_NFR(kit::caixaMascara(this, "MSKDT_NFR")),
      TXTNFE(kit::caixa(this, "TXTNFE")),
      MSKDT_NFE(kit::caixaMascara(this, "MSKDT_NFE")),
      TXTCTRLINTERNO(kit::caixa(this, "TXTCTRLINTERNO")),
      TXTSERIE_PECA(kit::caixa(this, "TXTSERIE_PECA")),
      TXTSERIAL_CLIENTE(kit::caixa(this, "TXTSERIAL_CLIENTE")),
      FRAPESQUISA_ESTORNO(kit::quadro(this, "FRAPESQUISA_ESTORNO", QStringLiteral("ESTORNO DO FATURAMENTO CTRLEPF"))),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      TXTNR_DESPESA(kit::caixa(this, "TXTNR_DESPESA")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::legenda(this,
                                       QStringLiteral("FORAM SELECIONADOS ITEMS"),
                                       "LBLITENSELECIONADOS",
                                       kCopiavel)),
      LBLTOTALITEMSEL(kit::legenda(this,
                                   QStringLiteral("Total de Items Adicionados .:"),
                                   "LBLTOTALITEMSEL",
                                   kCopiavel)),
      LBLvDISPOFAT(kit::valor(this, "LBLvDISPOFAT", kValorAfundado)),
      LBLvPdteFaturar(kit::valor(this, "LBLvPdteFaturar", kValorAfundado)),
      LBLvSELECIONADO(kit::valor(this, "LBLvSELECIONADO", kValorAfundado)),
      GRIDLDESP_CTRLEPF(nomeado(new ui::Grade(this), "GRIDLDESP_CTRLEPF")),
      LBLITENSELECIONADOS_fat(kit::legenda(this,
                                           QStringLiteral("FORAM SELECIONADOS ITEMS"),
                                           "LBLITENSELECIONADOS_fat",
                                           kCopiavel)),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLITENSELECIONADOS_DET(kit::legenda(this,
                                           QStringLiteral("FORAM SELECIONADOS ITEMS"),
                                           "LBLITENSELECIONADOS_DET",
                                           kCopiavel)),
      TXTNR_DF(kit::caixa(this, "TXTNR_DF")),
      MSKDT_DF(kit::caixaMascara(this, "MSKDT_DF")),
      TXTOBSERVACAO(kit::texto(this, "TXTOBSERVACAO")),
      LBLnLDesp(kit::valor(this, "LBLnLDesp", kValorAfundado)),
      LBLDESPESA(kit::valor(this, "LBLDESPESA", kValorAfundado)),
      LBLNOME_CCSP(kit::valor(this, "LBLNOME_CCSP", kValorAfundado)),
      LBLFCDTHR_EMISSAO(kit::valor(this, "LBLFCDTHR_EMISSAO", kValorAfundado)),
      LBLFORNECEDOR(kit::valor(this, "LBLFORNECEDOR", kValorAfundado)),
      LBLMODELO_FISCAL(kit::valor(this, "LBLMODELO_FISCAL", kValorAfundado)),
      FRAOPFI_OPERACAO(kit::quadro(this, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"))),
      CMBTIPO_OPFI(kit::lista(this, "CMBTIPO_OPFI")),
      CMBFORMA_OPFI(kit::lista(this, "CMBFORMA_OPFI")),
      CMBOPERACAO_FINANCEIRA(kit::lista(this, "CMBOPERACAO_FINANCEIRA")),
      FRAOPFI_PARCELA(kit::quadro(this, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"))),
      CMBPARCELA(kit::lista(this, "CMBPARCELA")),
      CMBPRAZO_OPFI(kit::lista(this, "CMBPRAZO_OPFI")),
      FRAOPFI_VENCTO(kit::quadro(this, "FRAOPFI_VENCTO", QStringLiteral("----  DATA DE VENCIMENTO -----"))),
      MSKDT_VCTO(kit::caixaMascara(this, "MSKDT_VCTO")),
      FRAOPFI_BOLETO(kit::quadro(this, "FRAOPFI_BOLETO", QStringLiteral("BOLETO"))),
      CMBIMPRBOLETO(kit::lista(this, "CMBIMPRBOLETO")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      CMBCTACORRENTE(kit::lista(this, "CMBCTACORRENTE")),
      FRACONTA_MOVIMENTO_CORRENTE(
          kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE", QStringLiteral("CONTA CORRENTE-AGENCIA -BANCO"))),
      LBLNOMECTA_CORRENTE(kit::valor(this, "LBLNOMECTA_CORRENTE", kNomeAfundado)),
      LBLAGENCIA(kit::valor(this, "LBLAGENCIA", kNomeAfundado)),
      LBLFANTASIABCO(kit::valor(this, "LBLFANTASIABCO", kNomeAfundado)),
      LBLvDESPESA(kit::valor(this, "LBLvDESPESA", kValorAfundado)),
      LBLNR_DESPESA(kit::valor(this, "LBLNR_DESPESA", kValorAfundado)),
      LBLMOEDA_ORIGINAL(kit::valor(this, "LBLMOEDA_ORIGINAL", kValorAfundado)),
      LBLCFMO(kit::valor(this, "LBLCFMO", kValorAfundado)),
      LBLvOrig(kit::valor(this, "LBLvOrig", kValorAfundado)),
      LBLvDesc(kit::valor(this, "LBLvDesc", kValorAfundado)),
      LBLvLiq(kit::valor(this, "LBLvLiq", kValorAfundado)),
      LBLvTroco(kit::valor(this, "LBLvTroco", kValorAfundado)),
      LBLvPag(kit::valor(this, "LBLvPag", kValorAfundado)),
      GRIDDUPLICATA(nomeado(new ui::Grade(this), "GRIDDUPLICATA")),
      GRIDINFOPag(nomeado(new ui::Grade(this), "GRIDINFOPag")),
      CMBTIPO_RPS(kit::lista(this, "CMBTIPO_RPS")),
      CMBNATUREZANFSE(kit::lista(this, "CMBNATUREZANFSE")),
      CMBRETER_FONTE(kit::lista(this, "CMBRETER_FONTE")),
      FRACONSTRUCAO_CIVIL(kit::quadro(this, "FRACONSTRUCAO_CIVIL", QStringLiteral("CONSTRUÇÃO CIVIL"))),
      CMBOBRA_CADE(kit::lista(this, "CMBOBRA_CADE")),
      CMBARTE(kit::lista(this, "CMBARTE")),
      CMBOBRA(kit::lista(this, "CMBOBRA")),
      LBLRPS(kit::valor(this, "LBLRPS", kValorAfundado)),
      LBLSERIE(kit::valor(this, "LBLSERIE", kValorAfundado)),
      LBLNR_NFSe(kit::valor(this, "LBLNR_NFSe", kValorAfundado)),
      LBLDT_NFSe(kit::valor(this, "LBLDT_NFSe", kValorAfundado)),
      LBLvTotRet(kit::valor(this, "LBLvTotRet", kValorAfundado)),
      LBLvISS_LIQUIDO(kit::valor(this, "LBLvISS_LIQUIDO", kValorAfundado)),
      TXTDESCRICAO_SERVICO(kit::texto(this, "TXTDESCRICAO_SERVICO")),
      OPTISS_SIM(kit::opcao(this, "OPTISS_SIM", QStringLiteral("ISS-RETER"))),
      OPTISS_NAO(kit::opcao(this, "OPTISS_NAO", QStringLiteral("ISS-NÃO RETER"))),
      LBLvTotNFServ(kit::valor(this, "LBLvTotNFServ", kValorAfundado)),
      LBLvRETENCAOFEDERAL(kit::valor(this, "LBLvRETENCAOFEDERAL", kValorAfundado)),
      LBLvTotDescCond(kit::valor(this, "LBLvTotDescCond", kValorAfundado)),
      LBLvTotDescInCond(kit::valor(this, "LBLvTotDescInCond", kValorAfundado)),
      LBLvTotISSRet(kit::valor(this, "LBLvTotISSRet", kValorAfundado)),
      LBLvLIQUIDO(kit::valor(this, "LBLvLIQUIDO", kValorAfundado)),
      LBLvTotBC_Iss(kit::valor(this, "LBLvTotBC_Iss", kValorAfundado)),
      LBLpISS(kit::valor(this, "LBLpISS", kValorAfundado)),
      LBLvTotIss(kit::valor(this, "LBLvTotIss", kValorAfundado)),
      LBLvTotBC_RetPrev(kit::valor(this, "LBLvTotBC_RetPrev", kValorAfundado)),
      LBLpINSS(kit::valor(this, "LBLpINSS", kValorAfundado)),
      LBLvTotPrev(kit::valor(this, "LBLvTotPrev", kValorAfundado)),
      LBLvTotRetPrev(kit::valor(this, "LBLvTotRetPrev", kValorAfundado)),
      LBLvTotBC_IRRF(kit::valor(this, "LBLvTotBC_IRRF", kValorAfundado)),
      LBLpIRPJ(kit::valor(this, "LBLpIRPJ", kValorAfundado)),
      LBLvTotIRRF(kit::valor(this, "LBLvTotIRRF", kValorAfundado)),
      LBLvTotCSLL(kit::valor(this, "LBLvTotCSLL", kValorAfundado)),
      LBLvTotRetCSLL(kit::valor(this, "LBLvTotRetCSLL", kValorAfundado)),
      LBLpCSLL(kit::valor(this, "LBLpCSLL", kValorAfundado)),
      LBLvTotPIS(kit::valor(this, "LBLvTotPIS", kValorAfundado)),
      LBLvTotRetPis(kit::valor(this, "LBLvTotRetPis", kValorAfundado)),
      LBLpPis(kit::valor(this, "LBLpPis", kValorAfundado)),
      LBLvTotCofins(kit::valor(this, "LBLvTotCofins", kValorAfundado)),
      LBLvTotRetCofins(kit::valor(this, "LBLvTotRetCofins", kValorAfundado)),
      LBLpCofins(kit::valor(this, "LBLpCofins", kValorAfundado)),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      CMBJUSTIFICATIVA(kit::lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::caixa(this, "TXTJUSTIFICATIVA")),
      CHKESTORNO(kit::marca(this, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"))),
      LBLMSGESTORNO(kit::legenda(
          this,
          QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO "
                         "CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O "
                         "ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS "
                         "TERMOS DE ESTORNO E TECLE ESTORNAR"),
          "LBLMSGESTORNO",
          kCopiavel)),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTDETALHAR(kit::botao(this, "BTDETALHAR")),
      BtFaturar(kit::botao(this, "BtFaturar", QStringLiteral("Faturar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("&Concluir"))),
      BTESTORNAR(kit::botao(this, "BTESTORNAR", QStringLiteral("Estornar"))),
      MNU_CMER(nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_CMER")),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("LANCAMENTO DE DESPESA-CTRLEPF"));
    // Building comes first, so pages are added and starting values set, such as OPTISS_NAO being
    // checked, before ligar() runs.
    montarTela();
    ligar();
}

// Assembles the screen from controls the constructor has already created: the nine main pages, the
// step frame, the button row, the captions of the inherited buttons and the maintenance menu. The
// page builders return widgets without a layout of their own in the screen, and addTab takes each
// one over.
void CTRLEPROD_FRMCTRLEPF_DESPESA::montarTela()
{
    // A page's index is simply its turn in these calls, and it must agree with the constants in
    // ctrlepf_tela::aba: Pesquisar is 0, Despesa is 3, Informacao is 8. A page inserted in the
    // middle would shift the later ones, and code such as mostrarDespesaEstorno() would open the
    // wrong page.
    TABGERAL->addTab(montarPesquisa(), QStringLiteral("Pesquisar "));
    TABGERAL->addTab(montarResultado(), QStringLiteral("Resultado"));
    auto *relacao = new QWidget;
    auto *r = new QVBoxLayout(relacao);
    // The stretch of 1 gives spare height to the grid, while the count under it keeps its own
    // height.
    r->addWidget(GRIDLDESP_CTRLEPF, 1);
    r->addWidget(LBLITENSELECIONADOS_fat);
    TABGERAL->addTab(relacao, QStringLiteral("Relação -CTRLEPF"));
    TABGERAL->addTab(montarDespesa(), QStringLiteral("Despesa"));
    auto *detalhe = nomeado(new QWidget, "FRADETALHE_LDESP");
    auto *d = new QVBoxLayout(detalhe);
    GRIDRELDADOS->fixarPrimeiraColuna();
    d->addWidget(GRIDRELDADOS, 1);
    d->addWidget(LBLITENSELECIONADOS_DET);
    TABGERAL->addTab(detalhe, QStringLiteral("Detalhe nLDesp"));
    TABGERAL->addTab(montarNotaServico(), QStringLiteral("N.F  Serviço"));
    // This blank page and the next hold indices 6 and 7, so that the information page stays at 8.
    // Neither can be dropped without renumbering the constants.
    TABGERAL->addTab(new QWidget, QStringLiteral("Tab 6"));
    TABGERAL->addTab(new QWidget, QStringLiteral("Resultado"));
    auto *info = new QWidget;
    auto *i = new QVBoxLayout(info);
    // No member points to this frame; mostrarDespesaEstorno() looks it up as "FRADADOS" and hides
    // it without testing for null, so the name must not change.
    auto *dados = nomeado(new QWidget, "FRADADOS");
    auto *da = new QVBoxLayout(dados);
    // The page around this frame already has margins; a second set would indent the texts further
    // than the reversal frame below.
    da->setContentsMargins(0, 0, 0, 0);
    da->addWidget(LBLMDADOS);
    // The texts hold accented letters, which is why they are read with fromUtf8 and not as
    // Latin-1.
    for (const char *t : {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
                          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS "
                          "ENVIADOS E OS ITEMS PENDENTE",
                          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
                          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
                          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS "
                          "DETALHES DO PROCESSO"}) {
        // Created without a parent; adding it to the layout below makes it a child of the frame,
        // which then owns it.
        QLabel *l = kit::legenda(nullptr, QString::fromUtf8(t));
        // Without wrapping, the longest of these sentences would set the minimum width of the
        // whole window.
        l->setWordWrap(true);
        da->addWidget(l);
    }
    i->addWidget(dados);
    // Captions stand in column 0 and fields in column 1. Column 1 alone gets the stretch, so a
    // wider window widens the reason, the justification and the warning.
    auto *e = new QGridLayout(FRAESTORNAR);
    // The kind of reversal and its word: labels nothing on this screen fills.
    e->addWidget(kit::legenda(FRAESTORNAR, QString(), "LBLTIPODEESTORNO"), 0, 0);
    e->addWidget(CMBJUSTIFICATIVA, 0, 1);
    e->addWidget(kit::legenda(FRAESTORNAR, QString(), "LBLESTORNO"), 1, 0);
    e->addWidget(TXTJUSTIFICATIVA, 1, 1);
    auto *estorno = kit::legenda(nullptr, QStringLiteral("ESTORNO"));
    estorno->setStyleSheet(QStringLiteral("font-weight: bold; color: #c00000"));
    e->addWidget(estorno, 2, 0);
    // The warning is a paragraph of several hundred characters on one line, so it has to wrap to
    // fit its column.
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setStyleSheet(QStringLiteral("color: #c00000"));
    e->addWidget(LBLMSGESTORNO, 2, 1);
    e->addWidget(CHKESTORNO, 3, 1);
    e->setColumnStretch(1, 1);
    // This frame and FRADADOS sit one under the other on the same page. When the reversal hides
    // the first, this one moves up into its place.
    i->addWidget(FRAESTORNAR);
    // The closing stretch takes the spare height and keeps whichever frame is visible at the top
    // of the page.
    i->addStretch(1);
    TABGERAL->addTab(info, QStringLiteral("Informação"));

    // The "SELECIONE" frame: the step combo with the procedure's name under it,
    // and the guidance line beside them.
    LBLAJUDA->setWordWrap(true);
    // Position 1 puts the guidance just after the first item of the action row, and its stretch
    // lets it take the width left over.
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    // The frame is expected to have a horizontal layout. With another kind the cast would give
    // null and the next line would fail.
    auto *dentro = qobject_cast<QHBoxLayout *>(emoldurarAcao(QStringLiteral("SELECIONE"))->layout());
    // The combo leaves the row and returns inside a vertical column. The column goes in at
    // position 0, so it stays ahead of whatever else the row holds.
    dentro->removeWidget(CMBSEL);
    auto *passo = new QVBoxLayout;
    dentro->insertLayout(0, passo);
    passo->addWidget(CMBSEL);
    passo->addWidget(LBLSELECAOTXT);
    // The local variable hides the method of the same name, so this-> is required: a bare corpo()
    // would refer to the variable being declared.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The tab set receives the spare height; the button row added later keeps to the bottom.
    corpo->addWidget(TABGERAL, 1);
    auto *botoes = new QHBoxLayout;
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    // The two billing buttons carry a picture beside their captions.
    BtFaturar->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    BtConcluir->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // BTDETALHAR is absent because montarResultado() puts it beside the totals of the result grid.
    // BTESTORNAR has its place here even while it is hidden, and CHKESTORNO_Click() brings it out.
    for (QPushButton *b : {BTPESQUISAR, BtFaturar, BtConcluir, BTESTORNAR})
        botoes->addWidget(b);
    // Pushes the two switches that follow to the right edge, away from the buttons.
    botoes->addStretch(1);
    for (QLabel *l : {LBLGRIDSEL, LBLCOLORVIEW}) {
        // A label does not paint its palette's background unless told to, and for these two the
        // colour is what tells the state.
        l->setAutoFillBackground(true);
        botoes->addWidget(l);
    }
    corpo->addLayout(botoes);
    // This screen's buttons and their handlers keep the names it always had.
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("btcancelar"));
    botao(Botao::BtCancelar)->setText(QStringLiteral("Cancelar"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // The current tag of each procedure is read and handed straight back, so only its name
    // changes. The names are kept letter by letter, including the blank at the end of
    // "BTAJUDA_Click ".
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(ui::proc::BTAJUDA_Click), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));

    // The first of each pair is the caption the user reads and the second the word passed on. They
    // can differ: "MANUTENÇÃO" sends "REPARO". The literals decay to plain pointers inside
    // std::pair, which gives the three pairs one type despite their different lengths.
    for (const auto &[texto, palavra] : {std::pair{"ESTORNAR", "ESTORNAR"}, std::pair{"MANUTENÇÃO", "REPARO"},
                                        std::pair{"REIMPRIMIR", "REIMPRIMIR"}}) {
        const QString p = QString::fromUtf8(palavra);
        // The word is captured by value because p ends with each turn of the loop, long before the
        // user opens the menu. Giving this as the context ends the connection together with the
        // screen.
        MNU_CMER->addAction(QString::fromUtf8(texto), this, [this, p] { menuManutencao(p); });
    }
    // Top-left, 12000 x 9000 twips; the screen grows within the monitor where its body needs it.
    move(0, 0);
    // A twip is 1/1440 of an inch, so at 96 dots per inch 12000 by 9000 comes to 800 by 600
    // pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Builds the search page with two sets of filters in one grid: those of a new posting and the
// small frame of the reversal. The supplier panel on the top row serves both. Nothing is shown or
// hidden here; the page only prepares the list that lets the first set be switched as one.
QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarPesquisa()
{
    auto *pagina = nomeado(new QWidget, "FRAPESQUISA");
    auto *grade = new QGridLayout(pagina);
    // One kind of party is offered, since the payable belongs to a supplier.
    PAINEL->definirTipos({QStringLiteral("FORNECEDOR")});
    PAINEL->FRARAZAO->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    // The chosen supplier shows its name alone, with the hint that a click gives it up.
    PAINEL->LBLTIPORAZAO->hide();
    PAINEL->LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    // Row 0 spans both columns, so the panel keeps its full width above the paired frames.
    grade->addWidget(PAINEL, 0, 0, 1, 2);

    // Called for what it builds and not for the pointer it returns: the next lines reach the frame
    // as FRADATAS. Keep the call ahead of them.
    auto *tempo = montarBlocoDatas();
    FRADATAS->setTitle(QStringLiteral("TEMPO"));
    (void)tempo;
    grade->addWidget(FRADATAS, 1, 0);

    // Frames made with a null parent in this method become children of the page when they enter
    // its grid.
    auto *opcoes = kit::quadro(nullptr, "FRAOPCAO_CSTA", QStringLiteral("Opcoes de Consulta"));
    auto *o = new QFormLayout(opcoes);
    o->addRow(kit::legenda(nullptr, QStringLiteral("Grid")), CMBGRID);
    // The caption is made as a widget, not passed as text, so that it can carry an object name.
    o->addRow(kit::legenda(nullptr, QStringLiteral("Ordenar Por"), "LBLMORDENAR"), CMBORDENAR);
    grade->addWidget(opcoes, 1, 1);

    auto *numeros = kit::quadro(nullptr, "FRA");
    auto *n = new QFormLayout(numeros);
    n->addRow(QStringLiteral("CTRLEPF"), TXTNR_CTRLEPF);
    n->addRow(QStringLiteral("RMT"), TXTNR_RMT);
    n->addRow(QStringLiteral("RMX"), TXTRMX);
    n->addRow(QStringLiteral("NR FISCAL"), TXTNR_FISCAL);
    grade->addWidget(numeros, 2, 0);

    // The notes' frames: a caption beside the number and the date.
    auto *notas = new QWidget;
    auto *nv = new QVBoxLayout(notas);
    // The column only groups the frames; its own margins would put them out of line with the
    // neighbours in the grid.
    nv->setContentsMargins(0, 0, 0, 0);
    auto *doc = kit::quadro(nullptr, "FRADOCUMENTOFISCAL", QStringLiteral("DOCUMENTO FISCAL"));
    auto *d = new QHBoxLayout(doc);
    d->addWidget(kit::legenda(nullptr, QStringLiteral("DOCUMENTO FISCAL - PROPRIO"), "LBLMDOCUMENTO"));
    d->addWidget(TXTDOCFISCAL);
    d->addWidget(MSKDTDOCFISCAL);
    nv->addWidget(doc);
    // Builds one untitled frame for a note, with its caption, number and date side by side, and
    // appends it to the column. The caption arrives without a parent and is owned by the frame
    // once added. The column is captured as a pointer copy, which is enough because the helper is
    // used only within this method.
    const auto nota = [nv](const char *nome, QLabel *legenda, QLineEdit *numero, QLineEdit *data) {
        auto *q = kit::quadro(nullptr, nome);
        auto *l = new QHBoxLayout(q);
        l->addWidget(legenda);
        l->addWidget(numero);
        l->addWidget(data);
        nv->addWidget(q);
    };
    // The frames stack in the order of the calls: the company's own document above, then the
    // return note, the entry note and last the unit's serial numbers.
    nota("FRANOTA_RETORNO", kit::legenda(nullptr, QStringLiteral("NFR-NOTA FISCAL DE RETORNO")), TXTNR_NFR, MSKDT_NFR);
    nota("FRANOTAENTRADA", kit::legenda(nullptr, QStringLiteral("NFE-NOTA FISCAL DE ENTRADA"), "LBLMDOCTERCEIRO"),
         TXTNFE, MSKDT_NFE);
    auto *unidade = kit::quadro(nullptr, "FRANUMEROS");
    auto *u = new QFormLayout(unidade);
    u->addRow(QStringLiteral("CTRLE INTERNO"), TXTCTRLINTERNO);
    u->addRow(QStringLiteral("SERIE FABRICANTE (NR_SERIE)"), TXTSERIE_PECA);
    u->addRow(QStringLiteral("SERIAL CLIENTE"), TXTSERIAL_CLIENTE);
    nv->addWidget(unidade);
    grade->addWidget(notas, 2, 1);
    // The two boxes here are the ones VALIDAR_FATURAMENTO() reads. Either may stay blank; a filled
    // one must read as a number.
    auto *est = new QFormLayout(FRAPESQUISA_ESTORNO);
    est->addRow(QStringLiteral("NOTA FISCAL DE FATURA"), TXTNR_NFFAT);
    est->addRow(QStringLiteral("NR DESPESA"), TXTNR_DESPESA);
    // These are the same cells that FRADATAS and the query options occupy. A grid layout accepts
    // this but draws one over the other, so the reversal frame and the posting filters must not be
    // visible together.
    grade->addWidget(FRAPESQUISA_ESTORNO, 1, 0, 1, 2);
    // Row 3 holds nothing; it absorbs spare height so that the filters stay together at the top.
    grade->setRowStretch(3, 1);
    // The frames to show or hide together when the screen changes between posting and reversal. A
    // new posting filter in a frame of its own has to be added here. PAINEL stays out because the
    // reversal search also reads its supplier.
    filtrosLancamento_ = {FRADATAS, opcoes, numeros, notas};
    return pagina;
}

// Puts the result grid above one line that holds the counts, the three totals and the detail
// button, and returns the page for addTab to own.
QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarResultado()
{
    auto *pagina = nomeado(new QWidget, "FRARESULTADO");
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(GRIDDADOS, 1);
    auto *linha = new QHBoxLayout;
    linha->addWidget(LBLITENSELECIONADOS);
    linha->addWidget(LBLTOTALITEMSEL);
    // Separates the counts on the left from the totals on the right; extra width falls between
    // them.
    linha->addStretch(1);
    linha->addWidget(kit::legenda(nullptr, QStringLiteral("TOTAL DISPONIVEL")));
    linha->addWidget(LBLvDISPOFAT);
    linha->addWidget(kit::legenda(nullptr, QStringLiteral("EM ABERTO")));
    linha->addWidget(LBLvPdteFaturar);
    linha->addWidget(kit::legenda(nullptr, QStringLiteral("SELECIONADO")));
    linha->addWidget(LBLvSELECIONADO);
    // The detail is asked by a picture without caption.
    BTDETALHAR->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The button has no caption, so this name is what a screen reader can announce.
    BTDETALHAR->setAccessibleName(QStringLiteral("Detalhar"));
    linha->addWidget(BTDETALHAR);
    v->addLayout(linha);
    return pagina;
}

// Fills the inner tab set and returns it as the page itself. The order of its pages is a contract:
// the entry form is 0, the payable with its bills 1, the payment detail 2. mostrarDespesaEstorno()
// hides 0, shows 1 and 2 and opens on 1, using the bare numbers.
QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarDespesa()
{
    auto *lancamento = nomeado(new QWidget, "FRALANCAMENTO");
    auto *l = new QFormLayout(lancamento);
    l->addRow(QStringLiteral("nLDesp"), LBLnLDesp);
    // The control kind and number of the posting record: nothing on this screen fills them.
    auto *controle = new QWidget;
    auto *lc = new QHBoxLayout(controle);
    // The pair stands in one field of the form, so the inner margins are removed to line it up
    // with the single fields above and below.
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(kit::valor(controle, "LBLCTRLE", kValorAfundado));
    lc->addWidget(kit::valor(controle, "LBLNR_CTRLE", kValorAfundado));
    l->addRow(QStringLiteral("             CTRLE          NR CTRLE"), controle);
    // The supplier's name carries the hint of the name it copies.
    LBLFORNECEDOR->setToolTip(partes::PainelParte::dicaLimpar());
    // The caption is a named widget of its own, so it can be found as LBLTIPO_RAZAO; the rows with
    // plain text leave their captions unnamed.
    l->addRow(kit::legenda(lancamento, QStringLiteral("RAZAO SOCIAL"), "LBLTIPO_RAZAO"), LBLFORNECEDOR);
    l->addRow(QStringLiteral("TIPO DE DESPESA"), LBLDESPESA);
    l->addRow(QStringLiteral("CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO"), LBLNOME_CCSP);
    // An empty caption keeps the value in the field column, under the others, instead of letting
    // it span the row.
    l->addRow(QString(), LBLMODELO_FISCAL);
    l->addRow(QStringLiteral("NR DF.:"), TXTNR_DF);
    l->addRow(QStringLiteral("DATA DOCUMENTO FISCAL.:"), MSKDT_DF);
    l->addRow(QStringLiteral("EMITIDO POR  -DATA E HORA"), LBLFCDTHR_EMISSAO);
    l->addRow(QStringLiteral("OBSERVAÇOES DA DESPESA : Maximo 255 caracteres"), TXTOBSERVACAO);
    TABFIN_DESPESA->addTab(lancamento, QStringLiteral("Lançamento de Despesa"));

    auto *despesa = kit::quadro(nullptr, "FRADESPESA", QStringLiteral("DESPESA"));
    // The frame is a grid of three columns. The payment choices fill the first two over rows 0 to
    // 2, the amounts take the third beside them, and the bills run across the whole of row 3.
    auto *g = new QGridLayout(despesa);
    auto *p = new QFormLayout(FRAOPFI_OPERACAO);
    p->addRow(QStringLiteral("TIPO PAGAMENTO"), CMBTIPO_OPFI);
    p->addRow(QStringLiteral("FORMA PAGAMENTO"), CMBFORMA_OPFI);
    p->addRow(QStringLiteral("PAGAMENTO"), CMBOPERACAO_FINANCEIRA);
    // Two rows high, so that it stands beside both the instalment frame and the due date frame.
    g->addWidget(FRAOPFI_OPERACAO, 0, 0, 2, 1);
    auto *pa = new QFormLayout(FRAOPFI_PARCELA);
    pa->addRow(QStringLiteral("NR PARCELA .:"), CMBPARCELA);
    pa->addRow(QString(), CMBPRAZO_OPFI);
    g->addWidget(FRAOPFI_PARCELA, 0, 1);
    auto *ve = new QHBoxLayout(FRAOPFI_VENCTO);
    ve->addWidget(MSKDT_VCTO);
    g->addWidget(FRAOPFI_VENCTO, 1, 1);
    auto *bo = new QHBoxLayout(FRAOPFI_BOLETO);
    bo->addWidget(CMBIMPRBOLETO);
    g->addWidget(FRAOPFI_BOLETO, 2, 1);
    // Starts hidden. A child hidden explicitly stays so when its page is shown, so other code has
    // to call for it.
    FRAOPFI_BOLETO->hide();
    auto *conta = new QFormLayout(FRACONTA_MOVIMENTO);
    conta->addRow(QStringLiteral("TIPO .:"), CMBTIPO_CONTA);
    conta->addRow(QStringLiteral("CONTA .:"), CMBCTACORRENTE);
    g->addWidget(FRACONTA_MOVIMENTO, 2, 0);
    auto *corrente = new QVBoxLayout(FRACONTA_MOVIMENTO_CORRENTE);
    // The labels carry the hint that a double click gives the account up for another choice, which
    // is how the user gets back to the lists in the other frame.
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO}) {
        l->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        corrente->addWidget(l);
    }
    // Shares cell 2, 0 with FRACONTA_MOVIMENTO: one frame holds the lists to choose an account,
    // the other the names of an account. Nothing here hides either, so code that shows one must
    // hide the other or they overlap.
    g->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 2, 0);
    auto *valores = new QGridLayout;
    valores->addWidget(kit::legenda(nullptr, QStringLiteral("VALOR DA  DESPESA :")), 0, 0);
    valores->addWidget(LBLvDESPESA, 0, 1, 1, 2);
    valores->addWidget(kit::legenda(nullptr, QStringLiteral("MOEDA")), 1, 0);
    valores->addWidget(LBLMOEDA_ORIGINAL, 1, 1);
    valores->addWidget(LBLCFMO, 1, 2);
    // Rows 0 and 1 are taken by the amount and the currency. The six pairs below fill rows 2 to 7,
    // and linha ends at 8, the empty row that receives the stretch. A pair added to the list needs
    // no other change.
    int linha = 2;
    // The type of the list is spelled out because nested braces give the compiler nothing to
    // deduce it from.
    for (const auto &[texto, rotulo] : std::initializer_list<std::pair<const char *, QLabel *>>{
             {"NR DESPESA", LBLNR_DESPESA},
             {"VL.ORIGINAL (vOrig)", LBLvOrig},
             {"Desconto (vDesc)", LBLvDesc},
             {"VL. LIQUIDO (vLiq)", LBLvLiq},
             {"VL.TROCO (vTroco)", LBLvTroco},
             {"VL.PAGO (vPag)", LBLvPag}}) {
        QLabel *legenda = kit::legenda(nullptr, QString::fromUtf8(texto));
        // The hint goes on the caption, not on the value, and is the same for the six lines.
        legenda->setToolTip(kDicaResumo);
        valores->addWidget(legenda, linha, 0);
        valores->addWidget(rotulo, linha, 1, 1, 2);
        ++linha;
    }
    valores->setRowStretch(linha, 1);
    // Three rows high, so that the amounts stand beside the payment frames and end above the bill
    // grid.
    g->addLayout(valores, 0, 2, 3, 1);
    // The posted payable's instalments and payments belong to the reversal; laid out empty.
    GRIDDUPLICATA->fixarPrimeiraColuna();
    g->addWidget(GRIDDUPLICATA, 3, 0, 1, 3);
    // Spare height goes to the bills; the frames above keep their natural size.
    g->setRowStretch(3, 1);
    TABFIN_DESPESA->addTab(despesa, QStringLiteral("DESPESA/DUPLICATA"));

    auto *cobranca = kit::quadro(nullptr, "FRACOBRANCA", QStringLiteral("COBRANÇA"));
    auto *c = new QVBoxLayout(cobranca);
    GRIDINFOPag->fixarPrimeiraColuna();
    c->addWidget(GRIDINFOPag);
    TABFIN_DESPESA->addTab(cobranca, QStringLiteral("DETALHE COBRANÇA"));
    // The fourth page is blank and is hidden at once by its index, 3. It stays in the tab set, so
    // a page added after it would get index 4.
    TABFIN_DESPESA->addTab(new QWidget, QStringLiteral("OCF-CTRLEPF"));
    TABFIN_DESPESA->setTabVisible(3, false);
    return TABFIN_DESPESA;
}

// Fills the service invoice's own tab set with three pages, for the invoice data, the description
// and the amounts, and returns it as page 5 of the main set. It creates captions and frames; the
// values are the members made by the constructor, left empty for other code to fill.
QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarNotaServico()
{
    auto *nfse = nomeado(new QWidget, "FRANOTASERV_NFSe");
    auto *n = new QFormLayout(nfse);
    n->addRow(QStringLiteral("RPS"), LBLRPS);
    n->addRow(QStringLiteral("SERIE"), LBLSERIE);
    n->addRow(QStringLiteral("NOTA SERVIÇO"), LBLNR_NFSe);
    n->addRow(QStringLiteral("DATA NFSe"), LBLDT_NFSe);
    n->addRow(QStringLiteral("TIPO DE RPS"), CMBTIPO_RPS);
    n->addRow(QStringLiteral("CODIGO DO SERVIÇO / ATIVIDADE"), CMBNATUREZANFSE);
    n->addRow(QStringLiteral("Retenção de Impostos Federal na Fonte"), CMBRETER_FONTE);
    n->addRow(QStringLiteral("Total de Imposto Retido .:"), LBLvTotRet);
    // Kept for the posting only; the user never sees it.
    LBLvISS_LIQUIDO->hide();
    // The frame was created by the constructor, so only its form is made here. It joins the page
    // further down, as a row that spans caption and field.
    auto *obra = new QFormLayout(FRACONSTRUCAO_CIVIL);
    obra->addRow(QStringLiteral("Lista de Obras Cadastradas"), CMBOBRA_CADE);
    obra->addRow(QStringLiteral("Código A.R.T:"), CMBARTE);
    obra->addRow(QStringLiteral("Código Obra:"), CMBOBRA);
    // The three lists are visible but start disabled, so the user can choose nothing in them until
    // code enables them.
    for (QComboBox *c : {CMBOBRA_CADE, CMBARTE, CMBOBRA})
        c->setEnabled(false);
    n->addRow(FRACONSTRUCAO_CIVIL);
    TABNOTASERV->addTab(nfse, QStringLiteral("NFSe"));

    auto *descricao = kit::quadro(nullptr, "FRANOTASERV_DESCRICAO", QStringLiteral("Descrição do Serviço"));
    auto *d = new QFormLayout(descricao);
    d->addRow(QStringLiteral("DESCRIÇÃO DO SERVIÇO"), TXTDESCRICAO_SERVICO);
    TABNOTASERV->addTab(descricao, QStringLiteral("Descrição do Serviço"));

    auto *valores =
        kit::quadro(nullptr, "FRANOTASERVICO", QStringLiteral("DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO"));
    auto *g = new QGridLayout(valores);
    // The group makes the two options exclude each other by itself, without depending on which
    // parent they have. It adds no widget to the page and is deleted with the frame.
    auto *iss = new QButtonGroup(valores);
    iss->addButton(OPTISS_SIM);
    iss->addButton(OPTISS_NAO);
    // One option has to be set from the start, as a new group has none checked. After that a click
    // can move the choice but not clear it.
    OPTISS_NAO->setChecked(true);
    g->addWidget(OPTISS_SIM, 0, 0);
    g->addWidget(OPTISS_NAO, 0, 1);
    // Row 0 belongs to the two ISS options. The nine pairs fill rows 1 to 9 and linha ends at 10,
    // the row stretched at the end of the method.
    int linha = 1;
    for (const auto &[texto, rot] : std::initializer_list<std::pair<const char *, QLabel *>>{
             {"VALOR DO SERVIÇO", LBLvTotNFServ},
             {"( - ) Retençoes Federais", LBLvRETENCAOFEDERAL},
             {"( - ) Desconto Condicionado", LBLvTotDescCond},
             {"( - ) Desconto Incondicionado", LBLvTotDescInCond},
             {"( - ) ISS Retido", LBLvTotISSRet},
             {"(= )Valor Liquido ", LBLvLIQUIDO},
             {"Base Calculo Iss .:", LBLvTotBC_Iss},
             {"Aliquota Iss .:", LBLpISS},
             {"Valor do  Iss  .:", LBLvTotIss}}) {
        g->addWidget(kit::legenda(nullptr, QString::fromUtf8(texto)), linha, 0);
        g->addWidget(rot, linha, 1);
        ++linha;
    }
    // One caption heads nine columns, 2 to 10, and only the blanks inside it set the words apart.
    // Its wording follows the order of the nine labels below, so the two have to be changed
    // together.
    g->addWidget(kit::legenda(nullptr,
                              QStringLiteral("Valor  CSLL   Valor Retido   %pCSLL  Valor Pis Valor Retido     %PIS  "
                                             "Valor Cofins  Valor Retido %Cofins")),
                 0, 2, 1, 9);
    // For CSLL, PIS and Cofins in turn come the amount, the amount withheld and the rate:
    // LBLvTotCSLL lands in column 2, LBLvTotPIS in 5 and LBLpCofins in 10.
    int coluna = 2;
    for (QLabel *l : {LBLvTotCSLL, LBLvTotRetCSLL, LBLpCSLL, LBLvTotPIS, LBLvTotRetPis, LBLpPis, LBLvTotCofins,
                      LBLvTotRetCofins, LBLpCofins})
        g->addWidget(l, 1, coluna++);
    QLabel *outras = kit::legenda(nullptr, QStringLiteral("OUTRAS RETENÇOES"));
    outras->setStyleSheet(QStringLiteral("font-weight: bold"));
    g->addWidget(outras, 2, 2, 1, 4);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("BASE CALCULO IRRF -IMPOSTO RETIDO")), 3, 2, 1, 3);
    // Back to column 2, since the loop above left the counter at 11. The three IRRF labels take
    // columns 2 to 4 under their caption.
    coluna = 2;
    for (QLabel *l : {LBLvTotBC_IRRF, LBLvTotIRRF, LBLpIRPJ})
        g->addWidget(l, 4, coluna++);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("BASE CALCULO -INSS -PREVIDENCIA")), 5, 2, 1, 4);
    // Reset again for the four social security labels, which take columns 2 to 5 of row 6, with
    // the rate last.
    coluna = 2;
    for (QLabel *l : {LBLvTotBC_RetPrev, LBLvTotPrev, LBLvTotRetPrev, LBLpINSS})
        g->addWidget(l, 6, coluna++);
    // The pale yellow marks the withheld amounts of PIS, Cofins, CSLL and ISS, which lie scattered
    // over two parts of the grid.
    for (QLabel *l : {LBLvTotRetPis, LBLvTotRetCofins, LBLvTotRetCSLL, LBLvTotISSRet})
        l->setStyleSheet(QStringLiteral("background-color: #ffffe0"));
    // The row after the last pair takes the spare height, which keeps the left list and the tax
    // rows beside it close together at the top.
    g->setRowStretch(linha, 1);
    TABNOTASERV->addTab(valores, QStringLiteral("Valores "));
    return TABNOTASERV;
}

} // namespace arv::compras
