#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/produto.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::partes {

// The shared product finder: order, price-table and report screens open it to
// pick a product of the catalogue, which it hands back into the caller.
class SIS_FRMACESSO_CSTPRODUTO final : public ui::Tela {
    Q_OBJECT

public:
    SIS_FRMACESSO_CSTPRODUTO(const db::Sessao &sessao, ReceptorProduto *chamador, QWidget *pai = nullptr);

    QTabWidget *const TABGERAL;
    // Search tab.
    QLabel *const LBLESTOQUE;
    QLabel *const LBLAJUDA;
    QComboBox *const CMBCSTESTOQUE;
    QGroupBox *const FRAESTOQUE;
    QRadioButton *const OPTATUAL;
    QRadioButton *const OPTGERAL;
    QComboBox *const CmbProducao;
    QComboBox *const CMBORDEM;
    QGroupBox *const FRAPNCLIENTE;
    QComboBox *const CMBPARTN;
    QLineEdit *const TXTPNCLIENTE;
    QGroupBox *const FRAPROCURA;
    QComboBox *const CMBPROCURAR;
    ui::QuadroBusca *const FRAGRID;
    QLabel *const LBLMNOME;
    QLineEdit *const TXTPESQUISA;
    QRadioButton *const OPTCOMECA;
    QRadioButton *const OPTQQPARTE;
    QLabel *const LBLLIMPARPESQUISA;
    QGroupBox *const FRACODIGOPECA;
    QLabel *const LBLMCODIGO;
    QLineEdit *const TXTCODIGOESTOQUE;
    ui::Grade *const GRIDESTOQUE;
    // Product tab.
    QGroupBox *const FRAPRODUTO;
    QLabel *const LBLCODPROD;
    QLabel *const LBLCODIGO;
    QLabel *const LBLPRODUTO;
    QLabel *const LBLCLASSEFISCAL;
    QLabel *const LBLNCM;
    QLabel *const LBLuCom;
    QLabel *const LBLuTrib;
    QLabel *const LBLFABRICANTE;
    QLabel *const LBLMARCA;
    QLabel *const LBLQTD_ATUAL;
    QGroupBox *const FRASPE;
    QLabel *const LBLSPE;
    QLabel *const LBLSTATUS_SITPECA;
    QGroupBox *const FRACOMSERV;
    QRadioButton *const OPTTIPO_COMERCIO;
    QRadioButton *const OPTTIPO_SERVICO;
    QGroupBox *const FRAPNCLIENTE_COMERCIO;
    ui::Grade *const GRIDPNCLIENTE;
    QGroupBox *const FRAPNCLIENTE_SERVICO;
    QLabel *const LBLPNCLIENTE;
    QLabel *const LBLMSG;
    // Buttons.
    QPushButton *const BTSAIR;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtVoltar;
    QPushButton *const BtConfirmar;
    QPushButton *const BTAJUDA;

    // Hidden state.
    QString LBLFORMULARIO = QStringLiteral("CST PRODUTO");
    QString LBLSEL;        // action text of step 304
    QString LBLOPERACAO;   // caller key of the hand-back
    QString LBLCODPROCURA; // code of the catalogue entry
    QString LBLCPE;        // production situation
    QString LBLTE;         // stock type
    QString LBLcPARTN;     // part-number owner

    // Public procedures.
    void CMBPROCURAR_Click();
    void COLORIRGRID_PESQUISA();
    // Choosing a consultation kind (also run by the start).
    void CMBCSTESTOQUE_Click();
    // A click on a row of the grid.
    void GRIDESTOQUE_Click();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void IDENTIFICAR_ORIGEM();
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDBGRID();
    void AJUSTAR_GRIDPNCLIENTE();
    void CARREGAR_GRIDPNCLIENTE();
    void pesquisarNome();
    void TXTCODIGOESTOQUE_Enter();
    void TXTPNCLIENTE_Enter();
    void CMBPARTN_Click();
    void CmbProducao_Click();
    void opcaoEstoque_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void BTPESQUISAR_Click();
    void BtConfirmar_Click();
    void BTSAIR_Click() override;
    void limparDetalhe();
    void avisarNenhumRegistro();
    FiltroProduto filtro() const;
    TipoProduto tipoMarcado() const; // the kind option marked
    // Runs a loader or an adjuster under its own tag.
    void rodar(int procedimento, const QString &nome, void (SIS_FRMACESSO_CSTPRODUTO::*passo)());

    ReceptorProduto *chamador_;
    // Whether the detail read found the product shown.
    bool detalheLido_ = false;
};

// Opens the finder modally for a caller.
void abrirSisFrmAcessoCstProduto(const db::Sessao &sessao, ReceptorProduto &chamador, QWidget *pai);

} // namespace arv::partes
