#pragma once

#include "core/db/aviso.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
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

namespace arv::compras {

// The outside-repair expense (form 701, "LANCAMENTO DE DESPESA-CTRLEPF"): a
// repairer's unbilled outside-repair controls, ticked against its service
// invoice, billed with the withheld taxes and the payment terms into the
// received NFS-e and an open payable. The opener's word "DESPESA CTRLEPF" opens
// the posting process (30104); any other word the maintenance process (30198),
// whose steps that word filters.
class CTRLEPROD_FRMCTRLEPF_DESPESA final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    static constexpr QStringView kTitulo = u"DESPESA CTRLEPF";

    CTRLEPROD_FRMCTRLEPF_DESPESA(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    QTabWidget *const TABGERAL;
    QTabWidget *const TABFIN_DESPESA;
    QTabWidget *const TABNOTASERV;
    QLabel *const LBLAJUDA;
    // The procedure's name, shown under the step combo.
    QLabel *const LBLSELECAOTXT;
    QLabel *const LBLMDADOS;
    // The colour switches: green on, red off. "Grid Sel" colours the ticked rows.
    QLabel *const LBLGRIDSEL;
    QLabel *const LBLCOLORVIEW;

    // Search.
    partes::PainelParte *const PAINEL;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBGRID; // no items; nothing reads it
    QLineEdit *const TXTNR_CTRLEPF;
    QLineEdit *const TXTNR_RMT;
    QLineEdit *const TXTRMX;
    QLineEdit *const TXTNR_FISCAL;
    QLineEdit *const TXTDOCFISCAL;
    ui::CaixaMascara *const MSKDTDOCFISCAL;
    QLineEdit *const TXTNR_NFR;
    ui::CaixaMascara *const MSKDT_NFR;
    QLineEdit *const TXTNFE;
    ui::CaixaMascara *const MSKDT_NFE;
    QLineEdit *const TXTCTRLINTERNO;
    QLineEdit *const TXTSERIE_PECA;
    QLineEdit *const TXTSERIAL_CLIENTE;
    // The reversal search: the billing invoice or the payable.
    QGroupBox *const FRAPESQUISA_ESTORNO;
    QLineEdit *const TXTNR_NFFAT;
    QLineEdit *const TXTNR_DESPESA;

    // Result and selection.
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QLabel *const LBLTOTALITEMSEL;
    QLabel *const LBLvDISPOFAT;
    QLabel *const LBLvPdteFaturar;
    QLabel *const LBLvSELECIONADO;
    ui::Grade *const GRIDLDESP_CTRLEPF;
    QLabel *const LBLITENSELECIONADOS_fat;
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLITENSELECIONADOS_DET;

    // The payable.
    QLineEdit *const TXTNR_DF;
    ui::CaixaMascara *const MSKDT_DF;
    QPlainTextEdit *const TXTOBSERVACAO;
    QLabel *const LBLnLDesp;
    QLabel *const LBLDESPESA;
    QLabel *const LBLNOME_CCSP;
    QLabel *const LBLFCDTHR_EMISSAO;
    QLabel *const LBLFORNECEDOR;
    QLabel *const LBLMODELO_FISCAL;
    QGroupBox *const FRAOPFI_OPERACAO;
    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QGroupBox *const FRAOPFI_PARCELA;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBPRAZO_OPFI;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_BOLETO;
    QComboBox *const CMBIMPRBOLETO;
    // The bank account of the account operations, shown only: the posting does not store it.
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QComboBox *const CMBCTACORRENTE;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLNOMECTA_CORRENTE;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLFANTASIABCO;
    QLabel *const LBLvDESPESA;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLMOEDA_ORIGINAL;
    QLabel *const LBLCFMO;
    // The payable's summary: original, discount, net, change and paid.
    QLabel *const LBLvOrig, *const LBLvDesc, *const LBLvLiq, *const LBLvTroco, *const LBLvPag;
    ui::Grade *const GRIDDUPLICATA;
    ui::Grade *const GRIDINFOPag;

    // The service invoice.
    QComboBox *const CMBTIPO_RPS;
    QComboBox *const CMBNATUREZANFSE;
    QComboBox *const CMBRETER_FONTE;
    // Building work of the service: no list of works or A.R.T. codes is kept, so
    // nothing is offered and the invoice goes out without them.
    QGroupBox *const FRACONSTRUCAO_CIVIL;
    QComboBox *const CMBOBRA_CADE;
    QComboBox *const CMBARTE;
    QComboBox *const CMBOBRA;
    QLabel *const LBLRPS;
    QLabel *const LBLSERIE;
    QLabel *const LBLNR_NFSe;
    QLabel *const LBLDT_NFSe;
    QLabel *const LBLvTotRet;
    // The value after federal withholding, as the withholding choice last set it (hidden).
    QLabel *const LBLvISS_LIQUIDO;
    QPlainTextEdit *const TXTDESCRICAO_SERVICO;
    QRadioButton *const OPTISS_SIM;
    QRadioButton *const OPTISS_NAO;
    QLabel *const LBLvTotNFServ, *const LBLvRETENCAOFEDERAL, *const LBLvTotDescCond, *const LBLvTotDescInCond,
        *const LBLvTotISSRet, *const LBLvLIQUIDO, *const LBLvTotBC_Iss, *const LBLpISS, *const LBLvTotIss,
        *const LBLvTotBC_RetPrev, *const LBLpINSS, *const LBLvTotPrev, *const LBLvTotRetPrev, *const LBLvTotBC_IRRF,
        *const LBLpIRPJ, *const LBLvTotIRRF, *const LBLvTotCSLL, *const LBLvTotRetCSLL, *const LBLpCSLL,
        *const LBLvTotPIS, *const LBLvTotRetPis, *const LBLpPis, *const LBLvTotCofins, *const LBLvTotRetCofins,
        *const LBLpCofins;

    // The reversal frame on "Informação".
    QGroupBox *const FRAESTORNAR;
    QComboBox *const CMBJUSTIFICATIVA;
    QLineEdit *const TXTJUSTIFICATIVA;
    QCheckBox *const CHKESTORNO;
    QLabel *const LBLMSGESTORNO;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BTDETALHAR;
    QPushButton *const BtFaturar;
    QPushButton *const BtConcluir;
    QPushButton *const BTESTORNAR;
    QMenu *const MNU_CMER;

    // Hidden state.
    QString LBLCRS, LBLIDtRS, LBLIDcRS, LBLCMZ;
    QString LBLtOpfi, LBLfOpfi, LBLOPFI, LBLpOpfi, LBLTpar;
    QString LBLcCTA;
    QString LBLcMO;
    QString LBLIDtRPS, LBLcNopServ;
    QString LBLSPS_NEW;
    QString LBLNR_CTRLEPF;
    QString LBLCES;

    // The payable the reversal search found and shows; empty otherwise.
    std::optional<qint32> despesaEstorno() const { return despesaEstorno_; }

    // The posted payable's grids, from LBLNR_DESPESA.
    void CARREGAR_GRIDDUPLICATA_DESPESA();
    void CARREGAR_GRIDINFOPag_DESPESA();

    // What the billing view computed last (CALCULAR_VALOR).
    const ImpostosServico &impostos() const { return impostos_; }

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void montarTela();
    QWidget *montarPesquisa();
    QWidget *montarResultado();
    QWidget *montarDespesa();
    QWidget *montarNotaServico();
    void ligar();
    void largarFornecedor();

    void mostrarAba(QTabWidget *abas, int indice, bool visivel);
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CARREGAR_GRIDFATTERZ();
    void AJUSTAR_GRIDFATTERZ(ui::Grade *grade, const QString &primeira);
    void GRIDDADOS_Click(int linha);
    void CARREGAR_GRIDFAT_SEL_CTRLEPF();
    void BTDETALHAR_Click();
    void CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();
    void BtFaturar_Click();
    void BtConcluir_Click();
    // The company's tax rates into their labels (the configuration is kept for the computation).
    void MOSTRAR_DADOS_FISCAIS();
    void CALCULAR_VALOR();
    void calcularValor();
    void CMBRETER_FONTE_Click();
    void CMBTIPO_RPS_Click();
    void CMBNATUREZANFSE_Click();
    void CMBTIPO_OPFI_Click();
    void CMBFORMA_OPFI_Click();
    void CMBOPERACAO_FINANCEIRA_Click();
    void CMBPARCELA_Click();
    void CMBPRAZO_OPFI_Click();
    void CMBCTACORRENTE_Click();
    void MOSTRAR_FRACONTA_CORRENTE();
    void mostrarPagamentoPreenchido();
    // A handler the screen runs itself, under the handler's own tag and name.
    void passo(int procedimento, const char *nome, void (CTRLEPROD_FRMCTRLEPF_DESPESA::*f)());
    void LBLGRIDSEL_Click();
    void LBLCOLORVIEW_Click();
    void pintarLinhaMarcada(int linha, bool marcada);
    void MSKDT_DF_LostFocus();
    void TXTDOCFISCAL_LostFocus();
    void TXTNR_FISCAL_LostFocus();
    void TXTNR_NFR_LostFocus();
    // A protocol or control number left: its existence check; a number not
    // found is emptied and the focus goes back, one found re-arms the search.
    void numeroDoFiltro_LostFocus(QLineEdit *caixa, db::Verificacao (*existe)(std::optional<qint32>));
    void recusarSemFoco(QLineEdit *caixa);
    void dataDoFiltro_LostFocus(ui::CaixaMascara *caixa, bool manterFoco);
    void menuManutencao(const QString &palavra);
    bool variaEstorno() const;
    void AJUSTAR_GRIDDUPLICATA_DESPESA();
    void AJUSTAR_GRIDINFOPag_DESPESA();
    bool VALIDAR_FATURAMENTO();
    void mostrarDespesaEstorno();
    void CARREGAR_GRIDRELDADOS_DESPESA();
    void AJUSTAR_GRIDRELDADOS();
    void BTESTORNAR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    FaturaCtrlepf fatura() const;
    texto::Dinheiro selecionado() const;

    QString contexto_;
    std::optional<qint32> despesaEstorno_;
    std::vector<QWidget *> filtrosLancamento_;
    std::optional<ConfiguracaoFiscal> configuracao_;
    ImpostosServico impostos_;
};

// Opens the screen modally for the control hub on payables ("DESPESA CTRLEPF").
void abrirCtrleprodFrmCtrlepfDespesa(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
