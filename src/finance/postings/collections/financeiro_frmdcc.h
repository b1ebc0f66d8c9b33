#pragma once

#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/ui/bloco_datas.h"
#include "core/ui/tela.h"
#include "finance/postings/collections/dcc_acordo.h"
#include "finance/postings/collections/dcc_dados.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::db {
class FalhaDoPasso;
}

namespace arv::partes {
class PainelParte;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::lancamentos {

// The collections desk ("DCC"): overdue titles of one side, receivable invoices
// ("RECEITA", process 34101) or payable bills ("DESPESA", 34102), chosen by its
// opener and kept while it is open. The user picks a step, filters by party (head
// office and branches), dates, numbers, value and invoice note, lists the titles
// in the normal or detailed layout with their count and totals, and double-clicks
// one to work it. The date block (FRADATAS ... MSKDATAFIM) is the shared one.
// A chosen title is shown on its page; on a protest step it is protested at a
// notary office (dcc_tela_protesto.cpp), on the payable agreement step the party's
// listed bills are replaced by a debt agreement (dcc_tela_acordo.cpp).
class FINANCEIRO_FRMDCC final : public ui::Tela, public ui::BlocoDatas {
    Q_OBJECT

public:
    FINANCEIRO_FRMDCC(const db::Sessao &sessao, const QString &palavraLado, QWidget *pai = nullptr);

    // Form_Load: the opener's side word taken, "INICIAR".
    void iniciar();

    // State the old screen kept in hidden labels.
    // The desk hands the branch picker no title: the picker knows it not, so a
    // head office chosen stays the party searched, whatever the user does there.
    const QString LBLFORMULARIO;
    QString LBLTIPO;      // "CREDITO" receivables, "DEBITO" payables
    QString LBLSPS_NEW;   // the status a notice or protest writes
    QString LBLCARGRID;   // "RECEITA" / "DESPESA" for the older-layout loader
    QString OUTRO_FORM;   // the title the report button records ("RELATORIO DCC")
    std::optional<qint32> modeloNota; // LBLmDFat: the chosen invoice-note model
    QString moedaPadrao;              // the session's default currency, from the opener
    QString cotacaoPadrao;            // its quotation text, shown beside it
    QString faturaAtual;              // the last invoice the older-layout loader wrote
    QString duplicataAtual;           // the last bill it wrote
    qint32 QTDE_ITENS = 0;            // titles the last list load wrote
    texto::Dinheiro VALOR_ACUMULADO;  // paid total of the older-layout loader

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QWidget *const PAGINA_PESQUISA;  // tab "Pesquisa"
    QWidget *const PAGINA_DUPLIFAT;  // tab "DupliFAT"
    QWidget *const PAGINA_RESULTADO; // tab "Resultado"
    QWidget *const PAGINA_INFORMA;   // tab "Informa"

    // "Pesquisa".
    QGroupBox *const FRAPESQUISA;
    partes::PainelParte *const PAINEL; // FRARAZAOSOCIAL, CMBTIPORAZAO, CMBRAZAOSOCIAL, FRAMOSTRARRS, LBLRAZAOSOCIAL
    QGroupBox *const FRATITULO;
    QLabel *const LBLMDESPREC;
    QLineEdit *const TXTNR_DESPREC;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QComboBox *const CMBOPCAO_PESQUISA; // due window of the receivable list
    QCheckBox *const CHKPENDENTE;       // "A Pagar"
    QCheckBox *const CHKPAGO;           // "Pagas"
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QLabel *const LBLMDOCFATURA;
    QLineEdit *const TXTNR_NFFAT;
    QComboBox *const CMBMODELO_NFFATURA;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QLabel *const LBLMORDENAR;
    QComboBox *const CMBORDENAR;
    QComboBox *const CMBGRID;

    // "DupliFAT": the chosen title.
    QGroupBox *const FRADUPLIFAT;
    QLabel *const LBLMDUPLIFAT;
    QLabel *const LBLMDESPESARECEITA;
    QLabel *const LBLMDATATITULO;
    QLabel *const LBLNR_FATURA;
    QLabel *const LBLNR_DUPLICATA;
    QLabel *const LBLNR_RECEITA;
    QLabel *const LBLNR_DESPESA;
    QLabel *const LBLDT_FATURA;
    QLabel *const LBLDT_DUPLI;

    // "Resultado".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRATOTAL;
    QLabel *const LBLTOTAL;
    QLabel *const LBLABERTO;
    QLabel *const LBLPAGO;
    QLabel *const LBLITENSELECIONADOS;

    // "Informa".
    QGroupBox *const FRADADOS;

    QPushButton *const BTPESQUISAR;
    QPushButton *const BTPROTESTAR;
    QPushButton *const BTRELATORIO;
    QPushButton *const BtAviso;
    QPushButton *const BtAlterar;
    QPushButton *const BTAJUDA;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSair;

    // The side, from the process; none when the opener's word named no side.
    std::optional<dcc::Lado> lado() const;

    // The filters as the next search reads them. A number or value box whose text
    // reads as no number is told to the user; nullopt then (nothing searched).
    std::optional<dcc::FiltroFatura> filtroFatura();
    std::optional<dcc::FiltroDuplicata> filtroDuplicata();

    // The search button: the date block checked, then the side's list.
    void BTPESQUISAR_Click();
    // The receivable and payable lists with their layouts.
    void AJUSTAR_GRIDFATURA();
    void CARREGAR_GRIDFATURA();
    void AJUSTAR_GRIDDUPLICATA();
    void CARREGAR_GRIDDUPLICATA();
    // The older settlement layout of a title statement, appended from the grid's
    // current end; LBLCARGRID names the side. Nothing of the desk calls it.
    void CARREGAR_GRIDDADOS(const db::Consulta &titulos);
    // A listed title chosen (grid row, headings are row 0).
    void GRIDDADOS_DblClick(int linha);

    // "Prostestar": the side's protest step chosen.
    void BTPROTESTAR_Click();
    // "Relatorio DCC": records the report title; there is no printed report.
    void BTRELATORIO_Click();
    // "Aviso": asks, writes LBLSPS_NEW on the chosen title, back to the start.
    void BtAviso_Click();
    // "Acordo": a manager's consent, then the mode "ACORDO".
    void BtAlterar_Click() override;

    // ---- The chosen title (dcc_tela_protesto.cpp) ----
    QLabel *LBLDT_EM = nullptr;
    QLabel *LBLNR_PAR = nullptr;
    QLabel *LBLSACADOR = nullptr;
    QLabel *LBLSACADO = nullptr;
    QLabel *LBLvDUPLICATA = nullptr;
    QLabel *LBLvOrig = nullptr;
    QLabel *LBLvACRE = nullptr;
    QLabel *LBLvDESC = nullptr;
    QLabel *LBLvAjuste = nullptr;
    QLabel *LBLDT_VCTO = nullptr;
    QLabel *LBLDT_PPGTO = nullptr;
    QLabel *LBLDOCUMENTO = nullptr;
    QLabel *LBLOBSERVACAO = nullptr;

    // ---- "Protesto" ----
    QWidget *PAGINA_PROTESTO = nullptr;
    QGroupBox *FRAPROTESTO = nullptr;
    QComboBox *CMBCARTORIO = nullptr;
    QLineEdit *TXTPROTOCOLO = nullptr;
    QComboBox *CMBNATUREZA_TITULO = nullptr;
    QComboBox *CMBENDOSSO = nullptr;
    QComboBox *CMBTIPO_PROTESTO = nullptr;
    QLineEdit *TXTvCustas = nullptr;
    ui::CaixaMascara *MSKDT_PL = nullptr;
    QLabel *LBLvSALDO = nullptr;
    QLabel *LBLvPROTESTO = nullptr;
    QLabel *LBLnProtesto = nullptr;
    QLabel *LBLFC_DT_HR_EM = nullptr;
    QPushButton *BtProtesto = nullptr;
    // The chosen entries' codes: empty until chosen, "0" for a name without a row.
    QString LBLcCartorio, LBLcNatTit, LBLcEndosso, LBLIDtPROTESTO;

    void CMBCARTORIO_Click();
    void CMBNATUREZA_TITULO_Click();
    void CMBENDOSSO_Click();
    void CMBTIPO_PROTESTO_Click();
    void TXTvCustas_LostFocus();
    void MSKDT_PL_LostFocus();
    // "Protestar": checks, the status, the protest in one transaction, back to the start.
    void BtProtesto_Click();
    // The protest's checks in order; the first failure, told.
    std::optional<ui::Inconsistencia> CONSISTE_PROTESTO();
    // DEFINIR_STATUS_PROTESTO: LBLSPS_NEW for the side and step; false when they give none.
    bool CONSISTE_STATUS();

    // ---- "Acordo" and "Divida" (dcc_tela_acordo.cpp) ----
    QWidget *PAGINA_ACORDO = nullptr;
    QWidget *PAGINA_DIVIDA = nullptr;
    QGroupBox *FRAACORDO = nullptr;
    QComboBox *CMBTIPO_ACORDO = nullptr;
    QComboBox *CMBMOTIVO = nullptr;
    QLineEdit *TXTJUSTIFICATIVA = nullptr;
    QLabel *LBLTOTDIVIDA = nullptr;
    QLineEdit *TXTENCARGO = nullptr;
    QLabel *LBLVLACORDO = nullptr;
    ui::CaixaMascara *MSKVENC = nullptr;
    QGroupBox *FRAPARCELAMENTO = nullptr;
    QComboBox *CMBPARCELA = nullptr;
    QLabel *LBLVLPARCELA = nullptr;
    QLabel *LBLnAcordo = nullptr;
    QLabel *LBLFC_DT_HR_EM_ACORDO = nullptr;
    QPushButton *BtConcluir = nullptr;
    QString LBLIDtACORDO;
    // "ALTERAR DATA DE PAGAMENTO": laid out; nothing reads or stores it.
    QGroupBox *FRADATAPAG = nullptr;
    QLineEdit *TXTENCARGOS = nullptr;
    QLineEdit *TXTNOVOVALOR = nullptr;

    void CMBTIPO_ACORDO_Click();
    void TXTENCARGO_LostFocus();
    void CMBPARCELA_Click();
    // "Concluir": the agreement's inputs, the manager's consent, the agreement in one transaction.
    void BtConcluir_Click();
    // Its checks: a chosen party, the kind, a valid due date, 1 to 6 instalments.
    std::optional<ui::Inconsistencia> CONSISTE_ACORDO();
    // The agreement of the page and the listed bills.
    dcc::Acordo acordoDaTela() const;
    // The frames of the choices that no control offers.
    void CMBACORDO_Click(const QString &escolha);
    void CMBACORDOPAGAMENTO_Click(const QString &escolha);

protected:
    void MOSTRAR_DADOS() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BtCancelar_Click() override;
    void BTAJUDA_Click() override;

private:
    // A writer's failure of the protest or the agreement, recorded under the writer's
    // own tag and name rather than the button's.
    void montar();
    void montarTitulo(QGridLayout *grade);
    void montarProtesto();
    void montarAcordo();
    void ligarProtesto();
    void ligarAcordo();
    // The title's lists, pages and captions on a protest or agreement step.
    void carregarListasDoTitulo();
    void mostrarPaginasDoTitulo();
    void limparTitulo();
    void mostrarEscolhaAcordo(const QString &escolha);
    void montarPesquisa();
    void montarResultado();
    void ligar();
    void ligarFiltros();
    void ATUALIZAR_PESQUISA();
    void mostrarPagina(QWidget *pagina, bool visivel);
    void CMBOPCAO_PESQUISA_Click();
    std::optional<ui::Inconsistencia> CONSISTE_TEMPO();
    bool blocoDatasAplica() const;
    std::optional<duplifat::FiltroData> filtroData() const;
    // A number box read as a whole number; false (told, box emptied) for one that is not.
    bool lerNumero(QLineEdit *caixa, std::optional<qint64> &numero);
    bool lerValor(std::optional<texto::Dinheiro> &valor, bool &semTitulo);
    void TXTNR_NFFAT_LostFocus();
    // The load's outcome on the result page: rows, count, totals; the limit told.
    void mostrarLista(const dcc::Lista &lista);
    void mostrarResultado();

    QString palavraLado_;
};

// Opens the desk modally on a side word ("RECEITA" / "DESPESA") and returns when
// it closes; moedaPadrao is the session's default currency name.
void abrirFinanceiroFrmDcc(const db::Sessao &sessao, const QString &moedaPadrao, const QString &palavraLado,
                           QWidget *pai);

} // namespace arv::lancamentos
