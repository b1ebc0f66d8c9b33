// Creates or upgrades the databases named by the settings files of an
// installation folder: schema migrations and reference rows of db/ (and the demo
// company when asked). A database that holds data is never dropped; "reset"
// wipes and builds again, for the project's own servers only.
//
//   arventis-db upgrade|reset --home DIR [--db DIR] [--demo] [--admin-user USER]
//
// The connection of each database comes from its settings file. With
// --admin-user the files are applied as that user instead, its password read
// from ARV_DB_ADMIN_PASSWORD or from the first line of --password-file, never
// from the command line.
#include "carga_banco.h"

#include "core/db/configuracao_ini.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace arv;

namespace {

void dizer(const QString &texto)
{
    std::printf("== %s\n", qUtf8Printable(texto));
    std::fflush(stdout);
}

[[noreturn]] void falhar(const QString &texto, int codigo = 1)
{
    std::fprintf(stderr, "arventis-db: %s\n", qUtf8Printable(texto));
    std::exit(codigo);
}

// The settings of one connection as the program reads them: its own file alone.
db::EstadoIni settingsDe(const QString &chave)
{
    const QString proprio = db::arquivoDaConexao(chave.toUpper());
    if (proprio.isEmpty())
        falhar(QStringLiteral("db/ has files for \"%1\", a database the program has no settings file for").arg(chave));
    QString erro;
    const std::optional<db::EstadoIni> lido = db::lerConfiguracao(proprio, &erro);
    if (!lido)
        falhar(erro);
    return *lido;
}

QString senhaAdmin(const QCommandLineParser &p)
{
    if (p.isSet(QStringLiteral("password-file"))) {
        QFile f(p.value(QStringLiteral("password-file")));
        if (!f.open(QIODevice::ReadOnly))
            falhar(QStringLiteral("cannot read %1").arg(f.fileName()));
        QByteArray linha = f.readLine();
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        return QString::fromUtf8(linha);
    }
    return qEnvironmentVariable("ARV_DB_ADMIN_PASSWORD");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Creates or upgrades the databases of an installation folder."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("upgrade, or reset (drop and build again)"));
    p.addOption({QStringLiteral("home"), QStringLiteral("installation folder with the settings files"), QStringLiteral("dir")});
    p.addOption({QStringLiteral("db"), QStringLiteral("the db/ folder of the project"), QStringLiteral("dir"),
                 QStringLiteral(ARV_SOURCE_DIR "/db")});
    p.addOption({QStringLiteral("demo"), QStringLiteral("also the demo company")});
    p.addOption({QStringLiteral("admin-user"), QStringLiteral("apply as this database user"), QStringLiteral("user")});
    p.addOption({QStringLiteral("password-file"), QStringLiteral("file holding the password of --admin-user"),
                 QStringLiteral("file")});
    p.process(app);

    const QStringList args = p.positionalArguments();
    const QString comando = args.value(0);
    if (args.size() != 1 || (comando != u"upgrade" && comando != u"reset"))
        falhar(QStringLiteral("usage: arventis-db upgrade|reset --home DIR [--db DIR] [--demo] [--admin-user USER]"), 2);
    if (!p.isSet(QStringLiteral("home")))
        falhar(QStringLiteral("--home is required"), 2);
    const QString home = QFileInfo(p.value(QStringLiteral("home"))).absoluteFilePath();
    const QString pastaDb = QFileInfo(p.value(QStringLiteral("db"))).absoluteFilePath();
    if (!QFileInfo(pastaDb + QStringLiteral("/schema")).isDir())
        falhar(QStringLiteral("%1 is not a db/ folder").arg(pastaDb));
    qputenv("ARVENTIS_HOME", QFile::encodeName(home));

    try {
        struct Banco {
            QString chave;
            db::EstadoIni servidor;
        };
        std::vector<Banco> bancos;
        for (const QString &chave : carga::chaves(pastaDb)) {
            db::EstadoIni servidor = settingsDe(chave);
            if (p.isSet(QStringLiteral("admin-user"))) {
                servidor.usuario = p.value(QStringLiteral("admin-user"));
                servidor.senha = senhaAdmin(p);
            }
            bancos.push_back({chave, servidor});
        }
        if (comando == u"reset") {
            QStringList apagados;
            for (const Banco &b : bancos) {
                if (apagados.contains(b.servidor.banco))
                    continue;
                dizer(QStringLiteral("%1: dropping it").arg(b.servidor.banco));
                carga::Carga(b.servidor).apagar(b.servidor.banco);
                apagados << b.servidor.banco;
            }
        }
        for (const Banco &b : bancos) {
            const auto arquivos = carga::arquivos(pastaDb, b.chave, p.isSet(QStringLiteral("demo")));
            carga::Carga c(b.servidor, dizer);
            if (c.atualizar(b.servidor.banco, b.chave, arquivos) == 0)
                dizer(QStringLiteral("%1: up to date").arg(b.servidor.banco));
        }
        // Routines the admin user created belong to it: the program's user, whose
        // backup dumps them, is given the right to read their text.
        for (const Banco &b : bancos) {
            const QString usuario = settingsDe(b.chave).usuario;
            if (b.chave != u"arventis" || !p.isSet(QStringLiteral("admin-user")) || usuario == b.servidor.usuario)
                continue;
            const QString falta = carga::Carga(b.servidor).darLeituraDasRotinas(usuario);
            if (falta.isEmpty())
                dizer(QStringLiteral("%1: its routines readable by %2, for the backup").arg(b.servidor.banco, usuario));
            else
                std::fprintf(stderr,
                             "arventis-db: warning: %s cannot dump the routines of %s in the backup until a database "
                             "administrator runs: %s\n",
                             qUtf8Printable(usuario), qUtf8Printable(b.servidor.banco), qUtf8Printable(falta));
        }
    } catch (const carga::ConflitoCarga &e) {
        // The project's own demo server can be wiped; a company's database keeps its data.
        const QString propria = QFileInfo(QStringLiteral(ARV_SOURCE_DIR "/.local/home")).canonicalFilePath();
        const bool demo = !propria.isEmpty() && QFileInfo(home).canonicalFilePath() == propria;
        falhar(QString::fromStdString(e.what())
               + (demo ? QStringLiteral(" This database holds the demo company only: it can be built again "
                                        "(scripts/db reset run).")
                       : QStringLiteral(" Its data is kept: upgrade it with the version of the program that "
                                        "applied its files, or have those files put back as they were.")));
    } catch (const carga::ErroCarga &e) {
        falhar(QString::fromStdString(e.what()));
    }
    return 0;
}
