#pragma once

#include "fiscal/formas.h"
#include "fiscal/screens/document_view/vista_fiscal.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QString>

#include <optional>

class QComboBox;
class QEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class PainelItensPedido;
class RegistroDocumento;

// "CONSULTA - NOTA FISCAL" (form 688): an own or received NF-e consulted by its
// number. The user picks an option among the steps of the screen's process, the
// issue kind and types the number; Enter checks the document and shows its
// identification with the code texts, access key, pre-note and goods issue,
// issuer and addressee, items with the item annex, the goods-issue list,
// totals, transport, additional data and status. Nothing is written.
class FISCAL_FRMCCe_DETALHE final : public VistaFiscal, public FonteFolhas {
    Q_OBJECT

public:
    explicit FISCAL_FRMCCe_DETALHE(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_FRMCCe_DETALHE() override;

    // Form_Load: whatever opened it, the screen starts with an empty search.
    void iniciar();

    // The NF-e consultation: step 879, which the own NF-e views are opened
    // under, or this screen's own step for it.
    static constexpr qint32 PSE_CONSULTA_NFE = 879;
    static constexpr qint32 PSE_CONSULTA_NFE_PROPRIA = 8364;
    static bool consultaNfe(std::optional<qint32> pse);

    // What the printed product list reads.
    TelaNfe telaNfe() const override;
    QString valorFolha(QStringView nome) const override;
    const ui::Grade *gradeFolha(QStringView nome) const override;
    QString empresaFolha() const override;

    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QGroupBox *const FRAPESQUISA;
    QLineEdit *const TXTNUMERO;
    QLabel *const LBLMOSTRAOS;
    QLabel *const LBLAJUDA;
    ui::Grade *const GRIDDADOS;
    QGroupBox *const FRAMOSTRA;
    QTabWidget *const TABGERAL;
    QComboBox *const CMBTIPODE_EMISSAONFe;
    QComboBox *const CMBMODFRETE;
    QComboBox *const CMBFRETE;
    QComboBox *const CMBTIPO_COLETA;
    PainelItensPedido *const FRAITENS;
    ui::Grade *const GRIDRELDADOS;

    // The issuer kind the option list last recorded (0 own, 1 another party's).
    std::optional<int> emissorEscolhido() const { return emissor_; }

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The pages, as the tab set holds them.
    QGroupBox *quadroOpcao();
    QWidget *paginaNotaFiscal();
    QWidget *paginaPrenota();
    QWidget *paginaDestEmit();
    QWidget *paginaFaturamento();
    QWidget *paginaProdutos();
    QWidget *paginaTotais();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();
    void ligarEventos();

    Emissor emissor() const;
    bool opcaoPrenota() const;
    std::optional<qint32> fiscalInformado() const;
    void mostrarInformar();
    void ajustarAlturaColeta();
    void limparExibicao();
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenotaTotais(const RegistroDocumento &r);
    void mostrarTransporte(const RegistroDocumento &r);
    void mostrarRazao();
    void carregarReldados();

    // True when the key is used up: Enter searches, a digit that would overflow is refused.
    bool TXTNUMERO_KeyPress(QKeyEvent *e);
    void TXTNUMERO_Enter();
    void GRIDDADOS_Click();
    void CMBOPCAO_Click();
    void BTRPROD_Click();

    QString numeroInformado_;
    std::optional<int> emissor_;
};

// The opener: the screen, modally over pai, until it closes.
void abrirFiscalFrmCceDetalhe(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::fiscal
