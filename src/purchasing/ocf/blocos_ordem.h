#pragma once

class QFormLayout;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

namespace arv::db {
class Linha;
}

namespace arv::ui {
class Grade;
}

// What the order screens show alike: the supplier-order approval, its viewer and
// its maintenance, and the customer-order viewer. A screen derives from a block
// publicly, so the labels keep their names on the screen.
namespace arv::compras {

// The party of an order (tab "Razão Social"): the kind beside the name, the
// address, phones and e-mail, and the documents under their captions.
class RazaoOrdem {
public:
    // The labels, children of tela until the screen lays them out; the kind
    // caption starts as tipo.
    RazaoOrdem(QWidget *tela, const QString &tipo);

    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLEMAIL;
    QLabel *const LBLMOSTRARG;
    QLabel *const LBLIERG;
    QLabel *const LBLMOSTRACPF;
    QLabel *const LBLCNPJCPF;

    // The kind beside the name, then the address down to the postal code.
    void linhasEndereco(QFormLayout *f) const;
    // The rest as the supplier-order screens have it: phones, e-mail, the contact
    // (when the screen shows one), the class, the documents.
    void linhasFornecedor(QFormLayout *f, QLabel *contato, QLabel *classe) const;
    // The name (a branch's own name for a branch), the address, the phones and the
    // e-mail from the order's row; the kind and the documents are each screen's.
    void mostrarEndereco(const db::Linha &l);
};

// The supplier order behind an OCF (tab "PCFOR"): its number, kind of purchase
// and stock, who issued it, and the supplier's own order.
class PedidoFornecedor {
public:
    explicit PedidoFornecedor(QWidget *tela);

    QLabel *const LBLNRPCFOR;
    QLabel *const LBLTIPOCOMPRA;
    QLabel *const LBLTIPODEESTOQUE;
    QLabel *const LBLPCFOR_EMITOPOR;
    QLabel *const LBLVENDEDOR;
    QLabel *const LBLPEDIDOFORN;
    QLabel *const LBLDTPEDFORN;
    QLabel *const LBLPRAZOVAL;
    QLabel *const LBLDATAVALIDADE;
    QLabel *const LBLPRAZO;
    QLabel *const LBLDTPRAZO;
    QLabel *const LBLOBSERVACAO;

    // The supplier's own order (FRADADOSPEDIDOFOR): seller, number, date, its
    // validity, the delivery term and the notes under legendaObservacao. The
    // validity and the delivery term show the same term and date.
    QGroupBox *quadroPedido(QWidget *pai, const QString &legendaObservacao) const;
    // Every label from the row of the viewer's and the maintenance's order query.
    void mostrarPedido(const db::Linha &l);
};

// The OCF's number, text, validity and values as the viewer's and the maintenance's
// order query gives them; each screen names and places these labels its own way.
struct ValoresOcf {
    QLabel *numero;
    QLabel *ocf;
    QLabel *validade;
    QLabel *total;
    QLabel *produtos;
    QLabel *transporte;
    QLabel *outros;
};
void mostrarValores(const ValoresOcf &v, const db::Linha &l);

// An order's items: the item and unit counts over the grid, laid out in onde.
void montarItens(QWidget *onde, QLabel *itens, QLabel *subitens, ui::Grade *grade);

} // namespace arv::compras
