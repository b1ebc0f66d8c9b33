/*
 * Declares the bank lookup screen on top of ui::Tela. Three overrides clear the fields and decide
 * which widgets and buttons are seen, and the private methods load the grid and open the row
 * clicked. No save or checking step is overridden here.
 */
#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Read-only viewer of the central bank's list of banks.
class FINANCEIRO_FRMCADASTRO_BANCO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_BANCO(const db::Sessao &sessao, QWidget *pai = nullptr);

    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    // Points to the box inside FRAGRID, so it has to stay declared below it.
    QLineEdit *const TXTPESQUISA;
    ui::Grade *const GRIDCADASTRO;
    QGroupBox *const FRADADOS;
    QLabel *const LBLNR_BCO;
    QLabel *const LBLFANTASIA_BANCO;
    QGroupBox *const FRAINFO;

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;

private:
    void AJUSTA_GRIDCADASTRO();
    void CARREGA_GRIDCADASTRO();
    void GRIDCADASTRO_Click();
    void TXTPESQUISA_Enter();
};

void abrirFinanceiroFrmCadastroBanco(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
