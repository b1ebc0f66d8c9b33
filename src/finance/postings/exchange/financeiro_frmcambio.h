#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/exchange/cambio_dados.h"
#include "finance/postings/exchange/precificacao.h"
#include "finance/postings/posting/abertura_lancamento.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::impressao {
class EscritorPagina;
}
namespace arv::partes {
class PainelParte;
}
namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::lancamentos {

// The discount, factoring and exchange screen (form 430, "FACTORY "). Opened in
// its consultation process, its mode buttons switch it to discount, factoring,
// currency exchange or exchange account and its pop-up menu to the maintenance
// contexts. A user picks the operation kind and the counterparty, whose discount
// account shows its limits and rates, searches the open receivables by party,
// dates and documents and prices each title clicked, from a rate or from a
// purchase value; a stored operation is shown by its number. One class over
// several files: the widgets and modes here, the layout, the operation tab, the
// search and the title's pricing each in a cambio_tela_*.cpp file.
class FINANCEIRO_FRMCAMBIO final : public ui::Tela, public ui::BlocoDatas, public RetornoLancamento {
    Q_OBJECT

public:
    FINANCEIRO_FRMCAMBIO(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                         QWidget *pai = nullptr);

    static constexpr qint32 CFS_CAMBIO = 430;

    // Title the branch picker knows the screen by.
    const QString LBLFORMULARIO = QStringLiteral("ENTRADA FACTORY");

    // State carried between the procedures (the old hidden labels).
    QString LBLMDADOS;
    QString LBLSPS_NEW;
    QString LBLnCambio = QStringLiteral("Novo");
    QString LBLnTroca = QStringLiteral("Novo");
    QString LBLnBordero;              // the work row last staged or clicked
    QString LBLnLDesp;                // the revenue's origin row of the last closing
    QString LBLcFACTOR;
    QString LBLIDtCambio;
    QString LBLOPER_TROCA;
    QString LBLIDtTROCA;
    QString LBLTIPO;          // "CREDITO" once searched
    QString LBLIDtLMTJRSERV;
    QString LBLIDtTxJuros;
    QString LBLcMO, LBLCCSP, LBLcCC, LBLCAR, LBLcCR;
    std::optional<qint64> LBLCE;      // company of the search
    std::optional<qint64> LBLmDFat;   // fiscal-note model
    std::optional<qint64> LBLIDtOC;   // customer-order kind
    QString LBLNR_OC;                 // customer order the search narrows to; empty: none
    std::optional<qint64> mDIAS_CORRIDOS; // days first counted to the deposit date

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QWidget *const PAGINAS[9];

    // Tab 0 "Pesquisa".
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;
    QComboBox *const CMBOPCAO_PESQUISA;
    QLabel *const LBLTEMPO;
    QGroupBox *const FRAEMPRESA;
    QLabel *const LBLMFIN_EMPRESA;
    QComboBox *const CMBEMPRESA;
    QCheckBox *const CHKPENDENTE;
    QCheckBox *const CHKPAGO;
    QGroupBox *const FRATITULO;
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QGroupBox *const FRAOC;
    QRadioButton *const OPTOC;
    QRadioButton *const OPTNR_OC;
    QLabel *const LBLMTIPO_OC;
    QComboBox *const CMBTIPO_OC;
    QLabel *const LBLMPESQUISA_OC;
    QLineEdit *const TXTOC;
    QLabel *const LBLmItemOCC;
    QLineEdit *const TXTItemOC;
    QComboBox *const CMBORDENAR;
    QGroupBox *const FRACONTROLE;
    QLabel *const LBLMSELECAO;
    QLineEdit *const TXTNUMERO;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;

    // Tab 1 "Faturas": the titles found and the one selected.
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QLabel *const LBLvDisponivel;
    QLabel *const LBLvSelecionado;
    QLabel *const LBLvPDTE;
    QGroupBox *const FRARESULTADO_SEL;
    QLabel *const LBLNR_FATURA;
    QLabel *const LBLNRPARCELA;
    QLabel *const LBLvFATURA;
    QLabel *const LBLSACADO;
    QLabel *const LBLNR_NFFATURA;
    QLabel *const LBLDT_NFFATURA;
    QLabel *const LBLDATA_VENCTO;
    QLabel *const LBLNR_RECEITA_SEL;
    QLabel *const LBLvCAMBIO;
    QLabel *const LBLTIPO_OPFI;
    QLabel *const LBLFORMA_OPFI;
    QLabel *const LBLOPERACAO_FINANCEIRA;
    ui::CaixaMascara *const MSKDTDEPOSITO;
    QLabel *const LBLDIAS;
    QLabel *const LBLDiasPagto;
    QLabel *const LBLDiasComp;
    QLabel *const LBLDT_COMPENSACAO;
    QLineEdit *const TXTvFaceFatura;
    QLineEdit *const TXTvCompraFatura;
    QLineEdit *const TXTvAdValorFATURA;
    QLineEdit *const TXTvDespServFatura;
    QLineEdit *const TXTvOutrasDespesaFatura;
    QLabel *const LBLjrOper;
    QLabel *const LBLvJurosFatura;
    QLabel *const LBLvTARIFAFATURA;
    QLabel *const LBLvIOFFatura;
    QLabel *const LBLvISSFATURA;
    QLabel *const LBLvIMPOSTOSFATURA;
    QLabel *const LBLvFATURIZACAOFATURA;
    QLabel *const LBLvLiquidoFatura;
    QPushButton *const BTADICIONAR;
    QPushButton *const BTCANCELASEL;
    QPushButton *const BTDESMARCAR;
    QPushButton *const BTCANCELAR_TITULO;

    // Tab 2 "Titulos Sel".
    QGroupBox *const FRATITULO_SEL;
    ui::Grade *const GRIDFATURA;
    QLabel *const LBLITENSELECIONADOS_SEL;
    QLabel *const LBLvTOTsel_COMPRA;
    QLabel *const LBLvTOTsel_FATURA;

    // Tab 3 "Operação".
    QGroupBox *const FRAFACTORY;
    QLabel *const LBLMFACTORY;
    QComboBox *const CMBRAZAO_SOCIAL;
    QLabel *const LBLMTIPOOPER;
    QComboBox *const CMBTIPO_CAMBIO;
    ui::CaixaMascara *const MSKDT_OPER;
    QLabel *const LBLnCambioTela;
    QLabel *const LBLnTrocaTela;
    QLabel *const LBLFC_DT_HR_EM;
    QGroupBox *const FRAFACTORY_PARAMETROS;
    QComboBox *const CMBTIPO_JUROS;
    QLabel *const LBLMTXJUROS;
    QLineEdit *const TXTTxJr;
    QLineEdit *const TXTTxServ;
    QLineEdit *const TXTpIOF;
    QLineEdit *const TXTpISS;
    QLabel *const LBLvLimiteCredito;
    QLabel *const LBLvLimiteCredito_Utilizado;
    QLabel *const LBLvLimiteCredito_Disponivel;

    // Tab 4 "Resultado".
    QGroupBox *const FRALIMITES;
    QLabel *const LBLvFace;
    QLabel *const LBLvCompra;
    QLabel *const LBLvTotJr_Oper;
    QLabel *const LBLTxJr_Oper;
    QLabel *const LBLvADValor;
    QLabel *const LBLvISS;
    QLabel *const LBLvIOF;
    QLabel *const LBLvIMPOSTOS;
    QLineEdit *const TXTvDespServ;
    QLineEdit *const TXTvOutrasDespesa;
    QLabel *const LBLvTARIFA;
    QLineEdit *const TXTvAcerto_Credito;
    QLineEdit *const TXTvAcerto_Debito;
    QLabel *const LBLvAcerto;
    QLabel *const LBLvFATURIZACAO;
    QLabel *const LBLvLiqOperacao;
    QLabel *const LBLvLIQUIDO;
    QLabel *const LBLvTotDescOper;
    QLabel *const LBLpDescOper;

    // Tab 5 "Estatisticas".
    QGroupBox *const FRALIQUIDO;
    QLabel *const LBLQtde_Titulo;
    QLabel *const LBLPrz_MEDIO;
    QLabel *const LBLFLOAT_MEDIO;
    QLabel *const LBLFLOAT_FACE;
    QLabel *const LBLFLOAT_COMP;
    QLabel *const LBLJUROS_MEDIO;
    QLabel *const LBLMAIORVENC;
    QLabel *const LBLMENORVENC;

    // Tab 6 "Despesa".
    QGroupBox *const FRADESPESA_APAGAR;
    ui::Grade *const GridDebito;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLOPFI_Deb;
    QLabel *const LBLfOpfi_deb;
    QLabel *const LBLcCTA_Deb;

    // Tab 7 "Receita".
    QGroupBox *const FRARECEITA_ARECEBER;
    QGroupBox *const FRAESTATISTICA;
    QComboBox *const CMBCCSP;
    QLabel *const LBLCENTRO_CUSTO;
    QLabel *const LBLNOME_ARRECADACAO;
    QLabel *const LBLNOME_RECCOD;
    QPushButton *const BTADRECEITA;
    ui::Grade *const GRIDCREDITO;
    QLabel *const LBLNR_RECEITA;
    QLabel *const LBLMOEDA_ORIGINAL;
    QLabel *const LBLCFMO;
    QLabel *const LBLvReceita;
    QLabel *const LBLOpfi_Cred;
    QLabel *const LBLfOpfi_Cred;
    QLabel *const LBLcCTA_Cred;

    // Tab 8 "Informação" / "Estornar".
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS_TELA;
    QGroupBox *const FRAESTORNAR;
    QComboBox *const CMBJUSTIFICATIVA;
    QPlainTextEdit *const TXTJUSTIFICATIVA;
    QLabel *const LBLMSGESTORNO;
    QCheckBox *const CHKESTORNO;

    // Command buttons.
    QPushButton *const BtAbortar;
    QPushButton *const BTSAIR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtConcluir;
    QPushButton *const BTENCERRAR;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtConfirmar;
    QPushButton *const BTMOEDA;
    QPushButton *const BTDESCONTO;
    QPushButton *const BTFACTORYNG;
    QPushButton *const BTCONTA;
    QPushButton *const BTEXCEL;
    QPushButton *const BTIMPRIMIR;
    QPushButton *const BTCOTACAO;
    QPushButton *const BTESTORNAR;
    QPushButton *const BTAJUDA;

    // The pop-up menu of the screen's background.
    QMenu *const MENU_FACTORY;
    QAction *const MNU_CADASTRO;
    QAction *const MNU_PARAMETROS;
    QAction *const MNU_REPARO;
    QAction *const MNU_REIMPRIMIR;
    QAction *const MNU_ESTORNAR;

    // Form_Load: the context word taken and the screen started.
    void iniciar();

    // The tab that shows a page, and whether it is shown.
    QWidget *pagina(int aba) const { return PAGINAS[aba]; }
    bool abaVisivel(int aba) const;

    // The title search, as the search button runs it; nothing after a box whose
    // value does not read has been told to the user.
    std::optional<cambio::FiltroTitulos> filtroDaTela();
    void CARREGAR_GRIDFATURA_DISPONIVEL();
    // The deposit days of the selected title (and its clearing date for a cheque).
    void CALCULAR_DIAS();
    // A title of the list clicked (row from 1).
    void GRIDDADOS_Click(int linha);
    // Pricing of the selected title and of the operation's totals.
    void MOSTRAR_VALOR_TITULO();
    void MOSTRAR_VALOR_COMPRA();
    void MOSTRAR_VALOR_OPERACAO();
    // The status code the writers of the closing store, by the mode word:
    // "FECHAR DESPESA" 730, "FECHAR OPERACAO" 999.
    void ATUALIZAR_STATUS_ARVENTIS();
    // The bordero (cambio_tela_bordero.cpp): the work or stored titles with the
    // operation's totals, the payable's titles, the revenue's invoices and the
    // payable's bills.
    void CARREGAR_GRIDBORDERO();
    void CARREGAR_GRIDDEBITO();
    void CARREGAR_GRIDCREDITO();
    void CARREGAR_GRIDDUPLICATA();
    void GRIDFATURA_Click(int linha);
    void BTADICIONAR_Click();
    void BTDESMARCAR_Click();
    void BTADRECEITA_Click();
    // The posting screen hands the new revenue's number back.
    void lancamentoConcluido(const QString &numeroLancamento) override;
    // Closing and abort (cambio_tela_fechamento.cpp).
    void BTENCERRAR_Click();
    void BtAbortar_Click();
    void BTESTORNAR_Click();
    // The reversal reason's code, read back by the chosen text: the first row with
    // that text, 0 when none. Kept until another reason is chosen.
    void CMBJUSTIFICATIVA_Click();
    qint32 CES_ESTORNO = 0;
    // The operation document (cambio_tela_fechamento.cpp): printed after the
    // closing and reprinted for a stored operation (step 4118).
    void BTIMPRIMIR_Click();
    // The closing prints on the run's current printer; the reprint first makes the
    // workstation's report printer current. False when the printer failed: the
    // closing goes on; the reprint's fault is recorded (the document's tag once it
    // runs, else thrown to the button's handler).
    enum class Impressora { Atual, DaEstacao };
    bool imprimirDocumento(Impressora impressora);
    // Where the document goes; none: the printer the call names.
    using FabricaEscritor = std::function<std::shared_ptr<impressao::EscritorPagina>()>;
    void definirEscritor(FabricaEscritor fabrica) { fabricaEscritor_ = std::move(fabrica); }
    // Typed into the rate boxes by the rate calculator.
    void receberTaxas(const QString &taxaJuros, const QString &taxaServico, const QString &pISS, const QString &pIOF,
                      const QString &tipoJuros);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override {}
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The identity of the context in hand (IDENTIFICAR_FORMULARIO, under its own guard).
    void identificar();
    // Layout (cambio_tela_layout.cpp).
    void montar();
    QWidget *montarPesquisa();
    QWidget *montarFaturas();
    QWidget *montarOperacao();
    QWidget *montarResultado();
    QWidget *montarEstatisticas();
    QWidget *montarDespesa();
    QWidget *montarReceita();
    QWidget *montarInformacao();
    void regrasTeclas();

    // Modes (financeiro_frmcambio.cpp).
    void ligar();
    void mostrarBotoes();
    void mostrarAba(int aba, bool visivel);
    void carimbar();
    void padroesReceita();
    void entrarContexto(const QString &contexto);
    void ATUALIZAR_PESQUISA();
    void TXTNUMERO_Enter();

    // Operation tab (cambio_tela_operacao.cpp).
    void ligarOperacao();
    void CMBTIPO_CAMBIO_Click();
    void CMBRAZAO_SOCIAL_Click();
    void LBLMFACTORY_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLMTXJUROS_Click();
    void mostrarConta();
    void mostrarOperacao();

    // Search tab (cambio_tela_pesquisa.cpp).
    void ligarPesquisa();
    void CMBOPCAO_PESQUISA_Click();
    void statusClicado(QCheckBox *clicado);
    void opcaoOrdem(bool numero);
    std::optional<QString> ordemDaTela();

    // Selected title (cambio_tela_titulo.cpp).
    void ligarTitulo();
    cambio::EntradaTitulo entradaTitulo() const;
    void mostrarTitulo(const cambio::ValoresTitulo &v, bool porTaxa);
    void calcularCompensacao();
    void marcarTitulo(int linha);

    // Bordero (cambio_tela_bordero.cpp).
    void ligarBordero();
    void carregarBordero();
    void carregarCreditos();
    void carregarDebitos();
    void carregarDuplicatas();
    void voltarAosTitulos();
    void mostrarEstatisticas(const cambio::EstatisticasBordero &e);
    db::Valor codigoTipoJuros() const; // IDtTxJuros of the rate kind chosen
    void travarValoresOperacao(bool travar);
    void carregarMotivos();

    const QString moedaPadrao_;
    const QString contexto_;
    FabricaEscritor fabricaEscritor_;
    // The fiscal note numbers of the rows listed, found and in the bordero, and
    // of the title shown: the title is staged with its number as stored.
    std::vector<std::optional<qint64>> notasDaPesquisa_;
    std::vector<std::optional<qint64>> notasDoBordero_;
    std::optional<qint64> notaDoTitulo_;
    // The rate boxes as the title's amounts were last worked out at them: a rate
    // typed since takes effect at the next pricing, so the title is staged with these.
    struct TaxasDoPreco {
        QString juros, servico, iof, iss;
    };
    std::optional<TaxasDoPreco> taxasDoPreco_;
    // The bordero's titles past the list's limit, as the list would show them: the
    // operation document lists every title beside the whole bordero's totals.
    std::vector<QStringList> borderoAlemDaLista_;
};

} // namespace arv::lancamentos
