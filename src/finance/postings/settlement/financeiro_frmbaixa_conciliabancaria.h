#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/settlement/abertura_baixa.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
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

namespace arv::lancamentos {

// Title settlement and bank reconciliation (form 63): settles marked receivable
// invoices or payable bills against a bank account in batches, hands a batch of
// bank slips to the posting screen, reconciles a bank statement file against the
// open titles, and reverses one settlement with its justification.
class FINANCEIRO_FRMBAIXA_CONCILIABANCARIA final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    // contexto: the opener's word ("CTRLE DE BAIXA" from the main menu, ...).
    FINANCEIRO_FRMBAIXA_CONCILIABANCARIA(const db::Sessao &sessao, const QString &moedaPadrao,
                                         const QString &contexto, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMBAIXA_CONCILIABANCARIA() override;

    // The posting screen paid the handed-over batch: start again with a new one.
    void loteConcluido();

    // Hidden state of the screen.
    QString LBLTIPO;                 // "CREDITO" / "DEBITO"
    QString LBLMDADOS;               // title of the process
    qint32 LBLnLOG = 0;              // batch number
    QString LBLOPFI;                 // operation code of the payment
    QString LBLcMOPAGO;              // currency code of the payment
    QString LBLcCTA;                 // account chosen
    QString LBLCE;                   // company of the search
    QString LBLmDFat;                // model of the invoice note of the search; empty: any
    QString LBLIDtRS, LBLCRS;        // party of the search
    QString LBLCMZ;                  // its head-office group
    QString LBLTIPOCST_RS;           // the branch picker's scope: "FILIAL", "MATRIZ", "MATRIZ + FILIAL"
    QString LBLCES;                  // reversal reason
    QString LBLNR_FATURA, LBLNR_DUPLICATA; // title acted on
    QString LBLnBAIXA, LBLNR_OPCX;   // settlement of the title shown
    QString LBLVALOR;                // payment already recorded for the clicked title
    int mQTDE_RECEITA = 0, mQTDE_DESPESA = 0, mQTDE_PESQUISA = 0;

    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;

    // Tab 0 "Baixa": kind of settlement and the account.
    QGroupBox *const FRABAIXA;
    QComboBox *const CMBTIPO_OPCX;
    QComboBox *const CMBTIPO_BAIXA;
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
    QPushButton *const BtConfirmar;

    // Tab 1 "Imp.Dados": the statement file.
    QGroupBox *const FRAARQUIVO;
    QComboBox *const CMBTIPODEARQUIVO;
    QLineEdit *const TXTARQUIVO;
    QPushButton *const BTARQUIVO;

    // Tab 2 "Conciliar ": the statement lines and their matches.
    QGroupBox *const FRACONSULTA;
    ui::Grade *const GRIDIMPORTA;
    QLabel *const LBLTOTALDEPOSITO;
    QLabel *const LBLTOTALSAQUE;
    QLabel *const LBLvVALOR;
    QLabel *const LBLTIPO_EXTRATO; // the side word of the line matched or clicked, as LBLTIPO holds it
    QLabel *const LBLDT_VCTO;      // the date of the last line matched
    QLabel *const LBLITENSEL1;
    QLabel *const LBLQTDE_EXTRATO; // the statement's lines
    QPushButton *const BTCANCELAR_IMP;

    // Tab 3 "Detalhe": the title and its payment.
    QGroupBox *const FRADUPLIFAT;
    QLabel *const LBLMDESPESARECEITA;
    QLabel *const LBLNR_DUPLFAT;
    QLabel *const LBLNR_DESPREC;
    QLabel *const LBLDT_DESPREC;
    QLabel *const LBLDT_EM;    // under "EMISSÃO": the date of the settlement looked up
    QLabel *const LBLNR_PAR;
    QLabel *const LBLRAZAO_SOCIAL;
    QLabel *const LBLDATAVENCTO;
    QLabel *const LBLDOCUMENTO;
    QLabel *const LBLvOrig;
    QLabel *const LBLvACRE;
    QLabel *const LBLvDesc;
    QLabel *const LBLvAjuste;
    QLabel *const LBLvDUPLFAT;
    QLabel *const LBLDT_PPGTO; // the title's planned payment date
    QLabel *const LBLMBAIXA;
    QLabel *const LBLFC_DT_HR_EM;
    QGroupBox *const FRABAIXA_TITULO;
    ui::CaixaMascara *const MSKDT_PAGO;
    QRadioButton *const OPTBaixaDia;
    QRadioButton *const OPTBaixaAnt;
    QRadioButton *const OPTVENCTO;
    QRadioButton *const OPTOUTRADATA;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QComboBox *const CMBMOEDAPAGO;
    QLineEdit *const TXTCFMPAGO;
    QCheckBox *const CHKAJUSTE;
    QGroupBox *const FRAAJUSTE;
    QLineEdit *const TXTvJuros;
    QLineEdit *const TXTvMulta;
    QLineEdit *const TXTvOutros;
    QLineEdit *const TXTvDesc;
    QLineEdit *const TXTOBSERVACAO;
    QPushButton *const BTMARCAR;
    QPushButton *const BTDESMARCAR;
    QPushButton *const BTCANCELASEL;

    // Tabs 4 "Despesa" and 5 "Receita": the selection of each side.
    QGroupBox *const FRADESPESA;
    ui::Grade *const GRIDDUPLICATA;
    QLabel *const LBLITENSEL_DESPESA;
    QLabel *const LBLVLTOTAL_DESPESA;
    QGroupBox *const FRARECEITA;
    ui::Grade *const GRIDFATURA;
    QLabel *const LBLITENSEL_RECEITA;
    QLabel *const LBLVLTOTAL_RECEITA;

    // Tab 6 "Pesquisa".
    QGroupBox *const FRAPESQUISA;
    QRadioButton *const OPTNFFATURA;
    QRadioButton *const OPTNFDUPLICATA;
    QLabel *const LBLMDESPREC; // the number group's heading, shown split over its five boxes
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QComboBox *const CMBOPCAO_PESQUISA;
    QLabel *const LBLTEMPO;
    // The date block ("TEMPO", FRADATAS, CMBFILTRO, CMBDATA and the date boxes) is ui::BlocoDatas's.
    // The party holder: type and name lists, the party chosen, and the branch
    // picker for a head office (the head office alone, a branch, or the group).
    partes::PainelParte *const PAINEL;
    // "RAZÃO SOCIAL": the panel's own frame of the two lists, which the chosen
    // party's frame takes the place of.
    QGroupBox *const FRARAZAOSOCIAL;
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLRAZAOSOCIAL;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    // "Documentos": a document kind and number shown with the search; they narrow nothing.
    QGroupBox *const FRAOUTROS_DOCUMENTO;
    QComboBox *const CMBDOCUMENTO;
    QLineEdit *const TXTDOCUMENTO;
    QLabel *const LBLMFIN_EMPRESA; // "EMPRESA": a click clears the company choice
    QComboBox *const CMBEMPRESA;
    QCheckBox *const CHKPAGO;
    QCheckBox *const CHKPENDENTE;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBGRID;
    QGroupBox *const FRACONTROLE;
    QLabel *const LBLMSELECAO;
    QLineEdit *const TXTNUMERO;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BTLIMPA_PESQUISA;

    // Tab 7 "Resultado".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QLabel *const LBLTOTAL;
    QLabel *const LBLPAGO;
    QLabel *const LBLABERTO;

    // Tab 8 "Informação".
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOSTEXTO;
    QGroupBox *const FRAESTORNAR;
    QComboBox *const CMBJUSTIFICATIVA;
    QLineEdit *const TXTJUSTIFICATIVA;
    QCheckBox *const CHKESTORNO;
    QLabel *const LBLMSGESTORNO;

    // Command row.
    QPushButton *const BTBAIXAR_DUPLICATA;
    QPushButton *const BTBAIXAR_FATURA;
    QPushButton *const BTCONCBCO;
    QPushButton *const BTRELATORIO;
    QPushButton *const BtBoleto;
    QPushButton *const BTIMPORTAR;
    QPushButton *const BtConcluir;
    QPushButton *const BTESTORNAR;
    // The menu a right click on the window's surface pops up ("ESTORNAR PROCESSOS").
    QMenu *MNU_BAIXA = nullptr;

    // The commands, as the buttons run them.
    void BTPESQUISAR_Click();
    void GRIDDADOS_Click(int linha);
    void BTMARCAR_Click();
    void BTDESMARCAR_Click();
    void BtConcluir_Click();
    void BTIMPORTAR_Click();
    void GRIDIMPORTA_Click(int linha);
    void TXTNUMERO_Enter();
    void BTESTORNAR_Click();
    void MNU_ESTORNAR_Click();
    void abrirProcesso(const QString &contexto);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void botoesDoModo();
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSAIR_Click() override;
    void BTAJUDA_Click() override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    qint32 prc() const { return PRC.value_or(0); }
    bool pagar() const { return LBLTIPO == u"DEBITO"; }
    void mostrarAba(int aba, bool visivel);
    void recarregarSelecao(bool pagar);
    void limparSelecao();
    void CARREGAR_GRIDPDCIA();
    void MOSTRAR_VALOR();
    void aplicarDataPagamento();
    void mostrarCabecalhoTitulo();
    // The side of the search: LBLTIPO and the number group's heading.
    void OPTNFFATURA_Click();
    void OPTNFDUPLICATA_Click();
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void parteEscolhida();
    void LBLRAZAOSOCIAL_Click();
    void CMBNOME_CONTA_Click();
    void EXIBIR_FRACONTA_CORRENTE();
    void CARREGAR_CONTACORRENTE();
    void CMBOPCAO_PESQUISA_Click();
    void BTLIMPA_PESQUISA_Click();
    // The title's numbers, value, dates and invoice note of the search: keys, Enter and leaving.
    void ligarFiltrosTitulo();
    void ATUALIZAR_PESQUISA();
    void ajustarGridImporta();
    void mostrarConcluirDoExtrato();

    QString moedaPadrao_;
    std::array<QLabel *, 5> legendasTitulo_{}; // the detail's heading, one caption per value column
    std::array<QLabel *, 5> legendasNumeros_{}; // the search's number group heading, one caption per box
    texto::Dinheiro valorDoTitulo_; // the clicked title's current value, base of its adjustment
    std::vector<std::optional<qint32>> opfiDaLista_; // the open-title list's operation code by row
    std::optional<qint32> opfiDoTitulo_; // the clicked title's operation code, as the list read it
};

} // namespace arv::lancamentos
