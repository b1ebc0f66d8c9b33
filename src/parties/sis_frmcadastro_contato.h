#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/filial.h"
#include "parties/receptores.h"

#include <QString>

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

// The people of a party. Opened by a party registry for the party it shows (its
// title and its DonoContatos), or under its own title "CADASTRO CONTATO" with a
// party chooser and the consult of every party's contacts.
class SIS_FRMCADASTRO_CONTATO final : public ui::Tela,
                                      public ListaFones,
                                      public ListaComunicacoes,
                                      public ReceptorFilial {
    Q_OBJECT

public:
    // tituloOpener: the opener's LBLFORMULARIO; idtRS: its party type; dono: the
    // registry that shows the party (none under the screen's own title).
    SIS_FRMCADASTRO_CONTATO(const db::Sessao &sessao, const QString &tituloOpener, const QString &idtRS,
                            DonoContatos *dono, QWidget *pai = nullptr);

    static QString tituloProprio() { return QStringLiteral("CADASTRO CONTATO"); }
    bool tituloProprioAberto() const { return LBLOUTROFORM == LBLFORMULARIO; }

    const QString LBLFORMULARIO = tituloProprio();
    QString LBLIDtRS, LBLCRS, LBLIDcRS, LBLCMZ, LBLMATRIZ, LBLCODCARGO, LBLCODCONTATO;

    QLabel *LBLAJUDA, *LBLCODCTATO, *LBLDTCADASTRO, *LBLDTATUALIZA, *LBLRAZAOSOCIAL, *LBLITG, *LBLMCARGO;
    QGroupBox *FRAOPCAO, *FRADADOS, *FRACONTATOS, *FRACARGO, *FRADATANASC, *FRAMOSTRARRS, *FRARAZAO;
    QTabWidget *TABCONTATO;
    QLineEdit *TXTCONTATO, *TXTEMAIL;
    QComboBox *CMBCONTATO, *CMBCARGO, *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    ui::CaixaMascara *MSKTELEFONE, *MSKCELULAR8, *MSKCELULAR9, *MSKNASCIMENTO;
    QRadioButton *OPT8, *OPT9;
    QPushButton *BTTELEFONE, *BTCOMUNICACAO, *BTPESQUISAR;
    ui::Grade *GRIDFONE, *GRIDCOM, *GRIDDADOS;
    // search panel
    QGroupBox *FRACONSULTAR, *FRACST;
    ui::QuadroBusca *FRAGRID;
    QLineEdit *TXTPESQUISA;
    QRadioButton *OPT8CST, *OPT9CST;
    QComboBox *CMBCARGOCST, *CMBCONTATOCST, *CMBOPCST, *CMBORDENAR;
    ui::CaixaMascara *MSKTEL8, *MSKTEL9;
    ui::Grade *GRIDCONTATO;

    // Public reloads: the sub-screens call the two lists after a change.
    void CARREGAR_GRIDFONE() override;
    void CARREGAR_GRIDCOM() override;
    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO();

    // Handlers the tests drive as the user would.
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void CMBCARGO_Click();
    void CMBCONTATO_Click();
    void CMBCARGOCST_Click();
    void CMBCONTATOCST_Click();
    void CMBOPCST_Click();
    void GRIDCONTATO_Click();
    void TXTEMAIL_LostFocus();
    void BtExcluir_Click();
    void BTTELEFONE_Click();
    void BTCOMUNICACAO_Click();

    // ReceptorFilial: the branch picker hands back the chosen name alone.
    QString tituloFilial() const override { return LBLFORMULARIO; }
    MatrizDoAbridor matrizEscolhida() const override { return {LBLCRS, LBLMATRIZ, LBLIDtRS}; }
    void receberEscolhaFilial(const EscolhaFilial &escolha) override { receberNomeFilial(escolha.nome); }
    void receberNomeFilial(const QString &nome) override;
    void limparParteFilial() override;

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
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *montarContato();
    QWidget *montarPesquisa();
    void IDENTIFICAR_OUTRO_FORMULARIO();
    void AJUSTAR_GRID();
    void AJUSTAR_GRIDFONE();
    void AJUSTAR_GRIDCOM();
    void mostrarCelular();
    // The contact shown, 0 for none (the label reads "NOVO" before one is picked).
    qint32 contatoAtual() const;
    void abrirSubCadastro(bool fones);

    DonoContatos *dono_ = nullptr;
    QString idtRSAbridor_;
};

// Opens the screen under its own title (menu "CADASTRO CONTATO").
void abrirSisFrmCadastroContato(const db::Sessao &sessao, QWidget *pai);
// Opens it for the party a registry shows (its BTCONTATO).
void abrirSisFrmCadastroContato(const db::Sessao &sessao, const QString &tituloRegistro, const QString &idtRS,
                                DonoContatos &registro, QWidget *pai);

} // namespace arv::partes
