/*
 * Prepares the arventis test database for the supplier purchase-order tests and offers a one-value
 * query to check what they stored. The loader writes two orders with everything hanging from them,
 * the cleaner removes a leftover trigger and then clears the tables, and the query reads through a
 * connection of its own. Keys are literal, so clear before loading again.
 */
#pragma once

// Fixture of the supplier purchase-order tests: two suppliers, a buyer with two
// mail recipients (one without an addressee), a purchase order (kind 1, 9001)
// with its supplier order, lines and forecast, and an outside-repair order
// (kind 2, 9002) with two shipments, three repair controls and two service orders.
#include "banco_teste.h"

#include "core/db/conexao.h"

#include <QString>
#include <QStringList>

namespace arv::teste::ocf {

inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Returns the text "NULL" when the query yields no value, so a test can compare with a plain
// string; a stored text "NULL" would look the same.
inline QString um(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql).value_or(QStringLiteral("NULL"));
}

// Besides the tables carregarOcf fills, the list holds FIN_OCF_POSICAO, FLUXO_TRABALHO and
// SIS_CORREIO, which the loader leaves empty, so rows found there after an operation were written
// by it.
inline QStringList tabelasOcf()
{
    return {QStringLiteral("FIN_OCF"),          QStringLiteral("COMPRA_PCFOR_OCF"),
            QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("FIN_OCF_POSICAO"),
            QStringLiteral("FLUXO_TRABALHO"),   QStringLiteral("SIS_CORREIO"),
            QStringLiteral("sis_correio_sistema_usuario"), QStringLiteral("compra_pcfor"),
            QStringLiteral("compra_pcfor_arqpedido"), QStringLiteral("ctrlepf_envio_ocf"),
            QStringLiteral("OS_CTRLEPF"),       QStringLiteral("OS_CTRLEPF_ENVIO"),
            QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("OS"),
            QStringLiteral("SIS_RS_FORNECEDOR"), QStringLiteral("sis_srs_comprador")};
}

inline void limparOcf()
{
    // A trigger belongs to the schema and would survive the clearing of the tables, so it is
    // dropped by name; IF EXISTS lets tests that never created it pass through.
    rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_correio"));
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasOcf());
}

inline void carregarOcf()
{
    // The amounts agree: the forecast of 9001 is 2 x 617,28 = 1234,56, and the live shipments of
    // 9002 give 500,00 + 350,00 = 850,00, without the deleted line of 10,00. For buyer 7 and IDtAS
    // 8 there are two live recipients, 11 and one NULL; the 'X' row and the IDtAS 5 row must not
    // be picked. Repairs 81 and 82 share service order 61, and 83 belongs to 62.
    rodar(QStringLiteral(
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(300, 'FORNECEDOR ALFA', 4, 3, 300, 'E'), (301, 'REPARADORA BETA', 4, 3, 301, 'E');"
        "INSERT INTO sis_srs_comprador (CF_CPRA, NOME, SIT_REG) VALUES (7, 'COMPRADOR SETE', 'E');"
        "INSERT INTO sis_correio_sistema_usuario (IDtAS, CF_CPRA, cUS_Dest, SIT_REG) VALUES "
        "(8, 7, 11, 'E'), (8, 7, NULL, 'E'), (8, 7, 12, 'X'), (5, 7, 13, 'E');"
        "INSERT INTO compra_pcfor (NR_PCFOR, CF_CPRA, SIT_REG) VALUES (501, 7, 'E');"
        "INSERT INTO compra_pcfor_arqpedido (NR_PCFOR, ITEM, CODPROD, QTDE, vCPRA, cMO, CFMO, SIT_REG) VALUES "
        "(501, 1, NULL, 2.5000, 10.00, 1, 1, 'E'), (501, 2, NULL, 2.5000, 4.00, 1, 1, 'E'), "
        "(501, 3, NULL, 9.0000, 1.00, 1, 1, 'X');"
        "INSERT INTO FIN_OCF (NR_OCF, OCF, IDtOCF, DT_EM, DT_VALOC, vOCF, cMO, CFMO, IDtRS, CRS, CE, SPS, SIT_REG) VALUES "
        "(9001, 'OCF-A', 1, '2024-03-05', '2024-04-01', 1234.56, 1, 1, 4, 300, 1, 770, 'E'),"
        "(9002, 'OCF-B', 2, '2024-02-10', '2024-04-01', 850.00, 1, 1, 4, 301, 2, 770, 'E');"
        "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (501, 9001, 770, 'E');"
        "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPOC, vPCX, SPS, SIT_REG) VALUES "
        "(9001, '1', '2024-04-01', 617.28, 617.28, 770, 'E'), (9001, '2', '2024-05-01', 617.28, 617.28, 770, 'E'),"
        "(9002, '1', '2024-04-01', 850.00, 850.00, 770, 'E');"
        "INSERT INTO OS (NR_OS, SIT_REG) VALUES (61, 'E'), (62, 'E'), (63, 'E');"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPS, SIT_REG) VALUES (61, 380, 'E'), (62, 380, 'E'), (63, 380, 'E');"
        "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, SPS, SIT_REG) VALUES (71, 380, 'E'), (72, 380, 'E'), (73, 380, 'E');"
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, NR_ENVIO, SPS, SIT_REG) VALUES "
        "(81, 61, 71, 380, 'E'), (82, 61, 71, 380, 'E'), (83, 62, 72, 380, 'E'), (84, 63, 73, 380, 'E');"
        // Shipment 73 was taken off the order: its repair stays where it is.
        "INSERT INTO ctrlepf_envio_ocf (ITEM, NR_ENVIO, NR_OCF, vOCF, cMO, CFMO, SIT_REG) VALUES "
        "(1, 71, 9002, 500.00, 1, 1, 'E'), (2, 72, 9002, 350.00, 1, 1, 'E'), (3, 73, 9002, 10.00, 1, 1, 'X');"));
}

} // namespace arv::teste::ocf
