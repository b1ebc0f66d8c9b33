#pragma once

#include "core/ui/tela.h"
#include "finance/postings/forecast/previsao_dados.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
class RotuloLink;
}

namespace arv::partes {
class PainelParte;
}

namespace arv::lancamentos {

// Receivables payment forecast: a customer's open invoices are searched and
// marked, sent to the customer as a spreadsheet, confirmed for the customer's
// answer and given their forecast date and payment document on the report, and
// the forecasts closed; or the customer's schedule workbook is imported and
// matched to the open instalments; or one invoice's billed items are shown.
class FINANCEIRO_FRMPREVISAOPAG_RECEITA final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMPREVISAOPAG_RECEITA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMPREVISAOPAG_RECEITA() override;

    // The title the branch picker knows this screen by.
    static QString titulo() { return QStringLiteral("Prev Pag -RECEITA"); }

    QLabel *const LBLAJUDA;
    QGroupBox *const FRADADOS;
    // The customer: type and name lists (FRARAZAOSOCIAL) or the name chosen (FRAMOSTRARRS).
    partes::PainelParte *const PAINEL;
    QGroupBox *const FRARAZAOSOCIAL;
    QLabel *const LBLTIPORS; // caption of the type list; a click goes back to choosing
    QComboBox *const CMBTIPORAZAO;
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLRAZAOSOCIAL;
    QTabWidget *const TABGERAL;

    // Page 0 "Pesquisar".
    QGroupBox *const FRAPESQUISA;
    QGroupBox *const FRADATAS;
    QComboBox *const CMBFILTRO;
    QComboBox *const CMBDATA;
    ui::CaixaMascara *const MSKDATA;
    ui::CaixaMascara *const MSKDATAINICIO;
    ui::CaixaMascara *const MSKDATAFIM;
    ui::RotuloLink *const LBLMDATA;
    ui::RotuloLink *const LBLINICIO;
    ui::RotuloLink *const LBLFIM;
    ui::RotuloLink *const LBLMFILTRAR;
    ui::RotuloLink *const LBLMSEL;
    QGroupBox *const FRANOTAFISCAL_FATURA;
    QComboBox *const CMBMODELO_NFFATURA;
    QLineEdit *const TXTNR_NFFAT;
    ui::CaixaMascara *const MSKDT_NFFAT;
    QGroupBox *const FRATITULO;
    QLineEdit *const TXTNR_DUPLFAT;
    QLineEdit *const TXTvDuplFat;
    ui::CaixaMascara *const MSKDT_EM;
    ui::CaixaMascara *const MSKDT_VENCTO;
    QGroupBox *const FRAOC;
    QRadioButton *const OPTOC;
    QRadioButton *const OPTNR_OC;
    QLineEdit *const TXTOC;
    ui::RotuloLink *const LBLMPESQUISA_OC;
    ui::RotuloLink *const LBLMTIPO_OC;
    QComboBox *const CMBTIPO_OC;        // the order type: nothing fills it here
    ui::RotuloLink *const LBLmItemOCC;
    QLineEdit *const TXTItemOC;         // the order item: no search reads it
    QGroupBox *const FRAOPCAO_CSTA_REL;
    QComboBox *const CMBORDENAR;
    ui::RotuloLink *const LBLMORDENAR;
    QComboBox *const CMBGRID;           // the grid choice: never filled, takes no key

    // Page 1 "+Filtros Pesq".
    QGroupBox *const FRAFILTRAR_DETALHES;
    QGroupBox *const FRACONTROLESAIDA;
    QComboBox *const CMBTIPO_CTRLS;
    QLineEdit *const TXTNR_CTRLS;
    QLineEdit *const TXTNR_ERM;
    ui::RotuloLink *const LBLMCTRLS;
    ui::RotuloLink *const LBLMNRCTRLS;
    ui::RotuloLink *const LBLMERM;

    // Page 2 "Importar Arquivo".
    QGroupBox *const FRAARQUIVO;
    QComboBox *const Drive1;
    QListWidget *const DirArquivo;
    QListWidget *const File1;
    QComboBox *const CMBTIPODEARQUIVO;
    QLineEdit *const TXTQTDE;
    QLabel *const LBLDIRETORIO;
    QLabel *const LBLARQUIVO;

    // Page 3 "Previsão Pag".
    QGroupBox *const FRAPREVISAO;
    ui::Grade *const GRIDRELDADOS;
    QGroupBox *const FRAPREVISAO_ENVIARREL;

    // Page 4 "Faturas-Sel".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QPushButton *const BTMARCAR;
    QPushButton *const BTDETALHAR;
    QPushButton *const BTANULARSEL;
    QLabel *const LBLvDISPO;
    QLabel *const LBLvSELECIONADO;
    QLabel *const LBLvPdte;
    QLabel *const LBLITENSELECIONADOS;

    // Page 5 "Res. Importação".
    QGroupBox *const FRAIMPORTA;
    ui::Grade *const GRIDIMPORTA;
    QLabel *const LBLITENSELECIONADOS_IMPORTACAO;

    // Page 6 "Planilhia".
    QGroupBox *const FRAPLANILIA;
    QRadioButton *const OPTPADRAO;
    QRadioButton *const OPTPERSONALIZADO;
    QGroupBox *const FRAPLANILIA_PADRAO;
    QGroupBox *const FRAPLANILIA_PERS;

    // Page 7 "Enviar Relatorio": the report and the customer's position on one invoice.
    QGroupBox *const FRARELATORIO;
    ui::Grade *const GRIDRELATORIO;
    QLabel *const LBLITENSELECIONADOS_RELATORIO;
    QGroupBox *const FRAPREVISAO_POSICAO;
    QLabel *const LBLNR_FATURA;
    QLabel *const LBLRAZAO_SOCIAL;
    QLabel *const LBLNR_NFFAT;
    QLabel *const LBLDT_NFFAT;
    QLabel *const LBLVENCIMENTO;
    QLabel *const LBLVLFATURA;
    QLabel *const LBLNR_DF;
    QLabel *const LBLDT_DF;
    QLineEdit *const TXTIR_CLIENTE;
    ui::CaixaMascara *const MSKDT_PPGTO;
    QPushButton *const BTCONFIRMASEL;
    QPushButton *const BTANULA;
    QPushButton *const BTDESMARCAR;

    // Page 8 "Extrato Fat".
    QGroupBox *const FRAEXTRATO;
    QLabel *const LBLnFAT;
    QLabel *const LBLCLIENTE;
    QLabel *const LBLNFFATURA;
    QLabel *const LBLOCC;
    QLabel *const LBLIRCLIENTE;
    QLabel *const LBLDOCUMENTO;
    QLabel *const LBLVL_FATEXTRATO;
    QLabel *const LBLDT_PREVPAG;
    QLabel *const LBLDT_VENCTO;
    QLabel *const LBLOPERACAO_FINANCEIRA;
    QLabel *const LBLFORMA_OPFI;
    QLabel *const LBLTIPO_OPFI;
    QLabel *const LBLvFATURA;
    QLabel *const LBLNR_FAT;
    ui::Grade *const GRIDRELFAT;

    // The action buttons.
    QPushButton *const BTAJUSTAR;
    QPushButton *const BTIMPORTAR;
    QPushButton *const BTENCERRAR;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtConfirmar;
    QPushButton *const BtConcluir;
    QPushButton *const BTENVIAR;
    QPushButton *const BTEXCEL;
    QPushButton *const BTCANCELAR;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    // What the hidden labels carried.
    QString LBLSPS_NEW;    // the status the next write stores
    QString LBLNR_PrevPag; // the batch of the report row on the position frame
    QString LBLDT_VCTO;    // that row's due date, "DD/MM/YYYY"
    QString LBLKUV;        // "S": the customer uses the KUV spreadsheet
    QString LBLmDFat;      // the invoice-note model chosen
    QString gVER;          // "VER" while the last check of the screen failed
    QString LBLIDtCTRLS;   // the exit-control type chosen
    QString LBLIDtOC;      // the order type chosen

    // The customer chosen, as the forecast works on it.
    previsao::ClientePrevisao cliente() const;
    // Opens a folder of the file choice (what a double click on a folder does).
    void abrirPasta(const QString &caminho);

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override {}
    std::optional<ui::Inconsistencia> CONSISTE() override;
    std::optional<ui::Inconsistencia> consistirEntradas();
    void BTAJUDA_Click() override;
    void BtCancelar_Click() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    // Construction, one part per page.
    QWidget *montarPesquisa();
    QWidget *montarFiltros();
    QWidget *montarArquivo();
    QWidget *montarPrevisao();
    QWidget *montarResultado();
    QWidget *montarImportacao();
    QWidget *montarPlanilha();
    QWidget *montarRelatorio();
    QWidget *montarExtrato();
    void montarBotoes();
    void ligarPesquisa();
    void ligarAcoes();

    // The template and its rules.
    void mostrarBotoes();
    void ATUALIZAR_STATUS_ARVENTIS();
    void ATUALIAR_PESQUISA();
    std::optional<ui::Inconsistencia> CONSISTE_TEMPO();
    previsao::ContextoPrevisao contexto() const;
    previsao::FiltroFaturas filtro() const;
    void mostrarPaginas(std::initializer_list<int> paginas);

    // Party criterion.
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    // The chosen name or the type list's caption clicked, under its own tag.
    void rotuloDoClienteClicado(bool tipo);

    // Date filter.
    void CMBFILTRO_Click();
    void CMBDATA_Click();
    void LBLMFILTRAR_Click();
    void LBLMDATA_Click();
    void datasAoSair(ui::CaixaMascara *caixa);

    // Invoice-note, order and exit-control criteria.
    void CMBMODELO_NFFATURA_Click();
    void TXTNR_NFFAT_LostFocus();
    void MSKDT_NFFAT_LostFocus();
    void CMBTIPO_CTRLS_Click();
    void TXTNR_CTRLS_LostFocus();
    void TXTNR_ERM_LostFocus();

    // Selection grid and its marks.
    void BTPESQUISAR_Click();
    void AJUSTAR_GRIDFATURA_SEL();
    void CARREGAR_GRIDFATURA_SEL();
    void GRIDDADOS_Click(int linha);
    void BTMARCAR_Click();
    void atualizarMarcas();
    // The count and the three totals emptied: a list that has none of its own.
    void semResumo();

    // Pending-invoice spreadsheet.
    void CARREGAR_GRIDFATURA_PDTE();
    void CARREGAR_GRIDFATURA_PDTE_KUV();
    void CARREGAR_GRIDFATURA_PERSONALIZADA();

    // Statement of one invoice.
    void AJUSTAR_GRIDEXTRATO();
    void CARREGAR_GRIDEXTRATO();

    // Forecast report and the position frame.
    void AJUSTAR_GRIDRELATORIO();
    void CARREGAR_GRIDRELATORIO();
    void COLORIRGRIDRELATORIO();
    void GRIDRELATORIO_Click(int linha);
    void BTCONFIRMASEL_Click();
    void BTANULA_Click();
    void BTDESMARCAR_Click();

    // Schedule import.
    void Drive1_Change();
    void DirArquivo_Change();
    void File1_Click();
    void BTIMPORTAR_Click();
    void AJUSTAR_GRIDIMPORTA_PREVPAG();
    void CARREGAR_GRIDDIMPORTA_XLS();
    void GRIDIMPORTA_Click(int linha);

    // Writing buttons.
    void BtConfirmar_Click();
    void BtConcluir_Click();
    void BTENCERRAR_Click();
    void BTENVIAR_Click();
    void BTEXCEL_Click();
    void BTAJUSTAR_Click();
    // Runs one forecast save. A failure inside one of its writers is recorded under
    // that writer's own tag and name: nothing then, as the program ends.
    std::optional<previsao::ResultadoPrevisao> gravar(const std::function<previsao::ResultadoPrevisao()> &save);

    QString pastaAtual_;
    // The customer of each report row, for the position frame: the grid has no column for it.
    QStringList clientesRelatorio_;
};

// Opens the forecast screen modally over pai; the launcher panel, the main menu
// and the receivable control panel open it so, handing nothing over.
void abrirFinanceiroFrmPrevisaoPagReceita(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::lancamentos
