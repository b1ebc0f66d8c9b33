#pragma once

#include "core/db/aviso.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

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

// A schema file of db/ that this version brings: its database key and name.
struct EsquemaDoPrograma {
    const char *chave;
    const char *arquivo;
};
// Every one of them (the build lists db/schema).
std::span<const EsquemaDoPrograma> esquemasDoPrograma();

// A database that lacks schema files of this version: one an upgrade of this
// version has not reached (or no upgrade at all).
struct BancoDesatualizado {
    QString conexao;     // the connection name, e.g. "ARVENTIS"
    QString arquivoIni;  // its settings file, e.g. "ARVENTIS18.INI"
    QString banco;       // the database its settings name
    QStringList faltam;  // the schema files not applied, in file-name order
};

// Each database of the program against the schema files of this version, from
// its record of applied files (ARV_MIGRACAO), one query a database. A database
// with files this version does not have (upgraded by a newer one) is no concern
// of this check; one that cannot be reached is left to the first statement that
// needs it, and so are the ones after it.
std::vector<BancoDesatualizado> bancosDesatualizados();

// What the user is told of them, with how to bring them up.
QString mensagemBancosDesatualizados(const std::vector<BancoDesatualizado> &bancos);

} // namespace arv::db
