/*
 * Shows one exit NF-e of own emission in a modal view, with tabs, frames and buttons ruled by
 * constant tables handed to VistaFiscal. abrirNfePropriaSaida starts the reads of the record and
 * its items, builds the view and calls iniciar, which must come before the modal opening.
 * MOSTRAR_OBJETOS then fills the grids listed in cargasGrades, whose conditions and statements
 * come from the values already on display. A grid whose page is not built yet may wait in adiadas_
 * until carregarAdiadas fills it, and the reads ahead are kept alive for as long as that can
 * happen.
 */
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/db/leituras_antecipadas.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/lista_comercio.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/item_grids/grade_nota.h"
#include "fiscal/screens/item_grids/grade_rmx.h"
#include "fiscal/screens/item_grids/itens_nota.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_grades.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria_dados.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// Both places that create a LeiturasAntecipadas, iniciar and abrirNfePropriaSaida, give it this
// same name.
const QString kArventis = QStringLiteral("ARVENTIS");

// The rules of the panels and buttons, on the values the display leaves.
constexpr Regra kSempre = sempre();
constexpr Regra kNunca = nunca();
// The same test stands in the GRIDRefDF row of cargasGrades, written there as code; a change to
// one must be made in the other, or the tab and its grid part ways.
constexpr Regra kReferencias = igual(u"mREFNFE", u"S");
// The GRIDRELNOTA_ARQSF row of cargasGrades repeats this test as a caption that is not empty, so
// the tab and its grid go by the same value.
constexpr Regra kLivroFiscal = preenchido(u"LBLnAEF");
// Rules the financial tabs and, through cargasGrades, the loads of GRIDPAGAMENTO and GRIDINFOPag.
// MOSTRAR_OBJETOS turns an empty LBLnFat into 0 before the rule is applied, so a document without
// the number counts as not billed.
constexpr Regra kFaturado = numeroDiferente(u"LBLnFat", 0);
constexpr Regra kParcelado = igual(u"LBLTIPO_OPFI", u"PARCELADO");
// Written as the opposite of kParcelado on the same caption, so that FRAOPFI_PARCELA and
// FRAOPFI_VENCTO take turns.
constexpr Regra kNaoParcelado = diferente(u"LBLTIPO_OPFI", u"PARCELADO");
constexpr Regra kIndustria = igual(u"LBLPRNF", PRENOTA_INDUSTRIA);
// The bound itself passes: 572 meets the rule, 571 does not.
constexpr Regra kControle = numeroAoMenos(u"LBLSPS", 572);
// In the NF-e layout modality 9 is "no transport": the carrier stays hidden.
constexpr Regra kComTransporte = numeroDiferente(u"LBLModFrete", 9);
constexpr Regra kComModalidade = preenchido(u"LBLModFrete");
constexpr Regra kColeta = igual(u"LBLIDtCTRLS", u"3");
// iniciar sets LBLPROCESSO to the INICIAR mode, so the buttons under this rule do not meet it
// until the display has moved the mode on to SEL.
constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
constexpr Regra kDeOutraTela = igual(u"LBLPSE", u"879");

// Ties each procedure to its tag. Rows with -1 have no proc constant and are known by name, as in
// guardarProcedimento(u"CARREGAR_GRIDRefDF"), so a name changed here must change at the call too.
// The last text can differ from the name, as in the BTTRANSPORTE_Click row.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0680-000000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0680-000001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0680-000002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0680-000003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0680-000004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0680-000005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0680-000006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0680-000012", u"MOSTRAR_DADOS"},
    {proc::BTAJUDA_Click, u"BTAJUDA_Click", u"T-0680-000100", u"BTAJUDA_Click"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0680-000102", u"BtSair_Click"},
    {-1, u"AJUSTAR_GRIDPAGAMENTO", u"T-0680-0017", u"AJUSTAR_GRIDPAGAMENTO"},
    {-1, u"CARREGAR_GRIDPAGAMENTO", u"T-0680-0018", u"CARREGAR_GRIDPAGAMENTO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_COMERCIO", u"T-0680-000023", u"AJUSTAR_GRIDRELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", u"T-0680-000024", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    {-1, u"BTDETALHAR_Click", u"T-0680-000030", u"BTDETALHAR_Click"},
    {-1, u"GRIDPEDIDO_Click", u"T-0680-000031", u"GRIDPEDIDO_Click"},
    {-1, u"BTANULARSEL_Click", u"T-0680-000032", u"BTANULARSEL_Click"},
    {-1, u"BTTRANSPORTE_Click", u"T-0680-000034", u"IDENTIFICAR_OUTROFORMULARIO"},
    {-1, u"CARREGAR_GRIDARQRELFAT", u"T-0680-000039", u"CARREGAR_GRIDARQRELFAT"},
    {-1, u"BTRPROD_Click", u"T-0680-000027", u"BTRPROD_Click"},
    {-1, u"RELATORIO_RELPROD", u"T-0680-000028", u"RELATORIO_RELPROD"},
    {-1, u"DOCIMPR_FFD_PROPRIO", u"T-0680-000040", u"DOCIMPR_FFD_PROPRIO"},
    {-1, u"BTFFD_Click", u"T-0680-000041", u"BTFFD_Click"},
    {-1, u"DOCIMPR_AEF_DETALHADO", u"T-0680-000045", u"DOCIMPR_AEF_DETALHADO"},
    {-1, u"BTFEF_Click", u"T-0680-000046", u"BTFEF_Click"},
    {-1, u"BTDESTINATARIO_Click", u"T-0680-000047", u"BTDESTINATARIO_Click "},
    {-1, u"BTEMITENTE_Click", u"T-0680-000048", u"BTEMITENTE_Click "},
    {-1, u"AJUSTAR_GRIDESPECIEVOL", u"D149101", u"AJUSTAR_GRIDESPECIEVOL"},
    {-1, u"CARREGAR_GRIDESPECIEVOL", u"D149102", u"CARREGAR_GRIDESPECIEVOL"},
    {-1, u"CARREGAR_GRIDRefDF", u"T-0068-00827", u"CARREGAR_GRIDRefDF"},
};

// The number is the tab's position in its set and must follow the order in which the constructor
// adds the pages: in TABGERAL, Financeiro is the sixth page added, so 5 here, and Industria is 6.
// A page inserted before them shifts both.
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABDADOS", 0, u"NFe", kSempre, kSempre},
    {u"TABDADOS", 1, u"Ref. Documentos Fiscais", kReferencias, kSempre},
    {u"TABDADOS", 2, u"+Detalhes", kSempre, kSempre},
    // The correction letters are shown by their own view.
    {u"TABDADOS", 3, u"CCe", kNunca, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABPRENOTA", 0, u"Prenota Fiscal", kSempre, kSempre},
    {u"TABPRENOTA", 1, u"RMX", kSempre, kSempre},
    {u"TABPRENOTA", 2, u"RelFat", kSempre, kSempre},
    {u"TABPRENOTA", 3, u"ArqLF", kSempre, kSempre},
    {u"TABPRENOTA", 4, u"ArqSF", kLivroFiscal, kSempre},
    {u"TABGERAL", 2, u"Dest Emit", kSempre, kSempre},
    {u"TABGERAL", 3, u"Produto(s)", kSempre, kSempre},
    {u"TABPRODUTO", 0, u"ArqPedido", kSempre, kSempre},
    {u"TABPRODUTO", 1, u"RelNota", kSempre, kSempre},
    {u"TABGERAL", 4, u"Total Fiscal", kSempre, kSempre},
    {u"TABGERAL", 5, u"Financeiro", kFaturado, kSempre},
    {u"TABFIN", 0, u"Faturamento", kFaturado, kSempre},
    {u"TABFIN", 1, u"Valores ", kFaturado, kSempre},
    {u"TABFIN", 2, u"Pagamento", kFaturado, kSempre},
    {u"TABFIN", 3, u"Detalhe Pagamento", kFaturado, kSempre},
    {u"TABFIN", 4, u"Ordem  de Compra", kFaturado, kSempre},
    {u"TABGERAL", 6, u"Industria", kIndustria, kSempre},
    {u"TABGERAL", 7, u"Transporte", kSempre, kSempre},
    {u"TABGERAL", 8, u"Dados AD", kSempre, kSempre},
    {u"TABGERAL", 9, u"Ctrl E/S", kControle, kSempre},
};

// A frame has rules of its own beside those of its tab: the two kNunca rows below keep a frame out
// of sight even where the tabs of the view are shown.
constexpr QuadroVista kQuadros[] = {
    {u"FRASTATUS_ARVENTIS", kSempre, kSempre},
    {u"FRAOPFI_OPERACAO", kFaturado, kSempre},
    {u"FRAOPFI_PARCELA", kFaturado, kParcelado},
    {u"FRAOPFI_VENCTO", kFaturado, kNaoParcelado},
    {u"FRAFIN_OCC_SEL", kFaturado, kSempre},
    // No count of this view chooses the list of orders.
    {u"FRAFIN_OCC", kNunca, kSempre},
    {u"FRAPRODUTOSEL", kNunca, kSempre},
    {u"FRATRANSPORTADORA", kComTransporte, kSempre},
    {u"FRACOLETA", kComModalidade, kColeta},
};

// DANFE, XML and PDF are shown as the other prints are, standing disabled: what
// they would make is another module's.
constexpr BotaoVista kBotoes[] = {
    {u"BTFFD", u"FFD", {}, kDocumento, kSempre, true},
    {u"BTDANFE", u"DANFE", u"IMPRIMI A DANFE DA NOTA FISCAL", kDocumento, kDeOutraTela, false},
    {u"BTXML", u"&XML", {}, kDocumento, kDeOutraTela, false},
    {u"BTPDF", u"&PDF", u"GERA O ARQUIVO PDF DA NOTA FISCAL", kDocumento, kDeOutraTela, false},
    {u"BTRPROD", u"Rprod", {}, kDocumento, kDeOutraTela, true},
    {u"BTFEF", u"Ficha AEF", {}, kDocumento, kDeOutraTela, true},
    {u"BTAJUDA", u"AJUDA", {}, kSempre, kSempre, true},
    {u"BTSAIR", u"&Sair", {}, kSempre, kSempre, true},
};

// Joins the four tables with the identification of the view. All of it is constant data at
// namespace level, so it outlives every view built on it.
constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", u"CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA", 680,
                    titulo_vista::PROPRIO_SAIDA, 93010, 879},
                   kEtiquetas, kAbas, kQuadros, kBotoes);

} // namespace

// The grids, FRAINDUSTRIA, FRAPRODUTOSEL and the three buttons take the view and not a parent
// page, because they come into being with their page: montado() tells whether a grid exists yet,
// and naPagina ties a member to a page made on demand.
FISCAL_SUBFRMNFe_PROPRIO_SAIDA::FISCAL_SUBFRMNFe_PROPRIO_SAIDA(const db::Sessao &sessao, QWidget *pai)
    : VistaFiscal(kDescritor, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABDADOS(novoConjunto(this, "TABDADOS")),
      TABPRENOTA(novoConjunto(this, "TABPRENOTA")),
      TABPRODUTO(novoConjunto(this, "TABPRODUTO")),
      TABFIN(novoConjunto(this, "TABFIN")),
      CMBTIPODE_EMISSAONFe(ui::kit::lista(this, "CMBTIPODE_EMISSAONFe", {.largura = 30, .digitavel = true})),
      GRIDRefDF(*this),
      GRIDCCe(*this),
      GRIDRELFAT(*this),
      GRIDRELNOTA_ARQSF(*this),
      GRIDPEDIDO(*this),
      GRIDRELDADOS(*this),
      GRIDRELNOTA(*this),
      GRIDPAGAMENTO(*this),
      GRIDINFOPag(*this),
      GRIDESPECIEVOL(*this),
      FRAINDUSTRIA(*this),
      FRAPRODUTOSEL(*this),
      BTDESTINATARIO(*this),
      BTEMITENTE(*this),
      BTTRANSPORTE(*this)
{
    // The text of the emission type stands in the combo's edit part; its list stays empty.
    CMBTIPODE_EMISSAONFe->lineEdit()->setReadOnly(true);
    // Out of sight until its page is built.
    CMBTIPODE_EMISSAONFe->hide();
    // Every page, the first included, is built when it is first shown: the
    // display only leaves its captions for them, and the grids' reads start
    // as soon as the record is on display.
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenota(), QStringLiteral("PreNota"));
    // The lambda is kept and run when the page is first needed. What comes back now is the page
    // still to be filled, which the two buttons are tied to.
    QWidget *partes = paginaSobDemanda(TABGERAL, QStringLiteral("Dest Emit"), [this] { return paginaDestEmit(); });
    BTDESTINATARIO.naPagina(partes);
    BTEMITENTE.naPagina(partes);
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    paginaSobDemanda(TABGERAL, QStringLiteral("Total Fiscal"), [this] { return paginaTotais(); });
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    FRAINDUSTRIA.naPagina(
        paginaSobDemanda(TABGERAL, QStringLiteral("Industria"), [this] { return paginaIndustria(); }));
    // Kept in a variable because two members, the grid and the button, belong to this one page.
    QWidget *transporte =
        paginaSobDemanda(TABGERAL, QStringLiteral("Transporte"), [this] { return paginaTransporte(); });
    GRIDESPECIEVOL.naPagina(transporte);
    BTTRANSPORTE.naPagina(transporte);
    paginaSobDemanda(TABGERAL, QStringLiteral("Dados AD"), [this] { return paginaDadosAdicionais(); });
    paginaSobDemanda(TABGERAL, QStringLiteral("Ctrl E/S"), [this] { return paginaControle(); });
    // With ten tabs the bar can outgrow the window; scroll buttons let it stay narrow instead of
    // forcing the view wider.
    TABGERAL->setUsesScrollButtons(true);
    // These values are kept without being shown, because code here reads them by name: LBLSPS
    // decides kControle and the red frame, LBLModFrete the carrier's frame, LBLIDtCTRLS the
    // kColeta rule, and LBLIDtRS goes into abrirParte.
    rotulosOcultos({"LBLSPS", "LBLIDtRS", "LBLAAMM", "LBLfOpfi", "LBLtOpfi", "LBLOPFI", "LBLpOPFI", "LBLindPag",
                    "LBLtPag", "LBLModFrete", "LBLcFRETE", "LBLIDtCTRLS"});

    // The local variable hides the method of the same name, hence the this-> in its own
    // initializer.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus(QStringLiteral("STATUS ARVENTIS"), false));
    corpo->addWidget(TABGERAL, 1);
    ligarFolhas();
}

FISCAL_SUBFRMNFe_PROPRIO_SAIDA::~FISCAL_SUBFRMNFe_PROPRIO_SAIDA()
{
    // Done here, while the members of this class still exist. The child widgets are deleted later,
    // in the QWidget base, and a signal sent by one of them then would reach members already gone.
    desligarControles();
}

// Owns the reads ahead as a child object of the view. The view holds plain pointers to it, and Qt
// deletes it with the view when grids were still waiting at that time.
class FISCAL_SUBFRMNFe_PROPRIO_SAIDA::DonoLeituras final : public QObject {
public:
    DonoLeituras(QObject *pai, std::unique_ptr<db::LeiturasAntecipadas> leituras)
        : QObject(pai), leituras_(std::move(leituras))
    {
    }
    // Lent, not given: the pointer is good only as long as this object lives.
    db::LeiturasAntecipadas *leituras() const { return leituras_.get(); }

private:
    std::unique_ptr<db::LeiturasAntecipadas> leituras_;
};

// Takes over the reads already started by the opener, or makes an empty set when given null, so
// that the display has a set to work with either way.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::iniciar(const ChaveDocumento &chave,
                                             std::unique_ptr<db::LeiturasAntecipadas> antecipadas)
{
    // On a first call the pointer is null and nothing happens; on a later one the former reads go
    // before the new ones are set.
    delete donoLeituras_;
    donoLeituras_ = new DonoLeituras(
        this, antecipadas ? std::move(antecipadas) : std::make_unique<db::LeiturasAntecipadas>(kArventis));
    antecipadas_ = donoLeituras_->leituras();
    {
        // The braces matter: vez must end before the set it refers to can be deleted below.
        const db::LeiturasAntecipadas::Vez vez(antecipadas_);
        guardar(proc::Form_Load, QStringLiteral("Form_Load"), [&] {
            // Set before INICIAR_TELA, because IDENTIFICAR_FORMULARIO identifies the note by this
            // key.
            chave_ = chave;
            LBLPROCESSO = ui::modo::INICIAR.toString();
            INICIAR_TELA();
        });
    }
    // What the display did not take is waited for and dropped here, unless a
    // grid on a page not built yet still waits for its rows.
    if (adiadas_.empty()) {
        delete donoLeituras_;
        donoLeituras_ = nullptr;
        // Cleared along with its owner, since anteciparGrades, leituraAEsperar and MOSTRAR_OBJETOS
        // take a null here to mean that there are no reads ahead.
        antecipadas_ = nullptr;
    }
}

// One way of filling one grid. The steps are plain function pointers that get the view as an
// argument, so the same table serves every view of this class.
struct FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CargaGrade {
    using Vista = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;
    // Also the key gradeMontada looks up. Two rows may share a name, as the GRIDRELDADOS ones do,
    // if their conditions exclude each other.
    QStringView grade; // what it fills
    // When the arrangement fills it, by the values on display.
    bool (*quando)(const Vista &);
    // The statement the fill reads then, read ahead as soon as the record is on
    // display; nullptr (or none) when it reads nothing that can be read ahead.
    std::optional<db::Consulta> (*leitura)(const Vista &);
    // Called only for a row whose quando held, which is why the loads may dereference numbers that
    // quando has checked. Reaching for a grid not built yet gets its page built.
    void (*carregar)(Vista &);
};

// The order of the rows is the order of filling, apart from the grids that MOSTRAR_OBJETOS puts
// off.
std::span<const FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CargaGrade> FISCAL_SUBFRMNFe_PROPRIO_SAIDA::cargasGrades()
{
    using Vista = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;
    using Leitura = std::optional<db::Consulta>;
    // The helpers are static so that the lambdas of the table can use them without capturing; a
    // lambda with a capture would not convert to the function pointers of CargaGrade.
    static constexpr auto numero = [](const Vista &v, QStringView rotulo) { return numeroDe(v.legendaDe(rotulo)); };
    static constexpr auto comNumero = [](const Vista &v) { return v.numeroFiscal().has_value(); };
    // Names are looked up through valor(), the same lookup valorFolha uses, and not only among the
    // captions.
    static constexpr auto regra = [](const Vista &v, const Regra &r) {
        return cumpre(r, [&v](QStringView nome) { return v.valor(nome); });
    };
    // The financial tab's rule.
    static constexpr auto faturado = [](const Vista &v) { return regra(v, kFaturado); };
    // Folds a missing number and 0 into the same empty result, so neither sends a statement ahead.
    static constexpr auto receita = [](const Vista &v) -> std::optional<qint32> {
        const std::optional<qint32> n = numero(v, u"LBLNR_RECEITA");
        return n && *n != 0 ? n : std::nullopt;
    };
    // Keeps the two GRIDRELDADOS rows apart: type 5 passes only with comercio true, types 1 and 2
    // only with it false, and any other type passes neither, leaving the grid unfilled. Both also
    // need a document number and a number in LBLRMX.
    static constexpr auto tipoRmx = [](const Vista &v, bool comercio) {
        const QString tipo = v.legendaDe(u"LBLIDtRMX");
        const bool doTipo = comercio ? tipo == u"5" : tipo == u"1" || tipo == u"2";
        return doTipo && v.numeroFiscal() && numero(v, u"LBLRMX").has_value();
    };
    // Static, because adiadas_ holds pointers to these rows after the call that chose them has
    // returned.
    static const CargaGrade kCargas[] = {
        {u"GRIDRefDF", [](const Vista &v) { return v.mREFNFE() == u"S" && v.numeroFiscal().has_value(); },
         [](const Vista &v) -> Leitura { return saida::consultaReferencias(*v.numeroFiscal()); },
         [](Vista &v) {
             v.guardarProcedimento(u"CARREGAR_GRIDRefDF",
                                   [&] { saida::CARREGAR_GRIDRefDF(*v.GRIDRefDF, *v.numeroFiscal()); });
         }},
        {u"GRIDRELFAT", [](const Vista &v) { return numero(v, u"LBLNR_FAT").value_or(0) != 0; },
         [](const Vista &v) -> Leitura { return saida::consultaItensFaturamento(*numero(v, u"LBLNR_FAT")); },
         [](Vista &v) {
             // The dereference holds because quando lets through only a number other than 0.
             v.guardarProcedimento(u"CARREGAR_GRIDARQRELFAT",
                                   [&] { saida::CARREGAR_GRIDARQRELFAT(*v.GRIDRELFAT, *numero(v, u"LBLNR_FAT")); });
         }},
        // Without a document the fiscal-book grid is only laid out.
        {u"GRIDRELNOTA_ARQSF", [](const Vista &v) { return !v.legendaDe(u"LBLnAEF").isEmpty(); },
         [](const Vista &v) -> Leitura {
             if (const std::optional<qint32> nr = v.numeroFiscal())
                 return consultaLivroFiscalNota(*nr);
             return std::nullopt;
         },
         [](Vista &v) { v.GRIDRELNOTA_ARQSF->CARREGAR_GRIDFISCAL_ARQSF(); }},
        // Both item grids show the same items, read once (ahead by the opener, with the record).
        {u"GRIDPEDIDO", comNumero, nullptr,
         [](Vista &v) {
             // Whichever of the two item grids loads first does the read, and the other finds the
             // rows here. LIMPAR_CAMPOS empties the pointer, so a new document is read afresh.
             if (!v.itensNota_)
                 v.itensNota_ = std::make_shared<const db::Resultado>(lerItensNota(*v.numeroFiscal()));
             // The two captions below are written by this load and not by the display of the
             // record, so they follow only once GRIDPEDIDO is filled.
             const texto::Decimal quantidade = CARREGAR_GRID_ITENS_NOTA_RMX(*v.GRIDPEDIDO, v.itensNota_);
             v.escrever(u"LBLQTDEITEM", quantidade.textoSimples());
             v.escrever(u"LBLITEM", QString::number(v.GRIDPEDIDO->linhasDados()));
         }},
        {u"GRIDRELDADOS", [](const Vista &v) { return tipoRmx(v, false); },
         [](const Vista &v) -> Leitura { return consultaGridRmx(*numero(v, u"LBLRMX")); },
         [](Vista &v) { CARREGAR_GRID_RMX(*v.GRIDRELDADOS, *numero(v, u"LBLRMX")); }},
        {u"GRIDRELDADOS", [](const Vista &v) { return tipoRmx(v, true); }, nullptr,
         [](Vista &v) {
             v.guardarProcedimento(u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", [&] {
                 // The layout under its own name inside its loader's.
                 v.guardarProcedimento(u"AJUSTAR_GRIDRELDADOS_COMERCIO",
                                       [&] { AJUSTAR_GRIDRELDADOS_COMERCIO(*v.GRIDRELDADOS); });
                 // Comes after the layout step, which sets up the grid the rows go into.
                 preencherListaComercio(*v.GRIDRELDADOS, *numero(v, u"LBLRMX"));
             });
         }},
        {u"GRIDRELNOTA", comNumero, nullptr,
         [](Vista &v) {
             // Needed here as well, since this page can be built before the one with GRIDPEDIDO.
             if (!v.itensNota_)
                 v.itensNota_ = std::make_shared<const db::Resultado>(lerItensNota(*v.numeroFiscal()));
             CARREGAR_GRID_ITENS_NOTA(*v.GRIDRELNOTA, v.itensNota_);
         }},
        // The financial tab's grids, when the document was billed; no receivable reads nothing.
        {u"GRIDPAGAMENTO", faturado,
         [](const Vista &v) -> Leitura {
             if (const std::optional<qint32> n = receita(v))
                 return saida::consultaParcelas(*n);
             return std::nullopt;
         },
         [](Vista &v) {
             // Takes the number as it stands and not through receita: a 0 or a missing number
             // still goes to the loader, although nothing was read ahead for it.
             const std::optional<qint32> n = numero(v, u"LBLNR_RECEITA");
             v.guardarProcedimento(u"CARREGAR_GRIDPAGAMENTO",
                                   [&] {
                                       saida::CARREGAR_GRIDPAGAMENTO(
                                           *v.GRIDPAGAMENTO, n,
                                           [&v](QStringView p, const std::function<void()> &corpo) {
                                               // Lets the loader run its inner steps under their
                                               // own tags, such as AJUSTAR_GRIDPAGAMENTO, within
                                               // the tag of the load.
                                               v.guardarProcedimento(p, corpo);
                                           });
                                   });
         }},
        {u"GRIDINFOPag", faturado,
         [](const Vista &v) -> Leitura {
             // The same receivable as GRIDPAGAMENTO, but another statement, so each grid has a
             // read of its own.
             if (const std::optional<qint32> n = receita(v))
                 return consultaGridPagamento(*n);
             return std::nullopt;
         },
         [](Vista &v) { MONTAR_GRID_PAGAMENTO(*v.GRIDINFOPag, numero(v, u"LBLNR_RECEITA").value_or(0)); }},
        {u"FRAINDUSTRIA", [](const Vista &v) { return regra(v, kIndustria); }, nullptr,
         [](Vista &v) { v.FRAINDUSTRIA->carregar(); }},
        {u"GRIDESPECIEVOL", [](const Vista &) { return true; },
         [](const Vista &v) { return saida::consultaVolumes(v.volumes()); },
         [](Vista &v) {
             // Built by the same method as in the leitura above, so the load and the read ahead
             // start from the same values.
             const saida::VolumesDoDocumento volumes = v.volumes();
             v.guardarProcedimento(u"CARREGAR_GRIDESPECIEVOL",
                                   [&] {
                                       saida::CARREGAR_GRIDESPECIEVOL(
                                           *v.GRIDESPECIEVOL, volumes,
                                           [&v](QStringView p, const std::function<void()> &corpo) {
                                               v.guardarProcedimento(p, corpo);
                                           });
                                   });
         }},
    };
    return kCargas;
}

// Sends ahead the statement of each grid that the values on display call for. quando is asked
// before leitura, because several leituras dereference a number that only quando has checked. The
// item grids have no leitura and are left out: the opener has already sent theirs.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::anteciparGrades()
{
    if (!antecipadas_)
        return;
    for (const CargaGrade &g : cargasGrades())
        if (g.leitura && g.quando(*this))
            if (const std::optional<db::Consulta> c = g.leitura(*this))
                antecipadas_->antecipar(*c);
}

// Gathers what both the read ahead and the load of GRIDESPECIEVOL need. The number from LBLRMX
// stays empty when the caption holds none.
saida::VolumesDoDocumento FISCAL_SUBFRMNFe_PROPRIO_SAIDA::volumes() const
{
    saida::VolumesDoDocumento v;
    v.idtEmb = mIDtEMB;
    v.idTransp = mIDTransp;
    v.rmx = numeroDe(legendaDe(u"LBLRMX"));
    v.idtRmx = legendaDe(u"LBLIDtRMX");
    return v;
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::ligarFolhas()
{
    // The three buttons are told apart by position alone: RPROD, FFD, FEF. The view itself serves
    // as the source of the values and grids, through valorFolha and gradeFolha, and the lambda
    // runs each sheet under its procedure's tag.
    ligarComandosFolhas(
        botaoVista(u"BTRPROD"), botaoVista(u"BTFFD"), botaoVista(u"BTFEF"), *this, sessao(),
        [this](QStringView procedimento, const std::function<void()> &corpo) { guardarProcedimento(procedimento, corpo); },
        this);
}

TelaNfe FISCAL_SUBFRMNFe_PROPRIO_SAIDA::telaNfe() const
{
    return TelaNfe::PropriaSaida;
}

// The sheets read the view whole: every page built first.
QString FISCAL_SUBFRMNFe_PROPRIO_SAIDA::valorFolha(QStringView nome) const
{
    // Building the pages also lets the waiting grids fill, and with them captions such as LBLITEM,
    // so the value is asked for only afterwards.
    montarPaginas();
    return valor(nome);
}

const ui::Grade *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::gradeFolha(QStringView nome) const
{
    montarPaginas();
    if (nome == u"GRIDPEDIDO")
        return GRIDPEDIDO;
    if (nome == u"GRIDRELDADOS")
        return GRIDRELDADOS;
    if (nome == u"GRIDPAGAMENTO")
        return GRIDPAGAMENTO;
    // Only the three grids above are offered to the sheets; any other name gives null, which the
    // caller has to expect.
    return nullptr;
}

QString FISCAL_SUBFRMNFe_PROPRIO_SAIDA::empresaFolha() const
{
    return sessao().empresa;
}

std::optional<qint32> FISCAL_SUBFRMNFe_PROPRIO_SAIDA::numeroFiscal() const
{
    // Empty when the caption holds no number, so a caller must test it before dereferencing, as
    // quando does for the loads.
    return numeroDe(legendaDe(u"LBLNR_FISCAL"));
}

QString FISCAL_SUBFRMNFe_PROPRIO_SAIDA::tipoNota() const
{
    return legendaDe(u"LBLtpNF");
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::LIMPAR_CAMPOS()
{
    limparNotaPropria();
    // Without this the item grids would show the rows of the document before, since their loads
    // read only when the pointer is empty.
    itensNota_.reset();
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::IDENTIFICAR_FORMULARIO()
{
    identificarNotaPropria(chave_);
}

// Runs once the record's values are in their captions, because the rules, the conditions and the
// statements are all worked out from them.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_OBJETOS()
{
    // Done before the test of the mode, so that a view with no document selected is left with its
    // panels hidden.
    esconderPaineis();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    // Has to come before mostrarPaineis, which applies kFaturado to this caption.
    if (legendaDe(u"LBLnFat").isEmpty())
        escrever(u"LBLnFat", QStringLiteral("0"));
    mostrarPaineis();

    // A rejected or denied NF-e (699, 6999) shows its frame in red.
    const QString sps = legendaDe(u"LBLSPS");
    // Kept in a member because the frame may not exist yet; just below, it is painted only if
    // already built.
    vermelho_ = sps == u"699" || sps == u"6999";
    if (QGroupBox *nfe = quadroMontado(u"FRADADOSNFe_NFe"))
        pintarQuadroNfe(nfe);

    // A grid on a page not built yet is filled when its page is, from the rows
    // read ahead for it at the opening. A grid whose read ahead is still on its way is
    // filled after the others, so the screen fills what it has while the server
    // answers; each fills as in its turn, from its own statement.
    adiadas_.clear();
    std::vector<const CargaGrade *> aEsperar;
    {
        // Loading can build a page, and depoisDeMontar would then run carregarAdiadas, which
        // erases from adiadas_ while the loops here are using it. The flag holds that back until
        // the block ends.
        const QScopedValueRollback carregando(carregando_, true);
        for (const CargaGrade &g : cargasGrades()) {
            if (!g.quando(*this))
                continue;
            if (!gradeMontada(g.grade)) {
                // A grid is put off only if its statement really is among the reads ahead. One
                // with none, such as FRAINDUSTRIA, goes on and loads at once, which gets its page
                // built.
                const std::optional<db::Consulta> c = lidaAdiante(g);
                if (c && antecipadas_ && antecipadas_->antecipada(*c)) {
                    adiadas_.push_back(&g);
                    continue;
                }
            }
            if (leituraAEsperar(g))
                aEsperar.push_back(&g);
            else
                g.carregar(*this);
        }
        // These loads may have to wait for the server, so they come after those that need not.
        for (const CargaGrade *g : aEsperar)
            g->carregar(*this);
        // A read ahead that failed already fills its grid now, which tells the
        // failure with the display; one still on its way is not waited for; the
        // page takes its rows, or meets its failure, when it is built.
        std::vector<const CargaGrade *> falhas;
        for (auto g = adiadas_.begin(); g != adiadas_.end();) {
            // Neither dereference needs a test: a row gets into adiadas_ only when antecipadas_ is
            // set and lidaAdiante gave a statement.
            if (!antecipadas_->falhou(*lidaAdiante(**g))) {
                ++g;
                continue;
            }
            // Moved out of adiadas_ before being loaded, so that carregarAdiadas does not load the
            // same row a second time.
            falhas.push_back(*g);
            g = adiadas_.erase(g);
        }
        for (const CargaGrade *g : falhas)
            g->carregar(*this);
    }
    // Pages the fills built on the way fill their waiting grids.
    carregarAdiadas();
}

// Gives the statement whose rows a grid can wait for. It differs from leitura only for the two
// item grids: their leitura stays null so that anteciparGrades does not send the opener's
// statement again, yet here they must be able to wait for it.
std::optional<db::Consulta> FISCAL_SUBFRMNFe_PROPRIO_SAIDA::lidaAdiante(const CargaGrade &g) const
{
    if (g.leitura)
        return g.leitura(*this);
    // Both item grids take the items the opener read ahead with the record.
    if ((g.grade == u"GRIDPEDIDO" || g.grade == u"GRIDRELNOTA") && numeroFiscal())
        return consultaItensNota(*numeroFiscal());
    return std::nullopt;
}

// Matches the names of cargasGrades to the members. A new grid needs a branch here as well.
bool FISCAL_SUBFRMNFe_PROPRIO_SAIDA::gradeMontada(QStringView g) const
{
    if (g == u"GRIDRefDF")
        return GRIDRefDF.montado();
    if (g == u"GRIDRELFAT")
        return GRIDRELFAT.montado();
    if (g == u"GRIDRELNOTA_ARQSF")
        return GRIDRELNOTA_ARQSF.montado();
    if (g == u"GRIDPEDIDO")
        return GRIDPEDIDO.montado();
    if (g == u"GRIDRELDADOS")
        return GRIDRELDADOS.montado();
    if (g == u"GRIDRELNOTA")
        return GRIDRELNOTA.montado();
    if (g == u"GRIDPAGAMENTO")
        return GRIDPAGAMENTO.montado();
    if (g == u"GRIDINFOPag")
        return GRIDINFOPag.montado();
    if (g == u"FRAINDUSTRIA")
        return FRAINDUSTRIA.montado();
    if (g == u"GRIDESPECIEVOL")
        return GRIDESPECIEVOL.montado();
    // A name not listed counts as built, so its row is never put off and loads with the display.
    return true;
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::depoisDeMontar()
{
    // While a load is running, the pages it builds are left alone; the loop in carregarAdiadas, or
    // its call at the end of MOSTRAR_OBJETOS, picks their grids up.
    if (!carregando_)
        carregarAdiadas();
}

// Fills the waiting grids whose pages now exist and leaves the others for a later page. The search
// starts over after each load, because a load may build another page and so make a further grid
// ready.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::carregarAdiadas()
{
    // Keeps depoisDeMontar from starting a second run inside this one; on leaving, the flag
    // returns to the value it had before.
    const QScopedValueRollback carregando(carregando_, true);
    const db::LeiturasAntecipadas::Vez vez(antecipadas_);
    for (;;) {
        const auto g = std::find_if(adiadas_.begin(), adiadas_.end(),
                                    [this](const CargaGrade *c) { return gradeMontada(c->grade); });
        if (g == adiadas_.end())
            return;
        const CargaGrade *carga = *g;
        // Taken off the list before it loads, so a load that fails is not tried again the next
        // time a page is built.
        adiadas_.erase(g);
        // Under the arrangement's tag, as when it fills with the display.
        guardarProcedimento(u"MOSTRAR_OBJETOS", [&] { carga->carregar(*this); });
    }
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::pintarQuadroNfe(QGroupBox *nfe) const
{
    // A child widget does not paint its Window colour unless this is on, so the red would not show
    // without it.
    nfe->setAutoFillBackground(vermelho_);
    QPalette p = nfe->palette();
    // When the note is not red, the view's own colour is put back, so a frame painted red before
    // returns to normal.
    p.setColor(QPalette::Window, vermelho_ ? QColor(255, 0, 0) : palette().color(QPalette::Window));
    nfe->setPalette(p);
}

// True for a grid whose statement has not come back yet. A row without a leitura, or whose leitura
// gives no statement, answers false and is loaded in the first pass.
bool FISCAL_SUBFRMNFe_PROPRIO_SAIDA::leituraAEsperar(const CargaGrade &g) const
{
    if (!antecipadas_ || !g.leitura)
        return false;
    const std::optional<db::Consulta> c = g.leitura(*this);
    return c && !antecipadas_->lida(*c);
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::GRIDPEDIDO_Click(int linha)
{
    const std::optional<QString> chave = FRAPRODUTOSEL->selecionar(
        *GRIDPEDIDO, linha, {ColunaNota::ITEM, ColunaNota::ID, ColunaNota::CODIGO, ColunaNota::NOME_DO_PRODUTO});
    // The key changes only when the selection gives one; otherwise the item chosen before stays
    // the one BTDETALHAR_Click opens.
    if (chave)
        LBLIDpRNF = *chave;
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTANULARSEL_Click()
{
    FRAPRODUTOSEL->anular();
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTDETALHAR_Click()
{
    // With no item chosen there is no key to open the details by, so the click does nothing.
    if (LBLIDpRNF.isEmpty())
        return;
    AberturaAnexo a{LBLFORMULARIO, numeroDe(LBLIDpRNF), numeroFiscal(), numeroDe(legendaDe(u"LBLNR_DF")), PSE, {}};
    abrirDetalheProdutos(a, sessao(), this);
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTTRANSPORTE_Click()
{
    // The fields go by position: the empty second one is where BTDETALHAR_Click puts the item's
    // key, as the transport belongs to the whole document.
    AberturaAnexo a{LBLFORMULARIO, {}, numeroFiscal(), numeroDe(legendaDe(u"LBLNR_DF")), PSE, {}};
    abrirDetalheTransporte(a, sessao(), this);
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::abrirParte(QStringView papel)
{
    aberturas::DetalheRazao d;
    d.papel = papel.toString();
    d.IDtRS = numeroDe(legendaDe(u"LBLIDtRS"));
    bool ok = false;
    // Set only when the text is a number: an empty caption makes ok false and leaves CRS as it was
    // created, while the text 0 does set it to 0. CE below follows the same rule.
    if (const qint64 crs = legendaDe(u"LBLCRS").toLongLong(&ok); ok)
        d.CRS = crs;
    if (const qint64 ce = valorCE().toLongLong(&ok); ok)
        d.CE = ce;
    d.NR_FISCAL = legendaDe(u"LBLNR_FISCAL");
    d.NR_DF = legendaDe(u"LBLNR_DF");
    abrirFiscalSubfrmDetalheRazao(sessao(), d, this);
}

void abrirNfePropriaSaida(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // The record and its items are read while the screen builds itself.
    auto antecipadas = std::make_unique<db::LeiturasAntecipadas>(kArventis);
    // Without a number there is nothing to send ahead; the empty set is passed on all the same and
    // the view opens by its key.
    if (chave.nrFiscal) {
        antecipadas->antecipar(saida::consultaDocumento(*chave.nrFiscal));
        // The same statement lidaAdiante names for the item grids, which is how they can wait for
        // these rows.
        antecipadas->antecipar(consultaItensNota(*chave.nrFiscal));
    }
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFe_PROPRIO_SAIDA(sessao, pai);
    // Nobody keeps the pointer after this function, so the view deletes itself on closing, and any
    // reads still held go with it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar(chave, std::move(antecipadas));
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
