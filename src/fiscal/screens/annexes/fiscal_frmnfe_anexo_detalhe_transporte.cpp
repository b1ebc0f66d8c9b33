/*
 * Builds the read-only transport form and fills it from one database row. The constructor creates
 * the shared widgets first and then the tab pages, whose value labels are registered by name in
 * rotulos_. On opening, IDENTIFICAR_OUTROFORMULARIO stores the step and the two document keys,
 * MOSTRAR_DADOS uses the step to choose a key and its source, and preencher copies the row into
 * the labels by name. The keys must therefore be stored before the read, and the pages built
 * before the fill. MOSTRAR_OBJETOS alone decides which tabs and frames are seen, so a label may
 * hold a value while its page is hidden.
 */
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_transporte.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/annexes/anexo_transporte_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

namespace pagina {
// Positions in TABGERAL. They hold only while the constructor adds its pages in this same order,
// because setTabVisible and setCurrentIndex take the bare number.
enum Geral { TRANSPORTADOR = 0, RETENCAO = 1, VEICULO = 2, VOLUME = 3, VOLUME_SELECIONADO = 4 };
// Positions in TABMODAL, tied in the same way to the order of the addTab calls in paginaVeiculo.
enum Modal { RODOVIARIO = 0, AQUAVIARIO = 1, FERROVIARIO = 2 };
} // namespace pagina

// Controls of the group that nothing here fills or acts on: shown, disabled.
template <typename T>
T *inerte(T *w)
{
    w->setEnabled(false);
    // The widget comes back with its own type, so the call can wrap a creation inside a member
    // initializer or an addWidget.
    return w;
}

} // namespace

// The page builders called in the body place CHKICMS, CHKREBOQUE and the three lists into their
// layouts, so these have to exist by then. They start as children of the form, and the layouts
// move them under their frames.
FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE(const db::Sessao &sessao, QWidget *pai)
    : AnexoNfe(694, sessao, pai),
      LBLIDtransp(novoValor(this, "LBLIDtransp")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      TABMODAL(nomeado(new QTabWidget(this), "TABMODAL")),
      CHKICMS(inerte(kit::marca(this, "CHKICMS", QStringLiteral("Isento Do ICMS")))),
      CHKREBOQUE(inerte(kit::marca(this, "CHKREBOQUE", QStringLiteral("INCLUIR REBOQUE MAXIMO 5")))),
      GRIDESPECIEVOL(nomeado(new ui::Grade(this), "GRIDESPECIEVOL")),
      GRIDLacreVolume(nomeado(new ui::Grade(this), "GRIDLacreVolume")),
      GridReboque(nomeado(new ui::Grade(this), "GridReboque"))
{
    setWindowTitle(QStringLiteral("X-Informaçoes do Transporte da NF-e"));
    // No columns of these lists are settled: they are kept out of sight.
    for (ui::Grade *g : {GRIDESPECIEVOL, GRIDLacreVolume, GridReboque})
        g->hide();

    // FRAOPCAO and the document labels put in this row, apart from LBLIDtransp, are members
    // inherited from the base class; only their arrangement is settled here.
    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(kit::legenda(FRAOPCAO, QStringLiteral("IDtransp .:"), "LBL_1"));
    op->addWidget(LBLIDtransp);
    op->addWidget(LBLMNOTAFISCAL);
    op->addWidget(LBLNR_DF);
    op->addWidget(LBLmNFVXML);
    op->addWidget(LBLNR_FISCAL);
    op->addWidget(rotuloSelecao, 1);

    // The order of these five calls must match pagina::Geral. A page inserted in between would
    // make MOSTRAR_OBJETOS hide or select the wrong tab.
    TABGERAL->addTab(paginaTransportador(), QStringLiteral("Transportador"));
    TABGERAL->addTab(paginaRetencao(), QStringLiteral("Retenção Icms"));
    TABGERAL->addTab(paginaVeiculo(), QStringLiteral("Veiculo"));
    TABGERAL->addTab(paginaVolume(), QStringLiteral("Volume"));
    TABGERAL->addTab(paginaVolumeSelecionado(), QStringLiteral("Volume Selecionado"));

    // The local variable takes the name of the inherited method and is already in scope in its own
    // initializer, so this-> is needed to reach the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    sairNoCabecalho(op, QStringLiteral("T-0694-00007"));
    // The window of 12000 by 9000 twips.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

// Nests the frames as FRATRANSPORTADOR, then FRADADOS, then Frame2. Hiding an outer frame hides
// what is inside it, so mostrarPaginas only needs to name the two outer ones.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::paginaTransportador()
{
    auto *w = new QWidget(this);
    const QString grupo = QStringLiteral("X01 -Grupo de informaçoes do Transporte da NF-e");
    QGroupBox *transportador = novoQuadro(w, "FRATRANSPORTADOR", grupo);
    QGroupBox *dados = novoQuadro(transportador, "FRADADOS", grupo);
    dados->setToolTip(QStringLiteral("Cadastro Nacional De Pessoa Juridica"));
    auto *topo = new QHBoxLayout;
    topo->addWidget(kit::legenda(dados, QStringLiteral("Transportadora"), "Label56"));
    topo->addWidget(novoValor(dados, "LBLcTP"));
    topo->addWidget(novoValor(dados, "LBLRAZAO_SOCIAL"), 1);
    topo->addWidget(CHKICMS);
    QGroupBox *x03 = novoQuadro(dados, "Frame2", QStringLiteral("X03 - Transportador"));
    campos(x03, {
        {"Label17", "Classe", {"LBLCLASSE"}, {}, "CNPJ -Cadastro Nacional De Pessoa Juridica"},
        {"LBLMCpfCnpj", "X05-CPF", {"LBLCNPJ_CPF"}, {}, "CPF - CADASTRO PESSOA FISICA"},
        {"Label15", "X06 -xNome", {"LBLTransportadora"}, {}, "Razao social ou Nome  da Transportadora"},
        {"Label16", "X07- IE", {"LBLRG_IE"}, {}, "Inscrição Estadual"},
        {"Label9", "X08 -xEnder", {"LBLENDERECO"}, {}, "Endereço Completo da Transportadora"},
        {"Label6", "X09 - xMun", {"LBLCIDADE"}, {}, "Nome Do Municipio"},
        {"Label4", "X10-UF", {"LBLUF_TRANSP"}, {}, "UF - unidade federativa - sigla da uf"},
        {"Label1", "RNTC", {"LBLRNTC"}, {}, "UF - unidade federativa - sigla da uf"},
    }, 2);
    auto *d = new QVBoxLayout(dados);
    d->addLayout(topo);
    d->addWidget(x03);
    // This frame has no name for mostrarQuadro to look up. It appears and disappears with
    // FRATRANSPORTADOR, its parent.
    QGroupBox *frete = kit::quadro(transportador, nullptr);
    campos(frete, {
        {"Label62", "Modalidade de Frete", {"LBLmodfrete", "LBLMODALIDADE_FRETE"}},
        {"Label11", "Tipo de Frete", {"LBLcFRETE", "LBLNOME_FRETE"}},
    });
    auto *t = new QVBoxLayout(transportador);
    t->addWidget(dados);
    t->addWidget(frete);
    auto *v = new QVBoxLayout(w);
    v->addWidget(transportador);
    v->addStretch(1);
    return w;
}

QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::paginaRetencao()
{
    auto *w = new QWidget(this);
    QGroupBox *retencao = novoQuadro(w, "FRARETENCAO", QString());
    // The label names given here are the keys preencher looks up later. Renaming one on one side
    // only would make the lookup yield a null pointer, which preencher uses without a test.
    campos(retencao, {
        {"LBLMX12", "X12 -vServ", {"LBLvServ"}, {}, "Valor do Serviço"},
        {"LBLMX13", "X13 - vBCRet", {"LBLvBCRet"}, {}, "Base de Calculo de Retenção do ICMS"},
        {"LBLMX14", "X14 - pICMSRet", {"LBLpICMSRet"}, {}, "Aliquota de Retenção do ICMS"},
        {"LBLMX15", "X15 - vICMSRet", {"LBLvICMSRet"}, {}, "Valor  de Retenção do ICMS"},
        {"Label8", "X16 - CFOP", {"LBLCFOP"}, {}, "CFOP - CODIGO FISCAL DA OPERAÇÃO"},
        {"LBL_0", "Natureza da Operação de Transporte", {"LBLNATUREZA_OP"}},
        {"LBLMX17", "X17 -cMunFGv", {"LBLcMunFG"}, {},
         "Codigo do Municipio de ocorrencia do fato gerador do ICMS transporte -TABELA IBGE "},
        {"LBL_5", "Municpio (Cidade)", {"LBLMUNICIPIO"}},
        {"LBL_4", "UF", {"LBLUF_RET"}},
    }, 2);
    auto *v = new QVBoxLayout(w);
    v->addWidget(retencao);
    v->addStretch(1);
    return w;
}

// Puts the modal's text above an inner tab widget with one page per modal. The vehicle page is
// built by hand because it also carries the trailer frames; the other two share umCampo.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::paginaVeiculo()
{
    auto *w = new QWidget(this);
    auto *modal = new QHBoxLayout;
    modal->addWidget(kit::legenda(w, QStringLiteral("Modal de Transporte"), "Label3"));
    QLabel *codigo = novoValor(w, "LBLcMTransp");
    codigo->hide(); // the code stays out of sight; its text shows
    modal->addWidget(codigo);
    modal->addWidget(novoValor(w, "LBLMODAL_TRANSPORTE"), 1);

    auto *rodoviario = new QWidget(this);
    QGroupBox *veiculo = novoQuadro(rodoviario, "FRAMODAL_VEICULO", QString());
    campos(veiculo, {
        {"LBLMX19", "X19 -placa", {"LBLPLACA_VEICULO"}, {}, "placa do veiculo"},
        {"LBLMX20", "X20 -UF", {"LBLUF_PLACA"}, {}, "SIGLA DA UF "},
        {"LBLMX21", "X21 -RNTC", {"LBLRNTC_veiculo"}, {}, "REGISTRO NACIONAL de Transportador de Carga (ANTT)"},
    }, 3);
    QGroupBox *reboqueGrade = novoQuadro(veiculo, "FRAVEICULO_REBOQUE_GRID", QStringLiteral("REBOQUE"));
    (new QVBoxLayout(reboqueGrade))->addWidget(GridReboque);
    reboqueGrade->hide(); // the frame of the trailer list alone
    QGroupBox *reboque = novoQuadro(veiculo, "FRAVEICULO_REBOQUE", QStringLiteral("REBOQUE"));
    auto *gr = new QGridLayout(reboque);
    gr->addWidget(kit::legenda(reboque, QStringLiteral("X23 -placa"), "LBLMX23"), 0, 0);
    gr->addWidget(inerte(kit::caixa(reboque, "TXTplaca_reboque")), 0, 1);
    gr->addWidget(kit::legenda(reboque, QStringLiteral("X24 -UF"), "LBLMX24"), 0, 2);
    gr->addWidget(inerte(kit::lista(reboque, "CMBLUF_reboque")), 0, 3);
    gr->addWidget(kit::legenda(reboque, QStringLiteral("X25 -RNTC"), "LBKLMX25"), 0, 4);
    gr->addWidget(inerte(kit::caixa(reboque, "TXTRNTC_reboque")), 0, 5);
    gr->addWidget(inerte(kit::botao(reboque, "BTCONFIRMARDETPROD", QStringLiteral("Confirmar"))), 0, 6);
    gr->addWidget(inerte(kit::botao(reboque, "BTCANCELARDETPROD", QStringLiteral("Cancelar"))), 0, 7);
    // Relies on campos having given the frame a QGridLayout; with another kind of layout this cast
    // would be invalid.
    auto *gv = static_cast<QGridLayout *>(veiculo->layout());
    // The row count is read once, before anything is added, since the additions themselves raise
    // it. If the fields fill only row 0, fim is 1 and the check box, the list frame and the
    // trailer frame go to rows 1, 2 and 3. The column span of -1 stretches them to the right edge.
    const int fim = gv->rowCount();
    gv->addWidget(CHKREBOQUE, fim, 0, 1, -1);
    gv->addWidget(reboqueGrade, fim + 1, 0, 1, -1);
    gv->addWidget(reboque, fim + 2, 0, 1, -1);
    auto *vr = new QVBoxLayout(rodoviario);
    vr->addWidget(veiculo);
    vr->addStretch(1);
    TABMODAL->addTab(rodoviario, QStringLiteral("VEICULO / REBOQUE"));

    // Makes a page with a single named frame holding a single field. The frame name matters, as
    // mostrarPaginas shows and hides the frame by it.
    auto umCampo = [this](const char *quadro, const Campo &c) {
        auto *p = new QWidget(this);
        QGroupBox *fra = novoQuadro(p, quadro, QString());
        campos(fra, {c});
        auto *v = new QVBoxLayout(p);
        v->addWidget(fra);
        v->addStretch(1);
        return p;
    };
    // AQUAVIARIO has to be added before FERROVIARIO to agree with pagina::Modal.
    TABMODAL->addTab(
        umCampo("FRAMODAL_AQUAVIARIO", {"LBLM25B", "X25b -balsa", {"LBLBALSA"}, {}, "Identificação da Balsa"}),
        QStringLiteral("AQUAVIARIO"));
    TABMODAL->addTab(
        umCampo("FRAMODAL_FERROVIARIO", {"LBLM25A", "X25A -vagao", {"LBLVAGAO"}, {}, "Identificação do vagao"}),
        QStringLiteral("FERROVIARIO"));

    auto *v = new QVBoxLayout(w);
    v->addLayout(modal);
    v->addWidget(TABMODAL, 1);
    return w;
}

// The list was hidden explicitly in the constructor, and Qt keeps that state when a layout adopts
// the widget, so the frame shows without it.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::paginaVolume()
{
    auto *w = new QWidget(this);
    QGroupBox *volume = novoQuadro(w, "FRATRANSP_VOL", QString());
    (new QVBoxLayout(volume))->addWidget(GRIDESPECIEVOL);
    auto *v = new QVBoxLayout(w);
    v->addWidget(volume);
    v->addStretch(1);
    return w;
}

// This page must be built even though its tab is kept hidden: preencher writes the volume's
// quantity, species, brand, numbering and weights into its labels with no check that they exist.
QWidget *FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::paginaVolumeSelecionado()
{
    auto *w = new QWidget(this);
    QGroupBox *selecionado = novoQuadro(w, "FRATRANSP_VOL_SELECIONADO", QString());
    campos(selecionado, {
        {"LBLMX27", "X27 -qVol", {"LBLQTD_VOL"}, {}, "Quantidade de Volumes"},
        {"LBLMX28", "X28 -esp", {"LBLESPECIE_VOL"}, {}, "Especie dos volumes transportados"},
        {"LBLMX29", "X30 -marca", {"LBLMARCA"}, {}, "Marca dos Volumes Transportados"},
        {"LBLMX30", "X19 -nVol -NUMERAÇÃO DO VOLUME", {"LBLNUMERACAO"}, {}, "Numeração dos Volumes Transportados"},
        {"LBLMX31", "X31 -pesoL", {"LBLPESO_LIQUIDO"}, {}, "Peso Liquido ( em KG)"},
        {"LBLMX32", "X32 -pesoB", {"LBLPESO_BRUTO"}, {}, "Peso Bruto ( em KG)"},
        {"LBLMTIPOEMB", "TIPO DE EMBALAGEM -DETALHAR INFORMAÇOES", {"LBLTIPO_EMBALAGEM"}, {"LBLIDtEMB", "LBLcESPVOL"}},
    }, 2);
    // These two labels share the row of LBLTIPO_EMBALAGEM; hiding them leaves only the packaging
    // text in view.
    rotulo(u"LBLIDtEMB")->hide();
    rotulo(u"LBLcESPVOL")->hide();
    QGroupBox *agrupado = novoQuadro(w, "FRAVOLAGRUPADO", QString());
    campos(agrupado, {{"LBLMVOLAGPR", "Vol.Agrp", {"LBLVOLAGPR"}}});
    QGroupBox *lacre = novoQuadro(w, "FRALACRE", QStringLiteral("INFORME A NUMERAÇÃO DO LACRE"));
    campos(lacre, {{"LBLMX34", "X34 -nLacre", {"LBLnLACRE"}, {}, "Numero dos Lacres"}});
    // The field occupies the first columns of row 0 in the grid made by campos, so the two buttons
    // follow it in columns 2 and 3.
    auto *gl = static_cast<QGridLayout *>(lacre->layout());
    gl->addWidget(inerte(kit::botao(lacre, "Command1", QStringLiteral("Incluir"))), 0, 2);
    gl->addWidget(inerte(kit::botao(lacre, "Command2", QStringLiteral("Excluir"))), 0, 3);
    QGroupBox *lacres = novoQuadro(w, "FRALACRE_GRID", QString());
    auto *vl = new QVBoxLayout(lacres);
    vl->addWidget(kit::legenda(lacres, QStringLiteral("Lacres Do Volume Selecionado"), "LBL_45"));
    vl->addWidget(GRIDLacreVolume);
    auto *v = new QVBoxLayout(w);
    v->addWidget(selecionado);
    v->addWidget(agrupado);
    v->addWidget(lacre);
    v->addWidget(lacres);
    v->addStretch(1);
    return w;
}

// Stores no key itself. The opener's data is read later from abertura_, in
// IDENTIFICAR_OUTROFORMULARIO.
void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::iniciar(const AberturaAnexo &abertura)
{
    iniciarAnexo(abertura, QStringLiteral("T-0694-00008"), QStringLiteral("MOSTRAR_DADOS"));
}

void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::IDENTIFICAR_FORMULARIO()
{
    identificar(QStringLiteral("T-0694-00009"));
}

void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::IDENTIFICAR_OUTROFORMULARIO()
{
    // Done before the view is tested, so the caption is hidden for an unknown view too.
    LBLMNOTAFISCAL->hide();
    if (!transporteReconheceVista(LBLENTRFORM))
        return; // an unknown view hands nothing: no key, nothing read
    // PSE is what MOSTRAR_DADOS later compares with PSE_XML. Both keys are copied whatever the
    // step, and the choice between them is made there.
    PSE = abertura_.PSE;
    LBLmNFVXML->setText(QStringLiteral("NR FISCAL"));
    nrFiscal_ = abertura_.NR_FISCAL;
    vnrXml_ = abertura_.VNRXML;
    mostrarChavesDoDocumento();
}

void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::MOSTRAR_DADOS()
{
    // A view of an imported XML (its step) reads the XML's group by its number.
    const bool xml = PSE == PSE_XML;
    // One flag picks both the key and the source, so a number is never looked up in the wrong one.
    // With NR_FISCAL 1200 and VNRXML 35, the XML step reads 35 from the XML source and another
    // step reads 1200 from the fiscal one. There is no falling back: if the chosen key is empty,
    // nothing is read even when the other is set.
    const std::optional<qint32> chave = xml ? vnrXml_ : nrFiscal_;
    if (!chave)
        return;
    // Opened only once a key is known, so an opening with nothing to look up makes no connection.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<db::Linha> grupo =
        lerTransporte(c, xml ? FonteTransporte::Xml : FonteTransporte::Fiscal, *chave);
    // The row is used after this close, so it has to carry its own values and not depend on the
    // open connection.
    c.fechar();
    // With no row found, the labels keep what they had.
    if (grupo)
        preencher(*grupo);
}

// Three small helpers cover the kinds of value: plain text, numbers and a code with its
// description. Label and column are both spelled out because their names often differ; vTotServ,
// for instance, goes to LBLvServ.
void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::preencher(const db::Linha &l)
{
    // A NULL leaves the label as it is; numbers show with no mask.
    auto texto = [&](const char *rotulo, QStringView coluna) {
        if (const db::Campo &c = l.campo(coluna))
            rotulos_.value(QString::fromLatin1(rotulo))->setText(*c);
    };
    auto numero = [&](const char *rotulo, QStringView coluna) {
        if (const db::Campo &c = l.campo(coluna))
            rotulos_.value(QString::fromLatin1(rotulo))->setText(ui::formato::numero(c));
    };
    // A code and its text: a NULL code empties both; a code with no text shows alone.
    auto codigo = [&](const char *rotuloCodigo, QStringView coluna, const char *rotuloTexto, QStringView colunaTexto) {
        QLabel *cod = rotulos_.value(QString::fromLatin1(rotuloCodigo));
        QLabel *txt = rotulos_.value(QString::fromLatin1(rotuloTexto));
        const db::Campo &c = l.campo(coluna);
        // The code decides for the pair: when it is NULL, a description present in the row is
        // ignored. In the opposite case, a code of 1 with a NULL description, 1 is written and the
        // description label is left untouched.
        if (!c) {
            cod->clear();
            txt->clear();
            return;
        }
        cod->setText(*c);
        if (const db::Campo &t = l.campo(colunaTexto))
            txt->setText(*t);
    };
    texto("LBLIDtransp", u"IDtransp");
    codigo("LBLmodfrete", u"MODfrete", "LBLMODALIDADE_FRETE", u"MODALIDADE_FRETE");
    codigo("LBLcFRETE", u"cFRETE", "LBLNOME_FRETE", u"NOME_FRETE");
    // Both labels are filled, though the code's label was hidden by paginaVeiculo.
    codigo("LBLcMTransp", u"cMTransp", "LBLMODAL_TRANSPORTE", u"MODAL_TRANSPORTE");
    // The CPF is written after the CNPJ: a carrier with both shows its CPF.
    texto("LBLCNPJ_CPF", u"CNPJ");
    texto("LBLCNPJ_CPF", u"CPF");
    texto("LBLTransportadora", u"Transportador");
    texto("LBLRG_IE", u"IE");
    texto("LBLENDERECO", u"ENDERECO");
    // The row has three state columns with separate labels: UF for the carrier, UF_Ret for the
    // retention and UF_Placa for the vehicle's plate.
    texto("LBLUF_TRANSP", u"UF");
    numero("LBLvServ", u"vTotServ");
    numero("LBLvBCRet", u"vTotBC_RetIcms");
    numero("LBLpICMSRet", u"pIcmsRet");
    numero("LBLvICMSRet", u"vICMSRet");
    texto("LBLCFOP", u"CFOP");
    texto("LBLUF_RET", u"UF_Ret");
    texto("LBLcMunFG", u"cMunFG");
    texto("LBLPLACA_VEICULO", u"Placa");
    texto("LBLUF_PLACA", u"UF_Placa");
    texto("LBLRNTC_veiculo", u"RNTC");
    texto("LBLVAGAO", u"Vagao");
    texto("LBLBALSA", u"balsa");
    // From here on the values belong to the volume and land on the page that MOSTRAR_OBJETOS keeps
    // hidden.
    texto("LBLQTD_VOL", u"QTD_VOL");
    texto("LBLESPECIE_VOL", u"ESPECIE_VOL");
    texto("LBLMARCA", u"Marca");
    texto("LBLNUMERACAO", u"nVOL");
    numero("LBLPESO_LIQUIDO", u"PESO_LIQUIDO");
    numero("LBLPESO_BRUTO", u"PESO_BRUTO");
}

// Sets tabs and frames together, since a visible tab with a hidden frame would show an empty page.
// The selected-volume tab is left out on purpose, as showing it here would undo what
// MOSTRAR_OBJETOS has just hidden.
void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::mostrarPaginas(bool visivel)
{
    TABGERAL->setVisible(visivel);
    TABGERAL->setTabVisible(pagina::TRANSPORTADOR, visivel);
    mostrarQuadro(u"FRATRANSPORTADOR", visivel);
    mostrarQuadro(u"FRADADOS", visivel);
    TABGERAL->setTabVisible(pagina::RETENCAO, visivel);
    mostrarQuadro(u"FRARETENCAO", visivel);
    TABGERAL->setTabVisible(pagina::VEICULO, visivel);
    TABMODAL->setVisible(visivel);
    // The three modal pages follow the flag alone; the modal code read from the row does not
    // narrow them.
    TABMODAL->setTabVisible(pagina::RODOVIARIO, visivel);
    mostrarQuadro(u"FRAMODAL_VEICULO", visivel);
    TABMODAL->setTabVisible(pagina::AQUAVIARIO, visivel);
    mostrarQuadro(u"FRAMODAL_AQUAVIARIO", visivel);
    TABMODAL->setTabVisible(pagina::FERROVIARIO, visivel);
    mostrarQuadro(u"FRAMODAL_FERROVIARIO", visivel);
    TABGERAL->setTabVisible(pagina::VOLUME, visivel);
    // This frame sits on the selected-volume page, so making it visible brings nothing into view
    // while that tab is hidden.
    mostrarQuadro(u"FRAVOLAGRUPADO", visivel);
    mostrarQuadro(u"FRATRANSP_VOL", visivel);
}

// Starts from everything hidden and shows the pages again only in the INICIAR mode, so any other
// mode leaves the form without its tabs.
void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::MOSTRAR_OBJETOS()
{
    mostrarPaginas(false);
    // The first volume's page stays hidden in every mode.
    TABGERAL->setTabVisible(pagina::VOLUME_SELECIONADO, false);
    mostrarQuadro(u"FRATRANSP_VOL_SELECIONADO", false);
    if (LBLPROCESSO != ui::modo::INICIAR)
        return;
    mostrarPaginas(true);
    // Comes after the tabs are shown again, because hiding the current tab makes Qt move to
    // another one and the form should open on the carrier.
    TABGERAL->setCurrentIndex(pagina::TRANSPORTADOR);
}

} // namespace arv::fiscal
