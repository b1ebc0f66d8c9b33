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
// 975) or creates one, and adds one occurrence row. Returns NR_ERRO.
// Throws ErroBanco when the registry cannot be reached.
qint32 registrarFalha(Falha falha);

} // namespace arv::db
