/*
 * Builds the CT-e screen and decides what of it is in sight. The constructor lays out the status
 * frame and the eight tabs; clearing empties labels, combo and grids between documents.
 * MOSTRAR_OBJETOS turns the process mode, the issuer and the direction label into the hidden
 * values the descriptor's rules test, so those labels must be filled before it runs. The printed
 * product list reads the view back through the FonteFolhas overrides at the end.
 */
#include "fiscal/screens/cte_views/vista_cte.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/view_grids/lista_servico.h"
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

// The model of the transport document in the model table.
constexpr qint32 kModeloCte = 57;

// The rules compare hidden values with the text "S", so flags are stored as text.
QString sim(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

VistaCte::VistaCte(const DescritorVista &descritor, Emissor emissor_, const db::Sessao &sessao, QWidget *pai)
    : VistaModelo(descritor, emissor_, kModeloCte, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABDADOS(novoConjunto(this, "TABDADOS")),
      TABPRENOTA(novoConjunto(this, "TABPRENOTA")),
      TABFIN(novoConjunto(this, "TABFIN")),
      CMBTIPODE_EMISSAONFe(ui::kit::lista(this, "CMBTIPODE_EMISSAONFe", {.largura = 30, .digitavel = true})),
      GRIDPEDIDO(new GradePedido(this)),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS"))
{
    // The combo is editable so that it can show text outside its list; the read-only line edit
    // keeps the user from typing over it.
    CMBTIPODE_EMISSAONFe->lineEdit()->setReadOnly(true);
    // The goods-issue list keeps its item in view when it scrolls sideways, as the item grid does.
    GRIDRELDADOS->fixarPrimeiraColuna();
    // Green beyond its cells, as the list was designed.
    GRIDRELDADOS->definirCorAreaVazia(QColor(0, 255, 0));
    // Both lists rule their cells in silver.
    for (ui::Grade *g : {static_cast<ui::Grade *>(GRIDPEDIDO), GRIDRELDADOS})
        g->definirCorLinhasGrade(QColor(192, 192, 192));
    // The order of these calls fixes each tab's index, and kAbasCte addresses tabs by index:
    // "Transporte " must stay 6 and " Dados AD" 7, or the kProprio rule would fall on other tabs.
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenota(), QStringLiteral("PreNota"));
    TABGERAL->addTab(paginaPartes(), QStringLiteral("Dest/Emit"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(S)"));
    TABGERAL->addTab(paginaTotais(), QStringLiteral("Total Fiscal"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaTransporte(), QStringLiteral("Transporte "));
    TABGERAL->addTab(paginaDadosAdicionais(), QStringLiteral(" Dados AD"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus(QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"), true));
    // The stretch of 1 gives the tabs the spare height, and the status frame stays above them.
    corpo->addWidget(TABGERAL, 1);

    definirValor(u"mTERCEIRO", sim(emissor == Emissor::Terceiro));
    if (QPushButton *rprod = botaoVista(u"BTRPROD"))
        aoClicar(rprod, u"BTRPROD_Click", [this] { BTRPROD_Click(); });
}

void VistaCte::LIMPAR_CAMPOS()
{
    limparTudo();
}

void VistaCte::limparTudo()
{
    limparRotulos();
    CMBTIPODE_EMISSAONFe->lineEdit()->clear();
    // The company code is a hidden value, emptied here so that an earlier document's company does
    // not linger.
    definirValor(u"CE", QString());
    GRIDPEDIDO->AJUSTAR_GRIDPEDIDO();
    GRIDRELDADOS->montarDeNovo({});
}

// Hides the panels first, then shows them by the rules, so the hidden values have to be set before
// mostrarPaineis.
void VistaCte::MOSTRAR_OBJETOS()
{
    esconderPaineis();
    // Without a document the screen shows no tab set at all.
    TABGERAL->setVisible(LBLPROCESSO == ui::modo::SEL);
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    // The own view shows the goods issue of an exit document and the goods
    // receipt of an entry one; the received view keeps both frames in sight.
    const bool terceiro = emissor == Emissor::Terceiro;
    // In the own view "1" gives mRMX "S" and mRMR "N", "0" the reverse, and an empty direction
    // leaves both "N".
    const QString tp = legendaDe(u"LBLtpNF");
    definirValor(u"mRMX", sim(terceiro || tp == u"1"));
    definirValor(u"mRMR", sim(terceiro || tp == u"0"));
    mostrarPaineis();
    // The goods-issue list takes its type and number from the labels, so it too depends on their
    // being filled.
    carregarListaRmx(*GRIDRELDADOS, legendaDe(u"LBLIDtRMX"), numeroDe(legendaDe(u"LBLRMX")),
                     [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); });
}

// Without a fiscal number it returns at once and leaves the grid and the totals as they are.
void VistaCte::CARREGAR_GRIDPEDIDO()
{
    const std::optional<qint32> nr = numeroFiscal();
    if (!nr)
        return;
    guardarProcedimento(u"CARREGAR_GRIDPEDIDO", [this, nr] {
        // The nested guard runs the grid's set-up under its own procedure name, inside that of the
        // load.
        guardarProcedimento(u"AJUSTAR_GRIDPEDIDO", [this] { GRIDPEDIDO->AJUSTAR_GRIDPEDIDO(); });
        // When the grid gives no totals, the item count and quantity labels are not written.
        const std::optional<TotaisPedido> totais = GRIDPEDIDO->preencher(*nr);
        if (!totais)
            return;
        escrever(u"LBLITEM", QString::number(totais->itens));
        escrever(u"LBLQTDEITEM", totais->quantidade.textoSimples());
    });
}

void VistaCte::BTRPROD_Click()
{
    // The view is passed twice: first as the source the sheet reads, last as the parent widget.
    imprimirProdutos(
        *this, sessao(),
        [this](QStringView procedimento, const std::function<void()> &corpo) { guardarProcedimento(procedimento, corpo); },
        this);
}

TelaNfe VistaCte::telaNfe() const
{
    return TelaNfe::Cte;
}

QString VistaCte::valorFolha(QStringView nome) const
{
    return valor(nome);
}

// Names are matched exactly; any other gives a null pointer, which the caller has to test.
const ui::Grade *VistaCte::gradeFolha(QStringView nome) const
{
    if (nome == u"GRIDRELDADOS")
        return GRIDRELDADOS;
    if (nome == u"GRIDPEDIDO")
        return GRIDPEDIDO;
    return nullptr;
}

QString VistaCte::empresaFolha() const
{
    // This is the signed-in session's company, not the document's own in CE.
    return sessao().empresa;
}

} // namespace arv::fiscal
