// The ctest fixture step before the first database test: brings the template
// databases up to db/ once, writes their catalogue, and makes the sets of
// databases that the run's executables take at once (ctest's parallel level,
// CTEST_PARALLEL_LEVEL, which scripts/test sets; else one per processor) where
// they are missing, so no test executable waits for any of it.
#include "modelo_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <exception>

namespace {

// Sets brought up side by side: the server makes table definitions one at a
// time, so more add little, but the statements between them overlap.
constexpr int kLinhas = 8;

int conjuntosDaExecucao()
{
    const int nivel = qEnvironmentVariableIntValue("CTEST_PARALLEL_LEVEL");
    return nivel > 0 ? nivel : QThread::idealThreadCount();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer relogio;
    relogio.start();
    try {
        arv::teste::prepararModelo();
        arv::teste::tabelasDoCatalogo();
        std::printf("test templates ready in %.2f s\n", double(relogio.elapsed()) / 1000.0);
        std::fflush(stdout);
        relogio.restart();
        const int quantos = conjuntosDaExecucao();
        const int feitos = arv::teste::prepararConjuntos(quantos, kLinhas);
        std::printf("sets of test databases: %d of the run's %d made in %.2f s\n", feitos, quantos,
                    double(relogio.elapsed()) / 1000.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "test templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
