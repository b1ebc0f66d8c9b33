/*
 * Refusal texts for a date: impossible day, impossible month, or a day its month does not have.
 */
#pragma once

#include <QString>

namespace arv::texto::detalhe {

inline const QString msgDia = QStringLiteral("O DIA INFORMADO NÃO E VALIDO ");
inline const QString msgMes = QStringLiteral("O MES INFORMADO NÃO E VALIDO ");
inline const QString msgDiaDoMes = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");

} // namespace arv::texto::detalhe
