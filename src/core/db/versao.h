#pragma once

#include "core/db/aviso.h"

#include <QString>

namespace arv::db {

// The program's own version, fixed at build time.
struct Versao {
    qint32 maior = 0;
    qint32 menor = 0;
    qint32 rev = 0;
};
Versao versaoPrograma();

// How the registered version (texts as the registry holds them, empty when
// there is none) stands against the program's: "SIM" (give way to the updater),
// "ATUALIZAR" (the program is newer) or "ATUALIZADO-OK".
QString compararVersao(const QString &maior, const QString &menor, const QString &rev, const Versao &programa);

// Version check of the sign-in. On "ATUALIZAR" the module's registry row is raised
// to the program's version with a history row, and the message to show comes
// with the answer.
ComAviso<QString> VERIFICAR_VERSAO(const QString &modulo, qint32 cus);

} // namespace arv::db
