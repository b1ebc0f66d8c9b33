/*
 * Lets the user register a settlement: an option says which parties take part, the lists offer
 * live ones, and saving writes the register row with its links. The mode in LBLPROCESSO drives the
 * screen: CARREGAR_COMBO fills the lists only in INCLUIR, while MOSTRAR_BOTOES and MOSTRAR_OBJETOS
 * choose what is visible. CMBOPCAO_Click opens the lists the option needs, CONSISTE demands a
 * choice in each, and BTSALVAR_Click gathers them into an EntradaAcerto. If a party has vanished
 * meanwhile, parteAusente reloads its list and the entry stays open for another choice.
 */
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"

#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "finance/registrations/settlement_parties/cadastro_acerto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int GRAVAR_FIN_AF_CADACERTO = 6;
constexpr int CMBOPCAO_Click = 10;
constexpr int CMBTIPOFORNECEDOR_Click = 11;
} // namespace proc

constexpr qint32 kPasso_INCLUIR = 4034;

// Each entry carries the party's code as item data, which codigoEscolhido reads back.
void preencherPartes(QComboBox *c, const std::vector<Parte> &partes)
{
    c->clear();
    for (const Parte &p : partes)
        c->addItem(p.second, p.first);
    // The first item added to an empty combo becomes the current one. Without this the first party
    // would look chosen and codigoEscolhido would return its code.
    c->setCurrentIndex(-1);
}

// The chosen party's code; none when nothing of the list is chosen.
std::optional<qint32> codigoEscolhido(const QComboBox *c)
{
    // Tests the index before the data: currentData of an unselected combo is an invalid variant,
    // and toInt would turn it into code 0.
    if (c->currentIndex() < 0 || c->currentText().trimmed().isEmpty())
        return std::nullopt;
    return c->currentData().toInt();
}

} // namespace

// The combos take FRACADASTRO as parent, and C++ initialises members in the order the class
// declares them, so FRACADASTRO must be declared before them. It starts without a parent and gets
// one when addTab takes it.
FINANCEIRO_FRMCADASTRO_ACERTO::FINANCEIRO_FRMCADASTRO_ACERTO(const db::Sessao &sessao, QWidget *pai)
    : Tela(QLatin1Char('F'), 41, sessao, pai),
      LBLAJUDA(kit::rotulo(corpo(), "LBLAJUDA")),
      GRIDDADOS(ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS")),
      TABGERAL(ui::nomeado(new QTabWidget(corpo()), "TABGERAL")),
      FRACADASTRO(kit::quadro(nullptr, "FRACADASTRO", QStringLiteral("INFORME O CLIENTE"))), // a page of TABGERAL
      CMBOPCAO(kit::lista(FRACADASTRO, "CMBOPCAO")),
      CMBTIPOCLI(kit::lista(FRACADASTRO, "CMBTIPOCLI")),
      CMBTIPOCLIENTE(kit::lista(FRACADASTRO, "CMBTIPOCLIENTE")),
      CMBRAZAOSOCIAL(kit::lista(FRACADASTRO, "CMBRAZAOSOCIAL")),
      CMBTIPOFORNECEDOR(kit::lista(FRACADASTRO, "CMBTIPOFORNECEDOR")),
      CMBFORNECEDOR(kit::lista(FRACADASTRO, "CMBFORNECEDOR")),
      CMBFUNCIONARIO(kit::lista(FRACADASTRO, "CMBFUNCIONARIO"))
{
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0041-00100"), QStringLiteral("btajuda_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0041-00101"), QStringLiteral("BTCancelar_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DO ACERTO"));
    // At least 30 characters wide; the lists keep sizing to their texts.
    for (QComboBox *c :
         {CMBOPCAO, CMBTIPOCLI, CMBTIPOCLIENTE, CMBRAZAOSOCIAL, CMBTIPOFORNECEDOR, CMBFORNECEDOR, CMBFUNCIONARIO})
        c->setMinimumContentsLength(30);

    auto *f = new QFormLayout(FRACADASTRO);
    f->addRow(QStringLiteral("OPÇÃO DO ACERTO"), CMBOPCAO);
    f->addRow(QStringLiteral("TIPO DE ACERTO"), CMBTIPOCLI);
    f->addRow(QStringLiteral("TIPO DE CLIENTE"), CMBTIPOCLIENTE);
    f->addRow(QStringLiteral("CLIENTE"), CMBRAZAOSOCIAL);
    f->addRow(QStringLiteral("TIPO DE FORNECEDOR"), CMBTIPOFORNECEDOR);
    f->addRow(QStringLiteral("FORNECEDOR"), CMBFORNECEDOR);
    f->addRow(QStringLiteral("FUNCIONARIO"), CMBFUNCIONARIO);
    // These two lists are fixed, so they are filled once here; CARREGAR_COMBO only removes their
    // selection.
    CMBTIPOCLIENTE->addItems({QStringLiteral("USUARIO"), QStringLiteral("REVENDA")});
    CMBTIPOFORNECEDOR->addItems({QStringLiteral("PRODUTO"), QStringLiteral("SERVIÇO"), QStringLiteral("CONSUMO")});
    // activated fires on user action only, so the selections that the code clears or sets do not
    // run these handlers. Each runs inside guardar with its procedure number and name.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(proc::CMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(CMBTIPOFORNECEDOR, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPOFORNECEDOR_Click, QStringLiteral("CMBTIPOFORNECEDOR_Click"),
                [this] { CMBTIPOFORNECEDOR_Click(); });
    });

    TABGERAL->addTab(FRACADASTRO, QStringLiteral("Cadastro Acerto"));
    // Only the first page is used; the others stand in the tab set as it was laid out.
    for (const char *pagina : {"Detalhes Cobranca", "Relacionamento", "Lancamento", "Receita", "Despesa"})
        TABGERAL->addTab(new QWidget(TABGERAL), QString::fromUtf8(pagina));
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    FRAOPCAO = emoldurarAcao(QStringLiteral("INFORME A OPÇÃO"));
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(TABGERAL, 1);

    botao(Botao::BTSALVAR);
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    // The help button stays visible but cannot be pressed when no help is available.
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCancel"));
    botao(Botao::BTSAIR)->setObjectName(QStringLiteral("BtSair"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
    // Top left, 12000 x 9000 twips.
    move(0, 0);
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

void FINANCEIRO_FRMCADASTRO_ACERTO::BTAJUDA_Click()
{
    // The screen stays as it was.
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// Only step 4034 opens the entry mode; any other step leads to INFORMAR, where no entry is
// offered.
QString FINANCEIRO_FRMCADASTRO_ACERTO::modoDoPasso(qint32 pse)
{
    return (pse == kPasso_INCLUIR ? modo::INCLUIR : modo::INFORMAR).toString();
}

// Clearing the option does not run CMBOPCAO_Click, so the party lists stay enabled or disabled as
// they were.
void FINANCEIRO_FRMCADASTRO_ACERTO::LIMPAR_CAMPOS()
{
    CMBOPCAO->setCurrentIndex(-1);
}

// Fills the lists for a new entry; in the other modes they are left alone, and no party query is
// run.
void FINANCEIRO_FRMCADASTRO_ACERTO::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INCLUIR)
        return;
    CMBOPCAO->clear();
    CMBOPCAO->addItems(opcoesAcerto());
    // addItems has just selected the first option. Removing that selection makes CONSISTE ask for
    // a deliberate choice.
    CMBOPCAO->setCurrentIndex(-1);
    CMBTIPOCLI->clear();
    CMBTIPOCLI->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FUNCIONARIO"),
                          QStringLiteral("FABRICANTE")});
    CMBTIPOCLI->setCurrentIndex(-1);
    CMBTIPOCLIENTE->setCurrentIndex(-1);
    CMBTIPOFORNECEDOR->setCurrentIndex(-1);
    preencherPartes(CMBRAZAOSOCIAL, clientesAcerto());
    // Suppliers depend on their kind, so this list stays empty until CMBTIPOFORNECEDOR_Click fills
    // it.
    CMBFORNECEDOR->clear();
    preencherPartes(CMBFUNCIONARIO, funcionariosAcerto());
}

// Save and cancel belong to the entry mode alone, while the exit button is hidden only in
// INFORMAR.
void FINANCEIRO_FRMCADASTRO_ACERTO::MOSTRAR_BOTOES()
{
    botao(Botao::BTSALVAR)->setVisible(LBLPROCESSO == modo::INCLUIR);
    botao(Botao::BtCancelar)->setVisible(LBLPROCESSO == modo::INCLUIR);
    botao(Botao::BTSAIR)->setVisible(LBLPROCESSO != modo::INFORMAR);
}

// Hides everything first and then shows what the mode needs, so nothing of the previous mode is
// left on screen.
void FINANCEIRO_FRMCADASTRO_ACERTO::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    GRIDDADOS->hide();
    TABGERAL->hide();
    // Closes the first three pages; INCLUIR opens page 0 again below.
    for (int i = 0; i < 3; ++i)
        TABGERAL->setTabEnabled(i, false);
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
        GRIDDADOS->show();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        TABGERAL->show();
        TABGERAL->setTabEnabled(0, true);
        TABGERAL->setCurrentIndex(0);
    }
    // "INFORMAR": no frame, so no action list either; only the help button stays.
}

// Opens just the lists the option needs. "FORNECEDOR" enables the supplier kind and supplier and
// disables the client and employee lists; "CLIENTE/FUNCIONARIO" enables the client type, client
// and employee.
void FINANCEIRO_FRMCADASTRO_ACERTO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // A new option drops the chosen client. Selections in the other lists may remain, and
    // BTSALVAR_Click copes with them through vinculos and vivas.
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    // "USUARIO" is passed as a fixed linkable type so that v.cliente depends on the option alone.
    // With the combo's own text, an empty client type would keep the client lists closed and it
    // could never be chosen.
    const VinculosAcerto v = vinculosDoAcerto(CMBOPCAO->currentText(), QStringLiteral("USUARIO"));
    CMBTIPOCLIENTE->setEnabled(v.cliente);
    CMBRAZAOSOCIAL->setEnabled(v.cliente);
    CMBTIPOFORNECEDOR->setEnabled(v.fornecedor);
    CMBFORNECEDOR->setEnabled(v.fornecedor);
    CMBFUNCIONARIO->setEnabled(v.funcionario);
}

// Reloads the suppliers for the chosen kind, which also drops the supplier picked under the
// previous one. An empty kind leaves the list as it is.
void FINANCEIRO_FRMCADASTRO_ACERTO::CMBTIPOFORNECEDOR_Click()
{
    if (!CMBTIPOFORNECEDOR->currentText().isEmpty())
        preencherPartes(CMBFORNECEDOR, fornecedoresAcerto(CMBTIPOFORNECEDOR->currentText()));
}

// Checks from the option down and stops at the first gap, so the user sees one message at a time.
// Only the parties named by the option are demanded; no result means the entry is complete.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_ACERTO::CONSISTE()
{
    // Every check speaks in an information box titled "ATENÇAO".
    auto faltando = [this](const QString &texto, QWidget *campo) {
        // The message is shown here, so the result is marked as already shown and carries only the
        // field at fault.
        ui::mostrarAviso(db::Aviso{texto, QStringLiteral("ATENÇAO"), db::Aviso::Icone::Informacao}, this);
        return ui::Inconsistencia::jaMostrada(campo);
    };
    const QString opcao = CMBOPCAO->currentText();
    // Nothing is written without a party: the option says which one.
    if (opcao.isEmpty())
        return faltando(QStringLiteral("FAVOR INFORMAR A OPÇÃO DO ACERTO !"), CMBOPCAO);
    // The flags come from the option's text: "CLIENTE/FORNECEDOR" sets cliente and fornecedor, so
    // both blocks below apply, while "FUNCIONARIO" sets only the last.
    const bool cliente = opcao.startsWith(QStringLiteral("CLIENTE"));
    const bool fornecedor = opcao.contains(QStringLiteral("FORNECEDOR"));
    const bool funcionario = opcao.contains(QStringLiteral("FUNCIONARIO"));
    if (cliente) {
        if (CMBTIPOCLIENTE->currentText().trimmed().isEmpty())
            return faltando(QStringLiteral("FAVOR INFORMAR O  TIPO DE CLIENTE !"), CMBTIPOCLIENTE);
        if (!codigoEscolhido(CMBRAZAOSOCIAL))
            return faltando(QStringLiteral("FAVOR INFORMAR O CLIENTE!"), CMBRAZAOSOCIAL);
    }
    if (fornecedor) {
        if (CMBTIPOFORNECEDOR->currentText().trimmed().isEmpty())
            return faltando(QStringLiteral("FAVOR INFORMAR O  TIPO DE FORNECEDOR !"), CMBTIPOFORNECEDOR);
        if (!codigoEscolhido(CMBFORNECEDOR))
            return faltando(QStringLiteral("FAVOR INFORMAR O FORNECEDOR !"), CMBFORNECEDOR);
    }
    if (funcionario && !codigoEscolhido(CMBFUNCIONARIO))
        return faltando(QStringLiteral("FAVOR INFORMAR O FUNCIONARIO !"), CMBFUNCIONARIO);
    return std::nullopt;
}

// Reloads the list of the party that is gone, so the deleted row disappears from it, then asks for
// another and puts the focus there. preencherPartes leaves nothing selected, so CONSISTE will not
// pass until a new party is picked; the rest of the entry is kept.
void FINANCEIRO_FRMCADASTRO_ACERTO::parteAusente(ParteAcerto parte)
{
    QComboBox *lista = nullptr;
    QString texto;
    switch (parte) {
    case ParteAcerto::Cliente:
        lista = CMBRAZAOSOCIAL;
        texto = QStringLiteral("FAVOR INFORMAR O CLIENTE!");
        preencherPartes(lista, clientesAcerto());
        break;
    case ParteAcerto::Fornecedor:
        lista = CMBFORNECEDOR;
        texto = QStringLiteral("FAVOR INFORMAR O FORNECEDOR !");
        // Uses the supplier kind still selected, so the reloaded list matches the one the user was
        // choosing from.
        preencherPartes(lista, fornecedoresAcerto(CMBTIPOFORNECEDOR->currentText()));
        break;
    case ParteAcerto::Funcionario:
        lista = CMBFUNCIONARIO;
        texto = QStringLiteral("FAVOR INFORMAR O FUNCIONARIO !");
        preencherPartes(lista, funcionariosAcerto());
        break;
    }
    ui::mostrarAviso(db::Aviso{texto, QStringLiteral("ATENÇAO"), db::Aviso::Icone::Informacao}, this);
    lista->setFocus(Qt::OtherFocusReason);
}

// Checks the entry, gathers it, writes it and only then deals with the outcome: a failed link or a
// vanished party returns early and so skips the restart in INICIAR.
void FINANCEIRO_FRMCADASTRO_ACERTO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    const QString opcao = CMBOPCAO->currentText();
    // The register row names the option's first party.
    const QComboBox *principal = opcao.startsWith(QStringLiteral("CLIENTE")) ? CMBRAZAOSOCIAL
        : opcao == u"FORNECEDOR"                                             ? CMBFORNECEDOR
                                                                             : CMBFUNCIONARIO;
    // razaoSocial and crs come from the same list, so the stored name and code belong to one
    // party. For "CLIENTE/FORNECEDOR" that is the client, and the supplier appears only through
    // its link.
    EntradaAcerto e;
    e.razaoSocial = principal->currentText();
    e.crs = codigoEscolhido(principal);
    e.tipo = CMBTIPOCLI->currentText();
    e.data = sessao().data;
    // Here the real client type counts, unlike in CMBOPCAO_Click, because it decides whether the
    // client's CAF is written.
    e.vinculos = vinculosDoAcerto(opcao, CMBTIPOCLIENTE->currentText());
    // All three codes are passed on, even one left in a list that the option disabled.
    // gravarAcerto ignores a code whose flags in vinculos and vivas are false.
    e.cliente = codigoEscolhido(CMBRAZAOSOCIAL);
    e.fornecedor = codigoEscolhido(CMBFORNECEDOR);
    e.funcionario = codigoEscolhido(CMBFUNCIONARIO);
    // Built from the option alone, as in CONSISTE, so every party the user had to choose is
    // checked again inside the transaction.
    e.vivas = {opcao.startsWith(QStringLiteral("CLIENTE")), opcao.contains(QStringLiteral("FORNECEDOR")),
               opcao.contains(QStringLiteral("FUNCIONARIO"))};
    std::optional<db::FalhaDoPasso> falhaDoVinculo;
    std::optional<ParteAcerto> ausente;
    // FalhaDoPasso is caught inside the guarded block, so it does not reach guardar, which would
    // treat it under procedure 6; other exceptions still go there.
    guardar(proc::GRAVAR_FIN_AF_CADACERTO, QStringLiteral("GRAVAR_FIN_AF_CADACERTO"), [&] {
        try {
            const qint32 codigo = GRAVAR_FIN_AF_CADACERTO(e, &ausente);
            if (!ausente)
                CAF = codigo;
        } catch (const db::FalhaDoPasso &f) {
            falhaDoVinculo = f;
        }
    });
    if (falhaDoVinculo) {
        // Each party link has a trap of its own.
        ui::registrarFalhaDoPasso(*this, *falhaDoVinculo);
        return;
    }
    // GRAVAR_FIN_AF_CADACERTO returned 0 in this case, which is why CAF was left untouched above.
    if (ausente) {
        // Deleted by another workstation since the lists were read: it is no longer
        // offered, and the party is asked for as if none had been chosen.
        parteAusente(*ausente);
        return;
    }
    reiniciarEm(modo::INICIAR);
}

// The screen is allocated on the heap and deletes itself on closing, so tela must not be used
// after abrirModal. INICIAR_TELA runs before the screen is shown.
void abrirFinanceiroFrmCadastroAcerto(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_ACERTO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
