#pragma once

#include "fiscal/screens/annexes/anexo_nfe.h"

#include <QString>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace arv::db {
class Linha;
}

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// The transport group of one document, read only: freight modality and kind, the
// carrier, the ICMS retained on the transport service, the transport modal with
// its vehicle, ferry or wagon; its first volume is read onto a page that stays
// hidden. Opened by the transport button of the own NF-e views
// (abrirDetalheTransporte). Form 694.
class FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE final : public AnexoNfe {
    Q_OBJECT

public:
    explicit FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Form_Load: takes the opener's title and, from a view it knows, its step and
    // document keys; reads the transport group and offers the pages.
    void iniciar(const AberturaAnexo &abertura);

    const QString LBLFORMULARIO = QStringLiteral("NFe-TRANSPORTE-DETALHE");

    QLabel *const LBLIDtransp;
    QTabWidget *const TABGERAL;
    QTabWidget *const TABMODAL;
    QCheckBox *const CHKICMS;
    QCheckBox *const CHKREBOQUE;
    ui::Grade *const GRIDESPECIEVOL;
    ui::Grade *const GRIDLacreVolume;
    ui::Grade *const GridReboque;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaTransportador();
    QWidget *paginaRetencao();
    QWidget *paginaVeiculo();
    QWidget *paginaVolume();
    QWidget *paginaVolumeSelecionado();
    void IDENTIFICAR_OUTROFORMULARIO() override;
    void preencher(const db::Linha &l);
    // The pages and their frames, in the order they are hidden and shown again.
    void mostrarPaginas(bool visivel);

    // The keys taken from a known opener: the document's, and the imported XML's.
    std::optional<qint32> nrFiscal_, vnrXml_;
};

} // namespace arv::fiscal
