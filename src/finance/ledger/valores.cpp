#include "finance/ledger/valores.h"

namespace arv::lancamentos::valores {

db::Valor codigo(const std::optional<qint32> &c)
{
    if (!c.has_value())
        return db::Valor::nulo();
    return db::Valor(c.value());
}

} // namespace arv::lancamentos::valores
