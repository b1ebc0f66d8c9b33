#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/tela.h"
#include "finance/postings/account_settlement/acerto.h"
#include "finance/postings/account_settlement/acerto_dados.h"
#include "finance/postings/account_settlement/telas_externas_acerto.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
}

namespace arv::lancamentos {

// The account settlement: a registered party's open credits and debits are
// ticked, the difference is received or paid by one means and, once the payment
// covers it, the settlement is saved with its items closed. The same screen
// consults settlements, their items and the open pending items.
class FINANCEIRO_FRMACERTO final : public ui::Tela {
    Q_OBJECT

public:
    // moedaPadrao: the company's currency, written into every amount's currency column.
    FINANCEIRO_FRMACERTO(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai = nullptr);

    // "INFORME A OPÇÃO"
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QComboBox *const CMBCONSULTA;
    QLineEdit *const TXTNR_PDCIA;       // the pending item to consult
    QComboBox *const CMBSITUACAO;       // situation of the consultation "GERAL"
    QLabel *const LBLAJUDA;

    // "RAZÃO SOCIAL"
    QGroupBox *const FRARAZAOSOCIAL;
    QComboBox *const CMBRAZAOSOCIAL;    // items carry the party's CAF
    QComboBox *const CMBTIPORAZAO;
    QLabel *const LBLESPECIE;

    // "DADOS DO CAIXA"
    QGroupBox *const FRACAIXA;
    QLabel *const LBLCAIXA;
    QLabel *const LBLOPERADOR;
    QLabel *const LBLNROP;

    // "SITUAÇÃO DO ACERTO"
    QGroupBox *const FRASITACERTO;
    ui::CaixaMascara *const MSKDATAEMISSAO;
    QLabel *const LblCredito;
    QLabel *const LBLDEBITO;
    QLabel *const L12;
    QLabel *const LblReceber;
    QLabel *const L17;
    QLabel *const LblPagar;
    QLabel *const L24;
    QLabel *const LblVlAcerto;

    // "ACERTO ATUAL"
    QGroupBox *const FRAACERTOATUAL;
    QLabel *const LBLACERTO;
    QLabel *const LBLPAGO;
    QLabel *const LBLSALDO;
    QLabel *const LBLPENDENTE;
    QLabel *const L1;
    QLabel *const LBLPOSICAO;
    QLabel *const L2;
    QLabel *const LblNrAcerto;
    QLabel *const L3;
    QLabel *const LblDtAcerto;

    // Consultation totals.
    QGroupBox *const FRATOTAL;
    QLabel *const LBLITG;
    QLabel *const LBLTOTALCREDITO;
    QLabel *const LBLTOTALDEBITO;
    QGroupBox *const FRATOTAL1;
    QLabel *const LBLITG1;
    QLabel *const LBLTOTALCREDITO1;
    QLabel *const LBLTOTALDEBITO1;

    ui::Grade *const GRIDCREDITO;
    ui::Grade *const GridDebito;
    ui::Grade *const GRIDCHEQUE;
    ui::Grade *const GRIDDADOS;

    // The payment.
    QGroupBox *const FRAVALOR;
    QComboBox *const CMBOPERACAOFI;
    QLabel *const Label13;
    QLineEdit *const TXTVALOR;
    QLineEdit *const TxtTroco;
    QLabel *const LblTroco;
    QLabel *const LBLVLPAGO;
    ui::CaixaMascara *const MSKVENCIMENTO;
    ui::CaixaMascara *const MSKDATAPAGO;

    // "DADOS DO CHEQUE": the account or card paid from.
    QGroupBox *const FRACONTACORRENTE;
    QLabel *const LBLCONTA;
    QComboBox *const CMBCONTA;
    QLabel *const LBLDOC;
    QLineEdit *const TXTNRCHEQUE;
    QLabel *const LBLBCO;
    QLabel *const LBLBANCO;

    // The cheque taken: a received one, or another holder's from the safe.
    QGroupBox *const FRACHEQUE;
    QLabel *const LBLNRCHEQUE;
    QLabel *const LBLFANTASIABANCO;
    QLabel *const LBLNRBCO;
    QLabel *const LBLCONTACH;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLCPFCNPJ;
    QLabel *const LBLRG;
    QLabel *const LBLTELCHEQUE;
    QLabel *const LBLTITULAR;
    QLabel *const LBLPRACA;
    QLabel *const LBLTPCONTA;

    // "CARTAO DE CREDITO": a receipt by card.
    QGroupBox *const FRACCREDITO;
    QComboBox *const CMBADM;
    QComboBox *const CMBTIPOCREDITO;
    QLabel *const LBLMPARCELADO;
    QComboBox *const CMBPARCELADO;
    QLabel *const LBLMPARCELA;
    QComboBox *const CMBPARCELA;
    QLabel *const LBLMAUTORIZA;
    QLineEdit *const TXTAUTORIZA;

    // The means of payment.
    QPushButton *const BtDINHEIRO;
    QPushButton *const BtCHEQUE;
    QPushButton *const BTMOEDA;
    QPushButton *const BTCCREDITO;
    QPushButton *const BTCDEBITO;
    QPushButton *const BTCREDITOCC;
    QPushButton *const BTFINANCIADO;
    QPushButton *const BTOUTROS;

    // Commands.
    QPushButton *const BtSalvar;
    QPushButton *const BtConcluir;
    QPushButton *const BTINCLUIR;
    QPushButton *const BTACERTAR;
    QPushButton *const BTANULA;
    QPushButton *const BtExcluir;
    QPushButton *const BtImp;           // no print of the settlement lists: shown, not enabled
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;
    QPushButton *const BTAJUDA;

    // Screen state the lists, the payment and the save share.
    std::optional<acerto::ParteAcerto> parte; // LBLCAF, LBLCODRS, LBLCLASSE, LBLESPECIE
    QString LBLCARGRID;                 // titles of the consultation grid
    std::optional<qint32> LBLCODIGOOPFI;
    QString LBLCODADM, LBLCONTACARTAO, LBLCONTACORRENTE;
    QString OPERACAO_ITEM;              // the means chosen: "DINHEIRO", "CHEQUE", "CHEQUE TERCEIRO" ...
    bool mMOSTRAR_MEIOS = false;
    QString mTEM_CREDITO, mTEM_DEBITO;  // "S", "N" or empty
    QString OPERACAO_RECEBER, OPERACAO_PAGAR;
    int QTDE_PARCELAS = 0;              // card instalments chosen
    QString mGRID_GRUPO;                // which grids show: "D", "RC", "PG", "RCPG", "CH"

    // The position shown; Nenhuma before anything is ticked.
    acerto::Posicao posicao() const;

    // What the save hands to the writers, from the screen as it stands.
    acerto::PedidoAcerto pedido() const;

    // The payment line in the grid's two other layouts, from the screen's fields:
    // 35 columns rebuilt around one line, or 30 columns that gain a line per call.
    // No flow of the screen uses them; the save reads the 37-column layout only.
    void AJUSTAR_GRIDDADOS();
    void AJUSTAR_GRIDDADOSantg();
    void CARREGAR_GRIDDADOS();
    void CARREGAR_GRIDDADOSantg();
    int mNR_PARCELA = 0; // running number of those lines

protected:
    void showEvent(QShowEvent *e) override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void BTSALVAR_Click() override;

private:
    // Modes and layout.
    void CMBOPCAO_Click();
    // The method's lists and fields (mode "SEL"); the operation list is kept when
    // the user has just chosen in it.
    void mostrarMetodo(bool recarregarOperacoes = true);
    // Columns 0 to 9 of a detail line, the same in both detail layouts; false for a
    // currency line, which takes no number.
    bool linhaComum(QStringList &celulas);
    void MOSTRAR_GRID();
    void AJUSTAR_GRIDS();
    void aplicarGrupo();
    void VERIFICA_POSICAO();
    void CONCLUIR_ACERTO();
    void mostrarMeios(bool mostrar);
    void escolherSubconsulta();
    void chaveDaParte();

    // Party and lists.
    void CMBRAZAOSOCIAL_Click();
    void limparParte();
    void SELECIONAR_ACERTO();
    void AJUSTAR_GRIDCREDITO();
    void AJUSTAR_GRIDDEBITO();
    void CARREGAR_GRIDCREDITO(const std::vector<acerto::PendenciaLista> &linhas);
    void CARREGAR_GRIDDEBITO(const std::vector<acerto::PendenciaLista> &linhas);
    void GRIDCREDITO_Click();
    void GridDebito_Click();
    void marcar(ui::Grade *grade, bool credito);
    void CARREGAR_GRIDACERTO(const std::vector<acerto::AcertoLista> &linhas);
    void CARREGAR_GRIDRELACERTO(const std::vector<acerto::ItemAcertoLista> &linhas);
    void CMBCONSULTA_Click();
    void AJUSTAR_GRIDCONSULTA();
    void CARREGAR_GRIDCONSULTA();

    // The payment.
    void escolherMetodo(const QString &metodo);
    // The financing screen, as the list loading hands it over; the layout hands it more.
    void abrirFinanciamento();
    void carregarContas();
    void BTANULA_Click();
    void CMBOPERACAOFI_Click();
    void CMBCONTA_Click();
    void CMBADM_Click();
    void CMBTIPOCREDITO_Click();
    // The credit inputs: the authorisation, the instalment kind, the count; a group
    // without a value stays as it is.
    void mostrarCredito(std::optional<bool> autoriza, std::optional<bool> parcelado, std::optional<bool> parcela);
    void CMBPARCELADO_Click();
    void CMBPARCELA_Click();
    void CALCULAR_ACERTO_ATUAL();
    void TXTVALOR_LostFocus();
    void TxtTroco_LostFocus();
    void abrirCheque();
    void CARREGAR_GRIDCHTERCEIRO();
    void GRIDCHEQUE_Click();
    void limparCheque();
    void BTINCLUIR_Click();
    void BTACERTAR_Click();
    void BtConcluir_Click();
    void CARREGAR_GRIFIN01(const acerto::ItemPagamento &item);
    acerto::ItemPagamento itemDaTela() const;

    QString moedaPadrao_;
    // The amounts of the current settlement (LblVlAcerto, LBLPAGO, LBLSALDO).
    texto::Dinheiro mVALOR_ACERTO;
    texto::Dinheiro mTOTAL_PAGO;
    texto::Dinheiro SALDO_ACERTO;       // what is still to pay
    std::optional<texto::Dinheiro> mVALOR_INFORMADO;
    texto::Dinheiro mTROCO;
    texto::Dinheiro mTROCO_DEVOLVIDO;
    std::optional<texto::Dinheiro> mVALOR_PAGO;
    std::optional<acerto::ContaCartao> contaCartao_;
    std::optional<acerto::ItemPagamento> pagamento_;
    // The value the last save wrote last (the remainder's, or its last payment's); the
    // payment row shows it under "VALOR PAGTO", 0 before the first save.
    texto::Dinheiro mVALOR_ITEM;
    QDate dataCheque_;                  // due date of the cheque taken
    QString enderecoCheque_;
    bool chequeCapturado_ = false;      // the received cheque's capture ran for this payment
    std::optional<tesouraria::ChequeRecebido> chequeRecebido_; // what the save is to record of it
    bool creditoComAcertos_ = false;    // GRIDCREDITO lists settlements (consultation)
    DadosFinanciamento financiamento_;  // what the financing screen was handed last
};

// Opens the account settlement modally (main menu, control panels' "ACERTO").
void abrirFinanceiroFrmAcerto(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);

} // namespace arv::lancamentos
