#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::tesouraria {

// The cash-flow dashboard: for a day, month, year, period or every due date, the
// bank and cash balances, the money to come in and to go out, the resulting flow
// with its verdict, and the lists of titles behind the figures. It only reads.
class FINANCEIRO_FRMFLUXOCAIXA final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMFLUXOCAIXA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMFLUXOCAIXA() override;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;

    // Tab 0: the period.
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRADATA;
    QComboBox *const CMBDATA;
    ui::CaixaMascara *const MSKDATA;
    ui::CaixaMascara *const MSKDTINICIO;
    ui::CaixaMascara *const MSKDTFIM;
    QLabel *const LBLINICIO;
    QLabel *const LBLFIM;

    // Tab 1: each account's and vault's balance.
    QGroupBox *const FRASALDO;
    ui::Grade *const GRIDSALDO;
    QCheckBox *const CHKLIMITE;

    // Tab 2: what comes in, and the receivable lists.
    QGroupBox *const FRARECEITA;
    ui::Grade *const GRIDRECEITA;
    QCheckBox *const CHKDCCRECEITA;
    QGroupBox *const FRARECEITA_PREVISTA;
    QLabel *const LBLRECEITA;
    ui::Grade *const GRIDFATURA;

    // Tab 3: what goes out, and the payable lists.
    QGroupBox *const FRADESPESA;
    ui::Grade *const GRIDDESPESA;
    QCheckBox *const CHKDCCDESPESA;
    QGroupBox *const FRADESPESA_PREVISTA;
    QLabel *const LBLDESPESA;
    ui::Grade *const GRIDDUPLICATA;

    // Tab 4: the money position and the flow.
    QGroupBox *const FRAFLUXO;
    QLabel *const LBLSITUACAO;
    QLabel *const LBLTOTALFLUXO;
    QLabel *const LBLSALDOCAIXA;
    QLabel *const LBLSALDOBANCO;
    QLabel *const LBLTOTCREDITO;
    QLabel *const LBLTOTDEBITO;
    QLabel *const LBLCREDITOCHEQUE;
    QLabel *const LBLDEBITOCHEQUE;
    QLabel *const LBLCREDITOFATURA;
    QLabel *const LBLDEBITODUPLICATA;
    QLabel *const LBLCREDITODCC;
    QLabel *const LBLDEBITODCC;
    QLabel *const LBLCREDITOACERTO;
    QLabel *const LBLDEBITOACERTO;
    QPushButton *const BTCREDITOFATURA;
    QPushButton *const BTCREDITODCC;

    // Tab 5: the start text and the invoice consult.
    QGroupBox *const FRADADOS;
    QGroupBox *const FRAFLUXO_DIARIO;
    QLabel *const LBLCONSULTA;
    ui::Grade *const GRIDCONSULTA;

    // The list commands (BTAFATURAR ... BTAPAGAR) and their total labels, by list.
    std::array<QPushButton *, fluxo::kListas> botoesReceita{};
    std::array<QLabel *, fluxo::kListas> totaisReceita{};
    std::array<QPushButton *, fluxo::kListas> botoesDespesa{};
    std::array<QLabel *, fluxo::kListas> totaisDespesa{};

    QPushButton *BTPESQUISAR() const;
    QPushButton *BTCancel() const;

    void AJUSTAR_GRIDFATURA();
    void AJUSTAR_GRIDDUPLICATA();
    void AJUSTAR_GRIDCONSULTA();

    // Where the print goes: the workstation's report printer unless another writer is given.
    using FabricaEscritor = std::function<std::shared_ptr<impressao::EscritorPagina>()>;
    void definirEscritor(FabricaEscritor fabrica) { fabricaEscritor_ = std::move(fabrica); }

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;

private:
    void montar();
    QWidget *montarFluxo();
    QGroupBox *montarListas(QGroupBox *quadro, QLabel *titulo, ui::Grade *grade, bool receita);
    void ligarEventos();

    void CMBDATA_Click();
    void MOSTRAR_FLUXO();
    void MOSTRAR_RECEITA();
    void MOSTRAR_DESPESA();
    void MOSTRAR_SALDO();
    void MOSTRAR_TOTAIS();
    void CARREGAR_GRIDFATURA();
    void CARREGAR_GRIDDUPLICATA();
    void CARREGAR_GRIDCONSULTA();
    void listaReceita(fluxo::ListaReceita l);
    void listaDespesa(fluxo::ListaDespesa l);
    void consulta(bool cobranca);
    void mostrarLimite();
    void IMPRESSAO();

    void mostrarAba(int aba, bool disponivel);
    QDate dia() const;
    // The kind chosen, or the one the boxes in view stand for.
    QString tipoPeriodo() const;
    texto::EntradasFiltroData entradasPeriodo() const;
    QString textoPeriodo() const;

    std::optional<fluxo::Posicao> posicao_;
    std::optional<fluxo::PeriodoFluxo> periodo_;   // the period of the figures shown
    QString totalConsulta_;                        // the last consult's total, for the print
    std::array<texto::Dinheiro, fluxo::kListas> somasReceita_{}, somasDespesa_{};
    FabricaEscritor fabricaEscritor_;
};

// Opens the dashboard modally, as the account screen's "FLUXO CX" does; nothing is
// handed over and nothing comes back.
void abrirFinanceiroFrmFluxoCaixa(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
