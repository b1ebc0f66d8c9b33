// A workstation of the purchase request concurrency test: a process of its own
// that waits for the start signal (the file named by ARV_PARTIDA), closes the
// request and prints the step it was routed to (or the refusal).
//
//   encerrar NR_SCPRA
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <exception>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3 || a.at(1) != u"encerrar")
        return 2;
    try {
        { db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")); }
        const QString sinal = qEnvironmentVariable("ARV_PARTIDA");
        QElapsedTimer t;
        t.start();
        while (!sinal.isEmpty() && !QFile::exists(sinal) && t.elapsed() < 60000)
            QThread::msleep(5);
        db::Sessao s;
        s.CUS = 7;
        s.data = QDate(2024, 3, 15);
        const compras::Roteamento r = compras::GRAVAR_FLUXO_TRABALHO(s, a.at(2).toInt(), 30, QStringLiteral("SCPRA"),
                                                                     QStringLiteral("SOLICITA COMPRA"));
        const QString saida = r.veredito.ok ? QString::number(r.pse) : r.veredito.aviso->texto;
        std::printf("%s\n", qPrintable(saida));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
