#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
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

class ReceptorCep;

// The postal-code registry (opened with the title "CAD.CEP") and picker (any
// other title): the picker goes straight to the search and hands the chosen code
// back to its opener.
class SIS_FRMCEP final : public ui::Tela {
    Q_OBJECT

public:
    // tituloOpener: the opener's title (gOUTRO_FORM_CEP); receptor: the opener
    // that takes the chosen code back, or none.
    SIS_FRMCEP(const db::Sessao &sessao, const QString &tituloOpener, ReceptorCep *receptor, QWidget *pai = nullptr);

    static QString tituloProprio() { return QStringLiteral("CAD.CEP"); }
    bool papelCadastro() const { return LBLOUTROFORM == LBLFORMULARIO; }
    // The code on screen as the box shows it (gCEP_DIGITADO), for openers that read it back.
    const QString &cepDigitado() const { return gCEP_DIGITADO; }

    const QString LBLFORMULARIO = tituloProprio();
    QString LBLIDtCEP, LBLCUF, LBLCMUN, LBLCODBAIRRO, LBLCLG, LBLCCE, LBLCPAIS;
    QString gCEP_DIGITADO = QStringLiteral("_____-___");

    QTabWidget *TABGERAL;
    QGroupBox *FRADADOS, *FRACADASTRO, *FRAPESQUISA, *FRATIPO, *FRAOPCAO;
    QCheckBox *CHKHOMOLOGADO;
    QComboBox *CMBTIPOCEP, *CMBLOGRADOURO, *CMBESTADO, *CMBCIDADE, *CMBBAIRRO, *CMBCOMPLEMENTO;
    ui::CaixaMascara *MSKCEP;
    QLabel *LBLMIDCEP, *LBLIDcep, *LBLUF, *LBLMCIDADE, *LBLMREGIAO, *LBLREGIAOCID, *LBLPAIS, *LBLAJUDA;
    QLineEdit *TXTENDERECO;
    QPushButton *BTBAIRRO;
    QGroupBox *FRALADO_PAR, *FRALADO_IMPAR, *FRANUMERO, *FRACEPESPECIAL;
    QLineEdit *TXTNRI, *TXTNRF, *TXTUSUARIO, *TXTNUMERO, *TXTCOMPLEMENTO;
    // search tab
    ui::QuadroBusca *FRAGRID;
    QGroupBox *FRACIDADEBAIRRO;
    QLineEdit *TXTPESQUISA;
    QPushButton *BTLIMPARPESQUISA;
    QComboBox *CMBORDENAR, *CMBESTADO_CST, *CMBCIDADE_CST, *CMBBAIRRO_CST, *CMBLOGRADOURO_CST;
    ui::CaixaMascara *MSKCEPCST;
    ui::Grade *GRIDDADOS;
    QLabel *LBLITG;
    QPushButton *BTCARREGAR, *BTPESQUISAR;

    // Handlers the tests drive as the user would.
    void CMBTIPOCEP_Click();
    void CMBESTADO_Click();
    void CMBCIDADE_Click();
    void CMBBAIRRO_Click();
    void CMBLOGRADOURO_Click();
    void CMBCOMPLEMENTO_Click();
    void MSKCEP_Enter();
    void MSKCEP_LostFocus();
    void CMBESTADO_CST_Click();
    void CMBCIDADE_CST_Click();
    void CMBBAIRRO_CST_Click();
    void CMBLOGRADOURO_CST_Click();
    void CARREGAR_GRIDCEP();
    void GRIDDADOS_Click();
    void BtExcluir_Click();
    void BTCARREGAR_Click();
    void MSKCEPCST_Enter();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTSAIR_Click() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Right click on the screen: the registry menu MNU_FRMCADCEP.
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    QWidget *montarCadastro();
    QWidget *montarPesquisa();
    void AJUSTAR_GRIDCEP();
    void carregarGridCep();
    void BTLIMPARPESQUISA_Click();
    void CARREGAR_DADOS();

    ReceptorCep *receptor_ = nullptr;
    // The key of the row being changed: the code box never redirects a change.
    qint32 idEmEdicao_ = 0;
    QString cepEmEdicao_;
};

// Opens the registry from a menu ("CADASTRO CEP").
void abrirSisFrmCep(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::partes
