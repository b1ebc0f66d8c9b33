// What a workstation is told about a save when its link to the server breaks at
// the worst moment: the saves go through a relay that cuts one exchange on
// purpose (the COMMIT lost on its way, its answer lost, a server that stops
// answering, a prepared statement the server no longer knows). A save is stored
// once and reported done, or not stored and run again; never reported failed
// while stored, never reported done while not stored.
#include "core/db/configuracao_ini.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"

#include "rele_cortavel.h"
#include "teste_main.h"

#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>

#include <memory>

using namespace arv;
using namespace arv::db;
using teste::ReleCortavel;

Q_DECLARE_METATYPE(arv::teste::ReleCortavel::Corte)

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Straight to the test server, past the relay.
Conexao direta()
{
    teste::BancoTeste &b = teste::BancoTeste::atual();
    return abrirPorTexto(b.textoConexao(b.nomeBanco(QStringLiteral("arventis"))));
}

QString valor(const QString &sql)
{
    Conexao c = direta();
    return c.valor(sql).value_or(QStringLiteral("<null>"));
}

// The connection's prepares counted by the server.
qint64 preparos(Conexao &c)
{
    return c.valor(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                  "WHERE VARIABLE_NAME = 'COM_STMT_PREPARE'"))
        .value_or(QString())
        .toLongLong();
}

} // namespace

class tst_DesfechoGravacao : public QObject {
    Q_OBJECT

    std::unique_ptr<ReleCortavel> rele_;
    QTemporaryDir pasta_;
    QByteArray homeDoTeste_;

private Q_SLOTS:
    void initTestCase()
    {
        homeDoTeste_ = qgetenv("ARVENTIS_HOME");
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        // A server that stops answering is given up after three seconds here.
        QString motivo;
        QVERIFY2(rele_->escreverAjustes(pasta_.path(), QStringLiteral("3"), &motivo), qPrintable(motivo));
        Conexao c = direta();
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_desfecho (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                  "V INT) ENGINE=InnoDB"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_contador (ID INT PRIMARY KEY, V INT) ENGINE=InnoDB"));
    }

    void init()
    {
        Conexao c = direta();
        c.executar(QStringLiteral("DELETE FROM t_desfecho"));
        c.executar(QStringLiteral("DELETE FROM t_contador"));
        c.executar(QStringLiteral("INSERT INTO t_contador VALUES (1, 0)"));
        rele_->armar(ReleCortavel::Corte::Nenhum);
        // Saves go through the relay.
        qputenv("ARVENTIS_HOME", QFile::encodeName(pasta_.path()));
        esvaziarConexoesGuardadas();
    }

    void cleanup() { qputenv("ARVENTIS_HOME", homeDoTeste_); }

    void cleanupTestCase()
    {
        esvaziarConexoesGuardadas();
        Conexao c = direta();
        c.executar(QStringLiteral("DROP TABLE IF EXISTS t_desfecho"));
        c.executar(QStringLiteral("DROP TABLE IF EXISTS t_contador"));
    }

    // Every save leaves its token with the workstation and the time; tokens older
    // than a day are pruned by the first save of a run, younger ones stay. (First
    // of the tests: later saves of the run prune no more for a while.)
    void fichaDaGravacaoEPoda()
    {
        Conexao d = direta();
        d.executar(QStringLiteral("DELETE FROM ARV_GRAVACAO"));
        d.executar(QStringLiteral("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO, MOMENTO) VALUES "
                                  "('VELHA', 'OUTRA', NOW() - INTERVAL 25 HOUR), "
                                  "('RECENTE', 'OUTRA', NOW() - INTERVAL 23 HOUR)"));
        executarEmTransacao(kArventis, [](Conexao &c) { c.executar(QStringLiteral("INSERT INTO t_desfecho (V) VALUES (1)")); });
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(FICHA ORDER BY FICHA) FROM ARV_GRAVACAO "
                                      "WHERE ESTACAO = 'OUTRA'")),
                 QStringLiteral("RECENTE"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ARV_GRAVACAO WHERE ESTACAO = '")
                       + QSysInfo::machineHostName().left(64)
                       + QStringLiteral("' AND MOMENTO >= NOW() - INTERVAL 1 HOUR AND LENGTH(FICHA) = 32")),
                 QStringLiteral("1"));
    }

    // The link breaks at the commit, on the caller's connection or on a named one:
    // a COMMIT that never reached the server leaves nothing, and the save runs
    // again on a new link; a COMMIT whose answer is lost was stored, and the
    // save is reported done without running again. Either way it is stored once.
    void respostaDoCommitPerdida_data()
    {
        QTest::addColumn<ReleCortavel::Corte>("corte");
        QTest::addColumn<bool>("porNome");
        QTest::addColumn<int>("execucoes");
        QTest::newRow("before the commit, caller's connection") << ReleCortavel::Corte::AntesDoCommit << false << 2;
        QTest::newRow("before the commit, named connection") << ReleCortavel::Corte::AntesDoCommit << true << 2;
        QTest::newRow("its answer, caller's connection") << ReleCortavel::Corte::DepoisDoCommit << false << 1;
        QTest::newRow("its answer, named connection") << ReleCortavel::Corte::DepoisDoCommit << true << 1;
    }
    void respostaDoCommitPerdida()
    {
        QFETCH(ReleCortavel::Corte, corte);
        QFETCH(bool, porNome);
        QFETCH(int, execucoes);
        int vezes = 0;
        const auto unidade = [&](Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("INSERT INTO t_desfecho (V) VALUES (?)"), {vezes});
            c.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
        };
        const int religadas = vezesReligadas();
        rele_->armar(corte);
        if (porNome) {
            executarEmTransacao(kArventis, unidade);
        } else {
            Conexao c = ABRIR_CONEXAO(kArventis);
            executarEmTransacao(c, unidade);
            // The connection goes on, on its new link.
            QCOMPARE(c.valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")).value(), QStringLiteral("1"));
        }
        QVERIFY(rele_->cortou());
        QCOMPARE(vezes, execucoes);
        QCOMPARE(vezesReligadas(), religadas + 1);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V) FROM t_desfecho")), QString::number(execucoes));
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("1"));
    }

    // A save run again with a token already stored is not stored again, and is
    // reported done: its first run was committed.
    void fichaRepetidaNaoGravaDuasVezes()
    {
        const QString ficha = QStringLiteral("0123456789abcdef0123456789abcdef");
        int vezes = 0;
        for (int i = 0; i < 3; ++i) {
            Conexao c = ABRIR_CONEXAO(kArventis);
            detalhe::executarComFicha(c, ficha, [&](Conexao &cx) {
                ++vezes;
                cx.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
            });
        }
        QCOMPARE(vezes, 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ARV_GRAVACAO WHERE FICHA = '") + ficha + u'\''),
                 QStringLiteral("1"));
    }

    // The link still holds an open transaction with the save's token in it (left
    // there when its rollback failed, unseen): the token met again there is no
    // stored save: the unit runs, once, and lands. (Taken for stored, the save
    // was told done with nothing written, and a unit's result was never set.)
    void fichaPresaNaLigacaoNaoEhGravacao()
    {
        const QString ficha = QStringLiteral("fedcba9876543210fedcba9876543210");
        Conexao c = ABRIR_CONEXAO(kArventis);
        c.executar(QStringLiteral("START TRANSACTION"));
        c.executar(QStringLiteral("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, 'PRESA')"), {ficha});
        int vezes = 0;
        detalhe::executarComFicha(c, ficha, [&](Conexao &cx) {
            ++vezes;
            cx.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
        });
        QCOMPARE(vezes, 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(ESTACAO) FROM ARV_GRAVACAO WHERE FICHA = '") + ficha + u'\''),
                 QSysInfo::machineHostName().left(64));
    }

    // A server that stops answering a read ends the wait with a lost link after
    // the read timeout, instead of freezing the workstation; the next connection
    // works.
    void servidorCaladoTerminaNumErro()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        rele_->armar(ReleCortavel::Corte::Silencio, "'calado'");
        try {
            c.valor(QStringLiteral("SELECT 'calado' FROM DUAL"));
            QFAIL("answered");
        } catch (const ErroBanco &e) {
            QVERIFY2(ligacaoPerdida(e), qPrintable(e.mensagem() + QStringLiteral(" / ") + e.estadoSql()
                                                   + QStringLiteral(" / ") + QString::number(e.codigoNativo())));
        }
        QVERIFY(rele_->cortou());
        Conexao outra = ABRIR_CONEXAO(kArventis);
        QCOMPARE(outra.valor(QStringLiteral("SELECT 1")).value(), QStringLiteral("1"));
    }

    // Inside a save: a statement the server does not answer, or a COMMIT whose
    // answer does not come. The first runs again on a new link; the second is
    // found stored. Stored once, reported done.
    void servidorCaladoNaGravacao_data()
    {
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<int>("execucoes");
        QTest::newRow("a read of the save") << QByteArray("'calado'") << 2;
        QTest::newRow("its commit") << QByteArray("COMMIT") << 1;
    }
    void servidorCaladoNaGravacao()
    {
        QFETCH(QByteArray, marca);
        QFETCH(int, execucoes);
        int vezes = 0;
        rele_->armar(ReleCortavel::Corte::Silencio, marca);
        executarEmTransacao(kArventis, [&](Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
            c.valor(QStringLiteral("SELECT 'calado' FROM DUAL"));
        });
        QVERIFY(rele_->cortou());
        QCOMPARE(vezes, execucoes);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("1"));
    }

    // A server that stops answering anyone (stopped, frozen) in the middle of a
    // save: the user is told within the read timeout and the wait for a new link
    // that it sets (here 3 s each, then one connect timeout), in the program's
    // words with the driver's after them: not saved when the commit was never
    // asked for, its outcome unknown when the commit went out.
    void servidorParadoDizODesfecho_data()
    {
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<bool>("conhecido");
        QTest::addColumn<QString>("contador");
        QTest::newRow("before the commit") << QByteArray("'parado'") << true << QStringLiteral("0");
        QTest::newRow("at the commit") << QByteArray("COMMIT") << false << QStringLiteral("1");
    }
    void servidorParadoDizODesfecho()
    {
        QFETCH(QByteArray, marca);
        QFETCH(bool, conhecido);
        QFETCH(QString, contador);
        rele_->armar(ReleCortavel::Corte::Parado, marca);
        QElapsedTimer relogio;
        relogio.start();
        try {
            executarEmTransacao(kArventis, [&](Conexao &c) {
                c.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
                c.valor(QStringLiteral("SELECT 'parado' FROM DUAL"));
            });
            QFAIL("told done");
        } catch (const ErroBanco &e) {
            qInfo("told after %lld ms: %s", relogio.elapsed(), qPrintable(e.mensagem()));
            const QString texto = conhecido ? GravacaoNaoFeita::texto() : DesfechoDesconhecido::texto();
            QCOMPARE(conhecido, dynamic_cast<const GravacaoNaoFeita *>(&e) != nullptr);
            QCOMPARE(!conhecido, dynamic_cast<const DesfechoDesconhecido *>(&e) != nullptr);
            // The program's words, then the driver's.
            QVERIFY2(e.mensagem().startsWith(texto + QStringLiteral(" (")) && e.mensagem().endsWith(u')')
                         && e.mensagem().size() > texto.size() + 4,
                     qPrintable(e.mensagem()));
            QVERIFY(ligacaoPerdida(e));
        }
        QVERIFY(rele_->cortou());
        rele_->armar(ReleCortavel::Corte::Nenhum);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), contador);
    }

    // A kept statement the server no longer knows (1243) is prepared again and run
    // once more: the update counts once, the read answers, nothing goes out.
    void sentencaDesconhecidaPreparadaDeNovo()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        const QString somar = QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = ?");
        const QString ler = QStringLiteral("SELECT V FROM t_contador WHERE ID = ?");
        for (int i = 0; i < 3; ++i) {
            c.executar(somar, {1});
            c.valor(ler, {1});
        }
        rele_->armar(ReleCortavel::Corte::SentencaTrocada);
        QCOMPARE(c.executar(somar, {1}), 1);
        QVERIFY(rele_->cortou());
        // Every kept statement went with it: the read is kept again first.
        for (int i = 0; i < 2; ++i)
            c.valor(ler, {1});
        rele_->armar(ReleCortavel::Corte::SentencaTrocada);
        QCOMPARE(c.valor(ler, {1}).value(), QStringLiteral("4"));
        QVERIFY(rele_->cortou());
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("4"));
    }

    // The statements a connection keeps do not outlive an abort: after a lock
    // wait given up, the unit's run again prepares them afresh; a unit that meets
    // nothing prepares none.
    void abortoPreparaDeNovo()
    {
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        esvaziarConexoesGuardadas();
        const QString somar = QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1 AND 'aborto' <> ''");
        Conexao c = ABRIR_CONEXAO(kArventis);
        c.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        const auto unidade = [&](Conexao &cx) { cx.executar(somar); };
        for (int i = 0; i < 3; ++i) {
            executarEmTransacao(c, unidade);
            preparos(c);
        }
        qint64 antes = preparos(c);
        executarEmTransacao(c, unidade);
        QCOMPARE(preparos(c) - antes, 0);

        {
            Conexao dona = direta();
            Transacao t(dona);
            dona.executar(QStringLiteral("UPDATE t_contador SET V = 100 WHERE ID = 1"));
            antes = preparos(c);
            try {
                executarEmTransacao(c, unidade);
                QFAIL("no lock wait");
            } catch (const ErroBanco &e) {
                QCOMPARE(e.codigoNativo(), 1205);
            }
        }
        // The runs after each lock wait prepared the unit's statements again.
        QVERIFY(preparos(c) - antes >= 2);
        antes = preparos(c);
        executarEmTransacao(c, unidade);
        QVERIFY(preparos(c) - antes >= 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("5"));
    }

    // A database with the token table but not the procedure that checks it with
    // the commit: the check and the COMMIT go apart, and a commit whose answer is
    // lost is still found stored by its token. (Near the end: the run remembers
    // the database has no such procedure.)
    void bancoSemConclusao()
    {
        Conexao d = direta();
        d.executar(QStringLiteral("DROP PROCEDURE ARV_CONCLUIR_GRAVACAO"));
        int vezes = 0;
        const auto unidade = [&](Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
        };
        executarEmTransacao(kArventis, unidade);
        rele_->armar(ReleCortavel::Corte::DepoisDoCommit);
        executarEmTransacao(kArventis, unidade);
        QVERIFY(rele_->cortou());
        QCOMPARE(vezes, 2);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("2"));
    }

    // A database not yet upgraded has no token table: saves still run whole (the
    // transaction checked by a savepoint), but a lost commit answer can then only
    // be told as unknown. (Last: the run remembers the database has no tokens.)
    void bancoSemFichas()
    {
        Conexao d = direta();
        d.executar(QStringLiteral("RENAME TABLE ARV_GRAVACAO TO ARV_GRAVACAO_FORA"));
        int vezes = 0;
        const auto unidade = [&](Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("UPDATE t_contador SET V = V + 1 WHERE ID = 1"));
        };
        executarEmTransacao(kArventis, unidade);
        rele_->armar(ReleCortavel::Corte::DepoisDoCommit);
        try {
            executarEmTransacao(kArventis, unidade);
            QFAIL("reported done");
        } catch (const ErroBanco &e) {
            QVERIFY2(dynamic_cast<const DesfechoDesconhecido *>(&e), qPrintable(e.mensagem()));
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("o servidor não respondeu à confirmação da gravação e não "
                                                            "foi possível saber se ela foi concluída; consulte antes "
                                                            "de gravar de novo (")),
                     qPrintable(e.mensagem()));
        }
        d.executar(QStringLiteral("RENAME TABLE ARV_GRAVACAO_FORA TO ARV_GRAVACAO"));
        QCOMPARE(vezes, 2);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_contador WHERE ID = 1")), QStringLiteral("2"));
    }
};

ARV_TEST_MAIN(tst_DesfechoGravacao)
#include "tst_desfecho_gravacao.moc"
