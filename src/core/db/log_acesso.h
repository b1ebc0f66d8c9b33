#pragma once

#include <QString>

namespace arv::db {

// Closes every open row of the kind ("ARVENTIS": the user's sessions) of the
// user, on any workstation and in any module.
void FECHAR_LOG_ACESSO(const QString &tipo, qint32 cus);

} // namespace arv::db
