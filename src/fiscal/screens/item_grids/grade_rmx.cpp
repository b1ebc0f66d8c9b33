#include "fiscal/screens/item_grids/grade_rmx.h"

#include "core/db/leitura.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/item_grids/celulas_nota.h"
#include "fiscal/screens/item_grids/grade_nota.h"

#include <memory>
#include <vector>

namespace arv::fiscal {

namespace {

using A = ui::Grade::Alinhamento;
using C = ColunaRmx;
using celulas::Fonte;
using F = celulas::Forma;

// Column 0 sets no alignment of its own: it keeps the one it had.
struct Def {
    int coluna;
    const char16_t *titulo;
    int largura;
    std::optional<A> alinhamento;
    Fonte fonte;
};

constexpr auto E = A::EsquerdaCentro;
constexpr auto M = A::CentroCentro;
constexpr F T = F::Texto;

constexpr Def kColunas[] = {
    {C::ITEM, u"ITEM", 600, {}, {C::ITEM, u"ITEM", T}},
    {C::SubItem, u"SubItem", 1000, M, {C::SubItem, u"SUBITEM", T}},
    {C::CODIGO, u"CODIGO", 900, E, {C::CODIGO, u"CODIGO", T}},
    {C::NOME_DO_PRODUTO, u"NOME DO PRODUTO", 3500, E, {C::NOME_DO_PRODUTO, u"NOME_PRODUTO", T}},
    {C::PN_CLIENTE, u"PN CLIENTE", 1400, E, {C::PN_CLIENTE, u"PN_CLIENTE", T}},
    {C::CODPROD, u"CODPROD", 900, M, {C::CODPROD, u"CODPROD", T}},
    {C::IDpRNF, u"IDpRNF", 1000, E, {C::IDpRNF, u"IDpRNF", T}},
    {C::OSADECLI, u"OSADECLI", 1200, E, {C::OSADECLI, u"OS_ADECLI", T}},
    {C::SERIE, u"SERIE", 1500, E, {C::SERIE, u"SERIE_PECA", T}},
    {C::CTRLI, u"CTRLI", 800, M, {C::CTRLI, u"CTRL_INTERNO", T}},
    {C::SERIAL_CLIENTE, u"SERIAL CLIENTE", 2500, M, {C::SERIAL_CLIENTE, u"SERIAL_CLIENTE", T}},
    {C::OSUTIL, u"OSUTIL", 1000, E, {C::OSUTIL, u"OS_UTIL", T}},
    {C::CTRLI_UTIL, u"CTRLI UTIL", 1100, E, {C::CTRLI_UTIL, u"CTRL_INTERNO_UTIL", T}},
    {C::SIT_ITEM, u"SIT ITEM", 1500, E, {C::SIT_ITEM, u"SIT_ITEM", T}},
    {C::NFE, u"NFE", 1200, E, {C::NFE, u"NR_NFE", T}},
    {C::DT_NFE, u"DT.NFE", 1200, E, {C::DT_NFE, u"DT_NFE", F::Data}},
    {C::VL_NFE, u"VL.NFE", 1500, E, {C::VL_NFE, u"vNFE", F::DuasCasas}},
    {C::CCSP, u"CCSP", 900, E, {C::CCSP, u"CCSP", T}},
    {C::SPS, u"SPS", 10000, E, {C::SPS, u"STATUS", T}},
};

// The protocol's items with the product, the unit's service order, the order
// named by OS_UTIL and the status text. Nothing that can match a protocol twice
// (its fiscal documents and their party, which no cell shows) is joined, so each
// item comes once; the shipping item's own CODPROD comes first and is the one read.
const QString kSelecao = QStringLiteral(
    "SELECT C.RMX, C.ITEM, C.SUBITEM, C.NR_NFE, C.DT_NFE, C.vNFE, C.IDpRNF, C.OS_ADECLI, C.OS_UTIL, C.OS_SIS, "
    "C.CODPROD, C.PN_CLIENTE, C.QTDE, C.SIT_ITEM, "
    "A.NR_OS, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, "
    "U.CTRL_INTERNO AS CTRL_INTERNO_UTIL, P.CODIGO, P.NOME_PRODUTO, Z.STATUS "
    "FROM DEREC_RMX_RELDADOS AS C "
    "LEFT JOIN OS AS A ON A.NR_OS = C.OS_ADECLI "
    "LEFT JOIN OS AS U ON U.NR_OS = C.OS_UTIL "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
    "LEFT JOIN ztr_status AS Z ON Z.SPS = C.SPS "
    "WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, C.NR_RELDADOS");

} // namespace

void MONTAR_GRID_RMX(ui::Grade &grade)
{
    std::vector<ColunaLayoutNota> colunas;
    colunas.reserve(std::size(kColunas));
    for (const Def &d : kColunas)
        colunas.push_back({d.coluna, QString::fromUtf16(d.titulo), d.largura, d.alinhamento});
    montarColunas(grade, colunas);
}

db::Consulta consultaGridRmx(qint32 rmx)
{
    return db::Consulta(kSelecao, {rmx});
}

int CARREGAR_GRID_RMX(ui::Grade &grade, qint32 rmx)
{
    MONTAR_GRID_RMX(grade);
    auto r = std::make_shared<const db::Resultado>(db::lerEm(QStringLiteral("ARVENTIS"), consultaGridRmx(rmx)));
    if (r->vazio()) {
        ui::MSG(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"), QString(), &grade);
        return 0;
    }
    std::vector<Fonte> fontes;
    fontes.reserve(std::size(kColunas));
    for (const Def &d : kColunas)
        fontes.push_back(d.fonte);
    const int linhas = r->linhas();
    grade.adicionarLinhas(celulas::linhas(std::move(r), fontes, grade.colunas()));
    // The fill ends on the last item, in the last column the layout moved to,
    // with the first columns still in view.
    grade.definirLinhaAtual(linhas);
    grade.definirColunaAtualSemRolar(grade.colunas() - 1);
    return linhas;
}

} // namespace arv::fiscal
