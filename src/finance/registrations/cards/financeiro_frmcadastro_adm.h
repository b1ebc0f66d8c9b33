/*
 * Declares a registration screen on top of ui::Tela. The overridden hooks clear, show, check and
 * save its fields, while the grid, delete and CNPJ handlers are private to the class.
 */
#pragma once

#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace arv::ui {
class CaixaMascara;
class Grade;
class QuadroBusca;
}

namespace arv::cadastros {

// Card administrators: the companies that run the card payments of the
// company's card accounts.
class FINANCEIRO_FRMCADASTRO_ADM final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_ADM(const db::Sessao &sessao, QWidget *pai = nullptr);

    // The widget pointers are const, so the constructor must set them in its initializer list.
    // They are initialised in the order declared here, whatever order that list uses, so one that
    // depends on another must come after it.
    QGroupBox *const FRAOPCAO;
    QLabel *const rotuloSelecao; // LBLSELECAO
    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    QLineEdit *const TXTPESQUISA;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRACADSTRO;
    QLabel *const LBLcAdmC;
    QLineEdit *const TXTDESCRICAO;
    ui::CaixaMascara *const MSKCNPJ;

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
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void BtExcluir_Click();
    void MSKCNPJ_LostFocus();
    bool cnpjRecusado();
};

void abrirFinanceiroFrmCadastroAdm(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
