#pragma once

// What the account transfer's tests stand on: two bank current accounts with their
// banks, a bank account without one, two internal accounts and a safe with their open
// balances and a closed cash; and readers of the six tables a transfer writes.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace arv::teste::transferencia {

inline const QDate kSessao(2024, 6, 10);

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

// The registers, once per executable. "SEM BANCO" is a bank account of the movement
// accounts without its CTABANCARIA row; "CAIXA FECHADO" has only a closed balance.
inline void carregarContas()
{
    rodar(QStringLiteral(
        "DELETE FROM FIN_CONTA WHERE cCTA IN (1, 2, 3, 4);"
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, cMO, SPS, SIT_REG) VALUES "
        "(1, 'BB 1', 1, 1, 785, 'E'), (2, 'ITAU 2', 1, 1, 785, 'E'), (3, 'SEM BANCO', 1, 1, 785, 'E'), "
        "(4, 'VELHA 4', 1, 1, 786, 'E');"
        "INSERT INTO CTABANCARIA (CONTA_CORRENTE, FANTASIA_BANCO) VALUES ('BB 1', 'BANCO DO BRASIL'), "
        "('ITAU 2', 'ITAU'), ('VELHA 4', 'BRADESCO');"
        "INSERT INTO ctainter (CONTA_INTERNA, ATIVA) VALUES ('CAIXA A', 'S'), ('CAIXA B', 'S'), "
        "('CAIXA FECHADO', 'S'), ('CAIXA VELHO', 'N');"
        "INSERT INTO DADOCOFRE (NOME_COFRE, ATIVA) VALUES ('COFRE X', 'S'), ('COFRE VELHO', 'N');"));
}

inline const QStringList &tabelasEscritas()
{
    static const QStringList t{QStringLiteral("TRANSFCC"),    QStringLiteral("CTACORRENTE"),
                               QStringLiteral("SaldoAtual"),  QStringLiteral("talaocheque"),
                               QStringLiteral("CTACAIXA"),    QStringLiteral("SaldoCaixa")};
    return t;
}

// The open balances every test starts from: total, cash and cheques.
inline void prepararSaldos()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasEscritas());
    rodar(QStringLiteral(
        "UPDATE ARVENTIS_NUMERADOR SET ULTIMO = 0 WHERE PALAVRA = 'TRANSF';"
        "INSERT INTO SaldoCaixa (conta_interna, SaldoAtual, Dinheiro, Cheque, SIT_REG) VALUES "
        "('CAIXA A', 1000.00, 800.00, 200.00, 'A'), ('CAIXA B', 500.00, 500.00, 0.00, 'A'), "
        "('COFRE X', 0.00, 0.00, 0.00, 'A'), ('CAIXA FECHADO', 300.00, 300.00, 0.00, 'F');"));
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

// The day number of a day text, to order the daily balances as the program does.
inline const QString kDia = QStringLiteral(
    "CONCAT(SUBSTRING(DATA_MOVIMENTO, 7, 4), SUBSTRING(DATA_MOVIMENTO, 4, 2), SUBSTRING(DATA_MOVIMENTO, 1, 2))");

inline QString linhasTransfcc()
{
    return lista(QStringLiteral("SELECT NR_TRANSF, TIPO_TRANSFERENCIA, CONTA_EMITENTE, CONTA_DESTINATARIO, "
                                "DATA_EMISSAO, DATA_VENCIMENTO, OPERACAO, DATA_PAGO, VALOR_SAQUE, NR_CHEQUE, "
                                "SIT_CHEQUE, SIT_REG FROM TRANSFCC ORDER BY NR_TRANSF"));
}

inline QString movimentosBancarios()
{
    return lista(QStringLiteral("SELECT NR_TRANSF, CONTA_CORRENTE, DATA_MOVIMENTO, VALOR_SAQUE, VALOR_DEPOSITO, "
                                "NR_CHEQUE FROM CTACORRENTE ORDER BY NR_CTACORRENTE"));
}

inline QString saldosBancarios()
{
    return lista(QStringLiteral("SELECT CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL FROM SaldoAtual ORDER BY "
                                "CONTA_CORRENTE, ")
                 + kDia);
}

inline QString cheques()
{
    return lista(QStringLiteral("SELECT CONTA_CORRENTE, TIPO_RAZAO, ESPECIE_RAZAO, CODIGO_RAZAO, FANTASIA_BANCO, "
                                "DATA_EMISSAO, DATA_VENCIMENTO, DATA_PAGO, VALOR_SAQUE, NR_CHEQUE, NR_TRANSF, "
                                "SIT_CHEQUE, SIT_REG FROM talaocheque ORDER BY NR_TALAO"));
}

inline QString movimentosInternos()
{
    return lista(QStringLiteral("SELECT CONTA_INTERNA, DATA_MOVIMENTO, RAZAO_SOCIAL, TIPO_RAZAO, ESPECIE_RAZAO, "
                                "VALOR_SAQUE, VALOR_DEPOSITO, OPERACAO_FINANCEIRA, SIT_REG FROM CTACAIXA "
                                "ORDER BY NR_CTACAIXA"));
}

inline QString saldosInternos()
{
    return lista(QStringLiteral("SELECT conta_interna, SaldoAtual, Dinheiro, Cheque, SIT_REG FROM SaldoCaixa "
                                "ORDER BY conta_interna"));
}

// What prepararSaldos leaves, as saldosInternos reads it.
inline const QString kSaldosInternos = QStringLiteral(
    "CAIXA A|1000.0000|800.0000|200.0000|A;CAIXA B|500.0000|500.0000|0.0000|A;"
    "CAIXA FECHADO|300.0000|300.0000|0.0000|F;COFRE X|0.0000|0.0000|0.0000|A");

// The daily balances that do not add up to their account's movements: each day's
// balance is the opening balance given plus every deposit less every withdrawal of
// that day and the days before it, by day number.
inline QString saldosQueNaoSomam(const QString &conta, const QString &abertura)
{
    return lista(QStringLiteral("SELECT S.DATA_MOVIMENTO FROM SaldoAtual S WHERE S.CONTA_CORRENTE = ? AND "
                                "S.SALDO_ATUAL <> ? + (SELECT COALESCE(SUM(COALESCE(M.VALOR_DEPOSITO, 0) - "
                                "COALESCE(M.VALOR_SAQUE, 0)), 0) FROM CTACORRENTE M WHERE M.CONTA_CORRENTE = "
                                "S.CONTA_CORRENTE AND CONCAT(SUBSTRING(M.DATA_MOVIMENTO, 7, 4), "
                                "SUBSTRING(M.DATA_MOVIMENTO, 4, 2), SUBSTRING(M.DATA_MOVIMENTO, 1, 2)) <= "
                                "CONCAT(SUBSTRING(S.DATA_MOVIMENTO, 7, 4), SUBSTRING(S.DATA_MOVIMENTO, 4, 2), "
                                "SUBSTRING(S.DATA_MOVIMENTO, 1, 2)))"),
                 {conta, abertura});
}

} // namespace arv::teste::transferencia
