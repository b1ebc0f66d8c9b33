#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// How a value that falls between two representable ones is rounded. Every
// conversion that can lose digits names one at the call site.
enum class Arredondamento {
    MetadeParaCima, // half away from zero: 2,345 -> 2,35 and -2,345 -> -2,35
    MetadeParaPar,  // half to even (banker's): 2,345 -> 2,34 and 2,355 -> 2,36
};

namespace detalhe {

// A number as written, before it is brought to a fixed scale.
struct NumeroEscrito {
    bool negativo = false;
    QString inteiros; // digits only, may be empty
    QString decimais; // digits only, may be empty
};

// Brings a written number to a whole number of 10^-casas units; nullopt when it
// does not fit in 64 bits.
std::optional<qint64> escalar(const NumeroEscrito &n, int casas, Arredondamento a);
// Same, but only when no digit is lost (extra decimals must be zeros).
std::optional<qint64> escalarExato(const NumeroEscrito &n, int casas);

// Strict readers: the whole text (blanks around allowed) must be the form.
// Database form: "-1234.56", "12", ".5"; no grouping.
std::optional<NumeroEscrito> lerFormaBanco(QStringView texto);
// Brazilian form: "-1.234,56", "1234,56", "12"; groups of three after the first.
std::optional<NumeroEscrito> lerFormaBrasil(QStringView texto);
// The leading number of a text: blanks skipped, a sign, digits and at most one
// "." with digits; the rest ignored. A text not starting with a number reads 0.
NumeroEscrito lerNumeroInicial(QStringView texto);

// "##,###,##0.00"-style text of a scaled value: "." between thousands, "," before
// the casas decimals, a leading "-" when negative.
QString formatarBrasil(qint64 escalado, int casas);
// "1234.56": plain text for binding.
QString formatarBanco(qint64 escalado, int casas);

} // namespace detalhe
} // namespace arv::texto
