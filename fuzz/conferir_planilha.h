#pragma once
// What every workbook fuzz target demands of a reader's answer.
#include "core/sheet/leitor_planilha.h"

#include <QString>

#include <cstdlib>
#include <optional>

namespace arv::planilha::fuzz {

inline void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

// Read within the limits, or refused with a reason.
inline void conferir(const std::optional<PlanilhaLida> &p, const QString &erro)
{
    if (!p) {
        exigir(!erro.isEmpty());
        return;
    }
    exigir(p->quantasCelulas() <= kMaisCelulas);
    exigir(p->ultimaLinha() <= kMaiorLinha && p->ultimaColuna() <= kMaiorColuna);
}

} // namespace arv::planilha::fuzz
