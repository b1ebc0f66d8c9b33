/*
 * Lets the user search, register, alter and delete internal cash accounts, as an agreement screen
 * or a redemption screen depending on Tipo. LBLPROCESSO holds the current mode and cCXA the key of
 * the chosen account; MOSTRAR_BOTOES and MOSTRAR_OBJETOS derive from the mode what is visible. A
 * search fills the grid, and a click on a row stores its key and enters SEL, from which a
 * maintenance step leads on to alteration or deletion. Saving runs the field checks first and then
 * calls contas_internas, which repeats the name check and has the last word. A refused write
 * leaves the screen in its mode; an accepted one leaves through BtCancelar_Click.
 */
#include "finance/registrations/operations/financeiro_frmcadastro_convenio.h"

#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/operations/contas_internas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// Steps of the two screens (LBLPSE).
constexpr qint32 PASSO_CADASTRAR_CONVENIO = 4061;
constexpr qint32 PASSO_CONSULTAR_CONVENIO = 4062;
constexpr qint32 PASSO_MANUTENCAO_CONVENIO = 4063;
constexpr qint32 PASSO_CADASTRAR_RESGATE = 4070;
constexpr qint32 PASSO_CONSULTAR_RESGATE = 4071;
constexpr qint32 PASSO_MANUTENCAO_RESGATE = 4072;

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// The shared mode words are pulled into this namespace so that REPARAR, which only this screen
// adds, is written like the others.
constexpr QStringView REPARAR = u"REPARAR";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
// BTSALVAR_Click runs its write under this number, for insert and alteration alike.
constexpr int GRAVAR_SIS_PRODUTO_CXA_MARCA = 13;
constexpr int AJUSTAR_GRIDDADOS = 14;
constexpr int CARREGAR_GRIDDADOS = 15;
constexpr int GRIDDADOS_Click = 16;
constexpr int TXTDESCRICAO_LostFocus = 21;
constexpr int LBLLIMPARPESQUISA_Click = 19;
constexpr int LBLMNOME_Click = 20;
constexpr int TXTPESQUISA_Change = 24;
constexpr int TXTPESQUISA_KeyPress = 25;
constexpr int BtExcluir_Click = 105;
} // namespace proc

} // namespace

// The step codes are settled here from tipo, so later code compares with its own three and rarely
// needs to ask which screen it is. TXTPESQUISA is the box inside FRAGRID, and the form's boxes are
// children of FRACADSTRO, so both containers must be declared before them in the class: members
// are initialised in declaration order.
FINANCEIRO_FRMCADASTRO_CONVENIO::FINANCEIRO_FRMCADASTRO_CONVENIO(Tipo tipo, const db::Sessao &sessao, QWidget *pai)
    : Tela(QLatin1Char('F'), tipo == Tipo::Resgate ? 429 : 428, sessao, pai),
      LBLSELECAO_ROTULO(kit::rotulo(this, "LBLSELECAO")),
      LBLAJUDA(kit::rotulo(corpo(), "LBLAJUDA")),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CONVENIO"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar,
                                  corpo())),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      GRIDDADOS(ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS")),
      FRACADSTRO(kit::quadro(corpo(), "FRACADSTRO")),
      LBLcCXA(kit::rotulo(FRACADSTRO, "LBLcCXA")),
      TXTDESCRICAO(kit::caixa(FRACADSTRO, "TXTDESCRICAO")),
      TXTTIPO_MOEDA(kit::caixa(FRACADSTRO, "TXTTIPO_MOEDA")),
      TXTNR_CAIXA(kit::caixa(FRACADSTRO, "TXTNR_CAIXA")),
      TXTOBSERVACAO(kit::caixa(FRACADSTRO, "TXTOBSERVACAO")),
      tipo_(tipo),
      passoIncluir_(tipo == Tipo::Resgate ? PASSO_CADASTRAR_RESGATE : PASSO_CADASTRAR_CONVENIO),
      passoConsultar_(tipo == Tipo::Resgate ? PASSO_CONSULTAR_RESGATE : PASSO_CONSULTAR_CONVENIO),
      passoReparar_(tipo == Tipo::Resgate ? PASSO_MANUTENCAO_RESGATE : PASSO_MANUTENCAO_CONVENIO)
{
    const bool resgate = tipo == Tipo::Resgate;
    // Only the redemption screen replaces the tag of CMBSEL_Click; the agreement screen keeps the
    // one it inherits.
    if (resgate)
        renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("F-0429-00008"), QStringLiteral("CMBSEL_Click"));
    // Passing etiqueta's own result back keeps the tag and changes only the name. The trailing
    // blank is part of the name registered.
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(ui::proc::BTAJUDA_Click),
                         resgate ? QStringLiteral("btajuda_Click ") : QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(ui::proc::BTSALVAR_Click), QStringLiteral("BtSalvar_Click"));
    // The alteration button has no tag of its own: the registry gets the catch-all one.
    renomearProcedimento(ui::proc::BtAlterar_Click, QStringLiteral("999999"), QStringLiteral("BtAlterar_Click"));
    setWindowTitle(tipo == Tipo::Resgate ? QStringLiteral("CADASTRO DE RESGATE") : QStringLiteral("CADASTRO DE CONVENIO"));
    // Each box takes at most what its column holds.
    TXTPESQUISA->setMaxLength(15);
    TXTDESCRICAO->setMaxLength(15);
    TXTTIPO_MOEDA->setMaxLength(40);
    TXTNR_CAIXA->setMaxLength(20);
    TXTOBSERVACAO->setMaxLength(255);
    for (QLineEdit *e : {TXTDESCRICAO, TXTTIPO_MOEDA, TXTNR_CAIXA, TXTOBSERVACAO})
        ui::filtros::maiusculas(e);

    FRAGRID->guardarLegendas(guarda(), {proc::LBLMNOME_Click, QStringLiteral("LBLMNOME_Click"),
                                        proc::LBLLIMPARPESQUISA_Click});
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { TXTPESQUISA_Enter(); });
    });
    // Enter and a text change run the same search, but each under its own procedure number, so an
    // error is tagged with the event that raised it.
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc::TXTPESQUISA_Change, QStringLiteral("TXTPESQUISA_Change"), [this] { TXTPESQUISA_Enter(); });
    });

    auto *cad = new QFormLayout(FRACADSTRO);
    cad->addRow(QStringLiteral("CODIGO "), LBLcCXA);
    cad->addRow(QStringLiteral("NOME DO CONVENIO -maximo 15 caracteres"), TXTDESCRICAO);
    cad->addRow(QStringLiteral("TIPO DE MOEDA"), TXTTIPO_MOEDA);
    cad->addRow(QStringLiteral("NUMERO DO CAIXA"), TXTNR_CAIXA);
    cad->addRow(QStringLiteral("OBSERVAÇÃO"), TXTOBSERVACAO);
    // Leaving the box, changed or not; Enter is no leaving.
    aoSair(TXTDESCRICAO, proc::TXTDESCRICAO_LostFocus, QStringLiteral("TXTDESCRICAO_LostFocus"), [this] {
        // MOSTRAR_BOTOES leaves the save button hidden in INCLUIR, so this is where it first
        // appears, once the name box has been left. In ALTERAR it is visible from the start.
        if (LBLPROCESSO == modo::INCLUIR)
            botao(Botao::BTSALVAR)->show();
    });

    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });

    emoldurarAcao(QStringLiteral("SELECIONE"));
    linhaAcao()->insertWidget(0, LBLSELECAO_ROTULO);
    linhaAcao()->addWidget(LBLAJUDA, 1);
    linhaAcao()->addWidget(FRAGRID, 1);
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    // MOSTRAR_OBJETOS shows either the grid or the form, not both, so whichever is visible fills
    // the body.
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(FRACADSTRO, 1);

    botao(Botao::BTSALVAR);
    botao(Botao::BtAlterar);
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
    resize(900, 560);
}

// Translates a step into a mode by comparing it with this screen's own codes. On the redemption
// screen 4072 gives REPARAR, while 4063, the agreement's maintenance step, matches nothing and
// leaves the current mode as it is.
QString FINANCEIRO_FRMCADASTRO_CONVENIO::modoDoPasso(qint32 pse)
{
    if (pse == passoIncluir_)
        return modo::INCLUIR.toString();
    if (pse == passoConsultar_)
        return modo::CONSULTAR.toString();
    if (pse == passoReparar_)
        return modo::REPARAR.toString();
    return LBLPROCESSO;
}

// The base version runs first because the label copies LBLSELECAO as it stands after that call.
void FINANCEIRO_FRMCADASTRO_CONVENIO::IDENTIFICAR_FORMULARIO()
{
    Tela::IDENTIFICAR_FORMULARIO();
    LBLSELECAO_ROTULO->setText(LBLSELECAO);
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
}

// The optional buttons are hidden first and then shown by mode, so none is carried over from the
// mode before.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_BOTOES()
{
    botao(Botao::BTSALVAR)->hide();
    botao(Botao::BtAlterar)->hide();
    botao(Botao::BtExcluir)->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BtCancelar)->setVisible(LBLPROCESSO != modo::INICIAR);
    if (LBLPROCESSO == modo::ALTERAR)
        botao(Botao::BTSALVAR)->show();
    // Consultation and maintenance both arrive at SEL when a row is clicked; the step in PSE is
    // what tells them apart. Only maintenance offers alteration and deletion.
    if (LBLPROCESSO == modo::SEL && PSE == passoReparar_) {
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
    }
}

// Everything is hidden first and each branch shows what its mode needs, so a mode without a branch
// here shows none of the four controls.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_OBJETOS()
{
    LBLAJUDA->hide();
    FRAGRID->hide();
    FRACADSTRO->hide();
    GRIDDADOS->hide();
    // Undoes the disabling done by SEL and ALTERAR; without it, the action list would stay locked
    // after leaving them, and the form would still be locked when ALTERAR follows SEL.
    CMBSEL->setEnabled(true);
    FRACADSTRO->setEnabled(true);
    if (LBLPROCESSO == modo::INICIAR) {
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRACADSTRO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR "
                                         "PARA CANCELAR A OPERAÇÃO"));
        LBLcCXA->setText(QStringLiteral("NOVO"));
        // Without a key, MOSTRAR_DADOS loads nothing and the save passes key 0, so an account
        // viewed earlier cannot be mixed up with the new one.
        cCXA.reset();
        TXTDESCRICAO->setFocus();
    } else if (LBLPROCESSO == modo::CONSULTAR || LBLPROCESSO == modo::REPARAR) {
        FRAGRID->show();
        GRIDDADOS->show();
        // Only the headings are prepared here; the rows arrive once text is typed in the search
        // box.
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::SEL) {
        LBLAJUDA->show();
        LBLAJUDA->setText(PSE == passoReparar_ ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO")
                                               : QStringLiteral("CONSULTANDO ITEM SELECIONADO"));
        FRACADSTRO->show();
        // Disabling the frame also disables the boxes inside it, which makes the account
        // read-only. The action list is locked as well, so the step cannot change while an account
        // is open.
        FRACADSTRO->setEnabled(false);
        CMBSEL->setEnabled(false);
    } else if (LBLPROCESSO == modo::ALTERAR) {
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO "
                                         "OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
        FRACADSTRO->show();
        CMBSEL->setEnabled(false);
    }
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::AJUSTAR_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        using A = ui::Grade::Alinhamento;
        // Column 0 has to remain the key, because GRIDDADOS_Click reads it from there, and
        // CARREGAR_GRIDDADOS fills its cells in this same order.
        static constexpr ui::Grade::Cabecalho kColunas[] = {{u"cCXA", 900, A::CentroCentro},
                                                            {u"CONTA INTERNA", 3000, A::EsquerdaCentro},
                                                            {u"TIPO MOEDA", 3000, A::EsquerdaCentro},
                                                            {u"NR CAIXA", 1500, A::EsquerdaCentro},
                                                            {u"OBSERVACAO", 6000, A::CentroCentro}};
        GRIDDADOS->definirCabecalhos(kColunas);
    });
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::CARREGAR_GRIDDADOS()
{
    guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        AJUSTAR_GRIDDADOS();
        std::vector<QStringList> linhas;
        // Search text and match position both come from FRAGRID; the rows come back live only and
        // already sorted by name.
        for (const ContaInterna &c : listarContasInternas(FRAGRID->texto(), FRAGRID->casamento()))
            linhas.push_back({QString::number(c.cCXA), c.nome, c.tipoMoeda, c.nrCaixa, c.observacao});
        GRIDDADOS->adicionarLinhas(linhas);
    });
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::TXTPESQUISA_Enter()
{
    // An empty box starts no search, so clearing the text does not load the whole table; the grid
    // is left as it was.
    if (TXTPESQUISA->text().isEmpty())
        return;
    CARREGAR_GRIDDADOS();
    FRACADSTRO->hide();
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::GRIDDADOS_Click()
{
    // The heading row is no account.
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    bool ok = false;
    // A row whose first cell is not a number, such as a blank one, is ignored and the earlier
    // selection stays.
    const qint32 chave = GRIDDADOS->texto(linha, 0).toInt(&ok);
    if (!ok)
        return;
    // The key is stored before the mode changes, because MOSTRAR_DADOS loads the account by it.
    cCXA = chave;
    LBLcCXA->setText(QString::number(chave));
    reiniciarEm(modo::SEL);
}

// Reads the account from the database again rather than from the grid, whose rows may be older.
// Without a chosen key the boxes are left untouched.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_DADOS()
{
    if (!cCXA)
        return;
    const std::optional<ContaInterna> c = lerContaInterna(*cCXA);
    // An account deleted since the list was read: nothing of the account shown
    // before stays under its key.
    if (!c) {
        for (QLineEdit *t : {TXTDESCRICAO, TXTTIPO_MOEDA, TXTNR_CAIXA, TXTOBSERVACAO})
            t->clear();
        return;
    }
    TXTDESCRICAO->setText(c->nome);
    TXTTIPO_MOEDA->setText(c->tipoMoeda);
    TXTNR_CAIXA->setText(c->nrCaixa);
    TXTOBSERVACAO->setText(c->observacao);
}

// Returns the first problem found, or nothing when the data may be saved. Name, currency type and
// cash number are required, in that order; the observation may be empty. In modes other than
// INCLUIR and ALTERAR nothing is checked.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CONVENIO::CONSISTE()
{
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    // The required fields speak in an information box; the name check below in a plain one.
    auto faltando = [this](const QString &texto, QWidget *campo, const QString &titulo = QString()) {
        // The box is shown right here, so the result is marked as already shown and carries only
        // the field concerned.
        ui::mostrarAviso(db::Aviso{texto, titulo, db::Aviso::Icone::Informacao}, this);
        return ui::Inconsistencia::jaMostrada(campo);
    };
    if (TXTDESCRICAO->text().isEmpty())
        return faltando(QStringLiteral("É Obrigatório a Descrição do Caixa !"), TXTDESCRICAO, QStringLiteral("Atenção"));
    if (TXTTIPO_MOEDA->text().isEmpty())
        return faltando(QStringLiteral("POR FAVOR INFORME O TIPO DE MOEDA  "), TXTTIPO_MOEDA);
    if (TXTNR_CAIXA->text().isEmpty())
        return faltando(QStringLiteral("POR FAVOR INFORME O NUMERO DO CAIXA  "), TXTNR_CAIXA);
    // Only a new account is checked by name: during an alteration the unchanged name would match
    // the account's own row and be refused each time. A clash when renaming is reported by
    // alterarContaInterna.
    if (LBLPROCESSO == modo::INCLUIR && contaInternaExiste(TXTDESCRICAO->text()))
        return ui::Inconsistencia{avisoContaInternaExistente().texto, nullptr, QString()};
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // In INCLUIR the key is 0, since MOSTRAR_OBJETOS reset it; the insert does not use it and
    // returns the new one.
    ContaInterna conta{cCXA.value_or(0), TXTDESCRICAO->text(), TXTTIPO_MOEDA->text(), TXTNR_CAIXA->text(),
                       TXTOBSERVACAO->text()};
    // The save checks again: another workstation may have taken the name or
    // deleted the account since the checks above.
    db::Verificacao gravado;
    guardar(proc::GRAVAR_SIS_PRODUTO_CXA_MARCA, QStringLiteral("GRAVAR_SIS_PRODUTO_CXA_MARCA"), [&] {
        if (LBLPROCESSO == modo::INCLUIR) {
            const db::ComAviso<qint32> r = incluirContaInterna(conta, sessao().CUS, sessao().data);
            // A refusal is copied out and the lambda ends before cCXA and its label change, so the
            // form still reads NOVO and the user can correct the name and save again.
            if (r.aviso) {
                gravado = db::Verificacao::recusada(*r.aviso);
                return;
            }
            cCXA = r.valor;
            LBLcCXA->setText(QString::number(*cCXA));
        } else if (cCXA) {
            gravado = alterarContaInterna(conta);
        }
    });
    // After a refusal the mode and the typed values remain; only an accepted save goes on to the
    // cancel path below.
    if (!ui::aceitar(gravado, this))
        return;
    BtCancelar_Click();
}

// The key chosen in the grid stays in cCXA, so the later save knows which account to rewrite.
void FINANCEIRO_FRMCADASTRO_CONVENIO::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::BtExcluir_Click()
{
    if (!cCXA)
        return;
    const bool sim =
        ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?"), QStringLiteral("ATENÇÃO !"), this);
    // An account still in use is told so whatever the answer.
    if (!ui::aceitar(db::CONSISTIR_EXCLUSAO_CAIXA(*cCXA), this))
        return;
    if (!sim)
        return;
    // The deletion repeats the in-use check under its lock, so an account that came into use after
    // the check above is still refused here.
    if (!ui::aceitar(excluirContaInterna(*cCXA), this))
        return;
    BtCancelar_Click();
}

// On the agreement screen the help button takes the same path as cancel; on the redemption screen
// a click has no effect.
void FINANCEIRO_FRMCADASTRO_CONVENIO::BTAJUDA_Click()
{
    if (tipo_ == Tipo::Convenio)
        BtCancelar_Click();
}

// The screen deletes itself when closed, so the pointer must not be used after abrirModal.
// INICIAR_TELA runs first, so the screen is prepared before it is opened.
void abrirFinanceiroFrmCadastroResgate(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CONVENIO(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Resgate, sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

// Differs from the redemption opener only in Tipo, which selects screen 428 and steps 4061 to 4063
// instead of 429 and 4070 to 4072.
void abrirFinanceiroFrmCadastroConvenio(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CONVENIO(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Convenio, sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
