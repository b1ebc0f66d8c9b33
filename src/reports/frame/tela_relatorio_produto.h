#pragma once

#include "parties/quadro_produto.h"
#include "reports/frame/tela_relatorio.h"

namespace arv::relatorios {

// The report frame with the product filter: the product looked up as typed or picked
// in the product finder, which knows the screen by its title; a product found or
// picked withdraws the result on screen, unless the screen says otherwise.
class TelaRelatorioProduto : public TelaRelatorio, public partes::QuadroProduto {
    Q_OBJECT

public:
    TelaRelatorioProduto(const DescricaoRelatorio &descricao, const partes::FormaProduto &forma,
                         const db::Sessao &sessao, QWidget *pai);
    ~TelaRelatorioProduto() override;

    // The product finder's hand-back.
    QString tituloProduto() const override;
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

protected:
    // Enter in a search box: the product typed looked up.
    void EXIBIR_TELA_PRODUTO();
    // A product typed was found and is shown: the result on screen is withdrawn
    // (a screen whose product narrows no list keeps it).
    virtual void produtoLocalizado() { ATUALIZAR_PESQUISA(); }
    // A product given up by a search that found nothing: withdrawn as a found one is.
    void produtoDescartado() override { ATUALIZAR_PESQUISA(); }
    // The product finder opened.
    void BTCSTPRODUTO_Click();
};

} // namespace arv::relatorios
