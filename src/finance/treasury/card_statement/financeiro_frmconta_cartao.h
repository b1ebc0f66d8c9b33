#pragma once

#include "core/ui/tela.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::tesouraria {

// The card statement: on the pay side (action "DESPESA", mode "PAGAR") a company card
// and a task, its open movements ("MANUTENÇÃO") or its pending bills ("PENDENCIAS");
// a bill clicked in the list is paid with the card ("PAGAR", mode "PAGTO"), at once or
// in instalments, with or without interest. On the receive side (action "RECEITA",
// mode "RECEBER") a card administrator and a task of its account.
class FINANCEIRO_FRMCONTA_CARTAO final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCONTA_CARTAO(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCONTA_CARTAO() override;

    // Pages of TABGERAL.
    enum Pagina { TipoPagamento, Cartao, Pagamento };

    QString LBLFORMULARIO = QStringLiteral("CONTA CARTAO");

    // ---- action frame and cascade ----
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLSELECAO;
    QLabel *const LBLOPCAO;      // caption of the option: "CARTAO CREDITO" or "ADMINISTRADORA"
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QLabel *const LBLSELOPCAO;   // caption of the task list
    QComboBox *const CMBSELOPCAO;
    QComboBox *const CMBESCOLHA;

    // ---- the tab set ----
    QTabWidget *const TABGERAL;
    QGroupBox *const FRATIPOPAG;
    QLabel *const LBLTIPOPAGTO;
    ui::Grade *const GRIDPARCELA;
    QGroupBox *const FRAADM;
    ui::CaixaMascara *const MSKEMISSAO;
    QLabel *const LBLAD;
    QLabel *const LBLCODAD;
    QLabel *const LBLNRCARTAO;
    QLabel *const LBLTITULAR;
    QLabel *const LBLDIA;
    QLabel *const LBLVLPAGO;
    QLabel *const LBLDUPLICATA;
    QLabel *const LBLORPAG;
    QGroupBox *const FRAPAGTO;
    QComboBox *const CMBMES;
    QComboBox *const CMBANO;
    ui::CaixaMascara *const MSKVENCIMENTO;
    QLabel *const LBLMJUROS;
    QComboBox *const CMBJUROS;
    QGroupBox *const FRAJUROS;
    QLabel *const LBLMTAXA;
    QLineEdit *const TXTTAXA;
    QLabel *const LBLMTAC;
    QLineEdit *const TXTTAC;
    QLabel *const LBLMPARCELA;
    QComboBox *const CMBPARCELA;
    QLabel *const LBLMVLPARCELA;
    QLabel *const LBLVLPARCELA;

    // ---- the list and the buttons ----
    ui::Grade *const GRIDDADOS;
    QPushButton *const BTPAGAR;
    QPushButton *BTSALVAR = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BtImp = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTSAIR = nullptr;

    // The two layouts of the list and their loads.
    void AJUSTAR_GRIDDADOS();
    void AJUSTAR_GRIDDUPLICATA();
    void CARREGAR_GRIDDADOS();
    void CARREGAR_GRIDDUPLICATA();

    // Working values of the payment.
    QString MES_PGTO;
    QString ANO_PGTO;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;

private:
    void montar();
    void ligarEventos();

    void CMBOPCAO_Click();
    void CMBSELOPCAO_Click();
    void CMBESCOLHA_Click();
    void CMBANO_Click();
    void CMBMES_Click();
    void CMBJUROS_Click();
    void CMBPARCELA_Click();
    // The instalment value of the count chosen, from the boxes as they stand.
    void mostrarParcela();
    void GRIDDADOS_Click();
    void BTPAGAR_Click();
    void CALCULAR_VENCIMENTO();
    void CONVERTE_MES();

    bool aVista() const;

    const QString moedaPadrao_;
    // The list holds pending bills (rows may be paid) rather than movements.
    bool listaDuplicatas_ = false;
    int diaPagamento_ = 0;
};

// Opens the card statement modally, as the operations panel's "ContaCartao" does.
void abrirFinanceiroFrmContaCartao(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);

} // namespace arv::tesouraria
