#pragma once

#include "core/ui/tela.h"
#include "purchasing/ocf/blocos_ordem.h"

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

// One live supplier purchase order shown in full, read only: the order with its
// payment and statistics, the supplier with its address, the supplier order, the
// items, the forecast and finance's positions. Found by its number or its text
// number. Form 231.
class FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC final : public ui::Tela, public RazaoOrdem, public PedidoFornecedor {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLMOSTRAR;
    QLineEdit *const TXTNUMERO;
    QGroupBox *const FRASTATUS_ARVENTIS;
    QLabel *const LBLSTATUS_ARVENTIS;
    QTabWidget *const TABGERAL;
    QPushButton *const BtCancelar;
    QPushButton *const BtSair;
    QPushButton *const BTAJUDA;

    // "Ordem de Compra".
    QLabel *const LBLNROCF;
    QLabel *const LBLORDEMCOMPRA;
    QLabel *const LBLDTVALOC;
    QLabel *const LBLVALOROC;
    QLabel *const LBLVLOC_PRODUTO;
    QLabel *const LBLVLOC_TRANSPORTE;
    QLabel *const LBLVLOC_OUTROS;
    QLabel *const LBLTIPOOPFI;
    QLabel *const LBLFORMAOPFI;
    QLabel *const LBLOPFI;
    QLabel *const LBLOPERACAOFI;
    QLabel *const LBLMPRAZOOPFI;
    QLabel *const LBLTPAR;
    QLabel *const LBLPRAZOOPFI;
    // "ESTATISTICA": each classification's code and name.
    QLabel *const LBLCCC;
    QLabel *const LBLCENTROCUSTO;
    QLabel *const LBLcGD;
    QLabel *const LBLGASTO;
    QLabel *const LBLTPD;
    QLabel *const LBLTIPODEDESPESA;
    QLabel *const LBLGRD;
    QLabel *const LBLGRUPODESPESA;
    ui::Grade *const GRIDPCX;
    // "Razão Social", beside the block's labels.
    QLabel *const LBLCONTATO_PRINCIPAL;
    QLabel *const LBLCLASSE;
    // "Produto(s)", "Financeiro"; "PCFOR" is the block's.
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLTOTALITEMS;
    QLabel *const LBLTOTALSUBITEMS;
    ui::Grade *const GRIDPOSICAO;
    // "PCFOR": the stock type's code beside the block's name of it.
    QLabel *const LBLTE;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;

private:
    QWidget *paginaOrdem();
    QWidget *paginaParte();
    QWidget *paginaProdutos();
    QWidget *paginaFinanceiro();
    QWidget *paginaPcfor();
    void CMBOPCAO_Click();
    void TXTNUMERO_Enter();
    void carregarGrades(qint64 nrOcf, qint64 nrPcfor);

    qint64 nrOcf_ = 0;
};

} // namespace arv::compras
