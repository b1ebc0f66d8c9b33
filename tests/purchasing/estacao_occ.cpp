// One workstation of the item-staging concurrency test: started by
// tst_occ_consultas_dados with the test's installation folder in ARVENTIS_HOME,
// it refills its session's staging for one customer again and again and checks
// after each refill that its rows are its own.
// Exit 0 when every refill read back its own counts, 4 when one did not, 1 on error.
//
//   estacao_occ <nr_log> <crs> <total_unidades> <vezes>
#include "purchasing/occ_queries/occ_consultas_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    compras::occ::FiltrosOcc f;
    f.CRS = a.at(2);
    f.IDcRS = QStringLiteral("3");
    f.TFOP = QStringLiteral("1");
    const qint64 nrLog = a.at(1).toLongLong();
    const int unidades = a.at(3).toInt();
    try {
        for (int i = 0; i < a.at(4).toInt(); ++i) {
            compras::occ::GRAVAR_fin_occ_zrelatorio_pedido(f, nrLog);
            int total = 0;
            for (const QStringList &l : compras::occ::listarItensQtde(nrLog, f.TFOP))
                total += l.at(9).toInt();
            if (total != unidades) {
                std::fprintf(stderr, "session %lld read %d units, expected %d\n", nrLog, total, unidades);
                return 4;
            }
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
