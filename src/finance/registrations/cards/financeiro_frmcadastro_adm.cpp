/*
 * Keeps the register of card administrators: one is searched for, included, consulted, altered or
 * deleted by its code. The step in PSE is turned into a mode word, and that word in LBLPROCESSO
 * decides which frames and buttons are seen. A row picked in the list leaves its code in LBLcAdmC
 * and starts the screen again in SEL; reading, saving and deleting all take the key from that
 * label, so it must be set before them. A save goes through the checks first, and the CNPJ is
 * tested both there and when the cursor leaves its box.
 */
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/quadro_opcao_cartoes.h"

#include "core/text/documentos.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/cartoes_dados.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_INCLUIR = 4045;
// Consulting and repairing share the search and the list. They part in SEL, where the repairing
// step alone offers alter and delete.
constexpr qint32 PASSO_CONSULTAR = 4046;
constexpr qint32 PASSO_REPARAR = 4047;

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// Added to the common mode words, which the using line above lets the code reach under the same
// modo:: prefix.
constexpr QStringView REPARAR = u"REPARAR";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int AJUSTAR_GRIDDADOS = 14;
constexpr int CARREGAR_GRIDDADOS = 15;
// Shares 16 with GRIDDADOS_Click, so the number alone does not tell the two apart; the name passed
// beside it does.
constexpr int GRAVAR_SIS_PRODUTO_CXA_MARCA = 16;
constexpr int GRIDDADOS_Click = 16;
constexpr int MSKCNPJ_LostFocus = 19;
constexpr int TXTDESCRICAO_LostFocus = 21;
constexpr int LBLLIMPARPESQUISA_Click = 17;
constexpr int LBLMNOME_Click = 18;
constexpr int TXTPESQUISA_Change = 23;
constexpr int TXTPESQUISA_KeyPress = 24;
// This number and the next three go to renomearProcedimento in the constructor, while that of
// delete is used in the screen's own connection.
constexpr int BTCancelar_Click = 101;
constexpr int BtSair_Click = 102;
constexpr int BtSalvar_Click = 103;
constexpr int BtAlterar_Click = 104;
constexpr int BtExcluir_Click = 105;
} // namespace proc

const QString kCnpjInvalido = QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL "
                                             "- POR FAVOR VERIFIQUE O NUMERO INFORMADO");

// Switching windows or opening a list is not leaving the box.
bool saiuDaCaixa(const QEvent *e)
{
    // The cast holds for focus events alone, so the caller tests the type first. Without the
    // reasons below, a message opened while the cursor is in the CNPJ box would count as leaving
    // it and start the check again.
    const Qt::FocusReason motivo = static_cast<const QFocusEvent *>(e)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

} // namespace

// Builds the widgets, lays them out and connects them once; what is seen at a given moment is left
// to MOSTRAR_OBJETOS and MOSTRAR_BOTOES. TXTPESQUISA is no box of its own but the one inside
// FRAGRID, which therefore has to be built before it.
FINANCEIRO_FRMCADASTRO_ADM::FINANCEIRO_FRMCADASTRO_ADM(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 425, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("ADM"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, this)),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRACADSTRO(kit::quadro(this, "FRACADSTRO")),
      LBLcAdmC(kit::rotulo(this, "LBLcAdmC")),
      TXTDESCRICAO(kit::caixa(this, "TXTDESCRICAO")),
      MSKCNPJ(kit::caixaMascara(this, "MSKCNPJ", ui::mascara::CNPJ))
{
    // The common button handlers take this screen's numbers and spellings, so that an error tag
    // names them as this screen does.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(proc::BTCancelar_Click), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(proc::BtSair_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(proc::BtSalvar_Click), QStringLiteral("BtSalvar_Click"));
    renomearProcedimento(ui::proc::BtAlterar_Click, etiqueta(proc::BtAlterar_Click), QStringLiteral("BtAlterar_Click "));
    setWindowTitle(QStringLiteral("CADASTRO DE ADMINISTRADORA DE CARTAO DE CREDITO"));
    resize(820, 560);

    // The action frame: the procedure's name and the steps on the left, the search
    // or the help line in one place on the right.
    linhaAcao()->removeWidget(CMBSEL);
    // CMBSEL was taken out of the action row just above, so that it is not held by two layouts
    // once it is placed in this frame.
    montarQuadroOpcaoCartoes(FRAOPCAO, rotuloSelecao, CMBSEL, LBLAJUDA, FRAGRID);

    TXTDESCRICAO->setMaxLength(15);
    TXTPESQUISA->setMaxLength(60); // ADMINISTRADORA
    // Worked out from the box's own font, so it follows the font in use: 9 points become 13.
    QFont grande = TXTDESCRICAO->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    auto *cad = new QGridLayout(FRACADSTRO);
    auto *codigo = kit::legenda(this, QStringLiteral("CODIGO ADM"));
    auto *nome = kit::legenda(this, QStringLiteral("NOME DA ADMINISTRADORA -maximo 60 caracteres"));
    for (QWidget *w : std::initializer_list<QWidget *>{codigo, LBLcAdmC, nome, TXTDESCRICAO})
        w->setFont(grande);
    LBLcAdmC->setFrameShape(QFrame::Box);
    cad->addWidget(codigo, 0, 0);
    cad->addWidget(LBLcAdmC, 0, 1);
    cad->addWidget(nome, 1, 0);
    cad->addWidget(TXTDESCRICAO, 1, 1);
    cad->addWidget(kit::legenda(this, QStringLiteral("CNPJ")), 2, 0);
    cad->addWidget(MSKCNPJ, 2, 1, Qt::AlignLeft);
    // The second column takes the spare width, and the empty fourth row the spare height, which
    // keeps the three lines of the form together at the top.
    cad->setColumnStretch(1, 1);
    cad->setRowStretch(3, 1);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    GRIDDADOS->fixarPrimeiraColuna();
    // The list and the form have the same stretch but are not shown together. A hidden widget
    // takes no room in a Qt layout, so the one that is seen fills the space.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(FRACADSTRO, 1);

    // Every typed letter is a capital on this screen.
    ui::filtros::maiusculas(TXTDESCRICAO);
    ui::filtros::semVirgulaPonto(MSKCNPJ);
    FRAGRID->guardarLegendas(guarda(), {proc::LBLMNOME_Click, QStringLiteral("LBLMNOME_Click"),
                                        proc::LBLLIMPARPESQUISA_Click});
    // Enter and every change of the text run the same load. The guards are nested so that the
    // event and the loading each have their own number and name.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"),
                [this] { guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] { CARREGAR_GRIDDADOS(); }); });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"),
                [this] { guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] { CARREGAR_GRIDDADOS(); }); });
    });
    // The screen watches these two boxes from outside, as eventFilter acts on their loss of focus.
    TXTDESCRICAO->installEventFilter(this);
    MSKCNPJ->installEventFilter(this);
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    // This screen's own names for its save and cancel buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    // The row runs along the top in this screen's own order: delete, cancel, alter,
    // save, help, exit.
    porNoAlto({botao(Botao::BtExcluir), botao(Botao::BtCancelar), botao(Botao::BtAlterar), botao(Botao::BTSALVAR),
               botao(Botao::BTAJUDA), botao(Botao::BTSAIR)});
    botao(Botao::BtExcluir)->setToolTip(QStringLiteral("PERMITE EXCLUIR AS INFORMAÇOES SELECIONADAS"));
    botao(Botao::BtAlterar)->setToolTip(QStringLiteral("PERMITE EDITAR AS INFORMAÇOES DA TELA"));
    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("SALVA AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA ARVENTIS"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen has no help of its own: the button is there, but leads nowhere.
    botao(Botao::BTAJUDA)->setEnabled(false);
    botao(Botao::BTSAIR)->setToolTip(QStringLiteral("PERMITI SAIR DO FORMULARIO"));
    // Delete is the one button of the row connected here.
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });
}

// Acts on the two watched boxes and then passes the event on to the base, whose answer is
// returned, so a box still receives its own focus event.
bool FINANCEIRO_FRMCADASTRO_ADM::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && saiuDaCaixa(e)) {
        if (alvo == TXTDESCRICAO)
            guardar(proc::TXTDESCRICAO_LostFocus, QStringLiteral("TXTDESCRICAO_LostFocus"), [this] {
                // MOSTRAR_BOTOES shows no save button in INCLUIR, so for a new administrator it
                // appears once the cursor has left the name. The name may still be empty at this
                // point; CONSISTE looks at that.
                if (LBLPROCESSO == modo::INCLUIR)
                    botao(Botao::BTSALVAR)->show();
            });
        else if (alvo == MSKCNPJ)
            guardar(proc::MSKCNPJ_LostFocus, QStringLiteral("MSKCNPJ_LostFocus"), [this] { MSKCNPJ_LostFocus(); });
    }
    return ui::Tela::eventFilter(alvo, e);
}

// Returns true when the number is refused, and by then the message has been shown, the box emptied
// and the focus put back. An empty box is not refused here, so leaving it blank raises no message;
// CONSISTE asks for it at the save. With 8 of the 14 digits typed, completa() already fails and
// the check digits are not looked at.
bool FINANCEIRO_FRMCADASTRO_ADM::cnpjRecusado()
{
    // A number typed only in part is refused, though the zeros taken for its
    // untyped places may agree with the check digits.
    if (MSKCNPJ->vazia() || (MSKCNPJ->completa() && texto::cnpjValido(MSKCNPJ->texto())))
        return false;
    ui::MSG(kCnpjInvalido, QString(), this);
    MSKCNPJ->clear();
    MSKCNPJ->setFocus();
    return true;
}

void FINANCEIRO_FRMCADASTRO_ADM::MSKCNPJ_LostFocus()
{
    // The answer is not needed when the box is left: the message and the emptied box are all that
    // is wanted.
    cnpjRecusado();
}

void FINANCEIRO_FRMCADASTRO_ADM::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
    TXTDESCRICAO->clear();
    // The code is the key the reading, the save and the delete work with; left behind, it would
    // point them at the former record.
    LBLcAdmC->clear();
    MSKCNPJ->clear();
}

// Gives the mode in which a step begins: 4046 begins in CONSULTAR and 4047 in REPARAR.
QString FINANCEIRO_FRMCADASTRO_ADM::modoDoPasso(qint32 pse)
{
    switch (pse) {
    case PASSO_INCLUIR: return modo::INCLUIR.toString();
    case PASSO_CONSULTAR: return modo::CONSULTAR.toString();
    case PASSO_REPARAR: return modo::REPARAR.toString();
    default: return LBLPROCESSO; // the screen is drawn again as it is
    }
}

void FINANCEIRO_FRMCADASTRO_ADM::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar})
        botao(b)->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    const QString &m = LBLPROCESSO;
    if (m == modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    // A record opened to be consulted, step 4046, gets cancel, help and exit; in step 4047 alter
    // and delete join them.
    if (m == modo::SEL && PSE == PASSO_REPARAR) {
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
    } else if (m == modo::ALTERAR) {
        botao(Botao::BTSALVAR)->show();
    }
}

void FINANCEIRO_FRMCADASTRO_ADM::MOSTRAR_OBJETOS()
{
    // All four are hidden first, so each mode below names just what it shows.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, LBLAJUDA, FRACADSTRO, GRIDDADOS})
        w->hide();
    const QString &m = LBLPROCESSO;
    rotuloSelecao->setText(LBLSELECAO);
    FRAOPCAO->show();
    // While a record is open the steps and the search are locked, so neither can be changed under
    // it.
    FRAOPCAO->setEnabled(m != modo::SEL && m != modo::ALTERAR);
    if (m == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        LBLAJUDA->show();
        GRIDDADOS->show();
        // The list stands empty under its headings until a search is made.
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    } else if (m == modo::INCLUIR) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR "
                                         "PARA CANCELAR A OPERAÇÃO"));
        LBLAJUDA->show();
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(true);
        // This text is no number, so BTSALVAR_Click reads it as code 0 and tells a new record by
        // the mode instead.
        LBLcAdmC->setText(QStringLiteral("NOVO"));
        TXTDESCRICAO->setFocus();
    } else if (m == modo::CONSULTAR || m == modo::REPARAR) {
        FRAGRID->show();
        GRIDDADOS->show();
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        // No rows are loaded here; they come with the first letter typed or with Enter.
        TXTPESQUISA->setFocus();
    } else if (m == modo::SEL) {
        if (PSE == PASSO_REPARAR)
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO"));
        else if (PSE == PASSO_CONSULTAR)
            LBLAJUDA->setText(QStringLiteral("CONSULTANDO ITEM SELECIONADO"));
        LBLAJUDA->show();
        FRACADSTRO->show();
        // The form shows the record but takes no typing until ALTERAR enables it.
        FRACADSTRO->setEnabled(false);
    } else if (m == modo::ALTERAR) {
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO "
                                         "OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
        LBLAJUDA->show();
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(true);
        TXTDESCRICAO->setFocus();
    }
}

void FINANCEIRO_FRMCADASTRO_ADM::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    // The order has to match the rows built in CARREGAR_GRIDDADOS, and the code must stay in
    // column 0, where GRIDDADOS_Click reads it.
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"cAdmC", 900, A::CentroCentro},
                                                       {u"ADMINISTRADORA", 6000, A::EsquerdaCentro},
                                                       {u"CNPJ", 3000, A::EsquerdaCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

// Lays the headings, reads the administrators that match the search text in the way chosen in the
// search frame, and adds one row for each.
void FINANCEIRO_FRMCADASTRO_ADM::CARREGAR_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    std::vector<QStringList> linhas;
    for (const db::Linha &l : pesquisarAdministradoras(FRAGRID->texto(), FRAGRID->casamento()))
        linhas.push_back({l.texto(u"cAdmC"), l.texto(u"ADMINISTRADORA"), l.texto(u"CNPJ")});
    GRIDDADOS->adicionarLinhas(linhas);
    // Row 0 is the heading, so three matches give four rows and row 3, the last match, becomes the
    // current one. With no match the step is skipped, as the last row would be no administrator.
    if (!linhas.empty())
        GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
    GRIDDADOS->show();
    FRACADSTRO->hide();
}

void FINANCEIRO_FRMCADASTRO_ADM::GRIDDADOS_Click()
{
    // The heading row names no administrator.
    const int linha = GRIDDADOS->linhaAtual();
    // The first administrator is in row 1.
    if (linha < 1)
        return;
    // Set before the restart, because MOSTRAR_DADOS finds the record by this label.
    LBLcAdmC->setText(GRIDDADOS->texto(linha, 0));
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCADASTRO_ADM::MOSTRAR_DADOS()
{
    // What was typed under "NOVO" before the search is no part of the record
    // picked, nor of one deleted since the list was read.
    const auto l = lerAdministradora(LBLcAdmC->text().toInt());
    // When the code is no longer in the register, the read gives nothing and the name is left
    // empty.
    TXTDESCRICAO->setText(l ? l->texto(u"ADMINISTRADORA") : QString());
    MSKCNPJ->clear();
    // The box was emptied just above, so a record without a CNPJ shows an empty mask and not the
    // number of the one before.
    if (l && !l->nulo(u"CNPJ"))
        MSKCNPJ->setText(l->texto(u"CNPJ"));
}

// Tests the name, then whether there is a CNPJ, then whether it is valid, and stops at the first
// failure. Modes other than INCLUIR and ALTERAR pass untested.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_ADM::CONSISTE()
{
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    if (TXTDESCRICAO->text().isEmpty()) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("É Obrigatório a Descrição do Caixa !"),
                                       QStringLiteral("Atenção"), ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        return ui::Inconsistencia::jaMostrada(TXTDESCRICAO);
    }
    // Has to come before cnpjRecusado, which lets an empty box pass. This failure carries its text
    // along to be shown; the other two have already shown theirs.
    if (MSKCNPJ->vazia())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O CNPJ"), MSKCNPJ, QString()};
    // A number left half typed never reaches the register.
    if (cnpjRecusado())
        return ui::Inconsistencia::jaMostrada(MSKCNPJ);
    return std::nullopt;
}

// Saves the form as a new record or over the one shown, according to the mode. Both fields have
// passed CONSISTE by the time they are read.
void FINANCEIRO_FRMCADASTRO_ADM::BTSALVAR_Click()
{
    if (!consistir())
        return;
    AdministradoraCartao adm;
    adm.inclusao = LBLPROCESSO == modo::INCLUIR;
    adm.cAdmC = LBLcAdmC->text().toInt();
    adm.nome = TXTDESCRICAO->text();
    adm.cnpj = MSKCNPJ->texto();
    db::Verificacao v;
    // The write fills in the key through this pointer, and the label takes it from here once the
    // save is accepted.
    qint32 chave = 0;
    // The tag does not carry the name of the function called: an error marked
    // GRAVAR_SIS_PRODUTO_CXA_MARCA on this screen comes from GRAVAR_ADM_CARTAO.
    guardar(proc::GRAVAR_SIS_PRODUTO_CXA_MARCA, QStringLiteral("GRAVAR_SIS_PRODUTO_CXA_MARCA"), [&] { v = GRAVAR_ADM_CARTAO(adm, &chave); });
    if (!ui::aceitar(v, this)) {
        // After a refusal the form stays open with what was typed, and the cursor returns to the
        // name.
        TXTDESCRICAO->setFocus();
        return;
    }
    LBLcAdmC->setText(QString::number(chave));
    // A finished save leaves the record by the same way as a cancel.
    BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_ADM::BtAlterar_Click()
{
    // Opens the form for typing; the record itself changes at the save.
    reiniciarEm(modo::ALTERAR);
}

void FINANCEIRO_FRMCADASTRO_ADM::BtExcluir_Click()
{
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("DESEJA REALMENTE EXLUIR ESTA ADM DE CARTAO ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    // The button is shown in SEL under the repairing step, so the label holds the code of the row
    // picked and not "NOVO".
    excluirAdministradora(LBLcAdmC->text().toInt());
    BtCancelar_Click();
}

// Creates the screen, starts it and opens it as a modal one. The screen deletes itself when
// closed, so nothing here keeps or frees the pointer. It is started before it is opened, so it
// appears already drawn in its first mode.
void abrirFinanceiroFrmCadastroAdm(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_ADM(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
