#pragma once

#include "core/ui/tela.h"
#include "finance/registrations/settlement_parties/cadastro_acerto.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Settlement-party register: enters a client, supplier or employee in the older
// settlement register and links the party rows back to it.
class FINANCEIRO_FRMCADASTRO_ACERTO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_ACERTO(const db::Sessao &sessao, QWidget *pai = nullptr);

    QLabel *const LBLAJUDA;
    QGroupBox *FRAOPCAO = nullptr; // the action frame
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRACADASTRO;
    QComboBox *const CMBOPCAO;          // settlement option
    QComboBox *const CMBTIPOCLI;        // kind of the entry ("TIPO DE ACERTO")
    QComboBox *const CMBTIPOCLIENTE;    // client kind
    QComboBox *const CMBRAZAOSOCIAL;    // client
    QComboBox *const CMBTIPOFORNECEDOR; // supplier kind
    QComboBox *const CMBFORNECEDOR;
    QComboBox *const CMBFUNCIONARIO;

    // Register code of the last entry written.
    std::optional<qint32> CAF;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BTAJUDA_Click() override;

private:
    void CMBOPCAO_Click();
    void CMBTIPOFORNECEDOR_Click();
    void parteAusente(ParteAcerto parte);
};

// Shown by the account settlement screen under its step 4700.
void abrirFinanceiroFrmCadastroAcerto(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
