#pragma once

// What the connection layer knows of each server it reaches (by host and port,
// whatever the database): whether a link to it broke or a new one went
// unanswered, and the one-at-a-time turn of the driver's connect. Shared by the
// layer's sources only.

#include "core/db/diagnostico.h"

#include <QString>

#include <functional>
#include <optional>

namespace arv::db::detalhe {

// The server a connection text reaches: its host and port ("host:port", the
// port 3306 when the text names none), letter case aside.
QString servidorDoTexto(const QString &texto);

// A hash of a connection text for the layer's tables of texts, looked up at
// every take and give-back of a connection: the texts of one installation share
// their long beginning and differ towards their end (database, port, waits), so
// the length and the last characters tell them apart at a fraction of the cost
// of a whole hash. Equal texts are still told by comparing them whole.
struct HashTexto {
    size_t operator()(const QString &texto) const noexcept
    {
        size_t h = static_cast<size_t>(texto.size());
        for (const QChar c : QStringView(texto).right(24))
            h = h * 131 + c.unicode();
        return h;
    }
};

// A link to the server broke (a statement, a ping of a kept link): the links kept
// for it went the same way, and none of them is pinged again (a ping of a server
// that stopped answering waits the whole read timeout of its settings file).
void notarLigacaoPerdida(const QString &servidor);
// A new link to the server was opened: it answers again.
void notarResposta(const QString &servidor);

// The links kept for the server are not to be trusted (a link to it broke or went
// unanswered since the last one opened).
bool servidorEmDuvida(const QString &servidor);
// Why the last new link to the server went unanswered; nullopt when it answered
// since (or was never found silent).
std::optional<Diagnostico> servidorSemResposta(const QString &servidor);

// One try of the driver's connect, as the caller ran it.
struct TentativaConexao {
    std::optional<Diagnostico> falha; // nullopt: connected
    bool semResposta = false;         // failed because the server never answered in time
};

// Runs the driver's connect when no other thread is inside it: the driver writes
// state its connections share, so two connects never run in it at once. A thread
// that waited for its turn while a try of another thread to the same server went
// unanswered is told that failure at once, without a try of its own: it met the
// same silence, and waiting a connect timeout more would hold its user past the
// bound of a silent server (one connect timeout, whoever tries first).
TentativaConexao conectarNaVez(const QString &servidor, const std::function<TentativaConexao()> &conectar);

// A SemEsperarServidorCalado (conexao.h) lives on this thread.
bool semEsperarServidorCalado();

// Forgets what was found of every server (tests that restart theirs).
void esquecerServidores();

} // namespace arv::db::detalhe
