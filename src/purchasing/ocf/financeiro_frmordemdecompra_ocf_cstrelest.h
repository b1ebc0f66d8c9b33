#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "parties/produto.h"
#include "purchasing/ocf/ocf_cstrelest_dados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::partes {
class PainelParte;
}

namespace arv::compras {

// The supplier purchase-order query and report (form 230, "RELATORIO FIN OCF"):
// finds orders by supplier, emission date, order type and number, product, goods
// receipt and its fiscal entry and NF-e, payables, status, user and statistics
// codes; lists them one row per supplier-order link, or counts them by the
// groupings ticked ("Sintetico"); exports and prints the list. The approval
// screen opens it with "CONSULTAR OCF" (process 90904) or "RELATORIO OCF"
// (process 91008, which asks for a report first). It writes nothing.
class FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST final : public ui::Tela,
                                                         public ui::BlocoDatas,
                                                         public partes::ReceptorProduto {
    Q_OBJECT

public:
    static constexpr qint32 PRC_CONSULTAR = 90904;
    static constexpr qint32 PRC_RELATORIO = 91008;

    FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(const db::Sessao &sessao, const QString &contexto,
                                               QWidget *pai = nullptr);

    // Form_Load.
    void iniciar();

    const QString LBLFORMULARIO = QStringLiteral("RELATORIO FIN OCF");
    QString LBLcREL;   // report chosen (report mode)
    // Codes the filters looked up.
    QString LBLIDtOCF, LBLNR_OCF, LBLOCF, LBLSPS, LBLCUS, LBLCCC, LBLcGD, LBLTPD, LBLCODPROD;

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QWidget *const PAGINA_PESQUISAR;
    QWidget *const PAGINA_COMPRAS;
    QWidget *const PAGINA_FINANCEIRO;
    QWidget *const PAGINA_OUTROS;
    QWidget *const PAGINA_INFORMACAO;
    QWidget *const PAGINA_RESULTADO;
    QWidget *const PAGINA_SINTETICO;

    // "Pesquisar": supplier, dates, layout and order, order type and number, NF-e, product.
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;
    QGroupBox *const FRARELATORIO;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;
    // Two lists with nothing to offer: chosen from only, they narrow nothing.
    QLabel *const LBLMRELATORIO;
    QComboBox *const CMBRELATORIO;
    QLabel *const LBLMGRID;
    QComboBox *const CMBGRID;
    QGroupBox *const FRAOCF;
    QLabel *const LBLMTIPO_OCF;
    QComboBox *const CMBTIPO_OCF;
    QRadioButton *const OPTOCF;
    QRadioButton *const OPTNR_OCF;
    QLabel *const LBLMPESQUISA_OCF;
    QLineEdit *const TXTOCF;
    QGroupBox *const FRANOTAENTRADA;
    QLabel *const LBLMDOCTERCEIRO;
    QLineEdit *const TXTNR_NFE;
    ui::CaixaMascara *const MSKDT_NFE;
    QGroupBox *const FRAPRODUTO;
    QRadioButton *const OPTBUSCA_CODIGO;
    QRadioButton *const OPTBUSCA_PNCLIENTE;
    QRadioButton *const OPTBUSCA_NOME;
    QGroupBox *const FRATIPODEESTOQUE;
    QRadioButton *const OPTTIPO_COMERCIO;
    QRadioButton *const OPTTIPO_SERVICO;
    QLabel *const LBLMCSTCODIGO;
    QLineEdit *const TXTCODPECA;
    QLabel *const LBLMCSTPNPRODUTO;
    QLineEdit *const TXTPNCLIENTE;
    QPushButton *const BTCSTPRODUTO;
    QGroupBox *const FRAPRODUTO_SELECIONADO;
    QLabel *const LBLCODIGO;
    QLabel *const LBLPNCLIENTE;
    QLabel *const LBLPRODUTO;
    QPushButton *const BTAPAGADOR;

    // "Compras".
    QGroupBox *const FRARMERC;
    QLabel *const LBLMRMR;
    QLineEdit *const TXTRMR;
    QLabel *const LBLMFISCAL;
    QLineEdit *const TXTNR_FISCAL;

    // "Financeiro".
    QGroupBox *const FRALANCAMENTO_DESPESA;
    QLabel *const LBLMnLDesp;
    QLineEdit *const TXTnLDesp;
    QLineEdit *const TXTNR_DESPESA;
    QLineEdit *const TXTNR_CPRA;

    // "Outros Filtros".
    QGroupBox *const FRAFILTRAR_DETALHES;
    QLabel *const LBLMSPS;
    QComboBox *const CMBSTATUS;
    QLabel *const LBLMEMITENTEOCF;
    QComboBox *const CMBUSUARIO;
    QLabel *const LBLMCCUSTO;
    QComboBox *const CMBCENTRO_CUSTO;
    QLabel *const LBLMGASTO;
    QComboBox *const CMBNOME_GASTO;
    QLabel *const LBLMDESPCOD;
    QComboBox *const CMBNOME_DESPCOD;

    // "Informação", "Resultado", "Sintético".
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QGroupBox *const FRAAGRUPAMENTO;
    QCheckBox *const CHKAGRP_NFS;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_STATUS;
    QCheckBox *const CHKAGRP_NOTAENTRADA;
    QCheckBox *const CHKAGRP_RAZAO;
    QCheckBox *const CHKAGRP_PRODUTO;
    QLabel *const LBLAJUDASINTETICO;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtImp;
    QPushButton *const BTEXCEL;
    QPushButton *const BTAJUDA;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;

    // The filter the next search runs with; nullopt after a number box was refused (told).
    std::optional<cstrelest::FiltroCstRelEst> filtroDaTela();
    // The search (CARREGAR_GRIDDADOS).
    void CARREGAR_GRIDDADOS();
    // The printed list of the grid as shown: frame, columns, count line. Pages printed.
    int imprimirLista(impressao::EscritorPagina &e) const;
    int paginasImpressas() const { return paginasImpressas_; }

    // The product finder's hand-back.
    QString tituloProduto() const override { return LBLFORMULARIO; }
    bool comercioSelecionado() const override;
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;

private:
    void montar();
    QWidget *montarPaginaPesquisar();
    QWidget *montarPaginaCompras();
    QWidget *montarPaginaFinanceiro();
    QWidget *montarPaginaOutros();
    void ligar();
    void ligarFiltros();
    void mostrarPagina(QWidget *pagina, bool visivel);

    // A filter or the presentation changed: the result found before no longer answers
    // the boxes on screen, so it is withdrawn with its print and export, and the search
    // offered again.
    void ATUALIZAR_PESQUISA();
    // The search offered again with the result kept: Enter or leaving a box changes no
    // filter, and a product chosen keeps the list shown.
    void mostrarPesquisar();
    // A caption clicked: withdraws the result when its filter held something.
    void esvaziado(bool havia);
    void BTPESQUISAR_Click();
    // The search run by Enter in a number box, under the search button's own trap.
    void pesquisarGuardado();
    void BTEXCEL_Click();
    void IMPRESSAO();
    void CMBOPCAO_Click();
    // The order number typed: looked up and checked; false when refused (box emptied).
    bool TXTOCF_LostFocus();
    // The receiving protocol typed: checked; false when refused (box emptied).
    bool TXTRMR_LostFocus();
    void EXIBIR_TELA_PRODUTO();
    void OPTBUSCA_Click(QRadioButton *opcao);
    void BTAPAGADOR_Click();
    void limparProduto();
    void BTCSTPRODUTO_Click();
    void mostrarResultado(const std::vector<QStringList> &linhas, const cstrelest::FiltroCstRelEst &f);

    QString contexto_;
    QString ocfVerificado_; // the order text last checked, so a search does not check it twice
    QString rmrVerificado_;
    QStringList titulos_;   // headings of the grid on show
    int paginasImpressas_ = 0;
};

} // namespace arv::compras
