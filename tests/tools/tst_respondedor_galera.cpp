// The status responder HAProxy checks on each Galera node: its verdicts, its
// HTTP answers, and that none of its waits is unbounded (a server that stops
// answering, a client that sends nothing), run as the program itself against the
// tests' server (which is no cluster node) and a relay that can fall silent. The
// cluster's synced, desynced and killed nodes are in tst_galera.
#include "rele_cortavel.h"
#include "teste_main.h"

#include "tools/galera_status/estado_galera.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace arv;
using teste::ReleCortavel;
using Relogio = std::chrono::steady_clock;

namespace {

// The responders of this test listen here: the tests' own port, on a loopback
// address no server of the suite uses.
constexpr const char *kEndereco = "127.0.0.3";

int portaDoTeste()
{
    return qEnvironmentVariableIntValue("ARV_TEST_PORT");
}

int ligar(const char *endereco, int porta)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, endereco, &a.sin_addr);
    a.sin_port = htons(uint16_t(porta));
    // A test never waits for ever on a responder that froze.
    timeval dez{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &dez, sizeof dez);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Everything the link gives until it is closed; "<timeout>" when 10 s pass first.
QByteArray lerAteFechar(int fd)
{
    QByteArray tudo;
    char buf[1024];
    for (;;) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            tudo.append(buf, n);
            continue;
        }
        if (n < 0)
            tudo += "<timeout>";
        return tudo;
    }
}

// The whole answer to one request; empty when nothing listens.
QByteArray pedir(const QByteArray &pedido = "GET / HTTP/1.0\r\n\r\n")
{
    const int fd = ligar(kEndereco, portaDoTeste());
    if (fd < 0)
        return {};
    send(fd, pedido.constData(), size_t(pedido.size()), MSG_NOSIGNAL);
    const QByteArray r = lerAteFechar(fd);
    close(fd);
    return r;
}

QByteArray corpo(const QByteArray &resposta)
{
    const qsizetype i = resposta.indexOf("\r\n\r\n");
    return i < 0 ? QByteArray() : resposta.mid(i + 4).trimmed();
}

// One responder process with an option file of its own, ended with the test.
class Respondedor {
public:
    explicit Respondedor(const QByteArray &opcoes)
    {
        QFile f(pasta_.filePath(QStringLiteral("status.cnf")));
        f.open(QIODevice::WriteOnly);
        f.write(opcoes);
        f.close();
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(arv::teste::executavelDoBuild(RESPONDEDOR),
                 {QStringLiteral("--listen"), QStringLiteral("%1:%2").arg(QLatin1String(kEndereco)).arg(portaDoTeste()),
                  QStringLiteral("--defaults-file"), f.fileName()});
        p_.waitForStarted();
        // Listening once it answers at all.
        for (int i = 0; i < 100 && pedir().isEmpty(); ++i)
            QThread::msleep(50);
    }
    ~Respondedor()
    {
        p_.kill();
        p_.waitForFinished();
    }

    // The first answer whose body starts with `inicio`, asked for twice a second
    // for at most `segundos`; the last answer when none does.
    QByteArray esperarCorpo(const QByteArray &inicio, int segundos = 30)
    {
        QByteArray r;
        for (int i = 0; i < segundos * 2; ++i) {
            r = pedir();
            if (corpo(r).startsWith(inicio))
                break;
            QThread::msleep(500);
        }
        return r;
    }

private:
    QTemporaryDir pasta_;
    QProcess p_;
};

QByteArray variavel(const char *nome, const char *padrao)
{
    return qEnvironmentVariableIsSet(nome) ? qgetenv(nome) : QByteArray(padrao);
}

QByteArray senhaDoTeste()
{
    return variavel("ARV_DB_PASSWORD", "arventis18");
}

// The connection to the tests' server (or a relay before it) as the program's user.
QByteArray opcoesTcp(int porta, const QByteArray &senha)
{
    return "[client]\nhost=127.0.0.1\nport=" + QByteArray::number(porta) + "\nuser="
        + variavel("ARV_DB_USER", "arventis") + "\npassword=" + senha + "\n";
}

} // namespace

class tst_RespondedorGalera : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void veredito_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("componente");
        QTest::addColumn<QString>("pronto");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("synced") << "4" << "Primary" << "ON" << "NONE" << true << "synced";
        QTest::newRow("joining") << "1" << "Primary" << "OFF" << "NONE" << false
                                 << "not synced: wsrep_local_state 1 (Joining)";
        QTest::newRow("donor") << "2" << "Primary" << "ON" << "NONE" << false
                               << "not synced: wsrep_local_state 2 (Donor/Desynced)";
        QTest::newRow("joined, catching up") << "3" << "Primary" << "ON" << "NONE" << false
                                             << "not synced: wsrep_local_state 3 (Joined)";
        QTest::newRow("cut from the others") << "4" << "non-Primary" << "OFF" << "NONE" << false
                                             << "not in the primary component: wsrep_cluster_status non-Primary";
        QTest::newRow("not ready") << "4" << "Primary" << "OFF" << "NONE" << false << "not ready: wsrep_ready OFF";
        QTest::newRow("told to refuse") << "4" << "Primary" << "ON" << "ALL" << false
                                        << "refusing statements: wsrep_reject_queries ALL";
        QTest::newRow("no cluster") << "" << "Disconnected" << "OFF" << "NONE" << false
                                    << "not a cluster node: the server reports no wsrep_local_state";
    }
    void veredito()
    {
        QFETCH(QString, estado);
        QFETCH(QString, componente);
        QFETCH(QString, pronto);
        QFETCH(QString, recusa);
        QFETCH(bool, aceito);
        QFETCH(QString, motivo);
        galera::Status s{{"wsrep_cluster_status", componente.toStdString()},
                         {"wsrep_ready", pronto.toStdString()},
                         {"wsrep_reject_queries", recusa.toStdString()}};
        if (!estado.isEmpty()) {
            static const char *const nomes[] = {"", "Joining", "Donor/Desynced", "Joined", "Synced"};
            s["wsrep_local_state"] = estado.toStdString();
            s["wsrep_local_state_comment"] = nomes[estado.toInt()];
        }
        const galera::Veredito v = galera::avaliar(s);
        QCOMPARE(v.pronto, aceito);
        QCOMPARE(QString::fromStdString(v.motivo), motivo);
    }

    // An answer is the last reading's only while it is fresh: a reader stuck on a
    // server that stopped answering makes every answer a no.
    void leituraVelhaNaoVale()
    {
        const auto agora = Relogio::now();
        galera::Leitura l;
        QVERIFY(!galera::vereditoAtual(l, agora).pronto);
        l.veredito = {true, "synced"};
        l.lida = true;
        l.quando = agora - std::chrono::milliseconds(500);
        QVERIFY(galera::vereditoAtual(l, agora).pronto);
        l.quando = agora - std::chrono::milliseconds(2500);
        const galera::Veredito v = galera::vereditoAtual(l, agora);
        QVERIFY(!v.pronto);
        QCOMPARE(QString::fromStdString(v.motivo), QStringLiteral("no answer from the server for 2500 ms"));
    }

    void respostaHttp()
    {
        QCOMPARE(QByteArray::fromStdString(galera::respostaHttp({true, "synced"}, true)),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                            "Content-Length: 7\r\n\r\nsynced\n"));
        QCOMPARE(QByteArray::fromStdString(galera::respostaHttp({false, "not ready: wsrep_ready OFF"}, false)),
                 QByteArray("HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                            "Content-Length: 27\r\n\r\n"));
    }

    // The program itself, signed in with the user and password of its option file
    // (never its command line): the tests' server is read, and it is no cluster
    // node; a wrong password is told as such. Both are 503.
    void senhaDoArquivoDeOpcoes_data()
    {
        QTest::addColumn<QByteArray>("senha");
        QTest::addColumn<QByteArray>("inicio");
        QTest::newRow("its password") << senhaDoTeste() << QByteArray("not a cluster node:");
        QTest::newRow("a wrong one") << QByteArray("errada") << QByteArray("cannot connect to the server: Access denied");
    }
    void senhaDoArquivoDeOpcoes()
    {
        QFETCH(QByteArray, senha);
        QFETCH(QByteArray, inicio);
        Respondedor r(opcoesTcp(portaDoTeste(), senha));
        const QByteArray resposta = r.esperarCorpo(inicio);
        QVERIFY2(corpo(resposta).startsWith(inicio), resposta.constData());
        QVERIFY2(resposta.startsWith("HTTP/1.1 503 Service Unavailable\r\n"), resposta.constData());
    }

    // A server that stops answering in the middle of a reading: the responder
    // gives the reading up within its bound and, once the server answers again
    // on a new link, reads it again. Without the bound it would wait on the
    // silent link for ever, every answer would be a no from then on ("no answer
    // from the server for ... ms") and the node would stay out of the proxy.
    void servidorCaladoNaoPrende()
    {
        ReleCortavel rele(portaDoTeste());
        Respondedor r(opcoesTcp(rele.porta(), senhaDoTeste()));
        QVERIFY(corpo(r.esperarCorpo("not a cluster node:")).startsWith("not a cluster node:"));
        rele.armar(ReleCortavel::Corte::Silencio, "GLOBAL_STATUS");
        for (int i = 0; i < 100 && !rele.cortou(); ++i)
            QThread::msleep(50);
        QVERIFY(rele.cortou());
        // Past the life of any reading taken before the silence, an answer that
        // is not a no for staleness comes from a reading taken after it.
        QThread::msleep(500 + int(galera::kValidade.count()));
        const QByteArray devolta = r.esperarCorpo("not a cluster node:");
        QVERIFY2(corpo(devolta).startsWith("not a cluster node:"), devolta.constData());
    }

    // No server at all: a no, with the reason.
    void semServidor()
    {
        Respondedor r(QByteArrayLiteral("[client]\nhost=127.0.0.3\nport=1\nuser=ninguem\n"));
        const QByteArray resposta = r.esperarCorpo("cannot connect to the server:");
        QVERIFY2(corpo(resposta).startsWith("cannot connect to the server:"), resposta.constData());
    }

    // A client that sends nothing is dropped after its half second, and one that
    // asks only for the head gets no body.
    void clienteMudoEHead()
    {
        Respondedor r(opcoesTcp(portaDoTeste(), senhaDoTeste()));
        const int mudo = ligar(kEndereco, portaDoTeste());
        QVERIFY(mudo >= 0);
        QCOMPARE(lerAteFechar(mudo), QByteArray());
        close(mudo);
        const QByteArray cabeca = pedir("HEAD / HTTP/1.0\r\n\r\n");
        QVERIFY2(cabeca.startsWith("HTTP/1.1 503 Service Unavailable\r\n"), cabeca.constData());
        QVERIFY(cabeca.endsWith("\r\n\r\n"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_RespondedorGalera)
#include "tst_respondedor_galera.moc"
