#pragma once

// The protest and agreement tests' extra rows: the tables they write emptied, a
// payable of the supplier head office 210 in three overdue bills with their debit
// links (931 to 933, 333,33 together), another in four bills of which only the first
// two are overdue (941 to 944), and the older client table.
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

// A payable of the head office 210 in four bills, 100,00, 200,00, 300,00 and 400,00,
// each with its debit link; only the first two are overdue on 22/01/2024.
inline void duplicatasDeUmaParte()
{
    lancamentos::rodar(QStringLiteral(
        "INSERT INTO fin_despesa (NR_DESPESA, IDtDespesa, CCSP, IDtRS, cRS, cMZ, DOCUMENTO, vDESPESA, SPS, SIT_REG) "
        "VALUES (87, 5, 7, 4, 210, 210, 'NF 87', 1000.00, 730, 'E');"
        "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_EM, DT_VCTO, vDUPLICATA, SPS, SIT_REG) "
        "VALUES (941, 87, '001/004', '2023-12-01', '2024-01-02', 100.00, 730, 'E'),"
        "(942, 87, '002/004', '2023-12-01', '2024-01-12', 200.00, 730, 'E'),"
        "(943, 87, '003/004', '2023-12-01', '2024-02-02', 300.00, 730, 'E'),"
        "(944, 87, '004/004', '2023-12-01', '2024-03-02', 400.00, 730, 'E');"
        "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, vDESPESA, SIT_TITULO, SIT_REG) VALUES "
        "(941, 87, 100.00, 'A', 'E'), (942, 87, 200.00, 'A', 'E'), (943, 87, 300.00, 'A', 'E'),"
        "(944, 87, 400.00, 'A', 'E');"));
}

} // namespace arv::teste::dcc
