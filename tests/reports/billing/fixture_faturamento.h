#pragma once

// The billing files of the demo company (db/demo/arventis/8600_faturamento.sql),
// loaded into the test's databases: three live files awaiting billing (1.000,00
// over two service orders, 250,50 over one, one without a value or a service
// order), a billed and a deleted file no list shows, a head office 8600 with its
// branch 8601 and a single client 8602, a product with two part numbers, and the
// head office's own NF-e 8600 shipped in two controls.
#include "banco_teste.h"

namespace arv::teste::faturamento {

inline void carregarArquivos()
{
    BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                        QStringLiteral("db/demo/arventis/8600_faturamento.sql"));
}

} // namespace arv::teste::faturamento
