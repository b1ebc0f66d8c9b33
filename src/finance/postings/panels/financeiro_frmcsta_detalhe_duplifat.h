#pragma once

#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"
#include "finance/postings/panels/pecas_paineis.h"

#include <optional>

class QCheckBox;

namespace arv::lancamentos {

// The bill and invoice detail query: finds payable bills ("DETALHAR DUPLICATA")
// or receivable invoices ("DETALHAR FATURA") by party, company, open or paid, due
// window or date filter, numbers, value, dates, fiscal note, purchase order and
// (payables) expense type and receiving protocol, lists them in the normal or the
// detailed instalment grid with their settlement, adjustment, fiscal note, order,
// statistics and status, and shows one instalment when its row is clicked. It
// only reads. The date block (FRADATAS ... MSKDATAFIM) is the shared one.
class FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(const db::Sessao &sessao, const QString &contexto, QWidget *pai = nullptr);

    static constexpr qint32 PRC_DUPLICATA = 90911;
    static constexpr qint32 PRC_FATURA = 90912;

    const QString LBLFORMULARIO = QStringLiteral("DETALHAR_DUPLIFAT");
    QString LBLTIPO;          // side the filters and the search work on: "DEBITO" / "CREDITO"
    QString chaveClicada;     // key of the result row last clicked (nine digits)

    QGroupBox *const FRAOPCAO;
    QGroupBox *const FRASTATUS_ARVENTIS;
    QLabel *const LBLSTATUS_ARVENTIS;
    QTabWidget *const TABGERAL;
    QWidget *const PAGINA_DUPLIFAT;
    QWidget *const PAGINA_ARQUIVO;
    QWidget *const PAGINA_PESQUISA;
    QWidget *const PAGINA_RESULTADO;

    // Page "Pesquisa".
    partes::PainelParte *const PAINEL;
    QComboBox *const CMBOPCAO_PESQUISA;
    QLabel *const LBLTEMPO;
    QGroupBox *const FRATITULO;
    QRadioButton *const OPTNFFATURA;
    QRadioButton *const OPTNFDUPLICATA;
    QLabel *const LBLMDESPREC;
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QGroupBox *const FRAEMPRESA;
    QLabel *const LBLMFIN_EMPRESA;
    QComboBox *const CMBEMPRESA;
    QCheckBox *const CHKPENDENTE;
    QCheckBox *const CHKPAGO;
    QGroupBox *const FRAOC;
    QRadioButton *const OPTOC;
    QRadioButton *const OPTNR_OC;
    QLabel *const LBLMPESQUISA_OC;
    QLineEdit *const TXTOC;
    QComboBox *const CMBGRID;
    QComboBox *const CMBORDENAR;

    // Page "Arquivo".
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLineEdit *const TXTNR_NFFAT;
    QComboBox *const CMBMODELO_NFFATURA;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QGroupBox *const FRALANCAMENTO_DESPESA; // payables
    QLabel *const LBLMTIPO_DESPESA;
    QComboBox *const CMBDESPESA;
    // Receivables: the billing record's type and numbers.
    QGroupBox *const FRAFAT;
    QLabel *const LBLMFATURAMENTO;
    QComboBox *const CMBTIPO_FAT;
    QLabel *const LBLMNR_FAT;
    QLineEdit *const TXTNR_FAT;
    QLabel *const LBLMnFAT;
    QLineEdit *const TXTnFat;
    // The pre-note: its fiscal number on both sides, the shipping protocol on
    // receivables, the receiving protocol on payables.
    QGroupBox *const FRAPRENOTA;
    QLabel *const LBLMFISCAL;
    QLineEdit *const TXTNR_FISCAL;
    QLabel *const LBLMRMX;
    QLineEdit *const TXTRMX;
    QLabel *const LBLMRMR;
    QLineEdit *const TXTRMR;

    // Page "Resultado".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;

    // Page "DupliFat": one instalment.
    QGroupBox *const FRADUPLIFAT;
    QLabel *const LBLDT_EM;
    QLabel *const LBLNR_PAR;
    QLabel *const LBLNR_DUPLICATA;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLSACADOR;
    QLabel *const LBLvDuplicata;
    QLabel *const LBLvOrig;
    QLabel *const LBLvACRE;
    QLabel *const LBLvDesc;
    QLabel *const LBLvAjuste;
    QLabel *const LBLDT_VCTO;
    QLabel *const LBLDT_DUPLI;
    QLabel *const LBLDT_PPGTO;
    QLabel *const LBLDOCUMENTO;
    QLabel *const LBLOBSERVACAO;
    QLabel *const LBLSACADO;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTSAIR;
    QPushButton *const BTAJUDA;

    // The pages beside the filters and the result, by index: 2 "Despesa", 3 "Ajuste"
    // (shown while "Pagas" is ticked), 4 "DCC", 5 "Receita", 8 "Produto(s)". No
    // procedure writes into them.
    QWidget *const PAGINA_DESPESA;
    QWidget *const PAGINA_AJUSTE;
    QWidget *const PAGINA_DCC;
    QWidget *const PAGINA_RECEITA;
    QWidget *const PAGINA_PRODUTO;
    QGroupBox *const FRADESPESA;
    QTabWidget *const TABAJUSTE;
    QTabWidget *const TABDCC;
    QGroupBox *const FRAPROTESTO;
    QGroupBox *const FRARECEITA;
    QGroupBox *const FRAPRODUTO;
    // The expense-posting number (payables) and the order's type, which narrow the
    // search; the order's item and the document kind and number, kept out of sight.
    QLabel *const LBLMnLDesp;
    QLineEdit *const TXTnLDesp;
    QLabel *const LBLMTIPO_OC;
    QComboBox *const CMBTIPO_OC;
    QLabel *const LBLmItemOCC;
    QLineEdit *const TXTItemOC;
    QComboBox *const CMBDOCUMENTO;
    QLineEdit *const TXTDOCUMENTO;
    // What the listings of one side tell after they ran.
    QLabel *const LBLAJUDA;
    std::optional<qint32> LBLIDtOC; // the order type chosen

    // The side of the screen, from its context word.
    std::optional<duplifat::Lado> ladoDaTela() const;

    // Form_Load: the context word taken, "INICIAR" and on to "INFORMAR".
    void iniciar();

    // The filter the next search runs with. A number or value box whose text reads
    // as no number is told to the user and adds no condition.
    duplifat::FiltroDetalhe filtroDaTela();
    // The search.
    void CARREGAR_GRIDDUPLFAT();

    // Listings of one side, whatever side the screen is on, in that side's own
    // layout (bills 17 columns, 36 detailed; invoices 33, 54 detailed), under the
    // same filters as the search.
    void AJUSTAR_GRIDDUPLICATA();
    void AJUSTAR_GRIDFATURA();
    void CARREGAR_GRIDDUPLICATA();
    void CARREGAR_GRIDFATURA();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override {}
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;
    void showEvent(QShowEvent *e) override;

private:
    void montar();
    void ligar();
    void montarPaginas();
    void montarComplementos();
    void ligarComplementos();
    void carregarComplementos(std::optional<duplifat::Lado> lado);
    void ATUALIZAR_PESQUISA();
    void mostrarPagina(QWidget *pagina, bool visivel);
    void CMBOPCAO_PESQUISA_Click();
    std::optional<ui::Inconsistencia> CONSISTE_TEMPO();
    void ladoEscolhido(duplifat::Lado lado);
    void mostrarQuadrosDoLado(duplifat::Lado lado);
    void ligarPrenota();
    void statusClicado(QCheckBox *clicado);
    void GRIDDADOS_Click(int linha);
    void limparInstalment();
    void colorir(const std::vector<qint32> &status);
    void carregarDoLado(duplifat::Lado lado);
    // A listing's rows on the result page, counted and coloured; false when the list
    // reached its limit, which is told and leaves the page as it was.
    bool mostrarResultado(const duplifat::ResultadoDetalhe &r, duplifat::Lado lado, int limite);

    QString contexto_;
    // The expense-posting number, the order, the billing numbers, the invoice note,
    // the pre-note and the two protocols the last search was run with.
    QString nLDespPesquisado_, ocPesquisada_, nrFatPesquisado_, nFatPesquisado_;
    QString nfPesquisada_, nrFiscalPesquisado_, rmxPesquisado_, rmrPesquisado_;
    duplifat::Lado ladoBusca_ = duplifat::Lado::Pagar; // side of the rows on show
    std::optional<qint32> empresa_;                    // LBLCE
    std::optional<qint32> modelo_;                     // LBLmDFat
    std::optional<qint32> tipoDespesa_;                // LBLIDtDespesa
    std::optional<qint32> tipoFaturamento_;            // LBLIDtFAT
};

} // namespace arv::lancamentos
