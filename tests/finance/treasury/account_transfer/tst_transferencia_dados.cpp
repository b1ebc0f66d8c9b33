// The account transfer's posting: every row of the six tables and both balances for
// each kind of side and each place of the day among the account's daily balances
// (the first, the last, a later, a back-dated one with and without its row, across a
// year); the refusals that write nothing; a failure after the first side that leaves
// nothing; and eight workstations, each its own process, transferring between the same
// two accounts at once.
#include "teste_main.h"

#include "fixture_transferencia.h"

#include "core/db/erro_banco.h"
#include "core/text/datas.h"
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include <QProcess>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

using namespace arv;
using namespace arv::tesouraria::transferencia;
using namespace arv::teste::transferencia;
using namespace Qt::StringLiterals;
using texto::Dinheiro;

namespace {

// "B:BB 1" a bank account, "I:CAIXA A" an internal account or safe.
LadoTransferencia lado(const QString &t)
{
    return {t.startsWith(u"B:") ? TipoConta::Bancaria : TipoConta::Interna, t.mid(2)};
}

Transferencia transferencia(const QString &passo, const QString &emitente, const QString &destinatario,
                            const QString &meio, const QString &valor, const QString &data,
                            const QString &compensacao = QString(), const QString &documento = QString())
{
    Transferencia t;
    t.tipoTransferencia = passo;
    t.emitente = lado(emitente);
    t.destinatario = lado(destinatario);
    t.operacao = meio;
    t.valor = *Dinheiro::doBrasil(valor);
    t.data = *texto::lerDataBrasil(data);
    t.compensacao = texto::lerDataBrasil(compensacao).value_or(QDate());
    t.emissao = kSessao;
    t.documento = documento;
    return t;
}

// The open balances after a transfer: those given replace the starting ones.
QString saldosInternosCom(const QString &mudados)
{
    QStringList linhas = kSaldosInternos.split(u';');
    for (const QString &m : mudados.split(u';', Qt::SkipEmptyParts))
        for (QString &l : linhas)
            if (l.section(u'|', 0, 0) == m.section(u'|', 0, 0))
                l = m;
    return linhas.join(u';');
}

QString nadaEscrito()
{
    return linhasTransfcc() + movimentosBancarios() + cheques() + movimentosInternos();
}

} // namespace

class tst_TransferenciaDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarContas(); }
    void init() { prepararSaldos(); }

    // One confirmation per row: what stood in SaldoAtual before, the transfer, and every
    // row written after it.
    void confirmacao_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("compensacao");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("bancarios");
        QTest::addColumn<QString>("saldos");
        QTest::addColumn<QString>("talao");
        QTest::addColumn<QString>("internos");
        QTest::addColumn<QString>("saldosInternos");

        // The cheque's movement stands on the clearing day; both balances move on the transfer's.
        QTest::newRow("banco para banco em cheque")
            << u"('BB 1', '05/06/2024', 1000)"_s << u"SAQUE C.CORRENTE"_s << u"B:BB 1"_s << u"B:ITAU 2"_s
            << u"CHEQUE"_s << u"250,00"_s << u"10/06/2024"_s << u"12/06/2024"_s << u"000777"_s
            << u"1|BB 1|12/06/2024|250.0000|<null>|000777;1|ITAU 2|10/06/2024|<null>|250.0000|<null>"_s
            << u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|750.0000;ITAU 2|10/06/2024|250.0000"_s
            << u"BB 1|EMPRESA|EMPRESA|1|BANCO DO BRASIL|10/06/2024|10/06/2024|12/06/2024|250.0000|000777|1|C|F"_s
            << QString() << QString();
        // A later day starts from the last balance; the safe takes the cash as a deposit.
        QTest::newRow("banco para cofre em dinheiro, dia posterior")
            << u"('BB 1', '05/06/2024', 1000)"_s << u"SAQUE C.CORRENTE"_s << u"B:BB 1"_s << u"I:COFRE X"_s
            << u"DINHEIRO"_s << u"300,00"_s << u"10/06/2024"_s << QString() << QString()
            << u"1|BB 1|10/06/2024|300.0000|<null>|<null>"_s
            << u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|700.0000"_s << QString()
            << u"COFRE X|10/06/2024|TRANSFERENCIABB 1PARACOFRE X|BANCO|BANCO|<null>|300.0000|DINHEIRO|E"_s
            << u"COFRE X|300.0000|300.0000|0.0000|A"_s;
        // Between internal accounts a cheque moves the cheque amount of both; no cheque is drawn.
        QTest::newRow("interna para interna em cheque")
            << QString() << u"TRANSFERENCIA ENTRE C.C INTERNA"_s << u"I:CAIXA A"_s << u"I:CAIXA B"_s << u"CHEQUE"_s
            << u"150,00"_s << u"10/06/2024"_s << u"11/06/2024"_s << u"55"_s << QString() << QString() << QString()
            << u"CAIXA A|10/06/2024|TRANSFERENCIACAIXA APARACAIXA B|BANCO|BANCO|150.0000|<null>|CHEQUE|E;"
               "CAIXA B|10/06/2024|TRANSFERENCIACAIXA APARACAIXA B|BANCO|BANCO|<null>|150.0000|CHEQUE|E"_s
            << u"CAIXA A|850.0000|800.0000|50.0000|A;CAIXA B|650.0000|500.0000|150.0000|A"_s;
        // A bank account the older bank table does not hold moves as any other; its
        // cheque names no bank.
        QTest::newRow("conta sem banco em cheque")
            << QString() << u"DEPOSITO CAIXA"_s << u"B:SEM BANCO"_s << u"I:CAIXA A"_s << u"CHEQUE"_s << u"40,00"_s
            << u"10/06/2024"_s << u"12/06/2024"_s << u"321"_s << u"1|SEM BANCO|12/06/2024|40.0000|<null>|321"_s
            << u"SEM BANCO|10/06/2024|-40.0000"_s
            << u"SEM BANCO|EMPRESA|EMPRESA|1|<null>|10/06/2024|10/06/2024|12/06/2024|40.0000|321|1|C|F"_s
            << u"CAIXA A|10/06/2024|TRANSFERENCIASEM BANCOPARACAIXA A|BANCO|BANCO|<null>|40.0000|CHEQUE|E"_s
            << u"CAIXA A|1040.0000|800.0000|240.0000|A"_s;
        QTest::newRow("primeiro movimento da conta")
            << QString() << u"DEPOSITO CAIXA"_s << u"B:ITAU 2"_s << u"I:CAIXA A"_s << u"DINHEIRO"_s << u"100,00"_s
            << u"10/06/2024"_s << QString() << QString() << u"1|ITAU 2|10/06/2024|100.0000|<null>|<null>"_s
            << u"ITAU 2|10/06/2024|-100.0000"_s << QString()
            << u"CAIXA A|10/06/2024|TRANSFERENCIAITAU 2PARACAIXA A|BANCO|BANCO|<null>|100.0000|DINHEIRO|E"_s
            << u"CAIXA A|1100.0000|900.0000|200.0000|A"_s;
        // On the last day the row changes and none is added.
        QTest::newRow("no ultimo dia")
            << u"('BB 1', '05/06/2024', 1000), ('BB 1', '10/06/2024', 1200), ('ITAU 2', '10/06/2024', 50)"_s
            << u"SAQUE C.CORRENTE"_s << u"B:BB 1"_s << u"B:ITAU 2"_s << u"DINHEIRO"_s << u"200,00"_s
            << u"10/06/2024"_s << QString() << QString()
            << u"1|BB 1|10/06/2024|200.0000|<null>|<null>;1|ITAU 2|10/06/2024|<null>|200.0000|<null>"_s
            << u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|1000.0000;ITAU 2|10/06/2024|250.0000"_s << QString()
            << QString() << QString();
        // Back-dated on a day with its row: that day and every later one change, not the earlier.
        QTest::newRow("retroativo em dia com saldo")
            << u"('BB 1', '01/06/2024', 500), ('BB 1', '05/06/2024', 1000), ('BB 1', '10/06/2024', 1200)"_s
            << u"SAQUE C.CORRENTE"_s << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u"100,00"_s
            << u"05/06/2024"_s << QString() << QString() << u"1|BB 1|05/06/2024|100.0000|<null>|<null>"_s
            << u"BB 1|01/06/2024|500.0000;BB 1|05/06/2024|900.0000;BB 1|10/06/2024|1100.0000"_s << QString()
            << u"COFRE X|05/06/2024|TRANSFERENCIABB 1PARACOFRE X|BANCO|BANCO|<null>|100.0000|DINHEIRO|E"_s
            << u"COFRE X|100.0000|100.0000|0.0000|A"_s;
        // Back-dated on a day without its row: the row starts from the day before's balance.
        QTest::newRow("retroativo em dia sem saldo")
            << u"('BB 1', '01/06/2024', 500), ('BB 1', '10/06/2024', 1200)"_s << u"DEPOSITO CAIXA"_s
            << u"I:CAIXA A"_s << u"B:BB 1"_s << u"DINHEIRO"_s << u"100,00"_s << u"05/06/2024"_s << QString()
            << QString() << u"1|BB 1|05/06/2024|<null>|100.0000|<null>"_s
            << u"BB 1|01/06/2024|500.0000;BB 1|05/06/2024|600.0000;BB 1|10/06/2024|1300.0000"_s << QString()
            << u"CAIXA A|05/06/2024|TRANSFERENCIACAIXA APARABB 1|BANCO|BANCO|100.0000|<null>|DINHEIRO|E"_s
            << u"CAIXA A|900.0000|700.0000|200.0000|A"_s;
        // 31/12/2024 comes before 02/01/2025, although its text sorts after it. The
        // recipient's day comes before all its rows: it starts from nothing.
        QTest::newRow("virada do ano, retroativo")
            << u"('BB 1', '30/12/2024', 1000), ('BB 1', '02/01/2025', 1500), ('ITAU 2', '02/01/2025', 40)"_s
            << u"SAQUE C.CORRENTE"_s << u"B:BB 1"_s << u"B:ITAU 2"_s << u"CHEQUE"_s << u"100,00"_s
            << u"30/12/2024"_s << u"31/12/2024"_s << u"9"_s
            << u"1|BB 1|31/12/2024|100.0000|<null>|9;1|ITAU 2|30/12/2024|<null>|100.0000|<null>"_s
            << u"BB 1|30/12/2024|900.0000;BB 1|02/01/2025|1400.0000;"
               "ITAU 2|30/12/2024|100.0000;ITAU 2|02/01/2025|140.0000"_s
            << u"BB 1|EMPRESA|EMPRESA|1|BANCO DO BRASIL|10/06/2024|30/12/2024|31/12/2024|100.0000|9|1|C|F"_s
            << QString() << QString();
        // The last day is 02/01/2025, not 31/12/2024, whose text sorts last.
        QTest::newRow("virada do ano, dia posterior")
            << u"('BB 1', '31/12/2024', 1000), ('BB 1', '02/01/2025', 1500)"_s << u"SAQUE C.CORRENTE"_s
            << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u"100,00"_s << u"03/01/2025"_s << QString()
            << QString() << u"1|BB 1|03/01/2025|100.0000|<null>|<null>"_s
            << u"BB 1|31/12/2024|1000.0000;BB 1|02/01/2025|1500.0000;BB 1|03/01/2025|1400.0000"_s << QString()
            << u"COFRE X|03/01/2025|TRANSFERENCIABB 1PARACOFRE X|BANCO|BANCO|<null>|100.0000|DINHEIRO|E"_s
            << u"COFRE X|100.0000|100.0000|0.0000|A"_s;
    }
    void confirmacao()
    {
        QFETCH(QString, antes);
        QFETCH(QString, passo);
        QFETCH(QString, emitente);
        QFETCH(QString, destinatario);
        QFETCH(QString, meio);
        QFETCH(QString, valor);
        QFETCH(QString, data);
        QFETCH(QString, compensacao);
        QFETCH(QString, documento);
        if (!antes.isEmpty())
            rodar(u"INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES "_s + antes);

        Passo p = Passo::SALDOCAIXA;
        const ResultadoTransferencia r = gravarTransferencia(
            transferencia(passo, emitente, destinatario, meio, valor, data, compensacao, documento), &p);
        QVERIFY(!r.aviso);
        QCOMPARE(r.numero, 1);
        QCOMPARE(p, Passo::Nenhum);

        const QString e = emitente.mid(2), d = destinatario.mid(2);
        const QString valor4 = Dinheiro::doBrasil(valor)->paraBanco() + u"00"_s;
        QCOMPARE(linhasTransfcc(), QStringList({u"1"_s, passo, e, d, u"10/06/2024"_s, data, meio, data, valor4,
                                                documento.isEmpty() ? u"<null>"_s : documento, u"C"_s, u"F"_s})
                                       .join(u'|'));
        QTEST(movimentosBancarios(), "bancarios");
        QTEST(saldosBancarios(), "saldos");
        QTEST(cheques(), "talao");
        QTEST(movimentosInternos(), "internos");
        QFETCH(QString, saldosInternos);
        QCOMPARE(teste::transferencia::saldosInternos(), saldosInternosCom(saldosInternos));
        // Both bank sides and the cheque carry the history of the transfer.
        const QString historico = u"TRANSF/CC EMITENTE "_s + e + u" DEST.."_s + d;
        QCOMPARE(lista(u"SELECT DISTINCT RAZAO_SOCIAL FROM CTACORRENTE UNION SELECT RAZAO_SOCIAL FROM talaocheque"_s),
                 movimentosBancarios().isEmpty() ? QString() : historico);
    }

    // Refused before anything is written: the same account on both sides, a closed cash
    // on either side (also after a bank issuer, whose side comes first).
    void recusa_data()
    {
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("aviso");
        const QString fechado = u"CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"_s;
        QTest::newRow("mesma conta") << u"B:BB 1"_s << u"B:BB 1"_s
                                     << u"AS CONTAS DO EMITENTE E DESTINATÁRIO SÃO IGUAIS !"_s;
        QTest::newRow("caixa fechado emitente") << u"I:CAIXA FECHADO"_s << u"B:BB 1"_s << fechado;
        QTest::newRow("caixa fechado destinatario") << u"B:BB 1"_s << u"I:CAIXA FECHADO"_s << fechado;
        QTest::newRow("caixa sem saldo algum") << u"B:ITAU 2"_s << u"I:CAIXA VELHO"_s << fechado;
    }
    void recusa()
    {
        QFETCH(QString, emitente);
        QFETCH(QString, destinatario);
        QFETCH(QString, aviso);
        rodar(u"INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES ('BB 1', '05/06/2024', "
              "1000)"_s);
        const ResultadoTransferencia r = gravarTransferencia(
            transferencia(u"SAQUE C.CORRENTE"_s, emitente, destinatario, u"CHEQUE"_s, u"10,00"_s, u"10/06/2024"_s,
                          u"11/06/2024"_s, u"1"_s));
        QVERIFY(!r.gravada());
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, aviso);
        QCOMPARE(r.aviso->titulo, u"ATENÇÃO"_s);
        QCOMPARE(nadaEscrito(), QString());
        QCOMPARE(saldosBancarios(), u"BB 1|05/06/2024|1000.0000"_s);
        QCOMPARE(saldosInternos(), kSaldosInternos);
        QCOMPARE(lista(u"SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'TRANSF'"_s), u"0"_s);
    }

    // No amount or no day is the caller's fault: nothing reaches the database.
    void semValorNemData()
    {
        Transferencia t = transferencia(u"SAQUE C.CORRENTE"_s, u"B:BB 1"_s, u"B:ITAU 2"_s, u"DINHEIRO"_s,
                                        u"10,00"_s, u"10/06/2024"_s);
        t.valor = Dinheiro();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gravarTransferencia(t));
        t.valor = Dinheiro::deReais(10);
        t.data = QDate();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gravarTransferencia(t));
        QCOMPARE(nadaEscrito(), QString());
    }

    // The recipient's movement fails after the issuer's movement, balance and cheque were
    // written: the whole transfer is rolled back, its number given back, and the writer
    // that failed is told.
    void falhaDepoisDoPrimeiroLado()
    {
        rodar(u"INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES ('BB 1', '05/06/2024', "
              "1000)"_s);
        // One statement with its body whole: the script runner would cut it at the inner ";".
        db::ABRIR_CONEXAO(u"ARVENTIS"_s)
            .executar(u"CREATE TRIGGER tst_transferencia_falha BEFORE INSERT ON CTACORRENTE FOR EACH ROW "
                      "IF NEW.VALOR_DEPOSITO IS NOT NULL THEN "
                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'; END IF"_s);
        const Transferencia t = transferencia(u"SAQUE C.CORRENTE"_s, u"B:BB 1"_s, u"B:ITAU 2"_s, u"CHEQUE"_s,
                                              u"250,00"_s, u"10/06/2024"_s, u"12/06/2024"_s, u"000777"_s);
        Passo p = Passo::Nenhum;
        bool falhou = false;
        try {
            gravarTransferencia(t, &p);
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        rodar(u"DROP TRIGGER tst_transferencia_falha"_s);
        QVERIFY(falhou);
        QCOMPARE(p, Passo::CTACORRENTE);
        QCOMPARE(nadaEscrito(), QString());
        QCOMPARE(saldosBancarios(), u"BB 1|05/06/2024|1000.0000"_s);
        QCOMPARE(saldosInternos(), kSaldosInternos);
        // The number was not spent.
        QCOMPARE(gravarTransferencia(t).numero, 1);
    }

    // Eight workstations, each its own process, transfer between one bank account and
    // one internal account at once, both ways, on two days: every transfer has its own
    // number, and both balances and every daily balance come out exact.
    void oitoEstacoesAoMesmoTempo()
    {
        rodar(u"INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES ('BB 1', '05/06/2024', "
              "1000)"_s);
        constexpr int kEstacoes = 8, kVezes = 6;
        const QString programa = QCoreApplication::applicationDirPath() + u"/estacao_transferencia"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int i = 0; i < kEstacoes; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QString::number(kVezes)});
            QVERIFY(p->waitForStarted(10000));
            estacoes.push_back(std::move(p));
        }
        std::set<int> numeros;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(240000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
            for (const QByteArray &linha : p->readAllStandardOutput().split('\n'))
                if (linha.startsWith("OK "))
                    numeros.insert(linha.mid(3).toInt());
        }
        constexpr int kTotal = kEstacoes * kVezes;
        QCOMPARE(int(numeros.size()), kTotal);
        QCOMPARE(*numeros.begin(), 1);
        QCOMPARE(*numeros.rbegin(), kTotal);
        // Each station took 30,00 out of the bank three times and put 10,00 back three times.
        QCOMPARE(lista(u"SELECT SALDO_ATUAL FROM SaldoAtual WHERE CONTA_CORRENTE = 'BB 1' ORDER BY "_s + kDia
                       + u" DESC LIMIT 1"_s),
                 u"520.0000"_s);
        QCOMPARE(saldosQueNaoSomam(u"BB 1"_s, u"1000"_s), QString());
        QCOMPARE(lista(u"SELECT SaldoAtual, Dinheiro, Cheque FROM SaldoCaixa WHERE conta_interna = 'CAIXA A'"_s),
                 u"1480.0000|1280.0000|200.0000"_s);
        QCOMPARE(lista(u"SELECT COUNT(*), COUNT(DISTINCT NR_TRANSF) FROM CTACORRENTE"_s), u"48|48"_s);
        QCOMPARE(lista(u"SELECT COUNT(*) FROM CTACAIXA"_s), u"48"_s);
    }
};

ARV_TEST_MAIN(tst_TransferenciaDados)
#include "tst_transferencia_dados.moc"
