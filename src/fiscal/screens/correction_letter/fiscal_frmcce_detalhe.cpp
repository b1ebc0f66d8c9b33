/*
 * Runs the consultation of a fiscal document by its number, through three modes held in
 * LBLPROCESSO: INICIAR offers the options, INFORMAR takes the number, and SEL shows the document.
 * Enter in the number box stores the text in numeroInformado_, switches to SEL, has CONSISTE check
 * the number and only then redraws through INICIAR_TELA. The constant tables at the top describe
 * tabs, frames, buttons and their visibility rules for the base view. Those rules read captions
 * and hidden values by name, so the mode and flags must be set before a redraw. The issuer is
 * taken from CMBOPCAO each time it is needed.
 */
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"

#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "fiscal/localizar_documento.h"
#include "fiscal/prenota.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/lista_comercio.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/view_grids/grade_coleta.h"
#include "fiscal/screens/view_grids/lista_servico.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace arv::fiscal {

namespace {

namespace proc = ui::proc;

// A rule compares a named caption or hidden value with a fixed text at the time it is applied.
constexpr Regra kSempre = sempre();
constexpr Regra kNunca = nunca();
// The mode itself serves as a rule operand: document buttons and the status frame appear only in
// SEL, while Cancelar appears in every mode but INICIAR.
constexpr Regra kDocumento = igual(u"LBLPROCESSO", u"SEL");
constexpr Regra kComEscolha = diferente(u"LBLPROCESSO", u"INICIAR");
// modoDoPasso keeps this hidden value at "S" or "N", and iniciar resets it to "N".
constexpr Regra kConsultaNfe = igual(u"mCONSULTA_NFE", u"S");
constexpr Regra kEntrada = igual(u"LBLtpNF", u"0");
constexpr Regra kSaida = igual(u"LBLtpNF", u"1");

// Maps each procedure to its tag and the name shown with it. Rows with -1 have no number in
// ui::proc and can be identified only by the name in the second column, which is the text passed
// to guardarProcedimento and aoClicar. A changed spelling there has to be changed at the call as
// well.
constexpr EtiquetaVista kEtiquetas[] = {
    {proc::Form_Load, u"Form_Load", u"T-0688-00000", u"Form_Load"},
    {proc::IDENTIFICAR_FORMULARIO, u"IDENTIFICAR_FORMULARIO", u"T-0688-00001", u"IDENTIFICAR_FORMULARIO"},
    {proc::INICIAR_TELA, u"INICIAR_TELA", u"T-0688-00002", u"INICIAR_TELA"},
    {proc::LIMPAR_CAMPOS, u"LIMPAR_CAMPOS", u"T-0688-00003", u"LIMPAR_CAMPOS"},
    {proc::CARREGAR_COMBO, u"CARREGAR_COMBO", u"T-0688-00004", u"CARREGAR_COMBO"},
    {proc::MOSTRAR_BOTOES, u"MOSTRAR_BOTOES", u"T-0688-00005", u"MOSTRAR_BOTOES"},
    {proc::MOSTRAR_OBJETOS, u"MOSTRAR_OBJETOS", u"T-0688-00006", u"MOSTRAR_OBJETOS"},
    {proc::CONSISTE, u"CONSISTE", u"T-0688-00007", u"CONSISTE"},
    {proc::CMBSEL_Click, u"CMBSEL_Click", u"T-0688-00009", u"CMBSEL_Click"},
    {proc::MOSTRAR_DADOS, u"MOSTRAR_DADOS", u"T-0688-00011", u"MOSTRAR_DADOS"},
    {proc::BTAJUDA_Click, u"BTAJUDA_Click", u"T-0688-00100", u"BTAJUDA_Click"},
    {proc::BTSAIR_Click, u"BTSAIR_Click", u"T-0688-00102", u"BtSair_Click"},
    {-1, u"AJUSTAR_GRIDFISCAL_ERM", u"T-0688-00013", u"AJUSTAR_GRIDFISCAL_ERM"},
    {-1, u"GRIDDADOS_Click", u"T-0688-00014", u"GRIDDADOS_Click"},
    {-1, u"TXTNUMERO_KeyPress", u"T-0688-00015", u"TXTNUMERO_KeyPress"},
    {-1, u"MOSTRAR_RAZAO", u"T-0688-00022", u"MOSTRAR_RAZAO"},
    {-1, u"AJUSTAR_GRIDPEDIDO", u"T-0688-00023", u"AJUSTAR_GRIDPEDIDO"},
    {-1, u"CARREGAR_GRIDPEDIDO", u"T-0688-00024", u"CARREGAR_GRIDPEDIDO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_COMERCIO", u"T-0688-00025", u"AJUSTAR_GRIDRELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", u"T-0688-00026", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    {-1, u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", u"T-0688-00027", u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
    {-1, u"AJUSTAR_GRIDRELDADOS_SERVICO", u"T-0688-00028", u"AJUSTAR_GRIDRELDADOS_SERVICO"},
    {-1, u"BTRPROD_Click", u"T-0688-00029", u"BTRPROD_Click"},
    {-1, u"RELATORIO_RELPROD", u"T-0688-00030", u"RELATORIO_RELPROD"},
    {-1, u"CMBOPCAO_Click", u"T-0688-00031", u"CMBOPCAO_Click"},
    {-1, u"BTDETALHAR_Click", u"T-0688-0032", u"BTDETALHAR_Click"},
    {-1, u"GRIDPEDIDO_Click", u"T-0688-00033", u"GRIDPEDIDO_Click  "},
    {-1, u"BTANULARSEL_Click", u"T-0688-00034", u"BTANULARSEL_Click   "},
    {-1, u"BTCANCELAR_Click", u"T-0688-00101", u"BtCancelar_Click"},
};

// The index is the tab's position, so the rows must follow the order of the addTab calls in the
// constructor. A page inserted in one place only would shift the captions and rules of those after
// it.
constexpr AbaVista kAbas[] = {
    {u"TABGERAL", 0, u"Nota Fiscal", kSempre, kSempre},
    {u"TABGERAL", 1, u"PreNota", kSempre, kSempre},
    {u"TABGERAL", 2, u"CCe", kSempre, kSempre},
    {u"TABGERAL", 3, u"Dest/Emit", kSempre, kSempre},
    {u"TABGERAL", 4, u"Faturamento", kSempre, kSempre},
    {u"TABGERAL", 5, u"Produtos", kSempre, kSempre},
    {u"TABGERAL", 6, u"Total Fiscal", kSempre, kSempre},
    {u"TABGERAL", 7, u"Transporte", kSempre, kSempre},
    {u"TABGERAL", 8, u"Dados AD", kSempre, kSempre},
};

// The carrier and pick-up frames stay out of sight: the transport page shows
// the freight and the shipping control alone.
constexpr QuadroVista kQuadros[] = {
    {u"FRAMOSTRA", kDocumento, kSempre},
    {u"FRAPRENOTA_RMR", kEntrada, kSempre},
    {u"FRAPRENOTA_RMX", kSaida, kSempre},
    {u"FRAFISCAL", kSempre, kSempre},
    {u"FRATRANSPORTE", kSempre, kSempre},
    {u"FRATRANSPORTADORA", kNunca, kSempre},
    {u"FRACOLETA", kNunca, kSempre},
    {u"FRADADOSAD", kSempre, kSempre},
};

// DANFE, XML and PDF show with an NF-e consultation's document but stand
// disabled: they have no action.
constexpr BotaoVista kBotoes[] = {
    {u"BTDANFE", u"DANFE", u"IMPRIMI A DANFE DA NOTA FISCAL", kDocumento, kConsultaNfe, false},
    {u"BTXML", u"&XML", u"VISUALIZA O ARQUIVO XML DA NOTA FISCAL", kDocumento, kConsultaNfe, false},
    {u"BTPDF", u"&PDF", u"GERA O ARQUIVO PDF DA NOTA FISCAL", kDocumento, kConsultaNfe, false},
    {u"BTRPROD", u"Rprod", u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL", kDocumento, kConsultaNfe, true},
    {u"BTCANCELAR", u"&Cancelar", {}, kComEscolha, kSempre, true},
    {u"BTAJUDA", u"AJUDA", u"ACESSA O FORMULARIO DE AJUDA DO SISTEMA ARVENTIS", kSempre, kSempre, true},
    {u"BTSAIR", u"&Sair", {}, kSempre, kSempre, true},
};

// The process is read from the documentation tables.
constexpr DescritorVista kDescritor =
    descritorVista({u"FISCAL_FRMCCe_DETALHE", u"CONSULTA - NOTA FISCAL", 688,
                    titulo_vista::DETALHE, 0, 0},
                   kEtiquetas, kAbas, kQuadros, kBotoes);

// These texts are both the entries of CMBOPCAO and the values it is compared with, and
// LOCALIZAR_NFSE receives them too. mostrarPrenotaTotais repeats the own-issue text as a literal,
// so a change must be made there as well.
constexpr QStringView kPropria = u"EMISSÃO PROPRIA";
constexpr QStringView kTerceiro = u"EMISSÃO TERCEIRO";

} // namespace

// Builds all widgets and pages but loads nothing; iniciar must be called afterwards. The combos,
// the item panel and the goods-issue grid are created in the initializer list because the page
// builders place them in their layouts.
FISCAL_FRMCCe_DETALHE::FISCAL_FRMCCe_DETALHE(const db::Sessao &sessao, QWidget *pai)
    : VistaFiscal(kDescritor, sessao, pai),
      FRAOPCAO(novoQuadro(this, "FRAOPCAO")),
      CMBOPCAO(ui::kit::lista(this, "CMBOPCAO", {.largura = 20})),
      FRAPESQUISA(novoQuadro(this, "FRAPESQUISA")),
      TXTNUMERO(ui::kit::caixa(this, "TXTNUMERO", {.maximo = 10, .largura = 120})),
      LBLMOSTRAOS(ui::kit::rotulo(this, "LBLMOSTRAOS")),
      LBLAJUDA(ui::kit::rotulo(this, "LBLAJUDA")),
      GRIDDADOS(ui::nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRAMOSTRA(novoQuadro(this, "FRAMOSTRA")),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      CMBTIPODE_EMISSAONFe(ui::kit::lista(this, "CMBTIPODE_EMISSAONFe", {.largura = 24, .digitavel = true})),
      CMBMODFRETE(ui::kit::lista(this, "CMBMODFRETE", {.largura = 30, .digitavel = true})),
      CMBFRETE(ui::kit::lista(this, "CMBFRETE", {.largura = 30, .digitavel = true})),
      CMBTIPO_COLETA(ui::kit::lista(this, "CMBTIPO_COLETA", {.largura = 30, .digitavel = true})),
      FRAITENS(new PainelItensPedido(
          sessao, [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); },
          [this] {
              // Evaluated when an annex is opened and not during construction, so it picks up the
              // numbers of the document on display at that moment.
              return AberturaAnexo{LBLFORMULARIO, std::nullopt, numeroDe(legendaDe(u"LBLNR_FISCAL")),
                                   numeroDe(legendaDe(u"LBLNR_DF")), PSE, std::nullopt};
          },
          this)),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS"))
{
    renomearProcedimento(proc::MOSTRAR_DADOS, QStringLiteral("T-0688-00011"), QStringLiteral("MOSTRAR_DADOS"));
    // The code texts stand in the combos' edit parts; their lists stay empty.
    for (QComboBox *c : {CMBTIPODE_EMISSAONFe, CMBMODFRETE, CMBFRETE, CMBTIPO_COLETA})
        c->lineEdit()->setReadOnly(true);
    LBLMOSTRAOS->setText(QStringLiteral("INFORME O NR  TECLE ENTER"));
    // The goods-issue list keeps its item in view when it scrolls sideways, as the item grid does.
    GRIDRELDADOS->fixarPrimeiraColuna();

    // The order fixes the indexes 0 to 8 that kAbas relies on. The CCe page has no content but
    // must keep its place at index 2.
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenota(), QStringLiteral("PreNota"));
    TABGERAL->addTab(pagina({}), QStringLiteral("CCe"));
    TABGERAL->addTab(paginaDestEmit(), QStringLiteral("Dest/Emit"));
    TABGERAL->addTab(paginaFaturamento(), QStringLiteral("Faturamento"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produtos"));
    TABGERAL->addTab(paginaTotais(), QStringLiteral("Total Fiscal"));
    TABGERAL->addTab(paginaTransporte(), QStringLiteral("Transporte"));
    TABGERAL->addTab(paginaDadosAdicionais(), QStringLiteral("Dados AD"));
    // The item area's totals captions carry the item-count hint, as on the NFC-e views.
    FRAITENS->mostrarDicaTotais();
    // The issue flag the party display reads, and the labels the clearing empties.
    rotulosOcultos({"LBLIDF_EM", "LBLOPERACAO_FINANCEIRA", "LBLOPFI"});

    campos(FRAMOSTRA, {{{"Status", {{"LBLSPS", Largura::Codigo}, {"LBLSTATUSARVENTIS", Largura::Longa}}, 1}}});
    // ajustarAlturaColeta later casts this layout back to QVBoxLayout to change the pick-up grid's
    // stretch, so its type matters beyond this constructor.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroOpcao());
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(FRAMOSTRA);
    corpo->addWidget(TABGERAL, 1);
    // Comes last, when every control and button the handlers are attached to exists.
    ligarEventos();
}

FISCAL_FRMCCe_DETALHE::~FISCAL_FRMCCe_DETALHE()
{
    // Done here because this class's members are destroyed before the base destructor runs; a
    // handler firing after that would reach widgets pointers and strings that are gone.
    desligarControles();
}

// Arranges the option row: the option list, the issuer list and the number box side by side, with
// the help line below. Which of them is visible is decided in MOSTRAR_OBJETOS.
QGroupBox *FISCAL_FRMCCe_DETALHE::quadroOpcao()
{
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(LBLMOSTRAOS);
    pesquisa->addWidget(TXTNUMERO);
    auto *opcao = new QVBoxLayout(FRAOPCAO);
    auto *linha = new QHBoxLayout;
    // The option list comes from the base view and is moved into this frame. Qt hides a widget
    // when its parent changes, which is one reason MOSTRAR_OBJETOS shows it explicitly.
    CMBSEL->setParent(FRAOPCAO);
    linha->addWidget(CMBSEL, 1);
    linha->addWidget(CMBOPCAO, 1);
    linha->addWidget(FRAPESQUISA, 1);
    opcao->addLayout(linha);
    opcao->addWidget(LBLAJUDA);
    return FRAOPCAO;
}

void FISCAL_FRMCCe_DETALHE::ligarEventos()
{
    // The handler's result decides whether the key reaches the box: true swallows it, false lets
    // it through.
    aoTecla(TXTNUMERO, QStringLiteral("T-0688-00015"), QStringLiteral("TXTNUMERO_KeyPress"),
            [this](QKeyEvent *e) { return TXTNUMERO_KeyPress(e); });
    // The grid holds its captions alone: a click anywhere on it counts.
    GRIDDADOS->viewport()->installEventFilter(this);
    GRIDDADOS->horizontalHeader()->installEventFilter(this);
    aoEscolher(CMBOPCAO, QStringLiteral("T-0688-00031"), QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    // Cancelling goes back to the option list by restarting in INICIAR, whatever the current mode.
    aoClicar(botaoVista(u"BTCANCELAR"), u"BTCANCELAR_Click", [this] { reiniciarEm(ui::modo::INICIAR); });
    aoClicar(botaoVista(u"BTRPROD"), u"BTRPROD_Click", [this] { BTRPROD_Click(); });
}

// Puts the screen in its first state. The flag, the number and the issuer are reset before
// INICIAR_TELA, because the redraw reads them through the visibility rules and MOSTRAR_DADOS.
void FISCAL_FRMCCe_DETALHE::iniciar()
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        definirValor(u"mCONSULTA_NFE", QStringLiteral("N"));
        numeroInformado_.clear();
        emissor_.reset();
        LBLPROCESSO = ui::modo::INICIAR.toString();
        INICIAR_TELA();
    });
}

bool FISCAL_FRMCCe_DETALHE::consultaNfe(std::optional<qint32> pse)
{
    // An absent step compares unequal to both constants, so it counts as no NF-e consultation.
    return pse == PSE_CONSULTA_NFE || pse == PSE_CONSULTA_NFE_PROPRIA;
}

// Besides naming the next mode, this records whether the chosen step is an NF-e consultation.
// kConsultaNfe reads that record to decide on the DANFE, XML, PDF and Rprod buttons.
QString FISCAL_FRMCCe_DETALHE::modoDoPasso(qint32 pse)
{
    definirValor(u"mCONSULTA_NFE", consultaNfe(pse) ? QStringLiteral("S") : QStringLiteral("N"));
    return ui::modo::INFORMAR.toString();
}

// Empties the input box but leaves numeroInformado_ alone, so the number accepted by
// TXTNUMERO_Enter outlives the box and can still be used to load the document.
void FISCAL_FRMCCe_DETALHE::LIMPAR_CAMPOS()
{
    TXTNUMERO->clear();
    for (QStringView nome : {u"LBLCRS", u"LBLOPERACAO_FINANCEIRA", u"LBLOPFI", u"LBLPRNF", u"LBLDESTINATARIO",
                             u"LBLSERIE"})
        escrever(nome, QString());
}

void FISCAL_FRMCCe_DETALHE::CARREGAR_COMBO()
{
    // The list is refilled only on entering INFORMAR. Doing it in SEL as well would put the choice
    // back to own issue just before emissor() is read to load the document.
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    CMBOPCAO->clear();
    CMBOPCAO->addItem(kPropria.toString());
    CMBOPCAO->addItem(kTerceiro.toString());
    CMBOPCAO->setCurrentIndex(0);
    // Set by hand to agree with index 0, so it does not depend on CMBOPCAO_Click running for a
    // selection made in code.
    emissor_ = 0;
}

Emissor FISCAL_FRMCCe_DETALHE::emissor() const
{
    // Anything other than the received text, an empty combo included, counts as own issue.
    return CMBOPCAO->currentText() == kTerceiro ? Emissor::Terceiro : Emissor::Proprio;
}

bool FISCAL_FRMCCe_DETALHE::opcaoPrenota() const
{
    // The step outranks the list: during an NF-e consultation the number is a note number even if
    // CMBSEL reads "PRENOTA FISCAL". CONSISTE and fiscalInformado both ask here, so the check and
    // the load treat the number the same way.
    return !consultaNfe(PSE) && CMBSEL->currentText() == u"PRENOTA FISCAL";
}

// Hides everything first and then shows what the mode needs, so each branch lists only its visible
// parts and nothing of the previous mode is left over.
void FISCAL_FRMCCe_DETALHE::MOSTRAR_OBJETOS()
{
    esconderPaineis();
    ajustarAlturaColeta();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(FRAMOSTRA),
                       static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(FRAPESQUISA), static_cast<QWidget *>(TABGERAL)})
        w->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
        guardarProcedimento(u"AJUSTAR_GRIDFISCAL_ERM", [this] { AJUSTAR_GRIDFISCAL_ERM(*GRIDDADOS); });
        GRIDDADOS->show();
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBSEL->show();
        FRAPESQUISA->show();
        CMBOPCAO->show();
        GRIDDADOS->show();
        // Called after the search frame is shown, because it may move the focus to the number box.
        mostrarInformar();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        TABGERAL->show();
        mostrarPaineis();
        // Reads LBLIDtRMX and LBLRMX, so the document's captions have to be written before this
        // point.
        carregarReldados();
        // Each document opens on its first tab, whichever tab was in front before.
        TABGERAL->setCurrentIndex(0);
    }
}

void FISCAL_FRMCCe_DETALHE::ajustarAlturaColeta()
{
    // With a document on display the pick-up grid, which holds its headings
    // alone, stays above the tab set a row high and leaves the page its room.
    auto *v = qobject_cast<QVBoxLayout *>(corpo()->layout());
    const bool documento = LBLPROCESSO == ui::modo::SEL;
    // With stretch 0 the grid takes no spare height and the tab set, which keeps 1, gets all of
    // it. Outside SEL the grid expands again.
    if (v)
        v->setStretchFactor(GRIDDADOS, documento ? 0 : 1);
    if (!documento) {
        // Lifts the limit set for an earlier document; otherwise the grid would stay one row high
        // in the other modes.
        GRIDDADOS->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The cap is the sum of heading, one row, horizontal scroll bar and the frame's top and bottom
    // edges. With heights of 24, 30 and 16 and a frame of 1, the grid stops at 24 + 30 + 16 + 2 =
    // 72 pixels.
    GRIDDADOS->setMaximumHeight(GRIDDADOS->horizontalHeader()->sizeHint().height()
                                + GRIDDADOS->verticalHeader()->defaultSectionSize()
                                + GRIDDADOS->horizontalScrollBar()->sizeHint().height()
                                + 2 * GRIDDADOS->frameWidth());
}

void FISCAL_FRMCCe_DETALHE::mostrarInformar()
{
    // The step is tested before the option text and returns early, so an NF-e consultation never
    // reaches the messages for the list's options.
    if (consultaNfe(PSE)) {
        // The number box comes first in the tab order; the focus stays where it is.
        LBLMOSTRAOS->setText(QStringLiteral("INFORME A NFe E TECLE ENTER"));
        ui::primeiroNaTabulacao(TXTNUMERO);
        return;
    }
    const QString opcao = CMBSEL->currentText();
    // These options only get a notice; the mode stays INFORMAR. An option named in neither branch
    // keeps the hint already on screen.
    if (opcao == u"NFCe" || opcao == u"NFSe" || opcao == u"CCENFe") {
        ui::MSG(QStringLiteral("CONSULTA NÃO DISPONIVEL - NESTA VERSAO"), QString(), this);
    } else if (opcao == u"PRENOTA FISCAL") {
        LBLMOSTRAOS->setText(QStringLiteral("INFORME A PRENOTA E TECLE ENTER"));
        TXTNUMERO->setFocus(Qt::OtherFocusReason);
    }
}

void FISCAL_FRMCCe_DETALHE::carregarReldados()
{
    // Both arguments come from the captions, so the list belongs to the document on display.
    // Without a goods issue the two captions are empty.
    carregarListaRmx(*GRIDRELDADOS, legendaDe(u"LBLIDtRMX"), numeroDe(legendaDe(u"LBLRMX")),
                     [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); },
                     OrdemServicoNaLista::SoTiposUmESeis);
}

// Filters each key before the box sees it. The order of the tests matters: Enter, then editing
// keys, then refused characters, then the options that allow letters, and last the size of the
// number.
bool FISCAL_FRMCCe_DETALHE::TXTNUMERO_KeyPress(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter on an empty box is swallowed and starts nothing, so the current mode and number
        // stay as they are.
        if (!TXTNUMERO->text().isEmpty())
            TXTNUMERO_Enter();
        return true;
    }
    // Keys that type nothing (Backspace, the arrows) go on to the box.
    if (e->text().isEmpty() || e->key() == Qt::Key_Backspace)
        return false;
    // A key that yields more than one character becomes the null character, which sorts below '0'
    // and so falls into the branch for non-digits.
    const QChar c = e->text().size() == 1 ? e->text().at(0) : QChar();
    // Tested ahead of the options, so the separators are refused even where other characters are
    // allowed.
    if (c == u',' || c == u'.')
        return true;
    // Only the capital letter passes for every option; a lower-case p goes on to the option test
    // below.
    if (c == u'P')
        return false;
    if (c < u'0' || c > u'9') {
        // Any other key only for a part's serial or the KUV number.
        const QString opcao = CMBSEL->currentText();
        return opcao != u"SERIE PECA" && opcao != u"KUV 52S";
    }
    // A number of digits alone stays a 32-bit whole number, whatever the option.
    QString texto = TXTNUMERO->text();
    // The text is worked out as it would be after the key, with a selection replaced and not
    // merely extended. From "214748364" with the cursor at the end, 7 gives 2147483647 and passes,
    // while 8 gives 2147483648 and is refused.
    const int inicio = TXTNUMERO->hasSelectedText() ? TXTNUMERO->selectionStart() : TXTNUMERO->cursorPosition();
    texto.replace(inicio, TXTNUMERO->selectedText().size(), c);
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // If the text holds a letter the conversion fails and the key goes through, so the limit
    // applies to pure numbers only.
    return ok && n > std::numeric_limits<qint32>::max();
}

void FISCAL_FRMCCe_DETALHE::TXTNUMERO_Enter()
{
    // The mode must be SEL before consistir runs, as CONSISTE returns at once in any other mode
    // and would let the number pass unchecked.
    LBLPROCESSO = ui::modo::SEL.toString();
    numeroInformado_ = TXTNUMERO->text();
    if (consistir())
        INICIAR_TELA();
}

std::optional<ui::Inconsistencia> FISCAL_FRMCCe_DETALHE::CONSISTE()
{
    // Only SEL has a number to check; an empty result means there is no objection.
    if (LBLPROCESSO != ui::modo::SEL)
        return std::nullopt;
    if (numeroInformado_.isEmpty()) {
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"), TXTNUMERO, QString()};
    }
    const std::optional<qint32> numero = numeroDe(numeroInformado_);
    Veredito v;
    // Text that gives no number is refused here, so neither of the two lookups below has to deal
    // with it.
    if (!numero) {
        v = recusaSimples(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    } else if (opcaoPrenota()) {
        // A pre-note is checked by the pre-note gate under the option's own step.
        v = CONSISTIR_PRENOTA(PSE.value_or(0), *numero, emissor() == Emissor::Proprio ? 0 : 1, 1, 55,
                              sessao().data, sessao().cRSS);
    } else {
        v = LOCALIZAR_NFSE(CMBOPCAO->currentText(), 55, QStringLiteral("SAIDA"), *numero);
    }
    // A verdict that tests true means the document was accepted.
    if (v)
        return std::nullopt;
    mostrarAviso(v.aviso, this);
    // The notice has just been displayed, so the result only marks the check as failed and names
    // the box to return to, without a second message.
    return ui::Inconsistencia::jaMostrada(TXTNUMERO);
}

bool FISCAL_FRMCCe_DETALHE::eventFilter(QObject *objeto, QEvent *evento)
{
    // The click is handled on release, and the event still goes on to the base class, so the
    // grid's usual mouse behaviour and the base view's own filters keep working.
    if (evento->type() == QEvent::MouseButtonRelease
        && (objeto == GRIDDADOS->viewport() || objeto == GRIDDADOS->horizontalHeader()))
        guardarProcedimento(u"GRIDDADOS_Click", [this] { GRIDDADOS_Click(); });
    return VistaFiscal::eventFilter(objeto, evento);
}

void FISCAL_FRMCCe_DETALHE::GRIDDADOS_Click()
{
    // Before any number there is no document to show again.
    if (numeroInformado_.isEmpty())
        return;
    // Loads the same document again from numeroInformado_, which is still held although the input
    // box may have been emptied.
    reiniciarEm(ui::modo::SEL);
}

// Keeps emissor_ in step with the list; a text matching neither entry leaves the earlier value.
// The lookups in this class read the list itself through emissor().
void FISCAL_FRMCCe_DETALHE::CMBOPCAO_Click()
{
    const QString texto = CMBOPCAO->currentText();
    if (texto == kPropria)
        emissor_ = 0;
    else if (texto == kTerceiro)
        emissor_ = 1;
}

void FISCAL_FRMCCe_DETALHE::BTRPROD_Click()
{
    // The screen passes itself as the source of the sheet, which can ask for its values through
    // telaNfe, valorFolha, gradeFolha and empresaFolha below.
    imprimirProdutos(
        *this, sessao(),
        [this](QStringView procedimento, const std::function<void()> &corpo) { guardarProcedimento(procedimento, corpo); },
        this);
}

TelaNfe FISCAL_FRMCCe_DETALHE::telaNfe() const
{
    return TelaNfe::CceDetalhe;
}

QString FISCAL_FRMCCe_DETALHE::valorFolha(QStringView nome) const
{
    // The sheet gets what the screen currently holds under that name, so it follows the document
    // on display and no new query is made here.
    return valor(nome);
}

const ui::Grade *FISCAL_FRMCCe_DETALHE::gradeFolha(QStringView nome) const
{
    // The goods-issue list is the one grid offered; any other name gives null, which the caller
    // has to expect. The grid still belongs to the screen.
    return nome == u"GRIDRELDADOS" ? GRIDRELDADOS : nullptr;
}

QString FISCAL_FRMCCe_DETALHE::empresaFolha() const
{
    return sessao().empresa;
}

// Creates the screen, puts it in its first state and only then shows it, so it never appears half
// set up.
void abrirFiscalFrmCceDetalhe(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FISCAL_FRMCCe_DETALHE(sessao, pai);
    // The screen deletes itself when closed, so the pointer must not be used once abrirModal has
    // been called.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::fiscal
