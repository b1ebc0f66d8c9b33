// The supplier-order query's widgets, their layout by tab page, its identity and
// modes; the filters' event rules are in cstrelest_tela_filtros.cpp, the search,
// export and print in cstrelest_tela_pesquisa.cpp.

#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"

#include "core/db/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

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

namespace arv::compras {

using ui::nomeado;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kConsultar = u"CONSULTAR OCF"_s;
const QString kRelatorio = u"RELATORIO OCF"_s;
constexpr QStringView kModoRelatorio = u"RELATORIO";

// The report of a step that offers the product filter (the other report of each
// step is the general listing).
struct RelatorioPasso {
    qint32 pse;
    qint32 geral;
    qint32 produto;
};
constexpr RelatorioPasso kRelatorios[] = {{8420, 136, 137}, {8421, 138, 139}, {8422, 140, 141}, {8423, 142, 143},
                                          {8424, 144, 145}, {8425, 146, 147}, {8426, 148, 149}};

QLabel *rotulo(const char *texto, const char *nome, QWidget *pai)
{
    auto *l = nomeado(new QLabel(QString::fromUtf8(texto), pai), nome);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QGroupBox *quadro(const char *titulo, const char *nome, QWidget *pai)
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo), pai), nome);
}

QPushButton *novoBotao(const char *texto, const char *nome, QWidget *pai)
{
    auto *b = nomeado(new QPushButton(QString::fromUtf8(texto), pai), nome);
    b->setAutoDefault(false);
    return b;
}

QLabel *campo(const char *nome, QWidget *pai)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(const db::Sessao &sessao,
                                                                                     const QString &contexto,
                                                                                     QWidget *pai)
    : ui::Tela(u'F', 230, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(quadro("SELECIONE", "FRAOPCAO", this)),
      CMBOPCAO(nomeado(new QComboBox(this), "CMBOPCAO")),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_PESQUISAR(new QWidget(this)),
      PAGINA_COMPRAS(new QWidget(this)),
      PAGINA_FINANCEIRO(new QWidget(this)),
      PAGINA_OUTROS(new QWidget(this)),
      PAGINA_INFORMACAO(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      PAGINA_SINTETICO(new QWidget(this)),
      FRAPESQUISA(quadro("", "FRAPESQUISA", this)),
      PAINEL(partes::criarFiltroParte(sessao, LBLFORMULARIO, this)),
      FRARELATORIO(quadro("Opçoes de Relatorio", "FRARELATORIO", this)),
      LBLMORDENAR(rotulo("Ordenar Por.:", "LBLMORDENAR", this)),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      OPTANALITICO(nomeado(new QRadioButton(u"Analitico"_s, this), "OPTANALITICO")),
      OPTSINTETICO(nomeado(new QRadioButton(u"Sintetico"_s, this), "OPTSINTETICO")),
      FRAOCF(quadro("Ordem de Compra", "FRAOCF", this)),
      LBLMTIPO_OCF(rotulo("TIPO DE OCC .:", "LBLMTIPO_OCF", this)),
      CMBTIPO_OCF(nomeado(new QComboBox(this), "CMBTIPO_OCF")),
      OPTOCF(nomeado(new QRadioButton(u"OCF"_s, this), "OPTOCF")),
      OPTNR_OCF(nomeado(new QRadioButton(u"NR OCF"_s, this), "OPTNR_OCF")),
      LBLMPESQUISA_OCF(rotulo("OCF:", "LBLMPESQUISA_OCF", this)),
      TXTOCF(nomeado(new QLineEdit(this), "TXTOCF")),
      FRANOTAENTRADA(quadro("", "FRANOTAENTRADA", this)),
      LBLMDOCTERCEIRO(rotulo("NFE-Nota de Entrada- NFe Saida-Terceiros", "LBLMDOCTERCEIRO", this)),
      TXTNR_NFE(nomeado(new QLineEdit(this), "TXTNR_NFE")),
      MSKDT_NFE(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_NFE")),
      FRAPRODUTO(quadro("ESTOQUE", "FRAPRODUTO", this)),
      OPTBUSCA_CODIGO(nomeado(new QRadioButton(u"CODIGO"_s, this), "OPTBUSCA_CODIGO")),
      OPTBUSCA_PNCLIENTE(nomeado(new QRadioButton(u"PN CLIENTE"_s, this), "OPTBUSCA_PNCLIENTE")),
      OPTBUSCA_NOME(nomeado(new QRadioButton(u"NOME DO PRODUTO"_s, this), "OPTBUSCA_NOME")),
      FRATIPODEESTOQUE(quadro("", "FRATIPODEESTOQUE", this)),
      OPTTIPO_COMERCIO(nomeado(new QRadioButton(u"COMERCIO"_s, this), "OPTTIPO_COMERCIO")),
      OPTTIPO_SERVICO(nomeado(new QRadioButton(u"SERVIÇO"_s, this), "OPTTIPO_SERVICO")),
      LBLMCSTCODIGO(rotulo("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER",
                           "LBLMCSTCODIGO", this)),
      TXTCODPECA(nomeado(new QLineEdit(this), "TXTCODPECA")),
      LBLMCSTPNPRODUTO(rotulo("PRODUTO", "LBLMCSTPNPRODUTO", this)),
      TXTPNCLIENTE(nomeado(new QLineEdit(this), "TXTPNCLIENTE")),
      BTCSTPRODUTO(novoBotao("...", "BTCSTPRODUTO", this)),
      FRAPRODUTO_SELECIONADO(quadro("", "FRAPRODUTO_SELECIONADO", this)),
      LBLCODIGO(campo("LBLCODIGO", this)),
      LBLPNCLIENTE(campo("LBLPNCLIENTE", this)),
      LBLPRODUTO(campo("LBLPRODUTO", this)),
      BTAPAGADOR(novoBotao("X", "BTAPAGADOR", this)),
      FRARMERC(quadro("Prenota de Entrada--Rmerc", "FRARMERC", this)),
      LBLMRMR(rotulo("RMR", "LBLMRMR", this)),
      TXTRMR(nomeado(new QLineEdit(this), "TXTRMR")),
      LBLMFISCAL(rotulo("NR FISCAL", "LBLMFISCAL", this)),
      TXTNR_FISCAL(nomeado(new QLineEdit(this), "TXTNR_FISCAL")),
      FRALANCAMENTO_DESPESA(quadro("Lançamento de Despesa", "FRALANCAMENTO_DESPESA", this)),
      LBLMnLDesp(rotulo("nLDesp", "LBLMnLDesp", this)),
      TXTnLDesp(nomeado(new QLineEdit(this), "TXTnLDesp")),
      TXTNR_DESPESA(nomeado(new QLineEdit(this), "TXTNR_DESPESA")),
      TXTNR_CPRA(nomeado(new QLineEdit(this), "TXTNR_CPRA")),
      FRAFILTRAR_DETALHES(quadro("", "FRAFILTRAR_DETALHES", this)),
      LBLMSPS(rotulo("STATUS PROCESSO ARVENTIS-STATUS DA ORDEM COMPRA OCF", "LBLMSPS", this)),
      CMBSTATUS(nomeado(new QComboBox(this), "CMBSTATUS")),
      LBLMEMITENTEOCF(rotulo("USUARIO", "LBLMEMITENTEOCF", this)),
      CMBUSUARIO(nomeado(new QComboBox(this), "CMBUSUARIO")),
      LBLMCCUSTO(rotulo("Centro de Custo .:", "LBLMCCUSTO", this)),
      CMBCENTRO_CUSTO(nomeado(new QComboBox(this), "CMBCENTRO_CUSTO")),
      LBLMGASTO(rotulo("Gasto .:", "LBLMGASTO", this)),
      CMBNOME_GASTO(nomeado(new QComboBox(this), "CMBNOME_GASTO")),
      LBLMDESPCOD(rotulo("Tipo de Despesa .:", "LBLMDESPCOD", this)),
      CMBNOME_DESPCOD(nomeado(new QComboBox(this), "CMBNOME_DESPCOD")),
      FRADADOS(quadro("", "FRADADOS", this)),
      LBLMDADOS(nomeado(new QLabel(this), "LBLMDADOS")),
      FRARESULTADO(quadro("", "FRARESULTADO", this)),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(nomeado(new QLabel(this), "LBLITENSELECIONADOS")),
      FRAAGRUPAMENTO(quadro("OPÇOES DE AGRUPAMENTO", "FRAAGRUPAMENTO", this)),
      CHKAGRP_NFS(nomeado(new QCheckBox(u"NOTA FISCAL"_s, this), "CHKAGRP_NFS")),
      CHKAGRP_CCSP(nomeado(new QCheckBox(u"CCSP-CODIGO CONTA SERVIÇO"_s, this), "CHKAGRP_CCSP")),
      CHKAGRP_STATUS(nomeado(new QCheckBox(u"STATUS DO PROCESSO ARVENTIS"_s, this), "CHKAGRP_STATUS")),
      CHKAGRP_NOTAENTRADA(nomeado(new QCheckBox(u"OPERAÇÃO FINANCEIRA"_s, this), "CHKAGRP_NOTAENTRADA")),
      CHKAGRP_RAZAO(nomeado(new QCheckBox(u"RAZÃO SOCIAL"_s, this), "CHKAGRP_RAZAO")),
      CHKAGRP_PRODUTO(nomeado(new QCheckBox(u"PRODUTO"_s, this), "CHKAGRP_PRODUTO")),
      LBLAJUDASINTETICO(nomeado(new QLabel(this), "LBLAJUDASINTETICO")),
      BTPESQUISAR(novoBotao("&Pesquisar", "BTPESQUISAR", this)),
      BtImp(novoBotao("Imprimir", "BtImp", this)),
      BTEXCEL(novoBotao("&Exportar", "BTEXCEL", this)),
      BTAJUDA(novoBotao("AJUDA", "BTAJUDA", this)),
      BTCANCELAR(novoBotao("Cancelar", "BTCANCELAR", this)),
      BTSAIR(novoBotao("&Sair", "BTSAIR", this)),
      contexto_(contexto)
{
    // A little wider than the old 12000 twips: the search page's two columns need it with our fonts.
    resize(ui::Grade::twipsParaPixels(12900), ui::Grade::twipsParaPixels(9000));
    montar();
    ligar();
    ligarFiltros();
}

// ---- Layout ---------------------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montar()
{
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 2);
    CMBOPCAO->setMinimumContentsLength(30);

    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo = LBLMDADOS->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 4);
    LBLMDADOS->setFont(titulo);
    dados->addWidget(LBLMDADOS);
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
        dados->addWidget(l);
    }
    dados->addStretch(1);
    (new QVBoxLayout(PAGINA_INFORMACAO))->addWidget(FRADADOS);

    auto *rv = new QVBoxLayout(FRARESULTADO);
    rv->addWidget(GRIDDADOS, 1);
    rv->addWidget(LBLITENSELECIONADOS);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);

    auto *ag = new QGridLayout(FRAAGRUPAMENTO);
    int i = 0;
    for (QCheckBox *c : {CHKAGRP_NFS, CHKAGRP_CCSP, CHKAGRP_STATUS, CHKAGRP_NOTAENTRADA, CHKAGRP_RAZAO,
                         CHKAGRP_PRODUTO}) {
        ag->addWidget(c, i / 2, i % 2);
        ++i;
    }
    LBLAJUDASINTETICO->setText(
        u"SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
        "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE PESQUISA "
        ",ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU "
        "SEJA SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
        "RESULTAR EM UM UNICO REGISTRO"_s);
    LBLAJUDASINTETICO->setWordWrap(true);
    ag->addWidget(LBLAJUDASINTETICO, 3, 0, 1, 2);
    ag->setRowStretch(4, 1);
    (new QVBoxLayout(PAGINA_SINTETICO))->addWidget(FRAAGRUPAMENTO);

    TABGERAL->addTab(montarPaginaPesquisar(), u"Pesquisar"_s);
    TABGERAL->addTab(montarPaginaCompras(), u"Compras"_s);
    TABGERAL->addTab(montarPaginaFinanceiro(), u"Financeiro"_s);
    TABGERAL->addTab(montarPaginaOutros(), u"Outros Filtros"_s);
    TABGERAL->addTab(PAGINA_INFORMACAO, u"Informação"_s);
    TABGERAL->addTab(PAGINA_RESULTADO, u"Resultado"_s);
    TABGERAL->addTab(PAGINA_SINTETICO, u"Sintético"_s);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTEXCEL, BTAJUDA, BTCANCELAR, BTSAIR})
        botoes->addWidget(b);
    BTAJUDA->setToolTip(u"PERMITI ACESSO A AJUDA DO SISTEMA"_s);
    BTCANCELAR->setToolTip(u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The action frame keeps its height while the report is chosen with the tab set hidden.
    FRAOPCAO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addStretch(0);
    corpo->addLayout(botoes);

    // Lists are picked from, never typed into; numbers take digits; letters become capitals.
    for (QComboBox *c : {CMBSEL, CMBOPCAO, PAINEL->CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBORDENAR, CMBTIPO_OCF,
                         CMBSTATUS, CMBUSUARIO, CMBCENTRO_CUSTO, CMBNOME_GASTO, CMBNOME_DESPCOD})
        ui::eventos::semDigitacao(c);
    for (QLineEdit *t : {TXTRMR, TXTNR_FISCAL, TXTnLDesp, TXTNR_DESPESA, TXTNR_CPRA, TXTNR_NFE}) {
        ui::filtros::somenteDigitos(t);
        t->setMaxLength(10);
    }
    ui::filtros::maiusculas(TXTOCF);
    TXTOCF->setMaxLength(30);
    ui::filtros::maiusculas(TXTCODPECA);
    ui::filtros::semVirgulaPonto(TXTCODPECA);
    TXTCODPECA->setMaxLength(6);
    ui::filtros::maiusculas(TXTPNCLIENTE);
    ui::filtros::semVirgula(TXTPNCLIENTE);
    TXTPNCLIENTE->setMaxLength(25);
    // The date column's name and the kinds stay readable in the narrow "Tempo" frame.
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(u"DATA EMISSÃO"_s) + 40);
    OPTOCF->setChecked(true);
    OPTBUSCA_CODIGO->setChecked(true);
    OPTTIPO_COMERCIO->setChecked(true);
    OPTANALITICO->setChecked(true);
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaPesquisar()
{
    montarBlocoDatas();
    esconderCaixasData();
    FRADATAS->setTitle(u"Tempo"_s);
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    auto *rel = new QGridLayout(FRARELATORIO);
    rel->addWidget(LBLMORDENAR, 0, 0);
    rel->addWidget(CMBORDENAR, 0, 1);
    rel->addWidget(OPTANALITICO, 1, 0);
    rel->addWidget(OPTSINTETICO, 1, 1);

    auto *oc = new QGridLayout(FRAOCF);
    oc->addWidget(LBLMTIPO_OCF, 0, 0);
    oc->addWidget(CMBTIPO_OCF, 0, 1, 1, 2);
    oc->addWidget(OPTOCF, 1, 1);
    oc->addWidget(OPTNR_OCF, 1, 2);
    oc->addWidget(LBLMPESQUISA_OCF, 2, 0);
    oc->addWidget(TXTOCF, 2, 1, 1, 2);

    auto *nf = new QGridLayout(FRANOTAENTRADA);
    nf->addWidget(LBLMDOCTERCEIRO, 0, 0, 1, 2);
    nf->addWidget(TXTNR_NFE, 1, 0);
    nf->addWidget(MSKDT_NFE, 1, 1);

    auto *tipo = new QHBoxLayout(FRATIPODEESTOQUE);
    tipo->addWidget(OPTTIPO_COMERCIO);
    tipo->addWidget(OPTTIPO_SERVICO);
    auto *pr = new QGridLayout(FRAPRODUTO);
    pr->addWidget(OPTBUSCA_CODIGO, 0, 0);
    pr->addWidget(OPTBUSCA_PNCLIENTE, 0, 1);
    pr->addWidget(OPTBUSCA_NOME, 0, 2);
    pr->addWidget(FRATIPODEESTOQUE, 0, 3);
    pr->addWidget(LBLMCSTCODIGO, 1, 0, 1, 4);
    pr->addWidget(TXTCODPECA, 2, 0, 1, 3);
    pr->addWidget(LBLMCSTPNPRODUTO, 3, 0, 1, 4);
    pr->addWidget(TXTPNCLIENTE, 4, 0, 1, 3);
    pr->addWidget(BTCSTPRODUTO, 2, 3, Qt::AlignLeft);
    LBLMCSTCODIGO->setWordWrap(true);
    auto *sel = new QGridLayout(FRAPRODUTO_SELECIONADO);
    sel->addWidget(new QLabel(u"     CODIGO              PN CLIENTE                                              NOME DO "
                              "PRODUTO"_s,
                              FRAPRODUTO_SELECIONADO),
                   0, 0, 1, 3);
    sel->addWidget(LBLCODIGO, 1, 0);
    sel->addWidget(LBLPNCLIENTE, 1, 1);
    sel->addWidget(LBLPRODUTO, 1, 2);
    sel->addWidget(BTAPAGADOR, 1, 3);
    sel->setColumnStretch(2, 1);
    // A long name in large letters does not widen the page: it is cut at the frame's edge.
    LBLPRODUTO->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LBLPRODUTO->setMinimumWidth(200);

    auto *g = new QGridLayout(FRAPESQUISA);
    g->addWidget(PAINEL, 0, 0);
    g->addWidget(FRADATAS, 0, 1, 2, 1);
    g->addWidget(FRAOCF, 1, 0);
    g->addWidget(FRANOTAENTRADA, 2, 0);
    g->addWidget(FRARELATORIO, 2, 1);
    g->addWidget(FRAPRODUTO, 3, 0, 1, 2);
    g->addWidget(FRAPRODUTO_SELECIONADO, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 1);
    (new QVBoxLayout(PAGINA_PESQUISAR))->addWidget(FRAPESQUISA);
    tabDatasApos(PAINEL);
    return PAGINA_PESQUISAR;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaCompras()
{
    auto *f = new QFormLayout(FRARMERC);
    f->addRow(LBLMRMR, TXTRMR);
    f->addRow(LBLMFISCAL, TXTNR_FISCAL);
    auto *v = new QVBoxLayout(PAGINA_COMPRAS);
    v->addWidget(nomeado(new QGroupBox(PAGINA_COMPRAS), "FRAPESQUISA_FILTRO_COMPRAS"));
    (new QVBoxLayout(v->itemAt(0)->widget()))->addWidget(FRARMERC);
    v->addStretch(1);
    return PAGINA_COMPRAS;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaFinanceiro()
{
    auto *f = new QFormLayout(FRALANCAMENTO_DESPESA);
    f->addRow(LBLMnLDesp, TXTnLDesp);
    f->addRow(u"NR DESPESA"_s, TXTNR_DESPESA);
    f->addRow(u"NR COMPRA"_s, TXTNR_CPRA);
    auto *v = new QVBoxLayout(PAGINA_FINANCEIRO);
    auto *fra = nomeado(new QGroupBox(PAGINA_FINANCEIRO), "FRAPESQUISA_FILTRO_FINANCEIRO");
    (new QVBoxLayout(fra))->addWidget(FRALANCAMENTO_DESPESA);
    v->addWidget(fra);
    v->addStretch(1);
    return PAGINA_FINANCEIRO;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::montarPaginaOutros()
{
    auto *usuario = quadro("Selecione o Usuario do Sistema ", "FRAUSUSARIO", this);
    auto *fu = new QFormLayout(usuario);
    fu->addRow(LBLMEMITENTEOCF, CMBUSUARIO);
    auto *estatistica = quadro("Estatísticas de Despesa", "FRAESTATISTICA_DESPESA", this);
    auto *fe = new QFormLayout(estatistica);
    fe->addRow(LBLMCCUSTO, CMBCENTRO_CUSTO);
    fe->addRow(LBLMGASTO, CMBNOME_GASTO);
    fe->addRow(LBLMDESPCOD, CMBNOME_DESPCOD);
    auto *v = new QVBoxLayout(FRAFILTRAR_DETALHES);
    v->addWidget(LBLMSPS);
    v->addWidget(CMBSTATUS);
    v->addWidget(usuario);
    v->addWidget(estatistica);
    v->addStretch(1);
    (new QVBoxLayout(PAGINA_OUTROS))->addWidget(FRAFILTRAR_DETALHES);
    return PAGINA_OUTROS;
}

// ---- Identity and modes ----------------------------------------------------------------------

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::iniciar()
{
    guardar(ui::proc::Form_Load, u"Form_Load"_s, [this] {
        LBLOUTROFORM = contexto_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::LIMPAR_CAMPOS()
{
    PAINEL->limpar();
    PAINEL->FRARAZAO->show();
    PAINEL->FRAMOSTRARRS->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::IDENTIFICAR_FORMULARIO()
{
    PRC.reset();
    if (LBLOUTROFORM == kConsultar) {
        PRC = PRC_CONSULTAR;
        setWindowTitle(u"Consultar OCF"_s);
        LBLMDADOS->setText(u"CONSULTAR ORDEM DE COMPRA-OCF"_s);
    } else if (LBLOUTROFORM == kRelatorio) {
        PRC = PRC_RELATORIO;
        setWindowTitle(u"Relatorio OCF"_s);
        LBLMDADOS->setText(u"RELATORIO DE ORDEM DE COMPRA-OCF"_s);
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    CMBSEL->clear();
    if (PRC)
        preencherAcoes();
}

QString FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::modoDoPasso(qint32)
{
    // The consultation goes straight to the search pages; the report asks for a report first.
    return PRC == PRC_CONSULTAR ? ui::modo::CONSULTAR.toString() : ui::modo::INFORMAR.toString();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBOPCAO->clear();
        if (PRC == PRC_RELATORIO) {
            ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
            CMBOPCAO->setCurrentIndex(-1);
        }
        return;
    }
    if (LBLPROCESSO != ui::modo::CONSULTAR && LBLPROCESSO != kModoRelatorio)
        return;
    PAINEL->definirTipos({u"FORNECEDOR"_s});
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    PAINEL->CMBTIPORAZAO->setEnabled(false);
    PAINEL->CMBTIPORAZAO_Click();
    PAINEL->FRARAZAO->show();
    PAINEL->FRAMOSTRARRS->hide();

    // Every list holds the live rows of its table; a list filled anew narrows by nothing.
    ui::PREENCHER_COMBO(CMBUSUARIO, u"sis_srs_usuario"_s, u"NOME"_s);
    ui::PREENCHER_COMBO(CMBTIPO_OCF, u"fin_ocf_idtipo"_s, u"TIPO_OCF"_s);
    ui::PREENCHER_COMBO(CMBSTATUS, u"ztr_status_fatura"_s, u"STATUS"_s);
    ui::PREENCHER_COMBO(CMBCENTRO_CUSTO, u"adm_estatistica_centrocusto"_s, u"CENTRO_CUSTO"_s);
    ui::PREENCHER_COMBO(CMBNOME_GASTO, u"finztr_despesa_gasto"_s, u"NOME_GASTO"_s);
    ui::PREENCHER_COMBO(CMBNOME_DESPCOD, u"finztr_despesa_despcod"_s, u"NOME_DESPCOD"_s);
    for (QComboBox *c : {CMBUSUARIO, CMBTIPO_OCF, CMBSTATUS, CMBCENTRO_CUSTO, CMBNOME_GASTO, CMBNOME_DESPCOD})
        c->setCurrentIndex(-1);
    for (QString *s : {&LBLIDtOCF, &LBLSPS, &LBLCUS, &LBLCCC, &LBLcGD, &LBLTPD})
        s->clear();

    // Only the emission date: no column of the order holds a closing date.
    CMBFILTRO->clear();
    CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
    CMBFILTRO->setCurrentIndex(0);
    CMBFILTRO_Click();
    CMBORDENAR->clear();
    CMBORDENAR->addItems({u"NR CTRL"_s, u"RAZÃO SOCIAL"_s, u"EMISSÃO"_s});
    CMBORDENAR->setCurrentText(u"EMISSÃO"_s);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::mostrarPagina(QWidget *pagina, bool visivel)
{
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTCANCELAR, BtImp, BTSAIR, BTEXCEL, BTPESQUISAR})
        b->hide();
    BTAJUDA->show();
    BTSAIR->show();
    BTCANCELAR->setVisible(LBLPROCESSO != ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    for (QWidget *p : {PAGINA_PESQUISAR, PAGINA_COMPRAS, PAGINA_FINANCEIRO, PAGINA_OUTROS, PAGINA_INFORMACAO,
                       PAGINA_RESULTADO, PAGINA_SINTETICO})
        mostrarPagina(p, false);
    FRAPRODUTO->hide();
    FRAPRODUTO_SELECIONADO->hide();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(u"SELECIONE AOPÇÃO DESEJA DE RELATORIO"_s);
        LBLAJUDA->show();
        TABGERAL->show();
        mostrarPagina(PAGINA_INFORMACAO, true);
        TABGERAL->setCurrentWidget(PAGINA_INFORMACAO);
        return;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        CMBOPCAO->setEnabled(true);
        LBLAJUDA->setText(u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
        LBLAJUDA->show();
        return;
    }
    if (LBLPROCESSO != ui::modo::CONSULTAR && LBLPROCESSO != kModoRelatorio)
        return;
    FRAOPCAO->show();
    CMBOPCAO->setVisible(PRC == PRC_RELATORIO);
    LBLAJUDA->setText(u"SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"_s);
    LBLAJUDA->show();
    TABGERAL->show();
    for (QWidget *p : {PAGINA_PESQUISAR, PAGINA_COMPRAS, PAGINA_FINANCEIRO, PAGINA_OUTROS})
        mostrarPagina(p, true);
    mostrarPagina(PAGINA_SINTETICO, OPTSINTETICO->isChecked());
    TABGERAL->setCurrentWidget(PAGINA_PESQUISAR);

    // The report of its step that carries the product filter shows it, on commerce stock and search by code.
    bool comProduto = false;
    if (LBLPROCESSO == kModoRelatorio) {
        const qint32 rel = LBLcREL.toInt();
        for (const RelatorioPasso &r : kRelatorios)
            comProduto = comProduto || (PSE == r.pse && rel == r.produto);
    }
    if (comProduto && LBLCODPROD.isEmpty()) {
        FRAPRODUTO->show();
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle(u"ESTOQUE"_s);
        OPTBUSCA_Click(OPTBUSCA_CODIGO);
    } else if (comProduto) {
        FRAPRODUTO_SELECIONADO->show();
    } else if (!LBLCODPROD.isEmpty()) {
        // A product chosen under another report narrows only while its frame is on show.
        limparProduto();
    }

    CMBFILTRO->setCurrentText(u"DATA EMISSÃO"_s);
    CMBFILTRO->setEnabled(false);
    CMBFILTRO_Click();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::BTAJUDA_Click()
{
    // This screen's help button starts the screen over, as its cancel button does.
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLcREL = QString::number(db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText()));
    const QString escolhido = CMBOPCAO->currentText();
    reiniciarEm(kModoRelatorio);
    // The list keeps the report chosen on show.
    CMBOPCAO->setCurrentText(escolhido);
}

} // namespace arv::compras
