#pragma once

#include "core/ui/tela.h"
#include "parties/produto.h"
#include "purchasing/freight/frete.h"

#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {
class OpcoesPesquisaPartes;
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes

namespace arv::cadastros {
class SeletorOperacao;
}

namespace arv::compras {

class AcoesExtrasOcc;
namespace occ {
struct PrecoContrato;
}

// The customer purchase order (OCC), form 193, "ORDEM DE COMPRA - OCC": a customer
// is found, one of its contracts in progress chosen, the header typed and saved,
// items priced from the contract confirmed with one row per ordered unit, and the
// order concluded or aborted; contract prices are registered per contract and
// product. Processes 34601 (entry), 34603 (validity control), 34699 (maintenance).
class FINANCEIRO_FRMORDEMDECOMPRA_OCC final : public ui::Tela,
                                              public partes::ReceptorProduto,
                                              public DocumentoFrete {
    Q_OBJECT

public:
    // contexto: the opener's word ("OCC"), kept as the screen's variant.
    FINANCEIRO_FRMORDEMDECOMPRA_OCC(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMORDEMDECOMPRA_OCC() override;

    // Form_Load.
    void iniciar();

    // Mode words of this screen.
    static constexpr QStringView SELECIONANDO_RAZAO = u"SELECIONANDO RAZAO";
    static constexpr QStringView CADASTRAR = u"CADASTRAR";
    static constexpr QStringView CADVALOR = u"CADVALOR";
    static constexpr QStringView CONCLUIR = u"CONCLUIR";

    QTabWidget *const TABGERAL;
    QTabWidget *const TABDETALHE;
    QLabel *const LBLAJUDA;
    QLabel *const LBLMDADOS;
    QLabel *const LBLSTATUS_ARVENTIS;
    QGroupBox *const FRASTATUS_ARVENTIS;
    QComboBox *const CMBOPCAO;
    QComboBox *const CMBPARTN;

    // Order header (tab "OCC").
    QGroupBox *const FRADADOS_SEL;
    QLineEdit *const TXTOCC;
    QComboBox *const CMBTIPOOC;
    QLineEdit *const TXTItemOC;
    QComboBox *const CMBCONTA;
    QLabel *const LBLMCCSP;
    QGroupBox *const FRAEMISSAO;
    QComboBox *const CMBMODOOC;
    QComboBox *const CMBCOMPRADOR;
    ui::CaixaMascara *const MSKDATAOC;
    ui::CaixaMascara *const MSKDATAVALIDADE;
    QCheckBox *const CHKDIVERGE;
    QComboBox *const CMBDIVERGE;
    QGroupBox *const FRATRANSPORTE;
    QComboBox *const CMBMODFRETE;
    QLabel *const LBLMFRETE;
    QComboBox *const CMBFRETE;
    QLabel *const LBLMTRANSPORTADORA;
    QLabel *const LBLTRANSPORTADORA;
    QLabel *const LBLSEGURADO;
    QLabel *const LBLSEGURO;
    QLabel *const LBLFRETE;
    QLabel *const LBLENTREGA;
    QLabel *const LBLVLTRANSPORTE;
    QGroupBox *const FRADETALHE;
    QLabel *const LBLTIPODECONTRATO;
    QLabel *const LBLCONTRATO;
    QLabel *const LBLNR_CTRATO;
    QLabel *const LBLFCEMISSAO;

    // Item entry (tab "Incluir Produto").
    QGroupBox *const FRACADASTRO;
    QLabel *const LBLMCONTRATO;
    QComboBox *const CMBCONTRATO; // the contract of a price registration
    QGroupBox *const FRAPRODUTO;
    QRadioButton *const OPTBUSCA_CODIGO;
    QRadioButton *const OPTBUSCA_NOME;
    QRadioButton *const OPTBUSCA_PNCLIENTE;
    QGroupBox *const FRATIPODEESTOQUE;
    QRadioButton *const OPTTIPO_COMERCIO;
    QRadioButton *const OPTTIPO_SERVICO;
    QLabel *const LBLMCSTCODIGO;
    QLabel *const LBLMCSTPNPRODUTO;
    QLineEdit *const TXTCODPECA;
    QLineEdit *const TXTPNCLIENTE;
    QPushButton *const BTCSTPRODUTO;
    QGroupBox *const FRAPRODUTO_SELECIONADO;
    QLabel *const LBLCODIGO;
    QLabel *const LBLPNCLIENTE;
    QLabel *const LBLPRODUTO;
    QPushButton *const BTAPAGADOR;
    QGroupBox *const FRAFAMILIA_PRODUTOS;
    QComboBox *const CMBFAMILIA_PRODUTO;
    QLabel *const LBLFAMILIA;
    QGroupBox *const FRAQTDE;
    QLineEdit *const TXTQTDE;
    QGroupBox *const FRAVALORES;
    QLineEdit *const TXTvOC;
    QLineEdit *const TXTvSERV;
    QLineEdit *const TXTvVDA;
    QLabel *const LBLTIPOOC;

    // Surcharge (tab 2), its number box and the stored-order search (tab 6), the
    // import (tabs 6 and 7) and the reversal (tab 8): offered by later work.
    QGroupBox *const FRAORCA;
    QGroupBox *const FRAPESQUISA;
    QLineEdit *const TXTORDEMCPRA;
    QLineEdit *const TXTNUMERO;
    QComboBox *const CMBTIPO_OCC;
    QGroupBox *const FRAARQUIVO;
    QGroupBox *const FRAPLANILHACLIENTE;
    QGroupBox *const FRAESTORNAR;

    // Customer (tab "Razão Social").
    QGroupBox *const FRARAZAOSOCIAL;
    partes::PesquisaPartes *const PESQUISA;
    partes::OpcoesPesquisaPartes *const FRAOPCSTRAZAO;
    ui::Grade *const GRIDRAZAO;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLEMAIL;
    QLabel *const LBLCLASSE;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;
    QLabel *const LBLCONTATO_PRINCIPAL;

    // Items (tab "Produto(s)").
    QGroupBox *const FRAPEDIDO_PRODUTOS;
    ui::Grade *const GRIDRELDADOS;
    QLabel *const LBLTOTALITEMS;
    QLabel *const LBLTOTALSUBITEMS;

    // Payment, account and bank slip (tab "Financeiro").
    QGroupBox *const FRAFINANCEIRO_RECEITA;
    cadastros::SeletorOperacao *const OPFI;
    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_PARCELA;
    QLabel *const LBLTPAR; // the instalment count, beside "NR PARCELA .:"
    QGroupBox *const FRACONCLUIR;
    QLabel *const LBLvTotOC;
    QLabel *const LBLvTotVDA;
    QLabel *const LBLvTotSERV;
    QLabel *const LBLvTotORCA;
    QLabel *const LBLvTotOUTROS;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QComboBox *const CMBCTACORRENTE;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLFANTASIABCO;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLNOMECTA_CORRENTE;
    QGroupBox *const FRABOLETO;
    QComboBox *const CMBIMPRBOLETO;

    // Contracts of the customer (tab "Resultado").
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRADADOS;

    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSalvar;
    QPushButton *const BtConfirmar;
    QPushButton *const BtAbortar;
    QPushButton *const BtConcluir;
    QPushButton *const BTADICIONAR;
    QPushButton *const BTIMPRIMIR;
    QPushButton *const BTOC;
    QPushButton *const BTOAC;
    QPushButton *const BTCTRL_VAL_OCC;
    QPushButton *const BTCONSULTA;
    QPushButton *const BTRELATORIO;
    QPushButton *const BTCARREGARRAZAO;
    QPushButton *const BTIMPORTAR;
    QPushButton *const BTESTORNAR;
    QMenu *const MNU_SISOC;

    // Hidden state the handlers, the checks and the writers share.
    QString LBLSPS_NEW;
    QString LBLCRS, LBLIDtRS, LBLCMZ, LBLTFOP, LBLcPARTN;
    QString LBLIDtOCC, LBLIDsOCC, LBLcCprCli, LBLTIOC;
    QString LBLModFrete, LBLcFRETE, LBLcTP;
    QString LBLtOpfi, LBLfOpfi, LBLOPFI, LBLcCTA, LBLcCSP;
    QString LBLCODPROD, LBLcFamProd;

    // The order whose header this screen saved in this run; items go to it only.
    std::optional<qint32> ordemSalva() const { return nrOccSalvo_; }
    QString contexto() const { return contexto_; }

    // ATUALIZAR_STATUS_ARVENTIS: the status the next save writes, by mode and step.
    void ATUALIZAR_STATUS_ARVENTIS();

    // partes::ReceptorProduto
    QString tituloProduto() const override;
    bool comercioSelecionado() const override;
    void receberProduto(const partes::ProdutoEscolhido &produto, bool mostrarPesquisar) override;

    // DocumentoFrete: the freight sub-form reads the modality and kind and hands
    // the carrier and the amounts back by the names of this screen's controls.
    QString tituloFrete() const override;
    QString campoFrete(const QString &campo) const override;
    void definirCampoFrete(const QString &campo, const QString &valor) override;
    void mostrarCampoFrete(const QString &campo, bool visivel) override;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void montarTela();
    QWidget *montarPaginaOcc();
    QWidget *montarPaginaItem();
    QWidget *montarPaginaRazao();
    QWidget *montarPaginaFinanceiro();
    QWidget *montarPaginasFuturas(QWidget *pesquisa, QWidget *resultado, QWidget *informacao);
    void ligar();
    void ligarBotao(QPushButton *b, const ui::Etiqueta &etiqueta, const char *nome,
                    void (FINANCEIRO_FRMORDEMDECOMPRA_OCC::*f)());

    qint32 passo() const { return PSE.value_or(0); }
    void ligarAbas(std::initializer_list<int> abas);
    std::optional<ui::Inconsistencia> consistirCabecalho();
    std::optional<ui::Inconsistencia> consistirItem();
    std::optional<ui::Inconsistencia> consistirValor();

    // Customer.
    void CMBTIPORAZAO_Click();
    void LIMPAR_CLIENTE();
    void MOSTRAR_RAZAO();
    void GRIDRAZAO_Click(const partes::ParteEncontrada &parte);
    void BTCARREGARRAZAO_Click();
    void LBLRAZAOSOCIAL_Click();

    // Contracts and the contract defaults.
    void CARREGAR_GRIDCONTRATO();
    void GRIDDADOS_Click();
    void CMBCONTRATO_Click();

    // Header fields.
    void TXTOCC_LostFocus();
    void CMBCOMPRADOR_Click();
    void CMBMODOOC_Click();
    // The order mode preset by the list filler, taken as the user's own choice under
    // its own trap.
    void modoEscolhidoGuardado();
    void CMBCONTA_Click();
    void CMBMODFRETE_Click();
    void CMBFRETE_Click();
    QWidget *controleFrete(const QString &campo) const;
    // The stored order of the reversal, in the order's own fields.
    void mostrarOrdemGuardada(qint32 nrOcc);
    void codigosDaCobranca();
    void tipoDeCobranca(qint32 tOPFI);
    void formaDeCobranca();
    void operacaoEscolhida(qint32 OPFI);
    void MSKDT_VCTO_LostFocus();
    void dataAoSair(ui::CaixaMascara *caixa);
    void CMBCTACORRENTE_Click();
    void MOSTRAR_FRACONTA_CORRENTE();
    void LBLNOMECTA_CORRENTE_Click();
    void BTCTRL_VAL_OCC_Click();

    // Items.
    void OPTBUSCA_Click(QRadioButton *opcao);
    void OPTTIPO_Click(bool servico);
    void EXIBIR_TELA_PRODUTO();
    void EXIBIR_VALOROC();
    std::optional<occ::PrecoContrato> precoDoContrato() const;
    void mostrarPreco(const occ::PrecoContrato &p);
    void BTAPAGADOR_Click();
    void BTCSTPRODUTO_Click();
    void CMBFAMILIA_PRODUTO_Click();
    void BTADICIONAR_Click();
    void TXTvOC_Enter();
    void CARREGAR_GRIDPEDIDO();
    void TOTALIZAR_PEDIDO();

    // Saves.
    void BtSalvar_Click();
    void BtConfirmar_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();

    QString contexto_;
    std::optional<qint32> nrOccSalvo_;

    // The reversal and the surcharge release.
    friend class AcoesExtrasOcc;
    AcoesExtrasOcc *extras_ = nullptr;
};

// Opens the order screen modally with the word "OCC" (the launcher panel's BTOCC,
// the receivables hub's BTOC).
void abrirFinanceiroFrmOrdemDeCompraOcc(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::compras
