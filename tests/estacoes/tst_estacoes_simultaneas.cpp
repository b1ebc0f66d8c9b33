// Eight workstations saving at once, as separate processes with their own
// connections: numbers are never handed out twice and no save fails, one user on
// one workstation, or on several, gets one open session, and a name that must be
// unique is stored once.
#include "core/db/conexao.h"

#include "teste_main.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

using namespace arv;

namespace {

struct Saida {
    QStringList linhas;
    QString erros;
    int codigo = -1;
};

// Starts one helper per argument list, lets them go at the same moment and
// waits for them all.
std::vector<Saida> rodarJuntos(const std::vector<QStringList> &argumentos)
{
    QTemporaryDir dir;
    const QString partida = dir.filePath(QStringLiteral("partida"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARV_PARTIDA"), partida);
    std::vector<std::unique_ptr<QProcess>> processos;
    for (const QStringList &args : argumentos) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(arv::teste::executavelDoBuild(ESTACAO_CADASTROS), args);
        processos.push_back(std::move(p));
    }
    for (auto &p : processos)
        p->waitForStarted(30000);
    QThread::msleep(500); // every one connected and waiting
    QFile sinal(partida);
    sinal.open(QIODevice::WriteOnly);
    sinal.close();
    std::vector<Saida> saidas;
    for (auto &p : processos) {
        p->waitForFinished(400000);
        Saida s;
        s.linhas = QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        s.erros = QString::fromUtf8(p->readAllStandardError());
        s.codigo = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        saidas.push_back(s);
    }
    return saidas;
}

QString valor(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql).value_or(QString());
}

void executar(const QString &chave, const QString &sql)
{
    teste::BancoTeste::atual().executarScript(chave, sql);
}

// Every helper ended well.
void semFalhas(const std::vector<Saida> &saidas)
{
    for (const Saida &s : saidas)
        QVERIFY2(s.codigo == 0, qPrintable(s.erros));
}

// Units of work the helpers ran again after a deadlock or a lock-wait timeout.
int repeticoes(const std::vector<Saida> &saidas)
{
    int total = 0;
    for (const Saida &s : saidas) {
        const qsizetype i = s.erros.lastIndexOf(QStringLiteral("REPETICOES "));
        if (i >= 0)
            total += s.erros.mid(i + 11).trimmed().toInt();
    }
    return total;
}

} // namespace

class tst_EstacoesSimultaneas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The suite's other modules write the numbered tables too: a key already there
    // (500) is never handed out again, and 8 x 40 saves get 320 numbers above it.
    void numerosSemImpasseNemRepeticao()
    {
        executar(QStringLiteral("arventis"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_vda_pedido (idVDA INT NOT NULL PRIMARY KEY) "
                                "ENGINE=InnoDB; DELETE FROM zxtemp_vda_pedido; "
                                "INSERT INTO zxtemp_vda_pedido (idVDA) VALUES (500)"));
        const std::vector<QStringList> args(8, {QStringLiteral("numero"), QStringLiteral("TEMPVDA"),
                                                QStringLiteral("zxtemp_vda_pedido"), QStringLiteral("idVDA"),
                                                QStringLiteral("40")});
        const std::vector<Saida> saidas = rodarJuntos(args);
        semFalhas(saidas);
        // Not even a deadlock that the runner hid by running the save again.
        QCOMPARE(repeticoes(saidas), 0);
        QSet<int> numeros;
        for (const Saida &s : saidas) {
            QCOMPARE(s.linhas.size(), 40);
            for (const QString &l : s.linhas)
                numeros.insert(l.toInt());
        }
        QCOMPARE(numeros.size(), 320);
        QCOMPARE(*std::min_element(numeros.begin(), numeros.end()), 501);
        QCOMPARE(*std::max_element(numeros.begin(), numeros.end()), 820);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM zxtemp_vda_pedido")), QStringLiteral("321"));
        QCOMPARE(valor(QStringLiteral("SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'TEMPVDA'")),
                 QStringLiteral("820"));
    }

    void codigosDoAcertoSemRepeticao()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("FIN_AF_CADACERTO")});
        const std::vector<Saida> saidas =
            rodarJuntos(std::vector<QStringList>(8, {QStringLiteral("acerto"), QStringLiteral("25")}));
        semFalhas(saidas);
        QCOMPARE(repeticoes(saidas), 0);
        QSet<int> codigos;
        for (const Saida &s : saidas)
            for (const QString &l : s.linhas)
                codigos.insert(l.toInt());
        QCOMPARE(codigos.size(), 200);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(DISTINCT CAF) FROM FIN_AF_CADACERTO")), QStringLiteral("200"));
    }

    // Six sign-ins of one user on one workstation at the same moment, several
    // times over: each time exactly one session is open and the others are told.
    void umaSessaoAberta()
    {
        for (int rodada = 0; rodada < 5; ++rodada) {
            teste::BancoTeste::atual().limpar(QStringLiteral("arventis_log"), {QStringLiteral("ARVENTIS_LOG")});
            const std::vector<Saida> saidas = rodarJuntos(
                std::vector<QStringList>(6, {QStringLiteral("sessao"), QStringLiteral("7"), QStringLiteral("PC-CORRIDA")}));
            semFalhas(saidas);
            int abertas = 0;
            for (const Saida &s : saidas) {
                QCOMPARE(s.linhas.size(), 1);
                abertas += s.linhas.front().startsWith(u"ABERTA") ? 1 : 0;
            }
            QCOMPARE(abertas, 1);
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM ARVENTIS_LOG WHERE SIT_REG = 'E' AND CUS = 7 "
                                            "AND COMPUTADOR = 'PC-CORRIDA' AND CMS = 3"))
                         .value_or(QString()),
                     QStringLiteral("1"));
        }
    }

    // One user signing in on six computers at the same moment, several times over:
    // every sign-in goes through, the later closing the earlier, and one session
    // of the user stays open.
    void umaSessaoEmVariosComputadores()
    {
        for (int rodada = 0; rodada < 10; ++rodada) {
            teste::BancoTeste::atual().limpar(QStringLiteral("arventis_log"), {QStringLiteral("ARVENTIS_LOG")});
            std::vector<QStringList> args;
            for (int pc = 1; pc <= 6; ++pc)
                args.push_back({QStringLiteral("sessao"), QStringLiteral("7"), QStringLiteral("PC-%1").arg(pc)});
            const std::vector<Saida> saidas = rodarJuntos(args);
            semFalhas(saidas);
            for (const Saida &s : saidas) {
                QCOMPARE(s.linhas.size(), 1);
                QVERIFY2(s.linhas.front().startsWith(u"ABERTA"), qPrintable(s.linhas.front()));
            }
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM ARVENTIS_LOG WHERE SIT_REG = 'E' AND CUS = 7 "
                                            "AND TIPO_LOG = 'ARVENTIS'"))
                         .value_or(QString()),
                     QStringLiteral("1"));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM ARVENTIS_LOG WHERE CUS = 7")).value_or(QString()),
                     QStringLiteral("6"));
        }
    }

    // Eight workstations saving the same 300 names: each name is stored once, and
    // every other attempt is refused with the message, not failed.
    void nomesUnicos()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("FIN_CTACXA_CADASTRO")});
        const std::vector<Saida> saidas =
            rodarJuntos(std::vector<QStringList>(8, {QStringLiteral("nomes"), QStringLiteral("CONV"), QStringLiteral("300")}));
        semFalhas(saidas);
        int gravados = 0;
        for (const Saida &s : saidas) {
            QCOMPARE(s.linhas.size(), 300);
            for (const QString &l : s.linhas)
                gravados += l.startsWith(u"GRAVADO") ? 1 : 0;
        }
        QCOMPARE(gravados, 300);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA_CADASTRO")), QStringLiteral("300"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(DISTINCT CONTA_INTERNA) FROM FIN_CTACXA_CADASTRO")),
                 QStringLiteral("300"));
    }
};

ARV_TEST_MAIN(tst_EstacoesSimultaneas)
#include "tst_estacoes_simultaneas.moc"
