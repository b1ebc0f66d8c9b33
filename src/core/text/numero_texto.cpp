/*
 * Turns number text, typed or stored, into money, rates or doubles, and writes doubles back as
 * text. Amounts end as whole centavos in a qint64, so no binary fraction enters them.
 * CONVERTER_VALOR tries the Brazilian form first and falls back on the bare digits, while
 * CONVERTER_VALOR_SIMPLES takes the bare digits at once. The functions share no state.
 */
#include "core/text/numero_texto.h"

#include <QLocale>

#include <cmath>

namespace arv::texto {

namespace {

using detalhe::NumeroEscrito;

// Only commas and points are dropped; letters and blanks stay in digitos. separador tells the
// caller that one was there, which the remaining text no longer shows.
NumeroEscrito semSeparadores(QStringView texto, bool &separador)
{
    QString digitos;
    separador = false;
    for (QChar c : texto) {
        if (c == u',' || c == u'.')
            separador = true;
        else
            digitos.append(c);
    }
    return detalhe::lerNumeroInicial(digitos);
}

qint64 centavosOuZero(const NumeroEscrito &n, int casas)
{
    // Whole digits only reach here, so nothing is rounded.
    return detalhe::escalar(n, casas, Arredondamento::MetadeParaCima).value_or(0);
}

} // namespace

template <class T>
T CONVERTER_TEXTO_NUMERO(QStringView texto, Arredondamento a)
{
    // With a comma the points group thousands; several points without one are
    // thousands too. A single point is the database's decimal point.
    const bool temVirgula = texto.contains(u',');
    // "1.234.567" becomes "1234567" and "1.234,56" becomes "1234.56", while "1234.56" passes
    // unchanged.
    const bool variosPontos = texto.count(u'.') > 1;
    QString t;
    t.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u',')
            t.append(u'.');
        else if (c == u'.' && (temVirgula || variosPontos))
            continue;
        else
            t.append(c);
    }
    const NumeroEscrito n = detalhe::lerNumeroInicial(t);
    const qint64 v = detalhe::escalar(n, T::casas, a).value_or(0);
    if constexpr (std::is_same_v<T, Dinheiro>)
        return Dinheiro::deCentavos(v);
    else
        return Taxa::deDezMilesimos(v);
}

// The template body lives in this file alone, so a further type needs its own line here or its
// callers will not link.
template Dinheiro CONVERTER_TEXTO_NUMERO<Dinheiro>(QStringView, Arredondamento);
template Taxa CONVERTER_TEXTO_NUMERO<Taxa>(QStringView, Arredondamento);

bool VERIFICAR_VIRGULA(QStringView texto) { return !texto.contains(u','); }

QString mensagemValorMaiorQuePermitido()
{
    return QStringLiteral("O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( ") + kMaiorValorColuna.formatar()
        + QStringLiteral(" ) ,POR FAVOR VERIFIQUE O VALOR DIGITADO");
}

std::optional<Dinheiro> somarVerificado(Dinheiro a, Dinheiro b)
{
    qint64 soma = 0;
    // The limit tested is that of qint64, not of the column: a sum above kMaiorValorColuna still
    // comes back, and cabeNaColuna has to be asked separately.
    if (__builtin_add_overflow(a.centavos(), b.centavos(), &soma))
        return std::nullopt;
    return Dinheiro::deCentavos(soma);
}

ValorDigitado CONVERTER_VALOR(QString &texto, Arredondamento a)
{
    const auto grandeDemais = [] {
        return ValorDigitado{{}, Checagem::recusada(mensagemValorMaiorQuePermitido())};
    };
    const auto cabe = [](qint64 centavos) { return cabeNaColuna(Dinheiro::deCentavos(centavos)); };
    if (const auto n = detalhe::lerFormaBrasil(texto)) {
        const auto c = detalhe::escalar(*n, 2, a);
        if (!c || !cabe(*c))
            return grandeDemais();
        const Dinheiro d = Dinheiro::deCentavos(*c);
        texto = d.formatar();
        return {d, Checagem::aprovada()};
    }
    bool separador = false;
    NumeroEscrito n = semSeparadores(texto, separador);
    // Without a separator a short text is whole reais and a longer one cents.
    qsizetype tamanho = 0;
    for (QChar c : texto)
        tamanho += (c != u',' && c != u'.') ? 1 : 0;
    // tamanho counts letters and blanks too. An n of 12 becomes 1200 centavos when read as reais,
    // and 12 centavos otherwise.
    const bool reais = !separador && tamanho <= 3;
    if (!reais)
        n.decimais.clear();
    const auto c = detalhe::escalar(n, reais ? 2 : 0, Arredondamento::MetadeParaCima);
    if (!c || !cabe(*c))
        return grandeDemais();
    return {Dinheiro::deCentavos(*c), Checagem::aprovada()};
}

Dinheiro CONVERTER_VALOR_SIMPLES(QStringView texto)
{
    bool separador = false;
    // "1.234,56" gives 123456 centavos, but "12,5" would give 125, which is 1,25: hence the two
    // decimals asked of the caller.
    NumeroEscrito n = semSeparadores(texto, separador);
    n.decimais.clear();
    return Dinheiro::deCentavos(centavosOuZero(n, 0));
}

QString FORMATAR_NUMERO(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // Not to be run twice: the point in "1234.56" would be dropped as grouping, giving
        // "123456".
        if (c == u',')
            r.append(u'.');
        else if (c != u'.')
            r.append(c);
    }
    return r;
}

TeclaValor FILTRAR_TECLA_VALOR(int codigo, QStringView textoAtual)
{
    if (codigo == 8 || (codigo >= '0' && codigo <= '9'))
        return TeclaValor::Aceitar;
    if (codigo == 13)
        return TeclaValor::Enter;
    if (codigo == ',' && VERIFICAR_VIRGULA(textoAtual))
        return TeclaValor::Aceitar;
    return TeclaValor::Descartar;
}

QString textoNumeroGeral(double valor)
{
    if (valor == 0)
        return QStringLiteral("0"); // no "-0"
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as "0,3", which reads back as a
    // slightly different double.
    QString r = QString::number(valor, 'G', 15);
    r.replace(u'.', u',');
    return r;
}

std::optional<double> lerNumeroGeral(QStringView texto)
{
    if (texto.isEmpty() || texto.contains(u'.'))
        return std::nullopt;
    QString c = texto.toString();
    c.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace arv::texto
