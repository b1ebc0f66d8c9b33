// The money road on the tests' three-node Galera cluster (scripts/db start
// cluster), loaded by the project's own upgrade: eight workstation processes post
// payables paid now and pay the same open bills, on the tests' single server (the
// rate to compare with), all through one node, then spread over the three, then
// with a node killed in the middle of the load and brought back. Every confirmed save is stored whole, no bill is paid twice, the money adds
// up, and the three nodes hold the same rows.
#include "fixture_lancamentos.h"
#include "teste_main.h"

#include "core/db/configuracao_ini.h"
#include "core/db/unidade_trabalho.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using namespace arv;
using namespace arv::teste::lancamentos;

namespace {

constexpr int kNos = 3;
constexpr int kEstacoes = 8;
constexpr int kRodadas = 60; // per workstation: a posting and a pair of bills each
// Long enough for a killed node to come back during the load, and for the saves
// spread over three nodes to meet many times.
constexpr int kRodadasLongas = 400;

int portaDoNo(int no)
{
    return qEnvironmentVariableIntValue("ARV_CLUSTER_PORT") + no - 1;
}

QString scriptDb()
{
    return qEnvironmentVariable("ARV_SOURCE_DIR") + QStringLiteral("/scripts/db");
}

// Runs scripts/db with the arguments; its output when it failed.
QString rodarScriptDb(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(scriptDb(), args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAll()) + QStringLiteral(" (scripts/db ") + args.join(u' ') + u')';
    return {};
}

struct Saida {
    QString saida;
    QString erros;
    int codigo = -1;
};

Saida esperar(QProcess &p, int ms)
{
    Saida s;
    const bool terminou = p.waitForFinished(ms);
    s.saida = QString::fromUtf8(p.readAllStandardOutput());
    s.erros = QString::fromUtf8(p.readAllStandardError());
    s.codigo = terminou && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return s;
}

// The figure after a word in a workstation's output ("PAGAS 3"); 0 when absent.
int numeroApos(const QString &texto, const QString &palavra)
{
    const QRegularExpression re(palavra + QStringLiteral(" (\\d+)"));
    const QRegularExpressionMatch m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

class tst_Galera : public QObject {
    Q_OBJECT

    QTemporaryDir pastas_;
    std::array<QString, kNos> instalacao_; // settings folder of each node
    int nos_ = kNos; // 1 while the load runs on the tests' single server

    db::Conexao conexaoDoNo(int no)
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(instalacao_[no - 1]));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        if (c.conectado() && nos_ > 1)
            // Reads wait until the node has applied everything the cluster committed.
            c.executar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        return c;
    }

    void executarNoNo(int no, const QString &sql)
    {
        db::Conexao c = conexaoDoNo(no);
        QVERIFY2(c.conectado(), qPrintable(QStringLiteral("node %1").arg(no)));
        for (const QString &comando : teste::BancoTeste::separarComandos(sql))
            c.executar(comando);
    }

    QString umNoNo(int no, const QString &sql)
    {
        db::Conexao c = conexaoDoNo(no);
        if (!c.conectado())
            return QStringLiteral("<node %1 down>").arg(no);
        return c.valor(sql).value_or(QStringLiteral("<null>"));
    }

    // Checksums of the tables the money road writes, on one node.
    QStringList somasDoNo(int no)
    {
        db::Conexao c = conexaoDoNo(no);
        if (!c.conectado())
            return {QStringLiteral("<node %1 down>").arg(no)};
        QStringList r;
        for (const db::Linha &l : c.consultar(QStringLiteral("CHECKSUM TABLE ") + tabelasEscritas().join(u',')))
            r << l.texto(u"Table").section(u'.', 1) + u'=' + l.texto(u"Checksum");
        return r;
    }

    QStringList duplicatasAbertas()
    {
        executarNoNo(1, QStringLiteral(
                            "INSERT INTO FIN_DESPESA (NR_DESPESA, DOCUMENTO, vDESPESA, TPAR, SPS, SIT_REG) "
                            "VALUES (900000, 'ABERTAS', 600.00, 6, 730, 'E');"
                            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, OPFI, SPS, SIT_REG) "
                            "VALUES (900000, '001/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                            "(900000, '002/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                            "(900000, '003/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                            "(900000, '004/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                            "(900000, '005/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                            "(900000, '006/006', '2024-02-09', 100.00, 3, 730, 'E')"));
        QStringList numeros;
        db::Conexao c = conexaoDoNo(1);
        for (const db::Linha &l : c.consultar(QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA")))
            numeros << l.texto(u"NR_DUPLICATA");
        // Every node has applied them (its reads wait for that) before a workstation
        // reads them there.
        for (int no = 2; no <= nos_; ++no)
            if (umNoNo(no, QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA")) != QString::number(numeros.size()))
                return {};
        return numeros;
    }

    // Eight workstations, workstation i through node noDe(i), all at once. While
    // they run, duranteACarga() is called once. Checks everything a user or the
    // books would see afterwards and prints the rate.
    template <typename NoDe, typename Durante>
    void cargaDeOitoEstacoes(const char *titulo, NoDe noDe, Durante duranteACarga, int rodadas = kRodadas)
    {
        QString limpar;
        for (const QString &t : tabelasEscritas())
            limpar += QStringLiteral("DELETE FROM ") + t + u';';
        executarNoNo(1, limpar);
        const QStringList abertas = duplicatasAbertas();
        QCOMPARE(abertas.size(), 6);
        std::vector<std::unique_ptr<QProcess>> estacoes;
        QElapsedTimer relogio;
        relogio.start();
        for (int id = 1; id <= kEstacoes; ++id) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ARVENTIS_HOME"), instalacao_[noDe(id) - 1]);
            p->setProcessEnvironment(env);
            p->start(QStringLiteral(TRABALHADOR_LANCAMENTOS),
                     {QStringLiteral("misto"), QString::number(id), QString::number(rodadas), abertas.join(u',')});
            estacoes.push_back(std::move(p));
        }
        duranteACarga();
        int concluidas = 0, pagas = 0, repeticoes = 0;
        QString falhas;
        for (auto &p : estacoes) {
            const Saida s = esperar(*p, 400000);
            if (s.codigo != 0)
                falhas += s.saida + s.erros;
            concluidas += numeroApos(s.saida, QStringLiteral("CONCLUIDAS"));
            pagas += numeroApos(s.saida, QStringLiteral("PAGAS"));
            repeticoes += numeroApos(s.erros, QStringLiteral("REPETICOES"));
        }
        const qint64 ms = relogio.elapsed();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas));
        // Each round is two saves, and each workstation ends with a save per bill.
        const int unidades = kEstacoes * (2 * rodadas + static_cast<int>(abertas.size()));
        qInfo("%s: %d saves in %lld ms (%.0f saves/s), %d run again after a conflict", titulo, unidades, ms,
              unidades * 1000.0 / qMax<qint64>(ms, 1), repeticoes);

        // Every save a workstation was told was done is there, whole.
        QCOMPARE(concluidas, kEstacoes * rodadas);
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'")),
                 QString::number(kEstacoes * rodadas));
        // Every open bill paid exactly once, whichever workstation came first.
        QCOMPARE(pagas, 6);
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE CONTA = 'PAGTO BOLETO'")),
                 QStringLiteral("6"));
        for (int no = 1; no <= nos_; ++no) {
            db::Conexao c = conexaoDoNo(no);
            QVERIFY2(c.conectado(), qPrintable(QStringLiteral("node %1 down").arg(no)));
            const QStringList erradas = falhasDeIntegridade(c);
            QVERIFY2(erradas.isEmpty(), qPrintable(QStringLiteral("node %1:\n").arg(no) + erradas.join(u'\n')));
        }
        // The bank's withdrawals are the payments, to the cent, on every node.
        const QString saques = umNoNo(1, QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE"));
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT SUM(vPAGO) FROM fin_despesa_duplicata_baixa")), saques);
        const QStringList somas = somasDoNo(1);
        for (int no = 2; no <= nos_; ++no)
            QCOMPARE(somasDoNo(no), somas);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(pastas_.isValid());
        const QString erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        for (int no = 1; no <= kNos; ++no) {
            instalacao_[no - 1] = pastas_.filePath(QStringLiteral("no%1").arg(no));
            db::ParametrosIni p;
            p.porta = QString::number(portaDoNo(no));
            p.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
            p.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
            QString motivo;
            QVERIFY2(db::escreverArquivosIni(instalacao_[no - 1], p, &motivo), qPrintable(motivo));
        }
    }

    // The same load on the tests' single server: the figure to compare with.
    void umServidor()
    {
        const QString no1 = std::exchange(instalacao_[0], teste::BancoTeste::atual().pastaInstalacao());
        nos_ = 1;
        executarNoNo(1, textoReferencias());
        cargaDeOitoEstacoes("one server", [](int) { return 1; }, [] {});
        instalacao_[0] = no1;
        nos_ = kNos;
    }

    // Two upgrades started at once through two nodes on empty databases: the
    // files are applied once, by one of them, and the other finds nothing to do.
    void atualizacoesPorDoisNos()
    {
        {
            db::EstadoIni e;
            e.servidor = QStringLiteral("127.0.0.1");
            e.porta = QString::number(portaDoNo(1));
            e.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
            e.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
            db::Conexao c = db::abrirPorTexto(db::textoConexao(e));
            QVERIFY(c.conectado());
            for (const char *banco : {"arventis18", "arventis18_doc", "arventis18_log", "arventis18_confarv",
                                      "arventis18_cep"})
                c.executar(QStringLiteral("DROP DATABASE IF EXISTS ") + QString::fromLatin1(banco));
        }
        db::esvaziarConexoesGuardadas();
        QProcess um, outro;
        um.start(QStringLiteral(ARVENTIS_DB), {QStringLiteral("upgrade"), QStringLiteral("--home"), instalacao_[0]});
        outro.start(QStringLiteral(ARVENTIS_DB), {QStringLiteral("upgrade"), QStringLiteral("--home"), instalacao_[1]});
        const Saida a = esperar(um, 600000), b = esperar(outro, 600000);
        QVERIFY2(a.codigo == 0, qPrintable(a.saida + a.erros));
        QVERIFY2(b.codigo == 0, qPrintable(b.saida + b.erros));
        const int aplicados = static_cast<int>(QString(a.saida + b.saida).count(QStringLiteral(": applied ")));
        QCOMPARE(QString::number(aplicados), umNoNo(1, QStringLiteral(
                                                           "SELECT (SELECT COUNT(*) FROM arventis18.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_doc.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_log.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_confarv.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_cep.ARV_MIGRACAO)")));
        QVERIFY(aplicados > 50);
        executarNoNo(1, textoReferencias());
    }

    // A save through node 2 meets a write committed through node 1 on the same
    // row: the cluster rolls the save back (at a statement, at the check or at its
    // commit, as the timing falls) and the runner runs it again whole, once.
    void conflitoEntreNosRodaDeNovo()
    {
        executarNoNo(1, QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_galera (ID INT NOT NULL PRIMARY KEY, V INT) "
                                       "ENGINE=InnoDB; DELETE FROM zxtemp_galera; INSERT INTO zxtemp_galera VALUES (1, 0)"));
        QCOMPARE(umNoNo(2, QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1")), QStringLiteral("0"));
        db::Conexao pelo2 = conexaoDoNo(2);
        int execucoes = 0;
        db::executarEmTransacao(pelo2, [&](db::Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("UPDATE zxtemp_galera SET V = V + 1 WHERE ID = 1"));
            if (execucoes == 1) {
                db::Conexao pelo1 = conexaoDoNo(1);
                pelo1.executar(QStringLiteral("UPDATE zxtemp_galera SET V = V + 10 WHERE ID = 1"));
                QThread::msleep(300); // node 2 applies it meanwhile
            }
            c.valor(QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1"));
        });
        QCOMPARE(execucoes, 2);
        for (int no = 1; no <= kNos; ++no)
            QCOMPARE(umNoNo(no, QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1")), QStringLiteral("11"));
        executarNoNo(1, QStringLiteral("DROP TABLE zxtemp_galera"));
    }

    void todasPorUmNo()
    {
        cargaDeOitoEstacoes("one node", [](int) { return 1; }, [] {});
    }

    // The hard case: workstations writing through different nodes meet only at
    // commit, where the cluster rolls one of two conflicting saves back, at times
    // without the driver hearing of it.
    void espalhadasPelosTresNos()
    {
        cargaDeOitoEstacoes("three nodes", [](int id) { return 1 + id % kNos; }, [] {}, kRodadasLongas);
    }

    // Node 3 dies in the middle of the load written through nodes 1 and 2, and
    // comes back while the load goes on: it takes what it missed by incremental
    // transfer and holds the same rows as the others.
    void noMortoVoltaNoMeio()
    {
        QFile registro(qEnvironmentVariable("ARV_SOURCE_DIR") + QStringLiteral("/.local/db/cluster/n3/error.log"));
        const auto transferencias = [&] {
            return registro.open(QIODevice::ReadOnly) ? QString::fromUtf8(registro.readAll()).count(u"IST received") : -1;
        };
        const qsizetype antes = transferencias();
        registro.close();
        QString erro;
        QString noRetorno;
        cargaDeOitoEstacoes("two nodes, the third killed", [](int id) { return 1 + id % 2; }, [&] {
            // A quarter of the postings in, node 3 goes down at once.
            const QString quarto = QString::number(kEstacoes * kRodadasLongas / 4);
            for (int i = 0; i < 6000; ++i) {
                const QString feitas = umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'"));
                if (feitas.toInt() >= quarto.toInt())
                    break;
                QThread::msleep(20);
            }
            erro = rodarScriptDb({QStringLiteral("kill"), QStringLiteral("cluster"), QStringLiteral("3")});
            if (erro.isEmpty())
                erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
            noRetorno = umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'"));
        }, kRodadasLongas);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        qInfo("node 3 back after %s of %d postings", qPrintable(noRetorno), kEstacoes * kRodadasLongas);
        QCOMPARE(transferencias(), antes + 1);
    }
};

ARV_TEST_MAIN(tst_Galera)
#include "tst_galera.moc"
