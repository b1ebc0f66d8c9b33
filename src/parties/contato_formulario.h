#pragma once

#include "parties/contatos_dados.h"

#include "core/ui/tela.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {

// The form of the contact screen (frame FRADADOS): the contact's name, type, job
// title, phones, e-mail and birthday, and on their own pages the contact's other
// phones and channels. Its handlers run under the screen's guard.
class FormularioContato final : public QGroupBox {
    Q_OBJECT

public:
    explicit FormularioContato(ui::Tela &tela, QWidget *pai = nullptr);

    // The codes of the type and job title chosen.
    QString LBLCODCARGO, LBLCODCONTATO;

    QTabWidget *TABCONTATO;
    QGroupBox *FRACONTATOS, *FRACARGO, *FRADATANASC;
    QLabel *LBLCODCTATO, *LBLDTCADASTRO, *LBLDTATUALIZA;
    QLineEdit *TXTCONTATO, *TXTEMAIL;
    QComboBox *CMBCONTATO, *CMBCARGO;
    ui::CaixaMascara *MSKTELEFONE, *MSKCELULAR8, *MSKCELULAR9, *MSKNASCIMENTO;
    QRadioButton *OPT8, *OPT9;
    QPushButton *BTTELEFONE, *BTCOMUNICACAO;
    ui::Grade *GRIDFONE, *GRIDCOM;

    // Empty form.
    void limpar();
    // The job titles and the contact types of the group ("P" people of the company, "E" other parties).
    void carregarListas(const QString &grupo);
    // The pages of the other phones and channels, on or off.
    void mostrarPaginas(bool fones, bool comunicacoes);
    // The person frames (job title, birthday), which an employee's contact does not have.
    void mostrarPessoa(bool pessoa);
    // The mobile box of the number of digits chosen.
    void mostrarCelular();
    // The contact shown, 0 for none (the label reads "NOVO" before one is picked).
    qint32 contatoAtual() const;
    // The stored contact of LBLCODCTATO.
    void mostrarContato();
    // The first failure of the form before a save; funcionario: an employee's
    // contact, which needs no job title.
    std::optional<ui::Inconsistencia> verificar(bool funcionario);
    // What a save writes, without the party.
    DadosContato dados() const;

    void CARREGAR_GRIDFONE();
    // The channels are listed only under a party: crs is the screen's party code.
    void CARREGAR_GRIDCOM(const QString &crs);

    // Handlers the tests drive as the user would.
    void CMBCARGO_Click();
    void CMBCONTATO_Click();
    void TXTEMAIL_LostFocus();

Q_SIGNALS:
    // The buttons of the two pages: the screen opens the sub-screens.
    void fonesPedidos();
    void comunicacoesPedidas();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ui::Tela &tela_;
};

} // namespace arv::partes
