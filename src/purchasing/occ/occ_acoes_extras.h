#pragma once

#include "purchasing/occ/occ_estorno.h"
#include "purchasing/occ/occ_importacao.h"

#include <QObject>
#include <QString>

#include <optional>

class QCheckBox;
class QEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QWidget;

namespace arv::ui {
class Grade;
}

namespace arv::compras {

class FINANCEIRO_FRMORDEMDECOMPRA_OCC;

// The order screen's actions on orders already stored or on their units: the
// reversal of an order from the maintenance variant (step 9361) and the surcharge
// release of a service order's budget (step 296) and the orders generated from
// a customer's spreadsheet (step 298). It builds their controls into
// the screen's frames, shows them by the screen's mode and runs their writers.
class AcoesExtrasOcc final : public QObject {
    Q_OBJECT

public:
    explicit AcoesExtrasOcc(FINANCEIRO_FRMORDEMDECOMPRA_OCC &tela);

    // The mode a step of the entry variant opens, or nullopt when it is not one of these.
    std::optional<QString> modoDoPasso(qint32 pse) const;
    // Shows this object's controls for the screen's mode; true when the mode is one of them.
    bool MOSTRAR_OBJETOS();
    // The buttons of those modes, after the screen's own.
    void MOSTRAR_BOTOES();
    // The save of steps 296 and 298; true when the step is one of these.
    bool BtSalvar_Click();

    // Stored-order search (frame FRAPESQUISA).
    QRadioButton *const OPTOCC;
    QRadioButton *const OPTNR_OCC;
    // What the search found.
    QLabel *const LBLNR_OCC;
    QLabel *const LBLOCC;
    QLabel *const LBLRAZAO_OCC;
    QLabel *const LBLDATAS_OCC;

    // Reversal (frame FRAESTORNAR).
    QComboBox *const CMBJUSTIFICATIVA;
    QLineEdit *const TXTJUSTIFICATIVA;
    QLabel *const LBLMSGESTORNO;
    QCheckBox *const CHKESTORNO;
    QString LBLCES;

    // Surcharge: the number frame and the budget frame (FRAORCA).
    QWidget *const FRAOS;
    QRadioButton *const OPTOS;
    QRadioButton *const OPTCTRLI;
    QRadioButton *const OPTSERIE;
    QLabel *const LBLMSGNUMERO;
    QLabel *const LBLMOSTRAOS;
    QLabel *const LBLOS;
    QLabel *const LBLORDECPRA;
    QLabel *const LBLVALORORDECPRA;
    QLabel *const LBLVALORVENDA;
    QLabel *const LBLVALORSERVICO;
    QComboBox *const CMBSURCHARGE;
    QLineEdit *const TXTITEM;
    QLineEdit *const TXTVLORCA;

    // Spreadsheet import: the file (frame FRAARQUIVO) and its lines (FRAPLANILHACLIENTE).
    QComboBox *const CMBTIPODEARQUIVO;
    QPushButton *const BTARQUIVO;
    QLabel *const LBLDIRETORIO;
    QLabel *const LBLARQUIVO;
    QLabel *const LBLNOME_ARQUIVO;
    QLineEdit *const TXTQTDE_REG;
    ui::Grade *const GRIDIMPORTA;
    QLabel *const LBLITENSELECIONADOS_IMPORTACAO;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montarEstorno();
    void montarSurcharge();
    // MNU_SISOC_ESTORNO_Click, MNU_SISOC_REIMPRESSAO_Click, MNU_SISOC_REPARO_Click.
    void MNU_SISOC_Click(const QString &palavra);
    void TXTORDEMCPRA_Enter();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();
    void OPTNUMERO_Click(QRadioButton *opcao);
    void TXTNUMERO_Enter();
    bool TXTNUMERO_Tecla(int tecla);
    void limparSurcharge();
    void montarImportacao();
    void BTARQUIVO_Click();
    void BTIMPORTAR_Click();
    bool consistirImportacao();
    void salvarImportacao();

    FINANCEIRO_FRMORDEMDECOMPRA_OCC &tela_;
    std::optional<occ::OccEncontrada> ordem_;
    qint64 unidade_ = 0; // IDOCC of the unit the surcharge look-up found
    int contagemP_ = 0;  // "P" letters typed into the number box while the screen lives
    std::vector<occ::LinhaPlanilhaOcc> importadas_;
};

} // namespace arv::compras
