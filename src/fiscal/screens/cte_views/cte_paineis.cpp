// The panels of the CT-e views: each tab's frames with their captions over the
// values, the code beside its text.
#include "fiscal/screens/cte_views/vista_cte.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace arv::fiscal {

namespace kit = ui::kit;

namespace {

QVBoxLayout *colunas(QGroupBox *q)
{
    return static_cast<QVBoxLayout *>(q->layout());
}

} // namespace

QWidget *VistaCte::paginaNotaFiscal()
{
    using L = Largura;
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe_NFe");
    campos(nfe, {
        {{"Modelo", {{"LBLMDF", L::Curta}}}, {"Série", {{"LBLSERIE", L::Curta}}},
         {"NR DOCUMENTO", {{"LBLNR_DF"}}}, {"DATA EMISSÃO", {{"LBLDT_DF"}}},
         {"EMISSAO/HORA - UTC", {{"LBLdhEmi"}}, 2}, {"VERSÃO", {{"LBLVERSAO", L::Curta}}},
         {"cUF", {{"LBLcUF", L::Codigo}}}},
        {{"DOCUMENTO", {{"LBLtpNF", L::Codigo}}, 0}, {"ENTRADA", {{"LBLENTRADA", L::Codigo}}, 0},
         {"SAIDA", {{"LBLSAIDA", L::Codigo}}, 0},
         {"TIPO DE AMBIENTE", {{"LBLAMBIENTE"}, {"LBLtpAmb", L::Codigo}}},
         {"TIPO DE ATENDIMENTO (INDICADOR DE PRESENÇA)", {{"LBLINDICADOR_PRESENCA"}, {"LBLindPres", L::Codigo}}, 2}},
    });
    formasDeEmissao(nfe, CMBTIPODE_EMISSAONFe);
    campos(nfe, {
        {{"FINALIDADE  EMISSÃO", {{"LBLNOME_FINNFe"}, {"LBLfinNFe", L::Codigo}}},
         {"CONSUMIDOR FINAL", {{"LBLINDICA_FINAL"}, {"LBLindFinal", L::Codigo}}}},
        {{"PROCESSO DE EMISSÃO", {{"LBLPROCESSOEMISSNFE", L::Longa}, {"LBLprocEmi", L::Codigo}}}},
        {{"CHAVE DE ACESSO", {{"LBLCHAVE", L::Longa}, {"LBLcDV", L::Codigo}}, 4}, {"cNF", {{"LBLcNF", L::Curta}}}},
    });

    QGroupBox *detalhes = quadroCarimbos();

    TABDADOS->addTab(pagina({nfe, detalhes}), QStringLiteral("NFe"));
    return pagina({TABDADOS}, false);
}

QWidget *VistaCte::paginaPrenota()
{
    using L = Largura;
    QGroupBox *prenota = novoQuadro(this, "FRAPRENOTA_PRENOTAFISCAL", QStringLiteral("PRENOTA"));
    campos(prenota, {
        {{"NR FISCAL", {{"LBLNR_FISCAL"}}},
         {"NATUREZA DA OPERAÇÃO", {{"LBLNATUREZA_OPERACAO", L::Longa}}, 3},
         {"cNOP", {{"LBLCNOP", L::Curta}}}},
        {{"PRENOTA FISCAL", {{"LBLTIPO_PRENOTA", L::Longa}}, 4}, {"PRNF", {{"LBLPRNF", L::Curta}}}},
    });

    QGroupBox *rmx = novoQuadro(this, "FRAPRENOTA_RMX");
    campos(rmx, {{{"RMX", {{"LBLRMX", L::Curta}}}, {"TIPO DE RMX", {{"LBLTIPO_RMX"}, {"LBLIDtRMX", L::Codigo}}, 3}}});

    // The goods receipt of an entry document: nothing of it is read here.
    QGroupBox *rmr = novoQuadro(this, "FRAPRENOTA_RMR", QStringLiteral("RMR"));
    new QVBoxLayout(rmr);

    QGroupBox *arqlf = novoQuadro(this, "FRAPRENOTA_ESCRITAFISCAL");
    campos(arqlf, {
        {{"IDF_EM-IDENTIFICAÇÃO DO EMITENTE DA NOTA FISCAL", {{"LBLIDF_EM", L::Codigo}, {"LBLIDENTIFICA_EMITENTE"}}}},
        {{"OFE-OPERAÇÃO ESPECIFICA", {{"LBLOPERACAO_ESPECIFICA"}, {"LBLOFE", L::Codigo}}, 2},
         {"IDtOFE", {{"LBLIDtOFE", L::Codigo}}, 0},
         {"TIPO DE OFE", {{"LBLTIPO_OFE"}}}},
        {{"MODELO DO DOCUMENTO FISCAL", {{"LBLIDmDF", L::Codigo}, {"LBLMODELO_FISCAL"}}},
         {"SITUAÇÃO DO DOCUMENTO FISCAL", {{"LBLSITUACAODOCFISCAL"}, {"LBLIDsitdf", L::Codigo}}}},
        {{"DT LDF", {{"LBLDT_LDF"}}}, {"DT VDF", {{"LBLDT_VDF"}}}, {"DATA SAIDA", {{"LBLdSaiEnt"}}},
         {"HORA SAIDA", {{"LBLhSaiEnt"}}}},
    });

    TABPRENOTA->addTab(pagina({prenota}), QStringLiteral("Prenota Fiscal"));
    TABPRENOTA->addTab(pagina({rmx}), QStringLiteral("RMX"));
    TABPRENOTA->addTab(pagina({rmr}), QStringLiteral("RMR"));
    TABPRENOTA->addTab(pagina({arqlf}), QStringLiteral("ArqLF"));
    return pagina({TABPRENOTA}, false);
}

QWidget *VistaCte::paginaPartes()
{
    using L = Largura;
    QGroupBox *partes = novoQuadro(this, "FRADESTINATARIO");
    campos(partes, {
        {{"EMITENTE", {{"LBLTIPO_RS_Emit"}}}, {"RAZÃO SOCIAL", {{"LBLEMITENTE", L::Longa}}, 3}},
        {{"CNPJ", {{"LBLCNPJ_EMIT"}}}, {"IE", {{"LBLIE_EMIT"}}}, {"CCM", {{"LBLCCM"}}},
         {"UF", {{"LBLUF_EMIT", L::Codigo}}, 0}, {"cUF", {{"LBLcUF_EMIT", L::Codigo}}, 0},
         {"cMun", {{"LBLcMun_EMIT", L::Curta}}, 0}},
        {{"REGIME TRIBUTÁRIO", {{"LBLCRT_EMIT", L::Codigo}, {"LBLREGIME_TRIBUTARIO_EMIT", L::Longa}}, 3}},
        {{"DESTINATARIO", {{"LBLTIPO_RS_Dest"}}}, {"RAZÃO SOCIAL", {{"LBLDESTINATARIO", L::Longa}}, 3}},
        {{"REGIME TRIBUTÁRIO", {{"LBLCRT_DEST", L::Codigo}, {"LBLREGIME_TRIBUTARIO_DEST", L::Longa}}, 3}},
        // The document's party, whichever side it stands on.
        {{"TIPO RAZÃO SOCIAL", {{"LBLIDtRS", L::Curta}}}, {"CÓDIGO DA RAZÃO SOCIAL", {{"LBLCRS", L::Curta}}},
         {"MATRIZ", {{"LBLCMZ", L::Curta}}}, {nullptr, {}, 2}},
    });
    return pagina({partes});
}

QWidget *VistaCte::paginaProdutos()
{
    QGroupBox *produto = novoQuadro(this, "FRAPRODUTO");
    auto *v = new QVBoxLayout(produto);
    auto *totais = new QHBoxLayout;
    const QString dica = QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO");
    for (const auto &[legenda, nome] : {std::pair{"TOTAL DE ITEMS", "LBLITEM"}, std::pair{"QTDE ITEMS", "LBLQTDEITEM"}}) {
        QLabel *l = kit::legenda(produto, QString::fromUtf8(legenda));
        l->setToolTip(dica);
        QLabel *valor = novoValor(produto, nome, Largura::Curta);
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
        totais->addWidget(l);
        totais->addWidget(valor);
    }
    totais->addStretch(1);
    v->addLayout(totais);
    v->addWidget(alto(GRIDPEDIDO, 5), 1);
    v->addWidget(alto(GRIDRELDADOS, 4), 1);
    return pagina({produto}, false);
}

QWidget *VistaCte::paginaTotais()
{
    QGroupBox *fiscal = novoQuadro(this, "FRAFISCAL");
    // The two totals of the document stand right of their captions; the taxes
    // under theirs.
    auto *documento = new QHBoxLayout;
    for (const auto &[legenda, nome] :
         {std::pair{"TOTAL DOS PRODUTOS", "LBLvTotPROD"}, std::pair{"TOTAL NOTA FISCAL", "LBLvTotNF"}}) {
        documento->addWidget(kit::legenda(fiscal, QString::fromUtf8(legenda)));
        documento->addWidget(novoValor(fiscal, nome), 1);
    }
    documento->addStretch(1);
    (new QVBoxLayout(fiscal))->addLayout(documento);
    campos(fiscal, {
        {{"BASE ICMS", {{"LBLvTotBCICMS"}}}, {"ICMS", {{"LBLvTotICMS"}}}, {"BASE ICMSST", {{"LBLvTotBCIST"}}},
         {"ICMS DESONERAÇÃO", {{"LBLvTotICMSDESON"}}}},
        {{"BC PIS", {{"LBLvTotBCPIS"}}}, {"PIS", {{"LBLvTotPIS"}}}, {"PISST", {{"LBLvTotPISST"}}}, {nullptr, {}, 1}},
        {{"BC COFINS", {{"LBLvTotBCCOFINS"}}}, {"COFINS", {{"LBLvTotCOFINS"}}}, {"COFINSST", {{"LBLvTotCOFINSST"}}},
         {nullptr, {}, 1}},
        {{"IMPOSTO IMPORTAÇÃO", {{"LBLvTotIIMPORT"}}}, {"ABAT. TRIBUTOS", {{"LBLvTotABTTRIB"}}},
         {"TOTAL IMPOSTOS", {{"LBLvTotTRIB"}}}, {nullptr, {}, 1}},
    });
    return pagina({fiscal});
}

QWidget *VistaCte::paginaFinanceiro()
{
    using L = Largura;
    QGroupBox *valores = novoQuadro(this, "FRAFIN_VALORES");
    campos(valores, {
        {{"TOTAL DE SERVIÇO", {{"LBLvTotServ"}}}, {"TOTAL VENDA", {{"LBLvTotVda"}}}, {nullptr, {}, 2}},
        {{"VALOR FRETE", {{"LBLvTotFRETE"}}}, {"VALOR SEGURO", {{"LBLvTotSEGURO"}}},
         {"VALOR OUTROS", {{"LBLvTotOUTROS"}}}, {"VALOR DESC", {{"LBLvTotDESC"}}}},
        {{"VALOR SEGURADO", {{"LBLvTotSEGURADO"}}}, {"VALOR ENTREGA", {{"LBLvTotENTREGA"}}},
         {"VALOR TRANSPORTE", {{"LBLvTotTRANSP"}}}, {nullptr, {}, 1}},
        {{"ICMS ST", {{"LBLvTotIST"}}}, {"IPI", {{"LBLvTotIPI"}}}, {nullptr, {}, 2}},
    });
    // The receivable's value, with the currency sign to its left.
    auto *receita = new QHBoxLayout;
    receita->addWidget(kit::legenda(valores, QStringLiteral("VALOR FATURA/DUPLICATA")));
    receita->addWidget(kit::legenda(valores, QStringLiteral("R$")));
    receita->addWidget(novoValor(valores, "LBLvRECEITA"));
    receita->addStretch(1);
    colunas(valores)->addLayout(receita);

    QGroupBox *pagto = novoQuadro(this, "FRAFIN_PAGTO");
    campos(pagto, {{{"OPERAÇÃO FINANCEIRA", {{"LBLOPERACAO_FINANCEIRA", L::Longa}, {"LBLOpfi", L::Codigo}}}}});

    TABFIN->addTab(pagina({valores}), QStringLiteral("Valores "));
    TABFIN->addTab(pagina({pagto}), QStringLiteral("Pagamento"));
    return pagina({TABFIN}, false);
}

QWidget *VistaCte::paginaTransporte()
{
    using L = Largura;
    QGroupBox *transporte = novoQuadro(this, "FRAEXIBIR_TRANSPORTE_CTRLS");
    campos(transporte, {
        {{"MODALIDADE DE FRETE", {{"LBLMODFRETE", L::Codigo}, {"LBLMODALIDADE_FRETE", L::Longa}}, 3}},
        {{"CONTA FRETE .:", {{"LBLcFRETE", L::Codigo}, {"LBLNOME_FRETE", L::Longa}}, 3}},
        {{"TIPO SAIDA .:", {{"LBLIDtCTRLS", L::Codigo}, {"LBLTIPO_CTRLS", L::Longa}}, 2},
         {"NR CTRLS", {{"LBLNR_CTRLS", L::Curta}}}, {"NR ERM", {{"LBLNR_ERM", L::Curta}}}},
    });
    QGroupBox *transportadora = novoQuadro(transporte, "FRATRANSPORTADORA");
    campos(transportadora, {{{"TRANSPORTADORA", {{"LBLcTP", L::Curta}, {"LBLTRANSPORTADORA", L::Longa}}}}});
    QGroupBox *coleta = novoQuadro(transportadora, "FRACOLETA",
                                   QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"));
    campos(coleta, {{{nullptr, {{"LBLTIPO_COLETA", L::Longa}}}}});
    colunas(transportadora)->addWidget(coleta);
    colunas(transporte)->addWidget(transportadora);
    return pagina({transporte});
}

QWidget *VistaCte::paginaDadosAdicionais()
{
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais-Fisco-Contribuinte"));
    campos(dados, {{{"FISCO", {{"LBLinfAdFisco", Largura::Longa}}}}, {{"CONTRIBUINTE", {{"LBLinfAdCpl", Largura::Longa}}}}});
    return pagina({dados});
}

} // namespace arv::fiscal
