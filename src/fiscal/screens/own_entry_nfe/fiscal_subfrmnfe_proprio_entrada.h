#pragma once

#include "fiscal/chave_documento.h"
#include "fiscal/screens/document_view/vista_fiscal.h"
#include "fiscal/screens/own_entry_nfe/grades_proprio_entrada.h"
#include "fiscal/screens/own_nfe_grids/nota_na_vista.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class GradeLivroFiscal;
class PainelItensPedido;
class RegistroDocumento;

// "CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA" (form 545): one own
// entry NF-e, read only, as the fiscal-document search hands it over: its
// identification, pre-note with the receiving protocol and goods receipt, issuer
// and recipient, items, totals, the payable with its bills and payments, the
// OCFs and supplier orders behind the receipt, the purchase, transport with its
// volumes, additional data and status. Every opening is a new screen that starts
// empty; nothing is written.
class FISCAL_SUBFRMNFe_PROPRIO_ENTRADA final : public VistaFiscal, public NotaNaVista, public FonteFolhas {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFe_PROPRIO_ENTRADA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_SUBFRMNFe_PROPRIO_ENTRADA() override;

    // Form_Load with the document the search found; none opens the screen empty.
    void iniciar(std::optional<ChaveDocumento> chave);

    std::optional<qint32> numeroFiscal() const override;
    QString tipoNota() const override;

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
    GradeLivroFiscal *const GRIDRELNOTA_ARQSF;
    PainelItensPedido *const ITENS; // GRIDPEDIDO, LBLITEM, LBLQTDEITEM and FRAPRODUTOSEL
    ui::Grade *const GRIDRELDADOS;
    ui::Grade *const GRIDRELNOTA;
    ui::Grade *const GRIDPAGAMENTO;
    ui::Grade *const GRIDINFOPag;
    ui::Grade *const GRIDOCF;
    ui::Grade *const GRIDRELPCFOR;
    ui::Grade *const GRIDESPECIEVOL;

    QPushButton *const BTDESTINATARIO;
    QPushButton *const BTEMITENTE;
    QPushButton *const BTTRANSPORTE;
    QPushButton *const BTCTRLES;

    // The screen values the display keeps for the layout and the grids.
    qint16 mIDbxOCF = 0;
    qint32 mIDTransp = 0;
    qint16 mIDtEMB = 0;
    QString mCFOP;
    // The month of the document's bookkeeping entry, year then month, as stored.
    QString mAAMM;
    // The document's company, the recipient; none when the document names none.
    std::optional<qint64> CE;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    // The pages, as the tab sets hold them.
    QWidget *paginaNotaFiscal();
    QWidget *paginaProdutos();
    QWidget *paginaFinanceiro();
    QWidget *paginaCompra();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();
    QWidget *paginaControle();
    void ligarEventos();
    // The three print buttons and the sheets they print.
    void ligarFolhas();

    // The display, in the order its rules run on the one record.
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarArquivoFiscal(const RegistroDocumento &r);
    void mostrarTotais(const RegistroDocumento &r);
    void mostrarDespesa(const RegistroDocumento &r);
    void mostrarCompra(const RegistroDocumento &r);
    void mostrarTransporte(const RegistroDocumento &r);
    void mostrarPartes();

    // The loaders the arrangement runs, each under its tag.
    proprio_entrada::GuardaPasso guardaPasso();
    void carregarPrenota();
    void carregarProdutos();
    void carregarFinanceiro();
    void carregarCompra();
    void MOSTRAR_OBJETO_TRANSPORTE();

    void BTTRANSPORTE_Click();
    void abrirParte(QStringView papel);
    std::optional<qint32> numero(QStringView rotulo) const;

    std::optional<ChaveDocumento> chave_;
};

// The opener the fiscal-document search runs for an own entry NF-e.
void abrirNfePropriaEntrada(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
