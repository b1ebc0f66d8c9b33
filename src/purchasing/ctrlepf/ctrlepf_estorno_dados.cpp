/*
 * Finds a posted payable from its repairer, billing invoice or payable number, reads what it holds
 * for display, and reverses the posting. The lookup and the grid readers open their own
 * connections, write nothing and hand back text already formatted for the screen. The reversal
 * does not rely on the lookup's answer, which may be stale by then: it locks the payable, checks
 * it again, and deletes or resets the linked records in one transaction. A refusal found inside
 * that transaction travels as a thrown Recusa and comes back to the caller as a notice in the
 * result.
 */
#include "purchasing/ctrlepf/ctrlepf_estorno_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/passo_atual.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "core/text/dinheiro.h"
#include "core/ui/formato_grade.h"
#include "finance/ledger/cadeia_baixa.h"

#include <QStringBuilder>

namespace arv::compras {

using texto::Dinheiro;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// A null date becomes empty text, so the grid cell stays blank.
QString dia(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A null amount gives empty text, which keeps it apart from a stored zero, shown as a formatted
// figure.
QString valor(const db::Linha &l, QStringView coluna)
{
    const std::optional<Dinheiro> d = l.dinheiro(coluna);
    return d ? d->formatar() : QString();
}

// "##,##0.00": as the money format, the thousands beyond it read alike.
QString valorCurto(const db::Linha &l, QStringView coluna)
{
    return valor(l, coluna);
}

// The quotation with three decimals ("##0.000"), rounded from its stored four
// exactly, as every other grid shows it.
QString indice(const db::Linha &l, QStringView coluna)
{
    return ui::formato::taxa3(l.campo(coluna));
}

// A bill settled or no longer open keeps its payable: the settlement is reversed first.
struct Recusa {
    db::Aviso aviso;
};

} // namespace

// Starts from a billed control (SIT_PAG = 2), not from the payable, so a payable that no such
// control names is not found. The caller must read aceita and not the notice to learn the outcome,
// because two of the refusals below return without one.
DespesaLocalizada localizarDespesaCtrlepf(qint32 fornecedor, Codigo nrNffat, Codigo nrDespesa)
{
    // The left joins keep the control's row even when its payable row does not exist; the
    // payable's columns then read as null and the null status below refuses it.
    db::Consulta q(QStringLiteral("SELECT A.NR_DESPESA, D.SPS, D.vDESPESA, D.CFMO, M.MOEDA_ORIGINAL FROM OS_CTRLEPF AS A "
                                  "LEFT JOIN os_ctrlepf_envio AS E ON E.NR_ENVIO = A.NR_ENVIO "
                                  "LEFT JOIN FIN_DESPESA AS D ON D.NR_DESPESA = A.NR_DESPESA "
                                  "LEFT JOIN fin_moeda AS M ON M.cMO = D.cMO "
                                  "WHERE A.SIT_PAG = 2"));
    // Zero means any repairer. With a repairer given, the condition on the joined shipment also
    // drops controls that have no shipment row.
    if (fornecedor != 0)
        q.add(QStringLiteral("AND E.cRS = ?"), {fornecedor});
    if (nrNffat)
        q.add(QStringLiteral("AND A.NR_NFFAT = ?"), {*nrNffat});
    if (nrDespesa)
        q.add(QStringLiteral("AND A.NR_DESPESA = ?"), {*nrDespesa});
    // Several payables: the lowest number, shown before anything is reversed.
    q.add(QStringLiteral("ORDER BY A.NR_DESPESA IS NULL, A.NR_DESPESA, A.NR_CTRLEPF LIMIT 1"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(q);
    DespesaLocalizada d;
    if (r.vazio()) {
        d.aviso = db::Aviso{kDespesaNaoLocalizada, {}, db::Aviso::Icone::Nenhum};
        return d;
    }
    const db::Linha &l = r.primeira();
    // Rows without a payable sort last: of null, 12 and 9 the query returns 9. A null here
    // therefore means that none of the matching controls names a payable.
    if (l.nulo(u"NR_DESPESA"))
        return d;
    d.NR_DESPESA = static_cast<qint32>(l.inteiro(u"NR_DESPESA"));
    d.vDESPESA = valor(l, u"vDESPESA");
    d.MOEDA_ORIGINAL = l.texto(u"MOEDA_ORIGINAL");
    if (const std::optional<texto::Taxa> f = l.taxa(u"CFMO")) {
        // Two decimals, as the posting shows the factor.
        d.CFMO = f->formatar();
        // Cutting two of the four decimals truncates and does not round: 5,4399 is shown as 5,43.
        d.CFMO.chop(2);
    }
    // A null status, which is also what a missing payable row gives, is not open: the number found
    // is returned but not accepted.
    if (l.nulo(u"SPS"))
        return d;
    if (l.inteiro(u"SPS") != 730) {
        d.aviso = db::Aviso{kDespesaEncerrada, {}, db::Aviso::Icone::Nenhum};
        return d;
    }
    d.aceita = true;
    return d;
}

// Reasons with the same text are ordered by their code, so the list keeps one order from load to
// load.
std::vector<MotivoEstorno> motivosDeEstorno(qint32 pse)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT CES, STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND PSE = ? ORDER BY STATUS, CES"), {pse});
    std::vector<MotivoEstorno> m;
    for (const db::Linha &l : r)
        m.push_back({static_cast<qint32>(l.inteiro(u"CES")), l.texto(u"STATUS")});
    return m;
}

// A bill without a settlement line still gives one row, with the payment cells blank, and a bill
// settled in two parts gives two. The extra row asked for beyond the limit tells the caller that
// more exist: with a limit of 100, receiving 101 rows means the list was cut.
std::vector<QStringList> duplicatasDaDespesa(qint32 nrDespesa, int limite)
{
    // The paid value is the settlement line's, what was paid on this bill: the
    // settlement's total covers every bill it settled at once.
    static const std::vector<qint32> tipos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 100};
    const QString nome = db::expressaoNomeDaParte(QStringLiteral("D.IDtRS"), QStringLiteral("D.CRS"), tipos);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The name expression is SQL text spliced into the select list. The CASE around it gives null
    // when the payable's party type is unknown or its CRS is null, so such a bill is listed with a
    // blank name instead of being dropped.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT B.NR_DUPLICATA, B.NR_PAR, B.DT_VCTO, B.vDUPLICATA, D.NR_DF, D.DT_DF, D.DOCUMENTO, "
                       "M.MOEDA_ORIGINAL, M.INDICE, O.OPERACAO_FINANCEIRA, F.FORMA_OPFI, T.TIPO_OPFI, "
                       "X.DT_PAGO, BA.vPAGO, Z.STATUS, "
                       "CASE WHEN TR.TIPO_RS IS NULL OR D.CRS IS NULL THEN NULL ELSE ")
            % nome
            % QStringLiteral(
                " END AS RAZAO_SOCIAL "
                "FROM FIN_DESPESA_DUPLICATA AS B "
                "LEFT JOIN FIN_DESPESA AS D ON D.NR_DESPESA = B.NR_DESPESA "
                "LEFT JOIN fin_despesa_ocf AS OC ON OC.NR_OCF = B.NR_DESPESA "
                "LEFT JOIN fiscal_contabil_arqlcdf AS LC ON LC.NR_DESPESA = B.NR_DESPESA "
                "LEFT JOIN FIN_DESPESA_IDtIPO AS DT ON DT.IDtDespesa = D.IDtDespesa "
                "LEFT JOIN COMPRA AS CP ON CP.NR_DESPESA = D.NR_DESPESA "
                "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS AE ON AE.RMR = CP.RMR "
                "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO AS NT ON NT.NR_FISCAL = AE.NR_FISCAL "
                "LEFT JOIN fin_moeda AS M ON M.cMO = B.cMO "
                "LEFT JOIN finztr_opfi AS O ON O.OPFI = B.OPFI "
                "LEFT JOIN finztr_opfi_FORMA AS F ON F.fOPFI = B.fOPFI "
                "LEFT JOIN finztr_opfi_TIPO AS T ON T.tOPFI = F.tOPFI "
                "LEFT JOIN adm_estatistica AS AS1 ON AS1.CCSP = D.CCSP "
                "LEFT JOIN finztr_despesa_despcod AS DC ON DC.TPD = AS1.TPD "
                "LEFT JOIN adm_estatistica_centrocusto AS CC ON CC.CCC = DC.CCC "
                "LEFT JOIN finztr_despesa_gasto AS G ON G.cGD = DC.cGD "
                "LEFT JOIN fin_conta_opcx_baixa_ARQDADOS AS BA ON BA.NR_DUPLICATA = B.NR_DUPLICATA "
                "LEFT JOIN fin_conta_opcx_baixa AS X ON X.nBAIXA = BA.nBAIXA "
                "LEFT JOIN FIN_CONTA_MOVE_SAQUE AS S ON S.nSAQUE = BA.NR_SAQUE "
                "LEFT JOIN FIN_CONTA_MOVE_SAQUE_IDTIPO AS ST ON ST.IDtSAQUE = S.IDtSAQUE "
                "LEFT JOIN FIN_CONTA_MOVE_SAQUE_IDESPECIE AS SE ON SE.IDeSAQUE = S.IDeSAQUE "
                "LEFT JOIN FIN_CONTA_MOVE AS MV ON MV.nSAQUE = BA.NR_SAQUE "
                "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
                "LEFT JOIN SIS_RS_IDTIPO AS TR ON TR.IDtRS = D.IDtRS "
                "WHERE D.SIT_REG = 'E' AND D.NR_DESPESA = ? "
                "ORDER BY B.NR_DUPLICATA, BA.IDarqdados LIMIT ?"),
        {nrDespesa, limite + 1});
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QString nf;
        // Invoice number 1234 becomes "000001234 - " followed by its date; without a number the
        // whole cell stays blank, date included.
        if (!l.nulo(u"NR_DF"))
            nf = QStringLiteral("%1").arg(l.texto(u"NR_DF").toLongLong(), 9, 10, QLatin1Char('0')) % u" - "
                 % dia(l, u"DT_DF");
        // The order of these sixteen values is the column order of the bill grid, so a value added
        // or moved here must be moved there too.
        linhas.push_back({QStringLiteral("%1").arg(l.inteiro(u"NR_DUPLICATA"), 9, 10, QLatin1Char('0')),
                          l.texto(u"NR_PAR"),
                          l.texto(u"RAZAO_SOCIAL"),
                          dia(l, u"DT_VCTO"),
                          valor(l, u"vDUPLICATA"),
                          l.texto(u"MOEDA_ORIGINAL"),
                          indice(l, u"INDICE"),
                          valor(l, u"vDUPLICATA"),
                          nf,
                          l.texto(u"TIPO_OPFI"),
                          l.texto(u"FORMA_OPFI"),
                          l.texto(u"OPERACAO_FINANCEIRA"),
                          l.texto(u"DOCUMENTO"),
                          dia(l, u"DT_PAGO"),
                          valor(l, u"vPAGO"),
                          l.texto(u"STATUS")});
    }
    return linhas;
}

// Gives one row per live bill, in bill order. The paid amount is an SQL expression put in place of
// %1 before the statement runs, while the payable's number is bound to the question mark as a
// parameter.
std::vector<QStringList> pagamentosDaDespesa(qint32 nrDespesa)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The amount paid is what the settlement chain paid on the bill: the bill's own
    // paid column holds its full value from the posting on. The company-card rows of
    // a bill are not joined: nothing of them is shown, and a bill paid with two cards
    // would show its payment twice.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT O.tPag, F.indPag, %1 AS PAGO, B.vTroco FROM fin_despesa_duplicata AS B "
                       "LEFT JOIN FINZTR_OPFI AS O ON O.OPFI = B.OPFI "
                       "LEFT JOIN FINZTR_OPFI_FORMA AS F ON F.fOPFI = B.fOPFI "
                       "LEFT JOIN FINZTR_OPFI_TIPO AS T ON T.tOPFI = F.tOPFI "
                       "LEFT JOIN fin_moeda AS M ON M.cMO = B.cMO "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
                       "WHERE B.SIT_REG = 'E' AND B.NR_DESPESA = ? ORDER BY B.NR_DUPLICATA")
            .arg(lancamentos::expressaoPagoDoTitulo(lancamentos::Lado::Pagar, u"B.NR_DUPLICATA")),
        {nrDespesa});
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"tPag"), valorCurto(l, u"PAGO"), l.texto(u"indPag"), valorCurto(l, u"vTroco")});
    return linhas;
}

namespace {

// The order of the steps matters: lock the payable, check it and its bills, read whatever leads to
// the linked records, delete, unbill the controls, give the credit back. The refusals are all
// thrown before the first write.
EstornoCtrlepf estornar(qint32 nrDespesa)
{
    try {
        return db::emTransacao(kArventis, [&](db::Conexao &c) {
            // The payable row is the lock two workstations meet on.
            const db::Resultado d = c.consultar(
                QStringLiteral("SELECT nLDesp, SPS, CRS FROM FIN_DESPESA WHERE NR_DESPESA = ? FOR UPDATE"), {nrDespesa});
            // The payable can be gone although the lookup found it, for instance when another
            // workstation reversed it in between.
            if (d.vazio())
                throw Recusa{db::Aviso{kDespesaNaoLocalizada, {}, db::Aviso::Icone::Nenhum}};
            const db::Linha &p = d.primeira();
            const db::Aviso encerrada{kDespesaEncerrada, {}, db::Aviso::Icone::Nenhum};
            if (p.nulo(u"SPS") || p.inteiro(u"SPS") != 730)
                throw Recusa{encerrada};
            // One such bill is enough to refuse the whole reversal. The null test is written out
            // because in SQL a null status is not true for "<> 730" and would slip through, and
            // the EXISTS catches a bill still at 730 that already has a settlement line.
            const db::Resultado fechadas = c.consultar(
                QStringLiteral("SELECT B.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA AS B WHERE B.NR_DESPESA = ? "
                               "AND (B.SPS IS NULL OR B.SPS <> 730 OR EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa "
                               "AS X WHERE X.NR_DUPLICATA = B.NR_DUPLICATA)) FOR UPDATE"),
                {nrDespesa});
            if (!fechadas.vazio())
                throw Recusa{encerrada};

            EstornoCtrlepf r;
            const db::Resultado nfse = c.consultar(
                QStringLiteral("SELECT RPS_terc, vTotBC_ISS FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"),
                {nrDespesa});
            // Adds up the service value to give back to the credit. Two records of 600,00 and
            // 400,00 make 1.000,00: the used amount falls by that and the available one rises by
            // it, starting from the granted credit when no available amount is stored.
            Dinheiro servico;
            for (const db::Linha &n : nfse) {
                servico += n.dinheiro(u"vTotBC_ISS").value_or(Dinheiro());
                // The RPS is deleted here because its number is known from this NFS-e row, which
                // is itself deleted further down.
                if (!n.nulo(u"RPS_terc"))
                    c.executar(QStringLiteral("DELETE FROM fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"),
                               {n.inteiro(u"RPS_terc")});
            }
            // Read before the link rows are deleted below, since they tell which controls to
            // unbill. DISTINCT makes a control linked twice to the payable be handled once.
            const db::Resultado links = c.consultar(
                QStringLiteral("SELECT DISTINCT NR_CTRLEPF FROM FIN_DESPESA_CTRLEPF WHERE NR_DESPESA = ? "
                               "AND SIT_REG = 'E' ORDER BY NR_CTRLEPF"),
                {nrDespesa});
            c.executar(QStringLiteral("DELETE FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"), {nrDespesa});
            c.executar(QStringLiteral("DELETE FROM fin_despesa WHERE NR_DESPESA = ?"), {nrDespesa});
            c.executar(QStringLiteral("DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = ?"), {nrDespesa});
            c.executar(QStringLiteral("DELETE FROM fin_despesa_ctrlepf WHERE NR_DESPESA = ?"), {nrDespesa});
            // The posting record's number comes from the row read at the start, so it is still at
            // hand after the payable itself has been deleted.
            if (!p.nulo(u"nLDesp"))
                c.executar(QStringLiteral("DELETE FROM fin_despesa_arqldesp WHERE nLDesp = ?"), {p.inteiro(u"nLDesp")});
            // The number of rows changed decides what is reported: a control that no longer names
            // this payable changes none, keeps its billing and is left out of the returned list.
            for (const db::Linha &l : links) {
                const qint32 nr = static_cast<qint32>(l.inteiro(u"NR_CTRLEPF"));
                // Only while the control still names this payable.
                if (c.executar(QStringLiteral("UPDATE OS_CTRLEPF SET NR_DESPESA = NULL, mDFat = NULL, NR_NFFAT = NULL, "
                                              "DT_NFFAT = NULL, SIT_PAG = 1 WHERE NR_CTRLEPF = ? AND NR_DESPESA = ?"),
                               {nr, nrDespesa})
                    > 0)
                    r.controles.push_back(nr);
            }
            // The repairer's service credit gets back what the posting charged.
            if (!p.nulo(u"CRS") && servico != Dinheiro())
                c.executar(QStringLiteral("UPDATE sis_rs_fornecedor_fin_credserv SET "
                                          "vUtilizado = COALESCE(vUtilizado, 0) - ?, "
                                          "vDisponivel = COALESCE(vDisponivel, vCredito) + ? "
                                          "WHERE cRS = ? AND SIT_REG = 'E'"),
                           {servico.paraBanco(), servico.paraBanco(), p.inteiro(u"CRS")});
            r.estornado = true;
            return r;
        });
    } catch (const Recusa &x) {
        // Built afresh, so a refused result carries the notice, no controls and estornado still
        // false.
        EstornoCtrlepf r;
        r.aviso = x.aviso;
        return r;
    }
}

} // namespace

EstornoCtrlepf ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(qint32 nrDespesa)
{
    // The reversal is one procedure in the error registry: any database failure of
    // it, its transaction's included, is told under that procedure.
    db::PassoAtual passo;
    // The step marker lives outside the lambda because the wrapper and the step opened inside it
    // work on the same object.
    return db::comPassos(kFormularioEstornoCtrlepf, passo, [&] {
        const db::NoPasso no(passo, 39, "ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF");
        return estornar(nrDespesa);
    });
}

} // namespace arv::compras
