/*
 * Records, for the whole process, which servers are in doubt or silent, and lets one thread at a
 * time into the driver's connect. Connection texts are reduced to a "host:port" key by
 * servidorDoTexto, and the other functions look the state up by that key under one mutex. A silent
 * try in conectarNaVez marks the server, and notarResposta clears the mark.
 */
#include "core/db/servidores.h"

#include "core/db/conexao.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <unordered_map>

namespace arv::db::detalhe {

namespace {

// The attributes of an ODBC connection text: "key=value" separated by ";", a
// value in braces taken whole ("}}" a brace of its own).
std::map<QString, QString> atributos(const QString &texto)
{
    std::map<QString, QString> r;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype igual = texto.indexOf(u'=', i);
        // Text left over without a "=" is ignored.
        if (igual < 0)
            break;
        const QString chave = texto.mid(i, igual - i).trimmed().toLower();
        QString valor;
        qsizetype j = igual + 1;
        if (j < texto.size() && texto[j] == u'{') {
            for (++j; j < texto.size(); ++j) {
                // "{a;b}}c}" gives "a;b}c": the doubled brace adds one and the single one ends the
                // value.
                if (texto[j] == u'}') {
                    if (j + 1 < texto.size() && texto[j + 1] == u'}') {
                        valor += u'}';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                valor += texto[j];
            }
            // Whatever stands between the closing brace and the next ";" is skipped.
            const qsizetype fim = texto.indexOf(u';', j);
            i = fim < 0 ? texto.size() : fim + 1;
        } else {
            const qsizetype fim = texto.indexOf(u';', j);
            valor = texto.mid(j, fim < 0 ? -1 : fim - j);
            i = fim < 0 ? texto.size() : fim + 1;
        }
        // A key given twice keeps its last value.
        r[chave] = valor.trimmed();
    }
    return r;
}

struct Estado {
    bool emDuvida = false;
    std::optional<Diagnostico> semResposta;
    quint64 semRespostaEm = 0; // the try (counted by tries ended) that found it silent
};

struct Servidores {
    std::mutex mutex;
    std::condition_variable vez;
    bool conectando = false; // a thread is inside the driver's connect
    quint64 tentativasAcabadas = 0;
    std::map<QString, Estado> estados;
};

Servidores &servidores()
{
    static Servidores s;
    return s;
}

// A count rather than a flag, so that nested scopes on one thread end only with the outermost.
thread_local int semEspera = 0;

// Texts a thread remembers the server of; past them it starts over.
constexpr qsizetype kTextosLembrados = 64;

QString servidorDe(const QString &texto)
{
    const std::map<QString, QString> a = atributos(texto);
    const auto servidor = a.find(QStringLiteral("server"));
    const auto porta = a.find(QStringLiteral("port"));
    // "Server=DB1;Port=" gives "db1:3306", an empty port counting as none.
    return (servidor == a.end() ? QString() : servidor->second.toLower()) + u':'
        + (porta == a.end() || porta->second.isEmpty() ? QStringLiteral("3306") : porta->second);
}

} // namespace

QString servidorDoTexto(const QString &texto)
{
    // Asked at every open and save of the same few texts: each thread keeps the
    // answers it worked out (a text's server never changes).
    thread_local std::unordered_map<QString, QString, HashTexto> vistos;
    if (const auto it = vistos.find(texto); it != vistos.end())
        return it->second;
    if (vistos.size() >= kTextosLembrados)
        vistos.clear();
    const QString servidor = servidorDe(texto);
    vistos.emplace(texto, servidor);
    return servidor;
}

void notarLigacaoPerdida(const QString &servidor)
{
    Servidores &s = servidores();
    std::lock_guard trava(s.mutex);
    s.estados[servidor].emDuvida = true;
}

void notarResposta(const QString &servidor)
{
    Servidores &s = servidores();
    std::lock_guard trava(s.mutex);
    // Drops the doubt and the recorded failure together. A successful conectarNaVez does not do
    // this itself.
    s.estados.erase(servidor);
}

bool servidorEmDuvida(const QString &servidor)
{
    Servidores &s = servidores();
    std::lock_guard trava(s.mutex);
    const auto it = s.estados.find(servidor);
    return it != s.estados.end() && it->second.emDuvida;
}

std::optional<Diagnostico> servidorSemResposta(const QString &servidor)
{
    Servidores &s = servidores();
    std::lock_guard trava(s.mutex);
    const auto it = s.estados.find(servidor);
    // Still nullopt for a server only put in doubt by notarLigacaoPerdida, which records no
    // failure.
    return it == s.estados.end() ? std::nullopt : it->second.semResposta;
}

TentativaConexao conectarNaVez(const QString &servidor, const std::function<TentativaConexao()> &conectar)
{
    Servidores &s = servidores();
    std::unique_lock trava(s.mutex);
    const quint64 chegada = s.tentativasAcabadas;
    for (;;) {
        const auto it = s.estados.find(servidor);
        // Only a try that ended after this thread arrived counts. Arriving at 5, it takes over a
        // silent try that ends as number 6; a thread arriving at 6 finds 6 > 6 false and makes its
        // own try.
        if (it != s.estados.end() && it->second.semResposta && it->second.semRespostaEm > chegada)
            return {it->second.semResposta, true};
        if (!s.conectando)
            break;
        s.vez.wait(trava);
    }
    s.conectando = true;
    // The mutex is released during the connect, so other threads can still read and note server
    // states while the driver waits.
    trava.unlock();
    TentativaConexao t;
    try {
        t = conectar();
    } catch (...) {
        // The turn is given back before the exception leaves, or the waiting threads would never
        // get in. Such a try is not counted as ended.
        trava.lock();
        s.conectando = false;
        s.vez.notify_all();
        throw;
    }
    trava.lock();
    s.conectando = false;
    // Counted before the silence is stamped, so the stamp is greater than the arrival number of
    // every thread that waited through this try.
    ++s.tentativasAcabadas;
    if (t.falha && t.semResposta) {
        Estado &e = s.estados[servidor];
        e.emDuvida = true;
        e.semResposta = t.falha;
        e.semRespostaEm = s.tentativasAcabadas;
    }
    // All are woken, not one: a waiter for this same server may return with the failure without
    // taking the turn, and would wake nobody else.
    s.vez.notify_all();
    return t;
}

void esquecerServidores()
{
    Servidores &s = servidores();
    std::lock_guard trava(s.mutex);
    // The turn and the count of ended tries are left alone, since a connect may be under way and
    // waiters compare against that count.
    s.estados.clear();
}

bool semEsperarServidorCalado()
{
    return semEspera > 0;
}

void entrarSemEspera()
{
    // Each call needs its sairSemEspera on the same thread, or the count stays above zero there.
    ++semEspera;
}

void sairSemEspera()
{
    --semEspera;
}

} // namespace arv::db::detalhe
