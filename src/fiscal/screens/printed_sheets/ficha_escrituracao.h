#pragma once

#include <QString>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::fiscal {

class FonteFolhas;

// The bookkeeping sheet ("FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe ..."), A4
// landscape: heading, parties, the posting or receipt line and the document
// lines from the view; the totals, items and fiscal-book lines from the
// database; the tally of ICMS, IPI, PIS and COFINS under its word, the sign-off
// lines and the sheet's only footer. Its text flows onto further pages as a
// printer's does, with nothing reprinted there.
//
// The database is read on one "ARVENTIS" connection, opened once the view's
// fiscal number is known; a view with none gets its heading and document lines
// only, and that much is printed.
void DOCIMPR_AEF_DETALHADO(impressao::EscritorPagina &e, const FonteFolhas &fonte);

// The tally's word: "DEBITO" for an own document of type 1, "CREDITO" for any
// other, and always on the received view.
QString palavraApuracao(const FonteFolhas &fonte);

// The footer code: "FarlfDet01" on the own views, "FarlfDet02" on the received one.
QString codigoFichaEscrituracao(const FonteFolhas &fonte);

} // namespace arv::fiscal
