#pragma once

#include "parties/produto.h"

#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace arv::partes {

// The direct product search: by code, whole name or customer part number, of the
// kind chosen (commerce "E", service "S"); of several, the lowest key.
enum class BuscaProduto { Codigo, Nome, PnCliente };
struct ProdutoLocalizado {
    QString CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE;
    bool comNome = false, comPn = false; // the column held a value, even an empty one
};
std::optional<ProdutoLocalizado> localizarProduto(BuscaProduto busca, const QString &texto, bool comercio);

// How a screen shows the product filter: the search boxes' widths, the title over the
// product chosen, and the compact form (the search box beside its caption, the chosen
// product's values without captions).
struct FormaProduto {
    int maximoCodigo = 6;
    int maximoPnCliente = 25;
    QString tituloSelecionado{};
    bool compacta = false;
};

// The product filter of the search screens: the stock kind, the search by code, name
// or customer part number with the finder's button, and the product chosen in its
// place. A screen takes it as a base, so the controls keep the names they have on it;
// the screen lays the two frames out, wires their events and answers the finder.
class QuadroProduto : public ReceptorProduto {
public:
    QGroupBox *const FRAPRODUTO;
    QRadioButton *const OPTTIPO_COMERCIO;
    QRadioButton *const OPTTIPO_SERVICO;
    QRadioButton *const OPTBUSCA_CODIGO;
    QRadioButton *const OPTBUSCA_NOME;
    QRadioButton *const OPTBUSCA_PNCLIENTE;
    QLineEdit *const TXTCODPECA;
    QLineEdit *const TXTPNCLIENTE;
    QLabel *const LBLMCSTCODIGO;
    QLabel *const LBLMCSTPNPRODUTO;
    QPushButton *const BTCSTPRODUTO;
    QGroupBox *const FRAPRODUTO_SELECIONADO;
    QLabel *const LBLCODIGO;
    QLabel *const LBLPNCLIENTE;
    QLabel *const LBLPRODUTO;
    QPushButton *const BTAPAGADOR;

    QString LBLCODPROD; // the product chosen; empty: none

    bool comercioSelecionado() const override;

protected:
    // The controls, children of tela, laid out in their two frames; commerce and the
    // search by code chosen.
    explicit QuadroProduto(QWidget *tela, const FormaProduto &forma = {});
    ~QuadroProduto() override = default;

    // A search kind chosen: its box shown, both boxes emptied.
    void OPTBUSCA_Click(QRadioButton *opcao);
    // A stock kind chosen: the frame's caption follows it.
    void OPTTIPO_Click(QRadioButton *opcao);
    // The product in place of the search.
    void mostrarProduto(const ProdutoEscolhido &produto);
    // The typed product looked up directly and shown; false, with the message and the
    // search shown again, when there is none: a product chosen before is then given
    // up (the typed text stays), so none is kept out of sight.
    bool localizarProdutoDigitado(QWidget *tela);
    // A product chosen before was given up by a search that found nothing.
    virtual void produtoDescartado() {}
    // The chosen product given up: its values and the boxes emptied, its frame hidden.
    void limparProduto();

private:
    void esvaziarRotulos();
    void montarPadrao();
    void montarCompacta();

    // The compact form's row of stock kinds, offered again with each search kind.
    QWidget *linhaTipos_ = nullptr;
};

} // namespace arv::partes
