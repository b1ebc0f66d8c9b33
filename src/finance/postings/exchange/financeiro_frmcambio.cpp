// The exchange screen's widgets, its identity and context words, the face of each
// mode and its buttons, the validation and the small handlers; the layout, the
// operation tab, the search and the title's pricing are in cambio_tela_*.cpp.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/records/guardas.h"
#include "core/records/tipos_parte.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"
#include "core/ui/superficie.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/exchange/abertura_cambio.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/cambio_tela_valores.h"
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

namespace kit = ui::kit;
using ui::nomeado;

namespace {

// The context words, with their process and the mode title.
struct Contexto {
    // The views point at string literals, which live as long as the program, so the table copies
    // no text. The word is compared whole and case-sensitively, so a context must arrive spelled
    // exactly as it is here.
    QStringView palavra;
    qint32 prc;
    QStringView titulo;
};

// identificar() walks these rows to turn the context word into a process and a title. A word that
// is missing from the table is no error: it falls through to the maintenance process with a
// generic title. The words must stay distinct, because the walk does not stop at the first match
// and a later duplicate would win.
constexpr Contexto kContextos[] = {
    {u"DESCONTO", PRC_DESCONTO, u"DESCONTO DE DUPLICATA/CHEQUE"},
    {u"FACTORY", PRC_FACTORY, u"FACTORYNG DE DUPLICATA/CHEQUE"},
    {u"CAMBIO MOEDA", PRC_MOEDA, u"CAMBIO DE MOEDAS"},
    {u"CONTA CAMBIO", PRC_CONTA, u"CONTA CAMBIO"},
    {u"RELATORIO", PRC_RELATORIO, u"CONSULTAS e RELATORIOS "},
};

} // namespace

// C++ initialises members in the order the class declares them, whatever the order written here,
// so MENU_FACTORY must be declared before the MNU_ actions that are created through it. Widgets
// made with this as parent are deleted by Qt along with the screen. Some fields come in pairs:
// LBLnCambioTela is the label, under the object name "LBLnCambio", while the member LBLnCambio
// holds the text, and code that changes one has to change the other.
FINANCEIRO_FRMCAMBIO::FINANCEIRO_FRMCAMBIO(const db::Sessao &sessao, const QString &moedaPadrao,
                                           const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', CFS_CAMBIO, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINAS{new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this),
              new QWidget(this), new QWidget(this), new QWidget(this), new QWidget(this)},
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      PAINEL(partes::criarFiltroParte(sessao, QStringLiteral("ENTRADA FACTORY"), this)),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA")),
      LBLTEMPO(kit::rotulo(this, "LBLTEMPO")),
      FRAEMPRESA(kit::quadro(this, "FRAEMPRESA", QStringLiteral("Despesa/Receita"))),
      LBLMFIN_EMPRESA(kit::legenda(this, QStringLiteral("EMPRESA"), "LBLMFIN_EMPRESA")),
      CMBEMPRESA(kit::lista(this, "CMBEMPRESA")),
      CHKPENDENTE(kit::marca(this, "CHKPENDENTE", QStringLiteral("A Pagar"))),
      CHKPAGO(kit::marca(this, "CHKPAGO", QStringLiteral("Pagas"))),
      FRATITULO(kit::quadro(this, "FRATITULO", QStringLiteral("Detalhes da Fatura"))),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      FRAOC(kit::quadro(this, "FRAOC", QStringLiteral("Ordem de Compra"))),
      OPTOC(kit::opcao(this, "OPTOC", QStringLiteral("OCC"))),
      OPTNR_OC(kit::opcao(this, "OPTNR_OC", QStringLiteral("NR OCC"))),
      LBLMTIPO_OC(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OC")),
      CMBTIPO_OC(kit::lista(this, "CMBTIPO_OC")),
      LBLMPESQUISA_OC(kit::legenda(this, QStringLiteral("OCC:"), "LBLMPESQUISA_OC")),
      TXTOC(kit::caixa(this, "TXTOC")),
      LBLmItemOCC(kit::legenda(this, QStringLiteral("Item:"), "LBLmItemOCC")),
      TXTItemOC(kit::caixa(this, "TXTItemOC")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE")),
      LBLMSELECAO(kit::rotulo(this, "LBLMSELECAO")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(ui::nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      LBLvDisponivel(kit::valor(this, "LBLvDisponivel", kit::kValorNumero)),
      LBLvSelecionado(kit::valor(this, "LBLvSelecionado", kit::kValorNumero)),
      LBLvPDTE(kit::valor(this, "LBLvPDTE", kit::kValorNumero)),
      FRARESULTADO_SEL(kit::quadro(this, "FRARESULTADO_SEL", QStringLiteral("DETALHE DO ITEM SELECIONADO"))),
      LBLNR_FATURA(kit::valor(this, "LBLNR_FATURA", kit::kValorNumero)),
      LBLNRPARCELA(kit::valor(this, "LBLNRPARCELA", kit::kValorNumero)),
      LBLvFATURA(kit::valor(this, "LBLvFATURA", kit::kValorNumero)),
      LBLSACADO(kit::valor(this, "LBLSACADO", kit::kValor)),
      LBLNR_NFFATURA(kit::valor(this, "LBLNR_NFFATURA", kit::kValorNumero)),
      LBLDT_NFFATURA(kit::valor(this, "LBLDT_NFFATURA", kit::kValorNumero)),
      LBLDATA_VENCTO(kit::valor(this, "LBLDATA_VENCTO", kit::kValorNumero)),
      LBLNR_RECEITA_SEL(kit::valor(this, "LBLNR_RECEITA_SEL", kit::kValorNumero)),
      LBLvCAMBIO(kit::valor(this, "LBLvCAMBIO", kit::kValorNumero)),
      LBLTIPO_OPFI(kit::valor(this, "LBLTIPO_OPFI", kit::kValor)),
      LBLFORMA_OPFI(kit::valor(this, "LBLFORMA_OPFI", kit::kValor)),
      LBLOPERACAO_FINANCEIRA(kit::valor(this, "LBLOPERACAO_FINANCEIRA", kit::kValor)),
      MSKDTDEPOSITO(kit::caixaMascara(this, "MSKDTDEPOSITO")),
      LBLDIAS(kit::valor(this, "LBLDIAS", kit::kValorNumero)),
      LBLDiasPagto(kit::valor(this, "LBLDiasPagto", kit::kValorNumero)),
      LBLDiasComp(kit::valor(this, "LBLDiasComp", kit::kValorNumero)),
      LBLDT_COMPENSACAO(kit::valor(this, "LBLDT_COMPENSACAO", kit::kValorNumero)),
      TXTvFaceFatura(kit::caixa(this, "TXTvFaceFatura")),
      TXTvCompraFatura(kit::caixa(this, "TXTvCompraFatura")),
      TXTvAdValorFATURA(kit::caixa(this, "TXTvAdValorFATURA")),
      TXTvDespServFatura(kit::caixa(this, "TXTvDespServFatura")),
      TXTvOutrasDespesaFatura(kit::caixa(this, "TXTvOutrasDespesaFatura")),
      LBLjrOper(kit::valor(this, "LBLjrOper", kit::kValorNumero)),
      LBLvJurosFatura(kit::valor(this, "LBLvJurosFatura", kit::kValorNumero)),
      LBLvTARIFAFATURA(kit::valor(this, "LBLvTARIFAFATURA", kit::kValorNumero)),
      LBLvIOFFatura(kit::valor(this, "LBLvIOFFatura", kit::kValorNumero)),
      LBLvISSFATURA(kit::valor(this, "LBLvISSFATURA", kit::kValorNumero)),
      LBLvIMPOSTOSFATURA(kit::valor(this, "LBLvIMPOSTOSFATURA", kit::kValorNumero)),
      LBLvFATURIZACAOFATURA(kit::valor(this, "LBLvFATURIZACAOFATURA", kit::kValorNumero)),
      LBLvLiquidoFatura(kit::valor(this, "LBLvLiquidoFatura", kit::kValorNumero)),
      BTADICIONAR(kit::botao(this, "BTADICIONAR", QStringLiteral("Adicionar"))),
      BTCANCELASEL(kit::botao(this, "BTCANCELASEL", QStringLiteral("Cancelar Sel"))),
      BTDESMARCAR(kit::botao(this, "BTDESMARCAR", QStringLiteral("-"))),
      BTCANCELAR_TITULO(kit::botao(this, "BTCANCELAR_TITULO", QStringLiteral("Faturas"))),
      FRATITULO_SEL(kit::quadro(this, "FRATITULO_SEL")),
      GRIDFATURA(ui::nomeado(new ui::Grade(this), "GRIDFATURA")),
      LBLITENSELECIONADOS_SEL(kit::rotulo(this, "LBLITENSELECIONADOS_SEL")),
      LBLvTOTsel_COMPRA(kit::valor(this, "LBLvTOTsel_COMPRA", kit::kValorNumero)),
      LBLvTOTsel_FATURA(kit::valor(this, "LBLvTOTsel_FATURA", kit::kValorNumero)),
      FRAFACTORY(kit::quadro(this, "FRAFACTORY")),
      LBLMFACTORY(kit::legenda(this, QStringLiteral("FACTORYNG"), "LBLMFACTORY")),
      CMBRAZAO_SOCIAL(kit::lista(this, "CMBRAZAO_SOCIAL")),
      LBLMTIPOOPER(kit::legenda(this, QStringLiteral("Tipo de Operação"), "LBLMTIPOOPER")),
      CMBTIPO_CAMBIO(kit::lista(this, "CMBTIPO_CAMBIO")),
      MSKDT_OPER(kit::caixaMascara(this, "MSKDT_OPER")),
      LBLnCambioTela(kit::valor(this, "LBLnCambio", kit::kValorNumero)),
      LBLnTrocaTela(kit::valor(this, "LBLnTroca", kit::kValorNumero)),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM")),
      FRAFACTORY_PARAMETROS(kit::quadro(this, "FRAFACTORY_PARAMETROS")),
      CMBTIPO_JUROS(kit::lista(this, "CMBTIPO_JUROS")),
      LBLMTXJUROS(kit::legenda(this, QStringLiteral("Taxa de Juros % .:"), "LBLMTXJUROS")),
      TXTTxJr(kit::caixa(this, "TXTTxJr")),
      TXTTxServ(kit::caixa(this, "TXTTxServ")),
      TXTpIOF(kit::caixa(this, "TXTpIOF")),
      TXTpISS(kit::caixa(this, "TXTpISS")),
      LBLvLimiteCredito(kit::valor(this, "LBLvLimiteCredito", kit::kValorNumero)),
      LBLvLimiteCredito_Utilizado(kit::valor(this, "LBLvLimiteCredito_Utilizado", kit::kValorNumero)),
      LBLvLimiteCredito_Disponivel(kit::valor(this, "LBLvLimiteCredito_Disponivel", kit::kValorNumero)),
      FRALIMITES(kit::quadro(this, "FRALIMITES")),
      LBLvFace(kit::valor(this, "LBLvFace", kit::kValorNumero)),
      LBLvCompra(kit::valor(this, "LBLvCompra", kit::kValorNumero)),
      LBLvTotJr_Oper(kit::valor(this, "LBLvTotJr_Oper", kit::kValorNumero)),
      LBLTxJr_Oper(kit::valor(this, "LBLTxJr_Oper", kit::kValorNumero)),
      LBLvADValor(kit::valor(this, "LBLvADValor", kit::kValorNumero)),
      LBLvISS(kit::valor(this, "LBLvISS", kit::kValorNumero)),
      LBLvIOF(kit::valor(this, "LBLvIOF", kit::kValorNumero)),
      LBLvIMPOSTOS(kit::valor(this, "LBLvIMPOSTOS", kit::kValorNumero)),
      TXTvDespServ(kit::caixa(this, "TXTvDespServ")),
      TXTvOutrasDespesa(kit::caixa(this, "TXTvOutrasDespesa")),
      LBLvTARIFA(kit::valor(this, "LBLvTARIFA", kit::kValorNumero)),
      TXTvAcerto_Credito(kit::caixa(this, "TXTvAcerto_Credito")),
      TXTvAcerto_Debito(kit::caixa(this, "TXTvAcerto_Debito")),
      LBLvAcerto(kit::valor(this, "LBLvAcerto", kit::kValorNumero)),
      LBLvFATURIZACAO(kit::valor(this, "LBLvFATURIZACAO", kit::kValorNumero)),
      LBLvLiqOperacao(kit::valor(this, "LBLvLiqOperacao", kit::kValorNumero)),
      LBLvLIQUIDO(kit::valor(this, "LBLvLIQUIDO", kit::kValorNumero)),
      LBLvTotDescOper(kit::valor(this, "LBLvTotDescOper", kit::kValorNumero)),
      LBLpDescOper(kit::valor(this, "LBLpDescOper", kit::kValorNumero)),
      FRALIQUIDO(kit::quadro(this, "FRALIQUIDO", QStringLiteral("Estatisca da Operação"))),
      LBLQtde_Titulo(kit::valor(this, "LBLQtde_Titulo", kit::kValorNumero)),
      LBLPrz_MEDIO(kit::valor(this, "LBLPrz_MEDIO", kit::kValorNumero)),
      LBLFLOAT_MEDIO(kit::valor(this, "LBLFLOAT_MEDIO", kit::kValorNumero)),
      LBLFLOAT_FACE(kit::valor(this, "LBLFLOAT_FACE", kit::kValorNumero)),
      LBLFLOAT_COMP(kit::valor(this, "LBLFLOAT_COMP", kit::kValorNumero)),
      LBLJUROS_MEDIO(kit::valor(this, "LBLJUROS_MEDIO", kit::kValorNumero)),
      LBLMAIORVENC(kit::valor(this, "LBLMAIORVENC", kit::kValorNumero)),
      LBLMENORVENC(kit::valor(this, "LBLMENORVENC", kit::kValorNumero)),
      FRADESPESA_APAGAR(kit::quadro(this, "FRADESPESA_APAGAR", QStringLiteral("COBRANÇA"))),
      GridDebito(ui::nomeado(new ui::Grade(this), "GridDebito")),
      LBLNR_DESPESA(kit::valor(this, "LBLNR_DESPESA", kit::kValorNumero)),
      LBLOPFI_Deb(kit::valor(this, "LBLOPFI_Deb", kit::kValorNumero)),
      LBLfOpfi_deb(kit::valor(this, "LBLfOpfi_deb", kit::kValorNumero)),
      LBLcCTA_Deb(kit::valor(this, "LBLcCTA_Deb", kit::kValorNumero)),
      FRARECEITA_ARECEBER(kit::quadro(this, "FRARECEITA_ARECEBER", QStringLiteral("COBRANÇA"))),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"))),
      CMBCCSP(kit::lista(this, "CMBCCSP")),
      LBLCENTRO_CUSTO(kit::valor(this, "LBLCENTRO_CUSTO", kit::kValorNumero)),
      LBLNOME_ARRECADACAO(kit::valor(this, "LBLNOME_ARRECADACAO", kit::kValorNumero)),
      LBLNOME_RECCOD(kit::valor(this, "LBLNOME_RECCOD", kit::kValorNumero)),
      BTADRECEITA(kit::botao(this, "BTADRECEITA", QStringLiteral("Lançar Receita"))),
      GRIDCREDITO(ui::nomeado(new ui::Grade(this), "GRIDCREDITO")),
      LBLNR_RECEITA(kit::valor(this, "LBLNR_RECEITA", kit::kValorNumero)),
      LBLMOEDA_ORIGINAL(kit::valor(this, "LBLMOEDA_ORIGINAL", kit::kValorNumero)),
      LBLCFMO(kit::valor(this, "LBLCFMO", kit::kValorNumero)),
      LBLvReceita(kit::valor(this, "LBLvReceita", kit::kValorNumero)),
      LBLOpfi_Cred(kit::valor(this, "LBLOpfi_Cred", kit::kValorNumero)),
      LBLfOpfi_Cred(kit::valor(this, "LBLfOpfi_Cred", kit::kValorNumero)),
      LBLcCTA_Cred(kit::valor(this, "LBLcCTA_Cred", kit::kValorNumero)),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS_TELA(kit::rotulo(this, "LBLMDADOS")),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      CMBJUSTIFICATIVA(kit::lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::texto(this, "TXTJUSTIFICATIVA")),
      LBLMSGESTORNO(kit::rotulo(this, "LBLMSGESTORNO")),
      CHKESTORNO(kit::marca(this, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"))),
      BtAbortar(kit::botao(this, "BtAbortar", QStringLiteral("ABORTAR"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BTENCERRAR(kit::botao(this, "BTENCERRAR", QStringLiteral("&Encerrar "))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BTMOEDA(kit::botao(this, "BTMOEDA", QStringLiteral("Moeda"))),
      BTDESCONTO(kit::botao(this, "BTDESCONTO", QStringLiteral("Desconto"))),
      BTFACTORYNG(kit::botao(this, "BTFACTORYNG", QStringLiteral("Factoryng"))),
      BTCONTA(kit::botao(this, "BTCONTA", QStringLiteral("Cta Cambio"))),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("Excel"))),
      BTIMPRIMIR(kit::botao(this, "BTIMPRIMIR", QStringLiteral("Imprimir"))),
      BTCOTACAO(kit::botao(this, "BTCOTACAO", QStringLiteral("COTAÇAO"))),
      BTESTORNAR(kit::botao(this, "BTESTORNAR", QStringLiteral("Estornar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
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
    move(0, 0);
    // The size is given in twips, 1440 to the inch, so 12000 by 9000 is a 4:3 window; the grid's
    // converter turns it into pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // An action made by addAction() has a caption but no object name, so each gets one here and
    // can be found by name like the other widgets.
    MNU_CADASTRO->setObjectName(QStringLiteral("MNU_CADASTRO"));
    MNU_PARAMETROS->setObjectName(QStringLiteral("MNU_PARAMETROS"));
    MNU_REPARO->setObjectName(QStringLiteral("MNU_REPARO"));
    MNU_REIMPRIMIR->setObjectName(QStringLiteral("MNU_REIMPRIMIR"));
    MNU_ESTORNAR->setObjectName(QStringLiteral("MNU_ESTORNAR"));
    // No screen stands behind the counterparty registry, its parameters or the repair.
    for (QAction *a : {MNU_CADASTRO, MNU_PARAMETROS, MNU_REPARO})
        a->setEnabled(false);
    // The context word is only stored so far. iniciar() copies it into LBLOUTROFORM and enters the
    // first mode, so a newly built screen needs that call before it is shown.
    montar();
    ligar();
}

// The tab widget itself is the record of which tabs show; no separate flag has to be kept in step.
// Qt answers false for an index that does not exist.
bool FINANCEIRO_FRMCAMBIO::abaVisivel(int aba) const
{
    return TABGERAL->isTabVisible(aba);
}

// Hiding a tab keeps its page and its index, so the aba constants stay valid whatever is hidden;
// removing it would shift the tabs after it. Hiding the current tab makes Qt move to another one,
// which is why the modes choose the current tab after setting visibility.
void FINANCEIRO_FRMCAMBIO::mostrarAba(int aba, bool visivel)
{
    TABGERAL->setTabVisible(aba, visivel);
}

// ---- Identity and modes -------------------------------------------------------------------------

void FINANCEIRO_FRMCAMBIO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // The word goes in before the restart, because identificar() derives the process, the
        // title and the step list from LBLOUTROFORM, not from contexto_.
        LBLOUTROFORM = contexto_;
        reiniciarEm(modo::INICIAR);
    });
}

void FINANCEIRO_FRMCAMBIO::IDENTIFICAR_FORMULARIO()
{
    // Logged under the redraw's tag: the registry knows the two by one number.
    guardar(ui::proc::INICIAR_TELA, QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] { identificar(); });
}

// Sets the process first, then what depends on it: the title, the selection name and the list of
// steps. For example, "DESCONTO" gives PRC_DESCONTO and the title "DESCONTO DE DUPLICATA/CHEQUE",
// while a word outside kContextos gives PRC_MANUTENCAO and "CMER-CAMBIO".
void FINANCEIRO_FRMCAMBIO::identificar()
{
    // Stays null when no row matches, and that null is what marks a maintenance context in the
    // rest of the method.
    const Contexto *c = nullptr;
    for (const Contexto &k : kContextos)
        if (LBLOUTROFORM == k.palavra)
            c = &k;
    // PRC is an optional, and this assignment gives it a value in both cases, so the dereferences
    // below it hold. They must not be moved above this line.
    PRC = c ? c->prc : PRC_MANUTENCAO;
    LBLMDADOS = c ? c->titulo.toString() : QStringLiteral("CMER-CAMBIO");
    LBLMDADOS_TELA->setText(LBLMDADOS);
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    const QString prc = QString::number(*PRC);
    // A known context lists the steps of its process number alone. The other branch passes the
    // context word as well, since several maintenance words share the one process number.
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
    // "Novo" stands for an operation that has no number yet. The member and its label are set
    // together, so the text shown and the text the code reads do not drift apart.
    LBLnTroca = QStringLiteral("Novo");
    LBLnTrocaTela->setText(LBLnTroca);
    LBLnBordero.clear();
    travarValoresOperacao(false);
    TXTNUMERO->clear();
    // ATUALIZAR_STATUS_ARVENTIS() writes this field in two modes and otherwise leaves it alone, so
    // a status from the previous operation would survive if it were not emptied here.
    LBLSPS_NEW.clear();
}

// Turns a chosen step into the mode the screen enters: 4110, 4111 and 4117 go straight to the
// factoring parameters, and any other step, such as 4118 or 4119, first asks for the operation or
// its filters.
QString FINANCEIRO_FRMCAMBIO::modoDoPasso(qint32 pse)
{
    // 4111 is also the loan screen's entry step; factoring's own entry step is 4117.
    return pse == 4110 || pse == 4111 || pse == 4117 ? modo::DESCONTAR.toString() : modo::INFORMAR.toString();
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_COMBO()
{
    // Fills the lists the current mode needs, so LBLPROCESSO and PRC must already be set, and PSE
    // too for the last case. Lists are cleared before they are filled because a mode can be
    // entered again on the same screen, and the items would otherwise pile up.
    if (LBLPROCESSO == modo::DESCONTAR) {
        CMBRAZAO_SOCIAL->clear();
        // The parties registered under the factoring type, as every party list.
        for (const db::ItemParte &p : ui::receber(db::partesDoTipo(QStringLiteral("FACTORYNG")), this))
            CMBRAZAO_SOCIAL->addItem(p.nome, p.CRS);
        // Qt selects the first item by itself when an empty combo receives one. Going back to -1
        // leaves the box blank, so the user has to choose a party instead of getting the first by
        // default.
        CMBRAZAO_SOCIAL->setCurrentIndex(-1);
        // Discount asks for the kinds under "D" and factoring for those under "F". Under any other
        // process this list is left as it was.
        if (PRC == PRC_DESCONTO || PRC == PRC_FACTORY) {
            CMBTIPO_CAMBIO->clear();
            for (const cambio::ItemLista &i : cambio::tiposCambio(PRC == PRC_DESCONTO ? QStringLiteral("D") : QStringLiteral("F")))
                CMBTIPO_CAMBIO->addItem(i.texto, i.codigo);
            CMBTIPO_CAMBIO->setCurrentIndex(-1);
        }
        // The items must be these same constants, because entradaTitulo() turns the text shown
        // back into a kind of interest when it prices a title. The monthly rate is preselected, so
        // pricing has a kind even if the user does not touch the list.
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
        // This companion field is emptied together with the list's selection, as LBLIDtOC and
        // LBLCE are below. Otherwise it would keep the value of an earlier choice while its box
        // shows nothing.
        LBLmDFat.reset();
        ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                         QStringLiteral("P_LR"), QStringLiteral("S"));
        // The panel is cleared after its type list is filled and before the default type is set,
        // so the clearing cannot undo the default.
        PAINEL->limpar();
        PAINEL->CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        // On a combo that is not editable, setCurrentText() changes nothing when no item matches.
        // The text is therefore read back, and the panel's handler runs only if "CLIENTE" really
        // is the type shown.
        if (PAINEL->CMBTIPORAZAO->currentText() == u"CLIENTE")
            PAINEL->CMBTIPORAZAO_Click();
        CMBTIPO_OC->clear();
        for (const cambio::ItemLista &i : cambio::tiposOrdem())
            CMBTIPO_OC->addItem(i.texto, i.codigo);
        CMBTIPO_OC->setCurrentIndex(-1);
        LBLIDtOC.reset();
        CMBEMPRESA->clear();
        // "TODAS" is added without a code, unlike the companies after it, so its item data is an
        // invalid QVariant. The box still opens blank because of the -1 below.
        CMBEMPRESA->addItem(QStringLiteral("TODAS"));
        for (const cambio::ItemLista &i : cambio::empresas())
            CMBEMPRESA->addItem(i.texto, i.codigo);
        CMBEMPRESA->setCurrentIndex(-1);
        LBLCE.reset();
        CMBOPCAO_PESQUISA->clear();
        CMBOPCAO_PESQUISA->addItems({QStringLiteral("TUDO"), QStringLiteral("VENCENDO"),
                                     QStringLiteral("VENCENDO + A VENCER"), QStringLiteral("A VENCER")});
        // The handler for this choice is not run here: MOSTRAR_OBJETOS() calls it in both modes
        // that load this list. The date filter below is different, and its handler is called
        // straight away.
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
    // The reasons are needed only when a stored operation is opened at step 4119.
    // MOSTRAR_OBJETOS() tests the same mode, process and step before it shows the reversal frame,
    // so a change to one condition has to be made in the other.
    if (LBLPROCESSO == modo::SEL && PRC == PRC_MANUTENCAO && PSE == 4119)
        carregarMotivos();
}

void FINANCEIRO_FRMCAMBIO::mostrarBotoes()
{
    // Starting from everything hidden means each mode below names only what it adds, and no button
    // is left over from the mode before. A new button whose visibility depends on the mode belongs
    // in this list too; BTADICIONAR and BTADRECEITA are not in it, so their state passes through
    // this method unchanged.
    for (QPushButton *b : {BtAbortar, BTSAIR, BTCANCELAR, BtConcluir, BTENCERRAR, BTPESQUISAR, BtConfirmar, BTMOEDA,
                           BTDESCONTO, BTFACTORYNG, BTCONTA, BTCANCELASEL, BTCANCELAR_TITULO, BTEXCEL, BTIMPRIMIR,
                           BTCOTACAO, BTESTORNAR, BTDESMARCAR})
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == modo::INICIAR) {
        BTSAIR->show();
        // Only the report context offers the buttons that lead to the other kinds of operation; in
        // the remaining contexts the opening face has just exit and help.
        if (PRC == PRC_RELATORIO)
            for (QPushButton *b : {BTMOEDA, BTDESCONTO, BTFACTORYNG, BTCONTA, BTCOTACAO})
                b->show();
    } else if (LBLPROCESSO == modo::CONCLUIR) {
        // While an operation is being concluded, the user can abort it or finish it. Exit and
        // cancel stay hidden in this mode.
        BtAbortar->show();
        BTENCERRAR->show();
    } else if (LBLPROCESSO == modo::SEL) {
        BTSAIR->show();
        BTCANCELAR->show();
        // Step 4118 reopens a stored operation to print it again, so the print button appears
        // under another caption.
        if (PSE == 4118) {
            BTIMPRIMIR->setText(QStringLiteral("Reimprimir"));
            BTIMPRIMIR->show();
        }
    } else if (LBLPROCESSO == modo::REMOVER_BORDERO) {
        for (QPushButton *b : {BTSAIR, BTCANCELAR, BTCANCELAR_TITULO, BTDESMARCAR})
            b->show();
    } else {
        // Covers the search, the factoring parameters and the adding of titles. The search button
        // stays hidden even there, until ATUALIZAR_PESQUISA() shows it.
        BTSAIR->show();
        BTCANCELAR->show();
    }
}

// The stamp reads user, date and time, as in "user - dd/MM/yyyy - HH:mm:ss". The date is the
// session's and the time comes from this machine's clock, so the two have different sources.
void FINANCEIRO_FRMCAMBIO::carimbar()
{
    LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + sessao().data.toString(u"dd/MM/yyyy")
                            + QStringLiteral(" - ") + QTime::currentTime().toString(u"HH:mm:ss"));
}

// Redraws the screen for the mode in LBLPROCESSO in three stages: buttons, then all optional tabs
// and frames hidden, then what the mode shows. It reads PRC and PSE as well, so all three must be
// set beforehand. Some modes also load grids or reset the operation's labels, so calling it again
// is more than a repaint.
void FINANCEIRO_FRMCAMBIO::MOSTRAR_OBJETOS()
{
    mostrarBotoes();
    FRAOPCAO->hide();
    LBLAJUDA->show();
    TABGERAL->show();
    // Both ends are included, so PESQUISA and INFORMACAO must remain the lowest and highest tab
    // numbers. A tab numbered outside them would stay visible from one mode to the next.
    for (int a = aba::PESQUISA; a <= aba::INFORMACAO; ++a)
        mostrarAba(a, false);
    for (QWidget *f : std::initializer_list<QWidget *>{FRAPESQUISA, FRACONTROLE, FRANOTAFISCAL_FATURA, FRARESULTADO,
                       FRARESULTADO_SEL, FRAFACTORY_PARAMETROS, FRAESTORNAR})
        f->hide();

    const QString m = LBLPROCESSO;
    // Shared by the two modes that build an operation: its number reads "Novo" until it has one of
    // its own, and the stamp is taken afresh each time either mode is entered.
    auto novaOperacao = [this] {
        LBLnCambio = QStringLiteral("Novo");
        LBLnCambioTela->setText(LBLnCambio);
        carimbar();
    };
    if (m == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE OPERAÇÃO"));
        // The caption has to be put back, because opening a stored operation at step 4119 renames
        // this same tab to "Estornar".
        TABGERAL->setTabText(aba::INFORMACAO, QStringLiteral("Informação"));
        mostrarAba(aba::INFORMACAO, true);
        FRAOPCAO->show();
        TABGERAL->setCurrentIndex(aba::INFORMACAO);
    } else if (m == modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE FILTRO PARA SELECIONAR OS TTULOS DA OPERAÇÃO"));
        mostrarAba(aba::PESQUISA, true);
        FRAPESQUISA->show();
        FRAOPCAO->show();
        // Maintenance finds one stored operation by its number; the other processes search for
        // titles and get the invoice filters instead.
        if (PRC == PRC_MANUTENCAO) {
            FRACONTROLE->show();
            LBLMSELECAO->setText(QStringLiteral("Nr.Cambio .:"));
            // The page comes to the front before the focus is given, so that the number box is on
            // the visible page when it receives it. The same call after the branch then changes
            // nothing here and serves the other processes.
            TABGERAL->setCurrentIndex(aba::PESQUISA);
            TXTNUMERO->setFocus(Qt::OtherFocusReason);
        } else {
            FRANOTAFISCAL_FATURA->show();
        }
        TABGERAL->setCurrentIndex(aba::PESQUISA);
        // The horizon reads "TUDO" again: its date frame shows, so no date filter
        // applies unseen. The search button waits for a filter to change.
        CMBOPCAO_PESQUISA_Click();
    } else if (m == modo::DESCONTAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE O FACTORYNG E OS PARAMETROS DA TROCA"));
        mostrarAba(aba::OPERACAO, true);
        // Unlike the frames hidden above, this one is only enabled or disabled, and a disabled
        // frame disables the controls inside it. It is open for input in this mode and locked
        // again as soon as titles are being added, concluded or viewed.
        FRAFACTORY->setEnabled(true);
        FRAOPCAO->show();
        novaOperacao();
        // The statistics of an operation shown before belong to it, not to the new one.
        for (QLabel *l : {LBLQtde_Titulo, LBLPrz_MEDIO, LBLFLOAT_MEDIO, LBLFLOAT_FACE, LBLFLOAT_COMP, LBLJUROS_MEDIO,
                          LBLMAIORVENC, LBLMENORVENC})
            l->clear();
        LBLIDtTxJuros.clear();
        LBLNR_DESPESA->clear();
        // Nor its revenue: the new operation posts its own.
        LBLNR_RECEITA->setText(QStringLiteral("Nova"));
        TABGERAL->setCurrentIndex(aba::OPERACAO);
    } else if (m == modo::AD_FATURA) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE AS FATURAS PARA TROCAR"));
        mostrarAba(aba::OPERACAO, true);
        FRAFACTORY->setEnabled(false);
        FRAFACTORY_PARAMETROS->show();
        // The operation and search tabs show side by side here, so the user can look for titles
        // without losing sight of the operation they go into. The invoice tab stays hidden at this
        // point.
        mostrarAba(aba::PESQUISA, true);
        FRAPESQUISA->show();
        FRANOTAFISCAL_FATURA->show();
        FRAOPCAO->show();
        novaOperacao();
        TABGERAL->setCurrentIndex(aba::PESQUISA);
        CMBOPCAO_PESQUISA_Click();
    } else if (m == modo::CONCLUIR || m == modo::SEL) {
        LBLAJUDA->setText(QStringLiteral("Verifique os Valores Da Operação se Estao Corretos ,Lance a Receita e Tecle "
                                         "Encerrar"));
        // Concluding and viewing share the same six tabs; they differ in whether the figures come
        // from the user's own work or are loaded again below.
        for (int a : {aba::TITULOS_SEL, aba::OPERACAO, aba::RESULTADO, aba::ESTATISTICAS, aba::DESPESA, aba::RECEITA})
            mostrarAba(a, true);
        FRAFACTORY->setEnabled(false);
        FRAFACTORY_PARAMETROS->show();
        FRAOPCAO->show();
        if (m == modo::CONCLUIR) {
            // The bordero stays as the user built it: a reload would put back the
            // computed costs over the ones typed on the result tab.
            carimbar();
            BtConcluir->hide();
            CARREGAR_GRIDDEBITO();
            padroesReceita();
            CARREGAR_GRIDCREDITO();
            // Read only after padroesReceita(), which keeps a numeric revenue and turns anything
            // else into "Nova". With a revenue numbered 152 the button is hidden, so a second one
            // is not offered for the same operation.
            BTADRECEITA->setVisible(LBLNR_RECEITA->text() == u"Nova");
            TABGERAL->setCurrentIndex(aba::RECEITA);
        } else {
            // The stored operation's titles, its payable's titles, invoices and bills, as the
            // document prints them.
            CARREGAR_GRIDBORDERO();
            CARREGAR_GRIDDEBITO();
            CARREGAR_GRIDCREDITO();
            CARREGAR_GRIDDUPLICATA();
            // The reversal tab is added to the tabs of a stored operation, but the operation tab
            // below is still the one that opens, so the user sees the operation before the
            // reversal.
            if (PRC == PRC_MANUTENCAO && PSE == 4119) {
                TABGERAL->setTabText(aba::INFORMACAO, QStringLiteral("Estornar"));
                mostrarAba(aba::INFORMACAO, true);
                FRAESTORNAR->show();
            }
            TABGERAL->setCurrentIndex(aba::OPERACAO);
        }
    } else if (m == modo::REMOVER_BORDERO) {
        // The only tab left is the invoice tab, showing the detail frame without the result list,
        // since the title to remove is already chosen.
        LBLAJUDA->setText(QStringLiteral("Tecle - para Remover a Fatura da Operação"));
        mostrarAba(aba::FATURAS, true);
        FRARESULTADO_SEL->show();
        FRAOPCAO->show();
        TABGERAL->setCurrentIndex(aba::FATURAS);
    }
    // Any other mode word has no face: everything stays hidden, the guidance as it was.
}

// The receivable's defaults when the operation is concluded: the net value in the
// company's currency, under the statistics of an exchange operation.
void FINANCEIRO_FRMCAMBIO::padroesReceita()
{
    // A revenue already posted for this operation stays its revenue.
    if (!db::chaveNumerica(LBLNR_RECEITA->text()))
        LBLNR_RECEITA->setText(QStringLiteral("Nova"));
    // Takes the text as shown, already formatted to two decimals by MOSTRAR_VALOR_OPERACAO(),
    // which also writes the same net value here whenever the totals are counted again.
    LBLvReceita->setText(LBLvLIQUIDO->text());
    LBLcMO = QStringLiteral("1");
    LBLCFMO->setText(QStringLiteral("1,00"));
    LBLMOEDA_ORIGINAL->setText(moedaPadrao_);
    // From here on, each code is kept in a member and only its name is shown. The name is looked
    // up by table, key column and name column: "979" is sought in CCSP of adm_estatistica and its
    // NOME_CCSP is displayed. Changing a code therefore needs no change to a caption.
    LBLCCSP = QStringLiteral("979");
    CMBCCSP->clear();
    // The first item added to an empty combo becomes the current one, so the name shows without
    // being selected. The box is then disabled, as this statistic is fixed and not a choice.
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

// Checks what the current mode requires and stops at the first thing missing, so the user is told
// one problem at a time. An empty result means the mode may go on; a filled one carries the
// control to return to.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCAMBIO::CONSISTE()
{
    const QString m = LBLPROCESSO;
    // Used where the failure has already been dealt with, so no second message is due. The control
    // passed is the one to focus; null leaves the focus where it is.
    auto ja = [](QWidget *w) { return std::optional(ui::Inconsistencia::jaMostrada(w)); };
    // A value or rate box as the check reads it.
    auto semSinal = [](const QLineEdit *caixa) { return QLabel(cambio_tela::valores::semNegativo(caixa->text())); };
    if (m == modo::SEL) {
        if (TXTNUMERO->text().trimmed().isEmpty())
            return ja(nullptr);
        // Pasted text that is no number names no operation (no key is 0): told as a
        // number not found.
        const qint64 nr = db::chaveNumerica(TXTNUMERO->text().trimmed()).value_or(0);
        if (!ui::aceitar(db::CONSISTIR_CAMBIO_EXISTE(0, nr), this))
            return ja(nullptr);
        // Stored only after the operation is known to exist, so a failed search leaves the
        // previous number in place. What is kept is the parsed number and not the typed text: "
        // 152 " becomes "152".
        LBLnCambio = QString::number(nr);
        return std::nullopt;
    }
    // The same checks run again when titles are added, because each title is priced with these
    // rates. They go in order: kind, date, interest rate, service rate. The IOF and ISS rates are
    // not required here.
    if (m == modo::DESCONTAR || m == modo::AD_FATURA) {
        // The kind shown and its code, both.
        const QLabel codigo(LBLIDtCambio);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_CAMBIO, codigo, QStringLiteral("Tipo de Operação")))
            return ja(CMBTIPO_CAMBIO);
        if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_OPER, QStringLiteral("Data da Operação")))
            return ja(MSKDT_OPER);
        // The keys let no sign in: a pasted negative rate is no rate, and is told missing.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(semSinal(TXTTxJr), QStringLiteral("Taxa de Juros Mensal Praticaa")))
            return ja(TXTTxJr);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(semSinal(TXTTxServ), QStringLiteral("Taxa de Serviço da Operação")))
            return ja(TXTTxServ);
    } else if (m == modo::AD_BORDERO) {
        // The title's figures are told, the focus stays where the user left it; a
        // pasted negative face or ad valorem is none.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(semSinal(TXTvFaceFatura), QStringLiteral("Valor de Face"))
            || !ui::CONSISTIR_CAMPO_OBRIGATORIO(*LBLvJurosFatura, QStringLiteral("Valor de Juros"))
            || !ui::CONSISTIR_CAMPO_OBRIGATORIO(semSinal(TXTvAdValorFATURA), QStringLiteral("Valor de ADVALOREM")))
            return ja(nullptr);
    } else if (m == modo::ENCERRAR) {
        // The operation closes only with its revenue posted.
        if (LBLNR_RECEITA->text() == u"Nova") {
            ui::MSG(QStringLiteral("Por Favor Lance a Receita da Operação !!!!"), QString(), this);
            // The revenue tab is made visible before it is selected, so the message leads straight
            // to the place where the revenue is posted.
            mostrarAba(aba::RECEITA, true);
            TABGERAL->setCurrentIndex(aba::RECEITA);
            return ja(nullptr);
        }
    } else if (m == modo::ESTORNAR) {
        // A missing reason comes first in the tab order; the focus is not moved.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"))) {
            ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
            return ja(nullptr);
        }
        // The check reads its text from a label, so the multi-line text is copied into a temporary
        // one. It has no parent and is never shown, and it is destroyed at the end of this block.
        const QLabel justificativa(TXTJUSTIFICATIVA->toPlainText());
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(justificativa, QStringLiteral("Justificativa do Estorno")))
            return ja(TXTJUSTIFICATIVA);
    }
    // Also reached by modes that have no branch above, such as INICIAR or INFORMAR: they have
    // nothing to check and pass.
    return std::nullopt;
}

void FINANCEIRO_FRMCAMBIO::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(QStringLiteral("F-0430-00008"), QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        // Closing the payable gives status 730 and closing the operation 999. In any other mode
        // the field keeps what it held, so the mode must be set before this is called.
        if (LBLPROCESSO == modo::FECHAR_DESPESA)
            LBLSPS_NEW = QStringLiteral("730");
        else if (LBLPROCESSO == modo::FECHAR_OPERACAO)
            LBLSPS_NEW = QStringLiteral("999");
    });
}

// ---- Small handlers ----------------------------------------------------------------------------

void FINANCEIRO_FRMCAMBIO::BtCancelar_Click()
{
    // LBLOUTROFORM is not touched, so the screen goes back to the start of the same context.
    // entrarContexto() is the variant that changes the context first.
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCAMBIO::BTAJUDA_Click()
{
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FINANCEIRO_FRMCAMBIO::entrarContexto(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCAMBIO::ATUALIZAR_PESQUISA()
{
    // A changed filter makes the titles already listed out of date. The invoice tab is hidden and
    // the search button offered, so the user has to search again before picking a title.
    BTPESQUISAR->show();
    mostrarAba(aba::FATURAS, false);
}

// Enter in the number box: the stored operation of that number, when it exists.
void FINANCEIRO_FRMCAMBIO::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().trimmed().isEmpty())
        return;
    // The mode is set before the check because CONSISTE() chooses its branch by it, and its SEL
    // branch also puts the number in LBLnCambio, which identifies the operation to open. A number
    // that fails the check does not redraw the screen.
    LBLPROCESSO = modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMCAMBIO::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the screen's background offers the menu, not a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint())) {
        // No tag of its own: trapped untagged.
        guardar(QString(), QStringLiteral("Form_MouseUp"),
                [this, e] { MENU_FACTORY->popup(e->globalPosition().toPoint()); });
        // The event ends here once the menu is up. popup() returns at once without waiting for a
        // choice, and it needs global coordinates, while the test above uses positions inside the
        // screen.
        return;
    }
    ui::Tela::mouseReleaseEvent(e);
}

void abrirFinanceiroFrmCambio(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                              QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCAMBIO(sessao, moedaPadrao, contexto, pai);
    // The screen deletes itself when it closes, so no caller has to free it and no pointer to it
    // should be kept past that moment.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Started before it is opened, so the context is identified and the first mode laid out by the
    // time the user sees the window.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
