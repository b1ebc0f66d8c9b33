#pragma once

#include "core/db/aviso.h"
#include "core/db/valor.h"

#include <QString>
#include <QStringView>

namespace arv::db {

class Conexao;
class ErroBanco;

// Helpers of the saves (GRAVAR_* / EXCLUIR_*): they run inside the save's
// transaction, on its connection.

// Told when an edit or a delete reaches a record that another workstation
// deleted meanwhile: nothing is written.
Aviso avisoRegistroExcluido();

// Locks the live row (SIT_REG "E") of the key until the save commits; refused
// with avisoRegistroExcluido() when the row is gone or no longer live. An edit
// checks this first and then updates with "AND SIT_REG = 'E'", so it never
// revives a deleted record nor reports success for nothing written. The names
// come from the caller's code, never from input; they are checked all the same.
Verificacao travarRegistroVivo(Conexao &c, const QString &tabela, const QString &colunaChave, const Valor &chave);

// A statement refused by a unique key (duplicate entry); with an index name, by
// that key only.
bool chaveDuplicada(const ErroBanco &e, QStringView indice = {});

} // namespace arv::db
