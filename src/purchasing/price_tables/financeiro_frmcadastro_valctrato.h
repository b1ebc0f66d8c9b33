#pragma once

#include "core/ui/tela.h"

#include <QString>
#include <QStringView>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::partes {
class PainelParte;
}

namespace arv::compras {

namespace precos {
struct FiltroContratos;
class ExibicaoParte;
class FiltrosContrato;
class PainelProduto;
} // namespace precos

// The contract price screen, form 448, "FINANCEIRO TABELA DE VALORES -CONTRATO": a
// client's (or supplier's) contract is searched and chosen, and a product's billing,
// sale and service values under it are recorded (305), changed (306) or looked at
// (307) in FIN_TABVALCONTRATO, from which the customer-order entry prices orders.
class FINANCEIRO_FRMCADASTRO_VALCTRATO final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCADASTRO_VALCTRATO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCADASTRO_VALCTRATO() override;

    // Form_Load: the start layout.
    void iniciar();

    // Mode words of this screen beside the shared ones.
    static constexpr QStringView SELECIONAR = u"SELECIONAR";
    static constexpr QStringView SELECIONANDO_RAZAO = u"SELECIONANDO RAZAO";
    static constexpr QStringView PESQUISAR = u"PESQUISAR";
    static constexpr QStringView SEL_ITEM = u"SEL_ITEM";

    // The title the branch picker and the product finder know the screen by.
    const QString LBLFORMULARIO = QStringLiteral("CADASTRO TABVALCTRATO");

    // The action frame.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QComboBox *const CMBOPCAO;
    // The start list.
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;

    // Page "Pesquisar Contrato": the client choice and the search.
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;
    QGroupBox *const FRARAZAO_SOCIAL;
    QLabel *const LBLTIPORS;
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLRAZAOSOCIAL;
    precos::FiltrosContrato *const FILTROS;

    // Page "Resultado ": the contracts found.
    QGroupBox *const FRACONTRATO;
    ui::Grade *const GRIDCONTRATO;

    // Page "Contrato": the chosen contract.
    QGroupBox *const FRACONTRATO_SELECIONADO;
    QLabel *const LBLNR_CTRATO;
    QLabel *const LBLNOME_TIPOCTRATO;
    QLabel *const LBLMODELO_CONTRATO;
    QLabel *const LBLTIPO_OPFISCAL;
    QLabel *const LBLPERIODO;
    QLabel *const LBLDT_INI;
    QLabel *const LBLDT_FIM;
    QLabel *const LBLMCONTA;
    QLabel *const LBLCONTA;

    // Page "Razão Social": the contract's party.
    precos::ExibicaoParte *const EXIBICAO;
    QGroupBox *const FRARAZAOSOCIAL;

    // Page "Produto(s)": the contract's priced products.
    QGroupBox *const FRAPRODUTOS_CONTRATO;
    QLabel *const LBLMPNCLIENTE;
    QLineEdit *const TXTPNCLI;
    ui::Grade *const GRIDPRODUTOS;
    QLabel *const LBLITENSELECIONADOS;

    // Page "Cadastro Valor": the product and its three values.
    QGroupBox *const FRADADOS;
    precos::PainelProduto *const PRODUTO;
    QLineEdit *const TXTvFAT;
    QLineEdit *const TXTvVDA;
    QLineEdit *const TXTvSERV;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtAbortar;
    QPushButton *const BtSalvar;
    QPushButton *const BtAlterar;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BtSair;

    // The chosen party, as its hidden labels hold it: the one chosen for the search,
    // then the chosen contract's.
    QString LBLIDtRS, LBLCRS, LBLCMZ, LBLIDcRS, LBLMATRIZ, LBLTIPOCST_RS;
    // The chosen contract's codes.
    QString LBLIDtCTRATO, LBLIDmCTRATO, LBLIDtOpFiscal, LBLCCSP, LBLcCSF;
    // The stored price row chosen in the products list.
    QString LBLIDtVC;

    // The party of the chosen contract on its page (MOSTRAR_RAZAO).
    void MOSTRAR_RAZAO();

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;

private:
    enum Pagina { PaginaPesquisa, PaginaResultado, PaginaContrato, PaginaRazao, PaginaProdutos, PaginaValor };

    void montarTela();
    QWidget *montarPaginaPesquisa();
    QWidget *montarPaginaContrato();
    QWidget *montarPaginaProdutos();
    QWidget *montarPaginaValor();
    void ligar();

    QString passo() const { return textoPSE(); }
    void mostrarPagina(Pagina pagina, QWidget *quadro);
    void esconderTudo();

    // The client choice.
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void ATUALIZAR_PESQUISA();
    // The contract list taken off the screen, its page with it.
    void retirarContratos();

    // The contracts.
    precos::FiltroContratos filtroContratos() const;
    void BTPESQUISAR_Click();
    void CARREGAR_GRIDCONTRATO();
    void GRIDCONTRATO_Click();

    // The priced products and the values.
    void CARREGAR_GRIDPRODUTOS();
    void GRIDPRODUTOS_Click();
    void MOSTRAR_TABVALCONTRATO();
    // True when the price was stored; a refusal was told.
    bool GRAVAR_FIN_TABVALCONTRATO();
    void BtSalvar_Click();
    void BtAlterar_Click() override;
    void BTCANCELAR_Click();
    std::optional<ui::Inconsistencia> consistirValores();
};

// Opens the contract price screen modally (the main menu's "CADASTRO VALORES
// SERVIÇO-CONTRATO").
void abrirFinanceiroFrmCadastroValCtrato(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
