#pragma once

// What the cash register's tests stand on: the company, two operators with their
// internal accounts and three registers; what each test leaves behind is emptied.
#include "banco_teste.h"
#include "tela_teste.h"

#include "core/db/sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace arv::teste::caixa {

// Maria (user 7, employee 1) works on account 5 "CAIXA LOJA"; João (user 8) on 6.
inline constexpr qint32 kConta = 5;

inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline void carregarCadastros()
{
    rodar(QStringLiteral(
        "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, EaSis, SIT_REG) VALUES "
        "(1, 'VORNIX INDUSTRIA LTDA', 'VORNIX', 1, 10, 'N', 'E');"
        "INSERT INTO SIS_RS_CONSUMIDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'CONSUMIDOR UM', 5, 'E');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
        "(100, 'MERCADO BOA VISTA LTDA', 1, 1, 100, 'E');"
        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (7, 'MARIA CAIXA', 3, 1, 'E'), "
        "(8, 'JOAO CAIXA', 3, 2, 'E');"
        // Maria also holds a redemption account; a partner's account shares her code.
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, IDeCTA, IDtRS, cRS, cMO, SPS, SIT_REG) VALUES "
        "(4, 'RESGATE MARIA', 5, 3, 3, 1, 1, 785, 'E'), (5, 'CAIXA LOJA', 4, 3, 3, 1, 1, 785, 'E'), "
        "(6, 'CAIXA JOAO', 4, 3, 3, 2, 1, 785, 'E'), (7, 'SOCIO UM', 4, 1, 7, 1, 1, 785, 'E');"
        "INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, SPS, SIT_REG) VALUES "
        "(1, 'CAIXA 01', 4, '001', 781, 'E'), (2, 'CAIXA 02', 4, '002', 781, 'E'), "
        "(3, 'CAIXA 03', 4, '003', 783, 'E');"
        // The company's one vault, which receives the pick-ups.
        "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE LOJA', 'E');"));
}

inline void limparMovimento()
{
    BancoTeste::atual().limpar(
        QStringLiteral("arventis"),
        {QStringLiteral("fin_conta_opcx"), QStringLiteral("FIN_CONTA_OPCX_CAIXA"), QStringLiteral("fin_conta_opcx_baixa"),
         QStringLiteral("fin_conta_move"), QStringLiteral("fin_conta_move_depo"), QStringLiteral("fin_conta_move_saque"),
         QStringLiteral("fin_conta_opcx_baixa_ARQDADOS"), QStringLiteral("fin_receita"), QStringLiteral("fin_receita_fatura"),
         QStringLiteral("fin_receita_fatura_baixa"), QStringLiteral("fin_despesa"), QStringLiteral("fin_despesa_duplicata"),
         QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_DESPESA_ARQLDESP"), QStringLiteral("FIN_CTACXA"),
         QStringLiteral("FIN_CTACXA_SALDO"), QStringLiteral("FIN_SANGRIA"), QStringLiteral("RELSANGRIA"),
         QStringLiteral("venda_comanda"), QStringLiteral("FIN_OPFI_CHQ_CTA_BAIXA"), QStringLiteral("FIN_OPFI_CHQ_CTA"),
         QStringLiteral("FIN_CHQ_CADCHEQUE"), QStringLiteral("FIN_OPFI_CHQ_CTA_CADASTRO"),
         QStringLiteral("FIN_RECEITA_RELFAT"), QStringLiteral("FIN_RECEITA_RELFAT_COM"),
         QStringLiteral("FIN_CTACXACTRAL_SALDO"), QStringLiteral("COFRE")});
    rodar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 781 WHERE IDcaixa IN (1, 2)"));
}

inline db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.cRSS = 1;
    s.empresa = QStringLiteral("VORNIX INDUSTRIA LTDA");
    s.data = QDate(2024, 6, 10);
    return s;
}

// The balance of Maria's account: what its movements brought in less what they took.
inline QString saldoConta()
{
    return valor(QStringLiteral("SELECT IFNULL(SUM(IFNULL(vDEPO, 0)) - SUM(IFNULL(vSAQUE, 0)), 0) FROM fin_conta_move "
                                "WHERE cCTA = ? AND SIT_REG = 'E'"),
                 {kConta});
}

} // namespace arv::teste::caixa
