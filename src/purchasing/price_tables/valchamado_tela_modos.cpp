// The call-out price screen's set-up: the steps' modes, the field reset, the
// fixed party type, the base-value lookup, what each mode shows and offers, and
// the checks of the value step.
#include "purchasing/price_tables/financeiro_frmcadastro_valchamado.h"

#include "core/db/aviso.h"
#include "core/db/configuracao.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/exibicao_parte.h"
#include "purchasing/price_tables/lista_contratos.h"
#include "purchasing/price_tables/painel_produto.h"
#include "purchasing/price_tables/precos_contrato_dados.h"
#include "purchasing/price_tables/tabelas_valores_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>

namespace arv::compras {

using namespace precos;

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        reiniciarEm(ui::modo::INICIAR);
    });
}

QString FINANCEIRO_FRMCADASTRO_VALCHAMADO::modoDoPasso(qint32 pse)
{
    if (pse == kPseNovoPreco || pse == kPseAlterarPreco || pse == kPseConsultarPreco)
        return ui::modo::INCLUIR.toString();
    return SELECIONANDO_RAZAO.toString();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
    LBLSELECAOTXT->setText(LBLSELECAO);
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::LIMPAR_CAMPOS()
{
    // Starting over empties the search and the value step; the client chosen stays,
    // so a contract step lists its contracts.
    PESQUISA->limpar();
    PRODUTO->limpar();
    PRODUTO->mostrarBusca();
    TXTvSERV->clear();
    limparValores();
    LBLNR_CTRATO.clear();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::CARREGAR_COMBO()
{
    if (LBLPROCESSO != SELECIONANDO_RAZAO)
        return;
    // The search always looks for clients.
    QComboBox *tipo = FRAOPCSTRAZAO->CMBTIPORAZAO;
    tipo->clear();
    tipo->addItem(QStringLiteral("CLIENTE"));
    tipo->setCurrentIndex(0);
    tipo->setEnabled(false);
    guardar(40, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::CMBTIPORAZAO_Click()
{
    const QString tipo = FRAOPCSTRAZAO->CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(tipo, QStringLiteral("sis_rs_idtipo"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::limparValores()
{
    for (QLabel *l : {LBLvOC, LBLvSERV, LBLvVDA})
        l->clear();
}

bool FINANCEIRO_FRMCADASTRO_VALCHAMADO::acaoDeValor() const
{
    const QString acao = CMBSEL->currentText();
    return acao == kAcaoValorServico || acao == kAcaoValorVenda;
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::MOSTRAR_DADOS()
{
    // The base values of the product chosen, of the kind the action stores: a
    // look at a contract reads none, and neither does a step with no product yet.
    if (textoPSE() == u"307" || PRODUTO->LBLCODPROD.isEmpty())
        return;
    limparValores();
    const TipoValorBase tipo =
        CMBSEL->currentText() == kAcaoValorVenda ? TipoValorBase::Venda : TipoValorBase::Servico;
    const std::optional<ValoresBase> v = lerValoresBase(PRODUTO->LBLCODIGO->text(), tipo);
    if (!v) {
        ui::MSG(QStringLiteral("POR FAVOR CADASTRE O VALOR DO PRODUTO"), QString(), this);
        return;
    }
    auto mostrar = [](QLabel *l, const std::optional<texto::Dinheiro> &d) { l->setText(d ? d->formatar() : QString()); };
    mostrar(LBLvOC, v->vOC);
    mostrar(LBLvSERV, v->vSERV);
    mostrar(LBLvVDA, v->vVDA);
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::esconderTudo()
{
    FRAOPCAO->hide();
    TABGERAL->hide();
    GRIDDADOS->hide();
    for (int p = PaginaRazao; p <= PaginaValores; ++p)
        TABGERAL->setTabVisible(p, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRARAZAOSOCIAL, FRAOPCSTRAZAO, FRACONTRATO,
                                                       FRAPRODUTOS_CONTRATO, FRADADOS})
        w->hide();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::mostrarPagina(Pagina pagina, QWidget *quadro)
{
    TABGERAL->setTabVisible(pagina, true);
    quadro->show();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::MOSTRAR_OBJETOS()
{
    esconderTudo();
    const QString m = LBLPROCESSO;
    auto opcao = [this](const QString &ajuda) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(ajuda);
    };
    const QString contrato = QStringLiteral("SELECIONE O CONTRATO ,DANDO UM DUPLO CLICK NO ITEM NA GRID, OU INFORME O "
                                            "CLIENTE QUE DESEJA SELECIONAR O CONTRATO");
    if (m == ui::modo::INICIAR) {
        opcao(QStringLiteral("SELECIONE A RAZÃO SOCIAL - QUE POSSUI O CONTRATO"));
        GRIDDADOS->show();
        guardar(32, QStringLiteral("AJUSTAR_GRIDDADOS"),
                [this] { ajustarGradeContratos(GRIDDADOS, LeiauteContratos::Inicio); });
    } else if (m == SELECIONANDO_RAZAO) {
        opcao(QStringLiteral(
            "SELECIONE A RAZÃO SOCIAL ,DIGITE UM NOME DA RAZAO  E TECLE ENTER ,O SISTEMA CARREGARA A GRID COM A "
            "SELEÇÃO ,SE DESEJA ESCOLHER A RAZÃO DE UM DUPLO CLICK NA GRID, SE DESEJA OUTRA OPÇÃO DE BUSCA ,A SUA "
            "ESQUERDA,OPÇOES CONSULTA, SELECIONE A OPÇÃO DESEJADA  ,TECLE CANCELAR PARA REINICIAR O PROCESSO - TECLE "
            "SAIR PARA SAIR DO FORMULARIO ,OU TECLE AJUDA PARA OBTER MAIORES INFORMAÇOES"));
        TABGERAL->show();
        mostrarPagina(PaginaRazao, FRARAZAOSOCIAL);
        // The matches take the place of the client until one is clicked.
        EXIBICAO->hide();
        PESQUISA->show();
        FRAOPCSTRAZAO->escolher(partes::OpcoesPesquisaPartes::Opcao::Nome);
        TABGERAL->setCurrentIndex(PaginaRazao);
        PESQUISA->FRAGRID->TXTPESQUISA->setFocus();
    } else if (m == ui::modo::INCLUIR) {
        opcao(contrato);
        TABGERAL->show();
        mostrarPagina(PaginaContrato, FRACONTRATO);
        TABGERAL->setCurrentIndex(PaginaContrato);
        CARREGAR_GRIDCONTRATO();
    } else if (m == ui::modo::INFORMAR) {
        opcao(contrato);
        TABGERAL->show();
        mostrarPagina(PaginaRazao, FRARAZAOSOCIAL);
        mostrarPagina(PaginaContrato, FRACONTRATO);
        TABGERAL->setCurrentIndex(PaginaRazao);
        CARREGAR_GRIDCONTRATO();
    } else if (m == ui::modo::SEL) {
        // The value step: the product, its base values and the value to store,
        // beside the products the contract prices. The action frame stays hidden:
        // another action is chosen after Cancelar.
        TABGERAL->show();
        mostrarPagina(PaginaValores, FRADADOS);
        FRAPRODUTOS_CONTRATO->show();
        TABGERAL->setCurrentIndex(PaginaValores);
        CARREGAR_GRIDPRODUTOS();
    }
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::MOSTRAR_BOTOES()
{
    BTAJUDA->show();
    for (QPushButton *b : {BtSair, BtSalvar, BTCANCELAR, BTCARREGARRAZAO})
        b->hide();
    BtSair->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        return;
    BTCANCELAR->show();
    if (LBLPROCESSO == ui::modo::SEL && acaoDeValor())
        BtSalvar->show();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_VALCHAMADO::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::INCLUIR)
        return std::nullopt;
    // Each check speaks in a warning box of its own; the product's checks empty
    // the field at fault and lead back to the product search.
    auto atencao = [this](const char *texto, QWidget *foco) {
        ui::mostrarAviso(db::Aviso{QString::fromUtf8(texto), QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao},
                         this);
        return std::optional(ui::Inconsistencia::jaMostrada(foco));
    };
    auto produto = [this, &atencao](QLabel *campo, const char *texto) {
        campo->clear();
        PRODUTO->mostrarBusca();
        return atencao(texto, PRODUTO->OPTBUSCA_CODIGO->isChecked() ? PRODUTO->TXTCODPECA : PRODUTO->TXTPNCLIENTE);
    };
    if (PRODUTO->LBLCODPROD.isEmpty() || PRODUTO->LBLCODIGO->text().isEmpty())
        return produto(PRODUTO->LBLCODIGO, "FAVOR INFORMAR O CODIGO DO PRODUTO !");
    if (PRODUTO->LBLPRODUTO->text().isEmpty())
        return produto(PRODUTO->LBLPRODUTO, "FAVOR INFORMAR O NOME DO PRODUTO !");
    if (PRODUTO->LBLPNCLIENTE->text().isEmpty())
        return produto(PRODUTO->LBLPNCLIENTE, "FAVOR INFORMAR O PARTNUMBER DO PRODUTO !");
    // One value box: the service value for 04, the part's sale value for 05. Text
    // that does not read as an amount is as good as none, and so is a pasted
    // negative (the keys let no sign in).
    if (const auto v = occ::valorDigitado(TXTvSERV->text()); !v || *v < texto::Dinheiro())
        return atencao(CMBSEL->currentText() == kAcaoValorVenda ? "FAVOR INFORMAR O VALOR DA PEÇA !"
                                                                 : "FAVOR INFORMAR O VALOR DO SERVIÇO !",
                       TXTvSERV);
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::BTAJUDA_Click()
{
    // Unlike the contract price screen's, this help button has no action.
}

} // namespace arv::compras
