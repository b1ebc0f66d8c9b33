#pragma once

#include "banco_teste.h"
#include "servicos_teste.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <memory>

namespace arv::teste {

// Installs the test services; with a database, creates this executable's own.
inline int rodar(int argc, char **argv, QObject &testes, bool comBanco)
{
    QApplication::setApplicationName(QStringLiteral("VORNIX18"));
    Servicos &s = Servicos::atual();
    ui::Mensagens::instalar(&s.mensagens);
    ui::Navegador::instalar(&s.navegador);
    ui::Encerramento::instalar(&s.encerramento);
    std::unique_ptr<BancoTeste> banco;
    if (comBanco) {
        try {
            banco = std::make_unique<BancoTeste>();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "test database: %s\n", e.what());
            return 1;
        }
    }
    return QTest::qExec(&testes, argc, argv);
}

} // namespace arv::teste

#define ARV_TEST_MAIN_IMPL(Classe, comBanco)                                                                      \
    int main(int argc, char **argv)                                                                               \
    {                                                                                                             \
        QApplication app(argc, argv);                                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                  \
        Classe testes;                                                                                            \
        return arv::teste::rodar(argc, argv, testes, comBanco);                                                   \
    }

// A test executable with its own databases.
#define ARV_TEST_MAIN(Classe) ARV_TEST_MAIN_IMPL(Classe, true)
// A test executable that needs no database.
#define ARV_TEST_MAIN_SEM_BANCO(Classe) ARV_TEST_MAIN_IMPL(Classe, false)
