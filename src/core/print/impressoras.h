#pragma once

#include <QString>
#include <QStringList>

namespace arv::impressao {

// The printers installed on the workstation, in the platform's order. The
// default asks the print system (QPrinterInfo); tests install a fixed list.
class ListaImpressoras {
public:
    virtual ~ListaImpressoras() = default;
    virtual QStringList nomes() const = 0;

    static ListaImpressoras &atual();
    static void instalar(ListaImpressoras *lista); // nullptr restores the default
};

// The device name answered when the workstation has no printer of a kind.
inline constexpr char16_t INDISPONIVEL[] = u"INDISPONIVEL";

// Device name configured for the workstation and kind ("ETIQUETA", "RELATORIO",
// "CUPOM", "DANFE", exact); "INDISPONIVEL" when there is none.
QString OBTER_IMPRESSORA(const QString &tipo, qint32 cCUARV);

// Makes the installed printer whose name matches (letter case aside) the
// current printer of the run; no match leaves the current one as it was.
void SELECIONAR_IMPRESSORA(const QString &nome);

// The printer chosen last in this run; empty for the system's default.
QString impressoraAtual();
void esquecerImpressoraAtual();

} // namespace arv::impressao
