#pragma once

#include "core/ui/tela.h"
#include "core/text/dinheiro.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

// The word the transport task screen's menu hands over: which maintenance steps
// the screen offers (their CMER word).
enum class PalavraCmer { Estornar, Reparo, Reimprimir };
QString textoPalavra(PalavraCmer p); // "ESTORNAR", "REPARO", "REIMPRIMIR"

// Purchase-request maintenance (form 387, "CMER  SOLICITAÇÃO DE COMPRA"): finds a
// supplier purchase order (OCF) by its number or its supplier order's (PCFOR),
// checks it against the chosen step, shows it read-only on its tabs, and under
// step 1353 takes its reversal, under 1355 reprints it, under 1354 and 1356
// checks its data for an alteration.
class COMPRA_FRMSOLICITACOMPRA_CMER final : public ui::Tela {
    Q_OBJECT

public:
    COMPRA_FRMSOLICITACOMPRA_CMER(const db::Sessao &sessao, PalavraCmer palavra, QWidget *pai = nullptr);

    QString LBLFORMULARIO = QStringLiteral("CMER_COMPRA_DIRETA");
    QString LBLENTRFORN; // the opener's word
    QString LBLPSE;      // the chosen step as text
    QString LBLCES;      // the chosen reversal reason's code

    QGroupBox *FRAOPCAO = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QGroupBox *FRADADOS = nullptr;
    QLabel *LBLMOSTRAR = nullptr;
    QLineEdit *TXTNUMERO = nullptr;
    ui::Grade *GRIDDADOS = nullptr;
    QTabWidget *TABGERAL = nullptr;

    // "Razão Social".
    QGroupBox *FRARAZAOSOCIAL = nullptr;
    QLabel *LBLRAZAOSOCIAL = nullptr, *LBLCRS = nullptr, *LBLCMZ = nullptr, *LBLCLASSE = nullptr;
    // "Ordem de Compra".
    QGroupBox *FRAOCF = nullptr;
    QLabel *LBLNROCF = nullptr, *LBLORDEMCOMPRA = nullptr, *LBLVALOROC = nullptr, *LBLGRD = nullptr,
           *LBLGRUPODESPESA = nullptr, *LBLcGD = nullptr, *LBLGASTO = nullptr, *LBLTPD = nullptr,
           *LBLTIPODEDESPESA = nullptr, *LBLCCC = nullptr, *LBLCENTROCUSTO = nullptr, *LBLPRAZOVAL = nullptr,
           *LBLDATAVALIDADE = nullptr, *LBLTIPOPAGAMENTO = nullptr, *LBLFORMAPAGAMENTO = nullptr, *LBLOPFI = nullptr,
           *LBLPAGAMENTO = nullptr, *LBLMPRAZOOPFI = nullptr, *LBLPRAZOOPFI = nullptr, *LBLTPAR = nullptr;
    // "PCFOR ".
    QGroupBox *FRAPCFOR = nullptr;
    QLabel *LBLNRPCFOR = nullptr, *LBLTIPOCOMPRA = nullptr, *LBLTE = nullptr, *LBLTIPODEESTOQUE = nullptr,
           *LBLVENDEDOR = nullptr, *LBLPEDIDOFORN = nullptr, *LBLDTPEDFORN = nullptr, *LBLPRAZO = nullptr,
           *LBLDTPRAZO = nullptr, *LBLOBSERVACAO = nullptr, *LBLPCFOR_EMITOPOR = nullptr;
    // "Produto(s)".
    QGroupBox *FRAPRODUTOS = nullptr;
    ui::Grade *GRIDRELDADOS = nullptr;
    QLabel *LBLTOTALITEMS = nullptr, *LBLTOTALSUBITEMS = nullptr;
    ui::Grade *GRIDPCX = nullptr;
    // "Manutenção", never shown.
    QGroupBox *FRAMANUTENCAO = nullptr;
    // "Estorno".
    QGroupBox *FRAESTORNAR = nullptr;
    QComboBox *CMBJUSTIFICATIVA = nullptr;
    QPlainTextEdit *TXTJUSTIFICATIVA = nullptr;
    QLabel *LBLMSGESTORNO = nullptr;
    QCheckBox *CHKESTORNO = nullptr;
    QPushButton *BTESTORNAR = nullptr;

    QPushButton *BTAJUDA = nullptr, *BTSAIR = nullptr, *BTCANCELAR = nullptr, *BtSalvar = nullptr,
                *BtAlterar = nullptr, *BTREIMPRIMIR = nullptr, *BTPECA = nullptr, *BtConcluir = nullptr,
                *BTENCERRARPEDIDO = nullptr, *BTVER = nullptr, *BtExcluir = nullptr, *BTINCLUIR = nullptr,
                *BTLIBERAR = nullptr, *BtAbortar = nullptr, *BtVoltar = nullptr, *BTCARREGARRAZAO = nullptr;

    enum Aba { RazaoSocial = 0, Ocf, Pcfor, Produtos, Manutencao, Estorno };

    // The instalment grid's layout (8 columns), which this screen shows nowhere.
    static void AJUSTAR_GRIDDUPLICATA(ui::Grade &grade);
    static void CARREGAR_GRIDFATURA(ui::Grade &grade);

    // Hidden buttons' handlers, kept for the steps that may offer them.
    void BtConcluir_Click();
    void BTINCLUIR_Click();
    void BTENCERRARPEDIDO_Click();
    void BtVoltar_Click();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;

private:
    void construirAbas();
    void construirBotoes();
    void ligar();
    void mostrarAba(int aba, bool visivel);
    void limparOrdem();
    bool carregarItens();
    bool carregarPrevisao(bool ordemLida);
    std::optional<ui::Inconsistencia> consistirNumero();
    std::optional<ui::Inconsistencia> consistirEstorno();
    std::optional<ui::Inconsistencia> consistirAlteracao();

    // Handlers.
    void TXTNUMERO_Enter();
    void CMBOPCAO_Click();
    void GRIDDADOS_Click(int linha);
    void BtSalvar_Click();
    void BtAlterar_Click_();
    void BTREIMPRIMIR_Click();
    void BTPECA_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();

public:
    // The reprint of the order on screen (the OCF sheet, marked as a reprint).
    void IMPRESSAO();

private:
    // The order's stored freight, which the alteration checks and the screen does not show.
    QString escolhaFrete_;
    QString tipoFrete_;
    texto::Dinheiro valorFrete_;
};

// Opens the screen modally for the word of the transport task screen's menu entry.
void abrirSolicitacaoCompraCmer(const db::Sessao &sessao, PalavraCmer palavra, QWidget *pai);

} // namespace arv::compras
