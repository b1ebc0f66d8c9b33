/*
 * Registers cashiers: it adds one tied to an employee, and finds an existing one to block, release
 * or delete. The step in PSE gives the mode in LBLPROCESSO. Registering opens the form in INCLUIR,
 * while the other steps open a search in INFORMAR. A click on a grid row leaves its code in
 * LBLCODIGO and restarts in SEL, where MOSTRAR_DADOS reads the cashier by that code. Saving,
 * blocking and releasing meet in gravar, which looks at PSE again to decide what to write. The
 * employee's codes live in the panel and are reached here by reference.
 */
#include "finance/registrations/accounts/financeiro_frmcadastro_operadorcaixa.h"

#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/accounts/caixas_dados.h"
#include "finance/registrations/accounts/fonte_titular.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_CADASTRAR = 790;
// These three steps work on a cashier already stored, so modoDoPasso sends them through the search
// first. MOSTRAR_BOTOES then uses the same numbers to pick the one action button to show.
constexpr qint32 PASSO_EXCLUIR = 791;
constexpr qint32 PASSO_BLOQUEAR = 793;
constexpr qint32 PASSO_LIBERAR = 794;

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// guardar receives these numbers with the procedure's name. Actions that have no number here pass
// the text 999999 in its place.
constexpr int CMBRAZAOSOCIAL_Click = 7;
constexpr int GRAVAR_SIS_SRS_CAIXA = 18;
constexpr int AJUSTAR_GRIDCAIXA = 19;
constexpr int CARREGAR_GRIDCAIXA = 20;
constexpr int GRIDDADOS_Click = 21;
constexpr int TXTNOME_Change = 24;
constexpr int TXTPESQUISA_KeyPress = 26;
constexpr int btexcluir_Click = 105;
constexpr int LBLTIPORS_Click = 6;
constexpr int LBLRAZAOSOCIAL_Click = 8;
} // namespace proc

} // namespace

using ui::nomeado;
namespace kit = ui::kit;

// Several members are second names for widgets or strings owned by FRAGRID and PAINEL, such as
// TXTPESQUISA, LBLRAZAOSOCIAL and LBLCRS. FRAGRID and PAINEL must therefore be declared in the
// class before the members that read them, since initialisation follows the declaration order and
// not this list.
FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::FINANCEIRO_FRMCADASTRO_OPERADORCAIXA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 504, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      // Only the comma is kept out of the search: a cashier's name may carry a point.
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CAIXA"), ui::QuadroBusca::AceitaPonto, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLCODIGO(kit::rotulo(this, "LBLCODIGO")),
      TXTNOME(kit::caixa(this, "TXTNOME")),
      PAINEL(new partes::PainelParte(sessao, fonteTitular(), partes::PainelParte::Exibicao::Alternada, this)),
      FRARAZAOSOCIAL(nomeado(PAINEL->FRARAZAO, "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      FRAMOSTRARRS(PAINEL->FRAMOSTRARRS),
      LBLTIPORS(nomeado(PAINEL->LBLTIPORAZAO, "LBLTIPORS")),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      LBLSPS(kit::rotulo(this, "LBLSPS")),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS")),
      BTBLOQUEAR(kit::botao(this, "BTBLOQUEAR", QStringLiteral("&Bloquear"))),
      BTLIBERAR(kit::botao(this, "BTLIBERAR", QStringLiteral("&LIBERAR"))),
      LBLCRS(PAINEL->parte.CRS),
      LBLIDtRS(PAINEL->parte.IDtRS)
{
    // Gives five procedures of the base this screen's own tags and names. The 0504 in the tags is
    // the 504 handed to the base constructor above, so the two must change together.
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0504-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0504-00101"), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0504-00102"), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0504-00104"), QStringLiteral("BtSalvar_Click"));
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, QStringLiteral("F-0504-00027"), QStringLiteral("MOSTRAR_DADOS"));
    setWindowTitle(QStringLiteral("CADASTRO DE OPERADOR DE CAIXA"));
    resize(800, 600);
    linhaAcao()->insertWidget(1, LBLAJUDA);
    // The search stands in the action frame, under the help line beside the step list.
    auto *dentro = static_cast<QBoxLayout *>(emoldurarAcao(QStringLiteral("SELECIONE"))->layout());
    // removeWidget takes the label out of the layout without deleting it, which lets it join the
    // column built below. The static cast above is not checked at run time, so the frame's layout
    // must remain a QBoxLayout.
    dentro->removeWidget(LBLAJUDA);
    auto *direita = new QVBoxLayout;
    direita->addWidget(LBLAJUDA);
    direita->addWidget(FRAGRID);
    dentro->addLayout(direita, 1);

    // The list must be editable before lineEdit() is used further down, because Qt returns null
    // there for a list that is not.
    CMBORDENAR->setEditable(true);
    // The two orders the list knows.
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    // Adding items to an empty list selects the first one. Going back to -1 leaves the box blank,
    // so until an order is chosen or typed the search receives an empty order.
    CMBORDENAR->setCurrentIndex(-1);
    FRAGRID->grade()->addWidget(kit::legenda(this, QStringLiteral("ORDENAR POR:")), 0, 4);
    FRAGRID->grade()->addWidget(CMBORDENAR, 0, 5);

    // The limit is the one announced in the caption beside the box. Qt applies it to text set by
    // code as well as to typing.
    TXTNOME->setMaxLength(30);
    TXTPESQUISA->setMaxLength(30);
    CMBORDENAR->lineEdit()->setMaxLength(6); // "CODIGO", the longer order
    LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    LBLTIPORS->setToolTip(partes::PainelParte::dicaLimpar());
    auto *st = new QHBoxLayout(FRASTATUS);
    st->addWidget(LBLSPS);
    st->addWidget(LBLSTATUS, 1);
    auto *dados = new QGridLayout(FRADADOS);
    dados->addWidget(kit::legenda(this, QStringLiteral("CODIGO ")), 0, 0);
    dados->addWidget(LBLCODIGO, 0, 1);
    dados->addWidget(kit::legenda(this, QStringLiteral("CAIXA  -30 Caracteres")), 1, 0);
    dados->addWidget(TXTNOME, 1, 1);
    // The panel covers rows 2 and 3 across both columns, which is why the status frame starts at
    // row 4.
    dados->addWidget(PAINEL, 2, 0, 2, 2);
    dados->addWidget(FRASTATUS, 4, 0, 1, 2);
    dados->setColumnStretch(1, 1);

    // The local variable hides the method of the same name, even inside its own initialiser, so
    // this-> is needed to reach the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(FRADADOS);
    corpo->addStretch(0);

    ui::filtros::maiusculas(TXTNOME);
    // The type is only chosen from its list.
    ui::filtros::nenhumCaractere(CMBTIPORAZAO);
    // The order is matched as typed, so it reaches its box in capitals too; a key
    // reaches the list, which hands it to its line box past that box's own rules.
    ui::filtros::maiusculas(CMBORDENAR);
    ui::filtros::maiusculas(CMBORDENAR->lineEdit());
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { CARREGAR_GRIDCAIXA(); });
    });
    // activated is sent when the user picks an entry, not when code sets the index. Filling or
    // resetting a list therefore runs none of these handlers, and code that needs their effect has
    // to call them itself.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("999999"), QStringLiteral("CMBORDENAR_Click"), [this] { CARREGAR_GRIDCAIXA(); });
    });
    // textEdited reports only the user's typing, so clearing the form or loading a cashier does
    // not bring up the save button. MOSTRAR_BOTOES hides that button in every mode, and typing in
    // the name is what shows it.
    connect(TXTNOME, &QLineEdit::textEdited, this, [this] {
        guardar(proc::TXTNOME_Change, QStringLiteral("TXTNOME_Change"), [this] { botao(Botao::BTSALVAR)->show(); });
    });
    // The type combo's own click has no tag of its own.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("999999"), QStringLiteral("CMBTIPORAZAO_Click"),
                [this] { PAINEL->CMBTIPORAZAO_Click(); });
    });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    // A click on the person chosen starts the choice again, while the data can be changed.
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *rotulo) {
        if (!FRADADOS->isEnabled())
            return;
        // Both labels restart the choice in the same way and differ only in the tag. A label other
        // than LBLTIPORS is reported as the name label.
        const bool tipo = rotulo == LBLTIPORS;
        guardar(tipo ? proc::LBLTIPORS_Click : proc::LBLRAZAOSOCIAL_Click,
                tipo ? QStringLiteral("LBLTIPORS_Click") : QStringLiteral("LBLRAZAOSOCIAL_Click"),
                [this] { PAINEL->reiniciarEscolha(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });

    for (Botao b : {Botao::BTSALVAR, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    // These two are not stock buttons of the base, so they are placed in the action row and
    // connected by hand.
    linhaAcao()->addWidget(BTBLOQUEAR);
    linhaAcao()->addWidget(BTLIBERAR);
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::btexcluir_Click, QStringLiteral("btexcluir_Click"), [this] { BtExcluir_Click(); });
    });
    // Blocking and releasing share gravar with the save button. The status written comes from PSE
    // and not from the button pressed, so each button must be visible only in its own step.
    connect(BTBLOQUEAR, &QPushButton::clicked, this,
            [this] { guardar(QStringLiteral("999999"), QStringLiteral("BTBLOQUEAR_Click"), [this] { gravar(); }); });
    connect(BTLIBERAR, &QPushButton::clicked, this,
            [this] { guardar(QStringLiteral("999999"), QStringLiteral("BTLIBERAR_Click"), [this] { gravar(); }); });
}

// The status labels are not cleared here. Their frame is shown only in SEL, and MOSTRAR_DADOS
// either fills or empties both.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::LIMPAR_CAMPOS()
{
    TXTNOME->clear();
    LBLCODIGO->clear();
    PAINEL->limpar();
    TXTPESQUISA->clear();
}

// Employees are the one type offered, so it is selected at once. Setting the index sends no
// activated signal, and MOSTRAR_OBJETOS makes up for that by calling the panel's handler.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR) {
        PAINEL->definirTipos({QStringLiteral("FUNCIONARIO")});
        CMBTIPORAZAO->setCurrentIndex(0);
    }
}

// A step other than 790 falls to INFORMAR. For example, 790 gives INCLUIR and 793 gives INFORMAR.
QString FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::modoDoPasso(qint32 pse)
{
    return (pse == PASSO_CADASTRAR ? modo::INCLUIR : modo::INFORMAR).toString();
}

// Hides the action buttons first, so nothing from the previous mode stays, and then shows what the
// mode needs. In SEL with step 793, for example, the user sees Bloquear, cancel and exit, while
// delete and LIBERAR stay hidden.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_BOTOES()
{
    for (QWidget *w : std::initializer_list<QWidget *>{botao(Botao::BTSALVAR), botao(Botao::BtExcluir), BTBLOQUEAR,
                                                        BTLIBERAR, botao(Botao::BtCancelar)})
        w->hide();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == modo::SEL) {
        botao(Botao::BtExcluir)->setVisible(PSE == PASSO_EXCLUIR);
        BTBLOQUEAR->setVisible(PSE == PASSO_BLOQUEAR);
        BTLIBERAR->setVisible(PSE == PASSO_LIBERAR);
    }
}

// Starts from everything hidden and the step list enabled, so each branch only has to state what
// differs in its mode. A new mode needs a branch of its own or the body stays empty.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, FRADADOS, GRIDDADOS, FRAMOSTRARRS, FRARAZAOSOCIAL,
                                                        FRASTATUS})
        w->hide();
    CMBSEL->setEnabled(true);
    if (LBLPROCESSO == modo::INICIAR) {
        GRIDDADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        guardar(proc::AJUSTAR_GRIDCAIXA, QStringLiteral("AJUSTAR_GRIDCAIXA"), [this] { AJUSTAR_GRIDCAIXA(); });
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        FRARAZAOSOCIAL->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA "
                                         "CANCELAR A OPERAÇÃO"));
        // The type was selected by code, which sends no signal, so the panel's handler is run by
        // hand. It comes before the test below, which may swap the lists for the employee already
        // picked.
        PAINEL->CMBTIPORAZAO_Click();
        // Back from the step chosen again with an employee picked: the employee the
        // save will store stays in sight.
        if (!LBLCRS.isEmpty() && !LBLRAZAOSOCIAL->text().isEmpty()) {
            FRARAZAOSOCIAL->hide();
            FRAMOSTRARRS->show();
        }
        // Display text only: registering does not read LBLCODIGO, whereas the steps that do read
        // it turn it into a number.
        LBLCODIGO->setText(QStringLiteral("NOVO"));
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAGRID->show();
        GRIDDADOS->show();
        guardar(proc::AJUSTAR_GRIDCAIXA, QStringLiteral("AJUSTAR_GRIDCAIXA"), [this] { AJUSTAR_GRIDCAIXA(); });
    } else if (LBLPROCESSO == modo::SEL) {
        // The step list is locked while a cashier is shown, because gravar takes the new status
        // from PSE and the cashier was searched for under that same step.
        CMBSEL->setEnabled(false);
        FRADADOS->show();
        // Disabling the frame also disables the widgets inside it, and the handler for clicks on
        // the panel's labels checks this state before restarting the choice.
        FRADADOS->setEnabled(false);
        FRAMOSTRARRS->show();
        FRASTATUS->show();
    }
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CMBRAZAOSOCIAL_Click()
{
    PAINEL->CMBRAZAOSOCIAL_Click();
    if (!LBLRAZAOSOCIAL->text().isEmpty())
        botao(Botao::BtCancelar)->show();
}

// The column order is shared with CARREGAR_GRIDCAIXA, which builds its rows to match, and with
// GRIDDADOS_Click, which reads the code from column 0.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::AJUSTAR_GRIDCAIXA()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"CODIGO", 1200, A::CentroCentro},
                                                       {u"NOME DO CAIXA", 4000, A::EsquerdaCentro},
                                                       {u"DATA/HORA CADASTRO", 2000, A::EsquerdaCentro},
                                                       {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CARREGAR_GRIDCAIXA()
{
    guardar(proc::CARREGAR_GRIDCAIXA, QStringLiteral("CARREGAR_GRIDCAIXA"), [this] {
        AJUSTAR_GRIDCAIXA();
        // The filter is the status the step starts from. gravar stores 758 on registering or
        // releasing and 759 on blocking, so the blocking step searches with 758 and the releasing
        // step with 759. A cashier just blocked thus moves from the first search to the second.
        // The deletion step passes 0.
        const qint32 filtro = PSE == PASSO_BLOQUEAR ? 758 : PSE == PASSO_LIBERAR ? 759 : 0;
        std::vector<QStringList> linhas;
        for (const OperadorListado &o :
             pesquisarOperadores(FRAGRID->texto(), FRAGRID->casamento(), filtro, CMBORDENAR->currentText())) {
            // Stays empty when the cashier has no date, even if there is a time. Otherwise the
            // time is cut to its first five characters, so 14:35:20 would be shown as 14:35 after
            // the date and a hyphen.
            QString quando;
            if (o.DT_EM)
                quando = texto::FORMATAR_DATA(*o.DT_EM) + u'-' + o.HR_EM.left(5);
            linhas.push_back({QString::number(o.cCXA), o.NOME, quando, o.STATUS});
        }
        GRIDDADOS->adicionarLinhas(linhas);
        // With no match, the grid's visibility and enabled state are left as they were.
        if (!linhas.empty()) {
            GRIDDADOS->show();
            GRIDDADOS->setEnabled(true);
        }
    });
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Cashiers start at row 1, so a click that leaves a lower row current is ignored.
    if (linha < 1)
        return;
    // The code must be in the label before the restart, since MOSTRAR_DADOS has no other way to
    // know which cashier was clicked.
    LBLCODIGO->setText(GRIDDADOS->texto(linha, 0));
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_DADOS()
{
    // toInt gives 0 for text that is not a number, so the lookup then runs with code 0.
    const auto l = lerOperador(LBLCODIGO->text().toInt());
    // A cashier deleted elsewhere after the list was read: nothing of the one
    // shown before stays, its status least of all.
    if (!l) {
        TXTNOME->clear();
        LBLIDtRS.clear();
        LBLTIPORS->clear();
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        LBLSPS->clear();
        LBLSTATUS->clear();
        return;
    }
    LBLCODIGO->setText(QString::number(l->cCXA));
    TXTNOME->setText(l->NOME);
    // This and LBLCRS below write straight into the panel's own record, so the panel holds the
    // stored employee as if it had been picked there.
    LBLIDtRS = l->IDtRS;
    // The type's name is not read from the record. A filled type code is shown as FUNCIONARIO, the
    // only type this screen offers, and an empty one leaves the label blank.
    LBLTIPORS->setText(l->IDtRS.isEmpty() ? QString() : QStringLiteral("FUNCIONARIO"));
    LBLCRS = l->CRS;
    LBLRAZAOSOCIAL->setText(l->RAZAO_SOCIAL);
    LBLSPS->setText(l->SPS);
    LBLSTATUS->setText(l->STATUS);
}

// Only registering has a field to check. Blocking and releasing run in SEL with the form disabled,
// so they pass. The result names TXTNOME as the box concerned.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CONSISTE()
{
    if (LBLPROCESSO == modo::INCLUIR && TXTNOME->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O NOME DO CAIXA!"), TXTNOME,
                                  QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO CAIXA"),
                                  ui::Mensagens::Icone::Informacao};
    return std::nullopt;
}

// Common end of the save, block and release buttons. The check comes first, then PSE sets the
// status, and then the cashier is inserted or updated. Blocking cashier 12, for example, ends in
// atualizarStatusOperador with 12 and 759. That update passes only the code and the status, so the
// name and the employee are not sent again.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::gravar()
{
    if (!consistir())
        return;
    if (PSE == PASSO_CADASTRAR || PSE == PASSO_LIBERAR)
        LBLSPS_NEW = QStringLiteral("758");
    else if (PSE == PASSO_BLOQUEAR)
        LBLSPS_NEW = QStringLiteral("759");
    // Declared outside the lambda and captured by reference because the outcome is needed after
    // guardar returns. An insert does not assign it, so it then keeps its default value.
    db::Verificacao gravado;
    guardar(proc::GRAVAR_SIS_SRS_CAIXA, QStringLiteral("GRAVAR_SIS_SRS_CAIXA"), [this, &gravado] {
        if (PSE == PASSO_CADASTRAR) {
            OperadorCaixa op;
            op.NOME = TXTNOME->text();
            op.CRS = LBLCRS;
            op.IDtRS = LBLIDtRS;
            op.CUS = sessao().CUS;
            // The date comes from the session and not from the machine's clock, and is written as
            // year, month and day.
            op.DT_EM = sessao().data.toString(QStringLiteral("yyyy-MM-dd"));
            op.SPS_NEW = LBLSPS_NEW;
            inserirOperador(op);
        } else if (PSE == PASSO_BLOQUEAR || PSE == PASSO_LIBERAR) {
            gravado = atualizarStatusOperador(LBLCODIGO->text().toInt(), LBLSPS_NEW);
        }
    });
    // When the outcome is not accepted the window stays in its present mode with its data, instead
    // of going back through cancel.
    if (!ui::aceitar(gravado, this))
        return;
    BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::BTSALVAR_Click()
{
    gravar();
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::BtExcluir_Click()
{
    // The order of the test gives three outcomes. Answering no skips the deletion and returns
    // through cancel, a deletion that is not accepted leaves the cashier on screen, and an
    // accepted one also returns through cancel.
    if (ui::PERGUNTAR(QStringLiteral("Deseja Realmente Excluir esse OPERADOR DE CAIXA ?"), QStringLiteral("ATENÇÃO !"),
                      this)
        && !ui::aceitar(excluirOperador(LBLCODIGO->text().toInt()), this))
        return;
    BtCancelar_Click();
}

void abrirFinanceiroFrmCadastroOperadorCaixa(const db::Sessao &sessao, QWidget *pai)
{
    // The window deletes itself on closing, so the pointer must not be used after abrirModal.
    // INICIAR_TELA is called on the finished object because virtual calls made inside the base
    // constructor would not reach this class's overrides.
    auto *tela = new FINANCEIRO_FRMCADASTRO_OPERADORCAIXA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
