#pragma once

#include "core/ui/tela.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::lancamentos {

// The rate calculator of the exchange screen: from one title's face and purchase
// values, costs and deposit date it shows the operation's rate, its daily or
// monthly form and the costs as percentages of the face value; "Confirmar" hands
// the rates and the rate kind back to the exchange screen. It stores nothing.
class FINANCEIRO_SUBFRMCALCULO_TXJUROS final : public ui::Tela {
    Q_OBJECT

public:
    // dataOperacao: the exchange screen's operation date box as it stands.
    FINANCEIRO_SUBFRMCALCULO_TXJUROS(const db::Sessao &sessao, const QString &dataOperacao, QWidget *pai = nullptr);

    QLabel *const LBLMSG;
    QLineEdit *const TXTvFace;
    QLineEdit *const TXTvCompra;
    QLineEdit *const TXTvAdValorem;
    QLineEdit *const TXTvDespServ;
    QLineEdit *const TXTvOutrasDespesa;
    QLineEdit *const TXTvISS;
    QLineEdit *const TXTvIOF;
    QLabel *const LBLvLiqOperacao;
    ui::CaixaMascara *const MSKDT_OPER;
    ui::CaixaMascara *const MSKDTDEPOSITO;
    QLabel *const LBLDIAS;
    QComboBox *const CMBTIPO_JUROS;
    QLabel *const LBLTxJr_Oper;
    QLabel *const LBLJr;
    QLabel *const LBLTxServ;
    QLabel *const LBLpISS;
    QLabel *const LBLpIOF;
    QPushButton *const BtConfirmar;
    QPushButton *const BtnCancelar;

    // The computation, as leaving a value box runs it.
    void MOSTRAR_VALOR();
    // The days from the operation date to the deposit date (moved off weekends and holidays).
    void CALCULAR_DIAS();

Q_SIGNALS:
    // The applied rate, service rate, ISS and IOF percentages and the rate kind, as shown.
    void taxasConfirmadas(const QString &taxaJuros, const QString &taxaServico, const QString &pISS,
                          const QString &pIOF, const QString &tipoJuros);

private:
    void montar();
    void ligar();

    std::optional<qint64> dias_; // the day count read back from LBLDIAS
};

} // namespace arv::lancamentos
