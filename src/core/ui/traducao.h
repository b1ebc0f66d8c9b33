#pragma once

class QCoreApplication;

namespace arv::ui {

// Installs Qt's own Brazilian Portuguese texts (message-box buttons, file, print
// and colour dialogs) into the application: from Qt's translations folder, or a
// "translations" folder beside the executable. False when none is found; the
// dialogs then keep Qt's English.
bool instalarTraducaoQt(QCoreApplication &app);

} // namespace arv::ui
