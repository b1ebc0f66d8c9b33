/*
 * Speaks to the proxy's admin socket with one short-lived connection per command and turns its
 * text answers into values. The node list is parsed from the statistics table, and the waiting
 * functions poll it until it looks as wanted. The watcher polls the same way from its own thread,
 * gathering oddities until it is stopped. The busy threads share just a stop flag with their
 * owner. A proxy that does not answer shows up as empty text, pid 0 or an empty map, not as an
 * error.
 */
#include "proxy_teste.h"

#include <QFile>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace arv::teste::proxy {

namespace {

QString pastaDoProxy()
{
    return qEnvironmentVariable("ARV_SOURCE_DIR") + QStringLiteral("/.local/db/cluster/proxy");
}

} // namespace

QByteArray comando(const QByteArray &texto)
{
    const QByteArray caminho = QFile::encodeName(pastaDoProxy() + QStringLiteral("/admin.sock"));
    sockaddr_un a{};
    // The path must leave a byte for the terminating zero, which the zeroed structure supplies.
    if (size_t(caminho.size()) >= sizeof a.sun_path)
        return {};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, caminho.constData(), size_t(caminho.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // A proxy that froze is an answer too: none.
    timeval cinco{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &cinco, sizeof cinco);
    QByteArray resposta;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
        const QByteArray linha = texto + '\n';
        // MSG_NOSIGNAL makes a closed peer a failed send; otherwise SIGPIPE would end the whole
        // test process.
        if (send(fd, linha.constData(), size_t(linha.size()), MSG_NOSIGNAL) == linha.size()) {
            char buf[4096];
            ssize_t n;
            // The answer ends when the proxy closes the connection. The timeout bounds each recv,
            // not the whole exchange, and what came before it is still returned.
            while ((n = recv(fd, buf, sizeof buf, 0)) > 0)
                resposta.append(buf, n);
        }
    }
    close(fd);
    return resposta;
}

qint64 pid()
{
    for (const QByteArray &linha : comando("show info").split('\n'))
        if (linha.startsWith("Pid: "))
            return linha.mid(5).trimmed().toLongLong();
    return 0;
}

QMap<QString, No> nos()
{
    QMap<QString, No> r;
    const QList<QByteArray> linhas = comando("show stat").split('\n');
    if (linhas.isEmpty())
        return r;
    // The columns by their names in the heading line ("# pxname,svname,...").
    const QList<QByteArray> nomes = linhas.first().mid(2).split(',');
    const auto coluna = [&](const char *nome) { return nomes.indexOf(QByteArray(nome)); };
    const qsizetype px = coluna("pxname"), sv = coluna("svname"), st = coluna("status"), chk = coluna("check_status"),
                    cod = coluna("check_code"), quedas = coluna("chkdown");
    // With no answer the split yields one empty line, so no row is visited and the column indexes
    // of -1 are never used.
    for (const QByteArray &linha : linhas.mid(1)) {
        const QList<QByteArray> c = linha.split(',');
        // The size test comes first: it drops the blank last line before at() could go out of
        // range.
        if (c.size() < nomes.size() || c.at(px) != "arventis" || !c.at(sv).startsWith('n'))
            continue;
        r.insert(QString::fromLatin1(c.at(sv)),
                 No{QString::fromLatin1(c.at(st)), QString::fromLatin1(c.at(chk)), QString::fromLatin1(c.at(cod)),
                    c.at(quedas).toInt()});
    }
    return r;
}

QString nosUp()
{
    QStringList up;
    const QMap<QString, No> todos = nos();
    // QMap iterates in key order, so the joined text can be compared with a fixed string. A node
    // whose check is under way ("* L7OK") is left out of that look.
    for (auto i = todos.cbegin(); i != todos.cend(); ++i)
        if (i->estado == u"UP" && i->verificacao == u"L7OK")
            up << i.key();
    return up.join(u' ');
}

QString esperarNosUp(const QString &esperado, int segundos)
{
    QString agora;
    // 60 seconds means 600 looks with 100 ms pauses; 0 takes no look and returns empty text.
    for (int i = 0; i < segundos * 10; ++i) {
        agora = nosUp();
        if (agora == esperado)
            break;
        QThread::msleep(100);
    }
    return agora;
}

QMap<QString, No> esperarVerificacoesFeitas(int segundos)
{
    QMap<QString, No> agora;
    for (int i = 0; i < segundos * 10; ++i) {
        agora = nos();
        // none_of is true on an empty map, so an unanswered look must be ruled out separately.
        const bool feitas = !agora.isEmpty() && std::none_of(agora.cbegin(), agora.cend(), [](const No &n) {
            return n.verificacao.startsWith(u'*');
        });
        if (feitas)
            break;
        QThread::msleep(100);
    }
    return agora;
}

QString registro()
{
    QFile f(pastaDoProxy() + QStringLiteral("/haproxy.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Vigia::Vigia(qint64 esperado, QStringList nomes)
{
    fio_ = std::thread([this, esperado, nomes] {
        while (!parar_.load()) {
            const qint64 agora = pid();
            if (agora == 0)
                visto_ << QStringLiteral("no answer");
            else if (agora != esperado)
                visto_ << QStringLiteral("pid %1").arg(agora);
            const QMap<QString, No> todos = nos();
            for (const QString &n : nomes) {
                // "* L7OK": a check under way, the last one passed.
                const QString v = todos.value(n).verificacao.remove(QStringLiteral("* "));
                // A node missing from the answer has an empty status and is recorded too, as "n2:
                // ".
                if (v != u"L7OK" && v != u"L7STS" && v != u"INI")
                    visto_ << n + QStringLiteral(": ") + v;
            }
            QThread::msleep(100);
        }
    });
}

Vigia::~Vigia()
{
    parar();
}

QStringList Vigia::parar()
{
    parar_ = true;
    // visto_ has no lock, so it is touched here only after the thread has ended. A second call, as
    // from the destructor, finds nothing to join.
    if (fio_.joinable())
        fio_.join();
    visto_.removeDuplicates();
    return visto_;
}

Queimadores::Queimadores(int quantos)
{
    for (int i = 0; i < quantos; ++i)
        fios_.emplace_back([this] {
            // volatile keeps the compiler from dropping the useless sum.
            volatile unsigned long long x = 0;
            while (!parar_.load(std::memory_order_relaxed))
                for (int k = 0; k < 100000; ++k)
                    x = x + k;
        });
}

Queimadores::~Queimadores()
{
    // The flag must be set before joining, or the loops would never end.
    parar_ = true;
    for (std::thread &t : fios_)
        t.join();
}

QString cargaDaMaquina()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 0) : QString();
}

} // namespace arv::teste::proxy
