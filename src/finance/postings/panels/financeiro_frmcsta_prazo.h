#pragma once

#include "core/ui/tela.h"

class QLabel;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::lancamentos {

// Tells the calendar days from an issue date to a due date, for a user agreeing
// or checking a payment term. Opens with the session date as issue date.
class FINANCEIRO_FRMCSTA_PRAZO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCSTA_PRAZO(const db::Sessao &sessao, QWidget *pai = nullptr);

    ui::CaixaMascara *const MSKDTEMISSAO;
    ui::CaixaMascara *const MSKDTVCTO;
    QLabel *const LBLPRAZO;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSair;

    const QString LBLFORMULARIO = QStringLiteral("CSTA PRAZO");

    // Form_Load.
    void iniciar();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;

private:
    void BTPESQUISAR_Click();
    void deixarData(ui::CaixaMascara *caixa);
};

} // namespace arv::lancamentos
