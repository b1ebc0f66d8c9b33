/*
 * Builds the SQL of the fiscal entry reports and of the purchases list from plain filter values,
 * runs it and turns each row into the strings a grid shows. The two entry statements are put
 * together in one order: select and own joins, shared joins, WHERE with the shared conditions, own
 * conditions, ORDER BY; each step appends text to the same query, so the calls cannot change
 * places. A date filter that is refused yields no query, and the loaders then give an empty result
 * without opening a connection. The purchases list has a statement of its own, which also finds
 * the one settlement to show for each purchase.
 */
#include "reports/general/relatorios_gerais_dados.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "reports/frame/condicoes.h"

#include <functional>

namespace arv::relatorios::gerais {

namespace {

// Passed to ABRIR_CONEXAO by the loaders and modeloNfe, each of which opens a connection of its
// own for the length of the call.
const QString kArventis = QStringLiteral("ARVENTIS");

// The grid's money: "1.234,50"; a unit value of more places rounds to the cent.
QString dinheiro(const db::Linha &l, QStringView coluna)
{
    // A null amount leaves the cell empty, so it stays distinct from a stored zero.
    if (l.nulo(coluna))
        return QString();
    // Text that does not convert to money also ends as an empty cell.
    const std::optional<texto::Dinheiro> d =
        texto::Dinheiro::doBanco(l.texto(coluna), texto::Arredondamento::MetadeParaCima);
    return d ? d->formatar() : QString();
}

QString data(const db::Linha &l, QStringView coluna)
{
    // A column without a date gives an empty string.
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// A quantity as the workstation shows a number: no trailing zeros, a comma before
// the decimals ("10", "2,5").
QString quantidade(const QString &banco)
{
    QString t = banco;
    // Trimming is only for text with a decimal point: without this test "100" would lose its zeros
    // and become "1".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        // "10.000" is down to "10." by now, so the bare point goes too; "2.500" stopped at "2.5"
        // and keeps it.
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', u',');
}

// "##0.000": the exchange factor to three places.
QString fator(texto::Taxa t)
{
    // Rounds ten-thousandths to thousandths, halves away from zero: 52345 gives (52345 + 5) / 10 =
    // 5235, shown as "5,235". Integer division cuts towards zero, so the 5 must carry the sign of
    // the value; added to a negative one it would round the wrong way.
    const qint64 milesimos = (t.dezMilesimos() + (t.dezMilesimos() < 0 ? -5 : 5)) / 10;
    // The sign is written apart because the whole part cannot carry it below one: -500 thousandths
    // has a whole part of 0, and must still show as "-0,500".
    const qint64 a = milesimos < 0 ? -milesimos : milesimos;
    return QStringLiteral("%1%2,%3").arg(milesimos < 0 ? QStringLiteral("-") : QString()).arg(a / 1000)
        .arg(a % 1000, 3, 10, QChar(u'0'));
}

QString noveDigitos(const db::Linha &l, QStringView coluna)
{
    // Pads with zeros on the left: 1234 shows as "000001234". A longer number is not cut, and a
    // null column gives an empty string.
    const std::optional<qint64> n = l.numero(coluna);
    return n ? QStringLiteral("%1").arg(*n, 9, 10, QChar(u'0')) : QString();
}

// The record's party by the type map: clients and suppliers only; a record of any
// other type (a foreign supplier's too) shows as not found in the registers.
QString nomeDaParte()
{
    // Returns an SQL expression, not a name: the callers place it in their select list through %1,
    // and it depends on the fiscal record having the alias A.
    return db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.CRS"), {1, 4});
}

// The joins both fiscal entry reports have after their own: the live transport and
// its volumes, the live fiscal document, names. A record or an item is repeated once for
// each volume, each row showing its own; every row counts. The document's access
// keys are not joined: no cell shows them and no filter reads them, and an own
// NF-e's number may carry several key rows, which listed the same row again.
void juncoesComuns(db::Consulta &q, const FiltroEntradaFiscal &f)
{
    // The live-row test stands in the ON clause, not in WHERE, so that a record without a live
    // transport is still listed with empty transport cells. C1 and D hang on C and must follow it.
    q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_transp AS C ON C.NR_FISCAL = A.NR_FISCAL AND C.SIT_REG = 'E' "
                         "LEFT JOIN sis_rs_transportadora AS C1 ON C1.CRS = C.cTP "
                         "LEFT JOIN fiscal_arqlf_transp_vol AS D ON D.IDTransp = C.IDTransp"));
    // The alias K is what condicoesComuns and ordem refer to, whichever of the two tables is
    // behind it.
    q.add(QStringLiteral("LEFT JOIN ") + tabelaDocumento(f)
          + QStringLiteral(" AS K ON K.NR_FISCAL = A.NR_FISCAL AND K.SIT_REG = 'E'"));
    // These joins only turn codes into names for the cells; being outer joins, a code with no
    // match leaves the name empty instead of dropping the record.
    q.add(QStringLiteral("LEFT JOIN fiscalztr_natoperacao AS E ON E.CNOP = A.CNOP "
                         "LEFT JOIN fiscalztr_nfe_finalidade AS J ON J.finNFe = A.finNFe "
                         "LEFT JOIN fiscalztr_sitdf AS J1 ON J1.IDsitDF = A.IDsitdf "
                         "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                         "LEFT JOIN SIS_RS_IDTIPO AS TR ON TR.IDtRS = A.IDtRS"));
}

void ordem(db::Consulta &q, const FiltroEntradaFiscal &f, const QString &desempate)
{
    // Called last, as ORDER BY must follow the conditions. The tie-breaker given by the caller
    // fixes the order of the rows that the joins multiply within one record. Any other text in
    // ordenar adds no ORDER BY at all.
    if (f.ordenar == u"NR FISCAL")
        q.add(QStringLiteral("ORDER BY A.NR_FISCAL, ") + desempate);
    else if (f.ordenar == u"NOME")
        q.add(QStringLiteral("ORDER BY A.CRS, A.NR_FISCAL, ") + desempate);
    else if (f.ordenar == u"NOTA FISCAL")
        q.add(QStringLiteral("ORDER BY K.NR_DF, A.NR_FISCAL, ") + desempate);
}

QString razaoSocial(const db::Linha &l)
{
    // A null name means that nomeDaParte found no party, whether for its type or for its code; the
    // cell then says so instead of staying blank.
    return l.nulo(u"RAZAO_SOCIAL") ? QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO") : l.texto(u"RAZAO_SOCIAL");
}

} // namespace

QString tabelaDocumento(const FiltroEntradaFiscal &f)
{
    // A table name cannot be bound as a value, so it is joined into the statement as text; it is
    // one of these two literals.
    return f.terceiros ? QStringLiteral("fiscal_arqlf_nfe_terceiro") : QStringLiteral("fiscal_arqlf_nfe_proprio");
}

bool condicoesComuns(db::Consulta &q, const FiltroEntradaFiscal &f)
{
    // Opens the WHERE clause with a test that applies to each search, which lets the later
    // conditions start with AND whether or not the others are present.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E'"));
    // The caption of the date block chooses the column. With any other caption the column stays
    // empty and the search runs without a date condition, which is not the same as a refused one.
    const QString coluna = f.datas.legenda == u"EMISSÃO PRNF" ? QStringLiteral("A.DT_EM")
                           : f.datas.legenda == u"EMISSÃO DF" ? QStringLiteral("K.DT_DF")
                                                              : QString();
    // On a refusal the query already holds its joins and the start of its WHERE, so the caller has
    // to discard it; both callers return nothing.
    if (!coluna.isEmpty()
        && db::MONTAR_FILTRO_DATA(q, coluna, f.datas, QDate()) == texto::FiltroData::Recusado)
        return false;
    // A party is matched by its type and its code together. For a head office with its branches
    // the same code is compared with CMZ instead of CRS, which takes in the records of the whole
    // group.
    if (f.parte.crs) {
        condicao(q, QStringLiteral("AND A.IDtRS = ?"), f.parte.idtRS);
        if (f.parte.matrizEFiliais)
            q.add(QStringLiteral("AND A.CMZ = ?"), {*f.parte.crs});
        else
            q.add(QStringLiteral("AND A.CRS = ?"), {*f.parte.crs});
    }
    // B and K come from outer joins, so once one of these three filters is set, records without a
    // matching receipt or document drop out of the list.
    condicao(q, QStringLiteral("AND B.RMR = ?"), f.rmr);
    condicao(q, QStringLiteral("AND K.NR_DF = ?"), f.nrDF);
    condicao(q, QStringLiteral("AND K.DT_DF = ?"), f.dtDF);
    return true;
}

std::optional<db::Consulta> consultaDocumentosEntrada(const FiltroEntradaFiscal &f)
{
    // The column names and aliases here are the keys that listarDocumentosEntrada reads its cells
    // by; a rename has to be made in both places.
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_FISCAL, B.RMR, A.DT_EM AS DT_PRNF, TR.TIPO_RS, %1 AS RAZAO_SOCIAL, K.NR_DF, K.DT_DF, "
        "E.NATUREZA_OPERACAO, J1.SITUACAO AS SITDF, A.OFE, SF1.AAMM, J.NOME_FINNFe, D.QTD_VOL, A.vTotPROD, A.vTotNF, "
        "A.vTotFRETE, A.vTotDESC, A.vTotOUTROS, C.MODfrete, C1.RAZAO_SOCIAL AS TRANSPORTADORA, Z.STATUS "
        "FROM fiscal_arqlf AS A "
        "LEFT JOIN fiscal_arqsf AS SF ON SF.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqsf_aef AS SF1 ON SF1.nAEF = A.nAEF "
        "LEFT JOIN fiscal_arqlf_arqentrada AS B ON B.NR_FISCAL = A.NR_FISCAL AND B.SIT_REG = 'E'")
                       .arg(nomeDaParte()));
    // The joins have to be appended before condicoesComuns, which starts the WHERE clause and
    // tests K.
    juncoesComuns(q, f);
    if (!condicoesComuns(q, f))
        return std::nullopt;
    // The stock type as the item report reads it: the purchase behind the receipt.
    condicao(q, QStringLiteral("AND EXISTS (SELECT 1 FROM COMPRA AS S1 WHERE S1.RMR = B.RMR AND S1.TE = ?)"), f.te);
    // EXISTS and not a join: a record with three items of the product is listed once, not three
    // times.
    if (f.codprod)
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fiscal_arqlf_relnota AS T "
                             "WHERE T.NR_FISCAL = A.NR_FISCAL AND T.SIT_REG = 'E' AND T.CODPROD = ?)"),
              {*f.codprod});
    // Keeps the volumes of one record in a steady order.
    ordem(q, f, QStringLiteral("D.ARV_ID"));
    return q;
}

std::optional<db::Consulta> consultaItensEntrada(const FiltroEntradaFiscal &f)
{
    // The purchases and the stock entries hang on the receipt, not on the item, so each item is
    // repeated for their combinations: 2 purchases, 3 stock entries and 2 volumes give 12 rows for
    // one item.
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_FISCAL, B.RMR, A.DT_EM AS DT_PRNF, TR.TIPO_RS, %1 AS RAZAO_SOCIAL, K.NR_DF, K.DT_DF, "
        "T.nRelNota, S.CODIGO, S.NOME_PRODUTO, T.qCom, T.vUnCom, T.vDESC, T.vFRETE, T.vOUTROS, T.vProd, T.NCM, T.orig, "
        "S2.DT_EPCE, S2.HR_EPCE, S1.nCPRA, Z.STATUS "
        "FROM fiscal_arqlf AS A "
        "LEFT JOIN fiscal_arqlf_arqentrada AS B ON B.NR_FISCAL = A.NR_FISCAL AND B.SIT_REG = 'E' "
        "LEFT JOIN fiscal_arqlf_relnota AS T ON T.NR_FISCAL = A.NR_FISCAL AND T.SIT_REG = 'E' "
        "LEFT JOIN sis_produto AS S ON S.CODPROD = T.CODPROD "
        "LEFT JOIN COMPRA AS S1 ON S1.RMR = B.RMR "
        "LEFT JOIN estoque_central_entrada AS S2 ON S2.RMR = B.RMR")
                       .arg(nomeDaParte()));
    juncoesComuns(q, f);
    if (!condicoesComuns(q, f))
        return std::nullopt;
    // Here the purchase is joined, so the test picks among the joined rows: an item whose receipt
    // has purchases of two stock types shows only those of the type asked for.
    condicao(q, QStringLiteral("AND S1.TE = ?"), f.te);
    condicao(q, QStringLiteral("AND T.CODPROD = ?"), f.codprod);
    // The tie-breaker names each source of repetition in turn: item, purchase, stock entry,
    // volume.
    ordem(q, f, QStringLiteral("T.nRelNota, S1.nCPRA, S2.NR_EPCE, D.ARV_ID"));
    return q;
}

namespace {

// A statement's rows, each row read counted: a record or item that the joins list
// twice counts twice, as the grid shows it.
Resultado listar(const std::optional<db::Consulta> &q, const std::function<QStringList(const db::Linha &)> &celulas)
{
    Resultado r;
    // No query means the date inputs were refused: the result is empty and its count is 0.
    if (!q)
        return r;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado rs = c.consultar(*q);
    r.linhas.reserve(static_cast<size_t>(rs.linhas()));
    for (const db::Linha &l : rs) {
        r.linhas.push_back(celulas(l));
        ++r.quantidade;
    }
    return r;
}

} // namespace

Resultado listarDocumentosEntrada(const FiltroEntradaFiscal &f)
{
    return listar(consultaDocumentosEntrada(f), [](const db::Linha &l) -> QStringList {
        return {l.texto(u"NR_FISCAL"), l.texto(u"RMR"), data(l, u"DT_PRNF"), l.texto(u"TIPO_RS"),
                razaoSocial(l), noveDigitos(l, u"NR_DF"), data(l, u"DT_DF"), l.texto(u"NATUREZA_OPERACAO"),
                l.texto(u"SITDF"), l.texto(u"OFE"), l.texto(u"AAMM"), l.texto(u"NOME_FINNFe"),
                l.texto(u"QTD_VOL"), dinheiro(l, u"vTotPROD"), dinheiro(l, u"vTotNF"),
                dinheiro(l, u"vTotFRETE"), dinheiro(l, u"vTotDESC"), dinheiro(l, u"vTotOUTROS"),
                l.texto(u"MODfrete"), l.texto(u"TRANSPORTADORA"), l.texto(u"STATUS")};
    });
}

Resultado listarItensEntrada(const FiltroEntradaFiscal &f)
{
    // A record without items is one row of its own.
    return listar(consultaItensEntrada(f), [](const db::Linha &l) -> QStringList {
        // The entry cell joins date and time and depends on the date: without one it stays empty,
        // even if a time is present.
        const std::optional<QDate> entrada = l.data(u"DT_EPCE");
        // Cut to eight characters when shown, which keeps "14:05:09" of "14:05:09.000".
        const QString hora = l.texto(u"HR_EPCE");
        // Tells whether a purchase was joined, so that the word "CPRA" does not appear beside an
        // empty purchase number.
        const bool compra = !l.nulo(u"nCPRA");
        return {l.texto(u"NR_FISCAL"), l.texto(u"RMR"), data(l, u"DT_PRNF"), l.texto(u"TIPO_RS"),
                razaoSocial(l), noveDigitos(l, u"NR_DF"), data(l, u"DT_DF"), l.texto(u"CODIGO"),
                l.texto(u"NOME_PRODUTO"), quantidade(l.texto(u"qCom")), dinheiro(l, u"vUnCom"),
                dinheiro(l, u"vDESC"), dinheiro(l, u"vFRETE"), dinheiro(l, u"vOUTROS"),
                dinheiro(l, u"vProd"), l.texto(u"NCM"), l.texto(u"orig"),
                entrada ? texto::FORMATAR_DATA(*entrada) + QStringLiteral(" - ") + hora.left(8) : QString(),
                compra ? QStringLiteral("CPRA") : QString(), l.texto(u"nCPRA"), l.texto(u"STATUS")};
    });
}

// ---- The purchases list -----------------------------------------------------------

std::optional<db::Consulta> consultaCompras(const FiltroCompras &f, QDate hoje)
{
    // The payment shown is the first settlement of the expense's first bill. The older
    // register writers name the bill on the settlement itself, with its payment; the
    // settlement chain names it in the settled-bill row, which holds the amount and
    // date paid, and in the account movement, which holds the document. A settlement
    // that names the bill itself is shown from its own row alone.
    const QString duplicata = QStringLiteral(
        "(SELECT R.NR_DUPLICATA FROM FIN_DESPESA_RELDEBITO AS R WHERE R.NR_DESPESA = P.NR_DESPESA "
        "ORDER BY R.NR_RELDEBITO LIMIT 1)");
    // The lowest settlement that names the bill in its own row; null when there is none.
    const QString doRegistro =
        QStringLiteral("(SELECT MIN(X2.nBAIXA) FROM fin_conta_opcx_baixa AS X2 WHERE X2.NR_DUPLICATA = %1)").arg(duplicata);
    // The lowest settlement that reaches the bill through the settled-bill row. EXISTS leaves out
    // numbers with no row in the settlement table, since the join on X would find nothing for
    // them.
    const QString daCadeia =
        QStringLiteral("(SELECT MIN(D2.nBAIXA) FROM fin_despesa_duplicata_baixa AS D2 WHERE D2.NR_DUPLICATA = %1 "
                       "AND EXISTS (SELECT 1 FROM fin_conta_opcx_baixa AS X3 WHERE X3.nBAIXA = D2.nBAIXA))")
            .arg(duplicata);
    // LEAST is null when either number is, so COALESCE falls back to the one that exists: 40 and
    // 25 give 25, null and 25 give 25, two nulls join no settlement. D is joined only when X does
    // not name the bill; <=> is needed there because a plain comparison with a null X.NR_DUPLICATA
    // would be null and lose the row. The CASE columns then read from X when D is absent.
    db::Consulta q(QStringLiteral(
        "SELECT P.nCPRA, P.DT_EM, P.vTotCPRA, P.MOEDA_ORIGINAL, P.CFMO, P.NR_NFE, P.DT_NFE, P.OPERACAO_FINANCEIRA, "
        "P.SIT_TITULO, P.SPS, %1 AS RAZAO_SOCIAL, U.NOME AS COMPRADOR, %2 AS NR_DUPLICATA, "
        "X.nBAIXA, X.TIPO_OPFI, X.FORMA_OPFI, "
        "CASE WHEN D.nBAIXA IS NULL THEN X.OPFI ELSE COALESCE(D.OPFI, X.OPFI) END AS OPFI, "
        "CASE WHEN D.nBAIXA IS NULL THEN X.DOCUMENTO ELSE (SELECT M.DOCUMENTO FROM FIN_CONTA_MOVE AS M "
        " WHERE M.nBAIXA = X.nBAIXA ORDER BY M.NR_MOVE LIMIT 1) END AS DOCUMENTO, "
        "CASE WHEN D.nBAIXA IS NULL THEN X.DT_PAGO ELSE D.DT_PAGO END AS DT_PAGO, "
        "CASE WHEN D.nBAIXA IS NULL THEN X.vPAGO ELSE D.vPAGO END AS vPAGO "
        "FROM ESTOQUE_CPRA AS P "
        "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = P.CF_EM "
        "LEFT JOIN fin_conta_opcx_baixa AS X ON X.nBAIXA = COALESCE(LEAST(%3, %4), %3, %4) "
        "LEFT JOIN fin_despesa_duplicata_baixa AS D ON D.NR_DUPLICATA_BAIXA = (SELECT MIN(D3.NR_DUPLICATA_BAIXA) "
        " FROM fin_despesa_duplicata_baixa AS D3 WHERE D3.nBAIXA = X.nBAIXA AND D3.NR_DUPLICATA = %2 "
        " AND NOT (X.NR_DUPLICATA <=> %2)) "
        "WHERE P.SIT_REG = 'E'")
                       .arg(db::expressaoNomeDaParte(QStringLiteral("P.TIPO_RS"), QStringLiteral("P.CRS")),
                            duplicata, doRegistro, daCadeia));
    condicao(q, QStringLiteral("AND P.CRS = ?"), f.crs);
    if (f.datas) {
        // "NF ENTRADA" filters by the invoice date. A caption other than these two adds no date
        // condition.
        const QString coluna = f.datas->legenda == u"EMISSÃO"      ? QStringLiteral("P.DT_EM")
                               : f.datas->legenda == u"NF ENTRADA" ? QStringLiteral("P.DT_NFE")
                                                                   : QString();
        if (!coluna.isEmpty() && db::MONTAR_FILTRO_DATA(q, coluna, *f.datas, hoje) == texto::FiltroData::Recusado)
            return std::nullopt;
    }
    condicao(q, QStringLiteral("AND P.NR_NFE = ?"), f.nrNFE);
    // The purchase number settles ties, so purchases of the same day or party keep one order
    // between searches.
    if (f.ordenar == u"NR COMPRA")
        q.add(QStringLiteral("ORDER BY P.nCPRA"));
    else if (f.ordenar == u"VENCIMENTO")
        q.add(QStringLiteral("ORDER BY P.DT_VCTO, P.nCPRA"));
    else if (f.ordenar == u"NOME")
        q.add(QStringLiteral("ORDER BY P.CRS, P.nCPRA"));
    else if (f.ordenar == u"EMISSÃO")
        q.add(QStringLiteral("ORDER BY P.DT_EM, P.nCPRA"));
    return q;
}

std::vector<QStringList> listarCompras(const FiltroCompras &f, QDate hoje)
{
    std::vector<QStringList> linhas;
    const std::optional<db::Consulta> q = consultaCompras(f, hoje);
    if (!q)
        return linhas;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado rs = c.consultar(*q);
    qint32 item = 0;
    for (const db::Linha &l : rs) {
        // All 16 cells start empty and are filled by position, so a cell skipped below stays blank
        // without moving the others.
        QStringList p(16);
        p[0] = QString::number(++item);
        if (f.normal) {
            p[1] = noveDigitos(l, u"nCPRA");
            p[2] = l.texto(u"RAZAO_SOCIAL");
            p[3] = data(l, u"DT_EM");
            p[4] = dinheiro(l, u"vTotCPRA");
            p[5] = l.texto(u"MOEDA_ORIGINAL");
            if (const std::optional<texto::Taxa> t = l.taxa(u"CFMO"))
                p[6] = fator(*t);
            // Number and date share one cell, and the number decides: a purchase without an
            // invoice number shows neither.
            if (!l.nulo(u"NR_NFE"))
                p[7] = noveDigitos(l, u"NR_NFE") + QStringLiteral(" - ") + data(l, u"DT_NFE");
            p[8] = l.texto(u"COMPRADOR");
            // Without a settlement the payment cells 9 to 14 stay empty.
            if (!l.nulo(u"nBAIXA")) {
                p[9] = l.texto(u"TIPO_OPFI");
                p[10] = l.texto(u"FORMA_OPFI");
                // OPFI only decides whether the cell is filled; the text comes from the purchase's
                // own row.
                if (!l.nulo(u"OPFI"))
                    p[11] = l.texto(u"OPERACAO_FINANCEIRA");
                p[12] = l.texto(u"DOCUMENTO");
                p[13] = data(l, u"DT_PAGO");
                p[14] = dinheiro(l, u"vPAGO");
            }
            if (!l.nulo(u"SIT_TITULO"))
                p[15] = l.texto(u"SPS");
        }
        linhas.push_back(std::move(p));
    }
    return linhas;
}

// ---- The screen's look-ups --------------------------------------------------------

QString modeloNfe(const QStringList &modelos)
{
    const QString nome = QStringLiteral("Nota Fiscal Eletrônica-Nfe");
    // When the list already holds the name the database is not asked. Otherwise the first live row
    // of model 55 gives the name, and the fixed name is returned if there is no such row.
    if (modelos.contains(nome))
        return nome;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.valor(QStringLiteral("SELECT MODELO_FISCAL FROM fiscalztr_modelodocfiscal WHERE mDF = '55' "
                                  "AND SIT_REG = 'E' ORDER BY IDmDF LIMIT 1"))
        .value_or(nome);
}

} // namespace arv::relatorios::gerais
