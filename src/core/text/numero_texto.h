#pragma once

#include "core/text/arredondamento.h"
#include "core/text/checagem.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// A number text from a column, a grid cell or a money box ("1234,56", "1234.56",
// "1.234,56") as money or as a rate. Text without a number, or one too large to
// hold, gives 0. Instantiated for Dinheiro and Taxa.
template <class T>
T CONVERTER_TEXTO_NUMERO(QStringView texto, Arredondamento a);

// True when the text holds no ",": a money box takes at most one.
bool VERIFICAR_VIRGULA(QStringView texto);

// The greatest amount a money column (DECIMAL(15,2)) holds: 9.999.999.999.999,99.
inline constexpr Dinheiro kMaiorValorColuna = Dinheiro::deCentavos(999'999'999'999'999LL);

// Whether a money column holds the amount (either sign).
constexpr bool cabeNaColuna(Dinheiro d)
{
    return d <= kMaiorValorColuna && d >= -kMaiorValorColuna;
}

// What the user is told of an amount that no money column holds.
QString mensagemValorMaiorQuePermitido();

// a + b; none when the sum leaves the range of the money type.
std::optional<Dinheiro> somarVerificado(Dinheiro a, Dinheiro b);

// A money value read from typed text, or the refusal of an amount that no money
// column can hold (checagem then carries the message and valor is 0).
struct ValorDigitado {
    Dinheiro valor;
    Checagem checagem;
    explicit operator bool() const { return checagem.ok; }
};

// Reads a Brazilian number text as money. When it is a number the caller's text
// is replaced by its "##,###,##0.00" form; otherwise it is left as it was and
// the digits it holds are read as the old routine read them. An amount beyond
// kMaiorValorColuna (either sign) is refused, the text left as typed.
ValorDigitado CONVERTER_VALOR(QString &texto, Arredondamento a);

// A money text with exactly two decimals ("1.234,56"): its digits are cents.
Dinheiro CONVERTER_VALOR_SIMPLES(QStringView texto);

// Brazilian number text to dot-decimal text: "1.234,56" -> "1234.56".
QString FORMATAR_NUMERO(QStringView texto);

// What a money box does with a key before receiving it.
enum class TeclaValor { Aceitar, Enter, Descartar };
TeclaValor FILTRAR_TECLA_VALOR(int codigo, QStringView textoAtual);

// The general text of a number in the Brazilian form: the shortest decimal with
// at most 15 significant digits, a decimal comma, no grouping, a leading minus,
// exponent form ("1E+15", "1,5E-07") for very large or very small magnitudes.
// Never through the process locale.
QString textoNumeroGeral(double valor);
// Reads back what textoNumeroGeral wrote; none for a text that is no such number.
std::optional<double> lerNumeroGeral(QStringView texto);

} // namespace arv::texto
