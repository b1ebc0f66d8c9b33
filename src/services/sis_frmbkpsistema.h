#pragma once

#include "core/ui/tela.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;

namespace arv::ui {
class Grade;
}

namespace arv::servicos {

class ExecucaoDump;

// Where the backup folder is chosen; tests install their own.
class EscolhaPasta {
public:
    virtual ~EscolhaPasta() = default;
    // The folder chosen, or empty when the user gave up.
    virtual QString escolher(QWidget *pai, const QString &inicio) = 0;

    static EscolhaPasta &atual();
    static void instalar(EscolhaPasta *escolha); // nullptr: the desktop's folder dialog
};

// Database backup: dumps the business database into "Vazovezidod.evo" in the
// folder the user chooses. The help window opens it for the support team.
class SIS_FRMBKPSISTEMA final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMBKPSISTEMA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMBKPSISTEMA() override;

    QPushButton *BTCancel = nullptr;
    QPushButton *BTSALVAR = nullptr;
    QPushButton *BTSAIR = nullptr;
    QGroupBox *FRAOPCAO = nullptr;
    QLabel *rotuloSelecao = nullptr; // objectName "LBLSELECAO": shows Tela::LBLSELECAO
    QLabel *LBLAJUDA = nullptr;
    QComboBox *CMBOPCAO = nullptr;
    ui::Grade *GRIDDADOS = nullptr;
    QGroupBox *FRADADOS = nullptr;
    QPushButton *Dir1 = nullptr; // the folder choice
    QLabel *LBLBACKUP = nullptr;

    QString LBLFORMULARIO;

    // The dump this screen started and that is still running, if any.
    ExecucaoDump *dumpEmAndamento() const;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override {}
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;

private:
    void Dir1_Change();
    void BTSALVAR_Click() override;
    void BTCancel_Click();
    void BtSair_Click();

    QPointer<ExecucaoDump> dump_;
};

// Opens the backup screen modally over its opener; it hands nothing back.
void abrirSisFrmBkpSistema(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
