// The panels of the own entry NF-e view: each tab's frames with their captions
// over the values, the code beside its text.
#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace kit = ui::kit;

namespace {

// A grid of a panel shows a few rows and grows with the page.
template <typename G>
G *alto(G *grade, int linhas = 8)
{
    grade->setMinimumHeight(24 * (linhas + 1));
    return grade;
}

} // namespace

QGroupBox *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::quadroStatus()
{
    QGroupBox *status = novoQuadro(this, "FRASTATUS_ARVENTIS", QStringLiteral("STATUS ARVENTIS"));
    auto *h = new QHBoxLayout(status);
    h->setContentsMargins(6, 2, 6, 2);
    h->addWidget(novoValor(status, "LBLSPS", Largura::Codigo));
    h->addWidget(novoValor(status, "LBLSTATUS_ARVENTIS", Largura::Longa), 1);
    return status;
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaNotaFiscal()
{
    using L = Largura;
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
    campos(nfe, {
        {{"Modelo", {{"LBLIDmDF", L::Codigo}, {"LBLMDF", L::Codigo}, {"LBLMODELO_FISCAL"}}, 2},
         {"Série", {{"LBLSERIE", L::Curta}}},
         {"NFe- NOTA FISCAL", {{"LBLNR_DF"}}},
         {"DATA EMISSÃO", {{"LBLDT_DF"}}}},
        {{"EMISSAO", {{"LBLdhEmi"}}}, {"VERSÃO NFe", {{"LBLVERSAO", L::Curta}}},
         {"VERSÃO APLICATIVO", {{"LBLverProc", L::Curta}}}, {"DATA/HORA EMISSÃO", {{"LBLDATA_EMISSAO"}, {"LBLHORA_EMISSAO"}}},
         {"DATA/HORA ENTRADA", {{"LBLdSaiEnt"}, {"LBLhSaiEnt"}}}},
        {{"DOCUMENTO", {{"LBLTIPO_NF"}, {"LBLtpNF", L::Codigo}}},
         {"TIPO DE AMBIENTE", {{"LBLAMBIENTE"}, {"LBLtpAmb", L::Codigo}}},
         {"TIPO DE ATENDIMENTO (INDICADOR DE PRESENÇA)", {{"LBLINDICADOR_PRESENCA"}, {"LBLindPres", L::Codigo}}, 2}},
    });
    // The emission type's text stands in a combo, as the other NF-e screens show it.
    auto *formas = new QHBoxLayout;
    auto *forma = new QVBoxLayout;
    forma->setSpacing(1);
    forma->addWidget(kit::legenda(nfe, QStringLiteral("FORMA DE EMISSÃO")));
    auto *formaValores = new QHBoxLayout;
    formaValores->addWidget(CMBTIPODE_EMISSAONFe, 1);
    formaValores->addWidget(novoValor(nfe, "LBLtpEmis", L::Codigo));
    forma->addLayout(formaValores);
    formas->addLayout(forma, 1);
    auto *danfe = new QVBoxLayout;
    danfe->setSpacing(1);
    danfe->addWidget(kit::legenda(nfe, QStringLiteral("IMPRESSÃO DANFE")));
    auto *danfeValores = new QHBoxLayout;
    danfeValores->addWidget(novoValor(nfe, "LBLTIPO_IMPRESSAO"), 1);
    danfeValores->addWidget(novoValor(nfe, "LBLtpImp", L::Codigo));
    danfe->addLayout(danfeValores);
    formas->addLayout(danfe, 1);
    static_cast<QVBoxLayout *>(nfe->layout())->addLayout(formas);
    campos(nfe, {
        {{"FINALIDADE  EMISSÃO", {{"LBLNOME_FINNFe"}, {"LBLfinNFe", L::Codigo}}},
         {"DESTINO DA OPERAÇÃO", {{"LBLDESTINO_OPERACAO"}, {"LBLidDest", L::Codigo}}},
         {"CONSUMIDOR FINAL", {{"LBLINDICA_FINAL"}, {"LBLindFinal", L::Codigo}}}},
        {{"PROCESSO DE EMISSÃO", {{"LBLPROCESSOEMISSNFE"}, {"LBLprocEmi", L::Codigo}}}},
        {{"CHAVE DE ACESSO", {{"LBLCHAVE", L::Longa}, {"LBLcDV", L::Codigo}}, 4}, {"cNF", {{"LBLcNF", L::Curta}}}},
    });

    QGroupBox *referencias = novoQuadro(this, "FRADADOSNFe_REF");
    (new QVBoxLayout(referencias))->addWidget(alto(GRIDRefDF));

    QGroupBox *detalhes = novoQuadro(this, "FRADADOSNFe_DETALHES");
    campos(detalhes, {
        {{"EMITIDA POR -DATA E HORA", {{"LBLNFe_EMITIDAPOR", L::Longa}}}},
        {{"LIBERADA POR -DATA E HORA", {{"LBLNFe_LIBERADAPOR", L::Longa}}}},
        {{"REGISTRADA POR -DATA E HORA", {{"LBLNFe_REGISTRADAPOR", L::Longa}}}},
    });

    QGroupBox *cce = novoQuadro(this, "FRACCE", QStringLiteral("Carta de Correção"));
    QGroupBox *cartas = novoQuadro(cce, "FRACCe_CARTAS", QStringLiteral("Carta de Correção"));
    (new QVBoxLayout(cartas))->addWidget(GRIDCCe);
    (new QVBoxLayout(cce))->addWidget(cartas);

    TABDADOS->addTab(pagina({nfe}), QStringLiteral("NFe"));
    TABDADOS->addTab(pagina({referencias}, false), QStringLiteral("Ref. Documentos Fiscais"));
    TABDADOS->addTab(pagina({detalhes}), QStringLiteral("+Detalhes"));
    TABDADOS->addTab(pagina({cce}, false), QStringLiteral("CCe"));
    return pagina({TABDADOS}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaPrenota()
{
    using L = Largura;
    QGroupBox *prenota = novoQuadro(this, "FRAPRENOTA_PRENOTAFISCAL");
    campos(prenota, {
        {{"TIPO DE PRENOTA FISCAL", {{"LBLTIPO_PRENOTA", L::Longa}}, 4}, {"IDtPRNF", {{"LBLIDtPRNF", L::Curta}}}},
        {{"PRENOTA FISCAL", {{"LBLNOME_PRENOTA", L::Longa}}, 4}, {"PRNF", {{"LBLPRNF", L::Curta}}}},
    });

    QGroupBox *rmr = novoQuadro(this, "FRAPRENOTA_RMR");
    campos(rmr, {
        {{"RMR", {{"LBLRMR", L::Curta}}}, {"EMITIDO POR -DATA E HORA", {{"LBLFC_DT_HR_EM_RMR", L::Longa}}, 4}},
        {{"TIPO DE RMR", {{"LBLTIPO_RMR"}, {"LBLIDtRMR", L::Codigo}}, 2},
         {"TIPO DE PROTOCOLO", {{"LBLTIPO_PROTOCOLO"}}, 2}},
        {{"TIPO DE RECEBIMENTO", {{"LBLTIPO_RMERC"}, {"LBLIDtRMERC", L::Codigo}}, 2},
         {"SITUAÇÃO", {{"LBLSITUACAO_RMERC"}}}, {"ENTRADA -DATA E HORA", {{"LBLDT_HR_EM_RMERC"}}}},
        {{"OBSERVAÇÃO", {{"LBLOBSERV_RMERC", L::Longa}}}},
    });

    QGroupBox *rmerc = novoQuadro(this, "FRAPRENOTA_RMERC");
    (new QVBoxLayout(rmerc))->addWidget(alto(GRIDRMERC), 1);

    QGroupBox *arqlf = novoQuadro(this, "FRAPRENOTA_ARQLF");
    campos(arqlf, {
        {{"NR FISCAL", {{"LBLNR_FISCAL"}}},
         {"NATUREZA DA OPERAÇÃO", {{"LBLNATUREZA_OPERACAO", L::Longa}, {"LBLCNOP", L::Codigo}}, 3}},
        {{"IDF_EM-IDENTIFICAÇÃO DO EMITENTE", {{"LBLIDENTIFICAO_EMISSOR"}, {"LBLIDF_EM", L::Codigo}}},
         {"TLF-TIPO DE LANÇAMENTO FISCAL", {{"LBLLDF"}, {"LBLTLDF", L::Codigo}}}},
        {{"OFE-OPERAÇÃO ESPECIFICA", {{"LBLOPERACAO_ESPECIFICA"}, {"LBLOFE", L::Codigo}}},
         {"TIPO DE OFE", {{"LBLTIPO_OFE"}, {"LBLIDtOFE", L::Codigo}}}},
        {{"SITUAÇÃO DO DOCUMENTO FISCAL", {{"LBLSITUACAODOCFISCAL"}, {"LBLIDsitdf", L::Codigo}}},
         {"LANÇAMENTO", {{"LBLDT_LDF"}}}, {"VALIDADE", {{"LBLDT_VDF"}}}},
        {{"ESCRITA FISCAL - nAEF", {{"LBLnAEF", L::Curta}}},
         {"TIPO DE LIVRO FISCAL", {{"LBLTIPO_TLDF"}, {"LBLIDtTLF", L::Codigo}}, 2}},
    });

    QGroupBox *arqsf = novoQuadro(this, "FRAPRENOTA_ARQSF");
    (new QVBoxLayout(arqsf))->addWidget(alto(GRIDRELNOTA_ARQSF), 1);

    TABPRENOTA->addTab(pagina({prenota}), QStringLiteral("Prenota Fiscal"));
    TABPRENOTA->addTab(pagina({rmr}), QStringLiteral("RMR"));
    TABPRENOTA->addTab(pagina({rmerc}, false), QStringLiteral("RMERC"));
    TABPRENOTA->addTab(pagina({arqlf}), QStringLiteral("ArqLF"));
    TABPRENOTA->addTab(pagina({arqsf}, false), QStringLiteral("ArqSF"));
    return pagina({TABPRENOTA}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaEmitDest()
{
    using L = Largura;
    QGroupBox *partes = novoQuadro(this, "FRADESTINATARIO");
    campos(partes, {
        {{"EMITENTE", {{"LBLEMITENTE", L::Longa}}, 4}, {"TIPO", {{"LBLTIPO_RS_EMIT"}}}},
        {{"DESTINATARIO", {{"LBLDESTINATARIO", L::Longa}}, 4}, {"TIPO", {{"LBLTIPO_RS_Dest"}}}},
    });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BTEMITENTE);
    botoes->addWidget(BTDESTINATARIO);
    botoes->addStretch(1);
    static_cast<QVBoxLayout *>(partes->layout())->addLayout(botoes);
    return pagina({partes});
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaProdutos()
{
    QGroupBox *pedido = novoQuadro(this, "FRAPRODUTOS_ARQPEDIDO");
    auto *v = new QVBoxLayout(pedido);
    v->addWidget(ITENS, 3);
    v->addWidget(alto(GRIDRELDADOS, 3), 1);
    QGroupBox *relnota = novoQuadro(this, "FRAPRODUTOS_RELNOTA");
    (new QVBoxLayout(relnota))->addWidget(alto(GRIDRELNOTA), 1);
    TABPRODUTO->addTab(pagina({pedido}, false), QStringLiteral("ArqPedido"));
    TABPRODUTO->addTab(pagina({relnota}, false), QStringLiteral("RelNota"));
    return pagina({TABPRODUTO}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaFinanceiro()
{
    using L = Largura;
    QGroupBox *despesa = novoQuadro(this, "FRAFIN_DESPESA");
    campos(despesa, {
        {{"nLDesp", {{"LBLnLDesp", L::Curta}}}, {"NR DESPESA", {{"LBLNR_DESPESA", L::Curta}}},
         {"TIPO DE DESPESA", {{"LBLDESPESA"}, {"LBLIDtDespesa", L::Codigo}}, 2}},
        {{"DOCUMENTO", {{"LBLDOCUMENTO", L::Longa}}, 2}, {"CTRLE", {{"LBLCTRLE", L::Curta}}},
         {"NR CTRLE", {{"LBLNR_CTRLE", L::Curta}}}},
        {{"MOEDA", {{"LBLMOEDA_ORIGINAL"}}}, {"CFMO", {{"LBLCFMO"}}}},
    });

    QGroupBox *valores = novoQuadro(this, "FRAFIN_VALORES");
    campos(valores, {
        {{"SERVIÇOS", {{"LBLSIGLA_SERV", L::Codigo}, {"LBLvTotServ"}}},
         {"VENDAS", {{"LBLSIGLA_VDA", L::Codigo}, {"LBLvTotVda"}}}, {"FATURADO", {{"LBLvTotFat"}}}},
        {{"VALOR", {{"LBLvTotValor"}}}, {"ORIGINAL", {{"LBLvOrig"}}}, {"DESCONTO", {{"LBLvDesc"}}}},
        {{"LIQUIDO", {{"LBLvLiq"}}}, {"PAGO", {{"LBLvPag"}}}, {"TROCO", {{"LBLvTroco"}}}},
    });

    QGroupBox *pagto = novoQuadro(this, "FRAFIN_PAGTO");
    QGroupBox *operacao = novoQuadro(pagto, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
    campos(operacao, {
        {{"TIPO", {{"LBLTIPO_OPFI"}, {"LBLtOpfi", L::Codigo}}}, {"FORMA", {{"LBLFORMA_OPFI"}, {"LBLfOpfi", L::Codigo}}},
         {"OPERAÇÃO", {{"LBLOPERACAO_FINANCEIRA"}, {"LBLOPFI", L::Codigo}}},
         {"indPag / tPag", {{"LBLindPag", L::Codigo}, {"LBLtPag", L::Codigo}}}},
    });
    QGroupBox *vencto = novoQuadro(pagto, "FRAOPFI_VENCTO");
    campos(vencto, {{{"VENCIMENTO", {{"LBLDT_VCTO"}}}}});
    QGroupBox *parcela = novoQuadro(pagto, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"));
    campos(parcela, {{{"PARCELAS", {{"LBLTPAR", L::Curta}}}, {"PRAZO", {{"LBLPRAZO_OPFI"}, {"LBLpOPFI", L::Codigo}}, 2}}});
    auto *vp = new QVBoxLayout(pagto);
    vp->addWidget(operacao);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(vencto);
    prazo->addWidget(parcela);
    vp->addLayout(prazo);
    vp->addWidget(alto(GRIDPAGAMENTO, 6), 1);

    QGroupBox *detpagto = novoQuadro(this, "FRAFIN_DETPAGTO", QStringLiteral("COBRANÇA"));
    (new QVBoxLayout(detpagto))->addWidget(alto(GRIDINFOPag, 6), 1);

    QGroupBox *ocfSel = novoQuadro(this, "FRAFIN_OCF_SEL", QStringLiteral("Ordem de Compra - OCF"));
    campos(ocfSel, {{{"ORDEM DE COMPRA", {{"LBLOCF", L::Longa}}}}});
    QGroupBox *ocf = novoQuadro(this, "FRAFIN_OCF", QStringLiteral("Ordem de Compra"));
    (new QVBoxLayout(ocf))->addWidget(alto(GRIDOCF, 6), 1);

    TABFIN->addTab(pagina({despesa}), QStringLiteral("Lançamento Despesa"));
    TABFIN->addTab(pagina({valores}), QStringLiteral("Valores "));
    TABFIN->addTab(pagina({pagto}, false), QStringLiteral("Pagamento"));
    TABFIN->addTab(pagina({detpagto}, false), QStringLiteral("Detalhe Pagamento"));
    TABFIN->addTab(pagina({ocfSel, ocf}), QStringLiteral("OCF"));
    return pagina({TABFIN}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaCompra()
{
    using L = Largura;
    QGroupBox *aquisicao = novoQuadro(this, "FRACOMPRA_AQUISICAO", QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR"));
    campos(aquisicao, {
        {{"PCFOR", {{"LBLNR_PCFOR", L::Curta}}}, {"COMPRA", {{"LBLnCPRA", L::Curta}}},
         {"AQUISIÇÃO", {{"LBLNOME_AQUISICAO"}}, 2}, {"ESTOQUE", {{"LBLNOME_ESTOQUE"}}, 2}},
    });
    QGroupBox *pcfor =
        novoQuadro(this, "FRACOMPRA_PCFOR", QStringLiteral("PCFOR -RELAÇÃO DE PEDIDOS DE FORNECEDORES"));
    (new QVBoxLayout(pcfor))->addWidget(alto(GRIDRELPCFOR), 1);
    TABCOMPRA->addTab(pagina({aquisicao}), QStringLiteral("Compra"));
    TABCOMPRA->addTab(pagina({pcfor}, false), QStringLiteral("PCFOR"));
    return pagina({TABCOMPRA}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaTransporte()
{
    using L = Largura;
    QGroupBox *transporte = novoQuadro(this, "FRATRANSPORTE");
    campos(transporte, {
        {{"MODALIDADE DO FRETE", {{"LBLMODALIDADE_FRETE"}, {"LBLModFrete", L::Codigo}}, 2},
         {"FRETE", {{"LBLNOME_FRETE"}, {"LBLcFRETE", L::Codigo}}, 2}},
        {{"CONTROLADOR", {{"LBLTIPO_CTRLR"}, {"LBLIDtCTRLR", L::Codigo}}, 2},
         {"EMBALAGEM", {{"LBLTIPO_EMB"}}}, {"QTDE VOLUMES", {{"LBLQTD_VOL", L::Curta}}}},
    });
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA", QStringLiteral("TRANSPORTADORA"));
    (new QVBoxLayout(transportadora))->addWidget(novoValor(transportadora, "LBLTRANSPORTADORA", L::Longa));
    QGroupBox *coleta =
        novoQuadro(transporte, "FRACOLETA", QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    (new QVBoxLayout(coleta))->addWidget(novoValor(coleta, "LBLTIPO_COLETA", L::Longa));
    auto *v = static_cast<QVBoxLayout *>(transporte->layout());
    auto *h = new QHBoxLayout;
    h->addWidget(transportadora, 1);
    h->addWidget(coleta, 1);
    v->addLayout(h);
    v->addWidget(alto(GRIDESPECIEVOL, 5), 1);
    auto *botao = new QHBoxLayout;
    botao->addWidget(BTTRANSPORTE);
    botao->addStretch(1);
    v->addLayout(botao);
    return pagina({transporte}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaDadosAdicionais()
{
    using L = Largura;
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais-Fisco-Contribuinte"));
    campos(dados, {
        {{"INFORMAÇÕES DE INTERESSE DO FISCO", {{"LBLinfAdFisco", L::Longa}}}},
        {{"INFORMAÇÕES COMPLEMENTARES", {{"LBLinfAdCpl", L::Longa}}}},
    });
    return pagina({dados});
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaControle()
{
    QGroupBox *controle = novoQuadro(this, "FRACONTROLE", QStringLiteral("CONTROLE DE RECEBIMENTO"));
    auto *h = new QHBoxLayout(controle);
    h->addWidget(BTCTRLES);
    h->addStretch(1);
    return pagina({controle});
}

} // namespace arv::fiscal
