// One workstation for the service-provider registry's concurrency test: started
// by tst_cadastro_psservico with the test's installation folder in ARVENTIS_HOME,
// it registers providers as the screen saves them and prints "code:name" for each.
//
//   trabalhador_prestador <id> <quantas>
#include "finance/registrations/party_registries/prestador_dados.h"

#include "core/db/conexao.h"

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
    const QString id = a.at(1);
    const int quantas = a.at(2).toInt();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    for (int i = 0; i < quantas; ++i) {
        cadastros::DadosPrestador d;
        // Head offices: each also writes its own code into CMZ.
        d.IDcRS = QStringLiteral("3");
        d.IDtRS = QStringLiteral("26");
        d.RAZAO_SOCIAL = QStringLiteral("ESTACAO%1-PRESTADOR%2").arg(id).arg(i);
        d.FANTASIA = d.ETIQUETA = QStringLiteral("E%1P%2").arg(id).arg(i);
        // A foreigner keeps no document, so the two workstations never refuse each other.
        d.classe = QStringLiteral("ESTRANGEIRO");
        d.TELEFONE = d.FAX = QStringLiteral("____-____");
        const cadastros::GravacaoPrestador g = cadastros::inserirPrestador(c, d, 100 + id.toInt(), QDate(2024, 5, 10));
        std::printf("%lld:%s ", static_cast<long long>(g.crs), qPrintable(d.RAZAO_SOCIAL));
    }
    std::fflush(stdout);
    return 0;
}
