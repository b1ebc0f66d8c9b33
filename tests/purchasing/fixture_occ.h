/*
 * Supplies the customer-order tests with a fixed set of rows in the arventis test database and the
 * means to clear it again. The loader sends one long script through a small SQL helper, and the
 * cleaner hands a table list to the test database. All keys are literal, so tests can name orders
 * and units directly. Clear before loading: a second load on top of the first would collide with
 * or duplicate the same rows.
 */
#pragma once

// Fixture of the customer-order query tests: a head office (500) with its branch
// (501), a second customer (510) that uses the same order text "PED-1" and a
// third (520) of the second's name; three
// live orders and a deleted one; units at 736, 735 and no status over two
// families, one deleted, two without item or product.
#include "banco_teste.h"

#include <QString>
#include <QStringList>

namespace arv::teste::occ {

// Accepts several statements separated by semicolons, which carregarOcc relies on.
inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Has to name every table carregarOcc fills, or rows would leak into the next test. It also names
// fin_occ_zrelatorio_pedido, which the loader leaves empty because the staging code under test
// writes it.
inline QStringList tabelasOcc()
{
    return {QStringLiteral("FIN_OCC"),          QStringLiteral("fin_occ_arqpedido_detalhe"),
            QStringLiteral("fin_occ_zrelatorio_pedido"), QStringLiteral("SIS_RS_CLIENTE"),
            QStringLiteral("SIS_PRODUTO"),      QStringLiteral("SIS_PRODUTO_PNCLIENTE"),
            QStringLiteral("sis_produto_partn_familia"), QStringLiteral("sis_rs_cliente_partn"),
            QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATSERV"), QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO_FATCOM"),
            QStringLiteral("fatlog_fatfiscal"), QStringLiteral("fiscal_arqlf_nfe_proprio"),
            QStringLiteral("fatlog_faturamento_relfat"), QStringLiteral("fatlog_faturamento"),
            QStringLiteral("FIN_OCC_IDTIPO")};
}

inline void limparOcc()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasOcc());
}

// Expects the tables of tabelasOcc to be empty. SIT_REG 'E' marks a live row and 'X' a deleted
// one.
inline void carregarOcc()
{
    // Order 7001 has eight live units, of which six stand at 736 (1, 2, 4, 6, 8 and 9); unit 3 is
    // at 735, unit 5 has no status and unit 7 is deleted. Unit 13 is live although its order 7004
    // is deleted, so a query must test the order's SIT_REG as well. Unit 3 alone is invoiced:
    // NR_FAT 900 leads through NR_FISCAL 800 to document 1234, and through nFat 60 to number 77.
    // The doubled quote in PORCA D''AGUA stores one apostrophe, which exercises quoting.
    rodar(QStringLiteral(
        "INSERT INTO FIN_OCC_IDTIPO (IDtOCC, TIPO_OC, SIT_REG) VALUES (1, '1-SERVIÇO', 'E'), (2, '2-VENDA', 'E'),"
        " (3, '3-RMA', 'E');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(500, 'CLIENTE ALFA LTDA', NULL, 1, 3, 500, 'E'), (501, 'CLIENTE ALFA LTDA', 'ALFA FILIAL', 1, 4, 500, 'E'),"
        " (510, 'CLIENTE BETA SA', NULL, 1, 1, 510, 'E'), (520, 'CLIENTE BETA SA', NULL, 1, 1, 520, 'E');"
        "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATSERV (CRS, TFOP, SIT_REG) VALUES (500, 1, 'E');"
        "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO_FATCOM (CRS, TFOP, SIT_REG) VALUES (500, 2, 'E');"
        "INSERT INTO sis_rs_cliente_partn (cRS, cPartn) VALUES (500, 40);"
        "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA, cPARTN, SIT_REG) VALUES "
        "(5, 'FAMILIA CINCO', 'F5', 40, 'E'), (6, 'FAMILIA SEIS', 'F6', 40, 'E');"
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(10, 'P10', 'PARAFUSO', 'S', 'E'), (11, 'P11', 'PORCA D''AGUA', 'S', 'E'), (12, 'P12', 'ARRUELA', 'E', 'E');"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (10, 'PN-10');"
        "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, CRS, IDtRS, CMZ, DT_EM, DT_VAL, vTotOC, QTDE, SPS, SIT_REG) VALUES "
        "(7001, 'PED-1', 1, 500, 1, 500, '2024-03-05', '2024-03-20', 1234.50, 7, 920, 'E'),"
        "(7002, 'PED-1', 2, 510, 1, 510, '2024-03-01', '2024-03-19', NULL, 2, 921, 'E'),"
        "(7003, 'PED-2', 1, 501, 1, 500, '2024-03-10', NULL, 10.00, 1, 920, 'E'),"
        "(7004, 'PED-3', 1, 500, 1, 500, '2024-03-06', '2024-03-21', 5.00, 1, 920, 'X');"
        "INSERT INTO fin_occ_arqpedido_detalhe (IDOCC, NR_OCC, ITEM, SUBITEM, QTDE, CODPROD, cFamProd, PN_CLIENTE, vSERV,"
        " vVDA, vOC, NR_FAT, SPS, SIT_REG) VALUES "
        "(1, 7001, 1, 1, 1, 10, 5, 'PN-10', 1234.50, 10.00, 1244.50, NULL, 736, 'E'),"
        "(2, 7001, 1, 2, 1, 10, 5, 'PN-10', 1.00, NULL, NULL, NULL, 736, 'E'),"
        "(3, 7001, 1, 3, 1, 10, 5, 'PN-10', 1.00, NULL, NULL, 900, 735, 'E'),"
        "(4, 7001, 1, 4, 1, 11, 5, 'PN-11', NULL, NULL, NULL, NULL, 736, 'E'),"
        "(5, 7001, 2, 5, 1, 12, 6, 'PN-12', NULL, NULL, NULL, NULL, NULL, 'E'),"
        "(6, 7001, 2, 6, 1, 12, 6, 'PN-12', NULL, NULL, NULL, NULL, 736, 'E'),"
        "(7, 7001, 2, 7, 1, 12, 6, 'PN-12', NULL, NULL, NULL, NULL, 736, 'X'),"
        "(8, 7001, NULL, 8, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 736, 'E'),"
        "(9, 7001, NULL, 9, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 736, 'E'),"
        "(10, 7002, 1, 1, 1, 10, 5, 'PN-10', NULL, NULL, NULL, NULL, 736, 'E'),"
        "(11, 7002, 1, 2, 1, 10, 5, 'PN-10', NULL, NULL, NULL, NULL, 736, 'E'),"
        "(12, 7003, 1, 1, 1, 10, 5, 'PN-10', NULL, NULL, NULL, NULL, 736, 'E'),"
        "(13, 7004, 1, 1, 1, 10, 5, 'PN-10', NULL, NULL, NULL, NULL, 736, 'E');"
        "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (900, 800, 'E');"
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (800, 1234, '2024-03-05', 'E');"
        "INSERT INTO fatlog_faturamento (nFat, NR_NFFAT, DT_NFFAT, SIT_REG) VALUES (60, 77, '2024-03-06', 'E');"
        "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (60, 900, 'E');"));
}

} // namespace arv::teste::occ
