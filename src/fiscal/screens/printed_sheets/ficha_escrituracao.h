#pragma once

#include <QString>

namespace arv::db {
class Conexao;
}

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
// True when the sheet was printed and its document ended. A view with no fiscal
// number prints nothing and the writer is left untouched.
bool DOCIMPR_AEF_DETALHADO(impressao::EscritorPagina &e, const FonteFolhas &fonte, db::Conexao &c);

// The tally's word: "DEBITO" for an own document of type 1, "CREDITO" for any
// other, and always on the received view.
QString palavraApuracao(const FonteFolhas &fonte);

// The footer code: "FarlfDet01" on the own views, "FarlfDet02" on the received one.
QString codigoFichaEscrituracao(const FonteFolhas &fonte);

} // namespace arv::fiscal
