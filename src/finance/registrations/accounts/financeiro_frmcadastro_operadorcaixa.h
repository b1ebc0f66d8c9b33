/*
 * Declares the cashier screen on top of ui::Tela. Its widgets are const pointers set at
 * construction, and its overrides supply the clearing, combo loading, display, checking and saving
 * steps that the base class declares. The private methods add the work on the cashier grid, the
 * choice of a person, recording and deletion.
 */
#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/painel_parte.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Cashiers: register, find, delete, block and release.
class FINANCEIRO_FRMCADASTRO_OPERADORCAIXA final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_OPERADORCAIXA(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Members are initialised in the order declared here, not in the order the constructor lists
    // them, so one taken from another, as from FRAGRID or PAINEL, has to stay below it.
    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    QLineEdit *const TXTPESQUISA;
    QComboBox *const CMBORDENAR;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRADADOS;
    QLabel *const LBLCODIGO;
    QLineEdit *const TXTNOME;
    // The cashier's person: the lists (FRARAZAOSOCIAL) or the one chosen (FRAMOSTRARRS).
    partes::PainelParte *const PAINEL;
    QGroupBox *const FRARAZAOSOCIAL;
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLTIPORS;
    QLabel *const LBLRAZAOSOCIAL;
    QGroupBox *const FRASTATUS;
    QLabel *const LBLSPS;
    QLabel *const LBLSTATUS;
    QPushButton *const BTBLOQUEAR;
    QPushButton *const BTLIBERAR;

    QString LBLSPS_NEW;
    // The person's codes, kept by the panel.
    QString &LBLCRS;
    // Both references are bound once, in the constructor's initializer list, so PAINEL has to be
    // declared above them.
    QString &LBLIDtRS;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;

private:
    void gravar();
    void AJUSTAR_GRIDCAIXA();
    void CARREGAR_GRIDCAIXA();
    void GRIDDADOS_Click();
    void CMBRAZAOSOCIAL_Click();
    void BtExcluir_Click();
};

void abrirFinanceiroFrmCadastroOperadorCaixa(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
