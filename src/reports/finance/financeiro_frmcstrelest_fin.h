#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/openers/aberturas.h"
#include "reports/finance/consulta_financeiro.h"
#include "reports/finance/filtro_financeiro.h"
#include "reports/finance/listagens_financeiro.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::partes {
class PainelParte;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::relatorios {

// The finance query ("CSTA DUPLICATA"): opened by the control panels in one of
// five modes (its opener's title), it consults payable bills (steps 6400 and 6401)
// or receivable invoices (6411) by party, due window or dates, numbers, fiscal
// note, company, open or paid, payment means, settlement, classification, billing,
// exit control and status, lists them in the instalment grid with their totals,
// count and status colours, and exports the list. The report modes show the same
// filters; the statistics mode only its steps. It only reads. The date block
// (FRADATAS ... MSKDATAFIM) is the shared one.
class FINANCEIRO_FRMCSTRELEST_FIN final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    FINANCEIRO_FRMCSTRELEST_FIN(const db::Sessao &sessao, const QString &titulo, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCSTRELEST_FIN() override;

    static constexpr qint32 CFS_TELA = 247;
    static constexpr qint32 PRC_CONSULTAR_DUPLICATA = 90901;
    static constexpr qint32 PRC_CONSULTAR_FATURA = 90902;
    static constexpr qint32 PRC_RELATORIO_DESPESA = 91001;
    static constexpr qint32 PRC_RELATORIO_RECEITA = 91002;
    static constexpr qint32 PRC_ESTATISTICA = 91101;
    // The steps whose search runs a loader.
    static constexpr qint32 PSE_DESPESA = 6400;
    static constexpr qint32 PSE_DUPLICATA = 6401;
    static constexpr qint32 PSE_FATURA = 6411;
    static constexpr qint32 PSE_PENDENCIA = 7650;
    static constexpr qint32 PSE_FATURA_SEL = 7651;

    // The title the branch picker knows the screen by.
    const QString LBLFORMULARIO = QStringLiteral("CSTA DUPLICATA");
    // The side the filters and the instalment search work on: "DEBITO" / "CREDITO".
    QString LBLTIPO;
    // The report chosen in a report mode (its code).
    std::optional<qint32> LBLcREL;
    // The screen's work session (zxtemp_log): the billing pendency's rows are its own.
    qint32 nLOG = 0;
    // The grouping word of the last print.
    QString sTIPO_RELATORIO;

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBNOME_RELATORIO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;

    // "Pesquisar": party, the title row and its due window, the fiscal note, the
    // dates, company and status, the layout.
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL;
    QGroupBox *const FRATITULO;
    QComboBox *const CMBOPCAO_PESQUISA;
    QRadioButton *const OPTNFFATURA;
    QRadioButton *const OPTNFDUPLICATA;
    QLabel *const LBLMDESPREC;
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QLabel *const LBLTEMPO;
    QGroupBox *const FRAEMPRESA;
    QLabel *const LBLMFIN_EMPRESA;
    QComboBox *const CMBEMPRESA;
    QCheckBox *const CHKPAGO;
    QCheckBox *const CHKPENDENTE;
    QLabel *const LBLMSPS;
    QComboBox *const CMBSTATUS;
    QGroupBox *const FRAOPCAO_CSTA_REL;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;
    QLabel *const LBLGRIDSEL;
    QComboBox *const CMBGRID;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QLabel *const LBLMRELATORIO;
    QComboBox *const CMBRELATORIO;

    // "Arquivo": the payment operation and (receivables) the billing record.
    QGroupBox *const FRAPESQUISA_ARQUIVO;
    QGroupBox *const FRAPAGAMENTO_COBRANCA;
    QLabel *const LBLMPAGTO;
    QComboBox *const CMBPAGAMENTO;
    QGroupBox *const FRAFAT;
    QLabel *const LBLMFATURAMENTO;
    QComboBox *const CMBTIPO_FAT;
    QLabel *const LBLMnFAT;
    QLineEdit *const TXTnFat;

    // "OPFI": type > form > operation.
    QGroupBox *const FRAPESQUISA_OPFI;
    QLabel *const LBLMTIPO_OPFI;
    QComboBox *const CMBTIPO_OPFI;
    QLabel *const LBLMFORMA_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QLabel *const LBLMOPFI;
    QComboBox *const CMBOPERACAO_FINANCEIRA;

    // "Pagamento" (while "Pagas" is ticked): paid date and value, the account.
    QGroupBox *const FRAPESQUISA_PGTO;
    QLabel *const LBLMDT_PAGO;
    ui::CaixaMascara *const MSKDT_PAGO;
    QLabel *const LBLMVALORPAGO;
    QLineEdit *const TXTvPago;
    QGroupBox *const FRACONTA_MOVIMENTO;
    QComboBox *const CMBTIPO_CONTA;
    QRadioButton *const OPTCCATIVA;
    QRadioButton *const OPTCCENCERRADA;
    QRadioButton *const OPTCCTODAS;
    QLabel *const LBLMCONTA;
    QComboBox *const CMBNOME_CONTA;
    QGroupBox *const FRACONTA_MOVIMENTO_CORRENTE;
    QLabel *const LBLNOMECTA_CORRENTE;
    QLabel *const LBLAGENCIA;
    QLabel *const LBLFANTASIABCO;

    // "Estatistica".
    QGroupBox *const FRAPESQUISA_ESTATISTICA;
    QLabel *const LBLMCCSP;
    QComboBox *const CMBNOME_CCSP;
    QLabel *const LBLMCCUSTO;
    QComboBox *const CMBCENTRO_CUSTO;
    QGroupBox *const FRAESTATISTICA_DESPESA;
    QLabel *const LBLMGASTO;
    QComboBox *const CMBNOME_GASTO;
    QLabel *const LBLMDESPCOD;
    QComboBox *const CMBNOME_DESPCOD;
    QGroupBox *const FRAESTATISTICA_RECEITA;
    QLabel *const LBLMARRECADACAO;
    QComboBox *const CMBNOME_ARRECADACAO;
    QLabel *const LBLMRECCOD;
    QComboBox *const CMBNOME_RECCOD;

    // "+ Detalhes" (receivables): the exit control.
    QGroupBox *const FRAPESQUISA_DETALHE;
    QGroupBox *const FRACONTROLE_SAIDA;
    QLabel *const LBLMCTRLS;
    QComboBox *const CMBTIPO_CTRLS;
    QLabel *const LBLMNR_CTRLS;
    QLineEdit *const TXTNR_CTRLS;
    QLabel *const LBLMERM;
    QLineEdit *const TXTNR_ERM;

    // "Informação".
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    // "Resultado".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;
    QLabel *const LBLTOTAL;
    QLabel *const LBLPAGO;
    QLabel *const LBLABERTO;

    // "Sintetico": the grouping choices.
    QGroupBox *const FRAAGRUPAMENTO;
    QCheckBox *const CHKAGRP_DTEM;
    QCheckBox *const CHKAGRP_NFS;
    QCheckBox *const CHKAGRP_NFFAT;
    QCheckBox *const CHKAGRP_DTVCTO;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_STATUS;
    QCheckBox *const CHKAGRP_NOTAENTRADA;
    QCheckBox *const CHKAGRP_RAZAO;
    QLabel *const LBLAJUDASINTETICO;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BtImp;
    QPushButton *const BTEXCEL;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;
    QPushButton *const BTAJUDA;

    // The tabs of TABGERAL, by index.
    enum Aba { PESQUISAR = 0, ARQUIVO, OPFI, PAGAMENTO, ESTATISTICA, DETALHES, INFORMACAO, RESULTADO, SINTETICO };

    // Form_Load: the opener's title taken, the screen started in "INICIAR".
    void iniciar();

    // The filter the next search runs with; nothing when a box holds what no
    // search can take (told to the user, the focus in the box).
    std::optional<relatorios::financeiro::FiltroFinanceiro> filtroDaTela();
    // The searches of the steps.
    void CARREGAR_GRIDDUPLFAT();
    void CARREGAR_GRIDDESPESA();
    // The receivables report: the billing pendency (7650) and the invoices awaiting
    // confirmation (7651).
    void CARREGAR_GRIDRELFATFIN();
    void CARREGAR_GRIDFATURA_SEL();
    // The month subtotals of the session's pendency, alone.
    void TOTALIZAR();
    // The instalments of one settlement batch of the side (LBLTIPO) in the instalment
    // grid; its paid total is the load's own. No command offers it.
    void CARREGAR_GRIDDESPREC(qint32 lote);
    // The filter of the receivables report; nothing when a box holds what no search takes.
    std::optional<relatorios::financeiro::FiltroFinanceiro> filtroDoRelatorio();

    // Printing: the grouping word, the listing of the mode and state, the print button.
    void IDENTIFICAR_RELATORIO();
    // True when a listing was printed: false where the state has none to print, or
    // when the user cancelled the printer choice.
    bool IMPRESSAO();
    // The listings no command offers: by purchase order and by value, of the grid as
    // the last invoice search left it.
    void RELATORIO_CSTA_FATURA_PDTE_OCC(const QString &ordemCompra);
    void RELATORIO_CSTA_FATURA_VALOR(const QString &valor);

    // The searches' row limits (the tests narrow them).
    void definirLimites(int duplFat, int despesa, int relatorio = relatorios::financeiro::LIMITE_RELATORIO_RECEITA);

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;

private:
    // Layout, by tab.
    void montar();
    QWidget *montarPesquisar();
    QWidget *montarArquivo();
    QWidget *montarOpfi();
    QWidget *montarPagamento();
    QWidget *montarEstatistica();
    QWidget *montarDetalhes();
    QWidget *montarResultado();
    QWidget *montarSintetico();
    // Events, by group of filters.
    void ligar();
    void ligarTitulo();
    void ligarNota();
    void ligarEmpresa();
    void ligarArquivo();
    void ligarOpfi();
    void ligarPagamento();
    void ligarClassificacao();
    void ligarControle();

    // The mode of the screen, from its process.
    bool modoConsulta() const;
    bool modoRelatorio() const;
    std::optional<relatorios::financeiro::Lado> ladoDoModo() const;
    std::optional<relatorios::financeiro::Lado> ladoAtual() const;

    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    // What the report chosen in a report mode adds to the search, before the step's loader.
    void DEFINIR_RELATORIO();
    void BTEXCEL_Click();
    void BtImp_Click();
    void AJUSTAR_GRIDRELFATFIN();
    void AJUSTAR_GRIDFATURA_SEL();
    void mostrarResultadoRelatorio(qint32 itens, const texto::Dinheiro &total);
    void semResumoRelatorio();
    // The grouping word of the party and note chosen, and the listing a print would
    // print under it; "Imprimir" is offered only where there is one.
    QString agrupamentoDaTela() const;
    std::optional<relatorios::financeiro::ListagemFinanceira> listagemDaTela(const QString &agrupamento) const;
    bool imprimirListagem(relatorios::financeiro::ListagemFinanceira l, const relatorios::financeiro::TelaListagem &t);
    relatorios::financeiro::TelaListagem telaListagem() const;
    bool modoRelatorioReceita() const;
    void CMBOPCAO_PESQUISA_Click();
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    // The date, layout and order lists of the payables report.
    void carregarListasDoRelatorio();
    void CMBNOME_RELATORIO_Click();
    // The side chosen ("Fatura" / "Duplicata"): its filters and lists, the boxes emptied.
    void ladoEscolhido(relatorios::financeiro::Lado lado);
    void carregarListasDoLado();
    void mostrarPaineisDoLado();
    void carregarColunasData();
    void statusClicado(QCheckBox *clicado);
    void CMBTIPO_OPFI_Click();
    void CMBTIPO_CONTA_Click();
    void CARREGAR_CONTACORRENTE();
    void carregarContas();
    void esquecerConta();
    void EXIBIR_FRACONTA_CORRENTE();
    void limparCodigos();
    // The title row's boxes under the words of their heading.
    void alinharCabecalho();
    // Fills the grid and, when the load completed, the labels, the result page and
    // the commands; false when nothing was found or the load was cut at the limit.
    bool mostrarResultado(const relatorios::financeiro::ResultadoFinanceiro &r, bool comCores);

    static constexpr int kEspacoCaixas = 4;

    QString titulo_;
    QHBoxLayout *caixasTitulo_ = nullptr;
    int limiteDuplFat_ = relatorios::financeiro::LIMITE_DUPLFAT;
    int limiteDespesa_ = relatorios::financeiro::LIMITE_DESPESA;
    int limiteRelatorio_ = relatorios::financeiro::LIMITE_RELATORIO_RECEITA;
    // The payment means chosen (LBLtOpfi, LBLfOpfi, LBLOPFI: the operation the
    // payment list or the cascade chose last) and the account (LBLcCTA).
    std::optional<qint32> tOpfi_;
    std::optional<qint32> fOpfi_;
    std::optional<qint32> opfi_;
    std::optional<qint32> cCTA_;
};

// Opens the finance query modally in one of its modes (the program installs it as
// the finance openers' consultaFinanceira).
void abrirFinanceiroFrmCstrelestFin(const db::Sessao &sessao, aberturas::ConsultaFinanceira modo, QWidget *pai);

} // namespace arv::relatorios
