// Several workstations at once, each on its own connection: first chequebooks of one
// current account make one cheque account and one link; cheques of one issuer
// account captured together make one issuer account.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/text/datas.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/treasury/cheques/cheques_dados.h"

#include <latch>
#include <thread>
#include <vector>

using namespace arv;
using namespace arv::tesouraria;

namespace {

// The expected totals below are worked out from this number, so it can be raised without touching
// them. With 6 workstations the chequebooks make 6 * 20 = 120 sheets.
constexpr int kEstacoes = 6;

void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Runs the work on every workstation at once; each reports whether it failed.
template <typename F>
std::vector<QString> emParalelo(F trabalho)
{
    // One slot for each workstation, sized before the threads start: a thread writes to its own
    // element alone, so no lock is needed as long as the vector is not resized.
    std::vector<QString> falhas(kEstacoes);
    std::latch largada(kEstacoes);
    std::vector<std::thread> estacoes;
    for (int i = 0; i < kEstacoes; ++i)
        estacoes.emplace_back([&, i] {
            largada.arrive_and_wait();
            // An exception that leaves a thread's function ends the whole process, so its text is
            // kept and checked later on the main thread. An empty text means no failure.
            try {
                trabalho(i);
            } catch (const std::exception &e) {
                falhas[static_cast<size_t>(i)] = QString::fromUtf8(e.what());
            }
        });
    // The threads hold references to the locals above and to the work passed in, so they must end
    // before this function returns.
    for (std::thread &t : estacoes)
        t.join();
    return falhas;
}

} // namespace

class tst_ChequesConcorrencia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        rodar(QStringLiteral("INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                             "(1, '12345', '6', 1, 785, 'E')"));
    }

    void primeirosTaloesDeUmaConta()
    {
        // Read once, before a cheque account exists; the workstations register from copies of this
        // same reading.
        const std::optional<ContaCorrenteCheque> conta = lerContaCorrente(1, false);
        QVERIFY(conta);
        std::vector<std::optional<qint32>> chaves(kEstacoes);
        const auto falhas = emParalelo([&](int i) {
            TalaoCheque t;
            t.conta = *conta;
            // Ranges that never meet: workstation 0 takes 1000 to 1019, workstation 5 takes 6000
            // to 6019.
            t.primeiro = 1000 * (i + 1);
            t.folhas = 20;
            t.SPS = kStatusChequeLiberado;
            t.CUS = 100 + i;
            const auto r = registrarTalao(t);
            // A refusal without an exception leaves the slot empty, and the comparison of keys
            // below then fails.
            if (r.valor)
                chaves[static_cast<size_t>(i)] = r.valor->CTACHQ;
        });
        for (const QString &f : falhas)
            QVERIFY2(f.isEmpty(), qPrintable(f));
        // Counts the whole table, so this must run before the next test, which adds an issuer's
        // account.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("1"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACC_BANCARIA_CHQ")), QStringLiteral("1"));
        const QString ctachq = teste::valor(QStringLiteral("SELECT CTACHQ FROM FIN_CONTA_CTACC_BANCARIA_CHQ"));
        for (const auto &c : chaves)
            QCOMPARE(c, std::optional<qint32>(ctachq.toInt()));
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT(COUNT(*), '|', COUNT(DISTINCT NR_CHQ), '|', "
                                             "COUNT(DISTINCT CTACHQ)) FROM FIN_OPFI_CHQ_CTA")),
                 QStringLiteral("%1|%1|1").arg(kEstacoes * 20));
    }

    void chequesDeUmEmitente()
    {
        const auto falhas = emParalelo([](int i) {
            ChequeRecebido q;
            q.NR_BCO = 341;
            // Number and value differ by workstation, while bank, agency, account and document
            // stay the same.
            q.NR_CHQ = QStringLiteral("77%1").arg(i);
            q.CC_CHQ = QStringLiteral("44556-7");
            q.AG_CHQ = QStringLiteral("0456");
            q.pessoaFisica = false;
            q.CNPJ = QStringLiteral("12.345.678/0001-95");
            q.TEL_CHQ = QStringLiteral("____.____");
            q.valor = texto::Dinheiro::deReais(100 + i);
            gravarChequeRecebido(q, QDate(2024, 6, 10), QStringLiteral("10:00:00"));
        });
        for (const QString &f : falhas)
            QVERIFY2(f.isEmpty(), qPrintable(f));
        // The bank filter leaves out the account of the test before, as nothing clears the table
        // in between.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO WHERE NR_BCO = 341")),
                 QStringLiteral("1"));
        // For 6 workstations the values run from 100 to 105 and add up to 600 + 15, which gives
        // "6|1|615.00".
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT(COUNT(*), '|', COUNT(DISTINCT CTACHQ), '|', SUM(vCHQ)) "
                                             "FROM FIN_CHQ_CADCHEQUE")),
                 QStringLiteral("%1|1|%2.00").arg(kEstacoes).arg(100 * kEstacoes + kEstacoes * (kEstacoes - 1) / 2));
    }
};

ARV_TEST_MAIN(tst_ChequesConcorrencia)
#include "tst_cheques_concorrencia.moc"
