#pragma once

// The protest and agreement tests' extra rows: the tables they write emptied, a
// payable of the supplier head office 210 in three overdue bills with their debit
// links (931 to 933, 333,33 together), and the older client table.
#include "fixture_dcc.h"

namespace arv::teste::dcc {

inline void prepararProtestoAcordo()
{
    prepararCaso();
    BancoTeste::atual().limpar(QStringLiteral("arventis"),
                               {QStringLiteral("fin_dcc_protesto"), QStringLiteral("FIN_ACORDO"),
                                QStringLiteral("FIN_ACORDO_RELDADOS"), QStringLiteral("FIN_DESPESA_RELDEBITO"),
                                QStringLiteral("CLIENTE")});
    lancamentos::rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_acordo"));
}

inline void duplicatasDoAcordo()
{
    lancamentos::rodar(QStringLiteral(
        "INSERT INTO fin_despesa (NR_DESPESA, IDtDespesa, CCSP, IDtRS, cRS, cMZ, DOCUMENTO, SIT_REG) VALUES "
        "(86, 5, 7, 4, 210, 210, 'NF 86', 'E');"
        "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_EM, DT_VCTO, vDUPLICATA, SPS, SIT_REG) "
        "VALUES (931, 86, '001/003', '2023-12-01', '2024-01-05', 100.00, 730, 'E'),"
        "(932, 86, '002/003', '2023-12-01', '2024-01-10', 200.00, 730, 'E'),"
        "(933, 86, '003/003', '2023-12-01', '2024-01-15', 33.33, 730, 'E');"
        "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, vDESPESA, SIT_TITULO, SIT_REG) VALUES "
        "(931, 86, 100.00, 'A', 'E'), (932, 86, 200.00, 'A', 'E'), (933, 86, 33.33, 'A', 'E');"));
}

} // namespace arv::teste::dcc
