#pragma once

#include "core/ui/tela.h"
#include "services/manual/revisao_formularios.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace arv::impressao {
class EscritorPagina;
}
namespace arv::ui {
class Grade;
}

namespace arv::servicos {

class CascataDocumentacao;

namespace manual {
struct CaminhoArvore;
}

// The operating manual: read-only over the documentation database. Its action
// list leads to the process tree with the cover sheets and listings of the
// documentation (9991), the revision figures of the suite's forms (9992) and the
// folder and ASF labels (9990); the start view lists the user's workflow items.
class SIS_FRMAJUDA_MANUAL_PROCESSO final : public ui::Tela {
    Q_OBJECT

public:
    explicit SIS_FRMAJUDA_MANUAL_PROCESSO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMAJUDA_MANUAL_PROCESSO() override;

    // The views of the action list's steps.
    enum Aba { PROCESSOS = 0, FORMULARIOS = 1, CADASTRO = 2 };

    QString LBLCFS;
    QString LBLPRINT; // device of the printer chosen for the last print

    QPushButton *BTCANCELAR = nullptr;
    QPushButton *BTSAIR = nullptr;
    QGroupBox *FRAOPCAO = nullptr;
    QLabel *LBLSELECAOTEXTO = nullptr; // shows LBLSELECAO
    QLabel *LBLAJUDA = nullptr;
    ui::Grade *GRIDDADOS = nullptr;
    QTabWidget *TABGERAL = nullptr;

    // Tab "PROCESSOS": the tree, its print buttons and the reports of a step.
    QGroupBox *FRADADOS = nullptr;
    CascataDocumentacao *cascata = nullptr;
    QComboBox *CMBDOC_AST = nullptr;
    QComboBox *CMBDOC_TOPICO = nullptr;
    QComboBox *CMBDOC_PROCEDIMENTO = nullptr;
    QComboBox *CMBPROCESSOS = nullptr;
    QGroupBox *FRATOPICO = nullptr;
    QGroupBox *FRAPROCEDIMENTO = nullptr;
    QGroupBox *FRAPROCESSOS = nullptr;
    QLabel *LBLLAST = nullptr;
    QLabel *LBLTOP = nullptr;
    QLabel *LBLPRC = nullptr; // the screen's process and the tree's procedure
    QLabel *LBLPSE = nullptr; // the chosen step and the tree's step
    QPushButton *BTimprAST = nullptr;
    QPushButton *BTimprTABAST = nullptr;
    QPushButton *BTAFSD = nullptr;
    QPushButton *BTimprTOP = nullptr;
    QPushButton *BTimprTABTOP = nullptr;
    QPushButton *BTimprPRC = nullptr;
    QPushButton *BTimprTABPRC = nullptr;
    QPushButton *BTimprPSE = nullptr;
    QPushButton *BTimprTABPSE = nullptr;
    QGroupBox *FRARELATORIO = nullptr;
    QComboBox *CMBRELATORIO = nullptr;
    QPushButton *BTRELATORIO = nullptr;
    QLabel *LBLcREL = nullptr;
    QComboBox *CMBRPS = nullptr;
    QPushButton *BTRPS = nullptr;
    QLabel *LBLIDprint = nullptr;

    // Tab "FORMULARIOS": the revision figures, [k] for module k.
    QTabWidget *TABFORMULARIO = nullptr;
    QGroupBox *FRAFORMULARIO_STATUS = nullptr;
    QGroupBox *FRAFORMULARIO_STATUS110 = nullptr;
    QGroupBox *FRAFORMULARIO_STATUS1120 = nullptr;
    std::array<QLabel *, manual::kModulos + 1> LBLMODULO{};
    std::array<QLabel *, manual::kModulos + 1> LBLFORN{};
    std::array<QLabel *, manual::kModulos + 1> LBLpFORN{};
    std::array<QLabel *, manual::kModulos + 1> LBLREV18{};
    std::array<QLabel *, manual::kModulos + 1> LBLpREV18{};
    std::array<QLabel *, manual::kModulos + 1> LBLpMODULO{};
    QLabel *LBLTOTALFORMULARIO = nullptr;
    QLabel *LBLpTOTALFORN = nullptr;
    QLabel *LBLTOTALREV18 = nullptr;
    QLabel *LBLpTOTALREV18 = nullptr;

    // Tab "CADASTRO": the labels.
    QGroupBox *Frame1 = nullptr;
    QLineEdit *TXTPASTA = nullptr;
    QLineEdit *TXTQTDPASTA = nullptr;
    QRadioButton *OPTUNICA = nullptr;
    QRadioButton *OPTQTDE = nullptr;
    QPushButton *BTETIQUETA = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *TXTASF = nullptr;
    QLineEdit *TXTNOME_ASF = nullptr;
    QLineEdit *TXTDETALHEAFS = nullptr;
    QPushButton *BTETQASF = nullptr;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;

private:
    QWidget *montarAbaProcessos();
    QWidget *montarAbaFormularios();
    QWidget *montarAbaCadastro();
    void ligarArvore();
    void ligarImpressoes();

    void CMBSEL_Click();
    void BTCANCELAR_Click();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void MOSTRAR_ARVENTIS18();

    void aposEscolha(int nivel);
    void mostrarRelatoriosDoPasso();
    void CMBRELATORIO_Click();
    void CMBRPS_Click();

    // LBLPRC and LBLPSE are also the screen's identity for the error registry.
    void definirProcesso(const QString &prc);
    void definirPasso(const QString &pse);

    manual::CaminhoArvore caminho() const;
    // The screen's own process, which its action list belongs to.
    qint32 prcProprio_ = 0;
    // The print-start protocol of every print button: the workstation's printer of
    // the kind made current, the printout (its reads and the document, under its
    // own tag), and the success message once the document was ended.
    using Impressao = std::function<void(impressao::EscritorPagina &)>;
    void imprimir(const QString &tipo, int procedimento, const QString &nome, const QString &arquivo,
                  const std::function<Impressao()> &preparar);
};

// Opens the manual modally, as the help window's "Manual Operaçâo" does.
void abrirSisFrmAjudaManualProcesso(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::servicos
