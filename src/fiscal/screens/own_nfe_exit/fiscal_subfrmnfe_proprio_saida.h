#pragma once

#include "core/db/leituras_antecipadas.h"
#include "core/db/resultado.h"
#include "fiscal/chave_documento.h"
#include "fiscal/screens/document_view/vista_fiscal.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"
#include "fiscal/screens/own_nfe_grids/nota_na_vista.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class GradeLivroFiscal;
class PainelItemSelecionado;
class QuadroIndustria;
class RegistroDocumento;

// "CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA" (form 680): one own
// outgoing NF-e, read only, as the fiscal-document search hands it over: its
// identification with the code texts, access key and workflow stamps, pre-note,
// goods issue, billing items and fiscal-book entry, parties, items, totals,
// billing, receivable and payments, production, transport and volumes,
// additional data and shipping control. Every opening is a new screen that
// starts empty; nothing is written.
class FISCAL_SUBFRMNFe_PROPRIO_SAIDA final : public VistaFiscal, public NotaNaVista, public FonteFolhas {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFe_PROPRIO_SAIDA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_SUBFRMNFe_PROPRIO_SAIDA() override;

    // Form_Load with the document the search found; reads its opener started
    // ahead are taken by the display.
    void iniciar(const ChaveDocumento &chave, std::unique_ptr<db::LeiturasAntecipadas> antecipadas = {});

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
    QComboBox *const CMBTIPODE_EMISSAONFe;

    // On pages built when first shown: asking for one builds its page.
    NaPagina<ui::Grade> GRIDRefDF;
    NaPagina<ui::Grade> GRIDCCe;
    NaPagina<ui::Grade> GRIDRELFAT;
    NaPagina<GradeLivroFiscal> GRIDRELNOTA_ARQSF;
    NaPagina<ui::Grade> GRIDPEDIDO;
    NaPagina<ui::Grade> GRIDRELDADOS;
    NaPagina<ui::Grade> GRIDRELNOTA;
    NaPagina<ui::Grade> GRIDPAGAMENTO;
    NaPagina<ui::Grade> GRIDINFOPag;
    NaPagina<ui::Grade> GRIDESPECIEVOL;
    NaPagina<QuadroIndustria> FRAINDUSTRIA;
    NaPagina<PainelItemSelecionado> FRAPRODUTOSEL;

    NaPagina<QPushButton> BTDESTINATARIO;
    NaPagina<QPushButton> BTEMITENTE;
    NaPagina<QPushButton> BTTRANSPORTE;

    // Hidden values: the item picked in the order grid, the document's company,
    // the referenced-documents flag, the transport key and packing type.
    QString LBLIDpRNF;
    QString valorCE() const { return valorOculto(u"CE"); }
    QString mREFNFE() const { return valorOculto(u"mREFNFE"); }
    qint32 mIDTransp = 0;
    qint16 mIDtEMB = 0;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void depoisDeMontar() override;

private:
    // The pages, as the tab sets hold them.
    QWidget *paginaNotaFiscal();
    QWidget *paginaPrenota();
    QWidget *paginaDestEmit();
    QWidget *paginaProdutos();
    QWidget *paginaTotais();
    QWidget *paginaFinanceiro();
    QWidget *paginaTransporte();
    QWidget *paginaDadosAdicionais();
    QWidget *paginaControle();
    QWidget *paginaIndustria();
    // The three print buttons and the sheets they print.
    void ligarFolhas();

    // The display, in the order its steps run on the one record.
    void mostrarIdentificacao(const RegistroDocumento &r);
    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarClassificacao(const RegistroDocumento &r);
    void mostrarTotais(const RegistroDocumento &r);
    void mostrarFaturamento(const RegistroDocumento &r);
    void mostrarPagamento(const RegistroDocumento &r);
    void mostrarTransporteControle(const RegistroDocumento &r);
    void mostrarPartes();

    // The grids and panels the arrangement fills, in its order: when each is
    // filled, the statement it then reads and the fill itself, under its tag.
    struct CargaGrade;
    static std::span<const CargaGrade> cargasGrades();
    // The statements of the grids to be filled, started ahead once the record
    // is on display, on the values the grids will read by.
    void anteciparGrades();
    // Whether the grid's statement was read ahead and has not come in yet.
    bool leituraAEsperar(const CargaGrade &g) const;
    // The statement read ahead whose rows the fill takes: with one, the fill
    // may wait for its grid's page. None: it fills with the display.
    std::optional<db::Consulta> lidaAdiante(const CargaGrade &g) const;
    // The fills waiting for their pages, in their order: those whose page is built, run.
    void carregarAdiadas();
    // Whether the grid (or panel) a fill fills is built.
    bool gradeMontada(QStringView grade) const;
    saida::VolumesDoDocumento volumes() const;

    void GRIDPEDIDO_Click(int linha);
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTTRANSPORTE_Click();
    void abrirParte(QStringView papel);

    std::optional<ChaveDocumento> chave_;
    // The reads ahead, held by a child of the view made after its widgets: kept
    // for grids still to fill, they are waited for only after the widgets are
    // taken down, while those still running end.
    class DonoLeituras;
    DonoLeituras *donoLeituras_ = nullptr;
    db::LeiturasAntecipadas *antecipadas_ = nullptr;
    // The items, read once for both item grids.
    std::shared_ptr<const db::Resultado> itensNota_;
    // The fills of grids on pages not built yet; their rows read ahead wait in antecipadas_.
    std::vector<const CargaGrade *> adiadas_;
    bool carregando_ = false;
    // The NF-e frame in red (a rejected or denied NF-e), set on it when it is built.
    bool vermelho_ = false;
    void pintarQuadroNfe(QGroupBox *nfe) const;
};

// The opener the fiscal-document search runs for an own outgoing NF-e.
void abrirNfePropriaSaida(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
