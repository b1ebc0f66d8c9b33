#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/tela.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria_dados.h"
#include "fiscal/screens/own_nfe_grids/nota_na_vista.h"

#include <QVBoxLayout>

#include <array>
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
    const char16_t *campo;
    Mascara mascara = Mascara::Nenhuma;
    const char16_t *fixo = nullptr;
};

constexpr Mascara N = Mascara::Nenhuma;
constexpr Mascara Q = Mascara::Numero;
constexpr Mascara D2 = Mascara::DuasCasas;
constexpr Mascara D4 = Mascara::QuatroCasas;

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
const Imposto kImpostos[] = {
    {u"vBC_DEB_ICMS", u"vBC_CRED_ICMS", u"pICMS", u"vDEB_ICMS", u"vCRED_ICMS"},
    {u"vBC_DEB_IPI", u"vBC_CRED_IPI", u"pIPI", u"vDEB_IPI", u"vCRED_IPI"},
    {u"vBC_DEB_PIS", u"vBC_CRED_PIS", u"pPIS", u"vDEB_PIS", u"vCRED_PIS"},
    {u"vBC_DEB_COFINS", u"vBC_CRED_COFINS", u"pCOFINS", u"vDEB_COFINS", u"vCRED_COFINS"},
};

} // namespace

GradeInsumos::GradeInsumos(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : ui::Grade(pai), vista_(vista), nota_(nota)
{
    setObjectName(QStringLiteral("GRIDINSUMO"));
}

void GradeInsumos::AJUSTAR_GRIDINSUMO()
{
    montarDeNovo(layoutItens(u"NR_INS"));
}

int GradeInsumos::CARREGAR_GRIDPEDIDO_INSUMO()
{
    int escritas = 0;
    vista_.guardar(QStringLiteral("Y243064"), QStringLiteral("AJUSTAR_GRIDINSUMO"), [this] { AJUSTAR_GRIDINSUMO(); });
    vista_.guardar(QStringLiteral("Y243065"), QStringLiteral("CARREGAR_GRIDPEDIDO_INSUMO "), [&] {
        const std::optional<qint32> nr = nota_.numeroFiscal();
        if (!nr)
            return;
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
}

void GradeMaoDeObra::AJUSTAR_GRIDMAODEOBRA()
{
    montarDeNovo(layoutItens(u"NR_IMO"));
}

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
    v->addWidget(GRIDMAODEOBRA, 1);
    v->addWidget(GRIDINSUMO, 2);
}

void QuadroIndustria::carregar()
{
    GRIDMAODEOBRA->CARREGAR_GRIDMAODEOBRA();
    GRIDINSUMO->CARREGAR_GRIDPEDIDO_INSUMO();
}

GradeLivroFiscal::GradeLivroFiscal(ui::Tela &vista, const NotaNaVista &nota, QWidget *pai)
    : ui::Grade(pai), vista_(vista), nota_(nota)
{
    setObjectName(QStringLiteral("GRIDRELNOTA_ARQSF"));
}

void GradeLivroFiscal::AJUSTAR_GRIDFISCAL()
{
    montarDeNovo(kLivroFiscal);
}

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
        const bool debito = nota_.tipoNota() == u"1";
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        const db::Resultado r = lerLivroFiscalNota(c, *nr);
        c.fechar();
        std::vector<QStringList> saida;
        saida.reserve(static_cast<size_t>(r.linhas()));
        for (const db::Linha &l : r) {
            const db::Campo &nome = l.campo(u"NOME_PRODUTO");
            QStringList t{QString::number(int(saida.size()) + 1), l.texto(u"IDpRnf"), l.texto(u"CFOP_E"),
                          l.texto(u"COD_ITEM"), nome ? *nome : QStringLiteral("NÃO LOCALIZADO "),
                          ui::formato::duasCasas(l.campo(u"vCONTABIL"))};
            for (int i = 0; i < 4; ++i) {
                const Imposto &p = kImpostos[i];
                if (i == 2)
                    t << l.texto(u"COD_INF_ITEM");
                t << ui::formato::duasCasas(l.campo(debito ? p.baseDebito : p.baseCredito))
                  << ui::formato::duasCasas(l.campo(p.aliquota))
                  << ui::formato::duasCasas(l.campo(debito ? p.valorDebito : p.valorCredito));
            }
            saida.push_back(std::move(t));
        }
        adicionarLinhas(saida);
        if (!saida.empty())
            setEnabled(true);
        escritas = r.linhas();
    });
    return escritas;
}

} // namespace arv::fiscal
