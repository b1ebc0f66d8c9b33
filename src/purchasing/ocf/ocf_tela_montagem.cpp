// The approval screen's controls and layout: the tab set, the order's pages,
// the list and its filters, the buttons.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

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
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setEditable(false);
    return c;
}

QGroupBox *quadro(QWidget *pai, const char *nome, const char *titulo)
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo), pai), nome);
}

cadastros::ConfiguracaoSeletor seletorPagamento()
{
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Despesa;
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    c.layoutProprio = false;
    return c;
}

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OCF::FINANCEIRO_FRMORDEMDECOMPRA_OCF(const db::Sessao &sessao, const QString &contexto,
                                                                 QWidget *pai)
    : ui::Tela(u'F', 192, sessao, pai),
      ui::BlocoDatas(this, {.filtrar = QStringLiteral("Filtrar Por Data"), .legendasLink = true}),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABOCF(nomeado(new QWidget(this), "TABOCF")),
      TABPCFOR(nomeado(new QWidget(this), "TABPCFOR")),
      TABPRODUTOS(nomeado(new QWidget(this), "TABPRODUTOS")),
      TABLIBERAR(nomeado(new QWidget(this), "TABLIBERAR")),
      TABPESQUISA(nomeado(new QWidget(this), "TABPESQUISA")),
      TABINFORMACAO(nomeado(new QWidget(this), "TABINFORMACAO")),
      TABFIN(nomeado(new QTabWidget(this), "TABFIN")),
      TABPREVISAO(nomeado(new QWidget(this), "TABPREVISAO")),
      TABOBSERVACAO(nomeado(new QWidget(this), "TABOBSERVACAO")),
      TABESTATISTICA(nomeado(new QWidget(this), "TABESTATISTICA")),
      FRAAJUDA(quadro(this, "FRAAJUDA", "MENSAGEM DE AJUDA")),
      FRASTATUS_ARVENTIS(quadro(this, "FRASTATUS_ARVENTIS", "SPS-STATUS DO PROCESSO ARVENTIS")),
      LBLAJUDA(rotulo(this, "LBLAJUDA")),
      LBLMDADOS(rotulo(this, "LBLMDADOS")),
      LBLSTATUS_ARVENTIS(rotulo(this, "LBLSTATUS_ARVENTIS")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(rotulo(this, "LBLITENSELECIONADOS")),
      PAINEL(partes::criarFiltroParte(sessao, QString(), this)),
      CMBTIPO_OCF(lista(this, "CMBTIPO_OCF")),
      LBLMTIPO_OCF(rotulo(this, "LBLMTIPO_OCF", "TIPO DE OCC .:")),
      OPTOCF(nomeado(new QRadioButton(QStringLiteral("OCF"), this), "OPTOCF")),
      OPTNR_OCF(nomeado(new QRadioButton(QStringLiteral("NR OCF"), this), "OPTNR_OCF")),
      LBLMPESQUISA_OCF(rotulo(this, "LBLMPESQUISA_OCF", "NR OCF:")),
      TXTOCF(nomeado(new QLineEdit(this), "TXTOCF")),
      OPFI(nomeado(new cadastros::SeletorOperacao(seletorPagamento(), this), "OPFI")),
      CMBEMPRESA(lista(this, "CMBEMPRESA")),
      TXTNR_PCFOR(nomeado(new QLineEdit(this), "TXTNR_PCFOR")),
      TXTVALOR(nomeado(new QLineEdit(this), "TXTVALOR")),
      CMBCENTRO_CUSTO(lista(this, "CMBCENTRO_CUSTO")),
      CMBNOME_GASTO(lista(this, "CMBNOME_GASTO")),
      CMBNOME_DESPCOD(lista(this, "CMBNOME_DESPCOD")),
      CMBORDENAR(lista(this, "CMBORDENAR")),
      LBLNROCF(rotulo(this, "LBLNROCF")),
      LBLORDEMCOMPRA(rotulo(this, "LBLORDEMCOMPRA")),
      LBLVALOROC(rotulo(this, "LBLVALOROC")),
      LBLTIPOPAGAMENTO(rotulo(this, "LBLTIPOPAGAMENTO")),
      LBLFORMAPAGAMENTO(rotulo(this, "LBLFORMAPAGAMENTO")),
      LBLPAGAMENTO(rotulo(this, "LBLPAGAMENTO")),
      LBLMPRAZOOPFI(rotulo(this, "LBLMPRAZOOPFI", "PRAZO OPFI -PARCELAS")),
      LBLPRAZOOPFI(rotulo(this, "LBLPRAZOOPFI")),
      LBLTPAR(rotulo(this, "LBLTPAR")),
      LBLVLOC_PRODUTO(rotulo(this, "LBLVLOC_PRODUTO")),
      LBLvIST(rotulo(this, "LBLvIST")),
      LBLvIPI(rotulo(this, "LBLvIPI")),
      LBLVLOC_TRANSPORTE(rotulo(this, "LBLVLOC_TRANSPORTE")),
      LBLVLOC_OUTROS(rotulo(this, "LBLVLOC_OUTROS")),
      LBLFORNECEDOR(rotulo(this, "LBLFORNECEDOR")),
      LBLPCFOR_EMITOPOR(rotulo(this, "LBLPCFOR_EMITOPOR")),
      CMBPOSICAOFIN(lista(this, "CMBPOSICAOFIN")),
      MSKDTVALOC(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTVALOC")),
      TXTOBS_REPROVADO(nomeado(new QPlainTextEdit(this), "TXTOBS_REPROVADO")),
      FRAREPROVADO(quadro(this, "FRAREPROVADO", "OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters")),
      FRAPREVISAO(quadro(this, "FRAPREVISAO", "")),
      GRIDPCX(nomeado(new ui::Grade(this), "GRIDPCX")),
      GRIDPOSICAO(nomeado(new ui::Grade(this), "GRIDPOSICAO")),
      CMBCCSP(lista(this, "CMBCCSP")),
      LBLCENTRO_CUSTO(rotulo(this, "LBLCENTRO_CUSTO")),
      LBLNOME_GASTO(rotulo(this, "LBLNOME_GASTO")),
      LBLNOME_DESPCOD(rotulo(this, "LBLNOME_DESPCOD")),
      LBLGRUPO_DESPESA(rotulo(this, "LBLGRUPO_DESPESA")),
      LBLNRPCFOR(rotulo(this, "LBLNRPCFOR")),
      LBLTIPOCOMPRA(rotulo(this, "LBLTIPOCOMPRA")),
      LBLTIPODEESTOQUE(rotulo(this, "LBLTIPODEESTOQUE")),
      LBLNOME_COMPRADOR(rotulo(this, "LBLNOME_COMPRADOR")),
      LBLVENDEDOR(rotulo(this, "LBLVENDEDOR")),
      LBLPEDIDOFORN(rotulo(this, "LBLPEDIDOFORN")),
      LBLDTPEDFORN(rotulo(this, "LBLDTPEDFORN")),
      LBLPRAZO(rotulo(this, "LBLPRAZO")),
      LBLDTPRAZO(rotulo(this, "LBLDTPRAZO")),
      LBLOBSERVACAO(rotulo(this, "LBLOBSERVACAO")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(rotulo(this, "LBLTOTALITEMS")),
      LBLTOTALSUBITEMS(rotulo(this, "LBLTOTALSUBITEMS")),
      BTAJUDA(novoBotao(this, "BTAJUDA", "AJ&UDA")),
      BTSAIR(novoBotao(this, "BTSAIR", "&Sair")),
      BTCANCELAR(novoBotao(this, "BTCANCELAR", "&Cancelar")),
      BtSalvar(novoBotao(this, "BtSalvar", "&Salvar")),
      BTCONSULTA(novoBotao(this, "BTCONSULTA", "Consultar")),
      BTRELATORIO(novoBotao(this, "BTRELATORIO", "Relatorio")),
      BTOC(novoBotao(this, "BTOC", "OCF")),
      BTCTRL_VAL_OCF(novoBotao(this, "BTCTRL_VAL_OCF", "Ctrl Validade OCF")),
      BTAPROVAR(novoBotao(this, "BTAPROVAR", "Apro&var")),
      BtReprovar(novoBotao(this, "BtReprovar", "&Reprovar")),
      BTPESQUISAR(novoBotao(this, "BTPESQUISAR", "&Pesquisar")),
      MNU_SISOC(nomeado(new QMenu(QStringLiteral("ORDEMDECOMPRA"), this), "MNU_SISOC")),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("ORDEM DE COMPRA - OCF"));
    montarTela();
    ligarFiltros();
    ligarBotoes();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarTela()
{
    PAINEL->definirTipos({QStringLiteral("FORNECEDOR")});
    for (QWidget *w : {static_cast<QWidget *>(OPFI->CMBPARCELA), static_cast<QWidget *>(OPFI->CMBPRAZO_OPFI)})
        w->hide();
    ui::filtros::somenteDigitos(TXTNR_PCFOR);
    ui::filtros::somenteValor(TXTVALOR);
    TXTVALOR->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTNR_PCFOR->setMaxLength(10);
    TXTOCF->setMaxLength(60);
    ui::filtros::limitar(TXTOBS_REPROVADO, 255);
    OPTNR_OCF->setChecked(true);

    // The start and list help line beside the action list.
    linhaAcao()->addWidget(LBLAJUDA, 1);

    // "Informação".
    auto *info = new QVBoxLayout(TABINFORMACAO);
    QFont f = LBLMDADOS->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    LBLMDADOS->setFont(f);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    info->addWidget(LBLMDADOS, 1);

    // "Liberar OCF".
    auto *lib = new QVBoxLayout(TABLIBERAR);
    lib->addWidget(GRIDDADOS, 1);
    lib->addWidget(LBLITENSELECIONADOS);

    TABGERAL->addTab(montarPaginaOcf(), QStringLiteral("OCF"));
    TABGERAL->addTab(montarPaginaPcfor(), QStringLiteral("PCFOR"));
    TABGERAL->addTab(montarPaginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(TABLIBERAR, QStringLiteral("Liberar OCF"));
    TABGERAL->addTab(montarPaginaPesquisa(), QStringLiteral("Pesquisa"));
    TABGERAL->addTab(TABINFORMACAO, QStringLiteral("Informação"));

    auto *ajuda = new QVBoxLayout(FRAAJUDA);
    ajuda->addWidget(new QLabel(QStringLiteral("INFORME A POSICAO DO FINANCEIRO E TECLE SALVAR"), FRAAJUDA));
    auto *st = new QVBoxLayout(FRASTATUS_ARVENTIS);
    st->addWidget(LBLSTATUS_ARVENTIS);
    auto *topo = new QHBoxLayout;
    topo->addWidget(FRAAJUDA, 1);
    topo->addWidget(FRASTATUS_ARVENTIS, 1);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTCTRL_VAL_OCF, BTOC, BTCONSULTA, BTRELATORIO, BTPESQUISAR, BTAPROVAR, BtReprovar, BtSalvar,
                           BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);
    botoes->insertStretch(0, 1);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addLayout(topo);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    MNU_SISOC->addAction(QStringLiteral("ESTORNO"))->setObjectName(QStringLiteral("MNU_SISOC_ESTORNO"));
    MNU_SISOC->addAction(QStringLiteral("MANUTENÇÃO"))->setObjectName(QStringLiteral("MNU_SISOC_REPARO"));
    MNU_SISOC->addAction(QStringLiteral("REIMPRIMIR"))->setObjectName(QStringLiteral("MNU_SISOC_REIMPRESSAO"));
    // Each opens the order maintenance with its context word.
    const std::array<std::pair<const char *, const char *>, 3> contextos{
        {{"MNU_SISOC_ESTORNO", "ESTORNAR"}, {"MNU_SISOC_REPARO", "REPARO"}, {"MNU_SISOC_REIMPRESSAO", "REIMPRIMIR"}}};
    for (const auto &[nome, contexto] : contextos) {
        QAction *a = MNU_SISOC->findChild<QAction *>(QString::fromLatin1(nome));
        const QString n = QString::fromLatin1(nome) + QStringLiteral("_Click"), c = QString::fromLatin1(contexto);
        connect(a, &QAction::triggered, this, [this, n, c] {
            guardar(QStringLiteral("999999"), n, [this, c] { abrirFinanceiroFrmOrdemDeCompraOcfCmer(sessao(), c, this); });
        });
    }
    resize(1000, 680);
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaOcf()
{
    auto *fra = quadro(TABOCF, "FRAOCF", "ORDEM DE COMPRA - OCF");
    auto *g = new QGridLayout(fra);
    int l = 0;
    auto par = [&](const char *legenda, QWidget *w, int coluna) {
        g->addWidget(new QLabel(QString::fromUtf8(legenda), fra), l, coluna * 2);
        g->addWidget(w, l, coluna * 2 + 1);
    };
    par("NR OCF", LBLNROCF, 0);
    par("OCF-ORDEM DE COMPRA", LBLORDEMCOMPRA, 1);
    par("VALOR TOTAL R$", LBLVALOROC, 2);
    ++l;
    par("TIPO PAGAMENTO", LBLTIPOPAGAMENTO, 0);
    par("FORMA PAGAMENTO", LBLFORMAPAGAMENTO, 1);
    par("PAGAMENTO", LBLPAGAMENTO, 2);
    ++l;
    g->addWidget(LBLMPRAZOOPFI, l, 0);
    g->addWidget(LBLPRAZOOPFI, l, 1);
    g->addWidget(LBLTPAR, l, 2);
    ++l;
    par("PRODUTOS R$", LBLVLOC_PRODUTO, 0);
    par("ICMS SubTributaria", LBLvIST, 1);
    par("IPI", LBLvIPI, 2);
    ++l;
    par("TRANSPORTE  R$", LBLVLOC_TRANSPORTE, 0);
    par("OUTROS R$", LBLVLOC_OUTROS, 1);
    par("EMITIDO  POR -DATA HORA", LBLPCFOR_EMITOPOR, 2);
    ++l;
    g->addWidget(new QLabel(QStringLiteral("POSIÇÃO DO FINANCEIRO"), fra), l, 0);
    g->addWidget(CMBPOSICAOFIN, l, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("VALIDADE"), fra), l, 4);
    g->addWidget(MSKDTVALOC, l, 5);
    ++l;
    g->addWidget(TABFIN, l, 0, 1, 6);
    g->setRowStretch(l, 1);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

    CMBPOSICAOFIN->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LBLPCFOR_EMITOPOR->setWordWrap(true);
    // The order fits a 1024x768 screen: the grids give up height before the window grows.
    for (ui::Grade *g : {GRIDPCX, GRIDPOSICAO, GRIDRELDADOS, GRIDDADOS}) {
        g->setMinimumHeight(70);
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    auto *prev = new QVBoxLayout(FRAPREVISAO);
    prev->addWidget(GRIDPCX, 2);
    prev->addWidget(GRIDPOSICAO, 1);
    auto *dica = new QLabel(QStringLiteral("FINANCEIRO - VERIFIQUE O FLUXO DE CAIXA -INFORME A POSIÇÃO DO FINANCEIRO "
                                           "E TECLE SALVAR PARA CONTINUAR COM O PROCESSO"),
                            FRAPREVISAO);
    dica->setWordWrap(true);
    prev->addWidget(dica);
    (new QVBoxLayout(TABPREVISAO))->addWidget(FRAPREVISAO);

    (new QVBoxLayout(FRAREPROVADO))->addWidget(TXTOBS_REPROVADO);
    (new QVBoxLayout(TABOBSERVACAO))->addWidget(FRAREPROVADO);

    auto *est = new QFormLayout(TABESTATISTICA);
    est->addRow(QStringLiteral("CONTA DE CUSTO DE SERVIÇO E PRODUTO.:"), CMBCCSP);
    est->addRow(QStringLiteral("CENTRO DE CUSTO"), LBLCENTRO_CUSTO);
    est->addRow(QStringLiteral("GASTO"), LBLNOME_GASTO);
    est->addRow(QStringLiteral("TIPO DE DESPESA"), LBLNOME_DESPCOD);
    est->addRow(QStringLiteral("GRUPO DE DESPESA"), LBLGRUPO_DESPESA);

    TABFIN->addTab(TABPREVISAO, QStringLiteral("PREVISÃO PAGAMENTO"));
    TABFIN->addTab(TABOBSERVACAO, QStringLiteral("OBSERVAÇÃO"));
    TABFIN->addTab(TABESTATISTICA, QStringLiteral("ESTATISTICA"));
    (new QVBoxLayout(TABOCF))->addWidget(fra);
    return TABOCF;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaPcfor()
{
    auto *fra = quadro(TABPCFOR, "FRAPCFOR", "PCFOR-PEDIDO AO FORNECEDOR");
    auto *f = new QFormLayout(fra);
    f->addRow(QStringLiteral("PCFOR"), LBLNRPCFOR);
    f->addRow(QStringLiteral("NOME DO FORNECEDOR"), LBLFORNECEDOR);
    f->addRow(QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    f->addRow(QStringLiteral("TIPO DE ESTOQUE"), LBLTIPODEESTOQUE);
    f->addRow(QStringLiteral("COMPRADOR .:"), LBLNOME_COMPRADOR);
    auto *ped = quadro(TABPCFOR, "FRADADOSPEDIDOFOR", "DADOS DO PEDIDO DO FORNECEDOR");
    auto *p = new QFormLayout(ped);
    p->addRow(QStringLiteral("VENDEDOR"), LBLVENDEDOR);
    p->addRow(QStringLiteral("NR PEDIDO"), LBLPEDIDOFORN);
    p->addRow(QStringLiteral("DATA PEDIDO"), LBLDTPEDFORN);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLPRAZO);
    prazo->addWidget(LBLDTPRAZO, 1);
    p->addRow(QStringLiteral("PRAZO DE ENTREGA:"), prazo);
    LBLOBSERVACAO->setWordWrap(true);
    p->addRow(QStringLiteral("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters"), LBLOBSERVACAO);
    auto *v = new QVBoxLayout(TABPCFOR);
    v->addWidget(fra);
    v->addWidget(ped);
    v->addStretch(1);
    return TABPCFOR;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaProdutos()
{
    auto *fra = quadro(TABPRODUTOS, "FRAPRODUTOS", "");
    auto *v = new QVBoxLayout(fra);
    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("ITEMS.:"), fra));
    totais->addWidget(LBLTOTALITEMS);
    totais->addSpacing(20);
    totais->addWidget(new QLabel(QStringLiteral("SUBITEMS .:"), fra));
    totais->addWidget(LBLTOTALSUBITEMS);
    totais->addStretch(1);
    v->addLayout(totais);
    v->addWidget(GRIDRELDADOS, 1);
    (new QVBoxLayout(TABPRODUTOS))->addWidget(fra);
    return TABPRODUTOS;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF::montarPaginaPesquisa()
{
    auto *fra = quadro(TABPESQUISA, "FRAPESQUISA", "");
    auto *g = new QGridLayout(fra);

    auto *ordem = quadro(fra, "Frame2", "Ordem de Compra");
    auto *o = new QGridLayout(ordem);
    o->addWidget(LBLMTIPO_OCF, 0, 0);
    o->addWidget(CMBTIPO_OCF, 0, 1, 1, 2);
    o->addWidget(OPTOCF, 1, 1);
    o->addWidget(OPTNR_OCF, 1, 2);
    o->addWidget(LBLMPESQUISA_OCF, 2, 0);
    o->addWidget(TXTOCF, 2, 1, 1, 2);

    auto *pag = quadro(fra, "FRAOUTROS_OPFI_OPERACAO", "Operação Financeira");
    auto *p = new QFormLayout(pag);
    p->addRow(rotulo(pag, "LBLMTIPO_OPFI", "TIPO PAGAMENTO"), OPFI->CMBTIPO_OPFI);
    p->addRow(rotulo(pag, "LBLMFORMA_OPFI", "FORMA PAGAMENTO"), OPFI->CMBFORMA_OPFI);
    p->addRow(rotulo(pag, "LBLMOPFI", "PAGAMENTO"), OPFI->CMBOPFI);

    auto *emp = quadro(fra, "FRAEMPRESA", "MultiEmpresa");
    (new QFormLayout(emp))->addRow(rotulo(emp, "LBLMRECEITA_EMPRESA", "EMPRESA"), CMBEMPRESA);
    auto *compra = quadro(fra, "FRACOMPRA", "Compra ");
    (new QFormLayout(compra))->addRow(rotulo(compra, "LBLMPCFOR", "NR PCFOR"), TXTNR_PCFOR);
    auto *valor = quadro(fra, "FRAVALOR", "Valor");
    (new QFormLayout(valor))->addRow(rotulo(valor, "LBLMvFATURA", "Valor Ordem de Compra"), TXTVALOR);

    auto *est = quadro(fra, "FRAESTATISTICA_DESPESA", "Estatísticas de Despesa");
    auto *e = new QFormLayout(est);
    e->addRow(rotulo(est, "LBLMCCUSTO", "Centro de Custo .:"), CMBCENTRO_CUSTO);
    e->addRow(rotulo(est, "LBLMGASTO", "Gasto .:"), CMBNOME_GASTO);
    e->addRow(rotulo(est, "LBLMDESPCOD", "Tipo de Despesa .:"), CMBNOME_DESPCOD);

    FRADATAS->setTitle(QStringLiteral("Tempo"));
    QGridLayout *datas = montarBlocoDatas();
    datas->setRowStretch(5, 1);
    auto *ord = new QFormLayout;
    ord->addRow(rotulo(fra, "LBLMORDENAR", "Ordenar Por"), CMBORDENAR);

    g->addWidget(PAINEL, 0, 0, 1, 2);
    g->addWidget(ordem, 1, 0);
    g->addWidget(pag, 1, 1);
    g->addWidget(emp, 2, 0);
    g->addWidget(compra, 2, 1);
    g->addWidget(valor, 3, 0);
    g->addWidget(est, 3, 1);
    g->addWidget(FRADATAS, 0, 2, 3, 1);
    g->addLayout(ord, 3, 2);
    g->setRowStretch(4, 1);
    (new QVBoxLayout(TABPESQUISA))->addWidget(fra);
    return TABPESQUISA;
}

} // namespace arv::compras
