#pragma once

#include "core/ui/tela.h"
#include "services/cascata_documentacao.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::servicos {

class EstatisticaEstados;
struct FiltrosCatalogo;

// The quick query of the process documentation: the tree subject > topic >
// procedure > step and the module, form and implementation-state filters
// narrow the live steps; the result is listed with the statistics of its
// states, exported and printed as a catalogue. It only reads the documentation.
class SIS_FRMAJUDA_CSTA_PSEPRC final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMAJUDA_CSTA_PSEPRC(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMAJUDA_CSTA_PSEPRC() override;

    // Loading: placed, and started in "INICIAR".
    void carregar();

    // Tabs of TABGERAL.
    enum Aba { PROCESSOS = 0, MODULOS = 1, RESULTADO = 2 };

    QPushButton *const BTCANCELAR;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BTEXCEL;
    QPushButton *const BtImp;
    QPushButton *const BTSAIR;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLNOME_PROCEDIMENTO; // the screen's procedure name (LBLSELECAO)
    QLabel *const LBLAJUDA;
    QGroupBox *const FRADADOS;
    QTabWidget *const TABGERAL;

    // Tab "PROCESSOS": the tree and the report options.
    QGroupBox *const FRADADOS_GERAIS;
    CascataDocumentacao *const CASCATA;
    QComboBox *const CMBDOC_AST;
    QLabel *const LBLLAST;
    QGroupBox *const FRATOPICO;
    QComboBox *const CMBDOC_TOPICO;
    QLabel *const LBLTOP;
    QGroupBox *const FRAPROCEDIMENTO;
    QComboBox *const CMBDOC_PROCEDIMENTO;
    QLabel *const LBLPRC;
    QGroupBox *const FRAPROCESSOS;
    QComboBox *const CMBPROCESSOS;
    QLabel *const LBLPSE_CSTA;
    QPushButton *const BTAPAGAR_AST;
    QGroupBox *const FRARELATORIO;
    QComboBox *const CMBRELATORIO;
    QComboBox *const CMBORDENAR;
    // Offered with the report options; nothing fills or reads them.
    QComboBox *const CMBGRID;
    QGroupBox *const FRAAGRUPAR;
    QComboBox *const CMBAGRUPAR;
    QRadioButton *const OPTANALITICO;
    QRadioButton *const OPTSINTETICO;

    // Tab "Modulos": the filters and the statistics.
    QGroupBox *const FRAFILTRAR_DETALHES;
    QGroupBox *const FRAPESQUISA_ERROS;
    QLabel *const LBLMMODARVENTIS;
    QComboBox *const CMBMODULOARVENTIS;
    QLabel *const LBLCODCMS;
    QLabel *const LBLMFORMULARIOARVENTIS;
    QComboBox *const CMBFORMULARIO;
    QLabel *const LBLCODCFS;
    QPushButton *const BTAPAGADOR;
    QGroupBox *const FRASTATUS_PSE;
    QComboBox *const CMBSTATUS_PROCESSO;
    QLabel *const LBLSTATUS_PSE;
    QPushButton *const BTAPAGASTUSPSE;
    std::array<QLabel *, 11> LBLTOTAL{}; // LBLTOTAL_1 to LBLTOTAL_11
    std::array<QLabel *, 11> LBLPER{};   // LBLPER_1 to LBLPER_11
    QLabel *LBLTOTAL_SS = nullptr;
    QLabel *LBLPER_SS = nullptr;
    QLabel *LBLTOTAL_PSE = nullptr;
    QLabel *LBLpTOTALFORN = nullptr;

    // Tab "RESULTADO PESQUISA".
    QGroupBox *const FRARESULTADO;
    ui::Grade *const GRIDDADOS;
    QLabel *const LBLITENSELECIONADOS;

    // Grid rows the last search filled.
    qint32 CONTADOR = 0;

    // Empties the grid and lays its headings out.
    void AJUSTAR_GRIDPROCESSO();
    // Lays the grid out, runs the search and fills grid, count and statistics.
    void CARREGAR_GRIDPROCESSO();
    // What the catalogue prints besides the grid, as the screen stands.
    FiltrosCatalogo filtrosCatalogo() const;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    QString modoDoPasso(qint32 pse) override;

private:
    QWidget *montarPaginaProcessos();
    QWidget *montarPaginaModulos();
    QWidget *montarPaginaResultado();
    QGroupBox *montarEstatistica();
    void ligarEventos();

    void nivelEscolhido(CascataDocumentacao::Nivel nivel);
    void CONSISTE_TEMPO();
    void BTAPAGAR_AST_Click();
    void BTPESQUISAR_Click();
    void MOSTRAR_ESTATISTICA_GERAL();
    void mostrarEstatistica(const EstatisticaEstados &e);
    void semResultado();
    void CMBMODULOARVENTIS_Click();
    void CARREGAR_FORMULARIO();
    void CMBFORMULARIO_Click();
    void BTAPAGADOR_Click();
    void CMBSTATUS_PROCESSO_Click();
    void BTAPAGASTUSPSE_Click();
    void BTEXCEL_Click();
    void BtImp_Click();
    void permitirImpressao();

    // The process of the screen itself: its actions are steps of it, whatever
    // procedure the tree has put into the error record since.
    qint32 prcProprio_ = 0;
};

// Opens the screen modally; it hands nothing back.
void abrirSisFrmAjudaCstaPsePrc(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
