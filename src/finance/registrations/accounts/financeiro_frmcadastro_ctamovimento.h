/*
 * Declares an entry window for accounts that have a bank, a holder and cheque and duplicata
 * contracts. It builds on ui::Tela, and the protected overrides supply what is specific to this
 * screen: clearing, loading, showing and checking. The widgets are public members whose pointers
 * are fixed at construction, while the codes that belong to the choices sit beside them as plain
 * strings. The holder's codes are the exception: they are references into strings that PAINEL
 * keeps, so the window and the panel work on the same values.
 */
#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/painel_parte.h"

// Forward declarations are enough for these classes because the header holds only pointers to
// them. The base class and the types whose full definition is wanted come from the includes above,
// and a source file that calls a method on one of these widgets must include its header itself.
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
}

namespace arv::cadastros {

// Movement accounts: bank, savings, investment, card and internal accounts.
class FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // The pointers are const, so each one must be set in the constructor's initialiser list and
    // cannot be aimed at another widget later; the widget itself can still be changed. Members are
    // initialised in the order in which they are declared here, whatever order the list uses, so a
    // member that reads another must stay below it.
    QLabel *const LBLAJUDA;
    QComboBox *const CMBOPCAO;
    ui::QuadroBusca *const FRAGRID;
    QGroupBox *const FRACC;
    QRadioButton *const OPTJURIDICA;
    QRadioButton *const OPTFISICA;
    QLineEdit *const TXTPESQUISA;
    QRadioButton *const OPTQQPARTE;
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRABANCARIA;
    QLineEdit *const TXTCONTA;
    QLineEdit *const TXTDV_CTA;
    ui::CaixaMascara *const MSKABERTURABANCARIA;
    QGroupBox *const FRASTATUS;
    QLabel *const LBLSPS;
    QLabel *const LBLSTATUS;
    QGroupBox *const FRAMOEDA;
    QComboBox *const CMBMOEDA;
    QLabel *const LBLTPMOEDA;
    QLabel *const LBLSIGLA;
    QGroupBox *const FRABANCO;
    QComboBox *const CMBBANCO_AGENCIA;
    QLabel *const LBLBANCO;
    QLabel *const LBLNR_BCO;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLGERENTE;
    QLabel *const LBLENDERECO_AGENCIA;
    QLabel *const LBLTELAGENCIA;
    QTabWidget *const TABCONTA;
    QGroupBox *const FRACREDITO;
    QLineEdit *const TXTLIMITE;
    QLineEdit *const TXTJUROS;
    QGroupBox *const FRAPOUPANCA;
    QLineEdit *const TXTDIAPOUPANCA;
    QGroupBox *const FRAINVESTIMENTO;
    QGroupBox *const FRACARTAO_SEL;
    QGroupBox *const FRAOUTROS;
    QComboBox *const CMBOUTROS;
    QGroupBox *const FRACHEQUE;
    QRadioButton *const OPTCADCHSIM;
    QRadioButton *const OPTCADCHNAO;
    QGroupBox *const FRACONTRATOCH;
    ui::CaixaMascara *const MSKDTICH;
    ui::CaixaMascara *const MSKDTFCH;
    QLineEdit *const TXTLIMITECHEQUE;
    QLineEdit *const TXTJRDCHE;
    QLineEdit *const TXTSERVCH;
    QGroupBox *const FRADUPLICATA;
    QRadioButton *const OPTDUPLISIM;
    QRadioButton *const OPTDUPLINAO;
    QGroupBox *const FRACONTRATODUPLI;
    ui::CaixaMascara *const MSKDTIDUPLI;
    ui::CaixaMascara *const MSKDTFDUPLI;
    QLineEdit *const TXTLIMITEDUPLICATA;
    QLineEdit *const TXTJRDUPLI;
    QLineEdit *const TXTSERVDUPLI;
    QGroupBox *const FRARAZAOSOCIAL;
    // The holder: its type and name lists (in FRATITULAR) and the holder chosen.
    partes::PainelParte *const PAINEL;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLEMAIL;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;
    QGroupBox *const FRATITULAR;
    QComboBox *const CMBTIPO_CONTA;
    QComboBox *const CMBESPECIE_CONTA;
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QPushButton *const BTFECHAR;
    QPushButton *const BtConfirmar;
    // The menu a right click on the window's surface pops up ("CADASTRAR CAIXA ").
    QMenu *MNU_CADFICHA = nullptr;

    // What the hidden labels carried.
    QString LBLcCTA;
    QString LBLIDtCTA;
    QString LBLIDeCTA;
    // The holder's codes, kept by the panel.
    QString &LBLIDtRS;
    // A reference has to be bound in the initialiser list and cannot be rebound. Assigning to one
    // of these changes the panel's own string, with no copy to keep in step, and they must stay
    // below PAINEL, whose strings they name.
    QString &LBLCRS;
    QString &LBLIDcRS;
    QString &LBLCMZ;
    QString &LBLMATRIZ;
    QString LBLCLASSE;
    QString LBLcBCO;
    QString LBLcMO;
    QString LBLSPS_NEW;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    // An empty result means that the fields passed the check; otherwise the value describes what
    // is wrong.
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTAJUDA_Click() override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // Qt calls this before the watched object handles the event. Returning true stops the event
    // there, so events that are not meant to be swallowed must return false or go on to the base
    // class.
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void montarPesquisa();
    QWidget *montarConta();
    QWidget *montarBanco();
    QWidget *montarTitular();
    void definirRegrasDeTecla();
    void ligarEscolhas();
    void montarBotoes();
    void ATUALIZAR_STATUS_ARVENTIS();
    void AJUSTAR_GRIDDADOS();
    void CARREGA_GRIDDADOS();
    void GRIDDADOS_Click();
    void CMBOPCAO_Click();
    void CMBTIPO_CONTA_Click();
    void CMBESPECIE_CONTA_Click();
    // The holder list refilled for the kind now shown, the holder picked before dropped.
    void CMBTIPORAZAO_Click();
    void CMBBANCO_AGENCIA_Click();
    void CMBMOEDA_Click();
    void CMBOUTROS_Click();
    void MOSTRAR_RAZAO();
    // Empties the holder's name, type, address and documents.
    void limparTitular();
    void MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    void BtExcluir_Click();
    void BTFECHAR_Click();
    void MNU_CADCAIXA_Click();
    void LBLRAZAOSOCIAL_Click();
    // The check of a date or of the savings day as the cursor leaves it.
    void aoSair(QObject *caixa);
    void consistirDataAoSair(ui::CaixaMascara *caixa);
    void consistirDiaPoupanca();
    bool tipoBanco() const;
};

void abrirFinanceiroFrmCadastroCtaMovimento(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
