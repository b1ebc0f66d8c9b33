#include "fiscal/screens/nfce_views/vista_nfce.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/document_view/lista_comercio.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/view_grids/lista_servico.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

// The model of the consumer invoice in the model table.
constexpr qint32 kModeloNfce = 65;

} // namespace

VistaNfce::VistaNfce(const DescritorVista &descritor, Emissor emissor_, const db::Sessao &sessao, QWidget *pai)
    : VistaModelo(descritor, emissor_, kModeloNfce, sessao, pai),
      TABGERAL(novoConjunto(this, "TABGERAL")),
      TABDADOS(novoConjunto(this, "TABDADOS")),
      TABPRENOTA(novoConjunto(this, "TABPRENOTA")),
      TABPRODUTO(novoConjunto(this, "TABPRODUTO")),
      TABFIN(novoConjunto(this, "TABFIN")),
      CMBTIPODE_EMISSAONFe(ui::kit::lista(this, "CMBTIPODE_EMISSAONFe", {.largura = 30, .digitavel = true})),
      ITENS(new PainelItensPedido(
          sessao, [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); },
          [this] {
              // The NFC-e views share one title with the annexes; the item
              // picked, the document and its number go with it.
              return AberturaAnexo{titulo_vista::DETALHE.toString(), {}, numeroFiscal(),
                                   numeroDe(legendaDe(u"LBLNR_DF")), {}, {}};
          },
          this)),
      GRIDRELDADOS(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      GRIDRELNOTA(ui::nomeado(new ui::Grade(this), "GRIDRELNOTA")),
      GRIDFATURA(ui::nomeado(new ui::Grade(this), "GRIDFATURA")),
      GRIDINFOPag(ui::nomeado(new ui::Grade(this), "GRIDINFOPag")),
      GRIDESPECIEVOL(ui::nomeado(new ui::Grade(this), "GRIDESPECIEVOL")),
      BTEMITENTE(ui::kit::botao(this, "BTEMITENTE", QStringLiteral("Emit"))),
      BTDESTINATARIO(ui::kit::botao(this, "BTDESTINATARIO", QStringLiteral("Dest"))),
      BTTRANSPORTE(botaoTransporte(this))
{
    CMBTIPODE_EMISSAONFe->lineEdit()->setReadOnly(true);
    // "Emit", "Dest" and the transport button stay on their pages and do nothing.
    // The goods-issue list keeps its item in view when it scrolls sideways, as the item grid does.
    GRIDRELDADOS->fixarPrimeiraColuna();
    TABGERAL->addTab(paginaNotaFiscal(), QStringLiteral("Nota Fiscal"));
    TABGERAL->addTab(paginaPrenota(), QStringLiteral("PreNota"));
    TABGERAL->addTab(paginaConsumidor(), QStringLiteral("Consumidor"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(paginaTotais(), QStringLiteral("Total Fiscal"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(pagina({}), QStringLiteral("Pedido"));
    TABGERAL->addTab(paginaTransporte(), QStringLiteral("Transporte"));
    TABGERAL->addTab(paginaDadosAdicionais(), QStringLiteral("Dados AD"));
    TABGERAL->setUsesScrollButtons(true);
    registrarQuadro(ITENS->FRAPRODUTOSEL);
    // The NFC-e item area's totals captions carry the item-count hint.
    ITENS->mostrarDicaTotais();
    rotulosOcultos({"LBLSPS", "LBLIDtRS", "LBLCMZ", "LBLIDtPSS", "LBLcMO", "LBLtOpfi", "LBLfOpfi", "LBLOPFI",
                    "LBLpOPFI", "LBLindPag", "LBLtPag", "LBLModFrete", "LBLcFRETE", "LBLIDtCTRLS", "LBLTRANSPORTADORA",
                    "LBLSIGLATOTVENDA", "LBLSIGLATOTPEDIDO"});

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(quadroStatus(QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"), false));
    corpo->addWidget(TABGERAL, 1);
    // The commands run along the top edge, square buttons of 1000 twips a side.
    const int lado = ui::Grade::twipsParaPixels(1000);
    QPushButton *cancelar = botaoVista(u"BTCANCELAR");
    QPushButton *danfe = botaoVista(u"BTDANFE");
    QPushButton *xml = botaoVista(u"BTXML");
    QPushButton *pdf = botaoVista(u"BTPDF");
    QPushButton *sair = botaoVista(u"BTSAIR");
    for (QPushButton *b : {cancelar, danfe, xml, pdf, sair})
        b->setMinimumSize(lado, lado);
    porNoAlto({cancelar, danfe, xml, pdf, sair});

    definirValor(u"mTERCEIRO", emissor == Emissor::Terceiro ? QStringLiteral("S") : QStringLiteral("N"));
    aoClicar(cancelar, u"BtCancelar_Click", [this] { BtCancelar_Click(); });
}

void VistaNfce::LIMPAR_CAMPOS()
{
    limparTudo();
}

void VistaNfce::limparTudo()
{
    limparRotulos();
    ITENS->LBLITEM->clear();
    ITENS->LBLQTDEITEM->clear();
    ITENS->FRAPRODUTOSEL->anular();
    ITENS->LBLIDpRNF.clear();
    ITENS->GRIDPEDIDO->AJUSTAR_GRIDPEDIDO();
    CMBTIPODE_EMISSAONFe->lineEdit()->clear();
    definirValor(u"CE", QString());
    GRIDRELDADOS->montarDeNovo({});
}

void VistaNfce::MOSTRAR_OBJETOS()
{
    esconderPaineis();
    // Without a document the screen shows no tab set at all.
    TABGERAL->setVisible(LBLPROCESSO == ui::modo::SEL);
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    const bool comRmx = emissor == Emissor::Terceiro || legendaDe(u"LBLtpNF") == u"1";
    definirValor(u"mRMX", comRmx ? QStringLiteral("S") : QStringLiteral("N"));
    mostrarPaineis();
    carregarListaRmx();
}

void VistaNfce::carregarListaRmx()
{
    // The received view reads every service goods issue's orders, type 2 as 1;
    // the own view only those of types 1 and 6.
    const OrdemServicoNaLista os =
        emissor == Emissor::Terceiro ? OrdemServicoNaLista::TodosOsTipos : OrdemServicoNaLista::SoTiposUmESeis;
    fiscal::carregarListaRmx(*GRIDRELDADOS, legendaDe(u"LBLIDtRMX"), numeroDe(legendaDe(u"LBLRMX")),
                     [this](QStringView p, const std::function<void()> &corpo) { guardarProcedimento(p, corpo); },
                     os);
}

} // namespace arv::fiscal
