/*
 * Relays bytes between database clients and a server from a single thread, which waits on all
 * sockets with poll. What the clients send is cut into whole packets, so that commands can be
 * counted and the armed break applied to exactly one of them; what the server sends is passed on
 * as it arrives, or held back or dropped once a break asks for it. The test's thread only sets
 * requests under the mutex and reads two atomics, and a byte on a pipe wakes the loop for a
 * request that cannot wait.
 */
#include "rele_cortavel.h"

#include "banco_teste.h"

#include "core/db/configuracao_ini.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <utility>
#include <stdexcept>
#include <vector>

namespace arv::teste {

namespace {

constexpr unsigned char kSaida = 0x01;     // COM_QUIT
constexpr unsigned char kConsulta = 0x03;  // COM_QUERY
constexpr unsigned char kPreparo = 0x16;   // COM_STMT_PREPARE
constexpr unsigned char kExecucao = 0x17;  // COM_STMT_EXECUTE
constexpr quint32 kSemSentenca = 0xFFFFFFFFu; // the run of a statement prepared in the same exchange

// Returns a connected socket that the caller has to close, or -1 with nothing left open.
int ligarAoServidor(int porta)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(porta));
    if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    // Small packets leave at once instead of being gathered, so the relay adds no delay to short
    // exchanges.
    int um = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    return fd;
}

// A send may take only part of the bytes, so it goes on from where it stopped: of 10 bytes with 4
// taken, the next call offers 6. On false some of them may already be gone.
bool enviarTudo(int fd, const char *dados, size_t n)
{
    while (n > 0) {
        // Without the flag, writing to a link closed by its peer would raise SIGPIPE and end the
        // test executable; with it the call just fails.
        const ssize_t k = send(fd, dados, n, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        dados += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// The whole text has to be the word, in any case and with blanks around it.
bool ehCommit(const QByteArray &texto)
{
    return texto.trimmed().compare("COMMIT", Qt::CaseInsensitive) == 0;
}

// The statement of a save that writes its token and commits: always prepared,
// then run by its statement number.
bool ehConclusao(const QByteArray &texto)
{
    // Only the beginning is compared, as the call's arguments follow it; here the case of the
    // letters counts.
    return texto.trimmed().startsWith("CALL ARV_CONCLUIR_GRAVACAO");
}

} // namespace

// The fields from `corte` to `parado` are shared with the test's thread and go under `mutex`.
// `pares` has no lock: only the loop's thread touches it, and the destructor after joining that
// thread. The sockets and `destino` are set before the thread starts.
struct ReleCortavel::Estado {
    struct Par {
        int cliente = -1;
        int servidor = -1;
        QByteArray doCliente;       // bytes of the client not yet forwarded (an unfinished packet)
        bool calado = false;        // the server's answers are held back
        bool esperaResposta = false; // the COMMIT went through: its answer is dropped and both links closed
        bool fechar = false;
        bool preparaConclusao = false; // the server's next answer numbers the commit statement
        std::set<quint32> conclusoes;  // numbers of the statements that commit on this link
    };

    int escuta = -1;
    // A pipe: the loop polls the read end [0], and a byte written to [1] ends its wait.
    int despertar[2] = {-1, -1};
    int destino = 0;
    std::mutex mutex;
    Corte corte = Corte::Nenhum;
    QByteArray marca;
    bool derrubar = false;
    bool parar = false;
    int noComando = 0; // the command a NoComando break waits for
    bool parado = false; // the server answers no one (Parado)
    std::vector<Par> pares;

    // Forwards the client's whole packets, breaking the armed exchange; false when
    // the pair is to be closed at once.
    bool doClienteParaServidor(Par &p, std::atomic<bool> &cortou, std::atomic<int> &comandos)
    {
        // A packet is a header of 4 bytes and its contents. Several may come in one read, or one
        // in several reads; what is not yet whole stays in `doCliente` for the next call.
        while (p.doCliente.size() >= 4) {
            const auto *b = reinterpret_cast<const unsigned char *>(p.doCliente.constData());
            // Three bytes, the lowest first: 05 01 00 is 5 + 256 = 261 bytes of contents, so 265
            // with the header.
            const qsizetype tamanho = b[0] | (b[1] << 8) | (b[2] << 16);
            if (p.doCliente.size() < 4 + tamanho)
                break;
            QByteArray pacote = p.doCliente.left(4 + tamanho);
            p.doCliente.remove(0, 4 + tamanho);
            // A link's good-bye is no command of a save: a link closing late would
            // otherwise be numbered among the next arming's commands.
            const bool comando = b[3] == 0 && tamanho > 0 && b[4] != kSaida;
            {
                // A stopped server takes what is sent and runs none of it.
                std::lock_guard trava(mutex);
                // Dropped ahead of the count, so `comandos` stays at the command that stopped the
                // server.
                if (parado)
                    continue;
            }
            if (comando) {
                std::lock_guard trava(mutex);
                const unsigned char tipo = static_cast<unsigned char>(pacote.at(4));
                const QByteArray texto = pacote.mid(5);
                // The number of this statement is known only from the server's answer; the flag
                // makes `laco` read it there.
                if (tipo == kPreparo && ehConclusao(texto))
                    p.preparaConclusao = true;
                quint32 sentenca = kSemSentenca;
                // After the header (bytes 0 to 3) and the command (byte 4), the statement's number
                // takes bytes 5 to 8, hence at least 9 bytes.
                if (tipo == kExecucao && pacote.size() >= 9)
                    std::memcpy(&sentenca, pacote.constData() + 5, 4);
                // The commit, as a COMMIT or as the run of the statement that commits.
                const bool commit =
                    (tipo == kConsulta && ehCommit(texto)) || (tipo == kExecucao && p.conclusoes.count(sentenca));
                // Counted with or without a break armed, over all the links together; the first
                // command after an arming is number 1.
                const int numero = ++comandos;
                switch (corte) {
                case Corte::NoComandoAntes:
                    if (numero == noComando) {
                        // Disarmed before anything else, so that a break happens once. Returning
                        // false skips the send below: the server never sees this command, and the
                        // caller closes the pair.
                        corte = Corte::Nenhum;
                        cortou = true;
                        return false;
                    }
                    break;
                case Corte::NoComandoDepois:
                    if (numero == noComando) {
                        corte = Corte::Nenhum;
                        cortou = true;
                        // The packet is still sent below, so the server runs it; `laco` then drops
                        // the first bytes that come back and closes both links.
                        p.esperaResposta = true;
                    }
                    break;
                case Corte::AntesDoCommit:
                    if (commit) {
                        corte = Corte::Nenhum;
                        cortou = true;
                        return false;
                    }
                    break;
                case Corte::DepoisDoCommit:
                    if (commit) {
                        corte = Corte::Nenhum;
                        cortou = true;
                        p.esperaResposta = true;
                    }
                    break;
                case Corte::Silencio:
                    // The command itself goes on to the server. From here this link alone gets no
                    // answers, for as long as it lives, even after another arming.
                    if (((tipo == kConsulta || tipo == kPreparo) && texto.contains(marca))
                        || (commit && marca == "COMMIT")) {
                        corte = Corte::Nenhum;
                        cortou = true;
                        p.calado = true;
                    }
                    break;
                case Corte::Parado:
                    // Two ways to stop. With `noComando` 3, the third command stops the server and
                    // is thrown away. With a `marca`, the command that matches is still forwarded
                    // and run, but its answer and those of all the other links are held back.
                    if (noComando > 0 ? numero == noComando
                                      : ((tipo == kConsulta || tipo == kPreparo) && texto.contains(marca))
                                            || (commit && marca == "COMMIT")) {
                        corte = Corte::Nenhum;
                        cortou = true;
                        parado = true;
                        // Stopped at a numbered command: before it runs.
                        if (noComando > 0)
                            continue;
                    }
                    break;
                case Corte::SentencaTrocada:
                    if (tipo == kExecucao && pacote.size() >= 9) {
                        quint32 id = 0;
                        std::memcpy(&id, pacote.constData() + 5, 4);
                        // A run that carries no number of its own is left alone, and the break
                        // stays armed for the next run that has one.
                        if (id != kSemSentenca) {
                            const quint32 desconhecida = 0x7FFFFFF0u;
                            // Written over in place: the length does not change, so the packet's
                            // header still holds.
                            std::memcpy(pacote.data() + 5, &desconhecida, 4);
                            corte = Corte::Nenhum;
                            cortou = true;
                        }
                    }
                    break;
                case Corte::Nenhum:
                    break;
                }
            }
            // The lock is already released here, so a slow send cannot hold up a test that is
            // arming or taking links down.
            if (!enviarTudo(p.servidor, pacote.constData(), static_cast<size_t>(pacote.size())))
                return false;
        }
        return true;
    }
};

// Once built, the relay is listening and its port can be written to settings files.
ReleCortavel::ReleCortavel(int portaDestino) : estado_(std::make_unique<Estado>())
{
    Estado &e = *estado_;
    e.destino = portaDestino;
    e.escuta = socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    setsockopt(e.escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(e.escuta, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(e.escuta, 64) != 0
        || pipe(e.despertar) != 0)
        throw std::runtime_error("relay: no local port");
    socklen_t n = sizeof a;
    // The address was bound with port 0, which lets the system pick a free one; this reads back
    // its choice.
    getsockname(e.escuta, reinterpret_cast<sockaddr *>(&a), &n);
    porta_ = ntohs(a.sin_port);
    // Started last, since the loop uses the listening socket and the pipe from its first round.
    fio_ = std::thread([this] { laco(); });
}

// The order matters: ask the loop to stop, wake it, wait for it, and only then close the sockets
// it was polling.
ReleCortavel::~ReleCortavel()
{
    {
        std::lock_guard trava(estado_->mutex);
        estado_->parar = true;
    }
    // Without this byte the loop could sleep in poll for up to a second before seeing the request.
    const char c = 1;
    (void)!write(estado_->despertar[1], &c, 1);
    fio_.join();
    for (Estado::Par &p : estado_->pares) {
        close(p.cliente);
        close(p.servidor);
    }
    close(estado_->escuta);
    close(estado_->despertar[0]);
    close(estado_->despertar[1]);
}

// The time limit takes one of two roads: among the parameters written to the files, or, with
// `soNoPrincipal`, as a line added to one file after all are written. False means a file could not
// be written.
bool ReleCortavel::escreverAjustes(const QString &pasta, const QString &tempoLeitura, QString *motivo,
                                   bool soNoPrincipal) const
{
    db::ParametrosIni p;
    p.porta = QString::number(porta_);
    p.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
    p.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
    p.prefixoBanco = BancoTeste::atual().prefixo();
    if (!soNoPrincipal)
        p.tempoLeitura = tempoLeitura;
    if (!db::escreverArquivosIni(pasta, p, motivo))
        return false;
    if (!soNoPrincipal)
        return true;
    // Opened to append, as the file already holds the connection settings just written; opening it
    // for plain writing would lose them.
    QFile f(pasta + QStringLiteral("/ARVENTIS18.INI"));
    return f.open(QIODevice::Append) && f.write("TempoLeitura = " + tempoLeitura.toLatin1() + "\r\n") > 0;
}

// Starts over: the count returns to 0, `cortou` to false, and a server stopped by an earlier break
// answers again. What was dropped while it was stopped is not sent later.
void ReleCortavel::armar(Corte corte, const QByteArray &marca)
{
    std::lock_guard trava(estado_->mutex);
    estado_->corte = corte;
    estado_->marca = marca;
    estado_->noComando = 0;
    estado_->parado = false;
    cortou_ = false;
    comandos_ = 0;
}

void ReleCortavel::armarNoComando(Corte corte, int numero)
{
    std::lock_guard trava(estado_->mutex);
    estado_->corte = corte;
    // A number above 0 is also what makes a Parado break go by the count and not by the text.
    estado_->noComando = numero;
    estado_->parado = false;
    cortou_ = false;
    comandos_ = 0;
}

// Only leaves the request: the links are closed by the loop's thread, possibly after this has
// returned.
void ReleCortavel::derrubarTodas()
{
    {
        std::lock_guard trava(estado_->mutex);
        estado_->derrubar = true;
    }
    const char c = 1;
    (void)!write(estado_->despertar[1], &c, 1);
}

// Each round takes the requests, removes the closed pairs, waits, moves the bytes and at last
// accepts a new client.
void ReleCortavel::laco()
{
    Estado &e = *estado_;
    std::vector<char> bloco(64 * 1024);
    for (;;) {
        {
            std::lock_guard trava(e.mutex);
            if (e.parar)
                return;
            // Cleared as it is read, so that links opened after this one request are not closed
            // too.
            if (std::exchange(e.derrubar, false))
                for (Estado::Par &p : e.pares)
                    p.fechar = true;
        }
        // Pairs are removed only here, before the poll list is built. Further down a pair is just
        // marked `fechar`, since erasing one there would shift the others away from their places
        // in `fds`.
        for (auto it = e.pares.begin(); it != e.pares.end();) {
            if (!it->fechar) {
                ++it;
                continue;
            }
            shutdown(it->cliente, SHUT_RDWR);
            close(it->cliente);
            close(it->servidor);
            it = e.pares.erase(it);
        }
        // Places 0 and 1 are the listening socket and the pipe; pair i has its client at 2 + 2i
        // and its server at 3 + 2i, so pair 1 has 4 and 5.
        std::vector<pollfd> fds;
        fds.push_back({e.escuta, POLLIN, 0});
        fds.push_back({e.despertar[0], POLLIN, 0});
        for (const Estado::Par &p : e.pares) {
            fds.push_back({p.cliente, POLLIN, 0});
            fds.push_back({p.servidor, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), 1000) < 0)
            continue;
        // Empties the pipe; a byte left in it would make each later poll return at once.
        if (fds[1].revents) {
            char lixo[16];
            (void)!read(e.despertar[0], lixo, sizeof lixo);
        }
        for (size_t i = 0; i < e.pares.size(); ++i) {
            Estado::Par &p = e.pares[i];
            // Any event counts, a hang-up or an error too: the recv then gives 0 or less and the
            // pair is marked for closing.
            if (fds[2 + 2 * i].revents) {
                const ssize_t n = recv(p.cliente, bloco.data(), bloco.size(), 0);
                if (n <= 0) {
                    p.fechar = true;
                    continue;
                }
                p.doCliente.append(bloco.data(), n);
                if (!e.doClienteParaServidor(p, cortou_, comandos_))
                    p.fechar = true;
            }
            if (fds[3 + 2 * i].revents) {
                const ssize_t n = recv(p.servidor, bloco.data(), bloco.size(), 0);
                // With `esperaResposta` the bytes just read are the answer to drop: their arrival
                // shows that the server handled the command.
                if (n <= 0 || p.esperaResposta) {
                    p.fechar = true;
                    continue;
                }
                // The answer to the commit statement's prepare: its number.
                if (std::exchange(p.preparaConclusao, false) && n >= 9 && bloco[4] == 0) {
                    // Byte 4 at 0 means the prepare succeeded, and the statement's number follows
                    // in bytes 5 to 8. A failed prepare leaves nothing to watch for.
                    quint32 id = 0;
                    std::memcpy(&id, bloco.data() + 5, 4);
                    p.conclusoes.insert(id);
                }
                // Copied under the lock, so that the send below runs without it.
                bool parado;
                {
                    std::lock_guard trava(e.mutex);
                    parado = e.parado;
                }
                if (!p.calado && !parado && !enviarTudo(p.cliente, bloco.data(), static_cast<size_t>(n)))
                    p.fechar = true;
            }
        }
        // Accepted after the pairs were served: a pair added earlier would have no place in this
        // round's `fds`.
        if (fds[0].revents) {
            const int cliente = accept(e.escuta, nullptr, nullptr);
            if (cliente >= 0) {
                const int servidor = ligarAoServidor(e.destino);
                if (servidor < 0) {
                    close(cliente);
                } else {
                    int um = 1;
                    setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
                    // The values follow the order of the fields in Par; a field added there has to
                    // be added here.
                    e.pares.push_back({cliente, servidor, {}, false, false, false, false, {}});
                }
            }
        }
    }
}

} // namespace arv::teste
