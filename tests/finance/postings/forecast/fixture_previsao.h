/*
 * Puts the database into one known state and reads it back as text a test can compare in a single
 * step. carregar() empties the tables named by tabelasEscritas() and then sends one seeding script
 * through rodar(), which tests also use to change rows behind an open screen. um() and lista()
 * each open a connection and flatten a query's result into a string, and fatura() is built on
 * lista(). The shared state is the database itself, so carregar() has to run before a test that
 * relies on the fixed keys or counts rows.
 */
#pragma once

// Shared fixture of the payment forecast tests: customers that take part in the
// forecast, their open receivables with billing records and invoice notes, and
// readers of what the forecast wrote.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/text/datas.h"

#include <QDate>
#include <QStringList>

namespace arv::teste::previsao {

// Tables carregar() clears whole. SIS_RS_CLIENTE and SIS_PRODUTO are left out because the script
// deletes just its own keys there. A further table that is seeded with fixed keys needs an entry
// here or a DELETE of its own in the script.
inline const QStringList &tabelasEscritas()
{
    static const QStringList t{
        QStringLiteral("fin_prevpag"), QStringLiteral("fin_prevpag_arqdados_receita"),
        QStringLiteral("fin_receita_fatura_prevpag"), QStringLiteral("fin_receita"), QStringLiteral("fin_receita_fatura"),
        QStringLiteral("fin_receita_nffatura"), QStringLiteral("fatlog_faturamento"),
        QStringLiteral("fatlog_faturamento_relfat"), QStringLiteral("fatlog_fatfiscal"),
        QStringLiteral("fiscal_arqlf_ref_prnf"), QStringLiteral("fiscal_arqlf_nfe_proprio"),
        QStringLiteral("fiscal_arqlf_relnota"), QStringLiteral("fiscal_lfrelretorno"), QStringLiteral("OS"),
        QStringLiteral("FISCAL_ARQLF"), QStringLiteral("SIS_RS_CLIENTE_FINANCEIRO"),
        QStringLiteral("sis_rs_cliente_especifico_kuv"), QStringLiteral("FIN_OCC")};
    return t;
}

// Takes several statements separated by semicolons and binds no parameters, so values must be
// written into the text. carregar() does not restore renamed tables or drop triggers; a test that
// makes them must undo them itself.
inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Customers: 901 and 902 (own offices), 903 a head office with its branch 904, 905
// without payment forecasts. Receivables and invoices:
//   901: receivable 100 with invoices 100 (10/07/2024, 1.000,00) and 101 (10/08/2024,
//        2.500,50), note 7001 (model 1), billing 100 with two pre-invoice references;
//        receivable 101 with the paid invoice 102 (940), note 7003.
//   902: receivable 102 with invoices 103 (20/07/2024, 300,00) and 105 (20/09/2024,
//        150,00), note 7002 (model 2).
//   904 (branch of 903): receivable 103 with invoice 104 (15/07/2024, 450,00), note 7004.
inline void carregar()
{
    // Clearing comes first because the inserts below reuse the same keys on every run. It also
    // removes what a test added to these tables, such as receivable 200 with its mass of invoices.
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasEscritas());
    // Tests depend on these figures. Invoices 100 and 101 add up to 1000.00 + 2500.50 = 3500.50,
    // the total shown for customer 901; invoice 102, at status 940, is not listed. ConPGTO is 'S'
    // for 901, 902 and 903, hence three names in the customer list. The two fiscal_arqlf_ref_prnf
    // rows check that an invoice is still listed once. QTD_ITEM 0 makes the statement's value per
    // item "0,00"; a test that sets it to 3 expects 1.166,83.
    rodar(QStringLiteral(
        "DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 901 AND 905;"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(901, 'CLIENTE PREVISAO UM LTDA', NULL, 1, 1, 901, 'E'),"
        "(902, 'CLIENTE PREVISAO DOIS LTDA', NULL, 1, 1, 902, 'E'),"
        "(903, 'GRUPO PREVISAO MATRIZ SA', NULL, 1, 3, 903, 'E'),"
        "(904, 'GRUPO PREVISAO MATRIZ SA', 'FILIAL NORTE', 1, 4, 903, 'E'),"
        "(905, 'CLIENTE SEM PREVISAO LTDA', NULL, 1, 1, 905, 'E');"
        "INSERT INTO SIS_RS_CLIENTE_FINANCEIRO (CRS, ConPGTO, SIT_REG) VALUES "
        "(901, 'S', 'E'), (902, 'S', 'E'), (903, 'S', 'E'), (905, 'N', 'E');"
        "INSERT INTO sis_rs_cliente_especifico_kuv (CRS, KUV) VALUES (902, 'S');"
        "INSERT INTO FIN_OCC (NR_OCC, OCC, SIT_REG) VALUES (100, 'OC-100', 'E');"
        "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, vOrig, vDESC, vRECEITA, DOCUMENTO, nFAT, SPS, SIT_REG) "
        "VALUES (100, 1, 901, 901, 3500.50, NULL, 3500.50, 'DOC 100', 100, 790, 'E'),"
        "(101, 1, 901, 901, 80.00, 0, 80.00, 'DOC 101', 101, 940, 'E'),"
        "(102, 1, 902, 902, 300.00, 0, 300.00, 'DOC 102', 102, 790, 'E'),"
        "(103, 1, 904, 903, 450.00, 0, 450.00, 'DOC 103', 103, 790, 'E');"
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_EM, cMO, vFATURA, vACRE, OBSERVACAO, "
        "DT_PPGTO, SPS, SIT_REG) VALUES "
        "(100, 100, '001/002', '2024-07-10', '2024-06-01', 1, 1000.00, NULL, 'PRIMEIRA', NULL, 790, 'E'),"
        "(101, 100, '002/002', '2024-08-10', '2024-06-01', 1, 2500.50, 10.00, NULL, NULL, 790, 'E'),"
        "(102, 101, '001/001', '2024-06-20', '2024-06-01', 1, 80.00, NULL, NULL, '2024-06-20', 940, 'E'),"
        "(103, 102, '001/001', '2024-07-20', '2024-06-02', 1, 300.00, NULL, NULL, NULL, 790, 'E'),"
        "(104, 103, '001/001', '2024-07-15', '2024-06-02', 1, 450.00, NULL, NULL, NULL, 790, 'E'),"
        "(105, 102, '002/002', '2024-09-20', '2024-06-02', 1, 150.00, NULL, NULL, NULL, 790, 'E');"
        "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, NR_CTRLS, NR_ERM, SIT_REG) VALUES "
        "(100, 7001, '2024-06-01', '1', NULL, NULL, 'E'), (101, 7003, '2024-06-01', '1', NULL, NULL, 'E'),"
        "(102, 7002, '2024-06-02', '2', NULL, NULL, 'E'), (103, 7004, '2024-06-02', '1', NULL, NULL, 'E');"
        "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, NR_OCC, vTotFat, vTotReceita, vTotFrete, "
        "SIT_REG) VALUES (100, 100, 7001, '2024-06-01', 100, 3500.50, 3500.50, 12.00, 'E'),"
        "(101, 101, 7003, '2024-06-01', NULL, 80.00, 80.00, NULL, 'E'),"
        "(102, 102, 7002, '2024-06-02', NULL, 300.00, 300.00, NULL, 'E'),"
        "(103, 103, 7004, '2024-06-02', NULL, 450.00, 450.00, NULL, 'E');"
        "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (100, 100, 'E');"
        "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, NR_NFE, DT_NFE, QTD_ITEM, NR_OCC, vTotFat, vTotReceita, SIT_REG) "
        "VALUES (100, 100, 88001, '2024-06-01', 0, 100, 3500.50, 3500.50, 'E');"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, PRNF, QTD_IPRNF, vTotPROD, vTotNF, SIT_REG) VALUES "
        "(100, 901, 1, 4, 2, 3500.50, 3500.50, 'E');"
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES "
        "(100, 5501, '2024-06-01', '2024-06-01', 'E');"
        "INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, ORDEM_COMPRA, PN_CLIENTE, SIT_REG) VALUES "
        "(100, 'NR NFE', '77', '2024-05-30', 'OC-100', 'PN-A', 'E'),"
        "(100, 'OUTRO', '78', '2024-05-31', 'OC-100', 'PN-B', 'E');"
        "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, CODPROD, infAdProd, PN_CLIENTE, SIT_REG) VALUES "
        "(100, 901, 'ITEM UM', 'PN-A', 'E');"
        "DELETE FROM SIS_PRODUTO WHERE CODPROD = 901;"
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (901, 'P901', 'PRODUTO DA PREVISAO', 'E');"
        "INSERT INTO OS (NR_OS, DT_EM, SERIAL_CLIENTE, SIT_REG) VALUES (100, '2024-05-20', 'SERIAL-100', 'E');"
        "INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, CODPROD, NR_NFE, DT_NFE, SIT_REG) VALUES "
        "(100, 100, 901, 88001, '2024-06-01', 'E');"));
}

inline db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    // Fixed so that results don't depend on the day of the run: it falls after the seeded issue
    // dates and before the due date of each open invoice, the earliest being 10 July 2024.
    s.data = QDate(2024, 6, 3);
    return s;
}

// First column of the first row as text; "<null>" for NULL, "<none>" for no row.
inline QString um(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(sql, p);
    if (r.vazio())
        return QStringLiteral("<none>");
    return r.primeira().campo(0).value_or(QStringLiteral("<null>"));
}

// Every row of a statement, fields joined by "|" and rows by ";" (NULL as "<null>").
inline QString lista(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList linhas;
    // Rows keep the order the database returns, so a statement that can give several needs an
    // ORDER BY to compare reliably.
    for (const db::Linha &l : c.consultar(sql, p)) {
        QStringList campos;
        for (int i = 0; i < l.tamanho(); ++i)
            campos << l.campo(i).value_or(QStringLiteral("<null>"));
        linhas << campos.join(u'|');
    }
    // No rows give an empty string, unlike um(). Separators inside a value are not escaped.
    return linhas.join(u';');
}

// The invoice's status and due date.
inline QString fatura(int nr)
{
    // Invoice 100 reads "790|2024-07-10" after carregar(). SIT_REG is not filtered, so a row
    // marked deleted is read too. Recording a position can overwrite DT_VCTO: invoice 101 moves
    // from 2024-08-10 to 2024-08-25, while fin_prevpag_arqdados_receita keeps the earlier date.
    return lista(QStringLiteral("SELECT SPS, DT_VCTO FROM fin_receita_fatura WHERE NR_FATURA = ?"), {nr});
}

} // namespace arv::teste::previsao
