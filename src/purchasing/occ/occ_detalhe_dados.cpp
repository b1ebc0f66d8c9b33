/*
 * Reads saved orders back for display: a search by internal number or by the order's text, the
 * joined header of one order, and the grid of its unit rows. Each of the three functions opens its
 * own connection, runs a single SELECT and keeps no state between calls. The search yields the
 * NR_OCC that the other two take as their key. The small helpers in the unnamed namespace turn
 * nullable columns into cell text, so that a null shows as an empty cell instead of a zero or a
 * made-up date.
 */
#include "purchasing/occ/occ_detalhe_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/text/datas.h"

namespace arv::compras::occ {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Tests the optional before formatting, so a null date column gives an empty string.
QString data(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// Keeps a null amount apart from a zero one: null gives an empty cell, while a stored zero is
// still formatted as an amount.
QString dinheiro(const db::Linha &l, QStringView coluna)
{
    const auto v = l.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

// "000004512 - 20/03/2024": the document number padded to nine digits; only a
// null number empties the cell.
QString documento(const db::Linha &l, QStringView numero, QStringView dataDoc)
{
    if (l.nulo(numero))
        return QString();
    // Width 9 in base 10 with '0' as fill turns 4512 into 000004512; a longer number is kept
    // whole, as the width is only a minimum. With a null date the text ends after the separator,
    // as "000004512 - ".
    return QStringLiteral("%1").arg(l.texto(numero).toLongLong(), 9, 10, QChar(u'0')) + u" - " + data(l, dataDoc);
}

} // namespace

// The result is a list because the text of an order may be shared by orders of different
// customers. Both modes see only rows with SIT_REG 'E' and return them in NR_OCC order.
std::vector<OccLocalizada> localizarOccs(const QString &digitado, bool porTexto)
{
    // The quantity comes from a subquery rather than a join, so an order with several items still
    // gives one row; items of 2 and 3 pieces show 5. COALESCE makes it 0 for an order without live
    // items. The left joins keep an order whose customer row is not found.
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_OCC, A.OCC, A.DT_EM, A.DT_VAL, R.RAZAO_SOCIAL, R.NOME_FILIAL, I.CADASTRO, "
        "(SELECT COALESCE(SUM(B.QTDE), 0) FROM fin_occ_arqpedido B WHERE B.NR_OCC = A.NR_OCC AND B.SIT_REG = 'E') "
        "AS QTDE "
        "FROM FIN_OCC A "
        "LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS "
        "LEFT JOIN SIS_RS_IDCADASTRO I ON I.IDcRS = R.IDcRS "
        "WHERE A.SIT_REG = 'E'"));
    if (porTexto) {
        q.add(QStringLiteral("AND A.OCC = ?"), {digitado});
    } else {
        bool ok = false;
        const qint32 nr = digitado.toInt(&ok);
        // Text that is no 32-bit integer, such as "12A", an empty box or 3000000000, ends the
        // search with an empty list before a connection is opened.
        if (!ok)
            return {};
        q.add(QStringLiteral("AND A.NR_OCC = ?"), {nr});
    }
    q.add(QStringLiteral("ORDER BY A.NR_OCC"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<OccLocalizada> r;
    for (const db::Linha &l : c.consultar(q)) {
        OccLocalizada o;
        o.NR_OCC = static_cast<qint32>(l.inteiro(u"NR_OCC"));
        o.OCC = l.texto(u"OCC");
        o.QTDE = l.texto(u"QTDE");
        o.EMISSAO = data(l, u"DT_EM");
        o.VALIDADE = data(l, u"DT_VAL");
        // A null RAZAO_SOCIAL is tested first and leaves the name empty, whatever the register
        // type. Otherwise a customer registered as FILIAL shows its branch name, and the others
        // their company name.
        o.RAZAO_SOCIAL = l.nulo(u"RAZAO_SOCIAL")           ? QString()
                         : l.texto(u"CADASTRO") == u"FILIAL" ? l.texto(u"NOME_FILIAL")
                                                             : l.texto(u"RAZAO_SOCIAL");
        r.push_back(o);
    }
    return r;
}

// Gives the raw row, so the caller reads columns by the names and aliases of this SELECT; renaming
// one here breaks that reading.
std::optional<db::Linha> lerOccDetalhe(qint32 nrOcc)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The payment form, its type, the financial operation name and NOME_CCSP are reached through
    // the order's contract (alias B), while A.OPFI is the order's own code; without a matching
    // contract those names are null. Left joins let a missing lookup row blank its columns without
    // losing the order. LIMIT 1 holds the result to one row even when a join matches several, such
    // as a city with more than one DDD.
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT A.NR_OCC, A.OCC, A.IDtOCC, A.DT_OCC, A.DT_VAL, A.NR_CTRATO, A.MODFRETE, A.CFRETE, A.CTP, A.OPFI, "
            "A.vTotOC, A.vTotVDA, A.vTotSERV, A.vTotORCA, A.vTotOUTROS, A.DT_EM, A.HR_EM, A.SPS, "
            "R.RAZAO_SOCIAL, R.NOME_FILIAL, R.NUMERO, R.COMPLEMENTO, R.CLASSE, R.CNPJ, R.CPF, R.IE, R.RG, R.TELEFONE, "
            "R.EMAIL, R.CONTATO_PRINCIPAL, I.CADASTRO, C.CEP, C.ENDERECO, BA.BAIRRO, CI.CIDADE, D.DDD, UF.UF, "
            "U.NOME AS USUARIO_EMITENTE, CP.COMPRADOR, T.TIPO_OC, O.OPERACAO_FINANCEIRA, B.fOPFI, FO.FORMA_OPFI, "
            "FO.tOPFI, TP.TIPO_OPFI, "
            "E.NOME_CCSP, Z.STATUS "
            "FROM FIN_OCC A "
            "LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS "
            "LEFT JOIN SIS_RS_IDCADASTRO I ON I.IDcRS = R.IDcRS "
            "LEFT JOIN ZTR_CEP C ON C.IDcep = R.IDcep "
            "LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = C.cBAIRRO "
            "LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun "
            "LEFT JOIN ztr_cidade_ddd D ON D.cMun = CI.cMun "
            "LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF "
            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
            "LEFT JOIN sis_rs_cliente_comercio_comprador CP ON CP.cCprCli = A.cCprCli "
            "LEFT JOIN FIN_OCC_IDTIPO T ON T.IDtOCC = A.IDtOCC "
            "LEFT JOIN ADM_CONTRATO_FINANCEIRO B ON B.NR_CTRATO = A.NR_CTRATO "
            "LEFT JOIN FINZTR_OPFI O ON O.OPFI = B.OPFI "
            "LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = B.fOPFI "
            "LEFT JOIN FINZTR_OPFI_TIPO TP ON TP.tOPFI = FO.tOPFI "
            "LEFT JOIN ADM_ESTATISTICA E ON E.CCSP = B.CCSP "
            "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.NR_OCC = ? LIMIT 1"),
        {nrOcc});
    // No row means that the number is unknown or its order is not in state 'E'; the caller gets
    // nullopt for both.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

UnidadesOcc listarUnidadesOcc(qint32 nrOcc)
{
    // The part number is the order customer's own: one per unit, taken among the
    // product's live part numbers under the customer's part-number code (or those
    // under none, for a customer without a code), so a product that several
    // customers number never repeats a unit.
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The null-safe <=> lets a customer without a code match part numbers whose cPARTN is null; a
    // plain = would match none. Each inner ORDER BY with LIMIT 1 keeps its subquery to a single
    // value, the lowest key. Starting from FIN_OCC with a left join to the units makes an order
    // without units return one row of nulls, which tells it apart from an order that does not
    // exist.
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT B.IDOCC, B.ITEM, B.SUBITEM, P.CODIGO, "
            "(SELECT K.PN_CLIENTE FROM SIS_PRODUTO_PNCLIENTE K WHERE K.CODPROD = B.CODPROD AND K.SIT_REG = 'E' "
            "AND K.cPARTN <=> "
            "(SELECT CP.cPARTN FROM sis_rs_cliente_partn CP WHERE CP.cRS = A.CRS AND CP.SIT_REG = 'E' "
            "ORDER BY CP.cPARTN LIMIT 1) ORDER BY K.cPNCLIENTE LIMIT 1) AS PN_CLIENTE, "
            "P.NOME_PRODUTO, B.QTDE, B.vOC, B.vSERV, B.vVDA, B.vORCA, B.vOUTROS, B.cFamProd, B.nVDA, B.NR_OS, "
            "B.LSTR, B.RMR, F.NR_NFE, F.DT_NFE, B.NR_FAT, B.NR_FISCAL, NF.NR_DF, NF.DT_DF, Z.STATUS "
            "FROM FIN_OCC A "
            "LEFT JOIN fin_occ_arqpedido_detalhe B ON B.NR_OCC = A.NR_OCC "
            "LEFT JOIN fatlog_fatfiscal F ON F.NR_Fat = B.NR_FAT "
            "LEFT JOIN fiscal_arqlf_nfe_proprio NF ON NF.NR_FISCAL = B.NR_FISCAL "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
            "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
            "WHERE A.NR_OCC = ? ORDER BY B.ITEM, B.SUBITEM, B.IDOCC"),
        {nrOcc});
    UnidadesOcc u;
    u.existe = !r.vazio();
    u.linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        // The null tests keep the placeholder row of an order without units out of both counters:
        // existe is then true, linhas holds one row of empty cells, and itens and unidades do not
        // grow.
        if (!l.nulo(u"ITEM"))
            ++u.itens;
        if (!l.nulo(u"IDOCC"))
            ++u.unidades;
        // The cells are told apart by position alone, so their order must match the columns of
        // whatever shows them. It differs from the SELECT: IDOCC is read first there but is the
        // thirteenth cell, and each document number shares one cell with its date, which makes 22
        // cells of 24 columns.
        u.linhas.push_back({l.texto(u"ITEM"),
                            l.texto(u"SUBITEM"),
                            l.texto(u"CODIGO"),
                            l.texto(u"PN_CLIENTE"),
                            l.texto(u"NOME_PRODUTO"),
                            l.texto(u"QTDE"),
                            dinheiro(l, u"vOC"),
                            dinheiro(l, u"vSERV"),
                            dinheiro(l, u"vVDA"),
                            dinheiro(l, u"vORCA"),
                            dinheiro(l, u"vOUTROS"),
                            l.texto(u"cFamProd"),
                            l.texto(u"IDOCC"),
                            l.texto(u"nVDA"),
                            l.texto(u"NR_OS"),
                            l.texto(u"LSTR"),
                            l.texto(u"RMR"),
                            documento(l, u"NR_NFE", u"DT_NFE"),
                            l.texto(u"NR_FAT"),
                            l.texto(u"NR_FISCAL"),
                            documento(l, u"NR_DF", u"DT_DF"),
                            l.texto(u"STATUS")});
    }
    return u;
}

} // namespace arv::compras::occ
