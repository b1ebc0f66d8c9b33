/*
 * Shows one fiscal item in nested tabs: product data, taxes and further details. The constructor
 * builds every page up front. MOSTRAR_DADOS then reads the item by the key that
 * IDENTIFICAR_OUTROFORMULARIO took from the opener and fills labels and flags, and MOSTRAR_OBJETOS
 * collapses everything and opens only what those flags and the CST codes call for. Two grids come
 * from the imported XML instead, and need both its number and a loaded item. Tabs are addressed by
 * index and frames by name, so the enums, the frame lists and the page builders must agree.
 */
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/annexes/anexo_produtos_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace arv::fiscal {

using ui::nomeado;
namespace kit = ui::kit;
using Alinhamento = ui::Grade::Alinhamento;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Tabs of the three tab sets.
namespace aba {
// Each value is the position of an addTab call: for this enum in the constructor, for the next two
// in paginaTributos and paginaDetalhes.
enum Produto { DADOS = 0, TRIBUTOS = 1, DETALHES = 2 };
enum Tributos { ICMS = 0, IPI = 1, PIS = 2, COFINS = 3, IMPORTACAO = 4, ISSQN = 5, IPI_DEV = 6, INTERESTADUAL = 7 };
enum Detalhes { ADICIONAIS = 0, IMPORTA = 1, EXPORTACAO = 2, RASTRO = 3, ESPECIFICO = 4 };
} // namespace aba

// The frames each tab shows when it is offered.
const std::vector<std::vector<const char *>> kQuadrosTributos{
    {"FRACST_ICMS", "FRAICMS", "FRAICMSST"},
    {"FRACST_IPI", "FRAIPI", "FRAIPI_PERCENTUAL", "FRAIPI_VALOR"},
    {"FRACST_PIS", "FRAPIS", "FRAPISST"},
    {"FRACST_COFINS", "FRACOFINS", "FRACOFINSST"},
    {"FRAIMPOSTO_IMPORTACAO"},
    {"FRAISSQN"},
    {"FRATRIBUTOS_IPIDEV"},
    {"FRATRIBUTOS_ICMSINTERESTADUAL"},
};
// The row number is the index in aba::Detalhes, and recolher walks the rows as tab indexes. The
// last row lists the frames of all three kinds of product so that they are all hidden together;
// MOSTRAR_OBJETOS then shows those of one kind.
const std::vector<std::vector<const char *>> kQuadrosDetalhes{
    {"FRADADOSADICIONAIS"},
    {"FRAIMPORTACAO", "FRAIMPORTACAO_ADUANEIRO", "FRAIMPORTACAO_DESMB", "FRAIMPORTACAO_INCLUIR"},
    {"FRAEXPORTACAO"},
    {"FRARASTRO"},
    {"FRAESPECIFICO_ARMA", "FRAESPECIFICO_ARMA_INCLUIR", "FRAESPECIFICO_COMBUSTIVEL", "FRAESPECIFICO_COMBUSTIVEL_ANP",
     "FRAESPECIFICO_COMBUSTIVEL_CIDE", "FRAESPECIFICO_MEDICAMENTO", "FRAESPECIFICO_MEDICAMENTO_INCLUIR"},
};

// The import declarations of an item in its XML, and the XML's medicine lots.
const ui::Grade::Cabecalho kImportacao[] = {
    {u"nDI", 800, Alinhamento::CentroCentro},         {u"dDI", 500, Alinhamento::Geral},
    {u"xLocDesemb", 800, Alinhamento::CentroCentro},  {u"UFDesemb", 3000, Alinhamento::Geral},
    {u"cDesemb", 4000, Alinhamento::Geral},           {u"cExportador", 1000, Alinhamento::CentroCentro},
    {u"nAdicao", 1000, Alinhamento::EsquerdaCentro},  {u"nSeqAdic", 1000, Alinhamento::EsquerdaCentro},
    {u"cFabricante", 1000, Alinhamento::EsquerdaCentro}, {u"vDescDI", 700, Alinhamento::EsquerdaCentro},
    {u"xPed", 700, Alinhamento::EsquerdaCentro},      {u"nItemPed", 1500, Alinhamento::EsquerdaCentro},
};
// The columns stand in the order in which CARREGAR_GRIDMEDICAMENTO adds its values, so a change in
// one needs the same change in the other.
const ui::Grade::Cabecalho kMedicamento[] = {
    {u"ITEM", 800, Alinhamento::CentroCentro},      {u"NUMERO DO LOTE", 500, Alinhamento::Geral},
    {u"QTDE LOTE", 800, Alinhamento::CentroCentro}, {u"FABRICAÇÃO", 3000, Alinhamento::Geral},
    {u"VALIDADE", 4000, Alinhamento::Geral},        {u"PRECO MAXIMO", 1000, Alinhamento::CentroCentro},
};

} // namespace

// The tab sets and grids are created in the initializer list because the page builders called in
// the body place them in their layouts. They start as children of the screen and pass to the
// widget whose layout takes them.
FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS(const db::Sessao &sessao, QWidget *pai)
    : AnexoNfe(704, sessao, pai),
      LBLIDpRNF(novoValor(this, "LBLIDpRNF")),
      BTCONFIRMAR(kit::botao(this, "BTCONFIRMAR")),
      TABPRODUTO(nomeado(new QTabWidget(this), "TABPRODUTO")),
      TABTRIBUTOS(nomeado(new QTabWidget(this), "TABTRIBUTOS")),
      TABDETPROD(nomeado(new QTabWidget(this), "TABDETPROD")),
      GRIDMVE(nomeado(new ui::Grade(this), "GRIDMVE")),
      GRIDIMPORTA(nomeado(new ui::Grade(this), "GRIDIMPORTA")),
      GRIDMEDICAMENTO(nomeado(new ui::Grade(this), "GRIDMEDICAMENTO")),
      GRIDARMAMENTO(nomeado(new ui::Grade(this), "GRIDARMAMENTO"))
{
    setWindowTitle(QStringLiteral("DETALHES DE PRODUTOS E SERVIÇOS -NFe"));
    BTCONFIRMAR->hide();

    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(LBLmNFVXML);
    op->addWidget(LBLNR_FISCAL);
    op->addWidget(LBLMNOTAFISCAL);
    op->addWidget(LBLNR_DF);
    op->addWidget(kit::legenda(FRAOPCAO, QStringLiteral("IDpRNF.:")));
    op->addWidget(LBLIDpRNF);
    op->addWidget(rotuloSelecao, 1);
    op->addWidget(BTCONFIRMAR);

    // The order gives the indexes of aba::Produto: DADOS 0, TRIBUTOS 1, DETALHES 2.
    TABPRODUTO->addTab(paginaDados(), QStringLiteral("DADOS"));
    TABPRODUTO->addTab(paginaTributos(), QStringLiteral("TRIBUTOS"));
    TABPRODUTO->addTab(paginaDetalhes(), QStringLiteral("+DETALHES"));
    // Comes after the pages, because it looks up labels that they have just created.
    ocultarSempre();

    // The local variable has the same name as the method, so the call needs this-> to reach the
    // method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABPRODUTO, 1);
    sairNoCabecalho(op, QStringLiteral("T-0704-00008"));
    // The window of 12000 by 9000 twips; its contents may ask for more.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::iniciar(const AberturaAnexo &abertura)
{
    // The item's load keeps the tag and name it has in the error registry.
    iniciarAnexo(abertura, QStringLiteral("T068017"), QStringLiteral("EXIBIR_PEDIDO_SELECIONADO"));
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::IDENTIFICAR_FORMULARIO()
{
    identificar(QStringLiteral("T-0704-00004"));
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::IDENTIFICAR_OUTROFORMULARIO()
{
    if (!itemReconheceVista(LBLENTRFORM))
        return; // nothing is taken from a view the annex does not know, and nothing is read
    // Either key may be absent. Without IDpRNF the load returns before reading anything; without
    // VNRXML the XML grids get only their headings.
    IDpRNF_ = abertura_.IDpRNF;
    VNRXML_ = abertura_.VNRXML;
    LBLIDpRNF->setText(IDpRNF_ ? QString::number(*IDpRNF_) : QString());
    mostrarChavesDoDocumento();
}

// Reads the item once and hands the same row to the four loaders, which spread it over labels and
// flags. MOSTRAR_OBJETOS depends on these results, so the data has to be loaded before the tabs
// are opened.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_DADOS()
{
    if (!IDpRNF_)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const std::optional<db::Linha> item = lerItemAnexo(c, *IDpRNF_);
    // The connection is closed before the labels are filled; the row is used after this point and
    // must not depend on it.
    c.fechar();
    if (!item)
        return; // no live item: the labels and flags stay as they are
    // Both flags return to N before the loaders run, so that an S from an earlier item does not
    // open a tab for this one.
    mIMPORTACAO = QStringLiteral("N");
    mISSQN = QStringLiteral("N");
    carregarProduto(*item);
    carregarIcms(*item);
    carregarIpiPisCofins(*item);
    carregarImportacaoEspecifico(*item);
    // Set last, so that depois reads the XML only once all the loaders have finished.
    itemCarregado_ = true;
}

// The XML grids load after the item, from the opener's XML import number; without
// one (or without the item) they keep their headings.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::depois()
{
    // Each of the two loads sets up its own headings first, which is why this branch returns
    // before the heading calls below.
    if (VNRXML_ && itemCarregado_) {
        CARREGAR_GRIDIMPORTACAO();
        CARREGAR_GRIDMEDICAMENTO();
        return;
    }
    guardar(QStringLiteral("T-0704-00010"), QStringLiteral("AJUSTAR_GRIDIMPORTACAO"),
            [this] { AJUSTAR_GRIDIMPORTACAO(); });
    guardar(QStringLiteral("T-0704-00012"), QStringLiteral("AJUSTAR_GRIDMEDICAMENTO"),
            [this] { AJUSTAR_GRIDMEDICAMENTO(); });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::AJUSTAR_GRIDIMPORTACAO()
{
    GRIDIMPORTA->montarDeNovo(kImportacao);
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::AJUSTAR_GRIDMEDICAMENTO()
{
    GRIDMEDICAMENTO->montarDeNovo(kMedicamento);
}

// Sets the headings, then reads and adds the rows. Each step runs under its own tag and name, so
// the two can be told apart when one fails.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::CARREGAR_GRIDIMPORTACAO()
{
    guardar(QStringLiteral("T-0704-00010"), QStringLiteral("AJUSTAR_GRIDIMPORTACAO"),
            [this] { AJUSTAR_GRIDIMPORTACAO(); });
    guardar(QStringLiteral("T-0704-00011"), QStringLiteral("CARREGAR_GRIDIMPORTACAO"), [this] {
        if (!VNRXML_)
            return;
        // An item whose product has no register row has no code to match: its
        // declarations are found by its item number alone.
        const QString codigo = codigoProduto_.value_or(QUALQUER_PRODUTO.toString());
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        // With no product code and item number 3, the search uses 999999 and 3: any product, item
        // 3 only. Without an item number as well, it takes all the declarations of the XML.
        const db::Resultado r = lerImportacoesXml(c, *VNRXML_, codigo, itemNota_);
        c.fechar();
        std::vector<QStringList> linhas;
        linhas.reserve(static_cast<size_t>(r.linhas()));
        // Twelve values per row, in the order of kImportacao. Position 4, under cDesemb, is blank
        // and is also absent from the list of columns widened below.
        for (const db::Linha &l : r)
            linhas.push_back({l.texto(u"nDI"), ui::formato::data(l.campo(u"dDI")), l.texto(u"xLocDesemb"),
                              l.texto(u"UFDesemb"), QString(), l.texto(u"cExportador"), l.texto(u"nAdicao"),
                              l.texto(u"nSeqAdic"), l.texto(u"cFabricante"),
                              ui::formato::numero(l.campo(u"vDescDI")), l.texto(u"xPed"), l.texto(u"nItemPed")});
        GRIDIMPORTA->adicionarLinhas(linhas);
        // The widths were set for the old grid's font: dates and codes show whole.
        GRIDIMPORTA->alargarAoConteudo({0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11});
    });
}

// Works like the import grid, headings first and rows second, but the search takes only the XML
// number. The lots of all its items are listed, and the ITEM column tells them apart.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::CARREGAR_GRIDMEDICAMENTO()
{
    guardar(QStringLiteral("T-0704-00012"), QStringLiteral("AJUSTAR_GRIDMEDICAMENTO"),
            [this] { AJUSTAR_GRIDMEDICAMENTO(); });
    guardar(QStringLiteral("T-0704-00013"), QStringLiteral("CARREGAR_GRIDMEDICAMENTO"), [this] {
        if (!VNRXML_)
            return;
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        const db::Resultado r = lerMedicamentosXml(c, *VNRXML_);
        c.fechar();
        std::vector<QStringList> linhas;
        linhas.reserve(static_cast<size_t>(r.linhas()));
        // Six values in the order of kMedicamento; dates and numbers pass through the grid
        // formatters, the other two are plain text.
        for (const db::Linha &l : r)
            linhas.push_back({l.texto(u"ITEM"), l.texto(u"nLote"), ui::formato::numero(l.campo(u"qLote")),
                              ui::formato::data(l.campo(u"dFab")), ui::formato::data(l.campo(u"dVal")),
                              ui::formato::numero(l.campo(u"vMPC"))});
        GRIDMEDICAMENTO->adicionarLinhas(linhas);
        GRIDMEDICAMENTO->alargarAoConteudo({0, 1, 2, 3, 4, 5});
    });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_BOTOES()
{
    // Repeats the constructor's hide, so the button stays hidden each time the screen is
    // refreshed.
    BTCONFIRMAR->hide();
}

// Returns the screen to a fully closed state: the tab sets, their tabs and the frames listed for
// each. MOSTRAR_OBJETOS can then work by opening alone, and nothing from an earlier item or mode
// stays visible.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::recolher()
{
    TABPRODUTO->hide();
    TABPRODUTO->setTabVisible(aba::DADOS, false);
    for (const char *q : {"FRADADOS", "FRADADOS_MVE", "FRADADOS_NCM"})
        mostrarQuadro(QString::fromLatin1(q), false);
    TABPRODUTO->setTabVisible(aba::TRIBUTOS, false);
    TABTRIBUTOS->hide();
    // The rows of the list double as tab indexes, so the list needs exactly one row per tax tab.
    for (int i = 0; i < int(kQuadrosTributos.size()); ++i) {
        TABTRIBUTOS->setTabVisible(i, false);
        for (const char *q : kQuadrosTributos[size_t(i)])
            mostrarQuadro(QString::fromLatin1(q), false);
    }
    TABPRODUTO->setTabVisible(aba::DETALHES, false);
    TABDETPROD->hide();
    for (int i = 0; i < int(kQuadrosDetalhes.size()); ++i) {
        TABDETPROD->setTabVisible(i, false);
        for (const char *q : kQuadrosDetalhes[size_t(i)])
            mostrarQuadro(QString::fromLatin1(q), false);
    }
}

// Closes everything through recolher and then, in INICIAR mode only, opens the tabs that the
// item's flags allow. In another mode the screen stays closed.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] { MOSTRAR_BOTOES(); });
    recolher();
    if (LBLPROCESSO != ui::modo::INICIAR)
        return;

    TABPRODUTO->show();
    TABPRODUTO->setTabVisible(aba::DADOS, true);
    for (const char *q : {"FRADADOS", "FRADADOS_MVE", "FRADADOS_NCM"})
        mostrarQuadro(QString::fromLatin1(q), true);
    TABPRODUTO->setTabVisible(aba::TRIBUTOS, true);
    TABTRIBUTOS->show();

    if (mOP_ICMS == u"S") {
        guardar(QStringLiteral("T-0704-00009"), QStringLiteral("MOSTRAR_OBJETOS_ICMS"),
                [this] { MOSTRAR_OBJETOS_ICMS(); });
        // ICMS becomes the current tax tab when the item has it; the other taxes only make their
        // tabs available.
        TABTRIBUTOS->setCurrentIndex(aba::ICMS);
    }
    if (mOP_IPI == u"S")
        guardar(QStringLiteral("T-0704-00014"), QStringLiteral("MOSTRAR_OBJETOS_IPI"),
                [this] { MOSTRAR_OBJETOS_IPI(); });
    if (mOP_PIS == u"S")
        guardar(QStringLiteral("T-0704-00015"), QStringLiteral("MOSTRAR_OBJETOS_PIS"),
                [this] { MOSTRAR_OBJETOS_PIS(); });
    if (mOP_COFINS == u"S")
        guardar(QStringLiteral("T-0704-00016"), QStringLiteral("MOSTRAR_OBJETOS_COFINS"),
                [this] { MOSTRAR_OBJETOS_COFINS(); });
    // An item with an import row shows its import taxes on their tab.
    if (mIMPORTACAO == u"S") {
        TABTRIBUTOS->setTabVisible(aba::IMPORTACAO, true);
        mostrarQuadro(u"FRAIMPOSTO_IMPORTACAO", true);
    }
    if (mISSQN == u"S")
        TABTRIBUTOS->setTabVisible(aba::ISSQN, true);

    TABPRODUTO->setTabVisible(aba::DETALHES, true);
    TABDETPROD->show();
    TABDETPROD->setTabVisible(aba::ADICIONAIS, true);
    mostrarQuadro(u"FRADADOSADICIONAIS", true);
    TABDETPROD->setCurrentIndex(aba::ADICIONAIS);
    if (mIMPORTACAO == u"S") {
        TABDETPROD->setTabVisible(aba::IMPORTA, true);
        // The frames come from the same row that recolher hides, so a frame added to that row is
        // handled in both places.
        for (const char *q : kQuadrosDetalhes[aba::IMPORTA])
            mostrarQuadro(QString::fromLatin1(q), true);
    }
    if (mRASTRO == u"S") {
        TABDETPROD->setTabVisible(aba::RASTRO, true);
        mostrarQuadro(u"FRARASTRO", true);
    }
    // NAO means that the product has no specific data and leaves the tab closed. A, C and M choose
    // the weapon, fuel and medicine frames: M shows FRAESPECIFICO_MEDICAMENTO with its lot frame.
    // Another value opens the tab without any of these frames.
    if (mENFAMCV != u"NAO") {
        TABDETPROD->setTabVisible(aba::ESPECIFICO, true);
        std::vector<const char *> especificos;
        if (mENFAMCV == u"A")
            especificos = {"FRAESPECIFICO_ARMA", "FRAESPECIFICO_ARMA_INCLUIR"};
        else if (mENFAMCV == u"C")
            especificos = {"FRAESPECIFICO_COMBUSTIVEL", "FRAESPECIFICO_COMBUSTIVEL_ANP",
                           "FRAESPECIFICO_COMBUSTIVEL_CIDE"};
        else if (mENFAMCV == u"M")
            especificos = {"FRAESPECIFICO_MEDICAMENTO", "FRAESPECIFICO_MEDICAMENTO_INCLUIR"};
        for (const char *q : especificos)
            mostrarQuadro(QString::fromLatin1(q), true);
    }
    // Done last, because showing and hiding tabs can move the current one; the screen thus opens
    // on the product data.
    TABPRODUTO->setCurrentIndex(aba::DADOS);
}

// Hides every frame and pair of the tax before showing those chosen for this code, so the result
// depends on the present item and not on what the previous one left visible. Reversing the two
// steps would hide what had just been shown.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::aplicarCst(cst::Tributo tributo, const QString &codigo,
                                                     const cst::Contexto &contexto)
{
    for (const QString &q : cst::quadrosDoTributo(tributo))
        mostrarQuadro(q, false);
    for (const QString &p : cst::paresDoTributo(tributo))
        mostrarPar(p, false);
    const cst::Visiveis v = cst::visiveis(tributo, codigo, contexto);
    for (const QString &q : v.quadros)
        mostrarQuadro(q, true);
    for (const QString &p : v.pares)
        mostrarPar(p, true);
}

// Takes its input from label texts and the mFCP flag, so the item must be loaded first. The CST
// code selects the fields, helped by a context of three facts: whether FCP applies, the name of
// the CST, and whether a reason for the tax relief is filled in.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_ICMS()
{
    TABTRIBUTOS->setTabVisible(aba::ICMS, true);
    mostrarQuadro(u"FRACST_ICMS", true);
    // Starts hidden; aplicarCst shows it again when the CST includes it.
    mostrarQuadro(u"FRAICMSST", false);
    const cst::Contexto contexto{mFCP == u"S", rotulo(u"LBLNOME_CSTICMS")->text(),
                                 !rotulo(u"LBLMOTIVO_DesonICMS")->text().isEmpty()};
    aplicarCst(cst::Tributo::ICMS, rotulo(u"LBLCST_ICMS")->text(), contexto);
    quadro(u"FRAICMS")->setEnabled(true);
}

// The two calculation frames are hidden first, so that only a choice made by the CST code brings
// one back. IPI needs no context and passes an empty one, as do PIS and COFINS.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_IPI()
{
    TABTRIBUTOS->setTabVisible(aba::IPI, true);
    mostrarQuadro(u"FRACST_IPI", true);
    mostrarQuadro(u"FRAIPI_PERCENTUAL", false);
    mostrarQuadro(u"FRAIPI_VALOR", false);
    aplicarCst(cst::Tributo::IPI, rotulo(u"LBLCST_IPI")->text(), {});
}

// The CST label must be filled before this runs, as its text is the code looked up. FRAPISST stays
// hidden unless that code brings it in.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_PIS()
{
    TABTRIBUTOS->setTabVisible(aba::PIS, true);
    mostrarQuadro(u"FRACST_PIS", true);
    mostrarQuadro(u"FRAPISST", false);
    aplicarCst(cst::Tributo::PIS, rotulo(u"LBLCST_PIS")->text(), {});
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_COFINS()
{
    TABTRIBUTOS->setTabVisible(aba::COFINS, true);
    mostrarQuadro(u"FRACST_COFINS", true);
    mostrarQuadro(u"FRACOFINSST", false);
    aplicarCst(cst::Tributo::COFINS, rotulo(u"LBLCST_COFINS")->text(), {});
}

} // namespace arv::fiscal
