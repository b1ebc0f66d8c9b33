#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "services/dados_rcfi.h"

#include <QString>
#include <QStringView>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {
class PainelParte;
}

namespace arv::servicos {

class CascataDocumentacao;

// The support-ticket desk: a user files a ticket pinned to a place in the system
// and is told its protocol; tickets are looked up by protocol or by filters; the
// support team (access level 5) lists the open tickets and concludes each with a
// technical position, a solution and a justification; a blank form is printed.
class SIS_FRMRCFI final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    explicit SIS_FRMRCFI(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMRCFI() override;

    // Modes of LBLPROCESSO beside the shared ones.
    static constexpr QStringView SOLICITAR = u"SOLICITAR";
    static constexpr QStringView PESQUISAR = u"PESQUISAR";
    static constexpr QStringView POSICIONAR = u"POSICIONAR";
    static constexpr QStringView SEL_POSICAO = u"SEL_POSICAO";
    static constexpr QStringView CONCLUIR = u"CONCLUIR";
    // Steps of the action combo.
    static constexpr qint32 PASSO_SOLICITAR = 2020;
    static constexpr qint32 PASSO_CONSULTAR = 2021;
    static constexpr qint32 PASSO_POSICIONAR = 2022;
    // The support team's access level.
    static constexpr qint32 NIVEL_SUPORTE = 5;

    // Tabs of TABGERAL.
    enum Aba {
        ABA_RCFI = 0,
        ABA_DIAGNOSTICO = 1,
        ABA_SOLUCAO = 2,
        ABA_POSICAO_US = 3,
        ABA_DESENVOLV = 4,
        ABA_ESTATISTICA = 5,
        ABA_PESQUISA = 6,
        ABA_RESULTADO = 7,
        ABA_INFORMACAO = 8,
    };

    const QString LBLFORMULARIO = QStringLiteral("RCFI");
    QString LBLCFS;                 // the form: 224, or the shown ticket's
    qint32 LBLSHNA = 0;             // the user's live access level, read at identification
    QString LBLSPS_NEW;             // the status a conclusion stores

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QTabWidget *TABGERAL = nullptr;

    // Tab "RCFI": the kind and the place in the system.
    QGroupBox *FRARCFI = nullptr;
    QComboBox *CMBTIPO_RCFI = nullptr;
    QLabel *LBLIDtRCFI = nullptr;
    QGroupBox *FRAPESQUISA_RCFI = nullptr;
    QComboBox *CMBMODULO = nullptr;
    QLabel *LBLcMS_RCFI = nullptr;
    CascataDocumentacao *CASCATA = nullptr;
    QGroupBox *FRAASSUNTO = nullptr;
    QComboBox *CMBDOC_AST = nullptr;
    QLabel *LBLAST = nullptr;
    QGroupBox *FRATOPICO = nullptr;
    QComboBox *CMBDOC_TOPICO = nullptr;
    QLabel *LBLTOP = nullptr;
    QGroupBox *FRAPROCEDIMENTO = nullptr;
    QComboBox *CMBDOC_PROCEDIMENTO = nullptr;
    QLabel *LBLTPPAST = nullptr;
    QGroupBox *FRAPROCESSOS = nullptr;
    QComboBox *CMBPROCESSOS = nullptr;
    QLabel *LBLPSE_RCFI = nullptr;

    // Tab "Diagnostico": the request.
    QGroupBox *FRASOLICITA = nullptr;
    QLineEdit *TXTTITULO_RCFI = nullptr;
    QPlainTextEdit *TXTDETALHE_RCFI = nullptr;
    QRadioButton *OPTPRI_SUPERALTA = nullptr;
    QRadioButton *OPTPRI_ALTA = nullptr;
    QRadioButton *OPTPRI_MEDIA = nullptr;
    QRadioButton *OPTPRI_BAIXA = nullptr;
    QLabel *LBLRCFI = nullptr;
    QLabel *LBLFC_DT_HR_EM_RCFI = nullptr;

    // Tab "Solução": the support team's answer.
    QGroupBox *FRASOLUCAO = nullptr;
    QComboBox *CMBPOSICAO_TEC = nullptr;
    QLabel *LBLpTecSis = nullptr;
    QComboBox *CMBSOLUCAO_TECNICA = nullptr;
    QLabel *LBLsTecSis = nullptr;
    QComboBox *CMBJUSTIFICATIVA_RCFI = nullptr;
    QLabel *LBLjRCFI = nullptr;
    QPlainTextEdit *TXTSOLUCAO = nullptr;
    ui::CaixaMascara *MSKDT_FIM = nullptr;

    // Tabs never switched on; the developer's text still travels from the view to the writer.
    QGroupBox *FRAPOSICAO_USUARIO = nullptr;
    QGroupBox *FRAPOSICAO_DESENVOLVEDOR = nullptr;
    QPlainTextEdit *TXTDESENVOLVEDOR = nullptr;
    QGroupBox *FRAESTATISTICA = nullptr;

    // Tab "Pesquisa": the protocol and the search filters.
    QGroupBox *FRAPESQUISA = nullptr;
    QLineEdit *TXTNUMERO = nullptr;
    partes::PainelParte *PAINEL = nullptr;
    QComboBox *CMBSTATUS = nullptr;
    QLabel *LBLMSPS = nullptr;

    // Tab "Resultado": the ticket list and its options.
    QGroupBox *FRARESULTADO = nullptr;
    QRadioButton *OPTCES = nullptr;
    QRadioButton *OPTUSUARIO = nullptr;
    QRadioButton *OPTTODOS = nullptr;
    QGroupBox *FRARESULTADO_SELECIONADO = nullptr;
    QRadioButton *OPTUSUARIO_TODOS = nullptr;
    QRadioButton *OPTUSUARIO_CORRIGIR = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *OPTUSUARIO_IMPLEMENTAR = nullptr;
    ui::Grade *GRIDDADOS = nullptr;

    // Tab "Informação".
    QGroupBox *FRADADOS = nullptr;

    // The status of the shown ticket.
    QGroupBox *FRAMOSTRA = nullptr;
    QLabel *LBLSPS = nullptr;
    QLabel *LBLSTATUSARVENTIS = nullptr;

    QPushButton *BTSOLICITAR = nullptr;
    QPushButton *BTCSTA = nullptr;
    QPushButton *BTPOSICAO = nullptr;
    QPushButton *BTPESQUISAR = nullptr;
    QPushButton *BTRCFIOFF = nullptr;
    QPushButton *BTCONFIRMAR = nullptr;
    QPushButton *BtConcluir = nullptr;
    QPushButton *BtCancelar = nullptr;
    QPushButton *BtSair = nullptr;

    // The ticket being worked on (LBLRCFI): "Novo" while a new one is entered.
    QString protocolo() const;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;

private:
    // Construction, one page at a time.
    QWidget *montarAbaRcfi();
    QWidget *montarAbaDiagnostico();
    QWidget *montarAbaSolucao();
    QWidget *montarAbaPesquisa();
    QWidget *montarAbaResultado();
    QWidget *montarAbaInformacao();
    void ligarEventos();
    void ligarPesquisa();

    bool suporte() const;
    void mostrarAba(Aba aba, QWidget *quadro);
    void atalho(qint32 pse);

    // The kind and the module; the cascade's choices on this screen.
    void CMBTIPO_RCFI_Click();
    void CMBMODULO_Click();
    void nivelEscolhido(int nivel);

    // The request and the answer.
    QString prioridade() const;
    void BTCONFIRMAR_Click();
    void BtConcluir_Click();
    void ATUALIZAR_STATUS_ARVENTIS();
    bool gravarPosicao(bool comStatus);
    // The protocol message after a ticket is stored by "Confirmar".
    void avisarProtocolo();
    void CMBPOSICAO_TEC_Click();
    void CMBSOLUCAO_TECNICA_Click();
    void CMBJUSTIFICATIVA_RCFI_Click();
    // The justification list refilled or emptied: its code and "Concluir" go.
    void esquecerJustificativa();
    void TXTNUMERO_Enter();
    void BtSair_Click();

    // The search and the list.
    void BTPESQUISAR_Click();
    void ATUALIZAR_PESQUISA();
    void CMBSTATUS_Click();
    void LBLMSPS_Click();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void OPCAO_LISTA_Click();
    void GRIDDADOS_Click();
    void BTRCFIOFF_Click();

    // The answer of the shown ticket as it was read, checked again when a position is stored.
    RespostaRcfi respostaVista_;
    QString modoAntesDoNumero_;
};

// Opens the screen modally: the main window's "RCFI" and the help window's "Suporte Técnico".
void abrirSisFrmRcfi(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
