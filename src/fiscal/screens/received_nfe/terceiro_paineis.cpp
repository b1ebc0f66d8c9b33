// The panels of the received NF-e view: each tab's frames with their captions
// over the values, the code beside its text.
#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace kit = ui::kit;

// The label names given here are the keys that the mostrar methods pass to escrever, so a label
// renamed here must be renamed there too. The page is meant to be built once: addTab appends, and
// a second call would double the tabs.
QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaNotaFiscal()
{
    using L = Largura;
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
    // DATA EMISSÃO and EMISSAO come from different columns: DT_DF formatted as a date, dEmi as its
    // plain text. The entry date and hour share one caption but are two labels, filled by
    // mostrarPrenota and not by mostrarIdentificacao.
    campos(nfe, {
        {{"Modelo", {{"LBLIDmDF", L::Codigo}, {"LBLMDF", L::Codigo}, {"LBLMODELO_FISCAL"}}, 2},
         {"Série", {{"LBLSERIE", L::Curta}}},
         {"NFe- NOTA FISCAL", {{"LBLNR_DF"}}},
         {"DATA EMISSÃO", {{"LBLDT_DF"}}}},
        {{"EMISSAO", {{"LBLdhEmi"}}}, {"VERSÃO NFe", {{"LBLVERSAO", L::Curta}}},
         {"VERSÃO APLICATIVO", {{"LBLverProc", L::Curta}}}, {"DATA/HORA ENTRADA", {{"LBLdSaiEnt"}, {"LBLhSaiEnt"}}}},
        {{"DOCUMENTO", {{"LBLTIPO_NF"}, {"LBLtpNF", L::Codigo}}},
         {"TIPO DE AMBIENTE", {{"LBLAMBIENTE"}, {"LBLtpAmb", L::Codigo}}},
         {"TIPO DE ATENDIMENTO (INDICADOR DE PRESENÇA)", {{"LBLINDICADOR_PRESENCA"}, {"LBLindPres", L::Codigo}}, 2}},
    });
    // The emission type's text stands in a combo, as the other NF-e screens show it.
    formasDeEmissao(nfe, CMBTIPODE_EMISSAONFe);
    camposFinalidade(nfe, "CHAVE DE ACESSO");

    QGroupBox *referencias = novoQuadro(this, "FRADADOSNFe_REF");
    (new QVBoxLayout(referencias))->addWidget(alto(GRIDRefDF));

    QGroupBox *cce = quadroCartas(GRIDCCe, QStringLiteral("Carta de Correção"));

    TABDADOS->addTab(pagina({nfe}), QStringLiteral("NFe"));
    TABDADOS->addTab(pagina({referencias}, false), QStringLiteral("Referencia de Documentos Fiscais"));
    TABDADOS->addTab(pagina({cce}, false), QStringLiteral("CCe"));
    return pagina({TABDADOS}, false);
}

QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaProdutos()
{
    // The page has to be built before the frame is looked up by name below. The local variable
    // also hides the helper pagina() for the rest of this method.
    QWidget *pagina = paginaItensEntrada(TABPRODUTO, ITENS, GRIDRELDADOS, 2, GRIDRELNOTA);
    // The fixed hint over the items: a double click picks an item as a click does.
    if (QGroupBox *pedido = quadroMontado(u"FRAPRODUTOS_ARQPEDIDO")) {
        QLabel *dica = kit::legenda(pedido, QStringLiteral("DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR "
                                                            "CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
        dica->setObjectName(QStringLiteral("LBLMSGPRODUTO"));
        // Without wrapping, the whole sentence would set the minimum width of the frame.
        dica->setWordWrap(true);
        // The frame already has its content, so the hint goes in at index 0 to stand above it.
        // This relies on the frame's layout being a QVBoxLayout.
        qobject_cast<QVBoxLayout *>(pedido->layout())->insertWidget(0, dica);
    }
    return pagina;
}

QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaFinanceiro()
{
    using L = Largura;
    QGroupBox *despesa = novoQuadro(this, "FRAFIN_DESPESA");
    // The currency code is written whenever the row has one, but its name only when code and name
    // are both there, so LBLcMO can be filled beside an empty LBLMOEDA_ORIGINAL.
    campos(despesa, {
        {{"nLDesp", {{"LBLnLDesp", L::Curta}}}, {"NR DESPESA", {{"LBLNR_DESPESA", L::Curta}}},
         {"DOCUMENTO", {{"LBLDOCUMENTO", L::Longa}}, 2}},
        {{"CTRLE", {{"LBLCTRLE", L::Curta}}}, {"NR CTRLE", {{"LBLNR_CTRLE", L::Curta}}},
         {"MOEDA", {{"LBLcMO", L::Codigo}, {"LBLMOEDA_ORIGINAL"}}}, {"CFMO", {{"LBLCFMO"}}}},
    });

    QGroupBox *valores = quadroValoresDespesa();

    QGroupBox *pagto = quadroPagamentoDespesa(GRIDPAGAMENTO, false);

    QGroupBox *detpagto = novoQuadro(this, "FRAFIN_DETPGTO", QStringLiteral("COBRANÇA"));
    (new QVBoxLayout(detpagto))->addWidget(alto(GRIDINFOPag, 6), 1);

    QGroupBox *ocfSel = novoQuadro(this, "FRAFIN_OCF_SEL", QStringLiteral("Ordem de Compra"));
    // mostrarCompra fills these two labels from the single order and empties them when the
    // document has none. When IDbxOCF is 3 it returns first, and they keep what they showed
    // before.
    campos(ocfSel, {{{"NR OCF", {{"LBLNROCF", L::Curta}}}, {"ORDEM DE COMPRA", {{"LBLORDEMCOMPRA", L::Longa}}, 4}}});
    QGroupBox *ocf = novoQuadro(this, "FRAFIN_OCF", QStringLiteral("Ordem de Compra"));
    (new QVBoxLayout(ocf))->addWidget(alto(GRIDOCF, 6), 1);

    TABFIN->addTab(pagina({despesa}), QStringLiteral("Lançamento Despesa"));
    TABFIN->addTab(pagina({valores}), QStringLiteral("Valores "));
    TABFIN->addTab(pagina({pagto}, false), QStringLiteral("Pagamento"));
    TABFIN->addTab(pagina({detpagto}, false), QStringLiteral("Detalhe Pagamento"));
    TABFIN->addTab(pagina({ocfSel, ocf}), QStringLiteral("OCF"));
    return pagina({TABFIN}, false);
}

// The order data that mostrarCompra writes does not land here but on the OCF tab of
// paginaFinanceiro. The tab widget owns both pages.
QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaCompra()
{
    // Its two pages hold no control on this screen.
    TABCOMPRA->addTab(new QWidget(TABCOMPRA), QStringLiteral("Compra"));
    TABCOMPRA->addTab(new QWidget(TABCOMPRA), QStringLiteral("PCFOR"));
    return pagina({TABCOMPRA}, false);
}

QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaTransporte()
{
    using L = Largura;
    QGroupBox *transporte = novoQuadro(this, "FRATRANSPORTE");
    // Both labels take a text without its code: escreverSoTexto leaves them empty unless the row
    // has the code and the text.
    campos(transporte, {
        {{"MODALIDADE DO FRETE", {{"LBLMODALIDADE_FRETE"}}, 2}, {"FRETE", {{"LBLNOME_FRETE"}}, 2}},
    });
    // The carrier and pick-up frames of the NF-e views: on this screen they stay
    // out of sight, the carrier's name written into its frame all the same.
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA", QStringLiteral("TRANSPORTADORA"));
    (new QVBoxLayout(transportadora))->addWidget(novoValor(transportadora, "LBLTRANSPORTADORA", L::Longa));
    QGroupBox *coleta =
        novoQuadro(transporte, "FRACOLETA", QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    (new QVBoxLayout(coleta))->addStretch(1);
    // The rows below are appended under the fields, which needs the frame's layout to be a
    // QVBoxLayout; the cast does not check it.
    auto *v = static_cast<QVBoxLayout *>(transporte->layout());
    auto *quadros = new QHBoxLayout;
    quadros->addWidget(transportadora, 1);
    quadros->addWidget(coleta, 1);
    v->addLayout(quadros);
    // The volumes' box, which nothing on this screen fills.
    auto *volumes = new QHBoxLayout;
    volumes->addWidget(kit::legenda(transporte, QStringLiteral("QTDE VOLUMES")));
    // The row has no parent widget yet. The field becomes a child of the frame when addLayout
    // hangs the row into the frame's layout, and the same holds for the button's row below.
    volumes->addWidget(TXTQTD_VOL);
    volumes->addStretch(1);
    v->addLayout(volumes);
    auto *botao = new QHBoxLayout;
    botao->addWidget(BTTRANSPORTE);
    botao->addStretch(1);
    v->addLayout(botao);
    return pagina({transporte});
}

// There is no display method of its own for this page: mostrarTransporte writes both texts, and a
// null column empties its label.
QWidget *FISCAL_SUBFRMNFe_TERCEIRO::paginaDadosAdicionais()
{
    using L = Largura;
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais-Fisco-Contribuinte"));
    campos(dados, {
        {{"INFORMAÇÕES DE INTERESSE DO FISCO", {{"LBLinfAdFisco", L::Longa}}}},
        {{"INFORMAÇÕES COMPLEMENTARES", {{"LBLinfAdCpl", L::Longa}}}},
    });
    return pagina({dados});
}

} // namespace arv::fiscal
