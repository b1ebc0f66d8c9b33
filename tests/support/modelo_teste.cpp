#include "modelo_teste.h"

#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "tools/carga_banco.h"
#include "travas_teste.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace arv::teste {

namespace {

QString env(const char *nome, const char *padrao)
{
    const QByteArray v = qgetenv(nome);
    return v.isEmpty() ? QString::fromLatin1(padrao) : QString::fromLocal8Bit(v);
}

// The templates' catalogue, shared by every executable; its lock (of the same
// name) is held while it is written, and while the templates' next keys are.
const QString kCatalogo = QStringLiteral("arvt_catalogo");

// One table as the catalogue and a checksum describe it.
struct Tabela {
    QString tipo;       // BASE TABLE, VIEW, ...
    QString definicao;  // digest of its columns, keys, constraints and table options
    QString autoIncremento;
    QString soma;
};
using Banco = QHash<QString, Tabela>; // by table name (lower case on this server)

// What is read of a template once per executable, shared by the threads that
// bring several sets up at once.
class PorModelo {
public:
    template <typename Ler>
    QHash<QString, QString> valor(const QString &modelo, Ler ler)
    {
        const QMutexLocker trava(&mutex_);
        auto it = lido_.find(modelo);
        if (it == lido_.end())
            it = lido_.insert(modelo, ler());
        return *it;
    }

private:
    QMutex mutex_;
    QHash<QString, QHash<QString, QString>> lido_;
};

QString marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

db::Parametros parametros(const QStringList &bancos)
{
    db::Parametros p;
    for (const QString &b : bancos)
        p.emplace_back(b);
    return p;
}

// Everything a table's definition is made of, one text per table, for several
// databases in a few catalogue reads.
QHash<QString, Banco> lerCatalogo(db::Conexao &c, const QStringList &bancos)
{
    QHash<QString, Banco> r;
    const QString em = QStringLiteral(" IN (") + marcadores(bancos.size()) + u')';
    const db::Parametros p = parametros(bancos);
    c.executar(QStringLiteral("SET SESSION group_concat_max_len = 16777216"));

    const db::Resultado tabelas = c.consultar(
        QStringLiteral("SELECT TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE, AUTO_INCREMENT, "
                       "CONCAT_WS('|', ENGINE, TABLE_COLLATION, CREATE_OPTIONS, TABLE_COMMENT) AS D "
                       "FROM information_schema.TABLES WHERE TABLE_SCHEMA")
            + em,
        p);
    for (int i = 0; i < tabelas.linhas(); ++i) {
        const db::Linha &l = tabelas[i];
        Tabela &t = r[l.texto(u"TABLE_SCHEMA")][l.texto(u"TABLE_NAME").toLower()];
        t.tipo = l.texto(u"TABLE_TYPE");
        t.autoIncremento = l.texto(u"AUTO_INCREMENT");
        t.definicao = l.texto(u"D");
    }

    // Each part grouped per table; the referenced schema is left out of foreign
    // keys, so a set's keys equal its template's.
    const QString partes[] = {
        QStringLiteral("SELECT TABLE_SCHEMA AS S, TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS('|', COLUMN_NAME, COLUMN_TYPE, "
                       "IS_NULLABLE, IFNULL(COLUMN_DEFAULT, '~'), EXTRA, IFNULL(COLLATION_NAME, ''), COLUMN_COMMENT, "
                       "IFNULL(GENERATION_EXPRESSION, '')) ORDER BY ORDINAL_POSITION SEPARATOR '#') AS D "
                       "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA"),
        QStringLiteral("SELECT TABLE_SCHEMA AS S, TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS('|', INDEX_NAME, SEQ_IN_INDEX, "
                       "COLUMN_NAME, NON_UNIQUE, IFNULL(SUB_PART, ''), INDEX_TYPE) ORDER BY INDEX_NAME, SEQ_IN_INDEX "
                       "SEPARATOR '#') AS D FROM information_schema.STATISTICS WHERE TABLE_SCHEMA"),
        QStringLiteral("SELECT TABLE_SCHEMA AS S, TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS('|', CONSTRAINT_NAME, "
                       "ORDINAL_POSITION, COLUMN_NAME, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME) ORDER BY "
                       "CONSTRAINT_NAME, ORDINAL_POSITION SEPARATOR '#') AS D FROM information_schema.KEY_COLUMN_USAGE "
                       "WHERE REFERENCED_TABLE_NAME IS NOT NULL AND TABLE_SCHEMA"),
        QStringLiteral("SELECT CONSTRAINT_SCHEMA AS S, TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS('|', CONSTRAINT_NAME, "
                       "UPDATE_RULE, DELETE_RULE) ORDER BY CONSTRAINT_NAME SEPARATOR '#') AS D "
                       "FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA"),
        QStringLiteral("SELECT CONSTRAINT_SCHEMA AS S, TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS('|', CONSTRAINT_NAME, "
                       "CHECK_CLAUSE) ORDER BY CONSTRAINT_NAME SEPARATOR '#') AS D "
                       "FROM information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA"),
    };
    for (const QString &parte : partes) {
        const db::Resultado res = c.consultar(parte + em + QStringLiteral(" GROUP BY S, T"), p);
        for (int i = 0; i < res.linhas(); ++i) {
            const auto b = r.find(res[i].texto(u"S"));
            if (b == r.end())
                continue;
            const auto t = b->find(res[i].texto(u"T").toLower());
            if (t != b->end())
                t->definicao += u'\n' + res[i].texto(u"D");
        }
    }

    for (auto b = r.begin(); b != r.end(); ++b)
        for (auto t = b->begin(); t != b->end(); ++t)
            t->definicao = QString::fromLatin1(
                QCryptographicHash::hash(t->definicao.toUtf8(), QCryptographicHash::Md5).toHex());

    // Rows: one checksum pass over every base table of every database.
    QStringList nomes;
    for (auto b = r.cbegin(); b != r.cend(); ++b)
        for (auto t = b->cbegin(); t != b->cend(); ++t)
            if (t->tipo == u"BASE TABLE")
                nomes << u'`' + b.key() + QStringLiteral("`.`") + t.key() + u'`';
    if (!nomes.isEmpty()) {
        const QHash<QString, QString> somas = somasDasTabelas(c, nomes);
        for (auto s = somas.cbegin(); s != somas.cend(); ++s) {
            const QString &nome = s.key();
            const qsizetype ponto = nome.indexOf(u'.');
            const auto b = r.find(nome.left(ponto));
            if (b == r.end())
                continue;
            const auto t = b->find(nome.mid(ponto + 1).toLower());
            if (t != b->end())
                t->soma = s.value();
        }
    }
    return r;
}

// The version of each template: the checksum of its record of applied files.
QHash<QString, QString> versoesDosModelos(db::Conexao &c, const QStringList &modelos)
{
    QStringList nomes;
    for (const QString &m : modelos)
        nomes << u'`' + m + QStringLiteral("`.`arv_migracao`");
    QHash<QString, QString> versao;
    const db::Resultado somas = c.consultar(QStringLiteral("CHECKSUM TABLE ") + nomes.join(QStringLiteral(", ")));
    for (int i = 0; i < somas.linhas(); ++i) {
        if (somas[i].nulo(u"Checksum"))
            throw std::runtime_error(QString(somas[i].texto(u"Table") + QStringLiteral(" is missing: the test templates "
                                                                                         "were not built"))
                                         .toStdString());
        // The catalogue's row sums are written in one form: a new form is a new version.
        versao.insert(somas[i].texto(u"Table").section(u'.', 0, 0), QStringLiteral("s2:") + somas[i].texto(u"Checksum"));
    }
    return versao;
}

void criarCatalogo(db::Conexao &c, const QString &catalogo)
{
    const QString nome = u'`' + carga::exigirNomeBanco(catalogo) + u'`';
    c.executar(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + nome + QStringLiteral(" CHARACTER SET utf8mb4"));
    c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + nome
               + QStringLiteral(".MODELO (BANCO VARCHAR(64) NOT NULL, VERSAO VARCHAR(20) NOT NULL, TABELA VARCHAR(64) "
                                "NOT NULL, TIPO VARCHAR(20) NOT NULL, DEFINICAO CHAR(32) NOT NULL, AUTO_INCREMENTO "
                                "VARCHAR(20), SOMA VARCHAR(20), PRIMARY KEY (BANCO, TABELA)) ENGINE=InnoDB"));
    c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + nome
               + QStringLiteral(".FIXACAO (BANCO VARCHAR(64) NOT NULL PRIMARY KEY, VERSAO VARCHAR(20) NOT NULL) "
                                "ENGINE=InnoDB"));
}

// The templates' catalogue, kept in arvt_catalogo until a template changes (its
// record of applied files is part of it), so a test executable reads only its
// own set's.
QHash<QString, Banco> catalogoDosModelos(db::Conexao &c, const QStringList &modelos, const QString &catalogo = kCatalogo)
{
    const QHash<QString, QString> versao = versoesDosModelos(c, modelos);
    criarCatalogo(c, catalogo);
    const QString tabela = u'`' + catalogo + QStringLiteral("`.MODELO");
    const QString em = QStringLiteral(" IN (") + marcadores(modelos.size()) + u')';
    // One statement, so one snapshot: a template's rows are written in one
    // transaction, so they are read all or not at all.
    QStringList faltam;
    auto lerGuardado = [&] {
        QHash<QString, Banco> r;
        const db::Resultado guardado = c.consultar(
            QStringLiteral("SELECT BANCO, VERSAO, TABELA, TIPO, DEFINICAO, AUTO_INCREMENTO, SOMA FROM ") + tabela
                + QStringLiteral(" WHERE BANCO") + em,
            parametros(modelos));
        QSet<QString> velhos;
        for (int i = 0; i < guardado.linhas(); ++i) {
            const db::Linha &l = guardado[i];
            if (l.texto(u"VERSAO") != versao.value(l.texto(u"BANCO")))
                velhos.insert(l.texto(u"BANCO"));
            r[l.texto(u"BANCO")].insert(l.texto(u"TABELA"), {l.texto(u"TIPO"), l.texto(u"DEFINICAO"),
                                                             l.texto(u"AUTO_INCREMENTO"), l.texto(u"SOMA")});
        }
        faltam.clear();
        for (const QString &m : modelos)
            if (!r.contains(m) || velhos.contains(m))
                faltam << m;
        return r;
    };
    QHash<QString, Banco> r = lerGuardado();
    if (faltam.isEmpty())
        return r;

    // Another executable may have written them while this one waited: read again
    // under the lock, and write only what is still missing.
    tomarTrava(c, catalogo);
    try {
        r = lerGuardado();
        const QHash<QString, Banco> lidos = faltam.isEmpty() ? QHash<QString, Banco>() : lerCatalogo(c, faltam);
        for (const QString &m : std::as_const(faltam)) {
            r[m] = lidos.value(m);
            db::Transacao t(c);
            c.executar(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE BANCO = ?"), {m});
            const Banco &b = r[m];
            db::Parametros p;
            QStringList linhas;
            auto gravar = [&] {
                if (linhas.isEmpty())
                    return;
                c.executar(QStringLiteral("INSERT INTO ") + tabela
                               + QStringLiteral(" (BANCO, VERSAO, TABELA, TIPO, DEFINICAO, AUTO_INCREMENTO, SOMA) VALUES ")
                               + linhas.join(QStringLiteral(", ")),
                           p);
                linhas.clear();
                p.clear();
            };
            for (auto it = b.cbegin(); it != b.cend(); ++it) {
                linhas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
                p.insert(p.end(), {db::Valor(m), db::Valor(versao.value(m)), db::Valor(it.key()), db::Valor(it->tipo),
                                   db::Valor(it->definicao), db::textoOuNulo(it->autoIncremento),
                                   db::textoOuNulo(it->soma)});
                if (linhas.size() == 200)
                    gravar();
            }
            gravar();
            t.confirmar();
        }
    } catch (...) {
        largarTrava(c, catalogo);
        throw;
    }
    largarTrava(c, catalogo);
    return r;
}

// The routines of a schema, each with a digest of what defines it (body,
// parameters, security, data access).
QHash<QString, QString> rotinas(db::Conexao &c, const QString &banco)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT R.ROUTINE_TYPE AS K, R.ROUTINE_NAME AS N, MD5(CONCAT_WS('|', R.ROUTINE_TYPE, "
                       "R.ROUTINE_DEFINITION, R.SECURITY_TYPE, R.SQL_DATA_ACCESS, IFNULL(R.DTD_IDENTIFIER, ''), "
                       "IFNULL((SELECT GROUP_CONCAT(CONCAT_WS(' ', P.PARAMETER_MODE, P.PARAMETER_NAME, P.DTD_IDENTIFIER) "
                       "ORDER BY P.ORDINAL_POSITION) FROM information_schema.PARAMETERS AS P "
                       "WHERE P.SPECIFIC_SCHEMA = R.ROUTINE_SCHEMA AND P.SPECIFIC_NAME = R.ROUTINE_NAME "
                       "AND P.ROUTINE_TYPE = R.ROUTINE_TYPE), ''))) AS D "
                       "FROM information_schema.ROUTINES AS R WHERE R.ROUTINE_SCHEMA = ?"),
        {banco});
    QHash<QString, QString> m;
    for (int i = 0; i < r.linhas(); ++i) {
        db::exigirIdentificador(r[i].texto(u"N"));
        m.insert(r[i].texto(u"K") + u' ' + r[i].texto(u"N"), r[i].texto(u"D"));
    }
    return m;
}

// Triggers and events are not copied: a template holding one is refused loudly,
// and one a test left in a set is dropped. Routines are the template's: one a
// test left, changed or dropped in a set is made again from it.
void semObjetosAlemDeTabelas(db::Conexao &c, const QString &modelo, const QString &conjunto, db::Conexao &destino)
{
    const db::Resultado doModelo = c.consultar(
        QStringLiteral("SELECT TRIGGER_NAME AS N FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                       "UNION ALL SELECT EVENT_NAME FROM information_schema.EVENTS WHERE EVENT_SCHEMA = ?"),
        {modelo, modelo});
    if (!doModelo.vazio())
        throw std::runtime_error(QStringLiteral("%1 holds triggers or events (%2): the test fixture copies tables and "
                                                "routines only")
                                     .arg(modelo, doModelo[0].texto(u"N"))
                                     .toStdString());
    const db::Resultado doConjunto = c.consultar(
        QStringLiteral("SELECT 'TRIGGER' AS K, TRIGGER_NAME AS N FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                       "UNION ALL SELECT 'EVENT', EVENT_NAME FROM information_schema.EVENTS WHERE EVENT_SCHEMA = ?"),
        {conjunto, conjunto});
    for (int i = 0; i < doConjunto.linhas(); ++i) {
        db::exigirIdentificador(doConjunto[i].texto(u"N"));
        destino.executar(QStringLiteral("DROP ") + doConjunto[i].texto(u"K") + QStringLiteral(" IF EXISTS `")
                         + doConjunto[i].texto(u"N") + u'`');
    }
    static PorModelo doModeloGuardado;
    const QHash<QString, QString> rotinasDoModelo = doModeloGuardado.valor(modelo, [&] { return rotinas(c, modelo); });
    const QHash<QString, QString> noConjunto = rotinas(c, conjunto);
    for (auto it = noConjunto.cbegin(); it != noConjunto.cend(); ++it)
        if (rotinasDoModelo.value(it.key()) != it.value()) {
            const QStringList kn = it.key().split(u' ');
            destino.executar(QStringLiteral("DROP ") + kn[0] + QStringLiteral(" IF EXISTS `") + kn[1] + u'`');
        }
    for (auto it = rotinasDoModelo.cbegin(); it != rotinasDoModelo.cend(); ++it) {
        if (noConjunto.value(it.key()) == it.value())
            continue;
        const QStringList kn = it.key().split(u' ');
        const db::Resultado criar = c.consultar(QStringLiteral("SHOW CREATE ") + kn[0] + QStringLiteral(" `") + modelo
                                                + QStringLiteral("`.`") + kn[1] + u'`');
        QString texto = criar.vazio() ? QString() : criar[0].campo(2).value_or(QString());
        if (texto.isEmpty())
            throw std::runtime_error(QStringLiteral("%1: the definition of %2 cannot be read").arg(modelo, kn[1]).toStdString());
        // Made by the set's own user, whoever made the template's.
        static const QRegularExpression definidor(QStringLiteral(R"(\bDEFINER\s*=\s*\S+\s+)"));
        texto.remove(definidor);
        destino.executar(texto);
    }
}

} // namespace

QHash<QString, QString> somasDasTabelas(db::Conexao &c, const QStringList &tabelas)
{
    QHash<QString, QString> r;
    if (tabelas.isEmpty())
        return r;
    const auto partes = [](const QString &nome) {
        const QStringList p = nome.split(QStringLiteral("`.`"));
        return std::pair{p.value(0).mid(1), p.value(1).chopped(1)};
    };
    QStringList bancos;
    for (const QString &t : tabelas)
        if (const QString b = partes(t).first; !bancos.contains(b))
            bancos << b;
    // Tables with a generated column, and the columns they store of their own.
    QHash<QString, QStringList> proprias;
    const db::Resultado gerados = c.consultar(
        QStringLiteral("SELECT DISTINCT TABLE_SCHEMA AS S, TABLE_NAME AS T FROM information_schema.COLUMNS "
                       "WHERE IS_GENERATED <> 'NEVER' AND TABLE_SCHEMA IN (") +
            marcadores(bancos.size()) + u')',
        parametros(bancos));
    for (int i = 0; i < gerados.linhas(); ++i)
        proprias.insert(gerados[i].texto(u"S") + u'.' + gerados[i].texto(u"T"), {});
    if (!proprias.isEmpty()) {
        const db::Resultado colunas = c.consultar(
            QStringLiteral("SELECT TABLE_SCHEMA AS S, TABLE_NAME AS T, COLUMN_NAME AS C FROM information_schema.COLUMNS "
                           "WHERE IS_GENERATED = 'NEVER' AND TABLE_SCHEMA IN (") +
                marcadores(bancos.size()) + QStringLiteral(") ORDER BY S, T, ORDINAL_POSITION"),
            parametros(bancos));
        for (int i = 0; i < colunas.linhas(); ++i) {
            const auto it = proprias.find(colunas[i].texto(u"S") + u'.' + colunas[i].texto(u"T"));
            if (it != proprias.end())
                *it << u'`' + colunas[i].texto(u"C") + u'`';
        }
    }
    QStringList simples;
    for (const QString &t : tabelas) {
        const auto [banco, tabela] = partes(t);
        const auto it = proprias.constFind(banco + u'.' + tabela);
        if (it == proprias.cend()) {
            simples << t;
            continue;
        }
        QStringList cotados;
        for (const QString &col : *it)
            cotados << QStringLiteral("QUOTE(") + col + u')';
        const QString sql = QStringLiteral("SELECT CONCAT(COUNT(*), ':', COALESCE(BIT_XOR(CRC32(CONCAT_WS(',', ") +
                            cotados.join(QStringLiteral(", ")) + QStringLiteral("))), 0)) FROM ") + t;
        r.insert(banco + u'.' + tabela, c.valor(sql).value_or(QString()));
    }
    if (!simples.isEmpty()) {
        const db::Resultado somas = c.consultar(QStringLiteral("CHECKSUM TABLE ") + simples.join(QStringLiteral(", ")));
        for (int i = 0; i < somas.linhas(); ++i)
            r.insert(somas[i].texto(u"Table"), somas[i].nulo(u"Checksum") ? QString() : somas[i].texto(u"Checksum"));
    }
    return r;
}

db::EstadoIni servidorTeste()
{
    db::EstadoIni e;
    e.servidor = QStringLiteral("127.0.0.1");
    e.porta = env("ARV_TEST_PORT", "3392");
    e.usuario = env("ARV_DB_USER", "arventis");
    e.senha = env("ARV_DB_PASSWORD", "arventis18");
    return e;
}

QString pastaDb()
{
    return pastaFontes() + QStringLiteral("/db");
}

QStringList chavesTeste()
{
    return carga::chaves(pastaDb());
}

namespace {

// The statement that copies a template table's rows into the set's table. An
// invisible column (a generated key) is left out of SELECT *, and the copy would
// number its rows anew: such a table is copied with every column named.
QString copiaDasLinhas(db::Conexao &c, const QString &modelo, const QString &tabela)
{
    static PorModelo invisiveis;
    const QString colunas = invisiveis
                                .valor(modelo,
                                       [&] {
                                           QHash<QString, QString> m;
                                           const db::Resultado r = c.consultar(
                                               QStringLiteral("SELECT TABLE_NAME AS T, GROUP_CONCAT(CONCAT('`', "
                                                              "COLUMN_NAME, '`') ORDER BY ORDINAL_POSITION) AS C FROM "
                                                              "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? GROUP BY "
                                                              "TABLE_NAME HAVING SUM(EXTRA LIKE '%INVISIBLE%') > 0"),
                                               {modelo});
                                           for (int i = 0; i < r.linhas(); ++i)
                                               m.insert(r[i].texto(u"T").toLower(), r[i].texto(u"C"));
                                           return m;
                                       })
                                .value(tabela.toLower());
    const QString origem = u'`' + modelo + QStringLiteral("`.`") + tabela + u'`';
    if (colunas.isEmpty())
        return QStringLiteral("INSERT INTO `") + tabela + QStringLiteral("` SELECT * FROM ") + origem;
    return QStringLiteral("INSERT INTO `") + tabela + QStringLiteral("` (") + colunas + QStringLiteral(") SELECT ")
        + colunas + QStringLiteral(" FROM ") + origem;
}

} // namespace

QString prefixoModelo()
{
    return QStringLiteral("arvt_m_");
}

namespace {

// The tables of a database whose next AUTO_INCREMENT value lies beyond their
// greatest key plus one, with that value: only theirs can differ from the one
// the table records (a counter at the greatest key plus one is the recorded one).
std::vector<std::pair<QString, qint64>> proximasAlemDasChaves(db::Conexao &c, const QString &banco)
{
    const db::Resultado colunas = c.consultar(
        QStringLiteral("SELECT C.TABLE_NAME AS T, C.COLUMN_NAME AS C, T.AUTO_INCREMENT AS A FROM "
                       "information_schema.COLUMNS C JOIN information_schema.TABLES T ON T.TABLE_SCHEMA = C.TABLE_SCHEMA "
                       "AND T.TABLE_NAME = C.TABLE_NAME WHERE C.TABLE_SCHEMA = ? AND C.EXTRA LIKE '%auto_increment%' "
                       "AND T.AUTO_INCREMENT IS NOT NULL"),
        {banco});
    if (colunas.vazio())
        return {};
    QStringList maiores;
    QHash<QString, qint64> proxima;
    for (int i = 0; i < colunas.linhas(); ++i) {
        const QString t = db::exigirIdentificador(colunas[i].texto(u"T"));
        proxima.insert(t, colunas[i].inteiro(u"A"));
        maiores << QStringLiteral("SELECT '%1' AS T, COALESCE(MAX(`%2`), 0) + 1 AS M FROM `%3`.`%1`")
                       .arg(t, db::exigirIdentificador(colunas[i].texto(u"C")), carga::exigirNomeBanco(banco));
    }
    std::vector<std::pair<QString, qint64>> r;
    const db::Resultado m = c.consultar(maiores.join(QStringLiteral(" UNION ALL ")));
    for (int i = 0; i < m.linhas(); ++i) {
        const QString t = m[i].texto(u"T");
        if (proxima.value(t) > m[i].inteiro(u"M"))
            r.emplace_back(t, proxima.value(t));
    }
    return r;
}

// The next AUTO_INCREMENT values of each template that lie beyond its keys,
// written down once per version of the template. An insert that takes its keys
// in blocks (INSERT ... SELECT) leaves the server's counter beyond the last key
// the table records; when the server drops the table from its dictionary cache
// (a run opens more tables than it keeps) and opens it again, or restarts, the
// counter falls back to the recorded one. The template then differed from its
// catalogue and from the sets copied before, which were refreshed for nothing.
void fixarProximasChaves(db::Conexao &c, const QStringList &modelos)
{
    criarCatalogo(c, kCatalogo);
    auto pendentes = [&] {
        const QHash<QString, QString> versao = versoesDosModelos(c, modelos);
        QHash<QString, QString> fixadas;
        const db::Resultado r = c.consultar(QStringLiteral("SELECT BANCO, VERSAO FROM arvt_catalogo.FIXACAO"));
        for (int i = 0; i < r.linhas(); ++i)
            fixadas.insert(r[i].texto(u"BANCO"), r[i].texto(u"VERSAO"));
        QHash<QString, QString> faltam;
        for (const QString &m : modelos)
            if (fixadas.value(m) != versao.value(m))
                faltam.insert(m, versao.value(m));
        return faltam;
    };
    if (pendentes().isEmpty())
        return;
    tomarTrava(c, kCatalogo);
    try {
        const QHash<QString, QString> faltam = pendentes();
        for (auto m = faltam.cbegin(); m != faltam.cend(); ++m) {
            const QString banco = u'`' + carga::exigirNomeBanco(m.key()) + QStringLiteral("`.`");
            for (const auto &[tabela, proxima] : proximasAlemDasChaves(c, m.key()))
                c.executar(QStringLiteral("ALTER TABLE ") + banco + tabela + QStringLiteral("` AUTO_INCREMENT = ")
                           + QString::number(proxima));
            // Its catalogue is read again, with the values as written down.
            db::Transacao tx(c);
            c.executar(QStringLiteral("DELETE FROM arvt_catalogo.MODELO WHERE BANCO = ?"), {m.key()});
            c.executar(QStringLiteral("REPLACE INTO arvt_catalogo.FIXACAO (BANCO, VERSAO) VALUES (?, ?)"),
                       {m.key(), m.value()});
            tx.confirmar();
        }
    } catch (...) {
        largarTrava(c, kCatalogo);
        throw;
    }
    largarTrava(c, kCatalogo);
}

QStringList nomesDosModelos()
{
    QStringList modelos;
    for (const QString &chave : chavesTeste())
        modelos << carga::nomeBancoPadrao(chave, prefixoModelo());
    return modelos;
}

} // namespace

void prepararModelo()
{
    carga::Carga c(servidorTeste());
    for (const QString &chave : chavesTeste()) {
        const auto arquivos = carga::arquivos(pastaDb(), chave, false);
        const QString banco = carga::nomeBancoPadrao(chave, prefixoModelo());
        if (!c.planejar(banco, chave, arquivos).emDia()) {
            // The first run on a server, or after a change of db/, waits here a while.
            std::fprintf(stderr, "== %s: bringing the test databases' template up to db/\n", qPrintable(banco));
            c.atualizar(banco, chave, arquivos, carga::SeMudou::Recriar);
        }
    }
    db::Conexao k = c.conectar(QString());
    fixarProximasChaves(k, nomesDosModelos());
}

namespace {

// The sets among 1 to `quantos` whose databases lack tables of the templates (new
// ones, or left half made): the others' users bring back what changed, which
// costs rows rather than table definitions.
QList<int> conjuntosIncompletos(int quantos)
{
    carga::Carga servidor(servidorTeste());
    db::Conexao c = servidor.conectar(QString());
    QHash<QString, qint64> tabelas;
    const db::Resultado r = c.consultar(QStringLiteral("SELECT TABLE_SCHEMA AS S, COUNT(*) AS N FROM "
                                                       "information_schema.TABLES WHERE TABLE_SCHEMA LIKE 'arvt\\_%' "
                                                       "GROUP BY TABLE_SCHEMA"));
    for (int i = 0; i < r.linhas(); ++i)
        tabelas.insert(r[i].texto(u"S"), r[i].inteiro(u"N"));
    QList<int> faltam;
    for (int n = 1; n <= quantos; ++n)
        for (const QString &chave : chavesTeste())
            if (tabelas.value(carga::nomeBancoPadrao(chave, prefixoDoConjunto(n)))
                < tabelas.value(carga::nomeBancoPadrao(chave, prefixoModelo()))) {
                faltam << n;
                break;
            }
    return faltam;
}

} // namespace

int prepararConjuntos(int quantos, int linhas)
{
    const QList<int> conjuntos = conjuntosIncompletos(quantos);
    std::atomic<qsizetype> proximo{0};
    std::atomic<int> feitos{0};
    QMutex guarda;
    std::exception_ptr falha;
    auto trabalhar = [&] {
        try {
            carga::Carga servidor(servidorTeste());
            for (qsizetype i = proximo++; i < conjuntos.size(); i = proximo++) {
                const int n = conjuntos[i];
                db::Conexao trava = servidor.conectar(QString());
                if (!tomarConjunto(trava, n))
                    continue; // in use: its user brings it back itself
                sincronizarConjunto(prefixoDoConjunto(n));
                largarTrava(trava, travaDoConjunto(n));
                ++feitos;
            }
        } catch (...) {
            const QMutexLocker l(&guarda);
            if (!falha)
                falha = std::current_exception();
            proximo = conjuntos.size();
        }
    };
    std::vector<std::thread> trabalhadores;
    for (qsizetype i = 0; i < std::min<qsizetype>(conjuntos.size(), linhas); ++i)
        trabalhadores.emplace_back(trabalhar);
    for (std::thread &t : trabalhadores)
        t.join();
    if (falha)
        std::rethrow_exception(falha);
    return feitos;
}

Sincronia sincronizarConjunto(const QString &prefixo)
{
    Sincronia s;
    carga::Carga servidor(servidorTeste());
    QStringList modelos, conjuntos;
    const QStringList chaves = chavesTeste();
    for (const QString &chave : chaves) {
        modelos << carga::nomeBancoPadrao(chave, prefixoModelo());
        conjuntos << carga::nomeBancoPadrao(chave, prefixo);
    }
    db::Conexao c = servidor.conectar(QString());
    QHash<QString, Banco> catalogo = catalogoDosModelos(c, modelos);
    catalogo.insert(lerCatalogo(c, conjuntos));
    for (const QString &chave : chaves) {
        const QString modelo = carga::nomeBancoPadrao(chave, prefixoModelo());
        const QString conjunto = carga::nomeBancoPadrao(chave, prefixo);
        const Banco &m = catalogo[modelo];
        const Banco vazio;
        const Banco &d = catalogo.contains(conjunto) ? catalogo[conjunto] : vazio;
        if (!catalogo.contains(conjunto)) {
            std::fprintf(stderr, "== %s: a new set of test databases, copying the template's %d tables\n",
                         qPrintable(conjunto), static_cast<int>(m.size()));
            c.executar(QStringLiteral("CREATE DATABASE IF NOT EXISTS `") + carga::exigirNomeBanco(conjunto)
                       + QStringLiteral("` CHARACTER SET utf8mb4"));
        }
        db::Conexao b = servidor.conectar(conjunto);
        b.executar(QStringLiteral("SET SESSION foreign_key_checks = 0"));
        semObjetosAlemDeTabelas(c, modelo, conjunto, b);
        for (auto t = d.cbegin(); t != d.cend(); ++t) {
            if (m.contains(t.key()))
                continue;
            b.executar((t->tipo == u"VIEW" ? QStringLiteral("DROP VIEW IF EXISTS `") : QStringLiteral("DROP TABLE IF EXISTS `"))
                       + t.key() + u'`');
            ++s.tabelasApagadas;
        }
        for (auto t = m.cbegin(); t != m.cend(); ++t) {
            if (t->tipo != u"BASE TABLE")
                throw std::runtime_error(QString(modelo + QStringLiteral(" holds the view ") + t.key()
                                                 + QStringLiteral(": the test fixture copies tables only"))
                                             .toStdString());
            const auto atual = d.constFind(t.key());
            if (atual != d.cend() && atual->tipo == t->tipo && atual->definicao == t->definicao) {
                // Same definition: rows and the next key are put back without DDL,
                // which costs a disk sync per statement.
                if (atual->soma == t->soma && atual->autoIncremento == t->autoIncremento)
                    continue;
                if (atual->soma != t->soma) {
                    b.executar(QStringLiteral("DELETE FROM `") + t.key() + u'`');
                    b.executar(copiaDasLinhas(c, modelo, t.key()));
                }
                if (!t->autoIncremento.isEmpty())
                    b.executar(QStringLiteral("ALTER TABLE `") + t.key() + QStringLiteral("` AUTO_INCREMENT = ")
                               + QString::number(t->autoIncremento.toLongLong()));
                ++s.tabelasRefeitas;
                continue;
            }
            const QString criar =
                c.consultar(QStringLiteral("SHOW CREATE TABLE `") + modelo + QStringLiteral("`.`") + t.key() + u'`')[0]
                    .texto(u"Create Table");
            // A table the set lacks needs no drop: a drop, like a definition, is
            // synced to disk several times, one at a time for all the server's
            // clients.
            if (atual != d.cend())
                b.executar((atual->tipo == u"VIEW" ? QStringLiteral("DROP VIEW IF EXISTS `")
                                                   : QStringLiteral("DROP TABLE IF EXISTS `"))
                           + t.key() + u'`');
            b.executar(criar);
            b.executar(copiaDasLinhas(c, modelo, t.key()));
            ++s.tabelasRefeitas;
        }
        // The connection goes back to the pool the tests draw from.
        b.executar(QStringLiteral("SET SESSION foreign_key_checks = 1"));
    }
    return s;
}

QHash<QString, int> tabelasDoCatalogo(const QString &catalogo)
{
    carga::Carga servidor(servidorTeste());
    db::Conexao c = servidor.conectar(QString());
    const QHash<QString, Banco> lido =
        catalogoDosModelos(c, nomesDosModelos(), catalogo.isEmpty() ? kCatalogo : catalogo);
    QHash<QString, int> r;
    for (auto b = lido.cbegin(); b != lido.cend(); ++b)
        r.insert(b.key(), static_cast<int>(b->size()));
    return r;
}

} // namespace arv::teste
