// The central cash's writers and readers: money from the bank into the vault, from the
// vault to an operator cash and into the bank, each with the balance deltas by kind
// and both registers of the bank account in step; the refusals that keep the vault
// above zero, also against workstations in separate processes; the running bank
// balance; pick-ups and the vault's lists.
#include "teste_main.h"
#include "../../ledger/fixture_lancamentos.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "finance/ledger/caixa_central_dados.h"

#include <QProcess>

#include <memory>
#include <optional>
#include <vector>

using namespace arv;
using teste::lancamentos::lista;
using teste::lancamentos::rodar;
using teste::lancamentos::um;
using namespace arv::tesouraria;
using texto::Dinheiro;

namespace {

const QDate kSessao(2024, 6, 10);

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.empresa = QStringLiteral("EMPRESA TESTE LTDA");
    s.data = kSessao;
    return s;
}

// Total, cash, cheques, card and vouchers of a vault.
QString saldos(const QString &cofre = QStringLiteral("COFRE A"))
{
    return lista(QStringLiteral("SELECT SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, SALDO_VALE "
                                "FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = ?"),
                 {cofre});
}

QString dinheiroNoCofre(const QString &cofre = QStringLiteral("COFRE A"))
{
    return um(QStringLiteral("SELECT vCOFRE FROM COFRE WHERE NOME_COFRE = ? AND OPERACAO_FINANCEIRA = 'DINHEIRO'"),
              {cofre});
}

QString saldoBanco(const QString &conta)
{
    return lista(QStringLiteral("SELECT DT_MOVE, SALDO_ATUAL FROM FIN_CTACC_SALDO WHERE CONTA_CORRENTE = ? "
                                "ORDER BY CONCAT(SUBSTRING(DT_MOVE, 7, 4), SUBSTRING(DT_MOVE, 4, 2), "
                                "SUBSTRING(DT_MOVE, 1, 2))"),
                 {conta});
}

// Deposits less withdrawals of a movement account.
QString saldoConta(int cCTA)
{
    return um(QStringLiteral("SELECT COALESCE(SUM(COALESCE(vDEPO, 0) - COALESCE(vSAQUE, 0)), 0) FROM FIN_CONTA_MOVE "
                             "WHERE cCTA = ?"),
              {cCTA});
}

Dinheiro d(const char *t)
{
    return *Dinheiro::doBrasil(QString::fromLatin1(t));
}

RetiradaCofre transferencia(const char *valor, const QString &operacao = QString::fromUtf16(kDinheiro),
                            const QString &conta = QStringLiteral("CAIXA 01"))
{
    RetiradaCofre r;
    r.cofre = QStringLiteral("COFRE A");
    r.tipo = QString::fromUtf16(kTransferencia);
    r.operacao = operacao;
    r.valor = d(valor);
    r.data = QDate(2024, 6, 11);
    r.contaInterna = conta;
    return r;
}

RetiradaCofre deposito(const char *valor, const QString &conta = QStringLiteral("BANCO TESTE"))
{
    RetiradaCofre r;
    r.cofre = QStringLiteral("COFRE A");
    r.tipo = QString::fromUtf16(kDeposito);
    r.operacao = QString::fromUtf16(kVale); // a deposit leaves as cash whatever the kind shows
    r.valor = d(valor);
    r.data = QDate(2024, 6, 12);
    r.conta = conta;
    return r;
}

// A pick-up into vault A: 120,00 of cash and a cheque of 80,00.
Sangria sangria()
{
    ItemSangria dinheiro;
    dinheiro.data = QDate(2024, 6, 10);
    dinheiro.razaoSocial = QStringLiteral("VENDA BALCAO");
    dinheiro.valor = d("120,00");
    dinheiro.operacao = QString::fromUtf16(kDinheiro);
    ItemSangria cheque = dinheiro;
    cheque.valor = d("80,00");
    cheque.operacao = QString::fromUtf16(kCheque);
    cheque.numeroCheque = QStringLiteral("000777");
    Sangria s;
    s.cofre = QStringLiteral("COFRE A");
    s.itens = {dinheiro, cheque};
    return s;
}

SaqueConta saque(const char *valor, const QString &tipo, const QString &conta = QStringLiteral("BB TESTE 1"))
{
    SaqueConta s;
    s.cofre = QStringLiteral("COFRE A");
    s.contaCorrente = conta;
    s.tipo = tipo;
    s.valor = d(valor);
    s.valorDigitado = QString::fromLatin1(valor);
    s.data = QDate(2024, 6, 10);
    s.numeroCheque = QStringLiteral("000123");
    return s;
}

const QStringList kTabelas{
    QStringLiteral("FIN_CTACXACTRAL_SALDO"),  QStringLiteral("COFRE"),
    QStringLiteral("FIN_MOVIMENTO"),          QStringLiteral("RELMOVIMENTO"),
    QStringLiteral("FIN_CTACXACTRAL_SAIDA"),  QStringLiteral("FIN_CTACXACTRAL_SAIDA_RELDADOS"),
    QStringLiteral("FIN_CTACC"),              QStringLiteral("FIN_CTACC_SALDO"),
    QStringLiteral("FIN_CTACXA"),             QStringLiteral("FIN_CONTA_MOVE"),
    QStringLiteral("FIN_CONTA_MOVE_SAQUE"),   QStringLiteral("FIN_CONTA_MOVE_DEPO"),
    QStringLiteral("FIN_SANGRIA"),            QStringLiteral("RELSANGRIA")};

} // namespace

class tst_CaixaCentral : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        rodar(QStringLiteral(
            "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE A', 'E'), ('COFRE B', 'E'),"
            "('COFRE NOVO', 'E');"
            "DELETE FROM FIN_CONTA WHERE cCTA IN (1, 2);"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES (1, 'BANCO TESTE', 1, 785, 'E'),"
            "(2, 'OUTRO BANCO', 1, 785, 'E');"
            "INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, cCTA, SIT_REG) VALUES ('BB TESTE 1', 1, 'E'),"
            "('SO ANTIGA', NULL, 'E');"
            "INSERT INTO FIN_CTACXA_CADCTACAIXA (CONTA_INTERNA, SIT_REG) VALUES ('CAIXA 01', 'E'), ('CAIXA 02', 'E');"
            "DELETE FROM FIN_CTACXA_SALDO;"
            "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SIT_CXA, SIT_REG) VALUES "
            "(77, 'CAIXA 01', 'A', 'E'), (66, 'CAIXA 02', 'F', 'E');"));
    }

    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), kTabelas);
        // Vault A: 1.000,00 cash, two cheques (500,00 and 250,00), 300,00 of card slips and 200,00 of vouchers.
        rodar(QStringLiteral(
            "INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, "
            "SALDO_VALE) VALUES ('COFRE A', 2250.00, 1000.00, 750.00, 300.00, 200.00);"
            "INSERT INTO COFRE (NR_COFRE, NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, OPERACAO_FINANCEIRA, NR_FATURA, "
            "NR_CHQ, FANTASIA_BANCO, CRS, TIPO_RS, NR_CONTACHEQUE, AGENCIA_BCOCHEQUE, NR_CPFCHEQUE, "
            "NOME_TITULARCHEQUE, DT_CHQ, SIT_REG) VALUES "
            "(1, 'COFRE A', '01/06/2024', 'COFRE A', 1000.00, 'DINHEIRO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 'E'),"
            "(2, 'COFRE A', '03/06/2024', 'CLIENTE UM', 500.00, 'CHEQUE', 501, '850001', 'BANCO DO BRASIL', 100, "
            "'CLIENTE', '12345-6', '0001', '123.456.789-09', 'CLIENTE UM', '03/06/2024', 'E'),"
            "(3, 'COFRE A', '05/05/2024', 'CLIENTE DOIS', 250.00, 'CHEQUE', 502, '000044', 'ITAU', 101, "
            "'CLIENTE', '777-1', '0350', NULL, 'CLIENTE DOIS', '05/05/2024', 'E'),"
            "(4, 'COFRE B', '03/06/2024', 'OUTRO', 90.00, 'CHEQUE', 601, '1', 'ITAU', NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, 'E');"));
    }

    // ---- bank to vault ----

    void saqueParaOCofre_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("cheque");
        QTest::newRow("cartao") << QString::fromUtf16(kSaqueCartao) << "DINHEIRO" << "<null>";
        QTest::newRow("cheque sacado no banco") << QString::fromUtf16(kSaqueCheque) << "CHEQUE" << "000123";
    }
    void saqueParaOCofre()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, operacao);
        QFETCH(QString, cheque);
        const ResultadoCofre r = gravarSaqueConta(saque("300,00", tipo), sessao());
        QVERIFY(r.gravado());
        // Either kind enters the vault as cash, in the cash row and in the cash balance.
        QCOMPARE(saldos(), QStringLiteral("2550.00|1300.00|750.00|300.00|200.00"));
        QCOMPARE(dinheiroNoCofre(), QStringLiteral("1300.00"));
        QCOMPARE(lista(QStringLiteral("SELECT M.NOME_COFRE, M.DT_EM, M.TIPO_CONTA, M.CONTA_CORRENTE, R.vMOVIMENTO, "
                                      "R.OPERACAO_FINANCEIRA, R.RAZAO_SOCIAL, R.NR_CHQ FROM FIN_MOVIMENTO M "
                                      "JOIN RELMOVIMENTO R ON R.NR_MOVE = M.NR_MOVE WHERE M.NR_MOVE = ?"),
                       {r.numero}),
                 QStringLiteral("COFRE A|10/06/2024|BANCARIA|BB TESTE 1|300,00|") + operacao
                     + QStringLiteral("|EMPRESA TESTE LTDA|") + cheque);
        // The bank side under both names of the account, with the journal's number.
        QCOMPARE(lista(QStringLiteral("SELECT NR_MOVE, DT_MOVE, CONTA_CORRENTE, RAZAO_SOCIAL, vSAQUE, vDEPO, DOCUMENTO "
                                      "FROM FIN_CTACC")),
                 QString::number(r.numero) + QStringLiteral("|10/06/2024|BB TESTE 1|EMPRESA TESTE LTDA|300.00|<null>|"
                                                            "<null>"));
        QCOMPARE(saldoBanco(QStringLiteral("BB TESTE 1")), QStringLiteral("10/06/2024|-300.00"));
        QCOMPARE(lista(QStringLiteral("SELECT M.cCTA, M.DT_MOVE, M.vSAQUE, S.vSAQUE, M.OPCTRAL, M.DOCUMENTO "
                                      "FROM FIN_CONTA_MOVE M JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE")),
                 QStringLiteral("1|2024-06-10|300.00|300.00|") + QString::number(r.numero)
                     + QStringLiteral("|SAQUE CX CENTRAL"));
        QCOMPARE(saldoConta(1), QStringLiteral("-300.00"));
    }

    void saqueDeContaSoDoCadastroAntigo()
    {
        QVERIFY(gravarSaqueConta(saque("50,00", QString::fromUtf16(kSaqueCartao), QStringLiteral("SO ANTIGA")),
                                 sessao())
                    .gravado());
        QCOMPARE(saldoBanco(QStringLiteral("SO ANTIGA")), QStringLiteral("10/06/2024|-50.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE")), QStringLiteral("0"));
    }

    // A vault without a balance or a cash row gets them at its first movement.
    void primeiroSaqueDeUmCofreNovo()
    {
        SaqueConta s = saque("80,00", QString::fromUtf16(kSaqueCartao));
        s.cofre = QStringLiteral("COFRE NOVO");
        QVERIFY(gravarSaqueConta(s, sessao()).gravado());
        QCOMPARE(saldos(QStringLiteral("COFRE NOVO")), QStringLiteral("80.00|80.00|0.00|0.00|0.00"));
        QCOMPARE(dinheiroNoCofre(QStringLiteral("COFRE NOVO")), QStringLiteral("80.00"));
    }

    void numerosDoInsert()
    {
        const ResultadoCofre a = gravarSaqueConta(saque("1,00", QString::fromUtf16(kSaqueCartao)), sessao());
        const ResultadoCofre b = gravarSaqueConta(saque("2,00", QString::fromUtf16(kSaqueCartao)), sessao());
        QCOMPARE(b.numero, a.numero + 1);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM RELMOVIMENTO")), QStringLiteral("2"));
        const ResultadoCofre s1 = gravarRetirada(transferencia("1,00"), sessao());
        const ResultadoCofre s2 = gravarRetirada(deposito("1,00"), sessao());
        QCOMPARE(s2.numero, s1.numero + 1);
        // A deposit and a withdrawal of equal numbers keep two bank rows apart.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACC")), QStringLiteral("3"));
    }

    // ---- vault to cashier ----

    void transferenciaParaOCaixa_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("saldos");
        QTest::addColumn<QString>("dinheiro");
        QTest::newRow("dinheiro") << "DINHEIRO" << "150,00" << "2100.00|850.00|750.00|300.00|200.00" << "850.00";
        QTest::newRow("cartao") << "C.CREDITO" << "100,00" << "2150.00|1000.00|750.00|200.00|200.00" << "1000.00";
        QTest::newRow("vale") << "VALE" << "200,00" << "2050.00|1000.00|750.00|300.00|0.00" << "1000.00";
    }
    void transferenciaParaOCaixa()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, valor);
        QFETCH(QString, saldos);
        QFETCH(QString, dinheiro);
        RetiradaCofre t = transferencia("0,01", operacao);
        t.valor = *Dinheiro::doBrasil(valor);
        const ResultadoCofre r = gravarRetirada(t, sessao());
        QVERIFY(r.gravado());
        QCOMPARE(::saldos(), saldos);
        QCOMPARE(dinheiroNoCofre(), dinheiro);
        const QString v = Dinheiro::doBrasil(valor)->paraBanco();
        QCOMPARE(lista(QStringLiteral("SELECT S.NOME_COFRE, S.DT_EM, S.CONTA_INTERNA, S.CONTA_CORRENTE, S.DOCUMENTO, "
                                      "S.vTOTAL, S.SIT_REG, D.vSAIDA, D.OPERACAO_FINANCEIRA, D.NR_CHQ "
                                      "FROM FIN_CTACXACTRAL_SAIDA S JOIN FIN_CTACXACTRAL_SAIDA_RELDADOS D "
                                      "ON D.NR_SCXACTRAL = S.NR_SCXACTRAL")),
                 QStringLiteral("COFRE A|11/06/2024|CAIXA 01|<null>|TRANSFERENCIA P/CAIXA|") + v
                     + QStringLiteral("|E|") + v + u'|' + operacao + QStringLiteral("|<null>"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_SCXACTRAL, NR_OPCXA, CONTA_INTERNA, DT_MOVE, RAZAO_SOCIAL, vDEPO, "
                                      "OPERACAO_FINANCEIRA, SIT_REG FROM FIN_CTACXA")),
                 QString::number(r.numero) + QStringLiteral("|77|CAIXA 01|2024-06-11|ENTRADA RECURSOS CX CENTRAL|")
                     + v + u'|' + operacao + QStringLiteral("|P"));
        // The kinds always add up to the total.
        QCOMPARE(um(QStringLiteral("SELECT SALDO_ATUAL = SALDO_DINHEIRO + SALDO_CHEQUE + SALDO_CARTAO + SALDO_VALE "
                                   "FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE A'")),
                 QStringLiteral("1"));
    }

    void transferenciaDeCheque()
    {
        RetiradaCofre t = transferencia("0,00", QString::fromUtf16(kCheque));
        t.NR_FATURA = 501;
        const ResultadoCofre r = gravarRetirada(t, sessao());
        QVERIFY(r.gravado());
        QCOMPARE(saldos(), QStringLiteral("1750.00|1000.00|250.00|300.00|200.00"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_SCXACTRAL, CONTA_DESTINO, DT_DESTINO, SIT_REG, vCOFRE FROM COFRE "
                                      "WHERE NR_FATURA = 501")),
                 QString::number(r.numero) + QStringLiteral("|CAIXA 01|11/06/2024|F|500.00"));
        QCOMPARE(lista(QStringLiteral("SELECT vSAIDA, OPERACAO_FINANCEIRA, FANTASIA_BANCO, NR_CHQ, CC_CHQ, AG_CHQ, "
                                      "CPFCNPJ_CHQ, TITULAR_CHQ FROM FIN_CTACXACTRAL_SAIDA_RELDADOS")),
                 QStringLiteral("500.00|CHEQUE|BANCO DO BRASIL|850001|12345-6|0001|123.456.789-09|CLIENTE UM"));
        QCOMPARE(lista(QStringLiteral("SELECT RAZAO_SOCIAL, vDEPO, NR_FATURA, CRS, TIPO_RS, NR_CHQ, CC_CHQ, "
                                      "TITULAR_CHQ, DT_CHQ FROM FIN_CTACXA")),
                 QStringLiteral("CLIENTE UM|500.00|501|100|CLIENTE|850001|12345-6|CLIENTE UM|03/06/2024"));
        // The same cheque cannot leave twice.
        const ResultadoCofre outra = gravarRetirada(t, sessao());
        QVERIFY(!outra.gravado());
        QCOMPARE(outra.aviso->texto, avisoChequeForaDoCofre().texto);
        QCOMPARE(saldos(), QStringLiteral("1750.00|1000.00|250.00|300.00|200.00"));
    }

    // A save names a live vault of the register; without one it is refused and writes nothing.
    void semCofreNadaSeGrava_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("cofre");
        QTest::newRow("saque sem cofre") << "saque" << "";
        QTest::newRow("saque num cofre fora do cadastro") << "saque" << "COFRE FECHADO";
        QTest::newRow("transferencia sem cofre") << "transferencia" << "";
        QTest::newRow("deposito num cofre fora do cadastro") << "deposito" << "COFRE FECHADO";
    }
    void semCofreNadaSeGrava()
    {
        QFETCH(QString, acao);
        QFETCH(QString, cofre);
        ResultadoCofre r;
        if (acao == u"saque") {
            SaqueConta s = saque("300,00", QString::fromUtf16(kSaqueCartao));
            s.cofre = cofre;
            r = gravarSaqueConta(s, sessao());
        } else {
            RetiradaCofre t = acao == u"deposito" ? deposito("100,00") : transferencia("100,00");
            t.cofre = cofre;
            r = gravarRetirada(t, sessao());
        }
        QVERIFY(!r.gravado());
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("FAVOR INFORMAR O NOME DO COFRE"));
        QCOMPARE(r.aviso->titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(um(QStringLiteral("SELECT (SELECT COUNT(*) FROM FIN_MOVIMENTO) + (SELECT COUNT(*) FROM "
                                   "FIN_CTACXACTRAL_SAIDA) + (SELECT COUNT(*) FROM FIN_CTACC) + (SELECT COUNT(*) "
                                   "FROM FIN_CTACXA) + (SELECT COUNT(*) FROM FIN_CONTA_MOVE)")),
                 QStringLiteral("0"));
        QCOMPARE(saldos(), QStringLiteral("2250.00|1000.00|750.00|300.00|200.00"));
    }

    void caixaSemSessaoAberta()
    {
        const ResultadoCofre r = gravarRetirada(transferencia("10,00", QString::fromUtf16(kDinheiro),
                                                              QStringLiteral("CAIXA 02")),
                                                sessao());
        QVERIFY(r.gravado());
        QCOMPARE(um(QStringLiteral("SELECT NR_OPCXA FROM FIN_CTACXA")), QStringLiteral("<null>"));
        QCOMPARE(sessaoAbertaCaixa(QStringLiteral("CAIXA 01")), std::optional<qint32>(77));
        QCOMPARE(sessaoAbertaCaixa(QStringLiteral("CAIXA 02")), std::nullopt);
    }

    // A database failure inside one writer of a save comes out naming that writer,
    // so it is recorded under the writer's own tag; nothing of the save stays.
    void falhaNoEscritor_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("saque: diário") << "saque" << "FIN_MOVIMENTO" << "INSERT" << 6 << "GRAVAR_MOVIMENTO";
        QTest::newRow("saque: detalhe") << "saque" << "RELMOVIMENTO" << "INSERT" << 8 << "GRAVAR_RELMOVIMENTO";
        QTest::newRow("saque: banco") << "saque" << "FIN_CTACC" << "INSERT" << 15 << "GRAVAR_CTACORRENTE";
        QTest::newRow("saque: saldo do banco") << "saque" << "FIN_CTACC_SALDO" << "INSERT" << 12 << "GRAVAR_SALDOATUAL";
        QTest::newRow("saque: saldo do banco somado")
            << "saque anterior" << "FIN_CTACC_SALDO" << "UPDATE" << 12 << "GRAVAR_SALDOATUAL";
        QTest::newRow("saque: cofre") << "saque" << "COFRE" << "UPDATE" << 20 << "GRAVAR_COFRE";
        QTest::newRow("saída: cabeçalho") << "deposito" << "FIN_CTACXACTRAL_SAIDA" << "INSERT" << 13 << "GRAVAR_SAIDA";
        QTest::newRow("saída: detalhe")
            << "deposito" << "FIN_CTACXACTRAL_SAIDA_RELDADOS" << "INSERT" << 14 << "GRAVAR_RELSAIDA";
        QTest::newRow("depósito: cofre") << "deposito" << "COFRE" << "UPDATE" << 20 << "GRAVAR_COFRE";
        QTest::newRow("depósito: saldo do cofre")
            << "deposito" << "FIN_CTACXACTRAL_SALDO" << "UPDATE" << 11 << "GRAVAR_SALDO_COFRE";
        QTest::newRow("depósito: banco") << "deposito" << "FIN_CTACC" << "INSERT" << 15 << "GRAVAR_CTACORRENTE";
        QTest::newRow("depósito: saldo do banco")
            << "deposito" << "FIN_CTACC_SALDO" << "INSERT" << 12 << "GRAVAR_SALDOATUAL";
        QTest::newRow("transferência: caixa") << "transferencia" << "FIN_CTACXA" << "INSERT" << 10 << "GRAVAR_CTACAIXA";
        QTest::newRow("sangria: cabeçalho") << "sangria" << "FIN_SANGRIA" << "INSERT" << 18 << "GRAVAR_SANGRIA";
        QTest::newRow("sangria: linha") << "sangria" << "RELSANGRIA" << "INSERT" << 21 << "GRAVAR_RELSANGRIA";
        // The balance row is locked first by an update that changes nothing.
        QTest::newRow("sangria: saldo do cofre")
            << "sangria" << "FIN_CTACXACTRAL_SALDO" << "UPDATE SALDO_ATUAL" << 11 << "GRAVAR_SALDO_COFRE";
        QTest::newRow("sangria: cheque no cofre") << "sangria" << "COFRE" << "INSERT" << 20 << "GRAVAR_COFRE";
        QTest::newRow("sangria: dinheiro no cofre") << "sangria" << "COFRE" << "UPDATE" << 20 << "GRAVAR_COFRE";
    }
    void falhaNoEscritor()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        if (acao == u"saque anterior")
            QVERIFY(gravarSaqueConta(saque("10,00", QString::fromUtf16(kSaqueCartao)), sessao()).gravado());
        auto fotografia = [] {
            QString t;
            for (const QString &tab : kTabelas)
                t += lista(QStringLiteral("SELECT * FROM ") + tab) + QStringLiteral("#");
            return t;
        };
        const QString antes = fotografia();
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // "UPDATE COLUNA": only an update that changes that column fails.
        const QString coluna = evento.section(u' ', 1);
        const QString falhar = QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'");
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_escritor BEFORE %2 ON %1.%3 FOR EACH ROW %4")
                .arg(banco, evento.section(u' ', 0, 0), tabela,
                     coluna.isEmpty() ? falhar
                                      : QStringLiteral("IF NEW.%1 <> OLD.%1 THEN %2; END IF").arg(coluna, falhar)));
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        try {
            if (acao.startsWith(u"saque"))
                gravarSaqueConta(saque("300,00", QString::fromUtf16(kSaqueCartao)), sessao());
            else if (acao == u"deposito")
                gravarRetirada(deposito("500,00"), sessao());
            else if (acao == u"sangria")
                db::executarEmTransacao(QStringLiteral("ARVENTIS"),
                                        [](db::Conexao &c) { gravarSangria(c, sangria(), sessao()); });
            else
                gravarRetirada(transferencia("10,00"), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_escritor").arg(banco));
        QVERIFY(!outra);
        QVERIFY(falha);
        QCOMPARE(falha->formulario, 53);
        QCOMPARE(falha->procedimento, procedimento);
        QCOMPARE(falha->nome, nome);
        QVERIFY(falha->mensagem().contains(QStringLiteral("falha de teste")));
        QCOMPARE(fotografia(), antes);
    }

    // A pick-up runs in its caller's unit of work: a generated key the server found
    // taken (two cluster nodes handing out one number) still makes that unit run
    // again, and the pick-up is stored once.
    void sangriaComChaveRepetidaRodaDeNovo()
    {
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TABLE %1.tst_vez (n INT) ENGINE=MyISAM").arg(banco));
        teste::BancoTeste::atual().admin().executar(QStringLiteral("INSERT INTO %1.tst_vez VALUES (0)").arg(banco));
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_chave_repetida BEFORE INSERT ON %1.FIN_SANGRIA FOR EACH ROW "
                           "BEGIN IF (SELECT n FROM %1.tst_vez) = 0 THEN UPDATE %1.tst_vez SET n = 1; "
                           "SIGNAL SQLSTATE '23000' SET MYSQL_ERRNO = 1062, "
                           "MESSAGE_TEXT = 'Duplicate entry ''1'' for key ''PRIMARY'''; END IF; END")
                .arg(banco));
        bool falhou = false;
        try {
            db::executarEmTransacao(QStringLiteral("ARVENTIS"),
                                    [](db::Conexao &c) { gravarSangria(c, sangria(), sessao()); });
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        const QString vezes = um(QStringLiteral("SELECT n FROM tst_vez"));
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_chave_repetida").arg(banco));
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TABLE %1.tst_vez").arg(banco));
        QCOMPARE(vezes, QStringLiteral("1"));
        QVERIFY(!falhou);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_SANGRIA")), QStringLiteral("1"));
    }

    // A text no column can keep (half of a UTF-16 pair) is no writer's failure: it
    // leaves the save as it came, for the screen to refuse as its check would, and
    // nothing is stored.
    void textoInvalidoSaiComoVeio_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("transferência") << "transferencia" << "FIN_CTACXACTRAL_SAIDA";
        QTest::newRow("sangria") << "sangria" << "FIN_SANGRIA";
    }
    void textoInvalidoSaiComoVeio()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        const QString invalido = QStringLiteral("CAIXA ") + QChar(0xD800);
        bool comoVeio = false;
        bool outra = false;
        try {
            if (acao == u"sangria") {
                Sangria p = sangria();
                p.contaInterna = invalido;
                db::executarEmTransacao(QStringLiteral("ARVENTIS"),
                                        [&](db::Conexao &c) { gravarSangria(c, p, sessao()); });
            } else {
                gravarRetirada(transferencia("10,00", QString::fromUtf16(kDinheiro), invalido), sessao());
            }
        } catch (const db::TextoInvalido &) {
            comoVeio = true;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        QVERIFY(!outra);
        QVERIFY(comoVeio);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), QStringLiteral("0"));
    }

    // ---- vault to bank ----

    void depositoNoBanco()
    {
        const ResultadoCofre r = gravarRetirada(deposito("500,00"), sessao());
        QVERIFY(r.gravado());
        QCOMPARE(saldos(), QStringLiteral("1750.00|500.00|750.00|300.00|200.00"));
        QCOMPARE(dinheiroNoCofre(), QStringLiteral("500.00"));
        QCOMPARE(lista(QStringLiteral("SELECT S.CONTA_INTERNA, S.CONTA_CORRENTE, S.DOCUMENTO, D.OPERACAO_FINANCEIRA "
                                      "FROM FIN_CTACXACTRAL_SAIDA S JOIN FIN_CTACXACTRAL_SAIDA_RELDADOS D "
                                      "ON D.NR_SCXACTRAL = S.NR_SCXACTRAL")),
                 QStringLiteral("<null>|BANCO TESTE|<null>|DINHEIRO"));
        // The older rows go under the account's older name, so one account keeps one balance.
        QCOMPARE(lista(QStringLiteral("SELECT NR_SCXACTRAL, NR_MOVE, DT_MOVE, CONTA_CORRENTE, vSAQUE, vDEPO, DOCUMENTO "
                                      "FROM FIN_CTACC")),
                 QString::number(r.numero)
                     + QStringLiteral("|<null>|12/06/2024|BB TESTE 1|<null>|500.00|DEPOSITO C.C"));
        QCOMPARE(saldoBanco(QStringLiteral("BB TESTE 1")), QStringLiteral("12/06/2024|500.00"));
        QCOMPARE(lista(QStringLiteral("SELECT M.cCTA, M.vDEPO, D.vDEPO, M.OPCTRAL FROM FIN_CONTA_MOVE M "
                                      "JOIN FIN_CONTA_MOVE_DEPO D ON D.nDEPO = M.nDEPO")),
                 QStringLiteral("1|500.00|500.00|") + QString::number(r.numero));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA")), QStringLiteral("0"));
        // A withdrawal from the bank then a deposit on the same account: one running balance.
        QVERIFY(gravarSaqueConta(saque("200,00", QString::fromUtf16(kSaqueCartao)), sessao()).gravado());
        QCOMPARE(saldoBanco(QStringLiteral("BB TESTE 1")),
                 QStringLiteral("10/06/2024|-200.00;12/06/2024|300.00"));
        QCOMPARE(saldoConta(1), QStringLiteral("300.00"));
    }

    void depositoEmContaSemNomeAntigo()
    {
        QVERIFY(gravarRetirada(deposito("20,00", QStringLiteral("OUTRO BANCO")), sessao()).gravado());
        QCOMPARE(saldoBanco(QStringLiteral("OUTRO BANCO")), QStringLiteral("12/06/2024|20.00"));
        QCOMPARE(saldoConta(2), QStringLiteral("20.00"));
    }

    void limiteDoDisponivel_data()
    {
        QTest::addColumn<bool>("deposito");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("deposito de todo o dinheiro") << true << "1000,00" << true;
        QTest::newRow("deposito um centavo acima") << true << "1000,01" << false;
        QTest::newRow("transferencia de todo o dinheiro") << false << "1000,00" << true;
        QTest::newRow("transferencia um centavo acima") << false << "1000,01" << false;
    }
    void limiteDoDisponivel()
    {
        QFETCH(bool, deposito);
        QFETCH(QString, valor);
        QFETCH(bool, aceita);
        RetiradaCofre r = deposito ? ::deposito("0,01") : transferencia("0,01");
        r.valor = *Dinheiro::doBrasil(valor);
        const ResultadoCofre res = gravarRetirada(r, sessao());
        QCOMPARE(res.gravado(), aceita);
        if (aceita) {
            QCOMPARE(saldos(), QStringLiteral("1250.00|0.00|750.00|300.00|200.00"));
            return;
        }
        QCOMPARE(res.aviso->texto, QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL!"));
        QCOMPARE(saldos(), QStringLiteral("2250.00|1000.00|750.00|300.00|200.00"));
        for (const QString &t : kTabelas.mid(2))
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("0"));
    }

    void cofreSemSaldoNadaSai()
    {
        RetiradaCofre r = transferencia("1,00");
        r.cofre = QStringLiteral("COFRE NOVO");
        QCOMPARE(gravarRetirada(r, sessao()).aviso->texto,
                 QStringLiteral("O VALOR INFORMADO E MAIOR QUE O DISPONIVEL!"));
    }

    // Four workstations, each its own process, take 100,00 from the vault's 1.000,00
    // at once, again and again: exactly ten succeed and the vault never goes below zero.
    void estacoesAoMesmoTempoNuncaDeixamOCofreNegativo()
    {
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cofre");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int i = 0; i < 4; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("COFRE A"), QString::number(i + 1), QStringLiteral("6"),
                                QStringLiteral("10000")});
            QVERIFY(p->waitForStarted(10000));
            estacoes.push_back(std::move(p));
        }
        int ok = 0, recusados = 0;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
            for (const QByteArray &linha : p->readAllStandardOutput().split('\n')) {
                if (linha.startsWith("OK"))
                    ++ok;
                else if (linha.startsWith("RECUSADO"))
                    ++recusados;
            }
        }
        QCOMPARE(ok, 10);
        QCOMPARE(recusados, 14);
        QCOMPARE(saldos(), QStringLiteral("1250.00|0.00|750.00|300.00|200.00"));
        QCOMPARE(dinheiroNoCofre(), QStringLiteral("0.00"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vTOTAL) FROM FIN_CTACXACTRAL_SAIDA")), QStringLiteral("1000.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXACTRAL_SAIDA_RELDADOS")), QStringLiteral("10"));
        // Every deposit reached the bank under both registers.
        QCOMPARE(um(QStringLiteral("SELECT COALESCE(SUM(vDEPO), 0) FROM FIN_CTACC")),
                 um(QStringLiteral("SELECT COALESCE(SUM(vDEPO), 0) FROM FIN_CONTA_MOVE WHERE cCTA = 1")));
        QCOMPARE(um(QStringLiteral("SELECT COALESCE(SUM(vDEPO), 0) FROM FIN_CTACC")),
                 um(QStringLiteral("SELECT COALESCE(MAX(SALDO_ATUAL), 0) FROM FIN_CTACC_SALDO")));
    }

    // ---- running balance of the older bank table ----

    void saldoCorrente_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("depois");
        QTest::newRow("conta sem linha, saque") << QString() << QDate(2020, 3, 5) << "-300,00" << "05/03/2020|-300.00";
        QTest::newRow("conta sem linha, deposito") << QString() << QDate(2020, 3, 5) << "300,00" << "05/03/2020|300.00";
        QTest::newRow("mesmo dia da ultima") << "('C1', '05/03/2020', 1000)" << QDate(2020, 3, 5) << "200,00"
                                             << "05/03/2020|1200.00";
        QTest::newRow("dia depois da ultima") << "('C1', '05/03/2020', 1000)" << QDate(2020, 3, 6) << "-200,00"
                                              << "05/03/2020|1000.00;06/03/2020|800.00";
        const QString tres =
            QStringLiteral("('C1', '01/03/2020', 500), ('C1', '03/03/2020', 700), ('C1', '05/03/2020', 1000)");
        QTest::newRow("dia existente no meio") << tres << QDate(2020, 3, 3) << "100,00"
                                               << "01/03/2020|500.00;03/03/2020|800.00;05/03/2020|1100.00";
        QTest::newRow("dia novo no meio") << tres << QDate(2020, 3, 2) << "100,00"
                                          << "01/03/2020|500.00;02/03/2020|600.00;03/03/2020|800.00;05/03/2020|1100.00";
        QTest::newRow("antes de todos") << tres << QDate(2020, 2, 1) << "50,00"
                                        << "01/02/2020|50.00;01/03/2020|550.00;03/03/2020|750.00;05/03/2020|1050.00";
        QTest::newRow("anos diferentes") << "('C1', '28/12/2019', 10), ('C1', '05/01/2020', 20)" << QDate(2019, 12, 31)
                                         << "1,00"
                                         << "28/12/2019|10.00;31/12/2019|11.00;05/01/2020|21.00";
    }
    void saldoCorrente()
    {
        QFETCH(QString, antes);
        QFETCH(QDate, dia);
        QFETCH(QString, valor);
        QFETCH(QString, depois);
        rodar(QStringLiteral("INSERT INTO FIN_CTACC_SALDO (CONTA_CORRENTE, DT_MOVE, SALDO_ATUAL) VALUES "
                             "('OUTRA', '05/03/2020', 9)"));
        if (!antes.isEmpty())
            rodar(QStringLiteral("INSERT INTO FIN_CTACC_SALDO (CONTA_CORRENTE, DT_MOVE, SALDO_ATUAL) VALUES ") + antes);
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        db::executarEmTransacao(c, [&](db::Conexao &cx) {
            GRAVAR_SALDOATUAL(cx, QStringLiteral("C1"), dia, *Dinheiro::doBrasil(valor));
        });
        QCOMPARE(saldoBanco(QStringLiteral("C1")), depois);
        QCOMPARE(saldoBanco(QStringLiteral("OUTRA")), QStringLiteral("05/03/2020|9.00"));
    }

    // ---- pick-ups and lists ----

    void sangrias()
    {
        ItemSangria dinheiro;
        dinheiro.data = QDate(2024, 6, 10);
        dinheiro.razaoSocial = QStringLiteral("VENDA BALCAO");
        dinheiro.valor = d("120,00");
        dinheiro.operacao = QStringLiteral("DINHEIRO");
        ItemSangria cheque = dinheiro;
        cheque.valor = d("80,00");
        cheque.operacao = QStringLiteral("CHEQUE");
        cheque.numeroCheque = QStringLiteral("000777");
        cheque.banco = QStringLiteral("ITAU");
        cheque.NR_FATURA = 900;
        auto gravar = [](const std::vector<ItemSangria> &itens) {
            Sangria s;
            s.cofre = QStringLiteral("COFRE A");
            s.itens = itens;
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            return db::emTransacao(c, [&](db::Conexao &cx) { return gravarSangria(cx, s, sessao()); });
        };
        const qint32 a = gravar({dinheiro, cheque});
        const qint32 b = gravar({dinheiro});
        QCOMPARE(b, a + 1);
        // The vault received them: its cash row, the cheque as an item it holds, and its balances.
        QCOMPARE(lista(QStringLiteral("SELECT SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, SALDO_CARTAO, SALDO_VALE "
                                      "FROM FIN_CTACXACTRAL_SALDO WHERE NOME_COFRE = 'COFRE A'")),
                     QStringLiteral("2570.00|1240.00|830.00|300.00|200.00"));
        QCOMPARE(um(QStringLiteral("SELECT vCOFRE FROM COFRE WHERE NR_COFRE = 1")), QStringLiteral("1240.00"));
        QCOMPARE(lista(QStringLiteral("SELECT NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, NR_FATURA, NR_CHQ, "
                                      "FANTASIA_BANCO, SIT_REG FROM COFRE WHERE NR_CHQ = '000777'")),
                     QStringLiteral("COFRE A|10/06/2024|VENDA BALCAO|80.00|900|000777|ITAU|E"));
        // Only a registered live vault receives pick-ups.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(!cofreAtivo(c, QStringLiteral("COFRE FECHADO")));
        QVERIFY(cofreAtivo(c, QStringLiteral("COFRE B")));
        QCOMPARE(
            lista(QStringLiteral("SELECT NOME_COFRE, DT_EM, NOME_FUNCIONARIO FROM FIN_SANGRIA WHERE NR_SANGRIA = ?"),
                  {a}),
            QStringLiteral("COFRE A|10/06/2024|"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_SANGRIA, DT_MOVE, vMOVIMENTO, OPERACAO_FINANCEIRA, NR_CHQ, NR_FATURA "
                                      "FROM RELSANGRIA ORDER BY NR_RELSANGRIA")),
                 QStringLiteral("%1|10/06/2024|120.00|DINHEIRO|<null>|<null>;%1|10/06/2024|80.00|CHEQUE|000777|900;"
                                "%2|10/06/2024|120.00|DINHEIRO|<null>|<null>")
                     .arg(a)
                     .arg(b));

        rodar(QStringLiteral("UPDATE RELSANGRIA SET CONTA_INTERNA = 'CAIXA 01';"
                             "INSERT INTO RELSANGRIA (NR_SANGRIA, NOME_COFRE, CONTA_INTERNA, DT_MOVE) VALUES "
                             "(99, 'COFRE A', 'CAIXA 02', '01/04/2024'), (99, 'COFRE A', 'CAIXA 02', '31/03/2024'),"
                             "(99, 'COFRE B', 'CAIXA 01', '10/06/2024')"));
        const FiltroDataCofre nenhum;
        QCOMPARE(linhasSangria(QStringLiteral("COFRE A"), QStringLiteral("TODOS"), QStringLiteral("EXTRATO"),
                               kSessao, nenhum)
                     .linhas(),
                 5);
        QCOMPARE(linhasSangria(QStringLiteral("COFRE A"), QStringLiteral("CAIXA 01"), QStringLiteral("DIA"), kSessao,
                               nenhum)
                     .linhas(),
                 3);
        const FiltroDataCofre marco{QStringLiteral("PERIODO"), QString(), QStringLiteral("01/03/2024"),
                                    QStringLiteral("31/03/2024")};
        const db::Resultado r = linhasSangria(QStringLiteral("COFRE A"), QStringLiteral("TODOS"),
                                              QStringLiteral("EXTRATO"), kSessao, marco);
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"DT_MOVE"), QStringLiteral("31/03/2024"));
    }

    void itensDoCofreEPorData_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("esperados");
        QTest::newRow("disponivel") << "DISPONIVEL" << QString() << QString() << QString() << QString() << "3,1,2";
        QTest::newRow("extrato todos") << "EXTRATO" << "TODOS" << QString() << QString() << QString() << "3,1,2,5";
        QTest::newRow("extrato dia") << "EXTRATO" << "DIA/MES/ANO" << "03/06/2024" << QString() << QString() << "2";
        QTest::newRow("extrato mes") << "EXTRATO" << "MES/ANO" << "06/2024" << QString() << QString() << "1,2,5";
        QTest::newRow("extrato ano") << "EXTRATO" << "ANO" << "2023" << QString() << QString() << "";
        QTest::newRow("extrato periodo de um dia") << "EXTRATO" << "PERIODO" << QString() << "05/05/2024"
                                                   << "05/05/2024" << "3";
    }
    void itensDoCofreEPorData()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, esperados);
        rodar(QStringLiteral("INSERT INTO COFRE (NR_COFRE, NOME_COFRE, DT_MOVE, vCOFRE, OPERACAO_FINANCEIRA, SIT_REG) "
                             "VALUES (5, 'COFRE A', '20/06/2024', 10.00, 'CHEQUE', 'F')"));
        QStringList nrs;
        for (const db::Linha &l :
             itensDoCofre(QStringLiteral("COFRE A"), opcao, FiltroDataCofre{tipo, data, inicio, fim}))
            nrs << l.texto(u"NR_COFRE");
        QCOMPARE(nrs.join(u','), esperados);
    }

    void itensParaSaidaPorTipo()
    {
        auto nrs = [](const db::Resultado &r) {
            QStringList n;
            for (const db::Linha &l : r)
                n << l.texto(u"NR_COFRE");
            return n.join(u',');
        };
        const QString t = QString::fromUtf16(kTransferencia);
        QCOMPARE(nrs(itensParaSaida(QStringLiteral("COFRE A"), t, QString::fromUtf16(kCheque))), QStringLiteral("2,3"));
        QCOMPARE(nrs(itensParaSaida(QStringLiteral("COFRE A"), t, QString::fromUtf16(kDinheiro))), QStringLiteral("1"));
        QCOMPARE(nrs(itensParaSaida(QStringLiteral("COFRE A"), QString::fromUtf16(kDeposito), QString())),
                 QStringLiteral("1,2,3"));
    }
};

ARV_TEST_MAIN(tst_CaixaCentral)
#include "tst_caixa_central.moc"
