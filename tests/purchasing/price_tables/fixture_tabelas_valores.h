#pragma once

#include "fixture_precos.h"

namespace arv::teste {

// The call-out and service prices' world on top of the price tables' one: clients
// whose names hold an apostrophe and a "%" (9604 to 9606), and a service product
// without a name (9624). The base values and service prices start empty
// (reporTabelasValores).
inline void carregarFixtureTabelasValores()
{
    carregarFixturePrecos();
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, SIT_REG) VALUES "
        "(9604, 'OFICINA D''ÁVILA LTDA', 1, 1, 9604, 'J', '55.666.777/0001-10', 'E'),"
        "(9605, 'DESCONTO 100% LTDA', 1, 1, 9605, 'J', NULL, 'E'),"
        "(9606, 'DESCONTO 1000 LTDA', 1, 1, 9606, 'J', NULL, 'E');"
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(9624, 'S9624', NULL, 'S', 'E');"));
}

inline void reporTabelasValores()
{
    reporPrecos();
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
        "DELETE FROM FIN_TABVALFOC;"
        "DELETE FROM fin_tabvalserv;"));
}

} // namespace arv::teste
