#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace arv::partes {

// The person class of a party row (CLASSE "F" or "J") as the registries choose
// it, with the state-registration indicator that goes with it (indIEDest).

// "1-CONTRIBUINTE DO ICMS", "2-CONTRIBUINTE ISENTO DO ICMS", "9-NÃO CONTRIBUINTE -
// PODE OU NAO TER IE", in that order.
const QStringList &indicadoresIe();
// The indicator of a person: always exempt.
const QString &indicadorIsento();
// The code ("1", "2" or "9") of an indicator choice; empty for any other text.
QString codigoIndicadorIe(const QString &texto);
// The choice of a stored code; empty for a code none stands for.
QString textoIndicadorIe(const QString &codigo);

// The document boxes of the two classes and their two captions.
struct DocumentosDaClasse {
    QLabel *legendaDocumento = nullptr; // "CPF:" / "CNPJ:"
    QLabel *legendaRegistro = nullptr;  // "R.G.:" / "I.E:"
    QWidget *cpf = nullptr, *rg = nullptr;
    QWidget *cnpj = nullptr, *ie = nullptr, *opcaoIe = nullptr, *opcaoIsento = nullptr;
};
// Shows the boxes of the class, "PESSOA FISICA" (CPF and RG) or "PESSOA
// JURIDICA" (CNPJ, state registration and its two options), under their
// captions; any other text leaves them all hidden. The boxes keep their text.
void mostrarDocumentosDaClasse(const DocumentosDaClasse &d, const QString &classe);

} // namespace arv::partes
