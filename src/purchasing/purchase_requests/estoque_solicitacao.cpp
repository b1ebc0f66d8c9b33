#include "purchasing/purchase_requests/estoque_solicitacao.h"

#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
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

using ui::nomeado;

ESTOQUE_SOLICITACAO::ESTOQUE_SOLICITACAO(const db::Sessao &sessao, qint32 nrPedido, qint32 pse, QWidget *pai)
    : QDialog(pai), sessao_(sessao), nrPedido_(nrPedido), pse_(pse)
{
    setObjectName(QStringLiteral("ESTOQUE_SOLICITACAO"));
    setWindowTitle(QStringLiteral("ESTOQUE - ITENS DA SOLICITAÇÃO DE COMPRA"));
    LBLNRPEDIDO = nomeado(new QLabel(QString::number(nrPedido), this), "LBLNRPEDIDO");
    BTPRODUTO = nomeado(new QPushButton(QStringLiteral("&Produto"), this), "BTPRODUTO");
    LBLCODIGO = nomeado(new QLabel(this), "LBLCODIGO");
    LBLCODPROD = nomeado(new QLabel(this), "LBLCODPROD");
    LBLPRODUTO = nomeado(new QLabel(this), "LBLPRODUTO");
    TXTQTDE = nomeado(new QLineEdit(this), "TXTQTDE");
    TXTQTDE->setMaxLength(12);
    ui::filtros::somenteValor(TXTQTDE);
    CMBSTATUS = nomeado(new QComboBox(this), "CMBSTATUS");
    CMBSTATUS->addItems({QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")});
    BTINCLUIR = nomeado(new QPushButton(QStringLiteral("&Incluir"), this), "BTINCLUIR");
    BTSAIR = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BTSAIR");
    LBLINCLUIDOS = nomeado(new QLabel(this), "LBLINCLUIDOS");
    for (QLabel *l : {LBLCODIGO, LBLCODPROD, LBLPRODUTO}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(80);
    }
    for (QPushButton *b : {BTPRODUTO, BTINCLUIR, BTSAIR})
        b->setAutoDefault(false);

    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("SCPRA")), 0, 0);
    g->addWidget(LBLNRPEDIDO, 0, 1);
    g->addWidget(BTPRODUTO, 1, 0);
    g->addWidget(LBLCODIGO, 1, 1);
    g->addWidget(LBLCODPROD, 1, 2);
    g->addWidget(LBLPRODUTO, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("QTDE")), 3, 0);
    g->addWidget(TXTQTDE, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("STATUS")), 3, 2);
    g->addWidget(CMBSTATUS, 3, 3);
    g->addWidget(LBLINCLUIDOS, 4, 0, 1, 2);
    g->addWidget(BTINCLUIR, 4, 2);
    g->addWidget(BTSAIR, 4, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    connect(BTPRODUTO, &QPushButton::clicked, this, &ESTOQUE_SOLICITACAO::abrirProdutos);
    connect(BTINCLUIR, &QPushButton::clicked, this, [this] { incluir(); });
    connect(BTSAIR, &QPushButton::clicked, this, &QDialog::close);
}

void ESTOQUE_SOLICITACAO::abrirProdutos()
{
    auto *finder = new partes::SIS_FRMACESSO_CSTPRODUTO(sessao_, this, this);
    finder->setAttribute(Qt::WA_DeleteOnClose);
    finder->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(finder);
}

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
    if (!ui::aceitar(adicionarItem(sessao_, nrPedido_, LBLCODPROD->text().toInt(), TXTQTDE->text(),
                                   CMBSTATUS->currentText()),
                     this))
        return false;
    ++incluidos_;
    LBLINCLUIDOS->setText(QStringLiteral("ITENS INCLUIDOS: %1").arg(incluidos_));
    for (QLabel *l : {LBLCODIGO, LBLCODPROD, LBLPRODUTO})
        l->clear();
    TXTQTDE->clear();
    Q_UNUSED(pse_);
    return true;
}

} // namespace arv::compras
