// The order screen's controls and layout: the tab set with its pages, the action
// frame, the status frame and the buttons; the handlers' wiring.
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/occ/occ_acoes_extras.h"
#include "purchasing/occ/financeiro_frmordemdecompra_oac.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ_detalheoc.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;

namespace {

QLabel *rotulo(QWidget *pai, const char *nome, const char *texto = "")
{
    auto *l = nomeado(new QLabel(QString::fromUtf8(texto), pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = nomeado(new QPushButton(QString::fromUtf8(legenda), pai), nome);
    b->setAutoDefault(false);
    return b;
}

QComboBox *lista(QWidget *pai, const char *nome)
{
    return nomeado(new QComboBox(pai), nome);
}

QGroupBox *quadro(QWidget *pai, const char *nome, const char *titulo = "")
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo), pai), nome);
}

QLineEdit *caixa(QWidget *pai, const char *nome)
{
    return nomeado(new QLineEdit(pai), nome);
}

cadastros::ConfiguracaoSeletor seletorCobranca()
{
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Receita;
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    c.layoutProprio = false;
    return c;
}

// Clicking a label runs an action (the customer's name, the account's name).
class RotuloClicavel final : public QObject {
public:
    RotuloClicavel(QLabel *rotulo, std::function<void()> acao) : QObject(rotulo), acao_(std::move(acao))
    {
        rotulo->installEventFilter(this);
        rotulo->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            acao_();
        return false;
    }

private:
    std::function<void()> acao_;
};

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OCC::FINANCEIRO_FRMORDEMDECOMPRA_OCC(const db::Sessao &sessao, const QString &contexto,
                                                                 QWidget *pai)
    : ui::Tela(u'F', 193, sessao, pai),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABDETALHE(nomeado(new QTabWidget(this), "TABDETALHE")),
      LBLAJUDA(rotulo(this, "LBLAJUDA")),
      LBLMDADOS(rotulo(this, "LBLMDADOS")),
      LBLSTATUS_ARVENTIS(rotulo(this, "LBLSTATUS_ARVENTIS")),
      FRASTATUS_ARVENTIS(quadro(this, "FRASTATUS_ARVENTIS", "SPS-STATUS DO PROCESSO ARVENTIS")),
      CMBOPCAO(lista(this, "CMBOPCAO")),
      CMBPARTN(lista(this, "CMBPARTN")),
      FRADADOS_SEL(quadro(this, "FRADADOS_SEL")),
      TXTOCC(caixa(this, "TXTOCC")),
      CMBTIPOOC(lista(this, "CMBTIPOOC")),
      TXTItemOC(caixa(this, "TXTItemOC")),
      CMBCONTA(lista(this, "CMBCONTA")),
      LBLMCCSP(rotulo(this, "LBLMCCSP", "CONTA ESTATISTICA")),
      FRAEMISSAO(quadro(this, "FRAEMISSAO")),
      CMBMODOOC(lista(this, "CMBMODOOC")),
      CMBCOMPRADOR(lista(this, "CMBCOMPRADOR")),
      MSKDATAOC(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDATAOC")),
      MSKDATAVALIDADE(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDATAVALIDADE")),
      CHKDIVERGE(nomeado(new QCheckBox(QStringLiteral("DIVERGENCIA"), this), "CHKDIVERGE")),
      CMBDIVERGE(lista(this, "CMBDIVERGE")),
      FRATRANSPORTE(quadro(this, "FRATRANSPORTE", "TRANSPORTE")),
      CMBMODFRETE(lista(this, "CMBMODFRETE")),
      LBLMFRETE(rotulo(this, "LBLMFRETE", "FRETE")),
      CMBFRETE(lista(this, "CMBFRETE")),
      LBLMTRANSPORTADORA(rotulo(this, "LBLMTRANSPORTADORA", "TRANSPORTADORA.:")),
      LBLTRANSPORTADORA(rotulo(this, "LBLTRANSPORTADORA")),
      LBLSEGURADO(rotulo(this, "LBLSEGURADO")),
      LBLSEGURO(rotulo(this, "LBLSEGURO")),
      LBLFRETE(rotulo(this, "LBLFRETE")),
      LBLENTREGA(rotulo(this, "LBLENTREGA")),
      LBLVLTRANSPORTE(rotulo(this, "LBLVLTRANSPORTE")),
      FRADETALHE(quadro(this, "FRADETALHE")),
      LBLTIPODECONTRATO(rotulo(this, "LBLTIPODECONTRATO")),
      LBLCONTRATO(rotulo(this, "LBLCONTRATO")),
      LBLNR_CTRATO(rotulo(this, "LBLNR_CTRATO")),
      LBLFCEMISSAO(rotulo(this, "LBLFCEMISSAO")),
      FRACADASTRO(quadro(this, "FRACADASTRO")),
      LBLMCONTRATO(rotulo(this, "LBLMCONTRATO", "CONTRATO")),
      CMBCONTRATO(lista(this, "CMBCONTRATO")),
      FRAPRODUTO(quadro(this, "FRAPRODUTO", "PRODUTO")),
      OPTBUSCA_CODIGO(nomeado(new QRadioButton(QStringLiteral("CODIGO"), this), "OPTBUSCA_CODIGO")),
      OPTBUSCA_NOME(nomeado(new QRadioButton(QStringLiteral("NOME DO PRODUTO"), this), "OPTBUSCA_NOME")),
      OPTBUSCA_PNCLIENTE(nomeado(new QRadioButton(QStringLiteral("PN CLIENTE"), this), "OPTBUSCA_PNCLIENTE")),
      FRATIPODEESTOQUE(quadro(this, "FRATIPODEESTOQUE")),
      OPTTIPO_COMERCIO(nomeado(new QRadioButton(QStringLiteral("COMERCIO"), this), "OPTTIPO_COMERCIO")),
      OPTTIPO_SERVICO(nomeado(new QRadioButton(QStringLiteral("SERVIÇO"), this), "OPTTIPO_SERVICO")),
      LBLMCSTCODIGO(rotulo(this, "LBLMCSTCODIGO",
                           "TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER")),
      LBLMCSTPNPRODUTO(rotulo(this, "LBLMCSTPNPRODUTO", "PRODUTO")),
      TXTCODPECA(caixa(this, "TXTCODPECA")),
      TXTPNCLIENTE(caixa(this, "TXTPNCLIENTE")),
      BTCSTPRODUTO(novoBotao(this, "BTCSTPRODUTO", "...")),
      FRAPRODUTO_SELECIONADO(quadro(this, "FRAPRODUTO_SELECIONADO")),
      LBLCODIGO(rotulo(this, "LBLCODIGO")),
      LBLPNCLIENTE(rotulo(this, "LBLPNCLIENTE")),
      LBLPRODUTO(rotulo(this, "LBLPRODUTO")),
      BTAPAGADOR(novoBotao(this, "BTAPAGADOR", "X")),
      FRAFAMILIA_PRODUTOS(quadro(this, "FRAFAMILIA_PRODUTOS", "FAMILIA DE PRODUTOS")),
      CMBFAMILIA_PRODUTO(lista(this, "CMBFAMILIA_PRODUTO")),
      LBLFAMILIA(rotulo(this, "LBLFAMILIA")),
      FRAQTDE(quadro(this, "FRAQTDE", "INFORME A QTDE")),
      TXTQTDE(caixa(this, "TXTQTDE")),
      FRAVALORES(quadro(this, "FRAVALORES")),
      TXTvOC(caixa(this, "TXTvOC")),
      TXTvSERV(caixa(this, "TXTvSERV")),
      TXTvVDA(caixa(this, "TXTvVDA")),
      LBLTIPOOC(rotulo(this, "LBLTIPOOC")),
      FRAORCA(quadro(this, "FRAORCA", "INFORME O VALOR DO ORÇAMENTO ( SURCHARGE )")),
      FRAPESQUISA(quadro(this, "FRAPESQUISA")),
      TXTORDEMCPRA(caixa(this, "TXTORDEMCPRA")),
      TXTNUMERO(caixa(this, "TXTNUMERO")),
      CMBTIPO_OCC(lista(this, "CMBTIPO_OCC")),
      FRAARQUIVO(quadro(this, "FRAARQUIVO")),
      FRAPLANILHACLIENTE(quadro(this, "FRAPLANILHACLIENTE")),
      FRAESTORNAR(quadro(this, "FRAESTORNAR", "JUSTIFICATIVA")),
      FRARAZAOSOCIAL(quadro(this, "FRARAZAOSOCIAL")),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      FRAOPCSTRAZAO(new partes::OpcoesPesquisaPartes(PESQUISA, this)),
      GRIDRAZAO(PESQUISA->GRIDDADOS),
      LBLTIPORAZAO(rotulo(this, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(rotulo(this, "LBLRAZAOSOCIAL")),
      LBLENDERECO(rotulo(this, "LBLENDERECO")),
      LBLNUMERO(rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(rotulo(this, "LBLCOMPLEMENTO")),
      LBLBAIRRO(rotulo(this, "LBLBAIRRO")),
      LBLCIDADE(rotulo(this, "LBLCIDADE")),
      LBLUFDESTINO(rotulo(this, "LBLUFDESTINO")),
      LBLCEP(rotulo(this, "LBLCEP")),
      LBLddd(rotulo(this, "LBLddd")),
      LBLTELEFONE(rotulo(this, "LBLTELEFONE")),
      LBLEMAIL(rotulo(this, "LBLEMAIL")),
      LBLCLASSE(rotulo(this, "LBLCLASSE")),
      LBLCNPJCPF(rotulo(this, "LBLCNPJCPF")),
      LBLIERG(rotulo(this, "LBLIERG")),
      LBLCONTATO_PRINCIPAL(rotulo(this, "LBLCONTATO_PRINCIPAL")),
      FRAPEDIDO_PRODUTOS(quadro(this, "FRAPEDIDO_PRODUTOS")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(rotulo(this, "LBLTOTALITEMS")),
      LBLTOTALSUBITEMS(rotulo(this, "LBLTOTALSUBITEMS")),
      FRAFINANCEIRO_RECEITA(quadro(this, "FRAFINANCEIRO_RECEITA", "COBRANÇA")),
      OPFI(nomeado(new cadastros::SeletorOperacao(seletorCobranca(), this), "OPFI")),
      CMBTIPO_OPFI(OPFI->CMBTIPO_OPFI),
      CMBFORMA_OPFI(OPFI->CMBFORMA_OPFI),
      CMBOPERACAO_FINANCEIRA(OPFI->CMBOPFI),
      FRAOPFI_VENCTO(quadro(this, "FRAOPFI_VENCTO", "----  DATA DE VENCIMENTO -----")),
      MSKDT_VCTO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_VCTO")),
      FRAOPFI_PARCELA(quadro(this, "FRAOPFI_PARCELA", "FORMA DE PARCELAMENTO")),
      FRACONCLUIR(quadro(this, "FRACONCLUIR")),
      LBLvTotOC(rotulo(this, "LBLvTotOC")),
      LBLvTotVDA(rotulo(this, "LBLvTotVDA")),
      LBLvTotSERV(rotulo(this, "LBLvTotSERV")),
      LBLvTotORCA(rotulo(this, "LBLvTotORCA")),
      LBLvTotOUTROS(rotulo(this, "LBLvTotOUTROS")),
      FRACONTA_MOVIMENTO(quadro(this, "FRACONTA_MOVIMENTO", "CONTA DE MOVIMENTO")),
      CMBTIPO_CONTA(lista(this, "CMBTIPO_CONTA")),
      CMBCTACORRENTE(lista(this, "CMBCTACORRENTE")),
      FRACONTA_MOVIMENTO_CORRENTE(quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLFANTASIABCO(rotulo(this, "LBLFANTASIABCO")),
      LBLAGENCIA(rotulo(this, "LBLAGENCIA")),
      LBLNOMECTA_CORRENTE(rotulo(this, "LBLNOMECTA_CORRENTE")),
      FRABOLETO(quadro(this, "FRABOLETO", "BOLETO")),
      CMBIMPRBOLETO(lista(this, "CMBIMPRBOLETO")),
      FRARESULTADO(quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRADADOS(quadro(this, "FRADADOS")),
      BTAJUDA(novoBotao(this, "BTAJUDA", "AJ&UDA")),
      BTSAIR(novoBotao(this, "BTSAIR", "&Sair")),
      BTCANCELAR(novoBotao(this, "BTCANCELAR", "&Cancelar")),
      BtSalvar(novoBotao(this, "BtSalvar", "&Salvar")),
      BtConfirmar(novoBotao(this, "BtConfirmar", "Confirmar")),
      BtAbortar(novoBotao(this, "BtAbortar", "ABORTAR")),
      BtConcluir(novoBotao(this, "BtConcluir", "Conclui&r")),
      BTADICIONAR(novoBotao(this, "BTADICIONAR", "Adicionar + ITEMS")),
      BTIMPRIMIR(novoBotao(this, "BTIMPRIMIR", "Im&primir")),
      BTOC(novoBotao(this, "BTOC", "OCC")),
      BTOAC(novoBotao(this, "BTOAC", "OAC")),
      BTCTRL_VAL_OCC(novoBotao(this, "BTCTRL_VAL_OCC", "Ctrl Validade OCC")),
      BTCONSULTA(novoBotao(this, "BTCONSULTA", "Consultar")),
      BTRELATORIO(novoBotao(this, "BTRELATORIO", "Relatorio")),
      BTCARREGARRAZAO(novoBotao(this, "BTCARREGARRAZAO", "Selecionar Razão")),
      BTIMPORTAR(novoBotao(this, "BTIMPORTAR", "&Importar")),
      BTESTORNAR(novoBotao(this, "BTESTORNAR", "Estornar")),
      MNU_SISOC(nomeado(new QMenu(QStringLiteral("ORDEMDECOMPRA"), this), "MNU_SISOC")),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("ORDEM DE COMPRA - OCC"));
    GRIDRAZAO->setObjectName(QStringLiteral("GRIDRAZAO"));
    OPFI->CMBPARCELA->setParent(FRAOPFI_PARCELA);
    OPFI->CMBPRAZO_OPFI->setParent(FRAOPFI_PARCELA);
    montarTela();
    ligar();
    extras_ = new AcoesExtrasOcc(*this);
}

FINANCEIRO_FRMORDEMDECOMPRA_OCC::~FINANCEIRO_FRMORDEMDECOMPRA_OCC() = default;

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarTela()
{
    // Key rules: digits for the quantity, amounts with one comma, no comma or point
    // in the customer's order number.
    ui::filtros::somenteDigitos(TXTQTDE);
    TXTQTDE->setMaxLength(5);
    for (QLineEdit *v : {TXTvOC, TXTvSERV, TXTvVDA}) {
        ui::filtros::somenteValor(v);
        v->setMaxLength(ui::filtros::LARGURA_VALOR);
    }
    ui::filtros::semVirgulaPonto(TXTOCC);
    TXTOCC->setMaxLength(60);
    // Enter walks the header: order number, order date, validity.
    ui::filtros::enterExecuta(TXTOCC, [this] { MSKDATAOC->setFocus(); });
    ui::filtros::enterExecuta(MSKDATAOC, [this] { MSKDATAVALIDADE->setFocus(); });
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    ui::filtros::semVirgulaPonto(TXTPNCLIENTE);
    TXTCODPECA->setMaxLength(6);
    TXTPNCLIENTE->setMaxLength(25);
    ui::filtros::somenteDigitos(TXTItemOC);
    OPTBUSCA_CODIGO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    CMBDIVERGE->setEnabled(false);

    // The action frame: the action list, the option and part-number lists, the help line.
    CMBOPCAO->hide();
    linhaAcao()->addWidget(CMBOPCAO);
    linhaAcao()->addWidget(new QLabel(QStringLiteral("PARTN"), this));
    linhaAcao()->addWidget(CMBPARTN);
    linhaAcao()->addWidget(LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);

    auto *st = new QVBoxLayout(FRASTATUS_ARVENTIS);
    st->addWidget(LBLSTATUS_ARVENTIS);

    auto *info = new QVBoxLayout(FRADADOS);
    QFont f = LBLMDADOS->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    LBLMDADOS->setFont(f);
    info->addWidget(LBLMDADOS);
    for (const char *linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"}) {
        auto *l = new QLabel(QString::fromUtf8(linha), FRADADOS);
        l->setWordWrap(true);
        info->addWidget(l);
    }
    info->addStretch(1);

    auto *pesquisa = new QWidget(this);
    auto *resultado = new QWidget(this);
    auto *informacao = new QWidget(this);
    TABGERAL->addTab(montarPaginaOcc(), QStringLiteral("OCC"));
    TABGERAL->addTab(montarPaginaItem(), QStringLiteral("Incluir Produto"));
    auto *surcharge = new QWidget(this);
    (new QVBoxLayout(surcharge))->addWidget(FRAORCA);
    TABGERAL->addTab(surcharge, QStringLiteral("Surcharge"));
    TABGERAL->addTab(montarPaginaRazao(), QStringLiteral("Razão Social"));
    auto *produtos = new QWidget(this);
    auto *pp = new QVBoxLayout(FRAPEDIDO_PRODUTOS);
    pp->addWidget(GRIDRELDADOS, 1);
    auto *contagem = new QHBoxLayout;
    contagem->addWidget(new QLabel(QStringLiteral("ITEMS.:"), FRAPEDIDO_PRODUTOS));
    contagem->addWidget(LBLTOTALITEMS);
    contagem->addWidget(new QLabel(QStringLiteral("SUBITEMS .:"), FRAPEDIDO_PRODUTOS));
    contagem->addWidget(LBLTOTALSUBITEMS);
    contagem->addStretch(1);
    pp->addLayout(contagem);
    (new QVBoxLayout(produtos))->addWidget(FRAPEDIDO_PRODUTOS);
    TABGERAL->addTab(produtos, QStringLiteral("Produto(s)"));
    TABGERAL->addTab(montarPaginaFinanceiro(), QStringLiteral("Financeiro"));
    montarPaginasFuturas(pesquisa, resultado, informacao);
    TABGERAL->addTab(pesquisa, QStringLiteral("Pesquisar"));
    TABGERAL->addTab(resultado, QStringLiteral("Resultado"));
    TABGERAL->addTab(informacao, QStringLiteral("Estornar"));

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTOC, BTOAC, BTCTRL_VAL_OCC, BTCONSULTA, BTRELATORIO, BTIMPORTAR, BTESTORNAR, BTIMPRIMIR,
                           BTADICIONAR, BtConfirmar, BtConcluir, BtAbortar, BtSalvar, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);
    botoes->insertStretch(0, 1);

    auto *topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(FRASTATUS_ARVENTIS);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addLayout(topo);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    MNU_SISOC->addAction(QStringLiteral("ESTORNO DE ORDEM DE COMPRAS -OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_ESTORNO"));
    MNU_SISOC->addAction(QStringLiteral("MANUTENÇÃO DE ORDEM DE COMPRAS OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_REPARO"));
    MNU_SISOC->addAction(QStringLiteral("REIMPRIMIR ORDEM DE COMPRAS OCC"))
        ->setObjectName(QStringLiteral("MNU_SISOC_REIMPRESSAO"));
    // The maintenance of a stored order: the reversal enables its own entry.
    for (QAction *a : MNU_SISOC->actions())
        a->setEnabled(false);
    // So does the import.
    for (QPushButton *b : {BTIMPORTAR, BTESTORNAR, BTIMPRIMIR})
        b->setEnabled(false);
    resize(1000, 700);
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaOcc()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(FRADADOS_SEL);
    g->addWidget(new QLabel(QStringLiteral("OCC"), FRADADOS_SEL), 0, 0);
    g->addWidget(TXTOCC, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("TIPO OC"), FRADADOS_SEL), 0, 2);
    g->addWidget(CMBTIPOOC, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("ITEM"), FRADADOS_SEL), 0, 4);
    g->addWidget(TXTItemOC, 0, 5);
    g->addWidget(LBLMCCSP, 1, 0);
    g->addWidget(CMBCONTA, 1, 1, 1, 5);

    auto *em = new QGridLayout(FRAEMISSAO);
    em->addWidget(new QLabel(QStringLiteral("MODO OC"), FRAEMISSAO), 0, 0);
    em->addWidget(CMBMODOOC, 0, 1);
    em->addWidget(new QLabel(QStringLiteral("COMPRADOR"), FRAEMISSAO), 0, 2);
    em->addWidget(CMBCOMPRADOR, 0, 3);
    em->addWidget(new QLabel(QStringLiteral("DATA OC"), FRAEMISSAO), 1, 0);
    em->addWidget(MSKDATAOC, 1, 1);
    em->addWidget(new QLabel(QStringLiteral("VALIDADE"), FRAEMISSAO), 1, 2);
    em->addWidget(MSKDATAVALIDADE, 1, 3);
    em->addWidget(CHKDIVERGE, 2, 0);
    em->addWidget(CMBDIVERGE, 2, 1, 1, 3);
    em->setRowStretch(3, 1);

    auto *tr = new QGridLayout(FRATRANSPORTE);
    tr->addWidget(new QLabel(QStringLiteral("MODALIDADE"), FRATRANSPORTE), 0, 0);
    tr->addWidget(CMBMODFRETE, 0, 1);
    tr->addWidget(LBLMFRETE, 0, 2);
    tr->addWidget(CMBFRETE, 0, 3);
    tr->addWidget(LBLMTRANSPORTADORA, 1, 0);
    tr->addWidget(LBLTRANSPORTADORA, 1, 1, 1, 3);
    int c = 0;
    for (auto [legenda, rot] : {std::pair{"SEGURADO", LBLSEGURADO}, std::pair{"SEGURO", LBLSEGURO},
                                std::pair{"FRETE", LBLFRETE}, std::pair{"ENTREGA", LBLENTREGA},
                                std::pair{"VL TOTAL DO  TRANSPORTE", LBLVLTRANSPORTE}}) {
        tr->addWidget(new QLabel(QString::fromUtf8(legenda), FRATRANSPORTE), 2 + c / 2, (c % 2) * 2);
        tr->addWidget(rot, 2 + c / 2, (c % 2) * 2 + 1);
        ++c;
    }
    tr->setRowStretch(6, 1);

    auto *dt = new QFormLayout(FRADETALHE);
    dt->addRow(QStringLiteral("TIPO CONTRATO"), LBLTIPODECONTRATO);
    dt->addRow(QStringLiteral("CONTRATO"), LBLCONTRATO);
    dt->addRow(QStringLiteral("NR.CTRATO"), LBLNR_CTRATO);
    dt->addRow(QStringLiteral("EMISSÃO"), LBLFCEMISSAO);

    for (auto [fra, legenda] : {std::pair{FRAEMISSAO, "Emissão"}, std::pair{FRATRANSPORTE, "Transporte"},
                                std::pair{FRADETALHE, "Contrato"}}) {
        auto *w = new QWidget(TABDETALHE);
        (new QVBoxLayout(w))->addWidget(fra);
        TABDETALHE->addTab(w, QString::fromUtf8(legenda));
    }
    g->addWidget(TABDETALHE, 2, 0, 1, 6);
    g->setRowStretch(2, 1);
    (new QVBoxLayout(pagina))->addWidget(FRADADOS_SEL);
    return pagina;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaItem()
{
    auto *pagina = new QWidget(this);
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
    p->addLayout(busca, 0, 0, 1, 3);
    p->addWidget(LBLMCSTCODIGO, 1, 0, 1, 3);
    p->addWidget(LBLMCSTPNPRODUTO, 2, 0);
    p->addWidget(TXTCODPECA, 2, 1);
    p->addWidget(TXTPNCLIENTE, 2, 1);
    p->addWidget(BTCSTPRODUTO, 2, 2);
    LBLMCSTCODIGO->setWordWrap(true);
    QFont grande = TXTCODPECA->font();
    grande.setBold(true);
    grande.setPointSize(18);
    TXTCODPECA->setFont(grande);
    TXTPNCLIENTE->setFont(grande);
    TXTCODPECA->setAlignment(Qt::AlignCenter);
    TXTPNCLIENTE->setAlignment(Qt::AlignCenter);

    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(new QLabel(QStringLiteral("CODIGO"), FRAPRODUTO_SELECIONADO), 0, 0);
    sel->addWidget(new QLabel(QStringLiteral("PN CLIENTE"), FRAPRODUTO_SELECIONADO), 0, 1);
    sel->addWidget(new QLabel(QStringLiteral("NOME DO PRODUTO"), FRAPRODUTO_SELECIONADO), 0, 2);
    sel->addWidget(LBLCODIGO, 1, 0);
    sel->addWidget(LBLPNCLIENTE, 1, 1);
    sel->addWidget(LBLPRODUTO, 1, 2);
    sel->addWidget(BTAPAGADOR, 1, 3);
    sel->setColumnStretch(2, 1);
    QFont f = LBLCODIGO->font();
    f.setBold(true);
    LBLCODIGO->setFont(f);
    LBLPNCLIENTE->setFont(f);
    LBLPRODUTO->setFont(f);
    LBLPRODUTO->setWordWrap(true);

    auto *fam = new QHBoxLayout(FRAFAMILIA_PRODUTOS);
    fam->addWidget(CMBFAMILIA_PRODUTO, 1);
    fam->addWidget(LBLFAMILIA);
    (new QHBoxLayout(FRAQTDE))->addWidget(TXTQTDE);

    auto *v = new QGridLayout(FRAVALORES);
    v->addWidget(new QLabel(QStringLiteral("VL OC"), FRAVALORES), 0, 0);
    v->addWidget(new QLabel(QStringLiteral("VL SERVICO"), FRAVALORES), 0, 1);
    v->addWidget(new QLabel(QStringLiteral("VL VENDA"), FRAVALORES), 0, 2);
    v->addWidget(new QLabel(QStringLiteral("TIPO DE ORDEM DE COMPRA"), FRAVALORES), 0, 3);
    v->addWidget(TXTvOC, 1, 0);
    v->addWidget(TXTvSERV, 1, 1);
    v->addWidget(TXTvVDA, 1, 2);
    v->addWidget(LBLTIPOOC, 1, 3);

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

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaRazao()
{
    auto *pagina = new QWidget(this);
    auto *r = new QVBoxLayout(FRARAZAOSOCIAL);
    r->addWidget(FRAOPCSTRAZAO);
    r->addWidget(PESQUISA, 1);
    auto *dados = new QGridLayout;
    int l = 0, c = 0;
    auto par = [&](const char *legenda, QLabel *rot, int largura = 1) {
        dados->addWidget(new QLabel(QString::fromUtf8(legenda), FRARAZAOSOCIAL), l, c * 2);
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
    r->addLayout(dados);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(BTCARREGARRAZAO);
    r->addLayout(b);
    QFont f = LBLRAZAOSOCIAL->font();
    f.setBold(true);
    LBLRAZAOSOCIAL->setFont(f);
    LBLRAZAOSOCIAL->setStyleSheet(QStringLiteral("color: #008000"));
    (new QVBoxLayout(pagina))->addWidget(FRARAZAOSOCIAL);
    return pagina;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginaFinanceiro()
{
    auto *pagina = new QWidget(this);
    auto *cob = new QGridLayout(FRAFINANCEIRO_RECEITA);
    cob->addWidget(new QLabel(QStringLiteral("TIPO"), FRAFINANCEIRO_RECEITA), 0, 0);
    cob->addWidget(CMBTIPO_OPFI, 0, 1);
    cob->addWidget(new QLabel(QStringLiteral("FORMA"), FRAFINANCEIRO_RECEITA), 1, 0);
    cob->addWidget(CMBFORMA_OPFI, 1, 1);
    cob->addWidget(new QLabel(QStringLiteral("OPERAÇÃO"), FRAFINANCEIRO_RECEITA), 2, 0);
    cob->addWidget(CMBOPERACAO_FINANCEIRA, 2, 1);
    (new QHBoxLayout(FRAOPFI_VENCTO))->addWidget(MSKDT_VCTO);
    auto *parc = new QHBoxLayout(FRAOPFI_PARCELA);
    parc->addWidget(OPFI->CMBPARCELA);
    parc->addWidget(OPFI->CMBPRAZO_OPFI, 1);
    cob->addWidget(FRAOPFI_VENCTO, 3, 0, 1, 2);
    cob->addWidget(FRAOPFI_PARCELA, 4, 0, 1, 2);

    auto *tot = new QFormLayout(FRACONCLUIR);
    tot->addRow(QStringLiteral("VALOR OC"), LBLvTotOC);
    tot->addRow(QStringLiteral("VALOR VENDA"), LBLvTotVDA);
    tot->addRow(QStringLiteral("VALOR SERVIÇO"), LBLvTotSERV);
    tot->addRow(QStringLiteral("VALOR ORÇAMENTO"), LBLvTotORCA);
    tot->addRow(QStringLiteral("OUTROS VALORES"), LBLvTotOUTROS);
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
    cob->addWidget(FRACONTA_MOVIMENTO, 5, 0, 1, 2);
    cob->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 5, 0, 1, 2);
    cob->addWidget(FRABOLETO, 5, 2);
    cob->setRowStretch(6, 1);
    cob->setColumnStretch(1, 1);
    (new QVBoxLayout(pagina))->addWidget(FRAFINANCEIRO_RECEITA);
    return pagina;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC::montarPaginasFuturas(QWidget *pesquisa, QWidget *resultado,
                                                               QWidget *informacao)
{
    // The stored-order search, the import, the surcharge and the reversal are laid
    // out and named, and stay locked until their work is built.
    auto *ps = new QFormLayout(FRAPESQUISA);
    ps->addRow(QStringLiteral("OCC:"), TXTORDEMCPRA);
    ps->addRow(QStringLiteral("TIPO DE OCC .:"), CMBTIPO_OCC);
    ps->addRow(QStringLiteral("OS"), TXTNUMERO);
    auto *vp = new QVBoxLayout(pesquisa);
    vp->addWidget(FRAARQUIVO);
    vp->addWidget(FRAPESQUISA);
    vp->addStretch(1);
    for (QWidget *w : {static_cast<QWidget *>(FRAPESQUISA), static_cast<QWidget *>(FRAARQUIVO),
                       static_cast<QWidget *>(FRAPLANILHACLIENTE), static_cast<QWidget *>(FRAESTORNAR),
                       static_cast<QWidget *>(FRAORCA)})
        w->setEnabled(false);

    (new QVBoxLayout(FRARESULTADO))->addWidget(GRIDDADOS);
    auto *vr = new QVBoxLayout(resultado);
    vr->addWidget(FRARESULTADO, 1);
    vr->addWidget(FRAPLANILHACLIENTE);
    auto *vi = new QVBoxLayout(informacao);
    vi->addWidget(FRADADOS, 1);
    vi->addWidget(FRAESTORNAR);
    return informacao;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ligarBotao(QPushButton *b, int procedimento, const char *nome,
                                                 void (FINANCEIRO_FRMORDEMDECOMPRA_OCC::*f)())
{
    const QString n = QString::fromLatin1(nome);
    connect(b, &QPushButton::clicked, this, [this, procedimento, n, f] { guardar(procedimento, n, [this, f] { (this->*f)(); }); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::ligar()
{
    using T = FINANCEIRO_FRMORDEMDECOMPRA_OCC;
    ligarBotao(BTSAIR, ui::proc::BTSAIR_Click, "BtSair_Click", &T::BTSAIR_Click);
    ligarBotao(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click", &T::BtCancelar_Click);
    ligarBotao(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click", &T::BtSalvar_Click);
    ligarBotao(BtConfirmar, 41, "BtConfirmar_Click", &T::BtConfirmar_Click);
    ligarBotao(BtConcluir, 42, "BtConcluir_Click", &T::BtConcluir_Click);
    ligarBotao(BtAbortar, 43, "BtAbortar_Click", &T::BtAbortar_Click);
    ligarBotao(BTADICIONAR, 44, "BTADICIONAR_Click", &T::BTADICIONAR_Click);
    ligarBotao(BTCARREGARRAZAO, 85, "BTCARREGARRAZAO_Click", &T::BTCARREGARRAZAO_Click);
    ligarBotao(BTAPAGADOR, 99, "BTAPAGADOR_Click", &T::BTAPAGADOR_Click);
    ligarBotao(BTCSTPRODUTO, 89, "BTCSTPRODUTO_Click", &T::BTCSTPRODUTO_Click);
    // The viewer and the OAC screen find what they show by themselves: nothing is handed over.
    connect(BTOC, &QPushButton::clicked, this, [this] {
        guardar(49, QStringLiteral("BTOC_Click"), [this] { abrirFinanceiroFrmOrdemDeCompraOccDetalheOc(sessao(), this); });
    });
    connect(BTOAC, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F237021"), QStringLiteral("BTOAC_Click "),
                [this] { abrirFinanceiroFrmOrdemDeCompraOac(sessao(), this); });
    });
    connect(BTCTRL_VAL_OCC, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F237021"), QStringLiteral("BTCTRL_VAL_OCC_Click "), [this] { BTCTRL_VAL_OCC_Click(); });
    });
    // The query and report screen opens in the mode its button names.
    connect(BTCONSULTA, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F237022"), QStringLiteral("BTCONSULTA_Click "), [this] {
            abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(sessao(), QStringLiteral("CONSULTAR OCC"), this);
        });
    });
    connect(BTRELATORIO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F237023"), QStringLiteral("BTRELATORIO_Click "), [this] {
            abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(sessao(), QStringLiteral("RELATORIO OCC"), this);
        });
    });

    // The customer finder.
    PESQUISA->vincular(this, {.carregar = 68, .ajustar = 67, .escolher = 77, .teclaPesquisa = 65,
                              .mudancaPesquisa = 63, .opcaoFim = 86, .opcaoQualquerParte = 87, .opcaoComeco = 88});
    FRAOPCSTRAZAO->vincular(this, {.opcaoDocumento = 70, .opcaoNome = 71, .opcaoFone = 72, .selecionar = 73,
                                   .tipoDocumento = 74, .tipoFone = 75, .consisteCadastro = 80, .teclaDocumento = 79,
                                   .teclaFone = 81, .teclaCpf = 82, .teclaCnpj = 83});
    PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDRAZAO_Click(p); });
    connect(FRAOPCSTRAZAO, &partes::OpcoesPesquisaPartes::limparParte, this,
            [this] { guardar(76, QStringLiteral("LIMPAR_CLIENTE"), [this] { LIMPAR_CLIENTE(); }); });
    new RotuloClicavel(LBLRAZAOSOCIAL, [this] {
        if (LBLPROCESSO == SELECIONANDO_RAZAO || LBLPROCESSO == CADASTRAR)
            guardar(64, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });
    });
    new RotuloClicavel(LBLNOMECTA_CORRENTE, [this] {
        guardar(QStringLiteral("F237021"), QStringLiteral("LBLNOMECTA_CORRENTE_Click "),
                [this] { LBLNOMECTA_CORRENTE_Click(); });
    });

    // Contracts.
    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    connect(CMBCONTRATO, &QComboBox::activated, this,
            [this] { guardar(45, QStringLiteral("CMBCONTRATO_Click"), [this] { CMBCONTRATO_Click(); }); });

    // Header.
    connect(TXTOCC, &QLineEdit::editingFinished, this,
            [this] { guardar(34, QStringLiteral("TXTOCC_LostFocus"), [this] { TXTOCC_LostFocus(); }); });
    connect(CMBCOMPRADOR, &QComboBox::activated, this,
            [this] { guardar(25, QStringLiteral("CMBCOMPRADOR_Click "), [this] { CMBCOMPRADOR_Click(); }); });
    connect(CMBMODOOC, &QComboBox::activated, this,
            [this] { guardar(58, QStringLiteral("CMBMODOOC_Click"), [this] { CMBMODOOC_Click(); }); });
    connect(CMBCONTA, &QComboBox::activated, this,
            [this] { guardar(55, QStringLiteral("CMBCONTA_Click"), [this] { CMBCONTA_Click(); }); });
    connect(CMBMODFRETE, &QComboBox::activated, this,
            [this] { guardar(59, QStringLiteral("CMBMODFRETE_Click"), [this] { CMBMODFRETE_Click(); }); });
    connect(CMBFRETE, &QComboBox::activated, this,
            [this] { guardar(3, QStringLiteral("CmbFrete_Click"), [this] { CMBFRETE_Click(); }); });
    connect(CMBCTACORRENTE, &QComboBox::activated, this,
            [this] { guardar(53, QStringLiteral("CMBCTACORRENTE_Click"), [this] { CMBCTACORRENTE_Click(); }); });
    connect(CHKDIVERGE, &QCheckBox::toggled, CMBDIVERGE, &QWidget::setEnabled);
    OPFI->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        switch (etapa) {
        case E::Tipo: guardar(4, QStringLiteral("CMBTIPO_OPFI_Click"), corpo); break;
        case E::Forma: guardar(102, QStringLiteral("CMBFORMA_OPFI_Click"), corpo); break;
        case E::Operacao: guardar(5, QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), corpo); break;
        case E::Parcela: guardar(104, QStringLiteral("CMBPARCELA_Click"), corpo); break;
        case E::Prazo: guardar(103, QStringLiteral("CMBPRAZO_OPFI_Click "), corpo); break;
        }
    });
    connect(OPFI, &cadastros::SeletorOperacao::escolhaMudou, this,
            [this] { guardar(5, QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), [this] { operacaoEscolhida(); }); });
    connect(OPFI, &cadastros::SeletorOperacao::parcelamentoVisivel, this, [this](bool v) {
        FRAOPFI_PARCELA->setVisible(v);
        FRAOPFI_VENCTO->setVisible(!v);
    });

    // Items.
    for (QRadioButton *o : {OPTBUSCA_CODIGO, OPTBUSCA_NOME, OPTBUSCA_PNCLIENTE})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            guardar(o == OPTBUSCA_CODIGO ? 94 : o == OPTBUSCA_NOME ? 95 : 96, o->objectName() + QStringLiteral("_Click"),
                    [this, o] { OPTBUSCA_Click(o); });
        });
    connect(OPTTIPO_COMERCIO, &QRadioButton::clicked, this,
            [this] { guardar(97, QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] { OPTTIPO_Click(false); }); });
    connect(OPTTIPO_SERVICO, &QRadioButton::clicked, this,
            [this] { guardar(98, QStringLiteral("OPTTIPO_SERVICO_Click"), [this] { OPTTIPO_Click(true); }); });
    ui::filtros::enterExecuta(TXTCODPECA, [this] {
        guardar(91, QStringLiteral("TXTCODPECA_KeyPress"), [this] { EXIBIR_TELA_PRODUTO(); });
    });
    ui::filtros::enterExecuta(TXTPNCLIENTE, [this] {
        guardar(92, QStringLiteral("TXTPNCLIENTE_KeyPress"), [this] { EXIBIR_TELA_PRODUTO(); });
    });
    ui::filtros::enterExecuta(TXTvOC, [this] { guardar(36, QStringLiteral("TXTvOC_KeyPress"), [this] { TXTvOC_Enter(); }); });
    ui::filtros::enterExecuta(TXTvSERV, [this] {
        guardar(37, QStringLiteral("TXTvSERV_KeyPress"), [this] { TXTvVDA->setFocus(); });
    });
    connect(CMBFAMILIA_PRODUTO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F359056"), QStringLiteral("CMBFAMILIA_PRODUTO_Click"),
                [this] { CMBFAMILIA_PRODUTO_Click(); });
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton)
        MNU_SISOC->popup(e->globalPosition().toPoint());
    ui::Tela::mouseReleaseEvent(e);
}

} // namespace arv::compras
