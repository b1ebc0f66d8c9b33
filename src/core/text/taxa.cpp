/*
 * Reads rates from database or Brazilian text and writes them back in either form. Each reader
 * parses, scales to four decimals and wraps the result, and a failure in either step ends as
 * nullopt. "1.2345" is held as 12345.
 */
#include "core/text/taxa.h"

namespace arv::texto {

namespace {

std::optional<Taxa> deEscalado(std::optional<qint64> v)
{
    if (!v)
        return std::nullopt;
    return Taxa::deDezMilesimos(*v);
}

} // namespace

std::optional<Taxa> Taxa::doBanco(QStringView texto)
{
    const auto n = detalhe::lerFormaBanco(texto);
    return n ? deEscalado(detalhe::escalarExato(*n, casas)) : std::nullopt;
}

// Rounds what the overload above refuses: "1.23456" has a fifth decimal, so only this one can give
// a rate.
std::optional<Taxa> Taxa::doBanco(QStringView texto, Arredondamento a)
{
    const auto n = detalhe::lerFormaBanco(texto);
    return n ? deEscalado(detalhe::escalar(*n, casas, a)) : std::nullopt;
}

std::optional<Taxa> Taxa::doBrasil(QStringView texto)
{
    const auto n = detalhe::lerFormaBrasil(texto);
    return n ? deEscalado(detalhe::escalarExato(*n, casas)) : std::nullopt;
}

std::optional<Taxa> Taxa::doBrasil(QStringView texto, Arredondamento a)
{
    const auto n = detalhe::lerFormaBrasil(texto);
    return n ? deEscalado(detalhe::escalar(*n, casas, a)) : std::nullopt;
}

QString Taxa::paraBanco() const { return detalhe::formatarBanco(valor_, casas); }

QString Taxa::formatar() const { return detalhe::formatarBrasil(valor_, casas); }

} // namespace arv::texto
