/*
 * Supplies the database side of the postings tests: it empties the tables a conclusion writes,
 * loads the fixed terms and accounts, and reads results back as plain text. A test normally loads
 * the reference rows once, clears the written tables before each case, runs the code under test
 * and then compares short strings. One table list drives both the clearing and the row-count
 * snapshots, so the two agree on what counts as written. The integrity check stands apart: it
 * queries the connection it receives, while the other readers open their own.
 */
#pragma once

// Shared fixture of the postings tests: reference rows, a session, posting values
// to start from, and readers of what was written.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "exemplos_lancamentos.h"

#include <QStringList>

namespace arv::teste::lancamentos {


// Both limparEscritas and contagens walk this list. A table that a conclusion starts to write has
// to be added here, or its rows leak into the next test and a before/after comparison of counts
// does not notice them.
inline const QStringList &tabelasEscritas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that loop over it.
    static const QStringList t{
        QStringLiteral("FIN_RECEITA"), QStringLiteral("FIN_RECEITA_FATURA"), QStringLiteral("FIN_DESPESA"),
        QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("FIN_DESPESA_ARQLDESP"),
        QStringLiteral("fin_receita_arqlancamento"), QStringLiteral("fin_receita_arqlancamento_filial"),
        QStringLiteral("fin_receita_nffatura"), QStringLiteral("fiscal_contabil_arqlcdf"),
        QStringLiteral("fiscal_arqlf_nfseter_terceiro"), QStringLiteral("fin_conta_opcx"),
        QStringLiteral("fin_conta_opcx_baixa"), QStringLiteral("fin_despesa_duplicata_baixa"),
        QStringLiteral("fin_receita_fatura_baixa"), QStringLiteral("FIN_CONTA_MOVE"),
        QStringLiteral("FIN_CONTA_MOVE_SAQUE"), QStringLiteral("FIN_CONTA_MOVE_DEPO"), QStringLiteral("FIN_AJUSTE"),
        QStringLiteral("zxtemp_despesa_duplicata_baixa"), QStringLiteral("fin_pagamento_composto"),
        QStringLiteral("fin_pagamento_composto_arqreldados")};
    return t;
}

// Takes a whole script, so several statements separated by semicolons can go in one call, as the
// reference rows and the trigger set-ups do.
inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline void limparEscritas()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasEscritas());
}

// Terms: 7 "30/60/90" (3 instalments), 8 "30/60" (2), 9 a broken term of 3 with no third
// day, 10 six instalments 30 to 180 days.
// Accounts: 1 bank account of party 8/5 with a TED fee of 8,50; 2 without a fee row.
inline QString textoReferencias()
{
    // Each group is deleted before it is inserted, so loading twice gives the same rows instead of
    // a duplicate key. Terms and accounts go by their own codes, but the fee table is emptied
    // whole, which is what leaves account 2 without a fee.
    return QStringLiteral(
        "DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi IN (7, 8, 9, 10);"
        "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, "
        "PRAZO_6, SIT_REG) VALUES "
        "(7, 'PARCELADO 3 VEZ-30/60/90 DIAS', 3, 30, 60, 90, NULL, NULL, NULL, 'E'),"
        "(8, 'PARCELADO 2 VEZ-30/60 DIAS', 2, 30, 60, NULL, NULL, NULL, NULL, 'E'),"
        "(9, 'PARCELADO 3 VEZ-30/60 DIAS', 3, 30, 60, NULL, NULL, NULL, NULL, 'E'),"
        "(10, 'PARCELADO 6 VEZ-30 A 180 DIAS', 6, 30, 60, 90, 120, 150, 180, 'E');"
        "DELETE FROM FIN_CONTA WHERE cCTA IN (1, 2);"
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtRS, cRS, cMO, SIT_REG) VALUES "
        "(1, 'BANCO TESTE', 8, 5, 1, 'E'), (2, 'CAIXA TESTE', 8, 6, 1, 'E');"
        "DELETE FROM fin_conta_ctacc_bancaria_tarifa;"
        "INSERT INTO fin_conta_ctacc_bancaria_tarifa (cCTA, vTED, SIT_REG) VALUES (1, 8.50, 'E');");
}

inline void carregarReferencias()
{
    rodar(textoReferencias());
}

// First column of the first row as text; "<null>" for NULL, "<none>" for no row.
inline QString um(const QString &sql, const db::Parametros &p = {})
{
    // The connection is opened for this one read, so a test sees what was committed, not what
    // another connection still holds in an open transaction.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(sql, p);
    // No row and a NULL field give different texts, so a test can tell a deleted record from one
    // whose column was cleared.
    if (r.vazio())
        return QStringLiteral("<none>");
    return r.primeira().campo(0).value_or(QStringLiteral("<null>"));
}

inline int contar(const QString &tabela)
{
    // The table name is joined into the text because a statement parameter can stand for a value,
    // not for an identifier. Pass fixed names here.
    return um(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Every row of a statement, fields joined by "|" and rows by ";" (NULL as "<null>").
inline QString lista(const QString &sql, const db::Parametros &p = {})
{
    // Rows come in the order the statement gives, so a test expecting several should add ORDER BY.
    // The rows (1, NULL) and (2, 'A') read as "1|<null>;2|A", and a statement without rows gives
    // an empty string.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList partes;
    for (const db::Linha &l : c.consultar(sql, p)) {
        QStringList campos;
        for (int i = 0; i < l.tamanho(); ++i)
            campos << l.campo(i).value_or(QStringLiteral("<null>"));
        partes << campos.join(u'|');
    }
    return partes.join(u';');
}

// Rows of every table a conclusion writes, as "table=n" for a readable comparison.
inline QStringList contagens()
{
    // Entries look like "FIN_RECEITA=0" and follow the order of the table list, so two snapshots
    // compare directly. They hold counts alone: a row updated in place leaves the snapshot
    // unchanged.
    QStringList r;
    for (const QString &t : tabelasEscritas())
        r << t + u'=' + QString::number(contar(t));
    return r;
}

// What many workstations paying the same bills must never leave behind: every
// check returns the offending rows; empty means whole. Runs on the connection
// given (the test's database, or one node of a cluster).
inline QStringList falhasDeIntegridade(db::Conexao &c)
{
    // The first column of sql must identify the offending row, since that value is what gets
    // printed after nome.
    struct Regra {
        const char *nome;
        const char *sql;
    };
    // Rules that start from an expense look at DOCUMENTO = 'CONC', the mark the workstation
    // process puts on its postings, so other expenses are not reported there. The movement,
    // operation and withdrawal rules have no such filter and join to payable settlements alone. A
    // receipt's movement in the same tables would therefore be listed as a movement without a
    // settlement.
    static const Regra regras[] = {
        {"parcelas que nao somam o lancamento",
         "SELECT E.NR_DESPESA FROM FIN_DESPESA E LEFT JOIN (SELECT NR_DESPESA, COUNT(*) N, SUM(vDUPLICATA) S "
         "FROM FIN_DESPESA_DUPLICATA GROUP BY NR_DESPESA) D ON D.NR_DESPESA = E.NR_DESPESA "
         "WHERE E.DOCUMENTO = 'CONC' AND (D.N IS NULL OR D.N <> E.TPAR OR D.S <> E.vDESPESA)"},
        {"duplicata paga agora sem exatamente uma baixa",
         "SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
         "WHERE E.DOCUMENTO = 'CONC' AND (SELECT COUNT(*) FROM fin_despesa_duplicata_baixa B "
         "WHERE B.NR_DUPLICATA = D.NR_DUPLICATA) <> 1"},
        {"duplicata baixada mais de uma vez",
         "SELECT NR_DUPLICATA FROM fin_despesa_duplicata_baixa GROUP BY NR_DUPLICATA HAVING COUNT(*) > 1"},
        {"baixa sem cadeia completa",
         "SELECT B.NR_DUPLICATA FROM fin_despesa_duplicata_baixa B "
         "LEFT JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
         "LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
         "LEFT JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
         "LEFT JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
         "WHERE X.nBAIXA IS NULL OR O.NR_OPCX IS NULL OR M.NR_MOVE IS NULL OR S.nSAQUE IS NULL "
         "OR M.vSAQUE <> B.vPAGO OR S.vSAQUE <> B.vPAGO"},
        {"movimento sem baixa",
         "SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M LEFT JOIN fin_despesa_duplicata_baixa B ON B.nBAIXA = M.nBAIXA "
         "WHERE B.nBAIXA IS NULL"},
        {"baixa sem titulo", "SELECT X.nBAIXA FROM fin_conta_opcx_baixa X LEFT JOIN fin_despesa_duplicata_baixa B "
                             "ON B.nBAIXA = X.nBAIXA WHERE B.nBAIXA IS NULL"},
        {"operacao sem baixa", "SELECT O.NR_OPCX FROM fin_conta_opcx O LEFT JOIN fin_conta_opcx_baixa X "
                               "ON X.NR_OPCX = O.NR_OPCX WHERE X.NR_OPCX IS NULL"},
        {"saque sem movimento", "SELECT S.nSAQUE FROM FIN_CONTA_MOVE_SAQUE S LEFT JOIN FIN_CONTA_MOVE M "
                                "ON M.nSAQUE = S.nSAQUE WHERE M.nSAQUE IS NULL"},
        {"registro de lancamento sem despesa",
         "SELECT A.nLDesp FROM FIN_DESPESA_ARQLDESP A LEFT JOIN FIN_DESPESA E ON E.NR_DESPESA = A.NR_DESPESA "
         "AND E.nLDesp = A.nLDesp WHERE E.NR_DESPESA IS NULL"},
        {"despesa sem registro de lancamento",
         "SELECT E.NR_DESPESA FROM FIN_DESPESA E LEFT JOIN FIN_DESPESA_ARQLDESP A ON A.nLDesp = E.nLDesp "
         "AND A.NR_DESPESA = E.NR_DESPESA WHERE E.DOCUMENTO = 'CONC' AND A.nLDesp IS NULL"},
        {"saques e baixas com somas diferentes",
         "SELECT 1 FROM DUAL WHERE (SELECT COALESCE(SUM(vSAQUE), 0) FROM FIN_CONTA_MOVE) <> "
         "(SELECT COALESCE(SUM(vPAGO), 0) FROM fin_despesa_duplicata_baixa)"},
    };
    QStringList falhas;
    // A broken rule does not stop the loop, so one run lists the failures of all the rules
    // together.
    for (const Regra &r : regras) {
        const db::Resultado linhas = c.consultar(QString::fromLatin1(r.sql));
        // The rule that compares sums selects the constant 1, so its entry ends in ": 1" and names
        // no record.
        for (const db::Linha &l : linhas)
            falhas << QString::fromLatin1(r.nome) + QStringLiteral(": ") + l.campo(0).value_or(QString());
    }
    return falhas;
}

} // namespace arv::teste::lancamentos
