/*
 * Builds the database state shared by the outside-repair tests: fixed suppliers, a fixed date, a
 * session and the rows that billing reads. montar empties the tables involved in both databases
 * and fills them again, so it can run before every test whatever the last one left behind. The
 * small helpers open a connection for each statement, and tests can use them for their own
 * changes.
 */
#pragma once

#include "core/db/conexao.h"
#include "core/db/sessao.h"

#include <QDate>
#include <QString>

namespace arv::teste::ctrlepf {

// The program estacao_ctrlepf writes 7501, controls 101 and 102 and the date below as literals, so
// a change here must be made there too.
inline constexpr qint32 kReparadora = 7501;
inline constexpr qint32 kOutroFornecedor = 7502;
inline const QDate kHoje(2024, 5, 20);

inline void executar(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    c.executar(sql, valores);
}

// Same as executar, but for the CONFARV database, where the tax settings are kept.
inline void executarConfarv(const QString &sql, const db::Parametros &valores = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    c.executar(sql, valores);
}

inline db::Sessao sessao()
{
    db::Sessao s;
    // Differs from the users of estacao_ctrlepf, which are numbered from 100 up.
    s.CUS = 9;
    s.usuario = QStringLiteral("TESTE");
    // Must match the cRSS of the CONFARV rows in montar, or no tax settings are found for this
    // company.
    s.cRSS = 1;
    s.data = kHoje;
    return s;
}

// A repairer with a shipment of three open controls (600,00, 400,00 and one
// without a value), one already billed and one deleted; another supplier's
// control; the units' product with two customer part numbers; the remittance
// NF-e 55501 of 10/05/2024; a service credit of 5.000,00 and the company's
// normal-regime rates of the worked example.
inline void montar()
{
    // These tables are emptied completely, while the supplier register below loses only the two
    // test suppliers. A table name cannot be bound as a parameter, hence the concatenation.
    for (const char *t : {"OS_CTRLEPF", "OS_CTRLEPF_ENVIO", "os_ctrlepf_rmt", "OS", "SIS_PRODUTO_PNCLIENTE",
                          "fiscal_arqlf_arqsaida", "fiscal_arqlf_nfe_proprio", "FIN_DESPESA_CTRLEPF",
                          "fiscal_arqlf_nfseter_terceiro_rps", "fiscal_arqlf_nfseter_terceiro",
                          "sis_rs_fornecedor_fin_credserv", "FIN_DESPESA", "FIN_DESPESA_ARQLDESP",
                          "FIN_DESPESA_DUPLICATA", "fiscal_lfrelretorno", "FISCAL_ARQLF"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS IN (?, ?)"), {kReparadora, kOutroFornecedor});
    executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                            "(?, 'REPARADORA TESTE', 4, 1, 'E'), (?, 'OUTRO FORNECEDOR', 4, 1, 'E')"),
             {kReparadora, kOutroFornecedor});
    // Shipment 1 ties its controls to the repairer and shipment 2 to the other supplier; the
    // controls themselves name no supplier.
    executar(QStringLiteral("INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, IDtRS, cRS, SIT_REG) VALUES "
                            "(1, 4, ?, 'E'), (2, 4, ?, 'E')"),
             {kReparadora, kOutroFornecedor});
    // First link from a control to its remittance note: NR_RMT 31 leads to RMX 41, that to
    // NR_FISCAL 51, and that to note 55501.
    executar(QStringLiteral("INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, SIT_REG) VALUES (31, 41, 'E')"));
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (41, 51)"));
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF) VALUES (51, 55501, '2024-05-10')"));
    executar(QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) "
                            "VALUES (51, 0, 1, 55, 4, ?, 'E')"),
             {kReparadora});
    // Units 201 and 202 share product 77, which has the part numbers; product 78 of unit 203 has
    // none.
    executar(QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
                            "(201, 77, 'CI-1', 'S-1', 'E'), (202, 77, 'CI-2', 'S-2', 'E'), (203, 78, 'CI-3', 'S-3', 'E')"));
    // First in key order, yet deleted by the product register: shown nowhere.
    executar(QStringLiteral(
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-MORTO', 77, 'X')"));
    executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD) VALUES ('PN-A', 77), ('PN-B', 77)"));
    // Of the six, 101 and 102 are billable and add up to the 1.000,00 that estacao_ctrlepf bills.
    // 103 has no value, 104 is billed (SIT_PAG 2), 105 is deleted and 106 belongs to shipment 2.
    executar(QStringLiteral(
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, NR_ENVIO, NR_RMT, vSERV, vFATURA, NR_NFR, SIT_PAG, DT_EM, SIT_REG) "
        "VALUES (101, 201, 1, 31, 600, 600, 900, 1, '2024-05-11', 'E'), "
        "(102, 202, 1, 31, 400, 400, NULL, 1, '2024-05-12', 'E'), "
        "(103, 203, 1, NULL, NULL, NULL, NULL, 1, '2024-05-13', 'E'), "
        "(104, 201, 1, 31, 50, 50, NULL, 2, '2024-05-11', 'E'), "
        "(105, 201, 1, 31, 70, 70, NULL, 1, '2024-05-11', 'X'), "
        "(106, 201, 2, 31, 80, 80, NULL, 1, '2024-05-11', 'E')"));
    executar(QStringLiteral("INSERT INTO sis_rs_fornecedor_fin_credserv (cRS, vCredito, SIT_REG) VALUES (?, 5000, 'E')"),
             {kReparadora});
    executarConfarv(QStringLiteral("DELETE FROM CONFARV_FISCAL"));
    executarConfarv(QStringLiteral("DELETE FROM CONFARV_FISCAL_SN"));
    executarConfarv(QStringLiteral("DELETE FROM confarv_fiscal_rn_tributos"));
    executarConfarv(QStringLiteral("DELETE FROM CONFARV_FISCAL_SN_TRIBUTOS"));
    // cTF 7 points to the normal-regime rates and must match the row below.
    executarConfarv(QStringLiteral("INSERT INTO CONFARV_FISCAL (cRSS, CRT, cTF, SIT_REG) VALUES (1, '3', 7, 'E')"));
    executarConfarv(QStringLiteral("INSERT INTO CONFARV_FISCAL_SN (cRSS, TFA_SN) VALUES (1, 2)"));
    executarConfarv(QStringLiteral("INSERT INTO confarv_fiscal_rn_tributos (cTF, pPIS, pCofins, pISS, pCSLL_SERV, "
                                   "pIRPJ_SERV, pINSS) VALUES (7, 0.65, 3, 5, 1, 1.5, 11)"));
    // These rates differ from the normal ones, for example ISS 2.7551 against 5, so reading the
    // wrong table changes the result.
    executarConfarv(QStringLiteral("INSERT INTO CONFARV_FISCAL_SN_TRIBUTOS (TFA_SN, pPIS, pCofins, pISS, pCSLL_SERV, "
                                   "pIRPJ_SERV, pINSS) VALUES (2, 0, 0, 2.7551, 0, 0, 0)"));
}

} // namespace arv::teste::ctrlepf
