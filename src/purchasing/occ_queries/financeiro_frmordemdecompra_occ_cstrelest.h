#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "parties/quadro_produto.h"

#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {
class PainelParte;
}

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::compras {

namespace occ {
struct FiltrosOcc;
}

// Customer purchase-order queries and reports (form 237): the consult mode
// ("CONSULTAR OCC", process 90903) lists orders; the report mode ("RELATORIO OCC",
// process 91007) gives the order list (7390), the item quantities (7391), the
// item detail with its units (7392) and the family totals (7393), printed and
// exported.
class FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST final : public ui::Tela,
                                                       public ui::BlocoDatas,
                                                       public partes::QuadroProduto {
    Q_OBJECT

public:
    FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST(const db::Sessao &sessao, const QString &contexto,
                                              QWidget *pai = nullptr);
    ~FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST() override;

    // Form_Load.
    void iniciar();

    // Pages (index = page number) and the frames they hold.
    enum Pagina { PESQUISAR, ENTRADA, PRODUTO, SAIDA, OUTROS, DETALHE, INFORMACAO, RESULTADO, SINTETICO };
    QTabWidget *const TABGERAL;
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QLabel *const LBLMDADOS;
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRAPESQUISA_FILTRO_ENTRADA;
    QGroupBox *const FRAPESQUISA_FILTRO_PRODUTO;
    QGroupBox *const FRAPESQUISA_FILTRO_SAIDA;
    QGroupBox *const FRAFILTRAR_DETALHES;
    QGroupBox *const FRADETALHE;
    QGroupBox *const FRADADOS;
    QGroupBox *const FRARESULTADO;
    QGroupBox *const FRAAGRUPAMENTO;

    // Customer.
    partes::PainelParte *const PAINEL;

    // Order, type and status.
    QGroupBox *const FRAOCC;
    QRadioButton *const OPTOCC;
    QRadioButton *const OPTNR_OCC;
    QLabel *const LBLMPESQUISA_OCC;
    QLineEdit *const TXTOCC;
    QLabel *const LBLMTIPO_OCC;
    QComboBox *const CMBTIPO_OCC;
    QLabel *const LBLmItemOCC;
    QLineEdit *const TXTItemOCC;
    QGroupBox *const FRAVENDA;
    QLabel *const LBLMPEDIDOVDA;
    QLineEdit *const TXTNR_PEDIDO;
    QLabel *const LBLMSPS;
    QComboBox *const CMBSTATUS;

    // Report options.
    QGroupBox *const FRARELATORIO;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QLabel *const LBLMRELATORIO;
    QComboBox *const CMBRELATORIO;
    QComboBox *const CMBGRID;
    QCheckBox *const CHKFAMILIA;
    QCheckBox *const CHKAGRP_PRODUTO;
    QCheckBox *const CHKAGRP_RAZAO;
    QCheckBox *const CHKAGRP_NOTAENTRADA;
    QCheckBox *const CHKAGRP_STATUS;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_NFS;

    // Family, part number and the further filters.
    QGroupBox *const FRAFAMILIA_PRODUTOS;
    QLabel *const LBLMFAMILIA;
    QComboBox *const CMBFAMILIA_PRODUTO;
    QLabel *const LBLFAMILIA;
    QLabel *const LBLMPartn;
    QComboBox *const CMBPARTN;
    QComboBox *const CMBFABRICANTE;
    QComboBox *const CMBEQUIPAMENTO;
    QGroupBox *const FRAPAGAMENTO_COBRANCA;
    QLabel *const LBLMPAGTO;
    QComboBox *const CMBPAGAMENTO;
    QGroupBox *const FRAESTATISTICA;
    QLabel *const LBLMCCUSTO;
    QComboBox *const CMBCENTRO_CUSTO;
    QLabel *const LBLMARRECADACAO;
    QComboBox *const CMBNOME_ARRECADACAO;
    QLabel *const LBLMRECCOD;
    QComboBox *const CMBNOME_RECCOD;
    QGroupBox *const FRAOS;
    QLabel *const LBLMOS;
    QLineEdit *const TXTNR_OS;
    QLabel *const LBLMCTRI;
    QLineEdit *const TXTCTRL_INTERNO;
    QLabel *const LBLMSERIE;
    QLineEdit *const TXTSERIE_PECA;
    QLabel *const LBLMSERIALCLI;
    QLineEdit *const TXTSERIAL_CLIENTE;

    // Fiscal document and invoice.
    QGroupBox *const FRADOC_PROPRIO;
    QLabel *const LBLMDOCUMENTO;
    QLineEdit *const TXTDOCFISCAL;
    QComboBox *const CMBMODELOFISCAL;
    QRadioButton *const OPTNF_ENTRADA;
    QRadioButton *const OPTNF_SAIDA;
    ui::CaixaMascara *const MSKDTDOCFISCAL;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;

    // Results.
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    ui::Grade *const GRIDPEDIDO;
    QLabel *const LBLITENSELECIONADOS_DETPED;
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLITENSELECIONADOS_DETALHE;

    // Buttons.
    QPushButton *const BTPESQUISAR;
    QPushButton *const BTIMPRIMIR;
    QPushButton *const BTEXCEL;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // Hidden fields.
    QString LBLcREL;
    QString LBLTFOP;
    QString LBLcPARTN;
    QString grupoDaListaFamilia_; // the part-number group the family list was filled for
    QString LBLcFamProd;
    QString LBLIDtOCC;
    QString LBLNR_OCC;
    QString LBLSPS;
    QString LBLMDF, LBLIDmDF, LBLtpNF = QStringLiteral("1"), LBLmDFat;
    QString LBLCCC, LBLCAR, LBLcCR;
    // The report grouping key the order listing prints.
    QString gAGRUPAMENTO_RELATORIO;

    static const QString TITULO; // "RELATORIO FIN OCC"

    // What the searches read of the filters.
    occ::FiltrosOcc filtros() const;
    // The listings of the chosen report on a page writer (IMPRESSAO without the printer).
    void imprimirEm(impressao::EscritorPagina &e);

    // The product finder's hand-back.
    QString tituloProduto() const override { return TITULO; }
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

    // Search reset of every filter change.
    void ATUALIZAR_PESQUISA();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;

private:
    void montarTela();
    QWidget *pagina(QGroupBox *quadro);
    void ligarEventos();
    void ligarFiltros();
    bool relatorio() const;
    void mostrarPagina(int pagina, bool visivel);

    // Customer.
    void CMBRAZAOSOCIAL_Click();
    void limparCliente();
    // Order.
    void CMBTIPO_OCC_Click();
    void TXTOCC_LostFocus();
    // Product.
    void EXIBIR_TELA_PRODUTO();
    void produtoDescartado() override;
    void BTCSTPRODUTO_Click();
    void BTAPAGADOR_Click();
    // Family.
    void CMBFAMILIA_PRODUTO_Click();
    void CMBPARTN_Click();
    void listarFamiliasDoGrupo();
    // Fiscal.
    void TXTDOCFISCAL_LostFocus();
    void TXTNR_NFFAT_LostFocus();
    void testarData(ui::CaixaMascara *caixa, bool voltarFoco);
    // Report options and output.
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void CMBOPCAO_Click();
    void BTPESQUISAR_Click();
    void BTIMPRIMIR_Click();
    void BTEXCEL_Click();

    // Loaders.
    void CARREGAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS_OCC();
    void CARREGAR_GRIDDADOS_QTDE();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDRELDADOS();
    void esvaziarUnidades();
    void CARREGAR_GRIDOCC_FINANCEIRO();
    bool mostrarLinhas(ui::Grade *grade, QLabel *contagem, const std::vector<QStringList> &linhas);
    void mostrarResultado(const std::vector<QStringList> &linhas);
    void semSelecao();
    bool carregarItens(ui::Grade *grade);

    QString contexto_;
    // The order field's text the last search ran with: another order typed, or the
    // field emptied, after the search withdraws the result the search found.
    QString occPesquisada_;
};

// Opens the query and report screen modally with the word the customer-order
// screen hands over: "CONSULTAR OCC" or "RELATORIO OCC".
void abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(const db::Sessao &sessao, const QString &contexto, QWidget *pai);

} // namespace arv::compras
