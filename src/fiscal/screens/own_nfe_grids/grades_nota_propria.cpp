/*
 * Fills the input, labour and fiscal-book grids of an own NF-e view and stacks the first two in
 * one frame. A load first lays the grid out afresh, then asks the view for its fiscal number and
 * stops with no rows if there is none; both steps run through the view's guard. Input and labour
 * rows become text at once, through cell tables that follow the heading order, while fiscal-book
 * rows stay in a shared result and are formatted on demand. The grids hold references to the view
 * and the note, so both must outlive them.
 */
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"

#include "core/db/conexao.h"
#include "core/db/leitura.h"
#include "core/ui/formato_grade.h"
#include "core/ui/tela.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria_dados.h"
#include "fiscal/screens/own_nfe_grids/nota_na_vista.h"

#include <QVBoxLayout>

#include <array>
#include <iterator>
#include <memory>
#include <vector>

namespace arv::fiscal {

namespace {

using Alinhamento = ui::Grade::Alinhamento;
using Mascara = ui::formato::Mascara;
constexpr Alinhamento C = Alinhamento::CentroCentro;
constexpr Alinhamento E = Alinhamento::EsquerdaCentro;

const QString kArventis = QStringLiteral("ARVENTIS");

// The NF-e item layout the input and labour grids share; column 0 names the
// input or the labour item.
std::array<ui::Grade::Cabecalho, 43> layoutItens(QStringView coluna0)
{
    // Position is the only link between a heading and its cell: entry n here sits above entry n of
    // kInsumo and of kMaoDeObra. A column added, moved or removed here needs the same change in
    // both tables and in the three array sizes.
    return {{
        {coluna0, 900, C},         {u"CODIGO", 900, E},       {u"NOME DO PRODUTO", 3500, E},
        {u"PN CLIENTE", 2500, E},  {u"QTDE", 900, C},         {u"uCOM", 900, C},
        {u"QTDE_TRIB", 1400, C},   {u"uTRIB", 900, C},        {u"NCM", 1800, C},
        {u"VL.UNITARIO", 1800, C}, {u"VL.UNITRIB", 1800, C},  {u"VL.TOTAL", 1800, C},
        {u"INFO ADICIONAL", 6000, C}, {u"CODPROD", 1000, C},  {u"VL.FRETE", 1800, C},
        {u"VL.SEGURO", 1800, C},   {u"VL.DESC", 1800, C},     {u"VL.OUTROS", 1800, C},
        {u"EXTIPI", 800, C},       {u"CEST", 1000, C},        {u"GENERO", 1000, C},
        {u"Titem", 700, C},        {u"Origem", 700, C},       {u"ICMS", 800, C},
        {u"VL.BC.ICMS", 1800, C},  {u"pICMS", 1800, C},       {u"VL.ICMS", 1800, C},
        {u"IPI", 1800, C},         {u"VL.BC.IPI", 1800, C},   {u"pIPI", 1800, C},
        {u"VL.IPI", 1800, C},      {u"PIS", 1800, C},         {u"VL.BC.PIS", 1800, C},
        {u"pPIS", 1800, C},        {u"VL.PIS", 1800, C},      {u"COFINS", 1800, C},
        {u"VL.BC.COFINS", 1800, C}, {u"pCOFINS", 1800, C},    {u"VL.COFINS", 1800, C},
        {u"CFOP", 800, C},         {u"cEan", 1000, C},        {u"cEanTrib", 1000, C},
        {u"VL.Tot NF", 1800, C},
    }};
}

// A cell of a row: a column of the result with its mask, or a fixed text.
struct Celula {
    // A null campo means the cell does not come from the result: fixo is written as it stands and
    // mascara is not applied.
    const char16_t *campo;
    Mascara mascara = Mascara::Nenhuma;
    const char16_t *fixo = nullptr;
};

// Short names keep the cell tables readable. Quantities take Q, unit prices D4, and amounts and
// tax rates D2.
constexpr Mascara N = Mascara::Nenhuma;
constexpr Mascara Q = Mascara::Numero;
constexpr Mascara D2 = Mascara::DuasCasas;
constexpr Mascara D4 = Mascara::QuatroCasas;

// Cells are matched to layoutItens by position: entry 9, vUnCom with four decimals, falls under
// heading 9, VL.UNITARIO. The names must be ones that lerInsumosNota selects.
const std::array<Celula, 43> kInsumo{{
    {u"NR_INS"}, {u"CODIGO"}, {u"xProd"}, {u"PN_CLIENTE"}, {u"qCom", Q}, {u"uCOM"}, {u"qTrib", Q}, {u"uTRIB"},
    {u"NCM"}, {u"vUnCom", D4}, {u"vUnTrib", D4}, {u"vProd", D2}, {u"infAdProd"}, {u"CODPROD"}, {u"vFRETE", D2},
    {u"vSeguro", D2}, {u"vDESC", D2}, {u"vOUTROS", D2}, {u"EXTIPI"}, {u"CEST"}, {u"GENERO"}, {u"TITEN"},
    {u"ORIG"}, {u"IDcstICMS"}, {u"vBC_ICMS", D2}, {u"pICMS", D2}, {u"vICMS", D2}, {u"IDcstIPI"},
    {u"VBC_IPI", D2}, {u"pIPI", D2}, {u"vIPI", D2}, {u"IDcstPIS"}, {u"vBC_PIS", D2}, {u"pPIS", D2},
    {u"vPis", D2}, {u"IDcstCofins"}, {u"vBC_COFINS", D2}, {u"pcofins", D2}, {u"vCOFINS", D2}, {u"CFOP"},
    {u"cEan"}, {u"cEanTrib"}, {u"vNF", D2},
}};

// A labour row has no taxable quantity, unit or price of its own: the commercial
// ones stand for them. It carries no freight, insurance or other costs, and is
// billed with origin "0", ICMS "1" and the industrialisation CFOP.
const std::array<Celula, 43> kMaoDeObra{{
    {u"NR_IMO"}, {u"CODIGO"}, {u"NOME_PRODUTO"}, {u"PN_CLIENTE"}, {u"qCom", Q}, {u"uCOM"}, {u"qCom", Q},
    {u"uCOM"}, {u"NCM"}, {u"vUnCom", D4}, {u"vUnCom", D4}, {u"vTotProd", D2}, {u"infAdProd"}, {u"CODPROD"},
    {nullptr, N, u"0,00"}, {nullptr, N, u"0,00"}, {u"vTotDesc", D2}, {nullptr, N, u"0,00"}, {u"EXTIPI"},
    {u"CEST"}, {u"GENERO"}, {u"TITEN"}, {nullptr, N, u"0"}, {nullptr, N, u"1"}, {u"vTotBC_ICMS", D2},
    {u"pICMS", D2}, {u"vTotICMS", D2}, {u"IDcstIPI"}, {u"vTotBC_IPI", D2}, {u"pIPI", D2}, {u"vTotIPI", D2},
    {u"IDcstPIS"}, {u"vTotBC_PIS", D2}, {u"pPIS", D2}, {u"vTotPIS", D2}, {u"IDcstCofins"},
    {u"vTotBC_COFINS", D2}, {u"pCOFINS", D2}, {u"vTotCOFINS", D2}, {nullptr, N, u"5.124"}, {u"cEan"},
    {u"cEanTrib"}, {u"vTotNF", D2},
}};

// Every row is turned into text here, in table order, so the grid needs nothing from the result
// afterwards. An empty result gives an empty vector.
std::vector<QStringList> celulasDe(const db::Resultado &r, const std::array<Celula, 43> &celulas)
{
    std::vector<QStringList> saida;
    saida.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QStringList t;
        t.reserve(int(celulas.size()));
        for (const Celula &c : celulas)
            t << (c.campo ? ui::formato::comMascara(l.campo(c.campo), c.mascara) : QString::fromUtf16(c.fixo));
        saida.push_back(std::move(t));
    }
    return saida;
}

// These 19 headings must stay in the order in which ColunasLivro::celulas writes its cells, and
// their number must equal kCelulas.
const ui::Grade::Cabecalho kLivroFiscal[] = {
    {u"Item", 1000, C},      {u"IDpRNF", 1000, E},     {u"CFOP", 1000, E},      {u"COD ITEM", 1800, E},
    {u"NOME DO PRODUTO", 5000, E}, {u"VL CONTABIL", 1500, C}, {u"VL BC ICMS", 1500, C}, {u"ALIQ ICMS", 1000, E},
    {u"VL ICMS", 1500, E},   {u"BC IPI", 1500, E},     {u"ALIQ IPI", 1000, C},  {u"VL IPI", 1500, C},
    {u"cINFitem", 2000, C},  {u"BC PIS", 1500, E},     {u"ALIQ PIS", 1000, E},  {u"VL PIS", 1500, E},
    {u"BC COFINS", 1500, E}, {u"ALIQ COFINS", 1500, E}, {u"VL COFINS", 3000, E},
};

// Columns 6 to 11 and 13 to 18: the base and value of each tax by direction, its
// one rate for both.
struct Imposto {
    const char16_t *baseDebito, *baseCredito, *aliquota, *valorDebito, *valorCredito;
};
// The order fixes the grid columns: ICMS fills 6 to 8, IPI 9 to 11, PIS 13 to 15 and COFINS 16 to
// 18. Column 12 lies between the second and third entries, which celulas relies on when it tests
// for k == 2.
const Imposto kImpostos[] = {
    {u"vBC_DEB_ICMS", u"vBC_CRED_ICMS", u"pICMS", u"vDEB_ICMS", u"vCRED_ICMS"},
    {u"vBC_DEB_IPI", u"vBC_CRED_IPI", u"pIPI", u"vDEB_IPI", u"vCRED_IPI"},
    {u"vBC_DEB_PIS", u"vBC_CRED_PIS", u"pPIS", u"vDEB_PIS", u"vCRED_PIS"},
    {u"vBC_DEB_COFINS", u"vBC_CRED_COFINS", u"pCOFINS", u"vDEB_COFINS", u"vCRED_COFINS"},
};

// The fiscal book's columns of a debit or a credit note, found once for the
// whole result.
class ColunasLivro {
public:
    // Six leading cells, three for each of the four taxes and one for the item information: 6 + 4
    // × 3 + 1 = 19.
    static constexpr int kCelulas = 19;
    ColunasLivro(const db::Resultado &r, bool debito)
    {
        // Names are resolved to indices once, so that formatting a row needs no lookup by name.
        // The indices hold only for the result passed in.
        const db::Colunas nomes(r.colunas());
        nome_ = nomes.indiceExigido(u"NOME_PRODUTO");
        id_ = nomes.indiceExigido(u"IDpRnf");
        cfop_ = nomes.indiceExigido(u"CFOP_E");
        item_ = nomes.indiceExigido(u"COD_ITEM");
        contabil_ = nomes.indiceExigido(u"vCONTABIL");
        informacao_ = nomes.indiceExigido(u"COD_INF_ITEM");
        for (size_t i = 0; i < std::size(kImpostos); ++i) {
            const Imposto &p = kImpostos[i];
            // Stored in display order: base, rate, value. The direction picks the base and value
            // columns; the rate column is the same for both.
            impostos_[i] = {nomes.indiceExigido(debito ? p.baseDebito : p.baseCredito), nomes.indiceExigido(p.aliquota),
                            nomes.indiceExigido(debito ? p.valorDebito : p.valorCredito)};
        }
    }
    // Row i of the grid, numbered from 1.
    QStringList celulas(const db::Linha &l, int i) const
    {
        // The product is reached through left joins, so its name is null when no product matches.
        // The row is still listed, with a fixed text in place of the name.
        const db::Campo &nome = l.campo(nome_);
        QStringList t;
        t.reserve(kCelulas);
        t << QString::number(i + 1) << l.campo(id_).value_or(QString()) << l.campo(cfop_).value_or(QString())
          << l.campo(item_).value_or(QString()) << (nome ? *nome : QStringLiteral("NÃO LOCALIZADO "))
          << ui::formato::duasCasas(l.campo(contabil_));
        for (size_t k = 0; k < std::size(kImpostos); ++k) {
            // The item information goes in before the third tax, PIS, which puts it in column 12,
            // under cINFitem.
            if (k == 2)
                t << l.campo(informacao_).value_or(QString());
            for (const int c : impostos_[k])
                t << ui::formato::duasCasas(l.campo(c));
        }
        return t;
    }

private:
    int nome_, id_, cfop_, item_, contabil_, informacao_;
    std::array<std::array<int, 3>, std::size(kImpostos)> impostos_;
};

} // namespace

GradeInsumos::GradeInsumos(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : ui::Grade(pai), vista_(vista), nota_(nota)
{
    setObjectName(QStringLiteral("GRIDINSUMO"));
    fixarPrimeiraColuna();
}

void GradeInsumos::AJUSTAR_GRIDINSUMO()
{
    montarDeNovo(layoutItens(u"NR_INS"));
}

// Returns 0 when the view has no document or the document has no inputs, since escritas is set
// only after the rows are added.
int GradeInsumos::CARREGAR_GRIDPEDIDO_INSUMO()
{
    int escritas = 0;
    // The layout is a guarded step of its own and comes first, so a view without a document still
    // gets its headings.
    vista_.guardar(QStringLiteral("Y243064"), QStringLiteral("AJUSTAR_GRIDINSUMO"), [this] { AJUSTAR_GRIDINSUMO(); });
    vista_.guardar(QStringLiteral("Y243065"), QStringLiteral("CARREGAR_GRIDPEDIDO_INSUMO "), [&] {
        const std::optional<qint32> nr = nota_.numeroFiscal();
        if (!nr)
            return;
        // Opened only once there is a number to search for, and closed before the rows are
        // formatted, as celulasDe works on the result alone.
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        const db::Resultado r = lerInsumosNota(c, *nr);
        c.fechar();
        adicionarLinhas(celulasDe(r, kInsumo));
        escritas = r.linhas();
    });
    return escritas;
}

GradeMaoDeObra::GradeMaoDeObra(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : ui::Grade(pai), vista_(vista), nota_(nota)
{
    setObjectName(QStringLiteral("GRIDMAODEOBRA"));
    fixarPrimeiraColuna();
}

void GradeMaoDeObra::AJUSTAR_GRIDMAODEOBRA()
{
    montarDeNovo(layoutItens(u"NR_IMO"));
}

// Follows the same steps as the input grid's load, with its own query and cell table, and likewise
// returns 0 without a document.
int GradeMaoDeObra::CARREGAR_GRIDMAODEOBRA()
{
    int escritas = 0;
    // The labour grid's procedures are counted under the input grid's tags and name.
    vista_.guardar(QStringLiteral("Y243064"), QStringLiteral("AJUSTAR_GRIDMAODEOBRA"),
                   [this] { AJUSTAR_GRIDMAODEOBRA(); });
    vista_.guardar(QStringLiteral("Y243065"), QStringLiteral("CARREGAR_GRIDPEDIDO_INSUMO "), [&] {
        const std::optional<qint32> nr = nota_.numeroFiscal();
        if (!nr)
            return;
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        const db::Resultado r = lerMaoDeObraNota(c, *nr);
        c.fechar();
        adicionarLinhas(celulasDe(r, kMaoDeObra));
        escritas = r.linhas();
    });
    return escritas;
}

QuadroIndustria::QuadroIndustria(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : QGroupBox(QStringLiteral("MAO DE OBRA / INSUMOS"), pai),
      GRIDMAODEOBRA(new GradeMaoDeObra(vista, nota, this)),
      GRIDINSUMO(new GradeInsumos(vista, nota, this))
{
    setObjectName(QStringLiteral("FRAINDUSTRIA"));
    // The labour rows are few: their grid keeps room for a handful above the inputs'.
    GRIDMAODEOBRA->setMinimumHeight(130);
    auto *v = new QVBoxLayout(this);
    // Spare height is shared 1 to 2, so the input grid grows twice as fast as the labour grid when
    // the frame is enlarged.
    v->addWidget(GRIDMAODEOBRA, 1);
    v->addWidget(GRIDINSUMO, 2);
}

void QuadroIndustria::carregar()
{
    // Both row counts are dropped here; a caller that needs them must call the grids' own load
    // methods.
    GRIDMAODEOBRA->CARREGAR_GRIDMAODEOBRA();
    GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO();
}

GradeLivroFiscal::GradeLivroFiscal(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : ui::Grade(pai), vista_(vista), nota_(nota)
{
    setObjectName(QStringLiteral("GRIDRELNOTA_ARQSF"));
    fixarPrimeiraColuna();
}

void GradeLivroFiscal::AJUSTAR_GRIDFISCAL()
{
    montarDeNovo(kLivroFiscal);
}

// Returns the rows made available to the grid, which may not have been formatted yet.
int GradeLivroFiscal::CARREGAR_GRIDFISCAL_ARQSF()
{
    int escritas = 0;
    vista_.guardar(QStringLiteral("T-0759-00069"), QStringLiteral("AJUSTAR_GRIDFISCAL"),
                   [this] { AJUSTAR_GRIDFISCAL(); });
    vista_.guardar(QStringLiteral("T-0759-00070"), QStringLiteral("CARREGAR_GRIDFISCAL_ARQSF"), [&] {
        // Without a document the grid lists nothing, never every document's lines.
        const std::optional<qint32> nr = nota_.numeroFiscal();
        if (!nr)
            return;
        // Any type other than "1", an empty one included, reads the credit columns. The choice is
        // fixed at this load; if the view's document changes, the grid must be loaded again.
        const bool debito = nota_.tipoNota() == u"1";
        // Shared because the row function below outlives this block: it holds both the result and
        // the column indices for as long as the grid may ask for rows.
        auto r = std::make_shared<const db::Resultado>(lerLivroFiscalNota(*nr));
        const int n = r->linhas();
        // Leaves before the columns are resolved, so an empty result is not checked for missing
        // ones.
        if (n == 0)
            return;
        // A row's cells are formatted when the grid first reads them; a missing
        // column is told here, at the load.
        auto colunas = std::make_shared<const ColunasLivro>(*r, debito);
        // The index is zero-based: row 0 reads the first line of the result and shows 1 in the
        // Item column.
        adicionarLinhas(db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
            n, ColunasLivro::kCelulas, [r, colunas](int i) { return colunas->celulas((*r)[i], i); })));
        // Reached only with at least one row; the early returns above leave the enabled state
        // alone.
        setEnabled(true);
        escritas = n;
    });
    return escritas;
}

} // namespace arv::fiscal
