#pragma once

#include "core/db/aviso.h"
#include "core/ui/tela.h"
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

struct EscritaItem;

// Purchase request screen (form 30). Its identity comes from the opener's title:
// "SCPRA..." raises a sector's request (step 705) and lets the supervisor
// position it (706); "ANALISE SCPRA", "STATUS COMPRA" and any other title
// (the maintenance words, or none) look a request up by its number.
class COMPRA_FRMSOLICITACOMPRA final : public ui::Tela {
    Q_OBJECT

public:
    // titulo: the opener's title; the launcher hands none.
    COMPRA_FRMSOLICITACOMPRA(const db::Sessao &sessao, const QString &titulo, QWidget *pai = nullptr);

    // Identity and state.
    QString LBLPSE;          // the chosen step as text ("0" without one)
    QString LBLSPS_NEW;
    QString LBLNIVELATUAL;
    QString tituloForm() const { return QStringLiteral("SOLICITA COMPRA"); }

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QTabWidget *TABGERAL = nullptr;
    // Page "SCpra".
    QGroupBox *FRAPEDIDOCPRA = nullptr;
    QLabel *LBLnScpra = nullptr;
    QLabel *LBLIDtSCPRA = nullptr;
    QLabel *LBLTIPOSCPRA = nullptr;
    QComboBox *CMBTIPOSCPRA = nullptr;
    QLabel *LBLDOE = nullptr;
    QLabel *LBLDEPARTAMENTO = nullptr;
    QLabel *LBLCODESTQ = nullptr;
    QLabel *LBLTIPODEESTOQUE = nullptr;
    QLabel *LBLCFSCPRA = nullptr;
    QLabel *LBLCOMPRADOR = nullptr;
    QLabel *LBLFC_DT_HR_EM_SCPRA = nullptr;
    QComboBox *CMBSTATUSSCPRA = nullptr;
    QPlainTextEdit *TXTJUSTIFICATIVA = nullptr;
    QGroupBox *FRASUPERVISOR = nullptr;
    QLabel *LBLPOSICAO_SUPERVISOR = nullptr;
    QLabel *LBLSUPERVISOR = nullptr;
    QLabel *LBLDATA_SUP = nullptr;
    QLabel *LBLHR_SUP = nullptr;
    QLabel *LBLCF_GER = nullptr;
    // Page "Produtos".
    QGroupBox *FRAPRODUTOS = nullptr;
    ui::Grade *GRIDPEDIDO = nullptr;
    QLabel *LBLITEMS = nullptr;
    QLabel *LBLQTDEITEM = nullptr;
    QGroupBox *FRAREPARO = nullptr;
    QLabel *LBLITEM = nullptr;
    QLabel *LBLCODIGO = nullptr;
    QLabel *LBLCODPROD = nullptr;
    QLabel *LBLNOMEPRODUTO = nullptr;
    QLabel *LBLQTDE = nullptr;
    QGroupBox *FRAALTERAR = nullptr;
    QComboBox *CMBSTATUS_ITEM = nullptr;
    QLineEdit *TXTQTDENOVA = nullptr;
    // Page "Posição".
    QGroupBox *FRAPOSICAO_COMPRAS = nullptr;
    QLabel *LBLITEMSEL = nullptr;
    QLabel *LBLCODIGOPECA = nullptr;
    QLabel *LBLNOMEPECA = nullptr;
    QLabel *LBLQTDSCPRA = nullptr;
    QGroupBox *FRASOLITACPRA = nullptr;
    QLineEdit *TXTQTDE = nullptr;
    QComboBox *CMBSTATUS = nullptr;
    // Page "Pesquisa".
    // Compra, Recebimento and Estoque: the pages no mode switches on.
    QTabWidget *TABCOMPRA = nullptr;
    QTabWidget *TABPRENOTA = nullptr;
    QGroupBox *FRAESTOQUE = nullptr;
    QLabel *LBLFC_DT_HR_EM_RMR = nullptr;
    QLabel *LBLFC_DT_HR_ENTRADAESTQ = nullptr;
    QLabel *LBLFC_DT_HR_RPRTESTQ = nullptr;
    // Pesquisa: its own tab set, the number entry on its first page.
    QTabWidget *TABPESQUISA = nullptr;
    QGroupBox *FRAPESQUISA = nullptr;
    QGroupBox *FRACONTROLE = nullptr;
    QLineEdit *TXTNUMERO = nullptr;
    // Page "Resultado".
    QGroupBox *FRARESULTADO = nullptr;
    ui::Grade *GRIDDADOS = nullptr;
    // Page "Informação".
    QGroupBox *FRADADOS = nullptr;
    QLabel *LBLMDADOS = nullptr;

    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTSAIR = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BtSalvar = nullptr;
    QPushButton *BtAlterar = nullptr;
    QPushButton *BtExcluir = nullptr;
    QPushButton *BTANULAR = nullptr;
    QPushButton *BtConcluir = nullptr;
    QPushButton *BtConfirmar = nullptr;
    QPushButton *BtAbortar = nullptr;
    QPushButton *BTESTOQUE = nullptr;
    QPushButton *BTCSTESTOQUE = nullptr;
    QPushButton *BTSTATUSCOMPRA = nullptr;
    QPushButton *BTIMPRIMIR = nullptr;
    QPushButton *BTENCERRARPEDIDO = nullptr;
    QPushButton *BTAPROVAR = nullptr;
    QPushButton *BtReprovar = nullptr;

    QMenu *MNU_SCPRA = nullptr;

    // Pages of TABGERAL.
    enum Pagina { SCpra = 0, Produtos, Posicao, Compra, Recebimento, Estoque, Pesquisa, Resultado, Informacao };

    // The item list of the request on screen (also the stock stand-in's reload).
    void CARREGAR_GRIDSCPRA_ARQPEDIDO();
    // The pop-up menu entries: restart in the maintenance word.
    void MNU_SCPRA_Click(const QString &palavra);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void construirPaginas();
    void construirBotoes();
    void ligar();
    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_BOTOES_TELA();
    void mostrarPagina(int pagina, bool ligada);
    void copiarItemSelecionado();
    void abrirPesquisa();
    void CMBTIPOSCPRA_Click();
    void TXTNUMERO_Enter();
    void CARREGAR_GRIDSCPRA();
    void carregarItens(qint32 nrScpra);
    bool mostrarVeredito(const db::Verificacao &v);
    EscritaItem escritaDoItem(qint32 pse) const;
    bool gravarItemDaTela(const EscritaItem &e);

    // Actions (compra_frmsolicitacompra_acoes.cpp).
    void BtSalvar_Click();
    void GRIDPEDIDO_Click(int linha);
    void GRIDDADOS_Click(int linha);
    void BtAlterar_Click_();
    void BtConfirmar_Click();
    void BtExcluir_Click();
    void BTANULAR_Click();
    void BTENCERRARPEDIDO_Click();
    void BtAbortar_Click();
    void BTAPROVAR_Click();
    void BtReprovar_Click();
    void BtConcluir_Click();
    void BTESTOQUE_Click();
    void BTCSTESTOQUE_Click();
    void BTSTATUSCOMPRA_Click();
    void BTIMPRIMIR_Click();
    void reiniciar();
    qint32 numeroNaTela() const;

    bool cabecalhoNaTela_ = false;
};

// Opens the screen modally for the opener's title.
// legenda: the caption another screen prepared for it (the transport task
// screen's sector); it replaces the caption of the screen's own start.
void abrirSolicitacaoCompra(const db::Sessao &sessao, const QString &titulo, QWidget *pai,
                            const QString &legenda = QString());

} // namespace arv::compras
