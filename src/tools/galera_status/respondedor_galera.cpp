// arventis-galera-status: the status responder of one Galera node, which HAProxy
// checks over HTTP (option httpchk). It answers 200 while the node is synced and
// takes statements, 503 otherwise, with the reason in one line.
//
//   arventis-galera-status [--listen [ADDRESS:]PORT] [--defaults-file FILE]
//
// It stays resident: one thread reads the node's status twice a second over one
// kept connection, the other answers from the last reading, so an answer never
// waits for the database and HAProxy forks nothing. Every wait is bounded: the
// database's connect, read and write (1 s each), a reading older than 2 s is told
// as no answer, and a client gets half a second to send its request.
//
// The connection is the client library's: the user arventis_status over the
// server's local socket unless the option file FILE says otherwise (its [client]
// and [arventis-galera-status] groups: user, password, socket, host, port). A
// password goes there, never on the command line.
#include "estado_galera.h"

#include <mysql.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace arv::galera;
using Relogio = std::chrono::steady_clock;

namespace {

constexpr unsigned kEsperaBancoS = 1;
constexpr std::chrono::milliseconds kPeriodo{500};
constexpr std::chrono::milliseconds kPrazoPedido{500};
constexpr size_t kMaxPedido = 4096;
constexpr size_t kMaxClientes = 64;
constexpr const char *kUsuarioPadrao = "arventis_status";

struct Opcoes {
    std::string endereco = "0.0.0.0";
    int porta = 9200;
    std::string arquivo; // option file of the connection
};

void dizer(const std::string &texto)
{
    std::fprintf(stderr, "arventis-galera-status: %s\n", texto.c_str());
    std::fflush(stderr);
}

bool lerOpcoes(int argc, char **argv, Opcoes &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--listen" || a == "--defaults-file") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--defaults-file") {
                o.arquivo = v;
                continue;
            }
            const auto dois = v.rfind(':');
            const std::string porta = dois == std::string::npos ? v : v.substr(dois + 1);
            if (dois != std::string::npos)
                o.endereco = v.substr(0, dois);
            char *fim = nullptr;
            const long p = std::strtol(porta.c_str(), &fim, 10);
            if (porta.empty() || *fim != '\0' || p < 1 || p > 65535)
                return false;
            o.porta = int(p);
        } else {
            return false;
        }
    }
    return true;
}

// A new connection to the node, or null with the reason.
MYSQL *ligar(const Opcoes &o, std::string &erro)
{
    MYSQL *m = mysql_init(nullptr);
    if (!m) {
        erro = "out of memory";
        return nullptr;
    }
    const unsigned espera = kEsperaBancoS;
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &espera);
    mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &espera);
    mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &espera);
    // A node told to make reads wait for the cluster (wsrep_sync_wait) would make
    // this one wait too, on a node that lags: the status is read as it stands.
    mysql_optionsv(m, MYSQL_INIT_COMMAND, "SET SESSION wsrep_sync_wait = 0");
    // The option file, read at connect, overrides this default.
    mysql_optionsv(m, MARIADB_OPT_USER, kUsuarioPadrao);
    if (!o.arquivo.empty()) {
        mysql_optionsv(m, MYSQL_READ_DEFAULT_FILE, o.arquivo.c_str());
        mysql_optionsv(m, MYSQL_READ_DEFAULT_GROUP, "arventis-galera-status");
    }
    if (!mysql_real_connect(m, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0)) {
        erro = mysql_error(m);
        mysql_close(m);
        return nullptr;
    }
    return m;
}

// One reading of the node on the kept connection, opened when there is none and
// dropped after a failure (the next reading opens a new one).
Veredito lerNo(const Opcoes &o, MYSQL *&m)
{
    std::string erro;
    if (!m && !(m = ligar(o, erro)))
        return {false, "cannot connect to the server: " + erro};
    if (mysql_query(m, kConsultaStatus) != 0) {
        Veredito v{false, std::string("no answer from the server: ") + mysql_error(m)};
        mysql_close(m);
        m = nullptr;
        return v;
    }
    MYSQL_RES *r = mysql_store_result(m);
    if (!r) {
        Veredito v{false, std::string("no answer from the server: ") + mysql_error(m)};
        mysql_close(m);
        m = nullptr;
        return v;
    }
    Status s;
    while (MYSQL_ROW linha = mysql_fetch_row(r))
        if (linha[0] && linha[1])
            s[linha[0]] = linha[1];
    mysql_free_result(r);
    return avaliar(s);
}

struct Compartilhado {
    std::mutex trava;
    Leitura leitura;
};

[[noreturn]] void leitor(const Opcoes &o, Compartilhado &c)
{
    mysql_thread_init();
    MYSQL *m = nullptr;
    std::string dito;
    for (;;) {
        const auto inicio = Relogio::now();
        const Veredito v = lerNo(o, m);
        {
            std::lock_guard<std::mutex> g(c.trava);
            c.leitura.veredito = v;
            c.leitura.quando = Relogio::now();
            c.leitura.lida = true;
        }
        // Said when it changes, not twice a second.
        if (v.motivo != dito)
            dizer(v.motivo);
        dito = v.motivo;
        std::this_thread::sleep_until(inicio + kPeriodo);
    }
}

struct Cliente {
    int fd = -1;
    std::string lido;
    Relogio::time_point prazo;
};

void responder(Cliente &cl, Compartilhado &c)
{
    Veredito v;
    {
        std::lock_guard<std::mutex> g(c.trava);
        v = vereditoAtual(c.leitura, Relogio::now());
    }
    const std::string r = respostaHttp(v, !pedidoHead(cl.lido));
    // A few hundred bytes fit the socket's buffer: sent at once or not at all.
    (void)!send(cl.fd, r.data(), r.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(cl.fd, SHUT_WR);
}

int abrirEscuta(const Opcoes &o)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(o.porta));
    if (inet_pton(AF_INET, o.endereco.c_str(), &a.sin_addr) != 1) {
        dizer("not an IPv4 address: " + o.endereco);
        return -1;
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int um = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(fd, 64) != 0) {
        dizer("cannot listen on " + o.endereco + ":" + std::to_string(o.porta) + ": " + std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// Answers every client from the last reading: each gets half a second to send
// its request head, and is answered when it has (or at its end, from what came).
[[noreturn]] void servir(int escuta, Compartilhado &c)
{
    std::vector<Cliente> clientes;
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        fds.push_back({escuta, short(clientes.size() < kMaxClientes ? POLLIN : 0), 0});
        auto proximo = Relogio::now() + std::chrono::seconds(60);
        for (const Cliente &cl : clientes) {
            fds.push_back({cl.fd, POLLIN, 0});
            proximo = std::min(proximo, cl.prazo);
        }
        const auto espera = std::chrono::duration_cast<std::chrono::milliseconds>(proximo - Relogio::now());
        poll(fds.data(), fds.size(), int(std::max<long long>(0, espera.count()) + 1));
        const auto agora = Relogio::now();
        for (size_t i = 0; i < clientes.size(); ++i) {
            Cliente &cl = clientes[i];
            bool fim = agora >= cl.prazo;
            if (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buf[1024];
                const ssize_t n = recv(cl.fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n > 0)
                    cl.lido.append(buf, size_t(n));
                else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    fim = true;
            }
            if (cabecalhoCompleto(cl.lido) || cl.lido.size() >= kMaxPedido || fim) {
                // Nothing sent in time is no request: the link is just closed.
                if (!cl.lido.empty())
                    responder(cl, c);
                close(cl.fd);
                cl.fd = -1;
            }
        }
        clientes.erase(std::remove_if(clientes.begin(), clientes.end(), [](const Cliente &cl) { return cl.fd < 0; }),
                       clientes.end());
        if (fds[0].revents & POLLIN) {
            const int fd = accept4(escuta, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0)
                clientes.push_back({fd, {}, agora + kPrazoPedido});
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    Opcoes o;
    if (!lerOpcoes(argc, argv, o)) {
        std::fputs("usage: arventis-galera-status [--listen [ADDRESS:]PORT] [--defaults-file FILE]\n", stderr);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    if (mysql_library_init(0, nullptr, nullptr) != 0) {
        dizer("the client library did not start");
        return 1;
    }
    const int escuta = abrirEscuta(o);
    if (escuta < 0)
        return 1;
    dizer("answering on " + o.endereco + ":" + std::to_string(o.porta));
    static Compartilhado c;
    std::thread(leitor, std::cref(o), std::ref(c)).detach();
    servir(escuta, c);
}
