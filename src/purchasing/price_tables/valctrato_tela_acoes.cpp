// The contract price screen's actions: the client choice, the contract search and
// choice, the contract's priced products, and the save and change of a price.
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"

#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/filtros_contrato.h"
#include "purchasing/price_tables/lista_contratos.h"
#include "purchasing/price_tables/painel_produto.h"
#include "purchasing/price_tables/precos_contrato_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::compras {

using namespace precos;

namespace {

qint32 codigo(const QString &texto)
{
    return static_cast<qint32>(db::chaveNumerica(texto).value_or(0));
}

} // namespace

// ---- The client choice ----

void FINANCEIRO_FRMCADASTRO_VALCTRATO::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    PAINEL->parte.IDtRS = QStringLiteral("0");
    PAINEL->CMBTIPORAZAO_Click();
    LBLIDtRS = PAINEL->parte.IDtRS;
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::CMBRAZAOSOCIAL_Click()
{
    // The panel finds the party and, for a head office, opens the branch picker.
    PAINEL->CMBRAZAOSOCIAL_Click();
    const partes::ParteEscolhida &p = PAINEL->parte;
    if (!p.IDtRS.isEmpty())
        LBLIDtRS = p.IDtRS;
    LBLCRS = p.CRS;
    LBLIDcRS = p.IDcRS;
    LBLCMZ = p.CMZ;
    LBLMATRIZ = p.MATRIZ;
    LBLTIPOCST_RS = p.tipoEscolha;
    if (LBLRAZAOSOCIAL->text().isEmpty()) {
        // The branch picker given up: no client is left to the list on show.
        if (LBLCRS.isEmpty())
            retirarContratos();
        return;
    }
    BTCANCELAR->show();
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::LBLRAZAOSOCIAL_Click()
{
    CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(QStringLiteral("CLIENTE")));
    PAINEL->parte.CMZ.clear();
    PAINEL->reiniciarEscolha();
    LBLIDtRS = PAINEL->parte.IDtRS;
    for (QString *s : {&LBLCRS, &LBLCMZ, &LBLIDcRS, &LBLMATRIZ, &LBLTIPOCST_RS})
        s->clear();
    retirarContratos();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::ATUALIZAR_PESQUISA()
{
    guardar(56, QStringLiteral("ATUALIZAR_PESQUISA "), [this] {
        // The contracts on show were found for the client and filters of before: a
        // click on one would price a contract the search no longer asks for.
        retirarContratos();
        BTPESQUISAR->show();
    });
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::retirarContratos()
{
    if (GRIDCONTRATO->linhasDados() == 0)
        return;
    ajustarGradeContratos(GRIDCONTRATO, LeiauteContratos::Resultado);
    FRACONTRATO->hide();
    TABGERAL->setTabVisible(PaginaResultado, false);
}

// ---- The contracts ----

FiltroContratos FINANCEIRO_FRMCADASTRO_VALCTRATO::filtroContratos() const
{
    FiltroContratos f;
    f.PSE = passo();
    f.IDtRS = LBLIDtRS;
    f.IDcRS = LBLIDcRS;
    f.CRS = LBLCRS;
    f.CMZ = LBLCMZ;
    FILTROS->preencher(f);
    return f;
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::BTPESQUISAR_Click()
{
    LBLPROCESSO = PESQUISAR.toString();
    if (!consistir())
        return;
    // A date the filter cannot take (half typed, no such day) stops the search.
    if (!consultaContratos(filtroContratos(), sessao().data)) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
        return;
    }
    CARREGAR_GRIDCONTRATO();
    BTPESQUISAR->hide();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::CARREGAR_GRIDCONTRATO()
{
    guardar(42, QStringLiteral("CARREGAR_GRIDCONTRATO"), [this] {
        guardar(41, QStringLiteral("AJUSTAR_GRIDCONTRATO"),
                [this] { ajustarGradeContratos(GRIDCONTRATO, LeiauteContratos::Resultado); });
        const std::vector<QStringList> linhas = listarContratos(filtroContratos(), sessao().data);
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"), QString(), this);
            return;
        }
        GRIDCONTRATO->adicionarLinhas(linhas);
        LBLAJUDA->setText(QStringLiteral(
            "DE UM DUPLO CLICK NA GRID PARA SELECIONAR O CONTRATO OU TECLE CANCELAR PARA CANCELAR O PROCESSO"));
        GRIDCONTRATO->definirLinhaAtual(GRIDCONTRATO->linhas() - 1);
        GRIDCONTRATO->show();
        mostrarPagina(PaginaResultado, FRACONTRATO);
        TABGERAL->setCurrentIndex(PaginaResultado);
    });
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::GRIDCONTRATO_Click()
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
    LBLNR_CTRATO->setText(GRIDCONTRATO->texto(linha, 0));
    reiniciarEm(ui::modo::SEL);
}

// ---- The priced products ----

void FINANCEIRO_FRMCADASTRO_VALCTRATO::CARREGAR_GRIDPRODUTOS()
{
    guardar(64, QStringLiteral("CARREGAR_GRIDPRODUTOS"), [this] {
        guardar(63, QStringLiteral("AJUSTAR_GRIDPRODUTO"), [this] { ajustarGradePrecos(GRIDPRODUTOS); });
        const std::vector<PrecoContratado> precos = listarPrecos(codigo(LBLNR_CTRATO->text()), TXTPNCLI->text());
        if (precos.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM PRODUTO CADASTRADO NESTE CONTRATO"), QString(), this);
            LBLITENSELECIONADOS->hide();
            return;
        }
        std::vector<QStringList> linhas;
        linhas.reserve(precos.size());
        for (const PrecoContratado &p : precos)
            linhas.push_back(p.celulas());
        GRIDPRODUTOS->adicionarLinhas(linhas);
        const qint32 contagem = static_cast<qint32>(linhas.size());
        if (passo() == u"306")
            LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NA GRID PARA SELECIONAR O PRODUTO QUE DESEJA ALTERAR"));
        GRIDPRODUTOS->definirLinhaAtual(GRIDPRODUTOS->linhas() - 1);
        GRIDPRODUTOS->show();
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(contagem));
        LBLITENSELECIONADOS->show();
    });
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::GRIDPRODUTOS_Click()
{
    // In a look at the contract the list is for viewing only.
    const int linha = GRIDPRODUTOS->linhaAtual();
    if (passo() == u"307" || GRIDPRODUTOS->linhasDados() == 0 || linha < 1)
        return;
    PRODUTO->LBLCODPROD = GRIDPRODUTOS->texto(linha, kColunaPrecoCodprod);
    LBLIDtVC = GRIDPRODUTOS->texto(linha, 0);
    reiniciarEm(SEL_ITEM);
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::MOSTRAR_TABVALCONTRATO()
{
    const std::optional<PrecoContratado> p = lerPreco(codigo(LBLNR_CTRATO->text()), codigo(PRODUTO->LBLCODPROD));
    if (!p)
        return;
    PRODUTO->mostrarProduto(p->CODPROD, p->CODIGO, p->PN_CLIENTE, p->NOME_PRODUTO);
    auto valor = [](QLineEdit *caixa, const std::optional<texto::Dinheiro> &v) {
        caixa->setText(v ? v->formatar() : QString());
    };
    valor(TXTvSERV, p->vSERV);
    valor(TXTvVDA, p->vVDA);
    valor(TXTvFAT, p->vFAT);
}

// ---- The save ----

void FINANCEIRO_FRMCADASTRO_VALCTRATO::BtSalvar_Click()
{
    if (passo() == u"305")
        LBLPROCESSO = ui::modo::INCLUIR.toString();
    else if (LBLPROCESSO != ui::modo::ALTERAR)
        return;
    if (!consistir())
        return;
    bool gravado = false;
    guardar(34, QStringLiteral("GRAVAR_FIN_TABVALCONTRATO"), [this, &gravado] { gravado = GRAVAR_FIN_TABVALCONTRATO(); });
    if (gravado)
        BTCANCELAR_Click();
}

bool FINANCEIRO_FRMCADASTRO_VALCTRATO::GRAVAR_FIN_TABVALCONTRATO()
{
    occ::ValorContrato v;
    v.gravacao = passo() == u"305" ? occ::GravacaoPreco::Incluir : occ::GravacaoPreco::Alterar;
    v.IDtVC = codigo(LBLIDtVC);
    v.NR_CTRATO = codigo(LBLNR_CTRATO->text());
    v.CODPROD = codigo(PRODUTO->LBLCODPROD);
    v.PN_CLIENTE = PRODUTO->LBLPNCLIENTE->text();
    v.CCSP = LBLCCSP;
    // CONSISTE has read the three boxes as amounts.
    v.vFAT = occ::valorDigitado(TXTvFAT->text()).value_or(texto::Dinheiro());
    v.vVDA = occ::valorDigitado(TXTvVDA->text()).value_or(texto::Dinheiro());
    v.vSERV = occ::valorDigitado(TXTvSERV->text()).value_or(texto::Dinheiro());
    v.CUS = sessao().CUS;
    v.DT_EM = sessao().data;
    v.HR_EM = db::agora().time();
    // Another workstation may have been first: told, and the screen stays as it is.
    return ui::aceitar(occ::GRAVAR_FIN_TABVALCONTRATO(v), this);
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::BtAlterar_Click()
{
    LBLPROCESSO = ui::modo::ALTERAR.toString();
    FRADADOS->setEnabled(true);
    BtSalvar->show();
    BtAlterar->hide();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::BTCANCELAR_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::compras
