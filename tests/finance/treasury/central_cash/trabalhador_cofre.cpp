// One workstation of the vault concurrency test: started by tst_caixa_central with
// the test's installation folder in ARVENTIS_HOME, it takes money out of a vault
// again and again, alternating transfers to an operator cash and bank deposits,
// and prints one line per try.
//
//   trabalhador_cofre <cofre> <id> <vezes> <valor em centavos>
#include "core/db/sessao.h"
#include "finance/ledger/caixa_central_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::tesouraria;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    db::Sessao s;
    s.CUS = 300 + a.at(2).toInt();
    s.empresa = QStringLiteral("EMPRESA TESTE");
    s.data = QDate(2024, 6, 10);
    try {
        for (int i = 0, n = a.at(3).toInt(); i < n; ++i) {
            RetiradaCofre r;
            r.cofre = a.at(1);
            r.valor = texto::Dinheiro::deCentavos(a.at(4).toLongLong());
            r.data = s.data;
            if (i % 2 == 0) {
                r.tipo = QString::fromUtf16(kTransferencia);
                r.operacao = QString::fromUtf16(kDinheiro);
                r.contaInterna = QStringLiteral("CAIXA 01");
            } else {
                r.tipo = QString::fromUtf16(kDeposito);
                r.conta = QStringLiteral("BANCO TESTE");
            }
            const ResultadoCofre res = gravarRetirada(r, s);
            std::printf("%s %d\n", res.gravado() ? "OK" : "RECUSADO", res.numero);
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
