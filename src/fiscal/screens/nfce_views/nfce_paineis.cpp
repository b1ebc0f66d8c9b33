// The panels of the NFC-e views: each tab's frames with their captions over the
// values, the code beside its text.
#include "fiscal/screens/nfce_views/vista_nfce.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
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

// Labels are made by name through campos and looked up again by that same name elsewhere in the
// view, so a label renamed here must be renamed wherever it is read or filled.
QWidget *VistaNfce::paginaNotaFiscal()
{
    using L = Largura;
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
    // Two of these labels feed logic as well as the eye. The constructor hands LBLNR_DF to the
    // annexes as the document's number, and on the own view MOSTRAR_OBJETOS compares LBLtpNF with
    // "1" to set mRMX; with another code mRMX becomes "N" and the rule for FRAPRENOTA_RMX keeps
    // that frame hidden.
    campos(nfe, {
        {{"Modelo", {{"LBLMDF", L::Curta}}}, {"Série", {{"LBLSERIE", L::Curta}}},
         {"NFCe- NOTA FISCAL", {{"LBLNR_DF"}}}, {"DATA EMISSÃO", {{"LBLDT_DF"}}},
         {"EMISSAO/HORA - UTC", {{"LBLdhEmi"}}, 2}, {"VERSÃO", {{"LBLVERSAO", L::Curta}}},
         {"cUF", {{"LBLcUF", L::Codigo}}}},
        {{"DOCUMENTO", {{"LBLTIPO_NF"}, {"LBLtpNF", L::Codigo}}},
         {"ENTRADA", {{"LBLENTRADA", L::Codigo}}, 0}, {"SAIDA", {{"LBLSAIDA", L::Codigo}}, 0},
         {"TIPO DE AMBIENTE", {{"LBLAMBIENTE"}, {"LBLtpAmb", L::Codigo}}},
         {"TIPO DE ATENDIMENTO (INDICADOR DE PRESENÇA)", {{"LBLINDICADOR_PRESENCA"}, {"LBLindPres", L::Codigo}}, 2}},
    });
    // The frame's rows are added in two campos calls so that the emission choice falls between
    // them; with a single call it could only stand before or after all the rows.
    formasDeEmissao(nfe, CMBTIPODE_EMISSAONFe);
    campos(nfe, {
        {{"FINALIDADE  EMISSÃO", {{"LBLNOME_FINNFe"}, {"LBLfinNFe", L::Codigo}}},
         {"DESTINO DA OPERAÇÃO", {{"LBLDESTINO_OPERACAO"}, {"LBLidDest", L::Codigo}}},
         {"CONSUMIDOR FINAL", {{"LBLINDICA_FINAL"}, {"LBLindFinal", L::Codigo}}}},
        {{"PROCESSO DE EMISSÃO", {{"LBLPROCESSOEMISSNFE"}, {"LBLprocEmi", L::Codigo}}, 3},
         {"VERSÃO DO PROCESSO", {{"LBLverProc", L::Curta}}}},
        {{"CHAVE DE ACESSO", {{"LBLCHAVE", L::Longa}, {"LBLcDV", L::Codigo}}, 4}, {"cNF", {{"LBLcNF", L::Curta}}}},
    });

    QGroupBox *detalhes = quadroCarimbos();

    // Tab positions are part of the rules: kAbasNfce knows these pages as TABDADOS 0 and 1, so
    // they must be added in this order.
    TABDADOS->addTab(pagina({nfe, detalhes}), QStringLiteral("NFCe"));
    // An empty page, but it has to stay: kAbasNfce holds a row for index 1.
    TABDADOS->addTab(pagina({}), QStringLiteral("Ref. Documentos Fiscais"));
    return pagina({TABDADOS}, false);
}

QWidget *VistaNfce::paginaPrenota()
{
    QGroupBox *prenota = quadroPrenotaSaida(QStringLiteral("PRENOTA"));
    QGroupBox *rmx = quadroRmx();
    QGroupBox *arqlf = quadroArqlfSaida();

    // The order follows rows 0 to 2 of TABPRENOTA in kAbasNfce; swapping two pages would put one
    // page's title and rule on the other.
    TABPRENOTA->addTab(pagina({prenota}), QStringLiteral("Prenota Fiscal"));
    TABPRENOTA->addTab(pagina({rmx}), QStringLiteral("RMX"));
    TABPRENOTA->addTab(pagina({arqlf}), QStringLiteral("ArqLF"));
    return pagina({TABPRENOTA}, false);
}

QWidget *VistaNfce::paginaConsumidor()
{
    using L = Largura;
    QGroupBox *partes = novoQuadro(this, "FRADESTINATARIO");
    campos(partes, {
        {{"EMITENTE", {{"LBLTIPO_RS_EMIT"}, {"LBLEMITENTE", L::Longa}}}},
        {{"DESTINATARIO", {{"LBLTIPO_RS_Dest"}, {"LBLDESTINATARIO", L::Longa}}}},
        // The document's party, whichever side it stands on.
        {{"CÓDIGO DA RAZÃO SOCIAL", {{"LBLCRS", L::Curta}}}, {nullptr, {}, 3}},
    });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BTEMITENTE);
    botoes->addWidget(BTDESTINATARIO);
    botoes->addStretch(1);
    // The cast is unchecked and holds only because campos has already given the frame a
    // QVBoxLayout. Adding the row also makes the two buttons, created in the constructor as
    // children of the view, children of this frame.
    static_cast<QVBoxLayout *>(partes->layout())->addLayout(botoes);
    return pagina({partes});
}

QWidget *VistaNfce::paginaProdutos()
{
    QGroupBox *pedido = novoQuadro(this, "FRAPRODUTOS_ARQPEDIDO");
    // No campos call is made on this frame, so its layout is created here. A widget holds one
    // layout only, and Qt refuses a second.
    auto *vp = new QVBoxLayout(pedido);
    QLabel *dica = kit::legenda(pedido, QStringLiteral("DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR "
                                                        "CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    dica->setObjectName(QStringLiteral("LBLMSGPRODUTO"));
    dica->setWordWrap(true);
    vp->addWidget(dica);
    // GRIDPEDIDO already sits inside ITENS, so only its height is set here. Adding it to this
    // layout would pull it out of its panel.
    alto(ITENS->GRIDPEDIDO, 5);
    // The item panel and the goods-issue list share the height 2 to 1: of 300 pixels for both,
    // about 200 go to the panel and 100 to the list, as far as their minimum heights allow.
    vp->addWidget(ITENS, 2);
    vp->addWidget(alto(GRIDRELDADOS, 4), 1);

    QGroupBox *relnota = novoQuadro(this, "FRAPRODUTOS_RELNOTA");
    (new QVBoxLayout(relnota))->addWidget(alto(GRIDRELNOTA, 6));

    TABPRODUTO->addTab(pagina({pedido}, false), QStringLiteral("ArqPedido"));
    TABPRODUTO->addTab(pagina({relnota}, false), QStringLiteral("RelNota"));
    return pagina({TABPRODUTO}, false);
}

QWidget *VistaNfce::paginaTotais()
{
    QGroupBox *fiscal = novoQuadro(this, "FRAFISCAL");
    // The rows hold four fields each. The last has only two, and its cell without caption or
    // value, given 2, stands in for the missing pair.
    campos(fiscal, {
        {{"TOTAL PRODUTOS", {{"LBLvTotPROD"}}}, {"TOTAL NOTA FISCAL", {{"LBLvTotNF"}}},
         {"BC ICMS", {{"LBLvTotBCICMS"}}}, {"ICMS", {{"LBLvTotICMS"}}}},
        {{"BC ICMS ST", {{"LBLvTotBCIST"}}}, {"ICMS DESONERADO", {{"LBLvTotICMSDESON"}}},
         {"BC PIS", {{"LBLvTotBCPIS"}}}, {"PIS", {{"LBLvTotPIS"}}}},
        {{"PIS ST", {{"LBLvTotPISST"}}}, {"BC COFINS", {{"LBLvTotBCCOFINS"}}}, {"COFINS", {{"LBLvTotCOFINS"}}},
         {"COFINS ST", {{"LBLvTotCOFINSST"}}}},
        {{"TOTAL APROX. TRIBUTOS", {{"LBLvTotABTTRIB"}}}, {"IMPOSTO IMPORTAÇÃO", {{"LBLvTotIIMPORT"}}},
         {"TOTAL TRIBUTOS", {{"LBLvTotTRIB"}}}, {"IPI DEVOLVIDO", {{"LBLvTotIPIdev"}}}},
        {{"ICMS UF DESTINO", {{"LBLvTotICMSUF_Dest"}}}, {"ICMS UF REMETENTE", {{"LBLvTotICMSUF_Rem"}}},
         {"FCP", {{"LBLvTotFCP"}}}, {"FCP ST", {{"LBLvTotFCPST"}}}},
        {{"FCP UF DESTINO", {{"LBLvTotFCPUF_Dest"}}}, {"FCP ST RETIDO", {{"LBLvTotFCPSTRet"}}}, {nullptr, {}, 2}},
    });
    return pagina({fiscal});
}

QWidget *VistaNfce::paginaFinanceiro()
{
    using L = Largura;
    QGroupBox *receita = novoQuadro(this, "FRAFIN_RECEITA");
    campos(receita, {
        {{"NR RECEITA", {{"LBLNR_RECEITA", L::Curta}}}, {"NR FATURAMENTO", {{"LBLnFat", L::Curta}}},
         {"TIPO DE FATURAMENTO", {{"LBLTIPO_FATURAMENTO"}}, 2}},
        {{"TOTAL FATURA", {{"LBLvTotFat"}}}, {"VALOR RECEITA", {{"LBLvReceita"}}}, {nullptr, {}, 2}},
    });
    QGroupBox *valores = novoQuadro(this, "FRAFIN_VALORES");
    campos(valores, {
        {{"TOTAL DE SERVIÇO", {{"LBLvTotServ"}}}, {"TOTAL VENDA", {{"LBLvTotVda"}}}, {nullptr, {}, 1}},
        {{"FRETE", {{"LBLvTotFRETE"}}}, {"SEGURO", {{"LBLvTotSEGURO"}}}, {"OUTROS", {{"LBLvTotOUTROS"}}}},
        {{"IPI", {{"LBLvTotIPI"}}}, {"ICMS ST", {{"LBLvTotIST"}}}, {"DESCONTO", {{"LBLvTotDESC"}}}},
        {{"MOEDA", {{"LBLMOEDA_ORIGINAL"}}}, {"CÂMBIO", {{"LBLCFMO", L::Curta}}}, {"DOCUMENTO", {{"LBLDOCUMENTO"}}},
         {"CTRL", {{"LBLCTRL", L::Curta}, {"LBLNR_CTRL", L::Curta}}}},
    });
    QGroupBox *pagto = novoQuadro(this, "FRAFIN_PAGTO");
    // The three inner frames are children of pagto, but it is this layout that gives them a place;
    // one left out of the addWidget calls below would lie over the others in the corner.
    auto *vp = new QVBoxLayout(pagto);
    QGroupBox *operacao = novoQuadro(pagto, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
    campos(operacao, {{{"TIPO", {{"LBLTIPO_OPFI"}}}, {"FORMA", {{"LBLFORMA_OPFI"}}},
                       {"OPERAÇÃO", {{"LBLOPERACAO_FINANCEIRA", L::Longa}}, 2}}});
    QGroupBox *parcela = novoQuadro(pagto, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"));
    campos(parcela, {{{"PRAZO", {{"LBLPRAZO_OPFI"}}}, {"PARCELAS", {{"LBLTPAR", L::Curta}}}}});
    QGroupBox *vencto = novoQuadro(pagto, "FRAOPFI_VENCTO");
    campos(vencto, {{{"VENCIMENTO", {{"LBLDT_VCTO"}}}, {nullptr, {}, 2}}});
    vp->addWidget(operacao);
    vp->addWidget(parcela);
    vp->addWidget(vencto);
    vp->addWidget(alto(GRIDFATURA, 3));
    QGroupBox *detalhe = novoQuadro(this, "FRAFIN_DETPAGTO", QStringLiteral("COBRANÇA"));
    campos(detalhe, {{{"VALOR ORIGINAL", {{"LBLvOrig"}}}, {"DESCONTO", {{"LBLvDesc"}}}, {"LÍQUIDO", {{"LBLvLiq"}}},
                      {"TROCO", {{"LBLvTroco"}}}, {"PAGO", {{"LBLvPag"}}}}});
    // The grid goes into the layout campos made for this frame, so it lands below the row of
    // amounts.
    static_cast<QVBoxLayout *>(detalhe->layout())->addWidget(alto(GRIDINFOPag, 3));

    TABFIN->addTab(pagina({receita}), QStringLiteral("Faturamento"));
    // The trailing space is in the row of kAbasNfce too; keep the two texts alike.
    TABFIN->addTab(pagina({valores}), QStringLiteral("Valores "));
    TABFIN->addTab(pagina({pagto}), QStringLiteral("Cobrança"));
    TABFIN->addTab(pagina({detalhe}), QStringLiteral("Detalhe Pagamento"));
    return pagina({TABFIN}, false);
}

QWidget *VistaNfce::paginaTransporte()
{
    using L = Largura;
    QGroupBox *transporte = novoQuadro(this, "FRAEXIBIR_TRANSPORTE_CTRLS");
    campos(transporte, {{{"MODALIDADE DO FRETE", {{"LBLMODALIDADE_FRETE", L::Longa}}, 3},
                         {"NR CTRLS", {{"LBLNR_CTRLS", L::Curta}}}, {"NR ERM", {{"LBLNR_ERM", L::Curta}}}}});
    // The frame's own layout is reused, so the order of the additions is the order on screen:
    // fields, volumes grid, button, then the carrier frame.
    auto *vt = static_cast<QVBoxLayout *>(transporte->layout());
    vt->addWidget(alto(GRIDESPECIEVOL, 3));
    auto *botao = new QHBoxLayout;
    botao->addWidget(BTTRANSPORTE);
    botao->addStretch(1);
    vt->addLayout(botao);
    // Seen on the received view only: the rule for this frame asks for mTERCEIRO "S". The own view
    // is left with the fields, the grid and the button above.
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA");
    campos(transportadora, {
        {{"FRETE", {{"LBLNOME_FRETE", L::Longa}}, 2}, {"TRANSPORTADORA", {{"LBLcTP", L::Curta}}}},
        {{"TIPO DE CONTROLE", {{"LBLTIPO_CTRLS"}}}, {"EMBALAGEM", {{"LBLTIPO_EMB"}}},
         {"QTDE VOLUMES", {{"LBLQTD_VOL", L::Curta}}}},
    });
    // As a child of the carrier frame it disappears with it whatever its own rule gives, since Qt
    // does not show a child of a hidden widget.
    QGroupBox *coleta = novoQuadro(transportadora, "FRACOLETA",
                                   QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    // The collection type has no caption of its own; the frame's title stands for it.
    campos(coleta, {{{nullptr, {{"LBLTIPO_COLETA", L::Longa}}, 3}, {"TTCM", {{"LBLTTCM", L::Codigo}}}}});
    static_cast<QVBoxLayout *>(transportadora->layout())->addWidget(coleta);
    vt->addWidget(transportadora);
    return pagina({transporte});
}

QWidget *VistaNfce::paginaDadosAdicionais()
{
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais-Fisco-Contribuinte"));
    // Each text is the only field of its row and takes the long width, so the two stand one above
    // the other.
    campos(dados, {{{"FISCO", {{"LBLinfAdFisco", Largura::Longa}}}}, {{"CONTRIBUINTE", {{"LBLinfAdCpl", Largura::Longa}}}}});
    return pagina({dados});
}

} // namespace arv::fiscal
