#pragma once

#include "core/ui/tela.h"
#include "services/cascata_documentacao.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::servicos {

// Session release: a user whose earlier session is still open files a
// "LOG ABERTO" ticket here; the screen closes the user's open rows and ends the
// application, so the next sign-in goes through.
class SIS_FRMRCFI_LOG final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMRCFI_LOG(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMRCFI_LOG() override;

    // Written by the login before INICIAR_TELA.
    QString LBLCUS;
    QString LBLCMS;

    QTabWidget *TABGERAL = nullptr;
    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLFORMULARIO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QGroupBox *FRADADOS = nullptr;
    QWidget *FRAPESQUISA_RCFI = nullptr;
    CascataDocumentacao *CASCATA = nullptr;
    // The cascade's controls, under their own names.
    QGroupBox *FRAASSUNTO = nullptr;
    QGroupBox *FRATOPICO = nullptr;
    QGroupBox *FRAPROCEDIMENTO = nullptr;
    QGroupBox *FRAPROCESSOS = nullptr;
    QComboBox *CMBDOC_AST = nullptr;
    QComboBox *CMBDOC_TOPICO = nullptr;
    QComboBox *CMBDOC_PROCEDIMENTO = nullptr;
    QComboBox *CMBPROCESSOS = nullptr;
    QLabel *LBLAST = nullptr;
    QLabel *LBLTOP = nullptr;
    QLabel *LBLTPPAST = nullptr;
    QLabel *LBLPSE = nullptr;
    QGroupBox *FRASOLICITA = nullptr;
    QPlainTextEdit *TXTDETALHE_ASSUNTO = nullptr;
    QRadioButton *OPTPRI_SUPERALTA = nullptr;
    QRadioButton *OPTPRI_MEDIA = nullptr;
    QRadioButton *OPTPRI_ALTA = nullptr;
    QRadioButton *OPTPRI_BAIXA = nullptr;
    QLabel *LBLRCFI = nullptr;
    QWidget *FRASOLUCAO = nullptr;
    QCheckBox *CHKVER = nullptr;
    QPushButton *BtSair = nullptr;
    QPushButton *BTCONFIRMAR = nullptr;
    QPushButton *BtCancelar = nullptr;

    QString LBLSEL;

    // Tabs of TABGERAL.
    enum Aba { RCFI = 0, DIAGNOSTICO = 1, SOLUCAO = 2 };

protected:
    void LIMPAR_CAMPOS() override {}
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void closeEvent(QCloseEvent *e) override;

private:
    // What follows a choice in the cascade on this screen.
    void nivelEscolhido(CascataDocumentacao::Nivel nivel);
    void TXTDETALHE_ASSUNTO_Change();
    void BtConfirmar_Click();
    void BtSair_Click();
    QString prioridade() const;

    bool saindo_ = false;
};

// Opens the screen for the refused user and module, without waiting.
SIS_FRMRCFI_LOG *abrirSisFrmRcfiLog(const db::Sessao &sessao, const QString &cus, const QString &cms);

} // namespace arv::servicos
