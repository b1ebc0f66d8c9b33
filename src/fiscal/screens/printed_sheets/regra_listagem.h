#pragma once

#include "core/print/listagem.h"

#include <QString>

namespace arv::fiscal {

// The listing rule of the NF-e views' printed lists: portrait, the narrow header
// and footer, a line count from 12 that breaks the page above 78, a last page
// that ends above 68 filled to its footer and the closing footer on a page of its
// own, version "1.01", flag "NORMAL"; a line past the foot goes on a new page.
impressao::DefinicaoListagem definicaoFolhaListagem(const QString &empresa, const QString &codigoQuebra,
                                                    const QString &codigoFinal,
                                                    const QString &codigoPreenchimento = QString());

// A number cell written with at least `digitos` digits ("000123"), as the sheets
// format their numbers; a text that is no whole number prints as it is.
QString comDigitos(const QString &texto, int digitos);

} // namespace arv::fiscal
