// One workstation of the decision concurrency tests: started by tst_ocf_dados and
// tst_ocf_manutencao with the test's installation folder in ARVENTIS_HOME, it
// approves one order, or reproves it when asked. Exit 0 when it decided, 3 when the
// order was no longer awaiting, 1 on error.
//
//   trabalhador_ocf <id> <nr_ocf> [reprovar]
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
    const bool reprovar = a.size() > 3 && a.at(3) == QStringLiteral("reprovar");
    d.posicao = reprovar ? compras::Posicao::Reprovar : compras::Posicao::Aprovar;
    if (reprovar)
        d.motivo = QStringLiteral("PRECO ACIMA DA COTACAO");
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
