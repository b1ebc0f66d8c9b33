// One workstation of the credit files' concurrency test: started several times at
// once by tst_fichas_cadastrais with the test's installation folder in
// ARVENTIS_HOME, it adds the partner of the given CPF to the given client and
// prints "GRAVADO <key>" or "RECUSADO".
//
//   trabalhador_ficha_socio <cliente> <cpf>
#include "finance/registrations/credit_files/ficha_cadastral_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    cadastros::SocioFicha s;
    s.dono = a.at(1);
    s.nome = QStringLiteral("SOCIO DA ESTACAO");
    s.classe = QStringLiteral("PESSOA FISICA");
    s.cpf = a.at(2);
    s.rg = QStringLiteral("1");
    s.telefone = QStringLiteral("____-____");
    try {
        const db::ComAviso<qint32> r = cadastros::gravarSocio(cadastros::Ficha::Cliente, s, true, 1, QDate(2024, 5, 10));
        if (r.aviso)
            std::printf("RECUSADO\n");
        else
            std::printf("GRAVADO %d\n", r.valor);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
