#pragma once

#include "core/db/aviso.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// Checks that an invoice number typed on a screen is one recorded on a title.
namespace arv::lancamentos {

// The model code that matches a note of any model.
inline constexpr qint32 kQualquerModelo = 9;

// A live invoice number recorded on a title, of the model unless the model is 9
// (any model): step 6401 looks among the payables' numbers, every other step
// among the receivables'. Otherwise the not-found message. No number (text that
// reads as none), or a number or model wider than it travels in, is not found.
db::Verificacao CONSISTIR_NF_FATURA(db::Conexao &c, qint64 modelo, qint64 pse, std::optional<qint64> numero);
db::Verificacao CONSISTIR_NF_FATURA(qint64 modelo, qint64 pse, std::optional<qint64> numero);

// The same by side: "DEBITO" the payables, "CREDITO" the receivables; any other
// side, or no number, finds nothing.
db::Verificacao CONSISTIR_NF_FATURA_DC(db::Conexao &c, qint64 modelo, const QString &lado,
                                       std::optional<qint64> numero);
db::Verificacao CONSISTIR_NF_FATURA_DC(qint64 modelo, const QString &lado, std::optional<qint64> numero);

} // namespace arv::lancamentos
