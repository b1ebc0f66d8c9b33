#pragma once

#include "fiscal/screens/document_view/vista_modelo.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class PainelItensPedido;
class RegistroDocumento;

// The NFC-e view: one consumer invoice, read only, on nine tabs: identification
// and emission codes with their texts, access key and workflow stamps, pre-note
// and goods issue, issuer and addressee, the items with the goods-issue list,
// tax totals, revenue, transport, additional data and status. The own and the
// received NFC-e views are this one screen with their own descriptor and the
// issuer of the documents they read. Every field is emptied before a display,
// so nothing of an earlier document stays; nothing is written.
class VistaNfce : public VistaModelo {
    Q_OBJECT

public:
    QTabWidget *const TABGERAL;
    QTabWidget *const TABDADOS;
    QTabWidget *const TABPRENOTA;
    QTabWidget *const TABPRODUTO;
    QTabWidget *const TABFIN;
    QComboBox *const CMBTIPODE_EMISSAONFe;

    PainelItensPedido *const ITENS; // GRIDPEDIDO, its totals and FRAPRODUTOSEL
    ui::Grade *const GRIDRELDADOS;
    ui::Grade *const GRIDRELNOTA;
    ui::Grade *const GRIDFATURA;
    ui::Grade *const GRIDINFOPag;
    ui::Grade *const GRIDESPECIEVOL;

    // Without an action on these views: they stay on their pages and do nothing.
    QPushButton *const BTEMITENTE;
    QPushButton *const BTDESTINATARIO;
    QPushButton *const BTTRANSPORTE;

    VistaNfce(const DescritorVista &descritor, Emissor emissor, const db::Sessao &sessao, QWidget *pai);

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaNotaFiscal();
    QWidget *paginaPrenota();
    QWidget *paginaConsumidor();
    QWidget *paginaProdutos();
    QWidget *paginaTotais();
    QWidget *paginaFinanceiro();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();

    // Every value label, the combo's text, the grids and the picked item emptied.
    void limparTudo();
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarCarimbos(const RegistroDocumento &r);
    void mostrarTotais(const RegistroDocumento &r);
    void mostrarTransporte(const RegistroDocumento &r);
    void MOSTRAR_RAZAO();
    void carregarListaRmx();
};

} // namespace arv::fiscal
