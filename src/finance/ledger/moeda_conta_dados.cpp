/*
 * Looks up a currency's quotation, an account's display data and an account code by name, one row
 * per query, from records whose SIT_REG is 'E'. Each lookup returns an empty optional when no row
 * matches, so callers must test the result before using it. The account lookup hands its fee to
 * the formatter at the end, which works on whole cents and touches no database.
 */
#include "finance/ledger/moeda_conta_dados.h"

#include "core/db/leitura.h"
#include "core/db/resultado.h"

namespace arv::lancamentos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

} // namespace

std::optional<texto::Taxa> cotacaoMoeda(qint32 cMO)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT INDICE FROM fin_moeda WHERE cMO = ? AND SIT_REG = 'E' LIMIT 1"), {cMO});
    // The emptiness test must come first, since primeira() needs a row.
    if (r.vazio() || !r.primeira().campo(0))
        return std::nullopt;
    return texto::Taxa::doBanco(*r.primeira().campo(0), texto::Arredondamento::MetadeParaCima);
}

std::optional<ContaExibida> contaExibida(qint32 cCTA)
{
    // The left joins keep an account that has no bank or fee row; those columns then arrive null.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.NOME_CONTA, A.DV_CTA, B.AGENCIA, B1.FANTASIA_BANCO, A3.vTED FROM FIN_CONTA A "
                       "LEFT JOIN fin_conta_ctacc_bancaria A1 ON A1.cCTA = A.cCTA "
                       "LEFT JOIN fin_conta_ctacc_bancaria_tarifa A3 ON A3.cCTA = A.cCTA "
                       "LEFT JOIN sis_rs_instituicao_financeira B ON B.CRS = A1.cBCO "
                       "LEFT JOIN FINZTR_BANCO_CENTRAL B1 ON B1.NR_BCO = B.NR_BCO "
                       "WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"),
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaExibida c;
    // A null name leaves the field empty instead of showing a lone "-" and digit.
    if (!l.nulo(u"NOME_CONTA"))
        c.nomeConta = l.texto(u"NOME_CONTA") + QLatin1Char('-') + l.texto(u"DV_CTA");
    c.agencia = l.texto(u"AGENCIA");
    c.banco = l.texto(u"FANTASIA_BANCO");
    c.tarifaTed = lote::textoTarifaTed(l.nulo(u"vTED") ? std::nullopt : texto::Dinheiro::doBanco(l.texto(u"vTED")));
    return c;
}

std::optional<qint32> contaBancariaViva(const QString &nome)
{
    const db::Resultado r =
        db::lerEm(kArventis,
                  QStringLiteral("SELECT cCTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 AND NOME_CONTA = ? "
                                 "ORDER BY cCTA LIMIT 1"),
                  {nome});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"cCTA"));
}

namespace lote {

QString textoTarifaTed(const std::optional<texto::Dinheiro> &tarifa)
{
    if (!tarifa)
        return QStringLiteral("0,00");
    const qint64 c = tarifa->centavos();
    // The sign is set aside because -50 / 100 is 0 and would lose it; -50 gives "-0,5".
    const qint64 a = c < 0 ? -c : c;
    QString t = QString::number(a / 100);
    // Whole amounts get no decimals, so a zero fee gives "0", not "0,00".
    if (const qint64 centavos = a % 100; centavos != 0) {
        // Padding keeps 805 as "8,05"; 850 gives "50", trimmed to "8,5".
        QString fracao = QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0'));
        if (fracao.endsWith(u'0'))
            fracao.chop(1);
        t += u',' + fracao;
    }
    return c < 0 ? QStringLiteral("-") + t : t;
}

} // namespace lote

} // namespace arv::lancamentos
