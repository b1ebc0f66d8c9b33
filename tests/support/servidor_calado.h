#pragma once

#include "banco_teste.h"

#include "core/db/configuracao_ini.h"

#include <QFile>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace arv::teste {

// A database server that takes connections and never greets nor answers (a
// server stopped, a machine frozen): a loopback port that listens and never
// accepts, whose connections the system completes and queues. Lighter than a
// stopped server, and any number of tests can have one at once.
class ServidorCalado {
public:
    ServidorCalado()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(fd_, 128) != 0)
            throw std::runtime_error("silent server: no local port");
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &n);
        porta_ = ntohs(a.sin_port);
    }
    ~ServidorCalado() { close(fd_); }
    ServidorCalado(const ServidorCalado &) = delete;
    ServidorCalado &operator=(const ServidorCalado &) = delete;

    int porta() const { return porta_; }

    // The settings files of an installation folder whose connections all go to
    // this server; ARVENTIS18.INI waits `tempoLeitura` seconds for an answer, the
    // others the default (as an installation that set it in one file only).
    bool escreverAjustes(const QString &pasta, const QString &tempoLeitura, QString *motivo) const
    {
        db::ParametrosIni p;
        p.porta = QString::number(porta_);
        p.usuario = QStringLiteral("arventis");
        p.prefixoBanco = BancoTeste::atual().prefixo();
        if (!db::escreverArquivosIni(pasta, p, motivo))
            return false;
        QFile f(pasta + QStringLiteral("/ARVENTIS18.INI"));
        return f.open(QIODevice::Append) && f.write("TempoLeitura = " + tempoLeitura.toLatin1() + "\r\n") > 0;
    }

private:
    int fd_ = -1;
    int porta_ = 0;
};

} // namespace arv::teste
