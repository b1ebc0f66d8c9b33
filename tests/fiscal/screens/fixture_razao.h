/*
 * Supplies a signed-in session and the database rows that go with it for tests of a party viewer.
 * The two halves meet in kEmpresaSessao: sessao() signs in as that company, and carregarFixture()
 * writes its row along with the parties, postal rows and fiscal records. Parties live in one table
 * per register and point by number to shared postal rows and to lookups. Nothing is deleted first
 * and nearly all rows go in with a plain INSERT, so the script expects a database that does not
 * hold them yet.
 */
#pragma once

// The party viewer's fixture: two companies of the group (8101 signed in, 8102 a
// branch that documents name), and a party of each register the viewer reads,
// with the postal rows, fiscal records and the delivery address they point to.

#include "core/db/sessao.h"

#include "banco_teste.h"

#include <QString>

namespace razao_teste {

// The script repeats this number as a literal, in the CRS of the head office and in the CMZ of all
// three companies. Changing it here alone would sign the session in to a company with no row, or
// to another one.
inline constexpr qint32 kEmpresaSessao = 8101;

// Sets just the four fields below; any others keep what Sessao gives them by default.
inline arv::db::Sessao sessao()
{
    arv::db::Sessao s;
    // The same number the client rows carry in their CUS column.
    s.CUS = 1;
    s.usuario = QStringLiteral("DEMO");
    s.cRSS = kEmpresaSessao;
    // A fixed day keeps results independent of the clock. It falls after the latest date in the
    // script, the DT_ATUA of 2024-02-20 on client 8110, so no row lies in the future for this
    // session.
    s.data = QDate(2024, 3, 10);
    return s;
}

// Runs as one script, in which each statement must keep its closing semicolon because the literals
// join into a single string. Two statements tolerate rows that already exist, in different ways:
// INSERT IGNORE keeps a city already stored, name included, while status 835 has its text
// overwritten. Only 835 gets a status row here; the codes 820, 823 and 824 on the clients do not.
// CRS does not identify a party by itself: 8101 is a company and also a row of
// sis_rs_fornecedorsemid, told apart by IDtRS 10 and 100.
inline void carregarFixture()
{
    // Client 8110 follows the full postal chain: IDcep 8101, district BELA VISTA, region 8101,
    // city 3550308. Its delivery address uses IDcep 8102, which ends in CAMPINAS with a null
    // region. Client 8112 has no IDcep, and 8114 names 999999, which this script does not insert,
    // so lookups must cope with both. IDeRS 8101 repeats across the species tables with different
    // texts: ATACADISTA is right for client 8110 and REGISTRO CIVIL for 8160, while NAO LIDA on
    // screen would show that a table not meant to be read was used.
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
        // the postal chain: one row in Sao Paulo, one in Campinas
        "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES "
        "(3550308, 'SAO PAULO', 35, 'E'), (3509502, 'CAMPINAS', 35, 'E');"
        "INSERT INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (8101, 'REGIAO CENTRAL', 'E');"
        "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cREGIAO, cMun, SIT_REG) VALUES "
        "(8101, 'BELA VISTA', 8101, 3550308, 'E'), (8102, 'CAMBUI', NULL, 3509502, 'E');"
        "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
        "(8101, '01310-100', 1, 1, 'PAULISTA', 8101, 'E'), (8102, '13015-100', 1, 2, 'BARAO DE JAGUARA', 8102, 'E'),"
        "(8103, '13015-200', 1, NULL, 'SEM LOGRADOURO', 8102, 'E');"
        "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3509502, '19', 'E');"
        "INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (835, 'CADASTRO COMPRA', 'E') "
        "ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS);"
        // the group's companies
        "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, "
        "indIEDest, IDcep, NUMERO, CE_E, CE_F, EaSis, SPS, SIT_REG) VALUES "
        "(8101, 'GRUPO ALFA LTDA', 'ALFA MATRIZ', NULL, 10, 3, 8101, 'J', '12.345.678/0001-95', '110.042.490.114', 1,"
        " 8101, '1000', 'S', 'S', 'N', NULL, 'E'),"
        "(8102, 'GRUPO ALFA LTDA', 'ALFA NORTE', 'FILIAL NORTE', 10, 4, 8101, 'J', '12.345.678/0002-76', NULL, NULL,"
        " 8102, '50', 'N', NULL, 'N', NULL, 'E'),"
        "(8103, 'GRUPO ALFA ENCERRADA LTDA', NULL, NULL, 10, 4, 8101, 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
        " 'N', NULL, 'X');"
        // clients: one with fiscal data and a delivery address, a sub-client, a person,
        // a deleted one, one whose postal code has no row, one of another class
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, IDtRS, IDcRS, IDeRS, CMZ, CLISUB, CLASSE, "
        "CNPJ, CPF, IE, RG, indIEDest, COND, DT_NIVER, CE_E, CE_F, IDcep, NUMERO, COMPLEMENTO, CCE, TELEFONE, EMAIL, "
        "CONTATO_PRINCIPAL, DT_EM, HR_EM, DT_ATUA, CUS, SPS, SIT_REG) VALUES "
        "(8110, 'CLIENTE FISCAL SA', 'FISCAL', 'ETIQUETA 8110', 1, 3, 8101, 8110, NULL, 'J', '11.222.333/0001-81',"
        " NULL, 'ISENTO', NULL, 2, 0, '1990-03-05', 'N', 'S', 8101, '100', 'CONJ 5', 1, '3333-1000',"
        " 'fiscal@cliente.com.br', 'ANA LIMA', '2024-01-10', '09:00:00', '2024-02-20', 1, 824, 'E'),"
        "(8111, 'SUB CLIENTE LTDA', NULL, NULL, 2, 1, NULL, 8111, '8110', 'J', '', NULL, '123.456', NULL, 1, NULL,"
        " NULL, 'N', NULL, 8102, '7', NULL, NULL, NULL, NULL, NULL, '2024-01-11', '09:00:00', NULL, 1, 820, 'E'),"
        "(8112, 'JOSE PESSOA', NULL, NULL, 1, 1, NULL, 8112, NULL, 'F', NULL, NULL, NULL, '12.345.678-9', 1, 7, NULL,"
        " 'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2024-01-12', '09:00:00', NULL, 1, 820, 'E'),"
        "(8113, 'CLIENTE EXCLUIDO LTDA', NULL, NULL, 1, 1, NULL, 8113, NULL, 'J', '22.333.444/0001-05', NULL, NULL,"
        " NULL, NULL, NULL, NULL, NULL, NULL, 8101, NULL, NULL, NULL, NULL, NULL, NULL, '2024-01-13', '09:00:00', NULL,"
        " 1, 824, 'X'),"
        "(8114, 'CLIENTE SEM CEP LTDA', NULL, NULL, 1, 1, NULL, 8114, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
        " NULL, NULL, NULL, 999999, '12', 'FUNDOS', 2, NULL, NULL, NULL, '2024-01-14', '09:00:00', NULL, 1, 823, 'E'),"
        "(8115, 'CLIENTE OUTRA CLASSE LTDA', NULL, NULL, 1, 1, NULL, 8115, NULL, 'X', '33.444.555/0001-00', "
        "'111.222.333-96', '987', 'RG 8115', 3, NULL, NULL, NULL, NULL, 8103, NULL, NULL, NULL, NULL, NULL, NULL,"
        " '2024-01-15', '09:00:00', NULL, 1, NULL, 'E');"
        "INSERT INTO SIS_RS_CLIENTE_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (8101, 'ATACADISTA', 'E');"
        "INSERT INTO SIS_RS_CLIENTE_ENTREGA (CRS, IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE, SIT_REG) VALUES "
        "(8110, 8102, '900', 'DOCA 3', 2, '11.222.333/0002-62', 'ISENTO', 'E'),"
        "(8111, 8101, '1', NULL, 1, NULL, NULL, 'E');"
        "INSERT INTO sis_rs_cliente_fiscal (CRS, IDcnae, CRT, ATPROP, cNATJUR, EMAIL_NFe, DT_SITF, SIT_REG) VALUES "
        "(8110, 4711302, 3, 1, 2062, 'nfe@cliente.com.br', '2024-01-05', 'E'),"
        "(8111, 4711399, 1, 1, 2062, 'nfe@sub.com.br', NULL, 'E');"
        "INSERT INTO FISCALZTR_CRT (CRT, REGIME_TRIBUTARIO, TICMS, pSN, pCSOCIAL, pPIS, pCOFINS, SIT_REG) VALUES "
        "(1, 'SIMPLES NACIONAL', NULL, 4.0000, NULL, NULL, NULL, 'E'),"
        "(3, 'REGIME NORMAL', '18', NULL, 9.0000, 1.6500, 7.6000, 'E');"
        "INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN, IDtRS, CRS, TCPART, ICPART, SIT_REG) VALUES "
        "(8110, 'PN CLIENTE FISCAL', 1, 8110, 2, 'A', 'E'), (8130, 'PN FORNECEDOR BETA', 4, 8130, 1, 'B', 'E');"
        // the other registers
        "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, IDeRS, CMZ, CLASSE, CNPJ, CPF, RG, "
        "IE, IDcep, SPS, SIT_REG) VALUES (8120, 'ANA FUNCIONARIA', 'ANA', 3, 1, NULL, 8120, 'F', '44.555.666/0001-72',"
        " '98765432100', '98.765.432-1', '555', 8101, NULL, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, "
        "indIEDest, CE_E, DT_UCTO, IDcep, SPS, SIT_REG) VALUES (8130, 'FORNECEDOR BETA LTDA', 'BETA', NULL, 4, 3, 8130,"
        " 'J', '55.666.777/0001-80', '244.118.902.110', 9, 'N', '2024-02-01', 8102, 835, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR_FISCAL (CRS, IDcnae, CRT, SIT_REG) VALUES (8130, 2512800, 1, 'E');"
        "INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, "
        "indIEDest, IDcep, SPS, SIT_REG) VALUES (8140, 'TRANSPORTES GAMA LTDA', 'GAMA', 6, 1, 8140, 'J', '1234567',"
        " '321', 9, 8101, NULL, 'E');"
        "INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CMZ, CLASSE, CNPJ, IE, SIT_REG) "
        "VALUES (8150, 'CONTABIL DELTA LTDA', 11, 1, 8101, 8150, 'J', '66.777.888/0001-90', '999', 'E');"
        "INSERT INTO SIS_RS_CONTABILIDADE_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (8101, 'NAO LIDA', 'E');"
        "INSERT INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CMZ, CLASSE, CNPJ, IE, SIT_REG) VALUES "
        "(8160, 'CARTORIO EPSILON', 18, 1, 8101, 8160, 'J', '77.888.999/0001-00', '777', 'E');"
        "INSERT INTO SIS_RS_CARTORIO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (8101, 'REGISTRO CIVIL', 'E');"
        "INSERT INTO SIS_RS_PSSERVICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CMZ, CLASSE, CNPJ, IE, SIT_REG) VALUES "
        "(8170, 'SERVICOS ZETA LTDA', 26, 1, 8101, 8170, 'J', '88.999.000/0001-10', NULL, 'E');"
        "INSERT INTO SIS_RS_PSSERVICO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (8101, 'NAO LIDA', 'E');"
        "INSERT INTO SIS_RS_INDUSTRIA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CMZ, CLASSE, CNPJ, IE, SIT_REG) VALUES "
        "(8180, 'INDUSTRIA ETA LTDA', 46, 1, 8101, 8180, 'J', '99.000.111/0001-20', '888', 'E');"
        "INSERT INTO SIS_RS_EDUCACAO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (8101, 'NAO LIDA', 'E');"
        "INSERT INTO sis_rs_fornecedorsemid (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (8101, 'SEM ID', 100, 'E');"));
}

} // namespace razao_teste
