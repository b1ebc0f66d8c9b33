/*
 * Decides what a message may quote from a file's content. trechoImprimivel rebuilds a text piece
 * by piece within a length, codificacaoMarcada looks only at the first bytes, and linhaDeTexto
 * accepts or refuses a whole line. None of them changes its input or keeps state.
 */
#include "core/text/texto_arquivo.h"

namespace arv::texto {

namespace {

bool imprimivel(char32_t c)
{
    // The replacement character stands for bytes that were no text; line and
    // paragraph separators would break the message's own lines.
    if (c == 0xFFFD || c == 0x2028 || c == 0x2029)
        return false;
    return QChar::isPrint(c);
}

} // namespace

QString trechoImprimivel(QStringView texto, qsizetype maximo)
{
    QString r;
    bool cortado = false;
    bool emFalha = false;
    for (qsizetype i = 0; i < texto.size();) {
        char32_t c = texto[i].unicode();
        qsizetype largura = 1;
        // A surrogate half without its partner stays a single unit, which isPrint refuses, so it
        // ends as "?".
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
            largura = 2;
        }
        QString peca;
        if (c == u'\t')
            peca = QStringLiteral(" ");
        else if (imprimivel(c))
            peca = QString::fromUcs4(&c, 1);
        else if (!emFalha)
            peca = QStringLiteral("?");
        // An empty peca keeps the run going: "a", two control characters and "b" give "a?b".
        emFalha = peca.isEmpty() || peca == u"?";
        i += largura;
        if (peca.isEmpty())
            continue;
        // A piece goes in whole, so a surrogate pair is not split at the limit. maximo counts
        // UTF-16 units, and the "..." comes on top of it.
        if (r.size() + peca.size() > maximo) {
            cortado = true;
            break;
        }
        r += peca;
    }
    return cortado ? r + QStringLiteral("...") : r;
}

QString codificacaoMarcada(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8 com BOM");
    return {};
}

bool linhaDeTexto(QStringView linha)
{
    for (const QChar c : linha) {
        const char16_t u = c.unicode();
        // Carriage return and line feed fail here too, so the line must come without its ending.
        if ((u < 0x20 && u != u'\t' && u != u'\f' && u != u'\v' && u != 0x1A) || u == 0x7F)
            return false;
    }
    return true;
}

} // namespace arv::texto
