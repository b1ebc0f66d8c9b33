#pragma once

#include "reports/billing/faturamento_filtros.h"
#include "reports/frame/tela_relatorio_produto.h"

#include <QString>

#include <optional>

namespace arv::relatorios::faturamento {
struct Totais;
struct ResultadoLista;
struct ListagemFaturamento;
}

namespace arv::relatorios {

// The mode the billing query opens in; the suite's modules name it by its word.
enum class ModoFaturamento { Consultar, Relatorio, Estatistica };
// "CONSULTAR FATURAMENTO", "RELATORIO FATURAMENTO", "ESTATISTICA FATURAMENTO".
QString palavraDoModo(ModoFaturamento modo);

// The billing query, report and statistics screen (form 257): an action (and, in
// the report mode, a report), the filters its list reads, and the billing files
// awaiting billing in the pending or the detail list with their totals.
class FATLOG_FRMCSTESTREL_FATURAMENTO final : public TelaRelatorioProduto {
    Q_OBJECT

public:
    FATLOG_FRMCSTESTREL_FATURAMENTO(const db::Sessao &sessao, const QString &palavra, QWidget *pai = nullptr);
    ~FATLOG_FRMCSTESTREL_FATURAMENTO() override;

    // Form_Load: the opener's word taken, the screen started in "INICIAR".
    void iniciar();

    // The screen's title, by which the branch picker and the product finder know it.
    static const QString TITULO; // "RELATORIO FATURAMENTO"

    // Pages of TABGERAL, in their order.
    enum Pagina { PESQUISAR, FATURAMENTO, SAIDA, DETALHES, INFORMACAO, RESULTADO, SINTETICO };

    QLabel *const LBLMDADOS;
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRAPESQUISA_FILTRO_FATURAMENTO;
    QGroupBox *const FRAPESQUISA_FILTRO_SAIDA;
    QGroupBox *const FRAFILTRAR_DETALHES;

    // Customer purchase order.
    QGroupBox *const FRAOCC;
    QRadioButton *const OPTOCC;
    QRadioButton *const OPTNR_OCC;
    QLabel *const LBLMPESQUISA_OCC;
    QLineEdit *const TXTOCC;

    // Another issuer's NF-e.
    QGroupBox *const FRADOC_ENTRADA;
    QLabel *const LBLMDOCTERCEIRO;
    QLineEdit *const TXTNFE;
    ui::CaixaMascara *const MSKDT_NFE;

    // Presentation: analytic or synthetic, the order, the report's layout and the
    // grid's kind (the frame's controls), the grid's kind with its second caption.
    QGroupBox *const FRAOPCAO_CSTA_REL;
    QLabel *const LBLGRIDSEL;

    // The synthetic form's grouping boxes (FRAAGRUPAMENTO), which no search or
    // listing reads.
    QCheckBox *const CHKAGRP_DATA;
    QCheckBox *const CHKAGRP_PRODUTO_EQP;
    QCheckBox *const CHKAGRP_OCC;
    QCheckBox *const CHKAGRP_SITITEM;
    QCheckBox *const CHKAGRP_PRODUTO;
    QCheckBox *const CHKAGRP_RAZAO;
    QCheckBox *const CHKAGRP_NOTAENTRADA;
    QCheckBox *const CHKAGRP_STATUS;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_SETOR;
    QCheckBox *const CHKAGRP_NFS;
    QCheckBox *const CHKAGRP_NFFAT;
    QLabel *const LBLAJUDASINTETICO;

    // Billing data and service account.
    QGroupBox *const FRAFAT;
    QLabel *const LBLMNR_FAT;
    QLineEdit *const TXTNR_FAT;
    QLabel *const LBLMRMX;
    QLineEdit *const TXTRMX;
    QLabel *const LBLMNRFISCAL;
    QLineEdit *const TXTNR_FISCAL;
    QLabel *const LBLMCCSP;
    QComboBox *const CMBNOME_CCSP;

    // The company's own fiscal document.
    QGroupBox *const FRADOC_PROPRIO;
    QLabel *const LBLMDOCUMENTO;
    QLineEdit *const TXTDOCFISCAL;
    QLabel *const LBLMMODELO;
    QComboBox *const CMBMODELOFISCAL;
    QRadioButton *const OPTNF_ENTRADA;
    QRadioButton *const OPTNF_SAIDA;
    QLabel *const LBLMDTDOCFISCAL;
    ui::CaixaMascara *const MSKDTDOCFISCAL;

    // Shipping control and its protocol.
    QGroupBox *const FRACONTROLESAIDA;
    QLabel *const LBLMCTRLS;
    QComboBox *const CMBTIPO_CTRLS;
    QLabel *const LBLMNR_CTRLS;
    QLineEdit *const TXTNR_CTRLS;
    QLabel *const LBLMERM;
    QLineEdit *const TXTNR_ERM;
    // The service lines of the shipping protocol (the fiscal billing records).
    QLabel *const LBLMSITITEM;
    QComboBox *const CMBSIT_ITEM;
    QLabel *const LBLMStDEV;
    QComboBox *const CMBST_DEV;

    // Billing status.
    QLabel *const LBLMSPS;
    QComboBox *const CMBSTATUS;

    // The result's totals.
    QLabel *const LBLMDISPONIVEL;
    QLabel *const LBLvDISPONIVEL;
    QLabel *const LBLMABERTO;
    QLabel *const LBLvPdteFaturar;
    QLabel *const LBLMSELECIONADO;
    QLabel *const LBLvSELECIONADO;

    // Hidden fields.
    QString LBLFORMULARIO;
    std::optional<qint32> LBLcREL; // the report chosen
    QString LBLSPS;                // the status preset of the report
    QString LBLNR_OCC;             // the order found for TXTOCC
    QString LBLmDF, LBLIDmDF;      // the own document's model
    QString LBLIDF_EM, LBLTpNF;    // its issuer and direction
    std::optional<qint32> LBLStDEV; // the code of the return status chosen
    QString gAGRUPAMENTO_RELATORIO; // the grouping word of the last print

    // The list the chosen step and report fill.
    faturamento::Lista lista() const;
    // What a search reads: the filters the list reads, as they stand.
    faturamento::FiltrosFaturamento filtros() const;

    // A filter changed: the result on screen no longer stands for it.
    void ATUALIZAR_PESQUISA() override;

    // The two billing-file lists and their layouts.
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void AJUSTAR_GRIDDADOS_ARQRELFAT_PDTE();
    void CARREGAR_GRIDDADOS_ARQRELFAT_PDTE();
    // The billed documents (step 7702) and the fiscal billing records (step 7701),
    // both in the 28-column layout.
    void AJUSTAR_GRIDFAT_SEL();
    void CARREGAR_GRIDFAT();
    void CARREGAR_GRIDFISCAL_FATURAMENTO();

    // The grouping word the filters of the search give: "GERAL", "RAZAO", "NOTA",
    // "PRODUTO" and their combinations; kept in gAGRUPAMENTO_RELATORIO.
    void IDENTIFICAR_RELATORIO();
    // The listing the step, report and grouping print; nullptr where there is none.
    const faturamento::ListagemFaturamento *listagem() const;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;

private:
    // Building (faturamento_tela_montagem.cpp).
    void montarTela();
    void ligarEventos();
    void ligarFiltros();
    void ligarProduto();

    // States (faturamento_tela_modos.cpp).
    bool relatorio() const;
    bool consultaOuRelatorio() const;
    void CMBOPCAO_Click() override;
    void BTPESQUISAR_Click() override;
    void BTAJUDA_Click() override;
    void mostrarFiltros(faturamento::Lista lista);
    void mostrarPesquisar();
    // The analytic and synthetic forms: the grouping page, and the fiscal step's lists.
    void OPTANALITICO_Click() override;
    void OPTSINTETICO_Click() override;
    bool formaRetiraResultado(bool analitico) const override;
    std::optional<ui::Inconsistencia> consistirTempo();
    void carregarStatus(faturamento::Lista lista);

    // Filters (faturamento_tela_filtros.cpp).
    void limparFiltros();
    void limparParte();
    void CMBMODELOFISCAL_Click();
    void TXTDOCFISCAL_LostFocus();
    void TXTOCC_LostFocus();
    void TXTRMX_LostFocus();
    void TXTNR_FISCAL_LostFocus();
    void TXTNFE_LostFocus();
    void OPTOCC_Click(QRadioButton *opcao);

    // Product (faturamento_tela_produto.cpp).
    void produtoLocalizado() override;
    void produtoDescartado() override;
    void BTAPAGADOR_Click();
    void OPTBUSCA_Click(QRadioButton *opcao);

    // Results (faturamento_tela_resultados.cpp).
    // A list laid out, read and shown with its totals, or the empty result told.
    void carregarLista(faturamento::Lista lista, void (FATLOG_FRMCSTESTREL_FATURAMENTO::*ajustar)(),
                       faturamento::ResultadoLista (*listar)(const faturamento::FiltrosFaturamento &));
    void mostrarResultado(faturamento::Lista lista, const faturamento::Totais &totais);
    void semResultado();

    // Print and export (faturamento_tela_impressao.cpp).
    QString agrupamento() const;
    void BtImp_Click() override;
    void IMPRESSAO(impressao::EscritorPagina &e, const faturamento::ListagemFaturamento &l);

    QString palavra_;
    // The total of the list on screen, which the party listing prints; none until a
    // search finds rows.
    std::optional<QString> totalDaLista_;
};

// Opens the billing query modally in a mode.
void abrirFatlogFrmCstEstRelFaturamento(const db::Sessao &sessao, ModoFaturamento modo, QWidget *pai);

} // namespace arv::relatorios
