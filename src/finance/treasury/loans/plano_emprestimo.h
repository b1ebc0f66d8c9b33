#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// A loan or financing worked out as a plan of equal instalments: the value of one
// instalment, the monthly due dates and the schedule's total. No widgets, no
// database: the loan screen reads its boxes into it and lays its rows out.
namespace arv::tesouraria::emprestimo {

enum class Plano {
    SemJuros,                // "SEM JUROS"
    ComJurosParcelasIguais,  // "COM JUROS PARCELAS IGUAIS": price formula
    ComEntradaComJuros,      // "COM ENTRADA PARCELAS FIXAS C/JUROS"
    ComEntradaSemJuros,      // "COM ENTRADA PARCELAS FIXAS S/JUROS"
    SemEntradaComJuros,      // "SEM ENTRADA PARCELAS FIXAS C/JUROS"
    SemEntradaSemJuros,      // "SEM ENTRADA PARCELAS FIXAS S/JUROS"
};

// The plan list's texts in list order, and a text's plan (exact text).
QStringList textosDosPlanos();
QString textoDoPlano(Plano plano);
std::optional<Plano> planoDoTexto(QStringView texto);
// Plans whose schedule opens with a down-payment row.
bool temEntrada(Plano plano);
// Plans that charge interest by the interest kind.
bool jurosPorTipo(Plano plano);

enum class TipoJuros { Simples, Composto }; // "SIMPLES", "COMPOSTO"
std::optional<TipoJuros> tipoJurosDoTexto(QStringView texto);

// The longest count offered: 30 years of monthly instalments.
inline constexpr int MAXIMO_PARCELAS = 360;
// A count typed as a whole number from 1 to MAXIMO_PARCELAS; nothing otherwise.
std::optional<int> lerParcelas(QStringView texto);

// What the user gave: amount, fee, rate in percent per instalment period, the
// down payment (read only by the plans with one) and the count.
struct Pedido {
    Plano plano = Plano::SemJuros;
    std::optional<TipoJuros> juros; // plans charging by kind compute nothing without one
    texto::Dinheiro valor;
    texto::Dinheiro tarifa;
    texto::Taxa taxa;
    texto::Dinheiro entrada;
    int parcelas = 1;
};

// A value held with twelve decimals, as an instalment is computed before it is
// shown to the cent.
class Valor {
public:
    static constexpr int casas = 12;
    Valor() = default;
    static Valor deDinheiro(texto::Dinheiro d);
    static Valor deUnidades(__int128 unidades) { Valor v; v.u_ = unidades; return v; }
    __int128 unidades() const { return u_; }
    // To the cent, halves away from zero ("##,###,##0.00").
    texto::Dinheiro emCentavos() const;
    friend bool operator==(Valor a, Valor b) { return a.u_ == b.u_; }

private:
    __int128 u_ = 0;
};

// The input that makes the plan impossible, in the order the screen checks it.
enum class Recusa {
    Entrada, // a down payment not below the financed sum
    Valor,   // nothing to finance, or instalments of no value
    Taxa,    // a rate that is negative or makes the values too large to hold
};

struct Calculo {
    Valor parcela;              // vPARCELA: the same for every instalment row
    texto::Dinheiro entrada;    // vENTRADA as the plan uses it (0 for plan "SEM ENTRADA ... C/JUROS")
};

// The instalment value of the plan. Nothing when the plan charges by interest
// kind and none is given (nothing is computed then).
std::optional<std::variant<Calculo, Recusa>> calcular(const Pedido &p);

// The down payment proposed when a count is chosen in the plans with one:
// (financed + fee) x 4 / 100 with interest, (financed + fee) / n without.
std::optional<texto::Dinheiro> entradaProposta(Plano plano, texto::Dinheiro financiado, texto::Dinheiro tarifa,
                                               int parcelas);

// The running due date of a schedule. The start is a "DD/MM/YYYY" text; the plans
// "SEM JUROS" and "COM JUROS PARCELAS IGUAIS" put their first instalment on it
// (the text as given), the others one month later. Each further instalment moves
// one month on: a 31st becomes the 30th for good, and from the first February on
// a day above 28 becomes the 28th for good.
class Vencimentos {
public:
    Vencimentos(Plano plano, QString inicio);
    QString proximo();

private:
    QString inicio_;
    bool primeiraNoInicio_;
    bool lida_ = false;
    int dia_ = 0, mes_ = 0, ano_ = 0;
};

// One row of the schedule: "ENTRADA" or the instalment number, due date, value.
struct LinhaCronograma {
    QString parcela;
    QString vencimento;
    texto::Dinheiro valor; // as shown
};

struct Cronograma {
    std::vector<LinhaCronograma> linhas;
    // vTOTAL: the values as computed, added at four decimals (halves to even).
    qint64 totalDezMilesimos = 0;
    // The total as shown, to the cent.
    texto::Dinheiro total() const;
};

// The down-payment row (its date as typed) for the plans with one, then one row
// per instalment with its due date from the start date.
Cronograma montarCronograma(Plano plano, const Calculo &c, int parcelas, const QString &inicio,
                            const QString &dataEntrada);

} // namespace arv::tesouraria::emprestimo
