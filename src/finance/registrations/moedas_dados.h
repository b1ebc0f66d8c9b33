#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/taxa.h"
#include "finance/registrations/contas_dados.h"

#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// Currencies by name match, as the currency list shows them.
db::Resultado pesquisarMoedas(const QString &texto, texto::Casamento c);
// Writes the new index of the live currency and its quotation-history row
// together; refused when the currency is no longer live.
db::Verificacao GRAVAR_INDICE_MOEDA(qint32 cMO, texto::Taxa indice, qint32 cus);
db::Verificacao GRAVAR_INDICE_MOEDA(db::Conexao &c, qint32 cMO, texto::Taxa indice, qint32 cus);

// Live banks of the central-bank list by trade-name match.
db::Resultado pesquisarBancosCentral(const QString &texto, texto::Casamento c);

} // namespace arv::cadastros
