#pragma once

#include "core/db/resultado.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// What the bookkeeping sheet reads of the database for one fiscal number, all
// on the one connection the sheet holds from its first section to its last.

// The live register row of the document (FISCAL_ARQLF, SIT_REG 'E') with its
// totals; none when the number has no live row.
std::optional<db::Linha> totaisEscrituracao(db::Conexao &c, const QString &nrFiscal);

// The document's item rows that are not deleted (reversed ones included), with
// the product register's code and name and the ICMS situation code, in item order.
db::Resultado itensEscrituracao(db::Conexao &c, const QString &nrFiscal);

// The document's live fiscal-book lines with the product of the item each one
// books, in the order they were written.
db::Resultado livroEscrituracao(db::Conexao &c, const QString &nrFiscal);

} // namespace arv::fiscal
