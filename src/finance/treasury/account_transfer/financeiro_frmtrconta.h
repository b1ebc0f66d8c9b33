#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include <QString>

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

namespace arv::tesouraria {

// The account transfer: money moved from a bank current account, an internal account
// or a safe to another, in cash or by cheque, for the steps "SAQUE C.CORRENTE",
// "DEPOSITO CAIXA" and "TRANSFERENCIA ENTRE C.C INTERNA", with both sides' balances
// brought up to date; and the list of the transfers recorded. Modes "INICIAR",
// "INFORMAR" (the step chosen: the transfer kind is asked) and "TRANSFERIR" (the
// issuer on "Tab 4", the recipient, date, amount and means on "Favorecido").
class FINANCEIRO_FRMTRCONTA final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMTRCONTA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMTRCONTA() override;

    // Pages of TABGERAL, in the order they stand.
    enum Pagina { Conta, Emitente, Favorecido, Valores, Tab3, Tab5, Tab6, Resultado, Informacao };

    QString LBLFORMULARIO = QStringLiteral("TRANSF.CONTA");

    // ---- Options and buttons ----------------------------------------------------
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO; // the transfer kind
    QLabel *const LBLOPCAO;    // its caption, shown with it
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QPushButton *const BtConfirma;
    QPushButton *BtImp = nullptr;
    QPushButton *BtAlterar = nullptr;
    QPushButton *BtSalvar = nullptr;
    QPushButton *BtExcluir = nullptr;
    QPushButton *BtCancelar = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BtSair = nullptr;

    // ---- "CONTA" ---------------------------------------------------------------
    QGroupBox *const FRAPESQUISA_CONTA;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QRadioButton *const OPTPESSOA_JURIDICA;
    QRadioButton *const OPTPESSOA_FISICA;
    QComboBox *const CMBTIPO_CONTA;
    QRadioButton *const OPTCCATIVA;
    QRadioButton *const OPTCCENCERRADA;
    QRadioButton *const OPTCCTODAS;
    QComboBox *const CMBNOME_CONTA;
    QGroupBox *const FRABANCO;
    QLabel *const LBLDATA; // the session date: the transfer's emission date
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;

    // ---- "Tab 4": the issuer ------------------------------------------------------
    QGroupBox *const FRAEMITENTE;
    QComboBox *const CmbEmitente;
    QLabel *const LBLMCTAEMIT;
    QComboBox *const CmbCtaEmit;
    QLabel *const LBLBANCO;
    QGroupBox *const FRAEXTRATOEMITE;
    QLabel *const LBLDISPONIVELEMITE;
    QLabel *const LBLSALDOATUALEMITE;

    // ---- "Favorecido": the recipient, date, amount and means ---------------------
    QGroupBox *const FRAACERTO;
    QGroupBox *const FRADIA;
    QRadioButton *const OPTDIAANTERIOR;
    QRadioButton *const OPTDIAATUAL;
    ui::CaixaMascara *const MSKDATAPAGO;
    QLineEdit *const MSKVALPAGO;
    QGroupBox *const FRAOPERACAO;
    QComboBox *const CmbOperacao;
    QLabel *const LBLDOC;
    QLineEdit *const TXTDOCTO;
    QLabel *const LBLCOMP;
    ui::CaixaMascara *const MSKDATACOMP;
    QLabel *const LBLFINALIDADE;
    QComboBox *const CMBFINALIDADE;
    QGroupBox *const FRADESTINARIO;
    QComboBox *const CMBDESTINATARIO;
    QLabel *const LBLMCTADEST;
    QComboBox *const CmbCtaDest;
    QLabel *const LBLBANCO2;
    QGroupBox *const FRAEXTRATODEST;
    QLabel *const LBLDISPONIVELDEST;
    QLabel *const LBLSALDOATUALDEST;

    // ---- "Resultado" and "Informação" -------------------------------------------
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QGroupBox *const FRADADOS;

    // The lists of transfers.
    void AJUSTAR_GRIDDADOS();
    void CARREGA_GRIDDADOS();

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_DADOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;

private:
    // Which side the pickers, the account lists and MOSTRAR_DADOS serve.
    enum class Lado { Nenhum, Emitente, Destinatario };

    void montar();
    void montarPaginas();
    void ligarEventos();

    void CMBOPCAO_Click();
    void CmbEmitente_Click();
    void CMBDESTINATARIO_Click();
    void CmbCtaEmit_Click();
    void CmbCtaDest_Click();
    void CmbOperacao_Click();
    void OPTDIA_Click();
    void BtConfirma_Click();
    void CARREGAR_CONTACORRENTE();
    void CARREGAR_CONTA_INTERNA();
    void CARREGAR_CONTA_COFRE();

    // A picker: the side's account list reloaded for its kind and the step.
    void escolherTipo(Lado lado);
    // An account chosen on a side: its bank's name and its statement.
    void contaEscolhida(Lado lado);
    // The account list a state option asks for, for the side being chosen.
    void recarregarLado();
    QComboBox *contasDoLado() const;
    transferencia::Transferencia transferencia() const;
    // Records a confirmation's failure under the writer that was running.
    void registrarFalha(transferencia::Passo passo, const std::exception_ptr &falha);
    transferencia::Situacao situacao() const;

    Lado mLado = Lado::Nenhum;
    // After a confirmation the screen starts again on the list.
    bool mMostrarResultado = false;
};

// Opens the account transfer modally, as the current-account screen's "&Transf." does;
// nothing is handed over and nothing comes back.
void abrirFinanceiroFrmTrConta(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
