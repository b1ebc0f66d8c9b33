// The frames and pages the NF-e family's views have alike, built once here: a
// view passes what its screen shows otherwise (a caption, a code beside a text,
// a tab more) and lays the rest out itself.
#include "fiscal/screens/document_view/vista_fiscal.h"

#include "core/ui/kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

// The frame is returned without a place in any layout, so the caller has to add it. The status
// text takes all the spare width, whether or not the code label stands before it.
QGroupBox *VistaFiscal::quadroStatus(const QString &titulo, bool comCodigo)
{
    QGroupBox *status = novoQuadro(this, "FRASTATUS_ARVENTIS", titulo);
    auto *h = new QHBoxLayout(status);
    h->setContentsMargins(6, 2, 6, 2);
    // Without comCodigo no LBLSPS is created here, so the view must not count on this frame for
    // that label.
    if (comCodigo)
        h->addWidget(novoValor(status, "LBLSPS", Largura::Codigo));
    h->addWidget(novoValor(status, "LBLSTATUS_ARVENTIS", Largura::Longa), 1);
    return status;
}

// painel must already have a vertical box layout, because the new row is appended to it. forma
// must not be null: its field is given no label name to fall back on.
void VistaFiscal::formasDeEmissao(QGroupBox *painel, QComboBox *forma)
{
    // The caption first, then the values under it: the text (the combo or a
    // label) and its code.
    const auto campo = [&](const QString &legenda, QWidget *texto, const char *nomeTexto, const char *codigo) {
        // The layouts are made without a parent and get one when they are added to the layout
        // above them, so each v returned here has to be added to linha.
        auto *v = new QVBoxLayout;
        v->setSpacing(1);
        v->addWidget(ui::kit::legenda(painel, legenda));
        auto *valores = new QHBoxLayout;
        valores->addWidget(texto ? texto : novoValor(painel, nomeTexto), 1);
        valores->addWidget(novoValor(painel, codigo, Largura::Codigo));
        v->addLayout(valores);
        return v;
    };
    auto *linha = new QHBoxLayout;
    linha->addLayout(campo(QStringLiteral("FORMA DE EMISSÃO"), forma, nullptr, "LBLtpEmis"), 1);
    linha->addLayout(campo(QStringLiteral("IMPRESSÃO DANFE"), nullptr, "LBLTIPO_IMPRESSAO", "LBLtpImp"), 1);
    // The cast is unchecked and is needed because QLayout itself has no addLayout. A panel with
    // another kind of layout, or none, would break here.
    static_cast<QVBoxLayout *>(painel->layout())->addLayout(linha);
}

// legendaChave is the caption of the access key, which differs between views. Apart from the two
// for the destination of the operation, the labels are those mostrarIdentificacaoModelo writes by
// name, so renaming one means changing both places.
void VistaFiscal::camposFinalidade(QGroupBox *nfe, const char *legendaChave)
{
    using L = Largura;
    campos(nfe, {
        {{"FINALIDADE  EMISSÃO", {{"LBLNOME_FINNFe"}, {"LBLfinNFe", L::Codigo}}},
         {"DESTINO DA OPERAÇÃO", {{"LBLDESTINO_OPERACAO"}, {"LBLidDest", L::Codigo}}},
         {"CONSUMIDOR FINAL", {{"LBLINDICA_FINAL"}, {"LBLindFinal", L::Codigo}}}},
        {{"PROCESSO DE EMISSÃO", {{"LBLPROCESSOEMISSNFE"}, {"LBLprocEmi", L::Codigo}}}},
        {{legendaChave, {{"LBLCHAVE", L::Longa}, {"LBLcDV", L::Codigo}}, 4}, {"cNF", {{"LBLcNF", L::Curta}}}},
    });
}

// The caller's title goes on the outer frame, while the inner one keeps its fixed caption. The
// grid ends up as a child of the inner frame and is deleted with it.
QGroupBox *VistaFiscal::quadroCartas(QWidget *grade, const QString &titulo)
{
    QGroupBox *cce = novoQuadro(this, "FRACCE", titulo);
    QGroupBox *cartas = novoQuadro(cce, "FRACCe_CARTAS", QStringLiteral("Carta de Correção"));
    (new QVBoxLayout(cartas))->addWidget(grade);
    (new QVBoxLayout(cce))->addWidget(cartas);
    return cce;
}

// Adds its two tabs after those abas already has, so a caller decides the order by adding its own
// before or after this call. The returned page holds abas itself, which must therefore not be
// placed elsewhere.
QWidget *VistaFiscal::paginaItensEntrada(QTabWidget *abas, QWidget *itens, QWidget *linhas, int esticarLinhas,
                                         QWidget *itensNota)
{
    QGroupBox *pedido = novoQuadro(this, "FRAPRODUTOS_ARQPEDIDO");
    auto *v = new QVBoxLayout(pedido);
    v->addWidget(itens, 3);
    // Spare height is shared by the stretch factors: with esticarLinhas at 1, the items grid gets
    // three parts and the lines grid one.
    v->addWidget(alto(linhas, 3), esticarLinhas);
    QGroupBox *relnota = novoQuadro(this, "FRAPRODUTOS_RELNOTA");
    (new QVBoxLayout(relnota))->addWidget(alto(itensNota), 1);
    abas->addTab(pagina({pedido}, false), QStringLiteral("ArqPedido"));
    abas->addTab(pagina({relnota}, false), QStringLiteral("RelNota"));
    return pagina({abas}, false);
}

// None of these labels appears in kTotais, so the mostrarTotais functions do not fill them and the
// view has to write them itself.
QGroupBox *VistaFiscal::quadroValoresDespesa()
{
    using L = Largura;
    QGroupBox *valores = novoQuadro(this, "FRAFIN_VALORES");
    campos(valores, {
        {{"SERVIÇOS", {{"LBLSIGLA_SERV", L::Codigo}, {"LBLvTotServ"}}},
         {"VENDAS", {{"LBLSIGLA_VDA", L::Codigo}, {"LBLvTotVda"}}}, {"FATURADO", {{"LBLvTotFat"}}}},
        {{"VALOR", {{"LBLvTotValor"}}}, {"ORIGINAL", {{"LBLvOrig"}}}, {"DESCONTO", {{"LBLvDesc"}}}},
        {{"LIQUIDO", {{"LBLvLiq"}}}, {"PAGO", {{"LBLvPag"}}}, {"TROCO", {{"LBLvTroco"}}}},
    });
    return valores;
}

// The frame holds three smaller ones and the instalment grid. The small frames are created first
// and only then arranged in the layout of pagto, so their order on screen is set at the end and
// not by the order of creation.
QGroupBox *VistaFiscal::quadroPagamentoDespesa(QWidget *duplicatas, bool comIndicador)
{
    using L = Largura;
    QGroupBox *pagto = novoQuadro(this, "FRAFIN_PAGTO");
    QGroupBox *operacao = novoQuadro(pagto, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
    // The three fields are declared once and used by both variants below, so a change to a caption
    // or label reaches the two alike.
    const Campo tipo{"TIPO", {{"LBLTIPO_OPFI"}, {"LBLtOpfi", L::Codigo}}};
    const Campo forma{"FORMA", {{"LBLFORMA_OPFI"}, {"LBLfOpfi", L::Codigo}}};
    const Campo operacaoFinanceira{"OPERAÇÃO", {{"LBLOPERACAO_FINANCEIRA"}, {"LBLOPFI", L::Codigo}}};
    // The indicator variant puts a fourth field with two codes in the same row. Without it
    // LBLindPag and LBLtPag do not exist in this frame.
    if (comIndicador)
        campos(operacao, {{tipo, forma, operacaoFinanceira,
                           {"indPag / tPag", {{"LBLindPag", L::Codigo}, {"LBLtPag", L::Codigo}}}}});
    else
        campos(operacao, {{tipo, forma, operacaoFinanceira}});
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
    // The instalment grid has the only stretch in this layout, so it takes the height left over
    // when the window grows.
    vp->addWidget(alto(duplicatas, 6), 1);
    return pagto;
}

// Builds every frame first and adds the tabs at the end, in one place. PrenotaEntrada carries what
// differs between entry views: the caption of the RMR stamp, the label name for the issuer's text,
// and whether the RMR type code and the XML tab are shown.
QWidget *VistaFiscal::paginaPrenotaEntrada(QTabWidget *abas, QWidget *gradeRmerc, QWidget *gradeArqsf,
                                           const PrenotaEntrada &p)
{
    using L = Largura;
    QGroupBox *prenota = novoQuadro(this, "FRAPRENOTA_PRENOTAFISCAL");
    campos(prenota, {
        {{"TIPO DE PRENOTA FISCAL", {{"LBLTIPO_PRENOTA", L::Longa}}, 4}, {"IDtPRNF", {{"LBLIDtPRNF", L::Curta}}}},
        {{"PRENOTA FISCAL", {{"LBLNOME_PRENOTA", L::Longa}}, 4}, {"PRNF", {{"LBLPRNF", L::Curta}}}},
    });

    QGroupBox *rmr = novoQuadro(this, "FRAPRENOTA_RMR");
    campos(rmr, {{{"RMR", {{"LBLRMR", L::Curta}}}, {p.carimboRmr, {{"LBLFC_DT_HR_EM_RMR", L::Longa}}, 4}}});
    // Only the label LBLIDtRMR differs between the two branches; a change to the other fields has
    // to be made in both. The rows of this frame come from three calls of campos, so their order
    // is the order of the calls.
    if (p.codigoTipoRmr)
        campos(rmr, {{{"TIPO DE RMR", {{"LBLTIPO_RMR"}, {"LBLIDtRMR", L::Codigo}}, 2},
                      {"TIPO DE PROTOCOLO", {{"LBLTIPO_PROTOCOLO"}}, 2}}});
    else
        campos(rmr, {{{"TIPO DE RMR", {{"LBLTIPO_RMR"}}, 2}, {"TIPO DE PROTOCOLO", {{"LBLTIPO_PROTOCOLO"}}, 2}}});
    campos(rmr, {
        {{"TIPO DE RECEBIMENTO", {{"LBLTIPO_RMERC"}, {"LBLIDtRMERC", L::Codigo}}, 2},
         {"SITUAÇÃO", {{"LBLSITUACAO_RMERC"}}}, {"ENTRADA -DATA E HORA", {{"LBLDT_HR_EM_RMERC"}}}},
        {{"OBSERVAÇÃO", {{"LBLOBSERV_RMERC", L::Longa}}}},
    });

    QGroupBox *rmerc = novoQuadro(this, "FRAPRENOTA_RMERC");
    (new QVBoxLayout(rmerc))->addWidget(alto(gradeRmerc), 1);

    // The pointer stays null without comXml and is tested again when the tabs are added, so no
    // empty tab appears.
    QGroupBox *xml = nullptr;
    if (p.comXml) {
        xml = novoQuadro(this, "FRAPRENOTA_ENTRADAXML", QStringLiteral("RECEBIMENTO FISCAL"));
        campos(xml, {
            {{"NR XML", {{"LBLVNRXML", L::Curta}}}, {"IMPORTADO POR -DATA E HORA", {{"LBLFC_DT_HR_XML", L::Longa}}, 4}},
        });
    }

    QGroupBox *arqlf = novoQuadro(this, "FRAPRENOTA_ARQLF");
    // The issuer's text goes into the label named by p.rotuloEmitente. mostrarIdentificacaoModelo
    // writes to LBLIDENTIFICA_EMITENTE, so a view that passes another name has to fill that label
    // itself.
    campos(arqlf, {
        {{"NR FISCAL", {{"LBLNR_FISCAL"}}},
         {"NATUREZA DA OPERAÇÃO", {{"LBLNATUREZA_OPERACAO", L::Longa}, {"LBLCNOP", L::Codigo}}, 3}},
        {{"IDF_EM-IDENTIFICAÇÃO DO EMITENTE", {{p.rotuloEmitente}, {"LBLIDF_EM", L::Codigo}}},
         {"TLF-TIPO DE LANÇAMENTO FISCAL", {{"LBLLDF"}, {"LBLTLDF", L::Codigo}}}},
        {{"OFE-OPERAÇÃO ESPECIFICA", {{"LBLOPERACAO_ESPECIFICA"}, {"LBLOFE", L::Codigo}}},
         {"TIPO DE OFE", {{"LBLTIPO_OFE"}, {"LBLIDtOFE", L::Codigo}}}},
        {{"SITUAÇÃO DO DOCUMENTO FISCAL", {{"LBLSITUACAODOCFISCAL"}, {"LBLIDsitdf", L::Codigo}}},
         {"LANÇAMENTO", {{"LBLDT_LDF"}}}, {"VALIDADE", {{"LBLDT_VDF"}}}},
        {{"ESCRITA FISCAL - nAEF", {{"LBLnAEF", L::Curta}}},
         {"TIPO DE LIVRO FISCAL", {{"LBLTIPO_TLDF"}, {"LBLIDtTLF", L::Codigo}}, 2}},
    });

    QGroupBox *arqsf = novoQuadro(this, "FRAPRENOTA_ARQSF");
    (new QVBoxLayout(arqsf))->addWidget(alto(gradeArqsf), 1);

    abas->addTab(pagina({prenota}), QStringLiteral("Prenota Fiscal"));
    abas->addTab(pagina({rmr}), QStringLiteral("RMR"));
    // Pages whose frame holds a grid pass false to pagina, while those with only fields leave it
    // out; a new tab should follow the same split.
    abas->addTab(pagina({rmerc}, false), QStringLiteral("RMERC"));
    // The optional tab shifts those after it: if abas was empty, ArqLF has index 4 with the XML
    // tab and 3 without, so find tabs by page or title and not by a fixed index.
    if (xml)
        abas->addTab(pagina({xml}), QStringLiteral("Entrada Fiscal XML"));
    abas->addTab(pagina({arqlf}), QStringLiteral("ArqLF"));
    abas->addTab(pagina({arqsf}, false), QStringLiteral("ArqSF"));
    return pagina({abas}, false);
}

// legendaTipo serves as the type caption of both rows. The buttons belong to the caller, who
// creates them and connects their actions; here they are only placed.
QWidget *VistaFiscal::paginaEmitenteDestinatario(const char *legendaEmitente, const char *legendaTipo,
                                                 QPushButton *emitente, QPushButton *destinatario)
{
    using L = Largura;
    QGroupBox *partes = novoQuadro(this, "FRADESTINATARIO");
    campos(partes, {
        {{legendaEmitente, {{"LBLEMITENTE", L::Longa}}, 4}, {legendaTipo, {{"LBLTIPO_RS_EMIT"}}}},
        {{"DESTINATARIO", {{"LBLDESTINATARIO", L::Longa}}, 4}, {legendaTipo, {{"LBLTIPO_RS_Dest"}}}},
    });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(emitente);
    botoes->addWidget(destinatario);
    // The stretch at the end keeps both buttons at the left and at their own width.
    botoes->addStretch(1);
    // This comes after campos so that the buttons land below the two rows, and it relies on the
    // frame having a vertical box layout by then.
    static_cast<QVBoxLayout *>(partes->layout())->addLayout(botoes);
    return pagina({partes});
}

// Unlike the entry page, which shows the fiscal number and the nature of the operation on its
// ArqLF tab, this frame holds them beside the pre-note. quadroArqlfSaida leaves them out, so the
// two frames can be used together without repeating a label name.
QGroupBox *VistaFiscal::quadroPrenotaSaida(const QString &titulo)
{
    using L = Largura;
    QGroupBox *prenota = novoQuadro(this, "FRAPRENOTA_PRENOTAFISCAL", titulo);
    campos(prenota, {
        {{"NR FISCAL", {{"LBLNR_FISCAL"}}},
         {"NATUREZA DA OPERAÇÃO", {{"LBLNATUREZA_OPERACAO", L::Longa}}, 3},
         {"cNOP", {{"LBLCNOP", L::Curta}}}},
        {{"TIPO DE PRENOTA FISCAL", {{"LBLTIPO_PRENOTA", L::Longa}}, 4}, {"IDtPRNF", {{"LBLIDtPRNF", L::Curta}}}},
        {{"PRENOTA FISCAL", {{"LBLNOME_PRENOTA", L::Longa}}, 4}, {"PRNF", {{"LBLPRNF", L::Curta}}}},
    });
    return prenota;
}

// mostrarPrenotaModelo fills the number and type, and only when the record has an RMX. The stamp
// LBLFC_DT_HR_EM_RMX and LBLTIPO_PROTOCOLO are left to the view.
QGroupBox *VistaFiscal::quadroRmx()
{
    using L = Largura;
    QGroupBox *rmx = novoQuadro(this, "FRAPRENOTA_RMX");
    campos(rmx, {
        {{"RMX", {{"LBLRMX", L::Curta}}}, {"EMITIDO POR  -DATA E HORA", {{"LBLFC_DT_HR_EM_RMX", L::Longa}}, 4}},
        {{"TIPO DE RMX", {{"LBLTIPO_RMX"}, {"LBLIDtRMX", L::Codigo}}, 2},
         {"TIPO DE PROTOCOLO ", {{"LBLTIPO_PROTOCOLO"}}, 2}},
    });
    return rmx;
}

// mostrarIdentificacaoModelo writes most of these labels, but not LBLTLDF, LBLLDF, LBLDATA_EMISSAO
// or LBLHORA_EMISSAO, which the view has to fill itself. The operation and model rows are written
// only when OFE and IDmDF hold a value.
QGroupBox *VistaFiscal::quadroArqlfSaida()
{
    using L = Largura;
    QGroupBox *arqlf = novoQuadro(this, "FRAPRENOTA_ARQLF");
    campos(arqlf, {
        {{"IDF_EM-IDENTIFICAÇÃO DO EMITENTE DA NOTA FISCAL", {{"LBLIDF_EM", L::Codigo}, {"LBLIDENTIFICA_EMITENTE"}}},
         {"TLF-TIPO DE LANÇAMENTO FISCAL", {{"LBLTLDF", L::Codigo}, {"LBLLDF"}}}},
        {{"OFE-OPERAÇÃO ESPECIFICA", {{"LBLOPERACAO_ESPECIFICA"}, {"LBLOFE", L::Codigo}}, 2},
         {"IDtOFE", {{"LBLIDtOFE", L::Codigo}}, 0},
         {"TIPO DE OFE", {{"LBLTIPO_OFE"}}}},
        {{"MODELO DO DOCUMENTO FISCAL", {{"LBLIDmDF", L::Codigo}, {"LBLMODELO_FISCAL"}}},
         {"SITUAÇÃO DO DOCUMENTO FISCAL", {{"LBLSITUACAODOCFISCAL"}, {"LBLIDsitdf", L::Codigo}}}},
        {{"DT LDF", {{"LBLDT_LDF"}}}, {"DT VDF", {{"LBLDT_VDF"}}}, {"DATA EMISSÃO", {{"LBLDATA_EMISSAO"}}},
         {"HORA EMISÃO", {{"LBLHORA_EMISSAO"}}}, {"DATA SAIDA", {{"LBLdSaiEnt"}}}, {"HORA SAIDA", {{"LBLhSaiEnt"}}}},
    });
    return arqlf;
}

} // namespace arv::fiscal
