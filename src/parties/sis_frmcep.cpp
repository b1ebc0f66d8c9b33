/*
 * Searches postal codes and keeps their records, and can hand a chosen code back to the screen
 * that opened it. It plays one of two roles, told apart by papelCadastro(): a registry with add,
 * consult and maintenance steps, or a picker that goes straight to the search. Control moves by
 * reiniciarEm() from mode to mode, and in each mode MOSTRAR_OBJETOS enables the one tab that
 * serves it. A row picked in the search puts its key in LBLIDcep, which then drives display,
 * deletion and the hand-back through receptor_. The opener's title must be stored before the first
 * restart, because the role and the caption depend on it.
 */
#include "parties/sis_frmcep.h"

#include "parties/cep_dados.h"
#include "parties/receptores.h"

#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/tela.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/superficie.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_CADASTRAR = 16;
// Steps 17 and 18 both begin with the search and differ in what a picked code allows: the
// hand-back for 17, edit and delete for 18.
constexpr qint32 PASSO_CONSULTAR = 17;
constexpr qint32 PASSO_MANUTENCAO = 18;

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The screen's own procedures, by their numbers in its error tags; the form's and
// the search's are with them.
namespace proc {
// Passed to guardar beside the procedure's name in text, so number and name have to be changed
// together.
constexpr int BTCARREGAR_Click = 8;
constexpr int CARREGAR_DADOS = 32;
constexpr int BtExcluir_Click = 105;
} // namespace proc

// Openers whose address takes the chosen code back.
bool openerRecebeCep(const QString &titulo)
{
    // Built on the first call and kept. Titles are compared whole and with their accents, so an
    // opener whose title is not listed exactly gets no code back, even if it passes a receiver.
    static const QStringList titulos = {
        QStringLiteral("CADASTRO ADMINISTRADORA"), QStringLiteral("CADASTRO BANCO"),
        QStringLiteral("CADASTRO PS PUBLICO"),     QStringLiteral("CADASTRO CONTADOR"),
        QStringLiteral("CADASTRO ORGAOPUBLICO"),   QStringLiteral("CADASTRO SOCIO"),
        QStringLiteral("CADASTRO PSSERVICO"),      QStringLiteral("CADASTRO CARTORIO"),
        QStringLiteral("CADASTRO SINDICATO"),      QStringLiteral("CADASTRO SEGURADORA"),
        QStringLiteral("CADASTRO AGENTE IMOBILIARIO"),
        QStringLiteral("CADASTRO FICHACADASTRO CLIENTE"), QStringLiteral("CADASTRO FICHACADASTRO EMPRESA"),
        QStringLiteral("CORREIO"),
    };
    return titulos.contains(titulo);
}

using ui::nomeado;

} // namespace

SIS_FRMCEP::SIS_FRMCEP(const db::Sessao &sessao, const QString &tituloOpener, ReceptorCep *receptor, QWidget *pai)
    : ui::Tela(u'S', 134, sessao, pai), receptor_(receptor)
{
    // The tags are renamed before anything else runs, so that a failure during the first restart
    // at the end of this constructor already carries this screen's own tags.
    renomearProcedimento(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("S-0134-000001"),
                         QStringLiteral("IDENTIFICAR_FORMULARIO"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("S-0134-00101"), QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("S-0134-00103"), QStringLiteral("BtSalvar_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE CEP - ARVENTIS 18"));
    // Top-left, 11100 x 9000 twips; it grows within the monitor where its body needs it.
    move(0, 0);
    // The measures are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, which
    // makes 11100 x 9000 come to 740 x 600 pixels.
    resize(ui::Grade::twipsParaPixels(11100), ui::Grade::twipsParaPixels(9000));

    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("INFORME A OPÇÃO"));
    // The action combo sits inside its frame, in the action row.
    linhaAcao()->removeWidget(CMBSEL);
    (new QHBoxLayout(FRAOPCAO))->addWidget(CMBSEL);
    // Put in first place, where the bare combo used to stand before it was moved into the frame.
    linhaAcao()->insertWidget(0, FRAOPCAO);
    TABGERAL = nomeado(new QTabWidget(corpo()), "TABGERAL");
    // Created without a parent because addTab below takes it over; from then on the tab widget
    // owns the page.
    FRADADOS = kit::quadro(nullptr, "FRADADOS", QStringLiteral("INFORMAÇOES SOBRE O CADASTRO DE CEP"));
    {
        auto *l = new QVBoxLayout(FRADADOS);
        for (const QString &t :
             {QStringLiteral("A BASE DE DADOS DE CEP DO CORREIO É MANTIDA À PARTE E CONSULTADA SOMENTE QUANDO UM CEP "
                             "NÃO É LOCALIZADO NO CADASTRO ATUAL."),
              QStringLiteral("SOMENTE OS CEPS CADASTRADOS PELOS USUARIOS PODEM SER ALTERADOS OU EXCLUIDOS."),
              QStringLiteral("HOMOLOGUE O CEP DEPOIS DE CONFERI-LO NA PAGINA DO CORREIO.")}) {
            auto *lbl = kit::legenda(FRADADOS, t);
            lbl->setWordWrap(true);
            l->addWidget(lbl);
        }
        // Takes up the spare height, so the notes stay together at the top of the page.
        l->addStretch(1);
    }
    FRACADASTRO = new FormularioCep(*this);
    FRAPESQUISA = new PesquisaCep(*this);
    // Second names for controls that belong to the form and the search; both parts must be built
    // before these lines.
    LBLIDcep = FRACADASTRO->LBLIDcep;
    TXTENDERECO = FRACADASTRO->TXTENDERECO;
    TXTPESQUISA = FRAPESQUISA->TXTPESQUISA;
    CMBORDENAR = FRAPESQUISA->CMBORDENAR;
    GRIDDADOS = FRAPESQUISA->GRIDDADOS;
    LBLITG = FRAPESQUISA->LBLITG;
    // The order of these calls is fixed by use: MOSTRAR_OBJETOS addresses the pages by index, 0
    // for the information, 1 for the form and 2 for the search. A page inserted between them would
    // shift those numbers.
    TABGERAL->addTab(FRADADOS, QStringLiteral("Informação"));
    TABGERAL->addTab(FRACADASTRO, QStringLiteral("CEP"));
    TABGERAL->addTab(FRAPESQUISA, QStringLiteral("Pesquisa"));

    LBLAJUDA = kit::rotulo(corpo(), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    BTCARREGAR = kit::botao(this, "BTCARREGAR", QStringLiteral("Carre&gar Cep"));
    // The search's button and the hand-back stand in the screen's row of buttons.
    linhaBotoes()->insertWidget(0, FRAPESQUISA->BTPESQUISAR);
    // Index 1 places it right after the search button, which was just inserted at 0.
    linhaBotoes()->insertWidget(1, BTCARREGAR);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(TABGERAL, 1);
    raiz->addWidget(LBLAJUDA);

    // The save and cancel buttons carry this screen's own names.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtAlterar)->setText(QStringLiteral("Altera&r"));
    botao(Botao::BtExcluir);
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("&Ajuda"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    connect(BTCARREGAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCARREGAR_Click, QStringLiteral("BTCARREGAR_Click"), [this] { BTCARREGAR_Click(); });
    });
    // The search reports a picked row by signal, with the code and its key, and sends its hints to
    // the help line, so it needs no access to the screen's label.
    connect(FRAPESQUISA, &PesquisaCep::cepEscolhido, this, &SIS_FRMCEP::cepEscolhido);
    connect(FRAPESQUISA, &PesquisaCep::dica, LBLAJUDA, &QLabel::setText);

    MNU_FRMCADCEP = nomeado(new QMenu(QStringLiteral("CADASTRO DE CEP"), this), "MNU_FRMCADCEP");
    // The district, city, state and country registries belong to other modules
    // and are not built here: their entries are shown disabled.
    for (const QString &t : {QStringLiteral("CADASTRO BAIRRO"), QStringLiteral("CADASTRO CIDADE"),
                             QStringLiteral("CADASTRO ESTADO"), QStringLiteral("CADASTRO PAIS")})
        MNU_FRMCADCEP->addAction(t)->setEnabled(false);
    QMenu *estrutura = MNU_FRMCADCEP->addMenu(QStringLiteral("STRUTURA DO CEP"));
    for (const QString &t : {QStringLiteral("CADASTRO COMPLEMENTO"), QStringLiteral("CADASTRO LOGRADOURO"),
                             QStringLiteral("CADASTRO FAIXA CEP CIDADE")})
        estrutura->addAction(t);

    // Load: the opener's title decides the role.
    LBLOUTROFORM = tituloOpener;
    // Runs the template for the first time. For the picker this single call does not stop at
    // INICIAR but carries on to the search, as MOSTRAR_OBJETOS shows.
    reiniciarEm(modo::INICIAR);
}

// --- template -----------------------------------------------------------------

void SIS_FRMCEP::LIMPAR_CAMPOS()
{
    // Both parts are cleared whatever the mode, so a search text or a form value does not carry
    // over by way of the controls.
    FRACADASTRO->limpar();
    FRAPESQUISA->limpar();
}

void SIS_FRMCEP::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // The two roles part here. The picker has its step set by code and its combo reduced to that
    // one entry, while the registry starts with no step and the full list of actions.
    if (!papelCadastro()) {
        // The picker always searches, whether or not the step is documented.
        setWindowTitle(QStringLiteral("CADASTRO CEP-") + LBLOUTROFORM);
        PSE = PASSO_CONSULTAR;
        // Emptied first, since this method can run again on a later restart and would otherwise
        // add the same entry twice.
        CMBSEL->clear();
        CMBSEL->addItem(db::OBTER_SEL_PROCESSO(PASSO_CONSULTAR));
        CMBSEL->setCurrentIndex(0);
        return;
    }
    setWindowTitle(QStringLiteral("CADASTRO CEP"));
    // An empty PSE compares unequal to every step, so nothing of the last operation, such as its
    // edit buttons, applies until the user picks an action again.
    PSE.reset();
    // An undocumented procedure (process 0) has no steps either: the filler says so.
    preencherAcoes();
}

void SIS_FRMCEP::CARREGAR_COMBO()
{
    // ALTERAR loads nothing: it is reached from SEL by the edit button, and SEL has already filled
    // the form's lists.
    if (LBLPROCESSO == modo::INICIAR)
        FRACADASTRO->carregarTipos();
    else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::SEL)
        FRACADASTRO->carregarListas();
    else if (LBLPROCESSO == modo::INFORMAR)
        FRAPESQUISA->carregarListas();
}

void SIS_FRMCEP::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BtAlterar, Botao::BtExcluir, Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    // Hidden in each mode and shown again in one case only: a code is selected in the consult step
    // and the screen is a picker.
    BTCARREGAR->hide();
    botao(Botao::BTAJUDA)->show();
    auto mostrar = [this](std::initializer_list<Botao> bs) {
        for (Botao b : bs)
            botao(b)->show();
    };
    if (LBLPROCESSO == modo::INICIAR) {
        mostrar({Botao::BTSAIR});
    } else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::ALTERAR) {
        mostrar({Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR});
    } else if (LBLPROCESSO == modo::INFORMAR) {
        mostrar({Botao::BTSAIR, Botao::BtCancelar});
    } else if (LBLPROCESSO == modo::SEL && PSE == PASSO_CONSULTAR) {
        mostrar({Botao::BtCancelar, Botao::BTSAIR});
        // The registry has no opener waiting for a code, so there the consult offers only cancel
        // and exit.
        BTCARREGAR->setVisible(!papelCadastro());
    } else if (LBLPROCESSO == modo::SEL && PSE == PASSO_MANUTENCAO) {
        // Edit and delete need both a selected code and the maintenance step, so neither can be
        // reached from a consult.
        mostrar({Botao::BtCancelar, Botao::BTSAIR, Botao::BtExcluir, Botao::BtAlterar});
    }
}

void SIS_FRMCEP::MOSTRAR_OBJETOS()
{
    FRAOPCAO->show();
    TABGERAL->show();
    // All three pages are disabled first and each mode then enables the one it uses, which keeps
    // the user from turning to a page whose data does not fit the mode.
    for (int i = 0; i < 3; ++i)
        TABGERAL->setTabEnabled(i, false);
    FRACADASTRO->ocultarDetalhes();
    FRAPESQUISA->BTPESQUISAR->hide();

    if (LBLPROCESSO == modo::INICIAR) {
        if (papelCadastro()) {
            TABGERAL->setTabEnabled(0, true);
            LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes-CADASTRO/CONSULTA/MANUTENÇÃO-Siga a Tela de Ajuda"));
            CMBSEL->setEnabled(true);
            TABGERAL->setCurrentIndex(0);
        } else {
            LBLAJUDA->setText(QStringLiteral("Localize o CEP Desejado Atraves das Opçoes de Busca e Pesquisa,Tecle "
                                             "Carregar Para Transferir as Informaçoes Para o Formulario"));
            CMBSEL->setEnabled(false);
            // The picker goes straight to the search.
            PSE = PASSO_CONSULTAR;
            // This restart happens inside the one that brought us here. No code of this method
            // follows it, so what the search mode shows is not overwritten; statements added after
            // the if chain would also run for the outer pass, with LBLPROCESSO already changed.
            reiniciarEm(modo::INFORMAR);
        }
    } else if (LBLPROCESSO == modo::INFORMAR) {
        CMBSEL->setEnabled(false);
        LBLAJUDA->setText(QStringLiteral("Digite o Endereço do Cep,Tecle Enter para Carregar a Grid com os Dados do "
                                         "CEP ,Selecione os Parametros de Consulta,se Desejar uma Pesquisa "
                                         "Avançada,Siga a Tela de Ajuda"));
        TABGERAL->setTabEnabled(2, true);
        TABGERAL->setCurrentIndex(2);
        FRAPESQUISA->preparar();
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::ALTERAR) {
        CMBSEL->setEnabled(false);
        TABGERAL->setTabEnabled(1, true);
        // SEL and ALTERAR share the branch and differ here: the same form is read-only after a
        // pick and opens for typing once edit is chosen.
        FRACADASTRO->setEnabled(LBLPROCESSO == modo::ALTERAR);
        FRACADASTRO->LBLMIDCEP->show();
        FRACADASTRO->LBLIDcep->show();
        FRACADASTRO->mostrarQuadroDoTipo();
        LBLAJUDA->setText(papelCadastro()
                              ? QStringLiteral("TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA SAIR DA TELA "
                                               "DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES")
                              : QStringLiteral("TECLE CARREGAR PARA TRANSFERIR OS DADOS DA TELA PARA O FORMULARIO "
                                               "PRINCIPAL,TECLE CANCELAR PARA CANCELAR A OPERAÇÃO ,TECLE SAIR PARA "
                                               "SAIR DA TELA DE CEP,TECLE AJUDA PARA MAIORES INFORMAÇOES"));
        TABGERAL->setCurrentIndex(1);
    } else if (LBLPROCESSO == modo::INCLUIR) {
        CMBSEL->setEnabled(false);
        TABGERAL->setTabEnabled(1, true);
        FRACADASTRO->prepararInclusao();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O TIPO DE CEP E O MODELO DE CEP E INFORME OS DADOS OBTIDOS "
                                         "ATRAVES DO SITE DO CORREIO"));
        // The page is turned before the focus is set, so that the code box is on the visible page
        // when it receives it.
        TABGERAL->setCurrentIndex(1);
        ui::primeiroNaTabulacao(FRACADASTRO->MSKCEP);
        FRACADASTRO->MSKCEP->setFocus();
    }
}

QString SIS_FRMCEP::modoDoPasso(qint32 pse)
{
    // Step 16 gives INCLUIR, 17 and 18 give INFORMAR, and any other number leaves the mode as it
    // is.
    if (pse == PASSO_CADASTRAR)
        return modo::INCLUIR.toString();
    if (pse == PASSO_CONSULTAR || pse == PASSO_MANUTENCAO)
        return modo::INFORMAR.toString();
    return LBLPROCESSO;
}

void SIS_FRMCEP::MOSTRAR_DADOS()
{
    FRACADASTRO->mostrarCep();
}

std::optional<ui::Inconsistencia> SIS_FRMCEP::CONSISTE()
{
    // The argument is true for a new code and false for an edit, so the form can apply different
    // rules to the two.
    if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::ALTERAR)
        return FRACADASTRO->verificar(LBLPROCESSO == modo::INCLUIR);
    // In SEL nothing is about to be written; the check concerns the code the search is dealing
    // with, so the search part answers it.
    if (LBLPROCESSO == modo::SEL)
        return FRAPESQUISA->verificarCep();
    // The mode is tested first, so the deletion check runs only when deleting. aceitar() has by
    // then shown the reason for a refusal, and jaMostrada() passes the refusal on without a second
    // message.
    if (LBLPROCESSO == modo::EXCLUIR && !ui::aceitar(CONSISTIR_EXCLUSAO_CEP(LBLIDcep->text().toInt()), this))
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

void SIS_FRMCEP::cepEscolhido(const QString &cep, const QString &idCep)
{
    // A code deleted since the list was read is not picked: its key would be shown
    // empty and handed back to the opener. The list stays for another pick.
    if ((PSE == PASSO_CONSULTAR || PSE == PASSO_MANUTENCAO)
        && !ui::aceitar(CONSISTIR_CEP_LISTADO(idCep.toInt()), this))
        return;
    // The code and its key are written before the restart because SEL displays the record found by
    // that key.
    FRACADASTRO->MSKCEP->setText(cep);
    LBLIDcep->setText(idCep);
    if (PSE == PASSO_CONSULTAR || PSE == PASSO_MANUTENCAO)
        reiniciarEm(modo::SEL);
}

void SIS_FRMCEP::contextMenuEvent(QContextMenuEvent *evento)
{
    // Only the screen's own surface offers the menu, not a tab, frame or control on it.
    if (ui::naSuperficie(*this, corpo(), evento->pos()))
        MNU_FRMCADCEP->popup(evento->globalPos());
}

// --- save, delete, hand-back -------------------------------------------------------

void SIS_FRMCEP::BTSALVAR_Click()
{
    // A failed check leaves the mode and the typed data as they are, so the user can correct the
    // field and save again.
    if (!consistir())
        return;
    // The save checks again: another workstation may have registered the code, or
    // removed the row, since the checks above.
    db::ComAviso<qint32> r;
    try {
        // Key 0 stands for a new code. Step 16 sends 0, while an edit of the row with key 250
        // sends 250.
        r = GRAVAR_ZTR_CEP(FRACADASTRO->dados(), PSE == PASSO_CADASTRAR ? 0 : FRACADASTRO->idEmEdicao());
    } catch (const db::FalhaDoPasso &f) {
        // The postal row's and each model row's writer have traps of their own.
        ui::registrarFalhaDoPasso(*this, f);
        // Leaving here skips the restart, so the form keeps what was typed after a failed write.
        return;
    }
    // A notice means the save was refused for a reason the user can be told; the screen stays in
    // its mode.
    if (r.aviso) {
        ui::mostrarAviso(*r.aviso, this);
        return;
    }
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMCEP::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void SIS_FRMCEP::BtExcluir_Click()
{
    // Must come before consistir(): CONSISTE chooses its rules by the mode, and under SEL it would
    // run the search's check in place of the deletion one.
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CEP ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    if (!consistir())
        return;
    // The deletion gives an answer of its own, which counts even after the check above has passed,
    // because the data may have changed in between.
    if (!ui::aceitar(excluirCep(LBLIDcep->text().toInt()), this))
        return;
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMCEP::CARREGAR_DADOS()
{
    // toInt() gives 0 for an empty or non-numeric label, so a missing key is treated as no code
    // chosen.
    const qint32 id = LBLIDcep->text().toInt();
    // The code goes out only when there is a receiver, a key and an opener on the list; otherwise
    // nothing happens and no message appears.
    if (receptor_ && id != 0 && openerRecebeCep(LBLOUTROFORM))
        receptor_->MOSTRAR_CEP(id);
}

void SIS_FRMCEP::BTCARREGAR_Click()
{
    // A code deleted since it was picked is not handed back: the opener would keep
    // a key no row has. Back to the search for another pick.
    const qint32 id = LBLIDcep->text().toInt();
    // The first three conditions repeat those of CARREGAR_DADOS, so the database is asked only
    // about a code that would really be handed over. If one set changes, the other has to follow.
    if (receptor_ && id != 0 && openerRecebeCep(LBLOUTROFORM) && !ui::aceitar(CONSISTIR_CEP_LISTADO(id), this)) {
        reiniciarEm(modo::INICIAR);
        return;
    }
    // The hand-back comes before the exit, because closing may destroy this screen together with
    // the key in LBLIDcep.
    guardar(proc::CARREGAR_DADOS, QStringLiteral("CARREGAR_DADOS"), [this] { CARREGAR_DADOS(); });
    BTSAIR_Click();
}

void SIS_FRMCEP::BTSAIR_Click()
{
    // With WA_DeleteOnClose set by the opening function, closing also deletes the screen, so
    // nothing should use its members after this returns to the event loop.
    close();
}

void abrirSisFrmCep(const db::Sessao &sessao, QWidget *pai)
{
    // No receiver is passed here, so CARREGAR_DADOS would have nowhere to send a code; codes are
    // only consulted and maintained.
    auto *tela = new SIS_FRMCEP(sessao, SIS_FRMCEP::tituloProprio(), nullptr, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
