// One workstation of the partners' concurrency test: started several times at
// once by tst_orgaos_parceiros with the test's installation folder in
// ARVENTIS_HOME, it saves a partner of the given party and prints "GRAVADO
// <key>" or "RECUSADO".
//
//   trabalhador_parceiro <crs> <idtrs> <nome>
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const cadastros::DescritorSrs d = cadastros::SIS_FRMCADASTRO_PARCEIRO::descritor();
    cadastros::DadosSrs p;
    p.nome = a.at(3);
    p.fone = QStringLiteral("____-____");
    p.CRS = a.at(1);
    p.IDtRS = a.at(2);
    try {
        const db::ComAviso<qint64> g = cadastros::incluirSrs(d.tabela, p, d.tabela.ativo, 1, QDate(2024, 5, 10));
        if (g.aviso)
            std::printf("RECUSADO\n");
        else
            std::printf("GRAVADO %lld\n", static_cast<long long>(g.valor));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
