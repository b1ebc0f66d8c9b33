#pragma once

#include "core/ui/tela.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

class PainelParteSttl;

// What the main window's openers hand on from one screen to the next: the last
// title or context word handed over, which this screen reads as its sector, and
// the caption it prepares for the purchase-request screen the launcher shows
// next (that screen carries it until it is closed).
struct PassagemTitulos {
    QString ultimoTitulo;
    QString legendaSolicitacaoCompra;
};

// Transport task request screen (form 695, "STTL-SOLICITAÇÃO DE TAREFAS DE
// TRANSPORTES E LOGISTICA"): a task type and task, a priority, an observation and
// the origin and destination parties the type calls for. The request is checked,
// not recorded. The pop-up menu opens the purchase-request maintenance screen.
class FATLOG_FRMSTTL final : public ui::Tela {
    Q_OBJECT

public:
    // tituloOrigem: the last title handed over before the screen opened (the
    // launcher hands none of its own). titulos, when given, takes the caption of the
    // title's sector for the purchase-request screen and the pop-up menu's word.
    FATLOG_FRMSTTL(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai = nullptr,
                   PassagemTitulos *titulos = nullptr);

    QString LBLPSE;          // the chosen step as text
    QString LBLIDtSTLL;      // task type code
    QString LBLcSTTL;        // task code
    QString LBLCF_EM;        // requesting user's code
    const QString tituloOrigem;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRACONTROLE;
    QLineEdit *const TXTNUMERO;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBOPCAO;
    QTabWidget *const TABGERAL;
    // Tab "SOLICITAÇÃO A LOGISTICA".
    QGroupBox *const FRASOLICITA;
    QLabel *const LBLNR_STTL;
    QLabel *const LBLSOLICITANTE;
    QLabel *const LBLDATA;
    QLabel *const LBLHORA;
    QLabel *const LBLDEPARTAMENTO;
    QLabel *const LBLDOE;
    QComboBox *const CMBTIPO_STL;
    QComboBox *const CMBSTATUSSCPRA;
    QGroupBox *const FRATAREFA;
    QComboBox *const CMBTAREFA_STTL;
    QPlainTextEdit *const TXTJUSTIFICATIVA;
    QGroupBox *const FRATAREFA_AJUDA;
    // Tabs "ORIGEM" and "DESTINO".
    PainelParteSttl *const ORIG;
    PainelParteSttl *const DEST;
    // Tab "CONSULTAS": the purchase request shown to the supervisor.
    QGroupBox *const FRARESULTADO;
    QLabel *const LBLnScpra;
    QLabel *const LBLTIPOSCPRA;
    QLabel *const LBLUSUARIO_SCPRA;
    QLabel *const LBLTIPODEESTOQUE;
    ui::Grade *const GRIDPEDIDO;
    QLabel *const LBLITENSELECIONADOS;

    ui::Grade *const GRIDDADOS;
    QPushButton *const BtConfirmar;
    QPushButton *const BTIMPRIMIR;
    QMenu *const MNU_SCPRA;

    enum Aba { Solicita = 0, Origem, Destino, Consultas };

    void CMBTIPO_STL_Click();
    void CMBTAREFA_STTL_Click();
    void BtConfirmar_Click();
    // The pop-up menu's entries: the maintenance screen with the word.
    void MNU_SCPRA_Click(int palavra);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void BTAJUDA_Click() override;

private:
    void IDENTIFICAR_OUTROFORMULARIO();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void GRIDDADOS_Click(int linha);
    void TXTNUMERO_Enter();
    void BTIMPRIMIR_Click();

    PassagemTitulos *const titulos_;
    bool tarefaEscolhida_ = false;
    QString textoSupervisor_; // the supervisor step's action text
};

// Opens the screen modally under the title, with no hand-over to write to.
void abrirSttl(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai);
// Opens the screen modally as the launcher panel's button does: under the last
// title handed over.
void abrirSttl(const db::Sessao &sessao, PassagemTitulos &titulos, QWidget *pai);

} // namespace arv::compras
