/*
 * Sends a document, given as a function that draws on a page writer, to a printer or, on a station
 * without any, to a PDF file. The public functions test for printers first, may then change the
 * current printer, and hand the document to Saida::atual() with an empty file name. Selection has
 * to precede output because the default output builds a fresh writer per call, and that writer
 * reads the current printer in its constructor.
 */
#include "core/print/escolha_impressora.h"

#include "core/db/relogio.h"
#include "core/print/escritor_impressora.h"
#include "core/print/impressoras.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/navegador.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace arv::impressao {

namespace {

class SaidaPadrao final : public Saida {
public:
    void imprimir(const Documento &documento, const QString &arquivoPdf) override
    {
        if (arquivoPdf.isEmpty()) {
            EscritorImpressora e;
            documento(e);
        } else {
            EscritorImpressora e(arquivoPdf);
            documento(e);
        }
    }
};

class DialogoPadrao final : public DialogoImpressora {
public:
    std::optional<Escolha> escolher(const QString &impressora, QWidget *pai) override
    {
        // Only carries the choice into and out of the dialog; nothing is drawn on it. The copy
        // count goes back to the caller, which repeats the document itself.
        QPrinter p(QPrinter::HighResolution);
        if (!impressora.isEmpty())
            p.setPrinterName(impressora);
        QPrintDialog d(&p, pai);
        // Whole documents only, on a printer: no page range, selection or file.
        d.setOptions({});
        if (ui::Navegador::atual().abrirModal(&d) != QDialog::Accepted)
            return std::nullopt;
        return Escolha{p.printerName(), std::max(p.copyCount(), 1)};
    }
};

// Returned by reference so that instalar writes the same pointer atual reads. It does not own its
// object, so an installed output must live until it is replaced.
Saida *&saidaInstalada()
{
    static Saida *s = nullptr;
    return s;
}

DialogoImpressora *&dialogoInstalado()
{
    static DialogoImpressora *d = nullptr;
    return d;
}

bool semImpressora()
{
    return ListaImpressoras::atual().nomes().isEmpty();
}

void selecionarDaEstacao(qint32 cCUARV)
{
    const QString nome = OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), cCUARV);
    if (nome != QStringView(INDISPONIVEL))
        SELECIONAR_IMPRESSORA(nome);
}

void imprimirEmPdf(const QString &nomePdf, const Documento &documento)
{
    const QString arquivo =
        QDir(QDir::tempPath())
            .filePath(nomePdf + u'_' + db::agora().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".pdf"));
    // The default output destroys its writer before returning, which ends the document, so the
    // file is complete when it is opened next.
    Saida::atual().imprimir(documento, arquivo);
    // The user is told where the document went, also when no program opens it.
    ui::abrirEAvisar(arquivo, QStringLiteral("NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM "),
                     QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LO"));
}

} // namespace

Saida &Saida::atual()
{
    static SaidaPadrao padrao;
    return saidaInstalada() ? *saidaInstalada() : padrao;
}

void Saida::instalar(Saida *saida)
{
    saidaInstalada() = saida;
}

DialogoImpressora &DialogoImpressora::atual()
{
    static DialogoPadrao padrao;
    return dialogoInstalado() ? *dialogoInstalado() : padrao;
}

void DialogoImpressora::instalar(DialogoImpressora *dialogo)
{
    dialogoInstalado() = dialogo;
}

void imprimirDocumento(qint32 cCUARV, const QString &nomePdf, const Documento &documento)
{
    if (semImpressora()) {
        imprimirEmPdf(nomePdf, documento);
        return;
    }
    selecionarDaEstacao(cCUARV);
    Saida::atual().imprimir(documento, QString());
}

void imprimirNaAtual(const QString &nomePdf, const Documento &documento)
{
    if (semImpressora()) {
        imprimirEmPdf(nomePdf, documento);
        return;
    }
    Saida::atual().imprimir(documento, QString());
}

bool imprimirComCopias(qint32 cCUARV, const QString &nomePdf, const Documento &documento, QWidget *pai)
{
    if (semImpressora()) {
        imprimirEmPdf(nomePdf, documento);
        return true;
    }
    selecionarDaEstacao(cCUARV);
    // The dialog opens on whatever is current now: the station's printer if it is configured and
    // installed, else the earlier selection. A cancel does not undo that selection.
    const std::optional<Escolha> escolha = DialogoImpressora::atual().escolher(impressoraAtual(), pai);
    if (!escolha)
        return false;
    SELECIONAR_IMPRESSORA(escolha->impressora);
    // A count of 3 calls the document three times, so it must be repeatable and keep no state from
    // one run to the next.
    for (int copia = 0; copia < escolha->copias; ++copia)
        Saida::atual().imprimir(documento, QString());
    return true;
}

} // namespace arv::impressao
