/*
 * Reads a purchase order and what hangs on it for display, and makes the changes the maintenance
 * screen asks for: reversing an order, removing a direct purchase or one of its items, aborting a
 * supplier order. The readers work on the connection the caller hands in and take no locks. The
 * writers open their own connection and do their work in one transaction. Where a rule must hold,
 * they lock rows first, check under that lock and write last, so what was checked is still true
 * when the rows change. A refusal by rule comes back as a value, before anything is written.
 */
#include "purchasing/purchase_requests/manutencao_compra_dados.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/estorno.h"

namespace arv::compras::cmer {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Used by the operations that write. The readers take the caller's connection instead, which lets
// a writer run one of them inside its own transaction, as EXCLUIR_ITEM_COMPRA does with
// itensDaCompra.
db::Conexao abrir()
{
    return db::exigirConexao(kArventis);
}

// The payables raised from a purchase: through its links and by their own purchase number.
const QString kDespesasDaCompra = QStringLiteral(
    "SELECT NR_DESPESA FROM fin_despesa WHERE nCPRA = ? OR NR_DESPESA IN "
    "(SELECT NR_DESPESA FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ? AND NR_DESPESA IS NOT NULL)");

// The bills of those payables: their own and the linked ones.
QString duplicatasDas(const QString &despesas)
{
    // The payables query is embedded twice, so its parameters must be bound twice over, in the
    // same order. A query with two placeholders makes a text with four. It goes inside IN (...),
    // so it must select one column and carry no FOR UPDATE of its own.
    return QStringLiteral("SELECT NR_DUPLICATA FROM fin_despesa_duplicata WHERE NR_DESPESA IN (") + despesas
        + QStringLiteral(") UNION SELECT NR_DUPLICATA FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA IS NOT NULL "
                         "AND NR_DESPESA IN (")
        + despesas + u')';
}

// Runs in the caller's transaction and checks nothing itself: EXCLUIR_COMPRA_DIRETA has by then
// locked the payables and ruled out a settled bill. The payable numbers are read while the
// FIN_DESPESA_RELDADOS links still stand, because a payable tied to the purchase by a link alone
// could not be found once they are gone.
void excluirCompraNaTransacao(db::Conexao &c, const CompraDireta &compra)
{
    const qint32 n = compra.nCPRA;
    for (const char *tabela : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "ESTOQUE_CPRA_PEDIDO", "FISCAL_LFRELESTQVDA"})
        c.executar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela) + QStringLiteral(" WHERE nCPRA = ?"),
                   {n});
    // Bills and links go with their payable, the payable last of its rows.
    const db::Resultado despesas = c.consultar(kDespesasDaCompra, {n, n});
    for (const db::Linha &d : despesas) {
        const QString nr = d.texto(u"NR_DESPESA");
        // A bill may belong to the payable directly or through FIN_DESPESA_RELDEBITO. The subquery
        // reads those links, so this delete has to come before the one that removes them.
        c.executar(QStringLiteral("DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = ? OR NR_DUPLICATA IN "
                                  "(SELECT NR_DUPLICATA FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ?)"),
                   {nr, nr});
        c.executar(QStringLiteral("DELETE FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ?"), {nr});
        c.executar(QStringLiteral("DELETE FROM fin_despesa WHERE NR_DESPESA = ?"), {nr});
    }
    // Clears what is left of the purchase's links, those without a payable number included, which
    // the payables query passes over.
    c.executar(QStringLiteral("DELETE FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ?"), {n});
    for (const char *tabela : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"})
        c.executar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela) + QStringLiteral(" WHERE RMR = ?"),
                   {compra.rmr});
}

} // namespace

std::optional<qint64> ocfDoPcfor(db::Conexao &c, qint64 nrPcfor)
{
    // A link the purchasing side dropped ties the supplier order to no order.
    const std::optional<QString> v =
        c.valor(QStringLiteral("SELECT MIN(NR_OCF) FROM COMPRA_PCFOR_OCF WHERE NR_PCFOR = ? AND SIT_REG = 'E'"),
                {static_cast<long long>(nrPcfor)});
    // MIN over no rows still returns one row, holding null, so a missing link does not show as a
    // missing row. An absent and an empty value are both taken as no order.
    if (!v || v->isEmpty())
        return std::nullopt;
    return v->toLongLong();
}

// The references are left joins, so an order lacking one of them is still returned, with nulls in
// its place. The live-link test on F stands in the join and not in the WHERE, or an order whose
// links were all dropped would vanish. Several live links give several rows, and the sort with
// LIMIT 1 keeps the lowest supplier order: of links to 12 and 15, the row for 12.
std::optional<db::Linha> lerOrdem(db::Conexao &c, qint64 nrOcf)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_OCF, A.OCF, R.RAZAO_SOCIAL, A.CRS, A.CMZ, R.CLASSE, E.GRD, E.GRUPO_DESPESA, G.cGD, "
                       "G.NOME_GASTO, D.TPD, D.NOME_DESPCOD, C.CCC, C.CENTRO_CUSTO, A.vOCF, A.TIPO_OPFI, A.FORMA_OPFI, "
                       "A.OPFI, B.OPERACAO_FINANCEIRA, A.TPAR, A.PRAZO_OPFI, A.DT_EM, A.MODFRETE, A.CFRETE, A.vTotFRETE, "
                       "MF.CONTA_FRETE, TF.NOME_FRETE, F.NR_PCFOR, F1.TE, F1.HR_EM, F1A.TIPO_CPRA, F1B.NOME_ESTOQUE, "
                       "F1C.NOME_VENDEDORFOR, F1C.PEDIDO_FOR, F1C.DT_PEDFOR, F1C.PRAZO_ENTREGA, F1C.DT_PRZ, "
                       "F1C.OBSERVACAO, U.NOME "
                       "FROM FIN_OCF AS A "
                       "LEFT JOIN finztr_opfi AS B ON B.OPFI = A.OPFI "
                       "LEFT JOIN adm_estatistica_centrocusto AS C ON C.CCC = A.CCC "
                       "LEFT JOIN finztr_despesa_despcod AS D ON D.TPD = A.TPD "
                       "LEFT JOIN finztr_despesa_grd AS E ON E.GRD = A.GRD "
                       "LEFT JOIN finztr_despesa_gasto AS G ON G.cGD = A.cGD "
                       "LEFT JOIN sis_rs_fornecedor AS R ON R.CRS = A.CRS "
                       "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
                       "LEFT JOIN SIS_TRANSPORTE_MODFRETE AS MF ON MF.MODFRETE = A.MODFRETE "
                       "LEFT JOIN SIS_TRANSPORTE_FRETE AS TF ON TF.cFRETE = A.CFRETE "
                       "LEFT JOIN compra_pcfor_ocf AS F ON F.NR_OCF = A.NR_OCF AND F.SIT_REG = 'E' "
                       "LEFT JOIN compra_pcfor AS F1 ON F1.NR_PCFOR = F.NR_PCFOR "
                       "LEFT JOIN compra_pcfor_idtipo AS F1A ON F1A.IDtCPRA = F1.IDtCPRA "
                       "LEFT JOIN estoqueztr_tipo AS F1B ON F1B.TE = F1.TE "
                       "LEFT JOIN compra_pcfor_idpedido AS F1C ON F1C.IDpcfor = F1.IDpcfor "
                       "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY F.NR_PCFOR LIMIT 1"),
        {static_cast<long long>(nrOcf)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// An item whose product, stock or unit row is missing still appears, with those columns null.
db::Resultado itensDoPcfor(db::Conexao &c, qint64 nrPcfor)
{
    return c.consultar(QStringLiteral("SELECT A.ITEM, A.NR_PCFOR, A.CODPROD, A.QTDE, A.MOEDA_ORIGINAL, A.CFMO, A.vCPRA, "
                                      "A.vStoCPRA, P.CODIGO, P.NOME_PRODUTO, P.NCM, P.orig, S.PARTNUMBER, U.uCOM "
                                      "FROM compra_pcfor_pedido AS A "
                                      "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                                      "LEFT JOIN SIS_PRODUTO_ESTOQUE AS S ON S.CODPROD = A.CODPROD "
                                      "LEFT JOIN fiscalztr_unidade_comercial AS U ON U.IduCOM = P.IduCOM "
                                      "WHERE A.NR_PCFOR = ? ORDER BY A.ITEM"),
                       {static_cast<long long>(nrPcfor)});
}

// ESTORNAR_OCF puts the order's live forecast rows in this same status, so after a reversal they
// are all listed here.
db::Resultado previsaoAguardando(db::Conexao &c, qint64 nrOcf)
{
    return c.consultar(QStringLiteral("SELECT A.NR_OCF, A.DT_PCX, A.vPCX, A.OPFI, A.PARCELA, A.SIT_REG, "
                                      "B.OPERACAO_FINANCEIRA FROM FIN_OCF_PREVISAO AS A "
                                      "LEFT JOIN finztr_opfi AS B ON B.OPFI = A.OPFI "
                                      "WHERE A.SIT_REG = 'E' AND A.SPS = ? AND A.NR_OCF = ? ORDER BY A.NR_PREVISAO"),
                       {kAguardandoFinanceiro, static_cast<long long>(nrOcf)});
}

// The item order matters beyond display: TOTALIZAR_NOTA takes its current quantity from the last
// line it is given.
db::Resultado linhasPrecificadas(db::Conexao &c, qint64 nrPcfor)
{
    return c.consultar(QStringLiteral("SELECT * FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = ? ORDER BY ITEM"),
                       {static_cast<long long>(nrPcfor)});
}

std::optional<texto::Taxa> aliquotaDoImposto(db::Conexao &c, const QString &imposto)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT ALIQUOTA FROM ICM WHERE IMPOSTO = ? LIMIT 1"), {imposto});
    // No row means the tax code has no rate, which CALCULAR_VALOR accepts as an empty aliquota. It
    // is kept apart from a stored rate of zero.
    if (r.vazio())
        return std::nullopt;
    return r.primeira().taxa(u"ALIQUOTA");
}

// Reasons without a text are left out. The code as second sort key keeps reasons with equal texts
// in a fixed order.
db::Resultado motivosEstorno(db::Conexao &c)
{
    return c.consultar(QStringLiteral("SELECT CES, STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND STATUS IS NOT NULL "
                                      "ORDER BY STATUS, CES"));
}

// Locks the order, repeats the step's check, then writes the register row, its detail and the
// forecast rows. When the check refuses, feito stays false and aviso says why. If given, etapa
// must outlive the call: it is updated before each writer, so after a database failure the caller
// can read from it which one was at work.
ResultadoEstornoOcf ESTORNAR_OCF(const EstornoOcf &e, const db::Sessao &s, EtapaEstorno *etapa)
{
    const auto entrar = [etapa](int procedimento, const char *nome) {
        if (etapa)
            *etapa = {procedimento, nome};
    };
    db::Conexao c = abrir();
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // Reset inside the transaction's body, so the lock and the check are not charged to a
        // writer named by an earlier call with the same etapa.
        entrar(0, nullptr);
        ResultadoEstornoOcf r;
        const long long nr = e.nrOcf;
        // The order's lock keeps an approval out until the reversal is written.
        cx.consultar(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE NR_OCF = ? FOR UPDATE"), {nr});
        // The screen may have checked this already, but the order can change between that moment
        // and the lock. This answer is the one that counts, since it is read on the connection
        // holding the lock.
        const db::Verificacao v = verificacoes::CONSISTIR_STATUS_OCF(cx, static_cast<qint32>(nr), kPseEstornar);
        if (!v.ok) {
            r.aviso = v.aviso;
            return r;
        }
        lancamentos::Justificativa j;
        j.PSE = kPseEstornar;
        j.CES = e.ces;
        j.texto = e.justificativa;
        // The register row, its detail, then the order's forecast.
        entrar(42, "GRAVAR_REG_ESTORNO");
        // The number returned here ties the other rows to the register, so this writer must come
        // first.
        r.NR_REGEST = lancamentos::GRAVAR_REG_ESTORNO(cx, j, QStringLiteral("OCF"), static_cast<qint32>(nr), {}, s);
        entrar(43, "GRAVAR_SIS_REG_ESTORNO_DETALHE");
        lancamentos::GRAVAR_SIS_REG_ESTORNO_DETALHE(
            cx, r.NR_REGEST,
            {{QStringLiteral("FIN_OCF"), QStringLiteral("SPS"), QStringLiteral("ALTERADO STATUS PARA 770")}});
        entrar(44, "ESTORNAR_FIN_OCF_PREVISAO");
        // Both columns change in one statement, so a live forecast row does not get the new status
        // without the register number that explains it.
        cx.executar(QStringLiteral("UPDATE FIN_OCF_PREVISAO SET NR_REGEST = ?, SPS = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"),
                    {r.NR_REGEST, kAguardandoFinanceiro, nr});
        // From here no writer is at work, so a later failure is not put down to the forecast
        // update.
        entrar(0, nullptr);
        r.feito = true;
        return r;
    });
}

int itensDaCompra(db::Conexao &c, qint32 nCPRA)
{
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ?"), {nCPRA})
        .value_or(QStringLiteral("0"))
        .toInt();
}

QString textoDespesaPaga()
{
    return QStringLiteral("ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,FAVOR EXCLUIR "
                          "O PAGAMENTO E DEPOIS EXCLUIR A DESPESA");
}

// Locks the payables, looks for a settled bill and only then deletes. One settled bill among
// several is enough to refuse the whole deletion, and the refusal leaves before the first delete.
db::Verificacao EXCLUIR_COMPRA_DIRETA(const CompraDireta &compra)
{
    db::Conexao c = abrir();
    return db::emTransacao(c, [&](db::Conexao &cx) {
        const qint32 n = compra.nCPRA;
        cx.consultar(kDespesasDaCompra + QStringLiteral(" FOR UPDATE"), {n, n});
        // A bill settled (by its status or a live settlement) keeps the whole purchase.
        const QString despesas = QStringLiteral(
            "SELECT NR_DESPESA FROM fin_despesa WHERE nCPRA = ? UNION SELECT NR_DESPESA FROM FIN_DESPESA_RELDADOS "
            "WHERE nCPRA = ? AND NR_DESPESA IS NOT NULL");
        // The purchase number is bound four times: twice for each copy of the payables query,
        // which duplicatasDas repeats. LIMIT 1 is enough because the question is whether such a
        // bill exists, not how many there are.
        const db::Resultado pagas = cx.consultar(
            QStringLiteral("SELECT D.NR_DUPLICATA FROM fin_despesa_duplicata AS D WHERE D.NR_DUPLICATA IN (")
                + duplicatasDas(despesas)
                + QStringLiteral(") AND (D.SPS IN (943, 944) OR EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa AS B "
                                 "WHERE B.NR_DUPLICATA = D.NR_DUPLICATA AND B.SIT_REG = 'E')) LIMIT 1 FOR UPDATE"),
            {n, n, n, n});
        if (!pagas.vazio())
            return db::Verificacao::recusada(db::Aviso{textoDespesaPaga(), {}, db::Aviso::Icone::Nenhum});
        excluirCompraNaTransacao(cx, compra);
        return db::Verificacao::aceita();
    });
}

bool EXCLUIR_ITEM_COMPRA(const CompraDireta &compra, const QString &cPeca)
{
    db::Conexao c = abrir();
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // Two workstations taking the last two items never leave a purchase without any.
        cx.consultar(QStringLiteral("SELECT nCPRA FROM ESTOQUE_CPRA WHERE nCPRA = ? FOR UPDATE"), {compra.nCPRA});
        // The count must follow the lock. With two items left, the first workstation deletes one;
        // the second waits for the lock, then counts 1 and gets false. A purchase with no item
        // rows is refused as well.
        if (itensDaCompra(cx, compra.nCPRA) <= 1)
            return false;
        for (const char *tabela : {"ESTOQUE_CPRA_PEDIDO_RELDADOS", "ESTOQUE_CPRA_PEDIDO", "FISCAL_LFRELESTQVDA"})
            cx.executar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela)
                            + QStringLiteral(" WHERE nCPRA = ? AND C_PECA = ?"),
                        {compra.nCPRA, cPeca});
        cx.executar(QStringLiteral("DELETE FROM FISCAL_LFRELVENDA WHERE NR_RECEBIMENTO = ? AND C_PECA = ?"),
                    {compra.rmr, cPeca});
        return true;
    });
}

// Removes the rows outright, header and lines together, so neither stays without the other. It
// checks nothing, so whether the order may be aborted must be settled before the call. The
// compra_pcfor tables that itensDoPcfor reads are not touched.
void ABORTAR_PCFOR(qint32 nrPcfor)
{
    db::Conexao c = abrir();
    db::emTransacao(c, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("DELETE FROM ESTOQUE_PCFOR WHERE NR_PCFOR = ?"), {nrPcfor});
        cx.executar(QStringLiteral("DELETE FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = ?"), {nrPcfor});
    });
}

// Looks up by department alone; nCPRA is just carried into the result. An unknown department gives
// the purchase number with the three codes empty.
Estatistica VERIFICAR_ESTATISTICA(db::Conexao &c, qint32 nCPRA, qint32 doe)
{
    Estatistica e;
    e.nCPRA = nCPRA;
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT TPD, CCC, CGD FROM EMPRESA_DEPTO WHERE DOE = ? LIMIT 1"), {doe});
    if (r.vazio())
        return e;
    // Keeps a null column empty, so that a code not set is not mistaken for code 0.
    auto codigo = [&r](QStringView coluna) -> std::optional<qint32> {
        if (r.primeira().nulo(coluna))
            return std::nullopt;
        return r.primeira().texto(coluna).toInt();
    };
    e.tpd = codigo(u"TPD");
    e.ccc = codigo(u"CCC");
    e.cgd = codigo(u"CGD");
    return e;
}

} // namespace arv::compras::cmer
