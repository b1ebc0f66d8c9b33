// One workstation of the references' concurrency test: started several times at
// once by tst_referencias_fichas with the test's installation folder in
// ARVENTIS_HOME, it adds one bank account of the given bank, agency and account
// to the given client and prints "GRAVADO <key>" or "RECUSADO".
//
//   trabalhador_ficha_referencia <cliente> <banco> <agencia> <conta>
#include "finance/registrations/credit_files/ficha_referencias.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const cadastros::DescritorReferencia *d =
        cadastros::descritorReferencia(cadastros::Ficha::Cliente, cadastros::LadoReferencia::Dono, u"2-BANCARIA");
    cadastros::ReferenciaFicha r;
    r.dono = a.at(1);
    r.IDtREF = QStringLiteral("2");
    r.valores = {{QStringLiteral("cBCO"), a.at(2)},
                 {QStringLiteral("AGENCIA"), a.at(3)},
                 {QStringLiteral("CONTA"), a.at(4)},
                 {QStringLiteral("CONTATO_BANCARIO"), QStringLiteral("GERENTE DA ESTACAO")}};
    try {
        const db::ComAviso<qint32> g = cadastros::gravarReferencia(*d, r, true, 1, QDate(2024, 5, 10));
        if (g.aviso)
            std::printf("RECUSADO\n");
        else
            std::printf("GRAVADO %d\n", g.valor);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
