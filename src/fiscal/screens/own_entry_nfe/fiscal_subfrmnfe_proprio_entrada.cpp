/*
 * Shows one own-issued entry NF-e with its pre-note, products, expense posting, purchase and
 * transport on nested tabs. The static tables hold the tags, tabs, frames and buttons with the
 * rules that show them, and VistaFiscal works from them through one descriptor. Opening stores the
 * key and starts the base sequence, which clears, identifies and arranges the view through the
 * overrides here. Arrangement reads values back from the labels, so identification has to fill
 * those before any rule is applied or grid loaded. Loads run through guardarProcedimento, and
 * layouts nested in them receive a guard too, so each step is recorded under its own name.
 */
#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/item_grids/itens_nota.h"
#include "fiscal/screens/own_entry_nfe/grades_proprio_entrada.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;
namespace pe = proprio_entrada;

// The rules of the panels and buttons, on the values the display leaves.
constexpr Regra kSempre = sempre();
// For parts that are built, so tab positions and names stay valid, but are not offered when the
// view arranges itself.
constexpr Regra kNunca = nunca();
constexpr Regra kLivroFiscal = preenchido(u"LBLnAEF");
constexpr Regra kDespesa = preenchido(u"LBLnLDesp");
// This rule and the next are opposites on the same label, so of the frames FRAOPFI_PARCELA and
// FRAOPFI_VENCTO one suits any given posting.
constexpr Regra kParcelado = igual(u"LBLTIPO_OPFI", u"PARCELADO");
constexpr Regra kNaoParcelado = diferente(u"LBLTIPO_OPFI", u"PARCELADO");
// mIDbxOCF is a member and not a label, so MOSTRAR_OBJETOS has to publish it with definirValor
// before this rule and the next can see it. carregarFinanceiro tests the same 3 on the member
// itself; the two must change together.
constexpr Regra kListaOcf = igual(u"mIDbxOCF", u"3");
constexpr Regra kUmaOcf = diferente(u"mIDbxOCF", u"3");
constexpr Regra kCompra = preenchido(u"LBLnCPRA");
// A numeric test: status 571 leaves the Ctrl R tab out and 572 brings it in. MOSTRAR_OBJETOS
// writes "0" into an empty LBLSPS first, so a document without a status falls below the limit.
constexpr Regra kControle = numeroAoMenos(u"LBLSPS", 572);
// In the NF-e layout modality 9 is "no transport": carrier and volumes stay hidden.
constexpr Regra kComTransporte = numeroDiferente(u"LBLModFrete", 9);
constexpr Regra kColeta = igual(u"LBLIDtCTRLR", u"5");
// LBLPROCESSO holds SEL once a document is selected, which is also what MOSTRAR_OBJETOS demands
// before it loads anything.
constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
constexpr Regra kDeOutraTela = igual(u"LBLPSE", u"879");

// The second column is the name the code passes to guardarProcedimento; the last is the text
// recorded, and the two can differ: CARREGAR_GRIDPAGAMENTO is recorded as CARREGAR_GRIDDUPLICATA.
// Some recorded texts end in spaces, as "BTAJUDA_Click " does, so neither column can stand in for
// the other. Rows with -1 have no number among the common procedures. A new guarded step needs its
// row here.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0545-000000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0545-000001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0545-000002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0545-000003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0545-000004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0545-000005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0545-000006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0545-000012", u"MOSTRAR_DADOS"},
    {proc::BTAJUDA_Click, u"BTAJUDA_Click", u"T-0545-000100", u"BTAJUDA_Click "},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0545-000102", u"BtSair_Click"},
    {-1, u"AJUSTAR_GRIDFISCAL_ERM", u"T-0545-000013", u"AJUSTAR_GRIDFISCAL_ERM"},
    {-1, u"BTDETALHAR_Click", u"T-0545-000030", u"BTDETALHAR_Click"},
    {-1, u"GRIDPEDIDO_Click", u"T-0545-000031", u"GRIDPEDIDO_Click  "},
    {-1, u"BTANULARSEL_Click", u"T-0545-000032", u"BTANULARSEL_Click   "},
    {-1, u"BTTRANSPORTE_Click", u"T-0545-000034", u"BTTRANSPORTE_Click"},
    {-1, u"MOSTRAR_OBJETO_TRANSPORTE", u"T-0545-000035", u"MOSTRAR_OBJETO_TRANSPORTE"},
    {-1, u"CARREGAR_GRIDRMRRELDADOS_AQUISICAO", u"T-0545-000043", u"CARREGAR_GRIDRMRRELDADOS_AQUISICAO "},
    {-1, u"AJUSTAR_GRIDRELDADOS_SERVICO", u"T-0545-000044", u"AJUSTAR_GRIDRELDADOS_SERVICO"},
    {-1, u"BTRPROD_Click", u"T-0545-000027", u"BTRPROD_Click"},
    {-1, u"RELATORIO_RELPROD", u"T-0545-000028", u"RELATORIO_RELPROD"},
    {-1, u"DOCIMPR_FFD_PROPRIO", u"T-0545-000040", u"DOCIMPR_FFD_PROPRIO"},
    {-1, u"BTFFD_Click", u"T-0545-000041", u"BTFFD_Click"},
    {-1, u"DOCIMPR_AEF_DETALHADO", u"T-0545-000045", u"DOCIMPR_AEF_DETALHADO"},
    {-1, u"BTFEF_Click", u"T-0545-000046", u"BTFEF_Click"},
    {-1, u"BTDESTINATARIO_Click", u"T-0545-000047", u"BTDESTINATARIO_Click "},
    {-1, u"BTEMITENTE_Click", u"T-0545-000048", u"BTEMITENTE_Click "},
    // The full item grid has no tag of its own: a step of the arrangement.
    {-1, u"CARREGAR_GRID_ITENS_NOTA", u"T-0545-000006", u"MOSTRAR_OBJETOS"},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"T-0545-00800", u"AJUSTAR_GRIDPEDIDO"},
    {-1, u"CARREGAR_GRIDPEDIDO", u"T-0545-00801", u"CARREGAR_GRIDPEDIDO"},
    {-1, u"AJUSTAR_GRIDRMERC_PEDIDO", u"T-0039-00100", u"AJUSTAR_GRIDRMERC_PEDIDO"},
    {-1, u"CARREGAR_GRIDRMERC_PEDIDO", u"T-0039-00101", u"CARREGAR_GRIDRMERC_PEDIDO"},
    {-1, u"AJUSTAR_GRIDFIN_OCF_RELACAO", u"T-0039-00118", u"AJUSTAR_GRIDFIN_OCF_RELACAO"},
    {-1, u"CARREGAR_GRIDFIN_OCF_RELACAO", u"T-0039-00119", u"CARREGAR_GRIDFIN_OCF_RELACAO"},
    {-1, u"AJUSTAR_GRIDFIN_OCF", u"T-0039-00120", u"AJUSTAR_GRIDFIN_OCF"},
    {-1, u"CARREGAR_GRIDCOMPRA_PCFOR_RELACAO", u"T-0039-00121", u"CARREGAR_GRIDCOMPRA_PCFOR_RELACAO"},
    {-1, u"AJUSTAR_GRIDESPECIEVOL", u"D149101", u"AJUSTAR_GRIDESPECIEVOL"},
    {-1, u"CARREGAR_GRIDESPECIEVOL", u"D149102", u"CARREGAR_GRIDESPECIEVOL"},
    {-1, u"AJUSTAR_GRIDPAGAMENTO", u"F-0247-00022", u"AJUSTAR_GRIDPAGAMENTO"},
    {-1, u"CARREGAR_GRIDPAGAMENTO", u"F-0247-00019", u"CARREGAR_GRIDDUPLICATA"},
    {-1, u"AJUSTAR_GRIDINFOPag", u"T068033", u"AJUSTAR_GRIDINFOPag"},
    {-1, u"CARREGAR_GRIDINFOPag_DESPESA", u"T068034", u"CARREGAR_GRIDINFOPag"},
};

// The number is the page's position in its tab set, so it has to follow the order of the addTab
// calls: Financeiro is 5 and Compra is 6 in TABGERAL, and MOSTRAR_OBJETOS asks for these two by
// number. Inserting a page means renumbering the rows after it and those two calls. Inner tabs of
// the expense and purchase pages repeat the rule of their outer tab.
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABDADOS", 0, u"NFe", kSempre, kSempre},
    // This view fills neither the referenced documents nor the correction letters.
    {u"TABDADOS", 1, u"Ref. Documentos Fiscais", kNunca, kSempre},
    {u"TABDADOS", 2, u"+Detalhes", kSempre, kSempre},
    {u"TABDADOS", 3, u"CCe", kNunca, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABPRENOTA", 0, u"Prenota Fiscal", kSempre, kSempre},
    {u"TABPRENOTA", 1, u"RMR", kSempre, kSempre},
    {u"TABPRENOTA", 2, u"RMERC", kSempre, kSempre},
    {u"TABPRENOTA", 3, u"ArqLF", kSempre, kSempre},
    {u"TABPRENOTA", 4, u"ArqSF", kLivroFiscal, kSempre},
    {u"TABGERAL", 2, u"Emit Dest", kSempre, kSempre},
    {u"TABGERAL", 3, u"Produto(s)", kSempre, kSempre},
    {u"TABPRODUTO", 0, u"ArqPedido", kSempre, kSempre},
    {u"TABPRODUTO", 1, u"RelNota", kSempre, kSempre},
    {u"TABGERAL", 4, u"Total Fiscal", kSempre, kSempre},
    {u"TABGERAL", 5, u"Financeiro", kDespesa, kSempre},
    {u"TABFIN", 0, u"Lançamento Despesa", kDespesa, kSempre},
    {u"TABFIN", 1, u"Valores ", kDespesa, kSempre},
    {u"TABFIN", 2, u"Pagamento", kDespesa, kSempre},
    {u"TABFIN", 3, u"Detalhe Pagamento", kDespesa, kSempre},
    {u"TABFIN", 4, u"OCF", kDespesa, kSempre},
    {u"TABGERAL", 6, u"Compra", kCompra, kSempre},
    {u"TABCOMPRA", 0, u"Compra", kCompra, kSempre},
    {u"TABCOMPRA", 1, u"PCFOR", kCompra, kSempre},
    {u"TABGERAL", 7, u"Transporte", kSempre, kSempre},
    {u"TABGERAL", 8, u"Dados AD", kSempre, kSempre},
    {u"TABGERAL", 9, u"Ctrl R", kControle, kSempre},
};

// The names must match those the frames are built with. FRACOLETA carries two rules: the modality
// has to allow transport, and LBLIDtCTRLR has to be 5.
constexpr QuadroVista kQuadros[] = {
    {u"FRASTATUS_ARVENTIS", kSempre, kSempre},
    {u"FRAOPFI_OPERACAO", kDespesa, kSempre},
    {u"FRAOPFI_VENCTO", kDespesa, kNaoParcelado},
    {u"FRAOPFI_PARCELA", kDespesa, kParcelado},
    {u"FRAFIN_OCF_SEL", kDespesa, kUmaOcf},
    {u"FRAFIN_OCF", kDespesa, kListaOcf},
    // Shown by a click on an item.
    {u"FRAPRODUTOSEL", kNunca, kSempre},
    {u"FRATRANSPORTADORA", kComTransporte, kSempre},
    {u"FRACOLETA", kComTransporte, kColeta},
};

// DANFE and PDF show with the printed sheets but stand disabled: they have no action.
constexpr BotaoVista kBotoes[] = {
    {u"BTFFD", u"FFD", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kSempre, true},
    {u"BTRPROD", u"Rprod", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kDeOutraTela, true},
    {u"BTFEF", u"Ficha AEF", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kDeOutraTela, true},
    {u"BTDANFE", u"DANFE", u"IMPRIMI A DANFE DA NOTA FISCAL", kDocumento, kDeOutraTela, false},
    {u"BTPDF", u"&PDF", u"GERA O ARQUIVO PDF DA NOTA FISCAL", kDocumento, kDeOutraTela, false},
    {u"BTAJUDA", u"AJUDA", {}, kSempre, kSempre, true},
    {u"BtSair", u"&Sair", {}, kSempre, kSempre, true},
};

// Ties the tables to the base class. The 879 here is also the number kDeOutraTela compares LBLPSE
// with, so the two have to stay equal. With static storage the descriptor and its tables outlive
// every view built on them.
constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", u"CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA", 545,
                    titulo_vista::PROPRIO_ENTRADA, 93010, 879},
                   kEtiquetas, kAbas, kQuadros, kBotoes, /*ajudaAbre=*/false);

} // namespace

// Builds the whole screen without reading a document; data arrives only through iniciar. The grids
// are made as children of the view first and move to their pages when those are built below.
FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::FISCAL_SUBFRMNFe_PROPRIO_ENTRADA(const db::Sessao &sessao, QWidget *pai)
    : VistaFiscal(kDescritor, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABDADOS(novoConjunto(this, "TABDADOS")),
      TABPRENOTA(novoConjunto(this, "TABPRENOTA")),
      TABPRODUTO(novoConjunto(this, "TABPRODUTO")),
      TABFIN(novoConjunto(this, "TABFIN")),
      TABCOMPRA(novoConjunto(this, "TABCOMPRA")),
      CMBTIPODE_EMISSAONFe(ui::kit::lista(this, "CMBTIPODE_EMISSAONFe", {.largura = 30, .digitavel = true})),
      GRIDRefDF(ui::nomeado(new ui::Grade(this), "GRIDRefDF")),
      GRIDCCe(ui::nomeado(new ui::Grade(this), "GRIDCCe")),
      GRIDRMERC(ui::nomeado(new ui::Grade(this), "GRIDRMERC")),
      GRIDRELNOTA_ARQSF(new GradeLivroFiscal(*this, *this, this)),
      ITENS(new PainelItensPedido(
          sessao,
          [this](QStringView procedimento, const std::function<void()> &corpo) {
              // Steps of the item panel are recorded through this view's guard, so they appear
              // under this screen's tags.
              guardarProcedimento(procedimento, corpo);
          },
          [this] {
              // Evaluated on each request and not at construction, so the annex receives the
              // numbers of the document on display at that moment.
              return AberturaAnexo{LBLFORMULARIO, std::nullopt, numeroFiscal(), numero(u"LBLNR_DF"), PSE, {}};
          },
          this, TipoItemSped::Titem)),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      GRIDRELNOTA(ui::nomeado(new ui::Grade(this), "GRIDRELNOTA")),
      GRIDPAGAMENTO(ui::nomeado(new ui::Grade(this), "GRIDPAGAMENTO")),
      GRIDINFOPag(ui::nomeado(new ui::Grade(this), "GRIDINFOPag")),
      GRIDOCF(ui::nomeado(new ui::Grade(this), "GRIDOCF")),
      GRIDRELPCFOR(ui::nomeado(new ui::Grade(this), "GRIDRELPCFOR")),
      GRIDESPECIEVOL(ui::nomeado(new ui::Grade(this), "GRIDESPECIEVOL")),
      BTDESTINATARIO(ui::kit::botao(this, "BTDESTINATARIO", QStringLiteral("Dest"))),
      BTEMITENTE(ui::kit::botao(this, "BTEMITENTE", QStringLiteral("Emit"))),
      BTTRANSPORTE(botaoTransporte(this)),
      BTCTRLES(ui::kit::botao(this, "BTCTRLES"))
{
    // A picture without caption, named for accessibility, as the transport command.
    BTCTRLES->setIcon(BTCTRLES->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BTCTRLES->setAccessibleName(QStringLiteral("Controle"));
    // The text of the emission type stands in the combo's edit part; its list stays empty.
    CMBTIPODE_EMISSAONFe->lineEdit()->setReadOnly(true);
    // The receiving control has a screen of its own, not part of this program yet.
    BTCTRLES->setEnabled(false);
    // Every list of the view keeps its column 0 in view when it scrolls sideways
    // (the item and fiscal-book grids do so of their own).
    for (ui::Grade *g : {GRIDRefDF, GRIDCCe, GRIDRMERC, GRIDRELDADOS, GRIDRELNOTA, GRIDPAGAMENTO, GRIDINFOPag, GRIDOCF,
                         GRIDRELPCFOR, GRIDESPECIEVOL})
        g->fixarPrimeiraColuna();
    // As designed: two columns and an empty row until a loader lays it out.
    GRIDRELDADOS->definirColunas(2);
    GRIDRELDADOS->definirLinhas(2);
    // The order of these calls fixes the positions that kAbas and the abaOferecida calls use.
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenotaEntrada(TABPRENOTA, GRIDRMERC, GRIDRELNOTA_ARQSF,
                                          {"EMITIDO POR -DATA E HORA", true, "LBLIDENTIFICAO_EMISSOR", false}),
                     QStringLiteral("PreNota"));
    TABGERAL->addTab(paginaEmitenteDestinatario("EMITENTE", "TIPO", BTEMITENTE, BTDESTINATARIO),
                     QStringLiteral("Emit Dest"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(paginaTotaisNfe(), QStringLiteral("Total Fiscal"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaCompra(), QStringLiteral("Compra"));
    TABGERAL->addTab(paginaTransporte(), QStringLiteral("Transporte"));
    TABGERAL->addTab(paginaDadosAdicionais(), QStringLiteral("Dados AD"));
    TABGERAL->addTab(paginaControle(), QStringLiteral("Ctrl R"));
    TABGERAL->setUsesScrollButtons(true);
    // The item panel builds this frame itself, so the view has to be told of it before the
    // FRAPRODUTOSEL row of kQuadros can act on it.
    registrarQuadro(ITENS->FRAPRODUTOSEL);
    // No page shows these labels, but abrirParte reads LBLIDtRS and LBLCRS to name the issuer.
    rotulosOcultos({"LBLIDtRS", "LBLCRS", "LBLCMZ"});

    // The local name hides the base method, hence this->corpo() for the widget that receives the
    // layout.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus(QStringLiteral("STATUS ARVENTIS"), true));
    corpo->addWidget(TABGERAL, 1);
    ligarEventos();
    ligarFolhas();
}

FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::~FISCAL_SUBFRMNFe_PROPRIO_ENTRADA()
{
    // Done in this destructor and not left to the base: once this body ends the derived members
    // are gone, while the child widgets are destroyed later by the base, and the handlers
    // connected here capture this.
    desligarControles();
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::ligarEventos()
{
    aoClicar(BTTRANSPORTE, u"BTTRANSPORTE_Click", [this] { BTTRANSPORTE_Click(); });
    aoClicar(BTDESTINATARIO, u"BTDESTINATARIO_Click", [this] { abrirParte(u"DESTINATARIO-NFe PROPRIO-ENTRADA"); });
    // Both party buttons share abrirParte; the role text is the only difference between the two
    // calls.
    aoClicar(BTEMITENTE, u"BTEMITENTE_Click", [this] { abrirParte(u"EMITENTE-NFe PROPRIO-ENTRADA"); });
}

// The state is set to INICIAR before INICIAR_TELA, so nothing of an earlier selection counts:
// MOSTRAR_OBJETOS stops unless identification has turned it into SEL. An absent key is passed on
// as it is, and identificarNotaPropria receives the empty optional.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::iniciar(std::optional<ChaveDocumento> chave)
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        chave_ = std::move(chave);
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

// Reads the number back from the text on display, so it is worth something only after
// identification has filled the label. Callers get an optional and have to allow for an empty one.
std::optional<qint32> FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::numero(QStringView rotulo) const
{
    return numeroDe(valor(rotulo));
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::ligarFolhas()
{
    // The three buttons come from kBotoes, so the rows there must keep these names. The sheets
    // take their data from this object through telaNfe, valorFolha, gradeFolha and empresaFolha,
    // at the time they ask for it.
    ligarComandosFolhas(
        botaoVista(u"BTRPROD"), botaoVista(u"BTFFD"), botaoVista(u"BTFEF"), *this, sessao(),
        [this](QStringView procedimento, const std::function<void()> &corpo) { guardarProcedimento(procedimento, corpo); },
        this);
}

TelaNfe FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::telaNfe() const
{
    return TelaNfe::PropriaEntrada;
}

QString FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::valorFolha(QStringView nome) const
{
    // mAAMM and mCFOP are members without a label, so they are answered by name here; any other
    // name goes to valor().
    if (nome == u"mAAMM")
        return mAAMM;
    if (nome == u"mCFOP")
        return mCFOP;
    return valor(nome);
}

// Only three grids are offered to the sheets. Another name gives a null pointer, which the caller
// has to test; a sheet that needs a further grid needs a branch here.
const ui::Grade *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::gradeFolha(QStringView nome) const
{
    if (nome == u"GRIDPEDIDO")
        return ITENS->GRIDPEDIDO;
    if (nome == u"GRIDRELDADOS")
        return GRIDRELDADOS;
    if (nome == u"GRIDPAGAMENTO")
        return GRIDPAGAMENTO;
    return nullptr;
}

QString FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::empresaFolha() const
{
    return sessao().empresa;
}

std::optional<qint32> FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::numeroFiscal() const
{
    return numero(u"LBLNR_FISCAL");
}

QString FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::tipoNota() const
{
    return legendaDe(u"LBLtpNF");
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::LIMPAR_CAMPOS()
{
    limparNotaPropria();
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::IDENTIFICAR_FORMULARIO()
{
    identificarNotaPropria(chave_);
}

// Runs in a fixed order: hide everything, stop if no document is selected, complete the values the
// rules read, apply the rules, then load the grids. Loading comes last because it asks which tabs
// the rules have offered.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETOS()
{
    esconderPaineis();
    // These three lie outside the frames of kQuadros, so they are hidden by hand;
    // MOSTRAR_OBJETO_TRANSPORTE shows them again when the modality allows transport.
    for (QWidget *w : {static_cast<QWidget *>(GRIDESPECIEVOL), static_cast<QWidget *>(BTTRANSPORTE),
                       static_cast<QWidget *>(rotulo(u"LBLTRANSPORTADORA"))})
        w->hide();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    if (legendaDe(u"LBLSPS").isEmpty())
        escrever(u"LBLSPS", QStringLiteral("0"));
    // Stored as text because the rules compare text: the number 3 becomes "3". It has to precede
    // mostrarPaineis, which evaluates kListaOcf and kUmaOcf.
    definirValor(u"mIDbxOCF", QString::number(mIDbxOCF));
    mostrarPaineis();

    // A rejected or denied NF-e (699, 6999) shows its frame in red.
    const QString sps = legendaDe(u"LBLSPS");
    if (QGroupBox *nfe = quadro(u"FRADADOSNFe_NFe")) {
        const bool vermelho = sps == u"699" || sps == u"6999";
        // Both branches are written out, so a frame that was red returns to the view's own
        // background when the status is another. The background fill has to be on for the palette
        // colour to be painted behind the frame.
        nfe->setAutoFillBackground(vermelho);
        QPalette p = nfe->palette();
        p.setColor(QPalette::Window, vermelho ? QColor(255, 0, 0) : palette().color(QPalette::Window));
        nfe->setPalette(p);
    }

    carregarPrenota();
    carregarProdutos();
    // Without an expense posting, or a purchase for the next test, the tab is not offered and its
    // queries are not run.
    if (abaOferecida(u"TABGERAL", 5))
        carregarFinanceiro();
    if (abaOferecida(u"TABGERAL", 6))
        carregarCompra();
    guardarProcedimento(u"MOSTRAR_OBJETO_TRANSPORTE", [this] { MOSTRAR_OBJETO_TRANSPORTE(); });
}

// A layout run inside its loader is recorded under its own name and tag.
proprio_entrada::GuardaPasso FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::guardaPasso()
{
    // Captures only this, so the guard may be handed to a loader and called from inside it, nested
    // in the load's own guarded step.
    return [this](QStringView procedimento, const std::function<void()> &corpo) {
        guardarProcedimento(procedimento, corpo);
    };
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::carregarPrenota()
{
    const std::optional<qint32> rmr = numero(u"LBLRMR");
    guardarProcedimento(u"CARREGAR_GRIDRMERC_PEDIDO",
                        [&] { pe::CARREGAR_GRIDRMERC_PEDIDO(*GRIDRMERC, rmr, guardaPasso()); });
    // The same condition as kLivroFiscal, which governs the ArqSF tab: the grid is loaded only
    // when its tab can be seen.
    if (!legendaDe(u"LBLnAEF").isEmpty())
        GRIDRELNOTA_ARQSF->CARREGAR_GRIDFISCAL_ARQSF();
}

// The item panel accepts an empty fiscal number, but the full item grid takes a plain value, so
// that load is skipped when there is none.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::carregarProdutos()
{
    const std::optional<qint32> nrFiscal = numeroFiscal();
    ITENS->CARREGAR_GRIDPEDIDO(nrFiscal);
    // A service receipt's lines have no loader: the grid stays as it is.
    const QString tipo = legendaDe(u"LBLIDtRMERC");
    // Types 7 and 8 load the acquisition lines by the RMR number. With any other type the grid
    // keeps the layout the constructor gave it, or whatever it held.
    if (tipo == u"7" || tipo == u"8") {
        const std::optional<qint32> rmr = numero(u"LBLRMR");
        guardarProcedimento(u"CARREGAR_GRIDRMRRELDADOS_AQUISICAO",
                            [&] { pe::CARREGAR_GRIDRMRRELDADOS_AQUISICAO(*GRIDRELDADOS, rmr, guardaPasso()); });
    }
    if (nrFiscal)
        guardarProcedimento(u"CARREGAR_GRID_ITENS_NOTA", [&] { CARREGAR_GRID_ITENS_NOTA(*GRIDRELNOTA, *nrFiscal); });
}

// Works on the payable's number for both payment grids, and on the RMR for the order list.
// MOSTRAR_OBJETOS calls it only when the Financeiro tab is offered.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::carregarFinanceiro()
{
    const std::optional<qint32> despesa = numero(u"LBLNR_DESPESA");
    guardarProcedimento(u"CARREGAR_GRIDPAGAMENTO",
                        [&] { pe::CARREGAR_GRIDPAGAMENTO(*GRIDPAGAMENTO, despesa, true, guardaPasso()); });
    // The payments of the payable this view shows: its posting is an expense.
    guardarProcedimento(u"CARREGAR_GRIDINFOPag_DESPESA", [&] { CARREGAR_GRIDINFOPag_DESPESA(*GRIDINFOPag, despesa, [this](QStringView p, const std::function<void()> &corpo) {
                            guardarProcedimento(p, corpo);
                        }); });
    // Only the value 3 shows the list frame; with any other the single-order frame stands in its
    // place, and the list is not read.
    if (mIDbxOCF == 3) {
        const std::optional<qint32> rmr = numero(u"LBLRMR");
        guardarProcedimento(u"CARREGAR_GRIDFIN_OCF_RELACAO",
                            [&] { pe::CARREGAR_GRIDFIN_OCF_RELACAO(*GRIDOCF, rmr, guardaPasso()); });
    }
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::carregarCompra()
{
    // The purchase lines are found through the receipt's RMR, not through LBLnCPRA, which only
    // decides whether the tab is offered.
    const std::optional<qint32> rmr = numero(u"LBLRMR");
    guardarProcedimento(u"CARREGAR_GRIDCOMPRA_PCFOR_RELACAO",
                        [&] { pe::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(*GRIDRELPCFOR, rmr, guardaPasso()); });
}

// Tests the rule that also governs the carrier frame, so frame and volume grid appear or stay away
// together. With modality 9 it returns at once, and the label, grid and button remain as hidden by
// MOSTRAR_OBJETOS.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETO_TRANSPORTE()
{
    const LeitorValor ler = [this](QStringView nome) { return valor(nome); };
    if (!cumpre(kComTransporte, ler))
        return;
    rotulo(u"LBLTRANSPORTADORA")->show();
    GRIDESPECIEVOL->show();
    BTTRANSPORTE->show();
    // Filled by position, so the order has to follow the members of ChaveVolumes. Two parts come
    // from members of the view and two from its labels, all set by identification.
    const pe::ChaveVolumes chave{mIDtEMB, mIDTransp, legendaDe(u"LBLtpNF"), numero(u"LBLRMR")};
    guardarProcedimento(u"CARREGAR_GRIDESPECIEVOL",
                        [&] { pe::CARREGAR_GRIDESPECIEVOL(*GRIDESPECIEVOL, chave, guardaPasso()); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTTRANSPORTE_Click()
{
    // Built at the click, so it carries the numbers then on display; the empty second and last
    // members are left for the transport window's opening.
    AberturaAnexo a{LBLFORMULARIO, {}, numeroFiscal(), numero(u"LBLNR_DF"), PSE, {}};
    abrirDetalheTransporte(a, sessao(), this);
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::abrirParte(QStringView papel)
{
    // The issuer is the document's party; the recipient is the document's own
    // company, which the viewer takes from CE (the signed-in one when CE is empty).
    aberturas::DetalheRazao d;
    d.papel = papel.toString();
    d.IDtRS = numero(u"LBLIDtRS");
    bool ok = false;
    // An empty or non-numeric label makes ok false and leaves CRS at its default, so no 0 is
    // passed as if it were a party. The value is read as 64 bits, while IDtRS goes through the
    // 32-bit numero().
    if (const qint64 crs = legendaDe(u"LBLCRS").toLongLong(&ok); ok)
        d.CRS = crs;
    d.CE = CE;
    d.NR_FISCAL = legendaDe(u"LBLNR_FISCAL");
    d.NR_DF = legendaDe(u"LBLNR_DF");
    abrirFiscalSubfrmDetalheRazao(sessao(), d, this);
}

void abrirNfePropriaEntrada(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFe_PROPRIO_ENTRADA(sessao, pai);
    // The screen deletes itself when closed, so nobody has to own the pointer, and it is not used
    // after abrirModal.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The document is loaded before the window is opened, so it first appears with its tabs and
    // buttons already arranged.
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
