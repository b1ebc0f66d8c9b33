#pragma once

#include "parties/painel_parte.h"

#include <QString>

#include <optional>

namespace arv::partes {

// The party source of the screens that choose from the shared name lists: the
// live head offices and single parties of the type chosen, found again by the
// name chosen (companies by the trade name their list shows).
FonteParte fonteNomes();

// The code of a party type given by its name (SIS_RS_IDTIPO); nullopt when unknown.
std::optional<qint32> tipoDaParte(const QString &tipoRS);

// The live party of a type (by its name) with that name; head offices and single
// parties only, the lowest code first.
std::optional<ParteDoNome> parteDoNome(const QString &tipoRS, const QString &razaoSocial);

// The live party of a type (by its number) with that code; head offices and single
// parties only, as the name lists offer them.
std::optional<ParteDoNome> parteDoCodigo(qint32 idtRS, qint32 crs);

} // namespace arv::partes
