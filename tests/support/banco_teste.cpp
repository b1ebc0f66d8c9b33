#include "banco_teste.h"

#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdlib>
#include <stdexcept>

namespace arv::teste {

namespace {

const char *const kChaves[] = {"arventis", "arventis_doc", "arventis_log", "confarv", "cep"};

QString env(const char *nome, const char *padrao)
{
    const QByteArray v = qgetenv(nome);
    return v.isEmpty() ? QString::fromLatin1(padrao) : QString::fromLocal8Bit(v);
}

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
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).baseName().left(24);
    prefixo_ = QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(exe.toLower());
    if (!pasta_.isValid())
        throw std::runtime_error("no temporary folder");
    criar();
    instancia() = this;
}

BancoTeste::~BancoTeste()
{
    if (instancia() == this)
        instancia() = nullptr;
    try {
        db::Conexao c = admin();
        for (const char *k : kChaves)
            c.executar(QStringLiteral("DROP DATABASE IF EXISTS `") + nomeBanco(QString::fromLatin1(k)) + u'`');
    } catch (const std::exception &) {
    }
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
    if (chave == u"arventis")
        return prefixo_ + QStringLiteral("arventis18");
    if (chave == u"cep")
        return prefixo_ + QStringLiteral("arventis18_cep");
    return prefixo_ + QStringLiteral("arventis18_") + chave.mid(chave.startsWith(u"arventis_") ? 9 : 0);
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
    if (!c.conectado())
        throw std::runtime_error("the test database server does not answer (scripts/db start test)");
    return c;
}

void BancoTeste::criar()
{
    {
        db::Conexao c = admin();
        for (const char *k : kChaves) {
            const QString nome = nomeBanco(QString::fromLatin1(k));
            c.executar(QStringLiteral("DROP DATABASE IF EXISTS `") + nome + u'`');
            c.executar(QStringLiteral("CREATE DATABASE `") + nome + QStringLiteral("` CHARACTER SET utf8mb4"));
        }
    }
    for (const char *k : kChaves) {
        const QString chave = QString::fromLatin1(k);
        carregarPasta(chave, pastaFontes() + QStringLiteral("/db/schema/") + chave);
        carregarPasta(chave, pastaFontes() + QStringLiteral("/db/seed/") + chave);
    }
    db::ParametrosIni ini;
    ini.porta = porta_;
    ini.usuario = usuario_;
    ini.senha = senha_;
    ini.prefixoBanco = prefixo_;
    QString motivo;
    if (!db::escreverArquivosIni(pasta_.path(), ini, &motivo))
        throw std::runtime_error(motivo.toStdString());
    qputenv("ARVENTIS_HOME", QFile::encodeName(pasta_.path()));
}

void BancoTeste::carregarPasta(const QString &chave, const QString &pasta)
{
    QDir d(pasta);
    const QStringList arquivos = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &a : arquivos) {
        QFile f(d.filePath(a));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(QStringLiteral("cannot read ") + d.filePath(a)).toStdString());
        executarScript(chave, QString::fromUtf8(f.readAll()));
    }
}

void BancoTeste::carregarArquivo(const QString &chave, const QString &caminhoRelativo)
{
    QFile f(pastaFontes() + u'/' + caminhoRelativo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString(QStringLiteral("cannot read ") + caminhoRelativo).toStdString());
    executarScript(chave, QString::fromUtf8(f.readAll()));
}

void BancoTeste::executarScript(const QString &chave, const QString &sql)
{
    db::Conexao c = db::abrirPorTexto(textoConexao(nomeBanco(chave)));
    if (!c.conectado())
        throw std::runtime_error("cannot open the test database");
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
    for (const QString &t : tabelas)
        c.executar(QStringLiteral("DELETE FROM `") + t + u'`');
}

QStringList BancoTeste::separarComandos(const QString &sql)
{
    QStringList r;
    QString atual;
    QChar aspa;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!aspa.isNull()) {
            atual += c;
            if (c == u'\\' && i + 1 < sql.size()) {
                atual += sql[++i];
            } else if (c == aspa) {
                if (i + 1 < sql.size() && sql[i + 1] == aspa)
                    atual += sql[++i];
                else
                    aspa = QChar();
            }
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            aspa = c;
            atual += c;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            atual += u'\n';
        } else if (c == u'#') {
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            atual += u'\n';
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? sql.size() : fim + 1;
            atual += u' ';
        } else if (c == u';') {
            if (!atual.trimmed().isEmpty())
                r << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.trimmed().isEmpty())
        r << atual.trimmed();
    return r;
}

} // namespace arv::teste
