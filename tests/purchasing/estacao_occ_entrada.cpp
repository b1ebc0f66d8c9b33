// A workstation of the customer-order concurrency test: a process of its own that
// waits for the start signal (the file named by ARV_PARTIDA), saves an order
// header and prints the new key (or the refusal).
//
//   gravar OCC CRS
#include "core/db/conexao.h"
#include "purchasing/occ/occ_dados.h"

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
    if (a.size() != 4 || a.at(1) != u"gravar")
        return 2;
    try {
        { db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")); }
        const QString sinal = qEnvironmentVariable("ARV_PARTIDA");
        QElapsedTimer t;
        t.start();
        while (!sinal.isEmpty() && !QFile::exists(sinal) && t.elapsed() < 60000)
            QThread::msleep(2);
        compras::occ::CabecalhoOcc h;
        h.OCC = a.at(2);
        h.CRS = a.at(3).toInt();
        h.IDtOCC = 1;
        h.CUS = 7;
        h.DT_EM = QDate(2024, 3, 15);
        h.HR_EM = QTime(10, 0);
        h.SPS = 736;
        const compras::occ::HeaderGravado g = compras::occ::gravarCabecalho(h);
        std::printf("%s\n", qPrintable(g.veredito.ok ? QString::number(g.NR_OCC) : g.veredito.aviso->texto));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
