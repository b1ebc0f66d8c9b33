#pragma once

#include <QString>

namespace arv::texto {

// The expense / revenue type that a process step of the posting screen gives; 0 for none.
qint16 OBTER_TIPO_DESPESA(qint16 pse);
qint16 OBTER_TIPO_RECEITA(qint16 pse);

// Party type as the screens pass it: a number or its decimal text; 0 when neither.
int tipoParte(const QString &idtRS);

} // namespace arv::texto
