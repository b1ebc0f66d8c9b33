#pragma once

#include "reports/frame/tela_relatorio_produto.h"
#include "reports/general/relatorios_gerais_dados.h"

namespace arv::relatorios::gerais {

struct ListagemEntrada;

// The general reports (form 550, "RELATORIO FIN GERAL"): under the fiscal entry step
// the fiscal entry documents (report 12) and their items (report 13), narrowed by
// date, supplier, document, product, stock type and receipt, printed by the grouping
// the filled filters give, the documents also exported; and where the goods of an
// incoming document went (report 30), from the screen session's own work rows.
class FINANCEIRO_FRMRELATORIO_GERAIS final : public TelaRelatorioProduto {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMRELATORIO_GERAIS(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMRELATORIO_GERAIS() override;

    // Form_Load.
    void iniciar();

    static const QString TITULO; // "RELATORIO FIN GERAL"

    enum Pagina { PESQUISA, DETALHES, RESULTADO, SINTETICO };
    QGroupBox *const FRAPESQUISA_FISCAL;
    QGroupBox *const FRAFILTRAR_DETALHES;

    // Fiscal document.
    QGroupBox *const FRADOCUMENTOFISCAL;
    QLabel *const LBLMDOCUMENTO;
    QRadioButton *const OPTPROPRIO;
    QRadioButton *const OPTTERCEIROS;
    QRadioButton *const OPTDF_ENTRADA;
    QRadioButton *const OPTDF_SAIDA;
    QComboBox *const CMBMODELOFISCAL;
    QLineEdit *const TXTDOCFISCAL;
    ui::CaixaMascara *const MSKDTDOCFISCAL;

    // Stock type.
    QGroupBox *const FRACSTATIPODEESTQ;
    QLabel *const LBLMTPESTQ;
    QComboBox *const CMBESTOQUE;

    // Detail filters: the receipt is read; the other frames are kept out of sight,
    // for no report reads them.
    QGroupBox *const FRARMERC;
    QLabel *const LBLMRMR;
    QLineEdit *const TXTRMR;
    QLabel *const LBLMFISCAL;
    QLineEdit *const TXTNR_FISCAL;
    QGroupBox *const FRALANCAMENTO_DESPESA;
    QLabel *const LBLMnLDesp;
    QLineEdit *const TXTnLDesp;
    QLabel *const LBLMNR_DESPESA;
    QLineEdit *const TXTNR_DESPESA;
    QLabel *const LBLMNR_CPRA;
    QLineEdit *const TXTnCPRA;
    QGroupBox *const FRAOCF;
    QRadioButton *const OPTOCF;
    QRadioButton *const OPTNR_OCF;
    QLabel *const LBLMTIPO_OCF;
    QComboBox *const CMBTIPO_OCF;
    QLabel *const LBLMPESQUISA_OCF;
    QLineEdit *const TXTOCF;
    QGroupBox *const FRACONTROLESAIDA;
    QLabel *const LBLMCTRLS;
    QComboBox *const CMBTIPO_CTRLS;
    QLabel *const LBLMNR_CTRLS;
    QLineEdit *const TXTNR_CTRLS;
    QLabel *const LBLMERM;
    QLineEdit *const TXTNR_ERM;
    QGroupBox *const FRANATUREZA;
    QLabel *const LBLMNATUREZAOP;
    QComboBox *const CMBNATUREZA_OPERACAO;
    QGroupBox *const FRAPAGAMENTO_COBRANCA;
    QLabel *const LBLMPAGTO;
    QComboBox *const CMBPAGAMENTO;
    QLabel *const LBLMSPS;
    QComboBox *const CMBSTATUS;
    QGroupBox *const FRAPESQUISA_DETALHADA;
    QLabel *const LBLMPESQDETALHE;
    QComboBox *const CMBPESQUISA;
    QLineEdit *const TXTPESQUISA;
    QComboBox *const CMBCONSULTA;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;

    // Grouping boxes of the synthetic report, which no listing reads.
    QCheckBox *const CHKAGRP_RAZAO;
    QCheckBox *const CHKAGRP_NOTAENTRADA;
    QCheckBox *const CHKAGRP_STATUS;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_DTVCTO;
    QCheckBox *const CHKAGRP_NFFAT;
    QCheckBox *const CHKAGRP_NFS;
    QCheckBox *const CHKAGRP_DTEM;

    // Hidden fields.
    QString LBLcREL;
    QString LBLTE;
    QString LBLmDF, LBLIDmDF, LBLMODARQFISCAL, LBLmDFat;
    QString LBLIDtOCF, LBLNR_OCF, LBLOCF, LBLIDtCTRLS, LBLCNOP, LBLCODCONSUTA;
    // The incoming document of the last stock movement that found items (with LBLOCF).
    QString LBLRMR, LBLNR_FISCAL, LBLnCPRA, LBLDT_DF;
    // The screen's work session (zxtemp_log), taken when it opens: the stock movement's
    // work rows are this session's alone.
    qint32 nLOG = 0;
    // The grouping word of the last print (IDENTIFICAR_RELATORIO).
    QString gAGRUPAMENTO;

    // What the searches read of the filters.
    FiltroEntradaFiscal filtroEntrada() const;
    FiltroCompras filtroCompras() const;
    // The grouping word of the filled filters.
    QString IDENTIFICAR_RELATORIO();
    // The listing the report and the grouping select; nullptr: none to print.
    const ListagemEntrada *listagem() const;
    // One copy of the chosen listing on a page writer (IMPRESSAO without the printer).
    void IMPRESSAO(impressao::EscritorPagina &e);

    // The loaders of the fiscal entry reports and of the purchases list.
    void CARREGAR_GRIDFISCAL_ENTRADA();
    void CARREGAR_GRIDFISCAL_ENTRADA_RELNOTA();
    void AJUSTAR_GRIDCOMPRA();
    void CARREGAR_GRIDCOMPRA();
    // The stock movement: its rebuild, layout and loader.
    void GRAVAR_RELATORIO_ESTOQUE();
    void AJUSTAR_GRIDAQVDAMOVE();
    void CARREGAR_GRIDAQVDAMOVE();

    // Search reset of every filter change.
    void ATUALIZAR_PESQUISA() override;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;

private:
    void montarTela();
    void montarDetalhes();
    void ligarEventos();
    void ligarFiltros();
    void ligarDetalhes();
    bool entradaFiscal() const;

    // Party.
    void limparParte();
    // Fiscal document.
    void OPTPROPRIO_Click();
    void OPTTERCEIROS_Click();
    void CMBMODELOFISCAL_Click();
    void TXTDOCFISCAL_LostFocus();
    // Product: a search kind chosen, the code box first for Tab under the code search.
    void OPTBUSCA_Click(QRadioButton *opcao);
    void BTAPAGADOR_Click();
    // Stock type and receipt.
    void CMBESTOQUE_Click();
    void TXTRMR_LostFocus();
    // Unread filters.
    void TXTOCF_LostFocus();
    void TXTNR_CTRLS_LostFocus();
    void TXTNR_ERM_LostFocus();
    void TXTNR_NFFAT_LostFocus();
    // Report options and output.
    void OPTANALITICO_Click() override;
    void OPTSINTETICO_Click() override;
    // True where the step rebuilt the presentation lists.
    bool listasDoPassoProdutoSaida();
    void CMBOPCAO_Click() override;
    void BTPESQUISAR_Click() override;
    void BtImp_Click() override;
    void mostrarResultado(qint32 quantidade, bool exportar);
    void BtSair_Click() override;

    // The stock movement's grid rows, read by its rebuild for its loader.
    std::vector<QStringList> linhasMovimento_;
};

// Opens the general reports modally (the main menu's "RELATORIOS GERAIS").
void abrirFinanceiroFrmRelatorioGerais(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::relatorios::gerais
