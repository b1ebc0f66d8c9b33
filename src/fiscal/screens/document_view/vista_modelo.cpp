/*
 * Shows the document whose key the search hands over. The key is kept in chave_, and both later
 * decisions take it from there: the mode label follows from whether it carries a fiscal number,
 * and the read joins that number to the issuer and model fixed at construction. The key therefore
 * has to be stored before the screen starts.
 */
#include "fiscal/screens/document_view/vista_modelo.h"

#include "core/db/conexao.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/document_view/documento_modelo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::fiscal {

VistaModelo::VistaModelo(const DescritorVista &descritor, Emissor emissor_, qint32 modelo_, const db::Sessao &sessao,
                         QWidget *pai)
    : VistaFiscal(descritor, sessao, pai), emissor(emissor_), modelo(modelo_)
{
}

VistaModelo::~VistaModelo()
{
    desligarControles();
}

void VistaModelo::iniciar(const ChaveDocumento &chave)
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        chave_ = chave;
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

std::optional<qint32> VistaModelo::numeroFiscal() const
{
    return numeroDe(legendaDe(u"LBLNR_FISCAL"));
}

void VistaModelo::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    if (!PRC)
        PRC = 0;
    // A key alone is not enough for SEL: one without a fiscal number counts as no document, the
    // same test lerDocumento makes.
    const auto decidir = [this] {
        const bool comDocumento = chave_ && chave_->nrFiscal;
        LBLPROCESSO = (comDocumento ? ui::modo::SEL : ui::modo::INICIAR).toString();
    };
    if (descritor().etiquetaDe(u"IDENTIFICAR_OUTROFORMULARIO"))
        guardarProcedimento(u"IDENTIFICAR_OUTROFORMULARIO", decidir);
    else
        decidir();
}

QGroupBox *VistaModelo::quadroCarimbos()
{
    QGroupBox *detalhes = novoQuadro(this, "FRADADOSNFe_DETALHES");
    campos(detalhes, {
        {{"EMITIDA POR -DATA E HORA", {{"LBLNFe_EMITIDAPOR", Largura::Longa}}},
         {"PRENOTA POR -DATA E HORA", {{"LBLPRENOTA_EMITIDAPOR", Largura::Longa}}}},
        {{"EXPEDIDA POR -DATA E HORA", {{"LBLEXPEDIDAPOR", Largura::Longa}}},
         {"GRAVADA POR -DATA E HORA", {{"LBLGRAVADAPOR", Largura::Longa}}}},
        {{"LIBERADA POR -DATA E HORA", {{"LBLNFe_LIBERADAPOR", Largura::Longa}}},
         {"REGISTRADA POR -DATA E HORA", {{"LBLNFe_REGISTRADAPOR", Largura::Longa}}}},
    });
    return detalhes;
}

RegistroDocumento VistaModelo::lerDocumento() const
{
    // Without a number the empty record goes back before a connection is opened.
    if (!chave_ || !chave_->nrFiscal)
        return RegistroDocumento();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return lerDocumentoDoModelo(c, emissor, modelo, *chave_->nrFiscal);
}

void abrirVistaModelo(VistaModelo *tela, const ChaveDocumento &chave)
{
    // Qt deletes the widget once it closes, so tela must have been created with new, and the
    // caller must not use the pointer after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
