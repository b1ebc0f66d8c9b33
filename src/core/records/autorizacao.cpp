/*
 * Decides whether a user's name and password may confirm an action reserved for a role. The role's
 * row gives the least level and an optional flag; the user's row is then checked for password,
 * level and flag, in that order. The first check that fails decides the message, and only a full
 * pass returns the user's CUS.
 */
#include "core/records/autorizacao.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/records/usuarios.h"

namespace arv::db {

namespace {

Autorizacao recusada(const QString &texto)
{
    return {false, 0, Aviso{texto, QStringLiteral("ATENÇÃO"), Aviso::Icone::Exclamacao}};
}

Autorizacao credenciaisRecusadas()
{
    // Shared by a blank user, an unknown user and a wrong password, so the text does not tell
    // which it was.
    return recusada(QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"));
}

// Only a module flag of the access table may name the role's flag.
bool flagValida(const QString &flag)
{
    return flag.startsWith(u"P_") && identificadorValido(flag);
}

} // namespace

Autorizacao VERIFICAR_AUTORIZACAO(const QString &perfil, const QString &usuario, QString senha)
{
    const QString negado = QStringLiteral("ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO ") + perfil;
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    if (!c.conectado())
        return recusada(QStringLiteral("A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO "
                                       "SISTEMA ARVENTIS 18"));
    const Resultado p = c.consultar(QStringLiteral("SELECT NA_SHA_MIN, FLAG_ACESSO FROM SIS_PERFIL_AUTORIZACAO "
                                                   "WHERE SIT_REG = 'E' AND PERFIL = ?"),
                                    {perfil});
    if (p.vazio())
        return recusada(negado);
    const qint64 nivelMinimo = p.primeira().inteiro(u"NA_SHA_MIN");
    const QString flag = p.primeira().texto(u"FLAG_ACESSO").trimmed();
    // A malformed flag refuses everyone instead of being dropped; an empty one leaves the level as
    // the role's only demand.
    if (!flag.isEmpty() && !flagValida(flag))
        return recusada(negado);

    if (usuario.trimmed().isEmpty())
        return credenciaisRecusadas();
    // All columns are read because the flag column to check is known only from the role's row.
    const Resultado u = c.consultar(QStringLiteral("SELECT * FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ?"),
                                    {usuario.trimmed()});
    if (u.vazio())
        return credenciaisRecusadas();
    const Linha &l = u.primeira();
    if (!senhaConfere(senha, l.texto(u"ACESSO")))
        return credenciaisRecusadas();
    // The minimum itself is enough: for a role at 5, a user at 5 passes and one at 4 is refused.
    if (l.inteiro(u"NA_SHA") < nivelMinimo)
        return recusada(negado);
    // A flag column absent from the user's row refuses just as a value other than "S" does.
    if (!flag.isEmpty() && (!l.tem(flag) || l.texto(flag) != u"S"))
        return recusada(negado);
    return {true, static_cast<qint32>(l.inteiro(u"CUS")), std::nullopt};
}

} // namespace arv::db
