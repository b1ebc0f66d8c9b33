// One workstation of the approval concurrency test: started by tst_ocf_dados with
// the test's installation folder in ARVENTIS_HOME, it approves one order.
// Exit 0 when it approved, 3 when the order was no longer awaiting, 1 on error.
//
//   trabalhador_ocf <id> <nr_ocf>
#include "core/db/conexao.h"
#include "purchasing/ocf/ocf_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    compras::Decisao d;
    d.nrOcf = a.at(2).toLongLong();
    d.posicao = compras::Posicao::Aprovar;
    d.cus = 100 + a.at(1).toInt();
    d.dataSessao = QDate(2024, 3, 20);
    try {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        return compras::decidir(c, d) ? 0 : 3;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
