/*
 * Tries Qt's own translations folder first, then the one beside the executable, and stops at the
 * first catalogue that both loads and installs.
 */
#include "core/ui/traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace arv::ui {

bool instalarTraducaoQt(QCoreApplication &app)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString pastas[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString &pasta : pastas) {
        auto *tradutor = new QTranslator(&app);
        if (tradutor->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)
            && QCoreApplication::installTranslator(tradutor))
            return true;
        // A translator that failed is freed at once; the installed one stays, owned by the
        // application.
        delete tradutor;
    }
    return false;
}

} // namespace arv::ui
