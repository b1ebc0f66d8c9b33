#pragma once

#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace arv::sessao {

// The common help window: a page of help in "INICIAR" and, through the action
// step 9989, the explorer of the status codes in "SPS".
class SIS_FRMAJUDA final : public ui::Tela {
    Q_OBJECT

public:
    // tituloOrigem: the title of the screen the user came from (empty from the
    // main window); it chooses the help line.
    SIS_FRMAJUDA(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai = nullptr);

    // Loading: starts the window in "INICIAR".
    void carregar();

    QToolButton *const BTMANUALOPERACAO;
    QToolButton *const BTMANUALCONSULTARAPIDA;
    QToolButton *const BTSUPORTETECNICO;
    QToolButton *const BTDSIC;
    QToolButton *const BTBACKUP;
    QToolButton *const BTCANCELAR;
    QToolButton *const BTSUGESTAO;
    QToolButton *const BTOQISTO;
    QToolButton *const BTFALECONOSCO;
    QToolButton *const BTSAIR;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRASTATUS;
    QComboBox *const CMBTIPODESPS;
    QLineEdit *const TXTNUMERO;
    QComboBox *const CMBSTATUS;
    QGroupBox *const FRASPS;
    QLabel *const LBLSPS;
    QLabel *const LBLSTATUS;
    QLabel *const LBLDETALHE;
    QLabel *const LBLOUTPSE;
    QLabel *const LBLPROCESSOPSE;
    QGroupBox *const FRAMOSTRAR;
    QGroupBox *const FRADADOS;

    // Access level of the user, as text; code of the chosen status type.
    QString LBLSHNA;
    QString LBLIDsps;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;

private:
    QWidget *montarPaginaStatus();
    QWidget *montarPaginaInformacao();
    void CMBTIPODESPS_Click();
    void CMBSTATUS_Click();
    void TXTNUMERO_Enter();
    void mostrarStatus(qint32 sps);

    QString tituloOrigem_;
    int abaStatus_ = -1;
    int abaInformacao_ = -1;
};

void abrirSisFrmAjuda(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai);
// The same window left open beside its opener: it returns at once.
void abrirSisFrmAjudaSemEsperar(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai);

} // namespace arv::sessao
