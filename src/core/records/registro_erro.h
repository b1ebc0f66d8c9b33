#pragma once

#include <QString>

namespace arv::db {

// One runtime failure as its handler names it.
struct Falha {
    QString pse;  // the screen's process step; "1" when empty
    QString prc;  // the screen's process; "1" when empty
    QString tag;  // error tag ("F-0325-00012"); "999999" when empty
    QString proc; // the failing procedure's name
};

// Records the failure in the error registry: closes the user's sessions when
// the failure was outside the sign-in window, counts the tag's live row (status
// 975) or creates one, and adds one occurrence row. Returns NR_ERRO. Failures
// kept while the server was away are recorded first.
// Throws ErroBanco when the registry cannot be reached; the failure is then kept
// on the workstation, with its date and time, until the server is back. A server
// found silent (its last new connection went unanswered) is not tried again.
qint32 registrarFalha(Falha falha);

// Records the failures kept while the server was away, in the order they
// happened (on the next failure, and at sign-in). Returns how many it recorded;
// those it cannot record yet stay kept.
int registrarFalhasPendentes();

} // namespace arv::db
