// The exchange screen's layout, tab by tab, its key rules, and the wiring of its
// command buttons and pop-up menu.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/validacao.h"
#include "core/ui/ajuda.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

namespace kit = ui::kit;
using namespace cambio_tela;

namespace {

// Captions and values in pairs, row by row.
void pares(QGridLayout *g, int linha, std::initializer_list<std::pair<const char *, QWidget *>> itens)
{
    // Each pair takes two grid columns, caption first: two pairs fill columns 0 to 3, and four
    // fill 0 to 7. The column spans and hand-placed widgets in the builders below count on this.
    int coluna = 0;
    for (const auto &[legenda, controle] : itens) {
        // The captions are plain char literals with accents, hence fromUtf8. The label is made
        // without a parent and gets one from the layout's widget.
        g->addWidget(kit::legenda(nullptr, QString::fromUtf8(legenda)), linha, coluna++);
        g->addWidget(controle, linha, coluna++);
    }
}

// Stacks frames from top to bottom on a page and returns the page, so a builder can end with this
// call. The closing stretch takes the spare height, which keeps the frames at the top. The page
// must have no layout yet, as Qt does not install a second one.
QWidget *empilhar(QWidget *p, std::initializer_list<QWidget *> quadros)
{
    auto *v = new QVBoxLayout(p);
    for (QWidget *q : quadros)
        v->addWidget(q);
    v->addStretch(1);
    return p;
}

} // namespace

// Puts the screen together: the builders fill the nine tab pages, then the context buttons, the
// command buttons and the top strip are set around TABGERAL. The widgets exist already; this only
// places them, so it is meant to run once, as the frames take a single layout each.
void FINANCEIRO_FRMCAMBIO::montar()
{
    // CMBSEL already sits in the base screen's action row, and a widget belongs to one layout at a
    // time, so it is taken out before FRAOPCAO receives it.
    linhaAcao()->removeWidget(CMBSEL);
    (new QHBoxLayout(FRAOPCAO))->addWidget(CMBSEL, 1);
    LBLAJUDA->setWordWrap(true);
    QFont ajuda = LBLAJUDA->font();
    ajuda.setBold(true);
    LBLAJUDA->setFont(ajuda);

    // Captions and pages are matched by position, and that position is the aba constant used
    // everywhere else to reach the tab. For example aba::OPERACAO is 3, which gives "Operação"
    // here and montarOperacao() below.
    const char *titulos[] = {"Pesquisa", "Faturas", "Titulos Sel", "Operação", "Resultado", "Estatisticas",
                             "Despesa", "Receita", "Informação"};
    // The third entry is empty because the selected titles' page has no builder of its own; it is
    // filled in below, before the loop adds the tabs.
    QWidget *conteudo[] = {montarPesquisa(), montarFaturas(), nullptr, montarOperacao(), montarResultado(),
                           montarEstatisticas(), montarDespesa(), montarReceita(), montarInformacao()};
    auto *sel = new QGridLayout(FRATITULO_SEL);
    sel->addWidget(GRIDFATURA, 0, 0, 1, 5);
    sel->addWidget(LBLITENSELECIONADOS_SEL, 1, 0);
    sel->addWidget(kit::legenda(nullptr, QStringLiteral("Vl.COMPRA")), 1, 1);
    sel->addWidget(LBLvTOTsel_COMPRA, 1, 2);
    sel->addWidget(kit::legenda(nullptr, QStringLiteral("VL.FATURA")), 1, 3);
    sel->addWidget(LBLvTOTsel_FATURA, 1, 4);
    // The grid's row and the counter's column take the spare room, which keeps the two totals at
    // the right under the list.
    sel->setRowStretch(0, 1);
    sel->setColumnStretch(0, 1);
    for (QLabel *l : {LBLvTOTsel_COMPRA, LBLvTOTsel_FATURA})
        l->setMinimumWidth(110);
    LBLITENSELECIONADOS_SEL->hide();
    (new QVBoxLayout(PAGINAS[aba::TITULOS_SEL]))->addWidget(FRATITULO_SEL, 1);
    conteudo[aba::TITULOS_SEL] = PAGINAS[aba::TITULOS_SEL];
    // The bound is the length of both arrays. A new tab needs an entry in each, an aba constant
    // and this number raised.
    for (int a = 0; a < 9; ++a)
        TABGERAL->addTab(conteudo[a], QString::fromUtf8(titulos[a]));

    auto *modos = new QHBoxLayout;
    for (QPushButton *b : {BTDESCONTO, BTFACTORYNG, BTMOEDA, BTCONTA, BTCOTACAO})
        modos->addWidget(b);
    modos->addStretch(1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtConfirmar, BTPESQUISAR, BtConcluir, BTIMPRIMIR, BTEXCEL, BTESTORNAR, BtAbortar,
                           BTENCERRAR})
        botoes->addWidget(b);
    // The stretch splits the row: the process commands stay at the left, and help, cancel and exit
    // go to the right edge.
    botoes->addStretch(1);
    for (QPushButton *b : {BTAJUDA, BTCANCELAR, BTSAIR})
        botoes->addWidget(b);

    auto *topo = new QHBoxLayout;
    topo->addWidget(FRAOPCAO, 1);
    topo->addWidget(LBLAJUDA, 2);
    // The local name hides the method of the same name, already within its own initializer, so the
    // call needs this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(topo);
    corpo->addLayout(modos);
    // TABGERAL alone has a stretch factor, so it takes the height gained when the window grows.
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    regrasTeclas();
    // Without help available the button stays visible but cannot be pressed.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

// Lays out the search tab: number and selection at the top, the search frame in the middle and the
// invoice frame below. Inside the search frame the right-hand column holds the due-date choice
// and, under it, the dates.
QWidget *FINANCEIRO_FRMCAMBIO::montarPesquisa()
{
    auto *janela = kit::quadro(this, nullptr, QStringLiteral("Vencimento"));
    auto *jv = new QVBoxLayout(janela);
    jv->addWidget(CMBOPCAO_PESQUISA);
    QFont tempo = LBLTEMPO->font();
    tempo.setBold(true);
    tempo.setPointSize(24);
    LBLTEMPO->setFont(tempo);
    LBLTEMPO->setStyleSheet(QStringLiteral("background-color: yellow"));
    // The longest word breaks over two lines rather than widening the page.
    LBLTEMPO->setWordWrap(true);
    // It shares its grid cells with FRADATAS, so it starts hidden and only one of the two should
    // be visible at a time.
    LBLTEMPO->hide();

    // The date block is built before its boxes are hidden.
    montarBlocoDatas();
    esconderCaixasData();
    // The hand cursor marks a label that answers a click; the other builders and regrasTeclas use
    // it the same way.
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    auto *empresa = new QGridLayout(FRAEMPRESA);
    empresa->addWidget(LBLMFIN_EMPRESA, 0, 0);
    empresa->addWidget(CMBEMPRESA, 0, 1, 1, 2);
    empresa->addWidget(CHKPENDENTE, 1, 1);
    empresa->addWidget(CHKPAGO, 1, 2);

    auto *titulo = new QGridLayout(FRATITULO);
    // Two pairs fill columns 0 to 3, and the single VENCTO pair in the third row uses only the
    // first two.
    pares(titulo, 0, {{"NUMERO REC", TXTNR_DESPREC}, {"NR FATURA", TXTNR_DUPLFAT}});
    pares(titulo, 1, {{"VALOR", TXTvDuplFat}, {"EMISSÃO", MSKDT_EM}});
    pares(titulo, 2, {{"VENCTO", MSKDT_VENCTO}});

    auto *oc = new QGridLayout(FRAOC);
    oc->addWidget(OPTOC, 0, 0);
    oc->addWidget(OPTNR_OC, 0, 1);
    oc->addWidget(LBLMTIPO_OC, 1, 0);
    oc->addWidget(CMBTIPO_OC, 1, 1, 1, 3);
    oc->addWidget(LBLMPESQUISA_OC, 2, 0);
    oc->addWidget(TXTOC, 2, 1);
    oc->addWidget(LBLmItemOCC, 2, 2);
    oc->addWidget(TXTItemOC, 2, 3);

    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(LBLMSELECAO);
    controle->addWidget(TXTNUMERO, 1);

    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    nota->addRow(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("NR NF"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("DATA NF"), MSKDT_NFFAT);

    auto *ordem = new QFormLayout;
    ordem->addRow(QStringLiteral("Ordenar Por"), CMBORDENAR);

    // The chosen party shows by its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    auto *g = new QGridLayout(FRAPESQUISA);
    g->addWidget(PAINEL, 0, 0, 1, 2);
    g->addWidget(janela, 0, 2);
    g->addWidget(FRATITULO, 1, 0);
    g->addWidget(FRAEMPRESA, 1, 1);
    // Spans rows 1 and 2, so the dates stand beside both the title frame and the purchase order
    // frame.
    g->addWidget(FRADATAS, 1, 2, 2, 1);
    // The horizon word takes the date frame's place, at its left edge and width.
    g->addWidget(LBLTEMPO, 1, 2, 2, 1, Qt::AlignTop);
    g->addWidget(FRAOC, 2, 0, 1, 2);
    g->addLayout(ordem, 3, 0);
    // Row 4 is empty and takes the spare height, so the rows above keep their natural size.
    g->setRowStretch(4, 1);
    return empilhar(PAGINAS[aba::PESQUISA], {FRACONTROLE, FRAPESQUISA, FRANOTAFISCAL_FATURA});
}

// Places the list of available bills and the detail of one bill on the same page. The two frames
// are shown in turn by the handlers in ligar(), so the layout has to look right with either of
// them hidden.
QWidget *FINANCEIRO_FRMCAMBIO::montarFaturas()
{
    auto *r = new QGridLayout(FRARESULTADO);
    r->addWidget(GRIDDADOS, 0, 0, 1, 6);
    r->addWidget(LBLITENSELECIONADOS, 1, 0);
    // Three pairs fill six columns, which is why GRIDDADOS above spans six.
    pares(r, 2, {{"TOTAL", LBLvDisponivel}, {"SELECIONADO", LBLvSelecionado}, {"PENDENTE", LBLvPDTE}});
    r->setRowStretch(0, 1);

    // Four pairs a row, so the list above keeps its room at 1024x768.
    auto *s = new QGridLayout(FRARESULTADO_SEL);
    s->setVerticalSpacing(2);
    pares(s, 0, {{"FATURA", LBLNR_FATURA}, {"PARCELA", LBLNRPARCELA}, {"VALOR", LBLvFATURA}});
    pares(s, 1, {{"NF", LBLNR_NFFATURA}, {"DATA NF", LBLDT_NFFATURA}, {"VENCTO", LBLDATA_VENCTO},
                 {"DEPOSITO", MSKDTDEPOSITO}});
    pares(s, 2, {{"DIAS", LBLDIAS}, {"DIAS COMP.", LBLDiasComp}, {"DIAS PAGTO", LBLDiasPagto},
                 {"COMPENSAÇÃO", LBLDT_COMPENSACAO}});
    pares(s, 3, {{"VALOR FACE", TXTvFaceFatura}, {"VALOR COMPRA", TXTvCompraFatura}, {"AD VALOREM", TXTvAdValorFATURA},
                 {"DESP. SERVIÇO", TXTvDespServFatura}});
    pares(s, 4, {{"OUTRAS DESP.", TXTvOutrasDespesaFatura}, {"TX PERIODO", LBLjrOper}, {"JUROS", LBLvJurosFatura},
                 {"TARIFAS", LBLvTARIFAFATURA}});
    pares(s, 5, {{"IOF", LBLvIOFFatura}, {"ISS", LBLvISSFATURA}, {"IMPOSTOS", LBLvIMPOSTOSFATURA},
                 {"FATURIZAÇÃO", LBLvFATURIZACAOFATURA}});
    // Only two pairs here, columns 0 to 3: the row's other half, columns 4 to 7, holds the buttons
    // added below.
    pares(s, 6, {{"LIQUIDO", LBLvLiquidoFatura}, {"NR RECEITA", LBLNR_RECEITA_SEL}});
    auto *b = new QHBoxLayout;
    for (QPushButton *x : {BTADICIONAR, BTDESMARCAR, BTCANCELASEL, BTCANCELAR_TITULO})
        b->addWidget(x);
    b->addStretch(1);
    s->addLayout(b, 6, 4, 1, 4);
    pares(s, 7, {{"VALOR CAMBIO", LBLvCAMBIO}, {"TIPO OPFI", LBLTIPO_OPFI}, {"FORMA OPFI", LBLFORMA_OPFI},
                 {"OPERAÇÃO", LBLOPERACAO_FINANCEIRA}});
    // The drawee's name takes a row of its own, so a long name shows whole.
    s->addWidget(kit::legenda(nullptr, QStringLiteral("SACADO")), 8, 0);
    s->addWidget(LBLSACADO, 8, 1, 1, 7);
    // An empty label would shrink to nothing; the minimum width keeps the columns from shifting as
    // bills are loaded and cleared.
    for (QLabel *l : {LBLNR_FATURA, LBLNRPARCELA, LBLvFATURA, LBLSACADO, LBLNR_NFFATURA, LBLDT_NFFATURA, LBLDATA_VENCTO,
                      LBLDIAS, LBLDiasComp, LBLDiasPagto, LBLDT_COMPENSACAO, LBLjrOper, LBLvJurosFatura,
                      LBLvTARIFAFATURA, LBLvIOFFatura, LBLvISSFATURA, LBLvIMPOSTOSFATURA, LBLvFATURIZACAOFATURA,
                      LBLvLiquidoFatura, LBLNR_RECEITA_SEL, LBLvCAMBIO})
        l->setMinimumWidth(70);
    // Keeps several rows of the list in view even when the detail is shown beneath it.
    GRIDDADOS->setMinimumHeight(160);

    auto *p = new QVBoxLayout(PAGINAS[aba::FATURAS]);
    p->addWidget(FRARESULTADO, 1);
    p->addWidget(FRARESULTADO_SEL);
    // Alone on the tab, the detail keeps its own height.
    FRARESULTADO_SEL->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // With factor 0 this spacer gives way to the list, which has factor 1. When the list is
    // hidden, it takes the free height and the detail stays at the top.
    p->addStretch(0);
    return PAGINAS[aba::FATURAS];
}

// Two frames side by side in the proportion 3 to 2: the party, type, date and numbers at the left,
// the rates and the credit limit at the right.
QWidget *FINANCEIRO_FRMCAMBIO::montarOperacao()
{
    auto *f = new QGridLayout(FRAFACTORY);
    f->addWidget(LBLMFACTORY, 0, 0);
    f->addWidget(CMBRAZAO_SOCIAL, 0, 1, 1, 3);
    f->addWidget(LBLMTIPOOPER, 1, 0);
    f->addWidget(CMBTIPO_CAMBIO, 1, 1, 1, 3);
    pares(f, 2, {{"Data da Operação", MSKDT_OPER}, {"Nr.Cambio", LBLnCambioTela}});
    pares(f, 3, {{"Nr.Troca", LBLnTrocaTela}});
    f->addWidget(LBLFC_DT_HR_EM, 4, 0, 1, 4);
    f->setRowStretch(5, 1);
    for (QLabel *l : {LBLMFACTORY, LBLMTXJUROS})
        l->setCursor(Qt::PointingHandCursor);

    auto *p = new QGridLayout(FRAFACTORY_PARAMETROS);
    p->addWidget(CMBTIPO_JUROS, 0, 0, 1, 2);
    p->addWidget(LBLMTXJUROS, 1, 0);
    p->addWidget(TXTTxJr, 1, 1);
    // The pairs start at row 2 because rows 0 and 1 are taken by the interest type, its clickable
    // label and the rate box.
    pares(p, 2, {{"Taxa de Serviço % .:", TXTTxServ}});
    pares(p, 3, {{"IOF % .:", TXTpIOF}});
    pares(p, 4, {{"ISS % .:", TXTpISS}});
    pares(p, 5, {{"Limite de Credito", LBLvLimiteCredito}});
    pares(p, 6, {{"Utilizado", LBLvLimiteCredito_Utilizado}});
    pares(p, 7, {{"Disponivel", LBLvLimiteCredito_Disponivel}});

    auto *pg = new QHBoxLayout(PAGINAS[aba::OPERACAO]);
    pg->addWidget(FRAFACTORY, 3);
    pg->addWidget(FRAFACTORY_PARAMETROS, 2);
    pg->setAlignment(Qt::AlignTop);
    return PAGINAS[aba::OPERACAO];
}

// Lays out the totals, two pairs a row. BTENCERRAR_Click or imprimirDocumento reads each of these
// values back as text, so a label here is also data: whatever fills it must write a number those
// readers accept.
QWidget *FINANCEIRO_FRMCAMBIO::montarResultado()
{
    auto *g = new QGridLayout(FRALIMITES);
    pares(g, 0, {{"VALOR DE FACE", LBLvFace}, {"VALOR COMPRA", LBLvCompra}});
    pares(g, 1, {{"JUROS DA OPERAÇÃO", LBLvTotJr_Oper}, {"TAXA DA OPERAÇÃO", LBLTxJr_Oper}});
    pares(g, 2, {{"AD VALOREM", LBLvADValor}, {"ISS", LBLvISS}});
    pares(g, 3, {{"IOF", LBLvIOF}, {"IMPOSTOS", LBLvIMPOSTOS}});
    // The boxes on this row and the two adjustments further down can be typed into; the other
    // values on this page are labels.
    pares(g, 4, {{"DESPESAS SERVIÇO", TXTvDespServ}, {"OUTRAS DESPESAS", TXTvOutrasDespesa}});
    pares(g, 5, {{"TARIFAS", LBLvTARIFA}, {"FATURIZAÇÃO", LBLvFATURIZACAO}});
    pares(g, 6, {{"ACERTO CREDITO", TXTvAcerto_Credito}, {"ACERTO DEBITO", TXTvAcerto_Debito}});
    pares(g, 7, {{"SALDO ACERTO", LBLvAcerto}, {"LIQUIDO DA OPERAÇÃO", LBLvLiqOperacao}});
    pares(g, 8, {{"LIQUIDO LIBERADO", LBLvLIQUIDO}, {"TOTAL DESCONTO", LBLvTotDescOper}});
    pares(g, 9, {{"% DESCONTO", LBLpDescOper}});
    return empilhar(PAGINAS[aba::RESULTADO], {FRALIMITES});
}

// Lays out the statistics of the operation. These labels are for viewing: the list of values
// BTENCERRAR_Click sends takes none of them.
QWidget *FINANCEIRO_FRMCAMBIO::montarEstatisticas()
{
    auto *g = new QGridLayout(FRALIQUIDO);
    pares(g, 0, {{"QTDE TITULOS", LBLQtde_Titulo}, {"PRAZO MEDIO", LBLPrz_MEDIO}});
    pares(g, 1, {{"FLOAT MEDIO", LBLFLOAT_MEDIO}, {"FLOAT FACE", LBLFLOAT_FACE}});
    pares(g, 2, {{"FLOAT COMPRA", LBLFLOAT_COMP}, {"JUROS MEDIO", LBLJUROS_MEDIO}});
    pares(g, 3, {{"MAIOR VENCTO", LBLMAIORVENC}, {"MENOR VENCTO", LBLMENORVENC}});
    return empilhar(PAGINAS[aba::ESTATISTICAS], {FRALIQUIDO});
}

// Lays out the payable. LBLNR_DESPESA receives its number from BTENCERRAR_Click after the closing,
// and the debit grid takes the spare height.
QWidget *FINANCEIRO_FRMCAMBIO::montarDespesa()
{
    auto *g = new QGridLayout(FRADESPESA_APAGAR);
    pares(g, 0, {{"NR DESPESA", LBLNR_DESPESA}, {"OPERAÇÃO", LBLOPFI_Deb}});
    pares(g, 1, {{"FORMA", LBLfOpfi_deb}, {"CONTA", LBLcCTA_Deb}});
    g->addWidget(GridDebito, 2, 0, 1, 4);
    g->setRowStretch(2, 1);
    (new QVBoxLayout(PAGINAS[aba::DESPESA]))->addWidget(FRADESPESA_APAGAR);
    return PAGINAS[aba::DESPESA];
}

// Lays out the revenue the operation comes from. LBLNR_RECEITA matters most: BTENCERRAR_Click does
// nothing while its text is not a number.
QWidget *FINANCEIRO_FRMCAMBIO::montarReceita()
{
    auto *e = new QGridLayout(FRAESTATISTICA);
    pares(e, 0, {{"CCSP", CMBCCSP}, {"CENTRO DE CUSTO", LBLCENTRO_CUSTO}});
    pares(e, 1, {{"ARRECADAÇÃO", LBLNOME_ARRECADACAO}, {"TIPO DE RECEITA", LBLNOME_RECCOD}});
    auto *g = new QGridLayout(FRARECEITA_ARECEBER);
    g->addWidget(FRAESTATISTICA, 0, 0, 1, 4);
    pares(g, 1, {{"NR RECEITA", LBLNR_RECEITA}, {"VALOR", LBLvReceita}});
    pares(g, 2, {{"MOEDA", LBLMOEDA_ORIGINAL}, {"CFMO", LBLCFMO}});
    pares(g, 3, {{"OPERAÇÃO", LBLOpfi_Cred}, {"FORMA", LBLfOpfi_Cred}});
    pares(g, 4, {{"CONTA", LBLcCTA_Cred}});
    // Row 4 holds a single pair in columns 0 and 1, which leaves column 3 free for the button.
    g->addWidget(BTADRECEITA, 4, 3);
    // imprimirDocumento takes the printed credits from this grid, columns 0 to 8.
    g->addWidget(GRIDCREDITO, 5, 0, 1, 4);
    g->setRowStretch(5, 1);
    (new QVBoxLayout(PAGINAS[aba::RECEITA]))->addWidget(FRARECEITA_ARECEBER);
    return PAGINAS[aba::RECEITA];
}

// Stacks the large caption frame over the reversal frame. The reversal reads from top to bottom:
// the listed reason, the free text, the warning and last the box that accepts it.
QWidget *FINANCEIRO_FRMCAMBIO::montarInformacao()
{
    QFont titulo = LBLMDADOS_TELA->font();
    titulo.setPointSize(16);
    titulo.setBold(true);
    LBLMDADOS_TELA->setFont(titulo);
    LBLMDADOS_TELA->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(FRADADOS))->addWidget(LBLMDADOS_TELA);
    auto *e = new QVBoxLayout(FRAESTORNAR);
    e->addWidget(CMBJUSTIFICATIVA);
    e->addWidget(TXTJUSTIFICATIVA);
    // The warning is one long sentence; without wrapping it would force the whole page to its
    // width.
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setText(QStringLiteral(
        "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
        ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
        "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"));
    e->addWidget(LBLMSGESTORNO);
    e->addWidget(CHKESTORNO);
    return empilhar(PAGINAS[aba::INFORMACAO], {FRADADOS, FRAESTORNAR});
}

// Sets the typing rules, the length limits and the starting choices of the screen's inputs.
// montar() calls it once the pages are built.
void FINANCEIRO_FRMCAMBIO::regrasTeclas()
{
    // Lists are picked, never typed into; the party type alone takes keys as its list
    // does, a letter picking the type it starts.
    for (QComboBox *c : {CMBSEL, CMBOPCAO_PESQUISA, CMBFILTRO, CMBDATA, CMBEMPRESA, CMBTIPO_OC, CMBORDENAR,
                         CMBMODELO_NFFATURA, CMBRAZAO_SOCIAL, CMBTIPO_CAMBIO, CMBTIPO_JUROS, CMBCCSP,
                         CMBJUSTIFICATIVA})
        ui::eventos::semDigitacao(c);
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNUMERO}) {
        ui::filtros::somenteDigitos(t);
        t->setMaxLength(10);
    }
    // The value filter is installed here on TXTvDuplFat alone, while the width limit below covers
    // all the value and rate boxes.
    ui::instalarFiltroValor(TXTvDuplFat);
    for (QLineEdit *t : {TXTvDuplFat, TXTvFaceFatura, TXTvCompraFatura, TXTvAdValorFATURA, TXTvDespServFatura,
                         TXTvOutrasDespesaFatura, TXTvDespServ, TXTvOutrasDespesa, TXTvAcerto_Credito,
                         TXTvAcerto_Debito, TXTTxJr, TXTTxServ, TXTpIOF, TXTpISS})
        t->setMaxLength(ui::filtros::LARGURA_VALOR);
    ui::filtros::maiusculas(TXTOC);
    TXTOC->setMaxLength(60);
    TXTItemOC->setMaxLength(10);
    TXTJUSTIFICATIVA->setMaximumHeight(90);
    // A QPlainTextEdit has no maximum length of its own, unlike the line edits above, so a filter
    // holds the text to 255 characters.
    ui::filtros::limitar(TXTJUSTIFICATIVA, 255);
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumWidth(ui::Grade::twipsParaPixels(1900));
    CMBRAZAO_SOCIAL->setMinimumContentsLength(30);
    // The search starts on pending bills only, with the first of the two purchase order options
    // marked.
    CHKPENDENTE->setChecked(true);
    CHKPAGO->setChecked(false);
    OPTOC->setChecked(true);
    LBLMPESQUISA_OC->setCursor(Qt::PointingHandCursor);
    LBLMTIPO_OC->setCursor(Qt::PointingHandCursor);
    LBLmItemOCC->setCursor(Qt::PointingHandCursor);
    LBLMFIN_EMPRESA->setCursor(Qt::PointingHandCursor);
}

// Connects the buttons, the two menu actions and the Enter key of the number box, then leaves the
// other connections to the four methods called at the end. It must run once per screen: a second
// call would connect every handler again and each click would act twice.
void FINANCEIRO_FRMCAMBIO::ligar()
{
    // Wraps a button's action in guardar with its tag and name. The strings and the action are
    // captured by value because the connection outlives this method, and passing this as context
    // ends the connection with the screen.
    auto clique = [this](QPushButton *b, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        connect(b, &QPushButton::clicked, this, [this, t, n, acao] { guardar(t, n, acao); });
    };
    clique(BTSAIR, "F-0430-00102", "BTSAIR_Click", [this] { BTSAIR_Click(); });
    clique(BTCANCELAR, "F-0430-00101", "BTCancel_Click", [this] { BtCancelar_Click(); });
    clique(BTAJUDA, "F-0430-00100", "BTAJUDA_Click", [this] { BTAJUDA_Click(); });
    clique(BtConfirmar, "F-0430-00102", "BTSAIR_Click", [this] {
        // The mode word comes first, then the check; the screen moves on to picking bills only
        // when consistir() accepts.
        LBLPROCESSO = modo::DESCONTAR.toString();
        if (consistir())
            reiniciarEm(modo::AD_FATURA);
    });
    // Goes to the concluding mode with no check of its own, the same mode a refused closing
    // returns to.
    clique(BtConcluir, "F-0430-00006", "BtConcluir_Click", [this] { reiniciarEm(modo::CONCLUIR); });
    clique(BTPESQUISAR, "F-0430-00102", "BTSAIR_Click", [this] {
        LBLTIPO = QStringLiteral("CREDITO");
        ui::lembrarFiltrosDaPesquisa(this);
        // The nested guardar gives a fault in loading the list the loader's own tag and name
        // instead of the button's.
        guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDFATURA"),
                [this] { CARREGAR_GRIDFATURA_DISPONIVEL(); });
        // Whatever the search found, the result frame is shown after it.
        FRARESULTADO->show();
    });
    clique(BTCANCELAR_TITULO, "F-0430-00001", "BTCANCELASEL_Click", [this] {
        // Swaps the list for the detail; BTCANCELASEL below makes the opposite swap.
        FRARESULTADO->hide();
        FRARESULTADO_SEL->show();
    });
    // Back from the detail to the list; the bordero's tab waits for the next change of it.
    clique(BTCANCELASEL, "F-0430-00001", "BTCANCELASEL_Click", [this] {
        // The bills tab is made visible before it becomes the current one at the end, as a hidden
        // tab cannot be shown to the user.
        mostrarAba(aba::FATURAS, true);
        FRARESULTADO->show();
        mostrarAba(aba::TITULOS_SEL, false);
        FRARESULTADO_SEL->hide();
        TABGERAL->setCurrentIndex(aba::FATURAS);
    });
    // The four context buttons differ only in the word given to entrarContexto, as do the two menu
    // actions below, so that word must match what entrarContexto expects.
    clique(BTDESCONTO, "D-0157-00100", "BTDESCONTO_Click", [this] { entrarContexto(QStringLiteral("DESCONTO")); });
    clique(BTFACTORYNG, "D-0157-00100", "BTFACTORYNG_Click ", [this] { entrarContexto(QStringLiteral("FACTORY")); });
    clique(BTMOEDA, "D-0157-00100", "BTMOEDA_Click ", [this] { entrarContexto(QStringLiteral("CAMBIO MOEDA")); });
    clique(BTCONTA, "D-0157-00100", "BTCONTA_Click ", [this] { entrarContexto(QStringLiteral("CONTA CAMBIO")); });
    clique(BTCOTACAO, "F-0046-00107", "BtCotacao_Click", [this] {
        LBLPROCESSO = modo::INDICE.toString();
        aberturas::abrirCadastroMoeda(sessao(), moedaPadrao_, this);
    });
    connect(MNU_REIMPRIMIR, &QAction::triggered, this, [this] {
        guardar(QStringLiteral("F-518-00544"), QStringLiteral("MNU_REIMPRIMIR_Click"),
                [this] { entrarContexto(QStringLiteral("REIMPRIMIR")); });
    });
    connect(MNU_ESTORNAR, &QAction::triggered, this, [this] {
        guardar(QStringLiteral("F-518-00544"), QStringLiteral("MNU_ESTORNAR_Click"),
                [this] { entrarContexto(QStringLiteral("ESTORNAR")); });
    });
    // Key 13 is Enter: it runs the number search and returns true to mark the key as handled. Any
    // other key returns false and goes on to the box as usual.
    ui::eventos::regraTecla(TXTNUMERO, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        guardar(QStringLiteral("F-0233-00015"), QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
        return true;
    });
    ligarOperacao();
    ligarPesquisa();
    ligarTitulo();
    ligarBordero();
}

} // namespace arv::lancamentos
