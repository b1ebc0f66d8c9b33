// The report screens' frame: its controls and their layout, the wiring of its
// handlers and the Tab order.
#include "reports/frame/tela_relatorio.h"

#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::relatorios {

namespace kit = ui::kit;
using ui::nomeado;

namespace {

// An absent caption comes back as null, and code that uses the label has to test for it. The
// order's caption is not optional in the description, so LBLMORDENAR is made on every screen.
QLabel *legenda(QWidget *pai, const std::optional<LegendaRelatorio> &l, const char *nome)
{
    return l ? kit::legenda(pai, l->texto, nome, {.mao = l->mao}) : nullptr;
}

// Null when the description leaves the form choice out. Both radio buttons depend on the same
// flag, so they exist together or not at all, and testing OPTANALITICO is enough before using
// either.
QRadioButton *opcao(QWidget *pai, bool existe, const char *nome, const QString &texto)
{
    return existe ? kit::opcao(pai, nome, texto) : nullptr;
}

QComboBox *lista(QWidget *pai, bool existe, const char *nome)
{
    return existe ? kit::lista(pai, nome) : nullptr;
}

} // namespace

// The pieces are one literal split over lines; the spaces at their ends are part of the text.
QString textoAjudaSintetico()
{
    return QStringLiteral(
        "SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
        "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE PESQUISA "
        ",ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU "
        "SEJA SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
        "RESULTAR EM UM UNICO REGISTRO");
}

// The initialisers read `descricao` and not `d_`, because members are set in the order the class
// declares them and `d_` comes near the end, after every control. `d_` is a reference, so the
// description must outlive the screen. The controls start as children of the screen and move into
// their frames when a layout takes them. The constructor leaves the pages, the buttons' row and
// the Tab order to montarQuadro(), which the derived screen calls once its own filters exist.
TelaRelatorio::TelaRelatorio(const DescricaoRelatorio &descricao, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(descricao.area, descricao.cfs, sessao, pai, descricao.forma),
      ui::BlocoDatas(this, descricao.datas),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.largura = descricao.larguraOpcao})),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", {.quebra = true})),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      PAINEL(partes::criarFiltroParteComCodigo(sessao, descricao.titulo, this)),
      FRARELATORIO(descricao.apresentacao.titulo.isEmpty()
                       ? nullptr
                       : kit::quadro(this, "FRARELATORIO", descricao.apresentacao.titulo)),
      OPTANALITICO(opcao(this, descricao.apresentacao.analiticoSintetico, "OPTANALITICO",
                         descricao.apresentacao.analitico)),
      OPTSINTETICO(opcao(this, descricao.apresentacao.analiticoSintetico, "OPTSINTETICO",
                         descricao.apresentacao.sintetico)),
      LBLMORDENAR(legenda(this, descricao.apresentacao.ordenar, "LBLMORDENAR")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      LBLMRELATORIO(legenda(this, descricao.apresentacao.relatorio, "LBLMRELATORIO")),
      CMBRELATORIO(lista(this, descricao.apresentacao.relatorio.has_value(), "CMBRELATORIO")),
      LBLMGRID(descricao.apresentacao.grid ? kit::legenda(this, QStringLiteral("Grid"), "LBLMGRID") : nullptr),
      CMBGRID(lista(this, descricao.apresentacao.grid, "CMBGRID")),
      FRAAGRUPAMENTO(descricao.agrupamento
                         ? kit::quadro(this, "FRAAGRUPAMENTO", QStringLiteral("OPÇOES DE AGRUPAMENTO"))
                         : nullptr),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtImp(kit::botao(this, "BtImp", descricao.imprimir)),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", descricao.cancelar)),
      BTAJUDA(kit::botao(this, "BTAJUDA", descricao.ajuda)),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      d_(descricao)
{
    setWindowTitle(d_.tituloJanela);
    PAINEL->LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    PAINEL->FRARAZAO->setTitle(d_.tituloRazao);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    PAINEL->FRAMOSTRARRS->setTitle(d_.tituloRazaoSelecionada);
    // The chosen party shows by its name alone: the type stays in its list.
    PAINEL->LBLTIPORAZAO->hide();
    // An empty tip in the description leaves the button's tip as it was made.
    if (!d_.dicaAjuda.isEmpty())
        BTAJUDA->setToolTip(d_.dicaAjuda);
    if (!d_.dicaCancelar.isEmpty())
        BTCANCELAR->setToolTip(d_.dicaCancelar);
    // Without a title there is no FRARELATORIO, and the screen has to call montarApresentacao()
    // with a frame of its own, or these controls stay outside any layout.
    if (FRARELATORIO)
        montarApresentacao(FRARELATORIO);
    ligarQuadro();
}

TelaRelatorio::~TelaRelatorio() = default;

// Fills a grid four columns wide, and `linha` moves on only past rows that were used. With every
// part present the forms take row 0, the order and the layout row 1 and the grid's kind row 2;
// without the forms the order moves up to row 0. The frame given must not have a layout yet, since
// Qt refuses a second one.
void TelaRelatorio::montarApresentacao(QGroupBox *quadro)
{
    auto *g = new QGridLayout(quadro);
    int linha = 0;
    if (OPTANALITICO) {
        g->addWidget(OPTANALITICO, linha, 0, 1, 2);
        g->addWidget(OPTSINTETICO, linha, 2, 1, 2);
        ++linha;
    }
    g->addWidget(LBLMORDENAR, linha, 0);
    g->addWidget(CMBORDENAR, linha, 1);
    // CMBRELATORIO and its caption are made from the same optional, so one test covers both.
    if (CMBRELATORIO) {
        g->addWidget(LBLMRELATORIO, linha, 2);
        g->addWidget(CMBRELATORIO, linha, 3);
    } else {
        // The order alone on its row takes the row's width.
        g->setColumnStretch(1, 1);
    }
    ++linha;
    if (CMBGRID) {
        g->addWidget(LBLMGRID, linha, 0);
        g->addWidget(CMBGRID, linha, 1);
    }
}

// Needs FRAAGRUPAMENTO, so only a screen whose description asks for grouping may call it, and only
// once, as each branch sets the frame's layout. Without `linhas` the boxes stack in one column and
// `ajuda` is not placed.
void TelaRelatorio::montarAgrupamento(std::initializer_list<QCheckBox *> caixas, int linhas, QLabel *ajuda)
{
    if (linhas <= 0) {
        auto *v = new QVBoxLayout(FRAAGRUPAMENTO);
        for (QCheckBox *c : caixas)
            v->addWidget(c);
        v->addStretch(1);
        return;
    }
    auto *g = new QGridLayout(FRAAGRUPAMENTO);
    int i = 0;
    for (QCheckBox *c : caixas) {
        // Fills downwards first: with `linhas` 3 the fifth box, `i` 4, lands in row 1 of column 1.
        g->addWidget(c, i % linhas, i / linhas);
        ++i;
    }
    // The boxes use rows 0 to `linhas` - 1, so the help line sits just below them across two
    // columns, and the empty row after it takes the spare height.
    g->addWidget(ajuda, linhas, 0, 1, 2);
    g->setRowStretch(linhas + 1, 1);
}

// The steps end with the Tab order because ordenarTab() finds a part's controls by ancestry, and a
// control becomes a frame's descendant only when a layout takes it. For the same reason the screen
// must have laid out its own frames before calling this.
void TelaRelatorio::montarQuadro(std::initializer_list<Aba> abas, std::initializer_list<QWidget *> ordemTab)
{
    // The action and report lists with the help line.
    auto *opc = new QHBoxLayout(FRAOPCAO);
    opc->addWidget(CMBSEL, 1);
    opc->addWidget(CMBOPCAO, 1);
    linhaAcao()->addWidget(FRAOPCAO, 2);
    linhaAcao()->addWidget(LBLAJUDA, 1);

    bool introducaoNasAbas = false;
    for (const Aba &a : abas) {
        auto *w = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(w);
        l->addWidget(a.quadro, 1);
        TABGERAL->addTab(w, a.titulo);
        // Pushed in step with addTab(), so a frame's index in `paginas_` matches the index of its
        // tab.
        paginas_.push_back(a.quadro);
        introducaoNasAbas = introducaoNasAbas || a.quadro == FRADADOS;
    }

    // The local variable hides the method of the same name even within its own initialiser, hence
    // the `this->`.
    auto *corpo = new QVBoxLayout(this->corpo());
    if (!introducaoNasAbas)
        corpo->addWidget(FRADADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    // A named list keeps its array alive to the end of the function, where the Tab order reads it
    // again.
    const std::initializer_list<QPushButton *> botoes = {BTPESQUISAR, BtImp, BTEXCEL, BTCANCELAR, BTAJUDA, BtSair};
    if (d_.botoesFixos) {
        for (QPushButton *b : botoes)
            linhaBotoes()->addWidget(b);
    } else {
        // Made without a parent: addLayout() below hands it to the body's layout, which then owns
        // it. The stretch pushes the buttons to the right.
        auto *linha = new QHBoxLayout;
        linha->addStretch(1);
        for (QPushButton *b : botoes)
            linha->addWidget(b);
        corpo->addLayout(linha);
    }
    resize(d_.tamanho);

    // The frame's controls are made before the screen's filters; the screen's order
    // runs first, then the grouping, the result and the buttons.
    std::vector<QWidget *> partes(ordemTab);
    if (FRAAGRUPAMENTO)
        partes.push_back(FRAAGRUPAMENTO);
    partes.push_back(FRARESULTADO);
    partes.insert(partes.end(), botoes.begin(), botoes.end());
    ordenarTab(partes);
}

// Links the controls into one chain, each set after the one before it. For parts holding a1, a2
// and then b1 the calls are (a1, a2) and (a2, b1); the very first control only starts the chain.
void TelaRelatorio::ordenarTab(const std::vector<QWidget *> &partes)
{
    // Tab skips a control that hands its focus to another (a tab set to its bar, an
    // editable list's box to the list); it is the other that moves.
    const auto movel = [](const QWidget *w) { return w->focusPolicy() != Qt::NoFocus && !w->focusProxy(); };
    QWidget *anterior = nullptr;
    for (QWidget *parte : partes) {
        // A part that passes its focus on is replaced by the widget that finally receives it, as
        // that is the one Tab can stop at.
        while (parte->focusProxy())
            parte = parte->focusProxy();
        // A part stands for itself and the controls inside it, in their present order.
        std::vector<QWidget *> controles;
        if (movel(parte))
            controles.push_back(parte);
        // The focus chain is a ring, so the walk starts after the screen and ends on coming back
        // to it.
        for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (parte->isAncestorOf(w) && movel(w))
                controles.push_back(w);
        // The controls are gathered before any is moved, since setTabOrder() changes the very
        // chain the walk above follows.
        for (QWidget *w : controles) {
            if (anterior)
                QWidget::setTabOrder(anterior, w);
            // Kept from one part to the next, so a part with nothing to focus is passed over and
            // its neighbours are still linked.
            anterior = w;
        }
    }
}

// Only connects here, during construction. The lambdas call the virtual hooks later, when the user
// acts, and so reach the derived screen's versions, some of which are pure in this class.
void TelaRelatorio::ligarQuadro()
{
    const EventosRelatorio &ev = d_.eventos;
    // A list the registry knows a key rule of drops every key under its tag.
    const auto soEscolhida = [this](QComboBox *c, const std::optional<ui::Etiqueta> &tecla, const QString &nome,
                                    bool semEtiqueta) {
        // CMBRELATORIO and CMBGRID are null on screens whose description leaves them out.
        if (!c)
            return;
        // The tag takes precedence over `semEtiqueta`; with neither, the list keeps its normal key
        // handling.
        if (tecla)
            aoTecla(c, *tecla, nome, [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; });
        else if (semEtiqueta)
            ui::eventos::semDigitacao(c);
    };
    soEscolhida(CMBSEL, ev.teclaAcao, QStringLiteral("CMBSEL_KeyPress"), true);
    soEscolhida(CMBOPCAO, ev.teclaOpcao, QStringLiteral("CMBOPCAO_KeyPress"), true);
    aoEscolher(CMBOPCAO, ev.opcao, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    aoClicarBotao(BTPESQUISAR, ev.pesquisar, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    aoClicarBotao(BTCANCELAR, ev.cancelar, ev.nomeCancelar, [this] { BtCancelar_Click(); });
    aoClicarBotao(BtSair, ev.sair, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });
    aoClicarBotao(BTAJUDA, ev.ajuda, QStringLiteral("BTAJUDA_Click"), [this] { BTAJUDA_Click(); });
    aoClicarBotao(BtImp, ev.imprimir, QStringLiteral("BtImp_Click"), [this] { BtImp_Click(); });
    aoClicarBotao(BTEXCEL, ev.exportar, QStringLiteral("BTEXCEL_Click"), [this] { BTEXCEL_Click(); });

    const ApresentacaoRelatorio &a = d_.apresentacao;
    soEscolhida(CMBORDENAR, ev.teclaOrdenar, ev.nomeTeclaOrdenar, a.semDigitacao);
    soEscolhida(CMBGRID, ev.teclaGrade, QStringLiteral("CMBGRID_KeyPress"), a.semDigitacao);
    soEscolhida(CMBRELATORIO, ev.teclaLeiaute, QStringLiteral("CMBRELATORIO_KeyPress"), a.semDigitacao);
    soEscolhida(PAINEL->CMBTIPORAZAO, ev.teclaTipoRazao, QStringLiteral("CMBTIPORAZAO_KeyPress"), a.semDigitacao);
    aoEscolher(CMBORDENAR, ev.ordenar, QStringLiteral("CMBORDENAR_Click"), [this] {
        // Only a chosen order withdraws the result; an emptied one leaves it on screen.
        if (!CMBORDENAR->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    if (ev.legendaOrdenar)
        aoRotulo(LBLMORDENAR, *ev.legendaOrdenar, QStringLiteral("LBLMORDENAR_Click"), [this] {
            // No order: the rows come as the database gives them.
            CMBORDENAR->setCurrentIndex(-1);
            CMBORDENAR->setFocus();
        });
    // The label is tested for the list's sake too: both exist together, so the handler can use
    // CMBRELATORIO without a test of its own.
    if (ev.legendaRelatorio && LBLMRELATORIO)
        aoRotulo(LBLMRELATORIO, *ev.legendaRelatorio, QStringLiteral("LBLMRELATORIO_Click"), [this] {
            CMBRELATORIO->setCurrentIndex(-1);
            CMBRELATORIO->setFocus();
        });
    if (ev.analitico && OPTANALITICO)
        aoClicarBotao(OPTANALITICO, *ev.analitico, QStringLiteral("OPTANALITICO_Click"), [this] {
            // The screen's hook runs before the question, so formaRetiraResultado() sees the
            // filters as the hook left them.
            OPTANALITICO_Click();
            if (formaRetiraResultado(true))
                ATUALIZAR_PESQUISA();
        });
    // Mirrors the analytic form, with false telling the question that the synthetic one was
    // chosen.
    if (ev.sintetico && OPTSINTETICO)
        aoClicarBotao(OPTSINTETICO, *ev.sintetico, QStringLiteral("OPTSINTETICO_Click"), [this] {
            OPTSINTETICO_Click();
            if (formaRetiraResultado(false))
                ATUALIZAR_PESQUISA();
        });
}

// By default both forms get the same answer from the description, so the argument is unused; a
// screen where only one of them withdraws the result overrides this.
bool TelaRelatorio::formaRetiraResultado(bool) const
{
    return d_.eventos.formaAtualiza;
}

void TelaRelatorio::BtSair_Click()
{
    close();
}

} // namespace arv::relatorios
