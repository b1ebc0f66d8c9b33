#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QWidget;

namespace arv::fiscal {

// Which side of a document its registered party stands on; the own company
// takes the other. Read from the issue flag (IDF_EM: "0" own issue, "1" another
// party's) and the direction (tpNF: "0" entry, "1" exit), compared as text.
enum class PapelParte { Nenhum, Emitente, Destinatario };
PapelParte papelDaParte(QStringView idfEm, QStringView tpNF);

// The company's own type in the party-type map.
inline constexpr qint32 kTipoEmpresa = 10;
// A code as a caption holds it; none for an empty caption or one that is no
// whole number of the codes' width.
std::optional<qint32> codigoDaLegenda(const QString &texto);

// What the party display reads of a shown document.
struct PartesDocumento {
    QString IDF_EM;
    QString tpNF;
    QString IDtRS; // the party's type
    QString CRS;   // its code
    QString CE;    // the document's own company; empty: the signed-in one
};

// MOSTRAR_RAZAO: the issuer (LBLTIPO_RS_EMIT, LBLEMITENTE) and addressee
// (LBLTIPO_RS_Dest, LBLDESTINATARIO) by the role table. The party is read from
// the register of its type in the party-type map, a branch by its branch name; a
// party code with no row says "NAO HA DADOS NA TABELA !"; an empty code or a
// type without a register reads nothing. The company is the document's own (CE)
// when it is in the register, else the signed-in company, with the kind "EMPRESA": as issuer by its company
// name (none leaves the issuer as it is), as addressee as its register row names
// it (a branch by its branch name). A side with nothing to show is not written:
// the caller empties the labels before a display.
using EscritaRotulo = std::function<void(QStringView rotulo, const QString &texto)>;
void MOSTRAR_RAZAO(const PartesDocumento &d, const QString &empresaDaSessao, const EscritaRotulo &escrever,
                   QWidget *pai);

} // namespace arv::fiscal
