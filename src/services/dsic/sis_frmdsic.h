#pragma once

#include "core/ui/tela.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::servicos {

class CascataDocumentacao;

namespace dsic {
struct FiltroErros;
struct FolhaDsic;
struct NovoProtocolo;
enum class Escritor;
} // namespace dsic

// "SUPERVISOR GERAL": the support team's desk over the error registry. It
// searches the errors and their occurrences, turns an error into a development
// protocol (CES, RCFI or PDS), opens a protocol for a process step in
// development, records positions that keep a protocol open or close it, and
// prints the protocol sheet and the error listing.
class SIS_FRMDSIC final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMDSIC(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMDSIC() override;

    // Form_Load: placed, sized and started in "INICIAR".
    void carregar();

    // Tabs of TABGERAL.
    enum Aba { PESQUISAR = 0, AST_PSE = 1, ERROS = 2, DSIC = 3, CES = 4, POSICAO = 5, INFORMACAO = 6 };

    // Button row.
    QPushButton *BTGERARDSIC = nullptr;
    QPushButton *BTPDS = nullptr;
    QPushButton *btconcluir = nullptr;
    QPushButton *BTPESQUISAR = nullptr;
    QPushButton *BTSALVAR = nullptr;
    QPushButton *BTIMPRIMIR = nullptr;
    QPushButton *BTREIMPRIMIR = nullptr;
    QPushButton *BTAJUDA = nullptr;
    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTSAIR = nullptr;

    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLAJUDA = nullptr;
    QLabel *LBLSELECAO_TELA = nullptr; // the procedure name, as LBLSELECAO holds it
    QComboBox *CMBOPCAO = nullptr;
    QGroupBox *FRACONTROLE = nullptr;
    QLineEdit *TXTNUMERO = nullptr;
    QTabWidget *TABGERAL = nullptr;

    // "Pesquisar"
    QWidget *FRAPESQUISA = nullptr;
    QComboBox *CMBMODULOARVENTIS = nullptr;
    QLabel *LBLMMODARVENTIS = nullptr;
    QLabel *LBLCODCMS = nullptr;
    QComboBox *CMBFORMULARIO = nullptr;
    QLabel *LBLMFORMULARIOARVENTIS = nullptr;
    QLabel *LBLCODCFS = nullptr;
    QComboBox *CMBUSUARIO = nullptr;
    QLabel *LBLMUSSUARIO = nullptr;
    QLabel *LBLCODUSUARIO = nullptr;
    ui::CaixaMascara *MSKDATAEMISSAO = nullptr;
    QLineEdit *TXTCODIGOERRO = nullptr;
    QComboBox *CMBORDENAR = nullptr;
    QLabel *LBLOPERACAO = nullptr;
    QPushButton *BTAPAGADOR = nullptr;

    // "AST---PSE"
    QGroupBox *FRADADOS_GERAIS = nullptr;
    CascataDocumentacao *CASCATA = nullptr;
    QComboBox *CMBDOC_AST = nullptr;
    QComboBox *CMBDOC_TOPICO = nullptr;
    QComboBox *CMBDOC_PROCEDIMENTO = nullptr;
    QComboBox *CMBPROCESSOS = nullptr;
    QLabel *LBLAST = nullptr;
    QLabel *LBLTOP = nullptr;
    QLabel *LBLPRC_CSTA = nullptr;
    QLabel *LBLPSE_CSTA = nullptr;
    QCheckBox *CHECKDSIC = nullptr;

    // "Erros Sistema"
    QWidget *FRAERROS = nullptr;
    ui::Grade *GRIDERRO = nullptr;
    QLabel *LBLMENSAGEM = nullptr;
    QLabel *LBLITENSELECIONADOS = nullptr;

    // "DSIC"
    QGroupBox *FRAPRC_DSIC = nullptr;
    QLineEdit *TXTTITULO = nullptr;
    QPlainTextEdit *TXTDETALHE_DSIC = nullptr;
    QRadioButton *OPTPRI_BAIXA = nullptr;
    QRadioButton *OPTPRI_MEDIA = nullptr;
    QRadioButton *OPTPRI_ALTA = nullptr;
    QRadioButton *OPTPRI_SUPERALTA = nullptr;
    QLabel *LBLNR_DSIC = nullptr;
    QLabel *LBLFCEMDTHR_DSIC = nullptr;
    QGroupBox *FRAPDS = nullptr;
    QComboBox *CMBPOSICAO_PDS = nullptr;
    QLabel *LBLIDPSE = nullptr;
    QCheckBox *CHKFIN = nullptr;

    // "CES-Sistema"
    QWidget *FRACES = nullptr;
    QLabel *LBLNR_ERRO = nullptr;
    QLabel *LBLCOD_ERRO = nullptr;
    QLabel *LBLERRO = nullptr;
    QLabel *LBLQTDE = nullptr;
    QLabel *LBLSTATUS_ERRO = nullptr;
    QLabel *LBLFCEMISSAO = nullptr;
    ui::Grade *GRIDDETALHE_ERRO = nullptr;
    QPushButton *BTESTCAD = nullptr;

    // "Posição Dsic"
    QWidget *FRAPOSICAO = nullptr;
    QComboBox *CMBPOSICAO_DSIC = nullptr;
    QPlainTextEdit *TXTPOSICAO_DSIC = nullptr;
    QLineEdit *TXTPOSICAO = nullptr;
    QLabel *LBLNR_PDS = nullptr;

    // "Informação"
    QWidget *FRADADOS = nullptr;

    // Hidden state.
    QString LBLIDtDSIC;
    QString LBLCUS;
    QString LBLHREMISSAO;
    QString mSELECAO_RELATORIO;

    // The occurrence list over the search filters, into GRIDERRO.
    void CARREGAR_GRIDERRO_DETALHADO();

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

private:
    void montarPesquisa(QWidget *aba);
    void montarArvore(QWidget *aba);
    void montarErros(QWidget *aba);
    void montarProtocolo(QWidget *aba);
    void montarCes(QWidget *aba);
    void montarPosicao(QWidget *aba);
    void montarInformacao(QWidget *aba);
    void ligarEventos();

    // Under this screen's own tag, "S-0113-" and the procedure.
    void guardarDsic(int procedimento, const QString &nome, const std::function<void()> &corpo);
    // A save whose failure is recorded under the writer it was in.
    void gravarDsic(const std::function<void(dsic::Escritor *)> &corpo);
    QString passo() const;
    void mostrarAba(Aba aba, bool habilitada = true);

    // Search side.
    void CMBMODULOARVENTIS_Click();
    void CARREGAR_FORMULARIO();
    void CMBFORMULARIO_Click();
    void CMBUSUARIO_Click();
    void BTAPAGADOR_Click();
    void BTPESQUISAR_Click();
    void ATUALIZAR_PESQUISA();
    void nivelEscolhido(int nivel);
    void prepararPds();
    void CMBOPCAO_Click();
    bool filtroErros(dsic::FiltroErros &f, bool comData);
    void AJUSTAR_GRIDERRO();
    void AJUSTAR_GRIDERRO_DETALHADO();
    void CARREGAR_GRIDERRO();
    void GRIDERRO_Click();
    void MOSTRAR_ERRO();
    void CARREGAR_GRIDDETALHE_ERRO();
    void BTIMPRIMIR_Click();

    // Protocol side.
    void TXTNUMERO_Enter();
    void TXTDETALHE_DSIC_Change();
    void BTGERARDSIC_Click();
    void BtSalvar_Click();
    void CHKFIN_Click();
    void BtConcluir_Click();
    void BTPDS_Click();
    void CMBPOSICAO_PDS_Click();
    void BTREIMPRIMIR_Click();
    int prioridade() const;
    dsic::NovoProtocolo novoProtocolo() const;
    dsic::FolhaDsic folha() const;
    void IMPRIMIR_DSIC();
    // The checks of a mode, as CONSISTE runs them.
    std::optional<ui::Inconsistencia> checar(const QString &modo);
    bool validarEm(const QString &modo);
    void avisarJaExiste(qint32 nrDsic);
};

// Opens the screen modally over pai.
void abrirSisFrmDsic(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
