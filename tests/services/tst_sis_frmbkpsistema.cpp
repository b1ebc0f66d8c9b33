/*
 * Drives the backup screen through its buttons and checks the file it leaves, the messages it
 * shows and the command line it builds. Several tests put a shell script in place of the dump
 * program, so success, failure, a long run and arguments can be examined without a server; the
 * last three run the real program and, in two of them, load the dump into a second database and
 * compare the two. The screen reaches the tests through shared state: the program path in
 * QSettings, the scripted folder choice, and the connection files found through ARVENTIS_HOME.
 * init() prepares fresh folders with an older backup in place, and cleanup() removes screens,
 * running dumps and the program setting, so each test starts from the same point.
 */
#include "core/db/configuracao_ini.h"
#include "core/db/conexao.h"
#include "services/execucao_dump.h"
#include "services/sis_frmbkpsistema.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

#include "core/ui/grade.h"

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Answers the folder dialog with a folder set by the test.
class PastaRoteirizada final : public servicos::EscolhaPasta {
public:
    // The parent and the text passed in are ignored. An empty `pasta` plays a dialog the user gave
    // up.
    QString escolher(QWidget *, const QString &) override { return pasta; }
    QString pasta;
};

// A file that cannot be opened reads as empty, the same as an empty file; tests that need the
// difference ask QFileInfo::exists().
QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY returns from this function alone: the test is marked as failed, but its caller
// carries on with the next line.
void gravar(const QString &caminho, const QByteArray &texto)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
}

// Text of the action as the CMBSEL list shows it. Choosing it sets the screen's step (PSE) to
// 2040, the one that makes a backup.
const QString kAcao = u"BACKUP DO BANCO DE DADOS"_s;

// What a database holds, as text to compare: its tables with their row counts,
// its routines, triggers and events with what defines them.
struct Conteudo {
    QStringList tabelas;
    QStringList rotinas;
    QStringList gatilhos;
    QStringList eventos;
};

// Runs a query with the database name as its one parameter and collects one text per row. The
// query must name its result X, and its ORDER BY matters, since the lists are later compared
// position by position.
QStringList coluna(db::Conexao &c, const QString &sql, const QString &banco)
{
    QStringList r;
    for (const db::Linha &l : c.consultar(sql, {banco}))
        r << l.texto(u"X");
    return r;
}

Conteudo conteudoDe(db::Conexao &c, const QString &banco)
{
    Conteudo d;
    // CONCAT_WS leaves out NULL arguments together with their separator, so a row is one line of
    // the parts that have a value. The table type is included so that a view restored as a table
    // would show as a difference.
    const QStringList nomes = coluna(
        c, u"SELECT CONCAT_WS('|', TABLE_NAME, TABLE_TYPE) AS X FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
           "ORDER BY TABLE_NAME"_s,
        banco);
    for (const QString &n : nomes) {
        // The part before the first bar is the name, and the row count is added at the end:
        // "clientes|BASE TABLE" is counted as `clientes` and, with 3 rows, kept as "clientes|BASE
        // TABLE|3". Identifiers cannot be bound as parameters, hence the quoting; a backquote
        // within a table name is doubled.
        const QString tabela = n.section(u'|', 0, 0);
        // Names read from the server itself, quoted as identifiers.
        const QString contagem = c.valor(u"SELECT COUNT(*) FROM `"_s + banco + u"`.`"_s
                                         + QString(tabela).replace(u'`', u"``"_s) + u'`')
                                     .value_or(QString());
        d.tabelas << n + u'|' + contagem;
    }
    // The body, the security type and the data access are compared along with the name, so a
    // routine restored with the right name but a changed definition is noticed. IFNULL covers
    // procedures, which have no return type.
    d.rotinas = coluna(c,
                       u"SELECT CONCAT_WS('|', ROUTINE_TYPE, ROUTINE_NAME, ROUTINE_DEFINITION, SECURITY_TYPE, "
                       "SQL_DATA_ACCESS, IFNULL(DTD_IDENTIFIER, '')) AS X FROM information_schema.ROUTINES "
                       "WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_NAME"_s,
                       banco);
    d.gatilhos = coluna(c,
                        u"SELECT CONCAT_WS('|', TRIGGER_NAME, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, ACTION_TIMING, "
                        "ACTION_STATEMENT) AS X FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                        "ORDER BY TRIGGER_NAME"_s,
                        banco);
    // STATUS is part of the text, so an event that was disabled has to come back disabled.
    d.eventos = coluna(c,
                       u"SELECT CONCAT_WS('|', EVENT_NAME, EVENT_DEFINITION, STATUS, INTERVAL_VALUE, INTERVAL_FIELD) "
                       "AS X FROM information_schema.EVENTS WHERE EVENT_SCHEMA = ? ORDER BY EVENT_NAME"_s,
                       banco);
    return d;
}

// Both kinds of quote, a backslash, a semicolon, a comment start and accented letters in one
// value: a slip in escaping or in the character set, on dumping or on loading, would change it or
// break the statement.
const QString kTextoDificil = u"D'Ávila \"Zé\" \\ Ação; -- ç"_s;

// Runs statements on the suite's server as its administrator (this system user
// over the server's socket, as the scripts sign in); what the client said when it failed.
QString comoAdministrador(const QString &sql)
{
    // getpwuid() gives null when the system user has no entry; root is then the name used to sign
    // in.
    const passwd *eu = getpwuid(geteuid());
    QProcess p;
    // The client's errors are joined to its output, so the one readAll() below returns both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"mariadb"_s, {u"--no-defaults"_s, u"--protocol=socket"_s,
                            u"--socket="_s + teste::pastaFontes() + u"/.local/db/test/mysqld.sock"_s,
                            u"-u"_s + QString::fromLocal8Bit(eu ? eu->pw_name : "root"), u"-e"_s, sql});
    // waitForFinished() is false when the client never started as well as when a minute ran out,
    // so the process is killed and waited for before its output is read. The statement is always
    // added to the text, which keeps a failure from looking like the empty string of success even
    // when the client said nothing.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAll()) + u" ("_s + sql + u')';
    }
    return {};
}

// Loads a dump into a database with the MariaDB client, as the given account.
QString carregarDump(const QString &arquivo, const db::EstadoIni &conta, const QString &banco)
{
    // Holds the option file with the password and is deleted with it on each return, after the
    // client has ended or failed.
    QTemporaryDir pasta;
    const QString opcoes = pasta.filePath(u"cliente.cnf"_s);
    // Written by the same function the backup uses, so the password is escaped the same way for
    // the load.
    gravar(opcoes, servicos::ExecucaoDump::textoOpcoes(conta.senha));
    QString cliente = QStandardPaths::findExecutable(u"mariadb"_s);
    if (cliente.isEmpty())
        cliente = QStandardPaths::findExecutable(u"mysql"_s);
    // A missing client is returned as an error text and not skipped, so the calling test fails
    // with a readable reason.
    if (cliente.isEmpty())
        return u"no MariaDB client"_s;
    QProcess carga;
    carga.setStandardInputFile(arquivo);
    // MariaDB programs accept --defaults-extra-file only as the first argument. The database at
    // the end is the one the statements of the dump run in, read from standard input.
    carga.start(cliente, {u"--defaults-extra-file="_s + opcoes, u"--host="_s + conta.servidor,
                          u"--port="_s + conta.porta, u"--user="_s + conta.usuario, banco});
    // Allows five minutes. The exit code is added to the text, so the result is not empty even if
    // the client printed nothing.
    if (!carga.waitForFinished(300000) || carga.exitStatus() != QProcess::NormalExit || carga.exitCode() != 0)
        return QString::fromUtf8(carga.readAllStandardError()) + u" (exit "_s + QString::number(carga.exitCode())
            + u')';
    return {};
}

} // namespace

// Each private slot is one test, apart from the four that Qt Test calls around them and the _data
// slot that feeds rows to its namesake. The helpers above the slots rely on init() having made the
// two folders.
class tst_SisFrmBkpSistema : public QObject {
    Q_OBJECT

private:
    // Given to the screen by each opening, so it has to outlive the screens; being a member, it
    // does.
    db::Sessao sessao_;
    // Installed by address for the whole run. A test changes `pasta` just before clicking Dir1,
    // and that click reads it.
    PastaRoteirizada escolha_;
    // Takes the place of the user's own settings folder, so the program path stored by a test does
    // not reach the real settings.
    QTemporaryDir configuracao_;
    std::unique_ptr<QTemporaryDir> trabalho_; // the stand-in and what it records
    std::unique_ptr<QTemporaryDir> destino_;  // the folder the backup goes to

    QString registro(const QString &nome) const { return trabalho_->filePath(nome); }
    // The screen chooses this file name itself; the user picks the folder alone.
    QString arquivoBackup() const { return destino_->filePath(u"Vazovezidod.evo"_s); }

    // A stand-in dump program: records its arguments, a copy and the mode of its
    // option file, then does what `acao` says (shell text).
    void instalarSubstituto(const QString &acao)
    {
        // The script and what it records lie in trabalho_, apart from destino_, so the tests can
        // list the backup folder and expect a single file there.
        const QString script = registro(u"dump.sh"_s);
        // The script writes one argument per line to `args`. For the argument that names the
        // option file it cuts the prefix, so "--defaults-extra-file=/tmp/a" leaves /tmp/a, then
        // copies that file and writes its mode in octal. This has to happen while the script runs,
        // because the option file is gone once the backup ends. `acao` comes last and so decides
        // the output and the exit code.
        const QString texto = u"#!/bin/sh\n"
                              "printf '%s\\n' \"$@\" > '"_s
            + registro(u"args"_s)
            + u"'\n"
              "for a in \"$@\"; do case \"$a\" in --defaults-extra-file=*) f=\"${a#--defaults-extra-file=}\";"
              " cp \"$f\" '"_s
            + registro(u"opcoes"_s) + u"'; stat -c %a \"$f\" > '"_s + registro(u"modo"_s)
            + u"';; esac; done\n"_s + acao + u"\n"_s;
        gravar(script, texto.toUtf8());
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The screen's backup looks up its program under this key; cleanup() removes it, so the
        // next test starts with the default program.
        QSettings().setValue(servicos::kChaveProgramaDump, script);
    }

    // The last line break is cut off first, otherwise last() would be an empty text and not the
    // last argument. When the program never ran, the list holds one empty text.
    QStringList argumentosVistos() const
    {
        QString t = QString::fromUtf8(conteudo(registro(u"args"_s)));
        if (t.endsWith(u'\n'))
            t.chop(1);
        return t.split(u'\n');
    }

    // The screen as its opener shows it (the tests' navigator does not wait).
    servicos::SIS_FRMBKPSISTEMA *abrir()
    {
        servicos::abrirSisFrmBkpSistema(sessao_, nullptr);
        return qobject_cast<servicos::SIS_FRMBKPSISTEMA *>(svc().navegador.ultima());
    }

    // Brings the screen to the point where "Salvar" can be clicked: action chosen, destino_
    // picked. The folder has to be set before Dir1 is clicked, since the scripted dialog answers
    // during the click.
    servicos::SIS_FRMBKPSISTEMA *abrirPronta()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kAcao);
        escolha_.pasta = destino_->path();
        t->Dir1->click();
        return t;
    }

    // Keeps the event loop running while it polls, which the dump needs to notice the end of its
    // program. The screen must still exist; a test that closes it watches the dump itself. After a
    // minute the test is marked as failed, but the caller goes on.
    static void aguardar(servicos::SIS_FRMBKPSISTEMA *t)
    {
        QTRY_VERIFY_WITH_TIMEOUT(t->dumpEmAndamento() == nullptr, 60000);
    }

    // Reads the connection file again at each call, from the folder ARVENTIS_HOME names at that
    // moment, so the result depends on when it is called.
    static db::EstadoIni conexaoArventis()
    {
        db::lerArquivoIni(db::arquivoDaConexao(u"ARVENTIS"_s));
        return db::estadoIni();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The program's settings store of this executable alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracao_.path());
        // Replaces the folder dialog before any screen opens; a real one would wait for a user.
        servicos::EscolhaPasta::instalar(&escolha_);
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s,
            u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES (2041, 'OUTRO PASSO', 2140, 'E')"_s);
    }

    // Takes back the extra step and the scripted dialog, which must not stay installed once this
    // object is gone.
    void cleanupTestCase()
    {
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s,
                                                  u"DELETE FROM arventis_doc_pse_processo WHERE PSE = 2041"_s);
        servicos::EscolhaPasta::instalar(nullptr);
    }

    // Assigning new folders deletes those of the previous test. The older backup lets a test tell
    // a file that was kept from one that was replaced.
    void init()
    {
        trabalho_ = std::make_unique<QTemporaryDir>();
        destino_ = std::make_unique<QTemporaryDir>();
        gravar(arquivoBackup(), "backup anterior\n");
    }

    void cleanup()
    {
        // The screens are gathered before any is deleted, since deleting changes the list of
        // top-level widgets. A QPointer turns null if its screen goes along with another, and
        // deleting null does nothing.
        QList<QPointer<QWidget>> telas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<servicos::SIS_FRMBKPSISTEMA *>(w))
                telas << w;
        qDeleteAll(telas);
        // A dump belongs to the application and not to its screen, so one left running by a failed
        // test survives the deletion above and has to be ended here, before the next init()
        // deletes its folders.
        for (auto *d : QCoreApplication::instance()->findChildren<servicos::ExecucaoDump *>(Qt::FindDirectChildrenOnly))
            delete d;
        QSettings().remove(servicos::kChaveProgramaDump);
        svc().limpar();
    }

    // Before an action is chosen, the empty grid and the exit button are shown, and the folder
    // frame, "Salvar" and "Cancelar" are hidden.
    void abreSoComSair()
    {
        auto *t = abrir();
        QCOMPARE(t->windowTitle(), u"BACK UP DO SISTEMA"_s);
        QCOMPARE(t->LBLFORMULARIO, u"BACKUP ARVENTIS"_s);
        QCOMPARE(t->rotuloSelecao->text(), u"BACK UP DO SISTEMA"_s);
        QVERIFY(t->BTSAIR->isVisible());
        QVERIFY(!t->BTCancel->isVisible());
        QVERIFY(!t->BTSALVAR->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A OPÇÃO DE BACKUP"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->FRADADOS->isVisible());
        QVERIFY(!t->CMBOPCAO->isVisible());
        QVERIFY(t->CMBSEL->findText(kAcao) >= 0);
        QVERIFY(t->width() <= 1024 && t->height() <= 768);
        QVERIFY(svc().mensagens.vistas().empty());
        teste::retratar(*t, u"backup_inicio"_s);
    }

    void acaoEPastaMostramSalvar()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, kAcao);
        // 2040 is the step of the backup action; the row added by initTestCase() has 2041.
        QCOMPARE(t->PSE, std::optional<qint32>(2040));
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A PASTA OU DIRETORIO"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(!t->GRIDDADOS->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        QVERIFY(t->BTCancel->isVisible());
        QVERIFY(!t->BTSALVAR->isVisible());

        // A dialog given up changes nothing.
        escolha_.pasta.clear();
        t->Dir1->click();
        QVERIFY(!t->BTSALVAR->isVisible());
        QVERIFY(t->LBLBACKUP->text().isEmpty());

        escolha_.pasta = destino_->path();
        t->Dir1->click();
        QCOMPARE(t->LBLBACKUP->text(), QDir::toNativeSeparators(destino_->path()));
        QVERIFY(t->BTSALVAR->isVisible());
        teste::retratar(*t, u"backup_pasta"_s);

        // Cancelling goes back to the start but does not clear the folder: the label still shows
        // the one chosen before.
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->BTSALVAR->isVisible());
        QVERIFY(!t->BTCancel->isVisible());
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->LBLBACKUP->text(), QDir::toNativeSeparators(destino_->path()));
    }

    void sucessoSubstituiOArquivo()
    {
        instalarSubstituto(u"echo 'dump novo'; exit 0"_s);
        auto *t = abrirPronta();
        // Settings of a server of their own, with a password no other argument
        // could hold by chance; the stand-in connects to nothing.
        QTemporaryDir outra;
        // The prefix is joined to the database's own name, so "loja_" must reach the program as
        // "loja_arventis18". The password has a quote, a number sign and a backslash, which all
        // have a meaning of their own in an option file.
        db::ParametrosIni ini;
        ini.servidor = u"banco.loja"_s;
        ini.porta = u"3999"_s;
        ini.usuario = u"copia"_s;
        ini.senha = u"S3nh@ \"x\" #1\\z"_s;
        ini.prefixoBanco = u"loja_"_s;
        QVERIFY(db::escreverArquivosIni(outra.path(), ini));
        const QByteArray casa = qgetenv("ARVENTIS_HOME");
        // The variable is changed only around the click and the test's own reading. Both therefore
        // see the other server, and it is back before the event loop runs again; the backup must
        // have taken its settings during the click.
        qputenv("ARVENTIS_HOME", QFile::encodeName(outra.path()));
        t->BTSALVAR->click();
        const db::EstadoIni e = conexaoArventis();
        qputenv("ARVENTIS_HOME", casa);
        aguardar(t);

        QCOMPARE(conteudo(arquivoBackup()), QByteArray("dump novo\n"));
        QVERIFY(svc().mensagens.vistas().empty());
        // Only the backup is left in the folder: no partial file.
        QCOMPARE(QDir(destino_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Vazovezidod.evo"_s});
        // The screen stays as it was, ready for another backup.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->BTSALVAR->isVisible());

        QCOMPARE(e.senha, ini.senha); // unscrambled as the connection reads it
        const QStringList args = argumentosVistos();
        // Arguments can be read by other users in the process list, so the password must not be
        // part of any of them.
        for (const QString &a : args)
            QVERIFY2(!a.contains(e.senha), qPrintable(a));
        // The option has to come first, or the MariaDB programs reject it.
        QVERIFY(args.value(0).startsWith(u"--defaults-extra-file="_s));
        QVERIFY(args.contains(u"--host=banco.loja"_s));
        QVERIFY(args.contains(u"--port=3999"_s));
        QVERIFY(args.contains(u"--user=copia"_s));
        // Every object of the database, not its tables alone.
        for (const QString &objetos : {u"--routines"_s, u"--events"_s, u"--triggers"_s})
            QVERIFY2(args.contains(objetos), qPrintable(objetos));
        // The configured database, not the connection's name.
        QCOMPARE(args.last(), u"loja_arventis18"_s);

        // The password went through the option file, readable by its owner only, gone now.
        QCOMPARE(conteudo(registro(u"opcoes"_s)), servicos::ExecucaoDump::textoOpcoes(e.senha));
        // Octal 600: the owner reads and writes, nobody else does anything.
        QCOMPARE(conteudo(registro(u"modo"_s)).trimmed(), QByteArray("600"));
        // Cutting the option's prefix from the first argument leaves the path of the option file.
        QVERIFY(!QFileInfo::exists(args.value(0).mid(QStringLiteral("--defaults-extra-file=").size())));
    }

    void falhaMantemOArquivoAnterior()
    {
        // Writes half a dump, then an empty line, the real error and another line to the error
        // output, and ends with 2. The expected message carries code 2 and the first line that is
        // not empty, so "outra" is not shown.
        instalarSubstituto(
            u"echo 'meio dump'; echo '' >&2; echo 'mariadb-dump: Got error: 1045: Access denied' >&2; echo 'outra' >&2; exit 2"_s);
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        aguardar(t);

        QCOMPARE(conteudo(arquivoBackup()), QByteArray("backup anterior\n"));
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"O BACKUP NÃO FOI CONCLUÍDO ,O PROGRAMA DE BACKUP TERMINOU COM O CÓDIGO 2 >> "
                             "mariadb-dump: Got error: 1045: Access denied ,O BACKUP ANTERIOR FOI MANTIDO"_s});
        // The half dump was written somewhere, but nothing of it remains beside the old backup.
        QCOMPARE(QDir(destino_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Vazovezidod.evo"_s});
        const QStringList args = argumentosVistos();
        QVERIFY(!QFileInfo::exists(args.value(0).mid(QStringLiteral("--defaults-extra-file=").size())));
    }

    void segundoSalvarRecusadoEnquantoRoda()
    {
        // exec makes the shell become the sleep, so ending the process ends the wait itself and
        // leaves no child behind.
        instalarSubstituto(u"echo 'parcial'; exec sleep 120"_s);
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        QVERIFY(t->dumpEmAndamento());
        // The arguments file shows that the first program is really running. It is then removed,
        // so if it turns up again a second program was started.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(registro(u"args"_s)), 20000);
        QFile::remove(registro(u"args"_s));
        t->BTSALVAR->click();
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"O BACKUP INICIADO NESTA TELA AINDA ESTÁ EM ANDAMENTO ,AGUARDE O SEU TÉRMINO"_s});
        QVERIFY(!QFileInfo::exists(registro(u"args"_s))); // no second program started
        QCOMPARE(conteudo(arquivoBackup()), QByteArray("backup anterior\n"));

        // Stopped (the program ends): the partial dump goes, the old backup stays.
        delete t->dumpEmAndamento();
        QCOMPARE(QDir(destino_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Vazovezidod.evo"_s});
        QCOMPARE(conteudo(arquivoBackup()), QByteArray("backup anterior\n"));
    }

    void sairNaoInterrompeOBackup()
    {
        // The stand-in waits for the test's word, so the screen is gone before it writes.
        const QString sinal = registro(u"pode"_s);
        instalarSubstituto(u"while [ ! -f '"_s + sinal + u"' ]; do sleep 0.05; done; echo 'dump depois'; exit 0"_s);
        // Held by QPointer because leaving deletes the screen; the test waits for this to turn
        // null before it lets the program write.
        QPointer<servicos::SIS_FRMBKPSISTEMA> t = abrirPronta();
        t->BTSALVAR->click();
        QPointer<servicos::ExecucaoDump> dump = t->dumpEmAndamento();
        QVERIFY(dump);
        t->BTSAIR->click();
        QTRY_VERIFY(t.isNull());
        // The script's test is for the file's existence, so an empty one is enough to release it.
        gravar(sinal, "");
        // The finished dump deletes itself, which is the sign of its end when no screen is left to
        // ask.
        QTRY_VERIFY_WITH_TIMEOUT(dump.isNull(), 60000);
        QCOMPARE(conteudo(arquivoBackup()), QByteArray("dump depois\n"));
        QVERIFY(svc().mensagens.vistas().empty());
    }

    void pastaSemGravacaoDitaAntes()
    {
        instalarSubstituto(u"exit 0"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, kAcao);
        escolha_.pasta = destino_->filePath(u"sumiu"_s);
        t->Dir1->click();
        t->BTSALVAR->click();
        QVERIFY(!t->dumpEmAndamento());
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"A PASTA ESCOLHIDA NÃO PERMITE GRAVAR O BACKUP >> "_s
                             + QDir::toNativeSeparators(destino_->filePath(u"sumiu"_s)) + u" ,ESCOLHA OUTRA PASTA"_s});
        QVERIFY(!QFileInfo::exists(registro(u"args"_s)));
    }

    // The button appears for any step once a folder is chosen, but a step other than 2040 makes it
    // do nothing: no dump, no message, and the old backup unchanged.
    void outroPassoNaoFazNada()
    {
        instalarSubstituto(u"echo x; exit 0"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"OUTRO PASSO"_s);
        QCOMPARE(t->PSE, std::optional<qint32>(2041));
        escolha_.pasta = destino_->path();
        t->Dir1->click();
        QVERIFY(t->BTSALVAR->isVisible());
        t->BTSALVAR->click();
        QVERIFY(!t->dumpEmAndamento());
        QVERIFY(svc().mensagens.vistas().empty());
        QVERIFY(!QFileInfo::exists(registro(u"args"_s)));
        QCOMPARE(conteudo(arquivoBackup()), QByteArray("backup anterior\n"));
    }

    // Another action chosen while a folder is shown: the step is replaced, the
    // screen stays on the folder and "Salvar" waits for the folder to change again;
    // a backup then started with the other step does nothing.
    void outraAcaoEmInformar()
    {
        instalarSubstituto(u"echo x; exit 0"_s);
        auto *t = abrirPronta();
        QVERIFY(t->BTSALVAR->isVisible());
        escolher(t->CMBSEL, u"OUTRO PASSO"_s);
        QCOMPARE(t->PSE, std::optional<qint32>(2041));
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(t->BTCancel->isVisible());
        QVERIFY(!t->BTSALVAR->isVisible());
        QCOMPARE(t->LBLBACKUP->text(), QDir::toNativeSeparators(destino_->path()));
        // The scripted dialog still holds the same folder, so this picks it a second time, now
        // with step 2041.
        t->Dir1->click();
        t->BTSALVAR->click();
        QVERIFY(!t->dumpEmAndamento());
        QVERIFY(!QFileInfo::exists(registro(u"args"_s)));
        // Back to the start the step stays: only choosing an action again replaces it.
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->PSE, std::optional<qint32>(2041));
    }

    // A program that cannot be found is reported with the path that was tried. The old backup is
    // kept and no partial file stays in the folder.
    void programaAusenteDito()
    {
        const QString ausente = trabalho_->filePath(u"nao-existe"_s);
        QSettings().setValue(servicos::kChaveProgramaDump, ausente);
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        aguardar(t);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"O PROGRAMA DE BACKUP NÃO FOI ENCONTRADO >> "_s + ausente
                             + u" ,INFORME AO SUPERVISOR DO SISTEMA ARVENTIS 18"_s});
        QCOMPARE(conteudo(arquivoBackup()), QByteArray("backup anterior\n"));
        QCOMPARE(QDir(destino_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Vazovezidod.evo"_s});
    }

    // The value is always written between double quotes. That keeps a number sign from starting a
    // comment and spaces as they are; in return, quotes and backslashes need a backslash before
    // them.
    void textoOpcoes_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("simples") << u"arventis18"_s << QByteArray("[client]\npassword=\"arventis18\"\n");
        QTest::newRow("aspas e barra") << u"a\"b\\c"_s << QByteArray("[client]\npassword=\"a\\\"b\\\\c\"\n");
        QTest::newRow("cerquilha e espaço") << u"x #y z"_s << QByteArray("[client]\npassword=\"x #y z\"\n");
        QTest::newRow("quebra de linha") << u"a\nb"_s << QByteArray("[client]\npassword=\"a\\nb\"\n");
        // Expected as UTF-8: ç is C3 A7 and ã is C3 A3. The letter o after them is not a
        // hexadecimal digit, so it ends the last escape and stands for itself.
        QTest::newRow("acento") << u"ção"_s << QByteArray("[client]\npassword=\"\xc3\xa7\xc3\xa3o\"\n");
    }

    void textoOpcoes()
    {
        QFETCH(QString, senha);
        QFETCH(QByteArray, esperado);
        QCOMPARE(servicos::ExecucaoDump::textoOpcoes(senha), esperado);
    }

    void dumpVerdadeiro()
    {
        // The MariaDB client's own dump program, against this executable's database.
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        aguardar(t);
        QCOMPARE(svc().mensagens.textos(), QStringList());
        const QByteArray dump = conteudo(arquivoBackup());
        QVERIFY(dump != "backup anterior\n");
        QStringList tabelas;
        // The opening text is 14 characters long, so the name starts at 14 and runs to the next
        // backquote. In "CREATE TABLE `arv_migracao` (" that is at 26, which gives 12 characters:
        // arv_migracao.
        for (const QByteArray &linha : dump.split('\n'))
            if (linha.startsWith("CREATE TABLE `"))
                tabelas << QString::fromUtf8(linha.mid(14, linha.indexOf('`', 14) - 14));
        QVERIFY2(tabelas.contains(u"sis_srs_usuario"_s), qPrintable(tabelas.join(u' ')));
        QVERIFY(tabelas.contains(u"arv_migracao"_s));
        // The business database only: no table of the documentation database.
        QVERIFY(!tabelas.contains(u"arventis_doc_pse_processo"_s));
    }

    // The dump loaded by the MariaDB client into an empty database gives the whole
    // business database back: every table with its rows, a text with accents and
    // quotes as it was, and the routines, triggers and events.
    void dumpCarregadoEmBancoVazio()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        const QString origem = b.nomeBanco(u"arventis"_s);
        const QString copia = b.prefixo() + u"restauro"_s;
        db::Conexao c = db::abrirPorTexto(b.textoConexao(origem));
        QVERIFY(c.conectado());
        // Remains of a run that was cut short are removed first: the copy has to start empty, and
        // the row with CUS 9871 has to be the one inserted here.
        c.executar(u"DROP DATABASE IF EXISTS `"_s + copia + u'`');
        c.executar(u"DELETE FROM SISINI_ACESSO WHERE CUS = 9871"_s);
        c.executar(u"INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, SIT_REG) VALUES (?, NULL, 9871, 1, 'E')"_s,
                   {kTextoDificil});
        // Created after the row, so the row's empty ACESSO is not filled in by it.
        c.executar(u"CREATE TRIGGER tst_copia_gatilho BEFORE INSERT ON SISINI_ACESSO FOR EACH ROW "
                   "SET NEW.ACESSO = IFNULL(NEW.ACESSO, 'COPIA')"_s);
        // Disabled, so it never runs during the test, yet it is still an object the dump has to
        // carry.
        c.executar(u"CREATE EVENT tst_copia_evento ON SCHEDULE EVERY 1 DAY DISABLE "
                   "DO DELETE FROM SISINI_ACESSO WHERE CUS = -1"_s);
        // A failed check returns from the test at once, so the clean-up is tied to leaving the
        // scope. IF EXISTS lets it run whatever was reached. The connection is declared earlier
        // and is therefore still open when this runs.
        const auto desfazer = qScopeGuard([&c, &copia] {
            c.executar(u"DROP TRIGGER IF EXISTS tst_copia_gatilho"_s);
            c.executar(u"DROP EVENT IF EXISTS tst_copia_evento"_s);
            c.executar(u"DELETE FROM SISINI_ACESSO WHERE CUS = 9871"_s);
            c.executar(u"DROP DATABASE IF EXISTS `"_s + copia + u'`');
            db::esvaziarConexoesGuardadas();
        });

        // The backup is made after the row, the trigger and the event exist, otherwise they would
        // be absent from the dump.
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        aguardar(t);
        QCOMPARE(svc().mensagens.textos(), QStringList());

        c.executar(u"CREATE DATABASE `"_s + copia + u"` CHARACTER SET utf8mb4"_s);
        const QString carga = carregarDump(arquivoBackup(), conexaoArventis(), copia);
        QVERIFY2(carga.isEmpty(), qPrintable(carga));

        const Conteudo antes = conteudoDe(c, origem);
        const Conteudo depois = conteudoDe(c, copia);
        // Two empty lists would also be equal, so the original is first shown to have its tables.
        QVERIFY(antes.tabelas.size() > 100);
        QCOMPARE(depois.tabelas, antes.tabelas);
        QVERIFY(std::any_of(antes.rotinas.begin(), antes.rotinas.end(),
                            [](const QString &r) { return r.startsWith(u"PROCEDURE|ARV_CONCLUIR_GRAVACAO|"); }));
        QCOMPARE(depois.rotinas, antes.rotinas);
        // The one trigger and the one event are those created above; the counts prove that the
        // comparisons have something to compare.
        QCOMPARE(antes.gatilhos.size(), 1);
        QCOMPARE(depois.gatilhos, antes.gatilhos);
        QCOMPARE(antes.eventos.size(), 1);
        QCOMPARE(depois.eventos, antes.eventos);
        // HEX shows the stored bytes, which tells apart texts that look alike or that a collation
        // treats as equal. The check after it compares with the original constant, in case both
        // databases held the same damaged text.
        QCOMPARE(c.valor(u"SELECT CONCAT(USUARIO, '|', HEX(USUARIO)) FROM `"_s + copia
                         + u"`.SISINI_ACESSO WHERE CUS = 9871"_s),
                 c.valor(u"SELECT CONCAT(USUARIO, '|', HEX(USUARIO)) FROM SISINI_ACESSO WHERE CUS = 9871"_s));
        QCOMPARE(c.valor(u"SELECT USUARIO FROM `"_s + copia + u"`.SISINI_ACESSO WHERE CUS = 9871"_s),
                 std::optional<QString>(kTextoDificil));
        // The restored commit step answers as the original does: no token, no commit.
        db::Conexao restaurada = db::abrirPorTexto(b.textoConexao(copia));
        QVERIFY(restaurada.conectado());
        // Stays empty if the call raises nothing, and the check below then fails.
        QString erro;
        try {
            restaurada.executar(u"CALL ARV_CONCLUIR_GRAVACAO('sem-ficha')"_s);
        } catch (const std::exception &x) {
            erro = QString::fromUtf8(x.what());
        }
        QVERIFY2(erro.contains(u"ARV_GRAVACAO: a transação da gravação foi desfeita"_s), qPrintable(erro));
    }

    // A company's databases built by the upgrade tool as an administrator other
    // than the program's user: the routines belong to the administrator, and the
    // backup, made as the program's user, still dumps them; the dump, loaded by
    // the administrator into an empty database, gives the database back whole.
    void dumpDeBancoAtualizadoPorOutroUsuario()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // Accounts and databases take the prefix of this executable's own test databases, which
        // sets them apart from the others on the server.
        const QString admin = b.prefixo() + u"adm"_s, programa = b.prefixo() + u"prog"_s;
        const QString prefixo = b.prefixo() + u"bkp_"_s, copia = b.prefixo() + u"bkp_copia"_s;
        const QString senhaAdmin = u"adm-9'x"_s, senhaPrograma = u"prog-7\"y"_s;
        // In the database name of a GRANT, _ matches any one character and % any run of them. The
        // underscores are escaped so that they stand for themselves: "a_bkp_" becomes "a\_bkp\_%",
        // which covers the databases starting with exactly that prefix.
        const QString padrao = QString(prefixo).replace(u'_', u"\\_"_s) + u'%';
        // Each account exists for both hosts, since the server may see a local client as either
        // one.
        const auto semUsuarios = [&] {
            return comoAdministrador(u"DROP USER IF EXISTS '%1'@'127.0.0.1', '%1'@'localhost', '%2'@'127.0.0.1', "
                                     "'%2'@'localhost'"_s.arg(admin, programa));
        };
        // The last name, joined to the prefix, is the database the dump is loaded into; the other
        // five belong to the installation.
        const auto semBancos = [&] {
            QString apagar;
            for (const QString &banco : {u"arventis18"_s, u"arventis18_doc"_s, u"arventis18_log"_s,
                                         u"arventis18_confarv"_s, u"arventis18_cep"_s, u"copia"_s})
                apagar += u"DROP DATABASE IF EXISTS `"_s + prefixo + banco + u"`; "_s;
            return comoAdministrador(apagar);
        };
        // Runs on every way out, failed checks included, and uses IF EXISTS throughout, so it does
        // not matter how far the test came.
        const auto desfazer = qScopeGuard([&] {
            semBancos();
            semUsuarios();
            db::esvaziarConexoesGuardadas();
        });
        // A run cut short leaves its databases behind: start from none.
        QCOMPARE(semBancos(), QString());
        QCOMPARE(semUsuarios(), QString());
        QString contas;
        // The administrator may do everything and pass it on, while the program's user has rights
        // on the prefixed databases alone; this difference is what the test is about. All the
        // values go into one arg() call, which replaces them in a single pass, so the % at the end
        // of the pattern is not taken for a placeholder. The quote in the administrator's password
        // is doubled for the SQL literal.
        for (const QString &host : {u"127.0.0.1"_s, u"localhost"_s})
            contas += u"CREATE USER '%1'@'%3' IDENTIFIED BY '%2'; GRANT ALL PRIVILEGES ON *.* TO '%1'@'%3' WITH GRANT "
                      "OPTION; CREATE USER '%4'@'%3' IDENTIFIED BY '%5'; GRANT ALL PRIVILEGES ON `%6`.* TO '%4'@'%3'; "_s
                          .arg(admin, QString(senhaAdmin).replace(u'\'', u"''"_s), host, programa,
                               QString(senhaPrograma).replace(u"\\"_s, u"\\\\"_s), padrao);
        QCOMPARE(comoAdministrador(contas), QString());

        // The company's installation folder, and its upgrade as the administrator.
        QTemporaryDir instalacao;
        // Read while ARVENTIS_HOME still points to the suite's own folder, to learn its server and
        // port.
        const db::EstadoIni suite = conexaoArventis();
        db::ParametrosIni ini;
        ini.servidor = suite.servidor;
        ini.porta = suite.porta;
        // The installation's files name the program's user; the administrator is given to the
        // upgrade tool alone.
        ini.usuario = programa;
        ini.senha = senhaPrograma;
        ini.prefixoBanco = prefixo;
        QString motivo;
        QVERIFY2(db::escreverArquivosIni(instalacao.path(), ini, &motivo), qPrintable(motivo));
        QProcess upgrade;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The administrator's password goes through the environment, so it is not among the
        // arguments.
        ambiente.insert(u"ARV_DB_ADMIN_PASSWORD"_s, senhaAdmin);
        upgrade.setProcessEnvironment(ambiente);
        upgrade.start(arv::teste::executavelDoBuild(ARVENTIS_DB), {u"upgrade"_s, u"--home"_s, instalacao.path(), u"--db"_s,
                                                    teste::pastaFontes() + u"/db"_s, u"--admin-user"_s, admin});
        QVERIFY(upgrade.waitForFinished(300000));
        const QString saida = QString::fromUtf8(upgrade.readAllStandardOutput());
        const QString erros = QString::fromUtf8(upgrade.readAllStandardError());
        QVERIFY2(upgrade.exitStatus() == QProcess::NormalExit && upgrade.exitCode() == 0, qPrintable(erros));
        // Even with exit code 0, anything on the error output counts as a failure.
        QVERIFY2(erros.isEmpty(), qPrintable(erros));
        QVERIFY2(saida.contains(u"== %1arventis18: its routines readable by %2, for the backup"_s.arg(prefixo, programa)),
                 qPrintable(saida));

        db::EstadoIni contaAdmin = suite;
        contaAdmin.usuario = admin;
        contaAdmin.senha = senhaAdmin;
        contaAdmin.banco = prefixo + u"arventis18"_s;
        db::Conexao c = db::abrirPorTexto(db::textoConexao(contaAdmin));
        QVERIFY(c.conectado());
        // DEFINER has the form user@host. Comparing up to the @ keeps a longer user name with the
        // same beginning from passing, and a routine that is not found gives an empty text, which
        // fails.
        const QString dono = c.valor(u"SELECT DEFINER FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? "
                                     "AND ROUTINE_NAME = 'ARV_CONCLUIR_GRAVACAO'"_s,
                                     {contaAdmin.banco})
                                 .value_or(QString());
        QVERIFY2(dono.startsWith(admin + u'@'), qPrintable(dono));

        // The backup screen of that installation.
        const QByteArray casa = qgetenv("ARVENTIS_HOME");
        qputenv("ARVENTIS_HOME", QFile::encodeName(instalacao.path()));
        // Declared after the other guard, so it runs before it: the suite's own folder is in force
        // again by the time the databases and the accounts are dropped.
        const auto voltarCasa = qScopeGuard([&] {
            qputenv("ARVENTIS_HOME", casa);
            db::esvaziarConexoesGuardadas();
        });
        // Emptied after the switch of folder as well as after the switch back, so that connections
        // kept from one installation do not serve the other.
        db::esvaziarConexoesGuardadas();
        auto *t = abrirPronta();
        t->BTSALVAR->click();
        aguardar(t);
        // A finished backup shows no message; any text here would be the reason it failed.
        QCOMPARE(svc().mensagens.textos(), QStringList());
        QVERIFY(conteudo(arquivoBackup()) != "backup anterior\n");

        c.executar(u"CREATE DATABASE `"_s + copia + u"` CHARACTER SET utf8mb4"_s);
        // Loaded with the administrator's account, since creating a routine that belongs to
        // another user takes a privilege the program's user was not given.
        const QString carga = carregarDump(arquivoBackup(), contaAdmin, copia);
        QVERIFY2(carga.isEmpty(), qPrintable(carga));
        const Conteudo antes = conteudoDe(c, contaAdmin.banco);
        const Conteudo depois = conteudoDe(c, copia);
        QVERIFY(antes.tabelas.size() > 100);
        QCOMPARE(depois.tabelas, antes.tabelas);
        QVERIFY(std::any_of(antes.rotinas.begin(), antes.rotinas.end(),
                            [](const QString &r) { return r.startsWith(u"PROCEDURE|ARV_CONCLUIR_GRAVACAO|"); }));
        QCOMPARE(depois.rotinas, antes.rotinas);
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included at the end of this same file, after the class is complete.
ARV_TEST_MAIN(tst_SisFrmBkpSistema)
#include "tst_sis_frmbkpsistema.moc"
