#pragma once

#include "core/ui/tela.h"
#include "finance/openers/frete.h"
#include "finance/registrations/operations/entrada_despesa.h"
#include "finance/treasury/partner_expenses/despesa_socio_dados.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::partes {
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes
namespace arv::ui {
class Grade;
}

namespace arv::tesouraria {

// The screen's own mode words beside the shared ones.
namespace despesa_socio::modo {
inline constexpr QStringView SELECIONAR = u"SELECIONAR";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
inline constexpr QStringView LANCAR_DESPESA = u"LANCAR DESPESA";
inline constexpr QStringView SELECIONANDO_RAZAO = u"SELECIONANDO RAZAO";
} // namespace despesa_socio::modo

// What the screen hands back after a save: the expense's number, the payment
// texts and the due date.
struct DespesaLancada {
    qint32 NR_DESPESA = 0;
    qint32 PSE = 0;                 // the step chosen
    QString passo;                  // its text
    QString tipoOpfi, formaOpfi, operacao;
    QString vencimento;             // "DD/MM/YYYY"
    qint32 tOPFI = 0, fOPFI = 0, OPFI = 0;
};

// The opener of the screen, a purchase or fiscal screen of the suite's other
// modules, receives the result through this interface.
class ReceptorDespesaSocio {
public:
    virtual ~ReceptorDespesaSocio() = default;
    // "Salvar" for the fiscal-accounting opener and on the service-invoice step.
    virtual void despesaLancada(const DespesaLancada &despesa) = 0;
    // "Concluir" on the XML route: the XML screen reloads its instalments and its
    // collection status, then takes the expense.
    virtual void CARREGAR_GRIDDUPLICATA() {}
    virtual void VERIFICAR_STATUS_COBRANCA() {}
    virtual void despesaXmlLancada(const DespesaLancada &despesa) { despesaLancada(despesa); }
};

// The freight sub-form takes the payment terms of a freight expense on "COMPRA".
using PagamentoFrete = aberturas::PagamentoFrete;
using ReceptorFrete = aberturas::ReceptorFrete;

// What an opener hands in.
struct AberturaDespesaSocio {
    QString titulo;                 // the opener's title ("FISCAL_CONTABIL", "XML", ...)
    QString processo;               // "XML" for a received fiscal XML
    std::optional<qint32> VNRXML;
    std::optional<qint32> IDtDespesa; // the expense type, for a step other than 980
    std::optional<qint32> CRS;      // a partner handed in: the screen opens in "LANCAR DESPESA"
    ReceptorDespesaSocio *receptor = nullptr;
    ReceptorFrete *frete = nullptr; // the freight sub-form; else the one open, if any
};

// "DESPESA DE SOCIO": books an expense paid to or for a partner as a payable
// with one bill, or with one bill per instalment of a received fiscal XML.
class FINANCEIRO_FRMSOCIO_DESPESAS final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_FRMSOCIO_DESPESAS(const db::Sessao &sessao, const QString &moedaPadrao,
                                 const AberturaDespesaSocio &abertura, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMSOCIO_DESPESAS() override;

    // Form_Load: the opener's title kept, mode "INICIAR" (or "LANCAR DESPESA"
    // with a partner handed in).
    void iniciar();

    // Outside the XML route "Concluir" classifies a commission expense; the
    // expense's fields for it.
    void concluirComissao();

    // The typed state that the old screen carried in hidden labels.
    QString LBLIDtDespesa;
    QString LBLOUTROPROCESSO;
    QString LBLVNRXML;
    QString LBLcRS;
    QString LBLIDtRS;
    QString LBLcMO;
    QString LBLTPAR;
    QString LBLITG;
    QString LBLITEM;
    QString LBLIDcTB;
    QString LBLSPS_NEW;
    QString gTITULO_ORIGEM;
    QString LBLNOME_GASTO;          // class of a commission's spending
    std::optional<qint32> codigoGasto1, codigoGasto2;

    // Above the tabs.
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRASTATUS;
    QLabel *const LBLSTATUSRS;
    QLabel *const LBLSTATUSESTATISTICA;
    QLabel *const LBLSTATUSNOTAFISCAL;
    QLabel *const LBLSTATUSFIN;
    QLabel *const LBLMSGAJUDA;
    QLabel *const LBLSELECIONADO;
    QTabWidget *const TABGERAL;

    // Tab 0 "Razão Social": the partner finder.
    QGroupBox *const FRARAZAOSOCIAL;
    QComboBox *const CMBTIPORAZAO;
    QGroupBox *const FRAOPCSTRAZAO;
    QRadioButton *const OPTPESQ_NOME;
    QRadioButton *const OPTPESQ_DOCUMENTO;
    QRadioButton *const OPTPESQFONE;
    partes::PesquisaPartes *const pesquisa;
    ui::Grade *const GRIDRAZAO;
    QGroupBox *const FRATELEFONE;
    QComboBox *const CMBFONE;
    ui::CaixaMascara *const MSKTEL;
    QLabel *const LBLMTEL;
    QGroupBox *const FRADOC;
    QComboBox *const CMBDOC;
    ui::CaixaMascara *const MSKCNPJ;
    ui::CaixaMascara *const MSKCPF;
    QLineEdit *const TXTDOC;
    QLabel *const LBLMDOC;
    QGroupBox *const FRADETALHE;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLddd;
    QLabel *const LBLemail;
    QLabel *const LBLCEP;
    QLabel *const LBLCLASSE;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;
    QLabel *const LBLCONTATO_PRINCIPAL;
    QGroupBox *const FRACONTA; // "CONTA CORRENTE": nothing fills it

    // Tab 1 "Despesa".
    QGroupBox *const FRADESPESA;
    QGroupBox *const FRAESTATISTICA;
    QComboBox *const CMBCCSP;
    QGroupBox *const FRAESCRITURACAO;
    QComboBox *const CMBMES;
    QComboBox *const CMBANO;
    QGroupBox *const FRADOCUMENTO;
    QLineEdit *const TXTDOCUMENTO;
    ui::CaixaMascara *const MSKDT_DESPESA;
    QGroupBox *const FRADOCUMENTO_FISCAL;
    QComboBox *const CMBMODELOFISCAL;
    QLabel *const LBLmDF;
    QComboBox *const CMBMOEDA_ORIGINAL;
    QLabel *const LBLSIGLA;
    QLabel *const LBLCFMO;
    QLineEdit *const TXTvDESPESA;
    QLineEdit *const TXTOBSERVACAO;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLCFDTHR_EMISSAO;
    // Frames of the expense page that hold nothing of their own.
    QGroupBox *const FRACHAVEACESSO;
    QGroupBox *const FRACTRL;

    // Tab 2 "Pagamento", laid out as the other expense screens lay it.
    cadastros::PagamentoDespesa pagamento;
    QGroupBox *const FRAOPFI;
    QGroupBox *const FRAOPFI_OPERACAO;
    cadastros::SeletorOperacao *const seletor;
    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBPRAZO_OPFI;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_PARCELA;
    QGroupBox *const FRAOPFI_CtaCC;
    QComboBox *const CMBCONTA_CORRENTE;
    QLineEdit *const TXTNRDOCBANCARIO;
    QGroupBox *const FRAOPFI_CtaCartao;
    QComboBox *const CMBADMINISTRADORA;
    QLineEdit *const TXTNRORPAG;
    QGroupBox *const FRAOPFI_DOCUMENTOOP;
    QLabel *const LBLMDOCUMENTOOP;
    QLabel *const LBLMSGDOCUMENTOOP;
    QLineEdit *const TXTNRDOCUMENTOOP;
    QGroupBox *const FRAOPFI_BOLETO;
    QLineEdit *const TXTcBARRABOLETO;
    QGroupBox *const FRAOPFI_XML;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRAOPFI_XML_DETALHE;
    QLabel *const LBLPARCELA;
    QLabel *const LBLnDup;
    QLabel *const LBLDATAVENCIMENTO;
    QLabel *const LBLVLLIQUIDO;
    QPushButton *const BTCONFIRMA_COBRA;
    QPushButton *const BTCANCELAR_COBR;

    ui::Grade *const GRIDDESPESA;

    QPushButton *const BTPAGAR;
    QPushButton *const BtSalvar;
    QPushButton *const BtConcluir;
    QPushButton *const BtAbortar;
    QPushButton *const BTCARREGARRAZAO;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BtSair;

    enum Aba { RazaoSocial, Despesa, Pagamento };

    // The expense as the engine takes it, from the screen's fields: its bills one per
    // instalment of the XML, or one for the whole value.
    lancamentos::Lancamento lancamento(bool parcelasDoXml) const;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;

private:
    void montarTela();
    QWidget *montarAbaRazao();
    QWidget *montarAbaDespesa();
    QWidget *montarAbaPagamento();
    void ligarEventos();
    void ligarPesquisa();
    void ligarPagamento();

    // Pickers (despesa_socio_entrada.cpp).
    void CMBOPCAO_Click();
    void CMBMOEDA_ORIGINAL_Click();
    void CMBMODELOFISCAL_Click();
    void CMBTIPORAZAO_Click();
    void SELECIONAR_OPCAO_PESQUISA();
    void mostrarOpcaoPesquisa();
    void CMBDOC_Click();
    void CMBFONE_Click();
    bool CONSISTE_CADASTRO();
    bool consistirCadastro();
    void pesquisarPorCampo();
    void GRIDRAZAO_Click(const partes::ParteEncontrada &parte);
    void MOSTRAR_RAZAO();
    void LIMPAR_CLIENTE();
    void LBLRAZAOSOCIAL_Click();
    void BTCARREGARRAZAO_Click();
    bool TXTvDESPESA_Tecla(int codigo);
    void tipoEscolhido(qint32 tOPFI);
    void parcelasEscolhidas();
    void formaEscolhida();
    void operacaoEscolhida(qint32 OPFI);
    void mostrarPainelDaOperacao(qint32 OPFI);
    void CMBCONTA_CORRENTE_Click();
    void VALIDAR_STATUS();

    // The XML panel and the saves (despesa_socio_gravacao.cpp).
    void AJUSTAR_GRIDDUPLICATA(ui::Grade *grade);
    void CARREGAR_GRIDDUPLICATA();
    void GRIDDADOS_Click();
    void detalharParcela(int linha);
    void BTCONFIRMA_COBRA_Click();
    void BTCANCELAR_COBR_Click();
    void BTPAGAR_Click();
    void BtSalvar_Click();
    void BtConcluir_Click();
    bool gravar(const lancamentos::Lancamento &l);
    DespesaLancada resultado() const;
    bool rotaXml() const { return LBLOUTROPROCESSO == u"XML"; }
    bool cortesia() const;

    QString moedaPadrao_;
    AberturaDespesaSocio abertura_;
    std::optional<qint32> cCCSP_;
    QString tipoPessoa_;
};

// Opens the screen modally for an opener of the suite's other modules and
// returns when it closes.
void abrirFinanceiroFrmSocioDespesas(const db::Sessao &sessao, const QString &moedaPadrao,
                                     const AberturaDespesaSocio &abertura, QWidget *pai);

} // namespace arv::tesouraria
