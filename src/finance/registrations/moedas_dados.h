#pragma once

#include "core/db/resultado.h"
#include "core/text/taxa.h"
#include "finance/registrations/contas_dados.h"

#include <QString>

namespace arv::cadastros {

// Currencies by name match, as the currency list shows them.
db::Resultado pesquisarMoedas(const QString &texto, texto::Casamento c);
// Writes the new index of the currency and its quotation-history row together.
void GRAVAR_INDICE_MOEDA(qint32 cMO, texto::Taxa indice, qint32 cus);

// Live banks of the central-bank list by trade-name match.
db::Resultado pesquisarBancosCentral(const QString &texto, texto::Casamento c);

} // namespace arv::cadastros
