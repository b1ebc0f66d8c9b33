#pragma once

#include "finance/treasury/cheques/tela_controle.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class Grade;
}

namespace arv::tesouraria {

// The bank-slip control: the cheque control's frame for slips. It offers the slip
// actions, searches, and lists the sheets registered for the accounts; it writes nothing.
class FINANCEIRO_FRMBOLETO_BANCARIO_CTRL final : public TelaControle {
    Q_OBJECT

public:
    // titulo: "CONTROLE BOLETO", "CONTROLE BOLETO-RECEBIDO" or "CONTROLE BOLETO-EMITIDO".
    FINANCEIRO_FRMBOLETO_BANCARIO_CTRL(const db::Sessao &sessao, const QString &titulo, QWidget *pai = nullptr);

    QPushButton *const BTCONSULTAR;
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRANUMERO;
    QLineEdit *const TXTNRBOLETO;
    ui::Grade *const GRIDBOLETO;

protected:
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void ajustarLista() override { AJUSTAR_GRIDBOLETO(); }
    Listagem lerLista(std::optional<qint64> numero) override;

private:
    void AJUSTAR_GRIDBOLETO();
    void BTCONSULTAR_Click();
};

// Opens the slip control modally as its openers do: the general kind.
void abrirFinanceiroFrmBoletoBancarioCtrl(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::tesouraria
