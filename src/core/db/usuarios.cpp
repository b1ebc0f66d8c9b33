/*
 * Looks up one user's name by code on a connection taken for that call, with a fixed text when no
 * row matches.
 */
#include "core/db/usuarios.h"

#include "core/db/conexao.h"

namespace arv::db {

QString OBTER_NOME_USUARIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const Resultado r = c.consultar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {cus});
    if (r.vazio())
        return QStringLiteral("NÃO IDENTIFICADO");
    return r.primeira().texto(u"NOME");
}

} // namespace arv::db
