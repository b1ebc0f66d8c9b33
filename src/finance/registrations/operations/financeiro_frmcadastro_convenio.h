#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Internal cash accounts of redemptions and agreements. One design serves both
// screens, FINANCEIRO_FRMCADASTRO_RESGATE and FINANCEIRO_FRMCADASTRO_CONVENIO:
// they differ only in identity, steps and help button, and share the table.
class FINANCEIRO_FRMCADASTRO_CONVENIO final : public ui::Tela {
    Q_OBJECT

public:
    enum class Tipo { Resgate, Convenio };

    FINANCEIRO_FRMCADASTRO_CONVENIO(Tipo tipo, const db::Sessao &sessao, QWidget *pai = nullptr);

    // The procedure name, shown at the top left.
    QLabel *const LBLSELECAO_ROTULO;
    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    QLineEdit *const TXTPESQUISA;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRACADSTRO;
    QLabel *const LBLcCXA;
    QLineEdit *const TXTDESCRICAO;
    QLineEdit *const TXTTIPO_MOEDA;
    QLineEdit *const TXTNR_CAIXA;
    QLineEdit *const TXTOBSERVACAO;

    // Key of the chosen account.
    std::optional<qint32> cCXA;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTAJUDA_Click() override;

private:
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void BtExcluir_Click();
    void TXTPESQUISA_Enter();

    const Tipo tipo_;
    const qint32 passoIncluir_;
    const qint32 passoConsultar_;
    const qint32 passoReparar_;
};

void abrirFinanceiroFrmCadastroResgate(const db::Sessao &sessao, QWidget *pai);
void abrirFinanceiroFrmCadastroConvenio(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
