// The call-out price screen's actions: the client search and its choice, the
// client's contracts, the contract's products and the store of a base value.
#include "purchasing/price_tables/financeiro_frmcadastro_valchamado.h"

#include "core/db/leitura.h"
#include "core/db/relogio.h"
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

#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::compras {

using namespace precos;

// ---- The client search ----

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::GRIDRAZAO_Click(const partes::ParteEncontrada &parte)
{
    if (FRAOPCSTRAZAO->opcao() == partes::OpcoesPesquisaPartes::Opcao::Nome && PESQUISA->FRAGRID->texto().isEmpty())
        return;
    LBLCRS = QString::number(parte.CRS);
    MOSTRAR_RAZAO();
    BTCANCELAR->show();
    // A client gone since the list is no client to go on with.
    BTCARREGARRAZAO->setVisible(!LBLCRS.isEmpty());
    LBLAJUDA->setText(QStringLiteral(
        "VERIFIQUE SE OS DADOS DO CLIENTE ESTAO CORRETOS , EM SEGUIDA TECLE SELECIONAR RAZAO PARA INICIAR O "
        "PROCESSO,SE DESEJAR SELECIONAR OUTRO CLIENTE ,TELE Limpar Seleção OU CANCELAR PARA CANCELAR O PROCESSO OU "
        "SAIR PARA SAIR DO FORMULARIO ATUAL "));
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::MOSTRAR_RAZAO()
{
    guardar(49, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // The client register, always.
        const std::optional<qint64> crs = db::chaveNumerica(LBLCRS);
        const std::optional<ParteExibida> p = crs ? lerParteExibida(1, static_cast<qint32>(*crs)) : std::nullopt;
        if (!p) {
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
            // A client gone since the search listed it: no client chosen, and
            // nothing of the client shown before stays.
            EXIBICAO->limpar();
            LBLCRS.clear();
            LBLIDcRS.clear();
            LBLCMZ.clear();
        } else {
            EXIBICAO->mostrar(*p);
            LBLIDcRS = p->IDcRS;
            LBLCMZ = p->CMZ;
        }
        // The client takes the place of the search.
        PESQUISA->hide();
        FRAOPCSTRAZAO->hide();
        EXIBICAO->show();
    });
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::LIMPAR_CLIENTE()
{
    // The client given up takes its head office and class along: left behind, they
    // would narrow a contract step's list to a head office no longer on screen.
    LBLCRS.clear();
    LBLCMZ.clear();
    LBLIDcRS.clear();
    for (QLabel *l : {EXIBICAO->LBLCNPJCPF, EXIBICAO->LBLENDERECO, EXIBICAO->LBLBAIRRO, EXIBICAO->LBLCONTATO_PRINCIPAL,
                      EXIBICAO->LBLTELEFONE, EXIBICAO->LBLemail, EXIBICAO->LBLNUMERO, EXIBICAO->LBLCOMPLEMENTO,
                      EXIBICAO->LBLCIDADE, EXIBICAO->LBLCEP, EXIBICAO->LBLIERG, EXIBICAO->LBLddd})
        l->clear();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::BTCARREGARRAZAO_Click()
{
    reiniciarEm(ui::modo::INFORMAR);
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::LBLRAZAOSOCIAL_Click()
{
    // Another client: an empty name search again.
    FRAOPCSTRAZAO->escolher(partes::OpcoesPesquisaPartes::Opcao::Nome);
    LIMPAR_CLIENTE();
    PESQUISA->FRAGRID->limpar();
    reiniciarEm(SELECIONANDO_RAZAO);
}

// ---- The contracts ----

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::CARREGAR_GRIDCONTRATO()
{
    guardar(58, QStringLiteral("CARREGAR_GRIDCONTRATO"), [this] {
        guardar(57, QStringLiteral("AJUSTAR_GRIDCONTRATO"),
                [this] { ajustarGradeContratos(GRIDCONTRATO, LeiauteContratos::Resultado); });
        // Contracts of clients only, of the client chosen (or of its head office).
        FiltroContratos f;
        f.PSE = textoPSE();
        f.IDtRS = QStringLiteral("1");
        f.IDcRS = LBLIDcRS;
        f.CRS = LBLCRS;
        f.CMZ = LBLCMZ;
        const std::vector<QStringList> linhas = listarContratos(f, sessao().data);
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"), QString(), this);
            return;
        }
        GRIDCONTRATO->adicionarLinhas(linhas);
        LBLAJUDA->setText(QStringLiteral(
            "DE UM DUPLO CLICK NA GRID PARA SELECIONAR O CONTRATO OU TECLE CANCELAR PARA CANCELAR O PROCESSO"));
        GRIDCONTRATO->definirLinhaAtual(GRIDCONTRATO->linhas() - 1);
        GRIDCONTRATO->show();
    });
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::GRIDCONTRATO_Click()
{
    const int linha = GRIDCONTRATO->linhaAtual();
    if (GRIDCONTRATO->linhasDados() == 0 || linha < 1)
        return;
    // A contract deleted elsewhere since the list was read is told and not
    // chosen: its prices would be saved under it, beside the contract shown before.
    const std::optional<qint64> nr = db::chaveNumerica(GRIDCONTRATO->texto(linha, 0));
    if (!nr || *nr > INT32_MAX || !lerContratoEscolhido(static_cast<qint32>(*nr))) {
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    LBLNR_CTRATO = GRIDCONTRATO->texto(linha, 0);
    reiniciarEm(ui::modo::SEL);
}

// ---- The value step ----

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::CARREGAR_GRIDPRODUTOS()
{
    // The value step is this screen's own: its list has no tag of its own.
    guardar(QString(), QStringLiteral("CARREGAR_GRIDPRODUTOS"), [this] {
        ajustarGradePrecos(GRIDPRODUTOS);
        const std::optional<qint64> nr = db::chaveNumerica(LBLNR_CTRATO);
        if (!nr)
            return;
        std::vector<QStringList> linhas;
        for (const PrecoContratado &p : listarPrecos(static_cast<qint32>(*nr), QString()))
            linhas.push_back(p.celulas());
        GRIDPRODUTOS->adicionarLinhas(linhas);
    });
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::GRIDPRODUTOS_Click()
{
    // A product the contract prices is taken as the product of the value step.
    const int linha = GRIDPRODUTOS->linhaAtual();
    if (GRIDPRODUTOS->linhasDados() == 0 || linha < 1)
        return;
    PRODUTO->mostrarProduto(GRIDPRODUTOS->texto(linha, kColunaPrecoCodprod), GRIDPRODUTOS->texto(linha, 1),
                            GRIDPRODUTOS->texto(linha, 3), GRIDPRODUTOS->texto(linha, 2));
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::BtSalvar_Click()
{
    const QString acao = CMBSEL->currentText();
    if (acao == u"01-LIBERAR ORDEM DE COMPRA" || acao == u"07-ADICIONAR VALOR A OC-SURCHARGE") {
        BTCANCELAR_Click();
        return;
    }
    if (acao == u"01-GERAR ORDEM DE COMPRA CLIENTE-SERVIÇO" || acao == u"02-GERAR ORDEM DE COMPRA CLIENTE-VENDA"
        || acao == u"03-GERAR ORDEM DE COMPRA CLIENTE-RMA") {
        reiniciarEm(ui::modo::INCLUIR);
        return;
    }
    if (!acaoDeValor())
        return;
    // The checks of the value step are those of the include mode.
    LBLPROCESSO = ui::modo::INCLUIR.toString();
    const bool valido = consistir();
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!valido)
        return;
    // The store keeps the error tag the system gives procedures without one.
    guardar(QStringLiteral("999999"), QStringLiteral("GRAVAR_FIN_TABVALFOC"), [this] { GRAVAR_FIN_TABVALFOC(); });
    BTCANCELAR_Click();
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::GRAVAR_FIN_TABVALFOC()
{
    const bool venda = CMBSEL->currentText() == kAcaoValorVenda;
    ValorBase v;
    v.CODIGO = PRODUTO->LBLCODIGO->text();
    v.tipo = venda ? TipoValorBase::Venda : TipoValorBase::Servico;
    // CONSISTE has read the box as an amount: the service value of 04, the sale value of 05.
    const std::optional<texto::Dinheiro> valor = occ::valorDigitado(TXTvSERV->text());
    (venda ? v.vVDA : v.vSERV) = valor;
    v.PN_CLIENTE = PRODUTO->LBLPNCLIENTE->text();
    v.CF_FIN = sessao().CUS;
    v.data = sessao().data;
    v.hora = db::agora().time();
    precos::GRAVAR_FIN_TABVALFOC(v);
}

void FINANCEIRO_FRMCADASTRO_VALCHAMADO::BTCANCELAR_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::compras
