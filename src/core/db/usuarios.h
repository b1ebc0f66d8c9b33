#pragma once

#include <QString>

namespace arv::db {

// Name of the user with the code, rows in any state; "NÃO IDENTIFICADO" when no
// user has it, empty when the name is NULL.
QString OBTER_NOME_USUARIO(qint32 cus);

} // namespace arv::db
