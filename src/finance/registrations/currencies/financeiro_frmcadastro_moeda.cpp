/*
 * Finds currencies by name and changes the index of the one picked. The mode in LBLPROCESSO drives
 * the screen: INFORMAR searches and lists, a click on a row leads to SEL, BtAlterar to ALTERAR,
 * and a successful save back to INICIAR. For each mode MOSTRAR_OBJETOS and MOSTRAR_BOTOES decide
 * what is visible. The picked row travels in the labels and in indiceSelecionado_, from which
 * MOSTRAR_DADOS fills the edit box. The save button appears only after Enter in that box.
 */
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"

#include "core/text/taxa.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/currencies/moedas_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_INCLUIR = 4057;
// MOSTRAR_BOTOES offers BtAlterar under this step only.
constexpr qint32 PASSO_ALTERAR_INDICE = 4058;

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// Each number goes to guardar together with the procedure's name and has to stay paired with it.
constexpr int TXTINDICE_KeyPress = 9;
constexpr int TXTPESQUISA_KeyPress = 18;
constexpr int AJUSTAR_GRIDCADASTRO = 19;
constexpr int CARREGAR_GRIDCADASTRO = 20;
constexpr int GRIDCADASTRO_Click = 21;
} // namespace proc

} // namespace

using ui::nomeado;
namespace kit = ui::kit;

// The initialisers follow the order of the members in the class: TXTPESQUISA is taken out of
// FRAGRID, so FRAGRID must already exist.
FINANCEIRO_FRMCADASTRO_MOEDA::FINANCEIRO_FRMCADASTRO_MOEDA(const db::Sessao &sessao, const QString &moedaPadrao,
                                                           QWidget *pai)
    : ui::Tela(u'F', 44, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      // "LIMPAR PESQUISA" is only a caption on this screen.
      FRAGRID(new ui::QuadroBusca(QString(), ui::QuadroBusca::LegendaLimpar, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      GRIDCADASTRO(nomeado(new ui::Grade(this), "GRIDCADASTRO")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAMOEDA(kit::quadro(this, "FRAMOEDA", QStringLiteral("MOEDA "))),
      LBLcMO(kit::rotulo(this, "LBLcMO")),
      LBLMOEDA_ORIGINAL(kit::rotulo(this, "LBLMOEDA_ORIGINAL")),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA")),
      TXTINDICE(kit::caixa(this, "TXTINDICE")),
      moedaPadrao_(moedaPadrao)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0044-00100"), QStringLiteral("BTAJUDA_Click "));
    setWindowTitle(QStringLiteral("CADASTRO DE MOEDAS"));
    // Each box takes at most what its column holds.
    TXTPESQUISA->setMaxLength(60); // MOEDA_ORIGINAL
    TXTINDICE->setMaxLength(ui::filtros::LARGURA_VALOR);
    resize(800, 600);
    linhaAcao()->insertWidget(1, LBLAJUDA);
    emoldurarAcao(QStringLiteral("SELECIONE"));

    auto *pagina = new QWidget(TABGERAL);
    auto *lp = new QVBoxLayout(pagina);
    lp->addWidget(FRAMOEDA);
    lp->addStretch(1);
    TABGERAL->addTab(pagina, QStringLiteral("CADASTRO DE MOEDA"));
    auto *fm = new QGridLayout(FRAMOEDA);
    fm->addWidget(kit::legenda(this, QStringLiteral("cMO:")), 0, 0);
    fm->addWidget(LBLcMO, 0, 1);
    fm->addWidget(kit::legenda(this, QStringLiteral("Moeda:")), 1, 0);
    fm->addWidget(LBLMOEDA_ORIGINAL, 1, 1);
    fm->addWidget(kit::legenda(this, QStringLiteral("SIGLA.:")), 2, 0);
    fm->addWidget(LBLSIGLA, 2, 1);
    fm->addWidget(kit::legenda(this, QStringLiteral("Indice:")), 3, 0);
    fm->addWidget(TXTINDICE, 3, 1);
    fm->setColumnStretch(1, 1);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    // The grid and the tab are not shown together in any mode, so the equal stretch gives the free
    // height to whichever is visible.
    corpo->addWidget(GRIDCADASTRO, 1);
    corpo->addWidget(TABGERAL, 1);

    // Enter in the search box loads the grid. The inner guard puts the load under its own number,
    // 20, instead of the key handler's 18.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            guardar(proc::CARREGAR_GRIDCADASTRO, QStringLiteral("CARREGAR_GRIDCADASTRO"),
                    [this] { CARREGAR_GRIDCADASTRO(); });
        });
    });
    // Without this filter Enter would not bring up the save button, and a typed point would reach
    // the box.
    TXTINDICE->installEventFilter(this);
    // Every key typed on this screen reaches its box as a capital.
    ui::filtros::maiusculas(TXTINDICE);
    connect(GRIDCADASTRO, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDCADASTRO_Click, QStringLiteral("GRIDCADASTRO_Click"), [this] { GRIDCADASTRO_Click(); });
    });

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
}

// LBLcMO and indiceSelecionado_ are left alone: the first is the key used by the save, the second
// lets MOSTRAR_DADOS fill the index box again.
void FINANCEIRO_FRMCADASTRO_MOEDA::LIMPAR_CAMPOS()
{
    TXTINDICE->clear();
    LBLMOEDA_ORIGINAL->clear();
    LBLSIGLA->clear();
}

// The inclusion step only shows a message and returns an empty mode, as currencies are not added
// on this screen. Any other step starts in INFORMAR, with the search.
QString FINANCEIRO_FRMCADASTRO_MOEDA::modoDoPasso(qint32 pse)
{
    if (pse == PASSO_INCLUIR) {
        ui::MSG(QStringLiteral("O CADASTRO DA MOEDA E ATUALIZADO VIA SISTEMA EM SUAS ATUALIZAÇOES DE ROTINA ,SE EXISTIR "
                               "ALGUMA MOEDA QUE O SISTEMA NÃO POSSUIR EM SEU CADASTRO ,SOLICITE AO SUPERVISOR DO "
                               "SISTEMA A SUA INCLUSÃO"),
                QString(), this);
        return QString();
    }
    return modo::INFORMAR.toString();
}

// Hides four buttons and then shows those of the mode. BTAJUDA is not among the hidden ones, so
// once shown it stays. BTSALVAR is shown in no branch: eventFilter does that, and the next call
// hides it again.
void FINANCEIRO_FRMCADASTRO_MOEDA::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BTSAIR, Botao::BtCancelar})
        botao(b)->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        botao(Botao::BTAJUDA)->show();
        botao(Botao::BTSAIR)->show();
    } else if (LBLPROCESSO == modo::SEL) {
        botao(Botao::BTSAIR)->show();
        // The name must differ from the company's own currency, compared as exact text, and the
        // step must be the index change; otherwise the picked currency can only be looked at.
        if (LBLMOEDA_ORIGINAL->text() != moedaPadrao_ && PSE == PASSO_ALTERAR_INDICE)
            botao(Botao::BtAlterar)->show();
    } else {
        botao(Botao::BtCancelar)->show();
        botao(Botao::BTSAIR)->show();
    }
}

// Hides the movable parts first, so each branch names only what its mode needs. A mode without a
// branch leaves them hidden.
void FINANCEIRO_FRMCADASTRO_MOEDA::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, LBLAJUDA, GRIDCADASTRO, TABGERAL, FRAMOEDA})
        w->hide();
    CMBSEL->setEnabled(true);
    if (LBLPROCESSO == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
        LBLAJUDA->show();
        GRIDCADASTRO->show();
        guardar(proc::AJUSTAR_GRIDCADASTRO, QStringLiteral("AJUSTAR_GRIDCADASTRO"), [this] { AJUSTAR_GRIDCADASTRO(); });
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAGRID->show();
        GRIDCADASTRO->show();
        // Only the headers are set here; rows come when the user presses Enter in the search box.
        guardar(proc::AJUSTAR_GRIDCADASTRO, QStringLiteral("AJUSTAR_GRIDCADASTRO"), [this] { AJUSTAR_GRIDCADASTRO(); });
        TXTPESQUISA->clear();
        TXTPESQUISA->setFocus();
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::ALTERAR) {
        LBLAJUDA->setText(QStringLiteral("MOEDA SELECIONADA "));
        LBLAJUDA->show();
        TABGERAL->show();
        TABGERAL->setCurrentIndex(0);
        FRAMOEDA->show();
        // SEL and ALTERAR share this page. In SEL the disabled frame keeps TXTINDICE from being
        // edited, and ALTERAR opens it.
        FRAMOEDA->setEnabled(LBLPROCESSO == modo::ALTERAR);
    }
}

void FINANCEIRO_FRMCADASTRO_MOEDA::AJUSTAR_GRIDCADASTRO()
{
    using A = ui::Grade::Alinhamento;
    // The order of the columns is a contract: CARREGAR_GRIDCADASTRO fills them in this order and
    // GRIDCADASTRO_Click reads them back by position, 0 for cMO to 3 for INDICE. A column moved
    // here must move in both.
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"cMO", 900, A::CentroCentro},
                                                       {u"NOME MOEDA", 3000, A::EsquerdaCentro},
                                                       {u"SIGLA", 1000, A::EsquerdaCentro},
                                                       {u"INDICE", 1500, A::EsquerdaCentro}};
    GRIDCADASTRO->definirCabecalhos(colunas);
}

// Searches with the text and match kind set in FRAGRID. A currency without an index gets an empty
// cell, which later leaves the edit box empty too, and CONSISTE refuses to save it that way.
void FINANCEIRO_FRMCADASTRO_MOEDA::CARREGAR_GRIDCADASTRO()
{
    guardar(proc::AJUSTAR_GRIDCADASTRO, QStringLiteral("AJUSTAR_GRIDCADASTRO"), [this] { AJUSTAR_GRIDCADASTRO(); });
    std::vector<QStringList> linhas;
    for (const MoedaListada &m : pesquisarMoedas(FRAGRID->texto(), FRAGRID->casamento())) {
        // Indexes keep their four decimals on screen, so a save without retyping changes nothing.
        linhas.push_back({QString::number(m.cMO), m.MOEDA_ORIGINAL, m.SIGLA, m.INDICE ? m.INDICE->formatar() : QString()});
    }
    GRIDCADASTRO->adicionarLinhas(linhas);
    // With no currency found there is no row to make current. Otherwise the last one becomes
    // current, its position being the row count minus one.
    if (!linhas.empty())
        GRIDCADASTRO->definirLinhaAtual(GRIDCADASTRO->linhas() - 1);
}

// Copies the clicked row into the labels and moves to SEL. The currency is not read again from the
// database, so the screen works with the values the list was loaded with.
void FINANCEIRO_FRMCADASTRO_MOEDA::GRIDCADASTRO_Click()
{
    const int linha = GRIDCADASTRO->linhaAtual();
    // Rows of the list are taken from position 1 on; a lower one picks no currency.
    if (linha < 1)
        return;
    LBLcMO->setText(GRIDCADASTRO->texto(linha, 0));
    LBLMOEDA_ORIGINAL->setText(GRIDCADASTRO->texto(linha, 1));
    LBLSIGLA->setText(GRIDCADASTRO->texto(linha, 2));
    indiceSelecionado_ = GRIDCADASTRO->texto(linha, 3);
    // The restart comes last because MOSTRAR_BOTOES compares LBLMOEDA_ORIGINAL and MOSTRAR_DADOS
    // reads indiceSelecionado_.
    reiniciarEm(modo::SEL);
}

// Puts back the index as listed, so a value typed and then abandoned is replaced whenever this
// runs.
void FINANCEIRO_FRMCADASTRO_MOEDA::MOSTRAR_DADOS()
{
    TXTINDICE->setText(indiceSelecionado_);
}

void FINANCEIRO_FRMCADASTRO_MOEDA::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

// Returning true consumes the key, so neither Enter nor the point reaches the box. Other keys go
// on to the base class.
bool FINANCEIRO_FRMCADASTRO_MOEDA::eventFilter(QObject *alvo, QEvent *e)
{
    if (alvo == TXTINDICE && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter only reveals the save button; the value is checked when that button is
            // clicked.
            guardar(proc::TXTINDICE_KeyPress, QStringLiteral("TXTINDICE_KeyPress"),
                    [this] { botao(Botao::BTSALVAR)->show(); });
            return true;
        }
        // The comma is the decimal mark here, so an index is typed as 5,4321. This stops the typed
        // point only; pasted text is judged by CONSISTE.
        if (k->text() == u".") {
            guardar(proc::TXTINDICE_KeyPress, QStringLiteral("TXTINDICE_KeyPress"), [this] {
                ui::Mensagens::atual().mostrar(this, QStringLiteral("Não Digitar < . > ponto, somente < , > virgula !"),
                                               QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Informacao,
                                               ui::Mensagens::Botoes::Ok);
            });
            return true;
        }
    }
    return ui::Tela::eventFilter(alvo, e);
}

// An empty box and an invalid index get different messages, and both name TXTINDICE as the field
// at fault. No value returned means the index can be saved.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_MOEDA::CONSISTE()
{
    if (TXTINDICE->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("Você deve Informar o Indice para a Moeda !"), TXTINDICE,
                                  QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Informacao};
    // A quotation is worth something: every title booked in the currency takes it as
    // its rate, so a typed or pasted minus, or a zero, is no valid index either.
    const std::optional<texto::Taxa> indice = texto::Taxa::doBrasil(TXTINDICE->text());
    // The test for a missing value comes first, since the comparison dereferences it.
    if (!indice || *indice <= texto::Taxa())
        return ui::Inconsistencia{QStringLiteral("O INDICE INFORMADO NÃO E UM NUMERO VALIDO ,INFORME O INDICE COM "
                                                 "VIRGULA PARA AS CASAS DECIMAIS (ATE 4 CASAS) !"),
                                  TXTINDICE, QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Informacao};
    return std::nullopt;
}

// Saves the index and goes back to INICIAR. A failed step or a refused write returns early, so the
// mode and the typed text stay for another try.
void FINANCEIRO_FRMCADASTRO_MOEDA::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // The text is parsed again, and the dereference below relies on CONSISTE having refused text
    // that gives no rate.
    const auto indice = texto::Taxa::doBrasil(TXTINDICE->text());
    db::Verificacao v;
    try {
        v = GRAVAR_INDICE_MOEDA(LBLcMO->text().toInt(), *indice, sessao().CUS);
    } catch (const db::FalhaDoPasso &f) {
        // Each writer has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // A refusal, such as a currency no longer live, comes back as a Verificacao and not as an
    // exception.
    if (!ui::aceitar(v, this))
        return;
    reiniciarEm(modo::INICIAR);
}

// The screen deletes itself on closing, so the caller keeps no pointer to it. INICIAR_TELA
// prepares it before the modal opens.
void abrirFinanceiroFrmCadastroMoeda(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_MOEDA(sessao, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
