// The approval screen's controls and layout: the tab set, the order's pages,
// the list and its filters, the buttons.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "parties/filtro_parte.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/painel_parte.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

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
#include <QSizePolicy>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The screen's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// A code and, beside it, the name it stands for.
QHBoxLayout *codigoENome(QLabel *codigo, QWidget *nome)
{
    // The layout is returned without a parent, so the caller must add it to a layout that belongs
    // to a widget, which then adopts it together with both controls. The stretch of 1 lies on the
    // name alone: the code keeps its own width and the name takes the rest of the row.
    auto *h = new QHBoxLayout;
    h->addWidget(codigo);
    h->addWidget(nome, 1);
    return h;
}

// Settings for OPFI, built as a temporary in the constructor's initialiser list. They ask for the
// expense side and the OCF filter profile.
cadastros::ConfiguracaoSeletor seletorPagamento()
{
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Despesa;
    c.perfil = cadastros::PerfilSeletor::FiltroOcf;
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    // The selector is told not to lay itself out because montarPaginaPesquisa puts three of its
    // lists into a form of its own, and montarTela hides the two that the form leaves out.
    c.layoutProprio = false;
    return c;
}

} // namespace

// Creates the controls with the screen as parent, then places and wires them. The bases receive
// this before TABGERAL and the members after it exist, so their constructors cannot count on those
// controls. The context is just stored here: no mode is entered until the opener calls iniciar(),
// as abrirFinanceiroFrmOrdemDeCompraOcf does before it shows the screen.
FINANCEIRO_FRMORDEMDECOMPRA_OCF::FINANCEIRO_FRMORDEMDECOMPRA_OCF(const db::Sessao &sessao, const QString &contexto,
                                                                 QWidget *pai)
    : ui::Tela(u'F', 192, sessao, pai),
      ui::BlocoDatas(this, {.filtrar = QStringLiteral("Filtrar Por Data"), .legendasLink = true}),
      PedidoFornecedor(this),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABOCF(nomeado(new QWidget(this), "TABOCF")),
      TABPCFOR(nomeado(new QWidget(this), "TABPCFOR")),
      TABPRODUTOS(nomeado(new QWidget(this), "TABPRODUTOS")),
      TABLIBERAR(nomeado(new QWidget(this), "TABLIBERAR")),
      TABPESQUISA(nomeado(new QWidget(this), "TABPESQUISA")),
      TABINFORMACAO(nomeado(new QWidget(this), "TABINFORMACAO")),
      TABFIN(nomeado(new QTabWidget(this), "TABFIN")),
      TABPREVISAO(nomeado(new QWidget(this), "TABPREVISAO")),
      TABOBSERVACAO(nomeado(new QWidget(this), "TABOBSERVACAO")),
      TABESTATISTICA(nomeado(new QWidget(this), "TABESTATISTICA")),
      FRAAJUDA(kit::quadro(this, "FRAAJUDA", QStringLiteral("MENSAGEM DE AJUDA"))),
      FRASTATUS_ARVENTIS(kit::quadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kCopiavel)),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS", kCopiavel)),
      LBLSTATUS_ARVENTIS(kit::rotulo(this, "LBLSTATUS_ARVENTIS", kCopiavel)),
      LBLSELECAOTXT(kit::rotulo(this, "LBLSELECAO", kCopiavel)),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS", kCopiavel)),
      PAINEL(partes::criarFiltroParte(sessao, QString(), this)),
      CMBTIPO_OCF(kit::lista(this, "CMBTIPO_OCF")),
      LBLMTIPO_OCF(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OCF", kCopiavel)),
      OPTOCF(kit::opcao(this, "OPTOCF", QStringLiteral("OCF"))),
      OPTNR_OCF(kit::opcao(this, "OPTNR_OCF", QStringLiteral("NR OCF"))),
      LBLMPESQUISA_OCF(kit::legenda(this, QStringLiteral("NR OCF:"), "LBLMPESQUISA_OCF", kCopiavel)),
      TXTOCF(kit::caixa(this, "TXTOCF")),
      OPFI(nomeado(new cadastros::SeletorOperacao(seletorPagamento(), this), "OPFI")),
      CMBEMPRESA(kit::lista(this, "CMBEMPRESA")),
      TXTNR_PCFOR(kit::caixa(this, "TXTNR_PCFOR")),
      TXTVALOR(kit::caixa(this, "TXTVALOR")),
      CMBCENTRO_CUSTO(kit::lista(this, "CMBCENTRO_CUSTO")),
      CMBNOME_GASTO(kit::lista(this, "CMBNOME_GASTO")),
      CMBNOME_DESPCOD(kit::lista(this, "CMBNOME_DESPCOD")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      LBLNROCF(kit::rotulo(this, "LBLNROCF", kCopiavel)),
      LBLORDEMCOMPRA(kit::rotulo(this, "LBLORDEMCOMPRA", kCopiavel)),
      LBLVALOROC(kit::rotulo(this, "LBLVALOROC", kCopiavel)),
      LBLTIPOPAGAMENTO(kit::rotulo(this, "LBLTIPOPAGAMENTO", kCopiavel)),
      LBLFORMAPAGAMENTO(kit::rotulo(this, "LBLFORMAPAGAMENTO", kCopiavel)),
      LBLPAGAMENTO(kit::rotulo(this, "LBLPAGAMENTO", kCopiavel)),
      LBLOPFI(kit::rotulo(this, "LBLOPFI", kCopiavel)),
      LBLMPRAZOOPFI(kit::legenda(this, QStringLiteral("PRAZO OPFI -PARCELAS"), "LBLMPRAZOOPFI", kCopiavel)),
      LBLPRAZOOPFI(kit::rotulo(this, "LBLPRAZOOPFI", kCopiavel)),
      LBLTPAR(kit::rotulo(this, "LBLTPAR", kCopiavel)),
      LBLVLOC_PRODUTO(kit::rotulo(this, "LBLVLOC_PRODUTO", kCopiavel)),
      LBLvIST(kit::rotulo(this, "LBLvIST", kCopiavel)),
      LBLvIPI(kit::rotulo(this, "LBLvIPI", kCopiavel)),
      LBLVLOC_TRANSPORTE(kit::rotulo(this, "LBLVLOC_TRANSPORTE", kCopiavel)),
      LBLVLOC_OUTROS(kit::rotulo(this, "LBLVLOC_OUTROS", kCopiavel)),
      LBLFORNECEDOR(kit::rotulo(this, "LBLFORNECEDOR", kCopiavel)),
      LBLCRS(kit::rotulo(this, "LBLCRS", kCopiavel)),
      CMBPOSICAOFIN(kit::lista(this, "CMBPOSICAOFIN")),
      MSKDTVALOC(kit::caixaMascara(this, "MSKDTVALOC")),
      TXTOBS_REPROVADO(kit::texto(this, "TXTOBS_REPROVADO")),
      FRAREPROVADO(kit::quadro(this, "FRAREPROVADO", QStringLiteral("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters"))),
      FRAPREVISAO(kit::quadro(this, "FRAPREVISAO")),
      GRIDPCX(nomeado(new ui::Grade(this), "GRIDPCX")),
      CMBCCSP(kit::lista(this, "CMBCCSP")),
      LBLCENTRO_CUSTO(kit::rotulo(this, "LBLCENTRO_CUSTO", kCopiavel)),
      LBLNOME_GASTO(kit::rotulo(this, "LBLNOME_GASTO", kCopiavel)),
      LBLNOME_DESPCOD(kit::rotulo(this, "LBLNOME_DESPCOD", kCopiavel)),
      LBLGRUPO_DESPESA(kit::rotulo(this, "LBLGRUPO_DESPESA", kCopiavel)),
      LBLcCSP(kit::rotulo(this, "LBLcCSP", kCopiavel)),
      LBLCCC(kit::rotulo(this, "LBLCCC", kCopiavel)),
      LBLcGD(kit::rotulo(this, "LBLcGD", kCopiavel)),
      LBLTPD(kit::rotulo(this, "LBLTPD", kCopiavel)),
      LBLGRD(kit::rotulo(this, "LBLGRD", kCopiavel)),
      LBLNOME_COMPRADOR(kit::rotulo(this, "LBLNOME_COMPRADOR", kCopiavel)),
      LBLTE(kit::rotulo(this, "LBLTE", kCopiavel)),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(kit::rotulo(this, "LBLTOTALITEMS", kCopiavel)),
      LBLTOTALSUBITEMS(kit::rotulo(this, "LBLTOTALSUBITEMS", kCopiavel)),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BTCONSULTA(kit::botao(this, "BTCONSULTA", QStringLiteral("Consultar"))),
      BTRELATORIO(kit::botao(this, "BTRELATORIO", QStringLiteral("Relatorio"))),
      BTOC(kit::botao(this, "BTOC", QStringLiteral("OCF"))),
      BTCTRL_VAL_OCF(kit::botao(this, "BTCTRL_VAL_OCF", QStringLiteral("Ctrl Validade OCF"))),
      BTAPROVAR(kit::botao(this, "BTAPROVAR", QStringLiteral("Apro&var"))),
      BtReprovar(kit::botao(this, "BtReprovar", QStringLiteral("&Reprovar"))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      MNU_SISOC(nomeado(new QMenu(QStringLiteral("ORDEMDECOMPRA"), this), "MNU_SISOC")),
      contexto_(contexto)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("ORDEM DE COMPRA - OCF"));
    // Layout comes before wiring, so that starting values set in montarTela, such as the checked
    // OPTNR_OCF, reach none of the handlers that the next two calls connect. It also sets
    // FRAOPCAO, which MOSTRAR_OBJETOS uses in each mode.
    montarTela();
    ligarFiltros();
    ligarBotoes();
}

// Prepares the controls that need limits or starting values, then builds from the inside out:
// pages, tab set, top frames, button row, and last the column that holds them in the screen's
// body. Everything is placed at once, whatever the mode; MOSTRAR_OBJETOS and botoesDoModo later
// show or hide the parts, so a new page or button also needs its place there.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarTela()
{
    // The party type is limited to suppliers from the start. MOSTRAR_OBJETOS sets it again on
    // entering LIBERAR, after it has reset the party filter, so a change of type has to be made in
    // both places.
    PAINEL->definirTipos({QStringLiteral("FORNECEDOR")});
    PAINEL->FRARAZAO->setTitle(QStringLiteral("Razão Social"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    // The chosen supplier shows by its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    // These two lists of the selector have no place on the search page and are hidden so that they
    // do not float over it. The casts give the braced list a single element type, whatever list
    // class each pointer has.
    for (QWidget *w : {static_cast<QWidget *>(OPFI->CMBPARCELA), static_cast<QWidget *>(OPFI->CMBPRAZO_OPFI)})
        w->hide();
    ui::filtros::somenteDigitos(TXTNR_PCFOR);
    ui::filtros::somenteValor(TXTVALOR);
    // The filter decides which characters may be typed and the length is limited separately, with
    // the width the filter module defines for values. The supplier order number below follows the
    // same pattern, with digits and 10 characters.
    TXTVALOR->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTNR_PCFOR->setMaxLength(10);
    TXTOCF->setMaxLength(60);
    // Keeps the reason within the 255 characters that the title of FRAREPROVADO announces; change
    // the two together. CONSISTE checks that the reason is filled in, not how long it is.
    ui::filtros::limitar(TXTOBS_REPROVADO, 255);
    OPTNR_OCF->setChecked(true);

    // The procedure's name and the help line beside the action list.
    linhaAcao()->insertWidget(1, LBLSELECAOTXT);
    // Position 2 counts on the name having just been inserted at 1. The stretch gives the help
    // line the free width of the row, so a longer text from MOSTRAR_OBJETOS has room.
    linhaAcao()->insertWidget(2, LBLAJUDA, 1);
    FRAOPCAO = emoldurarAcao(QStringLiteral("SELECIONE"));

    // "Informação".
    auto *info = new QVBoxLayout(TABINFORMACAO);
    // A copy of the label's own font is enlarged, so the title follows the style in use: a 9 point
    // font becomes 15 point bold. The sum presumes a font sized in points, since pointSize()
    // returns -1 for one sized in pixels.
    QFont f = LBLMDADOS->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    LBLMDADOS->setFont(f);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    info->addWidget(LBLMDADOS, 1);

    // "Liberar OCF".
    auto *lib = new QVBoxLayout(TABLIBERAR);
    lib->addWidget(GRIDDADOS, 1);
    lib->addWidget(LBLITENSELECIONADOS);

    // Each montarPagina method fills its page and returns it, so it can be added in the same line;
    // TABLIBERAR and TABINFORMACAO were filled just above. The order of these calls is the order
    // on screen. MOSTRAR_OBJETOS finds pages through indexOf and hides tabs without removing them,
    // so the order can change without touching that code, but a page left out here would give it
    // the index -1.
    TABGERAL->addTab(montarPaginaOcf(), QStringLiteral("OCF"));
    TABGERAL->addTab(montarPaginaPcfor(), QStringLiteral("PCFOR"));
    TABGERAL->addTab(montarPaginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(TABLIBERAR, QStringLiteral("Liberar OCF"));
    TABGERAL->addTab(montarPaginaPesquisa(), QStringLiteral("Pesquisa"));
    TABGERAL->addTab(TABINFORMACAO, QStringLiteral("Informação"));

    auto *ajuda = new QVBoxLayout(FRAAJUDA);
    ajuda->addWidget(kit::legenda(FRAAJUDA, QStringLiteral("INFORME A POSICAO DO FINANCEIRO E TECLE SALVAR")));
    auto *st = new QVBoxLayout(FRASTATUS_ARVENTIS);
    st->addWidget(LBLSTATUS_ARVENTIS);
    // Both frames are hidden outside the SEL mode. A layout skips hidden widgets, so in the other
    // modes this row takes no room from the tabs below it.
    auto *topo = new QHBoxLayout;
    topo->addWidget(FRAAJUDA, 1);
    topo->addWidget(FRASTATUS_ARVENTIS, 1);

    auto *botoes = new QHBoxLayout;
    // All the buttons share one row and botoesDoModo picks the ones to show. The row closes the
    // gaps of the hidden ones, so the order here is the order seen in every mode.
    for (QPushButton *b : {BTCTRL_VAL_OCF, BTOC, BTCONSULTA, BTRELATORIO, BTPESQUISAR, BTAPROVAR, BtReprovar, BtSalvar,
                           BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);
    // Inserted at index 0, ahead of the buttons already added, the stretch pushes them to the
    // right edge.
    botoes->insertStretch(0, 1);

    // The local name hides the method corpo(), which is why the call is written with this->.
    // Without it the name would mean the variable being initialised.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addLayout(topo);
    // The tab set is the one item with a stretch, so it takes the height that the top frames and
    // the buttons leave over.
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // The object names are the keys by which the loop below finds these actions again, so they
    // must match the first column of the table letter by letter. The visible text plays no part in
    // the search: MANUTENÇÃO, for instance, goes with the context REPARO.
    MNU_SISOC->addAction(QStringLiteral("ESTORNO"))->setObjectName(QStringLiteral("MNU_SISOC_ESTORNO"));
    MNU_SISOC->addAction(QStringLiteral("MANUTENÇÃO"))->setObjectName(QStringLiteral("MNU_SISOC_REPARO"));
    MNU_SISOC->addAction(QStringLiteral("REIMPRIMIR"))->setObjectName(QStringLiteral("MNU_SISOC_REIMPRESSAO"));
    // Each opens the order maintenance with its context word.
    struct Entrada {
        const char *nome, *contexto, *etiqueta;
    };
    const std::array<Entrada, 3> contextos{{{"MNU_SISOC_ESTORNO", "ESTORNAR", "F-0192-00013"},
                                            {"MNU_SISOC_REPARO", "REPARO", "F-0192-00015"},
                                            {"MNU_SISOC_REIMPRESSAO", "REIMPRIMIR", "F-0192-00014"}}};
    for (const Entrada &e : contextos) {
        // addAction made the menu the parent of the action, so findChild reaches it. A name
        // without a match gives null, and that entry would then be connected to nothing.
        QAction *a = MNU_SISOC->findChild<QAction *>(QString::fromLatin1(e.nome));
        // For the second row this gives the handler name MNU_SISOC_REPARO_Click, the context
        // REPARO and the label F-0192-00015, the name and label being what guardar receives.
        const QString n = QString::fromLatin1(e.nome) + QStringLiteral("_Click"), c = QString::fromLatin1(e.contexto),
                      etiqueta = QString::fromLatin1(e.etiqueta);
        // The strings are captured by value because the table and the loop variable are gone once
        // montarTela returns, while the menu entries are triggered later.
        connect(a, &QAction::triggered, this, [this, n, c, etiqueta] {
            guardar(etiqueta, n, [this, c] {
                // The screen's own context changes as well, not just the one handed to the
                // maintenance screen. IDENTIFICAR_FORMULARIO reads it on its next run, and for
                // these words it leaves PRC as it was and fills the step list by the word.
                contexto_ = c;
                abrirFinanceiroFrmOrdemDeCompraOcfCmer(sessao(), c, this);
            });
        });
    }
    // The window of 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Lays the order out on a grid of six columns, read as three pairs of caption and value, and puts
// the TABFIN pages beneath. The counter l is the current row, and each ++l closes one, so a new
// row needs its own increment or its controls land on top of the next ones.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaOcf()
{
    auto *fra = kit::quadro(TABOCF, "FRAOCF", QStringLiteral("ORDEM DE COMPRA - OCF"));
    auto *g = new QGridLayout(fra);
    int l = 0;
    // Places a caption and its value in pair coluna of the current row: pair 2 goes to columns 4
    // and 5. It captures l by reference and so follows the increments between the calls.
    auto par = [&](const char *legenda, QWidget *w, int coluna) {
        g->addWidget(kit::legenda(fra, QString::fromUtf8(legenda)), l, coluna * 2);
        g->addWidget(w, l, coluna * 2 + 1);
    };
    par("NR OCF", LBLNROCF, 0);
    par("OCF-ORDEM DE COMPRA", LBLORDEMCOMPRA, 1);
    par("VALOR TOTAL R$", LBLVALOROC, 2);
    ++l;
    par("TIPO PAGAMENTO", LBLTIPOPAGAMENTO, 0);
    par("FORMA PAGAMENTO", LBLFORMAPAGAMENTO, 1);
    // Done by hand because par takes a widget, while the value here is a layout of code and name.
    // Columns 4 and 5 are the same places that par would use for pair 2.
    g->addWidget(kit::legenda(fra, QStringLiteral("PAGAMENTO")), l, 4);
    g->addLayout(codigoENome(LBLOPFI, LBLPAGAMENTO), l, 5);
    ++l;
    g->addWidget(LBLMPRAZOOPFI, l, 0);
    g->addWidget(LBLPRAZOOPFI, l, 1);
    // The value sits in column 2, a caption column without stretch, so it stays narrow beside the
    // term.
    g->addWidget(LBLTPAR, l, 2);
    ++l;
    par("PRODUTOS R$", LBLVLOC_PRODUTO, 0);
    par("ICMS SubTributaria", LBLvIST, 1);
    par("IPI", LBLvIPI, 2);
    ++l;
    par("TRANSPORTE  R$", LBLVLOC_TRANSPORTE, 0);
    par("OUTROS R$", LBLVLOC_OUTROS, 1);
    par("EMITIDO  POR -DATA HORA", LBLPCFOR_EMITOPOR, 2);
    ++l;
    g->addWidget(kit::legenda(fra, QStringLiteral("POSIÇÃO DO FINANCEIRO")), l, 0);
    // The list spans columns 1 to 3, over the second caption, to give its long entries room. The
    // validity therefore stays in the third pair, at columns 4 and 5.
    g->addWidget(CMBPOSICAOFIN, l, 1, 1, 3);
    g->addWidget(kit::legenda(fra, QStringLiteral("VALIDADE")), l, 4);
    g->addWidget(MSKDTVALOC, l, 5);
    ++l;
    // By now l is 6. The inner tabs cross all six columns and their row alone has a stretch, so
    // extra height goes to them and the rows of values stay compact.
    g->addWidget(TABFIN, l, 0, 1, 6);
    g->setRowStretch(l, 1);
    // The value columns share the spare width equally, while the caption columns keep to the width
    // of their text.
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

    // The entries arrive when CARREGAR_COMBO runs in the SEL mode, after the layout is made, so
    // the width has to follow the contents whenever they change.
    CMBPOSICAOFIN->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LBLPCFOR_EMITOPOR->setWordWrap(true);
    // The order fits a 1024x768 screen: the grids give up height before the window grows.
    for (ui::Grade *g : {GRIDPCX, GRIDRELDADOS, GRIDDADOS}) {
        // With the vertical policy Ignored the size hint of a grid no longer counts, and 70 pixels
        // is the least it keeps. The grids sit on different pages, yet all three need this,
        // because a tab widget asks for the room of its largest page. Inside the loop g is a grid
        // control, not the layout above.
        g->setMinimumHeight(70);
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    auto *prev = new QVBoxLayout(FRAPREVISAO);
    prev->addWidget(GRIDPCX, 1);
    auto *dica = kit::legenda(FRAPREVISAO,
                              QStringLiteral("FINANCEIRO - VERIFIQUE O FLUXO DE CAIXA -INFORME A POSIÇÃO DO FINANCEIRO "
                                             "E TECLE SALVAR PARA CONTINUAR COM O PROCESSO"));
    // Without wrapping, this long hint would force its full length on the page as a minimum width.
    dica->setWordWrap(true);
    prev->addWidget(dica);
    (new QVBoxLayout(TABPREVISAO))->addWidget(FRAPREVISAO);

    (new QVBoxLayout(FRAREPROVADO))->addWidget(TXTOBS_REPROVADO);
    (new QVBoxLayout(TABOBSERVACAO))->addWidget(FRAREPROVADO);

    // Each row pairs a code with its name. The first uses the list CMBCCSP where the others have a
    // label, but MOSTRAR_OBJETOS disables the whole page when it shows an order, so nothing can be
    // chosen there in that mode.
    auto *est = new QFormLayout(TABESTATISTICA);
    est->addRow(QStringLiteral("CONTA DE CUSTO DE SERVIÇO E PRODUTO.:"), codigoENome(LBLcCSP, CMBCCSP));
    est->addRow(QStringLiteral("CENTRO DE CUSTO"), codigoENome(LBLCCC, LBLCENTRO_CUSTO));
    est->addRow(QStringLiteral("GASTO"), codigoENome(LBLcGD, LBLNOME_GASTO));
    est->addRow(QStringLiteral("TIPO DE DESPESA"), codigoENome(LBLTPD, LBLNOME_DESPCOD));
    est->addRow(QStringLiteral("GRUPO DE DESPESA"), codigoENome(LBLGRD, LBLGRUPO_DESPESA));

    // MOSTRAR_OBJETOS hides the observation tab each time it shows an order, since the reason
    // belongs to a reproval. The tab must still be added here for it to have an index to show or
    // hide.
    TABFIN->addTab(TABPREVISAO, QStringLiteral("PREVISÃO PAGAMENTO"));
    TABFIN->addTab(TABOBSERVACAO, QStringLiteral("OBSERVAÇÃO"));
    TABFIN->addTab(TABESTATISTICA, QStringLiteral("ESTATISTICA"));
    (new QVBoxLayout(TABOCF))->addWidget(fra);
    return TABOCF;
}

// Fills the page of the supplier order, which MOSTRAR_OBJETOS reveals just for orders whose type
// code in LBLIDtOCF is 1. Data of the order stands in the upper frame, and the frame from
// quadroPedido follows below it.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaPcfor()
{
    auto *fra = kit::quadro(TABPCFOR, "FRAPCFOR", QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR"));
    auto *f = new QFormLayout(fra);
    f->addRow(QStringLiteral("PCFOR"), LBLNRPCFOR);
    f->addRow(QStringLiteral("NOME DO FORNECEDOR"), codigoENome(LBLCRS, LBLFORNECEDOR));
    f->addRow(QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    f->addRow(QStringLiteral("TIPO DE ESTOQUE"), codigoENome(LBLTE, LBLTIPODEESTOQUE));
    f->addRow(QStringLiteral("COMPRADOR .:"), LBLNOME_COMPRADOR);
    auto *v = new QVBoxLayout(TABPCFOR);
    v->addWidget(fra);
    v->addWidget(quadroPedido(TABPCFOR, QStringLiteral("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters")));
    // Takes up the height left over, so that both frames stay at the top at their natural size.
    v->addStretch(1);
    return TABPCFOR;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaProdutos()
{
    auto *fra = kit::quadro(TABPRODUTOS, "FRAPRODUTOS");
    // The frame gets no layout here: its contents are left to montarItens, which receives the
    // frame, the two total labels and the grid.
    montarItens(fra, LBLTOTALITEMS, LBLTOTALSUBITEMS, GRIDRELDADOS);
    GRIDRELDADOS->fixarPrimeiraColuna();
    (new QVBoxLayout(TABPRODUTOS))->addWidget(fra);
    return TABPRODUTOS;
}

// Builds one frame per group of filters, then places them all at the end on a grid of three
// columns. Captions made here on the fly carry object names, so they can still be found although
// no member points to them.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaPesquisa()
{
    auto *fra = kit::quadro(TABPESQUISA, "FRAPESQUISA");
    auto *g = new QGridLayout(fra);

    auto *ordem = kit::quadro(fra, "Frame2", QStringLiteral("Ordem de Compra"));
    auto *o = new QGridLayout(ordem);
    o->addWidget(LBLMTIPO_OCF, 0, 0);
    o->addWidget(CMBTIPO_OCF, 0, 1, 1, 2);
    // Adding the two options to this frame's layout makes the frame their parent. Radio buttons
    // exclude one another among siblings, so the pair forms a choice of its own, apart from
    // options in other frames.
    o->addWidget(OPTOCF, 1, 1);
    o->addWidget(OPTNR_OCF, 1, 2);
    o->addWidget(LBLMPESQUISA_OCF, 2, 0);
    o->addWidget(TXTOCF, 2, 1, 1, 2);

    auto *pag = kit::quadro(fra, "FRAOUTROS_OPFI_OPERACAO", QStringLiteral("Operação Financeira"));
    auto *p = new QFormLayout(pag);
    // The lists move into this frame, but OPFI keeps its pointers to them, so other methods go on
    // reaching them through the selector.
    p->addRow(kit::legenda(pag, QStringLiteral("TIPO PAGAMENTO"), "LBLMTIPO_OPFI", kCopiavel), OPFI->CMBTIPO_OPFI);
    p->addRow(kit::legenda(pag, QStringLiteral("FORMA PAGAMENTO"), "LBLMFORMA_OPFI", kCopiavel), OPFI->CMBFORMA_OPFI);
    p->addRow(kit::legenda(pag, QStringLiteral("PAGAMENTO"), "LBLMOPFI", kCopiavel), OPFI->CMBOPFI);

    auto *emp = kit::quadro(fra, "FRAEMPRESA", QStringLiteral("MultiEmpresa"));
    (new QFormLayout(emp))
        ->addRow(kit::legenda(emp, QStringLiteral("EMPRESA"), "LBLMRECEITA_EMPRESA", kCopiavel), CMBEMPRESA);
    auto *compra = kit::quadro(fra, "FRACOMPRA", QStringLiteral("Compra "));
    (new QFormLayout(compra))
        ->addRow(kit::legenda(compra, QStringLiteral("NR PCFOR"), "LBLMPCFOR", kCopiavel), TXTNR_PCFOR);
    auto *valor = kit::quadro(fra, "FRAVALOR", QStringLiteral("Valor"));
    (new QFormLayout(valor))
        ->addRow(kit::legenda(valor, QStringLiteral("Valor Ordem de Compra"), "LBLMvFATURA", kCopiavel), TXTVALOR);

    auto *est = kit::quadro(fra, "FRAESTATISTICA_DESPESA", QStringLiteral("Estatísticas de Despesa"));
    auto *e = new QFormLayout(est);
    e->addRow(kit::legenda(est, QStringLiteral("Centro de Custo .:"), "LBLMCCUSTO", kCopiavel), CMBCENTRO_CUSTO);
    e->addRow(kit::legenda(est, QStringLiteral("Gasto .:"), "LBLMGASTO", kCopiavel), CMBNOME_GASTO);
    e->addRow(kit::legenda(est, QStringLiteral("Tipo de Despesa .:"), "LBLMDESPCOD", kCopiavel), CMBNOME_DESPCOD);

    FRADATAS->setTitle(QStringLiteral("Tempo"));
    QGridLayout *datas = montarBlocoDatas();
    // The date frame spans three rows of the page and can be taller than its contents. Row 5
    // absorbs the excess, so the rows without a stretch are not pulled apart.
    datas->setRowStretch(5, 1);
    // Starts without a parent and is adopted by addLayout below, hence the caption gets fra as its
    // parent directly.
    auto *ord = new QFormLayout;
    ord->addRow(kit::legenda(fra, QStringLiteral("Ordenar Por"), "LBLMORDENAR", kCopiavel), CMBORDENAR);

    // The party panel covers columns 0 and 1 of the first row, with the other filters in pairs
    // beneath it. Column 2 holds the dates over rows 0 to 2 and the sort order in row 3, level
    // with the value and expense frames.
    g->addWidget(PAINEL, 0, 0, 1, 2);
    g->addWidget(ordem, 1, 0);
    g->addWidget(pag, 1, 1);
    g->addWidget(emp, 2, 0);
    g->addWidget(compra, 2, 1);
    g->addWidget(valor, 3, 0);
    g->addWidget(est, 3, 1);
    g->addWidget(FRADATAS, 0, 2, 3, 1);
    g->addLayout(ord, 3, 2);
    // Row 4 is empty; its stretch takes the spare height and keeps the filters packed at the top.
    g->setRowStretch(4, 1);
    (new QVBoxLayout(TABPESQUISA))->addWidget(fra);
    return TABPESQUISA;
}

} // namespace arv::compras
