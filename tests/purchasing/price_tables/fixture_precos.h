#pragma once

#include "banco_teste.h"

#include <QString>

namespace arv::teste {

// The price tables' small world: a head office client (9601) with a branch (9602),
// a single client (9603) and a supplier (9651); two contracts in progress of the
// head office (9611 service, under the head office; 9612 sale, under the branch),
// one of the single client no longer in progress (9613), a deleted one (9614) and
// a supplier's (9615); a service product with two client part numbers (9621),
// one without (9622) and a goods product (9623). The contracts' prices are those
// of reporPrecos.
inline void reporPrecos();

inline void carregarFixturePrecos()
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, CPF, RG, "
        "TELEFONE, EMAIL, CONTATO_PRINCIPAL, SIT_REG) VALUES "
        "(9601, 'CLIENTE PRECO MATRIZ LTDA', NULL, 1, 3, 9601, 'J', '11.222.333/0001-81', '111.222.333.444', NULL, "
        "NULL, '3333-1111', 'matriz@preco.com.br', 'ANA MATRIZ', 'E'),"
        "(9602, 'CLIENTE PRECO MATRIZ LTDA', 'PRECO FILIAL SUL', 1, 4, 9601, 'J', '11.222.333/0002-62', NULL, NULL, "
        "NULL, '3333-2222', NULL, NULL, 'E'),"
        "(9603, 'JOAO PRECO AVULSO', NULL, 1, 1, 9603, 'F', NULL, NULL, '123.456.789-09', '12.345.678-9', NULL, NULL, "
        "NULL, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, SIT_REG) VALUES "
        "(9651, 'FORNECEDOR PRECO REPAROS LTDA', 4, 1, 9651, 'J', '44.555.666/0001-07', 'E');"
        "INSERT INTO adm_contrato_modelo (mCTRATO, MODELO_CTRATO, SIT_REG) VALUES "
        "(1, 'MODELO VENDA', 'E'), (2, 'MODELO SERVICO', 'E');"
        "UPDATE adm_contrato_idtipo SET mCTRATO = 1 WHERE IDtCTRATO = 1;"
        "UPDATE adm_contrato_idtipo SET mCTRATO = 2 WHERE IDtCTRATO = 3;"
        "INSERT INTO fiscalztr_idoper (IDtOpFiscal, TIPO_OPFISCAL, SIT_REG) VALUES "
        "(1, 'VENDA DE MERCADORIA', 'E'), (2, 'PRESTACAO DE SERVICO', 'E');"
        "INSERT IGNORE INTO OSZTR_CONTA (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (19, 'GARANTIA', '10', 'E');"
        "INSERT INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES (1, 'REPARO DE TERCEIROS', 'E');"
        "INSERT INTO adm_contrato (NR_CTRATO, CONTRATO, IDtCTRATO, IDtRS, CRS, CMZ, IDtOpFiscal, CCSP, cCSF, PERIODO, "
        "DT_INI, DT_FIM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(9611, 'MANUTENCAO MATRIZ', 3, 1, 9601, 9601, 2, 19, NULL, 12, '2024-01-01', '2025-12-31', 7, '2024-01-10', "
        "'08:00:00', 850, 'E'),"
        "(9612, 'VENDA FILIAL', 1, 1, 9602, 9601, 1, NULL, NULL, 6, '2024-03-01', '2024-12-31', 7, '2024-03-05', "
        "'08:00:00', 850, 'E'),"
        "(9613, 'AVULSO ENCERRADO', 3, 1, 9603, 9603, 2, 19, NULL, 12, '2023-01-01', '2023-12-31', 7, '2023-01-05', "
        "'08:00:00', 851, 'E'),"
        "(9614, 'MATRIZ EXCLUIDO', 3, 1, 9601, 9601, 2, 19, NULL, 12, '2024-01-01', '2025-12-31', 7, '2024-01-10', "
        "'08:00:00', 850, 'X'),"
        "(9615, 'REPARO FORNECEDOR', 3, 4, 9651, 9651, 2, NULL, 1, 12, '2024-02-01', '2025-01-31', 7, '2024-02-01', "
        "'08:00:00', 850, 'E');"
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(9621, 'S9621', 'CONSERTO DE MONITOR', 'S', 'E'), (9622, 'S9622', 'CONSERTO DE TECLADO', 'S', 'E'),"
        "(9623, 'E9623', 'MONITOR 24 POLEGADAS', 'E', 'E');"
        // The part number with the higher key goes in first: the first by key is still PN-MON-A.
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD, SIT_REG) VALUES "
        "(9632, 'PN-MON-B', 9621, 'E');"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD, SIT_REG) VALUES "
        "(9631, 'PN-MON-A', 9621, 'E');"));
    reporPrecos();
}

// The fixture's contract prices, and no other of its contracts: 9621 and 9622 under
// 9612 (the second, an older row whose values do not add up), 9623 under 9611, and
// a deleted row of 9621 under 9611.
inline void reporPrecos()
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
        "DELETE FROM FIN_TABVALCONTRATO WHERE NR_CTRATO BETWEEN 9611 AND 9615;"
        "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, PN_CLIENTE, CCSP, vFAT, vVDA, vSERV, CUS, DT_EM, HR_EM, "
        "SIT_REG) VALUES "
        "(9612, 9621, 'PN-MON-B', NULL, 1500.00, 500.00, 1000.00, 3, '2024-03-06', '09:00:00', 'E'),"
        "(9612, 9622, NULL, 21, 250.00, 100.00, 100.00, 3, '2024-03-06', '09:05:00', 'E'),"
        "(9611, 9623, NULL, 19, 80.00, 30.00, 50.00, 3, '2024-01-11', '10:00:00', 'E'),"
        "(9611, 9621, 'PN-MON-A', 19, 10.00, 5.00, 5.00, 3, '2024-01-11', '10:00:00', 'X');"));
}

} // namespace arv::teste
