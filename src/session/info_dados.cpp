/*
 * Supplies the texts for the update and version lines. The two update lookups open a connection to
 * their own database, select by version and module number, and pass the result to one shared
 * formatter. The version line comes from the settings store instead.
 */
#include "session/info_dados.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"

#include <QCoreApplication>
#include <QSettings>

namespace arv::sessao {

namespace {

// Uses the first row only, so with several matches the ORDER BY of the query decides: the lowest
// number wins. Only the date is reformatted; the time is appended as stored.
QString dataHora(const db::Resultado &r)
{
    if (r.vazio())
        return QString();
    const db::Linha &l = r.primeira();
    return texto::FORMATAR_DATA(l.texto(u"DT_ATUA")) + QStringLiteral(" - ") + l.texto(u"HR_ATUA");
}

} // namespace

QString atualizacaoDoModulo(const db::Versao &versao, const QString &cms)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    return dataHora(c.consultar(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM arventis18_modulo_torvalin "
                                               "WHERE SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? "
                                               "ORDER BY NR_MODULO_TORVALIN"),
                                {versao.maior, versao.menor, QString::number(versao.rev), cms.toInt()}));
}

// Works like the module lookup but also filters by cCUARV, so another workstation's row is not
// picked up.
QString atualizacaoDoComputador(const db::Versao &versao, const QString &cms, qint32 cCUARV)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return dataHora(c.consultar(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM arventis_computador_torvalin "
                                               "WHERE SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? "
                                               "AND cCUARV = ? ORDER BY NR_COMPUTADOR_TORVALIN"),
                                {versao.maior, versao.menor, QString::number(versao.rev), cms.toInt(), cCUARV}));
}

// The parts are joined without separators: "ABC" and ".2.0" give "ABCVersão ARVENTIS18.2.0". The
// application name selects the settings, so it must be set before this call.
QString linhaVersaoSistema()
{
    // The store the suite's installer writes: the old runtime's per-application
    // settings, section "Reg".
    QSettings ajustes(QStringLiteral("VB and VBA Program Settings"), QCoreApplication::applicationName());
    ajustes.beginGroup(QStringLiteral("Reg"));
    return ajustes.value(QStringLiteral("ProgName")).toString() + QStringLiteral("Versão ARVENTIS18")
        + ajustes.value(QStringLiteral("Version")).toString();
}

} // namespace arv::sessao
