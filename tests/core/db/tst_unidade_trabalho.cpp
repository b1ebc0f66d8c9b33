// The transaction runner: what runs again after a lock conflict, what never does,
// a transaction the server rolled back unseen, and a unit inside another.
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/unidade_trabalho.h"

#include "teste_main.h"

#include <QThread>

#include <atomic>
#include <latch>
#include <thread>

using namespace arv;
using namespace arv::db;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

QString valor(const QString &sql)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return c.valor(sql).value_or(QString());
}

// The statements the connection sent so far, as the server counts them.
qint64 questoesDa(Conexao &c)
{
    return c.valor(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                  "WHERE VARIABLE_NAME = 'QUESTIONS'"))
        .value_or(QString())
        .toLongLong();
}

} // namespace

Q_DECLARE_METATYPE(arv::db::PassoUnidade)
Q_DECLARE_METATYPE(arv::db::DecisaoFalha)

class tst_UnidadeTrabalho : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS t_unidade (ID INT PRIMARY KEY, V INT) ENGINE=InnoDB;"
                           "DELETE FROM t_unidade; INSERT INTO t_unidade VALUES (1, 0), (2, 0)"));
    }

    // Two workstations updating two rows in opposite order deadlock; the one the
    // server picks is rolled back and run again whole, so both saves land.
    void impasseRodaDeNovo()
    {
        std::latch juntos(2);
        std::atomic<int> execucoes{0};
        std::atomic<int> falhas{0};
        // Each thread is a workstation with its own connection.
        auto salvar = [&](int primeiro, int segundo) {
            bool primeiraVez = true;
            try {
                executarEmTransacao(kArventis, [&](Conexao &c) {
                    ++execucoes;
                    c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = ?"), {primeiro});
                    if (std::exchange(primeiraVez, false))
                        juntos.arrive_and_wait(); // both hold their first row
                    c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 10 WHERE ID = ?"), {segundo});
                });
            } catch (const std::exception &) {
                ++falhas;
            }
        };
        const int antes = vezesRepetidasPorConflito();
        std::thread a([&] { salvar(1, 2); });
        std::thread b([&] { salvar(2, 1); });
        a.join();
        b.join();
        QCOMPARE(falhas.load(), 0);
        QCOMPARE(execucoes.load(), 3); // one of them twice
        QCOMPARE(vezesRepetidasPorConflito(), antes + 1);
        // Each save counted once: 1 + 10 on each row from both.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V ORDER BY ID) FROM t_unidade")), QStringLiteral("11,11"));
    }

    // Any other failure rolls the unit back and goes out at once.
    void outraFalhaNaoRepete()
    {
        int execucoes = 0;
        QVERIFY_THROWS_EXCEPTION(ErroBanco, executarEmTransacao(kArventis, [&](Conexao &c) {
                                     ++execucoes;
                                     c.executar(QStringLiteral("UPDATE t_unidade SET V = 5 WHERE ID = 1"));
                                     c.executar(QStringLiteral("INSERT INTO t_unidade VALUES (2, 0)")); // duplicate
                                 }));
        QCOMPARE(execucoes, 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("0"));
    }

    // The key the server hands the unit's insert is already held by another
    // workstation's committed row (on a cluster, two nodes that handed out the
    // same number while the nodes changed; here the number is forced on the first
    // run): the unit runs again whole, takes another number and lands once. A
    // duplicate of anything else the unit wrote still goes out at once.
    void chaveGeradaRepetidaRodaDeNovo()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS t_unidade_chave (ID INT AUTO_INCREMENT PRIMARY KEY, V INT, "
                           "UNIQUE KEY UX_UNIDADE_CHAVE_V (V)) ENGINE=InnoDB; DELETE FROM t_unidade_chave"));
        Conexao outra = ABRIR_CONEXAO(kArventis);
        outra.executar(QStringLiteral("INSERT INTO t_unidade_chave (V) VALUES (1)"));
        const qint64 tomada = outra.ultimoId();
        QVERIFY(tomada > 0);

        int execucoes = 0;
        qint64 chave = 0;
        const int antes = vezesRepetidasPorConflito();
        executarEmTransacao(kArventis, [&](Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1"));
            if (execucoes == 1)
                c.executar(QStringLiteral("SET SESSION insert_id = %1").arg(tomada));
            c.executar(QStringLiteral("INSERT INTO t_unidade_chave (V) VALUES (2)"));
            chave = c.ultimoId();
        });
        QCOMPARE(execucoes, 2);
        QCOMPARE(vezesRepetidasPorConflito(), antes + 1);
        QVERIFY(chave > tomada);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(ID = %1, ':', V) ORDER BY ID) FROM t_unidade_chave")
                           .arg(tomada)),
                 QStringLiteral("1:1,0:2"));
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("1"));

        execucoes = 0;
        try {
            executarEmTransacao(kArventis, [&](Conexao &c) {
                ++execucoes;
                c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1"));
                c.executar(QStringLiteral("INSERT INTO t_unidade_chave (V) VALUES (1)"));
            });
            QFAIL("the duplicate was stored");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.codigoNativo(), 1062);
        }
        QCOMPARE(execucoes, 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM t_unidade_chave")), QStringLiteral("2"));
    }

    // A lock-wait timeout has already made the user wait the server's whole wait:
    // the unit is tried twice at most, then the conflict goes out.
    void esperaDeTravaDuasVezes()
    {
        Conexao dona = ABRIR_CONEXAO(kArventis);
        Transacao t(dona);
        dona.executar(QStringLiteral("UPDATE t_unidade SET V = 9 WHERE ID = 1"));
        int execucoes = 0;
        try {
            executarEmTransacao(kArventis, [&](Conexao &c) {
                ++execucoes;
                c.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
                c.executar(QStringLiteral("UPDATE t_unidade SET V = 1 WHERE ID = 1"));
            });
            QFAIL("no conflict");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.codigoNativo(), 1205);
        }
        QCOMPARE(execucoes, 2);
        t.confirmar();
        esvaziarConexoesGuardadas(); // no later test gets the short wait
    }

    // The connection broke before the commit was asked for: the server dropped the
    // transaction, and the unit runs once more on a fresh connection.
    void ligacaoPerdidaRodaNumaNova()
    {
        esvaziarConexoesGuardadas();
        int execucoes = 0;
        executarEmTransacao(kArventis, [&](Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1"));
            if (execucoes == 1) {
                const QString id = c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
                Conexao fora = abrirPorTexto(teste::BancoTeste::atual().textoConexao());
                fora.executar(QStringLiteral("KILL CONNECTION ") + id);
                QThread::msleep(100);
                c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 2"));
            }
        });
        QCOMPARE(execucoes, 2);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V ORDER BY ID) FROM t_unidade")), QStringLiteral("1,0"));
    }

    // A lost link is told by the driver's state, its number or, for a general
    // error of the driver, its words: through a proxy the driver does not give the
    // same ones as straight to a server. A server's refusal is never one, whatever
    // a value it quotes says.
    void ligacaoPerdidaPeloEstadoNumeroOuTexto_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("nativo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("perdida");
        const struct {
            const char *nome, *estado;
            int nativo;
            const char *mensagem;
            bool perdida;
        } casos[] = {
            {"link failure", "08S01", 2013, "Lost connection to server during query", true},
            {"gone away", "HY000", 2006, "Server has gone away", true},
            {"not open", "08003", 0, "Connection does not exist", true},
            {"failure during a transaction", "08007", 0, "Connection failure during transaction", true},
            {"lost with a system error", "HY000", 2055, "Lost connection to server at 'reading', system error: 104", true},
            {"killed by the server", "70100", 1927, "Connection was killed", true},
            {"general error, no number, lost", "HY000", 0, "[ma-3.1.15]Lost connection to server during query", true},
            {"general error, no number, gone away", "HY000", 0, "[ma-3.1.15]MySQL server has gone away", true},
            {"no state, connection reset", "", 0, "Connection reset by peer", true},
            {"general error, broken pipe", "HY000", 2002, "Broken pipe", true},
            {"general error, link failure", "HY000", 0, "Communication link failure", true},
            {"duplicate quoting the words", "23000", 1062, "Duplicate entry 'Lost connection' for key 'PRIMARY'", false},
            {"syntax quoting the words", "42000", 1064, "near 'has gone away'", false},
            {"server error quoting the words", "HY000", 1366, "Incorrect value 'Connection reset'", false},
            {"deadlock", "40001", 1213, "Deadlock found when trying to get lock", false},
            {"lock wait", "HY000", 1205, "Lock wait timeout exceeded", false},
        };
        for (const auto &c : casos)
            QTest::newRow(c.nome) << QString::fromLatin1(c.estado) << c.nativo << QString::fromLatin1(c.mensagem)
                                  << c.perdida;
    }
    void ligacaoPerdidaPeloEstadoNumeroOuTexto()
    {
        QFETCH(QString, estado);
        QFETCH(int, nativo);
        QFETCH(QString, mensagem);
        QFETCH(bool, perdida);
        QCOMPARE(ligacaoPerdida(ErroBanco(mensagem, {}, estado, nativo)), perdida);
        QCOMPARE(decidirFalha(ErroBanco(mensagem, {}, estado, nativo), PassoUnidade::Trabalho)
                     == DecisaoFalha::RepetirEmNovaLigacao,
                 perdida);
    }

    // Which failures, at which step, run the unit again.
    void decisaoDaFalha_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("nativo");
        QTest::addColumn<PassoUnidade>("passo");
        QTest::addColumn<DecisaoFalha>("decisao");
        const auto T = PassoUnidade::Trabalho, V = PassoUnidade::Verificacao, C = PassoUnidade::Confirmacao;
        const auto desistir = DecisaoFalha::Desistir, repetir = DecisaoFalha::Repetir,
                   novaLigacao = DecisaoFalha::RepetirEmNovaLigacao, conferir = DecisaoFalha::Conferir;
        const struct {
            const char *nome;
            const char *estado;
            int nativo;
            PassoUnidade passo;
            DecisaoFalha decisao;
        } casos[] = {
            {"impasse num comando", "40001", 1213, T, repetir},
            {"espera de trava num comando", "HY000", 1205, T, repetir},
            {"serializacao sem codigo", "40001", 0, T, repetir},
            {"chave duplicada", "23000", 1062, T, desistir},
            {"procedimento inexistente no trabalho", "42000", 1305, T, desistir},
            {"ligacao perdida no trabalho", "08S01", 2013, T, novaLigacao},
            {"servidor sumiu no trabalho", "HY000", 2006, T, novaLigacao},
            {"ponto de salvamento sumiu", "42000", 1305, V, repetir},
            {"impasse na verificacao", "40001", 1213, V, repetir},
            {"ligacao perdida na verificacao", "08S01", 2013, V, novaLigacao},
            {"outro erro na verificacao", "HY000", 1064, V, desistir},
            {"impasse ou certificacao no commit", "40001", 1213, C, repetir},
            {"impasse no commit sem estado", "", 1213, C, repetir},
            {"espera de trava no commit", "HY000", 1205, C, conferir},
            {"ligacao perdida no commit", "08S01", 2013, C, conferir},
            {"servidor sumiu no commit", "HY000", 2006, C, conferir},
            {"outro erro no commit", "HY000", 1180, C, conferir},
            {"no fora do componente primario no commit", "HY000", 1180, C, conferir},
            {"no fora do componente primario na verificacao", "HY000", 1180, V, repetir},
            {"no fora do componente primario no trabalho", "HY000", 1180, T, repetir},
            {"no ainda nao pronto (componente primario)", "08S01", 1047, T, repetir},
            {"no ainda nao pronto no commit (componente primario)", "08S01", 1047, C, conferir},
        };
        for (const auto &c : casos) {
            // The cluster says so in the text of a generic commit error.
            const QString mensagem = !QString::fromLatin1(c.nome).contains(u"componente primario")
                ? QStringLiteral("falha")
                : c.nativo == 1047 ? QStringLiteral("WSREP has not yet prepared node for application use")
                                   : QStringLiteral("Error while appending streaming replication fragment(provider "
                                                    "status: Not connected to Primary Component)");
            QTest::newRow(c.nome) << mensagem << QString::fromLatin1(c.estado) << c.nativo << c.passo << c.decisao;
        }
    }

    void decisaoDaFalha()
    {
        QFETCH(QString, mensagem);
        QFETCH(QString, estado);
        QFETCH(int, nativo);
        QFETCH(PassoUnidade, passo);
        QFETCH(DecisaoFalha, decisao);
        QCOMPARE(decidirFalha(ErroBanco(mensagem, {}, estado, nativo), passo), decisao);
    }

    // The server rolls the unit's transaction back in the middle and the program
    // does not hear of it (a plain ROLLBACK stands in for the abort the driver
    // lost): the second half, run in a fresh transaction, is never committed; the
    // unit runs again whole and lands once.
    void transacaoDesfeitaSemAvisoRodaDeNovo()
    {
        int execucoes = 0;
        const int antes = vezesRepetidasPorConflito();
        executarEmTransacao(kArventis, [&](Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1"));
            QCOMPARE(c.valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 2")).value_or(QString()), QStringLiteral("0"));
            if (execucoes == 1)
                c.executar(QStringLiteral("ROLLBACK"));
            c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 10 WHERE ID = 2"));
        });
        QCOMPARE(execucoes, 2);
        QCOMPARE(vezesRepetidasPorConflito(), antes + 1);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V ORDER BY ID) FROM t_unidade")), QStringLiteral("1,10"));
    }

    // The lost transaction shows itself inside the unit: a row it wrote is not
    // found, and the unit gives up with an error of its own. The runner sees the
    // transaction gone and runs the unit again whole, instead of reporting the
    // error; an error of a unit whose transaction is whole still goes out.
    void transacaoDesfeitaFazAUnidadeFalhar()
    {
        int execucoes = 0;
        executarEmTransacao(kArventis, [&](Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("INSERT INTO t_unidade VALUES (3, 0)"));
            if (execucoes == 1)
                c.executar(QStringLiteral("ROLLBACK"));
            if (!c.valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 3")))
                throw std::runtime_error("linha 3 não encontrada");
            c.executar(QStringLiteral("UPDATE t_unidade SET V = 30 WHERE ID = 3"));
        });
        QCOMPARE(execucoes, 2);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V ORDER BY ID) FROM t_unidade")), QStringLiteral("0,0,30"));

        execucoes = 0;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, executarEmTransacao(kArventis, [&](Conexao &c) {
                                     ++execucoes;
                                     c.executar(QStringLiteral("UPDATE t_unidade SET V = 5 WHERE ID = 1"));
                                     throw std::runtime_error("recusada");
                                 }));
        QCOMPARE(execucoes, 1);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("0"));
    }

    // A unit that loses its transaction every time goes out after the tries, and
    // none of its halves was committed.
    void transacaoSempreDesfeitaNadaGrava()
    {
        int execucoes = 0;
        try {
            executarEmTransacao(kArventis, [&](Conexao &c) {
                ++execucoes;
                c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1"));
                c.executar(QStringLiteral("ROLLBACK"));
                c.executar(QStringLiteral("UPDATE t_unidade SET V = V + 10 WHERE ID = 2"));
            });
            QFAIL("the lost transaction was committed");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.codigoNativo(), 1305);
        }
        QCOMPARE(execucoes, kTentativasTransacao);
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(V ORDER BY ID) FROM t_unidade")), QStringLiteral("0,0"));
    }

    // A save costs the unit's statements, its token and the commit that checks
    // the token: one update, three statements.
    void custoDaFicha()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        const auto questoes = [&] { return questoesDa(c); };
        const auto somar = [](Conexao &cx) { cx.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1")); };
        // What the saves send between two reads of the counter, less the same for one save.
        const auto entreLeituras = [&](int gravacoes) {
            const qint64 antes = questoes();
            for (int i = 0; i < gravacoes; ++i)
                executarEmTransacao(c, somar);
            return questoes() - antes;
        };
        entreLeituras(2);
        QCOMPARE((entreLeituras(5) - entreLeituras(1)) / 4, 3);
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("8"));
    }

    // A unit under LeituraConfirmada reads what another connection committed while
    // it ran; a unit outside it keeps its snapshot, and the connection's own level
    // is never changed.
    void leituraConfirmadaSoNaUnidade()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        Conexao outra = c.abrirOutra();
        // The row as the unit reads it before and after the other connection
        // commits a change to it.
        const auto lidas = [&](int novo) {
            return emTransacao(c, [&](Conexao &cx) -> QString {
                const QString antes = cx.valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")).value_or(QString());
                outra.executar(QStringLiteral("UPDATE t_unidade SET V = ? WHERE ID = 1"), {novo});
                return antes + u'/' + cx.valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")).value_or(QString());
            });
        };
        QCOMPARE(lidas(1), QStringLiteral("0/0"));
        {
            LeituraConfirmada nivel(c);
            QCOMPARE(lidas(2), QStringLiteral("1/2"));
            QCOMPARE(lidas(3), QStringLiteral("2/3"));
            QCOMPARE(c.valor(QStringLiteral("SELECT @@SESSION.tx_isolation")), QStringLiteral("REPEATABLE-READ"));
            QCOMPARE(lidas(4), QStringLiteral("3/4"));
        }
        QCOMPARE(lidas(5), QStringLiteral("4/4"));
        QCOMPARE(c.valor(QStringLiteral("SELECT @@SESSION.tx_isolation")), QStringLiteral("REPEATABLE-READ"));
    }

    // Read committed costs a unit no statement: its level goes with the one that
    // leaves autocommit, and nothing is read or put back.
    void leituraConfirmadaSemCusto()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        const auto questoes = [&] { return questoesDa(c); };
        const auto somar = [](Conexao &cx) { cx.executar(QStringLiteral("UPDATE t_unidade SET V = V + 1 WHERE ID = 1")); };
        // What one save sends between two reads of the counter (each read puts
        // autocommit back), with and without the level.
        const auto umaGravacao = [&](bool confirmada) {
            const qint64 antes = questoes();
            if (confirmada) {
                LeituraConfirmada nivel(c);
                executarEmTransacao(c, somar);
            } else {
                executarEmTransacao(c, somar);
            }
            return questoes() - antes;
        };
        // Each text met once first, so that both sides run their kept statements.
        umaGravacao(false);
        umaGravacao(true);
        umaGravacao(true);
        QCOMPARE(umaGravacao(true), umaGravacao(false));
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("5"));
    }

    // A unit inside another's transaction runs in it: no commit of its own, and the
    // outer unit's rollback takes its rows too.
    void unidadeDentroDeOutra()
    {
        Conexao c = ABRIR_CONEXAO(kArventis);
        try {
            executarEmTransacao(c, [&](Conexao &externa) {
                const int v = emTransacao(externa, [](Conexao &interna) {
                    interna.executar(QStringLiteral("UPDATE t_unidade SET V = 7 WHERE ID = 1"));
                    return 7;
                });
                QCOMPARE(v, 7);
                QVERIFY(externa.emTransacao());
                throw ErroBanco(QStringLiteral("desiste"));
            });
        } catch (const ErroBanco &) {
        }
        QVERIFY(!c.emTransacao());
        QCOMPARE(valor(QStringLiteral("SELECT V FROM t_unidade WHERE ID = 1")), QStringLiteral("0"));
    }

    void cleanupTestCase()
    {
        teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("DROP TABLE t_unidade; DROP TABLE IF EXISTS t_unidade_chave"));
    }
};

ARV_TEST_MAIN(tst_UnidadeTrabalho)
#include "tst_unidade_trabalho.moc"
