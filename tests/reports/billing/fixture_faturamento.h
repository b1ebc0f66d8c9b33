#pragma once

// The billing files of the demo company (db/demo/arventis/8600_faturamento.sql),
// loaded into the test's databases: three live files awaiting billing (1.000,00
// over two service orders, 250,50 over one, one without a value or a service
// order), a billed and a deleted file no list shows, a head office 8600 with its
// branch 8601 and a single client 8602, a product with two part numbers, and the
// head office's own NF-e 8600 shipped in two controls.
//
// With them the billed documents (db/demo/arventis/8630_documentos_faturados.sql):
// 8630 of the head office (pre-invoice kind 1, billed 1.500,00, revenue 1.400,00)
// in two controls, 8631 of the branch (kind 4, 250,50) on a shipping protocol of
// two service lines, 8632 of the single client (kind 2, 99,99 billed, no revenue)
// in status 714, 8633 of the single client (no kind, 10,00) in row state "Z", and
// 8634 deleted.
#include "banco_teste.h"

namespace arv::teste::faturamento {

inline void carregarArquivos()
{
    BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                        QStringLiteral("db/demo/arventis/8600_faturamento.sql"));
    BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                        QStringLiteral("db/demo/arventis/8630_documentos_faturados.sql"));
}

} // namespace arv::teste::faturamento
