/*
 * Builds, reads back and discards the rows that tell where the goods of the filtered fiscal entry
 * items went. GRAVAR_RELATORIO_ESTOQUE drives the work in one transaction: it clears the session's
 * rows, reads the first item for the document and stock type, picks the stock book by that type,
 * inserts the grouped book rows and lists them for the grid. The first-item read and the insert
 * wrap the same item query, so both follow one order. The rows in RELATORIO_AQVDAMOVE are kept
 * apart by nLOG, which the delete, insert and list statements all use.
 */
#include "reports/general/movimento_estoque_dados.h"

#include "core/db/conexao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "reports/frame/condicoes.h"

namespace arv::relatorios::gerais {

namespace {

// The order of the item query: the one chosen, then the items, their supplier orders
// and purchases, so that its first row and its pairs come out the same every time.
QString ordemItens(const FiltroEntradaFiscal &f)
{
    // Serves as the tail of each chosen order and as the whole order when f.ordenar is none of the
    // three words below.
    const QString desempate = QStringLiteral("C.nRelNota, G.ARV_ID, H.nCPRA");
    if (f.ordenar == u"NR FISCAL")
        return QStringLiteral("A.NR_FISCAL, ") + desempate;
    if (f.ordenar == u"NOME")
        return QStringLiteral("A.CRS, A.NR_FISCAL, ") + desempate;
    if (f.ordenar == u"NOTA FISCAL")
        return QStringLiteral("K.NR_DF, A.NR_FISCAL, ") + desempate;
    return desempate;
}

// The position word of a status; a status outside the table has none.
const QString kPosicao = QStringLiteral("CASE X.SPS WHEN 999 THEN 'ENCERRADO' WHEN 104 THEN 'DISPONIVEL' "
                                        "WHEN 105 THEN 'DISPONIVEL' WHEN 110 THEN 'ESTQ RMERC' "
                                        "WHEN 354 THEN 'CTRLQ' ELSE '' END");

std::optional<QString> texto(const db::Linha &l, QStringView coluna)
{
    // Keeps a database null apart from an empty string; the rebuild relies on this for TE, where a
    // null leaves the caller's stock type in force.
    return l.nulo(coluna) ? std::nullopt : std::optional<QString>(l.texto(coluna));
}

DocumentoMovimento documentoDe(const db::Linha &l)
{
    DocumentoMovimento d;
    d.RMR = texto(l, u"RMR");
    d.NR_FISCAL = texto(l, u"NR_FISCAL");
    d.nCPRA = texto(l, u"nCPRA");
    d.OCF = texto(l, u"OCF");
    if (const std::optional<QDate> dt = l.data(u"DT_DF"))
        d.DT_DF = texto::FORMATAR_DATA(*dt);
    d.TE = texto(l, u"TE");
    return d;
}

} // namespace

QString avisoTipoNaoIdentificado()
{
    return QStringLiteral("O SISTEMA NÃO CONSEGUIU IDENTIFICAR O TIPO DE ESTOQUE LANÇADO - O RELATORIO QUE AQUISICAO "
                          "E SAIDA - NÃO APRESENTARA RESULTADO");
}

QString avisoConsumo()
{
    return QStringLiteral("ESTA NOTA FOI LANÇADA COMO CONSUMO - O RELATORIO QUE AQUISICAO E SAIDA - NÃO APRESENTARA "
                          "RESULTADO");
}

// An empty result means that no book belongs to the type, and the rebuild turns it into a notice.
// The rebuild reaches the book of type "2" only when the document's TE is null and the caller
// passed "2", because a document's own "2" returns earlier.
QString livroEstoque(const QString &te)
{
    if (te == u"1")
        return QStringLiteral("FISCAL_LFRELESTQVDA");
    if (te == u"2")
        return QStringLiteral("FISCAL_LFRELESTQCONSUMO");
    if (te == u"3")
        return QStringLiteral("FISCAL_LFRELESTQSERV");
    if (te == u"4")
        return QStringLiteral("FISCAL_LFRELESTQATIVO");
    if (te == u"5")
        return QStringLiteral("FISCAL_LFRELESTQMPRIMA");
    return QString();
}

std::optional<db::Consulta> consultaItensMovimento(const FiltroEntradaFiscal &f)
{
    // ORDEM is numbered over the rows left after the filters, starting at 1, and travels as a
    // column so that the queries wrapped around this one can sort by it. The left joins keep an
    // item that has no receipt or purchase, and repeat it when several match: two purchases on one
    // receipt give two rows.
    db::Consulta q(QStringLiteral("SELECT C.CODPROD, A.NR_FISCAL, B.RMR, K.DT_DF, G1.OCF, H.nCPRA, H.TE, "
                                  "ROW_NUMBER() OVER (ORDER BY ")
                   + ordemItens(f)
                   + QStringLiteral(") AS ORDEM FROM fiscal_arqlf_relnota AS C "
                                    "LEFT JOIN fiscal_arqlf AS A ON A.NR_FISCAL = C.NR_FISCAL "
                                    "LEFT JOIN fiscal_arqlf_arqentrada AS B ON B.NR_FISCAL = C.NR_FISCAL "
                                    "LEFT JOIN ")
                   + tabelaDocumento(f)
                   + QStringLiteral(" AS K ON K.NR_FISCAL = A.NR_FISCAL "
                                    "LEFT JOIN compra_rmerc AS G ON G.RMR = B.RMR "
                                    "LEFT JOIN fin_ocf AS G1 ON G1.NR_OCF = G.NR_OCF "
                                    "LEFT JOIN COMPRA AS H ON H.RMR = B.RMR"));
    // Adds the shared filters to q, and must come before the product condition, which starts with
    // AND. When it refuses the filters there is no query at all, and the caller has to handle the
    // nullopt.
    if (!condicoesComuns(q, f))
        return std::nullopt;
    // The product chosen on the screen narrows the items, as it does the item report.
    condicao(q, QStringLiteral("AND C.CODPROD = ?"), f.codprod);
    return q;
}

db::Consulta consultaPrimeiroItem(const db::Consulta &itens)
{
    // The window function numbers the rows but does not fix the order they are returned in, so the
    // outer query sorts by ORDEM before taking one.
    db::Consulta primeira(QStringLiteral("SELECT * FROM ("));
    primeira.add(itens);
    primeira.add(QStringLiteral(") AS I ORDER BY I.ORDEM LIMIT 1"));
    return primeira;
}

// One row per product, receipt, status and sale (both null-safe: a row without a
// status or without a sale groups only with its like), numbered in the order first
// met: the items' order, then the book's own key. The part number is the first row's.
db::Consulta insercaoMovimentoEstoque(qint32 nLOG, const db::Consulta &itens, const QString &livro, bool venda)
{
    // Only the sales book is read for nVDA and PN_CLIENTE; for the others NULL fills both columns,
    // so the outer SELECT stays the same.
    const QString venda_ = venda ? QStringLiteral("E.nVDA, E.PN_CLIENTE") : QStringLiteral("NULL AS nVDA, NULL AS PN_CLIENTE");
    // N and QTDE must be partitioned by the same columns, since the row with N = 1 carries the
    // count of its whole group. Three book rows of one product, receipt and status, two with sale
    // 7 and one without a sale, become two rows with QTDE 2 and 1.
    const QString grupo = venda ? QStringLiteral("E.CODPROD, E.RMR, E.SPS, E.nVDA") : QStringLiteral("E.CODPROD, E.RMR, E.SPS");
    // The placeholder for nLOG stands ahead of those in the item query, so it is bound first and
    // the items are added afterwards.
    db::Consulta q(QStringLiteral("INSERT INTO RELATORIO_AQVDAMOVE (nLOG, ITEM, CODPROD, RMR, nVDA, QTDE, PN_CLIENTE, "
                                  "POSICAO, SPS, SIT_REG) "
                                  "SELECT ?, ROW_NUMBER() OVER (ORDER BY X.ORDEM, X.ARV_ID), X.CODPROD, X.RMR, X.nVDA, "
                                  "X.QTDE, X.PN_CLIENTE, ")
                       + kPosicao
                       + QStringLiteral(", X.SPS, 'E' FROM ("
                                        "SELECT P.ORDEM, E.ARV_ID, E.CODPROD, E.RMR, E.SPS, ")
                       + venda_
                       + QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY ") + grupo
                       + QStringLiteral(" ORDER BY E.ARV_ID) AS N, COUNT(*) OVER (PARTITION BY ") + grupo
                       + QStringLiteral(") AS QTDE FROM (SELECT I.CODPROD, I.RMR, MIN(I.ORDEM) AS ORDEM FROM ("),
                   {nLOG});
    // Grouping these items leaves one row per product and receipt at its earliest place: a pair
    // met at ORDEM 2 and 5 keeps 2.
    q.add(itens);
    // Each product of each receipt reads its book rows once, however many items,
    // supplier orders or purchases repeat it.
    q.add(QStringLiteral(") AS I WHERE I.CODPROD IS NOT NULL AND I.RMR IS NOT NULL GROUP BY I.CODPROD, I.RMR) AS P "
                         "JOIN ")
          + livro + QStringLiteral(" AS E ON E.CODPROD = P.CODPROD AND E.RMR = P.RMR) AS X WHERE X.N = 1"));
    return q;
}

ReconstrucaoEstoque GRAVAR_RELATORIO_ESTOQUE(db::Conexao &c, qint32 nLOG, const FiltroEntradaFiscal &f,
                                             const QString &te)
{
    const std::optional<db::Consulta> itens = consultaItensMovimento(f);
    // Created before the transaction starts and released after it ends, so its effect on the
    // connection spans the whole rebuild.
    db::LeituraConfirmada nivel(c);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        ReconstrucaoEstoque r;
        r.te = te;
        // Runs ahead of every early return, so a search that finds nothing or ends in a notice
        // leaves no rows of the session's previous movement.
        cx.executar(QStringLiteral("DELETE FROM RELATORIO_AQVDAMOVE WHERE nLOG = ?"), {nLOG});
        if (!itens)
            return r;
        const db::Resultado rs = cx.consultar(consultaPrimeiroItem(*itens));
        if (rs.vazio())
            return r;
        // Set before the type checks, so the caller can tell items found without a movement from
        // no items at all.
        r.itens = true;
        r.documento = documentoDe(rs.primeira());
        // The document's own type replaces the one passed in: with te "3" and a document TE of
        // "1", the sales book is read.
        if (r.documento.TE) {
            r.te = *r.documento.TE;
            if (r.te == u"0") {
                r.aviso = avisoTipoNaoIdentificado();
                return r;
            }
            if (r.te == u"2") {
                r.aviso = avisoConsumo();
                return r;
            }
        }
        const QString livro = livroEstoque(r.te);
        if (livro.isEmpty()) {
            r.aviso = avisoTipoNaoIdentificado();
            return r;
        }
        // The sale columns are asked for only with type "1", the one whose book is
        // FISCAL_LFRELESTQVDA. When nothing is inserted, the grid list stays empty without another
        // query.
        r.linhas = cx.executar(insercaoMovimentoEstoque(nLOG, *itens, livro, r.te == u"1"));
        // The grid's rows as this transaction wrote them: no second visit.
        if (r.linhas > 0)
            r.grade = listarMovimentoEstoque(cx, nLOG);
        return r;
    });
}

db::Consulta consultaGradeMovimento(qint32 nLOG)
{
    // The left joins keep a movement row that has no sale. A sale whose RMX has several exit
    // documents repeats its ITEM once for each, which is why NR_FISCAL follows ITEM in the sort.
    return db::Consulta(
        QStringLiteral("SELECT A.ITEM, A1.CODIGO, A.PN_CLIENTE, A1.NOME_PRODUTO, A.QTDE, A.POSICAO, A.nVDA, ")
            // The buyer is a client or a supplier.
            + db::expressaoNomeDaParte(QStringLiteral("F.IDtRS"), QStringLiteral("F.CRS"), {1, 4})
            + QStringLiteral(" AS RAZAO_SOCIAL, "
                             "K.NR_DF, K.DT_DF, A2.PEDIDO_CLIENTE, C.NR_FISCAL, A2.RMX, Z.STATUS "
                             "FROM RELATORIO_AQVDAMOVE AS A "
                             "LEFT JOIN SIS_PRODUTO AS A1 ON A1.CODPROD = A.CODPROD "
                             "LEFT JOIN VENDA AS A2 ON A2.NR_VDA = A.nVDA "
                             "LEFT JOIN fiscal_arqlf_arqsaida AS C ON C.RMX = A2.RMX "
                             "LEFT JOIN fiscal_arqlf AS F ON F.NR_FISCAL = C.NR_FISCAL "
                             "LEFT JOIN fiscal_arqlf_nfe_proprio AS K ON K.NR_FISCAL = F.NR_FISCAL "
                             "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                             "WHERE A.nLOG = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, C.NR_FISCAL"),
        {nLOG});
}

std::vector<QStringList> listarMovimentoEstoque(db::Conexao &c, qint32 nLOG)
{
    const db::Resultado rs = c.consultar(consultaGradeMovimento(nLOG));
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(rs.linhas()));
    for (const db::Linha &l : rs) {
        // Read as optionals so that a missing document leaves blank cells; a number is padded to
        // nine digits, 123 becoming "000000123".
        const std::optional<qint64> nrDF = l.numero(u"NR_DF");
        const std::optional<QDate> dtDF = l.data(u"DT_DF");
        // The cells are positional, so their order has to match the grid's columns. The "VDA"
        // label is written only where the row has a sale number.
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"CODIGO"), l.texto(u"PN_CLIENTE"), l.texto(u"NOME_PRODUTO"),
                          l.texto(u"QTDE"), l.texto(u"POSICAO"),
                          l.nulo(u"nVDA") ? QString() : QStringLiteral("VDA"), l.texto(u"nVDA"),
                          l.texto(u"RAZAO_SOCIAL"),
                          nrDF ? QStringLiteral("%1").arg(*nrDF, 9, 10, QChar(u'0')) : QString(),
                          dtDF ? texto::FORMATAR_DATA(*dtDF) : QString(), l.texto(u"PEDIDO_CLIENTE"),
                          l.texto(u"NR_FISCAL"), l.texto(u"RMX"), l.texto(u"STATUS")});
    }
    return linhas;
}

void descartarMovimentoEstoque(db::Conexao &c, qint32 nLOG)
{
    // Removes this session's rows alone; when there are none, the delete simply affects nothing.
    db::executarEmTransacao(c, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("DELETE FROM RELATORIO_AQVDAMOVE WHERE nLOG = ?"), {nLOG});
    });
}

} // namespace arv::relatorios::gerais
