/*
 * Loads the purchase request grids: the requests, the items of one request and the workflow notes.
 * Each loader rebuilds the grid from a heading table, queries the ARVENTIS connection, turns every
 * row into a list of texts and adds the lists in one call. Cells are matched to headings by
 * position alone, so a heading table and the loader that fills it have to change together. For
 * requests and items, LayoutListas picks between two tables and the cell order that goes with
 * them. The small text helpers turn null columns into empty cells, and the printout uses
 * textoQuantidade as well.
 */
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/ui/grade.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QFont>
#include <QHash>
#include <QLabel>

#include <array>

namespace arv::compras {

namespace {

using A = ui::Grade::Alinhamento;
using C = ui::Grade::Cabecalho;
constexpr A centro = A::CentroCentro;
constexpr A esquerda = A::EsquerdaCentro;

const QString kArventis = QStringLiteral("ARVENTIS");

// Nine headings for the nine cells CARREGAR_GRIDSCPRA builds outside the maintenance layout. Each
// entry gives title, width and alignment.
const std::array<C, 9> kSolicitacoes = {{
    {u"SCPRA", 1000, centro},
    {u"TIPO SCPRA", 3500, esquerda},
    {u"DATA/HORA", 1800, centro},
    {u"SOLICITANTE", 3000, centro},
    {u"STATUS DO PEDIDO", 2000, centro},
    {u"TE", 800, centro},
    {u"DEPARTAMENTO", 2000, centro},
    {u"JUSTIFICATIVA", 7000, A::Geral},
    {u"STATUS ARVENTIS", 10000, esquerda},
}};

// The first eight headings match kSolicitacoes in order, so both layouts share the same leading
// cells. The next three get blank cells from the loader, and the status closes the row.
const std::array<C, 12> kSolicitacoesManutencao = {{
    {u"SCPRA", 1000, centro},
    {u"TIPO SCPRA", 2000, centro},
    {u"DATA/HORA", 1800, centro},
    {u"SOLICITANTE", 3000, centro},
    {u"STATUS DO PEDIDO", 2000, centro},
    {u"TE", 800, centro},
    {u"DEPARTAMENTO", 2000, centro},
    {u"JUSTIFICATIVA", 7000, A::Geral},
    {u"CTRL", 1000, centro},
    {u"NR CTRL", 1000, centro},
    {u"SITUAÇÃO DA PSCPRA", 7000, esquerda},
    {u"STATUS ARVENTIS", 10000, esquerda},
}};

// Several quantities sit side by side here: QTDE SOL is the one added up into the summary's total,
// while the plain QTDE column is only shown.
const std::array<C, 18> kItens = {{
    {u"SCPRA", 800, centro},
    {u"ITEM", 900, centro},
    {u"CÓDIGO", 900, centro},
    {u"CÓDPROD", 900, centro},
    {u"DESCRIÇÃO DA PEÇA", 4600, esquerda},
    {u"QTDE SOL", 1000, centro},
    {u"STATUS SCPRA", 1400, centro},
    {u"POSIÇÃO SCPRA", 2000, esquerda},
    {u"QTDE SCPRA", 1200, centro},
    {u"DADOS DO SUPERVISOR", 4000, esquerda},
    {u"POSIÇÃO DE COMPRAS", 2000, esquerda},
    {u"STATUS CPRA", 1400, centro},
    {u"QTDE CPRA", 1000, centro},
    {u"QTDE ATDE", 1000, centro},
    {u"QTDE PDTE", 1000, centro},
    {u"QTDE", 1000, centro},
    {u"DADOS DE COMPRAS", 4000, esquerda},
    {u"STATUS DO PROCESSO", 10000, esquerda},
}};

// This layout has a single quantity column, QTDE, and that is the one its total adds up.
const std::array<C, 12> kItensManutencao = {{
    {u"SCPRA", 800, centro},
    {u"ITEM", 900, centro},
    {u"CÓDIGO", 900, centro},
    {u"CÓDPROD", 900, centro},
    {u"DESCRIÇÃO DA PEÇA", 4600, esquerda},
    {u"QTDE", 1000, centro},
    {u"STATUS ITEM", 1200, centro},
    {u"POSIÇÃO SCPRA", 2000, esquerda},
    {u"DADOS DO SUPERVISOR", 4000, esquerda},
    {u"POSIÇÃO DE COMPRAS", 2000, esquerda},
    {u"DADOS DE COMPRAS", 4000, esquerda},
    {u"STATUS", 10000, esquerda},
}};

// The step and issue columns hold texts put together by CARREGAR_GRIDFLUXO_TRABALHO; the other six
// cells are columns of its query.
const std::array<C, 8> kFluxo = {{
    {u"NR FLUXO", 1000, esquerda},
    {u"CTRL", 1000, esquerda},
    {u"NR_CTRL", 1200, esquerda},
    {u"COMENTARIO", 5000, esquerda},
    {u"STATUS", 4000, centro},
    {u"PSE-PROCESSO ARVENTIS A EXECUTAR", 5000, esquerda},
    {u"DADOS DA EMISSÃO ", 4000, esquerda},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, esquerda},
}};

// "HH:MM" of a stored time.
QString horaMinuto(const QString &hora)
{
    // Cuts by length without parsing: 14:35:20 becomes 14:35, and a shorter text passes through
    // whole.
    return hora.left(5);
}

// Lets the caller wrap the rebuilding of the headings in work of its own. A wrapper that is given
// must call `layout` itself, or the grid keeps its former columns.
void ajustar(const AjusteLista &ajuste, const std::function<void()> &layout)
{
    if (ajuste)
        ajuste(layout);
    else
        layout();
}

// The date decides: without one the cell is empty even when a time is stored. With both, the cell
// reads as the formatted date, " - " and a time such as 14:35.
QString dataHora(const db::Linha &l)
{
    if (l.nulo(u"DT_EM"))
        return {};
    return texto::FORMATAR_DATA(l.texto(u"DT_EM")) + QStringLiteral(" - ") + horaMinuto(l.texto(u"HR_EM"));
}

} // namespace

// Null gives an empty cell, so a missing quantity looks different from a stored zero. A text that
// is no decimal is shown as stored.
QString textoQuantidade(const std::optional<QString> &banco)
{
    if (!banco)
        return {};
    const auto d = texto::Decimal::doBanco(*banco);
    return d ? d->textoSimples() : *banco;
}

// Describes who positioned an item and when, dropping parts from the right. No user code gives an
// empty text whatever else is stored, no date gives the name alone, and no time gives name-date. A
// time without a date is therefore not shown.
QString dadosPosicao(const std::optional<QString> &codigo, const QString &nome, const std::optional<QString> &data,
                     const std::optional<QString> &hora)
{
    if (!codigo)
        return {};
    if (!data)
        return nome;
    QString t = nome + u'-' + texto::FORMATAR_DATA(*data);
    if (hora)
        t += u'-' + horaMinuto(*hora);
    return t;
}

// Matches the whole title exactly, including case, so the spelling in the table matters. Some
// titles share a type: SUPERVISOR TECNICO and TECNICO both give 3. An unknown title gives nullopt,
// which CARREGAR_GRIDSCPRA, if handed it as idtScpra, takes as no type filter.
std::optional<qint32> tipoDoSetor(const QString &titulo)
{
    static const std::pair<QStringView, qint32> tabela[] = {
        {u"TECNICO", 3}, {u"CENTRAL COMPRAS", 4}, {u"SUPERVISOR ADM", 5}, {u"ADMINISTRACAO", 5},
        {u"FISCAL", 6}, {u"DEREC", 7}, {u"FINANCEIRO", 9}, {u"ADM ATIVO IMOBILIZADO", 11},
        {u"CECM", 12}, {u"SGI", 13}, {u"CEMP", 14}, {u"SUPERVISOR TECNICO", 3},
        {u"CTRL PRODUCAO", 16}, {u"CTRL QUALIDADE", 17},
    };
    for (const auto &[palavra, tipo] : tabela)
        if (titulo == palavra)
            return tipo;
    return std::nullopt;
}

// Lists the live requests that pass all the given filters and returns how many there are. An empty
// optional leaves its filter out, so with both empty and a step other than 706 every live request
// is listed.
int CARREGAR_GRIDSCPRA(ui::Grade &grade, LayoutListas layout, std::optional<qint32> nrScpra,
                       std::optional<qint32> idtScpra, qint32 pse, const AjusteLista &ajuste)
{
    const bool manutencao = layout == LayoutListas::Manutencao;
    ajustar(ajuste, [&] {
        if (manutencao)
            grade.montarDeNovo(kSolicitacoesManutencao);
        else
            grade.montarDeNovo(kSolicitacoes);
        // The grid is disabled while it is being filled and enabled again only when there are
        // rows; an empty result leaves the headings over a disabled grid.
        grade.setEnabled(false);
    });
    db::Consulta q(QStringLiteral("SELECT A.NR_SCPRA, A.TE, A.IDtSCPRA, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A.STATUS_PEDIDO, "
                                  "A.JUSTIFICATIVA, P.TIPO_SCPRA, E.NOME_DEPTO, U.NOME, T.NOME_ESTOQUE, Z.STATUS ")
                   + origemDasSolicitacoes());
    // The shared FROM text already ends in a condition, so each filter starts with AND and carries
    // its own parameter. ORDER BY has to be added after the last of them.
    if (nrScpra)
        q.add(QStringLiteral("AND A.NR_SCPRA = ?"), {*nrScpra});
    if (idtScpra)
        q.add(QStringLiteral("AND A.IDtSCPRA = ?"), {*idtScpra});
    // The supervisor's step sees only requests waiting at 150; the other steps see every status.
    if (pse == kPseSupervisor)
        q.add(QStringLiteral("AND A.SPS = ?"), {kSpsAguardaSupervisor});
    q.add(QStringLiteral("ORDER BY A.NR_SCPRA"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        QStringList cel = {l.texto(u"NR_SCPRA"),     l.texto(u"TIPO_SCPRA"), dataHora(l),
                           l.texto(u"NOME"),         l.texto(u"STATUS_PEDIDO"), l.texto(u"TE"),
                           l.texto(u"NOME_DEPTO"),   l.texto(u"JUSTIFICATIVA")};
        // Three blanks stand under CTRL, NR CTRL and SITUAÇÃO DA PSCPRA: 8 cells, 3 blanks and the
        // status fill the 12 headings. Without them the status would land under CTRL.
        if (manutencao)
            cel << QString() << QString() << QString();
        cel << l.texto(u"STATUS");
        linhas.push_back(cel);
    }
    grade.adicionarLinhas(linhas);
    if (!linhas.empty())
        grade.setEnabled(true);
    return static_cast<int>(linhas.size());
}

// Fills the item grid of one request and sums it up on the way: number of items, total quantity
// and whether the supervisor has positioned them all. The summary is built from the query's rows,
// not from the grid.
ResumoItens CARREGAR_GRIDSCPRA_ARQPEDIDO(ui::Grade &grade, LayoutListas layout, qint32 nrScpra,
                                        const AjusteLista &ajuste)
{
    const bool manutencao = layout == LayoutListas::Manutencao;
    ajustar(ajuste, [&] {
        if (manutencao)
            grade.montarDeNovo(kItensManutencao);
        else
            grade.montarDeNovo(kItens);
    });
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The user table is joined twice because the supervisor and purchasing positions each have
    // their own user code. Left joins keep an item whose product or user is not found.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_SCPRA, A.ITEM, A.CODPROD, A.QTDE_SOL, A.QTDE_SCPRA, A.STATUS_SCPRA, A.POSICAO_SCPRA, "
                       "A.POSICAO_CPRA, A.CF_PSCPRA, A.DT_PSCPRA, A.HR_PSCPRA, A.CF_PCPRA, A.DT_PCPRA, A.HR_PCPRA, "
                       "A.STATUS_CPRA, A.QTDE_CPRA, A.QTDE_PDTE, A.QTDE_ATDE, A.QTDE, A.STATUS_ITEM, A.SPS, "
                       "U1.NOME AS FUNC_PSCPRA, U2.NOME AS FUNC_PCPRA, P.CODIGO, P.NOME_PRODUTO, Z.STATUS "
                       "FROM COMPRA_SCPRA_ARQPEDIDO AS A "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                       "LEFT JOIN SIS_SRS_USUARIO AS U1 ON U1.CUS = A.CF_PSCPRA "
                       "LEFT JOIN SIS_SRS_USUARIO AS U2 ON U2.CUS = A.CF_PCPRA "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                       "WHERE A.NR_SCPRA = ? ORDER BY A.ITEM, A.CODPROD"),
        {nrScpra});
    ResumoItens resumo;
    // Starts true only when there are rows, so a request without items never counts as fully
    // positioned. Any single item that is neither APROVADA nor REPROVADA then turns it false for
    // good.
    resumo.todosPosicionados = !r.vazio();
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        ++resumo.itens;
        const QString supervisor = dadosPosicao(l.campo(u"CF_PSCPRA"), l.texto(u"FUNC_PSCPRA"),
                                                l.campo(u"DT_PSCPRA"), l.campo(u"HR_PSCPRA"));
        const QString compras = dadosPosicao(l.campo(u"CF_PCPRA"), l.texto(u"FUNC_PCPRA"), l.campo(u"DT_PCPRA"),
                                             l.campo(u"HR_PCPRA"));
        const QString posicao = l.texto(u"POSICAO_SCPRA");
        if (posicao != kAprovada && posicao != kReprovada)
            resumo.todosPosicionados = false;
        // The total follows the quantity column the layout shows. Rounding at each step can differ
        // from rounding once: 2.5 and 0.5 give 2, then 2.5 and again 2, where a single rounding
        // would give 3. A null quantity is skipped and an unreadable one adds zero.
        const QString somada = manutencao ? QStringLiteral("QTDE") : QStringLiteral("QTDE_SOL");
        // A whole number: each partial sum to the nearest integer, a half to the even one.
        if (const auto q = l.campo(somada))
            resumo.total = (resumo.total + texto::Decimal::doBanco(*q).value_or(texto::Decimal()))
                               .arredondado(0, texto::Arredondamento::MetadeParaPar);
        if (manutencao) {
            linhas.push_back({l.texto(u"NR_SCPRA"), l.texto(u"ITEM"), l.texto(u"CODIGO"), l.texto(u"CODPROD"),
                              l.texto(u"NOME_PRODUTO"), textoQuantidade(l.campo(u"QTDE")), l.texto(u"STATUS_ITEM"),
                              posicao, supervisor, l.texto(u"POSICAO_CPRA"), compras, l.texto(u"STATUS")});
        } else {
            linhas.push_back({l.texto(u"NR_SCPRA"), l.texto(u"ITEM"), l.texto(u"CODIGO"), l.texto(u"CODPROD"),
                              l.texto(u"NOME_PRODUTO"), textoQuantidade(l.campo(u"QTDE_SOL")),
                              l.texto(u"STATUS_SCPRA"), posicao, textoQuantidade(l.campo(u"QTDE_SCPRA")), supervisor,
                              l.texto(u"POSICAO_CPRA"), l.texto(u"STATUS_CPRA"), textoQuantidade(l.campo(u"QTDE_CPRA")),
                              textoQuantidade(l.campo(u"QTDE_ATDE")), textoQuantidade(l.campo(u"QTDE_PDTE")),
                              textoQuantidade(l.campo(u"QTDE")), compras, l.texto(u"STATUS")});
        }
    }
    // A request without items: the headings over the one empty row the list starts with.
    if (linhas.empty())
        linhas.emplace_back(grade.colunas());
    // The blank filler row is not counted: resumo.itens stays 0, so callers should go by the
    // summary and not by the grid's row count. Unlike the request list, this grid is enabled even
    // then.
    grade.adicionarLinhas(linhas);
    grade.setEnabled(true);
    grade.setVisible(true);
    return resumo;
}

// Chooses the help text by whether the request has items, since closing it or editing an item is
// offered only when there is one.
void mostrarAjudaDosItens(QLabel &ajuda, int itens)
{
    // Works on a copy of the label's font so that only the size changes; the longer text gets 8
    // points, the shorter one 10.
    QFont f = ajuda.font();
    if (itens > 0) {
        ajuda.setText(QStringLiteral(
            "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE ENCERRAR PARA "
            "ENCERRAR O PEDIDO ATUAL , SE DESEJAR ALTERAR ALGUM ITEM , DE UM DUPLO CLICK NO ITEM DESEJADO E SIGA AS "
            "INSTRUÇOES ,CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
        f.setPointSize(8);
    } else {
        ajuda.setText(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , "
                                     "OU CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
        f.setPointSize(10);
    }
    ajuda.setFont(f);
}

// Lists the live workflow notes whose step lies between pseDe and pseAte, both included, and
// returns their number.
int CARREGAR_GRIDFLUXO_TRABALHO(ui::Grade &grade, qint32 pseDe, qint32 pseAte)
{
    grade.montarDeNovo(kFluxo);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PSE, A.CUS, A.DT_EM, "
                       "A.HR_EM, U.NOME AS USUARIO, Z.STATUS FROM FLUXO_TRABALHO AS A "
                       "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                       "WHERE A.SIT_REG = 'E' AND A.PSE BETWEEN ? AND ? ORDER BY A.NR_FLUXO"),
        {pseDe, pseAte});
    // With no notes the headings stay alone, the grid's visibility is left as it was and the
    // documentation database is not opened.
    if (r.vazio())
        return 0;
    // The step texts live in the documentation database: one read for the range.
    QHash<QString, QString> passos;
    // The texts are on another connection, so they are matched in memory by the step number as
    // text instead of by a join. A step listed twice keeps the last text read.
    db::Conexao doc = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    for (const db::Linha &l : doc.consultar(QStringLiteral("SELECT PSE, SEL FROM arventis_doc_pse_processo "
                                                           "WHERE PSE BETWEEN ? AND ?"),
                                            {pseDe, pseAte}))
        if (!l.nulo(u"SEL"))
            passos.insert(l.texto(u"PSE"), l.texto(u"SEL"));
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        const QString pse = l.texto(u"PSE");
        // A step without a documented text gives an empty cell, not its bare number; with one, the
        // cell reads 706- followed by the text.
        const QString passo = passos.contains(pse) ? pse + u'-' + passos.value(pse) : QString();
        QString emissao;
        // User code, date and time must all be present, or the cell stays empty. This is stricter
        // than dadosPosicao, which shows the parts it has.
        if (!l.nulo(u"CUS") && !l.nulo(u"DT_EM") && !l.nulo(u"HR_EM"))
            emissao = l.texto(u"USUARIO") + u'-' + texto::FORMATAR_DATA(l.texto(u"DT_EM")) + u'-'
                + horaMinuto(l.texto(u"HR_EM"));
        linhas.push_back({l.texto(u"NR_FLUXO"), l.texto(u"CTRL"), l.texto(u"NR_CTRL"), l.texto(u"COMENTARIO"),
                          l.texto(u"STATUS_FLX"), passo, emissao, l.texto(u"STATUS")});
    }
    grade.adicionarLinhas(linhas);
    grade.setVisible(true);
    return static_cast<int>(linhas.size());
}

} // namespace arv::compras
