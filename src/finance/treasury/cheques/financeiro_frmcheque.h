#pragma once

#include "finance/treasury/cheques/cheques_dados.h"
#include "finance/treasury/cheques/tela_controle.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arv::ui {
class Grade;
}

namespace arv::tesouraria {

// The cheque control: chequebooks of the company's current accounts registered
// sheet by sheet, cheques listed with their settlement and payee, one cheque shown
// in detail and stopped. Opened as the general, received or issued cheque control.
class FINANCEIRO_FRMCHEQUE final : public TelaControle {
    Q_OBJECT

public:
    // titulo: "CONTROLE CHEQUE", "CONTROLE CHEQUE-RECEBIDO" or "CONTROLE CHEQUE-EMITIDO".
    FINANCEIRO_FRMCHEQUE(const db::Sessao &sessao, const QString &titulo, QWidget *pai = nullptr);

    QPushButton *const BTRELATORIOS;
    QPushButton *const btdevcheque;
    QPushButton *const btcancelch;

    // "Pesquisar"
    QGroupBox *const FRAPESQUISAR;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QRadioButton *const OPTCCATIVA;
    QRadioButton *const OPTCCENCERRADA;
    QRadioButton *const OPTCCTODAS;
    QComboBox *const CMBCTACORRENTE;
    QGroupBox *const FRAESPECIE_CTA;
    QRadioButton *const OPTPESSOA_JURIDICA;
    QRadioButton *const OPTPESSOA_FISICA;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLNOMECTA_CORRENTE;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLFANTASIABCO;
    QGroupBox *const FRAPESQUISA_CHEQUE;
    QGroupBox *const FRACONTROLE;
    QLineEdit *const TXTNRCHEQUE;
    QGroupBox *const FRALANCA_CHEQUE;
    QLineEdit *const TXTPRIMEIRO;
    QComboBox *const CMBQTDE;
    QComboBox *const CMBSITUACAOCHQ;

    // "Conta Corrente": the current account's bank and cheque account.
    QGroupBox *const FRAOPFI_CtaCC;
    QLabel *const LBLCC_CHQ;
    QLabel *const LBLTITULAR_CONTA;
    QLabel *const LBLCTACHQ;
    QLabel *const LBLNR_COMP;
    QLabel *const LBLNR_BCO;
    QLabel *const LBLESPECIE_CONTA;
    QLabel *const LBLMCPFCNPJ;
    QLabel *const LBLCPFCNPJ;
    QLabel *const LBLCLIDESDE;
    QGroupBox *const FRAOPFI_CtaCC_CONTA;
    QLabel *const LBLNOME_BCO;
    QLabel *const LBLINSTFINANCEIRA;
    QLabel *const LBLcBCO;
    QLabel *const LBLAGBCO;
    QLabel *const LBLFONEBCO;
    QLabel *const LBLGERENTEBCO;
    QLabel *const LBLENDERECOBCO;

    // "Conta Cheque": the cheque chosen in the list.
    QGroupBox *const FRACTACHEQUE;
    QLabel *const LBLIDcheque;
    QLabel *const LBLNR_CHQ;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLvCHQ;
    QLabel *const LBLDT_VCTO;
    QLabel *const LBLDT_ACHQ;
    QLabel *const LBLDT_EM;
    QLabel *const LBLSTATUS;
    QGroupBox *const FRACTACHEQUE_BAIXA;
    QLabel *const LBLNR_BAIXA;
    QLabel *const LBLCTRL;
    QLabel *const LBLNR_CTRL;
    QLabel *const LBLFAVORECIDO;
    QLabel *const LBLDT_PAGO;

    ui::Grade *const Gridcheque;

    // The current account chosen in the account selector; the account the list is narrowed to.
    std::optional<qint32> LBLcCTA;
    // Status the save or the stop writes; empty when it sets none.
    std::optional<qint32> LBLSPS_NEW;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTSALVAR_Click() override;
    void ajustarLista() override { AJUSTAR_GRIDCHEQUE(); }
    Listagem lerLista(std::optional<qint64> numero) override;

private:
    void AJUSTAR_GRIDCHEQUE();
    void Gridcheque_Click();
    void CMBTIPO_CONTA_Click();
    void CARREGAR_CONTACORRENTE();
    void CMBCTACORRENTE_Click();
    void MOSTRAR_DETALHE_CCORENTE(qint32 cCTA);
    void mostrarContaDoCheque(std::optional<qint32> cCTA);
    void voltarEscolhaConta();
    void ATUALIZAR_STATUS_ARVENTIS();
    void btcancelch_Click();

    std::optional<ContaCorrenteCheque> contaEscolhida_;
    std::optional<qint32> chequeEscolhido_;
};

// Opens the cheque control modally as its openers do: the general kind.
void abrirFinanceiroFrmCheque(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
