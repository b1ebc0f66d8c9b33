#include "core/db/leitura_confirmada.h"

#include "core/db/conexao.h"

#include <exception>

namespace arv::db {

LeituraConfirmada::LeituraConfirmada(Conexao &c) : c_(c)
{
    if (c_.emTransacao())
        return;
    anterior_ = c_.valor(QStringLiteral("SELECT @@SESSION.tx_isolation")).value_or(QString());
    c_.executar(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"));
    trocado_ = true;
}

LeituraConfirmada::~LeituraConfirmada()
{
    if (!trocado_)
        return;
    try {
        c_.executar(anterior_ == u"READ-UNCOMMITTED" ? QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED")
                    : anterior_ == u"READ-COMMITTED" ? QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED")
                    : anterior_ == u"SERIALIZABLE"   ? QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL SERIALIZABLE")
                                                     : QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
    } catch (const std::exception &) {
        // A link that broke is not given out again.
    }
}

} // namespace arv::db
