#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

// Cell texts of the list grids, from the text-or-NULL fields of a result.
namespace arv::ui::formato {

// "000001234"; the text as given when it is no whole number.
QString numeroNoveDigitos(const QString &numero);
// "yyyy-MM-dd" (with or without time) -> "dd/MM/yyyy"; empty for NULL or no date.
QString data(const db::Campo &campo);
// "##,###,##0.00" the Brazilian way ("1.234,56"); empty for NULL.
QString dinheiro(const db::Campo &campo);
// The masks of the detail screens, the Brazilian way and rounded half away from
// zero; empty for NULL, and a text that is no number (a state's abbreviation in
// a masked column) as it is.
// "##,##0.00" of any decimal column, a rate's four decimals included ("18,00").
QString duasCasas(const db::Campo &campo);
// "##,###,##0.0000": quantities and unit prices ("1.234,5000").
QString quatroCasas(const db::Campo &campo);
// "##,##0.0000000000": the NF-e's ten-decimal unit values ("0,5000000000").
QString dezCasas(const db::Campo &campo);
// A number shown with no mask: no thousands points, a decimal comma, no trailing
// zeros ("2,5", "18"); empty for NULL, a text that is no number as it is.
QString numero(const db::Campo &campo);
// The cell forms above by name, for tables of columns.
enum class Mascara { Nenhuma /* as stored */, Numero, DuasCasas, QuatroCasas, DezCasas };
QString comMascara(const db::Campo &campo, Mascara mascara);
// "##0.000" the Brazilian way ("5,123"), rounded half away from zero; empty for NULL.
QString taxa3(const db::Campo &campo);
// The same of a quotation already read.
QString taxa3(texto::Taxa taxa);

// Field positions resolved once per result (names compared without regard to case).
class Indices {
public:
    explicit Indices(const db::Resultado &r) : nomes_(r.colunas()) {}
    explicit Indices(const db::Colunas &c) : nomes_(c.nomes()) {}
    int operator()(QStringView nome) const; // -1 when absent
private:
    QStringList nomes_;
};

inline const db::Campo &campoOuNulo(const db::Linha &l, int indice)
{
    static const db::Campo nulo;
    return indice < 0 ? nulo : l.campo(indice);
}

} // namespace arv::ui::formato
