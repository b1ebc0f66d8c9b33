#pragma once

#include "core/ui/tela.h"
#include "purchasing/ocf/blocos_ordem.h"
#include "purchasing/ocf/ocf_manutencao.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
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

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::cadastros {
class SeletorOperacao;
}

namespace arv::compras {

// Finance's desk for one supplier purchase order after its decision: found by
// its OCF or PCFOR number and shown with its supplier, items, forecast and
// process state, then reversed back to awaiting finance (9357 approval, 9360
// reproval), its payment terms repaired with the forecast dates (9359), or
// reprinted (9355). The context word the opener hands over ("ESTORNAR",
// "REIMPRIMIR", "REPARO") chooses which steps are offered. Form 233.
class FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER final : public ui::Tela, public RazaoOrdem, public PedidoFornecedor {
    Q_OBJECT

public:
    FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    // The first views.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRACONTROLE;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLMOSTRAR;
    QLineEdit *const TXTNUMERO;
    ui::Grade *const GRIDDADOS;

    // The process-state strip.
    QGroupBox *const FRAMOSTRA;
    std::array<QLabel *, 18> LBLMS;
    QLabel *const LBLSTATUSARVENTIS;
    QLabel *const LBLSTATUSPARADO;

    // The pages.
    QTabWidget *const TABGERAL;
    QGroupBox *const FRARAZAOSOCIAL;
    QGroupBox *const FRAOCF;
    QGroupBox *const FRAPCFOR;
    QGroupBox *const FRAESTORNAR;
    QGroupBox *const FRAREPARO;
    QGroupBox *const FRAPRODUTOS;

    // "OCF".
    QLabel *const LBLNR_OCF;
    QLabel *const LBLOCF;
    QLabel *const LBLDTVALOC;
    QLabel *const LBLVALOROC;
    QLabel *const LBLVLOC_PRODUTO;
    QLabel *const LBLVLOC_TRANSPORTE;
    QLabel *const LBLVLOC_OUTROS;
    QLabel *const LBLGRD, *const LBLGRUPO_DESPESA;
    QLabel *const LBLTPD, *const LBLNOME_DESPCOD;
    QLabel *const LBLCCC, *const LBLCENTRO_CUSTO;
    QLabel *const LBLcGD, *const LBLGASTO;
    QLabel *const LBLTIPO_OPFI;
    QLabel *const LBLFORMA_OPFI;
    QLabel *const LBLOPERACAO_FINANCEIRA;
    QLabel *const LBLTPAR;
    QLabel *const LBLPRAZO_OPFI;
    ui::Grade *const GRIDPCX;

    // "Razão Social", beside the block's labels.
    QLabel *const LBLCLASSE;

    // "PCFOR", beside the block's labels.
    QLabel *const LBLTE;

    // "Estorno".
    QComboBox *const CMBJUSTIFICATIVA;
    QLineEdit *const TXTJUSTIFICATIVA;
    QLabel *const LBLMSGESTORNO;
    QCheckBox *const CHKESTORNO;

    // "Manutenção".
    cadastros::SeletorOperacao *const OPFI;
    ui::CaixaMascara *const MSKDTEMISSAO;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_PARCELA;

    // "Produto(s)".
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLTOTALITEMS;
    QLabel *const LBLTOTALSUBITEMS;

    // Buttons.
    QPushButton *const BTAJUDA;
    QPushButton *const BTCancelar;
    QPushButton *const BtSair;
    QPushButton *const BtSalvar;
    QPushButton *const BtAlterar;
    QPushButton *const BTREIMPRIMIR;
    QPushButton *const BTESTORNAR;
    QPushButton *const BTDIAS;

    // The context word, taken once when the screen is built (LBLENTRFORN).
    const QString LBLENTRFORN;
    // Hidden state shared by the find, the display and the writers.
    QString LBLSPS;      // status of the order's supplier-order link
    QString LBLSPS_NEW;  // status a reversal writes
    QString LBLCES;      // reason of the reversal
    QString LBLREGESTORNO; // register row of the last reversal

    // Tests print on a recording writer; the workstation prints otherwise.
    using FabricaEscritor = std::function<std::shared_ptr<impressao::EscritorPagina>()>;
    void definirEscritor(FabricaEscritor fabrica) { fabricaEscritor_ = std::move(fabrica); }

    // Status rule (ATUALIZAR_STATUS_ARVENTIS).
    void ATUALIZAR_STATUS_ARVENTIS();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;

private:
    void montarTela();
    QWidget *paginaRazao();
    QWidget *paginaOcf();
    QWidget *paginaPcfor();
    QWidget *paginaEstorno();
    QWidget *paginaReparo();
    QWidget *paginaProdutos();
    void ligar();

    // The find.
    void CMBOPCAO_Click();
    void TXTNUMERO_Enter();

    // The grids and the strip.
    void CARREGAR_GRIDRELDADOS();
    void CARREGAR_GRIDFIN_OCF_PREVISAO(bool ordemLida);
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void MOSTRAR_STATUS_PROCESSO();

    // The reversal.
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();

    // The repair.
    void tipoEscolhido(qint32 tOpfi);
    void escolhaMudou();
    void formaEscolhida();
    void BtAlterar_Click() override;
    void BtSalvar_Click();
    void BTDIAS_Click();
    std::optional<ui::Inconsistencia> consistirReparo();
    ReparoOcf reparo() const;

    // The reprint.
    void BTREIMPRIMIR_Click();
    void IMPRESSAO();

    FabricaEscritor fabricaEscritor_;
    qint32 opfiNovo_ = 0; // LBLOPFI_NEW: the operation chosen for the order shown
    bool tipoNovo_ = false; // a type was chosen for the order shown
};

// Opens the maintenance screen modally with the opener's context word.
void abrirFinanceiroFrmOrdemDeCompraOcfCmer(const db::Sessao &sessao, const QString &contexto, QWidget *pai);

} // namespace arv::compras
