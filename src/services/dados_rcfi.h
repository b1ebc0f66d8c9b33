#pragma once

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
    qint32 tipo = 4;            // IDtRCFI; 4: a released session
    QString cms;                // module number
    qint32 cfs = 0;             // form that filed it
    std::optional<qint32> pse;  // the step the user pointed at
    QString prioridade;         // "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QString titulo;
    QString detalhe;
    QString cus;                // user code
};

// Files the ticket; its protocol number (the key the database gave it).
qint32 GRAVAR_RCFI(const TicketRcfi &t);
qint32 GRAVAR_RCFI(db::Conexao &c, const TicketRcfi &t);

} // namespace arv::servicos
