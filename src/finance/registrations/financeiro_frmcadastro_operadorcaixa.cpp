/*
 * Adds and deletes cash operators and switches their status, with PSE deciding which of these the
 * screen does. Step 790 opens an empty form in INCLUIR; the other steps go to INFORMAR, where a
 * search fills the grid and a click on a row copies its code to LBLCODIGO and enters SEL. The
 * insert and both status changes go through gravar, deletion through BtExcluir_Click, and both
 * return by BtCancelar_Click. A holder picked in the combos is kept as codes in members such as
 * LBLCRS and LBLIDtRS, which gravar reads in place of the widgets. LBLPROCESSO must be set before
 * INICIAR_TELA runs.
 */
#include "finance/registrations/financeiro_frmcadastro_operadorcaixa.h"

#include "core/text/datas.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/caixas_dados.h"
#include "parties/sis_subfrmfilial.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;

namespace {

// Picks a smaller font as the name grows. The bounds are exclusive: 19 characters give 14 points,
// 20 give 12, 40 give 10, and 50 or more give 8.
int tamanhoFonteNome(qsizetype n)
{
    return n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8;
}
} // namespace

// The widgets start as children of the screen; the layouts below move them into their group boxes.
// That nesting is what lets a disabled FRADADOS lock everything laid out inside it.
FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::FINANCEIRO_FRMCADASTRO_OPERADORCAIXA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 504, sessao, pai),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      // Only the comma is kept out of the search: a cashier's name may carry a point.
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CAIXA"), ui::QuadroBusca::AceitaPonto, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRADADOS(nomeado(new QGroupBox(this), "FRADADOS")),
      LBLCODIGO(nomeado(new QLabel(this), "LBLCODIGO")),
      TXTNOME(nomeado(new QLineEdit(this), "TXTNOME")),
      FRARAZAOSOCIAL(nomeado(new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), this), "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(nomeado(new QComboBox(this), "CMBTIPORAZAO")),
      CMBRAZAOSOCIAL(nomeado(new QComboBox(this), "CMBRAZAOSOCIAL")),
      FRAMOSTRARRS(nomeado(new QGroupBox(QStringLiteral("RAZAO SOCIAL SELECIONADA"), this), "FRAMOSTRARRS")),
      LBLTIPORS(nomeado(new QLabel(this), "LBLTIPORS")),
      LBLRAZAOSOCIAL(nomeado(new QLabel(this), "LBLRAZAOSOCIAL")),
      FRASTATUS(nomeado(new QGroupBox(QStringLiteral("STATUS DO PROCESSO ARVENTIS"), this), "FRASTATUS")),
      LBLSPS(nomeado(new QLabel(this), "LBLSPS")),
      LBLSTATUS(nomeado(new QLabel(this), "LBLSTATUS")),
      BTBLOQUEAR(nomeado(new QPushButton(QStringLiteral("&Bloquear"), this), "BTBLOQUEAR")),
      BTLIBERAR(nomeado(new QPushButton(QStringLiteral("&LIBERAR"), this), "BTLIBERAR"))
{
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0504-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0504-00101"), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0504-00102"), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0504-00104"), QStringLiteral("BtSalvar_Click"));
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, QStringLiteral("F-0504-00027"), QStringLiteral("MOSTRAR_DADOS"));
    setWindowTitle(QStringLiteral("CADASTRO DE OPERADOR DE CAIXA"));
    resize(800, 600);
    linhaAcao()->insertWidget(1, LBLAJUDA);

    CMBORDENAR->setEditable(true);
    // The two orders the list knows.
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    // Adding items to an empty combo selects the first one. Going back to -1 leaves the order
    // blank until the user picks or types one.
    CMBORDENAR->setCurrentIndex(-1);
    // The order box is placed in the search frame's own grid, in columns 4 and 5 of its first row.
    FRAGRID->grade()->addWidget(new QLabel(QStringLiteral("ORDENAR POR:"), this), 0, 4);
    FRAGRID->grade()->addWidget(CMBORDENAR, 0, 5);

    // Must agree with the 30 characters stated in the label beside the field.
    TXTNOME->setMaxLength(30);
    const QString dica = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
    LBLTIPORS->setToolTip(dica);
    LBLRAZAOSOCIAL->setToolTip(dica);
    auto *rs = new QGridLayout(FRARAZAOSOCIAL);
    rs->addWidget(new QLabel(QStringLiteral("TIPO RS :"), this), 0, 0);
    rs->addWidget(CMBTIPORAZAO, 0, 1);
    rs->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    auto *mrs = new QVBoxLayout(FRAMOSTRARRS);
    mrs->addWidget(LBLTIPORS);
    mrs->addWidget(LBLRAZAOSOCIAL);
    auto *st = new QHBoxLayout(FRASTATUS);
    st->addWidget(LBLSPS);
    st->addWidget(LBLSTATUS, 1);
    auto *dados = new QGridLayout(FRADADOS);
    dados->addWidget(new QLabel(QStringLiteral("CODIGO "), this), 0, 0);
    dados->addWidget(LBLCODIGO, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("CAIXA  -30 Caracteres"), this), 1, 0);
    dados->addWidget(TXTNOME, 1, 1);
    dados->addWidget(FRARAZAOSOCIAL, 2, 0, 1, 2);
    dados->addWidget(FRAMOSTRARRS, 3, 0, 1, 2);
    dados->addWidget(FRASTATUS, 4, 0, 1, 2);
    dados->setColumnStretch(1, 1);

    // The local variable hides the method of the same name, hence the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(FRADADOS);
    corpo->addStretch(0);

    ui::filtros::maiusculas(TXTNOME);
    // The order is matched as typed, so it reaches its box in capitals too.
    ui::filtros::maiusculas(CMBORDENAR->lineEdit());
    // The search starts on Enter or when an order is picked; changes to the text alone do not
    // query here.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this,
            [this] { guardar(26, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { CARREGAR_GRIDCAIXA(); }); });
    // The type is chosen from its list only.
    CMBTIPORAZAO->setEditable(false);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so resetting
    // the combo in code starts no search.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("999999"), QStringLiteral("CMBORDENAR_Click"), [this] { CARREGAR_GRIDCAIXA(); });
    });
    // The textEdited signal ignores setText and clear, so loading or emptying the form does not
    // bring up the save button. Typing a name is what shows it, as MOSTRAR_BOTOES hides it in each
    // mode.
    connect(TXTNOME, &QLineEdit::textEdited, this, [this] {
        guardar(24, QStringLiteral("TXTNOME_Change"), [this] { botao(Botao::BTSALVAR)->show(); });
    });
    // The type combo's own click has no tag of its own.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("999999"), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(7, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    // QLabel has no click signal, so the clicks on both labels are caught in eventFilter.
    LBLRAZAOSOCIAL->installEventFilter(this);
    LBLTIPORS->installEventFilter(this);
    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(21, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });

    for (Botao b : {Botao::BTSALVAR, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    linhaAcao()->addWidget(BTBLOQUEAR);
    linhaAcao()->addWidget(BTLIBERAR);
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(105, QStringLiteral("btexcluir_Click"), [this] { BtExcluir_Click(); }); });
    // Block and release run the same gravar. It tells them apart by PSE, which also decides which
    // of the two buttons is visible.
    connect(BTBLOQUEAR, &QPushButton::clicked, this,
            [this] { guardar(QStringLiteral("999999"), QStringLiteral("BTBLOQUEAR_Click"), [this] { gravar(); }); });
    connect(BTLIBERAR, &QPushButton::clicked, this,
            [this] { guardar(QStringLiteral("999999"), QStringLiteral("BTLIBERAR_Click"), [this] { gravar(); }); });
}

// Turns a mouse release on either holder label into a request to choose again. A filter sees the
// event even when the label is disabled, so FRADADOS is tested explicitly; without that test, a
// click on an operator opened in SEL would clear its holder. The event is still passed on to the
// base class.
bool FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && (alvo == LBLRAZAOSOCIAL || alvo == LBLTIPORS)
        && FRADADOS->isEnabled())
        guardar(alvo == LBLTIPORS ? 6 : 8,
                alvo == LBLTIPORS ? QStringLiteral("LBLTIPORS_Click") : QStringLiteral("LBLRAZAOSOCIAL_Click"),
                [this] { LBLRAZAOSOCIAL_Click(); });
    return ui::Tela::eventFilter(alvo, e);
}

// The codes are cleared along with the visible fields, because gravar copies LBLCRS and LBLIDtRS
// without looking at the screen, and a holder left over from before would be stored with the next
// operator.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::LIMPAR_CAMPOS()
{
    TXTNOME->clear();
    LBLCODIGO->clear();
    LBLCMZ.clear();
    LBLCRS.clear();
    LBLIDcRS.clear();
    LBLIDtRS.clear();
    LBLRAZAOSOCIAL->clear();
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    TXTPESQUISA->clear();
}

// Clears before adding, so repeated calls do not pile up duplicates. The entry is selected because
// CMBTIPORAZAO_Click does nothing on an empty type; the combo must therefore be filled before
// MOSTRAR_OBJETOS handles INCLUIR.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CARREGAR_COMBO()
{
    if (LBLPROCESSO == u"SEL" || LBLPROCESSO == u"INCLUIR") {
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItem(QStringLiteral("FUNCIONARIO"));
        CMBTIPORAZAO->setCurrentIndex(0);
    }
}

// Any step other than 790 begins with a search, since deleting, blocking and releasing need an
// existing row.
QString FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::modoDoPasso(qint32 pse)
{
    return pse == 790 ? QStringLiteral("INCLUIR") : QStringLiteral("INFORMAR");
}

// An opened row offers a single action, set by the step: 791 delete, 793 block, 794 release. In
// INCLUIR just exit and cancel are shown until a name is typed.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_BOTOES()
{
    for (QWidget *w : std::initializer_list<QWidget *>{botao(Botao::BTSALVAR), botao(Botao::BtExcluir), BTBLOQUEAR,
                                                        BTLIBERAR, botao(Botao::BtCancelar)})
        w->hide();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == u"INICIAR")
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == u"SEL") {
        botao(Botao::BtExcluir)->setVisible(PSE == 791);
        BTBLOQUEAR->setVisible(PSE == 793);
        BTLIBERAR->setVisible(PSE == 794);
    }
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_OBJETOS()
{
    // The list type is spelled out because the widgets are of different classes, and a plain
    // braced list would have no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, FRADADOS, GRIDDADOS, FRAMOSTRARRS, FRARAZAOSOCIAL,
                                                        FRASTATUS})
        w->hide();
    CMBSEL->setEnabled(true);
    if (LBLPROCESSO == u"INICIAR") {
        GRIDDADOS->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        guardar(19, QStringLiteral("AJUSTAR_GRIDCAIXA"), [this] { AJUSTAR_GRIDCAIXA(); });
    } else if (LBLPROCESSO == u"INCLUIR") {
        FRADADOS->show();
        // SEL disables this frame, so a new entry has to unlock it again.
        FRADADOS->setEnabled(true);
        FRARAZAOSOCIAL->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA "
                                         "CANCELAR A OPERAÇÃO"));
        // Loads the names for the preselected type, so the user can pick a holder without touching
        // the type combo first.
        CMBTIPORAZAO_Click();
        // Shown to the user only; the insert in gravar does not read the code.
        LBLCODIGO->setText(QStringLiteral("NOVO"));
    } else if (LBLPROCESSO == u"INFORMAR") {
        FRAGRID->show();
        GRIDDADOS->show();
        guardar(19, QStringLiteral("AJUSTAR_GRIDCAIXA"), [this] { AJUSTAR_GRIDCAIXA(); });
    } else if (LBLPROCESSO == u"SEL") {
        CMBSEL->setEnabled(false);
        FRADADOS->show();
        // Locks the fields and, through the test in eventFilter, the clicks on the holder labels
        // as well.
        FRADADOS->setEnabled(false);
        FRAMOSTRARRS->show();
        FRASTATUS->show();
    }
}

// Refills the names for the chosen type and records the type's code. It also runs outside the
// combo's signal, when a new entry starts and when a holder is dropped.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    ui::PREENCHER_COMBO_RAZAO_SOCIAL(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
    LBLIDtRS = QString::number(codigoTipoRazao(CMBTIPORAZAO->currentText()));
}

// Looks the holder up by type and name and copies its codes to the members. If the lookup finds
// nothing, the values from before remain.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CMBRAZAOSOCIAL_Click()
{
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    if (const auto t = buscarTitular(CMBTIPORAZAO->currentText(), CMBRAZAOSOCIAL->currentText())) {
        LBLCRS = t->CRS;
        LBLIDtRS = t->IDtRS;
        LBLIDcRS = t->IDcRS;
        // Kept apart from the label because matrizEscolhida hands this name to the branch picker,
        // which may be opened a few lines below.
        LBLMATRIZ = t->RAZAO_SOCIAL;
        LBLRAZAOSOCIAL->setText(t->RAZAO_SOCIAL);
        LBLTIPORS->setText(CMBTIPORAZAO->currentText());
    }
    // A head office: the picker is offered, but knows no title of this screen, so
    // the employee found by name stays.
    if (LBLIDcRS.toInt() == 3)
        partes::abrirSisSubfrmFilial(sessao(), *this, this);
    // Tests the label and not the combo, so the picker frame gives way to the display frame as
    // soon as any holder is set. A name of 25 characters is then shown in 12 points.
    if (!LBLRAZAOSOCIAL->text().isEmpty()) {
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        botao(Botao::BtCancelar)->show();
        QFont f = LBLRAZAOSOCIAL->font();
        f.setPointSize(tamanhoFonteNome(LBLRAZAOSOCIAL->text().size()));
        LBLRAZAOSOCIAL->setFont(f);
    }
}

QString FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::tituloFilial() const
{
    return LBLFORMULARIO;
}

// Meaningful once CMBRAZAOSOCIAL_Click has found a holder, which is why the members are filled
// there before the picker is opened.
partes::MatrizDoAbridor FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::matrizEscolhida() const
{
    return {LBLCRS, LBLMATRIZ, LBLIDtRS};
}

// The picker knows no title of this screen and so calls none of these three;
// they hold what a hand-back would mean here.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::receberEscolhaFilial(const partes::EscolhaFilial &escolha)
{
    // Key and displayed name are replaced together so that they keep describing the same holder;
    // the type code is unchanged.
    LBLCRS = escolha.CRS;
    LBLRAZAOSOCIAL->setText(escolha.nome);
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::receberNomeFilial(const QString &nome)
{
    LBLRAZAOSOCIAL->setText(nome);
}

// The type code in LBLIDtRS is kept, as the chosen type still holds.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::limparParteFilial()
{
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    LBLMATRIZ.clear();
    LBLRAZAOSOCIAL->clear();
    LBLCRS.clear();
    LBLCMZ.clear();
}

// Drops the chosen holder and offers the combos again. LBLCRS has to be emptied with the label, or
// gravar would store a holder no longer shown. The last call reloads the names and sets the type
// code anew.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::LBLRAZAOSOCIAL_Click()
{
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLCRS.clear();
    LBLRAZAOSOCIAL->clear();
    CMBTIPORAZAO_Click();
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::AJUSTAR_GRIDCAIXA()
{
    using A = ui::Grade::Alinhamento;
    // The order must match the cells pushed in CARREGAR_GRIDCAIXA, with the code in column 0 for
    // GRIDDADOS_Click.
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"CODIGO", 1200, A::CentroCentro},
                                                       {u"NOME DO CAIXA", 4000, A::EsquerdaCentro},
                                                       {u"DATA/HORA CADASTRO", 2000, A::EsquerdaCentro},
                                                       {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CARREGAR_GRIDCAIXA()
{
    guardar(20, QStringLiteral("CARREGAR_GRIDCAIXA"), [this] {
        AJUSTAR_GRIDCAIXA();
        // Limits the list to rows the step can change: 793 searches status 758, which gravar turns
        // into 759, and 794 searches 759, which becomes 758 again. The other steps pass 0.
        const qint32 filtro = PSE == 793 ? 758 : PSE == 794 ? 759 : 0;
        std::vector<QStringList> linhas;
        for (const db::Linha &l : pesquisarOperadores(FRAGRID->texto(), FRAGRID->casamento(), filtro, CMBORDENAR->currentText())) {
            QString quando;
            // Without a date the cell stays empty. Otherwise date and time are joined by a hyphen,
            // and the time is cut to five characters, so 14:32:10 becomes 14:32.
            if (!l.nulo(u"DT_EM"))
                quando = texto::FORMATAR_DATA_INVERTIDA(l.texto(u"DT_EM")) + u'-' + l.texto(u"HR_EM").left(5);
            linhas.push_back({l.texto(u"cCXA"), l.texto(u"NOME"), quando, l.texto(u"STATUS")});
        }
        GRIDDADOS->adicionarLinhas(linhas);
        // An empty result leaves the grid's visibility and enabled state as they were.
        if (!linhas.empty()) {
            GRIDDADOS->show();
            GRIDDADOS->setEnabled(true);
        }
    });
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Row 0 holds the headings, so a click there selects nothing.
    if (linha < 1)
        return;
    LBLCODIGO->setText(GRIDDADOS->texto(linha, 0));
    LBLPROCESSO = QStringLiteral("SEL");
    INICIAR_TELA();
}

// Reads the operator again by the code in LBLCODIGO, which must still hold the clicked row's
// value. If no row is found, the form keeps its contents.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::MOSTRAR_DADOS()
{
    const auto l = lerOperador(LBLCODIGO->text().toInt());
    if (!l)
        return;
    LBLCODIGO->setText(l->texto(u"cCXA"));
    TXTNOME->setText(l->texto(u"NOME"));
    LBLIDtRS = l->texto(u"IDtRS");
    // The type's name is not read from the row: any type code is shown as FUNCIONARIO, the one
    // type the combo offers. A null code gives a blank label.
    LBLTIPORS->setText(l->nulo(u"IDtRS") ? QString() : QStringLiteral("FUNCIONARIO"));
    LBLCRS = l->texto(u"CRS");
    LBLRAZAOSOCIAL->setText(l->nulo(u"CRS") ? QString() : l->texto(u"RAZAO_SOCIAL"));
    LBLSPS->setText(l->texto(u"SPS"));
    LBLSTATUS->setText(l->nulo(u"SPS") ? QString() : l->texto(u"STATUS"));
}

// A name is demanded for new operators alone; a holder is not. Status changes happen in SEL and
// pass without a check.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::CONSISTE()
{
    if (LBLPROCESSO == u"INCLUIR" && TXTNOME->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O NOME DO CAIXA!"), TXTNOME,
                                  QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO CAIXA")};
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::gravar()
{
    if (!consistir())
        return;
    // Chooses the status to store: a new operator (790) and a released one (794) get 758, a
    // blocked one (793) gets 759.
    if (PSE == 790 || PSE == 794)
        LBLSPS_NEW = QStringLiteral("758");
    else if (PSE == 793)
        LBLSPS_NEW = QStringLiteral("759");
    guardar(18, QStringLiteral("GRAVAR_SIS_SRS_CAIXA"), [this] {
        // The step and not the mode selects the write: 790 inserts, 793 and 794 update the status
        // of the code on screen, and 791 writes nothing here.
        if (PSE == 790) {
            OperadorCaixa op;
            op.NOME = TXTNOME->text();
            op.CRS = LBLCRS;
            op.IDtRS = LBLIDtRS;
            op.CUS = sessao().CUS;
            // The date goes in as text, in a fixed year-month-day form that does not depend on the
            // locale.
            op.DT_EM = sessao().data.toString(QStringLiteral("yyyy-MM-dd"));
            op.SPS_NEW = LBLSPS_NEW;
            inserirOperador(op);
        } else if (PSE == 793 || PSE == 794) {
            atualizarStatusOperador(LBLCODIGO->text().toInt(), LBLSPS_NEW);
        }
    });
    BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::BTSALVAR_Click()
{
    gravar();
}

// Either answer ends in BtCancelar_Click, so declining also closes the opened row.
void FINANCEIRO_FRMCADASTRO_OPERADORCAIXA::BtExcluir_Click()
{
    if (ui::PERGUNTAR(QStringLiteral("Deseja Realmente Excluir esse OPERADOR DE CAIXA ?"), QStringLiteral("ATENÇÃO !"),
                      this))
        excluirOperador(LBLCODIGO->text().toInt());
    BtCancelar_Click();
}

void abrirFinanceiroFrmCadastroOperadorCaixa(const db::Sessao &sessao, QWidget *pai)
{
    // Allocated on the heap without a matching delete, because WA_DeleteOnClose disposes of the
    // screen when it closes.
    auto *tela = new FINANCEIRO_FRMCADASTRO_OPERADORCAIXA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
