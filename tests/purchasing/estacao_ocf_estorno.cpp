// One workstation of the reversal concurrency test: started by tst_ocf_manutencao
// with the test's installation folder in ARVENTIS_HOME, it reverses finance's
// approval of one order. Exit 0 when it reversed, 3 when it was refused, 1 on error.
//
//   estacao_ocf_estorno <id> <nr_ocf>
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "purchasing/ocf/ocf_manutencao.h"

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
    compras::EstornoOcf e;
    e.nrOcf = a.at(2).toLongLong();
    e.pse = compras::passoCmer::ESTORNAR_APROVACAO;
    e.ces = 9357;
    e.justificativa = QStringLiteral("ESTACAO ") + a.at(1);
    db::Sessao s;
    s.CUS = 100 + a.at(1).toInt();
    s.data = QDate(2024, 3, 20);
    try {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        return compras::estornarOcf(c, e, s).feito ? 0 : 3;
    } catch (const std::exception &ex) {
        std::fprintf(stderr, "%s\n", ex.what());
        return 1;
    }
}
