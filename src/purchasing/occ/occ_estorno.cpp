/*
 * Finds live customer orders, lists the reasons offered for a reversal and carries the reversal
 * out. The two lookups each open their own connection and only read. The reversal is one
 * transaction in which the guard's verdict decides whether the writes happen at all. Past it, the
 * units are read, registered and then deleted, so the register keeps product codes whose rows are
 * gone.
 */
#include "purchasing/occ/occ_estorno.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/resultado.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"

namespace arv::compras::occ {

namespace {
const QString kArventis = QStringLiteral("ARVENTIS");
}

std::optional<OccEncontrada> localizarOcc(const QString &numero, bool porOcc)
{
    const QString t = numero.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint32 nr = t.toInt(&ok);
    // The text must be a number only for the internal search: "A-17" finds nothing there but is a
    // usable customer number when porOcc is true.
    if (!porOcc && !ok)
        return std::nullopt;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const QString sql = QStringLiteral(
        "SELECT A.NR_OCC, A.OCC, A.SPS, DATE_FORMAT(A.DT_OCC, '%d/%m/%Y') AS DT_OCC, "
        "DATE_FORMAT(A.DT_VAL, '%d/%m/%Y') AS DT_VAL, C.RAZAO_SOCIAL, Z.STATUS FROM FIN_OCC AS A "
        "LEFT JOIN SIS_RS_CLIENTE AS C ON C.CRS = A.CRS "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND ");
    // If orders 12 and 40 both carry the customer's number, the ordering with LIMIT 1 gives 12.
    const db::Resultado r = porOcc
        ? c.consultar(sql + QStringLiteral("A.OCC = ? ORDER BY A.NR_OCC LIMIT 1"), {t})
        : c.consultar(sql + QStringLiteral("A.NR_OCC = ?"), {nr});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    OccEncontrada o;
    o.NR_OCC = static_cast<qint32>(l.inteiro(u"NR_OCC"));
    o.OCC = l.texto(u"OCC");
    o.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    o.DT_OCC = l.texto(u"DT_OCC");
    o.DT_VAL = l.texto(u"DT_VAL");
    o.STATUS = l.texto(u"STATUS");
    // A null status code comes back as 0, so the field needs no separate null mark.
    o.SPS = l.nulo(u"SPS") ? 0 : static_cast<qint32>(l.inteiro(u"SPS"));
    return o;
}

std::vector<std::pair<qint32, QString>> motivosEstorno(qint32 pse)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT CES, STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND PSE = ? AND STATUS IS NOT NULL "
                       "ORDER BY STATUS"),
        {pse});
    std::vector<std::pair<qint32, QString>> m;
    for (const db::Linha &l : r)
        m.emplace_back(static_cast<qint32>(l.inteiro(u"CES")), l.texto(u"STATUS"));
    return m;
}

EstornoOcc ESTORNAR_OCC(qint32 nrOcc, const lancamentos::Justificativa &j, const db::Sessao &s)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        EstornoOcc e;
        // The guard gets this transaction's connection, so a row lock it takes holds until the
        // deletes below are done.
        e.veredito = verificacoes::CONSISTIR_OCC_ESTORNO(c, nrOcc, kPseEstornoOcc);
        if (!e.veredito)
            return e;
        // The units are read before they go, under the order's lock.
        const db::Resultado u = c.consultar(
            QStringLiteral("SELECT CODPROD FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ? AND SIT_REG = 'E' "
                           "ORDER BY IDOCC FOR UPDATE"),
            {nrOcc});
        std::vector<lancamentos::DetalheEstorno> detalhes;
        detalhes.reserve(static_cast<size_t>(u.linhas()));
        for (const db::Linha &l : u)
            detalhes.push_back({QStringLiteral("fin_occ_arqpedido_detalhe"), QStringLiteral("CODPROD"),
                                l.texto(u"CODPROD")});
        // Registered before the deletes and on the same connection, so that a failure in either
        // undoes both.
        e.NR_REGEST = lancamentos::GRAVAR_REG_ESTORNO(c, j, QStringLiteral("NR OCC"), nrOcc, detalhes, s);
        // Only rows marked 'E' go; rows of the same order in another state stay in all three
        // tables.
        c.executar(QStringLiteral("DELETE FROM FIN_OCC WHERE NR_OCC = ? AND SIT_REG = 'E'"), {nrOcc});
        c.executar(QStringLiteral("DELETE FROM fin_occ_arqpedido WHERE NR_OCC = ? AND SIT_REG = 'E'"), {nrOcc});
        c.executar(QStringLiteral("DELETE FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ? AND SIT_REG = 'E'"),
                   {nrOcc});
        return e;
    });
}

} // namespace arv::compras::occ
