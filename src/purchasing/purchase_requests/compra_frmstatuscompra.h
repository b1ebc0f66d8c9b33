#pragma once

#include "core/ui/tela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

// Purchase status enquiry (form 275): quotation items with the status of each
// stage; a line's quotation batch on the "LOTE" page.
class COMPRA_FRMSTATUSCOMPRA final : public ui::Tela {
    Q_OBJECT

public:
    explicit COMPRA_FRMSTATUSCOMPRA(const db::Sessao &sessao, QWidget *pai = nullptr);

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QLineEdit *TXTNR_CCPRA = nullptr;
    QLineEdit *TXTCODPECA = nullptr;
    ui::Grade *GRIDESTOQUE_CCPRA = nullptr;
    QTabWidget *TABGERAL = nullptr;
    QLabel *LBLDT_CLTP = nullptr;
    QLabel *LBLDT_VAL = nullptr;
    QLabel *LBLHR_CLTP = nullptr;
    QLabel *LBLQTFORCOT = nullptr;
    QLabel *LBLCOMPRADOR = nullptr;
    QLabel *LBLTIPO_CLTP = nullptr;
    QLabel *LBLSELECIONADO = nullptr;
    QPushButton *BTPESQUISAR = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTSAIR = nullptr;
    QPushButton *BTAJUDA = nullptr;

    // The batch the chosen line belongs to.
    qint32 nrCltp = 0;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    QString modoDoPasso(qint32 pse) override;

private:
    void BTPESQUISAR_Click();
    void GRIDCONSULTA_Click(int linha);
};

} // namespace arv::compras
