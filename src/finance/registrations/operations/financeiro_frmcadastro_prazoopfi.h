#pragma once

#include "core/ui/tela.h"
#include "finance/registrations/operations/prazo_opfi.h"

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Instalment terms: enter, list by count and delete a term no posting uses.
class FINANCEIRO_FRMCADASTRO_PRAZOOPFI final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_PRAZOOPFI(const db::Sessao &sessao, QWidget *pai = nullptr);

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRACADSTRO;
    QComboBox *const CMBPARCELA;
    std::array<QGroupBox *, 6> FRAPRAZO{};
    std::array<QComboBox *, 6> CMBPRAZO{};
    QLabel *const LBLPRAZO_OPFI;
    ui::Grade *const GRIDDADOS;

    // Key of the term chosen in the list, the count and the days being entered.
    std::optional<qint32> LBLpOpfi;
    QString LBLTpar;
    DiasPrazo LBLDIAS;

protected:
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;

private:
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void CMBOPCAO_Click();
    void CMBPARCELA_Click();
    void CMBPRAZO_Click(int k);
    void MOSTRAR_NOME_PRAZOOPFI();
    void BtExcluir_Click();
    int contagemEscolhida() const;
};

void abrirFinanceiroFrmCadastroPrazoOpfi(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
