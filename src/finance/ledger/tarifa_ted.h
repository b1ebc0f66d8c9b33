#pragma once

#include <QtGlobal>

namespace arv::lancamentos::tarifa_ted {

// The fee of a transfer is booked under fixed classes, as an expense of the
// posting screen's own origin.
inline constexpr qint32 kOrigemDespesa = 5;
inline constexpr qint32 kTipoDespesaTarifa = 3;
inline constexpr qint32 kEstatisticaTarifa = 1506;
inline constexpr qint32 kFormaTarifa = 2;
inline constexpr qint32 kOperacaoTarifa = 12;
inline constexpr qint32 kStatusTarifa = 944;

} // namespace arv::lancamentos::tarifa_ted
