#pragma once

// What the collections desk's tests start from: the clock on 22/01/2024 09:00, the
// parties of its titles (a client and a supplier head office, each with a branch,
// and one more of each), and titles of every state on both sides.
#include "../../ledger/fixture_lancamentos.h"
#include "servicos_teste.h"

#include "core/db/relogio.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>

namespace arv::teste::dcc {

inline db::Sessao prepararTeste()
{
    lancamentos::carregarReferencias();
    db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(9, 0)); });
    db::Sessao s = lancamentos::sessao();
    s.data = QDate(2024, 1, 22);
    return s;
}

inline void prepararCaso()
{
    lancamentos::limparEscritas();
    BancoTeste::atual().limpar(QStringLiteral("arventis"),
                               {QStringLiteral("SIS_RS_FORNECEDOR"), QStringLiteral("SIS_RS_CLIENTE"),
                                QStringLiteral("fatlog_faturamento"), QStringLiteral("fin_receita_fatura_prevpag"),
                                QStringLiteral("FIN_CTACC"), QStringLiteral("fin_receita_occ"), QStringLiteral("fin_occ"),
                                QStringLiteral("fin_despesa_nffatura")});
    lancamentos::rodar(QStringLiteral(
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(110, 'CLIENTE MATRIZ', NULL, 1, 3, 110, 'E'), (111, 'CLIENTE MATRIZ', 'CLIENTE FILIAL', 1, 4, 110, 'E'),"
        "(120, 'OUTRO CLIENTE', NULL, 1, 1, 120, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(210, 'FORNECEDOR MATRIZ', NULL, 4, 3, 210, 'E'), (211, 'FORNECEDOR MATRIZ', 'FORNECEDOR FILIAL', 4, 4, 210, 'E'),"
        "(220, 'OUTRO FORNECEDOR', NULL, 4, 1, 220, 'E');"));
    Servicos::atual().limpar();
}

// Receivables (today 22/01/2024). Listed by default (open, due before today):
// 905 (05/01, branch, protested 798), 906 (15/01, other client), 901 (21/01, head
// office). Not listed: 902 due today, 903 paid (941), 904 deleted, 907 of a deleted
// posting; 908 (12/01, status 933) only with "Pagas"; 909 (30/01) not yet due.
inline void faturas()
{
    lancamentos::rodar(QStringLiteral(
        "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, nFAT, SIT_REG) VALUES "
        "(91, 1, 110, 110, 31, 'E'), (92, 1, 111, 110, NULL, 'E'), (93, 1, 120, 120, NULL, 'E'),"
        "(94, 1, 110, 110, NULL, 'X');"
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_EM, DT_VCTO, vFATURA, SPS, SIT_REG) VALUES "
        "(901, 91, '001/004', '2023-12-20', '2024-01-21', 100.10, 790, 'E'),"
        "(902, 91, '002/004', '2023-12-20', '2024-01-22', 1000.00, 790, 'E'),"
        "(903, 91, '003/004', '2023-12-20', '2024-01-10', 1000.00, 941, 'E'),"
        "(904, 91, '004/004', '2023-12-20', '2024-01-10', 1000.00, 790, 'X'),"
        "(905, 92, '001/001', '2023-12-02', '2024-01-05', 200.20, 798, 'E'),"
        "(906, 93, '001/001', '2023-12-15', '2024-01-15', 300.30, 790, 'E'),"
        "(907, 94, '001/001', '2023-12-15', '2024-01-15', 1000.00, 790, 'E'),"
        "(908, 91, '005/005', '2023-12-20', '2024-01-12', 55.00, 933, 'E'),"
        "(909, 93, '002/002', '2023-12-15', '2024-01-30', 1000.00, 790, 'E');"
        // A deleted forecast beside the live one: the invoice is listed once.
        "INSERT INTO fin_receita_fatura_prevpag (NR_FATURA, IR_CLIENTE, SIT_REG) VALUES "
        "(901, 'IR-VELHO', 'X'), (901, 'IR-1', 'E');"
        "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, mDFat, SIT_REG) VALUES "
        "(31, 91, 4521, '2023-12-20', 1, 'E');"
        "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
        "(91, 4521, '2023-12-20', '1', 'E');"));
}

// Payables (today 22/01/2024). Listed outside the protest step: 913 (10/01, branch,
// status 750), 917 (12/01, other supplier, 731), 911 (21/01, head office, 730). Not
// listed: 912 due today, 914 status 751, 915 deleted bill, 916 of a deleted posting,
// 918 (30/01) not yet due. On the protest step 913 (750) drops out.
inline void duplicatas()
{
    lancamentos::rodar(QStringLiteral(
        "INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, cMZ, DOCUMENTO, SIT_REG) VALUES "
        "(81, 4, 210, 210, 'NF 81', 'E'), (82, 4, 211, 210, 'NF 82', 'E'), (83, 4, 220, 220, 'NF 83', 'E'),"
        "(84, 4, 210, 210, 'NF 84', 'X');"
        "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_EM, DT_VCTO, vDUPLICATA, SPS, SIT_REG) "
        "VALUES (911, 81, '001/002', '2023-12-20', '2024-01-21', 10.01, 730, 'E'),"
        "(912, 81, '002/002', '2023-12-20', '2024-01-22', 1000.00, 730, 'E'),"
        "(913, 82, '001/001', '2023-12-10', '2024-01-10', 20.02, 750, 'E'),"
        "(914, 83, '001/003', '2023-12-10', '2024-01-10', 1000.00, 751, 'E'),"
        "(915, 81, '003/003', '2023-12-10', '2024-01-10', 1000.00, 730, 'X'),"
        "(916, 84, '001/001', '2023-12-10', '2024-01-10', 1000.00, 730, 'E'),"
        "(917, 83, '002/003', '2023-12-12', '2024-01-12', 30.03, 731, 'E'),"
        "(918, 83, '003/003', '2023-12-12', '2024-01-30', 1000.00, 730, 'E');"
        // Two notes on one posting: its bills are listed once, with the first note.
        "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
        "(81, 12345, '2024-01-03', '1', 'E'), (81, 12399, '2024-01-04', '1', 'E');"));
}

// Many open invoices or bills of one party, all due 20/01/2024.
inline void muitos(bool pagar, int quantos)
{
    if (pagar)
        lancamentos::rodar(QStringLiteral(
                               "INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (85, 4, 220, 'E');"
                               "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                               "SIT_REG) SELECT 100000 + seq, 85, '2024-01-20', 1.00, 730, 'E' FROM seq_1_to_%1")
                               .arg(quantos));
    else
        lancamentos::rodar(QStringLiteral(
                               "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, SIT_REG) VALUES (95, 1, 120, 'E');"
                               "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) "
                               "SELECT 100000 + seq, 95, '2024-01-20', 1.00, 790, 'E' FROM seq_1_to_%1")
                               .arg(quantos));
}

inline void fecharTelas()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w))
            w->close();
    Servicos::atual().limpar();
}

} // namespace arv::teste::dcc
