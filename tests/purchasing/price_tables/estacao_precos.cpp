// A workstation of the price tables' concurrency tests: a process of its own that
// waits for the start signal (the file named by ARV_PARTIDA), then stores each
// product and prints one line per product: "OK" or the refusal it was told.
//
//   incluir NR_CTRATO CODPROD...   a new price under the contract
//   chamado CODIGO...              a call-out service value of the product code
//   servico CODPROD...             a general service price of the product
#include "core/db/conexao.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/tabelas_valores_dados.h"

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
    const QString comando = a.value(1);
    const qsizetype primeiro = comando == u"incluir" ? 3 : 2;
    if (a.size() <= primeiro || (comando != u"incluir" && comando != u"chamado" && comando != u"servico"))
        return 2;
    try {
        { db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")); }
        const QString sinal = qEnvironmentVariable("ARV_PARTIDA");
        QElapsedTimer t;
        t.start();
        while (!sinal.isEmpty() && !QFile::exists(sinal) && t.elapsed() < 60000)
            QThread::msleep(2);
        for (qsizetype i = primeiro; i < a.size(); ++i) {
            if (comando == u"chamado") {
                compras::precos::ValorBase v;
                v.CODIGO = a.at(i);
                v.vSERV = texto::Dinheiro::deCentavos(15000);
                v.PN_CLIENTE = QStringLiteral("PN-") + a.at(i);
                v.CF_FIN = 7;
                v.data = QDate(2024, 3, 15);
                v.hora = QTime(10, 0);
                compras::precos::GRAVAR_FIN_TABVALFOC(v);
                std::printf("OK\n");
                continue;
            }
            if (comando == u"servico") {
                compras::precos::ValorServico v;
                v.CODPROD = a.at(i).toInt();
                v.vSERV = texto::Dinheiro::deCentavos(4500);
                v.CUS = 7;
                v.data = QDate(2024, 3, 15);
                v.hora = QTime(10, 0);
                compras::precos::GRAVAR_FIN_TABVALSERV(v);
                std::printf("OK\n");
                continue;
            }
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
