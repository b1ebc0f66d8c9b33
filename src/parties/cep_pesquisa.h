#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {

// The frame FRACIDADEBAIRRO: the state, city, district and street lists
// (CMBESTADO_CST, CMBCIDADE_CST, CMBBAIRRO_CST, CMBLOGRADOURO_CST), two a row,
// each after its caption.
struct QuadroCidadeBairro {
    QGroupBox *quadro;
    QComboBox *estado, *cidade, *bairro, *logradouro;
};
QuadroCidadeBairro montarQuadroCidadeBairro(QWidget *pai, const QString &legendaEstado, const QString &legendaCidade);

// The search of the postal-code screen (frame FRAPESQUISA): the street name in the
// search frame, the order, a code, the state, city, district and street-kind
// filters with their codes, and the grid of codes found. Its handlers run under
// the screen's guard.
class PesquisaCep final : public QGroupBox {
    Q_OBJECT

public:
    explicit PesquisaCep(ui::Tela &tela, QWidget *pai = nullptr);

    // The codes of the filters chosen.
    QString LBLCUF, LBLCMUN, LBLCODBAIRRO, LBLCLG;

    ui::QuadroBusca *FRAGRID;
    QGroupBox *FRACIDADEBAIRRO;
    QLineEdit *TXTPESQUISA;
    QPushButton *BTLIMPARPESQUISA, *BTPESQUISAR;
    QComboBox *CMBORDENAR, *CMBESTADO_CST, *CMBCIDADE_CST, *CMBBAIRRO_CST, *CMBLOGRADOURO_CST;
    ui::CaixaMascara *MSKCEPCST;
    ui::Grade *GRIDDADOS;
    QLabel *LBLITG;

    // Empty search, no filter.
    void limpar();
    // The lists of the filters and the orders.
    void carregarListas();
    // The search as it opens: the state filter first, the cursor in the name.
    void preparar();
    // The typed code, before it is searched: it must be registered.
    std::optional<ui::Inconsistencia> verificarCep();

    // Handlers the tests drive as the user would.
    void CMBESTADO_CST_Click();
    void CMBCIDADE_CST_Click();
    void CMBBAIRRO_CST_Click();
    void CMBLOGRADOURO_CST_Click();
    void CARREGAR_GRIDCEP();
    void MSKCEPCST_Enter();
    void GRIDDADOS_Click();

Q_SIGNALS:
    // A row of the grid was chosen: its code and key.
    void cepEscolhido(const QString &cep, const QString &idCep);
    // A line of help for the screen's help label.
    void dica(const QString &texto);

private:
    void AJUSTAR_GRIDCEP();
    void carregarGridCep();
    void BTLIMPARPESQUISA_Click();

    ui::Tela &tela_;
};

} // namespace arv::partes
