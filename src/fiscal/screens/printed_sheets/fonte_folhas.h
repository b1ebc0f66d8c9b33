#pragma once

#include <QString>
#include <QStringView>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// The NF-e views that print the fiscal sheets; each sheet prints a little
// differently on each of them. The NF-e consultation by number and the CT-e
// views print the product list alone.
enum class TelaNfe { PropriaSaida, PropriaEntrada, Terceiro, CceDetalhe, Cte };

// What a printed sheet reads of the view that prints it: the view's captions,
// the values it keeps for the document shown, its grids. The sheets never
// change what they read.
class FonteFolhas {
public:
    virtual ~FonteFolhas() = default;

    virtual TelaNfe telaNfe() const = 0;
    // A label's caption, or a value the view keeps (mAAMM, mCFOP); empty when
    // the view has no such value.
    virtual QString valorFolha(QStringView nome) const = 0;
    // A grid by its name (GRIDPEDIDO, GRIDRELDADOS, GRIDPAGAMENTO); nullptr
    // when the view has none.
    virtual const ui::Grade *gradeFolha(QStringView nome) const = 0;
    // The signed-in company's name, the title of every page header.
    virtual QString empresaFolha() const = 0;
};

} // namespace arv::fiscal
