/*
 * Looks for the first UTF-16 unit that cannot be stored, a NUL or an unpaired surrogate half.
 * textoValido asks the same scan, so the answer and the position cannot disagree.
 */
#include "core/text/texto_valido.h"

namespace arv::texto {

std::optional<qsizetype> posicaoInvalida(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isNull())
            return i;
        if (c.isHighSurrogate()) {
            if (i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
                // Steps over the low half, which the next turn would otherwise report as unpaired.
                ++i;
                continue;
            }
            return i;
        }
        if (c.isLowSurrogate())
            return i;
    }
    return std::nullopt;
}

bool textoValido(QStringView texto)
{
    return !posicaoInvalida(texto);
}

QString mensagemTextoInvalido()
{
    return QStringLiteral("O TEXTO INFORMADO CONTEM UM CARACTERE QUE NAO PODE SER GRAVADO (CARACTERE NULO OU "
                          "INCOMPLETO) ,CORRIJA O TEXTO E TENTE NOVAMENTE");
}

} // namespace arv::texto
