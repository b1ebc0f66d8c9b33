/*
 * Copies one purchase request into two print tables and lays the same values out as a sheet.
 * IMPRESSAO runs prepararFolha, which reads the header, replaces the staged header, then reads the
 * items and replaces the staged details, all inside one transaction. It hands back a
 * FolhaSolicitacao that the imprimirFolha overloads draw without reading the database again. A
 * PassoAtual shared by reference tells the failure handling which of the two writers was running.
 * A caller has to look at nrCtrle before printing, since an empty one means that nothing was
 * staged.
 */
#include "purchasing/purchase_requests/solicitacao_compra_impressao.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"

#include <array>

namespace arv::compras {

namespace {

// Column of each staged item position (1 to 27; position 12 is not staged).
const std::array<const char *, 27> kColunasItem = {
    "ITEM",        "C_PECA",    "NOME_PECA",  "QTD_CPRA",     "VL_PECA",     "VL_CPRA",      "QTD_CAT",
    "TIPO_SCPRA",  "MOEDA_ORIGINAL", "CFMO",  "GARANTIA",     nullptr,       "QTD_MAX",      "QTD_SALDO",
    "QTD_PEDIDO",  "QTD_ATUAL", "SITUACAO",   "POSICAO_SCPRA", "DT_PSCPRA",  "FUNCIONARIO_PSCPRA", "NR_OCF",
    "STATUS_OCF",  "NR_CCPRA",  "STATUS_CCPRA", "nCPRA",      "STATUS_CPRA", "DIAS"};

// A null column gives an empty string, and a stored text that does not parse as money comes back
// unchanged, so an odd value still shows up instead of vanishing.
QString valorMoeda(const std::optional<QString> &banco)
{
    if (!banco)
        return {};
    const auto d = texto::Dinheiro::doBanco(*banco, texto::Arredondamento::MetadeParaCima);
    return d ? d->formatar() : *banco;
}

// Same fallbacks as valorMoeda: null gives empty and an unreadable rate keeps its stored text.
// Only a parsed rate is cut to two decimals.
QString taxaDuasCasas(const std::optional<QString> &banco)
{
    if (!banco)
        return {};
    const auto t = texto::Taxa::doBanco(*banco);
    if (!t)
        return *banco;
    return texto::Decimal::de(*t).formatar(2);
}

// Builds one item line whose indexes must match kColunasItem, because prepararFolha pairs the two
// by index and imprimirFolha picks cells by number. Indexes 11 and 26 are never filled and stay
// empty: the first has no column, the second is DIAS.
QStringList linhaItem(const db::Linha &l, const QString &tipo)
{
    QStringList p(27);
    p[0] = l.texto(u"ITEM");
    // The code and name on the quotation row win, and the product register fills in when they are
    // null. The test is for null only, so a stored empty string would not bring in the register's
    // value.
    p[1] = l.nulo(u"C_PECA") ? l.texto(u"CODIGO") : l.texto(u"C_PECA");
    p[2] = l.nulo(u"NOME_PECA") ? l.texto(u"NOME_PRODUTO") : l.texto(u"NOME_PECA");
    p[3] = textoQuantidade(l.campo(u"QTDE_SCPRA"));
    p[4] = valorMoeda(l.campo(u"vCOTACAO"));
    p[5] = valorMoeda(l.campo(u"vTCOTACAO"));
    p[6] = textoQuantidade(l.campo(u"QTD_COTADA"));
    p[7] = tipo;
    p[8] = l.texto(u"MOEDA_ORIGINAL");
    p[9] = taxaDuasCasas(l.campo(u"CFMO"));
    p[10] = l.texto(u"GARANTIA");
    p[12] = textoQuantidade(l.campo(u"QTD_MAX"));
    p[13] = textoQuantidade(l.campo(u"QTD_SALDO"));
    p[14] = textoQuantidade(l.campo(u"QTD_PEDIDO"));
    p[15] = textoQuantidade(l.campo(u"QTD_ATUAL"));
    p[16] = l.texto(u"SITUACAO");
    p[17] = l.texto(u"POSICAO_SCPRA");
    p[18] = l.nulo(u"DT_PSCPRA") ? QString() : texto::FORMATAR_DATA(l.texto(u"DT_PSCPRA"));
    p[19] = l.texto(u"FUNCIONARIO_PSCPRA");
    p[20] = l.texto(u"OCF");
    p[21] = l.texto(u"STATUS_OCF");
    p[22] = l.texto(u"NR_CCPRA");
    p[23] = l.texto(u"STATUS_CCPRA");
    p[24] = l.texto(u"nCPRA");
    p[25] = l.texto(u"STATUS_CPRA");
    return p;
}

// The staging in one transaction; `passo` names the writer at work.
FolhaSolicitacao prepararFolha(const db::Sessao &sessao, qint32 nrScpra, db::PassoAtual &passo)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // Cleared before the first query, so a failure while reading the header is not put down to
        // a writer.
        passo = {};
        FolhaSolicitacao f;
        // The shared FROM text ends inside its live-rows condition, which is why the request
        // number is appended with AND and not with a WHERE of its own.
        const db::Resultado h = cx.consultar(
            QStringLiteral("SELECT A.NR_SCPRA, A.DT_EM, A.HR_EM, A.CUS, A.TE, A.STATUS_PEDIDO, A.JUSTIFICATIVA, "
                           "P.TIPO_SCPRA, E.NOME_DEPTO ")
                + origemDasSolicitacoes() + QStringLiteral(" AND A.NR_SCPRA = ?"),
            {nrScpra});
        // Leaves before any DELETE, so rows staged earlier for a request that is no longer live
        // stay as they are, and the caller gets a sheet with an empty nrCtrle.
        if (h.vazio())
            return f;
        const db::Linha &l = h.primeira();
        f.nrCtrle = QString::number(nrScpra);
        f.dataEmissao = l.nulo(u"DT_EM") ? QString() : texto::FORMATAR_DATA(l.texto(u"DT_EM"));
        f.tipoScpra = l.texto(u"TIPO_SCPRA");
        f.cfEscpra = l.texto(u"CUS");
        f.statusPedido = l.texto(u"STATUS_PEDIDO");
        f.te = l.texto(u"TE");
        f.justificativa = l.texto(u"JUSTIFICATIVA");
        f.nomeDepto = l.texto(u"NOME_DEPTO");
        f.empresa = sessao.empresa;

        // Only this request's staged rows go: another workstation's print stays.
        {
            const db::NoPasso no(passo, 34, "GRAVAR_ESTOQUEIMPR_SCPRA");
            cx.executar(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"), {nrScpra});
            // The issue date is staged twice: DATA_EMISSAO takes the formatted text, DT_ESCPRA the
            // field as it was read. The eleven values follow the order of the column list.
            cx.executar(QStringLiteral("INSERT INTO ESTOQUEIMPR_SCPRA (NR_CTRLE, DATA_EMISSAO, TIPO_SCPRA, CF_ESCPRA, "
                                       "STATUS_PEDIDO, TE, JUSTIFICATIVA, NOME_DEPTO, DT_ESCPRA, HR_ESCPRA, "
                                       "NOME_EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {nrScpra, f.dataEmissao, f.tipoScpra, f.cfEscpra, db::textoOuNulo(f.statusPedido), f.te,
                         db::textoOuNulo(f.justificativa), db::textoOuNulo(f.nomeDepto), l.campo(u"DT_EM"),
                         l.campo(u"HR_EM"), db::textoOuNulo(f.empresa)});
        }

        // The header's step marker lives in the block above and is gone by now, so a failure from
        // here on carries the detail writer's name.
        const db::NoPasso no(passo, 35, "GRAVAR_ESTOQUEIMPR_SCPRA_DETALHE");
        cx.executar(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = ?"), {nrScpra});
        // Quotations are joined by request and product, not by item number: an item with two live
        // quotations gives two lines with the same ITEM, ordered by ID_CCPRA, and one without any
        // gives a single line with those columns null. The quotation's SIT_REG test has to stay in
        // the ON clause, since in the WHERE it would drop the items not yet quoted.
        const db::Resultado itens = cx.consultar(
            QStringLiteral("SELECT A.ITEM, A.QTDE_SCPRA, A.POSICAO_SCPRA, A.DT_PSCPRA, U.NOME AS FUNCIONARIO_PSCPRA, "
                           "Z.STATUS AS SITUACAO, P.CODIGO, P.NOME_PRODUTO, Q.C_PECA, Q.NOME_PECA, Q.vCOTACAO, "
                           "Q.vTCOTACAO, Q.QTD_COTADA, Q.MOEDA_ORIGINAL, Q.CFMO, Q.GARANTIA, Q.QTD_MAX, Q.QTD_SALDO, "
                           "Q.QTD_PEDIDO, Q.QTD_ATUAL, Q.OCF, O.STATUS AS STATUS_OCF, Q.NR_CCPRA, "
                           "CC.STATUS_CCPRA, Q.nCPRA, CP.STATUS_CPRA "
                           "FROM COMPRA_SCPRA_ARQPEDIDO AS A "
                           "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                           "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CF_PSCPRA "
                           "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                           "LEFT JOIN ESTOQUE_CCPRA AS Q ON Q.NR_SCPRA = A.NR_SCPRA AND Q.CODPROD = A.CODPROD "
                           "AND Q.SIT_REG = 'E' "
                           "LEFT JOIN FINZTR_SITOCF AS O ON O.SIT_OCF = Q.SIT_OCF "
                           "LEFT JOIN ESTOQUEZTR_SITCCPRA AS CC ON CC.SIT_CCPRA = Q.SIT_CCPRA "
                           "LEFT JOIN ESTOQUEZTR_SITCPRA AS CP ON CP.SIT_CPRA = Q.SIT_CPRA "
                           "WHERE A.NR_SCPRA = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, Q.ID_CCPRA"),
            {nrScpra});
        // The column list comes from the same table as the values, skipping the null entry in both
        // places. NR_CTRLE plus 26 named positions makes 27 columns and 27 placeholders; a column
        // added to the table widens both.
        QStringList colunas = {QStringLiteral("NR_CTRLE")};
        for (const char *col : kColunasItem)
            if (col)
                colunas << QString::fromLatin1(col);
        const QString insercao = QStringLiteral("INSERT INTO ESTOQUEIMPR_SCPRA_DETALHES (") + colunas.join(u',')
            + u')';
        const QString linha = u'(' + QStringList(colunas.size(), QStringLiteral("?")).join(u',') + u')';
        std::vector<db::Parametros> linhas;
        for (const db::Linha &it : itens) {
            // The type belongs to the header, so every item line repeats the one read there.
            const QStringList p = linhaItem(it, f.tipoScpra);
            db::Parametros v = {nrScpra};
            for (int i = 0; i < 27; ++i)
                if (kColunasItem[static_cast<size_t>(i)])
                    v.push_back(db::textoOuNulo(p[i]));
            linhas.push_back(std::move(v));
            // The sheet keeps all 27 positions, including the one that is not staged, so
            // imprimirFolha can index by position.
            f.itens.push_back(p);
        }
        // A request without live items ends with its header staged and its old detail rows
        // removed.
        if (!linhas.empty())
            cx.inserirLinhas(insercao, linha, linhas);
        return f;
    });
}

} // namespace

FolhaSolicitacao IMPRESSAO(const db::Sessao &sessao, qint32 nrScpra)
{
    // The writer at work when the server fails names the failure, under its own tag.
    db::PassoAtual passo;
    // Both the handler and the staging code refer to the same `passo`, so it must be declared
    // outside the lambda to be readable once the staging has failed.
    return db::comPassos(30, passo, [&] { return prepararFolha(sessao, nrScpra, passo); });
}

// Draws title, header block, headings and one line per entry in itens. Fields of a row are placed
// left to right, and the one passed Linha::Terminada closes it, so that argument must stay on the
// last field.
void imprimirFolha(impressao::EscritorPagina &e, const FolhaSolicitacao &f)
{
    impressao::IMPRIMIR_CABECALHO_2(e, QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    e.terminarLinha();
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
    e.imprimir(QStringLiteral("SCPRA: ") + f.nrCtrle);
    e.imprimirNaColuna(20, QStringLiteral("EMISSÃO: ") + f.dataEmissao);
    e.imprimirNaColuna(45, QStringLiteral("TIPO: ") + f.tipoScpra, impressao::Linha::Terminada);
    e.imprimir(QStringLiteral("DEPARTAMENTO: ") + f.nomeDepto);
    e.imprimirNaColuna(45, QStringLiteral("STATUS DO PEDIDO: ") + f.statusPedido, impressao::Linha::Terminada);
    e.imprimir(QStringLiteral("SOLICITANTE: ") + f.cfEscpra);
    e.imprimirNaColuna(45, QStringLiteral("TE: ") + f.te, impressao::Linha::Terminada);
    e.imprimir(QStringLiteral("JUSTIFICATIVA: ") + f.justificativa, impressao::Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
    e.imprimir(QStringLiteral("ITEM"));
    e.imprimirNaColuna(7, QStringLiteral("CÓDIGO"));
    e.imprimirNaColuna(20, QStringLiteral("DESCRIÇÃO DA PEÇA"));
    e.imprimirNaColuna(70, QStringLiteral("QTDE"));
    e.imprimirNaColuna(80, QStringLiteral("POSIÇÃO"));
    e.imprimirNaColuna(95, QStringLiteral("SITUAÇÃO"), impressao::Linha::Terminada);
    for (const QStringList &p : f.itens) {
        e.imprimir(p[0]);
        e.imprimirNaColuna(7, p[1]);
        // The description starts at column 20 and the quantity at 70; cutting at 48 characters
        // leaves a gap of two columns.
        e.imprimirNaColuna(20, p[2].left(48));
        e.imprimirNaColuna(70, p[3]);
        // POSIÇÃO comes before SITUAÇÃO on paper, the reverse of their staged order, hence index
        // 17 ahead of 16.
        e.imprimirNaColuna(80, p[17]);
        e.imprimirNaColuna(95, p[16], impressao::Linha::Terminada);
    }
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
    e.encerrarDocumento();
}

// Names the document after the request, for example SCPRA_512 for number 512, and leaves the
// drawing to the other overload. The lambda holds `f` by reference, so the sheet must live until
// the drawing is done.
void imprimirFolha(const db::Sessao &sessao, const FolhaSolicitacao &f)
{
    impressao::imprimirDocumento(sessao.cCUARV, QStringLiteral("SCPRA_") + f.nrCtrle,
                                 [&f](impressao::EscritorPagina &e) { imprimirFolha(e, f); });
}

} // namespace arv::compras
