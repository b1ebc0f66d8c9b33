#pragma once

#include <QStringView>

class QLineEdit;

namespace arv::fiscal {

struct EscritaRegistro;

// What the views of the NF-e family show alike of their document record, each
// field by its display rule, into labels of the same names (the identification,
// pre-note and stamps as the NFC-e and CT-e views show them).

// The number, dates, operation, model, situation and the emission codes with
// their texts (the emission form's text in the combo's edit), the access key, the
// issuer's state, the direction with its entry and exit marks.
void mostrarIdentificacaoModelo(const EscritaRegistro &k, QLineEdit *formaEmissao);
// The fiscal number, the pre-note with its name (into rotuloNomePrenota), the
// goods issue with its type, and the party reference.
void mostrarPrenotaModelo(const EscritaRegistro &k, QStringView rotuloNomePrenota);
// The six who-and-when stamps of the document's workflow.
void mostrarCarimbosModelo(const EscritaRegistro &k);
// The money totals of the record, each in the label of its name; NULL shows
// "0,00". Those of the tax and finance frames (freight, insurance, discount,
// other costs, IPI and ICMS ST among them):
void mostrarTotaisModelo(const EscritaRegistro &k);
// The tax totals with the destination and poverty funds, without freight,
// insurance, discount, other costs, IPI and ICMS ST:
void mostrarTotaisNfe(const EscritaRegistro &k);
// All of them.
void mostrarTodosTotais(const EscritaRegistro &k);
// All but the interstate ones (ICMS and poverty fund of the destination state,
// ICMS of the sender's), which a consumer invoice's display leaves empty.
void mostrarTotaisNfce(const EscritaRegistro &k);

} // namespace arv::fiscal
