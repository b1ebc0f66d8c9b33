#pragma once

#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::sessao {

// Password change: the user proves the current login, then types the new login
// and password. Every way out ends the application; the user signs in again.
class SIS_FRMATUALIZA_SENHA final : public ui::Tela {
    Q_OBJECT

public:
    // contexto: the opener's word ("ATUALIZAR SENHA" from the login).
    SIS_FRMATUALIZA_SENHA(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);
    ~SIS_FRMATUALIZA_SENHA() override;

    QGroupBox *FRAOPCAO = nullptr;
    QGroupBox *FRASENHATUAL = nullptr;
    QGroupBox *FRASENHA = nullptr;
    QLabel *LBLFORMULARIO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QLabel *LBLNOME_USUARIO = nullptr;
    QLineEdit *TXTUSUARIO = nullptr;
    QLineEdit *TXTSENHA = nullptr;
    QLineEdit *TXTUSUARIO_NOVO = nullptr;
    QLineEdit *TXTSENHA_NOVA = nullptr;
    QLineEdit *TXTCONFIRMA = nullptr;
    QPushButton *BtOK = nullptr;
    QPushButton *BTCANCEL = nullptr;
    QPushButton *BTATUALIZAR = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BtSair = nullptr;

    QString LBLCUS;     // the user proven at stage 1
    QString LBLSPS_NEW; // status to write, "856"
    QString LBLSEL;     // action text of the step

public Q_SLOTS:
    void reject() override;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void iniciar();
    void BTOK_Click();
    void BTATUALIZAR_Click();
    bool CONSISTE_SENHA();
    void BtSair_Click();
    void avisar(const QString &texto, QWidget *foco);

    bool saindo_ = false;
};

// Opens the password change modally (the launcher panel's "&ATUALIZAR SENHA").
void abrirSisFrmAtualizaSenha(const db::Sessao &sessao, const QString &contexto, QWidget *pai);

} // namespace arv::sessao
