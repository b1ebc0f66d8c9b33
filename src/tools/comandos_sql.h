#pragma once

#include <QStringList>

namespace arv::carga {

// Splits SQL text into statements as the command-line client does: quotes and
// comments respected, and a "DELIMITER x" line changing the end mark (for the
// body of a trigger or a procedure).
QStringList separarComandos(const QString &sql);

} // namespace arv::carga
