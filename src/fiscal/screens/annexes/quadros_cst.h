#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace arv::fiscal::cst {

enum class Tributo { ICMS, IPI, PIS, COFINS };

// The ICMS name that also shows the added-value margin of a "10".
inline constexpr QStringView NOME_PARTILHA =
    u"10-TRIBUTADA COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTARIA (COM PARTILHA DO ICMS ENTRE UFS)";

// What the ICMS frames depend on besides the code.
struct Contexto {
    bool fcp = false;       // the item's FCP flag is "S"
    QString nomeCst;        // the code's description as shown
    bool comMotivo = false; // the relief reason's text is not empty
};

// The frames and the caption-and-value pairs a tax tab shows for a code, by the
// object names of the frames and of each pair's value label. Codes are compared
// as the whole stored text: "01" is not "1", " 10" is not "10".
struct Visiveis {
    QStringList quadros;
    QStringList pares;
};
Visiveis visiveis(Tributo tributo, QStringView codigo, const Contexto &contexto = {});

// Every frame and pair the table may switch for a tax, hidden before it applies.
QStringList quadrosDoTributo(Tributo tributo);
QStringList paresDoTributo(Tributo tributo);

} // namespace arv::fiscal::cst
