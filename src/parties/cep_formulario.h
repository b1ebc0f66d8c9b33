#pragma once

#include "parties/cep_dados.h"

#include "core/ui/tela.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::partes {

// The form of the postal-code screen (frame FRACADASTRO): the code with its type,
// its address chain and the details of the special kinds, and the codes of what
// was chosen. Its handlers run under the screen's guard and read its mode.
class FormularioCep final : public QGroupBox {
    Q_OBJECT

public:
    explicit FormularioCep(ui::Tela &tela, QWidget *pai = nullptr);

    // The codes of the choices, as the hidden labels held them.
    QString LBLIDtCEP, LBLCUF, LBLCMUN, LBLCODBAIRRO, LBLCLG, LBLCCE, LBLCPAIS;
    // The code as the box shows it, for openers that read it back.
    QString gCEP_DIGITADO = cepVazio();

    QCheckBox *CHKHOMOLOGADO;
    QGroupBox *FRATIPO;
    QComboBox *CMBTIPOCEP, *CMBLOGRADOURO, *CMBESTADO, *CMBCIDADE, *CMBBAIRRO, *CMBCOMPLEMENTO;
    ui::CaixaMascara *MSKCEP;
    QLabel *LBLMIDCEP, *LBLIDcep, *LBLUF, *LBLMCIDADE, *LBLMREGIAO, *LBLREGIAOCID, *LBLPAIS;
    QLineEdit *TXTENDERECO;
    QPushButton *BTBAIRRO;
    QGroupBox *FRALADO_PAR, *FRALADO_IMPAR, *FRANUMERO, *FRACEPESPECIAL;
    QLineEdit *TXTNRI, *TXTNRF, *TXTUSUARIO, *TXTNUMERO, *TXTCOMPLEMENTO;

    // Empty form, no code chosen.
    void limpar();
    // The list of postal-code types (the screen's start).
    void carregarTipos();
    // The lists of a code being entered or shown, with the default street kind and complement.
    void carregarListas();
    // The form of a new code: type and code first, the chain from the state down.
    void prepararInclusao();
    // The details that only some types have, by the type shown.
    void ocultarDetalhes();
    // The stored code of LBLIDcep.
    void mostrarCep();
    // The frame of the type shown, as the type's own choice lays it out (a failure is
    // recorded under that choice).
    void mostrarQuadroDoTipo();
    // The first failure of the form, before a save; inclusao also checks the code against the register.
    std::optional<ui::Inconsistencia> verificar(bool inclusao);
    // What a save writes.
    DadosCep dados() const;
    // The key of the row shown, 0 for none.
    qint32 idEmEdicao() const { return idEmEdicao_; }

    // Handlers the tests drive as the user would.
    void CMBTIPOCEP_Click();
    void CMBESTADO_Click();
    void CMBCIDADE_Click();
    void CMBBAIRRO_Click();
    void CMBLOGRADOURO_Click();
    void CMBCOMPLEMENTO_Click();
    void MSKCEP_Enter();
    void MSKCEP_LostFocus();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ui::Tela &tela_;
    // The key of the row being changed: the code box never redirects a change.
    qint32 idEmEdicao_ = 0;
    QString cepEmEdicao_;
};

} // namespace arv::partes
