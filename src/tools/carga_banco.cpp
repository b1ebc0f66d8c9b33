#include "carga_banco.h"

#include "comandos_sql.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"

#include "core/db/unidade_trabalho.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace arv::carga {

namespace {

constexpr Parte kPartes[] = {Parte::Esquema, Parte::Semente, Parte::Demo};
constexpr int kChaveRepetida = 1062; // ER_DUP_ENTRY

// The server's own default, pinned so that a lax server cannot cut a seed value.
const QString kModoSql = QStringLiteral("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION");

const QString kTabelaRegistro = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS ARV_MIGRACAO ("
    " CHAVE VARCHAR(64) NOT NULL,"
    " PARTE VARCHAR(10) NOT NULL,"
    " ARQUIVO VARCHAR(190) NOT NULL,"
    " SOMA CHAR(64) NOT NULL,"
    " DT_APLICACAO DATETIME NOT NULL,"
    " PRIMARY KEY (CHAVE, PARTE, ARQUIVO)"
    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");

QString citado(const QString &banco)
{
    return u'`' + exigirNomeBanco(banco) + u'`';
}

// The upgrade's lock: one row per database, taken by a committed write. A lock of
// the server's own (GET_LOCK, SELECT ... FOR UPDATE) holds on one node of a
// cluster only; a committed write is certified across the cluster, so two
// upgrades through two nodes never both take the row. The holder renews it after
// every file; one not renewed for kTravaAbandonada seconds was left by an upgrade
// that died, and the next upgrade takes it over.
const QString kTabelaTrava = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS ARV_MIGRACAO_TRAVA ("
    " ID TINYINT NOT NULL PRIMARY KEY,"
    " DONO VARCHAR(200) NULL,"
    " RENOVADA DATETIME NULL"
    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
constexpr int kTravaAbandonada = 600;

// Who holds the lock, readable by the one who waits for it.
QString donoDaTrava(db::Conexao &c)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT @@hostname AS H, @@port AS P, CONNECTION_ID() AS C"));
    return QStringLiteral("%1 pid %2 via %3:%4 #%5 %6")
        .arg(QSysInfo::machineHostName())
        .arg(QCoreApplication::applicationPid())
        .arg(r[0].texto(u"H"), r[0].texto(u"P"), r[0].texto(u"C"),
             QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
}

// A statement in autocommit that a cluster may roll back for a conflict with
// another node's write (or a table definition another upgrade sends to every
// node): such a rollback counts as "not done".
qint64 escreverSemConflito(db::Conexao &c, const QString &sql, const db::Parametros &p = {})
{
    try {
        return c.executar(sql, p);
    } catch (const db::ErroBanco &e) {
        if (db::conflitoDeTrava(e))
            return 0;
        throw;
    }
}

// The same, for a write that must be done: tried again a few times.
void escreverAteConseguir(db::Conexao &c, const QString &sql, const db::Parametros &p = {})
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            c.executar(sql, p);
            return;
        } catch (const db::ErroBanco &e) {
            if (!db::conflitoDeTrava(e) || tentativa >= db::kTentativasTransacao)
                throw;
        }
        QThread::msleep(50 * tentativa);
    }
}

// A table definition goes to every node of a cluster and rolls back what other
// sessions are doing on the table there: one that is already there is not sent.
void criarTabelaSeFalta(db::Conexao &c, const QString &tabela, const QString &criar)
{
    if (!c.valor(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                "AND LOWER(TABLE_NAME) = LOWER(?)"),
                 {tabela}))
        c.executar(criar);
}

struct Aplicado {
    QString soma;
    QString quando;
};

// The files of one key applied to a database (two keys may share a database).
QHash<QString, Aplicado> lerRegistro(db::Conexao &c, const QString &chave)
{
    QHash<QString, Aplicado> r;
    const db::Resultado res = c.consultar(
        QStringLiteral("SELECT PARTE, ARQUIVO, SOMA, DT_APLICACAO FROM ARV_MIGRACAO WHERE CHAVE = ?"), {chave});
    for (int i = 0; i < res.linhas(); ++i)
        r.insert(res[i].texto(u"PARTE") + u'/' + res[i].texto(u"ARQUIVO"),
                 {res[i].texto(u"SOMA"), res[i].texto(u"DT_APLICACAO")});
    return r;
}

bool existeBanco(db::Conexao &c, const QString &banco)
{
    return c.valor(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"), {banco})
        .has_value();
}

bool existeRegistro(db::Conexao &c, const QString &banco)
{
    return c.valor(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                  "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) = 'arv_migracao'"),
                   {banco})
        .has_value();
}

Plano planoDe(const QString &chave, const std::vector<Arquivo> &arquivos, const QHash<QString, Aplicado> &registro,
              bool bancoExiste)
{
    Plano p;
    p.bancoExiste = bancoExiste;
    QSet<QString> conhecidos;
    // Rows of a seed or demo file may be rows an earlier file wrote: once one of
    // them is new or changed, every later one runs again, so the last word stays
    // with the last file.
    bool desdeAqui = false;
    for (const Arquivo &a : arquivos) {
        const QString nome = nomeParte(a.parte) + u'/' + a.nome;
        conhecidos.insert(nome);
        const auto it = registro.constFind(nome);
        const bool novo = it == registro.constEnd();
        const bool mudou = !novo && it->soma != a.soma;
        if (a.parte == Parte::Esquema) {
            if (novo)
                p.aplicar.push_back(&a);
            else if (mudou)
                p.conflitos << QStringLiteral("db/%1 changed after it was applied (%2)").arg(a.rotulo(), it->quando);
        } else if (novo || mudou || desdeAqui) {
            desdeAqui = true;
            p.aplicar.push_back(&a);
        }
    }
    const QString esquema = nomeParte(Parte::Esquema) + u'/';
    for (auto it = registro.constBegin(); it != registro.constEnd(); ++it)
        if (it.key().startsWith(esquema) && !conhecidos.contains(it.key()))
            p.conflitos << QStringLiteral("db/schema/%1/%2 was applied (%3) but this version does not have it")
                               .arg(chave, it.key().mid(esquema.size()), it->quando);
    p.conflitos.sort();
    return p;
}

} // namespace

QString nomeParte(Parte p)
{
    switch (p) {
    case Parte::Esquema: return QStringLiteral("schema");
    case Parte::Semente: return QStringLiteral("seed");
    case Parte::Demo: return QStringLiteral("demo");
    }
    return {};
}

const QString &exigirNomeBanco(const QString &nome)
{
    static const QRegularExpression kValido(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!kValido.match(nome).hasMatch())
        throw ErroCarga(QStringLiteral("invalid database name: \"%1\"").arg(nome));
    return nome;
}

QStringList chaves(const QString &pastaDb)
{
    QStringList r;
    for (Parte p : kPartes)
        for (const QString &d : QDir(pastaDb + u'/' + nomeParte(p)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!r.contains(d))
                r << d;
    r.sort();
    return r;
}

std::vector<Arquivo> arquivos(const QString &pastaDb, const QString &chave, bool comDemo)
{
    static const QRegularExpression kNome(QStringLiteral("^[0-9]{4}_[A-Za-z0-9_]+\\.sql$"));
    std::vector<Arquivo> r;
    for (Parte p : kPartes) {
        if (p == Parte::Demo && !comDemo)
            continue;
        const QDir d(pastaDb + u'/' + nomeParte(p) + u'/' + chave);
        QStringList nomes = d.entryList({QStringLiteral("*.sql")}, QDir::Files);
        // Byte order of the names, the same on every machine and locale.
        std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
        for (const QString &nome : nomes) {
            Arquivo a;
            a.parte = p;
            a.chave = chave;
            a.nome = nome;
            a.caminho = d.filePath(nome);
            if (!kNome.match(nome).hasMatch())
                throw ErroCarga(QStringLiteral("db/%1: a file of db/ is named NNNN_<area>.sql").arg(a.rotulo()));
            QFile f(a.caminho);
            if (!f.open(QIODevice::ReadOnly))
                throw ErroCarga(QStringLiteral("cannot read %1").arg(a.caminho));
            QByteArray dados = f.readAll();
            dados.replace("\r\n", "\n");
            a.soma = QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex());
            a.texto = QString::fromUtf8(dados);
            r.push_back(std::move(a));
        }
    }
    return r;
}

QString nomeBancoPadrao(const QString &chave, const QString &prefixo)
{
    if (chave == u"arventis")
        return prefixo + QStringLiteral("arventis18");
    return prefixo + QStringLiteral("arventis18_") + (chave.startsWith(u"arventis_") ? chave.mid(9) : chave);
}

TravaCarga::TravaCarga(db::Conexao &c, const QString &banco, int esperaSegundos, const std::function<void(const QString &)> &aviso)
    : conexao_(c), banco_(banco)
{
    criarTabelaSeFalta(c, QStringLiteral("ARV_MIGRACAO_TRAVA"), kTabelaTrava);
    escreverAteConseguir(c, QStringLiteral("INSERT IGNORE INTO ARV_MIGRACAO_TRAVA (ID) VALUES (1)"));
    dono_ = donoDaTrava(c);
    const QDeadlineTimer prazo(qint64(esperaSegundos) * 1000);
    bool avisado = false;
    for (;;) {
        if (escreverSemConflito(c,
                                QStringLiteral("UPDATE ARV_MIGRACAO_TRAVA SET DONO = ?, RENOVADA = NOW() WHERE ID = 1 "
                                               "AND (DONO IS NULL OR RENOVADA < NOW() - INTERVAL ? SECOND)"),
                                {dono_, kTravaAbandonada})
            == 1)
            return;
        const QString outro =
            c.valor(QStringLiteral("SELECT CONCAT(DONO, ', ', RENOVADA) FROM ARV_MIGRACAO_TRAVA WHERE ID = 1"))
                .value_or(QString());
        if (prazo.hasExpired())
            throw ErroCarga(QStringLiteral("%1: another upgrade of this database (%2) did not finish in time; one "
                                           "that stopped gives its lock up %3 minutes after its last file")
                                .arg(banco, outro)
                                .arg(kTravaAbandonada / 60));
        if (!avisado && aviso)
            aviso(banco + QStringLiteral(": waiting for another upgrade (") + outro + u')');
        avisado = true;
        QThread::msleep(500);
    }
}

void TravaCarga::renovar()
{
    // The server counts changed rows: a renewal within the same second changes none,
    // so the holder is read back rather than counted.
    escreverAteConseguir(conexao_, QStringLiteral("UPDATE ARV_MIGRACAO_TRAVA SET RENOVADA = NOW() WHERE ID = 1 AND DONO = ?"),
                         {dono_});
    if (conexao_.valor(QStringLiteral("SELECT DONO FROM ARV_MIGRACAO_TRAVA WHERE ID = 1")) != dono_)
        throw ErroCarga(banco_ + QStringLiteral(": the upgrade's lock was taken over by another upgrade"));
}

void TravaCarga::retomar()
{
    conexao_.executar(kTabelaTrava);
    conexao_.executar(QStringLiteral("INSERT INTO ARV_MIGRACAO_TRAVA (ID, DONO, RENOVADA) VALUES (1, ?, NOW())"), {dono_});
}

TravaCarga::~TravaCarga()
{
    try {
        escreverAteConseguir(
            conexao_, QStringLiteral("UPDATE ARV_MIGRACAO_TRAVA SET DONO = NULL, RENOVADA = NULL WHERE ID = 1 AND DONO = ?"),
            {dono_});
    } catch (const db::ErroBanco &) {
        // Given up by time when it cannot be given back now.
    }
}

Carga::Carga(db::EstadoIni servidor, Aviso aviso) : servidor_(std::move(servidor)), aviso_(std::move(aviso)) {}

db::Conexao Carga::conectar(const QString &banco) const
{
    db::EstadoIni e = servidor_;
    e.banco = banco.isEmpty() ? banco : exigirNomeBanco(banco);
    // A table change on a company's large table may keep the server busy far
    // longer than a workstation waits for an answer: an upgrade waits an hour.
    if (e.tempoLeitura.isEmpty())
        e.tempoLeitura = QStringLiteral("3600");
    db::Conexao c = db::abrirPorTexto(db::textoConexao(e));
    if (!c.conectado()) {
        QString m = QStringLiteral("cannot connect to the database server %1%2 as %3")
                        .arg(servidor_.servidor, servidor_.porta.isEmpty() ? QString() : u':' + servidor_.porta,
                             servidor_.usuario);
        // The driver's own words say why (a refused password, a server not
        // listening); a driver the driver manager cannot find is said plainly.
        if (const std::optional<db::ErroBanco> f = c.falhaDaAbertura()) {
            if (db::driverNaoRegistrado(*f))
                m += QStringLiteral(": the ODBC driver is not registered (scripts/setup registers it in "
                                    ".local/odbc/odbcinst.ini, found through ODBCSYSINI)");
            m += QStringLiteral(" (") + f->mensagem() + u')';
        }
        throw ErroCarga(m);
    }
    return c;
}

Plano Carga::planejar(const QString &banco, const QString &chave, const std::vector<Arquivo> &arquivos)
{
    db::Conexao c = conectar(QString());
    if (!existeBanco(c, banco))
        return planoDe(chave, arquivos, {}, false);
    if (!existeRegistro(c, banco))
        return planoDe(chave, arquivos, {}, true);
    db::Conexao b = conectar(banco);
    return planoDe(chave, arquivos, lerRegistro(b, chave), true);
}

int Carga::atualizar(const QString &banco, const QString &chave, const std::vector<Arquivo> &arquivos,
                     SeMudou seMudou)
{
    try {
        {
            db::Conexao c = conectar(QString());
            if (!existeBanco(c, banco))
                c.executar(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + citado(banco)
                           + QStringLiteral(" CHARACTER SET utf8mb4"));
        }
        db::Conexao b = conectar(banco);
        TravaCarga trava(b, banco, esperaTrava_, aviso_);
        b.executar(QStringLiteral("SET SESSION sql_mode = '") + kModoSql + u'\'');
        criarTabelaSeFalta(b, QStringLiteral("ARV_MIGRACAO"), kTabelaRegistro);
        Plano p = planoDe(chave, arquivos, lerRegistro(b, chave), true);
        if (!p.conflitos.isEmpty()) {
            if (seMudou == SeMudou::Recusar)
                throw ConflitoCarga(QStringLiteral("%1: %2\nA schema file once applied is never edited nor "
                                                  "removed: a table changes through a new file.")
                                    .arg(banco, p.conflitos.join(QStringLiteral("\n") + banco + QStringLiteral(": "))));
            if (aviso_)
                aviso_(banco + QStringLiteral(": schema files changed, building it again"));
            b.executar(QStringLiteral("DROP DATABASE ") + citado(banco));
            b.executar(QStringLiteral("CREATE DATABASE ") + citado(banco) + QStringLiteral(" CHARACTER SET utf8mb4"));
            b.executar(QStringLiteral("USE ") + citado(banco));
            trava.retomar();
            b.executar(kTabelaRegistro);
            p = planoDe(chave, arquivos, {}, true);
        }
        for (const Arquivo *a : p.aplicar) {
            aplicar(b, *a);
            b.executar(QStringLiteral("INSERT INTO ARV_MIGRACAO (CHAVE, PARTE, ARQUIVO, SOMA, DT_APLICACAO) "
                                      "VALUES (?, ?, ?, ?, NOW()) "
                                      "ON DUPLICATE KEY UPDATE SOMA = VALUES(SOMA), DT_APLICACAO = VALUES(DT_APLICACAO)"),
                       {chave, nomeParte(a->parte), a->nome, a->soma});
            if (aviso_)
                aviso_(banco + QStringLiteral(": applied ") + a->rotulo());
            trava.renovar();
        }
        return static_cast<int>(p.aplicar.size());
    } catch (const db::ErroBanco &e) {
        throw ErroCarga(banco + QStringLiteral(": ") + e.mensagem());
    }
}

void Carga::aplicar(db::Conexao &c, const Arquivo &a)
{
    const QStringList comandos = separarComandos(a.texto);
    // Rows of a seed or demo file go in whole or not at all; a schema file's DDL
    // commits by itself, which is why every statement of it may run again.
    std::optional<db::Transacao> linhas;
    if (a.parte != Parte::Esquema)
        linhas.emplace(c);
    for (qsizetype i = 0; i < comandos.size(); ++i) {
        QString falha;
        try {
            c.executar(comandos[i]);
            // INSERT IGNORE must skip rows already there and nothing else: a value
            // cut, a wrong type or a missing parent the server let through as a
            // warning is a fault of the file.
            const db::Resultado avisos = c.consultar(QStringLiteral("SHOW WARNINGS"));
            for (int j = 0; j < avisos.linhas() && falha.isEmpty(); ++j)
                if (avisos[j].texto(u"Level") != u"Note" && avisos[j].inteiro(u"Code") != kChaveRepetida)
                    falha = avisos[j].texto(u"Message");
        } catch (const db::ErroBanco &e) {
            falha = e.mensagem();
        }
        if (!falha.isEmpty())
            throw ErroCarga(QStringLiteral("db/%1, statement %2: %3\n%4")
                                .arg(a.rotulo())
                                .arg(i + 1)
                                .arg(falha, comandos[i].left(400)));
    }
    if (linhas)
        linhas->confirmar();
}

void Carga::apagar(const QString &banco)
{
    db::Conexao c = conectar(QString());
    c.executar(QStringLiteral("DROP DATABASE IF EXISTS ") + citado(banco));
}

QString Carga::darLeituraDasRotinas(const QString &usuario)
{
    db::Conexao c = conectar(QString());
    // The accounts as the server quotes them itself; the user's name comes from a
    // settings file and may hold any character.
    QStringList contas;
    QString motivo;
    try {
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT CONCAT(QUOTE(User), '@', QUOTE(Host)) FROM mysql.user WHERE User = ? ORDER BY Host"),
            {usuario});
        for (const db::Linha &l : r)
            contas << l.campo(0).value_or(QString());
    } catch (const db::ErroBanco &e) {
        motivo = e.mensagem();
    }
    if (contas.isEmpty()) {
        const QString nome = c.valor(QStringLiteral("SELECT QUOTE(?)"), {usuario}).value_or(QString());
        if (motivo.isEmpty())
            motivo = QStringLiteral("no account of %1 found").arg(nome);
        return QStringLiteral("GRANT SELECT ON mysql.proc TO %1@'<host>' (%2)").arg(nome, motivo);
    }
    QStringList faltam;
    for (const QString &conta : contas) {
        const QString comando = QStringLiteral("GRANT SELECT ON mysql.proc TO ") + conta;
        try {
            c.executar(comando);
        } catch (const db::ErroBanco &e) {
            faltam << comando + QStringLiteral(" (") + e.mensagem() + u')';
        }
    }
    return faltam.join(QStringLiteral("; "));
}

} // namespace arv::carga
