/*
 * Works out a loan instalment in fixed-point 128-bit integers and lays out the dated schedule that
 * follows from it. calcular checks the request, picks the formula for the plan and returns either
 * a refusal or a Calculo whose instalment keeps twelve decimals. montarCronograma takes that
 * Calculo, draws one date per instalment from a single Vencimentos, and adds up the unrounded
 * instalments, so cents appear only in the rows and in the final total. The text functions turn
 * the plan, interest type and count shown on a screen into the values these steps need.
 */
#include "finance/treasury/loans/plano_emprestimo.h"

#include <array>

namespace arv::tesouraria::emprestimo {

namespace {

using u128 = unsigned __int128;

constexpr u128 potencia10(int n)
{
    u128 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Factors (1 + r, its powers) are held with eighteen decimals.
constexpr u128 UM = potencia10(18);
// Values carry twelve decimals: a cent is 10^10 units.
constexpr u128 CENTAVO = potencia10(Valor::casas - texto::Dinheiro::casas);
// A money column holds up to 9.999.999.999.999,99.
constexpr qint64 MAIOR_CENTAVOS = 999'999'999'999'999;
// The powers stop here: beyond it no instalment would fit a money column anyway.
constexpr u128 MAIOR_FATOR = potencia10(36);

// The position here is the numeric value of Plano: textoDoPlano indexes with it and planoDoTexto
// casts back, so the entries and the enumerators must keep the same order.
const std::array<const char16_t *, 6> kPlanos = {
    u"SEM JUROS",
    u"COM JUROS PARCELAS IGUAIS",
    u"COM ENTRADA PARCELAS FIXAS C/JUROS",
    u"COM ENTRADA PARCELAS FIXAS S/JUROS",
    u"SEM ENTRADA PARCELAS FIXAS C/JUROS",
    u"SEM ENTRADA PARCELAS FIXAS S/JUROS",
};

// a x b / d with the product held in 256 bits, halves rounded up; nothing when
// the quotient does not fit in 128 bits. d is below 2^126.
std::optional<u128> multiplicarDividir(u128 a, u128 b, u128 d)
{
    const u128 m64 = ~static_cast<unsigned long long>(0);
    const u128 a0 = a & m64, a1 = a >> 64, b0 = b & m64, b1 = b >> 64;
    const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u128 meio = (p00 >> 64) + (p01 & m64) + (p10 & m64);
    const u128 baixo = (p00 & m64) | (meio << 64);
    const u128 alto = p11 + (p01 >> 64) + (p10 >> 64) + (meio >> 64);
    // The high half reaching d means a quotient of 2^128 or more; a d of zero also leaves here,
    // before the division loop.
    if (alto >= d)
        return std::nullopt; // the quotient would need more than 128 bits
    u128 resto = alto;
    u128 q = 0;
    // Binary long division, bringing down one bit of the low half per turn. The remainder stays
    // below d, so with d under 2^126 neither this shift nor the doubling for the rounding can
    // overflow.
    for (int i = 127; i >= 0; --i) {
        resto = (resto << 1) | ((baixo >> i) & 1);
        q <<= 1;
        if (resto >= d) {
            resto -= d;
            q |= 1;
        }
    }
    if (resto * 2 >= d)
        ++q;
    return q;
}

// n / d rounded to the nearest, halves up (positive values).
u128 dividirArredondando(u128 n, u128 d)
{
    const u128 q = n / d, r = n % d;
    return r * 2 >= d ? q + 1 : q;
}

// n / d rounded to the nearest, halves to even (positive values).
u128 dividirParaPar(u128 n, u128 d)
{
    // An exact half goes to the even neighbour: 25 / 10 gives 2 and 35 / 10 gives 4, where
    // dividirArredondando gives 3 and 4.
    const u128 q = n / d, r = n % d;
    if (r * 2 > d || (r * 2 == d && (q & 1)))
        return q + 1;
    return q;
}

// The cast to unsigned needs an amount that is not negative; calcular refuses negative amounts
// before it converts any.
u128 unidades(texto::Dinheiro d)
{
    return static_cast<u128>(d.centavos()) * CENTAVO;
}

// A computed value; nothing when it is past any value a column could hold.
std::optional<Valor> valor(u128 unidades)
{
    if (unidades > MAIOR_FATOR)
        return std::nullopt;
    return Valor::deUnidades(static_cast<__int128>(unidades));
}

// (1 + r)^n, r the rate in percent; nothing when it grows past what any value holds.
std::optional<u128> fator(texto::Taxa taxa, int n)
{
    // The rate counts ten-thousandths of a percent: 1% is 10000, times 10^12 is 10^16, which is
    // 0.01 at eighteen decimals. The base is then 1.01, and two turns of the loop give 1.0201.
    const u128 base = UM + static_cast<u128>(taxa.dezMilesimos()) * potencia10(12);
    u128 f = UM;
    for (int i = 0; i < n; ++i) {
        const std::optional<u128> prox = multiplicarDividir(f, base, UM);
        if (!prox || *prox > MAIOR_FATOR)
            return std::nullopt;
        f = *prox;
    }
    return f;
}

// The instalment under either interest type, left unrounded to cents. For 1000.00 at 2% over 10:
// simple interest is 10 x 20.00 = 200.00, so 120.00 each; compound takes 1000.00 x 1.02^10, about
// 1218.99, so about 121.8994 each.
std::optional<Valor> juros(TipoJuros tipo, u128 base, texto::Taxa taxa, int n)
{
    const u128 r = static_cast<u128>(taxa.dezMilesimos()) * potencia10(12); // r with 18 decimals
    if (tipo == TipoJuros::Simples) {
        // J = n x (r x B), kept at four decimals (halves to even); then (B + J) / n.
        const std::optional<u128> rb = multiplicarDividir(r, base, UM);
        if (!rb || *rb > MAIOR_FATOR)
            return std::nullopt;
        const u128 quatro = potencia10(Valor::casas - 4);
        const u128 j = dividirParaPar(*rb * static_cast<u128>(n), quatro) * quatro;
        return valor(dividirArredondando(base + j, n));
    }
    const std::optional<u128> f = fator(taxa, n);
    if (!f)
        return std::nullopt;
    const std::optional<u128> m = multiplicarDividir(base, *f, UM);
    if (!m)
        return std::nullopt;
    return valor(dividirArredondando(*m, n));
}

// Equal instalments on compound interest: S x r x F / (F - 1), to the cent.
std::optional<Valor> price(u128 s, texto::Taxa taxa, int n)
{
    // With no rate F - 1 is zero and the formula has no divisor, so the amount is split evenly,
    // keeping twelve decimals.
    if (taxa.dezMilesimos() == 0)
        return Valor::deUnidades(static_cast<__int128>(dividirArredondando(s, n)));
    const std::optional<u128> f = fator(taxa, n);
    if (!f)
        return std::nullopt;
    const u128 r = static_cast<u128>(taxa.dezMilesimos()) * potencia10(12);
    // The ratio r x F / (F - 1) comes first, at eighteen decimals, and is then applied to S. For
    // 1000.00 at 1% over 2: 0.010201 / 0.0201 is about 0.507512, giving 507.51.
    const std::optional<u128> q = multiplicarDividir(r, *f, *f - UM);
    if (!q)
        return std::nullopt;
    const std::optional<u128> v = multiplicarDividir(s, *q, UM);
    if (!v || *v > MAIOR_FATOR)
        return std::nullopt;
    return valor(dividirArredondando(*v, CENTAVO) * CENTAVO);
}

// Reads digits up to the first other character, so "5_" gives 5 and empty or unfilled text gives
// 0.
int numeroInicial(QStringView texto)
{
    int n = 0;
    for (QChar c : texto) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString doisDigitos(int n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

} // namespace

QStringList textosDosPlanos()
{
    QStringList r;
    for (const char16_t *t : kPlanos)
        r << QString::fromUtf16(t);
    return r;
}

QString textoDoPlano(Plano plano)
{
    return QString::fromUtf16(kPlanos[static_cast<size_t>(plano)]);
}

// The match is exact, including case and spaces; any other text gives no plan.
std::optional<Plano> planoDoTexto(QStringView texto)
{
    for (size_t i = 0; i < kPlanos.size(); ++i)
        if (texto == QStringView(kPlanos[i]))
            return static_cast<Plano>(i);
    return std::nullopt;
}

bool temEntrada(Plano plano)
{
    return plano == Plano::ComEntradaComJuros || plano == Plano::ComEntradaSemJuros;
}

// ComJurosParcelasIguais also charges interest, but through price, which needs no interest type;
// that is why it is absent here.
bool jurosPorTipo(Plano plano)
{
    return plano == Plano::ComEntradaComJuros || plano == Plano::SemEntradaComJuros;
}

std::optional<TipoJuros> tipoJurosDoTexto(QStringView texto)
{
    if (texto == u"SIMPLES")
        return TipoJuros::Simples;
    if (texto == u"COMPOSTO")
        return TipoJuros::Composto;
    return std::nullopt;
}

std::optional<int> lerParcelas(QStringView texto)
{
    const QStringView t = texto.trimmed();
    // Three characters at most keeps the conversion far from overflow. The digit test below shuts
    // out signs and inner spaces, so " 012 " reads as 12 while "+5" is refused.
    if (t.isEmpty() || t.size() > 3)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int n = t.toInt();
    if (n < 1 || n > MAXIMO_PARCELAS)
        return std::nullopt;
    return n;
}

Valor Valor::deDinheiro(texto::Dinheiro d)
{
    return deUnidades(static_cast<__int128>(d.centavos()) * static_cast<__int128>(CENTAVO));
}

texto::Dinheiro Valor::emCentavos() const
{
    // Rounding works on the magnitude and the sign returns afterwards, so halves move away from
    // zero: 0.005 becomes 0.01 and -0.005 becomes -0.01.
    const bool negativo = u_ < 0;
    const u128 a = static_cast<u128>(negativo ? -u_ : u_);
    const auto c = static_cast<qint64>(dividirArredondando(a, CENTAVO));
    return texto::Dinheiro::deCentavos(negativo ? -c : c);
}

// An empty result means only that the plan needs an interest type and the request has none; every
// other rejection is a Recusa. The instalment count must already be at least 1, as lerParcelas
// ensures, because it is used as a divisor.
std::optional<std::variant<Calculo, Recusa>> calcular(const Pedido &p)
{
    using Resultado = std::variant<Calculo, Recusa>;
    const int n = p.parcelas;
    if (p.valor.centavos() < 0 || p.tarifa.centavos() < 0)
        return Resultado(Recusa::Valor);
    const texto::Dinheiro financiado = p.valor + p.tarifa;
    if (financiado.centavos() <= 0)
        return Resultado(Recusa::Valor);
    if (p.taxa.dezMilesimos() < 0)
        return Resultado(Recusa::Taxa);

    Calculo c;
    // A down payment left in the request is dropped for plans without one, so it reaches neither
    // the base nor the total.
    c.entrada = temEntrada(p.plano) ? p.entrada : texto::Dinheiro();
    // Zero is accepted, but a down payment equal to the financed amount is refused because nothing
    // would remain to split.
    if (temEntrada(p.plano) && (c.entrada.centavos() < 0 || c.entrada >= financiado))
        return Resultado(Recusa::Entrada);
    const u128 s = unidades(financiado);
    const u128 base = unidades(financiado - c.entrada);

    std::optional<Valor> v;
    switch (p.plano) {
    case Plano::SemJuros:
    case Plano::SemEntradaSemJuros:
        v = Valor::deUnidades(static_cast<__int128>(dividirArredondando(s, n)));
        break;
    case Plano::ComEntradaSemJuros:
        v = Valor::deUnidades(static_cast<__int128>(dividirArredondando(base, n)));
        break;
    case Plano::ComJurosParcelasIguais:
        v = price(s, p.taxa, n);
        break;
    case Plano::ComEntradaComJuros:
    case Plano::SemEntradaComJuros:
        if (!p.juros)
            return std::nullopt;
        v = juros(*p.juros, base, p.taxa, n);
        break;
    }
    if (!v)
        return Resultado(Recusa::Taxa);
    // Every instalment and the total must be a value a money column holds, and
    // no instalment may be shown as nothing.
    const texto::Dinheiro mostrada = v->emCentavos();
    // Tested after rounding: 0.01 over 3 instalments would show as 0.00 and is refused, while 0.01
    // over 2 rounds up to 0.01 and passes.
    if (mostrada.centavos() <= 0)
        return Resultado(Recusa::Valor);
    const __int128 total = v->unidades() * n + Valor::deDinheiro(c.entrada).unidades();
    if (mostrada.centavos() > MAIOR_CENTAVOS
        || total > static_cast<__int128>(MAIOR_CENTAVOS) * static_cast<__int128>(CENTAVO))
        return Resultado(jurosPorTipo(p.plano) || p.plano == Plano::ComJurosParcelasIguais ? Recusa::Taxa
                                                                                          : Recusa::Valor);
    c.parcela = *v;
    return Resultado(c);
}

// Proposes 4% of the financed amount plus the fee, or one equal share of it when the plan has no
// interest: for 1000.00, 40.00 or, over 4 instalments, 250.00. Other plans get no proposal.
std::optional<texto::Dinheiro> entradaProposta(Plano plano, texto::Dinheiro financiado, texto::Dinheiro tarifa,
                                               int parcelas)
{
    const texto::Dinheiro s = financiado + tarifa;
    if (plano == Plano::ComEntradaComJuros)
        return s.percentual(texto::Taxa::deInteiro(4), texto::Arredondamento::MetadeParaCima);
    if (plano == Plano::ComEntradaSemJuros && parcelas > 0)
        return s.dividido(parcelas, texto::Arredondamento::MetadeParaCima);
    return std::nullopt;
}

// Two plans place the first instalment on the start date itself; the others begin one month later.
Vencimentos::Vencimentos(Plano plano, QString inicio)
    : inicio_(std::move(inicio)),
      primeiraNoInicio_(plano == Plano::SemJuros || plano == Plano::ComJurosParcelasIguais)
{
}

// Each call moves the stored date on, so call it once per instalment, in order. A lowered day is
// kept: from 31/01/2025 the months that follow give 28/02/2025, then 28/03/2025.
QString Vencimentos::proximo()
{
    if (primeiraNoInicio_) {
        // The start text goes out exactly as received; it is parsed only when a later date is
        // needed.
        primeiraNoInicio_ = false;
        return inicio_;
    }
    if (!lida_) {
        // Day, month and year are taken by position from dd/mm/yyyy, once; later calls continue
        // from the members.
        dia_ = numeroInicial(QStringView(inicio_).mid(0, 2));
        mes_ = numeroInicial(QStringView(inicio_).mid(3, 2));
        ano_ = numeroInicial(QStringView(inicio_).mid(6, 4));
        lida_ = true;
    }
    if (dia_ == 31)
        dia_ = 30;
    ++mes_;
    if (mes_ == 13) {
        mes_ = 1;
        ++ano_;
    } else if (mes_ == 2 && dia_ > 28) {
        dia_ = 28;
    }
    return doisDigitos(dia_) + u'/' + doisDigitos(mes_) + u'/' + QString::number(ano_);
}

texto::Dinheiro Cronograma::total() const
{
    return Valor::deUnidades(static_cast<__int128>(totalDezMilesimos)
                             * static_cast<__int128>(potencia10(Valor::casas - 4)))
        .emCentavos();
}

Cronograma montarCronograma(Plano plano, const Calculo &c, int parcelas, const QString &inicio,
                            const QString &dataEntrada)
{
    Cronograma r;
    constexpr u128 quatro = potencia10(Valor::casas - 4);
    // The running sum is brought back to four decimals, halves to even, after every addition. For
    // 100.00 over 3 it goes 33.3333, 66.6666, 99.9999, which total() shows as 100.00 although the
    // rows show 33.33 each.
    const auto somar = [&r](Valor v) {
        const __int128 soma = v.unidades() + static_cast<__int128>(r.totalDezMilesimos) * static_cast<__int128>(quatro);
        const bool negativo = soma < 0;
        const u128 q = dividirParaPar(static_cast<u128>(negativo ? -soma : soma), quatro);
        r.totalDezMilesimos = negativo ? -static_cast<qint64>(q) : static_cast<qint64>(q);
    };
    // The down payment is the first row and carries its own date, so it uses up none of the
    // instalment due dates.
    if (temEntrada(plano)) {
        r.linhas.push_back({QStringLiteral("ENTRADA"), dataEntrada, c.entrada});
        somar(Valor::deDinheiro(c.entrada));
    }
    Vencimentos vencimentos(plano, inicio);
    for (int i = 1; i <= parcelas; ++i) {
        r.linhas.push_back({QString::number(i), vencimentos.proximo(), c.parcela.emCentavos()});
        somar(c.parcela);
    }
    return r;
}

} // namespace arv::tesouraria::emprestimo
