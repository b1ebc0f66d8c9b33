#pragma once

#include "core/db/sessao.h"
#include "parties/produto.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::compras {

// Our stand-in for the suite's stock screen: opened with a request's number and
// step, it adds the products picked in the product finder as the request's items.
class ESTOQUE_SOLICITACAO final : public QDialog, public partes::ReceptorProduto {
    Q_OBJECT

public:
    ESTOQUE_SOLICITACAO(const db::Sessao &sessao, qint32 nrPedido, qint32 pse, QWidget *pai = nullptr);

    QString tituloProduto() const override { return QStringLiteral("SOLICITA COMPRA"); }
    bool comercioSelecionado() const override { return true; }
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

    QLabel *LBLNRPEDIDO = nullptr;
    QPushButton *BTPRODUTO = nullptr;
    QLabel *LBLCODIGO = nullptr;
    QLabel *LBLCODPROD = nullptr;
    QLabel *LBLPRODUTO = nullptr;
    QLineEdit *TXTQTDE = nullptr;
    QComboBox *CMBSTATUS = nullptr;
    QPushButton *BTINCLUIR = nullptr;
    QPushButton *BTSAIR = nullptr;
    QLabel *LBLINCLUIDOS = nullptr;

    // Adds the product on screen as the next item; false (and the message shown) when refused.
    bool incluir();

private:
    void abrirProdutos();

    db::Sessao sessao_;
    qint32 nrPedido_ = 0;
    qint32 pse_ = 0;
    int incluidos_ = 0;
};

} // namespace arv::compras
