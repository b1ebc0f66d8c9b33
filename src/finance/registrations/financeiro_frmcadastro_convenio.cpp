/*
 * Runs one account registration screen in two variants, chosen by Tipo, which differ in form
 * number, step numbers, titles and what the help button does. LBLPROCESSO holds the current mode
 * and PSE the chosen step; MOSTRAR_BOTOES and MOSTRAR_OBJETOS work out from these what is visible.
 * A search fills the grid, and a click on a row stores its key in cCXA and enters SEL, from where
 * the user can go on to ALTERAR or delete. Saving passes consistir first and then inserts or
 * updates according to the mode. The key and the mode must be set before INICIAR_TELA is called.
 */
#include "finance/registrations/financeiro_frmcadastro_convenio.h"

#include "core/db/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/contas_internas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace {

// The capitals filter is installed here so that the four edits of the form get it alike; the
// search edit comes from FRAGRID and does not pass through this helper.
QLineEdit *campo(const QString &nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    ui::filtros::maiusculas(e);
    return e;
}

} // namespace

// Members initialise in declaration order, so FRAGRID has to be declared before TXTPESQUISA, and
// FRACADSTRO before the label and edits that take it as parent. Resgate gives form 429 with steps
// 4070 to 4072, Convenio form 428 with steps 4061 to 4063.
FINANCEIRO_FRMCADASTRO_CONVENIO::FINANCEIRO_FRMCADASTRO_CONVENIO(Tipo tipo, const db::Sessao &sessao, QWidget *pai)
    : Tela(QLatin1Char('F'), tipo == Tipo::Resgate ? 429 : 428, sessao, pai), LBLAJUDA(new QLabel(corpo())),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CONVENIO"), ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar,
                                      corpo())),
      TXTPESQUISA(FRAGRID->TXTPESQUISA), GRIDDADOS(new ui::Grade(corpo())),
      FRACADSTRO(new QGroupBox(corpo())), LBLcCXA(new QLabel(FRACADSTRO)),
      TXTDESCRICAO(campo(QStringLiteral("TXTDESCRICAO"), FRACADSTRO)),
      TXTTIPO_MOEDA(campo(QStringLiteral("TXTTIPO_MOEDA"), FRACADSTRO)),
      TXTNR_CAIXA(campo(QStringLiteral("TXTNR_CAIXA"), FRACADSTRO)),
      TXTOBSERVACAO(campo(QStringLiteral("TXTOBSERVACAO"), FRACADSTRO)), tipo_(tipo),
      passoIncluir_(tipo == Tipo::Resgate ? 4070 : 4061), passoConsultar_(tipo == Tipo::Resgate ? 4071 : 4062),
      passoReparar_(tipo == Tipo::Resgate ? 4072 : 4063)
{
    const bool resgate = tipo == Tipo::Resgate;
    // The Resgate variant alone replaces the tag of CMBSEL_Click. The four calls that follow keep
    // the tag etiqueta returns and change just the registered name.
    if (resgate)
        renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("F-0429-00008"), QStringLiteral("CMBSEL_Click"));
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(ui::proc::BTAJUDA_Click),
                         resgate ? QStringLiteral("btajuda_Click ") : QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click), QStringLiteral("BTCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(ui::proc::BTSALVAR_Click), QStringLiteral("BtSalvar_Click"));
    // The alteration button has no tag of its own: the registry gets the catch-all one.
    renomearProcedimento(ui::proc::BtAlterar_Click, QStringLiteral("999999"), QStringLiteral("BtAlterar_Click"));
    setWindowTitle(tipo == Tipo::Resgate ? QStringLiteral("CADASTRO DE RESGATE") : QStringLiteral("CADASTRO DE CONVENIO"));
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    FRACADSTRO->setObjectName(QStringLiteral("FRACADSTRO"));
    LBLcCXA->setObjectName(QStringLiteral("LBLcCXA"));
    // Must agree with the 15 characters promised by the form label. QLineEdit applies the limit to
    // setText as well as to typing.
    TXTDESCRICAO->setMaxLength(15);
    // The filter restricts the typing, but the number stays text all the way into ContaInterna, so
    // leading zeros are kept.
    ui::filtros::somenteDigitos(TXTNR_CAIXA);

    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this,
            [this] { guardar(25, QStringLiteral("TXTPESQUISA_KeyPress"), [this] { TXTPESQUISA_Enter(); }); });
    // Typing and Enter share one handler, so the list follows the search text as it changes; an
    // empty text ends there without a query.
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this,
            [this] { guardar(24, QStringLiteral("TXTPESQUISA_Change"), [this] { TXTPESQUISA_Enter(); }); });

    auto *cad = new QFormLayout(FRACADSTRO);
    cad->addRow(QStringLiteral("CODIGO "), LBLcCXA);
    cad->addRow(QStringLiteral("NOME DO CONVENIO -maximo 15 caracteres"), TXTDESCRICAO);
    cad->addRow(QStringLiteral("TIPO DE MOEDA"), TXTTIPO_MOEDA);
    cad->addRow(QStringLiteral("NUMERO DO CAIXA"), TXTNR_CAIXA);
    cad->addRow(QStringLiteral("OBSERVAÇÃO"), TXTOBSERVACAO);
    // MOSTRAR_BOTOES leaves the save button hidden in INCLUIR, so this is where it appears: once
    // the user leaves the name or presses Enter in it. The mode test keeps it hidden when the
    // signal comes in another mode.
    connect(TXTDESCRICAO, &QLineEdit::editingFinished, this, [this] {
        guardar(21, QStringLiteral("TXTDESCRICAO_LostFocus"), [this] {
            if (LBLPROCESSO == u"INCLUIR")
                botao(Botao::BTSALVAR)->show();
        });
    });

    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(16, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });

    linhaAcao()->addWidget(LBLAJUDA, 1);
    linhaAcao()->addWidget(FRAGRID, 1);
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    // Grid and form have equal stretch, but MOSTRAR_OBJETOS shows just one of them in each mode it
    // handles, so the visible one gets the whole body.
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(FRACADSTRO, 1);

    botao(Botao::BTSALVAR);
    botao(Botao::BtAlterar);
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(105, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); }); });
    botao(Botao::BtCancelar);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    resize(900, 560);
}

// Translates a step number into a mode. A number that belongs to neither of this variant's three
// steps keeps the current mode: on the Convenio screen 4062 gives CONSULTAR, while 4071 changes
// nothing.
QString FINANCEIRO_FRMCADASTRO_CONVENIO::modoDoPasso(qint32 pse)
{
    if (pse == passoIncluir_)
        return QStringLiteral("INCLUIR");
    if (pse == passoConsultar_)
        return QStringLiteral("CONSULTAR");
    if (pse == passoReparar_)
        return QStringLiteral("REPARAR");
    return LBLPROCESSO;
}

// The key in cCXA is left alone, because MOSTRAR_DADOS and the save and delete handlers still need
// the row picked in the grid.
void FINANCEIRO_FRMCADASTRO_CONVENIO::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
}

// Hides the action buttons first, so that nothing from the previous mode remains, then shows what
// the mode allows. A row opened under the repair step offers alter and delete; the same row opened
// under the consult step offers just cancel, help and exit.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_BOTOES()
{
    botao(Botao::BTSALVAR)->hide();
    botao(Botao::BtAlterar)->hide();
    botao(Botao::BtExcluir)->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BtCancelar)->setVisible(LBLPROCESSO != u"INICIAR");
    if (LBLPROCESSO == u"ALTERAR")
        botao(Botao::BTSALVAR)->show();
    if (LBLPROCESSO == u"SEL" && PSE == passoReparar_) {
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
    }
}

// Starts from everything hidden and builds up the current mode. A mode without a branch here would
// leave the body blank.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_OBJETOS()
{
    LBLAJUDA->hide();
    FRAGRID->hide();
    FRACADSTRO->hide();
    GRIDDADOS->hide();
    // SEL disables both of these, and ALTERAR is reached from SEL; without the reset the form
    // would stay locked when it is meant to be edited.
    CMBSEL->setEnabled(true);
    FRACADSTRO->setEnabled(true);
    if (LBLPROCESSO == u"INICIAR") {
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == u"INCLUIR") {
        FRACADSTRO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR "
                                         "PARA CANCELAR A OPERAÇÃO"));
        LBLcCXA->setText(QStringLiteral("NOVO"));
        // Drops the key of a row opened earlier, so that the record built on saving carries 0 and
        // not an old code.
        cCXA.reset();
        TXTDESCRICAO->setFocus();
    } else if (LBLPROCESSO == u"CONSULTAR" || LBLPROCESSO == u"REPARAR") {
        FRAGRID->show();
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == u"SEL") {
        LBLAJUDA->show();
        LBLAJUDA->setText(PSE == passoReparar_ ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO")
                                               : QStringLiteral("CONSULTANDO ITEM SELECIONADO"));
        FRACADSTRO->show();
        FRACADSTRO->setEnabled(false);
        // The step list is locked while a row is open, here and in ALTERAR, because PSE decides
        // which buttons that row offers.
        CMBSEL->setEnabled(false);
    } else if (LBLPROCESSO == u"ALTERAR") {
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO "
                                         "OU CANCELAR PARA CANCELAR TODO O PROCESSO"));
        FRACADSTRO->show();
        CMBSEL->setEnabled(false);
    }
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::AJUSTAR_GRIDDADOS()
{
    guardar(14, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        using A = ui::Grade::Alinhamento;
        // The order must match the cells built in CARREGAR_GRIDDADOS, and the key must stay in
        // column 0, where GRIDDADOS_Click reads it.
        static constexpr ui::Grade::Cabecalho kColunas[] = {{u"cCXA", 900, A::CentroCentro},
                                                            {u"CONTA INTERNA", 3000, A::EsquerdaCentro},
                                                            {u"TIPO MOEDA", 3000, A::EsquerdaCentro},
                                                            {u"NR CAIXA", 1500, A::EsquerdaCentro},
                                                            {u"OBSERVACAO", 6000, A::CentroCentro}};
        GRIDDADOS->definirCabecalhos(kColunas);
    });
}

// Queries with the text and match mode of the search frame and turns each account into five cells,
// after the headings have been set.
void FINANCEIRO_FRMCADASTRO_CONVENIO::CARREGAR_GRIDDADOS()
{
    guardar(15, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        AJUSTAR_GRIDDADOS();
        std::vector<QStringList> linhas;
        for (const ContaInterna &c : listarContasInternas(FRAGRID->texto(), FRAGRID->casamento()))
            linhas.push_back({QString::number(c.cCXA), c.nome, c.tipoMoeda, c.nrCaixa, c.observacao});
        GRIDDADOS->adicionarLinhas(linhas);
    });
}

// An empty search is ignored and leaves the grid as it is, so it does not act as a request for the
// full list.
void FINANCEIRO_FRMCADASTRO_CONVENIO::TXTPESQUISA_Enter()
{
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
    // The key is read back from the cell text. A cell that is empty or not a number leaves the key
    // and the mode untouched.
    const qint32 chave = GRIDDADOS->texto(linha, 0).toInt(&ok);
    if (!ok)
        return;
    cCXA = chave;
    LBLcCXA->setText(QString::number(chave));
    LBLPROCESSO = QStringLiteral("SEL");
    INICIAR_TELA();
}

// Reads the account again by its key and does not rely on the grid cells. With no key, or when the
// account is no longer found, the edits keep their contents.
void FINANCEIRO_FRMCADASTRO_CONVENIO::MOSTRAR_DADOS()
{
    if (!cCXA)
        return;
    const std::optional<ContaInterna> c = lerContaInterna(*cCXA);
    if (!c)
        return;
    TXTDESCRICAO->setText(c->nome);
    TXTTIPO_MOEDA->setText(c->tipoMoeda);
    TXTNR_CAIXA->setText(c->nrCaixa);
    TXTOBSERVACAO->setText(c->observacao);
}

// Returns nullopt when there is nothing to object to. The empty fields are tested from top to
// bottom and the first one missing ends the check, so the user gets one message at a time.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CONVENIO::CONSISTE()
{
    if (LBLPROCESSO != u"INCLUIR" && LBLPROCESSO != u"ALTERAR")
        return std::nullopt;
    // The required fields speak in an information box; the name check below in a plain one.
    auto faltando = [this](const QString &texto, QWidget *campo, const QString &titulo = QString()) {
        // The notice is shown at once, and jaMostrada hands back just the field concerned.
        ui::mostrarAviso(db::Aviso{texto, titulo, db::Aviso::Icone::Informacao}, this);
        return ui::Inconsistencia::jaMostrada(campo);
    };
    if (TXTDESCRICAO->text().isEmpty())
        return faltando(QStringLiteral("É Obrigatório a Descrição do Caixa !"), TXTDESCRICAO, QStringLiteral("Atenção"));
    if (TXTTIPO_MOEDA->text().isEmpty())
        return faltando(QStringLiteral("POR FAVOR INFORME O TIPO DE MOEDA  "), TXTTIPO_MOEDA);
    if (TXTNR_CAIXA->text().isEmpty())
        return faltando(QStringLiteral("POR FAVOR INFORME O NUMERO DO CAIXA  "), TXTNR_CAIXA);
    // Limited to new accounts: the lookup receives the name but no key, so an alteration that
    // keeps its name would find itself and be refused. Coming last, it runs with a name that is
    // not empty.
    if (LBLPROCESSO == u"INCLUIR" && contaInternaExiste(TXTDESCRICAO->text()))
        return ui::Inconsistencia{
            QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"), nullptr, QString()};
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_CONVENIO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // 0 stands for a missing key, which is the normal case in INCLUIR.
    ContaInterna conta{cCXA.value_or(0), TXTDESCRICAO->text(), TXTTIPO_MOEDA->text(), TXTNR_CAIXA->text(),
                       TXTOBSERVACAO->text()};
    guardar(13, QStringLiteral("GRAVAR_SIS_PRODUTO_CXA_MARCA"), [&] {
        if (LBLPROCESSO == u"INCLUIR") {
            // The insert returns the new key, which replaces the NOVO shown in the label.
            cCXA = incluirContaInterna(conta, sessao().CUS, sessao().data);
            LBLcCXA->setText(QString::number(*cCXA));
        } else if (cCXA) {
            alterarContaInterna(conta);
        }
    });
    // Saving and deleting both leave the form through the cancel handler.
    BtCancelar_Click();
}

// Reached from SEL, so cCXA already names the row; changing the mode is enough to unlock the form.
void FINANCEIRO_FRMCADASTRO_CONVENIO::BtAlterar_Click()
{
    LBLPROCESSO = QStringLiteral("ALTERAR");
    INICIAR_TELA();
}

// The order matters: a key must exist, the user must agree, and CONSISTIR_EXCLUSAO_CAIXA must be
// accepted before the account is deleted. A refusal at any point leaves the row open.
void FINANCEIRO_FRMCADASTRO_CONVENIO::BtExcluir_Click()
{
    if (!cCXA)
        return;
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    // Asked only after Yes: a No must end the dialogue.
    if (!ui::aceitar(db::CONSISTIR_EXCLUSAO_CAIXA(*cCXA), this))
        return;
    excluirContaInterna(*cCXA);
    BtCancelar_Click();
}

// On the Convenio screen help acts as cancel; on the Resgate screen the click has no effect.
void FINANCEIRO_FRMCADASTRO_CONVENIO::BTAJUDA_Click()
{
    if (tipo_ == Tipo::Convenio)
        BtCancelar_Click();
}

// The screen is prepared by INICIAR_TELA before it is opened. WA_DeleteOnClose makes it delete
// itself on closing, so the pointer must not be kept for later use.
void abrirFinanceiroFrmCadastroResgate(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CONVENIO(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Resgate, sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

void abrirFinanceiroFrmCadastroConvenio(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CONVENIO(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Convenio, sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
