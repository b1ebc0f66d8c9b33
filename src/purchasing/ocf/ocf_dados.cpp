/*
 * Reads supplier orders for the waiting list, the order screens and the approval message; nothing
 * here writes to the database. The queries run on the connection the caller passes in and bind
 * their values as parameters. localizarOcf turns typed input into an order number, which lerOcf,
 * lerOcfDetalhe, itensReparo and the forecast and position queries take as key. The NR_PCFOR that
 * an order row carries is in turn the key of itensPcfor, whose QTDE column totalizarPcfor adds up.
 * The last two functions only build text.
 */
#include "purchasing/ocf/ocf_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/filtro_data_sql.h"
#include "core/records/consultas_ordens.h"

namespace arv::compras {

namespace {

// A missing code becomes an SQL null. Bound to an equality it would match no row, so igual in
// listarAguardando tests for a value first and leaves the condition out.
db::Valor codigo(std::optional<qint32> v)
{
    return v ? db::Valor(static_cast<int>(*v)) : db::Valor::nulo();
}

// Ten-thousandths to the nearest whole number, a half to the even neighbour.
qint64 inteiroMaisProximoPar(qint64 dezMilesimos)
{
    // Division in C++ truncates toward zero, so a negative amount starts with a negative
    // remainder: -15000 gives -1 and -5000.
    qint64 inteiro = dezMilesimos / 10000;
    qint64 resto = dezMilesimos % 10000;
    // Moves the remainder into 0 to 9999 and the whole part down to the floor, so one rounding
    // test serves both signs. The -15000 above becomes -2 with remainder 5000.
    if (resto < 0) {
        resto += 10000;
        --inteiro;
    }
    // Exactly half goes up only from an odd whole part: 25000 stays 2, 35000 becomes 4, and -15000
    // stays -2.
    if (resto > 5000 || (resto == 5000 && inteiro % 2 != 0))
        ++inteiro;
    return inteiro;
}

} // namespace

// Lists the live orders whose own SPS is AGUARDANDO, with each filter field adding one condition
// when it is set. The STATUS column comes from the supplier-order link instead, so it can differ
// from the status filtered on and is null without a link. An order with two live links gives two
// rows. CFMO is blanked when the currency is not found, so a rate never appears without its
// currency.
db::Resultado listarAguardando(db::Conexao &c, const FiltrosOcf &f, QDate hoje)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_OCF, A.OCF, F.RAZAO_SOCIAL, A.CRS, A.DT_VALOC, A.vOCF, M.MOEDA_ORIGINAL, "
        "CASE WHEN M.MOEDA_ORIGINAL IS NULL THEN NULL ELSE A.CFMO END AS CFMO, T.TIPO_OPFI, FO.FORMA_OPFI, "
        "O.OPERACAO_FINANCEIRA, A.DT_EM, CC.CENTRO_CUSTO, G.NOME_GASTO, D.NOME_DESPCOD, L.NR_PCFOR, Z.STATUS "
        "FROM FIN_OCF A "
        "LEFT JOIN fin_moeda M ON M.cMO = A.cMO "
        "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
        "LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = A.fOPFI "
        "LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = FO.tOPFI "
        "LEFT JOIN ADM_ESTATISTICA E ON E.CCSP = A.CCSP "
        "LEFT JOIN finztr_despesa_despcod D ON D.TPD = E.TPD "
        "LEFT JOIN ADM_ESTATISTICA_CENTROCUSTO CC ON CC.CCC = D.CCC "
        "LEFT JOIN FINZTR_DESPESA_GASTO G ON G.cGD = D.cGD "
        "LEFT JOIN SIS_RS_FORNECEDOR F ON F.CRS = A.CRS "
        "LEFT JOIN COMPRA_PCFOR_OCF L ON L.NR_OCF = A.NR_OCF AND L.SIT_REG = 'E' "
        "LEFT JOIN ztr_status Z ON Z.SPS = L.SPS "
        "WHERE A.SIT_REG = 'E' AND A.SPS = ?"),
                   {status::AGUARDANDO});
    if (!f.datas.tipo.isEmpty())
        (void)db::MONTAR_FILTRO_DATA(q, QStringLiteral("A.DT_EM"), f.datas, hoje);
    // Adds the fragment and its value in one call, so placeholders and bound values stay in step.
    // Each fragment must hold exactly one placeholder.
    auto igual = [&q](const char *fragmento, std::optional<qint32> v) {
        if (v)
            q.add(QString::fromLatin1(fragmento), {codigo(v)});
    };
    igual("AND A.CE = ?", f.ce);
    igual("AND A.IDtRS = ?", f.idtRS);
    igual("AND A.CRS = ?", f.crs);
    igual("AND A.IDtOCF = ?", f.idtOcf);
    igual("AND A.NR_OCF = ?", f.nrOcf);
    // L is left-joined, so this condition also removes the orders that have no live link. The CCC,
    // TPD and cGD conditions further down do the same to orders whose CCSP leads to no such row.
    if (f.nrPcfor)
        q.add(QStringLiteral("AND L.NR_PCFOR = ?"), {static_cast<long long>(*f.nrPcfor)});
    // The impossible condition takes precedence over f.valor and gives an empty result with the
    // usual columns, so the caller needs no separate path.
    if (f.valorSemOrdem)
        q.add(QStringLiteral("AND 1 = 0"));
    else if (f.valor)
        q.add(QStringLiteral("AND A.vOCF = ?"), {f.valor->paraBanco()});
    igual("AND A.fOPFI = ?", f.fOpfi);
    igual("AND A.OPFI = ?", f.opfi);
    igual("AND CC.CCC = ?", f.ccc);
    igual("AND D.TPD = ?", f.tpd);
    igual("AND G.cGD = ?", f.cgd);
    // Orders that tie on the chosen column come in whatever sequence the server gives, as there is
    // no second key.
    switch (f.ordem) {
    case FiltrosOcf::Ordem::Emissao: q.add(QStringLiteral("ORDER BY A.DT_EM")); break;
    case FiltrosOcf::Ordem::Numero: q.add(QStringLiteral("ORDER BY A.NR_OCF")); break;
    case FiltrosOcf::Ordem::Parte: q.add(QStringLiteral("ORDER BY A.CRS")); break;
    case FiltrosOcf::Ordem::Nenhuma: break;
    }
    return c.consultar(q);
}

// Gives one row per order even when several links are live: the sort and LIMIT 1 keep the link
// with the lowest NR_PCFOR. Without a link the order still comes back, with the supplier-order
// columns null. The order's own status is renamed SPS_OCF because the link's column is also called
// SPS, and STATUS describes the link's. An order that is missing or not live gives nullopt.
std::optional<db::Linha> lerOcf(db::Conexao &c, qint64 nrOcf)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT A.NR_OCF, A.OCF, A.IDtOCF, A.vOCF, A.pOPFI, A.fOPFI, A.OPFI, A.DT_EM, A.HR_EM, A.vTotICMSST, "
            "A.vTotIPI, A.vTotOUTROS, A.vTotFRETE, A.vTotCPRA, A.CRS, A.CMZ, A.TPAR, A.DT_VALOC, A.cMO, A.CFMO, "
            "A.IDtRS, A.CE, A.SPS AS SPS_OCF, M.MOEDA_ORIGINAL, O.OPERACAO_FINANCEIRA, FO.FORMA_OPFI, FO.tOPFI, "
            "T.TIPO_OPFI, PZ.PRAZO_OPFI, E.CCSP, E.NOME_CCSP, D.TPD, D.NOME_DESPCOD, CC.CCC, CC.CENTRO_CUSTO, "
            "G.cGD, G.NOME_GASTO, GR.GRD, GR.GRUPO_DESPESA, F.RAZAO_SOCIAL, F.CLASSE, U.NOME AS NOME_EMITENTE, "
            "L.NR_PCFOR, L.SPS, Z.STATUS, P.CF_CPRA, P.TE, PT.TIPO_CPRA, TE.NOME_ESTOQUE, PD.NOME_VENDEDORFOR, "
            "PD.PEDIDO_FOR, PD.DT_PEDFOR, PD.PRAZO_ENTREGA, PD.DT_PRZ, PD.OBSERVACAO, B.NOME AS COMPRADOR "
            "FROM FIN_OCF A "
            "LEFT JOIN fin_moeda M ON M.cMO = A.cMO "
            "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
            "LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = A.fOPFI "
            "LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = FO.tOPFI "
            "LEFT JOIN FINZTR_OPFI_PRAZO_FATURA PZ ON PZ.pOPFI = A.pOPFI "
            "LEFT JOIN ADM_ESTATISTICA E ON E.CCSP = A.CCSP "
            "LEFT JOIN finztr_despesa_despcod D ON D.TPD = E.TPD "
            "LEFT JOIN ADM_ESTATISTICA_CENTROCUSTO CC ON CC.CCC = D.CCC "
            "LEFT JOIN FINZTR_DESPESA_GASTO G ON G.cGD = D.cGD "
            "LEFT JOIN finztr_despesa_grd GR ON GR.GRD = D.GRD "
            "LEFT JOIN SIS_RS_FORNECEDOR F ON F.CRS = A.CRS "
            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
            "LEFT JOIN COMPRA_PCFOR_OCF L ON L.NR_OCF = A.NR_OCF AND L.SIT_REG = 'E' "
            "LEFT JOIN compra_pcfor P ON P.NR_PCFOR = L.NR_PCFOR "
            "LEFT JOIN compra_pcfor_idtipo PT ON PT.IDtCPRA = P.IDtCPRA "
            "LEFT JOIN estoqueztr_tipo TE ON TE.TE = P.TE "
            "LEFT JOIN compra_pcfor_idpedido PD ON PD.IDpcfor = P.IDpcfor "
            "LEFT JOIN sis_srs_comprador B ON B.CF_CPRA = P.CF_CPRA "
            "LEFT JOIN ztr_status Z ON Z.SPS = L.SPS "
            "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY L.NR_PCFOR LIMIT 1"),
        {static_cast<long long>(nrOcf)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The flag is bound as 1 or 0: with 1 the left side of the AND is true for every line, live or
// not, and with 0 only SIT_REG 'E' passes. The parentheses matter, since without them live lines
// of other supplier orders would come through. The flag's placeholder comes first, so its value
// must be bound before the number.
db::Resultado itensPcfor(db::Conexao &c, qint64 nrPcfor, bool todasAsLinhas)
{
    return c.consultar(QStringLiteral("SELECT A.ITEM, A.NR_PCFOR, S.PARTNUMBER, P.CODIGO, P.NOME_PRODUTO, A.QTDE, "
                                      "A.vCPRA, M.MOEDA_ORIGINAL, A.CFMO, U.uCOM, P.orig, P.NCM "
                                      "FROM compra_pcfor_arqpedido A "
                                      "LEFT JOIN fin_moeda M ON M.cMO = A.cMO "
                                      "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                                      "LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = A.CODPROD "
                                      "LEFT JOIN fiscalztr_unidade_comercial U ON U.IduCOM = P.IduCOM "
                                      "WHERE (A.SIT_REG = 'E' OR ? = 1) AND A.NR_PCFOR = ? ORDER BY A.ITEM"),
                       {todasAsLinhas ? 1 : 0, static_cast<long long>(nrPcfor)});
}

// Goes from the order's shipments to the units they carry, then through each unit's service order,
// receipt and fiscal entry to the client. A shipment with three units gives three rows that repeat
// the same ITEM and vOCF, so adding vOCF over the rows would count it three times. The left joins
// keep a shipment without units as one row.
db::Resultado itensReparo(db::Conexao &c, qint64 nrOcf)
{
    return c.consultar(QStringLiteral("SELECT A.ITEM, C.NR_CTRLEPF, PN.PN_CLIENTE, P.CODIGO, P.NOME_PRODUTO, A.vOCF, "
                                      "M.MOEDA_ORIGINAL, A.CFMO, C.NR_OS, CL.RAZAO_SOCIAL, A.NR_ENVIO "
                                      "FROM ctrlepf_envio_ocf A "
                                      "LEFT JOIN OS_CTRLEPF C ON C.NR_ENVIO = A.NR_ENVIO "
                                      "LEFT JOIN OS S ON S.NR_OS = C.NR_OS "
                                      "LEFT JOIN fiscal_arqlf_arqentrada FE ON FE.RMR = S.RMR "
                                      "LEFT JOIN fiscal_arqlf FL ON FL.NR_FISCAL = FE.NR_FISCAL "
                                      "LEFT JOIN sis_rs_cliente CL ON CL.CRS = FL.CRS "
                                      "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = S.CODPROD "
                                      "LEFT JOIN sis_produto_pncliente PN ON PN.CODPROD = S.CODPROD "
                                      "AND PN.SIT_REG = 'E' "
                                      "LEFT JOIN fin_moeda M ON M.cMO = A.cMO "
                                      "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY A.ITEM, C.NR_CTRLEPF"),
                       {static_cast<long long>(nrOcf)});
}

// Keeps two totals that can differ: an exact sum in ten-thousandths, and a whole number rounded
// again after each line. Quantities 1.5 and 1.5 give an exact 3, while the whole total goes to 2
// and then from 3.5 to 4. The sequence of the lines matters too: 0.5 then 1 ends at 1, but 1 then
// 0.5 ends at 2.
TotaisItens totalizarPcfor(const db::Resultado &itens)
{
    TotaisItens t;
    qint64 soma = 0;
    for (int i = 0; i < itens.linhas(); ++i) {
        // Counted before the quantity is read, so a line without one still counts as an item but
        // adds nothing to either total.
        ++t.itens;
        if (const std::optional<texto::Taxa> q = itens[i].taxa(u"QTDE")) {
            soma += q->dezMilesimos();
            t.quantidadeInteira = inteiroMaisProximoPar(t.quantidadeInteira * 10000 + q->dezMilesimos());
        }
    }
    t.quantidade = texto::Taxa::deDezMilesimos(soma);
    return t;
}

// Selects instalments by their status and does not look at SIT_REG, while previsaoViva does the
// opposite. The two can therefore return different instalments for the same order and are not
// interchangeable.
db::Resultado previsaoAguardando(db::Conexao &c, qint64 nrOcf)
{
    return c.consultar(QStringLiteral("SELECT A.NR_OCF, A.PARCELA, A.DT_PCX, A.vPOC, A.vPRE, A.vPCX, A.OPFI, "
                                      "O.OPERACAO_FINANCEIRA FROM FIN_OCF_PREVISAO A "
                                      "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
                                      "WHERE A.SPS = ? AND A.NR_OCF = ? ORDER BY A.PARCELA"),
                       {status::AGUARDANDO, static_cast<long long>(nrOcf)});
}

// Takes the live instalments whatever their status, and adds the payment form, type and term that
// previsaoAguardando leaves out. The values there, vPOC and vPRE, are not read here.
db::Resultado previsaoViva(db::Conexao &c, qint64 nrOcf)
{
    return c.consultar(QStringLiteral("SELECT A.NR_OCF, A.PARCELA, A.DT_PCX, A.vPCX, A.OPFI, A.fOPFI, "
                                      "O.OPERACAO_FINANCEIRA, FO.FORMA_OPFI, FO.tOPFI, T.TIPO_OPFI, PZ.PRAZO_OPFI "
                                      "FROM FIN_OCF_PREVISAO A "
                                      "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
                                      "LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = A.fOPFI "
                                      "LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = FO.tOPFI "
                                      "LEFT JOIN FINZTR_OPFI_PRAZO_FATURA PZ ON PZ.pOPFI = A.pOPFI "
                                      "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY A.PARCELA"),
                       {static_cast<long long>(nrOcf)});
}

// Returns the live positions in idPOCF order. STATUS is that of the order itself, through O.SPS,
// so it repeats on each row and says nothing about the single position. The join to FIN_OCF has no
// SIT_REG test, so positions of an order that is no longer live are listed as well.
db::Resultado posicoes(db::Conexao &c, qint64 nrOcf)
{
    return c.consultar(QStringLiteral("SELECT A.idPOCF, A.NR_OCF, A.PFIN, T.POSICAO_FIN, A.OBS_PFIN, A.CF_PFIN, U.NOME, "
                                      "A.DT_PFIN, A.HR_PFIN, A.NR_REGEST, Z.STATUS "
                                      "FROM FIN_OCF_POSICAO A "
                                      "LEFT JOIN FIN_OCF_POSICAO_IDTIPO T ON T.PFIN = A.PFIN "
                                      "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_PFIN "
                                      "LEFT JOIN FIN_OCF O ON O.NR_OCF = A.NR_OCF "
                                      "LEFT JOIN ztr_status Z ON Z.SPS = O.SPS "
                                      "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY A.idPOCF"),
                       {static_cast<long long>(nrOcf)});
}

// Picks its row as lerOcf does, by the lowest live NR_PCFOR, but brings the supplier's
// registration, contact and address in place of the currency and buyer. The address is a chain
// from postcode to district, city, then area code and state. A break leaves everything after it
// null, so a postcode without a district also loses its city. SPS here is the link's, and HR_PCFOR
// is the time on the supplier order.
std::optional<db::Linha> lerOcfDetalhe(db::Conexao &c, qint64 nrOcf)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.TPAR, A.vTotPROD, A.vTotTRANSP, A.vTotOUTROS, A.OPFI, "
            "A.DT_EM, O.OPERACAO_FINANCEIRA, FO.FORMA_OPFI, T.TIPO_OPFI, PZ.PRAZO_OPFI, D.TPD, D.NOME_DESPCOD, "
            "CC.CCC, CC.CENTRO_CUSTO, G.cGD, G.NOME_GASTO, GR.GRD, GR.GRUPO_DESPESA, F.RAZAO_SOCIAL, F.NOME_FILIAL, "
            "F.NUMERO, F.COMPLEMENTO, F.CLASSE, F.CNPJ, F.CPF, F.IE, F.RG, F.TELEFONE, F.EMAIL, F.CONTATO_PRINCIPAL, "
            "K.CADASTRO, TR.TIPO_RS, CE.CEP, CE.ENDERECO, BA.BAIRRO, CI.CIDADE, DD.DDD, UF.UF, "
            "U.NOME AS NOME_EMITENTE, L.NR_PCFOR, L.SPS, Z.STATUS, P.TE, P.HR_EM AS HR_PCFOR, PT.TIPO_CPRA, "
            "TE.NOME_ESTOQUE, PD.NOME_VENDEDORFOR, PD.PEDIDO_FOR, PD.DT_PEDFOR, PD.PRAZO_ENTREGA, PD.DT_PRZ, "
            "PD.OBSERVACAO "
            "FROM FIN_OCF A "
            "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
            "LEFT JOIN FINZTR_OPFI_FORMA FO ON FO.fOPFI = A.fOPFI "
            "LEFT JOIN FINZTR_OPFI_TIPO T ON T.tOPFI = FO.tOPFI "
            "LEFT JOIN FINZTR_OPFI_PRAZO_FATURA PZ ON PZ.pOPFI = A.pOPFI "
            "LEFT JOIN ADM_ESTATISTICA E ON E.CCSP = A.CCSP "
            "LEFT JOIN finztr_despesa_despcod D ON D.TPD = E.TPD "
            "LEFT JOIN ADM_ESTATISTICA_CENTROCUSTO CC ON CC.CCC = D.CCC "
            "LEFT JOIN finztr_despesa_grd GR ON GR.GRD = D.GRD "
            "LEFT JOIN FINZTR_DESPESA_GASTO G ON G.cGD = D.cGD "
            "LEFT JOIN SIS_RS_FORNECEDOR F ON F.CRS = A.CRS "
            "LEFT JOIN SIS_RS_IDCADASTRO K ON K.IDcRS = F.IDcRS "
            "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS "
            "LEFT JOIN ZTR_CEP CE ON CE.IDcep = F.IDcep "
            "LEFT JOIN ZTR_BAIRRO BA ON BA.cBAIRRO = CE.cBAIRRO "
            "LEFT JOIN ZTR_CIDADE CI ON CI.cMun = BA.cMun "
            "LEFT JOIN ztr_cidade_ddd DD ON DD.cMun = CI.cMun "
            "LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF "
            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
            "LEFT JOIN COMPRA_PCFOR_OCF L ON L.NR_OCF = A.NR_OCF AND L.SIT_REG = 'E' "
            "LEFT JOIN compra_pcfor P ON P.NR_PCFOR = L.NR_PCFOR "
            "LEFT JOIN compra_pcfor_idtipo PT ON PT.IDtCPRA = P.IDtCPRA "
            "LEFT JOIN estoqueztr_tipo TE ON TE.TE = P.TE "
            "LEFT JOIN compra_pcfor_idpedido PD ON PD.IDpcfor = P.IDpcfor "
            "LEFT JOIN ztr_status Z ON Z.SPS = L.SPS "
            "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY L.NR_PCFOR LIMIT 1"),
        {static_cast<long long>(nrOcf)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

qint64 localizarOcf(db::Conexao &c, const QString &digitado, bool porTexto)
{
    // By its text, the shared look-up: the first live order of that whole text.
    if (porTexto)
        return db::OBTER_NR_OCF(digitado);
    // Zero stands for no order throughout this branch: text that is not a number, a value out of
    // range and a number without a live order all return it.
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    // The bound is the largest 32-bit signed value. 2147483648 is turned away here without a
    // query.
    if (!ok || n <= 0 || n > 2147483647)
        return 0;
    const std::optional<QString> nr =
        c.valor(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE SIT_REG = 'E' AND NR_OCF = ?"), {static_cast<long long>(n)});
    return nr ? nr->toLongLong() : 0;
}

// For order 123 of supplier X this gives "APROVAÇÃO DE OCF - 123 - X". textoAprovacao opens with
// the same text, so a change here alters both the subject and the message.
QString assuntoAprovacao(const QString &ocf, const QString &razaoSocial)
{
    return QStringLiteral("APROVAÇÃO DE OCF - ") + ocf + QStringLiteral(" - ") + razaoSocial;
}

// The amount goes in exactly as passed, directly after the ".:", so the caller must have formatted
// it already, with its currency if that should show.
QString textoAprovacao(const QString &ocf, const QString &razaoSocial, const QString &valorMostrado)
{
    return assuntoAprovacao(ocf, razaoSocial) + QStringLiteral("   Foi Aprovada a OCF No Valor de  .:")
         + valorMostrado + QStringLiteral("   Ja Esta Disponivel Para Ser Enviado Para o Fornecedor ");
}

} // namespace arv::compras
