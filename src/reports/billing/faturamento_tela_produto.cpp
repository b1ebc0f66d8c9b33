// The billing query's product filter: a product looked up by its code, name or a
// customer's part number, or picked in the product finder, shown in place of the
// search until it is erased.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/ui/mensagens.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_procedimentos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;

namespace {

// Type size by the length of the text: up to 8, 9-10, 11-12, 13-20, 21-30 and over
// 30 characters; 0 keeps the size the label has.
void ajustarFonte(QLabel *l, const std::array<int, 6> &tamanhos)
{
    const qsizetype n = l->text().size();
    const int i = n <= 8 ? 0 : n <= 10 ? 1 : n <= 12 ? 2 : n <= 20 ? 3 : n <= 30 ? 4 : 5;
    if (tamanhos[static_cast<size_t>(i)] <= 0)
        return;
    QFont f = l->font();
    f.setPointSize(tamanhos[static_cast<size_t>(i)]);
    l->setFont(f);
}

} // namespace

bool FATLOG_FRMCSTESTREL_FATURAMENTO::comercioSelecionado() const
{
    return OPTTIPO_COMERCIO->isChecked();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::receberProduto(const partes::ProdutoEscolhido &produto, bool)
{
    LBLCODIGO->setText(produto.CODIGO);
    LBLCODPROD = produto.CODPROD;
    LBLPRODUTO->setText(produto.PRODUTO);
    LBLPNCLIENTE->setText(produto.PNCLIENTE);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    // The product filters the next search: the search comes back, the result on
    // screen is withdrawn.
    ATUALIZAR_PESQUISA();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTTIPO_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    FRAPRODUTO->setTitle(opcao == OPTTIPO_COMERCIO ? u"ESTOQUE"_s : u"PRODUTO"_s);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTBUSCA_Click(QRadioButton *opcao)
{
    opcao->setChecked(true);
    const bool codigo = opcao == OPTBUSCA_CODIGO;
    TXTCODPECA->setVisible(codigo);
    LBLMCSTCODIGO->setVisible(codigo);
    TXTPNCLIENTE->setVisible(!codigo);
    LBLMCSTPNPRODUTO->setVisible(!codigo);
    LBLMCSTPNPRODUTO->setText(opcao == OPTBUSCA_NOME ? u"PRODUTO"_s : u"PN CLIENTE"_s);
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    FRATIPODEESTOQUE->show();
    if (!isVisible())
        return;
    if (codigo)
        TXTCODPECA->setFocus();
    else
        TXTPNCLIENTE->setFocus();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::EXIBIR_TELA_PRODUTO()
{
    using faturamento::BuscaProduto;
    const BuscaProduto busca = OPTBUSCA_CODIGO->isChecked() ? BuscaProduto::Codigo
                               : OPTBUSCA_NOME->isChecked() ? BuscaProduto::Nome
                                                            : BuscaProduto::PnCliente;
    const QString texto = busca == BuscaProduto::Codigo ? TXTCODPECA->text() : TXTPNCLIENTE->text();
    const std::optional<faturamento::ProdutoLocalizado> produto =
        faturamento::localizarProduto(busca, texto, OPTTIPO_COMERCIO->isChecked());
    if (!produto) {
        FRAPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
        ui::MSG(busca == BuscaProduto::Codigo ? u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s
                : busca == BuscaProduto::Nome ? u"NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"_s
                                              : u"NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"_s,
                QString(), this);
        return;
    }
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->show();
    LBLCODPROD = produto->CODPROD;
    LBLCODIGO->setText(produto->CODIGO);
    LBLPRODUTO->setText(produto->NOME_PRODUTO);
    LBLPNCLIENTE->setText(produto->PN_CLIENTE);
    if (!produto->NOME_PRODUTO.isEmpty())
        ajustarFonte(LBLPRODUTO, {24, 24, 20, 20, 18, 8});
    if (!produto->PN_CLIENTE.isEmpty())
        ajustarFonte(LBLPNCLIENTE, {24, 18, 18, 10, 10, 0});
    ATUALIZAR_PESQUISA();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BTCSTPRODUTO_Click()
{
    partes::abrirSisFrmAcessoCstProduto(sessao(), *this, this);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BTAPAGADOR_Click()
{
    const bool havia = !LBLCODPROD.isEmpty();
    LBLCODPROD.clear();
    for (QLabel *l : {LBLCODIGO, LBLPRODUTO, LBLPNCLIENTE})
        l->clear();
    TXTCODPECA->clear();
    TXTPNCLIENTE->clear();
    FRAPRODUTO->setVisible(faturamento::listaLe(lista(), faturamento::Filtro::Produto));
    FRAPRODUTO_SELECIONADO->hide();
    if (havia)
        ATUALIZAR_PESQUISA();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::ligarProduto()
{
    aoClicarBotao(OPTBUSCA_CODIGO, p::OPTBUSCA_CODIGO_Click, u"OPTBUSCA_CODIGO_Click"_s,
                  [this] { OPTBUSCA_Click(OPTBUSCA_CODIGO); });
    aoClicarBotao(OPTBUSCA_NOME, p::OPTBUSCA_NOME_Click, u"OPTBUSCA_NOME_Click"_s,
                  [this] { OPTBUSCA_Click(OPTBUSCA_NOME); });
    aoClicarBotao(OPTBUSCA_PNCLIENTE, p::OPTBUSCA_PNCLIENTE_Click, u"OPTBUSCA_PNCLIENTE_Click"_s,
                  [this] { OPTBUSCA_Click(OPTBUSCA_PNCLIENTE); });
    aoClicarBotao(OPTTIPO_COMERCIO, p::OPTTIPO_COMERCIO_Click, u"OPTTIPO_COMERCIO_Click"_s,
                  [this] { OPTTIPO_Click(OPTTIPO_COMERCIO); });
    aoClicarBotao(OPTTIPO_SERVICO, p::OPTTIPO_SERVICO_Click, u"OPTTIPO_SERVICO_Click"_s,
                  [this] { OPTTIPO_Click(OPTTIPO_SERVICO); });
    // Enter looks the text up; the code box takes no "," or ".", the other box no ",".
    for (QLineEdit *c : {TXTCODPECA, TXTPNCLIENTE})
        aoEnter(c, p::EXIBIR_TELA_PRODUTO, u"EXIBIR_TELA_PRODUTO"_s, [this] { EXIBIR_TELA_PRODUTO(); });
    aoRotulo(LBLMCSTCODIGO, p::LBLMCSTCODIGO_Click, u"LBLMCSTCODIGO_Click"_s, [this] { TXTCODPECA->clear(); });
    aoClicarBotao(BTCSTPRODUTO, p::BTCSTPRODUTO_Click, u"BTCSTPRODUTO_Click"_s, [this] { BTCSTPRODUTO_Click(); });
    aoClicarBotao(BTAPAGADOR, p::BTAPAGADOR_Click, u"BTAPAGADOR_Click"_s, [this] { BTAPAGADOR_Click(); });
}

} // namespace arv::relatorios
