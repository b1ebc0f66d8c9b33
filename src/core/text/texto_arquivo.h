#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace arv::texto {

// Text read from a file a user chose (a statement, a spreadsheet, a settings
// file) is untrusted: a message may quote it only through these.

// The part of such a text a message may show: printable characters only (each
// run of others, control characters and byte garbage among them, shown as one
// "?"; a tab as a blank), at most `maximo` characters, "..." where it is cut.
QString trechoImprimivel(QStringView texto, qsizetype maximo = 40);

// The byte-order mark the bytes of a file begin with, as editors name the
// encoding it marks ("UTF-16", "UTF-8 com BOM"); empty when there is none.
QString codificacaoMarcada(QByteArrayView bytes);

// A line of a text file: no NUL nor other control character but a tab (and the
// page and end-of-file marks some programs leave). A line that has one came from
// a file that is no text, and nothing of it should be quoted.
bool linhaDeTexto(QStringView linha);

} // namespace arv::texto
