#pragma once

#include "core/ui/tela.h"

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

// The company credit-card screen: it identifies itself, lists the steps of its
// process and shows the card list with its headings. The card statement, the
// pending card expenses and the payment of a card invoice have their controls on
// the window but are not offered; nothing is read beyond the documentation and
// nothing is written.
class FINANCEIRO_FRMCARTAO_CREDITO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCARTAO_CREDITO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Loads the screen as its openers find it: mode "INICIAR".
    void iniciar();

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    ui::Grade *const GRIDDADOS;

    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSalvar;
    QPushButton *const BtImp;
    QPushButton *const BTPAGAR;
    QPushButton *const BTORPAG;
    QPushButton *const BTCONSULTAR;
    QPushButton *const BTGDUPLICATA;

    // The card functions' panels, kept hidden.
    QTabWidget *const TABGERAL;
    QGroupBox *const FRATIPOPAG;
    QLabel *const LBLTIPOPAGTO;
    QGroupBox *const FRAADM;
    QLabel *const LBLVLPAGO;
    QLabel *const LBLNRCARTAO;
    QLabel *const LBLAD;
    QLabel *const LBLCODAD;
    QLabel *const LBLDIA;
    QLabel *const LBLTITULAR;
    QLabel *const LBLDUPLICATA;
    QLabel *const LBLORPAG;
    ui::CaixaMascara *const MSKEMISSAO;
    QGroupBox *const FRAPAGTO;
    QComboBox *const CMBMES;
    QComboBox *const CMBANO;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBJUROS;
    ui::CaixaMascara *const MSKVENCIMENTO;
    QLabel *const LBLVLPARCELA;
    QGroupBox *const FRAJUROS;
    QLineEdit *const TXTTAXA;
    QLineEdit *const TXTTAC;

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;

private:
    void AJUSTAR_GRIDDADOS();
};

// Opens the card screen modally as the current-account screen and the payables
// panel do, handing it nothing.
void abrirFinanceiroFrmCartaoCredito(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
