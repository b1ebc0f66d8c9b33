#pragma once

#include "core/text/arredondamento.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// A wide fixed-point value for the steps of a computation that money and the
// four-decimal rate cannot hold: rates shown with eight decimals and the
// intermediate values between a typed rate and the cents. Twelve decimals over a
// 128-bit integer; never a double. Every step that loses digits names its rounding.
class Decimal {
public:
    static constexpr int casas = 12;
    using Bruto = __int128;

    constexpr Decimal() = default;
    static constexpr Decimal deBruto(Bruto v) { Decimal d; d.valor_ = v; return d; }
    static Decimal deInteiro(qint64 n);
    static Decimal de(Dinheiro d);
    static Decimal de(Taxa t);
    // "1.234,5678" as users type it (any number of decimals up to twelve; more are
    // rounded half to even); nullopt when it is no number.
    static std::optional<Decimal> doBrasil(QStringView texto);
    // "1234.56789" as the database gives DECIMAL text.
    static std::optional<Decimal> doBanco(QStringView texto);
    // A box as a computation reads it: empty or unreadable text counts as 0.
    static Decimal doBrasilOuZero(QStringView texto);

    Bruto bruto() const { return valor_; }
    bool zero() const { return valor_ == 0; }
    bool negativo() const { return valor_ < 0; }

    // Kept with fewer decimals (0 to 12).
    Decimal arredondado(int decimais, Arredondamento a) const;
    Dinheiro paraDinheiro(Arredondamento a) const;
    Taxa paraTaxa(Arredondamento a) const;

    // "###,##0.00000000"-style text: "." between thousands, "," before `decimais`
    // decimals, rounded half away from zero as the screens show numbers.
    QString formatar(int decimais) const;
    // The number's own text: no thousands points, a decimal comma, no trailing
    // zeros, at most 15 significant digits ("3", "1,5", "-0,25").
    QString textoSimples() const;

    friend constexpr bool operator==(Decimal a, Decimal b) { return a.valor_ == b.valor_; }
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.valor_ <=> b.valor_; }
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return deBruto(a.valor_ + b.valor_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return deBruto(a.valor_ - b.valor_); }
    friend constexpr Decimal operator-(Decimal a) { return deBruto(-a.valor_); }
    friend constexpr Decimal operator*(Decimal a, qint64 n) { return deBruto(a.valor_ * n); }

    // Product and quotient kept with twelve decimals, rounded as named. The
    // divisor must not be zero.
    Decimal vezes(Decimal b, Arredondamento a) const;
    Decimal dividido(Decimal b, Arredondamento a) const;

private:
    Bruto valor_ = 0;
};

} // namespace arv::texto
