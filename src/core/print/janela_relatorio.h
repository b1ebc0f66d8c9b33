#pragma once

#include "core/print/escolha_impressora.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

#include <exception>
#include <functional>

class QPrintPreviewWidget;
class QPushButton;

namespace arv::impressao {

// A document for the report window: shown on the screen as its pages print, printed
// only when the user asks for it there.
struct Relatorio {
    QString titulo;    // the window's title
    qint32 cCUARV = 0; // the workstation whose report printer the print opens on
    QString nomePdf;   // the PDF's name on a workstation with no printer
    Documento documento;
    // Runs what the user asks of the window (the print) under the caller's guard, so a
    // failing printer is recorded as the caller's; empty: run as it is.
    std::function<void(const std::function<void()> &)> guarda;
};

// Where a report is shown. The default is the report window below, opened modally
// through the navigator; tests install a recorder.
class JanelaRelatorio {
public:
    virtual ~JanelaRelatorio() = default;
    virtual void mostrar(const Relatorio &relatorio, QWidget *pai) = 0;

    static JanelaRelatorio &atual();
    static void instalar(JanelaRelatorio *janela); // nullptr restores the default
};

// The report shown in the current report window. A document that fails to render
// there throws here, once the window is gone.
void mostrarRelatorio(const Relatorio &relatorio, QWidget *pai);

// The report window: the pages as the printer takes them, "Imprimir" (the printer
// dialog with copies on the workstation's report printer, as imprimirComCopias) and
// "Sair". Nothing goes to a printer until "Imprimir" is clicked.
class TelaRelatorio final : public QDialog {
    Q_OBJECT

    // Made before the preview that pages on it.
    Relatorio relatorio_;
    QPrinter pagina_;

public:
    TelaRelatorio(Relatorio relatorio, QWidget *pai = nullptr);
    ~TelaRelatorio() override;

    QPrintPreviewWidget *const PREVIA;
    QPushButton *const BTIMPRIMIR;
    QPushButton *const BTSAIR;

    // Pages of the document as shown.
    int paginas() const;
    // The failure of the document's rendering, if it failed.
    std::exception_ptr falha() const { return falha_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void desenhar(QPrinter *impressora);
    void imprimir();

    std::exception_ptr falha_;
};

} // namespace arv::impressao
