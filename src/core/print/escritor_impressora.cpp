#include "core/print/escritor_impressora.h"

#include "core/print/impressoras.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace arv::impressao {

EscritorImpressora::EscritorImpressora()
    : proprio_(std::make_unique<QPrinter>(QPrinter::HighResolution)), impressora_(proprio_.get())
{
    const QString nome = impressoraAtual();
    if (!nome.isEmpty())
        impressora_->setPrinterName(nome);
    preparar();
}

EscritorImpressora::EscritorImpressora(const QString &arquivoPdf)
    : proprio_(std::make_unique<QPrinter>(QPrinter::HighResolution)), impressora_(proprio_.get())
{
    impressora_->setOutputFormat(QPrinter::PdfFormat);
    impressora_->setOutputFileName(arquivoPdf);
    impressora_->setPageSize(QPageSize(QPageSize::A4));
    // A printer never prints to the paper's edge; the PDF keeps a printer's usual
    // frame, in which a landscape listing's fullest page still fits.
    impressora_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    preparar();
}

EscritorImpressora::EscritorImpressora(QPrinter &impressora) : impressora_(&impressora)
{
    preparar();
}

EscritorImpressora::~EscritorImpressora()
{
    if (pintor_ && pintor_->isActive())
        pintor_->end();
}

void EscritorImpressora::preparar()
{
    impressora_->setFullPage(false);
    impressora_->setPageOrientation(QPageLayout::Portrait);
    aoMudarFonte();
}

QPainter &EscritorImpressora::pintor()
{
    if (!pintor_)
        pintor_ = std::make_unique<QPainter>();
    if (!pintor_->isActive()) {
        if (!pintor_->begin(impressora_))
            throw std::runtime_error("the printer could not start the document");
        pintor_->setFont(fonte_);
        pintor_->setPen(Qt::black);
    }
    return *pintor_;
}

double EscritorImpressora::larguraTexto(const QString &texto) const
{
    return QFontMetricsF(fonte_, impressora_).horizontalAdvance(texto);
}

double EscritorImpressora::alturaTexto() const
{
    // The listings count their lines against Arial's line spacing, 1.15 of the
    // size; a substitute with taller lines would push a full page's last rows and
    // its footer off the sheet.
    const double arial = tamanhoFonte() * 1.15 * impressora_->resolution() / 72.0;
    return std::min(QFontMetricsF(fonte_, impressora_).lineSpacing(), arial);
}

double EscritorImpressora::larguraPagina() const
{
    return impressora_->width();
}

double EscritorImpressora::alturaPagina() const
{
    return impressora_->height();
}

double EscritorImpressora::larguraColuna() const
{
    // The printer's "average character width": lower-case letters and the blank
    // weighted by how often they occur in text (the classic definition, which
    // the listings' column positions were laid out against).
    static constexpr int pesos[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                      56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    const QFontMetricsF m(fonte_, impressora_);
    double soma = 166 * m.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        soma += pesos[i] * m.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return soma / 1000;
}

void EscritorImpressora::desenhar(double x, double y, const QString &texto)
{
    QPainter &p = pintor();
    p.drawText(QPointF(x, y + QFontMetricsF(fonte_, impressora_).ascent()), texto);
}

void EscritorImpressora::aoNovaPagina()
{
    pintor(); // a new page right at the start still leaves a first, empty page
    if (!impressora_->newPage())
        throw std::runtime_error("the printer refused a new page");
}

void EscritorImpressora::aoEncerrar()
{
    if (pintor_ && pintor_->isActive())
        pintor_->end();
}

void EscritorImpressora::aoMudarFonte()
{
    fonte_ = QFont(nomeFonte());
    fonte_.setPointSizeF(tamanhoFonte());
    fonte_.setBold(negrito());
    if (pintor_ && pintor_->isActive())
        pintor_->setFont(fonte_);
}

void EscritorImpressora::aoMudarOrientacao()
{
    // While printing, the new orientation applies from the next page on.
    impressora_->setPageOrientation(orientacao() == Orientacao::Paisagem ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
}

void EscritorImpressora::aoMudarPapel()
{
    // While printing, the new paper applies from the next page on, as the orientation.
    impressora_->setPageSize(QPageSize(QPageSize::A4));
}

} // namespace arv::impressao
