#pragma once

#include "parties/painel_parte.h"

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QGroupBox>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {

// The search of the contact screen (frame FRACONSULTAR): the contact's name in the
// search frame, job title, type, phone or mobile and order, and the grid of the
// contacts found, of the screen's party or, in the general consult, of every
// party. Its handlers run under the screen's guard.
class PesquisaContato final : public QGroupBox {
    Q_OBJECT

public:
    // parte: the party whose contacts are searched.
    PesquisaContato(ui::Tela &tela, const ParteEscolhida &parte, QWidget *pai = nullptr);

    // The codes of the job title and type filters.
    QString LBLCODCARGO, LBLCODCONTATO;

    ui::QuadroBusca *FRAGRID;
    QLineEdit *TXTPESQUISA;
    QLabel *LBLMCARGO;
    QComboBox *CMBCARGOCST, *CMBCONTATOCST, *CMBOPCST, *CMBORDENAR;
    ui::CaixaMascara *MSKTEL8, *MSKTEL9;
    QGroupBox *FRACST;
    QRadioButton *OPT8CST, *OPT9CST;
    ui::Grade *GRIDCONTATO;
    QPushButton *BTPESQUISAR;

    // The lists of the filters: the contact types of the group, and the job titles
    // unless the party is the company's own staff.
    void carregarListas(const QString &grupo, bool cargos);
    // The job-title filter, which the company's own staff do not have.
    void mostrarCargo(bool mostrar);
    // The search as it opens: by phone, the cursor in the name.
    void preparar();
    // Filters emptied.
    void limpar();

    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO();

    // Handlers the tests drive as the user would.
    void CMBCARGOCST_Click();
    void CMBCONTATOCST_Click();
    void CMBOPCST_Click();
    void GRIDCONTATO_Click();

Q_SIGNALS:
    // A contact of the grid was chosen: its code.
    void contatoEscolhido(const QString &codigo);

private:
    ui::Tela &tela_;
    const ParteEscolhida &parte_;
};

} // namespace arv::partes
