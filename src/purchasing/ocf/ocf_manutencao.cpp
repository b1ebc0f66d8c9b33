/*
 * Puts a supplier order back to awaiting finance, or rewrites its payment terms and forecast
 * dates. Each of the two entry points owns a step object and hands it both to comPassos and to a
 * transaction body, which ties its writes to a tag and name as it goes. The reversal runs its
 * guard first, then creates the register row whose number the order, position and forecast updates
 * carry. The repair locks the order, writes its terms, then dates the forecast rows, matching
 * instalments by their label.
 */
#include "purchasing/ocf/ocf_manutencao.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/passo_atual.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/estorno.h"
#include "purchasing/ocf/ocf_dados.h"

namespace arv::compras {

namespace {

// The reversal screen's form; each of its writers carries its tag written out.
constexpr qint32 kFormularioEstorno = 233;

// A code of 0 is written as NULL, so it clears the stored column; a code of 5 is written as 5.
db::Valor codigoOuNulo(qint32 v)
{
    return v ? db::Valor(static_cast<int>(v)) : db::Valor::nulo();
}

ResultadoEstornoOcf estornarNaTransacao(db::Conexao &c, const EstornoOcf &e, const db::Sessao &s,
                                        db::PassoAtual &passo)
{
    return db::emTransacao(c, [&](db::Conexao &cx) {
        passo = {};
        ResultadoEstornoOcf r;
        const long long nr = e.nrOcf;
        // The guard locks the order's row: a second workstation waits there and
        // then finds the order already back at 770.
        const verificacoes::Veredito v =
            verificacoes::CONSISTIR_ESTORNO_OCF(cx, static_cast<qint32>(e.nrOcf), e.pse);
        // A refusal leaves before the first write: feito stays false, NR_REGEST stays 0 and only
        // the notice is filled.
        if (!v) {
            r.aviso = v.aviso;
            return r;
        }
        lancamentos::Justificativa j;
        j.PSE = e.pse;
        if (e.ces)
            j.CES = e.ces;
        j.texto = e.justificativa;
        const QString novo = QString::number(status::AGUARDANDO);
        {
            const db::NoPasso no(passo, "F-0233-00032", "GRAVAR_REG_ESTORNO");
            // Has to come before the other writes, since the detail row and the three updates
            // after it take this number.
            r.NR_REGEST =
                lancamentos::GRAVAR_REG_ESTORNO(cx, j, QStringLiteral("OCF"), static_cast<qint32>(e.nrOcf), {}, s);
        }
        {
            const db::NoPasso no(passo, "F-0233-00033", "GRAVAR_SIS_REG_ESTORNO_DETALHE");
            lancamentos::GRAVAR_SIS_REG_ESTORNO_DETALHE(
                cx, r.NR_REGEST,
                {{QStringLiteral("FIN_OCF"), QStringLiteral("SPS"), QStringLiteral("ALTERADO STATUS PARA ") + novo}});
        }
        {
            const db::NoPasso no(passo, "F-0233-00031", "ESTORNAR_FIN_OCF");
            cx.executar(QStringLiteral("UPDATE FIN_OCF SET NR_REGEST = ?, SPS = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"),
                        {r.NR_REGEST, status::AGUARDANDO, nr});
        }
        {
            const db::NoPasso no(passo, "F-0233-00035", "ESTORNAR_FIN_OCF_POSICAO");
            // Position rows get only the register number; their SPS is not touched here.
            cx.executar(QStringLiteral("UPDATE FIN_OCF_POSICAO SET NR_REGEST = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"),
                        {r.NR_REGEST, nr});
        }
        {
            const db::NoPasso no(passo, "F-0233-00034", "ESTORNAR_FIN_OCF_PREVISAO");
            cx.executar(
                QStringLiteral("UPDATE FIN_OCF_PREVISAO SET NR_REGEST = ?, SPS = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"),
                {r.NR_REGEST, status::AGUARDANDO, nr});
        }
        {
            // Its own tag, logged under the order writer's name.
            const db::NoPasso no(passo, "F-0233-00043", "ESTORNAR_FIN_OCF");
            // No SIT_REG condition here, unlike the updates above: every link row of the order
            // changes status.
            cx.executar(QStringLiteral("UPDATE COMPRA_PCFOR_OCF SET SPS = ? WHERE NR_OCF = ?"),
                        {status::AGUARDANDO, nr});
        }
        r.feito = true;
        return r;
    });
}

} // namespace

ResultadoEstornoOcf estornarOcf(db::Conexao &c, const EstornoOcf &e, const db::Sessao &s)
{
    db::PassoAtual passo;
    return db::comPassos(kFormularioEstorno, passo, [&] { return estornarNaTransacao(c, e, s, passo); });
}

QString rotuloParcela(int i, int n)
{
    // Each number is padded with zeros to at least three digits, so 2 of 12 gives "002/012". The
    // repair compares this text with PARCELA, so a change of format would match no stored row.
    return QStringLiteral("%1/%2").arg(i, 3, 10, QChar(u'0')).arg(n, 3, 10, QChar(u'0'));
}

namespace {

// The days of an instalment in the term picked, by its code: a term of another code
// with the same name (a deleted one, another count's) has days of its own.
qint32 diasDaParcela(db::Conexao &c, qint32 pOpfi, int parcela)
{
    // The number becomes part of a column name below, so only 1 to 6 may pass; any other
    // instalment counts 0 days.
    if (parcela < 1 || parcela > 6)
        return 0;
    const std::optional<QString> dias = c.valor(
        QStringLiteral("SELECT PRAZO_%1 FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = ?").arg(parcela), {pOpfi});
    return dias ? dias->toInt() : 0;
}

// An empty result means the terms were written; a notice means the order was refused before any
// update.
std::optional<db::Aviso> repararNaTransacao(db::Conexao &c, const ReparoOcf &r, db::PassoAtual &passo)
{
    return db::emTransacao(c, [&](db::Conexao &cx) -> std::optional<db::Aviso> {
        passo = {};
        const long long nr = r.nrOcf;
        const bool parcelado = r.tOpfi == kTipoParcelado;
        {
            const db::NoPasso no(passo, "F-0233-00037", "GRAVAR_FIN_OCF");
            if (!cx.valor(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE NR_OCF = ? AND SIT_REG = 'E' FOR UPDATE"),
                          {nr}))
                return db::Aviso{QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), {}, db::Aviso::Icone::Informacao};
            // The placeholders are positional, so each piece of SQL and its value must be added in
            // the same order. With a new operation the values run fOPFI, OPFI, TPAR, pOPFI,
            // NR_OCF; without one, OPFI drops out and keeps its stored value.
            QString sql = QStringLiteral("UPDATE FIN_OCF SET fOPFI = ?");
            db::Parametros p = {codigoOuNulo(r.fOpfi)};
            if (r.opfiNovo) {
                sql += QStringLiteral(", OPFI = ?");
                p.push_back(static_cast<int>(r.opfiNovo));
            }
            sql += QStringLiteral(", TPAR = ?, pOPFI = ? WHERE NR_OCF = ? AND SIT_REG = 'E'");
            // A single payment is stored as one instalment with no term, whatever tpar and pOpfi
            // hold.
            p.push_back(parcelado ? r.tpar : 1);
            p.push_back(parcelado && r.pOpfi ? db::Valor(static_cast<int>(*r.pOpfi)) : db::Valor::nulo());
            p.push_back(nr);
            cx.executar(sql, p);
        }

        // Stays in scope to the end of the body, so every forecast update below falls under this
        // one step.
        const db::NoPasso no(passo, "F-0233-00038", "GRAVAR_FIN_OCF_PREVISAO");
        // Date, operation and form of the forecast; its amounts and rows stay.
        auto previsao = [&](const std::optional<QDate> &data, const std::optional<QString> &parcela) {
            QString s = QStringLiteral("UPDATE FIN_OCF_PREVISAO SET fOPFI = ?");
            db::Parametros v = {codigoOuNulo(r.fOpfi)};
            // Without a date the column is left out and the stored dates remain.
            if (data) {
                s += QStringLiteral(", DT_PCX = ?");
                v.push_back(data->toString(u"yyyy-MM-dd"));
            }
            if (r.opfiNovo) {
                s += QStringLiteral(", OPFI = ?");
                v.push_back(static_cast<int>(r.opfiNovo));
            }
            s += QStringLiteral(" WHERE NR_OCF = ? AND SIT_REG = 'E'");
            v.push_back(nr);
            // Without a label the update reaches every live forecast row of the order.
            if (parcela) {
                s += QStringLiteral(" AND PARCELA = ?");
                v.push_back(*parcela);
            }
            cx.executar(s, v);
        };
        if (!parcelado) {
            previsao(r.vencimento, std::nullopt);
            return std::nullopt;
        }
        for (int i = 1; i <= r.tpar; ++i) {
            // Issued on 10 January with 30 days for instalment 2 of 3, the row "002/003" is dated
            // 9 February. The term's name is used only when no code was given.
            const qint32 dias = r.pOpfi ? diasDaParcela(cx, *r.pOpfi, i) : db::OBTER_PRAZO_FATURA(cx, r.prazo, i);
            previsao(r.emissao.addDays(dias), rotuloParcela(i, r.tpar));
        }
        return std::nullopt;
    });
}

} // namespace

std::optional<db::Aviso> repararOcf(db::Conexao &c, const ReparoOcf &r)
{
    db::PassoAtual passo;
    return db::comPassos(kFormularioEstorno, passo, [&] { return repararNaTransacao(c, r, passo); });
}

} // namespace arv::compras
