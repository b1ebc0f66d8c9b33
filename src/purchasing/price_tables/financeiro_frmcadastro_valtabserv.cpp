/*
 * Runs a screen with two uses, chosen by the step number through modoDoPasso: storing one
 * product's service value, or listing the values already stored. LBLPROCESSO holds the current
 * mode, and the layout, the buttons and the checks all read it. On the storing side, Enter in the
 * value box reveals the save button, whose click checks the input, sets the row status, writes the
 * row and goes back to the start mode. On the listing side, Enter in the code box reveals the
 * search button, whose click checks and then fills the grid. The product itself is found by the
 * embedded PRODUTO panel, and the screen reads its key from there when saving.
 */
#include "purchasing/price_tables/financeiro_frmcadastro_valtabserv.h"

#include "core/db/aviso.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/painel_produto.h"
#include "purchasing/price_tables/tabelas_valores_dados.h"

#include <QGridLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using namespace precos;
using ui::nomeado;
namespace kit = ui::kit;

// Members are built in the order the class declares them, so LBLFORMULARIO is already set when
// PRODUTO receives it, and each frame exists before the controls placed in it. Moving a
// declaration in the header can break this. The three tab frames start as children of the screen
// and move to their tab pages when montarTela() adds them to the layouts.
FINANCEIRO_FRMCADASTRO_VALTABSERV::FINANCEIRO_FRMCADASTRO_VALTABSERV(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 709, sessao, pai),
      FRAOPCAO(kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(FRAOPCAO, "LBLAJUDA", {.selecionavel = true, .quebra = true})),
      FRADADOS(kit::quadro(corpo(), "FRADADOS", QStringLiteral("CADASTRO DE VALORES-TABELA SERVIÇO"))),
      TABGERAL(nomeado(new QTabWidget(corpo()), "TABGERAL")),
      FRACADASTRO(kit::quadro(this, "FRACADASTRO")),
      PRODUTO(new precos::PainelProduto(sessao, LBLFORMULARIO, FRACADASTRO)),
      TXTvSERV(kit::caixa(FRACADASTRO, "TXTvSERV", {.alinhamento = Qt::AlignRight})),
      FRATABELA(kit::quadro(this, "FRATABELA", QStringLiteral("Produtos do Contrato"))),
      GRIDDADOS(nomeado(new ui::Grade(FRATABELA), "GRIDDADOS")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      FRAPRODUTO_PESQ(kit::quadro(FRAPESQUISA, "FRAPRODUTO_PESQ", QStringLiteral("ESTOQUE"))),
      TXTCODPESQUISA(kit::caixa(FRAPRODUTO_PESQ, "TXTCODPESQUISA", {.maximo = 6})),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair")))
{
    setWindowTitle(QStringLiteral("FINANCEIRO TABELA DE VALORES -TABELA DE SERVIÇO"));
    montarTela();
    ligar();
}

FINANCEIRO_FRMCADASTRO_VALTABSERV::~FINANCEIRO_FRMCADASTRO_VALTABSERV()
{
    // The handlers wired in ligar() capture this and call methods of this class, so this has to
    // run while the object is still whole, before the base destructor starts.
    desligarControles();
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::montarTela()
{
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLAJUDA, 1);

    // The opening panel is its title alone.
    (new QVBoxLayout(FRADADOS))->addStretch(1);

    // Digits, Backspace and one comma; Enter offers the save.
    ui::instalarFiltroValor(TXTvSERV, [this] { BtSalvar->show(); });
    // Limits pasted text as well, which does not pass through the key filter.
    TXTvSERV->setMaxLength(ui::filtros::LARGURA_VALOR);
    auto *valor = new QHBoxLayout;
    valor->addWidget(kit::legenda(FRACADASTRO, QStringLiteral("Valor Serviço")));
    valor->addWidget(TXTvSERV);
    valor->addStretch(1);
    auto *cadastro = new QVBoxLayout(FRACADASTRO);
    cadastro->addWidget(PRODUTO);
    cadastro->addLayout(valor);
    cadastro->addStretch(1);
    auto *aba = new QWidget(this);
    (new QVBoxLayout(aba))->addWidget(FRACADASTRO);
    // The tabs must be added in the order of the Aba enum (0 values, 1 table, 2 search), because
    // its values are used directly as tab indexes by mostrarAba() and the layout code.
    TABGERAL->addTab(aba, QStringLiteral("Cadastro de Valores"));

    (new QVBoxLayout(FRATABELA))->addWidget(GRIDDADOS);
    aba = new QWidget(this);
    (new QVBoxLayout(aba))->addWidget(FRATABELA);
    TABGERAL->addTab(aba, QStringLiteral("Tabela de Valores"));

    ui::filtros::semVirgulaPonto(TXTCODPESQUISA);
    auto *codigo = new QGridLayout(FRAPRODUTO_PESQ);
    codigo->addWidget(kit::legenda(FRAPRODUTO_PESQ, QStringLiteral("CODIGO")), 0, 0);
    codigo->addWidget(TXTCODPESQUISA, 0, 1);
    codigo->addWidget(kit::legenda(FRAPRODUTO_PESQ, QStringLiteral("INFORME O CODIGO DO PRODUTO OU DEIXE EM BRANCO "
                                                                   "PARA TODOS E TECLE ENTER")),
                      1, 0, 1, 3);
    codigo->setColumnStretch(2, 1);
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRAPRODUTO_PESQ);
    pesquisa->addStretch(1);
    aba = new QWidget(this);
    (new QVBoxLayout(aba))->addWidget(FRAPESQUISA);
    TABGERAL->addTab(aba, QStringLiteral("Pesquisar"));

    // The opening panel and the tabs both stretch over the same area; MOSTRAR_OBJETOS shows at
    // most one of them at a time.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(FRADADOS, 1);
    corpo->addWidget(TABGERAL, 1);

    for (QPushButton *b : {BTPESQUISAR, BtSalvar, BTCANCELAR, BTAJUDA, BTSAIR})
        linhaBotoes()->addWidget(b);
    // 12000 by 9000 twips, at the top left corner.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::ligar()
{
    using T = FINANCEIRO_FRMCADASTRO_VALTABSERV;
    // Binds a button to a method of this class under the tag and name given. The inner lambda
    // copies acao, since it runs on a click long after this function has returned.
    auto botao = [this](QPushButton *b, const ui::Etiqueta &etiqueta, const char *nome, void (T::*acao)()) {
        aoClicarBotao(b, etiqueta, QString::fromLatin1(nome), [this, acao] { (this->*acao)(); });
    };
    botao(BTSAIR, ui::proc::BTSAIR_Click, "BtSair_Click", &T::BTSAIR_Click);
    botao(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", &T::BTCANCELAR_Click);
    botao(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click", &T::BtSalvar_Click);
    botao(BTPESQUISAR, ui::Etiqueta("F259023"), "BTPESQUISAR_Click", &T::BTPESQUISAR_Click);
    // The help button of this screen does nothing.
    aoEnter(TXTCODPESQUISA, 5, QStringLiteral("TXTCODPESQUISA_KeyPress"), [this] { ATUALIZAR_PESQUISA(); });

    PRODUTO->ligar(*this, precos::PainelProduto::etiquetasTabelasValores());
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        // The panel's constructor leaves both of its frames unhidden; without this the empty
        // chosen-product frame would appear beside the search.
        PRODUTO->mostrarBusca();
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Only the new-value step leads to the include mode. Any other number falls through to the listing
// mode, so no step is refused here.
QString FINANCEIRO_FRMCADASTRO_VALTABSERV::modoDoPasso(qint32 pse)
{
    return pse == kPseNovoValorServico ? ui::modo::INCLUIR.toString() : ui::modo::INFORMAR.toString();
}

// The code typed for the search is kept too, so a later search starts with it still in the box.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::LIMPAR_CAMPOS()
{
    // The product, the list and the status stay as they are.
    TXTvSERV->clear();
}

// Both calls are needed, since MOSTRAR_OBJETOS hides the tab and the frame inside it separately.
// The tab is made available but not selected; a caller that wants it in front also sets the
// current index.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::mostrarAba(Aba aba, QWidget *quadro)
{
    TABGERAL->setTabVisible(aba, true);
    quadro->show();
}

// Hides everything first and then shows what the mode needs, so nothing of the previous mode
// lingers. Only INICIAR, INCLUIR and INFORMAR have a branch; in PESQUISAR a call would leave all
// of it hidden, which is why the search changes the tabs itself.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    TABGERAL->hide();
    // Counts on AbaCadastro and AbaPesquisa being the first and last values of the enum.
    for (int a = AbaCadastro; a <= AbaPesquisa; ++a)
        TABGERAL->setTabVisible(a, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRACADASTRO, FRATABELA, FRAPESQUISA, FRAPRODUTO_PESQ, FRADADOS})
        w->hide();
    const QString m = LBLPROCESSO;
    auto opcao = [this](const QString &ajuda) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(ajuda);
    };
    const QString escolha = QStringLiteral("SELECIONE O CONTRATO ,DANDO UM DUPLO CLICK NO ITEM NA GRID, OU INFORME O "
                                           "CLIENTE QUE DESEJA SELECIONAR O CONTRATO");
    if (m == ui::modo::INICIAR) {
        opcao(QStringLiteral("SELECIONE A RAZÃO SOCIAL - QUE POSSUI O CONTRATO"));
        FRADADOS->show();
    } else if (m == ui::modo::INCLUIR) {
        opcao(escolha);
        TABGERAL->show();
        mostrarAba(AbaCadastro, FRACADASTRO);
        TABGERAL->setCurrentIndex(AbaCadastro);
    } else if (m == ui::modo::INFORMAR) {
        opcao(escolha);
        TABGERAL->show();
        mostrarAba(AbaPesquisa, FRAPESQUISA);
        FRAPRODUTO_PESQ->show();
        TABGERAL->setCurrentIndex(AbaPesquisa);
        TXTCODPESQUISA->setFocus();
    }
}

// Save and search stay hidden in every mode here, and appear only after Enter in the value box or
// the code box. Cancel is offered in every mode but the start one.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::MOSTRAR_BOTOES()
{
    BTAJUDA->show();
    for (QPushButton *b : {BtSalvar, BTPESQUISAR, BTCANCELAR})
        b->hide();
    BTSAIR->show();
    if (LBLPROCESSO != ui::modo::INICIAR)
        BTCANCELAR->show();
}

// The search modes pass unchecked, because an empty code is a valid search for all products. In
// the include mode the product is checked before the value. An amount of 0 is accepted, as only
// amounts below zero are refused.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_VALTABSERV::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::INCLUIR)
        return std::nullopt;
    // Shows the message itself, so the result is marked as already shown and carries just the
    // control to focus, or null for none.
    auto atencao = [this](const char *texto, QWidget *foco) {
        ui::mostrarAviso(db::Aviso{QString::fromUtf8(texto), QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao},
                         this);
        return std::optional(ui::Inconsistencia::jaMostrada(foco));
    };
    if (PRODUTO->LBLCODPROD.isEmpty())
        return atencao("FAVOR INFORMAR O CODIGO DO PRODUTO !", nullptr);
    // A lone comma, text that is no amount, or a pasted negative (the keys let no
    // sign in) is no value either.
    if (const auto v = occ::valorDigitado(TXTvSERV->text()); !v || *v < texto::Dinheiro())
        return atencao("FAVOR INFORMAR O VALOR DO SERVIÇO !", TXTvSERV);
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::BtSalvar_Click()
{
    if (!consistir())
        return;
    // Has to come before the writer, which takes the row's status from LBLSPS_NEW.
    guardar(34, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    // The writer keeps the tag and name of the screen it was copied from.
    guardar(QStringLiteral("F448034"), QStringLiteral("GRAVAR_FIN_TABVALCONTRATO"), [this] { GRAVAR_FIN_TABVALSERV(); });
    // Returning to the start mode also hides the save button, so each save needs a new Enter in
    // the value box.
    BTCANCELAR_Click();
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::ATUALIZAR_STATUS_ARVENTIS()
{
    LBLSPS_NEW = LBLPROCESSO == ui::modo::INCLUIR ? QStringLiteral("884") : QStringLiteral("885");
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::GRAVAR_FIN_TABVALSERV()
{
    ValorServico v;
    v.CODPROD = static_cast<qint32>(db::chaveNumerica(PRODUTO->LBLCODPROD).value_or(0));
    // CONSISTE has read the box as an amount.
    v.vSERV = occ::valorDigitado(TXTvSERV->text()).value_or(texto::Dinheiro());
    // The status is kept as text and converted only here: "884" from the include step becomes 884.
    v.SPS = LBLSPS_NEW.toInt();
    v.CUS = sessao().CUS;
    // The date is the session's, while the time is read at the moment of saving.
    v.data = sessao().data;
    v.hora = db::agora().time();
    // The qualifier is required: the bare name would find this method itself, which takes no
    // argument.
    precos::GRAVAR_FIN_TABVALSERV(v);
}

void FINANCEIRO_FRMCADASTRO_VALTABSERV::BTCANCELAR_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

// Enter runs no query; it only reveals the button that does.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("F259030"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { BTPESQUISAR->show(); });
}

// The mode is set first because CONSISTE decides by it. It is assigned directly, without
// reiniciarEm, so the tabs are left for CARREGAR_GRIDDADOS to arrange. The button is hidden again
// after the load, and another search takes a new Enter.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::BTPESQUISAR_Click()
{
    LBLPROCESSO = PESQUISAR.toString();
    if (!consistir())
        return;
    CARREGAR_GRIDDADOS();
    BTPESQUISAR->hide();
}

// The grid is rebuilt before the query runs, so rows of an earlier search are gone even when the
// new one finds nothing.
void FINANCEIRO_FRMCADASTRO_VALTABSERV::CARREGAR_GRIDDADOS()
{
    guardar(33, QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        guardar(32, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
            using A = ui::Grade::Alinhamento;
            // The cells of each row from listarValoresServico must follow this order of eight
            // columns.
            static constexpr ui::Grade::Cabecalho colunas[] = {
                {u"ITEM", 1800, A::CentroCentro},     {u"CODIGO", 1000, A::CentroCentro},
                {u"NOME DO PRODUTO", 5000, A::CentroCentro}, {u"INICIO", 1200, A::EsquerdaCentro},
                {u"FIM", 1200, A::EsquerdaCentro},    {u"VALOR ", 1800, A::EsquerdaCentro},
                {u"EMISSÃO", 1200, A::CentroCentro},  {u"STATUS DO CONTRATO", 10000, A::CentroCentro}};
            GRIDDADOS->montarDeNovo(colunas);
        });
        // An empty code lists every product's price.
        const std::vector<QStringList> linhas = listarValoresServico(TXTCODPESQUISA->text());
        // With nothing found the user stays on the search tab, the code still in its box, and the
        // return leaves only this lambda.
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"), QString(), this);
            TABGERAL->setTabVisible(AbaTabela, false);
            FRATABELA->hide();
            mostrarAba(AbaPesquisa, FRAPESQUISA);
            FRAPRODUTO_PESQ->show();
            return;
        }
        GRIDDADOS->adicionarLinhas(linhas);
        LBLAJUDA->setText(QStringLiteral(
            "DE UM DUPLO CLICK NA GRID PARA SELECIONAR O CONTRATO OU TECLE CANCELAR PARA CANCELAR O PROCESSO"));
        GRIDDADOS->show();
        // The table tab is shown and selected before the search tab is hidden; hiding the current
        // tab first would let QTabWidget pick another one.
        mostrarAba(AbaTabela, FRATABELA);
        TABGERAL->setCurrentIndex(AbaTabela);
        TABGERAL->setTabVisible(AbaPesquisa, false);
    });
}

void abrirFinanceiroFrmCadastroValTabServ(const db::Sessao &sessao, QWidget *pai)
{
    // The screen deletes itself when closed, so nothing here frees it, and the pointer must not be
    // used after abrirModal.
    auto *tela = new FINANCEIRO_FRMCADASTRO_VALTABSERV(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
