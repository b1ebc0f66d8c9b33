// One workstation for the ticket desk's concurrency test: started by
// tst_sis_frmrcfi with the test's installation folder in ARVENTIS_HOME, it files
// tickets and prints the protocol each one got.
//
//   trabalhador_rcfi <id> <quantos>
#include "services/dados_rcfi.h"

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
    const int quantos = a.at(2).toInt();
    for (int i = 0; i < quantos; ++i) {
        servicos::TicketRcfi t;
        t.tipo = 1;
        t.cms = QStringLiteral("3");
        t.cfs = 224;
        t.pse = 9943;
        t.prioridade = QStringLiteral("BAIXA");
        t.titulo = QStringLiteral("ESTACAO%1-RCFI%2").arg(id).arg(i);
        t.detalhe = QStringLiteral("FILED AT ONCE");
        t.cus = QStringLiteral("7");
        t.emissao = QDate(2024, 3, 15);
        const qint32 n = servicos::GRAVAR_RCFI(t);
        std::printf("%d:%s ", n, qPrintable(t.titulo));
    }
    std::fflush(stdout);
    return 0;
}
