#pragma once

#include "core/db/aviso.h"

#include <QString>

// Checks that an invoice note typed on a screen is one the fiscal records hold.
namespace arv::lancamentos {

// The model code that matches a note of any model.
inline constexpr qint32 kQualquerModelo = 9;

// A stored invoice note of a model (9: any) exists; step 6401 looks among the
// payables' links, every other step among the receivables' notes.
db::Verificacao CONSISTIR_NF_FATURA(qint32 modelo, qint32 pse, qint32 numero);

// A live invoice note of that number exists: receivable ("CREDITO") or payable
// ("DEBITO"), of the model unless the model is 9 (any model); otherwise the
// not-found message.
db::Verificacao CONSISTIR_NF_FATURA_DC(qint32 modelo, const QString &tipo, qint32 numero);

} // namespace arv::lancamentos
