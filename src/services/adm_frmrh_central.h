#pragma once

#include "core/ui/tela.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::servicos {

// HR desk: the signed-in user, as an employee, files the justification of an
// occurrence (an absence, a late arrival) for the human-resources department.
class ADM_FRMRH_CENTRAL final : public ui::Tela {
    Q_OBJECT

public:
    explicit ADM_FRMRH_CENTRAL(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~ADM_FRMRH_CENTRAL() override;

    // Mode of the justification view.
    static constexpr QStringView JUSTIFICAR = u"JUSTIFICAR";
    // Step of the justification in the documentation.
    static constexpr qint32 PASSO_JUSTIFICATIVA = 3000;

    // Tabs of TABGERAL.
    enum Aba { ABA_JUSTIFICATIVA = 0, ABA_RESULTADO = 1 };

    QLabel *LBLFORMULARIO = nullptr;
    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLSELECAOTXT = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QTabWidget *TABGERAL = nullptr;
    QGroupBox *FRAJUSTIFICATIVA = nullptr;
    QGroupBox *FRARESULTADO = nullptr;
    ui::Grade *GRIDDADOS = nullptr;

    QLabel *LBLnJRH = nullptr;
    QLabel *LBLFC_DT_HR_EM = nullptr;
    QLabel *LBLCF = nullptr; // hidden
    QLabel *LBLFUNCIONARIO = nullptr;
    QComboBox *CMBTIPO_JUSTIFICATIVA = nullptr;
    QLabel *LBLIDtJRH = nullptr; // hidden
    ui::CaixaMascara *MSKDT_OJRH = nullptr;
    QComboBox *CMBMOTIVO = nullptr;
    QLabel *LBLMotJRH = nullptr; // hidden
    QComboBox *CMBCOMPROVANTE = nullptr;
    QPlainTextEdit *TXTJUSTIFICATIVA = nullptr;

    QPushButton *BTJUSTIFICATIVA = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BtConcluir = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BtSair = nullptr;

    // Number of the justification stored last by this screen; 0 before any.
    qint32 ultimoNumero() const { return ultimoNumero_; }

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;

private:
    void BTJUSTIFICATIVA_Click();
    void BtConcluir_Click();
    void CMBTIPO_JUSTIFICATIVA_Click();
    void CMBMOTIVO_Click();
    bool MSKDT_OJRH_KeyPress(QKeyEvent *e);
    void MSKDT_OJRH_LostFocus();
    void mostrarFuncionario();

    qint32 ultimoNumero_ = 0;
};

// Opens the HR desk modally (the main window's "Central RH").
void abrirAdmFrmRhCentral(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
