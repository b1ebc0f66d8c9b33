#pragma once

#include "core/ui/grade.h"

#include <span>

namespace arv::lancamentos::detalhe {

// Lays a list grid out afresh: hidden while it is cleared, then its headings, with
// the heading cell current.
inline void prepararGrade(ui::Grade &g, std::span<const ui::Grade::Cabecalho> cabecalhos)
{
    g.setVisible(false);
    g.limpar();
    g.setVisible(true);
    g.definirCabecalhos(cabecalhos);
    g.definirLinhaAtual(0);
    g.definirColunaAtual(0);
}

} // namespace arv::lancamentos::detalhe
