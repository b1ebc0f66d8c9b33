#pragma once

#include "core/text/arredondamento.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::texto {

// A rate, index or quotation with four decimals (DECIMAL(15,4)): a whole number
// of ten-thousandths. Never a double.
class Taxa {
public:
    static constexpr int casas = 4;

    constexpr Taxa() = default;
    static constexpr Taxa deDezMilesimos(qint64 v) { Taxa t; t.valor_ = v; return t; }
    static constexpr Taxa deInteiro(qint64 v) { return deDezMilesimos(v * 10000); }

    // "1.2345" as the database gives DECIMAL text; nullopt when not a number or
    // when it carries more than four non-zero decimals.
    static std::optional<Taxa> doBanco(QStringView texto);
    static std::optional<Taxa> doBanco(QStringView texto, Arredondamento a);
    // "1.234,5678" as users type it.
    static std::optional<Taxa> doBrasil(QStringView texto);
    static std::optional<Taxa> doBrasil(QStringView texto, Arredondamento a);

    qint64 dezMilesimos() const { return valor_; }
    QString paraBanco() const;
    // "#,###,##0.0000" shown the Brazilian way: "1.234,5678".
    QString formatar() const;

    friend constexpr bool operator==(Taxa a, Taxa b) { return a.valor_ == b.valor_; }
    friend constexpr auto operator<=>(Taxa a, Taxa b) { return a.valor_ <=> b.valor_; }

private:
    qint64 valor_ = 0;
};

} // namespace arv::texto
