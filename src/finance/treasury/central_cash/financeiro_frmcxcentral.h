#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/tela.h"

#include <QDate>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::tesouraria {

struct FiltroDataCofre;

// The central cash: money drawn from a bank account into the company vault, money
// taken from the vault to an operator cash or deposited in a bank account, the
// vault's balances by kind of money, and queries of what the vault holds and of
// the cash pick-ups.
class FINANCEIRO_FRMCXCENTRAL final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCXCENTRAL(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCXCENTRAL() override;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    // The working area of every mode but the start.
    QWidget *const TABGERAL;

    // The vault, its balances and the kind and option selectors.
    QGroupBox *const FRACOFRE;
    QComboBox *const CMBCXCENTRAL;
    QGroupBox *const FRASALDO;
    QLabel *const LBLSALDOATUAL;
    QLabel *const LBLDINHEIRO;
    QLabel *const LBLCHEQUE;
    QLabel *const LBLCARTAO;
    QLabel *const LBLVALE;
    QGroupBox *const FRAOPCAO1;
    QComboBox *const CMBTIPO;
    QComboBox *const CMBOPCAO;
    QComboBox *const CMBOPSEL;
    QLineEdit *const TXTNR;

    // Date filter of the vault statement and of the pick-up list.
    QGroupBox *const FRAFILTRODATA;
    QComboBox *const CMBDATA;
    ui::CaixaMascara *const MSKDATA;
    ui::CaixaMascara *const MSKDATAINICIO;
    ui::CaixaMascara *const MSKDATAFIM;
    QLabel *const LBLDATA;
    QLabel *const LBLHORA;
    QLabel *const LBLINICIO;
    QLabel *const LBLFIM;

    // Money from a bank account into the vault.
    QGroupBox *const FRASAQUE;
    QLineEdit *const TXTVALORSAQUE;
    QComboBox *const CMBCCORRENTE;
    ui::CaixaMascara *const MSKDATASAQUE;
    QGroupBox *const FRACHEQUE;
    QLineEdit *const TXTNRCHEQUE;

    // Money to an operator cash.
    QGroupBox *const FRATRANSFCAIXA;
    QComboBox *const CMBOPERACAO;
    QComboBox *const CMBCTAINTER;
    QLineEdit *const TXTVLTRANSF;
    ui::CaixaMascara *const MSKDATATRCX;
    QLabel *const LBLNROP;

    // A manager's withdrawal from the vault.
    QGroupBox *const FRAGERENTE;
    QComboBox *const CMBOPERACAO1;
    QLineEdit *const TXTDOCUMENTO;
    QLineEdit *const TXTVLSAQUE;
    QLabel *const LBLDATASAQUE;

    // Money into a bank account.
    QGroupBox *const FRADADOS;
    QLineEdit *const TxtVlPago;
    QComboBox *const CMBCONTA;
    ui::CaixaMascara *const MSKDATAPAGO;

    // Cash check of the maintenance view.
    QGroupBox *const FRACONFERENCIA;
    QLineEdit *const TXTDINHEIRO;
    QLineEdit *const TXTCHEQUE;
    QLineEdit *const TXTCARTAO;
    QLineEdit *const TXTVALE;

    // The items an exit can take, and the query grid.
    QGroupBox *const FRADADOSCOFRE;
    ui::Grade *const GRIDMOVIMENTO;
    ui::Grade *const GRIDCOFRE;

    QPushButton *const BtLocal;

    // Public layouts of the grids.
    void AJUSTAR_GRIDCOFRE();
    void AJUSTAR_GRIDMOVIMENTO();

    // The cheque clicked in the vault's items; empty until one is.
    std::optional<qint32> mNR_FATURA_SEL;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;
    void salvar();

private:
    void montar();
    void ligarEventos();

    void CMBCXCENTRAL_Click();
    void CMBTIPO_Click();
    void CMBOPCAO_Click();
    void CMBOPSEL_Click();
    void CMBCTAINTER_Click();
    void CMBOPERACAO_Click();
    void CMBOPERACAO1_Click();
    void CMBDATA_Click();
    void BtLocal_Click();
    void GRIDMOVIMENTO_Click();
    void MOSTRAR_VALORES();
    void CARREGAR_GRIDCONSULTA();
    void CARREGAR_GRIDSANGRIA();
    void CARREGAR_GRIDMOVIMENTO();
    // Stamps the query's date and time labels; the date stamped.
    QDate carimbarConsulta();
    void mostrarFiltroData(const QStringList &tipos);
    FiltroDataCofre filtroData() const;
    QString acao() const;
    QString cofre() const;

    texto::Dinheiro mSALDO_ATUAL, mSALDO_DINHEIRO, mSALDO_CHEQUE, mSALDO_CARTAO, mSALDO_VALE;
};

// Opens the central cash modally, as the main menu's "CX CENTRAL" and the account
// screen's "CENTRAL" do; nothing is handed over and nothing comes back.
void abrirFinanceiroFrmCxCentral(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
