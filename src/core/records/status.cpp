/*
 * Turns a status code into its text or its next process step, with one single-row read per call. A
 * code that is not in the table gives an empty text or 0, not an error.
 */
#include "core/records/status.h"

#include "core/db/leitura.h"

namespace arv::db {

QString OBTER_STATUS(const QString &tipo, qint32 sps)
{
    // Table and column names cannot be bound as parameters, so they come only from the literals
    // below, and the code alone is bound: "RME" with 5 reads STATUS from ZTR_STRME where STRME =
    // 5.
    QString tabela, coluna;
    if (tipo == u"ARVENTIS") {
        tabela = QStringLiteral("ztr_status");
        coluna = QStringLiteral("SPS");
    } else if (tipo == u"SAIDA") {
        tabela = QStringLiteral("SIS_SITSAIDA");
        coluna = QStringLiteral("SSP");
    } else if (tipo == u"STATUS DE ENTRADA") {
        tabela = QStringLiteral("SIS_SITENTRADA");
        coluna = QStringLiteral("SEP");
    } else if (tipo == u"CTRLEPF") {
        tabela = QStringLiteral("OSZTR_STCTRLS");
        coluna = QStringLiteral("STCTRLS");
    } else if (tipo == u"RME") {
        tabela = QStringLiteral("ZTR_STRME");
        coluna = QStringLiteral("STRME");
    } else {
        return {};
    }
    const Resultado r = lerEm(QStringLiteral("ARVENTIS"),
                              QStringLiteral("SELECT STATUS FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                                  + QStringLiteral(" = ? LIMIT 1"),
                              {sps});
    return r.vazio() ? QString() : r.primeira().texto(u"STATUS");
}

qint32 OBTER_OUT_PSE_STATUS(qint32 sps)
{
    const Resultado r =
        lerEm(QStringLiteral("ARVENTIS"), QStringLiteral("SELECT OUT_PSE FROM ztr_status WHERE SPS = ? LIMIT 1"), {sps});
    return r.vazio() ? 0 : inteiroArredondado(r.primeira().campo(0));
}

} // namespace arv::db
