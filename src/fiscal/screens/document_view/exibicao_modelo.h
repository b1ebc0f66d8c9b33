#pragma once

#include <QStringView>

class QLineEdit;

namespace arv::fiscal {

struct EscritaRegistro;

// What the views of one model of the NF-e family (the NFC-e and CT-e views) show
// alike of their document record, each field by its display rule, into labels of
// the same names.

// The number, dates, operation, model, situation and the emission codes with
// their texts (the emission form's text in the combo's edit), the access key, the
// issuer's state, the direction with its entry and exit marks.
void mostrarIdentificacaoModelo(const EscritaRegistro &k, QLineEdit *formaEmissao);
// The fiscal number, the pre-note with its name (into rotuloNomePrenota), the
// goods issue with its type, and the party reference.
void mostrarPrenotaModelo(const EscritaRegistro &k, QStringView rotuloNomePrenota);
// The six who-and-when stamps of the document's workflow.
void mostrarCarimbosModelo(const EscritaRegistro &k);
// The money totals of the tax and finance frames; NULL shows "0,00".
void mostrarTotaisModelo(const EscritaRegistro &k);

} // namespace arv::fiscal
