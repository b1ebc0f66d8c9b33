#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/treasury/cheques/cheques_dados.h"
#include "finance/treasury/current_account/conta_corrente_dados.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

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

namespace arv::tesouraria {

// Steps of the current-account screen as the documentation table numbers them.
namespace passo {
// The statement steps: the date filter on the movement date, the period preset.
// The documentation's 4070 to 4072 are the redemption register's, so these are
// kept as 4076 to 4078; the first also offers the detailed search pages.
inline constexpr qint32 ExtratoDetalhado = 4076;
inline constexpr qint32 ExtratoConta = 4077;
inline constexpr qint32 ExtratoPeriodo = 4078;
// The date filter with its date column free.
inline constexpr qint32 ExtratoPorData = 4073;
} // namespace passo

// The current account: the movements of a bank account with the settlement behind
// each, filtered by date, financial operation and the search pages' filters, the
// settlement's movements and titles, the account's bank data and balance, export
// and print of the list, and the way to the cheque, bank-slip, central-cash and
// card screens. Reads only.
// The date block (FRADATAS ... MSKDATAFIM, CMBANO, CMBPB) is the shared one.
class FINANCEIRO_FRMCTACORRENTE final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    // contexto: "CONTA CORRENTE" from the menu; any other word is a context of the
    // pop-up menu ("ESTORNAR", "REPARO", "REIMPRIMIR").
    explicit FINANCEIRO_FRMCTACORRENTE(const db::Sessao &sessao, QWidget *pai = nullptr,
                                       const QString &contexto = QStringLiteral("CONTA CORRENTE"));
    ~FINANCEIRO_FRMCTACORRENTE() override;

    // Loads the screen as its opener finds it: mode "INICIAR".
    void iniciar();

    // ---- Option frame and buttons ----------------------------------------------------
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QPushButton *const BtTransf;
    QPushButton *const BTCARTAO;
    QPushButton *const BTCAIXACENTRAL;
    QPushButton *const BtChDevol;
    QPushButton *const BTFLUXOCX;
    QPushButton *const BTEMPRESTIMO;
    QPushButton *const BtBoleto;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BTIMPRIMIR;
    QPushButton *const BTEXCEL;
    QPushButton *const BtConfirmar;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    QTabWidget *const TABGERAL;

    // ---- "Conta": account choice, bank data, date and value fields, balance ----------
    QGroupBox *const FRAPESQUISA_CONTA;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QRadioButton *const OPTCCATIVA;
    QRadioButton *const OPTCCENCERRADA;
    QRadioButton *const OPTCCTODAS;
    QComboBox *const CMBNOME_CONTA;
    QGroupBox *const FRAESPECIE_CTA;
    QRadioButton *const OPTPESSOA_FISICA;
    QRadioButton *const OPTPESSOA_JURIDICA;
    QLabel *const LBLMSGAJUDA;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLNOMECTA_CORRENTE;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLFANTASIABCO;

    QGroupBox *const FRAEXTRATO;
    QLabel *const LBLINSTITUICAO;
    QLabel *const LBLFANTASIA_BANCO;
    QLabel *const LBLNR_BCO;
    QLabel *const LBLAGBCO;
    QLabel *const LBLTELAGENCIA;
    QLabel *const LBLGERENTE;
    QLabel *const LBLENDERECO_AGENCIA;
    QLabel *const LBLDATA;
    QLabel *const LBLHORA;
    QLabel *const LBLHORA_PESQUISA;

    QGroupBox *const FRAVALOR;
    ui::CaixaMascara *const MSKDT_MOVE;
    QLineEdit *const TXTVALOR;

    QGroupBox *const FRASALDO;
    QLabel *const LblDtAtual;
    QLabel *const LbLHrAtual;
    QLabel *const LBLDATAMOVE;
    QLabel *const LblSaldoAnt;
    QLabel *const LblSaque;
    QLabel *const LblDep;
    QLabel *const LblSaldoAtual;
    QLabel *const LblDisponivel;
    QLabel *const LblVeredito;

    // ---- "Pesquisar": party, invoice note, order, payment, bill, movement, grid ------
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;
    // "RAZÃO SOCIAL": the panel's own frame of the two lists, which the chosen
    // party's frame takes the place of.
    QGroupBox *const FRARAZAOSOCIAL;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QGroupBox *const FRAORDEMCOMPRA;
    QLabel *const LBLMTIPO_OC;
    QComboBox *const CMBTIPO_OC;
    QRadioButton *const OPTOC;
    QRadioButton *const OPTNR_OC;
    QLabel *const LBLMPESQUISA_OC;
    QLineEdit *const TXTOC;
    QLabel *const LBLmItemOCC;
    QLineEdit *const TXTItemOC;
    QGroupBox *const FRAPAGAMENTO_COBRANCA;
    QLabel *const LBLMPAGTO;
    QComboBox *const CMBPAGAMENTO;
    QGroupBox *const Frame1;
    QRadioButton *const OPTNFFATURA;
    QRadioButton *const OPTNFDUPLICATA;
    QLabel *const LBLMDESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    ui::CaixaMascara *const MSKDT_EM;
    QGroupBox *const FRATITULO;
    QLabel *const LBLMDT_PAGO;
    ui::CaixaMascara *const MSKDT_PAGO;
    QLabel *const LBLMVALORPAGO;
    QLineEdit *const TXTvPago;
    QGroupBox *const FRAOPCAOGRID;
    QComboBox *const CMBGRID;
    QComboBox *const CMBORDENAR;
    QLabel *const LBLCOLORVIEW;
    QLabel *const LBLGRIDSEL;
    QLabel *const LBLGRIDDETALHE;

    // ---- "+Detalhes": movement, cash-operation and document filters ------------------
    QGroupBox *const FRAPESQUISA_BAIXA;
    QGroupBox *const FRAMOVE;
    QLabel *const LBLMTIPO_MOVE;
    QComboBox *const CMBTIPO_MOVE;
    QLabel *const LBLMNR_MOVE;
    QLineEdit *const TXTNR_MOVE;
    QLabel *const LBLLEGENDA_MOVE;
    QGroupBox *const FRAMOVE_DEPOSITO;
    QLabel *const LBLMTIPO_DEPO;
    QComboBox *const CMBESPECIE_DEPO;
    QComboBox *const CMBTIPO_DEPO;
    QLabel *const LBLMNR_DEPO;
    QLineEdit *const TXTNR_DEPO;
    QGroupBox *const FRAMOVE_SAQUE;
    QLabel *const LBLMTIPO_SAQUE;
    QComboBox *const CMBESPECIE_SAQUE;
    QComboBox *const CMBTIPO_SAQUE;
    QLabel *const LBLMNR_SAQUE;
    QLineEdit *const TXTNR_SAQUE;
    QGroupBox *const FRAMOVE_TRANSFERENCIA;
    QLabel *const LBLMTIPO_TRANSF;
    QComboBox *const CMBESPECIE_TRANSF;
    QComboBox *const CMBTIPO_TRANSF;
    QLabel *const LBLMNR_TRANSF;
    QLineEdit *const TXTNR_TRANSF;
    QGroupBox *const FRAOPCX;
    QLabel *const LBLMTIPO_OPCX;
    QComboBox *const CMBTIPO_OPCX;
    QLabel *const LBLMNR_OPCX;
    QLineEdit *const TXTNR_OPCX;
    QLabel *const LBLLEGENDA_OPCX;
    QGroupBox *const FRAOPCX_CAIXA;
    QLabel *const LBLMTIPO_CX;
    QComboBox *const CMBTIPO_CX;
    QLabel *const LBLMnCX;
    QLineEdit *const TXTnCX;
    QGroupBox *const FRAOPCX_CONCILIACAO;
    QLabel *const LBLMTIPO_Cbca;
    QComboBox *const CMBTIPO_Cbca;
    QLabel *const LBLMnCbca;
    QLineEdit *const TXTnCbca;
    QGroupBox *const FRAOPCX_BAIXA;
    QLabel *const LBLMTIPO_BAIXA;
    QComboBox *const CMBTIPO_BAIXA;
    QLabel *const LBLMNR_BAIXA;
    QLineEdit *const TXTnBAIXA;
    ui::CaixaMascara *const MSKDT_BAIXA;
    QGroupBox *const FRAOUTROS_DOCUMENTO;
    QLabel *const LBLMDOCUMENTO;
    QComboBox *const CMBDOCUMENTO;
    QLabel *const LBLMNRDOC;
    QLineEdit *const TXTDOCUMENTO;

    // ---- "Baixa": one settlement's movements and titles ---------------------------
    // Its heading: the settlement's number and who entered it (user code), on which
    // day and at what time, under their captions; its kind and cash operation beside theirs.
    QGroupBox *const FRABAIXA;
    QLabel *const LBLnBAIXA;
    QLabel *const LBLTIPO_BAIXA;
    QLabel *const LBLNR_OPCX;
    QLabel *const LBLFC_DT_HR_EM;
    QPushButton *const BTFECHAR_BAIXADET;
    QLabel *const LBLMDEPOSITOSAQUEBAIXA;
    ui::Grade *const GRIDBAIXACTA;
    QLabel *const LBLMFATURADUPLICATABAIXA;
    ui::Grade *const GRIDDUPLIFAT;

    // ---- "Extrato": the movement list ------------------------------------------------
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QGroupBox *const FRABAIXASEL;
    QLabel *const LBLDETALHESELBAIXA;
    QPushButton *const BTDETALHAR;
    QPushButton *const BTANULARSEL;

    // ---- "Informação" --------------------------------------------------------------
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    // ---- Pop-up menu -------------------------------------------------------------------
    QMenu *const MNU_CTACC;
    QAction *const MNU_CTACC_ESTORNAR;
    QAction *const MNU_CTACC_REPARO;
    QAction *const MNU_CTACC_REIMPR;

    // ---- Hidden values -------------------------------------------------------------------
    // The chosen account; empty while none is chosen.
    QString LBLcCTA;
    // Party of the search: the account's holder once an account is shown, or the
    // party chosen in the party filter.
    QString LBLIDtRS;
    QString LBLCRS;
    QString LBLcBCO;
    // Codes of the filters' choices: the number as text, "0" when the text has none.
    QString LBLmDFat;
    QString LBLOPFI;
    QString LBLIDtOC;
    QString LBLNR_OC;
    QString LBLIDtMove, LBLIDeDEPO, LBLIDtDEPO, LBLIDeSAQUE, LBLIDtSAQUE, LBLIDeTransf, LBLIDtTransf;
    QString LBLIDtOPCX, LBLIDtCaixa, LBLIDtCbca, LBLIDtBX;
    QString LBLMDATAMOVE_INICIO; // start day of the balance box, "DD/MM/YYYY"

    // The movement list as the print and the tests read it.
    const std::vector<MovimentoListado> &movimentos() const { return movimentos_; }

    // Prints the movement list with the page frame on a page writer (the print
    // button sends it to the workstation's printer or to a PDF); the pages printed.
    int imprimirLista(impressao::EscritorPagina &e) const;
    // Pages of the last print.
    int paginasImpressas() const { return paginasImpressas_; }

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // Runs a handler under its tag and logged name, as the error registry keeps them.
    void guarda(const char *tag, const char *nome, const std::function<void()> &f);

    // Frame
    void BTPESQUISAR_Click();
    void ATUALIZAR_PESQUISA();
    void BTDETALHAR_Click();
    void BTFECHAR_BAIXADET_Click();
    void BTANULARSEL_Click();
    void BTIMPRIMIR_Click();
    void BTEXCEL_Click();
    void menuContexto(const QString &palavra);
    void abrirTela(void (*abridor)(const db::Sessao &, QWidget *));
    bool passoEntre(std::initializer_list<qint32> passos) const;
    bool passoDeExtrato() const;
    std::optional<PeriodoMovimento> periodoDaPesquisa() const;

    // Account choice and detail
    void CMBTIPO_CONTA_Click();
    void CARREGAR_CONTACORRENTE(SituacaoConta situacao);
    void CMBNOME_CONTA_Click();
    void voltarEscolhaConta(bool escondeValor);
    void MOSTRAR_RAZAO();
    void EXIBIR_DETALHE_CCORENTE();

    // Lists
    void AJUSTAR_GRIDCONTA_CORRENTE();
    void CARREGAR_GRIDCONTA_CORRENTE();
    void GRIDDADOS_Click();
    void AJUSTAR_GRIDBAIXA_CONTA();
    void AJUSTAR_GRIDBAIXA();
    void CARREGAR_GRIDBAIXA_CONTA();
    void CARREGAR_GRIDBAIXA();

    // Filters
    void CMBTIPORAZAO_Click();
    void CMBMODELO_NFFATURA_Click();
    void TXTNR_NFFAT_LostFocus();
    void OPTNFFATURA_Click();
    void esvaziarOrdem();
    void CMBPAGAMENTO_Click();
    void CMBTIPO_MOVE_Click();
    void CMBTIPO_OPCX_Click();
    void sairDataValida(ui::CaixaMascara *caixa, bool confirma);

    // Handlers connected under their tags, grouped by kind.
    void ligarConta();
    void ligarFiltrosPesquisa();
    void ligarFiltrosDetalhe();
    void ligarDatas();
    void montarLayout();

    QTimer *const Timer1;
    std::vector<MovimentoListado> movimentos_;
    // The dates the list on show was searched with: the boxes may hold others since.
    std::optional<PeriodoMovimento> periodoListado_;
    std::optional<ContaCorrenteCheque> conta_;
    int paginasImpressas_ = 0;
};

// Opens the current-account screen modally as the main menu does (context "CONTA CORRENTE").
void abrirFinanceiroFrmCtaCorrente(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
