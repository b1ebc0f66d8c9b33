// The panels of the own outgoing NF-e view: each tab's frames with their
// captions over the values, the code beside its text.
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace kit = ui::kit;

// Fills TABDADOS with four pages and returns it wrapped in a page of its own. Each
// paginaSobDemanda call gets a lambda that builds and returns one page, so the widgets made in it
// exist only after it has run. The lambdas capture just this, not locals, so they do not depend on
// this method still running.
QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaNotaFiscal()
{
    paginaSobDemanda(TABDADOS, QStringLiteral("NFe"), [this] {
        using L = Largura;
        QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
        // Each inner list is one row, and each entry gives a caption with the values under it:
        // DOCUMENTO has LBLTIPO_NF with its code LBLtpNF beside it.
        campos(nfe, {
            {{"Modelo", {{"LBLMDF", L::Curta}}}, {"Série", {{"LBLSERIE", L::Curta}}},
             {"NFe- NOTA FISCAL", {{"LBLNR_DF"}}}, {"DATA EMISSÃO", {{"LBLDT_DF"}}},
             {"EMISSAO/HORA - UTC", {{"LBLdhEmi"}}, 2}, {"VERSÃO NFe", {{"LBLVERSAO", L::Curta}}},
             {" ", {{"LBLverProc", L::Curta}}}},
            {{"DOCUMENTO", {{"LBLTIPO_NF"}, {"LBLtpNF", L::Codigo}}},
             {"TIPO DE AMBIENTE", {{"LBLAMBIENTE"}, {"LBLtpAmb", L::Codigo}}},
             {"TIPO DE ATENDIMENTO (INDICADOR DE PRESENÇA)", {{"LBLINDICADOR_PRESENCA"}, {"LBLindPres", L::Codigo}}, 2}},
        });
        // The emission type's text stands in a combo, as the other NF-e screens show it.
        formasDeEmissao(nfe, CMBTIPODE_EMISSAONFe);
        camposFinalidade(nfe, "CHAVE DE ACESSO GERADA PELO SISTEMA ARVENTIS 18.0 DE ACORDO COM AS NORMAS DO MANUAL NFe");
        CMBTIPODE_EMISSAONFe->show();
        pintarQuadroNfe(nfe);
        return pagina({nfe});
    });
    // GRIDRefDF appears on both sides: criar, inside the builder, gives it the actual grid, and
    // naPagina gives it the page that builder belongs to. Moving the grid to another page means
    // moving both calls.
    GRIDRefDF.naPagina(paginaSobDemanda(TABDADOS, QStringLiteral("Ref. Documentos Fiscais"), [this] {
        QGroupBox *referencias = novoQuadro(this, "FRADADOSNFe_REF");
        (new QVBoxLayout(referencias))->addWidget(alto(GRIDRefDF.criar(ui::nomeado(new ui::Grade(this), "GRIDRefDF"))));
        return pagina({referencias}, false);
    }));
    paginaSobDemanda(TABDADOS, QStringLiteral("+Detalhes"), [this] {
        QGroupBox *detalhes = novoQuadro(this, "FRADADOSNFe_DETALHES");
        campos(detalhes, {
            {{"HORA DE EMISSÃO DA NOTA FISCAL -DATA E HORA", {{"LBLNFe_EMITIDAPOR", Largura::Longa}}}},
            {{"REGISTRADA POR -DATA E HORA", {{"LBLNFe_REGISTRADAPOR", Largura::Longa}}}},
            {{"LIBERADA POR -DATA E HORA", {{"LBLNFe_LIBERADAPOR", Largura::Longa}}}},
        });
        return pagina({detalhes});
    });
    GRIDCCe.naPagina(paginaSobDemanda(TABDADOS, QStringLiteral("CCe"), [this] {
        return pagina({quadroCartas(GRIDCCe.criar(ui::nomeado(new ui::Grade(this), "GRIDCCe")), QString())}, false);
    }));
    // Pages that hold a grid or a tab widget pass false here; those made just of captioned values
    // leave the argument at its default.
    return pagina({TABDADOS}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaPrenota()
{
    using L = Largura;
    paginaSobDemanda(TABPRENOTA, QStringLiteral("Prenota Fiscal"),
                     [this] { return pagina({quadroPrenotaSaida(QString())}); });
    paginaSobDemanda(TABPRENOTA, QStringLiteral("RMX"), [this] { return pagina({quadroRmx()}); });
    GRIDRELFAT.naPagina(paginaSobDemanda(TABPRENOTA, QStringLiteral("RelFat"), [this] {
        QGroupBox *relfat = novoQuadro(this, "FRAPRENOTA_RELFAT", QStringLiteral("FATURAMENTO FISCAL"));
        auto *vr = new QVBoxLayout(relfat);
        auto *nrFat = new QHBoxLayout;
        nrFat->addWidget(kit::legenda(relfat, QStringLiteral("NR FAT.:")));
        nrFat->addWidget(novoValor(relfat, "LBLNR_FAT", L::Curta));
        // The stretch at the end keeps the caption and the number together at the left.
        nrFat->addStretch(1);
        vr->addLayout(nrFat);
        // The factor 1 gives the grid the height the line above leaves. No columns are set here;
        // AJUSTAR_GRIDARQRELFAT lays them out at the load.
        vr->addWidget(alto(GRIDRELFAT.criar(ui::nomeado(new ui::Grade(this), "GRIDRELFAT"))), 1);
        return pagina({relfat}, false);
    }));
    paginaSobDemanda(TABPRENOTA, QStringLiteral("ArqLF"), [this] { return pagina({quadroArqlfSaida()}); });
    GRIDRELNOTA_ARQSF.naPagina(paginaSobDemanda(TABPRENOTA, QStringLiteral("ArqSF"), [this] {
        QGroupBox *arqsf = novoQuadro(this, "FRAPRENOTA_ARQSF");
        auto *vs = new QVBoxLayout(arqsf);
        // The two fields go into a flat box of their own, which vs then takes as one widget above
        // the grid.
        auto *topo = new QGroupBox(arqsf);
        topo->setFlat(true);
        campos(topo, {{{"nAEF", {{"LBLnAEF", L::Curta}}, 1, true},
                       {"IDtTLF -TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL", {{"LBLTIPO_TLDF"}, {"LBLIDtTLF", L::Codigo}}, 4}}});
        vs->addWidget(topo);
        // GradeLivroFiscal is a grid class of its own, built on the view itself, and is not passed
        // through ui::nomeado as the plain ui::Grade grids are.
        vs->addWidget(alto(GRIDRELNOTA_ARQSF.criar(new GradeLivroFiscal(*this, *this, this))), 1);
        return pagina({arqsf}, false);
    }));
    return pagina({TABPRENOTA}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaDestEmit()
{
    using L = Largura;
    QGroupBox *partes = novoQuadro(this, "FRADESTINATARIO");
    campos(partes, {
        {{"DESTINATARIO", {{"LBLTIPO_RS_Dest"}, {"LBLDESTINATARIO", L::Longa}, {"LBLCRS", L::Curta}}}},
        {{"EMITENTE", {{"LBLTIPO_RS_EMIT"}, {"LBLEMITENTE", L::Longa}}}},
    });
    auto *botoes = new QHBoxLayout;
    QPushButton *destinatario =
        BTDESTINATARIO.criar(kit::botao(this, "BTDESTINATARIO", QStringLiteral("Dest")));
    QPushButton *emitente = BTEMITENTE.criar(kit::botao(this, "BTEMITENTE", QStringLiteral("Emit")));
    // Both buttons go through abrirParte; the text passed is what tells the recipient's part from
    // the issuer's.
    aoClicar(destinatario, u"BTDESTINATARIO_Click", [this] { abrirParte(u"DESTINATARIO-NFe PROPRIO-SAIDA"); });
    aoClicar(emitente, u"BTEMITENTE_Click", [this] { abrirParte(u"EMITENTE-NFe PROPRIO-SAIDA"); });
    botoes->addWidget(destinatario);
    botoes->addWidget(emitente);
    botoes->addStretch(1);
    // campos has to run first, since it gives partes the vertical layout fetched here. The
    // static_cast is not checked at run time, so this relies on campos creating a QVBoxLayout.
    static_cast<QVBoxLayout *>(partes->layout())->addLayout(botoes);
    return pagina({partes});
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaProdutos()
{
    // The page pointer is kept because three members need it below. The pedido inside the lambda
    // is a different object: the frame placed on this page.
    QWidget *pedido = paginaSobDemanda(TABPRODUTO, QStringLiteral("ArqPedido"), [this] {
        using L = Largura;
        QGroupBox *pedido = novoQuadro(this, "FRAPRODUTOS_ARQPEDIDO");
        auto *vp = new QVBoxLayout(pedido);
        auto *contagem = new QGroupBox(pedido);
        contagem->setFlat(true);
        campos(contagem, {{{"TOTAL DE ITEMS", {{"LBLITEM", L::Curta}}}, {"QTDE ITEMS", {{"LBLQTDEITEM", L::Curta}}},
                           {nullptr, {}, 4}}});
        vp->addWidget(contagem);
        ui::Grade *itens = GRIDPEDIDO.criar(ui::nomeado(new ui::Grade(this), "GRIDPEDIDO"));
        // Factor 2 here against 1 for GRIDRELDADOS splits the height about two to one; the panel
        // between them has no factor and keeps to its own height.
        vp->addWidget(alto(itens, 6), 2);
        PainelItemSelecionado *selecionado = FRAPRODUTOSEL.criar(new PainelItemSelecionado(this));
        // The panel is created directly instead of through novoQuadro, so it is registered by a
        // call of its own.
        registrarQuadro(selecionado);
        vp->addWidget(selecionado);
        vp->addWidget(alto(GRIDRELDADOS.criar(ui::nomeado(new ui::Grade(this), "GRIDRELDADOS")), 4), 1);
        // Qt counts rows from 0 and GRIDPEDIDO_Click is given them from 1, so a click on the first
        // row passes 1. The column is ignored, and linha is captured by value for the guarded
        // call.
        connect(itens, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
            guardarProcedimento(u"GRIDPEDIDO_Click", [this, linha] { GRIDPEDIDO_Click(linha + 1); });
        });
        aoClicar(selecionado->BTANULARSEL, u"BTANULARSEL_Click", [this] { BTANULARSEL_Click(); });
        aoClicar(selecionado->BTDETALHAR, u"BTDETALHAR_Click", [this] { BTDETALHAR_Click(); });
        return pagina({pedido}, false);
    });
    // The one builder above creates all three members, so they are tied to the same page.
    GRIDPEDIDO.naPagina(pedido);
    FRAPRODUTOSEL.naPagina(pedido);
    GRIDRELDADOS.naPagina(pedido);
    GRIDRELNOTA.naPagina(paginaSobDemanda(TABPRODUTO, QStringLiteral("RelNota"), [this] {
        QGroupBox *relnota = novoQuadro(this, "FRAPRODUTOS_RELNOTA");
        (new QVBoxLayout(relnota))->addWidget(alto(GRIDRELNOTA.criar(ui::nomeado(new ui::Grade(this), "GRIDRELNOTA"))));
        return pagina({relnota}, false);
    }));
    return pagina({TABPRODUTO}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaTotais()
{
    QGroupBox *totais = novoQuadro(this, "FRAFISCAL");
    auto v = [](const char *nome) { return Valor{nome, Largura::Normal}; };
    campos(totais, {
        {{"TOTAL NOTA FISCAL", {v("LBLvTotNF")}, 1, true}, {"TOTAL DOS PRODUTOS", {v("LBLvTotPROD")}, 1, true}},
        {{"BASE ICMS", {v("LBLvTotBCICMS")}}, {"BASE ICMSST", {v("LBLvTotBCIST")}}, {"BC PIS", {v("LBLvTotBCPIS")}},
         {"BC COFINS", {v("LBLvTotBCCOFINS")}}},
        {{"ICMS", {v("LBLvTotICMS")}}, {"ICMS DESONERAÇÃO", {v("LBLvTotICMSDESON")}}, {"PIS", {v("LBLvTotPIS")}},
         {"COFINS", {v("LBLvTotCOFINS")}}},
        {{"ABAT. TRIBUTOS", {v("LBLvTotABTTRIB")}}, {"IMPOSTO IMPORTAÇÃO", {v("LBLvTotIIMPORT")}},
         {"PISST", {v("LBLvTotPISST")}}, {"COFINSST", {v("LBLvTotCOFINSST")}}},
        {{"FCP", {v("LBLvTotFCP")}}, {"FCPST", {v("LBLvTotFCPST")}}, {"FCPUFDest", {v("LBLvTotFCPUF_Dest")}},
         {"FCPSTRet", {v("LBLvTotFCPSTRet")}}},
        {{"TOTAL IMPOSTOS", {v("LBLvTotTRIB")}}, {"IPI DEVOLVIDO", {v("LBLvTotIPIdev")}},
         {"ICMS UF DESTINO", {v("LBLvTotICMSUF_Dest")}}, {"ICMS UF REMETENTE", {v("LBLvTotICMSUF_Rem")}}},
    });
    // The search goes through nested labels too, so the name prefix is what picks out the amounts.
    // It has to follow campos, which creates them. An amount named without LBLvTot would keep its
    // default alignment.
    for (QLabel *l : totais->findChildren<QLabel *>())
        if (l->objectName().startsWith(u"LBLvTot"))
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pagina({totais});
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaFinanceiro()
{
    using L = Largura;
    paginaSobDemanda(TABFIN, QStringLiteral("Faturamento"), [this] {
        QGroupBox *receita = novoQuadro(this, "FRAFIN_RECEITA");
        campos(receita, {{{"nFat", {{"LBLnFat"}}}, {"NR RECEITA", {{"LBLNR_RECEITA"}}},
                          {"TIPO DE FATURAMENTO", {{"LBLTIPO_FATURAMENTO", L::Longa}}, 3}}});
        return pagina({receita});
    });
    paginaSobDemanda(TABFIN, QStringLiteral("Valores "), [this] {
        QGroupBox *valores = novoQuadro(this, "FRAFIN_VALORES");
        campos(valores, {
            {{"TOTAL DE SERVIÇO", {{"LBLSIGLA_SERV", L::Codigo}, {"LBLvTotServ"}}},
             {"TOTAL VENDA", {{"LBLSIGLA_VDA", L::Codigo}, {"LBLvTotVda"}}}},
        });
        // The billing total's currency is fixed, whatever the receivable's.
        auto *total = new QVBoxLayout;
        total->setSpacing(1);
        total->addWidget(kit::legenda(valores, QStringLiteral("TOTAL ")));
        // Puts the R$ text and the amount on one line; the factor 1 lets the amount take the
        // remaining width.
        auto *totalValor = new QHBoxLayout;
        totalValor->addWidget(kit::legenda(valores, QStringLiteral("R$")));
        totalValor->addWidget(novoValor(valores, "LBLvTotFat"), 1);
        total->addLayout(totalValor);
        // Item 0 of the frame's layout is the row made by the first campos call, so the total
        // lands to the right of the service and sale totals. Both casts are unchecked: they need
        // campos to keep nesting a QHBoxLayout per row in a QVBoxLayout.
        static_cast<QHBoxLayout *>(static_cast<QVBoxLayout *>(valores->layout())->itemAt(0)->layout())
            ->addLayout(total, 1);
        // A second call on the same frame adds its four rows below the first one.
        campos(valores, {
            {{"DOCUMENTO", {{"LBLDOCUMENTO"}}, 2}, {"CTRLE ", {{"LBLCTRLE"}, {"LBLNR_CTRLE"}}, 2}},
            {{"VALOR FRETE", {{"LBLvTotFRETE"}}}, {"VALOR SEGURO", {{"LBLvTotSEGURO"}}}, {"VALOR DESC", {{"LBLvTotDESC"}}},
             {"OUTRAS DESPESAS", {{"LBLvTotOUTROS"}}}},
            {{"TOTAL IPI", {{"LBLvTotIPI"}}}, {"TOTAL ICMS ST", {{"LBLvTotIST"}}}, {"MOEDA", {{"LBLMOEDA_ORIGINAL"}}},
             {"COTAÇÃO", {{"LBLCFMO"}}}},
            {{"VALOR", {{"LBLvTotValor"}}}, {"VALOR ORIGINAL", {{"LBLvOrig"}}}, {"DESCONTO", {{"LBLvDesc"}}},
             {"VALOR LIQUIDO", {{"LBLvLiq"}}}},
        });
        return pagina({valores});
    });
    GRIDPAGAMENTO.naPagina(paginaSobDemanda(TABFIN, QStringLiteral("Pagamento"), [this] {
        QGroupBox *pagto = novoQuadro(this, "FRAFIN_PAGTO");
        QGroupBox *operacao = novoQuadro(pagto, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
        campos(operacao, {
            {{"TIPO", {{"LBLTIPO_OPFI"}}}, {"FORMA", {{"LBLFORMA_OPFI"}}}},
            {{"OPERAÇÃO", {{"LBLOPERACAO_FINANCEIRA"}}}},
            {{"VALOR PAGO", {{"LBLvPag"}}}, {"TROCO", {{"LBLvTroco"}}}},
        });
        QGroupBox *parcela = novoQuadro(pagto, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"));
        campos(parcela, {{{"PARCELAS", {{"LBLTPAR", L::Curta}}}, {"PRAZO", {{"LBLPRAZO_OPFI"}}, 2}}});
        QGroupBox *vencimento = novoQuadro(pagto, "FRAOPFI_VENCTO", QStringLiteral("VENCIMENTO"));
        campos(vencimento, {{{"DATA VENCIMENTO", {{"LBLDT_VCTO"}}}}});
        auto *lado = new QVBoxLayout;
        lado->addWidget(operacao);
        lado->addWidget(parcela);
        lado->addWidget(vencimento);
        // Takes up the spare height, so the three frames stay together at the top.
        lado->addStretch(1);
        auto *hp = new QHBoxLayout(pagto);
        // Widths are shared about two to five: 700 pixels give roughly 200 to the frames and 500
        // to the grid.
        hp->addLayout(lado, 2);
        hp->addWidget(alto(GRIDPAGAMENTO.criar(ui::nomeado(new ui::Grade(this), "GRIDPAGAMENTO"))), 5);
        return pagina({pagto}, false);
    }));
    GRIDINFOPag.naPagina(paginaSobDemanda(TABFIN, QStringLiteral("Detalhe Pagamento"), [this] {
        QGroupBox *detalhe = novoQuadro(this, "FRAFIN_DETPAGTO", QStringLiteral("COBRANÇA"));
        (new QVBoxLayout(detalhe))->addWidget(alto(GRIDINFOPag.criar(ui::nomeado(new ui::Grade(this), "GRIDINFOPag"))));
        return pagina({detalhe}, false);
    }));
    paginaSobDemanda(TABFIN, QStringLiteral("Ordem  de Compra"), [this] {
        QGroupBox *ordem = novoQuadro(this, "FRAFIN_OCC_SEL");
        campos(ordem, {{{"ORDEM DE COMPRA", {{"LBLORDEMCOMPRA", L::Longa}}}}});
        QGroupBox *ordens = novoQuadro(this, "FRAFIN_OCC", QStringLiteral("Relação de Ordem de Compras"));
        ordens->setLayout(new QVBoxLayout);
        return pagina({ordem, ordens});
    });
    return pagina({TABFIN}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaTransporte()
{
    using L = Largura;
    // Unlike the tabbed pages, this one is built at once, with frames nested three deep: coleta in
    // transportadora in transporte.
    QGroupBox *transporte = novoQuadro(this, "FRAEXIBIR_TRANSPORTE_CTRLS");
    campos(transporte, {{{"MODALIDADE DO FRETE", {{"LBLMODALIDADE_FRETE", L::Longa}}, 2},
                         {"TIPO DE FRETE", {{"LBLNOME_FRETE", L::Longa}}, 2}}});
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA");
    campos(transportadora, {{{"TRANSPORTADORA", {{"LBLTRANSPORTADORA", L::Longa}, {"LBLcTP", L::Curta}}}}});
    QGroupBox *coleta =
        novoQuadro(transportadora, "FRACOLETA", QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    // No caption over this value, as the frame's title already stands for it.
    campos(coleta, {{{nullptr, {{"LBLTIPO_COLETA", L::Longa}}}}});
    // Has to follow the campos call on transportadora, which gives it the layout fetched here; the
    // same holds for transporte and vt below.
    static_cast<QVBoxLayout *>(transportadora->layout())->addWidget(coleta);
    auto *vt = static_cast<QVBoxLayout *>(transporte->layout());
    vt->addWidget(transportadora);
    auto *volumes = new QGroupBox(transporte);
    volumes->setFlat(true);
    campos(volumes, {{{"QTD VOLUMES", {{"LBLQTD_VOL", L::Curta}}}, {"TIPO DE EMBALAGEM", {{"LBLTIPO_EMB"}}, 2},
                      {nullptr, {}, 2}}});
    // Reaches into the first row of volumes to put the button after its fields. Captions stand
    // over the values, so aligning at the bottom lines the button up with the values.
    static_cast<QHBoxLayout *>(static_cast<QVBoxLayout *>(volumes->layout())->itemAt(0)->layout())
        ->addWidget(BTTRANSPORTE.criar(botaoTransporte(this)), 0,
                    Qt::AlignBottom);
    aoClicar(BTTRANSPORTE, u"BTTRANSPORTE_Click", [this] { BTTRANSPORTE_Click(); });
    vt->addWidget(volumes);
    // With factor 1 the volumes grid takes the spare height; AJUSTAR_GRIDESPECIEVOL gives it its
    // columns at the load.
    vt->addWidget(alto(GRIDESPECIEVOL.criar(ui::nomeado(new ui::Grade(this), "GRIDESPECIEVOL")), 6), 1);
    return pagina({transporte}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaIndustria()
{
    // The whole page is the one QuadroIndustria, which is given the view itself rather than single
    // values.
    return pagina({FRAINDUSTRIA.criar(new QuadroIndustria(*this, *this, this))}, false);
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaDadosAdicionais()
{
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais-Fisco-Contribuinte"));
    campos(dados, {
        {{"INFORMAÇÕES ADICIONAIS DE INTERESSE DO FISCO", {{"LBLinfAdFisco", Largura::Longa}}}},
        {{"INFORMAÇÕES COMPLEMENTARES DE INTERESSE DO CONTRIBUINTE", {{"LBLinfAdCpl", Largura::Longa}}}},
    });
    return pagina({dados});
}

QWidget *FISCAL_SUBFRMNFe_PROPRIO_SAIDA::paginaControle()
{
    using L = Largura;
    QGroupBox *controle = novoQuadro(this, "FRACONTROLE");
    auto *tipo = new QHBoxLayout;
    // Three values without captions; the second and third share the width left beside the short
    // first one.
    tipo->addWidget(novoValor(controle, "LBLMTIPOCTRL", L::Curta));
    tipo->addWidget(novoValor(controle, "LBLTIPO_CTRLS"), 1);
    tipo->addWidget(novoValor(controle, "LBLNOME_CTRLS"), 1);
    // The layout is set before campos runs, so the type row comes first, the captioned rows follow
    // and the button ends the frame. After campos, controle would already have a layout, and Qt
    // refuses a second one.
    auto *v = new QVBoxLayout(controle);
    v->addLayout(tipo);
    campos(controle, {
        {{"NR CTRLS", {{"LBLNR_CTRLS"}}}, {"NR ERM", {{"LBLNR_ERM"}}}, {"DATA SAIDA", {{"LBLDATASAIDA"}}, 2}},
        {{"EMITIDO POR -DATA E HORA", {{"LBLFC_DT_HR_EM_CTRLS", L::Longa}}}},
    });
    // The control screen it would open is another module's: shown, standing disabled.
    QPushButton *ctrles = kit::botao(controle, "BTCTRLES", QStringLiteral("Ctrl E/S"));
    ctrles->setEnabled(false);
    // AlignLeft keeps the button at its own width; without it the button would stretch across the
    // frame.
    v->addWidget(ctrles, 0, Qt::AlignLeft);
    return pagina({controle});
}

} // namespace arv::fiscal
