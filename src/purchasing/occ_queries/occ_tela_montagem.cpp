// The query screen's controls and layout: the tab set with its nine pages, the
// filters of each page, the result grids and the buttons.
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "parties/filtro_parte.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace arv::compras {

using ui::nomeado;

const QString FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::TITULO = QStringLiteral("RELATORIO FIN OCC");

namespace {

QLabel *rotulo(QWidget *pai, const char *nome, const char *texto = "")
{
    return nomeado(new QLabel(QString::fromUtf8(texto), pai), nome);
}

QLabel *legenda(QWidget *pai, const char *nome, const char *texto)
{
    auto *l = rotulo(pai, nome, texto);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = nomeado(new QPushButton(QString::fromUtf8(texto), pai), nome);
    b->setAutoDefault(false);
    return b;
}

QComboBox *lista(QWidget *pai, const char *nome, bool editavel = false)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setEditable(editavel);
    return c;
}

QGroupBox *quadro(QWidget *pai, const char *nome, const char *titulo)
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo), pai), nome);
}

QRadioButton *opcao(QWidget *pai, const char *nome, const char *texto)
{
    return nomeado(new QRadioButton(QString::fromUtf8(texto), pai), nome);
}

QCheckBox *marca(QWidget *pai, const char *nome, const char *texto)
{
    return nomeado(new QCheckBox(QString::fromUtf8(texto), pai), nome);
}

QLineEdit *caixa(QWidget *pai, const char *nome)
{
    return nomeado(new QLineEdit(pai), nome);
}

ui::CaixaMascara *caixaData(QWidget *pai, const char *nome)
{
    return nomeado(new ui::CaixaMascara(ui::mascara::DATA, pai), nome);
}

// The customer filter: the name list carries each customer's code, so two
// customers of one name are told apart by the line chosen.
partes::PainelParte *criarFiltroClientes(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
{
    auto lista = std::make_shared<QComboBox *>(nullptr);
    partes::FonteParte f = partes::fonteNomes();
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) {
        // The shared filler tells an unknown type or an empty list.
        ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo);
        const std::optional<qint32> idtRS = partes::tipoDaParte(tipo);
        if (!idtRS || nomes->count() == 0)
            return;
        nomes->clear();
        for (const occ::ClienteListado &c : occ::clientesDoTipo(*idtRS))
            nomes->addItem(c.RAZAO_SOCIAL, c.CRS);
    };
    const auto porNome = f.localizar;
    f.localizar = [lista, porNome](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        QComboBox *c = *lista;
        if (c && c->currentText() == nome && c->currentData().isValid())
            if (const std::optional<occ::ClienteDoCodigo> p = occ::clienteDoCodigo(c->currentData().toString()))
                return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ, p->RAZAO_SOCIAL};
        return porNome(tipo, nome);
    };
    auto *p = partes::criarFiltroParte(sessao, titulo, pai, std::move(f));
    *lista = p->CMBRAZAOSOCIAL;
    return p;
}

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST(const db::Sessao &sessao,
                                                                                     const QString &contexto,
                                                                                     QWidget *pai)
    : ui::Tela(u'F', 237, sessao, pai),
      ui::BlocoDatas(this, {.anoEPeriodo = true}),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAOPCAO(quadro(this, "FRAOPCAO", "SELECIONE")),
      CMBOPCAO(lista(this, "CMBOPCAO")),
      LBLAJUDA(rotulo(this, "LBLAJUDA")),
      LBLMDADOS(rotulo(this, "LBLMDADOS")),
      FRAPESQUISA(quadro(this, "FRAPESQUISA", "")),
      FRAPESQUISA_FILTRO_ENTRADA(quadro(this, "FRAPESQUISA_FILTRO_ENTRADA", "")),
      FRAPESQUISA_FILTRO_PRODUTO(quadro(this, "FRAPESQUISA_FILTRO_PRODUTO", "")),
      FRAPESQUISA_FILTRO_SAIDA(quadro(this, "FRAPESQUISA_FILTRO_SAIDA", "")),
      FRAFILTRAR_DETALHES(quadro(this, "FRAFILTRAR_DETALHES", "")),
      FRADETALHE(quadro(this, "FRADETALHE", "")),
      FRADADOS(quadro(this, "FRADADOS", "")),
      FRARESULTADO(quadro(this, "FRARESULTADO", "")),
      FRAAGRUPAMENTO(quadro(this, "FRAAGRUPAMENTO", "OPÇOES DE AGRUPAMENTO")),
      PAINEL(criarFiltroClientes(sessao, TITULO, this)),
      FRAOCC(quadro(this, "FRAOCC", "Ordem de Compra")),
      OPTOCC(opcao(this, "OPTOCC", "OCC")),
      OPTNR_OCC(opcao(this, "OPTNR_OCC", "NR OCC")),
      LBLMPESQUISA_OCC(legenda(this, "LBLMPESQUISA_OCC", "OCC:")),
      TXTOCC(caixa(this, "TXTOCC")),
      LBLMTIPO_OCC(legenda(this, "LBLMTIPO_OCC", "TIPO DE OCC .:")),
      CMBTIPO_OCC(lista(this, "CMBTIPO_OCC", true)),
      LBLmItemOCC(legenda(this, "LBLmItemOCC", "Item:")),
      TXTItemOCC(caixa(this, "TXTItemOCC")),
      FRAVENDA(quadro(this, "FRAVENDA", "Pedido de Venda")),
      LBLMPEDIDOVDA(legenda(this, "LBLMPEDIDOVDA", "NR VDA")),
      TXTNR_PEDIDO(caixa(this, "TXTNR_PEDIDO")),
      LBLMSPS(legenda(this, "LBLMSPS", "STATUS PROCESSO ARVENTIS-STATUS DA ORDEM COMPRA OCC")),
      CMBSTATUS(lista(this, "CMBSTATUS", true)),
      FRARELATORIO(quadro(this, "FRARELATORIO", "Opçoes de Relatorio")),
      OPTANALITICO(opcao(this, "OPTANALITICO", "Analitico")),
      OPTSINTETICO(opcao(this, "OPTSINTETICO", "Sintetico")),
      LBLMORDENAR(legenda(this, "LBLMORDENAR", "Ordenar Por.:")),
      CMBORDENAR(lista(this, "CMBORDENAR", true)),
      LBLMRELATORIO(legenda(this, "LBLMRELATORIO", "Relatorio")),
      CMBRELATORIO(lista(this, "CMBRELATORIO")),
      CMBGRID(lista(this, "CMBGRID")),
      CHKFAMILIA(marca(this, "CHKFAMILIA", "FAMILIA")),
      CHKAGRP_PRODUTO(marca(this, "CHKAGRP_PRODUTO", "PRODUTO")),
      CHKAGRP_RAZAO(marca(this, "CHKAGRP_RAZAO", "RAZÃO SOCIAL")),
      CHKAGRP_NOTAENTRADA(marca(this, "CHKAGRP_NOTAENTRADA", "OPERAÇÃO FINANCEIRA")),
      CHKAGRP_STATUS(marca(this, "CHKAGRP_STATUS", "STATUS DO PROCESSO ARVENTIS")),
      CHKAGRP_CCSP(marca(this, "CHKAGRP_CCSP", "CCSP-CODIGO CONTA SERVIÇO")),
      CHKAGRP_NFS(marca(this, "CHKAGRP_NFS", "NOTA FISCAL")),
      FRAPRODUTO(quadro(this, "FRAPRODUTO", "ESTOQUE")),
      OPTTIPO_COMERCIO(opcao(this, "OPTTIPO_COMERCIO", "COMERCIO")),
      OPTTIPO_SERVICO(opcao(this, "OPTTIPO_SERVICO", "SERVIÇO")),
      OPTBUSCA_CODIGO(opcao(this, "OPTBUSCA_CODIGO", "CODIGO")),
      OPTBUSCA_NOME(opcao(this, "OPTBUSCA_NOME", "NOME DO PRODUTO")),
      OPTBUSCA_PNCLIENTE(opcao(this, "OPTBUSCA_PNCLIENTE", "PN CLIENTE")),
      TXTCODPECA(caixa(this, "TXTCODPECA")),
      LBLMCSTCODIGO(legenda(this, "LBLMCSTCODIGO",
                            "TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER")),
      TXTPNCLIENTE(caixa(this, "TXTPNCLIENTE")),
      LBLMCSTPNPRODUTO(rotulo(this, "LBLMCSTPNPRODUTO", "PRODUTO")),
      BTCSTPRODUTO(novoBotao(this, "BTCSTPRODUTO", "...")),
      FRAPRODUTO_SELECIONADO(quadro(this, "FRAPRODUTO_SELECIONADO", "")),
      LBLCODIGO(rotulo(this, "LBLCODIGO")),
      LBLPNCLIENTE(rotulo(this, "LBLPNCLIENTE")),
      LBLPRODUTO(rotulo(this, "LBLPRODUTO")),
      BTAPAGADOR(novoBotao(this, "BTAPAGADOR", "Limpar")),
      FRAFAMILIA_PRODUTOS(quadro(this, "FRAFAMILIA_PRODUTOS", "Familia De Produtos")),
      LBLMFAMILIA(legenda(this, "LBLMFAMILIA", "FAMILIA DE PRODUTOS DO CLIENTE")),
      CMBFAMILIA_PRODUTO(lista(this, "CMBFAMILIA_PRODUTO", true)),
      LBLFAMILIA(rotulo(this, "LBLFAMILIA")),
      LBLMPartn(legenda(this, "LBLMPartn", "PARTN")),
      CMBPARTN(lista(this, "CMBPARTN", true)),
      CMBFABRICANTE(lista(this, "CMBFABRICANTE", true)),
      CMBEQUIPAMENTO(lista(this, "CMBEQUIPAMENTO", true)),
      FRAPAGAMENTO_COBRANCA(quadro(this, "FRAPAGAMENTO_COBRANCA", "Pesquisa Pagamento/Cobrança")),
      LBLMPAGTO(legenda(this, "LBLMPAGTO", "PAGAMENTO-OPERAÇÃO FINANCEIRA")),
      CMBPAGAMENTO(lista(this, "CMBPAGAMENTO", true)),
      LBLMCCUSTO(legenda(this, "LBLMCCUSTO", "Centro de Custo .:")),
      CMBCENTRO_CUSTO(lista(this, "CMBCENTRO_CUSTO", true)),
      LBLMARRECADACAO(legenda(this, "LBLMARRECADACAO", "Arrecadação")),
      CMBNOME_ARRECADACAO(lista(this, "CMBNOME_ARRECADACAO", true)),
      LBLMRECCOD(legenda(this, "LBLMRECCOD", "Tipo de Receita")),
      CMBNOME_RECCOD(lista(this, "CMBNOME_RECCOD", true)),
      FRAOS(quadro(this, "FRAOS", "Dados da Ordem de Serviço")),
      LBLMOS(legenda(this, "LBLMOS", "OS")),
      TXTNR_OS(caixa(this, "TXTNR_OS")),
      LBLMCTRI(legenda(this, "LBLMCTRI", "CTRLI")),
      TXTCTRL_INTERNO(caixa(this, "TXTCTRL_INTERNO")),
      LBLMSERIE(legenda(this, "LBLMSERIE", "SERIE PECA")),
      TXTSERIE_PECA(caixa(this, "TXTSERIE_PECA")),
      LBLMSERIALCLI(legenda(this, "LBLMSERIALCLI", "Serial do Cliente .:")),
      TXTSERIAL_CLIENTE(caixa(this, "TXTSERIAL_CLIENTE")),
      FRADOC_PROPRIO(quadro(this, "FRADOC_PROPRIO", "Documento Fiscal Proprio")),
      LBLMDOCUMENTO(legenda(this, "LBLMDOCUMENTO", "DOCUMENTO FISCAL - PROPRIO")),
      TXTDOCFISCAL(caixa(this, "TXTDOCFISCAL")),
      CMBMODELOFISCAL(lista(this, "CMBMODELOFISCAL", true)),
      OPTNF_ENTRADA(opcao(this, "OPTNF_ENTRADA", "Entrada")),
      OPTNF_SAIDA(opcao(this, "OPTNF_SAIDA", "Saida")),
      MSKDTDOCFISCAL(caixaData(this, "MSKDTDOCFISCAL")),
      FRANOTAFISCAL_FATURA(quadro(this, "FRANOTAFISCAL_FATURA", "Nota Fiscal de Fatura")),
      LBLMDOCFATURA(rotulo(this, "LBLMDOCFATURA", "NOTA FISCAL FATURA -EMISSÃO PROPRIA")),
      CMBMODELO_NFFATURA(lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(caixaData(this, "MSKDT_NFFAT")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(rotulo(this, "LBLITENSELECIONADOS")),
      GRIDPEDIDO(nomeado(new ui::Grade(this), "GRIDPEDIDO")),
      LBLITENSELECIONADOS_DETPED(rotulo(this, "LBLITENSELECIONADOS_DETPED")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLITENSELECIONADOS_DETALHE(rotulo(this, "LBLITENSELECIONADOS_DETALHE")),
      BTPESQUISAR(novoBotao(this, "BTPESQUISAR", "&Pesquisar")),
      BTIMPRIMIR(novoBotao(this, "BTIMPRIMIR", "Imprimir")),
      BTEXCEL(novoBotao(this, "BTEXCEL", "&Exportar")),
      BTCANCELAR(novoBotao(this, "BTCANCELAR", "Cancelar")),
      BTAJUDA(novoBotao(this, "BTAJUDA", "AJUDA")),
      BTSAIR(novoBotao(this, "BTSAIR", "&Sair")),
      contexto_(contexto)
{
    setWindowTitle(TITULO);
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(10), QStringLiteral("CMBSEL_Click"));
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(5), QStringLiteral("MOSTRAR_BOTAO"));
    montarTela();
    ligarEventos();
    ligarFiltros();
}

FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::~FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST() = default;

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::pagina(QGroupBox *quadro)
{
    auto *w = new QWidget(TABGERAL);
    auto *l = new QVBoxLayout(w);
    l->addWidget(quadro, 1);
    return w;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::montarTela()
{
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA"));
    PAINEL->LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    PAINEL->FRARAZAO->setTitle(QStringLiteral("Razão Social"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    PAINEL->FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    TXTCODPECA->setMaxLength(6);
    TXTPNCLIENTE->setMaxLength(25);
    for (QLineEdit *c : {TXTDOCFISCAL, TXTNR_NFFAT, TXTNR_PEDIDO, TXTNR_OS, TXTCTRL_INTERNO})
        ui::filtros::somenteDigitos(c);
    for (QLineEdit *c : {TXTSERIE_PECA, TXTSERIAL_CLIENTE})
        ui::filtros::semVirgulaPonto(c);
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    ui::filtros::semVirgula(TXTPNCLIENTE);
    QFont grande = PAINEL->LBLRAZAOSOCIAL->font();
    grande.setBold(true);
    for (QLabel *l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) {
        l->setFont(grande);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // The action and report lists with the prompt line.
    auto *opc = new QHBoxLayout(FRAOPCAO);
    opc->addWidget(CMBSEL, 1);
    opc->addWidget(CMBOPCAO, 1);
    linhaAcao()->addWidget(FRAOPCAO, 2);
    linhaAcao()->addWidget(LBLAJUDA, 1);

    // Page 0 "Pesquisar".
    auto *occ = new QGridLayout(FRAOCC);
    occ->addWidget(OPTOCC, 0, 0);
    occ->addWidget(OPTNR_OCC, 0, 1);
    occ->addWidget(LBLMTIPO_OCC, 1, 0);
    occ->addWidget(CMBTIPO_OCC, 1, 1, 1, 3);
    occ->addWidget(LBLMPESQUISA_OCC, 2, 0);
    occ->addWidget(TXTOCC, 2, 1);
    occ->addWidget(LBLmItemOCC, 2, 2);
    occ->addWidget(TXTItemOCC, 2, 3);

    auto *rel = new QGridLayout(FRARELATORIO);
    rel->addWidget(OPTANALITICO, 0, 0);
    rel->addWidget(OPTSINTETICO, 0, 1);
    rel->addWidget(LBLMORDENAR, 1, 0);
    rel->addWidget(CMBORDENAR, 1, 1);
    rel->addWidget(LBLMRELATORIO, 2, 0);
    rel->addWidget(CMBRELATORIO, 2, 1);
    rel->addWidget(new QLabel(QStringLiteral("Grid"), FRARELATORIO), 1, 2);
    rel->addWidget(CMBGRID, 1, 3);

    auto *pag = new QGridLayout(FRAPAGAMENTO_COBRANCA);
    pag->addWidget(LBLMPAGTO, 0, 0);
    pag->addWidget(CMBPAGAMENTO, 0, 1);
    pag->addWidget(LBLMCCUSTO, 0, 2);
    pag->addWidget(CMBCENTRO_CUSTO, 0, 3);
    pag->addWidget(LBLMARRECADACAO, 1, 0);
    pag->addWidget(CMBNOME_ARRECADACAO, 1, 1);
    pag->addWidget(LBLMRECCOD, 1, 2);
    pag->addWidget(CMBNOME_RECCOD, 1, 3);
    pag->setColumnStretch(1, 1);
    pag->setColumnStretch(3, 1);

    auto *fat = new QFormLayout(FRANOTAFISCAL_FATURA);
    fat->addRow(LBLMDOCFATURA);
    fat->addRow(QStringLiteral("MODELO"), CMBMODELO_NFFATURA);
    fat->addRow(QStringLiteral("NUMERO"), TXTNR_NFFAT);
    fat->addRow(QStringLiteral("DATA"), MSKDT_NFFAT);

    definirTiposTempo({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                       QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    montarBlocoTempo();

    auto *prod = new QGridLayout(FRAPRODUTO);
    auto *tipos = new QHBoxLayout;
    tipos->addWidget(OPTTIPO_COMERCIO);
    tipos->addWidget(OPTTIPO_SERVICO);
    auto *tipoGrupo = nomeado(new QWidget(FRAPRODUTO), "FRATIPODEESTOQUE");
    tipoGrupo->setLayout(tipos);
    auto *busca = new QHBoxLayout;
    busca->addWidget(OPTBUSCA_CODIGO);
    busca->addWidget(OPTBUSCA_NOME);
    busca->addWidget(OPTBUSCA_PNCLIENTE);
    auto *buscaGrupo = new QWidget(FRAPRODUTO);
    buscaGrupo->setLayout(busca);
    tipos->setContentsMargins(0, 0, 0, 0);
    busca->setContentsMargins(0, 0, 0, 0);
    prod->addWidget(tipoGrupo, 0, 0, 1, 3);
    prod->addWidget(buscaGrupo, 1, 0, 1, 3);
    prod->addWidget(TXTCODPECA, 2, 0);
    prod->addWidget(LBLMCSTPNPRODUTO, 2, 0);
    prod->addWidget(TXTPNCLIENTE, 2, 1);
    prod->addWidget(BTCSTPRODUTO, 2, 2);
    prod->addWidget(LBLMCSTCODIGO, 3, 0, 1, 3);
    LBLMCSTCODIGO->setWordWrap(true);
    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(LBLCODIGO, 0, 0);
    sel->addWidget(LBLPNCLIENTE, 0, 1);
    sel->addWidget(BTAPAGADOR, 0, 2);
    sel->addWidget(LBLPRODUTO, 1, 0, 1, 3);

    auto *p0 = new QGridLayout(FRAPESQUISA);
    p0->addWidget(PAINEL, 0, 0, 1, 2);
    p0->addWidget(FRADATAS, 1, 0, 1, 2);
    p0->addWidget(FRAOCC, 2, 0);
    p0->addWidget(FRARELATORIO, 2, 1);
    p0->addWidget(FRAPRODUTO, 3, 0);
    p0->addWidget(FRAPRODUTO_SELECIONADO, 3, 0);
    p0->addWidget(FRANOTAFISCAL_FATURA, 3, 1);
    p0->addWidget(FRAPAGAMENTO_COBRANCA, 4, 0, 1, 2);
    p0->setRowStretch(5, 1);

    // Page 2 "Produto".
    auto *fam = new QGridLayout(FRAFAMILIA_PRODUTOS);
    fam->addWidget(LBLMFAMILIA, 0, 0);
    fam->addWidget(CMBFAMILIA_PRODUTO, 1, 0);
    fam->addWidget(LBLFAMILIA, 1, 1);
    auto *p2 = new QGridLayout(FRAPESQUISA_FILTRO_PRODUTO);
    auto *formacao = quadro(FRAPESQUISA_FILTRO_PRODUTO, "FRAFORMACAO", "FORMAÇÃO DO PRODUTO");
    auto *form = new QFormLayout(formacao);
    form->addRow(LBLMPartn, CMBPARTN);
    form->addRow(QStringLiteral("FABRICANTE"), CMBFABRICANTE);
    form->addRow(QStringLiteral("EQUIPAMENTO"), CMBEQUIPAMENTO);
    p2->addWidget(formacao, 0, 0);
    p2->addWidget(FRAFAMILIA_PRODUTOS, 1, 0);
    p2->setRowStretch(2, 1);

    // Page 3 "Saida".
    auto *doc = new QGridLayout(FRADOC_PROPRIO);
    doc->addWidget(LBLMDOCUMENTO, 0, 0);
    doc->addWidget(TXTDOCFISCAL, 0, 1);
    doc->addWidget(new QLabel(QStringLiteral("MODELO"), FRADOC_PROPRIO), 1, 0);
    doc->addWidget(CMBMODELOFISCAL, 1, 1);
    doc->addWidget(OPTNF_ENTRADA, 2, 0);
    doc->addWidget(OPTNF_SAIDA, 2, 1);
    doc->addWidget(new QLabel(QStringLiteral("DATA"), FRADOC_PROPRIO), 3, 0);
    doc->addWidget(MSKDTDOCFISCAL, 3, 1);
    auto *p3 = new QVBoxLayout(FRAPESQUISA_FILTRO_SAIDA);
    p3->addWidget(FRADOC_PROPRIO);
    p3->addStretch(1);

    // Page 4 "Outros Filtros".
    auto *st = new QVBoxLayout(FRAFILTRAR_DETALHES);
    st->addWidget(LBLMSPS);
    st->addWidget(CMBSTATUS);
    auto *vda = new QHBoxLayout(FRAVENDA);
    vda->addWidget(LBLMPEDIDOVDA);
    vda->addWidget(TXTNR_PEDIDO);
    auto *os = new QFormLayout(FRAOS);
    os->addRow(LBLMOS, TXTNR_OS);
    os->addRow(LBLMCTRI, TXTCTRL_INTERNO);
    os->addRow(LBLMSERIE, TXTSERIE_PECA);
    os->addRow(LBLMSERIALCLI, TXTSERIAL_CLIENTE);
    st->addWidget(FRAVENDA);
    st->addWidget(FRAOS);
    st->addStretch(1);

    // Page 5 "Detalhe".
    auto *det = new QVBoxLayout(FRADETALHE);
    det->addWidget(GRIDPEDIDO, 1);
    det->addWidget(LBLITENSELECIONADOS_DETPED);
    det->addWidget(GRIDRELDADOS, 1);
    det->addWidget(LBLITENSELECIONADOS_DETALHE);

    // Page 6 "Informação".
    auto *info = new QVBoxLayout(FRADADOS);
    QFont f = LBLMDADOS->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    LBLMDADOS->setFont(f);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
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

    // Page 7 "Resultado".
    auto *res = new QVBoxLayout(FRARESULTADO);
    res->addWidget(GRIDDADOS, 1);
    res->addWidget(LBLITENSELECIONADOS);

    // Page 8 "Sintetico".
    auto *agr = new QVBoxLayout(FRAAGRUPAMENTO);
    for (QCheckBox *c : {CHKFAMILIA, CHKAGRP_PRODUTO, CHKAGRP_RAZAO, CHKAGRP_NOTAENTRADA, CHKAGRP_STATUS, CHKAGRP_CCSP,
                         CHKAGRP_NFS})
        agr->addWidget(c);
    auto *ajudaSint = rotulo(FRAAGRUPAMENTO, "LBLAJUDASINTETICO",
                             "SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E "
                             "EXCLUISIVAMENTE,A INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE "
                             "SELECIONA UMA DAS OPÇOES DE PESQUISA ,ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE "
                             "AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU SEJA SE VOCE SELECIONA O "
                             "CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
                             "RESULTAR EM UM UNICO REGISTRO");
    ajudaSint->setWordWrap(true);
    agr->addWidget(ajudaSint);
    agr->addStretch(1);

    TABGERAL->addTab(pagina(FRAPESQUISA), QStringLiteral("Pesquisar"));
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_ENTRADA), QStringLiteral("Entrada"));
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_PRODUTO), QStringLiteral("Produto"));
    TABGERAL->addTab(pagina(FRAPESQUISA_FILTRO_SAIDA), QStringLiteral("Saida"));
    TABGERAL->addTab(pagina(FRAFILTRAR_DETALHES), QStringLiteral("Outros Filtros"));
    TABGERAL->addTab(pagina(FRADETALHE), QStringLiteral("Detalhe"));
    TABGERAL->addTab(pagina(FRADADOS), QStringLiteral("Informação"));
    TABGERAL->addTab(pagina(FRARESULTADO), QStringLiteral("Resultado"));
    TABGERAL->addTab(pagina(FRAAGRUPAMENTO), QStringLiteral("Sintetico"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTIMPRIMIR, BTEXCEL, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    resize(1180, 780);

    // Once each option sits in its frame, so each frame's options exclude only each other.
    OPTOCC->setChecked(true);
    OPTANALITICO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    OPTBUSCA_CODIGO->setChecked(true);
    OPTNF_SAIDA->setChecked(true);

    // Every letter typed on the screen arrives in capitals.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
}

} // namespace arv::compras
