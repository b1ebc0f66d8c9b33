#pragma once

#include "core/ui/tela.h"
#include "purchasing/ocf/blocos_ordem.h"
#include "purchasing/occ/occ_detalhe_dados.h"

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

// One live customer purchase order shown read only: the header, the customer,
// the status and every unit row with its billing, NF-e and service order. Found
// by its internal number or by the customer's order number; an order number
// that several customers use lists their orders to click one. Form 236.
class FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC final : public ui::Tela, public RazaoOrdem {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMORDEMDECOMPRA_OCC_DETALHEOC(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    // The number entry.
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QGroupBox *const FRACONTROLE;
    QLabel *const LBLMOSTRAR;
    QLineEdit *const TXTNUMERO;
    ui::Grade *const GRIDDADOS; // the orders one customer order number names
    QGroupBox *const FRASTATUS_ARVENTIS;
    QLabel *const LBLSTATUS_ARVENTIS;
    QTabWidget *const TABGERAL;

    // "OCC".
    QLabel *const LBLOCC;
    QLabel *const LBLNR_OCC;
    QLabel *const LBLFC_DT_HR_EM;
    QLabel *const LBLTIPOOC;
    QLabel *const LBLDT_OC;
    QLabel *const LBLDT_VAL;
    QLabel *const LBLTIPOOPFI;
    QLabel *const LBLFORMAOPFI;
    QLabel *const LBLOPERACAOFI;
    QLabel *const LBLOPFI;
    QLabel *const LBLPRAZOOPFI;
    QLabel *const LBLTPAR;
    QLabel *const LBLNOME_CCSP;
    QLabel *const LBLCOMPRADOR;
    QLabel *const LBLQTD;
    QLabel *const LBLvTotServ;
    QLabel *const LBLvTotVda;
    QLabel *const LBLvTotOC;
    QLabel *const LBLvTotORCA;
    QLabel *const LBLvTotOUTROS;
    // "Razão Social", beside the block's labels.
    QLabel *const LBLCONTATO_PRINCIPAL;
    // "Produto(s)".
    ui::Grade *const GRIDPEDIDO;
    QLabel *const LBLTOTALITEMS;
    QLabel *const LBLTOTALSUBITEMS;
    // On the tabs that stay hidden.
    QLabel *const LBLNR_CTRATO;
    QLabel *const LBLModFrete;
    QLabel *const LBLcFRETE;
    QLabel *const LBLcTP;

    QPushButton *const BtCancelar;
    QPushButton *const BtSair;
    QPushButton *const BTAJUDA;

    // Hidden codes of the order shown: its order type and its customer's class.
    QString LBLIDtOCC;
    QString LBLCLASSE;
    // The shown customer's person kind: "F", "J", "0" without class.
    QString tipoPessoa() const { return tipoPessoa_; }

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;

private:
    QWidget *paginaOcc();
    QWidget *paginaRazao();
    QWidget *paginaProdutos();
    QWidget *paginaOculta(std::initializer_list<std::pair<const char *, QLabel *>> campos);
    void ligar();
    bool teclaNumero(QKeyEvent *k);
    void CMBOPCAO_Click();
    void TXTNUMERO_Enter();
    void GRIDDADOS_Click(int linha);
    void AJUSTAR_GRIDDADOS();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void listarCandidatas(const std::vector<occ::OccLocalizada> &ordens);

    std::optional<qint32> nrOcc_; // the order shown (LBLNR_OCC)
    QString tipoPessoa_;
};

// Opens the viewer modally, as the order screen's "OCC" button does; nothing is
// handed over or back.
void abrirFinanceiroFrmOrdemDeCompraOccDetalheOc(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
