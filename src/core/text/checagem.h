#pragma once

#include <QString>

namespace arv::texto {

// The answer of a check: passes, or fails with the text to tell the user (empty
// when the failure is told by the caller alone). The routines that show it live
// in core/ui, under the old names.
struct Checagem {
    bool ok = true;
    QString mensagem;

    static Checagem aprovada() { return {}; }
    static Checagem recusada(const QString &mensagem = QString()) { return {false, mensagem}; }
    explicit operator bool() const { return ok; }
};

} // namespace arv::texto
