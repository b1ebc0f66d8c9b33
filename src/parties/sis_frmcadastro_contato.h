#pragma once

#include "core/ui/tela.h"
#include "parties/contato_formulario.h"
#include "parties/contato_pesquisa.h"
#include "parties/painel_parte.h"
#include "parties/receptores.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {

// The people of a party. Opened by a party registry for the party it shows (its
// title and its DonoContatos), or under its own title "CADASTRO CONTATO" with a
// party chooser and the consult of every party's contacts. The party (PAINEL),
// the contact's form (FRADADOS) and the contact search (FRACONSULTAR) are parts
// of their own; the screen holds the modes, the buttons, the save and the
// sub-screens.
class SIS_FRMCADASTRO_CONTATO final : public ui::Tela, public ListaFones, public ListaComunicacoes {
    Q_OBJECT

public:
    // tituloOpener: the opener's LBLFORMULARIO; idtRS: its party type; dono: the
    // registry that shows the party (none under the screen's own title).
    SIS_FRMCADASTRO_CONTATO(const db::Sessao &sessao, const QString &tituloOpener, const QString &idtRS,
                            DonoContatos *dono, QWidget *pai = nullptr);

    static QString tituloProprio() { return QStringLiteral("CADASTRO CONTATO"); }
    bool tituloProprioAberto() const { return LBLOUTROFORM == LBLFORMULARIO; }

    const QString LBLFORMULARIO = tituloProprio();

    // The party of the contacts: chosen here under the screen's own title, else the opener's.
    PainelParte *const PAINEL;
    QString &LBLIDtRS;
    QString &LBLCRS;
    FormularioContato *const FRADADOS;
    PesquisaContato *const FRACONSULTAR;

    QGroupBox *FRAOPCAO;
    QLabel *LBLAJUDA, *LBLITG;
    ui::Grade *GRIDDADOS;
    // The controls the tests reach, from the parts.
    QGroupBox *FRARAZAO, *FRAMOSTRARRS;
    QComboBox *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    QLabel *LBLRAZAOSOCIAL;
    QLineEdit *TXTCONTATO, *TXTEMAIL;
    QComboBox *CMBCONTATO, *CMBCARGO;
    ui::CaixaMascara *MSKTELEFONE, *MSKCELULAR8, *MSKCELULAR9, *MSKNASCIMENTO;
    QRadioButton *OPT8, *OPT9;
    QPushButton *BTTELEFONE, *BTCOMUNICACAO, *BTPESQUISAR;
    ui::Grade *GRIDFONE, *GRIDCOM, *GRIDCONTATO;

    // Public reloads: the sub-screens call the two lists after a change.
    void CARREGAR_GRIDFONE() override { FRADADOS->CARREGAR_GRIDFONE(); }
    void CARREGAR_GRIDCOM() override { FRADADOS->CARREGAR_GRIDCOM(LBLCRS); }
    void CARREGAR_GRIDCONTATO() { FRACONSULTAR->CARREGAR_GRIDCONTATO(); }

    // Handlers the tests drive as the user would.
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void BtExcluir_Click();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();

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

private:
    void IDENTIFICAR_OUTRO_FORMULARIO();
    void AJUSTAR_GRID();
    void contatoEscolhido(const QString &codigo);
    void abrirSubCadastro(bool fones);
    // The help line's letters (the modes that write a long text make them small).
    void tamanhoDaAjuda(int pontos);
    // The contact types of the people of the company ("P") or of other parties ("E").
    QString grupoDeContatos() const;

    DonoContatos *dono_ = nullptr;
    QString idtRSAbridor_;
};

// Opens the screen under its own title (menu "CADASTRO CONTATO").
void abrirSisFrmCadastroContato(const db::Sessao &sessao, QWidget *pai);
// Opens it for the party a registry shows (its BTCONTATO).
void abrirSisFrmCadastroContato(const db::Sessao &sessao, const QString &tituloRegistro, const QString &idtRS,
                                DonoContatos &registro, QWidget *pai);

} // namespace arv::partes
