/*
 * Runs the dialog that adds products to an existing purchase request, one item at a time.
 * abrirProdutos opens the product finder with the dialog as receiver, and receberProduto puts the
 * choice into the labels. incluir reads the labels, quantity and status back, hands them to
 * adicionarItem and clears the product for the next one. Between those steps the labels are the
 * sole record of the chosen product.
 */
#include "purchasing/purchase_requests/estoque_solicitacao.h"

#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"
#include "parties/sis_frmacesso_cstproduto.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::compras {

namespace kit = ui::kit;

ESTOQUE_SOLICITACAO::ESTOQUE_SOLICITACAO(const db::Sessao &sessao, qint32 nrPedido, qint32 pse, QWidget *pai)
    : QDialog(pai), sessao_(sessao), nrPedido_(nrPedido), pse_(pse)
{
    setObjectName(QStringLiteral("ESTOQUE_SOLICITACAO"));
    setWindowTitle(QStringLiteral("ESTOQUE - ITENS DA SOLICITAÇÃO DE COMPRA"));
    LBLNRPEDIDO = kit::legenda(this, QString::number(nrPedido), "LBLNRPEDIDO");
    BTPRODUTO = kit::botao(this, "BTPRODUTO", QStringLiteral("&Produto"));
    // The chosen product in sunken panels, as the old value boxes.
    const kit::Rotulo campo{.moldura = kit::Moldura::Afundada, .largura = 80};
    LBLCODIGO = kit::valor(this, "LBLCODIGO", campo);
    LBLCODPROD = kit::valor(this, "LBLCODPROD", campo);
    LBLPRODUTO = kit::valor(this, "LBLPRODUTO", campo);
    TXTQTDE = kit::caixa(this, "TXTQTDE");
    TXTQTDE->setMaxLength(12);
    ui::filtros::somenteValor(TXTQTDE);
    CMBSTATUS = kit::lista(this, "CMBSTATUS");
    // The chosen text itself is passed to adicionarItem, so rewording an entry changes what is
    // sent.
    CMBSTATUS->addItems({QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")});
    BTINCLUIR = kit::botao(this, "BTINCLUIR", QStringLiteral("&Incluir"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    LBLINCLUIDOS = kit::rotulo(this, "LBLINCLUIDOS");

    auto *g = new QGridLayout(this);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("SCPRA")), 0, 0);
    g->addWidget(LBLNRPEDIDO, 0, 1);
    g->addWidget(BTPRODUTO, 1, 0);
    g->addWidget(LBLCODIGO, 1, 1);
    g->addWidget(LBLCODPROD, 1, 2);
    g->addWidget(LBLPRODUTO, 2, 0, 1, 4);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("QTDE")), 3, 0);
    g->addWidget(TXTQTDE, 3, 1);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("STATUS")), 3, 2);
    g->addWidget(CMBSTATUS, 3, 3);
    g->addWidget(LBLINCLUIDOS, 4, 0, 1, 2);
    g->addWidget(BTINCLUIR, 4, 2);
    g->addWidget(BTSAIR, 4, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    connect(BTPRODUTO, &QPushButton::clicked, this, &ESTOQUE_SOLICITACAO::abrirProdutos);
    // The button drops the result of incluir, which has already shown its message; the return
    // value serves direct callers.
    connect(BTINCLUIR, &QPushButton::clicked, this, [this] { incluir(); });
    connect(BTSAIR, &QPushButton::clicked, this, &QDialog::close);
}

void ESTOQUE_SOLICITACAO::abrirProdutos()
{
    // The dialog is passed twice, as receiver of the chosen product and as parent window.
    auto *finder = new partes::SIS_FRMACESSO_CSTPRODUTO(sessao_, this, this);
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(finder);
}

// Quantity and status are left alone, so choosing another product keeps what was typed. Focus
// moves to the quantity, the next thing to fill in.
void ESTOQUE_SOLICITACAO::receberProduto(const partes::ProdutoEscolhido &produto, bool)
{
    LBLCODIGO->setText(produto.CODIGO);
    LBLCODPROD->setText(produto.CODPROD);
    LBLPRODUTO->setText(produto.PRODUTO);
    TXTQTDE->setFocus();
}

bool ESTOQUE_SOLICITACAO::incluir()
{
    if (LBLCODPROD->text().isEmpty()) {
        ui::MSG(QStringLiteral("SELECIONE O PRODUTO"), QString(), this);
        return false;
    }
    if (TXTQTDE->text().isEmpty()) {
        ui::MSG(QStringLiteral("INFORME A QUANTIDADE"), QString(), this);
        return false;
    }
    // The quantity goes on as typed text. When the item is refused, the fields stay filled in so
    // that the user can correct them and try again.
    if (!ui::aceitar(adicionarItem(sessao_, nrPedido_, LBLCODPROD->text().toInt(), TXTQTDE->text(),
                                   CMBSTATUS->currentText()),
                     this))
        return false;
    // Counts the items accepted since this dialog was opened, not those the request already had.
    ++incluidos_;
    LBLINCLUIDOS->setText(QStringLiteral("ITENS INCLUIDOS: %1").arg(incluidos_));
    // With the product cleared, a second click on Incluir stops at the first check instead of
    // adding the same item twice. The status stays for the next item.
    for (QLabel *l : {LBLCODIGO, LBLCODPROD, LBLPRODUTO})
        l->clear();
    TXTQTDE->clear();
    Q_UNUSED(pse_);
    return true;
}

} // namespace arv::compras
