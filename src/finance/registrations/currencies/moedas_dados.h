#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/contas_dados.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// A live currency as the currency list shows it.
struct MoedaListada {
    qint32 cMO = 0;
    QString MOEDA_ORIGINAL, SIGLA;
    std::optional<texto::Taxa> INDICE;
};
// Currencies by name match, as the currency list shows them.
std::vector<MoedaListada> pesquisarMoedas(const QString &texto, texto::Casamento c);
// Writes the new index of the live currency and its quotation-history row
// together; refused when the currency is no longer live.
db::Verificacao GRAVAR_INDICE_MOEDA(qint32 cMO, texto::Taxa indice, qint32 cus);
db::Verificacao GRAVAR_INDICE_MOEDA(db::Conexao &c, qint32 cMO, texto::Taxa indice, qint32 cus);

// A live bank of the central-bank list with its returned-cheque fee and fine.
struct BancoCentral {
    QString NR_BCO, FANTASIA_BANCO;
    std::optional<texto::Dinheiro> TAR_DEVCHQ, MULTA_DEVCHQ;
};
// Live banks of the central-bank list by trade-name match.
std::vector<BancoCentral> pesquisarBancosCentral(const QString &texto, texto::Casamento c);

} // namespace arv::cadastros
