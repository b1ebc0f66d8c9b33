#pragma once

#include "services/messages/tela_mensagens.h"
#include "parties/receptores.h"
#include "services/mail/correio_dados.h"

#include <QString>
#include <QStringView>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::servicos {

class PainelRemetenteCorreio;

// The internal mail: the signed-in user's mailboxes (new, read, archived,
// pending, all), a message opened, read, archived or deleted, and a new message
// to another user from a user, a registered party or a new contact.
class SIS_FRMCORREIO final : public TelaMensagens, public partes::ReceptorCep {
    Q_OBJECT

public:
    // tituloOpener: what the opener hands over ("ABERTURA" at sign-in, nothing
    // from the button); the screen's own title means: the mailbox only when
    // unread mail waits.
    SIS_FRMCORREIO(const db::Sessao &sessao, const QString &tituloOpener, QWidget *pai = nullptr);

    static QString tituloProprio() { return QStringLiteral("CORREIO"); }

    // Modes of LBLPROCESSO beside the shared ones.
    static constexpr QStringView REPARAR = u"REPARAR";
    // Steps of the action combo.
    static constexpr qint32 PASSO_CONSULTAR = 4890;
    static constexpr qint32 PASSO_ANOTAR = 4891;
    static constexpr qint32 PASSO_REPARAR = 45;

    // Tabs of TABGERAL.
    enum Aba { ABA_CORREIO = 0, ABA_RAZAO = 1, ABA_MENSAGEM = 2, ABA_NOVA = 3, ABA_CONTATO = 4, ABA_LISTA = 5 };

    const QString LBLFORMULARIO = tituloProprio();
    QString LBLOUTROFORN;

    QGroupBox *FRADADOS = nullptr;

    // Tab 0: the message opened.
    QGroupBox *FRACORREIO = nullptr;
    QLabel *LBLNR_MSG = nullptr;
    QLabel *LBLFCEMISSAO_CORREIO = nullptr;
    QLabel *LBLTIPO_REMETENTE = nullptr;
    QLabel *LBLSTATUS_MSG = nullptr;
    QLabel *LBLPOSICAO_MSG = nullptr;
    QLabel *LBLNOME_EMITENTE = nullptr;
    QLabel *LBLNOME_REDATOR = nullptr;
    QLabel *LBLASSUNTO = nullptr;
    QLabel *LBLENDERECO_EMITENTE = nullptr; // the address a new contact left
    QLabel *LBLIDtREMT = nullptr;
    QLabel *LBLcUS_Dest = nullptr;

    // Tab 1: the sender party.
    PainelRemetenteCorreio *FRARAZAOSOCIAL = nullptr;

    // Tab 2: subject and text.
    QGroupBox *FRAMENSAGEM = nullptr;
    QGroupBox *FRAREDACAO = nullptr;
    QLineEdit *TXTASSUNTOPRI = nullptr;
    QGroupBox *FRAMSGPRONTA = nullptr;
    QComboBox *CMBMSGPRONTA = nullptr;

    // Tab 3: addressee, priority and sender kind.
    QGroupBox *FRAANOTAR = nullptr;
    QComboBox *CMBSTATUS_MSG = nullptr;
    QLabel *LBLsMSG = nullptr;
    QGroupBox *FRAUSUARIO = nullptr;
    QGroupBox *FRAUSUARIO_SEL = nullptr;
    QLabel *LBLDESTINATARIO = nullptr;
    QGroupBox *FRAANOTAR_MSG = nullptr;
    QComboBox *CMBTIPO_REMETENTE = nullptr;

    // Tab 4: a new contact.
    QLabel *LBLIDcep = nullptr;

    // Tab 5: the mailbox list.
    QGroupBox *FRAMSG_CORREIO = nullptr;
    ui::Grade *GRIDCORREIO = nullptr;
    QLabel *LBLITENSELECIONADOS = nullptr;


    // Number of the message the last send stored; 0 before any.
    qint32 ultimaMensagem() const { return ultimaMensagem_; }

    // The handlers, as the user's actions run them.
    void CARREGAR_GRIDCORREIO();
    void GRIDCORREIO_DblClick();
    void MOSTRAR_CEP(qint32 idCep) override;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;

private:
    void montarAbas();
    QWidget *montarMensagemSelecionada();
    QWidget *montarRedacao();
    QWidget *montarNovaMensagem();
    QWidget *montarContato();
    QWidget *montarLista();
    void ligarEventos();

    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_BOTOES_CORREIO();
    void mostrarAba(int aba, std::initializer_list<QWidget *> quadros);
    // The subject and the text as stored (a message read) or to be typed.
    void somenteLeitura(bool leitura);

    void BTENVIAR_Click();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BtExcluir_Click();
    void BtImp_Click();
    void BTAJUDA_Click() override;
    void CMBOPCAO_Click();
    void CMBMSGPRONTA_Click();
    void CmbDestinatario_Click();
    void CMBSTATUS_MSG_Click();
    void CMBTIPO_REMETENTE_Click();
    void MSKCEP_KeyPress();
    void LBLDESTINATARIO_Click();

    // The sender kind chosen (IDtREMT); nothing while none is.
    std::optional<qint32> tipoRemetente() const;
    // The chosen message's number; nothing while none is.
    std::optional<qint32> mensagemEscolhida() const;
    std::vector<MensagemListada> lerCaixaEscolhida(const QString &caixa, const QString &ordem) override;
    void recarregarCaixa() override;
    // After a write that found the message gone: the start again.
    void mensagemSumiu() override;
    void esquecerEscolhida() override;
    // Reads or archives the chosen message; false (told) when it was gone.
    bool gravarPosicao(Posicao posicao);
    // The read or archive writer of a button, whose tag records a failed stamp.
    std::function<bool(qint32)> gravadorDePosicao(Posicao posicao, const QString &etiquetaBotao,
                                                  const QString &nomeBotao);

    qint32 ultimaMensagem_ = 0;
};

// Opens the mail modally; the opener's title as SIS_FRMCORREIO takes it.
void abrirSisFrmCorreio(const db::Sessao &sessao, const QString &tituloOpener, QWidget *pai);

} // namespace arv::servicos
