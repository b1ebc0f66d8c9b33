#pragma once

// What a Galera node's status responder tells HAProxy, kept apart from its
// sockets and its database link so the rules can be read and tested alone.

#include <chrono>
#include <map>
#include <string>

namespace arv::galera {

// The status rows the responder reads, by lower-case name ("wsrep_local_state", ...).
using Status = std::map<std::string, std::string>;

// The one statement the responder runs: what the verdict needs, and nothing that
// asks for a privilege.
extern const char *const kConsultaStatus;

struct Veredito {
    bool pronto = false; // synced, ready and taking statements
    std::string motivo;  // one line for whoever reads the answer
};

// A node takes the workstations only while it is synced with the cluster, ready,
// in the primary component and not told to refuse statements. A node still
// joining, a donor, or one cut from the others takes connections but refuses or
// delays their statements, so each of those is a "no".
Veredito avaliar(const Status &status);

// The last reading of the node and when it was taken.
struct Leitura {
    Veredito veredito{false, "starting: the server has not been read yet"};
    std::chrono::steady_clock::time_point quando{};
    bool lida = false;
};

// A reading older than this is no answer: the node stopped answering the reader.
constexpr std::chrono::milliseconds kValidade{2000};

// The verdict an answer gives at `agora`: the reading's, or a "no" when it is stale.
Veredito vereditoAtual(const Leitura &leitura, std::chrono::steady_clock::time_point agora);

// The whole HTTP answer (200 or 503, closed after it); a HEAD request gets no body.
std::string respostaHttp(const Veredito &v, bool comCorpo);

// A request head read so far is complete (its empty line has come).
bool cabecalhoCompleto(const std::string &lido);
// The request asks for the head only.
bool pedidoHead(const std::string &lido);

} // namespace arv::galera
