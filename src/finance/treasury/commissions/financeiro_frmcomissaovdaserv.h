#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace arv::partes {
class PainelParte;
}
namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::tesouraria {

// "COMISSAO": pays an employee's emitted commissions as one expense with its bill
// and link, at once or later, closes the commissions and prints the receipt. The
// kinds "BOLETOS" (an expense shown from its bill and altered) and "BANCARIA" (a
// bank expense) share the payment part.
class FINANCEIRO_FRMCOMISSAOVDASERV final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCOMISSAOVDASERV(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai = nullptr);

    // Loads the screen as its opener finds it: mode "INICIAR".
    void iniciar();

    // Selection frame
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QComboBox *const CMBFILTROBOLETO;   // the bill filter of "BOLETOS"
    QLabel *const LBLBANCO;             // the bank of "BANCARIA"
    QLabel *const LBLMNR_DESPESA;
    QLineEdit *const TXTNR_DESPESA;
    partes::PainelParte *const PAINEL;  // the employee (party type "FUNCIONARIO")

    // The list
    ui::Grade *const GridComissao;
    QLabel *const LblVlCom;
    QLabel *const Lblvlcomissao;

    // The payment part that the option "PAGAMENTO" shows
    QWidget *const FRAPAGAMENTO;
    QGroupBox *const FRAOPERACAO;       // "PAGAMENTO" (objectName FRAOPERAÇÃO)
    QComboBox *const CMBTIPOOPERACAOFI;
    QComboBox *const CMBFORMAOPERACAOFI;
    QComboBox *const CMBOPERACAOFI;
    ui::CaixaMascara *const MSKVENCIMENTO;
    QGroupBox *const FRAVALORDESPESA;
    QLineEdit *const TxtVlDespesa;
    QLabel *const LBLSIGLA;
    QGroupBox *const FRAESTATISTICA;
    QComboBox *const CmbTpDespesa;
    QPushButton *const BTDESPCOD;
    QLabel *const LBLTIPODESPESA;
    QLabel *const LBLCODIGOCCUSTO;
    QLabel *const LBLCCUSTO;
    QLabel *const LBLCODIGOGASTO;
    QLabel *const LBLGASTO;
    QGroupBox *const FRATELAPAG;
    QRadioButton *const OPTSIM;
    QRadioButton *const OPTNAO;         // objectName OPTNÃO
    QGroupBox *const FRADINHEIRO;
    QLineEdit *const TxtVLDADO;
    QLabel *const LblTroco;
    QLineEdit *const TxtTroco;
    QLabel *const LBLVLPAGO;
    QGroupBox *const FRACHEQUE;
    QLabel *const LBLMCONTA;
    QComboBox *const CMBCONTA;
    QLabel *const LBLFANTASIABANCO;
    QLabel *const LBLNROP;
    QLabel *const LBLMNRCHEQUE;
    QLineEdit *const TXTNRCHEQUE;
    QLabel *const LBLMDTPAG;
    ui::CaixaMascara *const MSKDATAPAGO;
    QGroupBox *const FRADOCUMENTO;
    QLineEdit *const TXTDOCUMENTO;
    QLabel *const LblNrDoc;
    QLineEdit *const TXTNRDOC;
    QLabel *const LBLDATA;
    ui::CaixaMascara *const MaskDtDoc;
    QGroupBox *const FRAOBS;
    QLineEdit *const TXTOBS;

    QPushButton *const BtConcluir;
    QPushButton *const BtSalvar;
    QPushButton *const BTCancel;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // The party summary and the expense the screen holds (the old hidden labels).
    QString LBLCODIGORAZAO;             // the chosen employee's code CF
    QString LBLCRS, LBLESPECIE, LBLTIPORAZAO_RESUMO, LBLRAZAOSOCIAL_RESUMO;
    QString OPERACAO_FI;                // the means word last chosen
    QDate MSKDT_EM;

    // The rows of the list and their marks.
    int quantidadeMarcada() const { return QTDE_MARCADA; }

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;

private:
    void ligarEventos();
    void guardarEm(int procedimento, const char *nome, void (FINANCEIRO_FRMCOMISSAOVDASERV::*acao)());

    // Selection
    void CMBOPCAO_Click();
    void opcoesDoTipo();
    void escolherFuncionario();

    // The commission list
    void SELECIONAR_COMISSAO();
    void selecionarComissao();
    void AJUSTA_GRIDCOMISSAO();
    void CARREGA_GRIDCOMISSAO(const std::vector<comissao::Comissao> &lista);
    void GridComissao_Click();
    bool marcarLinha(int linha); // true: marked; false: unmarked
    void BtConcluir_Click();

    // Payment means
    void CMBFORMAOPERACAOFI_Click();
    void CMBOPERACAOFI_Click();
    void meioDigitado();
    void formaDigitada();
    void OPTNAO_Click();
    void OPTSIM_Click();
    void caixaDaMesa();
    void carregarContas(const QStringList &contas);
    void CMBCONTA_Click();
    void TXTVLDADO_LostFocus();
    void TxtTroco_LostFocus();
    void despesaMudada();
    void MSKVENCIMENTO_LostFocus();

    // Save and receipt
    void BtSalvar_Click();
    comissao::PedidoPagamento pedido() const;
    void IMPRESSAO(qint32 cCUARV);
    void abrirPagamentoDireto(qint32 nrDespesa);

    // Expense lookup and classification
    void AJUSTA_GRIDBOLETOS();
    void carregarBoletos();
    void MOSTRAR_DADOS_DESPESA();
    void consultarPorNumero();
    void mostrarDespesa(bool peloBoleto);
    void buscasClassificacao();
    void CARREGAR_DESPCOD();
    void CmbTpDespesa_Click();
    void BTDESPCOD_Click();

    QString moedaPadrao_;
    std::vector<qint32> idsLinhas_;     // the key of each list row
    std::vector<qint32> duplicatasLinhas_; // the bill of each bill-list row
    comissao::Dinheiro vTOTAL_LISTA;
    comissao::Dinheiro vTOTAL_MARCADO;
    int QTDE_MARCADA = 0;
    comissao::Dinheiro gTROCO_MAXIMO;
    // The expense value the amount paid was worked out for.
    comissao::Dinheiro despesaDoPago_;
    // The amount handed it was worked out for.
    comissao::Dinheiro dadoDoPago_;
    bool alterando_ = false;            // a shown expense is being altered
    bool excluindo_ = false;
    bool formaEditada_ = false;         // a payment form typed since the box was last left
    bool caixaConfirmado_ = false;      // the cash-desk road's cashier and session
    QString contaCaixa_;
};

void abrirFinanceiroFrmComissaoVdaServ(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);

} // namespace arv::tesouraria
