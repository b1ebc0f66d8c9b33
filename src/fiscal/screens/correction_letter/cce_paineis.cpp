// The pages of the consultation's tab set, each a few frames of captions over
// their values.
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace {

// A combo that shows a code's text under its caption, beside the code.
void comboAoLado(QGroupBox *quadro, const char *legenda, QLabel *codigo, QComboBox *combo)
{
    // The frame must already have a vertical layout, as the cast gives null for none or for
    // another kind. The emission frame has its rows from campos by then, and the transport and
    // pick-up frames create the layout themselves just before the call.
    auto *v = qobject_cast<QVBoxLayout *>(quadro->layout());
    // The row has no parent until addLayout hands it to the frame's layout, which owns it from
    // then on.
    auto *linha = new QHBoxLayout;
    linha->addWidget(ui::kit::legenda(quadro, QString::fromUtf8(legenda)));
    linha->addWidget(codigo);
    // The stretch of 1 gives the spare width to the text, while the caption and the code keep
    // their own size.
    linha->addWidget(combo, 1);
    v->addLayout(linha);
}

} // namespace

// Builds the first tab. The names given to the value labels are the keys mostrarIdentificacao
// writes by, so renaming one here means renaming it there too.
QWidget *FISCAL_FRMCCe_DETALHE::paginaNotaFiscal()
{
    QGroupBox *nfe = novoQuadro(this, "FRADADOSNFe", QStringLiteral("NFe"));
    // Each inner list is a row, and each entry in it a caption with one or more value labels. A
    // code and its description share an entry, as LBLtpNF and LBLTIPO_NF do, so they stand side by
    // side under one caption.
    campos(nfe, {
                    {{"Modelo", {{"LBLMDF", Largura::Codigo}}},
                     {"Série", {{"LBLSERIE", Largura::Codigo}}},
                     {"Número", {{"LBLNR_DF"}}},
                     {"Data", {{"LBLDT_DF"}}},
                     {"Emissão", {{"LBLdhEmi"}}},
                     {"Versão", {{"LBLVERSAO", Largura::Curta}}},
                     {"Versão Proc.", {{"LBLverProc", Largura::Curta}}}},
                    {{"Tipo NF", {{"LBLtpNF", Largura::Codigo}, {"LBLTIPO_NF"}}},
                     {"Ambiente", {{"LBLtpAmb", Largura::Codigo}, {"LBLAMBIENTE"}}},
                     {"Presença", {{"LBLindPres", Largura::Codigo}, {"LBLINDICADOR_PRESENCA", Largura::Longa}}, 2}},
                    {{"Impressão", {{"LBLtpImp", Largura::Codigo}, {"LBLTIPO_IMPRESSAO"}}},
                     {"Finalidade", {{"LBLfinNFe", Largura::Codigo}, {"LBLNOME_FINNFe"}}},
                     {"Destino", {{"LBLidDest", Largura::Codigo}, {"LBLDESTINO_OPERACAO"}}},
                     {"Consumidor", {{"LBLindFinal", Largura::Codigo}, {"LBLINDICA_FINAL"}}}},
                    {{"Processo de emissão", {{"LBLprocEmi", Largura::Codigo}, {"LBLPROCESSOEMISSNFE", Largura::Longa}}}},
                    {{"Chave de acesso", {{"LBLCHAVE", Largura::Longa}}, 3},
                     {"cDV", {{"LBLcDV", Largura::Codigo}}},
                     {"cNF", {{"LBLcNF", Largura::Curta}}}},
                });
    // Added after campos, which puts the emission type below the other rows. The combo is a member
    // made in the constructor's initializers, so it exists before any page is built.
    comboAoLado(nfe, "Tipo de emissão", novoValor(nfe, "LBLtpEmis", Largura::Codigo), CMBTIPODE_EMISSAONFe);
    return pagina({nfe});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaPrenota()
{
    QGroupBox *prenota = novoQuadro(this, "FRAPRENOTA", QStringLiteral("Prenota Fiscal"));
    // LBLIDtRS and LBLCRS are more than display: mostrarRazao reads them back to find the parties.
    // LBLNR_FISCAL likewise feeds the annex opening.
    campos(prenota, {
                        {{"Nr Fiscal", {{"LBLNR_FISCAL"}}},
                         {"Prenota", {{"LBLPRNF"}}},
                         {"Natureza", {{"LBLCNOP"}}},
                         {"Tipo RS", {{"LBLIDtRS", Largura::Codigo}}},
                         {"Cód. Razão", {{"LBLCRS"}}}},
                        {{"Operação específica", {{"LBLOFE", Largura::Codigo}, {"LBLOPERACAO_ESPECIFICA", Largura::Longa}}}},
                    });
    // kQuadros shows this frame for an exit (tpNF 1) and the RMR one for an entry (tpNF 0), so at
    // most one of them is visible. While LBLtpNF is empty neither rule holds.
    QGroupBox *rmx = novoQuadro(this, "FRAPRENOTA_RMX", QStringLiteral("RMX"));
    campos(rmx, {{{"RMX", {{"LBLRMX"}}}, {"Tipo", {{"LBLIDtRMX", Largura::Codigo}, {"LBLTIPO_RMX", Largura::Longa}}, 2}}});
    // An entry document has no goods issue; its frame holds the pre-note alone.
    QGroupBox *rmr = novoQuadro(this, "FRAPRENOTA_RMR", QStringLiteral("RMR"));
    // The layout stays empty, but the frame itself is needed because kQuadros refers to it by
    // name.
    new QVBoxLayout(rmr);
    return pagina({prenota, rmx, rmr});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaDestEmit()
{
    QGroupBox *partes = novoQuadro(this, "FRADESTEMIT", QStringLiteral("Emitente / Destinatário"));
    // The methods that copy the record do not touch these four labels. They are within reach of
    // the writer that mostrarRazao hands to MOSTRAR_RAZAO, which addresses labels by name.
    campos(partes, {
                       {{"Emitente", {{"LBLTIPO_RS_EMIT", Largura::Curta}, {"LBLEMITENTE", Largura::Longa}}}},
                       {{"Destinatário", {{"LBLTIPO_RS_Dest", Largura::Curta}, {"LBLDESTINATARIO", Largura::Longa}}}},
                   });
    return pagina({partes});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaFaturamento()
{
    QGroupBox *fat = novoQuadro(this, "FRAFATURAMENTO", QStringLiteral("Faturamento"));
    // Stays blank for a received note or an entry, because mostrarPrenotaTotais writes it only for
    // an own exit.
    campos(fat, {{{"Valor a receber", {{"LBLvReceita"}}}}});
    return pagina({fat});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaProdutos()
{
    QGroupBox *reldados = novoQuadro(this, "FRAPRODUTOS_ARQPEDIDO", QStringLiteral("RMX"));
    auto *v = new QVBoxLayout(reldados);
    // The grid was created as a child of the screen; adding it to the layout moves it under this
    // frame. carregarReldados fills it once the document's captions are there.
    v->addWidget(GRIDRELDADOS);
    // The page belongs to the screen until addTab takes it over.
    auto *p = new QWidget(this);
    auto *l = new QVBoxLayout(p);
    // The item area as the NFC-e views carry it: the hint over the items.
    QLabel *dica = ui::kit::legenda(p, QStringLiteral("DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR "
                                                       "CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    dica->setObjectName(QStringLiteral("LBLMSGPRODUTO"));
    dica->setWordWrap(true);
    l->addWidget(dica);
    // Spare height is shared three to two between the items and the goods-issue list; the hint
    // above has no stretch and takes only what its wrapped text needs.
    l->addWidget(FRAITENS, 3);
    l->addWidget(reldados, 2);
    return p;
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaTotais()
{
    QGroupBox *fiscal = novoQuadro(this, "FRAFISCAL", QStringLiteral("Total Fiscal"));
    // Label names must match the writers letter for letter, since lookup by object name is
    // case-sensitive: the label is LBLvTotServ although its column is vTotSERV. The last entry has
    // neither caption nor label, and its 3 brings that row of three up to the six entries of the
    // first rows.
    campos(fiscal, {
                       {{"Produtos", {{"LBLvTotPROD"}}}, {"Nota Fiscal", {{"LBLvTotNF"}}},
                        {"Frete", {{"LBLvTotFRETE"}}}, {"Seguro", {{"LBLvTotSEGURO"}}},
                        {"Outros", {{"LBLvTotOUTROS"}}}, {"Desconto", {{"LBLvTotDESC"}}}},
                       {{"BC ICMS", {{"LBLvTotBCICMS"}}}, {"ICMS", {{"LBLvTotICMS"}}},
                        {"BC ICMS ST", {{"LBLvTotBCIST"}}}, {"ICMS ST", {{"LBLvTotIST"}}},
                        {"ICMS deson.", {{"LBLvTotICMSDESON"}}}, {"IPI", {{"LBLvTotIPI"}}}},
                       {{"BC PIS", {{"LBLvTotBCPIS"}}}, {"PIS", {{"LBLvTotPIS"}}}, {"PIS ST", {{"LBLvTotPISST"}}},
                        {"BC COFINS", {{"LBLvTotBCCOFINS"}}}, {"COFINS", {{"LBLvTotCOFINS"}}},
                        {"COFINS ST", {{"LBLvTotCOFINSST"}}}},
                       {{"Imp. importação", {{"LBLvTotIIMPORT"}}}, {"Abat. tributos", {{"LBLvTotABTTRIB"}}},
                        {"Tributos", {{"LBLvTotTRIB"}}}, {"Serviços", {{"LBLvTotServ"}}}, {"Vendas", {{"LBLvTotVda"}}}},
                       {{"Segurado", {{"LBLvTotSEGURADO"}}}, {"Entrega", {{"LBLvTotENTREGA"}}},
                        {"Transporte", {{"LBLvTotTRANSP"}}}, {nullptr, {}, 3}},
                   });
    return pagina({fiscal});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaTransporte()
{
    QGroupBox *transporte = novoQuadro(this, "FRATRANSPORTE", QStringLiteral("Transporte"));
    // The layout has to exist before comboAoLado adds to it. The order of the calls is the order
    // on screen: mode, freight, then shipping control.
    new QVBoxLayout(transporte);
    comboAoLado(transporte, "Modalidade", novoValor(transporte, "LBLModFrete", Largura::Codigo), CMBMODFRETE);
    comboAoLado(transporte, "Frete", novoValor(transporte, "LBLcFRETE", Largura::Codigo), CMBFRETE);
    campos(transporte, {{{"Controle", {{"LBLIDtCTRLS", Largura::Codigo}, {"LBLTIPO_CTRLS", Largura::Longa}}}}});
    // kQuadros never shows this frame or the pick-up one, yet both are built, because
    // mostrarTransporte still writes to their labels and combo.
    QGroupBox *transportadora = novoQuadro(this, "FRATRANSPORTADORA", QStringLiteral("Transportadora"));
    campos(transportadora, {{{"Transportadora", {{"LBLcTP", Largura::Curta}, {"LBLTRANSPORTADORA", Largura::Longa}}}}});
    QGroupBox *coleta = novoQuadro(this, "FRACOLETA", QStringLiteral("Coleta"));
    new QVBoxLayout(coleta);
    // CMBTIPO_COLETA gets its parent frame here, so it disappears together with the frame and
    // needs no hiding of its own.
    comboAoLado(coleta, "Tipo de coleta", novoValor(coleta, "LBLTTCM", Largura::Codigo), CMBTIPO_COLETA);
    return pagina({transporte, transportadora, coleta});
}

QWidget *FISCAL_FRMCCe_DETALHE::paginaDadosAdicionais()
{
    QGroupBox *dados = novoQuadro(this, "FRADADOSAD", QStringLiteral("Dados Adicionais"));
    // The two texts are given a row each, so that neither shares its width with the other.
    campos(dados, {{{"Fisco", {{"LBLinfAdFisco", Largura::Longa}}}}, {{"Complementar", {{"LBLinfAdCpl", Largura::Longa}}}}});
    return pagina({dados});
}

} // namespace arv::fiscal
