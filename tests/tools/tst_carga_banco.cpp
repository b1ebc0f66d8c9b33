// The loader of db/: statement splitting, file order and names, the record of
// applied files (a schema file once, a changed seed again, a changed schema file
// refused), the lock that keeps two upgrades of one database apart, and the
// project's own files: each applies on an empty database, applying all of them
// again changes nothing, and every table they make has a primary key.
#include "teste_main.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "modelo_teste.h"
#include "tools/carga_banco.h"
#include "tools/comandos_sql.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using namespace arv;
using namespace Qt::StringLiterals;

namespace {

// A db/ folder of the test's own.
class PastaDb {
public:
    QString caminho() const { return dir_.path(); }
    void escrever(const QString &relativo, const QByteArray &texto)
    {
        const QString c = dir_.filePath(relativo);
        QDir().mkpath(QFileInfo(c).path());
        QFile f(c);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    void apagar(const QString &relativo) { QFile::remove(dir_.filePath(relativo)); }

private:
    QTemporaryDir dir_;
};

QStringList nomes(const std::vector<carga::Arquivo> &arquivos)
{
    QStringList r;
    for (const carga::Arquivo &a : arquivos)
        r << a.rotulo();
    return r;
}

QString valor(const QString &banco, const QString &sql)
{
    carga::Carga c(teste::servidorTeste());
    db::Conexao b = c.conectar(banco);
    return b.valor(sql).value_or(QStringLiteral("NULL"));
}

// Checksums of every table of the databases but the record of applied files.
QStringList somas(const QStringList &bancos)
{
    carga::Carga c(teste::servidorTeste());
    db::Conexao b = c.conectar(QString());
    QStringList tabelas;
    for (const QString &banco : bancos) {
        const db::Resultado r = b.consultar(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE "
                                                           "TABLE_SCHEMA = ? AND TABLE_NAME <> 'arv_migracao' ORDER BY 1"),
                                            {banco});
        for (int i = 0; i < r.linhas(); ++i)
            tabelas << u'`' + banco + QStringLiteral("`.`") + r[i].texto(u"TABLE_NAME") + u'`';
    }
    const QHash<QString, QString> somas = teste::somasDasTabelas(b, tabelas);
    QStringList s;
    for (auto it = somas.cbegin(); it != somas.cend(); ++it)
        s << it.key() + u'=' + it.value();
    s.sort();
    return s;
}

// Brings the database of every key (its name after the prefix) up to every file
// of the project, the keys side by side: each database has its own upgrade, and
// most of the time goes in waiting for the server's answers. The first refusal;
// empty when every key went through.
QString atualizarTodas(const QString &prefixo)
{
    QMutex guarda;
    QString erro;
    std::vector<std::thread> linhas;
    for (const QString &chave : teste::chavesTeste())
        linhas.emplace_back([&, chave] {
            try {
                carga::Carga c(teste::servidorTeste());
                c.atualizar(carga::nomeBancoPadrao(chave, prefixo), chave, carga::arquivos(teste::pastaDb(), chave, true));
            } catch (const std::exception &e) {
                const QMutexLocker l(&guarda);
                if (erro.isEmpty())
                    erro = QString::fromUtf8(e.what());
            }
        });
    for (std::thread &t : linhas)
        t.join();
    return erro;
}

// The loader's refusal as its message says it; empty when it went through.
template <typename F>
QString recusa(F &&f)
{
    try {
        f();
    } catch (const carga::ErroCarga &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class tst_CargaBanco : public QObject {
    Q_OBJECT

    // Scratch databases inside this executable's own name space.
    QString banco(const QString &nome) const { return teste::BancoTeste::atual().prefixo() + nome; }

    void apagarRascunhos()
    {
        carga::Carga c(teste::servidorTeste());
        db::Conexao b = c.conectar(QString());
        const db::Resultado r = b.consultar(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                                                           "WHERE SCHEMA_NAME LIKE ?"),
                                            {teste::BancoTeste::atual().prefixo() + QStringLiteral("x\\_%")});
        for (int i = 0; i < r.linhas(); ++i)
            c.apagar(r[i].texto(u"SCHEMA_NAME"));
    }

private Q_SLOTS:
    void initTestCase() { apagarRascunhos(); }
    void cleanupTestCase() { apagarRascunhos(); }

    void separacao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("comandos");
        QTest::newRow("plain") << "SELECT 1; SELECT 2;" << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("last without mark") << "SELECT 1;\nSELECT 2" << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("marks in quotes") << "INSERT INTO t VALUES ('a;b', \"c;d\", 'it''s;');"
                                         << QStringList{"INSERT INTO t VALUES ('a;b', \"c;d\", 'it''s;')"};
        QTest::newRow("escaped quote") << "SELECT 'a\\';b';" << QStringList{"SELECT 'a\\';b'"};
        QTest::newRow("comments") << "-- one; two\nSELECT 1; # three; four\n/* five; six */ SELECT 2;"
                                  << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("delimiter") << "CREATE TABLE t (a INT);\nDELIMITER //\nCREATE TRIGGER g BEFORE INSERT ON t FOR "
                                      "EACH ROW BEGIN SET NEW.a = 1; SET NEW.a = 2; END//\nDELIMITER ;\nSELECT 3;"
                                   << QStringList{"CREATE TABLE t (a INT)",
                                                  "CREATE TRIGGER g BEFORE INSERT ON t FOR EACH ROW BEGIN SET NEW.a = 1; "
                                                  "SET NEW.a = 2; END",
                                                  "SELECT 3"};
        QTest::newRow("word delimiter inside a statement")
            << "SELECT 'DELIMITER x';" << QStringList{"SELECT 'DELIMITER x'"};
    }
    void separacao()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, comandos);
        QCOMPARE(carga::separarComandos(sql), comandos);
    }

    void ordemENomes()
    {
        PastaDb db;
        db.escrever(u"demo/k/0100_demo.sql"_s, "SELECT 1;");
        db.escrever(u"seed/k/0200_b.sql"_s, "SELECT 1;");
        db.escrever(u"seed/k/0100_a.sql"_s, "SELECT 1;");
        db.escrever(u"schema/k/1350_z.sql"_s, "SELECT 1;");
        db.escrever(u"schema/k/0900_y.sql"_s, "SELECT 1;");
        db.escrever(u"schema/k/README.txt"_s, "not SQL");
        db.escrever(u"schema/j/0100_x.sql"_s, "SELECT 1;");
        QCOMPARE(carga::chaves(db.caminho()), (QStringList{"j", "k"}));
        QCOMPARE(nomes(carga::arquivos(db.caminho(), u"k"_s, false)),
                 (QStringList{"schema/k/0900_y.sql", "schema/k/1350_z.sql", "seed/k/0100_a.sql", "seed/k/0200_b.sql"}));
        QCOMPARE(nomes(carga::arquivos(db.caminho(), u"k"_s, true)).last(), u"demo/k/0100_demo.sql"_s);

        // Line ends do not change a file's checksum (a checkout on Windows).
        db.escrever(u"schema/j/0200_crlf.sql"_s, "SELECT 1;\r\nSELECT 2;\r\n");
        db.escrever(u"schema/j/0300_lf.sql"_s, "SELECT 1;\nSELECT 2;\n");
        const auto j = carga::arquivos(db.caminho(), u"j"_s, false);
        QCOMPARE(j[1].soma, j[2].soma);

        db.escrever(u"schema/k/contas.sql"_s, "SELECT 1;");
        QVERIFY_THROWS_EXCEPTION(carga::ErroCarga, carga::arquivos(db.caminho(), u"k"_s, false));
    }

    void registroDosAplicados()
    {
        PastaDb db;
        db.escrever(u"schema/k/0100_t.sql"_s,
                    "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(10));");
        db.escrever(u"seed/k/0100_t.sql"_s, "INSERT INTO T (ID, NOME) VALUES (1, 'UM') "
                                             "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME);");
        db.escrever(u"seed/k/0200_t.sql"_s, "UPDATE T SET NOME = 'UNO' WHERE ID = 1;");
        db.escrever(u"demo/k/0100_t.sql"_s, "INSERT IGNORE INTO T (ID, NOME) VALUES (9, 'DEMO');");
        const QString b = banco(u"x_registro"_s);
        QStringList avisos;
        carga::Carga c(teste::servidorTeste(), [&](const QString &a) { avisos << a; });
        auto arquivos = [&] { return carga::arquivos(db.caminho(), u"k"_s, false); };

        QVERIFY(!c.planejar(b, u"k"_s, arquivos()).bancoExiste);
        QCOMPARE(c.atualizar(b, u"k"_s, arquivos()), 3);
        QCOMPARE(valor(b, u"SELECT GROUP_CONCAT(ID, NOME) FROM T"_s), u"1UNO"_s);
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM ARV_MIGRACAO WHERE CHAVE = 'k'"_s), u"3"_s);
        QVERIFY(c.planejar(b, u"k"_s, arquivos()).emDia());
        QCOMPARE(c.atualizar(b, u"k"_s, arquivos()), 0);

        // The demo only when asked.
        QCOMPARE(c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, true)), 1);
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM T"_s), u"2"_s);

        // A new schema file, even one numbered before those applied, runs once.
        db.escrever(u"schema/k/0050_u.sql"_s, "ALTER TABLE T ADD COLUMN IF NOT EXISTS CIDADE VARCHAR(20);");
        avisos.clear();
        QCOMPARE(c.atualizar(b, u"k"_s, arquivos()), 1);
        QCOMPARE(avisos, QStringList{b + u": applied schema/k/0050_u.sql"_s});

        // A changed seed file runs again, and every seed file after it, so the
        // later file keeps the last word on the row they share.
        db.escrever(u"seed/k/0100_t.sql"_s, "INSERT INTO T (ID, NOME) VALUES (1, 'UM'), (2, 'DOIS') "
                                             "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME);");
        avisos.clear();
        QCOMPARE(c.atualizar(b, u"k"_s, arquivos()), 2);
        QCOMPARE(avisos, (QStringList{b + u": applied seed/k/0100_t.sql"_s, b + u": applied seed/k/0200_t.sql"_s}));
        QCOMPARE(valor(b, u"SELECT GROUP_CONCAT(ID, NOME ORDER BY ID) FROM T"_s), u"1UNO,2DOIS,9DEMO"_s);

        // A schema file edited after it was applied is refused, never run again.
        db.escrever(u"schema/k/0100_t.sql"_s,
                    "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(30));");
        const carga::Plano p = c.planejar(b, u"k"_s, arquivos());
        QCOMPARE(p.conflitos.size(), 1);
        QVERIFY2(p.conflitos[0].startsWith(u"db/schema/k/0100_t.sql changed after it was applied"_s),
                 qPrintable(p.conflitos[0]));
        const QString mudou = recusa([&] { c.atualizar(b, u"k"_s, arquivos()); });
        QVERIFY2(mudou.contains(u"0100_t.sql changed after it was applied"_s), qPrintable(mudou));
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM T"_s), u"3"_s);

        // So is a database that had a schema file this version does not know.
        db.escrever(u"schema/k/0100_t.sql"_s,
                    "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(10));");
        db.apagar(u"schema/k/0050_u.sql"_s);
        QCOMPARE(c.planejar(b, u"k"_s, arquivos()).conflitos.size(), 1);
        QVERIFY(c.planejar(b, u"k"_s, arquivos()).conflitos[0].contains(u"0050_u.sql was applied"_s));

        // A throw-away database is built again instead.
        QCOMPARE(c.atualizar(b, u"k"_s, arquivos(), carga::SeMudou::Recriar), 3);
        QCOMPARE(valor(b, u"SELECT GROUP_CONCAT(ID, NOME ORDER BY ID) FROM T"_s), u"1UNO,2DOIS"_s);
        QVERIFY(c.planejar(b, u"k"_s, arquivos()).emDia());
    }

    void falhaNaoRegistra()
    {
        PastaDb db;
        db.escrever(u"schema/k/0100_t.sql"_s, "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, "
                                               "NOME VARCHAR(3));\nINSERT INTO NAO_EXISTE VALUES (1);");
        const QString b = banco(u"x_falha"_s);
        carga::Carga c(teste::servidorTeste());
        const QString falhou = recusa([&] { c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)); });
        QVERIFY2(falhou.contains(u"db/schema/k/0100_t.sql, statement 2:"_s), qPrintable(falhou));
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM ARV_MIGRACAO"_s), u"0"_s);

        // Mended, it runs whole: every statement may run again.
        db.escrever(u"schema/k/0100_t.sql"_s,
                    "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(3));");
        QCOMPARE(c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)), 1);

        // INSERT IGNORE skips rows already there, never a value it would cut.
        db.escrever(u"seed/k/0100_t.sql"_s, "INSERT IGNORE INTO T (ID, NOME) VALUES (1, 'ABCDEF');");
        const QString cortou = recusa([&] { c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)); });
        QVERIFY2(cortou.contains(u"seed/k/0100_t.sql, statement 1"_s), qPrintable(cortou));
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM T"_s), u"0"_s); // the seed file's rows go back with it
        db.escrever(u"seed/k/0100_t.sql"_s, "INSERT IGNORE INTO T (ID, NOME) VALUES (1, 'ABC');");
        QCOMPARE(c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)), 1);
        QCOMPARE(c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)), 0);
    }

    // The upgrade tool refusing a company's database whose schema file was edited
    // advises what fits a database that holds data, never the demo server's reset.
    void conflitoNumBancoDeEmpresa()
    {
        PastaDb db;
        db.escrever(u"schema/arventis/0100_t.sql"_s, "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY);");
        QTemporaryDir casa;
        const db::EstadoIni s = teste::servidorTeste();
        db::ParametrosIni ini;
        ini.servidor = s.servidor;
        ini.porta = s.porta;
        ini.usuario = s.usuario;
        ini.senha = s.senha;
        ini.prefixoBanco = banco(u"x_empresa_"_s);
        QVERIFY(db::escreverArquivosIni(casa.path(), ini));
        auto atualizar = [&](QString *erros) {
            QProcess p;
            p.start(arv::teste::executavelDoBuild(ARVENTIS_DB), {u"upgrade"_s, u"--home"_s, casa.path(), u"--db"_s, db.caminho()});
            p.waitForFinished(120000);
            *erros = QString::fromUtf8(p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QString erros;
        QCOMPARE(atualizar(&erros), 0);
        db.escrever(u"schema/arventis/0100_t.sql"_s,
                    "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY, NOME CHAR(1));");
        QCOMPARE(atualizar(&erros), 1);
        QVERIFY2(erros.contains(u"0100_t.sql changed after it was applied"_s), qPrintable(erros));
        QVERIFY2(erros.contains(u"Its data is kept: upgrade it with the version of the program that applied its "
                                "files, or have those files put back as they were."_s),
                 qPrintable(erros));
        QVERIFY2(!erros.contains(u"reset"_s), qPrintable(erros));
    }

    // A server user that may not give the right to read the routines (the suite's
    // own, which has rights on its databases only) gets back the statement a
    // database administrator runs, with the server's reason.
    void leituraDasRotinasSemDireitoDeDar()
    {
        carga::Carga c(teste::servidorTeste());
        const QString falta = c.darLeituraDasRotinas(u"arventis'x"_s);
        QVERIFY2(falta.startsWith(u"GRANT SELECT ON mysql.proc TO 'arventis\\'x'@'<host>' ("_s), qPrintable(falta));
        QVERIFY2(falta.contains(u"denied"_s, Qt::CaseInsensitive), qPrintable(falta));
    }

    // The upgrade tool that cannot connect says why: the driver's words for a
    // refused password, and a plain word for a driver never registered.
    void conexaoRecusadaDizPorque_data()
    {
        QTest::addColumn<bool>("senhaErrada");
        QTest::addColumn<bool>("semDriver");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("wrong password") << true << false << u"Access denied"_s;
        QTest::newRow("driver not registered") << false << true << u"the ODBC driver is not registered"_s;
    }
    void conexaoRecusadaDizPorque()
    {
        QFETCH(bool, senhaErrada);
        QFETCH(bool, semDriver);
        QFETCH(QString, motivo);
        QTemporaryDir casa, odbcVazio;
        const db::EstadoIni s = teste::servidorTeste();
        db::ParametrosIni ini;
        ini.servidor = s.servidor;
        ini.porta = s.porta;
        ini.usuario = s.usuario;
        ini.senha = senhaErrada ? s.senha + u"-errada"_s : s.senha;
        ini.prefixoBanco = banco(u"x_recusa_"_s);
        QVERIFY(db::escreverArquivosIni(casa.path(), ini));
        QProcess p;
        if (semDriver) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"ODBCSYSINI"_s, odbcVazio.path());
            p.setProcessEnvironment(env);
        }
        p.start(arv::teste::executavelDoBuild(ARVENTIS_DB), {u"upgrade"_s, u"--home"_s, casa.path()});
        QVERIFY(p.waitForFinished(120000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(erros.contains(u"cannot connect to the database server"_s), qPrintable(erros));
        QVERIFY2(erros.contains(motivo), qPrintable(erros));
    }

    // Every file of the project applies on empty databases, and every statement
    // of it can run again: applying them all a second time changes no row.
    void arquivosDoProjetoSaoRepetiveis()
    {
        carga::Carga c(teste::servidorTeste());
        const QString prefixo = banco(u"x_projeto_"_s);
        QStringList bancos;
        for (const QString &chave : teste::chavesTeste())
            bancos << carga::nomeBancoPadrao(chave, prefixo);
        QCOMPARE(atualizarTodas(prefixo), QString());
        const QStringList antes = somas(bancos);
        QVERIFY(antes.size() > 100);
        for (const QString &b : bancos)
            c.conectar(b).executar(u"DELETE FROM ARV_MIGRACAO"_s);
        QCOMPARE(atualizarTodas(prefixo), QString());
        QCOMPARE(somas(bancos), antes);

        // Every table has a primary key: a cluster replicates rows by it, and one
        // set to require it refuses the upgrade otherwise.
        db::Conexao b = c.conectar(QString());
        QStringList semChave;
        for (const QString &banco : bancos)
            for (const db::Linha &l : b.consultar(
                     u"SELECT T.TABLE_NAME FROM information_schema.TABLES T WHERE T.TABLE_SCHEMA = ? "
                     "AND T.TABLE_TYPE = 'BASE TABLE' AND NOT EXISTS (SELECT 1 FROM information_schema.TABLE_CONSTRAINTS K "
                     "WHERE K.TABLE_SCHEMA = T.TABLE_SCHEMA AND K.TABLE_NAME = T.TABLE_NAME "
                     "AND K.CONSTRAINT_TYPE = 'PRIMARY KEY') ORDER BY 1"_s,
                     {banco}))
                semChave << banco + u'.' + l.texto(u"TABLE_NAME");
        QCOMPARE(semChave, QStringList());
    }

    // An upgrade through another node holds the database's lock: this one waits,
    // and gives up without applying a file when the other does not finish. A lock
    // its holder stopped renewing long ago was left by an upgrade that died: the
    // next upgrade takes it over, applies the files and gives it back.
    void travaDeOutraAtualizacao()
    {
        PastaDb db;
        db.escrever(u"schema/k/0100_t.sql"_s, "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY);");
        const QString b = banco(u"x_trava"_s);
        carga::Carga c(teste::servidorTeste());
        c.conectar(QString()).executar(u"CREATE DATABASE IF NOT EXISTS `"_s + b + u'`');
        {
            db::Conexao outro = c.conectar(b);
            carga::TravaCarga trava(outro, b, 5, {});
        } // created and given back
        db::Conexao outroNo = c.conectar(b);
        outroNo.executar(u"UPDATE ARV_MIGRACAO_TRAVA SET DONO = 'outro-no', RENOVADA = NOW() WHERE ID = 1"_s);

        c.definirEsperaTrava(1);
        const QString esperou = recusa([&] { c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)); });
        QVERIFY2(esperou.startsWith(b + u": another upgrade of this database (outro-no, "_s), qPrintable(esperou));
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                          "AND TABLE_NAME = 't'"_s),
                 u"0"_s);

        outroNo.executar(u"UPDATE ARV_MIGRACAO_TRAVA SET RENOVADA = NOW() - INTERVAL 11 MINUTE WHERE ID = 1"_s);
        QCOMPARE(c.atualizar(b, u"k"_s, carga::arquivos(db.caminho(), u"k"_s, false)), 1);
        QCOMPARE(valor(b, u"SELECT CONCAT(IFNULL(DONO, '-'), IFNULL(RENOVADA, '-')) FROM ARV_MIGRACAO_TRAVA"_s), u"--"_s);
    }

    // Two upgrades of one database started at once: the files are applied once.
    void duasAtualizacoesAoMesmoTempo()
    {
        PastaDb db;
        db.escrever(u"schema/k/0100_t.sql"_s, "CREATE TABLE IF NOT EXISTS T (ID INT NOT NULL PRIMARY KEY);");
        db.escrever(u"seed/k/0100_t.sql"_s, "INSERT INTO T (ID) SELECT COALESCE(MAX(ID), 0) + 1 FROM T;");
        const QString b = banco(u"x_juntas"_s);
        std::atomic<int> aplicados{0};
        std::latch largada(2);
        auto atualizar = [&] {
            carga::Carga c(teste::servidorTeste());
            const auto arquivos = carga::arquivos(db.caminho(), u"k"_s, false);
            largada.arrive_and_wait();
            aplicados += c.atualizar(b, u"k"_s, arquivos);
        };
        std::thread um(atualizar), outro(atualizar);
        um.join();
        outro.join();
        QCOMPARE(aplicados.load(), 2);
        QCOMPARE(valor(b, u"SELECT COUNT(*) FROM T"_s), u"1"_s);
    }

    // Screens seed their procedures and steps in files of their own; a number two
    // files both write would leave only the later file's meaning, and the earlier
    // screen would lose its action.
    void passosEProcedimentosSemeadosUmaVez()
    {
        const QRegularExpression insercao(
            u"INSERT INTO (arventis_doc_pse_processo|arventis_doc_ast_procedimento)\\s*\\(\\s*(\\w+)[^)]*\\)\\s*VALUES(.*?);"_s,
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression linha(u"\\(\\s*(\\d+)\\s*,"_s);
        QHash<QString, QString> donos;
        QStringList repetidos;
        for (const carga::Arquivo &a : carga::arquivos(teste::pastaDb(), u"arventis_doc"_s, true)) {
            for (auto m = insercao.globalMatch(a.texto); m.hasNext();) {
                const auto i = m.next();
                const QString primeira = i.captured(2).toUpper();
                if (primeira != u"PSE"_s && primeira != u"PRC"_s)
                    continue;
                for (auto l = linha.globalMatch(i.captured(3)); l.hasNext();) {
                    const QString chave = i.captured(1).toLower() + u' ' + l.next().captured(1);
                    const QString dono = donos.value(chave);
                    if (!dono.isEmpty() && dono != a.rotulo())
                        repetidos << chave + u": "_s + dono + u", "_s + a.rotulo();
                    donos.insert(chave, a.rotulo());
                }
            }
        }
        QVERIFY(donos.size() > 50);
        QVERIFY2(repetidos.isEmpty(), qPrintable(repetidos.join(u"; "_s)));
    }
};

ARV_TEST_MAIN(tst_CargaBanco)
#include "tst_carga_banco.moc"
