#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/ledger/lancamento.h"
#include "finance/postings/posting/abertura_lancamento.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "finance/postings/posting/modos_lancamento.h"
#include "parties/filial.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
} // namespace arv::ui

namespace arv::partes {
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes

namespace arv::lancamentos {

// The posting screen: one window in which a user books a revenue or an expense
// in the mode its opener chose, finds the party, enters value, currency,
// statistics code, documents, payment terms and account, and hands the posting
// to the posting engine. The search's date block (FRADATAS ... MSKDATAFIM, CMBPB,
// CMBANO) is the shared one, its captions links.
class FINANCEIRO_FRMARQUIVO_LANCTO_OPFI final : public ui::Tela,
                                                public partes::ReceptorFilial,
                                                public ui::BlocoDatas {
    Q_OBJECT

public:
    FINANCEIRO_FRMARQUIVO_LANCTO_OPFI(const db::Sessao &sessao, const QString &moedaPadrao,
                                      const AberturaLancamento &abertura, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMARQUIVO_LANCTO_OPFI() override;

    // Shows a stored receivable: the side, the search option ("NR.RECEITA",
    // "NR.FATURA", "NR.DESPESA", "NR.DUPLICATA") and the number. The number is
    // checked first; false when the check refused it (it told the user why).
    bool exibirLancamentoGravado(LadoLancamento lado, const QString &opcao, const QString &numero);

    // Action panel and progress strip.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLOPERACAO;
    QLabel *const LBLAJUDA;
    QFrame *const FRASTATUS;
    QLabel *const LBLSELECIONADO;
    QLabel *const LBLSTATUS_RAZAO;
    QLabel *const LBLSTATUS_LANCAMENTO;
    QLabel *const LBLSTATUS_ESTATISTICA;
    QLabel *const LBLSTATUS_DOCUMENTO;
    QLabel *const LBLSTATUS_PAGAMENTO;
    QTabWidget *const TABGERAL;

    // Page 0: party.
    QGroupBox *const FRARAZAO_SOCIAL;
    QLabel *const LBLRAZAO_SOCIAL;
    QGroupBox *const FRAOPCSTRAZAO;
    QRadioButton *const OPTPESQ_NOME;
    QLabel *const LBLMTIPO;
    QComboBox *const CMBTIPO_RS;
    QGroupBox *const FRACC;
    QRadioButton *const OPTFISICA;
    QRadioButton *const OPTJURIDICA;
    // The shared party search: its frame, box, options and grid.
    partes::PesquisaPartes *const PESQUISA_RAZAO;
    ui::QuadroBusca *const FRAGRID;
    QLineEdit *const TXTPESQUISA;
    QRadioButton *const OPTQQPARTE;
    QRadioButton *const OPTCOMECA;
    QRadioButton *const OPTFIM;
    QLabel *const LBLMNOMECLIENTE;
    QLabel *const LBLLIMPARPESQUISA;
    ui::Grade *const GRIDRAZAO;
    // Step 4220 picks a current account instead: its own search frame and list.
    ui::QuadroBusca *const FRAGRID_CONTA;
    ui::Grade *const GRIDCONTA;

    // Page 1: posting.
    QGroupBox *const FRALANCAMENTO;
    QLabel *const LBLMLACTO;
    QLabel *const LBLnLDespREC;
    QLabel *const LBLFC_DT_HR_EM;
    QLabel *const LBLTIPO_RS;
    QLabel *const LBLRAZAO_SOCIAL_SEL;
    QLabel *const LBLMTIPO_RECDESP;
    QComboBox *const CMBTIPO_RECDESP;
    QLabel *const LBLMVALOR;
    QLineEdit *const TXTvValor;
    QLabel *const LBLSIGLA;
    QComboBox *const CMBMOEDA_ORIGINAL;
    QLabel *const LBLCFMO;
    ui::CaixaMascara *const MSKDT_DESPREC;

    // Page 2: statistics code.
    QGroupBox *const FRAESTATISTICA;
    QComboBox *const CMBCCSP;
    QLabel *const LBLCCC;
    QLabel *const LBLCENTRO_CUSTO;
    QGroupBox *const FRAESTATISTICA_DESPESA;
    QLabel *const LBLTPD;
    QLabel *const LBLNOME_DESPCOD;
    QLabel *const LBLcGD;
    QLabel *const LBLNOME_GASTO;
    QLabel *const LBLGRD;
    QLabel *const LBLGRUPO_DESPESA;
    QGroupBox *const FRAESTATISTICA_RECEITA;
    QLabel *const LBLcCR;
    QLabel *const LBLNOME_RECCOD;
    QLabel *const LBLCAR;
    QLabel *const LBLNOME_ARRECADACAO;

    // Page 3: documents.
    QGroupBox *const FRADOCUMENTO;
    QLineEdit *const TXTDOCUMENTO;
    QLineEdit *const TXTOBSERVACAO;
    QLabel *const LBLNRCTRL;
    QGroupBox *const FRADOCUMENTO_SEL;
    QLineEdit *const TXTNR_DF;
    QComboBox *const CMBMODELOFISCAL;
    ui::CaixaMascara *const MSKDT_DF;
    QGroupBox *const FRADOCUMENTO_SEL_SERVICO;
    QComboBox *const CMBNATUREZANFSE;
    QLineEdit *const TXTDESCRICAO_SERVICO;
    QPushButton *const BTNFSe;

    // Page 4: reversal: what is reversed, the reason, the justification and the
    // consent that offers the reversal button.
    QGroupBox *const FRAESTORNAR;
    QComboBox *const CMBJUSTIFICATIVA;
    QLineEdit *const TXTJUSTIFICATIVA;
    QLabel *const LBLTIPODEESTORNO;
    QLabel *const LBLMSGESTORNO;
    QCheckBox *const CHKESTORNO;

    // Page 5: payment.
    QGroupBox *const FRAOPFI;
    QComboBox *const CMBMODELO_PAGTO;
    QLineEdit *const TXTVALOR;
    QLabel *const LBLvTOTAL;
    QLabel *const LBLvLANCADO;
    QLabel *const LBLvAberto;
    QLabel *const LBLMTIPO_OPFI;
    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_PARCELA;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBPRAZO_OPFI;
    QGroupBox *const FRAOPFI_BOLETO;
    QLineEdit *const TXTCODBARRA;
    QGroupBox *const FRAOPFI_CtaCartao;
    QComboBox *const CMBADMINISTRADORA;
    QLineEdit *const TXTNRORPAG;
    QGroupBox *const FRAOPFI_CtaCC;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QRadioButton *const OPTCCATIVA;
    QRadioButton *const OPTCCENCERRADA;
    QRadioButton *const OPTCCTODAS;
    QComboBox *const CMBNOME_CONTA;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLNOMECTA_CORRENTE;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLFANTASIABCO;
    // The TED fee of the account's bank, shown when money leaves by transfer or pays a batch.
    QLabel *const LBLMTARIFA_TED;
    QLabel *const LBLTARIFA_TED;
    QLabel *const LBLMDOCCONTA;
    QLineEdit *const TXTNRDOCBANCARIO;
    QGroupBox *const FRATELAPAG;
    QRadioButton *const OPTPAGARAGORA;
    QRadioButton *const OPTBAIXAR_NAO;
    QLabel *const LBLMSG_CCC;
    QGroupBox *const FRAVALORES;
    QLineEdit *const TXTvDADO;
    QLineEdit *const TXTvTrocoDado;
    QLabel *const LBLvPago;
    QLabel *const LBLvDesc;
    QLabel *const LBLvACRE;
    QLabel *const LBLvTroco;
    QGroupBox *const FRADATAPGTO;
    QRadioButton *const OPTBaixaDia;
    QRadioButton *const OPTBaixaAnt;
    QRadioButton *const OPTVENCTO;
    QRadioButton *const OPTOUTRADATA;
    ui::CaixaMascara *const MSKDT_PAGO;
    QGroupBox *const FRAOPFI_DOCUMENTOOP;
    QLabel *const LBLMDOCUMENTOOP;
    QLabel *const LBLMSGDOCUMENTOOP;
    QLineEdit *const TXTNRDOCUMENTOOP;
    QGroupBox *const FRAOPFI_GRID;
    ui::Grade *const GRIDOPERACAO;

    // Page 6: search of stored postings.
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRAOPCAO_CSTA_REL;
    QComboBox *const CMBORDENAR;
    QGroupBox *const FRATITULO;
    QComboBox *const CMBOPCAO_PESQUISA;
    QLabel *const LBLTITULO_OPCAO; // the chosen due window, as a heading
    QLabel *const LBLMDESPREC;
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QGroupBox *const FRARAZAOSOCIAL;
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLRAZAOSOCIAL;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QGroupBox *const FRACONTROLE;
    QLabel *const LBLMSELECAO;
    QLineEdit *const TXTNUMERO;

    // Page 7: result.
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLMRESULTADO;
    QLabel *const LBLvPdte;
    QLabel *const LBLvSELECIONADO;
    QLabel *const LBLvDISPONIVEL;
    QLabel *const LBLITENSELECIONADOS;
    // Which list of a handed-over batch the grid shows: the bank slips to pay, or
    // every bill of the batch in the layout and order chosen.
    QGroupBox *const FRALISTA_LOTE;
    QRadioButton *const OPTBOLETOS_LOTE;
    QRadioButton *const OPTDUPLICATAS_LOTE;
    QComboBox *const CMBGRID;
    QComboBox *const CMBORDENAR_LOTE;

    // Page 8: information.
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    // Buttons of the screen (the standard Cancel, Help and Exit are the base's).
    QPushButton *const BTSACADO;
    QPushButton *const BTCARREGARRAZAO;
    QPushButton *const BTCONTABIL;
    QPushButton *const BTTRANSPORTE;
    QPushButton *const BTDESPESA_SERV;
    QPushButton *const BTPAGAR;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtConfirmar;
    QPushButton *const BtConcluir;
    QPushButton *const BTENCERRAR;
    QPushButton *const BTESTORNAR;

    // Hidden state of the posting in progress: codes and keys as decimal text,
    // empty when not set.
    QString LBLCFS;
    QString LBLCES; // the reversal reason chosen
    QString LBLcCSP;
    QString LBLcCTA;
    QString LBLcMO;
    QString LBLCMZ;
    QString LBLCRS;
    QString LBLCTRL;
    QString LBLfOpfi;
    QString LBLIDcRS;
    QString LBLIDtRECDESP;
    QString LBLIDtRS;
    QString LBLMATRIZ;
    QString LBLMDF;
    QString LBLmDFat;
    QString LBLnAEF;
    QString LBLAAMM;
    QString LBLnBAIXA;
    QString LBLnDepositoSaque;
    QString LBLnPagCp;
    QString LBLNR_DUPLICATA;
    QString LBLNR_FATURA;
    QString LBLNR_OPCX;
    QString LBLNR_PAR;
    QString LBLOPFI;
    QString LBLpOPFI;
    QString LBLSPS_NEW;
    QString LBLtOpfi;
    QString LBLTPAR;
    QString LBLVALOR;
    QString LBLVALOR_MOEDA;
    QString LBLFORMULARIO; // the title handed to pickers; never set
    qint32 nIDmDF = 0;
    int nQTDE_BOLETOS = 0;
    QString OPERACAO_ESCOLHIDA;
    QString RAZAO_SOCIAL_BOLETO;
    // The list on the result page: rows loaded and the amounts staged for payment.
    int gQTDE_ITENS = 0;
    texto::Dinheiro gVALOR_LISTADO;

    // The lists of a handed-over batch on the result page. The bank-slip list is
    // the one a conclusion pays; the batch payables list only shows the batch.
    void AJUSTAR_GRIDDUPLICATA_BOLETO();
    void CARREGAR_GRIDDUPLICATA_BOLETO();
    void CARREGAR_GRIDDUPLICATA_TEMP();
    // The slips a conclusion of the batch pays, as the last bank-slip list loaded them.
    const std::vector<BoletoLote> &loteAPagar() const { return loteAPagar_; }

    // Colour of a progress indicator: 255 red, 65280 green.
    static int corStatus(const QLabel *indicador);

    // The side of the posting as LBLMLACTO shows it.
    LadoLancamento lado() const;

    // Handlers that other handlers (and the engine) run as if the user had clicked.
    void CMBTIPO_OPFI_Click();
    void CMBFORMA_OPFI_Click();
    void CMBOPERACAO_FINANCEIRA_Click();
    void CMBPARCELA_Click();
    void LBLMTIPO_OPFI_Click();
    void CMBMOEDA_ORIGINAL_Click();
    void OPTPAGARAGORA_Click();
    void OPTBAIXAR_NAO_Click();
    void VALIDAR_STATUS();
    // The status code that a conclusion stores (LBLSPS_NEW).
    void ATUALIZAR_STATUS_ARVENTIS();

    // The posting as the screen holds it now, for the engine.
    Lancamento montarLancamento() const;

    // The branch picker's view of this screen (the search panel's party choice).
    QString tituloFilial() const override { return LBLFORMULARIO; }
    partes::MatrizDoAbridor matrizEscolhida() const override;
    void receberEscolhaFilial(const partes::EscolhaFilial &escolha) override;
    void limparParteFilial() override;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void montarAcoes();
    QWidget *montarPaginaRazao();
    QWidget *montarPaginaLancamento();
    QWidget *montarPaginaEstatistica();
    QWidget *montarPaginaDocumento();
    QWidget *montarPaginaEstorno();
    QWidget *montarPaginaPagamento();
    QWidget *montarPaginaPesquisa();
    QWidget *montarPaginaResultado();
    QWidget *montarPaginaInfo();
    void ligarEventos();
    void ligarEventosPagamento();
    void ligarEventosPesquisa();
    void ligarEventosEstorno();
    void aplicarRegrasTeclas();

    // Mode and layout.
    void copiarDoCambio(const DadosCambio &d);
    void copiarDoLote(const DadosLoteBoleto &d);
    void MOSTRAR_BOTOES() override {}
    void mostrarBotoes();
    void aplicarLeiaute(const LeiauteAcao &l);
    void leiauteSelRazao();
    void leiauteInformar();
    void leiauteIncluir();
    void leiauteLancarReceita();
    void leiauteLancarBoleto();
    void prepararPagamentoDoLote();
    // The batch's value to pay, from the slips to pay, whichever list shows them.
    void mostrarValorDoLote();
    // The bank-slip list without a summary: no totals, count or value to pay with.
    void semResumoDoLote();
    void CMBLISTA_LOTE_Click();
    void leiauteSel();
    void regraDocumentoNaTela(bool ambosCasos);
    void preencherDefaultsNovo();
    void pintarStatus(QLabel *indicador, bool completo);

    // Party search (page 0).
    void AJUSTAR_GRIDSELRAZAO();
    void CMBTIPO_RS_Click();
    void configurarPesquisa();
    void LBLRAZAO_SOCIAL_Click();
    void GRIDRAZAO_Click(const partes::ParteEncontrada &parte);
    void GRIDCONTA_Click();
    void fecharEscolha();
    void atualizarPeriodoFiscal();
    void BTCARREGARRAZAO_Click();
    void BTSACADO_Click();
    void BTCONTABIL_Click();

    // Posting and statistics.
    void CMBTIPO_RECDESP_Click();
    void CMBMODELOFISCAL_Click();
    void CMBCCSP_Click();
    bool TXTvValor_Tecla(int tecla);
    void TXTvValor_LostFocus();
    void SEGUIR_VALOR_NA_PAGINA();
    void TXTDOCUMENTO_LostFocus();

    // Accounts.
    void CMBTIPO_CONTA_Click();
    void CARREGAR_CONTACORRENTE();
    void CMBNOME_CONTA_Click();
    void EXIBIR_FRACONTA_CORRENTE();
    void EXIBIR_FRACONTA_CORRENTE_TED();
    // The account panel, with the TED fee where money leaves by transfer or pays a batch.
    void exibirContaEscolhida();
    void escolherOutraConta();
    void semContaViva();
    void AJUSTA_GRIDBANCARIA();
    void CARREGAR_GRIDCONTACORRENTE();
    void MOSTRAR_CTABANCARIA();
    void MSKDT_VCTO_Change();

    // Payment.
    void CMBPRAZO_OPFI_Click();
    void CMBMODELO_PAGTO_Click();
    void TXTVALOR_LostFocus();
    bool MOSTRAR_VALOR(); // false: the amount was refused
    texto::Dinheiro valorDadoComposto() const;
    void MOSTRAR_VALOR_ABERTO();
    void TXTNRDOCBANCARIO_Change();
    void OPTVENCTO_Click();
    void OPTBaixaDia_Click();
    void OPTBaixaAnt_Click();
    void BtConcluir_Click();
    void BtConfirmar_Click();
    void BTENCERRAR_Click();
    void BTDESPESA_SERV_Click();
    void abrirFilial();
    void concluir(lancamentos::Botao botao);

    // Search panel.
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void OCULTAR_RESULTADO();
    bool CONSISTE_TEMPO();
    void CMBMODELO_NFFATURA_Click();
    void TXTNR_NFFAT_LostFocus();
    // A filter date left: a valid one hides the last result, a wrong one is emptied.
    void dataDoFiltroSaiu(ui::CaixaMascara *caixa);
    void MSKDT_NFFAT_LostFocus();
    void MSKDT_EM_LostFocus();
    void MSKDT_VENCTO_LostFocus();
    void TXTNR_DUPLFAT_LostFocus();
    void LBLMDESPREC_Click();
    void CMBOPCAO_PESQUISA_Click();

    // Maintenance: a stored posting found by its number, and its reversal.
    void TXTNUMERO_Enter();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();

    // Validation pieces: the checks of a posting, in the order they run.
    struct Checagem {
        QStringView nome;
        std::function<bool()> aplica;
        std::function<bool()> verifica; // shows its own message when it refuses
        QWidget *foco;                  // where the user goes to mend it; nullptr: the focus stays
        // The control becomes the first stop of the tab order instead, the focus staying where it is.
        bool primeiroNaTab = false;
    };
    std::vector<Checagem> checagensLancamento();
    std::optional<ui::Inconsistencia> consistirLancamento();
    std::optional<ui::Inconsistencia> consistirLote();
    std::optional<ui::Inconsistencia> consistirSel();
    bool valorPositivo();
    bool contaDaBaixa();
    QLabel *rotuloCodigo(const QString &codigo);

    // Combos whose entries carry their keys.
    static void preencher(QComboBox *combo, const Itens &itens);
    static QString chaveEscolhida(const QComboBox *combo); // "0" when the text is no entry
    static void escolherTexto(QComboBox *combo, const QString &texto);

    QString moedaPadrao_;
    AberturaLancamento abertura_;
    QLabel *rotuloCodigo_ = nullptr;     // lends a hidden code to the required-field checks
    QWidget *quadroContas_ = nullptr;    // the account search of step 4220
    std::vector<BoletoLote> loteAPagar_; // the batch's slips a conclusion pays
    std::vector<QPointer<QObject>> filtrosSaida_; // the leave handlers, taken off first when the screen goes
};

} // namespace arv::lancamentos
