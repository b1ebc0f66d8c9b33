// The outside-repair expense screen's controls and layout: the tab sets, the
// search filters, the result and selection grids, the payable and the service
// invoice pages, the buttons and the maintenance menu.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QButtonGroup>
#include <QCheckBox>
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

// A value label: framed, right-aligned, as the old value boxes.
QLabel *valor(QWidget *pai, const char *nome)
{
    QLabel *l = rotulo(pai, nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(64);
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

QLineEdit *caixa(QWidget *pai, const char *nome)
{
    return nomeado(new QLineEdit(pai), nome);
}

ui::CaixaMascara *caixaData(QWidget *pai, const char *nome)
{
    return nomeado(new ui::CaixaMascara(ui::mascara::DATA, pai), nome);
}

QLabel *legenda(const char *texto)
{
    return new QLabel(QString::fromUtf8(texto));
}

} // namespace

CTRLEPROD_FRMCTRLEPF_DESPESA::CTRLEPROD_FRMCTRLEPF_DESPESA(const db::Sessao &sessao, const QString &contexto,
                                                           QWidget *pai)
    : ui::Tela(u'Y', 701, sessao, pai),
      ui::BlocoDatas(this, {.tipos = Tipos::DiaMesPeriodo}),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABFIN_DESPESA(nomeado(new QTabWidget(this), "TABFIN_DESPESA")),
      TABNOTASERV(nomeado(new QTabWidget(this), "TABNOTASERV")),
      LBLAJUDA(rotulo(this, "LBLAJUDA")),
      LBLMDADOS(rotulo(this, "LBLMDADOS", "LANÇAMENTO DESPESA-CTRLEPF")),
      PAINEL(partes::criarFiltroParte(sessao, kTitulo.toString(), this)),
      CMBORDENAR(lista(this, "CMBORDENAR")),
      TXTNR_CTRLEPF(caixa(this, "TXTNR_CTRLEPF")),
      TXTNR_RMT(caixa(this, "TXTNR_RMT")),
      TXTRMX(caixa(this, "TXTRMX")),
      TXTNR_FISCAL(caixa(this, "TXTNR_FISCAL")),
      TXTDOCFISCAL(caixa(this, "TXTDOCFISCAL")),
      MSKDTDOCFISCAL(caixaData(this, "MSKDTDOCFISCAL")),
      TXTNR_NFR(caixa(this, "TXTNR_NFR")),
      MSKDT_NFR(caixaData(this, "MSKDT_NFR")),
      TXTNFE(caixa(this, "TXTNFE")),
      MSKDT_NFE(caixaData(this, "MSKDT_NFE")),
      TXTCTRLINTERNO(caixa(this, "TXTCTRLINTERNO")),
      TXTSERIE_PECA(caixa(this, "TXTSERIE_PECA")),
      TXTSERIAL_CLIENTE(caixa(this, "TXTSERIAL_CLIENTE")),
      FRAPESQUISA_ESTORNO(nomeado(new QGroupBox(QStringLiteral("ESTORNO DO FATURAMENTO CTRLEPF"), this),
                                  "FRAPESQUISA_ESTORNO")),
      TXTNR_NFFAT(caixa(this, "TXTNR_NFFAT")),
      TXTNR_DESPESA(caixa(this, "TXTNR_DESPESA")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(rotulo(this, "LBLITENSELECIONADOS", "FORAM SELECIONADOS ITEMS")),
      LBLTOTALITEMSEL(rotulo(this, "LBLTOTALITEMSEL", "Total de Items Adicionados .:")),
      LBLvDISPOFAT(valor(this, "LBLvDISPOFAT")),
      LBLvPdteFaturar(valor(this, "LBLvPdteFaturar")),
      LBLvSELECIONADO(valor(this, "LBLvSELECIONADO")),
      GRIDLDESP_CTRLEPF(nomeado(new ui::Grade(this), "GRIDLDESP_CTRLEPF")),
      LBLITENSELECIONADOS_fat(rotulo(this, "LBLITENSELECIONADOS_fat", "FORAM SELECIONADOS ITEMS")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLITENSELECIONADOS_DET(rotulo(this, "LBLITENSELECIONADOS_DET", "FORAM SELECIONADOS ITEMS")),
      TXTNR_DF(caixa(this, "TXTNR_DF")),
      MSKDT_DF(caixaData(this, "MSKDT_DF")),
      TXTOBSERVACAO(nomeado(new QPlainTextEdit(this), "TXTOBSERVACAO")),
      LBLnLDesp(valor(this, "LBLnLDesp")),
      LBLDESPESA(valor(this, "LBLDESPESA")),
      LBLNOME_CCSP(valor(this, "LBLNOME_CCSP")),
      LBLFCDTHR_EMISSAO(valor(this, "LBLFCDTHR_EMISSAO")),
      LBLFORNECEDOR(valor(this, "LBLFORNECEDOR")),
      LBLMODELO_FISCAL(valor(this, "LBLMODELO_FISCAL")),
      CMBTIPO_OPFI(lista(this, "CMBTIPO_OPFI")),
      CMBFORMA_OPFI(lista(this, "CMBFORMA_OPFI")),
      CMBOPERACAO_FINANCEIRA(lista(this, "CMBOPERACAO_FINANCEIRA")),
      CMBPARCELA(lista(this, "CMBPARCELA")),
      CMBPRAZO_OPFI(lista(this, "CMBPRAZO_OPFI")),
      MSKDT_VCTO(caixaData(this, "MSKDT_VCTO")),
      LBLvDESPESA(valor(this, "LBLvDESPESA")),
      LBLNR_DESPESA(valor(this, "LBLNR_DESPESA")),
      LBLMOEDA_ORIGINAL(valor(this, "LBLMOEDA_ORIGINAL")),
      LBLCFMO(valor(this, "LBLCFMO")),
      GRIDDUPLICATA(nomeado(new ui::Grade(this), "GRIDDUPLICATA")),
      GRIDINFOPag(nomeado(new ui::Grade(this), "GRIDINFOPag")),
      CMBTIPO_RPS(lista(this, "CMBTIPO_RPS")),
      CMBNATUREZANFSE(lista(this, "CMBNATUREZANFSE")),
      CMBRETER_FONTE(lista(this, "CMBRETER_FONTE")),
      LBLRPS(valor(this, "LBLRPS")),
      LBLSERIE(valor(this, "LBLSERIE")),
      LBLNR_NFSe(valor(this, "LBLNR_NFSe")),
      LBLDT_NFSe(valor(this, "LBLDT_NFSe")),
      LBLvTotRet(valor(this, "LBLvTotRet")),
      TXTDESCRICAO_SERVICO(nomeado(new QPlainTextEdit(this), "TXTDESCRICAO_SERVICO")),
      OPTISS_SIM(nomeado(new QRadioButton(QStringLiteral("ISS-RETER"), this), "OPTISS_SIM")),
      OPTISS_NAO(nomeado(new QRadioButton(QStringLiteral("ISS-NÃO RETER"), this), "OPTISS_NAO")),
      LBLvTotNFServ(valor(this, "LBLvTotNFServ")),
      LBLvRETENCAOFEDERAL(valor(this, "LBLvRETENCAOFEDERAL")),
      LBLvTotDescCond(valor(this, "LBLvTotDescCond")),
      LBLvTotDescInCond(valor(this, "LBLvTotDescInCond")),
      LBLvTotISSRet(valor(this, "LBLvTotISSRet")),
      LBLvLIQUIDO(valor(this, "LBLvLIQUIDO")),
      LBLvTotBC_Iss(valor(this, "LBLvTotBC_Iss")),
      LBLpISS(valor(this, "LBLpISS")),
      LBLvTotIss(valor(this, "LBLvTotIss")),
      LBLvTotBC_RetPrev(valor(this, "LBLvTotBC_RetPrev")),
      LBLpINSS(valor(this, "LBLpINSS")),
      LBLvTotPrev(valor(this, "LBLvTotPrev")),
      LBLvTotRetPrev(valor(this, "LBLvTotRetPrev")),
      LBLvTotBC_IRRF(valor(this, "LBLvTotBC_IRRF")),
      LBLpIRPJ(valor(this, "LBLpIRPJ")),
      LBLvTotIRRF(valor(this, "LBLvTotIRRF")),
      LBLvTotCSLL(valor(this, "LBLvTotCSLL")),
      LBLvTotRetCSLL(valor(this, "LBLvTotRetCSLL")),
      LBLpCSLL(valor(this, "LBLpCSLL")),
      LBLvTotPIS(valor(this, "LBLvTotPIS")),
      LBLvTotRetPis(valor(this, "LBLvTotRetPis")),
      LBLpPis(valor(this, "LBLpPis")),
      LBLvTotCofins(valor(this, "LBLvTotCofins")),
      LBLvTotRetCofins(valor(this, "LBLvTotRetCofins")),
      LBLpCofins(valor(this, "LBLpCofins")),
      FRAESTORNAR(nomeado(new QGroupBox(QStringLiteral("JUSTIFICATIVA"), this), "FRAESTORNAR")),
      CMBJUSTIFICATIVA(lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(caixa(this, "TXTJUSTIFICATIVA")),
      CHKESTORNO(nomeado(new QCheckBox(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), this),
                         "CHKESTORNO")),
      LBLMSGESTORNO(rotulo(this, "LBLMSGESTORNO",
                           "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO "
                           "CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O "
                           "ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS "
                           "TERMOS DE ESTORNO E TECLE ESTORNAR")),
      BTPESQUISAR(novoBotao(this, "BTPESQUISAR", "&Pesquisar")),
      BTDETALHAR(novoBotao(this, "BTDETALHAR", "Detalhar")),
      BtFaturar(novoBotao(this, "BtFaturar", "Faturar")),
      BtConcluir(novoBotao(this, "BtConcluir", "&Concluir")),
      BTESTORNAR(novoBotao(this, "BTESTORNAR", "Estornar")),
      MNU_CMER(nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_CMER")),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("LANCAMENTO DE DESPESA-CTRLEPF"));
    montarTela();
    ligar();
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::montarTela()
{
    TABGERAL->addTab(montarPesquisa(), QStringLiteral("Pesquisar "));
    TABGERAL->addTab(montarResultado(), QStringLiteral("Resultado"));
    auto *relacao = new QWidget;
    auto *r = new QVBoxLayout(relacao);
    r->addWidget(GRIDLDESP_CTRLEPF, 1);
    r->addWidget(LBLITENSELECIONADOS_fat);
    TABGERAL->addTab(relacao, QStringLiteral("Relação -CTRLEPF"));
    TABGERAL->addTab(montarDespesa(), QStringLiteral("Despesa"));
    auto *detalhe = nomeado(new QWidget, "FRADETALHE_LDESP");
    auto *d = new QVBoxLayout(detalhe);
    d->addWidget(GRIDRELDADOS, 1);
    d->addWidget(LBLITENSELECIONADOS_DET);
    TABGERAL->addTab(detalhe, QStringLiteral("Detalhe nLDesp"));
    TABGERAL->addTab(montarNotaServico(), QStringLiteral("N.F  Serviço"));
    TABGERAL->addTab(new QWidget, QStringLiteral("Tab 6"));
    TABGERAL->addTab(new QWidget, QStringLiteral("Resultado"));
    auto *info = new QWidget;
    auto *i = new QVBoxLayout(info);
    auto *dados = nomeado(new QWidget, "FRADADOS");
    auto *da = new QVBoxLayout(dados);
    da->setContentsMargins(0, 0, 0, 0);
    da->addWidget(LBLMDADOS);
    for (const char *t : {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
                          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS "
                          "ENVIADOS E OS ITEMS PENDENTE",
                          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
                          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
                          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS "
                          "DETALHES DO PROCESSO"}) {
        QLabel *l = legenda(t);
        l->setWordWrap(true);
        da->addWidget(l);
    }
    i->addWidget(dados);
    auto *e = new QGridLayout(FRAESTORNAR);
    e->addWidget(legenda("MOTIVO"), 0, 0);
    e->addWidget(CMBJUSTIFICATIVA, 0, 1);
    e->addWidget(legenda("JUSTIFICATIVA"), 1, 0);
    e->addWidget(TXTJUSTIFICATIVA, 1, 1);
    auto *estorno = legenda("ESTORNO");
    estorno->setStyleSheet(QStringLiteral("font-weight: bold; color: #c00000"));
    e->addWidget(estorno, 2, 0);
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setStyleSheet(QStringLiteral("color: #c00000"));
    e->addWidget(LBLMSGESTORNO, 2, 1);
    e->addWidget(CHKESTORNO, 3, 1);
    e->setColumnStretch(1, 1);
    i->addWidget(FRAESTORNAR);
    i->addStretch(1);
    TABGERAL->addTab(info, QStringLiteral("Informação"));

    LBLAJUDA->setWordWrap(true);
    linhaAcao()->addWidget(LBLAJUDA, 1);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    auto *botoes = new QHBoxLayout;
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    for (QPushButton *b : {BTPESQUISAR, BtFaturar, BtConcluir, BTESTORNAR})
        botoes->addWidget(b);
    botoes->addStretch(1);
    corpo->addLayout(botoes);
    botao(Botao::BtCancelar)->setText(QStringLiteral("Cancelar"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));

    for (const auto &[texto, palavra] : {std::pair{"ESTORNAR", "ESTORNAR"}, std::pair{"MANUTENÇÃO", "REPARO"},
                                        std::pair{"REIMPRIMIR", "REIMPRIMIR"}}) {
        const QString p = QString::fromUtf8(palavra);
        MNU_CMER->addAction(QString::fromUtf8(texto), this, [this, p] { menuManutencao(p); });
    }
    resize(1000, 700);
}

QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarPesquisa()
{
    auto *pagina = nomeado(new QWidget, "FRAPESQUISA");
    auto *grade = new QGridLayout(pagina);
    PAINEL->definirTipos({QStringLiteral("FORNECEDOR")});
    grade->addWidget(PAINEL, 0, 0, 1, 2);

    auto *tempo = montarBlocoDatas();
    FRADATAS->setTitle(QStringLiteral("TEMPO"));
    (void)tempo;
    grade->addWidget(FRADATAS, 1, 0);

    auto *opcoes = nomeado(new QGroupBox(QStringLiteral("Opcoes de Consulta")), "FRAOPCAO_CSTA");
    auto *o = new QFormLayout(opcoes);
    o->addRow(QStringLiteral("Ordenar Por"), CMBORDENAR);
    grade->addWidget(opcoes, 1, 1);

    auto *numeros = nomeado(new QGroupBox, "FRA");
    auto *n = new QFormLayout(numeros);
    n->addRow(QStringLiteral("CTRLEPF"), TXTNR_CTRLEPF);
    n->addRow(QStringLiteral("RMT"), TXTNR_RMT);
    n->addRow(QStringLiteral("RMX"), TXTRMX);
    n->addRow(QStringLiteral("NR FISCAL"), TXTNR_FISCAL);
    grade->addWidget(numeros, 2, 0);

    auto *notas = new QGroupBox;
    auto *nt = new QGridLayout(notas);
    auto *doc = nomeado(new QGroupBox(QStringLiteral("DOCUMENTO FISCAL")), "FRADOCUMENTOFISCAL");
    auto *d = new QHBoxLayout(doc);
    d->addWidget(legenda("DOCUMENTO FISCAL - PROPRIO"));
    d->addWidget(TXTDOCFISCAL);
    d->addWidget(MSKDTDOCFISCAL);
    nt->addWidget(doc, 0, 0, 1, 3);
    nt->addWidget(legenda("NFR-NOTA FISCAL DE RETORNO"), 1, 0);
    nt->addWidget(TXTNR_NFR, 1, 1);
    nt->addWidget(MSKDT_NFR, 1, 2);
    nt->addWidget(legenda("NFE-NOTA FISCAL DE ENTRADA"), 2, 0);
    nt->addWidget(TXTNFE, 2, 1);
    nt->addWidget(MSKDT_NFE, 2, 2);
    nt->addWidget(legenda("CTRLE INTERNO"), 3, 0);
    nt->addWidget(TXTCTRLINTERNO, 3, 1);
    nt->addWidget(legenda("SERIE FABRICANTE (NR_SERIE)"), 4, 0);
    nt->addWidget(TXTSERIE_PECA, 4, 1);
    nt->addWidget(legenda("SERIAL CLIENTE"), 5, 0);
    nt->addWidget(TXTSERIAL_CLIENTE, 5, 1);
    grade->addWidget(notas, 2, 1);
    auto *est = new QFormLayout(FRAPESQUISA_ESTORNO);
    est->addRow(QStringLiteral("NOTA FISCAL DE FATURA"), TXTNR_NFFAT);
    est->addRow(QStringLiteral("NR DESPESA"), TXTNR_DESPESA);
    grade->addWidget(FRAPESQUISA_ESTORNO, 1, 0, 1, 2);
    grade->setRowStretch(3, 1);
    filtrosLancamento_ = {FRADATAS, opcoes, numeros, notas};
    return pagina;
}

QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarResultado()
{
    auto *pagina = nomeado(new QWidget, "FRARESULTADO");
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(GRIDDADOS, 1);
    auto *linha = new QHBoxLayout;
    linha->addWidget(LBLITENSELECIONADOS);
    linha->addWidget(LBLTOTALITEMSEL);
    linha->addStretch(1);
    linha->addWidget(legenda("TOTAL DISPONIVEL"));
    linha->addWidget(LBLvDISPOFAT);
    linha->addWidget(legenda("EM ABERTO"));
    linha->addWidget(LBLvPdteFaturar);
    linha->addWidget(legenda("SELECIONADO"));
    linha->addWidget(LBLvSELECIONADO);
    linha->addWidget(BTDETALHAR);
    v->addLayout(linha);
    return pagina;
}

QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarDespesa()
{
    auto *lancamento = nomeado(new QWidget, "FRALANCAMENTO");
    auto *l = new QFormLayout(lancamento);
    l->addRow(QStringLiteral("nLDesp"), LBLnLDesp);
    l->addRow(QStringLiteral("RAZAO SOCIAL"), LBLFORNECEDOR);
    l->addRow(QStringLiteral("TIPO DE DESPESA"), LBLDESPESA);
    l->addRow(QStringLiteral("CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO"), LBLNOME_CCSP);
    l->addRow(QStringLiteral("MODELO FISCAL"), LBLMODELO_FISCAL);
    l->addRow(QStringLiteral("NR DF.:"), TXTNR_DF);
    l->addRow(QStringLiteral("DATA DOCUMENTO FISCAL.:"), MSKDT_DF);
    l->addRow(QStringLiteral("EMITIDO POR  -DATA E HORA"), LBLFCDTHR_EMISSAO);
    l->addRow(QStringLiteral("OBSERVAÇOES DA DESPESA : Maximo 255 caracteres"), TXTOBSERVACAO);
    TABFIN_DESPESA->addTab(lancamento, QStringLiteral("Lançamento de Despesa"));

    auto *despesa = nomeado(new QGroupBox(QStringLiteral("DESPESA")), "FRADESPESA");
    auto *g = new QGridLayout(despesa);
    auto *pagamento = nomeado(new QGroupBox(QStringLiteral("PAGAMENTO")), "FRAOPFI_OPERACAO");
    auto *p = new QFormLayout(pagamento);
    p->addRow(QStringLiteral("TIPO PAGAMENTO"), CMBTIPO_OPFI);
    p->addRow(QStringLiteral("FORMA PAGAMENTO"), CMBFORMA_OPFI);
    p->addRow(QStringLiteral("PAGAMENTO"), CMBOPERACAO_FINANCEIRA);
    g->addWidget(pagamento, 0, 0, 2, 1);
    auto *parcela = nomeado(new QGroupBox(QStringLiteral("FORMA DE PARCELAMENTO")), "FRAOPFI_PARCELA");
    auto *pa = new QFormLayout(parcela);
    pa->addRow(QStringLiteral("NR PARCELA .:"), CMBPARCELA);
    pa->addRow(QString(), CMBPRAZO_OPFI);
    g->addWidget(parcela, 0, 1);
    auto *vencimento = nomeado(new QGroupBox(QStringLiteral("----  DATA DE VENCIMENTO -----")), "FRAOPFI_VENCTO");
    auto *ve = new QHBoxLayout(vencimento);
    ve->addWidget(MSKDT_VCTO);
    g->addWidget(vencimento, 1, 1);
    auto *valores = new QFormLayout;
    valores->addRow(QStringLiteral("VALOR DA  DESPESA :"), LBLvDESPESA);
    valores->addRow(QStringLiteral("MOEDA"), LBLMOEDA_ORIGINAL);
    valores->addRow(QStringLiteral("CFMO"), LBLCFMO);
    valores->addRow(QStringLiteral("NR DESPESA"), LBLNR_DESPESA);
    g->addLayout(valores, 0, 2, 2, 1);
    // The posted payable's instalments and payments belong to the reversal; laid out empty.
    g->addWidget(GRIDDUPLICATA, 2, 0, 1, 3);
    TABFIN_DESPESA->addTab(despesa, QStringLiteral("DESPESA/DUPLICATA"));

    auto *cobranca = nomeado(new QGroupBox(QStringLiteral("COBRANÇA")), "FRACOBRANCA");
    auto *c = new QVBoxLayout(cobranca);
    c->addWidget(GRIDINFOPag);
    TABFIN_DESPESA->addTab(cobranca, QStringLiteral("DETALHE COBRANÇA"));
    TABFIN_DESPESA->addTab(new QWidget, QStringLiteral("OCF-CTRLEPF"));
    TABFIN_DESPESA->setTabVisible(3, false);
    return TABFIN_DESPESA;
}

QWidget *CTRLEPROD_FRMCTRLEPF_DESPESA::montarNotaServico()
{
    auto *nfse = nomeado(new QWidget, "FRANOTASERV_NFSe");
    auto *n = new QFormLayout(nfse);
    n->addRow(QStringLiteral("RPS"), LBLRPS);
    n->addRow(QStringLiteral("SERIE"), LBLSERIE);
    n->addRow(QStringLiteral("NOTA SERVIÇO"), LBLNR_NFSe);
    n->addRow(QStringLiteral("DATA NFSe"), LBLDT_NFSe);
    n->addRow(QStringLiteral("TIPO DE RPS"), CMBTIPO_RPS);
    n->addRow(QStringLiteral("CODIGO DO SERVIÇO / ATIVIDADE"), CMBNATUREZANFSE);
    n->addRow(QStringLiteral("Retenção de Impostos Federal na Fonte"), CMBRETER_FONTE);
    n->addRow(QStringLiteral("Total de Imposto Retido .:"), LBLvTotRet);
    TABNOTASERV->addTab(nfse, QStringLiteral("NFSe"));

    auto *descricao = nomeado(new QGroupBox(QStringLiteral("Descrição do Serviço")), "FRANOTASERV_DESCRICAO");
    auto *d = new QFormLayout(descricao);
    d->addRow(QStringLiteral("DESCRIÇÃO DO SERVIÇO"), TXTDESCRICAO_SERVICO);
    TABNOTASERV->addTab(descricao, QStringLiteral("Descrição do Serviço"));

    auto *valores =
        nomeado(new QGroupBox(QStringLiteral("DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO")), "FRANOTASERVICO");
    auto *g = new QGridLayout(valores);
    auto *iss = new QButtonGroup(valores);
    iss->addButton(OPTISS_SIM);
    iss->addButton(OPTISS_NAO);
    OPTISS_NAO->setChecked(true);
    g->addWidget(OPTISS_SIM, 0, 0);
    g->addWidget(OPTISS_NAO, 0, 1);
    int linha = 1;
    for (const auto &[texto, rot] : std::initializer_list<std::pair<const char *, QLabel *>>{
             {"VALOR DO SERVIÇO", LBLvTotNFServ},
             {"( - ) Retençoes Federais", LBLvRETENCAOFEDERAL},
             {"( - ) Desconto Condicionado", LBLvTotDescCond},
             {"( - ) Desconto Incondicionado", LBLvTotDescInCond},
             {"( - ) ISS Retido", LBLvTotISSRet},
             {"(= )Valor Liquido ", LBLvLIQUIDO},
             {"Base Calculo Iss .:", LBLvTotBC_Iss},
             {"Aliquota Iss .:", LBLpISS},
             {"Valor do  Iss  .:", LBLvTotIss}}) {
        g->addWidget(legenda(texto), linha, 0);
        g->addWidget(rot, linha, 1);
        ++linha;
    }
    g->addWidget(legenda("Valor  CSLL   Valor Retido   %pCSLL  Valor Pis Valor Retido     %PIS  Valor Cofins  Valor "
                         "Retido %Cofins"),
                 0, 2, 1, 9);
    int coluna = 2;
    for (QLabel *l : {LBLvTotCSLL, LBLvTotRetCSLL, LBLpCSLL, LBLvTotPIS, LBLvTotRetPis, LBLpPis, LBLvTotCofins,
                      LBLvTotRetCofins, LBLpCofins})
        g->addWidget(l, 1, coluna++);
    g->addWidget(legenda("BASE CALCULO IRRF -IMPOSTO RETIDO"), 2, 2, 1, 3);
    coluna = 2;
    for (QLabel *l : {LBLvTotBC_IRRF, LBLvTotIRRF, LBLpIRPJ})
        g->addWidget(l, 3, coluna++);
    g->addWidget(legenda("BASE CALCULO -INSS -PREVIDENCIA"), 4, 2, 1, 4);
    coluna = 2;
    for (QLabel *l : {LBLvTotBC_RetPrev, LBLvTotPrev, LBLvTotRetPrev, LBLpINSS})
        g->addWidget(l, 5, coluna++);
    for (QLabel *l : {LBLvTotRetPis, LBLvTotRetCofins, LBLvTotRetCSLL, LBLvTotISSRet})
        l->setStyleSheet(QStringLiteral("background-color: #ffffe0"));
    g->setRowStretch(linha, 1);
    TABNOTASERV->addTab(valores, QStringLiteral("Valores "));
    return TABNOTASERV;
}

} // namespace arv::compras
