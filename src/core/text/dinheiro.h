#pragma once

#include "core/text/arredondamento.h"
#include "core/text/taxa.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// Money: a whole number of cents. Never a double.
class Dinheiro {
public:
    static constexpr int casas = 2;

    constexpr Dinheiro() = default;
    static constexpr Dinheiro deCentavos(qint64 c) { Dinheiro d; d.centavos_ = c; return d; }

    // "1234.56" / "-0.5" / "12" as the database gives DECIMAL text; nullopt when not a number.
    static std::optional<Dinheiro> doBanco(QStringView texto);
    // "1.234,56" as users type it; nullopt when not a number.
    static std::optional<Dinheiro> doBrasil(QStringView texto);
    // The exact readers above refuse a third non-zero decimal; these round it.
    static std::optional<Dinheiro> doBanco(QStringView texto, Arredondamento a);
    static std::optional<Dinheiro> doBrasil(QStringView texto, Arredondamento a);
    // Typed text that reads as an amount only once rounded to the cent (a third
    // decimal): a number all the same, which no stored amount holds.
    static bool doBrasilSoArredondado(QStringView texto);
    static constexpr Dinheiro deReais(qint64 reais) { return deCentavos(reais * 100); }

    qint64 centavos() const { return centavos_; }
    // "1234.56", for binding into a statement.
    QString paraBanco() const;
    // "##,###,##0.00" shown the Brazilian way: "1.234,56".
    QString formatar() const;

    friend constexpr bool operator==(Dinheiro a, Dinheiro b) { return a.centavos_ == b.centavos_; }
    friend constexpr auto operator<=>(Dinheiro a, Dinheiro b) { return a.centavos_ <=> b.centavos_; }
    friend constexpr Dinheiro operator+(Dinheiro a, Dinheiro b) { return deCentavos(a.centavos_ + b.centavos_); }
    friend constexpr Dinheiro operator-(Dinheiro a, Dinheiro b) { return deCentavos(a.centavos_ - b.centavos_); }
    constexpr Dinheiro &operator+=(Dinheiro b) { centavos_ += b.centavos_; return *this; }
    constexpr Dinheiro &operator-=(Dinheiro b) { centavos_ -= b.centavos_; return *this; }
    friend constexpr Dinheiro operator-(Dinheiro a) { return deCentavos(-a.centavos_); }
    friend constexpr Dinheiro operator*(Dinheiro a, qint64 n) { return deCentavos(a.centavos_ * n); }

    // Value times a rate (a quotation, a percentage already divided by 100).
    Dinheiro vezes(Taxa t, Arredondamento a) const;
    // Value times a rate given as a percentage (2,5000 means 2.5%).
    Dinheiro percentual(Taxa pct, Arredondamento a) const;
    // Value divided by a whole number; n must not be 0.
    Dinheiro dividido(qint64 n, Arredondamento a) const;

    // Which instalment takes the cents that do not divide evenly.
    enum class ParcelaDoResto { Primeira, Ultima };
    // Splits into n instalments (n >= 1) that add up to exactly this value: each
    // gets the value divided by n, cut to the cent, and the named one also the rest.
    QList<Dinheiro> parcelar(int n, ParcelaDoResto resto) const;

private:
    qint64 centavos_ = 0;
};

} // namespace arv::texto
