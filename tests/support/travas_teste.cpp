/*
 * Coordinates test executables through the database server's named locks, which belong to a
 * connection and end with it. Waiting alternates short GET_LOCK attempts with a look at the
 * holder's row in the server's process list, and that row decides between waiting on and throwing.
 * Claiming a set of databases never waits: it takes the lock first, then looks for connections
 * still using the set.
 */
#include "travas_teste.h"

#include "core/db/conexao.h"

#include <QElapsedTimer>

#include <cstdio>
#include <stdexcept>

namespace arv::teste {

namespace {

// Seconds of waiting before the wait is noted on stdout.
constexpr int kAvisarApos = 30;

QString descrever(const db::Linha &l)
{
    QString s = QStringLiteral("connection %1 (%2, %3 for %4 s")
                    .arg(l.texto(u"ID"), l.texto(u"HOST"), l.texto(u"COMMAND"), l.texto(u"TIME"));
    if (!l.texto(u"STATE").isEmpty())
        s += QStringLiteral(", ") + l.texto(u"STATE");
    if (!l.texto(u"INFO").isEmpty())
        s += QStringLiteral(": ") + l.texto(u"INFO");
    return s + u')';
}

// Ends before the WHERE so that callers add their own condition. Line feeds in the statement
// become spaces and it is cut to 160 characters, which keeps messages short.
const QString kProcesso = QStringLiteral(
    "SELECT ID, HOST, COMMAND, TIME, STATE, LEFT(REPLACE(INFO, '\\n', ' '), 160) AS INFO "
    "FROM information_schema.PROCESSLIST ");

} // namespace

QString donoDaTrava(db::Conexao &c, const QString &nome)
{
    // IS_USED_LOCK gives NULL for a free lock, and a comparison with NULL matches no row.
    const db::Resultado r = c.consultar(kProcesso + QStringLiteral("WHERE ID = IS_USED_LOCK(?)"), {nome});
    return r.vazio() ? QString() : descrever(r[0]);
}

void tomarTrava(db::Conexao &c, const QString &nome, int paradoSegundos)
{
    QElapsedTimer relogio;
    relogio.start();
    bool avisado = false;
    for (;;) {
        // Waits up to 5 s per attempt, so the holder is looked at again between attempts.
        if (c.valor(QStringLiteral("SELECT GET_LOCK(?, 5)"), {nome}) == QStringLiteral("1"))
            return;
        const db::Resultado r = c.consultar(kProcesso + QStringLiteral("WHERE ID = IS_USED_LOCK(?)"), {nome});
        if (r.vazio())
            continue; // given back meanwhile
        const QString dono = descrever(r[0]);
        // TIME counts the seconds in the current state, so a long-running statement, not being
        // Sleep, never ends the wait.
        if (r[0].texto(u"COMMAND") == u"Sleep" && r[0].inteiro(u"TIME") >= paradoSegundos)
            throw std::runtime_error(QStringLiteral("waited %1 s for the lock %2, held by %3, whose process has "
                                                    "stopped working on it")
                                         .arg(relogio.elapsed() / 1000)
                                         .arg(nome, dono)
                                         .toStdString());
        if (!avisado && relogio.elapsed() >= kAvisarApos * 1000) {
            avisado = true;
            std::printf("database set-up: waiting for the lock %s, held by %s\n", qPrintable(nome), qPrintable(dono));
            std::fflush(stdout);
        }
    }
}

void largarTrava(db::Conexao &c, const QString &nome)
{
    c.valor(QStringLiteral("SELECT RELEASE_LOCK(?)"), {nome});
}

QString travaDoConjunto(int n)
{
    return QStringLiteral("arvt_conjunto_%1").arg(n);
}

QString prefixoDoConjunto(int n)
{
    return QStringLiteral("arvt_c%1_").arg(n);
}

bool tomarConjunto(db::Conexao &c, int n)
{
    const QString trava = travaDoConjunto(n);
    if (c.valor(QStringLiteral("SELECT GET_LOCK(?, 0)"), {trava}) != QStringLiteral("1"))
        return false;
    // The lock goes with its holder's connection; a program the holder started
    // may outlive it. Its connections name the set's databases.
    QString padrao = prefixoDoConjunto(n);
    // An unescaped underscore matches any character in LIKE: for set 1, arvt_c1_% would also match
    // arvt_c10_x, a database of set 10.
    padrao.replace(u'_', QStringLiteral("\\_"));
    const db::Resultado outros = c.consultar(kProcesso + QStringLiteral("WHERE DB LIKE ? AND ID <> CONNECTION_ID()"),
                                             {padrao + u'%'});
    if (outros.vazio())
        return true;
    std::printf("database set-up: set %s left alone, still used by %s\n", qPrintable(prefixoDoConjunto(n)),
                qPrintable(descrever(outros[0])));
    std::fflush(stdout);
    // The connection stays open, so without this the set would remain locked.
    largarTrava(c, trava);
    return false;
}

} // namespace arv::teste
