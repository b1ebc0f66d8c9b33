// The billing query's product filter (the compact form of the shared one): a product
// looked up by its code, name or a customer's part number, or picked in the product
// finder, shown in place of the search until it is erased.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "reports/billing/faturamento_procedimentos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTBUSCA_Click(QRadioButton *opcao)
{
    QuadroProduto::OPTBUSCA_Click(opcao);
    // The code search puts its box first for Tab.
    if (opcao == OPTBUSCA_CODIGO)
        ui::primeiroNaTabulacao(TXTCODPECA);
    // The cursor waits in the box of the search chosen.
    if (isVisible())
        (opcao == OPTBUSCA_CODIGO ? TXTCODPECA : TXTPNCLIENTE)->setFocus();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::produtoLocalizado()
{
    // The product narrows no list: the search is offered, the result on screen
    // stands, and the grouping by product is withdrawn.
    BTPESQUISAR->show();
    CHKAGRP_PRODUTO->hide();
    CHKAGRP_PRODUTO->setChecked(false);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::produtoDescartado()
{
    // With no product the grouping by product is offered again; the result stands.
    CHKAGRP_PRODUTO->show();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BTAPAGADOR_Click()
{
    // The product narrows no list: the result on screen stands.
    limparProduto();
    FRAPRODUTO->setVisible(faturamento::listaLe(lista(), faturamento::Filtro::Produto));
    CHKAGRP_PRODUTO->show();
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
