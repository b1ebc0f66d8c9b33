/*
 * Computes the prices, costs and rates of titles and operations, without state kept between calls:
 * each function takes its input and returns a new result. A title is priced from a rate or from
 * its purchase value, and both ways share custos for the costs and the net value. Other functions
 * total an operation, derive rates from typed amounts and average a list of titles. Intermediate
 * steps round half to even, some of them to four decimals, so the order of the steps is part of
 * the result.
 */
#include "finance/postings/exchange/precificacao.h"

namespace arv::lancamentos::cambio {

namespace {

using texto::Arredondamento;
constexpr Arredondamento kPar = Arredondamento::MetadeParaPar;

const Decimal kCem = Decimal::deInteiro(100);

// Percent of a value, with twelve decimals.
Decimal porCento(Decimal valor, Decimal percentual)
{
    // Multiplies before dividing, so the division's rounding is not magnified by the value: 2,5
    // percent of 1000 is 2500 / 100 = 25.
    return valor.vezes(percentual, kPar).dividido(kCem, kPar);
}

// A four-decimal step of the computation, held as a rate (half to the even digit).
Decimal quatroCasas(Decimal v)
{
    return Decimal::de(v.paraTaxa(kPar));
}

// The title's costs on its face value, the same in both directions but for the ISS.
void custos(const EntradaTitulo &e, Decimal face, Decimal iss, ValoresTitulo &v)
{
    v.adValorem = porCento(face, e.taxaServico);
    v.tarifa = e.despesaServico + e.outrasDespesas;
    v.iof = porCento(face, e.pIOF);
    v.iss = iss;
    v.impostos = v.iss + v.iof;
    // Reads v.juros, so a caller must set it before calling custos. The ISS comes in as an amount
    // because the two callers round it differently.
    v.liquido = face - (v.juros + v.adValorem + v.tarifa + v.impostos);
}

using Bruto = Decimal::Bruto;

Bruto potencia(int n)
{
    Bruto p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

QString digitos(Bruto v)
{
    QString r;
    // The body runs at least once, so 0 gives "0". The value must not be negative;
    // textoDoQuociente takes the sign off first.
    do {
        r.prepend(QChar(u'0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0);
    return r;
}

// dividendo / divisor as a number's own text: no thousands points, a decimal comma,
// no trailing zeros, fifteen significant digits rounded half away from zero.
QString textoDoQuociente(Decimal dividendo, qint64 divisor)
{
    Bruto n = dividendo.bruto();
    // The raw dividend carries Decimal::casas decimals, so the divisor is scaled alike and n / d
    // is the true quotient. The divisor must not be zero; the callers pass 30 and 1.
    Bruto d = static_cast<Bruto>(divisor) * potencia(Decimal::casas);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool neg = n < 0;
    if (neg)
        n = -n;
    if (n == 0)
        return QStringLiteral("0");
    // Each digit before the comma uses up one of the fifteen: 50 / 30 has one, leaves 14 decimals
    // and gives 1,66666666666667. For 1 / 30 the loop below adds one decimal for the leading zero,
    // making 16.
    int decimais = 15;
    for (Bruto i = n / d; i > 0; i /= 10)
        --decimais;
    if (n < d) {
        for (Bruto x = n * 10; x < d; x *= 10)
            ++decimais; // the zeros after the comma are no significant digits
    }
    // A whole part longer than fifteen digits is kept in full, without decimals.
    decimais = qMax(decimais, 0);
    const Bruto escalado = n * potencia(decimais);
    Bruto v = escalado / d;
    // n is positive by now, so rounding a half up here rounds it away from zero once the sign is
    // back.
    if ((escalado % d) * 2 >= d)
        ++v;
    const Bruto p = potencia(decimais);
    QString r = digitos(v / p);
    // The padding restores zeros just after the comma; without it 1,05 would read 1,5.
    QString frac = decimais > 0 ? digitos(v % p).rightJustified(decimais, u'0') : QString();
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty())
        r += u',' + frac;
    if (neg)
        r.prepend(u'-');
    return r;
}

} // namespace

// The match is exact, including case and spaces; other text, even empty, is Outro.
TipoJuros tipoJurosDoTexto(QStringView texto)
{
    if (texto == kTaxaMensal)
        return TipoJuros::Mensal;
    if (texto == kTaxaDiaria)
        return TipoJuros::Diaria;
    return TipoJuros::Outro;
}

std::optional<qint32> codigoTipoJuros(TipoJuros tipo)
{
    switch (tipo) {
    case TipoJuros::Mensal: return 1;
    case TipoJuros::Diaria: return 2;
    case TipoJuros::Outro: break;
    }
    return std::nullopt;
}

// Example: face 1000 at 2,5 a month for 18 days gives a period rate of 1,5, interest of 15 and a
// purchase value of 985. With Outro the period rate stays zero, so the purchase value equals the
// face value.
ValoresTitulo precoPorTaxa(const EntradaTitulo &e)
{
    ValoresTitulo v;
    const Decimal face = e.face.value_or(Decimal());
    const Decimal taxa = quatroCasas(e.taxaJuros);
    const Decimal dias = Decimal::deInteiro(e.dias);
    // The days first, then the division: 18 days at 2,5 a month is exactly 1,5.
    Decimal periodo;
    switch (e.tipoJuros) {
    case TipoJuros::Mensal:
        periodo = dias.vezes(taxa, kPar).dividido(Decimal::deInteiro(30), kPar);
        v.taxaOperacaoTexto = textoDoQuociente(dias.vezes(taxa, kPar), 30);
        break;
    case TipoJuros::Diaria:
        periodo = dias.vezes(taxa, kPar);
        v.taxaOperacaoTexto = textoDoQuociente(periodo, 1);
        break;
    case TipoJuros::Outro: v.taxaOperacaoEscrita = false; break;
    }
    v.taxaPeriodo = periodo;
    v.juros = porCento(face, periodo);
    v.compra = face - v.juros;
    // The ISS fraction is held with four decimals in this direction.
    const Decimal fracaoIss = quatroCasas(e.pISS.dividido(kCem, kPar));
    custos(e, face, face.vezes(fracaoIss, kPar), v);
    v.faturizacao = quatroCasas(v.compra + v.tarifa + v.impostos);
    return v;
}

ValoresTitulo precoPorCompra(const EntradaTitulo &e)
{
    ValoresTitulo v;
    const Decimal face = e.face.value_or(Decimal());
    // A face of zero has no rate, so the division is skipped. Otherwise a purchase at 985 of 1000
    // gives 100 - 98,5 = 1,5.
    if (!face.zero())
        v.taxaPeriodo = kCem - e.compra.vezes(kCem, kPar).dividido(face, kPar);
    v.compra = e.compra;
    v.juros = face - e.compra;
    custos(e, face, porCento(face, e.pISS), v);
    v.faturizacao = v.compra + v.tarifa + v.impostos;
    return v;
}

ValoresOperacao totaisOperacao(const EntradaOperacao &e)
{
    ValoresOperacao v;
    const Decimal juros = e.face - e.compra;
    v.impostos = e.iss + e.iof;
    v.tarifa = e.despesaServico + e.outrasDespesas;
    v.acerto = e.credito - quatroCasas(e.debito);
    v.faturizacao = e.compra + v.tarifa + v.impostos;
    v.totalDesconto = quatroCasas(juros + e.adValorem + v.tarifa + v.impostos);
    // Uses the unrounded sum, not totalDesconto, so the four-decimal rounding does not enter the
    // net value.
    v.liquidoOperacao = e.face - (juros + e.adValorem + v.tarifa + v.impostos);
    // A settlement of either sign is kept back from what the operation releases.
    v.liquido = v.acerto > Decimal() ? v.liquidoOperacao - v.acerto : v.liquidoOperacao + v.acerto;
    if (!e.face.zero())
        v.percentualDesconto = quatroCasas(v.totalDesconto.vezes(kCem, kPar).dividido(e.face, kPar));
    return v;
}

ValoresCalculo calcularTaxas(const EntradaCalculo &e)
{
    ValoresCalculo v;
    v.juros = e.face - e.compra;
    const Decimal iss = quatroCasas(e.iss);
    // With a zero face the rates stay empty, and the daily and applied rates with them; interest
    // and net value are still computed.
    if (!e.face.zero()) {
        v.taxaOperacao = kCem - kCem.vezes(e.compra, kPar).dividido(e.face, kPar);
        v.taxaServico = kCem.vezes(e.adValorem, kPar).dividido(e.face, kPar);
        v.pISS = kCem.vezes(iss, kPar).dividido(e.face, kPar);
        v.pIOF = kCem.vezes(e.iof, kPar).dividido(e.face, kPar);
    }
    // The daily rate is a four-decimal value (half to the even digit): 5 over 3 days
    // is 1,6667, and its month 50,001.
    if (v.taxaOperacao && e.dias != 0)
        v.taxaDiaria = quatroCasas(v.taxaOperacao->dividido(Decimal::deInteiro(e.dias), kPar));
    switch (e.tipoJuros) {
    case TipoJuros::Mensal:
        if (v.taxaDiaria)
            v.jurosAplicado = *v.taxaDiaria * 30;
        break;
    case TipoJuros::Diaria: v.jurosAplicado = v.taxaDiaria; break;
    // Separates a rate that must not be written from one that is empty; MOSTRAR_VALOR leaves its
    // label alone only for the first.
    case TipoJuros::Outro: v.jurosAplicadoEscrito = false; break;
    }
    v.liquido = e.face - (v.juros + e.adValorem + e.despesaServico + e.outrasDespesas + iss + e.iof);
    return v;
}

EstatisticasBordero estatisticasBordero(const std::vector<TituloBordero> &titulos)
{
    EstatisticasBordero e;
    e.titulos = static_cast<int>(titulos.size());
    Decimal face, compra, prazo, flutuacao, flutuacaoFace, flutuacaoCompra, juros;
    for (const TituloBordero &t : titulos) {
        face = face + t.face;
        compra = compra + t.compra;
        // Weighted by face value: 1000 for 30 days and 3000 for 60 average (30000 + 180000) / 4000
        // = 52,5 days.
        prazo = prazo + t.face * t.diasDeposito;
        flutuacao = flutuacao + Decimal::deInteiro(t.diasCompensacao);
        flutuacaoFace = flutuacaoFace + t.face * t.diasCompensacao;
        flutuacaoCompra = flutuacaoCompra + t.compra * t.diasCompensacao;
        // Not divided by 100, since the average over the face values is to be a percentage again.
        juros = juros + t.face.vezes(t.taxaPeriodo, kPar);
        // A title without a valid due date still counts in the sums but not in the earliest and
        // latest dates.
        if (t.vencimento.isValid()) {
            if (!e.maiorVencimento || t.vencimento > *e.maiorVencimento)
                e.maiorVencimento = t.vencimento;
            if (!e.menorVencimento || t.vencimento < *e.menorVencimento)
                e.menorVencimento = t.vencimento;
        }
    }
    const auto media = [](Decimal soma, Decimal peso) -> std::optional<Decimal> {
        // An empty list or a zero total weight gives no average instead of a division by zero.
        if (peso.zero())
            return std::nullopt;
        return soma.dividido(peso, kPar).arredondado(2, Arredondamento::MetadeParaCima);
    };
    e.prazoMedio = media(prazo, face);
    e.floatMedio = media(flutuacao, Decimal::deInteiro(e.titulos));
    e.floatFace = media(flutuacaoFace, face);
    e.floatCompra = media(flutuacaoCompra, compra);
    e.jurosMedio = media(juros, face);
    return e;
}

} // namespace arv::lancamentos::cambio
