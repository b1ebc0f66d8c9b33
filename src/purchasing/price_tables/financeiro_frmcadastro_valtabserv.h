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

namespace arv::compras {

namespace precos {
class PainelProduto;
}

// The service price table screen, form 709, "FINANCEIRO TABELA DE VALORES -TABELA
// DE SERVIÇO": one general service value per product in fin_tabvalserv (311), which
// the process checks read as the product's service price, and the list of the
// prices stored (any other step), narrowed to a product code when one is typed.
class FINANCEIRO_FRMCADASTRO_VALTABSERV final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMCADASTRO_VALTABSERV(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCADASTRO_VALTABSERV() override;

    // Form_Load: the start layout.
    void iniciar();

    static constexpr QStringView PESQUISAR = u"PESQUISAR";

    // The title the product finder knows the screen by.
    const QString LBLFORMULARIO = QStringLiteral("CADASTRO VALTABSERV");

    // The action frame and the opening panel.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRADADOS;
    QTabWidget *const TABGERAL;

    // Tab "Cadastro de Valores": the product and its value.
    QGroupBox *const FRACADASTRO;
    precos::PainelProduto *const PRODUTO;
    QLineEdit *const TXTvSERV;

    // Tab "Tabela de Valores": the prices stored.
    QGroupBox *const FRATABELA;
    ui::Grade *const GRIDDADOS;

    // Tab "Pesquisar": the product code the list is narrowed to.
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRAPRODUTO_PESQ;
    QLineEdit *const TXTCODPESQUISA;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtSalvar;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // Status of a new row: "884" stored in the include step, "885" in any other.
    QString LBLSPS_NEW;

protected:
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;

private:
    enum Aba { AbaCadastro, AbaTabela, AbaPesquisa };

    void montarTela();
    void ligar();
    void mostrarAba(Aba aba, QWidget *quadro);

    void BtSalvar_Click();
    void ATUALIZAR_STATUS_ARVENTIS();
    void GRAVAR_FIN_TABVALSERV();
    void BTCANCELAR_Click();
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CARREGAR_GRIDDADOS();
};

// Opens the service price table screen modally (the main menu's "CADASTRO VALORES
// SERVIÇO-TABELA SERVIÇO").
void abrirFinanceiroFrmCadastroValTabServ(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
