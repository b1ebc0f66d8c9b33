#pragma once

#include "fiscal/chave_documento.h"
#include "fiscal/screens/document_view/registro_documento.h"
#include "fiscal/screens/document_view/vista_fiscal.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;

namespace arv::fiscal {

// The view over one model of the NF-e family (the NFC-e and CT-e views): opened
// with the search's document key, which it keeps, so that restarting it shows
// the same document whatever other screens opened since; it reads its document
// by fiscal number, issuer and model.
class VistaModelo : public VistaFiscal {
    Q_OBJECT

public:
    ~VistaModelo() override;

    // Form_Load with the document the search found; again on the same screen,
    // the new document replaces the one shown.
    void iniciar(const ChaveDocumento &chave);

    const Emissor emissor;
    const qint32 modelo; // IDmDF of the documents the view shows

    // The fiscal number of the document on display.
    std::optional<qint32> numeroFiscal() const;

protected:
    VistaModelo(const DescritorVista &descritor, Emissor emissor, qint32 modelo, const db::Sessao &sessao,
                QWidget *pai);

    // The process from the documentation tables ("0" when they do not know the
    // form), then the mode: "SEL" with a document to show, else "INICIAR". A view
    // whose descriptor has IDENTIFICAR_OUTROFORMULARIO decides under that tag.
    void IDENTIFICAR_FORMULARIO() override;

    // The document of the key handed over; empty without a key or a live
    // document of the view's issuer and model.
    RegistroDocumento lerDocumento() const;

    // FRADADOSNFe_DETALHES: the six who-and-when stamps of the document's workflow.
    QGroupBox *quadroCarimbos();

private:
    std::optional<ChaveDocumento> chave_;
};

// The "CONSULTA - NOTA FISCAL" descriptor of a view of this family: form, title
// and tags its own, the process 93000 and the form, the tabs, frames and buttons
// of its model.
constexpr DescritorVista descritorConsulta(QStringView classe, qint32 formulario, QStringView titulo,
                                           std::span<const EtiquetaVista> etiquetas,
                                           std::span<const AbaVista> abas, std::span<const QuadroVista> quadros,
                                           std::span<const BotaoVista> botoes)
{
    return descritorVista({classe, u"CONSULTA - NOTA FISCAL", formulario, titulo, 93000 + formulario, 0}, etiquetas,
                          abas, quadros, botoes);
}

// Opens the view modally on the document of the key; the screen is closed for
// good with its window.
void abrirVistaModelo(VistaModelo *tela, const ChaveDocumento &chave);

} // namespace arv::fiscal
