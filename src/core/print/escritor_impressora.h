#pragma once

#include "core/print/escritor_pagina.h"

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace arv::impressao {

// The page writer on a real device: QPainter on a QPrinter, which is either the
// workstation's current printer (see SELECIONAR_IMPRESSORA) or a PDF file.
// Units are the device's pixels. The document is begun at the first print.
class EscritorImpressora final : public EscritorPagina {
public:
    // The current printer of the run, or the system's default printer.
    EscritorImpressora();
    // A PDF file on A4 paper instead of a printer.
    explicit EscritorImpressora(const QString &arquivoPdf);
    // A device someone else keeps and set up, such as the report window's preview;
    // it must outlive the writer.
    explicit EscritorImpressora(QPrinter &impressora);
    ~EscritorImpressora() override; // ends an unfinished document

    EscritorImpressora(const EscritorImpressora &) = delete;
    EscritorImpressora &operator=(const EscritorImpressora &) = delete;

    QPrinter &impressora() { return *impressora_; }

    double larguraTexto(const QString &texto) const override;
    double alturaTexto() const override;
    double larguraPagina() const override;
    double alturaPagina() const override;

protected:
    double larguraColuna() const override;
    void desenhar(double x, double y, const QString &texto) override;
    void aoNovaPagina() override;
    void aoEncerrar() override;
    void aoMudarFonte() override;
    void aoMudarOrientacao() override;
    void aoMudarPapel() override;

private:
    void preparar();
    QPainter &pintor();

    std::unique_ptr<QPrinter> proprio_; // empty on a device handed in
    QPrinter *impressora_;
    std::unique_ptr<QPainter> pintor_;
    QFont fonte_;
};

} // namespace arv::impressao
