#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace arv::impressao {

class EscritorPagina;

// One whole document, printed on the writer it is given and ended there.
using Documento = std::function<void(EscritorPagina &)>;

// Where a document goes: the run's current printer, or a PDF file. The default writes
// through EscritorImpressora; tests install a recorder.
class Saida {
public:
    virtual ~Saida() = default;
    // An empty file name means the current printer.
    virtual void imprimir(const Documento &documento, const QString &arquivoPdf) = 0;

    static Saida &atual();
    static void instalar(Saida *saida); // nullptr restores the default
};

// What the user confirmed in the printer dialog.
struct Escolha {
    QString impressora;
    int copias = 1;
};

// The printer dialog, opened on a printer. The default is the platform's dialog,
// opened through the navigator; tests install a scripted one.
class DialogoImpressora {
public:
    virtual ~DialogoImpressora() = default;
    // The printer and the copies chosen; nothing when the user cancels.
    virtual std::optional<Escolha> escolher(const QString &impressora, QWidget *pai) = 0;

    static DialogoImpressora &atual();
    static void instalar(DialogoImpressora *dialogo); // nullptr restores the default
};

// "Printer, else PDF": the workstation's report printer (OBTER_IMPRESSORA "RELATORIO")
// made current and the document printed once on the current printer; on a workstation
// with no printer at all, into "<nomePdf>_<date>_<time>.pdf" in the temporary folder,
// which is then opened for the user, who is told the file's path (and that no
// program opened it, when none did).
void imprimirDocumento(qint32 cCUARV, const QString &nomePdf, const Documento &documento);

// The document printed once on the run's current printer, as it stands (no choice, no
// workstation printer looked up); on a workstation with no printer at all, into a PDF
// as imprimirDocumento.
void imprimirNaAtual(const QString &nomePdf, const Documento &documento);

// The printer choice with copies: the printer dialog opened on the workstation's report
// printer, the chosen printer made current, and the document printed once per copy, each
// copy a document of its own. A cancel prints nothing, says nothing and returns false. With
// no printer at all there is nothing to choose: one PDF, as imprimirDocumento.
bool imprimirComCopias(qint32 cCUARV, const QString &nomePdf, const Documento &documento, QWidget *pai);

} // namespace arv::impressao
