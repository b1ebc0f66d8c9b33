// One workstation for the HR desk's concurrency test: started by
// tst_adm_frmrh_central with the test's installation folder in ARVENTIS_HOME, it
// files justifications and prints the number each one got.
//
//   trabalhador_justificativa <id> <quantas>
#include "services/dados_justificativa.h"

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
    for (int i = 0; i < quantas; ++i) {
        servicos::Justificativa j;
        j.cf = 41;
        j.tipo = 1;
        j.motivo = 1;
        j.ocorrencia = QDate(2024, 3, 1);
        j.texto = QStringLiteral("ESTACAO%1-JUSTIFICATIVA%2").arg(id).arg(i);
        j.cus = 7;
        j.emissao = QDate(2024, 3, 15);
        const qint32 n = servicos::GRAVAR_JUSTIFICATIVA(j);
        std::printf("%d:%s ", n, qPrintable(j.texto));
    }
    std::fflush(stdout);
    return 0;
}
