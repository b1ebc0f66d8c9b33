#pragma once

#include "core/ui/tela.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace arv::servicos {

// The calendar the contact book opens: the session date digit by digit and, for
// its one action, a month and a year list over an empty week grid. It stores
// nothing and hands nothing back.
class SIS_FRMCALENDARIO final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMCALENDARIO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMCALENDARIO() override;

    // Step of the action with the month and year lists.
    static constexpr qint32 PASSO_MES_ANO = 2153;

    const QString LBLFORMULARIO; // stays empty

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLSELECAOTXT = nullptr;
    QComboBox *CMBMES = nullptr;
    QComboBox *CMBANO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QGroupBox *FRADATA = nullptr;
    QLabel *LBLDIA0 = nullptr, *LBLDIA1 = nullptr, *LBLMES0 = nullptr, *LBLMES1 = nullptr;
    QLabel *LBLANO0 = nullptr, *LBLANO1 = nullptr, *LBLANO2 = nullptr, *LBLANO3 = nullptr;
    QGroupBox *FRADADOS = nullptr;
    QLabel *LBLMES = nullptr;
    QLabel *LBLANO = nullptr;
    // The day labels, Monday (LBLSE0..4) to Sunday (LBLDO0..4).
    QList<QLabel *> dias;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTSAIR = nullptr;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;

private:
    void MOSTRAR_DATAATUAL();
    void CMBMES_Click();
    void CMBANO_Click();
    QList<QLabel *> digitos() const;
};

} // namespace arv::servicos
