#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/item_grids/itens_nota.h"
#include "fiscal/screens/own_entry_nfe/grades_proprio_entrada.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/received_nfe/terceiro_grades.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;
// The payable's bills and the receipt's OCFs are read as for an own entry NF-e:
// the same grids over the same purchase.
namespace pe = proprio_entrada;

// The rules of the panels and buttons, on the values the display leaves.
constexpr Regra kSempre = sempre();
constexpr Regra kNunca = nunca();
// Status 554 shows the identification, the pre-note chain and the parties only.
constexpr Regra kCompleto = numeroDiferente(u"mSPS", 554);
constexpr Regra kDespesa = preenchido(u"LBLnLDesp");
constexpr Regra kParcelado = igual(u"LBLTIPO_OPFI", u"PARCELADO");
constexpr Regra kNaoParcelado = diferente(u"LBLTIPO_OPFI", u"PARCELADO");
constexpr Regra kListaOcf = igual(u"mIDbxOCF", u"3");
constexpr Regra kUmaOcf = diferente(u"mIDbxOCF", u"3");
constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");

constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0681-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0681-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0681-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0681-00003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0681-00004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0681-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0681-00006", u"MOSTRAR_OBJETOS"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0681-00012", u"MOSTRAR_DADOS"},
    {proc::BTAJUDA_Click, u"BTAJUDA_Click", u"T-0681-00100", u"BTAJUDA_Click"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0681-00102", u"BtSair_Click"},
    {-1, u"MOSTRAR_RAZAO", u"T-0681-00013", u"MOSTRAR_RAZAO"},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"T-0681-00019", u"AJUSTAR_GRIDPEDIDO"},
    {-1, u"CARREGAR_GRIDPEDIDO", u"T-0681-00020", u"CARREGAR_GRIDPEDIDO"},
    {-1, u"GRIDPEDIDO_Click", u"T-0681-00029", u"GRIDPEDIDO_Click  "},
    {-1, u"BTANULARSEL_Click", u"T-0681-00030", u"BTANULARSEL_Click   "},
    {-1, u"BTDETALHAR_Click", u"T-0681-00511", u"BTDETALHAR_Click"},
    // The party buttons carry the own entry screen's tags.
    {-1, u"BTDESTINATARIO_Click", u"T-0545-000047", u"BTDESTINATARIO_Click "},
    {-1, u"BTEMITENTE_Click", u"T-0545-000048", u"BTEMITENTE_Click "},
    // The full item grid has no tag of its own: a step of the arrangement.
    {-1, u"CARREGAR_GRID_ITENS_NOTA", u"T-0681-00006", u"MOSTRAR_OBJETOS"},
    {-1, u"CARREGAR_GRIDRELRMR", u"D-0144-00029", u"CARREGAR_GRIDRELRMR"},
    {-1, u"AJUSTAR_GRIDPAGAMENTO", u"F-0247-00022", u"AJUSTAR_GRIDPAGAMENTO"},
    {-1, u"CARREGAR_GRIDPAGAMENTO", u"F-0247-00019", u"CARREGAR_GRIDPAGAMENTO"},
    {-1, u"AJUSTAR_GRIDINFOPag", u"T068033", u"AJUSTAR_GRIDINFOPag"},
    {-1, u"CARREGAR_GRIDINFOPag_DESPESA", u"T068034", u"CARREGAR_GRIDINFOPag"},
    {-1, u"AJUSTAR_GRIDFIN_OCF_RELACAO", u"T-0039-00118", u"AJUSTAR_GRIDFIN_OCF_RELACAO"},
    {-1, u"CARREGAR_GRIDFIN_OCF_RELACAO", u"T-0039-00119", u"CARREGAR_GRIDFIN_OCF_RELACAO"},
    {-1, u"BTRPROD_Click", u"T-0681-00512", u"BTRPROD_Click"},
    {-1, u"BTFFD_Click", u"T-0681-00513", u"BTFFD_Click"},
    {-1, u"BTFEF_Click", u"T-0681-00516", u"BTFEF_Click"},
    {-1, u"RELATORIO_RELPROD", u"T-0681-00908", u"RELATORIO_RELPROD"},
    {-1, u"DOCIMPR_FFD_TERCEIRO", u"T-0681-00906", u"DOCIMPR_FFD_TERCEIRO"},
    {-1, u"DOCIMPR_AEF_DETALHADO", u"T-0681-00907", u"DOCIMPR_AEF_DETALHADO "},
};

constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABDADOS", 0, u"NFe", kSempre, kSempre},
    {u"TABDADOS", 1, u"Referencia de Documentos Fiscais", kCompleto, kSempre},
    {u"TABDADOS", 2, u"CCe", kCompleto, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABPRENOTA", 0, u"Prenota Fiscal", kSempre, kSempre},
    {u"TABPRENOTA", 1, u"RMR", kSempre, kSempre},
    {u"TABPRENOTA", 2, u"RMERC", kSempre, kSempre},
    {u"TABPRENOTA", 3, u"Entrada Fiscal XML", kCompleto, kSempre},
    {u"TABPRENOTA", 4, u"ArqLF", kCompleto, kSempre},
    {u"TABPRENOTA", 5, u"ArqSF", kCompleto, kSempre},
    {u"TABGERAL", 2, u"Emit-Dest", kSempre, kSempre},
    {u"TABGERAL", 3, u"Produto(s)", kCompleto, kSempre},
    {u"TABPRODUTO", 0, u"ArqPedido", kCompleto, kSempre},
    {u"TABPRODUTO", 1, u"RelNota", kCompleto, kSempre},
    {u"TABGERAL", 4, u"Total Fiscal", kCompleto, kSempre},
    // Shown with or without a payable; its tab set only with one.
    {u"TABGERAL", 5, u"Financeiro", kCompleto, kSempre},
    {u"TABFIN", 0, u"Lançamento Despesa", kCompleto, kDespesa},
    {u"TABFIN", 1, u"Valores ", kCompleto, kDespesa},
    {u"TABFIN", 2, u"Pagamento", kCompleto, kDespesa},
    {u"TABFIN", 3, u"Detalhe Pagamento", kCompleto, kDespesa},
    {u"TABFIN", 4, u"OCF", kCompleto, kDespesa},
    // The purchase pages hold nothing on this screen.
    {u"TABGERAL", 6, u"Compra", kNunca, kSempre},
    {u"TABGERAL", 7, u"Transporte", kCompleto, kSempre},
    {u"TABGERAL", 8, u"Dados Ad", kCompleto, kSempre},
};

constexpr QuadroVista kQuadros[] = {
    {u"FRASTATUS_ARVENTIS", kSempre, kSempre},
    {u"FRAOPFI_OPERACAO", kDespesa, kSempre},
    {u"FRAOPFI_VENCTO", kDespesa, kNaoParcelado},
    {u"FRAOPFI_PARCELA", kDespesa, kParcelado},
    {u"FRAFIN_DETPGTO", kDespesa, kSempre},
    {u"FRAFIN_OCF_SEL", kDespesa, kUmaOcf},
    {u"FRAFIN_OCF", kDespesa, kListaOcf},
    // Shown by a click on an item.
    {u"FRAPRODUTOSEL", kNunca, kSempre},
    // No transport routine runs on this screen: the carrier and pick-up stay hidden.
    {u"FRATRANSPORTADORA", kNunca, kSempre},
    {u"FRACOLETA", kNunca, kSempre},
};

// DANFE and PDF show with the printed sheets but stand disabled: they have no action.
constexpr BotaoVista kBotoes[] = {
    {u"BTFFD", u"FFD", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kSempre, true},
    {u"BTRPROD", u"Rprod", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kSempre, true},
    {u"BTFEF", u"Ficha AEF", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kSempre, true},
    {u"BTDANFE", u"DANFE", u"IMPRIMI A DANFE DA NOTA FISCAL", kDocumento, kSempre, false},
    {u"BTPDF", u"&PDF", u"GERA O ARQUIVO PDF DA NOTA FISCAL", kDocumento, kSempre, false},
    {u"BTAJUDA", u"AJUDA", {}, kSempre, kSempre, true},
    {u"BTSAIR", u"&Sair", {}, kSempre, kSempre, true},
};

// The step stays empty on this screen.
constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_SUBFRMNFe_TERCEIRO", u"CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS", 681,
                    titulo_vista::TERCEIRO, 93010, 0},
                   kEtiquetas, kAbas, kQuadros, kBotoes);

} // namespace

FISCAL_SUBFRMNFe_TERCEIRO::FISCAL_SUBFRMNFe_TERCEIRO(const db::Sessao &sessao, QWidget *pai)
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
      GRIDRELNOTA_ARQSF(ui::nomeado(new ui::Grade(this), "GRIDRELNOTA_ARQSF")),
      ITENS(new PainelItensPedido(
          sessao,
          [this](QStringView procedimento, const std::function<void()> &corpo) {
              guardarProcedimento(procedimento, corpo);
          },
          // The item annex reads the item's import declarations and medicine lots
          // from the XML import this document came from.
          [this] {
              return AberturaAnexo{LBLFORMULARIO, std::nullopt, numero(u"LBLNR_FISCAL"), numero(u"LBLNR_DF"),
                                   PSE, numero(u"LBLVNRXML")};
          },
          this)),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      GRIDRELNOTA(ui::nomeado(new ui::Grade(this), "GRIDRELNOTA")),
      GRIDPAGAMENTO(ui::nomeado(new ui::Grade(this), "GRIDPAGAMENTO")),
      GRIDINFOPag(ui::nomeado(new ui::Grade(this), "GRIDINFOPag")),
      GRIDOCF(ui::nomeado(new ui::Grade(this), "GRIDOCF")),
      BTDESTINATARIO(ui::kit::botao(this, "BTDESTINATARIO", QStringLiteral("Dest"))),
      BTEMITENTE(ui::kit::botao(this, "BTEMITENTE", QStringLiteral("Emit"))),
      BTTRANSPORTE(botaoTransporte(this)),
      TXTQTD_VOL(ui::kit::caixa(this, "TXTQTD_VOL", {.somenteLeitura = true, .largura = 80}))
{
    // The text of the emission type stands in the combo's edit part; its list stays empty.
    CMBTIPODE_EMISSAONFe->lineEdit()->setReadOnly(true);
    // The transport annex does not know this view: its button stands disabled.
    BTTRANSPORTE->setEnabled(false);
    // Every list of the view keeps its column 0 in view when it scrolls sideways
    // (the item grid does so of its own).
    for (ui::Grade *g : {GRIDRefDF, GRIDCCe, GRIDRMERC, GRIDRELNOTA_ARQSF, GRIDRELDADOS, GRIDRELNOTA, GRIDPAGAMENTO,
                         GRIDINFOPag, GRIDOCF})
        g->fixarPrimeiraColuna();
    // The goods-receipt list is green beyond its cells, as it was designed.
    GRIDRELDADOS->definirCorAreaVazia(QColor(0, 255, 0));
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenotaEntrada(TABPRENOTA, GRIDRMERC, GRIDRELNOTA_ARQSF,
                                          {"REGISTRADO POR -DATA E HORA", false, "LBLIDENTIFICA_EMITENTE", true}),
                     QStringLiteral("PreNota"));
    TABGERAL->addTab(paginaEmitenteDestinatario("EMITENTE ", "TIPO DE RAZAO SOCIAL", BTEMITENTE, BTDESTINATARIO),
                     QStringLiteral("Emit-Dest"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(paginaTotaisNfe(), QStringLiteral("Total Fiscal"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaCompra(), QStringLiteral("Compra"));
    TABGERAL->addTab(paginaTransporte(), QStringLiteral("Transporte"));
    TABGERAL->addTab(paginaDadosAdicionais(), QStringLiteral("Dados Ad"));
    TABGERAL->setUsesScrollButtons(true);
    registrarQuadro(ITENS->FRAPRODUTOSEL);
    rotulosOcultos({"LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLIDtRMR"});

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus(QStringLiteral("STATUS ARVENTIS"), false));
    corpo->addWidget(TABGERAL, 1);
    ligarEventos();
    ligarFolhas();
}

FISCAL_SUBFRMNFe_TERCEIRO::~FISCAL_SUBFRMNFe_TERCEIRO()
{
    desligarControles();
}

void FISCAL_SUBFRMNFe_TERCEIRO::ligarEventos()
{
    aoClicar(BTDESTINATARIO, u"BTDESTINATARIO_Click", [this] { abrirParte(u"DESTINATARIO-NFe TERCEIRO-DESTINATARIO"); });
    aoClicar(BTEMITENTE, u"BTEMITENTE_Click", [this] { abrirParte(u"EMITENTE-NFe TERCEIRO-EMITENTE"); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::ligarFolhas()
{
    ligarComandosFolhas(
        botaoVista(u"BTRPROD"), botaoVista(u"BTFFD"), botaoVista(u"BTFEF"), *this, sessao(),
        [this](QStringView procedimento, const std::function<void()> &corpo) { guardarProcedimento(procedimento, corpo); },
        this);
}

TelaNfe FISCAL_SUBFRMNFe_TERCEIRO::telaNfe() const
{
    return TelaNfe::Terceiro;
}

QString FISCAL_SUBFRMNFe_TERCEIRO::valorFolha(QStringView nome) const
{
    if (nome == u"mAAMM")
        return mAAMM;
    return valor(nome);
}

const ui::Grade *FISCAL_SUBFRMNFe_TERCEIRO::gradeFolha(QStringView nome) const
{
    // The sheets of this view read the items and the goods receipt's lines only.
    if (nome == u"GRIDPEDIDO")
        return ITENS->GRIDPEDIDO;
    if (nome == u"GRIDRELDADOS")
        return GRIDRELDADOS;
    return nullptr;
}

QString FISCAL_SUBFRMNFe_TERCEIRO::empresaFolha() const
{
    return sessao().empresa;
}

void FISCAL_SUBFRMNFe_TERCEIRO::iniciar(std::optional<ChaveDocumento> chave)
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        chave_ = std::move(chave);
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

std::optional<qint32> FISCAL_SUBFRMNFe_TERCEIRO::numero(QStringView rotulo) const
{
    bool ok = false;
    const qint32 n = valor(rotulo).trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

void FISCAL_SUBFRMNFe_TERCEIRO::LIMPAR_CAMPOS()
{
    for (QStringView nome : {u"LBLOPERACAO_FINANCEIRA", u"LBLOPFI", u"LBLDESTINATARIO", u"LBLSERIE"})
        escrever(nome, QString());
}

void FISCAL_SUBFRMNFe_TERCEIRO::IDENTIFICAR_FORMULARIO()
{
    // The identity is the screen's own; nothing is looked up, and the step stays empty.
    PRC = kDescritor.PRC;
    escrever(u"LBLIDF_EM", QStringLiteral("1"));
    escrever(u"LBLtpNF", QStringLiteral("1"));
    if (!chave_) {
        LBLPROCESSO = ui::modo::INICIAR.toString();
        return;
    }
    // Opened by the search: the document is read by its fiscal number and model.
    LBLPROCESSO = ui::modo::SEL.toString();
    escrever(u"LBLNR_FISCAL", chave_->nrFiscal ? QString::number(*chave_->nrFiscal) : QString());
    escrever(u"LBLIDmDF", QString::number(chave_->modelo));
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_OBJETOS()
{
    esconderPaineis();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    definirValor(u"mSPS", QString::number(mSPS));
    definirValor(u"mIDbxOCF", QString::number(mIDbxOCF));
    mostrarPaineis();
    if (mSPS == 554)
        return;
    carregarProdutos();
    if (!legendaDe(u"LBLnLDesp").isEmpty())
        carregarFinanceiro();
}

void FISCAL_SUBFRMNFe_TERCEIRO::carregarProdutos()
{
    const QString tipo = legendaDe(u"LBLIDtRMR");
    const std::optional<qint32> rmr = numero(u"LBLRMR");
    guardarProcedimento(u"CARREGAR_GRIDRELRMR", [&] { terceiro::CARREGAR_GRIDRELRMR(*GRIDRELDADOS, tipo, rmr); });
    if (const std::optional<qint32> nrFiscal = numero(u"LBLNR_FISCAL"))
        guardarProcedimento(u"CARREGAR_GRID_ITENS_NOTA", [&] { CARREGAR_GRID_ITENS_NOTA(*GRIDRELNOTA, *nrFiscal); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::carregarFinanceiro()
{
    // A layout run inside its loader is recorded under its own name and tag.
    const pe::GuardaPasso guarda = [this](QStringView procedimento, const std::function<void()> &corpo) {
        guardarProcedimento(procedimento, corpo);
    };
    const std::optional<qint32> despesa = numero(u"LBLNR_DESPESA");
    // This view shows no settlement: whether a bill is paid shows in its status alone.
    guardarProcedimento(u"CARREGAR_GRIDPAGAMENTO",
                        [&] { pe::CARREGAR_GRIDPAGAMENTO(*GRIDPAGAMENTO, despesa, false, guarda); });
    guardarProcedimento(u"CARREGAR_GRIDINFOPag_DESPESA", [&] { CARREGAR_GRIDINFOPag_DESPESA(*GRIDINFOPag, despesa, [this](QStringView p, const std::function<void()> &corpo) {
                            guardarProcedimento(p, corpo);
                        }); });
    if (mIDbxOCF == 3) {
        const std::optional<qint32> rmr = numero(u"LBLRMR");
        guardarProcedimento(u"CARREGAR_GRIDFIN_OCF_RELACAO",
                            [&] { pe::CARREGAR_GRIDFIN_OCF_RELACAO(*GRIDOCF, rmr, guarda); });
    }
}

void FISCAL_SUBFRMNFe_TERCEIRO::abrirParte(QStringView papel)
{
    // "Emit" always shows the document's party; "Dest" the document's own company,
    // which the viewer takes from CE (the signed-in one when CE is empty).
    aberturas::DetalheRazao d;
    d.papel = papel.toString();
    d.IDtRS = numero(u"LBLIDtRS");
    bool ok = false;
    if (const qint64 crs = legendaDe(u"LBLCRS").toLongLong(&ok); ok)
        d.CRS = crs;
    d.CE = CE;
    d.NR_FISCAL = legendaDe(u"LBLNR_FISCAL");
    d.NR_DF = legendaDe(u"LBLNR_DF");
    abrirFiscalSubfrmDetalheRazao(sessao(), d, this);
}

void abrirNfeTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)
{
    // A new screen for every opening: nothing of an earlier document is left on it.
    auto *tela = new FISCAL_SUBFRMNFe_TERCEIRO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar(chave);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
