// One workstation for the contact book's concurrency test: started by
// tst_sis_frmagenda with the test's installation folder in ARVENTIS_HOME, it
// inserts contacts and prints the number each one got.
//
//   trabalhador_agenda <id> <quantos>
#include "services/agenda/dados_agenda.h"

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
        servicos::DadosContato d;
        d.APELIDO = QStringLiteral("ESTACAO%1-CONTATO%2").arg(id).arg(i);
        d.RAZAO_SOCIAL = d.APELIDO;
        d.TIPO_CONTATO = QStringLiteral("P");
        d.ENDERECO = QStringLiteral("RUA UM");
        d.CEP = QStringLiteral("_____-___");
        d.BAIRRO = QStringLiteral("CENTRO");
        d.CIDADE = QStringLiteral("CAMPINAS");
        d.FAX = d.FONE = d.CELULAR = QStringLiteral("____.____");
        const qint32 n = servicos::incluirContato(d, 41, QDate(2024, 3, 15));
        std::printf("%d:%s ", n, qPrintable(d.APELIDO));
    }
    std::fflush(stdout);
    return 0;
}
