/*
 * Takes back a billing with one UPDATE per table and reports the changes as entries for the
 * reversal register. Two functions work from a list of service orders, whose keys become bound
 * markers, and two from a single fiscal document number. They neither call each other nor open a
 * transaction, so the caller has to run those it needs within one.
 */
#include "finance/ledger/vinculos_fiscais.h"

#include "core/db/conexao.h"

#include <QStringList>

namespace arv::lancamentos {

namespace {

// "?, ?, ?" with the values beside it, for a list of keys.
struct ListaChaves {
    // One marker for each entry of valores, in the same order; the two must grow together.
    QString marcadores;
    db::Parametros valores;
};

// The keys 7 and 9 give "?, ?" with the values 7 and 9. An empty list gives no marker at all,
// which is why the callers return before building an IN list from it.
ListaChaves chaves(const std::vector<qint32> &numeros)
{
    ListaChaves l;
    QStringList m;
    for (const qint32 n : numeros) {
        m << QStringLiteral("?");
        l.valores.push_back(n);
    }
    l.marcadores = m.join(QStringLiteral(", "));
    return l;
}

// Used for the register's text only, 7 and 9 giving "7,9"; the statements bind their keys instead.
QString numeros(const std::vector<qint32> &ns)
{
    QStringList t;
    for (const qint32 n : ns)
        t << QString::number(n);
    return t.join(u',');
}

} // namespace

std::vector<DetalheEstorno> ESTORNAR_FISCAL_LFRELRETORNO(db::Conexao &c, const std::vector<qint32> &ordens)
{
    if (ordens.empty())
        return {};
    const ListaChaves k = chaves(ordens);
    // SIT_REG is not changed, so the rows stay live and a later call for the same orders can match
    // them again.
    const qint64 n = c.executar(QStringLiteral("UPDATE fiscal_lfrelretorno SET NR_FISCAL = 0, SIT_FAT = 'E', SPS = 505 "
                                               "WHERE SIT_REG = 'E' AND NR_OS IN (")
                                    + k.marcadores + u')',
                                k.valores);
    if (n <= 0)
        return {};
    // Names the orders asked for, not those matched: with 7 and 9 given and only 7 live, the text
    // still reads "NR_OS 7,9".
    const QString os = QStringLiteral("NR_OS ") + numeros(ordens);
    return {{QStringLiteral("FISCAL_LFRELRETORNO"), QStringLiteral("NR_FISCAL"), os + QStringLiteral(": 0")},
            {QStringLiteral("FISCAL_LFRELRETORNO"), QStringLiteral("SIT_FAT"), os + QStringLiteral(": E")},
            {QStringLiteral("FISCAL_LFRELRETORNO"), QStringLiteral("SPS"), os + QStringLiteral(": ALTERADO STATUS PARA 505")}};
}

std::vector<DetalheEstorno> ESTORNAR_OS_DISPONIVEL(db::Conexao &c, const std::vector<qint32> &ordens)
{
    if (ordens.empty())
        return {};
    const ListaChaves k = chaves(ordens);
    const qint64 n = c.executar(QStringLiteral("UPDATE OS_DISPONIVEL SET SDISP = 'E', SIT_OS = 7, SIT_FAT = 'E', "
                                               "RMX = NULL, SRE = 'S', NR_FISCAL = 0 WHERE SIT_REG = 'E' AND NR_OS IN (")
                                    + k.marcadores + u')',
                                k.valores);
    if (n <= 0)
        return {};
    // A single entry, filed under SIT_OS, sums up the whole update, unlike the one entry per
    // column above.
    return {{QStringLiteral("OS_DISPONIVEL"), QStringLiteral("SIT_OS"),
             QStringLiteral("NR_OS ") + numeros(ordens) + QStringLiteral(": DISPONIVEL, SIT_OS 7, RMX E NR_FISCAL RETIRADOS")}};
}

std::vector<DetalheEstorno> ESTORNAR_FISCAL_ARQLF(db::Conexao &c, qint32 nrFiscal)
{
    // Moving SIT_REG to 'Z' takes the row out of this filter, so a second call for the same
    // document matches nothing and reports nothing.
    if (c.executar(QStringLiteral("UPDATE FISCAL_ARQLF SET SPS = 900, SIT_REG = 'Z' WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                   {nrFiscal})
        <= 0)
        return {};
    return {{QStringLiteral("FISCAL_ARQLF"), QStringLiteral("SPS"),
             QStringLiteral("NR_FISCAL %1: ALTERADO STATUS PARA 900").arg(nrFiscal)}};
}

std::vector<DetalheEstorno> ESTORNAR_FISCAL_ARQLF_RELNOTA(db::Conexao &c, qint32 nrFiscal)
{
    // The items are filtered by their own SIT_REG, so this does not depend on whether the
    // document's row was voided before or after.
    const qint64 n = c.executar(QStringLiteral("UPDATE fiscal_arqlf_relnota SET SPS = 900, SIT_REG = 'X' "
                                               "WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                                {nrFiscal});
    if (n <= 0)
        return {};
    // Document 120 with three live items reads "NR_FISCAL 120: 3 ITENS, ...", the count being the
    // one the UPDATE returned.
    return {{QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("SPS"),
             QStringLiteral("NR_FISCAL %1: %2 ITENS, ALTERADO STATUS PARA 900").arg(nrFiscal).arg(n)}};
}

} // namespace arv::lancamentos
