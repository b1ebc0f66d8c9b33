#pragma once

// What the source files of the detail query share: its mode words, the empty date
// box and the side a LBLTIPO word names.

#include "core/ui/tela.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"

#include <QString>

namespace arv::lancamentos::detalhe_tela {

namespace modo = ui::modo;

inline const QString kDataVazia = QStringLiteral("__/__/____");

inline duplifat::Lado ladoDoTipo(const QString &tipo)
{
    return lancamentos::ladoDoTipo(tipo).value_or(duplifat::Lado::Pagar);
}

} // namespace arv::lancamentos::detalhe_tela
