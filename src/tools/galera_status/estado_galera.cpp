/*
 * Turns the status rows of a node into a yes or no with its reason, and that into an HTTP answer.
 * The reading side runs the query and passes the rows to avaliar; the answering side puts the
 * stored verdict through vereditoAtual, then respostaHttp. Nothing here keeps state, and the
 * current time comes in as an argument.
 */
#include "estado_galera.h"

#include <string_view>

namespace arv::galera {

// Names are lowered because the lookups below use lower-case keys and the map compares case.
const char *const kConsultaStatus =
    "SELECT LOWER(VARIABLE_NAME), VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
    "WHERE VARIABLE_NAME IN ('WSREP_LOCAL_STATE', 'WSREP_LOCAL_STATE_COMMENT', 'WSREP_READY', "
    "'WSREP_CLUSTER_STATUS') "
    "UNION ALL SELECT 'wsrep_reject_queries', @@GLOBAL.wsrep_reject_queries";

namespace {

// A missing row reads as empty, which matches none of the wanted values, so a lack of information
// ends in a "no".
std::string valor(const Status &s, const char *nome)
{
    const auto i = s.find(nome);
    return i == s.end() ? std::string() : i->second;
}

} // namespace

Veredito avaliar(const Status &status)
{
    const std::string estado = valor(status, "wsrep_local_state");
    if (estado.empty())
        return {false, "not a cluster node: the server reports no wsrep_local_state"};
    if (estado != "4") {
        const std::string nome = valor(status, "wsrep_local_state_comment");
        return {false, "not synced: wsrep_local_state " + estado + (nome.empty() ? "" : " (" + nome + ")")};
    }
    const std::string componente = valor(status, "wsrep_cluster_status");
    if (componente != "Primary")
        return {false, "not in the primary component: wsrep_cluster_status " + componente};
    const std::string pronto = valor(status, "wsrep_ready");
    if (pronto != "ON")
        return {false, "not ready: wsrep_ready " + pronto};
    const std::string recusa = valor(status, "wsrep_reject_queries");
    if (recusa != "NONE")
        return {false, "refusing statements: wsrep_reject_queries " + recusa};
    return {true, "synced"};
}

Veredito vereditoAtual(const Leitura &leitura, std::chrono::steady_clock::time_point agora)
{
    if (!leitura.lida)
        return leitura.veredito;
    // Age is cut to whole milliseconds: a reading of 2000 ms still stands, one of 2001 ms does
    // not.
    const auto idade = std::chrono::duration_cast<std::chrono::milliseconds>(agora - leitura.quando);
    if (idade > kValidade)
        return {false, "no answer from the server for " + std::to_string(idade.count()) + " ms"};
    return leitura.veredito;
}

std::string respostaHttp(const Veredito &v, bool comCorpo)
{
    // The length counts the newline ("synced" gives 7) and is sent for HEAD too.
    const std::string corpo = v.motivo + "\n";
    std::string r = v.pronto ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 503 Service Unavailable\r\n";
    r += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " + std::to_string(corpo.size()) + "\r\n\r\n";
    if (comCorpo)
        r += corpo;
    return r;
}

bool cabecalhoCompleto(const std::string &lido)
{
    // Bare line feeds are accepted as well as CR LF.
    return lido.find("\r\n\r\n") != std::string::npos || lido.find("\n\n") != std::string::npos;
}

bool pedidoHead(const std::string &lido)
{
    return std::string_view(lido).substr(0, 5) == "HEAD ";
}

} // namespace arv::galera
