#pragma once

#include "core/db/aviso.h"

#include <QString>

namespace arv::db {

// True for the four passwords the suite refuses as too weak.
bool senhaFraca(const QString &senha);

// The refusal of a password with a character that its stored form cannot keep
// (see caractereNaoArmazenavel).
Aviso avisoSenhaNaoArmazenavel(QChar caractere);

// May the new login, password or access level be stored? Operation 2030, 2032
// and 2033 (a login) trim the password in place; 2031 checks an access level.
// A refusal carries its one message.
Verificacao CONSISTIR_NOVA_SENHA(qint32 operacao, QString &senha, const QString &login, qint32 cus, qint32 nivel);

} // namespace arv::db
