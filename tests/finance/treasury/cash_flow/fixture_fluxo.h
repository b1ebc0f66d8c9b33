#pragma once

// The company of the cash-flow tests, written through the system's own writers:
// postings open, paid at once, settled later through the title settlement,
// adjusted, with the collections desk; a cash session's entry, the vault filled
// from the bank and a deposit back; and the rows that older writers leave without
// a status. Session day 10/06/2024.
#include "../../postings/settlement/fixture_baixa.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/ledger/motor.h"
#include "finance/postings/adjustment/ajuste_titulo_dados.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <QTest>

namespace arv::teste::fluxo {

using arv::lancamentos::Lado;
using arv::lancamentos::Lancamento;
using namespace arv::teste::baixa;

inline const QDate kDia(2024, 6, 10);

inline db::Sessao sessaoFluxo()
{
    db::Sessao s = arv::teste::lancamentos::sessao();
    s.data = kDia;
    s.empresa = QStringLiteral("EMPRESA TESTE LTDA");
    return s;
}

inline QStringList tabelasFluxo()
{
    QStringList t = tabelasBaixa();
    t << QStringLiteral("FIN_CHQ_TALAOCHEQUE") << QStringLiteral("FIN_CTACXACTRAL_SALDO") << QStringLiteral("COFRE")
      << QStringLiteral("FIN_MOVIMENTO") << QStringLiteral("RELMOVIMENTO") << QStringLiteral("FIN_CTACXACTRAL_SAIDA")
      << QStringLiteral("FIN_CTACXACTRAL_SAIDA_RELDADOS") << QStringLiteral("FIN_CTACC")
      << QStringLiteral("FIN_CTACC_SALDO") << QStringLiteral("FIN_CTACXA") << QStringLiteral("FIN_CTACXA_SALDO")
      << QStringLiteral("FIN_RECEITA_RELFAT") << QStringLiteral("FIN_CTACXACTRAL_CADCOFRE")
      << QStringLiteral("FIN_CTACC_CADASTRO") << QStringLiteral("FIN_CONTA_CTACC_BANCARIA")
      << QStringLiteral("FIN_CONTA") << QStringLiteral("FIN_CONTA_OPCX_CAIXA")
      << QStringLiteral("FIN_CONTA_CTACXA_ARQUIVO") << QStringLiteral("FIN_SANGRIA") << QStringLiteral("RELSANGRIA");
    return t;
}

// The first title a conclusion wrote.
inline qint32 conclui(Lancamento l)
{
    const arv::lancamentos::Conclusao r = arv::lancamentos::concluir(l, sessaoFluxo());
    if (!r.gravada || r.titulos.empty())
        qFatal("conclusion refused: %s", qPrintable(r.aviso ? r.aviso->texto : QString()));
    return r.titulos.front().numero;
}

// One title due on a day with an operation: 3 bank slip, 6 cheque, 1 settlement ("ACERTO").
inline Lancamento titulo(bool receita, const char *valor, QDate vencimento, qint32 opfi, int parcelas = 1)
{
    Lancamento l = receita ? arv::teste::lancamentos::receita(valor, parcelas)
                           : arv::teste::lancamentos::despesa(valor, parcelas);
    l.OPFI = opfi;
    l.dataLancamento = QDate(2024, 6, 1);
    l.DT_DF = QDate(2024, 6, 1);
    l.vencimento = vencimento;
    return l;
}

inline Lancamento pagoAgora(bool receita, const char *valor)
{
    Lancamento l = titulo(receita, valor, kDia, 3);
    l.pagarAgora = true;
    l.pagamento = kDia;
    return l;
}

// Settled through the title settlement, on account 1, on the day given.
inline void liquidar(Lado lado, qint32 nr, const char *valor, QDate pagamento, qint32 lote)
{
    if (!marcarTitulo(marcacao(lado, nr, lote, valor, pagamento), sessaoFluxo()).ok)
        qFatal("title %d could not be marked", nr);
    const auto r = concluirBaixa(conclusao(lado, lote, {nr}), sessaoFluxo());
    if (r.baixados.size() != 1)
        qFatal("title %d was not settled", nr);
}

inline void mudarStatus(Lado lado, qint32 nr, qint32 sps)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    arv::lancamentos::atualizarStatusTitulo(c, lado, nr, sps);
}

// A movement straight on an account (a transfer, an opening balance, ...).
inline void movimento(qint32 cCTA, QDate dia, const char *deposito, const char *saque, const char *situacao = "E")
{
    rodar(QStringLiteral("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, vDEPO, vSAQUE, SIT_REG) VALUES (%1, '%2', %3, %4, "
                         "'%5')")
              .arg(cCTA)
              .arg(dia.toString(QStringLiteral("yyyy-MM-dd")), QString::fromLatin1(deposito),
                   QString::fromLatin1(saque), QString::fromLatin1(situacao)));
}

// What each figure must show, per the company below:
//  receivables open: 100,00 due 05/06 (slip), 200,00 due 10/06 (cheque), 300,00 due 17/06
//    (slip), 400,00 due 18/06 ("ACERTO"), 70,00 due 20/06 (older row, cheque), and the
//    second instalment 125,00 due 30/07 of a posting whose first (125,00) was settled;
//  not yet invoiced: 55,00;
//  receivables with the collections desk: 90,00 due 01/04 (798), 80,00 due 01/05 (older "P");
//  payables open: 150,00 due 03/06, 262,50 due 14/06 (250,00 adjusted, postponed from
//    10/06), 350,00 due 30/06 ("ACERTO"), 40,00 due 12/06 (older row), 300,00 due 19/07
//    (second bill of a posting whose first was settled);
//  payables with the collections desk: 60,00 due 01/06 and 70,00 due 01/07 (733);
//  issued cheques open: 120,00 due 15/06;
//  bank: 2.000,00 in savings, and on the current account +600 -450 (paid at once),
//    +500 +125 -550 -300 (settled), -300 +100 (vault): -275,00; a deposit booked for
//    20/06 and a deleted one do not count, nor the card account;
//  cash: 75,00 entered in a cash session (also kept by the older cash box), 200,00 in
//    the vault.
inline void montarEmpresa()
{
    BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasFluxo());
    carregarReferencias();
    carregarTitulos(); // parties 100 and 200 (and titles 501..604 removed below)
    rodar(QStringLiteral(
        "DELETE FROM FIN_RECEITA_FATURA; DELETE FROM FIN_RECEITA; DELETE FROM FIN_DESPESA_DUPLICATA; "
        "DELETE FROM FIN_DESPESA;"
        "INSERT IGNORE INTO ARVENTIS_ANOS (ANO) VALUES ('2023'), ('2024'), ('2025');"
        "DELETE FROM FIN_CONTA;"
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, IDtRS, cRS, cMO, SPS, SIT_REG) VALUES "
        "(1, 'BANCO TESTE', 1, 8, 5, 1, 785, 'E'), (2, 'CAIXA TESTE', 4, 3, 1, 1, 785, 'E'), "
        "(3, 'POUPANCA', 2, 10, 1, 1, 785, 'E'), (4, 'CARTAO', 7, 10, 1, 1, 785, 'E'), "
        "(5, 'ENCERRADA', 1, 10, 1, 1, 786, 'E'), (6, 'APAGADA', 1, 10, 1, 1, 785, 'X');"
        "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, vLIMITE, SIT_REG) VALUES (1, 5000.00, 'E');"
        "INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, cCTA, SIT_REG) VALUES ('BB TESTE 1', 1, 'E');"
        "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE A', 'E'), ('COFRE X', 'X');"
        "INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO) VALUES ('COFRE X', 999.00, 999.00);"));

    // Receivables.
    conclui(titulo(true, "100,00", QDate(2024, 6, 5), 3));
    conclui(titulo(true, "200,00", kDia, 6));
    conclui(titulo(true, "300,00", QDate(2024, 6, 17), 3));
    conclui(titulo(true, "400,00", QDate(2024, 6, 18), 1));
    conclui(pagoAgora(true, "600,00"));
    const qint32 depois = conclui(titulo(true, "500,00", QDate(2024, 7, 15), 3));
    liquidar(Lado::Receber, depois, "500,00", QDate(2024, 6, 8), 901);
    const qint32 cobranca = conclui(titulo(true, "90,00", QDate(2024, 4, 1), 3));
    mudarStatus(Lado::Receber, cobranca, 798);
    const qint32 apagada = conclui(titulo(true, "1.000,00", QDate(2024, 6, 12), 3));
    rodar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SIT_REG = 'X' WHERE NR_FATURA = %1").arg(apagada));
    // Two instalments of 125,00 (term 30/60 from 31/05): the first settled, the second open.
    Lancamento duas = titulo(true, "250,00", QDate(2024, 6, 30), 3, 2);
    duas.DT_DF = QDate(2024, 5, 31);
    const arv::lancamentos::Conclusao rd = arv::lancamentos::concluir(duas, sessaoFluxo());
    liquidar(Lado::Receber, rd.titulos.at(0).numero, "125,00", QDate(2024, 6, 9), 902);

    // Payables.
    conclui(titulo(false, "150,00", QDate(2024, 6, 3), 3));
    const qint32 ajustada = conclui(titulo(false, "250,00", kDia, 3));
    conclui(titulo(false, "350,00", QDate(2024, 6, 30), 1));
    conclui(pagoAgora(false, "450,00"));
    const qint32 paga = conclui(titulo(false, "550,00", QDate(2024, 6, 25), 3));
    liquidar(Lado::Pagar, paga, "550,00", QDate(2024, 6, 9), 903);
    const qint32 protestada = conclui(titulo(false, "60,00", QDate(2024, 6, 1), 3));
    mudarStatus(Lado::Pagar, protestada, 733);
    const qint32 protestadaAVencer = conclui(titulo(false, "70,00", QDate(2024, 7, 1), 3));
    mudarStatus(Lado::Pagar, protestadaAVencer, 733);
    Lancamento duasDespesa = titulo(false, "600,00", QDate(2024, 6, 19), 3, 2);
    duasDespesa.DT_DF = QDate(2024, 5, 20);
    const arv::lancamentos::Conclusao rdd = arv::lancamentos::concluir(duasDespesa, sessaoFluxo());
    liquidar(Lado::Pagar, rdd.titulos.at(0).numero, "300,00", QDate(2024, 6, 9), 904);

    // Fine and interest on the bill due today, and a new due date.
    arv::lancamentos::PedidoAjuste aj;
    aj.NR_DUPLICATA = ajustada;
    aj.IDtAjuste = arv::lancamentos::kAjusteAcrescimo;
    aj.jAjuste = 3;
    aj.justificativa = QStringLiteral("ATRASO");
    aj.novoVencimento = QDate(2024, 6, 14);
    aj.vMulta = reais("10,00");
    aj.vJuros = reais("2,50");
    aj.exibida = *arv::lancamentos::lerDuplicata(ajustada);
    if (!arv::lancamentos::ajustarDuplicata(aj, sessaoFluxo()).gravado())
        qFatal("adjustment refused");

    // Rows of older writers: titles without a status, counted by their older situation;
    // pre-invoices not yet invoiced; the issued-cheque book.
    rodar(QStringLiteral(
        "INSERT INTO FIN_RECEITA_FATURA (DT_VCTO, vFATURA, SIT_TITULO, OPERACAO_FINANCEIRA, RAZAO_SOCIAL, SIT_REG) "
        "VALUES ('2024-06-20', 70.00, 'A', 'CHEQUE', 'CLIENTE ANTIGO', 'E'), "
        "('2024-05-01', 80.00, 'P', NULL, 'CLIENTE PROTESTADO', 'E'), "
        "('2024-06-10', 999.00, 'F', NULL, 'CLIENTE QUITADO', 'E'), "
        "('2024-06-10', 888.00, 'A', NULL, 'CLIENTE APAGADO', 'X');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (DT_VCTO, vDUPLICATA, SIT_TITULO, RAZAO_SOCIAL, SIT_REG) VALUES "
        "('2024-06-12', 40.00, 'A', 'FORNECEDOR ANTIGO', 'E');"
        "INSERT INTO FIN_RECEITA_RELFAT (NR_FAT, NR_RECEITA, DT_EM, vRECEITA, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(1, NULL, '2024-06-02', 55.00, 'CLIENTE PREVIO', 'E'), (2, 1, '2024-06-03', 66.00, 'FATURADO', 'E'), "
        "(3, NULL, '2024-06-04', 77.00, 'CANCELADO', 'X');"
        "INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, NR_CHQ, DT_VCTO, vSAQUE, SIT_CHQ, SIT_REG) VALUES "
        "('BB TESTE 1', '000101', '2024-06-15', 120.00, 'A', 'E'), "
        "('BB TESTE 1', '000102', '2024-06-15', 130.00, 'C', 'E'), "
        "('BB TESTE 1', '000103', '2024-06-15', 140.00, 'A', 'X');"));

    // A cash session opened on a register of the internal account, with an entry of
    // 75,00 in cash: its settlement, deposit and movement into the account, and the
    // older cash box's row; the older box's open balance keeps the same money.
    {
        using namespace arv::tesouraria;
        rodar(QStringLiteral("INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, IDtCXA, NR_CXA, SPS, SIT_REG) "
                             "VALUES (1, 'CAIXA 01', 4, '001', 781, 'E');"
                             "INSERT INTO FIN_CTACXA_SALDO (CONTA_INTERNA, SALDO_ATUAL, DINHEIRO, SIT_CXA, SIT_REG) "
                             "VALUES ('CAIXA TESTE', 0, 0, 'A', 'E')"));
        const db::ComAviso<qint32> sessao = abrirCaixa(PedidoAbertura{2, 1, QStringLiteral("001"), {}}, sessaoFluxo());
        if (sessao.aviso)
            qFatal("cash session refused: %s", qPrintable(sessao.aviso->texto));
        PedidoEntrada entrada;
        entrada.NR_OPCX = sessao.valor;
        entrada.cCTA = 2;
        entrada.contaInterna = QStringLiteral("CAIXA TESTE");
        entrada.especie = Especie::Dinheiro;
        entrada.valor = reais("75,00");
        const db::ComAviso<qint32> r = lancarEntrada(entrada, sessaoFluxo());
        if (r.aviso)
            qFatal("cash entry refused: %s", qPrintable(r.aviso->texto));
    }

    // The vault: 300,00 drawn from the bank, 100,00 deposited back.
    using namespace arv::tesouraria;
    SaqueConta sq{QStringLiteral("COFRE A"), QStringLiteral("BB TESTE 1"), QString::fromUtf16(kSaqueCartao),
                  reais("300,00"), QDate(2024, 6, 5), QString(), QStringLiteral("300,00")};
    if (!gravarSaqueConta(sq, sessaoFluxo()).gravado())
        qFatal("withdrawal to the vault refused");
    RetiradaCofre dep;
    dep.cofre = QStringLiteral("COFRE A");
    dep.tipo = QString::fromUtf16(kDeposito);
    dep.valor = reais("100,00");
    dep.data = QDate(2024, 6, 7);
    dep.conta = QStringLiteral("BANCO TESTE");
    if (!gravarRetirada(dep, sessaoFluxo()).gravado())
        qFatal("deposit from the vault refused");

    // Straight movements: savings, a deposit booked for a later day, a deleted one, the card.
    movimento(3, QDate(2024, 1, 15), "2000.00", "NULL");
    movimento(1, QDate(2024, 6, 20), "1000.00", "NULL");
    movimento(1, QDate(2024, 6, 6), "777.00", "NULL", "X");
    movimento(4, QDate(2024, 6, 6), "NULL", "5000.00");
}

} // namespace arv::teste::fluxo
