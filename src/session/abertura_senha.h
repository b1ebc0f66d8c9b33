#pragma once

#include "core/db/sessao.h"
#include "core/ui/tela.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::sessao {

// The sign-in screen, the program's only way in. OK runs the chain of checks and
// hands the session on to the main window, the password change or the session
// release; the screen then hides and the next one carries the run.
class ABERTURA_SENHA final : public ui::Tela {
    Q_OBJECT

public:
    explicit ABERTURA_SENHA(QWidget *pai = nullptr);
    ~ABERTURA_SENHA() override;

    QLineEdit *TXTUSUARIO = nullptr;
    QLineEdit *TXTSENHA = nullptr;
    QPushButton *BtOK = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QLabel *LBLMUSUARIO = nullptr;
    QLabel *LBLMSENHA = nullptr;
    QLabel *LBLSENHA = nullptr;

    // Sign-in state, as the old labels held it.
    QString LBLCUS;      // user code of the last check; "0" after a refusal
    QString LBLcCUARV;   // workstation code; "0" when not registered
    QString LBLCOMPUTADOR;
    QString LBLCMS = QStringLiteral("3");
    qint32 LBLcRSS = 0;
    qint32 LBLSETOR = 0;
    qint32 LBLDOE = 0;
    QString LBLDTVAL;
    qint32 LBLDIAS = 0;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Form_Load();
    void BTOK_Click();
    void LBLMUSUARIO_Click();
    void BTCANCELAR_Click();
    void TXTUSUARIO_Enter();
    bool conferirInstalacao();
    // Each step of the chain: false stops it.
    bool controlarComputador();
    bool verificarVersao();
    bool sessaoUnica();
    void conferirValidade();
    void abrirPrincipal();
    void trocarSenha();
    void iniciarAtualizador();
    void limparSenha();

    db::Sessao sessao_;
    bool entregue_ = false; // the run went on to another window
};

} // namespace arv::sessao
