/*
 * Runs the screen that searches, creates, changes, deletes and closes cash registers. The step
 * number PSE gives the starting mode through modoDoPasso, and from then on the mode word in
 * LBLPROCESSO decides which frames and buttons are shown and which checks apply. LBLIDcaixa
 * carries the register at hand: a click on the grid sets it, MOSTRAR_DADOS reads the register by
 * it, and saving, deleting and closing act on it. Handlers run inside guardar with the number and
 * name of their procedure. Saving and deleting end in BtCancelar_Click, while closing goes
 * straight back to mode INICIAR.
 */
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"

#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/accounts/caixas_dados.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_CADASTRAR = 795;
// Under this step a register picked in the grid offers alter and delete (MOSTRAR_BOTOES).
constexpr qint32 PASSO_MANUTENCAO = 797;
// Under this step a register picked in the grid offers FECHAR, and ATUALIZAR_STATUS_ARVENTIS gives
// status 784.
constexpr qint32 PASSO_ENCERRAR = 798;
// Two more steps with a help line of their own when a register is shown.
constexpr qint32 PASSO_ANTIGO_CONSULTA = 847;
constexpr qint32 PASSO_ANTIGO_MANUTENCAO = 848;

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// Set by BTFECHAR_Click before it asks its question. CONSISTE, MOSTRAR_BOTOES and MOSTRAR_OBJETOS
// have no branch of their own for it.
constexpr QStringView FECHAR = u"FECHAR";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// Each number is handed to guardar beside the procedure's name, so the two must stay paired when a
// handler is added or moved.
constexpr int BtExcluir_Click = 5;
constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
constexpr int GRAVAR_FIN_CONTA_CTACXA_ARQUIVO = 13;
constexpr int AJUSTAR_GRIDDADOS = 14;
constexpr int CARREGAR_GRIDDADOS = 15;
constexpr int GRIDDADOS_Click = 16;
constexpr int TXTDESCRICAO_LostFocus = 21;
constexpr int LBLLIMPARPESQUISA_Click = 19;
constexpr int LBLMNOME_Click = 20;
constexpr int TXTPESQUISA_Change = 24;
constexpr int TXTPESQUISA_KeyPress = 25;
constexpr int CMBTIPOCAIXA_Click = 26;
constexpr int BTFECHAR_Click = 28;
} // namespace proc

} // namespace

using ui::nomeado;
namespace kit = ui::kit;

// Members are initialised in the order the class declares them, not in the order of this list.
// TXTPESQUISA is taken from FRAGRID, so FRAGRID has to stay declared before it.
FINANCEIRO_FRMCADASTRO_CAIXA::FINANCEIRO_FRMCADASTRO_CAIXA(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 293, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRAGRID(
          new ui::QuadroBusca(QStringLiteral("CAIXA"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRACADSTRO(kit::quadro(this, "FRACADSTRO")),
      LBLcCXA(kit::rotulo(this, "LBLcCXA")),
      TXTDESCRICAO(kit::caixa(this, "TXTDESCRICAO")),
      CMBTIPOCAIXA(kit::lista(this, "CMBTIPOCAIXA")),
      TXTNR_CAIXA(kit::caixa(this, "TXTNR_CAIXA")),
      TXTOBSERVACAO(kit::texto(this, "TXTOBSERVACAO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      BTFECHAR(kit::botao(this, "BTFECHAR", QStringLiteral("FECHAR")))
{
    // The buttons log under tags of other procedures of this screen.
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0293-00009"), QStringLiteral("BtSalvar_Click"));
    // Cancel and help share the tag F-0293-00004, so only the procedure name tells their entries
    // apart.
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0293-00004"), QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0293-00004"), QStringLiteral("BTAJUDA_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0293-00007"), QStringLiteral("BTSAIR_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE CAIXA"));
    resize(800, 600);
    // Index 1 places the help line right after the first item of the action row.
    linhaAcao()->insertWidget(1, LBLAJUDA);
    emoldurarAcao(QStringLiteral("SELECIONE"));

    // Each box takes at most what its column holds.
    TXTPESQUISA->setMaxLength(15);
    TXTDESCRICAO->setMaxLength(15);
    TXTNR_CAIXA->setMaxLength(25);
    // A QPlainTextEdit has no maximum length of its own, so the limit of 100 characters comes from
    // a filter.
    ui::filtros::limitar(TXTOBSERVACAO, 100);
    // Must come before the calls on lineEdit(), which is null while the combo is not editable.
    CMBTIPOCAIXA->setEditable(true);
    CMBTIPOCAIXA->lineEdit()->setMaxLength(60); // TIPO_CAIXA
    // Without this, Enter on a typed type would add that text to the list as if it were a
    // registered one.
    CMBTIPOCAIXA->setInsertPolicy(QComboBox::NoInsert);
    TXTOBSERVACAO->setMaximumHeight(80);
    LBLcCXA->setFrameShape(QFrame::Box);
    // The layout takes its boxes over from the window, so hiding or disabling FRACADSTRO hides or
    // disables them all at once.
    auto *cad = new QGridLayout(FRACADSTRO);
    // The code stands under its caption; the other boxes beside theirs.
    cad->addWidget(kit::legenda(this, QStringLiteral("CODIGO CAIXA")), 0, 0);
    cad->addWidget(LBLcCXA, 1, 0);
    cad->addWidget(kit::legenda(this, QStringLiteral("NOME DO CAIXA -maximo 15 caracteres")), 2, 0);
    cad->addWidget(TXTDESCRICAO, 2, 1);
    auto *lblTipo = kit::legenda(this, QStringLiteral("TIPO DE CAIXA"));
    lblTipo->setToolTip(QStringLiteral("Tipo de Caixa-Central-Cofre-Interno-Venda"));
    cad->addWidget(lblTipo, 3, 0);
    cad->addWidget(CMBTIPOCAIXA, 3, 1);
    cad->addWidget(kit::legenda(this, QStringLiteral("NR CAIXA")), 4, 0);
    cad->addWidget(TXTNR_CAIXA, 4, 1);
    cad->addWidget(kit::legenda(this, QStringLiteral("OBSERVAÇÃO")), 5, 0);
    cad->addWidget(TXTOBSERVACAO, 5, 1);
    cad->setColumnStretch(1, 1);
    // Row 6 is empty and takes the spare height, which keeps the boxes together at the top.
    cad->setRowStretch(6, 1);

    // The register and the result list stand on separate tabs. MOSTRAR_OBJETOS hides and shows
    // what is on the pages, not the tabs themselves.
    auto *paginaCaixa = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaCaixa))->addWidget(FRACADSTRO);
    auto *paginaResultado = new QWidget(TABGERAL);
    (new QVBoxLayout(paginaResultado))->addWidget(GRIDDADOS);
    TABGERAL->addTab(paginaCaixa, QStringLiteral("Caixa "));
    TABGERAL->addTab(paginaResultado, QStringLiteral("Resultado"));

    // The local variable hides the method of the same name, hence the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    corpo->addWidget(TABGERAL, 1);

    for (QWidget *w : std::initializer_list<QWidget *>{TXTDESCRICAO, TXTNR_CAIXA, CMBTIPOCAIXA})
        ui::filtros::maiusculas(w);
    // The captions of the search frame are clickable, and their clicks are recorded under these
    // two procedures.
    FRAGRID->guardarLegendas(guarda(), {proc::LBLMNOME_Click, QStringLiteral("LBLMNOME_Click"),
                                        proc::LBLLIMPARPESQUISA_Click});
    // Enter and a change of the text do the same work under different tags: reload the grid and
    // hide the register, which would otherwise stay on screen beside a list that may no longer
    // hold it.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            CARREGAR_GRIDDADOS();
            FRACADSTRO->hide();
        });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] {
            CARREGAR_GRIDDADOS();
            FRACADSTRO->hide();
        });
    });
    TXTOBSERVACAO->installEventFilter(this);
    // Needed for eventFilter to see the cursor leave the description, which is what brings up Save
    // for a new register.
    TXTDESCRICAO->installEventFilter(this);
    connect(TXTOBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        // In capitals, also what is pasted.
        const QString t = TXTOBSERVACAO->toPlainText();
        // Typing "troco" gives "TROCO" letter by letter; pasting it gives the same in one pass.
        // The text is set again only when it differs, so text already in capitals keeps its
        // cursor.
        const QString certo = t.toUpper();
        if (t != certo) {
            // Setting the text emits textChanged, which would run this handler again from inside
            // itself.
            const QSignalBlocker b(TXTOBSERVACAO);
            TXTOBSERVACAO->setPlainText(certo);
            // setPlainText puts the cursor at the start, so without this the next letter typed
            // would land in front of the text. The cost is that a small letter typed in the middle
            // also sends the cursor to the end.
            TXTOBSERVACAO->moveCursor(QTextCursor::End);
        }
    });
    // The signal activated comes only from a choice by the user. Filling the list or showing a
    // stored register therefore leaves LBLIDtCXA as the code set it.
    connect(CMBTIPOCAIXA, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPOCAIXA_Click, QStringLiteral("CMBTIPOCAIXA_Click"), [this] {
            if (!CMBTIPOCAIXA->currentText().isEmpty())
                LBLIDtCXA = QString::number(codigoTipoCaixa(CMBTIPOCAIXA->currentText()));
        });
    });
    // A type typed over the one picked is no longer that type: the save then
    // stores what a typed type gives, none for a new register and the stored one
    // for a changed register, never the type no longer shown.
    connect(CMBTIPOCAIXA->lineEdit(), &QLineEdit::textEdited, this, [this] { LBLIDtCXA.clear(); });
    // A click on a row opens that register in mode SEL.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
    // BTFECHAR is not one of the stock buttons, so it is added to the action row and connected by
    // hand.
    linhaAcao()->addWidget(BTFECHAR);
    // Delete is connected here, while save and alter are overrides of the base screen's own
    // handlers.
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    connect(BTFECHAR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTFECHAR_Click, QStringLiteral("BTFECHAR_Click"), [this] { BTFECHAR_Click(); }); });
}

// A new register starts without Save, since MOSTRAR_BOTOES hides it. It appears once the user
// leaves the description, even an empty one, as CONSISTE still refuses an empty name.
bool FINANCEIRO_FRMCADASTRO_CAIXA::eventFilter(QObject *alvo, QEvent *e)
{
    if (ui::eventos::deixadoPeloUsuario(e) && alvo == TXTDESCRICAO) {
        guardar(proc::TXTDESCRICAO_LostFocus, QStringLiteral("TXTDESCRICAO_LostFocus"), [this] {
            if (LBLPROCESSO == modo::INCLUIR)
                botao(Botao::BTSALVAR)->show();
        });
    }
    // The base sees every event as well. Returning true instead would keep the event from reaching
    // the box.
    return ui::Tela::eventFilter(alvo, e);
}

// Empties the boxes and also the two keys behind them. A key left over would tie the next save or
// read to the register shown before.
void FINANCEIRO_FRMCADASTRO_CAIXA::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
    TXTNR_CAIXA->clear();
    TXTOBSERVACAO->clear();
    TXTDESCRICAO->clear();
    // The combo is editable, so both the chosen entry and the text in its box have to go.
    CMBTIPOCAIXA->setCurrentIndex(-1);
    CMBTIPOCAIXA->setEditText(QString());
    LBLIDcaixa.clear();
    LBLIDtCXA.clear();
    LBLcCXA->clear();
}

// Reloads the types for a new or a selected register. ALTERAR is left out: it is reached from SEL,
// where the list was already loaded.
void FINANCEIRO_FRMCADASTRO_CAIXA::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::SEL) {
        // Clearing an editable combo also empties its box, so the text is kept here and put back
        // at the end. With "COFRE" on screen, the list is renewed and "COFRE" still stands.
        const QString atual = CMBTIPOCAIXA->currentText();
        CMBTIPOCAIXA->clear();
        CMBTIPOCAIXA->addItems(tiposCaixa());
        // Filling an empty combo makes its first entry the current one. This undoes that, so no
        // type looks chosen by itself.
        CMBTIPOCAIXA->setCurrentIndex(-1);
        CMBTIPOCAIXA->setEditText(atual);
    }
}

// Step 795 starts with an empty form for a new register; any other step starts with the search.
QString FINANCEIRO_FRMCADASTRO_CAIXA::modoDoPasso(qint32 pse)
{
    return (pse == PASSO_CADASTRAR ? modo::INCLUIR : modo::INFORMAR).toString();
}

// Hides the buttons that depend on the mode, then shows those the mode allows. INCLUIR shows no
// Save here, because eventFilter brings it up later.
void FINANCEIRO_FRMCADASTRO_CAIXA::MOSTRAR_BOTOES()
{
    for (QWidget *w : std::initializer_list<QWidget *>{botao(Botao::BTSALVAR), botao(Botao::BtAlterar),
                                                        botao(Botao::BtExcluir), BTFECHAR})
        w->hide();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == modo::INICIAR)
        return; // Cancelar keeps what it had
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == modo::SEL) {
        // For example, with a register selected step 797 shows alter and delete, step 798 shows
        // only FECHAR, and another step shows none of the three.
        botao(Botao::BtAlterar)->setVisible(PSE == PASSO_MANUTENCAO);
        botao(Botao::BtExcluir)->setVisible(PSE == PASSO_MANUTENCAO);
        BTFECHAR->setVisible(PSE == PASSO_ENCERRAR);
    } else if (LBLPROCESSO == modo::ALTERAR) {
        botao(Botao::BTSALVAR)->show();
    }
}

// Starts from everything hidden, so each mode names only what it shows. A new mode needs a branch
// here, or nothing but CMBSEL is left on screen.
void FINANCEIRO_FRMCADASTRO_CAIXA::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{LBLAJUDA, FRAGRID, FRACADSTRO, GRIDDADOS})
        w->hide();
    CMBSEL->show();
    if (LBLPROCESSO == modo::INICIAR) {
        CMBSEL->setEnabled(true);
        GRIDDADOS->show();
        // The heading is set again under its own tag, so a failure in it is recorded apart from
        // the caller.
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        LBLAJUDA->show();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(true);
        // "NOVO" is not a number, so toInt gives 0 for it. The save tells a new register by the
        // mode and not by this text.
        LBLIDcaixa = QStringLiteral("NOVO");
        LBLcCXA->setText(LBLIDcaixa);
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR "
                                         "PARA CANCELAR A OPERAÇÃO"));
        LBLAJUDA->show();
        // Starting in the description matters for more than comfort: leaving this box is what
        // shows Save.
        TXTDESCRICAO->setFocus();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAGRID->show();
        TXTPESQUISA->clear();
        GRIDDADOS->show();
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    } else if (LBLPROCESSO == modo::SEL) {
        // The step stays locked while a register is open, so PSE cannot change under it. INICIAR
        // unlocks it again.
        CMBSEL->setEnabled(false);
        FRACADSTRO->show();
        // A selected register is shown for reading only; ALTERAR enables the same frame for
        // editing.
        FRACADSTRO->setEnabled(false);
        if (PSE == PASSO_ANTIGO_MANUTENCAO)
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO"));
        else if (PSE == PASSO_ANTIGO_CONSULTA)
            LBLAJUDA->setText(QStringLiteral("CONSULTANDO ITEM SELECIONADO"));
        LBLAJUDA->show();
    } else if (LBLPROCESSO == modo::ALTERAR) {
        CMBSEL->setEnabled(false);
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO "
                                         "OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
        LBLAJUDA->show();
    }
}

// The order of the columns is a contract: CARREGAR_GRIDDADOS fills its rows in this order, and
// GRIDDADOS_Click reads the code from column 0.
void FINANCEIRO_FRMCADASTRO_CAIXA::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"IDcaixa", 900, A::CentroCentro},    {u"NOME CAIXA", 3000, A::EsquerdaCentro},
        {u"TIPO CXA", 3000, A::EsquerdaCentro}, {u"NR CAIXA", 1500, A::EsquerdaCentro},
        {u"OBSERVACAO", 6000, A::CentroCentro}, {u"STATUS", 10000, A::EsquerdaCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

// Searches with the text and the kind of match chosen in FRAGRID. The rows are collected first and
// handed to the grid in one call.
void FINANCEIRO_FRMCADASTRO_CAIXA::CARREGAR_GRIDDADOS()
{
    guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        // Six values for each row, matching the six headings of AJUSTAR_GRIDDADOS one by one.
        std::vector<QStringList> linhas;
        for (const CaixaLida &cx : pesquisarCaixas(FRAGRID->texto(), FRAGRID->casamento()))
            linhas.push_back({QString::number(cx.IDcaixa), cx.NOME_CXA, cx.TIPO_CAIXA, cx.NR_CXA, cx.OBSERVACAO, cx.STATUS});
        GRIDDADOS->adicionarLinhas(linhas);
        GRIDDADOS->show();
    });
}

void FINANCEIRO_FRMCADASTRO_CAIXA::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Registers are taken from row 1 on, so a click above that or with no current row does
    // nothing.
    if (linha < 1)
        return;
    // Set before the mode changes, because MOSTRAR_DADOS finds the register by this code.
    LBLIDcaixa = GRIDDADOS->texto(linha, 0);
    reiniciarEm(modo::SEL);
}

// Reads the register again by its code instead of copying the grid row, so a change made since the
// search is shown.
void FINANCEIRO_FRMCADASTRO_CAIXA::MOSTRAR_DADOS()
{
    const auto l = lerCaixa(LBLIDcaixa.toInt());
    if (l) {
        LBLcCXA->setText(QString::number(l->IDcaixa));
        TXTDESCRICAO->setText(l->NOME_CXA);
        // Setting the combo's text from code does not emit textEdited, so the type key stored here
        // is not cleared by that handler.
        LBLIDtCXA = l->IDtCXA;
        CMBTIPOCAIXA->setEditText(l->TIPO_CAIXA);
        TXTNR_CAIXA->setText(l->NR_CXA);
        TXTOBSERVACAO->setPlainText(l->OBSERVACAO);
    } else {
        // Deleted elsewhere after the list was read: nothing typed for a new
        // register given up stands under the gone one's code.
        LBLcCXA->clear();
        TXTDESCRICAO->clear();
        LBLIDtCXA.clear();
        CMBTIPOCAIXA->setCurrentIndex(-1);
        CMBTIPOCAIXA->setEditText(QString());
        TXTNR_CAIXA->clear();
        TXTOBSERVACAO->clear();
    }
    // MOSTRAR_OBJETOS also sets this state. When both run for one mode, the later one decides
    // whether the boxes can be edited.
    FRACADSTRO->setEnabled(false);
}

// Checks only what can be saved, in the order of the boxes, and stops at the first fault. The
// result names the box concerned along with the message. No value means there is nothing to object
// to.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CAIXA::CONSISTE()
{
    if (LBLPROCESSO != modo::ALTERAR && LBLPROCESSO != modo::INCLUIR)
        return std::nullopt;
    if (TXTDESCRICAO->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("É Obrigatório a Descrição do Caixa !"), TXTDESCRICAO,
                                  QStringLiteral("Atenção"), ui::Mensagens::Icone::Informacao};
    if (CMBTIPOCAIXA->currentText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O TIPO DE CAIXA  "), CMBTIPOCAIXA, {},
                                  ui::Mensagens::Icone::Informacao};
    if (TXTNR_CAIXA->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O NUMERO DO CAIXA  "), TXTNR_CAIXA, {},
                                  ui::Mensagens::Icone::Informacao};
    // The database is asked last, once the boxes are filled. A changed register is not tested
    // here, since its own stored name would count as taken.
    if (LBLPROCESSO == modo::INCLUIR && nomeCaixaExiste(TXTDESCRICAO->text()))
        return ui::Inconsistencia{avisoCaixaExistente().texto, TXTDESCRICAO, {}};
    return std::nullopt;
}

// Step 795 gives 783 and step 798 gives 784. Under any other step LBLSPS_NEW keeps what it held.
void FINANCEIRO_FRMCADASTRO_CAIXA::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        if (PSE == PASSO_CADASTRAR)
            LBLSPS_NEW = QStringLiteral("783");
        else if (PSE == PASSO_ENCERRAR)
            LBLSPS_NEW = QStringLiteral("784");
    });
}

// Runs the checks, sets the status, stores the register and leaves through the cancel path. A
// refusal by the database stops before that last step.
void FINANCEIRO_FRMCADASTRO_CAIXA::BTSALVAR_Click()
{
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    // The save checks again: the name may have been taken, or the register
    // deleted, on another workstation since the checks above.
    std::optional<db::Aviso> recusa;
    // The refusal is carried out of the guarded block by reference, so the message is shown after
    // the block has ended.
    guardar(proc::GRAVAR_FIN_CONTA_CTACXA_ARQUIVO, QStringLiteral("GRAVAR_FIN_CONTA_CTACXA_ARQUIVO"), [this, &recusa] {
        Caixa cx;
        cx.inclusao = LBLPROCESSO == modo::INCLUIR;
        // For a new register the text is "NOVO", which becomes 0 here; inclusao above is what
        // marks it as new.
        cx.IDcaixa = LBLIDcaixa.toInt();
        cx.NOME_CXA = TXTDESCRICAO->text();
        cx.IDtCXA = LBLIDtCXA;
        cx.NR_CXA = TXTNR_CAIXA->text();
        cx.OBSERVACAO = TXTOBSERVACAO->toPlainText();
        cx.SPS_NEW = LBLSPS_NEW;
        cx.CUS = sessao().CUS;
        const db::ComAviso<qint32> r = GRAVAR_FIN_CONTA_CTACXA_ARQUIVO(cx);
        recusa = r.aviso;
        // The code returned replaces the one on screen only when the save was accepted, so after a
        // refusal a new register still reads "NOVO".
        if (!recusa)
            LBLIDcaixa = QString::number(r.valor);
    });
    if (recusa) {
        // The screen stays in its mode with what was typed, so the user can correct it and save
        // again.
        ui::mostrarAviso(*recusa, this);
        return;
    }
    BtCancelar_Click();
}

// LBLIDcaixa stays as the grid click set it, so the register being edited is the one on screen.
void FINANCEIRO_FRMCADASTRO_CAIXA::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

// Asks first, then tests whether the register is in use, and deletes only when both allow it.
void FINANCEIRO_FRMCADASTRO_CAIXA::BtExcluir_Click()
{
    const bool sim =
        ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?"), QStringLiteral("ATENÇÃO !"), this);
    // A register still in use is told so whatever the answer.
    if (!ui::aceitar(db::CONSISTIR_EXCLUSAO_CAIXA(LBLIDcaixa.toInt()), this))
        return;
    if (!sim)
        return;
    // The deletion can still be refused after the test above; the register then stays on screen.
    if (!ui::aceitar(excluirCaixa(LBLIDcaixa.toInt()), this))
        return;
    BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_CAIXA::BTFECHAR_Click()
{
    LBLPROCESSO = modo::FECHAR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE ENCERRAR ESSE CAIXA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    // Needs PSE to be 798 still, as it is when MOSTRAR_BOTOES offers this button. The text "784"
    // then goes to encerrarCaixa as a number.
    ATUALIZAR_STATUS_ARVENTIS();
    if (!ui::aceitar(encerrarCaixa(LBLIDcaixa.toInt(), LBLSPS_NEW.toInt()), this))
        return;
    // Reached only when the closing was accepted; a refusal leaves the register on screen.
    reiniciarEm(modo::INICIAR);
}

// Opens the screen as a modal window. The window deletes itself when closed, so callers get no
// pointer and must not keep one.
void abrirFinanceiroFrmCadastroCaixa(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CAIXA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
