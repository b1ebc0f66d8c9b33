#pragma once

#include "core/ui/tela.h"
#include "finance/ledger/cheque_captura.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::tesouraria {

// "CONTROLE DE CAIXA": the signed-in user works as the operator of a cash session
// on one of the company's cash registers. Opening (with the amounts brought into
// the drawer), the statement and balances, the cash entry, the pick-up of the
// older cash box to the vault, and the close: the operator counts the drawer by
// kind of money and the difference is posted (a surplus as a receivable, a
// shortage as a payable), the session archived and the register freed.
class FINANCEIRO_FRMCAIXA_INTERNO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCAIXA_INTERNO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Loads the screen as the menu opens it: the start mode.
    void iniciar();

    // Tabs of TABGERAL.
    enum Aba { AbaAbertura = 0, AbaSaldo = 1, AbaFechamento = 2, AbaMovimentacao = 3, AbaSangria = 4 };

    // Action panel and session header.
    QGroupBox *const FRAOPCAO;
    QLabel *const rotuloSelecao; // objectName "LBLSELECAO": shows Tela::LBLSELECAO
    QLabel *const LBLAJUDA;
    QGroupBox *const FRACAIXA;
    QLabel *const LBLNR_OPCXA;
    QLabel *const LBLOPERADOR;
    QLabel *const LBLNOME_CXA;
    QLabel *const LBLNR_CXA;
    QLabel *const LBLcCTA;
    QLabel *const LBLSTATUS;
    QLabel *const LBLSPS;

    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;

    // "Abertura"
    QGroupBox *const FRAABERTURA;
    QComboBox *const CMBNR_CXA;
    QLabel *const LBLDATAABERTURA;
    QLabel *const LBLHORAABERTURA;
    QLabel *const LBLNOMEOPABERTURA;
    QLabel *const LBLTIPO_CONTA;
    QLabel *const LBLNOME_CONTA;
    QLabel *const LBLNR_OPCX;
    QGroupBox *const FRAABERTURA_VALOR;
    QLineEdit *const TXTABERTURADH;
    QLineEdit *const TXTABERTURACH;
    QLineEdit *const TXTABERTURACC;
    QLineEdit *const TXTABERTURAVALE;
    QLabel *const LBLABERTURA;
    QGroupBox *const FRAABERTURA_AJUDA;
    QGroupBox *const FRAENTRADA;
    QComboBox *const CMBOPENTRADA;
    QGroupBox *const FRADINHEIRO;
    QLineEdit *const TXTENTRADA;
    QGroupBox *const FRACHEQUE;
    QLabel *const LBLTPCONTA;
    QLabel *const LBLPRACA;
    QLabel *const LBLTELCHEQUE;
    QLabel *const LBLCPFCNPJ;
    QLabel *const LBLTITULAR;
    QLabel *const LBLRG;
    QLabel *const LBLNRCHEQUE;
    QLabel *const LBLCONTACH;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLNRBCO;
    QLabel *const LBLFANTASIABANCO;
    QLabel *const LBLDTVENCCHEQUE;
    QLabel *const LBLVLECHEQUE;

    // "Saldo/Movimento"
    QGroupBox *const FRASALDO;
    ui::Grade *const GRIDCONSULTA;
    QLabel *const LBLDTSALDO;
    QLabel *const LBLTIMESALDO;
    QLabel *const LBLSALDO;
    QLabel *const LBLDINHEIRO;
    QLabel *const LBLCHEQUE;
    QLabel *const LBLCARTAO;
    QLabel *const LBLVALE;
    QLabel *const LBLANTERIOR;
    QLabel *const LBLANTERIORDH;
    QLabel *const LBLANTERIORCH;
    QLabel *const LBLANTERIORCC;
    QLabel *const LBLANTERIORVL;
    QLabel *const LBLTOTALENTRADA;
    QLabel *const LBLENTRADADH;
    QLabel *const LBLENTRADACH;
    QLabel *const LBLENTRADACARTAO;
    QLabel *const LBLENTRADAVL;
    QLabel *const LBLTOTALSAIDA;
    QLabel *const LBLSDINHEIRO;
    QLabel *const LBLSCHEQUE;
    QLabel *const LBLSCARTAO;
    QLabel *const LBLSVL;

    // "Fechamento do Caixa"
    QGroupBox *const FRAFECHAMENTO;
    QLabel *const LBLSALDOANTERIOR;
    QLabel *const LBLDHANTERIOR;
    QLabel *const LBLCHANTERIOR;
    QLabel *const LBLCARTAOANTERIOR;
    QLabel *const LBLVALEANTERIOR;
    QLabel *const LBLTOTENTRADA;
    QLabel *const LBLEDH;
    QLabel *const LBLECH;
    QLabel *const LBLECC;
    QLabel *const LBLEVALE;
    QLabel *const LBLTOTSAIDA;
    QLabel *const LBLSDH;
    QLabel *const LBLSCH;
    QLabel *const LBLSCC;
    QLabel *const LBLSVALE;
    QLabel *const LBLSALDOREAL;
    QLabel *const LBLDHREAL;
    QLabel *const LBLCHREAL;
    QLabel *const LBLCCREAL;
    QLabel *const LBLVLREAL;
    QLineEdit *const TXTDINHEIRO;
    QLineEdit *const TXTCHEQUE;
    QLineEdit *const TXTCARTAO;
    QLineEdit *const TXTVALE;
    QLabel *const LBLSALDOATUAL;
    QLabel *const LBLDIFERENCA;
    QLabel *const LBLDHACERTO;
    QLabel *const LBLCHACERTO;
    QLabel *const LBLCARTAOACERTO;
    QLabel *const LBLVALEACERTO;

    // "Movimentação"
    QGroupBox *const FRAMOVE;
    ui::Grade *const GRIDMOVE;
    QLabel *const LBLITENSELECIONADOS;

    // "Sangria"
    QGroupBox *const FRASANGRIA;
    QComboBox *const CmbOperacao;
    QComboBox *const CMBCXCENTRAL;      // the vault that receives the pick-up
    QLabel *const LBLDATAMOVIMENTO;
    QLabel *const LBLHORA;
    QGroupBox *const FRAENTRCAIXA;
    QGroupBox *const FRASELTODOS;
    QCheckBox *const CHKTODOS;
    QLabel *const LBLDISPONIVEL;
    QLineEdit *const TXTSANGRIA;
    ui::Grade *const GRIDSALDO;
    ui::Grade *const GRIDCOFRE;

    QPushButton *const BtSalvar;
    QPushButton *const BTOK;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // State of the screen.
    QString LBLSPS_NEW;
    std::optional<ContaOperador> conta;     // the operator's internal account
    std::optional<SessaoCaixa> sessaoCaixa; // the open cash session
    std::optional<CaixaFisico> caixaEscolhido; // the register chosen for an opening
    SaldoSessao saldo;                      // the session's figures, as last loaded
    Apuracao apuracao;                      // the count of a close
    PorEspecie acertos;                     // each kind's settlement as its last count left it
    std::optional<ChequeCapturado> chequeEntrada; // the cheque of a cash entry
    std::optional<qint32> vNR_SANGRIA;      // the pick-up the list shows

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;

private:
    std::optional<ui::Inconsistencia> recusar(const QString &texto, QWidget *controle);

    void MOSTRAR_CONTA_CAIXA();
    void CMBNR_CXA_Click();
    void AJUSTAR_GRIDCAIXACENTRAL();
    void AJUSTAR_GRIDCONSULTA();
    void CARREGAR_GRIDCONSULTA();
    void AJUSTAR_GRIDMOVE();
    void CARREGAR_GRIDMOVE();
    void MOSTRAR_VALORES();
    void ZERAR_CONTAGEM();
    // One kind's count: its amount from its box and its settlement against what
    // the session recorded. The cash box counts only on Enter or when left with an
    // amount, the other boxes at every change; a kind not counted adds nothing.
    void contar(Especie e, bool comTotal = true);
    // Every kind at once, as the close stores them.
    void APURAR();
    void formatarContagem(QLineEdit *caixa, Especie e);
    void somarAbertura();
    void CMBOPENTRADA_Click();
    void CmbOperacao_Click();
    // Lists the older cash box of the kind chosen; despite its old name it writes nothing.
    void GRAVAR_FIN_CTACXA_DIFCAIXA(bool avisarVazio = true);
    void listarCaixaAntigo(bool avisarVazio);
    void AJUSTAR_GRIDSALDO();
    void GRIDSALDO_Click();
    void CHKTODOS_Click();
    void MOSTRAR_TOTAL();
    void AJUSTAR_GRIDSANGRIA();
    void CARREGAR_GRIDSANGRIA();
    void BtOK_Click();
    void confirmarEntrada();
    void confirmarSangriaTela();
    void abrir();
    void fechar();
    void mostrarSessaoOuReiniciar();
    // The sales tickets start again, under their writer's own tag.
    void zerarComandasDaSessao(qint32 NR_OPCX);

    std::vector<LinhaCaixaAntigo> linhasSaldo_; // the rows GRIDSALDO lists
    PorEspecie disponivel_;                     // what they hold by kind
};

// Opens the screen from the main menu ("CAIXA INTERNO").
void abrirFinanceiroFrmCaixaInterno(const db::Sessao &sessao, QWidget *pai = nullptr);

} // namespace arv::tesouraria
