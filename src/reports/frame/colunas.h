#pragma once

#include "core/ui/grade.h"

// The headings of the report screens' grids: a column's caption, width in twips and
// alignment, written short in their tables.
namespace arv::relatorios::colunas {

using C = ui::Grade::Cabecalho;
using A = ui::Grade::Alinhamento;
inline constexpr A Ce = A::CentroCentro;
inline constexpr A Es = A::EsquerdaCentro;
inline constexpr A Eb = A::EsquerdaBase;

} // namespace arv::relatorios::colunas
