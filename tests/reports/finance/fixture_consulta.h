#pragma once

// What the finance query's tests start from: a small book of titles written as
// the postings, settlements and adjustments of the program leave them.
//
// Receivables (clients, type 1): the head office 100 with its branches 101 and
// 102, and the client 110.
//   posting 500 (client 100): invoice 5001 of 1.000,00, status 941, settled twice
//     (400,00 on 10/01/2024 and 250,00 on 15/01/2024) with an adjustment of 50,00;
//     its note NFS-e 88 of 05/01/2024 with exit control 77 (kind 1) and protocol 66;
//     its billing record 300 of kind 1.
//   postings 501 and 502 (branches 101 and 102): invoices 5011 (200,00) and 5021
//     (120,50), open (790).
//   posting 503 (client 110): invoice 5031 (99,99), open, and the deleted invoice
//     5032 (500,00) under it.
// Payables (supplier 200): posting 600 with the bills 6001 to 6009 at the statuses
// 730 to 734 and 933, 943, 944, 945, of 10,00 to 90,00, due on the 1st to the 9th of
// February 2024; bill 6007 (943) settled for 70,00 on 15/01/2024 by operation 3.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"

#include <QDateTime>
#include <QStringList>

namespace arv::teste::consulta {

inline const QStringList &tabelas()
{
    static const QStringList t{
        QStringLiteral("SIS_RS_CLIENTE"),           QStringLiteral("SIS_RS_FORNECEDOR"),
        QStringLiteral("SIS_RS_EMPRESA"),           QStringLiteral("fin_receita"),
        QStringLiteral("fin_receita_fatura"),       QStringLiteral("fin_despesa"),
        QStringLiteral("fin_despesa_duplicata"),    QStringLiteral("fin_receita_fatura_baixa"),
        QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("fin_conta_opcx_baixa"),
        QStringLiteral("fin_ajuste"),               QStringLiteral("fin_receita_nffatura"),
        QStringLiteral("fin_despesa_nffatura"),     QStringLiteral("FIN_DESPESA_ARQLDESP"),
        QStringLiteral("fatlog_faturamento")};
    return t;
}

inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline void escreverLivro()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelas());
    // The receivables offer the statistics codes of a revenue, as the demo flags them.
    rodar(QStringLiteral("UPDATE adm_estatistica SET SELR = 'S' WHERE cCR IS NOT NULL AND SELR IS NULL;"));
    rodar(QStringLiteral(
        "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, EaSis, SIT_REG) VALUES "
        "(1, 'EMPRESA DEMO', 'DEMO', 10, 3, 'N', 'E');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(100, 'MATRIZ ALFA', NULL, 1, 3, 100, 'E'), (101, 'ALFA FILIAL UM', 'FILIAL UM', 1, 4, 100, 'E'), "
        "(102, 'ALFA FILIAL DOIS', 'FILIAL DOIS', 1, 4, 100, 'E'), (110, 'CLIENTE BETA', NULL, 1, 1, NULL, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(200, 'FORNECEDOR TESTE', 4, 1, 'E');"
        "INSERT INTO fin_receita (NR_RECEITA, SIT_REG, IDtRS, cRS, cMZ, CE, DT_RECEITA, vRECEITA, DOCUMENTO) VALUES "
        "(500, 'E', 1, 100, 100, 1, '2024-01-02', 1000.00, 'NFSE 88'), "
        "(501, 'E', 1, 101, 100, 1, '2024-01-03', 200.00, 'PEDIDO 1'), "
        "(502, 'E', 1, 102, 100, 1, '2024-01-03', 120.50, 'PEDIDO 2'), "
        "(503, 'E', 1, 110, NULL, 1, '2024-01-04', 599.99, 'PEDIDO 3');"
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, DT_VCTO, DT_EM, cMO, "
        "fOPFI, OPFI, DT_PPGTO) VALUES "
        "(5001, 500, 941, 'E', 1000.00, '001/001', '2024-01-20', '2024-01-02', 1, 20, 3, '2024-01-18'), "
        "(5011, 501, 790, 'E', 200.00, '001/001', '2024-01-22', '2024-01-03', 1, 20, 3, NULL), "
        "(5021, 502, 790, 'E', 120.50, '001/001', '2024-01-25', '2024-01-03', 1, 20, 6, NULL), "
        "(5031, 503, 790, 'E', 99.99, '001/002', '2024-02-05', '2024-01-04', 1, 1, 3, NULL), "
        "(5032, 503, 790, 'X', 500.00, '002/002', '2024-03-05', '2024-01-04', 1, 1, 3, NULL);"
        "INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG, vTotPAGO, DT_PAGO) VALUES "
        "(9001, 'E', 400.00, '2024-01-10'), (9002, 'E', 250.00, '2024-01-15'), (9101, 'E', 70.00, '2024-01-15');"
        "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, SIT_REG, vPAGO, cMOPAGO, DT_PAGO, OPFI) VALUES "
        "(9001, 5001, 'E', 400.00, 1, '2024-01-10', 3), (9002, 5001, 'E', 250.00, 1, '2024-01-15', 14);"
        "INSERT INTO fin_ajuste (NR_FATURA, vAJUSTAR, SIT_REG) VALUES (5001, 50.00, 'E');"
        "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, IDtCTRLS, NR_CTRLS, NR_ERM, SIT_REG) "
        "VALUES (500, 88, '2024-01-05', 2, 1, 77, 66, 'E');"
        "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) VALUES (300, 500, 1, 'E');"
        "INSERT INTO fin_despesa (NR_DESPESA, SIT_REG, IDtRS, cRS, CE, DT_DESPESA, vDESPESA, cMO, fOPFI, OPFI, SPS, "
        "DOCUMENTO, nLDesp) VALUES (600, 'E', 4, 200, 1, '2024-01-05', 450.00, 1, 20, 3, 730, 'NF 4521', 700);"
        "INSERT INTO FIN_DESPESA_ARQLDESP (nLDesp, NR_DESPESA, SIT_REG, NR_DF, DT_DF) VALUES "
        "(700, 600, 'E', 4521, '2024-01-05');"
        "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG, vDUPLICATA, NR_PAR, DT_VCTO, DT_EM, "
        "cMO, CFMO, fOPFI, OPFI) VALUES "
        "(6001, 600, 730, 'E', 10.00, '001/009', '2024-02-01', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6002, 600, 731, 'E', 20.00, '002/009', '2024-02-02', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6003, 600, 732, 'E', 30.00, '003/009', '2024-02-03', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6004, 600, 733, 'E', 40.00, '004/009', '2024-02-04', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6005, 600, 734, 'E', 50.00, '005/009', '2024-02-05', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6006, 600, 933, 'E', 60.00, '006/009', '2024-02-06', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6007, 600, 943, 'E', 70.00, '007/009', '2024-02-07', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6008, 600, 944, 'E', 80.00, '008/009', '2024-02-08', '2024-01-05', 1, 1.0000, 20, 3), "
        "(6009, 600, 945, 'E', 90.00, '009/009', '2024-02-09', '2024-01-05', 1, 1.0000, 20, 3);"
        "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, SIT_REG, vPAGO, cMOPAGO, DT_PAGO, OPFI) VALUES "
        "(9101, 6007, 'E', 70.00, 1, '2024-01-15', 3);"));
}

// The tests' session, the clock on 22/01/2024 09:00.
inline db::Sessao sessao()
{
    db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(9, 0)); });
    db::Sessao s;
    s.CUS = 7;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 22);
    return s;
}

// Each receivables-report step offers one report, named after the step, whose
// code is the step's.
inline qint32 codigoRelatorioReceita(const QString &passo)
{
    return passo == u"SELECAO DE FATURAS" ? 7651 : 7650;
}

// Takes the steps' report links out of service (and back), for the step that
// offers none.
inline void desligarRelatoriosReceita(bool desligar)
{
    BancoTeste::atual().executarScript(
        QStringLiteral("arventis_doc"),
        QStringLiteral("UPDATE arventis_doc_relatorio_pse SET SIT_REG = '%1' WHERE PSE IN (7650, 7651)")
            .arg(desligar ? QStringLiteral("D") : QStringLiteral("E")));
}

} // namespace arv::teste::consulta
