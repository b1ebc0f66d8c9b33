// The order screen's controls and layout: the tab set with its pages, the action
// frame, the status frame and the buttons; the handlers' wiring.
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_acoes_extras.h"
#include "purchasing/occ/financeiro_frmordemdecompra_oac.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"

#include "core/db/configuracao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/superficie.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The screen's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// Configures the billing selector for the receivable side with the order screen's profile. It is a
// function so that the constructor's initialiser list can pass the finished configuration straight
// to OPFI, which is created there.
cadastros::ConfiguracaoSeletor seletorCobranca()
{
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Receita;
    c.perfil = cadastros::PerfilSeletor::CobrancaOcc;
    // Gives the operation list this screen's own name for it; the constructor later takes the same
    // list from OPFI->CMBOPFI into the CMBOPERACAO_FINANCEIRA member.
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    // The selector must not arrange its own lists: montarPaginaFinanceiro places them one by one
    // in the billing grid, and two of them go to a different frame.
    c.layoutProprio = false;
    return c;
}

// Clicking a label runs an action (the customer's name, the account's name).
class RotuloClicavel final : public QObject {
public:
    // The label is passed on as the QObject parent, so Qt deletes the filter together with the
    // label and callers may discard the pointer from new. The action must not be empty, since
    // calling an empty std::function throws.
    RotuloClicavel(QLabel *rotulo, std::function<void()> acao) : QObject(rotulo), acao_(std::move(acao))
    {
        rotulo->installEventFilter(this);
        rotulo->setCursor(Qt::PointingHandCursor);
    }
    // Sees the label's events before the label does. The action runs inside the filter, so it has
    // finished by the time the label handles the same release.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            acao_();
        // Returning false passes the event on to the label. These labels carry selectable text,
        // and swallowing the release here would leave the label's own mouse handling without its
        // end.
        return false;
    }

private:
    std::function<void()> acao_;
};

} // namespace

// Creates the controls first and arranges them afterwards. C++ initialises members in the order
// the class declares them, not the order written here, so PESQUISA must be declared before
// FRAOPCSTRAZAO and GRIDRAZAO, and OPFI before CMBTIPO_OPFI, CMBFORMA_OPFI and
// CMBOPERACAO_FINANCEIRA. Those are built from, or point into, the earlier object; in the other
// order they would read an uninitialised pointer.
FINANCEIRO_FRMORDEMDECOMPRA_OCC::FINANCEIRO_FRMORDEMDECOMPRA_OCC(const db::Sessao &sessao, const QString &contexto,
                                                                 QWidget *pai)
    : ui::Tela(u'F', 193, sessao, pai),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABDETALHE(nomeado(new QTabWidget(this), "TABDETALHE")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kCopiavel)),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS", kCopiavel)),
      LBLSTATUS_ARVENTIS(kit::rotulo(this, "LBLSTATUS_ARVENTIS", kCopiavel)),
      FRASTATUS_ARVENTIS(kit::quadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      CMBPARTN(kit::lista(this, "CMBPARTN")),
      FRADADOS_SEL(kit::quadro(this, "FRADADOS_SEL")),
      TXTOCC(kit::caixa(this, "TXTOCC")),
      CMBTIPOOC(kit::lista(this, "CMBTIPOOC")),
      TXTItemOC(kit::caixa(this, "TXTItemOC")),
      CMBCONTA(kit::lista(this, "CMBCONTA")),
      LBLMCCSP(kit::legenda(this, QStringLiteral("CONTA ESTATISTICA"), "LBLMCCSP", kCopiavel)),
      FRAEMISSAO(kit::quadro(this, "FRAEMISSAO")),
      CMBMODOOC(kit::lista(this, "CMBMODOOC")),
      CMBCOMPRADOR(kit::lista(this, "CMBCOMPRADOR")),
      MSKDATAOC(kit::caixaMascara(this, "MSKDATAOC")),
      MSKDATAVALIDADE(kit::caixaMascara(this, "MSKDATAVALIDADE")),
      CHKDIVERGE(kit::marca(this, "CHKDIVERGE", QStringLiteral("DIVERGENCIA"))),
      CMBDIVERGE(kit::lista(this, "CMBDIVERGE")),
      FRATRANSPORTE(kit::quadro(this, "FRATRANSPORTE", QStringLiteral("TRANSPORTE"))),
      CMBMODFRETE(kit::lista(this, "CMBMODFRETE")),
      LBLMFRETE(kit::legenda(this, QStringLiteral("FRETE"), "LBLMFRETE", kCopiavel)),
      CMBFRETE(kit::lista(this, "CMBFRETE")),
      LBLMTRANSPORTADORA(kit::legenda(this, QStringLiteral("TRANSPORTADORA.:"), "LBLMTRANSPORTADORA", kCopiavel)),
      LBLTRANSPORTADORA(kit::rotulo(this, "LBLTRANSPORTADORA", kCopiavel)),
      LBLSEGURADO(kit::rotulo(this, "LBLSEGURADO", kCopiavel)),
      LBLSEGURO(kit::rotulo(this, "LBLSEGURO", kCopiavel)),
      LBLFRETE(kit::rotulo(this, "LBLFRETE", kCopiavel)),
      LBLENTREGA(kit::rotulo(this, "LBLENTREGA", kCopiavel)),
      LBLVLTRANSPORTE(kit::rotulo(this, "LBLVLTRANSPORTE", kCopiavel)),
      FRADETALHE(kit::quadro(this, "FRADETALHE")),
      LBLTIPODECONTRATO(kit::rotulo(this, "LBLTIPODECONTRATO", kCopiavel)),
      LBLCONTRATO(kit::rotulo(this, "LBLCONTRATO", kCopiavel)),
      LBLNR_CTRATO(kit::rotulo(this, "LBLNR_CTRATO", kCopiavel)),
      LBLFCEMISSAO(kit::rotulo(this, "LBLFCEMISSAO", kCopiavel)),
      FRACADASTRO(kit::quadro(this, "FRACADASTRO")),
      LBLMCONTRATO(kit::legenda(this, QStringLiteral("CONTRATO"), "LBLMCONTRATO", kCopiavel)),
      CMBCONTRATO(kit::lista(this, "CMBCONTRATO")),
      FRAPRODUTO(kit::quadro(this, "FRAPRODUTO", QStringLiteral("PRODUTO"))),
      OPTBUSCA_CODIGO(kit::opcao(this, "OPTBUSCA_CODIGO", QStringLiteral("CODIGO"))),
      OPTBUSCA_NOME(kit::opcao(this, "OPTBUSCA_NOME", QStringLiteral("NOME DO PRODUTO"))),
      OPTBUSCA_PNCLIENTE(kit::opcao(this, "OPTBUSCA_PNCLIENTE", QStringLiteral("PN CLIENTE"))),
      FRATIPODEESTOQUE(kit::quadro(this, "FRATIPODEESTOQUE")),
      OPTTIPO_COMERCIO(kit::opcao(this, "OPTTIPO_COMERCIO", QStringLiteral("COMERCIO"))),
      OPTTIPO_SERVICO(kit::opcao(this, "OPTTIPO_SERVICO", QStringLiteral("SERVIÇO"))),
      LBLMCSTCODIGO(kit::legenda(
          this,
          QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"),
          "LBLMCSTCODIGO",
          kCopiavel)),
      LBLMCSTPNPRODUTO(kit::legenda(this, QStringLiteral("PRODUTO"), "LBLMCSTPNPRODUTO", kCopiavel)),
      TXTCODPECA(kit::caixa(this, "TXTCODPECA")),
      TXTPNCLIENTE(kit::caixa(this, "TXTPNCLIENTE")),
      BTCSTPRODUTO(kit::botao(this, "BTCSTPRODUTO")),
      FRAPRODUTO_SELECIONADO(kit::quadro(this, "FRAPRODUTO_SELECIONADO")),
      LBLCODIGO(kit::rotulo(this, "LBLCODIGO", kCopiavel)),
      LBLPNCLIENTE(kit::rotulo(this, "LBLPNCLIENTE", kCopiavel)),
      LBLPRODUTO(kit::rotulo(this, "LBLPRODUTO", kCopiavel)),
      BTAPAGADOR(kit::botao(this, "BTAPAGADOR")),
      FRAFAMILIA_PRODUTOS(kit::quadro(this, "FRAFAMILIA_PRODUTOS", QStringLiteral("FAMILIA DE PRODUTOS"))),
      CMBFAMILIA_PRODUTO(kit::lista(this, "CMBFAMILIA_PRODUTO")),
      LBLFAMILIA(kit::rotulo(this, "LBLFAMILIA", kCopiavel)),
      FRAQTDE(kit::quadro(this, "FRAQTDE", QStringLiteral("INFORME A QTDE"))),
      TXTQTDE(kit::caixa(this, "TXTQTDE")),
      FRAVALORES(kit::quadro(this, "FRAVALORES")),
      TXTvOC(kit::caixa(this, "TXTvOC")),
      TXTvSERV(kit::caixa(this, "TXTvSERV")),
      TXTvVDA(kit::caixa(this, "TXTvVDA")),
      LBLTIPOOC(kit::rotulo(this, "LBLTIPOOC", kCopiavel)),
      FRAORCA(kit::quadro(this, "FRAORCA", QStringLiteral("INFORME O VALOR DO ORÇAMENTO ( SURCHARGE )"))),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      TXTORDEMCPRA(kit::caixa(this, "TXTORDEMCPRA")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      CMBTIPO_OCC(kit::lista(this, "CMBTIPO_OCC")),
      FRAARQUIVO(kit::quadro(this, "FRAARQUIVO")),
      FRAPLANILHACLIENTE(kit::quadro(this, "FRAPLANILHACLIENTE")),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      FRAOPCSTRAZAO(new partes::OpcoesPesquisaPartes(PESQUISA, this)),
      GRIDRAZAO(PESQUISA->GRIDDADOS),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kCopiavel)),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL", kCopiavel)),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO", kCopiavel)),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO", kCopiavel)),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO", kCopiavel)),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO", kCopiavel)),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE", kCopiavel)),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO", kCopiavel)),
      LBLCEP(kit::rotulo(this, "LBLCEP", kCopiavel)),
      LBLddd(kit::rotulo(this, "LBLddd", kCopiavel)),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE", kCopiavel)),
      LBLEMAIL(kit::rotulo(this, "LBLEMAIL", kCopiavel)),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCopiavel)),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF", kCopiavel)),
      LBLIERG(kit::rotulo(this, "LBLIERG", kCopiavel)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCopiavel)),
      FRAPEDIDO_PRODUTOS(kit::quadro(this, "FRAPEDIDO_PRODUTOS")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(kit::rotulo(this, "LBLTOTALITEMS", kCopiavel)),
      LBLTOTALSUBITEMS(kit::rotulo(this, "LBLTOTALSUBITEMS", kCopiavel)),
      FRAFINANCEIRO_RECEITA(kit::quadro(this, "FRAFINANCEIRO_RECEITA", QStringLiteral("COBRANÇA"))),
      OPFI(nomeado(new cadastros::SeletorOperacao(seletorCobranca(), this), "OPFI")),
      CMBTIPO_OPFI(OPFI->CMBTIPO_OPFI),
      CMBFORMA_OPFI(OPFI->CMBFORMA_OPFI),
      CMBOPERACAO_FINANCEIRA(OPFI->CMBOPFI),
      FRAOPFI_VENCTO(kit::quadro(this, "FRAOPFI_VENCTO", QStringLiteral("----  DATA DE VENCIMENTO -----"))),
      MSKDT_VCTO(kit::caixaMascara(this, "MSKDT_VCTO")),
      FRAOPFI_PARCELA(kit::quadro(this, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"))),
      LBLTPAR(kit::rotulo(this, "LBLTPAR", kCopiavel)),
      FRACONCLUIR(kit::quadro(this, "FRACONCLUIR")),
      LBLvTotOC(kit::rotulo(this, "LBLvTotOC", kCopiavel)),
      LBLvTotVDA(kit::rotulo(this, "LBLvTotVDA", kCopiavel)),
      LBLvTotSERV(kit::rotulo(this, "LBLvTotSERV", kCopiavel)),
      LBLvTotORCA(kit::rotulo(this, "LBLvTotORCA", kCopiavel)),
      LBLvTotOUTROS(kit::rotulo(this, "LBLvTotOUTROS", kCopiavel)),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      CMBCTACORRENTE(kit::lista(this, "CMBCTACORRENTE")),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLFANTASIABCO(kit::rotulo(this, "LBLFANTASIABCO", kCopiavel)),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA", kCopiavel)),
      LBLNOMECTA_CORRENTE(kit::rotulo(this, "LBLNOMECTA_CORRENTE", kCopiavel)),
      FRABOLETO(kit::quadro(this, "FRABOLETO", QStringLiteral("BOLETO"))),
      CMBIMPRBOLETO(kit::lista(this, "CMBIMPRBOLETO")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtAbortar(kit::botao(this, "BtAbortar", QStringLiteral("ABORTAR"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Conclui&r"))),
      BTADICIONAR(kit::botao(this, "BTADICIONAR", QStringLiteral("Adicionar + ITEMS"))),
      BTIMPRIMIR(kit::botao(this, "BTIMPRIMIR", QStringLiteral("Im&primir"))),
      BTOC(kit::botao(this, "BTOC", QStringLiteral("OCC"))),
      BTOAC(kit::botao(this, "BTOAC", QStringLiteral("OAC"))),
      BTCTRL_VAL_OCC(kit::botao(this, "BTCTRL_VAL_OCC", QStringLiteral("Ctrl Validade OCC"))),
      BTCONSULTA(kit::botao(this, "BTCONSULTA", QStringLiteral("Consultar"))),
      BTRELATORIO(kit::botao(this, "BTRELATORIO", QStringLiteral("Relatorio"))),
      BTCARREGARRAZAO(kit::botao(this, "BTCARREGARRAZAO", QStringLiteral("Selecionar Razão"))),
      BTIMPORTAR(kit::botao(this, "BTIMPORTAR", QStringLiteral("&Importar"))),
      BTESTORNAR(kit::botao(this, "BTESTORNAR", QStringLiteral("Estornar"))),
      MNU_SISOC(nomeado(new QMenu(QStringLiteral("ORDEMDECOMPRA"), this), "MNU_SISOC")),
      contexto_(contexto)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("ORDEM DE COMPRA - OCC"));
    // This grid belongs to PESQUISA and GRIDRAZAO is a second pointer to it. Naming it here lets
    // it be found under the screen's name for it and keeps it distinct from the screen's other
    // grid, GRIDDADOS.
    GRIDRAZAO->setObjectName(QStringLiteral("GRIDRAZAO"));
    // The instalment and term lists are created by OPFI but move into the instalment frame, so
    // that showing or hiding FRAOPFI_PARCELA carries both with it. The parcelamentoVisivel handler
    // in ligar toggles just the frame.
    OPFI->CMBPARCELA->setParent(FRAOPFI_PARCELA);
    OPFI->CMBPRAZO_OPFI->setParent(FRAOPFI_PARCELA);
    // The layout comes before the wiring, so the starting values set in montarTela cannot trigger
    // the handlers connected in ligar.
    montarTela();
    ligar();
    // Comes last because it receives the whole screen by reference: by now the controls are laid
    // out, the menu entries exist under their names and the handlers are connected.
    extras_ = new AcoesExtrasOcc(*this);
}

FINANCEIRO_FRMORDEMDECOMPRA_OCC::~FINANCEIRO_FRMORDEMDECOMPRA_OCC()
{
    // The extra actions watch the number box and answer its signals: they go first,
    // then every control lets go of this screen, before its members do.
    delete extras_;
    // Leaves no dangling pointer behind for whatever still runs while the controls are being
    // detached.
    extras_ = nullptr;
    // Qt deletes the child controls in the base class destructor, after this class's own members
    // are gone. A control that still signalled then, for instance on losing the focus, would run a
    // handler on a half-destroyed screen.
    desligarControles();
}

// Sets the input rules, fills the frames, adds the tab pages and then stacks status frame, tabs
// and button row in the body. The menu and the locked buttons come at the end. It is meant to run
// once: a widget accepts a single layout, so a second run could not install its layouts on the
// same frames.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarTela()
{
    // Key rules: digits for the quantity, amounts with one comma, no comma or point
    // in the customer's order number.
    ui::filtros::somenteDigitos(TXTQTDE);
    // With digits alone and five places, the largest quantity that can be typed is 99999.
    TXTQTDE->setMaxLength(5);
    for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA}) {
        // The order, service and sale amounts share one key filter and one width constant, so a
        // change to either reaches the three boxes alike.
        ui::filtros::somenteValor(v);
        v->setMaxLength(ui::filtros::LARGURA_VALOR);
    }
    ui::filtros::semVirgulaPonto(TXTOCC);
    TXTOCC->setMaxLength(60);
    // Enter walks the header: order number, order date, validity.
    ui::filtros::enterExecuta(TXTOCC, [this] { MSKDATAOC->setFocus(); });
    // The chain started by the order number ends here, as the validity box gets no Enter action.
    // Moving the focus also makes the box being left lose it, so the leaving handlers connected in
    // ligar take part in this walk.
    ui::filtros::enterExecuta(MSKDATAOC, [this] { MSKDATAVALIDADE->setFocus(); });
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    ui::filtros::semVirgulaPonto(TXTPNCLIENTE);
    TXTCODPECA->setMaxLength(6);
    TXTPNCLIENTE->setMaxLength(25);
    ui::filtros::somenteDigitos(TXTItemOC);
    OPTBUSCA_CODIGO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    // Matches the unticked CHKDIVERGE at the start. From then on the box's toggled signal,
    // connected in ligar, keeps the list enabled exactly while the box is ticked; without this
    // line the two would disagree until the first click.
    CMBDIVERGE->setEnabled(false);

    // The action frame: the action list, the option and part-number lists, the help line.
    CMBOPCAO->hide();
    // A hidden widget takes no room in a Qt layout, so the row begins with PARTN for now. Keeping
    // the list in the row means that showing it later puts it at the left end without rebuilding
    // anything.
    linhaAcao()->addWidget(CMBOPCAO);
    linhaAcao()->addWidget(kit::legenda(this, QStringLiteral("PARTN")));
    linhaAcao()->addWidget(CMBPARTN);
    // The stretch factor of 1 gives the help line the width the lists leave over, and the word
    // wrap below lets a long text break instead of widening the window.
    linhaAcao()->addWidget(LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);

    auto *st = new QVBoxLayout(FRASTATUS_ARVENTIS);
    st->addWidget(LBLSTATUS_ARVENTIS);

    auto *info = new QVBoxLayout(FRADADOS);
    // font() returns a copy, so the changes take effect only when it is set back. The size is
    // relative to the label's current one: a 9-point font becomes 13 points.
    QFont f = LBLMDADOS->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    LBLMDADOS->setFont(f);
    info->addWidget(LBLMDADOS);
    // Neighbouring literals without a comma between them join into one, so this list yields six
    // lines, not eight: entries 2 and 6 are each written in two pieces. A comma added inside one
    // of them would split it into two labels.
    for (const char *linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"}) {
        auto *l = kit::legenda(FRADADOS, QString::fromUtf8(linha));
        // A label that does not wrap asks for the full width of its text; these sentences would
        // otherwise force a very wide page.
        l->setWordWrap(true);
        info->addWidget(l);
    }
    info->addStretch(1);

    // These three pages are created empty and handed to montarPaginasFuturas, which fills them.
    // The one called informacao becomes the Estornar tab.
    auto *pesquisa = new QWidget(this);
    auto *resultado = new QWidget(this);
    auto *informacao = new QWidget(this);
    // The order of the addTab calls fixes the tab indexes: OCC 0, Incluir Produto 1, Surcharge 2,
    // Razão Social 3, Produto(s) 4, Financeiro 5, Pesquisar 6, Resultado 7, Estornar 8. A tab
    // inserted in the middle shifts the index of those after it. The tab widget takes ownership of
    // the pages.
    TABGERAL->addTab(montarPaginaOcc(), QStringLiteral("OCC"));
    TABGERAL->addTab(montarPaginaItem(), QStringLiteral("Incluir Produto"));
    // This page holds just FRAORCA; montarPaginasFuturas disables that frame further down, so the
    // tab can be opened but its content cannot be used.
    auto *surcharge = new QWidget(this);
    (new QVBoxLayout(surcharge))->addWidget(FRAORCA);
    TABGERAL->addTab(surcharge, QStringLiteral("Surcharge"));
    TABGERAL->addTab(montarPaginaRazao(), QStringLiteral("Razão Social"));
    auto *produtos = new QWidget(this);
    auto *pp = new QVBoxLayout(FRAPEDIDO_PRODUTOS);
    // The stretch of 1 lets the product grid take the spare height, while the line with the item
    // and subitem counts stays at its natural height underneath.
    pp->addWidget(GRIDRELDADOS, 1);
    auto *contagem = new QHBoxLayout;
    contagem->addWidget(kit::legenda(FRAPEDIDO_PRODUTOS, QStringLiteral("ITEMS.:")));
    contagem->addWidget(LBLTOTALITEMS);
    contagem->addWidget(kit::legenda(FRAPEDIDO_PRODUTOS, QStringLiteral("SUBITEMS .:")));
    contagem->addWidget(LBLTOTALSUBITEMS);
    contagem->addStretch(1);
    pp->addLayout(contagem);
    (new QVBoxLayout(produtos))->addWidget(FRAPEDIDO_PRODUTOS);
    TABGERAL->addTab(produtos, QStringLiteral("Produto(s)"));
    TABGERAL->addTab(montarPaginaFinanceiro(), QStringLiteral("Financeiro"));
    // The return value is ignored on purpose: it is the same informacao pointer passed in, and it
    // is added as a tab a few lines below.
    montarPaginasFuturas(pesquisa, resultado, informacao);
    TABGERAL->addTab(pesquisa, QStringLiteral("Pesquisar"));
    TABGERAL->addTab(resultado, QStringLiteral("Resultado"));
    TABGERAL->addTab(informacao, QStringLiteral("Estornar"));

    // The order of the list is the order on screen from left to right. The finder, the eraser and
    // the customer selection button are not part of this row, because they sit inside their own
    // pages.
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTOC, BTOAC, BTCTRL_VAL_OCC, BTCONSULTA, BTRELATORIO, BTIMPORTAR, BTESTORNAR, BTIMPRIMIR,
                           BTADICIONAR, BtConfirmar, BtConcluir, BtAbortar, BtSalvar, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);
    // A stretch put in front of the buttons absorbs the free width and pushes the row to the right
    // edge. It goes in at index 0 because the buttons are already there.
    botoes->insertStretch(0, 1);

    auto *topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(FRASTATUS_ARVENTIS);
    // The local variable has the same name as the method that returns the body widget and hides it
    // from its own declaration onwards, so the call needs the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addLayout(topo);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // The object names, not the captions, identify the entries, so a caption can be reworded
    // freely. Entries must be added before the loop below, which disables those present at that
    // moment; one added after it would start enabled.
    MNU_SISOC->addAction(QStringLiteral("ESTORNO DE ORDEM DE COMPRAS -OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_ESTORNO"));
    MNU_SISOC->addAction(QStringLiteral("MANUTENÇÃO DE ORDEM DE COMPRAS OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_REPARO"));
    MNU_SISOC->addAction(QStringLiteral("REIMPRIMIR ORDEM DE COMPRAS OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_REIMPRESSAO"));
    BTOAC->setToolTip(QStringLiteral("Ordem de Autorização de Compra"));
    // The maintenance of a stored order: the extra actions enable the entries.
    for (QAction *a : MNU_SISOC->actions())
        a->setEnabled(false);
    // So does the import.
    for (QPushButton *b : {BTIMPORTAR, BTESTORNAR, BTIMPRIMIR})
        b->setEnabled(false);
    // The window of 12000 by 9000 twips; a page that needs more grows it when shown.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Builds the order header as a grid of six columns: captions and fields in rows 0 and 1, and the
// inner tabs TABDETALHE across the full width in row 2. The page is returned without a tab;
// montarTela adds it to TABGERAL.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaOcc()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(FRADADOS_SEL);
    g->addWidget(kit::legenda(FRADADOS_SEL, QStringLiteral("OCC")), 0, 0);
    g->addWidget(TXTOCC, 0, 1);
    g->addWidget(kit::legenda(FRADADOS_SEL, QStringLiteral("TIPO OC")), 0, 2);
    g->addWidget(CMBTIPOOC, 0, 3);
    g->addWidget(kit::legenda(FRADADOS_SEL, QStringLiteral("ITEM")), 0, 4);
    g->addWidget(TXTItemOC, 0, 5);
    g->addWidget(LBLMCCSP, 1, 0);
    // Spans one row and five columns, 1 to 5, so the account list ends level with the item box in
    // the row above.
    g->addWidget(CMBCONTA, 1, 1, 1, 5);

    auto *em = new QGridLayout(FRAEMISSAO);
    em->addWidget(kit::legenda(FRAEMISSAO, QStringLiteral("MODO OC")), 0, 0);
    em->addWidget(CMBMODOOC, 0, 1);
    em->addWidget(kit::legenda(FRAEMISSAO, QStringLiteral("COMPRADOR")), 0, 2);
    em->addWidget(CMBCOMPRADOR, 0, 3);
    em->addWidget(kit::legenda(FRAEMISSAO, QStringLiteral("DATA OC")), 1, 0);
    em->addWidget(MSKDATAOC, 1, 1);
    em->addWidget(kit::legenda(FRAEMISSAO, QStringLiteral("VALIDADE")), 1, 2);
    em->addWidget(MSKDATAVALIDADE, 1, 3);
    em->addWidget(CHKDIVERGE, 2, 0);
    // Columns 1 to 3: the divergence list sits beside its check box and fills the rest of the
    // four-column grid.
    em->addWidget(CMBDIVERGE, 2, 1, 1, 3);
    // Row 3 is empty and takes the spare height, which keeps the fields together at the top. The
    // stretch rows in the other grids of this screen do the same.
    em->setRowStretch(3, 1);

    auto *tr = new QGridLayout(FRATRANSPORTE);
    tr->addWidget(kit::legenda(FRATRANSPORTE, QStringLiteral("MODALIDADE")), 0, 0);
    tr->addWidget(CMBMODFRETE, 0, 1);
    tr->addWidget(LBLMFRETE, 0, 2);
    tr->addWidget(CMBFRETE, 0, 3);
    tr->addWidget(LBLMTRANSPORTADORA, 1, 0);
    tr->addWidget(LBLTRANSPORTADORA, 1, 1, 1, 3);
    // Counts the pairs placed so far. Two pairs fit in a row, starting at row 2 because rows 0 and
    // 1 are taken by the freight and carrier fields.
    int c = 0;
    for (auto [legenda, rot] : {std::pair{"SEGURADO", LBLSEGURADO}, std::pair{"SEGURO", LBLSEGURO},
                                std::pair{"FRETE", LBLFRETE}, std::pair{"ENTREGA", LBLENTREGA},
                                std::pair{"VL TOTAL DO  TRANSPORTE", LBLVLTRANSPORTE}}) {
        // Integer division picks the row and the remainder the column. For c = 0 the caption goes
        // to row 2, column 0; for c = 1 to row 2, column 2; for c = 4, the transport total, to row
        // 4, column 0. The value sits one column to the right of its caption.
        tr->addWidget(kit::legenda(FRATRANSPORTE, QString::fromUtf8(legenda)), 2 + c / 2, (c % 2) * 2);
        tr->addWidget(rot, 2 + c / 2, (c % 2) * 2 + 1);
        ++c;
    }
    tr->setRowStretch(6, 1);

    auto *dt = new QFormLayout(FRADETALHE);
    dt->addRow(QStringLiteral("TIPO CONTRATO"), LBLTIPODECONTRATO);
    dt->addRow(QStringLiteral("CONTRATO"), LBLCONTRATO);
    dt->addRow(QStringLiteral("NR.CTRATO"), LBLNR_CTRATO);
    dt->addRow(QStringLiteral("EMISSÃO"), LBLFCEMISSAO);

    // Wraps each of the three frames in a page of its own. The captions pass through fromUtf8
    // because they are plain char literals and one of them holds accented letters.
    for (auto [fra, legenda] : {std::pair{FRAEMISSAO, "Emissão"}, std::pair{FRATRANSPORTE, "Transporte"},
                                std::pair{FRADETALHE, "Contrato"}}) {
        auto *w = new QWidget(TABDETALHE);
        (new QVBoxLayout(w))->addWidget(fra);
        TABDETALHE->addTab(w, QString::fromUtf8(legenda));
    }
    // The inner tabs cover the six columns, and the row stretch that follows gives them the height
    // left over by the two header rows.
    g->addWidget(TABDETALHE, 2, 0, 1, 6);
    g->setRowStretch(2, 1);
    (new QVBoxLayout(pagina))->addWidget(FRADADOS_SEL);
    return pagina;
}

// Builds the page for adding an item, from top to bottom: contract, product search, chosen
// product, product family, then quantity beside the values. The inner frames are filled first and
// placed in FRACADASTRO at the end.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaItem()
{
    auto *pagina = new QWidget(this);
    // Qt makes radio buttons exclusive among those sharing a parent. Laying these two out in
    // FRATIPODEESTOQUE makes them its children, so choosing COMERCIO or SERVIÇO does not clear the
    // search option, whose three buttons end up under FRAPRODUTO. Dropping this frame would merge
    // both choices into one group.
    auto *tipo = new QHBoxLayout(FRATIPODEESTOQUE);
    tipo->addWidget(OPTTIPO_COMERCIO);
    tipo->addWidget(OPTTIPO_SERVICO);

    auto *p = new QGridLayout(FRAPRODUTO);
    auto *busca = new QHBoxLayout;
    busca->addWidget(OPTBUSCA_CODIGO);
    busca->addWidget(OPTBUSCA_NOME);
    busca->addWidget(OPTBUSCA_PNCLIENTE);
    busca->addWidget(FRATIPODEESTOQUE);
    busca->addStretch(1);
    // Until this call busca belongs to no widget. Nesting it in the grid is what makes FRAPRODUTO
    // the parent of the search options and of the stock type frame.
    p->addLayout(busca, 0, 0, 1, 3);
    p->addWidget(LBLMCSTCODIGO, 1, 0, 1, 3);
    p->addWidget(LBLMCSTPNPRODUTO, 2, 0);
    // The code box and the part number box share cell (2, 1), which lets one replace the other
    // without the layout moving. The grid does not choose between them, so code that changes the
    // search mode has to show one and hide the other.
    p->addWidget(TXTCODPECA, 2, 1);
    p->addWidget(TXTPNCLIENTE, 2, 1);
    p->addWidget(BTCSTPRODUTO, 2, 2);
    // The finder's button is a picture without caption.
    BTCSTPRODUTO->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // With a picture and no caption, a screen reader would have nothing to announce; the
    // accessible name supplies it. The eraser below gets one for the same reason.
    BTCSTPRODUTO->setAccessibleName(QStringLiteral("Localizar produto"));
    LBLMCSTCODIGO->setWordWrap(true);
    // One font serves both boxes, so the field looks the same whichever of the two occupies the
    // shared cell.
    QFont grande = TXTCODPECA->font();
    grande.setBold(true);
    grande.setPointSize(18);
    TXTCODPECA->setFont(grande);
    TXTPNCLIENTE->setFont(grande);
    TXTCODPECA->setAlignment(Qt::AlignCenter);
    TXTPNCLIENTE->setAlignment(Qt::AlignCenter);

    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("CODIGO")), 0, 0);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("PN CLIENTE")), 0, 1);
    sel->addWidget(kit::legenda(FRAPRODUTO_SELECIONADO, QStringLiteral("NOME DO PRODUTO")), 0, 2);
    sel->addWidget(LBLCODIGO, 1, 0);
    sel->addWidget(LBLPNCLIENTE, 1, 1);
    sel->addWidget(LBLPRODUTO, 1, 2);
    // The eraser is a picture without caption.
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    BTAPAGADOR->setAccessibleName(QStringLiteral("Apagar"));
    sel->addWidget(BTAPAGADOR, 1, 3);
    // Column 2 holds the product name, the longest of the three texts. It receives the extra
    // width, and the name wraps when that is still not enough.
    sel->setColumnStretch(2, 1);
    // Bold, at their design sizes; a typed search sizes the two long ones to their text.
    for (const auto &[rotulo, pontos] : {std::pair{LBLCODIGO, 18.0}, std::pair{LBLPNCLIENTE, 13.5},
                                         std::pair{LBLPRODUTO, 9.75}}) {
        QFont f = rotulo->font();
        f.setBold(true);
        // The sizes are fractional, 13.5 and 9.75 among them, so the floating-point setter is
        // needed; setPointSize takes whole points and would cut them to 13 and 9.
        f.setPointSizeF(pontos);
        rotulo->setFont(f);
    }
    LBLPRODUTO->setWordWrap(true);

    auto *fam = new QHBoxLayout(FRAFAMILIA_PRODUTOS);
    fam->addWidget(CMBFAMILIA_PRODUTO, 1);
    fam->addWidget(LBLFAMILIA);
    (new QHBoxLayout(FRAQTDE))->addWidget(TXTQTDE);

    // Captions in row 0, fields in row 1: three amounts to type and, in the last column, a label
    // that shows the order type and cannot be edited.
    auto *v = new QGridLayout(FRAVALORES);
    v->addWidget(kit::legenda(FRAVALORES, QStringLiteral("VL OC")), 0, 0);
    v->addWidget(kit::legenda(FRAVALORES, QStringLiteral("VL SERVICO")), 0, 1);
    v->addWidget(kit::legenda(FRAVALORES, QStringLiteral("VL VENDA")), 0, 2);
    v->addWidget(kit::legenda(FRAVALORES, QStringLiteral("TIPO DE ORDEM DE COMPRA")), 0, 3);
    v->addWidget(TXTvOC, 1, 0);
    v->addWidget(TXTvSERV, 1, 1);
    v->addWidget(TXTvVDA, 1, 2);
    v->addWidget(LBLTIPOOC, 1, 3);

    // A three-column grid. The product frames span the full width, while row 4 is shared: the
    // quantity takes column 0 and the values take columns 1 and 2.
    auto *cad = new QGridLayout(FRACADASTRO);
    cad->addWidget(LBLMCONTRATO, 0, 0);
    cad->addWidget(CMBCONTRATO, 0, 1, 1, 2);
    cad->addWidget(FRAPRODUTO, 1, 0, 1, 3);
    cad->addWidget(FRAPRODUTO_SELECIONADO, 2, 0, 1, 3);
    cad->addWidget(FRAFAMILIA_PRODUTOS, 3, 0, 1, 3);
    cad->addWidget(FRAQTDE, 4, 0);
    cad->addWidget(FRAVALORES, 4, 1, 1, 2);
    cad->setRowStretch(5, 1);
    (new QVBoxLayout(pagina))->addWidget(FRACADASTRO);
    return pagina;
}

// Builds the customer page: search options on top, the result list below them with the spare
// height, then the chosen customer's details and the button that confirms the selection.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaRazao()
{
    auto *pagina = new QWidget(this);
    auto *r = new QVBoxLayout(FRARAZAOSOCIAL);
    r->addWidget(FRAOPCSTRAZAO);
    r->addWidget(PESQUISA, 1);
    auto *dados = new QGridLayout;
    // The position of the next pair: l is the grid row and c the pair within it, from 0 to 2. The
    // lambda below captures both by reference and advances them with each call, so the order of
    // the calls is the reading order on screen.
    int l = 0, c = 0;
    // Places a caption and its value; a pair starts at grid column c * 2. With largura 2, RAZÃO
    // SOCIAL starts at column 0 and moves c to 2, so TIPO starts at column 4 of the same row; c
    // then reaches 3 and ENDEREÇO opens row 1. The wrap is tested after placing, so a pair of
    // width 2 must begin at c = 0 or 1, or it runs past the third pair.
    auto par = [&](const char *legenda, QLabel *rot, int largura = 1) {
        dados->addWidget(kit::legenda(FRARAZAOSOCIAL, QString::fromUtf8(legenda)), l, c * 2);
        dados->addWidget(rot, l, c * 2 + 1, 1, largura);
        c += largura;
        if (c >= 3) {
            c = 0;
            ++l;
        }
    };
    par("RAZÃO SOCIAL", LBLRAZAOSOCIAL, 2);
    par("TIPO", LBLTIPORAZAO);
    par("ENDEREÇO", LBLENDERECO);
    par("NUMERO", LBLNUMERO);
    par("COMPLEMENTO", LBLCOMPLEMENTO);
    par("BAIRRO", LBLBAIRRO);
    par("CIDADE", LBLCIDADE);
    par("UF", LBLUFDESTINO);
    par("CEP", LBLCEP);
    par("DDD", LBLddd);
    par("TELEFONE", LBLTELEFONE);
    par("E-MAIL", LBLEMAIL);
    par("CLASSE", LBLCLASSE);
    par("CNPJ/CPF", LBLCNPJCPF);
    par("IE/RG", LBLIERG);
    par("CONTATO", LBLCONTATO_PRINCIPAL);
    // The details grid has no parent widget until it is nested here; this call ties its labels to
    // FRARAZAOSOCIAL.
    r->addLayout(dados);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(BTCARREGARRAZAO);
    r->addLayout(b);
    QFont f = LBLRAZAOSOCIAL->font();
    f.setBold(true);
    LBLRAZAOSOCIAL->setFont(f);
    // The green bold name stands out as the chosen customer. The same label also answers clicks,
    // through the RotuloClicavel installed in ligar.
    LBLRAZAOSOCIAL->setStyleSheet(QStringLiteral("color: #008000"));
    (new QVBoxLayout(pagina))->addWidget(FRARAZAOSOCIAL);
    return pagina;
}

// Builds the billing page on a grid of three columns: captions in 0, lists in 1 and the order
// totals in 2. The three lists placed first belong to OPFI; this page merely decides where they
// appear.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaFinanceiro()
{
    auto *pagina = new QWidget(this);
    auto *cob = new QGridLayout(FRAFINANCEIRO_RECEITA);
    cob->addWidget(kit::legenda(FRAFINANCEIRO_RECEITA, QStringLiteral("TIPO")), 0, 0);
    cob->addWidget(CMBTIPO_OPFI, 0, 1);
    cob->addWidget(kit::legenda(FRAFINANCEIRO_RECEITA, QStringLiteral("FORMA")), 1, 0);
    cob->addWidget(CMBFORMA_OPFI, 1, 1);
    cob->addWidget(kit::legenda(FRAFINANCEIRO_RECEITA, QStringLiteral("OPERAÇÃO")), 2, 0);
    cob->addWidget(CMBOPERACAO_FINANCEIRA, 2, 1);
    (new QHBoxLayout(FRAOPFI_VENCTO))->addWidget(MSKDT_VCTO);
    // Uses the two lists that the constructor moved into this frame, with the instalment number
    // between them; the term list takes the spare width.
    auto *parc = new QHBoxLayout(FRAOPFI_PARCELA);
    parc->addWidget(OPFI->CMBPARCELA);
    parc->addWidget(kit::legenda(FRAOPFI_PARCELA, QStringLiteral("NR PARCELA .:")));
    parc->addWidget(LBLTPAR);
    parc->addWidget(OPFI->CMBPRAZO_OPFI, 1);
    // The due date and the instalments have a row each, but the parcelamentoVisivel handler shows
    // one and hides the other. A hidden frame takes no height, so the visible one appears to stand
    // in the same place.
    cob->addWidget(FRAOPFI_VENCTO, 3, 0, 1, 2);
    cob->addWidget(FRAOPFI_PARCELA, 4, 0, 1, 2);

    auto *tot = new QFormLayout(FRACONCLUIR);
    tot->addRow(QStringLiteral("VALOR OC"), LBLvTotOC);
    tot->addRow(QStringLiteral("VALOR VENDA"), LBLvTotVDA);
    tot->addRow(QStringLiteral("VALOR SERVIÇO"), LBLvTotSERV);
    tot->addRow(QStringLiteral("VALOR ORÇAMENTO"), LBLvTotORCA);
    tot->addRow(QStringLiteral("OUTROS VALORES"), LBLvTotOUTROS);
    // Spans rows 0 to 4 in column 2, so the totals stand beside the billing fields down to the
    // instalment frame.
    cob->addWidget(FRACONCLUIR, 0, 2, 5, 1);

    auto *mov = new QFormLayout(FRACONTA_MOVIMENTO);
    mov->addRow(QStringLiteral("TIPO .:"), CMBTIPO_CONTA);
    mov->addRow(QStringLiteral("CONTA .:"), CMBCTACORRENTE);
    auto *cor = new QFormLayout(FRACONTA_MOVIMENTO_CORRENTE);
    cor->addRow(QStringLiteral("BANCO"), LBLFANTASIABCO);
    cor->addRow(QStringLiteral("AGENCIA"), LBLAGENCIA);
    cor->addRow(QStringLiteral("CONTA CORRENTE"), LBLNOMECTA_CORRENTE);
    for (QLabel *l : {LBLFANTASIABCO, LBLAGENCIA, LBLNOMECTA_CORRENTE})
        l->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
    (new QHBoxLayout(FRABOLETO))->addWidget(CMBIMPRBOLETO);
    // The frame for choosing an account and the frame showing the chosen one share the same cells,
    // row 5, columns 0 and 1. They would overlap if both were visible, so showing one must go with
    // hiding the other.
    cob->addWidget(FRACONTA_MOVIMENTO, 5, 0, 1, 2);
    cob->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 5, 0, 1, 2);
    cob->addWidget(FRABOLETO, 5, 2);
    cob->setRowStretch(6, 1);
    cob->setColumnStretch(1, 1);
    (new QVBoxLayout(pagina))->addWidget(FRAFINANCEIRO_RECEITA);
    return pagina;
}

// Fills the three pages passed in rather than creating them, and returns the last one. The caller
// keeps the three pointers and adds them as tabs itself.
QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginasFuturas(QWidget *pesquisa, QWidget *resultado,
                                                               QWidget *informacao)
{
    // The stored-order search, the import, the surcharge and the reversal are laid
    // out and named, and stay locked until their work is built.
    // The stored-order search stands in its own frame inside the search frame.
    auto *fraOcc = kit::quadro(FRAPESQUISA, "FRAOCC", QStringLiteral("Ordem de Compra"));
    (new QVBoxLayout(FRAPESQUISA))->addWidget(fraOcc);
    // Binds the search fields to the inner frame, and so to FRAPESQUISA above it. Disabling
    // FRAPESQUISA below therefore disables them too, without naming them.
    auto *ps = new QFormLayout(fraOcc);
    ps->addRow(QStringLiteral("OCC:"), TXTORDEMCPRA);
    ps->addRow(QStringLiteral("TIPO DE OCC .:"), CMBTIPO_OCC);
    ps->addRow(QStringLiteral("OS"), TXTNUMERO);
    auto *vp = new QVBoxLayout(pesquisa);
    vp->addWidget(FRAARQUIVO);
    vp->addWidget(FRAPESQUISA);
    vp->addStretch(1);
    // A disabled parent keeps its children disabled in Qt, whatever their own setting, so
    // unlocking a function means enabling its frame and not the fields in it. FRARESULTADO and
    // FRADADOS are not in the list and stay usable. The casts give the elements a single type: the
    // braced list is deduced from its elements, not from the loop variable.
    for (QWidget *w : {static_cast<QWidget *>(FRAPESQUISA), static_cast<QWidget *>(FRAARQUIVO),
                       static_cast<QWidget *>(FRAPLANILHACLIENTE), static_cast<QWidget *>(FRAESTORNAR),
                       static_cast<QWidget *>(FRAORCA)})
        w->setEnabled(false);

    (new QVBoxLayout(FRARESULTADO))->addWidget(GRIDDADOS);
    // The result grid takes the height and the client spreadsheet frame goes underneath. The
    // reversal page below is arranged likewise, with the information frame above the
    // justification.
    auto *vr = new QVBoxLayout(resultado);
    vr->addWidget(FRARESULTADO, 1);
    vr->addWidget(FRAPLANILHACLIENTE);
    auto *vi = new QVBoxLayout(informacao);
    vi->addWidget(FRADADOS, 1);
    vi->addWidget(FRAESTORNAR);
    return informacao;
}

// Connects a button to a method without arguments and runs it through guardarEm under the given
// tag and name. For BTSAIR, a click calls guardarEm with ui::proc::BTSAIR_Click and
// "BtSair_Click", which receives a function that calls BTSAIR_Click on this screen.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ligarBotao(QPushButton *b, const ui::Etiqueta &etiqueta, const char *nome,
                                                 void (FINANCEIRO_FRMORDEMDECOMPRA_OCC::*f)())
{
    const QString n = QString::fromLatin1(nome);
    // The tag, name and method pointer are captured by value because the connection outlives this
    // call; references to the parameters would dangle by the first click.
    connect(b, &QPushButton::clicked, this, [this, etiqueta, n, f] { guardarEm(etiqueta, n, [this, f] { (this->*f)(); }); });
}

// Connects the controls to their handlers, nearly always through a guard that takes a tag and a
// procedure name. It must run once: Qt does not recognise repeated lambda connections as equal, so
// a second run would make a click execute its handler twice.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ligar()
{
    using T = FINANCEIRO_FRMORDEMDECOMPRA_OCC;
    // The text is the name handed to the guard and is independent of the C++ method, as the
    // differing letter case here shows. Renaming a method does not change it, and editing the text
    // changes what gets recorded.
    ligarBotao(BTSAIR, ui::proc::BTSAIR_Click, "BtSair_Click", &T::BTSAIR_Click);
    ligarBotao(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", &T::BtCancelar_Click);
    ligarBotao(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click", &T::BtSalvar_Click);
    // The item's Confirmar, Concluir and ABORTAR have no tag of their own.
    const ui::Etiqueta semEtiqueta = ui::Etiqueta::anonima();
    ligarBotao(BtConfirmar, semEtiqueta, "BtConfirmar_Click", &T::BtConfirmar_Click);
    ligarBotao(BtConcluir, semEtiqueta, "BtConcluir_Click", &T::BtConcluir_Click);
    ligarBotao(BtAbortar, semEtiqueta, "BtAbortar_Click", &T::BtAbortar_Click);
    ligarBotao(BTADICIONAR, 44, "BTADICIONAR_Click", &T::BTADICIONAR_Click);
    ligarBotao(BTCARREGARRAZAO, 85, "BTCARREGARRAZAO_Click", &T::BTCARREGARRAZAO_Click);
    ligarBotao(BTAPAGADOR, 99, "BTAPAGADOR_Click", &T::BTAPAGADOR_Click);
    ligarBotao(BTCSTPRODUTO, 89, "BTCSTPRODUTO_Click", &T::BTCSTPRODUTO_Click);
    // Clicking the search hint empties the product code box; the part number box keeps its text.
    aoRotulo(LBLMCSTCODIGO, QStringLiteral("F-0193-00090"), QStringLiteral("LBLMCSTCODIGO_Click"),
             [this] { TXTCODPECA->clear(); });
    // Translates the chosen order type into its code: the text is looked up in column TIPO_OC of
    // FIN_OCC_IDTIPO, and the IDtOCC found is kept as text in LBLIDtOCC. An empty text skips the
    // lookup, and the previous code stays.
    aoEscolher(CMBTIPO_OCC, QStringLiteral("F-0237-00583"), QStringLiteral("CMBTIPO_OCCC_Click "), [this] {
        if (!CMBTIPO_OCC->currentText().isEmpty())
            LBLIDtOCC = QString::number(db::OBTER_CODIGO(CMBTIPO_OCC->currentText(), QStringLiteral("FIN_OCC_IDTIPO"),
                                                         QStringLiteral("TIPO_OC"), QStringLiteral("IDtOCC")));
    });
    // The viewer and the OAC screen find what they show by themselves: nothing is handed over.
    connect(BTOC, &QPushButton::clicked, this, [this] {
        guardar(49, QStringLiteral("BTOC_Click"), [this] { abrirFinanceiroFrmOrdemDeCompraOccDetalheOc(sessao(), this); });
    });
    connect(BTOAC, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F237021"), QStringLiteral("BTOAC_Click "),
                [this] { abrirFinanceiroFrmOrdemDeCompraOac(sessao(), this); });
    });
    connect(BTCTRL_VAL_OCC, &QPushButton::clicked, this, [this] {
        // This tag is the same one used for BTOAC and for the account name label; the procedure
        // name is what tells the three apart in a record.
        guardar(QStringLiteral("F237021"), QStringLiteral("BTCTRL_VAL_OCC_Click "), [this] { BTCTRL_VAL_OCC_Click(); });
    });
    // The query and report screen opens in the mode its button names.
    connect(BTCONSULTA, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0193-00048"), QStringLiteral("BTCONSULTA_Click"), [this] {
            // Both buttons open the same screen, and the text passed here is the sole difference
            // between the two calls. It selects the mode, so it is a value to keep exact and not a
            // caption.
            abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(sessao(), QStringLiteral("CONSULTAR OCC"), this);
        });
    });
    connect(BTRELATORIO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0193-00050"), QStringLiteral("BTRELATORIO_Click"), [this] {
            abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(sessao(), QStringLiteral("RELATORIO OCC"), this);
        });
    });

    // The customer finder.
    PESQUISA->vincular(this, {.carregar = 68, .ajustar = 67, .escolher = 77, .teclaPesquisa = 65,
                              .mudancaPesquisa = 63, .opcaoFim = 86, .opcaoQualquerParte = 87, .opcaoComeco = 88,
                              .alternar = 84, .limpar = 66, .nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_Click")});
    // Gives the shared option panel the numbers its handlers use on this screen. Designated
    // initialisers must follow the declaration order of the structure's fields, so they cannot be
    // rearranged freely. The number 77, given to the search's pick just above, is used again in
    // the rename below; the two must change together.
    FRAOPCSTRAZAO->vincular(this, {.opcaoDocumento = 70, .opcaoNome = 71, .opcaoFone = 72, .selecionar = 73,
                                   .tipoDocumento = 74, .tipoFone = 75, .consisteCadastro = 80, .teclaDocumento = 79,
                                   .teclaFone = 81, .teclaCpf = 82, .teclaCnpj = 83});
    // The pick is recorded under the list's own name, not the shared search's.
    renomearProcedimento(77, etiqueta(77), QStringLiteral("GRIDRAZAO_Click"));
    // Points the shared search at the customer register; the same component can serve other kinds
    // of party.
    PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
    // The finder lists every matching customer: no row cap.
    PESQUISA->definirLimite(0);
    // The match options only set the match for the next search.
    PESQUISA->definirPesquisaNaOpcao(false);
    // Called without a guard at this point, unlike the neighbouring handlers, because the pick's
    // number was already handed to PESQUISA through vincular.
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDRAZAO_Click(p); });
    connect(FRAOPCSTRAZAO, &partes::OpcoesPesquisaPartes::limparParte, this,
            [this] { guardar(76, QStringLiteral("LIMPAR_CLIENTE"), [this] { LIMPAR_CLIENTE(); }); });
    // The filter is owned by the label, so its pointer is not kept. The state is tested at the
    // time of the click and before the guard: outside the states SELECIONANDO_RAZAO and CADASTRAR
    // the click does nothing at all.
    new RotuloClicavel(LBLRAZAOSOCIAL, [this] {
        if (LBLPROCESSO == SELECIONANDO_RAZAO || LBLPROCESSO == CADASTRAR)
            guardar(64, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });
    });
    new RotuloClicavel(LBLNOMECTA_CORRENTE, [this] {
        guardar(QStringLiteral("F237021"), QStringLiteral("LBLNOMECTA_CORRENTE_Click "),
                [this] { LBLNOMECTA_CORRENTE_Click(); });
    });

    // Contracts.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // or resetting a list in code does not run these handlers. It also fires when the entry
    // already selected is picked again, so a handler must tolerate a repeated value.
    connect(CMBCONTRATO, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CMBCONTRATO_Click"), [this] { CMBCONTRATO_Click(); }); });

    // Header.
    // Leaving the box for another control; another window or a list taking the
    // focus is no leaving.
    aoSair(TXTOCC, 34, QStringLiteral("TXTOCC_LostFocus"), [this] { TXTOCC_LostFocus(); });
    connect(CMBCOMPRADOR, &QComboBox::activated, this,
            [this] { guardar(25, QStringLiteral("CMBCOMPRADOR_Click "), [this] { CMBCOMPRADOR_Click(); }); });
    connect(CMBMODOOC, &QComboBox::activated, this, [this] { modoEscolhidoGuardado(); });
    connect(CMBCONTA, &QComboBox::activated, this,
            [this] { guardar(55, QStringLiteral("CMBCONTA_Click"), [this] { CMBCONTA_Click(); }); });
    connect(CMBMODFRETE, &QComboBox::activated, this,
            [this] { guardar(59, QStringLiteral("CMBMODFRETE_Click"), [this] { CMBMODFRETE_Click(); }); });
    connect(CMBFRETE, &QComboBox::activated, this,
            [this] { guardar(3, QStringLiteral("CmbFrete_Click"), [this] { CMBFRETE_Click(); }); });
    connect(CMBCTACORRENTE, &QComboBox::activated, this,
            [this] { guardar(53, QStringLiteral("CMBCTACORRENTE_Click"), [this] { CMBCTACORRENTE_Click(); }); });
    // Connects the two controls directly. Unticking disables the list but leaves its selection as
    // it was, so ticking again brings back the same choice.
    connect(CHKDIVERGE, &QCheckBox::toggled, CMBDIVERGE, &QWidget::setEnabled);
    // Lets OPFI run its own steps under this screen's guards. It passes the stage and the work to
    // do, and the switch wraps that work in the matching number and name: for E::Parcela it runs
    // under 104 as CMBPARCELA_Click.
    OPFI->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        // The work is executed solely through these cases. A stage added to Etapa without a case
        // here would be skipped silently, since nothing calls corpo after the switch.
        switch (etapa) {
        case E::Tipo: guardar(4, QStringLiteral("CMBTIPO_OPFI_Click"), corpo); break;
        case E::Forma: guardar(102, QStringLiteral("CMBFORMA_OPFI_Click"), corpo); break;
        case E::Operacao: guardar(5, QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), corpo); break;
        case E::Parcela: guardar(104, QStringLiteral("CMBPARCELA_Click"), corpo); break;
        case E::Prazo: guardar(103, QStringLiteral("CMBPRAZO_OPFI_Click "), corpo); break;
        }
    });
    // The codes follow every change of the chain; the reactions follow the user's picks.
    connect(OPFI, &cadastros::SeletorOperacao::escolhaMudou, this, [this] { codigosDaCobranca(); });
    // Runs inside the type's own pick, under its guard.
    connect(OPFI, &cadastros::SeletorOperacao::tipoEscolhido, this, [this](qint32 t) { tipoDeCobranca(t); });
    // This is the screen's own reaction to the form, separate from OPFI's Forma step. Both use
    // number 102 and the same name, so a record does not tell which of the two was running.
    connect(CMBFORMA_OPFI, &QComboBox::activated, this,
            [this] { guardar(102, QStringLiteral("CMBFORMA_OPFI_Click"), [this] { formaDeCobranca(); }); });
    // The operation code is copied into the inner function. The number and name match the Operacao
    // stage above, as this reaction belongs to the same pick.
    connect(OPFI, &cadastros::SeletorOperacao::operacaoEscolhida, this, [this](qint32 op) {
        guardar(5, QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), [this, op] { operacaoEscolhida(op); });
    });
    aoSair(MSKDT_VCTO, QStringLiteral("F-0193-00027"), QStringLiteral("MSKDT_VCTO_LostFocus"),
           [this] { MSKDT_VCTO_LostFocus(); });
    // The order date and the validity share one handler that receives the box to check; only the
    // tag and name differ. The due date above has a handler of its own.
    aoSair(MSKDATAOC, QStringLiteral("F-0193-00022"), QStringLiteral("MSKDATAOC_LostFocus"),
           [this] { dataAoSair(MSKDATAOC); });
    aoSair(MSKDATAVALIDADE, QStringLiteral("F-0193-00024"), QStringLiteral("MSKDATAVALIDADE_LostFocus"),
           [this] { dataAoSair(MSKDATAVALIDADE); });
    connect(OPFI, &cadastros::SeletorOperacao::parcelamentoVisivel, this, [this](bool v) {
        // The two frames take opposite values, so exactly one of them is set visible: with v true
        // the instalments replace the due date, with v false the due date returns.
        FRAOPFI_PARCELA->setVisible(v);
        FRAOPFI_VENCTO->setVisible(!v);
    });

    // Items.
    for (QRadioButton *o : {OPTBUSCA_CODIGO, OPTBUSCA_NOME, OPTBUSCA_PNCLIENTE})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            // Picks the number from the button: 94 for the code, 95 for the name, and 96 for the
            // remaining one, the client's part number. The recorded name comes from the object
            // name, for example OPTBUSCA_NOME_Click, so renaming a button changes it. Using
            // clicked instead of toggled keeps the button that loses its mark from running the
            // handler as well.
            guardar(o == OPTBUSCA_CODIGO ? 94 : o == OPTBUSCA_NOME ? 95 : 96, o->objectName() + QStringLiteral("_Click"),
                    [this, o] { OPTBUSCA_Click(o); });
        });
    // Both stock types share one handler, told apart by its argument: false for COMERCIO, true for
    // SERVIÇO.
    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this,
            [this] { guardar(97, QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] { OPTTIPO_Click(false); }); });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this,
            [this] { guardar(98, QStringLiteral("OPTTIPO_SERVICO_Click"), [this] { OPTTIPO_Click(true); }); });
    // The search has a handler of its own: a failure in it is recorded under its
    // own tag, whichever box's Enter ran it.
    const auto buscarProdutoDigitado = [this] {
        guardar(93, QStringLiteral("EXIBIR_TELA_PRODUTO"), [this] { EXIBIR_TELA_PRODUTO(); });
    };
    // Two guards nest here: 91 for the key press and, inside the search function, 93 for the
    // search itself. The search function is captured by copy because it is a local of ligar, which
    // has returned long before Enter is pressed.
    ui::filtros::enterExecuta(TXTCODPECA, [this, buscarProdutoDigitado] {
        guardar(91, QStringLiteral("TXTCODPECA_KeyPress"), buscarProdutoDigitado);
    });
    ui::filtros::enterExecuta(TXTPNCLIENTE, [this, buscarProdutoDigitado] {
        guardar(92, QStringLiteral("TXTPNCLIENTE_KeyPress"), buscarProdutoDigitado);
    });
    ui::filtros::enterExecuta(TXTvOC, [this] { guardar(36, QStringLiteral("TXTvOC_KeyPress"), [this] { TXTvOC_Enter(); }); });
    // Enter on the service value just moves on to the sale value, whereas Enter on the order
    // value, above, is left to TXTvOC_Enter to decide.
    ui::filtros::enterExecuta(TXTvSERV, [this] {
        guardar(37, QStringLiteral("TXTvSERV_KeyPress"), [this] { TXTvVDA->setFocus(); });
    });
    connect(CMBFAMILIA_PRODUTO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F359056"), QStringLiteral("CMBFAMILIA_PRODUTO_Click"),
                [this] { CMBFAMILIA_PRODUTO_Click(); });
    });
}

// Opens the order menu on a right click. Qt passes a mouse event that a child ignores up to its
// parent, so a click on a label or frame can arrive here too; that is why the position is checked
// against the screen's bare surface. The check uses the position within this widget, while the
// menu needs the global one. popup returns at once, without waiting for a choice.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the screen's own surface offers the menu, not a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_SISOC->popup(e->globalPosition().toPoint());
    // Runs in both cases, whether or not the menu was opened, so the base class keeps its normal
    // handling of the release.
    ui::Tela::mouseReleaseEvent(e);
}

} // namespace arv::compras
