// The exchange screen's widgets, its identity and context words, the face of each
// mode and its buttons, the validation and the small handlers; the layout, the
// operation tab, the search and the title's pricing are in cambio_tela_*.cpp.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/configuracao.h"
#include "core/db/documentacao.h"
#include "core/db/guardas.h"
#include "core/db/leitura.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>

namespace arv::lancamentos {

using namespace cambio_tela;
using paineis::novoBotao;
using paineis::rotulo;
using ui::nomeado;

namespace {

// A value the screen shows: a framed label.
QLabel *valor(const char *nome, QWidget *pai)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLineEdit *caixa(const char *nome, QWidget *pai)
{
    return nomeado(new QLineEdit(pai), nome);
}

QGroupBox *quadro(const char *titulo, const char *nome, QWidget *pai)
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo), pai), nome);
}

ui::CaixaMascara *caixaData(const char *nome, QWidget *pai)
{
    return nomeado(new ui::CaixaMascara(ui::mascara::DATA, pai), nome);
}

ui::Grade *grade(const char *nome, QWidget *pai)
{
    return nomeado(new ui::Grade(pai), nome);
}

// The context words, with their process and the mode title.
struct Contexto {
    QStringView palavra;
    qint32 prc;
    QStringView titulo;
};

constexpr Contexto kContextos[] = {
    {u"DESCONTO", PRC_DESCONTO, u"DESCONTO DE DUPLICATA/CHEQUE"},
    {u"FACTORY", PRC_FACTORY, u"FACTORYNG DE DUPLICATA/CHEQUE"},
    {u"CAMBIO MOEDA", PRC_MOEDA, u"CAMBIO DE MOEDAS"},
    {u"CONTA CAMBIO", PRC_CONTA, u"CONTA CAMBIO"},
    {u"RELATORIO", PRC_RELATORIO, u"CONSULTAS e RELATORIOS "},
};

} // namespace

FINANCEIRO_FRMCAMBIO::FINANCEIRO_FRMCAMBIO(const db::Sessao &sessao, const QString &moedaPadrao,
                                           const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', CFS_CAMBIO, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(quadro("SELECIONE", "FRAOPCAO", this)),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINAS{new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this),
              new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this)},
      FRAPESQUISA(quadro("Pesquisa Financeiro Dados Principais", "FRAPESQUISA", this)),
      PAINEL(partes::criarFiltroParte(sessao, QStringLiteral("ENTRADA FACTORY"), this)),
      CMBOPCAO_PESQUISA(nomeado(new QComboBox(this), "CMBOPCAO_PESQUISA")),
      LBLTEMPO(nomeado(new QLabel(this), "LBLTEMPO")),
      FRAEMPRESA(quadro("Despesa/Receita", "FRAEMPRESA", this)),
      LBLMFIN_EMPRESA(rotulo("EMPRESA", "LBLMFIN_EMPRESA", this)),
      CMBEMPRESA(nomeado(new QComboBox(this), "CMBEMPRESA")),
      CHKPENDENTE(nomeado(new QCheckBox(QStringLiteral("A Pagar"), this), "CHKPENDENTE")),
      CHKPAGO(nomeado(new QCheckBox(QStringLiteral("Pagas"), this), "CHKPAGO")),
      FRATITULO(quadro("Detalhes da Fatura", "FRATITULO", this)),
      TXTNR_DESPREC(caixa("TXTNR_DESPREC", this)),
      TXTNR_DUPLFAT(caixa("TXTNR_DUPLFAT", this)),
      TXTvDuplFat(caixa("TXTvDuplFat", this)),
      MSKDT_EM(caixaData("MSKDT_EM", this)),
      MSKDT_VENCTO(caixaData("MSKDT_VENCTO", this)),
      FRAOC(quadro("Ordem de Compra", "FRAOC", this)),
      OPTOC(nomeado(new QRadioButton(QStringLiteral("OCC"), this), "OPTOC")),
      OPTNR_OC(nomeado(new QRadioButton(QStringLiteral("NR OCC"), this), "OPTNR_OC")),
      LBLMTIPO_OC(rotulo("TIPO DE OCC .:", "LBLMTIPO_OC", this)),
      CMBTIPO_OC(nomeado(new QComboBox(this), "CMBTIPO_OC")),
      LBLMPESQUISA_OC(rotulo("OCC:", "LBLMPESQUISA_OC", this)),
      TXTOC(caixa("TXTOC", this)),
      LBLmItemOCC(rotulo("Item:", "LBLmItemOCC", this)),
      TXTItemOC(caixa("TXTItemOC", this)),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      FRACONTROLE(quadro("", "FRACONTROLE", this)),
      LBLMSELECAO(rotulo("", "LBLMSELECAO", this)),
      TXTNUMERO(caixa("TXTNUMERO", this)),
      FRANOTAFISCAL_FATURA(quadro("Nota Fiscal de Fatura", "FRANOTAFISCAL_FATURA", this)),
      CMBMODELO_NFFATURA(nomeado(new QComboBox(this), "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(caixa("TXTNR_NFFAT", this)),
      MSKDT_NFFAT(caixaData("MSKDT_NFFAT", this)),
      FRARESULTADO(quadro("", "FRARESULTADO", this)),
      GRIDDADOS(grade("GRIDDADOS", this)),
      LBLITENSELECIONADOS(nomeado(new QLabel(this), "LBLITENSELECIONADOS")),
      LBLvDisponivel(valor("LBLvDisponivel", this)),
      LBLvSelecionado(valor("LBLvSelecionado", this)),
      LBLvPDTE(valor("LBLvPDTE", this)),
      FRARESULTADO_SEL(quadro("DETALHE DO ITEM SELECIONADO", "FRARESULTADO_SEL", this)),
      LBLNR_FATURA(valor("LBLNR_FATURA", this)),
      LBLNR_PAR(valor("LBLNR_PAR", this)),
      LBLvFATURA(valor("LBLvFATURA", this)),
      LBLSACADO(valor("LBLSACADO", this)),
      LBLNR_NFFATURA(valor("LBLNR_NFFATURA", this)),
      LBLDT_NFFATURA(valor("LBLDT_NFFATURA", this)),
      LBLDATA_VENCTO(valor("LBLDATA_VENCTO", this)),
      LBLNR_RECEITA_TITULO(valor("LBLNR_RECEITA_TITULO", this)),
      MSKDTDEPOSITO(caixaData("MSKDTDEPOSITO", this)),
      LBLDIAS(valor("LBLDIAS", this)),
      LBLDiasPagto(valor("LBLDiasPagto", this)),
      LBLDiasComp(valor("LBLDiasComp", this)),
      LBLDT_COMPENSACAO(valor("LBLDT_COMPENSACAO", this)),
      TXTvFaceFatura(caixa("TXTvFaceFatura", this)),
      TXTvCompraFatura(caixa("TXTvCompraFatura", this)),
      TXTvAdValorFATURA(caixa("TXTvAdValorFATURA", this)),
      TXTvDespServFatura(caixa("TXTvDespServFatura", this)),
      TXTvOutrasDespesaFatura(caixa("TXTvOutrasDespesaFatura", this)),
      LBLjrOper(valor("LBLjrOper", this)),
      LBLvJurosFatura(valor("LBLvJurosFatura", this)),
      LBLvTARIFAFATURA(valor("LBLvTARIFAFATURA", this)),
      LBLvIOFFatura(valor("LBLvIOFFatura", this)),
      LBLvISSFATURA(valor("LBLvISSFATURA", this)),
      LBLvIMPOSTOSFATURA(valor("LBLvIMPOSTOSFATURA", this)),
      LBLvFATURIZACAOFATURA(valor("LBLvFATURIZACAOFATURA", this)),
      LBLvLiquidoFatura(valor("LBLvLiquidoFatura", this)),
      BTADICIONAR(novoBotao("Adicionar", "BTADICIONAR", this)),
      BTCANCELASEL(novoBotao("Cancelar Sel", "BTCANCELASEL", this)),
      BTDESMARCAR(novoBotao("-", "BTDESMARCAR", this)),
      BTCANCELAR_TITULO(novoBotao("Faturas", "BTCANCELAR_TITULO", this)),
      FRATITULO_SEL(quadro("", "FRATITULO_SEL", this)),
      GRIDFATURA(grade("GRIDFATURA", this)),
      FRAFACTORY(quadro("", "FRAFACTORY", this)),
      LBLMFACTORY(rotulo("FACTORYNG", "LBLMFACTORY", this)),
      CMBRAZAO_SOCIAL(nomeado(new QComboBox(this), "CMBRAZAO_SOCIAL")),
      LBLMTIPOOPER(rotulo("Tipo de Operação", "LBLMTIPOOPER", this)),
      CMBTIPO_CAMBIO(nomeado(new QComboBox(this), "CMBTIPO_CAMBIO")),
      MSKDT_OPER(caixaData("MSKDT_OPER", this)),
      LBLnCambioTela(valor("LBLnCambio", this)),
      LBLnTrocaTela(valor("LBLnTroca", this)),
      LBLFC_DT_HR_EM(nomeado(new QLabel(this), "LBLFC_DT_HR_EM")),
      FRAFACTORY_PARAMETROS(quadro("", "FRAFACTORY_PARAMETROS", this)),
      CMBTIPO_JUROS(nomeado(new QComboBox(this), "CMBTIPO_JUROS")),
      LBLMTXJUROS(rotulo("Taxa de Juros % .:", "LBLMTXJUROS", this)),
      TXTTxJr(caixa("TXTTxJr", this)),
      TXTTxServ(caixa("TXTTxServ", this)),
      TXTpIOF(caixa("TXTpIOF", this)),
      TXTpISS(caixa("TXTpISS", this)),
      LBLvLimiteCredito(valor("LBLvLimiteCredito", this)),
      LBLvLimiteCredito_Utilizado(valor("LBLvLimiteCredito_Utilizado", this)),
      LBLvLimiteCredito_Disponivel(valor("LBLvLimiteCredito_Disponivel", this)),
      FRALIMITES(quadro("", "FRALIMITES", this)),
      LBLvFace(valor("LBLvFace", this)),
      LBLvCompra(valor("LBLvCompra", this)),
      LBLvTotJr_Oper(valor("LBLvTotJr_Oper", this)),
      LBLTxJr_Oper(valor("LBLTxJr_Oper", this)),
      LBLvADValor(valor("LBLvADValor", this)),
      LBLvISS(valor("LBLvISS", this)),
      LBLvIOF(valor("LBLvIOF", this)),
      LBLvIMPOSTOS(valor("LBLvIMPOSTOS", this)),
      TXTvDespServ(caixa("TXTvDespServ", this)),
      TXTvOutrasDespesa(caixa("TXTvOutrasDespesa", this)),
      LBLvTARIFA(valor("LBLvTARIFA", this)),
      TXTvAcerto_Credito(caixa("TXTvAcerto_Credito", this)),
      TXTvAcerto_Debito(caixa("TXTvAcerto_Debito", this)),
      LBLvAcerto(valor("LBLvAcerto", this)),
      LBLvFATURIZACAO(valor("LBLvFATURIZACAO", this)),
      LBLvLiqOperacao(valor("LBLvLiqOperacao", this)),
      LBLvLIQUIDO(valor("LBLvLIQUIDO", this)),
      LBLvTotDescOper(valor("LBLvTotDescOper", this)),
      LBLpDescOper(valor("LBLpDescOper", this)),
      FRALIQUIDO(quadro("Estatisca da Operação", "FRALIQUIDO", this)),
      LBLQtde_Titulo(valor("LBLQtde_Titulo", this)),
      LBLPrz_MEDIO(valor("LBLPrz_MEDIO", this)),
      LBLFLOAT_MEDIO(valor("LBLFLOAT_MEDIO", this)),
      LBLFLOAT_FACE(valor("LBLFLOAT_FACE", this)),
      LBLFLOAT_COMP(valor("LBLFLOAT_COMP", this)),
      LBLJUROS_MEDIO(valor("LBLJUROS_MEDIO", this)),
      LBLMAIORVENC(valor("LBLMAIORVENC", this)),
      LBLMENORVENC(valor("LBLMENORVENC", this)),
      FRADESPESA_APAGAR(quadro("COBRANÇA", "FRADESPESA_APAGAR", this)),
      GridDebito(grade("GridDebito", this)),
      LBLNR_DESPESA(valor("LBLNR_DESPESA", this)),
      LBLOPFI_Deb(valor("LBLOPFI_Deb", this)),
      LBLfOpfi_deb(valor("LBLfOpfi_deb", this)),
      LBLcCTA_Deb(valor("LBLcCTA_Deb", this)),
      FRARECEITA_ARECEBER(quadro("COBRANÇA", "FRARECEITA_ARECEBER", this)),
      FRAESTATISTICA(quadro("ESTATISTICA", "FRAESTATISTICA", this)),
      CMBCCSP(nomeado(new QComboBox(this), "CMBCCSP")),
      LBLCENTRO_CUSTO(valor("LBLCENTRO_CUSTO", this)),
      LBLNOME_ARRECADACAO(valor("LBLNOME_ARRECADACAO", this)),
      LBLNOME_RECCOD(valor("LBLNOME_RECCOD", this)),
      BTADRECEITA(novoBotao("Lançar Receita", "BTADRECEITA", this)),
      GRIDCREDITO(grade("GRIDCREDITO", this)),
      LBLNR_RECEITA(valor("LBLNR_RECEITA", this)),
      LBLMOEDA_ORIGINAL(valor("LBLMOEDA_ORIGINAL", this)),
      LBLCFMO(valor("LBLCFMO", this)),
      LBLvReceita(valor("LBLvReceita", this)),
      LBLOpfi_Cred(valor("LBLOpfi_Cred", this)),
      LBLfOpfi_Cred(valor("LBLfOpfi_Cred", this)),
      LBLcCTA_Cred(valor("LBLcCTA_Cred", this)),
      FRADADOS(quadro("", "FRADADOS", this)),
      LBLMDADOS_TELA(nomeado(new QLabel(this), "LBLMDADOS")),
      FRAESTORNAR(quadro("JUSTIFICATIVA", "FRAESTORNAR", this)),
      CMBJUSTIFICATIVA(nomeado(new QComboBox(this), "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(nomeado(new QPlainTextEdit(this), "TXTJUSTIFICATIVA")),
      CHKESTORNO(nomeado(new QCheckBox(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), this),
                         "CHKESTORNO")),
      BtAbortar(novoBotao("ABORTAR", "BtAbortar", this)),
      BTSAIR(novoBotao("&Sair", "BTSAIR", this)),
      BTCANCELAR(novoBotao("&Cancelar", "BTCANCELAR", this)),
      BtConcluir(novoBotao("Concluir", "BtConcluir", this)),
      BTENCERRAR(novoBotao("&Encerrar ", "BTENCERRAR", this)),
      BTPESQUISAR(novoBotao("&Pesquisar", "BTPESQUISAR", this)),
      BtConfirmar(novoBotao("Confirmar", "BtConfirmar", this)),
      BTMOEDA(novoBotao("Moeda", "BTMOEDA", this)),
      BTDESCONTO(novoBotao("Desconto", "BTDESCONTO", this)),
      BTFACTORYNG(novoBotao("Factoryng", "BTFACTORYNG", this)),
      BTCONTA(novoBotao("Cta Cambio", "BTCONTA", this)),
      BTEXCEL(novoBotao("Excel", "BTEXCEL", this)),
      BTIMPRIMIR(novoBotao("Imprimir", "BTIMPRIMIR", this)),
      BTCOTACAO(novoBotao("COTAÇAO", "BTCOTACAO", this)),
      BTESTORNAR(novoBotao("Estornar", "BTESTORNAR", this)),
      BTAJUDA(novoBotao("AJUDA", "BTAJUDA", this)),
      MENU_FACTORY(nomeado(new QMenu(this), "MENU_FACTORY")),
      MNU_CADASTRO(MENU_FACTORY->addAction(QStringLiteral("CADASTRAR FACTORYNG"))),
      MNU_PARAMETROS(MENU_FACTORY->addAction(QStringLiteral("PARAMETROS FACTORYNG"))),
      MNU_REPARO(MENU_FACTORY->addAction(QStringLiteral("MANUTENÇÃO"))),
      MNU_REIMPRIMIR(MENU_FACTORY->addAction(QStringLiteral("REMPRIMIR"))),
      MNU_ESTORNAR(MENU_FACTORY->addAction(QStringLiteral("ESTORNAR PROCESSO"))),
      moedaPadrao_(moedaPadrao),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("FACTORY "));
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    MNU_CADASTRO->setObjectName(QStringLiteral("MNU_CADASTRO"));
    MNU_PARAMETROS->setObjectName(QStringLiteral("MNU_PARAMETROS"));
    MNU_REPARO->setObjectName(QStringLiteral("MNU_REPARO"));
    MNU_REIMPRIMIR->setObjectName(QStringLiteral("MNU_REIMPRIMIR"));
    MNU_ESTORNAR->setObjectName(QStringLiteral("MNU_ESTORNAR"));
    // No screen stands behind the counterparty registry, its parameters or the repair.
    for (QAction *a : {MNU_CADASTRO, MNU_PARAMETROS, MNU_REPARO})
        a->setEnabled(false);
    montar();
    ligar();
}

bool FINANCEIRO_FRMCAMBIO::abaVisivel(int aba) const
{
    return TABGERAL->isTabVisible(aba);
}

void FINANCEIRO_FRMCAMBIO::mostrarAba(int aba, bool visivel)
{
    TABGERAL->setTabVisible(aba, visivel);
}

// ---- Identity and modes -------------------------------------------------------------------------

void FINANCEIRO_FRMCAMBIO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLOUTROFORM = contexto_;
        reiniciarEm(modo::INICIAR);
    });
}

void FINANCEIRO_FRMCAMBIO::IDENTIFICAR_FORMULARIO()
{
    const Contexto *c = nullptr;
    for (const Contexto &k : kContextos)
        if (LBLOUTROFORM == k.palavra)
            c = &k;
    PRC = c ? c->prc : PRC_MANUTENCAO;
    LBLMDADOS = c ? c->titulo.toString() : QStringLiteral("CMER-CAMBIO");
    LBLMDADOS_TELA->setText(LBLMDADOS);
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    const QString prc = QString::number(*PRC);
    if (c)
        ui::PREENCHER_COMBO_DOC(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), prc);
    else
        // A maintenance context offers only the steps of its own word.
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                     LBLOUTROFORM, QStringLiteral("PRC"), prc);
}

void FINANCEIRO_FRMCAMBIO::LIMPAR_CAMPOS()
{
    LBLnTroca = QStringLiteral("Novo");
    LBLnTrocaTela->setText(LBLnTroca);
    LBLnBordero.clear();
    travarValoresOperacao(false);
    TXTNUMERO->clear();
    LBLSPS_NEW.clear();
}

QString FINANCEIRO_FRMCAMBIO::modoDoPasso(qint32 pse)
{
    // 4111 is also the loan screen's entry step; factoring's own entry step is 4117.
    return pse == 4110 || pse == 4111 || pse == 4117 ? modo::DESCONTAR.toString() : modo::INFORMAR.toString();
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::DESCONTAR) {
        CMBRAZAO_SOCIAL->clear();
        for (const cambio::ItemLista &i : cambio::factores())
            CMBRAZAO_SOCIAL->addItem(i.texto, i.codigo);
        CMBRAZAO_SOCIAL->setCurrentIndex(-1);
        if (PRC == PRC_DESCONTO || PRC == PRC_FACTORY) {
            CMBTIPO_CAMBIO->clear();
            for (const cambio::ItemLista &i : cambio::tiposCambio(PRC == PRC_DESCONTO ? QStringLiteral("D") : QStringLiteral("F")))
                CMBTIPO_CAMBIO->addItem(i.texto, i.codigo);
            CMBTIPO_CAMBIO->setCurrentIndex(-1);
        }
        CMBTIPO_JUROS->clear();
        CMBTIPO_JUROS->addItems({cambio::kTaxaMensal, cambio::kTaxaDiaria});
        CMBTIPO_JUROS->setCurrentText(cambio::kTaxaMensal);
        return;
    }
    if (LBLPROCESSO == modo::INFORMAR || LBLPROCESSO == modo::AD_FATURA) {
        CMBMODELO_NFFATURA->clear();
        for (const cambio::ItemLista &i : cambio::modelosNota())
            CMBMODELO_NFFATURA->addItem(i.texto, i.codigo);
        CMBMODELO_NFFATURA->setCurrentIndex(-1);
        LBLmDFat.reset();
        ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                         QStringLiteral("P_LR"), QStringLiteral("S"));
        PAINEL->limpar();
        PAINEL->CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        if (PAINEL->CMBTIPORAZAO->currentText() == u"CLIENTE")
            PAINEL->CMBTIPORAZAO_Click();
        CMBTIPO_OC->clear();
        for (const cambio::ItemLista &i : cambio::tiposOrdem())
            CMBTIPO_OC->addItem(i.texto, i.codigo);
        CMBTIPO_OC->setCurrentIndex(-1);
        LBLIDtOC.reset();
        CMBEMPRESA->clear();
        CMBEMPRESA->addItem(QStringLiteral("TODAS"));
        for (const cambio::ItemLista &i : cambio::empresas())
            CMBEMPRESA->addItem(i.texto, i.codigo);
        CMBEMPRESA->setCurrentIndex(-1);
        LBLCE.reset();
        CMBOPCAO_PESQUISA->clear();
        CMBOPCAO_PESQUISA->addItems({QStringLiteral("TUDO"), QStringLiteral("VENCENDO"),
                                     QStringLiteral("VENCENDO + A VENCER"), QStringLiteral("A VENCER")});
        CMBOPCAO_PESQUISA->setCurrentText(QStringLiteral("TUDO"));
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto"),
                             QStringLiteral("Data NFE"), QStringLiteral("Data Duplicata")});
        CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
        CMBFILTRO_Click();
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("Razão Social"), QStringLiteral("Data de Vencto"),
                              QStringLiteral("Data de Emissão"), QStringLiteral("Nr Fatura"),
                              QStringLiteral("Nr da NF Fatura")});
        CMBORDENAR->setCurrentText(QStringLiteral("Data de Vencto"));
        return;
    }
    if (LBLPROCESSO == modo::SEL && PRC == PRC_MANUTENCAO && PSE == 4119)
        carregarMotivos();
}

void FINANCEIRO_FRMCAMBIO::mostrarBotoes()
{
    for (QPushButton *b : {BtAbortar, BTSAIR, BTCANCELAR, BtConcluir, BTENCERRAR, BTPESQUISAR, BtConfirmar, BTMOEDA,
                           BTDESCONTO, BTFACTORYNG, BTCONTA, BTCANCELASEL, BTCANCELAR_TITULO, BTEXCEL, BTIMPRIMIR,
                           BTCOTACAO, BTESTORNAR, BTDESMARCAR})
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == modo::INICIAR) {
        BTSAIR->show();
        if (PRC == PRC_RELATORIO)
            for (QPushButton *b : {BTMOEDA, BTDESCONTO, BTFACTORYNG, BTCONTA, BTCOTACAO})
                b->show();
    } else if (LBLPROCESSO == modo::CONCLUIR) {
        BtAbortar->show();
        BTENCERRAR->show();
    } else if (LBLPROCESSO == modo::SEL) {
        BTSAIR->show();
        BTCANCELAR->show();
        if (PSE == 4118) {
            BTIMPRIMIR->setText(QStringLiteral("Reimprimir"));
            BTIMPRIMIR->show();
        }
    } else if (LBLPROCESSO == modo::REMOVER_BORDERO) {
        for (QPushButton *b : {BTSAIR, BTCANCELAR, BTCANCELAR_TITULO, BTDESMARCAR})
            b->show();
    } else {
        BTSAIR->show();
        BTCANCELAR->show();
    }
}

void FINANCEIRO_FRMCAMBIO::carimbar()
{
    LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + sessao().data.toString(u"dd/MM/yyyy")
                            + QStringLiteral(" - ") + QTime::currentTime().toString(u"HH:mm:ss"));
}

void FINANCEIRO_FRMCAMBIO::MOSTRAR_OBJETOS()
{
    mostrarBotoes();
    FRAOPCAO->hide();
    LBLAJUDA->show();
    TABGERAL->show();
    for (int a = aba::PESQUISA; a <= aba::INFORMACAO; ++a)
        mostrarAba(a, false);
    for (QWidget *f : std::initializer_list<QWidget *>{FRAPESQUISA, FRACONTROLE, FRANOTAFISCAL_FATURA, FRARESULTADO,
                       FRARESULTADO_SEL, FRAFACTORY_PARAMETROS, FRAESTORNAR})
        f->hide();

    const QString m = LBLPROCESSO;
    auto novaOperacao = [this] {
        LBLnCambio = QStringLiteral("Novo");
        LBLnCambioTela->setText(LBLnCambio);
        carimbar();
    };
    if (m == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE OPERAÇÃO"));
        TABGERAL->setTabText(aba::INFORMACAO, QStringLiteral("Informação"));
        mostrarAba(aba::INFORMACAO, true);
        FRAOPCAO->show();
        TABGERAL->setCurrentIndex(aba::INFORMACAO);
    } else if (m == modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE FILTRO PARA SELECIONAR OS TTULOS DA OPERAÇÃO"));
        mostrarAba(aba::PESQUISA, true);
        FRAPESQUISA->show();
        FRAOPCAO->show();
        if (PRC == PRC_MANUTENCAO) {
            FRACONTROLE->show();
            LBLMSELECAO->setText(QStringLiteral("Nr.Cambio .:"));
            TABGERAL->setCurrentIndex(aba::PESQUISA);
            TXTNUMERO->setFocus(Qt::OtherFocusReason);
        } else {
            FRANOTAFISCAL_FATURA->show();
        }
        TABGERAL->setCurrentIndex(aba::PESQUISA);
        CMBOPCAO_PESQUISA_Click();
        // The filters start filled in: a search can run at once.
        ATUALIZAR_PESQUISA();
    } else if (m == modo::DESCONTAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE O FACTORYNG E OS PARAMETROS DA TROCA"));
        mostrarAba(aba::OPERACAO, true);
        FRAFACTORY->setEnabled(true);
        FRAOPCAO->show();
        novaOperacao();
        // The statistics of an operation shown before belong to it, not to the new one.
        for (QLabel *l : {LBLQtde_Titulo, LBLPrz_MEDIO, LBLFLOAT_MEDIO, LBLFLOAT_FACE, LBLFLOAT_COMP, LBLJUROS_MEDIO,
                          LBLMAIORVENC, LBLMENORVENC})
            l->clear();
        LBLIDtTxJuros.clear();
        LBLNR_DESPESA->clear();
        TABGERAL->setCurrentIndex(aba::OPERACAO);
    } else if (m == modo::AD_FATURA) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE AS FATURAS PARA TROCAR"));
        mostrarAba(aba::OPERACAO, true);
        FRAFACTORY->setEnabled(false);
        FRAFACTORY_PARAMETROS->show();
        mostrarAba(aba::PESQUISA, true);
        FRAPESQUISA->show();
        FRANOTAFISCAL_FATURA->show();
        FRAOPCAO->show();
        novaOperacao();
        TABGERAL->setCurrentIndex(aba::PESQUISA);
        CMBOPCAO_PESQUISA_Click();
        ATUALIZAR_PESQUISA();
    } else if (m == modo::CONCLUIR || m == modo::SEL) {
        LBLAJUDA->setText(QStringLiteral("Verifique os Valores Da Operação se Estao Corretos ,Lance a Receita e Tecle "
                                         "Encerrar"));
        for (int a : {aba::TITULOS_SEL, aba::OPERACAO, aba::RESULTADO, aba::ESTATISTICAS, aba::DESPESA, aba::RECEITA})
            mostrarAba(a, true);
        FRAFACTORY->setEnabled(false);
        FRAFACTORY_PARAMETROS->show();
        FRAOPCAO->show();
        if (m == modo::CONCLUIR) {
            carimbar();
            CARREGAR_GRIDBORDERO();
            BtConcluir->hide();
            CARREGAR_GRIDDEBITO();
            padroesReceita();
            CARREGAR_GRIDCREDITO();
            BTADRECEITA->show();
            TABGERAL->setCurrentIndex(aba::RECEITA);
        } else {
            // The stored operation's titles, invoices and bills, as the document prints them.
            CARREGAR_GRIDBORDERO();
            CARREGAR_GRIDCREDITO();
            CARREGAR_GRIDDUPLICATA();
            if (PRC == PRC_MANUTENCAO && PSE == 4119) {
                TABGERAL->setTabText(aba::INFORMACAO, QStringLiteral("Estornar"));
                mostrarAba(aba::INFORMACAO, true);
                FRAESTORNAR->show();
            }
            TABGERAL->setCurrentIndex(aba::OPERACAO);
        }
    } else if (m == modo::REMOVER_BORDERO) {
        LBLAJUDA->setText(QStringLiteral("Tecle - para Remover a Fatura da Operação"));
        mostrarAba(aba::FATURAS, true);
        FRARESULTADO_SEL->show();
        FRAOPCAO->show();
        TABGERAL->setCurrentIndex(aba::FATURAS);
    } else {
        LBLAJUDA->clear();
    }
}

// The receivable's defaults when the operation is concluded: the net value in the
// company's currency, under the statistics of an exchange operation.
void FINANCEIRO_FRMCAMBIO::padroesReceita()
{
    LBLNR_RECEITA->setText(QStringLiteral("Nova"));
    LBLvReceita->setText(LBLvLIQUIDO->text());
    LBLcMO = QStringLiteral("1");
    LBLCFMO->setText(QStringLiteral("1,00"));
    LBLMOEDA_ORIGINAL->setText(moedaPadrao_);
    LBLCCSP = QStringLiteral("979");
    CMBCCSP->clear();
    CMBCCSP->addItem(db::OBTER_CAMPO(LBLCCSP, QStringLiteral("adm_estatistica"), QStringLiteral("CCSP"),
                                     QStringLiteral("NOME_CCSP")));
    CMBCCSP->setEnabled(false);
    LBLcCC = QStringLiteral("99");
    LBLCENTRO_CUSTO->setText(db::OBTER_CAMPO(LBLcCC, QStringLiteral("adm_estatistica_centrocusto"),
                                             QStringLiteral("CCC"), QStringLiteral("CENTRO_CUSTO")));
    LBLCAR = QStringLiteral("3");
    LBLNOME_ARRECADACAO->setText(db::OBTER_CAMPO(LBLCAR, QStringLiteral("adm_estatistica_receita_arrecadacao"),
                                                 QStringLiteral("CAR"), QStringLiteral("NOME_ARRECADACAO")));
    LBLcCR = QStringLiteral("16");
    LBLNOME_RECCOD->setText(db::OBTER_CAMPO(LBLcCR, QStringLiteral("adm_estatistica_receita_reccod"),
                                            QStringLiteral("cCR"), QStringLiteral("NOME_RECCOD")));
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAMBIO::CONSISTE()
{
    const QString m = LBLPROCESSO;
    auto ja = [](QWidget *w) { return std::optional(ui::Inconsistencia::jaMostrada(w)); };
    if (m == modo::SEL) {
        const std::optional<qint64> nr = db::chaveNumerica(TXTNUMERO->text().trimmed());
        if (TXTNUMERO->text().trimmed().isEmpty())
            return ja(nullptr);
        if (!nr || !ui::aceitar(db::CONSISTIR_CAMBIO_EXISTE(0, static_cast<qint32>(*nr)), this))
            return ja(nullptr);
        LBLnCambio = QString::number(*nr);
        return std::nullopt;
    }
    if (m == modo::DESCONTAR || m == modo::AD_FATURA) {
        // The kind shown and its code, both.
        const QLabel codigo(LBLIDtCambio);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_CAMBIO, codigo, QStringLiteral("Tipo de Operação")))
            return ja(CMBTIPO_CAMBIO);
        if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_OPER, QStringLiteral("Data da Operação")))
            return ja(MSKDT_OPER);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTTxJr, QStringLiteral("Taxa de Juros Mensal Praticaa")))
            return ja(TXTTxJr);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTTxServ, QStringLiteral("Taxa de Serviço da Operação")))
            return ja(TXTTxServ);
    } else if (m == modo::AD_BORDERO) {
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvFaceFatura, QStringLiteral("Valor de Face")))
            return ja(TXTvFaceFatura);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*LBLvJurosFatura, QStringLiteral("Valor de Juros")))
            return ja(nullptr);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvAdValorFATURA, QStringLiteral("Valor de ADVALOREM")))
            return ja(TXTvAdValorFATURA);
    } else if (m == modo::ENCERRAR) {
        // The operation closes only with its revenue posted.
        if (LBLNR_RECEITA->text() == u"Nova") {
            ui::MSG(QStringLiteral("Por Favor Lance a Receita da Operação !!!!"), QString(), this);
            mostrarAba(aba::RECEITA, true);
            TABGERAL->setCurrentIndex(aba::RECEITA);
            return ja(nullptr);
        }
    } else if (m == modo::ESTORNAR) {
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno")))
            return ja(CMBJUSTIFICATIVA);
        const QLabel justificativa(TXTJUSTIFICATIVA->toPlainText());
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(justificativa, QStringLiteral("Justificativa do Estorno")))
            return ja(TXTJUSTIFICATIVA);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCAMBIO::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(QStringLiteral("F-0430-00008"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        if (LBLPROCESSO == modo::FECHAR_DESPESA)
            LBLSPS_NEW = QStringLiteral("730");
        else if (LBLPROCESSO == modo::FECHAR_OPERACAO)
            LBLSPS_NEW = QStringLiteral("999");
    });
}

// ---- Small handlers ----------------------------------------------------------------------------

void FINANCEIRO_FRMCAMBIO::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCAMBIO::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), LBLFORMULARIO, this);
}

void FINANCEIRO_FRMCAMBIO::entrarContexto(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCAMBIO::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    mostrarAba(aba::FATURAS, false);
}

// Enter in the number box: the stored operation of that number, when it exists.
void FINANCEIRO_FRMCAMBIO::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().trimmed().isEmpty())
        return;
    LBLPROCESSO = modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMCAMBIO::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        guardar(QStringLiteral("F-0430-00013"), QStringLiteral("Form_MouseUp"),
                [this, e] { MENU_FACTORY->popup(e->globalPosition().toPoint()); });
        return;
    }
    ui::Tela::mouseReleaseEvent(e);
}

void abrirFinanceiroFrmCambio(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                              QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCAMBIO(sessao, moedaPadrao, contexto, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
