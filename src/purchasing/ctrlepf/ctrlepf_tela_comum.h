#pragma once

// What the outside-repair screen's source files share: the page indices of its
// tab set, the words of its maintenance mode and the reading of a typed code.
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include <QString>

namespace arv::compras::ctrlepf_tela {

namespace aba {
inline constexpr int Pesquisar = 0, Resultado = 1, Relacao = 2, Despesa = 3, Detalhe = 4, NotaServico = 5, Tab6 = 6,
                     Resultado2 = 7, Informacao = 8;
}

inline const QString kPesquisarEstornar = QStringLiteral("PESQUISAR_ESTORNAR");
inline const QString kEstornar = QStringLiteral("ESTORNAR");

inline Codigo codigo(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? Codigo(n) : Codigo();
}

} // namespace arv::compras::ctrlepf_tela
