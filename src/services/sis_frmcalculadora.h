#pragma once

#include "core/ui/tela.h"
#include "services/calculadora.h"

#include <QColor>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace arv::servicos {

// The on-screen adding machine with its running tape. Nothing is stored: the
// calculation lives in the screen and goes when it closes.
class SIS_FRMCALCULADORA final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMCALCULADORA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMCALCULADORA() override;

    // Form_Load: identity, the displays emptied, the entry panel in front.
    void iniciar();

    QPushButton *BTCIENTIFICA = nullptr;
    QPushButton *BTFINANCEIRA = nullptr;
    QPushButton *BtImp = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTSAIR = nullptr;

    QGroupBox *FRA1 = nullptr;
    QLabel *LBLT = nullptr;
    QGroupBox *FRASUBTOTAL = nullptr;
    QLabel *LBLOPERACAO = nullptr;
    QLabel *LBLMSUB = nullptr;
    QLabel *LBLSUBTOTAL = nullptr;
    QGroupBox *FRATOTAL = nullptr;
    QLabel *LBLT1 = nullptr;
    QLabel *LBLTOTAL = nullptr;

    QPushButton *BTVOZ = nullptr;
    QPushButton *BTSOM = nullptr;
    QPushButton *BTMUDAR = nullptr;
    QPushButton *BTPORCENTAGEM = nullptr;
    QPushButton *BTLIMPA = nullptr;
    QPushButton *BTCE = nullptr;

    QPushButton *BT[10] = {};
    QPushButton *BTPONTO = nullptr;
    QPushButton *BTIGUAL = nullptr;
    QPushButton *BTSOMAR = nullptr;
    QPushButton *BTSUBTRAIR = nullptr;
    QPushButton *BTMULTIPLICAR = nullptr;
    QPushButton *BTDIVIDIR = nullptr;

    QListWidget *LSTBOX1 = nullptr;

    // Face colours of the two switches.
    static const QColor kDesligado;
    static const QColor kLigado;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void ligarTeclas();
    // Tells the user what a key warned of and shows the new state.
    void aposTecla(Calculadora::Aviso aviso);
    void mostrar();
    void caberMostradores();
    void pintarChave(QPushButton *b, bool ligada);

    Calculadora calc_;
    bool voz_ = false;
    bool som_ = false;
};

// Opens the calculator modally; it hands nothing back.
void abrirSisFrmCalculadora(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
