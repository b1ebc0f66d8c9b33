/*
 * Fills a grid with the items of one protocol, in a layout chosen by the protocol's type.
 * carregarListaRmx makes the choice and runs the layout first and the fill second, each through
 * the caller's guard under its own name. The service fill sets no headings itself, so whoever
 * calls it directly must have laid out the grid beforehand, as
 * CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO does.
 */
#include "fiscal/screens/view_grids/lista_servico.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/lista_comercio.h"

#include <vector>

namespace arv::fiscal {

namespace {

using A = ui::Grade::Alinhamento;

// These 17 columns and the cells pushed in preencherListaServico match by position, so a column
// added or moved here needs the same change there.
constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"ITEM", 900, A::CentroCentro},
    {u"SUBITEM", 900, A::EsquerdaCentro},
    {u"CODPROD", 900, A::EsquerdaCentro},
    {u"NOME DO PRODUTO", 5000, A::EsquerdaCentro},
    {u"PN CLIENTE", 2500, A::EsquerdaCentro},
    {u"OSADECLI", 1200, A::CentroCentro},
    {u"CTRLI ADECLI", 1400, A::CentroCentro},
    {u"SERIE ADECLI", 1500, A::CentroCentro},
    {u"OS-UTIL", 1200, A::CentroCentro},
    {u"CTRLI UTIL", 1800, A::CentroCentro},
    {u"SERIE UTIL", 1800, A::CentroCentro},
    {u"NR NFE", 800, A::CentroCentro},
    {u"DATA NFE", 1500, A::EsquerdaCentro},
    {u"VALOR NFE", 1500, A::EsquerdaCentro},
    {u"IDpRNF", 800, A::CentroCentro},
    {u"RMR", 800, A::CentroCentro},
    {u"SITUACAO ITEM", 1800, A::CentroCentro},
};

// The protocol's fiscal documents show in no cell and are not joined: a
// protocol billed on two documents would list every item twice.
const QString kItens = QStringLiteral(
    "SELECT C.ITEM, C.SUBITEM, C.CODPROD, P.NOME_PRODUTO, C.PN_CLIENTE, C.OS_ADECLI, A.CTRL_INTERNO, "
    "A.SERIE_PECA, C.OS_UTIL, C.NR_NFE, C.DT_NFE, C.vNFE, C.IDpRNF, C.SIT_ITEM "
    "FROM DEREC_RMX_RELDADOS AS C "
    "LEFT JOIN OS AS A ON A.NR_OS = C.OS_ADECLI "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
    "WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, C.NR_RELDADOS");

} // namespace

void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Grade &grade)
{
    grade.montarDeNovo(kColunas);
}

int CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(ui::Grade &grade, qint32 rmx)
{
    AJUSTAR_GRIDRELDADOS_SERVICO(grade);
    return preencherListaServico(grade, rmx);
}

int preencherListaServico(ui::Grade &grade, qint32 rmx, OrdemServicoNaLista os, QStringView tipo)
{
    bool ok = false;
    const int n = tipo.trimmed().toInt(&ok);
    // Decides whether the control number and serial are shown. Unless os asks for all types, type
    // "1" or "6" shows them, while "2", an empty text or one that is no number leaves those cells
    // blank.
    const bool comOrdem = os == OrdemServicoNaLista::TodosOsTipos || (ok && (n == 1 || n == 6));
    const db::Resultado r = lerItensDoProtocolo(grade, kItens, rmx);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        const QString ctrl = comOrdem ? l.texto(u"CTRL_INTERNO") : QString();
        const QString serie = comOrdem ? l.texto(u"SERIE_PECA") : QString();
        // The empty string holds the place of the RMR column; without it SIT_ITEM would slide
        // under the wrong heading.
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"SUBITEM"), l.texto(u"CODPROD"), l.texto(u"NOME_PRODUTO"),
                          l.texto(u"PN_CLIENTE"), l.texto(u"OS_ADECLI"), ctrl, serie, l.texto(u"OS_UTIL"), ctrl, serie,
                          l.texto(u"NR_NFE"), vista::data(l.campo(u"DT_NFE")), vista::dinheiroOuVazio(l.campo(u"vNFE")),
                          l.texto(u"IDpRNF"), QString(), l.texto(u"SIT_ITEM")});
    }
    // The rows must be in before the current row is moved, because the move goes to the number of
    // the last one: with 12 items, row 12.
    grade.adicionarLinhas(linhas);
    // The fill ends on the last item, in the last column the layout moved to,
    // with the first columns still in view.
    grade.definirLinhaAtual(static_cast<int>(linhas.size()));
    grade.definirColunaAtualSemRolar(grade.colunas() - 1);
    return static_cast<int>(linhas.size());
}

// The type is compared as it stands, untrimmed, so " 1" matches no list. An unlisted type, or a
// missing protocol number, leaves the grid without columns, so nothing of the previous document
// remains. The bodies capture by reference, so guarda has to run them before it returns.
void carregarListaRmx(ui::Grade &grade, QStringView tipo, std::optional<qint32> rmx, const GuardaLista &guarda,
                      OrdemServicoNaLista os)
{
    // Each layout runs under its own name inside its loader's.
    if ((tipo == u"1" || tipo == u"2") && rmx)
        guarda(u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", [&] {
            guarda(u"AJUSTAR_GRIDRELDADOS_SERVICO", [&] { AJUSTAR_GRIDRELDADOS_SERVICO(grade); });
            preencherListaServico(grade, *rmx, os, tipo);
        });
    else if (tipo == u"5" && rmx)
        guarda(u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", [&] {
            guarda(u"AJUSTAR_GRIDRELDADOS_COMERCIO", [&] { AJUSTAR_GRIDRELDADOS_COMERCIO(grade); });
            preencherListaComercio(grade, *rmx);
        });
    else
        grade.montarDeNovo({});
}

} // namespace arv::fiscal
