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

// Makes the four frames first and only then adds them to TABDADOS, one to a tab; the page returned
// wraps the whole tab set, so the caller places a single widget.
QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaNotaFiscal()
{
    using L = Largura;
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
    // Each inner list is one row of the frame, and each cell pairs a caption with one or more
    // values: Modelo takes three, LBLIDmDF, LBLMDF and LBLMODELO_FISCAL. The value names are plain
    // strings, so the compiler does not notice a misspelt one.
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
    formasDeEmissao(nfe, CMBTIPODE_EMISSAONFe);
    camposFinalidade(nfe, "CHAVE DE ACESSO");

    // A frame that holds only a grid does not pass through campos, so it gets its layout here: a
    // QVBoxLayout built on the frame installs itself there and belongs to it.
    QGroupBox *referencias = novoQuadro(this, "FRADADOSNFe_REF");
    (new QVBoxLayout(referencias))->addWidget(alto(GRIDRefDF));

    QGroupBox *detalhes = novoQuadro(this, "FRADADOSNFe_DETALHES");
    campos(detalhes, {
        {{"EMITIDA POR -DATA E HORA", {{"LBLNFe_EMITIDAPOR", L::Longa}}}},
        {{"LIBERADA POR -DATA E HORA", {{"LBLNFe_LIBERADAPOR", L::Longa}}}},
        {{"REGISTRADA POR -DATA E HORA", {{"LBLNFe_REGISTRADAPOR", L::Longa}}}},
    });

    QGroupBox *cce = quadroCartas(GRIDCCe, QStringLiteral("Carta de Correção"));

    // addTab appends, so the order of these four calls fixes the indexes 0 to 3; a tab put in
    // between moves those after it.
    TABDADOS->addTab(pagina({nfe}), QStringLiteral("NFe"));
    TABDADOS->addTab(pagina({referencias}, false), QStringLiteral("Ref. Documentos Fiscais"));
    TABDADOS->addTab(pagina({detalhes}), QStringLiteral("+Detalhes"));
    TABDADOS->addTab(pagina({cce}, false), QStringLiteral("CCe"));
    return pagina({TABDADOS}, false);
}

// The content of this page is made in paginaItensEntrada; this method only hands over the members
// it works on, so a change to the tabs belongs there.
QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaProdutos()
{
    return paginaItensEntrada(TABPRODUTO, ITENS, GRIDRELDADOS, 1, GRIDRELNOTA);
}

// Lays out three of the five tabs itself; the frames of Valores and Pagamento come whole from
// quadroValoresDespesa and quadroPagamentoDespesa.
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

    QGroupBox *valores = quadroValoresDespesa();

    QGroupBox *pagto = quadroPagamentoDespesa(GRIDPAGAMENTO, true);

    QGroupBox *detpagto = novoQuadro(this, "FRAFIN_DETPAGTO", QStringLiteral("COBRANÇA"));
    (new QVBoxLayout(detpagto))->addWidget(alto(GRIDINFOPag, 6), 1);

    // The OCF tab is the one here that takes two frames: the value LBLOCF in the first, GRIDOCF in
    // the second.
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

// Follows the pattern of paginaNotaFiscal: the frame of values goes through campos, the frame of
// the grid gets its own layout, and the tab set is returned inside a page.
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

// Has no tab set: one frame holds it all, from top to bottom the rows of values, the two inner
// frames, the grid and the button, in the order they are added to the layout v.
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
    // Its parent is the outer frame and not the view, since it is nested inside transporte.
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA", QStringLiteral("TRANSPORTADORA"));
    (new QVBoxLayout(transportadora))->addWidget(novoValor(transportadora, "LBLTRANSPORTADORA", L::Longa));
    QGroupBox *coleta =
        novoQuadro(transporte, "FRACOLETA", QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    (new QVBoxLayout(coleta))->addWidget(novoValor(coleta, "LBLTIPO_COLETA", L::Longa));
    // campos must have run before this: it leaves the frame with the layout taken up here.
    // static_cast does not check the type, so the calls below hold only while that layout is a
    // QVBoxLayout.
    auto *v = static_cast<QVBoxLayout *>(transporte->layout());
    auto *h = new QHBoxLayout;
    h->addWidget(transportadora, 1);
    h->addWidget(coleta, 1);
    v->addLayout(h);
    v->addWidget(alto(GRIDESPECIEVOL, 5), 1);
    auto *botao = new QHBoxLayout;
    botao->addWidget(BTTRANSPORTE);
    // The stretch after the button takes the spare width, so the button keeps its own size at the
    // left.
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

// There are no values here, so campos is not called and the frame's layout is the horizontal one
// below.
QWidget *FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::paginaControle()
{
    QGroupBox *controle = novoQuadro(this, "FRACONTROLE", QStringLiteral("CONTROLE DE RECEBIMENTO"));
    auto *h = new QHBoxLayout(controle);
    h->addWidget(BTCTRLES);
    h->addStretch(1);
    return pagina({controle});
}

} // namespace arv::fiscal
