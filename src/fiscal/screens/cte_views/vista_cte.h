#pragma once

#include "fiscal/screens/document_view/vista_modelo.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class GradePedido;
class RegistroDocumento;

// The CT-e view: one transport document of the company's fiscal file, read only,
// on eight tabs: identification and issue codes, pre-note and goods issue,
// emitter and recipient, the item lines with the goods-issue list, tax totals,
// finance values, transport and additional data, with the status above them and
// the printed product list ("Rprod"). It shows the document's record of the NF-e
// tables; nothing of it is the CT-e's own. The own and the received CT-e views
// are this one screen with their own descriptor and the issuer of the documents
// they read. Every field is emptied before a display; nothing is written.
class VistaCte : public VistaModelo, public FonteFolhas {
    Q_OBJECT

public:
    QTabWidget *const TABGERAL;
    QTabWidget *const TABDADOS;
    QTabWidget *const TABPRENOTA;
    QTabWidget *const TABFIN;
    QComboBox *const CMBTIPODE_EMISSAONFe;
    GradePedido *const GRIDPEDIDO;
    ui::Grade *const GRIDRELDADOS;

    // What the product list reads of the view.
    TelaNfe telaNfe() const override;
    QString valorFolha(QStringView nome) const override;
    const ui::Grade *gradeFolha(QStringView nome) const override;
    QString empresaFolha() const override;

    VistaCte(const DescritorVista &descritor, Emissor emissor, const db::Sessao &sessao, QWidget *pai);

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaNotaFiscal();
    QWidget *paginaPrenota();
    QWidget *paginaPartes();
    QWidget *paginaProdutos();
    QWidget *paginaTotais();
    QWidget *paginaFinanceiro();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();

    // Every value label, the combo's text and both grids emptied.
    void limparTudo();
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarCarimbos(const RegistroDocumento &r);
    void mostrarTotais(const RegistroDocumento &r);
    void mostrarTransporte(const RegistroDocumento &r);
    void MOSTRAR_RAZAO();
    void CARREGAR_GRIDPEDIDO();
    void BTRPROD_Click();
};

} // namespace arv::fiscal
