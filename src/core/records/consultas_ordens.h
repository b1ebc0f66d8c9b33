#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"

#include <QString>

namespace arv::db {

// Purchase orders by key and by order text: customer orders (FIN_OCC) and
// supplier orders (FIN_OCF). A missing key is 0, a missing text empty, a NULL
// text "0".
qint32 OBTER_NR_OCC(const QString &occ);
qint32 OBTER_NR_OCF(const QString &ocf);
QString OBTER_OCC(qint32 nrOcc);
QString OBTER_OCF(qint32 nrOcf);
// "DEBITO" the supplier orders, "CREDITO" the customer orders; any other kind
// gives the empty text (0).
QString OBTER_ORDEM_POR_NUMERO(const QString &tipo, qint32 numero);
qint32 OBTER_NUMERO_POR_ORDEM(const QString &tipo, const QString &ordem);

// The species of the party fits the utility bill of the step (2746 to 2750).
Verificacao CONSISTIR_ESPECIE_PSPUBLICO(qint32 idtRS, qint32 crs, qint32 pse);

// Payment check of an expense's party: every party and value passes.
bool CONSISTIR_DESPESAS_PARTE(qint32 idtRS, qint32 cRS, texto::Dinheiro valor);

} // namespace arv::db
