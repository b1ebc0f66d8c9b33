// Cash registers opened from several workstations at once, each a process with its
// own connection: one register is taken by one operator only, and one operator's
// account holds one open session whatever register each workstation chose.
#include "teste_main.h"
#include "tela_teste.h"

#include "core/text/datas.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>

#include <functional>
#include <memory>
#include <vector>

using namespace arv;
using namespace arv::tesouraria;

namespace {

// Also the number of operators, accounts and registers that initTestCase creates, numbered from
// 101 up. Both tests compute their requests as 101 + i, so the rows and the requests grow together
// when this changes.
constexpr int kEstacoes = 6;

// Runs a whole script, so several statements separated by semicolons may go in one call, as
// initTestCase does.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// What came back from one workstation. An opened session has NR_OPCX above zero, and a refusal has
// zero plus the text in aviso. falha is filled when the process itself went wrong, and then the
// other two keep their defaults.
struct Resultado {
    qint32 NR_OPCX = 0;
    QString aviso;
    QString falha;
};

// The helper program has to be built into the same folder as this test's own executable.
QString programaEstacao()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/estacao_caixa");
}

// Every workstation a process of its own, all opening at the same moment.
std::vector<Resultado> emParalelo(const std::function<PedidoAbertura(int)> &pedido, const std::function<qint32(int)> &cus)
{
    // The common start lies 1.5 s ahead so that the processes can load first. Each one sleeps for
    // what is left of that time by its own clock, and one that comes up later opens at once.
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + 1500;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        const PedidoAbertura p = pedido(i);
        // QProcess can be neither copied nor moved, so the vector holds pointers. They also keep
        // the processes alive until their output is read below.
        auto proc = std::make_unique<QProcess>();
        proc->start(programaEstacao(), {QString::number(p.cCTA), QString::number(p.IDcaixa), p.NR_CXA,
                                        QString::number(cus(i)), QString::number(inicio)});
        // Starting them all before waiting for any is what makes them compete; a wait inside this
        // loop would run the openings one after another.
        estacoes.push_back(std::move(proc));
    }
    std::vector<Resultado> r(kEstacoes);
    for (int i = 0; i < kEstacoes; ++i) {
        QProcess &proc = *estacoes[static_cast<size_t>(i)];
        Resultado &x = r[static_cast<size_t>(i)];
        // The helper exits with 2 when arguments are missing and 1 when an exception reached it.
        // Waiting for one process does not hold up the others, which are already running.
        if (!proc.waitForFinished(60000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
            // The exit code is appended even when the error output is empty, so falha is not empty
            // for a failed process and the tests can rely on isEmpty().
            x.falha = QString::fromUtf8(proc.readAllStandardError()) + QStringLiteral(" (saida %1)").arg(proc.exitCode());
            continue;
        }
        const QString saida = QString::fromUtf8(proc.readAllStandardOutput()).trimmed();
        x.NR_OPCX = saida.section(u'|', 0, 0).toInt();
        // Takes everything after the first bar, so a refusal text containing a bar itself would
        // still arrive whole.
        x.aviso = saida.section(u'|', 1);
    }
    return r;
}

} // namespace

class tst_CaixaConcorrencia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Checked first, so that a missing helper is reported once with its path and not as six
        // failed workstations.
        QVERIFY2(QFile::exists(programaEstacao()), qPrintable(programaEstacao()));
        QString sql;
        for (int i = 0; i < kEstacoes; ++i) {
            // One number serves as user, employee, account and register: for i = 0 all four are
            // 101, and the register's printed number is '101'. The first arg() fills every %1 and
            // the second fills %2.
            sql += QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (%1, 'OPERADOR %1', "
                                  "3, %1, 'E');"
                                  "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, IDtRS, cRS, SPS, SIT_REG) VALUES "
                                  "(%1, 'CAIXA %1', 4, 3, %1, 785, 'E');"
                                  "INSERT INTO FIN_CONTA_CTACXA_ARQUIVO (IDcaixa, NOME_CXA, NR_CXA, SPS, SIT_REG) VALUES "
                                  "(%1, 'CAIXA %1', '%2', 781, 'E');")
                       .arg(101 + i)
                       .arg(101 + i, 3, 10, QLatin1Char('0'));
        }
        rodar(sql);
    }

    // Both tests expect exactly one session in the end, so the sessions of the previous one are
    // removed and its register is set free again.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("fin_conta_opcx"), QStringLiteral("FIN_CONTA_OPCX_CAIXA")});
        rodar(QStringLiteral("UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 781"));
    }

    // Each operator brings an account of their own, so no account is contended and the register
    // alone has to decide who gets in.
    void umCaixaUmOperador()
    {
        // Every operator picks register 101 from the list of free ones at the same moment.
        const auto r = emParalelo([](int i) { return PedidoAbertura{101 + i, 101, QStringLiteral("101"), {}}; },
                                  [](int i) { return 101 + i; });
        int abertos = 0;
        qint32 vencedor = 0;
        for (const Resultado &x : r) {
            QVERIFY2(x.falha.isEmpty(), qPrintable(x.falha));
            if (x.NR_OPCX > 0) {
                ++abertos;
                vencedor = x.NR_OPCX;
            }
        }
        QCOMPARE(abertos, 1);
        const QString quem = teste::valor(QStringLiteral("SELECT U.NOME FROM fin_conta_opcx A JOIN SIS_SRS_USUARIO U "
                                                         "ON U.CUS = A.CUS WHERE A.NR_OPCX = ?"),
                                          {vencedor});
        // The losers must be told the winner's name and session number, so whoever is refused has
        // to be able to read the finished opening, not just find the register taken.
        for (const Resultado &x : r)
            if (x.NR_OPCX == 0)
                QCOMPARE(x.aviso, QStringLiteral("O CAIXA 101 JA FOI ABERTO POR %1 (NR.OPCXA %2) !").arg(quem).arg(vencedor));
        // One row in each table shows that the five refused openings left nothing half written.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("1"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_OPCX_CAIXA")), QStringLiteral("1"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT SPS FROM FIN_CONTA_CTACXA_ARQUIVO WHERE IDcaixa = 101")),
                 QStringLiteral("780"));
    }

    // The reverse case: account 101 asks for registers 101 to 106, one per workstation. No
    // register is wanted twice, so it is the account that must stop the other five.
    void umaContaUmCaixaAberto()
    {
        // One operator signed in on several workstations, each opening another register.
        const auto r = emParalelo(
            [](int i) { return PedidoAbertura{101, 101 + i, QStringLiteral("%1").arg(101 + i), {}}; },
            [](int) { return 101; });
        int abertos = 0;
        for (const Resultado &x : r) {
            QVERIFY2(x.falha.isEmpty(), qPrintable(x.falha));
            if (x.NR_OPCX > 0)
                ++abertos;
            else
                QVERIFY2(x.aviso.startsWith(QStringLiteral("A CONTA CAIXA 101 JA ESTA COM O CAIXA ")), qPrintable(x.aviso));
        }
        QCOMPARE(abertos, 1);
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx WHERE SPS = 778")), QStringLiteral("1"));
        // Only the register of the session that opened is held; the others stay free.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACXA_ARQUIVO WHERE SPS = 780")),
                 QStringLiteral("1"));
        // The join has no key and relies on the count just above: with a single held register it
        // gives one row, and the comparison yields 1 when that register is the session's.
        QCOMPARE(teste::valor(QStringLiteral("SELECT A1.IDcaixa = B.IDcaixa FROM FIN_CONTA_OPCX_CAIXA A1 "
                                             "JOIN FIN_CONTA_CTACXA_ARQUIVO B ON B.SPS = 780")),
                 QStringLiteral("1"));
    }
};

// The class with Q_OBJECT lives in this .cpp, so its generated .moc has to be included here, after
// the class.
ARV_TEST_MAIN(tst_CaixaConcorrencia)
#include "tst_caixa_concorrencia.moc"
