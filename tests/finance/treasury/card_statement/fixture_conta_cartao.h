#pragma once

// What the card statement's tests stand on: three cards that pay ("VISA EMPRESA",
// payment day 10, with a balance; "CARTAO 31", payment day 31; "SEM DIA", without a
// payment day), a card without a card account ("SEM CONTA"), the administrator with
// its code, and readers of the tables a payment writes.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace arv::teste::contacartao {

inline const QDate kSessao(2021, 5, 3);

inline db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = kSessao;
    return s;
}

inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline void carregarCartoes()
{
    rodar(QStringLiteral(
        "DELETE FROM FIN_CAD_ADM; DELETE FROM FIN_CONTACARTAO; DELETE FROM ADMINISTRADORA;"
        "INSERT INTO FIN_CAD_ADM (TIPO_CARTAO, CARTAO_CREDITO, NOME_ADMINISTRADORA, SIT_REG) VALUES "
        "('VISA EMPRESA', 'PAGAR', 'VISA D''ÁVILA', 'E'), ('CARTAO 31', 'PAGAR', 'VISA D''ÁVILA', 'E'), "
        "('SEM DIA', 'PAGAR', 'VISA D''ÁVILA', 'E'), ('SEM CONTA', 'PAGAR', 'VISA D''ÁVILA', 'E'), "
        "('RECEBER 1', 'RECEBER', 'VISA D''ÁVILA', 'E');"
        "INSERT INTO FIN_CONTACARTAO (CODIGO_ADM, NOME_ADMINISTRADORA, CARTAO_CREDITO, CONTA_CORRENTE, NOME_TITULAR, "
        "DT_PAGAMENTO, SIT_REG) VALUES "
        "(3, 'VISA D''ÁVILA', 'VISA EMPRESA', '12345', 'JOÃO D''ÁVILA', 10, 'E'), "
        "(3, 'VISA D''ÁVILA', 'CARTAO 31', '12345', 'MARIA', 31, 'E'), "
        "(3, 'VISA D''ÁVILA', 'SEM DIA', '12345', 'PEDRO', NULL, 'E');"
        "INSERT INTO ADMINISTRADORA (CODIGO_ADM, NOME_ADMINISTRADORA) VALUES (77, 'VISA D''ÁVILA');"));
}

inline const QStringList &tabelasEscritas()
{
    static const QStringList t{QStringLiteral("FIN_CTACCREDITO"),        QStringLiteral("FIN_DESPESA_DUPLICATA"),
                               QStringLiteral("FIN_DESPESA"),            QStringLiteral("FIN_DESPESA_RELDEBITO"),
                               QStringLiteral("FIN_RECEITA_FATURACARTAO"), QStringLiteral("FIN_RELFATURACARTAO"),
                               QStringLiteral("FIN_CTACCREITO_SALDO")};
    return t;
}

inline void prepararTabelas()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasEscritas());
    rodar(QStringLiteral("INSERT INTO FIN_CTACCREITO_SALDO (CARTAO_CREDITO, SALDO_ATUAL, DT_MOVE) VALUES "
                         "('VISA EMPRESA', 5000.00, '01/01/2021'), ('CARTAO 31', 1000.00, '01/01/2021')"));
}

// A pending bill of a card, as the payables leave it for the card statement.
inline void pendente(int nr, const QString &cartao, const QString &tipo, const QString &valor,
                     const QString &vencimento = QStringLiteral("2021-05-20"))
{
    rodar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, RAZAO_SOCIAL, CRS, vDUPLICATA, DT_VCTO, DT_EM, "
                         "DOCUMENTO, NR_ORPAG, TIPO_OPFI, CARTAO_CREDITO, SIT_TITULO, SIT_DUPLI, SIT_REG) VALUES (")
          + QString::number(nr) + QStringLiteral(", 'FORNECEDOR ") + QString::number(nr) + QStringLiteral("', 5, ")
          + valor + QStringLiteral(", '") + vencimento + QStringLiteral("', '2021-04-") + QString::number(10 + nr % 10)
          + QStringLiteral("', 'NF ") + QString::number(nr) + QStringLiteral("', 'OP") + QString::number(nr)
          + QStringLiteral("', '") + tipo + QStringLiteral("', '") + cartao + QStringLiteral("', 'C', 'F', 'E')"));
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

// The card's own bills with their invoice's month, in due-date order.
inline QString duplicatasCartao()
{
    return lista(QStringLiteral(
        "SELECT b.CARTAO_CREDITO, b.DT_VCTO, b.vDUPLICATA, b.vDUPLICATAMO, f.MES_ANO, b.TIPO_OPFI, b.SIT_TITULO, "
        "b.SIT_DUPLI, b.SIT_REG FROM FIN_DESPESA_DUPLICATA b LEFT JOIN FIN_RECEITA_FATURACARTAO f ON "
        "f.NR_FATCC = b.NR_FATCC WHERE b.SIT_DUPLI = 'C' ORDER BY b.CARTAO_CREDITO, b.DT_VCTO"));
}

// Each card bill's link and expense: the link and the bill point at one expense,
// whose original value is its value.
inline QString despesas()
{
    return lista(QStringLiteral(
        "SELECT b.DT_VCTO, l.vDESPESA, l.vDESPESAMO, d.vDESPESA, d.vDESPESAMO, l.SIT_TITULO, d.SIT_TITULO, "
        "d.SIT_DUPLI FROM FIN_DESPESA_DUPLICATA b JOIN FIN_DESPESA_RELDEBITO l ON l.NR_DUPLICATA = b.NR_DUPLICATA "
        "JOIN FIN_DESPESA d ON d.NR_DESPESA = l.NR_DESPESA AND d.NR_DESPESA = b.NR_DESPESA AND d.vOrig = d.vDESPESA "
        "WHERE b.SIT_DUPLI = 'C' ORDER BY b.CARTAO_CREDITO, "
        "b.DT_VCTO"));
}

// The invoices with the sum of their lines.
inline QString faturas()
{
    return lista(QStringLiteral(
        "SELECT f.CARTAO_CREDITO, f.MES_ANO, f.vSAQUE, f.DT_VCTO, (SELECT SUM(r.vSAQUE) FROM FIN_RELFATURACARTAO r "
        "WHERE r.NR_FATCC = f.NR_FATCC) FROM FIN_RECEITA_FATURACARTAO f ORDER BY f.NR_FATCC"));
}

inline QString linhasFatura()
{
    return lista(QStringLiteral("SELECT f.MES_ANO, r.NR_PAR, r.vSAQUE, r.DT_VCTO FROM FIN_RELFATURACARTAO r JOIN "
                                "FIN_RECEITA_FATURACARTAO f ON f.NR_FATCC = r.NR_FATCC ORDER BY r.NR_RELFATCC"));
}

inline QString saldos()
{
    return lista(QStringLiteral(
        "SELECT CARTAO_CREDITO, SALDO_ATUAL, DT_MOVE FROM FIN_CTACCREITO_SALDO ORDER BY CARTAO_CREDITO"));
}

} // namespace arv::teste::contacartao
