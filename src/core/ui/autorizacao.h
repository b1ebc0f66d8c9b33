#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {

// Asks another user to confirm a role for the action in hand ("GERENTE", "CAIXA").
// The default opens the stand-in screen below through the navigator; another
// module's authorisation screen can be installed in its place.
class Autorizador {
public:
    virtual ~Autorizador() = default;
    // True only when a user of the role confirmed; `cus` receives that user's code.
    virtual bool autorizar(QWidget *pai, const QString &perfil, qint32 *cus) = 0;

    static Autorizador &atual();
    static void instalar(Autorizador *autorizador); // nullptr restores the default
};

// Asks for the role; true when granted ("S").
bool PEDIR_AUTORIZACAO(const QString &perfil, QWidget *pai = nullptr, qint32 *cus = nullptr);

// The stand-in authorisation screen: the role asked for, a user and a password.
// "Confirmar" checks them against the access table; a refusal shows its message,
// empties the password and keeps the screen open. "Cancelar" refuses. Enter in
// the user box goes to the password box; Enter in the password box confirms.
class SIS_FRMAUTORIZACAO final : public QDialog {
    Q_OBJECT

public:
    explicit SIS_FRMAUTORIZACAO(const QString &perfil, QWidget *pai = nullptr);

    bool autorizado() const { return autorizado_; }
    qint32 usuarioAutorizador() const { return cus_; }

    QLabel *const LBLPERFIL;
    QLineEdit *const TXTUSUARIO;
    QLineEdit *const TXTSENHA;
    QPushButton *const BTCONFIRMAR;
    QPushButton *const BTCANCELAR;

private:
    void confirmar();

    QString perfil_;
    bool autorizado_ = false;
    qint32 cus_ = 0;
};

} // namespace arv::ui
