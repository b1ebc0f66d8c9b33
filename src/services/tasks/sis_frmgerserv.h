#pragma once

#include "services/messages/tela_mensagens.h"

#include <QString>
#include <QStringView>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::servicos {

// The task manager: a task written for an employee, found in the employee's task
// boxes (new, read, archived, all, pending), opened, read, archived, deleted and
// staged for print.
class SIS_FRMGERSERV final : public TelaMensagens {
    Q_OBJECT

public:
    explicit SIS_FRMGERSERV(const db::Sessao &sessao, QWidget *pai = nullptr);

    // Modes of LBLPROCESSO beside the shared ones.
    static constexpr QStringView GERENTE = u"GERENTE";
    // Steps of the action combo.
    static constexpr qint32 PASSO_INFORMAR = 4895;
    static constexpr qint32 PASSO_ANOTAR = 4896;
    static constexpr qint32 PASSO_GERENTE = 4897;

    // Tabs of TABGERAL.
    enum Aba { ABA_SERVICO = 0, ABA_RAZAO = 1, ABA_CONTATO = 2, ABA_LISTA = 3 };

    // The number of the task opened last (mNR_GERSERV); 0 for none.
    qint32 mNR_GERSERV = 0;


    // The message line and the list header.
    QGroupBox *FRAAJUDA = nullptr;
    QLabel *LBLTELA = nullptr;
    QLabel *LBLDESTINATARIO = nullptr;
    QLabel *LBLCARGO = nullptr;

    // Tab 0: the task written or opened.
    QGroupBox *FRAANOTAR = nullptr;
    QGroupBox *FRASTATUS = nullptr;
    QRadioButton *OPTSTATUSN = nullptr;
    QRadioButton *OPTSTATUSI = nullptr;
    QRadioButton *OPTSTATUSU = nullptr;
    QGroupBox *FRATIPOSERVICO = nullptr;
    QComboBox *CMBTIPOSERVICO = nullptr;
    QComboBox *CMBPRESTA = nullptr;
    QLabel *LBLCODUSER = nullptr;
    QGroupBox *FRAGERENTE = nullptr;
    QComboBox *CMBOPGER = nullptr;
    QGroupBox *FRAHELP = nullptr;
    QLabel *LBLREDACAO = nullptr;
    QGroupBox *FRAREDACAO = nullptr;
    QLineEdit *TXTREDACAO = nullptr;
    QComboBox *CMBACAO = nullptr;
    QComboBox *CMBSERVSEL = nullptr;
    QGroupBox *FRAPEDIDO = nullptr;
    QLineEdit *TXTPEDIDO = nullptr;
    QGroupBox *FRASERVICOINTERNO = nullptr;
    QLabel *LBLINTERNO = nullptr;
    QGroupBox *FRAASSUNTO = nullptr;
    QComboBox *CMBTAREFA = nullptr;
    QPushButton *BTTAREFA = nullptr;
    QLabel *LBLCODTAREFA = nullptr;

    // Tabs 1 and 2: the party or the new contact a task is about.
    QGroupBox *FRARAZAOSOCIAL = nullptr;
    QComboBox *CMBTIPO = nullptr;
    QComboBox *CMBRAZAOSOCIAL = nullptr;
    QPushButton *BtCliente = nullptr;
    QPushButton *BTFABRICANTE = nullptr;
    QPushButton *BTFORNECEDOR = nullptr;
    QLabel *LblCodCLIFOR = nullptr;
    QLabel *LBLESPECIE = nullptr;
    QLabel *LBLENDERECO = nullptr;
    QLabel *LBLNR = nullptr;
    QLabel *LBLCOMPL = nullptr;
    QLabel *LBLBAIRRO = nullptr;
    QLabel *LBLCIDADE = nullptr;
    QLabel *LBLUF1 = nullptr;
    QLabel *LBLCEP = nullptr;
    QLabel *LBLFONE = nullptr;
    QLabel *LBLFAX = nullptr;
    QLabel *LBLCELULAR = nullptr;
    QLabel *LBLEMAIL = nullptr;
    QLabel *LBLddd = nullptr;
    QPushButton *BTCIDADE = nullptr;

    // Tab 3: the task boxes.
    QGroupBox *FRAMSG = nullptr;
    QLabel *LBLEMITENTE = nullptr;
    QLabel *LBLASSUNTO = nullptr;
    QLabel *LBLDATA = nullptr;
    QLabel *LBLHORA = nullptr;
    QLabel *LBLREDATOR = nullptr;
    ui::Grade *GRIDGERSERV = nullptr;
    ui::Grade *GRIDDADOS = nullptr;

    QPushButton *BTGERENTE = nullptr;
    QPushButton *BTANOTAR = nullptr;
    QPushButton *BtAlterar = nullptr;

    QMenu *MNU_FRMCADTAREFA = nullptr;

    // The handlers, as the user's actions run them.
    void CARREGAR_GRIDGERSERV();
    void GRIDGERSERV_DblClick();
    void IMPRESSAO();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QWidget *montarServico();
    QWidget *montarLista();
    QWidget *montarRazaoSocial();
    QWidget *montarContato();
    void ligarEventos();
    void ligarEventosAnotar();

    void MOSTRAR_BOTOES_GERSERV();
    void MOSTRAR_RAZAO();
    void LIMPAR_RAZAO();
    void MOSTRAR_CARGO();
    // Shows the party's or the new contact's tab with its frame.
    void mostrarQuadroRazao(QWidget *quadro);
    // Frames of a task being written, hidden again.
    void esconderQuadrosDaAcao();

    // The action combo set to a step a button chose.
    void escolherPasso(qint32 pse);
    void BTANOTAR_Click();
    void BTGERENTE_Click();
    void BTENVIAR_Click();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BtExcluir_Click();
    void BtAlterar_Click() override;
    void CMBOPCAO_Click();
    void CMBPRESTA_Click();
    void CMBDESTINATARIO_Click();
    void CMBTIPOSERVICO_Click();
    void CMBACAO_Click();
    void CMBSERVSEL_Click();
    void CMBTAREFA_Click();
    void TXTPEDIDO_KeyPress();

    // The priority word of the option chosen; empty for none.
    QString prioridadeEscolhida() const;
    std::vector<MensagemListada> lerCaixaEscolhida(const QString &caixa, const QString &ordem) override;
    void recarregarCaixa() override;
    // After a write that found the task gone: told, and the boxes again.
    void mensagemSumiu() override;
    // Reads or archives the task opened; false (told) when it was gone.
    bool gravarStatus(qint32 sps);
    // The task opened; nothing while none is.
    std::optional<qint32> tarefaEscolhida() const;
};

// Opens the task manager modally.
void abrirSisFrmGerserv(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
