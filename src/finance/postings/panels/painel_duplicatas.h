#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/panels/pecas_paineis.h"

#include <QString>

namespace arv::lancamentos {

// The twin payables panels: the action list (the due windows the documentation
// holds for the panel), the party filter, the date block that checks its dates
// before a search, the order list, and the grid of the trade bills of live expense
// postings with their totals. The operations panel leads to the cheque, slip,
// card, exchange and account-settlement screens, the forecast panel to the title
// adjustment and filters by bill number and value. Controls that only one panel
// has are null in the other. The date block (FRADATAS ... MSKDATAFIM, CMBPB,
// CMBANO) is the shared one.
class PainelDuplicatas : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    enum class Variante { Operacao, Previsao };

    const Variante variante;
    const QString LBLFORMULARIO; // "CTRL OPFI" / "Prev Pag -DESPESA"

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRADADOS;   // the help list of "INICIAR"
    QTabWidget *const TABGERAL;
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtImp;

    QComboBox *const CMBORDENAR;
    QLineEdit *const TXTDOCFISCAL;

    // Result.
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;

    QPushButton *const BTAJUDA;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;

    // Operations panel only.
    QComboBox *const CMBRELATORIO;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;
    QComboBox *const CMBGRID;
    QGroupBox *const FRATOTAL;
    QLabel *const LBLTOTAL;
    QLabel *const LBLABERTO;
    QLabel *const LBLPAGO;
    QPushButton *const BTCTACARTAO;
    QPushButton *const BTCARTAO;
    QPushButton *const BtChDevol;
    QPushButton *const BTCAMBIO;
    QPushButton *const BTACERTO;
    QPushButton *const BtBoleto;
    QPushButton *const BTRELATORIOS;

    // Forecast panel only.
    QGroupBox *const FRADUPLICATA;
    QLineEdit *const TXTDUPLICATA;
    QLineEdit *const TXTVALORDUPLICATA;
    QLineEdit *const TXTOCF;
    QLineEdit *const TXTNRCHEQUE;
    QLabel *const LBLMITG;
    QLabel *const LBLITG;
    QPushButton *const BTAJUSTAR;

    // Running values of the last search.
    int itens = 0;
    texto::Dinheiro totalValor;
    texto::Dinheiro totalAberto;
    texto::Dinheiro totalPago;

    // Form_Load: title and "INICIAR".
    void iniciar();

    // The grid's sixteen columns, emptied, the running values zeroed.
    void AJUSTAR_GRIDDUPLICATA();
    // The bills of the search, with the summary.
    void CARREGAR_GRIDDUPLICATA();

protected:
    PainelDuplicatas(Variante variante, qint32 cfs, const db::Sessao &sessao, const QString &moedaPadrao,
                     QWidget *pai);

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;

private:
    const QString moedaPadrao_; // handed on to the account settlement (operations panel)

    bool operacao() const { return variante == Variante::Operacao; }
    bool acaoTudo() const;
    void montar();
    void ligar();
    std::optional<ui::Inconsistencia> CONSISTE_TEMPO();
    void BTPESQUISAR_Click();
    void CMBORDENAR_Click();
    void DEFINIR_RELATORIO();
    void abrirOutraTela(QPushButton *botao);
};

// The payables operations panel (form 512).
class FINANCEIRO_FRMOPERACAO_FINANCEIRA final : public PainelDuplicatas {
    Q_OBJECT
public:
    // moedaPadrao: the session's default currency name, for the account settlement.
    FINANCEIRO_FRMOPERACAO_FINANCEIRA(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai = nullptr);
};

// The payables forecast panel (form 510).
class FINANCEIRO_FRMPREVISAOPAG_DESPESA final : public PainelDuplicatas {
    Q_OBJECT
public:
    explicit FINANCEIRO_FRMPREVISAOPAG_DESPESA(const db::Sessao &sessao, QWidget *pai = nullptr);
};

} // namespace arv::lancamentos
