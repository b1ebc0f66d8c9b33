// The pages of the item annex: the product's data, its taxes by tab, and the
// further details (additional data, import, specific products).
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"

#include "core/ui/grade.h"
#include "core/ui/kit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

using ui::nomeado;
namespace kit = ui::kit;

// Matches the whole name, case included, against a fixed list made mostly of descriptive texts
// such as the product name, the CST names and the origin of the goods. LBLCALC_PIS is found, while
// LBLCALC_PISST is not and gives false. A label renamed in one of the pages below has to be
// renamed here as well, or it drops out of the list.
bool FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::valorLongo(QStringView nome) const
{
    for (QStringView n : {u"LBLxProd", u"LBLinfAdProd", u"LBLNOME_CSTICMS", u"LBLNOME_CSTIPI", u"LBLNOME_CSTPIS",
                          u"LBLNOME_CSTCOFINS", u"LBLORIGEM_MERCADORIA", u"LBLMOTIVO_DesonICMS", u"LBLMODALIDADE_BC",
                          u"LBLMODALIDADE_BCST", u"LBLCALC_PIS", u"LBLCALC_Cofins"})
        if (n == nome)
            return true;
    return false;
}

// Appends one caption and one disabled box per name to the frame's grid, three pairs to a row, and
// creates the grid when the frame has no layout. A frame that already has a layout must have a
// grid: Qt does not install a second layout on the same widget. Boxes already in the grid keep
// their places, because numbering continues after them.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::caixasVazias(QGroupBox *fra, std::initializer_list<const char *> nomes)
{
    auto *g = qobject_cast<QGridLayout *>(fra->layout());
    if (!g)
        g = new QGridLayout(fra);
    // Continuing from the existing count only works while the grid is filled strictly in caption
    // and box pairs. A lone widget or a title row added beforehand would throw the places off.
    int i = g->count() / 2; // a caption and its box per place
    for (const char *nome : nomes) {
        // Entry boxes of the suite's issuing screens: here they stand empty and take nothing.
        QLineEdit *caixa = kit::caixa(fra, nome, {.somenteLeitura = true});
        // Read-only alone would still let the box take focus; disabling it keeps it out of the tab
        // order too.
        caixa->setEnabled(false);
        // The visible caption is the box's name without its type prefix: TXTnDi is shown as nDi
        // and MSKdVal as dVal. A name with neither prefix is shown whole.
        QString legenda = QString::fromLatin1(nome);
        for (QStringView prefixo : {u"TXT", u"MSK"})
            if (legenda.startsWith(prefixo))
                legenda = legenda.mid(prefixo.size());
        caixa->setMaximumWidth(160);
        // Each place takes two columns, the caption in the even one and the box in the odd one.
        // Place 4 gives row 1, columns 2 and 3.
        g->addWidget(kit::legenda(fra, legenda), i / 3, (i % 3) * 2);
        g->addWidget(caixa, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
}

// Creates the frames as children of FRADADOS first and arranges them at the end, so the order on
// screen is decided by the layout calls and not by the order of creation. GRIDMVE already exists
// when this runs, since the constructor makes it in its initializer list; here it is only placed.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::paginaDados()
{
    auto *w = new QWidget(this);
    QGroupBox *dados = novoQuadro(w, "FRADADOS", QString());
    QGroupBox *nota =
        novoQuadro(dados, "FRAPRODUTO_NOTA", QStringLiteral("INFORME OS DADOS DO PRODUTO - NOME E DESCRIÇÃO"));
    // An entry gives the name of the caption label (null when nothing needs to address it), the
    // caption text, and the names of the value labels. Those names are the keys by which the
    // labels are found later, as rotulo and mostrarPar do, so they must keep their exact spelling.
    campos(nota, {
        {nullptr, "H02 nItem", {"LBLnItem"}},
        {nullptr, "* I01 cProd", {"LBLcProd"}},
        {nullptr, "CODPROD", {"LBLCODPROD"}},
        {nullptr, "PN CLIENTE", {"LBLPN_CLIENTE"}},
    }, 2);
    // The product name goes in through a call of its own, without the two-across setting of the
    // short fields above. The call adds to the frame that those fields already occupy.
    campos(nota, {{nullptr, "* I04 xProd", {"LBLxProd"}}});
    QGroupBox *ncm = novoQuadro(dados, "FRADADOS_NCM", QStringLiteral("CLASSIFICAÇÃO FISCAL"));
    // CEST has two value labels in one place, LBLCEST and LBLcCEST; the other entries have one
    // each.
    campos(ncm, {
        {nullptr, "* I05 - NCM", {"LBLNCM"}},
        {nullptr, "* I06- EXTIPI", {"LBLEXTIPI"}},
        {nullptr, "* I05c- CEST", {"LBLCEST", "LBLcCEST"}},
        {nullptr, "GENERO", {"LBLGENERO"}},
        {nullptr, "* I08 CFOP .:", {"LBLCFOP"}},
    }, 2);
    QGroupBox *valores = kit::quadro(dados, nullptr);
    // The last entry has neither a caption name nor a caption text: LBLESPECIFICO stands without a
    // heading.
    campos(valores, {
        {nullptr, "*I03 cEAN .:", {"LBLcEAN"}},
        {nullptr, "*I12 cEANTrib .:", {"LBLcEANTrib"}},
        {nullptr, "* I09 uCom .:", {"LBLuCom"}},
        {nullptr, "* I13 uTrib .:", {"LBLuTrib"}},
        {nullptr, "* I10 qCom .:", {"LBLqCom"}},
        {nullptr, "* I14 qTrib .:", {"LBLqTrib"}},
        {nullptr, "* I10a vUnCom .:", {"LBLvUnCom"}},
        {nullptr, "* I14a vUnTrib .:", {"LBLvUnTrib"}},
        {nullptr, "* I11 vProd .:", {"LBLvProd"}},
        {nullptr, "I15 vFrete .:", {"LBLvFrete"}},
        {nullptr, "I16 vSeg .:", {"LBLvSeg"}},
        {nullptr, "I17 vDesc .:", {"LBLvDesc"}},
        {nullptr, "I17a vOutro .:", {"LBLvOutro"}},
        {nullptr, "I30 xPed .:", {"LBLxPed"}},
        {nullptr, "I31 nItemPed .:", {"LBLnItemPed"}},
        {nullptr, "I05d-Indicador de Escala Relevante .:", {"LBLindEscala"}},
        {nullptr, "I05e CNPJ Fabricnate", {"LBLCNPJFab"}},
        {nullptr, "I05f-Codigo de Beneficio Fiscal na UF", {"LBLcBenef"}},
        {nullptr, "I17b-Valor Total Bruto Compoe o Valor Total dos Produtos e Serviços", {"LBLindTot"}},
        {nullptr, nullptr, {"LBLESPECIFICO"}},
    }, 2);
    QGroupBox *mve = novoQuadro(dados, "FRADADOS_MVE", QStringLiteral("I05a-MVE"));
    (new QVBoxLayout(mve))->addWidget(GRIDMVE);
    // Caps the height at 60 pixels, so that the grid does not stretch the row it shares with the
    // classification frame.
    GRIDMVE->setMaximumHeight(60);

    // The stretch factors 3 and 2 divide the width: with 1000 pixels to share, about 600 go to the
    // classification and 400 to the MVE grid.
    auto *meio = new QHBoxLayout;
    meio->addWidget(ncm, 3);
    meio->addWidget(mve, 2);
    auto *d = new QVBoxLayout(dados);
    d->addWidget(nota);
    d->addLayout(meio);
    d->addWidget(valores);
    // The stretch takes the spare height, which keeps the frames packed at the top of a tall
    // window.
    d->addStretch(1);
    (new QVBoxLayout(w))->addWidget(dados);
    return w;
}

// Places three totals above the tab set, which takes all the remaining height. The tabs are all
// created here, whatever the item has; recolher and MOSTRAR_OBJETOS later decide which of them can
// be seen.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::paginaTributos()
{
    auto *w = new QWidget(this);
    QGroupBox *totais = kit::quadro(w, nullptr);
    campos(totais, {
        {nullptr, "VL dos Tributos", {"LBLvTrib"}},
        {nullptr, "VL Ab dos Tributos", {"LBLvAbtTrib"}},
        {nullptr, "VL Ab NT dos Tributos", {"LBLvAbtNTrib"}},
    }, 3);
    // The order of the addTab calls fixes the indexes, and it has to agree with aba::Tributos and
    // with the rows of kQuadrosTributos: ICMS is 0, IPI 1, PIS 2, COFINS 3, import 4, ISSQN 5,
    // returned IPI 6 and interstate 7. A tab inserted in the middle shifts those after it, so the
    // three places must change together.
    TABTRIBUTOS->addTab(abaIcms(), QStringLiteral("ICMS"));
    TABTRIBUTOS->addTab(abaIpi(), QStringLiteral("IPI"));
    TABTRIBUTOS->addTab(abaPis(), QStringLiteral("PIS"));
    TABTRIBUTOS->addTab(abaCofins(), QStringLiteral("COFINS"));
    TABTRIBUTOS->addTab(abaImposto("FRAIMPOSTO_IMPORTACAO", {
        {nullptr, "P02-Valor da base de calculo", {"LBLvBC_IImport"}},
        {nullptr, "P03-Valor Despesas Aduaneiras", {"LBLvDespAdu"}},
        {nullptr, "P04-Valor imposto importação", {"LBLvIimport"}},
        {nullptr, "P05-Valor do IOF", {"LBLvIOF"}},
    }), QStringLiteral("I Importação"));
    // An empty list is allowed: the page then holds just the frame.
    TABTRIBUTOS->addTab(abaImposto("FRAISSQN", {}), QStringLiteral("ISSQN"));
    TABTRIBUTOS->addTab(abaImposto("FRATRIBUTOS_IPIDEV", {
        {nullptr, "W12a-Valor IPI Devolvido", {"LBLvIpiDev"}},
        {nullptr, "Percentual IPI Mercadoria Devolvida", {"LBLpIpiDev"}},
    }), QStringLiteral("Ipi Devolvido"));
    // Two of these entries carry a second list of labels after the value: the interstate rate and
    // the provisional sharing percentage each have a companion label in the same place.
    QWidget *inter = abaImposto("FRATRIBUTOS_ICMSINTERESTADUAL", {
        {nullptr, "NA03 vBCUFDest  -Valor Base de Calculo na UF do Destinatario", {"LBLvBC_UFDest"}},
        {nullptr, "NA04 vBCFCPUFDest -Valor Base de Calculo da FCP do Destinatario .:", {"LBLvBC_FCPUFDest"}},
        {nullptr, "NA05 pFCPUFDest - Percentual ICMS Relativo FCP na UF Destino", {"LBLpFCPUFDest"}},
        {nullptr, "NA07 pICMSUFDest  -Aliquota Interna  UF Destinatario", {"LBLpICMSUFDest"}},
        {nullptr, "NA09 pICMSInter -Aliquota InterEstadual", {"LBLpICMSinter"}, {"LBLALIQUOTA_INTERESTADUAL"}},
        {nullptr, "NA11 pICMSInterPart  -Percentual Provisorio da Partilha", {"LBLpICMSinterPart"},
         {"LBLPERCENTUAL_PROVISORIOPARTILHA"}},
        {nullptr, "NA13 vFCPUFDest-Valor ICMS relativo ao FCP da UF de DESTINO", {"LBLvFCPUFDEST"}},
        {nullptr, "NA15 vICMSUFDest -Valor ICMS de PARTILHA PARA A -UF DO DESTINATARIO", {"LBLvICMSUFDest"}},
        {nullptr, "NA17 vICMSUFRemet-Valor ICMS de PARTILHA PARA A -UF DO REMETENTE", {"LBLvICMSUFRem"}},
    });
    TABTRIBUTOS->addTab(inter, QStringLiteral("I.IntEstadual"));
    auto *v = new QVBoxLayout(w);
    v->addWidget(totais);
    v->addWidget(TABTRIBUTOS, 1);
    return w;
}

// Wraps one named frame in a page that can be handed to addTab, with the fields at the top and the
// spare height below. The frame name must be the one listed for the tab in kQuadrosTributos,
// because recolher hides the frame by that name. With an empty list campos is not called, so the
// frame gets no fields.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaImposto(const char *quadro, std::initializer_list<Campo> lista)
{
    // The page starts as a child of the screen; addTab then moves it under the tab widget, which
    // owns it from there on.
    auto *w = new QWidget(this);
    QGroupBox *fra = novoQuadro(w, quadro, QString());
    if (lista.size() > 0)
        campos(fra, lista);
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addStretch(1);
    return w;
}

// Nests the frames: FRACST_ICMS holds the CST and origin fields and, below them, FRAICMS and
// FRAICMSST side by side. The FCP frame sits inside FRAICMS, and the two FCPST frames inside
// FRAICMSST. Hiding an outer frame therefore hides everything in it, and an inner frame needs its
// parents shown before it can be seen.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaIcms()
{
    auto *w = new QWidget(this);
    QGroupBox *cst = novoQuadro(w, "FRACST_ICMS", QString());
    campos(cst, {
        {"LBLMICMS_19", "CST ICMS", {"LBLCST_ICMS", "LBLIDcstICMS", "LBLNOME_CSTICMS"}},
        {"LBLMICMS_18", "ORIGEM", {"LBLorig", "LBLORIGEM_MERCADORIA"}},
    });
    QGroupBox *icms = novoQuadro(cst, "FRAICMS", QStringLiteral("ICMS"));
    // Captions 16 and 17 each serve three values, of which the CST code decides what is visible:
    // 17 is shared by LBLpICMSDif, LBLvBC_ISTRet and LBLpCredSN. Visibility is therefore switched
    // by the name of the value and not by the caption. The labels in a second list, LBLmodBC,
    // LBLMOTDESICMS and LBLmotDesonICMS, are filled with the rest but hidden by ocultarSempre.
    campos(icms, {
        {"LBLMICMS_0", "* modBC", {"LBLMODALIDADE_BC"}, {"LBLmodBC"}},
        {"LBLMICMS_1", "* pICMS", {"LBLpICMS"}},
        {"LBLMICMS_2", "* pRedBC", {"LBLpRedBC_ICMS"}},
        {"LBLMICMS_3", "* pICMS Diferm", {"LBLpDiferimento"}},
        {"LBLMICMS_4", "PMVAST", {"LBLPMVAST"}},
        {"LBLMICMS_9", "MOTIVO DE DESONERAÇÃO DO ICMS -motDesonICMS", {"LBLMOTIVO_DesonICMS"},
         {"LBLMOTDESICMS", "LBLmotDesonICMS"}},
        {"LBLMICMS_11", "VL BC ICMS", {"LBLvBC_ICMS"}},
        {"LBLMICMS_12", "VL  ICMS", {"LBLvICMS"}},
        {"LBLMICMS_13", "VL BC Red ICMS", {"LBLvBCRedICMS"}},
        {"LBLMICMS_17", "VL", {"LBLpICMSDif", "LBLvBC_ISTRet", "LBLpCredSN"}},
        {"LBLMICMS_16", "VL B", {"LBLvICMSDif", "LBLvISTRet", "LBLvCredIcmsSN"}},
    });
    QGroupBox *fcp = novoQuadro(icms, "FRAICMS_FCP", QStringLiteral("FCP"));
    // The caption heads the three values as a line of column titles.
    auto *gfcp = new QGridLayout(fcp);
    // The title lies in row 0 over columns 1 to 3, three columns for the three values. It is added
    // before campos runs, so that the values come below it.
    gfcp->addWidget(kit::legenda(fcp, QStringLiteral("FCP-VALOR BC      P%  FCP       VALOR FCP")), 0, 1, 1, 3);
    campos(fcp, {{nullptr, nullptr, {"LBLvBC_FCP", "LBLpFCP", "LBLvFCP"}}});
    // The cast is unchecked and relies on campos having given the frame a grid, so the fields must
    // be added before this line.
    auto *gicms = static_cast<QGridLayout *>(icms->layout());
    // rowCount is the first row after the fields, and a column span of -1 reaches the right edge,
    // so the FCP frame takes the full width under them.
    gicms->addWidget(fcp, gicms->rowCount(), 0, 1, -1);

    QGroupBox *st = novoQuadro(cst, "FRAICMSST", QStringLiteral("ICMSST"));
    // Captions 14, 15, 23 and 25 are each shared by two values, one of them ending in Efet: 14
    // serves LBLvBC_IST and LBLpIcmsEfet. Code that shows or hides one of them has to name the
    // value it means.
    campos(st, {
        {"LBLMICMS_5", "* modBCST", {"LBLmodBC_IST"}, {"LBLMODALIDADE_BCST"}},
        {"LBLMICMS_6", "* P% ICMSST", {"LBLpIST"}},
        {"LBLMICMS_7", "* PMVASTST", {"LBLPMVASTST"}},
        {"LBLMICMS_8", "* pRedBCST", {"LBLpRedBC_IST"}},
        {"LBLMICMS_10", "UF do ICMSST devido na operação", {"LBLUF_ST"}},
        {"LBLMICMS_14", "VL BC ISMSST", {"LBLvBC_IST", "LBLpIcmsEfet"}},
        {"LBLMICMS_15", "VL  ICMSST", {"LBLvIST", "LBLvBC_IcmsEfet"}},
        {"LBLMICMS_23", "Aliquota Suportada -Consumidor Final", {"LBLpST", "LBLpRedBC_IcmsEfet"}},
        {"LBLMICMS_24", "* pBCOp", {"LBLpBCOp"}},
        {"LBLMICMS_25", " vIcmsOp", {"LBLvIcmsOp", "LBLvIcmsEfet"}},
    });
    QGroupBox *fcpst = novoQuadro(st, "FRAICMSST_FCPST", QStringLiteral("FCPST"));
    campos(fcpst, {{nullptr, nullptr, {"LBLvBC_FCPST", "LBLpFCPST", "LBLvFCPST"}}});
    QGroupBox *fcpret = novoQuadro(st, "FRAICMSST_FCPRet", QStringLiteral("FCPSTRetido"));
    campos(fcpret, {{nullptr, nullptr, {"LBLvBC_FCPSTRet", "LBLpFCPSTRet", "LBLvFCPSTRet"}}});
    auto *gst = static_cast<QGridLayout *>(st->layout());
    // Read once, before either frame is added, because adding a widget raises rowCount. If the
    // fields end at row 9, the count is 10 and the frames take rows 10 and 11.
    const int fim = gst->rowCount();
    gst->addWidget(fcpst, fim, 0, 1, -1);
    gst->addWidget(fcpret, fim + 1, 0, 1, -1);

    auto *gcst = static_cast<QGridLayout *>(cst->layout());
    auto *lado = new QHBoxLayout;
    // Top alignment lets each frame keep its own height, so the shorter one is not stretched to
    // match the other.
    lado->addWidget(icms, 1, Qt::AlignTop);
    lado->addWidget(st, 1, Qt::AlignTop);
    // Uses rowCount and not a fixed row, since the CST frame has two entries above this line of
    // frames.
    gcst->addLayout(lado, gcst->rowCount(), 0, 1, -1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(cst);
    v->addStretch(1);
    return w;
}

// The CST line stands on top and the FRAIPI frame under it, which ends in two small frames, one
// for the calculation by percentage and one for that by value. MOSTRAR_OBJETOS_IPI hides both of
// these before the CST code decides what to show.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaIpi()
{
    auto *w = new QWidget(this);
    QGroupBox *cst = novoQuadro(w, "FRACST_IPI", QString());
    campos(cst, {{"LBLMICMS_26", "CST IPI", {"LBLCST_IPI", "LBLIDcstIPI", "LBLNOME_CSTIPI"}}});
    QGroupBox *ipi = novoQuadro(cst, "FRAIPI", QStringLiteral("IPI"));
    // All seven values start hidden through ocultarSempre, and aplicarCst brings back those that
    // the item's CST calls for. The order of the list is not that of the caption numbers:
    // LBLMIPI_2 comes before LBLMIPI_1.
    campos(ipi, {
        {"LBLMIPI_0", "CLASSE DE ENQUADRAMENTO 1", {"LBLclENQ"}},
        {"LBLMIPI_2", "CODIGO", {"LBLcENQ"}},
        {"LBLMIPI_1", "CNPJPROD", {"LBLCNPJPROD"}},
        {"LBLMIPI_3", "CODIGO SELO DE CONTROLE 2", {"LBLcSELO"}},
        {"LBLMIPI_4", "QTD SELO DE CONTROLE ", {"LBLqSELO"}},
        {"LBLMIPI_5", "TIPO DE CALCULO", {"LBLCALC_IPI"}},
        {"LBLMIPI_11", "VALOR DO IPI", {"LBLvIPI"}},
    }, 2);
    QGroupBox *percentual = novoQuadro(ipi, "FRAIPI_PERCENTUAL", QStringLiteral("CALCULO POR PERCENTUAL"));
    campos(percentual, {{nullptr, "vBC", {"LBLvBC_IPI"}}, {nullptr, "pIPI", {"LBLpIPI"}}});
    QGroupBox *valor = novoQuadro(ipi, "FRAIPI_VALOR", QStringLiteral("CALCULO POR VALOR"));
    campos(valor, {{nullptr, "vUnid", {"LBLvUnid"}}, {nullptr, "qUnid", {"LBLqUnid"}}});
    auto *g = static_cast<QGridLayout *>(ipi->layout());
    const int fim = g->rowCount();
    // The two frames share one row, the first over columns 0 and 1 and the second over columns 2
    // and 3, which matches two caption and value pairs across.
    g->addWidget(percentual, fim, 0, 1, 2);
    g->addWidget(valor, fim, 2, 1, 2);
    // Row 1 is right only while the CST frame has a single entry, in row 0. A second entry would
    // need rowCount here, as abaIcms does.
    static_cast<QGridLayout *>(cst->layout())->addWidget(ipi, 1, 0, 1, -1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(cst);
    v->addStretch(1);
    return w;
}

// Puts the PIS and PISST frames side by side below the CST line, with the same six fields in each.
// The captions on the PISST side have no names, so they cannot be addressed by caption name as
// those of the PIS side can.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaPis()
{
    auto *w = new QWidget(this);
    QGroupBox *cst = novoQuadro(w, "FRACST_PIS", QString());
    campos(cst, {{"LBLMPIS_11", "CST PIS", {"LBLCST_PIS", "LBLIDcstPIS", "LBLNOME_CSTPIS"}}});
    QGroupBox *pis = novoQuadro(cst, "FRAPIS", QStringLiteral("PIS"));
    // The percentage rate, and the rate in currency with its quantity sold, are two ways to
    // calculate the same tax. The latter two values start hidden through ocultarSempre.
    campos(pis, {
        {"LBLMPIS_0", "TIPO DE CALCULO", {"LBLCALC_PIS"}},
        {"LBLMPIS_7", "VALOR BASE CALCULO", {"LBLvBC_PIS"}},
        {"LBLMPIS_1", "ALIQUOTA ( Percentual) ", {"LBLpPIS"}},
        {"LBLMPIS_8", "VALOR PIS", {"LBLvPIS"}},
        {"LBLMPIS_12", "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_Pis"}},
        {"LBLMPIS_2", "QTDE VENDIDA(qBCprodPIS)", {"LBLqBCprod_PIS"}},
    });
    QGroupBox *pisst = novoQuadro(cst, "FRAPISST", QStringLiteral("PISST"));
    campos(pisst, {
        {nullptr, "TIPO DE CALCULO", {"LBLCALC_PISST"}},
        {nullptr, "VALOR BASE CALCULO", {"LBLvBC_PISST"}},
        {nullptr, "ALIQUOTA ( Percentual) ", {"LBLpPISST"}},
        {nullptr, "VALOR PIS", {"LBLvPISST"}},
        {nullptr, "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_PisST"}},
        {nullptr, "QTDE VENDIDA(qBCprodPIS)", {"LBLqBCprod_PISST"}},
    });
    auto *lado = new QHBoxLayout;
    lado->addWidget(pis, 1, Qt::AlignTop);
    lado->addWidget(pisst, 1, Qt::AlignTop);
    // Row 0 belongs to the one CST entry, so the two frames go in row 1; another entry above would
    // collide with them.
    static_cast<QGridLayout *>(cst->layout())->addLayout(lado, 1, 0, 1, -1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(cst);
    v->addStretch(1);
    return w;
}

// Built like the PIS tab, with COFINS and COFINSST side by side under the CST line.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaCofins()
{
    auto *w = new QWidget(this);
    QGroupBox *cst = novoQuadro(w, "FRACST_COFINS", QString());
    campos(cst, {{"LBLMCOFINS_12", "CST Cofins", {"LBLCST_COFINS", "LBLIDcstCOFINS", "LBLNOME_CSTCOFINS"}}});
    QGroupBox *cofins = novoQuadro(cst, "FRACOFINS", QStringLiteral("COFINS"));
    // The names mix COFINS and Cofins, as in LBLvBC_COFINS and LBLCALC_Cofins. Lookups are case
    // sensitive, so the spelling here must be repeated exactly wherever a label is used.
    campos(cofins, {
        {"LBLMCOFINS_0", "TIPO DE CALCULO", {"LBLCALC_Cofins"}},
        {"LBLMCOFINS_7", "VALOR BASE CALCULO", {"LBLvBC_COFINS"}},
        {"LBLMCOFINS_8", "ALIQUOTA ( Percentual) ", {"LBLpCOFINS"}},
        {"LBLMCOFINS_1", "VALOR COFINS", {"LBLvCOFINS"}},
        {"LBLMCOFINS_9", "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_Cofins"}},
        {"LBLMCOFINS_2", "QTDE VENDIDA(qBCprod)", {"LBLqBCprod_Cofins"}},
    });
    QGroupBox *cofinsst = novoQuadro(cst, "FRACOFINSST", QStringLiteral("COFINSST"));
    campos(cofinsst, {
        {nullptr, "TIPO DE CALCULO", {"LBLCALC_CofinsST"}},
        {nullptr, "VALOR BASE CALCULO", {"LBLvBC_CofinsST"}},
        {nullptr, "ALIQUOTA ( Percentual) ", {"LBLpCofinsST"}},
        {nullptr, "VALOR COFINS", {"LBLvCofinsST"}},
        {nullptr, "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_CofinsST"}},
        {nullptr, "QTDE VENDIDA(qBCprod)", {"LBLqBCprod_CofinsST"}},
    });
    auto *lado = new QHBoxLayout;
    lado->addWidget(cofins, 1, Qt::AlignTop);
    lado->addWidget(cofinsst, 1, Qt::AlignTop);
    static_cast<QGridLayout *>(cst->layout())->addLayout(lado, 1, 0, 1, -1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(cst);
    v->addStretch(1);
    return w;
}

// Takes the frame's parent as the page and gives it a layout, so the frame must have been created
// on a plain widget of its own that has no layout yet, as paginaDetalhes does with a new QWidget
// for each. Unlike abaImposto it adds no stretch: the frame fills the tab.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::abaDetalhe(QGroupBox *fra)
{
    auto *w = qobject_cast<QWidget *>(fra->parent());
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra, 1);
    return w;
}

// Builds the five tabs of further details. Only labels and grids receive data here; the entry
// boxes stay empty. The local pointers need not be kept, because each widget belongs to its Qt
// parent and is found again by name when it has to be shown.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::paginaDetalhes()
{
    auto *w = new QWidget(this);

    QGroupBox *adicionais = novoQuadro(new QWidget(this), "FRADADOSADICIONAIS",
                                       QStringLiteral("Dados Adicionais Do Produto"));
    campos(adicionais, {{nullptr, nullptr, {"LBLinfAdProd"}}});
    // The label exists only after the campos call above. Aligning it to the top left makes a long
    // text start in the corner of the tall frame and not in its middle.
    rotulo(u"LBLinfAdProd")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As with the tax tabs, the order of addTab is the index used by aba::Detalhes and
    // kQuadrosDetalhes: additional data 0, import 1, export 2, tracing 3, specific 4.
    TABDETPROD->addTab(abaDetalhe(adicionais), QStringLiteral("DADOS ADICIONAIS"));

    QGroupBox *importacao = novoQuadro(new QWidget(this), "FRAIMPORTACAO", QStringLiteral("IMPORTAÇÃO"));
    QGroupBox *incluir = novoQuadro(importacao, "FRAIMPORTACAO_INCLUIR", QString());
    QGroupBox *aduaneiro = novoQuadro(incluir, "FRAIMPORTACAO_ADUANEIRO", QStringLiteral("Adiçoes (100 NO maximo)"));
    auto *adicoes = nomeado(new QListWidget(aduaneiro), "LSTADUANEIRO");
    adicoes->setEnabled(false);
    adicoes->setMaximumHeight(60);
    (new QVBoxLayout(aduaneiro))->addWidget(adicoes);
    QGroupBox *desembaraco = novoQuadro(incluir, "FRAIMPORTACAO_DESMB", QStringLiteral("DESEMBARAÇO ADUANEIRO"));
    auto *uf = kit::lista(desembaraco, "CMBUFADUANEIRO");
    uf->setEnabled(false);
    auto *gd = new QGridLayout(desembaraco);
    gd->addWidget(kit::legenda(desembaraco, QStringLiteral("UFDesemb")), 0, 0);
    gd->addWidget(uf, 0, 1);
    // The grid already holds the UFDesemb caption and its list, so count is 2 and numbering starts
    // at place 1: the customs place goes to columns 2 and 3 of row 0, the date to columns 4 and 5.
    caixasVazias(desembaraco, {"TXTLOCALADUANEIRO", "MSKDATAADUANEIRO"});
    auto *gi = new QGridLayout(incluir);
    gi->addWidget(aduaneiro, 0, 0);
    gi->addWidget(desembaraco, 0, 1);
    auto *doc = kit::quadro(incluir, nullptr);
    caixasVazias(doc, {"TXTCODIGODOEXPORTADOR", "TXTnDi", "MSKdDi"});
    gi->addWidget(doc, 1, 0, 1, 2);
    auto *vi = new QVBoxLayout(importacao);
    vi->addWidget(incluir);
    // The grid of declarations takes the spare height; the entry frame above keeps what it needs.
    vi->addWidget(GRIDIMPORTA, 1);
    TABDETPROD->addTab(abaDetalhe(importacao), QStringLiteral("IMPORTAÇÃO"));

    // This frame and the tracing one below have a title and no fields.
    TABDETPROD->addTab(abaDetalhe(novoQuadro(new QWidget(this), "FRAEXPORTACAO", QStringLiteral("EXPORTAÇOES"))),
                       QStringLiteral("EXPORTAÇÃO"));
    TABDETPROD->addTab(abaDetalhe(novoQuadro(new QWidget(this), "FRARASTRO", QStringLiteral("RASTREABILIDADE"))),
                       QStringLiteral("RASTREABILIDADE"));

    // This page holds three alternative frames, so it is laid out here and not through abaDetalhe,
    // which handles a single one.
    auto *especifico = new QWidget(this);
    QGroupBox *medicamento = novoQuadro(especifico, "FRAESPECIFICO_MEDICAMENTO", QStringLiteral("MEDICAMENTO"));
    QGroupBox *lote = novoQuadro(medicamento, "FRAESPECIFICO_MEDICAMENTO_INCLUIR", QString());
    caixasVazias(lote, {"TXTnLote", "TXTqLote", "MSKdFab", "MSKdVal", "TXTvPMC"});
    auto *vm = new QVBoxLayout(medicamento);
    vm->addWidget(GRIDMEDICAMENTO, 1);
    vm->addWidget(lote);
    QGroupBox *arma = novoQuadro(especifico, "FRAESPECIFICO_ARMA", QStringLiteral("ARMAMENTO"));
    QGroupBox *armaIncluir = novoQuadro(arma, "FRAESPECIFICO_ARMA_INCLUIR", QString());
    caixasVazias(armaIncluir, {"TXTtpArma", "TXTnSerie", "TXTnCano", "TXTdescr"});
    auto *va = new QVBoxLayout(arma);
    va->addWidget(GRIDARMAMENTO, 1);
    va->addWidget(armaIncluir);
    QGroupBox *combustivel = novoQuadro(especifico, "FRAESPECIFICO_COMBUSTIVEL", QStringLiteral("COMBUSTIVEL"));
    QGroupBox *anp = novoQuadro(combustivel, "FRAESPECIFICO_COMBUSTIVEL_ANP", QString());
    caixasVazias(anp, {"TXTcProdANP", "TXTdescANP", "TXTUFCons"});
    QGroupBox *cide = novoQuadro(combustivel, "FRAESPECIFICO_COMBUSTIVEL_CIDE", QStringLiteral("CIDE"));
    caixasVazias(cide, {"TXTqBCProd", "TXTvAliqProd", "TXTvCIDE"});
    auto *vc = new QVBoxLayout(combustivel);
    vc->addWidget(anp);
    vc->addWidget(cide);
    // One kind of product at a time: the frames of the others stay hidden.
    auto *ve = new QVBoxLayout(especifico);
    // A hidden widget takes no room in a box layout, so the medicine or weapon frame fills the
    // page when it is the one shown. The fuel frame has no stretch factor: when it shows alone,
    // the final stretch takes the spare height and the frame stays at the top.
    ve->addWidget(medicamento, 1);
    ve->addWidget(arma, 1);
    ve->addWidget(combustivel);
    ve->addStretch(0);
    TABDETPROD->addTab(especifico, QStringLiteral("ESPECIFICO"));

    (new QVBoxLayout(w))->addWidget(TABDETPROD);
    return w;
}

// Must run after the three pages are built, since it works on labels and frames that they create;
// the constructor calls it right after adding them.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::ocultarSempre()
{
    // Labels the load fills that no code of the screen shows.
    for (const char *nome : {"LBLmodBC", "LBLMOTDESICMS", "LBLmotDesonICMS"})
        rotulos_.value(QString::fromLatin1(nome))->hide();
    // These values only start hidden. When a tax is shown, aplicarCst hides all the pairs of that
    // tax and then shows the ones its CST code needs, which may include some of these.
    for (const char *par : {"LBLvBCRedICMS", "LBLpICMSDif", "LBLvICMSDif", "LBLvBC_IST", "LBLvIST", "LBLpST",
                            "LBLpBCOp", "LBLvIcmsOp", "LBLclENQ", "LBLcENQ", "LBLCNPJPROD", "LBLcSELO", "LBLqSELO",
                            "LBLCALC_IPI", "LBLvIPI", "LBLvAliqProd_Pis", "LBLqBCprod_PIS", "LBLvAliqProd_Cofins",
                            "LBLqBCprod_Cofins"})
        mostrarPar(QString::fromLatin1(par), false);
    // recolher does not name this frame, so its hidden starting state is set here.
    mostrarQuadro(u"FRAICMSST_FCPRet", false);
}

} // namespace arv::fiscal
