#pragma once

#include "core/db/resultado.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::servicos {

// Subjects of the documentation linked to a module, as the ticket screens list them.
QStringList listaAssuntosModulo(qint32 cms);

// A support ticket as the ticket screens file it; empty texts go in as NULL.
struct TicketRcfi {
    std::optional<qint32> tipo = 4; // IDtRCFI (none: NULL); 4: a released session
    QString cms;                // module number
    qint32 cfs = 0;             // form that filed it
    std::optional<qint32> pse;  // the step the user pointed at
    QString prioridade;         // "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QString titulo;
    QString detalhe;
    QString cus;                // user code
    // The filing date: the session's; none takes the clock's day.
    std::optional<QDate> emissao;
};

// Files the ticket; its protocol number (the key the database gave it).
qint32 GRAVAR_RCFI(const TicketRcfi &t);
qint32 GRAVAR_RCFI(db::Conexao &c, const TicketRcfi &t);

// The support team's answer on a ticket, as the ticket was shown: what another
// workstation may have changed meanwhile.
struct RespostaRcfi {
    db::Campo SPS;
    db::Campo pTecSis;
    db::Campo sTecSis;
    db::Campo jRCFI;
    db::Campo DT_FIM;
    db::Campo SOLUCAO;
    db::Campo DESENVOLVEDOR;

    bool operator==(const RespostaRcfi &) const = default;
};

// The answer of the live ticket; nothing when there is no live ticket of that number.
std::optional<RespostaRcfi> lerRespostaRcfi(db::Conexao &c, qint32 rcfi, bool travar);

// A support position stored on a ticket: only what is filled is written, a
// ticket's column is never emptied; the status only when given.
struct PosicaoRcfi {
    qint32 rcfi = 0;
    std::optional<qint32> pTecSis;
    std::optional<qint32> sTecSis;
    std::optional<qint32> jRCFI;
    std::optional<QDate> dataFim;
    QString solucao;
    QString desenvolvedor;
    std::optional<qint32> sps;
    // The answer as the screen showed it; the position is refused when the
    // ticket's answer is no longer that.
    RespostaRcfi vista;
};

enum class ResultadoPosicao {
    Gravada,
    Inexistente, // no live ticket of that number
    Alterada,    // another workstation answered it since it was shown: nothing written
};

// The position in one transaction, the ticket's row locked while it is checked and written.
ResultadoPosicao GRAVAR_POSICAO_RCFI(const PosicaoRcfi &p);

} // namespace arv::servicos
