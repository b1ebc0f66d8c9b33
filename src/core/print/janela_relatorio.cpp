/*
 * Shows a report as a modal page preview and prints it when the user asks. mostrarRelatorio hands
 * the report to the installed JanelaRelatorio, or to the default one, which runs a TelaRelatorio
 * through the navigator. The preview calls desenhar for its pages, while imprimir runs the same
 * document again on a real printer. A rendering failure is kept in falha_, closes the window and
 * is thrown again by the default's mostrar after the modal call.
 */
#include "core/print/janela_relatorio.h"

#include "core/print/escritor_impressora.h"
#include "core/ui/area_tela.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"

#include <QHBoxLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace arv::impressao {

namespace {

class JanelaPadrao final : public JanelaRelatorio {
public:
    void mostrar(const Relatorio &relatorio, QWidget *pai) override
    {
        TelaRelatorio tela(relatorio, pai);
        ui::Navegador::atual().abrirModal(&tela);
        // Read only after the modal call has returned, outside the preview's painting code. The
        // throw also unwinds tela, so the caller gets the exception with the window already
        // destroyed.
        if (tela.falha())
            std::rethrow_exception(tela.falha());
    }
};

JanelaRelatorio *&janelaInstalada()
{
    // Null means that the default window is in use. Only the pointer is kept: an installed window
    // stays its owner's and must outlive its use here, so install nullptr before destroying it.
    static JanelaRelatorio *j = nullptr;
    return j;
}

} // namespace

JanelaRelatorio &JanelaRelatorio::atual()
{
    static JanelaPadrao padrao;
    return janelaInstalada() ? *janelaInstalada() : padrao;
}

void JanelaRelatorio::instalar(JanelaRelatorio *janela)
{
    janelaInstalada() = janela;
}

void mostrarRelatorio(const Relatorio &relatorio, QWidget *pai)
{
    JanelaRelatorio::atual().mostrar(relatorio, pai);
}

TelaRelatorio::TelaRelatorio(Relatorio relatorio, QWidget *pai)
    : QDialog(pai), relatorio_(std::move(relatorio)), pagina_(QPrinter::HighResolution),
      PREVIA(ui::nomeado(new QPrintPreviewWidget(&pagina_, this), "PREVIA")),
      BTIMPRIMIR(ui::kit::botao(this, "BTIMPRIMIR", QStringLiteral("&Imprimir"))),
      BTSAIR(ui::kit::botao(this, "BTSAIR", QStringLiteral("Sai&r")))
{
    setObjectName(QStringLiteral("TelaRelatorio"));
    setWindowTitle(relatorio_.titulo);
    // The page of the PDF a workstation without a printer gets: the document shown
    // as it is paged, whatever printer the user then chooses.
    pagina_.setPageSize(QPageSize(QPageSize::A4));
    pagina_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    PREVIA->setViewMode(QPrintPreviewWidget::SinglePageView);
    PREVIA->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The preview emits this each time it needs its pages laid out again, so the document may run
    // more than once and must give the same pages each time.
    connect(PREVIA, &QPrintPreviewWidget::paintRequested, this, &TelaRelatorio::desenhar);
    connect(BTIMPRIMIR, &QPushButton::clicked, this, &TelaRelatorio::imprimir);
    connect(BTSAIR, &QPushButton::clicked, this, &QDialog::reject);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BTIMPRIMIR);
    botoes->addWidget(BTSAIR);
    auto *corpo = new QVBoxLayout(this);
    corpo->addWidget(PREVIA, 1);
    corpo->addLayout(botoes);
    resize(800, 900);
}

TelaRelatorio::~TelaRelatorio() = default;

int TelaRelatorio::paginas() const
{
    // Counts the pages of the preview's last rendering, so it is 0 until the preview has been
    // painted once.
    return PREVIA->pageCount();
}

void TelaRelatorio::showEvent(QShowEvent *e)
{
    // As tall as the monitor allows, the buttons kept in sight.
    const QRect area = ui::areaDisponivel(this);
    ui::caberNaArea(this, area);
    QDialog::showEvent(e);
    ui::posicionarNaArea(this, area);
    ui::acompanharMoldura(this);
}

void TelaRelatorio::desenhar(QPrinter *impressora)
{
    // After a failure later paint requests do nothing: the first exception is the one kept, and
    // the close is queued once.
    if (falha_)
        return;
    // An exception must not cross the preview's own code: kept, the window closed,
    // and thrown again by whoever opened it.
    try {
        EscritorImpressora e(*impressora);
        relatorio_.documento(e);
    } catch (...) {
        falha_ = std::current_exception();
        // Queued for the event loop because this runs inside the preview's own signal; the dialog
        // closes once that code has returned. With this as the context, nothing fires if the
        // dialog is destroyed first.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TelaRelatorio::imprimir()
{
    // The action holds the window's pointer, so a guard must run it while the window is alive. It
    // renders relatorio_.documento afresh and takes nothing from the preview's pages.
    const auto acao = [this] {
        imprimirComCopias(relatorio_.cCUARV, relatorio_.nomePdf, relatorio_.documento, this);
    };
    if (relatorio_.guarda)
        relatorio_.guarda(acao);
    else
        acao();
}

} // namespace arv::impressao
