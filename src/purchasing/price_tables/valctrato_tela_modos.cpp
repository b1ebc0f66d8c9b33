// The contract price screen's set-up: the steps' modes, the field reset, the
// lists, the chosen contract and its party, what each mode shows and offers, and
// the checks.
#include "purchasing/price_tables/financeiro_frmcadastro_valctrato.h"

#include "core/db/aviso.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/exibicao_parte.h"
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

const QString kCliente = QStringLiteral("CLIENTE");

void textoOuVazio(QLabel *l, const db::Campo &c)
{
    l->setText(c.value_or(QString()));
}

} // namespace

void FINANCEIRO_FRMCADASTRO_VALCTRATO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        reiniciarEm(ui::modo::INICIAR);
    });
}

QString FINANCEIRO_FRMCADASTRO_VALCTRATO::modoDoPasso(qint32 pse)
{
    // Another action chosen while a stored price is shown or being changed: its
    // values and product do not stay in the boxes, where a new price would store
    // them under another product.
    if (LBLPROCESSO == SEL_ITEM || LBLPROCESSO == ui::modo::ALTERAR) {
        for (QLineEdit *c : {TXTvFAT, TXTvSERV, TXTvVDA})
            c->clear();
        PRODUTO->limpar();
        LBLIDtVC.clear();
    }
    if (pse == kPseNovoPreco || pse == kPseAlterarPreco || pse == kPseConsultarPreco)
        return SELECIONAR.toString();
    return SELECIONANDO_RAZAO.toString();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::LIMPAR_CAMPOS()
{
    // Starting over leaves nothing of the last client, contract, product or values.
    for (QLineEdit *c : {TXTvFAT, TXTvSERV, TXTvVDA, TXTPNCLI})
        c->clear();
    PRODUTO->limpar();
    for (QLabel *l : {LBLNR_CTRATO, LBLNOME_TIPOCTRATO, LBLMODELO_CONTRATO, LBLTIPO_OPFISCAL, LBLPERIODO, LBLDT_INI,
                      LBLDT_FIM, LBLCONTA})
        l->clear();
    for (QString *s : {&LBLCRS, &LBLCMZ, &LBLIDtRS, &LBLIDcRS, &LBLMATRIZ, &LBLTIPOCST_RS, &LBLIDtCTRATO,
                       &LBLIDmCTRATO, &LBLIDtOpFiscal, &LBLCCSP, &LBLcCSF, &LBLIDtVC})
        s->clear();
    PAINEL->limpar();
    FILTROS->limpar();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::CARREGAR_COMBO()
{
    if (LBLPROCESSO != SELECIONAR)
        return;
    // The choice starts afresh: the search takes the client shown, never one of before.
    for (QString *s : {&LBLCRS, &LBLCMZ, &LBLIDcRS, &LBLMATRIZ, &LBLTIPOCST_RS})
        s->clear();
    PAINEL->limpar();
    PAINEL->definirTipos({kCliente, QStringLiteral("FORNECEDOR")});
    CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(kCliente));
    CMBTIPORAZAO_Click();
    PAINEL->FRARAZAO->show();
    FRAMOSTRARRS->hide();
    FILTROS->carregar();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::MOSTRAR_DADOS()
{
    const QString pse = passo();
    if (pse == u"305" || pse == u"306" || pse == u"307") {
        const std::optional<qint64> nr = db::chaveNumerica(LBLNR_CTRATO->text());
        if (const std::optional<ContratoEscolhido> c =
                nr ? lerContratoEscolhido(static_cast<qint32>(*nr)) : std::nullopt) {
            textoOuVazio(LBLNR_CTRATO, c->NR_CTRATO);
            LBLIDtCTRATO = c->IDtCTRATO.value_or(QString());
            LBLNOME_TIPOCTRATO->setText(c->IDtCTRATO ? c->NOME_TIPOCTRATO.value_or(QString()) : QString());
            LBLIDmCTRATO = c->mCTRATO.value_or(QString());
            LBLMODELO_CONTRATO->setText(c->mCTRATO ? c->MODELO_CTRATO.value_or(QString()) : QString());
            LBLIDtOpFiscal = c->IDtOpFiscal.value_or(QString());
            LBLTIPO_OPFISCAL->setText(c->IDtOpFiscal ? c->TIPO_OPFISCAL.value_or(QString()) : QString());
            textoOuVazio(LBLPERIODO, c->PERIODO);
            LBLDT_INI->setText(texto::FORMATAR_DATA(c->DT_INI.value_or(QDate())));
            LBLDT_FIM->setText(texto::FORMATAR_DATA(c->DT_FIM.value_or(QDate())));
            LBLIDtRS = c->IDtRS.value_or(QString());
            LBLCRS = c->cRS.value_or(QString());
            LBLCCSP = c->cCSP.value_or(QString());
            LBLcCSF = c->cCSF.value_or(QString());
        }
    }
    const LinhaConta conta = contaDoContrato(LBLIDtRS, LBLCCSP, LBLcCSF);
    LBLMCONTA->setText(conta.legenda);
    LBLCONTA->setText(conta.nome);
    MOSTRAR_RAZAO();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::MOSTRAR_RAZAO()
{
    guardar(40, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // The contract's own party, also when the search took a head office with
        // its branches: the group's other rows are not this contract's party.
        const std::optional<qint64> tipo = db::chaveNumerica(LBLIDtRS);
        const std::optional<qint64> crs = db::chaveNumerica(LBLCRS);
        const std::optional<ParteExibida> p =
            tipo && crs ? lerParteExibida(static_cast<qint32>(*tipo), static_cast<qint32>(*crs)) : std::nullopt;
        if (!p) {
            ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
            // A party gone from its register: nothing of the party shown before
            // stays beside this contract.
            EXIBICAO->limpar();
            return;
        }
        EXIBICAO->mostrar(*p);
        LBLIDcRS = p->IDcRS;
        LBLCMZ = p->CMZ;
    });
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::esconderTudo()
{
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    TABGERAL->hide();
    for (int p = PaginaPesquisa; p <= PaginaValor; ++p)
        TABGERAL->setTabVisible(p, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAPESQUISA, FRARAZAO_SOCIAL, FRAMOSTRARRS, FRACONTRATO,
                                                       FRACONTRATO_SELECIONADO, FRAPRODUTOS_CONTRATO, FRARAZAOSOCIAL,
                                                       FRADADOS, GRIDDADOS})
        w->hide();
    PRODUTO->esconder();
    // What a stored price's display locked is open again for the next one.
    FRADADOS->setEnabled(true);
    PRODUTO->BTAPAGADOR->show();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::mostrarPagina(Pagina pagina, QWidget *quadro)
{
    TABGERAL->setTabVisible(pagina, true);
    quadro->show();
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::MOSTRAR_OBJETOS()
{
    if (LBLPROCESSO == SEL_ITEM)
        guardar(65, QStringLiteral("MOSTRAR_TABVALCONTRATO"), [this] { MOSTRAR_TABVALCONTRATO(); });
    esconderTudo();
    const QString m = LBLPROCESSO;
    const QString pse = passo();
    auto opcao = [this] {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
    };
    if (m == ui::modo::INICIAR) {
        opcao();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A RAZÃO SOCIAL - QUE POSSUI O CONTRATO"));
        GRIDDADOS->show();
        guardar(67, QStringLiteral("AJUSTAR_GRIDDADOS"),
                [this] { ajustarGradeContratos(GRIDDADOS, LeiauteContratos::Inicio); });
    } else if (m == SELECIONAR) {
        opcao();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O CONTRATO ,DANDO UM DUPLO CLICK NO ITEM NA GRID, OU INFORME O "
                                         "CLIENTE QUE DESEJA SELECIONAR O CONTRATO"));
        TABGERAL->show();
        mostrarPagina(PaginaPesquisa, FRAPESQUISA);
        FRARAZAO_SOCIAL->show();
        TABGERAL->setCurrentIndex(PaginaPesquisa);
    } else if (m == ui::modo::SEL) {
        opcao();
        TABGERAL->show();
        mostrarPagina(PaginaContrato, FRACONTRATO_SELECIONADO);
        mostrarPagina(PaginaRazao, FRARAZAOSOCIAL);
        if (pse == u"305") {
            LBLAJUDA->setText(QStringLiteral("INFORME O PRODUTO E O VALOR E TECLE SALVAR"));
            mostrarPagina(PaginaValor, FRADADOS);
            // The contract starts with its product to be found: one found for another
            // contract would be saved here unseen behind the search.
            PRODUTO->limpar();
            PRODUTO->mostrarBusca();
            guardar(30, QStringLiteral("OPTTIPO_SERVICO_Click"), [this] { PRODUTO->OPTTIPO_SERVICO_Click(); });
            guardar(28, QStringLiteral("OPTBUSCA_PNCLIENTE_Click"), [this] { PRODUTO->OPTBUSCA_PNCLIENTE_Click(); });
        } else if (pse == u"306" || pse == u"307") {
            mostrarPagina(PaginaProdutos, FRAPRODUTOS_CONTRATO);
            CARREGAR_GRIDPRODUTOS();
        }
        TABGERAL->setCurrentIndex(PaginaContrato);
    } else if (m == SEL_ITEM) {
        opcao();
        TABGERAL->show();
        mostrarPagina(PaginaContrato, FRACONTRATO_SELECIONADO);
        mostrarPagina(PaginaRazao, FRARAZAOSOCIAL);
        mostrarPagina(PaginaValor, FRADADOS);
        PRODUTO->mostrarSelecionado();
        // The stored values are shown locked until Alterar opens them.
        PRODUTO->BTAPAGADOR->hide();
        FRADADOS->setEnabled(false);
        TABGERAL->setCurrentIndex(PaginaValor);
    }
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::MOSTRAR_BOTOES()
{
    BTAJUDA->show();
    for (QPushButton *b : {BtAbortar, BtSair, BtSalvar, BTCANCELAR, BTPESQUISAR, BtAlterar})
        b->hide();
    BtSair->show();
    const QString m = LBLPROCESSO;
    if (m == ui::modo::INICIAR)
        return;
    BTCANCELAR->show();
    if (m == ui::modo::SEL && passo() == u"305")
        BtSalvar->show();
    else if (m == SEL_ITEM && passo() == u"306")
        BtAlterar->show();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_VALCTRATO::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR)
        return consistirValores();
    if (LBLPROCESSO == PESQUISAR && LBLCRS.isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME A RAZAO SOCIAL"), nullptr, QString()};
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_VALCTRATO::consistirValores()
{
    // The four first checks speak in a warning box of their own. No check moves the
    // focus: the user goes back to the box he means to correct.
    auto atencao = [this](const char *texto) {
        ui::mostrarAviso(db::Aviso{QString::fromUtf8(texto), QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao},
                         this);
        return std::optional(ui::Inconsistencia::jaMostrada(nullptr));
    };
    if (PRODUTO->LBLCODPROD.isEmpty())
        return atencao("FAVOR INFORMAR O CODIGO DO PRODUTO !");
    // A box that does not read as an amount is as good as empty, and so is a pasted
    // negative (the keys let no sign in).
    const auto lido = [](const QLineEdit *caixa) {
        const std::optional<texto::Dinheiro> v = occ::valorDigitado(caixa->text());
        return v && *v >= texto::Dinheiro() ? v : std::nullopt;
    };
    const std::optional<texto::Dinheiro> vFAT = lido(TXTvFAT);
    if (!vFAT)
        return atencao("FAVOR INFORMAR O VALOR DO FATURAMENTO !");
    const std::optional<texto::Dinheiro> vSERV = lido(TXTvSERV);
    if (!vSERV)
        return atencao("FAVOR INFORMAR O VALOR DO SERVIÇO !");
    const std::optional<texto::Dinheiro> vVDA = lido(TXTvVDA);
    if (!vVDA)
        return atencao("FAVOR INFORMAR O VALOR DE VENDA !");
    const std::optional<texto::Dinheiro> soma = texto::somarVerificado(*vVDA, *vSERV);
    if (!soma || *soma != *vFAT)
        return ui::Inconsistencia{QStringLiteral("POR FAVOR VERIFIQUE OS VALORES INFORMADO"), nullptr, QString()};
    if (passo() == u"305") {
        const std::optional<qint64> nr = db::chaveNumerica(LBLNR_CTRATO->text());
        const std::optional<qint64> codprod = db::chaveNumerica(PRODUTO->LBLCODPROD);
        if (nr && codprod && lerPreco(static_cast<qint32>(*nr), static_cast<qint32>(*codprod)))
            return ui::Inconsistencia{occ::mensagemPrecoCadastrado(), nullptr, QString()};
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_VALCTRATO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

} // namespace arv::compras
