#pragma once

#include "core/ui/tela.h"
#include "finance/ledger/cheque_captura.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::tesouraria {

// The cheque capture: a client's cheque received ("RECEBER") with its issuer's
// account, or one of the company's own cheques paying an XML instalment ("PAGTO").
// The opener hands its request in and reads the confirmed cheque back.
class FINANCEIRO_SUBFRMCHEQUE final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_SUBFRMCHEQUE(const db::Sessao &sessao, PedidoCheque pedido, QWidget *pai = nullptr);

    // Loads the screen as its openers find it: the start pass, then the request's mode.
    void iniciar();

    // The cheque recorded by the last confirm; empty until one is.
    const std::optional<ChequeCapturado> &resultado() const { return resultado_; }

    // The opener's title is the one handed over last: a screen opened next with
    // nothing handed over finds it. An opener that hands none leaves the last one.
    QString tituloRecebido() const override { return pedido_.origem; }

    QTabWidget *const TABGERAL;

    // "Receber Cheque"
    QGroupBox *const FRADADOSCOBR;
    QGroupBox *const FRAMANUAL;
    QGroupBox *const FRACMC7;
    QLineEdit *const TXTC1;
    QLineEdit *const TXTC2;
    QLineEdit *const TXTC3;
    QComboBox *const CMBBANCO;
    QLineEdit *const TXTAGENCIA;
    QLineEdit *const TXTCONTA;
    QLineEdit *const TXTNRCHEQUE;
    QLineEdit *const TXTSERIE;
    ui::CaixaMascara *const MSKCTADESDE;
    QLineEdit *const TXTCOMP;
    QLineEdit *const TXTTITULAR;
    QLineEdit *const TXTVALOR;
    ui::CaixaMascara *const MSKVENCIMENTO;
    QGroupBox *const FRATIPO;
    QRadioButton *const OPTF;
    QRadioButton *const OPTJ;
    QGroupBox *const FRAFISICA;
    ui::CaixaMascara *const MSKCPF;
    QLineEdit *const TXTRG;
    QGroupBox *const FRAJURIDICA;
    ui::CaixaMascara *const MSKCNPJ;
    QGroupBox *const FRAEMISSAO_RECEBER;
    QRadioButton *const OPTPROPRIA;
    QRadioButton *const OPTTER;
    QGroupBox *const FRATEL;
    QLineEdit *const TXTDDD;
    ui::CaixaMascara *const MSKFONE;
    QCheckBox *const CHKSERASA;
    QCheckBox *const CHKAC;
    QGroupBox *const FRADATANASC;
    ui::CaixaMascara *const MSKNASCIMENTO;
    QCheckBox *const CHKEND;
    QGroupBox *const FRAENDCLI;
    QLineEdit *const TXTENDCLI;

    // "Pagamento Cheque"
    QGroupBox *const FRAPAGAMENTO;
    QGroupBox *const FRAEMISSAO;
    QRadioButton *const OPT_PAGTO_CHQ_PROPRIO;
    QRadioButton *const OPT_PAGTO_CHQ_TERCEIRO;
    QGroupBox *const FRAOPFI_CtaCC_CHQ_PROPRIO;
    QComboBox *const CMBCONTA_CORRENTE;
    QLineEdit *const TXTNRCHQ;
    QGroupBox *const FRAPAGAMENTO_DADOS;
    QLabel *const LBLVNRXML;
    QLabel *const LBLnDup;
    QLabel *const LBLvLIQUIDO;
    QLabel *const LBLdVenc;
    QLabel *const LBLvDUPLICATA;
    QLabel *const LBLITEM;
    QLabel *const LBLNR_PAR;
    QLabel *const LBLDT_VENCTO;
    QLabel *const LBLfOpfi;
    QLabel *const LBLOPFI;

    QPushButton *const BtConfirmar;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTLIMPAR;
    QPushButton *const BtSair;

    // Bank number of the chosen bank, and the issuer's account found by the lookup.
    std::optional<qint32> LBLNRBANCO;
    std::optional<qint32> LBLNRCADCTACHEQUE;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    std::optional<ui::Inconsistencia> consistirRecebimento();
    std::optional<ui::Inconsistencia> consistirPagamento();
    std::optional<ui::Inconsistencia> falha(const QString &texto, QWidget *controle);

    void BtConfirmar_Click();
    void CMBBANCO_Click();
    void MOSTRAR_CLIENTE();
    void OPTF_Click();
    void OPTJ_Click();
    void OPTPROPRIA_Click();
    void OPTTER_Click();
    void CHKDATANASC_Click(QCheckBox *caixa);
    void CHKEND_Click();
    void OPT_PAGTO_CHQ_PROPRIO_Click();
    void CARREGAR_CONTACORRENTE();
    void mostrarParcela();
    void mostrarPedido();
    void gravarRecebimento();
    void gravarPagamento();

    PedidoCheque pedido_;
    std::optional<ChequeCapturado> resultado_;
};

// Opens FINANCEIRO_SUBFRMCHEQUE modally for the request. The cheque confirmed, or
// nothing when the user left without confirming.
std::optional<ChequeCapturado> capturarCheque(const db::Sessao &sessao, const PedidoCheque &pedido,
                                              QWidget *pai = nullptr);

} // namespace arv::tesouraria
