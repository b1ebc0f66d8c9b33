#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QMap>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// Financial operations: switch the operations 1 to 28 on (760) and off (761),
// and list, search and inspect the catalogue.
class FINANCEIRO_FRMCADASTRO_OPFI final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_OPFI(const db::Sessao &sessao, QWidget *pai = nullptr);

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    ui::QuadroBusca *const FRAGRID;
    QLabel *const LBLMNOME;
    QLineEdit *const TXTPESQUISA;
    QGroupBox *const FRADADOS;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRACADASTRO;
    QComboBox *const CMBTIPO;
    std::array<QCheckBox *, 28> CHK{}; // CHK[n - 1] is the box of operation n
    QGroupBox *const FRARESULTADO_PESQUISA;
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABOPFI;
    // Detail labels of the picked operation, by their names (LBLOPFI, LBLSELR, ...).
    QMap<QString, QLabel *> detalhe;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;

private:
    void MOSTRAR_DADOS_CAIXAS();
    void CMBTIPO_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void TXTPESQUISA_Enter();
    // Files a detail label under its name, for the grid's click to fill.
    QLabel *registrarDetalhe(QLabel *rotulo);
};

void abrirFinanceiroFrmCadastroOpfi(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
