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
        SentencaTrocada, // the next run of a prepared statement names a statement the server does not know
        // The command numbered by armarNoComando, on any connection: both links are
        // closed when it arrives (never forwarded), or after the server ran it (its
        // answer dropped): a node that dies just before or just after a step.
        NoComandoAntes,
        NoComandoDepois,
        // After the next command holding `marca` ("COMMIT": the next commit), the
        // server stops answering anyone: no answer on any link, no greeting on a
        // new one (a server stopped, a machine frozen); nothing sent to it after
        // is run. Armed by armarNoComando, it stops just before the command
        // numbered, which never runs.
        Parado
    };

    ReleCortavel(int portaDestino);
    ~ReleCortavel();
    ReleCortavel(const ReleCortavel &) = delete;
    ReleCortavel &operator=(const ReleCortavel &) = delete;

    int porta() const { return porta_; }

    // Writes the settings files of an installation folder whose connections go
    // through the relay to the test's own databases, a server that stops
    // answering given up after `tempoLeitura` seconds: by every file, or by
    // ARVENTIS18.INI alone (`soNoPrincipal`, the others waiting the default).
    bool escreverAjustes(const QString &pasta, const QString &tempoLeitura, QString *motivo,
                         bool soNoPrincipal = false) const;

    // One break, for the first command that matches it on any connection.
    void armar(Corte corte, const QByteArray &marca = {});
    // A break at the `numero`th command (from 1) the clients send from now on.
    void armarNoComando(Corte corte, int numero);
    // Commands the clients sent since the last arming.
    int comandos() const { return comandos_.load(); }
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
    std::atomic<int> comandos_{0};
    std::thread fio_;
};

} // namespace arv::teste
