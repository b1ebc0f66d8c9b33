#pragma once

// Shared fixture of the account settlement tests: one registered party with two
// open credits and two open debits behind their titles, the cashier's open cash
// box, an account's running balance, a card account and the safe; and the request
// the screen would hand to the save.
#include "banco_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "finance/postings/account_settlement/acerto.h"

#include <QStringList>

namespace arv::teste::acerto {

using lancamentos::acerto::ItemPagamento;
using lancamentos::acerto::PedidoAcerto;
using lancamentos::acerto::Posicao;
using texto::Dinheiro;

inline const QStringList &tabelas()
{
    static const QStringList t{
        QStringLiteral("FIN_ACERTO"),          QStringLiteral("FIN_RELACERTO"),         QStringLiteral("FIN_AF_PDCIA"),
        QStringLiteral("FIN_AF_CADACERTO"),    QStringLiteral("CLIENTE"),               QStringLiteral("FIN_RECEITA"),
        QStringLiteral("FIN_RECEITA_FATURA"),  QStringLiteral("FIN_RECEITA_RELCREDITO"), QStringLiteral("FIN_DESPESA"),
        QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("FIN_DESPESA_RELDEBITO"),
        QStringLiteral("fin_conta_opcx_baixa"), QStringLiteral("FIN_CTACXA"),           QStringLiteral("FIN_CTACXA_SALDO"),
        QStringLiteral("FIN_CTACXA_CADCTACAIXA"), QStringLiteral("FIN_CTACC"),          QStringLiteral("FIN_CTACC_SALDO"),
        QStringLiteral("FIN_CTACC_CADASTRO"),  QStringLiteral("FIN_CHQ_TALAOCHEQUE"),   QStringLiteral("COFRE"),
        QStringLiteral("FIN_CTACCDEBITOCREDITO"), QStringLiteral("FIN_CONTACARTAO"),    QStringLiteral("FIN_CAD_ADM"),
        QStringLiteral("FIN_CTACXACTRAL_SALDO"), QStringLiteral("fin_conta_opcx"), QStringLiteral("FIN_CONTA_MOVE"),
        QStringLiteral("FIN_CONTA_MOVE_DEPO"), QStringLiteral("FIN_CONTA_MOVE_SAQUE"),
        QStringLiteral("fin_conta_opcx_baixa_ARQDADOS"), QStringLiteral("fin_receita_fatura_baixa"),
        QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_CHQ_CADCHEQUE"),
        QStringLiteral("FIN_OPFI_CHQ_CTA_CADASTRO")};
    return t;
}

inline void rodar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline const QDate kDia(2024, 3, 20);

inline db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = QStringLiteral("DEMO");
    s.cRSS = 1;
    s.data = kDia;
    return s;
}

// The party CAF 1 (client 101) with credits 11 (invoice 101, 1.000,00, due on the
// settlement day) and 12 (invoice 102, 500,00, due later) and debits 21 (bill 201,
// 300,00) and 22 (bill 202, 400,00); its titles' postings and links; the cash box
// CX1 open in session 7 with 100,00 in cash; the account 12345 with the balance
// 1.000,00 on 01/03/2024 and 1.200,00 on 10/03/2024; the card account of CREDIPAG;
// the safe COFRE MATRIZ with the cheque 850101 (250,00) still in it and 850102
// already gone, and its balances (900,00 cash, 250,00 in cheques).
inline void carregarCenario()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelas());
    rodar(QStringLiteral(
        // Numbers handed out by an earlier case start again from the tables' keys.
        "UPDATE ARVENTIS_NUMERADOR SET ULTIMO = 0;"
        "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, ESPECIE_RS, CLASSE, SIT_REG) "
        "VALUES (101, 'CLIENTE UM LTDA', 'REVENDA', 'J', 'E');"
        "INSERT INTO FIN_AF_CADACERTO (CAF, RAZAO_SOCIAL, TIPO_RS, CRS, SIT_AF, TCLI, COD_CLI, CLASSE) "
        "VALUES (1, 'CLIENTE UM LTDA', 'CLIENTE', 101, 'E', 'S', 101, 'J'),"
        "(2, 'PARTE SEM ITENS', 'CLIENTE', 101, 'E', 'S', 101, 'J');"
        "INSERT INTO FIN_RECEITA (NR_RECEITA, vRECEITA, SIT_TITULO, SIT_REG) VALUES (101, 1000.00, 'A', 'E'),"
        "(102, 500.00, 'A', 'E');"
        "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SIT_TITULO, SPS, SIT_REG) VALUES "
        "(101, 101, '2024-03-20', 1000.00, 'A', 790, 'E'), (102, 102, '2024-04-01', 500.00, 'A', 790, 'E');"
        "INSERT INTO FIN_RECEITA_RELCREDITO (NR_FATURA, NR_RECEITA, SIT_TITULO, SIT_REG) VALUES "
        "(101, 101, 'A', 'E'), (102, 102, 'A', 'E');"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, VALOR_DESPESA, SIT_TITULO, SIT_REG) VALUES (201, 300.00, 'A', 'E'),"
        "(202, 400.00, 'A', 'E');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, DT_VCTO, vDUPLICATA, SIT_TITULO, SPS, SIT_REG) VALUES "
        "(201, '2024-03-20', 300.00, 'A', 730, 'E'), (202, '2024-03-20', 400.00, 'A', 730, 'E');"
        "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, SIT_TITULO, SIT_REG) VALUES "
        "(201, 201, 'A', 'E'), (202, 202, 'A', 'E');"
        "INSERT INTO FIN_AF_PDCIA (NR_PDCIA, TPAF, CAF, RAZAO_SOCIAL, DT_EM, DT_VCTO, NR_FATURA, NR_DUPLICATA, vFATURA, "
        "vDUPLICATA, vPAGO, SIT_TITULO, SIT_REG) VALUES "
        "(11, 'CREDITO', 1, 'CLIENTE UM LTDA', '2024-03-01', '2024-03-20', 101, NULL, 1000.00, NULL, 0, 'A', 'E'),"
        "(12, 'CREDITO', 1, 'CLIENTE UM LTDA', '2024-03-02', '2024-04-01', 102, NULL, 500.00, NULL, 0, 'A', 'E'),"
        "(21, 'DEBITO', 1, 'CLIENTE UM LTDA', '2024-03-03', '2024-03-20', NULL, 201, NULL, 300.00, 0, 'A', 'E'),"
        "(22, 'DEBITO', 1, 'CLIENTE UM LTDA', '2024-03-04', '2024-03-20', NULL, 202, NULL, 400.00, 0, 'A', 'E');"
        "INSERT INTO FIN_CTACXA_CADCTACAIXA (CONTA_INTERNA, CF_CXA, SIT_REG) VALUES ('CX1', 1, 'E');"
        "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, NOME_OPERADOR, SALDO_ATUAL, DINHEIRO, CHEQUE, CARTAO, "
        "VALE, SIT_CXA, SIT_REG) VALUES (7, 'CX1', 'OPERADOR UM', 100.00, 100.00, 0, 0, 0, 'A', 'E');"
        "INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, FANTASIA_BANCO, SIT_REG) VALUES "
        "('12345', 'BANCO DO BRASIL', 'E'), ('CONTA BOLETO', 'BANCO ITAU', 'E');"
        "INSERT INTO FIN_CTACC_SALDO (CONTA_CORRENTE, DT_MOVE, SALDO_ATUAL) VALUES "
        "('12345', '01/03/2024', 1000.00), ('12345', '10/03/2024', 1200.00);"
        "INSERT INTO FIN_CONTACARTAO (CODIGO_ADM, NOME_ADMINISTRADORA, CARTAO_CREDITO, CONTA_CORRENTE, TX_CREDITO, "
        "TX_FIN, TX_DEBITO, SIT_REG) VALUES (1, 'CREDIPAG', 'CREDIPAG LOJA', '12345', 3.1000, 3.9000, 1.5000, 'E');"
        "INSERT INTO FIN_CAD_ADM (CARTAO_CREDITO, NOME_ADMINISTRADORA, SIT_REG) VALUES ('4411', 'CREDIPAG', 'E');"
        "INSERT INTO COFRE (NR_COFRE, NOME_COFRE, NR_FATURA, RAZAO_SOCIAL, NR_CHQ, FANTASIA_BANCO, VALOR_COFRE, DT_VCTO, "
        "CC_CHQ, AG_CHQ, TITULAR_CHQ, TP_CC, OPERACAO_FINANCEIRA, SIT_REG) VALUES "
        "(31, 'COFRE MATRIZ', 501, 'MARIA TERCEIRA', '850101', 'BANCO DO BRASIL', 250.00, '25/03/2024', '4410', "
        "'0123', 'MARIA TERCEIRA', 'F', 'CHEQUE', 'E'),"
        "(32, 'COFRE MATRIZ', 502, 'JOAO QUARTO', '850102', 'BANCO ITAU', 600.00, '25/03/2024', '9910', '0456', "
        "'JOAO QUARTO', 'J', 'CHEQUE', 'F'),"
        "(33, 'COFRE MATRIZ', NULL, NULL, NULL, NULL, 900.00, NULL, NULL, NULL, NULL, NULL, 'DINHEIRO', 'E');"
        "INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, "
        "SALDO_VALE) VALUES ('COFRE MATRIZ', 1150.00, 900.00, 250.00, 0, 0);"));
}

inline lancamentos::acerto::ParteAcerto parte()
{
    lancamentos::acerto::ParteAcerto p;
    p.CAF = 1;
    p.razaoSocial = QStringLiteral("CLIENTE UM LTDA");
    p.tipoRazao = QStringLiteral("CLIENTE");
    p.especie = QStringLiteral("REVENDA");
    p.classe = QStringLiteral("J");
    p.CRS = 101;
    return p;
}

inline Dinheiro reais(const char *texto)
{
    return *Dinheiro::doBrasil(QString::fromLatin1(texto));
}

// A payment of one means, on the settlement day.
inline ItemPagamento item(const QString &operacao, const char *valor)
{
    ItemPagamento i;
    i.vencimento = kDia;
    i.emissao = kDia;
    i.pagamento = kDia;
    i.operacao = operacao;
    i.valor = reais(valor);
    i.contaInterna = QStringLiteral("CX1");
    return i;
}

// The request of a settlement of the ticked items whose difference is `valor`,
// paid by the one item given.
inline PedidoAcerto pedido(Posicao posicao, std::vector<qint32> creditos, std::vector<qint32> debitos,
                           const char *valor, const ItemPagamento &pagamento)
{
    PedidoAcerto p;
    p.parte = parte();
    p.posicao = posicao;
    p.valorAcerto = reais(valor);
    p.totalPago = pagamento.valor;
    p.saldo = p.valorAcerto - p.totalPago;
    p.dataAcerto = kDia;
    p.emissao = kDia;
    p.pagamento = pagamento.pagamento;
    p.vencimento = kDia;
    p.moedaPadrao = QStringLiteral("REAL");
    p.contaInterna = QStringLiteral("CX1");
    p.NR_OPCXA = 7;
    (posicao == Posicao::Pagar ? p.operacaoPagar : p.operacaoReceber) = pagamento.operacao;
    p.itens.push_back(pagamento);
    p.creditos = std::move(creditos);
    p.debitos = std::move(debitos);
    return p;
}

} // namespace arv::teste::acerto
