#pragma once

#include "checks/regras.h"

#include "core/db/resultado.h"

namespace arv::verificacoes {

// A column read as a whole number, empty for NULL or text that is no number.
std::optional<qint64> numero(const db::Linha &linha, QStringView coluna);

// A code column compared as text with plain numbers ("10", "9"): its number when
// the text is written exactly so, a value in no set otherwise ("09", "A"), empty for NULL.
std::optional<qint64> codigo(const db::Linha &linha, QStringView coluna);

// A one-letter column as the letter's code, empty for NULL or an empty text.
std::optional<qint64> letra(const db::Linha &linha, QStringView coluna);

// A flag column: 1 for "S", 0 for any other text, empty for NULL.
std::optional<qint64> sinal(const db::Linha &linha, QStringView coluna);

// The facts of a lookup that answers with at most one row: Linha, and Status
// with its text {STATUS} from the columns SPS and, when read, STATUS.
Fatos fatosDoStatus(const db::Resultado &r);

} // namespace arv::verificacoes
