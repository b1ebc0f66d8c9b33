#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>
#include <vector>

namespace arv::teste::proxy {

// The tests' proxy as its stats socket tells it (scripts/cluster.sh starts it
// from deploy/haproxy/haproxy.cfg, with the socket in .local/db/cluster/proxy).

// The socket's answer to one command; empty when no proxy answers.
QByteArray comando(const QByteArray &texto);

// The process id of the HAProxy that answers; 0 when none does.
qint64 pid();

// One node as the proxy holds it.
struct No {
    QString estado;     // "UP", "DOWN", ...
    QString verificacao; // the last check: "L7OK", "L7STS", ...
    QString codigo;     // the HTTP status of the last answer: "200", "503"
    int quedas = 0;     // how many times it was marked down
};

// The nodes by name ("n1", "n2", "n3").
QMap<QString, No> nos();

// The nodes UP after a passed check, by name, as "n1 n2 n3".
QString nosUp();

// Waits at most `segundos` until nosUp() says `esperado`; what it says last.
QString esperarNosUp(const QString &esperado, int segundos);

// Waits at most `segundos` for a look at which no node's check is under way
// (its status without the leading "* "); that look, or the last one taken.
QMap<QString, No> esperarVerificacoesFeitas(int segundos);

// Watches the proxy ten times a second while it lives: every check of the nodes
// named that got no answer in time (anything but a 200 or a 503 from the
// responder: a timeout, a refused link, the old external check's statuses), and
// every look at which the proxy did not answer or was another process.
class Vigia {
public:
    Vigia(qint64 pid, QStringList nos);
    ~Vigia();
    Vigia(const Vigia &) = delete;
    Vigia &operator=(const Vigia &) = delete;

    // What it saw, one line each ("n2: L7TOUT", "no answer", "pid 123"); stops it.
    QStringList parar();

private:
    std::atomic<bool> parar_{false};
    QStringList visto_;
    std::thread fio_;
};

// What the proxy's supervising loop and HAProxy itself have written to its log.
QString registro();

// Threads that keep every processor busy until destroyed: a machine loaded far
// beyond its processors, as the proxy met in production.
class Queimadores {
public:
    explicit Queimadores(int quantos);
    ~Queimadores();
    Queimadores(const Queimadores &) = delete;
    Queimadores &operator=(const Queimadores &) = delete;

private:
    std::atomic<bool> parar_{false};
    std::vector<std::thread> fios_;
};

// The machine's load average over the last minute (/proc/loadavg).
QString cargaDaMaquina();

} // namespace arv::teste::proxy
