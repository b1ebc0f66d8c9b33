#include "fiscal/screens/document_view/lista_comercio.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include <vector>

namespace arv::fiscal {

namespace {

using A = ui::Grade::Alinhamento;

constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"ITEM", 900, A::CentroCentro},
    {u"IDpVDA", 900, A::EsquerdaCentro},
    {u"CODPROD", 900, A::EsquerdaCentro},
    {u"NOME DO PRODUTO", 3500, A::EsquerdaCentro},
    {u"PN CLIENTE", 1400, A::EsquerdaCentro},
    {u"NR VDA", 1200, A::CentroCentro},
    {u"SERIE PECA", 1200, A::CentroCentro},
    {u"CTRLE INTERNO", 1400, A::CentroCentro},
};

// The protocol's fiscal documents (and their party), which no cell shows, are not
// joined: a protocol billed on two documents would list every pair twice.
const QString kSelecao = QStringLiteral(
    "SELECT C.ITEM, A.IDPROD, C.CODPROD, P.NOME_PRODUTO, C.PN_CLIENTE, C.nVDA, A.SERIE_PECA, A.CTRL_INTERNO "
    "FROM fiscal_lfrelestqvda AS A "
    "JOIN DEREC_RMX_RELDADOS AS C ON C.nVDA = A.nVDA "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
    "WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, C.NR_RELDADOS, A.ARV_ID");

const char16_t *const kCampos[] = {u"ITEM",       u"IDPROD", u"CODPROD",    u"NOME_PRODUTO",
                                   u"PN_CLIENTE", u"nVDA",   u"SERIE_PECA", u"CTRL_INTERNO"};

} // namespace

void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Grade &grade)
{
    grade.montarDeNovo(kColunas);
}

db::Resultado lerItensDoProtocolo(ui::Grade &grade, const QString &consulta, qint32 rmx)
{
    db::Resultado r;
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        r = c.consultar(consulta, {rmx});
    }
    if (r.vazio())
        ui::MSG(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"), QString(), &grade);
    return r;
}

int CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Grade &grade, qint32 rmx)
{
    AJUSTAR_GRIDRELDADOS_COMERCIO(grade);
    return preencherListaComercio(grade, rmx);
}

int preencherListaComercio(ui::Grade &grade, qint32 rmx)
{
    const db::Resultado r = lerItensDoProtocolo(grade, kSelecao, rmx);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QStringList celulas;
        for (const char16_t *campo : kCampos)
            celulas << l.texto(QStringView(campo));
        linhas.push_back(celulas);
    }
    grade.adicionarLinhas(linhas);
    // The fill ends on the last pair, in the last column the layout moved to,
    // with the first columns still in view.
    grade.definirLinhaAtual(static_cast<int>(linhas.size()));
    grade.definirColunaAtualSemRolar(grade.colunas() - 1);
    return static_cast<int>(linhas.size());
}

} // namespace arv::fiscal
