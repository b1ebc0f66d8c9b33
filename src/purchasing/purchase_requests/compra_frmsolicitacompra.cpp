/*
 * Builds the purchase-request screen and runs it as a set of modes. LBLPROCESSO names the current
 * mode; modoDoPasso derives it from the chosen step, CONSISTE checks the fields that mode needs,
 * and MOSTRAR_OBJETOS with MOSTRAR_BOTOES_TELA opens its pages and buttons. The labels are the
 * working store as well as the display: codes such as LBLIDtSCPRA, LBLDOE and LBLnScpra are
 * written in one method and read back as numbers in another. The title in LBLOUTROFORM selects the
 * procedure and its option list, so it has to be set before IDENTIFICAR_FORMULARIO runs. A
 * looked-up request passes through MOSTRAR_DADOS, which loads its header and then its items.
 */
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"

#include "checks/pedidos.h"
#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "core/ui/superficie.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace arv::compras {

namespace kit = ui::kit;

using ui::nomeado;

namespace {

constexpr qint32 kCfs = 30;
// The order matters: CARREGAR_COMBO preselects index 0, so NORMAL has to stay first to remain the
// default urgency.
const QStringList kUrgencias = {QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")};

// Error tags of this screen's own procedures.
constexpr int IDENTIFICAR_OUTROFORMULARIO_ = 43;
// The item list's tags 30 and 31, the row adjustment's 28 and the menu's 21 to 23 are written
// directly at their guardar calls, so a new tag has to be checked against those as well.
constexpr int CARREGAR_GRIDSCPRA_ = 29;

// The request's values sit in sunken panels, as the old value boxes.
constexpr kit::Rotulo kCampo{.moldura = kit::Moldura::Afundada, .largura = 60};

// A field takes two grid columns, the caption in coluna and the value beside it; vao widens the
// value alone. With coluna 0 and vao 3 the caption is in column 0 and the value covers 1 to 3, so
// the next caption on that row can start at column 4, as the item maintenance does with DESCRIÇÃO
// and QTDE.
void adicionarCampo(QGridLayout *g, int linha, int coluna, const QString &legenda, QWidget *campo, int vao = 1)
{
    // The caption is created without a parent; the widget the grid is installed on adopts it and
    // deletes it later.
    g->addWidget(kit::legenda(nullptr, legenda), linha, coluna);
    g->addWidget(campo, linha, coluna + 1, 1, vao);
}

} // namespace

// The pages have to be built before the buttons, because construirBotoes places FRAOPCAO and
// TABGERAL in the root layout. ligar comes after both, when the widgets exist.
COMPRA_FRMSOLICITACOMPRA::COMPRA_FRMSOLICITACOMPRA(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
    : ui::Tela(u'P', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"));
    // Kept as plain text and not just as a caption: IDENTIFICAR_FORMULARIO compares it to choose
    // the procedure, and the context menu later overwrites it with its own word.
    LBLOUTROFORM = titulo;
    construirPaginas();
    construirBotoes();
    ligar();
    // These four hold short codes next to a stretching description, so the width cap leaves the
    // room in the row to the name.
    for (QLabel *codigo : {LBLIDtSCPRA, LBLDOE, LBLCODESTQ, LBLCFSCPRA})
        codigo->setMaximumWidth(70);
    // 12000 by 9000 twips at the top left corner.
    move(0, 0);
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Creates the widgets of each page once; the modes later only show, hide and enable them. CMBSEL
// is placed here but not created here, so it must already exist when this runs.
void COMPRA_FRMSOLICITACOMPRA::construirPaginas()
{
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    auto *opcao = new QVBoxLayout(FRAOPCAO);
    auto *acao = new QHBoxLayout;
    acao->addWidget(CMBSEL, 1);
    opcao->addLayout(acao);
    opcao->addWidget(LBLAJUDA);
    CMBSEL->setMinimumContentsLength(40);

    // The order of the addTab calls below fixes the page numbers: SCpra 0, Produtos 1, Posição 2,
    // Compra 3, Recebimento 4, Estoque 5, Pesquisa 6, Resultado 7, Informação 8. The page
    // constants used by MOSTRAR_OBJETOS are tab indexes, so a page inserted in the middle would
    // make the modes open the wrong ones.
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");

    // SCpra: the request header.
    FRAPEDIDOCPRA = kit::quadro(nullptr, "FRAPEDIDOCPRA", QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    auto *g = new QGridLayout(FRAPEDIDOCPRA);
    // Each entry pairs the address of a member pointer with the object name its label receives.
    // The same pattern serves the other groups of value labels below.
    const std::pair<QLabel **, const char *> cabecalho[] = {
        {&LBLnScpra, "LBLnScpra"}, {&LBLIDtSCPRA, "LBLIDtSCPRA"}, {&LBLTIPOSCPRA, "LBLTIPOSCPRA"}, {&LBLDOE, "LBLDOE"},
        {&LBLDEPARTAMENTO, "LBLDEPARTAMENTO"}, {&LBLCODESTQ, "LBLCODESTQ"}, {&LBLTIPODEESTOQUE, "LBLTIPODEESTOQUE"},
        {&LBLCFSCPRA, "LBLCFSCPRA"}, {&LBLCOMPRADOR, "LBLCOMPRADOR"}, {&LBLFC_DT_HR_EM_SCPRA, "LBLFC_DT_HR_EM_SCPRA"}};
    // The assignment goes through the address and fills the class member itself. The labels can
    // therefore be put in a layout only after this loop.
    for (const auto &[membro, nome] : cabecalho)
        *membro = kit::valor(FRAPEDIDOCPRA, nome, kCampo);
    adicionarCampo(g, 0, 0, QStringLiteral("SCPRA"), LBLnScpra);
    // The list shares its cell with LBLTIPOSCPRA. IDENTIFICAR_OUTROFORMULARIO hides the list and
    // shows the label, and CONSISTE looks at the list's visibility to know which of the two to
    // check.
    CMBTIPOSCPRA = kit::lista(FRAPEDIDOCPRA, "CMBTIPOSCPRA");
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(LBLIDtSCPRA);
    tipo->addWidget(LBLTIPOSCPRA, 1);
    tipo->addWidget(CMBTIPOSCPRA, 1);
    // adicionarCampo takes a single widget, so where a code and its name share one cell the
    // caption and the row layout are added separately, in the same neighbouring columns.
    g->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO SCPRA")), 0, 2);
    g->addLayout(tipo, 0, 3);
    auto *depto = new QHBoxLayout;
    depto->addWidget(LBLDOE);
    depto->addWidget(LBLDEPARTAMENTO, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("DEPARTAMENTO")), 1, 0);
    g->addLayout(depto, 1, 1);
    auto *estoque = new QHBoxLayout;
    estoque->addWidget(LBLCODESTQ);
    estoque->addWidget(LBLTIPODEESTOQUE, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO DE ESTOQUE")), 1, 2);
    g->addLayout(estoque, 1, 3);
    auto *solicitante = new QHBoxLayout;
    solicitante->addWidget(LBLCFSCPRA);
    solicitante->addWidget(LBLCOMPRADOR, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("SOLICITANTE")), 2, 0);
    g->addLayout(solicitante, 2, 1);
    CMBSTATUSSCPRA = kit::lista(FRAPEDIDOCPRA, "CMBSTATUSSCPRA");
    adicionarCampo(g, 2, 2, QStringLiteral("STATUS DO PEDIDO"), CMBSTATUSSCPRA);
    adicionarCampo(g, 3, 0, QStringLiteral("EMISSÃO"), LBLFC_DT_HR_EM_SCPRA, 3);
    TXTJUSTIFICATIVA = kit::texto(FRAPEDIDOCPRA, "TXTJUSTIFICATIVA");
    // The limit must agree with the 255 characters that the caption below announces.
    ui::filtros::limitar(TXTJUSTIFICATIVA, 255);
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("JUSTIFICATIVA PARA COMPRA DOS ITENS -maximo de 255 caracters")),
                 4, 0, 1, 4);
    g->addWidget(TXTJUSTIFICATIVA, 5, 0, 1, 4);
    // Columns 1 and 3 hold the values and take the spare width; the caption columns 0 and 2 keep
    // their natural size.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    FRASUPERVISOR = kit::quadro(nullptr, "FRASUPERVISOR", QStringLiteral("POSIÇÃO DO SUPERVISOR"));
    // The supervisor's position, emptied at each start; nothing fills it and no mode shows it.
    auto *sup = new QHBoxLayout(FRASUPERVISOR);
    const std::pair<QLabel **, const char *> supervisor[] = {
        {&LBLPOSICAO_SUPERVISOR, "LBLPOSICAO_SUPERVISOR"}, {&LBLSUPERVISOR, "LBLSUPERVISOR"},
        {&LBLDATA_SUP, "LBLDATA_SUP"}, {&LBLHR_SUP, "LBLHR_SUP"}, {&LBLCF_GER, "LBLCF_GER"}};
    for (const auto &[membro, nome] : supervisor) {
        *membro = kit::valor(FRASUPERVISOR, nome, kCampo);
        sup->addWidget(*membro);
    }
    FRASUPERVISOR->hide();
    // The page and its frames start without a parent. The layout is installed on p0, so adding a
    // frame hands it to p0, and addTab hands p0 to TABGERAL, which deletes the whole branch with
    // itself. The other pages follow the same chain.
    auto *p0 = new QWidget;
    auto *l0 = new QVBoxLayout(p0);
    l0->addWidget(FRAPEDIDOCPRA);
    l0->addWidget(FRASUPERVISOR);
    l0->addStretch(1);
    TABGERAL->addTab(p0, QStringLiteral("SCpra"));

    // Produtos: the item list and the item maintenance.
    FRAPRODUTOS = kit::quadro(nullptr, "FRAPRODUTOS", QStringLiteral("ITENS DO PEDIDO"));
    GRIDPEDIDO = nomeado(new ui::Grade(FRAPRODUTOS), "GRIDPEDIDO");
    auto *lp = new QGridLayout(FRAPRODUTOS);
    lp->addWidget(GRIDPEDIDO, 0, 0, 1, 4);
    const std::pair<QLabel **, const char *> itens[] = {{&LBLITEMS, "LBLITEMS"}, {&LBLQTDEITEM, "LBLQTDEITEM"}};
    for (const auto &[membro, nome] : itens)
        *membro = kit::valor(FRAPRODUTOS, nome, kCampo);
    adicionarCampo(lp, 1, 0, QStringLiteral("ITENS"), LBLITEMS);
    adicionarCampo(lp, 1, 2, QStringLiteral("QTDE TOTAL"), LBLQTDEITEM);
    FRAREPARO = kit::quadro(nullptr, "FRAREPARO", QStringLiteral("MANUTENÇÃO DO PEDIDO"));
    auto *lr = new QGridLayout(FRAREPARO);
    const std::pair<QLabel **, const char *> reparo[] = {
        {&LBLITEM, "LBLITEM"}, {&LBLCODIGO, "LBLCODIGO"}, {&LBLCODPROD, "LBLCODPROD"},
        {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO"}, {&LBLQTDE, "LBLQTDE"}};
    for (const auto &[membro, nome] : reparo)
        *membro = kit::valor(FRAREPARO, nome, kCampo);
    adicionarCampo(lr, 0, 0, QStringLiteral("ITEM"), LBLITEM);
    adicionarCampo(lr, 0, 2, QStringLiteral("CÓDIGO"), LBLCODIGO);
    adicionarCampo(lr, 0, 4, QStringLiteral("CÓDPROD"), LBLCODPROD);
    adicionarCampo(lr, 1, 0, QStringLiteral("DESCRIÇÃO"), LBLNOMEPRODUTO, 3);
    adicionarCampo(lr, 1, 4, QStringLiteral("QTDE"), LBLQTDE);
    // A frame of its own inside FRAREPARO, so that the new status and quantity can be disabled
    // while the rest of the maintenance stays enabled.
    FRAALTERAR = kit::quadro(FRAREPARO, "FRAALTERAR", QStringLiteral("ALTERAR ITEM"));
    CMBSTATUS_ITEM = kit::lista(FRAALTERAR, "CMBSTATUS_ITEM");
    TXTQTDENOVA = kit::caixa(FRAALTERAR, "TXTQTDENOVA");
    ui::filtros::somenteValor(TXTQTDENOVA);
    // The limit also cuts text set from code: copiarItemSelecionado fills this box from the grid,
    // and a quantity longer than 12 characters would be shortened. TXTQTDE on the Posição page has
    // the same limit and the same source.
    TXTQTDENOVA->setMaxLength(12);
    auto *la = new QHBoxLayout(FRAALTERAR);
    la->addWidget(kit::legenda(nullptr, QStringLiteral("STATUS")));
    la->addWidget(CMBSTATUS_ITEM);
    la->addWidget(kit::legenda(nullptr, QStringLiteral("NOVA QTDE")));
    la->addWidget(TXTQTDENOVA);
    lr->addWidget(FRAALTERAR, 2, 0, 1, 6);
    auto *p1 = new QWidget;
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(FRAPRODUTOS, 1);
    l1->addWidget(FRAREPARO);
    TABGERAL->addTab(p1, QStringLiteral("Produtos"));

    // Posição: the supervisor's position on the selected item.
    FRAPOSICAO_COMPRAS = kit::quadro(nullptr, "FRAPOSICAO_COMPRAS", QStringLiteral("DADOS DO ITEM SELECIONADO"));
    auto *lpc = new QGridLayout(FRAPOSICAO_COMPRAS);
    const std::pair<QLabel **, const char *> posicao[] = {
        {&LBLITEMSEL, "LBLITEMSEL"}, {&LBLCODIGOPECA, "LBLCODIGOPECA"}, {&LBLNOMEPECA, "LBLNOMEPECA"},
        {&LBLQTDSCPRA, "LBLQTDSCPRA"}};
    for (const auto &[membro, nome] : posicao)
        *membro = kit::valor(FRAPOSICAO_COMPRAS, nome, kCampo);
    adicionarCampo(lpc, 0, 0, QStringLiteral("ITEM"), LBLITEMSEL);
    adicionarCampo(lpc, 0, 2, QStringLiteral("CÓDIGO"), LBLCODIGOPECA);
    adicionarCampo(lpc, 1, 0, QStringLiteral("DESCRIÇÃO"), LBLNOMEPECA, 3);
    adicionarCampo(lpc, 2, 0, QStringLiteral("QTDE SCPRA"), LBLQTDSCPRA);
    FRASOLITACPRA = kit::quadro(nullptr, "FRASOLITACPRA", QStringLiteral("INFORME A QTDE DESEJADA "));
    TXTQTDE = kit::caixa(FRASOLITACPRA, "TXTQTDE");
    ui::filtros::somenteValor(TXTQTDE);
    TXTQTDE->setMaxLength(12);
    CMBSTATUS = kit::lista(FRASOLITACPRA, "CMBSTATUS");
    auto *ls = new QHBoxLayout(FRASOLITACPRA);
    ls->addWidget(kit::legenda(nullptr, QStringLiteral("QTDE")));
    ls->addWidget(TXTQTDE);
    ls->addWidget(kit::legenda(nullptr, QStringLiteral("STATUS")));
    ls->addWidget(CMBSTATUS);
    lpc->addWidget(FRASOLITACPRA, 3, 0, 1, 4);
    auto *p2 = new QWidget;
    auto *l2 = new QVBoxLayout(p2);
    l2->addWidget(FRAPOSICAO_COMPRAS);
    l2->addStretch(1);
    TABGERAL->addTab(p2, QStringLiteral("Posição"));

    // Compra, Recebimento and Estoque: purchasing's side of the request, which no mode opens.
    TABCOMPRA = nomeado(new QTabWidget, "TABCOMPRA");
    for (const char *aba : {"CLTP", "CCPRA", "Financeiro"})
        TABCOMPRA->addTab(new QWidget, QString::fromUtf8(aba));
    TABGERAL->addTab(TABCOMPRA, QStringLiteral("Compra"));
    TABPRENOTA = nomeado(new QTabWidget, "TABPRENOTA");
    for (const char *aba : {"Prenota Fiscal", "RMR", "RMERC", "ArqLF"})
        TABPRENOTA->addTab(new QWidget, QString::fromUtf8(aba));
    TABGERAL->addTab(TABPRENOTA, QStringLiteral("Recebimento"));
    FRAESTOQUE = kit::quadro(nullptr, "FRAESTOQUE");
    auto *le = new QVBoxLayout(FRAESTOQUE);
    const std::pair<QLabel **, const char *> carimbos[] = {{&LBLFC_DT_HR_EM_RMR, "LBLFC_DT_HR_EM_RMR"},
                                                          {&LBLFC_DT_HR_ENTRADAESTQ, "LBLFC_DT_HR_ENTRADAESTQ"},
                                                          {&LBLFC_DT_HR_RPRTESTQ, "LBLFC_DT_HR_RPRTESTQ"}};
    for (const auto &[membro, nome] : carimbos) {
        *membro = kit::valor(FRAESTOQUE, nome, kCampo);
        le->addWidget(*membro);
    }
    le->addStretch(1);
    TABGERAL->addTab(FRAESTOQUE, QStringLiteral("Estoque"));

    // Pesquisa: its own tab set, the number entry on its first page.
    TABPESQUISA = nomeado(new QTabWidget, "TABPESQUISA");
    FRAPESQUISA = kit::quadro(nullptr, "FRAPESQUISA");
    FRACONTROLE = kit::quadro(FRAPESQUISA, "FRACONTROLE", QStringLiteral("SCPRA"));
    TXTNUMERO = kit::caixa(FRACONTROLE, "TXTNUMERO");
    // Nine digits keep the number inside a 32-bit integer: the largest entry, 999999999, is below
    // 2147483647. With ten digits, 3000000000 would make toInt return 0, which this screen reads
    // as no request.
    TXTNUMERO->setMaxLength(9);
    ui::filtros::somenteDigitos(TXTNUMERO);
    auto *lc = new QHBoxLayout(FRACONTROLE);
    lc->addWidget(TXTNUMERO);
    lc->addStretch(1);
    auto *lpq = new QVBoxLayout(FRAPESQUISA);
    lpq->addWidget(FRACONTROLE);
    lpq->addStretch(1);
    TABPESQUISA->addTab(FRAPESQUISA, QStringLiteral("Pesquisar"));
    TABPESQUISA->addTab(new QWidget, QStringLiteral("Compra"));
    TABPESQUISA->addTab(new QWidget, QStringLiteral("Financeiro"));
    TABGERAL->addTab(TABPESQUISA, QStringLiteral("Pesquisa"));

    // Resultado: the request list.
    FRARESULTADO = kit::quadro(nullptr, "FRARESULTADO", QStringLiteral("Resultado"));
    GRIDDADOS = nomeado(new ui::Grade(FRARESULTADO), "GRIDDADOS");
    auto *lres = new QVBoxLayout(FRARESULTADO);
    lres->addWidget(GRIDDADOS);
    TABGERAL->addTab(FRARESULTADO, QStringLiteral("Resultado"));

    // Informação.
    FRADADOS = kit::quadro(nullptr, "FRADADOS", QStringLiteral("INFORMAÇÃO"));
    LBLMDADOS = kit::rotulo(FRADADOS, "LBLMDADOS");
    QFont grande = LBLMDADOS->font();
    grande.setPointSize(16);
    grande.setBold(true);
    LBLMDADOS->setFont(grande);
    auto *ld = new QVBoxLayout(FRADADOS);
    ld->addWidget(LBLMDADOS, 0, Qt::AlignCenter);
    TABGERAL->addTab(FRADADOS, QStringLiteral("Informação"));
}

// Creates the buttons for all the modes in two rows and then the root layout and the context menu.
// Which buttons are seen is decided later by MOSTRAR_BOTOES_TELA, so a new button belongs in its
// hide list too.
void COMPRA_FRMSOLICITACOMPRA::construirBotoes()
{
    auto *linha1 = new QHBoxLayout;
    auto *linha2 = new QHBoxLayout;
    BtSalvar = kit::botao(corpo(), "BtSalvar", QStringLiteral("&Salvar"));
    BtAlterar = kit::botao(corpo(), "BtAlterar", QStringLiteral("Alterar Item"));
    BtConfirmar = kit::botao(corpo(), "BtConfirmar", QStringLiteral("Confirmar"));
    BtExcluir = kit::botao(corpo(), "BtExcluir", QStringLiteral("Excluir Item"));
    BTANULAR = kit::botao(corpo(), "BTANULAR", QStringLiteral("ANULAR"));
    BTAPROVAR = kit::botao(corpo(), "BTAPROVAR", QStringLiteral("Apro&var"));
    BtReprovar = kit::botao(corpo(), "BtReprovar", QStringLiteral("&Reprovar"));
    BtConcluir = kit::botao(corpo(), "BtConcluir", QStringLiteral("Conclui&r"));
    BTENCERRARPEDIDO = kit::botao(corpo(), "BTENCERRARPEDIDO", QStringLiteral("&Encerrar Pedido"));
    for (QPushButton *b : {BtSalvar, BtAlterar, BtConfirmar, BtExcluir, BTANULAR, BTAPROVAR, BtReprovar, BtConcluir,
                           BTENCERRARPEDIDO})
        linha1->addWidget(b);
    linha1->addStretch(1);
    BTESTOQUE = kit::botao(corpo(), "BTESTOQUE", QStringLiteral("ESTOQUE"));
    BTCSTESTOQUE = kit::botao(corpo(), "BTCSTESTOQUE", QString());
    BTSTATUSCOMPRA = kit::botao(corpo(), "BTSTATUSCOMPRA", QStringLiteral("&STATUS Compra"));
    BTIMPRIMIR = kit::botao(corpo(), "BTIMPRIMIR", QStringLiteral("Imprimir"));
    BtAbortar = kit::botao(corpo(), "BtAbortar", QStringLiteral("ABORTAR"));
    BTCANCELAR = kit::botao(corpo(), "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTAJUDA = kit::botao(corpo(), "BTAJUDA", QStringLiteral("A&JUDA"));
    BTSAIR = kit::botao(corpo(), "BTSAIR", QStringLiteral("&Sair"));
    for (QPushButton *b : {BTESTOQUE, BTCSTESTOQUE, BTSTATUSCOMPRA, BTIMPRIMIR, BtAbortar, BTCANCELAR, BTAJUDA, BTSAIR})
        linha2->addWidget(b);
    // Index 3 puts the stretch after BTESTOQUE, BTCSTESTOQUE and BTSTATUSCOMPRA, at positions 0 to
    // 2, and pushes BTIMPRIMIR and the rest to the right. Hidden buttons still count as positions,
    // so reordering the list above moves the gap.
    linha2->insertStretch(3, 1);
    BTCSTESTOQUE->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BTCSTESTOQUE->setToolTip(
        QStringLiteral("PERMITE ACESSAR O ESTOQUE PARA CONSULTAR FOTO E OUTROS DETALHES DA PEÇA"));

    // The two rows have no parent until they are added here. TABGERAL alone has a stretch factor
    // and so takes the height left over when the window grows.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(linha1);
    raiz->addLayout(linha2);

    MNU_SCPRA = nomeado(new QMenu(this), "MNU_SCPRA");
    const std::pair<const char *, QString> entradas[] = {
        {"MNU_SCPRA_ESTORNAR", QStringLiteral("ESTORNAR")},
        {"MNU_SCPRA_REPARO", QStringLiteral("MANUTENÇÃO")},
        {"MNU_SCPRA_REIMPRIMIR", QStringLiteral("REIMPRIMIR")},
    };
    // Read with the same index as entradas and etiquetas, so the three lists must keep one order.
    // The word is not always the caption: the second entry shows MANUTENÇÃO but passes REPARO,
    // with tag 23, and REIMPRIMIR has 22.
    const QString palavras[] = {QStringLiteral("ESTORNAR"), QStringLiteral("REPARO"), QStringLiteral("REIMPRIMIR")};
    const int etiquetas[] = {21, 23, 22};
    for (int i = 0; i < 3; ++i) {
        QAction *a = MNU_SCPRA->addAction(entradas[i].second);
        a->setObjectName(QString::fromLatin1(entradas[i].first));
        // The lambda outlives this method, so it captures its own copies of the word, name and tag
        // and not references to the local arrays.
        const QString palavra = palavras[i];
        const QString nome = QString::fromLatin1(entradas[i].first) + QStringLiteral("_Click ");
        const int etiqueta = etiquetas[i];
        connect(a, &QAction::triggered, this,
                [this, palavra, nome, etiqueta] { guardar(etiqueta, nome, [this, palavra] { MNU_SCPRA_Click(palavra); }); });
    }
}

void COMPRA_FRMSOLICITACOMPRA::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the screen's own surface offers the menu, not a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_SCPRA->popup(e->globalPosition().toPoint());
    // popup returns at once, so the base class handles the release while the menu is already open,
    // just as it does for the other mouse buttons.
    ui::Tela::mouseReleaseEvent(e);
}

// ---- Template -------------------------------------------------------------

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_OUTROFORMULARIO()
{
    // Sets the sector's fixed codes. LIMPAR_CAMPOS empties the same labels, so whoever clears the
    // screen for a new request has to call this afterwards, as modoDoPasso does.
    guardar(IDENTIFICAR_OUTROFORMULARIO_, QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // With the list hidden the type cannot be picked by hand, and CONSISTE checks the code in
        // LBLIDtSCPRA instead.
        CMBTIPOSCPRA->hide();
        LBLTIPOSCPRA->show();
        // This application runs as the finance module: its sector always wins.
        if (sessao().CMS == u"3") {
            setWindowTitle(QStringLiteral("FINANCEIRO - SOLICITAÇÃO DE COMPRA"));
            // Only codes are written here. The NOVO branch of MOSTRAR_OBJETOS looks up the names
            // that go with them. For another CMS the three labels keep what they held.
            LBLIDtSCPRA->setText(QString::number(kTipoFinanceiro));
            LBLDOE->setText(QString::number(kDeptoFinanceiro));
            LBLCODESTQ->setText(QString::number(kEstoqueFinanceiro));
        }
    });
}

// Turns the title into the procedure number PRC, the text of the information page and the options
// in CMBSEL. PRC also decides the path in modoDoPasso, where 8101 has modes of its own.
void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_FORMULARIO()
{
    IDENTIFICAR_OUTROFORMULARIO();
    const QString t = LBLOUTROFORM;
    // The fallback for a title that none of the tests below recognises, for example the menu word
    // ESTORNAR.
    qint32 prc = 8199;
    QString mdados = QStringLiteral("CMER-SPRA");
    // Only the first five characters count, so a title with more text after SCPRA still gives
    // 8101. ANALISE SCPRA does not match, since it begins with ANALI, and goes on to the exact
    // comparisons.
    if (t.left(5) == u"SCPRA") {
        prc = 8101;
        mdados = QStringLiteral("SOLICITAÇÃO DE COMPRA");
    } else if (t == u"ANALISE SCPRA") {
        prc = 8102;
        mdados = QStringLiteral("ANALISE DE SOLICITAÇÃO DE COMPRA");
    } else if (t == u"STATUS COMPRA") {
        prc = 12701;
        mdados = QStringLiteral("STATUS DE COMPRA");
    }
    PRC = prc;
    LBLMDADOS->setText(mdados);
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(prc);
    const QString tabela = QStringLiteral("arventis_doc_pse_processo");
    // Several titles share 8199, so its options are looked up by title as well as by number; for
    // the other procedures the number alone is enough.
    if (prc == 8199)
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, tabela, QStringLiteral("SEL"), t, QStringLiteral("PRC"),
                                     QString::number(prc));
    else
        ui::PREENCHER_COMBO_DOC(CMBSEL, tabela, QStringLiteral("SEL"), QStringLiteral("PRC"), QString::number(prc));
    // Filling the list may leave an entry selected; -1 makes the user choose the step.
    CMBSEL->setCurrentIndex(-1);
}

void COMPRA_FRMSOLICITACOMPRA::LIMPAR_CAMPOS()
{
    // Outside INICIAR the chosen option stays: modoDoPasso clears the fields while handling a
    // step, and the selection that led there must not disappear.
    if (LBLPROCESSO == ui::modo::INICIAR)
        CMBSEL->setCurrentIndex(-1);
    for (QLabel *l : {LBLnScpra,        LBLCF_GER,      LBLCFSCPRA,         LBLCODESTQ,       LBLCODIGO,
                      LBLCODIGOPECA,    LBLCODPROD,     LBLCOMPRADOR,       LBLDATA_SUP,      LBLDEPARTAMENTO,
                      LBLDOE,           LBLFC_DT_HR_EM_RMR, LBLFC_DT_HR_ENTRADAESTQ, LBLFC_DT_HR_RPRTESTQ, LBLHR_SUP,
                      LBLIDtSCPRA,      LBLITEM,        LBLITEMS,           LBLITEMSEL,       LBLNOMEPECA,
                      LBLNOMEPRODUTO,   LBLPOSICAO_SUPERVISOR, LBLQTDE,     LBLQTDEITEM,      LBLQTDSCPRA,
                      LBLSUPERVISOR,    LBLTIPODEESTOQUE, LBLTIPOSCPRA,     LBLFC_DT_HR_EM_SCPRA})
        l->clear();
    LBLSPS_NEW.clear();
    // CMBSTATUSSCPRA is not reset here; CARREGAR_COMBO refills it with NORMAL when a new request
    // begins.
    for (QComboBox *c : {CMBSTATUS, CMBSTATUS_ITEM, CMBTIPOSCPRA})
        c->setCurrentIndex(-1);
    TXTNUMERO->clear();
    TXTJUSTIFICATIVA->clear();
    TXTQTDE->clear();
    TXTQTDENOVA->clear();
    // With the fields empty no stored request is displayed, so MOSTRAR_BOTOES_TELA must not offer
    // to print one.
    cabecalhoNaTela_ = false;
}

// Fills the urgency list that belongs to the current mode: the header's for NOVO and ALTERAR, the
// maintenance one for REPARO, the supervisor's for SEL. Other modes leave the lists as they are.
void COMPRA_FRMSOLICITACOMPRA::CARREGAR_COMBO()
{
    auto encher = [](QComboBox *c, bool normal) {
        // Clearing first avoids duplicates on a second entry to the mode and also drops statuses
        // that MOSTRAR_DADOS appended to the header's list.
        c->clear();
        c->addItems(kUrgencias);
        c->setCurrentIndex(normal ? 0 : -1);
    };
    if (LBLPROCESSO == u"NOVO" || LBLPROCESSO == u"ALTERAR")
        encher(CMBSTATUSSCPRA, true);
    else if (LBLPROCESSO == u"REPARO")
        encher(CMBSTATUS_ITEM, false);
    else if (LBLPROCESSO == ui::modo::SEL)
        encher(CMBSTATUS, true);
}

// Maps a chosen step to the mode the screen enters. Under 8101 the request step gives NOVO, the
// supervisor step gives SUPERVISOR and any other step keeps the current mode; the remaining
// procedures ask for a number first, with INFORMAR.
QString COMPRA_FRMSOLICITACOMPRA::modoDoPasso(qint32 pse)
{
    // Stored before the mode is decided because later methods read the step from this label: the
    // number check in CONSISTE, the list filter and the buttons that carregarItens shows.
    LBLPSE = QString::number(pse);
    if (PRC == 8101) {
        if (pse == kPseSolicitar) {
            // Begun while a stored request is shown (looked up, or just saved and
            // taking its items) or still held behind the supervisor's list: the new
            // one starts empty with the sector's codes, as from the start; a save
            // would otherwise store that request's justification, department and
            // stock kind again.
            if (LBLPROCESSO == ui::modo::SEL || LBLPROCESSO == ui::modo::INCLUIR || numeroNaTela() > 0) {
                // The clearing has to come first, since it also empties the type, department and
                // stock codes that the next call writes back.
                guardar(ui::proc::LIMPAR_CAMPOS, QStringLiteral("LIMPAR_CAMPOS"), [this] { LIMPAR_CAMPOS(); });
                IDENTIFICAR_OUTROFORMULARIO();
            }
            return QStringLiteral("NOVO");
        }
        if (pse == kPseSupervisor)
            return QStringLiteral("SUPERVISOR");
        return LBLPROCESSO;
    }
    return ui::modo::INFORMAR.toString();
}

void COMPRA_FRMSOLICITACOMPRA::BtCancelar_Click()
{
    reiniciar();
}

void COMPRA_FRMSOLICITACOMPRA::reiniciar()
{
    // The step is forgotten in both places before the restart; otherwise the text in LBLPSE would
    // still steer the buttons and the front page after the user has gone back to the start.
    LBLPSE.clear();
    PSE.reset();
    reiniciarEm(ui::modo::INICIAR);
}

// Loads the request numbered in LBLnScpra: first the header, then its items. When the header is
// missing the method empties the display, reports it and returns without reading items under that
// number.
void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_DADOS()
{
    const std::optional<Cabecalho> h = lerCabecalho(numeroNaTela());
    // MOSTRAR_BOTOES_TELA reads this flag, so a request whose header was not found is not offered
    // for printing even though its number is still in the label.
    cabecalhoNaTela_ = h.has_value();
    if (h) {
        // A column stored empty shows empty, not the request shown before this one.
        LBLTIPOSCPRA->setText(h->tipoScpra);
        // The code and the name depend on the same test, so a missing code leaves both labels
        // empty and never shows 0 or a name without its code. Department and stock kind below work
        // the same way.
        LBLCFSCPRA->setText(h->cus ? QString::number(*h->cus) : QString());
        LBLCOMPRADOR->setText(h->cus ? h->nomeUsuario : QString());
        CMBSTATUSSCPRA->setCurrentText(h->statusPedido);
        // SEL does not fill the header's status list, so the stored value may be absent from it.
        // If the list is empty and the request holds URGENTE, setCurrentText selects nothing, the
        // texts differ, and the value is appended and then selected. This also shows statuses
        // outside kUrgencias.
        if (CMBSTATUSSCPRA->currentText() != h->statusPedido) {
            CMBSTATUSSCPRA->addItem(h->statusPedido);
            CMBSTATUSSCPRA->setCurrentText(h->statusPedido);
        }
        LBLDOE->setText(h->doe ? QString::number(*h->doe) : QString());
        LBLDEPARTAMENTO->setText(h->doe ? h->nomeDepto : QString());
        LBLCODESTQ->setText(h->te ? QString::number(*h->te) : QString());
        LBLTIPODEESTOQUE->setText(h->te ? h->nomeEstoque : QString());
        TXTJUSTIFICATIVA->setPlainText(h->justificativa);
    } else {
        // A request aborted or deleted elsewhere since its list was read shows none
        // of it: neither the header left on screen nor its items, which the
        // supervisor would go on to position.
        for (QLabel *l : {LBLTIPOSCPRA, LBLCFSCPRA, LBLCOMPRADOR, LBLDOE, LBLDEPARTAMENTO, LBLCODESTQ,
                          LBLTIPODEESTOQUE, LBLFC_DT_HR_EM_SCPRA})
            l->clear();
        CMBSTATUSSCPRA->setCurrentIndex(-1);
        TXTJUSTIFICATIVA->clear();
        ui::MSG(QStringLiteral("Solicitação de Compra não Localizado"), QString(), this);
        // Calls carregarItens with 0 and not CARREGAR_GRIDSCPRA_ARQPEDIDO, which would read the
        // missing request's number from LBLnScpra again. The error tag is the same in both cases.
        guardar(31, QStringLiteral("CARREGAR_GRIDSCPRA_PEDIDO"), [this] { carregarItens(0); });
        return;
    }
    CARREGAR_GRIDSCPRA_ARQPEDIDO();
}

// Checks what the current mode requires before the action goes on. No value means it may proceed;
// jaMostrada means it is refused, with the field concerned or with nullptr when no field is to be
// named. The first failure ends the check, so the order of the tests is the order in which the
// user is asked.
std::optional<ui::Inconsistencia> COMPRA_FRMSOLICITACOMPRA::CONSISTE()
{
    const QString &m = LBLPROCESSO;
    auto exigir = [](QWidget *c, const QString &legenda) -> std::optional<ui::Inconsistencia> {
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*c, legenda))
            return ui::Inconsistencia::jaMostrada(c);
        return std::nullopt;
    };
    if (m == ui::modo::SEL) {
        if (auto f = exigir(TXTNUMERO, QStringLiteral("Numero da Solicitação de Compra")))
            return ui::Inconsistencia::jaMostrada(nullptr);
        // numeroNaTela reads the label and not the entry box, so the header, the items and the
        // list see the typed number only after this copy.
        LBLnScpra->setText(TXTNUMERO->text());
        // The number now names no request on screen until its display: a refused one
        // must not be printed as the request shown.
        cabecalhoNaTela_ = false;
        BTIMPRIMIR->hide();
        // The number is checked together with the step and the request type. An empty step or type
        // label counts as 0 here, because toInt gives 0 for empty text.
        const db::Verificacao v = verificacoes::CONSISTIR_SOLICITACAO_COMPRA(
            LBLPSE.toInt(), LBLIDtSCPRA->text().toInt(), TXTNUMERO->text().toInt());
        if (!ui::aceitar(v, this))
            return ui::Inconsistencia::jaMostrada(nullptr);
        return std::nullopt;
    }
    if (m == u"NOVO") {
        if (auto f = exigir(CMBSTATUSSCPRA, QStringLiteral("Status do Pedido")))
            return f;
        if (auto f = exigir(TXTJUSTIFICATIVA, QStringLiteral("Justificativa da Solicitação de Compra")))
            return f;
        // The type is needed as a code in LBLIDtSCPRA, whichever widget shows it. While the list
        // is hidden the label stands in as the field to check, and the refusal then names no
        // field, because there is no input for the user to go to.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(CMBTIPOSCPRA->isVisible() ? static_cast<QWidget &>(*CMBTIPOSCPRA)
                                                                            : static_cast<QWidget &>(*LBLIDtSCPRA),
                                                 *LBLIDtSCPRA, QStringLiteral("Tipo de Solicitação de Compra")))
            return ui::Inconsistencia::jaMostrada(CMBTIPOSCPRA->isVisible() ? CMBTIPOSCPRA : nullptr);
        return std::nullopt;
    }
    if (m == u"APROVAR") {
        if (auto f = exigir(TXTQTDE, QStringLiteral("Quantidade do Pedido")))
            return f;
        return exigir(CMBSTATUS, QStringLiteral("Status do Pedido"));
    }
    // Adding an item reads TXTQTDE, the box the supervisor also uses, while changing one reads
    // TXTQTDENOVA on the maintenance page.
    if (m == ui::modo::INCLUIR)
        return exigir(TXTQTDE, QStringLiteral("Quantidade do Pedido"));
    if (m == ui::modo::ALTERAR)
        return exigir(TXTQTDENOVA, QStringLiteral("Quantidade do Pedido"));
    if (m == u"ENCERRAR" || m == u"CONCLUIR")
        return exigir(TXTJUSTIFICATIVA, QStringLiteral("Justificativa da Solicitação de Compra"));
    // Modes without a branch, such as SUPERVISOR or REPARO, have no required field and pass.
    return std::nullopt;
}

// Hides the mode buttons and then shows the set for the current mode, with cancel and exit for
// modes that have no set of their own. carregarItens shows BTENCERRARPEDIDO or BtConcluir on its
// own, so a later call here hides them again unless the mode lists them.
void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_BOTOES_TELA()
{
    // The stock consultation's icon is not one of the mode's buttons: it stays in sight.
    for (QPushButton *b : {BTSAIR, BTCANCELAR, BtSalvar, BtAlterar, BtExcluir, BTANULAR, BtConcluir, BtConfirmar,
                           BtAbortar, BTESTOQUE, BTSTATUSCOMPRA, BTIMPRIMIR, BTENCERRARPEDIDO, BTAPROVAR, BtReprovar})
        b->hide();
    BTAJUDA->show();
    const QString &m = LBLPROCESSO;
    QList<QPushButton *> mostrar;
    if (m == ui::modo::INICIAR)
        mostrar = {BTSAIR, BTSTATUSCOMPRA};
    else if (m == u"NOVO")
        mostrar = {BTSAIR, BTCANCELAR, BtSalvar};
    else if (m == ui::modo::INCLUIR)
        mostrar = {BtAbortar, BTESTOQUE};
    else if (m == u"CONCLUIR")
        mostrar = {BTENCERRARPEDIDO, BTESTOQUE, BtAbortar};
    else if (m == u"SUPERVISOR")
        mostrar = {BTSAIR, BTCANCELAR};
    else if (m == u"POSICIONAR")
        mostrar = {BTAPROVAR, BtReprovar, BTANULAR, BTSAIR};
    else if (m == u"REPARO") {
        // REPARO is the only mode in this table that shows the change and delete buttons, so their
        // tooltips are set here and need no reset elsewhere.
        mostrar = {BtAlterar, BtExcluir, BTANULAR, BTSAIR};
        BtAlterar->setToolTip(QStringLiteral("ALTERA O PEDIDO SELECIONADO"));
        BtExcluir->setToolTip(QStringLiteral("EXLUI O PEDIDO SELECIONADO"));
    } else
        mostrar = {BTCANCELAR, BTSAIR};
    for (QPushButton *b : mostrar)
        b->show();
    // A saved request on screen can be printed; the number entry and the supervisor's
    // list show none, whatever was looked up before.
    if (cabecalhoNaTela_ && numeroNaTela() > 0 && m != ui::modo::INFORMAR && m != u"SUPERVISOR")
        BTIMPRIMIR->show();
}

void COMPRA_FRMSOLICITACOMPRA::mostrarPagina(int pagina, bool ligada)
{
    TABGERAL->setTabEnabled(pagina, ligada);
}

// Redraws the screen for the current mode: the buttons first, then everything off, then the branch
// switches on what the mode uses. A branch must therefore name each page and frame it needs, as
// nothing stays visible from the mode before; enabled states, however, do carry over.
void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES_TELA();
    // Switching the pages off moves the tab set's current page; a mode that selects
    // none keeps the one that was in front.
    const int paginaAntes = TABGERAL->currentIndex();
    FRAOPCAO->hide();
    FRACONTROLE->hide();
    LBLAJUDA->hide();
    TABGERAL->show();
    // Counts through the page constants, which works because they are consecutive tab indexes.
    for (int p = SCpra; p <= Informacao; ++p)
        mostrarPagina(p, false);
    // The casts give the list a single element type, which the loop over frames and a tab set
    // needs.
    for (QWidget *w : {static_cast<QWidget *>(FRAPEDIDOCPRA), static_cast<QWidget *>(FRASUPERVISOR),
                       static_cast<QWidget *>(FRAPRODUTOS), static_cast<QWidget *>(FRAREPARO),
                       static_cast<QWidget *>(FRAALTERAR), static_cast<QWidget *>(FRAPOSICAO_COMPRAS),
                       static_cast<QWidget *>(FRARESULTADO), static_cast<QWidget *>(FRADADOS),
                       static_cast<QWidget *>(FRAPESQUISA), static_cast<QWidget *>(TABPESQUISA)})
        w->hide();
    for (int p = 0; p < TABPESQUISA->count(); ++p)
        TABPESQUISA->setTabEnabled(p, false);

    const QString &m = LBLPROCESSO;
    auto ajuda = [this](const QString &t) {
        LBLAJUDA->setText(t);
        LBLAJUDA->show();
    };
    // Enables a tab and shows the frame in it, since both were switched off above. Without
    // habilitado the frame keeps the enabled state an earlier mode gave it, so a branch that
    // depends on that state has to pass the value.
    auto pagina = [this](int p, QWidget *quadro, std::optional<bool> habilitado = std::nullopt) {
        mostrarPagina(p, true);
        quadro->show();
        if (habilitado)
            quadro->setEnabled(*habilitado);
    };
    if (m == ui::modo::INICIAR) {
        FRAOPCAO->show();
        // POSICIONAR and REPARO disable the option frame to hold the user to the task in hand;
        // going back to the start has to enable it again.
        FRAOPCAO->setEnabled(true);
        ajuda(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
        pagina(Informacao, FRADADOS);
        TABGERAL->setCurrentIndex(Informacao);
    } else if (m == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        ajuda(QStringLiteral("Informe o Numero da Solicitação de Compra e Tecle ENTER"));
        abrirPesquisa();
        TABGERAL->setCurrentIndex(Pesquisa);
        TXTNUMERO->setFocus();
    } else if (m == u"NOVO") {
        FRAOPCAO->show();
        pagina(SCpra, FRAPEDIDOCPRA, true);
        LBLCOMPRADOR->setText(sessao().usuario);
        LBLCFSCPRA->setText(QString::number(sessao().CUS));
        // Names are looked up only for codes that are present. For an empty code the query is
        // skipped and its name label is left as it is. The type and department below follow the
        // same rule.
        if (!LBLCODESTQ->text().isEmpty())
            LBLTIPODEESTOQUE->setText(db::OBTER_CAMPO(LBLCODESTQ->text(), QStringLiteral("ESTOQUEZTR_TIPO"),
                                                      QStringLiteral("TE"), QStringLiteral("NOME_ESTOQUE")));
        if (!LBLIDtSCPRA->text().isEmpty())
            LBLTIPOSCPRA->setText(db::OBTER_CAMPO(LBLIDtSCPRA->text(), QStringLiteral("COMPRA_SCPRA_IDTIPO"),
                                                  QStringLiteral("IDtSCPRA"), QStringLiteral("TIPO_SCPRA")));
        if (!LBLDOE->text().isEmpty())
            LBLDEPARTAMENTO->setText(db::OBTER_CAMPO(LBLDOE->text(), QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                     QStringLiteral("DOE"), QStringLiteral("NOME_DEPTO")));
        // The stamp joins user, date as dd/MM/yyyy and time with dashes. The date comes from the
        // session but the time from the database, so the workstation's clock is not used.
        LBLFC_DT_HR_EM_SCPRA->setText(sessao().usuario + QStringLiteral(" - ")
                                      + sessao().data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                                      + db::horaBanco());
        // The word is not a number, so numeroNaTela gives 0 for it: an unsaved request is neither
        // printable nor mistaken for a stored one.
        LBLnScpra->setText(QStringLiteral("NOVO"));
        // The long instructions below get a smaller font. This method does not set the size back,
        // so help texts shown afterwards on the same label keep it.
        QFont f = LBLAJUDA->font();
        f.setPointSize(8);
        LBLAJUDA->setFont(f);
        ajuda(QStringLiteral("INFORME A JUSTIFICATIVA DO PEDIDO , O STATUS DO PEDIDO E TECLE SALVAR PARA GERAR O PEDIDO "
                             ", OU TECLE CANCELAR PARA CANCELAR O PROCESSO ,OU TECLE SAIR PARA SAIR DO FORMULARIO"));
        TABGERAL->setCurrentIndex(SCpra);
    } else if (m == ui::modo::INCLUIR) {
        FRAOPCAO->show();
        ajuda(QStringLiteral("SELECIONANDO ITEMS PARA O PEDIDO DE SOLICITAÇÃO DE COMPRA,TECLE ESTOQUE PARA INCLUIR NOVOS "
                             "ITEMS , OU DE UM DUPLO CLICK NO ITEM NA GRID DE PRODUTO PARA ALTERAR O ITEM"));
        // The header stays readable but disabled while the items are added; the product page is
        // the one that can be used.
        pagina(SCpra, FRAPEDIDOCPRA, false);
        pagina(Produtos, FRAPRODUTOS, true);
        // The new request stays in front while its items are added.
        TABGERAL->setCurrentIndex(paginaAntes);
        // Entering the mode also runs the stock button's handler, so the user need not press it
        // for the first item. It comes last, when the pages are already in place.
        BTESTOQUE_Click();
    } else if (m == u"POSICIONAR") {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(false);
        ajuda(QStringLiteral("INFORME A QTDE E O STATUS E A POSIÇÃO TOMADA PELO SUPERVISOR"));
        pagina(SCpra, FRAPEDIDOCPRA, true);
        pagina(Posicao, FRAPOSICAO_COMPRAS, true);
        // Depends on LBLPROCESSO already being POSICIONAR, since the copy chooses its target
        // labels by mode.
        copiarItemSelecionado();
        TABGERAL->setCurrentIndex(Posicao);
    } else if (m == u"CONCLUIR") {
        pagina(SCpra, FRAPEDIDOCPRA);
        pagina(Resultado, FRARESULTADO, true);
        TABGERAL->setCurrentIndex(paginaAntes);
    } else if (m == u"REPARO") {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(false);
        ajuda(QStringLiteral("TECLE ALTERAR PARA ALTERAR O PEDIDO ,INCLUIR NOVOS ITEMS E ALTERAR ITEMS ATUAIS, OU TECLE "
                             "EXCLUIR PARA EXCLUIR TODO O PEDIDO ,OU SAIR PARA SAIR DESTA OPÇÃO"));
        pagina(SCpra, FRAPEDIDOCPRA, false);
        // Opens the product page with the maintenance frame only; the item list on it stays
        // hidden, yet its current row is still the source for copiarItemSelecionado below.
        pagina(Produtos, FRAREPARO, true);
        FRAALTERAR->show();
        // Disabled on its own inside the enabled FRAREPARO, so the quantity and status of the
        // selected item are shown but cannot be typed over on entry.
        FRAALTERAR->setEnabled(false);
        copiarItemSelecionado();
        TABGERAL->setCurrentIndex(Produtos);
    } else if (m == u"SUPERVISOR") {
        // The list and the number box with their containers, so both can be used.
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        pagina(Resultado, FRARESULTADO, true);
        abrirPesquisa();
        // LBLnScpra still narrows this list when it holds a number, because CARREGAR_GRIDSCPRA
        // uses it as a filter.
        CARREGAR_GRIDSCPRA();
        TABGERAL->setCurrentIndex(Resultado);
        TXTNUMERO->setFocus();
    } else if (m == ui::modo::SEL) {
        FRAOPCAO->show();
        ajuda(QStringLiteral("DE UM DUPLO CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"));
        // Every identity sees the request it looked up; the supervisor also its items to position.
        pagina(SCpra, FRAPEDIDOCPRA);
        pagina(Produtos, FRAPRODUTOS, true);
        // Step 706 brings the items to the front, since the next action is a double click on one
        // of them; other steps open on the header.
        TABGERAL->setCurrentIndex(LBLPSE == u"706" ? Produtos : SCpra);
    } else {
        TABGERAL->setCurrentIndex(paginaAntes);
    }
}

// Page 6 with its inner tab set: the first page on and in front, the number box in it.
void COMPRA_FRMSOLICITACOMPRA::abrirPesquisa()
{
    // MOSTRAR_OBJETOS switches off each level around the number box: the outer tab, the inner tab
    // set with its pages, the frame and the box's own frame. All of them have to be opened again,
    // or the box stays hidden or disabled.
    mostrarPagina(Pesquisa, true);
    TABPESQUISA->show();
    TABPESQUISA->setTabEnabled(0, true);
    TABPESQUISA->setCurrentIndex(0);
    FRAPESQUISA->show();
    FRACONTROLE->show();
}

// Copies the selected row into the supervisor's fields in POSICIONAR and into the maintenance
// fields otherwise. Columns 1 to 6 hold item, code, CODPROD, description, quantity and status, so
// a change to the grid's columns has to be repeated here.
void COMPRA_FRMSOLICITACOMPRA::copiarItemSelecionado()
{
    // Row 0 is the heading, so a value below 1 means no item is selected; the fields then keep
    // their earlier contents.
    const int r = GRIDPEDIDO->linhaAtual();
    if (r < 1)
        return;
    auto cel = [this, r](int c) { return GRIDPEDIDO->texto(r, c); };
    if (LBLPROCESSO == u"POSICIONAR") {
        LBLITEMSEL->setText(cel(1));
        LBLCODIGOPECA->setText(cel(2));
        LBLCODPROD->setText(cel(3));
        LBLNOMEPECA->setText(cel(4));
        LBLQTDSCPRA->setText(cel(5));
        // The requested quantity also becomes the proposed one: a row with 10 shows 10 in
        // LBLQTDSCPRA and starts TXTQTDE at 10, which the user may overwrite. The maintenance
        // branch does the same with LBLQTDE and TXTQTDENOVA.
        TXTQTDE->setText(cel(5));
        CMBSTATUS->setCurrentText(cel(6));
    } else {
        LBLITEM->setText(cel(1));
        LBLCODIGO->setText(cel(2));
        LBLCODPROD->setText(cel(3));
        LBLNOMEPRODUTO->setText(cel(4));
        LBLQTDE->setText(cel(5));
        TXTQTDENOVA->setText(cel(5));
        CMBSTATUS_ITEM->setCurrentText(cel(6));
    }
}

void COMPRA_FRMSOLICITACOMPRA::CMBTIPOSCPRA_Click()
{
    // The choice is ignored until the request has a status.
    if (CMBSTATUSSCPRA->currentText().isEmpty())
        return;
    const QString escolhido = CMBTIPOSCPRA->currentText();
    // A missing code becomes empty text and not 0, so that the required-field check on the type in
    // CONSISTE can notice it.
    auto texto = [](const std::optional<qint32> &n) { return n ? QString::number(*n) : QString(); };
    // If the chosen text has no stored type, the three codes stay as they were. The names below
    // are looked up from the codes, so they describe those earlier codes and not the text just
    // picked.
    if (const auto t = lerTipoSolicitacao(escolhido)) {
        LBLCODESTQ->setText(texto(t->te));
        LBLIDtSCPRA->setText(texto(t->idtScpra));
        LBLDOE->setText(texto(t->doe));
    }
    LBLTIPOSCPRA->setText(escolhido);
    LBLTIPODEESTOQUE->setText(db::OBTER_CAMPO(LBLCODESTQ->text(), QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("TE"),
                                              QStringLiteral("NOME_ESTOQUE")));
    LBLTIPOSCPRA->setText(db::OBTER_CAMPO(LBLIDtSCPRA->text(), QStringLiteral("COMPRA_SCPRA_IDTIPO"),
                                          QStringLiteral("IDtSCPRA"), QStringLiteral("TIPO_SCPRA")));
    LBLDEPARTAMENTO->setText(db::OBTER_CAMPO(LBLDOE->text(), QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                             QStringLiteral("DOE"), QStringLiteral("NOME_DEPTO")));
}

void COMPRA_FRMSOLICITACOMPRA::TXTNUMERO_Enter()
{
    // The mode has to change before the check, because CONSISTE picks its rules by LBLPROCESSO and
    // only its SEL branch reads the number box. A refused number leaves the mode at SEL and the
    // screen is not redrawn.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    INICIAR_TELA();
}

// The request number on screen, or 0 for none: toInt gives 0 for an empty label and for the word
// NOVO. Callers therefore test for a value above 0.
qint32 COMPRA_FRMSOLICITACOMPRA::numeroNaTela() const
{
    return LBLnScpra->text().toInt();
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA()
{
    guardar(CARREGAR_GRIDSCPRA_, QStringLiteral("CARREGAR_GRIDSCPRA"), [this] {
        BTIMPRIMIR->hide();
        // When the title belongs to a sector, its type replaces whatever type the label held, so
        // the list follows the title and not an earlier choice.
        if (const auto tipo = tipoDoSetor(LBLOUTROFORM))
            LBLIDtSCPRA->setText(QString::number(*tipo));
        // Number and type are optional filters. A label with 120 passes 120, while an empty one or
        // NOVO passes no number; an empty type label likewise passes no type.
        const qint32 nr = numeroNaTela();
        const bool temTipo = !LBLIDtSCPRA->text().isEmpty();
        // The namespace is written out because this member has the same name as the free function
        // and would hide it.
        compras::CARREGAR_GRIDSCPRA(*GRIDDADOS, LayoutListas::Solicitacao, nr > 0 ? std::optional<qint32>(nr) : std::nullopt,
                                    temTipo ? std::optional<qint32>(LBLIDtSCPRA->text().toInt()) : std::nullopt,
                                    LBLPSE.toInt(),
                                    [this](const std::function<void()> &f) {
                                        guardar(28, QStringLiteral("AJUSTAR_GRIDSCPRA"), f);
                                    });
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA_ARQPEDIDO()
{
    // Reads the number inside the guarded call and passes it on; carregarItens itself takes any
    // number, which lets MOSTRAR_DADOS ask for an empty list.
    guardar(31, QStringLiteral("CARREGAR_GRIDSCPRA_PEDIDO"), [this] { carregarItens(numeroNaTela()); });
}

// Number 0 names no request: the list then shows its headings and counts of none.
void COMPRA_FRMSOLICITACOMPRA::carregarItens(qint32 nrScpra)
{
    // Fills the grid and returns the item count, the total quantity and whether the items are all
    // positioned. The callback runs the row adjustment under its own tag, 30, apart from the
    // loading.
    const ResumoItens r = compras::CARREGAR_GRIDSCPRA_ARQPEDIDO(
        *GRIDPEDIDO, LayoutListas::Solicitacao, nrScpra,
        [this](const std::function<void()> &f) { guardar(30, QStringLiteral("AJUSTAR_GRIDSCPRA_PEDIDO"), f); });
    compras::mostrarAjudaDosItens(*LBLAJUDA, r.itens);
    // A request can be closed or concluded only once it has items; with none, neither button is
    // touched. In step 705 one item is enough for BTENCERRARPEDIDO, while in 706 BtConcluir waits
    // for the whole list: with 2 of 3 items positioned it is hidden.
    if (r.itens > 0) {
        if (LBLPSE == u"705")
            BTENCERRARPEDIDO->show();
        else if (LBLPSE == u"706")
            BtConcluir->setVisible(r.todosPosicionados);
    }
    LBLITEMS->setText(QString::number(r.itens));
    LBLQTDEITEM->setText(r.total.textoSimples());
}

bool COMPRA_FRMSOLICITACOMPRA::mostrarVeredito(const db::Verificacao &v)
{
    return ui::aceitar(v, this);
}

// The same window is reused for the menu's task: the word takes the place of the title and the
// screen goes back to its start, dropping the current step.
void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_Click(const QString &palavra)
{
    LBLOUTROFORM = palavra;
    reiniciar();
}

void abrirSolicitacaoCompra(const db::Sessao &sessao, const QString &titulo, QWidget *pai, const QString &legenda)
{
    auto *tela = new COMPRA_FRMSOLICITACOMPRA(sessao, titulo, pai);
    // The window deletes itself when it closes, so nobody else may delete it, and the pointer must
    // not be used once abrirModal has been called.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    // Applied after INICIAR_TELA so that the caller's caption replaces whatever title the start
    // left; an empty legenda keeps that title.
    if (!legenda.isEmpty())
        tela->setWindowTitle(legenda);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
