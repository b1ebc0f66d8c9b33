// The order screen's handlers: the customer and its contracts, the header's
// fields, the product and family of an item with its contract price, and the
// saves (header, item, conclusion, abort, contract price).
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_acoes_extras.h"

#include "checks/pedidos.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/ledger/cheque_captura.h"
#include "finance/openers/aberturas.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/lista_contratos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::compras {

using namespace occ;

namespace {

constexpr int kAbaItem = 1;
constexpr int kAbaProdutos = 4;

void campo(QLabel *l, const db::Campo &c)
{
    l->setText(c.value_or(QString()));
}

void tamanhoDaFonte(QLabel *l, int pontos)
{
    QFont f = l->font();
    f.setPointSize(pontos);
    l->setFont(f);
}

QString dinheiroOuVazio(const std::optional<texto::Dinheiro> &d)
{
    return d ? d->formatar() : QString();
}

} // namespace

// ---- Customer ----

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::LIMPAR_CLIENTE()
{
    LBLCRS.clear();
    for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLEMAIL, LBLNUMERO,
                      LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
        l->clear();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::GRIDRAZAO_Click(const partes::ParteEncontrada &parte)
{
    if (FRAOPCSTRAZAO->opcao() == partes::OpcoesPesquisaPartes::Opcao::Nome && PESQUISA->FRAGRID->texto().isEmpty())
        return;
    LBLCRS = QString::number(parte.CRS);
    guardar(78, QStringLiteral("MOSTRAR_RAZAO"), [this] { MOSTRAR_RAZAO(); });
    BTCANCELAR->show();
    BTCARREGARRAZAO->show();
    LBLAJUDA->setText(QStringLiteral("VERIFIQUE SE OS DADOS DO CLIENTE ESTAO CORRETOS , EM SEGUIDA TECLE SELECIONAR "
                                     "RAZAO PARA INICIAR O PROCESSO,SE DESEJAR SELECIONAR OUTRO CLIENTE ,TECLE NO "
                                     "LABEL VERDE COM O NOME DO CLIENTE"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MOSTRAR_RAZAO()
{
    const std::optional<ClienteExibido> c = lerCliente(LBLCRS.toInt(), passo());
    if (!c) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
        // A customer gone since the finder listed it: nothing of the customer
        // shown before stays under its code; without an order-form kind no
        // order is started for it.
        for (QLabel *l : {LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                          LBLTELEFONE, LBLUFDESTINO, LBLEMAIL, LBLddd, LBLCEP, LBLCLASSE, LBLIERG, LBLCNPJCPF,
                          LBLCONTATO_PRINCIPAL})
            l->clear();
        LBLcPARTN.clear();
        LBLTFOP.clear();
        LBLCMZ.clear();
    } else {
        LBLTIPORAZAO->show();
        // A type the type table lacks names nothing: not the customer shown before.
        LBLTIPORAZAO->setText(c->TIPO_RS.value_or(QString()));
        LBLRAZAOSOCIAL->setText(!c->RAZAO_SOCIAL ? QString()
                                : c->CADASTRO.value_or(QString()) == u"FILIAL" ? c->NOME_FILIAL.value_or(QString())
                                                                               : *c->RAZAO_SOCIAL);
        campo(LBLENDERECO, c->ENDERECO);
        campo(LBLNUMERO, c->NUMERO);
        campo(LBLCOMPLEMENTO, c->COMPLEMENTO);
        campo(LBLBAIRRO, c->BAIRRO);
        campo(LBLCIDADE, c->CIDADE);
        campo(LBLTELEFONE, c->TELEFONE);
        campo(LBLUFDESTINO, c->UF);
        campo(LBLEMAIL, c->EMAIL);
        campo(LBLddd, c->DDD);
        campo(LBLCEP, c->CEP);
        campo(LBLCLASSE, c->CLASSE);
        // The finder's document box takes the customer's document too; a class
        // other than a person's or a company's leaves labels and boxes as they were.
        const QString classe = c->CLASSE.value_or(QString());
        if (classe.isEmpty()) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (classe == u"F") {
            LBLIERG->show();
            LBLCNPJCPF->show();
            campo(LBLIERG, c->RG);
            campo(LBLCNPJCPF, c->CPF);
            FRAOPCSTRAZAO->MSKCPF->setText(c->CPF ? *c->CPF : ui::mascara::CPF.toString());
        } else if (classe == u"J") {
            LBLIERG->show();
            LBLCNPJCPF->show();
            campo(LBLIERG, c->IE);
            campo(LBLCNPJCPF, c->CNPJ);
            FRAOPCSTRAZAO->MSKCNPJ->setText(c->CNPJ ? *c->CNPJ : ui::mascara::CNPJ.toString());
        }
        campo(LBLCONTATO_PRINCIPAL, c->CONTATO_PRINCIPAL);
        LBLcPARTN = c->cPARTN.value_or(QString());
        LBLTFOP = c->TFOP.value_or(QString());
        LBLCMZ = c->CMZ.value_or(QString());
    }
    GRIDRAZAO->hide();
    PESQUISA->hide();
    FRAOPCSTRAZAO->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BTCARREGARRAZAO_Click()
{
    // A customer whose finance record says neither "by product" nor "by family"
    // cannot be given items: it is refused here, before any order exists.
    if (LBLTFOP != u"1" && LBLTFOP != u"2") {
        ui::MSG(QStringLiteral("O CLIENTE NÃO TEM A FORMA DE PEDIDO (POR PRODUTO OU POR FAMILIA) NO SEU CADASTRO "
                               "FINANCEIRO ,FAVOR VERIFICAR"),
                QString(), this);
        return;
    }
    reiniciarEm(CADASTRAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::LBLRAZAOSOCIAL_Click()
{
    LIMPAR_CLIENTE();
    PESQUISA->FRAGRID->limpar();
    PESQUISA->show();
    reiniciarEm(SELECIONANDO_RAZAO);
}

// ---- Contracts ----

namespace {

bool contratoDaListaVivo(const QString &texto)
{
    const std::optional<qint64> nr = db::chaveNumerica(texto);
    return nr && *nr > 0 && *nr <= INT32_MAX && contratoVivo(static_cast<qint32>(*nr));
}

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CARREGAR_GRIDCONTRATO()
{
    guardar(40, QStringLiteral("CARREGAR_GRIDCONTRATO"), [this] {
        precos::ajustarGradeContratos(GRIDDADOS, precos::LeiauteContratos::Inicio);
        const std::vector<QStringList> linhas = listarContratos(LBLCRS.toInt(), passo());
        if (linhas.empty()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM CONTRATO EM ANDAMENTO"), QString(), this);
            return;
        }
        GRIDDADOS->adicionarLinhas(linhas);
        GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
        LBLAJUDA->setText(QStringLiteral(
            "DE UM DUPLO CLICK NA GRID PARA SELECIONAR O CONTRATO OU TECLE CANCELAR PARA CANCELAR O PROCESSO"));
        GRIDDADOS->show();
        TABDETALHE->hide();
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (LBLPROCESSO != CADASTRAR || linha < 1 || GRIDDADOS->linhasDados() < 1)
        return;
    // A contract deleted elsewhere since the list was read is told and not chosen:
    // the order would be saved under it, with the gone contract's terms.
    if (!contratoDaListaVivo(GRIDDADOS->texto(linha, 0))) {
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    LBLNR_CTRATO->setText(GRIDDADOS->texto(linha, 0));
    reiniciarEm(ui::modo::SEL);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBCONTRATO_Click()
{
    // The same for the price registration's list: no price goes under a gone contract.
    if (CMBCONTRATO->currentIndex() >= 0 && !contratoVivo(CMBCONTRATO->currentData().toInt())) {
        CMBCONTRATO->setCurrentIndex(-1);
        LBLNR_CTRATO->clear();
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    LBLNR_CTRATO->setText(CMBCONTRATO->currentIndex() < 0 ? QString()
                                                          : QString::number(CMBCONTRATO->currentData().toInt()));
}

// ---- Header ----

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::TXTOCC_LostFocus()
{
    // The box takes typing only while a contract is chosen. Left in another mode, it
    // was the screen that moved on, as item entry locks it after the save: the number
    // is the saved order's own, and checked again it would be refused and emptied.
    if (LBLPROCESSO != ui::modo::SEL || TXTOCC->text().isEmpty())
        return;
    if (LBLCRS.isEmpty()) {
        // No customer, no number to check: the finder comes first.
        TXTOCC->clear();
        return;
    }
    if (!ui::aceitar(verificacoes::CONSISTIR_OCC(TXTOCC->text(), LBLCRS.toInt()), this)) {
        TXTOCC->clear();
        TXTOCC->setFocus();
        return;
    }
    BtSalvar->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBCOMPRADOR_Click()
{
    if (CMBCOMPRADOR->currentIndex() >= 0)
        LBLcCprCli = QString::number(CMBCOMPRADOR->currentData().toInt());
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::modoEscolhidoGuardado()
{
    guardar(58, QStringLiteral("CMBMODOOC_Click"), [this] { CMBMODOOC_Click(); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBMODOOC_Click()
{
    const QString modo = CMBMODOOC->currentText();
    if (modo == u"SERVIÇO") {
        CMBPARTN->clear();
        for (const QString &p : partnsServico())
            CMBPARTN->addItem(p);
        CMBPARTN->setCurrentIndex(-1);
    } else if (modo == u"VENDA")
        ui::PREENCHER_COMBO(CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"), QStringLiteral("PARTN"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBCONTA_Click()
{
    if (CMBCONTA->currentIndex() < 0)
        return;
    const QVariant codigo = CMBCONTA->currentData();
    LBLcCSP = QString::number(codigo.isValid() ? codigo.toInt() : codigoEstatistica(CMBCONTA->currentText()));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBMODFRETE_Click()
{
    if (CMBMODFRETE->currentIndex() < 0)
        return;
    // Another modality drops the kind and the carrier of the last one: the carrier
    // is hidden now, and the save must not store it unseen.
    LBLcFRETE.clear();
    LBLcTP.clear();
    LBLModFrete = QString::number(CMBMODFRETE->currentData().toInt());
    if (LBLModFrete == u"9") {
        LBLTRANSPORTADORA->setText(QStringLiteral("CLIENTE RETIRA"));
        LBLTRANSPORTADORA->show();
        LBLMTRANSPORTADORA->show();
        LBLMFRETE->hide();
        CMBFRETE->hide();
        LBLVLTRANSPORTE->setText(QStringLiteral("0,00"));
        return;
    }
    LBLMFRETE->show();
    CMBFRETE->show();
    LBLTRANSPORTADORA->hide();
    LBLMTRANSPORTADORA->hide();
    CMBFRETE->clear();
    for (const auto &[codigo, nome] : tiposFrete())
        CMBFRETE->addItem(nome, codigo);
    CMBFRETE->setCurrentIndex(-1);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::codigosDaCobranca()
{
    const cadastros::EscolhaOperacao &e = OPFI->escolha();
    LBLtOpfi = e.tOPFI ? QString::number(e.tOPFI) : QString();
    LBLfOpfi = e.fOPFI ? QString::number(e.fOPFI) : QString();
    LBLOPFI = e.OPFI ? QString::number(e.OPFI) : QString();
    LBLTPAR->setText(QString::number(e.parcelas));
}

// After the chain has followed the type: where the due date comes from. It is
// counted from the session date; a type left for another gives the box back.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::tipoDeCobranca(qint32 t)
{
    FRAOPFI_VENCTO->setEnabled(true);
    MSKDT_VCTO->setEnabled(true);
    const QDate hoje = sessao().data;
    auto vencimento = [this](const QDate &d, bool editavel) {
        MSKDT_VCTO->setText(texto::FORMATAR_DATA(d));
        MSKDT_VCTO->setEnabled(editavel);
    };
    switch (t) {
    case 1: CMBFORMA_OPFI->setFocus(Qt::OtherFocusReason); break;
    case 2:
        vencimento(hoje, true);
        FRAOPFI_VENCTO->setEnabled(false);
        break;
    case 3: break;
    case 4: vencimento(hoje.addDays(30), false); break;
    case 8: vencimento(hoje.addDays(7), false); break;
    case 16: vencimento(hoje, false); break;
    default: vencimento(hoje, true); break;
    }
}

// A form of type 1 dates the payment by its term's days (none for the typed-date form).
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::formaDeCobranca()
{
    const cadastros::EscolhaOperacao &e = OPFI->escolha();
    if (e.tOPFI != 1 || e.fOPFI == 0)
        return;
    const int dias = e.dias.empty() ? 0 : e.dias.front();
    MSKDT_VCTO->setText(texto::FORMATAR_DATA(sessao().data.addDays(dias)));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MSKDT_VCTO_LostFocus()
{
    if (ui::CONSISTIR_DATA(MSKDT_VCTO->texto()))
        return;
    ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
    MSKDT_VCTO->setText(ui::mascara::DATA.toString());
}

// The order date and the validity: an empty box is no date to check; the focus stays where it went.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::dataAoSair(ui::CaixaMascara *caixa)
{
    if (caixa->texto() == ui::mascara::DATA || ui::CONSISTIR_DATA(caixa->texto()))
        return;
    ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
    caixa->setText(ui::mascara::DATA.toString());
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::operacaoEscolhida(qint32 op)
{
    codigosDaCobranca();
    if (OPFI->escolha().tOPFI == 3) {
        OPFI->CMBPRAZO_OPFI->show();
    } else if (op == 10 || op == 11 || op == 12 || op == 15) {
        CMBTIPO_CONTA->clear();
        CMBTIPO_CONTA->addItem(QStringLiteral("CONTA CORRENTE"));
        CMBTIPO_CONTA->setEnabled(false);
        CMBCTACORRENTE->clear();
        for (const auto &[codigo, nome] : contasCorrentes())
            CMBCTACORRENTE->addItem(nome, codigo);
        // The refilled list shows the account the order holds; one it no longer
        // offers is dropped, so that the save stores no account the list hides.
        CMBCTACORRENTE->setCurrentIndex(LBLcCTA.isEmpty() ? -1 : CMBCTACORRENTE->findData(LBLcCTA.toInt()));
        if (CMBCTACORRENTE->currentIndex() < 0)
            LBLcCTA.clear();
        FRACONTA_MOVIMENTO_CORRENTE->hide();
        FRACONTA_MOVIMENTO->show();
    } else if (op == 6) {
        // The cheque capture in its starting mode: nothing handed over, not even a
        // title (the last one handed stays), nothing read back.
        tesouraria::PedidoCheque pedido;
        pedido.modo = tesouraria::ModoCheque::Iniciar;
        aberturas::capturarCheque(sessao(), pedido, this);
    }
    // The bank-slip frame stays as the contract's display left it: the operation
    // chosen afterwards neither shows nor hides it.
    BtSalvar->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBCTACORRENTE_Click()
{
    if (CMBCTACORRENTE->currentIndex() < 0)
        return;
    LBLcCTA = QString::number(CMBCTACORRENTE->currentData().toInt());
    guardar(QStringLiteral("F-0193-00105"), QStringLiteral("MOSTRAR_FRACONTA_CORRENTE "),
            [this] { MOSTRAR_FRACONTA_CORRENTE(); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::MOSTRAR_FRACONTA_CORRENTE()
{
    if (const auto conta = lancamentos::contaExibida(LBLcCTA.toInt())) {
        LBLNOMECTA_CORRENTE->setText(conta->nomeConta);
        LBLAGENCIA->setText(conta->agencia);
        LBLFANTASIABCO->setText(conta->banco);
    } else {
        // An account deleted since the list was filled chooses none: the account
        // shown before must not stand beside its key.
        LBLcCTA.clear();
        for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO})
            l->clear();
    }
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::LBLNOMECTA_CORRENTE_Click()
{
    if (CMBCTACORRENTE->count() == 0)
        for (const auto &[codigo, nome] : contasCorrentes())
            CMBCTACORRENTE->addItem(nome, codigo);
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    FRACONTA_MOVIMENTO->show();
}

// ---- Product, family and price ----

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::OPTBUSCA_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    FRATIPODEESTOQUE->show();
    const bool codigo = opcao == OPTBUSCA_CODIGO;
    LBLMCSTCODIGO->setVisible(codigo);
    TXTCODPECA->setVisible(codigo);
    LBLMCSTPNPRODUTO->setVisible(!codigo);
    TXTPNCLIENTE->setVisible(!codigo);
    LBLMCSTPNPRODUTO->setText(opcao == OPTBUSCA_PNCLIENTE ? QStringLiteral("PN CLIENTE") : QStringLiteral("PRODUTO"));
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    (codigo ? TXTCODPECA : TXTPNCLIENTE)->setFocus();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::OPTTIPO_Click(bool servico)
{
    (servico ? OPTTIPO_SERVICO : OPTTIPO_COMERCIO)->setChecked(true);
    FRAPRODUTO->setTitle(servico ? QStringLiteral("PRODUTO") : QStringLiteral("ESTOQUE"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::EXIBIR_TELA_PRODUTO()
{
    BuscaProduto busca = BuscaProduto::Codigo;
    QString texto = TXTCODPECA->text();
    if (OPTBUSCA_NOME->isChecked()) {
        busca = BuscaProduto::Nome;
        texto = TXTPNCLIENTE->text();
    } else if (OPTBUSCA_PNCLIENTE->isChecked()) {
        busca = BuscaProduto::PnCliente;
        texto = TXTPNCLIENTE->text();
    }
    const std::optional<qint32> partn =
        LBLcPARTN.isEmpty() ? std::nullopt : std::optional<qint32>(LBLcPARTN.toInt());
    const std::optional<ProdutoAchado> p = buscarProduto(busca, texto, OPTTIPO_SERVICO->isChecked(), partn);
    if (!p) {
        // The product found before no longer shows: kept, the item check would pass
        // and the item would take it.
        LBLCODPROD.clear();
        for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO})
            l->clear();
        FRAPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
        ui::MSG(busca == BuscaProduto::Codigo ? QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")
                : busca == BuscaProduto::Nome
                    ? QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")
                    : QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"),
                QString(), this);
        return;
    }
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    LBLCODPROD = p->CODPROD;
    LBLCODIGO->setText(p->CODIGO);
    LBLPRODUTO->setText(p->NOME_PRODUTO);
    LBLPNCLIENTE->setText(p->PN_CLIENTE);
    // The long texts shrink to fit their labels; a missing one leaves the size.
    const qsizetype nome = p->NOME_PRODUTO.size();
    const qsizetype pn = p->PN_CLIENTE.size();
    if (p->comNome)
        tamanhoDaFonte(LBLPRODUTO, nome <= 10 ? 24 : nome <= 20 ? 20 : nome <= 30 ? 18 : 8);
    if (p->comPn && pn <= 30)
        tamanhoDaFonte(LBLPNCLIENTE, pn <= 8 ? 24 : pn <= 12 ? 18 : 10);
    if (passo() == kPseServico) {
        guardar(31, QStringLiteral("EXIBIR_VALOROC"), [this] { EXIBIR_VALOROC(); });
        TXTQTDE->setFocus();
    } else if (passo() == kPseRma) {
        for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA})
            v->setText(texto::Dinheiro().formatar());
    } else if (passo() == kPseValorServico) {
        TXTvOC->setFocus();
    }
}

std::optional<PrecoContrato> FINANCEIRO_FRMORDEMDECOMPRA_OCC::precoDoContrato() const
{
    // The price of the order's own contract: another contract's price never prices it.
    const bool porFamilia = LBLTFOP == u"2";
    const QString codigo = porFamilia ? LBLcFamProd : LBLCODPROD;
    if (codigo.isEmpty() || LBLNR_CTRATO->text().isEmpty())
        return std::nullopt;
    return precoContrato(LBLNR_CTRATO->text().toInt(), porFamilia, codigo.toInt());
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::mostrarPreco(const PrecoContrato &p)
{
    TXTvOC->setText(dinheiroOuVazio(p.vFAT));
    TXTvSERV->setText(dinheiroOuVazio(p.vSERV));
    TXTvVDA->setText(dinheiroOuVazio(p.vVDA));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::EXIBIR_VALOROC()
{
    const std::optional<PrecoContrato> p = precoDoContrato();
    if (!p) {
        // A product without a price has none: not the prices of a product found
        // before it for the same item, which the disabled boxes could not undo.
        for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA})
            v->clear();
        ui::MSG(QStringLiteral("POR FAVOR CADASTRE O VALOR DO PRODUTO"), QString(), this);
        return;
    }
    mostrarPreco(*p);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BTAPAGADOR_Click()
{
    LBLCODPROD.clear();
    for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO})
        l->clear();
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    FRAPRODUTO->show();
    FRAPRODUTO_SELECIONADO->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BTCSTPRODUTO_Click()
{
    partes::abrirSisFrmAcessoCstProduto(sessao(), *this, this);
}

QString FINANCEIRO_FRMORDEMDECOMPRA_OCC::tituloProduto() const
{
    return QStringLiteral("OCC-ORDEM DE COMPRA");
}

bool FINANCEIRO_FRMORDEMDECOMPRA_OCC::comercioSelecionado() const
{
    return OPTTIPO_COMERCIO->isChecked();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::receberProduto(const partes::ProdutoEscolhido &produto, bool)
{
    LBLCODIGO->setText(produto.CODIGO);
    LBLCODPROD = produto.CODPROD;
    LBLPRODUTO->setText(produto.PRODUTO);
    LBLPNCLIENTE->setText(produto.PNCLIENTE);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    // The finder's product is not priced here; a service order's boxes, which take
    // defaults only, keep no price of a product found before it.
    if (passo() == kPseServico)
        for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA})
            v->clear();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CMBFAMILIA_PRODUTO_Click()
{
    const QString nome = CMBFAMILIA_PRODUTO->currentText();
    if (nome.isEmpty())
        return;
    LBLCODPROD.clear();
    FRAFAMILIA_PRODUTOS->show();
    FRAVALORES->show();
    BtConfirmar->show();
    const std::optional<FamiliaProduto> f = familiaPorNome(nome, LBLcPARTN.toInt());
    if (!f) {
        // A family gone since the list was filled leaves none chosen: neither the
        // earlier family nor a code of no family would then become the item's.
        LBLcFamProd.clear();
        LBLFAMILIA->clear();
        if (passo() == kPseServico)
            for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA})
                v->clear();
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA"), QString(), this);
        return;
    }
    LBLFAMILIA->setText(f->FAMILIA);
    LBLcFamProd = QString::number(f->cFamProd);
    if (passo() == kPseServico) {
        TXTvOC->setText(dinheiroOuVazio(f->vContrato));
        TXTvSERV->setText(dinheiroOuVazio(f->vContrato));
        TXTvVDA->setText(texto::Dinheiro().formatar());
        TXTQTDE->setFocus();
    } else if (passo() == kPseRma) {
        for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA})
            v->setText(texto::Dinheiro().formatar());
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::TXTvOC_Enter()
{
    if (LBLTIPOOC->text() == u"VENDA") {
        TXTvSERV->setText(QStringLiteral("0,00"));
        TXTvVDA->setText(TXTvOC->text());
        TXTvVDA->setFocus();
        return;
    }
    TXTvSERV->setFocus();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BTADICIONAR_Click()
{
    TABGERAL->setTabVisible(kAbaItem, true);
    FRACADASTRO->show();
    if (LBLTFOP != u"2") {
        FRAPRODUTO->show();
        FRAPRODUTO->setEnabled(true);
        FRAPRODUTO_SELECIONADO->hide();
    } else {
        FRAFAMILIA_PRODUTOS->show();
    }
    const bool servico = passo() == kPseServico || passo() == kPseRma;
    FRAQTDE->setVisible(servico || passo() == kPseVenda);
    FRAQTDE->setEnabled(true);
    FRAVALORES->show();
    FRAVALORES->setEnabled(!servico);
    BTADICIONAR->hide();
    BtConfirmar->show();
    CMBFAMILIA_PRODUTO->setCurrentIndex(-1);
    LBLcFamProd.clear();
    LBLFAMILIA->clear();
    LBLCODPROD.clear();
    // The search boxes too: the next product is looked for afresh.
    for (QLineEdit *c : {TXTvOC, TXTvSERV, TXTvVDA, TXTQTDE, TXTCODPECA, TXTPNCLIENTE, extras_->TXTVLORCA})
        c->clear();
    TABGERAL->setCurrentIndex(kAbaItem);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::CARREGAR_GRIDPEDIDO()
{
    guardar(61, QStringLiteral("CARREGAR_GRIDPEDIDO"), [this] {
        BTIMPRIMIR->hide();
        using A = ui::Grade::Alinhamento;
        const bool familia = LBLTFOP == u"2";
        const ui::Grade::Cabecalho colunas[] = {{u"ITEM", 600, A::CentroCentro},
                                                {u"IDpOCC", 800, A::EsquerdaCentro},
                                                {familia ? u"cFamProd" : u"CODIGO", 800, A::EsquerdaCentro},
                                                {familia ? u"FAMILIA" : u"PN CLIENTE", 2500, A::EsquerdaCentro},
                                                {familia ? u"NOME FAMILIA" : u"DESCRIÇÃO DO PRODUTO", 5000,
                                                 A::CentroCentro},
                                                {u"QTDE", 1200, A::CentroCentro},
                                                {u"VL.OC", 1200, A::CentroCentro},
                                                {u"VL.SERV", 1200, A::CentroCentro},
                                                {u"VL.VDA", 1200, A::CentroCentro}};
        GRIDRELDADOS->definirCabecalhos(colunas);
        if (!nrOccSalvo_)
            return;
        const GradeItens g = listarItens(*nrOccSalvo_, familia);
        if (!g.existe) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
            return;
        }
        GRIDRELDADOS->adicionarLinhas(g.linhas);
        // A grid that leaves items out still counts and totals the whole order: the
        // totals are read from the unit rows, not from the grid.
        LBLTOTALITEMS->setText(QString::number(g.itens));
        LBLTOTALSUBITEMS->clear();
        TOTALIZAR_PEDIDO();
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::TOTALIZAR_PEDIDO()
{
    if (!nrOccSalvo_)
        return;
    const TotaisOcc t = totaisOcc(*nrOccSalvo_);
    LBLvTotOC->setText(t.vTotOC.formatar());
    LBLvTotVDA->setText(t.vTotVDA.formatar());
    LBLvTotSERV->setText(t.vTotSERV.formatar());
    LBLvTotORCA->setText(t.vTotORCA.formatar());
    LBLvTotOUTROS->setText(t.vTotOUTROS.formatar());
    FRACONCLUIR->show();
}

// ---- Saves ----

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BtSalvar_Click()
{
    if (extras_->BtSalvar_Click())
        return;
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    const qint32 p = passo();
    if (p == kPseValorServico || p == kPseValorVenda) {
        ValorContrato v;
        v.NR_CTRATO = CMBCONTRATO->currentData().toInt();
        v.CODPROD = LBLCODPROD.toInt();
        v.PN_CLIENTE = LBLPNCLIENTE->text();
        v.CCSP = LBLcCSP;
        v.vFAT = *valorDigitado(TXTvOC->text());
        v.vVDA = *valorDigitado(TXTvVDA->text());
        v.vSERV = *valorDigitado(TXTvSERV->text());
        v.CUS = sessao().CUS;
        v.DT_EM = sessao().data;
        v.HR_EM = db::agora().time();
        // The writer fails under its own tag and name.
        bool gravado = false;
        guardar(26, QStringLiteral("GRAVAR_FIN_TABVALCONTRATO"), [&] {
            GRAVAR_FIN_TABVALCONTRATO(v);
            gravado = true;
        });
        if (gravado)
            BtCancelar_Click();
        return;
    }
    if ((p != kPseServico && p != kPseVenda && p != kPseRma) || LBLPROCESSO != ui::modo::SEL)
        return;
    CabecalhoOcc h;
    h.OCC = TXTOCC->text();
    h.IDtOCC = LBLIDtOCC.toInt();
    h.DT_OCC = texto::lerDataBrasil(MSKDATAOC->texto());
    h.DT_VAL = texto::lerDataBrasil(MSKDATAVALIDADE->texto());
    h.IDtRS = LBLIDtRS.isEmpty() ? 1 : LBLIDtRS.toInt();
    h.CRS = LBLCRS.toInt();
    h.CMZ = LBLCMZ;
    h.NR_CTRATO = LBLNR_CTRATO->text();
    h.cCprCli = LBLcCprCli;
    h.MODFRETE = LBLModFrete;
    h.CFRETE = LBLcFRETE;
    h.CTP = LBLcTP;
    h.fOPFI = LBLfOpfi;
    h.OPFI = LBLOPFI;
    h.cCTA = LBLcCTA;
    const QString boleto = CMBIMPRBOLETO->currentText();
    h.PR_BOL = boleto.isEmpty() ? QString() : boleto == u"IMPRIME" ? QStringLiteral("S") : QStringLiteral("N");
    h.CUS = sessao().CUS;
    h.DT_EM = sessao().data;
    h.HR_EM = db::agora().time();
    h.SPS = LBLSPS_NEW.toInt();
    const HeaderGravado g = gravarCabecalho(h);
    if (!g.veredito) {
        ui::aceitar(g.veredito, this);
        TXTOCC->setFocus();
        return;
    }
    nrOccSalvo_ = g.NR_OCC;
    reiniciarEm(ui::modo::INCLUIR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BtConfirmar_Click()
{
    LBLPROCESSO = ui::modo::INCLUIR.toString();
    if (!consistir())
        return;
    // Items go only to the order this screen saved in this run.
    if (!nrOccSalvo_) {
        ui::MSG(QStringLiteral("FAVOR SALVAR A ORDEM DE COMPRA ANTES DE INCLUIR OS ITEMS !"), QString(), this);
        return;
    }
    ATUALIZAR_STATUS_ARVENTIS();
    ItemOcc item;
    item.NR_OCC = *nrOccSalvo_;
    item.CODPROD = LBLTFOP == u"1" ? LBLCODPROD : QString();
    item.cFamProd = LBLTFOP == u"1" ? QString() : LBLcFamProd;
    item.PN_CLIENTE = LBLPNCLIENTE->text();
    // The checks let a service order's amounts and other steps' quantity be empty: null.
    item.vVDA = valorDigitado(TXTvVDA->text());
    item.vSERV = valorDigitado(TXTvSERV->text());
    item.vOC = valorDigitado(TXTvOC->text());
    if (!TXTQTDE->text().isEmpty())
        item.QTDE = TXTQTDE->text().toInt();
    item.SPS = LBLSPS_NEW.toInt();
    item.IDsOCC = LBLIDsOCC.isEmpty() ? 1 : LBLIDsOCC.toInt();
    item.comUnidades = passo() == kPseServico || passo() == kPseRma;
    CONFIRMAR_ITEM(item);
    BtConcluir->show();
    CARREGAR_GRIDPEDIDO();
    BTADICIONAR->setVisible(LBLTIOC != u"U");
    BtSalvar->hide();
    BtConfirmar->hide();
    TABGERAL->setTabVisible(kAbaItem, false);
    TABGERAL->setTabVisible(kAbaProdutos, true);
    FRAPEDIDO_PRODUTOS->show();
    FRAVALORES->show();
    TABGERAL->setCurrentIndex(kAbaProdutos);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BtConcluir_Click()
{
    LBLPROCESSO = CONCLUIR.toString();
    if (nrOccSalvo_)
        concluirOcc(*nrOccSalvo_, LBLSPS_NEW.isEmpty() ? std::nullopt : std::optional<qint32>(LBLSPS_NEW.toInt()));
    BtCancelar_Click();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::BtAbortar_Click()
{
    using M = ui::Mensagens;
    if (M::atual().mostrar(this, QStringLiteral("ATENÇÃO VOCE DESEJA REALMENTE ABORTAR ESTE PROCESSO"),
                           QStringLiteral("ATENÇÃO"), M::Icone::Nenhum, M::Botoes::OkCancelar)
        != M::Resposta::Ok)
        return;
    if (passo() != kPseServico && passo() != kPseVenda && passo() != kPseRma)
        return;
    if (nrOccSalvo_)
        abortarOcc(*nrOccSalvo_);
    BtCancelar_Click();
}

} // namespace arv::compras
