#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// Money: a whole number of cents. Never a double.
// (Declared here so every area codes against one type; the validation and
// formatting work fills in the rest of src/core/text.)
class Dinheiro {
public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro deCentavos(qint64 c) { Dinheiro d; d.centavos_ = c; return d; }

    // "1234.56" / "-0.5" / "12" as the database gives DECIMAL text; nullopt when not a number.
    static std::optional<Dinheiro> doBanco(QStringView texto);
    // "1.234,56" as users type it; nullopt when not a number.
    static std::optional<Dinheiro> doBrasil(QStringView texto);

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

private:
    qint64 centavos_ = 0;
};

} // namespace arv::texto
