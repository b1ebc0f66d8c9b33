/*
 * Joins the report frame to the product filter and gives a product two ways in: typed text looked
 * up by the filter, or a choice handed back by the finder.
 */
#include "reports/frame/tela_relatorio_produto.h"

#include "parties/sis_frmacesso_cstproduto.h"

namespace arv::relatorios {

TelaRelatorioProduto::TelaRelatorioProduto(const DescricaoRelatorio &descricao, const partes::FormaProduto &forma,
                                           const db::Sessao &sessao, QWidget *pai)
    : TelaRelatorio(descricao, sessao, pai), partes::QuadroProduto(this, forma)
{
}

TelaRelatorioProduto::~TelaRelatorioProduto() = default;

QString TelaRelatorioProduto::tituloProduto() const
{
    return descricao().titulo;
}

void TelaRelatorioProduto::receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar)
{
    // Shown first, so ATUALIZAR_PESQUISA already finds the new product on screen.
    mostrarProduto(produto);
    if (mostrarPesquisar)
        ATUALIZAR_PESQUISA();
}

void TelaRelatorioProduto::EXIBIR_TELA_PRODUTO()
{
    // A failed lookup stops here, so produtoLocalizado runs only with a product found.
    if (!localizarProdutoDigitado(this))
        return;
    produtoLocalizado();
}

void TelaRelatorioProduto::BTCSTPRODUTO_Click()
{
    partes::abrirSisFrmAcessoCstProduto(sessao(), *this, this);
}

} // namespace arv::relatorios
