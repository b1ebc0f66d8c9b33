#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace arv::teste {

// A TCP relay between the program and a database server, on a loopback port of
// its own, that can break one exchange on purpose: what a workstation meets when
// a node dies or the network drops at the worst moment. It reads the commands the
// client sends (the server's packet framing, no TLS) and forwards everything else
// untouched. Settings files naming its port send a test's connections through it.
// A commit is a COMMIT or the run of the statement a save commits with.
class ReleCortavel {
public:
    enum class Corte {
        Nenhum,
        AntesDoCommit,  // the next commit never reaches the server; both links are closed
        DepoisDoCommit, // the next commit is run by the server, its answer never reaches the client
        Silencio,       // after the next command holding `marca` ("COMMIT": the next commit), the
                        // server's answers are held back
        SentencaTrocada // the next run of a prepared statement names a statement the server does not know
    };

    ReleCortavel(int portaDestino);
    ~ReleCortavel();
    ReleCortavel(const ReleCortavel &) = delete;
    ReleCortavel &operator=(const ReleCortavel &) = delete;

    int porta() const { return porta_; }

    // One break, for the first command that matches it on any connection.
    void armar(Corte corte, const QByteArray &marca = {});
    // The armed break happened.
    bool cortou() const { return cortou_.load(); }
    // Closes every connection relayed so far (a node's crash, as the clients see it).
    void derrubarTodas();

private:
    struct Estado;
    void laco();

    int porta_ = 0;
    std::unique_ptr<Estado> estado_;
    std::atomic<bool> cortou_{false};
    std::thread fio_;
};

} // namespace arv::teste
