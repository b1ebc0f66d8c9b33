/*
 * Declares the currency screen, a ui::Tela whose overrides supply the contents, buttons, checks
 * and save of each mode, and the function that opens it modally.
 */
#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Currencies and the change of a currency's index (quotation).
class FINANCEIRO_FRMCADASTRO_MOEDA final : public ui::Tela {
    Q_OBJECT

public:
    // moedaPadrao: the name of the company's own currency, whose index is never changed here.
    FINANCEIRO_FRMCADASTRO_MOEDA(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai = nullptr);

    QLabel *const LBLAJUDA;
    // Must stay declared before TXTPESQUISA, which the constructor takes from it; members are
    // initialised in this order.
    ui::QuadroBusca *const FRAGRID;
    QLineEdit *const TXTPESQUISA;
    ui::Grade *const GRIDCADASTRO;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRAMOEDA;
    QLabel *const LBLcMO;
    QLabel *const LBLMOEDA_ORIGINAL;
    QLabel *const LBLSIGLA;
    QLineEdit *const TXTINDICE;

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void AJUSTAR_GRIDCADASTRO();
    void CARREGAR_GRIDCADASTRO();
    void GRIDCADASTRO_Click();

    // Compared with LBLMOEDA_ORIGINAL to withhold the change button.
    QString moedaPadrao_;
    // Index text of the clicked row, as the grid shows it; kept apart from TXTINDICE because
    // LIMPAR_CAMPOS empties that box.
    QString indiceSelecionado_;
};

void abrirFinanceiroFrmCadastroMoeda(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);

} // namespace arv::cadastros
