#pragma once

#include "core/db/sessao.h"
#include "core/ui/tela.h"
#include "parties/produto.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arv::compras::precos {

// The product search panel of the price-table screens: a product found by its
// code, its exact name or a client part number, among goods or among services,
// or picked in the product finder. Two faces take one place: the search
// (FRAPRODUTO) and the product found (FRAPRODUTO_SELECIONADO), whose labels and
// the hidden key LBLCODPROD are what the screen reads when it checks and saves.
// The finder hands a picked product back by its code, which the panel then looks
// up as a typed code would be.
class PainelProduto final : public QWidget, public partes::ReceptorProduto {
    Q_OBJECT

public:
    // titulo: the screen's title, by which the product finder knows the screen.
    PainelProduto(const db::Sessao &sessao, const QString &titulo, QWidget *pai);

    // Search face.
    QGroupBox *const FRAPRODUTO;
    QRadioButton *const OPTBUSCA_CODIGO;
    QRadioButton *const OPTBUSCA_NOME;
    QRadioButton *const OPTBUSCA_PNCLIENTE;
    QGroupBox *const FRATIPODEESTOQUE;
    QRadioButton *const OPTTIPO_COMERCIO;
    QRadioButton *const OPTTIPO_SERVICO;
    QLineEdit *const TXTCODPECA;
    QLineEdit *const TXTPNCLIENTE;
    QLabel *const LBLMCSTCODIGO;
    QLabel *const LBLMCSTPNPRODUTO;
    QPushButton *const BTCSTPRODUTO;
    // Selected face.
    QGroupBox *const FRAPRODUTO_SELECIONADO;
    QLabel *const LBLCODIGO;
    QLabel *const LBLPNCLIENTE;
    QLabel *const LBLPRODUTO;
    QPushButton *const BTAPAGADOR;
    // The chosen product's key; empty: none chosen.
    QString LBLCODPROD;

    // Where each handler stands in the carrying screen's error registry.
    struct Etiquetas {
        ui::Etiqueta BTCSTPRODUTO_Click, LBLMCSTCODIGO_Click, TXTCODPECA_KeyPress, TXTPNCLIENTE_KeyPress,
            EXIBIR_TELA_PRODUTO, OPTBUSCA_CODIGO_Click, OPTBUSCA_NOME_Click, OPTBUSCA_PNCLIENTE_Click,
            OPTTIPO_COMERCIO_Click, OPTTIPO_SERVICO_Click, BTAPAGADOR_Click;
    };
    // The tags of the call-out and service price screens' panels, which share
    // their numbers (each under its own screen's form).
    static Etiquetas etiquetasTabelasValores();
    // Wires the panel's events under the screen's guard.
    void ligar(ui::Tela &tela, const Etiquetas &etiquetas);

    // Search kinds: each selects its option, shows its box, empties both boxes
    // and puts the focus in the box shown.
    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_NOME_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    // Item kinds: goods ("ESTOQUE") or services ("PRODUTO").
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    // The lookup of the search kind's box among the item kind's live products.
    void EXIBIR_TELA_PRODUTO();
    // No product: the search face again, the boxes as they were.
    void BTAPAGADOR_Click();
    // The product finder, modally.
    void BTCSTPRODUTO_Click();

    void mostrarBusca();
    void mostrarSelecionado();
    void esconder();
    // A product the screen read (a stored price row) on the selected face.
    void mostrarProduto(const QString &codprod, const QString &codigo, const QString &pnCliente, const QString &nome);
    // Both boxes, the key and the product's labels emptied.
    void limpar();

    // partes::ReceptorProduto
    QString tituloProduto() const override { return titulo_; }
    bool comercioSelecionado() const override;
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

Q_SIGNALS:
    // The lookup found a product (typed, or handed back by the finder) and shows it.
    void produtoAchado();
    // The clear button, or a search that found nothing, took the product away.
    void produtoApagado();

private:
    void escolherBusca(QRadioButton *opcao, const QString &legenda);
    // Runs a handler under the screen's guard once the panel is wired.
    void guardado(const ui::Etiqueta &etiqueta, const QString &nome, const std::function<void()> &corpo);

    db::Sessao sessao_;
    QString titulo_;
    ui::GuardaEvento guarda_;
    Etiquetas etiquetas_;
};

} // namespace arv::compras::precos
