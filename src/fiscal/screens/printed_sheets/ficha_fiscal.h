#pragma once

#include <QString>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::fiscal {

class FonteFolhas;

// The fiscal document sheet ("FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO" or
// "...TERCEIRO"): the document's fiscal record as its view shows it, then its
// items on the portrait listing frame. Reads the view only. One whole copy on
// the writer, ended there.
void DOCIMPR_FFD(impressao::EscritorPagina &e, const FonteFolhas &fonte);

// The footer code of the sheet on the view: "DPS-011-FFD-PROPRIO" on the own
// views, "DPS-012-FFD-TERCEIRO" on the received one.
QString codigoFichaFiscal(const FonteFolhas &fonte);

// A bookkeeping month ("0905") in the pattern "##/##": the last two digits after
// a "/", the ones before them without leading zeros ("9/05"); empty stays empty.
QString anoMesFicha(const QString &aamm);

} // namespace arv::fiscal
