#pragma once

#include "parties/cep_formulario.h"
#include "parties/cep_pesquisa.h"

#include "core/ui/tela.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::partes {

class ReceptorCep;

// The postal-code registry (opened with the title "CAD.CEP") and picker (any
// other title): the picker goes straight to the search and hands the chosen code
// back to its opener. The form (CEP) and the search are parts of their own; the
// screen holds the modes, the buttons and what is saved, deleted or handed back.
class SIS_FRMCEP final : public ui::Tela {
    Q_OBJECT

public:
    // tituloOpener: the opener's title (gOUTRO_FORM_CEP); receptor: the opener
    // that takes the chosen code back, or none.
    SIS_FRMCEP(const db::Sessao &sessao, const QString &tituloOpener, ReceptorCep *receptor, QWidget *pai = nullptr);

    static QString tituloProprio() { return QStringLiteral("CAD.CEP"); }
    // Its opener's title comes by a hand-over of its own (gOUTRO_FORM_CEP), not
    // the one other screens read.
    QString tituloRecebido() const override { return {}; }
    bool papelCadastro() const { return LBLOUTROFORM == LBLFORMULARIO; }
    // The code on screen as the box shows it (gCEP_DIGITADO), for openers that read it back.
    const QString &cepDigitado() const { return FRACADASTRO->gCEP_DIGITADO; }

    const QString LBLFORMULARIO = tituloProprio();

    QGroupBox *FRAOPCAO, *FRADADOS;
    QTabWidget *TABGERAL;
    FormularioCep *FRACADASTRO;
    PesquisaCep *FRAPESQUISA;
    QLabel *LBLAJUDA;
    QPushButton *BTCARREGAR;
    // The registry menu a right click on the screen's surface pops up.
    QMenu *MNU_FRMCADCEP;
    // The controls the tests and the openers reach, from the two parts.
    QLabel *LBLIDcep;
    QLineEdit *TXTENDERECO;
    QLineEdit *TXTPESQUISA;
    QComboBox *CMBORDENAR;
    ui::Grade *GRIDDADOS;
    QLabel *LBLITG;

    // Handlers the tests drive as the user would.
    void CARREGAR_GRIDCEP() { FRAPESQUISA->CARREGAR_GRIDCEP(); }
    void GRIDDADOS_Click() { FRAPESQUISA->GRIDDADOS_Click(); }
    void MSKCEP_LostFocus() { FRACADASTRO->MSKCEP_LostFocus(); }
    void BtExcluir_Click();
    void BTCARREGAR_Click();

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
    // Right click on the screen's surface: the registry menu MNU_FRMCADCEP.
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    void cepEscolhido(const QString &cep, const QString &idCep);
    void CARREGAR_DADOS();

    ReceptorCep *receptor_ = nullptr;
};

// Opens the registry from a menu ("CADASTRO CEP").
void abrirSisFrmCep(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::partes
