/*
 * Stores HR justifications and turns the texts of types and reasons into the codes such a row
 * carries. The three lookups each open their own connection, consider rows with SIT_REG 'E' and
 * return 0 when nothing matches. A screen resolves the codes first and then passes them to
 * GRAVAR_JUSTIFICATIVA inside a Justificativa.
 */
#include "services/dados_justificativa.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

// For callers without a connection of their own; the overload below does the work.
qint32 GRAVAR_JUSTIFICATIVA(const Justificativa &j)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return GRAVAR_JUSTIFICATIVA(c, j);
}

qint32 GRAVAR_JUSTIFICATIVA(db::Conexao &c, const Justificativa &j)
{
    return db::emTransacao(c, [&](db::Conexao &con) {
        // tipo and motivo are written as given, even a 0 from a failed lookup, so the caller must
        // check them first. A missing cf becomes NULL. The date comes from the caller, but the
        // time is taken at the moment of the insert.
        con.executar(QStringLiteral("INSERT INTO rh_justificativa (CF, IDtJRH, MotJRH, DT_OJRH, COMPROVANTE, "
                                    "JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                     {j.cf ? db::Valor(*j.cf) : db::Valor::nulo(), j.tipo, j.motivo,
                      j.ocorrencia.toString(u"yyyy-MM-dd"), j.comprovante ? "S" : "N",
                      db::textoOuNulo(j.texto), j.cus, j.emissao.toString(u"yyyy-MM-dd"), db::horaBanco()});
        // The key of this very insert, on this connection: never another workstation's.
        return static_cast<qint32>(con.ultimoId());
    });
}

qint32 motivoOutrosDoTipo(qint32 tipo)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // The lowest code wins if a type has several live rows with this text, so repeated calls
    // agree.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT MotJRH FROM rh_justificativa_motivo WHERE SIT_REG = 'E' "
                                                       "AND IDtJRH = ? AND MOTIVO_JUSTIFICATIVA = 'OUTROS' "
                                                       "ORDER BY MotJRH LIMIT 1"),
                                        {tipo});
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(u"MotJRH"));
}

qint32 tipoVivo(const QString &tipo)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(QStringLiteral("SELECT IDtJRH FROM rh_justificativa_idtipo "
                                                       "WHERE TIPO_JUSTIFICATIVA = ? AND SIT_REG = 'E' "
                                                       "ORDER BY IDtJRH LIMIT 1"),
                                        {tipo});
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(u"IDtJRH"));
}

// The type is part of the search because the same reason text may stand under more than one type.
qint32 motivoDoTipo(qint32 tipo, const QString &motivo)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(QStringLiteral("SELECT MotJRH FROM rh_justificativa_motivo WHERE IDtJRH = ? "
                                                       "AND MOTIVO_JUSTIFICATIVA = ? AND SIT_REG = 'E' "
                                                       "ORDER BY MotJRH LIMIT 1"),
                                        {tipo, motivo});
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(u"MotJRH"));
}

} // namespace arv::servicos
