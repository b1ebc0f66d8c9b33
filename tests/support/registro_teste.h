#pragma once

#include "core/db/resultado.h"

#include <QString>

namespace arv::teste {

// The error registry as the tests see it.
void limparRegistroErros();
// COD_ERRO, PSE, PRC, ERRO and QTDE of every registry row, in number order.
db::Resultado registroErros();
// Renames a table of the documentation database, to make a handler's read fail.
void renomearTabelaDoc(const QString &de, const QString &para);

} // namespace arv::teste
