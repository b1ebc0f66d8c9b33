/*
 * Resets the database to the same small set of rows before a commission test. The tables named in
 * the list are passed for clearing first, then one script seeds the reference rows and four
 * commissions. Commissions 1 and 2 are emitted for employee 71 and add up to 199,50, commission 3
 * of the same employee is already closed, and commission 4 belongs to employee 72. The tests
 * depend on these exact ids, amounts and states.
 */
#pragma once

// The commission tests' data: one seller with three emitted commissions, the
// commission expense type and a default currency with its quotation.
#include "banco_teste.h"

#include <QString>
#include <QStringList>

namespace arv::teste::comissao {

// The reference tables, such as the employees and currencies, are not in this list, so their rows
// stay from one preparation to the next.
inline const QStringList kTabelas{
    QStringLiteral("FIN_COMISSAO"),          QStringLiteral("FIN_DESPESA"),
    QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("FIN_DESPESA_RELDEBITO"),
    QStringLiteral("IMPRDESPESA"),           QStringLiteral("DEBITOAUTO"),
    QStringLiteral("fin_conta_opcx_baixa"),  QStringLiteral("FIN_CTACXA_SALDO"),
    QStringLiteral("FIN_CTACXA_CADCTACAIXA"),
};

inline void preparar()
{
    BancoTeste &b = BancoTeste::atual();
    b.limpar(QStringLiteral("arventis"), kTabelas);
    // Reference rows go in with INSERT IGNORE because they may still be there from an earlier run.
    // The commissions use a plain INSERT with fixed ids, so this script has to come after the
    // clearing.
    b.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, SIT_REG) VALUES "
            "(71, 'ANA VENDEDORA', 'ANA', 1, 3, 'E'), (72, 'BETO TECNICO', 'BETO', 1, 3, 'E');"
            "INSERT IGNORE INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, CPF, SIT_REG) VALUES "
            "(71, 'ANA VENDEDORA', 'VENDEDOR', 'A', '123.456.789-09', 'E'), "
            "(72, 'BETO TECNICO', 'TÉCNICO', 'A', NULL, 'E');"
            "INSERT IGNORE INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, SIT_REG) VALUES "
            "(34, 'COMISSAO', 1, 1, 'E');"
            "INSERT IGNORE INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (1, 'VENDA'), (2, 'SERVIÇO');"
            "INSERT IGNORE INTO finztr_despesa_gasto (cGD, NOME_GASTO, SIT_REG) VALUES (1, 'VENDA', 'E'), "
            "(2, 'SERVIÇO', 'E');"
            "INSERT IGNORE INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, SIT_REG) VALUES "
            "(9701, 'REAL', 'REAL', 'R$', 1.0000, 'E');"
            "UPDATE ARVENTIS_PARAMETROS SET TROCOMAXIMO = 0.05;"
            "INSERT INTO FIN_COMISSAO (ID_COMISSAO, CRS, RAZAO_SOCIAL, DT_EM, NR_VDA, NRPEDIDOVENDA, vComissao, "
            "vImposto, vTotComissao, SIT_COMISSAO, SIT_REG) VALUES "
            "(1, 71, 'ANA VENDEDORA', '2024-06-03', 501, 501, 150.00, 0, 150.00, 'E', 'E'), "
            "(2, 71, 'ANA VENDEDORA', '2024-06-04', 502, 502, 49.50, 0, 49.50, 'E', 'E'), "
            "(3, 71, 'ANA VENDEDORA', '2024-06-05', 503, 503, 10.00, 0, 10.00, 'L', 'F'), "
            "(4, 72, 'BETO TECNICO', '2024-06-05', NULL, NULL, 80.00, 0, 80.00, 'E', 'E');"
            "UPDATE FIN_COMISSAO SET NR_OS = 9001 WHERE ID_COMISSAO = 4;"));
}

} // namespace arv::teste::comissao
