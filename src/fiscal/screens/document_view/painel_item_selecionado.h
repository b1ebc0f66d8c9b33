#pragma once

#include <QGroupBox>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// FRAPRODUTOSEL, "DETALHE DO ITEM SELECIONADO": the item a user picked in a
// view's item grid, with the buttons that cancel the pick and open the item
// annex. The view wires the buttons under its own tags.
class PainelItemSelecionado final : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelItemSelecionado(QWidget *pai = nullptr);

    // Where the grid keeps what the panel shows.
    struct Colunas {
        int item = 0;
        int chave = 1;
        int codigo = 2;
        int nome = 3;
    };

    // Takes a data row of the grid: its number, product code and name shown,
    // the panel in sight; returns the row's item key. The heading row (a grid
    // without items) takes nothing and changes nothing.
    std::optional<QString> selecionar(const ui::Grade &grade, int linha, Colunas colunas);
    // Empties the three captions and hides the panel with its detail button.
    void anular();
    // The item-count hint on the band, for the views whose design gives it one.
    void mostrarDica();

    QLabel *const LBLITEMSEL;
    QLabel *const LBLCODIGOSEL;
    QLabel *const LBLNOMEPRODUTOSEL;
    QPushButton *const BTANULARSEL;
    QPushButton *const BTDETALHAR;

private:
    QLabel *faixa_ = nullptr;
};

// BTTRANSPORTE, the command that opens the transport annex: a picture without
// caption, named for accessibility, as the views' other picture commands.
QPushButton *botaoTransporte(QWidget *pai);

} // namespace arv::fiscal
