// A workstation of the contract-price concurrency test: a process of its own that
// waits for the start signal (the file named by ARV_PARTIDA), then registers each
// product as a new price under the contract and prints one line per product: "OK"
// or the refusal it was told.
//
//   incluir NR_CTRATO CODPROD...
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
    if (a.size() < 4 || a.at(1) != u"incluir")
        return 2;
    try {
        { db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")); }
        const QString sinal = qEnvironmentVariable("ARV_PARTIDA");
        QElapsedTimer t;
        t.start();
        while (!sinal.isEmpty() && !QFile::exists(sinal) && t.elapsed() < 60000)
            QThread::msleep(2);
        for (qsizetype i = 3; i < a.size(); ++i) {
            compras::occ::ValorContrato v;
            v.gravacao = compras::occ::GravacaoPreco::Incluir;
            v.NR_CTRATO = a.at(2).toInt();
            v.CODPROD = a.at(i).toInt();
            v.vFAT = texto::Dinheiro::deCentavos(30000);
            v.vVDA = texto::Dinheiro::deCentavos(10000);
            v.vSERV = texto::Dinheiro::deCentavos(20000);
            v.CUS = 7;
            v.DT_EM = QDate(2024, 3, 15);
            v.HR_EM = QTime(10, 0);
            const db::Verificacao r = compras::occ::GRAVAR_FIN_TABVALCONTRATO(v);
            std::printf("%s\n", qPrintable(r.ok ? QStringLiteral("OK") : r.aviso->texto));
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
