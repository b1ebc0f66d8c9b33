#pragma once

#include "core/ui/tela.h"
#include "finance/ledger/cartoes_dados.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::db {
class Linha;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
}

namespace arv::cadastros {

// One screen, two registries: the company's credit cards that pay expenses
// (FINANCEIRO_FRMCADASTRO_DESPESA_CARTAOCREDITO) and the card receivable accounts
// into which administrators pay the card sales (FINANCEIRO_FRMCADASTRO_RECEITA_CARTAOCREDITO).
// Each card belongs to a holder account, picked from the open current accounts
// while the card is included. Controls that only one variant has are null in the other.
class FINANCEIRO_FRMCADASTRO_CARTAOCREDITO final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCADASTRO_CARTAOCREDITO(VarianteCartao variante, const db::Sessao &sessao, QWidget *pai = nullptr);

    const VarianteCartao variante;

    // Steps of the variant: include, alter and delete, close.
    qint32 passoIncluir() const;
    qint32 passoAlterar() const;
    qint32 passoFechar() const;

    QGroupBox *const FRAOPCAO;
    QLabel *const rotuloSelecao; // LBLSELECAO
    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    QLabel *const LBLMNOME;
    QLineEdit *const TXTPESQUISA;
    QGroupBox *const FRACC;
    QRadioButton *const OPTJURIDICA;
    QRadioButton *const OPTFISICA; // company credit cards only
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;

    // Tab 0: the card.
    QGroupBox *const FRACONTACARTAO;
    QLabel *const LBLNR_RC;             // receivable accounts only
    QLineEdit *const TXTCARTAO_CREDITO; // company credit cards only
    QLineEdit *const TXTCONTA_CARTAO;   // receivable accounts only
    QComboBox *const CMBRECEBIVEIS;     // receivable accounts only
    QComboBox *const CMBADMINISTRADORA;
    QComboBox *const CMBBANDEIRA;
    QLineEdit *const TXTDIA;            // company credit cards only, as the four below
    QLineEdit *const TXTDIAB;
    QLineEdit *const TXTLIMITE_CREDITO;
    QLineEdit *const TXTTXJR_ROT;
    QLineEdit *const TXTPPGTO;
    QLineEdit *const TXTTX_FIN;         // receivable accounts only, as the six below
    QLineEdit *const TXTTX_CREDITO;
    QLineEdit *const TXTTX_DEBITO;
    QLineEdit *const TXTNR_MAQUINA;
    QLineEdit *const TXTNR_MAXPARC;
    QLineEdit *const TXTPRAZO_CREDITO;
    QLineEdit *const TXTPRAZO_DEBITO;

    // Tab 1: the holder account.
    QGroupBox *const FRABANCARIA;
    QLabel *const LBLcCTA;
    QLabel *const LBLCONTA;
    ui::CaixaMascara *const MSKABERTURABANCARIA;
    QLabel *const LBLTIPO_CONTA;
    QLabel *const LBLESPECIE_CONTA;
    QLabel *const LBLFANTASIA_BANCO;
    QLabel *const LBLNOME_BANCO;
    QLabel *const LBLNR_BCO;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLTELAGENCIA;
    QLabel *const LBLGERENTE;
    QLabel *const LBLENDERECO_AGENCIA;
    QGroupBox *const FRAMOEDA;
    QLabel *const LBLMOEDA_ORIGINAL; // company credit cards only
    QComboBox *const CMBMOEDA;       // receivable accounts only
    QLabel *const LBLTPMOEDA;
    QLabel *const LBLSIGLA;
    QGroupBox *const FRASTATUS;
    QLabel *const LBLSTATUS;
    QLabel *const LBLSPS;

    // Tab 2: the holder.
    QGroupBox *const FRARAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLMOSTRACPF;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLMOSTRARG;
    QLabel *const LBLIERG;
    QLabel *const LBLEMAIL;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;

    QPushButton *const BTFECHAR;

    // What the hidden labels carried.
    QString LBLNR_CCREDITO; // key of the company credit card shown
    QString LBLcAdmC;
    QString LBLtBand;
    QString LBLIDtRC;
    QString LBLIDtCTA;
    QString LBLIDeCTA;
    QString LBLIDtRS;
    QString LBLCRS;
    QString LBLcBCO;
    QString LBLcMO;
    QString LBLCLASSE;
    QString LBLSPS_NEW;

    // Key of the record shown: LBLNR_CCREDITO or the caption of LBLNR_RC.
    QString chaveRegistro() const;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    struct Definicao;
    const Definicao &d() const;

    void montarCartao();
    void montarConta();
    void montarTitular();
    void ligarTeclas();
    void definirChave(const QString &chave);
    QLineEdit *caixaNumero() const;
    QList<QLineEdit *> caixasCartao() const;

    void ATUALIZAR_STATUS_ARVENTIS();
    void AJUSTA_GRIDBANCARIA();
    void CARREGAR_GRIDCONTACORRENTE();
    void AJUSTAR_GRIDDADOS();
    void CARREGA_GRIDDADOS();
    void GRIDDADOS_Click();
    void TXTPESQUISA_KeyPress();
    void CMBADMINISTRADORA_Click();
    void CMBBANDEIRA_Click();
    void CMBRECEBIVEIS_Click();
    void MOSTRAR_CTABANCARIA();
    void MOSTRAR_REGISTRO();
    void mostrarConta(const std::optional<ContaLida> &conta, bool comDigito);
    void MOSTRAR_RAZAO();
    void MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    void MSKABERTURABANCARIA_LostFocus();
    void btexcluir_Click();
    void BTFECHAR_Click();
    bool perguntar(const QString &texto);
};

void abrirFinanceiroFrmCadastroDespesaCartaoCredito(const db::Sessao &sessao, QWidget *pai);
void abrirFinanceiroFrmCadastroReceitaCartaoCredito(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
