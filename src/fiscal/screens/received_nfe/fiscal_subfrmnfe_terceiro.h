#pragma once

#include "fiscal/chave_documento.h"
#include "fiscal/screens/document_view/vista_fiscal.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class PainelItensPedido;
class RegistroDocumento;

// "CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS" (form 681): one NF-e that
// another party issued and the company received, read only, as the
// fiscal-document search hands it over (fiscal number and model): its
// identification, the XML import that brought it in, the pre-note with the goods
// receipt and its lines, issuer and recipient, items, totals, the payable with
// its bills and payments, the OCFs the receipt settles, transport, additional
// data and status. A document in status 554 shows only its identification,
// pre-note and parties. Every opening is a new screen; nothing is written.
class FISCAL_SUBFRMNFe_TERCEIRO final : public VistaFiscal, public FonteFolhas {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFe_TERCEIRO(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_SUBFRMNFe_TERCEIRO() override;

    // Form_Load with the document the search found; none opens the screen empty.
    void iniciar(std::optional<ChaveDocumento> chave);

    // What the printed sheets read.
    TelaNfe telaNfe() const override;
    QString valorFolha(QStringView nome) const override;
    const ui::Grade *gradeFolha(QStringView nome) const override;
    QString empresaFolha() const override;

    QTabWidget *const TABGERAL;
    QTabWidget *const TABDADOS;
    QTabWidget *const TABPRENOTA;
    QTabWidget *const TABPRODUTO;
    QTabWidget *const TABFIN;
    QTabWidget *const TABCOMPRA;
    QComboBox *const CMBTIPODE_EMISSAONFe;

    ui::Grade *const GRIDRefDF;
    ui::Grade *const GRIDCCe;
    ui::Grade *const GRIDRMERC;
    ui::Grade *const GRIDRELNOTA_ARQSF;
    PainelItensPedido *const ITENS; // GRIDPEDIDO, LBLITEM, LBLQTDEITEM and FRAPRODUTOSEL
    ui::Grade *const GRIDRELDADOS;
    ui::Grade *const GRIDRELNOTA;
    ui::Grade *const GRIDPAGAMENTO;
    ui::Grade *const GRIDINFOPag;
    ui::Grade *const GRIDOCF;

    QPushButton *const BTDESTINATARIO;
    QPushButton *const BTEMITENTE;
    QPushButton *const BTTRANSPORTE;
    QLineEdit *const TXTQTD_VOL;

    // The screen values the display keeps for the layout and the printed sheets.
    qint16 mSPS = 0;
    qint16 mIDbxOCF = 0;
    QString mAAMM;
    // The document's company, the recipient; none when the document names none.
    std::optional<qint64> CE;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    // The pages, as the tab sets hold them (terceiro_paineis.cpp).
    QWidget *paginaNotaFiscal();
    QWidget *paginaProdutos();
    QWidget *paginaFinanceiro();
    QWidget *paginaCompra();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();
    void ligarEventos();
    // The three print buttons and the sheets they print.
    void ligarFolhas();

    // The display, in the order its rules run on the one record (terceiro_exibicao.cpp).
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarTotais(const RegistroDocumento &r);
    void mostrarDespesa(const RegistroDocumento &r);
    void mostrarCompra(const RegistroDocumento &r);
    void mostrarTransporte(const RegistroDocumento &r);
    void MOSTRAR_RAZAO();

    // The loaders the arrangement runs, each under its tag.
    void carregarProdutos();
    void carregarFinanceiro();

    void abrirParte(QStringView papel);
    std::optional<qint32> numero(QStringView rotulo) const;

    std::optional<ChaveDocumento> chave_;
};

// The opener the fiscal-document search runs for a received NF-e.
void abrirNfeTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
