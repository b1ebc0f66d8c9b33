#pragma once

#include <QByteArray>

namespace arv::teste {

// A text file as Windows Notepad saves it as "Unicode" (UTF-16 little endian, or
// big endian), byte-order mark first, two bytes a letter, line ends kept: the
// text is taken as the single-byte code page.
inline QByteArray emUtf16ComBom(const QByteArray &texto, bool littleEndian = true)
{
    QByteArray r = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const char c : texto) {
        r.append(littleEndian ? c : '\0');
        r.append(littleEndian ? '\0' : c);
    }
    return r;
}

// The same text as an editor saves it as UTF-8 with a byte-order mark.
inline QByteArray emUtf8ComBom(const QByteArray &texto)
{
    QByteArray r("\xEF\xBB\xBF");
    r += texto;
    return r;
}

} // namespace arv::teste
