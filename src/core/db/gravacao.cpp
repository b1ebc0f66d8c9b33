/*
 * Guards a save against records deleted meanwhile and recognises duplicate keys from the server's
 * error.
 */
#include "core/db/gravacao.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"

namespace arv::db {

Aviso avisoRegistroExcluido()
{
    return {QStringLiteral("ESTE REGISTRO FOI EXCLUIDO POR OUTRO USUARIO ,NADA FOI GRAVADO ,POR FAVOR CONSULTE "
                           "NOVAMENTE"),
            {}, Aviso::Icone::Exclamacao};
}

Verificacao travarRegistroVivo(Conexao &c, const QString &tabela, const QString &colunaChave, const Valor &chave)
{
    // FOR UPDATE holds the row only while a transaction is open, so the caller must have begun
    // one.
    const Resultado r = c.consultar(QStringLiteral("SELECT 1 FROM ") + exigirIdentificador(tabela)
                                        + QStringLiteral(" WHERE ") + exigirIdentificador(colunaChave)
                                        + QStringLiteral(" = ? AND SIT_REG = 'E' FOR UPDATE"),
                                    {chave});
    return r.vazio() ? Verificacao::recusada(avisoRegistroExcluido()) : Verificacao::aceita();
}

bool chaveDuplicada(const ErroBanco &e, QStringView indice)
{
    // 1062 is the MySQL and MariaDB duplicate entry error.
    if (e.codigoNativo() != 1062)
        return false;
    // The quotes keep IDX_1 from matching IDX_10.
    return indice.isEmpty() || e.mensagem().contains(u'\'' + indice.toString() + u'\'', Qt::CaseInsensitive);
}

} // namespace arv::db
