#pragma once

#include "banco_teste.h"
#include "servicos_teste.h"

#include "core/ui/area_tela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace arv::teste {

// The temporary folder of one test executable: a folder of its own inside the
// system's (TMPDIR names it for the run), removed with all it holds when the
// executable ends. What the screens write there for the user (the exported
// workbooks, the PDFs handed to the desktop) leaves nothing behind, a failed
// test included.
class PastaTemporaria {
public:
    PastaTemporaria()
        : pasta_(QDir::temp().filePath(QStringLiteral("arv-teste-XXXXXX")))
    {
        if (pasta_.isValid())
            qputenv("TMPDIR", QFile::encodeName(pasta_.path()));
    }
    PastaTemporaria(const PastaTemporaria &) = delete;
    PastaTemporaria &operator=(const PastaTemporaria &) = delete;

private:
    QTemporaryDir pasta_;
};

// The programs the executable starts (ARV_TEST_PROGRAMS, which the test's
// registration sets): one that was not built would leave a test waiting for a
// process that never ran, until its timeout.
inline bool programasPresentes()
{
    bool todos = true;
    for (const QString &p : qEnvironmentVariable("ARV_TEST_PROGRAMS").split(u':', Qt::SkipEmptyParts))
        if (!QFileInfo(p).isExecutable()) {
            std::fprintf(stderr, "test program missing: %s (scripts/build %s builds it)\n", qPrintable(p),
                         qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
            todos = false;
        }
    return todos;
}

// Another executable of the build, given by its path from this test's folder.
inline QString executavelDoBuild(const char *caminho)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(caminho)));
}

// Installs the test services; with a database, creates this executable's own.
inline int rodar(int argc, char **argv, QObject &testes, bool comBanco)
{
    if (!programasPresentes())
        return 1;
    QApplication::setApplicationName(QStringLiteral("VORNIX18"));
    Servicos &s = Servicos::atual();
    ui::Mensagens::instalar(&s.mensagens);
    ui::Navegador::instalar(&s.navegador);
    ui::Encerramento::instalar(&s.encerramento);
    ui::Espera::instalar(&s.espera);
    // The screens open as on the smallest office monitor the program serves, not on
    // the offscreen platform's 800x600 screen.
    ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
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
        arv::teste::PastaTemporaria temporaria;                                                                   \
        QApplication app(argc, argv);                                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                  \
        Classe testes;                                                                                            \
        return arv::teste::rodar(argc, argv, testes, comBanco);                                                   \
    }

// A test executable with its own databases.
#define ARV_TEST_MAIN(Classe) ARV_TEST_MAIN_IMPL(Classe, true)
// A test executable that needs no database.
#define ARV_TEST_MAIN_SEM_BANCO(Classe) ARV_TEST_MAIN_IMPL(Classe, false)
