#pragma once

#include "core/db/aviso.h"

#include <QString>

namespace arv::fiscal {

using Veredito = db::Verificacao;

// Issuer and direction come as the callers' own texts ("0-Emissão Propria",
// "DOCUMENTO FISCAL - TERCEIROS", "1-Saida", "FATURA" ...), compared whole. An
// empty direction refuses at once, with no message and no query; a direction
// outside the lists adds no direction condition. An issuer outside the lists
// names no number table, so it finds nothing.

// The live NF-e of the party with that number, model and direction.
Veredito LOCALIZAR_DOCUMENTO_FISCAL(const QString &emissor, qint32 modelo, const QString &direcao, qint32 numero,
                                    qint32 idtRS, qint32 crs);

// A document by number without a party: model 99 looks the service invoice up by
// its municipal number (the direction then plays no part); any other model the
// NF-e number tables, deleted and reversed headers included.
Veredito LOCALIZAR_NFSE(const QString &emissor, qint32 modelo, const QString &direcao, qint32 numero);

// An NF-e by number, model and numeric issuer (0 own, 1 another party's) and
// direction (0 entry, 1 exit); no party and no row-state condition.
Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(qint32 emissor, qint32 modelo, qint32 direcao, qint32 numero);

} // namespace arv::fiscal
