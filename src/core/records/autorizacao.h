#pragma once

#include "core/db/aviso.h"

#include <QString>

namespace arv::db {

// A user of the suite confirming a role for someone else's action ("GERENTE" for a
// manager, "CAIXA" for a cashier). The roles live in SIS_PERFIL_AUTORIZACAO: the
// least access level and, for some, the access flag the user must hold.
struct Autorizacao {
    bool concedida = false;
    qint32 CUS = 0;          // the user who confirmed
    std::optional<Aviso> aviso; // why it was refused
};

// Checks the user and password as the sign-in checks them (live SISINI_ACESSO row,
// scrambled password), then the role's level and flag. Never opens a window.
Autorizacao VERIFICAR_AUTORIZACAO(const QString &perfil, const QString &usuario, QString senha);

} // namespace arv::db
