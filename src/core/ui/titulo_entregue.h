#pragma once

#include <QString>

namespace arv::ui {

// The title (or context word) a screen last handed to a screen it opened, kept for
// the whole run: a screen opened with nothing handed over, as the main menu opens
// them, finds here whoever handed one last. The navigator notes each title as its
// screen opens; a screen that hands one without opening anything notes it itself.
class TituloEntregue {
public:
    // Empty until a title has been handed over in the run.
    static QString ultimo();
    static void registrar(const QString &titulo);
    // Back to a run in which nothing has been handed over.
    static void esquecer();
};

} // namespace arv::ui
