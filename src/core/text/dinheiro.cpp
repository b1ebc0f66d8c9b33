/*
 * Reads, prints, multiplies and splits amounts held as whole cents. Text passes through a form
 * reader and is then scaled to two decimals, either exactly or with a named rounding. Rates,
 * percentages and divisions work in 128 bits and end in dividirArredondado, which rounds and
 * throws when the result does not fit.
 */
#include "core/text/dinheiro.h"

#include <limits>
#include <stdexcept>

namespace arv::texto {

namespace {

using detalhe::NumeroEscrito;

std::optional<Dinheiro> deEscalado(std::optional<qint64> v)
{
    if (!v)
        return std::nullopt;
    return Dinheiro::deCentavos(*v);
}

// num / den rounded as named; den > 0.
qint64 dividirArredondado(__int128 num, __int128 den, Arredondamento a)
{
    const bool negativo = num < 0;
    // Rounding works on the magnitude and the sign returns at the end, so a tie under
    // MetadeParaCima moves away from zero: -2.5 becomes -3.
    const __int128 n = negativo ? -num : num;
    __int128 q = n / den;
    const __int128 r = n % den;
    const __int128 dobro = r * 2;
    if (a == Arredondamento::MetadeParaCima) {
        if (dobro >= den)
            ++q;
    } else if (dobro > den || (dobro == den && (q % 2) == 1)) {
        ++q;
    }
    // Tested after rounding, since the added unit can itself cross the limit.
    if (q > std::numeric_limits<qint64>::max())
        throw std::overflow_error("valor monetario fora do limite");
    return static_cast<qint64>(negativo ? -q : q);
}

} // namespace

std::optional<Dinheiro> Dinheiro::doBanco(QStringView texto)
{
    const auto n = detalhe::lerFormaBanco(texto);
    return n ? deEscalado(detalhe::escalarExato(*n, 2)) : std::nullopt;
}

std::optional<Dinheiro> Dinheiro::doBanco(QStringView texto, Arredondamento a)
{
    const auto n = detalhe::lerFormaBanco(texto);
    return n ? deEscalado(detalhe::escalar(*n, 2, a)) : std::nullopt;
}

std::optional<Dinheiro> Dinheiro::doBrasil(QStringView texto)
{
    const auto n = detalhe::lerFormaBrasil(texto);
    return n ? deEscalado(detalhe::escalarExato(*n, 2)) : std::nullopt;
}

std::optional<Dinheiro> Dinheiro::doBrasil(QStringView texto, Arredondamento a)
{
    const auto n = detalhe::lerFormaBrasil(texto);
    return n ? deEscalado(detalhe::escalar(*n, 2, a)) : std::nullopt;
}

QString Dinheiro::paraBanco() const { return detalhe::formatarBanco(centavos_, 2); }

QString Dinheiro::formatar() const { return detalhe::formatarBrasil(centavos_, 2); }

Dinheiro Dinheiro::vezes(Taxa t, Arredondamento a) const
{
    // The rate counts ten-thousandths: 10.00 times 1.5 is 1000 * 15000 / 10000 = 1500 cents.
    return deCentavos(dividirArredondado(static_cast<__int128>(centavos_) * t.dezMilesimos(), 10000, a));
}

Dinheiro Dinheiro::percentual(Taxa pct, Arredondamento a) const
{
    // The divisor also takes out the 100 of the percentage: 2.5% of 200.00 is 20000 * 25000 /
    // 1000000 = 500 cents.
    return deCentavos(dividirArredondado(static_cast<__int128>(centavos_) * pct.dezMilesimos(), 1000000, a));
}

Dinheiro Dinheiro::dividido(qint64 n, Arredondamento a) const
{
    if (n == 0)
        throw std::invalid_argument("divisao de valor por zero");
    __int128 num = centavos_;
    __int128 den = n;
    // dividirArredondado needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return deCentavos(dividirArredondado(num, den, a));
}

QList<Dinheiro> Dinheiro::parcelar(int n, ParcelaDoResto resto) const
{
    if (n < 1)
        throw std::invalid_argument("numero de parcelas menor que 1");
    const qint64 cada = centavos_ / n; // cut toward zero, so the rest has the total's sign
    const qint64 sobra = centavos_ - cada * n;
    QList<Dinheiro> parcelas(n, deCentavos(cada));
    // The rest can be more than one cent: 10.00 in 7 gives 142 cents each and a rest of 6, so the
    // named instalment gets 148.
    parcelas[resto == ParcelaDoResto::Primeira ? 0 : n - 1] += deCentavos(sobra);
    return parcelas;
}

bool Dinheiro::doBrasilSoArredondado(QStringView texto)
{
    // "1,235" fails the exact reader and passes the rounding one, so it answers true; "1,23"
    // passes both and "abc" neither, so they answer false.
    return !doBrasil(texto) && doBrasil(texto, Arredondamento::MetadeParaCima);
}

} // namespace arv::texto
