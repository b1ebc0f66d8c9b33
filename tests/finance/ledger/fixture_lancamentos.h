#pragma once

// Shared fixture of the postings tests: reference rows, a session, posting values
// to start from, and readers of what was written.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "exemplos_lancamentos.h"

#include <QStringList>

namespace arv::teste::lancamentos {


inline const QStringList &tabelasEscritas()
{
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
inline void carregarReferencias()
{
    rodar(QStringLiteral(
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
        "INSERT INTO fin_conta_ctacc_bancaria_tarifa (cCTA, vTED, SIT_REG) VALUES (1, 8.50, 'E');"));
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

inline int contar(const QString &tabela)
{
    return um(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Every row of a statement, fields joined by "|" and rows by ";" (NULL as "<null>").
inline QString lista(const QString &sql, const db::Parametros &p = {})
{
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
    QStringList r;
    for (const QString &t : tabelasEscritas())
        r << t + u'=' + QString::number(contar(t));
    return r;
}

} // namespace arv::teste::lancamentos
