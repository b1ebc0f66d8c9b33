// One analyst of the credit analysis' concurrency test: started several times
// at once by tst_financeiro_frmanalise_credito with the test's installation
// folder in ARVENTIS_HOME, it records analysis number N of the given client
// (position 1, observation "ANALISTA N", commerce N00,00 and services N0,00)
// and prints "GRAVADO".
//
//   trabalhador_analise_credito <cliente> <N>
#include "finance/registrations/credit_analysis/analise_credito_dados.h"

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
    const int n = a.at(2).toInt();
    cadastros::AnaliseCredito analise;
    analise.CRS = a.at(1).toInt();
    analise.PAFCC = 1;
    analise.observacao = QStringLiteral("ANALISTA %1").arg(n);
    analise.comercio = {4, texto::Dinheiro::deReais(n * 100)};
    analise.servico = {5, texto::Dinheiro::deReais(n * 10)};
    db::Sessao sessao;
    sessao.CUS = n;
    sessao.data = QDate(2024, 5, 10);
    try {
        cadastros::gravarAnaliseCredito(analise, sessao);
        std::printf("GRAVADO\n");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
