/*
 * Builds a registry screen from a DescritorSrs, which supplies the captions, the table traits and
 * the procedure numbers. The constructor renames the base screen's procedures, creates the frames,
 * adopts the base's buttons, connects the events and then asks for the starting mode; each step
 * uses what the earlier ones created. The event handlers run inside a guard whose tag etiquetaDe
 * derives from the descriptor, so a failure is recorded under this screen's own number. The
 * widgets that tie a row to a party exist only when the table has comParte, and their connections
 * are skipped otherwise.
 */
#include "finance/registrations/party_registries/cadastro_srs.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;
using ui::nomeado;

namespace {

// The tag of the procedures that carry none of their own.
const QString kSemEtiqueta = QStringLiteral("999999");

// Every box of these screens takes at most 30 characters.
constexpr int kLargura = 30;

} // namespace

// The list is built on the first call and the same object is returned by reference afterwards, so
// a position in it means the same kind for the whole run.
const QStringList &CadastroSrs::tiposRazao()
{
    static const QStringList tipos{QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"),
                                   QStringLiteral("TRANSPORTADORA"), QStringLiteral("CONTABILIDADE"),
                                   QStringLiteral("CLIENTE SEM ID")};
    return tipos;
}

// D is a copy of the descriptor, but its colunas is only a span: the header array behind it must
// outlive the screen. The base is constructed before D, which is why it takes cfs from the
// parameter.
CadastroSrs::CadastroSrs(const DescritorSrs &descritor, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', descritor.cfs, sessao, pai), D(descritor)
{
    setWindowTitle(D.legenda);
    resize(960, 620);

    // The template procedures under this screen's own numbers and names.
    const auto &p = D.proc;
    // Each entry maps a base procedure to this screen's number and name. A number of 0, as for
    // Form_Load, makes etiquetaDe give the shared tag "999999".
    const std::pair<int, std::pair<int, const char *>> renomes[] = {
        {ui::proc::Form_Load, {0, "Form_Load"}},
        {ui::proc::IDENTIFICAR_FORMULARIO, {p.IDENTIFICAR_FORMULARIO, "IDENTIFICAR_FORMULARIO"}},
        {ui::proc::INICIAR_TELA, {p.INICIAR_TELA, "INICIAR_TELA"}},
        {ui::proc::LIMPAR_CAMPOS, {p.LIMPAR_CAMPOS, "LIMPAR_CAMPOS"}},
        {ui::proc::CARREGAR_COMBO, {p.CARREGAR_COMBO, "CARREGAR_COMBO"}},
        {ui::proc::MOSTRAR_BOTOES, {p.MOSTRAR_BOTOES, "MOSTRAR_BOTOES"}},
        {ui::proc::MOSTRAR_OBJETOS, {p.MOSTRAR_OBJETOS, "MOSTRAR_OBJETOS"}},
        {ui::proc::CONSISTE, {p.CONSISTE, "CONSISTE"}},
        {ui::proc::CMBSEL_Click, {p.CMBSEL_Click, "CMBSEL_Click"}},
        {ui::proc::MOSTRAR_DADOS, {p.MOSTRAR_DADOS, "MOSTRAR_DADOS"}},
        {ui::proc::BTAJUDA_Click, {0, "btajuda_Click"}},
        {ui::proc::BtCancelar_Click, {p.BTCANCELAR_Click, "BTCancelar_Click"}},
        {ui::proc::BTSAIR_Click, {p.BTSAIR_Click, "BtSair_Click"}},
        {ui::proc::BTSALVAR_Click, {p.BtSalvar_Click, "BtSalvar_Click"}},
        {ui::proc::BtAlterar_Click, {0, "BtAlterar_Click"}},
    };
    for (const auto &[procedimento, renome] : renomes)
        renomearProcedimento(procedimento, etiquetaDe(renome.first), QString::fromLatin1(renome.second));

    // These two calls create FRAOPCAO, GRIDDADOS and FRADADOS, which are null until then; the
    // layout below needs all three.
    montarOpcoes();
    montarDados();

    // The grid and the data frame have equal stretch while the options keep their natural height,
    // so when one of the two is hidden the other takes its room.
    auto *v = new QVBoxLayout(corpo());
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FRAOPCAO);
    v->addWidget(GRIDDADOS, 1);
    v->addWidget(FRADADOS, 1);

    // The buttons fetched with botao() belong to the base screen; only BTBLOQUEAR and BTLIBERAR
    // are created here. All the pointers must be set before ligarEventos, which connects some of
    // them and uses BtSalvar in a handler.
    BtSalvar = nomeado(botao(Botao::BTSALVAR), "BtSalvar");
    BtAlterar = botao(Botao::BtAlterar);
    BtExcluir = botao(Botao::BtExcluir);
    BTCANCELAR = nomeado(botao(Botao::BtCancelar), "BTCANCELAR");
    btajuda = nomeado(botao(Botao::BTAJUDA), "btajuda");
    BtSair = nomeado(botao(Botao::BTSAIR), "BtSair");
    btajuda->setText(QStringLiteral("AJUDA"));
    BtSair->setText(QStringLiteral("&Sair"));
    btajuda->setEnabled(ui::ajudaDisponivel());
    BTBLOQUEAR = kit::botao(this, "BTBLOQUEAR", QStringLiteral("&Bloquear"));
    BTLIBERAR = kit::botao(this, "BTLIBERAR", QStringLiteral("&LIBERAR"));
    // The row of buttons along the top in the screens' own order: first those that
    // act on the row shown, then cancel, alter, save, help and exit.
    porNoAlto({BtExcluir, BTBLOQUEAR, BTLIBERAR, BTCANCELAR, BtAlterar, BtSalvar, btajuda, BtSair});

    ligarEventos();

    // Load: the screen starts afresh each time it opens.
    guardarEm(ui::Etiqueta(kSemEtiqueta), QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// A positive number gives a tag made from the area, the screen number and the procedure; 0 means
// the procedure has none of its own and falls back to kSemEtiqueta.
QString CadastroSrs::etiquetaDe(int procedimento) const
{
    return procedimento > 0 ? ui::etiquetaErro(AREA, CFS, procedimento) : kSemEtiqueta;
}

// Takes the descriptor's number instead of a finished tag, which suits handlers that nest one
// guarded procedure inside another.
void CadastroSrs::guardarProc(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    guardar(etiquetaDe(procedimento), nome, corpo);
}

void CadastroSrs::montarOpcoes()
{
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    rotuloSelecao = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO", {.largura = 20});
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    // "LIMPAR PESQUISA" is only a caption on these screens.
    FRAGRID = new ui::QuadroBusca(D.legendaPesquisa, ui::QuadroBusca::LegendaLimpar | ui::QuadroBusca::AceitaPonto,
                                  FRAOPCAO);
    // This is the search frame's own box under a shorter name, not a second widget; ligarEventos
    // treats it like the other text boxes.
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(kLargura);
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR", {.largura = 10});
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRAGRID, QStringLiteral("ORDENAR POR:")));
        h->addWidget(CMBORDENAR);
        h->addStretch(1);
        FRAGRID->grade()->addLayout(h, ui::QuadroBusca::linhaLivre(), 0, 1, 5);
    }

    // The action combo lives in this frame, above the option combo.
    linhaAcao()->removeWidget(CMBSEL);
    // Adding CMBSEL to this layout also makes FRAOPCAO its parent, so hiding that frame hides the
    // action combo with it.
    auto *g = new QGridLayout(FRAOPCAO);
    g->addWidget(rotuloSelecao, 0, 0);
    g->addWidget(CMBSEL, 1, 0);
    g->addWidget(CMBOPCAO, 2, 0);
    // The search frame covers the help line while it is shown.
    auto *direita = new QVBoxLayout;
    direita->addWidget(LBLAJUDA);
    direita->addWidget(FRAGRID);
    // The right side spans rows 0 to 3 while the left widgets fill only rows 0 to 2. The empty row
    // 3 takes the spare height and keeps the left widgets together at the top.
    g->addLayout(direita, 0, 1, 4, 1);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);

    GRIDDADOS = nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    GRIDDADOS->fixarPrimeiraColuna();
}

void CadastroSrs::montarDados()
{
    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    LBLCODIGO = kit::valor(FRADADOS, "LBLCODIGO");
    // In these four boxes maximo limits the characters accepted, while largura is the width on
    // screen; the two are independent.
    TXTNOME = kit::caixa(FRADADOS, "TXTNOME", {.maximo = kLargura, .largura = 280});
    TXTCONTATOPRINCIPAL = kit::caixa(FRADADOS, "TXTCONTATOPRINCIPAL", {.maximo = kLargura, .largura = 280});
    TXTEMAIL = kit::caixa(FRADADOS, "TXTEMAIL", {.maximo = kLargura, .largura = 280});
    TXTSITE = kit::caixa(FRADADOS, "TXTSITE", {.maximo = kLargura, .largura = 280});
    MSKTELEFONE = kit::caixaMascara(FRADADOS, "MSKTELEFONE", ui::mascara::FONE);
    FRASTATUS = kit::quadro(FRADADOS, "FRASTATUS");
    LBLSPS = kit::valor(FRASTATUS, "LBLSPS");
    LBLSTATUS = kit::valor(FRASTATUS, "LBLSTATUS", {ui::kit::Moldura::Painel, 300, {}, true});
    {
        auto *s = new QGridLayout(FRASTATUS);
        s->addWidget(kit::legenda(FRASTATUS, QStringLiteral("STATUS DO PROCESSO ARVENTIS")), 0, 0, 1, 2);
        s->addWidget(LBLSPS, 1, 0);
        s->addWidget(LBLSTATUS, 1, 1);
        s->setColumnStretch(1, 1);
    }

    // The layout must be installed on FRADADOS before montarParte runs, because that method
    // fetches it back from the frame. Calling it here also places the party frames above the
    // fields.
    auto *v = new QVBoxLayout(FRADADOS);
    if (D.tabela.comParte)
        montarParte(FRADADOS);
    auto *g = new QGridLayout;
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("CODIGO ")), 0, 0);
    g->addWidget(kit::legenda(FRADADOS, D.legendaNome), 0, 1, 1, 3);
    g->addWidget(LBLCODIGO, 1, 0);
    g->addWidget(TXTNOME, 1, 1, 1, 3);
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("CONTATO :")), 2, 0);
    g->addWidget(TXTCONTATOPRINCIPAL, 2, 1);
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("EMAIL:")), 2, 2);
    g->addWidget(TXTEMAIL, 2, 3);
    g->addWidget(kit::legenda(FRADADOS, D.legendaSite), 3, 0);
    g->addWidget(TXTSITE, 3, 1);
    g->addWidget(kit::legenda(FRADADOS, QStringLiteral("FONE:")), 3, 2);
    g->addWidget(MSKTELEFONE, 3, 3, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    v->addWidget(FRASTATUS);
    v->addStretch(1);
}

// Expects pai to have a QVBoxLayout already; with another layout or none the cast below gives null
// and the addWidget calls fail. On a screen without comParte this never runs and the party
// pointers stay null, so code that touches them must test for that.
void CadastroSrs::montarParte(QWidget *pai)
{
    FRARAZAOSOCIAL = kit::quadro(pai, "FRARAZAOSOCIAL", QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    CMBTIPORAZAO = kit::lista(FRARAZAOSOCIAL, "CMBTIPORAZAO", {.largura = 16});
    CMBRAZAOSOCIAL = kit::lista(FRARAZAOSOCIAL, "CMBRAZAOSOCIAL", {.largura = 40});
    {
        auto *h = new QHBoxLayout(FRARAZAOSOCIAL);
        h->addWidget(kit::legenda(FRARAZAOSOCIAL, QStringLiteral("TIPO RS :")));
        h->addWidget(CMBTIPORAZAO);
        h->addWidget(CMBRAZAOSOCIAL, 1);
    }
    FRAMOSTRARRS = kit::quadro(pai, "FRAMOSTRARRS", QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    LBLTIPORS = kit::rotulo(FRAMOSTRARRS, "LBLTIPORS", {.mao = true});
    LBLRAZAOSOCIAL = kit::rotulo(FRAMOSTRARRS, "LBLRAZAOSOCIAL", {.mao = true});
    {
        auto *h = new QHBoxLayout(FRAMOSTRARRS);
        h->addWidget(LBLTIPORS);
        h->addWidget(LBLRAZAOSOCIAL, 1);
    }
    auto *v = qobject_cast<QVBoxLayout *>(pai->layout());
    v->addWidget(FRARAZAOSOCIAL);
    v->addWidget(FRAMOSTRARRS);
    // The screen starts with the picker visible and the frame of the chosen party hidden.
    FRAMOSTRARRS->hide();
    // Kinds and names are only picked from their lists.
    ui::eventos::semDigitacao(CMBTIPORAZAO);
    ui::eventos::semDigitacao(CMBRAZAOSOCIAL);
}

// Connects the widgets to their guarded handlers. Save, alter and help are not connected here:
// this class only overrides the base's methods for them.
void CadastroSrs::ligarEventos()
{
    // p serves the tags computed right now. Lambdas that look up a number when they run go through
    // this to D.proc, since a local reference would be gone by then.
    const auto &p = D.proc;
    // Every letter typed on these screens becomes a capital, web sites and
    // e-mail addresses included; no comma reaches the site or the e-mail.
    for (QLineEdit *c : {TXTNOME, TXTCONTATOPRINCIPAL, TXTEMAIL, TXTSITE, TXTPESQUISA})
        ui::filtros::maiusculas(c);
    ui::filtros::semVirgula(TXTSITE);
    ui::filtros::semVirgula(TXTEMAIL);

    // textChanged fires for text set by code as well as for typing, so filling the name from a row
    // also shows BtSalvar. Code that wants the button hidden must hide it after setting the name.
    connect(TXTNOME, &QLineEdit::textChanged, this, [this] {
        guardarProc(D.proc.TXTNOME_Change, QStringLiteral("TXTNOME_Change"), [this] { BtSalvar->show(); });
    });
    aoSair(TXTEMAIL, etiquetaDe(p.TXTEMAIL_LostFocus), QStringLiteral("TXTEMAIL_LostFocus"),
           [this] { TXTEMAIL_LostFocus(); });
    aoEscolher(CMBOPCAO, etiquetaDe(p.CMBOPCAO_Click), QStringLiteral("CmbOpcao_Click"), [this] { CMBOPCAO_Click(); });
    // Enter runs two nested guards: the outer one stands for the key press, the inner one records
    // a failed load under the loader's own number and D.nomeCarregar.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardarProc(D.proc.TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            guardarProc(D.proc.CARREGAR_GRID, D.nomeCarregar, [this] { CARREGAR_GRID(); });
        });
    });
    aoEscolher(CMBORDENAR, kSemEtiqueta, QStringLiteral("CMBORDENAR_Click"), [this] {
        guardarProc(D.proc.CARREGAR_GRID, D.nomeCarregar, [this] { CARREGAR_GRID(); });
    });
    // The signal's row and column are dropped, so GRIDDADOS_Click has to find the clicked row from
    // the grid itself.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardarProc(D.proc.GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
    aoClicarBotao(BtExcluir, etiquetaDe(p.BtExcluir_Click), QStringLiteral("btexcluir_Click"),
                  [this] { BtExcluir_Click(); });
    // Block and release run the same sequence and pass nothing on, so what gets written depends on
    // the step already chosen, not on the button pressed.
    aoClicarBotao(BTBLOQUEAR, kSemEtiqueta, QStringLiteral("BTBLOQUEAR_Click"), [this] { sequenciaGravar(); });
    aoClicarBotao(BTLIBERAR, kSemEtiqueta, QStringLiteral("BTLIBERAR_Click"), [this] { sequenciaGravar(); });

    // Past this point the widgets are null on a screen without comParte, and connecting them would
    // dereference null.
    if (!D.tabela.comParte)
        return;
    aoEscolher(CMBTIPORAZAO, kSemEtiqueta, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    aoEscolher(CMBRAZAOSOCIAL, etiquetaDe(p.CMBRAZAOSOCIAL_Click), QStringLiteral("CMBRAZAOSOCIAL_Click"),
               [this] { CMBRAZAOSOCIAL_Click(); });
    aoRotulo(LBLRAZAOSOCIAL, etiquetaDe(p.LBLRAZAOSOCIAL_Click), QStringLiteral("LBLRAZAOSOCIAL_Click"),
             [this] { LBLRAZAOSOCIAL_Click(); });
    // The kind's caption runs the name's click, which keeps its own trap for what
    // fails in it.
    aoRotulo(LBLTIPORS, etiquetaDe(p.LBLTIPORS_Click), QStringLiteral("LBLTIPORS_Click"),
             [this, nome = etiquetaDe(p.LBLRAZAOSOCIAL_Click)] {
                 // nome is computed once, when the event is connected, and the lambda keeps its
                 // own copy.
                 guardar(nome, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });
             });
}

// Help is looked up by D.titulo, not by the window caption, which comes from D.legenda; changing
// the caption leaves the help topic alone.
void CadastroSrs::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), D.titulo, this);
}

} // namespace arv::cadastros
