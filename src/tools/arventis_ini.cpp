// Writes the database settings files of an installation folder. The password is
// read from standard input so it never shows on a command line.
#include "core/db/configuracao_ini.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Gathers the options and one line of standard input into a ParametrosIni and hands it to
// escreverArquivosIni. The exit status tells a calling script the outcome: 2 when --dir or --user
// is missing, 1 when the writing fails, 0 on success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("dir"), QStringLiteral("installation folder"), QStringLiteral("dir")});
    p.addOption({QStringLiteral("server"), QStringLiteral("server"), QStringLiteral("host"), QStringLiteral("127.0.0.1")});
    p.addOption({QStringLiteral("port"), QStringLiteral("port"), QStringLiteral("port")});
    p.addOption({QStringLiteral("user"), QStringLiteral("database user"), QStringLiteral("user")});
    p.addOption({QStringLiteral("database-prefix"), QStringLiteral("prefix of database names"), QStringLiteral("prefix")});
    // Ends the process itself on --help or an unknown option, so standard input is not read then.
    p.process(app);
    if (!p.isSet(QStringLiteral("dir")) || !p.isSet(QStringLiteral("user"))) {
        std::fputs("arventis-ini: --dir and --user are required\n", stderr);
        return 2;
    }
    QTextStream in(stdin);
    arv::db::ParametrosIni ini;
    ini.servidor = p.value(QStringLiteral("server"));
    // Empty without --port, which unlike --server has no default.
    ini.porta = p.value(QStringLiteral("port"));
    ini.usuario = p.value(QStringLiteral("user"));
    // Drops the line end but keeps spaces; at end of input the password is empty and the run goes
    // on.
    ini.senha = in.readLine();
    ini.prefixoBanco = p.value(QStringLiteral("database-prefix"));
    QString motivo;
    if (!arv::db::escreverArquivosIni(p.value(QStringLiteral("dir")), ini, &motivo)) {
        std::fprintf(stderr, "arventis-ini: %s\n", qUtf8Printable(motivo));
        return 1;
    }
    return 0;
}
