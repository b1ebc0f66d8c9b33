#pragma once

#include <QString>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::lancamentos {

// The payer must have a settlement-register party: when the client has none, asks
// whether to include it and, with a manager's authorisation, includes and links it.
// False when the user declined or the authorisation was refused.
bool CONSISTE_ACERTO(QWidget *pai, qint32 crsCliente, const QString &razaoSocial, const QString &classe,
                     const db::Sessao &s);

} // namespace arv::lancamentos
