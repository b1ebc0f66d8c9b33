/*
 * Looks up a purchase order by its own number or by the supplier order's, and shows its supplier,
 * payment, items and payment forecast. The opener's word filters the steps offered; a chosen step
 * asks for the number, and the SEL mode checks it and loads the order. Two texts steer nearly
 * everything: LBLPROCESSO holds the mode and LBLPSE the step. Labels also carry data between
 * methods: consistirNumero leaves the order number in LBLNROCF, MOSTRAR_DADOS reads it and fills
 * LBLNRPCFOR, and carregarItens takes its number from there. The check therefore has to run before
 * the load.
 */
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"
#include "purchasing/purchase_requests/manutencao_compra_calculos.h"
#include "purchasing/purchase_requests/manutencao_compra_dados.h"
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include <array>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;
using namespace cmer;

namespace {

using A = ui::Grade::Alinhamento;

// carregarItens pushes its values by position in this same order, so a column added, moved or
// removed here needs the same change there. The array size must follow too: a size larger than the
// list leaves blank columns at the end.
constexpr std::array<ui::Grade::Cabecalho, 13> kItens{{
    {u"ITEM", 600, A::CentroCentro},          {u"NR PCFOR", 1200, A::CentroCentro},
    {u"PARTNUMBER", 1500, A::EsquerdaCentro}, {u"CODIGO", 800, A::EsquerdaCentro},
    {u"DESCRIÇÃO DO ITEM", 4500, A::CentroCentro}, {u"QTDE", 1200, A::CentroCentro},
    {u"VL.UNITARIO", 1200, A::CentroCentro},  {u"VL.TOTAL", 1200, A::CentroCentro},
    {u"MOEDA", 1200, A::CentroCentro},        {u"CFMO", 1000, A::CentroCentro},
    {u"uCOM", 700, A::CentroCentro},          {u"orig", 500, A::CentroCentro},
    {u"NCM", 1000, A::CentroCentro},
}};

// Filled by position in carregarPrevisao. ITEM is a running number made there and not a stored
// value.
constexpr std::array<ui::Grade::Cabecalho, 5> kPrevisao{{
    {u"ITEM", 600, A::CentroCentro},
    {u"PARCELA", 1200, A::CentroCentro},
    {u"DATA PREVISAO", 1500, A::CentroCentro},
    {u"VALOR PREVISTO", 1800, A::EsquerdaCentro},
    {u"OPERAÇÃO FINANCEIRA", 2600, A::CentroCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 8> kDuplicata{{
    {u"NR_FATURA", 1000, A::CentroCentro},
    {u"PARCELA", 1000, A::Geral},
    {u"nDup", 1200, A::CentroCentro},
    {u"VENCIMENTO", 1200, A::CentroCentro},
    {u"VALOR FATURA", 2500, A::CentroCentro},
    {u"TIPO OP.FINANCEIRA", 2500, A::CentroCentro},
    {u"FORMA OP.FINANCEIRA", 2500, A::CentroCentro},
    {u"OPERAÇÃO FINANCEIRA", 2500, A::CentroCentro},
}};

// The order's values sit in sunken panels, as the old value boxes, and may be copied.
constexpr kit::Rotulo kCampo{.moldura = kit::Moldura::Afundada, .largura = 60, .selecionavel = true};

// Caption and field(s) on one row of a frame's grid.
void campo(QGridLayout *g, int linha, int coluna, const QString &legenda, QWidget *c1, QWidget *c2 = nullptr)
{
    // The caption takes the given column and the field the next one, so two pairs on a row use
    // columns 0 and 2.
    g->addWidget(kit::legenda(nullptr, legenda), linha, coluna);
    if (!c2) {
        g->addWidget(c1, linha, coluna + 1);
        return;
    }
    // With two fields the first is a short code, capped at 90 pixels, and the second takes the
    // rest of the width.
    auto *h = new QHBoxLayout;
    c1->setMaximumWidth(90);
    h->addWidget(c1);
    h->addWidget(c2, 1);
    g->addLayout(h, linha, coluna + 1);
}

// Typed characters choose nothing in the reason list: a reason is picked from it.
class SemDigitacao final : public QObject {
public:
    using QObject::QObject;

protected:
    // Swallows a key press whose text starts with a printable character, a space included. Arrows,
    // Tab and Enter carry no printable text and pass through, so the list can still be worked from
    // the keyboard.
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(e)->text().isEmpty()
            && static_cast<QKeyEvent *>(e)->text().at(0).isPrint())
            return true;
        return QObject::eventFilter(alvo, e);
    }
};

QString valorDe(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna);
}

} // namespace

// The words are data as well as text: LBLOUTROFORM keeps the result, and the step list is filtered
// by it. A value outside the enum gives an empty text.
QString textoPalavra(PalavraCmer p)
{
    switch (p) {
    case PalavraCmer::Estornar: return QStringLiteral("ESTORNAR");
    case PalavraCmer::Reparo: return QStringLiteral("REPARO");
    case PalavraCmer::Reimprimir: return QStringLiteral("REIMPRIMIR");
    }
    return {};
}

// The order of the three calls matters: construirBotoes lays out frames that construirAbas
// creates, and ligar needs the widgets of both. No order data is read here; the opener starts the
// screen with INICIAR_TELA.
COMPRA_FRMSOLICITACOMPRA_CMER::COMPRA_FRMSOLICITACOMPRA_CMER(const db::Sessao &sessao, PalavraCmer palavra,
                                                             QWidget *pai)
    : ui::Tela(u'P', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"));
    setWindowTitle(QStringLiteral("CMER  SOLICITAÇÃO DE COMPRA"));
    // The opener's word stays for the screen's whole life.
    LBLOUTROFORM = textoPalavra(palavra);
    construirAbas();
    construirBotoes();
    ligar();
    // 12000 by 9000 twips at the top left corner.
    move(0, 0);
    // A twip is 1/1440 of an inch, so the nominal size is about 8.3 by 6.25 inches.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Builds the option frame, the number entry and the six tab pages. The page frames are created
// without a parent and get one when the loop at the end puts each into its page.
void COMPRA_FRMSOLICITACOMPRA_CMER::construirAbas()
{
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    auto *opcao = new QGridLayout(FRAOPCAO);
    // CMBSEL is not created here: it comes with the base screen and moves into this frame when the
    // layout takes it.
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 2);
    opcao->setColumnStretch(0, 3);
    opcao->setColumnStretch(1, 1);
    CMBSEL->setMinimumContentsLength(40);

    FRADADOS = kit::quadro(corpo(), "FRADADOS", QStringLiteral("INFORME O NUMERO E TECLE ENTER"));
    LBLMOSTRAR = kit::rotulo(FRADADOS, "LBLMOSTRAR");
    TXTNUMERO = kit::caixa(FRADADOS, "TXTNUMERO");
    // Nine digits reach 999999999 at most, which still fits a 32-bit integer; consistirNumero
    // relies on that when it reads the order number with toInt.
    TXTNUMERO->setMaxLength(9);
    ui::filtros::somenteDigitos(TXTNUMERO);
    auto *ld = new QHBoxLayout(FRADADOS);
    ld->addWidget(LBLMOSTRAR);
    ld->addWidget(TXTNUMERO);
    ld->addStretch(1);

    GRIDDADOS = nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");

    // 0 "Razão Social": the supplier.
    FRARAZAOSOCIAL = kit::quadro(nullptr, "FRARAZAOSOCIAL", QStringLiteral("FORNECEDOR"));
    auto *g0 = new QGridLayout(FRARAZAOSOCIAL);
    // Each entry pairs the address of a label member with its object name, and the loop creates
    // the label and stores it in the member. This has to come before the campo calls, which lay
    // out the finished labels.
    const std::pair<QLabel **, const char *> razao[] = {
        {&LBLCRS, "LBLCRS"}, {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL"}, {&LBLCMZ, "LBLCMZ"}, {&LBLCLASSE, "LBLCLASSE"}};
    for (const auto &[membro, nome] : razao)
        *membro = kit::valor(FRARAZAOSOCIAL, nome, kCampo);
    campo(g0, 0, 0, QStringLiteral("RAZÃO SOCIAL"), LBLCRS, LBLRAZAOSOCIAL);
    campo(g0, 1, 0, QStringLiteral("MATRIZ"), LBLCMZ);
    campo(g0, 2, 0, QStringLiteral("CLASSE"), LBLCLASSE);
    g0->setColumnStretch(1, 1);
    // The empty row after the last field takes the spare height, so the fields stay together at
    // the top.
    g0->setRowStretch(3, 1);

    // 1 "Ordem de Compra": the order with its payment and statistics.
    FRAOCF = kit::quadro(nullptr, "FRAOCF", QStringLiteral("ORDEM DE COMPRA"));
    auto *g1 = new QGridLayout(FRAOCF);
    // A label laid out below needs an entry in this table; otherwise its member would not point to
    // a widget when campo uses it.
    const std::pair<QLabel **, const char *> ordem[] = {
        {&LBLNROCF, "LBLNROCF"}, {&LBLORDEMCOMPRA, "LBLORDEMCOMPRA"}, {&LBLVALOROC, "LBLVALOROC"}, {&LBLGRD, "LBLGRD"},
        {&LBLGRUPODESPESA, "LBLGRUPODESPESA"}, {&LBLcGD, "LBLcGD"}, {&LBLGASTO, "LBLGASTO"}, {&LBLTPD, "LBLTPD"},
        {&LBLTIPODEDESPESA, "LBLTIPODEDESPESA"}, {&LBLCCC, "LBLCCC"}, {&LBLCENTROCUSTO, "LBLCENTROCUSTO"},
        {&LBLPRAZOVAL, "LBLPRAZOVAL"}, {&LBLDATAVALIDADE, "LBLDATAVALIDADE"}, {&LBLTIPOPAGAMENTO, "LBLTIPOPAGAMENTO"},
        {&LBLFORMAPAGAMENTO, "LBLFORMAPAGAMENTO"}, {&LBLOPFI, "LBLOPFI"}, {&LBLPAGAMENTO, "LBLPAGAMENTO"},
        {&LBLPRAZOOPFI, "LBLPRAZOOPFI"}, {&LBLTPAR, "LBLTPAR"}};
    for (const auto &[membro, nome] : ordem)
        *membro = kit::valor(FRAOCF, nome, kCampo);
    campo(g1, 0, 0, QStringLiteral("NR OCF"), LBLNROCF, LBLORDEMCOMPRA);
    campo(g1, 0, 2, QStringLiteral("VALOR OC  R$"), LBLVALOROC);
    campo(g1, 1, 0, QStringLiteral("GRUPO DESPESA"), LBLGRD, LBLGRUPODESPESA);
    campo(g1, 1, 2, QStringLiteral("GASTO"), LBLcGD, LBLGASTO);
    campo(g1, 2, 0, QStringLiteral("TIPO DE DESPESA"), LBLTPD, LBLTIPODEDESPESA);
    campo(g1, 2, 2, QStringLiteral("CENTRO DE CUSTO"), LBLCCC, LBLCENTROCUSTO);
    campo(g1, 3, 0, QStringLiteral("PRAZO VALIDADE"), LBLPRAZOVAL);
    campo(g1, 3, 2, QStringLiteral("DATA VALIDADE"), LBLDATAVALIDADE);
    campo(g1, 4, 0, QStringLiteral("TIPO PAGAMENTO"), LBLTIPOPAGAMENTO);
    campo(g1, 4, 2, QStringLiteral("FORMA PAGAMENTO"), LBLFORMAPAGAMENTO);
    campo(g1, 5, 0, QStringLiteral("PAGAMENTO"), LBLOPFI, LBLPAGAMENTO);
    // Built by hand and kept in a member, because MOSTRAR_DADOS hides this caption together with
    // its two values when the order is not paid in instalments.
    LBLMPRAZOOPFI = kit::legenda(FRAOCF, QStringLiteral("PRAZO OPFI -PARCELAS"), "LBLMPRAZOOPFI");
    g1->addWidget(LBLMPRAZOOPFI, 5, 2);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLPRAZOOPFI, 1);
    prazo->addWidget(LBLTPAR);
    g1->addLayout(prazo, 5, 3);
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(3, 1);
    g1->setRowStretch(6, 1);

    // 2 "PCFOR ": the supplier order.
    FRAPCFOR = kit::quadro(nullptr, "FRAPCFOR", QStringLiteral("PEDIDO AO FORNECEDOR"));
    auto *g2 = new QGridLayout(FRAPCFOR);
    const std::pair<QLabel **, const char *> pedido[] = {
        {&LBLNRPCFOR, "LBLNRPCFOR"}, {&LBLTIPOCOMPRA, "LBLTIPOCOMPRA"}, {&LBLTE, "LBLTE"},
        {&LBLTIPODEESTOQUE, "LBLTIPODEESTOQUE"}, {&LBLVENDEDOR, "LBLVENDEDOR"}, {&LBLPEDIDOFORN, "LBLPEDIDOFORN"},
        {&LBLDTPEDFORN, "LBLDTPEDFORN"}, {&LBLPRAZO, "LBLPRAZO"}, {&LBLDTPRAZO, "LBLDTPRAZO"},
        {&LBLOBSERVACAO, "LBLOBSERVACAO"}, {&LBLPCFOR_EMITOPOR, "LBLPCFOR_EMITOPOR"}};
    for (const auto &[membro, nome] : pedido)
        *membro = kit::valor(FRAPCFOR, nome, kCampo);
    campo(g2, 0, 0, QStringLiteral("NR PCFOR"), LBLNRPCFOR);
    campo(g2, 0, 2, QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    campo(g2, 1, 0, QStringLiteral("TIPO DE ESTOQUE"), LBLTE, LBLTIPODEESTOQUE);
    campo(g2, 1, 2, QStringLiteral("VENDEDOR"), LBLVENDEDOR);
    campo(g2, 2, 0, QStringLiteral("PEDIDO FORNECEDOR"), LBLPEDIDOFORN);
    campo(g2, 2, 2, QStringLiteral("DATA PEDIDO"), LBLDTPEDFORN);
    campo(g2, 3, 0, QStringLiteral("PRAZO ENTREGA"), LBLPRAZO);
    campo(g2, 3, 2, QStringLiteral("DATA PRAZO"), LBLDTPRAZO);
    // The note and the issuer span three columns, which campo cannot do, so they are placed
    // directly.
    g2->addWidget(kit::legenda(nullptr, QStringLiteral("OBSERVAÇÃO")), 4, 0);
    g2->addWidget(LBLOBSERVACAO, 4, 1, 1, 3);
    LBLOBSERVACAO->setWordWrap(true);
    g2->addWidget(kit::legenda(nullptr, QStringLiteral("EMITIDO POR")), 5, 0);
    g2->addWidget(LBLPCFOR_EMITOPOR, 5, 1, 1, 3);
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(3, 1);
    g2->setRowStretch(6, 1);

    // 3 "Produto(s)": the supplier order's items and the forecast awaiting finance.
    FRAPRODUTOS = kit::quadro(nullptr, "FRAPRODUTOS", QStringLiteral("PRODUTO(S)"));
    GRIDRELDADOS = nomeado(new ui::Grade(FRAPRODUTOS), "GRIDRELDADOS");
    GRIDPCX = nomeado(new ui::Grade(FRAPRODUTOS), "GRIDPCX");
    auto *g3 = new QGridLayout(FRAPRODUTOS);
    g3->addWidget(GRIDRELDADOS, 0, 0, 1, 4);
    const std::pair<QLabel **, const char *> itens[] = {
        {&LBLTOTALITEMS, "LBLTOTALITEMS"}, {&LBLTOTALSUBITEMS, "LBLTOTALSUBITEMS"}};
    for (const auto &[membro, nome] : itens)
        *membro = kit::valor(FRAPRODUTOS, nome, kCampo);
    campo(g3, 1, 0, QStringLiteral("TOTAL ITEMS"), LBLTOTALITEMS);
    campo(g3, 1, 2, QStringLiteral("TOTAL SUB-ITEMS"), LBLTOTALSUBITEMS);
    g3->addWidget(kit::legenda(nullptr, QStringLiteral("PREVISÃO DE PAGAMENTO")), 2, 0, 1, 4);
    g3->addWidget(GRIDPCX, 3, 0, 1, 4);
    g3->setRowStretch(0, 3);
    g3->setRowStretch(3, 2);
    // Headers are set now so that the grids have their columns before a load; each load builds
    // them again from the same tables.
    GRIDRELDADOS->definirCabecalhos(kItens);
    GRIDPCX->definirCabecalhos(kPrevisao);

    // 4 "Manutenção".
    FRAMANUTENCAO = kit::quadro(nullptr, "FRAMANUTENCAO", QStringLiteral("ALTERAR O FORNECEDOR"));

    // 5 "Estorno".
    FRAESTORNAR = kit::quadro(nullptr, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"));
    CMBJUSTIFICATIVA = kit::lista(FRAESTORNAR, "CMBJUSTIFICATIVA");
    // The filter is a child of the list it watches, so it is deleted along with it.
    CMBJUSTIFICATIVA->installEventFilter(new SemDigitacao(CMBJUSTIFICATIVA));
    TXTJUSTIFICATIVA = kit::texto(FRAESTORNAR, "TXTJUSTIFICATIVA");
    // The text is held to 255 characters and put in capitals while it is typed, so
    // consistirEstorno only has to test that something is there.
    ui::filtros::limitar(TXTJUSTIFICATIVA, 255);
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    LBLMSGESTORNO = kit::legenda(
        FRAESTORNAR,
        QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS "
                       ",CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM "
                       "REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE "
                       "ESTORNO E TECLE ESTORNAR"),
        "LBLMSGESTORNO",
        {.quebra = true});
    CHKESTORNO = kit::marca(FRAESTORNAR, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"));
    // Though it sits inside the reversal frame, this button is hidden by MOSTRAR_BOTOES along with
    // those of the bottom row.
    BTESTORNAR = kit::botao(FRAESTORNAR, "BTESTORNAR", QStringLiteral("Estornar"));
    auto *g5 = new QGridLayout(FRAESTORNAR);
    g5->addWidget(kit::legenda(nullptr, QStringLiteral("MOTIVO DO ESTORNO")), 0, 0);
    g5->addWidget(CMBJUSTIFICATIVA, 0, 1);
    g5->addWidget(kit::legenda(nullptr, QStringLiteral("JUSTIFICATIVA")), 1, 0, Qt::AlignTop);
    g5->addWidget(TXTJUSTIFICATIVA, 1, 1);
    g5->addWidget(LBLMSGESTORNO, 2, 0, 1, 2);
    auto *confirma = new QHBoxLayout;
    confirma->addWidget(CHKESTORNO);
    confirma->addStretch(1);
    confirma->addWidget(BTESTORNAR);
    g5->addLayout(confirma, 3, 0, 1, 2);
    g5->setColumnStretch(1, 1);

    // The order of this list sets the tab indexes, and mostrarAba addresses tabs by index. A page
    // inserted in the middle shifts the ones after it, so the page constants must be changed with
    // it.
    const std::pair<QGroupBox *, QString> abas[] = {
        {FRARAZAOSOCIAL, QStringLiteral("Razão Social")}, {FRAOCF, QStringLiteral("Ordem de Compra")},
        {FRAPCFOR, QStringLiteral("PCFOR ")},             {FRAPRODUTOS, QStringLiteral("Produto(s)")},
        {FRAMANUTENCAO, QStringLiteral("Manutenção")},    {FRAESTORNAR, QStringLiteral("Estorno")},
    };
    for (const auto &[quadro, legenda] : abas) {
        // Each frame sits in a plain page widget, so a frame can be disabled or hidden while its
        // tab can still be opened.
        auto *pagina = new QWidget;
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(quadro);
        TABGERAL->addTab(pagina, legenda);
    }
}

// Creates the bottom row and then the main layout of the screen. It runs after construirAbas
// because the frames, the grid and the tabs it stacks must already exist.
void COMPRA_FRMSOLICITACOMPRA_CMER::construirBotoes()
{
    auto *linha = new QHBoxLayout;
    BtConcluir = kit::botao(corpo(), "BtConcluir", QStringLiteral("Concluir "));
    BTENCERRARPEDIDO = kit::botao(corpo(), "BTENCERRARPEDIDO", QStringLiteral("&Encerrar Pedido"));
    BTVER = kit::botao(corpo(), "BTVER", QStringLiteral("VER"));
    BtExcluir = kit::botao(corpo(), "BtExcluir", QStringLiteral("EXCLUIR"));
    BTINCLUIR = kit::botao(corpo(), "BTINCLUIR", QStringLiteral("&Incluir"));
    BTLIBERAR = kit::botao(corpo(), "BTLIBERAR", QStringLiteral("&Liberar"));
    BtAbortar = kit::botao(corpo(), "BtAbortar", QStringLiteral("ABORTAR"));
    BtVoltar = kit::botao(corpo(), "BtVoltar", QStringLiteral("&Voltar"));
    BTCARREGARRAZAO = kit::botao(corpo(), "BTCARREGARRAZAO", QStringLiteral("Selecionar Razão"));
    BtAlterar = kit::botao(corpo(), "BtAlterar", QStringLiteral("ALTERAR"));
    BtSalvar = kit::botao(corpo(), "BtSalvar", QStringLiteral("&Salvar"));
    BTREIMPRIMIR = kit::botao(corpo(), "BTREIMPRIMIR", QStringLiteral("Reimprimir"));
    BTPECA = kit::botao(corpo(), "BTPECA", QStringLiteral("&Estoque"));
    for (QPushButton *b : {BtConcluir, BTENCERRARPEDIDO, BTVER, BtExcluir, BTINCLUIR, BTLIBERAR, BtAbortar, BtVoltar,
                           BTCARREGARRAZAO, BtAlterar, BtSalvar, BTREIMPRIMIR, BTPECA})
        linha->addWidget(b);
    // The stretch pushes Cancel, Help and Exit to the right, apart from the action buttons.
    linha->addStretch(1);
    BTCANCELAR = kit::botao(corpo(), "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTAJUDA = kit::botao(corpo(), "BTAJUDA", QStringLiteral("A&JUDA"));
    BTSAIR = kit::botao(corpo(), "BTSAIR", QStringLiteral("&Sair"));
    for (QPushButton *b : {BTCANCELAR, BTAJUDA, BTSAIR})
        linha->addWidget(b);

    // The grid and the tabs share the same stretch, but MOSTRAR_OBJETOS shows only one of them at
    // a time. A hidden widget takes no room, so the visible one fills the height.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRADADOS);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(linha);
}

// ---- Template -------------------------------------------------------------

void COMPRA_FRMSOLICITACOMPRA_CMER::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    LBLENTRFORN = LBLOUTROFORM;
    // The opener's word decides which steps are offered.
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                 LBLENTRFORN, QStringLiteral("PRC"), QString::number(PRC.value_or(0)));
    // No step is preselected, so the user has to choose one.
    CMBSEL->setCurrentIndex(-1);
}

// Clears the entry fields and the step on top of what limparOrdem clears. LBLPSE and PSE hold the
// same step, as text and as number, and are emptied together so that they do not disagree.
void COMPRA_FRMSOLICITACOMPRA_CMER::LIMPAR_CAMPOS()
{
    CMBOPCAO->setCurrentIndex(-1);
    LBLPSE.clear();
    PSE.reset();
    LBLCES.clear();
    limparOrdem();
    LBLNROCF->clear();
    LBLNRPCFOR->clear();
    TXTNUMERO->clear();
    TXTJUSTIFICATIVA->clear();
    CHKESTORNO->setChecked(false);
}

// Clears what belongs to a loaded order but leaves LBLNROCF and LBLNRPCFOR alone. MOSTRAR_DADOS
// calls this first and reads LBLNROCF right after it, so clearing that label here would lose the
// number to load.
void COMPRA_FRMSOLICITACOMPRA_CMER::limparOrdem()
{
    for (QLabel *l : {LBLORDEMCOMPRA, LBLRAZAOSOCIAL, LBLCRS, LBLCMZ, LBLCLASSE, LBLGRD, LBLGRUPODESPESA, LBLcGD,
                      LBLGASTO, LBLTPD, LBLTIPODEDESPESA, LBLCCC, LBLCENTROCUSTO, LBLPRAZOVAL, LBLDATAVALIDADE,
                      LBLVALOROC, LBLTIPOPAGAMENTO, LBLFORMAPAGAMENTO, LBLOPFI, LBLPAGAMENTO, LBLTPAR, LBLPRAZOOPFI,
                      LBLTIPOCOMPRA, LBLTE, LBLTIPODEESTOQUE, LBLVENDEDOR, LBLPEDIDOFORN, LBLDTPEDFORN, LBLPRAZO,
                      LBLDTPRAZO, LBLOBSERVACAO, LBLPCFOR_EMITOPOR, LBLTOTALITEMS, LBLTOTALSUBITEMS})
        l->clear();
    // The freight has no label on screen; these members keep it from the load until
    // consistirAlteracao needs it.
    escolhaFrete_.clear();
    tipoFrete_.clear();
    valorFrete_ = {};
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBOPCAO->clear();
        // consistirNumero compares the chosen entry with these exact texts, so a change of wording
        // has to be made in both places.
        CMBOPCAO->addItems({QStringLiteral("NR OCF"), QStringLiteral("NR PCFOR")});
        CMBOPCAO->setCurrentIndex(0);
    } else if (LBLPROCESSO == ui::modo::SEL) {
        CMBJUSTIFICATIVA->clear();
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The status is the text shown and the CES code travels as the entry's data. The list is
        // read again each time the SEL mode loads, and then starts with nothing chosen.
        for (const db::Linha &l : motivosEstorno(c))
            CMBJUSTIFICATIVA->addItem(l.texto(u"STATUS"), l.texto(u"CES"));
        CMBJUSTIFICATIVA->setCurrentIndex(-1);
        // No reason is chosen after a reload, so the code of an earlier choice must not remain:
        // consistirEstorno takes a filled LBLCES as proof of a choice.
        LBLCES.clear();
    }
}

// Whatever the step, the number is asked for first. The step is kept in LBLPSE because the later
// modes use it to pick buttons and tabs.
QString COMPRA_FRMSOLICITACOMPRA_CMER::modoDoPasso(qint32 pse)
{
    LBLPSE = QString::number(pse);
    return ui::modo::INFORMAR.toString();
}

// Cancel goes back to the choice of step, not to the number entry.
void COMPRA_FRMSOLICITACOMPRA_CMER::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

// Hides the buttons first and then shows those of the current mode and step, so nothing is left
// over from the mode before. In SEL, step 1355 gives Exit, Cancel and Reprint, step 1354 Exit,
// Cancel and Change, and step 1353 only Exit and Cancel. A mode not listed leaves Help alone.
void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTSAIR, BTCANCELAR, BtSalvar, BtAlterar, BTREIMPRIMIR, BTPECA, BtConcluir, BTENCERRARPEDIDO,
                           BTVER, BtExcluir, BTINCLUIR, BTLIBERAR, BtAbortar, BtVoltar, BTCARREGARRAZAO, BTESTORNAR})
        b->hide();
    BTAJUDA->show();
    const QString &m = LBLPROCESSO;
    QList<QPushButton *> mostrar;
    if (m == ui::modo::INICIAR) {
        mostrar = {BTSAIR};
    } else if (m == ui::modo::INFORMAR) {
        mostrar = {BTCANCELAR, BTSAIR};
    } else if (m == ui::modo::SEL) {
        mostrar = {BTSAIR, BTCANCELAR};
        if (LBLPSE == u"1355")
            mostrar.push_back(BTREIMPRIMIR);
        if (LBLPSE == u"1354" || LBLPSE == u"1356")
            mostrar.push_back(BtAlterar);
    } else if (m == ui::modo::ALTERAR) {
        mostrar = {BtSalvar, BTSAIR};
        // Steps 1354 and 1356 may both change an order, but only 1354 gets the stock button.
        if (LBLPSE == u"1354")
            mostrar.push_back(BTPECA);
    }
    for (QPushButton *b : mostrar)
        b->show();
}

// Hiding a tab keeps its index, whereas removing it would renumber the tabs after it.
void COMPRA_FRMSOLICITACOMPRA_CMER::mostrarAba(int aba, bool visivel)
{
    TABGERAL->setTabVisible(aba, visivel);
}

// Sets up the screen for the mode: everything is hidden first, then INICIAR shows the step choice
// with the work list, INFORMAR the number entry, and SEL and ALTERAR the tabs.
void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(FRADADOS), static_cast<QWidget *>(TABGERAL),
                       static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    // The supplier tab stays on in every mode; the others are switched off here and come back only
    // where the mode asks for them.
    mostrarAba(RazaoSocial, true);
    for (int a = Ocf; a <= Estorno; ++a)
        mostrarAba(a, false);

    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
        GRIDDADOS->setMinimumHeight(ui::Grade::twipsParaPixels(2000));
        GRIDDADOS->show();
        guardar(41, QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"),
                [this] { CARREGAR_GRIDFLUXO_TRABALHO(*GRIDDADOS, kPseFluxo, kPseFluxo); });
        GRIDDADOS->show();
    } else if (m == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        CMBOPCAO->show();
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        GRIDDADOS->show();
        // Called directly because CARREGAR_COMBO sets the entry in code, so the screen matches the
        // preset choice without a click.
        CMBOPCAO_Click();
    } else if (m == ui::modo::SEL || m == ui::modo::ALTERAR) {
        const bool sel = m == ui::modo::SEL;
        TABGERAL->show();
        FRARAZAOSOCIAL->show();
        mostrarAba(Ocf, true);
        mostrarAba(Pcfor, true);
        // These two frames only show the order, so they stay disabled in ALTERAR as well as in
        // SEL.
        FRAOCF->setEnabled(false);
        FRAPCFOR->setEnabled(false);
        // The reversal tab appears only when an order is looked up at step 1353.
        if (sel && LBLPSE == u"1353") {
            mostrarAba(Estorno, true);
            FRAESTORNAR->setEnabled(true);
        }
        mostrarAba(Produtos, true);
        // The products can be worked on only in ALTERAR; in SEL they are there to be seen.
        FRAPRODUTOS->setEnabled(!sel);
        TABGERAL->setCurrentIndex(Ocf);
    }
}

// Chooses the check by mode: SEL resolves the number, CONCLUIR tests the reversal and ALTERAR the
// order's data. An empty result means accepted, which is also the answer for every other mode.
std::optional<ui::Inconsistencia> COMPRA_FRMSOLICITACOMPRA_CMER::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::SEL)
        return consistirNumero();
    if (LBLPROCESSO == u"CONCLUIR")
        return consistirEstorno();
    if (LBLPROCESSO == ui::modo::ALTERAR)
        return consistirAlteracao();
    return std::nullopt;
}

// Turns the typed number into an order number in LBLNROCF, where MOSTRAR_DADOS picks it up, and
// then asks whether that order's status allows the step. A supplier order number is translated
// first: if 123 belongs to order 45, LBLNROCF receives 45.
std::optional<ui::Inconsistencia> COMPRA_FRMSOLICITACOMPRA_CMER::consistirNumero()
{
    // Every number starts from nothing: no order of an earlier look-up is shown.
    LBLNROCF->clear();
    // Text that reads as no number (pasted) names no order.
    const std::optional<qint64> numero = db::chaveNumerica(TXTNUMERO->text());
    if (CMBOPCAO->currentText() == u"NR PCFOR") {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // A text that is no number and a number without an order end in the same message.
        const std::optional<qint64> ocf = numero ? ocfDoPcfor(c, *numero) : std::nullopt;
        if (!ocf) {
            LBLNRPCFOR->clear();
            ui::mostrarAviso(db::Aviso{QStringLiteral("NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR "
                                                      "VERIFIQUE O NUMERO DIGITADO"),
                                       {}, db::Aviso::Icone::Informacao}, this);
            // The message is already on screen, so the result only says where the focus goes.
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        }
        LBLNROCF->setText(QString::number(*ocf));
    } else if (CMBOPCAO->currentText() == u"NR OCF" && numero) {
        // Written back from the number and not from the typed text, so "007" becomes "7".
        LBLNROCF->setText(QString::number(*numero));
    }
    // When nothing was resolved, LBLNROCF is still empty and reads as 0, so the status check is
    // asked about order 0 and gives the answer.
    const db::Verificacao v = verificacoes::CONSISTIR_STATUS_OCF(LBLNROCF->text().toInt(), LBLPSE.toInt());
    if (!ui::aceitar(v, this))
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    return std::nullopt;
}

// Asks for three things in turn: a reason in the list, its code in LBLCES and a written
// justification. The first one missing ends the check, so one message is shown at a time.
std::optional<ui::Inconsistencia> COMPRA_FRMSOLICITACOMPRA_CMER::consistirEstorno()
{
    const QString motivo = QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO");
    if (CMBJUSTIFICATIVA->currentText().isEmpty()) {
        // The focus stays where it was: the list only becomes the first stop of Tab.
        ui::MSG(motivo, QString(), this);
        ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    // The text in the list is not enough, as the code is held apart in LBLCES; without it the
    // reason is asked for again.
    if (LBLCES.isEmpty())
        return ui::Inconsistencia{motivo, CMBJUSTIFICATIVA, {}};
    if (TXTJUSTIFICATIVA->toPlainText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"), TXTJUSTIFICATIVA, {}};
    return std::nullopt;
}

// Gathers the order from the labels and the freight members and does not read it again, so it
// depends on MOSTRAR_DADOS having loaded the order first.
std::optional<ui::Inconsistencia> COMPRA_FRMSOLICITACOMPRA_CMER::consistirAlteracao()
{
    // The order's data as shown, and its stored freight.
    DadosAlteracao d;
    d.tipoRazao = QStringLiteral("FORNECEDOR");
    d.vendedor = LBLVENDEDOR->text();
    d.tipoCompra = LBLTIPOCOMPRA->text();
    d.prazoEntrega = LBLPRAZO->text();
    d.prazoValidade = LBLPRAZOVAL->text();
    // A missing date is handed over as the blank date mask, not as an empty text.
    d.dataValidade = LBLDATAVALIDADE->text().isEmpty() ? QStringLiteral("__/__/____") : LBLDATAVALIDADE->text();
    d.escolhaFrete = escolhaFrete_;
    d.tipoFrete = tipoFrete_;
    d.valorFrete = valorFrete_;
    if (const std::optional<db::Aviso> a = CONSISTE_ALTERACAO(d)) {
        ui::mostrarAviso(*a, this);
        // No field is named for the focus, since the checked values are shown in labels and not
        // typed here.
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return std::nullopt;
}

// Loads in a fixed order: old data is cleared, the order is read into the labels, and then the
// items and the forecast are loaded from the numbers those labels hold.
void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_DADOS()
{
    limparOrdem();
    // The supplier order comes with the order read, or there is none: never the items of an earlier one.
    LBLNRPCFOR->clear();
    // Tells an order really found from a number that merely stands on screen; carregarPrevisao
    // needs the difference.
    bool lida = false;
    // Without a number there is no order to show.
    if (!LBLNROCF->text().isEmpty()) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // When no row comes back the labels stay cleared, but LBLNROCF keeps the number that was
        // looked for.
        if (const std::optional<db::Linha> o = lerOrdem(c, LBLNROCF->text().toLongLong())) {
            lida = true;
            const db::Linha &l = *o;
            LBLNROCF->setText(valorDe(l, u"NR_OCF"));
            LBLORDEMCOMPRA->setText(valorDe(l, u"OCF"));
            LBLRAZAOSOCIAL->setText(valorDe(l, u"RAZAO_SOCIAL"));
            LBLCRS->setText(valorDe(l, u"CRS"));
            LBLCMZ->setText(valorDe(l, u"CMZ"));
            LBLCLASSE->setText(valorDe(l, u"CLASSE"));
            LBLGRD->setText(valorDe(l, u"GRD"));
            LBLGRUPODESPESA->setText(valorDe(l, u"GRUPO_DESPESA"));
            LBLcGD->setText(valorDe(l, u"cGD"));
            LBLGASTO->setText(valorDe(l, u"NOME_GASTO"));
            LBLTPD->setText(valorDe(l, u"TPD"));
            LBLTIPODEDESPESA->setText(valorDe(l, u"NOME_DESPCOD"));
            LBLCCC->setText(valorDe(l, u"CCC"));
            LBLCENTROCUSTO->setText(valorDe(l, u"CENTRO_CUSTO"));
            LBLPRAZOVAL->setText(valorDe(l, u"PRAZO_ENTREGA"));
            LBLDATAVALIDADE->setText(grades::data(l, u"DT_PRZ"));
            LBLVALOROC->setText(grades::dinheiro(l, u"vOCF"));
            LBLTIPOPAGAMENTO->setText(valorDe(l, u"TIPO_OPFI"));
            LBLFORMAPAGAMENTO->setText(valorDe(l, u"FORMA_OPFI"));
            LBLOPFI->setText(valorDe(l, u"OPFI"));
            LBLPAGAMENTO->setText(valorDe(l, u"OPERACAO_FINANCEIRA"));
            LBLTPAR->setText(valorDe(l, u"TPAR"));
            LBLPRAZOOPFI->setText(valorDe(l, u"PRAZO_OPFI"));
            // The term and the number of instalments mean something only for an order paid in
            // instalments, so caption and values are shown or hidden together.
            const bool parcelado = LBLTIPOPAGAMENTO->text() == u"PARCELADO";
            for (QLabel *p : {LBLMPRAZOOPFI, LBLPRAZOOPFI, LBLTPAR})
                p->setVisible(parcelado);
            // carregarItens takes its number from this label, so it has to be filled before the
            // items are loaded; left empty, no items are read.
            LBLNRPCFOR->setText(valorDe(l, u"NR_PCFOR"));
            LBLTIPOCOMPRA->setText(valorDe(l, u"TIPO_CPRA"));
            LBLTE->setText(valorDe(l, u"TE"));
            LBLTIPODEESTOQUE->setText(valorDe(l, u"NOME_ESTOQUE"));
            LBLVENDEDOR->setText(valorDe(l, u"NOME_VENDEDORFOR"));
            LBLPEDIDOFORN->setText(valorDe(l, u"PEDIDO_FOR"));
            LBLDTPEDFORN->setText(grades::data(l, u"DT_PEDFOR"));
            LBLPRAZO->setText(valorDe(l, u"PRAZO_ENTREGA"));
            LBLDTPRAZO->setText(grades::data(l, u"DT_PRZ"));
            LBLOBSERVACAO->setText(valorDe(l, u"OBSERVACAO"));
            // Joins the name, date and time with hyphens and leaves out a missing date or time
            // with its hyphen. The time is cut to five characters: 14:30:59 becomes 14:30.
            QString emitido = valorDe(l, u"NOME");
            const QString data = grades::data(l, u"DT_EM");
            if (!data.isEmpty())
                emitido += u'-' + data;
            if (!l.nulo(u"HR_EM"))
                emitido += u'-' + valorDe(l, u"HR_EM").left(5);
            LBLPCFOR_EMITOPOR->setText(emitido);
            escolhaFrete_ = valorDe(l, u"CONTA_FRETE");
            tipoFrete_ = valorDe(l, u"NOME_FRETE");
            // A freight without a value counts as zero.
            valorFrete_ = l.dinheiro(u"vTotFRETE").value_or(texto::Dinheiro());
        }
    }
    // Each load that finds nothing says so: an order with neither items nor
    // forecast tells it twice.
    const auto nenhum = [this] {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
        CMBSEL->setCurrentIndex(-1);
    };
    // Items and forecast are guarded apart, each under its own tag, so a failure in the first does
    // not keep the second from loading.
    guardar(37, QStringLiteral("CARREGAR_GRIDRELDADOS"), [&] {
        if (!carregarItens())
            nenhum();
    });
    guardar(39, QStringLiteral("CARREGAR_GRIDFIN_OCF_PREVISAO"), [&] {
        if (!carregarPrevisao(lida))
            nenhum();
    });
}

// Fills the item grid and its totals, and returns false when there is nothing to show. The grid is
// built anew before the first test, so the rows of an earlier order are gone even when the method
// leaves early.
bool COMPRA_FRMSOLICITACOMPRA_CMER::carregarItens()
{
    GRIDRELDADOS->montarDeNovo(kItens);
    GRIDRELDADOS->show();
    if (LBLNRPCFOR->text().isEmpty())
        return false;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = itensDoPcfor(c, LBLNRPCFOR->text().toLongLong());
    if (r.vazio())
        return false;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        QString qtde;
        // A quantity that is null or cannot be read leaves its cell blank and does not show as
        // zero.
        if (const std::optional<texto::Decimal> q = texto::Decimal::doBanco(l.texto(u"QTDE")); q && !l.nulo(u"QTDE"))
            qtde = q->textoSimples();
        linhas.push_back({valorDe(l, u"ITEM"), valorDe(l, u"NR_PCFOR"), valorDe(l, u"PARTNUMBER"), valorDe(l, u"CODIGO"),
                          valorDe(l, u"NOME_PRODUTO"), qtde, grades::dinheiro(l, u"vCPRA"),
                          grades::dinheiro(l, u"vStoCPRA"), valorDe(l, u"MOEDA_ORIGINAL"), grades::cambio(l, u"CFMO"),
                          valorDe(l, u"uCOM"), valorDe(l, u"orig"), valorDe(l, u"NCM")});
    }
    GRIDRELDADOS->adicionarLinhas(linhas);
    // Counts rows and not quantities: three rows of ten pieces each give 3 here.
    LBLTOTALITEMS->setText(QString::number(linhas.size()));
    // The sub-items as the order viewer counts them: a whole number after each item.
    LBLTOTALSUBITEMS->setText(QString::number(totalizarPcfor(r).quantidadeInteira));
    return true;
}

// An order deleted elsewhere since its number was taken has no forecast to show,
// though its rows still stand: finance would act on them under a gone order.
bool COMPRA_FRMSOLICITACOMPRA_CMER::carregarPrevisao(bool ordemLida)
{
    // As with the items, the grid is emptied before the tests, so a missing order leaves no old
    // forecast on screen.
    GRIDPCX->montarDeNovo(kPrevisao);
    if (!ordemLida || LBLNROCF->text().isEmpty())
        return false;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = cmer::previsaoAguardando(c, LBLNROCF->text().toLongLong());
    if (r.vazio())
        return false;
    std::vector<QStringList> linhas;
    // Numbers the rows from 1 in the order they are read; the number exists only in the grid.
    int n = 0;
    for (const db::Linha &l : r)
        linhas.push_back({QString::number(++n), valorDe(l, u"PARCELA"), grades::data(l, u"DT_PCX"),
                          grades::dinheiro(l, u"vPCX"), valorDe(l, u"OPERACAO_FINANCEIRA")});
    GRIDPCX->adicionarLinhas(linhas);
    GRIDPCX->show();
    return true;
}

// Gives the grid passed in the invoice columns and shows it without rows. The grid belongs to the
// caller.
void COMPRA_FRMSOLICITACOMPRA_CMER::AJUSTAR_GRIDDUPLICATA(ui::Grade &grade)
{
    grade.montarDeNovo(kDuplicata);
    grade.show();
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFATURA(ui::Grade &grade)
{
    AJUSTAR_GRIDDUPLICATA(grade);
}

// Creates, starts and shows the screen, in that order: INICIAR_TELA prepares the first mode before
// the screen opens. The screen deletes itself on closing, so tela must not be used after
// abrirModal.
void abrirSolicitacaoCompraCmer(const db::Sessao &sessao, PalavraCmer palavra, QWidget *pai)
{
    auto *tela = new COMPRA_FRMSOLICITACOMPRA_CMER(sessao, palavra, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
