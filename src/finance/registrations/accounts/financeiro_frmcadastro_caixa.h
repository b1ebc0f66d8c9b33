/*
 * Declares the cash register screen and the function that opens it as a modal window. The
 * protected overrides are the points where the base screen hands over to this one, and the private
 * methods serve its grid, delete and close actions. The string members hold the state behind the
 * widgets.
 */
#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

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

namespace arv::cadastros {

// The company's physical cash registers.
class FINANCEIRO_FRMCADASTRO_CAIXA final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_CAIXA(const db::Sessao &sessao, QWidget *pai = nullptr);

    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    // Belongs to FRAGRID and is taken from it in the constructor, so it must stay declared after
    // it.
    QLineEdit *const TXTPESQUISA;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRACADSTRO;
    QLabel *const LBLcCXA;
    QLineEdit *const TXTDESCRICAO;
    QComboBox *const CMBTIPOCAIXA;
    QLineEdit *const TXTNR_CAIXA;
    QPlainTextEdit *const TXTOBSERVACAO;
    ui::Grade *const GRIDDADOS;
    QPushButton *const BTFECHAR;

    // Register on screen ("NOVO" while a new one is entered) and its type key.
    QString LBLIDcaixa;
    QString LBLIDtCXA;
    // Status number, as text, that goes with a save or a closing; ATUALIZAR_STATUS_ARVENTIS sets
    // it from the step.
    QString LBLSPS_NEW;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void ATUALIZAR_STATUS_ARVENTIS();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void BtExcluir_Click();
    void BTFECHAR_Click();
};

void abrirFinanceiroFrmCadastroCaixa(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
