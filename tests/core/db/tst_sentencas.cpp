// What a statement costs the server: statements met again run on the
// connection's kept prepared statement, keys come back with the insert, rows that
// belong together go in one statement. Counted with the server's own counters of
// the test's connection.
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/insercao_sql.h"
#include "core/db/sentencas_guardadas.h"
#include "core/db/vinculos.h"

#include "teste_main.h"

#include <algorithm>

using namespace arv;
using namespace arv::db;

namespace {

struct Contadores {
    qint64 comandos = 0, preparos = 0, execucoes = 0;
};

// The session's counters as the server keeps them.
Contadores ler(Conexao &c)
{
    const Resultado r = c.consultar(
        QStringLiteral("SELECT VARIABLE_NAME, VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                       "WHERE VARIABLE_NAME IN ('QUESTIONS', 'COM_STMT_PREPARE', 'COM_STMT_EXECUTE')"));
    Contadores k;
    for (const Linha &l : r) {
        const QString nome = l.texto(u"VARIABLE_NAME");
        const qint64 v = l.inteiro(u"VARIABLE_VALUE");
        if (nome == u"QUESTIONS")
            k.comandos = v;
        else if (nome == u"COM_STMT_PREPARE")
            k.preparos = v;
        else
            k.execucoes = v;
    }
    return k;
}

// Counts what `trabalho` sends, less what the reading of the counters costs.
class Medida {
public:
    explicit Medida(Conexao &c) : c_(c)
    {
        // The reading itself runs prepared from the third time on.
        for (int i = 0; i < 3; ++i)
            ler(c_);
        const Contadores a = ler(c_), b = ler(c_);
        custo_ = {b.comandos - a.comandos, b.preparos - a.preparos, b.execucoes - a.execucoes};
    }

    template <typename F>
    Contadores operator()(F &&trabalho)
    {
        const Contadores a = ler(c_);
        trabalho();
        const Contadores b = ler(c_);
        return {b.comandos - a.comandos - custo_.comandos, b.preparos - a.preparos - custo_.preparos,
                b.execucoes - a.execucoes - custo_.execucoes};
    }

private:
    Conexao &c_;
    Contadores custo_;
};

} // namespace

class tst_Sentencas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_sent_auto (ID INT AUTO_INCREMENT PRIMARY KEY, X INT)"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_sent_sem (K INT PRIMARY KEY, X INT)"));
    }
    void init()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("DELETE FROM t_sent_auto"));
        c.executar(QStringLiteral("DELETE FROM t_sent_sem"));
    }
    void cleanupTestCase()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("DROP TABLE IF EXISTS t_sent_auto"));
        c.executar(QStringLiteral("DROP TABLE IF EXISTS t_sent_sem"));
    }

    // Which inserts may take their key back with a RETURNING clause.
    void formaDaInsercao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("simples");
        QTest::newRow("plain") << QStringLiteral("INSERT INTO T (A, B) VALUES (?, 'E')") << QStringLiteral("T") << true;
        QTest::newRow("ignore, quoted") << QStringLiteral("insert ignore into `t_x` (`A`) values (?)") << QStringLiteral("t_x") << true;
        QTest::newRow("several rows") << QStringLiteral("INSERT INTO T (A) VALUES (?), (?)") << QStringLiteral("T") << true;
        QTest::newRow("on duplicate key") << QStringLiteral("INSERT INTO T (A) VALUES (?) ON DUPLICATE KEY UPDATE A = 1") << QStringLiteral("T") << false;
        QTest::newRow("from a select") << QStringLiteral("INSERT INTO T (A) SELECT A FROM U") << QStringLiteral("T") << false;
        QTest::newRow("no column list") << QStringLiteral("INSERT INTO T VALUES (1)") << QStringLiteral("T") << false;
        QTest::newRow("its own returning") << QStringLiteral("INSERT INTO T (A) VALUES (1) RETURNING A") << QStringLiteral("T") << false;
        QTest::newRow("two statements") << QStringLiteral("INSERT INTO T (A) VALUES (1); DELETE FROM T") << QStringLiteral("T") << false;
        QTest::newRow("replace") << QStringLiteral("REPLACE INTO T (A) VALUES (1)") << QStringLiteral("") << false;
    }
    void formaDaInsercao()
    {
        QFETCH(QString, sql);
        QFETCH(QString, tabela);
        QFETCH(bool, simples);
        const std::optional<detalhe::FormaInsercao> f = detalhe::formaInsercao(sql);
        QVERIFY(f);
        QCOMPARE(f->tabela, tabela);
        QCOMPARE(f->simples, simples);
        QVERIFY(!detalhe::formaInsercao(QStringLiteral("UPDATE T SET A = 1")));
    }

    // A text met again is prepared once; every later run only executes.
    void preparadaUmaVez()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Medida medir(c);
        const QString sql = QStringLiteral("SELECT ? + 1 AS N FROM DUAL WHERE 'preparadaUmaVez' <> ''");
        const Contadores k = medir([&] {
            for (int i = 0; i < 5; ++i)
                QCOMPARE(c.valor(sql, {i}).value(), QString::number(i + 1));
        });
        QCOMPARE(k.execucoes, 5);
        // The first run sent directly (prepared and executed in one exchange), the second prepared and kept.
        QCOMPARE(k.preparos, 2);
    }

    // A kept statement keeps its values bound: run again, its values only go
    // into the buffers bound to it, and a value of another kind, a NULL in the
    // place of a text or a text longer than its buffer still reaches the server
    // as given.
    void vinculosGuardados_data()
    {
        QTest::addColumn<QStringList>("valores"); // "#n" a number, "~" NULL, else a text
        const QString longo = QString(300, QLatin1Char('x'));
        const QString muitoLongo = QString(9000, QLatin1Char('y'));
        QTest::newRow("texts of about one length") << QStringList{"ab", "cd", "ef"};
        QTest::newRow("NULL in a text's place and back") << QStringList{"ab", "~", "cd", "~"};
        QTest::newRow("a number and a text") << QStringList{"#5", "ab", "#7", "~", "#9"};
        QTest::newRow("texts outgrowing their buffer") << QStringList{"a", longo, "b", muitoLongo, "c"};
        QTest::newRow("accents and the empty text") << QStringList{"ação", "", "çé", "x"};
    }
    void vinculosGuardados()
    {
        QFETCH(QStringList, valores);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QString sql = QStringLiteral("SELECT CONCAT('[', COALESCE(?, 'NULO'), '|', ?, ']') FROM DUAL "
                                           "WHERE 'vinculosGuardados' <> ''");
        for (int vez = 0; vez < 2; ++vez) {
            for (const QString &v : valores) {
                const Valor valor = v == u"~"            ? Valor::nulo()
                                    : v.startsWith(u'#') ? Valor(v.mid(1).toInt())
                                                         : Valor(v);
                const QString esperado = v == u"~" ? QStringLiteral("NULO") : v.startsWith(u'#') ? v.mid(1) : v;
                QCOMPARE(c.valor(sql, {valor, QStringLiteral("fim")}).value(),
                         u'[' + esperado + QStringLiteral("|fim]"));
            }
        }
        // Values that fit what is bound: nothing is bound again.
        c.valor(sql, {QStringLiteral("ab"), QStringLiteral("fim")});
        const long long antes = detalhe::parametrosVinculados();
        QCOMPARE(c.valor(sql, {QStringLiteral("cd"), QStringLiteral("mais")}).value(), QStringLiteral("[cd|mais]"));
        QCOMPARE(detalhe::parametrosVinculados(), antes);
    }

    // The kept statements are bounded: one used long ago is closed and, met
    // again, sent directly; the latest used are still prepared.
    void guardadasLimitadas()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const auto texto = [](int i) { return QStringLiteral("SELECT %1 + ? FROM DUAL WHERE 'limite' <> ''").arg(i); };
        const int n = static_cast<int>(detalhe::SentencasGuardadas::kLimite) + 10;
        for (int i = 0; i < n; ++i)
            for (int vez = 0; vez < 2; ++vez)
                c.valor(texto(i), {1});
        Medida medir(c);
        QCOMPARE(medir([&] { c.valor(texto(n - 1), {1}); }).preparos, 0);
        QCOMPARE(medir([&] { c.valor(texto(0), {1}); }).preparos, 1);
    }

    // A statement the server refuses is not kept; one whose run fails stays
    // usable; the connection goes on.
    void falhasNaoEstragamAsGuardadas()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        for (int i = 0; i < 3; ++i)
            QVERIFY_THROWS_EXCEPTION(ErroBanco, c.valor(QStringLiteral("SELECT FROM WHERE ?"), {1}));
        const QString insercao = QStringLiteral("INSERT INTO t_sent_sem (K, X) VALUES (?, ?)");
        for (int i = 0; i < 3; ++i) {
            c.executar(insercao, {i, i});
            QVERIFY_THROWS_EXCEPTION(ErroBanco, c.executar(insercao, {i, 0}));
        }
        QCOMPARE(c.valor(QStringLiteral("SELECT SUM(X) FROM t_sent_sem")).value(), QStringLiteral("3"));
    }

    // An insert that would hand its key back and is refused (a unique key) leaves
    // the connection in step: the same insert, refused or not, and other
    // statements run right after it, directly or prepared.
    void insercaoRecusadaNaoDessincroniza()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_sent_unica (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                  "U INT, UNIQUE KEY UX_U (U))"));
        c.executar(QStringLiteral("DELETE FROM t_sent_unica"));
        const QString sql = QStringLiteral("INSERT INTO t_sent_unica (U) VALUES (?)");
        Transacao t(c);
        for (int i = 0; i < 4; ++i) {
            c.executar(sql, {100 + i});
            const qint64 chave = c.ultimoId();
            QVERIFY_THROWS_EXCEPTION(ErroBanco, c.executar(sql, {100 + i}));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_unica WHERE U >= ?"), {100}).value(),
                     QString::number(i + 1));
            QCOMPARE(c.valor(QStringLiteral("SELECT U FROM t_sent_unica WHERE ID = ?"), {chave}).value(),
                     QString::number(100 + i));
        }
        t.confirmar();
        c.executar(QStringLiteral("DROP TABLE t_sent_unica"));
    }

    // Rows with their keys refused at a later row (a unique key), whatever the
    // batch: the unit rolls back, the connection stays in step, and the same
    // statements run right after.
    void insercaoDeLinhasRecusadaNaoDessincroniza_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("2") << 2;
        QTest::newRow("7") << 7;
        QTest::newRow("120") << 120;
    }
    void insercaoDeLinhasRecusadaNaoDessincroniza()
    {
        QFETCH(int, linhas);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_sent_unica (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                  "U INT, UNIQUE KEY UX_U (U))"));
        c.executar(QStringLiteral("DELETE FROM t_sent_unica"));
        const QString insercao = QStringLiteral("INSERT INTO t_sent_unica (U)");
        for (int vez = 0; vez < 3; ++vez) {
            std::vector<Parametros> boas, repetida;
            for (int i = 0; i < linhas; ++i) {
                boas.push_back({1000 * vez + i});
                // The last row repeats the first one's key.
                repetida.push_back({1000 * vez + 500 + (i + 1 == linhas ? 0 : i)});
            }
            {
                // Refused inside a unit, which then rolls back.
                Transacao t(c);
                QVERIFY_THROWS_EXCEPTION(ErroBanco, c.inserirLinhas(insercao, QStringLiteral("(?)"), repetida));
            }
            const std::vector<qint64> chaves = c.inserirLinhas(insercao, QStringLiteral("(?)"), boas);
            QCOMPARE(chaves.size(), size_t(linhas));
            QCOMPARE(c.valor(QStringLiteral("SELECT U FROM t_sent_unica WHERE ID = ?"), {chaves.back()}).value(),
                     QString::number(1000 * vez + linhas - 1));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_unica WHERE U BETWEEN ? AND ?"),
                             {1000 * vez, 1000 * vez + 999})
                         .value(),
                     QString::number(linhas));
        }
        c.executar(QStringLiteral("DROP TABLE t_sent_unica"));
    }

    // A kept read that fails after the server began its answer (a lock wait
    // given up) leaves the connection in step: the same read runs again.
    void leituraGuardadaQueFalhaNaoDessincroniza()
    {
        Conexao a = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Conexao b = a.abrirOutra();
        a.executar(QStringLiteral("INSERT INTO t_sent_sem (K, X) VALUES (1, 10), (2, 20)"));
        a.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        const QString travar = QStringLiteral("SELECT X FROM t_sent_sem WHERE K = ? FOR UPDATE");
        Transacao ta(a);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(a.valor(travar, {1}).value(), QStringLiteral("10"));
        Transacao tb(b);
        QCOMPARE(b.valor(travar, {2}).value(), QStringLiteral("20"));
        for (int i = 0; i < 2; ++i) {
            try {
                a.valor(travar, {2});
                QFAIL("the locked row was read");
            } catch (const ErroBanco &e) {
                QCOMPARE(e.codigoNativo(), 1205);
            }
            QCOMPARE(a.valor(travar, {1}).value(), QStringLiteral("10"));
        }
        tb.confirmar();
        QCOMPARE(a.valor(travar, {2}).value(), QStringLiteral("20"));
        ta.confirmar();
        a.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT"));
    }

    // An insert that leaves the key to the server takes it back in the same
    // statement: no statement for the key alone.
    void chaveNaPropriaInsercao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QString sql = QStringLiteral("INSERT INTO t_sent_auto (X) VALUES (?)");
        // The table's key column is known and the statement prepared from here on.
        c.executar(sql, {0});
        c.executar(sql, {0});
        Medida medir(c);
        qint64 chave = 0;
        const Contadores k = medir([&] {
            QCOMPARE(c.executar(sql, {1}), 1);
            chave = c.ultimoId();
        });
        QCOMPARE(k.comandos, 1);
        QCOMPARE(k.preparos, 0);
        QCOMPARE(c.valor(QStringLiteral("SELECT X FROM t_sent_auto WHERE ID = ?"), {chave}).value(), QStringLiteral("1"));
        QCOMPARE(c.valor(QStringLiteral("SELECT MAX(ID) FROM t_sent_auto")).value(), QString::number(chave));
        // A table without an automatic key: nothing to read.
        const QString sem = QStringLiteral("INSERT INTO t_sent_sem (K, X) VALUES (?, ?)");
        c.executar(sem, {1, 1});
        c.executar(sem, {2, 1});
        const Contadores s = medir([&] {
            c.executar(sem, {3, 1});
            QCOMPARE(c.ultimoId(), 0);
        });
        QCOMPARE(s.comandos, 1);
    }

    // Selected rows whose keys nobody reads: the insert alone, even after an insert
    // whose key the server keeps; an insert that sets its own key afterwards still
    // reads none.
    void selecionadasSemChaves()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QString sql = QStringLiteral("INSERT INTO t_sent_auto (X) SELECT seq FROM seq_1_to_3 WHERE seq > ?");
        c.inserirSelecionadasSemChaves(sql, {0});
        c.executar(QStringLiteral("INSERT INTO t_sent_auto (X) SELECT 9"));
        Medida medir(c);
        const Contadores k = medir([&] {
            QCOMPARE(c.inserirSelecionadasSemChaves(sql, {1}), 2);
            QCOMPARE(c.ultimoId(), 0);
        });
        QCOMPARE(k.comandos, 1);
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_auto")).value(), QStringLiteral("6"));
        c.executar(QStringLiteral("INSERT INTO t_sent_auto (ID, X) VALUES (1000, 1)"));
        QCOMPARE(c.ultimoId(), 0);
    }

    // A long insert of many rows written in its text (45 KB at 1000 rows, past
    // what the driver sends directly): its first key, and the connection goes on.
    void muitasLinhasNoTexto_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("10") << 10;
        QTest::newRow("200") << 200;
        QTest::newRow("1000") << 1000;
    }
    void muitasLinhasNoTexto()
    {
        QFETCH(int, linhas);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QStringList valores;
        for (int i = 0; i < linhas; ++i)
            valores << QStringLiteral("(%1 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0)").arg(i);
        QCOMPARE(c.executar(QStringLiteral("INSERT INTO t_sent_auto (X) VALUES ") + valores.join(u',')), linhas);
        QCOMPARE(c.valor(QStringLiteral("SELECT X FROM t_sent_auto WHERE ID = ?"), {c.ultimoId()}).value(),
                 QStringLiteral("0"));
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_auto")).value(), QString::number(linhas));
    }

    // Rows that belong together: one statement, each row's key in the order given.
    void linhasNumaInsercao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QString insercao = QStringLiteral("INSERT INTO t_sent_auto (X)");
        for (int i = 0; i < 2; ++i)
            c.inserirLinhas(insercao, QStringLiteral("(?)"), {{0}, {0}, {0}});
        Medida medir(c);
        std::vector<qint64> chaves;
        const Contadores k = medir([&] {
            chaves = c.inserirLinhas(insercao, QStringLiteral("(?)"), {{30}, {10}, {20}});
        });
        QCOMPARE(k.comandos, 1);
        QCOMPARE(k.preparos, 0);
        QCOMPARE(chaves.size(), size_t(3));
        QCOMPARE(c.ultimoId(), chaves.back());
        for (size_t i = 0; i < chaves.size(); ++i)
            QCOMPARE(c.valor(QStringLiteral("SELECT X FROM t_sent_auto WHERE ID = ?"), {chaves[i]}).value(),
                     QString::number(i == 0 ? 30 : i == 1 ? 10 : 20));

        // More rows than one statement takes: several, the keys still in order.
        std::vector<db::Parametros> muitas;
        for (int i = 0; i < 1500; ++i)
            muitas.push_back({i});
        const std::vector<qint64> todas = c.inserirLinhas(insercao, QStringLiteral("(?)"), muitas);
        QCOMPARE(todas.size(), size_t(1500));
        QVERIFY(std::is_sorted(todas.begin(), todas.end()));
        for (int i : {0, 777, 1499})
            QCOMPARE(c.valor(QStringLiteral("SELECT X FROM t_sent_auto WHERE ID = ?"), {todas[size_t(i)]}).value(),
                     QString::number(i));

        // A table without an automatic key gives 0 for each row.
        const std::vector<qint64> sem =
            c.inserirLinhas(QStringLiteral("INSERT INTO t_sent_sem (K, X)"), QStringLiteral("(?, ?)"), {{1, 5}, {2, 6}});
        QCOMPARE(sem, std::vector<qint64>({0, 0}));
        QCOMPARE(c.valor(QStringLiteral("SELECT SUM(X) FROM t_sent_sem")).value(), QStringLiteral("11"));

        // A table the catalogue does not show (temporary): row by row, each key still right.
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_sent_temp (ID INT AUTO_INCREMENT PRIMARY KEY, X INT)"));
        const std::vector<qint64> temp =
            c.inserirLinhas(QStringLiteral("INSERT INTO t_sent_temp (X)"), QStringLiteral("(?)"), {{7}, {8}});
        QCOMPARE(temp, std::vector<qint64>({1, 2}));
        c.executar(QStringLiteral("DROP TEMPORARY TABLE t_sent_temp"));
    }

    // Wide rows, far past what one statement sends directly, still go 500 to a
    // statement with their keys, prepared once; a value too big for a column is
    // refused whole, and the same rows go right after.
    void linhasLargasNumaInsercao_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("comandos");
        QTest::newRow("500") << 500 << 1;
        QTest::newRow("1000") << 1000 << 2;
        QTest::newRow("620") << 620 << 3; // 500, 100 and 20
    }
    void linhasLargasNumaInsercao()
    {
        QFETCH(int, linhas);
        QFETCH(int, comandos);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_sent_larga (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                  "N INT, A VARCHAR(40), B VARCHAR(40), C VARCHAR(40), D VARCHAR(40), "
                                  "V DECIMAL(15,2), W DECIMAL(15,2), DT DATE, SIT_REG CHAR(1))"));
        c.executar(QStringLiteral("DELETE FROM t_sent_larga"));
        const QString insercao = QStringLiteral("INSERT INTO t_sent_larga (N, A, B, C, D, V, W, DT, SIT_REG)");
        const QString linha = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        const auto lote = [&](int base, const QString &a) {
            std::vector<Parametros> l;
            for (int i = 0; i < linhas; ++i)
                l.push_back({base + i, a, QStringLiteral("SEGUNDO TEXTO %1").arg(i), QStringLiteral("TERCEIRO"),
                             QStringLiteral("QUARTO TEXTO DA LINHA"), QStringLiteral("%1.%2").arg(i).arg(i % 100, 2, 10,
                                                                                                      QLatin1Char('0')),
                             QStringLiteral("0.01"), QStringLiteral("2024-01-25")});
            return l;
        };
        // Met once, then prepared: from here on each batch only runs.
        c.inserirLinhas(insercao, linha, lote(0, QStringLiteral("PRIMEIRO")));
        c.inserirLinhas(insercao, linha, lote(0, QStringLiteral("PRIMEIRO")));
        Medida medir(c);
        std::vector<qint64> chaves;
        const Contadores k = medir([&] { chaves = c.inserirLinhas(insercao, linha, lote(100000, QStringLiteral("PRIMEIRO"))); });
        QCOMPARE(k.comandos, comandos);
        QCOMPARE(k.preparos, 0);
        QCOMPARE(chaves.size(), size_t(linhas));
        QCOMPARE(c.ultimoId(), chaves.back());
        for (int i : {0, linhas / 2, linhas - 1})
            QCOMPARE(c.valor(QStringLiteral("SELECT CONCAT(N, '|', B, '|', V) FROM t_sent_larga WHERE ID = ?"),
                             {chaves[size_t(i)]})
                         .value(),
                     QStringLiteral("%1|SEGUNDO TEXTO %2|%2.%3").arg(100000 + i).arg(i).arg(i % 100, 2, 10,
                                                                                         QLatin1Char('0')));
        {
            Transacao t(c);
            QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                     c.inserirLinhas(insercao, linha, lote(200000, QString(41, QLatin1Char('X')))));
        }
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_larga WHERE N >= 200000")).value(),
                 QStringLiteral("0"));
        QCOMPARE(c.inserirLinhas(insercao, linha, lote(200000, QStringLiteral("DE NOVO"))).size(), size_t(linhas));
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_sent_larga WHERE N >= 200000")).value(),
                 QString::number(linhas));
        c.executar(QStringLiteral("DROP TABLE t_sent_larga"));
    }
};

ARV_TEST_MAIN(tst_Sentencas)
#include "tst_sentencas.moc"
