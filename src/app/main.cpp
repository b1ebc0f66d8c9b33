#include "core/ui/mensagens.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORNIX18"));
    QApplication::setOrganizationName(QStringLiteral("ARVENTIS"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(ARV_VERSION_MAJOR).arg(ARV_VERSION_MINOR).arg(ARV_VERSION_PATCH));

    // Until the sign-in lands, the program opens an empty main window.
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("ARVENTIS18 - FINANCEIRO -- "));
    auto *aviso = new QLabel(QStringLiteral("Nenhuma tela foi construída ainda."), &janela);
    aviso->setAlignment(Qt::AlignCenter);
    janela.setCentralWidget(aviso);
    janela.resize(800, 600);
    janela.show();
    return app.exec();
}
