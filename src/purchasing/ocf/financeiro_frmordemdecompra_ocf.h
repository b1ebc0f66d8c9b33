#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "purchasing/ocf/blocos_ordem.h"

#include <QString>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {
class PainelParte;
}

namespace arv::cadastros {
class SeletorOperacao;
}

namespace arv::compras {

struct FiltrosOcf;

// Finance's approval of supplier purchase orders (OCF): the orders awaiting
// finance with their filters, one order's header, items and forecast, and the
// position finance records on it (approve, reprove with a reason, renegotiate
// the validity). Form 192, processes 34301 (approval) and 34302 (validity control).
class FINANCEIRO_FRMORDEMDECOMPRA_OCF final : public ui::Tela,
                                              public ui::BlocoDatas,
                                              public PedidoFornecedor {
    Q_OBJECT

public:
    // contexto: the word the opener hands over ("OCF"). The screen writes its own
    // word before it opens another screen ("Ctrl Validade OCF", the query, the
    // report, the menu's maintenance); the word stays, and the next start view
    // identifies the screen by it.
    FINANCEIRO_FRMORDEMDECOMPRA_OCF(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    // Tabs and frames.
    QTabWidget *const TABGERAL;
    QWidget *const TABOCF;
    QWidget *const TABPCFOR;
    QWidget *const TABPRODUTOS;
    QWidget *const TABLIBERAR;
    QWidget *const TABPESQUISA;
    QWidget *const TABINFORMACAO;
    QTabWidget *const TABFIN;
    QWidget *const TABPREVISAO;
    QWidget *const TABOBSERVACAO;
    QWidget *const TABESTATISTICA;
    QGroupBox *FRAOPCAO = nullptr; // "SELECIONE": the action list, its procedure and help line
    QGroupBox *const FRAAJUDA;
    QGroupBox *const FRASTATUS_ARVENTIS;
    QLabel *const LBLAJUDA;
    QLabel *const LBLMDADOS;
    QLabel *const LBLSTATUS_ARVENTIS;
    QLabel *const LBLSELECAOTXT; // the procedure's name beside the action list

    // The list and its filters.
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    partes::PainelParte *const PAINEL;
    QComboBox *const CMBTIPO_OCF;
    QLabel *const LBLMTIPO_OCF;
    QRadioButton *const OPTOCF;
    QRadioButton *const OPTNR_OCF;
    QLabel *const LBLMPESQUISA_OCF;
    QLineEdit *const TXTOCF;
    cadastros::SeletorOperacao *const OPFI;
    QComboBox *const CMBEMPRESA;
    QLineEdit *const TXTNR_PCFOR;
    QLineEdit *const TXTVALOR;
    QComboBox *const CMBCENTRO_CUSTO;
    QComboBox *const CMBNOME_GASTO;
    QComboBox *const CMBNOME_DESPCOD;
    QComboBox *const CMBORDENAR;

    // The order: header, statistics; the supplier order is the block's.
    QLabel *const LBLNROCF;
    QLabel *const LBLORDEMCOMPRA;
    QLabel *const LBLVALOROC;
    QLabel *const LBLTIPOPAGAMENTO;
    QLabel *const LBLFORMAPAGAMENTO;
    QLabel *const LBLPAGAMENTO;
    QLabel *const LBLOPFI; // the operation's code beside its name
    QLabel *const LBLMPRAZOOPFI;
    QLabel *const LBLPRAZOOPFI;
    QLabel *const LBLTPAR;
    QLabel *const LBLVLOC_PRODUTO;
    QLabel *const LBLvIST;
    QLabel *const LBLvIPI;
    QLabel *const LBLVLOC_TRANSPORTE;
    QLabel *const LBLVLOC_OUTROS;
    QLabel *const LBLFORNECEDOR;
    QLabel *const LBLCRS; // the supplier's code, beside its name line
    QComboBox *const CMBPOSICAOFIN;
    ui::CaixaMascara *const MSKDTVALOC;
    QPlainTextEdit *const TXTOBS_REPROVADO;
    QGroupBox *const FRAREPROVADO;
    QGroupBox *const FRAPREVISAO;
    ui::Grade *const GRIDPCX;
    QComboBox *const CMBCCSP;
    QLabel *const LBLCENTRO_CUSTO;
    QLabel *const LBLNOME_GASTO;
    QLabel *const LBLNOME_DESPCOD;
    QLabel *const LBLGRUPO_DESPESA;
    // The statistics codes beside their names; the filters share the first three.
    QLabel *const LBLcCSP;
    QLabel *const LBLCCC;
    QLabel *const LBLcGD;
    QLabel *const LBLTPD;
    QLabel *const LBLGRD;
    QLabel *const LBLNOME_COMPRADOR; // beside the supplier order's block
    QLabel *const LBLTE;             // the stock type's code beside its name
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLTOTALITEMS;
    QLabel *const LBLTOTALSUBITEMS;

    // Buttons and the pop-up menu.
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSalvar;
    QPushButton *const BTCONSULTA;
    QPushButton *const BTRELATORIO;
    QPushButton *const BTOC;
    QPushButton *const BTCTRL_VAL_OCF;
    QPushButton *const BTAPROVAR;
    QPushButton *const BtReprovar;
    QPushButton *const BTPESQUISAR;
    QMenu *const MNU_SISOC;

    // The context word the screen identifies itself by.
    QString contexto() const { return contexto_; }

    // Hidden state the list, the display and the writers share.
    QString LBLIDtOCF;   // kind of the order shown, or of the kind filter
    QString LBLPFIN;     // chosen position
    QString LBLSPS;      // link status of the order shown
    QString LBLSPS_NEW;  // status the current action writes
    QString LBLNR_OCF;   // the number filter
    QString LBLCE;

    // Status rule (ATUALIZAR_STATUS_ARVENTIS).
    void ATUALIZAR_STATUS_ARVENTIS();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void botoesDoModo();
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void montarTela();
    QWidget *montarPaginaOcf();
    QWidget *montarPaginaPcfor();
    QWidget *montarPaginaProdutos();
    QWidget *montarPaginaPesquisa();
    void ligarFiltros();
    void ligarBotoes();

    // The list.
    void CARREGAR_GRIDFIN_OCF();
    void carregarLista();
    void GRIDDADOS_Click();
    FiltrosOcf filtros() const;
    void BTPESQUISAR_Click();
    void MOSTRAR_BTPESQUISAR();
    void CMBTIPO_OCF_Click();
    void TXTOCF_LostFocus();
    bool TXTOCF_KeyPress(QKeyEvent *k);

    // The order.
    void CARREGAR_GRIDRELDADOS_PCFOR(qint64 nrPcfor);
    void CARREGAR_GRIDRELDADOS_CTRLEPF(qint64 nrOcf);
    void CARREGAR_GRIDFIN_OCF_PREVISAO(qint64 nrOcf);
    void CMBPOSICAOFIN_Click();

    // The decisions.
    void BTAPROVAR_Click();
    void BtReprovar_Click();
    void BtSalvar_Click();
    void BTCTRL_VAL_OCF_Click();
    bool decidir(int posicao);

    QString contexto_;
    qint64 nrOcf_ = 0;
    QString ocfLido_; // the order box's text last resolved on leaving it
};

// Opens the approval screen modally with the opener's context word ("OCF").
void abrirFinanceiroFrmOrdemDeCompraOcf(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
