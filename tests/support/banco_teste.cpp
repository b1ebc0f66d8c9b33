/*
 * Gives a test executable a set of databases of its own on the local test server and points the
 * program's configuration at it. The constructor calls criar(), which locks a free set and brings
 * it back to the model, or joins the set named by a parent process. It then writes INI files into
 * a temporary folder, where ARVENTIS_HOME leads the program's code. Tests reach the one registered
 * object through atual() and change its data with scripts, files or limpar().
 */
#include "banco_teste.h"

#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "modelo_teste.h"
#include "tools/carga_banco.h"
#include "tools/comandos_sql.h"
#include "travas_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace arv::teste {

namespace {

QString env(const char *nome, const char *padrao)
{
    const QByteArray v = qgetenv(nome);
    // A variable that is set but empty counts as not set, so the default applies.
    return v.isEmpty() ? QString::fromLatin1(padrao) : QString::fromLocal8Bit(v);
}

// Returns a reference so that the constructor and destructor can change the pointer itself. It
// does not own the object.
BancoTeste *&instancia()
{
    static BancoTeste *b = nullptr;
    return b;
}

} // namespace

QString pastaFontes()
{
    return env("ARV_SOURCE_DIR", ARV_SOURCE_DIR);
}

BancoTeste::BancoTeste()
    : porta_(env("ARV_TEST_PORT", "3392")), usuario_(env("ARV_DB_USER", "arventis")),
      senha_(env("ARV_DB_PASSWORD", "arventis18"))
{
    // ctest sets the driver entry's folder; a benchmark or a test started by hand
    // finds the project's own, as the scripts write it.
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
        qputenv("ODBCSYSINI", QFile::encodeName(pastaFontes() + QStringLiteral("/.local/odbc")));
    if (!pasta_.isValid())
        throw std::runtime_error("no temporary folder");
    criar();
    // Registered last, once everything has worked. If criar() throws, the destructor does not run,
    // and a pointer set earlier would be left dangling; this way atual() just reports that there
    // is no database.
    instancia() = this;
}

BancoTeste::~BancoTeste()
{
    if (instancia() == this)
        instancia() = nullptr;
    // The set stays as the tests left it: the next user copies back what changed.
    try {
        // trava_ is connected only in the process that took the set. One that inherited it has no
        // lock to release. Errors are swallowed because a destructor must not throw, and the lock
        // goes with the connection anyway.
        if (trava_.conectado())
            trava_.valor(QStringLiteral("SELECT RELEASE_LOCK(?)"), {nomeTrava_});
    } catch (const std::exception &) {
    }
    trava_ = db::Conexao();
    db::esvaziarConexoesGuardadas();
}

BancoTeste &BancoTeste::atual()
{
    if (!instancia())
        throw std::runtime_error("no test database");
    return *instancia();
}

QString BancoTeste::nomeBanco(const QString &chave) const
{
    return carga::nomeBancoPadrao(chave, prefixo_);
}

QString BancoTeste::textoConexao(const QString &banco) const
{
    return QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=127.0.0.1;uid=") + usuario_
        + QStringLiteral(";pwd=") + senha_ + QStringLiteral(";database=") + banco + QStringLiteral(";port=")
        + porta_;
}

db::Conexao BancoTeste::admin()
{
    db::Conexao c = db::abrirPorTexto(textoConexao());
    // A failed opening comes back as an unconnected object, so the check turns it into an
    // exception and callers get a working connection.
    if (!c.conectado())
        throw std::runtime_error("the test database server does not answer (scripts/db start test)");
    return c;
}

void BancoTeste::criar()
{
    QElapsedTimer relogio;
    relogio.start();
    Sincronia feito;
    const QByteArray herdado = qgetenv("ARV_TEST_CONJUNTO");
    // A process started by a test finds its parent's prefix here and works on the same data. It
    // skips the model, the lock and the restoring, which would undo what the parent has set up.
    if (!herdado.isEmpty()) {
        prefixo_ = QString::fromLatin1(herdado);
    } else {
        prepararModelo();
        // The lock comes before the restoring, since until then another executable could be using
        // the same set.
        tomarConjunto();
        feito = sincronizarConjunto(prefixo_);
        // Child processes inherit the environment, which is how they learn which set to join.
        qputenv("ARV_TEST_CONJUNTO", prefixo_.toLatin1());
    }
    db::ParametrosIni ini;
    ini.porta = porta_;
    ini.usuario = usuario_;
    ini.senha = senha_;
    ini.prefixoBanco = prefixo_;
    QString motivo;
    if (!db::escreverArquivosIni(pasta_.path(), ini, &motivo))
        throw std::runtime_error(motivo.toStdString());
    // Has to be set before the program's code first looks for its configuration, or it would not
    // find this folder's files.
    qputenv("ARVENTIS_HOME", QFile::encodeName(pasta_.path()));
    if (!herdado.isEmpty())
        return;

    const double segundos = double(relogio.elapsed()) / 1000.0;
    const QString executavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::printf("database set-up: %.2f s (%s, %d tables restored)\n", segundos, qPrintable(prefixo_),
                feito.tabelasRefeitas + feito.tabelasApagadas);
    std::fflush(stdout);
    const QByteArray registro = qgetenv("ARV_SETUP_LOG");
    if (!registro.isEmpty()) {
        QFile f(QFile::decodeName(registro));
        // Opened for appending, so that successive executables add one line each: name, seconds,
        // tables. A log that cannot be opened is passed over and does not fail the tests.
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(QStringLiteral("%1 %2 %3\n")
                        .arg(executavel)
                        .arg(segundos, 0, 'f', 3)
                        .arg(feito.tabelasRefeitas + feito.tabelasApagadas)
                        .toUtf8());
    }
}

// Sets are numbered from 1; an executable takes the first one no other process
// holds. The lock is the server's and goes with the connection, so a crashed
// executable frees its set.
void BancoTeste::tomarConjunto()
{
    // Kept in a member and not in a local variable, because the set stays reserved only as long as
    // this connection lives.
    trava_ = db::abrirPorTexto(textoConexao());
    if (!trava_.conectado())
        throw std::runtime_error("the test database server does not answer (scripts/db start test)");
    for (int n = 1; n <= 256; ++n) {
        // The namespace is needed: inside the class, the plain name would find this member
        // function and not the free one that tries a single set.
        if (teste::tomarConjunto(trava_, n)) {
            nomeTrava_ = travaDoConjunto(n);
            prefixo_ = prefixoDoConjunto(n);
            return;
        }
    }
    throw std::runtime_error("every set of test databases is taken");
}

void BancoTeste::carregarDocumentosFiscaisDemo()
{
    // The files run in the order listed. This function clears nothing first, so their rows are
    // added to what the tables hold.
    for (const char *arquivo :
         {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
          "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
          "db/demo/arventis/2700_previsao_pagamento.sql", "db/demo/arventis/7300_frete.sql",
          "db/demo/arventis/8030_documentos_fiscais.sql", "db/demo/arventis/8060_grades_itens_nota.sql",
          "db/demo/arventis/8120_consulta_documento_fiscal.sql", "db/demo/arventis/8150_anexos_nfe.sql",
          "db/demo/arventis/8180_nfe_propria_saida.sql", "db/demo/arventis/8210_nfe_propria_entrada.sql",
          "db/demo/arventis/8240_nfe_terceiro.sql", "db/demo/arventis/8300_nfse.sql",
          "db/demo/arventis/8330_nfce.sql", "db/demo/arventis/8390_cte.sql"})
        carregarArquivo(QStringLiteral("arventis"), QString::fromLatin1(arquivo));
    carregarArquivo(QStringLiteral("confarv"), QStringLiteral("db/demo/confarv/7510_ctrlepf_despesa.sql"));
}

void BancoTeste::carregarArquivo(const QString &chave, const QString &caminhoRelativo)
{
    QString caminho = pastaFontes() + u'/' + caminhoRelativo;
    if (!QFileInfo::exists(caminho)) {
        // A file named before db/ files carried their number: the one "NNNN_<area>.sql".
        const QFileInfo pedido(caminho);
        // Asked for "contas.sql", this finds "0110_contas.sql". With no match or several, the path
        // stays as it was and the opening below fails with the name the caller gave.
        const QStringList achados =
            pedido.dir().entryList({QStringLiteral("[0-9][0-9][0-9][0-9]_") + pedido.fileName()}, QDir::Files);
        if (achados.size() == 1)
            caminho = pedido.dir().filePath(achados.front());
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString(QStringLiteral("cannot read ") + caminhoRelativo).toStdString());
    executarScript(chave, QString::fromUtf8(f.readAll()));
}

void BancoTeste::executarScript(const QString &chave, const QString &sql)
{
    db::Conexao c = db::abrirPorTexto(textoConexao(nomeBanco(chave)));
    if (!c.conectado())
        throw std::runtime_error("cannot open the test database");
    // Statements are sent one at a time, and the first that fails stops the script when those
    // before it have already run. Its text is added to the error, since the server's message alone
    // may not tell which one it was.
    for (const QString &comando : separarComandos(sql)) {
        try {
            c.executar(comando);
        } catch (const db::ErroBanco &e) {
            throw std::runtime_error(QString(e.mensagem() + QStringLiteral("\n") + comando).toStdString());
        }
    }
}

void BancoTeste::limpar(const QString &chave, const QStringList &tabelas)
{
    db::Conexao c = db::abrirPorTexto(textoConexao(nomeBanco(chave)));
    // Tables are emptied in the order given, so one that others refer to by foreign key has to be
    // listed after them.
    for (const QString &t : tabelas)
        c.executar(QStringLiteral("DELETE FROM `") + t + u'`');
}

QStringList BancoTeste::separarComandos(const QString &sql)
{
    return carga::separarComandos(sql);
}

} // namespace arv::teste
