#include "app/aberturas_programa.h"
#include "core/db/memoria.h"
#include "core/ui/ajuda.h"
#include "core/ui/traducao.h"
#include "session/abertura_senha.h"
#include "session/sis_frmajuda.h"

#include <QApplication>

int main(int argc, char **argv)
{
    arv::db::manterMemoriaLiberada();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORNIX18"));
    QApplication::setOrganizationName(QStringLiteral("ARVENTIS"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(ARV_VERSION_MAJOR).arg(ARV_VERSION_MINOR).arg(ARV_VERSION_PATCH));
    // Every way out of the run ends it on purpose (exit, cancel, password change,
    // session release); a window hidden while the next one opens must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (the buttons of the message boxes, file, print and colour
    // dialogs) speak Portuguese too.
    arv::ui::instalarTraducaoQt(app);

    // The screens' help buttons reach the help window through this hook: they
    // sit in libraries below the session area.
    arv::ui::definirAbridorAjuda(&arv::sessao::abrirSisFrmAjuda, &arv::sessao::abrirSisFrmAjudaSemEsperar);
    // A screen of one area opens another area's screens through these openers.
    arv::programa::instalarAberturas();

    arv::sessao::ABERTURA_SENHA login;
    login.show();
    return app.exec();
}
