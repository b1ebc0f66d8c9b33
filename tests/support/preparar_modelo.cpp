// The ctest fixture step before the first database test: brings the template
// databases up to db/ once, so no test executable waits for it.
#include "modelo_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer relogio;
    relogio.start();
    try {
        arv::teste::prepararModelo();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "test templates: %s\n", e.what());
        return 1;
    }
    std::printf("test templates ready in %.2f s\n", double(relogio.elapsed()) / 1000.0);
    return 0;
}
