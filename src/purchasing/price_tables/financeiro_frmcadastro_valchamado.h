#pragma once

#include "core/ui/tela.h"

#include <QString>
#include <QStringView>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::partes {
class OpcoesPesquisaPartes;
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes

namespace arv::compras {

namespace precos {
class ExibicaoParte;
class PainelProduto;
} // namespace precos

// The call-out price screen, form 708, "FINANCEIRO TABELA DE VALORES -CHAMADO
// TÉCNICO": a client is found by name, document or phone, one of its contracts is
// chosen, and a product's base values for technical call-outs are looked up and
// its service (04) or sale (05) value stored in FIN_TABVALFOC.
class FINANCEIRO_FRMCADASTRO_VALCHAMADO final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCADASTRO_VALCHAMADO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCADASTRO_VALCHAMADO() override;

    // Form_Load: the start layout.
    void iniciar();

    static constexpr QStringView SELECIONANDO_RAZAO = u"SELECIONANDO RAZAO";

    // The title the product finder knows the screen by.
    const QString LBLFORMULARIO = QStringLiteral("CADASTRO VALCHAMADO");

    // The action frame: the procedure's name beside the actions, and the help line.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLSELECAOTXT; // LBLSELECAO
    QLabel *const LBLAJUDA;
    QPushButton *const BTCARREGARRAZAO;
    // The start list.
    ui::Grade *const GRIDDADOS;
    QTabWidget *const TABGERAL;

    // Page "Razão Social": the client search and the client found.
    QGroupBox *const FRARAZAOSOCIAL;
    partes::PesquisaPartes *const PESQUISA;
    partes::OpcoesPesquisaPartes *const FRAOPCSTRAZAO;
    ui::Grade *const GRIDRAZAO;
    precos::ExibicaoParte *const EXIBICAO;
    QLabel *const LBLRAZAOSOCIAL;

    // Page "Contrato": the client's contracts.
    QGroupBox *const FRACONTRATO;
    ui::Grade *const GRIDCONTRATO;

    // Page "Tabela de Valores": the product, its base values and the value to store,
    // beside the contract's products.
    QGroupBox *const FRADADOS;
    precos::PainelProduto *const PRODUTO;
    QLabel *const LBLvOC;
    QLabel *const LBLvSERV;
    QLabel *const LBLvVDA;
    QLineEdit *const TXTvSERV;
    QGroupBox *const FRAPRODUTOS_CONTRATO;
    ui::Grade *const GRIDPRODUTOS;

    QPushButton *const BtSalvar;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BtSair;

    // The chosen client and contract, as their hidden labels hold them.
    QString LBLIDtRS, LBLCRS, LBLCMZ, LBLIDcRS, LBLNR_CTRATO;

    // The client of LBLCRS on the display (MOSTRAR_RAZAO).
    void MOSTRAR_RAZAO();

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;

private:
    enum Pagina { PaginaRazao, PaginaContrato, PaginaValores };

    void montarTela();
    QWidget *montarPaginaRazao();
    QWidget *montarPaginaValores();
    void ligar();
    void esconderTudo();
    void mostrarPagina(Pagina pagina, QWidget *quadro);

    // The client search.
    void CMBTIPORAZAO_Click();
    void GRIDRAZAO_Click(const partes::ParteEncontrada &parte);
    void LIMPAR_CLIENTE();
    void BTCARREGARRAZAO_Click();
    void LBLRAZAOSOCIAL_Click();

    // The contracts.
    void CARREGAR_GRIDCONTRATO();
    void GRIDCONTRATO_Click();

    // The value step.
    void CARREGAR_GRIDPRODUTOS();
    void GRIDPRODUTOS_Click();
    void limparValores();
    bool acaoDeValor() const;
    void BtSalvar_Click();
    void GRAVAR_FIN_TABVALFOC();
    void BTCANCELAR_Click();
};

// Opens the call-out price screen modally (the main menu's "CADASTRO VALORES
// SERVIÇO-CHAMADO TECNICO").
void abrirFinanceiroFrmCadastroValChamado(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
