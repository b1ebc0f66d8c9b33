/*
 * Builds the cash flow screen, checks the chosen period, reads the position for it and shows
 * balances, credits, debits and the forecast, then prints what is in view. A search runs from
 * BTSALVAR_Click through the checks to MOSTRAR_FLUXO, which fills posicao_; the figure methods and
 * MOSTRAR_TOTAIS draw from that copy, so the DCC boxes need no new read. The title labels are
 * working state as well: a list command writes its title, and the loader and the printing find the
 * list again by that text. Event handlers run inside guardar with a procedure number and name,
 * under which their failures are recorded.
 */
#include "finance/treasury/cash_flow/financeiro_frmfluxocaixa.h"

#include "core/db/falha_passo.h"
#include "core/db/versao.h"
#include "core/print/escolha_impressora.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/treasury/cash_flow/fluxo_caixa_impressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace arv::tesouraria {

using texto::Dinheiro;
using ui::nomeado;
namespace kit = ui::kit;
using fluxo::ListaDespesa;
using fluxo::ListaReceita;

namespace {

constexpr qint32 kForm = 59;
// The step of the session day; the step text of every due date.
constexpr qint32 kPassoDia = 4170;
// Compared with the text of CMBSEL in CONSISTE, so it must match the combo entry letter for
// letter. With this option the real-date checks are skipped, while the tests for an empty box
// still run.
const QString kFluxoGeral = QStringLiteral("FLUXO GERAL");

// Procedure numbers of the screen's error tags (several repeat numbers of others).
namespace proc {
constexpr int CARREGAR_GRIDCONSULTA = 11;
constexpr int BTCREDITOFATURA_Click = 10;
constexpr int BTCREDITODCC_Click = 9;
constexpr int BtImp_Click = 20;
constexpr int IMPRESSAO = 21;
constexpr int BTPESQUISAR_Click = 27;
constexpr int CMBDATA_Click = 28;
constexpr int MOSTRAR_FLUXO = 30;
constexpr int MOSTRAR_RECEITA = 31;
constexpr int MOSTRAR_DESPESA = 34;
constexpr int MOSTRAR_SALDOCAIXA = 35;
constexpr int MOSTRAR_SALDOBANCARIO = 43;
constexpr int CARREGAR_GRIDFATURA = 50;
constexpr int AJUSTAR_GRIDFATURA = 51;
constexpr int CARREGAR_GRIDDUPLICATA = 52;
constexpr int AJUSTAR_GRIDDUPLICATA = 53;
constexpr int AJUSTAR_GRIDCONSULTA = 54;
constexpr int CHKDCC_Click = 55;
constexpr int CHKLIMITE_Click = 56;
} // namespace proc

// Tabs of TABGERAL.
enum Aba { Pesquisa = 0, SaldoConta = 1, Receitas = 2, Despesas = 3, Fluxo = 4, Informacao = 5 };

// One list command: its button, caption, the title it writes and its total label.
struct Comando {
    // Object name of the button. With "_Click" added it is also the procedure name handed to
    // guardar, so BTAFATURAR is recorded as BTAFATURAR_Click.
    const char *botao;
    const char16_t *legenda;
    // Doubles as the key of the list, since listaDoTitulo compares it with the label text. It must
    // be unique within its table, and trailing spaces count: "FATURAS VENCENDO " is another list
    // than "FATURAS VENCENDO NO MES ATUAL ".
    const char16_t *titulo;
    const char *total;
    // Number of the error tag used both when the button is pressed and when MOSTRAR_FLUXO opens
    // the list by itself.
    int procedimento;
};

// By ListaReceita.
const std::array<Comando, fluxo::kListas> kReceitas{{
    {"BTAFATURAR", u"A FATURAR", u"RECEITAS FALTANDO SER FATURADAS PELO SISTEMA", "LBLRECEITAAFATURAR", 3},
    {"BTRECEITASVENCIDAS", u"VENCIDAS", u"FATURAS VENCIDAS ", "LBLFATURAVENCIDA", 25},
    {"BTRECEITAVENCENDO", u"VENCENDO", u"FATURAS VENCENDO ", "LBLRECEITAVENCENDO", 23},
    {"BTRECEITADCC", u"DCC", u"RECEITAS FATURADAS AGUARDANDO COBRANÇA DCC", "LBLRECEITADCC", 17},
    {"BTFAT7D", u"EM 7DIAS", u"FATURAS VENCENDO NO PERIODO DE 7 DIAS ", "LBLRECEITAA7D", 13},
    {"BTFATAVENCER", u"A VENCER", u"FATURAS A VENCER ", "LBLRECEITAAVENCER", 14},
    {"BTFATMESAT", u"MES ATUAL", u"FATURAS VENCENDO NO MES ATUAL ", "LBLRECEITAMATUAL", 15},
    {"BTFATURADA", u"FATURADA", u"RECEITAS FATURADAS PELO SISTEMA", "LBLRECEITAFATURADA", 19},
}};

// By ListaDespesa.
const std::array<Comando, fluxo::kListas> kDespesas{{
    {"BTDESPDCC", u"DCC", u"DUPLICATAS EMITIDAS VENCIDAS NÃO PAGAS EM COBRANÇA DCC", "LBLDESPESADCC", 18},
    {"BTAVENCER", u"A VENCER", u"DUPLICATAS EMITIDAS A VENCER", "LBLDESESPAAVENCER", 6},
    {"BTCONSUMADA", u"VENCIDAS", u"DUPLICATAS EMITIDAS VENCIDAS NÃO PAGAS", "LBLDESEPSAVENCIDA", 8},
    {"BT7DIAS", u"EM 7 DIAS", u"DUPLICATAS EMITIDAS VENCENDO NO PERIODO DE 7 DIAS", "LBLDESEPSAVENC7D", 2},
    {"BTMESAT", u"MES ATUAL", u"DUPLICATAS EMITIDAS VENCENDO NO MES ATUAL", "LBLDESPESAMATUAL", 16},
    {"BTVENCENDO", u"VENCENDO", u"DUPLICATAS EMITIDAS VENCENDO", "LBLDESEPSAVENCDO", 26},
    {"BTDUPLICATAPDTE", u"PENDENTE", u"DUPLICATAS PENDENTES NO SISTEMA", "LBLDUPLICATAPEND", 12},
    {"BTAPAGAR", u"A PAGAR", u"DESPESAS A PAGAR", "LBLDESPESAAPAGAR", 5},
}};

// These two titles work as keys too: consulta writes one into LBLCONSULTA and
// CARREGAR_GRIDCONSULTA compares the label with them to decide which query to run.
const QString kConsultaFatura = QStringLiteral("CONSULTA DOS TOTAIS DE FATURA");
const QString kConsultaCobranca = QStringLiteral("CONSULTA AS FATURAS AGUARDANDO PROCESSO DE COBRANÇA");

// No length is passed, so fromUtf16 reads up to the terminating zero; the text must be a
// terminated literal such as those in the command tables.
QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

// The list whose title a label holds; none for a title outside the table.
template <typename L>
std::optional<L> listaDoTitulo(const std::array<Comando, fluxo::kListas> &comandos, const QString &titulo)
{
    // The row number becomes the enumerator, so the rows must stay in the order of the enum.
    // "FATURAS VENCENDO " sits in row 2 of kReceitas and yields the enumerator with value 2;
    // moving a row would load another list under the same title.
    for (int i = 0; i < fluxo::kListas; ++i)
        if (titulo == QStringView(comandos[static_cast<size_t>(i)].titulo))
            return static_cast<L>(i);
    // Also the answer for an empty label, which is how the title labels stand until a list is
    // chosen; the loaders then stop after drawing the headers.
    return std::nullopt;
}

// A figure of the flow: a panel, amounts to the right.
constexpr kit::Rotulo kFigura{
    .moldura = kit::Moldura::Painel, .largura = 130, .alinhamento = Qt::AlignRight | Qt::AlignVCenter};

// "##,###,##0.00"; an empty cell for no value or zero.
QString valorDaLinha(const std::optional<Dinheiro> &v)
{
    // The conditional binds last, so the whole test "has a value and is not zero" picks between
    // the text and the blank. The value is read only after the test that it exists.
    return v && *v != Dinheiro() ? v->formatar() : QString();
}

// Gives three cells per title, in the column order of ajustarGradeTitulos: date, amount, name. A
// title without a date keeps its row and gets an empty first cell, so the other cells stay under
// their headers.
std::vector<QStringList> linhasDaLista(const fluxo::ListaTitulos &lista)
{
    std::vector<QStringList> linhas;
    linhas.reserve(lista.linhas.size());
    for (const fluxo::LinhaTitulo &t : lista.linhas)
        linhas.push_back({t.data ? texto::FORMATAR_DATA(*t.data) : QString(), valorDaLinha(t.valor), t.razaoSocial});
    return linhas;
}

// The three-column list of titles.
void ajustarGradeTitulos(ui::Grade &g)
{
    using A = ui::Grade::Alinhamento;
    // One set of columns serves GRIDFATURA, GRIDDUPLICATA and GRIDCONSULTA. A change of order here
    // needs the same change in linhasDaLista, which fills the cells by position.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"DATA", 1300, A::CentroCentro}, {u"VALOR", 1500, A::EsquerdaCentro}, {u"RAZÃO SOCIAL", 5000, A::Geral}};
    // The loaders only append rows, so the old ones have to go here. Without this step a second
    // list would be added below the first.
    g.limpar();
    g.definirCabecalhos(colunas);
}

} // namespace

// Creates the widgets as children of the screen; montar later moves them into their frames through
// the layouts, and Qt deletes them with their parent. The member initialisers run in the order of
// declaration in the class, whatever the order written here.
FINANCEIRO_FRMFLUXOCAIXA::FINANCEIRO_FRMFLUXOCAIXA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', kForm, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("OPÇOES DE SELEÇÃO"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      FRADATA(kit::quadro(this, "FRADATA", QStringLiteral("CONSULTA "))),
      CMBDATA(kit::lista(this, "CMBDATA")),
      MSKDATA(kit::caixaMascara(this, "MSKDATA")),
      MSKDTINICIO(kit::caixaMascara(this, "MSKDTINICIO")),
      MSKDTFIM(kit::caixaMascara(this, "MSKDTFIM")),
      LBLINICIO(kit::legenda(this, QStringLiteral("INICIO:"), "LBLINICIO")),
      LBLFIM(kit::legenda(this, QStringLiteral("FIM:"), "LBLFIM")),
      FRASALDO(kit::quadro(this, "FRASALDO", QStringLiteral("SALDO DAS CONTAS E DO COFRE"))),
      GRIDSALDO(nomeado(new ui::Grade(this), "GRIDSALDO")),
      CHKLIMITE(kit::marca(this, "CHKLIMITE", QStringLiteral("Inclui Limite Especial"))),
      FRARECEITA(kit::quadro(this, "FRARECEITA", QStringLiteral("CREDITOS"))),
      GRIDRECEITA(nomeado(new ui::Grade(this), "GRIDRECEITA")),
      CHKDCCRECEITA(kit::marca(this, "CHKDCCRECEITA", QStringLiteral("Inclui DCC"))),
      FRARECEITA_PREVISTA(kit::quadro(this, "FRARECEITA_PREVISTA", QStringLiteral("RECEITA PREVISTA"))),
      LBLRECEITA(kit::rotulo(this, "LBLRECEITA")),
      GRIDFATURA(nomeado(new ui::Grade(this), "GRIDFATURA")),
      FRADESPESA(kit::quadro(this, "FRADESPESA", QStringLiteral("DEBITOS"))),
      GRIDDESPESA(nomeado(new ui::Grade(this), "GRIDDESPESA")),
      CHKDCCDESPESA(kit::marca(this, "CHKDCCDESPESA", QStringLiteral("Inclui DCC"))),
      FRADESPESA_PREVISTA(kit::quadro(this, "FRADESPESA_PREVISTA", QStringLiteral("DESPESAS PREVISTA"))),
      LBLDESPESA(kit::rotulo(this, "LBLDESPESA")),
      GRIDDUPLICATA(nomeado(new ui::Grade(this), "GRIDDUPLICATA")),
      FRAFLUXO(kit::quadro(this, "FRAFLUXO", QStringLiteral("FLUXO PREVISTO"))),
      LBLSITUACAO(kit::rotulo(this, "LBLSITUACAO", kFigura)),
      LBLTOTALFLUXO(kit::rotulo(this, "LBLTOTALFLUXO", kFigura)),
      LBLSALDOCAIXA(kit::rotulo(this, "LBLSALDOCAIXA", kFigura)),
      LBLSALDOBANCO(kit::rotulo(this, "LBLSALDOBANCO", kFigura)),
      LBLTOTCREDITO(kit::rotulo(this, "LBLTOTCREDITO", kFigura)),
      LBLTOTDEBITO(kit::rotulo(this, "LBLTOTDEBITO", kFigura)),
      LBLCREDITOCHEQUE(kit::rotulo(this, "LBLCREDITOCHEQUE", kFigura)),
      LBLDEBITOCHEQUE(kit::rotulo(this, "LBLDEBITOCHEQUE", kFigura)),
      LBLCREDITOFATURA(kit::rotulo(this, "LBLCREDITOFATURA", kFigura)),
      LBLDEBITODUPLICATA(kit::rotulo(this, "LBLDEBITODUPLICATA", kFigura)),
      LBLCREDITODCC(kit::rotulo(this, "LBLCREDITODCC", kFigura)),
      LBLDEBITODCC(kit::rotulo(this, "LBLDEBITODCC", kFigura)),
      LBLCREDITOACERTO(kit::rotulo(this, "LBLCREDITOACERTO", kFigura)),
      LBLDEBITOACERTO(kit::rotulo(this, "LBLDEBITOACERTO", kFigura)),
      BTCREDITOFATURA(kit::botao(this, "BTCREDITOFATURA", QStringLiteral("FATURA"))),
      BTCREDITODCC(kit::botao(this, "BTCREDITODCC", QStringLiteral(" DCC"))),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      FRAFLUXO_DIARIO(kit::quadro(this, "FRAFLUXO_DIARIO", QStringLiteral("CONSULTA SELECIONADA"))),
      LBLCONSULTA(kit::rotulo(this, "LBLCONSULTA")),
      GRIDCONSULTA(nomeado(new ui::Grade(this), "GRIDCONSULTA"))
{
    // The search reuses the base screen's save button, so the tag and the name of that procedure
    // are replaced by those of BTPESQUISAR_Click. The cancel button keeps its number and changes
    // only its name.
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(proc::BTPESQUISAR_Click), QStringLiteral("BTPESQUISAR_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCancel_Click"));
    setWindowTitle(QStringLiteral("FLUXO DE CAIXA"));
    // Top-left, 12000 x 9000 twips; the screen grows within the monitor where its body needs it.
    move(0, 0);
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // Must come before ligarEventos: the sixteen list buttons are created in montarListas, and
    // connect needs them to exist.
    montar();
    ligarEventos();
}

FINANCEIRO_FRMFLUXOCAIXA::~FINANCEIRO_FRMFLUXOCAIXA() = default;

QPushButton *FINANCEIRO_FRMFLUXOCAIXA::BTPESQUISAR() const
{
    // The accessor is const but botao() needs a non-const screen, hence the cast. The button
    // returned is the base's save button under another caption, which is why its click arrives in
    // BTSALVAR_Click.
    return const_cast<FINANCEIRO_FRMFLUXOCAIXA *>(this)->botao(Botao::BTSALVAR);
}

QPushButton *FINANCEIRO_FRMFLUXOCAIXA::BTCancel() const
{
    return const_cast<FINANCEIRO_FRMFLUXOCAIXA *>(this)->botao(Botao::BtCancelar);
}

// ---- layout ----

void FINANCEIRO_FRMFLUXOCAIXA::montar()
{
    // CMBSEL arrives in the base's action row. It is taken out first and then placed in the layout
    // of FRAOPCAO, which makes it a child of that frame, so hiding FRAOPCAO in MOSTRAR_OBJETOS
    // hides the combo as well.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    linhaAcao()->insertWidget(0, FRAOPCAO);
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);
    QFont negrito = LBLAJUDA->font();
    negrito.setBold(true);
    LBLAJUDA->setFont(negrito);

    // Tab 0: the period.
    auto *data = new QHBoxLayout(FRADATA);
    data->addWidget(CMBDATA);
    data->addWidget(MSKDATA);
    data->addWidget(LBLINICIO);
    data->addWidget(MSKDTINICIO);
    data->addWidget(LBLFIM);
    data->addWidget(MSKDTFIM);
    data->addStretch(1);
    CMBDATA->setMinimumContentsLength(14);
    for (ui::CaixaMascara *m : {MSKDATA, MSKDTINICIO, MSKDTFIM})
        ui::filtros::maiusculas(m);
    // The boxes of a kind appear when the kind is chosen.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATA, MSKDTINICIO, MSKDTFIM, LBLINICIO, LBLFIM})
        w->hide();
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRADATA);
    auto *ajudaPeriodo = kit::legenda(FRAPESQUISA,
                                      QStringLiteral("Escolha o dia, o mês, o ano ou o fim do período (que começa na "
                                                     "data da sessão) e tecle Pesquisar. No FLUXO GERAL todos os "
                                                     "vencimentos contam."),
                                      nullptr, {.quebra = true});
    pesquisa->addWidget(ajudaPeriodo);
    pesquisa->addStretch(1);

    // Tab 1: balances.
    auto *saldo = new QVBoxLayout(FRASALDO);
    saldo->addWidget(GRIDSALDO, 1);
    saldo->addWidget(CHKLIMITE);

    // Tab 2 and 3: the breakdown above, the lists below.
    for (auto [quadro, grade, escolha] : {std::tuple{FRARECEITA, GRIDRECEITA, CHKDCCRECEITA},
                                          std::tuple{FRADESPESA, GRIDDESPESA, CHKDCCDESPESA}}) {
        auto *l = new QHBoxLayout(quadro);
        l->addWidget(grade);
        l->addWidget(escolha, 0, Qt::AlignTop);
        l->addStretch(1);
        // 4600 is the sum of the two column widths set in MOSTRAR_TOTAIS, 3000 + 1600, with 24
        // pixels to spare. Since the size is fixed, a wider column there needs a wider grid here.
        grade->setFixedSize(ui::Grade::twipsParaPixels(4600) + 24, 180);
        grade->setFocusPolicy(Qt::NoFocus);
    }
    // DCC amounts count from the start. The boxes are ticked before ligarEventos connects their
    // toggled signal, so this does not call MOSTRAR_TOTAIS.
    for (QCheckBox *c : {CHKDCCRECEITA, CHKDCCDESPESA})
        c->setChecked(true);
    montarListas(FRARECEITA_PREVISTA, LBLRECEITA, GRIDFATURA, true);
    montarListas(FRADESPESA_PREVISTA, LBLDESPESA, GRIDDUPLICATA, false);

    // Tab 5: the start text and the consult.
    auto *dados = new QVBoxLayout(FRADADOS);
    auto *texto = kit::legenda(FRADADOS, QStringLiteral("FLUXO DE CAIXA\n\n"
                                                        "1-SALDO DAS CONTAS BANCARIAS, DOS CAIXAS INTERNOS E DO COFRE\n"
                                                        "2-RECEITAS E DESPESAS EM ABERTO, EM COBRANÇA DCC E DE ACERTO\n"
                                                        "3-FLUXO PREVISTO COM A SITUAÇÃO DA EMPRESA\n"
                                                        "4-TITULOS VENCIDOS, VENCENDO, EM 7 DIAS, NO MES E A VENCER"));
    dados->addWidget(texto);
    dados->addStretch(1);
    auto *consulta = new QVBoxLayout(FRAFLUXO_DIARIO);
    consulta->addWidget(LBLCONSULTA);
    consulta->addWidget(GRIDCONSULTA, 1);

    // Makes one tab page from a list of frames. The frames are reparented to the page by its
    // layout, so from here on a frame can be hidden on its own while its tab stays.
    auto pagina = [this](const QString &legendaAba, std::initializer_list<QWidget *> quadros) {
        auto *p = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(p);
        // The two breakdown frames hold a grid of fixed size and get stretch 0; the other frames
        // get 1 and share the remaining height. On the Receitas tab this leaves the room to the
        // list of titles.
        for (QWidget *q : quadros)
            l->addWidget(q, q == FRARECEITA || q == FRADESPESA ? 0 : 1);
        TABGERAL->addTab(p, legendaAba);
    };
    // addTab numbers the pages in the order of these calls, and the rest of the screen addresses
    // them through Aba. The order must stay Pesquisa 0, SaldoConta 1, Receitas 2, Despesas 3,
    // Fluxo 4, Informacao 5.
    pagina(QStringLiteral("Pesquisa"), {FRAPESQUISA});
    pagina(QStringLiteral("Saldo Conta"), {FRASALDO});
    pagina(QStringLiteral("Receitas"), {FRARECEITA, FRARECEITA_PREVISTA});
    pagina(QStringLiteral("Despesas"), {FRADESPESA, FRADESPESA_PREVISTA});
    pagina(QStringLiteral("Fluxo"), {montarFluxo()});
    pagina(QStringLiteral("Previsao Diaria"), {FRADADOS, FRAFLUXO_DIARIO});

    // The local variable hides the method of the same name inside its own initialiser, so this->
    // is required to reach the base's body widget.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);

    for (Botao b : {Botao::BTSALVAR, Botao::BtImp, Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    // The row's first button searches.
    BTPESQUISAR()->setObjectName(QStringLiteral("BTPESQUISAR"));
    BTPESQUISAR()->setText(QStringLiteral("&Pesquisar"));
    BTCancel()->setObjectName(QStringLiteral("BTCancel"));
    BTCancel()->setText(QStringLiteral("Cancelar"));
    botao(Botao::BtImp)->setText(QStringLiteral("Im&primir"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJ&UDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
}

// Builds one side's panel: a column of buttons, a column of totals, and the title and grid to the
// right. The buttons and labels land in botoesReceita and totaisReceita or in the two Despesa
// arrays, which ligarEventos, carregarLista and IMPRESSAO use later.
QGroupBox *FINANCEIRO_FRMFLUXOCAIXA::montarListas(QGroupBox *quadro, QLabel *titulo, ui::Grade *grade, bool receita)
{
    const auto &comandos = receita ? kReceitas : kDespesas;
    auto &botoes = receita ? botoesReceita : botoesDespesa;
    auto &totais = receita ? totaisReceita : totaisDespesa;
    auto *l = new QGridLayout(quadro);
    // The buttons in the order of the old panel: overdue first, everything last.
    const int ordem[] = {1, 2, 4, 6, 5, 3, 0, 7};
    // Each array must name every index from 0 to 7 exactly once. A repeated index would leave
    // another slot without its button and label, and ligarEventos and MOSTRAR_FLUXO go through all
    // the slots.
    const int ordemDespesa[] = {2, 5, 3, 4, 1, 0, 6, 7};
    for (int linha = 0; linha < fluxo::kListas; ++linha) {
        // From the row on screen to the index of the list. Row 0 shows index 1 on the credit side,
        // BTRECEITASVENCIDAS, and index 2 on the debit side, BTCONSUMADA; both are captioned
        // VENCIDAS.
        const int i = receita ? ordem[linha] : ordemDespesa[linha];
        const Comando &c = comandos[static_cast<size_t>(i)];
        // Stored by list index and not by screen row, because the other methods look buttons and
        // labels up by enumerator. The panel can therefore be reordered without touching them.
        botoes[static_cast<size_t>(i)] = kit::botao(quadro, c.botao, s(c.legenda));
        totais[static_cast<size_t>(i)] = kit::rotulo(quadro, c.total, kFigura);
        l->addWidget(botoes[static_cast<size_t>(i)], linha, 0);
        l->addWidget(totais[static_cast<size_t>(i)], linha, 1);
    }
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    l->addWidget(titulo, 0, 2);
    // The grid starts below the title and spans as many rows as there are lists, so it ends one
    // row below the last button. That extra row takes the stretch, which keeps the buttons packed
    // at the top.
    l->addWidget(grade, 1, 2, fluxo::kListas, 1);
    l->setColumnStretch(2, 1);
    l->setRowStretch(fluxo::kListas, 1);
    return quadro;
}

QWidget *FINANCEIRO_FRMFLUXOCAIXA::montarFluxo()
{
    // Columns 0 and 1 hold the credit side, 2 is a gap, 3 and 4 the debit side, and 5 takes the
    // spare width. Buttons other than FATURA and DCC lose the keyboard focus at the end, in a loop
    // over the children of FRAFLUXO, so a new row must be added before that loop.
    auto *l = new QGridLayout(FRAFLUXO);
    int linha = 0;
    // Writes a bold caption in the current row and leaves linha as it is, so the caller can still
    // put figures beside it.
    auto titulo = [&](const QString &texto, int coluna, int largura = 1) {
        QLabel *c = kit::legenda(FRAFLUXO, texto);
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        l->addWidget(c, linha, coluna, 1, largura);
    };
    // Places a caption and figure on each side of the current row and moves linha on. Both helpers
    // capture linha by reference, so the order of the calls is the order of the rows.
    auto par = [&](QWidget *legEsq, QLabel *esq, QWidget *legDir, QLabel *dir) {
        l->addWidget(legEsq, linha, 0);
        l->addWidget(esq, linha, 1);
        l->addWidget(legDir, linha, 3);
        l->addWidget(dir, linha, 4);
        ++linha;
    };

    par(kit::botao(FRAFLUXO, "BTPREVISAO", QStringLiteral("PREVISAO")), LBLSITUACAO,
        kit::botao(FRAFLUXO, "BTFLUXOCAIXA", QStringLiteral("FLUXO DE CAIXA")), LBLTOTALFLUXO);
    // One caption over both balances: the cash box's on the left, the bank's on the right.
    titulo(QStringLiteral("SALDO CAIXA  // CONTA"), 0);
    // The caption above did not advance the row, so both balances stand beside it, in the two
    // figure columns. The row is then closed by hand, as par would have done.
    l->addWidget(LBLSALDOCAIXA, linha, 1);
    l->addWidget(LBLSALDOBANCO, linha, 4);
    ++linha;
    par(kit::botao(FRAFLUXO, "BTCREDITOS", QStringLiteral("CREDITOS")), LBLTOTCREDITO,
        kit::botao(FRAFLUXO, "BTDEBITOS", QStringLiteral("DEBITOS")), LBLTOTDEBITO);
    par(kit::botao(FRAFLUXO, "BTCREDITOCHEQUE", QStringLiteral("CHEQUE")), LBLCREDITOCHEQUE,
        kit::botao(FRAFLUXO, "BTDEBITOCHEQUE", QStringLiteral(" CHEQUE")), LBLDEBITOCHEQUE);
    // The credit-card row has its captions and figures; nothing fills the figures.
    par(kit::botao(FRAFLUXO, "BTCREDITOCCRED", QStringLiteral("C.CREDITO")),
        kit::rotulo(FRAFLUXO, "LBLCREDITOCCRED", kFigura),
        kit::botao(FRAFLUXO, "BTDEBITOCCRED", QStringLiteral("C.CREDITO")), kit::rotulo(FRAFLUXO, "LBLDEBITOCCRED", kFigura));
    par(BTCREDITOFATURA, LBLCREDITOFATURA, kit::botao(FRAFLUXO, "BTDEBITODUPLICATA", QStringLiteral("DUPLICATA")),
        LBLDEBITODUPLICATA);
    par(BTCREDITODCC, LBLCREDITODCC, kit::botao(FRAFLUXO, "BTDEBITODCC", QStringLiteral("DCC")), LBLDEBITODCC);
    par(kit::botao(FRAFLUXO, "BTCREDITOACERTO", QStringLiteral("ACERTO")), LBLCREDITOACERTO,
        kit::botao(FRAFLUXO, "BTDEBITOACERTO", QStringLiteral("ACERTO")), LBLDEBITOACERTO);
    l->setColumnMinimumWidth(2, 40);
    l->setColumnStretch(5, 1);
    // linha now points past the last row, and that empty row takes the spare height.
    l->setRowStretch(linha, 1);
    // The captions are buttons for the look; only FATURA and DCC open anything.
    for (QPushButton *b : FRAFLUXO->findChildren<QPushButton *>())
        if (b != BTCREDITOFATURA && b != BTCREDITODCC)
            b->setFocusPolicy(Qt::NoFocus);
    QFont grande = LBLSITUACAO->font();
    grande.setBold(true);
    LBLSITUACAO->setFont(grande);
    LBLTOTALFLUXO->setFont(grande);
    LBLSITUACAO->setMinimumWidth(200);
    return FRAFLUXO;
}

void FINANCEIRO_FRMFLUXOCAIXA::ligarEventos()
{
    // activated fires only when the user picks an entry. Setting the index in code, as
    // CARREGAR_COMBO and MOSTRAR_OBJETOS do, does not reach CMBDATA_Click, so MOSTRAR_OBJETOS
    // calls it itself.
    connect(CMBDATA, &QComboBox::activated, this,
            [this] { guardar(proc::CMBDATA_Click, QStringLiteral("CMBDATA_Click"), [this] { CMBDATA_Click(); }); });
    connect(botao(Botao::BtImp), &QPushButton::clicked, this,
            [this] { guardar(proc::BtImp_Click, QStringLiteral("BtImp_Click"), [this] { IMPRESSAO(); }); });
    // The loop index is the list index on both sides. The lambdas capture i and the command by
    // value: r and d are references in the loop, but what is stored is a copy, so it stays valid
    // after the loop ends.
    for (int i = 0; i < fluxo::kListas; ++i) {
        const Comando &r = kReceitas[static_cast<size_t>(i)];
        connect(botoesReceita[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i, r] {
            guardar(r.procedimento, QString::fromLatin1(r.botao) + QStringLiteral("_Click"),
                    [this, i] { listaReceita(static_cast<ListaReceita>(i)); });
        });
        const Comando &d = kDespesas[static_cast<size_t>(i)];
        connect(botoesDespesa[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i, d] {
            guardar(d.procedimento, QString::fromLatin1(d.botao) + QStringLiteral("_Click"),
                    [this, i] { listaDespesa(static_cast<ListaDespesa>(i)); });
        });
    }
    connect(BTCREDITOFATURA, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCREDITOFATURA_Click, QStringLiteral("BTCREDITOFATURA_Click"), [this] { consulta(false); });
    });
    connect(BTCREDITODCC, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCREDITODCC_Click, QStringLiteral("BTCREDITODCC_Click"), [this] { consulta(true); });
    });
    // Both boxes share one handler, and it works from the position already read. Ticking a box
    // changes the totals without another query.
    for (QCheckBox *c : {CHKDCCRECEITA, CHKDCCDESPESA})
        connect(c, &QCheckBox::toggled, this,
                [this] { guardar(proc::CHKDCC_Click, QStringLiteral("CHKDCC_Click"), [this] { MOSTRAR_TOTAIS(); }); });
    connect(CHKLIMITE, &QCheckBox::toggled, this,
            [this] { guardar(proc::CHKLIMITE_Click, QStringLiteral("CHKLIMITE_Click"), [this] { mostrarLimite(); }); });
}

// ---- modes ----

QDate FINANCEIRO_FRMFLUXOCAIXA::dia() const
{
    // The session's date and not the computer's clock. It is the start of a PERIODO, the reference
    // day for the lists and the date in the title of the balances.
    return sessao().data;
}

void FINANCEIRO_FRMFLUXOCAIXA::LIMPAR_CAMPOS()
{
    // Only the option is cleared. The period boxes, the figures and posicao_ keep what they had.
    CMBSEL->setCurrentIndex(-1);
}

void FINANCEIRO_FRMFLUXOCAIXA::CARREGAR_COMBO()
{
    // The kinds of period matter only while the user is choosing a search; in other modes the
    // combo keeps its entries.
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    CMBDATA->clear();
    CMBDATA->addItems({QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("ANO"),
                       QStringLiteral("PERIODO")});
    // Adding entries to an empty combo selects the first one, so the selection is removed again.
    // The boxes of the last kind are not hidden here, a case that tipoPeriodo handles.
    CMBDATA->setCurrentIndex(-1);
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_BOTOES()
{
    botao(Botao::BTSAIR)->show();
    // Print starts hidden in every mode. It comes back in MOSTRAR_FLUXO, or when a list or consult
    // finds rows.
    for (QPushButton *b : {botao(Botao::BtImp), BTPESQUISAR(), BTCancel()})
        b->hide();
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        BTPESQUISAR()->show();
        BTCancel()->show();
    }
    botao(Botao::BTAJUDA)->show();
}

void FINANCEIRO_FRMFLUXOCAIXA::mostrarAba(int aba, bool disponivel)
{
    // The tab is greyed out, not removed. Removing it would shift the numbers of the tabs after it
    // and break the values of Aba.
    TABGERAL->setTabEnabled(aba, disponivel);
}

// Puts the screen in the state of LBLPROCESSO. It first disables all tabs and hides all frames,
// then turns on what the mode uses, so nothing from an earlier search stays in view. A mode other
// than INICIAR and INFORMAR ends with the buttons alone and no tab enabled.
void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->show();
    const std::initializer_list<QWidget *> quadros{FRAPESQUISA, FRASALDO,  FRARECEITA, FRARECEITA_PREVISTA, FRADESPESA,
                                                   FRADESPESA_PREVISTA, FRAFLUXO, FRADADOS, FRAFLUXO_DIARIO};
    for (int aba = Pesquisa; aba <= Informacao; ++aba)
        mostrarAba(aba, false);
    for (QWidget *q : quadros)
        q->hide();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO RECEITA OU DESPESA"));
        mostrarAba(Informacao, true);
        // CARREGAR_GRIDCONSULTA renames this same tab when it shows a consult, so the caption is
        // set again on the way back.
        TABGERAL->setTabText(Informacao, QStringLiteral("Informação"));
        FRADADOS->show();
        TABGERAL->setCurrentIndex(Informacao);
        return;
    }
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    FRAOPCAO->show();
    LBLAJUDA->show();
    LBLAJUDA->setText(QStringLiteral(
        "Selecione a Opcoes de Informaçoes do Fluxo e Tecle Pesquisar para Obter os Dados Selecionados"));
    // Fluxo and Informacao stay disabled: the first is opened by a search, the second by a
    // consult.
    for (int aba : {Pesquisa, SaldoConta, Receitas, Despesas})
        mostrarAba(aba, true);
    // The frames with the lists of titles are left hidden here, since they have nothing to show
    // until MOSTRAR_FLUXO brings them up.
    for (QWidget *q : {FRAPESQUISA, FRASALDO, FRARECEITA, FRADESPESA})
        q->show();
    if (PSE == kPassoDia) {
        // Setting the index from code does not fire activated, hence the direct call that follows.
        // CARREGAR_COMBO must have filled the combo before: findText gives -1 for a missing entry,
        // and CMBDATA_Click returns at once on the empty text.
        CMBDATA->setCurrentIndex(CMBDATA->findText(QStringLiteral("DIA/MES/ANO")));
        CMBDATA_Click();
        CMBDATA->setEnabled(false);
        // Written after CMBDATA_Click, which installs the day mask in this box; the date text has
        // to meet a box that already has the DATA form.
        MSKDATA->setText(texto::FORMATAR_DATA(dia()));
    } else {
        CMBDATA->setEnabled(true);
    }
    TABGERAL->setCurrentIndex(Pesquisa);
}

void FINANCEIRO_FRMFLUXOCAIXA::BTAJUDA_Click()
{
    // The help button of this screen only goes back to the start, as Cancelar does.
    reiniciarEm(ui::modo::INICIAR);
}

// ---- period ----

void FINANCEIRO_FRMFLUXOCAIXA::CMBDATA_Click()
{
    const QString tipo = CMBDATA->currentText();
    // With no kind selected the boxes stay as they are, and tipoPeriodo can still tell from them
    // which kind was used last.
    if (tipo.isEmpty())
        return;
    // Hiding everything first means a change from PERIODO to ANO leaves only MSKDATA in view.
    // tipoPeriodo depends on this: it takes a box that is not hidden as proof of the kind.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDTINICIO, MSKDTFIM, MSKDATA, LBLINICIO, LBLFIM})
        w->hide();
    if (tipo == u"DIA/MES/ANO" || tipo == u"MES/ANO" || tipo == u"ANO") {
        // One box serves three kinds and only its mask differs. The mask is also how tipoPeriodo
        // recovers the kind, so the three must stay distinct; four blanks stand for the year.
        const QStringView mascara = tipo == u"DIA/MES/ANO" ? ui::mascara::DATA
                                  : tipo == u"MES/ANO"     ? ui::mascara::MES_ANO
                                                           : QStringView(u"____");
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        MSKDATA->setMascara(mascara);
        MSKDATA->setFocus();
    } else if (tipo == u"PERIODO") {
        for (QWidget *w : std::initializer_list<QWidget *>{MSKDTINICIO, MSKDTFIM, LBLINICIO, LBLFIM})
            w->show();
        // A period always starts on the session day; only its end is typed.
        MSKDTINICIO->setText(texto::FORMATAR_DATA(dia()));
        MSKDTINICIO->setEnabled(false);
        // Writes the blank mask as text, so an end date left from an earlier choice does not slip
        // into the new period.
        MSKDTFIM->setText(ui::mascara::DATA.toString());
        MSKDTFIM->setEnabled(true);
        MSKDTFIM->setFocus();
    }
}

QString FINANCEIRO_FRMFLUXOCAIXA::tipoPeriodo() const
{
    // The combo decides when it has a selection. Otherwise the kind is read from the boxes with
    // isHidden, which tells whether the box itself was hidden; isVisible would also be false when
    // merely another tab is in front.
    const QString tipo = CMBDATA->currentText();
    if (!tipo.isEmpty())
        return tipo;
    // A step chosen again refills the kinds but leaves the boxes of the last kind in
    // view: the period they show is the one checked and searched, not every due date.
    if (!MSKDTFIM->isHidden())
        return QStringLiteral("PERIODO");
    // The mask tells the three kinds of this box apart: the DATA mask is a day, the MES_ANO mask a
    // month, and anything else is the year, the only other mask CMBDATA_Click sets.
    if (!MSKDATA->isHidden())
        return MSKDATA->mascara() == ui::mascara::DATA      ? QStringLiteral("DIA/MES/ANO")
               : MSKDATA->mascara() == ui::mascara::MES_ANO ? QStringLiteral("MES/ANO")
                                                            : QStringLiteral("ANO");
    // No kind was ever chosen, as after montar, which hides all the boxes. An empty kind matches
    // none of the tests in CONSISTE, so no box is demanded.
    return {};
}

texto::EntradasFiltroData FINANCEIRO_FRMFLUXOCAIXA::entradasPeriodo() const
{
    // All the boxes go along, including those of kinds not in use, whose text may be left over.
    // tipo says which of them count.
    texto::EntradasFiltroData e;
    e.legenda = QStringLiteral("Data Vencto");
    e.tipo = tipoPeriodo();
    e.data = MSKDATA->texto();
    e.inicio = MSKDTINICIO->texto();
    e.fim = MSKDTFIM->texto();
    return e;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMFLUXOCAIXA::CONSISTE()
{
    // Two rounds of checks: first empty boxes, for every option, then real dates, which FLUXO
    // GERAL leaves out. With ANO, "____" is refused under any option, while "20__" passes the
    // first round and is tested by CONSISTIR_ANO only when the option is not FLUXO GERAL.
    const QString tipo = tipoPeriodo();
    const QString data = MSKDATA->texto();
    if (tipo == u"DIA/MES/ANO" && data == u"__/__/____")
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O DIA /MES/ANO"), MSKDATA, QString()};
    if (tipo == u"MES/ANO" && data == u"__/____")
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O MES/ANO"), MSKDATA, QString()};
    if (tipo == u"ANO" && data == u"____")
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O ANO"), MSKDATA, QString()};
    if (tipo == u"PERIODO") {
        // The two checks are independent: with both boxes empty both messages appear.
        const bool semInicio = MSKDTINICIO->texto() == u"__/__/____";
        const bool semFim = MSKDTFIM->texto() == u"__/__/____";
        // The message is shown here rather than returned, because only one inconsistency can be
        // returned. If the end is filled, jaMostrada marks the message as given; if it is empty
        // too, the second message is the one returned.
        if (semInicio) {
            ui::MSG(QStringLiteral("FAVOR INFORMAR O INICIO DO PERIODO"), QString(), this);
            if (!semFim)
                return ui::Inconsistencia::jaMostrada(MSKDTINICIO);
        }
        if (semFim)
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O FIM DO PERIODO"), MSKDTFIM, QString()};
    }
    // Every due date: the boxes take no part.
    if (CMBSEL->currentText() == kFluxoGeral)
        return std::nullopt;
    // A filled box must also hold a real day, month, year or period.
    if (tipo == u"DIA/MES/ANO" && !ui::CONSISTIR_DATA(data))
        return ui::Inconsistencia::jaMostrada(MSKDATA);
    if (tipo == u"MES/ANO" && !ui::CONSISTIR_MES_ANO(data))
        return ui::Inconsistencia::jaMostrada(MSKDATA);
    if (tipo == u"ANO" && !ui::CONSISTIR_ANO(data))
        return ui::Inconsistencia::jaMostrada(MSKDATA);
    if (tipo == u"PERIODO") {
        // A failure points to MSKDTFIM in both tests, as the start box is filled from the session
        // day and locked, and the end is the only part the user can correct.
        if (!ui::CONSISTIR_DATA(MSKDTFIM->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDTFIM);
        if (!ui::CONSISTIR_PERIODO(MSKDTINICIO->texto(), MSKDTFIM->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDTFIM);
    }
    return std::nullopt;
}

QString FINANCEIRO_FRMFLUXOCAIXA::textoPeriodo() const
{
    if (!periodo_ || periodo_->todos())
        return QStringLiteral("VENCIMENTOS: TODOS");
    if (*periodo_->inicio == *periodo_->fim)
        return QStringLiteral("VENCIMENTO: ") + texto::FORMATAR_DATA(*periodo_->inicio);
    return QStringLiteral("VENCIMENTOS DE ") + texto::FORMATAR_DATA(*periodo_->inicio) + QStringLiteral(" A ")
        + texto::FORMATAR_DATA(*periodo_->fim);
}

// ---- the search ----

void FINANCEIRO_FRMFLUXOCAIXA::BTSALVAR_Click()
{
    // Nothing is read or changed on the screen while the checks fail. The search then runs under
    // its own tag, so its errors are not recorded as those of the button.
    if (!consistir())
        return;
    guardar(proc::MOSTRAR_FLUXO, QStringLiteral("MOSTRAR_FLUXO"), [this] { MOSTRAR_FLUXO(); });
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_FLUXO()
{
    // Turns option and boxes into the range to read. On failure the method returns before any
    // frame is shown or periodo_ replaced, so the earlier result stays as it was.
    const std::optional<fluxo::PeriodoFluxo> periodo = fluxo::periodoDoFluxo(CMBSEL->currentText(), entradasPeriodo());
    if (!periodo) {
        // The checks above let only real dates through; this stays a guard.
        ui::MSG(QStringLiteral("FAVOR INFORMAR UMA DATA VALIDA"), QString(), this);
        return;
    }
    for (QWidget *q : {FRARECEITA, FRADESPESA, FRAFLUXO, FRARECEITA_PREVISTA, FRADESPESA_PREVISTA})
        q->show();
    mostrarAba(Fluxo, true);
    botao(Botao::BtImp)->show();
    BTCancel()->show();

    periodo_ = periodo;
    // Only FalhaDoPasso is handled here, since it carries the form and procedure of the step that
    // failed. Another exception leaves the method and reaches the guardar around MOSTRAR_FLUXO.
    try {
        posicao_ = fluxo::lerPosicao(*periodo, dia());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the figure's own procedure, not the whole flow's.
        guardar(ui::etiquetaErro(u'F', f.formulario, f.procedimento), f.nome, [&f] { throw f; });
        return;
    }

    // These three read *posicao_ without testing it, so they must stay after the assignment above.
    // Each has its own guardar, so a failure is recorded under the block it came from.
    guardar(proc::MOSTRAR_RECEITA, QStringLiteral("MOSTRAR_RECEITA"), [this] { MOSTRAR_RECEITA(); });
    guardar(proc::MOSTRAR_DESPESA, QStringLiteral("MOSTRAR_DESPESA"), [this] { MOSTRAR_DESPESA(); });
    guardar(proc::MOSTRAR_SALDOBANCARIO, QStringLiteral("MOSTRAR_SALDOBANCARIO"), [this] { MOSTRAR_SALDO(); });

    // Every list total is current; the lists left in view are everything invoiced and
    // the expenses to pay, the last lists of each side.
    somasReceita_ = posicao_->totaisReceita;
    // Both sums must be in place before the lists are opened below: carregarLista rewrites all the
    // total labels of its side from these arrays, and older sums would overwrite the fresh
    // figures.
    somasDespesa_ = posicao_->totaisDespesa;
    for (int i = 0; i < fluxo::kListas; ++i) {
        totaisReceita[static_cast<size_t>(i)]->setText(somasReceita_[static_cast<size_t>(i)].formatar());
        totaisDespesa[static_cast<size_t>(i)]->setText(somasDespesa_[static_cast<size_t>(i)].formatar());
    }
    // Opened the way its button would do it, with the same tag and name, so the title, the grid
    // and the total follow a single path.
    const Comando &ultimaReceita = kReceitas[static_cast<size_t>(ListaReceita::Faturadas)];
    guardar(ultimaReceita.procedimento, QString::fromLatin1(ultimaReceita.botao) + QStringLiteral("_Click"),
            [this] { listaReceita(ListaReceita::Faturadas); });
    const Comando &ultimaDespesa = kDespesas[static_cast<size_t>(ListaDespesa::APagar)];
    guardar(ultimaDespesa.procedimento, QString::fromLatin1(ultimaDespesa.botao) + QStringLiteral("_Click"),
            [this] { listaDespesa(ListaDespesa::APagar); });

    MOSTRAR_TOTAIS();
    TABGERAL->setCurrentIndex(Fluxo);
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_RECEITA()
{
    // Fills the parts only. The total of the credits is left to MOSTRAR_TOTAIS, because it depends
    // on whether DCC is included.
    const fluxo::Creditos &c = posicao_->creditos;
    LBLCREDITOCHEQUE->setText(c.cheque.formatar());
    LBLCREDITOACERTO->setText(c.acerto.formatar());
    LBLCREDITOFATURA->setText(c.fatura.formatar());
    LBLCREDITODCC->setText(c.dcc.formatar());
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_DESPESA()
{
    const fluxo::Debitos &d = posicao_->debitos;
    LBLDEBITOCHEQUE->setText(d.cheque.formatar());
    LBLDEBITOACERTO->setText(d.acerto.formatar());
    LBLDEBITODCC->setText(d.dcc.formatar());
    LBLDEBITODUPLICATA->setText(d.duplicata.formatar());
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_SALDO()
{
    FRASALDO->setTitle(QStringLiteral("SALDO DAS CONTAS E DO COFRE EM ") + texto::FORMATAR_DATA(dia()));
    LBLSALDOBANCO->setText(posicao_->saldoBanco.formatar());
    // The cash box has a tag of its own, so it is guarded apart from the bank balance and the
    // grid.
    guardar(proc::MOSTRAR_SALDOCAIXA, QStringLiteral("MOSTRAR_SALDOCAIXA"),
            [this] { LBLSALDOCAIXA->setText(posicao_->saldoCaixa.formatar()); });

    using A = ui::Grade::Alinhamento;
    // The last two widths are repeated in mostrarLimite, which addresses these columns as 3 and 4.
    // A column added before them, or a new width, has to be carried over there.
    static const ui::Grade::Cabecalho colunas[] = {{u"CONTA", 2600, A::EsquerdaCentro},
                                                   {u"TIPO", 2400, A::EsquerdaCentro},
                                                   {u"SALDO", 1700, A::DireitaCentro},
                                                   {u"LIMITE ESPECIAL", 1700, A::DireitaCentro},
                                                   {u"DISPONIVEL", 1700, A::DireitaCentro}};
    GRIDSALDO->limpar();
    GRIDSALDO->definirCabecalhos(colunas);
    std::vector<QStringList> linhas;
    Dinheiro saldo, limite;
    for (const fluxo::SaldoConta &c : posicao_->contas) {
        // An account without a limit counts as zero in the sums but shows a blank cell. A balance
        // of 1,000.00 with a limit of 500.00 gives 1,500.00 available; without a limit the
        // available amount equals the balance.
        const Dinheiro l = c.limite.value_or(Dinheiro());
        linhas.push_back({c.nome, c.tipo, c.saldo.formatar(), c.limite ? l.formatar() : QString(),
                          (c.saldo + l).formatar()});
        saldo += c.saldo;
        limite += l;
    }
    // Added after the loop, so it is there even with no accounts, with zeros in its amounts.
    linhas.push_back({QStringLiteral("TOTAL R$"), QString(), saldo.formatar(), limite.formatar(),
                      (saldo + limite).formatar()});
    GRIDSALDO->adicionarLinhas(linhas);
    // Setting the headers gave the limit columns their full width again, so the choice of
    // CHKLIMITE has to be applied once more, after them.
    mostrarLimite();
}

void FINANCEIRO_FRMFLUXOCAIXA::mostrarLimite()
{
    // The special limit is shown beside the balances; it never enters the flow.
    const bool com = CHKLIMITE->isChecked();
    // A width of zero hides the column and keeps its cells, so ticking the box again needs no
    // reload. 1700 is the width given in MOSTRAR_SALDO.
    GRIDSALDO->definirLarguraColuna(3, com ? 1700 : 0);
    GRIDSALDO->definirLarguraColuna(4, com ? 1700 : 0);
}

void FINANCEIRO_FRMFLUXOCAIXA::MOSTRAR_TOTAIS()
{
    // The DCC boxes can be toggled before any search; there is nothing to add up yet, so the click
    // has no effect.
    if (!posicao_)
        return;
    const bool dccReceita = CHKDCCRECEITA->isChecked();
    const bool dccDespesa = CHKDCCDESPESA->isChecked();
    const fluxo::Creditos &c = posicao_->creditos;
    const fluxo::Debitos &d = posicao_->debitos;
    // The same two flags go into these totals and into the forecast further down. Reading the
    // boxes once keeps the three figures consistent with one another.
    const Dinheiro credito = fluxo::totalCredito(c, dccReceita);
    const Dinheiro debito = fluxo::totalDebito(d, dccDespesa);
    LBLTOTCREDITO->setText(credito.formatar());
    LBLTOTDEBITO->setText(debito.formatar());

    using A = ui::Grade::Alinhamento;
    static const ui::Grade::Cabecalho colunas[] = {{u"DESCRIÇÃO", 3000, A::EsquerdaCentro},
                                                   {u"VALOR", 1600, A::DireitaCentro}};
    GRIDRECEITA->limpar();
    GRIDRECEITA->definirCabecalhos(colunas);
    // The DCC row shows its amount whether the box is ticked or not; the flag is passed only to
    // the total. The reader can thus see what was left out.
    GRIDRECEITA->adicionarLinhas({{QStringLiteral("FATURAS EM ABERTO"), c.fatura.formatar()},
                                  {QStringLiteral("   EM CHEQUE"), c.cheque.formatar()},
                                  {QStringLiteral("   DE ACERTO"), c.acerto.formatar()},
                                  {QStringLiteral("EM COBRANÇA DCC"), c.dcc.formatar()},
                                  {QStringLiteral("TOTAL R$"), credito.formatar()}});
    GRIDDESPESA->limpar();
    GRIDDESPESA->definirCabecalhos(colunas);
    // Issued cheques stand below the total row, with a caption that sets them apart, so the rows
    // of this grid are not in the same order as those of the credits.
    GRIDDESPESA->adicionarLinhas({{QStringLiteral("DUPLICATAS EM ABERTO"), d.duplicata.formatar()},
                                  {QStringLiteral("   DE ACERTO"), d.acerto.formatar()},
                                  {QStringLiteral("EM COBRANÇA DCC"), d.dcc.formatar()},
                                  {QStringLiteral("TOTAL R$"), debito.formatar()},
                                  {QStringLiteral("CHEQUES EMITIDOS (A PARTE)"), d.cheque.formatar()}});

    // The situation text is chosen from this same total, so the label and the amount change
    // together when a DCC box is toggled.
    const Dinheiro total = posicao_->fluxo(dccReceita, dccDespesa);
    LBLTOTALFLUXO->setText(total.formatar());
    LBLSITUACAO->setText(fluxo::situacaoDoFluxo(total));
}

// ---- lists ----

void FINANCEIRO_FRMFLUXOCAIXA::listaReceita(ListaReceita l)
{
    // The title has to be written first: CARREGAR_GRIDFATURA takes no argument and finds out which
    // list to load by reading this label.
    LBLRECEITA->setText(s(kReceitas[static_cast<size_t>(l)].titulo));
    guardar(proc::CARREGAR_GRIDFATURA, QStringLiteral("CARREGAR_GRIDFATURA"), [this] { CARREGAR_GRIDFATURA(); });
}

void FINANCEIRO_FRMFLUXOCAIXA::listaDespesa(ListaDespesa l)
{
    // Same order as on the credit side, with LBLDESPESA as the key for CARREGAR_GRIDDUPLICATA.
    LBLDESPESA->setText(s(kDespesas[static_cast<size_t>(l)].titulo));
    guardar(proc::CARREGAR_GRIDDUPLICATA, QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] { CARREGAR_GRIDDUPLICATA(); });
}

void FINANCEIRO_FRMFLUXOCAIXA::AJUSTAR_GRIDFATURA()
{
    guardar(proc::AJUSTAR_GRIDFATURA, QStringLiteral("AJUSTAR_GRIDFATURA"), [this] { ajustarGradeTitulos(*GRIDFATURA); });
}

void FINANCEIRO_FRMFLUXOCAIXA::AJUSTAR_GRIDDUPLICATA()
{
    guardar(proc::AJUSTAR_GRIDDUPLICATA, QStringLiteral("AJUSTAR_GRIDDUPLICATA"),
            [this] { ajustarGradeTitulos(*GRIDDUPLICATA); });
}

void FINANCEIRO_FRMFLUXOCAIXA::AJUSTAR_GRIDCONSULTA()
{
    guardar(proc::AJUSTAR_GRIDCONSULTA, QStringLiteral("AJUSTAR_GRIDCONSULTA"),
            [this] { ajustarGradeTitulos(*GRIDCONSULTA); });
}

namespace {

// Fills a list grid and its kind's total: a list that found rows rewrites every total
// label of its side, one that found none only its own.
template <typename L>
void carregarLista(ui::Grade &grade, const fluxo::ListaTitulos &lista, L tipo,
                          std::array<Dinheiro, fluxo::kListas> &somas, std::array<QLabel *, fluxo::kListas> &rotulos,
                          QPushButton *imprimir)
{
    const auto i = static_cast<size_t>(tipo);
    // The fresh total replaces the one from the search for this list only. Pressing a button later
    // can therefore change one sum while the other seven keep the values of the last search.
    somas[i] = lista.total;
    // The grid was already cleared by the caller, so it stays with its headers alone. The print
    // button is neither shown nor hidden here; it keeps the state it had.
    if (lista.linhas.empty()) {
        rotulos[i]->setText(somas[i].formatar());
        return;
    }
    grade.adicionarLinhas(linhasDaLista(lista));
    imprimir->show();
    for (size_t k = 0; k < somas.size(); ++k)
        rotulos[k]->setText(somas[k].formatar());
}

} // namespace

void FINANCEIRO_FRMFLUXOCAIXA::CARREGAR_GRIDFATURA()
{
    // Clears the grid before the title is looked up, so a title that is not in the table leaves an
    // empty grid and not the rows of the previous list.
    AJUSTAR_GRIDFATURA();
    const std::optional<ListaReceita> l = listaDoTitulo<ListaReceita>(kReceitas, LBLRECEITA->text());
    if (!l)
        return;
    // The list is read for the session day and not for periodo_: the period chosen in the first
    // tab does not narrow these titles.
    carregarLista(*GRIDFATURA, fluxo::listarReceitas(*l, dia()), *l, somasReceita_, totaisReceita,
                  botao(Botao::BtImp));
}

void FINANCEIRO_FRMFLUXOCAIXA::CARREGAR_GRIDDUPLICATA()
{
    AJUSTAR_GRIDDUPLICATA();
    const std::optional<ListaDespesa> l = listaDoTitulo<ListaDespesa>(kDespesas, LBLDESPESA->text());
    if (!l)
        return;
    // Also read from the session day alone. The result goes to the sums and labels of the debit
    // side; the two sides share only the print button.
    carregarLista(*GRIDDUPLICATA, fluxo::listarDespesas(*l, dia()), *l, somasDespesa_, totaisDespesa,
                  botao(Botao::BtImp));
}

void FINANCEIRO_FRMFLUXOCAIXA::consulta(bool cobranca)
{
    // The FATURA consult also takes the two breakdowns off the Receitas and Despesas tabs. They
    // return with the next MOSTRAR_FLUXO, or when MOSTRAR_OBJETOS runs in INFORMAR mode; the DCC
    // consult leaves them alone.
    if (!cobranca) {
        FRARECEITA->hide();
        FRADESPESA->hide();
    }
    LBLCONSULTA->setText(cobranca ? kConsultaCobranca : kConsultaFatura);
    guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
}

void FINANCEIRO_FRMFLUXOCAIXA::CARREGAR_GRIDCONSULTA()
{
    AJUSTAR_GRIDCONSULTA();
    const QString titulo = LBLCONSULTA->text();
    // Stops on a foreign or empty title before anything is queried, so below this point one
    // comparison is enough to tell the two consults apart.
    if (titulo != kConsultaFatura && titulo != kConsultaCobranca)
        return;
    const fluxo::ListaTitulos lista = fluxo::consultarFaturas(titulo == kConsultaCobranca);
    // No label shows this total, so it is kept as text for the printed section of the consult.
    totalConsulta_ = lista.total.formatar();
    // The start text and the consult share one tab, so one is hidden as the other appears, and the
    // caption changes with them. This happens before the test for rows: an empty consult still
    // opens its tab, with headers only.
    FRADADOS->hide();
    FRAFLUXO_DIARIO->show();
    mostrarAba(Informacao, true);
    TABGERAL->setTabText(Informacao, QStringLiteral("Previsao Diaria"));
    TABGERAL->setCurrentIndex(Informacao);
    if (lista.linhas.empty())
        return;
    GRIDCONSULTA->adicionarLinhas(linhasDaLista(lista));
    botao(Botao::BtImp)->show();
}

// ---- print ----

void FINANCEIRO_FRMFLUXOCAIXA::IMPRESSAO()
{
    // Builds the report from the texts on the screen and not from posicao_, so the page shows the
    // totals as the DCC boxes left them and the lists that are open at that moment.
    guardar(proc::IMPRESSAO, QStringLiteral("IMPRESSAO"), [this] {
        fluxo::RelatorioFluxo r;
        r.periodo = textoPeriodo();
        if (posicao_) {
            // Each entry is a row of four texts: caption and figure of the left side, then of the
            // right, in the order of montarFluxo. The credit-card row is left out. Before a search
            // there is no position, and the block of figures stays empty.
            r.figuras = {{QStringLiteral("PREVISAO"), LBLSITUACAO->text(), QStringLiteral("FLUXO DE CAIXA"),
                          LBLTOTALFLUXO->text()},
                         {QStringLiteral("SALDO CAIXA"), LBLSALDOCAIXA->text(), QStringLiteral("SALDO CONTA"),
                          LBLSALDOBANCO->text()},
                         {QStringLiteral("CREDITOS"), LBLTOTCREDITO->text(), QStringLiteral("DEBITOS"),
                          LBLTOTDEBITO->text()},
                         {QStringLiteral("CHEQUE"), LBLCREDITOCHEQUE->text(), QStringLiteral("CHEQUE EMITIDO"),
                          LBLDEBITOCHEQUE->text()},
                         {QStringLiteral("FATURA"), LBLCREDITOFATURA->text(), QStringLiteral("DUPLICATA"),
                          LBLDEBITODUPLICATA->text()},
                         {QStringLiteral("DCC"), LBLCREDITODCC->text(), QStringLiteral("DCC"), LBLDEBITODCC->text()},
                         {QStringLiteral("ACERTO"), LBLCREDITOACERTO->text(), QStringLiteral("ACERTO"),
                          LBLDEBITOACERTO->text()}};
        }
        // Row 0 of a grid is the header, so copying starts at 1. A list without rows still gives a
        // section with its title and total.
        auto secao = [](const QLabel *titulo, const ui::Grade &grade, const QString &total) {
            fluxo::RelatorioFluxo::Secao sec{titulo->text(), {}, total};
            for (int l = 1; l < grade.linhas(); ++l)
                sec.linhas.push_back(grade.textosLinha(l));
            return sec;
        };
        // Goes from the title back to the label with the list's total, by the same exact match as
        // listaDoTitulo. A title outside the table gives an empty total.
        auto totalDe = [](const auto &comandos, const auto &rotulos, const QString &titulo) {
            for (size_t i = 0; i < comandos.size(); ++i)
                if (titulo == QStringView(comandos[i].titulo))
                    return rotulos[i]->text();
            return QString();
        };
        // An empty title means that list was never opened, and its section is left out. The same
        // holds for the two sections below.
        if (!LBLRECEITA->text().isEmpty())
            r.secoes.push_back(secao(LBLRECEITA, *GRIDFATURA, totalDe(kReceitas, totaisReceita, LBLRECEITA->text())));
        if (!LBLDESPESA->text().isEmpty())
            r.secoes.push_back(
                secao(LBLDESPESA, *GRIDDUPLICATA, totalDe(kDespesas, totaisDespesa, LBLDESPESA->text())));
        if (!LBLCONSULTA->text().isEmpty())
            r.secoes.push_back(secao(LBLCONSULTA, *GRIDCONSULTA, totalConsulta_));

        const db::Versao v = db::versaoPrograma();
        const QString versao = QStringLiteral("%1.%2.%3").arg(v.maior).arg(v.menor).arg(v.rev);
        // When a writer factory is set, its writer receives the pages and imprimirDocumento is not
        // called. The object returned by the factory is a temporary that lives to the end of that
        // statement, so the whole report has to be written within it.
        if (fabricaEscritor_) {
            fluxo::IMPRIMIR_FLUXO(*fabricaEscritor_(), r, versao);
            return;
        }
        // The lambda holds r and versao by reference, and both are locals of this block, so it may
        // only run while imprimirDocumento has not yet returned.
        impressao::imprimirDocumento(sessao().cCUARV, QStringLiteral("FLUXO_CAIXA"),
                                     [&](impressao::EscritorPagina &e) { fluxo::IMPRIMIR_FLUXO(e, r, versao); });
    });
}

void abrirFinanceiroFrmFluxoCaixa(const db::Sessao &sessao, QWidget *pai)
{
    // The screen must be on the heap because it deletes itself when closed. INICIAR_TELA prepares
    // it before it is shown, and the pointer must not be used after abrirModal, as the screen may
    // be gone by then.
    auto *tela = new FINANCEIRO_FRMFLUXOCAIXA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
